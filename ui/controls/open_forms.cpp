// The open forms of the main window and showing a form as one of them.
#include "ui/controls/open_forms.h"

#include <algorithm>
#include <string>

#include "core/main_thread.h"
#include "platform/gui/application.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/pre_form.h"

namespace qzv {

namespace {

struct Open_Forms_State {
    std::vector<U_Abs_form*> forms;  // not owned
    U_Abs_form* current = nullptr;
};

Open_Forms_State& state() {
    Assert_Main_Thread();
    static Open_Forms_State kept;
    return kept;
}

constexpr const char* Combo_Button = "SYS_BTN_COMBO_OPEN_FORMS";
constexpr const char* Prev_Button = "SYS_BTN_PREV_FORM";
constexpr const char* Next_Button = "SYS_BTN_NEXT_FORM";

}  // namespace

o_preForm* Main_PreForm() {
    plat::Application* app = plat::Application::Instance();
    auto* main_window = app != nullptr ? dynamic_cast<o_preForm*>(app->MainForm()) : nullptr;
    return main_window != nullptr && !main_window->Is_Destroying() ? main_window : nullptr;
}

const std::vector<U_Abs_form*>& Open_Forms() { return state().forms; }

U_Abs_form* Get_Current_Open_Form() { return state().current; }

int Get_Open_Form_Index(const U_Abs_form* form) {
    const std::vector<U_Abs_form*>& forms = state().forms;
    auto it = std::find(forms.begin(), forms.end(), form);
    return it == forms.end() ? -1 : static_cast<int>(it - forms.begin());
}

void Add_Open_Form(U_Abs_form* form) {
    if (form != nullptr && Get_Open_Form_Index(form) < 0) state().forms.push_back(form);
}

void Remove_Open_Form(U_Abs_form* form) {
    Open_Forms_State& s = state();
    const int index = Get_Open_Form_Index(form);
    if (index < 0) return;
    s.forms.erase(s.forms.begin() + index);
    o_preForm* main_window = Main_PreForm();
    if (s.forms.empty()) {
        if (main_window != nullptr) Set_Current_Open_Form(main_window, nullptr);
        s.current = nullptr;
    } else if (form == s.current) {
        // The form now at its position, or the last one; not shown by this. Another form
        // going leaves the current one as it is.
        const int count = static_cast<int>(s.forms.size());
        s.current = s.forms[static_cast<std::size_t>(std::min(index, count - 1))];
    }
    // The buttons follow every removal, not only the last one.
    if (main_window != nullptr) Update_Open_Forms_Buttons(main_window);
}

void Set_Current_Open_Form(o_preForm* main_window, U_Abs_form* form) {
    Open_Forms_State& s = state();
    if (form == s.current) return;
    s.current = form;
    Add_Open_Form(form);
    if (form != nullptr) {
        // A form still marked hidden is not shown by this. A form its start closed and freed
        // has left the list already.
        auto alive = form->Alive_Token();
        form->Show_Form(Logic_True, form->Is_Modal());
        if (!alive.expired()) form->Remove_Form_State(foHidden);
        // The current form comes to the front itself: raising the active window would lift the
        // main window over a form just shown as a window of its own.
        if (!alive.expired() && form->Visible())
            form->BringToFront();
        else if (plat::Application* app = plat::Application::Instance())
            app->BringToFront();
    }
    Focus_Open_Forms();
    Update_Open_Forms_Buttons(main_window);
}

void Focus_Open_Forms() {
    Open_Forms_State& s = state();
    if (s.current != nullptr && s.current->Active()) return;
    for (U_Abs_form* form : std::vector<U_Abs_form*>(s.forms))
        if (Get_Open_Form_Index(form) >= 0 && form->Enabled() && form->CanFocus()) form->SetFocus();
    if (s.current != nullptr && s.current->Visible() && s.current->CanFocus())
        s.current->SetFocus();
}

void Update_Open_Forms_Buttons(o_preForm* main_window) {
    if (main_window == nullptr) return;
    const Open_Forms_State& s = state();
    if (s.forms.empty()) {
        for (const char* button : {Combo_Button, Prev_Button, Next_Button})
            main_window->Set_Button_Status(button, Logic_False);
        return;
    }
    main_window->Set_Button_Status(Combo_Button, Logic_True);
    const int index = Get_Open_Form_Index(s.current);
    if (index < 0) return;
    const int count = static_cast<int>(s.forms.size());
    main_window->Set_Button_Status(Prev_Button, Bool_To_Logic(index != 0));
    main_window->Set_Button_Status(Next_Button, Bool_To_Logic(index + 1 != count));
}

int Close_All_Open_Forms() {
    const std::vector<U_Abs_form*> forms = state().forms;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        U_Abs_form* form = *it;
        if (Get_Open_Form_Index(form) < 0) continue;  // gone while another closed
        auto alive = form->Alive_Token();
        const bool release = form->release_On_Close();
        form->set_release_On_Close(false);
        form->Close();
        if (alive.expired()) continue;
        if (form->Visible()) {
            form->set_release_On_Close(release);
            continue;
        }
        // A closed form that was docked takes its sheet with it.
        form->Remove_Tab_Sheet();
        form->Free();
    }
    return state().forms.empty() ? 0 : -1;
}

// ---- The main window's buttons and menu --------------------------------------------------------

void Show_Previous_Open_Form(o_preForm* main_window) {
    const Open_Forms_State& s = state();
    const int index = Get_Open_Form_Index(s.current);
    if (index >= 1)
        Set_Current_Open_Form(main_window, s.forms[static_cast<std::size_t>(index - 1)]);
}

void Show_Next_Open_Form(o_preForm* main_window) {
    const Open_Forms_State& s = state();
    const int index = Get_Open_Form_Index(s.current);
    if (index >= 0 && index + 1 < static_cast<int>(s.forms.size()))
        Set_Current_Open_Form(main_window, s.forms[static_cast<std::size_t>(index + 1)]);
}

void Fill_Open_Forms_Menu(O_PopupMenu& menu, o_preForm* main_window) {
    menu.Clear_Menus();
    if (main_window != nullptr) menu.set_Language(main_window->Language());
    o_popup_menu_item* heading =
        menu.Add_Menu("OPENED_FORMS", "الشاشات المفتوحة", "Opened Forms", {});
    heading->set_menu_enable(false);
    heading->set_Tag(-1);
    menu.Add_Separator("OPENED_FORMS_SEP1")->set_Tag(-1);
    const Open_Forms_State& s = state();
    // Each entry's tag is its form's position in the list.
    for (std::size_t i = 0; i < s.forms.size(); ++i) {
        U_Abs_form* form = s.forms[i];
        auto alive = form->Alive_Token();
        o_popup_menu_item* item =
            menu.Add_Menu("OPENED_FORM_" + std::to_string(i), form->Caption(), form->Caption(),
                          [main_window, form, alive](plat::Component*) {
                              if (!alive.expired()) Set_Current_Open_Form(main_window, form);
                          });
        item->set_Checked(form == s.current);
        item->set_Tag(static_cast<std::intptr_t>(i));
    }
}

// ---- Showing a pre-form ------------------------------------------------------------------------

int o_preForm::Show_Form_Mode(T_Logic Modal, T_Logic With_Start) {
    F_With_Start_Form = With_Start;
    F_Is_Modal = Modal;
    o_preForm* main_window = Main_PreForm();
    if (Modal == Logic_False && main_window != nullptr && main_window != this) {
        Set_Current_Open_Form(main_window, this);
        return 0;
    }
    set_Show_In_Area(false);
    Show_Form(Logic_True, Modal);
    return 0;
}

int o_preForm::Show_And_Start(T_Logic Modal) {
    Show_Form_Mode(Modal, Logic_True);
    return 0;
}

}  // namespace qzv
