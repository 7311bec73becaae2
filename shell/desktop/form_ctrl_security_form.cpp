// The control-security form: its design, the elements of the form or grid listed with the
// choices saved for a user or group, and the rows of the key replaced on the process.
#include "shell/desktop/form_ctrl_security_form.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "dictionary/form_registries.h"
#include "platform/gui/page_control.h"
#include "platform/gui/pictures.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/page_control.h"
#include "ui/controls/pictures.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_ctrl_security.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_popup.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/image_column.h"

namespace qzv {

namespace {

constexpr std::string_view Ctrl_Security_Tbl = "S_FORM_CTRL_SECURITY_TBL";
// Goes into ACTION_ID of each row that Add_Element_Row fills, so switching on or off is the one
// action this form records.
constexpr std::string_view On_Off_Action = "ON_OFF";
// The key of "None". New rows start with it, On_Save_Row keeps such rows out of the save, and
// Delete_Ctrl_Rows(true) filters on it, so the three uses must keep the same value.
constexpr std::string_view No_Choice = "0";
constexpr int Err_Table_Not_Exist = -1173;
constexpr int Err_Not_Normal_User = -1250;
// The CTRL_TYPE item that lists buttons, popup items and pages; the others list nothing.
constexpr std::string_view Buttons_Menus_Type = "0";

// The grid's columns: id, kind, stored field, captions, mode.
struct Security_Column {
    // Doubles as the stored field name when the column is saved, so renaming an id of a saved
    // column also changes the table field it is read from and written to.
    const char* id;
    T_Control_Type kind;
    bool saved;
    const char* a_caption;
    const char* l_caption;
    T_Control_Mode mode;
};
// The four saved columns are CTRL_NAME, ACTION_ID, ACTION_CHOICE and MENU_ID. Caption, picture and
// type are rebuilt from the live form or grid at each listing and are not stored. ACTION_CHOICE is
// the one column in edit mode.
constexpr Security_Column Security_Columns[] = {
    {"CTRL_NAME", IS_EDIT, true, "الإسم", "Ctrl Name", CONTROL_IS_ALWAYS_HIDDEN},
    {"CTRL_CAPTION", IS_TEXT_EDIT, false, "العنوان", "Ctrl Caption", CONTROL_IS_DISPLAYED},
    {"CTRL_GLYPH", IS_PICTURE, false, "الصورة", "Image", CONTROL_IS_DISPLAYED},
    {"ACTION_ID", IS_EDIT, true, "الإجراء", "Action", CONTROL_IS_HIDDEN},
    {"ACTION_CHOICE", IS_COMBO, true, "الصلاحية", "Permission", CONTROL_IS_EDITED},
    {"MENU_ID", IS_EDIT, true, "القائمة", "menu", CONTROL_IS_HIDDEN},
    {"CTRL_CLASS_TYPE", IS_COMBO, false, "النوع", "Type", CONTROL_IS_DISPLAYED},
};

// A list of stored keys and their Arabic and Latin texts for a combo column.
void Set_Combo_Items(O_Column* column, const Text_Lines& keys, const Text_Lines& arabic,
                     const Text_Lines& latin) {
    // A column of another kind, or a null one, is left as it is. The same keys serve as the buffer
    // for both languages, so the stored value does not depend on the language in which the choice
    // was made; only the displayed texts differ.
    auto* combo = dynamic_cast<O_Combo_Column*>(column);
    if (combo == nullptr) return;
    combo->set_Items_Count(keys.count());
    combo->set_Items_Buffer_Arabic(keys);
    combo->set_Items_Buffer_Latin(keys);
    combo->set_Items_Arabic(arabic);
    combo->set_Items_Latin(latin);
}

// The text without "&", else the hint, else empty.
std::string Caption_Or_Hint(std::string_view caption, std::string_view hint) {
    // Removes the accelerator mark: "&Save" gives "Save", while a caption of just "&" becomes
    // empty and yields the hint. The hint is returned unchanged, with any "&" it has.
    std::string text = Remove_Char(caption, U'&');
    return Is_Empty_Text(text) ? std::string(hint) : text;
}

template <class T>
T* Place_Security_Control(TForm_Ctrl_Security& form, const char* id, int top,
                          std::string_view a_caption, std::string_view l_caption) {
    T* control = Place_Data_Control<T>(&form, id, top, 260, a_caption, l_caption);
    return control;
}

}  // namespace

// One listed element.
struct TForm_Ctrl_Security::Element_Row {
    // Becomes CTRL_NAME, the key by which Load_Saved_Choices finds the row again. An element that
    // is renamed no longer matches its stored choice.
    std::string name;
    std::string a_caption, l_caption;
    // "BTN" for buttons, "MENU" for popup items and "TAB" for pages. It goes together with
    // class_type "1", "2" and "3", which the CTRL_CLASS_TYPE combo shows as Button, Menu and Page.
    std::string menu_id;
    std::string class_type;
    plat::Bitmap glyph{};  // a button's picture; empty for other elements
};

TForm_Ctrl_Security::TForm_Ctrl_Security(plat::Component* owner) : O_PForm(owner) {
    set_System_Form(Logic_True);
}

// Passing null withdraws the free notifications. A form or grid that outlives this dialog would
// otherwise keep a pointer to a destroyed object and notify it later.
TForm_Ctrl_Security::~TForm_Ctrl_Security() {
    set_Frm(nullptr);
    set_Grid(nullptr);
}

// The old form's notification is withdrawn before the new one is requested, so at most one form is
// watched through F_Frm. Setting the same form again is harmless: it is unregistered and
// registered anew.
void TForm_Ctrl_Security::set_Frm(O_Form* form) {
    if (F_Frm != nullptr) RemoveFreeNotification(F_Frm);
    F_Frm = form;
    if (form != nullptr) FreeNotification(form);
}

void TForm_Ctrl_Security::set_Grid(O_Custom_Grid* grid) {
    if (F_Grid != nullptr) RemoveFreeNotification(F_Grid);
    F_Grid = grid;
    if (grid != nullptr) FreeNotification(grid);
}

// Runs while the object is being made, before Show_Ctrl_Security_For sets the form, grid and
// session. Whatever depends on those is therefore read inside event handlers and not taken here.
void TForm_Ctrl_Security::Design() {
    set_Name("FORM_CTRL_SECURITY");
    set_ClientWidth(620);
    set_Designed_ClientHeight(480);
    set_Position(plat::Form_Position::screen_center);

    O_PFrmProp* prop = Place_Process_Properties(this, "FORM_CTRL_SECURITY");
    prop->Caption().Assign("سرية الشاشة", "Form Secrity");
    // Keeps the caption assigned above from being replaced by the one of a menu entry.
    prop->set_Caption_From_Menu(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    // Clears the form after a successful commit, ready for another user or group.
    prop->After_Commit = [this](plat::Component*) { Do_Clear_Form(); };

    auto* obj_type =
        Place_Security_Control<O_ComboBox>(*this, "OBJ_TYPE", 10, "نوع السرية", "Security Type");
    obj_type->Add_Item("U", "U", "مستخدم", "User");
    obj_type->Add_Item("G", "G", "مجموعة", "Group");
    obj_type->set_OnInitData([](O_Control* sender) { sender->set_AsText("U"); });
    obj_type->set_OnChangeValue([this](plat::Component* sender) { OBJ_TYPEChangeValue(sender); });

    auto* user =
        Place_Security_Control<O_EDIT>(*this, "USER_NO", 36, "رقم المستخدم", "Security Obj ID");
    user->set_Fld_Name("USER_NO");
    user->set_Dict_ID("S_USER");
    user->set_Validate_On_Change_Only(Logic_True);
    user->set_OnValidate([this](O_Control* sender, T_Logic& ok) { USER_NOValidate(sender, ok); });
    user->set_Search_Query_Filter_Event([this](O_CustomControl* sender, O_Flds& flds) {
        USER_NOSearch_Query_Filter_Event(sender, flds);
    });
    // USER_NAME_CTRL and USER_TYPE have USER_NO as master and show fields of the record it points
    // to. USER_NOValidate relies on USER_TYPE to tell whether the chosen code is a normal one.
    auto* user_name =
        Place_Security_Control<O_Display_Text_Edit>(*this, "USER_NAME_CTRL", 62, "الإسم", "Name");
    user_name->set_Fld_Name_Arab("ANAME");
    user_name->set_Fld_Name_Latin("LNAME");
    user_name->set_Master_Ctrl_ID("USER_NO");
    auto* user_type = Place_Security_Control<O_Display_Text_Edit>(*this, "USER_TYPE", 88,
                                                                  "نوع المستخدم", "User Type");
    user_type->set_Fld_Name("USER_TYPE");
    user_type->set_Master_Ctrl_ID("USER_NO");

    auto* ctrl_type = Place_Security_Control<O_ComboBox>(*this, "CTRL_TYPE", 114, "النوع", "Type");
    ctrl_type->Add_Item("0", "0", "أزرار - قوائم", "Buttons-Menus");
    ctrl_type->Add_Item("1", "1", "مربعات إختيار", "Checkboxes");
    ctrl_type->Add_Item("2", "2", "حقول", "Edits");
    ctrl_type->Add_Item("3", "3", "", "");
    // Shown without being editable, so the type stays at the "0" set by the init handler, the
    // value for which Load_Ctrls lists elements.
    ctrl_type->Put_Mode(CONTROL_IS_DISPLAYED);
    ctrl_type->set_OnInitData([](O_Control* sender) { sender->set_AsText(Buttons_Menus_Type); });

    // COMPANY_ID and FORM_NAME are the first two key fields. They are permanently hidden, which is
    // why they can share the top position 10 with OBJ_TYPE.
    auto* company = Place_Security_Control<O_EDIT>(*this, "COMPANY_ID", 10, "", "COMP_NO");
    company->set_Fld_Name("COMP_NO");
    company->set_Tbl_Key_Order(1);
    company->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    company->set_OnInitData(
        [this](O_Control* sender) { sender->set_AsText(Get_Session_Comp_Id(session_id())); });
    auto* form_name = Place_Security_Control<O_EDIT>(*this, "FORM_NAME", 10, "", "FORM_NAME");
    form_name->set_Fld_Name("FORM_NAME");
    form_name->set_Tbl_Key_Order(2);
    form_name->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // Element_Form_Name is evaluated when the control is initialised. Calling it directly in
    // Design would give an empty name, because no form or grid has been set yet.
    form_name->set_OnInitData(
        [this](O_Control* sender) { sender->set_AsText(Element_Form_Name()); });

    F_Ctrls_Grid = Place_Control<O_Grid>(this, "CTRLS_GRID", 8, 150, 604, 320);
    F_Ctrls_Grid->set_ID("CTRLS_GRID");
    F_Ctrls_Grid->set_Table_Info_Name(Ctrl_Security_Tbl);
    // Supplies the key fields that are shared by all rows and have no column in the grid: company,
    // form name, user and object type.
    F_Ctrls_Grid->Key_Flds_Event = [this](O_Flds& keys) { Ctrls_GridKey_Flds_Event(keys); };
    // Skip_None_Rows: a row without a choice is left out of the save.
    F_Ctrls_Grid->On_Save_Row = [](int row, O_Custom_Grid* grid, T_Logic& ok) {
        if (Trim_Text(grid->Get_astext("ACTION_CHOICE", row)) == No_Choice) ok = Logic_False;
    };
    for (const Security_Column& spec : Security_Columns) {
        O_Column* col = F_Ctrls_Grid->Add_column(spec.id, spec.kind);
        col->Caption().Assign(spec.a_caption, spec.l_caption);
        col->Put_Mode(spec.mode);
        col->set_Saved(spec.saved);
        if (spec.saved) {
            col->set_Fld_Name_Arab(spec.id);
            col->set_Fld_Name_Latin(spec.id);
        }
    }
    // Identifies a row by its element name, the same column in which Load_Saved_Choices looks up
    // stored rows.
    F_Ctrls_Grid->set_Row_Key_Col_Id("CTRL_NAME");
    Set_Combo_Items(F_Ctrls_Grid->get_column_by_id("ACTION_CHOICE"), {"0", "1", "2"},
                    {"بدون", "إيقاف", "تشغيل"}, {"None", "Off", "On"});
    Set_Combo_Items(F_Ctrls_Grid->get_column_by_id("CTRL_CLASS_TYPE"), {"1", "2", "3"},
                    {"زر", "قائمة", "صفحة"}, {"Button", "Menu", "Page"});
}

// Everything that needs the object type goes through here, so a missing or blank control counts as
// "U" alike in the SQL condition, the grid's key fields and the dictionary choice.
std::string TForm_Ctrl_Security::Get_Obj_Type() const {
    const O_Control* obj_type = Ctrl("OBJ_TYPE");
    const std::string type = obj_type != nullptr ? Trim_Text(obj_type->AsText()) : std::string();
    return type.empty() ? std::string("U") : type;
}

// The grid wins when both are set, in step with Load_Ctrls, which also tests the grid first. With
// neither set the name is empty.
std::string TForm_Ctrl_Security::Element_Form_Name() const {
    if (F_Grid != nullptr) return Grid_Ctrl_Security_Name(F_Grid);
    return F_Frm != nullptr ? F_Frm->Form_Name() : std::string();
}

// ---- Listing ----------------------------------------------------------------------------------

void TForm_Ctrl_Security::Add_Element_Row(const Element_Row& element) {
    // Grid rows count from 1, so a result of 0 or less means that no row was obtained and the
    // element is left out.
    const int row = F_Ctrls_Grid->Get_New_Row();
    if (row <= 0) return;
    F_Ctrls_Grid->Set_astext("CTRL_NAME", row, element.name);
    F_Ctrls_Grid->Set_atext("CTRL_CAPTION", row, element.a_caption);
    F_Ctrls_Grid->Set_ltext("CTRL_CAPTION", row, element.l_caption);
    F_Ctrls_Grid->Set_astext("ACTION_ID", row, On_Off_Action);
    // Starts as "None"; Load_Saved_Choices overwrites it afterwards when the table holds a choice
    // for this element.
    F_Ctrls_Grid->Set_astext("ACTION_CHOICE", row, No_Choice);
    F_Ctrls_Grid->Set_astext("MENU_ID", row, element.menu_id);
    F_Ctrls_Grid->Set_astext("CTRL_CLASS_TYPE", row, element.class_type);
    // The picture travels through a stream because the cell takes its image in that form. Elements
    // without a picture, such as pages and popup items, leave the cell empty.
    if (O_Column* glyph = F_Ctrls_Grid->get_column_by_id("CTRL_GLYPH");
        glyph != nullptr && !element.glyph.Empty()) {
        plat::Bitmap picture = element.glyph;
        T_Stream stream;
        Bitmap_To_Stream(picture, stream);
        glyph->Get_Cell_Val(row).set_Asstream(&stream);
    }
}

void TForm_Ctrl_Security::Add_Page_Rows() {
    if (F_Frm == nullptr) return;
    // Goes through the components of the form and takes those that are page controls. Each sheet
    // is listed under its component name, with its captions in both languages.
    for (plat::Component* c : F_Frm->Components()) {
        auto* pages = dynamic_cast<O_PageControl*>(c);
        if (pages == nullptr) continue;
        for (int i = 0; i < pages->PageCount(); ++i)
            Add_Element_Row({pages->Pages(i)->Name(), pages->Get_Captions(i, Get_Lang1()),
                             pages->Get_Captions(i, Get_Lang2()), "TAB", "3"});
    }
}

void TForm_Ctrl_Security::Add_Grid_Element_Rows() {
    std::vector<o_button*> buttons;
    std::vector<o_popup_menu_item*> items;
    Get_Grid_Secured_Buttons(F_Grid, buttons);
    Get_Grid_Secured_Menus(F_Grid, items);
    Add_Element_Rows(buttons, items);
}

void TForm_Ctrl_Security::Add_Form_Element_Rows() {
    std::vector<o_button*> buttons;
    std::vector<o_popup_menu_item*> items;
    Get_Form_Secured_Buttons(F_Frm, buttons);
    Get_Form_Secured_Menus(F_Frm, items);
    Add_Element_Rows(buttons, items);
}

void TForm_Ctrl_Security::Add_Element_Rows(const std::vector<o_button*>& buttons,
                                           const std::vector<o_popup_menu_item*>& items) {
    // Decides which caption the administrator will see. Only that one gets the name as a fallback:
    // on a form in the first language, a button with no Arabic text or hint shows its id there,
    // while its Latin caption stays as it was.
    const bool first_language = Language() == Get_Lang1();
    // A caption still empty in the form's language shows the element's name.
    const auto add = [&](Element_Row element) {
        // The element was passed by value, so the fallback changes the lambda's own copy.
        std::string& shown = first_language ? element.a_caption : element.l_caption;
        if (Is_Empty_Text(shown)) shown = element.name;
        Add_Element_Row(element);
    };
    for (o_button* button : buttons)
        add({button->Btn_Id(), Caption_Or_Hint(button->Caption().AText(), button->Hint().AText()),
             Caption_Or_Hint(button->Caption().LText(), button->Hint().LText()), "BTN", "1",
             button->Glyph()});
    // Popup captions are taken as they stand, without the "&" removal or hint fallback used for
    // buttons.
    for (o_popup_menu_item* item : items)
        add({item->Name(), item->acaption(), item->lcaption(), "MENU", "2"});
}

// Names the same four key parts as Ctrls_GridKey_Flds_Event. The two must stay in step: if one
// gained or lost a part, the process would delete a different set of rows from the one the grid
// writes.
std::string TForm_Ctrl_Security::Key_Where() const {
    const O_Control* company = Ctrl("COMPANY_ID");
    const O_Control* user = Ctrl("USER_NO");
    return "COMP_NO=" + Sql_Text_Literal(company != nullptr ? company->AsText() : "") +
           " And FORM_NAME=" + Sql_Text_Literal(Element_Form_Name()) +
           " And USER_NO=" + Sql_Text_Literal(user != nullptr ? user->AsText() : "") +
           " And OBJ_TYPE=" + Sql_Text_Literal(Get_Obj_Type());
}

void TForm_Ctrl_Security::Load_Saved_Choices() {
    if (F_Security_table_Exist != Logic_True) {
        Show_Error_Msg(Language(), Err_Table_Not_Exist);
        return;
    }
    // Spares the query for a form name not registered as having rows. O_PFrmProp1DoIt registers
    // the name after a successful save, so choices made now are found at the next listing.
    if (Form_Has_Ctrl_Security(Element_Form_Name()) != Logic_True) return;
    O_Data_Table rows;
    // A failed read leaves the rows at "None" and shows no message here.
    if (Select_All_To_Data_Table(session_id(), Ctrl_Security_Tbl, "", rows, Key_Where()) != 0)
        return;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        // An element the form no longer has is ignored.
        const int row =
            F_Ctrls_Grid->Get_Columns_Index("CTRL_NAME", rows.Get_Cell_AsText("CTRL_NAME", i));
        // The data table counts from 0 but the grid from 1, so a result below 1 means not found.
        // For example, a stored row with ACTION_CHOICE "1" sets the grid row of the same CTRL_NAME
        // to "Off".
        if (row >= 1)
            F_Ctrls_Grid->Set_astext("ACTION_CHOICE", row,
                                     rows.Get_Cell_AsText("ACTION_CHOICE", i));
    }
}

// The order matters: the old rows go first, then the elements are listed, then the saved choices
// are laid over them, since these are matched to existing rows by name.
void TForm_Ctrl_Security::Load_Ctrls() {
    F_Ctrls_Grid->Delete_Rows_data();
    F_Ctrls_Grid->Clear_Rows_Info();
    F_Ctrls_Grid->Init_Data();
    const O_Control* ctrl_type = Ctrl("CTRL_TYPE");
    // For any other control type the grid stays emptied and no saved choices are read.
    if (ctrl_type != nullptr && Trim_Text(ctrl_type->AsText()) != Buttons_Menus_Type) return;
    if (F_Grid != nullptr) {
        Add_Grid_Element_Rows();
    } else if (F_Frm != nullptr) {
        Add_Page_Rows();
        Add_Form_Element_Rows();
    }
    Load_Saved_Choices();
    // Filling the cells was not the user's editing, so the grid is marked unchanged at the end.
    // Done earlier, the loading of choices could count as a change.
    F_Ctrls_Grid->Set_Grid_Data_Not_Changed();
}

// Returns 0 when the table is absent, which callers treat as success; otherwise the result of the
// delete. With only_none the key's condition is narrowed by the choice "0".
int TForm_Ctrl_Security::Delete_Ctrl_Rows(bool only_none) {
    if (F_Security_table_Exist != Logic_True) return 0;
    std::string where = Key_Where();
    if (only_none) where += " And ACTION_CHOICE=" + Sql_Text_Literal(No_Choice);
    return Delete_Recs(session_id(), Ctrl_Security_Tbl, nullptr, where);
}

// ---- Handlers ---------------------------------------------------------------------------------

void TForm_Ctrl_Security::O_PFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    // Table_Exist answers 0 for a table that is there, hence the comparison. The flag is
    // determined once at the start and read by the listing, the deletes and the process, so a
    // table created while the form is open is not noticed.
    F_Security_table_Exist = Bool_To_Logic(Table_Exist(session_id(), Ctrl_Security_Tbl) == 0);
    // The buttons' pictures show at their own size.
    if (auto* glyph = dynamic_cast<O_Image_Column*>(F_Ctrls_Grid->get_column_by_id("CTRL_GLYPH")))
        glyph->set_Stretch(false);
    if (PForm_ToolBar() != nullptr) PForm_ToolBar()->Hide_Button("SYS_BTN_CLEAR_FORM");
}

void TForm_Ctrl_Security::O_PFrmProp1DoIt(plat::Component* sender) {
    (void)sender;
    // Stops before anything is touched. Without this test Delete_Ctrl_Rows would report success
    // for the missing table and the save would be tried against it.
    if (F_Security_table_Exist != Logic_True) {
        Show_Error_Msg(Language(), Err_Table_Not_Exist);
        set_Op_error(Err_Table_Not_Exist);
        return;
    }
    // Replaces the key's rows in steps, each run only while the result is still 0. Say A is stored
    // as "1" and B as "2", and the user sets A to "None": the first delete removes both, the save
    // writes B alone, and the last delete clears any row of the key still holding "0". The first
    // failure ends up in Op_error.
    int result = Delete_Ctrl_Rows(false);
    if (result == 0) result = Save_Grid_Data(F_Ctrls_Grid);
    if (result == 0) result = Delete_Ctrl_Rows(true);
    if (result == 0) Add_Ctrl_Security_Form(Element_Form_Name());
    set_Op_error(result);
}

void TForm_Ctrl_Security::USER_NOValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // Enabled again before any test, so that a refusal for an earlier code does not keep the
    // button off for the next one.
    if (PForm_ToolBar() != nullptr) PForm_ToolBar()->Status_Btn("SYS_BTN_PROCESS", Logic_True);
    if (ok != Logic_True) return;
    const O_Control* type = Ctrl("USER_TYPE");
    // A type other than "N" disables processing and shows the message but leaves ok untouched, and
    // the elements are still listed below for viewing.
    if (type != nullptr && Trim_Text(type->AsText()) != "N") {
        if (PForm_ToolBar() != nullptr) PForm_ToolBar()->Status_Btn("SYS_BTN_PROCESS", Logic_False);
        Show_Error_Msg(Language(), Err_Not_Normal_User);
    }
    Load_Ctrls();
}

void TForm_Ctrl_Security::USER_NOSearch_Query_Filter_Event(O_CustomControl* sender, O_Flds& flds) {
    (void)flds;
    // Uses the same "N" that USER_NOValidate demands, so the search offers codes which pass that
    // test.
    sender->set_SQL_Where("A.USER_TYPE=" + Sql_Text_Literal("N"));
}

void TForm_Ctrl_Security::OBJ_TYPEChangeValue(plat::Component* sender) {
    (void)sender;
    auto* user = dynamic_cast<O_CustomControl*>(Ctrl("USER_NO"));
    if (user == nullptr) return;
    // Anything other than "G", an empty type included, selects the users' dictionary.
    user->set_Dict_ID(Get_Obj_Type() == "G" ? "S_GROUP" : "S_USER");
}

void TForm_Ctrl_Security::Ctrls_GridKey_Flds_Event(O_Flds& keys) {
    const O_Control* company = Ctrl("COMPANY_ID");
    const O_Control* user = Ctrl("USER_NO");
    keys.Add_Text_Fld("COMP_NO", company != nullptr ? company->AsText() : "");
    keys.Add_Text_Fld("FORM_NAME", Element_Form_Name());
    keys.Add_Text_Fld("USER_NO", user != nullptr ? user->AsText() : "");
    keys.Add_Text_Fld("OBJ_TYPE", Get_Obj_Type());
}

// Drops pointers to components being destroyed. Later calls then see null: with the form gone, for
// instance, Element_Form_Name returns an empty name and Load_Ctrls lists nothing.
void TForm_Ctrl_Security::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_Frm) F_Frm = nullptr;
    if (c == F_Grid) F_Grid = nullptr;
    if (c == F_Ctrls_Grid) F_Ctrls_Grid = nullptr;
}

// ---- Opening ----------------------------------------------------------------------------------

namespace {

// Called with either a form or a grid, the other being null, which decides between the form's
// elements and the grid's.
void Show_Ctrl_Security_For(O_Form* form, O_Custom_Grid* grid, const std::string& session_id,
                            T_Language language) {
    plat::Owned<TForm_Ctrl_Security> security{plat::Make<TForm_Ctrl_Security>(nullptr)};
    // The Owned pointer frees the dialog at the end of this function, so the form must not release
    // itself on closing; otherwise it would be freed twice.
    security->set_release_On_Close(false);
    // Session, language and target are set before showing, because the start handler, the init
    // handlers and the listing read them.
    security->set_session_id(session_id);
    security->set_Language(language);
    security->set_Frm(form);
    security->set_Grid(grid);
    security->set_User(Get_Session_User_Id(session_id));
    // Has to be modal: the dialog is destroyed as soon as this call returns.
    security->Show_Form(Logic_True, Logic_True);
}

}  // namespace

void Show_Form_Ctrl_Security(O_Form& form) {
    Show_Ctrl_Security_For(&form, nullptr, form.session_id(), form.Language());
}

void Show_Grid_Ctrl_Security(O_Custom_Grid& grid) {
    Show_Ctrl_Security_For(nullptr, &grid, grid.session_id(), grid.Language());
}

void Install_Form_Ctrl_Security_Form() {
    Form_Admin_Forms().Form_Security = [](O_Form& form) { Show_Form_Ctrl_Security(form); };
    // The opener receives a pointer, unlike the form's, which gets a reference, so a null grid is
    // ignored here before it is dereferenced.
    Set_Grid_Security_Opener([](O_Custom_Grid* grid) {
        if (grid != nullptr) Show_Grid_Ctrl_Security(*grid);
    });
}

}  // namespace qzv
