// The printing-status dialog shown while a report prints straight to the printer: a label, the
// page being printed and a button that marks the print as aborted. The printing routine reads
// the mark once the report is generated.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "platform/gui/form.h"

namespace qzv {

namespace plat {
class Button;
class Label;
}  // namespace plat

class TABORT_PRINTING : public plat::Form {
protected:
    // Built by plat::Make.
    explicit TABORT_PRINTING(plat::Component* owner) : plat::Form(owner) {}

public:
    void Create() override;
    void Set_Language(T_Language language);
    // The page label shows the page being printed.
    void Show_Page(int page);
    void Abort_BtnClick(plat::Component* sender);

    plat::Label* Printing_Lbl = nullptr;
    plat::Label* Page_Lbl = nullptr;
    plat::Button* Abort_Btn = nullptr;
    bool Aborted = false;
};

}  // namespace qzv
