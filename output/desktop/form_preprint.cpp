// Printing a form by its print layouts.
#include "output/desktop/form_preprint.h"

#include <optional>
#include <string>
#include <utility>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "output/desktop/choose_preprint.h"
#include "output/desktop/form_print.h"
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

// "The print layout of this form is not available yet".
constexpr int Print_Layout_Not_Available = -1241;

// Built on the first call and handed out by reference, so the setter can replace it in place. It
// starts empty, which is why it is tested before it is called.
T_Preprint_Request_Hook& Preprint_Request_Hook() {
    static T_Preprint_Request_Hook hook;
    return hook;
}

// Starts as Print_Layout_Of_Form. An empty function is a legal state too: Print_Found_Layout then
// answers as if no layout existed.
T_Preprint_Layout_Printer& Installed_Layout_Printer() {
    static T_Preprint_Layout_Printer printer = Print_Layout_Of_Form;
    return printer;
}

// Same pattern as the layout printer above; Print_Form_As_Laid_Out tests it for empty before the
// call.
T_Form_As_Laid_Out_Printer& Installed_As_Laid_Out_Printer() {
    static T_Form_As_Laid_Out_Printer printer = Print_Form_As_Laid_Out_Now;
    return printer;
}

// What a layout print found: no layout, a layout (printed, or its print dialog cancelled), or a
// layout with no printer to print it on (the operator was told).
enum class Layout_Found { none, found, no_printer };

// Prints the layout of the name for the form; `found` tells whether such a layout exists, so
// that a print not done (a cancelled dialog, no printer) is not followed by another layout.
T_Logic Print_Found_Layout(o_preForm& form, std::string_view name, T_Printing_Device device,
                           int copies, Text_Lines* files, Layout_Found& found) {
    // Reset first, so that the refusal and the missing layout below both leave `none`.
    found = Layout_Found::none;
    // Runs before the check for changed data, so the hook also hears of requests that are then
    // refused.
    if (Preprint_Request_Hook()) Preprint_Request_Hook()(form, name);
    if (!form.print_on_change() && form.DataChanged() == Logic_True) return Preprint_Refused;
    const std::string layout = Preprint_Layout_File(form.session_id(), name, form.Language());
    // Without the page engine a found layout produces no page, and the answer says so: the
    // callers log a print only for a page produced.
    if (layout.empty() || !Installed_Layout_Printer()) return Logic_False;
    // Set before printing: a cancelled dialog answers Logic_False as well, and only this flag
    // keeps callers from going on to the next layout name.
    found = Layout_Found::found;
    // A name already given by the caller is kept; only an empty list gets a generated one.
    if (files != nullptr && device == pdFile && files->empty())
        files->add(Get_Session_Temp_File_Name(form.session_id(), ".JPG"));
    const T_Logic printed = Installed_Layout_Printer()(form, layout, device, copies, files);
    // Preprint_No_Printer stays inside this function: callers get Logic_False, and those that need
    // the difference read `found`.
    if (printed != Preprint_No_Printer) return printed;
    found = Layout_Found::no_printer;
    return Logic_False;
}

}  // namespace

// With "NO", a cancelled dialog returns before any printer is selected, so the caller has nothing
// to undo.
bool Choose_Form_Printer(const o_preForm& form, bool& restore) {
    plat::Printer& printer = Program_Printer();
    restore = true;
    if (form.Default_Printer == "NO") {
        const std::optional<T_Printer_Selection> target = Ask_Print_Target();
        if (!target) return false;
        Set_Current_Printer(*target);
        return true;
    }
    // The answer of set_PrinterName decides whether there is a change to take back. With an empty
    // name `restore` stays true, and the caller just selects the same printer again.
    if (!form.Default_Printer.empty()) restore = printer.set_PrinterName(form.Default_Printer);
    return true;
}

// The default page engine. `data` holds plain pointers to `source` and `output`, so both are
// declared before it and outlive it.
T_Logic Print_Layout_Of_Form(o_preForm& form, std::string_view layout, T_Printing_Device device,
                             int copies, Text_Lines* files) {
    Layout_Desktop_Form source(form);
    const std::unique_ptr<Layout_Device> output = Make_Layout_Device(device);
    O_Ini_Form_Data data(form.session_id(), &source, output.get(), device);
    // Page pictures always have a name to be saved under.
    if (files != nullptr && !files->empty())
        data.F_Default_Save_File_Name = (*files)[0];
    else if (output->Is_Picture())
        data.F_Default_Save_File_Name = Get_Session_Temp_File_Name(form.session_id(), ".JPG");
    T_Logic printed = Logic_False;
    // Page pictures need no printer, so neither the choice nor the restoring of one applies to
    // them.
    if (output->Is_Picture()) {
        printed = data.Print_Form(layout, copies);
    } else {
        // Read before Choose_Form_Printer can change the selection, because this is what gets
        // restored.
        const T_Printer_Selection kept = Get_Current_Printer();
        bool restore = true;
        // Leaves before the file list is cleared, so after a cancelled dialog the caller still has
        // its names.
        if (!Choose_Form_Printer(form, restore)) return Logic_False;
        // Nothing to print on: the page engine would draw nothing and still answer '1'.
        if (!Has_Printers()) {
            if (restore) Set_Current_Printer(kept);
            Show_Info_Box(form.Language(), "No Installed Printers", "No Installed Printers");
            return Preprint_No_Printer;
        }
        printed = data.Print_Form(layout, copies);
        if (restore) Set_Current_Printer(kept);
    }
    // The first entry was read above as the default save name, so the list can now be emptied and
    // refilled with the files written.
    if (files != nullptr) {
        files->clear();
        for (const std::string& name : data.F_Saved_File_List) files->add(name);
    }
    return printed;
}

// An empty function switches the tracing off. Unlike the two setters below, this one does not
// return the previous value.
void Set_Preprint_Request_Hook(T_Preprint_Request_Hook hook) {
    Preprint_Request_Hook() = std::move(hook);
}

// Exchanges the stored function and returns the old one, so a caller can put it back afterwards.
T_Preprint_Layout_Printer Set_Preprint_Layout_Printer(T_Preprint_Layout_Printer printer) {
    return std::exchange(Installed_Layout_Printer(), std::move(printer));
}

T_Form_As_Laid_Out_Printer Set_Form_As_Laid_Out_Printer(T_Form_As_Laid_Out_Printer printer) {
    return std::exchange(Installed_As_Laid_Out_Printer(), std::move(printer));
}

// Drops `found`: from here a missing layout, a cancelled dialog and a missing printer all look
// like Logic_False.
T_Logic Print_Preprinted_Form(o_preForm& form, std::string_view name, T_Printing_Device device,
                              int copies, Text_Lines* files) {
    Layout_Found found = Layout_Found::none;
    return Print_Found_Layout(form, name, device, copies, files, found);
}

T_Logic Print_Preprinted_Layout_Copies(o_preForm& form, std::string_view name, int copies) {
    return Print_Preprinted_Form(form, name, pdPrinter, copies, nullptr);
}

T_Logic Print_Preprinted_Layout(o_preForm& form, std::string_view name) {
    return Print_Preprinted_Layout_Copies(form, name, 0);
}

// The form name is tried only when the component name gave both `none` and Logic_False.
// Preprint_Refused also leaves `none`, but it differs from Logic_False and so ends the search at
// once.
T_Logic Print_Form_Preprinted(o_preForm& form, T_Printing_Device device, Text_Lines* files,
                              int copies) {
    Layout_Found found = Layout_Found::none;
    const T_Logic by_component =
        Print_Found_Layout(form, form.Name(), device, copies, files, found);
    if (found != Layout_Found::none || by_component != Logic_False) return by_component;
    return Print_Preprinted_Form(form, form.Form_Name(), device, copies, files);
}

T_Logic Print_Form_Preprinted_Copies(o_preForm& form, int copies) {
    return Print_Form_Preprinted(form, pdPrinter, nullptr, copies);
}

T_Logic Print_Form_Preprinted_Default(o_preForm& form) {
    return Print_Form_Preprinted_Copies(form, 0);
}

T_Logic Print_Form_As_Laid_Out(o_preForm& form, T_Printing_Device device, Text_Lines* files) {
    // With no printer installed the operator gets the message and the answer is '0', the same as
    // for a print not done.
    if (Installed_As_Laid_Out_Printer())
        return Installed_As_Laid_Out_Printer()(form, device, files);
    form.Execute_Error(Print_Layout_Not_Available);
    return Logic_False;
}

// ---- The layout choice ----

int O_PrePrint_List::Read_Prp_List() {
    if (F_Form == nullptr) return -1;
    // The qualifier is needed: the member of the same name hides the free function, which fills
    // this list.
    return qzv::Read_Prp_List(F_Form->session_id(), F_Form->Name(), F_Form->Language(), *this);
}

// Tries in turn the list file, the component name, the form name and the form as laid out, and
// stops at the first step that finds a layout or answers anything but Logic_False.
int O_PrePrint_List::Execute() {
    if (F_Form == nullptr) return 0;
    o_preForm& form = *F_Form;
    if (Read_Prp_List() == 0) {
        // The chooser takes over the printing and the file list, and whatever it does counts as 0.
        if (count() > 1) {
            Choose_Preprint(form, *this, F_Print_Device, F_Print2File_Name_List);
            return 0;
        }
        Layout_Found found = Layout_Found::none;
        if (Print_Found_Layout(form, Item(0)->File_Name, F_Print_Device, 0, &F_Print2File_Name_List,
                               found) != Logic_False ||
            found != Layout_Found::none)
            return found == Layout_Found::no_printer ? -1 : 0;
    }
    // A found layout ends the search; one that found no printer is a print not done.
    Layout_Found found = Layout_Found::none;
    // Reached when there is no list file or its single layout is missing. The list's own file
    // names are passed on, so each attempt shares them.
    if (Print_Found_Layout(form, form.Name(), F_Print_Device, 0, &F_Print2File_Name_List, found) !=
            Logic_False ||
        found != Layout_Found::none)
        return found == Layout_Found::no_printer ? -1 : 0;
    if (Print_Found_Layout(form, form.Form_Name(), F_Print_Device, 0, &F_Print2File_Name_List,
                           found) != Logic_False ||
        found != Layout_Found::none)
        return found == Layout_Found::no_printer ? -1 : 0;
    // The last resort, and the one step where a cancelled dialog gives -1, since no `found` flag
    // tells it apart from a failure.
    return Print_Form_As_Laid_Out(form, F_Print_Device, &F_Print2File_Name_List) == Logic_True ? 0
                                                                                               : -1;
}

// Works on a copy of the caller's names and copies the result back after the run, whether or not
// it printed.
T_Logic Print_Form_Choose_Preprint(o_preForm& form, T_Printing_Device device, Text_Lines* files) {
    O_PrePrint_List list;
    list.set_Form(&form);
    list.set_Print_Device(device);
    if (files != nullptr) list.Print2File_Name_List() = *files;
    const int printed = list.Execute();
    if (files != nullptr) *files = list.Print2File_Name_List();
    return printed == 0 ? Logic_True : Logic_False;
}

T_Logic Print_Form_Choose_Preprint_Default(o_preForm& form) {
    return Print_Form_Choose_Preprint(form, pdPrinter, nullptr);
}

}  // namespace qzv
