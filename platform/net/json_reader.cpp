// The JSON reader over nlohmann-json.
#include "platform/net/json_reader.h"

#include <nlohmann/json.hpp>

namespace qzv::plat {

// Parses the whole text first, then flattens each object of the top-level array into a map of
// strings; nested objects and arrays become their JSON text.
bool Json_Array_Objects(std::string_view text, std::vector<Json_Members>& objects,
                        std::string& error) {
    objects.clear();
    error.clear();
    // With exceptions turned off, malformed text yields a discarded value, which is tested before
    // the array check.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        error = parsed.is_discarded() ? "not JSON" : "not a JSON array";
        return false;
    }
    for (const nlohmann::json& element : parsed) {
        if (!element.is_object()) continue;
        Json_Members members;
        for (const auto& [name, value] : element.items())
            members[name] = value.is_string() ? value.get<std::string>() : value.dump();
        objects.push_back(std::move(members));
    }
    return true;
}

}  // namespace qzv::plat
