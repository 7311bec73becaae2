// Tests of the programme items a distributor has received, on both engines: the programme lines
// of his non-void invoices in the window of the programmes not held, newest first with returns
// negative and the programme's names; none for a date outside every window.
#include "invoices/program_items.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "tests/invoices/inv_rules_fixture.h"

namespace qzv {
namespace {

class Program_Items_Db : public test::Inv_Rules_Test {
protected:
    void SetUp() override {
        Inv_Rules_Test::SetUp();
        if (HasFatalFailure()) return;
        programme("P1", "0", "2026-03-01", "2026-05-31");
        programme("P2", "0", "2026-04-01", "2026-06-30");
        programme("PH", "1", "2026-01-01", "2026-12-31");  // held: it widens nothing
        // Inside the window 2026-03-01 .. 2026-06-30 of 2026-04-15.
        program_inv("CA", "I1", "D02", "2026-03-02", "1", "0", "P1-C1111");
        program_inv("CA", "I2", "D02", "2026-04-10", "1", "0", "P2-C2211");
        program_inv("RC", "R1", "D02", "2026-04-12", "-1", "0", "P1-C1111");
        program_inv("CA", "I3", "D02", "2026-04-20", "1", "1", "P1-C1122");  // void
        program_inv("CA", "I4", "D02", "2026-02-20", "1", "0", "P1-C1111");  // before the window
        program_inv("CA", "I5", "D05", "2026-04-10", "1", "0", "P1-C1111");  // another distributor
        // A line of another kind on a counted invoice.
        inv_line("CA", "I2", "0002", "I105", {{"GIFT_TYPE", "7"}, {"QTY", "1"}});
    }
    void programme(const std::string& id, const std::string& held, const std::string& from,
                   const std::string& to) {
        insert_row("DS_PROGRAM_OFFER_TBL", {{"DS_PROGRAM_OFFER", id},
                                            {"HELD", held},
                                            {"PROGRAM_FROM_DATE", from},
                                            {"PROGRAM_TO_DATE", to},
                                            {"ANAME", "برنامج " + id},
                                            {"LNAME", "Programme " + id}});
    }
    void program_inv(const std::string& type, const std::string& id, const std::string& distr,
                     const std::string& date, const std::string& sign, const std::string& void_flag,
                     const std::string& prize_row) {
        inv_header(type, id, distr, date, {{"VOU_SIGN", sign}, {"VOID", void_flag}});
        inv_line(
            type, id, "0001", "I14",
            {{"GIFT_TYPE", "8"}, {"QTY", "3"}, {"ST_QTY", "2"}, {"DS_PRIZE_ROW_ID", prize_row}});
    }
    static std::string rows_text(const O_Data_Table& rows) {
        std::string text;
        for (int row = 0; row < rows.Rows_Count(); ++row) {
            for (const char* col : {"DOC_ID", "QTY", "ST_QTY", "DS_PROGRAM_OFFER", "CHOICE_DESCR",
                                    "DS_PROGRAM_OFFER_LNAME"})
                text += rows.Get_Cell_AsText(col, row) + " ";
            text += "; ";
        }
        return text;
    }
};

TEST_P(Program_Items_Db, TheDistributorsProgrammeLinesOfTheWindowNewestFirst) {
    O_Data_Table rows;
    ASSERT_EQ(Load_Program_Items(sid_, "D02", "2026-04-15", rows), 0);
    EXPECT_EQ(rows_text(rows),
              "R1 -3 -2 P1 C1111 Programme P1 ; I2 3 2 P2 C2211 Programme P2 ; "
              "I1 3 2 P1 C1111 Programme P1 ; ");
    EXPECT_EQ(rows.Get_Cell_AsText("ITEM_LNAME", 0), "Item I14");
    // The window of a March date ends with the programmes running then.
    ASSERT_EQ(Load_Program_Items(sid_, "D02", "2026-03-05", rows), 0);
    EXPECT_EQ(rows.Rows_Count(), 3);
    ASSERT_EQ(Load_Program_Items(sid_, "D12", "2026-04-15", rows), 0);
    EXPECT_EQ(rows.Rows_Count(), 0);
}

TEST_P(Program_Items_Db, NothingOutsideEveryWindow) {
    O_Data_Table rows;
    ASSERT_EQ(Load_Program_Items(sid_, "D02", "2026-08-01", rows), 0);
    EXPECT_EQ(rows.Rows_Count(), 0);
    ASSERT_EQ(Load_Program_Items(sid_, "D02", "2025-12-01", rows), 0);
    EXPECT_EQ(rows.Rows_Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Program_Items_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
