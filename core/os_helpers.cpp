// Machine helpers over the platform's operating-system services.
#include "core/os_helpers.h"

#include <algorithm>
#include <vector>

#include "platform/os/os_services.h"

namespace qzv {

namespace {

int default_lang_direction(int language) { return language == 0 ? 0 : 1; }

// Set_Lang_Keyboard calls through this pointer without a null test, so it starts at the default
// and Set_Lang_Direction_Source puts the default back when given null.
Lang_Direction_Fn lang_direction = default_lang_direction;

// Splits a parameter text at blanks; a double-quoted stretch stays one argument.
std::vector<std::string> split_params(std::string_view params) {
    std::vector<std::string> args;
    std::string cur;
    // have tells that an argument has begun, even an empty one: a "b c" "" gives three arguments
    // (a, b c and an empty text), while a run of blanks adds none. A quote left open runs to the
    // end.
    bool in_quotes = false, have = false;
    for (char c : params) {
        if (c == '"') {
            in_quotes = !in_quotes;
            have = true;
        } else if ((c == ' ' || c == '\t') && !in_quotes) {
            if (have) args.push_back(std::move(cur));
            // The move leaves cur in an unspecified state, so it is emptied before the next
            // argument.
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) args.push_back(std::move(cur));
    return args;
}

}  // namespace

std::string Get_Computer_Name() { return plat::host_name(); }

std::string Get_Windows_User_Name() { return plat::login_user_name(); }

int Shell_Open_File(std::string_view file, std::string_view params, const void*) {
    std::string path(file);
    std::replace(path.begin(), path.end(), '\\', '/');
    return plat::open_document(path, split_params(params));
}

std::string Byte_To_Hex2(unsigned char b) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 0x0F]};
}

void Set_Lang_Direction_Source(Lang_Direction_Fn fn) {
    lang_direction = fn ? fn : default_lang_direction;
}

void Set_Lang_Keyboard(int language) {
    // Byte_To_Hex2 gives two digits, which keeps the layout name at eight characters: 9 becomes
    // "09" and the name "00000409".
    unsigned char code = lang_direction(language) != 0 ? 9 : 1;
    plat::set_keyboard_layout("000004" + Byte_To_Hex2(code));
}

std::string Get_Lang_Keyboard() { return plat::keyboard_layout(); }

}  // namespace qzv
