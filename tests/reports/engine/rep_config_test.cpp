// The report configuration on a new database: one default per company and form, the default
// found again, a missing table, the items written into rows and the rows applied to an item and
// to a column, and the margins in screen pixels.
#include "reports/engine/rep_config.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/main_settings.h"
#include "data/display_defaults.h"
#include "dictionary/detail_objects.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "shell/system_dict.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Saves report configurations and loads them back through separate objects, on each database
// backend. The header values go in with Put and the report items become detail rows with Put_Item;
// Save2Disk stores both, and Set_Item applies a loaded row to an item. The system dictionary has
// to be started after the database and ended before it. Tests that change session defaults or the
// screen resolution put them back, since those outlive the configuration object.
class Rep_Config_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(System_Dict_Start(), 0);
    }
    void TearDown() override {
        System_Dict_End();
        Db_Test::TearDown();
    }
    // Each call makes a fresh object, so what a test loads into it can't be left over from the
    // object that saved it.
    plat::Owned<TRep_Config> config() {
        return plat::Owned<TRep_Config>(plat::Make<TRep_Config>(nullptr, sid_, "ST"));
    }
    // Saves a configuration of the form; its id.
    std::string save(const char* form, const char* is_default, const char* caption) {
        auto c = config();
        c->Put("REP_FORM_NAME", form);
        c->Put("DEFAULT_REP", is_default);
        c->Put("REP_ACAPTION", caption);
        c->Put("REP_LCAPTION", caption);
        EXPECT_EQ(c->Save2Disk(), 0);
        return c->Rep_Id();
    }
    long long defaults(const char* form) {
        // Counts in the table itself, so the result does not depend on the loading code under
        // test.
        return count("S_REP_CONFIG_HEADER_TBL",
                     "DEFAULT_REP='1' AND REP_FORM_NAME='" + std::string(form) + "'");
    }
};

// Saving Second as default takes the flag from First. The default of F2 is untouched, and saving a
// configuration that is not default leaves Second in place.
TEST_P(Rep_Config_Db, OneDefaultPerCompanyAndForm) {
    const std::string first = save("F1", "1", "First");
    const std::string second = save("F1", "1", "Second");
    save("F2", "1", "Other form");
    save("F1", "0", "Not default");
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(defaults("F1"), 1);
    EXPECT_EQ(defaults("F2"), 1);

    auto loaded = config();
    // The form name is all the default load is given; the id and the captions come from the row it
    // finds.
    loaded->Put("REP_FORM_NAME", "F1");
    ASSERT_EQ(loaded->Load_Default_Config(), Logic_True);
    EXPECT_EQ(loaded->Rep_Id(), second);
    EXPECT_EQ(loaded->Get("REP_LCAPTION"), "Second");
    auto none = config();
    none->Put("REP_FORM_NAME", "F9");
    EXPECT_EQ(none->Load_Default_Config(), Logic_False);
}

// Items are written into rows, saved, loaded by a second object and applied after their properties
// were changed, so a value that returns must have come from its row.
TEST_P(Rep_Config_Db, ItemsWrittenAndAppliedThroughTheRows) {
    plat::Owned<plat::Component> owner(plat::Make<plat::Component>(nullptr));
    auto* title = plat::Make<O_Rep_Label_Item>(owner.get());
    title->set_Name("Title");
    title->Set_Bounds(40, 10, 300, 25);
    title->Caption.Assign("عنوان", "Title");
    title->Font.Assign_Text("Arial,0,14,1000");
    title->Hide_Item();
    // Tables live on a report.
    auto* amount =
        plat::Make<O_Rep_Num_Column>(plat::Make<o_rep_table>(plat::Make<O_Report>(owner.get())));
    amount->set_Name("Amount");
    amount->Set_Bounds(200, 0, 80, 20);
    amount->order = 3;
    // The cells and the header are aligned differently, so a mix-up of the two stored values would
    // show.
    amount->Alignment = haRight;
    amount->Header_Alignment = haCenter;
    auto* secret = plat::Make<O_Rep_Label_Item>(owner.get());
    secret->set_Name("Secret");
    secret->set_Item_Mode(imAlwaysHidden);
    // It never gets a name, so there is nothing to find its row by and none is written.
    auto* nameless = plat::Make<O_Rep_Label_Item>(owner.get());

    auto c = config();
    c->Put("REP_FORM_NAME", "F1");
    const std::vector<O_Rep_Custom_Item*> items = {title, amount, secret, nameless};
    for (O_Rep_Custom_Item* item : items) c->Put_Item(*item);
    c->Put_Item_With_Color(*title, 0x00FF00);  // the same row again
    // Five calls leave two rows, for Title and Amount: the always hidden and the nameless item are
    // skipped, and the second call for Title reuses its row.
    ASSERT_EQ(c->Rep_Details().Rows_Count(), 2);
    ASSERT_EQ(c->Save2Disk(), 0);
    EXPECT_EQ(count("S_REP_CONFIG_DETAIL_TBL", "REP_ID='" + c->Rep_Id() + "'"), 2);

    // A row with an empty caption, read back.
    auto read = config();
    read->set_Rep_Id(c->Rep_Id());
    ASSERT_EQ(read->Disk2Class_By_Key(), Logic_True);
    // The item is called Title, but its row is found by the upper-case name.
    const int title_row = read->Get_Item_Row("TITLE");
    ASSERT_GE(title_row, 0);
    EXPECT_EQ(read->Rep_Details().Get_Col("ITEM_MODE")->Get_AsText(title_row), "H");
    // The title never sets an alignment, so this is what an untouched label stores.
    EXPECT_EQ(read->Rep_Details().Get_Col("ITEM_ALIGN")->Get_AsText(title_row), "CENTER");
    // These edits are made in the loaded rows only and not saved. They leave one caption side
    // empty and one filled, to show that each side is applied on its own.
    read->Rep_Details().Get_Col("ITEM_LCAPTION")->Set_AsText(title_row, "");
    read->Rep_Details().Get_Col("ITEM_ACAPTION")->Set_AsText(title_row, "رأس");

    // The hidden mode, caption and left are all moved away from the stored values, so the checks
    // after Set_Item can tell that it set them.
    title->Init_Item();
    title->Show_Item();
    title->Caption.Assign("قديم", "Old");
    title->set_Left(0);
    ASSERT_EQ(read->Set_Item(*title, epItem), Logic_True);
    EXPECT_EQ(title->Item_Mode(), imHidden);
    EXPECT_EQ(title->Left(), 40);
    EXPECT_EQ(title->Width(), 300);
    EXPECT_EQ(title->Caption.AText(), "رأس");
    EXPECT_EQ(title->Caption.LText(), "Old");  // an empty caption leaves the item's
    EXPECT_EQ(title->User_Color, 0x00FF00);
    EXPECT_EQ(title->Font.Name, "Arial");
    EXPECT_TRUE(title->Font.Has(fsBold));

    // These four values now differ from what was stored; the checks below show which of them the
    // row brings back and which it leaves.
    amount->set_Left(7);
    amount->order = 0;
    amount->Header_Alignment = haLeft;
    amount->User_Color = 0x123456;
    ASSERT_EQ(read->Set_Item(*amount, epColumnHeader), Logic_True);
    EXPECT_EQ(amount->User_Color, 0x123456);  // its row's colour 0 means none
    EXPECT_EQ(amount->Left(), 7);             // a column's stored left is never applied
    EXPECT_EQ(amount->order, 3);
    EXPECT_EQ(amount->Header_Alignment, haCenter);
    EXPECT_EQ(amount->Alignment, haRight);
    EXPECT_EQ(amount->Header_Font().Name, "MS Sans Serif");
    EXPECT_EQ(amount->Header_Font().Size, 10);
    // No row was written for this item, so there is nothing to apply.
    EXPECT_EQ(read->Set_Item(*secret, epItem), Logic_False);
}

TEST_P(Rep_Config_Db, SystemFontsMarginsAndOrientation) {
    auto c = config();
    // These values are there before anything is loaded.
    EXPECT_EQ(c->Get("PRN_DIRECTION"), "P");
    EXPECT_EQ(c->Get("BOTTOM_MARGIN"), "1");
    c->set_Page_Orientation(poLandscape);
    EXPECT_EQ(c->Get("PRN_DIRECTION"), "L");
    EXPECT_EQ(c->Page_Orientation(), poLandscape);
    c->Load_System_Config();
    EXPECT_EQ(c->Get("TBL_DATA_FONT"), "MS Sans Serif,0,8,0000");
    // No row exists for this name, so the font falls back to the one just loaded from the system
    // settings.
    EXPECT_EQ(c->Get_Item_Font("ANY", epColumnHeader), System_Rep_Font(8));
    // The module's own report fonts once they are user-defined.
    O_Defaults& defaults = Get_Session_Defaults(sid_);
    // The defaults are shared by the session, so the flag is switched off again right after the
    // load. The configuration has its own copy of the fonts by then, which the checks below rely
    // on.
    defaults.set_Report_Fonts_User_Defined(Logic_True);
    // The four sizes 12, 11, 10 and 9 differ, so each check shows which default ended up under
    // which key.
    defaults.F_Report_Caption_Item_Font_astext = "Arial,0,12,1000";
    defaults.F_Report_Table_Header_Font_astext = "Arial,0,11,1000";
    defaults.F_Report_Group_Header_Font_astext = "Arial,0,10,0000";
    defaults.F_Report_Column_Data_Font_astext = "Arial,0,9,0000";
    c->Load_System_Config();
    defaults.set_Report_Fonts_User_Defined(Logic_False);
    EXPECT_EQ(c->Get("REP_FONT"), "Arial,0,12,1000");
    EXPECT_EQ(c->Get("TBL_HEADER_FONT"), "Arial,0,11,1000");
    EXPECT_EQ(c->Get("GRP_HEADER_FONT"), "Arial,0,10,0000");
    EXPECT_EQ(c->Get("TBL_DATA_FONT"), "Arial,0,9,0000");

    const int kept = Screen_PPI_X();
    // The function returns a reference to a shared value, so the old one is kept and restored for
    // later tests.
    Screen_PPI_X() = 120;
    c->Put("LEFT_MARGIN", "24");
    c->Put("RIGHT_MARGIN", "5");
    EXPECT_EQ(c->pxLeft_Margin(), 120);  // 24 units are one inch
    // At 120 pixels an inch one unit is 120 / 24 = 5 pixels, so 5 units give 25.
    EXPECT_EQ(c->pxRight_Margin(), 25);
    Screen_PPI_X() = kept;
}

INSTANTIATE_TEST_SUITE_P(Backends, Rep_Config_Db, ::testing::Values("sqlite", "mariadb"));

// Without the configuration table the default load answers '1' and loads nothing.
class Rep_Config_No_Table : public test::Db_Test {};

TEST_P(Rep_Config_No_Table, DefaultLoadWithoutTheTable) {
    plat::Owned<TRep_Config> c(plat::Make<TRep_Config>(nullptr, sid_, "ST"));
    c->Put("REP_FORM_NAME", "F1");
    // Logic_True here does not mean that a configuration was found; the font, still empty, shows
    // that nothing was loaded. With the table present, a form without a default answers
    // Logic_False.
    EXPECT_EQ(c->Load_Default_Config(), Logic_True);
    EXPECT_EQ(c->Get("REP_FONT"), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, Rep_Config_No_Table, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
