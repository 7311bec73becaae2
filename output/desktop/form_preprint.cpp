// Printing a form by its print layouts.
#include "output/desktop/form_preprint.h"

#include <string>
#include <utility>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/unique_ids.h"
#include "output/desktop/layout_devices_desktop.h"
#include "output/desktop/layout_form_desktop.h"
#include "output/layout_items.h"
#include "output/preprint_layouts.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "ui/controls/pre_form.h"

namespace qzv {

namespace {

T_Preprint_Request_Hook& Preprint_Request_Hook() {
    static T_Preprint_Request_Hook hook;
    return hook;
}

// Chooses the printer of the form: its named printer when installed (an empty or unknown name
// keeps the current one), the print dialog for "NO". False when the dialog was cancelled;
// `restore` tells whether the printer chosen before is selected again after printing.
bool Choose_Form_Printer(const o_preForm& form, bool& restore) {
    plat::Printer& printer = Program_Printer();
    restore = true;
    if (form.Default_Printer == "NO") {
        plat::Owned<plat::Printer_Dialog> dialog(plat::Make<plat::Printer_Dialog>(nullptr));
        dialog->PrinterName = printer.PrinterName();
        if (!dialog->Execute()) return false;
        printer.set_PrinterName(dialog->PrinterName);
        return true;
    }
    if (!form.Default_Printer.empty()) restore = printer.set_PrinterName(form.Default_Printer);
    return true;
}

}  // namespace

T_Logic Print_Layout_Of_Form(o_preForm& form, std::string_view file, T_Printing_Device device,
                             int copies, std::vector<std::string>* files) {
    Layout_Desktop_Form source(form);
    const std::unique_ptr<Layout_Device> output = Make_Layout_Device(device);
    O_Ini_Form_Data layout(form.session_id(), &source, output.get(), device);
    // Page pictures always have a name to be saved under.
    std::vector<std::string> own_files;
    if (!files && output->Is_Picture()) files = &own_files;
    if (files) {
        if (files->empty())
            files->push_back(
                Join_Path(Join_Path(Slash_Path(Get_Session_Path(form.session_id())), "Temp"),
                          New_Unique_Id() + ".JPG"));
        layout.F_Default_Save_File_Name = files->front();
    }
    T_Logic printed = Logic_False;
    if (output->Is_Picture()) {
        printed = layout.Print_Form(file, copies);
    } else {
        const std::string kept = Program_Printer().PrinterName();
        bool restore = true;
        if (!Choose_Form_Printer(form, restore)) return Logic_False;
        printed = layout.Print_Form(file, copies);
        if (restore) Program_Printer().set_PrinterName(kept);
    }
    if (files) *files = layout.F_Saved_File_List;
    return printed;
}

void Set_Preprint_Request_Hook(T_Preprint_Request_Hook hook) {
    Preprint_Request_Hook() = std::move(hook);
}

T_Logic Print_Preprinted_Layout_Copies(o_preForm& form, std::string_view name, int copies) {
    if (Preprint_Request_Hook()) Preprint_Request_Hook()(form, name);
    if (!form.print_on_change() && form.DataChanged() == Logic_True) return Preprint_Refused;
    const std::string file = Preprint_Layout_File(form.session_id(), name, form.Language());
    if (file.empty()) return Logic_False;
    return Print_Layout_Of_Form(form, file, pdPrinter, copies, nullptr);
}

T_Logic Print_Preprinted_Layout(o_preForm& form, std::string_view name) {
    return Print_Preprinted_Layout_Copies(form, name, 0);
}

T_Logic Print_Form_Preprinted_Copies(o_preForm& form, int copies) {
    const T_Logic by_component = Print_Preprinted_Layout_Copies(form, form.Name(), copies);
    if (by_component != Logic_False) return by_component;
    return Print_Preprinted_Layout_Copies(form, form.Form_Name(), copies);
}

T_Logic Print_Form_Preprinted_Default(o_preForm& form) {
    return Print_Form_Preprinted_Copies(form, 0);
}

}  // namespace qzv
