// The sales transactions pair run from its query form: the "for" dictionary's title and range,
// the texts a run writes (range bound, grouping columns in list order, kinds, ordering in
// words), the report picture's group row naming the "for" entry, and the printed rows with their
// group captions: one group per distributor with signed amounts in the local currency, a single
// code captioned "For Id.", no row with every kind unchecked, a code holding a quote, and a second
// order entry grouping first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/sales_transactions_hooks.h"
#include "reports/engine/desktop/report_image.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/printed_rows.h"
#include "tests/reports/catalogue/sales_transactions_fixture.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/sql_where_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Rows = test::Printed_Rows;

class Sales_Trans_Pair : public test::Pair_Run_Test<test::Sales_Trans_Test> {
protected:
    // The fixture starts the module's dictionaries; the rows come with their group headers.
    Sales_Trans_Pair() {
        dicts_ = test::Pair_Dicts::Fixture;
        group_rows_ = true;
    }
    TQ_Declared_Pair& open() { return Pair_Run_Test::open("Q_SA_TRANS"); }
    T_For_Order_Lists& lists() {
        return dynamic_cast<T_Sales_Trans_Hooks&>(query_->Hooks()).Lists();
    }
};

TEST_P(Sales_Trans_Pair, TheRunsTextsFromTheForEntryAndTheOrderList) {
    TQ_Declared_Pair& form = open();
    // The first "for" entry is chosen: its title, its range and the order list.
    ASSERT_NE(lists().Chosen(), nullptr);
    EXPECT_EQ(lists().Chosen()->Dict_Id, "DS_DISTR");
    EXPECT_EQ(form.Criteria("REP_TITLE")->Get_Buffer(LATIN)->AsText(),
              " Sales Trans. Report ( Distr Id )");
    EXPECT_EQ(form.Criteria("REP_TITLE")->Get_Buffer(ARABIC)->AsText(),
              "كشف حركة المبيعات  ( العضو ) ");
    EXPECT_EQ(Trim_Text(form.Criteria_Text("UP_TO_LEVEL")), "1");
    EXPECT_EQ(lists().Order_List()->Items_Count(), 1);
    // The picture names the entry and its empty code; one level shows no group row.
    auto* picture = dynamic_cast<O_Report_Image*>(form.Criteria("REPORT_IMAGE"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Rows_LText()[0], "Distr Id  ~ ~ ~ ~");
    EXPECT_EQ(picture->Current_Rows_Order(), 1);

    // Items ordered before the distributor; two kinds unchecked.
    for (int i = 0; i < lists().Obj_List()->Items_Count(); ++i)
        if (lists().Obj_List()->Get_Buffer_Item(i) == "ST_ITEM")
            lists().Obj_List()->set_Selected_Item(i);
    lists().Sel();
    lists().Order_List()->set_Selected_Item(1);
    lists().Up();
    set("FROM_ID", "D02");
    set("TO_ID", "D05");
    set("CASH_INV_CHECKBOX", "0");
    set("RE_CR_INV_CHECKBOX", "0");
    form.Hooks().Before_Fire(form);
    const T_Sql_Fragment range = form.Fragment("FIELD_FILTER");
    EXPECT_EQ(range.sql, " And INV.DISTR_ID >= :FROM_CODE And INV.DISTR_ID <= :TO_CODE");
    ASSERT_EQ(range.params.count(), 2);
    EXPECT_EQ(range.params.Find("TO_CODE")->text, "D05");
    EXPECT_EQ(form.Fragment("ORDER_OPTION").sql, "INV_IT.ITEM_ID, INV.DISTR_ID");
    EXPECT_EQ(form.Fragment("FLAG_TYPE").sql, " AND (  FLAG_TYPE=\"RC\"  OR  FLAG_TYPE=\"CR\"  )");
    EXPECT_EQ(form.Criteria("ORDER_TITLE")->Get_Buffer(LATIN)->AsText(), "Items  then  Distr Id");
}

TEST_P(Sales_Trans_Pair, PrintedRowsGroupsAndCaptions) {
    sales_trans_world();
    if (HasFatalFailure()) return;
    open();
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    for (const char* end : {"FROM_ID", "TO_ID"}) {
        O_Control* c = query_->Criteria(end);
        T_Logic ok = Logic_False;
        c->OnValidate()(c, ok);
    }
    // Every distributor: signed amounts at the document's rate, BP as it stands.
    EXPECT_EQ(
        run(),
        (Rows{{"# Distr Id : D02   Name D02"},
              {"T1", "R1", "2026-03-10", "Credit AR Inv.", "G1", "Salem", "Branch One", "300", "6",
               "270"},
              {"T2", "", "2026-03-11", "Ret. Credit AR Inv.", "G1", "Salem", "", "-50", "3", "-50"},
              {"# Distr Id : D05   Name D05"},
              {"T3", "", "2026-03-10", "Cash AR Inv.", "G1", "", "", "40", "1", "40"},
              {"# Distr Id : D1'X   Name D1'X"},
              {"T5", "", "2026-03-11", "Ret.Cash AR Inv.", "G1", "", "", "-20", "0", "-20"}}));
    EXPECT_EQ(report()->Header_Item("FROM_ID")->Caption.LText(), "From Id. : D01");

    // One code, holding a quote: "For Id.".
    set("FROM_ID", Quoted_Distr);
    set("TO_ID", Quoted_Distr);
    const Rows quoted = run();
    ASSERT_EQ(quoted.size(), 2u);
    EXPECT_EQ(quoted[1][0], "T5");
    EXPECT_EQ(report()->Header_Item("FROM_ID")->Caption.LText(), "For Id. : D1'X");
    EXPECT_EQ(report()->Header_Item("FROM_ID")->Caption.AText(), "لرقم : D1'X");

    // No kind ticked: no kind condition, every kind prints.
    for (const char* id :
         {"CASH_INV_CHECKBOX", "RE_CASH_INV_CHECKBOX", "CR_INV_CHECKBOX", "RE_CR_INV_CHECKBOX"})
        set(id, "0");
    set("FROM_ID", "D02");
    set("TO_ID", "D02");
    EXPECT_EQ(run().size(), 3u);

    // Items grouped first, then the distributor: the sale splits by item.
    set("CR_INV_CHECKBOX", "1");
    for (int i = 0; i < lists().Obj_List()->Items_Count(); ++i)
        if (lists().Obj_List()->Get_Buffer_Item(i) == "ST_ITEM")
            lists().Obj_List()->set_Selected_Item(i);
    lists().Sel();
    lists().Order_List()->set_Selected_Item(1);
    lists().Up();
    EXPECT_EQ(run(), (Rows{{"# Items : I14   Item I14"},
                           {"# Distr Id : D02   Name D02"},
                           {"T1", "R1", "2026-03-10", "Credit AR Inv.", "G1", "Salem", "Branch One",
                            "200", "6", "180"},
                           {"# Items : INS   Item INS"},
                           {"# Distr Id : D02   Name D02"},
                           {"T1", "R1", "2026-03-10", "Credit AR Inv.", "G1", "Salem", "Branch One",
                            "100", "0", "90"}}));
}

// The additional conditions: an accepted item range narrows the rows; a cancelled choice leaves
// no condition and an empty list.
TEST_P(Sales_Trans_Pair, AdditionalConditionsNarrowTheRows) {
    sales_trans_world();
    if (HasFatalFailure()) return;
    open();
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    set("FROM_ID", "D02");
    set("TO_ID", "D02");
    test::Modal_Watch<TSQLWhere_Form> accept([](TSQLWhere_Form& dialog) {
        ASSERT_EQ(dialog.Chosen_Selection()->Query_Fld_Name, "INV_IT.ITEM_ID");
        dialog.From_Id_Edit()->set_AsText("I14");
        dialog.To_Id_Edit()->set_AsText("I14");
        dialog.Next_Id()->set_AsText("I14");
        dialog.Add_To_Condition_List(nullptr);
        dialog.O_PFrmProp1DoIt(&dialog);
    });
    query_->Button("Adv_Selection")->Click_Button();
    ASSERT_TRUE(accept.Seen());
    EXPECT_EQ(query_->Extra_Where().count(), 1);
    const Rows rows = run();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][7], "200");
    EXPECT_EQ(rows[2][7], "-50");

    test::Modal_Watch<TSQLWhere_Form> cancel(
        [](TSQLWhere_Form& dialog) { dialog.set_ModalResult(plat::modal::cancel); });
    query_->Button("Adv_Selection")->Click_Button();
    ASSERT_TRUE(cancel.Seen());
    EXPECT_EQ(query_->Extra_Where().count(), 0);
    EXPECT_EQ(dynamic_cast<O_ListBox*>(query_->Criteria("WHERE_LIST"))->Items_Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Trans_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
