// The pre-form: start, activation, closing, changed data, permissions.
#include "ui/controls/pre_form.h"

#include <unordered_set>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/page_control.h"
#include "ui/controls/pre_control.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

// Carries a form from its defaults through start and activation to closing. Set_Form_Defaults
// copies the hooks out of the properties component and puts its own handlers in front of the
// form's close events, keeping the earlier ones to be called first. Start_Form runs the hooks and
// the control passes only while F_Form_Active is '0', and DeActivate_Form sets it back so that the
// form can start again. A close passes Do_Close_Query, then Form_Close_Handler, which ends the
// form through End_Form. The form states added and removed along the way tell other code which
// phase is running.
o_preForm::o_preForm(plat::Component* owner)
    : O_Init_Form(owner), F_Perms(O_Perms::CreateNormal(NO_ACCESS)) {}

// An embedded form leaves its host, and the forms embedded here lose their host.
o_preForm::~o_preForm() {
    if (F_Sub_Form_Parent != nullptr) F_Sub_Form_Parent->Remove_Sub_Form(this);
    // The embedded forms are not freed here. Their own destructors call Remove_Sub_Form on the
    // host, so a pointer left set would lead them to a destroyed form.
    for (U_Abs_form* form : F_Sub_Forms_List) form->set_Sub_Form_Parent(nullptr);
}

void o_preForm::Create() {
    O_Init_Form::Create();
    set_Form_Type(ftPre_Form);
    F_Confirm_Flag_Data_Changed = Logic_True;
    // The form owns the menu; Notification clears this pointer if the menu is removed first.
    F_APopupMenu = plat::Make<O_PopupMenu>(this);
    set_PopupMenu(F_APopupMenu);
}

void o_preForm::Init_Form_Objects() {
    form_data().set_Module_Id("");
    form_data().owner_module_id.clear();
    // foCreate stays set until the last line of Set_Form_Defaults, so the base initialisation and
    // the defaults both run under it.
    Add_Form_State(foCreate);
    O_Init_Form::Init_Form_Objects();
}

void o_preForm::Set_Form_Defaults() {
    O_Init_Form::Set_Form_Defaults();
    // Without a properties component the id, hooks and menu id keep their values, and the rest of
    // the setup still runs.
    if (O_PREFrmProp* prop = F_Form_Prop) {
        F_Id = prop->Id();
        OnStartForm = prop->OnStartForm;
        before_Start_Form = prop->before_Start_form;
        after_Start_Form = prop->after_Start_Form;
        OnCloseForm = prop->OnCloseForm;
        if (!prop->Main_Menu_Id().empty()) F_Menu_Id = prop->Main_Menu_Id();
        F_Caption_From_Menu = true;
        F_Confirm_Close = Bool_To_Logic(prop->Confirm_Close());
        F_release_On_Close = prop->release_On_Close();
        set_Show_In_Area(false);
        set_Bgrnd_ResID(prop->Bgrnd_ResID());
    }
    // The handler must be moved out before the lambda takes its place. Run this method once per
    // form: a second run would save the lambda itself, and Do_Close_Query would then call itself
    // without end. The same holds for OnClose below.
    F_Saved_Close_Query = std::move(OnCloseQuery);
    OnCloseQuery = [this](plat::Component* sender, bool& can_close) {
        Do_Close_Query(sender, can_close);
    };
    F_Displayed_Only = Logic_False;
    // Replaces the NO_ACCESS object from the constructor. set_Access_Type therefore counts only
    // when called before this line, and a reference taken earlier from Perms() is no longer valid.
    F_Perms = O_Perms::CreateNormal(F_Access_Type);
    F_Perms->set_change_event([this](Object*) { Perms_Changed(F_Perms.get()); });
    F_Saved_Close = std::move(OnClose);
    OnClose = [this](plat::Component* sender, plat::Close_Action& action) {
        Form_Close_Handler(sender, action);
    };
    form_data().Data_Changed = Logic_False;
    F_print_on_change = true;
    Remove_Form_State(foCreate);
}

void o_preForm::Notification(plat::Component* c, plat::Operation op) {
    O_Init_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_Panel) F_Panel = nullptr;
    if (c == F_APopupMenu) F_APopupMenu = nullptr;
    // The opening form does not own this one, so this removal is heard only because
    // set_Form_Parent asked for it with FreeNotification.
    if (c == F_Form_Parent) F_Form_Parent = nullptr;
}

void o_preForm::set_Form_Parent(o_preForm* form) {
    if (F_Form_Parent != nullptr) F_Form_Parent->RemoveFreeNotification(this);
    F_Form_Parent = form;
    if (form != nullptr) form->FreeNotification(this);
}

// ---- Changed data and reads ------------------------------------------------------------------

void o_preForm::set_DataChanged(T_Logic changed) {
    // The '1' is turned into '0', not ignored: a flag already at '1' goes back to '0' when this is
    // called with '1' during validation.
    if (changed == Logic_True && Running_State(foValidate) == Logic_True) changed = Logic_False;
    if (form_data().Data_Changed != changed) form_data().Data_Changed = changed;
}

T_Logic o_preForm::DataChanged() const {
    return const_cast<o_preForm*>(this)->form_data().Data_Changed;
}

std::string o_preForm::Comp_Id() { return Get_Session_Comp_Id(session_id()); }

// Each parent answers by the same rule, so the search climbs: for a form opened by B, itself
// opened by C, the id comes from C. An empty answer falls through to this form's own data.
std::string o_preForm::Owner_Module_Id() {
    std::string id;
    if (F_Sub_Form_Parent != nullptr) id = F_Sub_Form_Parent->Owner_Module_Id();
    if (F_Form_Parent != nullptr) id = F_Form_Parent->Owner_Module_Id();
    if (id.empty()) id = form_data().owner_module_id;
    if (id.empty()) id = Module_Id();
    return id;
}

// ---- Start and activation ----------------------------------------------------------------

void o_preForm::Start_Form(plat::Component* sender) {
    (void)sender;
    Push_Messages_Mode(Logic_True);
    // The message mode goes back also when a start hook throws.
    struct Restore {
        ~Restore() { Restore_Messages(); }
    } restore;
    // F_Form_Active turns '1' before the last two hooks, so a Start_Form call made from either of
    // them skips this block.
    if (F_With_Start_Form == Logic_True && F_Form_Active == Logic_False) {
        Remove_Form_State(foClose);
        Add_Form_State(foStart);
        if (before_Start_Form) before_Start_Form(this);
        On_Activate_Controls();
        Activate_Form();
        Activate_Grids();
        // Activate_Form already ends with this pass. It runs again here, once the grids are
        // active, so a control's after_activate_form must bear two calls in one start.
        After_Activate_Controls();
        Set_Caption_Text();
        F_Form_Active = Logic_True;
        if (after_Start_Form) after_Start_Form(this);
        if (OnStartForm) OnStartForm(this);
        Remove_Form_State(foStart);
    }
    // Comes after the hooks, so values they fill in do not count as changed data.
    set_DataChanged(Logic_False);
}

// Starts again without End_Form, so OnCloseForm is not called in between. F_With_Start_Form must
// still be '1' for the hooks to run.
void o_preForm::force_Start_Form() {
    F_Form_Active = Logic_False;
    Start_Form(this);
}

int o_preForm::Activate_Form() {
    if (O_Basic_ToolBar* bar = Tool_Bar())
        if (O_UserBtn* menu_button = bar->Button("SYS_BTN_FORM_MENU"))
            bar->assign_btn_event("SYS_BTN_FORM_MENU", [this, menu_button](plat::Component*) {
                Popup_Form_Menu(menu_button);
            });
    Keep_Footer_At_Bottom();
    Arrange_Footer_Panel();
    clear_footer_panel_labels();
    Load_Background();
    After_Activate_Controls();
    return 0;
}

void o_preForm::On_Activate_Controls() { activate_controls(false); }

void o_preForm::After_Activate_Controls() { activate_controls(true); }

void o_preForm::activate_controls(bool after) {
    // Holds the controls already called in this pass, since one control can be met as the panel,
    // in the walk and in the list.
    std::unordered_set<const plat::Control*> reached;
    auto call = [&](plat::Control* c) {
        // Page controls take this branch only in the second pass; in the first they are handled
        // like other controls, by the O_PreControl cast.
        if (auto* pages = dynamic_cast<O_PageControl*>(c); after && pages != nullptr) {
            if (reached.insert(c).second) pages->after_activate_form();
            return;
        }
        auto* control = dynamic_cast<O_PreControl*>(c);
        if (control == nullptr || !reached.insert(c).second) return;
        if (after)
            control->after_activate_form();
        else
            control->on_activate_form();
    };
    // The panel goes first. When the walk meets it again its call is skipped, but its children are
    // still visited.
    if (F_Panel != nullptr) call(F_Panel);
    // Depth first in child order; a control's children after the control.
    auto walk = [&](auto& self, plat::WinControl* parent) -> void {
        // Walks a copy of the child list, because an activation call may add or remove children
        // and so upset a loop over the list itself.
        for (plat::Control* c : std::vector<plat::Control*>(parent->Controls())) {
            auto* windowed = dynamic_cast<plat::WinControl*>(c);
            // Controls without a window are passed over here and get their call only from the
            // listed controls below.
            if (windowed == nullptr) continue;
            call(windowed);
            self(self, windowed);
        }
    };
    walk(walk, this);
    for (plat::Control* c : Listed_Form_Controls()) call(c);
}

void o_preForm::DeActivate_Form() {
    // The hook still sees the form active; the flag falls afterwards.
    if (OnCloseForm) OnCloseForm(this);
    F_Form_Active = Logic_False;
}

void o_preForm::End_Form() {
    Add_Form_State(foEnd);
    DeActivate_Form();
    Remove_Form_State(foEnd);
    Remove_Form_State(foShow);
}

void o_preForm::Do_Clear_Form() { clear_footer_panel_labels(); }

// ---- Closing -----------------------------------------------------------------------------

void o_preForm::Do_Close_Query(plat::Component* sender, bool& can_close) {
    if (F_Saved_Close_Query) {
        F_Saved_Close_Query(sender, can_close);
        // A refusal by the saved handler is final, and no question is asked.
        if (!can_close) return;
    }
    // A yes here does not end the query: with Confirm_Close at '1' the exit question follows. If
    // neither question applies, can_close keeps the value it came with.
    if (dynamic_cast<O_DEFrmProp*>(F_Form_Prop) != nullptr &&
        Confirm_Form_Data_Changed() == Logic_False) {
        can_close = false;
    } else if (F_Confirm_Close == Logic_True) {
        can_close = Confirm_Exit() == Logic_True;
    }
}

void o_preForm::Form_Close_Handler(plat::Component* sender, plat::Close_Action& action) {
    if (F_Saved_Close) F_Saved_Close(sender, action);
    // The test follows the saved handler, so that handler has already run when the close is
    // refused, and its action is overwritten.
    if (F_Showing) {
        action = plat::Close_Action::none;
        return;
    }
    // The main window does not take itself off the open forms, and without a main window nothing
    // is taken off.
    if (o_preForm* main_window = Main_PreForm(); main_window != nullptr && main_window != this)
        Remove_Open_Form(this);
    // Set around End_Form, so OnCloseForm runs with both foClose and foEnd present.
    Add_Unique_Form_State(foClose);
    End_Form();
    Remove_Form_State(foClose);
    // A form that is kept leaves action as the caller or the saved handler set it.
    if (!release_On_Close()) return;
    Remove_Tab_Sheet();
    action = plat::Close_Action::free;
}

T_Logic o_preForm::Confirm_Exit() {
    // A hidden form must not wait on a box, so the answer is yes.
    if (in_hidden_state() == Logic_True) return Logic_True;
    return Ask_Confirm_Caption_Msg(Language(), "S_CONFIRM_EXIST",
                                   "هل أنت متأكد من أنك تريد الخروج      ؟",
                                   "Are you sure that you want to exit ?");
}

T_Logic o_preForm::Confirm_Form_Data_Changed() {
    if (in_hidden_state() == Logic_True || F_Confirm_Flag_Data_Changed == Logic_False ||
        DataChanged() != Logic_True)
        return Logic_True;
    return Ask_Confirm_Caption_Msg(
        Language(), "S_CONFIRM_FORM_CHAGE",
        "تم تغيير فى البيانات... هل أنت متأكد من أنك تريد الإستمرار      ؟",
        "Form Data are Changed.. Are you sure that you want to Continue ?");
}

// ---- Permissions -------------------------------------------------------------------------

void o_preForm::assign_perm(const O_Perms& perms) { F_Perms->Assign(perms); }

// Works on the current F_Perms object. Set_Form_Defaults builds a new one, so permissions set
// before it are lost.
void o_preForm::set_full_permission() { F_Perms->Set_Full_Permission(); }

void o_preForm::set_no_permission() { F_Perms->Set_no_Permission(); }

T_Logic o_preForm::get_perm_item(T_Perm_Type type) const { return F_Perms->Get_Logic(type); }

void o_preForm::set_perm_item(T_Perm_Type type, T_Logic on) { F_Perms->Put(type, on); }

std::string o_preForm::perm_astext() const { return F_Perms->astext(); }

void o_preForm::set_perm_astext(std::string_view text) { F_Perms->set_astext(text); }

}  // namespace qzv
