// Tests of the programme reserve invoices on both engines: the programme items offered, the
// empty grids refused, and a refused save stopping the run at its distributor.
#include "invoices/program_reserve_invoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "tests/invoices/inv_process_fixture.h"
#include "tests/shell/password_test_support.h"

namespace qzv {
namespace {

// Runs the reserve invoice maker on small requests and reads back the headers and lines it stored.
// The fixture turns invoice numbering on and records message boxes, so a failed save can be
// explained by its last text. Runs that reach saving are wrapped in a session transaction, with
// their result set as the session's error before it is ended. The returned ids run parallel to the
// requested distributors, and the checks rely on that.
class Program_Reserve_Inv_Db : public test::Inv_Process_Test {
protected:
    void SetUp() override {
        Inv_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Use_Invoice_Numbering();
        Set_Message_Presenter(&messages_);
    }
    // Undoes SetUp in reverse: the presenter goes first since it points at messages_, then the
    // numbering, and the base fixture last.
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Free_Invoice_Numbering();
        Inv_Process_Test::TearDown();
    }
    // The items are numbered by COUNTER from 1 in the order given, all under the one choice "1".
    void program(const char* id, const char* held, const std::vector<const char*>& items) {
        insert_row("DS_PROGRAM_OFFER_TBL", {{"DS_PROGRAM_OFFER", id}, {"HELD", held}});
        int counter = 0;
        for (const char* item : items)
            insert_row("DS_PROGRAM_OFFER_ITEM_TBL", {{"DS_PROGRAM_OFFER", id},
                                                     {"PROGRAM_CHOICE", "1"},
                                                     {"COUNTER", std::to_string(++counter)},
                                                     {"ITEM_ID", item}});
    }
    // The request names two items, but I105 has quantity 0 and so yields no invoice line; a
    // successful run stores only I14.
    static T_Reserve_Inv_Request request(std::vector<std::string> distrs) {
        T_Reserve_Inv_Request r;
        r.Inv_Type = "CA";
        r.Doc_Date = "2026-03-20";
        r.Loc_Id = "1";
        r.Shift_Id = "SH1";
        r.Branch_Id = "BR";
        r.Distrs = std::move(distrs);
        r.Items = {{"I14", 1}, {"I105", 0}};
        return r;
    }
    test::Recorded_Messages messages_;
};

TEST_P(Program_Reserve_Inv_Db, ProgrammeItemsOfProgrammesNotHeld) {
    // With no programme stored the filter still holds one condition, so the brackets are never
    // empty; XXXX is no item of these programmes.
    EXPECT_EQ(Program_Item_Filter(Load_Program_Items(sid_), "A."), "(A.ITEM_ID = \"XXXX\")");
    program("P1", "0", {"I14", "I105"});
    program("P2", "1", {"INS"});
    program("P3", "0", {"I14"});
    // I14 belongs to both P1 and P3 yet comes once, INS belongs only to the held P2 and is left
    // out, and I105 precedes I14 although it was inserted after it.
    EXPECT_EQ(Load_Program_Items(sid_), (std::vector<std::string>{"I105", "I14"}));
    EXPECT_EQ(Program_Item_Filter({"I105", "I14"}, ""),
              "(ITEM_ID = \"XXXX\" OR ITEM_ID = \"I105\" OR ITEM_ID = \"I14\")");
}

TEST_P(Program_Reserve_Inv_Db, EmptyGridsAndARefusedSave) {
    std::vector<std::string> ids;
    T_Reserve_Inv_Request no_items = request({"D02"});
    // A row without an item id counts as no row, even with a quantity of 3; the same goes for
    // blank distributors below.
    no_items.Items = {{"", 3}};
    EXPECT_EQ(Make_Program_Reserve_Invoices(sid_, no_items, ids), Reserve_Inv_Empty_Grid);
    EXPECT_EQ(Make_Program_Reserve_Invoices(sid_, request({"", ""}), ids), Reserve_Inv_Empty_Grid);
    EXPECT_EQ(count("AR_INV_TBL"), 0);

    // The first distributor's invoice is refused: the run stops there.
    refuse("NO_D02", "INSERT", "AR_INV_TBL", "NEW.DISTR_ID = 'D02'");
    Start_Session_Transaction(sid_);
    const int result = Make_Program_Reserve_Invoices(sid_, request({"D02", "D03", "D04"}), ids);
    EXPECT_NE(result, 0);
    Set_Session_Error_No(sid_, result);
    End_Session_Transaction(sid_);
    // The ids are read without a size check, so a failed run must still leave one entry per
    // distributor. The refusal matches D02 alone; D03 and D04 have no number because the run ended
    // before them.
    EXPECT_TRUE(ids[0].empty());
    EXPECT_TRUE(ids[1].empty());
    EXPECT_TRUE(ids[2].empty());
    EXPECT_EQ(count("AR_INV_TBL"), 0);
}

// The most used path: three distributors (and an empty row, skipped), items of quantities 1 and
// 0; each distributor gets one invoice of one reserved line at no price, numbered with the
// branch prefix.
TEST_P(Program_Reserve_Inv_Db, OneReserveInvoicePerDistributor) {
    std::vector<std::string> ids;
    Start_Session_Transaction(sid_);
    const int result = Make_Program_Reserve_Invoices(sid_, request({"D02", "", "D03", "D04"}), ids);
    EXPECT_EQ(result, 0) << (messages_.texts.empty() ? "" : messages_.texts.back());
    Set_Session_Error_No(sid_, result);
    End_Session_Transaction(sid_);
    // Fatal on purpose, as the indexes up to 3 are used below. The blank distributor keeps its
    // place with an empty id, so ids[2] belongs to D03.
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_TRUE(ids[1].empty());
    std::vector<std::string> headers, lines;
    for (size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(ids[i].rfind("B1", 0), 0u) << ids[i];
        // Columns marked with # come back as numbers with two decimals, such as 0.00. A missing
        // header makes at(0) throw, which fails the test.
        headers.push_back(ids[i] + " " +
                          rows("AR_INV_TBL",
                               {"FLAG_TYPE", "DISTR_ID", "DISTR_REQUESTER", "DOC_DATE", "SL_LOC_ID",
                                "SHIFT_ID", "AREMARKS", "LREMARKS", "#NET_VAL", "#TOTAL_VAL",
                                "#INV_NET_AFTER_TAX", "#TOTAL_BP", "#TOTAL_BV"},
                               "DOC_ID", "DOC_ID = '" + ids[i] + "'")
                              .at(0));
        for (const std::string& line :
             rows("SA_INVOICES_ITEMS_TBL",
                  {"DOC_TYPE", "ITEM_ID", "GIFT_TYPE", "#QTY", "#ST_QTY", "#PRICE", "#NET_VALUE",
                   "#NET_TOTAL", "#ITEM_BP", "#ITEM_BV", "#PACK_UNITS"},
                  "COUNTER", "DOC_ID = '" + ids[i] + "'"))
            lines.push_back(ids[i] + " " + line);
    }
    const std::string tail =
        " 2026-03-20 1 SH1 فاتورة حجز برامج Program Reserve inv. 0.00 0.00 0.00 0.00 0.00";
    EXPECT_EQ(headers, (std::vector<std::string>{ids[0] + " CA D02 D02" + tail,
                                                 ids[2] + " CA D03 D03" + tail,
                                                 ids[3] + " CA D04 D04" + tail}));
    // After gift type 8 come quantity 1.00, six zeros from ST_QTY to ITEM_BV, and PACK_UNITS 1.00:
    // the piece is reserved with no stock quantity, price or points.
    const std::string line = " CA I14 8 1.00 0.00 0.00 0.00 0.00 0.00 0.00 1.00";
    EXPECT_EQ(lines, (std::vector<std::string>{ids[0] + line, ids[2] + line, ids[3] + line}));
    // Counted over the whole tables, since the reads by id above would miss a stray invoice, for
    // example one made for the blank distributor.
    EXPECT_EQ(count("AR_INV_TBL"), 3);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL"), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, Program_Reserve_Inv_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
