// The active main menu's items: the click, the named event, the form and the external program.
#include "shell/desktop/active_menu_items.h"

#include <utility>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "shell/admin_only_forms.h"
#include "shell/desktop/module_programs.h"
#include "shell/security_records.h"
#include "ui/controls/event_registry.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/timers.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {

constexpr int No_Menu_Form = 1456;
constexpr int No_Menu_Permission = -1088;
// "This form is not available yet".
constexpr int Menu_Form_Not_Available = -1242;

// The check shows its own message when it refuses, so the click can end without a further one.
T_Logic Default_Process_Menu(O_Menu_Item& item) {
    return Check_Admin_Only_Form(item.session_id(), item.Form_id());
}

// A function-local static is built on first use, so the handler is ready whatever the order in
// which other static objects are initialised.
T_Process_Menu_Handler& process_menu_handler() {
    static T_Process_Menu_Handler handler = Default_Process_Menu;
    return handler;
}

O_Active_Main_Menu*& program_active_menu() {
    static O_Active_Main_Menu* menu = nullptr;
    return menu;
}

// All timers stand and internal mail is off while a menu form is made and started.
class Form_Opening_Pause {
public:
    Form_Opening_Pause() {
        Stop_All_Timers();
        Suspend_Use_Bareed();
    }
    // Runs on every way out of the scope, exceptions included, so no return in Fire_Form can leave
    // the timers stopped. Copying is deleted because a second destructor would resume them too
    // early.
    ~Form_Opening_Pause() {
        Resume_All_Timers();
        Refresh_Use_Bareed();
    }
    Form_Opening_Pause(const Form_Opening_Pause&) = delete;
    Form_Opening_Pause& operator=(const Form_Opening_Pause&) = delete;
};

T_Language_Mode Item_Lang_Mode(const O_Menu_Item& item) {
    return item.main_menu() ? item.main_menu()->Lang_Mode() : BILENGUAL;
}

}  // namespace

T_Process_Menu_Handler Set_Process_Menu_Handler(T_Process_Menu_Handler handler) {
    // The stored handler is therefore never empty, and Do_Click can call it without a test;
    // calling an empty std::function would throw.
    if (!handler) handler = Default_Process_Menu;
    return std::exchange(process_menu_handler(), std::move(handler));
}

// ---- The active main menu

O_Active_Main_Menu::O_Active_Main_Menu(plat::Component* owner) : o_main_menu(owner) {}

O_Menu_Item* O_Active_Main_Menu::Create_Menu_Item() { return plat::Make<O_Active_Menu_Item>(this); }

O_Active_Main_Menu* Make_Active_Main_Menu() {
    // The earlier menu goes first, so pointers to it or its items must not be kept across this
    // call.
    Free_Active_Main_Menu();
    program_active_menu() = plat::Make<O_Active_Main_Menu>(nullptr);
    Set_Active_Main_Menu(program_active_menu());
    return program_active_menu();
}

void Free_Active_Main_Menu() {
    // The pointer is cleared before the menu is freed, so a repeated call finds null and returns.
    // Active_Main_Menu() is reset only while it still names this menu; another one installed since
    // stays.
    O_Active_Main_Menu* menu = std::exchange(program_active_menu(), nullptr);
    if (menu == nullptr) return;
    if (Active_Main_Menu() == menu) Set_Active_Main_Menu(nullptr);
    menu->Free();
}

// ---- Its items

O_Active_Menu_Item::O_Active_Menu_Item(plat::Component* owner) : O_Menu_Item(owner) {}

// Each step runs only when the one before did not settle the click. A non-zero event result,
// whether from a missing event or a failed one, leads on to the form. Fire_Form also answers 0
// after refusing for lack of permission, so a refusal does not fall through to the external
// program.
void O_Active_Menu_Item::Do_Click() {
    if (Count() > 0) return;
    if (process_menu_handler()(*this) != Logic_True) return;
    if (Process_Form_Event() == 0) return;
    if (Fire_Form() == 0) return;
    Run_Module_Exe();
}

int O_Active_Menu_Item::Process_Form_Event() {
    const std::string form_id = Form_id();
    if (Is_Empty_Text(form_id) || Get_Event_List().get_event(form_id) == nullptr) return -1;
    // Starts at 0, so unless the event's run changes it, the entry counts as handled and no form
    // opens.
    int result = 0;
    Process_Global_Event(form_id, this, result);
    return result;
}

int O_Active_Menu_Item::Fire_Form() {
    const Form_Opening_Pause pause;
    const std::string form_id = Form_id();
    Start_Trace("fire form " + form_id);
    auto make = [this](const std::string& id) {
        return f_new_from == Logic_True ? Create_Form_By_Id(id) : Get_Form_By_Id(id);
    };
    // A form made here that is never shown is freed here: nothing else would close it.
    const bool was_open = f_new_from != Logic_True && Find_Open_PreForm(form_id) != nullptr;
    plat::Form* form = make(form_id);
    bool made = form != nullptr && !was_open;
    if (form == nullptr) {
        // No form answers the entry's own id, so the form of its master dictionary entry is tried,
        // under the id that entry gives for the item's module. The made mark is worked out again
        // for that id, also before make.
        const O_Dict* dict = Menu_Item_Dict(*this);
        const O_Dict* master = dict != nullptr && !Is_Empty_Text(dict->F_Master_Dict_Id)
                                   ? Get_Dict_By_Id(session_id(), dict->F_Master_Dict_Id)
                                   : nullptr;
        if (master != nullptr) {
            const std::string master_form_id = master->Module_Form_Id(Module_Id());
            made = f_new_from == Logic_True || Find_Open_PreForm(master_form_id) == nullptr;
            form = make(master_form_id);
        }
    }
    if (form == nullptr) return No_Menu_Form;
    auto* data_form = dynamic_cast<O_Form*>(form);
    if (data_form == nullptr) {
        form->Show();
        return 0;
    }
    data_form->set_session_id(session_id());
    data_form->set_release_On_Close(true);
    if (Perm().Has_One_True() != Logic_True) {
        Show_Error_Msg(Language(), No_Menu_Permission);
        // Only a form made by this call is freed; one that was open before stays, as the user may
        // be working in it.
        if (made) data_form->Free();
        return 0;
    }
    // Docked only when it shows: a refused form leaves no empty tab behind.
    data_form->Assign_Form2Tab();
    // Rights, language and parameters are set before the form shows, so it does not appear with
    // the values of an earlier opening.
    Apply_Menu_Perms_To_Form(*data_form, *this);
    data_form->Show_Form_Mode(Logic_False, Logic_True);
    Add_Trace("form is showed  " + form_id);
    return 0;
}

void O_Active_Menu_Item::Run_Module_Exe() {
    // Neither a form of this program nor a program of the module answers the entry.
    if (!Start_Module_Program(*this)) Show_Error_Msg(Language(), Menu_Form_Not_Available);
}

// Copies the item's values onto the form. The owner module must be set before the rights are
// chosen, since the super user test reads it back from the form.
void Apply_Menu_Perms_To_Form(O_Form& form, O_Menu_Item& item) {
    form.set_Lang_Mode(Item_Lang_Mode(item));
    form.Set_Lang(item.Language());
    form.set_Group_Id(item.FGroup_Id);
    form.set_Module_Id(item.Module_Id());
    form.set_Owner_Module_Id(item.Module_Id());
    form.set_Id(item.Form_id());
    if (Is_Module_Super_User(form.Owner_Module_Id()) == Logic_True)
        form.set_full_permission();
    else
        form.assign_perm(item.Perm());
    if (item.HelpContext() > 0) form.set_HelpContext(item.HelpContext());
    if (form.Caption_From_Menu()) {
        form.Title().Assign(item.ACaption(), item.LCaption());
        form.Refresh_Title();
    }
    if (!Is_Empty_Text(item.F_Form_Param)) {
        // A parameter the form already holds wins over the item's, but is still applied. With a
        // blank item parameter nothing is applied here, even if the form has its own.
        if (Is_Empty_Text(form.Form_Param())) form.set_Form_Param(item.F_Form_Param);
        form.Assign_Form_Params();
    }
}

// Returns null when the item has neither an assigned entry nor a dictionary id, so callers must
// test the result, as Fire_Form does.
O_Dict* Menu_Item_Dict(O_Menu_Item& item) {
    if (item.Dict() != nullptr) return item.Dict();
    if (Is_Empty_Text(item.FDict_Id)) return nullptr;
    return Get_Dict_By_Id(item.session_id(), item.FDict_Id);
}

}  // namespace qzv
