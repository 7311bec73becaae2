// The sales transactions by dimension and code level, run from its query form: the kinds'
// selection and GROUP BY list, rows grouped by the sales area code cut to the chosen level with
// the cut code and its name as caption, signed amounts, the discount ratio, a document whose
// header total is 0 reading a net of 0, and no row with every kind unchecked; the report picture
// names the chosen dimension.
#include "reports/catalogue/sales_level_trans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/desktop/report_image.h"
#include "reports/engine/report.h"
#include "stock/sales_summary.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/printed_rows.h"
#include "tests/reports/catalogue/sales_transactions_fixture.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Rows = test::Printed_Rows;

TEST(Sales_Level_Trans, SelectionGroupingAndRatio) {
    EXPECT_EQ(Sl_Trans_Selection(true, true, false, true),
              "(FLAG_TYPE=\"CA\" Or FLAG_TYPE=\"RC\" Or FLAG_TYPE=\"RD\")");
    EXPECT_EQ(Sl_Trans_Selection(false, false, true, false), "(FLAG_TYPE=\"CR\")");
    EXPECT_EQ(Sl_Trans_Selection(false, false, false, false), "FLAG_TYPE=\"\"");
    EXPECT_EQ(Sl_Trans_Group_Options(osCUSTOMERS_SIGN, ""),
              "INV.AR_AC_ID,INV.FLAG_TYPE,INV.DOC_ID");
    EXPECT_EQ(Sl_Trans_Group_Options(osCUSTOMERS_SIGN, "INV.GROUP_ID"),
              "INV.GROUP_ID,INV.AR_AC_ID,INV.FLAG_TYPE,INV.DOC_ID");
    EXPECT_EQ(Sl_Trans_Group_Options(osCUSTOMERS_GROUPS_SIGN, "INV.GROUP_ID"),
              "INV.GROUP_ID,INV.FLAG_TYPE,INV.DOC_ID");
    EXPECT_EQ(Sl_Trans_Disc_Ratio(200, 150), 25);
    EXPECT_EQ(Sl_Trans_Disc_Ratio(0, 0), 0);
}

// An invoice line's unit price, gross, net and discount ratio.
TEST(Sales_Level_Trans, ItemLineFigures) {
    struct Case {
        const char* name = "";
        T_Item_Trans_Line line;
        long double unit = 0, gross = 0, net = 0, ratio = 0;
    };
    for (const Case& k : {
             // Rate 2, 10 of a header total of 100 taken off.
             Case{"discount", {2, 4, 4, false, 25, 100, 100, 10}, 50, 200, 180, 10},
             // A zero price: the net total stands for it.
             Case{"no price", {1, 2, 2, false, 0, 50, 50, 0}, 25, 50, 50, 0},
             // Other units: the net total over the other quantity, without the rate.
             Case{"other units", {2, 4, 8, true, 25, 100, 0, 0}, 12.5L, 200, 200, 0},
             // Nothing at all: no ratio.
             Case{"empty", {1, 0, 0, false, 0, 0, 0, 0}, 0, 0, 0, 0},
         }) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Item_Trans_Unit_Price(k.line), k.unit);
        EXPECT_EQ(Item_Trans_Gross(k.line), k.gross);
        EXPECT_EQ(Item_Trans_Net(k.line), k.net);
        EXPECT_EQ(Item_Trans_Disc_Ratio(k.line), k.ratio);
    }
}

class Sales_Level_Trans_Pair : public test::Pair_Run_Test<test::Sales_Trans_Test> {
protected:
    // The fixture starts the module's dictionaries; the rows come with their group headers.
    Sales_Level_Trans_Pair() {
        dicts_ = test::Pair_Dicts::Fixture;
        group_rows_ = true;
    }
};

TEST_P(Sales_Level_Trans_Pair, GroupsByTheCodeCutToTheLevel) {
    // Sales areas of three levels (2, 2, 3 digits): two areas under 0101, one under 0102.
    insert_row("AR_SALESAREA_TBL", {{"AREA_ID", "0101"}, {"ANAME", "شمال"}, {"LNAME", "North"}});
    insert_row("AR_SALESAREA_TBL", {{"AREA_ID", "0102"}, {"ANAME", "جنوب"}, {"LNAME", "South"}});
    document("CR", "A1", "D02", Day_1, {{"I14", "1", "100", "100", "0"}},
             {{"AREA_ID", "0101001"}, {"TOTAL_VAL", "100"}, {"DISC_VAL", "10"}});
    document("RC", "A2", "D02", Day_1, {{"I2", "1", "20", "20", "0"}},
             {{"AREA_ID", "0101002"}, {"TOTAL_VAL", "20"}, {"DISC_VAL", "5"}});
    // A header total of 0: the net reads 0 on every engine.
    document("CA", "A3", "D05", Day_2, {{"I2", "1", "30", "30", "0"}},
             {{"AREA_ID", "0102001"}, {"TOTAL_VAL", "0"}, {"DISC_VAL", "0"}});
    if (HasFatalFailure()) return;
    open("Q_SALES_TRANS");
    ASSERT_TRUE(query_);
    dynamic_cast<O_ComboBox*>(query_->Criteria("REPORT_TYPE"))->set_Selected_Item(3);
    EXPECT_EQ(Trim_Text(query_->Criteria_Text("UP_TO_LEVEL")), "3");
    set("UP_TO_LEVEL", "2");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    EXPECT_EQ(
        run(),
        (Rows{{"# 0101  North"},
              {"A1", "", "2026-03-10", "Credit AR Inv.", "", "", "", "100", "10", "10", "90"},
              {"A2", "", "2026-03-10", "Ret.Cash AR Inv.", "", "", "", "-20", "-25", "-5", "-15"},
              {"# 0102  South"},
              {"A3", "", "2026-03-11", "Cash AR Inv.", "", "", "", "30", "100", "30", "0"},
              // The totals band: the ratio, which is not summed, is blank there.
              {""}}));
    EXPECT_EQ(query_->Fragment("GROUP_OPTIONS").sql, "INV.AREA_ID,INV.FLAG_TYPE,INV.DOC_ID");

    // Every kind unchecked: no row.
    for (const char* id :
         {"CASH_INV_CHECKBOX", "RE_CASH_INV_CHECKBOX", "CR_INV_CHECKBOX", "RE_CR_INV_CHECKBOX"})
        set(id, "0");
    EXPECT_EQ(run(), (Rows{{""}}));
}

TEST_P(Sales_Level_Trans_Pair, ItemLinesByTheCodeCutToTheLevel) {
    insert_row("AR_SALESAREA_TBL", {{"AREA_ID", "0101"}, {"ANAME", "شمال"}, {"LNAME", "North"}});
    document("CR", "A1", "D02", Day_1,
             {{"I14", "1", "100", "100", "0"}, {"I2", "2", "0", "50", "0"}},
             {{"AREA_ID", "0101001"}, {"TOTAL_VAL", "150"}, {"DISC_VAL", "15"}});
    document("RC", "A2", "D02", Day_1, {{"I2", "1", "20", "20", "0"}},
             {{"AREA_ID", "0101002"}, {"TOTAL_VAL", "20"}, {"DISC_VAL", "5"}});
    if (HasFatalFailure()) return;
    open("Q_SL_ITEMS_TRANS");
    ASSERT_TRUE(query_);
    dynamic_cast<O_ComboBox*>(query_->Criteria("REPORT_TYPE"))->set_Selected_Item(3);
    set("UP_TO_LEVEL", "2");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    // A line without a price takes its values from its net total; a return is negative.
    EXPECT_EQ(run(), (Rows{{"# 0101  North"},
                           {"A1", "2026-03-10", "Credit AR Inv.", "I14", "Item I14", "", "", "1",
                            "100", "100", "10", "10", "90"},
                           {"A1", "2026-03-10", "Credit AR Inv.", "I2", "Item I2", "", "", "2",
                            "25", "50", "10", "5", "45"},
                           {"A2", "2026-03-10", "Ret.Cash AR Inv.", "I2", "Item I2", "", "", "1",
                            "20", "-20", "-25", "-5", "-15"},
                           // The totals band: the columns that are not summed are blank there.
                           {"", "", ""}}));
}

// A multi-level dimension shows the picture's group row over the data rows, reading the
// dimension, a blank, the code format's empty code and " ~ ~ ~ ~" in each language; a
// single-level one shows the data rows alone. The picture's title is the form's caption.
TEST_P(Sales_Level_Trans_Pair, PictureGroupRowNamesAMultiLevelDimension) {
    // Sales area codes of three levels (2, 2 and 3 digits), shown with a separator.
    O_Dict* areas = Get_Dict_By_Id(sid_, "AR_SALESAREA");
    ASSERT_NE(areas, nullptr);
    areas->Format().set_Separator("-");
    open("Q_SALES_TRANS");
    ASSERT_TRUE(query_);
    auto* picture = dynamic_cast<O_Report_Image*>(query_->Criteria("REPORT_IMAGE"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Cols_LText()[2], "Invoice Type");
    const auto* title = dynamic_cast<const O_Label*>(query_->Part("Rep_Title_In_Rep_Image"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Caption().LText(), "Sales Transactions");

    auto* types = dynamic_cast<O_ComboBox*>(query_->Criteria("REPORT_TYPE"));
    types->set_Selected_Item(3);
    EXPECT_EQ(picture->Rows_LText()[0], "Sales Area   -  - ~ ~ ~ ~");
    EXPECT_EQ(picture->Rows_AText()[0], "منطقة المبيعات   -  - ~ ~ ~ ~");
    EXPECT_EQ(picture->Current_Rows_Order(), 0);
    EXPECT_EQ(picture->Rows_Order()[0], "1;2;3;4");

    types->set_Selected_Item(2);
    EXPECT_EQ(Trim_Text(query_->Criteria_Text("UP_TO_LEVEL")), "1");
    EXPECT_EQ(picture->Current_Rows_Order(), 1);
    EXPECT_EQ(picture->Rows_Order()[1], "0;1;2;3");
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Level_Trans_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
