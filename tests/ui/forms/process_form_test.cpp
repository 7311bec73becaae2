// Tests of the process form: its tool bar, the process button bound to the handler of its
// properties component (and rebound through OnDoIt), the button's hints from the component or
// from a caption id, and the start hook.
#include "ui/forms/process_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

// A process form designed with its properties component, as a form file places it.
class Test_Process_Form : public O_PForm {
protected:
    using O_PForm::O_PForm;

public:
    void Design() override {
        SetBounds(0, 0, 500, 300);
        prop = plat::Make<O_PFrmProp>(this);
        prop->set_Parent(this);
        prop->set_Id("T_PROCESS_FORM");
        prop->Button_Caption().Assign("تنفيذ الآن", "Run now");
        prop->set_Button_Caption_Id(caption_id);
        prop->set_clear_after_process(Logic_True);
        prop->OnDoIt = [this](plat::Component*) { ++processed; };
        prop->OnStartForm = [this](plat::Component*) { ++started; };
    }

    static inline std::string caption_id;
    O_PFrmProp* prop = nullptr;
    int processed = 0;
    int started = 0;
};

struct Process_Forms : ::testing::Test {
    plat::Owned<Test_Process_Form> make() {
        return plat::Owned<Test_Process_Form>{plat::Make<Test_Process_Form>(nullptr)};
    }
    void TearDown() override { Test_Process_Form::caption_id.clear(); }
};

TEST_F(Process_Forms, TheProcessButtonRunsTheComponentsHandler) {
    auto form = make();
    EXPECT_EQ(form->Form_Type(), ftP_Form);
    EXPECT_EQ(form->Access_Type(), PROCESS_ACCESS);
    EXPECT_EQ(form->clear_after_process(), Logic_True);
    O_PForm_ToolBar* bar = form->PForm_ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(form->Tool_Bar(), bar);
    std::vector<std::string> ids;
    for (plat::Component* c : bar->Components())
        if (auto* b = dynamic_cast<O_UserBtn*>(c)) ids.push_back(b->ID());
    ids.erase(std::remove(ids.begin(), ids.end(), "SYS_BTN_LANGUAGE_TOGGLE"), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"SYS_BTN_FORM_MENU", "SYS_BTN_CLEAR_FORM",
                                             "SYS_BTN_PROCESS", "SYS_BTN_CANCEL"}));

    O_UserBtn* process = bar->Button("SYS_BTN_PROCESS");
    EXPECT_EQ(process->Hint().AText(), "تنفيذ الآن");
    EXPECT_EQ(process->Hint().LText(), "Run now");
    EXPECT_EQ(process->ShortCut(), plat::Make_Shortcut(plat::vk::F(2), 0));
    EXPECT_EQ(process->Ctrl_Security(), csSecured);

    bar->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(form->processed, 1);
    ASSERT_TRUE(form->OnDoIt());
    int other = 0;
    form->set_OnDoIt([&](plat::Component*) { ++other; });
    bar->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(form->processed, 1);
    EXPECT_EQ(other, 1);

    bar->Hide_Button("SYS_BTN_CLEAR_FORM");
    EXPECT_FALSE(bar->btn_visible("SYS_BTN_CLEAR_FORM"));
    EXPECT_TRUE(bar->btn_visible("SYS_BTN_PROCESS"));

    form->Start_Form(form.get());
    EXPECT_EQ(form->started, 1);
}

TEST_F(Process_Forms, ACaptionIdReplacesTheHintsItHasTextsFor) {
    ASSERT_EQ(Add_Caption("T_PROCESS_BTN", "ترحيل", ""), 0);
    Test_Process_Form::caption_id = "T_PROCESS_BTN";
    const T_Logic kept = Main_Sys_Params().Use_Caption_Text();
    {
        Main_Sys_Params().set_Use_Caption_Text(Logic_True);
        auto form = make();
        O_UserBtn* process = form->PForm_ToolBar()->Button("SYS_BTN_PROCESS");
        EXPECT_EQ(form->Button_Caption_Id(), "T_PROCESS_BTN");
        EXPECT_EQ(process->Hint().AText(), "ترحيل");
        EXPECT_EQ(process->Hint().LText(), "Run now");  // blank in the table: kept
    }
    {
        Main_Sys_Params().set_Use_Caption_Text(Logic_False);
        auto form = make();
        EXPECT_EQ(form->PForm_ToolBar()->Button("SYS_BTN_PROCESS")->Hint().AText(), "تنفيذ الآن");
    }
    Main_Sys_Params().set_Use_Caption_Text(kept);
}

}  // namespace
}  // namespace qzv
