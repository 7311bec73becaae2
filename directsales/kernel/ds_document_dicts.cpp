// The direct-selling document dictionaries.
#include "directsales/kernel/ds_document_dicts.h"

#include <string>
#include <string_view>

#include "dictionary/dictionary_entries.h"
#include "invoices/ds_abs_inv.h"
#include "stock/gl_dicts.h"
#include "stock/stock_voucher_dicts.h"

namespace qzv {

namespace {

struct T_DS_Document_Dict {
    std::string_view Id;
    std::string_view Table = {};
    std::string_view Key_Field = {};
    // A document with a form of its own: its names, form, and a one-level zero-padded code of
    // that width numbered under the branch prefix.
    std::string_view AName = {}, LName = {}, Form_Id = {};
    int Width = 0;
    // A document numbered within its kind: a shipment transaction document within its
    // dictionary (the key TRANS_TYPE;DS_SHIPMENT_TRANS), with the kind as the entry's initial
    // value and eight zero-padded digits, so that the numbers of the other documents of the
    // table neither count nor shape its own.
    std::string_view Trans_Type = {};
    // A document kept among the rows of another's table: the filter that picks its rows, and
    // its search form.
    std::string_view Extra_Filter = {}, Search_Id = {};
};

// The number's width of a document numbered within its kind, unless its entry gives one.
constexpr int Typed_Document_Width = 8;

// The documents whose tables are not declared yet carry only their numbering; their forms give
// them their table.
constexpr T_DS_Document_Dict DS_Document_Dicts[] = {
    {"DS_DISTR_OFFER", "DS_DISTR_OFFER_TBL", "DS_DISTR_OFFER", "مستند عرض الأسعار",
     "Sales Offer Doc", "T_DS_DISTR_OFFER", 10},
    {"DS_CHANGE_INV", "DS_CHANGE_INV_TBL", "DS_CHANGE_INV", "مستند إستبدال", "Change Inv.",
     "T_DS_CHANGE_INV", 8},
    // The hold and release documents, numbered within their kind.
    {.Id = "DS_SHIP_HELD",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIP_HELD"},
    {.Id = "DS_SHIP_UNHELD",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIP_UNHELD"},
    // The weighing and voiding events recorded without a form of their own.
    {.Id = "DS_SHIP_WEIGHT",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIP_WEIGHT"},
    {.Id = "DS_SHIP_VOID",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIP_VOID"},
    {"DS_PAY_FOR_DISTR", "DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR"},
    {.Id = "DS_PAYMENT_ORDER",
     .Table = "DS_PAYMENT_ORDER_TBL",
     .Key_Field = "DS_PAYMENT_ORDER",
     .Search_Id = "S_DS_PAYMENT_ORDER"},
    {"DS_DISTR_DEDUCTION", "DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION"},
    {"DS_CASHIER_DLV", "DS_TRANS_HEADER_TBL", "DS_TRANS_NO", "تسليم الكاشير", "Cashier Delivery",
     "T_DS_CASHIER_DLV", 12},
    // The cash shipments are the shipment rows marked DETAILED "A".
    {.Id = "DS_CASH_SHIP",
     .Table = "DS_SHIPMENT_TBL",
     .Key_Field = "DS_SHIPMENT",
     .Extra_Filter = "DETAILED=\"A\"",
     .Search_Id = "S_DS_CASH_SHIP"},
    // A shipment code is searched in the shipment search form.
    {.Id = "DS_SHIPMENT",
     .Table = "DS_SHIPMENT_TBL",
     .Key_Field = "DS_SHIPMENT",
     .Search_Id = "S_DS_SHIPMENT"},
    // The packing document: a shipment transaction document of the kind "ADD_PACK".
    {.Id = "DS_SHIPMENT_ADD_PACKING",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "ADD_PACK"},
    // The delivery and delivery return documents, of the kinds "DLV" and "RET_DLV".
    {.Id = "DS_SHIPMENT_DLV",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DLV",
     .Search_Id = "S_DS_SHIPMENT_DLV"},
    {.Id = "DS_SHIPMENT_RET_DLV",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "RET_DLV",
     .Search_Id = "S_DS_SHIPMENT_RET_DLV"},
    {"SA_SA_ORDER", "SA_SALES_ORDER_HEADER_TBL", "DOC_ID"},
    {"DS_CHANGE_SPONSOR_REQUEST", "DS_CHANGE_SPONSOR_REQUEST_TBL", "DS_CHANGE_SPONSOR_REQUEST",
     "مستند طلب تغيير راعي", "Change spomsor request", "T_DS_CHANGE_SPONSOR_REQUEST", 12},
    // The compensation document (its damage voucher is numbered with the stock vouchers).
    {"DS_COMPENSATE", "DS_COMPENSATE_TBL", "DS_COMPENSATE", "مستند التعويض", "Compensate Doc",
     "T_DS_COMPENSATE", 10},
    // The status-change documents whose TRANS_TYPE is their dictionary id.
    {.Id = "DS_SHIPMENT_CANCEL",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIPMENT_CANCEL"},
    {.Id = "DS_SHIPMENT_BR_RCV",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIPMENT_BR_RCV"},
    {.Id = "DS_SHIPMENT_BR_DLV",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIPMENT_BR_DLV"},
    {.Id = "DS_SHIPMENT_BR_RET",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIPMENT_BR_RET"},
    {.Id = "DS_SHIPMENT_BR_PAY",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIPMENT_BR_PAY"},
    {.Id = "DS_SHIPMENT_BR_OUT",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIPMENT_BR_OUT"},
    {.Id = "DS_SHIPMENT_BR_BACK",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIPMENT_BR_BACK"},
    {.Id = "DS_SHIPMENT_REVIEW",
     .Table = "DS_SHIPMENT_TRANS_TBL",
     .Key_Field = "TRANS_TYPE;DS_SHIPMENT_TRANS",
     .Trans_Type = "DS_SHIPMENT_REVIEW"},
    // The branch daily invoices, numbered within their kind in 12 characters.
    {.Id = "DS_BRANCH_INV",
     .Table = "DS_BRANCH_INV_TBL",
     .Key_Field = "FLAG_TYPE;DOC_ID",
     .AName = "فاتورة فرع",
     .LName = "Branch Inv.",
     .Form_Id = "T_DS_BRANCH_INV",
     .Width = 12,
     .Trans_Type = "DS_BRANCH_INV"},
};

}  // namespace

void Add_DS_Document_Dicts(plat::Component& data_module) {
    Add_Stock_Voucher_Dicts(data_module);
    Add_GL_Dicts(data_module);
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
        dict->F_Extra_Filter = std::string(entry.Extra_Filter);
        dict->FSearch = std::string(entry.Search_Id);
        if (!entry.Trans_Type.empty()) {
            dict->Init_Value().set_AsText(entry.Trans_Type);
            dict->Format().set_Pad_Zero(Logic_True);
            dict->Format().Levels().Clear();
            dict->Format().Levels().Put(1, entry.Width > 0 ? entry.Width : Typed_Document_Width);
            if (!entry.Form_Id.empty()) {
                dict->Obj_Name().Assign(entry.AName, entry.LName);
                dict->Caption().Assign(entry.AName, entry.LName);
                dict->FForm_Id = std::string(entry.Form_Id);
            }
            continue;
        }
        if (entry.Width == 0) continue;
        dict->set_Fld_Names_Latin(entry.Key_Field);
        dict->Obj_Name().Assign(entry.AName, entry.LName);
        dict->Caption().Assign(entry.AName, entry.LName);
        dict->F_Name_AFld_Name = "ANAME";
        dict->F_Name_LFld_Name = "LNAME";
        dict->FForm_Id = std::string(entry.Form_Id);
        dict->F_Max_Width = entry.Width;
        dict->Format().set_Length(entry.Width);
        dict->Format().set_Pad_Zero(Logic_True);
        dict->Format().Levels().Clear();
        dict->Format().Levels().Put(1, entry.Width);
        dict->F_prefix_for_auto_num = Logic_True;
    }
}

}  // namespace qzv
