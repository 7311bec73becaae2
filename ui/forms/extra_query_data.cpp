// The extra-data condition list.
#include "ui/forms/extra_query_data.h"

namespace qzv {

TQ_Extra_Query_Data::~TQ_Extra_Query_Data() = default;

void TQ_Extra_Query_Data::Add_Condition_Entry(std::string_view a_text, std::string_view l_text,
                                              std::string_view a_sql, std::string_view l_sql) {
    F_Conditions.push_back(
        {std::string(a_text), std::string(l_text), std::string(a_sql), std::string(l_sql)});
}

void TQ_Extra_Query_Data::Add_And_Or(bool and_join) {
    if (F_Must_And_Or != Logic_True) return;
    F_Must_And_Or = Logic_False;
    if (and_join)
        Add_Condition_Entry("و", "AND", "AND", "AND");
    else
        Add_Condition_Entry("أو", " OR", " OR", " OR");
}

void TQ_Extra_Query_Data::Add_Selected_Dict_Id(std::string_view dict_id, std::string_view alias,
                                               std::string_view trans_table) {
    F_Selected_Dicts.push_back(
        {std::string(dict_id), std::string(alias), std::string(trans_table)});
}

}  // namespace qzv
