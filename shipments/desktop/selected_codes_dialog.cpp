// The multi-code selection dialog.
#include "shipments/desktop/selected_codes_dialog.h"

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/money_set_forms.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Lets the user gather several codes of one dictionary in a grid and gives them back as a text
// list, a query condition or list-box entries. The grid rows are the only store of the chosen
// codes, so the exports read them afresh. Design creates the grid and hangs the checks on its code
// column, and it has to run before a dictionary is set or codes are loaded, since both use that
// grid. The function at the end runs the whole round: configure, load from a list box, show
// modally, write back.
constexpr T_Cash_Grid_Column Selected_Code_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No.", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ID_COL", IS_EDIT_COLUMN, "", "الرقم", "ID", CONTROL_IS_EDITED},
    {"ID_NAME", IS_EDIT_COLUMN, "", "الإسم", "ID Name", CONTROL_IS_DISPLAYED_NON_STOP},
};

}  // namespace

To_selected_codes::To_selected_codes(plat::Component* owner) : O_PForm(owner) {}

void To_selected_codes::Design() {
    Set_Dialog_Frame(this, "O_SELECTED_CODES", 520, 460, "الأكواد المختارة", "Selected Codes");
    O_PFrmProp* prop = Place_Process_Properties(this, "O_SELECTED_CODES");
    prop->OnStartForm = [this](plat::Component*) { Hide_Button("SYS_BTN_PROCESS"); };
    ID_GRID = plat::Make<O_Grid>(this);
    ID_GRID->set_Name("ID_GRID");
    ID_GRID->set_Parent(this);
    ID_GRID->set_ID("ID_GRID");
    ID_GRID->SetBounds(10, 44, 500, 400);
    Add_Cash_Grid_Columns(*ID_GRID, Selected_Code_Columns);
    ID_GRID->On_Save = [](O_Custom_Grid*, T_Logic&) {};
    ID_GRID->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
    O_Column* id = ID_GRID->get_column_by_id("ID_COL");
    // The filter is read when the event fires, so f_search_filter can still be set after Design;
    // an empty one adds no condition.
    id->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        if (!f_search_filter.empty()) c->set_SQL_Where(f_search_filter);
    });
    id->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        const std::string code = Trim_Text(column->Get_AsText(row));
        if (code.empty()) return;
        // The rows holding a code, this one included.
        int chosen = 0;
        // The row being validated already holds its code and is counted, hence the strict
        // comparison below: with a limit of 3 the third code passes and the fourth is refused. A
        // limit of 0 or less means no limit.
        for (int r = 1; r <= ID_GRID->Row_Count(); ++r)
            if (!Trim_Text(column->Get_AsText(r)).empty()) ++chosen;
        if (f_max_selection > 0 && chosen > f_max_selection) {
            Show_Error_Msg(Language(), -1141);
            ok = Logic_False;
            return;
        }
        std::string lname, aname;
        if (Get_Dict_Code_Names(session_id(), f_codes_dict_id, code, lname, aname) != 0) {
            ok = Logic_False;
            return;
        }
        ID_GRID->Set_astext("ID_NAME", row, Trim_Text(Language() == ARABIC ? aname : lname));
    };
}

// Needed before codes are loaded, because the column check looks each one up in f_codes_dict_id.
// The captions from Design stay when the dictionary is not found.
void To_selected_codes::set_codes_dict_id(std::string_view dict_id) {
    f_codes_dict_id = Trim_Text(dict_id);
    O_Column* id = ID_GRID->get_column_by_id("ID_COL");
    id->set_Dict_ID(f_codes_dict_id);
    O_Column* name = ID_GRID->get_column_by_id("ID_NAME");
    if (const O_Dict* dict = Get_Dict_By_Id(session_id(), f_codes_dict_id)) {
        const std::string a = dict->Obj_Name().AText(), l = dict->Obj_Name().LText();
        id->Caption().Assign(a, l);
        name->Caption().Assign("مسمى  " + a, l + " Name");
    }
}

// Keeps grid order and any duplicates, and skips blank rows.
Text_Lines To_selected_codes::Codes() const {
    Text_Lines codes;
    for (int row = 1; row <= ID_GRID->Row_Count(); ++row)
        if (const std::string code = Trim_Text(ID_GRID->Get_astext("ID_COL", row)); !code.empty())
            codes.add(code);
    return codes;
}

std::string To_selected_codes::get_codes_filter() const {
    std::string alternatives;
    const Text_Lines codes = Codes();
    // Alias is joined directly to fld_name, so it must bring its own separator: "t." with field ID
    // and codes 5 and 7 gives ((t.ID= "5") OR (t.ID= "7")). Without codes the result is empty, not
    // a pair of brackets.
    for (int i = 0; i < codes.count(); ++i)
        alternatives += std::string(alternatives.empty() ? "" : " OR ") + "(" + Alias + fld_name +
                        "= \"" + codes[i] + "\")";
    return alternatives.empty() ? std::string() : "(" + alternatives + ")";
}

void To_selected_codes::fill_codes2text_list(Text_Lines& list) const { list = Codes(); }

void To_selected_codes::fill_codes_from_text_list(const Text_Lines& list) {
    ID_GRID->Init_Data();
    O_Column* id = ID_GRID->get_column_by_id("ID_COL");
    Quiet_Messages quiet;
    for (int i = 0; i < list.count(); ++i) {
        const std::string code = Trim_Text(list[i]);
        if (code.empty()) continue;
        const int row = ID_GRID->Get_New_Row();
        id->Set_AsText(row, code);
        // The code is written before validation because the check reads it from the cell. A
        // refused code loses its row again, so the rest of the list can still be loaded.
        if (id->Validate_Cell(row) != Logic_True) ID_GRID->Force_Delete_Row(row);
    }
}

void To_selected_codes::fill_codes2listbox(O_PreListBox& list_box) {
    list_box.Clear_list();
    for (int row = 1; row <= ID_GRID->Row_Count(); ++row) {
        const std::string code = Trim_Text(ID_GRID->Get_astext("ID_COL", row));
        if (code.empty()) continue;
        std::string lname, aname;
        Get_Dict_Code_Names(session_id(), f_codes_dict_id, code, lname, aname);
        // The Arabic name goes first here, the reverse of the order in which the lookup returns
        // the two names.
        list_box.Add_raw_Item(Trim_Text(aname), Trim_Text(lname), code, code);
    }
    list_box.Refresh_Lists();
}

void To_selected_codes::fill_codes_from_listbox(const O_PreListBox& list_box) {
    fill_codes_from_text_list(list_box.Items_Buffer_Arabic());
}

int Select_Codes_Into_ListBox(std::string_view session_id, std::string_view dict_id,
                              std::string_view search_filter, O_PreListBox* list_box) {
    if (list_box == nullptr || Trim_Text(dict_id).empty()) return -1;
    plat::Owned<To_selected_codes> dialog{plat::Make<To_selected_codes>(nullptr)};
    dialog->set_Name("SELECT_" + std::string(dict_id));
    dialog->set_session_id(session_id);
    // The grid is read after ShowModal returns, so closing must not release the form; the owning
    // pointer does that at the end.
    dialog->set_release_On_Close(false);
    dialog->force_Start_Form();
    dialog->Set_Lang(Main_Data().Current_Language);
    dialog->f_search_filter = std::string(search_filter);
    dialog->set_codes_dict_id(dict_id);
    dialog->fill_codes_from_listbox(*list_box);
    dialog->ShowModal();
    dialog->fill_codes2listbox(*list_box);
    return 0;
}

}  // namespace qzv
