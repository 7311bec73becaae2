// A data-entry form for the tests of its additional data: named "EXTRA_DE_FORM", its properties
// component and a page control of one page, which the additional-data tab joins.
#pragma once

#include "platform/gui/page_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/form_properties.h"

namespace qzv::test {

class Extra_DE_Form : public O_DEForm {
protected:
    using O_DEForm::O_DEForm;

public:
    void Design() override {
        set_Name("EXTRA_DE_FORM");
        SetBounds(0, 0, 700, 400);
        auto* prop = plat::Make<O_DEFrmProp>(this);
        prop->set_Parent(this);
        pages = plat::Make<O_PageControl>(this);
        pages->set_Name("PAGES");
        pages->set_Parent(this);
        pages->SetBounds(10, 40, 660, 300);
        auto* sheet = plat::Make<plat::Tab_Sheet>(this);
        sheet->set_Name("PAGE_MAIN");
        sheet->set_PageControl(pages);
    }
    O_PageControl* pages = nullptr;
};

}  // namespace qzv::test
