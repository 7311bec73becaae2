// The cash invoice form.
#include "invoices/desktop/ca_inv_form.h"

namespace qzv {

TD_E_CA_INV::TD_E_CA_INV(plat::Component* owner) : TD_E_ABS_INV(owner, "D_E_CA_INV") {}

}  // namespace qzv
