// The invoice tax enquiries' code: the service centre of this installation, the user range,
// kinds, tax choice and order written as fragments; the amounts signed by the invoice kind, the
// grouping by user, and the summary's shipping and membership columns where the country has
// them.
#pragma once

namespace qzv {

void Register_Inv_Tax_Hooks();

}  // namespace qzv
