// The branch daily invoices on SQLite and MariaDB, numbered by their registered dictionary: a
// day's sales of 10 with a return of 4 give a line of 6 at the net value's price, an item sold
// and fully returned no line; two service centres of a day two invoices with consecutive
// numbers, each totalling its own lines; a second run over the range replaces the first one's
// invoices; a range without sales deletes its invoices and counts none. The view form shows a
// generated invoice, its centre named and its lines alone, and refuses a number of none; an
// invoice without a print layout is not printed in silence.
#include "stock/desktop/branch_inv_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "tests/stock/desktop/stock_forms_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/form_ids.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

class Branch_Invoices_Test : public Stock_Forms_Test {
protected:
    // A sales document of the centre and day (sign 1 a sale, -1 a return) with its lines
    // (item, quantity, net total).
    void document(const std::string& type, const std::string& id, const std::string& centre,
                  const std::string& day, int sign,
                  std::initializer_list<std::tuple<const char*, const char*, const char*>> lines) {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", type},
                                  {"DOC_ID", id},
                                  {"SL_LOC_ID", centre},
                                  {"DOC_DATE", day},
                                  {"STORE_ID", Store_Id},
                                  {"VOU_SIGN", std::to_string(sign)},
                                  {"VOID", "0"}});
        int counter = 0;
        for (const auto& [item_id, qty, net] : lines)
            insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", type},
                                                 {"DOC_ID", id},
                                                 {"COUNTER", "000" + std::to_string(++counter)},
                                                 {"ITEM_ID", item_id},
                                                 {"QTY", qty},
                                                 {"NET_TOTAL", net}});
    }
    T_Branch_Inv_Run run(const char* from, const char* to) {
        T_Branch_Inv_Run result;
        EXPECT_EQ(Generate_Branch_Invoices(sid_, from, to, result), 0);
        return result;
    }
    std::string value(const std::string& table, const std::string& field,
                      const std::string& where) {
        auto r =
            outside_.open_query("SELECT " + field + " FROM " + phys(table) + " WHERE " + where);
        return r->eof() ? "-" : r->value(field).as_text();
    }
};

TEST_P(Branch_Invoices_Test, ADayOfTwoCentres) {
    document("CA", "S1", "1", "2026-03-05", 1, {{"I14", "10", "100"}, {"I105", "2", "30"}});
    document("RC", "R1", "1", "2026-03-05", -1, {{"I14", "4", "40"}, {"I105", "2", "30"}});
    document("CA", "S2", "40", "2026-03-05", 1, {{"I105", "3", "33"}});
    // Another day, outside the range.
    document("CA", "S3", "1", "2026-03-07", 1, {{"I14", "1", "10"}});
    const T_Branch_Inv_Run first = run("2026-03-05", "2026-03-06");
    EXPECT_EQ(first.Inv_Count, 2);
    ASSERT_FALSE(first.First_Inv_Id.empty());
    EXPECT_EQ(first.Last_Inv_Id, Increment_Text_Number(first.First_Inv_Id, 1));
    EXPECT_EQ(count("DS_BRANCH_INV_TBL"), 2);
    // Centre 1: 10 - 4 = 6 of I14 at 60 / 6; I105 fully returned has no line.
    const std::string one = "DOC_ID='" + first.First_Inv_Id + "'";
    EXPECT_EQ(count("DS_BRANCH_INV_ITEM_TBL", one), 1);
    EXPECT_EQ(count("DS_BRANCH_INV_ITEM_TBL", one + " AND ITEM_ID='I14' AND QTY=6 AND PRICE=10 "
                                                    "AND NET_TOTAL=60 AND COUNTER='0001'"),
              1);
    EXPECT_EQ(count("DS_BRANCH_INV_TBL", one + " AND SL_LOC_ID='1' AND NET_VAL=60"), 1);
    const std::string two = "DOC_ID='" + first.Last_Inv_Id + "'";
    EXPECT_EQ(count("DS_BRANCH_INV_TBL", two + " AND SL_LOC_ID='40' AND NET_VAL=33"), 1);
    EXPECT_EQ(count("DS_BRANCH_INV_ITEM_TBL", two + " AND PRICE=11"), 1);

    // Again: the first run's invoices are replaced by two new ones.
    const T_Branch_Inv_Run second = run("2026-03-05", "2026-03-06");
    EXPECT_EQ(second.Inv_Count, 2);
    EXPECT_EQ(count("DS_BRANCH_INV_TBL"), 2);
    EXPECT_EQ(count("DS_BRANCH_INV_ITEM_TBL"), 2);

    // The view form shows an invoice with its centre's name and its lines alone; a number of
    // none is refused.
    plat::Owned<TT_DS_BRANCH_INV> view(open_by_id<TT_DS_BRANCH_INV>("T_DS_BRANCH_INV"));
    view->Ctrl("Doc_Id")->set_AsText(second.First_Inv_Id);
    ASSERT_EQ(view->Ctrl("Doc_Id")->DoValidate(), Logic_True)
        << ::testing::PrintToString(messages_.texts);
    EXPECT_EQ(Trim_Text(view->ITEMS_GRID->Get_astext("ITEM_ID_COL", 1)), "I14");
    EXPECT_EQ(Trim_Text(view->ITEMS_GRID->Get_astext("ITEM_NAME", 1)), "Item I14");
    EXPECT_EQ(view->ITEMS_GRID->Row_Count(), 1);
    EXPECT_EQ(view->Ctrl_Text("LOC_NAME_DISPLAY"), "Centre One");
    // Without a print layout the print command says so (-1241), as the run of a range does
    // once for all its invoices.
    messages_.texts.clear();
    view->Do_Print_Form(view.get());
    EXPECT_EQ(view->Last_Print(), Logic_False);
    EXPECT_TRUE(messages_.last_holds("-1241")) << ::testing::PrintToString(messages_.texts);
    view->Clear_Form();
    view->Ctrl("Doc_Id")->set_AsText("NONE");
    EXPECT_EQ(view->Ctrl("Doc_Id")->DoValidate(), Logic_False);
    view.reset();

    // Printed in number order: both centres, then centre 40 alone.
    plat::Owned<TP_DS_BRANCH_INV_PRINT> print(
        dynamic_cast<TP_DS_BRANCH_INV_PRINT*>(Create_Form_By_Id("P_DS_BRANCH_INV_PRINT")));
    ASSERT_NE(print.get(), nullptr);
    print->set_session_id(sid_);
    print->set_Language(LATIN);
    print->Activate_Form();
    for (O_Date_Range_Edit* date : {print->FROM_DATE, print->TO_DATE})
        date->set_AsDate("2026-03-05");
    messages_.texts.clear();
    print->O_PFrmProp1DoIt(nullptr);
    EXPECT_EQ(print->Printed_Ids(),
              (std::vector<std::string>{second.First_Inv_Id, second.Last_Inv_Id}));
    ASSERT_EQ(messages_.texts.size(), 1u) << ::testing::PrintToString(messages_.texts);
    EXPECT_TRUE(messages_.last_holds("-1241"));
    for (O_EDIT* centre : {print->FROM_SL_LOC_ID, print->TO_SL_LOC_ID}) centre->set_AsText("40");
    print->O_PFrmProp1DoIt(nullptr);
    EXPECT_EQ(print->Printed_Ids(), std::vector<std::string>{second.Last_Inv_Id});
    print.reset();

    // No sales in the range: its invoices go, none is written.
    outside_.execute("DELETE FROM " + phys("AR_INV_TBL") + " WHERE DOC_DATE < '2026-03-07'");
    const T_Branch_Inv_Run empty = run("2026-03-05", "2026-03-06");
    EXPECT_EQ(empty.Inv_Count, 0);
    EXPECT_EQ(empty.Last_Inv_Id, "");
    EXPECT_EQ(count("DS_BRANCH_INV_TBL"), 0);
    EXPECT_EQ(count("DS_BRANCH_INV_ITEM_TBL"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Branch_Invoices_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
