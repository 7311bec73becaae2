// The form's popup menu (the clear command, the administrators' entries to the per-form
// administration forms), the key that records the form's fields, and that record.
#include "ui/forms/form_popup.h"

#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_registry.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "platform/gui/form.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/custom_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

constexpr std::string_view Dict_Table_Fields = "S_DICT_TABLE_FIELDS_TBL";
constexpr std::string_view Form_Ctrl_Attrs = "S_CTRL_ATTR_TBL";

// Padding makes text order equal number order up to 99: 3 gives "03", which sorts before "12".
std::string two_digits(int number) { return Pad_Left(std::to_string(number), "0", 2); }

// The caption of the language, else the name.
std::string caption_or_name(const O_Text& caption, bool latin, const std::string& name) {
    const std::string text = latin ? caption.LText() : caption.AText();
    return Is_Empty_Text(text) ? name : text;
}

// The columns both kinds of row share, from the control that shows the field.
void add_field_columns(O_Flds& keys, O_Flds& data, const O_CustomControl& control,
                       const std::string& dict_id, const std::string& grid_alias) {
    // The first set of columns finds the row, the second is what gets written to it. The control's
    // name is among the keys, so two controls that show the same field keep separate rows.
    keys.Add_Text_Fld("DICT_ID", dict_id);
    keys.Add_Text_Fld("AFLD_NAME", control.Fld_Name_Arab());
    keys.Add_Text_Fld("LFLD_NAME", control.Fld_Name_Latin());
    keys.Add_Text_Fld("CTRL_NAME", Upper_Text(control.Name()));
    keys.Add_Text_Fld("GRID_ALIAS", grid_alias);
    // This is the dictionary of the control itself; the one the row belongs to is DICT_ID.
    data.Add_Text_Fld("MASTER_DICT_ID", control.Dict_ID());
    data.Add_Text_Fld("DATA_TYPE", Data_Type_To_Char(control.Data_Type()));
    data.Add_Text_Fld("CTRL_MODE", Control_Mode_To_Text(control.Ctrl_Mode()));
}

}  // namespace

// Callers get a reference and assign its members to install the forms. A member nobody has set
// tests as false, and the menu handlers below then do nothing.
T_Form_Admin_Forms& Form_Admin_Forms() {
    static T_Form_Admin_Forms forms;
    return forms;
}

// Walks from the control outwards, putting each parent's tab order in front, and stops at the form
// or at the last parent. Example: tab order 3 in a panel of order 1 on a page of order 0 gives
// "00_01_03". Sorting such paths as text follows the tab order.
std::string Ctrl_Tab_Path(const plat::WinControl& control) {
    std::string path = two_digits(control.TabOrder());
    for (const plat::WinControl* c = control.Parent();
         c != nullptr && dynamic_cast<const plat::Form*>(c) == nullptr; c = c->Parent())
        path = two_digits(c->TabOrder()) + "_" + path;
    return path;
}

// ---- The middle layer's entry -----------------------------------------------------------------

void O_MedForm::Add_Attributes_Popup_Items() {
    Add_Popup_Menu_secured(
        "CTRL_ATTRIBUTES", "S_MENU_CTRL_ATTR",
        [this](plat::Component* s) { Open_Ctrl_Attributes_Form(s); }, nullptr, Logic_True,
        "Ctrls Attributes", "مواصفات الحقول");
    if (APopupMenu() != nullptr) APopupMenu()->set_Language(Language());
}

// Keyed by the upper-case Form_Name, while Open_Form_Attributes_Form passes the component's Name.
void O_MedForm::Open_Ctrl_Attributes_Form(plat::Component* Sender) {
    (void)Sender;
    if (Form_Admin_Forms().Ctrl_Attributes)
        Form_Admin_Forms().Ctrl_Attributes(*this, Upper_Text(Form_Name()));
}

// ---- The form's entries -----------------------------------------------------------------------

void O_Form::Build_Popup_Menu() {
    // The form's own clear and image entries are added before those of the base class, and the
    // administrators' security entries after them.
    Add_Clear_Form_Popup_Item();
    Add_Background_Image_Menu();
    Add_Popup_separator("SEPARATOR_O_02");
    O_MedForm::Build_Popup_Menu();
    Add_Admin_Security_Popup_Items();
    // Last, so that the administrators' menu rows reach every entry.
    Apply_Menu_Ctrl_Attrs();
}

// Overrides the base class's step to put the property entry in front, then calls it so that its
// own entry is still added.
void O_Form::Add_Attributes_Popup_Items() {
    Add_Popup_Menu_secured(
        "PROPERTY", "", [this](plat::Component* s) { Open_Form_Attributes_Form(s); }, nullptr,
        Logic_True, "Property", "مواصفات");
    O_MedForm::Add_Attributes_Popup_Items();
}

void O_Form::Add_Clear_Form_Popup_Item() {
    O_Basic_ToolBar* bar = Tool_Bar();
    // A slave form gets no clear entry, nor does a form without a tool bar or one whose bar has no
    // handler for the button.
    if (bar == nullptr || Fire_Mode() == ffmSlave) return;
    // The entry takes the tool bar button's own handler, so menu and button clear the form the
    // same way.
    plat::Notify_Event on_clear = bar->get_btn_event("SYS_BTN_CLEAR_FORM");
    if (!on_clear) return;
    o_popup_menu_item* item =
        Add_Popup_Menu_secured("SYS_BTN_CLEAR_FORM", "S_MENU_DEL_DATA", std::move(on_clear),
                               nullptr, Logic_False, "Clear Form", "مسح الشاشة");
    if (item == nullptr) return;
    // The button's state is copied once, while the menu is built: a hidden button hides the entry,
    // and a visible one passes on whether it is enabled.
    if (!bar->btn_visible("SYS_BTN_CLEAR_FORM"))
        item->set_menu_visible(false);
    else
        item->set_menu_enable(bar->btn_enable("SYS_BTN_CLEAR_FORM"));
}

// The entries are added without looking for a key control; their handlers check for one when they
// are chosen.
void O_Form::Add_Data_Security_Popup_Items() {
    Add_Popup_Menu_secured(
        "USER_DATA_SEC", "", [this](plat::Component* s) { Open_User_Data_Security(s); }, nullptr,
        Logic_True, "User Data Security", "سرية بيانات المستخدم");
    Add_Popup_Menu_secured(
        "OBJ_DATA_SEC", "", [this](plat::Component* s) { Open_Objects_Data_Security(s); }, nullptr,
        Logic_True, "Objects Data Security", "سرية بيانات العناصر للمستخدم");
}

void O_Form::Add_Admin_Security_Popup_Items() {
    // Returns before the first separator, so other users do not get two separators with nothing
    // between them.
    if (Current_User().Is_Admin() != Logic_True) return;
    Add_Popup_separator("S_SEC_SEP_1");
    Add_Popup_Menu_secured(
        "FORM_SECURITY", "S_FORM_SECURITY", [this](plat::Component* s) { Open_Form_Security(s); },
        nullptr, Logic_True, "Form Secrity", "سرية الشاشة ");
    Add_Popup_Menu_secured(
        "FORM_MENU_SECURITY", "", [this](plat::Component* s) { Open_Form_Menu_Security(s); },
        nullptr, Logic_True, "Form Menu Secrity", "سرية قائمة الشاشة ");
    Add_Popup_separator("S_SEC_SEP_2");
}

void O_Form::Open_Form_Attributes_Form(plat::Component* Sender) {
    (void)Sender;
    if (Form_Admin_Forms().Form_Attributes)
        Form_Admin_Forms().Form_Attributes(*this, Upper_Text(Name()));
}

void O_Form::Open_User_Data_Security(plat::Component* Sender) {
    (void)Sender;
    // The data security forms work on the dictionary of the key control, so a form without a key
    // control opens nothing.
    const O_CustomControl* key = Key_Control();
    if (key != nullptr && Form_Admin_Forms().User_Data_Security)
        Form_Admin_Forms().User_Data_Security(*this, key->Dict_ID());
}

void O_Form::Open_Objects_Data_Security(plat::Component* Sender) {
    (void)Sender;
    const O_CustomControl* key = Key_Control();
    // Besides the dictionary this form is also given the owner module's id, unlike the one for
    // user data.
    if (key != nullptr && Form_Admin_Forms().Objects_Data_Security)
        Form_Admin_Forms().Objects_Data_Security(*this, Owner_Module_Id(), key->Dict_ID());
}

void O_Form::Open_Form_Security(plat::Component* Sender) {
    (void)Sender;
    if (Form_Admin_Forms().Form_Security) Form_Admin_Forms().Form_Security(*this);
}

void O_Form::Open_Form_Menu_Security(plat::Component* Sender) {
    (void)Sender;
    // Filled by Install_Form_Menu_Security_Form, whose hook runs the whole dialog for this form.
    if (Form_Admin_Forms().Form_Menu_Security) Form_Admin_Forms().Form_Menu_Security(*this);
}

// ---- Keys -------------------------------------------------------------------------------------

void O_Form::KeysHandling(plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift) {
    // Looked at before the base class, which gets the key by reference and could change it. The
    // key is not used up here, so the base class handles it in either case.
    Check_Dict_Fields_Key(key, shift);
    O_MedForm::KeysHandling(sender, key, shift);
}

void O_Form::Check_Dict_Fields_Key(plat::Key_Code Key, plat::Shift_State Shift) {
    // The mask drops shift-state bits that are not modifier keys, and the equality then asks for
    // exactly Shift and Ctrl: a further modifier within the mask makes the test fail.
    if (Key == plat::vk::F(9) &&
        (Shift & plat::shift::keys) == (plat::shift::shift | plat::shift::ctrl))
        Save_Dict_Table_Fields(Dict_ID());
}

// ---- The form's fields ------------------------------------------------------------------------

int O_Form::Save_Dict_Table_Fields(std::string_view Dict_Id) {
    // Without a master table or without the fields table there is nothing to record, and that
    // counts as success.
    const O_Table_Info* master = Master_Table_Info();
    if (master == nullptr || Table_Exist(session_id(), Dict_Table_Fields) != 0) return 0;
    O_Flds of_id;
    of_id.Add_Text_Fld("DICT_ID", Dict_Id);
    // Rows under the given id go first, so for a dictionary without a master, controls since
    // removed from the form leave no rows behind.
    Delete_Recs(session_id(), Dict_Table_Fields, &of_id, "");
    std::string dict_id(Dict_Id);
    // New rows are filed under the master dictionary when the given one has a master. Example: for
    // X with master M, the rows of X are deleted and the new ones are saved under M.
    if (const O_Dict* dict = Is_Empty_Text(Dict_Id) ? nullptr : get_dict(Dict_Id))
        if (!Is_Empty_Text(dict->F_Master_Dict_Id)) dict_id = dict->F_Master_Dict_Id;

    const std::string module_id = Module_Id();
    const std::string form_name = Upper_Text(Form_Name());
    // Adds the columns that do not come from add_field_columns, then writes the row. Callers must
    // have filled keys and data with that function first.
    auto save = [&](O_Flds& keys, O_Flds& data, const std::string& table_name,
                    const std::string& tab_path, int width, const std::string& aname,
                    const std::string& lname) {
        data.Add_Text_Fld("FORM_NAME", form_name);
        data.Add_Text_Fld("TABLE_NAME", table_name);
        data.Add_Text_Fld("SRC_MODULE_ID", module_id);
        // The S_APPROVED column carries the tab path here, not an approval mark.
        data.Add_Text_Fld("S_APPROVED", tab_path);
        data.Add_Num_Fld("WIDTH", width);
        data.Add_Text_Fld("ANAME", aname);
        data.Add_Text_Fld("LNAME", lname);
        Save_Std_Rec(session_id(), module_id, Dict_Table_Fields, data, keys);
    };

    // A copy is sorted, so the form's own list keeps its order.
    O_Controls controls = Form_Controls();
    controls.Sort_By_Position();
    for (int i = 0; i < controls.count(); ++i) {
        O_Control* control = controls.Get_Index(i);
        // Columns are recorded in their grid's branch below, because they need the grid's table
        // and position.
        if (control == nullptr || dynamic_cast<O_Column*>(control) != nullptr) continue;
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
            const O_Table_Info* table = grid->Table_Info();
            if (table == nullptr) continue;
            for (int c = 0; c < grid->Cols().count(); ++c) {
                O_Column* col = grid->Cols().Get_Item(c);
                // Only columns bound to a field of the grid's own table are recorded; external
                // ones, unbound ones and those of another table are passed over.
                if (col == nullptr || col->External_Ctrl() || Is_Empty_Text(col->Fld_Name_Arab()) ||
                    col->Other_Table() != Logic_False)
                    continue;
                O_Flds keys, data;
                // The grid's table id is part of the key, where plain controls have "NO", so a
                // grid column and a form control with the same field do not share a row.
                add_field_columns(keys, data, *col, dict_id, table->Table_Id());
                const std::string name = Upper_Text(col->Name());
                save(keys, data, table->Name(),
                     Ctrl_Tab_Path(*grid) + "_" + two_digits(col->Col_Order()), col->Col_Width(),
                     caption_or_name(col->Header_Caption(), false, name),
                     caption_or_name(col->Header_Caption(), true, name));
            }
            continue;
        }
        if (control->External_Ctrl() || Is_Empty_Text(control->Fld_Name_Arab())) continue;
        O_Flds keys, data;
        add_field_columns(keys, data, *control, dict_id, "NO");
        const std::string name = Upper_Text(control->Name());
        // The captions are asked for in the two languages, and the upper-case control name stands
        // in for an empty one, as it does for grid columns.
        const std::string aname = control->Ctrl_Caption(Get_Lang1());
        const std::string lname = control->Ctrl_Caption(Get_Lang2());
        save(keys, data, master->Name(), Ctrl_Tab_Path(*control), control->Edit_Width(),
             Is_Empty_Text(aname) ? name : aname, Is_Empty_Text(lname) ? name : lname);
    }
    return 0;
}

int O_Form::Save_Form_Dict_Ctrls() {
    const O_CustomControl* key = Key_Control();
    if (key == nullptr || Is_Empty_Text(key->Dict_ID())) return 0;
    // The rows are filed under the key control's dictionary id, not under the form's name. Without
    // such an id the method returns before it deletes anything.
    const std::string form_name = Upper_Text(key->Dict_ID());
    O_Flds of_form;
    of_form.Add_Text_Fld("FORM_NAME", form_name);
    // The old rows are removed first, so the loop can use plain inserts.
    Delete_Recs(session_id(), Form_Ctrl_Attrs, &of_form, "");
    const O_Controls& controls = Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        const O_Control* control = controls.Get_Index(i);
        // A control is recorded by its dictionary id, so one without it has nothing to be named
        // by.
        if (control == nullptr || control->External_Ctrl() || Is_Empty_Text(control->Dict_ID()))
            continue;
        O_Flds row;
        row.Add_Text_Fld("FORM_NAME", form_name);
        row.Add_Text_Fld("COMP_ID", "NO");
        row.Add_Text_Fld("USER_ID", "NO");
        row.Add_Text_Fld("CTRL_NAME", Upper_Text(control->Dict_ID()));
        // The first insert that fails ends the loop, and its error number goes to the caller.
        if (const int error = Insert_Std_Rec(session_id(), Owner_Module_Id(), Form_Ctrl_Attrs, row))
            return error;
    }
    return 0;
}

}  // namespace qzv
