// The segments of a segmented code copied into a form's additional data.
#include "ui/forms/code_segments.h"

#include "core/code_formats.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "ui/controls/control_search.h"

namespace qzv {

// Splits the control's code by its format and writes each part to the field its segment names,
// overwriting a field that exists and adding one that is missing.
void Copy_Segments2Additional(O_CustomControl& control, O_Flds& additional) {
    O_Format& format = control.Format();
    // The split fills F_Segment_text inside the control's own format, so it must precede the loop.
    format.Data2Segments(Control_Text(control));
    for (int i = 0; i < format.Segments().Count(); ++i) {
        const O_Segment* segment = format.Segments().Get_Segment(i);
        if (segment == nullptr || Is_Empty_Text(segment->F_Fld_Name)) continue;
        if (O_Fld* fld = additional.Fld_Is_Exist(segment->F_Fld_Name))
            fld->set_AsText(segment->F_Segment_text);
        else
            additional.Add_Text_Fld(segment->F_Fld_Name, segment->F_Segment_text);
    }
}

}  // namespace qzv
