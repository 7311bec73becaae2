// The pieces of the offer loaders' queries.
#include "directsales/kernel/offer_list.h"

#include "core/sql_pieces.h"

namespace qzv {

void Add_Offer_Date_Lines(Text_Lines& lines, std::string_view lead, std::string_view alias,
                          std::string_view date) {
    const std::string a(alias);
    lines.add(std::string(lead) + " " + a + "FROM_DATE <=" + Sql_Text_Literal(date));
    lines.add("And " + a + "TO_DATE >=" + Sql_Text_Literal(date));
}

std::string Offer_Not_Held_Line(std::string_view alias) {
    const std::string a(alias);
    return "And (" + a + "HELD <" + Sql_Text_Literal("1") + " OR " + a + "HELD IS NULL)";
}

}  // namespace qzv
