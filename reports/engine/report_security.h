// The security rules of printed values: a code must carry its dictionary's system prefix, and a
// value the user may not see is masked in place.
#pragma once

#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Element;

// Message: the code is secured (it lies outside the system prefix of its dictionary).
constexpr int Rep_Code_Secured = -1110;

// -1110 when the code has a code character (a digit 1 to 9 or a Latin letter), the dictionary
// uses a system prefix and the code does not begin with it; else 0 (also for an unknown
// dictionary).
int Check_Code_Prefix(std::string_view session_id, std::string_view dict_id, std::string_view code);
// The same check under the name the report items use.
inline int Check_Dict_Prefix(std::string_view session_id, std::string_view dict_id,
                             std::string_view code) {
    return Check_Code_Prefix(session_id, dict_id, code);
}

// A single-value element's number becomes 0 and a non-empty text "???????"; a bilingual
// element's non-empty Arabic text becomes "بيان سري" and its non-empty Latin text
// "Secured Data".
void Mask_Secured_Element(O_Element& element);

// '1' when the code fails Check_Code_Prefix, or when the dictionary (the master one when the id
// is empty) hides the value from the user; the element, when given, is then masked. Else '0'.
T_Logic Check_Secured_Value(std::string_view session_id, std::string_view dict_id,
                            std::string_view master_dict_id, O_Element* element,
                            std::string_view value);

}  // namespace qzv
