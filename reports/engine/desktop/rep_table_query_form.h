// The query viewer of a report table: a form with a read-only memo showing the table's SQL,
// opened modally by the control inspector.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "platform/gui/form.h"

namespace qzv {

namespace plat {
class Memo;
}

class TShow_Rep_Table_Query : public plat::Form {
protected:
    // Built by plat::Make.
    explicit TShow_Rep_Table_Query(plat::Component* owner) : plat::Form(owner) {}

public:
    // The memo Query_Memo over the whole client area, read-only, centred on the screen.
    void Create() override;

    plat::Memo* Query_Memo = nullptr;  // owned by the form
};

// Shows the SQL in the viewer, modally, captioned in the language.
void Show_Rep_Table_Query(T_Language language, std::string_view sql);

}  // namespace qzv
