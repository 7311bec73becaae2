// The cancelled documents' log and the vouchers that move reserved goods between branches, run
// from their query forms on both engines.
#include <gtest/gtest.h>

#include "core/dates.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "tests/reports/catalogue/desktop/item_enquiries_fixture.h"

namespace qzv {
namespace {

using test::Lines;

class Voucher_Log_Pairs : public test::Item_Enquiries_Test {
protected:
    void user(const std::string& id) {
        insert_row(
            "S_USER_TBL",
            {{"OBJ_TYPE", "U"}, {"USER_ID", id}, {"ANAME", "م " + id}, {"LNAME", "User " + id}});
    }
    // A row of the log: kind (REC_OWNER, "-" for none), voucher, item (the new distributor of
    // a change), quantity, distributor, user and when it was cancelled.
    void cancelled(const std::string& kind, const std::string& vou, const std::string& item,
                   const std::string& qty, const std::string& user_id, const std::string& date,
                   const std::string& time) {
        O_Flds flds;
        for (const auto& [name, value] :
             {std::pair<const char*, std::string>{"TRANS_CODE", vou + item},
              {"VOU_ID", vou},
              {"COUNTER", "0001"},
              {"VOU_DATE", Day_0},
              {"ITEM_ID", item},
              {"QTY", qty},
              {"DISTR_ID", "D02"},
              {"INV_TYPE", "CR"},
              {"INV_ID", "I-" + vou},
              {"USER_ID", user_id},
              {"ADD_DATE", date},
              {"ADD_TIME", time},
              {"REC_OWNER", kind}})
            if (!(name == std::string("REC_OWNER") && value == "-")) flds.Add_Text_Fld(name, value);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "DS_ISSUE_DEL_TBL", flds), 0);
    }
};

TEST_P(Voucher_Log_Pairs, CancelledDocumentsByKind) {
    user("U1");
    user("U2");
    // Deleted issues: V2 without a kind and V1 of kind "1", by two users; a removed programme;
    // a distributor change to D05; one by an id that is no user's, left out.
    cancelled("-", "V2", "I14", "2", "U2", Day_1, "09:00:00");
    cancelled("1", "V1", "I105", "3", "U1", Day_1, "10:00:00");
    cancelled("1", "V3", "I14", "1", "U1", Day_2, "08:00:00");
    cancelled("1", "V9", "I14", "1", "U9", Day_1, "10:30:00");
    cancelled("2", "P1", "I14", "1", "U1", Day_1, "11:00:00");
    cancelled("3", "C1", "D05", "0", "U2", Day_2, "12:00:00");
    if (HasFatalFailure()) return;
    open("Q_DS_DEL_SALES_ISSUE");
    set("From_Date", Day_0);
    set("To_Date", Day_3);
    set("FROM_USER", "A");
    set("TO_USER", "ZZZ");
    // The form starts with the deleted issues; without a kind a run is refused.
    EXPECT_EQ(query_->Criteria_Text("Del_Type"), "1");
    set("Del_Type", "");
    EXPECT_EQ(transcript(), (Lines{}));
    EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Message No :-1235 Data is empty"}));
    // A chosen kind starts the range edits again.
    const auto choose_kind = [this](int index) {
        choose("Del_Type", index);
        set("FROM_ITEM", "0");
        set("TO_ITEM", "ZZZZZZ");
    };
    // Deleted issues, without a kind or of kind "1", by voucher; the row of an id that is no
    // user's is left out. (The report's total row leaves the quantity column blank.)
    choose_kind(0);
    EXPECT_EQ(
        transcript(),
        (Lines{"V1 | 2026-03-09 | I105 | Item I105 | 3 | 2026-03-10 | 10:00:00 | D02 | Name "
               "D02 | U1 | User U1 | Credit AR Inv. | I-V1",
               "V2 | 2026-03-09 | I14 | Item I14 | 2 | 2026-03-10 | 09:00:00 | D02 | Name D02 "
               "| U2 | User U2 | Credit AR Inv. | I-V2",
               "V3 | 2026-03-09 | I14 | Item I14 | 1 | 2026-03-11 | 08:00:00 | D02 | Name D02 "
               "| U1 | User U1 | Credit AR Inv. | I-V3",
               ""}));
    set("GROUP_BY_ITEM", "1");
    set("GROUP_BY_USER", "1");
    // By user, then item: the groups' columns give way to their headers.
    EXPECT_EQ(
        transcript(),
        (Lines{"#  - U1 - User U1", "#  - I105 - Item I105",
               "V1 | 2026-03-09 | 3 | 2026-03-10 | 10:00:00 | D02 | Name D02 | Credit AR Inv. "
               "| I-V1",
               "#  - I14 - Item I14",
               "V3 | 2026-03-09 | 1 | 2026-03-11 | 08:00:00 | D02 | Name D02 | Credit AR Inv. "
               "| I-V3",
               "#  - U2 - User U2", "#  - I14 - Item I14",
               "V2 | 2026-03-09 | 2 | 2026-03-10 | 09:00:00 | D02 | Name D02 | Credit AR Inv. "
               "| I-V2",
               ""}));
    set("GROUP_BY_ITEM", "0");
    set("GROUP_BY_USER", "0");
    choose_kind(1);
    EXPECT_EQ(transcript(), (Lines{"P1 | 2026-03-09 | I14 | Item I14 | 1 | 2026-03-10 | 11:00:00 | "
                                   "D02 | Name D02 | U1 | User U1 | Credit AR Inv. | I-P1",
                                   ""}));
    // A distributor change: the range takes the distributors, the new one stands in the item's
    // place, no voucher or quantity.
    choose_kind(2);
    EXPECT_EQ(query_->Criteria("FROM_ITEM")->Dict_ID(), "DS_DISTR");
    EXPECT_EQ(transcript(), (Lines{"2026-03-09 | D05 | Name D05 | 2026-03-11 | 12:00:00 | D02 | "
                                   "Name D02 | U2 | User U2 | Credit AR Inv. | I-C1"}));
    EXPECT_EQ(report()->Table("Data_Table")->Column("ITEM_ID")->Caption.LText(), "New Distr");
}

TEST_P(Voucher_Log_Pairs, OtherBranchVouchersOnePerGroup) {
    const test::T_Inv_Rules_Columns sent = {{"SENT", "B"}, {"CUS_VEN_ID", "D02"}};
    // R1: a receipt of three lines from branch "12"'s invoice; R0 of the same day with a lower
    // number; R7 of a one-character invoice and R8 of none; an unsent receipt and an issue.
    voucher_line("ST_RC_STI_I", "R1", Day_1, "CR", "12345", "I14", "2", sent);
    insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                        {"VOU_ID", "R1"},
                                        {"COUNTER", "0002"},
                                        {"ITEM_ID", "I105"},
                                        {"QTY", "3"}});
    insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                        {"VOU_ID", "R1"},
                                        {"COUNTER", "0003"},
                                        {"ITEM_ID", "I14"},
                                        {"QTY", "1"}});
    voucher_line("ST_RC_STI_I", "R0", Day_1, "CR", "4001", "I14", "1", sent);
    voucher_line("ST_RC_STI_I", "R7", Day_2, "CR", "7", "I105", "4", sent);
    voucher_line("ST_RC_STI_I", "R8", Day_2, "CR", "", "I105", "5", sent);
    voucher_line("ST_RC_STI_I", "R9", Day_2, "CR", "999", "I14", "9", {{"CUS_VEN_ID", "D02"}});
    voucher_line("ST_IS_STO_O", "S1", Day_1, "CR", "555", "I14", "6", sent);
    if (HasFatalFailure()) return;
    open("Q_DS_RCV_OTHER_BRANCH");
    EXPECT_EQ(query_->Criteria_Text("FROM_DATE"), Today_Date_Text());
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    // A group per sent receipt, the same day's by number, its lines in their order; the
    // invoice's branch is its first two characters, one of a one-character invoice, none of an
    // empty one.
    const std::string d02 = "-  Distr Id : D02-Name D02-  Inv No : ";
    EXPECT_EQ(
        transcript(),
        (Lines{"# Doc Id : R0 -   Date : 2026-03-10" + d02 + "4001-  Inv Branch No : 40",
               "I14 | Item I14 | 1 | D02 | Name D02 | 2026-03-10 | ", "=  |  | 1 |  |  |  | ",
               "# Doc Id : R1 -   Date : 2026-03-10" + d02 + "12345-  Inv Branch No : 12",
               "I14 | Item I14 | 2 | D02 | Name D02 | 2026-03-10 | ",
               "I105 | Item I105 | 3 | D02 | Name D02 | 2026-03-10 | ",
               "I14 | Item I14 | 1 | D02 | Name D02 | 2026-03-10 | ", "=  |  | 6 |  |  |  | ",
               "# Doc Id : R7 -   Date : 2026-03-11" + d02 + "7-  Inv Branch No : 7",
               "I105 | Item I105 | 4 | D02 | Name D02 | 2026-03-11 | ", "=  |  | 4 |  |  |  | ",
               "# Doc Id : R8 -   Date : 2026-03-11" + d02 + "-  Inv Branch No : ",
               "I105 | Item I105 | 5 | D02 | Name D02 | 2026-03-11 | ", "=  |  | 5 |  |  |  | "}));
    // The twin pair lists the issues for another branch alone.
    reopen("Q_DS_ISSUE_OTHER_BRANCH");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    EXPECT_EQ(
        transcript(),
        (Lines{"# Doc Id : S1 -   Date : 2026-03-10" + d02 + "555-  Inv Branch No : 55",
               "I14 | Item I14 | 6 | D02 | Name D02 | 2026-03-10 | ", "=  |  | 6 |  |  |  | "}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Voucher_Log_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
