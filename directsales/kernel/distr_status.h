// The status of a distributor: the six values, the one letter under which the database stores
// each, and the text each shows in Arabic and in the Latin-script languages.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

enum T_Distr_Status : int {
    dsNewRecruit,
    dsNewActiveRecruit,
    dsNewActive,
    dsActive,
    dsInActive,
    dsTerminated
};

// N, C, R, A, I or T; A for a value outside the six.
char Distr_Status_Char(T_Distr_Status status);
// The status of a stored letter: the text is trimmed, and blank or any character but an
// upper-case A, C, I, R or T gives dsNewRecruit.
T_Distr_Status Distr_Status_Of_Char(std::string_view text);
// The status's text in the language (the Arabic one for ARABIC, the Latin one otherwise); empty
// for a value outside the six.
std::string Distr_Status_Text(T_Distr_Status status, T_Language language);

}  // namespace qzv
