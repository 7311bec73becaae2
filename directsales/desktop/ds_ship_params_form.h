// The shipment posting parameters form: one code edit per parameter key, loaded from and saved
// as the all-users values; after the commit the shared parameters are read again, so that the
// postings take the new accounts at once, and the form closes.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class TP_DS_SHIP_PARAMS : public O_PForm {
protected:
    explicit TP_DS_SHIP_PARAMS(plat::Component* owner) : O_PForm(owner) {}

public:
    void Design() override;
};

}  // namespace qzv
