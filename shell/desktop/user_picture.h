// The user's picture: kept in the picture store of the users' dictionary under his id, shown by
// the users form, the log-in dialog and the password form, and, once he has signed in, on every
// form's tool bar as the session's user picture.
#pragma once

#include <string_view>

namespace qzv {

class O_Form;
class O_Image;
class T_Picture;

// The dictionary whose picture store keeps the users' pictures.
inline constexpr std::string_view User_Dict_Id = "S_USER";

// A stretched, square picture control of the id at the place; no field of any table.
O_Image* Place_User_Picture(O_Form* form, const char* id, int left, int top, int side);
// The user's stored picture shown by the control: whether one was found (the control is emptied
// when none was).
bool Show_User_Picture(std::string_view session_id, std::string_view user_id, O_Image& control);
// The picture becomes the session's user picture, kept as a bitmap stream.
void Set_Session_User_Picture(std::string_view session_id, const T_Picture& picture);

}  // namespace qzv
