// The six program-wide background bitmaps (general, splash, report pages, grids, forms, main
// window), found once at start as picture files in the working folder or the program's folder,
// and the folders and file names of the backgrounds a company or a user chose for a form.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/canvas.h"

namespace qzv {

// The background bitmaps by number, each found under its file name.
enum T_Background_Bitmap : int {
    bbGeneral = 1,  // "QZVBG": also the fallback of the others
    bbStartup,      // "STARTUP": the splash window
    bbReport,       // "QZVBGR": report pages on screen
    bbGrid,         // "QZVBGG": data-entry grids
    bbForm,         // "QZVBGF": forms without a picture of their own
    bbMain          // "QZVBGM": the main window
};
plat::Bitmap& Background_Bitmap(T_Background_Bitmap which);
std::string Background_Bitmap_Name(T_Background_Bitmap which);

// The base name (folder and name) with ".JPG" when that file exists, else with ".BMP" when that
// one exists, both found ignoring case, read into the bitmap. Answers 0, -1179 when neither
// exists, -1108 (the bitmap emptied) when the file found cannot be decoded.
int Load_Bitmap_File(plat::Bitmap& bitmap, std::string_view base_name);
// Load_Bitmap_File in the second folder, and when that fails in the first.
int Load_Bitmap_From_Folders(plat::Bitmap& bitmap, std::string_view first_folder,
                             std::string_view second_folder, std::string_view name);
// Empties the six bitmaps and looks for each in the session folder, then in the program folder;
// when the general one was found it fills every other one still empty.
void Load_Background_Bitmaps_From(std::string_view session_folder, std::string_view program_folder);
// The same with the session's working folder and the program's folder; run once at start.
void Load_Background_Bitmaps(std::string_view session_id);

// The program-wide background folder parameter, else the session's working folder followed by
// "BACKGROUND/".
std::string Background_Images_Path(std::string_view session_id);
// Background_Images_Path, the company id and "/" (the folder made when missing), then the name
// and ".jpg".
std::string Get_Comp_Background_File_Name(std::string_view session_id, std::string_view name);
// The same with the user id as a further folder under the company's.
std::string Get_User_Background_File_Name(std::string_view session_id, std::string_view name);

}  // namespace qzv
