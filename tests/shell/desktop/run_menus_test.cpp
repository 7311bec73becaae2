// Tests of the run-time menus on the offscreen desktop: captions and accelerators, renumbering,
// permissions by user type and the hiding they bring, the copy of a designed menu, and the
// attachment of module menus to the active menu with one and with several modules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/companies.h"
#include "data/startup.h"
#include "shell/desktop/module_menus.h"
#include "shell/menu_components.h"
#include "shell/menu_files.h"
#include "shell/suites.h"
#include "tests/shell/desktop/menu_entry_support.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

// TearDown undoes what a test changes outside its own members: the active menu, the loaded menus,
// the suites and the two system languages. GoogleTest destroys the members only after TearDown, so
// the menus still exist while the shared state is cleared.
class Run_Menus : public ::testing::Test {
protected:
    void TearDown() override {
        // The active menu is a plain pointer held outside the fixture. It is cleared while the
        // menu it may point to is still alive; otherwise it would dangle once the members are
        // destroyed.
        Set_Active_Main_Menu(nullptr);
        Loaded_Main_Menus().Clear();
        Suite_List().Free_Suites();
        // The language test swaps the two system languages for the whole process. Without this, a
        // later test would show the Arabic captions in place of the Latin ones.
        Main_Sys_Params().set_Lang1(lang1_);
        Main_Sys_Params().set_Lang2(lang2_);
    }

    // An item of the menu placed under the father (at the top without one).
    O_Menu_Item* add(std::string_view id, std::string_view father, std::string_view lcaption,
                     T_Access_Type access = READ_WRITE_ACCESS) {
        // Only the Latin caption is passed. The helper derives the Arabic one by putting "ع" in
        // front, so "Files" gives "عFiles", which lets a test tell the two captions apart.
        return test::Add_Menu_Entry(*menu, id, father, lcaption, access);
    }

    // Takes the direct children only, in menu order. The cast is dereferenced unchecked, so each
    // child has to be an O_Menu_Item.
    static std::vector<std::string> ids(const plat::Menu_Item& parent) {
        std::vector<std::string> out;
        for (int i = 0; i < parent.Count(); ++i)
            out.push_back(dynamic_cast<O_Menu_Item*>(parent.Items(i))->Id());
        return out;
    }

    // Declared first, so it is built before the languages are read and the menu is made, and
    // destroyed after both.
    Startup startup_;
    // Both languages are copied while the fixture is built, before a test body can change them.
    const T_Language lang1_ = Main_Sys_Params().Lang1();
    const T_Language lang2_ = Main_Sys_Params().Lang2();
    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
};

// The accelerator is derived from List_order: 0 gives no prefix, 1 to 9 give the digit, and from
// 10 on come letters, so 10 gives A and 11 gives B. A "-" in either caption makes the whole item a
// separator, shown without an accelerator whatever its order.
TEST_F(Run_Menus, CaptionsCarryTheAcceleratorOfTheListOrder) {
    struct Case {
        const char* acaption;
        const char* lcaption;
        int list_order;
        const char* shown;
    };
    // The last row has no dash at all: an empty Arabic caption with a blank Latin one is also
    // shown as a separator, although its order is 2.
    const Case cases[] = {
        {"ملفات", "Files", 0, "Files"},
        {"ملفات", "Files", 1, "&1 Files"},
        {"ملفات", "Files", 9, "&9 Files"},
        {"ملفات", "Files", 10, "&A Files"},
        {"ملفات", "Files", 11, "&B Files"},
        {"-", "Files", 3, "-"},
        {"ملفات", "-", 3, "-"},
        {"", " ", 2, "-"},
    };
    // One item serves all the rows, so a caption or prefix left over from the row before would
    // make the next one fail.
    O_Menu_Item* item = menu->Create_Menu_Item();
    for (const Case& c : cases) {
        item->List_order = c.list_order;
        item->set_ACaption(c.acaption);
        item->set_LCaption(c.lcaption);
        EXPECT_EQ(item->Caption(), c.shown) << c.lcaption << " " << c.list_order;
    }
}

// The menu language selects a caption by its place among the system languages, not by its script:
// the one equal to Lang1 shows ACaption, the one equal to Lang2 shows LCaption. The "&1" comes
// from the item being the first entry at the top.
TEST_F(Run_Menus, TheFirstSystemLanguageShowsTheArabicCaption) {
    O_Menu_Item* item = add("FILES", "", "Files");
    EXPECT_EQ(item->Caption(), "&1 Files");  // no language yet
    menu->set_Language(ARABIC);
    EXPECT_EQ(item->Caption(), "&1 عFiles");

    // With the two languages swapped, the same calls must give the opposite captions: LATIN is now
    // first and shows "عFiles", ARABIC is second and shows "Files".
    Main_Sys_Params().set_Lang1(LATIN);
    Main_Sys_Params().set_Lang2(ARABIC);
    menu->set_Language(LATIN);
    EXPECT_EQ(item->Caption(), "&1 عFiles");  // Latin first: the ACaption text
    menu->set_Language(ARABIC);
    EXPECT_EQ(item->Caption(), "&1 Files");
}

// The count moves on only at a visible item that is no separator; the others take the count
// reached so far. Here A gets 1, the line and the hidden B stay at 1, and C gets 2 although it is
// the fourth child.
TEST_F(Run_Menus, RenumberingCountsVisibleItemsThatAreNoSeparators) {
    O_Menu_Item* father = add("F", "", "Father");
    O_Menu_Item* a = add("A", "F", "A");
    O_Menu_Item* line = add("LINE", "F", "-");
    O_Menu_Item* b = add("B", "F", "B");
    O_Menu_Item* c = add("C", "F", "C");
    // The hiding comes before the renumbering, which works from the visibility it finds when it is
    // called.
    b->set_Hidden(Logic_True);
    father->Adjust_Order_List();
    EXPECT_EQ(a->List_order, 1);
    EXPECT_EQ(line->List_order, 1);
    EXPECT_EQ(b->List_order, 1);
    EXPECT_EQ(c->List_order, 2);
    EXPECT_EQ(c->Caption(), "&2 C");
    EXPECT_EQ(line->Caption(), "-");
}

// Each access type is tried with each kind of user. A normal user gets no letters from the type
// alone, a data entry user gets them only on READ_WRITE_ACCESS, a report user only on
// REPORT_ACCESS, and the four super types get the full set everywhere. Without letters the
// permission keeps the item's own access type.
TEST_F(Run_Menus, TheUserTypeAndTheAccessTypeGiveTheMenuPermissions) {
    const T_Access_Type accesses[] = {NO_ACCESS,      READ_WRITE_ACCESS, REPORT_ACCESS,
                                      PROCESS_ACCESS, SECURITY_ACCESS,   ALL_ACCESS};
    const T_User_Type supers[] = {utMODULE_COMPANY_SUPER_USER, utMODULE_SUPER_USER,
                                  utCOMPANY_SUPER_USER, utADMIN_USER};
    O_Menu_Item* father = add("F", "", "Father", SECURITY_ACCESS);
    O_Menu_Item* item = add("ITEM", "F", "Item");
    for (T_Access_Type access : accesses) {
        item->set_Access_Type(access);
        // The father is put back to SECURITY_ACCESS before each call, because a permitted item
        // leaves an "A" on it. A refused user coming right after a permitted one expects the
        // father to be empty again.
        auto expect = [&](T_User_Type user, const char* letters, T_Access_Type type) {
            father->set_Access_Type(SECURITY_ACCESS);
            item->Set_Menu_Perm(user, nullptr);
            EXPECT_EQ(item->Perm().astext(), letters) << user << " on " << access;
            EXPECT_EQ(item->Perm().Access_Type(), type) << user << " on " << access;
            // A permitted item opens the way to it.
            EXPECT_EQ(father->Perm().astext(), *letters ? "A" : "") << user << " on " << access;
        };
        expect(utNORMAL_USER, "", access);
        if (access == READ_WRITE_ACCESS)
            expect(utDATA_ENTRY_USER, "IUDP", READ_WRITE_ACCESS);
        else
            expect(utDATA_ENTRY_USER, "", access);
        if (access == REPORT_ACCESS)
            expect(utQUERY_REPORT_USER, "VPAC", REPORT_ACCESS);
        else
            expect(utQUERY_REPORT_USER, "", access);
        for (T_User_Type user : supers) expect(user, "IUDVPAC", ALL_ACCESS);
    }

    // A menu permission replaces the set, for an administrator too.
    O_Menu_Item_Perm given(REPORT_ACCESS);
    // The loop left the administrator with "IUDVPAC" and ALL_ACCESS. The given permission must
    // override both parts, so the letters shrink to "V" and the type becomes REPORT_ACCESS.
    given.Perm->set_astext("V");
    item->Set_Menu_Perm(utADMIN_USER, &given);
    EXPECT_EQ(item->Perm().astext(), "V");
    EXPECT_EQ(item->Perm().Access_Type(), REPORT_ACCESS);
}

// A normal user gets nothing from the access types, so what stays visible follows from the one
// listed permission. It belongs to L, two levels below S1: S2 and S1 stay because of it, while S3
// holds only the unpermitted M and goes with it.
TEST_F(Run_Menus, HidingKeepsASectionWhoseOnlyPermittedLeafIsDeep) {
    add("S1", "", "Section 1", SECURITY_ACCESS);
    add("S2", "S1", "Section 2", SECURITY_ACCESS);
    O_Menu_Item* leaf = add("L", "S2", "Leaf", REPORT_ACCESS);
    add("S3", "", "Section 3", SECURITY_ACCESS);
    O_Menu_Item* other = add("M", "S3", "Other");
    O_main_Menu_Perm perms;
    auto given = std::make_unique<O_Menu_Item_Perm>(REPORT_ACCESS);
    // Written in lower case on purpose: the permission must still find the item "L".
    given->menu_Id = "l";
    given->Perm->set_astext("V");
    // The list takes over the permission, and the pointer is empty after the move, so the fields
    // have to be filled before.
    perms.Add(std::move(given));

    EXPECT_EQ(menu->Assign_Perm(true, utNORMAL_USER, &perms), 0);
    EXPECT_TRUE(leaf->Visible());
    EXPECT_EQ(leaf->Perm().astext(), "V");
    EXPECT_TRUE(menu->Get_Menu_Item("S2")->Visible());
    EXPECT_TRUE(menu->Get_Menu_Item("S1")->Visible());
    // S1 is not in the permission list; its "A" comes from the permitted leaf below it.
    EXPECT_EQ(menu->Get_Menu_Item("S1")->Perm().astext(), "A");
    EXPECT_FALSE(menu->Get_Menu_Item("S3")->Visible());
    EXPECT_FALSE(other->Visible());

    // No flag: the item cannot be shown; a permitted one can be hidden.
    menu->Set_Menu_Visible("M", true);
    EXPECT_FALSE(other->Visible());
    menu->Set_Menu_Visible("L", false);
    EXPECT_FALSE(leaf->Visible());
}

// With Logic_True the row updates an item already in the menu: the caption is taken, but the
// access type and the father are left alone. With Logic_False the row fills a new item, and
// "READWRITE" becomes READ_WRITE_ACCESS.
TEST_F(Run_Menus, AnExistingItemKeepsItsAccessAndPlaceWhenARowIsApplied) {
    add("FILES", "", "Files", SECURITY_ACCESS);
    O_Menu_Item* item = add("ITEMS", "FILES", "Items", REPORT_ACCESS);
    O_Flds row;
    // The id is given in lower case and expected back as "ITEMS" on the new item.
    row.Add_Text_Fld("MENU_ID", "items");
    row.Add_Text_Fld("LCAPTION", "Goods");
    row.Add_Text_Fld("ACCESSTYPE", "READWRITE");
    // No item has this id, so a father taken from the row could not pass for the one the item
    // already has.
    row.Add_Text_Fld("FATHER_ID", "OTHER");
    item->Fill_From_Flds(row, Logic_True);
    EXPECT_EQ(item->LCaption(), "Goods");
    EXPECT_EQ(item->Access_Type(), REPORT_ACCESS);
    EXPECT_EQ(item->Father_Menu(), menu->Get_Menu_Item("FILES"));

    O_Menu_Item* fresh = menu->Create_Menu_Item();
    fresh->Fill_From_Flds(row, Logic_False);
    EXPECT_EQ(fresh->Access_Type(), READ_WRITE_ACCESS);
    EXPECT_EQ(fresh->Id(), "ITEMS");
}

// A data module whose designed menu comes from a JSON text.
class Design_Module : public TDLLModule {
protected:
    explicit Design_Module(plat::Component* owner) : TDLLModule(owner) {}
    // Runs while the module is being made. It cannot return an error, so the outcome of the
    // reading is kept in result for the test to check before it uses the menu.
    void Design() override {
        Module_Id = "TS";
        // Invisible entries with sub-items and separators stand both at the top and below it, so
        // that place, order and list order come apart and each can be checked by itself.
        result = Read_Menu_Text(*this, R"({"menus": [{"Name": "MNU_TS", "Id": "1", "Items": [
            {"Id": "FILES", "LCaption": "Files", "Items": [
                {"Id": "ITEMS", "LCaption": "Items", "Enabled": false},
                {"Id": "OLD", "LCaption": "Old", "Visible": false,
                 "Items": [{"Id": "OLD_REP", "LCaption": "Old report"}]},
                {"Id": "LINE", "LCaption": "-"},
                {"Id": "PRICES", "LCaption": "Prices"}]},
            {"Id": "HIDDEN", "LCaption": "Hidden", "Visible": false,
             "Items": [{"Id": "HIDDEN_REP", "LCaption": "Report"}]},
            {"Id": "TOP_LINE", "LCaption": "-"},
            {"Id": "VIEW", "LCaption": "View", "Items": [{"Id": "BIG", "LCaption": "Big"}]}]}]})");
    }

public:
    Menu_File_Result result;
};

// At the top F_Order keeps the designed place while List_order counts the shown items. HIDDEN held
// place 2, so FILES, TOP_LINE and VIEW have orders 1, 3 and 4. Their list orders are 1, 1 and 2,
// because the separator does not advance the count.
TEST_F(Run_Menus, ADesignedMenuArrivesWithItsOrdersAndListOrders) {
    const plat::Owned<Design_Module> module(plat::Make<Design_Module>(nullptr));
    ASSERT_EQ(module->result.Code, 0) << module->result.Message;
    // Set to a value the load must replace: afterwards the id is the designed "1", and the module
    // id is held in FModule_Id.
    menu->FId = "TS";
    ASSERT_EQ(Load_Design_Menu("TS", *menu), 0);
    EXPECT_EQ(menu->FId, "1");
    EXPECT_EQ(menu->FModule_Id, "TS");

    EXPECT_EQ(ids(menu->Items()), (std::vector<std::string>{"FILES", "TOP_LINE", "VIEW"}));
    const int orders[] = {1, 3, 4};
    const int list_orders[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->Get_item(i)->F_Order, orders[i]) << i;
        EXPECT_EQ(menu->Get_item(i)->List_order, list_orders[i]) << i;
    }
    EXPECT_EQ(menu->Get_item(2)->Caption(), "&2 View");
    // An invisible entry is left out with its whole subtree; its sub-items are not moved up to the
    // level above.
    EXPECT_EQ(menu->Get_Menu_Item("HIDDEN_REP"), nullptr);
    EXPECT_EQ(menu->Get_Menu_Item("OLD_REP"), nullptr);

    // Below the top, by position until the menu is renumbered.
    O_Menu_Item* files = menu->Get_item(0);
    EXPECT_EQ(ids(*files), (std::vector<std::string>{"ITEMS", "LINE", "PRICES"}));
    // ITEMS, LINE and PRICES take 1, 2 and 3: the separator counts here, unlike at the top, while
    // the dropped OLD leaves no gap.
    EXPECT_EQ(files->Get_Item(2)->List_order, 3);
    EXPECT_EQ(files->Get_Item(2)->Caption(), "&3 Prices");
    EXPECT_FALSE(files->Get_Item(0)->Enabled());
    EXPECT_EQ(files->Get_Item(0)->FFather_Id, "FILES");
    // No module AR was made in this test, so there is no design to load and the call answers with
    // an error number instead of 0.
    EXPECT_EQ(Load_Design_Menu("AR", *menu), 1456);
}

// Module menus of GL with two sections, attached to the active menu.
class Module_Attachment : public Run_Menus {
protected:
    void SetUp() override {
        // Set for each test and cleared again by the base TearDown, which runs before this menu is
        // destroyed.
        Set_Active_Main_Menu(active.get());
        gl_menu->FModule_Id = "GL";
        gl_menu->f_session_id = Default_Session_Id();
        O_Menu_Item* files = gl_menu->Add_Menu_Item("GL_FILES", "", 0, "", "", "Files", "ملفات");
        gl_menu->Add_Menu_Item("GL_ACCOUNTS", "GL_FILES", 0, "", "B_GL_ACC", "Accounts", "حسابات");
        gl_menu->Add_Menu_Item("GL_REPORTS", "", 0, "", "", "Reports", "تقارير");
        gl_menu->Add_Menu_Item("GL_TRIAL", "GL_REPORTS", 0, "", "R_TRIAL", "Trial", "ميزان");
        // Stops the test early if GL_ACCOUNTS did not land under GL_FILES, since the attachment
        // checks rely on that shape.
        ASSERT_EQ(files->Count(), 1);
    }

    void init_module(std::string_view id, std::string_view lname) {
        // The list takes the raw pointer; the fixture keeps none and does not delete it.
        auto* module = new O_Module(Default_Session_Id(), id);
        module->Module_Name().Assign("ع", lname);
        module->F_Init_Flag = Logic_True;
        Modules_List().Add(module);
    }

    plat::Owned<o_main_menu> active{plat::Make<o_main_menu>(nullptr)};
    plat::Owned<o_main_menu> gl_menu{plat::Make<o_main_menu>(nullptr)};
};

// The system module "00" does not count as a second module. With GL as the only other one, its
// sections go straight to the top and no item for the module itself is made.
TEST_F(Module_Attachment, OneModuleGivesItsSectionsAsTopItems) {
    init_module("00", "System");
    init_module("GL", "Ledger");
    Attach_Module_Menu(*gl_menu);
    EXPECT_EQ(ids(active->Items()), (std::vector<std::string>{"GL_FILES", "GL_REPORTS"}));
    EXPECT_EQ(ids(*active->Get_item(0)), (std::vector<std::string>{"GL_ACCOUNTS"}));
}

TEST_F(Module_Attachment, TwoModulesGiveOneItemPerModuleUnderItsSuite) {
    init_module("GL", "Ledger");
    init_module("AR", "Receivables");
    // The modules of a suite are given as one text with ";" between the ids. HR is added without
    // modules so that there is an empty suite to remove later.
    Suite_List().Add_Suite_with_modules("FIN", "مالية", "Finance", "GL;AR");
    Suite_List().Add_Suite("HR", "موارد", "People");
    // The suite items have to be in the menu before the attachment, which places GL under the
    // suite that lists it.
    Add_Suite_Menu_Items(*active);
    EXPECT_EQ(ids(active->Items()), (std::vector<std::string>{"SUITE_FIN", "SUITE_HR"}));

    Attach_Module_Menu(*gl_menu);
    // The item made for a module carries the module's id, and its caption comes from the module's
    // name.
    O_Menu_Item* module_item = active->Get_Menu_Item("GL");
    ASSERT_NE(module_item, nullptr);
    EXPECT_EQ(module_item->Father_Menu(), active->Get_item(0));
    EXPECT_EQ(module_item->LCaption(), "Ledger");
    EXPECT_EQ(ids(*module_item), (std::vector<std::string>{"GL_FILES", "GL_REPORTS"}));
    EXPECT_EQ(ids(*module_item->Get_Item(1)), (std::vector<std::string>{"GL_TRIAL"}));

    // Only the top is looked at: the empty suite goes, leaves without sub-items stay.
    Remove_Empty_Top_Items(*active);
    EXPECT_EQ(ids(active->Items()), (std::vector<std::string>{"SUITE_FIN"}));
    EXPECT_NE(active->Get_Menu_Item("GL_TRIAL"), nullptr);
}

}  // namespace
}  // namespace qzv
