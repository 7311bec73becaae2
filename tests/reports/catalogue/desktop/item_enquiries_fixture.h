// The item enquiries' fixture on the catalogue's, both engines: stores, invoice lines with their
// issued quantities, sales-issue vouchers of later days, the invoices' tax rows, the log of
// cancelled documents and the vouchers that move reserved goods between branches; the pairs run
// from their query forms.
#pragma once

#include <string>

#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "ui/controls/combo_boxes.h"

namespace qzv::test {

using Lines = std::vector<std::string>;

class Item_Enquiries_Test : public Pair_Run_Test<Catalogue_Test> {
protected:
    // Chooses the entry of a combo criterion as the operator does.
    void choose(const char* id, int index) {
        auto* combo = dynamic_cast<O_ComboBox*>(query_->Criteria(id));
        ASSERT_NE(combo, nullptr) << id;
        combo->set_Selected_Item(index);
    }
    // The query form of another pair in place of the open one.
    TQ_Declared_Pair& reopen(const char* id) {
        if (query_) {
            if (O_ROForm* report = query_->ROForm()) report->Free();
            query_.reset();
        }
        return open(id);
    }
    // Fires the report; its groups, rows and footers as lines.
    Lines transcript() {
        run();
        return report() != nullptr ? Report_Transcript(*report()->Form_Report()) : Lines{};
    }

    void store(const std::string& id) {
        insert_row("ST_STORES_TBL",
                   {{"STORE_ID", id}, {"ANAME", "م " + id}, {"LNAME", "Store " + id}});
    }
    // A sales invoice (or return of `org`) of the distributor, date and store.
    void sale(const std::string& type, const std::string& id, const std::string& distr,
              const std::string& date, const std::string& store, const std::string& org = "") {
        inv_header(type, id, distr, date,
                   {{"STORE_ID", store}, {"SL_LOC_ID", "1"}, {"ORG_INV_ID", org}});
    }
    // A line: item, quantity, quantity issued with the invoice, unit value.
    void sold(const std::string& type, const std::string& id, const std::string& counter,
              const std::string& item, const std::string& qty, const std::string& st_qty,
              const std::string& value, const std::string& store = "") {
        inv_line(type, id, counter, item,
                 {{"QTY", qty},
                  {"ST_QTY", st_qty},
                  {"PACK_UNITS", "1"},
                  {"NET_VALUE", value},
                  {"STORE_ID", store}});
    }
    // A one-line stock voucher of the kind for the invoice.
    void voucher_line(const std::string& kind, const std::string& vou, const std::string& date,
                      const std::string& inv_type, const std::string& inv_id,
                      const std::string& item, const std::string& qty,
                      T_Inv_Rules_Columns more = {}) {
        stored_row("ST_TRANS_HEADERS_TBL",
                   {{"TRANS_TYPE", kind},
                    {"VOU_ID", vou},
                    {"VOU_DATE", date},
                    {"ORG_VOU", inv_id},
                    {"TRNSF_TYPE", inv_type}},
                   more);
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", kind},
                                            {"VOU_ID", vou},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", item},
                                            {"QTY", qty}});
    }
    void issue(const std::string& vou, const std::string& date, const std::string& inv_id,
               const std::string& item, const std::string& qty) {
        voucher_line("SL_IS_SLO_O", vou, date, "CR", inv_id, item, qty);
    }
};

}  // namespace qzv::test
