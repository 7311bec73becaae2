// The picture of a dictionary value.
#include "output/desktop/dict_picture.h"

#include <exception>
#include <string>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "core/typed_values.h"
#include "data/dict_images.h"
#include "ui/controls/picture_files.h"
#include "ui/controls/pictures.h"

namespace qzv {

int Load_Dict_Image(std::string_view session_id, std::string_view dict_id,
                    std::string_view dict_val, T_Picture& picture, int counter) {
    try {
        if (counter <= 0) counter = 1;
        if (Get_Session_Main_Params(session_id).Images_to_Files() != Logic_False)
            return Load_Picture_By_Key(session_id, dict_id, dict_val, picture, counter);
        std::string bytes;
        if (const int result = Read_Dict_Picture(session_id, dict_id, dict_val, counter, bytes);
            result != 0)
            return result;
        if (bytes.empty()) return 0;
        // The kind is taken from the bytes; a load that fails leaves the picture as it was.
        T_Picture loaded;
        T_Stream stream;
        stream.set_Bytes(bytes);
        if (Load_Bitmap_Picture(stream, loaded) == 0 && !loaded.Empty()) picture = loaded;
        return 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace qzv
