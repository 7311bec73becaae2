// The shipment transactions enquiry's fragments and figures.
#include "reports/catalogue/shipment_trans.h"

#include <algorithm>

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"

namespace qzv {

namespace {

// The column the codes of the "for" dictionary are compared with.
std::string code_column(const T_Ship_Dict& d) {
    // Receipts are tested before the other documents because their TRANS is the invoice table,
    // where the number is DOC_ID.
    if (d.Is_Receipt()) return "TRANS.DOC_ID";
    if (d.Is_Trans) return "TRANS.DS_SHIPMENT_TRANS";
    // A plain dictionary's id serves as its table alias in the query.
    return d.Dict_Id + "." + d.Fld;
}

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid for later
// use.
const std::vector<std::string>& Ship_Trans_For_Dicts() {
    static const std::vector<std::string> dicts = {"DS_DISTR",
                                                   "DS_SHIPMENT_COMP",
                                                   "DS_SHIPMENT_PLACE",
                                                   "DS_SHIPMENT_RECEIVER",
                                                   "DS_SHIPMENT_ZONE",
                                                   "DS_SHIPMENT_TYPE",
                                                   "DS_SHIPMENT_DLV",
                                                   "AR_PAYMENT_RECEIPT",
                                                   "DS_SHIPMENT_RET_DLV",
                                                   "DS_SHIPMENT_REVIEW",
                                                   "DS_SHIPMENT_BR_RCV",
                                                   "DS_SHIPMENT_BR_DLV",
                                                   "DS_SHIPMENT_BR_PAY",
                                                   "DS_SHIPMENT_BR_RET",
                                                   "DS_SHIPMENT_BR_OUT",
                                                   "DS_SHIPMENT_BR_BACK"};
    return dicts;
}

T_Sql_Fragment Ship_Trans_Field_Filter(const T_Ship_Dict& for_dict, std::string_view from_id,
                                       std::string_view to_id) {
    T_Sql_Fragment f;
    // Without a dictionary there is no column to compare, so the piece stays empty and carries no
    // parameters.
    if (for_dict.Dict_Id.empty()) return f;
    const std::string c = code_column(for_dict);
    // Both codes are bound as text and both ends are included. An empty upper code is still
    // compared, not dropped.
    f.sql = " And " + c + ">=" + f.params.Add_Named("FROM_ID_VAL", IS_TEXT, from_id) + " And " + c +
            "<=" + f.params.Add_Named("TO_ID_VAL", IS_TEXT, to_id);
    return f;
}

std::string Ship_Trans_Order_By(const std::vector<T_Ship_Dict>& entries) {
    std::string order;
    for (const T_Ship_Dict& e : entries)
        order +=
            e.Is_Trans ? std::string("TRANS.DS_SHIPMENT_TRANS,") : e.Dict_Id + "." + e.Fld + ",";
    // These columns end the list, which is why every entry above closes with a comma. With no
    // entries the rows follow the shipment's own date and entry time.
    return order + "DS_SHIPMENT.DOC_DATE,DS_SHIPMENT.ADD_DATE,DS_SHIPMENT.ADD_TIME";
}

T_Sql_Fragment Ship_Trans_Date_Filter(const T_Ship_Dict& for_dict, std::string_view from_date,
                                      std::string_view to_date) {
    // The shipment's date is the default. Receipts and other documents are chosen by their own
    // date, and receivers by the delivery date, so the same period can select different shipments
    // for different dictionaries.
    std::string column = "DS_SHIPMENT.DOC_DATE";
    if (for_dict.Is_Receipt())
        column = "TRANS.DOC_DATE";
    else if (for_dict.Is_Trans)
        column = "TRANS.TRANS_DATE";
    else if (for_dict.Dict_Id == "DS_SHIPMENT_RECEIVER")
        column = "DS_SHIPMENT.DLV_DATE";
    T_Sql_Fragment f;
    f.sql = "And " + column + " >= " + f.params.Add_Named("FROM_DATE_VAL", IS_DATE, from_date) +
            " And " + column + " <= " + f.params.Add_Named("TO_DATE_VAL", IS_DATE, to_date);
    return f;
}

std::string Ship_Trans_Pay_Filter(int payment_status) {
    // The choices overlap. For an amount of 100, a paid 40 meets 1 and 3, a paid 100 meets 1 only,
    // and a paid 0 or NULL meets 2 only.
    switch (payment_status) {
        case 1:
            return "and DS_SHIPMENT.PAID_AMOUNT > 0";
        case 2:
            return "and ((DS_SHIPMENT.PAID_AMOUNT = 0) or (DS_SHIPMENT.PAID_AMOUNT is NULL))";
        case 3:
            return "and (DS_SHIPMENT.PAID_AMOUNT > 0) and (DS_SHIPMENT.PAID_AMOUNT < "
                   "DS_SHIPMENT.SHIPMENT_AMOUNT)";
        default:
            return {};
    }
}

T_Ship_Trans_Join Ship_Trans_Join(const T_Ship_Dict& for_dict) {
    // The result starts empty, and an early return leaves it so: no tables, columns or parameters
    // are added, and the query has no TRANS from here.
    T_Ship_Trans_Join join;
    // The dictionary id names two columns: only an id that is a plain name goes into the SQL.
    if (!for_dict.Is_Trans || !Is_Sql_Identifier(for_dict.Dict_Id)) return join;
    // The type is bound once, before the branches, because both compare it with their header
    // table's type column.
    const std::string type =
        join.Join_Filter.params.Add_Named("TRANS_TYPE_VAL", IS_TEXT, for_dict.Init_Value);
    if (for_dict.Is_Receipt()) {
        // The text starts with a comma since it continues a FROM list. The receipt header is
        // TRANS, and its DETAIL lines carry the shipment.
        join.Tables = ",&AR_INV_TBL TRANS ,&DS_SHIPMENT_PAYMENT_TBL DETAIL";
        // Type and number together tie lines to their header, so equal numbers under different
        // types do not mix.
        join.Join_Filter.sql = " AND TRANS.FLAG_TYPE=" + type +
                               " and TRANS.FLAG_TYPE = DETAIL.FLAG_TYPE"
                               " and TRANS.DOC_ID= DETAIL.DOC_ID"
                               " AND DETAIL.DS_SHIPMENT = DS_SHIPMENT.DS_SHIPMENT";
        // The aliases give receipts the same TRANS_TYPE, DS_SHIPMENT_TRANS and TRANS_DATE columns
        // as the other documents, so a reader can use one set of names for both.
        join.Flds =
            ",TRANS.FLAG_TYPE as TRANS_TYPE,TRANS.DOC_ID as DS_SHIPMENT_TRANS,"
            "TRANS.DOC_DATE as TRANS_DATE,TRANS.ANAME as AR_PAYMENT_RECIEPT_ANAME";
        return join;
    }
    join.Tables = ",&DS_SHIPMENT_TRANS_TBL TRANS ,&DS_SHIPMENT_TRANS_DETAIL_TBL DETAIL";
    // The same header and line pattern as for receipts, here keyed by TRANS_TYPE and
    // DS_SHIPMENT_TRANS. A document covering three shipments yields a row for each of them.
    join.Join_Filter.sql = " AND TRANS.TRANS_TYPE=" + type +
                           " and TRANS.TRANS_TYPE = DETAIL.TRANS_TYPE"
                           " AND TRANS.DS_SHIPMENT_TRANS = DETAIL.DS_SHIPMENT_TRANS"
                           " AND DETAIL.DS_SHIPMENT = DS_SHIPMENT.DS_SHIPMENT";
    // The documents keep their receiver in RECEIVER.
    join.Flds = ",TRANS.TRANS_TYPE,TRANS.DS_SHIPMENT_TRANS,TRANS.TRANS_DATE,TRANS.ANAME as " +
                for_dict.Dict_Id + "_ANAME,TRANS.LNAME as " + for_dict.Dict_Id +
                "_LNAME,TRANS.RECEIVER as TRANS_RECIEVER";
    return join;
}

T_Pair_Text Ship_Trans_Title(const T_Pair_Text& entry) {
    return {"كشف حركة  بوالص " + entry.A, entry.L + "Shipments Trans. Report"};
}

// Caps the payment at the shipment's amount: 120 paid on 100 shows 100, while 80 shows 80.
long double Ship_Shown_Paid(long double paid, long double amount) { return std::min(paid, amount); }

long double Shipment_Programs_Count(std::string_view session_id, std::string_view shipment_id) {
    // The shipment is known only to the invoice header B and the quantities to the item lines A,
    // so the two are joined by document type and number before the sum.
    const Text_Lines lines{"Select SUM(A.QTY) As PROGRAMS_COUNT",
                           "From &AR_INV_TBL B, &SA_Invoices_Items_Tbl A",
                           "Where B.DS_SHIPMENT =" + Sql_Text_Literal(shipment_id),
                           "And A.DOC_TYPE =B.FLAG_TYPE",
                           "And B.DOC_ID =A.DOC_ID",
                           "And A.GIFT_TYPE =" + Sql_Text_Literal("8")};
    O_Data_Table rows;
    // A failed read gives 0 just as an empty result does, so the caller cannot tell the two apart.
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0 || rows.Rows_Count() == 0) return 0;
    return rows.Get_Cell_AsNum("PROGRAMS_COUNT", 0);
}

}  // namespace qzv
