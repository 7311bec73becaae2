// The form classes of the direct-selling program: its own forms and the sales, stock, ledger and
// report forms it opens, registered when the application is made.
#pragma once

namespace qzv {

// The direct-selling forms and the forms of the subsystems it uses. The list grows with those
// subsystems' forms; none is built yet.
void Register_DS_Forms();
// The shipment forms (TP_DS_SHIP_PARAMS, TP_DS_SHIP_DLV_POST2GL), once built.
void Register_DS_Ship_Forms();

}  // namespace qzv
