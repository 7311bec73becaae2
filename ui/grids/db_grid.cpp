// The database grid: creation, the retrieve statement (column lines, joins to the master tables
// of code columns, conditions and order) and the row checks. Retrieval is in
// db_grid_retrieve.cpp, saving and deleting in db_grid_save.cpp, the checks of the rows against
// their stored records in db_grid_stored_rows.cpp.
#include "ui/grids/db_grid.h"

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/table_registry.h"

namespace qzv {

O_Grid::O_Grid(plat::Component* owner) : O_Custom_Grid(owner) {}

// Defined here, where data/query.h is included, because the header only forward-declares O_Query
// and destroying its unique_ptr needs the full type.
O_Grid::~O_Grid() = default;

void O_Grid::Create() {
    O_Custom_Grid::Create();
    FAppend = Logic_True;
    Build_Grid_Popup_Menu();
    // Grid_Query() dereferences this pointer without a test, so Create must run before it is used.
    F_Grid_Query = std::make_unique<O_Query>();
    F_SQL_Retrieve.clear();
}

void O_Grid::Loaded() {
    O_Custom_Grid::Loaded();
    if (Row_Count() == 0) Add_Empty_Row();
    Set_Collaps_Grid();
}

void O_Grid::Init_Control_Type() { F_Control_Type = IS_GRID; }

void O_Grid::Init_Data() {
    if (f_for_show == Logic_True) {
        // A grid only for showing is emptied too before it reads its rows again, so that no
        // row of an earlier read stays below the new ones.
        f_for_show = Logic_False;
        O_Custom_Grid::Init_Data();
        f_for_show = Logic_True;
        Retrieve_By_Filter("");
    } else {
        O_Custom_Grid::Init_Data();
    }
    // The event comes last, so for a show-only grid its handler runs after the rows have been read
    // again.
    if (F_OnInitData) F_OnInitData(this);
}

int O_Grid::Retrieve_Normal(O_Flds& key_flds) {
    // The 0 for a grid without a table is also the answer of a successful read, so a caller cannot
    // tell the two apart.
    return Table_Info() != nullptr ? Retrieve_By_Query(&key_flds) : 0;
}

// The answer must stay the same through one build: it decides where the join conditions go, how
// the tables are linked and whether From opens brackets.
bool O_Grid::Is_Oracle() const { return Session_Is_Oracle(session_id()); }

// ---- The retrieve statement ---------------------------------------------------------------------

namespace {

// Index 0 gives B and index 2 gives D, since A always stands for the grid's own table.
std::string Letter(int index) { return std::string(1, static_cast<char>('A' + index + 1)); }

// "  A.FIELD= value" lines with " And " between them; texts as literals of the notation.
Text_Lines Key_Flds_To_Where(const O_Flds& keys) {
    // Two keys give three lines: "  A.X= 5", " And " and the second condition. The separator
    // depends on lines already made, not on the index, so a null first field leaves no leading "
    // And ".
    Text_Lines lines;
    for (int i = 0; i < keys.count(); ++i) {
        const O_Fld* fld = keys.Get(i);
        if (fld == nullptr) continue;
        if (!lines.empty()) lines.add(" And ");
        const std::string value =
            fld->Data_Type() == IS_NUMBER ? fld->AsText() : Sql_Text_Literal(fld->AsText());
        lines.add("  A." + fld->Fld_Name() + "= " + value);
    }
    return lines;
}

}  // namespace

std::string O_Grid::Join_Master_Column(O_Column* master) {
    // F_master_ctrl_list and F_Tables_SQL grow together, so a name's index also gives its table's
    // letter: the first master joined is at index 0 and is B. Several columns reading from one
    // master thus share a single join.
    const std::string name = Upper_Text(master->Name());
    // The master column is looked up by its whole name: a name that merely contains another
    // (ITEM beside ITEM_ID) is another master column with a table of its own.
    if (const int found = F_master_ctrl_list.index_of(name); found >= 0) return Letter(found);
    // The key fields of the master's code: every one but the last is a fixed condition, the
    // last one is the code field joined.
    std::unique_ptr<O_Flds> keys;
    // The dictionary and text of row 1 stand for the whole column, because one statement serves
    // all rows.
    if (O_Dict* dict = master->Get_cell_Dict(1))
        keys = dict->Key_Flds(master->Get_AsText(1));
    else
        keys = master->Master_Flds();
    // Leaves before either list grows, so names and letters stay in step; the empty answer makes
    // Build_Join_Sql skip the column.
    if (keys == nullptr || keys->count() == 0) return std::string();
    const std::string letter = Letter(F_Tables_SQL.count());
    O_Table_Info* table = master->Master_Table_Info();
    const int line = F_Tables_SQL.add("&" + table->Name() + " " + letter);
    F_master_ctrl_list.add(name);
    std::string condition;
    for (int i = 0; i + 1 < keys->count(); ++i) {
        if (!condition.empty()) condition += " AND ";
        condition += letter + "." + keys->Get(i)->Fld_Name() + " = " +
                     Sql_Text_Literal(keys->Get(i)->AsText());
    }
    if (!condition.empty()) condition += " AND ";
    const std::string code_field = keys->Get(keys->count() - 1)->Fld_Name();
    std::string left = "A." + master->Fld_Name();
    // An external master has its code in the table of the master above it, so the left side takes
    // that table's letter, such as C.CODE instead of A.CODE. The letter is found only if that
    // master was joined earlier; otherwise A stays.
    if (master->External_Ctrl()) {
        const O_Column* above = get_column_by_id(master->Master_Ctrl_ID());
        const int j = above ? F_master_ctrl_list.index_of(Upper_Text(above->Name())) : -1;
        if (j >= 0) left = Letter(j) + "." + master->Fld_Name();
    }
    // Oracle gets the condition as a Where line, with (+) marking the master side as optional.
    // Elsewhere it completes the table's own line, as in "&M B On (A.X = B.Y) )", whose last
    // bracket closes one that Build_Retrieve_Sql opens after From.
    if (Is_Oracle()) {
        const std::string text =
            condition + " ( " + left + " =" + letter + "." + code_field + "(+) ) ";
        F_Key_Columns_SQL.add(F_Key_Columns_SQL.empty() ? text : "And " + text);
    } else {
        F_Tables_SQL.set_line(line, F_Tables_SQL[line] + " On (" + condition + left + " = " +
                                        letter + "." + code_field + ") )");
    }
    return letter;
}

std::vector<std::string> O_Grid::Own_Fld_Names(const O_Column& col) {
    std::vector<std::string> names;
    const std::string arab = col.Ctrl_Fld_Name_Arab(1);
    const std::string latin = col.Ctrl_Fld_Name_Latin(1);
    // A second name equal to the first is left out, so the field is not selected twice.
    if (!Is_Empty_Text(arab)) names.push_back(arab);
    if (col.Single_Value() == Logic_False && latin != arab && !Is_Empty_Text(latin))
        names.push_back(latin);
    return names;
}

void O_Grid::Build_Join_Sql() {
    // All four lists are emptied together, because the letters are counted from their lengths.
    F_Key_Columns_SQL.clear();
    F_Columns_SQL.clear();
    F_Tables_SQL.clear();
    F_master_ctrl_list.clear();
    // The serial is the first select line, which is why each later column line can start with a
    // comma.
    F_Columns_SQL.add("A.S_SERIAL");
    for (O_Column* col : FCols) {
        if (!col->External_Ctrl()) {
            for (const std::string& name : Own_Fld_Names(*col)) F_Columns_SQL.add(",A." + name);
            continue;
        }
        const std::string arab = col->Ctrl_Fld_Name_Arab(1);
        const std::string latin = col->Ctrl_Fld_Name_Latin(1);
        O_Column* master = Is_Empty_Text(col->Master_Ctrl_ID())
                               ? nullptr
                               : get_column_by_id(col->Master_Ctrl_ID());
        // Without a master table, a code field to join on or a field to read, the column adds
        // nothing to the statement.
        if (master == nullptr || master->Master_Table_Info() == nullptr ||
            Is_Empty_Text(master->Fld_Name()) || (Is_Empty_Text(arab) && Is_Empty_Text(latin)))
            continue;
        const std::string letter = Join_Master_Column(master);
        if (letter.empty()) continue;
        if (!Is_Empty_Text(arab)) {
            col->set_Table_Letter(letter);
            // The alias carries the letter, so a field NAME read from two masters comes back as
            // B_NAME and C_NAME.
            F_Columns_SQL.add("," + letter + "." + arab + " as " + letter + "_" + arab);
        }
        if (latin != arab && !Is_Empty_Text(latin)) {
            col->set_Table_Letter(letter);
            F_Columns_SQL.add("," + letter + "." + latin + " as " + letter + "_" + latin);
        }
    }
    const char* prefix = Is_Oracle() ? ", " : " Left Outer Join ";
    for (int i = 0; i < F_Tables_SQL.count(); ++i)
        F_Tables_SQL.set_line(i, prefix + F_Tables_SQL[i]);
}

void O_Grid::Build_Retrieve_Sql(const O_Flds* Key_Flds, std::string_view Filter) {
    Build_Join_Sql();
    F_Retrieve_SQL.clear();
    F_Retrieve_SQL.add("Select ");
    for (int i = 0; i < F_Columns_SQL.count(); ++i) F_Retrieve_SQL.add(F_Columns_SQL[i]);
    const O_Table_Info* table = Table_Info();
    const std::string table_name = table ? table->Name() : std::string();
    // One bracket is opened per joined table, matching the one each On line closes. Two masters
    // give "From ((  &T A", then the join of B ending in ")", then that of C ending in ")".
    if (Is_Oracle())
        F_Retrieve_SQL.add("From &" + table_name + " A");
    else
        F_Retrieve_SQL.add("From " + std::string(F_Tables_SQL.count(), '(') + "  &" + table_name +
                           " A");
    for (int i = 0; i < F_Tables_SQL.count(); ++i) F_Retrieve_SQL.add(F_Tables_SQL[i]);
    bool where = false;
    if (!F_Key_Columns_SQL.empty()) {
        F_Retrieve_SQL.add("Where ");
        for (int i = 0; i < F_Key_Columns_SQL.count(); ++i)
            F_Retrieve_SQL.add(F_Key_Columns_SQL[i]);
        where = true;
    }
    // A filter replaces the key fields: they are used only when it is empty. Its text goes in as
    // it stands, with no brackets added.
    if (!Is_Empty_Text(Filter)) {
        F_Retrieve_SQL.add((where ? "and " : "Where ") + std::string(Filter));
        where = true;
    } else if (Key_Flds != nullptr) {
        const Text_Lines lines = Key_Flds_To_Where(*Key_Flds);
        if (!lines.empty()) {
            F_Retrieve_SQL.add(where ? "and" : "Where ");
            for (int i = 0; i < lines.count(); ++i) F_Retrieve_SQL.add(lines[i]);
            where = true;
        }
    }
    // The grid's own filter narrows the read in both cases, on top of the filter or the key
    // fields.
    if (!Is_Empty_Text(F_Retrieve_Filter)) {
        F_Retrieve_SQL.add(where ? "and" : "Where ");
        F_Retrieve_SQL.add(F_Retrieve_Filter);
    }
    // A saved counter in the first column brings the rows back in their stored numbering; when
    // another order is already set, the counter follows it and settles its ties.
    if (O_Column* first = Col_At(0);
        first != nullptr && first->Counter() == Logic_True && first->Saved()) {
        const std::string term = "A." + Upper_Text(first->Fld_Name());
        if (F_Retrieve_SQL_Order.empty())
            F_Retrieve_SQL_Order = term;
        else if (!Same_Text(F_Retrieve_SQL_Order, term))
            F_Retrieve_SQL_Order += "," + term;
    }
    if (!F_Retrieve_SQL_Order.empty()) F_Retrieve_SQL.add("Order By " + F_Retrieve_SQL_Order);
}

// ---- Row checks ---------------------------------------------------------------------------------

int O_Grid::Columns_Values_Index(std::string_view Columns, int Current_Row_No) {
    std::vector<O_Column*> cols;
    // Ids that match no column are dropped: "X;Y" with Y unknown compares X alone, and with none
    // known the answer is -1.
    for (const Text_Line& id : Split_By_Char(Columns, U';'))
        if (O_Column* col = get_column_by_id(Trim_Text(id.text))) cols.push_back(col);
    if (cols.empty()) return -1;
    std::vector<std::string> wanted;
    for (O_Column* col : cols) wanted.push_back(Upper_Text(col->Get_AsText(Current_Row_No)));
    for (int r = 1; r <= Row_Count(); ++r) {
        if (r == Current_Row_No) continue;
        bool same = true;
        // Stops at the first column that differs. Empty texts count as equal, so two rows blank in
        // all the named columns match.
        for (std::size_t i = 0; i < cols.size() && same; ++i)
            same = Upper_Text(cols[i]->Get_AsText(r)) == wanted[i];
        if (same) return r;
    }
    return -1;
}

void O_Grid::set_grid_not_save() {
    F_Table_Info = nullptr;
    F_Table_Info_name.clear();
    set_Saved2Disk(false);
    // The old field names are not kept anywhere here, so a grid that is to be stored again must
    // have its table and columns set up anew.
    for (O_Column* col : FCols) {
        col->set_Fld_Name_Arab("");
        col->set_Fld_Name_Latin("");
        col->set_Saved(false);
        col->set_Save_Empty(true);
    }
}

int O_Grid::update_close_level(O_Flds& Flds) {
    O_Table_Info* table = Table_Info();
    if (table == nullptr || Is_Empty_Text(table->Name())) return 0;
    std::unique_ptr<O_Flds> keys = Key_Flds();
    // Without key fields the update would reach every row of the table.
    if (keys->count() == 0) return 0;
    // Only the table is written; the cells shown in the grid keep their values.
    return Update_Rec_Keys_Where(session_id(), table->Name(), *keys, "", Flds);
}

int O_Grid::Delete_Grid_By_Row_Key() {
    O_Table_Info* table = Table_Info();
    if (table == nullptr) return 0;
    Text_Lines keys;
    // Rows already deleted from the grid have left this list, so their records are not covered. A
    // row appended for entry has a key before it is stored, so a key here need not have a record.
    for (int r = 1; r <= Row_Count(); ++r)
        if (const O_Row_Info* info = Get_Row_Info(r); info && !Is_Empty_Text(info->FRow_Key))
            keys.add(info->FRow_Key);
    if (keys.empty()) return 0;
    // The keys go to the statement as bound values.
    return Delete_Recs_In_List(session_id(), table->Name(), "S_SERIAL", "", &keys);
}

}  // namespace qzv
