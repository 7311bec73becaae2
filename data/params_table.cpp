// Reads, writes and deletes of the parameters table, with the password features kept there.
#include "data/params_table.h"

#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/digests.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/os_helpers.h"
#include "core/sql_pieces.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// The same text serves two columns: in USER_NO it means all users, in COMP_NO all companies.
constexpr std::string_view All_Users = "NO";
constexpr std::string_view Password_Date_Id = "S_PASSWORD_DATE";
constexpr std::string_view Password_Days_Id = "S_PASSWORD_DAYS";
// Only the stem of the history ids: readers and writers append a number from 1 upward, and the
// delete matches whatever follows the stem.
constexpr std::string_view Old_Password_Id = "S_OLD_PASSWORD";
// Sorts before every stored text that is not blank: catches blank companies and owners.
constexpr std::string_view Twenty_Zeros = "00000000000000000000";

// The chosen value of a merged row: the first kind, in the order workstation, user, all users,
// whose value is not blank, passing over empty values ("0" ...) while a later kind has one.
bool Choose_Value(const std::string& machine, const std::string& user, const std::string& all,
                  std::string& value, std::string& type) {
    // With "0" for the workstation, "5" for the user and "7" for all users, the "0" is taken
    // first, then replaced by "5", and "7" is no longer looked at. With "0", "0" and a blank, the
    // user's "0" replaces the workstation's, so the type becomes USER.
    bool chosen = false;
    auto take = [&](const std::string& v, std::string_view kind) {
        // A blank text never replaces anything, so a lone "0" survives as the answer when the
        // later kinds are blank.
        if ((!chosen || Is_Empty_Value(value)) && !Is_Empty_Text(v)) {
            value = v;
            type = std::string(kind);
            chosen = true;
        }
    };
    take(machine, "MACHINE");
    take(user, "USER");
    take(all, "NO");
    // False only when the three values are all blank; value and type are then left as they came
    // in.
    return chosen;
}

// A memo cell reads as its lines, each ending with a line break; the value is the text without
// the last one.
std::string Memo_Value(std::string text) {
    // Only one line break goes: "a\r\nb\r\n" becomes "a\r\nb", so blank lines at the end of a
    // stored text are kept except for that last break.
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
}

// The code is an argument, so the call that yields it has already run even when an earlier failure
// is kept: the codes 0, 5, 7 in turn leave 5.
int First_Failure(int result, int code) { return result != 0 ? result : code; }

}  // namespace

// ---- Reading ----------------------------------------------------------------------------------

T_Sql_Text Param_Select_Sql(std::string_view session_id, std::string_view machine,
                            std::string_view user, std::string_view extra_condition, bool all_users,
                            bool user_branch, bool machine_branch, const Text_Lines& ids,
                            int* branches) {
    // The owners of the branches asked for, in their order: workstation "0", user "1", all
    // users "2".
    std::vector<std::pair<std::string_view, char>> owners;
    // A workstation called "NO" would read the all-users rows under order "0" and give them the
    // highest precedence, so it gets no branch.
    if (machine_branch && machine != All_Users) owners.emplace_back(machine, '0');
    if (user_branch) owners.emplace_back(user, '1');
    // For the user "NO" the user branch may already cover these rows; the branch is skipped here,
    // and they carry order "1", not "2".
    if (all_users && user != All_Users) owners.emplace_back(All_Users, '2');
    // Set before the early return, so a caller also learns of a count of 0. The count is of
    // branches, not of distinct owners: the same name as workstation and user counts twice.
    if (branches) *branches = static_cast<int>(owners.size());
    T_Sql_Text read;
    if (owners.empty()) return read;
    T_Sql_Params& params = read.params;
    // A row takes the order of the first owner it belongs to: a workstation named as the user
    // gives its rows the workstation's order, the one the merge prefers for the same value.
    std::string order = "Select CASE A.USER_NO";
    for (const auto& [owner, kind] : owners)
        order += " WHEN " + params.Add(IS_TEXT, owner) + " THEN " +
                 params.Add(IS_TEXT, std::string(1, kind));
    // A.* brings along PARAM_ID, PARAM_VAL and S_PARAM, which the reading steps fetch by name; the
    // aliases serve the Order By below.
    read.sql.add(order + " END as USER_ORDER,A.PARAM_ID as PARAM,A.COMP_NO as COMP,A.*");
    read.sql.add("From &" + std::string(Param_Table_Name) + " A");
    // The ids must not be empty, or the list would read "IN ()", which is not valid SQL;
    // Select_Param_Rows turns an empty list away before it gets here.
    std::string in_ids = "where A.PARAM_ID IN (";
    for (int i = 0; i < ids.count(); ++i) {
        if (i > 0) in_ids += ',';
        params.Add_To(in_ids, IS_TEXT, ids[i]);
    }
    read.sql.add(in_ids + ")");
    std::string in_owners = "and A.USER_NO IN (";
    for (std::size_t i = 0; i < owners.size(); ++i) {
        if (i > 0) in_owners += ',';
        params.Add_To(in_owners, IS_TEXT, owners[i].first);
    }
    read.sql.add(in_owners + ")");
    // The parentheses hold the two companies together; without them the AND of the extra condition
    // would bind to the second company alone.
    std::string comp = "and (A.COMP_NO=" + params.Add(IS_TEXT, Get_Session_Comp_Id(session_id)) +
                       " OR A.COMP_NO=" + params.Add(IS_TEXT, All_Users) + ")";
    // The condition goes into the statement as written, with no bound values, so it must be SQL
    // from the program and bring its own parentheses around an OR.
    if (!Is_Empty_Text(extra_condition)) comp += " and " + std::string(extra_condition);
    read.sql.add(comp);
    // The merge writes cells in this order and lets a later row overwrite an earlier one, so for
    // the same id and owner the company that sorts last supplies the value.
    if (owners.size() >= 2) read.sql.add("Order By PARAM,USER_ORDER,COMP");
    return read;
}

// Works in two passes: the first turns the rows into one row per id with a column per kind of
// owner, the second picks the value from those columns and drops ids that have none.
void Merge_Param_Branches(const O_Data_Table& rows, bool all_users, bool user_branch,
                          bool machine_branch, O_Data_Table& result) {
    result.Clear();
    for (const char* col :
         {"PARAM_ID", "MACHINE_VAL", "USER_VAL", "NO_USER_VAL", "PARAM_VAL", "PARAM_TYPE"})
        result.Add_text_Column(col);
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        // Upper-cased so that spellings of an id that differ only in case meet in one result row.
        const std::string id = Upper_Text(rows.Get_Cell_AsText("PARAM_ID", r));
        const int order = Text_To_Int(rows.Get_Cell_AsText("USER_ORDER", r));
        const std::string value = rows.Get_Cell_AsText("PARAM_VAL", r);
        int row = result.Search_Single("PARAM_ID", id);
        if (row < 0) {
            // The call's answer less 1 is used as the index of the row just added.
            row = result.Add_Empty_Row() - 1;
            result.Set_Cell_AsText("PARAM_ID", row, id);
        }
        // The order tells which column the value belongs to. When one name was passed as both
        // workstation and user, its rows carry 0, so they land in MACHINE_VAL and are reported as
        // MACHINE.
        if (order == 0 && machine_branch) result.Set_Cell_AsText("MACHINE_VAL", row, value);
        if (order == 1 && user_branch) result.Set_Cell_AsText("USER_VAL", row, value);
        if (order == 2 && all_users) result.Set_Cell_AsText("NO_USER_VAL", row, value);
    }
    // Runs from the last row to the first, so that deleting a row does not shift those still to be
    // visited.
    for (int row = result.Rows_Count() - 1; row >= 0; --row) {
        std::string value, type;
        if (Choose_Value(result.Get_Cell_AsText("MACHINE_VAL", row),
                         result.Get_Cell_AsText("USER_VAL", row),
                         result.Get_Cell_AsText("NO_USER_VAL", row), value, type)) {
            result.Set_Cell_AsText("PARAM_VAL", row, value);
            result.Set_Cell_AsText("PARAM_TYPE", row, type);
        } else {
            // Reached for an id whose rows hold only blank values; its row was created in the
            // first pass all the same.
            result.Delete_Record(row);
        }
    }
}

int Select_Param_Rows(std::string_view session_id, std::string_view machine, std::string_view user,
                      std::string_view extra_condition, bool all_users, bool user_branch,
                      bool machine_branch, O_Data_Table& result, const Text_Lines& ids) {
    if (ids.empty()) return -1;
    int branches = 0;
    const T_Sql_Text read = Param_Select_Sql(session_id, machine, user, extra_condition, all_users,
                                             user_branch, machine_branch, ids, &branches);
    // Also reached when branches were asked for but dropped, such as the workstation branch alone
    // with the name "NO". The result table is left untouched, as it is when opening the query
    // fails.
    if (branches == 0) return -1;
    O_Data_Table rows;
    {
        // The inner block destroys the query as soon as its rows are copied, before they are
        // worked on.
        O_Query query;
        const int r = Open_Sql_Lines(session_id, read.sql, nullptr, query, &read.params);
        if (r != 0) return r;
        Query_To_Data_Table(query, rows);
    }
    // Has to come before the merge, which carries over PARAM_VAL but not S_PARAM; otherwise the
    // marker itself would be chosen as the value.
    for (int row = 0; row < rows.Rows_Count(); ++row)
        if (rows.Get_Cell_AsText("PARAM_VAL", row) == Param_Memo_Marker)
            rows.Set_Cell_AsText("PARAM_VAL", row,
                                 Memo_Value(rows.Get_Cell_AsText("S_PARAM", row)));
    // A single branch needs no choice between owners, so its rows keep the columns read, without
    // PARAM_TYPE, and an id can appear twice, once for the session's company and once for "NO".
    if (branches < 2)
        result.copy_from_table(rows);
    else
        Merge_Param_Branches(rows, all_users, user_branch, machine_branch, result);
    return 0;
}

int Select_Param_Values(std::string_view session_id, std::string_view machine,
                        std::string_view user, bool all_users, bool user_branch,
                        bool machine_branch, O_Data_Table& result, const Text_Lines& ids) {
    return Select_Param_Rows(session_id, machine, user, "", all_users, user_branch, machine_branch,
                             result, ids);
}

void Fill_Param_Data_List(const O_Data_Table& table, O_Param_Data_List& list) {
    // This drops the entries but not the id index, so ids registered earlier stay in it beside
    // those added below.
    list.Clear();
    for (int row = 0; row < table.Rows_Count(); ++row) {
        // The list owns the new entry; the pointer is only borrowed to fill it in.
        O_Param_Data* entry = list.Add_Owned(std::make_unique<O_Param_Data>());
        entry->set_Param_Id(table.Get_Cell_AsText("PARAM_ID", row));
        entry->F_Param_Val = table.Get_Cell_AsText("PARAM_VAL", row);
        entry->F_Param_Found = Logic_True;
        // Uses the entry's own id, already upper-cased, and an id that is in the index is not
        // added again.
        list.Add_Param_Id(entry->Param_Id());
    }
}

int Load_Param_Rows(std::string_view session_id, std::string_view machine, std::string_view user,
                    bool all_users, bool user_branch, bool machine_branch, O_Param_Data_List& list,
                    const Text_Lines& ids) {
    const Text_Lines names = ids;  // the caller may pass the list's own index
    // Both are cleared before the read, so a failed read leaves the list empty. After a successful
    // one the index holds only ids that came back with a row.
    list.Clear();
    list.Clear_Params_id();
    O_Data_Table table;
    const int r = Select_Param_Values(session_id, machine, user, all_users, user_branch,
                                      machine_branch, table, names);
    if (r == 0) Fill_Param_Data_List(table, list);
    return r;
}

int Load_Param_Data_List(std::string_view session_id, std::string_view owner,
                         O_Param_Data_List& list) {
    Text_Lines ids;
    // The ids are gathered from entries and index together, because the load below empties both.
    list.get_params_as_stringlist(ids);
    const bool empty_owner = Is_Empty_Value(owner);
    // The owner is passed as workstation and as user, since the caller need not know which it is.
    // For "U7" both branches name U7, and the merged value arrives through the workstation column.
    return Load_Param_Rows(session_id, owner, owner, empty_owner, !empty_owner, true, list, ids);
}

int Load_Param_List(std::string_view session_id, o_param_list& params) {
    Text_Lines ids;
    for (int i = 0; i < params.count(); ++i)
        if (std::string name = params.get_name(i); !Is_Empty_Text(name)) ids.add(name);
    O_Data_Table table;
    const int r =
        Select_Param_Values(session_id, Get_Computer_Name(), Get_Session_User_Id(session_id), true,
                            true, true, table, ids);
    // On a failure the parameters keep the values they had, since nothing has been put into the
    // list yet.
    if (r != 0) return r;
    for (int row = 0; row < table.Rows_Count(); ++row)
        params.add_param_text(table.Get_Cell_AsText("PARAM_ID", row),
                              table.Get_Cell_AsText("PARAM_VAL", row));
    return 0;
}

int Read_Param_Value(std::string_view session_id, std::string_view user, std::string_view id,
                     std::string& value) {
    // Cleared first, so that a failed read or an id without a row leaves an empty text; the typed
    // getters below ignore the result and depend on this.
    value.clear();
    const bool empty_user = Is_Empty_Value(user);
    O_Data_Table table;
    Text_Lines ids;
    ids.add(id);
    const int r =
        Select_Param_Values(session_id, user, user, empty_user, !empty_user, true, table, ids);
    // For an ordinary user the two branches were merged, so there is at most one row for the id.
    if (r == 0 && table.Rows_Count() > 0) value = table.Get_Cell_AsText("PARAM_VAL", 0);
    return r;
}

int Get_Param_Val(std::string_view session_id, std::string_view user, std::string_view id,
                  std::string& value) {
    return Read_Param_Value(session_id, user, id, value);
}

int Get_Param_Str(std::string_view session_id, std::string_view user, std::string_view id,
                  std::string& value) {
    return Read_Param_Value(session_id, user, id, value);
}

int Get_User_Param_Text(std::string_view session_id, std::string_view user, std::string_view id,
                        std::string& value) {
    return Read_Param_Value(session_id, user, id, value);
}

int Get_Param_Int(std::string_view session_id, std::string_view user, std::string_view id) {
    std::string value;
    // The read's result is dropped: a failure and a missing value both reach the conversion as an
    // empty text, and the caller cannot tell them apart.
    Read_Param_Value(session_id, user, id, value);
    return Text_To_Int(value);
}

T_Logic Get_Param_Logic(std::string_view session_id, std::string_view user, std::string_view id) {
    std::string value;
    Read_Param_Value(session_id, user, id, value);
    return Text_To_Logic(value);
}

int Get_Session_Param_Text(std::string_view session_id, std::string_view id, std::string& value) {
    // The empty user is what selects the all-users branch in Read_Param_Value.
    return Get_Param_Val(session_id, "", id, value);
}

int Get_Session_Param_Num(std::string_view session_id, std::string_view id) {
    return Get_Param_Int(session_id, "", id);
}

bool Get_Session_Param_Bool(std::string_view session_id, std::string_view id) {
    return Get_Param_Logic(session_id, "", id) == Logic_True;
}

int Get_Kept_Param_Text(std::string_view session_id, std::string_view id, std::string& value) {
    const int r = Get_Param_Val(session_id, "", id, value);
    // Stored whatever the read answered, so after a failure the session holds an empty text under
    // this id; callers that care must look at the result.
    Put_Session_Param_Text(session_id, id, value);
    return r;
}

T_Logic Get_Kept_Param_Logic(std::string_view session_id, std::string_view id) {
    const T_Logic value = Get_Param_Logic(session_id, "", id);
    Put_Session_Param_Logic(session_id, id, value);
    return value;
}

// ---- Writing and deleting ---------------------------------------------------------------------

int Save_Param_Data_List(std::string_view module_id, O_Param_Data_List& list) {
    int result = 0;
    for (int i = 0; i < list.count(); ++i) {
        const O_Param_Data* entry = list.Get_Item(i);
        // An entry without an id has no usable key, so it is passed over and does not count as a
        // failure.
        if (!entry || Is_Empty_Text(entry->Param_Id())) continue;
        O_Flds keys;
        keys.Add_Text_Fld("COMP_NO", entry->F_Comp_No);
        keys.Add_Text_Fld("USER_NO", entry->F_User_No);
        keys.Add_Text_Fld("PARAM_ID", entry->Param_Id());
        O_Flds values;
        if (entry->f_param_data_kind == dkparam) {
            // The marker in PARAM_VAL is what sends a reader to S_PARAM, so the two fields must be
            // written together.
            values.Add_Text_Fld("PARAM_VAL", Param_Memo_Marker);
            values.Add_Memo_text_Fld("S_PARAM", entry->F_Param_Val);
        } else {
            values.Add_Text_Fld("PARAM_VAL", entry->F_Param_Val);
        }
        // The module is stored as a value and is not part of the key, so company, owner and id
        // alone identify the row.
        values.Add_Text_Fld("MODULE_ID", module_id);
        result = First_Failure(
            result, Save_Std_Rec(list.session_id(), module_id, Param_Table_Name, values, keys));
    }
    return result;
}

int Save_Param_Kind_Value(std::string_view session_id, std::string_view module_id,
                          std::string_view comp, t_data_kind kind, std::string_view value,
                          std::string_view id, std::string_view owner) {
    // A temporary list with a single entry, so that one value takes the same saving path as a
    // whole list.
    O_Param_Data_List list(session_id);
    list.Add_Param_kind(comp, owner, kind, value, id);
    return Save_Param_Data_List(module_id, list);
}

int Save_Param_Value(std::string_view session_id, std::string_view module_id, std::string_view comp,
                     std::string_view value, std::string_view id, std::string_view owner) {
    return Save_Param_Kind_Value(session_id, module_id, comp, dkdata, value, id, owner);
}

int Save_Param_Value_2(std::string_view session_id, std::string_view module_id,
                       std::string_view comp, std::string_view value, std::string_view id,
                       std::string_view owner) {
    return Save_Param_Kind_Value(session_id, module_id, comp, dkdata, value, id, owner);
}

int Delete_Param(std::string_view session_id, std::string_view id,
                 std::string_view extra_condition) {
    Text_Lines lines;
    lines.add("Delete From &" + std::string(Param_Table_Name));
    lines.add(" where(PARAM_ID=" + Sql_Text_Literal(id) + ")");
    // With a blank condition the delete covers the id for every company and owner.
    if (!Is_Empty_Text(extra_condition)) lines.add("and " + std::string(extra_condition));
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

int Delete_Param_List_Rows(std::string_view condition, O_Param_Data_List& list) {
    const Text_Lines& ids = list.Param_Names();
    // Without ids the statement would end in an empty pair of parentheses. Only the index counts
    // here: entries whose id is not in it are not deleted.
    if (ids.empty()) return 0;
    Text_Lines lines;
    lines.add("Delete From &" + std::string(Param_Table_Name));
    // The condition is joined to the ids with And and gets no parentheses here, so an OR inside it
    // must already be enclosed, as Param_Delete_Condition does.
    lines.add("where " + std::string(condition));
    lines.add(" And (");
    for (int i = 0; i < ids.count(); ++i) {
        if (i > 0) lines.add("OR");
        lines.add("(PARAM_ID=" + Sql_Text_Literal(ids[i]) + ")");
    }
    lines.add(")");
    return Exec_Sql_Lines(list.session_id(), lines, nullptr);
}

std::string Param_Delete_Condition(std::optional<std::string_view> comp,
                                   std::optional<std::string_view> owner,
                                   const O_Param_Data_List& list) {
    std::string text;
    // An absent company and an empty one differ: an empty text matches only rows whose COMP_NO
    // equals it, while an absent one widens the match to the session's company, "NO" and blanks.
    if (comp)
        text = "(COMP_NO=" + Sql_Text_Literal(*comp) + " )";
    else
        text = "(COMP_NO=" + Sql_Text_Literal(list.comp_id()) +
               " OR COMP_NO=" + Sql_Text_Literal(All_Users) + " OR COMP_NO <" +
               Sql_Text_Literal(Twenty_Zeros) + ")";
    // The owner follows the same rule as the company. The workstation in the wide form is this
    // computer's name, not the list's local_machine_name.
    if (owner)
        text += "And (USER_NO=" + Sql_Text_Literal(*owner) + ")";
    else
        text += "And (USER_NO=" + Sql_Text_Literal(list.user_no()) +
                " OR USER_NO=" + Sql_Text_Literal(All_Users) + " OR USER_NO <" +
                Sql_Text_Literal(Twenty_Zeros) +
                " OR USER_NO=" + Sql_Text_Literal(Get_Computer_Name()) + ")";
    return text;
}

int Delete_Param_List(std::optional<std::string_view> comp, std::optional<std::string_view> owner,
                      O_Param_Data_List& list) {
    return Delete_Param_List_Rows(Param_Delete_Condition(comp, owner, list), list);
}

// ---- Passwords --------------------------------------------------------------------------------

int Get_Password_Date(std::string_view session_id, std::string_view user, std::string& date) {
    return Get_Param_Val(session_id, user, Password_Date_Id, date);
}

int Save_Password_Date(std::string_view session_id, std::string_view user, std::string_view date) {
    // Saved under company "NO", which each read accepts beside the session's own, so a user has
    // one password date for all companies. The first "NO" is the module.
    return Save_Param_Value(session_id, All_Users, All_Users, date, Password_Date_Id, user);
}

int Set_Password_Expiry(std::string_view session_id, std::string_view user, std::string_view a,
                        int n, std::string_view b) {
    if (n <= 0) return 0;
    std::string date;
    Get_Password_Date(session_id, user, date);
    // A stored date stands unless a equals b; without a stored date the two texts play no part.
    if (Is_Zero_Text(date) != Logic_True && a != b) return 0;
    return Save_Password_Date(session_id, user, Add_Days_To_Date(Today_Date_Text(), n));
}

int Check_Password_Expiry(std::string_view session_id, std::string_view user, T_Logic start,
                          std::string& date) {
    // The number of days is read with an empty user, so one all-users setting governs the check,
    // while the date belongs to the user.
    const int n = Get_Param_Int(session_id, "", Password_Days_Id);
    // No positive number of days means passwords do not expire; the caller's date is then left as
    // it was.
    if (n <= 0) return 0;
    Get_Password_Date(session_id, user, date);
    const std::string today = Today_Date_Text();
    // The dates are compared as texts, which needs a form whose text order is calendar order. With
    // 30 days and a stored 1 March, the sum is 31 March: that day still gives 0, and 1 April gives
    // -1075.
    if (Is_Zero_Text(date) != Logic_True) return Add_Days_To_Date(date, n) < today ? -1075 : 0;
    if (start == Logic_True) {
        // The caller's date is set as well, so it matches what is being stored.
        date = today;
        Save_Password_Date(session_id, user, date);
    }
    return 0;
}

int Get_Old_Passwords(std::string_view session_id, std::string_view user, int n,
                      Text_Lines& hashes) {
    hashes.clear();
    for (int i = 1; i <= n; ++i) {
        std::string value;
        Get_Param_Str(session_id, user, std::string(Old_Password_Id) + Num_To_Text(i), value);
        // Blank slots are left out, so the position in the list can differ from the slot number.
        if (!Is_Empty_Text(value)) hashes.add(value);
    }
    return 0;
}

// Slots are matched by the stem of their id and not by number, so ones left from a larger n go
// too, whatever their company.
int Delete_Old_Passwords(std::string_view session_id, std::string_view user) {
    // USER_ID is the audit column of the row's writer; the history belongs to USER_NO.
    return Delete_Rec_Where(session_id, Param_Table_Name,
                            "USER_NO =" + Sql_Text_Literal(user) + " and PARAM_ID" +
                                Sql_Like(Sql_Text_Literal(std::string(Old_Password_Id) + "%")));
}

int Save_Old_Passwords(std::string_view session_id, std::string_view user, int n,
                       Text_Lines hashes) {
    // The old rows go first, because a shorter new history would otherwise leave higher-numbered
    // slots behind. If this fails, nothing is written.
    const int deleted = Delete_Old_Passwords(session_id, user);
    if (deleted != 0) return deleted;
    while (hashes.count() > n) hashes.delete_line(hashes.count() - 1);
    // Blank lines are removed before numbering, so the slots written run from 1 without gaps.
    // Lines beyond n were cut from the end, where the newest stand, so a caller with too many must
    // shorten the front itself.
    Text_Lines kept;
    for (const auto& line : hashes)
        if (std::string text = Trim_Text(line.text); !text.empty()) kept.add(text);
    for (int i = 0; i < kept.count(); ++i) {
        // The list counts from 0 and the slots from 1, so the oldest hash goes to S_OLD_PASSWORD1.
        // The rows carry the session's company, one of the two that reads look for.
        const int r = Save_Param_Value_2(session_id, "00", Get_Session_Comp_Id(session_id), kept[i],
                                         std::string(Old_Password_Id) + Num_To_Text(i + 1), user);
        // Slots before the failing one are already written; those after it are not attempted.
        if (r != 0) return r;
    }
    return 0;
}

int Add_Old_Password(std::string_view session_id, std::string_view user, int n,
                     std::string_view password) {
    // Besides meaning that no history is kept, this guards the loop below: with n at 0 even an
    // empty list would satisfy its condition, and it could not end.
    if (n <= 0) return 0;
    Text_Lines hashes;
    // With n at 3 and hashes a, b, c stored, adding d removes a and saves b, c, d as slots 1 to 3.
    Get_Old_Passwords(session_id, user, n, hashes);
    while (hashes.count() >= n) hashes.delete_line(0);
    hashes.add(Hash_Login_Password(password));
    return Save_Old_Passwords(session_id, user, n, std::move(hashes));
}

bool Password_Used_Before(std::string_view session_id, std::string_view user, int n,
                          std::string_view password) {
    Text_Lines hashes;
    Get_Old_Passwords(session_id, user, n, hashes);
    // The hashes are salted, so hashing the password again and comparing texts would not find a
    // match; each stored hash has to be verified in turn. With no history the answer is false.
    for (const auto& line : hashes)
        if (Verify_Login_Password(password, line.text)) return true;
    return false;
}

}  // namespace qzv
