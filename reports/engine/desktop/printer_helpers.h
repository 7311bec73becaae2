// The small routines over the program's printer that the report forms, the document printers
// and the tree share: whether a printer can print, the running job, and starting and ending a
// job so that at most one runs.
#pragma once

#include <optional>
#include <string>

namespace qzv {

namespace plat {
class Printer;
class Printer_Dialog;
}  // namespace plat

// The program's printer, made on first use; End_Program_Printer frees it (a running job is
// aborted) before the desktop goes.
plat::Printer& Program_Printer();
void End_Program_Printer();

// True when a printer is installed, or the program's printer writes to a PDF file.
bool Has_Printers();
// True when printers are installed and the printer is printing.
bool Is_Printing();
// Aborts the running print job, if any.
void Abort_Printing();
// When printers are installed: aborts a running job, then begins a new one; false when no
// printer is installed or the job could not begin.
bool Begin_Print_Doc();
// Ends the running job when printers are installed and a job runs.
void End_Print_Doc();

// The program printer's selection: the printer's name and its port; the port "FILE:" writes the
// job into `file` (a PDF file) in place of a printer.
struct T_Printer_Selection {
    std::string device;
    std::string port;
    std::string file;
};
inline constexpr const char* Print_File_Port = "FILE:";
T_Printer_Selection Get_Current_Printer();
// A file the operator names in a save dialog; empty when cancelled or left blank.
std::string Ask_Output_File(const char* title, const char* filter, const char* extension,
                            const char* file_name);
// The print dialog over the program's printer: the printer chosen, or the PDF file printer with
// the file the operator names; nothing when either question is cancelled.
std::optional<T_Printer_Selection> Ask_Print_Target();
// The same through a dialog the caller prepared (its page range and copies are read after).
std::optional<T_Printer_Selection> Ask_Print_Target(plat::Printer_Dialog& dialog);
// Selects the printer of the selection, or the job's file for the port "FILE:" (the PDF file
// printer of another port keeps no file); nothing while a job runs.
void Set_Current_Printer(const T_Printer_Selection& selection);

}  // namespace qzv
