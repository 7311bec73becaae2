// Tests of the invoice save rules that need no form: the voucher kind of each invoice type, the
// printer chosen by name with and without the fallback, the stock layouts and the log line; on
// both engines, the distributor's hold read and released for the typed id only.
#include "invoices/inv_save_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/invoices/inv_rules_fixture.h"

namespace qzv::test {
namespace {

TEST(Inv_Save_Rules_Test, VoucherKindsAndStockLayouts) {
    struct Case {
        const char* type;
        const char* trans_type;
        const char* dict;
        const char* layout;
    };
    for (const Case& c : {Case{"CA", "SL_IS_SLO_O", "ST_OUT_SAL_VOU_ID", "CA_STK_INV"},
                          Case{"CR", "SL_IS_SLO_O", "ST_OUT_SAL_VOU_ID", "CR_STK_INV"},
                          Case{"RC", "SL_RC_SLI_I", "ST_IN_SAL_VOU_ID", "RET_CA_STK_INV"},
                          Case{"RD", "SL_RC_SLI_I", "ST_IN_SAL_VOU_ID", ""}}) {
        const T_Inv_Voucher_Kind kind = Inv_Voucher_Kind(c.type);
        EXPECT_EQ(kind.Trans_Type, c.trans_type) << c.type;
        EXPECT_EQ(kind.Dict_Id, c.dict) << c.type;
        EXPECT_EQ(Inv_Stock_Layout(c.type), c.layout) << c.type;
    }
}

TEST(Inv_Save_Rules_Test, PrinterChoices) {
    const std::vector<std::string> printers = {"Front", "Store", "PDF file"};
    EXPECT_EQ(Choose_Inv_Printer(printers, "Store", false), "Store");
    // A credit invoice's printer falls back to the first; the others' do not.
    EXPECT_EQ(Choose_Inv_Printer(printers, "Gone", true), "Front");
    EXPECT_EQ(Choose_Inv_Printer(printers, "Gone", false), "");
    EXPECT_EQ(Choose_Inv_Printer({}, "Gone", true), "");
}

TEST(Inv_Save_Rules_Test, TheLogLineAsWritten) {
    T_Inv_Log_Facts facts{false,   "0100007", "2026-03-14", "D02",
                          "103.4", "ADMIN",   "2026-03-15", "09:05:01"};
    EXPECT_EQ(Inv_Log_Line(facts),
              "not printed -- inv no 0100007- inv date 2026-03-14- distr D02 amount 103.4- User "
              "Id : <ADMIN>  Date :<2026-03-15>  Time :<09:05:01> ");
    facts.Printed = true;
    EXPECT_EQ(Inv_Log_Line(facts).substr(0, 20), "is  printed -- inv n");
}

class Inv_Save_Rules_Db : public Inv_Rules_Test {};

// An id with quotes is a value: it finds its own row, and one written to widen the condition
// finds and releases nothing.
TEST_P(Inv_Save_Rules_Db, TheHoldIsReadAndReleasedForTheTypedIdOnly) {
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "O'Brien"}, {"HOLD_CRE", "1"}});
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "D2"}, {"HOLD_CRE", "1"}});
    for (const char* id : {"' OR '1'='1", "x\" OR \"1\"=\"1"}) {
        EXPECT_FALSE(Distr_Is_Held(sid_, id)) << id;
        EXPECT_EQ(Release_Distr_Hold(sid_, id), 0) << id;
    }
    EXPECT_EQ(count("DS_DISTR_TBL", "HOLD_CRE='1'"), 2);
    EXPECT_TRUE(Distr_Is_Held(sid_, "O'Brien"));
    EXPECT_EQ(Release_Distr_Hold(sid_, "O'Brien"), 0);
    EXPECT_FALSE(Distr_Is_Held(sid_, "O'Brien"));
    EXPECT_EQ(count("DS_DISTR_TBL", "HOLD_CRE='1'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Save_Rules_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
