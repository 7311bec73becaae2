// The printer: the installed printers by name and the default one, or a PDF file as the
// printer (it counts as installed, under the name pdf_printer); a print job with pages drawn
// on the printer's canvas in its own pixels.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"

namespace qzv::plat {

class Printer {
public:
    static constexpr const char* pdf_printer = "PDF file";

    // The installed printers, the PDF file printer last.
    static std::vector<std::string> Printers();
    // The system's default printer; the PDF file printer when none is installed.
    static std::string Default_Printer();

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    const std::string& PrinterName() const { return printer_name_; }
    // Chooses an installed printer; false (and nothing changes) for an unknown name or while
    // printing.
    bool set_PrinterName(const std::string& name);
    // Chooses the PDF file printer writing to `path`.
    void set_Output_File(const std::string& path);
    const std::string& Output_File() const { return output_file_; }
    // The pages' orientation; nothing changes while printing.
    bool Landscape() const;
    void set_Landscape(bool on);
    std::string Title;
    // Copies of each job (at least 1), taken when a job begins.
    int Copies = 1;

    // Starts a job on the first page; false when the printer cannot start one.
    bool BeginDoc();
    void NewPage();
    void EndDoc();
    // Ends the job without printing it (a PDF file is removed).
    void Abort();
    bool Printing() const { return printing_; }
    bool Aborted() const { return aborted_; }
    int PageNumber() const { return page_number_; }

    // Drawing on the current page (only while printing).
    Canvas& Canvas_();
    int PixelsPerInch() const;
    int PageWidth() const;
    int PageHeight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string printer_name_;
    std::string output_file_;
    bool printing_ = false;
    bool aborted_ = false;
    int page_number_ = 0;
};

}  // namespace qzv::plat
