// What a user may do with dictionary entries and which codes a user may see: the permission
// letters of S_DICT_PERM_TBL, the user-secured codes of S_USER_ACCESS_TBL (the user's own rows
// and those of the user's groups, stored under "G_" + group id), and the sites of
// S_USER_SITE_TBL shown or hidden to the user.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_search.h"

namespace qzv {

class O_Dict;

// The secured codes of one user, dictionary and company (texts upper-cased).
class o_dict_user_data : public Object {
public:
    std::string f_user_id, f_dict_id, f_comp_id;
    Text_Lines f_User_Secured_Codes;
};

// The per-user secured codes; owns its items. The keys (company:dictionary:user, each part
// trimmed and upper-cased) tell which users have secured codes of a dictionary.
class o_dict_user_data_list : public O_Owning_List<o_dict_user_data> {
public:
    o_dict_user_data* get_node(std::string_view comp_id, std::string_view dict_id,
                               std::string_view user_id) const;
    void add_secure_code(std::string_view comp_id, std::string_view dict_id, std::string_view code,
                         std::string_view user_id);
    T_Logic dict_has_security_codes(std::string_view comp_id, std::string_view dict_id,
                                    std::string_view user_id) const;
    // '1' when the user has no secured codes of the dictionary, else whether the code is one.
    T_Logic secure_code_is_exist(std::string_view comp_id, std::string_view dict_id,
                                 std::string_view code, std::string_view user_id) const;
    void clear_data() override;

    Text_Lines f_dict_has_security_list;
};

// The process-wide per-user secured codes.
o_dict_user_data_list& Dict_User_Data_List();

// Only when S_Dict_Perm_Tbl exists: each row of the company and user replaces all 20 permission
// characters of the company's entry of its DICT_ID by the letters of ACCESSPERM.
void Load_Dict_Perms(std::string_view session_id, std::string_view comp_id,
                     std::string_view user_id);
// The three runs of an opened company: "NO"/"NO", company/"NO", company/the session's user, so
// that the user's row wins over the company's.
void Load_Session_Dict_Perms(std::string_view session_id);

// With an entry, its secured codes are read anew; without one, those of every entry. The codes
// are the user's rows united with those of the user's groups, by DICT_ID and ID_CODE.
void Load_User_Secured_Codes(O_Dict* dict, std::string_view session_id);
void Load_All_User_Secured_Codes(std::string_view session_id);
// '1' when the code of the entry (the dictionary id, else the alternative) is hidden from the
// current user; never for a super user of the entry's module.
T_Logic Is_Dict_Code_Secured(std::string_view session_id, std::string_view dict_id,
                             std::string_view alt_dict_id, std::string_view code);
T_Logic Is_Dict_Code_Allowed(std::string_view session_id, std::string_view code,
                             std::string_view dict_id);

// Only when S_USER_SITE_TBL exists: empties User_Site_Show and User_Site_Hide and, with the
// session's site field on, fills them with the user's sites.
void Load_User_Sites(std::string_view session_id);

}  // namespace qzv
