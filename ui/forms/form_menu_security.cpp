// The form menu security form: its controls, the inspected form's menu entry, the security
// object, the rights loaded into a copy of the entry's permissions, the tick rule and the row
// written.
#include "ui/forms/form_menu_security.h"

#include <utility>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_popup.h"

namespace qzv {

namespace {

// Used for the insert only. Row_Lines spells the table name out again for the read and the delete,
// so the two have to be changed together.
constexpr std::string_view Perm_Table = "S_User_Perm_Tbl";
constexpr std::string_view User_Table = "S_User_Tbl";
constexpr int User_Is_Not_Normal = -1250;
// The letter is compared with the stored type in USER_NOValidate and filters the code search, so
// the search offers the same kind of object that validation accepts.
constexpr std::string_view Normal_User_Type = "N";

// The finder lives in a function-local static, so it is built on the first call and exists even if
// another unit installs one during static initialisation. Until then it is empty and tests as
// false.
T_Form_Menu_Entry_Finder& Entry_Finder() {
    static T_Form_Menu_Entry_Finder finder;
    return finder;
}

struct User_Type_Item {
    const char* letter;
    const char* a_caption;
    const char* l_caption;
};
// Each letter is passed twice to Add_Item in Design. USER_NOValidate sets the box by the letter
// from the user row, so the letters here must match the stored ones.
constexpr User_Type_Item User_Type_Items[] = {
    {"A", "مشرف", "Administrator"},      {"S", "مستخدم مميز", "Super User"},
    {"N", "مستخدم عادى", "Normal User"}, {"I", "مدخل بيانات", "Data Entry"},
    {"O", "مخرج تقارير", "Output User"},
};

}  // namespace

// The former finder is handed back so that a caller can put it back later. Installing an empty one
// makes the form start without an entry.
T_Form_Menu_Entry_Finder Set_Form_Menu_Entry_Finder(T_Form_Menu_Entry_Finder finder) {
    return std::exchange(Entry_Finder(), std::move(finder));
}

TForm_Menu_Security::TForm_Menu_Security(plat::Component* owner, O_Form* inspected)
    : O_PForm(owner), Frm(inspected) {
    set_System_Form(Logic_True);
}

// The F_ control pointers are null until this has run, and the handlers use them unchecked.
void TForm_Menu_Security::Design() {
    set_Name("FORM_MENU_SECURITY");
    set_ClientWidth(460);
    set_Designed_ClientHeight(380);
    set_Position(plat::Form_Position::screen_center);

    O_PFrmProp* prop = Place_Process_Properties(this, "FORM_CTRL_SECURITY");
    prop->Caption().Assign("سرية قائمة الشاشة ", "Form Menu Secrity");
    prop->set_clear_after_process(Logic_True);
    // Show_Form_Menu_Security holds the form in an owning pointer and frees it itself, so the form
    // must not also free itself on closing.
    prop->set_release_On_Close(false);
    prop->set_Caption_From_Menu(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };

    F_OBJ_TYPE =
        Place_Data_Control<O_ComboBox>(this, "OBJ_TYPE", 40, 250, "نوع السرية", "Security Type");
    F_OBJ_TYPE->Add_Item("U", "U", "مستخدم", "User");
    F_OBJ_TYPE->Add_Item("G", "G", "مجموعة", "Group");
    // Set before the change handler is attached, because that handler uses F_USER_NO, which is
    // still null here. The S_USER dictionary given below matches this first value.
    F_OBJ_TYPE->set_AsText("U");
    F_OBJ_TYPE->set_OnChangeValue([this](plat::Component* s) { OBJ_TYPEChangeValue(s); });
    F_USER_NO =
        Place_Data_Control<O_EDIT>(this, "USER_NO", 66, 250, "رقم عنصر السرية", "Security Obj ID");
    F_USER_NO->set_Dict_ID("S_USER");
    F_USER_NO->set_OnValidate([this](O_Control* c, T_Logic& ok) { USER_NOValidate(c, ok); });
    F_USER_NO->set_Search_Query_Filter_Event([this](O_CustomControl* sender, O_Flds& flds) {
        USER_NOSearch_Query_Filter_Event(sender, flds);
    });
    F_USER_NAME_CTRL =
        Place_Data_Control<O_EDIT>(this, "USER_NAME_CTRL", 92, 400, "الإسم ", "Name");
    // Never typed into: USER_NOValidate fills the name and the type from the object's row.
    F_USER_NAME_CTRL->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    F_USER_TYPE =
        Place_Data_Control<O_ComboBox>(this, "USER_TYPE", 118, 250, "نوع المستخدم", "User Type");
    for (const User_Type_Item& item : User_Type_Items)
        F_USER_TYPE->Add_Item(item.letter, item.letter, item.a_caption, item.l_caption);
    F_USER_TYPE->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    F_FORM_NAME = Place_Data_Control<O_EDIT>(this, "FORM_NAME", 144, 250, "", "");
    F_FORM_NAME->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    F_Boxes.Place(this, 16, 150, [this](T_Perm_Type kind, T_Logic value) { Tick(kind, value); });
}

void TForm_Menu_Security::O_PFrmProp1StartForm(plat::Component*) {
    // Reset first, so that a start without an inspected form or without a finder ends with the
    // process button disabled.
    f_has_entry = false;
    if (Frm != nullptr) {
        const std::string sid = session_id();
        const std::string form_name = Upper_Text(Frm->Form_Name());
        F_FORM_NAME->set_AsText(form_name);
        const T_Form_Menu_Entry_Finder& finder = Entry_Finder();
        // The finder is tested before the call, since calling an empty std::function throws. Form
        // name and form id go in upper case, the dictionary id as it is.
        f_has_entry = finder && finder(sid, Frm->Owner_Module_Id(), Get_Session_Comp_Id(sid),
                                       form_name, Upper_Text(Frm->Name()), Frm->Dict_ID(), f_entry);
    }
    f_perms.SetAccess_Type(f_entry.access_type);
    Enable_Process(f_has_entry);
    F_Boxes.set_Started(Logic_True);
}

std::string TForm_Menu_Security::Security_Type() const {
    // Whatever is not "G" counts as a user, so an empty combo still gives "U" and the SQL keys
    // built from this are never blank.
    return F_OBJ_TYPE->AsText() == "G" ? "G" : "U";
}

// Users and groups have separate dictionaries, so the code box is bound to the one of the chosen
// kind. The old caption is emptied before the new dictionary is loaded.
void TForm_Menu_Security::OBJ_TYPEChangeValue(plat::Component*) {
    F_USER_NO->set_Dict_ID(Security_Type() == "G" ? "S_GROUP" : "S_USER");
    F_USER_NO->Caption().Assign("", "");
    F_USER_NO->Load_From_Dict();
    F_USER_NO->Refresh_Caption();
}

void TForm_Menu_Security::USER_NOValidate(O_Control*, T_Logic& ok) {
    // Undoes the disabling left by an earlier refused code, but only when there is an entry to
    // write rights for.
    Enable_Process(f_has_entry);
    const std::string sid = session_id();
    O_Flds row;
    // Both kinds of object are read from the same table, so OBJ_TYPE is part of the key beside the
    // code. Any result but 0 is shown as the error and refuses the code.
    const int r = Get_Table_Rec(sid, User_Table, "ANAME,LNAME,USER_TYPE", row,
                                "OBJ_TYPE=" + Sql_Text_Literal(Security_Type()) +
                                    " AND USER_ID=" + Sql_Text_Literal(F_USER_NO->AsText()),
                                nullptr, false, "");
    if (r != 0) {
        Show_Error_Msg(Language(), r);
        ok = Logic_False;
        return;
    }
    // Name and type are shown before the type is checked, so the user also sees which object was
    // refused.
    F_USER_NAME_CTRL->set_AText(row.get_text("ANAME"));
    F_USER_NAME_CTRL->set_LText(row.get_text("LNAME"));
    // Trimmed and put in upper case before the comparison: a stored "n " becomes "N" and is
    // accepted.
    const std::string type = Trim_Upper(row.get_text("USER_TYPE"));
    F_USER_TYPE->set_AsText(type);
    if (type != Normal_User_Type) {
        Enable_Process(false);
        Show_Error_Msg(Language(), User_Is_Not_Normal);
        ok = Logic_False;
        return;
    }
    Load_Rights();
}

void TForm_Menu_Security::USER_NOSearch_Query_Filter_Event(O_CustomControl* sender, O_Flds&) {
    sender->set_SQL_Where("A.USER_TYPE = " + Sql_Text_Literal(Normal_User_Type));
}

// Load_Rights and the process handler both build their statement here, so the row read and the row
// deleted are picked by the same four keys. The head is the only difference: "Select PERMISSION"
// or "Delete".
Text_Lines TForm_Menu_Security::Row_Lines(std::string_view head) {
    const std::string sid = session_id();
    Text_Lines lines{std::string(head), "From &S_User_Perm_Tbl"};
    lines.add("Where COMP_ID = " + Sql_Text_Literal(Get_Session_Comp_Id(sid)));
    lines.add("And MENU_ID = " + Sql_Text_Literal(f_entry.menu_id));
    lines.add("And USER_ID = " + Sql_Text_Literal(F_USER_NO->AsText()));
    lines.add("And OBJ_TYPE = " + Sql_Text_Literal(Security_Type()));
    return lines;
}

void TForm_Menu_Security::Load_Rights() {
    // Cleared before the read, so an object without a row, or a failed read, shows no rights
    // instead of those of the object before it.
    f_perms.Clear();
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session_id(), Row_Lines("Select PERMISSION"), rows) == 0 &&
        rows.Rows_Count() > 0)
        f_perms.set_astext(rows.Get_Cell_AsText("PERMISSION", 0));
    F_Boxes.Show(f_perms);
}

void TForm_Menu_Security::Tick(T_Perm_Type kind, T_Logic value) {
    f_perms.Put(kind, value);
    // Clearing a box never touches access, and the access box needs no second step. Example:
    // ticking print puts print and access to '1'; unticking print afterwards leaves access at '1'.
    if (value != Logic_True || kind == ptACCESS_PERM) return;
    f_perms.Put(ptACCESS_PERM, Logic_True);
    F_Boxes.Tick_Access();
}

void TForm_Menu_Security::O_PFrmProp1DoIt(plat::Component*) {
    // Enable_Process does nothing when the form has no tool bar, so the disabled button alone is
    // not enough. Without this check the delete and the insert would run with an empty menu id.
    if (!f_has_entry) return;
    const std::string sid = session_id();
    const std::string module_id = Frm != nullptr ? Frm->Owner_Module_Id() : Owner_Module_Id();
    // The row is replaced by a delete and an insert, and the insert runs only after a delete that
    // answered 0. The columns COMP_ID, MENU_ID, USER_ID and OBJ_TYPE below must get the same
    // values as in Row_Lines, or the next load would not find the row.
    int r = Exec_Sql_Lines(sid, Row_Lines("Delete"), nullptr);
    if (r == 0) {
        O_Flds row;
        row.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(sid));
        row.Add_Text_Fld("MODULE_ID", module_id);
        row.Add_Text_Fld("USER_ID", F_USER_NO->AsText());
        row.Add_Text_Fld("OBJ_TYPE", Security_Type());
        row.Add_Text_Fld("MENU_ID", f_entry.menu_id);
        row.Add_Text_Fld("ACCESSTYPE", Access_Type_To_Text(f_entry.access_type));
        row.Add_Text_Fld("PERMISSION", f_perms.astext());
        r = Insert_Std_Rec(sid, module_id, Perm_Table, row);
    }
    // The error of whichever statement failed is left in the session; no message is shown here.
    if (r != 0) Set_Session_Error_No(sid, r);
}

void TForm_Menu_Security::Enable_Process(bool on) {
    if (PForm_ToolBar() == nullptr) return;
    if (O_UserBtn* button = PForm_ToolBar()->Button("SYS_BTN_PROCESS")) button->set_Enabled(on);
}

// ---- Opening

void Show_Form_Menu_Security(O_Form& form) {
    plat::Owned<TForm_Menu_Security> security{plat::Make<TForm_Menu_Security>(nullptr, &form)};
    security->set_release_On_Close(false);
    security->set_session_id(form.session_id());
    security->set_Language(form.Language());
    // The session id must be set before this, since the start handler looks the entry up with it.
    // Has_Entry is read only afterwards, because the start handler is what sets it.
    security->Start_Form(security.get());
    if (security->Has_Entry()) security->Show_Form(Logic_False, Logic_True);
}

void Install_Form_Menu_Security_Form() {
    // Until this has run the hook is empty, and O_Form::Open_Form_Menu_Security does nothing.
    Form_Admin_Forms().Form_Menu_Security = [](O_Form& form) { Show_Form_Menu_Security(form); };
}

}  // namespace qzv
