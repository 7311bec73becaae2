// Window styles: the style list and colours of the desktop layer under the system's names.
#include "ui/controls/window_styles.h"

#include <string>

#include "core/text_basics.h"
#include "platform/gui/window_styles.h"

namespace qzv {

namespace {

using Style_Query = plat::Color (*)();

// The colour functions below all come through here, each handing over the layer's query for its
// colour. The query is called only while a custom style is active; under the built-in one the
// answer is clNone, which tells the caller to keep its own colour.
TColor custom_or_none(Style_Query query) {
    return Is_Custom_Style_Active() ? static_cast<TColor>(query()) : clNone;
}

}  // namespace

// The built-in style is in the list too, so a single name means that there is nothing to choose
// from.
bool Styles_Loaded() { return plat::Window_Styles::Names().size() > 1; }

void Load_Styles() {}

int Set_Active_Style(std::string_view name) {
    // The layer keeps an unknown name or the active one from changing anything.
    if (Styles_Loaded()) plat::Window_Styles::Set_Active(std::string(name));
    return -1;
}

void Get_Style_Names(Text_Lines& list) {
    Load_Styles();
    // Names are added to what the list already holds; a caller wanting only the styles passes an
    // empty one.
    for (const std::string& style : plat::Window_Styles::Names()) list.add(style);
}

// Upper-casing first makes "Windows" and "windows" both count as the built-in style.
bool Is_Custom_Style_Active() { return Upper_Text(plat::Window_Styles::Active()) != "WINDOWS"; }

TColor Style_Panel_Color() { return custom_or_none(plat::Window_Styles::Panel_Color); }
TColor Style_Button_Text_Color() { return custom_or_none(plat::Window_Styles::Button_Text_Color); }
TColor Style_Button_Focused_Color() {
    return custom_or_none(plat::Window_Styles::Button_Focused_Color);
}
TColor Style_Button_Normal_Color() {
    return custom_or_none(plat::Window_Styles::Button_Normal_Color);
}
// Asks the same layer colour as Style_Grid_Item_Font_Color, so the two give the same answer.
TColor Style_Grid_Font_Color() { return custom_or_none(plat::Window_Styles::Grid_Item_Text_Color); }
TColor Style_Grid_Selected_Font_Color() {
    return custom_or_none(plat::Window_Styles::Grid_Selected_Text_Color);
}
TColor Style_Button_Hot_Text_Color() {
    return custom_or_none(plat::Window_Styles::Button_Hot_Text_Color);
}
TColor Style_Grid_Item_Font_Color() {
    return custom_or_none(plat::Window_Styles::Grid_Item_Text_Color);
}
// The focus colour is the layer's colour for a focused button, the same as
// Style_Button_Focused_Color.
TColor Style_Focus_Color() { return custom_or_none(plat::Window_Styles::Button_Focused_Color); }
TColor Style_Grid_Color() { return custom_or_none(plat::Window_Styles::Grid_Color); }

}  // namespace qzv
