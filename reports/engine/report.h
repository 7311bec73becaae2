// The report component a report output form holds: the start of the report engine's report, so
// far the language it is shown in, which the output form's properties component gives it.
#pragma once

#include "core/enumerations.h"
#include "platform/component/component.h"

namespace qzv {

class O_Report : public plat::Component {
protected:
    // Built by plat::Make.
    using plat::Component::Component;

public:
    T_Language Language() const { return F_Language; }
    virtual void set_Language(T_Language language) { F_Language = language; }

private:
    T_Language F_Language = LATIN;
};

}  // namespace qzv
