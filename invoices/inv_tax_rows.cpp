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

// The column of that id; none, without a message, when the table lacks it.
O_Data_Column* Find(const O_Data_Table& table, std::string_view id) {
    const int index = table.Get_Col_Index(id);
    return index < 0 ? nullptr : table.Get_Column_Item(index);
}

// The work table's columns, each found once for all its rows.
struct Tax_Columns {
    O_Data_Column *doc_type, *doc_id, *item_id, *store_id, *loc_id, *doc_date;
    O_Data_Column *tax_1_percent, *tax_2_percent, *tax_1_amount, *tax_2_amount, *vou_sign, *qty;
    O_Data_Column *unit_before, *unit_after, *before, *after;

    explicit Tax_Columns(const O_Data_Table& table)
        : doc_type(Find(table, "DOC_TYPE")),
          doc_id(Find(table, "DOC_ID")),
          item_id(Find(table, "ITEM_ID")),
          store_id(Find(table, "STORE_ID")),
          loc_id(Find(table, "SL_LOC_ID")),
          doc_date(Find(table, "DOC_DATE")),
          tax_1_percent(Find(table, "TAX_1_PERCENT")),
          tax_2_percent(Find(table, "TAX_2_PERCENT")),
          tax_1_amount(Find(table, "TAX_1_AMOUNT")),
          tax_2_amount(Find(table, "TAX_2_AMOUNT")),
          vou_sign(Find(table, "VOU_SIGN")),
          qty(Find(table, "QTY")),
          unit_before(Find(table, "UNIT_PRICE_BEFORE_TAX")),
          unit_after(Find(table, "UNIT_PRICE_AFTER_TAX")),
          before(Find(table, "NET_TOTAL_BEFORE_TAX")),
          after(Find(table, "NET_TOTAL_AFTER_TAX")) {}
};

// A missing column reads as the empty text and 0 and takes nothing, as a cell of the table does.
std::string Cell_Text(const O_Data_Column* column, int row) {
    return column ? column->Get_asText(row) : std::string();
}
long double Cell_Num(const O_Data_Column* column, int row) {
    return column ? column->Get_asNum(row) : 0;
}
void Put_Cell_Num(O_Data_Column* column, int row, long double v) {
    if (column) column->Set_asNum(row, v);
}

// The taxes of one row worked out in numbers (Calc_Inv_Tax_Row's rule).
struct Tax_Amounts {
    long double tax_1, tax_2, before, unit_before;
};
Tax_Amounts Taxes_Of(long double a, long double t1, long double t2, long double qty) {
    const long double b2 = Tax_Div(a, 1 + t2 / 100);
    const long double b1 = Tax_Div(b2, 1 + t1 / 100);
    Tax_Amounts out{};
    out.tax_1 = R2(b2 - b1);
    out.before = R2(b1);
    out.tax_2 = R2(a - out.before - out.tax_1);
    out.unit_before = R2(Tax_Div(out.before, qty));
    return out;
}

// The taxes of the work row written into it; answers them with the row's amount after tax.
Tax_Amounts Calc_Row(const Tax_Columns& c, int row, long double& after) {
    after = Cell_Num(c.after, row);
    const Tax_Amounts taxes = Taxes_Of(after, Cell_Num(c.tax_1_percent, row),
                                       Cell_Num(c.tax_2_percent, row), Cell_Num(c.qty, row));
    Put_Cell_Num(c.tax_1_amount, row, taxes.tax_1);
    Put_Cell_Num(c.before, row, taxes.before);
    Put_Cell_Num(c.tax_2_amount, row, taxes.tax_2);
    Put_Cell_Num(c.unit_before, row, taxes.unit_before);
    return taxes;
}

// The detail tax row of the work row, numbered by its place. An empty record gets its fields
// (their names differ, so they are appended without a look-up); a record made so for an earlier
// row takes the values into its fields in place, in the same order.
void Tax_Detail_Row(const Tax_Columns& c, int row, O_Flds& flds) {
    const bool fresh = flds.count() == 0;
    int at = 0;
    auto field = [&](std::string_view name, T_Data_Type type) -> O_Fld& {
        if (fresh) return *flds.Add_Force(O_Fld::Create(name, type));
        return *flds.Get(at++);
    };
    auto text = [&](std::string_view name, std::string_view value) {
        field(name, IS_TEXT).set_AsText(value);
    };
    auto num = [&](std::string_view name, const O_Data_Column* column) {
        field(name, IS_NUMBER).set_AsNum(Cell_Num(column, row));
    };
    // A tax just written into the row: its cell holds the number's text already.
    auto tax = [&](std::string_view name, const O_Data_Column* column) {
        O_Fld& fld = field(name, IS_NUMBER);
        if (column)
            fld.Buffer().set_Text(column->Get_asText(row));
        else
            fld.set_AsNum(0);
    };
    text("DOC_TYPE", Cell_Text(c.doc_type, row));
    text("DOC_ID", Cell_Text(c.doc_id, row));
    text("COUNTER", Pad_Left(std::to_string(row + 1), "0", 4));
    text("ITEM_ID", Cell_Text(c.item_id, row));
    text("STORE_ID", Cell_Text(c.store_id, row));
    text("GIFT_TYPE", "");
    field("DOC_DATE", IS_DATE).set_AsDate(Cell_Text(c.doc_date, row));
    text("BRANCH_ID", Cell_Text(c.loc_id, row));
    num("TAX_1_PERCENT", c.tax_1_percent);
    num("TAX_2_PERCENT", c.tax_2_percent);
    tax("TAX_1_AMOUNT", c.tax_1_amount);
    tax("TAX_2_AMOUNT", c.tax_2_amount);
    num("VOU_SIGN", c.vou_sign);
    num("QTY", c.qty);
    tax("UNIT_PRICE_BEFORE_TAX", c.unit_before);
    num("UNIT_PRICE_AFTER_TAX", c.unit_after);
    tax("NET_TOTAL_BEFORE_TAX", c.before);
    num("NET_TOTAL_AFTER_TAX", c.after);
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
    long double after = 0;
    Calc_Row(Tax_Columns(tax_table), row, after);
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
    const Tax_Columns columns(tax_table);
    long double tax_1 = 0, tax_2 = 0, before = 0, after = 0;
    for (int row = 0; row < tax_table.Rows_Count(); ++row) {
        long double row_after = 0;
        const Tax_Amounts taxes = Calc_Row(columns, row, row_after);
        tax_1 += taxes.tax_1;
        tax_2 += taxes.tax_2;
        before += taxes.before;
        after += row_after;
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
    // One record serves every row. The insert puts the row's S_SERIAL first and, at the first
    // row, the audit fields last (their values are the same for every row of the inserter): the
    // serial goes before the next row, which then takes its values in place.
    T_Row_Inserter inserter(session_id, "SA", Tax_Detail_Table, true);
    O_Flds detail;
    for (int row = 0; row < tax_table.Rows_Count(); ++row) {
        auto first_is = [&](std::string_view name) {
            return detail.count() > 0 && detail.Get(0) != nullptr &&
                   Same_Text(detail.Get(0)->Fld_Name(), name);
        };
        if (first_is("S_SERIAL")) detail.Delete_Fld_By_Index(0);
        if (detail.count() > 0 && !first_is("DOC_TYPE")) detail.clear_data();
        Tax_Detail_Row(columns, row, detail);
        if (const int result = inserter.Insert(detail); result != 0) return result;
    }
    return 0;
}

int Read_Inv_Stock_Voucher(std::string_view session_id, std::string_view inv_type,
                           std::string_view doc_id, O_Flds& header) {
    O_Flds keys;
    keys.Add_Text_Fld("ORG_VOU", doc_id);
    keys.Add_Text_Fld("TRNSF_TYPE", inv_type);
    return Get_Rec(session_id, "ST_TRANS_HEADERS_TBL", &keys, "TRANS_TYPE,VOU_ID", "", header);
}

int Delete_Inv_Stock_Voucher(std::string_view session_id, std::string_view inv_type,
                             std::string_view doc_id) {
    O_Flds header;
    const int read = Read_Inv_Stock_Voucher(session_id, inv_type, doc_id, header);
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
