// The number of a new sales order begins with its service centre: while the order saves, the
// company's system prefix is the service centre and the order dictionary uses it. The switch is
// undone on every path, also when the save is refused or fails, so that the documents numbered
// later keep the company's own prefix.
#pragma once

#include <string>
#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class T_Order_Number_Prefix {
public:
    // Switches the session's active company to the prefix `loc_id` and the dictionary `dict_id`
    // (when the session knows it) to numbering with the system prefix.
    T_Order_Number_Prefix(std::string_view session_id, std::string_view dict_id,
                          std::string_view loc_id);
    T_Order_Number_Prefix(const T_Order_Number_Prefix&) = delete;
    T_Order_Number_Prefix& operator=(const T_Order_Number_Prefix&) = delete;
    // Restores what the switch found.
    ~T_Order_Number_Prefix();
    // Restores what the switch found; later calls do nothing.
    void Restore();

private:
    std::string f_session_id, f_dict_id;
    std::string f_old_sys_prefix;
    T_Logic f_old_use_sys_prefix = Logic_False;
    bool f_has_company = false, f_has_dict = false, f_restored = false;
};

}  // namespace qzv
