// The stored rows of the database grid against their records: each row keeps its saved fields as
// its record held them when read, so that a record another user changed since (or deleted) is
// found before the grid writes over it; a row a save wrote takes them anew from the table once the
// save is committed.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_sql.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// "Current Record is changed by another user".
constexpr int Stored_Row_Changed = -1176;
constexpr int Stored_Row_Missing = -1225;

// The record is gone, or holds another value than the row's stored fields in one of them (both
// read alike from the same columns, so that their texts are equal when their values are).
bool stored_row_differs(const O_Row_Info& info, const O_Flds* record) {
    if (record == nullptr) return true;
    return info.FStored->Any_Of([record](const std::string& name, std::string_view text) {
        const O_Fld* now = record->Fld_Is_Exist(name);
        return now == nullptr || now->Buffer().Text() != text;
    });
}

}  // namespace

std::shared_ptr<const T_Stored_Flds> O_Grid::Stored_Flds(const Row_Fill& fill, int row,
                                                         const O_Flds& record) {
    std::vector<const O_Fld*>& found = fill.stored_found;
    found.clear();
    // A column whose field names follow the row: the places found in the record before serve
    // while the fill was not placed anew (the record has the same fields) and the same names
    // are asked; from the first other name on they are found again.
    bool layout_checked = false, same_places = false;
    std::size_t asked = 0;
    for (const Column_Fill& column : fill.columns) {
        if (!column.stored) continue;
        if (!column.per_row) {
            // The fields' places in the record are known (Row_Fill::Place_Flds).
            if (column.stored_at[0] >= 0) found.push_back(record.Get(column.stored_at[0]));
            if (column.stored_at[1] >= 0 && column.col->Single_Value() == Logic_False)
                found.push_back(record.Get(column.stored_at[1]));
            continue;
        }
        if (!layout_checked) {
            layout_checked = true;
            same_places = fill.stored_placement == fill.placement;
            fill.stored_placement = fill.placement;
        }
        const T_Fld_Name_Rec names = column.col->Build_Fld_Name_Rec(row);
        const auto add = [&](const std::string& name) {
            if (Is_Empty_Text(name)) return;
            same_places =
                same_places && asked < fill.stored_asked.size() && fill.stored_asked[asked] == name;
            if (!same_places) {
                fill.stored_asked.resize(asked);
                fill.stored_at.resize(asked);
                fill.stored_asked.push_back(name);
                fill.stored_at.push_back(record.Fld_index(name));
            }
            const int at = fill.stored_at[asked++];
            if (at >= 0) found.push_back(record.Get(at));
        };
        add(names.AFld_name);
        if (column.col->Single_Value() == Logic_False && names.LFld_name != names.AFld_name)
            add(names.LFld_name);
    }
    // The names of the row before serve again when they are the same.
    const T_Stored_Flds::Names* last = fill.stored_names.get();
    if (last == nullptr || last->size() != found.size() ||
        !std::equal(
            found.begin(), found.end(), last->begin(),
            [](const O_Fld* fld, const std::string& name) { return fld->Fld_Name() == name; })) {
        auto names = std::make_shared<T_Stored_Flds::Names>();
        names->reserve(found.size());
        for (const O_Fld* fld : found) names->push_back(fld->Fld_Name());
        fill.stored_names = std::move(names);
    }
    auto flds = std::make_shared<T_Stored_Flds>(fill.stored_names);
    for (const O_Fld* fld : found) flds->Add_Text(fld->Buffer().Text());
    return flds;
}

std::string O_Grid::Stored_Select_Fields() const {
    std::string fields = "A.S_SERIAL";
    for (O_Column* col : FCols) {
        if (!col->Saved() || col->Other_Table() == Logic_True || col->External_Ctrl()) continue;
        for (const std::string& name : Own_Fld_Names(*col)) fields += ",A." + name;
    }
    return fields;
}

int O_Grid::Read_Stored_Record(std::string_view serial, std::string_view fields, O_Flds& record) {
    O_Flds key;
    key.Add_Text_Fld("S_SERIAL", serial);
    return Get_Rec(session_id(), Table_Info()->Name(), &key, fields, "", record);
}

int O_Grid::Visit_Stored_Records(bool known,
                                 const std::function<int(int row, const O_Flds* record)>& visit) {
    O_Table_Info* table = Table_Info();
    if (table == nullptr || f_for_show == Logic_True) return 0;
    // The rows not visited yet, by their record's serial.
    std::unordered_map<std::string, int> waiting;
    int stored = 0;
    for (int r = 1; r <= Row_Count(); ++r) {
        const O_Row_Info* info = Get_Row_Info(r);
        if (info == nullptr || info->Exist() != Logic_True || info->FRow_Key.empty()) continue;
        ++stored;
        if ((info->FStored != nullptr) == known) waiting.emplace(info->FRow_Key, r);
    }
    if (waiting.empty()) return 0;
    // The columns the rows keep, as the retrieve reads them: not every column of the table.
    const std::string fields = Stored_Select_Fields();
    // A grid that reads its rows by its key fields finds their records by them again, in one
    // read of the document's lines rather than one read per line, unless only a few of its
    // lines are asked for.
    const auto asked = static_cast<int>(waiting.size());
    if (asked > 1 && asked * 4 >= stored && Is_Empty_Text(F_SQL_Retrieve)) {
        const std::unique_ptr<O_Flds> keys = Key_Flds();
        O_Query query;
        int opened = Stored_Row_Missing;
        if (keys->count() > 0) {
            T_Sql_Params params;
            const Text_Lines conditions = Flds_To_Where_Text("", keys.get(), false, params);
            opened = Select_Table_Sql(session_id(), table->Name(), "", query, false, false, "",
                                      fields, &conditions, &params);
        }
        if (opened != 0 && opened != Stored_Row_Missing) return opened;
        O_Flds record;
        for (; opened == 0 && !query.Eof(); query.Next()) {
            query.fill_Flds(record);
            const auto at = waiting.find(record.AsText("S_SERIAL"));
            if (at == waiting.end()) continue;
            const int row = at->second;
            waiting.erase(at);
            if (const int answer = visit(row, &record); answer != 0) return answer;
        }
    }
    // The rest in row order: a record read by its serial, or gone.
    std::vector<std::pair<int, std::string>> rest;
    rest.reserve(waiting.size());
    for (auto& [serial, row] : waiting) rest.emplace_back(row, serial);
    std::sort(rest.begin(), rest.end());
    for (const auto& [row, serial] : rest) {
        O_Flds record;
        const int read = Read_Stored_Record(serial, fields, record);
        if (read != 0 && read != Stored_Row_Missing) return read;
        if (const int answer = visit(row, read == 0 ? &record : nullptr); answer != 0)
            return answer;
    }
    return 0;
}

int O_Grid::Row_Data_Changed(int Row_No) {
    const O_Row_Info* info = Get_Row_Info(Row_No);
    if (info == nullptr || info->Exist() != Logic_True || info->FStored == nullptr) return 0;
    if (Table_Info() == nullptr || f_for_show == Logic_True) return 0;
    O_Flds record;
    const int read = Read_Stored_Record(info->FRow_Key, Stored_Select_Fields(), record);
    if (read != 0 && read != Stored_Row_Missing) return read;
    return stored_row_differs(*info, read == 0 ? &record : nullptr) ? Stored_Row_Changed : 0;
}

int O_Grid::Data_Table_Changed() {
    return Visit_Stored_Records(true, [this](int row, const O_Flds* record) {
        return stored_row_differs(*Get_Row_Info(row), record) ? Stored_Row_Changed : 0;
    });
}

void O_Grid::Keep_Stored_Rows() {
    const Row_Fill fill = Row_Fill_Of(*this);
    Visit_Stored_Records(false, [&](int row, const O_Flds* record) {
        if (record == nullptr) return 0;
        fill.Place_Flds(*record);
        Get_Row_Info(row)->FStored = Stored_Flds(fill, row, *record);
        return 0;
    });
}

}  // namespace qzv
