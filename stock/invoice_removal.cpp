// Compacting a service centre's sales history.
#include "stock/invoice_removal.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_progress.h"

namespace qzv {

namespace {

// Each serial adds one bound value and one OR term to a delete, so this caps the size of a
// statement: 1200 serials run as batches of 500, 500 and 200.
constexpr std::size_t Removal_Serials_Per_Statement = 500;

// The SQL texts below refer to these three names as :FROM_DATE, :TO_DATE and :LOC_ID, so a field
// renamed here must be renamed there too. LOC_ID is passed even to the returns query that leaves
// out its centre condition.
void Removal_Range(const T_Inv_Removal_Window& window, std::string_view loc_id, O_Flds& params) {
    params.Add_Date_Fld("FROM_DATE", window.From_Date);
    params.Add_Date_Fld("TO_DATE", window.To_Date);
    params.Add_Text_Fld("LOC_ID", loc_id);
}

// A NULL flag counts as not void. The outer parentheses keep the "or" together when callers put
// the text after an "And".
std::string Not_Void(std::string_view alias) {
    const std::string column = std::string(alias) + ".VOID";
    return "(" + column + " < " + Sql_Text_Literal("1") + " or " + column + " is NULL)";
}

// The first column of every row, trimmed.
int Read_Serials(std::string_view session_id, const Text_Lines& read, const O_Flds& params,
                 std::vector<std::string>& serials) {
    // The cell is fetched by name, so every select passed in must yield a column called S_SERIAL.
    // Serials are appended to what the vector already holds, and a failed read appends nothing.
    O_Data_Table rows;
    if (const int error = Fast_Sql_To_Data_Table_Params(session_id, read, &params, rows);
        error != 0)
        return error;
    for (int i = 0; i < rows.Rows_Count(); ++i)
        serials.push_back(Trim_Text(rows.Get_Cell_AsText("S_SERIAL", i)));
    return 0;
}

// "FLAG_TYPE;DOC_ID;ITEM_ID;GIFT_TYPE" of a row whose type and number columns are named.
std::string Removal_Line_Key(const O_Data_Table& rows, int row) {
    // The three reads in Compact_Invoice_Window meet through this key, for example "CR;1001;A5;0".
    // A select that feeds it must name its columns this way, with an alias where the table calls
    // them something else.
    return Trim_Text(rows.Get_Cell_AsText("FLAG_TYPE", row)) + ";" +
           Trim_Text(rows.Get_Cell_AsText("DOC_ID", row)) + ";" +
           Trim_Text(rows.Get_Cell_AsText("ITEM_ID", row)) + ";" +
           Trim_Text(rows.Get_Cell_AsText("GIFT_TYPE", row));
}

// A window line and what was returned and issued of it.
struct Removal_Line {
    std::string Item_Serial, Inv_Serial;
    // Compact_Invoice_Window fills the two serials and these three numbers by position, so their
    // order must match its braces. The quantities on the next line start at 0 and are summed up
    // afterwards.
    long double Qty = 0, St_Qty = 0, Net_Value = 0;
    long double Ret_Qty = 0, Ret_St_Qty = 0, Stock_Qty = 0;
};

// RET returns ORG: a credit return of a credit invoice or a cash return of a cash invoice.
std::string Return_Of_Invoice() {
    // The outer parentheses hold the "Or" inside this one condition; without them the conditions
    // appended after it would bind to the second pair only.
    return "And ((RET.FLAG_TYPE = " + Sql_Text_Literal("RD") +
           " And ORG.FLAG_TYPE = " + Sql_Text_Literal("CR") +
           ") Or (RET.FLAG_TYPE = " + Sql_Text_Literal("RC") +
           " And ORG.FLAG_TYPE = " + Sql_Text_Literal("CA") + "))";
}

// The returns of the window ("RD" of "CR", "RC" of "CA") whose returned invoice or own date lies
// in the window; only those of the centre's invoices when the other centres' stay. With `lines`
// the returns' lines (DETAIL) are joined.
Text_Lines Window_Returns_Sql(std::string_view select, bool centre_only, bool lines) {
    Text_Lines sql{std::string(select), "From &AR_INV_TBL RET", "     ,&AR_INV_TBL ORG"};
    if (lines) sql.add("     ,&SA_Invoices_Items_Tbl DETAIL");
    // The join is on the invoice number alone; the type pairs from Return_Of_Invoice decide which
    // returns belong to which invoices.
    sql.add("Where ORG.DOC_ID = RET.ORG_INV_ID");
    if (lines) sql.add("And DETAIL.DOC_TYPE = RET.FLAG_TYPE And DETAIL.DOC_ID = RET.DOC_ID");
    // There is no void test here, so void returns are deleted too, although Compact_Invoice_Window
    // leaves them out when it sums returned quantities.
    const std::string conditions[] = {
        Return_Of_Invoice(), "And ((ORG.DOC_DATE >= :FROM_DATE And ORG.DOC_DATE <= :TO_DATE)",
        "  Or (RET.DOC_DATE >= :FROM_DATE And RET.DOC_DATE <= :TO_DATE))"};
    for (const std::string& line : conditions) sql.add(line);
    if (centre_only) sql.add("And ORG.SL_LOC_ID = :LOC_ID");
    return sql;
}

// Both serial lists are read before anything is deleted, because the lines are found through the
// return headers and both selects join the returned invoices. It must therefore run while those
// invoices still exist. It opens no transaction and relies on the one its caller runs it in.
int Delete_Window_Returns(std::string_view session_id, const O_Flds& params, bool centre_only) {
    DS_Process_Cap2("مسح فواتير المرتجع", "Remove ret invoices");
    std::vector<std::string> lines, headers;
    int error = Read_Serials(
        session_id, Window_Returns_Sql("Select DETAIL.S_SERIAL", centre_only, true), params, lines);
    if (error == 0)
        error =
            Read_Serials(session_id, Window_Returns_Sql("Select RET.S_SERIAL", centre_only, false),
                         params, headers);
    if (error == 0) error = Delete_Rows_By_Serial(session_id, "SA_Invoices_Items_Tbl", lines);
    if (error == 0) error = Delete_Rows_By_Serial(session_id, "AR_INV_TBL", headers);
    return error;
}

}  // namespace

bool Next_Inv_Removal_Window(std::string_view session_id, std::string_view after,
                             std::string_view to_date, int days, T_Inv_Removal_Window& window) {
    // An empty `after` starts from the oldest invoice. The dates are compared as text, so they
    // must share a form that sorts by date, such as 2024-03-01.
    if (!after.empty() && after >= to_date) return false;
    Text_Lines read{"Select MIN(DOC_DATE) As DOC_DATE From &AR_INV_TBL"};
    O_Flds params;
    if (!after.empty()) {
        read.add("Where DOC_DATE > :AFTER_DATE");
        params.Add_Date_Fld("AFTER_DATE", after);
    }
    O_Data_Table rows;
    if (Fast_Sql_To_Data_Table_Params(session_id, read, &params, rows) != 0 ||
        rows.Rows_Count() == 0)
        return false;
    // MIN over no matching invoices still gives one row, holding NULL, so the row count alone
    // can't tell that the history has ended; the empty value does. The cut to 10 characters drops
    // a time of day after the date.
    const std::string first = Trim_Text(rows.Get_Cell_AsText("DOC_DATE", 0)).substr(0, 10);
    if (Is_Empty_Value(first)) return false;
    window.From_Date = first;
    // Starting at an actual invoice date skips empty stretches. A first date of 2024-01-01 with 60
    // days ends at 2024-03-01, or at `to_date` if that is earlier. Only the end is cut: the start
    // may lie past `to_date`, which Run_Invoice_Removal tests before it uses the window.
    window.To_Date = std::min(Add_Days_To_Date(first, days), std::string(to_date));
    return true;
}

int Delete_Rows_By_Serial(std::string_view session_id, std::string_view table,
                          const std::vector<std::string>& serials, int* statements) {
    DS_Process_Cap2("مسح بيانات الملف " + std::string(table),
                    "delete data from table " + std::string(table));
    // An empty list runs no statement and answers 0. An error stops the loop with the earlier
    // batches already executed, so callers that need all or nothing must hold a transaction, as
    // those in this file do.
    for (std::size_t start = 0; start < serials.size(); start += Removal_Serials_Per_Statement) {
        const std::size_t end = std::min(serials.size(), start + Removal_Serials_Per_Statement);
        T_Sql_Params params;
        Text_Lines sql{"delete from &" + std::string(table), "where"};
        // Builds "(S_SERIAL=..) OR (S_SERIAL=..)" with a fresh parameter set for each batch; the
        // text that Add returns stands in the statement for the value.
        for (std::size_t i = start; i < end; ++i)
            sql.add(std::string(i == start ? "(S_SERIAL=" : " OR (S_SERIAL=") +
                    params.Add(IS_TEXT, serials[i]) + ")");
        if (const int error = Exec_Sql_Lines_With_Params(session_id, sql, nullptr, &params);
            error != 0)
            return error;
        if (statements != nullptr) ++*statements;
    }
    return 0;
}

int Remove_Other_Centre_Invoices(std::string_view session_id, std::string_view loc_id,
                                 const T_Inv_Removal_Window& window) {
    DS_Process_Cap1("مسح فواتير الفروع الأخرى", "Remove other branches invoices");
    return Write_In_Session_Transaction(session_id, [&] {
        DS_Process_Cap2("مسح فواتير الفروع الأخرى", "delete other branches invoices");
        O_Flds params;
        Removal_Range(window, loc_id, params);
        // Void invoices go with their lines as the others do: no line is left without its head.
        const std::string others =
            "And INV.SL_LOC_ID <> :LOC_ID And INV.DOC_DATE >= :FROM_DATE And INV.DOC_DATE <= "
            ":TO_DATE";
        std::vector<std::string> lines, headers;
        int error = Read_Serials(
            session_id,
            {"Select DETAIL.S_SERIAL", "From &AR_INV_TBL INV", "  ,&SA_Invoices_Items_Tbl DETAIL",
             "Where DETAIL.DOC_TYPE = INV.FLAG_TYPE", "And DETAIL.DOC_ID = INV.DOC_ID", others},
            params, lines);
        // "Where 1 = 1" is there only so that the shared condition, which begins with "And", can
        // follow it.
        if (error == 0)
            error = Read_Serials(
                session_id, {"Select INV.S_SERIAL From &AR_INV_TBL INV", "Where 1 = 1", others},
                params, headers);
        if (error == 0) error = Delete_Rows_By_Serial(session_id, "SA_Invoices_Items_Tbl", lines);
        if (error == 0) error = Delete_Rows_By_Serial(session_id, "AR_INV_TBL", headers);
        return error;
    });
}

int Compact_Invoice_Window(std::string_view session_id, std::string_view loc_id,
                           const T_Inv_Removal_Window& window, bool other_centres_removed) {
    // All reading and calculation is done in memory first; the transaction at the end holds only
    // the deletes and updates together with the read of the returns to delete. The steps are: load
    // the invoice lines, add returned and issued quantities to them by key, split them into
    // removed and kept, then write.
    O_Flds params;
    Removal_Range(window, loc_id, params);
    // Used for both the invoice lines and the issued quantities, so the two reads cover the same
    // invoices and their keys can match.
    const std::string window_invoices =
        "And " + Not_Void("HEAD") + " And HEAD.FLAG_TYPE In (" + Sql_Text_Literal("CR") + "," +
        Sql_Text_Literal("CA") +
        ") And HEAD.SL_LOC_ID = :LOC_ID And HEAD.DOC_DATE >= :FROM_DATE And HEAD.DOC_DATE <= "
        ":TO_DATE";

    DS_Process_Cap2("ملئ أصناف الفواتير", "Fill Invoices Items");
    O_Data_Table rows;
    // An invoice without lines gives no row in this join, so it is never listed for removal and
    // stays.
    if (const int error = Fast_Sql_To_Data_Table_Params(
            session_id,
            {"select HEAD.DOC_ID,HEAD.FLAG_TYPE,TRANS.ITEM_ID,TRANS.GIFT_TYPE",
             ",TRANS.S_SERIAL as ITEM_SERIAL,HEAD.S_SERIAL As INV_SERIAL",
             ",TRANS.QTY,TRANS.ST_QTY,TRANS.NET_VALUE", "from &AR_INV_TBL HEAD",
             "  ,&SA_Invoices_Items_Tbl TRANS", "where TRANS.DOC_ID = HEAD.DOC_ID",
             "And TRANS.DOC_TYPE = HEAD.FLAG_TYPE", window_invoices,
             "order by HEAD.FLAG_TYPE,HEAD.DOC_ID,TRANS.ITEM_ID"},
            &params, rows);
        error != 0)
        return error;
    std::vector<Removal_Line> lines;
    std::map<std::string, std::size_t> first_line;  // the first line of each key
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        lines.push_back({Trim_Text(rows.Get_Cell_AsText("ITEM_SERIAL", i)),
                         Trim_Text(rows.Get_Cell_AsText("INV_SERIAL", i)),
                         rows.Get_Cell_AsNum("QTY", i), rows.Get_Cell_AsNum("ST_QTY", i),
                         rows.Get_Cell_AsNum("NET_VALUE", i)});
        // emplace doesn't overwrite, so when an invoice repeats an item and gift type, the
        // returned and issued quantities all go to the first of those lines.
        first_line.emplace(Removal_Line_Key(rows, i), lines.size() - 1);
    }
    // Answers null for a key that has no invoice line, and the callers then skip that row. The
    // pointers stay valid because `lines` is complete by now and no longer grows.
    const auto line_of = [&](const O_Data_Table& found, int row) -> Removal_Line* {
        const auto at = first_line.find(Removal_Line_Key(found, row));
        return at == first_line.end() ? nullptr : &lines[at->second];
    };

    DS_Process_Cap2("ملئ أصناف مرتجع الفواتير", "Fill Ret. Invoices Items");
    O_Data_Table returns;
    // The number and type selected are those of the returned invoice, not of the return, so that
    // the key leads to the line that was sold.
    if (const int error = Fast_Sql_To_Data_Table_Params(
            session_id,
            {"select ORG.DOC_ID,ORG.FLAG_TYPE,RET_ITEM.ITEM_ID,RET_ITEM.GIFT_TYPE",
             ",RET_ITEM.QTY,RET_ITEM.ST_QTY", "from &AR_INV_TBL RET", "  ,&AR_INV_TBL ORG",
             "  ,&SA_Invoices_Items_Tbl RET_ITEM", "where RET_ITEM.DOC_ID = RET.DOC_ID",
             "And RET_ITEM.DOC_TYPE = RET.FLAG_TYPE", "And RET.ORG_INV_ID = ORG.DOC_ID",
             Return_Of_Invoice(), "And " + Not_Void("RET"), "And " + Not_Void("ORG"),
             "And ORG.SL_LOC_ID = :LOC_ID",
             "And ORG.DOC_DATE >= :FROM_DATE And ORG.DOC_DATE <= :TO_DATE",
             "order by RET.FLAG_TYPE,RET.DOC_ID,RET_ITEM.ITEM_ID"},
            &params, returns);
        error != 0)
        return error;
    for (int i = 0; i < returns.Rows_Count(); ++i)
        if (Removal_Line* line = line_of(returns, i)) {
            // An invoice line can be returned in several parts, so the quantities add up over all
            // matching rows.
            line->Ret_Qty += returns.Get_Cell_AsNum("QTY", i);
            line->Ret_St_Qty += returns.Get_Cell_AsNum("ST_QTY", i);
        }

    DS_Process_Cap2("ملئ كميات أصناف المستندات المخزنية", "Fill stock Items qty");
    O_Data_Table issued;
    // The voucher points to its invoice by ORG_VOU and TRNSF_TYPE. RATIO is aliased to GIFT_TYPE
    // because the key reads that name. Vouchers whose NO_MODIFY is "1" or above aren't counted.
    if (const int error = Fast_Sql_To_Data_Table_Params(
            session_id,
            {"Select HEAD.FLAG_TYPE,HEAD.DOC_ID,ST_IT.ITEM_ID,ST_IT.RATIO as GIFT_TYPE, ST_IT.QTY",
             "from &AR_INV_TBL HEAD", "  ,&ST_Trans_Headers_Tbl ST_HEAD",
             "  ,&ST_Trans_Details_Tbl ST_IT",
             "where ST_HEAD.TRANS_TYPE = " + Sql_Text_Literal("SL_IS_SLO_O"),
             "And (ST_HEAD.NO_MODIFY < " + Sql_Text_Literal("1") + " or ST_HEAD.NO_MODIFY is NULL)",
             "And ST_HEAD.ORG_VOU = HEAD.DOC_ID And ST_HEAD.TRNSF_TYPE = HEAD.FLAG_TYPE",
             "And ST_IT.TRANS_TYPE = ST_HEAD.TRANS_TYPE And ST_IT.VOU_ID = ST_HEAD.VOU_ID",
             window_invoices, "order by HEAD.FLAG_TYPE,HEAD.DOC_ID,ST_IT.ITEM_ID"},
            &params, issued);
        error != 0)
        return error;
    for (int i = 0; i < issued.Rows_Count(); ++i)
        if (Removal_Line* line = line_of(issued, i))
            line->Stock_Qty += issued.Get_Cell_AsNum("QTY", i);

    DS_Process_Cap2("ملئ البيانات", "Fill Data");
    std::vector<std::string> removed_lines, removed_invoices;
    std::set<std::string> kept_invoices, listed;
    std::vector<const Removal_Line*> kept_lines;
    for (const Removal_Line& line : lines) {
        // With QTY 10, 2 returned, ST_QTY 3, 1 of it returned, and 4 issued by vouchers, the rest
        // is 10 - 2 - (3 - 1) - 4 = 2 and the line is kept; with 6 issued it is 0 and the line
        // goes.
        const long double rest =
            line.Qty - line.Ret_Qty - (line.St_Qty - line.Ret_St_Qty) - line.Stock_Qty;
        if (rest <= 0) {
            removed_lines.push_back(line.Item_Serial);
            // The set lets each invoice into the list once, however many of its lines are removed.
            if (listed.insert(line.Inv_Serial).second) removed_invoices.push_back(line.Inv_Serial);
        } else {
            kept_lines.push_back(&line);
            kept_invoices.insert(line.Inv_Serial);
        }
    }
    DS_Process_Cap2("تعديل قوائم الفواتير", "Update Invoices Lists");
    // This has to wait until all lines are sorted: an invoice may have been listed for a removed
    // line before one of its kept lines was seen.
    std::erase_if(removed_invoices,
                  [&](const std::string& serial) { return kept_invoices.contains(serial); });

    return Write_In_Session_Transaction(session_id, [&] {
        // Returns go first because finding them joins the invoices that the next deletes remove.
        // They must also go in the same transaction as the quantity updates: if they stayed, a
        // later run would subtract them again from quantities that are already net.
        int error = Delete_Window_Returns(session_id, params, !other_centres_removed);
        DS_Process_Cap2("مسح الفواتير بدون بواقي", "Remove invocies");
        if (error == 0)
            error = Delete_Rows_By_Serial(session_id, "SA_Invoices_Items_Tbl", removed_lines);
        if (error == 0) error = Delete_Rows_By_Serial(session_id, "AR_INV_TBL", removed_invoices);
        DS_Process_Cap2("تعديل كميات الفواتير", "Update Invoices Qty");
        for (const Removal_Line* line : kept_lines) {
            if (error != 0) break;
            // In the example above the line is written with QTY 8 and ST_QTY 2, and a NET_VALUE of
            // 5 gives NET_TOTAL 40. The issued quantity only decides whether the line stays; it
            // isn't taken off here, since the vouchers remain and are counted again by a later
            // run.
            const long double qty = line->Qty - line->Ret_Qty;
            O_Flds set;
            set.Add_Num_Fld("QTY", qty);
            set.Add_Num_Fld("ST_QTY", line->St_Qty - line->Ret_St_Qty);
            set.Add_Num_Fld("NET_TOTAL", qty * line->Net_Value);
            O_Flds key;
            key.Add_Text_Fld("S_SERIAL", line->Item_Serial);
            error = Write_Std_Rec(session_id, "SA", "SA_Invoices_Items_Tbl", set, key, true);
        }
        return error;
    });
}

int Run_Invoice_Removal(std::string_view session_id, const T_Inv_Removal_Run& run,
                        std::vector<T_Inv_Removal_Failure>& failures) {
    failures.clear();
    T_Inv_Removal_Window window;
    int count = 0;
    if (!Next_Inv_Removal_Window(session_id, "", run.To_Date, run.Divided_Days, window)) return 0;
    // The window search doesn't compare the first invoice found with the run's date, so this test
    // ends the walk when the next invoice is later.
    while (window.From_Date <= run.To_Date) {
        ++count;
        if (run.On_Window) run.On_Window(window, count);
        int error = 0;
        if (run.Remove_Other_Centres)
            error = Remove_Other_Centre_Invoices(session_id, run.Loc_Id, window);
        if (error == 0)
            error =
                Compact_Invoice_Window(session_id, run.Loc_Id, window, run.Remove_Other_Centres);
        // A failure is recorded and the walk goes on; the window still counts in the number
        // answered.
        if (error != 0) failures.push_back({window, error});
        // Copied because the next call takes this date as a view while it overwrites `window`.
        const std::string end = window.To_Date;
        if (!Next_Inv_Removal_Window(session_id, end, run.To_Date, run.Divided_Days, window)) break;
    }
    DS_Reset_Process();
    return count;
}

}  // namespace qzv
