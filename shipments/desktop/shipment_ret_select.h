// The returned-shipment picker: the shipments a courier brought back (status "6" of the
// receiver, or for a branch status "704" of its courier), listed with a check column; the
// process hands the checked ones, in grid order, to the caller and closes the picker.
#pragma once

#include <string>
#include <vector>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;
class O_Grid;
class O_UserBtn;

class TDS_SHIPMENT_RET_SELECT : public O_PForm {
protected:
    explicit TDS_SHIPMENT_RET_SELECT(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The result list emptied and the receiver's returned shipments not yet listed added.
    void Fill_RET_BtnClick(plat::Component* sender);
    void O_PFrmProp1DoIt(plat::Component* sender);
    void O_PFrmProp1After_Commit(plat::Component* sender);

    bool for_branch = false;
    std::vector<std::string> zone_list;  // kept for the caller; the fill does not use it
    std::vector<std::string> selected_shipment_list;

    O_Control* RECEIVER = nullptr;      // owned as a component
    O_Grid* Shipment_Grid = nullptr;    // owned as a component
    O_UserBtn* Fill_RET_Btn = nullptr;  // owned as a component
};

}  // namespace qzv
