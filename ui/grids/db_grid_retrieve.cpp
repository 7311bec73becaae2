// Retrieval of the database grid: the statement read forward once into the rows, each record
// through the row events, rows holding a code the user may not see kept inactive, and the
// filling of any grid from an open query.
#include <optional>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/query.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// The place of the field of the first or second language: the table-letter name, the name, the
// master name; -1 when the record has none of them.
int Fld_Place(const T_Fld_Name_Rec& names, const O_Flds& flds, bool first) {
    const std::string* candidates[] = {
        first ? &names.Table_Letter_AFld_name : &names.Table_Letter_LFld_name,
        first ? &names.AFld_name : &names.LFld_name,
        first ? &names.Master_AFld_name : &names.Master_LFld_name};
    for (const std::string* name : candidates)
        if (!Is_Empty_Text(*name))
            if (const int at = flds.Fld_index(*name); at >= 0) return at;
    return -1;
}

const O_Fld* Fld_At(const O_Flds& flds, int at) { return at < 0 ? nullptr : flds.Get(at); }

// The place of the named field, -1 when the name is empty or the record has no such field.
int Named_Place(const std::string& name, const O_Flds& flds) {
    return Is_Empty_Text(name) ? -1 : flds.Fld_index(name);
}

// The record's field names are the ones given, in order (a record with an empty entry never is).
bool Has_Names(const O_Flds& record, const std::vector<std::string>& names) {
    if (static_cast<std::size_t>(record.count()) != names.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const O_Fld* fld = record.Get(static_cast<int>(i));
        if (fld == nullptr || fld->Fld_Name() != names[i]) return false;
    }
    return true;
}

bool Reads_Param(const O_Column& col, const T_Fld_Name_Rec& names) {
    return col.Is_Param_Ctrl() && !Is_Empty_Text(names.Master_AFld_name);
}

// Points the grid at its row fill for the length of a read.
template <class Fill>
struct Fill_In_Use {
    Fill_In_Use(const Fill*& slot, const Fill* fill) : slot_(slot) { slot_ = fill; }
    ~Fill_In_Use() { slot_ = nullptr; }
    Fill_In_Use(const Fill_In_Use&) = delete;
    Fill_In_Use& operator=(const Fill_In_Use&) = delete;
    const Fill*& slot_;
};

}  // namespace

int O_Grid::Retrieve_By_Query(const O_Flds* By_Flds) {
    return Retrieve_Rows(By_Flds, F_SQL_Retrieve);
}

int O_Grid::Retrieve_By_Filter(std::string_view Filter) { return Retrieve_Rows(nullptr, Filter); }

int O_Grid::Retrieve_Rows(const O_Flds* Key_Flds, std::string_view Filter) {
    O_Flds no_keys;
    if (f_for_show == Logic_True) {
        Filter = {};
        if (Key_Flds != nullptr) Key_Flds = &no_keys;
    }
    Build_Retrieve_Sql(Key_Flds, Filter);
    f_save_marks.clear();
    O_Query& query = *F_Grid_Query;
    query.Close();
    query.set_SQL(F_Retrieve_SQL);
    query.set_Query_Flds(Key_Flds);
    // Each record is read once, in order: the engine need not keep the rows of a long document.
    query.set_unidirection(Logic_True);
    // A failed open is answered: a document must not show as if it had no lines.
    if (const int opened = query.Open_Query(session_id()); opened != 0) return opened;
    int result = 0;
    int kept = 0;
    bool cut_short = false;
    bool appended = false;
    O_Flds record;
    const Row_Fill fill = Row_Fill_Of(*this);
    const Fill_In_Use in_use(f_row_fill, &fill);
    while (!query.Eof()) {
        query.fill_Flds(record);
        // The row's key is the record's serial, or empty when the row is not kept: no key is
        // made for it. The scroll bars are set once, after the read.
        if (++kept > Row_Count()) {
            Append_Empty_Row(true);
            appended = true;
        }
        // A full grid takes no more records: its last row is never written over.
        if (kept > Row_Count()) {
            cut_short = true;
            break;
        }
        const int row = Row_Count();
        if (Retrieve_Grid_Row(this, row, record) == Logic_False) {
            Clear_Row(row);
            --kept;
        } else if (Check_Secured_Dicts(row, record) != 0) {
            // The row stays with its values, so that it is neither empty nor changed and never
            // written; it cannot be entered and its cells show empty.
            Set_Active_Row(row, Logic_False);
            if (O_Row_Info* info = Get_Row_Info(row)) info->FSecured = Logic_True;
            result = -1110;
        }
        query.Next();
    }
    if (appended) Set_Scroll_Bars();
    if (FAppend == Logic_True && kept > 0 && kept == Row_Count()) Add_Empty_Row();
    query.Close();
    // The rows were filled without painting their cells: the picture of the grid is drawn
    // again from them, or it keeps showing what was there before the read.
    Paint_Data();
    // The grid shows part of the document (-1195): the user is told, and the answer says so
    // unless another fault is answered.
    if (cut_short) {
        Show_Error_Msg(Language(), -1195);
        if (result == 0) result = -1195;
    }
    return result;
}

T_Logic O_Grid::Retrieve_Grid_Row(O_Custom_Grid* Grid, int Row_No, O_Flds& Flds) {
    (void)Grid;
    T_Logic ok = Logic_True;
    if (On_Retrieve_Row) On_Retrieve_Row(Row_No, this, ok);
    std::shared_ptr<const T_Stored_Flds> stored;
    const O_Fld* serial = nullptr;
    if (ok != Logic_False) {
        std::optional<Row_Fill> own_fill;
        const Row_Fill& fill =
            f_row_fill != nullptr ? *f_row_fill : own_fill.emplace(Row_Fill_Of(*this));
        fill.Place_Flds(Flds);
        Fill_Row_From_Record(fill, Row_No, Flds);
        // Taken before the row's handler changes any cell: what the record held.
        stored = Stored_Flds(fill, Row_No, Flds);
        serial = Fld_At(Flds, fill.serial_at);
        if (After_Retrieve_Row) After_Retrieve_Row(Row_No, this, ok);
    }
    O_Row_Info* info = Get_Row_Info(Row_No);
    if (info == nullptr) return ok;
    info->FSecured = Logic_False;
    if (ok == Logic_True) {
        Set_Row_Changed(Row_No, Logic_False);
        info->set_Exist(Logic_True);
        info->FRow_Key = Fld_Text(serial);
        info->FStored = std::move(stored);
    } else {
        info->set_Exist(Logic_False);
        info->FRow_Key.clear();
        info->FStored.reset();
    }
    return ok;
}

O_Grid::Row_Fill O_Grid::Row_Fill_Of(O_Custom_Grid& grid) {
    Row_Fill fill{{}, Get_Lang1(), Get_Lang2(), {}, {}};
    for (O_Column* col : grid.Cols()) {
        if (col->External_Ctrl() && Is_Empty_Text(col->Master_Ctrl_ID())) continue;
        const O_Column* master = grid.get_column_by_id(col->Master_Ctrl_ID());
        if (master != nullptr && master->Multi_Dict() == Logic_True && !col->Saved()) continue;
        const bool stored =
            col->Saved() && col->Other_Table() != Logic_True && !col->External_Ctrl();
        Column_Fill column{col, col->Build_Fld_Name_Rec(1), false, col->Multi_Dict() == Logic_True,
                           stored};
        column.param = Reads_Param(*col, column.names);
        fill.columns.push_back(std::move(column));
    }
    return fill;
}

void O_Grid::Row_Fill::Place_Flds(const O_Flds& record) const {
    if (placed && Has_Names(record, placed_names)) return;
    ++placement;
    placed_names.clear();
    bool nameless = false;
    for (int i = 0; i < record.count(); ++i) {
        const O_Fld* fld = record.Get(i);
        nameless = nameless || fld == nullptr;
        placed_names.push_back(fld ? fld->Fld_Name() : std::string());
    }
    // A record with an empty entry is placed anew each time.
    placed = !nameless;
    serial_at = record.Fld_index("S_SERIAL");
    for (const Column_Fill& column : columns) {
        if (column.per_row) continue;
        const T_Fld_Name_Rec& names = column.names;
        column.read_at[0] = Fld_Place(names, record, true);
        column.read_at[1] = Fld_Place(names, record, false);
        column.stored_at[0] = Named_Place(names.AFld_name, record);
        column.stored_at[1] =
            names.LFld_name != names.AFld_name ? Named_Place(names.LFld_name, record) : -1;
    }
}

void O_Grid::Fill_Row_From_Record(const Row_Fill& row_fill, int row, const O_Flds& flds) {
    const T_Language lang1 = row_fill.lang1, lang2 = row_fill.lang2;
    for (const Column_Fill& fill : row_fill.columns) {
        O_Column* col = fill.col;
        T_Fld_Name_Rec row_names;
        if (fill.per_row) row_names = col->Build_Fld_Name_Rec(row);
        const T_Fld_Name_Rec& names = fill.per_row ? row_names : fill.names;
        const bool param = fill.per_row ? Reads_Param(*col, names) : fill.param;
        const bool bilingual = col->Single_Value() == Logic_False;
        const auto fill_language = [&](bool first) {
            const T_Language language = first ? lang1 : lang2;
            if (param) {
                O_Value text(IS_TEXT);
                text.set_AsText(flds.get_text_param(
                    "S_PARAM", first ? names.Master_AFld_name : names.Master_LFld_name));
                col->Assign_Cell_Quietly(text, row, language);
            } else if (const O_Fld* fld =
                           Fld_At(flds, fill.per_row ? Fld_Place(names, flds, first)
                                                     : fill.read_at[first ? 0 : 1])) {
                col->Assign_Cell_Quietly(fld->Buffer(), row, language);
            }
        };
        if (bilingual) fill_language(false);
        fill_language(true);
        col->assign_Old_Value_Cell(row);
    }
}

void O_Grid::Fill_Grid_From_Query(O_Custom_Grid* Grid, O_Query& Query, T_Logic Clear) {
    if (Grid == nullptr) return;
    if (Clear == Logic_True) Grid->Delete_grid_data();
    auto* db_grid = dynamic_cast<O_Grid*>(Grid);
    std::optional<Row_Fill> fill;
    std::optional<Fill_In_Use<Row_Fill>> in_use;
    if (db_grid != nullptr) {
        fill.emplace(Row_Fill_Of(*db_grid));
        in_use.emplace(db_grid->f_row_fill, &*fill);
    }
    O_Flds record;
    while (!Query.Eof()) {
        Query.fill_Flds(record);
        int row = Grid->Row_Count();
        if (row == 0 || Grid->Empty_Row(row) == Logic_False) {
            row = Grid->Add_Empty_Row();
            // A full grid takes no more records: its last row is never written over.
            if (row == 0 || Grid->Empty_Row(row) == Logic_False) break;
        }
        if (db_grid == nullptr) {
            Grid->Fill_Row_From_Flds(row, &record, Logic_True);
        } else if (db_grid->Retrieve_Grid_Row(Grid, row, record) == Logic_True) {
            // A stored row cleared just before is shown again: its record is not deleted.
            if (const O_Row_Info* info = db_grid->Get_Row_Info(row))
                db_grid->Forget_Deleted_Row(info->FRow_Key);
        } else {
            // A refused record leaves no filled row behind, as in a retrieve.
            Grid->Clear_Row(row);
        }
        Query.Next();
    }
    // As after a retrieve: the filled rows are drawn from their new values.
    Grid->Force_Paint_Data();
}

}  // namespace qzv
