// Loading and saving the pictures of menu entries.
#include "shell/desktop/menu_pictures.h"

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "data/file_helpers.h"
#include "platform/gui/pictures.h"
#include "shell/desktop/run_main_menus.h"
#include "ui/controls/picture_files.h"

namespace qzv {

std::string Menu_Picture_File_Name(std::string_view session_id, std::string_view menu_id) {
    if (!Is_Clean_File_Key(Get_Session_Comp_Id(session_id)) || !Is_Clean_File_Key(menu_id))
        return {};
    const std::string name = Get_Menu_Image_File_Name(session_id, menu_id);
    // Looking for the existing file matters for saving too: where file names are case sensitive,
    // the save overwrites the file found instead of leaving a second one that differs only in
    // case.
    const std::string found = Find_File_Ignore_Case(name);
    return found.empty() ? name : found;
}

int Load_Menu_Pictures(std::string_view session_id, o_main_menu& menu) {
    for (int i = 0; i < menu.Count(); ++i)
        if (O_Menu_Item* item = menu.Get_item(i)) Load_Menu_Item_Picture(session_id, *item);
    return 0;
}

int Load_Menu_Item_Picture(std::string_view session_id, O_Menu_Item& item) {
    // Stands for every way the test below can fail: no usable name, no file, or a file that cannot
    // be decoded.
    int result = -1179;
    const std::string file = Menu_Picture_File_Name(session_id, item.Id());
    plat::Picture decoded;
    if (!file.empty() && Is_File_Exist(file) == Logic_True && decoded.Load_From_File(file)) {
        plat::Bitmap picture(Menu_Picture_Size, Menu_Picture_Size);
        // The source is stretched without keeping its proportions: a 48 x 24 picture is squeezed
        // to half its width.
        decoded.Draw(picture.Canvas_(), plat::Rect{0, 0, Menu_Picture_Size, Menu_Picture_Size});
        item.set_Picture(picture);
        result = 0;
    }
    // Runs whether or not the entry's own file was read, and the sub-entries' results are dropped,
    // so the answer speaks for this entry alone.
    for (int i = 0; i < item.Count(); ++i)
        if (O_Menu_Item* son = item.Get_Item(i)) Load_Menu_Item_Picture(session_id, *son);
    return result;
}

int Save_Menu_Item_Picture(std::string_view session_id, O_Menu_Item& item) {
    const std::string file = Menu_Picture_File_Name(session_id, item.Id());
    // The name is tested first, so that no folder is made for an empty one. A folder that cannot
    // be made gives the same answer as a failed write.
    if (file.empty() || Force_File_Dir(file) != Logic_True) return -1108;
    plat::Bitmap picture = item.Picture();
    return picture.Save_To_PNG(file) ? 0 : -1108;
}

}  // namespace qzv
