// Reading the objects of a JSON array, as the message gateway replies.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qzv::plat {

// One object: each member's name and its value as text (a string as it is, any other value as
// its JSON text: 5, true, null, ...).
using Json_Members = std::map<std::string, std::string>;

// The objects of the array the text holds, in order; elements that are not objects are passed
// over. False, with the parser's reason in `error`, when the text is not a JSON array.
bool Json_Array_Objects(std::string_view text, std::vector<Json_Members>& objects,
                        std::string& error);

}  // namespace qzv::plat
