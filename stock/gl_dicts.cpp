// The general ledger's dictionaries.
#include "stock/gl_dicts.h"

#include <string>
#include <string_view>

#include "dictionary/dictionary_entries.h"

namespace qzv {

namespace {

// Registers the ledger's dictionaries as components made on the data module, all through one
// helper. The helper gives Arabic and Latin the same key field, reads the names from ANAME and
// LNAME, and uses one length as both the maximum width and the format length. It returns the
// entry, so a dictionary that needs more than these shared settings can be completed by the
// caller.
O_Dict& Add_GL_Dict(plat::Component& data_module, std::string_view id, std::string_view a_name,
                    std::string_view l_name, std::string_view table, std::string_view key_field,
                    std::string_view form_id, int length) {
    auto* dict = plat::Make<O_Dict>(&data_module);
    dict->set_Name(std::string(id));
    dict->Obj_Name().Assign(a_name, l_name);
    dict->Caption().Assign(a_name, l_name);
    dict->set_master_Table_Info_Name(table);
    dict->set_Fld_Names_Arab(key_field);
    dict->set_Fld_Names_Latin(key_field);
    dict->F_Name_AFld_Name = "ANAME";
    dict->F_Name_LFld_Name = "LNAME";
    dict->FForm_Id = std::string(form_id);
    dict->F_Max_Width = length;
    dict->Format().set_Length(length);
    return *dict;
}

}  // namespace

void Add_GL_Dicts(plat::Component& data_module) {
    Add_GL_Dict(data_module, "ACC", "الحسابات", "Accounts", "ACC_TABLE", "GL_AC_ID", "B_GL_ACC",
                20);
    Add_GL_Dict(data_module, "ID", "الأرقام التحليلية", "Analytical Numbers", "WHEEL_NO_TBL",
                "ID_ID", "B_GL_ID", 20);
    Add_GL_Dict(data_module, "JVR_TYPE", "أنواع اليوميات", "JV Types", "JVR_TYPE_TBL", "JVR_TYPE",
                "B_GL_JVR_TYPE", 10);
    // The key has two fields, type before number, because vouchers are numbered per type.
    // TC_GL_JVR::Design gives its key properties the same order.
    O_Dict& vouchers = Add_GL_Dict(data_module, "JVR", "قيود اليومية", "Journal Vouchers",
                                   "JVR_HEADER_TBL", "JVR_TYPE;TRANS_NO", "JVR_FORM", 20);
    vouchers.FStatus = dtVoucher;
    vouchers.FSearch = "SEARCH_JVR";
}

}  // namespace qzv
