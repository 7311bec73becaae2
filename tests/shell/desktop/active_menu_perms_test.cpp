// Tests of the rights applied to run-time menus (both databases): the running user's rows and
// his groups' rows on the active menu, the rows of one user or group on a given menu, and the
// module menu's entry found for a form opened by its id.
#include "shell/desktop/active_menu_perms.h"

#include <gtest/gtest.h>

#include <string>

#include "data/client_sessions.h"
#include "data/permissions.h"
#include "data/users_groups.h"
#include "db/new_database.h"
#include "shell/desktop/module_menus.h"
#include "shell/security_records.h"
#include "tests/shell/menu_perm_rows_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv::test {
namespace {

class Active_Menu_Perms : public Menu_Perm_Rows_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Menu_Perm_Rows_Test::SetUp();
        if (HasFatalFailure()) return;
        fill(*menu);
        Set_Active_Main_Menu(menu.get());
        user_row("U", "CLERK", "N");
        user_row("G", "G1", "N");
        user_row("G", "GALL", "N", "1");  // a group for every user
        user_row("G", "G3", "N");         // CLERK is no member
        insert_row("S_USER_GRP_TBL",
                   {{"USER_ID", "CLERK"}, {"GROUP_ID", "G1"}, {"COMP_ID", "001"}});
        perm_row("U", "CLERK", "ITEMS", "V");
        perm_row("G", "G1", "ITEMS", "I");
        perm_row("G", "GALL", "SALES", "P", REPORT_ACCESS);
        perm_row("G", "G3", "SETUP", "A", PROCESS_ACCESS);
        perm_row("U", "CLERK", "PRICES", "V", READ_WRITE_ACCESS, "002");  // another company
    }
    void TearDown() override {
        Set_Active_Main_Menu(nullptr);
        Loaded_Main_Menus().Clear();
        menu.reset();
        Current_User().SetId("");
        Current_User().F_Security_Groups.clear_data();
        Current_User().F_Modules_Security.clear_data();
        Menu_Perm_Rows_Test::TearDown();
    }

    // Three sections of module "TS" in company "001": FILES holding ITEMS (opening B_ITEMS) and
    // PRICES, REPORTS holding SALES, TOOLS holding SETUP.
    void fill(o_main_menu& m) const {
        m.FId = "1";
        m.FModule_Id = "TS";
        m.F_Comp_Id = "001";
        m.f_session_id = sid_;
        m.Add_Menu_Item("FILES", "", 0, "", "", "Files", "ملفات")->set_Access_Type(SECURITY_ACCESS);
        m.Add_Menu_Item("ITEMS", "FILES", 0, "", "B_ITEMS", "Items", "أصناف");
        m.Add_Menu_Item("PRICES", "FILES", 0, "", "B_PRICES", "Prices", "أسعار");
        m.Add_Menu_Item("REPORTS", "", 0, "", "", "Reports", "تقارير")
            ->set_Access_Type(SECURITY_ACCESS);
        m.Add_Menu_Item("SALES", "REPORTS", 0, "", "R_SALES", "Sales", "مبيعات")
            ->set_Access_Type(REPORT_ACCESS);
        m.Add_Menu_Item("TOOLS", "", 0, "", "", "Tools", "أدوات")->set_Access_Type(SECURITY_ACCESS);
        m.Add_Menu_Item("SETUP", "TOOLS", 0, "", "P_SETUP", "Setup", "إعداد")
            ->set_Access_Type(PROCESS_ACCESS);
    }
    void user_row(const std::string& obj_type, const std::string& id, const std::string& type,
                  const std::string& for_all = "0") {
        insert_row(
            "S_USER_TBL",
            {{"OBJ_TYPE", obj_type}, {"USER_ID", id}, {"USER_TYPE", type}, {"GROUPS", for_all}});
    }
    // The letters of the entry, "hidden" for an entry that is not shown.
    std::string shown(const o_main_menu& m, const char* id) const {
        const O_Menu_Item* item = m.Get_Menu_Item(id);
        if (!item) return "(none)";
        return item->Visible() ? item->Perm().astext() : "hidden";
    }
    void login_clerk() {
        Set_Session_User_Id(sid_, "CLERK");
        ASSERT_EQ(Login_Session_User(sid_), 0);
        ASSERT_EQ(Current_User().F_Security_Groups.count(), 2);
    }

    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
};

TEST_P(Active_Menu_Perms, TheRunningUserGetsHisAndHisGroupsRowsOnlyAsAnOrdinaryUser) {
    login_clerk();
    struct Case {
        T_User_Type type;
        const char *items, *prices, *sales, *setup, *files, *reports, *tools;
    };
    const Case cases[] = {
        // His "V" and his group's "I"; the group for every user gives "P"; a group he is not in
        // and another company give nothing, so TOOLS has no permitted leaf.
        {utNORMAL_USER, "IV", "hidden", "P", "hidden", "A", "A", "hidden"},
        // Rows count for an ordinary user alone: the type gives the rest.
        {utDATA_ENTRY_USER, "IUDP", "IUDP", "hidden", "hidden", "A", "hidden", "hidden"},
        {utADMIN_USER, "IUDVPAC", "IUDVPAC", "IUDVPAC", "IUDVPAC", "IUDVPAC", "IUDVPAC", "IUDVPAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(User_Type_To_Text(c.type));
        ASSERT_EQ(Load_Active_Menu_Perms(sid_, c.type), 0);
        EXPECT_EQ(shown(*menu, "ITEMS"), c.items);
        EXPECT_EQ(shown(*menu, "PRICES"), c.prices);
        EXPECT_EQ(shown(*menu, "SALES"), c.sales);
        EXPECT_EQ(shown(*menu, "SETUP"), c.setup);
        EXPECT_EQ(shown(*menu, "FILES"), c.files);
        EXPECT_EQ(shown(*menu, "REPORTS"), c.reports);
        EXPECT_EQ(shown(*menu, "TOOLS"), c.tools);
    }

    Set_Active_Main_Menu(nullptr);
    EXPECT_EQ(Load_Active_Menu_Perms(sid_, utNORMAL_USER), 0);
}

TEST_P(Active_Menu_Perms, OneUserOrGroupsRowsAreAppliedWithoutMerging) {
    O_main_Menu_Perm perms;
    ASSERT_EQ(Assign_Menu_Perms_Of(true, "G", "G1", utNORMAL_USER, *menu, &perms), 0);
    ASSERT_EQ(perms.count(), 1);
    EXPECT_EQ(perms.Get("ITEMS")->Perm->astext(), "I");
    EXPECT_EQ(shown(*menu, "ITEMS"), "I");
    EXPECT_EQ(shown(*menu, "SALES"), "hidden");

    // Without hiding every entry stays shown; a list of its own when none is given.
    plat::Owned<o_main_menu> other{plat::Make<o_main_menu>(nullptr)};
    fill(*other);
    ASSERT_EQ(Assign_Menu_Perms_Of(false, "U", "CLERK", utNORMAL_USER, *other, nullptr), 0);
    EXPECT_EQ(shown(*other, "ITEMS"), "V");
    EXPECT_EQ(shown(*other, "SALES"), "");

    // A failed read is answered, not applied as "no rights" that a save would then store.
    outside_.execute("DROP TABLE " + phys("S_USER_PERM_TBL"));
    O_main_Menu_Perm none;
    EXPECT_NE(Assign_Menu_Perms_Of(true, "U", "CLERK", utNORMAL_USER, *other, &none), 0);
    EXPECT_EQ(shown(*other, "ITEMS"), "V");
}

TEST_P(Active_Menu_Perms, AFormOpenedByItsIdFindsItsEntryInTheModuleMenu) {
    auto* loaded = plat::Make<o_main_menu>(nullptr);
    fill(*loaded);
    Loaded_Main_Menus().Add(loaded);
    T_User_Type type = utNORMAL_USER;
    O_Perms before;
    const T_Form_Menu_Id_Finder kept = Set_Form_Menu_Id_Finder({});
    EXPECT_EQ(Get_User_Form_Perms(sid_, "CLERK", "TS", "001", "B_ITEMS", "", "", type, before),
              -1106);

    Install_Module_Menu_Id_Finder();
    O_Perms perm;
    EXPECT_EQ(Get_User_Form_Perms(sid_, "CLERK", "TS", "001", "B_ITEMS", "", "", type, perm), 0);
    EXPECT_EQ(perm.astext(), "V");
    EXPECT_EQ(type, utNORMAL_USER);
    // By the second form id; a form without an entry or without his row is refused.
    O_Perms second;
    EXPECT_EQ(Get_User_Form_Perms(sid_, "CLERK", "TS", "001", "X", "b_items", "", type, second), 0);
    EXPECT_EQ(second.astext(), "V");
    O_Perms none;
    EXPECT_EQ(Get_User_Form_Perms(sid_, "CLERK", "TS", "001", "B_NONE", "", "", type, none), -1106);
    EXPECT_EQ(Get_User_Form_Perms(sid_, "CLERK", "TS", "001", "R_SALES", "", "", type, none),
              -1106);
    Set_Form_Menu_Id_Finder(kept);
}

INSTANTIATE_TEST_SUITE_P(Backends, Active_Menu_Perms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
