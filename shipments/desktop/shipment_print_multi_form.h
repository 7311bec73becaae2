// Printing many shipments (form id "P_DS_SHIPMENT_PRINT_MULTI"): the prepared shipments of a
// status not yet printed, by period, amount range, company and chosen zones, printed one after
// another by the shipment print form up to a maximum count. A shipment printed meanwhile is
// marked and skipped. Rows turn yellow while printing and green when printed. The printing runs
// outside any transaction of the form, so that each shipment's mark is committed before the
// shipment prints.
#pragma once

#include "platform/component/component.h"
#include "shipments/shipment_print_run.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_ComboBox;
class O_Date_Range_Edit;
class O_EDIT;
class O_Grid;
class O_ListBox;
class O_UserBtn;
class TT_DS_Shipment_print;

class TP_DS_SHIPMENT_PRINT_MULTI : public O_PForm {
protected:
    explicit TP_DS_SHIPMENT_PRINT_MULTI(plat::Component* owner);

public:
    ~TP_DS_SHIPMENT_PRINT_MULTI() override;
    void Design() override;

    T_Ship_Batch_Criteria Criteria() const;
    // Fill Data: the grid of the criteria's shipments, the ones already marked printed marked
    // again and dropped. The read's code.
    int Fill_Shipments();
    // Print Shipments: up to MAX_PRINT rows printed (-1116 without a maximum, the form
    // cleared); the closing message; the last printing error (on success the form is cleared).
    int Print_Shipments();
    // How many rows failed in the last run.
    int Failed_Count() const { return f_failed; }

    // Owned as components.
    O_ComboBox* SHIPMENT_STATUS = nullptr;
    O_EDIT* MAX_PRINT = nullptr;
    O_EDIT* FROM_AMOUNT = nullptr;
    O_EDIT* TO_AMOUNT = nullptr;
    O_EDIT* DS_SHIPMENT_COMP = nullptr;
    O_Date_Range_Edit* FROM_DATE = nullptr;
    O_Date_Range_Edit* TO_DATE = nullptr;
    O_ListBox* SELECTED_CODES_LIST = nullptr;
    O_Grid* GRID = nullptr;
    O_UserBtn* Print_Btn = nullptr;

private:
    void Add_Grid();
    // The print form, made once.
    TT_DS_Shipment_print& Shipment_Form();
    void Color_Row(int row, bool printed);

    plat::Owned<TT_DS_Shipment_print> f_shipment_form;
    int f_failed = 0;
};

}  // namespace qzv
