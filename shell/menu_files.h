// Menu files: the designed menus of a module kept as a JSON data file, read into menu components
// of the module's data module. The file holds {"menus": [...]}; each menu has "Name", "Id",
// "AutoMerge", "module_id", "sub_menu_id" and "Items", each item the design properties by name
// ("Break", "ACaption", ... "HasIcon"; enumerations by their names, logic as "0" or "1") and its
// own "Items" in display order. An absent property keeps its default.
#pragma once

#include <string>
#include <string_view>

#include "platform/component/component.h"

namespace qzv {

// The message of a menu file that cannot be read, naming the file and the reason.
class Menu_File_Result {
public:
    int Code = 0;  // 0 read; -1 not read (no menu made)
    std::string Message;
};

// Makes the menus of the JSON text as components owned by the data module, in file order. On
// any fault none of them is kept.
Menu_File_Result Read_Menu_Text(plat::Component& data_module, std::string_view json_text);
// The same from a file.
Menu_File_Result Read_Menu_File(plat::Component& data_module, const std::string& file_name);

}  // namespace qzv
