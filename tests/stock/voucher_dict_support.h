// Test support for the stock vouchers: a voucher numbering dictionary of the module's list, as
// the stock module registers it (continuous numbers of VOU_ID, eight zero-padded digits).
#pragma once

#include <string_view>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv::test {

inline void Add_Voucher_Number_Dict(std::string_view dict_id) {
    auto dict = New_Dict(dict_id);
    dict->set_Fld_Names_Arab("VOU_ID");
    dict->set_Auto_Type(atContinous);
    dict->Format().set_Length(8);
    dict->Format().set_Pad_Zero(Logic_True);
    dict->set_master_Table_Info_Name("ST_TRANS_HEADERS_TBL");
    Get_Module_Dict_List().Add(dict.release());
}

}  // namespace qzv::test
