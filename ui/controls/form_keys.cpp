// The keys of the root forms: the first stage every key passes on the form (its own keys, the
// grids and page controls around the active control, focus moves), the second stage (trace
// list, inspector, help file, key action) and the tool-bar buttons' shortcuts.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/dir_files.h"
#include "core/keyword_tables.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/utf8.h"
#include "data/message_boxes.h"
#include "platform/gui/application.h"
#include "platform/gui/arabic_keys.h"
#include "platform/os/os_services.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/mask_edit_adapter.h"
#include "ui/controls/message_list_dialog.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/page_control.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/root_form.h"
#include "ui/forms/control_inspector.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Takes a key through a root form in two stages, where a key set to 0 counts as used. KeyDown runs
// the form's own keys, offers the key from the active control outward to grids, page controls and
// changed fields, and then hands it to the base form. KeysHandling runs the trace, inspector and
// help keys, then the key action, and last the button shortcuts. Modifiers are matched exactly
// within the mask, so Ctrl+Shift+Q fails a test for Ctrl alone.
bool only(plat::Shift_State shift, plat::Shift_State keys) {
    return (shift & plat::shift::keys) == keys;
}

// Whether the control is a grid's cell editor: the grid answers Escape there.
bool In_Grid(const plat::Control* control) {
    // Starts at the parent, so a grid does not count as lying in itself.
    for (const plat::WinControl* c = control->Parent(); c != nullptr; c = c->Parent())
        if (dynamic_cast<const O_Custom_Grid*>(c) != nullptr) return true;
    return false;
}

// Whether the key types the letter a caption marks with "&" ("&&" is a plain "&"): a Latin
// letter or digit by its own key, another letter by the key that types it on the Arabic layout.
bool Caption_Accelerator_Is(std::string_view caption, plat::Key_Code key) {
    // The first single "&" decides and the rest of the caption is not read. In "Save && &Exit" the
    // pair is skipped and E is the marked letter. A "&" at the very end marks nothing.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const char32_t marked = utf8_decode_at(caption, i + 1);
        if (marked < 0x80) return std::toupper(static_cast<int>(marked)) == key;
        // A marked letter outside ASCII can match only the keys A to Z; the layout lookup takes
        // the lower-case letter, and the marked one may stand anywhere in the text that key types.
        if (key < 'A' || key > 'Z') return false;
        return plat::Arabic_Key_Text(static_cast<char32_t>(key - 'A' + 'a')).find(marked) !=
               std::u32string::npos;
    }
    return false;
}

Help_Document_Opener& help_opener() {
    static Help_Document_Opener opener = [](const std::string& file) {
        return plat::Open_Help_Document(file);
    };
    return opener;
}

}  // namespace

// Returns the opener that was in use, so the caller can put it back later. An empty opener brings
// back the default one, which leaves fire_help_file with something to call.
Help_Document_Opener Set_Help_Document_Opener(Help_Document_Opener opener) {
    Help_Document_Opener before = std::move(help_opener());
    help_opener() = opener ? std::move(opener)
                           : [](const std::string& file) { return plat::Open_Help_Document(file); };
    return before;
}

// ---- First stage ----------------------------------------------------------------------------

void U_Abs_form::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    if (Process_Form_Keys(key, shift) == Logic_True) {
        key = 0;
        return;
    }
    // From here on the key may have been used without being 0: a page control reports that through
    // its result, so the result is what ends the handling.
    if (Offer_Key_Around_Active(key, shift)) return;
    if (key == plat::vk::F(1) && F_HelpContext > 0) {
        if (plat::Application* app = plat::Application::Instance())
            app->Help_Context(F_HelpContext);
        key = 0;
        return;
    }
    // Process_Form_Keys has already switched the language for Alt+L but let the key go on to the
    // controls around the active one. It ends here, before the base form sees it.
    if (key == 'L' && only(shift, plat::shift::alt)) {
        key = 0;
        return;
    }
    o_Abs_form::KeyDown(key, shift);
    // Tested after the base form has run, so an Escape it used up, leaving the key 0, does not
    // close the form as well.
    if (key == plat::vk::escape && only(shift, 0) && Closes_On_Escape()) {
        key = 0;
        Escape_Dialog();
    }
}

T_Logic U_Abs_form::Process_Form_Keys(plat::Key_Code& key, plat::Shift_State shift) {
    // Ctrl+2 calls the key procedure with 2. When the procedure does not report the key as
    // handled, the key goes on through the later steps.
    if (only(shift, plat::shift::ctrl) && key >= '1' && key <= '3' &&
        Main_Data().Do_Process_Key_Procedure(key - '0') == Logic_True) {
        key = 0;
        return Logic_True;
    }
    if (key == 'L' && only(shift, plat::shift::alt)) {
        // Read before the language changes, so the focus can be given back if the switch moved it
        // and the control can still take it.
        plat::WinControl* active = Get_Active_Control();
        Set_Lang(Get_Other_Lang(Language()));
        if (active != nullptr && ActiveControl() != active && active->CanFocus())
            active->SetFocus();
    }
    return Logic_False;
}

// Climbs from the active control through its parents, so the innermost grid, page control or field
// gets the key first. True means the key is used up and KeyDown stops. A climb that ends without
// meeting this form gives false.
bool U_Abs_form::Offer_Key_Around_Active(plat::Key_Code& key, plat::Shift_State shift) {
    plat::WinControl* active = Get_Active_Control();
    if (active == nullptr) return false;
    // A focused button clicks on Enter rather than passing the focus on.
    if (auto* button = dynamic_cast<plat::Dialog_Key_Target*>(active);
        button != nullptr && key == plat::vk::enter && only(shift, 0) &&
        button->Takes_Dialog_Key(key, true))
        return false;
    for (plat::WinControl* c = active; c != nullptr; c = c->Parent()) {
        // Nothing inside the form took the key, so plain or shifted Tab and Enter become focus
        // moves: Enter goes forward (1), Shift+Enter backward (0). With Ctrl or Alt held the key
        // is left alone.
        if (c == this) {
            const bool plain = only(shift, 0) || only(shift, plat::shift::shift);
            if (!plain || (key != plat::vk::tab && key != plat::vk::enter)) return false;
            GoNextControl(only(shift, plat::shift::shift) ? 0 : 1);
            Validate_Single_Field();
            key = 0;
            return true;
        }
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(c)) {
            // The grid tells that it used the key by setting it to 0; otherwise the climb goes on
            // to whatever surrounds the grid.
            grid->Handle_The_Key(key, shift);
            if (key == 0) return true;
        } else if (auto* pages = dynamic_cast<O_PageControl*>(c)) {
            if (pages->Handle_This_Key(key, shift)) return true;
        } else if (auto* field = dynamic_cast<O_MedControl*>(c);
                   field != nullptr && key == plat::vk::escape && only(shift, 0) &&
                   !In_Grid(field) && field->Is_Value_Changed() == Logic_True) {
            // Escape in a field typed into gives back its value as last accepted; a second
            // Escape goes on to the form.
            field->UnDo();
            Select_For_Typing(field);
            key = 0;
            return true;
        }
    }
    return false;
}

// Validates the form's field when it is the only one that can take the focus, as a focus move then
// has no second field to go to. Only direct children are looked at, and a second focusable field
// ends the search without validating.
void U_Abs_form::Validate_Single_Field() {
    O_Control* single = nullptr;
    for (plat::Control* c : Controls()) {
        auto* field = dynamic_cast<O_Control*>(c);
        if (field == nullptr || !field->CanFocus()) continue;
        if (single != nullptr) return;
        single = field;
    }
    if (single != nullptr) single->DoValidate();
}

// Clicks at most one button and tells whether it did. Children are tried before the control
// itself, and a hidden control rules out everything inside it, so buttons on a hidden panel do not
// answer their shortcuts.
bool Fire_Button_Shortcut(plat::Control* control, plat::Key_Code key, plat::Shift_State shift) {
    if (control == nullptr || !control->Visible()) return false;
    if (auto* windowed = dynamic_cast<plat::WinControl*>(control))
        for (plat::Control* child : std::vector<plat::Control*>(windowed->Controls()))
            if (Fire_Button_Shortcut(child, key, shift)) return true;
    // A shown button's marked caption letter with Alt clicks it as its shortcut does.
    if (auto* plain = dynamic_cast<o_button*>(control);
        plain != nullptr && only(shift, plat::shift::alt) && plain->Enabled() &&
        Caption_Accelerator_Is(plain->Ctrl_Caption(), key)) {
        plain->Click_Button();
        return true;
    }
    auto* button = dynamic_cast<O_UserBtn*>(control);
    // A shortcut of 0 means the button has none, so it is refused before the pressed keys can
    // match it.
    const plat::Shortcut pressed = plat::Make_Shortcut(key, shift);
    if (button == nullptr || button->ShortCut() == 0 || button->ShortCut() != pressed ||
        !button->Enabled())
        return false;
    // The cancel key of the main window cancels the current open form.
    if (button->btn_name() == "SYS_BTN_CANCEL") {
        // The click is passed on only from the master form, and only when the current form's own
        // cancel button has the same shortcut. In other cases the button found here is clicked
        // below.
        U_Abs_form* form = Get_Parent_Abs_Form(button);
        auto* current = dynamic_cast<o_preForm*>(Get_Current_Open_Form());
        if (form != nullptr && form->Is_Master_Form() == Logic_True && current != nullptr &&
            current != form && current->Tool_Bar() != nullptr) {
            O_UserBtn* cancel = current->Tool_Bar()->Button("SYS_BTN_CANCEL");
            if (cancel != nullptr && cancel->ShortCut() == pressed) {
                cancel->Click_Button();
                return true;
            }
        }
    }
    button->Click_Button();
    return true;
}

// ---- Second stage ---------------------------------------------------------------------------

void o_preForm::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                             plat::Shift_State shift) {
    (void)sender;
    // These three get the key by value and cannot use it up, so it still reaches the key action
    // afterwards.
    Trace_Key(key, shift);
    Inspector_Keys(key, shift);
    Help_File_Key(key, shift);
    // Key_To_Action works on an int copy, and whatever it leaves there becomes the key for the
    // steps that follow.
    int code = key;
    const T_Key_Action action = Key_To_Action(code, shift);
    key = static_cast<plat::Key_Code>(code);
    Do_Key_Action(key, action);
    // Buttons come last: a key the action has set to 0 does not also click one.
    if (key != 0 && Fire_Button_Shortcut(this, key, shift)) key = 0;
}

void o_preForm::Trace_Key(plat::Key_Code key, plat::Shift_State shift) {
    if (key == 'Q' && only(shift, plat::shift::ctrl | plat::shift::shift))
        Show_Errors_List(Trace_List());
}

void o_preForm::Inspector_Keys(plat::Key_Code key, plat::Shift_State shift) {
    if (key != plat::vk::F(12) && key != plat::vk::F(10)) return;
    if (!only(shift, plat::shift::ctrl | plat::shift::shift)) return;
    // The active control may sit in another pre-form than the one handling the key; that inner
    // form is then the one named or inspected.
    o_preForm* inspected = this;
    if (plat::WinControl* active = Get_Active_Control())
        if (o_preForm* holder = Get_Parent_PreForm(active)) inspected = holder;
    if (key == plat::vk::F(12))
        Show_Info_Box(Language(), inspected->Name(), inspected->Name());
    else
        Show_Control_Inspector(*this, *inspected);
}

void o_preForm::Help_File_Key(plat::Key_Code key, plat::Shift_State shift) {
    if (key == plat::vk::F(1) && only(shift, plat::shift::alt)) fire_help_file();
}

void o_preForm::fire_help_file() {
    std::string folder = Find_File_Ignore_Case(Program_Path() + "HELP");
    if (folder.empty()) return;
    // Sorting makes the choice independent of the directory's order. If INV.htm and INV.pdf both
    // count as documents for a form named INV, INV.htm is opened. No folder or no matching
    // document means nothing happens.
    std::vector<std::string> files = Get_Dir_Files(folder + "/", Name() + ".*");
    std::sort(files.begin(), files.end());
    // Only a document is opened, never a program placed beside it.
    for (const std::string& file : files)
        if (plat::Is_Help_Document_Type(file)) {
            help_opener()(file);
            return;
        }
}

}  // namespace qzv
