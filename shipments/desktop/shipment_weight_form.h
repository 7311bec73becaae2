// The weighing process "P_DS_SHIPMENT_WEIGHT": a packed shipment is entered, its packages
// counted per carton type (or typed when no carton is counted), the scale weight typed or read
// from the scale, and the process records the weighing (shipments/shipment_weighing.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shipments/shipment_weighing.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Column;
class O_Flds;
class O_Panel;
class O_Control;
class O_EDIT;
class O_Grid;
class O_Num_EDIT;
class O_UserBtn;
class TP_DS_SHIPMENT_Items_Review;

class TP_DS_Shipment_Weight : public O_PForm {
protected:
    explicit TP_DS_Shipment_Weight(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // A shipment that may be weighed (status up to "2" or "6", not void, not held), shown with
    // its stored carton counts.
    void DS_SHIPMENTValidate(O_Control* sender, T_Logic& ok);
    // 1 to 999 packages: 0 refused, 4 or more characters refused and cleared (-1116).
    void PACKING_COUNTValidate(O_Control* sender, T_Logic& ok);
    // A typed weight up to 1000: 0 refused, above refused and cleared (-1116).
    void GUID_WEIGHTValidate(O_Control* sender, T_Logic& ok);
    // The scale's reading, unchecked; 20055 when it cannot be read.
    void Read_balance_BtnClick(plat::Component* sender);
    // The package count and the empty packages' weight from the cartons or the typed count.
    void Calc_Totals();
    // Checks the weight and count (-1116) and writes the weighing.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // One label per package of the weighed shipment, before the form is cleared.
    void O_PFrmProp1After_Commit(plat::Component* sender);
    // The shipment's items reviewed in the review form; ITEMS_REVIEWED takes its result.
    void item_review_BtnClick(plat::Component* sender);
    // Whether the loaded shipment was reviewed since its last change (the frame is green).
    bool Reviewed() const { return f_reviewed; }

    O_EDIT* DS_SHIPMENT = nullptr;  // owned as components
    O_Num_EDIT* PACKING_COUNT = nullptr;
    O_Num_EDIT* GUID_WEIGHT = nullptr;
    O_Num_EDIT* PACKING_WEIGHT = nullptr;
    O_EDIT* WEIGHT_REMARKS = nullptr;
    O_Grid* DETAIL_GRID = nullptr;
    O_UserBtn* Read_balance_Btn = nullptr;
    O_UserBtn* item_review_Btn = nullptr;
    O_CHECKBOX* ITEMS_REVIEWED = nullptr;
    O_Panel* Reviewed_frame = nullptr;

    // Prints a package's label filled from the fields; tests look in its place.
    std::function<void(const O_Flds& label)> Print_Label;
    // Shows the items review modally; tests review in its place.
    std::function<void(TP_DS_SHIPMENT_Items_Review& review)> Show_Review;

    // The carton lines of the grid.
    std::vector<T_Carton_Line> Cartons() const;

private:
    // The carton types in use, each with the shipment's stored count (0 without one).
    void Fill_Cartons(const std::string& shipment);

    void Mark_Reviewed(bool reviewed);

    long double f_packing_unit_weight = 0.5L;
    bool f_reviewed = false;
};

}  // namespace qzv
