// The preprinted layouts a report output form offers when it prints.
#pragma once

#include "core/enumerations.h"

namespace qzv {

class O_ROForm;

// Offers the report's preprinted layouts; '1' when a layout printed the report (the form's own
// printing then ends). No layouts are offered yet: '0'.
T_Logic Print_Report_Choose_Preprint(O_ROForm& form);

}  // namespace qzv
