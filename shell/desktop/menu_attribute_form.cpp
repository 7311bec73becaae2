// The menu attribute form: its controls, its start, and the entry's row of S_Menu_Tbl.
#include "shell/desktop/menu_attribute_form.h"

#include "core/field_records.h"
#include "data/client_sessions.h"
#include "data/message_boxes.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/desktop/run_menu_items.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"

namespace qzv {

void TO_Menu_Attribute::Design() {
    set_Name("O_Menu_Attribute");
    set_ClientWidth(420);
    set_Designed_ClientHeight(150);
    set_Position(plat::Form_Position::screen_center);

    auto* prop = plat::Make<O_IFFrmProp>(this);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Parent(this);
    prop->Caption().Assign("مواصفات القائمة", "Menu Property");
    // The opener reads Saved after the closing and frees the form.
    prop->set_release_On_Close(false);
    // Cancel and the window's own close therefore drop the edits without a question.
    prop->set_Confirm_Close(false);
    // The start handler fills the controls from Menu_Item, so the opener has to set Menu_Item
    // before the form starts.
    prop->OnStartForm = [this](plat::Component* sender) { O_IFFrmProp1StartForm(sender); };

    Menu_Caption = Place_Data_Control<O_Text_EDIT>(this, "MENU_CAPTION", 44, 380, "وصف القائمة",
                                                   "Menu Caption");
    Menu_Caption->set_SizeInChar(100);
    InBar = Place_Data_Control<O_CHECKBOX>(this, "IN_BAR", 72, 200, "توضع في الشريط", "in Bar");
    USER_NO = Place_Data_Control<O_EDIT>(this, "USER_NO", 100, 180, "", "");
    USER_NO->set_Dict_ID("S_USER");
    // The user number stays on the form as a data control but is never shown, which is why its
    // captions are empty.
    USER_NO->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);

    Save_btn = Place_Dialog_Button(this, "Save_btn", 90, 112, "&حفظ", "&Save");
    Save_btn->set_OnClick([this](plat::Component* sender) { SAVE_BTNClick(sender); });
    Cancel_btn = Place_Dialog_Button(this, "Cancel_btn", 230, 112, "&إلغاء", "C&ancel");
    Cancel_btn->set_OnClick([this](plat::Component* sender) { Cancel_btnClick(sender); });
}

void TO_Menu_Attribute::O_IFFrmProp1StartForm(plat::Component*) {
    // Cleared at each start, so a result from an earlier showing cannot be read as this one's.
    Saved = Logic_False;
    // Without an entry the controls keep what they hold, and SAVE_BTNClick returns without saving
    // or closing.
    if (Menu_Item == nullptr) return;
    Menu_Caption->set_AText(Menu_Item->ACaption());
    Menu_Caption->set_LText(Menu_Item->LCaption());
    InBar->set_AsLogic(Menu_Item->F_In_Bar);
}

void TO_Menu_Attribute::SAVE_BTNClick(plat::Component*) {
    if (Menu_Item == nullptr) return;
    // The raw captions and the mark are kept because the entry itself is changed before the save
    // is known to succeed.
    const std::string old_acaption = Menu_Item->Raw_ACaption();
    const std::string old_lcaption = Menu_Item->Raw_LCaption();
    const T_Logic old_in_bar = Menu_Item->F_In_Bar;
    // The entry is changed first because Menu2Flds builds the row from the entry, not from the
    // controls.
    Menu_Item->set_ACaption(Menu_Caption->AText());
    Menu_Item->set_LCaption(Menu_Caption->LText());
    Menu_Item->Assign_Caption();
    Menu_Item->F_In_Bar = InBar->AsLogic();
    // One row per company and entry, as every writer of the menu rows keys it.
    O_Flds row;
    Menu_Item->Menu2Flds(row);
    // Main_menu_Id comes from the opener, while session and module come from the entry. Zero means
    // the row was stored.
    const int r = Save_Menu_Row(Menu_Item->session_id(), Menu_Item->Module_Id(), Main_menu_Id, row);
    if (r != 0) {
        // The entry stays as stored, ready for another try or a cancel.
        Menu_Item->set_ACaption(old_acaption);
        Menu_Item->set_LCaption(old_lcaption);
        Menu_Item->F_In_Bar = old_in_bar;
        Show_Error_Msg(Language(), r);
        // Returns without closing, so the typed text stays in the controls for another try.
        return;
    }
    // Set before Close, since the opener reads it once the form has closed.
    Saved = Logic_True;
    Close();
}

void TO_Menu_Attribute::Cancel_btnClick(plat::Component*) {
    // Tells the opener that the entry was left unchanged, so it has nothing to refresh.
    Saved = Logic_False;
    Close();
}

}  // namespace qzv
