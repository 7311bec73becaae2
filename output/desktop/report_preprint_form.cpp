// Report forms printed on their print layouts from the desktop.
#include "output/desktop/report_preprint_form.h"

#include <utility>

#include "core/text_basics.h"
#include "output/desktop/form_preprint.h"
#include "output/desktop/layout_devices_desktop.h"
#include "platform/gui/keys.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/report.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Lets the user pick one of a report form's print layouts and prints it.
// Print_Report_Choose_Preprint describes the form through Rep_Preprint_Form_Of and gives
// O_Rep_PrePrint_List a callback that shows the dialog. The dialog's OK handler does the printing
// itself and leaves the answer in OK_Close, which the callback returns. Form, Device and the
// entries have to be in place before the dialog is shown. The description points to the report
// form and must not outlive it.
O_UserBtn* Make_Rep_Preprint_Button(TChoose_Rep_Preprint* form, const char* name, int left,
                                    const char* a_caption, const char* l_caption,
                                    plat::Notify_Event on_click) {
    auto* button = plat::Make<O_UserBtn>(form);
    button->set_Name(name);
    button->set_Parent(form);
    button->SetBounds(left, 212, 75, 24);
    button->Caption().Assign(a_caption, l_caption);
    button->set_OnClick(std::move(on_click));
    return button;
}

}  // namespace

void TChoose_Rep_Preprint::Design() {
    set_Name("Choose_Rep_Preprint");
    set_ClientWidth(300);
    set_Designed_ClientHeight(248);
    set_Position(plat::Form_Position::screen_center);
    auto* prop = plat::Make<O_IFFrmProp>(this);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("Choose_Rep_Preprint");
    prop->Caption().Assign("إختيار نموذج طباعة", "Choose Preprint");
    // The opener reads the answer after the closing and frees the form.
    prop->set_release_On_Close(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_IFFrmProp1StartForm(sender); };
    Items_List = plat::Make<O_ListBox>(this);
    Items_List->set_Name("Items_List");
    Items_List->set_Parent(this);
    Items_List->SetBounds(10, 40, 280, 164);
    OK_Btn = Make_Rep_Preprint_Button(this, "OK_Btn", 40, "م&وافق", "&OK",
                                      [this](plat::Component* sender) { OK_BtnClick(sender); });
    O_UserBtn1 =
        Make_Rep_Preprint_Button(this, "O_UserBtn1", 185, "&إلغاء", "&Cancel",
                                 [this](plat::Component* sender) { O_UserBtn1Click(sender); });
    // With the preview on, the form receives keys before the focused control does, so FormKeyUp
    // sees Enter while the list has the focus.
    set_KeyPreview(true);
    OnKeyUp = [this](plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift) {
        FormKeyUp(sender, key, shift);
    };
}

void TChoose_Rep_Preprint::O_IFFrmProp1StartForm(plat::Component*) {
    // Reset at the start, so closing the dialog by any way other than OK counts as not confirmed.
    OK_Close = Logic_False;
    Items_List->set_OnDblClick([this](plat::Component* sender) { OK_BtnClick(sender); });
}

void TChoose_Rep_Preprint::OK_BtnClick(plat::Component*) {
    // With an empty list or no device nothing is printed and OK_Close keeps its value, but the
    // dialog still closes.
    if (Items_List->Items_Count() > 0 && Device != nullptr) {
        OK_Close = Logic_True;
        // The buffer lookup below needs a valid index, so the first layout stands in when none is
        // selected.
        if (Items_List->Selected_Item() < 0) Items_List->set_Selected_Item(0);
        const std::string layout = Items_List->Get_Buffer_Item(Items_List->Selected_Item());
        // OK_Close is already true here and changes only when the chosen layout did not print:
        // then the result of Print_Report_Preprinted becomes the answer.
        if (Print_Report_Preprinted_Layout(Form, *Device, layout) == Logic_False)
            OK_Close = Print_Report_Preprinted(Form, *Device);
    }
    Close();
}

void TChoose_Rep_Preprint::O_UserBtn1Click(plat::Component*) {
    OK_Close = Logic_False;
    Close();
}

void TChoose_Rep_Preprint::FormKeyUp(plat::Component*, plat::Key_Code& key, plat::Shift_State) {
    if (key == plat::vk::enter) OK_BtnClick(OK_Btn);
}

void TChoose_Rep_Preprint::Load_Entries(const O_Form_Preprint_Entries& entries) {
    for (int i = 0; i < entries.count(); ++i) {
        const O_Form_Preprint* entry = entries.Item(i);
        // The layout's File_Name goes in behind the two descriptions, and OK_BtnClick reads it
        // back as the layout to print.
        Items_List->Add_raw_Item(entry->ADescr, entry->LDescr, entry->File_Name, entry->File_Name);
    }
    Items_List->Refresh_Lists();
}

T_Rep_Preprint_Form Rep_Preprint_Form_Of(O_ROForm& form) {
    T_Rep_Preprint_Form out;
    out.Session_Id = form.session_id();
    out.Report = form.Report();
    out.Items = &form;
    out.Language = form.Language();
    out.Component_Name = form.Name();
    out.Form_Name = form.Name();
    // Wraps a print job in the choice of the printer. The current name is read first, because the
    // choice may change it, and is set again after the job unless restore has become false. A
    // refused choice returns false without running the job. The form is captured by reference and
    // must still exist when this is called.
    out.On_Printer = [&form](const std::function<void()>& print) {
        const std::string kept = Program_Printer().PrinterName();
        bool restore = true;
        if (!Choose_Form_Printer(form, restore)) return false;
        print();
        if (restore) Program_Printer().set_PrinterName(kept);
        return true;
    };
    return out;
}

T_Logic Print_Report_Choose_Preprint(O_ROForm& form) {
    const T_Rep_Preprint_Form source = Rep_Preprint_Form_Of(form);
    // Declared before the list, so the device outlives both the list and the dialog, which keeps
    // only a raw pointer to it.
    const std::unique_ptr<Layout_Device> printer = Make_Layout_Device(pdPrinter);
    O_Rep_PrePrint_List list(source, *printer);
    const int result = list.Execute([&](const O_Form_Preprint_Entries& entries) {
        // The Owned wrapper keeps the dialog alive after it has closed, so OK_Close can still be
        // read below. This depends on release_On_Close being off in Design.
        plat::Owned<TChoose_Rep_Preprint> dialog(plat::Make<TChoose_Rep_Preprint>(nullptr));
        dialog->set_session_id(form.session_id());
        dialog->Form = source;
        dialog->Device = printer.get();
        dialog->Start_Form(dialog.get());
        dialog->Load_Entries(entries);
        dialog->set_Language(form.Language());
        dialog->Show_Form(Logic_False, Logic_True);
        return dialog->OK_Close;
    });
    // A result of 0 from Execute is the one that becomes true.
    return Bool_To_Logic(result == 0);
}

}  // namespace qzv
