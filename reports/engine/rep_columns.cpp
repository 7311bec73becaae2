// Report columns.
#include "reports/engine/rep_columns.h"

namespace qzv {

void O_Rep_Column::Create() {
    O_Rep_Custom_Item::Create();
    Alignment = haLeft;
}

void O_Rep_Column::set_Header_Font(const O_Rep_Font& font) {
    F_Header_Font = font;
    F_Header_Font.Name = "MS Sans Serif";
    F_Header_Font.Size = 10;
    F_Header_Font.Style = fsBold;
}

}  // namespace qzv
