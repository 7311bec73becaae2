// Permission letters of a dictionary entry.
#include "dictionary/access_perms.h"

namespace qzv {

namespace {

// The position a permission letter sets; 0 for any other letter.
int Letter_Position(char c) {
    switch (c) {
        case 'A':
            return 1;
        case 'U':
            return 2;
        case 'D':
            return 3;
        case 'C':
            return 4;
        case 'P':
            return 5;
        case 'Z':
            return 7;
        // The three modes share one position, so they exclude each other: after "EHR" only R
        // remains, the last one read.
        case 'E':
        case 'H':
        case 'R':
            return O_Access_Perm::Mode_Position;
        default:
            return 0;
    }
}

}  // namespace

char O_Access_Perm::Get_Perm_Item(int position) const {
    if (position < 1 || position > Perm_Count) return Logic_False;
    // Position 20 is element 19; the check above keeps position 0 from wrapping to a huge index in
    // the cast.
    return F_Perm[static_cast<std::size_t>(position - 1)];
}

void O_Access_Perm::Set_Perm_Item(int position, char c) {
    if (position < 1 || position > Perm_Count) return;
    F_Perm[static_cast<std::size_t>(position - 1)] = c;
}

// Input order is lost: letters set as "RDA" come back as "ADR".
std::string O_Access_Perm::PermAsText() const {
    std::string text;
    for (char c : F_Perm)
        if (c != Logic_False) text += c;
    return text;
}

// Letters add to those stored: "AU", then a call with "D", gives "AUD", so replacing them all
// needs Init_Perm first. Lowercase letters are ignored.
void O_Access_Perm::set_PermAsText(std::string_view text) {
    for (char c : text)
        if (int position = Letter_Position(c); position > 0) Set_Perm_Item(position, c);
}

}  // namespace qzv
