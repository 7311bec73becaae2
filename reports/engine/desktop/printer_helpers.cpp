// The small routines over the program's printer (see printer_helpers.h).
#include "reports/engine/desktop/printer_helpers.h"

#include <memory>

#include "core/text_basics.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/printer.h"

namespace qzv {

namespace {

// Holds the printer for both Program_Printer and End_Program_Printer; the reference lets one fill
// the holder and the other empty it.
std::unique_ptr<plat::Printer>& printer_holder() {
    static std::unique_ptr<plat::Printer> printer;
    return printer;
}

}  // namespace

plat::Printer& Program_Printer() {
    auto& printer = printer_holder();
    if (!printer) printer = std::make_unique<plat::Printer>();
    return *printer;
}

// References taken from Program_Printer dangle after this; a later call to it makes a new printer.
void End_Program_Printer() { printer_holder().reset(); }

bool Has_Printers() {
    // The PDF file printer counts only once it has a file to write.
    for (const std::string& name : plat::Printer::Printers())
        if (name != plat::Printer::pdf_printer) return true;
    // Reached when the list names no printer other than the PDF one.
    const plat::Printer& printer = Program_Printer();
    return printer.PrinterName() == plat::Printer::pdf_printer && !printer.Output_File().empty();
}

bool Is_Printing() { return Has_Printers() && Program_Printer().Printing(); }

void Abort_Printing() {
    if (Program_Printer().Printing()) Program_Printer().Abort();
}

bool Begin_Print_Doc() {
    if (!Has_Printers()) return false;
    // The abort comes before BeginDoc, so an unfinished job is dropped, not completed, and the new
    // one runs alone.
    Abort_Printing();
    return Program_Printer().BeginDoc();
}

void End_Print_Doc() {
    if (Has_Printers() && Program_Printer().Printing()) Program_Printer().EndDoc();
}

T_Printer_Selection Get_Current_Printer() {
    const plat::Printer& printer = Program_Printer();
    T_Printer_Selection selection;
    selection.device = printer.PrinterName();
    // For other printers the port and file stay empty, and Set_Current_Printer then goes by the
    // device; a selection read here can thus be handed back later to restore the printer.
    if (printer.PrinterName() == plat::Printer::pdf_printer && !printer.Output_File().empty()) {
        selection.port = Print_File_Port;
        selection.file = printer.Output_File();
    }
    return selection;
}

void Set_Current_Printer(const T_Printer_Selection& selection) {
    plat::Printer& printer = Program_Printer();
    if (printer.Printing()) return;
    // The port is tested first: with "FILE:" the device name is not looked at.
    if (selection.port == Print_File_Port)
        printer.set_Output_File(selection.file);
    else if (selection.device == plat::Printer::pdf_printer)
        printer.set_Output_File({});  // the PDF file printer without a job's file
    else
        printer.set_PrinterName(selection.device);
}

std::string Ask_Output_File(const char* title, const char* filter, const char* extension,
                            const char* file_name) {
    plat::Owned<plat::Save_Dialog> dialog(plat::Make<plat::Save_Dialog>(nullptr));
    dialog->Title = title;
    dialog->Filter = filter;
    dialog->DefaultExt = extension;
    dialog->FileName = file_name;
    if (!dialog->Execute()) return {};
    // The view points into the dialog's text, so it is copied before the dialog is freed on
    // return. A name of blanks comes back empty, the same as a cancelled dialog.
    return std::string(Trim_View(dialog->FileName));
}

std::optional<T_Printer_Selection> Ask_Print_Target() {
    plat::Owned<plat::Printer_Dialog> dialog(plat::Make<plat::Printer_Dialog>(nullptr));
    return Ask_Print_Target(*dialog);
}

// Reports the choice without applying it: the program's printer stays as it was until a caller
// passes the result to Set_Current_Printer.
std::optional<T_Printer_Selection> Ask_Print_Target(plat::Printer_Dialog& dialog) {
    dialog.PrinterName = Program_Printer().PrinterName();
    if (!dialog.Execute()) return std::nullopt;
    if (dialog.PrinterName != plat::Printer::pdf_printer)
        return T_Printer_Selection{dialog.PrinterName, {}, {}};
    std::string file = Ask_Output_File("Print To File", "PDF|*.pdf", "pdf", "Untitled.pdf");
    if (file.empty()) return std::nullopt;
    return T_Printer_Selection{plat::Printer::pdf_printer, Print_File_Port, std::move(file)};
}

}  // namespace qzv
