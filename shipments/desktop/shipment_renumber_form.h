// The two process forms that correct shipment identifiers in bulk. "P_DS_SHIPMENT_CHANGE": open
// shipments typed in the grid with a new number each are renumbered, together with every row
// that names them. "P_DS_Shipment_REF_NO_Change": shipments typed in the grid take the reference
// number typed beside them.
#pragma once

#include <vector>

#include "shipments/shipment_renumber.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Grid;

class TP_DS_Shipment_Change : public O_PForm {
protected:
    explicit TP_DS_Shipment_Change(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // A present number: an open shipment not void (Check_Renumber_Shipment), its data shown.
    void DS_SHIPMENT_COLValidate(O_Column* column, int row, T_Logic& ok);
    // A new number no shipment has and carrying the branch prefix (Check_New_Shipment_Number).
    void NEW_DS_SHIPMENT_COLValidate(O_Column* column, int row, T_Logic& ok);
    // Renumber_Shipments of the grid's rows; its error becomes the process's.
    void O_PFrmProp1DoIt(plat::Component* sender);

    // The grid's rows with both numbers.
    std::vector<T_Renumber_Row> Rows() const;

    O_Grid* GRID = nullptr;  // owned as a component
};

class TP_DS_Shipment_REF_NO_Change : public O_PForm {
protected:
    explicit TP_DS_Shipment_REF_NO_Change(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // A shipment that exists and is not void (Check_Ref_No_Shipment), its data shown.
    void DS_SHIPMENT_COLValidate(O_Column* column, int row, T_Logic& ok);
    // Set_Shipment_Ref_Nos of the grid's rows; its error becomes the process's.
    void O_PFrmProp1DoIt(plat::Component* sender);

    std::vector<T_Ref_No_Row> Rows() const;

    O_Grid* Grid = nullptr;  // owned as a component
};

}  // namespace qzv
