// Tests of the root forms: the creation steps of every level with their overrides, the form's
// name, starting once, the activation pass, closing, the language switch, changed data under
// validation, refused small resizes, the footer, scaling to the screen and the mark of a
// mandatory caption.
#include "ui/controls/pre_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/scoped_setting.h"
#include "core/system_params.h"
#include "data/error_log.h"
#include "data/message_boxes.h"
#include "platform/gui/page_control.h"
#include "shell/desktop/popup_menus.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/caption_control.h"
#include "ui/controls/form_tabs.h"
#include "ui/controls/page_control.h"
#include "ui/forms/form_properties.h"

namespace qzv {
namespace {

// Answers the questions as told and keeps their texts.
class Answering_Presenter : public Message_Presenter {
public:
    // Only the question's text is kept. The same answer is given to each question until the test
    // changes it.
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        asked.push_back(text);
        return answer;
    }
    std::vector<std::string> asked;
    T_Logic answer = Logic_True;
};

// A pre-form that records the steps of its creation and lets a test design its components.
class Recording_Form : public o_preForm {
protected:
    // The design function has to come in through the constructor, because Design() runs during
    // creation, before the test holds a pointer to the form.
    explicit Recording_Form(plat::Component* owner,
                            std::function<void(Recording_Form&)> design = {})
        : o_preForm(owner), design_(std::move(design)) {}

public:
    void Init_Form_Objects() override {
        // The state is read before the base call, so a second run during creation would be
        // recorded as "init again" and break the expected list.
        steps.push_back(Running_State(foCreate) == Logic_True ? "init again" : "init");
        o_preForm::Init_Form_Objects();
        // Recorded after the base call, this step shows that the base is what switches the
        // foCreate state on.
        if (Running_State(foCreate) == Logic_True) steps.push_back("init: creating");
    }
    void Design() override {
        steps.push_back("design");
        // Most tests pass no design, and calling an empty std::function would throw.
        if (design_) design_(*this);
    }
    void Loaded() override {
        steps.push_back("loaded");
        o_preForm::Loaded();
    }
    void Set_Form_Defaults() override {
        // The form type is read before the base call, while the form still has the root kind.
        steps.push_back(Form_Type() == ftAbs_Form ? "defaults: root kind" : "defaults");
        o_preForm::Set_Form_Defaults();
        // The state foCreate being off after the base call shows that creation ends inside
        // Set_Form_Defaults().
        if (Running_State(foCreate) == Logic_False) steps.push_back("defaults: created");
    }
    // Lets a test name controls that the activation pass should visit in addition to the form's
    // own children.
    std::vector<plat::Control*> Listed_Form_Controls() const override { return listed; }
    using o_preForm::set_Panel;

    std::vector<std::string> steps;
    std::vector<plat::Control*> listed;

private:
    std::function<void(Recording_Form&)> design_;
};

// A control that counts the calls of the activation passes.
class Activated_Control : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    // Neither override calls its base, so the counters are the only effect of a pass.
    void on_activate_form() override { ++on_calls; }
    void after_activate_form() override { ++after_calls; }
    int on_calls = 0;
    int after_calls = 0;
};

// Holds the test's forms and swaps two shared settings, the message presenter and the background
// folder, for the length of a test.
class Root_Forms : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Set_Message_Presenter(&presenter);
        // Background pictures are looked for under the test's own folder.
        kept_folder_ = Main_Sys_Params().background_Images_Path();
        const char* tmp = std::getenv("QZV_TEST_TMP");
        Main_Sys_Params().set_background_Images_Path(std::string(tmp ? tmp : "/tmp") +
                                                     "/root_forms_background/");
    }
    void TearDown() override {
        // The forms go first, while the test's presenter and folder are still in place, so nothing
        // a form does while being freed reaches the restored ones.
        forms_.clear();
        Main_Sys_Params().set_background_Images_Path(kept_folder_);
        Set_Message_Presenter(previous_);
    }

    // The form is made without an owner and kept in forms_, so it is freed in TearDown even when a
    // check ends the test early.
    template <class T = Recording_Form, class... Args>
    T* make(Args&&... args) {
        T* form = plat::Make<T>(nullptr, std::forward<Args>(args)...);
        forms_.emplace_back(form);
        return form;
    }
    // A form handed back (it freed itself).
    void forget(plat::Form* form) {
        // release() gives up the pointer without freeing the form. The empty holder stays in the
        // list, and clear() then has nothing to free a second time.
        for (auto& f : forms_)
            if (f.get() == form) f.release();
    }

    Answering_Presenter presenter;

private:
    Message_Presenter* previous_ = nullptr;
    std::string kept_folder_;
    std::vector<plat::Owned<plat::Form>> forms_;
};

TEST_F(Root_Forms, CreationRunsTheStepsOfEveryLevelWithTheOverrides) {
    auto* form = make(std::function<void(Recording_Form&)>([](Recording_Form& f) {
        // The properties component is placed during Design(), so the later creation steps can find
        // it and copy its settings to the form.
        auto* prop = plat::Make<O_PREFrmProp>(&f);
        prop->set_Parent(&f);
        prop->set_Id("test_form");
        prop->Caption().Assign("نموذج", "A form");
        prop->set_Main_Menu_Id("M1");
        prop->set_Confirm_Close(true);
        prop->set_release_On_Close(false);
    }));
    // The base init switches foCreate on, the design adds the components, Loaded() follows, and
    // the defaults come last. They start while the form still has the root kind and end with
    // creation finished.
    const std::vector<std::string> steps{"init",   "init: creating",      "design",
                                         "loaded", "defaults: root kind", "defaults: created"};
    EXPECT_EQ(form->steps, steps);
    EXPECT_EQ(form->Form_Type(), ftPre_Form);
    EXPECT_EQ(form->Id(), "TEST_FORM");  // taken from the properties component
    EXPECT_EQ(form->Menu_Id(), "M1");
    EXPECT_EQ(form->Confirm_Close(), Logic_True);
    EXPECT_FALSE(form->release_On_Close());
    EXPECT_EQ(form->Title().LText(), "A form");
    EXPECT_EQ(form->Caption(), "A form");  // no language yet: the Latin title
    // No operation flag may be left over from creation.
    EXPECT_EQ(form->Form_State(), T_Form_state{});
    ASSERT_NE(form->APopupMenu(), nullptr);
    EXPECT_EQ(form->PopupMenu(), form->APopupMenu());
    EXPECT_EQ(form->session_id(), Default_Session_Id());
    EXPECT_FALSE(form->Start_Time().empty());
    EXPECT_TRUE(form->KeyPreview());
    EXPECT_EQ(form->BorderIcons() & (plat::border_icon::minimize | plat::border_icon::maximize),
              0u);
}

TEST_F(Root_Forms, TheFormNameIsTheFormIdForASecondInstance) {
    struct Case {
        const char* name;
        const char* id;
        const char* form_name;
    };
    // The id replaces the name only when the name starts with it, in any case: FORM_2 with id FORM
    // gives FORM, while OTHER_FORM keeps its own name. With a blank id the name is used, in upper
    // case.
    const Case cases[] = {
        {"FORM_2", "FORM", "FORM"},
        {"form_2", "Form", "FORM"},
        {"OTHER_FORM", "FORM", "OTHER_FORM"},
        {"Form_2", "", "FORM_2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* form = make();
        form->set_Name(k.name);
        EXPECT_EQ(form->Id(), Upper_Text(k.name));  // naming sets the id
        // The id is set after the name because naming the form overwrites it.
        form->set_Id(k.id);
        EXPECT_EQ(form->Form_Name(), k.form_name);
    }
}

TEST_F(Root_Forms, AFormStartsOnceUntilForced) {
    auto* form = make();
    int before = 0, after = 0, started = 0;
    std::vector<T_Logic> quiet;
    form->before_Start_Form = [&](plat::Component*) { ++before; };
    form->after_Start_Form = [&](plat::Component*) { ++after; };
    // Checked from inside the handler, because the foStart state and the muted messages last only
    // while the start is running.
    form->OnStartForm = [&](plat::Component* sender) {
        EXPECT_EQ(sender, form);
        EXPECT_EQ(form->Running_State(foStart), Logic_True);
        quiet.push_back(Messages_Suppressed());
        ++started;
    };
    const T_Logic loud = Messages_Suppressed();

    form->Add_Form_State(foHidden);  // a hidden form does not show
    // The call returns 0 although nothing is shown, so the result alone does not tell a caller
    // that the form is visible.
    EXPECT_EQ(form->Show_Form(Logic_True, Logic_False), 0);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(started, 0);
    form->Remove_Form_State(foHidden);

    EXPECT_EQ(form->Show_Form(Logic_True, Logic_False), 0);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->Form_Active(), Logic_True);
    EXPECT_EQ(form->Running_State(foShow), Logic_True);
    // The setting for messages must be back at what it was before the start.
    EXPECT_EQ(Messages_Suppressed(), loud);
    // The changed flag is set by hand so that its reset by the second show can be seen.
    form->set_DataChanged(Logic_True);
    form->Show_Form(Logic_True, Logic_False);  // started: no hooks, the flag reset
    EXPECT_EQ(form->DataChanged(), Logic_False);
    EXPECT_EQ(started, 1);
    // A forced start runs all three hooks again, so each of the counters goes from 1 to 2.
    form->force_Start_Form();
    EXPECT_EQ((std::vector<int>{before, after, started}), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(quiet, (std::vector<T_Logic>{Logic_True, Logic_True}));
    EXPECT_EQ(form->Running_State(foStart), Logic_False);

    // Without a start step even a forced start leaves OnStartForm alone, and the count stays at 2.
    form->set_With_Start_Form(Logic_False);
    form->force_Start_Form();
    EXPECT_EQ(started, 2);
}

TEST_F(Root_Forms, EachActivationPassCallsEveryControlOnce) {
    auto* form = make();
    auto* tool_bar = plat::Make<Activated_Control>(form);
    tool_bar->set_Parent(form);
    // The tool bar is both a child of the form and its registered panel, two ways to reach it that
    // must not add up to two calls.
    form->set_Panel(tool_bar);
    auto* panel = plat::Make<plat::Panel>(form);
    panel->set_Parent(form);
    auto* inner = plat::Make<Activated_Control>(form);
    // This control sits inside a panel, so it is reached only if the pass goes down into nested
    // parents.
    inner->set_Parent(panel);
    auto* direct = plat::Make<Activated_Control>(form);
    direct->set_Parent(form);
    // A sub-form's control, reached only through the form's list.
    plat::Owned<plat::Form> sub{plat::Make<plat::Form>(nullptr)};
    auto* embedded = plat::Make<Activated_Control>(sub.get());
    embedded->set_Parent(sub.get());
    // The direct control is a child as well as a listed one, so the pass must drop the duplicate.
    // The embedded one has another form as its parent.
    form->listed = {direct, embedded};

    form->Start_Form(form);
    // The start's own pass after activation follows the one of Activate_Form.
    for (Activated_Control* c : {tool_bar, inner, direct, embedded}) {
        // One activation pass runs, followed by two passes after activation, so each control must
        // count 1 and 2 however many ways lead to it.
        EXPECT_EQ(c->on_calls, 1);
        EXPECT_EQ(c->after_calls, 2);
    }
}

TEST_F(Root_Forms, ClosingGoesThroughTheSavedHandlersAndTheQuestions) {
    // The form's own close query, set before the form hooked it, runs first.
    auto* refusing = make(std::function<void(Recording_Form&)>([](Recording_Form& f) {
        // Set during Design(), this handler is in place before the form installs its own and must
        // be kept and called by it.
        f.OnCloseQuery = [](plat::Component*, bool& can_close) { can_close = false; };
        auto* prop = plat::Make<O_PREFrmProp>(&f);
        prop->set_Parent(&f);
        prop->set_Confirm_Close(true);
    }));
    refusing->Show_Form(Logic_True, Logic_False);
    refusing->Close();
    EXPECT_TRUE(refusing->Visible());
    // Confirm_Close is on, yet no question is asked: the handler's refusal ends the close before
    // that step.
    EXPECT_TRUE(presenter.asked.empty());

    auto* asking = make();
    asking->set_Confirm_Close(Logic_True);
    int ended = 0;
    asking->OnCloseForm = [&](plat::Component*) { ++ended; };
    asking->Show_Form(Logic_True, Logic_False);
    presenter.answer = Logic_False;
    asking->Close();
    EXPECT_TRUE(asking->Visible());
    EXPECT_EQ(presenter.asked, std::vector<std::string>{"Are you sure that you want to exit ?"});
    presenter.answer = Logic_True;
    // The token expires when the form is freed. It is taken before Close(), because afterwards the
    // form may no longer be used to get one.
    auto alive = asking->Alive_Token();
    asking->Close();
    // The form can still be read here, as it is freed only when the waiting events are handled.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(asking->Form_Active(), Logic_False);
    EXPECT_EQ(asking->Running_State(foShow), Logic_False);
    // The fixture must let go before the events run, or TearDown would free the form a second
    // time.
    forget(asking);
    EXPECT_TRUE(test::Pump_Until([&] { return alive.expired(); }, 1000));  // freed itself

    auto* kept = make();
    kept->set_release_On_Close(false);
    kept->Show_Form(Logic_True, Logic_False);
    kept->Close();
    // The condition is never true, so this handles events for the full 50 ms and would let a
    // wrongly queued freeing happen.
    test::Pump_Until([] { return false; }, 50);
    EXPECT_FALSE(kept->Visible());  // only hidden; it can be shown again
    EXPECT_EQ(kept->Show_Form(Logic_True, Logic_False), 0);
    EXPECT_TRUE(kept->Visible());
}

TEST_F(Root_Forms, ACloseWhileShowingIsRefused) {
    auto* form = make();
    int ended = 0;
    form->OnCloseForm = [&](plat::Component*) { ++ended; };
    // The close is asked for in the middle of the show. It must be ignored: the form stays
    // visible, and OnCloseForm does not run.
    form->OnShow = [&](plat::Component*) {
        EXPECT_TRUE(form->Showing_Now());
        form->Close();
    };
    form->Show_Form(Logic_True, Logic_False);
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(form->Showing_Now());
    EXPECT_EQ(ended, 0);
}

TEST_F(Root_Forms, ADataEntryFormAsksBeforeChangedDataAreLost) {
    auto* form = make(std::function<void(Recording_Form&)>(
        [](Recording_Form& f) { plat::Make<O_DEFrmProp>(&f)->set_Parent(&f); }));
    form->Show_Form(Logic_True, Logic_False);
    // The flag is set after the show, since showing a form can reset it.
    form->set_DataChanged(Logic_True);
    presenter.answer = Logic_False;
    form->Close();
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(presenter.asked,
              std::vector<std::string>{"Form Data are Changed.. Are you sure that you want to "
                                       "Continue ?"});
    form->set_Confirm_Flag_Data_Changed(Logic_False);  // no question: it closes
    // The form is kept after closing so that Visible() can still be read.
    form->set_release_On_Close(false);
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(presenter.asked.size(), 1u);
}

TEST_F(Root_Forms, DataDoNotChangeWhileTheFormValidates) {
    auto* form = make();
    form->set_DataChanged(Logic_True);
    EXPECT_EQ(form->DataChanged(), Logic_True);
    form->set_DataChanged(Logic_False);
    // During validation a change to Logic_True is dropped, not put off: the flag stays false until
    // it is set again after the state is removed.
    form->Add_Form_State(foValidate);
    form->set_DataChanged(Logic_True);
    EXPECT_EQ(form->DataChanged(), Logic_False);
    form->Remove_Form_State(foValidate);
    form->set_DataChanged(Logic_True);
    EXPECT_EQ(form->DataChanged(), Logic_True);
    // An operation given only as the number 40 is answered with Logic_False.
    EXPECT_EQ(form->Running_State(static_cast<T_Form_Operation>(40)), Logic_False);
}

TEST_F(Root_Forms, ALanguageSwitchReachesTheFormAndItsControls) {
    auto* form = make();
    form->SetBounds(0, 0, 400, 300);
    form->Title().Assign("عنوان", "Title");
    auto* first = plat::Make<test::Test_Control>(form);
    first->set_Parent(form);
    first->SetBounds(10, 10, 100, 24);
    // The first control starts in Latin, so its change to Arabic must come from the form.
    first->set_Language(LATIN);
    auto* second = plat::Make<test::Test_Control>(form);
    second->set_Parent(form);
    second->SetBounds(10, 50, 100, 24);
    form->Show_Form(Logic_True, Logic_False);
    ASSERT_TRUE(test::Pump_Until([&] { return form->Active(); }, 500));
    // The second control takes the focus so that the test can check that it survives the switch.
    second->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return second->Focused(); }, 500));

    form->Set_Lang(ARABIC);
    EXPECT_EQ(form->Language(), ARABIC);
    EXPECT_EQ(form->Caption(), "عنوان");
    EXPECT_EQ(form->right2left(), Logic_True);
    EXPECT_EQ(form->BiDiMode(), plat::BiDi_Mode::right_to_left);
    EXPECT_EQ(first->Language(), ARABIC);
    EXPECT_EQ(first->ParentForm(), form);
    // Mirroring puts the old left gap on the right: client width - 10 - 100. Switching back gives
    // 10 again.
    EXPECT_EQ(first->Left(), form->ClientWidth() - 110);  // mirrored
    EXPECT_EQ(form->APopupMenu()->Language(), ARABIC);
    EXPECT_EQ(form->Running_State(foLanguage), Logic_False);
    // Waits 50 ms so that any focus change still queued by the switch happens before the check.
    test::Pump_Until([] { return false; }, 50);
    EXPECT_TRUE(second->Focused());

    form->Set_Lang(LATIN);
    EXPECT_EQ(form->Caption(), "Title");
    EXPECT_EQ(first->Left(), 10);
    EXPECT_EQ(form->BiDiMode(), plat::BiDi_Mode::left_to_right);

    // The modes stand for the program's first and second language, so the expected values are read
    // from Get_Lang1() and Get_Lang2(), not written out.
    form->set_Lang_Mode(Arab);
    EXPECT_EQ(form->Language(), Get_Lang1());
    EXPECT_EQ(form->Lang_Mode(), Arab);
    form->set_Lang_Mode(English);
    EXPECT_EQ(form->Language(), Get_Lang2());
    EXPECT_EQ(form->Lang_Mode(), English);
}

TEST_F(Root_Forms, SmallResizesAreRefusedUnlessTheFormMayResize) {
    struct Case {
        const char* name;
        t_form_resize_type type;
        int width, height;
        bool allowed;
    };
    // From 400 x 300, a width of 420 is 5 % and a height of 309 is 3 %, and a fitted form refuses
    // both together. A larger change in one direction is enough: 324 is 8 % higher and passes at
    // an unchanged width. Forms that may be maximised or resized take the small steps too.
    const Case cases[] = {
        {"5 % and 3 % on a fitted form", {frtfit}, 420, 309, false},
        {"7 % narrower", {frtfit}, 372, 300, false},
        {"10 % wider", {frtfit}, 440, 300, true},
        {"8 % higher", {frtfit}, 400, 324, true},
        {"5 % and 3 % on a form that may be maximised", {frtallowmax}, 420, 309, true},
        {"5 % and 3 % on a resizable form", {frtresize}, 420, 309, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* form = make();
        form->SetBounds(0, 0, 400, 300);
        form->set_Resize_Type(k.type);
        int width = k.width, height = k.height;
        EXPECT_EQ(form->CanResize(width, height), k.allowed);
    }
}

TEST_F(Root_Forms, TheFooterStaysLowestAndShowsTheVersion) {
    auto* form = make();
    form->SetBounds(0, 0, 400, 300);
    // A panel aligned to the bottom competes with the footer for the lowest place.
    auto* bottom = plat::Make<plat::Panel>(form);
    bottom->set_Parent(form);
    bottom->SetBounds(0, 0, 400, 40);
    bottom->set_Align(plat::Align::bottom);
    // Measured before the footer exists, to show that the form grows to make room for it.
    const int client_height = form->ClientHeight();

    form->set_footer_panel_label_text("يسار", "Left");  // nothing without a footer
    EXPECT_EQ(form->footer_panel_label_ltext(), "");
    form->Create_Footer_Panel();
    form->Create_Footer_Panel();  // once
    plat::Panel* footer = form->footer_panel();
    ASSERT_NE(footer, nullptr);
    // The growth is 32, not 64, so the second call added nothing. The footer itself takes 30 of
    // it.
    EXPECT_EQ(form->ClientHeight(), client_height + 32);
    EXPECT_EQ(footer->Height(), 30);
    // From the bottom up come the footer, which ends at the client edge, and the aligned panel,
    // which ends where the footer starts. max_bottom() gives that same line as the limit for other
    // content.
    EXPECT_EQ(footer->Top() + footer->Height(), form->ClientHeight());
    EXPECT_EQ(bottom->Top() + bottom->Height(), footer->Top());
    EXPECT_EQ(form->max_bottom(), footer->Top());

    form->Set_Lang(LATIN);
    form->Show_Form(Logic_True, Logic_False);  // the activation clears the texts
    EXPECT_EQ(form->footer_panel_label_ltext(), "");
    // The version belongs to the second label and remains after its text is cleared.
    EXPECT_EQ(form->footer_panel_label2_ltext(), Get_Version_Text());
    form->set_footer_panel_label_text("يسار", "Left");
    form->set_footer_panel_label2_text("يمين", "Right");
    EXPECT_EQ(form->footer_panel_label2_atext(), "يمين" + Get_Version_Text());
    EXPECT_EQ(form->footer_panel_label2_ltext(), "Right" + Get_Version_Text());
    plat::Label* label1 = form->footer_label(1);
    plat::Label* label2 = form->footer_label(2);
    EXPECT_EQ(label1->Caption(), "Left");
    EXPECT_EQ(label1->Align_(), plat::Align::left);
    EXPECT_EQ(label2->Align_(), plat::Align::right);

    form->Set_Lang(ARABIC);
    // A language switch swaps the sides as well as the texts: the first label moves from left to
    // right and the second from right to left.
    EXPECT_EQ(label1->Caption(), "يسار");
    EXPECT_EQ(label2->Caption(), "يمين" + Get_Version_Text());
    EXPECT_EQ(label1->Align_(), plat::Align::right);
    EXPECT_EQ(label1->Alignment(), plat::Text_Align::right);
    EXPECT_EQ(label2->Align_(), plat::Align::left);

    form->set_System_Form(Logic_True);  // a system form shows no footer
    EXPECT_FALSE(footer->Visible());

    // In a session with a site prefix the prefix follows the version.
    Scoped_Setting<std::string> current(Default_Session_Id(), "FOOTER_SITE");
    // Declared after the setting, the hold is destroyed before the setting puts the old default
    // session back.
    Basic_Session_Hold session("FOOTER_SITE");
    session->set_site_id_prefix("S9");
    form->set_session_id("FOOTER_SITE");
    // The text is set again after the session has changed, and the version and prefix are then
    // added to it: Right, the version, then -[(S9)].
    form->set_footer_panel_label2_ltext("Right");
    EXPECT_EQ(form->footer_panel_label2_ltext(), "Right" + Get_Version_Text() + "-[(S9)]");
}

TEST_F(Root_Forms, AFormThatFreesItselfTakesItsTabSheet) {
    // Docked on a tab of the main page control, with docking on.
    struct Docking {
        T_Logic kept = Main_Sys_Params().assign_form2tab();
        Docking() { Main_Sys_Params().set_assign_form2tab(Logic_True); }
        // Being a destructor, this also runs when an ASSERT leaves the test early, so docking does
        // not stay on for other tests.
        ~Docking() {
            Main_Sys_Params().set_assign_form2tab(kept);
            set_Main_Page_Control(nullptr);
        }
    } docking;
    plat::Owned<plat::Form> main{plat::Make<plat::Form>(nullptr)};
    auto* pages = plat::Make<O_PageControl>(main.get());
    pages->set_Parent(main.get());
    pages->SetBounds(0, 0, 300, 200);
    set_Main_Page_Control(pages);
    auto* form = make();
    form->Assign_Form2Tab();
    // Docking makes a tab sheet the form's parent. The cast gives null if the form was not docked,
    // and the assertion below then ends the test.
    auto* sheet = dynamic_cast<plat::Tab_Sheet*>(form->Parent());
    ASSERT_NE(sheet, nullptr);
    form->Show_Form(Logic_True, Logic_False);
    // Both tokens are taken before Close(), after which neither object may be relied on.
    auto form_alive = form->Alive_Token();
    auto sheet_alive = sheet->Alive_Token();
    form->Close();
    forget(form);
    // The sheet is gone as soon as Close() returns, while the form itself is freed only once
    // events are handled.
    EXPECT_TRUE(sheet_alive.expired());
    EXPECT_EQ(pages->PageCount(), 0);
    EXPECT_TRUE(test::Pump_Until([&] { return form_alive.expired(); }, 1000));
}

// A picture file of one colour.
void write_picture(const std::string& file, int width, int height, plat::Color color) {
    plat::Bitmap b(width, height);
    b.Canvas_().brush.Color_ = color;
    b.Canvas_().Fill_Rect(plat::Rect{0, 0, width, height});
    // ASSERT_TRUE needs a function that returns void. A failure leaves only this function, and the
    // calling test goes on.
    ASSERT_TRUE(b.Save_To_PNG(file));
}

TEST_F(Root_Forms, TheBackgroundIsTheUsersPictureElseTheCompanysElseTheCommonOne) {
    // This is a reference to the shared bitmap, so its content is copied to kept and put back at
    // the end. The widths 3, 5 and 7 then tell which source was loaded.
    plat::Bitmap& common = Background_Bitmap(bbForm);
    const plat::Bitmap kept = common;
    common = plat::Bitmap(3, 3);
    auto* form = make();
    form->set_Name("BG_FORM");
    form->SetBounds(0, 0, 60, 40);
    form->Load_Background();
    EXPECT_EQ(form->BackGround_Bitmap().Width(), 3);

    const std::string comp_file = Get_Comp_Background_File_Name(form->session_id(), "BG_FORM");
    const std::string user_file = Get_User_Background_File_Name(form->session_id(), "BG_FORM");
    write_picture(comp_file, 5, 5, plat::color::red);
    form->Load_Background();
    EXPECT_EQ(form->BackGround_Bitmap().Width(), 5);
    // The company's file is still there, so a width of 7 shows that the user's file comes first.
    write_picture(user_file, 7, 7, plat::color::blue);
    form->Load_Background();
    EXPECT_EQ(form->BackGround_Bitmap().Width(), 7);
    plat::Bitmap drawn;
    form->Paint_To_Bitmap(drawn);  // stretched over the whole client area
    // The picture is only 7 x 7 and the form 60 x 40, so this pixel is blue only if the picture
    // was stretched.
    EXPECT_EQ(drawn.Canvas_().Pixel(55, 35), plat::color::blue);

    form->Add_Form_State(foHidden);  // nothing while hidden
    // With the user's file gone, a load that ran would fall back to the company's picture, 5 wide.
    // Staying at 7 shows that the hidden form loaded nothing.
    std::remove(user_file.c_str());
    form->Load_Background();
    EXPECT_EQ(form->BackGround_Bitmap().Width(), 7);
    std::remove(comp_file.c_str());
    common = kept;
}

// A form designed at 96 pixels per inch, 400 x 300 with one control.
class Designed_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;

public:
    void Design() override {
        // The sizes are set in Design(), so they are in place before creation scales the form.
        SetBounds(0, 0, 400, 300);
        control = plat::Make<plat::Panel>(this);
        control->set_Parent(this);
        control->SetBounds(8, 16, 80, 24);
    }
    plat::Panel* control = nullptr;
};

TEST_F(Root_Forms, AFormIsScaledOnceToTheScreen) {
    {
        Scoped_Setting<int> ppi_x(Screen_PPI_X(), 120), ppi_y(Screen_PPI_Y(), 120);
        auto* form = make<Designed_Form>();
        // 120 / 96 = 1.25, so 400 x 300 becomes 500 x 375 and the control goes from 8, 16, 80, 24
        // to 10, 20, 100, 30. Scaling twice would give a width of 625.
        EXPECT_EQ(form->ClientWidth(), 500);
        EXPECT_EQ(form->ClientHeight(), 375);
        EXPECT_EQ(form->control->BoundsRect(), plat::Bounds_Rect(10, 20, 100, 30));
    }
    // At the design resolution the factor is 1 and the numbers must come out unchanged.
    Scoped_Setting<int> ppi_x(Screen_PPI_X(), 96), ppi_y(Screen_PPI_Y(), 96);
    auto* plain = make<Designed_Form>();
    EXPECT_EQ(plain->ClientWidth(), 400);
    EXPECT_EQ(plain->control->BoundsRect(), plat::Bounds_Rect(8, 16, 80, 24));
}

// A captioned control with nothing of its own.
class Captioned : public O_Basic_caption_Control {
protected:
    using O_Basic_caption_Control::O_Basic_caption_Control;
};

TEST_F(Root_Forms, AMandatoryCaptionIsMarkedOnAPreFormOnly) {
    struct Case {
        const char* name;
        plat::Form* form;
        const char* caption;
    };
    // The second form is of a class below the pre-form in the chain, so the same control must show
    // its caption there without the mark.
    const Case cases[] = {
        {"pre-form", make(), "Code *"},
        {"root form below the pre-form", make<O_Init_Form>(), "Code"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* c = plat::Make<Captioned>(k.form);
        c->set_Parent(k.form);
        c->Caption().set_LText("Code");
        c->set_Language(LATIN);
        // Refusing empty values is what makes the control mandatory. It is set last, so the label
        // must be updated after the caption is already in place.
        c->set_Save_Empty(false);
        EXPECT_EQ(c->caption_label()->Caption(), k.caption);
    }
}

}  // namespace
}  // namespace qzv
