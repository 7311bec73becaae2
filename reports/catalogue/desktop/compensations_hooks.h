// The compensation enquiries' code: the level combo rebinds the code range and, in the
// transactions form, stands in the grouping list; a run writes the range, order, period and
// advanced-selection fragments; the report shows a group per grouping field with its caption.
#pragma once

namespace qzv {

void Register_Compensations_Hooks();

}  // namespace qzv
