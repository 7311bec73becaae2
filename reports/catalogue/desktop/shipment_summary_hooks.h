// The shipment summary pair's code: the "for" choice kept out of the grouping order, the code
// range and grouping fragments, the title; the report's "for" code column with its names, the
// groups and each row's deductions.
#pragma once

namespace qzv {

void Register_Shipment_Summary_Hooks();

}  // namespace qzv
