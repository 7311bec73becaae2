// Tests of the company's menu rows on a module menu (both databases): captions changed in place,
// removals, new entries whose father comes later, the module and main menu conditions, and the
// writers of single rows.
#include "shell/desktop/module_menus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/client_sessions.h"
#include "dictionary/data_modules.h"
#include "shell/menu_files.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv::test {
namespace {

// Each test starts from a small menu in memory, stores rows for it through row() and then applies
// them. The shared active menu and list of loaded menus are emptied after each test, since the
// loading test counts that list from zero.
class Menu_Row_Apply : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
        menu->FId = "1";
        menu->FModule_Id = "TS";
        menu->F_Comp_Id = "001";
        menu->f_session_id = sid_;
        O_Menu_Item* files = menu->Add_Menu_Item("FILES", "", 0, "", "", "Files", "ملفات");
        files->set_Access_Type(SECURITY_ACCESS);
        // This access type differs from the READWRITE that row() stores, so a test can see whether
        // a row overwrites the access of an existing entry.
        menu->Add_Menu_Item("ITEMS", "FILES", 0, "", "B_ITEMS", "Items", "أصناف")
            ->set_Access_Type(REPORT_ACCESS);
        menu->Add_Menu_Item("VIEW", "", 0, "", "", "View", "عرض");
        menu->Add_Menu_Item("BIG", "VIEW", 0, "", "B_BIG", "Big", "كبير");
    }
    void TearDown() override {
        // The active menu may be this fixture's own, so it is unset before the menu is released.
        Set_Active_Main_Menu(nullptr);
        Loaded_Main_Menus().Clear();
        menu.reset();
        Db_Test::TearDown();
    }

    // A row of the company (or another), module and main menu.
    void row(std::string_view id, std::string_view father, std::string_view lcaption,
             std::string_view module = "TS", std::string_view main_menu = "TS",
             std::string_view visible = "1", std::string_view comp = "001") {
        // The row's company comes from the session, so the session is switched for the save and
        // then put back to 001, which the tests rely on.
        Set_Session_Comp_Id(sid_, comp);
        O_Flds flds;
        flds.Add_Text_Fld("MENU_ID", id);
        flds.Add_Text_Fld("FATHER_ID", father);
        flds.Add_Text_Fld("LCAPTION", lcaption);
        flds.Add_Text_Fld("ACCESSTYPE", "READWRITE");
        flds.Add_Logic_Fld("VISIBLE", visible == "1" ? Logic_True : Logic_False);
        flds.Add_Logic_Fld("ACTIVATE", Logic_True);
        ASSERT_EQ(Save_Menu_Row(sid_, module, main_menu, flds), 0);
        Set_Session_Comp_Id(sid_, "001");
    }

    std::string father_of(std::string_view id) const {
        const O_Menu_Item* item = menu->Get_Menu_Item(id);
        // The two answers differ on purpose: (none) means the entry is not in the menu, and an
        // empty text means it is there at the top level.
        if (!item) return "(none)";
        const O_Menu_Item* father = item->Father_Menu();
        return father ? father->Id() : std::string();
    }

    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
};

TEST_P(Menu_Row_Apply, RowsChangeRemoveAndAddEntries) {
    // The row names VIEW as father, but an existing entry takes only the caption and stays under
    // FILES. Had it moved, it would have gone away with VIEW, which the next row removes.
    row("ITEMS", "VIEW", "Goods");
    row("VIEW", "", "View", "TS", "TS", "0");
    row("A_CHILD", "Z_SECTION", "Child");  // its father's row is read after it
    row("Z_SECTION", "FILES", "Section");
    // An empty module fits every module, and the row is taken although its main menu is OTHER. The
    // AR row fails on its module and the last one on its company.
    row("EVERY", "FILES", "Every module", "", "OTHER");
    row("AR_ONLY", "FILES", "Receivables", "AR");
    row("OTHER_COMP", "FILES", "Elsewhere", "TS", "TS", "1", "002");
    ASSERT_EQ(Load_Module_Menu_Rows("TS", "001", *menu), 0);

    const O_Menu_Item* items = menu->Get_Menu_Item("ITEMS");
    EXPECT_EQ(items->LCaption(), "Goods");
    // The stored READWRITE does not replace the access of an entry that already exists. A_CHILD,
    // which is new, does take it from its row.
    EXPECT_EQ(items->Access_Type(), REPORT_ACCESS);
    EXPECT_EQ(father_of("ITEMS"), "FILES");
    EXPECT_EQ(menu->Get_Menu_Item("VIEW"), nullptr);
    // BIG has no row of its own; it goes because its father VIEW was stored as not visible.
    EXPECT_EQ(menu->Get_Menu_Item("BIG"), nullptr);
    EXPECT_EQ(father_of("Z_SECTION"), "FILES");
    EXPECT_EQ(father_of("A_CHILD"), "Z_SECTION");
    EXPECT_EQ(menu->Get_Menu_Item("A_CHILD")->Access_Type(), READ_WRITE_ACCESS);
    EXPECT_EQ(father_of("EVERY"), "FILES");
    EXPECT_EQ(menu->Get_Menu_Item("AR_ONLY"), nullptr);
    EXPECT_EQ(menu->Get_Menu_Item("OTHER_COMP"), nullptr);
}

TEST_P(Menu_Row_Apply, AMenuOtherThanTheMainOneReadsOnlyItsRows) {
    row("MINE", "FILES", "Mine", "TS", "2");
    row("NOT_MINE", "FILES", "Not mine", "TS", "TS");
    // With FId 2 the row's main menu must match. Both rows are of module TS and company 001, so
    // only that value, 2 against TS, separates them.
    menu->FId = "2";
    ASSERT_EQ(Apply_Menu_Rows(sid_, "TS", *menu, ""), 0);
    EXPECT_EQ(father_of("MINE"), "FILES");
    EXPECT_EQ(menu->Get_Menu_Item("NOT_MINE"), nullptr);
}

TEST_P(Menu_Row_Apply, SingleRowsAreSavedAndDeletedWithTheActiveMenu) {
    // The saving and deleting calls below receive only the session, so the menu they are to change
    // must be made active first.
    Set_Active_Main_Menu(menu.get());
    O_Flds record;
    record.Add_Text_Fld("MENU_ID", "JVR_STD");
    record.Add_Text_Fld("FATHER_ID", "FILES");
    record.Add_Text_Fld("LCAPTION", "Standard vouchers");
    // The record's field is ACCESS_TYPE, while the table's column is ACCESSTYPE. MAIN_MENU is not
    // in the record at all, yet is stored as 1.
    record.Add_Text_Fld("ACCESS_TYPE", "READWRITE");
    record.Add_Text_Fld("Module_Id", "GL");
    ASSERT_EQ(Save_Menu_Row_From_Flds(sid_, record), 0);
    EXPECT_EQ(father_of("JVR_STD"), "FILES");
    EXPECT_EQ(count("S_MENU_TBL",
                    "MENU_ID='JVR_STD' AND COMP_ID='001' AND MAIN_MENU='1' AND "
                    "MODULE_ID='GL' AND FATHER_ID='FILES' AND ACCESSTYPE='READWRITE'"),
              1);
    record.put_text("LCAPTION", "Vouchers");
    ASSERT_EQ(Save_Menu_Row_From_Flds(sid_, record), 0);
    EXPECT_EQ(count("S_MENU_TBL", "LCAPTION='Vouchers'"), 1);
    // Counting the whole table shows that the second save changed the row in place; an added row
    // would give 2.
    EXPECT_EQ(count("S_MENU_TBL"), 1);

    ASSERT_EQ(Delete_Menu_Row(sid_, "JVR_STD"), 0);
    EXPECT_EQ(count("S_MENU_TBL"), 0);
    EXPECT_EQ(menu->Get_Menu_Item("JVR_STD"), nullptr);
}

// A data module of module "TS" whose designed main menu has one section with one entry.
class Rows_Design_Module : public TDLLModule {
protected:
    explicit Rows_Design_Module(plat::Component* owner) : TDLLModule(owner) {}
    // The design says Items where the stored row says Goods, so the caption tells whether the rows
    // were applied after the design was read.
    void Design() override {
        Module_Id = "TS";
        Read_Menu_Text(*this, R"({"menus": [{"Name": "MNU_TS", "Id": "1", "Items": [
            {"Id": "FILES", "LCaption": "Files", "Items": [{"Id": "ITEMS", "LCaption": "Items"}]}]}]})");
    }
};

TEST_P(Menu_Row_Apply, ModuleMenusAreLoadedOncePerCompany) {
    // The module is kept alive for the whole test because its design is the source of the TS menu.
    const plat::Owned<Rows_Design_Module> module(plat::Make<Rows_Design_Module>(nullptr));
    row("ITEMS", "", "Goods");
    ASSERT_EQ(Ensure_Module_Main_Menu(sid_, "TS", "001", ""), 0);
    ASSERT_EQ(Loaded_Main_Menus().Count(), 1);
    const o_main_menu* first = Loaded_Main_Menus().Get_Item(0);
    EXPECT_EQ(first->FId, "1");
    EXPECT_EQ(first->Get_Menu_Item("ITEMS")->LCaption(), "Goods");
    EXPECT_EQ(Get_Form_Menu_Id(sid_, "TS", "001", "", "", "", ""), "");

    // The second company's menu is the first one's copy, kept as that company's.
    ASSERT_EQ(Ensure_Module_Main_Menu(sid_, "TS", "002", ""), 0);
    ASSERT_EQ(Loaded_Main_Menus().Count(), 2);
    const o_main_menu* second = Loaded_Main_Menus().Get_Module_Comp_Menu("TS", "002", "");
    ASSERT_NE(second, nullptr);
    // Company 002 has no row of its own. Goods can only come from the row of 001, by way of the
    // copied menu; a fresh load from the design would give Items.
    EXPECT_EQ(second->Get_Menu_Item("ITEMS")->LCaption(), "Goods");
    // A repeated call for the same module and company finds the menu already loaded, so the count
    // stays at 2.
    ASSERT_EQ(Ensure_Module_Main_Menu(sid_, "TS", "002", ""), 0);
    EXPECT_EQ(Loaded_Main_Menus().Count(), 2);

    // A module without a design gets no menu.
    ASSERT_EQ(Ensure_Module_Main_Menu(sid_, "AR", "001", ""), 0);
    EXPECT_EQ(Loaded_Main_Menus().Count(), 2);
}

// Each of the four tests runs once per database, eight runs in all.
INSTANTIATE_TEST_SUITE_P(Backends, Menu_Row_Apply, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
