// The invoice tax rows and the removal of an invoice's stock voucher.
#include "invoices/inv_tax_rows.h"

#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/row_inserts.h"

namespace qzv {

namespace {

constexpr std::string_view Tax_Header_Table = "DS_INV_HEADER_TAX_TBL";
constexpr std::string_view Tax_Detail_Table = "DS_INV_DETAIL_ITEM_TAX_TBL";

// 0 for a divisor of 0.
long double Tax_Div(long double a, long double b) { return b == 0 ? 0 : a / b; }

// The number written at two decimals and read back.
long double R2(long double x) { return Fixed_Num(2, x); }

// The invoice's keys under the names of a tax table.
void Invoice_Keys(std::string_view type_column, std::string_view inv_type, std::string_view doc_id,
                  O_Flds& keys) {
    keys.Add_Text_Fld(type_column, inv_type);
    keys.Add_Text_Fld("DOC_ID", doc_id);
}

// The detail tax row of the work row, numbered by its place.
void Tax_Detail_Row(O_Data_Table& tax_table, int row, O_Flds& flds) {
    flds.Add_Text_Fld("DOC_TYPE", tax_table.Get_Cell_AsText("DOC_TYPE", row));
    flds.Add_Text_Fld("DOC_ID", tax_table.Get_Cell_AsText("DOC_ID", row));
    flds.Add_Text_Fld("COUNTER", Pad_Left(std::to_string(row + 1), "0", 4));
    flds.Add_Text_Fld("ITEM_ID", tax_table.Get_Cell_AsText("ITEM_ID", row));
    flds.Add_Text_Fld("STORE_ID", tax_table.Get_Cell_AsText("STORE_ID", row));
    flds.Add_Text_Fld("GIFT_TYPE", "");
    flds.Add_Date_Fld("DOC_DATE", tax_table.Get_Cell_AsDate("DOC_DATE", row));
    flds.Add_Text_Fld("BRANCH_ID", tax_table.Get_Cell_AsText("SL_LOC_ID", row));
    for (std::string_view column :
         {"TAX_1_PERCENT", "TAX_2_PERCENT", "TAX_1_AMOUNT", "TAX_2_AMOUNT", "VOU_SIGN", "QTY",
          "UNIT_PRICE_BEFORE_TAX", "UNIT_PRICE_AFTER_TAX", "NET_TOTAL_BEFORE_TAX",
          "NET_TOTAL_AFTER_TAX"})
        flds.Add_Num_Fld(column, tax_table.Get_Cell_AsNum(column, row));
}

}  // namespace

void Make_Inv_Tax_Table(O_Data_Table& table) {
    for (std::string_view column :
         {"DOC_TYPE", "DOC_ID", "ITEM_ID", "STORE_ID", "GIFT_TYPE", "SL_LOC_ID"})
        table.Add_text_Column(column);
    table.Add_date_Column("DOC_DATE");
    for (std::string_view column :
         {"TAX_1_PERCENT", "TAX_2_PERCENT", "TAX_1_AMOUNT", "TAX_2_AMOUNT", "QTY", "VOU_SIGN",
          "UNIT_PRICE_BEFORE_TAX", "UNIT_PRICE_AFTER_TAX", "NET_TOTAL_BEFORE_TAX",
          "NET_TOTAL_AFTER_TAX"})
        table.Add_num_Column(column);
}

void Calc_Inv_Tax_Row(O_Data_Table& tax_table, int row) {
    const long double a = tax_table.Get_Cell_AsNum("NET_TOTAL_AFTER_TAX", row);
    const long double t1 = tax_table.Get_Cell_AsNum("TAX_1_PERCENT", row);
    const long double t2 = tax_table.Get_Cell_AsNum("TAX_2_PERCENT", row);
    const long double b2 = Tax_Div(a, 1 + t2 / 100);
    const long double b1 = Tax_Div(b2, 1 + t1 / 100);
    const long double tax_1 = R2(b2 - b1);
    const long double before = R2(b1);
    tax_table.Set_Cell_AsNum("TAX_1_AMOUNT", row, tax_1);
    tax_table.Set_Cell_AsNum("NET_TOTAL_BEFORE_TAX", row, before);
    tax_table.Set_Cell_AsNum("TAX_2_AMOUNT", row, R2(a - before - tax_1));
    tax_table.Set_Cell_AsNum("UNIT_PRICE_BEFORE_TAX", row,
                             R2(Tax_Div(before, tax_table.Get_Cell_AsNum("QTY", row))));
}

int Delete_Inv_Tax_Rows(std::string_view session_id, std::string_view inv_type,
                        std::string_view doc_id) {
    O_Flds detail_keys, header_keys;
    Invoice_Keys("DOC_TYPE", inv_type, doc_id, detail_keys);
    if (const int result = Delete_Recs(session_id, Tax_Detail_Table, &detail_keys, ""); result != 0)
        return result;
    Invoice_Keys("FLAG_TYPE", inv_type, doc_id, header_keys);
    return Delete_Recs(session_id, Tax_Header_Table, &header_keys, "");
}

int Save_Inv_Tax_Rows(std::string_view session_id, O_Flds& header_flds, O_Data_Table& tax_table) {
    const std::string inv_type = header_flds.get_text("FLAG_TYPE");
    const std::string doc_id = header_flds.get_text("DOC_ID");
    if (const int result = Delete_Inv_Tax_Rows(session_id, inv_type, doc_id); result != 0)
        return result;
    long double tax_1 = 0, tax_2 = 0, before = 0, after = 0;
    for (int row = 0; row < tax_table.Rows_Count(); ++row) {
        Calc_Inv_Tax_Row(tax_table, row);
        tax_1 += tax_table.Get_Cell_AsNum("TAX_1_AMOUNT", row);
        tax_2 += tax_table.Get_Cell_AsNum("TAX_2_AMOUNT", row);
        before += tax_table.Get_Cell_AsNum("NET_TOTAL_BEFORE_TAX", row);
        after += tax_table.Get_Cell_AsNum("NET_TOTAL_AFTER_TAX", row);
    }
    header_flds.put_num("TAX_1_AMOUNT", tax_1);
    header_flds.put_num("TAX_2_AMOUNT", tax_2);
    header_flds.put_num("INV_NET_BEFORE_TAX", before);
    header_flds.put_num("INV_NET_AFTER_TAX", after);
    O_Flds header_keys;
    Invoice_Keys("FLAG_TYPE", inv_type, doc_id, header_keys);
    if (const int result =
            Save_Std_Rec(session_id, "SA", Tax_Header_Table, header_flds, header_keys);
        result != 0)
        return result;
    T_Row_Inserter inserter(session_id, "SA", Tax_Detail_Table, true);
    for (int row = 0; row < tax_table.Rows_Count(); ++row) {
        O_Flds detail;
        Tax_Detail_Row(tax_table, row, detail);
        if (const int result = inserter.Insert(detail); result != 0) return result;
    }
    return 0;
}

int Delete_Inv_Stock_Voucher(std::string_view session_id, std::string_view inv_type,
                             std::string_view doc_id) {
    O_Flds keys, header;
    keys.Add_Text_Fld("ORG_VOU", doc_id);
    keys.Add_Text_Fld("TRNSF_TYPE", inv_type);
    const int read =
        Get_Rec(session_id, "ST_TRANS_HEADERS_TBL", &keys, "TRANS_TYPE,VOU_ID", "", header);
    if (read == -1225) return 0;
    if (read != 0) return read;
    O_Flds voucher_keys;
    voucher_keys.Add_Text_Fld("TRANS_TYPE", header.get_text("TRANS_TYPE"));
    voucher_keys.Add_Text_Fld("VOU_ID", header.get_text("VOU_ID"));
    if (const int result = Delete_Recs(session_id, "ST_TRANS_DETAILS_TBL", &voucher_keys, "");
        result != 0)
        return result;
    return Delete_Recs(session_id, "ST_TRANS_HEADERS_TBL", &voucher_keys, "");
}

}  // namespace qzv
