// The process form "Make Program Invoice" (form id "P_DS_PROGRAM_INV"): programme reserve
// invoices in bulk, one per distributor of the distributor grid, each reserving the item grid's
// programme items at no price (invoices/program_reserve_invoices.h). The new invoice numbers are
// shown on the distributor rows; a run that rolls back leaves none of them there.
#pragma once

#include <string>
#include <vector>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_ComboBox;
class O_EDIT;
class O_Grid;

class TP_DS_PROGRAM_INV : public O_PForm {
protected:
    explicit TP_DS_PROGRAM_INV(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Handlers.
    // The items that programmes not held offer, for the item list and its check.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // The invoices made; the first failure becomes the process's error.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // -2002 and the form cleared.
    void O_PFrmProp1After_Commit(plat::Component* sender);
    // The numbers of the invoices rolled back are taken off the rows.
    void O_PFrmProp1After_Rollback(plat::Component* sender);
    // A distributor or item typed on a row: checked as a key, its name shown.
    void DISTR_IDValidate(O_Column* column, int row, T_Logic& ok);
    void ITEM_IDValidate(O_Column* column, int row, T_Logic& ok);

    O_ComboBox* INV_TYPE = nullptr;  // owned as components
    O_EDIT* DOC_DATE = nullptr;
    O_EDIT* LOC_ID = nullptr;
    O_Grid* DISTR_GRID = nullptr;
    O_Grid* ITEMS_GRID = nullptr;

    const std::vector<std::string>& Program_Items() const { return f_program_item_list; }
    const std::string& Shift_Date() const { return F_Shift_Date; }

private:
    // The key typed on the grid row validated; its name (ANAME or LNAME by the form's language,
    // the other one when that is empty) written into the name column.
    void Validate_Named_Cell(O_Grid* grid, O_Column* column, int row, const char* name_col,
                             T_Logic& ok);
    void Clear_Invoice_Ids();

    std::vector<std::string> f_program_item_list;
    std::string F_Shift_Date;
};

}  // namespace qzv
