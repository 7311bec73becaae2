// Printing a form by its print layouts (output/preprint_layouts.h): by a named layout, such as
// the invoice's stock layout after a save, or by the layout named after the form. A missing
// layout prints nothing and answers '0'; '1' means a page was produced.
#pragma once

#include <functional>
#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class o_preForm;

// The answer of a form that does not print changed data while its data is changed: nothing was
// tried, so the callers try no other layout.
constexpr T_Logic Preprint_Refused = '\0';

// Prints the form by the layout of the name (or its language variant) on the printer: '1' when a
// page was produced, '0' without such a layout or without a page drawn, Preprint_Refused for
// unsaved data the form does not print.
T_Logic Print_Preprinted_Layout(o_preForm& form, std::string_view name);
// Prints the form by the layout named after its component, else after its form name: the last
// answer.
T_Logic Print_Form_Preprinted_Default(o_preForm& form);
// The same with a number of copies; 0 or less prints the copies the layout gives.
T_Logic Print_Preprinted_Layout_Copies(o_preForm& form, std::string_view name, int copies);
T_Logic Print_Form_Preprinted_Copies(o_preForm& form, int copies);

// Told of every layout a form asks to print, before the layout is looked up: a trace of what a
// print run asked for (none by default).
using T_Preprint_Request_Hook = std::function<void(o_preForm& form, std::string_view name)>;
void Set_Preprint_Request_Hook(T_Preprint_Request_Hook hook);

}  // namespace qzv
