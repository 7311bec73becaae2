// Picture files: the image folders where pictures are kept by key, the key names of their
// files, loading a picture file as the JPEG picture the database stores, and saving graphics
// (report pages) as numbered PNG files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/canvas.h"
#include "ui/controls/pictures.h"

namespace qzv {

// The session's image folder parameter, else its working folder followed by "IMAGES/"; then the
// name and "/".
std::string Images_Folder(std::string_view session_id, std::string_view name);
// "IMG_", the company id, "_", the name, "_", the key with every character that may not stand
// in a file name turned into "_" ("EMPTY_KEY" for a blank key), then "_" and the number in four
// digits when it is above 0.
std::string Image_Key(std::string_view session_id, std::string_view name, std::string_view key,
                      int number);
// Whether the key may stand in a file name as it is: not blank and left unchanged by the
// cleaning Image_Key gives keys, so that no "/", "\" or ".." leads out of the folder.
bool Is_Clean_File_Key(std::string_view key);
// Loads the first file of the image folder whose name begins with the image key; -1 when there
// is none, else the answer of Load_Picture_From_File.
int Load_Picture_By_Key(std::string_view session_id, std::string_view name, std::string_view key,
                        T_Picture& picture, int number);
// The file's picture as JPEG (a JPEG kept as it stands, any other image converted), image type
// stjpg; 0, or -1108 (the picture emptied) when the file cannot be read or decoded.
int Load_Picture_From_File(std::string_view file_name, T_Picture& picture);

// Saves the graphic as PNG under the base name cut before its name's first ".", followed by
// ".PNG" for a negative number, else by "_", the number and ".PNG"; answers the file name, or
// an empty text when nothing could be written.
std::string Save_Png_File(plat::Bitmap& graphic, std::string_view base_name, int number);
// Each graphic with its position (from 0) as number.
void Save_Png_Files(std::string_view base_name, const std::vector<plat::Bitmap*>& graphics);

}  // namespace qzv
