// The dialog ".." (form resource UPDATE_INV_ITEM) of the invoice entry form: the invoice
// quantity and the stock quantity of one ordinary line (GIFT_TYPE 0), chosen by its item, are
// changed and written straight into the invoice grid, where each change is validated. Leaving
// the dialog with invalid data puts the line's old quantities back; the line's return mark, when
// the grid has one, is written back on leaving (set when the data was valid).
#pragma once

#include <string>

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_EDIT;
class O_Grid;
class O_Num_EDIT;
class O_UserBtn;

class TUPDATE_INV_ITEM : public O_Form {
protected:
    explicit TUPDATE_INV_ITEM(plat::Component* owner);

public:
    void Create() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // The grid and its columns, set by the opener before the dialog is shown.
    O_Grid* Voucher_Grid = nullptr;  // not owned
    std::string Item_Col = "ITEM_ID";
    std::string Qty_Col = "QTY";
    std::string ST_QTY_Col = "ST_QTY";
    std::string Can_Dlv_Col = "CAN_DLV";
    std::string Gift_Type_Col = "GIFT_TYPE";
    std::string Flag_Type;

    // The dialog starts on the row's item when the row is an ordinary line (before it is shown).
    void Start_With_Row(int row);

    // ---- Handlers.
    void FormShow(plat::Component* sender);
    // Closing, by the button or the window.
    void FormClose(plat::Component* sender);
    // The condition of the item list: the items of the grid's ordinary lines.
    std::string Item_Filter() const;
    // The chosen item's first ordinary line becomes the dialog's row: 0, or -1106 when the item
    // stands on no ordinary line.
    int ITEM_IDValidate();
    // The new quantities written into the row and validated there; 1135 for a quantity below the
    // stock quantity. Valid_Data follows the result.
    int NEW_QTYValidate();
    int NEW_ST_QTYValidate();
    // NEW_QTY may be changed only on a line that can be reserved (CAN_DLV '1').
    bool NEW_QTY_Editable() const;

    int Grid_Row_No() const { return f_row; }
    bool Valid_Data() const { return f_valid; }

    O_EDIT* ITEM_ID = nullptr;  // owned by the form
    O_EDIT* ITEM_Name = nullptr;
    O_Num_EDIT* OLD_QTY = nullptr;
    O_Num_EDIT* OLD_ST_QTY = nullptr;
    O_Num_EDIT* NEW_QTY = nullptr;
    O_Num_EDIT* NEW_ST_QTY = nullptr;
    O_EDIT* CAN_DLV = nullptr;
    O_UserBtn* O_UserBtn1 = nullptr;

private:
    bool Row_Chosen() const;
    // The cell set and validated: whether it was taken.
    bool Put_Cell(const std::string& col, long double value);

    static constexpr int No_Row = 9999;
    int f_row = No_Row;
    bool f_valid = false;
    std::string Return_Row_Value = "0";
};

}  // namespace qzv
