// The sales transactions rules: a dictionary's column, the grouping and ordering texts of the
// order entries with their title, the document kinds' condition, the code range filter with its
// codes bound and its caption.
#include "reports/catalogue/sales_transactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reports/catalogue/sales_transactions_fixture.h"

namespace qzv {
namespace {

// Compares the builders' texts as whole strings, then reads one sum from a database. The TEST
// cases pass literal values and need no setup, so every space and quote in the expected SQL
// counts. Sales_Trans_Db draws on the fixture, whose SetUp starts the dictionaries before
// sales_trans_world writes its rows; Sa_Trans_Added_Tax then reads those rows through sid_.
TEST(Sales_Transactions, DictionaryColumns) {
    EXPECT_EQ(Sa_Trans_Dict_Fld("DS_DISTR", "DISTR_ID"), "INV.DISTR_ID");
    EXPECT_EQ(Sa_Trans_Dict_Fld("ST_ITEM", "ITEM_ID"), "INV_IT.ITEM_ID");
    EXPECT_EQ(Sa_Trans_Dict_Fld("CC", "CC_ID"), "INV_IT.CC_ID");
    // The group is qualified by ST_ITEM and not INV_IT, though the fixture's lines carry an
    // IT_GRP_ID of their own.
    EXPECT_EQ(Sa_Trans_Dict_Fld("ST_GROUP", "IT_GRP_ID"), "ST_ITEM.IT_GRP_ID");
    // The field COLOR_ID does not reach the result: the column is DA_ followed by the dictionary
    // id.
    EXPECT_EQ(Sa_Trans_Dict_Fld("DICT_COLOR", "COLOR_ID"), "INV.DA_DICT_COLOR");
}

TEST(Sales_Transactions, OrderFollowsTheListWithTheChosenEntryInItsPlace) {
    const T_Order_Entry distr{"DS_DISTR", "DISTR_ID", {"العضو", "Distr Id"}};
    const T_Order_Entry item{"ST_ITEM", "ITEM_ID", {"الأصناف", "Items"}};
    const T_Order_Entry loc{"SA_SA_LOC", "SL_LOC_ID", {"منافذ البيع", "Sales Locations"}};
    struct Case {
        const char* name = "";
        std::vector<T_Order_Entry> entries;
        T_Order_Entry chosen;
        const char* option = "";
        const char* title_l = "";
        const char* title_a = "";
    };
    for (const Case& k : {
             Case{"chosen first",
                  {distr, item, loc},
                  distr,
                  "INV.DISTR_ID, INV_IT.ITEM_ID, INV.SL_LOC_ID",
                  "Distr Id  then  Items  then  Sales Locations",
                  "العضو  ثم  الأصناف  ثم  منافذ البيع"},
             Case{"chosen between",
                  {item, distr},
                  distr,
                  "INV_IT.ITEM_ID, INV.DISTR_ID",
                  "Items  then  Distr Id",
                  "الأصناف   ثم   العضو"},
             // The range's own column stands for the chosen entry, added when not listed.
             Case{"chosen missing",
                  {item},
                  distr,
                  "INV_IT.ITEM_ID, INV.DISTR_ID",
                  "Items  then  Distr Id",
                  "الأصناف   ثم   العضو"},
             Case{"alone", {distr}, distr, "INV.DISTR_ID", "Distr Id", "العضو"},
         }) {
        SCOPED_TRACE(k.name);
        const T_Sa_Trans_Order order = Sa_Trans_Order(k.entries, k.chosen, "INV.DISTR_ID");
        EXPECT_EQ(order.Order_Option, k.option);
        // Grouping and ordering share the option as prefix but end differently: the groups close
        // on document number and type, which keeps two documents of one date apart, while the
        // order closes on when the line was added.
        EXPECT_EQ(order.Group_By,
                  std::string(k.option) + " , INV.DOC_DATE, INV_IT.DOC_ID, INV_IT.DOC_TYPE");
        EXPECT_EQ(order.Order_By,
                  std::string(k.option) + " , INV.DOC_DATE, DETAIL_ADD_DATE, DETAIL_ADD_TIME");
        EXPECT_EQ(order.Title.L, k.title_l);
        // Arabic titles are compared to the space: the first case has two spaces on each side of
        // the joining word, the second and third have three.
        EXPECT_EQ(order.Title.A, k.title_a);
    }
}

TEST(Sales_Transactions, KindsTitleAndRange) {
    // No kind ticked gives an empty text, so the query is left without a kind condition instead of
    // selecting nothing.
    EXPECT_EQ(Sa_Trans_Flag_Type(false, false, false, false), "");
    EXPECT_EQ(Sa_Trans_Flag_Type(true, false, false, false), " AND (  FLAG_TYPE=\"CA\"  )");
    EXPECT_EQ(Sa_Trans_Flag_Type(true, true, true, true),
              " AND (  FLAG_TYPE=\"CA\"  OR  FLAG_TYPE=\"RC\"  OR  FLAG_TYPE=\"CR\"  OR "
              " FLAG_TYPE =\"RD\"  )");
    // The flags run CA, RC, CR, RD, so the second and fourth give RC and RD.
    EXPECT_EQ(Sa_Trans_Flag_Type(false, true, false, true),
              " AND (  FLAG_TYPE=\"RC\"  OR  FLAG_TYPE =\"RD\"  )");

    const T_Pair_Text title = Sa_Trans_Report_Title({"العضو", "Distr Id"});
    EXPECT_EQ(title.L, " Sales Trans. Report ( Distr Id )");
    EXPECT_EQ(title.A, "كشف حركة المبيعات  ( العضو ) ");

    // The codes are bound, a quote included, never written into the text.
    const T_Sql_Fragment range = Code_Range_Filter("INV.DISTR_ID", "D'1", "D9");
    EXPECT_EQ(range.sql, " And INV.DISTR_ID >= :FROM_CODE And INV.DISTR_ID <= :TO_CODE");
    ASSERT_EQ(range.params.count(), 2);
    EXPECT_EQ(range.params.Find("FROM_CODE")->text, "D'1");
    EXPECT_EQ(range.params.Find("TO_CODE")->text, "D9");
    // Without a column there is no condition, even with both codes given.
    EXPECT_TRUE(Code_Range_Filter("", "A", "B").sql.empty());

    // The trailing blank is ignored: both codes count as D01, so the caption speaks of one code,
    // not of a range.
    EXPECT_EQ(Code_Range_Caption("D01", "D01 ").L, "For Id.");
    EXPECT_EQ(Code_Range_Caption("D01", "D01").A, "لرقم");
    EXPECT_EQ(Code_Range_Caption("D01", "D02").L, "From Id.");
    EXPECT_EQ(Code_Range_Caption("D01", "D02").A, "من رقم");
}

class Sales_Trans_Db : public test::Sales_Trans_Test {};

// The added tax of a document sums its tax rows; another kind or document has none.
TEST_P(Sales_Trans_Db, AddedTaxOfADocument) {
    sales_trans_world();
    // A fatal assertion inside a helper only leaves that helper, so the test must stop itself
    // before it reads half-written rows.
    if (HasFatalFailure()) return;
    // The two rows of T1 add 7 + 3 = 10; the SUBTRACT_TAX of 1 on the first row is not taken off.
    EXPECT_EQ(Sa_Trans_Added_Tax(sid_, "T1", "CR"), 10);
    EXPECT_EQ(Sa_Trans_Added_Tax(sid_, "T1", "RD"), 0);
    // T3 is a stored document without tax rows, and its sum is 0.
    EXPECT_EQ(Sa_Trans_Added_Tax(sid_, "T3", "CA"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Trans_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
