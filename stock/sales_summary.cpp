// The sales analysis dimensions, document type texts and the sales summary.
#include "stock/sales_summary.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// Answers fixed facts about sales dimensions and document types from constant tables, and adds up
// a selection's sales. The dimension getters share one checked row lookup, and the dictionary
// helpers read a code's format. For the summary, a query gives one row per document; each row is
// scaled, added into the figures of its kind through member pointers and, if asked, into a period.
// The overall totals are derived from the kinds' figures once the rows are done, so a caller that
// adds kinds itself must derive them afterwards too.
struct Sales_Dimension {
    const char* Name;
    const char* Key_Fld;
    const char* LCaption;
    const char* ACaption;
    const char* Alias;
    const char* Qualified_Fld;
    const char* Dict_Id;
    const char* Table;
};

// Numbers 1 to 10 in order. Projects are a line alias while their qualified field is the
// header's: each routine answers its own column.
constexpr Sales_Dimension Sales_Dimensions[] = {
    {"CUSTOMERS", "AR_AC_ID", "Customer", "العميل", "INV", "INV.AR_AC_ID", "AR_ACC", "AR_AC_Tbl"},
    {"CUSTOMERS_GROUPS", "GROUP_ID", "Customer Group", "مجموعة العميل", "INV", "INV.GROUP_ID",
     "AR_GROUP", "AR_Group_Tbl"},
    {"BRANCHES", "BRANCH_ID", "Branche", "الفرع", "INV", "INV.BRANCH_ID", "BRANCH", "BRANCH_TBL"},
    {"SALES_AREAS", "AREA_ID", "Sales Area", "منطقة المبيعات", "INV", "INV.AREA_ID", "AR_SALESAREA",
     "Sales_Area_Tbl"},
    {"SALES_LOCATIONS", "SL_LOC_ID", "Sales Location", "منفذ البيع", "INV", "INV.SL_LOC_ID",
     "SA_SA_LOC", "SA_Sales_Locations_Tbl"},
    {"SALES_MEN", "SM_ID", "Salesman", "البائع", "INV", "INV.SM_ID", "AR_SALESMAN", "SalesMen_Tbl"},
    {"COST_CENTERS", "CC_ID", "Cost Center", "مركز التكلفة", "INV_IT", "INV_IT.CC_ID", "CC",
     "CC_TABLE"},
    {"PROJECTS", "PRJ_ID", "Project", "المشروع", "INV_IT", "INV.PRJ_ID", "PRJ", "PRJ_TABLE"},
    {"ITEMS", "ITEM_ID", "Item", "الصنف", "INV_IT", "INV_IT.ITEM_ID", "ST_ITEM", "ST_Item_Tbl"},
    {"ITEMS_GROUPS", "IT_GRP_ID", "Item Group", "مجموعة الصنف", "INV_IT", "INV_IT.IT_GRP_ID",
     "ST_GROUP", "ST_Group_Tbl"},
};

// Keeps the numbers within the table: number 9 reads index 8, "ITEMS". The rows must therefore
// stay in the order of Object_Sign, since a moved row would answer for another dimension without
// any error.
const Sales_Dimension* Dimension_Of(int no) {
    if (no < osCUSTOMERS_SIGN || no > osITEMS_GROUPS_SIGN) return nullptr;
    return &Sales_Dimensions[no - 1];
}

// The member pointer picks the column, so the getters below share one range check and one answer,
// empty text, for a number outside the table.
std::string Dimension_Text(int no, const char* Sales_Dimension::*column) {
    const Sales_Dimension* dimension = Dimension_Of(no);
    return dimension != nullptr ? std::string(dimension->*column) : std::string();
}

struct Sales_Doc_Type {
    const char* Type;
    const char* AText;
    const char* LText;
};

constexpr Sales_Doc_Type Sales_Doc_Types[] = {
    {"CA", "ف.مبيعات نقدية", "Cash AR Inv."},
    {"RC", "مرتجع مبيعات نقدية", "Ret.Cash AR Inv."},
    {"CR", " ف.مبيعات أجـلة", "Credit AR Inv."},
    {"RD", " مرتجع مبيعات أجلـــة", "Ret. Credit AR Inv."},
    {"DN", " إشـعــار إضـافــة", "AR Debit Note"},
    {"CN", " إشـعــار خصــــم", "AR Credit Note"},
    {"PR", "سـند قبض", "AR Payment Receipt"},
};

// Compares the whole text exactly, so a type with trailing blanks finds no row; the caller has to
// trim it.
const Sales_Doc_Type* Doc_Type_Of(std::string_view type) {
    for (const Sales_Doc_Type& row : Sales_Doc_Types)
        if (type == row.Type) return &row;
    return nullptr;
}

// The figures one kind of document adds into.
struct Sales_Kind_Figures {
    long double SA_Sales_Info::*Gross;
    long double SA_Sales_Info::*Total;
    long double SA_Sales_Info::*Net;
    long double SA_Sales_Info::*Cost;
    long double SA_Sales_Info::*Qty;
    long double SA_Sales_Info::*Free_Qty;
    // Turns the sign of the shared quantities only. The kind's own figures grow by the amounts as
    // given, for returns too, and Calc_Sales_Totals subtracts those later.
    bool Is_Return;
};

// The rows are static, so the returned pointer stays valid after the call. "DN", "CN" and "PR"
// have texts in the table above but no figures here, which is how notes and receipts stay out of
// the summary.
const Sales_Kind_Figures* Kind_Figures_Of(std::string_view type) {
    using S = SA_Sales_Info;
    static const Sales_Kind_Figures cash{
        &S::Gross_Cash,    &S::Total_Cash,         &S::Net_Cash, &S::Cash_Sales_Cost,
        &S::Cash_Quantity, &S::Cash_Free_Quantity, false};
    static const Sales_Kind_Figures credit{
        &S::Gross_Credit,    &S::Total_Credit,         &S::Net_Credit, &S::Credit_Sales_Cost,
        &S::Credit_Quantity, &S::Credit_Free_Quantity, false};
    static const Sales_Kind_Figures ret_cash{&S::Gross_Ret_Cash,
                                             &S::Total_Ret_Cash,
                                             &S::Net_Ret_Cash,
                                             &S::Returned_Cash_Sales_Cost,
                                             &S::Cash_Ret_Quantity,
                                             &S::Cash_Ret_Free_Quantity,
                                             true};
    static const Sales_Kind_Figures ret_credit{&S::Gross_Ret_Credit,
                                               &S::Total_Ret_Credit,
                                               &S::Net_Ret_Credit,
                                               &S::Returned_Credit_Sales_Cost,
                                               &S::Credit_Ret_Quantity,
                                               &S::Credit_Ret_Free_Quantity,
                                               true};
    if (type == "CA") return &cash;
    if (type == "CR") return &credit;
    if (type == "RC") return &ret_cash;
    if (type == "RD") return &ret_credit;
    return nullptr;
}

// Every amount, cost and quantity the summary adds up (the average cost and periods aside).
constexpr long double SA_Sales_Info::*Summed_Figures[] = {
    &SA_Sales_Info::Gross_Cash,
    &SA_Sales_Info::Total_Cash,
    &SA_Sales_Info::Net_Cash,
    &SA_Sales_Info::Gross_Credit,
    &SA_Sales_Info::Total_Credit,
    &SA_Sales_Info::Net_Credit,
    &SA_Sales_Info::Gross_Ret_Cash,
    &SA_Sales_Info::Total_Ret_Cash,
    &SA_Sales_Info::Net_Ret_Cash,
    &SA_Sales_Info::Gross_Ret_Credit,
    &SA_Sales_Info::Total_Ret_Credit,
    &SA_Sales_Info::Net_Ret_Credit,
    &SA_Sales_Info::Cash_Sales_Cost,
    &SA_Sales_Info::Credit_Sales_Cost,
    &SA_Sales_Info::Returned_Cash_Sales_Cost,
    &SA_Sales_Info::Returned_Credit_Sales_Cost,
    &SA_Sales_Info::Free_Quantity,
    &SA_Sales_Info::Quantity,
    &SA_Sales_Info::Cash_Quantity,
    &SA_Sales_Info::Cash_Ret_Quantity,
    &SA_Sales_Info::Credit_Quantity,
    &SA_Sales_Info::Credit_Ret_Quantity,
    &SA_Sales_Info::Cash_Free_Quantity,
    &SA_Sales_Info::Cash_Ret_Free_Quantity,
    &SA_Sales_Info::Credit_Free_Quantity,
    &SA_Sales_Info::Credit_Ret_Free_Quantity,
    &SA_Sales_Info::Total_Cost,
    &SA_Sales_Info::Gross_Sales,
    &SA_Sales_Info::Total_Sales,
    &SA_Sales_Info::Net_Sales,
};

// One row per document. The join repeats the header's values on every line, so MAX takes that one
// repeated value where SUM would count it once per line; the line values are summed. The ST_ITEM
// condition needs an item, so a document without item lines gives no row. VOID is tested for NULL
// as well because a comparison with NULL is not true and would drop those documents.
Text_Lines Sales_Summary_Query(char net_flag, const Text_Lines* conditions) {
    Text_Lines lines{"SELECT INV.FLAG_TYPE , INV.DOC_ID , MAX(INV.DOC_DATE) AS DOC_DATE ,",
                     net_flag == '0' ? "MAX(INV.INV_NET_AFTER_TAX) AS INV_NET_VAL ,"
                                     : "MAX(INV.NET_VAL ) AS INV_NET_VAL ,",
                     "MAX(INV.TOTAL_VAL) AS INV_TOTAL_VAL ,",
                     "SUM(INV_IT.NET_TOTAL) AS DETAIL_NET_TOTAL ,",
                     "SUM(INV_IT.QTY*INV_IT.PRICE) AS DETAIL_TOTAL ,",
                     "MAX(INV.CURR_RATE) AS CURR_RATE ,",
                     "SUM(INV_IT.PACK_UNITS * INV_IT.QTY) AS SUM_QTY ,",
                     "SUM(INV_IT.PACK_UNITS * INV_IT.QTY * INV_IT.COST) AS SUM_COST",
                     "FROM &AR_INV_TBL INV",
                     "     Left Outer Join &SA_Invoices_Items_Tbl INV_IT",
                     "       on (INV_IT.DOC_ID = INV.DOC_ID And INV_IT.DOC_TYPE = INV.FLAG_TYPE)",
                     "     ,&ST_Item_Tbl ST_ITEM",
                     "Where (ST_ITEM.ITEM_ID = INV_IT.ITEM_ID)",
                     "AND (INV.DOC_DATE >= :FROM_DATE)",
                     "AND (INV.DOC_DATE <= :TO_DATE)",
                     "AND (INV.VOID < " + Sql_Text_Literal("1") + " or INV.VOID is NULL)"};
    // Each condition goes in as written, after the fixed ones. One that contains "or" needs its
    // own parentheses, because AND binds tighter and the date and void limits would otherwise not
    // apply to its second half. Null adds none.
    if (conditions != nullptr)
        for (int i = 0; i < conditions->count(); ++i) lines.add("And " + (*conditions)[i]);
    // Both columns are needed: the lines are joined on type and number together, so the same
    // number under two types stays two documents.
    lines.add("GROUP BY INV.FLAG_TYPE,INV.DOC_ID");
    return lines;
}

}  // namespace

// The name must match exactly, capitals included; osEMPTY_SIGN then leads the getters to empty
// texts.
int Sales_Dimension_No(std::string_view name) {
    for (int no = osCUSTOMERS_SIGN; no <= osITEMS_GROUPS_SIGN; ++no)
        if (name == Sales_Dimensions[no - 1].Name) return no;
    return osEMPTY_SIGN;
}

std::string Sales_Dimension_Key_Fld(int no) {
    return Dimension_Text(no, &Sales_Dimension::Key_Fld);
}
std::string Sales_Dimension_ACaption(int no) {
    return Dimension_Text(no, &Sales_Dimension::ACaption);
}
std::string Sales_Dimension_LCaption(int no) {
    return Dimension_Text(no, &Sales_Dimension::LCaption);
}
std::string Sales_Dimension_Table_Alias(int no) {
    return Dimension_Text(no, &Sales_Dimension::Alias);
}
std::string Sales_Dimension_Qualified_Fld(int no) {
    return Dimension_Text(no, &Sales_Dimension::Qualified_Fld);
}
std::string Sales_Dimension_Dict_Id(int no) {
    return Dimension_Text(no, &Sales_Dimension::Dict_Id);
}
std::string Sales_Dimension_Table_Info(int no) {
    return Dimension_Text(no, &Sales_Dimension::Table);
}

// The code must not view either name string, as both are emptied before it is used. Every row of
// the table has a dictionary, so -1106 means a number outside 1 to 10.
int Get_Sales_Dimension_Names(std::string_view session_id, int no, std::string_view code,
                              std::string& lname, std::string& aname) {
    lname.clear();
    aname.clear();
    const std::string dict_id = Sales_Dimension_Dict_Id(no);
    if (dict_id.empty()) return -1106;
    return Get_Dict_Code_Names(session_id, dict_id, code, lname, aname);
}

std::string Get_Dict_Blank_Code(std::string_view session_id, std::string_view dict_id) {
    O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict != nullptr ? dict->Format().Empty_Format_Text() : std::string();
}

// The dictionary is tested before the code, so an unknown dictionary gives empty text even when
// the code is empty too.
std::string Get_Dict_Code_Level_Text(std::string_view session_id, std::string_view dict_id,
                                     std::string_view code, int level) {
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    if (dict == nullptr) return {};
    if (code.empty()) return Get_Dict_Blank_Code(session_id, dict_id);
    return dict->Format().Level_Text(code, level);
}

// With two levels, a first level of length 2 and the separator "-", the code "12-345" gives "12-"
// at level 1 and comes back whole at level 2, without a separator added.
std::string Get_Dict_Code_Level_Prefix(std::string_view session_id, std::string_view dict_id,
                                       std::string_view code, int level) {
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    if (dict == nullptr) return {};
    if (code.empty()) return Get_Dict_Blank_Code(session_id, dict_id);
    const O_Format& format = dict->Format();
    if (level >= format.Max_levels()) return std::string(code);
    // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and let the whole code through.
    const auto length = static_cast<std::size_t>(std::max(format.Level_Length(level), 0));
    // A code shorter than the level is taken whole and still gets the separator.
    return std::string(code.substr(0, std::min(length, code.size()))) + format.Separator();
}

int Get_Dict_Max_Levels(std::string_view session_id, std::string_view dict_id) {
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict != nullptr ? dict->Format().Max_levels() : 0;
}

std::string Inv_Type_Arabic_Text(std::string_view type) {
    const Sales_Doc_Type* row = Doc_Type_Of(type);
    return row != nullptr ? row->AText : "";
}

std::string Inv_Type_English_Text(std::string_view type) {
    const Sales_Doc_Type* row = Doc_Type_Of(type);
    return row != nullptr ? row->LText : "";
}

// Types not named here, unknown ones included, keep the amount's sign. This list is separate from
// Is_Return: it also turns "CN" and "PR", which the summary does not add.
long double Signed_Amount_By_Type(std::string_view type, long double amount) {
    const bool negated = type == "RD" || type == "CN" || type == "RC" || type == "PR";
    return negated ? -amount : amount;
}

// Gives the bare alias, without a dot; the caller joins it to the field. A dictionary not listed
// falls to "TBL_87".
std::string Trans_Fld_Table_Alias(std::string_view dict_id) {
    if (dict_id == "ST_STORE" || dict_id == "ST_ITEM" || dict_id == "PRJ" || dict_id == "CC")
        return "TBL_AR";
    if (dict_id == "ST_GROUP") return "TBL_A3";
    return "TBL_87";
}

// Unlike the alias above, the answer ends with its dot, ready to stand before a field name.
// Customer groups and item groups are ordered through their master's alias, and what is not listed
// through the header's.
std::string Order_Fld_Table_Prefix(std::string_view dict_id) {
    if (dict_id == "AR_GROUP") return "AR_ACC.";
    if (dict_id == "ST_ITEM" || dict_id == "ST_STORE" || dict_id == "CC") return "INV_IT.";
    if (dict_id == "ST_GROUP") return "ST_ITEM.";
    return "INV.";
}

// "INV_IT.ITEM_ID" gives "ITEM_ID". A name without a dot gives empty text, not the name itself, so
// pass qualified fields only.
std::string Strip_Table_Alias(std::string_view qualified_fld) {
    const std::size_t dot = qualified_fld.find('.');
    return dot == std::string_view::npos ? std::string()
                                         : std::string(qualified_fld.substr(dot + 1));
}

// Three digits for 0 to 99: 7 gives "007" and 12 gives "012".
std::string Format_Period_No(int period_no) {
    const std::string digits = std::to_string(period_no);
    return period_no < 10 ? "00" + digits : "0" + digits;
}

void Init_Sales_Period_Rec(T_Sa_Sales_Rec& period) { period = T_Sa_Sales_Rec{}; }

void Init_Sales_Summary_Rec(SA_Sales_Info& info) { info = SA_Sales_Info{}; }

void Add_Period_Sales(int period_no, SA_Sales_Info& info, long double amount, long double qty) {
    // Guards the array index below, where period 1 is slot 0 and period 12 slot 11; a 0 would wrap
    // to a huge index in the unsigned cast.
    if (period_no < 1 || period_no > 12) return;
    T_Sa_Sales_Rec& period = info.Period_Sales[static_cast<std::size_t>(period_no - 1)];
    period.Amount += amount;
    period.Qty += qty;
}

// The derived totals are added as well, so both summaries need theirs calculated before, or
// Calc_Sales_Totals run on the result after; both ways agree, as the totals are plain sums and
// differences. A new figure in SA_Sales_Info is left out here until it is listed in
// Summed_Figures.
void Add_Sales_Info(const SA_Sales_Info& from, SA_Sales_Info& into) {
    for (long double SA_Sales_Info::*figure : Summed_Figures) into.*figure += from.*figure;
}

int Add_Sales_Kind_Figures(std::string_view type, SA_Sales_Info& info, long double gross,
                           long double total, long double net, long double cost, long double qty,
                           long double free_qty) {
    const Sales_Kind_Figures* kind = Kind_Figures_Of(type);
    // The 0 also tells the caller that the document was not counted.
    if (kind == nullptr) return 0;
    info.*(kind->Gross) += gross;
    info.*(kind->Total) += total;
    info.*(kind->Net) += net;
    info.*(kind->Cost) += cost;
    info.*(kind->Qty) += qty;
    info.*(kind->Free_Qty) += free_qty;
    // A cash return of 5 adds 5 to Cash_Ret_Quantity but takes 5 off Quantity, so the shared
    // quantities are already net of returns and need no step in Calc_Sales_Totals.
    const int sign = kind->Is_Return ? -1 : 1;
    info.Quantity += sign * qty;
    info.Free_Quantity += sign * free_qty;
    return sign;
}

// Assigns instead of adding, so it can run again after more documents. With net cash 100, net
// credit 50 and returns of 10 and 5, Net_Sales is 150 - 15 = 135.
void Calc_Sales_Totals(SA_Sales_Info& info) {
    info.Gross_Sales =
        info.Gross_Cash + info.Gross_Credit - (info.Gross_Ret_Cash + info.Gross_Ret_Credit);
    info.Total_Sales =
        info.Total_Cash + info.Total_Credit - (info.Total_Ret_Cash + info.Total_Ret_Credit);
    info.Net_Sales = info.Net_Cash + info.Net_Credit - (info.Net_Ret_Cash + info.Net_Ret_Credit);
    info.Total_Cost = info.Cash_Sales_Cost + info.Credit_Sales_Cost -
                      (info.Returned_Cash_Sales_Cost + info.Returned_Credit_Sales_Cost);
}

int Calc_Sales_Summary(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, SA_Sales_Info& info, char net_flag, char qty_flag,
                       int first_period, const Text_Lines* conditions) {
    // Cleared before the read, so a failed query leaves a summary of zeros and not the figures of
    // an earlier call.
    Init_Sales_Summary_Rec(info);
    O_Flds range;
    range.Add_Date_Fld("FROM_DATE", from_date);
    range.Add_Date_Fld("TO_DATE", to_date);
    O_Data_Table docs;
    if (const int error = Fast_Sql_To_Data_Table_Params(
            session_id, Sales_Summary_Query(net_flag, conditions), &range, docs);
        error != 0)
        return error;
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    for (int row = 0; row < docs.Rows_Count(); ++row) {
        // Trimmed because the kinds are matched exactly; a blank-padded type would add nothing.
        const std::string type = Trim_Text(docs.Get_Cell_AsText("FLAG_TYPE", row));
        const long double doc_total = docs.Get_Cell_AsNum("INV_TOTAL_VAL", row);
        // Spreads what the header takes off or adds over the lines' net total. A header total of
        // 200 with a net of 180 gives 0.9; at rate 2, lines of 200 then make a net of 200 × 0.9 ×
        // 2 = 360. The test also avoids a division by 0.
        const long double ratio =
            doc_total > 0 ? docs.Get_Cell_AsNum("INV_NET_VAL", row) / doc_total : 1;
        long double rate = docs.Get_Cell_AsNum("CURR_RATE", row);
        // A rate of 0 would wipe out the document's gross and net.
        if (rate == 0) rate = 1;
        const long double total = docs.Get_Cell_AsNum("DETAIL_NET_TOTAL", row);
        long double net = total * ratio * rate;
        // Any other flag leaves the quantities at 0; the cost is still added.
        long double qty = qty_flag == '0' ? docs.Get_Cell_AsNum("SUM_QTY", row) : 0;
        // Gross and net carry the rate; the total goes in without it, and the cost as the query
        // summed it. The last argument is 0, so the free quantities stay 0 in this summary.
        const int sign =
            Add_Sales_Kind_Figures(type, info, docs.Get_Cell_AsNum("DETAIL_TOTAL", row) * rate,
                                   total, net, docs.Get_Cell_AsNum("SUM_COST", row), qty, 0);
        // Passes over documents of other kinds and, when no periods are asked for, saves the
        // period lookup on each row.
        if (sign == 0 || first_period <= 0) continue;
        // The sign is applied only now: the kind's figures above needed the unsigned values, while
        // a period holds sales less returns in one figure.
        net *= sign;
        qty *= sign;
        const std::string date = Trim_Text(docs.Get_Cell_AsText("DOC_DATE", row)).substr(0, 10);
        // Makes first_period slot 1: with 4, a document of period 6 goes into slot 3. One of
        // period 3 gives 0 and one of period 16 gives 13; Add_Period_Sales ignores both, yet they
        // still count in the kind's figures and the totals.
        Add_Period_Sales(Get_Date_Period_Num(session_id, "SA", comp_id, date) - first_period + 1,
                         info, net, qty);
    }
    // Runs after the loop, since it reads the finished figures of all four kinds; with no rows the
    // totals are 0.
    Calc_Sales_Totals(info);
    return 0;
}

}  // namespace qzv
