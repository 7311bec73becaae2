// Tests of the data-entry form: its bar and the settings it takes from its properties component,
// the record and permission rules of its buttons (F2 reaching the one enabled), its popup
// entries for an administrator and a normal user, and the audit key.
#include "ui/forms/data_entry_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/permissions.h"
#include "data/users_groups.h"
#include "shell/desktop/popup_menus.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// A small data-entry form with a properties component, which opens up to the tests what the base
// class keeps protected: the permission items and the fields of the current record.
class Test_DE_Form : public O_DEForm {
protected:
    using O_DEForm::O_DEForm;

public:
    // The cases use `prop` right after plat::Make and never call Design themselves, so the
    // component must be in place by the time the form is made.
    void Design() override {
        set_Name("T_DE_FORM");
        SetBounds(0, 0, 600, 300);
        prop = plat::Make<O_DEFrmProp>(this);
        prop->set_Parent(this);
        prop->set_Date_ctrl_Id("DOC_DATE");
        prop->set_level_ctrl_id("LEVEL");
        prop->set_PrePrintedName("INVOICE_LAYOUT");
        // The null character stands for a setting left empty, which the form must report as false.
        prop->set_Use_Distr('\0');
        // The hook must receive the form as its sender, not the button that was clicked or the
        // component that holds the hook.
        prop->OnFirst = [this](plat::Component* s) {
            EXPECT_EQ(s, this);
            ++firsts;
        };
    }
    // Sets four rights and leaves ptACCESS_PERM alone; a case that depends on that one sets it
    // itself.
    void set_perms(bool add, bool update, bool del, bool print) {
        set_perm_item(ptADD_PERM, Bool_To_Logic(add));
        set_perm_item(ptUPD_PERM, Bool_To_Logic(update));
        set_perm_item(ptDEL_PERM, Bool_To_Logic(del));
        set_perm_item(ptPRN_PERM, Bool_To_Logic(print));
    }
    // Holding one field is enough for the form to count as showing a record, which the audit key
    // asks for.
    void hold_fields() { F_Current_Flds.Add_Text_Fld("ITEM_CODE", "A1"); }

    O_DEFrmProp* prop = nullptr;
    int firsts = 0;
};

// Keeps the order of the bar's components and passes over those that are not buttons, so the
// result can be compared with an exact list.
std::vector<std::string> button_ids(const O_Basic_ToolBar& bar) {
    std::vector<std::string> ids;
    for (plat::Component* c : bar.Components())
        if (auto* b = dynamic_cast<O_UserBtn*>(c)) ids.push_back(b->ID());
    return ids;
}

// Menu items count from 0, and separators are included because they carry names too.
std::vector<std::string> popup_names(const O_PopupMenu& menu) {
    std::vector<std::string> names;
    for (int i = 0; i < menu.Items().Count(); ++i) names.push_back(menu.get_item(i)->Name());
    return names;
}

// GoogleTest makes a new fixture object for each case, so the kept values below are read before
// the case changes anything. The form is a member too and is destroyed after TearDown.
struct Data_Entry_Form : ::testing::Test {
    void TearDown() override {
        // The hooks capture locals of the test body by reference. They are emptied here so that a
        // form made by a later case cannot call into variables that no longer exist.
        Data_Entry_Dialogs() = {};
        Main_Sys_Params().set_Read_Only(kept_read_only);
        Current_User().F_Local_User_Type = kept_user_type;
    }

    T_Logic kept_read_only = Main_Sys_Params().Read_Only();
    T_User_Type kept_user_type = Current_User().F_Local_User_Type;
    plat::Owned<Test_DE_Form> form{plat::Make<Test_DE_Form>(nullptr)};
};

TEST_F(Data_Entry_Form, ItsBarAndTheSettingsOfItsComponent) {
    EXPECT_EQ(form->Form_Type(), ftDE_Form);
    EXPECT_EQ(form->Access_Type(), READ_WRITE_ACCESS);
    ASSERT_NE(form->DEForm_ToolBar(), nullptr);
    EXPECT_EQ(form->Tool_Bar(), form->DEForm_ToolBar());
    std::vector<std::string> ids = button_ids(*form->DEForm_ToolBar());
    // The language button is taken out of the comparison, so the list holds whether or not the bar
    // has one.
    std::erase(ids, "SYS_BTN_LANGUAGE_TOGGLE");
    EXPECT_EQ(ids, (std::vector<std::string>{"SYS_BTN_FORM_MENU", "SYS_BTN_CLEAR_FORM",
                                             "SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE",
                                             "SYS_BTN_PRINT", "SYS_BTN_FIRST", "SYS_BTN_PREV",
                                             "SYS_BTN_NEXT", "SYS_BTN_LAST", "SYS_BTN_CANCEL"}));
    O_UserBtn* print = form->DEForm_ToolBar()->Button("SYS_BTN_PRINT");
    EXPECT_EQ(print->Hint().LText(), "Print a preprinted form");
    EXPECT_EQ(print->Ctrl_Security(), csSecured);

    EXPECT_EQ(form->Use_Distr(), Logic_False);  // empty in the component
    EXPECT_EQ(form->Date_Ctrl_Id(), "DOC_DATE");
    EXPECT_EQ(form->level_ctrl_id(), "LEVEL");
    EXPECT_EQ(form->PrePrintedName(), "INVOICE_LAYOUT");
    // The form passes the new name on to its component, so both give the same answer afterwards.
    form->set_PrePrintedName("OTHER_LAYOUT");
    EXPECT_EQ(form->prop->PrePrintedName(), "OTHER_LAYOUT");

    // The moves are bound: the component's hook runs for the first record.
    form->set_perms(true, true, true, true);
    form->DEForm_ToolBar()->click_btn("SYS_BTN_FIRST");
    EXPECT_EQ(form->firsts, 1);
}

TEST_F(Data_Entry_Form, TheButtonsFollowTheRecordThePermissionsAndReadOnly) {
    O_DEForm_ToolBar* bar = form->DEForm_ToolBar();
    // The form's own bar has no process button, so the test adds one for the access-right check
    // further down.
    bar->Add_Btn("SYS_BTN_PROCESS", "", "", "", "", {});
    // Four rights and two states go in, and the expected state of four buttons comes out.
    struct Case {
        bool add, update, del, print;
        T_Logic exists, read_only;
        bool save, modify, deleting, printing;
    };
    // With all rights, a new record enables just save, and an existing one enables modify, delete
    // and print instead. Read-only switches off save, modify and delete but not print, as the last
    // row shows. Each missing right closes its own button only: without update, delete and print
    // stay open.
    const Case cases[] = {
        {true, true, true, true, Logic_False, Logic_False, true, false, false, false},
        {false, true, true, true, Logic_False, Logic_False, false, false, false, false},
        {true, true, true, true, Logic_True, Logic_False, false, true, true, true},
        {true, false, true, true, Logic_True, Logic_False, false, false, true, true},
        {true, true, false, false, Logic_True, Logic_False, false, true, false, false},
        {true, true, true, true, Logic_False, Logic_True, false, false, false, false},
        {true, true, true, true, Logic_True, Logic_True, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.add) + std::to_string(c.update) + std::to_string(c.del) +
                     std::to_string(c.print) + c.exists + c.read_only);
        // The read-only switch belongs to the whole process, so each row sets it anew instead of
        // relying on the row before.
        Main_Sys_Params().set_Read_Only(c.read_only);
        form->set_perms(c.add, c.update, c.del, c.print);
        form->set_RecExist(c.exists);
        // Requests against the rules change nothing.
        form->Set_Buttons_By_Perms();
        // Just the first row allows save; in the other six this request has to be refused.
        form->Set_Button_Status("SYS_BTN_SAVE", Logic_True);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_SAVE"), c.save);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_MODIFY"), c.modify);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_DELETE"), c.deleting);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_PRINT"), c.printing);
    }
    // The last row left read-only on, which would also hold back the save button that F2 has to
    // reach below.
    Main_Sys_Params().set_Read_Only(Logic_False);

    // The process button needs the access right; an unknown id changes nothing.
    form->set_perm_item(ptACCESS_PERM, Logic_False);
    form->Set_Button_Status("SYS_BTN_PROCESS", Logic_True);
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_PROCESS"));
    form->set_perm_item(ptACCESS_PERM, Logic_True);
    form->Set_Button_Status("SYS_BTN_PROCESS", Logic_True);
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_PROCESS"));
    // Nothing is compared here; the call only has to return without failing.
    form->Set_Button_Status("SYS_BTN_NOT_THERE", Logic_True);

    // F2 reaches the one of save and modify that is enabled.
    std::vector<std::string> clicked;
    // Recorders take the place of the buttons' own actions, so no real save runs. The id is
    // captured by value because the loop variable changes, while `clicked` is shared by both.
    for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY"})
        bar->assign_btn_event(id, [&clicked, id](plat::Component*) { clicked.push_back(id); });
    form->set_perms(true, true, true, true);
    form->Show();
    // Without a record save is the enabled button, with one it is modify, so two presses of the
    // same key must give two different ids in this order.
    for (T_Logic exists : {Logic_False, Logic_True}) {
        form->set_RecExist(exists);
        plat::Key_Code key = plat::vk::F(2);
        form->KeysHandling(form.get(), key, 0);
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"SYS_BTN_SAVE", "SYS_BTN_MODIFY"}));
}

TEST_F(Data_Entry_Form, ThePopupEntriesInTheirOrderForAnAdministratorAndAUser) {
    for (T_User_Type type : {utADMIN_USER, utNORMAL_USER}) {
        SCOPED_TRACE(static_cast<int>(type));
        Current_User().F_Local_User_Type = type;
        // Each pass makes its own form after the user type is set, because the fixture's form
        // already exists under the earlier type.
        plat::Owned<Test_DE_Form> f{plat::Make<Test_DE_Form>(nullptr)};
        // A button hidden on the bar gets no popup entry, so delete is absent from the expected
        // names although its right is granted.
        f->DEForm_ToolBar()->Hide_Button("SYS_BTN_DELETE");
        f->set_perms(true, true, true, true);
        // With no record, the entries must copy the state of the buttons: save enabled, modify
        // disabled.
        f->set_RecExist(Logic_False);
        f->Build_Popup_Menu();
        f->Build_Popup_Menu();  // a second activation adds nothing
        const O_PopupMenu& menu = *f->APopupMenu();
        // The list is built in parts, as the administrator's four entries sit in the middle: 13
        // names for a normal user, 17 for an administrator. The moves at the end put last before
        // next, unlike the bar.
        std::vector<std::string> names{"SYS_BTN_CLEAR_FORM", "SYS_BTN_SAVE",    "SYS_BTN_MODIFY",
                                       "PROPERTY",           "CTRL_ATTRIBUTES", "USER_DATA_SEC",
                                       "OBJ_DATA_SEC"};
        if (type == utADMIN_USER)
            names.insert(names.end(),
                         {"S_SEC_SEP_1", "FORM_SECURITY", "FORM_MENU_SECURITY", "S_SEC_SEP_2"});
        names.insert(names.end(), {"BACKGROUND_IMAGE", "SEPARATOR_DE_04", "SYS_BTN_FIRST",
                                   "SYS_BTN_PREV", "SYS_BTN_LAST", "SYS_BTN_NEXT"});
        EXPECT_EQ(popup_names(menu), names);
        EXPECT_EQ(menu.Get_Menu_By_Name("SYS_BTN_SAVE")->acaption(), "حفظ إضافة");
        EXPECT_EQ(menu.Get_Menu_By_Name("SYS_BTN_NEXT")->lcaption(), "Nextt Record");
        EXPECT_TRUE(menu.Get_Menu_By_Name("SYS_BTN_SAVE")->menu_enable());
        EXPECT_FALSE(menu.Get_Menu_By_Name("SYS_BTN_MODIFY")->menu_enable());
        // The tag marks the entry as one that the control security may switch off.
        EXPECT_EQ(menu.Get_Menu_By_Name("SYS_BTN_SAVE")->Tag(), Secured_Menu_Tag);
        // The property entry is present for both users, but only the administrator can choose it.
        EXPECT_EQ(menu.Get_Menu_By_Name("PROPERTY")->menu_enable(), type == utADMIN_USER);
    }
}

TEST_F(Data_Entry_Form, CtrlShiftF11OpensTheAuditDataOfAShownRecordOnly) {
    int opened = 0;
    // The hook takes the place of the audit dialog, so opening it is just counted.
    Data_Entry_Dialogs().Record_Data = [&](O_DEForm& f) {
        EXPECT_EQ(&f, form.get());
        ++opened;
    };
    auto press = [&](plat::Shift_State shift) {
        plat::Key_Code key = plat::vk::F(11);
        form->KeysHandling(form.get(), key, shift);
    };
    const plat::Shift_State ctrl_shift = plat::shift::ctrl | plat::shift::shift;
    press(ctrl_shift);
    EXPECT_EQ(opened, 0);  // no record's fields
    // From here on a record is shown, so the two presses below can fail only because of their
    // modifier keys.
    form->hold_fields();
    press(plat::shift::ctrl);
    // The modifiers must match exactly: Ctrl alone is too few and an added Alt is too many.
    press(ctrl_shift | plat::shift::alt);
    EXPECT_EQ(opened, 0);
    press(ctrl_shift);
    EXPECT_EQ(opened, 1);
}

// An additional-data form that notes what its data-entry form passes on.
struct Noting_Additional_Data : DE_Additional_Data {
    // Notes the suppression state at the moment of the call, since the form puts it back before
    // Set_Lang returns and it could not be seen afterwards.
    void set_Language(T_Language language) override {
        languages.push_back(language);
        modes.push_back(Messages_Suppressed());
    }
    std::string Dict_ID() const override { return dict_id; }
    void set_Dict_ID(std::string_view id) override { dict_id = id; }
    // Notes the id held when the rebuild is asked for, so the list also shows that the new id was
    // passed on before the rebuild.
    void add_additional_ctrls() override { rebuilt.push_back(dict_id); }
    o_preForm* Controls_Form() override { return controls; }

    // Not owned; it stays null unless a test supplies a form whose controls are to be filled.
    o_preForm* controls = nullptr;
    std::vector<T_Language> languages;
    std::vector<T_Logic> modes;
    std::string dict_id;
    std::vector<std::string> rebuilt;
};

TEST_F(Data_Entry_Form, TheAdditionalDataFormFollowsTheLanguageAndTheDictionaryId) {
    Noting_Additional_Data* extra = nullptr;
    // The hook has to be set before the form is made, because the form asks for its additional
    // data while it is being built. The fixture's own form was made without it, hence the new form
    // below.
    Data_Entry_Dialogs().Additional_Data = [&](O_DEForm&) {
        auto made = std::make_unique<Noting_Additional_Data>();
        // The plain pointer is kept before ownership moves to the form, so it is good only while
        // that form lives.
        extra = made.get();
        return made;
    };
    plat::Owned<Test_DE_Form> f{plat::Make<Test_DE_Form>(nullptr)};
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(f->Additional_Data_Form(), extra);

    // Message boxes are shown while the language changes, whatever the caller suppressed.
    Suppress_Messages();
    f->Set_Lang(LATIN);
    // The caller's suppression is back in force once the change is done, and Restore_Messages then
    // ends it, so no suppression is left for later cases.
    EXPECT_EQ(Messages_Suppressed(), Logic_True);
    Restore_Messages();
    EXPECT_EQ(f->Language(), LATIN);
    EXPECT_EQ(extra->languages, std::vector<T_Language>{LATIN});
    EXPECT_EQ(extra->modes, std::vector<T_Logic>{Logic_False});

    f->set_Dict_ID("ITEMS");
    EXPECT_EQ(f->Dict_ID(), "ITEMS");
    // One entry shows one rebuild, and its text shows that the new id had already arrived.
    EXPECT_EQ(extra->rebuilt, std::vector<std::string>{"ITEMS"});
    f->set_Dict_ID("ITEMS");  // the current id: nothing rebuilt
    EXPECT_EQ(extra->rebuilt, std::vector<std::string>{"ITEMS"});
    f->set_Dict_ID("CUSTOMERS");
    EXPECT_EQ(f->Dict_ID(), "CUSTOMERS");
    EXPECT_EQ(extra->rebuilt, (std::vector<std::string>{"ITEMS", "CUSTOMERS"}));
}

// The additional controls left empty take the fields named like their Arabic and Latin field
// names and are validated; a filled or external control keeps its value.
TEST_F(Data_Entry_Form, TheAdditionalControlsTakeTheRelatedFields) {
    // Holds the controls to be filled. It is declared before the form that fills them and so
    // outlives it.
    plat::Owned<Test_DE_Form> holder{plat::Make<Test_DE_Form>(nullptr)};
    // Single_Value is turned off so that the Arabic and the Latin text are two separate values,
    // each with its own field name. Both start with the same text.
    auto make = [&](const char* arab, const char* latin, const char* text) {
        auto* c = plat::Make<test::Counted_Test_Control>(holder.get());
        c->set_Parent(holder.get());
        c->set_Single_Value(Logic_False);
        c->set_Fld_Name(arab);
        c->set_Fld_Name_Latin(latin);
        c->set_AText(text);
        c->set_LText(text);
        return c;
    };
    // The three controls share the same field names, so only their text and the external flag can
    // make the difference.
    test::Counted_Test_Control* empty = make("ANAME", "LNAME", "");
    test::Counted_Test_Control* filled = make("ANAME", "LNAME", "kept");
    test::Counted_Test_Control* external = make("ANAME", "LNAME", "");
    external->set_External_Ctrl(true);
    Data_Entry_Dialogs().Additional_Data = [&](O_DEForm&) {
        auto made = std::make_unique<Noting_Additional_Data>();
        made->controls = holder.get();
        return made;
    };
    plat::Owned<Test_DE_Form> f{plat::Make<Test_DE_Form>(nullptr)};
    O_Flds fields;
    fields.Add_Text_Fld("ANAME", "سعيد");
    fields.Add_Text_Fld("LNAME", "Saeed");
    // A null field list must be accepted and leave the controls unfilled and not validated.
    f->Fill_Additional_Data_Ctrls(nullptr);
    EXPECT_EQ(empty->validations, 0);
    f->Fill_Additional_Data_Ctrls(&fields);
    EXPECT_EQ(empty->AText(), "سعيد");
    EXPECT_EQ(empty->LText(), "Saeed");
    // One validation covers both texts; it does not run once for each language.
    EXPECT_EQ(empty->validations, 1);
    EXPECT_EQ(filled->AText(), "kept");
    // A control that keeps its value is not validated either, so a fill cannot set off checks on
    // what the user typed.
    EXPECT_EQ(filled->validations, 0);
    EXPECT_EQ(external->AText(), "");
    EXPECT_EQ(external->validations, 0);
}

TEST_F(Data_Entry_Form, AGridKnowsTheDataEntryFormThatHoldsIt) {
    auto* grid = plat::Make<O_Grid>(form.get());
    grid->set_Parent(form.get());
    EXPECT_EQ(Get_Grid_DEForm(grid), form.get());
    // The same arrangement under a form of another kind must give null, so the lookup has to check
    // the kind of the form it finds.
    plat::Owned<test::Cell_Check_Form> other{plat::Make<test::Cell_Check_Form>(nullptr)};
    auto* elsewhere = plat::Make<O_Grid>(other.get());
    elsewhere->set_Parent(other.get());
    EXPECT_EQ(Get_Grid_DEForm(elsewhere), nullptr);
    // A null grid is a permitted argument and gives null.
    EXPECT_EQ(Get_Grid_DEForm(nullptr), nullptr);
}

}  // namespace
}  // namespace qzv
