// The control-attributes form: its design, the listing of the inspected form's elements, the
// stored settings filled in, the edit rules of the cells and the save of the changed rows.
#include "ui/forms/ctrls_attributes_form.h"

#include <array>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/users_groups.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/form_registries.h"
#include "platform/gui/page_control.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/page_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_attributes_form.h"
#include "ui/forms/form_ctrl_security.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_popup.h"
#include "ui/forms/search_forms.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// Lists the elements of a live form in a grid, one row each, and stores the settings that override
// them per company, form and user. Reload takes the rows from the form and then lays the stored
// rows over them by CTRL_NAME, so the listing has to come first. CHANGED governs a row: the other
// cells stay closed until it is '1', and only such rows are saved. A save deletes the rows of the
// key before writing the grid, so clearing CHANGED drops the stored override. The listed form is
// not owned, and F_Frm turns null when that form goes.
constexpr std::string_view Ctrl_Attrs_Tbl = "S_CTRL_ATTR_TBL";
constexpr std::string_view Attrs_Param_Fld = "S_PARAM";
// Marks a cell without a dictionary; Default_Value_Table_Dict treats it the same as an empty id.
constexpr std::string_view No_Dictionary = "S_EMPTY_DATA";
constexpr std::string_view Amount_Dictionary = "S_LOCAL_AMOUNT";
// Key_User gives this for a blank USER_ID, so loading, deleting and saving agree on the rows that
// hold for all users.
constexpr std::string_view Every_User = "NO";

// The grid's columns: id, kind, stored field, captions, mode.
struct Attr_Column {
    const char* id;
    T_Control_Type kind;
    // Empty when the column is not saved under a field of its own. S_SAVE_TRANS_LOG is such a
    // case: its value travels inside S_PARAM. CTRL_CAP is another: Design gives it one field per
    // language.
    const char* field;
    const char* a_caption;
    const char* l_caption;
    T_Control_Mode mode;
};
// The grid gets its columns in this order. The handlers find them by id, so an id renamed here
// must also change in the loaders, the edit rules and Not_For_Search_Forms.
constexpr Attr_Column Attr_Columns[] = {
    {"CTRL_NAME", IS_EDIT, "CTRL_NAME", "الإسم ", "Ctrl Name", CONTROL_IS_HIDDEN},
    {"CTRL_CAPTION", IS_TEXT_EDIT, "", "العنوان", "Ctrl Caption", CONTROL_IS_DISPLAYED},
    {"CTRL_DATA_TYPE", IS_EDIT, "", "نوع", "Type", CONTROL_IS_HIDDEN},
    {"CHANGED", IS_CHECK, "CHANGED", "تغيير", "Change", CONTROL_IS_EDITED},
    {"CTRL_MODE", IS_COMBO, "CTRL_MODE", "الحالة", "Status", CONTROL_IS_EDITED},
    {"DEFAULT_VALUE", IS_EDIT, "DEFAULT_VALUE", "القيمة الإفتراضية", "Default Value",
     CONTROL_IS_EDITED},
    {"FORCE_DEFAULT", IS_CHECK, "FORCE_DEFAULT", "الإلتزام", "Forced", CONTROL_IS_EDITED},
    {"CTRL_CAP", IS_TEXT_EDIT, "", "عنوان المستخدم", "User Ctrl Caption", CONTROL_IS_ALWAYS_EDITED},
    {"PRN_ORDER", IS_NUM_EDIT, "PRN_ORDER", "ترتيب الطباعة", "Prn. Order",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"SAVED2DISK", IS_CHECK, "", "", "", CONTROL_IS_HIDDEN},
    {"CTRL_WIDTH", IS_NUM_EDIT, "CTRL_WIDTH", "العرض", "Width", CONTROL_IS_EDITED},
    {"SAVE2DICT_TRANS", IS_CHECK, "SAVE2DICT_TRANS", "تحفظ مع حركة العناصر", "Save To Dict Trans",
     CONTROL_IS_EDITED},
    {"SEARCH_ORDER", IS_NUM_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"CAN_NOT_EDIT_MODE", IS_CHECK, "", "", "", CONTROL_IS_HIDDEN},
    {"S_SAVE_TRANS_LOG", IS_CHECK, "", "حفظ التغييرات", "Save Changes", CONTROL_IS_EDITED},
    {"CTRL_TYPE", IS_EDIT, "", "", "", CONTROL_IS_HIDDEN},
};

// The columns a query search form does not use.
constexpr std::array<std::string_view, 5> Not_For_Search_Forms = {
    "DEFAULT_VALUE", "FORCE_DEFAULT", "PRN_ORDER", "SEARCH_ORDER", "SAVE2DICT_TRANS"};

// The Status list: "Default" (stored empty), "Disable" ("D") when asked, "Hide" ("H").
void Set_Mode_Items(O_Column* column, bool with_disable) {
    // A column that is missing or not a combo is left alone, so the result of get_column_by_id can
    // be passed in unchecked.
    auto* mode = dynamic_cast<O_Combo_Column*>(column);
    if (mode == nullptr) return;
    // The three lists run in parallel: a key and its two captions share one position. With Disable
    // the keys are "", "D", "H"; without it they are "", "H", and Hide moves from the third place
    // to the second.
    Text_Lines keys{""}, arabic{"بدون"}, latin{"Default"};
    if (with_disable) {
        keys.add("D");
        arabic.add("لا يكتب");
        latin.add("Disable");
    }
    keys.add("H");
    arabic.add("إخفاء");
    latin.add("Hide");
    mode->set_Items_Count(keys.count());
    // Both languages get the same keys, so the stored mode does not depend on the language it was
    // picked in.
    mode->set_Items_Buffer_Arabic(keys);
    mode->set_Items_Buffer_Latin(keys);
    mode->set_Items_Arabic(arabic);
    mode->set_Items_Latin(latin);
}

// The rows of pages, grids, buttons and popup items set a mode only.
bool Structural_Type(std::string_view type) {
    // Searching for "GRID" catches IS_GRID, IS_SEARCH_GRID, IS_QUERY_GRID and IS_Custom_GRID
    // alike. The match is case-sensitive and relies on the spelling Control_Type_Name produces.
    return type.find("GRID") != std::string_view::npos || type == "IS_PAGE" ||
           type == "IS_BUTTON" || type == "IS_MENU";
}

// The caption of the language, the name in its place when it is empty.
std::string Caption_Or_Name(const O_CustomControl& control, T_Language language) {
    const std::string caption = control.Ctrl_Caption(language);
    return Is_Empty_Text(caption) ? control.Name() : caption;
}

// A text of the pair, the other one, else the fallback.
std::string First_Text(std::string_view text, std::string_view other, std::string_view fallback) {
    if (!Is_Empty_Text(text)) return std::string(text);
    return std::string(Is_Empty_Text(other) ? fallback : other);
}

}  // namespace

std::string Control_Type_Name(T_Control_Type type) {
    // Indexed by the enumeration's value, so the order must follow T_Control_Type exactly. The
    // size is tied to IS_PAGE: a kind inserted before it without a name here would shift the later
    // names and leave the last one empty.
    static constexpr std::array<std::string_view, IS_PAGE + 1> names = {
        "IS_NONE",         "IS_CONTROL",      "IS_DATA_CONTROL", "IS_EDIT",
        "IS_TEXT_EDIT",    "IS_EDIT_NAME",    "IS_DATE_EDIT",    "IS_NUM_EDIT",
        "IS_CHECK",        "IS_MEMO_CTRL",    "IS_PICTURE",      "IS_RADIO",
        "IS_COMBO",        "IS_LIST",         "IS_COLUMN",       "IS_COUNTER_COLUMN",
        "IS_EDIT_COLUMN",  "IS_TEXT_COLUMN",  "IS_NUM_COLUMN",   "IS_DATE_COLUMN",
        "IS_MEMO_COLUMN",  "IS_BTN_COLUMN",   "IS_IMAGE_COLUMN", "IS_CHECK_COLUMN",
        "IS_COMBO_COLUMN", "IS_GAUGE_COLUMN", "IS_MAX_COLUMN",   "IS_Custom_GRID",
        "IS_GRID",         "IS_SEARCH_GRID",  "IS_QUERY_GRID",   "IS_PANEL",
        "IS_BUTTON",       "IS_LABEL",        "IS_FRAME",        "IS_GAUGE",
        "IS_MENU",         "IS_PAGE"};
    // A negative value becomes a huge index in the cast, so the one upper-bound test covers both
    // ends and gives an empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? std::string(names[index]) : std::string();
}

// One listed element: what its row shows and keeps.
struct TCtrls_Attributes_Form::Element_Row {
    // The key that ties the row to its stored settings and, through Element_Of_Row, to the live
    // control.
    std::string name;
    std::string a_caption, l_caption;
    std::string type;
    // Starts as "no dictionary", so pages, buttons and menu items need not set it.
    std::string dict_id{No_Dictionary};
    std::string data_type;
    int width = 0;
    T_Logic saved = Logic_False;
    T_Logic save2dict = Logic_False;
    // Goes into CAN_NOT_EDIT_MODE, which closes the Status cell of the row.
    T_Logic multi_line = Logic_False;
};

TCtrls_Attributes_Form::TCtrls_Attributes_Form(plat::Component* owner) : O_PForm(owner) {
    set_System_Form(Logic_True);
}

// Withdraws the free notification, so that the inspected form, which outlives this one in
// Show_Ctrls_Attributes_Form, keeps no reference to a destroyed object.
TCtrls_Attributes_Form::~TCtrls_Attributes_Form() { set_Frm(nullptr); }

void TCtrls_Attributes_Form::set_Frm(o_preForm* form) {
    // The old form is released before the new one is registered, so setting the same form twice
    // still leaves one registration in place.
    if (F_Frm != nullptr) RemoveFreeNotification(F_Frm);
    F_Frm = form;
    if (form != nullptr) FreeNotification(form);
}

// The name is part of the stored key, so upper-casing it here lets callers that differ only in
// letter case reach the same rows.
void TCtrls_Attributes_Form::set_Frm_Name(std::string_view name) { F_Frm_Name = Upper_Text(name); }

// Builds the process properties, the key controls and the grid, and wires their events to the
// handlers below. F_Frm_Name is handed to the key controls as it stands at this moment.
void TCtrls_Attributes_Form::Design() {
    set_Name("CTRLS_ATTRIBUTES_FORM");
    set_ClientWidth(900);
    set_Designed_ClientHeight(480);
    set_Position(plat::Form_Position::screen_center);

    O_PFrmProp* prop = Place_Process_Properties(this, "CTRLS_ATTRIBUTES_FORM");
    prop->set_clear_after_process(Logic_True);
    prop->set_Caption_From_Menu(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component*) { Close(); };

    // Validating USER_ID reloads the grid, since another user means another set of stored rows.
    Place_Attr_Key_Controls(*this, F_Frm_Name)
        ->set_OnValidate([this](O_Control* sender, T_Logic& ok) { USER_IDValidate(sender, ok); });

    F_Grid = Place_Control<O_Grid>(this, "CTRLS_GRID", 8, 72, 884, 400);
    F_Grid->set_ID("CTRLS_GRID");
    F_Grid->set_Table_Info_Name(Ctrl_Attrs_Tbl);
    // The save takes its key from the same method that O_PFrmProp1DoIt uses for its delete, so the
    // rows written replace exactly the rows removed.
    F_Grid->Key_Flds_Event = [this](O_Flds& keys) { Ctrls_GridKey_Flds_Event(keys); };
    F_Grid->Saved_Row_Flds_Event = [this](O_Flds& flds, int row) {
        CTRLS_GRIDSaved_Row_Flds_Event(flds, row);
    };
    // Only the rows that override their element are stored.
    F_Grid->On_Save_Row = [](int row, O_Custom_Grid* grid, T_Logic& ok) {
        if (grid->Get_aslogic("CHANGED", row) != Logic_True) ok = Logic_False;
    };
    plat::Make<O_Counter_Column>(this)->set_Parent(F_Grid);
    for (const Attr_Column& spec : Attr_Columns) {
        O_Column* col = F_Grid->Add_column(spec.id, spec.kind);
        col->Caption().Assign(spec.a_caption, spec.l_caption);
        col->Put_Mode(spec.mode);
        // Columns without a stored field only support the listing and the edit rules, so they are
        // kept out of the save.
        col->set_Saved(*spec.field != '\0');
        if (*spec.field != '\0') {
            col->set_Fld_Name_Arab(spec.field);
            col->set_Fld_Name_Latin(spec.field);
        }
        // Attached to all columns of the table, CHANGED included; Changed_Row_PreValid itself lets
        // CHANGED through.
        col->On_PreValid = [this](O_Column* c, int row, T_Logic& ok) {
            Changed_Row_PreValid(c, row, ok);
        };
    }
    // CTRL_NAME identifies a row, as it does when the stored rows are matched in
    // Load_Ctrls_From_Disk.
    F_Grid->set_Row_Key_Col_Id("CTRL_NAME");
    // The user's caption holds a separate text per language, so it is saved to two fields. The
    // loop above left it unsaved because its stored field is empty, and this block must therefore
    // follow the loop.
    if (O_Column* caption = F_Grid->get_column_by_id("CTRL_CAP")) {
        caption->set_Saved(true);
        caption->set_Single_Value(Logic_False);
        caption->set_Fld_Name_Arab("CTRL_ACAPTION");
        caption->set_Fld_Name_Latin("CTRL_LCAPTION");
    }
    // Each row's default value is a code of its own element's dictionary.
    if (O_Column* value = F_Grid->get_column_by_id("DEFAULT_VALUE")) {
        value->set_Multi_Dict(Logic_True);
        value->On_Valid = [this](O_Column* c, int row, T_Logic& ok) {
            DEFAULT_VALUE_Valid(c, row, ok);
        };
    }
    Set_Mode_Items(F_Grid->get_column_by_id("CTRL_MODE"), true);
}

// ---- Listing ----------------------------------------------------------------------------------

bool TCtrls_Attributes_Form::Listed(const O_CustomControl* control) const {
    // An element that is always hidden both now and by its original mode is never listed, whatever
    // F_Show_Hidden says. If only one of the two modes is CONTROL_IS_ALWAYS_HIDDEN, the element
    // goes on to the next test.
    if (control->Ctrl_Mode() == CONTROL_IS_ALWAYS_HIDDEN &&
        control->Ctrl_Org_Mode() == CONTROL_IS_ALWAYS_HIDDEN)
        return false;
    // With F_Show_Hidden at '1' the current mode no longer matters; otherwise CONTROL_IS_HIDDEN
    // keeps the element out.
    return F_Show_Hidden == Logic_True || control->Ctrl_Mode() != CONTROL_IS_HIDDEN;
}

// Writes one element into a fresh row with CHANGED off, so a row counts as an override only once a
// stored row or the user turns it on.
void TCtrls_Attributes_Form::Add_Element_Row(const Element_Row& element) {
    const int row = F_Grid->Get_New_Row();
    // Rows count from 1; zero or less means no row was given, and the element is left out.
    if (row <= 0) return;
    F_Grid->Set_astext("CTRL_NAME", row, element.name);
    F_Grid->Set_atext("CTRL_CAPTION", row, element.a_caption);
    F_Grid->Set_ltext("CTRL_CAPTION", row, element.l_caption);
    F_Grid->Set_astext("CTRL_TYPE", row, element.type);
    F_Grid->Set_astext("CTRL_DATA_TYPE", row, element.data_type);
    F_Grid->Set_asint("CTRL_WIDTH", row, element.width);
    F_Grid->Set_aslogic("SAVED2DISK", row, element.saved);
    F_Grid->Set_aslogic("SAVE2DICT_TRANS", row, element.save2dict);
    F_Grid->Set_aslogic("CAN_NOT_EDIT_MODE", row, element.multi_line);
    F_Grid->Set_aslogic("CHANGED", row, Logic_False);
    // The dictionary is set per cell, because the rows of this one column belong to elements with
    // different dictionaries.
    if (O_Column* value = F_Grid->get_column_by_id("DEFAULT_VALUE"))
        value->Set_Cell_Dict_Id(row, element.dict_id);
}

// Turns a control, grid or column into a row. The prefixes mark the kind in the caption only; the
// name stays bare because the stored settings are matched on it.
void TCtrls_Attributes_Form::Add_Control_Row(O_CustomControl* control, std::string_view a_prefix,
                                             std::string_view l_prefix) {
    Element_Row element;
    element.name = control->Name();
    element.a_caption = std::string(a_prefix) + Caption_Or_Name(*control, Get_Lang1());
    element.l_caption = std::string(l_prefix) + Caption_Or_Name(*control, Get_Lang2());
    element.type = Control_Type_Name(control->Ctrl_Type());
    element.data_type = Data_Type_To_Char(control->Data_Type());
    element.saved = Bool_To_Logic(control->Saved2Disk());
    element.save2dict = control->Save2Dict_Trans();
    element.width = control->Width();
    const std::string dict = control->Dict_ID();
    if (!Is_Empty_Text(dict))
        element.dict_id = dict;
    else if (auto* col = dynamic_cast<O_Column*>(control)) {
        // Reached only by a column without a dictionary. A numeric one gets the amount dictionary
        // for its default value, and one in a grid whose rows span more than one line is flagged
        // so that its mode cannot be edited.
        element.width = col->Col_Width();
        if (control->Data_Type() == IS_NUMBER) element.dict_id = Amount_Dictionary;
        const O_Custom_Grid* grid = col->Parent_Grid();
        element.multi_line = Bool_To_Logic(grid != nullptr && grid->Max_Lines() > 1);
    }
    Add_Element_Row(element);
}

// Rebuilds the rows from the live form, with no stored settings in them yet. The order of the
// blocks also decides which row is first when two elements share a name, and that row receives the
// stored settings.
void TCtrls_Attributes_Form::Load_Ctrls_From_Form() {
    F_Grid->Delete_Rows_data();
    F_Grid->Clear_Rows_Info();
    F_Grid->Init_Data();
    // With the inspected form gone, the grid stays empty.
    if (F_Frm == nullptr) return;
    // Pages.
    for (plat::Component* c : F_Frm->Components()) {
        auto* pages = dynamic_cast<O_PageControl*>(c);
        if (pages == nullptr) continue;
        for (int i = 0; i < pages->PageCount(); ++i) {
            Element_Row page;
            // The row is named after the page object and not its caption, so the key is the same
            // in both languages.
            page.name = pages->Pages(i)->Name();
            page.a_caption = "[صفحة]" + pages->Get_Captions(i, Get_Lang1());
            page.l_caption = "[Page]" + pages->Get_Captions(i, Get_Lang2());
            page.type = "IS_PAGE";
            Add_Element_Row(page);
        }
    }
    // Controls by position, then the grids with their columns.
    O_Controls controls;
    // Grids are held back so that each can be followed directly by its own columns. They keep the
    // order of the form's control list and are not sorted by position.
    std::vector<O_Custom_Grid*> grids;
    const O_Controls& all = F_Frm->Form_Controls();
    for (int i = 0; i < all.count(); ++i) {
        O_Control* control = all.Get_Index(i);
        // Columns are skipped here because they are listed below under their grid; without this
        // test they would appear twice.
        if (Is_Column_Kind(control->Ctrl_Type()) || !Listed(control)) continue;
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control))
            grids.push_back(grid);
        else
            controls.add(control);
    }
    controls.Sort_By_Position();
    for (int i = 0; i < controls.count(); ++i) Add_Control_Row(controls.Get_Index(i), "", "");
    for (O_Custom_Grid* grid : grids) {
        Add_Control_Row(grid, "[جدول]", "[Grid]");
        for (int i = 0; i < grid->columncount(); ++i) {
            O_Column* col = grid->get_column(i);
            // The counter column only numbers rows, so it gets no row. A grid that is not listed
            // never reaches this loop, and its columns are left out with it.
            if (col->Counter() != Logic_True && Listed(col))
                Add_Control_Row(col, "[عمود]", "[COL]");
        }
    }
    // Secured buttons and popup items.
    std::vector<o_button*> buttons;
    // Buttons are keyed by Btn_Id. Their caption falls back to the hint and then to the id, so an
    // icon button with no text still shows something readable.
    Get_Form_Secured_Buttons(F_Frm, buttons);
    for (o_button* button : buttons) {
        Element_Row row;
        row.name = button->Btn_Id();
        row.a_caption = "[زر]" + First_Text(button->Caption().AText(), button->Hint().AText(),
                                            button->Btn_Id());
        row.l_caption = "[Btn]" + First_Text(button->Caption().LText(), button->Hint().LText(),
                                             button->Btn_Id());
        row.type = "IS_BUTTON";
        Add_Element_Row(row);
    }
    std::vector<o_popup_menu_item*> items;
    Get_Form_Secured_Menus(F_Frm, items);
    for (o_popup_menu_item* item : items) {
        Element_Row row;
        // Upper-cased, because this text becomes the CTRL_NAME under which the item's settings are
        // stored.
        row.name = Upper_Text(item->Name());
        row.a_caption = "[قائمة]" + item->acaption();
        row.l_caption = "[Menu]" + item->lcaption();
        row.type = "IS_MENU";
        Add_Element_Row(row);
    }
    // Filling the rows is not an edit by the user, so the changed state it left behind is cleared.
    F_Grid->Set_Grid_Data_Not_Changed();
}

// Trims the id, so a USER_ID of blanks counts as empty and gives "NO"; so does a missing control.
std::string TCtrls_Attributes_Form::Key_User() const {
    const O_Control* user = Ctrl("USER_ID");
    const std::string id = user != nullptr ? Trim_Text(user->AsText()) : std::string();
    return id.empty() ? std::string(Every_User) : id;
}

void TCtrls_Attributes_Form::Load_Ctrls_From_Disk() {
    // The same three key parts as in Ctrls_GridKey_Flds_Event, here as SQL text. Change both
    // together, or a save would replace other rows than the ones loaded.
    const std::string where = "COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id())) +
                              " And FORM_NAME=" + Sql_Text_Literal(F_Frm_Name) +
                              " And USER_ID=" + Sql_Text_Literal(Key_User());
    O_Data_Table rows;
    // When the read fails, the rows listed from the form stay as they are, without stored
    // settings.
    if (Select_All_To_Data_Table(session_id(), Ctrl_Attrs_Tbl, "", rows, where) != 0) return;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        const std::unique_ptr<O_Flds> stored = rows.Row_As_Flds(i);
        // The first listed row of the name takes it; an element no longer listed is skipped.
        const int row = F_Grid->Get_Columns_Index("CTRL_NAME", stored->AsText("CTRL_NAME"));
        if (row < 1) continue;
        // A stored default shows as a plain text without a lookup; DEFAULT_VALUE_PreValid gives
        // the cell its dictionary again when it is about to be edited.
        if (O_Column* value = F_Grid->get_column_by_id("DEFAULT_VALUE"))
            value->Set_Cell_Dict_Id(row, No_Dictionary);
        F_Grid->Set_aslogic("CHANGED", row, stored->AsLogic("CHANGED"));
        F_Grid->Set_atext("CTRL_CAP", row, stored->AsText("CTRL_ACAPTION"));
        F_Grid->Set_ltext("CTRL_CAP", row, stored->AsText("CTRL_LCAPTION"));
        // The mode is a key of both languages' lists.
        F_Grid->Set_atext("CTRL_MODE", row, stored->AsText("CTRL_MODE"));
        F_Grid->Set_ltext("CTRL_MODE", row, stored->AsText("CTRL_MODE"));
        F_Grid->Set_astext("DEFAULT_VALUE", row, stored->AsText("DEFAULT_VALUE"));
        // Stored numbers replace the listed ones, so CTRL_WIDTH now shows the width of the
        // override and not the element's present width.
        for (const char* id : {"PRN_ORDER", "CTRL_WIDTH"})
            F_Grid->Set_asint(id, row, stored->AsInt(id));
        for (const char* id : {"FORCE_DEFAULT", "SAVE2DICT_TRANS"})
            F_Grid->Set_aslogic(id, row, stored->AsLogic(id));
        // Unpacked from S_PARAM, where CTRLS_GRIDSaved_Row_Flds_Event put it. CTRL_TYPE is packed
        // there too but is not read back, since the listing has already set it from the live form.
        F_Grid->Set_aslogic("S_SAVE_TRANS_LOG", row,
                            stored->get_logic_param(Attrs_Param_Fld, "S_SAVE_TRANS_LOG"));
    }
    F_Grid->Set_Grid_Data_Not_Changed();
}

// The listing empties the grid, and the stored rows can only land on rows already listed, so this
// order is fixed. Edits not yet saved are lost.
void TCtrls_Attributes_Form::Reload() {
    Load_Ctrls_From_Form();
    Load_Ctrls_From_Disk();
}

// ---- Handlers ---------------------------------------------------------------------------------

void TCtrls_Attributes_Form::O_PFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    if (PForm_ToolBar() != nullptr) PForm_ToolBar()->Hide_Button("SYS_BTN_CLEAR_FORM");
    Reload();
    // A query search form uses fewer settings: five columns are hidden, Disable leaves the Status
    // list, and the form shrinks with its grid. From the widths set in Design, the grid goes from
    // 884 to 584 and the form from 900 to 600.
    if (dynamic_cast<O_Query_Search_Form*>(F_Frm) != nullptr) {
        for (std::string_view id : Not_For_Search_Forms)
            if (O_Column* col = F_Grid->get_column_by_id(id))
                col->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
        Set_Mode_Items(F_Grid->get_column_by_id("CTRL_MODE"), false);
        F_Grid->set_Width(F_Grid->Width() - 300);
        set_ClientWidth(ClientWidth() - 300);
    }
    O_Control* user = Ctrl("USER_ID");
    if (user == nullptr) return;
    user->set_Enabled(true);
    // Rights are judged in the module that owns the inspected form; this form's own module serves
    // only when there is none.
    const std::string module = F_Frm != nullptr ? F_Frm->Owner_Module_Id() : Owner_Module_Id();
    if (Current_User().Is_Super(module) != Logic_True) {
        user->set_AsText(User_no());
        user->set_Enabled(false);
        T_Logic ok = Logic_True;
        // Called directly so that the grid is loaded again under the current user's key; the
        // Reload above ran before USER_ID was filled in.
        USER_IDValidate(user, ok);
    }
}

// Runs as a chain in which each step starts only if the one before returned 0, and the first error
// code reaches set_Op_error. The delete must come before the save, or it would remove the rows
// just written.
void TCtrls_Attributes_Form::O_PFrmProp1DoIt(plat::Component* sender) {
    (void)sender;
    const std::string sid = session_id();
    O_Flds keys;
    Ctrls_GridKey_Flds_Event(keys);
    // Clears all stored rows of the key, including those whose element is no longer listed. A row
    // whose CHANGED was turned off is not written back, so its element returns to its own
    // settings.
    int result = Delete_Recs(sid, Ctrl_Attrs_Tbl, &keys, "");
    // The grid's On_Save_Row keeps the rows whose CHANGED is not '1' out of the save.
    if (result == 0) result = Save_Grid_Data(F_Grid);
    if (result == 0)
        result = Delete_Recs(sid, Ctrl_Attrs_Tbl, nullptr,
                             "COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(sid)) +
                                 " And FORM_NAME=" + Sql_Text_Literal(F_Frm_Name) +
                                 " And CHANGED=" + Sql_Text_Literal("0"));
    if (result == 0) Add_Ctrl_Attr_Form(F_Frm_Name);
    set_Op_error(result);
}

void TCtrls_Attributes_Form::USER_IDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // A user already refused by an earlier check leaves the grid showing the previous user's rows.
    if (ok == Logic_True) Reload();
}

void TCtrls_Attributes_Form::Ctrls_GridKey_Flds_Event(O_Flds& keys) {
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id()));
    keys.Add_Text_Fld("FORM_NAME", F_Frm_Name);
    keys.Add_Text_Fld("USER_ID", Key_User());
}

void TCtrls_Attributes_Form::CTRLS_GRIDSaved_Row_Flds_Event(O_Flds& flds, int row) {
    // Both values share the one S_PARAM field under their own names, which is why S_SAVE_TRANS_LOG
    // has no stored field in Attr_Columns.
    flds.put_logic_param(Attrs_Param_Fld, "S_SAVE_TRANS_LOG",
                         F_Grid->Get_aslogic("S_SAVE_TRANS_LOG", row));
    flds.put_text_param(Attrs_Param_Fld, "CTRL_TYPE", F_Grid->Get_astext("CTRL_TYPE", row));
}

// ---- Edit rules -------------------------------------------------------------------------------

void TCtrls_Attributes_Form::Changed_Row_PreValid(O_Column* col, int row, T_Logic& ok) {
    const std::string id = col->ID();
    // CHANGED must stay open on an unchanged row, or no row could ever be turned into an override.
    if (id == "CHANGED") return;
    if (F_Grid->Get_aslogic("CHANGED", row) != Logic_True) {
        ok = Logic_False;
        return;
    }
    // Picks the rule by column id. A column not named here, such as CTRL_CAPTION, has no rule
    // beyond the CHANGED test. The rules only ever set ok to Logic_False, so an earlier refusal
    // stands.
    if (id == "CTRL_MODE")
        CTRL_Mode_PreValid(col, row, ok);
    else if (id == "PRN_ORDER")
        PRN_ORDER_PreValid(col, row, ok);
    else if (id == "SEARCH_ORDER")
        SEARCH_ORDER_PreValid(col, row, ok);
    else if (id == "DEFAULT_VALUE" || id == "FORCE_DEFAULT" || id == "CTRL_CAP" ||
             id == "CTRL_WIDTH" || id == "SAVE2DICT_TRANS" || id == "S_SAVE_TRANS_LOG") {
        Value_Cell_PreValid(col, row, ok);
        // Only once the cell is open: a structural row has no default value and so needs no
        // dictionary.
        if (ok == Logic_True && id == "DEFAULT_VALUE") DEFAULT_VALUE_PreValid(col, row);
    }
}

namespace {

// The dictionary of the row's default value when it is one with a table (never the column's
// fallback for a cell whose own entry is not found).
const O_Dict* Default_Value_Table_Dict(const O_Column& col, int row) {
    // Yields null for an empty id, S_EMPTY_DATA, an unknown dictionary and one without a table.
    // Callers then skip both the search button and the code check.
    const std::string id = col.Get_cell_Dict_Id(row);
    if (Is_Empty_Text(id) || id == No_Dictionary) return nullptr;
    const O_Dict* dict = col.Get_cell_Dict(row);
    return dict != nullptr && dict->Id() == id && dict->Table_Info() != nullptr ? dict : nullptr;
}

}  // namespace

void TCtrls_Attributes_Form::DEFAULT_VALUE_PreValid(O_Column* col, int row) {
    // Asks the live element again and not the cell, because loading or an earlier valid entry may
    // have set the cell to S_EMPTY_DATA.
    const O_CustomControl* element = Element_Of_Row(row);
    const std::string dict_id = element != nullptr ? element->Dict_ID() : std::string();
    col->Set_Cell_Dict_Id(row, Is_Empty_Text(dict_id) ? No_Dictionary : dict_id);
    // The search is offered only over a dictionary with a table.
    if (auto* edit = dynamic_cast<O_PreEdit_Column*>(col))
        edit->set_Button_Visible(Default_Value_Table_Dict(*col, row) != nullptr);
}

void TCtrls_Attributes_Form::DEFAULT_VALUE_Valid(O_Column* col, int row, T_Logic& ok) {
    const std::string value = Trim_Text(col->Get_AsText(row));
    const O_Dict* dict = Default_Value_Table_Dict(*col, row);
    // A blank default is accepted, and so is free text where no dictionary with a table applies.
    // The check depends on DEFAULT_VALUE_PreValid having set the cell's dictionary first.
    if (value.empty() || dict == nullptr) return;
    O_Flds found;
    if (const int result = Get_Dict_Code_Row_Filtered(*dict, value, "", Logic_False, found);
        result != 0) {
        // The cell keeps its dictionary and search on this path, so the user can look up a proper
        // code.
        col->execute_error(result);
        ok = Logic_False;
        return;
    }
    // A valid code keeps no search: the cell goes back to no dictionary, as a stored row does.
    col->Set_Cell_Dict_Id(row, No_Dictionary);
    if (auto* edit = dynamic_cast<O_PreEdit_Column*>(col)) edit->set_Button_Visible(false);
}

void TCtrls_Attributes_Form::Value_Cell_PreValid(O_Column* col, int row, T_Logic& ok) {
    (void)col;
    if (Structural_Type(F_Grid->Get_astext("CTRL_TYPE", row))) ok = Logic_False;
}

void TCtrls_Attributes_Form::CTRL_Mode_PreValid(O_Column* col, int row, T_Logic& ok) {
    (void)col;
    if (F_Grid->Get_aslogic("CAN_NOT_EDIT_MODE", row) == Logic_True) ok = Logic_False;
}

O_CustomControl* TCtrls_Attributes_Form::Element_Of_Row(int row) const {
    if (F_Frm == nullptr) return nullptr;
    // Finds the element by name among the form's controls. The result is null when nothing there
    // has that name or the inspected form is gone, so callers must test it.
    return dynamic_cast<O_CustomControl*>(
        F_Frm->Form_Controls().Get_Control(F_Grid->Get_astext("CTRL_NAME", row)));
}

void TCtrls_Attributes_Form::PRN_ORDER_PreValid(O_Column* col, int row, T_Logic& ok) {
    (void)col;
    // Rows that are not grid columns pass with ok untouched, so the print order of a plain control
    // stays open.
    auto* column = dynamic_cast<O_Column*>(Element_Of_Row(row));
    if (column == nullptr) return;
    auto* grid = dynamic_cast<O_Grid*>(column->Parent_Grid());
    // Either a key event or a retrieve statement is enough to close the cell.
    if (grid != nullptr && (grid->Key_Flds_Event || grid->Retrieve_SQL().count() > 0))
        ok = Logic_False;
}

void TCtrls_Attributes_Form::SEARCH_ORDER_PreValid(O_Column* col, int row, T_Logic& ok) {
    (void)col;
    auto* column = dynamic_cast<O_Column*>(Element_Of_Row(row));
    // Only a column can be refused here; for any other element the rule does nothing.
    if (column != nullptr && Is_Empty_Text(column->Fld_Name_Arab())) ok = Logic_False;
}

void TCtrls_Attributes_Form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // Without this, Element_Of_Row and the destructor's set_Frm would reach into a form that no
    // longer exists.
    if (c == F_Frm) F_Frm = nullptr;
    if (c == F_Grid) F_Grid = nullptr;
}

// Sets the inspected form, name, session and language before Show_Form, because the start handler
// already reads them to list the elements and load the stored rows.
void Show_Ctrls_Attributes_Form(o_preForm& form, std::string_view form_name) {
    plat::Owned<TCtrls_Attributes_Form> attributes{plat::Make<TCtrls_Attributes_Form>(nullptr)};
    // The Owned holder frees the form when this function returns, so closing it must not release
    // it as well.
    attributes->set_release_On_Close(false);
    attributes->set_session_id(form.session_id());
    attributes->set_Frm(&form);
    attributes->set_Frm_Name(form_name);
    attributes->set_Language(form.Language());
    attributes->set_Show_Hidden(Logic_True);
    attributes->Show_Form(Logic_True, Logic_True);
}

// Registers the opener through a hook, so the popup code needs no dependency on this form. Calling
// it again just sets the same opener.
void Install_Ctrls_Attributes_Form() {
    Form_Admin_Forms().Ctrl_Attributes = [](O_MedForm& form, const std::string& form_name) {
        Show_Ctrls_Attributes_Form(form, form_name);
    };
}

}  // namespace qzv
