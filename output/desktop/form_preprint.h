// Printing a form by its print layouts (output/preprint_layouts.h): by a named layout, such as
// the invoice's stock layout after a save, by the layout named after the form, or by the choice
// among the form's alternative layouts (its ".Prp" list), falling back to the layout named after
// the form and then to the form printed as it is laid out on screen. A missing layout prints
// nothing and answers '0'; '1' means the layout was printed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "output/preprint_choices.h"

namespace qzv {

class o_preForm;

// The answer of a form that does not print changed data while its data is changed: nothing was
// tried, so the callers try no other layout.
constexpr T_Logic Preprint_Refused = '\0';
// The answer of the page engine's print of a layout to the printer when there is no printer to
// print on: nothing was printed and the operator was told; the entry points answer '0' for it.
constexpr T_Logic Preprint_No_Printer = 'N';

// Prints layout N of the form, or its language variant (N + "_A" for a form in the first
// system language, else N + "_E"), on the device, `copies` times (0 or less: as the layout
// says). With a file list and the device pdFile, an empty list first gets the default name of
// the page pictures (the session's "Temp" folder, a unique name, ".JPG"); afterwards a given
// list holds the names of the files written. Answers Preprint_Refused for unsaved data the form
// does not print, '0' when no such layout exists or none is printed (the print dialog
// cancelled), else '1'.
T_Logic Print_Preprinted_Form(o_preForm& form, std::string_view name, T_Printing_Device device,
                              int copies, Text_Lines* files);
// The same on the printer without a file list.
T_Logic Print_Preprinted_Layout_Copies(o_preForm& form, std::string_view name, int copies);
T_Logic Print_Preprinted_Layout(o_preForm& form, std::string_view name);

// Prints the form by the layout named after its component, else after its form name: the last
// answer.
T_Logic Print_Form_Preprinted(o_preForm& form, T_Printing_Device device, Text_Lines* files,
                              int copies);
T_Logic Print_Form_Preprinted_Copies(o_preForm& form, int copies);
T_Logic Print_Form_Preprinted_Default(o_preForm& form);

// The form printed as it is laid out on screen on the device, the file list as above. '1' when
// it was printed, '0' when not (no printer to print on, the print dialog cancelled, no printer
// of the form as laid out installed).
T_Logic Print_Form_As_Laid_Out(o_preForm& form, T_Printing_Device device, Text_Lines* files);

// The layouts of a form offered for printing, and their run.
class O_PrePrint_List : public O_Form_Preprint_Entries {
public:
    O_PrePrint_List() = default;

    // The form whose layouts are printed; not owned.
    o_preForm* Form() const { return F_Form; }
    void set_Form(o_preForm* form) { F_Form = form; }
    T_Printing_Device Print_Device() const { return F_Print_Device; }
    void set_Print_Device(T_Printing_Device device) { F_Print_Device = device; }
    // The file names passed in and, after a run, the files written.
    Text_Lines& Print2File_Name_List() { return F_Print2File_Name_List; }

    // The form's entries from its list file: -1 when none, else 0.
    int Read_Prp_List();
    // Several entries: the operator chooses in TChoose_Preprint; one: that layout; none, or
    // that layout missing: the layout named after the form, else the form as laid out.
    // Answers 0, or -1 when a layout found had no printer to print on or the form as laid out
    // was not printed (a found layout's cancelled print dialog still answers 0).
    int Execute();

private:
    o_preForm* F_Form = nullptr;
    T_Printing_Device F_Print_Device = pdPrinter;
    Text_Lines F_Print2File_Name_List;
};

// The layout choice for the form on the device, with a copy of the file list, which receives
// the names collected. Answers '1' (also when the operator cancelled the choice or a print
// dialog of a found layout), '0' when a layout found had no printer or the form as laid out was
// not printed.
T_Logic Print_Form_Choose_Preprint(o_preForm& form, T_Printing_Device device, Text_Lines* files);
// The same on the printer without a file list: the form's print command.
T_Logic Print_Form_Choose_Preprint_Default(o_preForm& form);

// Told of every layout a form asks to print, before the layout is looked up: a trace of what a
// print run asked for (none by default).
using T_Preprint_Request_Hook = std::function<void(o_preForm& form, std::string_view name)>;
void Set_Preprint_Request_Hook(T_Preprint_Request_Hook hook);

// Chooses the printer of the form: its named printer when installed (an empty or unknown name
// keeps the current one), the print dialog for "NO" (the PDF file printer with the file the
// operator names: without one it would write nothing). False when the dialog was cancelled;
// `restore` tells whether the printer chosen before is selected again after printing.
bool Choose_Form_Printer(const o_preForm& form, bool& restore);

// The page engine's print of a found layout file for the form: loads the layout, prints it
// `copies` times on the device (the printer of the form: its named printer, or the print dialog
// for "NO") and, with a file list, replaces the list (its first entry the default save name) by
// the files written. '1' when printed, '0' when not (the print dialog cancelled),
// Preprint_No_Printer when there is no printer to print on ("No Installed Printers" is shown).
T_Logic Print_Layout_Of_Form(o_preForm& form, std::string_view layout, T_Printing_Device device,
                             int copies, Text_Lines* files);

// The print of a found layout, Print_Layout_Of_Form unless another is installed (a recording
// one in tests). With none (nullptr) a found layout prints nothing and the entry points answer
// '0' for it. Answers the printer installed before.
using T_Preprint_Layout_Printer =
    std::function<T_Logic(o_preForm& form, std::string_view layout, T_Printing_Device device,
                          int copies, Text_Lines* files)>;
T_Preprint_Layout_Printer Set_Preprint_Layout_Printer(T_Preprint_Layout_Printer printer);

// The print of a form as it is laid out on screen: '1' when printed. Until one is installed, the
// operator is told that the form has no print layout (message -1241). Answers the printer
// installed before.
using T_Form_As_Laid_Out_Printer =
    std::function<T_Logic(o_preForm& form, T_Printing_Device device, Text_Lines* files)>;
T_Form_As_Laid_Out_Printer Set_Form_As_Laid_Out_Printer(T_Form_As_Laid_Out_Printer printer);

}  // namespace qzv
