// Printing a form by its print layouts.
#include "output/desktop/form_preprint.h"

#include <string>
#include <utility>

#include "core/basic_sessions.h"
#include "output/desktop/choose_preprint.h"
#include "output/preprint_layouts.h"
#include "ui/controls/pre_form.h"

namespace qzv {

namespace {

// "The print layout of this form is not available yet".
constexpr int Print_Layout_Not_Available = -1241;

T_Preprint_Request_Hook& Preprint_Request_Hook() {
    static T_Preprint_Request_Hook hook;
    return hook;
}

T_Preprint_Layout_Printer& Layout_Printer() {
    static T_Preprint_Layout_Printer printer;
    return printer;
}

T_Form_As_Laid_Out_Printer& As_Laid_Out_Printer() {
    static T_Form_As_Laid_Out_Printer printer;
    return printer;
}

}  // namespace

void Set_Preprint_Request_Hook(T_Preprint_Request_Hook hook) {
    Preprint_Request_Hook() = std::move(hook);
}

T_Preprint_Layout_Printer Set_Preprint_Layout_Printer(T_Preprint_Layout_Printer printer) {
    return std::exchange(Layout_Printer(), std::move(printer));
}

T_Form_As_Laid_Out_Printer Set_Form_As_Laid_Out_Printer(T_Form_As_Laid_Out_Printer printer) {
    return std::exchange(As_Laid_Out_Printer(), std::move(printer));
}

T_Logic Print_Preprinted_Form(o_preForm& form, std::string_view name, T_Printing_Device device,
                              int copies, Text_Lines* files) {
    if (Preprint_Request_Hook()) Preprint_Request_Hook()(form, name);
    if (!form.print_on_change() && form.DataChanged() == Logic_True) return Preprint_Refused;
    const std::string layout = Preprint_Layout_File(form.session_id(), name, form.Language());
    if (layout.empty()) return Logic_False;
    // Without the page engine a found layout produces no page, and the answer says so: the
    // callers log a print only for a page produced.
    if (!Layout_Printer()) return Logic_False;
    if (files != nullptr && device == pdFile && files->empty())
        files->add(Get_Session_Temp_File_Name(form.session_id(), ".JPG"));
    Layout_Printer()(form, layout, device, copies, files);
    return Logic_True;
}

T_Logic Print_Preprinted_Layout_Copies(o_preForm& form, std::string_view name, int copies) {
    return Print_Preprinted_Form(form, name, pdPrinter, copies, nullptr);
}

T_Logic Print_Preprinted_Layout(o_preForm& form, std::string_view name) {
    return Print_Preprinted_Layout_Copies(form, name, 0);
}

T_Logic Print_Form_Preprinted(o_preForm& form, T_Printing_Device device, Text_Lines* files,
                              int copies) {
    const T_Logic by_component = Print_Preprinted_Form(form, form.Name(), device, copies, files);
    if (by_component != Logic_False) return by_component;
    return Print_Preprinted_Form(form, form.Form_Name(), device, copies, files);
}

T_Logic Print_Form_Preprinted_Copies(o_preForm& form, int copies) {
    return Print_Form_Preprinted(form, pdPrinter, nullptr, copies);
}

T_Logic Print_Form_Preprinted_Default(o_preForm& form) {
    return Print_Form_Preprinted_Copies(form, 0);
}

void Print_Form_As_Laid_Out(o_preForm& form, T_Printing_Device device, Text_Lines* files) {
    if (As_Laid_Out_Printer())
        As_Laid_Out_Printer()(form, device, files);
    else
        form.Execute_Error(Print_Layout_Not_Available);
}

// ---- The layout choice ----

int O_PrePrint_List::Read_Prp_List() {
    if (F_Form == nullptr) return -1;
    return qzv::Read_Prp_List(F_Form->session_id(), F_Form->Name(), F_Form->Language(), *this);
}

int O_PrePrint_List::Execute() {
    if (F_Form == nullptr) return 0;
    o_preForm& form = *F_Form;
    if (Read_Prp_List() == 0) {
        if (count() > 1) {
            Choose_Preprint(form, *this, F_Print_Device, F_Print2File_Name_List);
            return 0;
        }
        if (Print_Preprinted_Form(form, Item(0)->File_Name, F_Print_Device, 0,
                                  &F_Print2File_Name_List) != Logic_False)
            return 0;
    }
    if (Print_Form_Preprinted(form, F_Print_Device, &F_Print2File_Name_List, 0) == Logic_False)
        Print_Form_As_Laid_Out(form, F_Print_Device, &F_Print2File_Name_List);
    return 0;
}

T_Logic Print_Form_Choose_Preprint(o_preForm& form, T_Printing_Device device, Text_Lines* files) {
    O_PrePrint_List list;
    list.set_Form(&form);
    list.set_Print_Device(device);
    if (files != nullptr) list.Print2File_Name_List() = *files;
    list.Execute();
    if (files != nullptr) *files = list.Print2File_Name_List();
    return Logic_True;
}

T_Logic Print_Form_Choose_Preprint_Default(o_preForm& form) {
    return Print_Form_Choose_Preprint(form, pdPrinter, nullptr);
}

}  // namespace qzv
