/*
 * Fills the item classification table with starting rows for levels 1 to 4, taking the names from
 * a text per level. Each level is looked up first and is written only when it has no row at all,
 * so existing entries are left alone. The names are first parsed into an in-memory table, whose
 * rows are then inserted one by one until the first failure.
 */
#include "directsales/kernel/item_classify_seed.h"

#include <cstdio>
#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "db/item_classify_names.h"

namespace qzv {

namespace {

constexpr std::string_view Item_Classify_Table = "DS_ITEM_CLASSIFY_TBL";

std::string Item_Classify_Code(int number) {
    char code[16];
    // Pads to three digits, so 7 becomes "007"; 1000 would come out with four.
    std::snprintf(code, sizeof code, "%03d", number);
    return code;
}

// 0 when the level already has a row, -1225 when it has none, else the read's error.
int Item_Classify_Level_Found(std::string_view session_id, int level) {
    O_Flds keys;
    keys.Add_Text_Fld("ITEM_CLASSIFY_TYPE", std::to_string(level));
    return Table_Rec_Found(session_id, Item_Classify_Table, &keys, "");
}

int Insert_Item_Classify_Level(std::string_view session_id, int level) {
    const std::unique_ptr<O_Data_Table> list = Item_Classify_List(level);
    for (int row = 0; row < list->Rows_Count(); ++row) {
        O_Flds record;
        record.Add_Text_Fld("ITEM_CLASSIFY_TYPE", std::to_string(level));
        record.Add_Text_Fld("DS_ITEM_CLASSIFY", list->Get_Text("DS_ITEM_CLASSIFY", row));
        record.Add_Text_Fld("ANAME", list->Get_Text("ANAME", row));
        record.Add_Text_Fld("LNAME", list->Get_Text("LNAME", row));
        record.Add_Num_Fld("ID_LEVEL", 1);
        record.Add_Text_Fld("DETAILED", "1");
        record.Add_Text_Fld("HELD", "0");
        if (const int result = Insert_Std_Rec(session_id, "SA", Item_Classify_Table, record);
            result != 0)
            return result;
    }
    return 0;
}

}  // namespace

std::unique_ptr<O_Data_Table> Item_Classify_List(int level) {
    auto list = std::make_unique<O_Data_Table>();
    list->Add_text_Column("DS_ITEM_CLASSIFY");
    list->Add_text_Column("ANAME");
    list->Add_text_Column("LNAME");
    const Text_Lines lines = Split_By_Char(Item_Classify_Names_Text(level), U'\n');
    for (int i = 0; i < lines.count(); ++i) {
        // Blank lines are skipped before a row is added, so they use up no number and the codes
        // stay consecutive.
        if (Trim_Text(lines[i]).empty()) continue;
        const Text_Lines names = Split_By_Char(lines[i], U'|');
        // The call's result is used as the new row count: the first name gets row 0 and code
        // "001".
        const int row = list->Add_Empty_Row() - 1;
        list->Set_Text("DS_ITEM_CLASSIFY", row, Item_Classify_Code(row + 1));
        list->Set_Text("ANAME", row, Trim_Text(names[0]));
        // Taking the last part means a line without "|" gives the same text to both names.
        list->Set_Text("LNAME", row, Trim_Text(names[names.count() - 1]));
    }
    return list;
}

int Seed_Item_Classifications(std::string_view session_id) {
    for (int level = 1; level <= 4; ++level) {
        const int found = Item_Classify_Level_Found(session_id, level);
        if (found == 0) continue;
        // Only -1225 leads to inserting; another nonzero code is a failed read and ends the
        // seeding.
        const int result = found == -1225 ? Insert_Item_Classify_Level(session_id, level) : found;
        if (result != 0) return result;
    }
    return 0;
}

}  // namespace qzv
