// Machine helpers: the computer and user names, opening a file with its program, the keyboard
// layout of the language being typed and a byte as two hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The computer's name; empty when it cannot be read.
std::string Get_Computer_Name();

// The name of the user running the program; empty when it cannot be read.
std::string Get_Windows_User_Name();

// Opens `file` with the program the desktop associates with it, or starts it with `params`
// (blank-separated, double quotes group) when it is a program. Paths take "\" or "/". Answers
// a value above 32 on success, 32 or less on failure. The owner window is not needed here.
int Shell_Open_File(std::string_view file, std::string_view params,
                    const void* owner_window = nullptr);

// The byte as two upper-case hexadecimal digits: 9 -> "09", 255 -> "FF".
std::string Byte_To_Hex2(unsigned char b);

// Direction of a language (0 right to left, else left to right), asked of the system
// parameters. Until they install theirs, the first language (0) is 0 and any other is 1.
using Lang_Direction_Fn = int (*)(int language);
void Set_Lang_Direction_Source(Lang_Direction_Fn fn);

// Asks for the keyboard layout of the language: "00000401" (Arabic) when its direction is 0,
// else "00000409" (English). The desktop owns the layouts; the request is recorded.
void Set_Lang_Keyboard(int language);

// The last layout asked for by Set_Lang_Keyboard; empty before the first.
std::string Get_Lang_Keyboard();

}  // namespace qzv
