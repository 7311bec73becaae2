// The data-entry form, its tool bar and the dialogs it opens.
#include "ui/forms/data_entry_form.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "data/permissions.h"
#include "data/record_locks.h"
#include "data/users_groups.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"
#include "ui/controls/root_form.h"
#include "ui/forms/additional_data.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/rec_data_form.h"
#include "ui/forms/template_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// A popup entry that repeats a button of the bar.
struct De_Popup_Entry {
    const char* id;
    const char* l_caption;
    const char* a_caption;
};

// The table order is the menu order. Each id must match a button of the bar, because
// Build_Popup_Menu looks up the entry's visibility, handler and enabled state by it.
constexpr De_Popup_Entry De_Record_Entries[] = {
    {"SYS_BTN_SAVE", "Save Add", "حفظ إضافة"},
    {"SYS_BTN_MODIFY", "Save Modify", "حفظ تعديل"},
    {"SYS_BTN_DELETE", "Delete", "حذف"},
};

constexpr De_Popup_Entry De_Move_Entries[] = {
    {"SYS_BTN_FIRST", "First Record", "السجل الأول"},
    {"SYS_BTN_PREV", "Prev. Record", "السجل السابق"},
    {"SYS_BTN_LAST", "Last Record", "آخر سجل"},
    {"SYS_BTN_NEXT", "Nextt Record", "السجل التالي"},
};

// The right each ruled button needs beside the record rule; other ids follow no rule.
struct De_Button_Right {
    const char* id;
    T_Perm_Type right;
};

// Set_Button_Status stops at the first row that matches. A new row adds only the check of its
// right; a rule about the record needs its own branch there. SYS_BTN_PROCESS, for example, depends
// on ptACCESS_PERM alone, whether or not a record is shown.
constexpr De_Button_Right De_Button_Rights[] = {
    {"SYS_BTN_DELETE", ptDEL_PERM},
    {"SYS_BTN_SAVE", ptADD_PERM},
    {"SYS_BTN_MODIFY", ptUPD_PERM},
    {"SYS_BTN_PRINT", ptPRN_PERM},
    {"SYS_BTN_CUSTOMIZE", ptCustomize_Report_Perm},
    {"SYS_BTN_PROCESS", ptACCESS_PERM},
};

bool same_id(std::string_view a, std::string_view b) { return Same_Text(a, b); }

}  // namespace

// One set serves every data-entry form and is made on the first call. Additional_Data is read
// while a form is created, so it has to be set before that; Template and Record_Data are read each
// time their dialog opens.
DE_Form_Dialogs& Data_Entry_Dialogs() {
    static DE_Form_Dialogs dialogs;
    return dialogs;
}

// ---- O_DEForm ---------------------------------------------------------------------------------

O_DEForm::O_DEForm(plat::Component* owner) : O_Form(owner) {}

O_DEForm::~O_DEForm() = default;

void O_DEForm::Create() {
    // The access type makes the permissions the form's defaults build.
    set_Access_Type(READ_WRITE_ACCESS);
    O_Form::Create();
    set_Form_Type(ftDE_Form);
    F_PrePrintedName.clear();
    // The bar has to exist before bind_buttons, which uses F_ToolBar without testing it.
    F_ToolBar = plat::Make<O_DEForm_ToolBar>(this);
    F_ToolBar->set_Parent(this);
    set_Panel(F_ToolBar);
    F_Additional_Data_Form = Data_Entry_Dialogs().Additional_Data
                                 ? Data_Entry_Dialogs().Additional_Data(*this)
                                 : Make_Additional_Data(*this);
    Hide_New_Key_Btn();
    // Only a properties component that already belongs to the form at this point is found; one
    // added later does not deliver its hooks.
    take_properties();
    bind_buttons();
}

// Copies the settings of the first O_DEFrmProp among the form's components and returns, so a
// second one is ignored. Without such a component the form keeps the values it already has.
void O_DEForm::take_properties() {
    for (plat::Component* c : Components()) {
        auto* prop = dynamic_cast<O_DEFrmProp*>(c);
        if (prop == nullptr) continue;
        F_Default_Events = Bool_To_Logic(prop->Default_Events());
        Before_Save = prop->Before_Save;
        OnSave = prop->OnSave;
        After_Save = prop->After_Save;
        After_Commit = prop->After_Commit;
        After_Rollback = prop->After_Rollback;
        before_db_trans = prop->before_db_trans;
        After_db_trans = prop->After_db_trans;
        Before_Clear_Form = prop->Before_Clear_Form;
        after_approve_event = prop->after_approve_event;
        // The event is cleared first so that a component without this hook leaves it empty,
        // instead of a wrapper around nothing. The adapter is needed because the component's hook
        // takes only the fields, while the form's event also passes the form. It holds its own
        // copy of the hook.
        Saved_Flds_Event = nullptr;
        if (prop->Saved_Flds_Event)
            Saved_Flds_Event = [hook = prop->Saved_Flds_Event](O_Form*, O_Flds& Flds) {
                hook(Flds);
            };
        Before_Delete = prop->Before_Delete;
        OnDelete = prop->OnDelete;
        After_Delete = prop->After_Delete;
        OnClear = prop->OnClear;
        // A component that leaves it empty uses no distribution.
        F_Use_Distr = prop->Use_Distr() == Logic_True ? Logic_True : Logic_False;
        F_Distr_Btn = prop->Distr_Btn();
        OnPrint = prop->OnPrint;
        before_Print_event = prop->before_Print_event;
        after_Print_event = prop->after_Print_event;
        OnFirst = prop->OnFirst;
        OnLast = prop->OnLast;
        OnNext = prop->OnNext;
        OnPrev = prop->OnPrev;
        F_Date_Ctrl_Id = prop->Date_ctrl_Id();
        set_level_ctrl_id(prop->level_ctrl_id());
        set_detailed_ctrl_id(prop->detailed_ctrl_id());
        F_PrePrintedName = prop->PrePrintedName();
        return;
    }
}

// Pointers to O_Form and O_DEForm methods both fit the generic helper, as long as they take the
// sender. Do_Clear_Form is called without one and so gets a lambda of its own.
void O_DEForm::bind_buttons() {
    auto bind = [this](std::string_view id, auto operation) {
        F_ToolBar->assign_btn_event(
            id, [this, operation](plat::Component* s) { (this->*operation)(s); });
    };
    // Save and modify run the same operation. Which of the two buttons can be pressed follows from
    // F_RecExist in Set_Button_Status.
    bind("SYS_BTN_SAVE", &O_Form::Do_Save);
    bind("SYS_BTN_MODIFY", &O_Form::Do_Save);
    bind("SYS_BTN_DELETE", &O_Form::Do_Delete);
    Assign_Navigation_Events();
    bind("SYS_BTN_TEMPLATE", &O_DEForm::Open_Template_Form);
    F_ToolBar->assign_btn_event("SYS_BTN_CLEAR_FORM",
                                [this](plat::Component*) { Do_Clear_Form(); });
    // Bars that carry them: the image button and, for an administrator, the alarm (which does
    // nothing on this kind).
    bind("SYS_BTN_IMAGE", &O_DEForm::Image_Btn_Click);
    if (Current_User().Is_Admin() == Logic_True)
        F_ToolBar->assign_btn_event("SYS_BTN_ALARM", [](plat::Component*) {});
}

void O_DEForm::Set_Lang(T_Language language) {
    Push_Messages_Mode(Logic_False);
    // The message mode goes back also when a language hook throws.
    struct Restore {
        ~Restore() { Pop_Messages_Mode(); }
    } restore;
    O_Form::Set_Lang(language);
    // Passes on the language the form now reports rather than the argument, so both stay equal
    // whatever the base class made of the request.
    if (F_Additional_Data_Form) F_Additional_Data_Form->set_Language(Language());
}

// The two ids are compared separately because the additional-data form can lag behind. If the form
// is already on "X" and the additional form is still on another id, the base call is skipped but
// the additional controls are still rebuilt.
void O_DEForm::set_Dict_ID(std::string_view id) {
    if (id != Dict_ID()) O_Form::set_Dict_ID(id);
    if (F_Additional_Data_Form && F_Additional_Data_Form->Dict_ID() != id) {
        F_Additional_Data_Form->set_Dict_ID(id);
        F_Additional_Data_Form->add_additional_ctrls();
    }
}

// The requested state is only a wish: the rules can turn it off but never on. Asking for
// SYS_BTN_SAVE with '1' while a stored record is shown ends as '0' and leaves modify alone.
// Without a record, modify is switched off first and save then goes on, provided the user has
// ptADD_PERM. The partner button is set through O_Form directly, so its own rules do not run
// again.
void O_DEForm::Set_Button_Status(std::string_view button_id, T_Logic on) {
    if (F_ToolBar == nullptr) return;
    const bool exists = F_RecExist == Logic_True;
    for (const De_Button_Right& rule : De_Button_Rights) {
        if (!same_id(button_id, rule.id)) continue;
        if (get_perm_item(rule.right) != Logic_True) on = Logic_False;
        if (same_id(button_id, "SYS_BTN_SAVE")) {
            if (exists) on = Logic_False;
            // Only one of save and modify is on: the other goes off first.
            else
                O_Form::Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
        } else if (same_id(button_id, "SYS_BTN_MODIFY")) {
            if (!exists)
                on = Logic_False;
            else
                O_Form::Set_Button_Status("SYS_BTN_SAVE", Logic_False);
        } else if (same_id(button_id, "SYS_BTN_DELETE") || same_id(button_id, "SYS_BTN_PRINT")) {
            if (!exists) on = Logic_False;
        }
        break;
    }
    // Ids that are not in the table arrive here with the requested state unchanged.
    O_Form::Set_Button_Status(button_id, on);
}

// The order of save and modify does not matter for the outcome. With a stored record, save turns
// itself off and modify then goes on by its right; without one, save goes on by its right and the
// modify request ends as off.
void O_DEForm::Set_Buttons_By_Perms() {
    Set_Button_Status("SYS_BTN_SAVE", get_perm_item(ptADD_PERM));
    Set_Button_Status("SYS_BTN_MODIFY", get_perm_item(ptUPD_PERM));
    Set_Button_Status("SYS_BTN_DELETE", get_perm_item(ptDEL_PERM));
    Set_Button_Status("SYS_BTN_PRINT", get_perm_item(ptPRN_PERM));
}

void O_DEForm::Set_Record_Buttons() {
    O_Form::Set_Record_Buttons();
    Set_Button_Status("SYS_BTN_PRINT", get_perm_item(ptPRN_PERM));
}

int O_DEForm::Activate_Form() {
    // Set before the base activation, so change logging of all fields is already chosen when that
    // runs.
    if (Get_Session_Main_Params(session_id()).Form_Trans_Log() == Logic_True)
        set_Save_changes(ctAll);
    if (F_ToolBar != nullptr) {
        F_ToolBar->assign_btn_event("SYS_BTN_CLOSE_LEVEL",
                                    [this](plat::Component*) { Save_Approve_Level(); });
        F_ToolBar->assign_btn_event("SYS_BTN_APPROVE_LEVEL",
                                    [this](plat::Component*) { set_trans_Approve_type(); });
    }
    // The answer is only kept for the caller; the steps below run whatever it is.
    const int result = O_Form::Activate_Form();
    if (F_Additional_Data_Form) {
        // Unlike set_Dict_ID, this rebuilds the controls even when the id is unchanged.
        F_Additional_Data_Form->set_Dict_ID(Dict_ID());
        F_Additional_Data_Form->add_additional_ctrls();
    }
    Set_Buttons_By_Perms();
    if (Forms_list().empty()) Hide_Button("SYS_BTN_FORM");
    if (Current_User().Is_Admin() != Logic_True) Set_Button_Status("SYS_BTN_ALARM", Logic_False);
    return result;
}

int O_DEForm::Valid_Form_Id(O_CustomControl* Sender, std::string_view Filter) {
    // Read before the lookup, which can change the record state; the comparison below needs the
    // old value.
    const T_Logic was = RecExist();
    const int result = O_Form::Valid_Form_Id(Sender, Filter);
    if (Sender == nullptr || Load_From_Template() != Logic_False) return result;
    // From a stored record to a new code: that record's pictures go with its other values.
    if (was == Logic_True && RecExist() != Logic_True) Load_Form_Images();
    const std::string dict_id = Is_Empty_Text(Dict_ID()) ? Sender->Dict_ID() : Dict_ID();
    // The form's own dictionary id wins over the key control's. A refused lock is shown but not
    // merged into the result, which stays the lookup's answer.
    if (const int locked = Check_Record_Lock(session_id(), dict_id, Control_Text(*Sender));
        locked != 0)
        Execute_Error(locked);
    Set_close_level_Btn();
    return result;
}

int O_DEForm::Fill_Related_Controls(O_CustomControl* MCont, const O_Flds* Flds) {
    const int result = O_Form::Fill_Related_Controls(MCont, Flds);
    if (result == 0) Fill_Additional_Data_Ctrls(Flds);
    return result;
}

void O_DEForm::Fill_Additional_Data_Ctrls(const O_Flds* Flds) {
    if (Flds == nullptr || !F_Additional_Data_Form) return;
    o_preForm* extra = F_Additional_Data_Form->Controls_Form();
    if (extra == nullptr) return;
    for (plat::Component* c : extra->Components()) {
        // Only empty controls are filled, so a value already entered is kept.
        auto* control = dynamic_cast<O_Control*>(c);
        if (control == nullptr || control->External_Ctrl() || control->Empty_Data() != Logic_True)
            continue;
        // The Arabic and Latin texts are looked up independently. A field missing from the record
        // leaves that text as it was, and validation runs even when neither is found.
        if (const O_Fld* arab = Flds->Fld_Is_Exist(control->Fld_Name_Arab()))
            control->set_AText(arab->AsText());
        if (const O_Fld* latin = Flds->Fld_Is_Exist(control->Fld_Name_Latin()))
            control->set_LText(latin->AsText());
        control->Force_DoValidate();
    }
}

O_DEForm* Get_Grid_DEForm(const O_Grid* grid) {
    if (grid == nullptr) return nullptr;
    return dynamic_cast<O_DEForm*>(Get_Parent_Form(grid));
}

// Entries reuse the bar's own handlers, so a menu choice does the same as the button. Hidden
// buttons get no entry.
void O_DEForm::Build_Popup_Menu() {
    if (F_APopupMenu == nullptr) return;
    Add_Clear_Form_Popup_Item();
    for (const De_Popup_Entry& e : De_Record_Entries) {
        if (F_ToolBar == nullptr || !F_ToolBar->btn_visible(e.id)) continue;
        // The enabled state is copied from the button when the menu is built. The result is tested
        // because adding the entry may yield no item.
        if (o_popup_menu_item* item =
                Add_Popup_Menu_secured(e.id, "", F_ToolBar->get_btn_event(e.id), nullptr,
                                       Logic_False, e.l_caption, e.a_caption))
            item->set_menu_enable(F_ToolBar->btn_enable(e.id));
    }
    // PROPERTY and the control attributes, unless the form shows none.
    if (!f_no_ctrl_attr) Add_Attributes_Popup_Items();
    Add_Data_Security_Popup_Items();
    Add_Admin_Security_Popup_Items();
    Add_Background_Image_Menu();
    Add_Popup_separator("SEPARATOR_DE_04");
    for (const De_Popup_Entry& e : De_Move_Entries) {
        if (F_ToolBar == nullptr || !F_ToolBar->btn_visible(e.id)) continue;
        Add_Popup_Menu(e.id, "", F_ToolBar->get_btn_event(e.id), nullptr, Logic_False, Logic_False,
                       e.l_caption, e.a_caption);
    }
    // Language and control attributes come last, when all the entries above exist.
    F_APopupMenu->set_Language(Language());
    Apply_Menu_Ctrl_Attrs();
}

void O_DEForm::KeysHandling(plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift) {
    // The mask drops other state bits before the comparison, which then needs exactly Ctrl and
    // Shift. The key is not consumed here: the base handler still receives it.
    if (key == plat::vk::F(11) &&
        (shift & plat::shift::keys) == (plat::shift::ctrl | plat::shift::shift))
        Open_Rec_Data_Form();
    O_Form::KeysHandling(sender, key, shift);
}

void O_DEForm::Open_Rec_Data_Form() {
    if (F_Current_Flds.count() == 0) return;
    if (Data_Entry_Dialogs().Record_Data)
        Data_Entry_Dialogs().Record_Data(*this);
    else
        Show_Rec_Data_Form(*this);
}

// The component's value is read afresh each time; F_PrePrintedName answers only when the form has
// no properties component.
std::string O_DEForm::PrePrintedName() const {
    for (plat::Component* c : Components())
        if (auto* prop = dynamic_cast<O_DEFrmProp*>(c)) return prop->PrePrintedName();
    return F_PrePrintedName;
}

// Both places are written, because the getter prefers the component and falls back on the field.
void O_DEForm::set_PrePrintedName(std::string_view name) {
    F_PrePrintedName = name;
    for (plat::Component* c : Components())
        if (auto* prop = dynamic_cast<O_DEFrmProp*>(c)) {
            prop->set_PrePrintedName(name);
            return;
        }
}

// Only '1' touches the button; '0' just lets Open_Template_Form run again.
void O_DEForm::set_Ignore_Template(T_Logic on) {
    F_Ignore_Template = on;
    if (on == Logic_True) Hide_Button("SYS_BTN_TEMPLATE");
}

void O_DEForm::Open_Template_Form(plat::Component* Sender) {
    (void)Sender;
    // Tested here as well, since this method is public and can be called without the button.
    if (F_Ignore_Template == Logic_True) return;
    if (Data_Entry_Dialogs().Template)
        Data_Entry_Dialogs().Template(*this);
    else
        Show_Template_Form(*this);
}

// The component may be freed before the form, so the pointer is dropped. The null tests in
// Set_Button_Status, Activate_Form and Build_Popup_Menu rely on this.
void O_DEForm::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op == plat::Operation::remove && c == F_ToolBar) F_ToolBar = nullptr;
}

}  // namespace qzv
