// The shipment place change (form id "P_DS_SHIPMENT_CHANGE_PLACE"): the open shipments of a
// period, zone range and place range listed with their delivery notes; a chosen row given a new
// place is written as soon as the operator leaves it, each row in a transaction of its own (a
// failed row keeps its present place). The form has no process button.
#pragma once

#include <string>

#include "shipments/shipment_place_change.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;
class O_Date_Combo;
class O_Date_Range_Edit;
class O_EDIT;
class O_Grid;

class TP_DS_SHIPMENT_CHANGE_PLACE : public O_PForm {
protected:
    explicit TP_DS_SHIPMENT_CHANGE_PLACE(plat::Component* owner);

public:
    void Design() override;

    // The list of the criteria (Fill Data): the grid cleared and every listed shipment that
    // validates put in a row. The read's code.
    int Fill_Shipments();
    // The criteria as typed, empty zone and place bounds completed from their tables.
    T_Place_Change_Bounds Bounds();
    // The row being left: a chosen row whose new place differs from its present one is written
    // (its own transaction); on success the row shows the new place and zone. 0 (also when
    // nothing is written) or the write's code.
    int Leave_Row(int row);

    // Owned as components.
    O_Date_Combo* DATE_RANGE = nullptr;
    O_Date_Range_Edit* FROM_DATE = nullptr;
    O_Date_Range_Edit* TO_DATE = nullptr;
    O_EDIT* FROM_ZONE = nullptr;
    O_EDIT* TO_ZONE = nullptr;
    O_EDIT* FROM_PLACE = nullptr;
    O_EDIT* TO_PLACE = nullptr;
    O_Grid* SHIPMENT_GRID = nullptr;

private:
    void Add_Grid();
    void Fill_New_Place_Items();
    // The shipment's data into the row; false for no shipment open to packing.
    bool Load_Row(int row, const std::string& shipment);
    // The new place's zone and state into the row.
    void Show_New_Place(int row);
};

}  // namespace qzv
