// The approval levels of the forms: no form enforces one.
#include "dictionary/approval_levels.h"

#include "core/data_table.h"

namespace qzv {

int Get_Form_Max_Close_Level(std::string_view session_id, std::string_view dict_id) {
    (void)session_id;
    (void)dict_id;
    return 0;
}

t_user_approve_type Get_User_Approve_Type(std::string_view session_id, std::string_view dict_id,
                                          std::string_view user_id) {
    (void)session_id;
    (void)dict_id;
    (void)user_id;
    return uatNone;
}

int Load_User_Approve_Data(std::string_view session_id, std::string_view user_id) {
    (void)session_id;
    (void)user_id;
    return 0;
}

O_Data_Table& User_Approve_Table() {
    static O_Data_Table table;
    return table;
}

}  // namespace qzv
