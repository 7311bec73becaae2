// The sales figures by object and by entity list.
#include "reports/catalogue/sales_obj_figures.h"

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "invoices/ar_doc_types.h"

namespace qzv {

namespace {

// The statement's figures per document, summed over its lines.
constexpr const char* Line_Sums[] = {
    ",SUM(TBL_AR.PACK_UNITS * TBL_AR.QTY) AS SUM_QTY ",
    ",SUM(TBL_AR.PACK_UNITS * TBL_AR.FREE_QTY) AS SUM_FREE_QTY ",
    ",SUM(TBL_AR.QTY2) AS SUM_QTY2 ",
    ",SUM(TBL_AR.PACK_UNITS * TBL_AR.QTY * TBL_AR.COST) AS SUM_COST",
};

// The table a dictionary adds to the statement and the conditions that tie it in: none for
// "ST_ITEM" and "AR_ACC" (the statement holds their tables as TBL_A3 and TBL_84), for an
// unknown id and for an entry without a table.
struct T_Dict_Join {
    // Empty when no table is added; both statements test this before adding the line to their From
    // list.
    std::string Table_Line;
    // Each one starts with And, so they can only follow a condition that has already opened the
    // Where.
    Text_Lines Conditions;
};

// Links a dictionary's key to joined_column. A null entry is accepted and gives an empty join,
// which Calc_Obj_Trans_Info uses to skip the lookup for items. The alias comes from the table id,
// so joining the same table twice would give two tables one alias.
T_Dict_Join Dict_Join(const O_Dict* dict, std::string_view joined_column) {
    T_Dict_Join join;
    if (dict == nullptr || dict->Id() == "ST_ITEM" || dict->Id() == "AR_ACC") return join;
    const O_Table_Info* table = dict->Table_Info();
    if (table == nullptr) return join;
    const std::string alias = Table_Alias_Name(table->Table_Id(), "");
    join.Table_Line = ",&" + table->Name() + " " + alias;
    if (const std::string filter = dict->Dict_Filter(alias + ".", Logic_False); !filter.empty())
        join.Conditions.add("And " + filter);
    // Without this equality every invoice line would be paired with every row of the added table,
    // and the sums would be multiplied.
    join.Conditions.add("And " + alias + "." + dict->AFld_Name() + " = " +
                        std::string(joined_column));
    return join;
}

// The invoice and line conditions every statement holds, the dates (bound, each only when
// given), the dictionary's conditions and those of the additional-data fields.
void Add_Statement_Conditions(Text_Lines& lines, std::string_view from_date,
                              std::string_view to_date, const T_Dict_Join& join,
                              const Text_Lines& fld_names, const Text_Lines& fld_values) {
    // Has to stay the first condition: it opens the Where, and the later ones begin with And.
    lines.add("Where (TBL_A3.ITEM_ID = TBL_AR.ITEM_ID)");
    lines.add("And TBL_87.FLAG_Type = TBL_AR.DOC_Type");
    lines.add("And TBL_87.DOC_ID = TBL_AR.DOC_ID");
    // A null VOID needs its own test, because a comparison with null is not true in SQL and those
    // invoices would drop out.
    lines.add(" AND ((TBL_87.VOID is NULL) OR (TBL_87.VOID < " + Sql_Text_Literal("1") + "))");
    // The placeholder is written under the same test by which Open_Statement binds the date.
    // Changing one without the other leaves a placeholder without a value or a value without a
    // placeholder.
    if (!from_date.empty()) lines.add("And TBL_87.DOC_DATE >= :FROM_DATE");
    if (!to_date.empty()) lines.add("And TBL_87.DOC_DATE <= :TO_DATE");
    for (const Text_Line& condition : join.Conditions) lines.add(condition.text);
    for (int i = 0; i < fld_names.count(); ++i) {
        // The names lead: with two names and one value, the second field is compared with an empty
        // text instead of being skipped.
        const std::string value = i < fld_values.count() ? fld_values[i] : std::string();
        lines.add("And ( " + fld_names[i] + " = " + Sql_Text_Literal(value) + " )");
    }
}

// Opens the statement with its dates bound and the extra lines as its extra conditions.
int Open_Statement(std::string_view session_id, const Text_Lines& lines, std::string_view from_date,
                   std::string_view to_date, const Text_Lines& extra_lines, O_Query& query) {
    O_Flds dates;
    if (!from_date.empty()) dates.Add_Date_Fld("FROM_DATE", from_date);
    if (!to_date.empty()) dates.Add_Date_Fld("TO_DATE", to_date);
    Text_Lines extra = extra_lines;
    if (!extra.empty()) query.set_Extra_Where(&extra);
    const int result = Open_Sql_Lines(session_id, lines, &dates, query);
    // The query belongs to the caller and outlives the local copy it points to, so the pointer is
    // cleared after success and failure alike.
    query.set_Extra_Where(nullptr);
    return result;
}

}  // namespace

// An id already listed keeps its record and figures, so a repeated request still gives one entity.
void C_SA_Sales_Entities::Add_Empty_Entity(std::string_view entity_id) {
    if (Get_Entity(entity_id) == nullptr)
        Add_Owned(std::make_unique<C_SA_Sales_Entity_Info>(entity_id));
}

// Searches in list order by exact id and returns null when nothing matches. The list keeps
// ownership of the record it returns.
C_SA_Sales_Entity_Info* C_SA_Sales_Entities::Get_Entity(std::string_view entity_id) const {
    for (int i = 0; i < count(); ++i)
        if (C_SA_Sales_Entity_Info* entity = Item(i); entity->Entity_Id == entity_id) return entity;
    return nullptr;
}

// Leaves info as it was when the entity is not listed, so the caller has to initialise it.
void C_SA_Sales_Entities::Get_Entity_Info(std::string_view entity_id, SA_Sales_Info& info) const {
    if (const C_SA_Sales_Entity_Info* entity = Get_Entity(entity_id)) info = entity->Sales_Data;
}

// Resets the figures but keeps the entities and their order, so one list can serve row after row.
void C_SA_Sales_Entities::Clear_Values() {
    for (int i = 0; i < count(); ++i) Init_Sales_Summary_Rec(Item(i)->Sales_Data);
}

int Calc_Obj_Sales_Info(std::string_view session_id, std::string_view obj_fld,
                        std::string_view obj_val, std::string_view from_date,
                        std::string_view to_date, std::string_view dimension_condition,
                        const Text_Lines& extra_lines, int no_of_periods, char qty2_flag,
                        char price_after_tax, SA_Sales_Info& info) {
    // Cleared before the read, so a failure leaves an empty record and not the figures of the
    // previous object.
    Init_Sales_Summary_Rec(info);
    Text_Lines conditions{"ST_ITEM." + std::string(obj_fld) + " = " + Sql_Text_Literal(obj_val)};
    if (!dimension_condition.empty()) conditions.add(dimension_condition);
    // The extra lines are one condition whose later lines carry their own "And".
    if (!extra_lines.empty()) {
        std::string selection;
        for (const Text_Line& line : extra_lines) selection += " " + line.text;
        // The brackets keep an Or inside the selection from loosening the item and dimension
        // conditions.
        conditions.add("(" + selection + " )");
    }
    // Read into a record of its own and added only after success, so nothing partial reaches info.
    SA_Sales_Info summary;
    const int result = Calc_Sales_Summary(session_id, from_date, to_date, summary, price_after_tax,
                                          qty2_flag, no_of_periods, &conditions);
    if (result != 0) return result;
    Add_Sales_Info(summary, info);
    return 0;
}

// Reads one statement grouped by invoice and adds each invoice to the record according to its
// document kind. The bounds apply to trans_fld, while fld_names and fld_values pair up by
// position. The record is reset first, so figures do not carry over between calls, and an error
// from opening the statement is returned with the record still reset.
int Calc_Obj_Trans_Info(std::string_view session_id, std::string_view dict_id,
                        std::string_view lower, std::string_view upper, std::string_view trans_fld,
                        const Text_Lines& fld_names, const Text_Lines& fld_values,
                        std::string_view from_date, std::string_view to_date,
                        const Text_Lines& extra_lines, SA_Sales_Info& info) {
    Init_Sales_Summary_Rec(info);
    const O_Dict* dict = dict_id == "ST_ITEM" ? nullptr : Get_Dict_By_Id(session_id, dict_id);
    const T_Dict_Join join = Dict_Join(dict, trans_fld);
    // The last sum takes the invoice's discount ratio off each line in local currency: a net total
    // of 200, a rate of 2 and a ratio of 10 give 400 - 200 * 10 / 100 * 2 = 360.
    Text_Lines lines{
        "SELECT TBL_87.FLAG_TYPE ",
        ",SUM(TBL_AR.NET_TOTAL*TBL_87.CURR_RATE) AS LOCAL_DETAIL_NET_TOTAL ",
        ",SUM(TBL_AR.QTY*TBL_AR.PRICE*TBL_87.CURR_RATE) AS LOCAL_DETAIL_TOTAL ",
        ",SUM( (TBL_AR.NET_TOTAL*TBL_87.CURR_RATE) - "
        "((TBL_AR.NET_TOTAL*TBL_87.DISC_RATIO/100)* TBL_87.CURR_RATE) ) AS LOCAL_INV_NET_VAL"};
    for (const char* sum : Line_Sums) lines.add(sum);
    lines.add("From &AR_INV_TBL TBL_87");
    lines.add(
        "      Left Outer Join &AR_AC_Tbl TBL_84              On (TBL_87.AR_AC_ID = "
        "TBL_84.AR_AC_ID)");
    lines.add(
        "      Left Outer Join &SA_Sales_Order_Header_Tbl SO  ON (TBL_87.SO_ID    = "
        "SO.DOC_ID)");
    lines.add(
        "      Left Outer Join &SA_Quotation_HEADER_TBl Quot  ON (Quot.DOC_ID     = "
        "SO.QUOT_ID)");
    lines.add("    ,&SA_Invoices_Items_Tbl TBL_AR ");
    lines.add("    ,&ST_Item_Tbl TBL_A3 ");
    if (!join.Table_Line.empty()) lines.add(join.Table_Line);
    Add_Statement_Conditions(lines, from_date, to_date, join, fld_names, fld_values);
    // An empty bound leaves its end of the range open.
    if (!lower.empty())
        lines.add("And ( " + std::string(trans_fld) + " >= " + Sql_Text_Literal(lower) + ")");
    if (!upper.empty())
        lines.add("And ( " + std::string(trans_fld) + " <= " + Sql_Text_Literal(upper) + ")");
    lines.add("Group By TBL_87.FLAG_TYPE,TBL_87.DOC_ID");

    O_Query query;
    if (const int result =
            Open_Statement(session_id, lines, from_date, to_date, extra_lines, query);
        result != 0)
        return result;
    for (; !query.Eof(); query.Next()) {
        const std::string type = Trim_Text(query.AsText("FLAG_TYPE"));
        const long double qty = query.AsNum("SUM_QTY");
        const int kind_sign = Add_Sales_Kind_Figures(
            type, info, query.AsNum("LOCAL_DETAIL_TOTAL"), query.AsNum("LOCAL_DETAIL_NET_TOTAL"),
            query.AsNum("LOCAL_INV_NET_VAL"), query.AsNum("SUM_COST"), qty, 0);
        // The four kinds moved the quantity by their sign already; another kind moves it by
        // its document sign (0 for a kind not known) and adds nothing else.
        const int doc_sign = AR_Doc_Sign(type);
        if (kind_sign == 0) info.Quantity += doc_sign * qty;
        // The call above is not given the free quantity, so it is signed here: a document sign of
        // -1 with 3 free units lowers Free_Quantity by 3.
        info.Free_Quantity += doc_sign * query.AsNum("SUM_FREE_QTY");
    }
    Calc_Sales_Totals(info);
    return 0;
}

// Fills all listed entities from one statement instead of reading each by itself. The entities
// have to be added beforehand, and because figures are added to what the records hold, a list used
// again needs Clear_Values first.
int Calc_Entities_Sales_Info(std::string_view session_id, const Text_Lines& fld_names,
                             const Text_Lines& fld_values, std::string_view from_date,
                             std::string_view to_date, const Text_Lines& extra_lines,
                             C_SA_Sales_Entities& entities, std::string_view level_dict_id,
                             std::string_view level_column) {
    const O_Dict* dict = Get_Dict_By_Id(session_id, entities.Dict_Id);
    // Without a dictionary or its key field there is no column to group by, so -1 is returned
    // before any statement runs.
    if (dict == nullptr || dict->AFld_Name().empty()) return -1;
    const std::string entity_fld = "TBL_87." + dict->AFld_Name();
    const T_Dict_Join join = Dict_Join(dict, entity_fld);
    // Header values stand under MAX because the join repeats them on each line of an invoice. For
    // an invoice of 300 with three lines a SUM would give 900.
    Text_Lines lines{"SELECT TBL_87.FLAG_TYPE , TBL_87.DOC_ID ",
                     "," + entity_fld + ",",
                     "MAX(TBL_87.NET_VAL ) as HEADER_NET_VALUE,",
                     "MAX(TBL_87.TOTAL_VAL) AS HEADER_TOTAL_VALUE,",
                     "SUM(TBL_AR.NET_TOTAL) AS DETAIL_NET_TOTAL ,",
                     "SUM(TBL_AR.QTY*TBL_AR.PRICE) AS DETAIL_TOTAL ,",
                     "MAX(TBL_87.CURR_RATE) AS CURR_RATE ,",
                     "SUM(TBL_AR.PACK_UNITS * TBL_AR.QTY) AS SUM_QTY ,",
                     "SUM(TBL_AR.PACK_UNITS * TBL_AR.FREE_QTY) AS SUM_FREE_QTY ,",
                     "SUM(TBL_AR.QTY2) AS SUM_QTY2 ,",
                     "SUM(TBL_AR.PACK_UNITS * TBL_AR.QTY * TBL_AR.COST) AS SUM_COST",
                     "From &AR_INV_TBL TBL_87",
                     "      Left Outer Join &AR_AC_Tbl TBL_84",
                     "            On (TBL_87.AR_AC_ID = TBL_84.AR_AC_ID)",
                     "    ,&SA_Invoices_Items_Tbl TBL_AR ",
                     "    ,&ST_Item_Tbl TBL_A3 "};
    if (!join.Table_Line.empty()) lines.add(join.Table_Line);
    // The level's table, unless it is the entities' own (one alias a table).
    const T_Dict_Join level =
        level_dict_id.empty() || level_dict_id == entities.Dict_Id
            ? T_Dict_Join{}
            : Dict_Join(Get_Dict_By_Id(session_id, level_dict_id), level_column);
    if (!level.Table_Line.empty()) lines.add(level.Table_Line);
    Add_Statement_Conditions(lines, from_date, to_date, join, fld_names, fld_values);
    for (const Text_Line& condition : level.Conditions) lines.add(condition.text);
    lines.add("Group By " + entity_fld + ",TBL_87.FLAG_TYPE,TBL_87.DOC_ID");

    O_Query query;
    if (const int result =
            Open_Statement(session_id, lines, from_date, to_date, extra_lines, query);
        result != 0)
        return result;
    for (; !query.Eof(); query.Next()) {
        C_SA_Sales_Entity_Info* entity = entities.Get_Entity(query.AsText(dict->AFld_Name()));
        // The statement does not limit itself to the requested entities, so rows of the others are
        // passed over here.
        if (entity == nullptr) continue;
        SA_Sales_Info& data = entity->Sales_Data;
        const long double header_total = query.AsNum("HEADER_TOTAL_VALUE");
        // Spreads the header discount over the lines: a header net of 180 on a total of 200 gives
        // 0.9, and a detail net total of 50 at rate 2 then counts as 50 * 0.9 * 2 = 90. A header
        // total of 0 gives a ratio of 0 and avoids the division.
        const long double ratio =
            header_total != 0 ? query.AsNum("HEADER_NET_VALUE") / header_total : 0;
        long double rate = query.AsNum("CURR_RATE");
        // A rate of 0 counts as 1; otherwise the products below would wipe out the invoice's
        // amounts.
        if (rate == 0) rate = 1;
        const long double total = query.AsNum("DETAIL_NET_TOTAL");
        const int sign = Add_Sales_Kind_Figures(
            Trim_Text(query.AsText("FLAG_TYPE")), data, query.AsNum("DETAIL_TOTAL") * rate, total,
            total * ratio * rate, query.AsNum("SUM_COST"), query.AsNum("SUM_QTY"), 0);
        // Uses the sign returned by the call above, so a kind for which that is 0 adds no free
        // quantity. Calc_Obj_Trans_Info takes the document sign instead.
        data.Free_Quantity += sign * query.AsNum("SUM_FREE_QTY");
        // Rows of different entities may arrive mixed, so the totals are brought up to date after
        // each row for the entity it touched.
        Calc_Sales_Totals(data);
    }
    return 0;
}

T_Logic Show_Free_Qty() { return Logic_False; }

bool Sales_Figure_Column_Value(const SA_Sales_Info& info, std::string_view column_id,
                               long double& value) {
    // The id is raised to capitals, so the ids compared below have to be written in capitals to be
    // found.
    const std::string id = Upper_Text(column_id);
    const long double discount = info.Total_Sales - info.Net_Sales;
    if (id == "AVARAGE_DIS") {
        // Without sales there is no average, so the column reports no value and the division is
        // avoided. Sales of 1000 with a net of 900 give 100 * 100 / 1000 = 10.
        if (info.Total_Sales == 0) return false;
        value = discount * 100 / info.Total_Sales;
        return true;
    }
    const struct {
        const char* Id;
        long double Value;
    } columns[] = {
        {"QTY", info.Quantity},
        {"FREE_QTY", info.Free_Quantity},
        {"TOTAL_SL_VALUE", info.Total_Sales},
        {"TOTAL_DIS_VALUE", discount},
        {"NET_TOTAL_VALUE", info.Net_Sales},
        {"CASH_SALES", info.Net_Cash},
        {"RET_CASH_SALES", info.Net_Ret_Cash},
        {"CREDIT_SALES", info.Net_Credit},
        {"RET_CREDIT_SALES", info.Net_Ret_Credit},
        {"CASH_QTY", info.Cash_Quantity + info.Cash_Free_Quantity},
        {"RET_CASH_QTY", info.Cash_Ret_Quantity},
        {"CREDIT_QTY", info.Credit_Quantity + info.Credit_Free_Quantity},
        {"RET_CREDIT_QTY", info.Credit_Ret_Quantity + info.Credit_Ret_Free_Quantity},
    };
    for (const auto& column : columns)
        if (id == column.Id) {
            value = column.Value;
            return true;
        }
    // An unknown column leaves value untouched, as does the average without sales; the result
    // alone tells whether it was set.
    return false;
}

}  // namespace qzv
