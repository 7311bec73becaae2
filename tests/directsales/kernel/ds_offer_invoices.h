// A fixture of the offer and programme suites over the kernel's fixture: a programme's item
// rows, and a distributor's sale (or return) with its BP and the lines an offer or a programme
// wrote.
#pragma once

#include <initializer_list>
#include <string>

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
