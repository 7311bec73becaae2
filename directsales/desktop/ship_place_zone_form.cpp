// The zone assignment of shipment places.
#include "directsales/desktop/ship_place_zone_form.h"

#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// An edit of the form, its caption inside its bounds.
O_EDIT* Zone_Form_Edit(O_Form* form, const char* id, int top, const char* a_caption,
                       const char* l_caption) {
    auto* edit = Place_Data_Control<O_EDIT>(form, id, top, 400, a_caption, l_caption);
    edit->set_Caption_Width(140);
    return edit;
}

}  // namespace

// Ties the three edits to the fields that loading and saving work with: the place is the key, the
// name is for display and the zone is the value to be stored. Process has no field list of its own
// and relies on these settings.
void TP_DS_SHIPMENT_PLACE_ZONE::Design() {
    set_Name("P_DS_SHIPMENT_PLACE_ZONE");
    auto* prop = plat::Make<O_PFrmProp>(this);
    prop->set_Parent(this);
    prop->set_Id("P_DS_SHIPMENT_PLACE_ZONE");
    prop->set_Dict_ID("DS_SHIPMENT_PLACE");
    prop->set_clear_after_process(Logic_True);
    prop->Caption().Assign("مناطق أماكن الشحن", "Shipment Places Zones");
    prop->OnDoIt = [this](plat::Component*) { Process(); };

    DS_SHIPMENT_PLACE = Zone_Form_Edit(this, "DS_SHIPMENT_PLACE", 20, "مكان الشحن", "Place");
    DS_SHIPMENT_PLACE->set_Dict_ID("DS_SHIPMENT_PLACE");
    DS_SHIPMENT_PLACE->set_Fld_Name("DS_SHIPMENT_PLACE");
    // Marks the place as the first part of the table's key, by which its row is found.
    DS_SHIPMENT_PLACE->set_Tbl_Key_Order(1);
    DS_SHIPMENT_PLACE->set_Saved2Disk(true);
    DS_SHIPMENT_PLACE->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Place_Validate(sender, ok); });

    PLACE_NAME = Zone_Form_Edit(this, "NAME", 50, "الاسم", "Name");
    PLACE_NAME->set_Fld_Name("ANAME");
    PLACE_NAME->set_Fld_Name_Latin("LNAME");
    PLACE_NAME->set_Single_Value(Logic_False);
    // The name belongs to the place and is not edited here; unlike the other two edits it is not
    // marked as saved.
    PLACE_NAME->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);

    DS_SHIPMENT_ZONE = Zone_Form_Edit(this, "DS_SHIPMENT_ZONE", 80, "المنطقة", "Zone");
    DS_SHIPMENT_ZONE->set_Dict_ID("DS_SHIPMENT_ZONE");
    DS_SHIPMENT_ZONE->set_Fld_Name("DS_SHIPMENT_ZONE");
    DS_SHIPMENT_ZONE->set_Saved2Disk(true);
    DS_SHIPMENT_ZONE->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Zone_Validate(sender, ok); });
    SetBounds(0, 0, 440, 130);
    Place_Below_Process_Bar(*this);
}

void TP_DS_SHIPMENT_PLACE_ZONE::Place_Validate(O_Control* sender, T_Logic& ok) {
    // An unchanged place is not loaded again, so passing through the field does not disturb a zone
    // already typed.
    if (sender->Is_Value_Changed() != Logic_True) return;
    // This comes before the RecExist test, which is about the place that this call looks up.
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    // The form assigns zones to existing places only: it never makes a place.
    if (RecExist() != Logic_True) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
    }
}

void TP_DS_SHIPMENT_PLACE_ZONE::Zone_Validate(O_Control* sender, T_Logic& ok) {
    // A zero result accepts the zone; otherwise the error is shown and the entry refused.
    if (const int error = Valid_Foreign_Id(sender, Logic_False, nullptr); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
    }
}

void TP_DS_SHIPMENT_PLACE_ZONE::Process() {
    // Tested again because the process button may be pressed before a place has been accepted, for
    // example on a blank form. Stopping here keeps the save from creating a place.
    if (RecExist() != Logic_True) {
        set_Op_error(-1106);
        return;
    }
    set_Op_error(Save_Header_Data());
}

}  // namespace qzv
