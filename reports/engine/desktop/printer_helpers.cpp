// The small routines over the program's printer (see printer_helpers.h).
#include "reports/engine/desktop/printer_helpers.h"

#include <memory>

#include "platform/gui/printer.h"

namespace qzv {

namespace {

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

void End_Program_Printer() { printer_holder().reset(); }

bool Has_Printers() {
    // The PDF file printer counts only once it has a file to write.
    for (const std::string& name : plat::Printer::Printers())
        if (name != plat::Printer::pdf_printer) return true;
    const plat::Printer& printer = Program_Printer();
    return printer.PrinterName() == plat::Printer::pdf_printer && !printer.Output_File().empty();
}

bool Is_Printing() { return Has_Printers() && Program_Printer().Printing(); }

void Abort_Printing() {
    if (Program_Printer().Printing()) Program_Printer().Abort();
}

bool Begin_Print_Doc() {
    if (!Has_Printers()) return false;
    Abort_Printing();
    return Program_Printer().BeginDoc();
}

void End_Print_Doc() {
    if (Has_Printers() && Program_Printer().Printing()) Program_Printer().EndDoc();
}

}  // namespace qzv
