// The printer over QPrinter; the PDF file printer is QPrinter's PDF output.
#include "platform/gui/printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <filesystem>

#include "platform/gui/application.h"
#include "platform/gui/canvas_p.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

// Runs one print job at a time through a QPainter opened on a QPrinter, with PDF output treated as
// one more named printer. BeginDoc opens the painter and wraps it in a canvas, NewPage advances,
// and EndDoc or Abort drops the canvas and then closes the painter. The printing_ flag ties these
// together: it must be set for drawing, new pages and EndDoc, and while it is set the printer,
// output file and orientation cannot change.
struct Printer::Impl {
    // Pages are drawn in the printer's own pixels, not the screen's.
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    std::unique_ptr<Canvas> canvas;
};

std::vector<std::string> Printer::Printers() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(From_Q(n));
    names.emplace_back(pdf_printer);
    return names;
}

std::string Printer::Default_Printer() {
    QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? pdf_printer : From_Q(name);
}

// The default goes through the same check as any other name, so one that Printers() does not list
// would leave PrinterName() empty.
Printer::Printer() : impl_(std::make_unique<Impl>()) { set_PrinterName(Default_Printer()); }

Printer::~Printer() {
    if (printing_) Abort();
}

bool Printer::set_PrinterName(const std::string& name) {
    auto all = Printers();
    if (printing_ || std::find(all.begin(), all.end(), name) == all.end()) return false;
    printer_name_ = name;
    if (name == pdf_printer) {
        impl_->printer.setOutputFormat(QPrinter::PdfFormat);
        impl_->printer.setOutputFileName(To_Q(output_file_));
    } else {
        impl_->printer.setOutputFormat(QPrinter::NativeFormat);
        impl_->printer.setPrinterName(To_Q(name));
    }
    return true;
}

void Printer::set_Output_File(const std::string& path) {
    if (printing_) throw Gui_Error("The printer's output cannot change while printing");
    // The path is stored first because set_PrinterName passes output_file_ on to QPrinter.
    output_file_ = path;
    set_PrinterName(pdf_printer);
}

bool Printer::Landscape() const {
    return impl_->printer.pageLayout().orientation() == QPageLayout::Landscape;
}

void Printer::set_Landscape(bool on) {
    if (printing_) return;
    impl_->printer.setPageOrientation(on ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool Printer::BeginDoc() {
    if (printing_) throw Gui_Error("The printer is printing already");
    // A PDF job has nowhere to go until set_Output_File has given a path.
    if (printer_name_ == pdf_printer && output_file_.empty()) return false;
    impl_->printer.setDocName(To_Q(Title));
    impl_->printer.setCopyCount(Copies < 1 ? 1 : Copies);
    if (!impl_->painter.begin(&impl_->printer)) return false;
    // Font points convert at the printer's resolution, not the screen's.
    impl_->canvas = Make_Paint_Canvas(&impl_->painter, nullptr, impl_->printer.resolution());
    // The job's state changes only once the painter has opened, so after a failed start the
    // destructor has nothing to abort.
    printing_ = true;
    aborted_ = false;
    page_number_ = 1;
    return true;
}

void Printer::NewPage() {
    if (!printing_) throw Gui_Error("The printer is not printing");
    impl_->printer.newPage();
    ++page_number_;
}

void Printer::EndDoc() {
    if (!printing_) throw Gui_Error("The printer is not printing");
    // The canvas draws through a pointer to the painter, so it goes before the painter is ended.
    impl_->canvas.reset();
    impl_->painter.end();
    printing_ = false;
}

void Printer::Abort() {
    if (!printing_) return;
    impl_->printer.abort();
    impl_->canvas.reset();
    impl_->painter.end();
    printing_ = false;
    aborted_ = true;
    if (printer_name_ == pdf_printer) {
        // With an error_code a failed removal does not throw, which matters because the destructor
        // can end up here.
        std::error_code ec;
        std::filesystem::remove(output_file_, ec);
    }
}

Canvas& Printer::Canvas_() {
    if (!printing_) throw Gui_Error("The printer's canvas is there only while printing");
    return *impl_->canvas;
}

int Printer::PixelsPerInch() const { return impl_->printer.resolution(); }

int Printer::PageWidth() const {
    // The printable area inside the margins, in device pixels: 8 inches at 600 per inch give 4800.
    return impl_->printer.pageLayout().paintRectPixels(impl_->printer.resolution()).width();
}

int Printer::PageHeight() const {
    return impl_->printer.pageLayout().paintRectPixels(impl_->printer.resolution()).height();
}

}  // namespace qzv::plat
