// The rules of the item enquiries: the pieces of the undelivered items' "for" kinds, the
// condition narrowing a balance, the tax group's value, the deletions' order and filter, and
// the other-branch voucher heading.
#include <gtest/gtest.h>

#include <string>

#include "reports/catalogue/deleted_issues.h"
#include "reports/catalogue/item_delivery.h"
#include "reports/catalogue/item_tax.h"
#include "reports/catalogue/other_branch.h"

namespace qzv {
namespace {

// Checks the functions that build SQL pieces, sort orders and captions for the item enquiries by
// comparing their results with exact texts, without a database. Part of what they return is meant
// to be pasted into a statement, so the tests also cover the inputs for which they must return an
// empty text. The deletion filter binds its kind as a parameter, while the balance condition
// writes its value as a quoted literal.
TEST(Item_Enquiry_Rules, NonDeliveredPiecesAndBalanceCondition) {
    const T_Non_Dlv_Pieces item = Non_Dlv_Items_Pieces("ST_ITEM", "ITEM_ID");
    EXPECT_EQ(item.Order_Ctrl, "B.ITEM_ID");
    EXPECT_EQ(item.Obj_Fld_Name, "");
    EXPECT_EQ(item.Rep_Fld_Name, "B.ITEM_ID");
    // The dictionary id is matched without regard to case and comes out in upper case as the table
    // name. MAX lets the names stand in a grouped select without being group keys.
    const T_Non_Dlv_Pieces store = Non_Dlv_Items_Pieces("st_store", "STORE_ID");
    EXPECT_EQ(store.Order_Ctrl, "A.STORE_ID,B.ITEM_ID");
    EXPECT_EQ(store.Obj_Fld_Name,
              ",MAX(ST_STORE.ANAME) As ID_ANAME,MAX(ST_STORE.LNAME) As ID_LNAME");
    EXPECT_EQ(store.Rep_Fld_Name, "A.STORE_ID");
    EXPECT_EQ(Non_Dlv_Items_Pieces("DS_DISTR", "DISTR_ID").Obj_Fld_Name,
              ",MAX(DS_DISTR.ANAME) As ID_ANAME,MAX(DS_DISTR.LNAME) As ID_LNAME");
    // Another dictionary, or a key that is no column name, gives nothing to paste.
    EXPECT_EQ(Non_Dlv_Items_Pieces("AR_CASH_INV", "DOC_ID").Order_Ctrl, "");
    EXPECT_EQ(Non_Dlv_Items_Pieces("ST_STORE", "STORE_ID;DROP").Order_Ctrl, "");

    // The row's value goes in as a literal, a quote inside doubled.
    EXPECT_EQ(Non_Dlv_Balance_Condition(ndtStore, "STORE_ID", "S\"1"), "And A.STORE_ID=\"S\"\"1\"");
    EXPECT_EQ(Non_Dlv_Balance_Condition(ndtDistr, "DISTR_ID", "D02"), "And B.DISTR_ID=\"D02\"");
    // The item kind needs no narrowing condition.
    EXPECT_EQ(Non_Dlv_Balance_Condition(ndtItem, "ITEM_ID", "I14"), "");
    // The key is pasted after the table alias, so A.X, which carries a dot of its own, yields no
    // condition.
    EXPECT_EQ(Non_Dlv_Balance_Condition(ndtStore, "A.X", "1"), "");
}

TEST(Item_Enquiry_Rules, TaxOrderAndGroupValue) {
    EXPECT_EQ(Items_Tax_Order_Options(false, false), "INV.DOC_DATE,INV_IT.ADD_TIME");
    EXPECT_EQ(
        Items_Tax_Order_Options(true, true),
        "INV.SL_LOC_ID,INV_IT.TAX_1_PERCENT,INV_IT.TAX_2_PERCENT,INV.DOC_DATE,INV_IT.ADD_TIME");
    // A second percentage of 0 is left out of the caption; 2.5 adds its own part, printed without
    // trailing zeros.
    EXPECT_EQ(Tax_Group_Caption(LATIN, "14", 0), "Tax : 14");
    EXPECT_EQ(Tax_Group_Caption(LATIN, "10", 2.5L), "Tax : 10+ Tax : 2.5");
    EXPECT_EQ(Tax_Group_Caption(ARABIC, "10", 5), "ضريبة : 10+ ضريبة : 5");
}

TEST(Item_Enquiry_Rules, DeletionOrderAndFilter) {
    struct Case {
        int type;
        bool by_item;
        bool by_user;
        const char* order;
    };
    // Grouping columns go in front, the user before the item, so that rows of one group stay
    // together. A distributor change sorts by VOU_DATE where the other kinds sort by VOU_ID.
    for (const Case& c :
         {Case{dkDelIssue, false, false, "A.VOU_ID,A.ADD_DATE,A.ADD_TIME"},
          Case{dkDelPrograms, true, false, "A.ITEM_ID,A.VOU_ID,A.ADD_DATE,A.ADD_TIME"},
          Case{dkChangeDistr, false, true, "A.USER_ID,A.VOU_DATE,A.ADD_DATE,A.ADD_TIME"},
          Case{dkDelIssue, true, true, "A.USER_ID,A.ITEM_ID,A.VOU_ID,A.ADD_DATE,A.ADD_TIME"}})
        EXPECT_EQ(Del_Issue_Order_By(c.type, c.by_item, c.by_user), c.order) << c.type;
    // Rows without a kind count as deleted issues, hence the IS NULL branch; an equality test
    // alone would drop them.
    const T_Sql_Fragment issue = Del_Type_Filter(dkDelIssue);
    EXPECT_EQ(issue.sql, "And (A.REC_OWNER IS NULL OR A.REC_OWNER =:P1)");
    ASSERT_EQ(issue.params.count(), 1);
    EXPECT_EQ(issue.params.items()[0].text, "1");
    const T_Sql_Fragment change = Del_Type_Filter(dkChangeDistr);
    EXPECT_EQ(change.sql, "And (A.REC_OWNER =:P1)");
    EXPECT_EQ(change.params.items()[0].text, "3");
    // Without a kind there is no condition at all, so this filter narrows nothing.
    EXPECT_EQ(Del_Type_Filter(dkNone).sql, "");
}

TEST(Item_Enquiry_Rules, OtherBranchHeading) {
    T_Other_Branch_Voucher v{"R1", "2026-03-10", "D02", "Name D02", "12345"};
    EXPECT_EQ(Other_Branch_Heading(LATIN, v),
              "Doc Id : R1 -   Date : 2026-03-10-  Distr Id : D02-Name D02-  Inv No : 12345"
              "-  Inv Branch No : 12");
    v.Distr_Name = "اسم";
    EXPECT_EQ(Other_Branch_Heading(ARABIC, v),
              "مستند رقم : R1 -   تاريخ : 2026-03-10-  الموزع : D02-اسم-  الفاتورة : 12345"
              "-  فرع الفاتورة : 12");
    // A one-character invoice is its own branch; none leaves the label alone.
    const auto ends = [&v](const std::string& end) {
        // The lambda holds v by reference and builds the heading at each call, so it sees the
        // Org_Vou set just before. The size check comes first because the subtraction is unsigned
        // and would wrap on a shorter heading.
        const std::string heading = Other_Branch_Heading(LATIN, v);
        return heading.size() >= end.size() && heading.substr(heading.size() - end.size()) == end;
    };
    v.Org_Vou = "7";
    EXPECT_TRUE(ends("-  Inv No : 7-  Inv Branch No : 7"));
    v.Org_Vou = "";
    EXPECT_TRUE(ends("-  Inv No : -  Inv Branch No : "));
}

}  // namespace
}  // namespace qzv
