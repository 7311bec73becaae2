/*
 * Answers Logic_False for every form, so its own printing goes on.
 */
#include "reports/engine/desktop/report_preprint.h"

namespace qzv {

T_Logic Print_Report_Choose_Preprint(O_ROForm& form) {
    (void)form;
    return Logic_False;
}

}  // namespace qzv
