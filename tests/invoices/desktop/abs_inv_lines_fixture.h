// The invoice form tests' fixture for typed lines: the item codes the line grid validates, local
// amounts of two decimals, I14 (37 a unit, 25 BP, 7.5 BV, 10 in stock) and I105 (10 a unit, 5 BP,
// 2 BV, 2 in stock), an item set, and helpers that type items and cells as the operator does.
#pragma once

#include <string>
#include <utility>

#include "core/numbers.h"
#include "tests/invoices/desktop/abs_inv_form_fixture.h"

namespace qzv::test {

class Abs_Inv_Lines_Test : public Abs_Inv_Form_Test {
protected:
    void SetUp() override {
        Abs_Inv_Form_Test::SetUp();
        if (HasFatalFailure()) return;
        add_item_dict();
        // Local amounts have two decimals.
        auto amounts = New_Dict();
        amounts->set_Name("S_LOCAL_AMOUNT");
        amounts->set_Data_Type(IS_NUMBER);
        amounts->Format().set_Length(15);
        amounts->Format().set_Dec(2);
        Get_Module_Dict_List().Add(amounts.release());
        // I14: 37 a unit, 25 BP, 7.5 BV; I105: 10 a unit, 5 BP, 2 BV.
        priced("I14", "37", "25", "7.5");
        priced("I105", "10", "5", "2");
        stock("I14", "10");
        stock("I105", "2");
    }

    void priced(const std::string& item, const std::string& price, const std::string& bp,
                const std::string& bv) {
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET PRICE=" + price + ", VOLUM=" + bp +
                         ", WEIGHT=" + bv + " WHERE ITEM_ID='" + item + "'");
    }
    // The set SET of two I14 and one I105.
    void item_set() {
        item("SET", "2", "0", "0");
        priced("SET", "60", "30", "9");
        for (const auto& [component, qty] : {std::pair{"I14", "2"}, std::pair{"I105", "1"}})
            insert_row("ST_ITEM_SET_TBL", {{"ITEM_ID", "SET"},
                                           {"REL_IT_ID", component},
                                           {"ITEM_QTY", qty},
                                           {"PACK_UNITS", "1"}});
    }

    // The form opened, its item column bound to the item codes registered after the start.
    TD_E_ABS_INV& open_lines() {
        TD_E_ABS_INV& form = open();
        col(form, "ITEM_ID").force_Load_From_Dict();
        return form;
    }
    static O_Column& col(TD_E_ABS_INV& form, const char* id) {
        return *form.Items_Grid()->get_column_by_id(id);
    }
    // The item typed on the row (a new row for 0) and validated; the row.
    static int type_item(TD_E_ABS_INV& form, int row, const std::string& item,
                         T_Logic* ok = nullptr) {
        if (row == 0) row = form.Items_Grid()->Get_New_Row();
        form.Items_Grid()->set_Current_Row(row);
        col(form, "ITEM_ID").Set_AsText(row, item);
        const T_Logic valid = col(form, "ITEM_ID").Validate_Cell(row);
        if (ok != nullptr) *ok = valid;
        return row;
    }
    static T_Logic type_cell(TD_E_ABS_INV& form, const char* id, int row, const std::string& text) {
        col(form, id).Set_AsText(row, text);
        return col(form, id).Validate_Cell(row);
    }
    static double num(TD_E_ABS_INV& form, const char* id, int row) {
        return static_cast<double>(col(form, id).Get_AsNum(row));
    }
    static double header(TD_E_ABS_INV& form, const char* id) {
        return static_cast<double>(Str_To_Num(form.Ctrl_Text(id)));
    }
};

}  // namespace qzv::test
