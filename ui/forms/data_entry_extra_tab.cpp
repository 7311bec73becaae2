// The data-entry form's part in its additional data: the tab page that shows the additional
// controls and the segments of a validated code copied into them.
#include "core/field_records.h"
#include "core/system_params.h"
#include "platform/gui/page_control.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/data_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/code_segments.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

// Joins the additional-data form to the data-entry form, giving its controls a tab page where a
// visible page control exists. The sub-form is added first, then the controls are placed, and the
// stored control attributes come last so that they apply to the controls in their final place.
// Remove_Extra_Controls_from_tab_page undoes the joining, and a validated code can fill the
// additional fields with its segments. Without an additional-data form, these methods do nothing.
void O_DEForm::adjust_additional_form() {
    if (!F_Additional_Data_Form) return;
    Add_Sub_Form(F_Additional_Data_Form->Controls_Form());
    Set_Button_Status("SYS_BTN_EXTRA_DATA", Logic_True);
    Insert_Extra_Controls2tab();
    Adjust_Slave_Ctrls();
    if (!f_no_ctrl_attr) Apply_Ctrl_Attrs();
}

void O_DEForm::Insert_Extra_Controls2tab() {
    if (!F_Additional_Data_Form) return;
    O_PageControl* pages = nullptr;
    for (plat::Component* c : Components())
        if (auto* p = dynamic_cast<O_PageControl*>(c); p != nullptr && p->Visible()) {
            pages = p;
            break;
        }
    if (pages == nullptr) {
        // With no visible page control the additional form adjusts itself instead, and the
        // extra-data button stays on as adjust_additional_form set it.
        F_Additional_Data_Form->adjust_to_form();
        return;
    }
    Set_Button_Status("SYS_BTN_EXTRA_DATA", Logic_False);
    pages->set_TabWidth(0);
    auto* tab = plat::Make<plat::Tab_Sheet>(this);
    tab->set_PageControl(pages);
    // The new tab is the last page: with three pages before, PageCount is now 4 and the index 3.
    const int index = pages->PageCount() - 1;
    // The captions are set while the pages show the second language, so that neither list
    // keeps the other's text.
    pages->set_Language(Get_Lang2());
    pages->Set_Captions(index, Get_Lang1(), "البيانات الإضافية");
    pages->Set_Captions(index, Get_Lang2(), "Additional Data");
    F_Additional_Data_Form->set_Additional_tab(tab);
    F_Additional_Data_Form->adjust_tab_controls();
    pages->set_Language(Language());
}

void O_DEForm::Remove_Extra_Controls_from_tab_page() {
    if (!F_Additional_Data_Form) return;
    plat::Tab_Sheet* tab = F_Additional_Data_Form->Additional_tab();
    o_preForm* form = F_Additional_Data_Form->Controls_Form();
    // Done even when no tab was made, since adjust_additional_form adds the sub-form in both
    // cases.
    if (form != nullptr) Remove_Sub_Form(form);
    if (tab == nullptr) return;
    // The controls belong to the additional form, so they go back to it before the tab that holds
    // them is freed.
    if (form != nullptr)
        for (int i = 0; i < form->Form_Controls().count(); ++i)
            if (O_Control* control = form->Form_Controls().Get_Index(i)) control->set_Parent(form);
    tab->set_PageControl(nullptr);
    F_Additional_Data_Form->set_Additional_tab(nullptr);
    tab->Free();
}

void O_DEForm::Copy_Segments2Additional(O_CustomControl& control) {
    if (!F_Additional_Data_Form || F_Additional_Data_Form->Controls_Form() == nullptr) return;
    O_Flds segments;
    // The qualifier is needed: inside the class, the method of the same name hides the free
    // function.
    qzv::Copy_Segments2Additional(control, segments);
    o_preForm& form = *F_Additional_Data_Form->Controls_Form();
    // A segment whose field name matches no additional control is skipped.
    for (int i = 0; i < segments.count(); ++i)
        if (O_Control* target = form.Get_Control_By_Fld_Name(segments.Get(i)->Fld_Name()))
            target->set_AsText(segments.Fld_AsText(i));
}

}  // namespace qzv
