// The cash invoice form: the abstract invoice form under its own form id, typing invoices of type
// CA numbered by AR_CASH_INV. Its own rules are added with the leaf forms' work.
#pragma once

#include "invoices/desktop/abs_inv_form.h"

namespace qzv {

class TD_E_CA_INV : public TD_E_ABS_INV {
protected:
    explicit TD_E_CA_INV(plat::Component* owner);
};

}  // namespace qzv
