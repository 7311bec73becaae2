// The picture of a dictionary value: from the table S_DICT_IMAGE_TBL, or from the picture
// folders when the installation keeps pictures as files.
#pragma once

#include <string_view>

namespace qzv {

class T_Picture;

// Loads picture `counter` (0 is 1) of the dictionary value into the picture: 0 (also when the
// stored kind is no picture kind and nothing was loaded, or the bytes could not be read), -1106
// when the table holds no such picture, -1 when no picture file was found.
int Load_Dict_Image(std::string_view session_id, std::string_view dict_id,
                    std::string_view dict_val, T_Picture& picture, int counter);

}  // namespace qzv
