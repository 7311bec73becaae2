// The return forms' test fixture: the invoice form fixture with the forms made from their class
// names, a cash source invoice with its lines and stock issues, the choice of the source and the
// grid read back as text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "tests/invoices/desktop/abs_inv_form_fixture.h"

namespace qzv::test {

class Ret_Inv_Form_Test : public Abs_Inv_Form_Test {
protected:
    // A form of the class, started.
    TD_E_ABS_INV& open_class(const char* class_name) {
        Register_DS_Forms();
        auto* made = plat::Class_Registry::Global().Create(class_name, nullptr);
        forms_.emplace_back(made);
        auto* form = dynamic_cast<TD_E_ABS_INV*>(made);
        EXPECT_NE(form, nullptr) << class_name;
        form->set_session_id(sid_);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form->set_perm_item(right, Logic_True);
        form->force_Start_Form();
        return *form;
    }
    TD_E_Abs_Ret_Inv& open_return(const char* class_name = "TD_E_RC_INV") {
        return dynamic_cast<TD_E_Abs_Ret_Inv&>(open_class(class_name));
    }
    static T_Logic choose_source(TD_E_ABS_INV& form, const std::string& id) {
        ctrl(form, "ORG_INV_ID").set_AsText(id);
        return ctrl(form, "ORG_INV_ID").DoValidate();
    }
    // A source line with its quantities and price.
    void source_line(const std::string& type, const std::string& id, const std::string& counter,
                     const std::string& item, const std::string& gift, const std::string& qty,
                     std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> row = {
            {"S_SERIAL", "L" + type + id + counter},
            {"DOC_TYPE", type},
            {"DOC_ID", id},
            {"COUNTER", counter},
            {"ITEM_ID", item},
            {"QTY", qty},
            {"ST_QTY", qty},
            {"GIFT_TYPE", gift},
            {"PACK_UNITS", "1"},
            {"PRICE", "10"},
            {"NET_VALUE", "10"},
            {"ITEM_BP", "2"}};
        for (auto& field : extra) row.push_back(field);
        insert_row_pairs("SA_INVOICES_ITEMS_TBL", row);
    }
    // A sales issue voucher of the invoice for the item.
    void issued(const std::string& type, const std::string& inv_id, const std::string& item,
                const std::string& qty) {
        const std::string vou = "V" + inv_id + item;
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"ORG_VOU", inv_id},
                                            {"TRNSF_TYPE", type}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"RATIO", "0"}});
    }
    // A line of the cash source: item, kind, quantity, quantity issued from stock (none when
    // empty), the item whose own prize it is.
    struct Src_Line {
        const char* item;
        const char* gift;
        const char* qty;
        const char* issued;
        const char* offer_item = "";
        const char* prize_row_id = "";
    };
    // Cash invoice "1" of D02 on the shift's day with its lines and header columns; 7 days
    // allowed for returns.
    void cash_source(std::initializer_list<Src_Line> lines,
                     std::vector<std::pair<std::string, std::string>> header_extra = {}) {
        param("DS_MAX_RET_DAYS", "NO", "7");
        header("CA", "1", std::move(header_extra));
        int counter = 0;
        for (const Src_Line& l : lines) {
            std::vector<std::pair<std::string, std::string>> extra;
            if (*l.offer_item != '\0') extra.emplace_back("OFFER_ITEM_ID", l.offer_item);
            if (*l.prize_row_id != '\0') extra.emplace_back("DS_PRIZE_ROW_ID", l.prize_row_id);
            source_line("CA", "1", std::to_string(++counter), l.item, l.gift, l.qty, extra);
            if (*l.issued != '\0') issued("CA", "1", l.item, l.issued);
        }
    }
    // A cash return on source "1".
    TD_E_Abs_Ret_Inv& return_of_cash_source() {
        TD_E_Abs_Ret_Inv& form = open_return();
        EXPECT_EQ(choose_source(form, "1"), Logic_True);
        return form;
    }
    // The grid's rows as "ITEM kind qty/st_qty".
    static std::string rows_text(TD_E_ABS_INV& form) {
        std::string text;
        for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row) {
            if (Is_Empty_Text(form.Cell_Text("ITEM_ID", row))) continue;
            if (!text.empty()) text += " | ";
            text += form.Cell_Text("ITEM_ID", row) + " " + std::to_string(form.Gift_Type(row)) +
                    " " + Num_To_Str(form.Cell_Num("QTY", row)) + "/" +
                    Num_To_Str(form.Cell_Num("ST_QTY", row));
        }
        return text;
    }
    static int row_of(TD_E_ABS_INV& form, const std::string& item, int gift) {
        for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
            if (form.Cell_Text("ITEM_ID", row) == item && form.Gift_Type(row) == gift) return row;
        return -1;
    }
    static void mark(TD_E_Abs_Ret_Inv& form, int row, bool on) {
        form.set_Cell_Text("RETURN_ROW", row, on ? "1" : "0");
        form.Return_Row_Changed(row);
    }
};

}  // namespace qzv::test
