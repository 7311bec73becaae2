// The BP and BV queries on both databases over the kernel's fixture with a few invoices: the net
// sums (discount applied, returns subtracted, voids and unknown distributors left out) beside the
// period table (signed sums without discount), a rebuild of one distributor and a failed one, the
// truncation of the personal BP, the group BP of a downline and its plan, the returns' BP and the
// bought-with-points check (voids counted), and the activation BP with and without the
// company-wide switch.
#include "directsales/kernel/period_bp.h"

#include <gtest/gtest.h>

#include <string>

#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "directsales/kernel/distr_numbering.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

class Period_BP_Db : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        test::DS_Monthly_Periods_2026(sid_);
    }

    struct Invoice {
        const char* kind;
        const char* doc;
        const char* distr;
        const char* date;
        const char* bp;
        const char* disc = "0";
        const char* void_flag = "0";
        const char* org_inv = "";
        const char* centre = "1";
    };
    void invoice(const Invoice& i) {
        const bool ret = std::string(i.kind) == "RC" || std::string(i.kind) == "RD";
        insert_row("AR_INV_TBL",
                   {{"FLAG_TYPE", i.kind},
                    {"DOC_ID", i.doc},
                    {"DISTR_ID", i.distr},
                    {"DOC_DATE", i.date},
                    {"PERIOD_NO", std::string(i.date).substr(5, 2) == "02" ? "2" : "3"},
                    {"TOTAL_BP", i.bp},
                    {"TOTAL_BV", std::to_string(2 * std::stod(i.bp))},
                    {"DISC_RATIO", i.disc},
                    {"VOU_SIGN", ret ? "-1" : "1"},
                    {"VOID", i.void_flag},
                    {"ORG_INV_ID", i.org_inv},
                    {"SL_LOC_ID", i.centre}});
    }
    // "BP BV" of the period table's row; "(none)" without one.
    std::string period_row(const std::string& distr, const std::string& period) {
        auto r = outside_.open_query("SELECT BP, BV FROM " + phys("DS_DISTR_PERIOD_TBL") +
                                     " WHERE DISTR_ID = '" + distr + "' AND PERIOD_NO = '" +
                                     period + "'");
        if (r->eof()) return "(none)";
        return std::to_string(r->value("BP").as_integer()) + " " +
               std::to_string(r->value("BV").as_integer());
    }
};

TEST_P(Period_BP_Db, NetSumsTakeTheDiscountThePeriodTableSignsWithout) {
    invoice({"CA", "1", "D04", "2026-02-10", "100", "10"});
    invoice({"RC", "2", "D04", "2026-02-11", "20", "0", "0", "1"});
    invoice({"CA", "3", "D04", "2026-02-12", "500", "0", "1"});  // void: nowhere
    invoice({"CR", "4", "XX", "2026-02-12", "30"});              // no such distributor: table only
    invoice({"CA", "5", "D04", "2026-03-01", "7"});              // next period

    T_DS_Net_BP_BV net;
    EXPECT_EQ(Calc_Distr_Period_BP_BV(sid_, "D04", 2, net), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(net.BP), 70);
    EXPECT_DOUBLE_EQ(static_cast<double>(net.BV), 140);
    EXPECT_EQ(Calc_Distr_Net_BP_BV(sid_, "D04", "", "", "", net), 0);  // the whole history
    EXPECT_DOUBLE_EQ(static_cast<double>(net.BP), 77);
    EXPECT_EQ(Calc_Distr_Net_BP_BV(sid_, "XX", "", "", "", net), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(net.BP), 0);

    EXPECT_EQ(Rebuild_Period_BP_BV(sid_, "", "2"), 0);
    EXPECT_EQ(period_row("D04", "2"), "80 160");
    EXPECT_EQ(period_row("XX", "2"), "30 60");
    EXPECT_EQ(period_row("D04", "3"), "(none)");
    EXPECT_EQ(count("DS_DISTR_PERIOD_TBL"), 2);
}

TEST_P(Period_BP_Db, ARebuildOfOneDistributorLeavesTheOthersRows) {
    invoice({"CA", "1", "D04", "2026-02-10", "100"});
    invoice({"CA", "2", "D05", "2026-02-10", "40"});
    invoice({"CA", "3", "D05", "2026-03-10", "9"});
    Rebuild_Period_BP_BV(sid_, "", "");  // every period
    EXPECT_EQ(period_row("D05", "3"), "9 18");
    invoice({"CA", "4", "D04", "2026-02-11", "1"});
    invoice({"CA", "5", "D05", "2026-02-11", "1"});
    Rebuild_Period_BP_BV(sid_, "D04", "2");
    EXPECT_EQ(period_row("D04", "2"), "101 202");
    EXPECT_EQ(period_row("D05", "2"), "40 80");
    Delete_Period_BP_BV(sid_, "", "3");
    EXPECT_EQ(count("DS_DISTR_PERIOD_TBL"), 2);
    Delete_Period_BP_BV(sid_, "", "");
    EXPECT_EQ(count("DS_DISTR_PERIOD_TBL"), 0);
}

TEST_P(Period_BP_Db, AFailedRebuildKeepsTheOldRows) {
    invoice({"CA", "1", "D04", "2026-02-10", "100"});
    ASSERT_EQ(Rebuild_Period_BP_BV(sid_, "", "2"), 0);
    const std::string invoices = phys("AR_INV_TBL");
    outside_.execute("ALTER TABLE " + invoices + " RENAME TO " + invoices + "_AWAY");
    EXPECT_NE(Rebuild_Period_BP_BV(sid_, "", "2"), 0);
    outside_.execute("ALTER TABLE " + invoices + "_AWAY RENAME TO " + invoices);
    EXPECT_EQ(period_row("D04", "2"), "100 200");
}

TEST_P(Period_BP_Db, ThePersonalBPIsTruncatedTowardZero) {
    invoice({"CA", "1", "D04", "2026-02-10", "12.9"});
    invoice({"RC", "2", "D05", "2026-02-10", "3.5"});
    EXPECT_EQ(Get_Distr_Net_BP(sid_, "D04", "", "", ""), 12);
    EXPECT_EQ(Get_Distr_Net_BP(sid_, "D05", "", "", ""), -3);
    // The dates and the extra condition narrow the sum.
    EXPECT_EQ(Get_Distr_Net_BP(sid_, "D04", "2026-02-11", "", ""), 0);
    EXPECT_EQ(Get_Distr_Net_BP(sid_, "D04", "", "", "A.DOC_ID = \"9\""), 0);
}

TEST_P(Period_BP_Db, TheGroupBPCountsTheDistributorAndHisWholeDownline) {
    invoice({"CA", "1", "D02", "2026-02-10", "1"});
    invoice({"CA", "2", "D04", "2026-02-10", "10"});
    invoice({"CA", "3", "D11", "2026-02-10", "100"});
    invoice({"CA", "4", "D03", "2026-02-10", "1000"});   // another branch
    invoice({"CA", "5", "D01", "2026-03-10", "10000"});  // another period
    T_DS_Net_BP_BV net;
    Calc_Subtree_Period_BP_BV(sid_, "0100101001", 2, "", net);  // D02
    EXPECT_DOUBLE_EQ(static_cast<double>(net.BP), 111);
    Calc_Subtree_Period_BP_BV(sid_, "01001", 2, "", net);  // D01
    EXPECT_DOUBLE_EQ(static_cast<double>(net.BP), 1111);
    Calc_Net_BP_BV(sid_, "01001", "", "", "B.SERVICE_CENTER = \"40\"", net);
    EXPECT_DOUBLE_EQ(static_cast<double>(net.BP), 1010);  // D04 and D03
}

// The plans of the subtree queries over a few hundred distributors outside the downline, each
// with invoices in the period (MariaDB reads a table this small whole unless it knows better).
TEST_P(Period_BP_Db, SubtreeQueriesReadTheICodeIndex) {
    outside_.begin();
    for (int i = 0; i < 400; ++i) {
        const std::string id = "F" + std::to_string(1000 + i);
        outside_.execute("INSERT INTO " + phys("DS_DISTR_TBL") + " (DISTR_ID, ICODE) VALUES ('" +
                         id + "', 'Z" + id + "')");
        for (int day = 10; day < 13; ++day)
            outside_.execute("INSERT INTO " + phys("AR_INV_TBL") +
                             " (FLAG_TYPE, DOC_ID, DISTR_ID, DOC_DATE, TOTAL_BP) VALUES ('CA', '" +
                             id + std::to_string(day) + "', '" + id + "', '2026-02-" +
                             std::to_string(day) + "', 1)");
    }
    outside_.commit();
    const bool sqlite = GetParam() == "sqlite";
    // Statistics read from every row: the engine's sampled ones vary from run to run, and with
    // them, now and then, the plan.
    if (!sqlite)
        for (const char* table : {"DS_DISTR_TBL", "AR_INV_TBL"})
            outside_.execute("ANALYZE TABLE " + phys(table) + " PERSISTENT FOR ALL");
    const Text_Lines queries[] = {
        Net_BP_BV_Sql("0100101001", "2026-02-01", "2026-02-28", ""),
        Distr_Downline_Count_Sql("0100101001"),
    };
    for (Text_Lines lines : queries) {
        lines.insert(0, sqlite ? "EXPLAIN QUERY PLAN" : "EXPLAIN");
        O_Query plan;
        ASSERT_EQ(Open_Sql_Lines(sid_, lines, nullptr, plan), 0);
        std::string used;
        for (; !plan.Eof(); plan.Next()) used += plan.AsText(sqlite ? "detail" : "key") + "|";
        EXPECT_NE(used.find(phys("DS_DISTR_TBL") + "_ICODE"), std::string::npos)
            << lines[1] << ": " << used;
    }
}

TEST_P(Period_BP_Db, ReturnsAndBoughtWithPointsCountVoids) {
    invoice({"CA", "1", "D04", "2026-02-10", "100"});
    invoice({"RC", "2", "D04", "2026-02-11", "20", "0", "0", "1"});
    invoice({"RC", "3", "D04", "2026-02-12", "5", "0", "1", "1"});  // void
    invoice({"RD", "4", "D04", "2026-02-12", "7", "0", "0", "1"});  // another kind
    EXPECT_EQ(Get_Ret_Inv_BP(sid_, "RC", "1"), 25);
    EXPECT_EQ(Get_Ret_Inv_BP(sid_, "RC", "9"), 0);

    invoice({"CA", "5", "D05", "2026-02-10", "3", "0", "1"});  // only a void one
    const struct {
        const char* distr;
        const char* from;
        const char* to;
        char has;
    } cases[] = {
        {"D05", "", "", '1'},
        {"D05", "0000-00-00", "0000-00-00", '1'},  // no digit 1-9: no bound
        {"D05", "2026-02-11", "", '0'},
        {"D05", "", "2026-02-09", '0'},
        {"D06", "", "", '0'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Distr_Has_BP_Invoice(sid_, c.distr, c.from, c.to), c.has)
            << c.distr << " " << c.from << " " << c.to;
}

TEST_P(Period_BP_Db, TheActivationBPLeavesTheEditedInvoiceAndOtherCentresOut) {
    invoice({"CA", "1", "D04", "2026-02-10", "100"});
    invoice({"CA", "2", "D04", "2026-02-11", "20", "0", "0", "", "40"});
    invoice({"RC", "3", "D04", "2026-02-12", "5"});
    invoice({"CA", "4", "D04", "2026-02-12", "1000", "0", "1"});  // void
    EXPECT_EQ(Get_Distr_Activation_BP(sid_, "1", "D04", "9", "2026-02-01", "2026-02-28"), 95);
    EXPECT_EQ(Get_Distr_Activation_BP(sid_, "1", "D04", "1", "2026-02-01", "2026-02-28"), -5);
    param("DS_ACTIVATION_FOR_COMP", "NO", "1");
    DS_Module_State_End();  // the parameters read again
    EXPECT_EQ(Get_Distr_Activation_BP(sid_, "1", "D04", "9", "2026-02-01", "2026-02-28"), 115);
}

INSTANTIATE_TEST_SUITE_P(Backends, Period_BP_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
