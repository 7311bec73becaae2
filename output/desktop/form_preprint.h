// Printing a form by its print layouts (output/preprint_layouts.h): by a named layout, such as
// the invoice's stock layout after a save, or by the layout named after the form. A missing
// layout prints nothing and answers '0'; '1' means the layout was printed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_basics.h"

namespace qzv {

class o_preForm;

// The answer of a form that does not print changed data while its data is changed: nothing was
// tried, so the callers try no other layout.
constexpr T_Logic Preprint_Refused = '\0';

// Prints the form by the layout of the name (or its language variant) on the printer: '1' when it
// printed, '0' without such a layout or when the print dialog was cancelled, Preprint_Refused
// for unsaved data the form does not print.
T_Logic Print_Preprinted_Layout(o_preForm& form, std::string_view name);
// Prints the form by the layout named after its component, else after its form name: the last
// answer.
T_Logic Print_Form_Preprinted_Default(o_preForm& form);
// The same with a number of copies; 0 or less prints the copies the layout gives.
T_Logic Print_Preprinted_Layout_Copies(o_preForm& form, std::string_view name, int copies);
T_Logic Print_Form_Preprinted_Copies(o_preForm& form, int copies);

// Prints the layout file (a name found by Preprint_Layout_File) for the form on the device:
// the printer of the form (its named printer, or the print dialog for "NO"; '0' when the dialog
// is cancelled), or page pictures. With `files`, the first name is the default name of the page
// files (an empty list gets one under the session's "Temp" folder) and the list receives the
// names written. '1' when the layout was loaded and printed.
T_Logic Print_Layout_Of_Form(o_preForm& form, std::string_view file, T_Printing_Device device,
                             int copies, std::vector<std::string>* files);

// Told of every layout a form asks to print, before the layout is looked up: a trace of what a
// print run asked for (none by default).
using T_Preprint_Request_Hook = std::function<void(o_preForm& form, std::string_view name)>;
void Set_Preprint_Request_Hook(T_Preprint_Request_Hook hook);

}  // namespace qzv
