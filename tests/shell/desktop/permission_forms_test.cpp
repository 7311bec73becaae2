// Tests of the permission forms on both databases: the one table of enabled boxes, the three
// forms' tick rules side by side, full and no permission, the right button's copy of an
// entry's flags to the entries below it, a parent's access from a child on
// save, the caller's edited list kept by the permission form, a save without loaded
// permissions deleting nothing, -1280 for a Super User, a group's rows beside a user's of the
// same id, and the form menu security of a report entry (-1250, two saves leaving one row).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "data/permissions.h"
#include "data/record_reads.h"
#include "shell/desktop/active_menu_perms.h"
#include "shell/desktop/modules_perm_forms.h"
#include "shell/desktop/permission_form.h"
#include "tests/shell/desktop/menu_entry_support.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/control_search.h"
#include "ui/forms/form_menu_security.h"

namespace qzv {
namespace {

// The flags of a permission set as letters, "-" for none.
std::string Letters(const O_Perms& perms) {
    const std::string text = perms.astext();
    return text.empty() ? "-" : text;
}

TEST(Perm_Boxes_Table, EachAccessTypeEnablesItsBoxes) {
    struct Case {
        T_Access_Type type;
        const char* letters;  // of the kinds enabled
    };
    const Case cases[] = {
        {NO_ACCESS, ""},       {READ_WRITE_ACCESS, "IUDPA"}, {REPORT_ACCESS, "VPAC"},
        {PROCESS_ACCESS, "A"}, {ALL_ACCESS, "IUDVPAC"},
    };
    for (const Case& c : cases) {
        t_perm_type_set kinds;
        ASSERT_TRUE(Perm_Kinds_Enabled(c.type, kinds)) << c.type;
        EXPECT_EQ(Perm_Set_To_Text(kinds), c.letters) << c.type;
    }
    t_perm_type_set kinds = Full_Perm_Set();
    EXPECT_FALSE(Perm_Kinds_Enabled(SECURITY_ACCESS, kinds));
}

// The module "SA" menu of the session's company, loaded:
//   FILES (section) > ITEMS (read-write, form B_ITEMS), REPORTS (section) > SALES_RPT (report,
//   form R_SALES); RUN (process).
class Permission_Forms : public test::Password_Db_Test {
protected:
    void SetUp() override {
        Password_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&shown);
        comp_ = Get_Session_Comp_Id(sid_);
        o_main_menu* menu = plat::Make<o_main_menu>(nullptr);
        menu->FId = "SA";
        menu->FModule_Id = "SA";
        menu->F_Comp_Id = comp_;
        menu->f_session_id = sid_;
        test::Add_Menu_Entry(*menu, "FILES", "", "Files", SECURITY_ACCESS);
        test::Add_Menu_Entry(*menu, "ITEMS", "FILES", "Items", READ_WRITE_ACCESS)->f_form_id =
            "B_ITEMS";
        test::Add_Menu_Entry(*menu, "REPORTS", "FILES", "Reports", SECURITY_ACCESS);
        test::Add_Menu_Entry(*menu, "SALES_RPT", "REPORTS", "Sales", REPORT_ACCESS)->f_form_id =
            "R_SALES";
        test::Add_Menu_Entry(*menu, "RUN", "", "Run", PROCESS_ACCESS);
        Loaded_Main_Menus().Add(menu);
        previous_finder_ = Install_Form_Menu_Entry_Finder();
    }
    void TearDown() override {
        Set_Form_Menu_Entry_Finder(previous_finder_);
        Loaded_Main_Menus().Clear();
        Set_Message_Presenter(nullptr);
        Password_Db_Test::TearDown();
    }

    void perm_row(const std::string& obj_type, const std::string& id, const std::string& menu,
                  const std::string& letters) {
        insert_row("S_USER_PERM_TBL", {{"OBJ_TYPE", obj_type},
                                       {"USER_ID", id},
                                       {"COMP_ID", comp_},
                                       {"MODULE_ID", "SA"},
                                       {"MENU_ID", menu},
                                       {"ACCESSTYPE", "READWRITE"},
                                       {"PERMISSION", letters}});
    }
    // The PERMISSION of the object's row of the menu id in the company; "<none>" without one.
    std::string row_perm(const std::string& obj_type, const std::string& id,
                         const std::string& menu) {
        auto r = outside_.open_query("SELECT PERMISSION FROM " + phys("S_USER_PERM_TBL") +
                                     " WHERE OBJ_TYPE='" + obj_type + "' AND USER_ID='" + id +
                                     "' AND MENU_ID='" + menu + "' AND COMP_ID='" + comp_ + "'");
        return r->eof() ? "<none>" : r->value("PERMISSION").as_text();
    }
    // A box changed to the value as its validation sees it.
    static void tick(O_Perm_Check_Boxes& boxes, T_Perm_Type kind, T_Logic value) {
        O_CHECKBOX* box = boxes.Box(kind);
        box->set_AsLogic(value);
        T_Logic ok = Logic_True;
        box->OnValidate()(box, ok);
    }
    template <class Form>
    plat::Owned<Form> modules_form(const std::string& id) {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Owner_Module_Id("SA");
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        form->USER_ID()->set_AsText(id);
        return form;
    }
    plat::Owned<TPermission_Form> permission_form(O_Main_Menu_Perm_list& lists) {
        T_Permission_Form_Call call;
        call.session_id = sid_;
        call.language = LATIN;
        call.obj_type = "U";
        call.id = "U1";
        call.module_id = "SA";
        return Make_Permission_Form(call, lists);
    }
    // A form of the name in module "SA" (of any class) to be inspected.
    plat::Owned<TPermission_Form> inspected_form(const char* name) {
        plat::Owned<TPermission_Form> form{plat::Make<TPermission_Form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_Name(name);
        form->set_Owner_Module_Id("SA");
        form->set_session_id(sid_);
        return form;
    }
    plat::Owned<TForm_Menu_Security> menu_security(O_Form& inspected) {
        plat::Owned<TForm_Menu_Security> form{plat::Make<TForm_Menu_Security>(nullptr, &inspected)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    // The code typed and validated: the validation's answer.
    static T_Logic type_user(TForm_Menu_Security& form, const char* id) {
        form.USER_NO()->set_AsText(id);
        T_Logic ok = Logic_True;
        form.USER_NOValidate(form.USER_NO(), ok);
        return ok;
    }
    O_Menu_Item* item_of(TMenu_Tree_Perm_Form& form, const char* id) {
        return form.Perm_Menu().Get_Menu_Item(id);
    }
    std::string letters_of(TMenu_Tree_Perm_Form& form, const char* id) {
        O_Menu_Item* item = item_of(form, id);
        return item == nullptr ? "<no item>" : Letters(item->Perm());
    }

    test::Recorded_Messages shown;
    std::string comp_;
    T_Form_Menu_Entry_Finder previous_finder_;
};

TEST_P(Permission_Forms, BoxesFollowTheCurrentEntrysAccessType) {
    O_Main_Menu_Perm_list lists;
    auto form = permission_form(lists);
    O_Perm_Check_Boxes& boxes = form->Boxes();
    item_of(*form, "ITEMS")->Perm().set_astext("IVA");  // a stray display flag
    form->Menu_Tree()->Set_Current_Node_By_Id("ITEMS");
    EXPECT_TRUE(boxes.Box(ptADD_PERM)->Enabled());
    EXPECT_EQ(boxes.Box(ptADD_PERM)->AsLogic(), Logic_True);
    EXPECT_FALSE(boxes.Box(ptDISP_PERM)->Enabled());
    EXPECT_EQ(boxes.Box(ptDISP_PERM)->AsLogic(), Logic_False);  // disabled: cleared

    form->Menu_Tree()->Set_Current_Node_By_Id("SALES_RPT");
    EXPECT_FALSE(boxes.Box(ptADD_PERM)->Enabled());
    EXPECT_EQ(boxes.Box(ptADD_PERM)->AsLogic(), Logic_False);
    EXPECT_TRUE(boxes.Box(ptCustomize_Report_Perm)->Enabled());

    // A section leaves the boxes as they were.
    form->Menu_Tree()->Set_Current_Node_By_Id("REPORTS");
    EXPECT_TRUE(boxes.Box(ptCustomize_Report_Perm)->Enabled());
    EXPECT_FALSE(boxes.Box(ptADD_PERM)->Enabled());

    // Full permission gives each entry what its boxes offer; no permission takes all.
    form->All_PermClick(nullptr);
    EXPECT_EQ(letters_of(*form, "ITEMS"), "IUDPA");
    EXPECT_EQ(letters_of(*form, "SALES_RPT"), "VPAC");
    EXPECT_EQ(letters_of(*form, "FILES"), "IUDVPAC");
    EXPECT_EQ(item_of(*form, "ITEMS")->Perm().Access_Type(), READ_WRITE_ACCESS);
    form->No_Perm_btnClick(nullptr);
    for (const char* id : {"FILES", "ITEMS", "SALES_RPT", "RUN"})
        EXPECT_EQ(letters_of(*form, id), "-") << id;
}

TEST_P(Permission_Forms, TheThreeFormsTickDifferently) {
    // Module permissions: the kind and Access on the section and everything below it.
    auto modules = modules_form<TUser_Modules_Perm>("U1");
    tick(modules->Boxes(), ptADD_PERM, Logic_True);  // before "Load Perm.": nothing
    modules->load_perm_BtnClick(nullptr);
    ASSERT_EQ(modules->F_Started(), Logic_True);
    modules->Menu_Tree()->Set_Current_Node_By_Id("FILES");
    tick(modules->Boxes(), ptADD_PERM, Logic_True);
    for (const char* id : {"FILES", "ITEMS", "REPORTS", "SALES_RPT"})
        EXPECT_EQ(letters_of(*modules, id), "IA") << id;
    EXPECT_EQ(letters_of(*modules, "RUN"), "-");
    EXPECT_EQ(modules->Boxes().Box(ptACCESS_PERM)->AsLogic(), Logic_True);

    // The permission form: the kind below, Access on the current entry only.
    O_Main_Menu_Perm_list lists;
    auto permission = permission_form(lists);
    permission->Menu_Tree()->Set_Current_Node_By_Id("FILES");
    tick(permission->Boxes(), ptADD_PERM, Logic_True);
    EXPECT_EQ(letters_of(*permission, "FILES"), "IA");
    for (const char* id : {"ITEMS", "REPORTS", "SALES_RPT"})
        EXPECT_EQ(letters_of(*permission, id), "I") << id;
    EXPECT_EQ(permission->Boxes().Box(ptACCESS_PERM)->AsLogic(), Logic_True);

    // Form menu security: one entry; any '1' also gives Access, clearing Access clears it alone.
    auto report = inspected_form("R_SALES");
    auto security = menu_security(*report);
    ASSERT_TRUE(security->Has_Entry());
    tick(security->Boxes(), ptPRN_PERM, Logic_True);
    EXPECT_EQ(Letters(security->Perms()), "PA");
    tick(security->Boxes(), ptACCESS_PERM, Logic_False);
    EXPECT_EQ(Letters(security->Perms()), "P");
}

// The right button gives the current entry's flags to every entry below it; each keeps its own
// access type and takes only the flags that type offers. Entries elsewhere are untouched.
TEST_P(Permission_Forms, TheRightButtonCopiesTheCurrentEntrysFlagsBelowIt) {
    O_Main_Menu_Perm_list lists;
    auto form = permission_form(lists);
    item_of(*form, "FILES")->Perm().set_astext("IVPA");
    item_of(*form, "SALES_RPT")->Perm().set_astext("C");
    item_of(*form, "RUN")->Perm().set_astext("A");
    form->Menu_Tree()->Set_Current_Node_By_Id("FILES");
    form->Menu_Tree()->MouseDown(plat::Mouse_Button::right, {}, 0, 0);
    const struct {
        const char* id;
        const char* letters;
        T_Access_Type access;
    } expected[] = {{"FILES", "IVPA", SECURITY_ACCESS},
                    {"ITEMS", "IPA", READ_WRITE_ACCESS},
                    {"REPORTS", "IVPA", SECURITY_ACCESS},
                    {"SALES_RPT", "VPA", REPORT_ACCESS},
                    {"RUN", "A", PROCESS_ACCESS}};
    for (const auto& e : expected) {
        EXPECT_EQ(letters_of(*form, e.id), e.letters) << e.id;
        EXPECT_EQ(item_of(*form, e.id)->Perm().Access_Type(), e.access) << e.id;
    }
    // The left button copies nothing.
    form->Menu_Tree()->Set_Current_Node_By_Id("ITEMS");
    form->Menu_Tree()->MouseDown(plat::Mouse_Button::left, {}, 0, 0);
    EXPECT_EQ(letters_of(*form, "SALES_RPT"), "VPA");
}

TEST_P(Permission_Forms, SaveGivesAParentAccessFromAChildHoldingAFlagThen) {
    O_Main_Menu_Perm_list lists;
    auto form = permission_form(lists);
    item_of(*form, "SALES_RPT")->Perm().set_astext("P");
    form->Do_Process(nullptr);
    O_main_Menu_Perm* perms = lists.Get_by_module_id("SA");
    ASSERT_NE(perms, nullptr);
    ASSERT_NE(perms->Get("REPORTS"), nullptr);
    EXPECT_EQ(Letters(*perms->Get("REPORTS")->Perm), "A");
    EXPECT_EQ(Letters(*perms->Get("SALES_RPT")->Perm), "P");
    // FILES came first, while REPORTS held nothing yet.
    EXPECT_EQ(Letters(*perms->Get("FILES")->Perm), "-");
    EXPECT_EQ(perms->Get("SALES_RPT")->Perm->Access_Type(), REPORT_ACCESS);
}

TEST_P(Permission_Forms, ThePermissionFormShowsTheRowsThenTheCallersEditedList) {
    perm_row("U", "U1", "ITEMS", "DA");
    O_Main_Menu_Perm_list lists;
    EXPECT_EQ(letters_of(*permission_form(lists), "ITEMS"), "DA");
    // Opened again for the same module, the list edited before (not saved) is what it shows.
    lists.Get_by_module_id("SA")->Get("ITEMS")->Perm->set_astext("PA");
    EXPECT_EQ(letters_of(*permission_form(lists), "ITEMS"), "PA");
    EXPECT_EQ(lists.count(), 1);
}

TEST_P(Permission_Forms, ASaveWithoutLoadedPermissionsDeletesNothing) {
    perm_row("U", "U1", "ITEMS", "IA");
    auto form = modules_form<TUser_Modules_Perm>("U1");
    form->Do_Process(nullptr);
    EXPECT_EQ(row_perm("U", "U1", "ITEMS"), "IA");
}

TEST_P(Permission_Forms, ASuperUserIsRefusedAndGetsNoTree) {
    insert_row("S_MODULE_USER_TBL", {{"OBJ_TYPE", "U"},
                                     {"USER_ID", "S1"},
                                     {"MODULE_ID", "SA"},
                                     {"COMP_ID", comp_},
                                     {"USER_TYPE", "C"}});
    auto form = modules_form<TUser_Modules_Perm>("S1");
    form->load_perm_BtnClick(nullptr);
    EXPECT_TRUE(shown.last_holds("User Security is Heigh"));
    EXPECT_EQ(form->Menu_Tree()->ItemCount(), 0);
    EXPECT_EQ(form->F_Started(), Logic_False);
}

TEST_P(Permission_Forms, AGroupsRowsLeaveAUserOfTheSameIdAlone) {
    insert_row("S_MASTER_COMP_TBL", {{"COMP_ID", "002"}, {"LNAME", "Second"}});
    perm_row("U", "G1", "ITEMS", "D");
    perm_row("G", "G1", "RUN", "A");
    auto form = modules_form<TGroup_Modules_Perm>("G1");
    EXPECT_EQ(form->OBJ_TYPE()->AsText(), "G");
    form->COMP_LIST()->set_AsText("002");  // the rows stay those of the session's company
    form->load_perm_BtnClick(nullptr);
    ASSERT_EQ(form->F_Started(), Logic_True);
    EXPECT_EQ(letters_of(*form, "RUN"), "A");
    EXPECT_EQ(letters_of(*form, "ITEMS"), "-");  // the user's row is not the group's
    form->Menu_Tree()->Set_Current_Node_By_Id("ITEMS");
    tick(form->Boxes(), ptUPD_PERM, Logic_True);
    form->Do_Process(nullptr);

    EXPECT_EQ(row_perm("G", "G1", "ITEMS"), "UA");
    EXPECT_EQ(row_perm("G", "G1", "FILES"), "A");
    EXPECT_EQ(row_perm("G", "G1", "RUN"), "A");
    EXPECT_EQ(row_perm("U", "G1", "ITEMS"), "D");
    EXPECT_EQ(count("S_USER_PERM_TBL", "COMP_ID='002'"), 0);
    EXPECT_EQ(form->Menu_Tree()->ItemCount(), 0);  // cleared after the commit
}

TEST_P(Permission_Forms, FormMenuSecurityOfAReportEntry) {
    insert_row("S_USER_TBL",
               {{"OBJ_TYPE", "U"}, {"USER_ID", "U1"}, {"LNAME", "One"}, {"USER_TYPE", "N"}});
    insert_row("S_USER_TBL", {{"OBJ_TYPE", "U"}, {"USER_ID", "S1"}, {"USER_TYPE", "S"}});
    auto report = inspected_form("R_SALES");
    auto form = menu_security(*report);
    ASSERT_TRUE(form->Has_Entry());
    EXPECT_EQ(form->Menu_Entry().menu_id, "SALES_RPT");
    O_UserBtn* process = form->PForm_ToolBar()->Button("SYS_BTN_PROCESS");

    // The search offers Normal Users only; another type is refused with -1250 and no process.
    O_Flds filter_flds;
    DoSearch_Query_Filter_Event(*form->USER_NO(), filter_flds);
    O_Data_Table offered;
    ASSERT_EQ(
        Sql_Lines_To_Data_Table(
            sid_, {"Select A.USER_ID From &S_USER_TBL A", "Where " + form->USER_NO()->SQL_Where()},
            offered),
        0);
    ASSERT_EQ(offered.Rows_Count(), 1);
    EXPECT_EQ(offered.Get_Cell_AsText("USER_ID", 0), "U1");
    EXPECT_EQ(type_user(*form, "S1"), Logic_False);
    EXPECT_TRUE(shown.last_holds("User is not a normal user"));
    EXPECT_FALSE(process->Enabled());

    for (int save = 0; save < 2; ++save) {
        ASSERT_EQ(type_user(*form, "U1"), Logic_True) << save;
        EXPECT_TRUE(process->Enabled());
        EXPECT_EQ(form->USER_NAME_CTRL()->LText(), "One");
        EXPECT_FALSE(form->Boxes().Box(ptADD_PERM)->Enabled());
        tick(form->Boxes(), ptDISP_PERM, Logic_True);
        tick(form->Boxes(), ptCustomize_Report_Perm, Logic_True);
        form->Do_Process(nullptr);
        ASSERT_EQ(shown.texts.size(), 1U) << "the run confirmed, nothing else";
        EXPECT_TRUE(shown.last_holds("Operation Done Successfully"));
        shown.texts.clear();
    }
    EXPECT_EQ(count("S_USER_PERM_TBL", "USER_ID='U1'"), 1);
    EXPECT_EQ(count("S_USER_PERM_TBL",
                    "USER_ID='U1' AND OBJ_TYPE='U' AND MENU_ID='SALES_RPT' "
                    "AND ACCESSTYPE='QUERYREPORT' AND PERMISSION='VAC'"),
              1);
    // The running menu's entry kept its own rights.
    O_Menu_Item* entry = Loaded_Main_Menus().Get_Menu_Item("SA", comp_, "SALES_RPT", "");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Letters(entry->Perm()), "-");

    // A group is looked for in the groups' dictionary.
    form->OBJ_TYPE()->set_AsText("G");
    form->OBJ_TYPEChangeValue(nullptr);
    EXPECT_EQ(form->USER_NO()->Dict_ID(), "S_GROUP");

    // A form without an entry is not shown.
    auto other = inspected_form("NO_SUCH_FORM");
    EXPECT_FALSE(menu_security(*other)->Has_Entry());
}

INSTANTIATE_TEST_SUITE_P(Backends, Permission_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
