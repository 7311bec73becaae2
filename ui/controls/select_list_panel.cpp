// The code-selection panel's filter.
#include "ui/controls/select_list_panel.h"

#include "core/sql_pieces.h"
#include "core/text_basics.h"

namespace qzv {

std::string Codes_Filter_Text(const std::vector<std::string>& codes, std::string_view alias,
                              std::string_view fld_name, T_boolean_op op) {
    std::string place;
    for (const std::string& code : codes) {
        if (Is_Empty_Text(code)) continue;
        if (!place.empty()) place += " OR ";
        // The code goes in as a literal of the system's notation: a quote inside it stays part
        // of the one value.
        place +=
            "(" + std::string(alias) + std::string(fld_name) + "= " + Sql_Text_Literal(code) + ")";
    }
    if (place.empty()) return place;
    place = "(" + place + ")";
    switch (op) {
        case boAnd:
            return "and" + place;
        case boOr:
            return "or" + place;
        case boNot:
            return "Not" + place;
        default:
            return place;
    }
}

}  // namespace qzv
