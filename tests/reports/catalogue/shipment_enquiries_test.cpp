// The shipment enquiries' rules: the delivery list's status and held conditions, the delivery
// summary's bound code range, and the shipment print's item quantities.
#include <gtest/gtest.h>

#include <string>

#include "reports/catalogue/pair_declarations.h"
#include "reports/catalogue/shipment_places.h"
#include "reports/catalogue/shipment_print.h"

namespace qzv {
namespace {

// Checks the condition texts and the quantity arithmetic behind the shipment list, summary and
// print, all without a database. The filters return SQL pieces that begin with their own "and",
// ready to follow an existing condition, and are compared character by character. The last test
// feeds JSON to Read_Pair_Declaration and follows the result from the query's controls down to the
// groups of a table.
TEST(Shipment_Enquiries, DeliveryStatusAndHeldConditions) {
    // The three flags stand for the statuses "1", "2" and "6" in that order, so the first and
    // third join two conditions with OR.
    EXPECT_EQ(Delivery_Status_Filter(true, false, true),
              "and ((DS_SHIPMENT.SHIPMENT_STATUS =\"1\") OR (DS_SHIPMENT.SHIPMENT_STATUS =\"6\"))");
    EXPECT_EQ(Delivery_Status_Filter(false, true, false),
              "and ((DS_SHIPMENT.SHIPMENT_STATUS =\"2\"))");
    // With no status ticked the condition stays and compares with XXXX, so clearing the boxes does
    // not widen the list to every status.
    EXPECT_EQ(Delivery_Status_Filter(false, false, false),
              "and DS_SHIPMENT.SHIPMENT_STATUS =\"XXXX\"");
    // Not held covers a missing value as well as one below "1", such as "0"; a plain comparison
    // would lose the NULL rows.
    const std::string not_held = " ((DS_SHIPMENT.HELD is NULL) OR (DS_SHIPMENT.HELD < \"1\"))";
    EXPECT_EQ(Delivery_Held_Filter(true, false), "and (" + not_held + ")");
    EXPECT_EQ(Delivery_Held_Filter(false, true), "and ((DS_SHIPMENT.HELD = \"1\"))");
    EXPECT_EQ(Delivery_Held_Filter(true, true),
              "and ((" + not_held + " OR (DS_SHIPMENT.HELD = \"1\")))");
    // Unlike the status filter, neither box ticked means no condition at all.
    EXPECT_EQ(Delivery_Held_Filter(false, false), "");
    // "1" sorts by state and "2" by zone, each with the place as second key; "0" sorts by place
    // alone.
    EXPECT_EQ(Shipment_Place_Order("1"), "PLACE.DS_STATE,PLACE.DS_SHIPMENT_PLACE");
    EXPECT_EQ(Shipment_Place_Order("2"), "PLACE.DS_SHIPMENT_ZONE,PLACE.DS_SHIPMENT_PLACE");
    EXPECT_EQ(Shipment_Place_Order("0"), "PLACE.DS_SHIPMENT_PLACE");
}

TEST(Shipment_Enquiries, DeliverySummaryRangeIsBound) {
    const T_Sql_Fragment f = Delivery_Id_Filter("DS_SM.DS_SM", "A'1", "B\" or 1=1");
    EXPECT_EQ(f.sql, "And DS_SM.DS_SM >=:FROM_ID and DS_SM.DS_SM <=:TO_ID ");
    // Fatal, because the next checks index the parameters by position: the lower bound first, then
    // the upper one.
    ASSERT_EQ(f.params.count(), 2);
    EXPECT_EQ(f.params.items()[0].text, "A'1");
    EXPECT_EQ(f.params.items()[1].text, "B\" or 1=1");
}

TEST(Shipment_Enquiries, PrintItemQuantities) {
    struct Case {
        const char* type = "";
        long double inv = 0, inv_st = 0, issued = 0;
        bool has = false;
        long double dlv = 0, rcv = 0, rsrv = 0;
    };
    // In the first case 9 issued less the 4 of the invoice itself gives 5 delivered, 4 + 5 = 9
    // received and 10 - 9 = 1 still reserved. With 3 issued the difference stops at 0, so 4 are
    // received and 6 reserved.
    for (const Case& c : {Case{"CR", 10, 4, 9, true, 5, 9, 1},
                          // Issues below the invoice's own stock quantity deliver nothing more.
                          Case{"CR", 10, 4, 3, true, 0, 4, 6}, Case{"CR", 2, 0, 0, true, 0, 0, 2},
                          Case{"SL_IS_SLO_O", 0, 9, 0, false}}) {
        const T_Ship_Print_Qtys q = Ship_Print_Item_Qtys(c.type, c.inv, c.inv_st, c.issued);
        // The sales issue type gets no values: its quantities stay 0 although an invoice stock
        // quantity of 9 is passed.
        EXPECT_EQ(q.Has_Values, c.has) << c.type;
        EXPECT_EQ(q.Stock_Dlv_Qty, c.dlv) << c.type << " " << static_cast<double>(c.issued);
        EXPECT_EQ(q.Total_Rcv_Qty, c.rcv) << c.type << " " << static_cast<double>(c.issued);
        EXPECT_EQ(q.Rsrv_Qty, c.rsrv) << c.type << " " << static_cast<double>(c.issued);
    }
    EXPECT_EQ(Ship_Print_Doc_Type_Dict("CR"), "AR_CREDIT_INV");
    EXPECT_EQ(Ship_Print_Doc_Type_Dict("SL_IS_SLO_O"), "ST_OUT_SAL_VOU_ID");
    // A type without a dictionary gives an empty id.
    EXPECT_EQ(Ship_Print_Doc_Type_Dict("ST_RS_RSO_O"), "");
}

// The parts of a declaration a master report needs: named queries (one driving the report),
// value items of the header and footer, a table on a named query, hidden groups with their
// dictionary, and range checks of code edits.
TEST(Shipment_Enquiries, ReadsMasterReportDeclarations) {
    const T_Pair_Declaration d = Read_Pair_Declaration(R"({
      "Query": {"Id": "Q_M", "ROForm_Id": "R_M",
                "Controls": [{"Id": "FROM_X", "Kind": "code", "Valid": "first_exist"}]},
      "Report": {"Query": "Head", "Separate_Pages": false,
                 "Queries": [{"Id": "Head", "SQL": ["SELECT 1"]}, {"Id": "Other", "SQL": []}],
                 "Header": [{"Id": "L"}, {"Id": "V", "Kind": "number", "Field": "F",
                             "Dict_Id": "D", "Decimals": 2, "Caption": ["أ", "V"]}],
                 "Footer": [{"Id": "W", "Kind": "date", "Field": "G", "Latin_Field": "H"}],
                 "Tables": [{"Id": "T", "Query": "Other",
                             "Groups": [{"Id": "G", "Field": "F", "Dict_Id": "D",
                                         "Level": 0, "Hidden": true}]}]}})");
    EXPECT_EQ(d.Query.Controls[0].Valid, "first_exist");
    const T_Pair_Report_Form& r = d.Report;
    EXPECT_EQ(r.Query_Id, "Head");
    EXPECT_FALSE(r.Separate_Pages);
    // The sizes are asserted fatally before the lists are indexed, as an index past the end would
    // be undefined behaviour.
    ASSERT_EQ(r.Queries.size(), 2u);
    EXPECT_EQ(r.Queries[0].SQL[0], "SELECT 1");
    ASSERT_EQ(r.Header.size(), 2u);
    // An item without a Kind is no value item; V has one and is.
    EXPECT_FALSE(r.Header[0].Is_Value);
    EXPECT_TRUE(r.Header[1].Is_Value);
    EXPECT_EQ(r.Header[1].Kind, pcoNumber);
    // Without a Latin_Field of its own the item uses its Field for both languages; the footer's W
    // names H and keeps it.
    EXPECT_EQ(r.Header[1].Latin_Field, "F");
    EXPECT_EQ(r.Header[1].Decimals, 2);
    ASSERT_EQ(r.Footer.size(), 1u);
    EXPECT_EQ(r.Footer[0].Kind, pcoDate);
    EXPECT_EQ(r.Footer[0].Latin_Field, "H");
    EXPECT_EQ(r.Tables[0].Query_Id, "Other");
    EXPECT_TRUE(r.Tables[0].Groups[0].Hidden);
    EXPECT_EQ(r.Tables[0].Groups[0].Dict_Id, "D");
    EXPECT_EQ(r.Tables[0].Groups[0].Level, 0);
    // A value item of an unknown kind is refused.
    EXPECT_ANY_THROW(Read_Pair_Declaration(
        R"({"Query": {"Id": "Q_M", "ROForm_Id": "R_M"},
            "Report": {"Header": [{"Id": "V", "Kind": "gauge"}]}})"));
}

}  // namespace
}  // namespace qzv
