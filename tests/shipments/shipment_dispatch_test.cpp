// Tests of what a shipment's print run prints and of the dispatch lists on both databases: the
// print steps of a shipment's documents (each invoice, voucher, multi-issue document and return
// once, in order); the batch list by status, preparation, print mark, period, amounts, company
// and zones; the place-change list within its six bounds and a place change that fails leaving
// its shipment as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_table.h"
#include "data/sessions.h"
#include "shipments/shipment_place_change.h"
#include "shipments/shipment_print_run.h"
#include "shipments/shipment_reads.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

// Flattens the steps to "kind:id " pairs so that one string comparison checks kind, number and
// order together. Every step ends with a space, which the expected texts must carry too.
std::string Steps_Text(const std::vector<T_Ship_Print_Step>& steps) {
    std::string text;
    for (const T_Ship_Print_Step& step : steps) {
        // Indexed by the numeric value of Kind, so these names must stay in the order of the
        // enum's values.
        static constexpr const char* kinds[] = {"layout", "inv", "issue", "multi", "ret"};
        text += std::string(kinds[static_cast<int>(step.Kind)]) + ":" + step.Id + " ";
    }
    return text;
}

TEST(Shipment_Print_Steps, EachDocumentPrintsOnceInTheRunsOrder) {
    struct Case {
        const char* name;
        // Invoices, then vouchers as pairs of number and multi-issue document, then returns.
        T_Ship_Print_Docs docs;
        const char* steps;
    };
    // Two layouts open every run and one closes it, even for an empty shipment, so the cases hold
    // only the steps between them.
    const char* frame_start = "layout:DS_SHIPMENT_SHORT layout:T_DS_SHIPMENT_PRINT ";
    // Numbers are compared trimmed, so " I1 " repeats I1, and blanks are skipped. Vouchers V1 and
    // V3 both point to M1 and give a single multi step. It comes after issue:V2 although V1 stands
    // first, because single vouchers print before multi-issue documents. Duplicates are dropped
    // within one kind only, so X1 prints both as an invoice and as a return.
    const Case cases[] = {
        {"empty shipment", {}, ""},
        {"a duplicated invoice and blank rows",
         {{"I1", "", "I2", " I1 "}, {}, {""}},
         "inv:I1 inv:I2 "},
        {"two vouchers of one multi-issue document print the document once and neither voucher",
         {{}, {{"V1", "M1"}, {"V2", ""}, {"V3", "M1"}, {"V2", ""}}, {}},
         "issue:V2 multi:M1 "},
        {"returns once, after the vouchers; an invoice and a return may share a number",
         {{"X1"}, {{"V1", ""}}, {"X1", "R2", "X1"}},
         "inv:X1 issue:V1 ret:X1 ret:R2 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Steps_Text(Shipment_Print_Steps(c.docs)),
                  frame_start + std::string(c.steps) + "layout:DS_SHIPMENT_ITEMS ")
            << c.name;
}

class Shipment_Dispatch : public Shipment_Test {
protected:
    // A prepared shipment of the status, zone, amount and company, dated in March 2026.
    void prepared(const std::string& id, const std::string& zone, const std::string& amount,
                  T_Inv_Rules_Columns more = {}) {
        shipment(
            id,
            {{"PREPARE_STATUS", "30"}, {"DS_SHIPMENT_ZONE", zone}, {"SHIPMENT_AMOUNT", amount}});
        // The extra columns are set after the insert, so they can replace values the row already
        // holds, such as its status or date.
        for (const auto& [name, value] : more)
            outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET " + name + " = '" + value +
                             "' WHERE DS_SHIPMENT = '" + id + "'");
    }
    // Fills in status 1 and the whole of March 2026 where a case leaves them blank, so a case
    // names only the filter it tests. The criteria come by value, which keeps these defaults out
    // of the caller's copy. The numbers are returned in the order read, so the expected texts
    // check the sorting as well.
    std::string batch(T_Ship_Batch_Criteria criteria) {
        if (criteria.Status.empty()) criteria.Status = "1";
        if (criteria.From_Date.empty()) criteria.From_Date = "2026-03-01";
        if (criteria.To_Date.empty()) criteria.To_Date = "2026-03-31";
        O_Data_Table table;
        EXPECT_EQ(Read_Batch_Shipments(sid_, criteria, table), 0);
        std::string ids;
        for (int row = 0; row < table.Rows_Count(); ++row)
            ids += Trim_Text(table.Get_Cell_AsText("DS_SHIPMENT", row)) + " ";
        return ids;
    }
    std::string listed(const T_Place_Change_Bounds& bounds) {
        std::vector<std::string> ids;
        EXPECT_EQ(Read_Place_Change_Shipments(sid_, bounds, ids), 0);
        std::string text;
        for (const std::string& id : ids) text += id + " ";
        return text;
    }
    // Gives "place/zone/state" as stored, so one comparison shows whether a change was applied
    // whole or not at all.
    std::string place_of(const std::string& id) {
        const std::string where = "DS_SHIPMENT='" + id + "'";
        return column("DS_SHIPMENT_TBL", "DS_SHIPMENT_PLACE", where, "DS_SHIPMENT") + "/" +
               column("DS_SHIPMENT_TBL", "DS_SHIPMENT_ZONE", where, "DS_SHIPMENT") + "/" +
               column("DS_SHIPMENT_TBL", "DS_STATE", where, "DS_SHIPMENT");
    }
};

TEST_P(Shipment_Dispatch, TheBatchListsPreparedShipmentsNotPrintedByItsFilter) {
    prepared("S01", "A", "100");
    prepared("S02", "B", "250", {{"DS_SHIPMENT_COMP", "C2"}});
    prepared("S03", "C", "400");
    // A stored 0 in VOID and HELD must not hide a shipment: S04 is expected beside rows for which
    // the test sets neither column.
    prepared("S04", "A", "50", {{"VOID", "0"}, {"HELD", "0"}});
    // Left out whatever the criteria: not prepared, printed, void, held, another status, out of
    // the period.
    shipment("X01", {{"PREPARE_STATUS", "20"}, {"DS_SHIPMENT_ZONE", "A"}});
    prepared("X02", "A", "100", {{"DETAILED", "P"}});
    prepared("X03", "A", "100", {{"VOID", "1"}});
    prepared("X04", "A", "100", {{"HELD", "1"}});
    // Hidden only while status 1 is asked for; the status 2 case lists this shipment alone.
    prepared("X05", "A", "100", {{"SHIPMENT_STATUS", "2"}});
    prepared("X06", "A", "100", {{"DOC_DATE", "2026-04-01"}});
    // A zone holding a quote is a value, not SQL.
    prepared("X07", "A' OR '1'='1", "100");
    struct Case {
        const char* name;
        T_Ship_Batch_Criteria criteria;
        const char* ids;
    };
    // Amount limits include their own value: from 100 keeps S01 at 100 and drops S04 at 50, and up
    // to 250 keeps S02 at 250 and drops S03 at 400. The quoting zone must find X07 alone; read as
    // SQL, its condition would hold for other rows too.
    const Case cases[] = {
        {"no limits", {}, "S01 S02 S03 S04 X07 "},
        {"amounts of 0 set no limit", {.From_Amount = 0, .To_Amount = 0}, "S01 S02 S03 S04 X07 "},
        {"from amount alone", {.From_Amount = 100}, "S01 S02 S03 X07 "},
        {"both amounts", {.From_Amount = 100, .To_Amount = 250}, "S01 S02 X07 "},
        {"company", {.Company = "C2"}, "S02 "},
        {"zones A and B", {.Zones = {"A", "B"}}, "S01 S02 S04 "},
        {"a quoting zone", {.Zones = {"A' OR '1'='1"}}, "X07 "},
        {"status 2", {.Status = "2"}, "X05 "},
    };
    for (const Case& c : cases) EXPECT_EQ(batch(c.criteria), c.ids) << c.name;
    EXPECT_FALSE(Shipment_Has_Print_Mark(sid_, "S01"));
    // Marking comes after the cases because they still expect S01. Once marked, S01 leaves the
    // list, and S04 is all that remains of zone A.
    ASSERT_EQ(Mark_Shipment_Printed(sid_, "S01"), 0);
    EXPECT_TRUE(Shipment_Has_Print_Mark(sid_, "S01"));
    EXPECT_EQ(batch({.Zones = {"A"}}), "S04 ");
}

TEST_P(Shipment_Dispatch, ThePlaceChangeListKeepsItsSixBounds) {
    // Zone, place, date and status of each shipment.
    struct Row {
        const char *id, *zone, *place, *date, *status;
    };
    // P01 to P03 carry the listed statuses 1, 2 and 6. P04 and P05 lie within the widest bounds
    // and drop out by status 0 and 3 alone; P06 has a listed status but an April date.
    const Row rows[] = {
        {"P01", "Z1", "P1", "2026-03-10", "1"}, {"P02", "Z2", "P2", "2026-03-11", "2"},
        {"P03", "Z3", "P3", "2026-03-12", "6"}, {"P04", "Z2", "P2", "2026-03-12", "0"},
        {"P05", "Z2", "P2", "2026-03-12", "3"}, {"P06", "Z2", "P2", "2026-04-02", "1"},
    };
    for (const Row& r : rows)
        shipment(r.id, {{"DS_SHIPMENT_ZONE", r.zone},
                        {"DS_SHIPMENT_PLACE", r.place},
                        {"DOC_DATE", r.date},
                        {"SHIPMENT_STATUS", r.status}});
    shipment("P07", {{"DS_SHIPMENT_ZONE", "Z2"}, {"DS_SHIPMENT_PLACE", "P2"}, {"VOID", "1"}});
    struct Case {
        const char* name;
        T_Place_Change_Bounds bounds;
        const char* ids;
    };
    // Bounds run from and to for date, zone and place, and both ends count: 11 March to 11 March
    // still lists P02. The quoted bound sorts after Z3 as plain text, so it lets in the same three
    // shipments. An empty upper bound is not an open one, since no zone sorts at or below it.
    const Case cases[] = {
        {"all bounds open", {"2026-03-01", "2026-03-31", "Z1", "Z9", "P1", "P9"}, "P01 P02 P03 "},
        {"zones", {"2026-03-01", "2026-03-31", "Z2", "Z3", "P1", "P9"}, "P02 P03 "},
        {"places", {"2026-03-01", "2026-03-31", "Z1", "Z9", "P1", "P2"}, "P01 P02 "},
        {"dates", {"2026-03-11", "2026-03-11", "Z1", "Z9", "P1", "P9"}, "P02 "},
        {"a quote in a bound is a value",
         {"2026-03-01", "2026-03-31", "Z1", "Z9' OR '1'='1", "P1", "P9"},
         "P01 P02 P03 "},
        {"an empty upper bound lists nothing",
         {"2026-03-01", "2026-03-31", "Z1", "", "P1", "P9"},
         ""},
    };
    for (const Case& c : cases) EXPECT_EQ(listed(c.bounds), c.ids) << c.name;
}

// Each change stands by itself: P01 is changed first and must keep its new place after the change
// of P02 fails.
TEST_P(Shipment_Dispatch, AFailingPlaceChangeLeavesItsShipmentAndNotTheOthers) {
    shipment("P01", {{"DS_SHIPMENT_ZONE", "Z1"}, {"DS_STATE", "ST1"}});
    shipment("P02", {{"DS_SHIPMENT_ZONE", "Z1"}, {"DS_STATE", "ST1"}});
    const std::string table = phys("DS_SHIPMENT_TBL");
    // The trigger makes the database itself refuse an update of P02 and let P01 through. The two
    // databases raise an error from a trigger in different ways, hence two statements.
    if (GetParam() == "mariadb")
        outside_.execute("CREATE TRIGGER REFUSE_P02 BEFORE UPDATE ON " + table +
                         " FOR EACH ROW BEGIN IF NEW.DS_SHIPMENT = 'P02' THEN SIGNAL SQLSTATE "
                         "'45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
    else
        outside_.execute("CREATE TRIGGER REFUSE_P02 BEFORE UPDATE ON " + table +
                         " WHEN NEW.DS_SHIPMENT = 'P02' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(Change_Shipment_Place(sid_, "P01", "P2", "Z2", "ST2"), 0);
    EXPECT_NE(Change_Shipment_Place(sid_, "P02", "P2", "Z2", "ST2"), 0);
    // The failed change must also close its transaction; one left open would take in whatever the
    // session does next.
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
    EXPECT_EQ(place_of("P01"), "P2/Z2/ST2");
    // P1 comes from the fixture, as the test gives this shipment no place of its own.
    EXPECT_EQ(place_of("P02"), "P1/Z1/ST1");
    outside_.execute("DROP TRIGGER REFUSE_P02");
}

TEST(Shipment_Place_Notes, ShortNotesGiveWayToTheAddress) {
    // Spaces around the notes do not count: " abcd " has 4 letters and gives way to the address,
    // while 5 letters are kept.
    EXPECT_EQ(Place_Change_Address_Notes(" abcd ", "Main St 1"), "Main St 1");
    EXPECT_EQ(Place_Change_Address_Notes("abcde", "Main St 1"), "abcde");
    // Letters, not bytes: four Arabic letters are short, five are not.
    EXPECT_EQ(Place_Change_Address_Notes("شارع", "Main St 1"), "Main St 1");
    // Each of these letters takes two bytes in UTF-8, so a count of bytes would see 8 in the
    // four-letter word above and wrongly keep it.
    EXPECT_EQ(Place_Change_Address_Notes("شوارع", "Main St 1"), "شوارع");
}

// Runs each TEST_P of the suite once per database. The trigger test compares the parameter with
// "mariadb" and takes any other value as SQLite, so a new backend needs its own branch there. The
// plain TEST cases run once and use no fixture.
INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Dispatch, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
