// A fixture of the offer and programme suites over the kernel's fixture: programmes and their
// item rows (with the programme suites' two programmes), BP offers with their prize rows, and a
// distributor's sale (or return) with its BP and the lines an offer or a programme wrote.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/data_table.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/offer_list.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv::test {

class DS_Offer_Invoice_Test : public DS_Fixture_Test {
protected:
    // A row of a programme's item grid of the month choice code ("C11", "C12", "C13" ...).
    void program_item_row(const std::string& id, const std::string& choice,
                          const std::string& counter, const std::string& item,
                          const std::string& qty, const std::string& bp = "0") {
        insert_row("DS_PROGRAM_OFFER_ITEM_TBL", {{"DS_PROGRAM_OFFER", id},
                                                 {"PROGRAM_CHOICE", choice},
                                                 {"COUNTER", counter},
                                                 {"ITEM_ID", item},
                                                 {"QTY", qty},
                                                 {"PROGRAM_ITEM_BP", bp}});
    }
    // A programme of January to March 2026, month BPs 100 and 150, of the kind and times limit,
    // for those who joined in the range when given.
    void program_choices_programme(const std::string& id, const std::string& kind,
                                   const std::string& max_times, const std::string& join_from = "",
                                   const std::string& join_to = "") {
        insert_row("DS_PROGRAM_OFFER_TBL", {{"DS_PROGRAM_OFFER", id},
                                            {"PROGRAM_KIND", kind},
                                            {"HELD", "0"},
                                            {"PROGRAM_FROM_DATE", "2026-01-01"},
                                            {"PROGRAM_TO_DATE", "2026-03-31"},
                                            {"C1_MONTH1_BP", "100"},
                                            {"C1_MONTH2_BP", "150"},
                                            {"C1_MONTH1_FROM_DATE", "2026-01-01"},
                                            {"C1_MONTH1_TO_DATE", "2026-01-31"},
                                            {"C1_MONTH2_FROM_DATE", "2026-02-01"},
                                            {"C1_MONTH2_TO_DATE", "2026-02-28"},
                                            {"PROGRAM_MONTH_FROM_DATE", "2026-03-01"},
                                            {"PROGRAM_MONTH_TO_DATE", "2026-03-31"},
                                            {"MONTH3_MAX_TIMES", max_times},
                                            {"LNAME", "Programme " + id}});
        if (!join_from.empty())
            outside_.execute("UPDATE " + phys("DS_PROGRAM_OFFER_TBL") +
                             " SET NEW_DISTR_FROM_DATE = '" + join_from +
                             "', NEW_DISTR_TO_DATE = '" + join_to + "' WHERE DS_PROGRAM_OFFER = '" +
                             id + "'");
    }
    // The programme suites' world: "P1" (kind C1, items month 1 I14 x 2, month 2 I105 x 1 and
    // INS x 3, one third-month level of 600 with INS x 1) and the new distributors' "P2" (kind
    // C2, levels 300 and 500, for those who joined in 2025).
    void program_choices_fixture() {
        program_choices_programme("P1", "C1", "0");
        program_item_row("P1", "C11", "1", "I14", "2", "0");
        program_item_row("P1", "C12", "1", "I105", "1", "0");
        program_item_row("P1", "C12", "2", "INS", "3", "0");
        program_item_row("P1", "C13", "1", "INS", "1", "600");
        program_choices_programme("P2", "C2", "0", "2025-01-01", "2025-12-31");
        program_item_row("P2", "C21", "1", "I14", "1", "0");
        program_item_row("P2", "C22", "1", "I105", "1", "0");
        program_item_row("P2", "C23", "1", "I14", "5", "300");
        program_item_row("P2", "C23", "2", "INS", "7", "500");
    }
    // An offer of the kind and BP step valid in the month (March 2026 by default) with one prize
    // row per item ("" for a category row), the previous-month offer and FOR_ALL_INV.
    void entitlement_offer(const std::string& id, const std::string& kind, const std::string& bp,
                           std::initializer_list<std::pair<std::string, std::string>> prizes,
                           const std::string& prev = "", const std::string& max_bp = "0",
                           const std::string& is_category = "0", const std::string& month = "03",
                           const std::string& for_all_inv = "0") {
        insert_row("DS_OFFER_BP_TBL", {{"DS_OFFER_BP", id},
                                       {"FOR_PROGRAMS", kind},
                                       {"FROM_DATE", "2026-" + month + "-01"},
                                       {"TO_DATE", "2026-" + month + "-28"},
                                       {"OFFER_BP", bp},
                                       {"HELD", "0"},
                                       {"FOR_ALL_INV", for_all_inv},
                                       {"IS_CATEGORY", is_category},
                                       {"MAX_BP", max_bp},
                                       {"PREV_MONTH_DS_OFFER_BP", prev},
                                       {"LNAME", "Offer " + id}});
        int counter = 0;
        for (const auto& [item, qty] : prizes)
            insert_row("DS_OFFER_BP_PRIZE_TBL",
                       {{"DS_OFFER_BP", id},
                        {"COUNTER", std::to_string(++counter)},
                        {is_category == "1" ? "DS_ITEM_CATEGORY" : "ITEM_ID", item},
                        {"QTY", qty}});
    }
    std::unique_ptr<TC_DS_OFFER_BP> entitlement_loaded(const std::string& id) {
        auto o = New_Offer<TC_DS_OFFER_BP>(sid_);
        o->ID_Prop->set_AsText(id);
        EXPECT_EQ(o->Disk2Class_By_Key(), Logic_True) << id;
        return o;
    }
    // The item rows of programme choices as "<first>/ITEM_CHOICE/ITEM x QTY x TIMES;", the first
    // column CHOICE or another text column.
    static std::string choice_items_text(const O_Data_Table& items, const char* first = "CHOICE") {
        std::string text;
        for (int r = 0; r < items.Rows_Count(); ++r)
            text += items.Get_Cell_AsText(first, r) + "/" +
                    items.Get_Cell_AsText("ITEM_CHOICE", r) + "/" +
                    items.Get_Cell_AsText("ITEM_ID", r) + "x" +
                    std::to_string(items.Get_Cell_AsInt("QTY", r)) + "x" +
                    std::to_string(items.Get_Cell_AsInt("TIMES", r)) + ";";
        return text;
    }
    // An invoice line: the item, its quantity, DS_PRIZE_ROW_ID and GIFT_TYPE.
    struct Offer_Inv_Line {
        std::string item, qty, prize_row, gift_type;
    };
    // A non-void "CA" invoice of centre "1" (a "RC" return with return set) and its lines.
    void offer_invoice(const std::string& doc, const std::string& distr, const std::string& date,
                       const std::string& bp, std::initializer_list<Offer_Inv_Line> lines = {},
                       bool return_ = false) {
        const std::string kind = return_ ? "RC" : "CA";
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", kind},
                                  {"DOC_ID", doc},
                                  {"DISTR_ID", distr},
                                  {"DOC_DATE", date},
                                  {"TOTAL_BP", bp},
                                  {"DISC_RATIO", "0"},
                                  {"VOU_SIGN", return_ ? "-1" : "1"},
                                  {"VOID", "0"},
                                  {"SL_LOC_ID", "1"}});
        int counter = 0;
        for (const Offer_Inv_Line& l : lines)
            insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", kind},
                                                 {"DOC_ID", doc},
                                                 {"COUNTER", std::to_string(++counter)},
                                                 {"ITEM_ID", l.item},
                                                 {"QTY", l.qty},
                                                 {"ST_QTY", l.qty},
                                                 {"DS_PRIZE_ROW_ID", l.prize_row},
                                                 {"GIFT_TYPE", l.gift_type}});
    }
};

}  // namespace qzv::test
