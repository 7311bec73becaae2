// List-box items in S_FORM_VALUES_TBL, and their stored values as an OR condition.
#include "ui/forms/list_box_values.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_writes.h"
#include "data/transaction_writes.h"
#include "ui/controls/list_boxes.h"
#include "ui/grids/grid_data_helpers.h"

namespace qzv {

namespace {

// CTRL_NAME tells the two rows of an item apart. Loading compares with "_TEXT" only and takes
// every other row as stored values, so a changed text marker would make rows saved earlier load
// into the wrong place.
constexpr std::string_view Item_Values_Marker = "_BUFFER";
constexpr std::string_view Item_Texts_Marker = "_TEXT";

}  // namespace

void Save_List_Box_Values(std::string_view form_name, std::string_view save_id,
                          O_PreListBox& list_box) {
    const std::string sid = list_box.session_id();
    const std::string comp = Get_Session_Comp_Id(sid);
    const std::string module = list_box.Owner_Module_Id();
    // Both rows of an item share the company, form, saved name, list name and ROW_NO; only the
    // marker and the two values differ.
    auto insert = [&](int item, std::string_view marker, std::string_view a_value,
                      std::string_view l_value) {
        O_Flds record;
        record.put_text("COMP_NO", comp);
        record.put_text("FORM_NAME", form_name);
        record.put_text("KEY_VAL", save_id);
        record.put_text("GRID_NAME", list_box.Name());
        record.put_text("ROW_NO", Int_To_Text4(item));
        record.put_text("CTRL_NAME", marker);
        record.put_text("CTRL_AVAL", a_value);
        record.put_text("CTRL_LVAL", l_value);
        return Insert_Std_Rec(sid, module, "S_FORM_VALUES_TBL", record);
    };
    // The later items are written after a failed one; the failure still rolls the transaction
    // back, so that the rows saved before stay whole.
    Write_In_Session_Transaction(sid, [&] {
        // The old rows go first, so that items since removed from the list do not come back on
        // loading. A failed delete already counts as the first failure.
        int first_failure = Delete_Rec_Where(
            sid, "S_FORM_VALUES_TBL", Form_Values_Where(comp, form_name, save_id, list_box.Name()));
        for (int i = 0; i < list_box.Items_Count(); ++i) {
            const int values = insert(i, Item_Values_Marker, list_box.Get_Buffer_Item(i),
                                      list_box.Get_Buffer_Latin_Item(i));
            const int texts =
                insert(i, Item_Texts_Marker, list_box.Get_AItem(i), list_box.Get_LItem(i));
            // The first non-zero code is kept: with the delete at 0, values at 0 and texts at -5
            // the result is -5, and later failures do not replace it.
            if (first_failure == 0) first_failure = values != 0 ? values : texts;
        }
        return first_failure;
    });
}

void Load_List_Box_Values(std::string_view form_name, std::string_view save_id,
                          O_PreListBox& list_box) {
    O_Data_Table rows;
    // A failed read returns before the list box is touched.
    if (Read_Form_Values(list_box.session_id(), form_name, save_id, list_box.Name(), rows) != 0)
        return;
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        const int item = static_cast<int>(Str_To_Num(rows.Get_Cell_AsText("ROW_NO", r)));
        if (item < 0) continue;
        // The item must exist before its texts are set. The count follows the row being read, so
        // the rows are relied on to come in ascending ROW_NO: 0000, 0000, 0001, 0001 give counts
        // 1, 1, 2, 2.
        list_box.set_Items_Count(item + 1);
        const std::string a_value = rows.Get_Cell_AsText("CTRL_AVAL", r);
        const std::string l_value = rows.Get_Cell_AsText("CTRL_LVAL", r);
        // The marker is trimmed, so blanks padding the column do not turn a text row into a
        // stored-value row.
        if (Trim_Text(rows.Get_Cell_AsText("CTRL_NAME", r)) == Item_Texts_Marker) {
            list_box.Set_AItem(item, a_value);
            list_box.Set_LItem(item, l_value);
        } else {
            list_box.Set_Buffer_Item(item, a_value);
            list_box.Set_Buffer_Latin_Item(item, l_value);
        }
    }
}

std::string List_Box_Or_Condition(const O_PreListBox& list_box, std::string_view prefix,
                                  std::string_view column) {
    std::string condition;
    for (int i = 0; i < list_box.Items_Count(); ++i) {
        if (!Is_Empty_Text(condition)) condition += " OR ";
        // The prefix is joined to the column as it is and must bring its own dot, as "A." does.
        // The value goes through Sql_Text_Literal rather than being pasted in raw.
        condition += "(" + std::string(prefix) + std::string(column) + "= " +
                     Sql_Text_Literal(list_box.Get_Buffer_Item(i)) + ")";
    }
    // The outer brackets keep the ORs together when the caller joins the condition to others with
    // AND. An empty list gives empty text without brackets, which the caller has to handle before
    // joining.
    if (!Is_Empty_Text(condition)) condition = "(" + condition + ")";
    return condition;
}

}  // namespace qzv
