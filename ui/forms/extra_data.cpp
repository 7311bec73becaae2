// The extra-data objects of a dictionary and their loading.
#include "ui/forms/extra_data.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "data/table_upgrade.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "dictionary/session_dictionaries.h"
#include "platform/gui/lists.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {

// Represents a dictionary and its configured extra objects as one list, fills combos from it and
// creates the matching table columns. Load_Extra_Objs always puts the dictionary itself first when
// the id is not empty, then the objects built from stored rows. The other functions rely on that
// list: the combo shows it as it is, while Add_Extra_Data_Columns takes only added objects with a
// known dictionary. Entries are looked up by session and held as plain pointers that the objects
// do not own.
void O_Extra_Obj::Load_From_Dict_Id(std::string_view session_id, std::string_view dict_id) {
    F_Dict_Id = dict_id;
    F_Related_Dict = dict_id;
    F_Obj_Id = dict_id;
    F_Dict = Get_Dict_By_Id(session_id, dict_id);
    if (F_Dict != nullptr && F_Dict->Table_Info() != nullptr) F_Show_Type = "ID";
}

void O_Extra_Obj::Load_From_Flds(std::string_view session_id, const O_Flds& row) {
    F_Dict_Id = Trim_Text(row.AsText("DICT_ID"));
    F_Related_Dict = Trim_Text(row.AsText("RELATED_DICT"));
    F_Obj_Id = F_Related_Dict;
    F_Show_Type = Trim_Text(row.AsText("SHOW_TYPE"));
    // The entry is that of the related dictionary, not of the owner, and may be null; the captions
    // then come out empty.
    F_Dict = Get_Dict_By_Id(session_id, F_Related_Dict);
}

std::string O_Extra_Obj::ACaption() const {
    return F_Dict == nullptr ? std::string() : F_Dict->Obj_Name().AText();
}

std::string O_Extra_Obj::LCaption() const {
    return F_Dict == nullptr ? std::string() : F_Dict->Obj_Name().LText();
}

void Load_Extra_Objs(std::string_view session_id, std::string_view dict_id,
                     std::string_view extra_condition, O_Extra_Objs& list) {
    // An empty id returns before the clear, so the caller's list keeps what it held.
    if (dict_id.empty()) return;
    list.clear();
    auto self = std::make_unique<O_Extra_Obj>();
    self->Load_From_Dict_Id(session_id, dict_id);
    // Read before the move below, after which self is null.
    const bool dict_exists = self->F_Dict != nullptr;
    list.push_back(std::move(self));
    if (Dict_Has_Extra_Data(dict_id) == Logic_True) {
        std::string where(extra_condition);
        // The extra condition is joined without parentheses, so one that contains OR must bring
        // its own.
        if (!where.empty()) where += " And ";
        where += " COMP_ID = " + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) +
                 " And DICT_ID = " + Sql_Text_Literal(dict_id);
        O_Data_Table rows;
        // Rows are read only on result 0; after a failed read the list still holds the dictionary
        // itself.
        if (Select_All_To_Data_Table(session_id, "S_EXTRA_DATA_CONFIG_TBL", "RELATED_DICT", rows,
                                     where) == 0)
            for (int row = 0; row < rows.Rows_Count(); ++row) {
                auto object = std::make_unique<O_Extra_Obj>();
                object->Load_From_Flds(session_id, *rows.Row_As_Flds(row));
                object->F_Is_Add = Logic_True;
                list.push_back(std::move(object));
            }
    }
    // Marking waits until the list is complete and is skipped when the dictionary itself has no
    // entry.
    if (dict_exists) Mark_Distr_Extra_Objs(list);
}

void Fill_Combo_With_Extra_Objs(std::string_view dict_id, O_ComboBox& combo,
                                std::string_view extra_condition, O_Extra_Objs& list) {
    Load_Extra_Objs(combo.session_id(), dict_id, extra_condition, list);
    combo.clear_Lists();
    for (const auto& object : list)
        combo.Add_Item(object->F_Obj_Id, object->F_Obj_Id, object->ACaption(), object->LCaption());
    if (combo.Items_Count() > 0 && combo.Combo() != nullptr) combo.Combo()->set_ItemIndex(0);
}

void Mark_Distr_Extra_Objs(O_Extra_Objs& list) {
    // The test is on the owner's id, F_Dict_Id, not on the related dictionary.
    for (const auto& object : list)
        if (Is_Distr_Dict(object->F_Dict_Id) == Logic_True) object->F_Is_Distr = Logic_True;
}

namespace {

// Letters, digits and '_' only, not starting with a digit.
bool Plain_Identifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z');
    });
}

// The width of a column without a code length: that of a new segment format.
constexpr int Extra_Column_Default_Width = 20;

}  // namespace

bool Add_Extra_Data_Columns(std::string_view session_id, std::string_view dict_id) {
    // Checked before anything is read. A true result means only that no transaction was open; it
    // does not say that columns were added.
    if (Get_Session_Transaction_Depth(session_id) > 0) return false;
    O_Dict* owner = Get_Dict_By_Id(session_id, dict_id);
    if (owner == nullptr || owner->Table_Info() == nullptr) return true;
    O_Extra_Objs objects;
    // The loader sets F_Is_Add on every stored row, so this condition is what keeps the segment
    // rows out.
    Load_Extra_Objs(session_id, dict_id, "OBJ_ADD = " + Sql_Text_Literal("1"), objects);
    Text_Lines lines;
    for (const auto& object : objects) {
        // The first object is the dictionary itself, whose F_Is_Add is still Logic_False; it gets
        // no column in its own table.
        if (object->F_Is_Add != Logic_True || object->F_Dict == nullptr) continue;
        const std::string column = object->F_Dict->ADD_Fld_name();
        // The name goes unquoted into a line split by semicolons and from there into a table
        // change. DA_12 passes, while DA-12 or a name with a semicolon is skipped.
        if (!Plain_Identifier(column)) continue;
        const int length = object->F_Dict->Format().Length();
        // Each line is name, type character and width: column DA_X with code length 0 ends in ;20,
        // with length 8 in ;8.
        lines.add(column + ";" + Data_Type_To_Char(object->F_Dict->Data_Type()) + ";" +
                  std::to_string(length > 0 ? length : Extra_Column_Default_Width));
    }
    if (!lines.empty()) Add_Table_Columns_By_Info(session_id, owner->Table_Info(), lines);
    return true;
}

}  // namespace qzv
