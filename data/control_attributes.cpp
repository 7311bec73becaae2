// Reading the control attributes of a form for a user.
#include "data/control_attributes.h"

#include <set>
#include <string>

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

// The bare name serves the existence check and the deletes; the query below writes it with a
// leading & instead.
constexpr std::string_view Attr_Table = "S_CTRL_ATTR_TBL";

}  // namespace

int Load_Ctrl_Attrs(std::string_view session_id, std::string_view form_name,
                    std::string_view user_id, O_Data_Table& table) {
    // Leaves before the table is touched, so rows the caller already had in it stay.
    if (Table_Exist(session_id, Attr_Table) != 0) return 0;
    // One spelling of the alias: MariaDB tells "A" from "a".
    const Text_Lines lines{"Select A.* ",
                           "From &S_CTRL_ATTR_TBL A",
                           "Where COMP_ID =" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)),
                           "And FORM_NAME =" + Sql_Text_Literal(Upper_Text(form_name)),
                           "And CHANGED =" + Sql_Text_Literal("1"),
                           "And (USER_ID =" + Sql_Text_Literal(user_id) +
                               " OR USER_ID =" + Sql_Text_Literal("NO") + ")",
                           "ORDER BY USER_ID Desc"};
    const int result = Sql_Lines_To_Data_Table(session_id, lines, table);
    Remove_Dup_Ctrl_Attrs(session_id, table);
    return result;
}

void Remove_Dup_Ctrl_Attrs(std::string_view session_id, O_Data_Table& table) {
    if (table.Rows_Count() == 0) return;
    // The sort puts equal pairs of control and user next to each other, which the comparison of
    // neighbours below relies on.
    table.Sort_By_Columns("CTRL_NAME;USER_ID");
    // Runs backwards so that a deletion moves no row still to be compared. With equal rows 0, 1
    // and 2, row 2 goes, then row 1, and row 0 stays.
    for (int row = table.Rows_Count() - 1; row >= 1; --row) {
        if (table.Get_Cell_AsText("CTRL_NAME", row) !=
                table.Get_Cell_AsText("CTRL_NAME", row - 1) ||
            table.Get_Cell_AsText("USER_ID", row) != table.Get_Cell_AsText("USER_ID", row - 1))
            continue;
        // The serial has to be read before the row leaves the table.
        Delete_Rec_Where(session_id, Attr_Table,
                         "S_SERIAL=" + Sql_Text_Literal(table.Get_Cell_AsText("S_SERIAL", row)));
        table.Delete_Record(row);
    }
    // Filled after the repeats are gone, so a name in both sets has a single all-users row to
    // drop.
    std::set<std::string> own, all_users;
    for (int row = 0; row < table.Rows_Count(); ++row) {
        const std::string name = table.Get_Cell_AsText("CTRL_NAME", row);
        (table.Get_Cell_AsText("USER_ID", row) == "NO" ? all_users : own).insert(name);
    }
    for (const std::string& name : own) {
        if (!all_users.count(name)) continue;
        // Searched afresh for each name, since earlier deletions shift the row numbers.
        const int row = table.Search("CTRL_NAME;USER_ID", name + ";NO");
        if (row >= 0) table.Delete_Record(row);
    }
}

}  // namespace qzv
