// User search columns read from S_REP_USER_COL_TBL.
#include "ui/grids/search_user_columns.h"

#include <algorithm>

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/error_log.h"
#include "data/record_reads.h"
#include "data/table_connections.h"

namespace qzv {

namespace {

// Reads a form's extra search columns from their table and turns them into lines of a select list.
// Load fills the list row by row: Set_Fld_Names splits the stored text into an alias and two field
// names, and a row is added only when all three pass Is_Plain_Name. Query_Flds_Text later writes
// those names into the SQL without quoting, so the check has to stay ahead of it. Form_Name must
// be set on the list before Load, since it selects the rows.
constexpr std::size_t Max_Fld_Name = 100;

// The text after the first ".", cut to the longest field name; the whole text without one.
std::string After_Alias(std::string_view part) {
    // Only the text after a dot is cut, to 100 bytes; a name without an alias comes back at its
    // full length.
    const std::size_t dot = part.find('.');
    if (dot == std::string_view::npos) return std::string(part);
    return std::string(part.substr(dot + 1, Max_Fld_Name));
}

// A name goes into the select text as it stands: only letters, digits and "_" are accepted, so a
// stored row cannot carry SQL of its own.
bool Is_Plain_Name(std::string_view name) {
    // Bytes from 0x80 up pass as well, so UTF-8 letters outside ASCII are accepted. An empty name
    // passes too, and a column without an alias depends on that.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z') || c >= 0x80;
    });
}

}  // namespace

// An alias in the second part is dropped: "B.X;C.Y" gives alias B with the names X and Y, so the
// Latin field is read as B.Y.
void O_Search_User_Col::Set_Fld_Names(std::string_view names) {
    F_Fld_Names = std::string(names);
    // The alias is assigned below only when the first part has a dot; without this a second call
    // could keep the old one.
    F_Fld_Alias.clear();
    F_Fld_AName.clear();
    F_Fld_LName.clear();
    const std::size_t semi = names.find(';');
    const std::string_view first = names.substr(0, semi);
    const std::size_t dot = first.find('.');
    if (dot != std::string_view::npos) F_Fld_Alias = std::string(first.substr(0, dot));
    F_Fld_AName = After_Alias(first);
    F_Fld_LName =
        semi == std::string_view::npos ? F_Fld_AName : After_Alias(names.substr(semi + 1));
}

// The reference points into the column and its text changes with the next Set_Fld_Names.
const std::string& O_Search_User_Col::NO_Alias_Fld_Name(T_Language language) const {
    return language == Get_Lang1() ? F_Fld_AName : F_Fld_LName;
}

std::string O_Search_User_Col::Alias_Fld_Name(T_Language language) const {
    const std::string& name = NO_Alias_Fld_Name(language);
    return F_Fld_Alias.empty() ? name : F_Fld_Alias + "." + name;
}

O_Search_User_Col* O_Search_User_Col_List::Get_User_Column(std::string_view col_name) const {
    for (int i = 0; i < count(); ++i)
        if (Item(i)->Col_Name == col_name) return Item(i);
    return nullptr;
}

// A selection sort that swaps the list's object pointers in place. Orders 2, 2, 1 show why it is
// not stable: the first item trades places with the third and so lands behind its equal.
void O_Search_User_Col_List::Sort_by_Order() {
    for (int i = 0; i < count(); ++i) {
        int smallest = i;
        for (int j = i + 1; j < count(); ++j)
            if (Item(j)->Order < Item(smallest)->Order) smallest = j;
        if (smallest != i) {
            Object* held = get_obj(i);
            set_obj(i, get_obj(smallest));
            set_obj(smallest, held);
        }
    }
}

int O_Search_User_Col_List::Load(std::string_view session_id, std::string_view comp_id) {
    // This return comes before Clear, so a missing table keeps the columns loaded earlier, while a
    // failing query below leaves the list empty.
    if (Table_Exist_By_Name(session_id, "S_REP_USER_COL_TBL") != 0) return 0;
    Clear();
    const Text_Lines lines{"Select A.*",
                           "From &S_REP_USER_COL_TBL A",
                           "Where A.FORM_NAME =" + Sql_Text_Literal(Form_Name),
                           " And A.REP_TABLE_NAME=" + Sql_Text_Literal("SEARCH_GRID"),
                           " And A.COMP_ID=" + Sql_Text_Literal(comp_id),
                           "Order By COL_ORDER"};
    O_Data_Table rows;
    if (const int rc = Sql_Lines_To_Data_Table(session_id, lines, rows); rc != 0) return rc;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string names = Trim_Text(rows.Get_Cell_AsText("FLD_NAMES", row));
        if (names.empty()) continue;
        auto col = std::make_unique<O_Search_User_Col>();
        col->Set_Fld_Names(names);
        // The check needs the split parts, because the stored text itself may hold "." and ";",
        // which are no name characters.
        if (!Is_Plain_Name(col->F_Fld_Alias) || !Is_Plain_Name(col->F_Fld_AName) ||
            !Is_Plain_Name(col->F_Fld_LName)) {
            // The names go into the select list: anything but a field name stays out.
            Write_Err_Log(session_id, "User search column of " + Form_Name +
                                          " skipped: FLD_NAMES is no field name: " + names);
            continue;
        }
        col->Form_Name = Form_Name;
        col->Caption_Id = Trim_Text(rows.Get_Cell_AsText("CAPTION_ID", row));
        col->ACaption = Trim_Text(rows.Get_Cell_AsText("ACAPTION", row));
        col->LCaption = Trim_Text(rows.Get_Cell_AsText("LCAPTION", row));
        col->Width = rows.Get_Cell_AsInt("COL_WIDTH", row);
        col->Order = rows.Get_Cell_AsInt("COL_ORDER", row);
        col->Dec = rows.Get_Cell_AsInt("COL_DEC", row);
        col->Col_Data_Type = Trim_Text(rows.Get_Cell_AsText("COL_DATA_TYPE", row));
        col->Data_Type = Char_To_Data_Type(col->Col_Data_Type);
        col->Grouped =
            Trim_Text(rows.Get_Cell_AsText("EXP_RESULT", row)) == "1" ? Logic_True : Logic_False;
        // The name Get_User_Column looks for: order 3 gives "SEARCH_GRID_COL_3". Rows with equal
        // order share a name, and the lookup then answers the first.
        col->Col_Name = "SEARCH_GRID_COL_" + std::to_string(col->Order);
        Add(std::move(col));
    }
    return 0;
}

Text_Lines O_Search_User_Col_List::Query_Flds_Text() const {
    Text_Lines lines;
    for (int i = 0; i < count(); ++i) {
        const O_Search_User_Col& col = *Item(i);
        const std::string a = col.Alias_Fld_Name(Get_Lang1());
        // When the first system language is LATIN, both calls give the same name and the column
        // adds a single line.
        const std::string l = col.Alias_Fld_Name(LATIN);
        if (col.Grouped == Logic_True) {
            lines.add("MAX(" + a + ") As " + col.NO_Alias_Fld_Name(Get_Lang1()));
            if (l != a) lines.add("MAX(" + l + ") As " + col.NO_Alias_Fld_Name(LATIN));
        } else {
            lines.add(a);
            if (l != a) lines.add(l);
        }
    }
    return lines;
}

}  // namespace qzv
