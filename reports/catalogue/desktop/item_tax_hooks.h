// The hooks of the item tax enquiry and of the tax invoice print.
#pragma once

namespace qzv {

void Register_Item_Tax_Hooks();

}  // namespace qzv
