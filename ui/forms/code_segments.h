// The segments of a segmented code copied into a form's additional data: each segment that
// names a field gives that field the segment's part of the control's code.
#pragma once

namespace qzv {

class O_CustomControl;
class O_Flds;

// The control's code cut into its format's segments; each segment with a field name sets that
// field of the additional data to its text (added when missing).
void Copy_Segments2Additional(O_CustomControl& control, O_Flds& additional);

}  // namespace qzv
