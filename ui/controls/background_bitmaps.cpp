// The background bitmaps and the background folders.
#include "ui/controls/background_bitmaps.h"

#include <array>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/file_helpers.h"

namespace qzv {

namespace {

// Looked up by enum value minus one, so the order must follow T_Background_Bitmap: bbGeneral (1)
// reads slot 0 and bbMain (6) reads slot 5.
constexpr std::array<const char*, 6> background_names = {"QZVBG",  "STARTUP", "QZVBGR",
                                                         "QZVBGG", "QZVBGF",  "QZVBGM"};

// Built on the first call and kept until the program ends, so a reference from Background_Bitmap
// stays valid; a reload changes the bitmap behind it.
std::array<plat::Bitmap, 6>& Backgrounds() {
    static std::array<plat::Bitmap, 6> bitmaps;
    return bitmaps;
}

// Hands the folder back so that callers can make it and go on building the file name in one
// expression.
std::string Make_Background_Folder(std::string folder) {
    Force_File_Dir(folder);
    return folder;
}

}  // namespace

// A number outside 1 to 6 makes at() throw instead of reaching past the array.
plat::Bitmap& Background_Bitmap(T_Background_Bitmap which) { return Backgrounds().at(which - 1); }

std::string Background_Bitmap_Name(T_Background_Bitmap which) {
    return background_names.at(which - 1);
}

int Load_Bitmap_File(plat::Bitmap& bitmap, std::string_view base_name) {
    for (const char* ext : {".JPG", ".BMP"}) {
        const std::string file = Find_File_Ignore_Case(std::string(base_name) + ext);
        if (file.empty()) continue;
        // The first file that exists decides: a .JPG that cannot be decoded answers -1108 and the
        // .BMP is not tried.
        return bitmap.Load_From_File(file) ? 0 : -1108;
    }
    return -1179;
}

int Load_Bitmap_From_Folders(plat::Bitmap& bitmap, std::string_view first_folder,
                             std::string_view second_folder, std::string_view name) {
    // Any failure here, a decoding one included, leads to the first folder, whose code is then the
    // answer.
    if (Load_Bitmap_File(bitmap, Join_Path(second_folder, name)) == 0) return 0;
    return Load_Bitmap_File(bitmap, Join_Path(first_folder, name));
}

void Load_Background_Bitmaps_From(std::string_view session_folder,
                                  std::string_view program_folder) {
    for (int i = bbGeneral; i <= bbMain; ++i) {
        const auto which = static_cast<T_Background_Bitmap>(i);
        // Emptied first, so a reload keeps no earlier picture and Empty() below really means "not
        // found".
        Background_Bitmap(which) = plat::Bitmap();
        // The program folder goes in as the first folder because the second is searched first; the
        // session's own picture therefore wins.
        Load_Bitmap_From_Folders(Background_Bitmap(which), program_folder, session_folder,
                                 Background_Bitmap_Name(which));
    }
    const plat::Bitmap& general = Background_Bitmap(bbGeneral);
    if (general.Empty()) return;
    // The general bitmap is left out of the list, so the reference being copied from is not
    // written during the loop.
    for (T_Background_Bitmap which : {bbForm, bbStartup, bbReport, bbGrid, bbMain}) {
        if (Background_Bitmap(which).Empty()) Background_Bitmap(which) = general;
    }
}

void Load_Background_Bitmaps(std::string_view session_id) {
    Load_Background_Bitmaps_From(Get_Session_Path(session_id), Program_Path());
}

std::string Background_Images_Path(std::string_view session_id) {
    const std::string param = Main_Sys_Params().background_Images_Path();
    if (!Is_Empty_Text(param)) return Add_Back_Slash(param);
    return Add_Back_Slash(Get_Session_Path(session_id)) + "BACKGROUND/";
}

std::string Get_Comp_Background_File_Name(std::string_view session_id, std::string_view name) {
    // With the images path "/img/", company "7" and name "ORD" this makes "/img/7/" and answers
    // "/img/7/ORD.jpg".
    return Make_Background_Folder(Background_Images_Path(session_id) +
                                  Get_Session_Comp_Id(session_id) + "/") +
           std::string(name) + ".jpg";
}

std::string Get_User_Background_File_Name(std::string_view session_id, std::string_view name) {
    return Make_Background_Folder(Background_Images_Path(session_id) +
                                  Get_Session_Comp_Id(session_id) + "/" +
                                  Get_Session_User_Id(session_id) + "/") +
           std::string(name) + ".jpg";
}

}  // namespace qzv
