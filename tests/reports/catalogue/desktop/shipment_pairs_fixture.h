// The shipment enquiries' fixture, on both engines: shipping companies, shipments of centre "1"
// (and one of centre "40") with their statuses and amounts, credit invoices on them and without
// one, and sales-issue vouchers charged to shipments; the pairs run from their query forms as
// Pair_Run_Test runs them, the report's rows read back as Latin texts.
#pragma once

#include <string>
#include <vector>

#include "dictionary/dictionary_lists.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "ui/forms/tool_bars.h"

namespace qzv::test {

class Shipment_Pairs_Test : public Pair_Run_Test<Catalogue_Test> {
protected:
    void TearDown() override {
        close();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        Pair_Run_Test::TearDown();
    }

    // Fires the report; its elements of the kind (data cells by default) row by row.
    Pair_Rows display(T_Element_Parent kind = epColumnData) {
        query_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        if (report() == nullptr) return {};
        Pair_Rows all = Report_Rows(*report()->Form_Report(), kind);
        // The report's total row prints a cell for a number column that is not summed; it is
        // no data row.
        if (kind == epColumnData && all.size() > 1 && all.back().size() < all.front().size())
            all.pop_back();
        return all;
    }

    void company(const std::string& id, const std::string& name) {
        insert_row("DS_SHIPMENT_COMP_TBL",
                   {{"DS_SHIPMENT_COMP", id}, {"LNAME", name}, {"ANAME", name}});
    }
    // A shipment of D02 and centre "1" unless said otherwise: date, company, status, amount,
    // paid.
    void shipment_of(const std::string& id, const std::string& date, const std::string& comp,
                     const std::string& status, const std::string& amount, const std::string& paid,
                     const std::string& centre = "1") {
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                       {"DOC_DATE", date},
                                       {"SL_LOC_ID", centre},
                                       {"DISTR_ID", "D02"},
                                       {"DS_SHIPMENT_COMP", comp},
                                       {"SHIPMENT_STATUS", status},
                                       {"SHIPMENT_AMOUNT", amount},
                                       {"PAID_AMOUNT", paid},
                                       {"INVOICES_TOTAL", amount},
                                       {"RETURN_TOTAL", "0"},
                                       {"DEDUCT_TOTAL", "0"}});
    }
    // An invoice header of D02: kind, id, date, centre, shipment ("-" for NULL), total.
    void inv(const std::string& type, const std::string& id, const std::string& date,
             const std::string& centre, const std::string& ship, const std::string& total) {
        const std::string sign = type == "RD" ? "-1" : "1";
        if (ship == "-")
            inv_header(type, id, "D02", date,
                       {{"SL_LOC_ID", centre},
                        {"TOTAL_VAL", total},
                        {"VOU_SIGN", sign},
                        {"INV_NET_AFTER_TAX", total},
                        {"TOTAL_BP", "1.5"},
                        {"TOTAL_BV", "2"}});
        else
            inv_header(type, id, "D02", date,
                       {{"SL_LOC_ID", centre},
                        {"DS_SHIPMENT", ship},
                        {"TOTAL_VAL", total},
                        {"VOU_SIGN", sign},
                        {"INV_NET_AFTER_TAX", total},
                        {"TOTAL_BP", "1.5"},
                        {"TOTAL_BV", "2"}});
    }
    // A sales-issue voucher of one line for an invoice, charged to a shipment.
    void issue(const std::string& vou, const std::string& date, const std::string& inv_type,
               const std::string& inv_id, const std::string& ship, const std::string& item,
               const std::string& qty) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"VOU_DATE", date},
                                            {"ORG_VOU", inv_id},
                                            {"TRNSF_TYPE", inv_type},
                                            {"DS_SHIPMENT", ship}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", item},
                                            {"QTY", qty}});
    }

    // January 2024 of centre "1", companies C1 and C2:
    //   SH1 2024-02-01 C1 paid (status 4, 100 of 100), SH2 2024-01-02 C1 part paid (4, 60 of
    //   100), SH3 2024-01-15 C2 not delivered, SH4 2024-01-20 C1 of centre "40", SH5 in March.
    //   Credit invoices CR1 2024-01-31 on SH1, CR2 2024-01-05 on SH2 with a return RD1 of 30,
    //   CR6 on SH3; without shipment CR3 (NULL), CR4 (empty), RT1 (kind "RT"), CA1 (cash) and
    //   CR5 (centre "40").
    //   Issues V1 (CR1, SH1, I14 x 2), V2 (CR2, SH2, I105 x 3), V3 (CR3 without a shipment of
    //   its own, charged to SH3, I14 x 1), V4 (CR5, SH4 of centre "40").
    void shipment_checks_world() {
        company("C1", "Comp One");
        company("C2", "Comp Two");
        shipment_of("SH1", "2024-02-01", "C1", "4", "100", "100");
        shipment_of("SH2", "2024-01-02", "C1", "4", "100", "60");
        shipment_of("SH3", "2024-01-15", "C2", "1", "50", "0");
        shipment_of("SH4", "2024-01-20", "C1", "3", "70", "0", "40");
        shipment_of("SH5", "2024-03-05", "C2", "0", "10", "0");
        inv("CR", "CR1", "2024-01-31", "1", "SH1", "100");
        inv("CR", "CR2", "2024-01-05", "1", "SH2", "100");
        inv("RD", "RD1", "2024-01-06", "1", "SH2", "30");
        inv("CR", "CR6", "2024-01-15", "1", "SH3", "50");
        inv("CR", "CR3", "2024-01-10", "1", "-", "40");
        inv("CR", "CR4", "2024-01-11", "1", "", "41");
        inv("RT", "RT1", "2024-01-12", "1", "-", "42");
        inv("CA", "CA1", "2024-01-12", "1", "-", "43");
        inv("CR", "CR5", "2024-01-13", "40", "-", "44");
        issue("V1", "2024-01-31", "CR", "CR1", "SH1", "I14", "2");
        issue("V2", "2024-01-06", "CR", "CR2", "SH2", "I105", "3");
        issue("V3", "2024-01-16", "CR", "CR3", "SH3", "I14", "1");
        issue("V4", "2024-01-21", "CR", "CR5", "SH4", "I14", "5");
    }

    // An invoice line: item, quantity, stock quantity, net total.
    void line(const std::string& type, const std::string& id, const std::string& counter,
              const std::string& item, const std::string& qty, const std::string& st_qty,
              const std::string& total) {
        inv_line(type, id, counter, item, {{"QTY", qty}, {"ST_QTY", st_qty}, {"NET_TOTAL", total}});
    }

    // The shipment checks' world with invoice lines: CR1 I14 5 of 5 in stock (100), CR2 I105 5
    // of 3 (50) and I14 4 of 1 (40), the return RD1 of I14 1 (10), CR6 I14 2 of 0 (20); and an
    // issue V5 of CR2's I14 x 3 on SH2.
    void company_items_world() {
        shipment_checks_world();
        line("CR", "CR1", "1", "I14", "5", "5", "100");
        line("CR", "CR2", "1", "I105", "5", "3", "50");
        line("CR", "CR2", "2", "I14", "4", "1", "40");
        line("RD", "RD1", "1", "I14", "1", "0", "10");
        line("CR", "CR6", "1", "I14", "2", "0", "20");
        issue("V5", "2024-01-07", "CR", "CR2", "SH2", "I14", "3");
    }
};

}  // namespace qzv::test
