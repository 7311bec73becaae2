// The key-value store over S_VALUES_TBL. Every value reaches SQL as a literal of the system's
// notation (bound at preparation); a key prefix is matched literally (its "%" and "_" escaped).
#include "directsales/kernel/values_store.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// Breaks records into one row per field when saving and puts them together again when loading.
// Save_Values_Table deletes the old records, then hands each source row with its counter to
// Save_Values_Record, which calls Insert_Value field by field. Load_Values_Table goes the other
// way: it selects the rows, groups them by key in Record_Order and turns each group into one table
// row. Both directions depend on the same key text and on the type letter stored with each value.
constexpr std::string_view Values_Table_Name = "S_VALUES_TBL";

// Table_Exist answers a result code here, 0 meaning that the table is there.
bool Values_Table_Missing(std::string_view session_id) {
    return Table_Exist(session_id, Values_Table_Name) != 0;
}

// The order of stored records: keys "<prefix>;<n>" with the same prefix by their counter n as a
// number, every other key by its text.
struct Record_Order {
    std::string prefix;
    bool counted = false;
    unsigned long long counter = 0;
    std::string key;

    explicit Record_Order(const std::string& k) : prefix(k), key(k) {
        // Only the text after the last ";" can be the counter: "P1;S2;10" gives the prefix "P1;S2"
        // and the counter 10.
        const std::size_t semi = k.rfind(';');
        if (semi == std::string::npos) return;
        const std::string tail = k.substr(semi + 1);
        // At most 18 digits are accepted, which always fit an unsigned long long, so stoull below
        // cannot throw. Any other tail leaves the whole key as the prefix, without a counter.
        if (tail.empty() || tail.size() > 18 ||
            !std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return;
        prefix = k.substr(0, semi);
        counted = true;
        counter = std::stoull(tail);
    }
    bool operator<(const Record_Order& o) const {
        // `counted` is compared crosswise, so under an equal prefix the counted keys come before
        // an uncounted one. Counter 9 sorts before 10, which text order would reverse. The key
        // itself comes last so that "A;1" and "A;01" stay separate records.
        return std::tie(prefix, o.counted, counter, key) <
               std::tie(o.prefix, counted, o.counter, o.key);
    }
};

// The record of the value rows, in their order; a field name met again keeps its first value.
std::unique_ptr<O_Flds> Record_From_Rows(const O_Data_Table& rows,
                                         const std::vector<int>& row_nos) {
    auto record = std::make_unique<O_Flds>();
    for (int row : row_nos) {
        const std::string name = Trim_Text(rows.Get_Cell_AsText("FLD_NAME", row));
        if (record->Fld_Is_Exist(name)) continue;
        const T_Data_Type type = Char_To_Data_Type(rows.Get_Cell_AsText("MODULE_ID", row));
        O_Fld* fld = record->Add_empty_Fld(name, type);
        if (fld) fld->set_AsText(rows.Get_Cell_AsText("FLD_VAL", row));
    }
    return record;
}

}  // namespace

std::string Values_Key_Text(std::string_view session_id, const O_Flds* keys) {
    std::string text;
    if (keys != nullptr) {
        // A flag is used instead of the index because null fields are skipped. An empty value
        // still keeps its place: "A", "" and "B" give "A;;B".
        bool first = true;
        for (int i = 0; i < keys->count(); ++i) {
            const O_Fld* fld = keys->Get(i);
            if (fld == nullptr) continue;
            if (!first) text += ";";
            text += fld->AsText();
            first = false;
        }
    }
    if (Is_Empty_Text(text)) return Get_User_Unique_Name(session_id);
    return text;
}

// Matching the beginning is what finds all records of a saved table: the key text "P1" selects
// "P1;1", "P1;2" and so on.
std::string Values_Key_Filter(std::string_view session_id, const O_Flds* keys) {
    return "DICT_VAL" + Sql_Like_Begins(Values_Key_Text(session_id, keys));
}

int Select_Values(std::string_view session_id, std::string_view name,
                  std::string_view extra_condition, O_Data_Table& destination) {
    if (Is_Empty_Text(name) || Values_Table_Missing(session_id)) return -1235;
    Text_Lines lines{"select *", "from &S_VALUES_TBL",
                     "where COMP_NO=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)),
                     "and DICT_ID=" + Sql_Text_Literal(name)};
    if (!Is_Empty_Text(extra_condition)) lines.add("and " + std::string(extra_condition));
    // This is text order, in which "P1;10" precedes "P1;2"; Load_Values_Table sorts the records
    // again by their counter.
    lines.add("order by DICT_VAL");
    return Sql_Lines_To_Data_Table(session_id, lines, destination);
}

int Delete_Values(std::string_view session_id, std::string_view name, std::string_view key_text) {
    // A blank key must stop here, because as a prefix it would match every record stored under the
    // name.
    if (Is_Empty_Text(name) || Is_Empty_Text(key_text) || Values_Table_Missing(session_id))
        return 0;
    const Text_Lines lines{"delete from &S_VALUES_TBL",
                           "where COMP_NO=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)),
                           "and DICT_ID=" + Sql_Text_Literal(name),
                           "and DICT_VAL" + Sql_Like_Begins(key_text)};
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

int Insert_Value(std::string_view session_id, std::string_view name, std::string_view key_text,
                 const O_Fld& fld) {
    if (Values_Table_Missing(session_id)) return 0;
    O_Flds row;
    row.Add_Text_Fld("COMP_NO", Get_Session_Comp_Id(session_id));
    row.Add_Text_Fld("DICT_ID", name);
    row.Add_Text_Fld("DICT_VAL", key_text);
    row.Add_Text_Fld("FLD_NAME", fld.Fld_Name());
    row.Add_Text_Fld("FLD_VAL", fld.AsText());
    // The column holds the field's type letter, not a module; Record_From_Rows needs it to create
    // the field with its type before setting the text.
    row.Add_Text_Fld("MODULE_ID", Data_Type_To_Char(fld.Data_Type()));
    return Insert_Flds(session_id, Values_Table_Name, row);
}

int Save_Values_Record(std::string_view session_id, std::string_view module_id,
                       std::string_view name, const O_Flds* keys, O_Flds& record,
                       T_Logic no_audit) {
    if (Is_Empty_Text(name)) return 0;
    // Made once for the whole record: with blank keys each call makes a new unique text, which
    // would scatter the fields over different records.
    const std::string key_text = Values_Key_Text(session_id, keys);
    if (no_audit != Logic_True) {
        // These fields go into the caller's record before the loop, so they are stored as value
        // rows like the others.
        Add_Audit_Flds(session_id, Is_Empty_Text(module_id) ? Main_Module_Id() : module_id, record);
        record.Add_Text_Fld("S_SERIAL", New_Unique_Id());
    }
    for (int i = 0; i < record.count(); ++i) {
        const O_Fld* fld = record.Get(i);
        if (fld == nullptr) continue;
        if (const int result = Insert_Value(session_id, name, key_text, *fld); result != 0)
            return result;
    }
    return 0;
}

int Save_Values_Table(std::string_view session_id, std::string_view name, O_Flds& keys,
                      T_Logic no_audit, O_Data_Table& source) {
    // The key text is taken before COUNTER joins the keys, so the delete covers the records of
    // every counter under that key.
    int result = Delete_Values(session_id, name, Values_Key_Text(session_id, &keys));
    if (result != 0) return result;
    // The pointer stays in use for all rows: changing its value changes the key text
    // Save_Values_Record builds, from "P1;1" to "P1;2". The field remains in `keys` afterwards
    // with the last row's number.
    O_Fld* counter = keys.Add_Num_Fld("COUNTER", 0);
    for (int row = 0; row < source.Rows_Count(); ++row) {
        counter->set_AsNum(row + 1);
        const std::unique_ptr<O_Flds> record = source.Row_As_Flds(row);
        result = Save_Values_Record(session_id, "", name, &keys, *record, no_audit);
        if (result != 0) return result;
    }
    return result;
}

int Load_Values_Table(std::string_view session_id, std::string_view name, const O_Flds* keys,
                      O_Data_Table& destination) {
    O_Data_Table rows;
    // Without key fields the filter has to be left out altogether, since Values_Key_Filter would
    // make a fresh unique key and find nothing.
    const bool by_key = keys != nullptr && keys->count() > 0;
    const int result = Select_Values(
        session_id, name, by_key ? Values_Key_Filter(session_id, keys) : std::string(), rows);
    if (result != 0) return result;

    // The map both groups and sorts: rows with the same trimmed key form one record, and walking
    // the map gives the records in counter order.
    std::map<Record_Order, std::vector<int>> records;
    for (int row = 0; row < rows.Rows_Count(); ++row)
        records[Record_Order(Trim_Text(rows.Get_Cell_AsText("DICT_VAL", row)))].push_back(row);
    for (const auto& [order, row_nos] : records) {
        const std::unique_ptr<O_Flds> record = Record_From_Rows(rows, row_nos);
        // Once the first record is appended the table has rows, so later records add no columns.
        if (destination.Rows_Count() == 0)
            for (int i = 0; i < record->count(); ++i)
                if (const O_Fld* fld = record->Get(i))
                    destination.Add_Column(fld->Fld_Name(), fld->Data_Type(), fld->Fld_Name());
        destination.Add_Row_From_Flds(*record);
    }
    return result;
}

}  // namespace qzv
