// Tests of the shipment status moves on both databases: every document kind from the states it
// takes and refuses, its after-save and after-delete state, and the writes that never overwrite
// a move another document made since.
#include "shipments/shipment_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/sql_runners.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

class Shipment_Moves : public Shipment_Test {
protected:
    // A shipment not void and not held unless the pairs say so.
    void live_shipment(const std::string& id, T_Inv_Rules_Columns more) {
        O_Flds unused;
        std::vector<std::pair<const char*, std::string>> cols(more.begin(), more.end());
        // VOID and HELD default to "0" just when the caller does not name them. A value of
        // "(null)" counts as named, so no default is added for it.
        for (const char* flag : {"VOID", "HELD"}) {
            bool given = false;
            for (const auto& [name, value] : cols) given = given || std::string(name) == flag;
            if (!given) cols.emplace_back(flag, "0");
        }
        O_Flds flds;
        // A "(null)" column is left out of the insert altogether. The tests need this because
        // several moves treat a VOID without a value differently from "0".
        for (const auto& [name, value] : cols)
            if (value != "(null)") flds.Add_Text_Fld(name, value);
        // Filled in last and just where absent, so a caller's own value wins and no column is
        // added twice.
        for (const auto& [name, value] : {std::pair<const char*, const char*>{"DISTR_ID", "D02"},
                                          {"SL_LOC_ID", "1"},
                                          {"DOC_DATE", "2026-03-10"}})
            if (flds.Fld_Is_Exist(name) == nullptr) flds.Add_Text_Fld(name, value);
        flds.Add_Text_Fld("DS_SHIPMENT", id);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "DS_SHIPMENT_TBL", flds), 0);
    }
    // Status and held flag: "3/0".
    std::string state(const std::string& id) {
        return column("DS_SHIPMENT_TBL", "SHIPMENT_STATUS", "DS_SHIPMENT='" + id + "'", "1") + "/" +
               column("DS_SHIPMENT_TBL", "HELD", "DS_SHIPMENT='" + id + "'", "1");
    }
    // COALESCE makes an emptied column and one without a value read the same, so the undo checks
    // do not depend on which of the two was written.
    std::string text_of(const std::string& id, const char* col) {
        return column("DS_SHIPMENT_TBL", "COALESCE(" + std::string(col) + ", '')",
                      "DS_SHIPMENT='" + id + "'", "1");
    }

    // The receiver R1 matters beyond being written: returns and payments are accepted for a
    // shipment whose own receiver matches it and refused for R2.
    T_Ship_Move_Doc doc_{"2026-03-12", "R1", "SM1", "ملاحظة", "Note"};
};

TEST_P(Shipment_Moves, EveryKindFromTheStatesItTakes) {
    using K = T_Ship_Move_Kind;
    // Each row gives the starting columns, the save's result and "status/held" after the save and
    // after the undo. The last is empty for a refused save, where no undo is run. Held shipments
    // are not refused by every kind: a delivery turns one away, while a return delivery and a
    // cancel go through and leave the flag set.
    const struct {
        K kind;
        const char *status, *void_mark, *held, *receiver, *br_receiver;
        int saved;  // the save's result
        const char *after_save, *after_delete;
    } cases[] = {
        {K::Delivery, "2", "0", "0", "", "", 0, "3/0", "2/0"},
        {K::Delivery, "6", "0", "0", "", "", 0, "3/0", "2/0"},  // undo is "2", not "6"
        {K::Delivery, "2", "0", "1", "", "", -1108, "2/1", ""},
        {K::Delivery, "2", "(null)", "0", "", "", -1108, "2/0", ""},
        {K::Delivery, "1", "0", "0", "", "", 20039, "1/0", ""},
        {K::Return_Delivery, "3", "0", "1", "R1", "", 0, "6/1", "3/1"},
        {K::Return_Delivery, "3", "0", "0", "R2", "", -1108, "3/0", ""},
        {K::Payment, "3", "0", "0", "R1", "", 0, "4/0", "3/0"},
        {K::Payment, "3", "(null)", "0", "R1", "", -1108, "3/0", ""},
        {K::Cancel, "6", "0", "1", "", "", 0, "9/1", "1/1"},
        {K::Cancel, "2", "0", "0", "", "", 0, "9/0", "1/0"},
        {K::Cancel, "4", "0", "0", "", "", 20036, "4/0", ""},
        {K::Cancel, "9", "0", "0", "", "", -1108, "9/0", ""},
        {K::Branch_Receipt, "3", "0", "0", "", "", 0, "701/0", "3/0"},
        {K::Branch_Delivery, "704", "0", "0", "", "", 0, "702/0", "701/0"},
        {K::Branch_Delivery, "702", "0", "0", "", "", -1108, "702/0", ""},
        {K::Branch_Return, "702", "0", "0", "", "R1", 0, "704/0", "702/0"},
        {K::Branch_Return, "702", "0", "0", "", "R2", -1108, "702/0", ""},
        {K::Branch_Payment, "704", "0", "0", "", "", 0, "703/0", "702/0"},
        {K::Branch_Out, "704", "0", "0", "", "", 0, "705/0", "704/0"},
        {K::Branch_Back, "705", "0", "0", "", "", 0, "6/0", "705/0"},
        {K::Hold, "2", "0", "0", "", "", 0, "2/1", "2/0"},
        {K::Hold, "3", "0", "0", "", "", 20037, "3/0", ""},
        {K::Release, "3", "0", "1", "", "", 0, "3/0", "3/1"},
        {K::Release, "3", "0", "0", "", "", -1108, "3/0", ""},
        {K::Review, "3", "0", "0", "R1", "", 0, "3/0", "3/0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new shipment for each case, so one case's moves cannot change the start of the next.
        const std::string id = "M" + std::to_string(++n);
        live_shipment(id, {{"SHIPMENT_STATUS", c.status},
                           {"VOID", c.void_mark},
                           {"HELD", c.held},
                           {"RECEIVER", c.receiver},
                           {"BR_RECEIVER", c.br_receiver},
                           {"SHIPMENT_AMOUNT", "80"}});
        // The kind's fixed description drives both the save and the undo; the document and the
        // shipment numbers are all that is passed besides.
        const T_Ship_Move& move = Ship_Move(c.kind);
        SCOPED_TRACE(std::string(move.Form_Id) + " from " + c.status);
        EXPECT_EQ(Save_Ship_Move(sid_, move, doc_, {}, {id}), c.saved);
        // Checked for refused saves as well: they must leave status and held flag as they were.
        EXPECT_EQ(state(id), c.after_save);
        if (c.saved != 0) continue;
        // The undo goes to a state fixed for the kind, not to the one the shipment came from. A
        // cancelled "6" comes back as "1", and a branch delivery taken from "704" comes back as
        // "701".
        EXPECT_EQ(Delete_Ship_Move(sid_, move, doc_, {id}), 0);
        EXPECT_EQ(state(id), c.after_delete);
    }
    // The same descriptions can be found by form name or by transaction type, and each key must
    // lead to its own kind.
    EXPECT_EQ(Find_Ship_Move_By_Form("T_DS_SHIPMENT_BR_RET_DLV")->Dict_Id, "DS_SHIPMENT_BR_RET");
    EXPECT_EQ(Find_Ship_Move_By_Trans_Type("DLV")->Kind, K::Delivery);
}

// A delivery writes the document's values and its undo empties them; the payment pays the amount.
TEST_P(Shipment_Moves, WritesTheDocumentsValues) {
    live_shipment("D1", {{"SHIPMENT_STATUS", "2"}});
    // The receiver has to equal the document's R1, or the payment would be refused.
    live_shipment("P1", {{"SHIPMENT_STATUS", "3"}, {"RECEIVER", "R1"}, {"SHIPMENT_AMOUNT", "80"}});
    const T_Ship_Move& delivery = Ship_Move(T_Ship_Move_Kind::Delivery);
    ASSERT_EQ(Save_Ship_Move(sid_, delivery, doc_, {}, {"D1"}), 0);
    EXPECT_EQ(text_of("D1", "RECEIVER") + " " + text_of("D1", "DS_SM") + " " +
                  text_of("D1", "DLV_LREMARKS") + " " + text_of("D1", "DLV_AREMARKS"),
              "R1 SM1 Note ملاحظة");
    // Just the presence of a date is checked, not its text.
    EXPECT_NE(text_of("D1", "DLV_DATE"), "");
    ASSERT_EQ(Delete_Ship_Move(sid_, delivery, doc_, {"D1"}), 0);
    // The three texts are joined, so a single one left behind by the undo fails the comparison.
    EXPECT_EQ(text_of("D1", "RECEIVER") + text_of("D1", "DLV_LREMARKS") + text_of("D1", "DLV_DATE"),
              "");
    const T_Ship_Move& payment = Ship_Move(T_Ship_Move_Kind::Payment);
    ASSERT_EQ(Save_Ship_Move(sid_, payment, doc_, {}, {"P1"}), 0);
    // The document holds no amount; 80 comes from the shipment's own SHIPMENT_AMOUNT.
    EXPECT_EQ(ship_num("P1", "PAID_AMOUNT"), "80");
    ASSERT_EQ(Delete_Ship_Move(sid_, payment, doc_, {"P1"}), 0);
    EXPECT_EQ(ship_num("P1", "PAID_AMOUNT"), "0");
}

TEST_P(Shipment_Moves, RefusalsAndConditions) {
    const T_Ship_Move& release = Ship_Move(T_Ship_Move_Kind::Release);
    const T_Ship_Move& br_delivery = Ship_Move(T_Ship_Move_Kind::Branch_Delivery);
    // A grid with no rows and one with just a blank number are the same to the save: there is
    // nothing to move.
    EXPECT_EQ(Save_Ship_Move(sid_, release, doc_, {}, {}), -1188);
    EXPECT_EQ(Save_Ship_Move(sid_, release, doc_, {}, {" "}), -1188);
    // H1 and H2 differ in the held flag alone, so the release's answers below depend on nothing
    // else.
    live_shipment("H1", {{"SHIPMENT_STATUS", "2"}, {"HELD", "1"}});
    live_shipment("H2", {{"SHIPMENT_STATUS", "2"}});
    live_shipment("B1", {{"SHIPMENT_STATUS", "701"}});
    live_shipment("B2", {{"SHIPMENT_STATUS", "704"}});
    live_shipment("B3", {{"SHIPMENT_STATUS", "704"}, {"VOID", "(null)"}});
    live_shipment("B4", {{"SHIPMENT_STATUS", "702"}});
    EXPECT_EQ(Check_Ship_Move_Shipment(sid_, release, "", "H1"), 0);
    EXPECT_EQ(Check_Ship_Move_Shipment(sid_, release, "", "H2"), -1108);
    // A shipment that does not exist has its own code, apart from the -1108 of one in the wrong
    // state. The save further down returns the same code as this check.
    EXPECT_EQ(Check_Ship_Move_Shipment(sid_, release, "", "NONE"), -1225);
    EXPECT_EQ(Save_Ship_Move(sid_, release, doc_, {}, {"NONE"}), -1225);
    // The branch delivery's pick list: "701" and "704" with VOID "0".
    const Text_Lines offered{"Select COUNT(*) AS N From &DS_SHIPMENT_TBL A Where " +
                             Ship_Move_Offers_Filter(br_delivery, "A.", "")};
    // B1 and B2 are counted. B3 has the right status but no VOID value, B4 is already in "702",
    // and H1 and H2 are not at the branch states. The prefix given to the filter must match the
    // alias A in the query.
    EXPECT_EQ(Get_Sql_Int(sid_, offered, "N"), 2);
}

// Re-saving: a shipment taken out of the grid is undone, one kept must still be in the state the
// document gave it, and a later document never overwrites a move made since.
TEST_P(Shipment_Moves, WritesCheckTheStateUnderALock) {
    const T_Ship_Move& delivery = Ship_Move(T_Ship_Move_Kind::Delivery);
    const T_Ship_Move& payment = Ship_Move(T_Ship_Move_Kind::Payment);
    for (const char* id : {"A", "B", "C"}) live_shipment(id, {{"SHIPMENT_STATUS", "2"}});
    ASSERT_EQ(Save_Ship_Move(sid_, delivery, doc_, {}, {"A", "B", "C"}), 0);
    T_Ship_Move_Doc changed = doc_;
    changed.LRemarks = "Changed";
    // The first list is what the document held before, the second what it holds now. B is missing
    // from the second and goes back to "2"; A and C are accepted in "3", a state the document
    // itself gave them.
    ASSERT_EQ(Save_Ship_Move(sid_, delivery, changed, {"A", "B", "C"}, {"A", "C"}), 0);
    EXPECT_EQ(state("A") + " " + state("B") + " " + state("C"), "3/0 2/0 3/0");
    // The expected text ends in a blank because B's receiver was emptied by the undo.
    EXPECT_EQ(text_of("A", "DLV_LREMARKS") + " " + text_of("B", "RECEIVER"), "Changed ");

    // A paid: a second delivery, a re-save and the delete of the first all leave it paid.
    ASSERT_EQ(Save_Ship_Move(sid_, payment, doc_, {}, {"A"}), 0);
    EXPECT_EQ(Save_Ship_Move(sid_, delivery, doc_, {}, {"A"}), 20036);
    // C is still in the delivered state, yet the whole save is refused because of A. The same
    // holds for the delete that follows.
    EXPECT_EQ(Save_Ship_Move(sid_, delivery, doc_, {"A", "C"}, {"A", "C"}), 20036);
    EXPECT_EQ(Delete_Ship_Move(sid_, delivery, doc_, {"A", "C"}), 20036);
    // The paid amount is 0 because these shipments were made without an amount; the "4" is what
    // shows that the payment still stands.
    EXPECT_EQ(state("A") + " " + ship_num("A", "PAID_AMOUNT"), "4/0 0");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Moves, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
