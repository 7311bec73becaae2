// The direct-selling document dictionaries.
#include "directsales/kernel/ds_document_dicts.h"

#include <string>
#include <string_view>

#include "dictionary/dictionary_entries.h"
#include "invoices/ds_abs_inv.h"

namespace qzv {

namespace {

struct T_DS_Document_Dict {
    std::string_view Id;
    std::string_view Table = {};
    std::string_view Key_Field = {};
    int Length = 0;  // zero-padded numbers of this many characters; 0 leaves the default
};

// The documents whose tables are not declared yet carry only their numbering; their forms give
// them their table.
constexpr T_DS_Document_Dict DS_Document_Dicts[] = {
    {"ST_IN_SAL_VOU_ID", "ST_TRANS_HEADERS_TBL", "VOU_ID"},
    {"ST_IN_ST_VOU_ID", "ST_TRANS_HEADERS_TBL", "VOU_ID"},
    {"ST_OUT_ST_VOU_ID", "ST_TRANS_HEADERS_TBL", "VOU_ID"},
    {"ST_OUT_SAL_VOU_ID", "ST_TRANS_HEADERS_TBL", "VOU_ID"},
    {"DS_DISTR_OFFER"},
    {"DS_CHANGE_INV"},
    {"DS_SHIP_HELD"},
    {"DS_SHIP_UNHELD"},
    {"DS_SHIP_WEIGHT"},
    {"DS_SHIP_VOID"},
    {"DS_PAY_FOR_DISTR", "DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR"},
    {"DS_PAYMENT_ORDER"},
    {"DS_DISTR_DEDUCTION"},
    {"DS_CASHIER_DLV"},
    {"DS_CASH_SHIP"},
    {"DS_SHIPMENT", "DS_SHIPMENT_TBL", "DS_SHIPMENT"},
    {"DS_SHIPMENT_ADD_PACKING"},
    {"DS_SHIPMENT_DLV"},
    {"DS_SHIPMENT_RET_DLV"},
    {"DS_STOCK_ISSUE_MULTI"},
    {"SA_SA_ORDER", "SA_SALES_ORDER_HEADER_TBL", "DOC_ID"},
    {"DS_CHANGE_SPONSOR_REQUEST", "DS_CHANGE_SPONSOR_REQUEST_TBL", "DS_CHANGE_SPONSOR_REQUEST"},
    // The compensation document and the damage voucher its save writes.
    {"DS_COMPENSATE", "DS_COMPENSATE_TBL", "DS_COMPENSATE", 10},
    {"ST_DAM_VOU_ID", "ST_TRANS_HEADERS_TBL", "VOU_ID"},
};

}  // namespace

void Add_DS_Document_Dicts(plat::Component& data_module) {
    // The payment receipts are numbered in the invoices' table.
    Set_Invoice_Dict(*plat::Make<O_Dict>(&data_module), "AR_PAYMENT_RECEIPT");
    for (const T_DS_Document_Dict& entry : DS_Document_Dicts) {
        auto* dict = plat::Make<O_Dict>(&data_module);
        dict->set_Name(std::string(entry.Id));
        dict->FStatus = dtVoucher;
        dict->set_Auto_Type(atContinous);
        if (entry.Table.empty()) continue;
        dict->set_master_Table_Info_Name(entry.Table);
        dict->set_Fld_Names_Arab(entry.Key_Field);
        if (entry.Length == 0) continue;
        dict->F_Max_Width = entry.Length;
        dict->Format().set_Length(entry.Length);
        dict->Format().set_Pad_Zero(Logic_True);
    }
}

}  // namespace qzv
