// The stock voucher dictionaries.
#include "stock/stock_voucher_dicts.h"

#include <string>
#include <string_view>

#include "dictionary/dictionary_entries.h"
#include "stock/stock_voucher.h"

namespace qzv {

namespace {

// Builds one numbering dictionary for each voucher kind that names one, and a last one for
// multi-invoice issues. All go through the same helper, so they differ only in identifier, type,
// number column, names, form and search. Numbers share this width: voucher 57 is written 00000057.
constexpr int Stock_Voucher_Width = 8;

void Add_Voucher_Dict(plat::Component& data_module, std::string_view id, std::string_view type,
                      std::string_view number_field, std::string_view a_name,
                      std::string_view l_name, std::string_view form_id,
                      std::string_view search_id) {
    auto* dict = plat::Make<O_Dict>(&data_module);
    dict->set_Name(std::string(id));
    dict->FStatus = dtVoucher;
    dict->set_Auto_Type(atContinous);
    dict->set_master_Table_Info_Name("ST_TRANS_HEADERS_TBL");
    dict->set_Fld_Names_Arab("TRANS_TYPE;" + std::string(number_field));
    dict->Init_Value().set_AsText(type);
    dict->Obj_Name().Assign(a_name, l_name);
    dict->Caption().Assign(a_name, l_name);
    dict->FForm_Id = std::string(form_id);
    dict->FSearch = std::string(search_id);
    dict->Format().set_Pad_Zero(Logic_True);
    // The levels are cleared first, so the number has a single level of eight digits whatever the
    // format held before.
    dict->Format().Levels().Clear();
    dict->Format().Levels().Put(1, Stock_Voucher_Width);
}

}  // namespace

// A kind with an empty Dict_Id is skipped. The multi issue shares the type SL_IS_SLO_O with the
// sales issue's dictionary, and its different number column keeps the two series apart.
void Add_Stock_Voucher_Dicts(plat::Component& data_module) {
    for (const T_Stock_Voucher_Kind& kind : Stock_Voucher_Kinds())
        if (!kind.Dict_Id.empty())
            Add_Voucher_Dict(data_module, kind.Dict_Id, kind.Type, "VOU_ID", kind.AName, kind.LName,
                             kind.Form_Id, "S_ST_VOUCH");
    // The direct-selling issue of many invoices at once: its number is kept in TO_PRJ_ID of each
    // sales voucher it writes.
    Add_Voucher_Dict(data_module, "DS_STOCK_ISSUE_MULTI", "SL_IS_SLO_O", "TO_PRJ_ID",
                     "سند صرف متعدد", "Multi Issue Doc", "", "S_DS_STOCK_ISSUE_MULTI");
}

}  // namespace qzv
