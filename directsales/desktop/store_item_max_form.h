// The process form "P_DS_STORE_ITEM_MAX_QTY" ("Item Max Qty in Invoice"): the largest quantity
// of an item that one invoice may hold, per store, entered row by row. The store of a row is the
// header's STORE_ID, or the row's own store when "Store in Grid" is checked. Entering an item (or
// a row's store) shows the stored maximum; a row's "Save" button saves it at once, the process
// saves every changed row.
#pragma once

#include <string>

#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Column;
class O_EDIT;
class O_Grid;

class TP_DS_STORE_ITEM_MAX_QTY : public O_PForm {
protected:
    explicit TP_DS_STORE_ITEM_MAX_QTY(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Handlers.
    // An item typed: its name shown, then the row's stored maximum read; an unknown item is
    // refused.
    void ITEM_ID_COLValidate(O_Column* column, int row, T_Logic& ok);
    // A row's store typed: the row's stored maximum read.
    void STORE_ID_COLValidate(O_Column* column, int row, T_Logic& ok);
    // The header store changed: every entered row becomes a new row for that store.
    void STORE_IDValidate(O_Control* sender, T_Logic& ok);
    // The mode switched: the form cleared, then the store taken from the grid or the header.
    void STORE_IN_GRIDChange(plat::Component* sender);
    // Every changed row saved in order; the first failure becomes the session's error.
    void DoIt(plat::Component* sender);

    // The store of a row: its own in grid mode, else the header's.
    std::string Row_Store(int row);
    // The stored maximum of the row's item and store shown, the row then counting as stored and
    // unchanged; a row without a stored maximum stays as typed.
    void Read_Row(int row);
    // Saves a changed row (0 for an unchanged one); a good save leaves it stored and unchanged,
    // inside the process until the process rolls back, which leaves it changed as before.
    int Save_Row(int row);

    O_EDIT* STORE_ID = nullptr;  // owned as components
    O_CHECKBOX* STORE_IN_GRID = nullptr;
    O_Grid* ITEMS_GRID = nullptr;

private:
    // The grid's row key, the store column and the header store follow the check box.
    void Apply_Store_Mode();
    // The row counts as the stored row of the serial, unchanged.
    void Mark_Row_Stored(int row, const std::string& serial);
};

}  // namespace qzv
