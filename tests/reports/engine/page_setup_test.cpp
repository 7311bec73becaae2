// Page setup and report customisation: paper sizes and orientation, the dialog's start from the
// configuration and what accepting writes; the customisation rows of a report's items and what
// applying them changes and writes.
#include "reports/engine/page_setup.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_customize.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "shell/system_dict.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// The paper arithmetic is checked without a database; the other tests use a fixture that gives
// each one a report configuration in a new database. Settings travel from the configuration into a
// plain setup structure, are changed there as the dialog would change them, and return to the
// configuration when applied. A report's tables then read their rules from it. Customisation takes
// the same round trip: rows are collected from the form's reports, edited, and applied to the
// items and the configuration.
TEST(Page_Setup, PaperSizesInTwentyFourthsOfAnInch) {
    // Sizes are inches times 24, rounded to the nearest whole: Letter is 8.5 by 11 inches, so 204
    // by 264, while the 11.69 inches of A4 give 280.6 and so 281. Landscape swaps the two numbers,
    // except for the custom size, which is returned as given.
    struct Case {
        T_Paper_Kind paper;
        bool landscape;
        T_Page_Length size;
    } cases[] = {{pkLetter, false, {204, 264}},   {pkLetter, true, {264, 204}},
                 {pkLegal, false, {204, 336}},    {pkExecutive, false, {174, 252}},
                 {pkExecutive, true, {252, 174}}, {pkA4, false, {198, 281}},
                 {pkA4, true, {281, 198}},        {pkCustom, true, {24, 48}}};
    for (const Case& c : cases)
        EXPECT_EQ(Paper_Page_Length(c.paper, c.landscape, {24, 48}), c.size) << c.paper;

    // The custom size keeps what was typed when the orientation turns; only it is editable.
    T_Page_Setup setup;
    setup.Change_Paper(pkCustom);
    EXPECT_TRUE(setup.Size_Editable());
    setup.page = {100, 150};
    setup.Change_Orientation(true);
    EXPECT_EQ(setup.page, (T_Page_Length{100, 150}));
    // Turning the custom page left its numbers alone but kept the orientation, so Letter now comes
    // out in landscape.
    setup.Change_Paper(pkLetter);
    EXPECT_FALSE(setup.Size_Editable());
    EXPECT_EQ(setup.page, (T_Page_Length{264, 204}));

    // Without a configuration: A4 portrait.
    const T_Page_Setup plain = Page_Setup_From_Config(nullptr, true, true);
    EXPECT_EQ(plain.paper, pkA4);
    EXPECT_FALSE(plain.landscape);
    EXPECT_EQ(plain.page, (T_Page_Length{198, 281}));
}

// Holds the configuration under test and a form that can own a report.
class Page_Setup_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it has to be
        // checked here before the session is used.
        if (HasFatalFailure()) return;
        ASSERT_EQ(System_Dict_Start(), 0);
        config_.reset(plat::Make<TRep_Config>(nullptr, sid_, "ST"));
    }
    // Runs even when the set-up stopped halfway, so the pointers may still be null; resetting them
    // is harmless. The configuration and the form, with the reports it owns, go before the
    // dictionary and the database session end.
    void TearDown() override {
        config_.reset();
        form_.reset();
        System_Dict_End();
        Db_Test::TearDown();
    }
    plat::Owned<TRep_Config> config_;
    plat::Owned<plat::Component> form_{plat::Make<plat::Component>(nullptr)};
};

// The two flags passed in come back as count_rep_rows and print_grp_rows. HOR_LINES was not
// stored, so it reads as false.
TEST_P(Page_Setup_Db, OpensOnA4FromTheConfigurationAndAcceptingWritesIt) {
    config_->Put("LEFT_MARGIN", "12");
    config_->Put("ROW_HEIGHT", "18");
    config_->Put("VER_LINES", "1");
    config_->set_Page_Orientation(poLandscape);
    T_Page_Setup setup = Page_Setup_From_Config(config_.get(), true, false);
    EXPECT_EQ(setup.paper, pkA4);
    EXPECT_EQ(setup.page, (T_Page_Length{281, 198}));
    EXPECT_EQ(setup.left_margin, 12);
    EXPECT_EQ(setup.rows_height, 18);
    EXPECT_TRUE(setup.ver_lines);
    EXPECT_FALSE(setup.hor_lines);
    EXPECT_TRUE(setup.count_rep_rows);
    EXPECT_FALSE(setup.print_grp_rows);

    setup.Change_Orientation(false);
    setup.Change_Paper(pkCustom);
    // Typed after the change to the custom paper, because a standard paper sets its own size. The
    // 24 units make one inch and the 48 two, and both are turned into pixels with the horizontal
    // resolution.
    setup.page = {24, 48};
    setup.hor_lines = true;
    setup.set_as_default = true;
    setup.bottom_margin = 7;
    const T_Page_Length pixels = Apply_Page_Setup(setup, *config_);
    // One inch by two inches on the screen.
    EXPECT_EQ(pixels, (T_Page_Length{Screen_PPI_X(), 2 * Screen_PPI_X()}));
    EXPECT_EQ(config_->Page_Orientation(), poPortrait);
    EXPECT_EQ(config_->Get("HOR_LINES"), "1");
    EXPECT_EQ(config_->Get("DEFAULT_REP"), "1");
    // Reading the setup again shows that the margin reached the configuration and not just the
    // structure.
    EXPECT_EQ(Page_Setup_From_Config(config_.get(), false, false).bottom_margin, 7);
}

TEST_P(Page_Setup_Db, TablesOfAReportFromAQueryFormTakeTheConfiguredRules) {
    auto report = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
    auto* table = plat::Make<o_rep_table>(report.get());
    auto* column = plat::Make<O_Rep_Num_Column>(table);
    column->set_Width(60);
    table->Add_Column(column);
    config_->Put("HOR_LINES", "1");
    config_->Put("VER_LINES", "1");
    TRep_Config* config = config_.get();
    // The callback lends the configuration without giving it away: the fixture keeps it, and the
    // report is destroyed at the end of the test body, before the fixture releases it.
    report->Rep_Config_Class = [config] { return config; };

    // Not opened from a query form: the table keeps its own rules; its columns are placed.
    column->set_Left(999);
    report->Prepare_Tables();
    EXPECT_EQ(table->Hor_Lines, Logic_False);
    EXPECT_EQ(table->Ver_Lines, Logic_False);
    const int plain_left = column->Left();
    EXPECT_NE(plain_left, 999);

    report->Opened_From_Query_Form = true;
    // The same report is prepared again, so the position must be worked out afresh: the left side
    // moves by exactly the one pixel of the vertical rule.
    report->Prepare_Tables();
    EXPECT_EQ(table->Hor_Lines, Logic_True);
    EXPECT_EQ(table->Ver_Lines, Logic_True);
    EXPECT_EQ(column->Left(), plain_left + 1);  // right of the vertical rule

    // Only a table without its own rule takes the configured one.
    config_->Put("VER_LINES", "0");
    report->Prepare_Tables();
    EXPECT_EQ(table->Ver_Lines, Logic_True);
}

// An item may be shown and editable, shown but locked, or left out of the rows, depending on its
// mode. Applying returns the number of items changed and writes a configuration row for just
// those.
TEST_P(Page_Setup_Db, CustomisationRowsAndWhatApplyingWrites) {
    // The form owns the report, because the rows are collected starting from the form.
    auto* report = plat::Make<O_Report>(form_.get());
    auto* header = plat::Make<O_PageHeader>(report);
    auto* title = plat::Make<O_Rep_Label_Item>(header);
    title->set_Id("TITLE");
    title->set_Name("TITLE");
    title->Caption.Assign("", "Sales");
    auto* fixed = plat::Make<O_Rep_Label_Item>(header);
    fixed->set_Id("FIXED");
    fixed->set_Name("FIXED");
    fixed->set_Item_Mode(imAlwaysVisible);
    auto* secret = plat::Make<O_Rep_Label_Item>(header);
    secret->set_Id("SECRET");
    secret->set_Item_Mode(imAlwaysHidden);
    auto* table = plat::Make<o_rep_table>(report);
    auto* code = plat::Make<O_Rep_Text_Column>(table);
    code->set_Id("CODE");
    code->set_Name("CODE");
    code->Caption.Assign("رمز", "Code");
    table->Add_Column(code);
    auto* qty = plat::Make<O_Rep_Num_Column>(table);
    qty->set_Id("QTY");
    qty->set_Name("QTY");
    qty->Caption.Assign("كمية", "Qty");
    qty->set_Width(50);
    table->Add_Column(qty);

    T_Customize_Rows rows = Customize_Rows(*form_);
    ASSERT_EQ(rows.header.size(), 2u) << "an always-hidden item has no row";
    // The Arabic caption is empty, so the row shows TITLE in its place, the text that both the
    // identifier and the name hold.
    EXPECT_EQ(rows.header[0].name, (T_Text_Pair{"TITLE", "Sales"}));
    EXPECT_TRUE(rows.header[0].active);
    EXPECT_FALSE(rows.header[1].active);
    ASSERT_EQ(rows.columns.size(), 2u);
    EXPECT_TRUE(rows.footer.empty());
    // The three numbers are the heights of the header, column and footer parts. There are no
    // footer rows, so that part is dropped and its 80 is the height lost.
    const T_Customize_Layout layout = Customize_Layout(rows, 100, 200, 80);
    EXPECT_TRUE(layout.header && layout.columns);
    EXPECT_FALSE(layout.footer);
    EXPECT_EQ(layout.height_lost, 80);

    EXPECT_EQ(Apply_Customize_Rows(*form_, rows, config_.get()), 0);
    EXPECT_EQ(config_->Get_Item_Row("QTY"), -1) << "nothing changed, nothing written";

    rows.header[1].visible = false;               // always visible: stays
    rows.columns[0].caption = {"", "Item code"};  // an emptied side keeps its caption
    rows.columns[1].visible = false;
    rows.columns[1].width = 70;
    // The answer is 2 although four fields were edited: QTY changed twice but counts once, and the
    // locked item is neither changed nor counted.
    EXPECT_EQ(Apply_Customize_Rows(*form_, rows, config_.get()), 2);
    EXPECT_EQ(fixed->IS_Visible(), Logic_True);
    EXPECT_EQ(code->Caption.AText(), "رمز");
    EXPECT_EQ(code->Caption.LText(), "Item code");
    EXPECT_EQ(qty->IS_Hidden(), Logic_True);
    EXPECT_EQ(qty->Width(), 70);
    EXPECT_GE(config_->Get_Item_Row("QTY"), 0);
    EXPECT_GE(config_->Get_Item_Row("CODE"), 0);
    EXPECT_EQ(config_->Get_Item_Row("FIXED"), -1);
}

// The parameterised tests above run for the backends named here.
INSTANTIATE_TEST_SUITE_P(Backends, Page_Setup_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
