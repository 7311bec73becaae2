// The report placed on a report output form: the report surface as the form holds it. The
// output form's properties component gives it its language.
#pragma once

#include "reports/engine/report_surface.h"

namespace qzv {

class O_Report : public O_CustomReport {
protected:
    // Built by plat::Make.
    using O_CustomReport::O_CustomReport;
};

}  // namespace qzv
