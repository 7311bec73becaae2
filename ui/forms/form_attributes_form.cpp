// The form-attributes form: its design, the printer list, and the row of S_FORM_ATTR_TBL of a
// user, of all users or of the workstation read and written.
#include "ui/forms/form_attributes_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/os_helpers.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "dictionary/form_registries.h"
#include "platform/gui/page_control.h"
#include "platform/gui/printer.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/page_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_popup.h"

namespace qzv {

namespace {

constexpr std::string_view Form_Attr_Tbl = "S_FORM_ATTR_TBL";
// The logging flag has no column of its own: it is a named parameter inside S_PARAM. Both names
// must match the ones Load_Form_Attributes reads, or a saved flag would have no effect.
constexpr std::string_view Attr_Param_Fld = "S_PARAM";
constexpr std::string_view Trans_Log_Param = "S_SAVE_TRANS_LOG";
// The owner of the row of all users.
constexpr std::string_view All_Users_Owner = "NO";
// The controls of the page "Basic Setting", in order.
constexpr std::string_view Setting_Ids[] = {"DEFAULT_PRINTER", "PRN_ADD", "PRN_MOD",
                                            "CONFIRM_PRINT", "S_SAVE_TRANS_LOG"};

// A captioned control of the form, kept in the row under its field name when it has one.
template <class T>
T* Place_Attr_Control(plat::WinControl* parent, plat::Component* owner, const char* id, int top,
                      std::string_view a_caption, std::string_view l_caption,
                      std::string_view fld_name = {}) {
    // The owner and the parent are separate: the form owns the control, while the parent, which
    // may be a page, displays it.
    T* control = plat::Make<T>(owner);
    control->set_Name(id);
    control->set_Parent(parent);
    control->SetBounds(16, top, 260, 22);
    control->set_ID(id);
    control->Caption().Assign(a_caption, l_caption);
    // A control without a field name stands for no column of the table, so it is marked as not
    // saved.
    control->set_Saved2Disk(!fld_name.empty());
    if (!fld_name.empty()) control->set_Fld_Name(fld_name);
    return control;
}

}  // namespace

TForm_Attrubutes::TForm_Attrubutes(plat::Component* owner, O_Form* related_form)
    : O_PForm(owner), f_related_form(related_form) {
    // Load_Form_Attributes and Reload_User_Ctrl_Attributes return at once for a system form, so
    // stored attributes are not applied to this window itself.
    set_System_Form(Logic_True);
    if (related_form != nullptr) {
        // Asks to be told when the related form is destroyed; Notification then clears the
        // pointer.
        FreeNotification(related_form);
        F_Frm_Name = Upper_Text(related_form->Name());
    }
}

TForm_Attrubutes::~TForm_Attrubutes() {
    // Withdraws the request, so that the related form does not later notify a window that is gone.
    if (f_related_form != nullptr) RemoveFreeNotification(f_related_form);
}

// Kept in upper case because Load_Form_Attributes looks for the form's name in upper case.
void TForm_Attrubutes::set_Frm_Name(std::string_view name) { F_Frm_Name = Upper_Text(name); }

void TForm_Attrubutes::Design() {
    set_Name("FORM_ATTRUBUTES");
    set_ClientWidth(460);
    set_Designed_ClientHeight(330);
    set_Position(plat::Form_Position::screen_center);

    O_PFrmProp* prop = Place_Process_Properties(this, "FORM_ATTRUBUTES");
    prop->Caption().Assign("مواصفات تشغيل النظام للمستخدم", "User Configuration");
    prop->set_Master_Table_Info_name(Form_Attr_Tbl);
    prop->Button_Caption().Assign("حفظ البيانات و خروج", "Save Data  and Exit");
    // Save_Attributes clears the form itself, and only on success, so a failed save leaves the
    // user's entries in place.
    prop->set_clear_after_process(Logic_False);
    prop->set_Caption_From_Menu(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };

    O_EDIT* user = Place_Attr_Key_Controls(*this, F_Frm_Name);
    user->set_OnValidate([this](O_Control* sender, T_Logic& ok) { USER_IDValidate(sender, ok); });
    user->set_OnPreValidate(
        [this](O_Control* sender, T_Logic& ok) { USER_IDPreValidate(sender, ok); });
    auto* machine = Place_Attr_Control<O_Display_Text_Edit>(this, this, "MACHINE_NAME", 92,
                                                            "إسم الجهاز", "Machine Name");
    machine->set_OnInitData([](O_Control* sender) { sender->set_AsText(Get_Computer_Name()); });
    // It has no field name: its state reaches the row as REC_OWNER, written by Save_Attributes.
    Place_Attr_Control<O_CHECKBOX>(this, this, "BY_MACHINE_NAME", 118, "بإسم الجهاز",
                                   "By Machine Name")
        ->set_OnChangeValue(
            [this](plat::Component* sender) { By_Machine_NameChangeValue(sender); });

    auto* pages = Place_Control<O_PageControl>(this, "PAGES", 8, 150, 440, 170);
    auto* sheet = plat::Make<plat::Tab_Sheet>(this);
    sheet->set_Name("BASIC_SETTING");
    sheet->set_PageControl(pages);
    pages->set_DualCaptions({"المواصفات العامة"});
    pages->set_LatinCaptions({"Basic Setting"});
    Place_Attr_Control<O_ComboBox>(sheet, this, "DEFAULT_PRINTER", 8, "الطابعة ", "Default Printer",
                                   "DEFAULT_PRINTER");
    Place_Attr_Control<O_CHECKBOX>(sheet, this, "PRN_ADD", 34, "تتم الطباعة مع الإضافة",
                                   "Print with Add", "PRN_ADD");
    Place_Attr_Control<O_CHECKBOX>(sheet, this, "PRN_MOD", 60, "تتم الطباعة مع التعديل",
                                   "Print with Modify", "PRN_MOD");
    Place_Attr_Control<O_CHECKBOX>(sheet, this, "CONFIRM_PRINT", 86,
                                   "إظهار رسالة تأكيد قبل الطباعة",
                                   "Confirm Message Before Printing", "CONFIRM_PRINT");
    // Placed without a field name because the flag lives inside S_PARAM; Load_Attributes and
    // Save_Attributes carry it by hand.
    Place_Attr_Control<O_CHECKBOX>(sheet, this, "S_SAVE_TRANS_LOG", 112, "حفظ تغييرات البيانات",
                                   "Save Data Entry Changes");
}

// Places the three key fields in the order company, form name, user, with the first two hidden
// because the user does not choose them. Returns the user field so that the caller can attach its
// own handlers. The form and the name are captured by reference, so both must outlive the
// controls.
O_EDIT* Place_Attr_Key_Controls(O_Form& form, const std::string& frm_name) {
    auto* company = Place_Attr_Control<O_EDIT>(&form, &form, "COMPANY_ID", 10, "", "", "COMP_ID");
    company->set_Tbl_Key_Order(1);
    company->set_Visible(false);
    company->set_OnInitData(
        [&form](O_Control* sender) { sender->set_AsText(Get_Session_Comp_Id(form.session_id())); });
    auto* name = Place_Attr_Control<O_EDIT>(&form, &form, "FORM_NAME", 10, "", "", "FORM_NAME");
    name->set_Tbl_Key_Order(2);
    name->set_Visible(false);
    // Reads the name each time the field is initialised. A name given by set_Frm_Name after the
    // design is therefore still picked up.
    name->set_OnInitData([&frm_name](O_Control* sender) { sender->set_AsText(frm_name); });
    auto* user = Place_Attr_Control<O_EDIT>(&form, &form, "USER_ID", 40, "رقم المستخدم", "User ID",
                                            "USER_ID");
    user->set_Tbl_Key_Order(3);
    user->set_Dict_ID("S_USER");
    // Passing through the field without changing it does not validate again, which would reload
    // the row over settings not yet saved.
    user->set_Validate_On_Change_Only(Logic_True);
    auto* user_name = Place_Attr_Control<O_Display_Text_Edit>(&form, &form, "USER_NAME_CTRL", 66,
                                                              "إسم المستخدم", "User Name");
    user_name->set_Fld_Name_Arab("ANAME");
    user_name->set_Fld_Name_Latin("LNAME");
    // Ties the name display to USER_ID, so it shows the name of the chosen user.
    user_name->set_Master_Ctrl_ID("USER_ID");
    return user;
}

// Also false without a related form, or once that form has been destroyed and Notification has
// cleared the pointer.
bool TForm_Attrubutes::Related_Is_Data_Entry() const {
    return f_related_form != nullptr && f_related_form->Form_Type() == ftDE_Form;
}

void TForm_Attrubutes::O_PFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    // The list is filled before the attributes are loaded, so that the stored printer is among its
    // items when it is set.
    Fill_Printers();
    // Printing on add or modify and change logging concern data entry; for other forms only the
    // default printer stays visible.
    if (!Related_Is_Data_Entry())
        for (std::string_view id : {"PRN_ADD", "PRN_MOD", "CONFIRM_PRINT", "S_SAVE_TRANS_LOG"})
            if (O_Control* control = Ctrl(id)) control->set_Visible(false);
    Load_Attributes();
}

void TForm_Attrubutes::O_PFrmProp1DoIt(plat::Component* sender) {
    (void)sender;
    set_Op_error(Save_Attributes());
}

void TForm_Attrubutes::USER_IDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // A refused user id loads nothing, so the settings on screen stay.
    if (ok == Logic_True) Load_Attributes();
}

void TForm_Attrubutes::USER_IDPreValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    const O_Control* by_machine = Ctrl("BY_MACHINE_NAME");
    // With this option on, USER_ID holds the machine's name, which is not a user of the S_USER
    // dictionary, so the validation is refused beforehand.
    if (by_machine != nullptr && by_machine->AsLogic() == Logic_True) ok = Logic_False;
}

void TForm_Attrubutes::By_Machine_NameChangeValue(plat::Component* sender) {
    (void)sender;
    O_Control* user = Ctrl("USER_ID");
    const O_Control* by_machine = Ctrl("BY_MACHINE_NAME");
    if (user == nullptr || by_machine == nullptr) return;
    if (by_machine->AsLogic() == Logic_True) {
        user->set_AsText(Get_Computer_Name());
        // Loaded explicitly, because USER_IDPreValidate refuses validation under this option and
        // USER_IDValidate cannot be relied on to do it.
        Load_Attributes();
    } else {
        // Puts the user field back to its initial value; this branch makes no load call of its
        // own.
        user->Init_Data();
    }
}

void TForm_Attrubutes::Fill_Printers() {
    auto* list = dynamic_cast<O_ComboBox*>(Ctrl("DEFAULT_PRINTER"));
    if (list == nullptr) return;
    // Emptied first, so that a second start does not list the printers twice.
    list->clear_Lists();
    list->Add_Item("", "", "الطابعة الحالية", "Default Printer");
    // The constant is borrowed here for its text "NO", which as a printer means choosing at print
    // time. Changing the constant for the all-users row would also change this stored printer
    // code.
    list->Add_Item(All_Users_Owner, All_Users_Owner, "الإختيار عند الطباعة", "Choose on Printing");
    for (const std::string& printer : plat::Printer::Printers())
        list->Add_Item(printer, printer, printer, printer);
}

// Both loading and saving take their key from here, so they work on the same row. An empty user
// becomes "NO", the row of all users.
void TForm_Attrubutes::Attr_Key(O_Flds& keys) const {
    const std::unique_ptr<O_Flds> key = Form_Key_Flds();
    keys.Assign(*key);
    if (Is_Empty_Text(keys.get_text("USER_ID"))) keys.put_Text_Fld("USER_ID", All_Users_Owner);
}

void TForm_Attrubutes::Load_Attributes() {
    O_Flds keys;
    Attr_Key(keys);
    O_Flds row;
    // Any result other than 0 counts as no row, a failed read included.
    const bool found = Get_Rec(session_id(), Form_Attr_Tbl, &keys, "", "", row) == 0;
    for (std::string_view id : Setting_Ids) {
        O_Control* control = Ctrl(id);
        if (control == nullptr) continue;
        // Without a row the settings return to their initial values, so those of the previously
        // shown user do not remain on screen.
        if (!found)
            control->Init_Data();
        else if (id == Trans_Log_Param)
            control->set_AsLogic(row.get_logic_param(Attr_Param_Fld, Trans_Log_Param));
        else if (auto* custom = dynamic_cast<O_CustomControl*>(control))
            Fill_Control_From_Flds(custom, &row, ftFld_Name);
    }
}

int TForm_Attrubutes::Save_Attributes() {
    O_Flds keys;
    Attr_Key(keys);
    O_Flds flds, latin;
    Copy_Form2Table_Flds(flds, latin);
    // The Latin fields come out separately and are joined in, so that one set goes to the save.
    flds.Add_Flds(latin);
    const O_Control* by_machine = Ctrl("BY_MACHINE_NAME");
    // Marks the row as a workstation's. Without the mark, Load_Form_Attributes would not match it
    // by the machine's name.
    if (by_machine != nullptr && by_machine->AsLogic() == Logic_True)
        flds.put_Text_Fld("REC_OWNER", "1");
    // Taken from the key, not from the control: with the user left empty the control gives no id,
    // while the key holds "NO", and the row must carry the same id as its key.
    flds.put_Text_Fld("USER_ID", keys.get_text("USER_ID"));
    // For other forms the logging box is hidden, so its value is not put into S_PARAM.
    if (Related_Is_Data_Entry()) {
        const O_Control* log = Ctrl(Trans_Log_Param);
        flds.put_logic_param(Attr_Param_Fld, Trans_Log_Param,
                             log != nullptr ? log->AsLogic() : Logic_False);
    }
    const int result = Save_Std_Rec(session_id(), Owner_Module_Id(), Form_Attr_Tbl, flds, keys);
    // After a failed save the entries stay and the form is not registered. After a good one
    // F_Frm_Name is added to the registry of forms with attributes, which Load_Form_Attributes
    // consults before it queries.
    if (result == 0) {
        Do_Clear_Form();
        Add_Form_Attr_Form(F_Frm_Name);
    }
    return result;
}

void TForm_Attrubutes::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    // With the pointer cleared, the destructor skips its withdrawal and Related_Is_Data_Entry
    // answers false instead of reading a destroyed form.
    if (op == plat::Operation::remove && c == f_related_form) f_related_form = nullptr;
}

void Show_Form_Attributes_Form(O_Form& form, std::string_view form_name) {
    // The window has no owner component; this local holder destroys it when the function returns.
    plat::Owned<TForm_Attrubutes> attributes{plat::Make<TForm_Attrubutes>(nullptr, &form)};
    // Closing must not release the window as well, or the holder above would destroy it a second
    // time.
    attributes->set_release_On_Close(false);
    attributes->set_session_id(form.session_id());
    // Replaces the name the constructor took from the form, so the attributes of another form name
    // can be edited too. Like the session and the language, it must be set before the window is
    // shown, because the start handler loads the row with them.
    attributes->set_Frm_Name(form_name);
    attributes->set_Language(form.Language());
    attributes->Show_Form(Logic_True, Logic_True);
}

// Puts the opener into a hook, so that code knowing only O_MedForm can open this window. It has to
// run before the hook is used. A form that is not an O_Form is ignored without a message.
void Install_Form_Attributes_Form() {
    Form_Admin_Forms().Form_Attributes = [](O_MedForm& form, const std::string& form_name) {
        if (auto* related = dynamic_cast<O_Form*>(&form))
            Show_Form_Attributes_Form(*related, form_name);
    };
}

}  // namespace qzv
