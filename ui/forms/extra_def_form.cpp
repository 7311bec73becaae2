// The extra-data definition form and the fillers of list boxes with dictionaries.
#include "ui/forms/extra_def_form.h"

#include <functional>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/extra_data.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// Lets the user pick a main dictionary, list the dictionaries recorded with its codes, and save
// that list as configuration rows. Choosing the main object sets f_dict_id, which the grid's key
// event uses, so it must be set before the grid is retrieved. Added objects become grid rows that
// FormDoIt saves; after the commit the main dictionary's table gets its new columns and the grid
// is read again. The list fillers and column helpers at the top are free functions that take any
// list box or grid.
constexpr std::string_view Config_Table = "S_EXTRA_DATA_CONFIG_TBL";
constexpr std::string_view Related_Col = "RELATED_DICT";
constexpr std::string_view Name_Col = "RELATED_DICT_NAME";
constexpr std::string_view Size_Col = "COL_SIZE";
constexpr Enum_Set<T_Dict_Status> Owner_Statuses{dtBasic, dtVoucher};

// The stored id of the selected item; empty without one.
std::string Selected_Id(const O_ListBox* list) {
    // The selected index is negative when nothing is chosen; callers take the empty result as
    // nothing to do.
    if (list == nullptr || list->Selected_Item() < 0) return {};
    return Trim_Text(list->Get_Buffer_Item(list->Selected_Item()));
}

// A list box of dictionaries at the form's side, not saved; a double click or leaving it
// validated chooses its selected item.
O_ListBox* Place_Dict_List(TExtra_Def_Form& form, const char* id, int top, int height,
                           std::string_view a_caption, std::string_view l_caption,
                           std::function<void()> choose) {
    auto* list = Place_Control<O_ListBox>(&form, id, 560, top, 190, height);
    list->set_ID(id);
    list->Caption().Assign(a_caption, l_caption);
    list->set_Saved2Disk(false);
    // The handlers copy the callback because they outlive this call. Double-clicking and then
    // leaving the list can run it twice for one item; Add_Selected_Obj copes by refusing an id
    // already in the grid.
    list->set_OnDblClick([choose](plat::Component*) { choose(); });
    // Chooses only while the validation still stands, so a rejected value does not change the
    // grid.
    list->set_OnValidate([choose](O_Control*, T_Logic& ok) {
        if (ok == Logic_True) choose();
    });
    return list;
}

}  // namespace

// ---- Grid columns and the fillers ---------------------------------------------------------------

O_Column* Add_Def_Column(O_Grid& grid, std::string_view id, T_Control_Type type,
                         std::string_view field, std::string_view a_caption,
                         std::string_view l_caption, T_Control_Mode mode) {
    // A column with a field name is saved under it; one with an empty field name is for display
    // only. The column id and the field may differ, and code reaches cells by the id.
    O_Column* col = grid.Add_column(id, type);
    if (!field.empty()) {
        col->set_Fld_Name(field);
        col->set_Saved(true);
    } else {
        col->set_Saved(false);
    }
    col->Caption().Assign(a_caption, l_caption);
    col->set_Ctrl_Org_Mode(mode);
    return col;
}

void Add_Def_Counter(plat::Component* owner, O_Grid& grid) {
    auto* counter = plat::Make<O_Counter_Column>(owner);
    counter->set_Name("COUNTER");
    counter->set_Parent(&grid);
    counter->set_ID("COUNTER");
    counter->set_Fld_Name("COUNTER");
    counter->set_Saved(true);
    counter->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
}

void Fill_List_With_Dicts(O_ListBox& list, const O_module_Dict_List& dicts,
                          std::string_view excluded_id, T_Logic with_table_only) {
    list.Clear_list();
    for (int i = 0; i < dicts.count(); ++i) {
        O_Dict* dict = dicts.Get_Item(i);
        // The excluded id lets a caller keep a dictionary out of its own list; null entries are
        // skipped as well.
        if (dict == nullptr || Same_Text(dict->Id(), excluded_id)) continue;
        if (with_table_only == Logic_True && dict->Table_Info() == nullptr) continue;
        // The id fills both buffers, so Selected_Id and the name lookup find it in either
        // language.
        list.Add_raw_Item(dict->Obj_Name().AText(), dict->Obj_Name().LText(), dict->Id(),
                          dict->Id(), dict);
    }
    list.Refresh_Lists();
    // Selects the first item only when there is one, leaving an empty list without a selection.
    if (list.Items_Count() > 0) list.set_Selected_Item(0);
}

void Fill_List_With_Dicts_By_Status(std::string_view module_id, O_ListBox& list,
                                    const Enum_Set<T_Dict_Status>& statuses,
                                    T_Logic with_table_only, std::string_view excluded_id) {
    const std::string sid = list.session_id();
    O_module_Dict_List dicts;
    Get_Dicts_By_Status(sid, dicts, module_id, statuses);
    Fill_List_With_Dicts(list, dicts, excluded_id, with_table_only);
    // The items were filled with entries taken from the local list. Their buffers are set again to
    // the session's entries, looked up by id, before that list is cleared.
    for (int i = 0; i < list.Items_Count(); ++i)
        list.Set_Buffer(i, Get_Dict_By_Id(sid, list.Get_Buffer_Item(i)));
    dicts.clear_data();
}

// ---- TExtra_Def_Form ---------------------------------------------------------------------------

TExtra_Def_Form::TExtra_Def_Form(plat::Component* owner) : O_PForm(owner) {}

void TExtra_Def_Form::Create() {
    O_PForm::Create();
    set_System_Form(Logic_True);
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
}

void TExtra_Def_Form::Design() {
    set_Name("TExtra_Def_Form");
    // Across the 760 width the grid takes 10 to 510, the button 520 to 550 and both lists 560 to
    // 750; widening one means moving its neighbours.
    set_ClientWidth(760);
    set_Designed_ClientHeight(420);

    O_PFrmProp* prop = Place_Process_Properties(this, "EXTRA_DEF_FORM");
    prop->Caption().Assign("تعريف البيانات الإضافية", "Additional Data Defination");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { FormDoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { FormAfterCommit(sender); };

    F_DICT_LIST = Place_Dict_List(*this, "DICT_LIST", 40, 170, "العنصر الرئيسي", "Main Object",
                                  [this] { Choose_Main_Obj(); });
    // A new selection not yet chosen shows no rows of another dictionary.
    F_DICT_LIST->set_On_Change_Value([this](plat::Component*) {
        if (F_EXTRA_DEF_GRID != nullptr) F_EXTRA_DEF_GRID->Init_Data();
    });
    F_ADD_DICT_LIST = Place_Dict_List(*this, "ADD_DICT_LIST", 220, 190, "عنصر الإضافة",
                                      "Added Object", [this] { Add_Selected_Obj(); });

    auto* add_btn = Place_Control<o_button>(this, "add_obj_btn", 520, 300, 30, 25);
    add_btn->Caption().Assign("<", "<");
    add_btn->set_OnClick([this](plat::Component*) { Add_Selected_Obj(); });

    F_EXTRA_DEF_GRID = Place_Control<O_Grid>(this, "EXTRA_DEF_GRID", 10, 40, 500, 370);
    Design_Grid();
}

void TExtra_Def_Form::Design_Grid() {
    O_Grid& grid = *F_EXTRA_DEF_GRID;
    grid.set_ID("EXTRA_DEF_GRID");
    grid.set_Table_Info_Name(Config_Table);
    grid.set_Fixed_Columns(1);
    grid.set_Height_In_Rows(15);

    Add_Def_Counter(this, grid);

    O_Column* related = Add_Def_Column(grid, Related_Col, IS_EDIT, Related_Col, "كود العنصر",
                                       "Obj. Code", CONTROL_IS_DISPLAYED);
    related->set_SizeInChar(20);
    // A code column holds back its cell-change event while it validates: the width follows a
    // changed code in the validation itself, before the cell's old value is taken over.
    related->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        if (ok == Logic_True && col->Is_Value_Changed(row) == Logic_True)
            F_EXTRA_DEF_GRID->Set_asnum(Size_Col, row, Code_Length(col->Get_AsText(row)));
    };
    // With no field name this column is not stored; Fill_Related_Names writes the names again
    // after each retrieval.
    Add_Def_Column(grid, Name_Col, IS_TEXT_EDIT, "", "الإسم", "Name",
                   CONTROL_IS_DISPLAYED_NON_STOP);

    // The column id is SHOW_DATA but the stored field is SHOW_TYPE, the one O_Extra_Obj reads
    // back.
    auto* show = dynamic_cast<O_Combo_Column*>(Add_Def_Column(
        grid, "SHOW_DATA", IS_COMBO, "SHOW_TYPE", "نوع العرض", "Show Type", CONTROL_IS_EDITED));
    show->Add_Item("CODE", "CODE", "الرقم", "Code");
    show->Add_Item("TEXT", "TEXT", "الوصف", "Description");
    // Shown as a list of its rows only for a dictionary of text codes that has a table.
    show->On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
        const O_Dict* dict =
            Get_Dict_By_Id(session_id(), Trim_Text(F_EXTRA_DEF_GRID->Get_astext(Related_Col, row)));
        if (dict == nullptr || dict->Data_Type() != IS_TEXT || dict->Table_Info() == nullptr)
            ok = Logic_False;
    };

    // Hidden but saved: the width is kept in CONT_SIZE, while the code addresses the cell as
    // COL_SIZE.
    Add_Def_Column(grid, Size_Col, IS_NUM_EDIT, "CONT_SIZE", "العرض", "Width", CONTROL_IS_HIDDEN)
        ->set_Decimals(1);

    grid.set_Row_Key_Col_Id(Related_Col);
    // The keys tie the grid to the session's company and the chosen main dictionary. Both are read
    // when the event runs, so the same handler serves each new choice.
    grid.Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id()));
        keys.Add_Text_Fld("DICT_ID", f_dict_id);
        keys.Add_Logic_Fld("OBJ_ADD", Logic_True);
    };
    // The same table also holds segment rows; these two flags store the grid's rows as added
    // objects and not as segments.
    grid.Saved_Flds_Event = [](O_Flds& flds) {
        flds.Add_Logic_Fld("OBJ_ADD", Logic_True);
        flds.Add_Logic_Fld("OBJ_SEGMENT", Logic_False);
    };
    grid.After_Retrieve = [this](O_Custom_Grid*, T_Logic&) { Fill_Related_Names(); };
}

void TExtra_Def_Form::FormStart(plat::Component* sender) {
    (void)sender;
    // The main list takes only dictionaries with a table, because the new columns go into that
    // table. The second list also admits dictionaries without one, since only their type and code
    // length are needed.
    Fill_List_With_Dicts_By_Status(Owner_Module_Id(), *F_DICT_LIST, Owner_Statuses, Logic_True, "");
    Fill_List_With_Dicts_By_Status("", *F_ADD_DICT_LIST, Owner_Statuses, Logic_False, f_dict_id);
}

void TExtra_Def_Form::FormDoIt(plat::Component* sender) {
    (void)sender;
    // Blank rows are removed before saving so that none is stored without a related dictionary.
    Delete_Empty_Rows();
    set_Op_error(Save_Grid_Data(F_EXTRA_DEF_GRID));
}

void TExtra_Def_Form::FormAfterCommit(plat::Component* sender) {
    (void)sender;
    if (f_dict_id.empty()) return;
    // Registration comes before the columns are added: Load_Extra_Objs reads the stored rows only
    // if Dict_Has_Extra_Data confirms the dictionary.
    if (F_EXTRA_DEF_GRID->non_empty_row_count() > 0) Add_Extra_Data_Dict(f_dict_id);
    // This has to wait for the commit, because the function adds nothing while the session has an
    // open transaction.
    Add_Extra_Data_Columns(session_id(), f_dict_id);
    F_EXTRA_DEF_GRID->Retrieve_Grid();
}

void TExtra_Def_Form::Choose_Main_Obj() {
    f_dict_id = Selected_Id(F_DICT_LIST);
    // The old rows are cleared even when nothing is selected, so the grid does not show rows of
    // the previous dictionary under a new or empty id.
    F_EXTRA_DEF_GRID->Init_Data();
    if (!f_dict_id.empty()) F_EXTRA_DEF_GRID->Retrieve_Grid();
}

void TExtra_Def_Form::Add_Selected_Obj() {
    const std::string id = Selected_Id(F_ADD_DICT_LIST);
    // Ignores a missing selection and an object already listed, since the related dictionary is
    // the grid's row key and must not occur twice.
    if (id.empty() || F_EXTRA_DEF_GRID->Get_Columns_Index(Related_Col, id) >= 0) return;
    O_Grid& grid = *F_EXTRA_DEF_GRID;
    const int row = grid.Get_New_Row();
    // Grid rows count from 1, so zero or less means that no row was obtained.
    if (row <= 0) return;
    const int item = F_ADD_DICT_LIST->Selected_Item();
    grid.Set_astext(Related_Col, row, id);
    grid.Set_atext(Name_Col, row, F_ADD_DICT_LIST->Get_AItem(item));
    grid.Set_ltext(Name_Col, row, F_ADD_DICT_LIST->Get_LItem(item));
    // Set here directly from the code length: a code of length 12 gives width 12, an unknown
    // dictionary 0.
    grid.Set_asnum(Size_Col, row, Code_Length(id));
    // The cells were filled by code and not typed, so the row is marked as changed explicitly.
    grid.Set_Row_Changed(row, Logic_True);
}

void TExtra_Def_Form::Delete_Empty_Rows() {
    // Runs from the last row up: deleting row 5 leaves rows 4 to 1, still to be visited, under
    // their old numbers.
    for (int row = F_EXTRA_DEF_GRID->Row_Count(); row >= 1; --row)
        if (F_EXTRA_DEF_GRID->Empty_Row(row) == Logic_True) F_EXTRA_DEF_GRID->Force_Delete_Row(row);
}

void TExtra_Def_Form::Fill_Related_Names() {
    O_Grid& grid = *F_EXTRA_DEF_GRID;
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        if (grid.Empty_Row(row) == Logic_True) continue;
        // Names come from the list of addable dictionaries, searched by stored id. A related
        // dictionary missing from that list keeps its code, and its name cell is left alone.
        const int item =
            F_ADD_DICT_LIST->Get_Value_Index(Get_Lang1(), grid.Get_astext(Related_Col, row));
        if (item < 0) continue;
        grid.Set_atext(Name_Col, row, F_ADD_DICT_LIST->Get_AItem(item));
        grid.Set_ltext(Name_Col, row, F_ADD_DICT_LIST->Get_LItem(item));
    }
}

int TExtra_Def_Form::Code_Length(std::string_view dict_id) {
    const O_Dict* dict = Get_Dict_By_Id(session_id(), Trim_Text(dict_id));
    // Gives 0 for an unknown dictionary; the default of 20 is applied only when the table column
    // is created.
    return dict == nullptr ? 0 : dict->Format().Length();
}

void TExtra_Def_Form::Notification(plat::Component* c, plat::Operation op) {
    // The base class handles the removal first. The form then forgets the control being removed,
    // so that later events do not use a destroyed list or grid.
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_DICT_LIST) F_DICT_LIST = nullptr;
    if (c == F_ADD_DICT_LIST) F_ADD_DICT_LIST = nullptr;
    if (c == F_EXTRA_DEF_GRID) F_EXTRA_DEF_GRID = nullptr;
}

}  // namespace qzv
