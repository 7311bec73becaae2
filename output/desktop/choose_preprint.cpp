// The choice among a form's alternative print layouts.
#include "output/desktop/choose_preprint.h"

#include <utility>

#include "output/desktop/form_preprint.h"
#include "platform/gui/keys.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_list_box.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Shows a form's alternative layouts as a checked list and prints the checked ones from within the
// dialog when OK is pressed. Choose_Preprint therefore has to hand over the form, device, file
// list and entries before showing it, and takes the file list back afterwards. Double click and
// Enter both go through OK_BtnClick, so the test for an empty selection and the printing exist
// once.
constexpr int Data_Is_Empty = -1235;

// The buttons share one row and differ in their left edge: 10, 120 and 230 with a width of 90
// leave gaps of 20.
O_UserBtn* Make_Preprint_Button(TChoose_Preprint* form, const char* name, int left,
                                const char* a_caption, const char* l_caption,
                                plat::Notify_Event on_click) {
    auto* button = plat::Make<O_UserBtn>(form);
    button->set_Name(name);
    button->set_Parent(form);
    button->SetBounds(left, 252, 90, 24);
    button->Caption().Assign(a_caption, l_caption);
    button->set_OnClick(std::move(on_click));
    return button;
}

}  // namespace

void TChoose_Preprint::Design() {
    set_Name("Choose_Preprint");
    set_ClientWidth(330);
    set_Designed_ClientHeight(288);
    set_Position(plat::Form_Position::screen_center);
    auto* prop = plat::Make<O_IFFrmProp>(this);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("CHOOSE_PREPRINT");
    prop->Caption().Assign("إختيار نموذج طباعة", "Choose Preprint");
    // The opener frees the form after the closing.
    prop->set_release_On_Close(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_IFFrmProp1StartForm(sender); };
    ITEMS_LIST = plat::Make<O_check_ListBox>(this);
    ITEMS_LIST->set_Name("ITEMS_LIST");
    ITEMS_LIST->set_Parent(this);
    ITEMS_LIST->SetBounds(10, 40, 310, 204);
    OK_Btn = Make_Preprint_Button(this, "OK_Btn", 10, "م&وافق", "&OK",
                                  [this](plat::Component* sender) { OK_BtnClick(sender); });
    SELECT_ALL_BTN =
        Make_Preprint_Button(this, "SELECT_ALL_BTN", 120, "إختيار الكل", "Select ALL",
                             [this](plat::Component* sender) { SELECT_ALL_BTNClick(sender); });
    Cancel_Btn = Make_Preprint_Button(this, "Cancel_Btn", 230, "&إلغاء", "&Cancel",
                                      [this](plat::Component* sender) { Cancel_BtnClick(sender); });
    // A starting language; Choose_Preprint replaces it with that of the form being printed.
    set_Language(LATIN);
    set_KeyPreview(true);
    OnKeyUp = [this](plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift) {
        FormKeyUp(sender, key, shift);
    };
}

void TChoose_Preprint::O_IFFrmProp1StartForm(plat::Component*) {
    OK_Close = Logic_False;
    // The handler checks no item by itself, so a double click with nothing checked ends in the
    // same message as OK.
    ITEMS_LIST->set_OnDblClick([this](plat::Component* sender) { OK_BtnClick(sender); });
}

void TChoose_Preprint::OK_BtnClick(plat::Component*) {
    if (ITEMS_LIST->select_count() == 0) {
        Execute_Error(Data_Is_Empty);
        return;
    }
    // Set before printing: it records that OK was accepted, not that a layout was printed.
    OK_Close = Logic_True;
    // Positions match the list's items, so index i serves both the check mark and the layout name.
    const Text_Lines layouts = ITEMS_LIST->Items_Buffer();
    for (int i = 0; i < ITEMS_LIST->Items_Count(); ++i) {
        // Without a form nothing is printed, but the dialog still closes as accepted.
        if (!ITEMS_LIST->get_checked(i) || Form == nullptr) continue;
        // Any result but Logic_False counts as handled and ends the work on this layout. The
        // fallbacks run per layout: if two checked names both fail, the fallback is printed twice.
        if (Print_Preprinted_Form(*Form, layouts[i], Print_Device, 0, &Print2File_Name_List) !=
            Logic_False)
            continue;
        if (Print_Form_Preprinted(*Form, Print_Device, &Print2File_Name_List, 0) == Logic_False)
            Print_Form_As_Laid_Out(*Form, Print_Device, &Print2File_Name_List);
    }
    Close();
}

void TChoose_Preprint::Cancel_BtnClick(plat::Component*) {
    OK_Close = Logic_False;
    Close();
}

// Only sets the check marks; printing still waits for OK.
void TChoose_Preprint::SELECT_ALL_BTNClick(plat::Component*) { ITEMS_LIST->check_all(); }

void TChoose_Preprint::FormKeyUp(plat::Component*, plat::Key_Code& key, plat::Shift_State) {
    if (key == plat::vk::enter) OK_BtnClick(OK_Btn);
}

// Items are appended in the order of the entries, which becomes the printing order.
void TChoose_Preprint::Load_Entries(const O_Form_Preprint_Entries& entries) {
    for (int i = 0; i < entries.count(); ++i) {
        const O_Form_Preprint* entry = entries.Item(i);
        ITEMS_LIST->Add_Item(entry->ADescr, entry->LDescr, entry->File_Name);
    }
}

void Choose_Preprint(o_preForm& form, const O_Form_Preprint_Entries& entries,
                     T_Printing_Device device, Text_Lines& files) {
    // The dialog is freed here at the end of the scope, which is why Design turns off release on
    // closing: otherwise the file list would be read from a freed form and the form freed twice.
    plat::Owned<TChoose_Preprint> dialog(plat::Make<TChoose_Preprint>(nullptr));
    dialog->set_session_id(form.session_id());
    dialog->Form = &form;
    dialog->Print_Device = device;
    // The dialog works on its own copy, so names already in the list are passed along, and Cancel
    // hands them back unchanged.
    dialog->Print2File_Name_List = files;
    dialog->Load_Entries(entries);
    dialog->set_Language(form.Language());
    dialog->Show_Form(Logic_True, Logic_True);
    files = dialog->Print2File_Name_List;
}

}  // namespace qzv
