// Dictionary field sets and the saved selection of a report query form.
#include "reports/engine/dict_field_sets.h"

#include <algorithm>
#include <memory>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_connections.h"
#include "data/transaction_writes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_fields.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "dictionary/system_table_utils.h"

namespace qzv {

namespace {

// Describes dictionary field sets as text, loads the fields a dictionary offers, and keeps an
// operator's choice of them as rows of the form values table. Saving, deleting and loading meet on
// one key made of dictionary id and grid alias, so Dict_Field_Set_Key and the Key_Value of a field
// must agree. Saving replaces the rows of the sets given; restoring walks the sets, reads the
// saved names, completes them from the dictionary and sorts the whole. Saving also registers the
// form, and loading reads nothing for a form without that registration.
constexpr std::string_view form_values_table = "S_FORM_VALUES_TBL";

// NO stands for a set without a grid alias, so an empty alias and NO lead to the same key and the
// same saved rows.
std::string grid_alias_or_no(std::string_view grid_alias) {
    return grid_alias.empty() ? std::string("NO") : std::string(grid_alias);
}

// The selection rows of the form's sets: keyed by a set, without grid name or row number.
std::string selection_rows_where(std::string_view session_id, std::string_view form_name,
                                 const Text_Lines& set_texts) {
    std::string keys;
    // Sets ITEM and CUST without grid alias give 'ITEM_NO','CUST_NO'. With no sets the brackets
    // would stay empty, which is not valid SQL; Delete_Dict_Selected_Fields returns before that.
    for (int i = 0; i < set_texts.count(); ++i)
        keys += (keys.empty() ? "" : ",") + Sql_Text_Literal(Dict_Field_Set_Key(set_texts[i]));
    // Rows that carry a row number or a grid name are left out, so deleting a selection does not
    // touch them. Null and empty text both count as blank.
    return "COMP_NO=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) +
           " And FORM_NAME=" + Sql_Text_Literal(Upper_Text(form_name)) + " And KEY_VAL In (" +
           keys + ") And (ROW_NO Is Null Or ROW_NO=" + Sql_Text_Literal("") +
           ") And (GRID_NAME Is Null Or GRID_NAME=" + Sql_Text_Literal("") + ")";
}

}  // namespace

// The order is dictionary, grid alias, alias, grouping: ITEM with no grid alias, alias A and
// grouping on gives ITEM;NO;A;1. Text2Dict_Fields_Rec reads it back, so the order must not change
// on one side only.
std::string Dict_Field_Set_Text(std::string_view dict_id, std::string_view grid_alias,
                                T_Logic grouping, std::string_view alias) {
    return std::string(dict_id) + ";" + grid_alias_or_no(grid_alias) + ";" + std::string(alias) +
           ";" + std::string(1, grouping == Logic_True ? '1' : '0');
}

// The text item;NO;A;1 gives ITEM_NO. Alias and grouping are not part of the key: two sets
// differing only in those share their saved rows.
std::string Dict_Field_Set_Key(std::string_view set_text) {
    T_Dict_Fields_Rec rec;
    Text2Dict_Fields_Rec(set_text, rec);
    return Upper_Text(rec.Dict_Id) + "_" + Upper_Text(grid_alias_or_no(rec.Grid_Alias));
}

// The limit is tested before adding, so the list can reach Max_Selected_Dict_Fields but not pass
// it. Keys are compared exactly, upper and lower case being different.
bool Can_Add_Selected_Field(const std::vector<std::string>& keys, std::string_view key) {
    return static_cast<int>(keys.size()) < Max_Selected_Dict_Fields &&
           std::find(keys.begin(), keys.end(), key) == keys.end();
}

int Load_Dict_Fields_Lists(std::string_view session_id, std::string_view dict_id,
                           O_Dict_Fields_List& lists, std::string_view extra_condition) {
    // Cleared before anything can fail, so an early return leaves no fields of a previous
    // dictionary behind.
    lists.Clear();
    lists.Dict_Id = Upper_Text(dict_id);
    // A missing table means that the dictionary offers no fields; it is not reported as an error.
    if (Table_Exist_By_Name(session_id, "S_DICT_TABLE_FIELDS_TBL") != 0) return 0;
    O_Data_Table rows;
    if (const int rc = Load_Dict_Table_Fields(session_id, dict_id, "", rows, extra_condition);
        rc != 0)
        return rc;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const auto cell = [&rows, row](std::string_view name) {
            return Trim_Text(rows.Get_Cell_AsText(name, row));
        };
        const std::string grid_alias = Upper_Text(cell("GRID_ALIAS"));
        // Rows are grouped as they come: the first row of an alias creates its group, later ones
        // join it. The alias is upper-cased beforehand, so spelling differences do not split a
        // group.
        O_Dict_Fields* fields = lists.Get_By_Grid_Alias(grid_alias);
        if (fields == nullptr) {
            auto made = std::make_unique<O_Dict_Fields>();
            made->Grid_Alias = grid_alias;
            fields = lists.Add(std::move(made));
        }
        auto field = std::make_unique<O_Dict_Field>();
        field->Dict_Id = lists.Dict_Id;
        field->Grid_Alias = grid_alias;
        field->AFld = cell("AFLD_NAME");
        field->LFld = cell("LFLD_NAME");
        field->Master_Dict_Id = cell("MASTER_DICT_ID");
        field->ACaption = cell("ANAME");
        field->LCaption = cell("LNAME");
        field->Width = rows.Get_Cell_AsInt("WIDTH", row);
        field->Data_Type = Char_To_Data_Type(cell("DATA_TYPE"));
        field->Ctrl_Mode = Text_To_Control_Mode(cell("CTRL_MODE"));
        fields->Add(std::move(field));
    }
    return 0;
}

// Appends to the selection without clearing it, which lets Restore_Dict_Selection gather several
// sets. Form_Id, Dict_Id and Grid_Alias must be set beforehand, as they form the query.
int Load_Dict_Selected_Fields(std::string_view session_id, O_Dict_Selected_Fields& selection) {
    if (Dict_Has_Extra_Data(selection.Form_Id) != Logic_True) return 0;
    O_Dict_Field key;
    key.Dict_Id = selection.Dict_Id;
    key.Grid_Alias = selection.Grid_Alias;
    const Text_Lines lines{"Select * ",
                           "From &S_FORM_VALUES_TBL A",
                           "Where FORM_NAME =" + Sql_Text_Literal(selection.Form_Id),
                           "And KEY_VAL =" + Sql_Text_Literal(key.Key_Value()),
                           "And COMP_NO =" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)),
                           "Order By CTRL_LVAL"};
    O_Data_Table rows;
    if (const int rc = Sql_Lines_To_Data_Table(session_id, lines, rows); rc != 0) return rc;
    // Positions are texts: ordered as numbers, so that 10 follows 9.
    std::vector<std::pair<int, std::string>> saved;
    for (int row = 0; row < rows.Rows_Count(); ++row)
        saved.emplace_back(Text_To_Int(Trim_Text(rows.Get_Cell_AsText("CTRL_LVAL", row))),
                           Trim_Text(rows.Get_Cell_AsText("CTRL_AVAL", row)));
    // The query sorts the texts as 1, 10, 2; this gives 1, 2, 10. Rows with equal positions keep
    // the order of the query.
    std::stable_sort(saved.begin(), saved.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, afld] : saved) {
        // Only name and position come from the saved row; caption, width and type are left for
        // Restore_Dict_Selection to fill.
        auto field = std::make_unique<O_Dict_Field>();
        field->AFld = afld;
        field->Order = order;
        selection.Add(std::move(field));
    }
    return 0;
}

int Delete_Dict_Selected_Fields(std::string_view session_id, std::string_view form_name,
                                const Text_Lines& set_texts) {
    if (set_texts.count() == 0) return 0;
    return Delete_Rec_Where(session_id, form_values_table,
                            selection_rows_where(session_id, form_name, set_texts));
}

int Save_Dict_Selected_Fields(std::string_view session_id, std::string_view module_id,
                              std::string_view form_name, const Text_Lines& set_texts,
                              const O_Dict_Selected_Fields& selection) {
    const std::string form = Upper_Text(form_name);
    const std::string comp = Get_Session_Comp_Id(session_id);
    // The delete and the inserts run as one unit of work; the first nonzero code ends it and is
    // returned to the transaction.
    return Write_In_Session_Transaction(session_id, [&] {
        // Runs even when nothing is selected, which is how an emptied selection is stored.
        if (const int rc = Delete_Dict_Selected_Fields(session_id, form, set_texts); rc != 0)
            return rc;
        Add_Extra_Data_Dict(form);
        for (int i = 0; i < selection.count(); ++i) {
            const O_Dict_Field& field = *selection.Get_Index(i);
            O_Flds record;
            record.put_text("COMP_NO", comp);
            record.put_text("FORM_NAME", form);
            record.put_text("KEY_VAL", field.Key_Value());
            record.put_text("CTRL_NAME", field.AFld);
            record.put_text("CTRL_AVAL", field.AFld);
            // Positions start at 1 and run across all sets together, so the mixed order of fields
            // from different sets can be rebuilt.
            record.put_text("CTRL_LVAL", std::to_string(i + 1));
            record.put_text("ROW_NO", "");
            record.put_text("GRID_NAME", "");
            if (const int rc = Insert_Std_Rec(session_id, module_id, form_values_table, record);
                rc != 0)
                return rc;
        }
        return 0;
    });
}

void Restore_Dict_Selection(std::string_view session_id, std::string_view form_name,
                            const Text_Lines& set_texts, O_Dict_Selected_Fields& selection) {
    selection.Clear();
    for (int i = 0; i < set_texts.count(); ++i) {
        T_Dict_Fields_Rec rec;
        Text2Dict_Fields_Rec(set_texts[i], rec);
        if (Is_Empty_Text(rec.Dict_Id)) continue;
        O_Dict* dict = Get_Dict_By_Id(session_id, rec.Dict_Id);
        if (dict == nullptr) continue;
        // A reference to the dictionary's own lists: once filled they are used again by later sets
        // and calls, without another query.
        O_Dict_Fields_List& lists = dict->Dict_Fields_List();
        if (lists.count() == 0)
            Load_Dict_Fields_Lists(session_id, rec.Dict_Id, lists,
                                   "A.GRID_ALIAS=" + Sql_Text_Literal("NO"));
        const O_Dict_Fields* fields = lists.Get_By_Grid_Alias(grid_alias_or_no(rec.Grid_Alias));
        if (fields == nullptr) continue;
        // These members are the input of Load_Dict_Selected_Fields and are overwritten for each
        // set; after the loop they describe the last set that was loaded.
        selection.Form_Id = Upper_Text(form_name);
        selection.Grid_Alias = Upper_Text(grid_alias_or_no(rec.Grid_Alias));
        selection.Dict_Id = Upper_Text(rec.Dict_Id);
        selection.Alias = rec.Alias;
        selection.Grouping = rec.Grouping;
        const int first_new = selection.count();
        Load_Dict_Selected_Fields(session_id, selection);
        // Only this set's saved fields take the dictionary's values (another set may name a
        // field alike); a field the dictionary no longer has is left out.
        for (int f = selection.count() - 1; f >= first_new; --f) {
            if (const O_Dict_Field* known = fields->Get_By_Field(selection.Get_Index(f)->AFld))
                selection.Get_Index(f)->Copy_Values_From(*known);
            else
                selection.delete_free(f);
        }
    }
    // Fields were appended set by set; sorting merges them again: positions 1 and 3 of one set and
    // 2 of another end as 1, 2, 3.
    selection.Sort_by_Order();
}

}  // namespace qzv
