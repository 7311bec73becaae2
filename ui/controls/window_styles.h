// The window styles the program dresses its windows in, over the desktop layer's style list: the
// built-in look ("Windows") and the layer's own styles. The configuration and login forms make a
// style active by name; drawn controls, grids and tool bars ask the active style's colours and
// keep their own where the answer is clNone.
#pragma once

#include <string_view>

#include "core/colors_and_fonts.h"
#include "core/text_search.h"

namespace qzv {

// True when more than the built-in style is known.
bool Styles_Loaded();
// The layer's styles are built in: there are no style files to read.
void Load_Styles();
// Makes the named style active when it is known and not active yet; an unknown name changes
// nothing. Answers -1 in every case.
int Set_Active_Style(std::string_view name);
// Appends the names of every known style, the built-in one first.
void Get_Style_Names(Text_Lines& list);
// True when the active style's upper-cased name is not "WINDOWS".
bool Is_Custom_Style_Active();

// The active custom style's colours; clNone under the built-in style.
TColor Style_Panel_Color();
TColor Style_Button_Text_Color();
TColor Style_Button_Focused_Color();
TColor Style_Button_Normal_Color();
TColor Style_Grid_Font_Color();
TColor Style_Grid_Selected_Font_Color();
TColor Style_Button_Hot_Text_Color();
TColor Style_Grid_Item_Font_Color();
TColor Style_Focus_Color();
TColor Style_Grid_Color();

}  // namespace qzv
