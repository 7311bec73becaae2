// Fixture of the invoice process tests (distributor change, programme removal, enquiry), on both
// engines over the direct-selling fixture: invoices, their lines, stock vouchers with lines and
// exchange rows stored from outside, and the stored rows read back as texts.
#pragma once

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ds_abs_inv.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv::test {

class Inv_Process_Test : public DS_Fixture_Test {
protected:
    void TearDown() override {
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        DS_Fixture_Test::TearDown();
    }

    // An invoice header of the type and number for the distributor, dated 2026-03-14; `org` is
    // the invoice a return returns.
    void inv(const std::string& type, const std::string& id, const std::string& distr,
             const std::string& org = "", const std::string& shipment = "") {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", type},
                                  {"DOC_ID", id},
                                  {"DISTR_ID", distr},
                                  {"DOC_DATE", "2026-03-14"},
                                  {"ORG_INV_ID", org},
                                  {"STORE_ID", Store_Id},
                                  {"SL_LOC_ID", "1"},
                                  {"DS_SHIPMENT", shipment},
                                  {"TOTAL_BP", "30"},
                                  {"TOTAL_BV", "20"},
                                  {"NET_VAL", "114"},
                                  {"INV_NET_AFTER_TAX", "114"},
                                  {"OTHER_PAYMENT", "5"},
                                  {"CARD_AMNT", "6"},
                                  {"CHIQUE_VAL", "7"}});
    }
    // An invoice line.
    void line(const std::string& type, const std::string& id, const std::string& counter,
              const std::string& item, const std::string& qty, const std::string& gift = "") {
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", type},
                                             {"DOC_ID", id},
                                             {"COUNTER", counter},
                                             {"ITEM_ID", item},
                                             {"QTY", qty},
                                             {"ST_QTY", qty},
                                             {"GIFT_TYPE", gift}});
    }
    // A stock voucher made for a document (its type in TRNSF_TYPE, its id in ORG_VOU).
    void voucher(const std::string& trans_type, const std::string& vou_id,
                 const std::string& doc_type, const std::string& doc_id, const std::string& distr) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", trans_type},
                                            {"VOU_ID", vou_id},
                                            {"VOU_DATE", "2026-03-15"},
                                            {"TRNSF_TYPE", doc_type},
                                            {"ORG_VOU", doc_id},
                                            {"CUS_VEN_ID", distr},
                                            {"STORE_ID", Store_Id}});
    }
    // A stock voucher line of the line kind (RATIO).
    void stock_line(const std::string& trans_type, const std::string& vou_id,
                    const std::string& counter, const std::string& item, const std::string& qty,
                    const std::string& kind = "") {
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", trans_type},
                                            {"VOU_ID", vou_id},
                                            {"COUNTER", counter},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"RATIO", kind}});
    }
    // An exchange of the source invoice that wrote the return and the new invoice.
    void exchange(const std::string& id, const std::string& type, const std::string& org,
                  const std::string& ret, const std::string& new_inv, const std::string& distr) {
        insert_row("DS_CHANGE_INV_TBL", {{"DS_CHANGE_INV", id},
                                         {"ORG_INV_TYPE", type},
                                         {"ORG_INV_ID", org},
                                         {"RET_INV_ID", ret},
                                         {"NEW_INV_ID", new_inv},
                                         {"DISTR_ID", distr}});
    }

    // The rows of the table as their values joined by blanks; a column written "#NAME" is a
    // number, shown with two decimals.
    std::vector<std::string> rows(std::string_view table, const std::vector<std::string>& cols,
                                  const std::string& order, const std::string& where = "1=1") {
        std::string select;
        for (const std::string& col : cols)
            select += (select.empty() ? "" : ", ") + (col[0] == '#' ? col.substr(1) : col);
        auto r = outside_.open_query("SELECT " + select + " FROM " + phys(table) + " WHERE " +
                                     where + " ORDER BY " + order);
        std::vector<std::string> found;
        for (; !r->eof(); r->next()) {
            std::string text;
            for (const std::string& col : cols) {
                const bool number = col[0] == '#';
                const auto value = r->value(number ? col.substr(1) : col);
                text +=
                    (text.empty() ? "" : " ") +
                    (number ? Num_To_Fixed_Text(2, value.as_number()) : Trim_Text(value.as_text()));
            }
            found.push_back(text);
        }
        return found;
    }

    // A trigger refusing the operation on the table when the condition holds.
    void refuse(const std::string& name, const std::string& op, std::string_view table,
                const std::string& condition) {
        const std::string physical = phys(table);
        if (GetParam() == "mariadb")
            outside_.execute("CREATE TRIGGER " + name + " BEFORE " + op + " ON " + physical +
                             " FOR EACH ROW BEGIN IF " + condition +
                             " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; "
                             "END");
        else
            outside_.execute("CREATE TRIGGER " + name + " BEFORE " + op + " ON " + physical +
                             " WHEN " + condition + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    // ---- Programme reserve invoices.
    // The four invoice numbering dictionaries registered and numbered with the branch prefix
    // "B1", as the module's start does; Free_Invoice_Numbering takes them off again.
    void Use_Invoice_Numbering() {
        for (std::string_view type : {"CA", "CR", "RC", "RD"}) {
            auto dict = New_Dict();
            Set_Invoice_Dict(*dict, Inv_Type_Dict_Id(type));
            Get_Module_Dict_List().Add(dict.release());
        }
        Get_SA_Params();  // loaded once here: its load sets the branch prefix
        DS_Branch_Prefix() = "B1";
        // The documents' numbering as the module's start sets it: the branch prefix as the
        // system prefix of the session company's entries.
        Set_DS_Dicts_Numbering(sid_);
    }
    void Free_Invoice_Numbering() {
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
    }
};

}  // namespace qzv::test
