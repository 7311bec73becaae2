// The invoice exchange forms' fixture: issue 59's direct-selling world with the exchange's
// dictionaries, a cash invoice "17" of D02 (three I14, two issued; one I105, issued), an exchange
// form made from its class name and started, and the readers of what a save wrote.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "invoices/change_inv_rules.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "invoices/desktop/change_inv_form.h"
#include "platform/gui/printer.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"
#include "tests/stock/voucher_dict_support.h"
#include "ui/controls/buttons.h"
#include "ui/forms/tool_bars.h"

namespace qzv::test {

// Builds the data an exchange test starts from and drives the exchange form without a user. A test
// opens the form, chooses the source invoice, then gives lines back and takes new ones; both of
// those steps go through a hidden invoice form that a callback fills and confirms. The saved
// result is then read back from the voucher tables through a separate query. Opened forms are held
// in the inherited list, so the references handed out are good only while that list keeps them.
class Change_Inv_Form_Test : public Abs_Inv_Lines_Test {
protected:
    void SetUp() override {
        Abs_Inv_Lines_Test::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the rows below would be added to a half-built world.
        if (HasFatalFailure()) return;
        Add_Voucher_Number_Dict("ST_OUT_SAL_VOU_ID");
        Add_Voucher_Number_Dict("ST_IN_SAL_VOU_ID");
        auto dict = New_Dict("DS_CHANGE_INV");
        dict->set_Fld_Names_Arab("DS_CHANGE_INV");
        dict->FStatus = dtVoucher;
        dict->set_Auto_Type(atContinous);
        dict->Format().set_Length(8);
        dict->Format().set_Pad_Zero(Logic_True);
        dict->set_master_Table_Info_Name("DS_CHANGE_INV_TBL");
        // The list receives the raw pointer and the local one is empty afterwards, so every
        // setting has to be made before this line.
        Get_Module_Dict_List().Add(dict.release());
        // Cash invoice "17" of D02: three I14 (two issued) and one I105 (issued).
        Abs_Inv_Form_Test::header("CA", "17");
        // Three invoiced against two issued leaves one I14 undelivered, so a return can carry a
        // QTY that differs from its ST_QTY.
        change_source_line("0001", "I14", "3", "2");
        change_source_line("0002", "I105", "1", "1");
    }

    // The distributors' dictionary, for a form that shows their names.
    void distr_dict() {
        auto dict = New_Dict("DS_DISTR");
        dict->set_Fld_Names_Arab("DISTR_ID");
        dict->set_master_Table_Info_Name("DS_DISTR_TBL");
        dict->F_Name_AFld_Name = "ANAME";
        dict->F_Name_LFld_Name = "LNAME";
        Get_Module_Dict_List().Add(dict.release());
    }

    // The serial joins a fixed prefix and the counter, so "0001" gives "LCA170001" and each line
    // needs its own counter. The net total follows the invoiced quantity, not the issued one:
    // three at 10 give 30 although two were issued.
    void change_source_line(const std::string& counter, const std::string& item,
                            const std::string& qty, const std::string& issued) {
        insert_row_pairs("SA_INVOICES_ITEMS_TBL", {{"S_SERIAL", "LCA17" + counter},
                                                   {"DOC_TYPE", "CA"},
                                                   {"DOC_ID", "17"},
                                                   {"COUNTER", counter},
                                                   {"ITEM_ID", item},
                                                   {"QTY", qty},
                                                   {"ST_QTY", issued},
                                                   {"GIFT_TYPE", "0"},
                                                   {"PACK_UNITS", "1"},
                                                   {"PRICE", "10"},
                                                   {"NET_VALUE", "10"},
                                                   {"NET_TOTAL", Num_To_Str(10 * Str_To_Num(qty))},
                                                   {"ITEM_BP", item == "I14" ? "25" : "5"}});
    }

    // The class name must be TT_DS_CHANGE_INV or a class derived from it, because the form is used
    // straight after the cast. Session and rights are set before the start.
    TT_DS_CHANGE_INV& open_change(const char* class_name = "TT_DS_CHANGE_INV") {
        Register_DS_Forms();
        auto* made = plat::Class_Registry::Global().Create(class_name, nullptr);
        forms_.emplace_back(made);
        auto* form = dynamic_cast<TT_DS_CHANGE_INV*>(made);
        EXPECT_NE(form, nullptr);
        form->set_session_id(sid_);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form->set_perm_item(right, Logic_True);
        form->force_Start_Form();
        return *form;
    }
    static O_Control& change_ctrl(TT_DS_CHANGE_INV& form, const char* id) {
        return *dynamic_cast<O_Control*>(form.Ctrl(id));
    }
    // The type is put in first so that it is already there when the number is validated; only the
    // number's validation is run, and its result is returned.
    static T_Logic choose(TT_DS_CHANGE_INV& form, const char* type, const char* id) {
        change_ctrl(form, "ORG_INV_TYPE").set_AsText(type);
        change_ctrl(form, "ORG_INV_ID").set_AsText(id);
        return change_ctrl(form, "ORG_INV_ID").DoValidate();
    }
    // Return: the row of the item marked with the quantity, confirmed.
    static void give_back(TT_DS_CHANGE_INV& form, const std::string& item, long double qty,
                          long double st_qty) {
        // The callback holds references to this call's arguments, so it serves this call only;
        // giving back and taking each assign their own before the click.
        form.Show_Hidden_Form = [&](TD_E_ABS_INV& hidden) {
            auto& ret = dynamic_cast<TD_E_Abs_Ret_Inv&>(hidden);
            for (int row = 1; row <= ret.Items_Grid()->Row_Count(); ++row) {
                // The loop does not stop at the first match: an item standing on two rows would
                // have the full quantity returned on both.
                if (ret.Cell_Text("ITEM_ID", row) != item) continue;
                ret.set_Cell_Text("RETURN_ROW", row, "1");
                ret.Return_Row_Changed(row);
                // The quantities go in after the row's change handler, so the test's values are
                // the ones that stand, and the prices are recalculated last from them.
                ret.set_Cell_Num("QTY", row, qty);
                ret.set_Cell_Num("ST_QTY", row, st_qty);
                ret.Recalc_prices(row);
            }
            ret.Button("Change_OK_Btn")->Click();
        };
        form.Return_BtnClick();
    }
    // New: the items typed with their store quantities, confirmed.
    static void take(TT_DS_CHANGE_INV& form,
                     const std::vector<std::pair<std::string, std::string>>& items) {
        form.Show_Hidden_Form = [&](TD_E_ABS_INV& hidden) {
            col(hidden, "ITEM_ID").force_Load_From_Dict();
            for (const auto& [item, st_qty] : items) {
                const int row = type_item(hidden, 0, item);
                type_cell(hidden, "ST_QTY", row, st_qty);
            }
            // The invoice's before-save refuses while this flag is set, with "Data Changed without
            // recalc. Offers"; clearing it stands in for filling the offers after typing.
            hidden.F_Change_Flag = Logic_False;
            hidden.Button("Change_OK_Btn")->Click();
        };
        form.New_BtnClick();
    }
    int save(TT_DS_CHANGE_INV& form) { return form.do_Save_Form_Data(); }
    // Every message shown, in order.
    std::string last_message() const {
        std::string all;
        for (const std::string& text : messages_.texts) all += text + " | ";
        return all;
    }
    // The voucher's lines as "COUNTER ITEM QTY;".
    std::string change_voucher(const std::string& trans_type, const std::string& vou_id) {
        // Type and number together select the voucher, and the counter order keeps the text
        // comparable. A voucher without lines gives an empty text.
        auto r = outside_.open_query(
            "SELECT COUNTER, ITEM_ID, QTY FROM " + phys("ST_TRANS_DETAILS_TBL") +
            " WHERE TRANS_TYPE=" + Sql_Text_Literal(trans_type) +
            " AND VOU_ID=" + Sql_Text_Literal(vou_id) + " ORDER BY COUNTER");
        std::string lines;
        for (; !r->eof(); r->next())
            lines += r->value("COUNTER").as_text() + " " + r->value("ITEM_ID").as_text() + " " +
                     Num_To_Str(r->value("QTY").as_number()) + ";";
        return lines;
    }
    // One I14 back (issued), one I105 and one I14 out: new BP 30 against 25 returned.
    TT_DS_CHANGE_INV& typed_exchange() {
        TT_DS_CHANGE_INV& form = open_change();
        // A non-fatal check is used because the fatal ones cannot return from a function that has
        // a result; a refused invoice is reported here and the steps below still run.
        EXPECT_EQ(choose(form, "CA", "17"), Logic_True) << last_message();
        EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02");
        give_back(form, "I14", 1, 1);
        take(form, {{"I14", "1"}, {"I105", "1"}});
        return form;
    }
};

}  // namespace qzv::test
