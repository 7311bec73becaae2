/*
 * Turns a cleaned spreadsheet table into inserts, updates or deletes on one month's bonus rows.
 * The run's kind decides everything: it fixes the table's columns, and later which columns are
 * read back by name, so the same kind must be used for defining and applying. The expected order
 * is define the columns, load the rows, clean the ids, then apply. Adding, modifying and stopping
 * write row by row, while removal first gathers the ids and deletes them together at the end.
 * Amounts, status and reason travel as field lists, and the period narrows every update and
 * delete.
 */
#include "bonus/bonus_adjustments.h"

#include <utility>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/key_list_writes.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

constexpr std::string_view Adjust_Table = "DS_MONTH_DISTR_NET_BONUS_TEMP_TBL";

// Compares the whole text, not just its first letter: "Code" lies between "A" and "Z" and is a
// heading, while "Z1" sorts after "Z" and is not. Ids starting with a digit and empty ids sort
// before "A" and stay.
bool Adjust_Heading_Id(std::string_view id) {
    return (id >= "a" && id <= "z") || (id >= "A" && id <= "Z");
}

// STOP and REMOVE name the type only for the monthly or title bonus; "ALL" takes every type.
bool Adjust_Names_Type(std::string_view type) { return type == "1" || type == "2"; }

// Only a result of 0 counts as found; any other code puts the distributor among the unknown ones.
bool Adjust_Distr_Known(std::string_view session_id, std::string_view distr_id) {
    O_Flds keys;
    keys.Add_Text_Fld("DISTR_ID", distr_id);
    return Table_Rec_Found(session_id, "DS_DISTR_TBL", &keys, "") == 0;
}

// The row starts with status "0", which a later stop turns to "1". The type is stored as given,
// even when empty; Adjust_Update has a condition of its own to find such rows again.
int Adjust_Add(std::string_view session_id, const T_Bonus_Adjust_Run& run, O_Data_Table& rows,
               int row) {
    O_Flds flds;
    flds.Add_Text_Fld("DISTR_ID", rows.Get_Text("DISTR_ID", row));
    flds.Add_Date_Fld("PERIOD_DATE", run.Period_Date);
    flds.Add_Date_Fld("EXP_DATE", run.Exp_Date);
    flds.Add_Text_Fld("BONUS_TYPE", run.Bonus_Type);
    flds.Add_Text_Fld("TRANS_STATUS", "0");
    flds.Add_Text_Fld("ANAME", rows.Get_Text("NOTES", row));
    // One figure fills both amount fields, here and in a modify, so the two stay equal.
    const long double amount = rows.Get_Num("BONUS_AMOUNT", row);
    flds.Add_Num_Fld("TRANS_AMOUNT", amount);
    flds.Add_Num_Fld("BONUS_AMOUNT", amount);
    return Insert_Std_Rec(session_id, "SA", Adjust_Table, flds);
}

// Modify changes the amounts and leaves the status alone; Stop changes status and reason and
// leaves the amounts. Each reads only columns its kind defines.
int Adjust_Update(std::string_view session_id, const T_Bonus_Adjust_Run& run, O_Data_Table& rows,
                  int row) {
    O_Flds keys, set;
    keys.Add_Text_Fld("DISTR_ID", rows.Get_Text("DISTR_ID", row));
    keys.Add_Date_Fld("PERIOD_DATE", run.Period_Date);
    std::string where;
    if (run.Kind == T_Bonus_Adjust_Kind::Modify) {
        // The type is always part of the condition: no type chosen matches the rows without one
        // (an empty text, or NULL where the engine stores it so).
        if (Trim_Text(run.Bonus_Type).empty())
            where = "(BONUS_TYPE IS NULL OR BONUS_TYPE = " + Sql_Text_Literal("") + ")";
        else
            keys.Add_Text_Fld("BONUS_TYPE", run.Bonus_Type);
        const long double amount = rows.Get_Num("BONUS_AMOUNT", row);
        set.Add_Num_Fld("TRANS_AMOUNT", amount);
        set.Add_Num_Fld("BONUS_AMOUNT", amount);
    } else {
        // With "0" or no type chosen no type key is added, so the stop reaches the distributor's
        // rows of every type in the period.
        if (Adjust_Names_Type(run.Bonus_Type)) keys.Add_Text_Fld("BONUS_TYPE", run.Bonus_Type);
        set.Add_Text_Fld("TRANS_STATUS", "1");
        set.Add_Text_Fld("ANAME", rows.Get_Text("STOP_RESON", row));
    }
    return Update_Recs_Audit(session_id, Adjust_Table, &keys, 0, nullptr, set, where);
}

// The rows of the distributors deleted by lists of their ids, each id a bound value.
int Adjust_Remove(std::string_view session_id, const T_Bonus_Adjust_Run& run,
                  const std::vector<std::string>& ids) {
    return Exec_Sql_For_Key_List(
        session_id, "DISTR_ID", ids, [&](const std::string& condition, T_Sql_Text& sql) {
            sql.sql.add("Delete From &" + std::string(Adjust_Table));
            // The brackets keep the id condition whole: if it contains an OR, the period and type
            // must still limit all of it.
            sql.sql.add("Where (" + condition + ")");
            std::string period = "and PERIOD_DATE = " + sql.params.Add(IS_DATE, run.Period_Date);
            if (Adjust_Names_Type(run.Bonus_Type))
                period += " and BONUS_TYPE = " + sql.params.Add(IS_TEXT, run.Bonus_Type);
            sql.sql.add(period);
        });
}

}  // namespace

// The order of these calls is the order in which the loaded cells fall into columns, and the names
// are the ones the apply step reads.
void Define_Bonus_Adjust_Columns(T_Bonus_Adjust_Kind kind, O_Data_Table& rows) {
    rows.Clear();
    rows.Add_text_Column("DISTR_ID");
    switch (kind) {
        case T_Bonus_Adjust_Kind::Add:
            rows.Add_num_Column("BONUS_AMOUNT");
            rows.Add_text_Column("NOTES");
            break;
        case T_Bonus_Adjust_Kind::Modify:
            rows.Add_num_Column("BONUS_AMOUNT");
            break;
        case T_Bonus_Adjust_Kind::Stop:
            rows.Add_text_Column("STOP_RESON");
            break;
        case T_Bonus_Adjust_Kind::Remove:
            break;
    }
}

void Clean_Bonus_Adjust_Rows(O_Data_Table& rows,
                             const std::function<std::string(std::string_view)>& format_id) {
    // Going backwards, a deletion moves only rows already handled, so no row is skipped.
    for (int row = rows.Rows_Count() - 1; row >= 0; --row) {
        const std::string id = rows.Get_Text("DISTR_ID", row);
        if (Adjust_Heading_Id(id))
            rows.Delete_Record(row);
        else
            rows.Set_Text("DISTR_ID", row, format_id(id));
    }
}

int Apply_Bonus_Adjust(std::string_view session_id, const T_Bonus_Adjust_Run& run,
                       O_Data_Table& rows, std::vector<std::string>& unknown) {
    unknown.clear();
    std::vector<std::string> remove_ids;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string id = Trim_Text(rows.Get_Text("DISTR_ID", row));
        // A blank id is passed over silently and not listed as unknown.
        if (id.empty()) continue;
        if (!Adjust_Distr_Known(session_id, id)) {
            unknown.push_back(id);
            continue;
        }
        int result = 0;
        switch (run.Kind) {
            case T_Bonus_Adjust_Kind::Add:
                result = Adjust_Add(session_id, run, rows, row);
                break;
            case T_Bonus_Adjust_Kind::Modify:
            case T_Bonus_Adjust_Kind::Stop:
                result = Adjust_Update(session_id, run, rows, row);
                break;
            case T_Bonus_Adjust_Kind::Remove:
                // Nothing is deleted yet; the delete runs once every row has been checked.
                remove_ids.push_back(id);
                break;
        }
        // Rows written before the failure are not undone here, and unknown then lists only the ids
        // met so far.
        if (result != 0) return result;
    }
    return run.Kind == T_Bonus_Adjust_Kind::Remove ? Adjust_Remove(session_id, run, remove_ids) : 0;
}

}  // namespace qzv
