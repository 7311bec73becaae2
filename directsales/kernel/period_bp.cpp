// The BP and BV queries and the period table.
#include "directsales/kernel/period_bp.h"

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/sa_params.h"

namespace qzv {

namespace {

// The period and distributor conditions of the period table's delete and rebuild.
void Add_Period_Distr_Conditions(std::string_view distr_id, std::string_view period_no,
                                 Text_Lines& lines) {
    // An empty argument adds no condition, so with both empty the statement covers all periods and
    // distributors. The columns carry no alias because the same lines serve both the delete and
    // the rebuild's select.
    if (!period_no.empty()) lines.add("    And PERIOD_NO =" + Sql_Text_Literal(period_no));
    if (!distr_id.empty()) lines.add("    And DISTR_ID =" + Sql_Text_Literal(distr_id));
}

// The first and last date of the period of module "SA"; empty without periods.
void Period_Dates(std::string_view session_id, int period_no, std::string& from, std::string& to) {
    const o_periods_basic* periods = Get_Comp_Periods(session_id, "SA");
    // Without periods both dates stay as the caller passed them, which is empty for the callers
    // here.
    if (periods == nullptr) return;
    from = periods->Start_Date_Of_Period(period_no);
    to = periods->End_Date_Of_Period(period_no);
}

std::string Distr_Condition(std::string_view distr_id) {
    // The alias A must match the invoice table's alias in Net_BP_BV_Sql.
    return "A.DISTR_ID =" + Sql_Text_Literal(distr_id);
}

// A date that holds a digit 1-9 bounds the search.
bool Is_Given_Date(std::string_view date) { return !Has_No_Nonzero_Digit(date); }

}  // namespace

int Delete_Period_BP_BV(std::string_view session_id, std::string_view distr_id,
                        std::string_view period_no) {
    // DISTR_ID = DISTR_ID holds for each row with a distributor and gives the optional And lines a
    // Where to follow.
    Text_Lines lines{"Delete From &DS_DISTR_PERIOD_TBL ", " Where DISTR_ID = DISTR_ID"};
    Add_Period_Distr_Conditions(distr_id, period_no, lines);
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

int Rebuild_Period_BP_BV(std::string_view session_id, std::string_view distr_id,
                         std::string_view period_no) {
    // Each document counts with its own VOU_SIGN. Invoices without a distributor are left out; the
    // delete's DISTR_ID = DISTR_ID does not match a NULL, so such rows would pile up with each
    // rebuild.
    Text_Lines lines{
        "Insert Into &DS_DISTR_PERIOD_TBL (DISTR_ID,PERIOD_NO,BP,BV)",
        "   Select DISTR_ID,PERIOD_NO,SUM( TOTAL_BP * VOU_SIGN ),SUM( TOTAL_BV*VOU_SIGN )",
        "     From &AR_INV_TBL",
        "     Where FLAG_TYPE in (\"CA\",\"CR\"",
        "     ,\"RC\",\"RD\")",
        "     And NOT DISTR_ID is NULL",
        "     AND (VOID < \"1\" or VOID is NULL)"};
    // The insert and the delete get the same conditions, so just the rows about to be written
    // again are removed.
    Add_Period_Distr_Conditions(distr_id, period_no, lines);
    lines.add("     GROUP BY DISTR_ID,PERIOD_NO");
    // The old rows stay when the new ones cannot be written: the bonus calculation never reads
    // a table emptied by a failed rebuild.
    return Write_In_Session_Transaction(session_id, [&] {
        // A failed delete returns before the insert, which would otherwise add a second set of
        // rows beside the old ones.
        if (const int r = Delete_Period_BP_BV(session_id, distr_id, period_no); r != 0) return r;
        return Exec_Sql_Lines(session_id, lines, nullptr);
    });
}

// Builds a query giving one row per FLAG_TYPE with discounted but unsigned sums; Calc_Net_BP_BV
// applies the sign. A TOTAL_BP of 200 with a DISC_RATIO of 10 counts as 180. An empty prefix means
// all distributors, not an empty downline.
Text_Lines Net_BP_BV_Sql(std::string_view icode_prefix, std::string_view from_date,
                         std::string_view to_date, std::string_view extra_condition) {
    // 100.0: integer columns would divide as integers on SQLite.
    Text_Lines lines{
        "Select A.FLAG_TYPE,Sum(A.TOTAL_BP*((100.0-A.DISC_RATIO)/100.0)) As TOTAL_BP,"
        "Sum(A.TOTAL_BV*((100.0-A.DISC_RATIO)/100.0)) As TOTAL_BV"};
    if (icode_prefix.empty()) {
        lines.add("From &AR_INV_TBL A");
        lines.add(",&DS_DISTR_TBL B");
    } else {
        // A downline leads the join (SQLite keeps the order of a cross join): the database walks
        // the range of the downline's codes and reads each distributor's invoices of the dates
        // by DISTR_ID;DOC_DATE, rather than every invoice of the dates.
        lines.add("From &DS_DISTR_TBL B");
        lines.add("Cross Join &AR_INV_TBL A");
    }
    // In both forms this drops invoices whose DISTR_ID has no row in the distributor table, even
    // when no downline is asked for.
    lines.add("Where A.DISTR_ID = B.DISTR_ID");
    lines.add("AND (A.VOID < \"1\" or A.VOID is NULL)");
    if (!icode_prefix.empty())
        lines.add("And " + ICode_Downline_Condition("B.ICODE", icode_prefix));
    if (!from_date.empty()) lines.add("And  A.DOC_DATE >= " + Sql_Text_Literal(from_date));
    if (!to_date.empty()) lines.add("And  A.DOC_DATE <= " + Sql_Text_Literal(to_date));
    // The text goes in as it stands and may use the aliases A and B. A condition with OR at its
    // top level must bring its own brackets, since And binds tighter.
    if (!extra_condition.empty()) lines.add("And  " + std::string(extra_condition));
    lines.add("Group By A.FLAG_TYPE");
    return lines;
}

int Calc_Net_BP_BV(std::string_view session_id, std::string_view icode_prefix,
                   std::string_view from_date, std::string_view to_date,
                   std::string_view extra_condition, T_DS_Net_BP_BV& out) {
    // Reset first, so a query that cannot be opened leaves zeros. The answer is 0 in that case
    // too, so the result does not tell a failure from a period without invoices.
    out = {};
    O_Query query;
    if (Open_Sql_Lines(session_id, Net_BP_BV_Sql(icode_prefix, from_date, to_date, extra_condition),
                       nullptr, query) != 0)
        return 0;
    for (; !query.Eof(); query.Next()) {
        const std::string kind = query.AsText_trim("FLAG_TYPE");
        // Kinds other than these four keep sign 0 and add nothing. A CA sum of 500 and an RC sum
        // of 120 give a net of 380.
        long double sign = 0;
        if (kind == "CA" || kind == "CR")
            sign = 1;
        else if (kind == "RC" || kind == "RD")
            sign = -1;
        out.BP += sign * query.AsNum("TOTAL_BP");
        out.BV += sign * query.AsNum("TOTAL_BV");
    }
    return 0;
}

// Translates the period into its first and last date and sums by DOC_DATE, not by the PERIOD_NO
// stored on the invoices. An empty icode would take in all distributors.
int Calc_Subtree_Period_BP_BV(std::string_view session_id, std::string_view icode, int period_no,
                              std::string_view extra_condition, T_DS_Net_BP_BV& out) {
    std::string from, to;
    Period_Dates(session_id, period_no, from, to);
    return Calc_Net_BP_BV(session_id, icode, from, to, extra_condition, out);
}

int Calc_Distr_Period_BP_BV(std::string_view session_id, std::string_view distr_id, int period_no,
                            T_DS_Net_BP_BV& out) {
    std::string from, to;
    Period_Dates(session_id, period_no, from, to);
    // The empty prefix skips the downline form of the query; the distributor condition alone
    // narrows it.
    return Calc_Net_BP_BV(session_id, "", from, to, Distr_Condition(distr_id), out);
}

int Calc_Distr_Net_BP_BV(std::string_view session_id, std::string_view distr_id,
                         std::string_view from_date, std::string_view to_date,
                         std::string_view extra_condition, T_DS_Net_BP_BV& out) {
    std::string condition(extra_condition);
    // The AND is added only after a given condition, as a leading one would break the SQL.
    if (!condition.empty()) condition += " AND ";
    condition += Distr_Condition(distr_id);
    return Calc_Net_BP_BV(session_id, "", from_date, to_date, condition, out);
}

std::string Other_Invoices_Condition(std::string_view alias, std::string_view flag_type,
                                     std::string_view doc_id) {
    // A document without an id yet has nothing to exclude; the empty text adds no condition in the
    // net BP queries.
    if (Is_Empty_Text(doc_id)) return {};
    const std::string a(alias);
    // The alias is passed without its dot: "A" gives Not (A.FLAG_TYPE = ... And A.DOC_ID = ...).
    // Kind and id are tested together, so a document of another kind with the same id still
    // counts.
    return "Not (" + a + ".FLAG_TYPE = " + Sql_Text_Literal(flag_type) + " And " + a +
           ".DOC_ID = " + Sql_Text_Literal(doc_id) + ")";
}

int Get_Distr_Net_BP(std::string_view session_id, std::string_view distr_id,
                     std::string_view from_date, std::string_view to_date,
                     std::string_view extra_condition) {
    T_DS_Net_BP_BV net;
    // The result needs no check: Calc_Net_BP_BV answers 0 on each path and leaves zeros when its
    // query cannot be opened.
    Calc_Distr_Net_BP_BV(session_id, distr_id, from_date, to_date, extra_condition, net);
    return static_cast<int>(net.BP);  // toward zero
}

int Get_Ret_Inv_BP(std::string_view session_id, std::string_view return_kind,
                   std::string_view returned_inv_id) {
    // Adds up TOTAL_BP as stored on the documents of this kind that refer back to the invoice,
    // with neither the discount nor the sign of the net sums.
    const Text_Lines lines{"Select Sum(A.TOTAL_BP) As BP", "From &AR_INV_TBL A",
                           "Where A.FLAG_TYPE =" + Sql_Text_Literal(return_kind),
                           "And  A.ORG_INV_ID = " + Sql_Text_Literal(returned_inv_id)};
    return Get_Sql_Int(session_id, lines, "BP");
}

char Distr_Has_BP_Invoice(std::string_view session_id, std::string_view distr_id,
                          std::string_view from_date, std::string_view to_date) {
    Text_Lines lines{"select sum(A.TOTAL_BP) as TOTAL_BP_COUNT", "from &AR_INV_TBL A",
                     "where A.TOTAL_BP > 0", "and A.DISTR_ID = " + Sql_Text_Literal(distr_id)};
    // A blank date, or one made only of zeros, sets no bound on that side.
    if (Is_Given_Date(from_date)) lines.add("and A.DOC_DATE >= " + Sql_Text_Literal(from_date));
    if (Is_Given_Date(to_date)) lines.add("and A.DOC_DATE <= " + Sql_Text_Literal(to_date));
    O_Query query;
    // A sum without Group By yields one row even when no invoice matches, so it is the test on the
    // sum below, not Eof, that normally answers '0' for a distributor without invoices.
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0 || query.Eof()) return '0';
    return query.AsNum("TOTAL_BP_COUNT") > 0 ? '1' : '0';
}

int Get_Distr_Activation_BP(std::string_view session_id, std::string_view service_center,
                            std::string_view distr_id, std::string_view excluded_doc_id,
                            std::string_view from_date, std::string_view to_date) {
    // The excluded document is matched by DOC_ID alone, whatever its kind, unlike in
    // Other_Invoices_Condition. Both dates go into the query unconditionally, so the caller must
    // give real ones.
    Text_Lines lines{"select SUM(A.TOTAL_BP*A.VOU_SIGN) as TOTAL_BP",
                     "from &AR_INV_TBL A",
                     "where A.DOC_DATE >=" + Sql_Text_Literal(from_date),
                     "and A.DOC_DATE <=" + Sql_Text_Literal(to_date),
                     "and A.DISTR_ID = " + Sql_Text_Literal(distr_id),
                     "and A.DOC_ID <> " + Sql_Text_Literal(excluded_doc_id),
                     "and A.FLAG_TYPE in (\"CA\",\"CR\",\"RC\",\"RD\")",
                     "AND (A.VOID < \"1\" or A.VOID is NULL)"};
    // With the parameter at '0' only invoices of the given service center count; otherwise the
    // distributor's invoices from all locations do.
    if (Get_SA_Params().Logic("DS_ACTIVATION_FOR_COMP") == Logic_False)
        lines.add("and A.SL_LOC_ID = " + Sql_Text_Literal(service_center));
    return Get_Sql_Int(session_id, lines, "TOTAL_BP");
}

}  // namespace qzv
