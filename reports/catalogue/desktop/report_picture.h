// The report picture of a declared query form ("REPORT_IMAGE") and the labels drawn on it: what
// the query forms change in it as the operator chooses the report's options.
#pragma once

#include <string>
#include <string_view>

#include "reports/catalogue/pair_declarations.h"

namespace qzv {

class O_Report_Image;
class TQ_Declared_Pair;

// The form's report picture; none when it has none.
O_Report_Image* Report_Picture(const TQ_Declared_Pair& form);

// The picture's label of the id shown or hidden; nothing without the label.
void Show_Picture_Label(const TQ_Declared_Pair& form, std::string_view id, bool shown);
// The label's two texts.
void Set_Picture_Label(const TQ_Declared_Pair& form, std::string_view id,
                       const T_Pair_Text& caption);

// The dimension the report runs for, in the picture: a multi-level dictionary shows the group
// row over the data rows (the first row order), reading the caption, a blank, the code format's
// empty code and " ~ ~ ~ ~"; a single-level one the data rows alone (the second order).
void Show_Picture_Dimension(const TQ_Declared_Pair& form, const T_Pair_Text& caption,
                            std::string_view empty_code, bool multi_level);

}  // namespace qzv
