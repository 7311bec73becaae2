// The status-change documents' rules: the members' fill conditions, the delivery fill with its
// bounds as typed, rows that can no longer change, the computed columns, the branch payment
// check, the returned-shipment picker's list and the request by shipment, on SQLite and MariaDB.
#include "shipments/shipment_status_docs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

// Checks the status-change rules at two levels: plain functions called with literal values, then
// reads over shipments inserted for each test. The reads fill a vector of shipment ids, which is
// flattened into one space-separated text so that a single comparison covers both the selection
// and its order. The database tests run once for each backend and use the shipment fixture
// directly, with no setup of their own.
std::string Joined(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) text += (text.empty() ? "" : " ") + value;
    return text;
}

TEST(Status_Docs, MembersAndDisplayRules) {
    EXPECT_EQ(Status_Doc_Members().size(), 12u);
    const T_Status_Doc_Member& back = *Find_Status_Doc_Member(T_Ship_Move_Kind::Branch_Back);
    // The search is for the bare word, so a condition on BR_RECEIVER would fail this as well.
    EXPECT_EQ(Status_Doc_Fill_Condition(back, "A.", "R1").find("RECEIVER"), std::string::npos);
    const T_Status_Doc_Member& ret = *Find_Status_Doc_Member(T_Ship_Move_Kind::Return_Delivery);
    // The alias is passed with its dot and must stand directly before the column name.
    EXPECT_NE(Status_Doc_Fill_Condition(ret, "A.", "R1").find("A.RECEIVER = "), std::string::npos);
    EXPECT_TRUE(ret.Read_Only_Once_Loaded);
    // A member without a restriction still gives a valid condition, so it can be joined to others
    // with AND.
    EXPECT_EQ(Status_Doc_Fill_Condition(*Find_Status_Doc_Member(T_Ship_Move_Kind::Hold), "", ""),
              "1=1");
    // A kind that has no member gives a null pointer, so callers must test the result before using
    // it.
    EXPECT_EQ(Find_Status_Doc_Member(T_Ship_Move_Kind::Payment), nullptr);

    const struct Case {
        const char* status;
        bool locked;
    } statuses[] = {{"2", false}, {"3", false}, {"4", true}, {"6", true}, {"9", true}, {"", false}};
    // Statuses 2 and 3 stay open to change, and so does a row with no status yet.
    for (const Case& c : statuses) EXPECT_EQ(Status_Doc_Row_Locked(c.status), c.locked) << c.status;

    // Each number is trimmed, but the separator before the empty third one stays, hence the space
    // at the end.
    EXPECT_EQ(Shipment_Phones(" 0100 ", "0222", ""), "0100 0222 ");
    EXPECT_EQ(Shown_Area_Notes("", "Nasr City"), "Nasr City");
    EXPECT_EQ(Shown_Area_Notes("Gate 3", "Nasr City"), "Gate 3");
    // A note holding just "12" gives way to the second text, while the longer "12 Nile St." is
    // shown itself.
    EXPECT_EQ(Shown_Address_Notes(" 12 ", "5 Tahrir St."), "5 Tahrir St.");
    EXPECT_EQ(Shown_Address_Notes("12 Nile St.", "5 Tahrir St."), "12 Nile St.");

    // An excess of 0.004 passes and one of 0.01 is refused with 378; paying less than the amount
    // is accepted.
    EXPECT_EQ(Check_Branch_Payment(100.004L, 100), 0);
    EXPECT_EQ(Check_Branch_Payment(100.01L, 100), 378);
    EXPECT_EQ(Check_Branch_Payment(99, 100), 0);
}

using Status_Docs_Db = Shipment_Test;

TEST_P(Status_Docs_Db, TheDeliveryFillKeepsToItsBoundsAsTyped) {
    // The defaults make a shipment that qualifies, so each row below that must be left out departs
    // from them in one visible value.
    const auto ready = [this](const char* id, const char* place, const char* zone, const char* date,
                              const char* packing, const char* status = "2",
                              const char* held = "0") {
        shipment(id, {{"SHIPMENT_STATUS", status},
                      {"VOID", "0"},
                      {"HELD", held},
                      {"DS_SHIPMENT_PLACE", place},
                      {"DS_SHIPMENT_ZONE", zone},
                      {"DOC_DATE", date},
                      {"NO_OF_PACKING", packing}});
    };
    ready("S1", "P2", "Z1", "2026-03-05", "2");
    ready("S2", "P1", "Z2", "2026-03-06", "1");
    ready("S3", "P1", "Z1", "2026-03-07", "0");            // no package
    ready("S4", "P1", "Z1", "2026-03-07", "1", "3");       // delivered
    ready("S5", "P1", "Z1", "2026-03-07", "1", "2", "1");  // held
    ready("S6", "P1", "Z3", "2026-03-07", "1");            // another zone
    std::vector<std::string> found;
    ASSERT_EQ(Read_Delivery_Fill(sid_, {"2026-03-01", "2026-03-31", "Z1", "Z2"}, found), 0);
    // S2 leads because its place P1 sorts before P2; by id, date or zone S1 would come first.
    EXPECT_EQ(Joined(found), "S2 S1");
    // An empty upper date is not taken as unlimited: nothing is found, and the two ids of the
    // previous call are gone from the list.
    ASSERT_EQ(Read_Delivery_Fill(sid_, {"2026-03-01", "", "Z1", "Z2"}, found), 0);
    EXPECT_EQ(Joined(found), "");
    // An empty lower zone lets in every zone up to Z9, so S6 in Z3 now appears, while S1 of 5
    // March falls below the first date.
    ASSERT_EQ(Read_Delivery_Fill(sid_, {"2026-03-06", "2026-03-31", "", "Z9"}, found), 0);
    EXPECT_EQ(Joined(found), "S2 S6");
}

TEST_P(Status_Docs_Db, ThePickerListsReturnedShipmentsAndARequestFindsTheLatestDocument) {
    shipment("S1", {{"SHIPMENT_STATUS", "6"}, {"RECEIVER", "R1"}, {"DS_SHIPMENT_ZONE", "Z2"}});
    shipment("S2", {{"SHIPMENT_STATUS", "6"}, {"RECEIVER", "R1"}, {"DS_SHIPMENT_ZONE", "Z1"}});
    shipment("S3", {{"SHIPMENT_STATUS", "6"}, {"RECEIVER", "R2"}});
    shipment("S4", {{"SHIPMENT_STATUS", "704"}, {"BR_RECEIVER", "R1"}});
    std::vector<std::string> found;
    ASSERT_EQ(Read_Returned_Shipments(sid_, "R1", false, found), 0);
    // Zone decides the order, Z1 before Z2; S3 belongs to another receiver.
    EXPECT_EQ(Joined(found), "S2 S1");
    // With true the branch side is read: S4 matches through BR_RECEIVER and status 704, and S1 and
    // S2 drop out.
    ASSERT_EQ(Read_Returned_Shipments(sid_, "R1", true, found), 0);
    EXPECT_EQ(Joined(found), "S4");
    ASSERT_EQ(Read_Returned_Shipments(sid_, "R9", false, found), 0);
    EXPECT_TRUE(found.empty());

    const auto listed = [this](const char* kind, const char* doc, const char* date) {
        insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", kind},
                                                    {"DS_SHIPMENT_TRANS", doc},
                                                    {"COUNTER", "1"},
                                                    {"DS_SHIPMENT", "S1"},
                                                    {"ADD_DATE", date},
                                                    {"ADD_TIME", "10:00:00"}});
    };
    listed("DLV", "D2", "2026-03-02");
    listed("DLV", "D1", "2026-03-05");
    listed("RET_DLV", "T1", "2026-03-09");
    std::string doc;
    ASSERT_EQ(Find_Request_Document(sid_, "DLV", "S1", doc), 0);
    // D1 wins by its later ADD_DATE although D2 has the higher number; T1 is later still but of
    // another kind.
    EXPECT_EQ(doc, "D1");
    ASSERT_EQ(Find_Request_Document(sid_, "DLV", "S2", doc), 0);
    // Finding no document is not an error: the call returns 0 and empties the id left from the
    // call before.
    EXPECT_EQ(doc, "");
}

INSTANTIATE_TEST_SUITE_P(Backends, Status_Docs_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
