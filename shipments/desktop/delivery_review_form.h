// The delivery review document "T_DS_SHIPMENT_REVIEW": the shipments delivered to the courier of
// a delivery document are listed by the Fill button, each label scanned into DS_SHIPMENT_EDIT
// marks its shipment (and counts its package), and the document is saved only when every
// shipment was scanned and, when counting is asked for, no package is missing
// (shipments/shipment_delivery_review.h). Saving moves no shipment.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shipments/desktop/status_doc_form.h"
#include "shipments/shipment_delivery_review.h"

namespace qzv {

class O_CHECKBOX;
class O_EDIT;
class Text_Lines;

class TT_DS_SHIPMENT_Review : public TT_DS_Status_Doc_Of<T_Ship_Move_Kind::Review> {
protected:
    explicit TT_DS_SHIPMENT_Review(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The delivery document's receiver taken over.
    void DS_SHIPMENT_DLVValidate(O_Control* sender, T_Logic& ok);
    // A label of exactly the expected length marks its shipment; the field is cleared.
    void DS_SHIPMENT_EDITChangeValue(plat::Component* sender);
    // '0' with the list of faults while a shipment was not scanned or packages are missing.
    void Review_Before_Save(T_Logic& result);

    O_EDIT* DS_SHIPMENT_DLV = nullptr;  // owned as components
    O_EDIT* DS_SHIPMENT_EDIT = nullptr;
    O_CHECKBOX* COUNT_REVIEW = nullptr;
    O_CHECKBOX* USE_PACKING_BARCODE = nullptr;

    // Shows the faults found before save; tests read them in its place.
    std::function<void(const Text_Lines& lines)> Show_Faults;

private:
    // Three beeps and the message as a question, again until it is confirmed.
    void Alarm(int message);
    std::vector<T_Review_Row> Review_Rows() const;

    std::map<std::string, std::vector<std::string>> f_codes;  // package codes by shipment
};

}  // namespace qzv
