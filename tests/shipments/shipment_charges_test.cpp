// Tests of the shipping charge and its invoice on both databases: the charge of a shipment type,
// weight and points, the same charge from the totals' recalculation, the charge invoice written,
// re-priced and deleted with its rounded tax, its return, and the stock lines of the fees item.
#include "shipments/shipment_charges.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/data_table.h"
#include "data/error_log.h"
#include "invoices/ds_abs_inv.h"
#include "shipments/shipment_lookups.h"
#include "shipments/shipment_totals.h"
#include "tests/shipments/shipment_process_fixture.h"

namespace qzv::test {
namespace {

class Shipment_Charges : public Shipment_Process_Test {};

TEST_P(Shipment_Charges, WeightPriceOfTypeWeightAndPoints) {
    price("C1", "P1", "1", "0000", "0", "0", "0", "10");  // 10 a kilogram
    fee_slices();
    O_Data_Table slices;
    ASSERT_EQ(Load_Ship_Fees_Disc(sid_, slices), 0);
    const struct {
        bool no_charge;
        long double fixed, weight, bp;
        const char* price;  // "price ratio discount"
    } cases[] = {
        {true, 25, 5, 0, "0 0 0"},      {false, 25, 0, 500, "20 20 5"},
        {false, 0, 0, 100, "0 0 0"},    {false, 0, -2, 100, "0 0 0"},
        {false, 0, 5, 350, "40 20 10"}, {false, 0, 5, 1200, "50 0 0"},
        {false, 0, 5, 300, "45 10 5"},
    };
    for (const auto& c : cases) {
        T_Weight_Price_Input input{c.no_charge, c.fixed, Logic_False, c.weight,
                                   "1",         "P1",    "C1",        c.bp};
        const T_Weight_Price p = Calc_Weight_Price(sid_, input, slices);
        EXPECT_EQ(Num_To_Text(p.Price) + " " + Num_To_Text(p.Disc_Ratio) + " " +
                      Num_To_Text(p.Disc_Amount),
                  c.price)
            << c.fixed << " " << static_cast<double>(c.weight) << " " << static_cast<double>(c.bp);
    }

    // The totals' recalculation charges the same: 5 kg and 350 points give 40; a type with a fixed
    // amount of 25 gives 25 less 20 %; a no-charge type nothing.
    insert_row("DS_SHIPMENT_TYPE_TBL", {{"DS_SHIPMENT_TYPE", "FIX"}, {"SHIPPING_AMOUNT", "25"}});
    insert_row("DS_SHIPMENT_TYPE_TBL", {{"DS_SHIPMENT_TYPE", "FREE"}, {"NO_SHIPPING_CHARGE", "1"}});
    const struct {
        const char *type, *charge;
    } types[] = {{"", "40"}, {"FIX", "20"}, {"FREE", "0"}};
    int n = 0;
    for (const auto& t : types) {
        const std::string id = "W" + std::to_string(++n);
        shipment(id, {{"DS_SHIPMENT_TYPE", t.type}});
        inv_header(
            "CR", "I" + id, "D02", "2026-03-10",
            {{"DS_SHIPMENT", id}, {"VOU_SIGN", "1"}, {"INV_WEIGHT", "4.5"}, {"TOTAL_BP", "350"}});
        ASSERT_EQ(Update_Shipment_Totals(sid_, id), 0);
        EXPECT_EQ(ship_num(id, "WEIGHT_PRICE"), t.charge) << t.type;
    }
}

TEST_P(Shipment_Charges, TheChargeInvoiceFollowsTheAmount) {
    std::string id;
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 50, id), 0);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(invoice("CR", id), "50 7 57 SH1 O / FEE 1 50 51;");
    // The same charge writes nothing (the stored tax stays as changed from outside).
    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET INV_ADD_TAX = 9");
    const std::string first = id;
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 50, id), 0);
    EXPECT_EQ(invoice("CR", id), "50 9 57 SH1 O / FEE 1 50 51;");
    // 50 to 40: the same number, one line of 40.
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 40, id), 0);
    EXPECT_EQ(id, first);
    EXPECT_EQ(invoice("CR", id), "40 5.6 45.6 SH1 O / FEE 1 40 51;");
    // The tax is rounded as a local amount: 14 % of 33.33 is 4.67.
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 33.33L, id), 0);
    EXPECT_EQ(invoice("CR", id), "33.33 4.67 38 SH1 O / FEE 1 33.33 51;");
    // Without a fees item the number is forgotten and the invoice stays.
    set_param("DS_SHIPMENT_FEES_ITEM", "");
    std::string kept = id;
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 20, kept), 0);
    EXPECT_EQ(kept, "");
    EXPECT_NE(invoice("CR", id), "(none)");
    set_param("DS_SHIPMENT_FEES_ITEM", "FEE");
    // No distributor: nothing; a charge of 0 deletes the invoice.
    T_Charge_Doc nobody = doc_;
    nobody.Distr_Id.clear();
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, nobody, 0, id), 0);
    EXPECT_EQ(id, first);
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 0, id), 0);
    EXPECT_EQ(id, "");
    EXPECT_EQ(invoice("CR", first), "(none)");
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL"), 0);
}

TEST_P(Shipment_Charges, RepriceReturnAndStockLines) {
    std::string id;
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 50, id), 0);
    shipment("SH1", {{"WEIGHT_PRICE", "30"}, {"SHIP_AMOUNT_INV_ID", id}});
    ASSERT_EQ(Reprice_Charge_Invoice(sid_, writer_, "SH1"), 0);
    EXPECT_EQ(invoice("CR", id), "30 4.2 34.2 SH1 O / FEE 1 30 51;");
    EXPECT_EQ(Reprice_Charge_Invoice(sid_, writer_, "NONE"), 0);

    // The return carries no tax.
    std::string ret;
    ASSERT_EQ(Write_Charge_Return(sid_, writer_, doc_, id, 34.2L, ret), 0);
    EXPECT_EQ(invoice("RD", ret), "34.2 0 34.2 SH1 O / FEE 1 34.2 51;");
    EXPECT_EQ(column("AR_INV_TBL", "ORG_INV_ID", "DOC_ID='" + ret + "'", "1"), id);
    std::string none;
    ASSERT_EQ(Write_Charge_Return(sid_, writer_, doc_, id, 0, none), 0);
    EXPECT_EQ(none, "");
    ASSERT_EQ(Delete_Charge_Return(sid_, writer_, ret), 0);
    EXPECT_EQ(invoice("RD", ret), "(none)");
    EXPECT_EQ(Delete_Charge_Return(sid_, writer_, ret), 0);

    // Stock lines written for the fees item go, the voucher's header stays, and the log says so.
    insert_row(
        "ST_TRANS_HEADERS_TBL",
        {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", "V9"}, {"ORG_VOU", id}, {"TRNSF_TYPE", "CR"}});
    insert_row("ST_TRANS_DETAILS_TBL",
               {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", "V9"}, {"COUNTER", "0001"}});
    ASSERT_EQ(Remove_Shipment_Charge_Stock_Items(sid_, "SH1"), 0);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL"), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL"), 1);
    std::ifstream in(Err_Log_Path(sid_));
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("Shipment [SH1] - Stock Voucher items for shipment inv amount Id [" +
                             id + "] - is found with stock id V9 and the system delete its items"),
              std::string::npos);
    EXPECT_EQ(Remove_Shipment_Charge_Stock_Items(sid_, "NONE"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Charges, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
