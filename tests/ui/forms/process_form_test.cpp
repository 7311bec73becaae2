// Tests of the process form: its tool bar, the process button running the process command of its
// properties component (and replaced through OnDoIt), the button's hints from the component or
// from a caption id, the start hook, and on a database the process cycle: commit with the log
// row and the clear after it, rollback of a failed process, the form state a rolled-back process
// gives back, and the hooks in their order.
#include "ui/forms/process_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "data/message_boxes.h"
#include "platform/gui/buttons.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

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
        prop->OnDoIt = [this](plat::Component*) {
            ++processed;
            steps.push_back("OnDoIt");
            if (work) work(*this);
        };
        prop->OnStartForm = [this](plat::Component*) { ++started; };
        auto step = [this](const char* name) {
            return [this, name](plat::Component* sender) {
                EXPECT_EQ(sender, this);
                steps.push_back(name);
            };
        };
        prop->before_db_trans = step("before_db_trans");
        prop->After_db_trans = step("After_db_trans");
        prop->After_Commit = [this, done = step("After_Commit")](plat::Component* sender) {
            done(sender);
            if (after_commit) after_commit(*this);
        };
        prop->After_Rollback = step("After_Rollback");
        prop->OnClear = step("OnClear");
        prop->Before_Clear_Form = [this](T_Logic& ok) {
            steps.push_back("Before_Clear_Form");
            ok = Bool_To_Logic(!keep_data);
        };
    }

    static inline std::string caption_id;
    O_PFrmProp* prop = nullptr;
    int processed = 0;
    int started = 0;
    // The process's own work, run by OnDoIt; the hooks in the order they ran.
    std::function<void(Test_Process_Form&)> work;
    std::function<void(Test_Process_Form&)> after_commit;
    std::vector<std::string> steps;
    bool keep_data = false;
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

// ---- The keyboard on a process form

// A process form laid out as the sheet loads are: buttons on the row of a check box, an edit
// below them, and a second edit far to the right (the form is wider than its window when cut).
class Keyboard_Process_Form : public O_PForm {
protected:
    using O_PForm::O_PForm;

public:
    void Design() override {
        SetBounds(0, 0, 1000, 300);
        Place_Process_Properties(this, "T_KEYS_FORM");
        load = Place_Dialog_Button(this, "LOAD_BTN", 10, 40, "تحميل", "Load");
        check = Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "SAVE_TOO", 140, 40, 160, 0,
                                "حفظ", "Save too", CONTROL_IS_EDITED);
        remove = Place_Dialog_Button(this, "REMOVE_BTN", 320, 40, "إلغاء", "Remove");
        item = Place_Dialog_Edit(this, "ITEM", 80, "الصنف", "Item", CONTROL_IS_EDITED);
        far = Place_Dialog_Edit(this, "FAR", 120, "بعيد", "Far", CONTROL_IS_EDITED);
        far->set_Left(640);
        lines = Place_Control<O_Grid>(this, "LINES", 10, 160, 500, 100);
        lines->set_ID("LINES");
        lines->set_grid_not_save();
        O_Column* code = lines->Add_column("CODE_COL", IS_EDIT);
        code->set_Saved(false);
        code->Caption().Assign("الرمز", "Code");
        code->Put_Org_Mode(CONTROL_IS_EDITED);
        O_Column* counter = lines->Add_column("COUNTER", IS_COUNTER_COLUMN);
        counter->set_Saved(false);
        counter->Put_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        for (O_UserBtn* b : {load, remove})
            b->set_OnClick([this, b](plat::Component*) { clicked.push_back(b->Btn_Id()); });
    }

    O_UserBtn* load = nullptr;
    O_UserBtn* remove = nullptr;
    O_CHECKBOX* check = nullptr;
    O_EDIT* item = nullptr;
    O_EDIT* far = nullptr;
    O_Grid* lines = nullptr;
    std::vector<std::string> clicked;
};

struct Process_Form_Keyboard : ::testing::Test {
    plat::Owned<Keyboard_Process_Form> form{plat::Make<Keyboard_Process_Form>(nullptr)};

    void show() {
        form->Show();
        ASSERT_TRUE(test::Pump_Until([&] { return form->Active(); }, 1000));
    }
    // The control that holds the focus after the key.
    plat::WinControl* after(plat::Key_Code key, plat::Shift_State shift = 0) {
        plat::WinControl* before = form->ActiveControl();
        plat::Send_Key(key, shift);
        test::Pump_Until([&] { return form->ActiveControl() != before; }, 300);
        return form->ActiveControl();
    }
    // The control itself, or the data control whose part holds the focus.
    plat::WinControl* holder(plat::WinControl* c) const {
        for (plat::WinControl* p = c; p != nullptr; p = p->Parent())
            if (p == form->check || p == form->item || p == form->far || p == form->lines) return p;
        return c;
    }
};

// Tab walks the fields and then the form's buttons (not the tool bar's, which their keys
// reach), Shift+Tab walks back, and a focused button is pressed by Enter and by Space, in
// either language. The buttons take no tab order from the fields around them.
TEST_F(Process_Form_Keyboard, TabReachesTheButtonsAfterTheFieldsAndEnterOrSpacePressesThem) {
    EXPECT_EQ(form->check->TabOrder() + 1, form->item->TabOrder()) << "no room for a button";
    plat::WinControl* load = form->load->speed_button();
    plat::WinControl* remove = form->remove->speed_button();
    show();
    for (T_Language language : {LATIN, ARABIC}) {
        SCOPED_TRACE(language == LATIN ? "Latin" : "Arabic");
        form->set_Language(language);
        form->check->SetFocus();
        ASSERT_EQ(holder(form->ActiveControl()), form->check);
        std::vector<plat::WinControl*> walk;
        for (int i = 0; i < 6; ++i) walk.push_back(holder(after(plat::vk::tab)));
        EXPECT_EQ(walk, (std::vector<plat::WinControl*>{form->item, form->far, form->lines, load,
                                                        remove, form->check}));
        walk.clear();
        for (int i = 0; i < 4; ++i)
            walk.push_back(holder(after(plat::vk::tab, plat::shift::shift)));
        EXPECT_EQ(walk, (std::vector<plat::WinControl*>{remove, load, form->lines, form->far}));

        form->clicked.clear();
        load->SetFocus();
        ASSERT_EQ(form->ActiveControl(), load);
        plat::Send_Key(plat::vk::enter);
        plat::Send_Key(plat::vk::space);
        test::Pump_Until([&] { return form->clicked.size() >= 2; }, 300);
        EXPECT_EQ(form->clicked, (std::vector<std::string>{"LOAD_BTN", "LOAD_BTN"}));
        EXPECT_EQ(form->ActiveControl(), load) << "pressing keeps the focus";
    }
    for (plat::Component* c : form->PForm_ToolBar()->Components())
        if (auto* b = dynamic_cast<O_UserBtn*>(c)) EXPECT_FALSE(b->speed_button()->TabStop());
}

// A form cut narrower than its controls and scrolled, turned to the other language: each
// control is mirrored across the whole scrolled width (none is pushed out of the area before
// its left end), the view shows the mirror of what it showed, and turning back gives every
// control and the view the places they had.
TEST_F(Process_Form_Keyboard, ALanguageSwitchOnAScrolledFormMirrorsAcrossTheWholeWidth) {
    show();
    form->SetBounds(form->Left(), form->Top(), 400, form->Height());
    form->set_AutoScroll(true);
    const auto bar = plat::Scroll_Kind::horizontal;
    form->Scroll_To(bar, 150);
    // The focus on a control in view: taking it back after the switch scrolls nothing.
    form->remove->speed_button()->SetFocus();
    ASSERT_EQ(form->Scroll_Offset(bar), 150);
    const std::vector<plat::Control*> controls{
        form->load, form->load->speed_button(), form->check, form->remove, form->item, form->far};
    auto places = [&] {
        std::vector<plat::Rect> r;
        for (plat::Control* c : controls) r.push_back(c->BoundsRect());
        return r;
    };
    const std::vector<plat::Rect> before = places();
    const int client = form->ClientWidth();

    form->set_Language(ARABIC);
    const int offset = form->Scroll_Offset(bar);
    // In the area's own measure (what lies before the view added), each control's mirror.
    std::vector<int> across;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const plat::Control* c = controls[i];
        EXPECT_GE(c->Left() + offset, 0) << c->Name() << " stays inside the scrolled area";
        across.push_back(c->Left() + offset + c->Width() + before[i].Left + 150);
    }
    EXPECT_TRUE(std::all_of(across.begin(), across.end(), [&](int w) { return w == across[0]; }))
        << "one width for all";
    EXPECT_GT(across[0], client) << "the whole width, not the part in view";
    EXPECT_EQ(offset, across[0] - client - 150) << "the view turned with them";

    form->set_Language(LATIN);
    EXPECT_EQ(form->Scroll_Offset(bar), 150);
    EXPECT_EQ(places(), before);
    form->set_Language(ARABIC);
    EXPECT_EQ(form->Scroll_Offset(bar), offset) << "the same turn again";
    form->set_Language(LATIN);
    EXPECT_EQ(places(), before);
}

// ---- The process cycle on a database

class Process_Cycle : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter);
        form.reset(plat::Make<Test_Process_Form>(nullptr));
        form->set_session_id(sid_);
        form->Title().Assign("ترحيل", "Posting");
    }
    void TearDown() override {
        form.reset();
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Db_Test::TearDown();
    }
    // The process's work: one row of its own.
    void write_row() {
        insert_row("S_FORM_VALUES_TBL", {{"FORM_NAME", "PROCESS_TEST"}, {"KEY_VAL", "1"}});
    }
    long long rows() { return count("S_FORM_VALUES_TBL", "FORM_NAME='PROCESS_TEST'"); }
    long long log_rows() { return count("S_TRANS_LOG_TBL", "OP_TYPE='16'"); }
    void process() { form->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS"); }

    test::Recording_Presenter presenter;
    plat::Owned<Test_Process_Form> form;
};

TEST_P(Process_Cycle, ACommittedProcessKeepsItsRowIsLoggedAndClearsTheForm) {
    T_Form_Operation during = foNone;
    form->work = [&](Test_Process_Form& f) {
        during = f.current_form_op();
        write_row();
    };
    process();
    EXPECT_EQ(form->steps,
              (std::vector<std::string>{"before_db_trans", "OnDoIt", "After_Commit",
                                        "After_db_trans", "Before_Clear_Form", "OnClear"}));
    EXPECT_EQ(during, foProcess);
    EXPECT_EQ(form->current_form_op(), foNone);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(count("S_TRANS_LOG_TBL",
                    "OP_TYPE='16' AND OP_LNAME='Process' AND FORM_LNAME='Posting' AND "
                    "FORM_ANAME='ترحيل' AND OP_CATEGORY='0'"),
              1);
    // A run that ended well and told nothing of its own says so, once.
    ASSERT_EQ(presenter.shown.size(), 1U);
    EXPECT_NE(presenter.shown[0].find("2002"), std::string::npos) << presenter.shown[0];
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);

    // Not logged when the form says so; a clear refused by Before_Clear_Form does not happen.
    form->prevent_trans_log_state({foProcess, foPrint});
    form->keep_data = true;
    form->steps.clear();
    process();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(log_rows(), 1);
    EXPECT_EQ(form->steps, (std::vector<std::string>{"before_db_trans", "OnDoIt", "After_Commit",
                                                     "After_db_trans", "Before_Clear_Form"}));
}

TEST_P(Process_Cycle, AFailedProcessRollsBackShowsItsErrorAndDoesNotClear) {
    const std::string sid = sid_;
    const struct Case {
        const char* name;
        std::function<void(Test_Process_Form&)> fail;
    } cases[] = {
        {"Op_error set", [](Test_Process_Form& f) { f.set_Op_error(-1054); }},
        {"session error", [sid](Test_Process_Form&) { Set_Session_Error_No(sid, -1054); }},
        {"exception", [](Test_Process_Form&) { throw std::runtime_error("lost connection"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->steps.clear();
        presenter.shown.clear();
        form->work = [&](Test_Process_Form& f) {
            write_row();
            c.fail(f);
        };
        process();
        EXPECT_EQ(form->steps, (std::vector<std::string>{"before_db_trans", "OnDoIt",
                                                         "After_Rollback", "After_db_trans"}));
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(log_rows(), 0);
        EXPECT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(form->Op_error(), 0);
        EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
    }

    // Without a process command nothing runs.
    form->set_OnDoIt(nullptr);
    form->steps.clear();
    process();
    EXPECT_TRUE(form->steps.empty());
}

// What a process registers before changing the form goes back, the latest change first, when the
// process rolls back; a committed process keeps it; outside a process nothing is kept.
TEST_P(Process_Cycle, ARolledBackProcessGivesBackTheFormStateItChanged) {
    std::string state = "before";
    const auto change = [&state](Test_Process_Form& f, const std::string& to) {
        f.Give_Back_On_Rollback([&state, was = state] { state = was; });
        state = to;
    };
    form->work = [&](Test_Process_Form& f) {
        change(f, "first");
        change(f, "second");
        throw std::runtime_error("lost connection");
    };
    process();
    EXPECT_EQ(state, "before");

    form->work = [&](Test_Process_Form& f) { change(f, "committed"); };
    process();
    EXPECT_EQ(state, "committed");

    change(*form, "outside");
    form->work = [](Test_Process_Form& f) { f.set_Op_error(-1054); };
    process();
    EXPECT_EQ(state, "outside");
}

INSTANTIATE_TEST_SUITE_P(Backends, Process_Cycle, ::testing::Values("sqlite", "mariadb"));

// A commit that fails (a deferred foreign key, on SQLite) is no success: the rollback hooks run
// and the form is not cleared.
using Process_Commit = Process_Cycle;

TEST_P(Process_Commit, AFailedCommitCountsAsAFailedProcess) {
    O_DB_Info* db = Get_Sys_DB_Info(sid_);
    ASSERT_EQ(db->Open_DB(), 0);
    db->connection()->execute("CREATE TABLE T_PARENT (ID INTEGER PRIMARY KEY)");
    db->connection()->execute(
        "CREATE TABLE T_CHILD (ID INTEGER, PARENT_ID INTEGER REFERENCES T_PARENT (ID) "
        "DEFERRABLE INITIALLY DEFERRED)");
    db->connection()->execute("PRAGMA foreign_keys = ON");
    form->work = [db](Test_Process_Form&) {
        db->connection()->execute("INSERT INTO T_CHILD (ID, PARENT_ID) VALUES (1, 99)");
    };
    process();
    EXPECT_EQ(form->steps, (std::vector<std::string>{"before_db_trans", "OnDoIt", "After_Rollback",
                                                     "After_db_trans"}));
    EXPECT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(log_rows(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, Process_Commit, ::testing::Values("sqlite"));

// A form closing itself after its commit is freed while the box saying the run is done lets
// events run; the run touches nothing of it after that.
struct Pumping_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        shown.push_back(text);
        test::Pump_Until([] { return false; }, 50);
        return Logic_True;
    }
    std::vector<std::string> shown;
};

TEST_P(Process_Commit, AFormClosedAfterItsCommitIsLeftAloneOnceFreed) {
    Pumping_Presenter pumping;
    Set_Message_Presenter(&pumping);
    Test_Process_Form* closing = form.release();
    const std::weak_ptr<const int> alive = closing->Alive_Token();
    closing->after_commit = [](Test_Process_Form& f) { f.Release(); };
    closing->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(pumping.shown.size(), 1u);
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
}

}  // namespace
}  // namespace qzv
