// Image folders, image keys and picture files.
#include "ui/controls/picture_files.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/descriptors.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/config_files.h"
#include "data/file_helpers.h"

namespace qzv {

// Maps a session, a name and a key to picture files on disk, and moves pictures between files and
// memory. Loading by key joins the folder from Images_Folder with the name prefix from Image_Key,
// then hands the first match to Load_Picture_From_File. PNG saving is separate: its path comes
// from the caller, without folder or key.
std::string Images_Folder(std::string_view session_id, std::string_view name) {
    std::string folder = Get_Session_Main_Params(session_id).Images_Path();
    folder = Add_Back_Slash(Is_Empty_Text(folder) ? Get_Session_Images_Path(session_id) : folder);
    return folder + std::string(name) + "/";
}

std::string Image_Key(std::string_view session_id, std::string_view name, std::string_view key,
                      int number) {
    std::string result =
        "IMG_" + Get_Session_Comp_Id(session_id) + "_" + std::string(name) + "_" +
        (Is_Empty_Text(key) ? std::string("EMPTY_KEY") : Replace_Invalid_Chars(key));
    // Zero and negative numbers add nothing; 7 becomes "_0007", while 12345 is already longer than
    // four digits and stays whole.
    if (number > 0) {
        std::string digits = std::to_string(number);
        if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
        result += "_" + digits;
    }
    return result;
}

bool Is_Clean_File_Key(std::string_view key) {
    return !Is_Empty_Text(key) && Replace_Invalid_Chars(key) == key;
}

int Load_Picture_By_Key(std::string_view session_id, std::string_view name, std::string_view key,
                        T_Picture& picture, int number) {
    const Text_Lines files = Get_Folder_Files(Images_Folder(session_id, name),
                                              Image_Key(session_id, name, key, number) + "*");
    // With no match the caller's picture is left as it was, unlike a failed load, which empties
    // it.
    if (files.empty()) return -1;
    return Load_Picture_From_File(files[0], picture);
}

int Load_Picture_From_File(std::string_view file_name, T_Picture& picture) {
    T_Picture loaded;
    if (!loaded.Load_From_File(std::string(file_name))) {
        picture = T_Picture();
        return -1108;
    }
    // The format is tested first so that a JPEG is not compressed a second time.
    if (loaded.Format() != plat::Image_Format::jpeg && !loaded.Assign_Jpeg(loaded.To_Bitmap())) {
        picture = T_Picture();
        return -1108;
    }
    loaded.set_Image_Type(stjpg);
    picture = loaded;
    return 0;
}

std::string Save_Png_File(plat::Bitmap& graphic, std::string_view base_name, int number) {
    std::string file = Remove_File_Ext(base_name);
    // Base name "page.bmp" gives "page.PNG" for -1 and "page_0.PNG" for 0.
    file += number < 0 ? std::string(".PNG") : "_" + std::to_string(number) + ".PNG";
    return graphic.Save_To_PNG(file) ? file : std::string();
}

void Save_Png_Files(std::string_view base_name, const std::vector<plat::Bitmap*>& graphics) {
    // The answers are dropped, so a graphic that cannot be saved does not stop the rest.
    for (std::size_t i = 0; i < graphics.size(); ++i)
        Save_Png_File(*graphics[i], base_name, static_cast<int>(i));
}

}  // namespace qzv
