// The dictionary properties form.
#include "ui/forms/dict_prop_form.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/query_rows.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_upgrade.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/extra_def_form.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// The grid reads and saves through this table and Save_Module_Rows deletes from it, so all of them
// must use the same name.
constexpr std::string_view Modules_Table = "S_DICT_MODULE_TBL";
// Applies only to the entries taken module by module in Fill_Dict_Names; the extra ids there are
// held to dtBasic alone.
constexpr Enum_Set<T_Dict_Status> Offered_Statuses{dtBasic, dtVoucher};

bool Is_Shown(const O_Dict& dict) {
    // The same two conditions that Fill_Dict_Name_Items tests for `shown_only`, applied here
    // before an entry is copied.
    return dict.Ctrl_Mode() != CONTROL_IS_HIDDEN && dict.F_Dict_Visible == Logic_True;
}

}  // namespace

TO_DICT_Prop_Form::TO_DICT_Prop_Form(plat::Component* owner) : O_Dict_Settings_Form(owner) {}

void TO_DICT_Prop_Form::Design() {
    // The ids given to the controls below are the only link to Dict2Form and Form2Dict. A control
    // that is not found ignores what is set and reads as an empty text, 0 or '0', so an id changed
    // in one place alone would go unnoticed and put those values into the entry.
    set_Name("O_DICT_PROP_FORM");
    set_ClientWidth(720);
    set_Designed_ClientHeight(460);

    O_PFrmProp* prop = Place_Process_Properties(this, "O_DICT_PROP_FORM");
    prop->Caption().Assign("مواصفات العناصر", "Dictionary Properties");
    prop->Button_Caption().Assign("تسجـــيل البيان", "Save");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    // Save_Id runs as the process and FormAfterCommit after its commit. `f_add_alternate` and the
    // base class's `f_written` carry the result from the first to the second.
    prop->OnDoIt = [this](plat::Component* sender) { Save_Id(sender); };
    prop->After_Commit = [this](plat::Component* sender) { FormAfterCommit(sender); };

    Place_Data_Control<O_ComboBox>(this, "DICT_NAME", 40, 250, "الإسم", "Name")
        ->set_OnChangeValue([this](plat::Component*) {
            // Has to come first: it loads the new entry's USE_FOR_DISTRIBUTE and may switch it
            // off, and the test below goes by that new value. Otherwise the grid is reset so that
            // it does not keep the previous entry's rows.
            Select_Dict();
            if (Ctrl_Logic("USE_FOR_DISTRIBUTE") == Logic_True)
                Fill_Modules_Grid();
            else
                F_Grid->Init_Data();
        });
    // Not a single value, because Dict2Form and Form2Dict carry an Arabic and a Latin caption
    // through this one control.
    Place_Data_Control<O_Text_EDIT>(this, "DICT_CAPTION", 66, 380, "الإسم", "Caption")
        ->set_Single_Value(Logic_False);
    Place_Data_Control<O_CHECKBOX>(this, "FORCE_TEXT", 92, 250, "الإلتزام بالعنوان",
                                   "Force Caption");
    Place_Data_Control<O_Num_EDIT>(this, "WIDTH", 118, 120, "العرض", "Width")
        ->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    // For display only: Form2Dict does not read it back, so the entry's F_Max_Width stays as it
    // was.
    Place_Data_Control<O_Num_EDIT>(this, "MAX_WIDTH", 144, 120, "أقصى عرض", "Max Width")
        ->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED);
    Place_Data_Control<O_CHECKBOX>(this, "USE_SYSTEM_PREFIX", 170, 250, "يستخدم رقم النظام",
                                   "Use System Prefix");
    Place_Data_Control<O_CHECKBOX>(this, "USE_USER_IN_PREFIX", 196, 250,
                                   "يستخدم رقم المستخدم في الترقيم",
                                   "Use user id in System Prefix");
    auto* user_width = Place_Data_Control<O_Num_EDIT>(this, "USER_WIDTH", 222, 170,
                                                      "عرض رقم المستخدم", "User Id Width");
    user_width->set_SizeInChar(2);
    user_width->set_Decimals(0);
    // The width is refused while the user id is not part of the prefix; Form2Dict then stores 0
    // whatever the control shows.
    user_width->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        if (Ctrl_Logic("USE_USER_IN_PREFIX") != Logic_True) ok = Logic_False;
    });
    Place_Data_Control<O_CHECKBOX>(this, "HAS_ALTERNATE", 248, 250, "له بديل عند الإيقاف",
                                   "Has Alternate when held");
    Place_Data_Control<O_CHECKBOX>(this, "SAVE2DICT_TRANS", 274, 250, "حفظ الحركة", "Save Trans.");
    auto* security = Place_Data_Control<O_ComboBox>(this, "DATA_SEC_TYPE", 300, 250,
                                                    "نوع سرية البيانات", "Data Sec. Type");
    // The stored values must stay whole numbers written as text, since Dict2Form sets this combo
    // from the integer F_User_Secured_Access_Type and Form2Dict reads it back as an integer.
    security->Add_Item("0", "0", "حظر بيانات مختارة", "Prevent Selected Data");
    security->Add_Item("1", "1", "سماح ببيانات مختارة", "Allow Selected Data");
    Place_Data_Control<O_CHECKBOX>(this, "USE_FOR_DISTRIBUTE", 326, 250, "يستخدم للتوزيع",
                                   "Use For Distribute")
        ->set_OnChangeValue([this](plat::Component*) {
            const bool on = Ctrl_Logic("USE_FOR_DISTRIBUTE") == Logic_True;
            // Switching off only disables the grid and leaves its rows in place. Save_Module_Rows
            // goes by the rows, not by this box.
            F_Grid->set_Enabled(on);
            if (on) Fill_Modules_Grid();
        });
    Place_Data_Control<O_CHECKBOX>(this, "DISTR_IS_FORCED", 352, 250, "الألتزام به", "Forced");
    Place_Data_Control<O_CHECKBOX>(this, "DISTR_IS_COLUMN", 378, 250, "يظهر كعمود",
                                   "Visible As Column");
    Place_Data_Control<O_CHECKBOX>(this, "VISIBLE_FOR_ALL", 404, 250, "يظهر في كل النظم",
                                   "Visible in All Modules")
        ->set_OnChangeValue([this](plat::Component*) {
            // Works as a one-way shortcut: clearing the box leaves every DD_ON as it is, and the
            // box itself is neither loaded from the entry nor stored in it.
            if (Ctrl_Logic("VISIBLE_FOR_ALL") == Logic_True) Set_Visible_For_All();
        });
    // F_Grid is null until this call, and the change handlers above use it unchecked, so no
    // control value may change before the grid exists.
    Design_Grid();
}

void TO_DICT_Prop_Form::Design_Grid() {
    F_Grid = Place_Control<O_Grid>(this, "MODULES_GRID", 410, 40, 300, 220);
    O_Grid& grid = *F_Grid;
    grid.set_ID("MODULES_GRID");
    grid.set_Table_Info_Name(Modules_Table);
    grid.set_Height_In_Rows(8);
    // Rows are not appended by hand; Fill_Modules_Grid supplies one for each installed module.
    grid.set_Append(Logic_False);
    Add_Def_Column(grid, "DICT_MODULE_ID", IS_EDIT, "DICT_MODULE_ID", "النظام", "Module Id",
                   CONTROL_IS_HIDDEN);
    // Bound to no table field, so reading the grid does not fill it. Fill_Modules_Grid and the
    // validation handler below put the names in.
    Add_Def_Column(grid, "MODULE_NAME", IS_TEXT_EDIT, "", "البرنامج", "Module",
                   CONTROL_IS_DISPLAYED_NON_STOP);
    Add_Def_Column(grid, "DD_ON", IS_CHECK, "DD_ON", "يعمل في النظام", "Visible",
                   CONTROL_IS_EDITED);
    // Not the module of the row, which is DICT_MODULE_ID, but the module the entry itself belongs
    // to; Save_Module_Rows fills it just before saving.
    Add_Def_Column(grid, "MODULE_ID", IS_EDIT, "MODULE_ID", "", "", CONTROL_IS_HIDDEN);
    grid.set_Row_Key_Col_Id("DICT_MODULE_ID");
    // Uses the same keys as the deletes in Save_Module_Rows, so the rows shown for an entry are
    // the ones that get replaced.
    grid.Key_Flds_Event = [this](O_Flds& keys) { Module_Rows_Key(keys); };
    // A module id typed in a row shows that module's names.
    grid.get_column_by_id("DICT_MODULE_ID")->On_Valid = [this](O_Column* col, int row,
                                                               T_Logic& ok) {
        // A value that was already refused leaves the module names as they were.
        if (ok != Logic_True) return;
        const std::string module_id = Trim_Text(col->Get_AsText(row));
        F_Grid->Set_atext("MODULE_NAME", row, Get_Module_AName(module_id));
        F_Grid->Set_ltext("MODULE_NAME", row, Get_Module_LName(module_id));
    };
}

// ---- Handlers -----------------------------------------------------------------------------------

void TO_DICT_Prop_Form::FormStart(plat::Component* sender) {
    (void)sender;
    Hide_Without_Sites("USE_SYSTEM_PREFIX");
    // Ends in Select_Dict, so the form opens with the first entry already loaded into the
    // controls.
    Fill_Dict_Names();
}

void TO_DICT_Prop_Form::Save_Id(plat::Component* sender) {
    (void)sender;
    // Cleared before anything can fail or return, so that a flag from an earlier save cannot add a
    // column after this one.
    f_add_alternate = false;
    if (F_Dict() == nullptr) return;
    // Without sites the box is hidden and the user cannot clear it, so it is set to '0' before
    // Form2Dict reads it.
    if (Get_Session_Main_Params(session_id()).Use_Site_ID() != Logic_True)
        Set_Ctrl_Logic("USE_SYSTEM_PREFIX", Logic_False);
    // Must be read before Form2Dict, which overwrites the property with the new value.
    const T_Logic had_alternate = F_Dict()->F_Has_Alternate;
    Form2Dict();
    // The "00" counts only for an entry without a table; one with a table is saved under the
    // table's module.
    int result = Write_Dict("00");
    // The module rows are touched only once the entry itself is written, and the first code other
    // than 0 is the one reported.
    if (result == 0) result = Save_Module_Rows();
    set_Op_error(result);
    if (result != 0) return;
    // True only for a switch from '0' to '1'. From '1' to '1' the column is not asked for again,
    // and from '1' to '0' nothing is removed from the table.
    f_add_alternate = had_alternate != Logic_True && F_Dict()->F_Has_Alternate == Logic_True;
    Execute_Error(-2001);
}

void TO_DICT_Prop_Form::FormAfterCommit(plat::Component* sender) {
    (void)sender;
    // Comes before the early return, because the session's entry has to take the settings whether
    // or not a column is to be added.
    Take_Written_Dict();
    if (!f_add_alternate || F_Dict() == nullptr) return;
    // Cleared before the work so that a later commit does not ask for the column a second time.
    f_add_alternate = false;
    // An entry without a table has nowhere to put the column and is passed over.
    if (O_Table_Info* table = F_Dict()->Table_Info())
        Add_Table_Column(session_id(), table, "S_ALTERNATE_ID", 20, IS_TEXT);
}

// ---- Steps --------------------------------------------------------------------------------------

void TO_DICT_Prop_Form::Fill_Dict_Names() {
    // Needed first because Put_Dict_Copy only adds or replaces, and entries of an earlier filling
    // would otherwise remain.
    Clear_Dict_List();
    // The module is compared for each entry because the company list is not fetched per module:
    // the same list is walked again for every module id.
    const auto put_offered = [this](const O_module_Dict_List& list, std::string_view module_id) {
        for (int i = 0; i < list.count(); ++i) {
            const O_Dict* dict = list.Get_Item(i);
            if (dict != nullptr && Is_Shown(*dict) && Offered_Statuses.Has(dict->FStatus) &&
                Same_Text(dict->F_Module_Id, module_id))
                Put_Dict_Copy(*dict);
        }
    };
    for (const Text_Line& line : Active_Module_Ids()) {
        if (Same_Text(line.text, "00")) continue;
        put_offered(*Get_Module_Dicts(line.text), line.text);
        // Put after the module's own entries on purpose of order: Put_Dict_Copy replaces an entry
        // with the same id, so where both lists have one, the company's version is kept.
        if (std::unique_ptr<O_comp_Dict_List> company = Get_Session_Comp_Dict_List(session_id()))
            put_offered(*company, line.text);
    }
    for (const Text_Line& id : Extra_Dict_Ids()) {
        const O_Dict* dict = Get_Dict_By_Id(session_id(), id.text);
        // No module is compared here, and voucher entries are not taken. An id already in the list
        // is replaced by this copy and moves to the end.
        if (dict != nullptr && Is_Shown(*dict) && dict->FStatus == dtBasic) Put_Dict_Copy(*dict);
    }
    // No filter is asked for, as every entry that got into the list has passed Is_Shown.
    Fill_Dict_Name_Items(false);
}

void TO_DICT_Prop_Form::Select_Dict() {
    // The base call sets F_Dict and loads the controls, and both are needed below.
    // Fill_Dict_Name_Items reaches this override too, so the rule also holds for the entry chosen
    // at the start.
    O_Dict_Settings_Form::Select_Dict();
    const bool distributable = F_Dict() != nullptr && F_Dict()->Data_Type() == IS_TEXT &&
                               F_Dict()->Table_Info() != nullptr;
    // Overrules the value just loaded: a numeric entry, or a text entry without a table, shows the
    // box cleared and disabled even if its stored property is '1'.
    if (!distributable) Set_Ctrl_Logic("USE_FOR_DISTRIBUTE", Logic_False);
    Enable_Ctrl_If("USE_FOR_DISTRIBUTE", distributable);
}

void TO_DICT_Prop_Form::Dict2Form() {
    // Needs a chosen entry; the base Select_Dict calls this only when it has found one.
    const O_Dict& dict = *F_Dict();
    if (O_Control* caption = Ctrl("DICT_CAPTION")) {
        caption->set_AText(dict.Caption().AText());
        caption->set_LText(dict.Caption().LText());
    }
    Set_Ctrl_Logic("FORCE_TEXT", dict.F_Force_Text);
    Set_Ctrl_Int("WIDTH", dict.Format().Length());
    Set_Ctrl_Int("MAX_WIDTH", dict.F_Max_Width);
    Set_Ctrl_Logic("USE_SYSTEM_PREFIX", dict.F_Use_System_Prefix);
    // Every kind of user prefix other than dupNone shows as a tick, and Form2Dict turns a tick
    // into dupUser.
    Set_Ctrl_Logic("USE_USER_IN_PREFIX", Bool_To_Logic(dict.f_user_prefix != dupNone));
    Set_Ctrl_Int("USER_WIDTH", dict.f_user_prefix_width);
    Set_Ctrl_Logic("HAS_ALTERNATE", dict.F_Has_Alternate);
    Set_Ctrl_Logic("SAVE2DICT_TRANS", dict.F_Save_Dict_Trans);
    Set_Ctrl_Text("DATA_SEC_TYPE", std::to_string(dict.F_User_Secured_Access_Type));
    Set_Ctrl_Logic("USE_FOR_DISTRIBUTE", dict.F_Use_For_Distribute);
    Set_Ctrl_Logic("DISTR_IS_FORCED", dict.F_Distr_Is_forced);
    Set_Ctrl_Logic("DISTR_IS_COLUMN", dict.F_Distr_Is_column);
}

void TO_DICT_Prop_Form::Form2Dict() {
    // Needs a chosen entry, which Save_Id checks before it calls this. The changes go into the
    // form's own copy; the session's entry gets them only after the commit.
    O_Dict& dict = *F_Dict();
    if (const O_Control* caption = Ctrl("DICT_CAPTION"))
        dict.Caption().Assign(caption->AText(), caption->LText());
    dict.F_Force_Text = Ctrl_Logic("FORCE_TEXT");
    dict.Format().set_Length(Ctrl_Int("WIDTH"));
    dict.F_Use_System_Prefix = Ctrl_Logic("USE_SYSTEM_PREFIX");
    dict.F_Has_Alternate = Ctrl_Logic("HAS_ALTERNATE");
    dict.F_Save_Dict_Trans = Ctrl_Logic("SAVE2DICT_TRANS");
    const bool user_prefix = Ctrl_Logic("USE_USER_IN_PREFIX") == Logic_True;
    dict.f_user_prefix = user_prefix ? dupUser : dupNone;
    // The width follows the box: with the box cleared, a 3 still standing in USER_WIDTH is stored
    // as 0.
    dict.f_user_prefix_width = user_prefix ? Ctrl_Int("USER_WIDTH") : 0;
    dict.F_Use_For_Distribute = Ctrl_Logic("USE_FOR_DISTRIBUTE");
    dict.F_Distr_Is_forced = Ctrl_Logic("DISTR_IS_FORCED");
    dict.F_Distr_Is_column = Ctrl_Logic("DISTR_IS_COLUMN");
    // Has to stand after the line that reads the box, because it overrules it: a format with, say,
    // 3 levels or a segmented one gets '0' even if the box is ticked.
    if (dict.Format().Max_levels() > 1 || dict.Format_Type() == ftSegmented)
        dict.F_Use_System_Prefix = Logic_False;
    dict.F_User_Secured_Access_Type = Ctrl_Int("DATA_SEC_TYPE");
}

void TO_DICT_Prop_Form::Fill_Modules_Grid() {
    O_Grid& grid = *F_Grid;
    // Reset before the test for an entry, so that without one the grid does not go on showing the
    // rows of the last.
    grid.Init_Data();
    if (F_Dict() == nullptr) return;
    grid.Retrieve_Grid();
    O_Data_Table modules;
    Select_To_Data_Table(session_id(), "S_Config_Tbl", "MODULE_ID, MODU_ANAME, MODU_LNAME", modules,
                         "INSTALLED = " + Sql_Text_Literal("1"), "MODULE_ID");
    for (int i = 0; i < modules.Rows_Count(); ++i) {
        const std::string module_id = Trim_Text(modules.Get_Text("MODULE_ID", i));
        // A negative index means that the saved rows do not cover this module yet.
        int row = grid.Get_Columns_Index("DICT_MODULE_ID", module_id);
        if (row < 0) {
            // Grid rows count from 1, so Row_Count is also the index of the last row. If that row
            // is still empty it is used up before a new one is added: with one blank row, the
            // first missing module takes row 1 and the next gets a new row.
            const int last = grid.Row_Count();
            row = last > 0 && grid.Empty_Row(last) == Logic_True ? last : grid.Add_Empty_Row();
        }
        // Runs for rows found as well as for new ones, since the names are not read with the saved
        // rows. DD_ON is not touched, so a saved choice survives.
        grid.Set_astext("DICT_MODULE_ID", row, module_id);
        grid.Set_atext("MODULE_NAME", row, modules.Get_Text("MODU_ANAME", i));
        grid.Set_ltext("MODULE_NAME", row, modules.Get_Text("MODU_LNAME", i));
    }
}

void TO_DICT_Prop_Form::Set_Visible_For_All() {
    for (int row = 1; row <= F_Grid->Row_Count(); ++row)
        F_Grid->Set_aslogic("DD_ON", row, Logic_True);
}

void TO_DICT_Prop_Form::Module_Rows_Key(O_Flds& keys) {
    // The keys are added to what `keys` already holds, so the caller passes an empty list when
    // these two are to be the only conditions.
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id()));
    keys.Add_Text_Fld("DICT_ID", F_Dict() != nullptr ? F_Dict()->FId : std::string());
}

int TO_DICT_Prop_Form::Save_Module_Rows() {
    O_Flds keys;
    Module_Rows_Key(keys);
    // Clears all rows of this company and entry, so that the grid's rows can be written as new
    // ones without meeting their former selves.
    if (const int deleted = Delete_Recs(session_id(), Modules_Table, &keys, ""); deleted != 0)
        return deleted;
    O_Grid& grid = *F_Grid;
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        // The rows read from the table were deleted above, so each is marked as not existing and
        // also as changed; otherwise the save could try to update rows that are gone or pass over
        // those the user did not touch.
        if (O_Row_Info* info = grid.Get_Row_Info(row)) info->set_Exist(Logic_False);
        grid.Set_Row_Changed(row, Logic_True);
        // An empty row gets no module, because a value in it would make it count as filled.
        if (grid.Empty_Row(row) != Logic_True)
            grid.Set_astext("MODULE_ID", row, F_Dict()->F_Module_Id);
    }
    if (const int saved = Save_Grid_Data(&grid); saved != 0) return saved;
    // Narrows the same keys to the rows with DD_ON '0'. If 5 rows were saved and 3 of them have
    // '0', these 3 are deleted and 2 remain.
    keys.Add_Logic_Fld("DD_ON", Logic_False);
    return Delete_Recs(session_id(), Modules_Table, &keys, "");
}

void TO_DICT_Prop_Form::Notification(plat::Component* c, plat::Operation op) {
    O_Dict_Settings_Form::Notification(c, op);
    // The grid is owned as a component and can be destroyed before the form, so the pointer is
    // dropped when its removal is announced.
    if (op == plat::Operation::remove && c == F_Grid) F_Grid = nullptr;
}

}  // namespace qzv
