// The font of a report item, element or configuration as the engine keeps it: a face name,
// colour, size and style bits, read from and written as a font text ("name,colour,size,BIUS").
// The desktop maps the face to an installed font when it draws.
#pragma once

#include <string>
#include <string_view>

#include "core/colors_and_fonts.h"

namespace qzv {

struct O_Rep_Font {
    std::string Name = "MS Sans Serif";
    TColor Color = 0;
    int Size = 8;  // points
    TFontStyles Style = 0;

    bool Has(TFontStyles bit) const { return (Style & bit) != 0; }
    // Sets the parts the text gives: a blank text or part leaves that property as it was; a
    // face that differs only in letter case is kept; a style part clears every style first.
    void Assign_Text(std::string_view text);
    std::string Text() const;

    friend bool operator==(const O_Rep_Font&, const O_Rep_Font&) = default;
};

// The report's system font: "MS Sans Serif", black, the size, the styles.
O_Rep_Font System_Rep_Font(int size, TFontStyles styles = 0);

}  // namespace qzv
