// The service centre as the prefix of a new sales order's number.
#include "stock/order_number_prefix.h"

#include "data/companies.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

// Swaps the company's prefix and the dictionary's prefix switch for the lifetime of one object,
// keeping the old values in its fields. The constructor flags each side it changed, and Restore,
// run by the destructor at the latest, puts back just those sides.
T_Order_Number_Prefix::T_Order_Number_Prefix(std::string_view session_id, std::string_view dict_id,
                                             std::string_view loc_id)
    : f_session_id(session_id), f_dict_id(dict_id) {
    if (O_Company* company = Get_Active_Company(f_session_id)) {
        f_has_company = true;
        f_old_sys_prefix = company->System_Prefix();
        company->set_System_Prefix(Trim_Text(loc_id));
    }
    if (O_Dict* dict = Get_Dict_By_Id(f_session_id, f_dict_id)) {
        f_has_dict = true;
        f_old_use_sys_prefix = dict->F_Use_System_Prefix;
        dict->F_Use_System_Prefix = Logic_True;
    }
}

T_Order_Number_Prefix::~T_Order_Number_Prefix() { Restore(); }

void T_Order_Number_Prefix::Restore() {
    if (f_restored) return;
    // Set before the work, so an early Restore by the owner leaves the destructor nothing to do.
    f_restored = true;
    if (f_has_company)
        if (O_Company* company = Get_Active_Company(f_session_id))
            company->set_System_Prefix(f_old_sys_prefix);
    if (f_has_dict)
        if (O_Dict* dict = Get_Dict_By_Id(f_session_id, f_dict_id))
            dict->F_Use_System_Prefix = f_old_use_sys_prefix;
}

}  // namespace qzv
