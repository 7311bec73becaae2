// The user's picture in the forms and in the session.
#include "shell/desktop/user_picture.h"

#include "core/basic_sessions.h"
#include "output/desktop/dict_picture.h"
#include "ui/controls/image_control.h"
#include "ui/controls/pictures.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_layout.h"

namespace qzv {

// Places a square picture control for a user, loads the user's dictionary image into it and stores
// a given picture in the session as a stream.
O_Image* Place_User_Picture(O_Form* form, const char* id, int left, int top, int side) {
    O_Image* picture = Place_Control<O_Image>(form, id, left, top, side, side);
    picture->set_ID(id);
    picture->set_Saved2Table(Logic_False);
    picture->set_Stretch(true);
    return picture;
}

bool Show_User_Picture(std::string_view session_id, std::string_view user_id, O_Image& control) {
    T_Picture picture;
    // An empty user id skips the load, so the control gets an empty picture and the result is
    // false.
    if (!user_id.empty()) Load_Dict_Image(session_id, User_Dict_Id, user_id, picture, 1);
    control.set_Picture(picture);
    return !picture.Empty();
}

void Set_Session_User_Picture(std::string_view session_id, const T_Picture& picture) {
    plat::Bitmap bitmap = New_Bitmap_From_Picture(picture);
    T_Stream stream;
    // The stream must be filled before it is handed to the session.
    Bitmap_To_Stream(bitmap, stream);
    Set_Session_User_Image(session_id, stream);
}

}  // namespace qzv
