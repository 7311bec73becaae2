// The menu pictures: each entry of a main menu may carry a small picture, kept per company as
// "<working folder>/IMAGES/MENU/<company>/<entry id>.png" and shown 24 x 24 in the menus.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Menu_Item;
class o_main_menu;

// The size at which menu pictures are shown.
constexpr int Menu_Picture_Size = 24;

// The entry's picture file, the existing file found ignoring case when there is one; empty when
// the company id or the entry id could not stand in a file name as it is, so that no id leads
// out of the pictures' folder.
std::string Menu_Picture_File_Name(std::string_view session_id, std::string_view menu_id);

// The pictures of every entry of the menu, top entries in order; 0.
int Load_Menu_Pictures(std::string_view session_id, o_main_menu& menu);
// The entry's file (any picture format, found from its bytes) drawn stretched over a 24 x 24
// picture of the entry, then the same for every sub-entry: 0 when the entry's own file was
// read, -1179 when there was none or it could not be read (the entry's picture unchanged).
int Load_Menu_Item_Picture(std::string_view session_id, O_Menu_Item& item);
// The entry's picture written as PNG to its file, the folder made when missing: 0, or -1108
// when there is no file name or the file cannot be written.
int Save_Menu_Item_Picture(std::string_view session_id, O_Menu_Item& item);

}  // namespace qzv
