// Tests of the user and group forms on both databases: a Super User's module row with "N" kept
// in S_USER_TBL, an Administrator's rights removed before his row is written, -1280 for an
// operator who is no administrator, an unchanged password keeping its hash and a changed one
// joining the history, Data Entry deleting the module's permission rows, the administrators'
// form, a failing group save leaving nothing behind, the membership grids with their refusal of
// a repeated code, the record's other controls kept through a save, a group's permissions of
// two modules, a group's settings read from its company's module row and edited in the
// configuration form, the configuration button following a loaded object's flag, a user's
// approval levels opened by the form and saved with him, and his picture saved, shown and
// deleted with him.
#include "shell/desktop/users_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "core/basic_sessions.h"
#include "core/digests.h"
#include "core/system_params.h"
#include "core/typed_values.h"
#include "data/params_table.h"
#include "data/permissions.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "shell/desktop/form_classes.h"
#include "shell/desktop/groups_form.h"
#include "shell/desktop/permission_form.h"
#include "shell/desktop/user_close_level.h"
#include "shell/desktop/user_config_form.h"
#include "shell/desktop/user_search_forms.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/image_control.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"
#include "ui/controls/window_styles.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

constexpr int Admin_Radio = 0, Super_Radio = 1, Normal_Radio = 2, Data_Entry_Radio = 3;

class Users_Forms : public test::Password_Db_Test {
protected:
    void SetUp() override {
        Password_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&shown);
        Current_User().F_Local_User_Type = utADMIN_USER;
        comp_ = Get_Session_Comp_Id(sid_);
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Set_Message_Presenter(nullptr);
        Current_User().F_Local_User_Type = utNORMAL_USER;
        Password_Db_Test::TearDown();
    }

    template <class Form>
    plat::Owned<Form> open_form() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        form->set_Chosen_Module_Id("SA");
        return form;
    }
    // The id typed and validated: the validation's answer.
    template <class Form>
    T_Logic type_id(Form& form, std::string_view id) {
        form.Id_Edit()->set_AsText(id);
        T_Logic ok = Logic_True;
        form.valid_user(form.Id_Edit(), ok);
        return ok;
    }
    // A user form with the id loaded, the name, the type and the password typed, then saved.
    int save_user(std::string_view id, int radio, std::string_view password = {},
                  std::string_view confirm = {}) {
        auto form = open_form<TSecurity_Form>();
        EXPECT_EQ(type_id(*form, id), Logic_True);
        form->USER_NAME_CTRL()->set_AsText("Name");
        form->USER_TYPE()->set_RadioChecked(radio);
        form->PASSWORD()->set_AsText(password);
        form->VALID_PASSWORD()->set_AsText(confirm);
        return form->do_Save_Form_Data();
    }
    std::string user_text(std::string_view id, const char* column) {
        auto r =
            outside_.open_query("SELECT " + std::string(column) + " FROM " + phys("S_USER_TBL") +
                                " WHERE OBJ_TYPE='U' AND USER_ID='" + std::string(id) + "'");
        return r->eof() ? "<none>" : r->value(column).as_text();
    }
    bool password_is(std::string_view id, std::string_view password) {
        return Verify_Login_Password(password, user_text(id, "USER_WORD"));
    }
    std::string module_type(std::string_view id, const char* obj_type = "U") {
        auto r = outside_.open_query("SELECT USER_TYPE FROM " + phys("S_MODULE_USER_TBL") +
                                     " WHERE OBJ_TYPE='" + obj_type + "' AND USER_ID='" +
                                     std::string(id) + "' AND MODULE_ID='SA'");
        return r->eof() ? "<none>" : r->value("USER_TYPE").as_text();
    }
    long long rows_of(const char* table, std::string_view id) {
        return count(table, "USER_ID='" + std::string(id) + "'");
    }
    void perm_row(const std::string& obj_type, const std::string& id, const std::string& menu) {
        insert_row("S_USER_PERM_TBL", {{"OBJ_TYPE", obj_type},
                                       {"USER_ID", id},
                                       {"COMP_ID", comp_},
                                       {"MODULE_ID", "SA"},
                                       {"MENU_ID", menu},
                                       {"ACCESSTYPE", "READWRITE"},
                                       {"PERMISSION", "SMD"}});
    }

    // A user or group row of S_USER_TBL.
    void object_row(const char* obj_type, const char* id, const char* name) {
        insert_row("S_USER_TBL",
                   {{"OBJ_TYPE", obj_type}, {"USER_ID", id}, {"ANAME", name}, {"LNAME", name}});
    }
    // A code typed into a new row of the form's membership grid and validated: the answer.
    template <class Form>
    T_Logic add_member(Form& form, const char* column, const char* id) {
        O_Grid& grid = *form.USER_GRID();
        const int row = grid.Get_New_Row();
        grid.Set_astext(column, row, id);
        return grid.get_column_by_id(column)->Validate_Cell(row);
    }
    // The members' codes shown by the grid, in row order, with their names.
    template <class Form>
    std::string members_of(Form& form, const char* column, const char* name_column) {
        std::string out;
        O_Grid& grid = *form.USER_GRID();
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (!grid.Get_astext(column, row).empty())
                out += grid.Get_astext(column, row) + "=" + grid.Get_astext(name_column, row) + " ";
        return out;
    }
    void add_perms(TSecurity_Object_Form& form, const char* module, const char* menu) {
        auto perms = std::make_unique<O_main_Menu_Perm>();
        perms->F_module_Id = module;
        auto entry = std::make_unique<O_Menu_Item_Perm>(READ_WRITE_ACCESS);
        entry->menu_Id = menu;
        entry->Perm->set_astext("IU");
        perms->Add(std::move(entry));
        form.f_modules_main_menu_perm.Add_Owned(std::move(perms));
    }

    test::Recorded_Messages shown;
    std::string comp_;
};

TEST_P(Users_Forms, SuperUserKeepsNormalInUserTableAndTypeInModuleRow) {
    ASSERT_EQ(save_user("U1", Super_Radio, "pw1", "pw1"), 0);
    EXPECT_EQ(user_text("U1", "USER_TYPE"), "N");
    EXPECT_EQ(module_type("U1"), "C");
    EXPECT_EQ(count("S_MODULE_COMP_USER_TBL", "USER_ID='U1' AND MODULE_ID='SA'"), 1);
    EXPECT_TRUE(password_is("U1", "pw1"));

    // Loaded again, the module row's type is shown.
    auto form = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*form, "U1"), Logic_True);
    EXPECT_EQ(form->USER_TYPE()->RadioChecked(), Super_Radio);
    EXPECT_EQ(form->PASSWORD()->AsText(), "");  // a stored password is never shown
}

TEST_P(Users_Forms, AdministratorLosesRightsAndKeepsHisPassword) {
    ASSERT_EQ(save_user("U2", Normal_Radio, "pw2", "pw2"), 0);
    perm_row("U", "U2", "M1");
    insert_row("S_USER_GRP_TBL", {{"USER_ID", "U2"}, {"GROUP_ID", "G1"}, {"COMP_ID", comp_}});
    insert_row("S_USER_GRP_TBL", {{"USER_ID", "U2"}, {"GROUP_ID", "G2"}, {"COMP_ID", "999"}});
    ASSERT_EQ(rows_of("S_MODULE_USER_TBL", "U2"), 1);

    ASSERT_EQ(save_user("U2", Admin_Radio), 0);
    EXPECT_EQ(user_text("U2", "USER_TYPE"), "A");
    EXPECT_TRUE(password_is("U2", "pw2"));
    for (const char* table : {"S_MODULE_USER_TBL", "S_USER_PERM_TBL"})
        EXPECT_EQ(rows_of(table, "U2"), 0) << table;
    // The memberships went with the rights; those of the grid were written again, once each.
    EXPECT_EQ(count("S_USER_GRP_TBL", "USER_ID='U2' AND GROUP_ID IN ('G1','G2')"), 2);
}

TEST_P(Users_Forms, OperatorWhoIsNoAdministratorIsRefusedHigherUsers) {
    ASSERT_EQ(save_user("A1", Admin_Radio, "pa", "pa"), 0);
    ASSERT_EQ(save_user("S1", Super_Radio, "ps", "ps"), 0);
    ASSERT_EQ(save_user("N1", Normal_Radio, "pn", "pn"), 0);
    Current_User().F_Local_User_Type = utNORMAL_USER;
    auto form = open_form<TSecurity_Form>();
    for (const char* id : {"A1", "S1"}) {
        EXPECT_EQ(type_id(*form, id), Logic_False) << id;
        EXPECT_TRUE(shown.last_holds("User Security is Heigh")) << id;
    }
    EXPECT_EQ(type_id(*form, "N1"), Logic_True);
    EXPECT_FALSE(form->USER_TYPE()->Get_Rad(Admin_Radio).Enabled());

    // The group form refuses an id while Data Entry is shown, before anything is read.
    auto groups = open_form<TGroup_Security_Form>();
    groups->USER_TYPE()->set_RadioChecked(Data_Entry_Radio);
    EXPECT_EQ(type_id(*groups, "G9"), Logic_False);
    EXPECT_TRUE(shown.last_holds("User Security is Heigh"));
}

TEST_P(Users_Forms, ProtectedRowsAndTheOperatorsOwnRowLockTheType) {
    ASSERT_EQ(save_user("P1", Normal_Radio, "pp", "pp"), 0);
    outside_.execute("UPDATE " + phys("S_USER_TBL") + " SET OWNER='S' WHERE USER_ID='P1'");
    auto form = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*form, "P1"), Logic_True);
    EXPECT_FALSE(form->USER_TYPE()->Enabled());
    EXPECT_FALSE(form->USER_NAME_CTRL()->Enabled());

    ASSERT_EQ(type_id(*form, "N3"), Logic_True);  // a new id opens them again
    EXPECT_TRUE(form->USER_TYPE()->Enabled());
    ASSERT_EQ(type_id(*form, Get_Session_User_Id(sid_)), Logic_True);
    EXPECT_FALSE(form->USER_TYPE()->Enabled());
    EXPECT_EQ(form->USER_TYPE()->RadioChecked(), Admin_Radio);

    // The search shows a stored letter as its type's caption.
    plat::Owned<TSEARCH_USER> search{plat::Make<TSEARCH_USER>(nullptr)};
    search->set_Language(LATIN);
    O_Value value;
    value.set_Text("C");
    search->DISP_USER_tYPE(nullptr, 0, value);
    EXPECT_EQ(value.Text(), User_Type_Caption(LATIN, utMODULE_COMPANY_SUPER_USER));
}

TEST_P(Users_Forms, UnchangedPasswordKeptChangedOneJoinsHistory) {
    param("S_OLD_PASSWORD_TIMES", "2");
    ASSERT_EQ(save_user("U3", Normal_Radio, "first", "first"), 0);
    const std::string hash = user_text("U3", "USER_WORD");

    ASSERT_EQ(save_user("U3", Normal_Radio), 0);  // nothing typed: the hash stays
    EXPECT_EQ(user_text("U3", "USER_WORD"), hash);

    EXPECT_EQ(save_user("U3", Normal_Radio, "second", "other"), -1086);
    EXPECT_EQ(save_user("U3", Normal_Radio, "first", "first"), -1074);
    EXPECT_EQ(user_text("U3", "USER_WORD"), hash);

    for (const char* password : {"second", "third"})
        ASSERT_EQ(save_user("U3", Normal_Radio, password, password), 0) << password;
    EXPECT_TRUE(password_is("U3", "third"));
    // The history keeps the last two: the oldest was dropped at the limit.
    EXPECT_FALSE(Password_Used_Before(sid_, "U3", 2, "first"));
    EXPECT_TRUE(Password_Used_Before(sid_, "U3", 2, "second"));
    EXPECT_TRUE(Password_Used_Before(sid_, "U3", 2, "third"));
}

TEST_P(Users_Forms, DataEntryDeletesTheModulesPermissions) {
    ASSERT_EQ(save_user("U4", Normal_Radio, "p4", "p4"), 0);
    perm_row("U", "U4", "M1");
    perm_row("U", "U4", "M2");
    ASSERT_EQ(save_user("U4", Data_Entry_Radio), 0);
    EXPECT_EQ(rows_of("S_USER_PERM_TBL", "U4"), 0);
    EXPECT_EQ(module_type("U4"), "I");
    EXPECT_EQ(user_text("U4", "USER_TYPE"), "N");
}

TEST_P(Users_Forms, DeleteTakesTheUserWithHisRights) {
    ASSERT_EQ(save_user("D1", Normal_Radio, "pd", "pd"), 0);
    perm_row("U", "D1", "M1");
    auto form = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*form, "D1"), Logic_True);
    EXPECT_EQ(form->Delete_Form_Data(), Logic_True);
    for (const char* table : {"S_USER_TBL", "S_MODULE_USER_TBL", "S_USER_PERM_TBL"})
        EXPECT_EQ(rows_of(table, "D1"), 0) << table;
}

TEST_P(Users_Forms, NormalUserSavesThePermissionsOfEachOpenedModule) {
    auto form = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*form, "U5"), Logic_True);
    form->PASSWORD()->set_AsText("p5");
    form->VALID_PASSWORD()->set_AsText("p5");
    for (const char* module : {"SA", "IN"}) {
        auto perms = std::make_unique<O_main_Menu_Perm>();
        perms->F_module_Id = module;
        auto entry = std::make_unique<O_Menu_Item_Perm>(READ_WRITE_ACCESS);
        entry->menu_Id = std::string(module) + "_MENU";
        entry->Perm->set_astext("IU");
        perms->Add(std::move(entry));
        form->f_modules_main_menu_perm.Add_Owned(std::move(perms));
    }
    // An opened module whose permission form gave no entries deletes nothing.
    perm_row("U", "U5", "KEPT");
    auto empty = std::make_unique<O_main_Menu_Perm>();
    empty->F_module_Id = "GL";
    form->f_modules_main_menu_perm.Add_Owned(std::move(empty));
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(user_text("U5", "USER_TYPE"), "N");
    EXPECT_EQ(count("S_USER_PERM_TBL", "USER_ID='U5' AND MENU_ID='SA_MENU' AND MODULE_ID='SA'"), 1);
    EXPECT_EQ(count("S_USER_PERM_TBL", "USER_ID='U5' AND MENU_ID='IN_MENU' AND MODULE_ID='IN'"), 1);
    EXPECT_EQ(count("S_USER_PERM_TBL", "USER_ID='U5' AND MENU_ID='KEPT'"), 1);
}

TEST_P(Users_Forms, SimpleFormKeepsAdministratorsOnly) {
    ASSERT_EQ(save_user("N2", Normal_Radio, "pn", "pn"), 0);
    auto form = open_form<TO_user_simple>();
    ASSERT_EQ(type_id(*form, "N2"), Logic_True);
    EXPECT_EQ(form->RecExist(), Logic_False);  // not an administrator: not found
    form->PASSWORD()->set_AsText("x");
    form->VALID_PASSWORD()->set_AsText("x");
    EXPECT_EQ(form->do_Save_Form_Data(), -1280);
    EXPECT_TRUE(password_is("N2", "pn"));

    ASSERT_EQ(type_id(*form, "A2"), Logic_True);
    form->PASSWORD()->set_AsText("pa");
    form->VALID_PASSWORD()->set_AsText("pa");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(user_text("A2", "USER_TYPE"), "A");
    EXPECT_TRUE(password_is("A2", "pa"));
}

TEST_P(Users_Forms, FailingGroupSaveLeavesNothing) {
    auto form = open_form<TGroup_Security_Form>();
    ASSERT_EQ(type_id(*form, "G1"), Logic_True);
    form->USER_NAME_CTRL()->set_AsText("Group");
    form->USER_TYPE()->set_RadioChecked(Data_Entry_Radio);
    // The permission rows cannot be deleted: the save fails after the master and module rows.
    outside_.execute("DROP TABLE " + phys("S_USER_PERM_TBL"));
    EXPECT_NE(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("S_USER_TBL", "USER_ID='G1'"), 0);
    EXPECT_EQ(module_type("G1", "G"), "<none>");
}

TEST_P(Users_Forms, UserGroupsAreRefusedTwiceAndSavedWithTheUser) {
    object_row("G", "G1", "Sales");
    object_row("G", "G2", "Stores");
    auto form = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*form, "U6"), Logic_True);
    form->PASSWORD()->set_AsText("p6");
    form->VALID_PASSWORD()->set_AsText("p6");
    EXPECT_EQ(add_member(*form, "GROUP_ID", "G1"), Logic_True);
    EXPECT_EQ(add_member(*form, "GROUP_ID", "G2"), Logic_True);
    shown.texts.clear();
    EXPECT_EQ(add_member(*form, "GROUP_ID", "G1"), Logic_False);
    EXPECT_EQ(shown.texts.size(), 1u);  // refused once, not again by the framework
    EXPECT_TRUE(shown.last_holds("Duplicated Data is not allowed.....!"));
    form->USER_GRID()->Force_Delete_Row(3);
    EXPECT_EQ(add_member(*form, "GROUP_ID", "NOGROUP"), Logic_False);  // no such group
    form->USER_GRID()->Force_Delete_Row(3);
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("S_USER_GRP_TBL", "USER_ID='U6' AND GROUP_ID IN ('G1','G2')"), 2);
    EXPECT_EQ(rows_of("S_USER_GRP_TBL", "U6"), 2);

    // Read back with the groups' names; saved again unchanged, nothing doubles.
    auto again = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*again, "U6"), Logic_True);
    EXPECT_EQ(members_of(*again, "GROUP_ID", "GROUP_NAME"), "G1=Sales G2=Stores ");
    ASSERT_EQ(again->do_Save_Form_Data(), 0);
    EXPECT_EQ(rows_of("S_USER_GRP_TBL", "U6"), 2);
}

// The approval levels of a user: the button opens them for the typed user and module, a
// repeated dictionary is refused, the rows are written with the user and read back for him only.
TEST_P(Users_Forms, ApprovalLevelsOpenForTheTypedUserAndAreSavedWithHim) {
    insert_row("S_CLOSE_USER_DICT_TBL", {{"OWNER_MODULE_ID", "SA"},
                                         {"OWNER_COMP_ID", comp_},
                                         {"OWNER_USER_ID", "U9"},
                                         {"DICT_ID", "SALES_INV"},
                                         {"CLOSE_LEVEL", "5"}});
    // Offered: the module's visible voucher dictionaries that have a table.
    struct Dict_Case {
        const char* id;
        T_Dict_Status status;
        const char* table;
    };
    for (const Dict_Case& c :
         {Dict_Case{"SALES_INV", dtVoucher, "S_USER_TBL"}, Dict_Case{"NO_TABLE_INV", dtVoucher, ""},
          Dict_Case{"ITEMS", dtBasic, "S_USER_TBL"}}) {
        auto dict = New_Dict(c.id);
        dict->F_Module_Id = "SA";
        dict->FStatus = c.status;
        dict->F_Dict_Visible = Logic_True;
        dict->set_master_Table_Info_Name(c.table);
        Get_Module_Dict_List().Add(dict.release());
    }
    auto form = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*form, "U8"), Logic_True);
    form->PASSWORD()->set_AsText("p8");
    form->VALID_PASSWORD()->set_AsText("p8");
    int refused = 0;
    test::Modal_Watch<TUser_Close_Level> edit([&](TUser_Close_Level& levels) {
        EXPECT_EQ(levels.Owner_User_Id(), "U8");
        EXPECT_EQ(levels.Owner_Module(), "SA");
        O_Grid& grid = *levels.USER_LEVEL_GRID();
        EXPECT_EQ(grid.Row_Count() > 0 ? grid.Get_astext("DICT_ID", 1) : "", "");  // not U9's
        auto* dicts = dynamic_cast<O_Combo_Column*>(grid.get_column_by_id("DICT_ID"));
        ASSERT_NE(dicts, nullptr);
        EXPECT_EQ(dicts->Items_Buffer_Arabic().count(), 1);
        EXPECT_EQ(dicts->Item_Key_Text(ARABIC, 0), "SALES_INV");
        const char* rows[][2] = {{"SALES_INV", "3"}, {"PURCH_INV", ""}, {"SALES_INV", "1"}};
        for (const auto& row : rows) {
            const int r = grid.Get_New_Row();
            grid.Set_astext("DICT_ID", r, row[0]);
            grid.Set_astext("CLOSE_LEVEL", r, row[1]);
            if (grid.get_column_by_id("DICT_ID")->Validate_Cell(r) != Logic_True) {
                ++refused;
                grid.Force_Delete_Row(r);
            }
        }
        levels.Close_Btn()->Click();
    });
    form->User_approval_Btn()->Click();
    ASSERT_TRUE(edit.Seen());
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(shown.last_holds("Duplicated Data is not allowed.....!"));
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    const std::string owner = "OWNER_MODULE_ID='SA' AND OWNER_COMP_ID='" + comp_ + "'";
    EXPECT_EQ(count("S_CLOSE_USER_DICT_TBL", owner + " AND OWNER_USER_ID='U8'"), 2);
    EXPECT_EQ(count("S_CLOSE_USER_DICT_TBL",
                    owner + " AND OWNER_USER_ID='U8' AND DICT_ID='SALES_INV' AND CLOSE_LEVEL='3'"),
              1);
    EXPECT_EQ(count("S_CLOSE_USER_DICT_TBL", "OWNER_USER_ID='U9'"), 1);

    // Read back for U8 alone.
    auto again = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*again, "U8"), Logic_True);
    std::string shown_rows;
    test::Modal_Watch<TUser_Close_Level> read([&](TUser_Close_Level& levels) {
        O_Grid& grid = *levels.USER_LEVEL_GRID();
        for (int r = 1; r <= grid.Row_Count(); ++r)
            if (!grid.Get_astext("DICT_ID", r).empty())
                shown_rows +=
                    grid.Get_astext("DICT_ID", r) + "=" + grid.Get_astext("CLOSE_LEVEL", r) + " ";
        levels.Close_Btn()->Click();
    });
    again->User_approval_Btn()->Click();
    ASSERT_TRUE(read.Seen());
    EXPECT_EQ(shown_rows, "PURCH_INV= SALES_INV=3 ");
}

TEST_P(Users_Forms, GroupMembersAreRefusedTwiceAndSavedWithTheGroup) {
    ASSERT_EQ(save_user("U7", Normal_Radio, "p7", "p7"), 0);
    ASSERT_EQ(save_user("U8", Normal_Radio, "p8", "p8"), 0);
    auto form = open_form<TGroup_Security_Form>();
    ASSERT_EQ(type_id(*form, "G7"), Logic_True);
    form->USER_NAME_CTRL()->set_AsText("TEAM");
    EXPECT_EQ(add_member(*form, "USER_ID", "U7"), Logic_True);
    EXPECT_EQ(add_member(*form, "USER_ID", "U8"), Logic_True);
    EXPECT_EQ(add_member(*form, "USER_ID", "U8"), Logic_False);
    EXPECT_TRUE(shown.last_holds("Duplicated Data is not allowed.....!"));
    form->USER_GRID()->Force_Delete_Row(3);
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("S_USER_GRP_TBL", "GROUP_ID='G7' AND USER_ID IN ('U7','U8')"), 2);

    auto again = open_form<TGroup_Security_Form>();
    ASSERT_EQ(type_id(*again, "G7"), Logic_True);
    EXPECT_EQ(members_of(*again, "USER_ID", "USER_NAME"), "U7=Name U8=Name ");
}

TEST_P(Users_Forms, RecordControlsAreKeptThroughASave) {
    Get_Session_Main_Params(sid_).set_Use_Site_ID(Logic_True);
    Text_Lines styles;
    Get_Style_Names(styles);
    const std::string style = styles[styles.count() - 1];
    {
        auto form = open_form<TSecurity_Form>();
        // The site is typed only once the prefix box is ticked.
        EXPECT_FALSE(form->SITE_ID()->Enabled());
        ASSERT_EQ(type_id(*form, "U9"), Logic_True);
        form->PASSWORD()->set_AsText("p9");
        form->VALID_PASSWORD()->set_AsText("p9");
        form->START_LANG()->set_RadioChecked(1);
        form->HAS_CONFIG_CHECK()->set_AsText("1");
        form->HELD()->set_AsText("1");
        form->SITE_IS_PREFIX()->set_AsText("1");
        form->SITE_ID()->set_AsText("east");
        form->CLOSE_DATE()->set_AsDate("2026-03-31");
        form->S_CHECK_ALARM()->set_AsText("1");
        form->USER_STYLE()->set_AsText(style);
        ASSERT_EQ(form->do_Save_Form_Data(), 0);
    }
    EXPECT_EQ(user_text("U9", "LANG"), "1");
    EXPECT_EQ(user_text("U9", "OWNER_DEF"), "1");
    EXPECT_EQ(user_text("U9", "HELD"), "1");
    EXPECT_EQ(user_text("U9", "SITE_ID"), "EAST");
    EXPECT_EQ(user_text("U9", "SITE_IS_PREFIX"), "1");
    EXPECT_EQ(Get_Param_Logic(sid_, "U9", "_USE_ALARM"), Logic_True);

    auto form = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*form, "U9"), Logic_True);
    EXPECT_EQ(form->START_LANG()->RadioChecked(), 1);
    EXPECT_EQ(form->HAS_CONFIG_CHECK()->AsText(), "1");
    EXPECT_EQ(form->HELD()->AsText(), "1");
    EXPECT_EQ(form->SITE_ID()->AsText(), "EAST");
    EXPECT_EQ(form->SITE_IS_PREFIX()->AsText(), "1");
    EXPECT_TRUE(form->SITE_ID()->Enabled());
    EXPECT_EQ(form->CLOSE_DATE()->AsDate(), "2026-03-31");
    EXPECT_EQ(form->S_CHECK_ALARM()->AsText(), "1");
    EXPECT_EQ(form->USER_STYLE()->AsText(), style);
    Get_Session_Main_Params(sid_).set_Use_Site_ID(Logic_False);

    // By default the permission button shows the permission form for the id and the module,
    // whose list stays with the user form until its save.
    {
        std::string shown_id;
        test::Modal_Watch<TPermission_Form> watch([&](TPermission_Form& perm_form) {
            shown_id = perm_form.USER_ID_CTRL()->AsText();
            perm_form.set_ModalResult(plat::modal::cancel);
        });
        form->User_Perm_Btn()->Click_Button();
        EXPECT_TRUE(watch.Seen());
        EXPECT_EQ(shown_id, "U9");
        EXPECT_NE(form->f_modules_main_menu_perm.Get_by_module_id(form->Chosen_Module_Id()),
                  nullptr);
    }

    // The permission button calls what is seated in it; an administrator takes no menu
    // permissions and has a configuration of his own.
    int opened = 0;
    form->On_Permission = [&](TSecurity_Object_Form& shown_form) {
        EXPECT_EQ(&shown_form, form.get());
        ++opened;
    };
    form->User_Perm_Btn()->Click_Button();
    EXPECT_EQ(opened, 1);
    form->HAS_CONFIG_CHECK()->set_AsText("0");
    form->USER_TYPE()->set_RadioChecked(Admin_Radio);
    EXPECT_FALSE(form->User_Perm_Btn()->Enabled());
    EXPECT_EQ(form->HAS_CONFIG_CHECK()->AsText(), "1");
}

TEST_P(Users_Forms, GroupPermissionsOfTwoModulesAreSavedAndDeleted) {
    {
        auto form = open_form<TGroup_Security_Form>();
        ASSERT_EQ(type_id(*form, "G8"), Logic_True);
        form->USER_NAME_CTRL()->set_AsText("G8");
        add_perms(*form, "SA", "SA_MENU");
        add_perms(*form, "IN", "IN_MENU");
        ASSERT_EQ(form->do_Save_Form_Data(), 0);
    }
    EXPECT_EQ(count("S_USER_PERM_TBL", "OBJ_TYPE='G' AND USER_ID='G8' AND MODULE_ID='SA'"), 1);
    EXPECT_EQ(count("S_USER_PERM_TBL", "OBJ_TYPE='G' AND USER_ID='G8' AND MODULE_ID='IN'"), 1);

    // Data Entry in both modules: the rows of both go.
    auto form = open_form<TGroup_Security_Form>();
    ASSERT_EQ(type_id(*form, "G8"), Logic_True);
    T_Logic ok = Logic_True;
    for (const char* module : {"SA", "IN"}) {
        form->Choose_Module(module);
        EXPECT_EQ(form->USER_TYPE()->RadioChecked(), Normal_Radio) << module;
        form->USER_TYPE()->set_RadioChecked(Data_Entry_Radio);
        form->USER_TYPEValidate(form->USER_TYPE(), ok);
    }
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("S_USER_PERM_TBL", "OBJ_TYPE='G' AND USER_ID='G8'"), 0);
}

TEST_P(Users_Forms, GroupFormReadsTheCompanyRowAndHandsItsSettingsToTheConfiguration) {
    Register_Sys_Forms();
    object_row("G", "G7", "G7");
    for (const auto& [comp, type, color] :
         {std::tuple{"NO", "M", "11"}, std::tuple{comp_.c_str(), "I", "33"}})
        insert_row("S_MODULE_USER_TBL", {{"OBJ_TYPE", "G"},
                                         {"USER_ID", "G7"},
                                         {"MODULE_ID", "SA"},
                                         {"COMP_ID", comp},
                                         {"USER_TYPE", type},
                                         {"EDIT_COLOR", color}});
    auto form = open_form<TGroup_Security_Form>();
    ASSERT_EQ(type_id(*form, "G7"), Logic_True);
    // Loaded by the lookup order, the row of every company comes first.
    EXPECT_EQ(form->USER_TYPE()->RadioChecked(), Super_Radio);
    // Coming back to the module reads the company's row.
    form->Choose_Module("IN");
    form->Choose_Module("SA");
    EXPECT_EQ(form->USER_TYPE()->RadioChecked(), Data_Entry_Radio);

    // The configuration form edits the group's settings of the module and writes nothing; the
    // group's save writes them with the module row.
    form->Advanced_Btn()->set_Enabled(true);  // as a ticked HAS_CONFIG_CHECK leaves it
    form->Advanced_Btn()->Click_Button();
    auto* config = dynamic_cast<TConfig_form*>(Get_Form_By_Id("CONFIG_FORM"));
    ASSERT_NE(config, nullptr);
    O_Module_Security_Class* settings = form->F_Group_Obj()->get_Module_Security("SA");
    ASSERT_EQ(config->F_Module_Security, settings);
    EXPECT_EQ(config->Control_Of("LANG")->AsText(), "0");
    config->Control_Of("LANG")->set_AsText("1");
    config->Do_Process(config);
    EXPECT_EQ(settings->F_Lang, LATIN);
    EXPECT_EQ(settings->F_Defaults.F_Edit_Color, 33);
    EXPECT_EQ(count("S_MODULE_USER_TBL", "USER_ID='G7' AND LANG='1'"), 0);
    if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("S_MODULE_USER_TBL",
                    "OBJ_TYPE='G' AND USER_ID='G7' AND MODULE_ID='SA' AND "
                    "COMP_ID='" +
                        comp_ +
                        "' AND USER_TYPE='I' AND LANG='1' AND "
                        "EDIT_COLOR=33"),
              1);

    // A configuration form still open when the group goes copies into nothing.
    form = open_form<TGroup_Security_Form>();
    ASSERT_EQ(type_id(*form, "G7"), Logic_True);
    form->Advanced_Btn()->set_Enabled(true);  // as a ticked HAS_CONFIG_CHECK leaves it
    form->Advanced_Btn()->Click_Button();
    config = dynamic_cast<TConfig_form*>(Get_Form_By_Id("CONFIG_FORM"));
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->F_Module_Security, nullptr);
    form.reset();
    EXPECT_EQ(config->F_Module_Security, nullptr);
    config->Do_Process(config);
    if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
}

TEST(User_Type_Radio, StoredLettersAndTypesChooseTheirEntries) {
    const struct {
        const char* letter;
        int user_form, group_form;
    } letters[] = {{"A", 0, 0}, {"C", 1, 1}, {"N", 2, 2}, {"I", 3, 3},
                   {"O", 4, 4}, {"M", 2, 1}, {"S", 2, 1}, {"X", 2, 2}};
    for (const auto& c : letters) {
        EXPECT_EQ(User_Letter_Radio_Index(c.letter, false), c.user_form) << c.letter;
        EXPECT_EQ(User_Letter_Radio_Index(c.letter, true), c.group_form) << c.letter;
    }
    EXPECT_EQ(User_Type_Radio_Index(utADMIN_USER), 0);
    EXPECT_EQ(User_Type_Radio_Index(utMODULE_SUPER_USER), 2);
    EXPECT_EQ(User_Type_Radio_Index(utQUERY_REPORT_USER), 4);
}

// The user's picture is stored with him under the users' dictionary, shown again when his id is
// typed (not for another id), removed with him; one that cannot be stored fails his save.
// The configuration button follows the loaded object's own-configuration flag, which the form
// puts from code (no click runs the box's change handler), and goes off again with the form's
// clear.
TEST_P(Users_Forms, ConfigurationButtonFollowsTheLoadedFlag) {
    for (const char* type : {"U", "G"}) {
        for (const auto& [id, flag] : {std::pair{"C1", "1"}, std::pair{"C0", "0"}})
            insert_row("S_USER_TBL", {{"OBJ_TYPE", type},
                                      {"USER_ID", id},
                                      {"ANAME", id},
                                      {"LNAME", id},
                                      {"OWNER_DEF", flag}});
    }
    auto check = [&](auto form, const char* type) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(form->Advanced_Btn()->Enabled());
        ASSERT_EQ(type_id(*form, "C1"), Logic_True);
        EXPECT_EQ(form->HAS_CONFIG_CHECK()->AsText(), "1");
        EXPECT_TRUE(form->Advanced_Btn()->Enabled());
        ASSERT_EQ(type_id(*form, "C0"), Logic_True);
        EXPECT_EQ(form->HAS_CONFIG_CHECK()->AsText(), "0");
        EXPECT_FALSE(form->Advanced_Btn()->Enabled());
        ASSERT_EQ(type_id(*form, "C1"), Logic_True);
        form->Do_Clear_Form();
        EXPECT_EQ(form->HAS_CONFIG_CHECK()->AsText(), "0");
        EXPECT_FALSE(form->Advanced_Btn()->Enabled());
    };
    check(open_form<TSecurity_Form>(), "U");
    check(open_form<TGroup_Security_Form>(), "G");
}

TEST_P(Users_Forms, TheUsersPictureIsSavedWithHimAndGoesWithHim) {
    const test::fs::path folder = test::Fresh_Folder("users_form_picture");
    const std::string png = (folder / "face.png").string();
    test::Write_File(png, test::Sample_Bytes(test::Sample::png));
    const auto stored = [this] {
        return count("S_DICT_IMAGE_TBL", "DICT_ID='S_USER' AND DICT_VAL='P1'");
    };
    {
        auto form = open_form<TSecurity_Form>();
        ASSERT_EQ(type_id(*form, "P1"), Logic_True);
        form->USER_NAME_CTRL()->set_AsText("Pictured");
        ASSERT_EQ(form->Load_Image_From_Disk(*form->USER_PICTURE(), png), 0);
        ASSERT_EQ(form->do_Save_Form_Data(), 0);
    }
    EXPECT_EQ(stored(), 1);
    auto form = open_form<TSecurity_Form>();
    ASSERT_EQ(type_id(*form, "P1"), Logic_True);
    EXPECT_EQ(form->USER_PICTURE()->Picture().Width(), 20);
    ASSERT_EQ(type_id(*form, "P2"), Logic_True);
    EXPECT_EQ(form->USER_PICTURE()->Picture().empty(), Logic_True);
    ASSERT_EQ(type_id(*form, "P1"), Logic_True);
    EXPECT_EQ(form->Delete_Form_Data(), Logic_True);
    EXPECT_EQ(stored(), 0);

    // Pictures kept as files, in a folder that cannot be made: nothing of the user is stored.
    o_main_sys_params& params = Get_Session_Main_Params(sid_);
    test::Write_File(folder / "blocked", "a file where the folder should be");
    params.set_Images_to_Files(Logic_True);
    params.set_Images_Path((folder / "blocked").string());
    form = open_form<TSecurity_Form>();
    EXPECT_EQ(type_id(*form, "P3"), Logic_True);
    EXPECT_EQ(form->Load_Image_From_Disk(*form->USER_PICTURE(), png), 0);
    EXPECT_NE(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(rows_of("S_USER_TBL", "P3"), 0);
    params.set_Images_to_Files(Logic_False);
    params.set_Images_Path("");
    test::fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Backends, Users_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
