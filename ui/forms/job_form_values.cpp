// Filling a form from the values saved for a background job.
#include "ui/forms/job_form_values.h"

#include <set>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/form_registries.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_data_helpers.h"

namespace qzv {

namespace {

// A plain value's ROW_NO sorts before this; list items carry their number and "_B" or "_T".
constexpr std::string_view Plain_Row_Limit = "00000000000000000000";

// One item of a list: its control, number, stored values and texts.
struct Job_List_Item {
    std::string ctrl_name;
    // The row number without its two-character suffix; with the control name it identifies one
    // item.
    std::string number;
    std::string a_value, l_value, a_text, l_text;
};

// The length is compared first: for a text shorter than the ending, the unsigned subtraction would
// wrap and substr would throw.
bool Ends_With(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The items of the "_B" and "_T" rows in the order they are first met.
std::vector<Job_List_Item> Gather_List_Items(O_Form& form, const O_Data_Table& rows) {
    // An item's stored values and its texts come in two separate rows, joined here by control name
    // and number. Either row may come first, and a missing partner leaves its half empty.
    std::vector<Job_List_Item> items;
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        const std::string row_no = Trim_Text(rows.Get_Cell_AsText("ROW_NO", r));
        const bool stored = Ends_With(row_no, "_B");
        if (!stored && !Ends_With(row_no, "_T")) continue;
        const std::string name = Upper_Text(Trim_Text(rows.Get_Cell_AsText("CTRL_NAME", r)));
        O_Control* control = form.Get_Control(name);
        // Grids are left out because they load their own cells in Load_Job_Form_Values.
        if (control == nullptr || dynamic_cast<O_Custom_Grid*>(control) != nullptr) continue;
        // Cuts the suffix: "0003_B" and "0003_T" both give "0003" and so meet in one item.
        const std::string number = row_no.substr(0, row_no.size() - 2);
        Job_List_Item* item = nullptr;
        for (Job_List_Item& known : items)
            if (known.ctrl_name == name && known.number == number) item = &known;
        if (item == nullptr)
            item = &items.emplace_back(Job_List_Item{name, number, "", "", "", ""});
        const std::string a_text = rows.Get_Cell_AsText("CTRL_AVAL", r);
        const std::string l_text = rows.Get_Cell_AsText("CTRL_LVAL", r);
        if (stored) {
            item->a_value = a_text;
            item->l_value = l_text;
        } else {
            item->a_text = a_text;
            item->l_text = l_text;
        }
    }
    return items;
}

void Put_List_Items(O_Form& form, const std::vector<Job_List_Item>& items) {
    std::set<std::string> emptied;
    for (const Job_List_Item& item : items) {
        O_Control* control = form.Get_Control(item.ctrl_name);
        // insert reports true the first time a control's name is seen, so its list is emptied
        // once, before its first item, and later items are added to it.
        const bool first = emptied.insert(item.ctrl_name).second;
        if (auto* combo = dynamic_cast<O_ComboBox*>(control)) {
            if (first) combo->clear_Lists();
            combo->Add_Item(item.a_value, item.l_value, item.a_text, item.l_text);
        } else if (auto* list = dynamic_cast<O_ListBox*>(control)) {
            if (first) list->Clear_list();
            // The argument order differs by control: a list box takes the texts before the stored
            // values, a combo box the values first.
            list->Add_Item(item.a_text, item.l_text, item.a_value, item.l_value);
        }
    }
}

}  // namespace

int Load_Job_Form_Values(O_Form& form, std::string_view form_name, std::string_view key) {
    const std::string name =
        Upper_Text(Is_Empty_Text(form_name) ? form.Name() : std::string(form_name));
    // Clearing comes before the checks, so the form ends up empty even when the name has no extra
    // data or the read fails.
    form.Clear_Form();
    if (Dict_Has_Extra_Data(name) != Logic_True) return 0;
    // Lives until the return, keeping messages quiet through the read and the filling.
    const Quiet_Messages quiet;
    const std::string sid = form.session_id();
    const Text_Lines lines{"Select A.*",
                           "From &S_FORM_VALUES_TBL A",
                           "Where A.COMP_NO=" + Sql_Text_Literal(Get_Session_Comp_Id(sid)),
                           "And A.FORM_NAME=" + Sql_Text_Literal(name),
                           "And A.KEY_VAL=" + Sql_Text_Literal(key),
                           "Order By A.CTRL_NAME,ROW_NO"};
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(sid, lines, rows) != 0) return 0;
    // Lists get their items before the loop below sets values, so that a value to be selected can
    // find its item.
    Put_List_Items(form, Gather_List_Items(form, rows));
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        O_Control* control =
            form.Get_Control(Upper_Text(Trim_Text(rows.Get_Cell_AsText("CTRL_NAME", r))));
        if (control == nullptr) continue;
        // A grid loads by form name and key, not from this row's values.
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
            Load_Grid_Values(name, key, *grid);
            continue;
        }
        // This is a text comparison: an empty ROW_NO or "0" sorts before twenty zeros and passes,
        // while "1" or a list item's number followed by "_B" does not.
        if (rows.Get_Cell_AsText("ROW_NO", r) >= Plain_Row_Limit) continue;
        const std::string a_value = rows.Get_Cell_AsText("CTRL_AVAL", r);
        if (control->Single_Value() == Logic_True)
            control->set_AsText(a_value);
        else
            control->set_AText(a_value);
        control->set_LText(rows.Get_Cell_AsText("CTRL_LVAL", r));
    }
    return 0;
}

}  // namespace qzv
