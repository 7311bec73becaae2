// The distributor bonus enquiry's code: the period and distributor checks of the query form, the
// fragments of a run, the in-memory calculation of the root's group at the report's start (kept
// in the bonus engine's shared list, nothing stored), the rows' figures and the categories' rows.
#pragma once

namespace qzv {

void Register_Distr_Bonus_Hooks();

}  // namespace qzv
