// Window styles: the built-in look ("Windows") and the layer's own palettes over the Fusion
// style ("Light" and "Dark"). No style file is read. The program's drawn controls ask the
// active style's colours; under the built-in look every colour is color::none, so that the
// caller keeps its own.
#pragma once
#include <string>
#include <vector>

#include "platform/gui/colors.h"

namespace qzv::plat {

class Window_Styles {
public:
    static constexpr const char* built_in = "Windows";

    // The styles known, the built-in one first.
    static std::vector<std::string> Names();
    static std::string Active();
    // Makes the named style active (letter case ignored); an unknown name changes nothing.
    static void Set_Active(const std::string& name);
    // Whether a style other than the built-in one is active.
    static bool Custom_Active();

    static Color Panel_Color();
    static Color Button_Text_Color();
    static Color Button_Hot_Text_Color();
    static Color Button_Normal_Color();
    static Color Button_Focused_Color();
    static Color Grid_Color();
    static Color Grid_Item_Text_Color();
    static Color Grid_Selected_Text_Color();
};

}  // namespace qzv::plat
