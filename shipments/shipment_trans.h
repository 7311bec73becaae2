// The shipment transaction documents: one header (DS_SHIPMENT_TRANS_TBL) saying what happened to
// shipments and when, one detail row (DS_SHIPMENT_TRANS_DETAIL_TBL) per shipment concerned. The
// document's kind is its dictionary: TRANS_TYPE is the dictionary id, which also numbers the
// document. Processes that record an event without a form of their own add one through
// Add_Shipment_Trans; deleting the document undoes the event.
#pragma once

#include <string_view>

#include "dictionary/master_objects.h"

namespace qzv {

class O_Flds;

class TC_DS_SHIPMENT_TRANS : public TVoucher_Class {
public:
    TC_DS_SHIPMENT_TRANS(plat::Component* owner, std::string_view session_id,
                         std::string_view module_id);

    // Binds the document to its kind: the dictionary of the object and of the number, and
    // TRANS_TYPE, are the dictionary id; the number takes the dictionary's settings.
    void set_class_dict(std::string_view dict_id);

    O_Abs_Detail_Class& Details() const { return *Detail_By_Id("SHIPMENT_TRANS_DETAILS"); }

    O_Abs_Property* Trans_Type = nullptr;  // not owned
    O_Abs_Property* Trans_No = nullptr;    // not owned

protected:
    void Design() override;
};

// Records one event of the kind (dictionary id) for the shipment: a new document dated today
// with one detail row of the shipment; of the given fields, those named like a detail property
// (TRANS_ANAME, TRANS_LNAME, GUID_WEIGHT, NO_OF_PACKING, COUNTER, DS_SHIPMENT) set that
// property of the row, any other is ignored. Header and row are saved together: 0 or the save's
// error.
int Add_Shipment_Trans(std::string_view session_id, std::string_view dict_id,
                       std::string_view shipment_id, const O_Flds* fields);
int Add_Shipment_Trans_Simple(std::string_view session_id, std::string_view dict_id,
                              std::string_view shipment_id);

}  // namespace qzv
