// The caption dialog: its layout and its modal asking.
#include "reports/engine/desktop/caption_dialog.h"

#include "platform/gui/basic_controls.h"
#include "platform/gui/edits.h"

namespace qzv {

namespace {

// The edit stands where the caption area of its 60 pixels ends.
constexpr int Caption_Width = 60;

// Asks the operator for one line of text in a modal window and hands it back on acceptance.
// Ask_Rep_Config_Caption makes the window, sets its language and waits in ShowModal; each button
// closes the window, and the Accepted mark tells afterwards which way it ended. The helper here
// gives both buttons the same size and height on the form, leaving the name, left edge and click
// action to the caller.
plat::Button* Make_Dialog_Button(plat::Form* form, const char* name, int left,
                                 plat::Notify_Event on_click) {
    auto* button = plat::Make<plat::Button>(form);
    button->set_Name(name);
    button->set_Parent(form);
    button->SetBounds(left, 90, 53, 20);
    button->OnClick = std::move(on_click);
    return button;
}

}  // namespace

void TRep_Config_Caption::Create() {
    plat::Form::Create();
    set_Name("Rep_Config_Caption");
    set_BorderStyle(plat::Border_Style::single);
    set_ClientWidth(425);
    set_ClientHeight(133);
    set_Position(plat::Form_Position::screen_center);
    Rep_Config_Caption_Ctrl = plat::Make<plat::Edit>(this);
    Rep_Config_Caption_Ctrl->set_Name("Rep_Config_Caption_Ctrl");
    Rep_Config_Caption_Ctrl->set_Parent(this);
    // The left edge is 8 + 60 = 68, so the edit ends at 317 within the window's 425.
    Rep_Config_Caption_Ctrl->SetBounds(8 + Caption_Width, 48, 249, 20);
    Rep_Config_Caption_Ctrl->set_MaxLength(40);
    Accept_Btn = Make_Dialog_Button(this, "Accept_Btn", 75,
                                    [this](plat::Component* sender) { Accept_BtnClick(sender); });
    Cancel_Btn = Make_Dialog_Button(this, "Cancel_Btn", 299,
                                    [this](plat::Component* sender) { Cancel_BtnClick(sender); });
    // Not accepted is the starting state, so closing the window by other means than Accept counts
    // as cancelling.
    Accepted = Logic_False;
}

void TRep_Config_Caption::Set_Language(T_Language language) {
    const bool arabic = language == ARABIC;
    set_BiDiMode(arabic ? plat::BiDi_Mode::right_to_left : plat::BiDi_Mode::left_to_right);
    Accept_Btn->set_Caption(arabic ? "م&وافق" : "&Accept");
    Cancel_Btn->set_Caption(arabic ? "&إلغاء" : "&Cancel");
}

void TRep_Config_Caption::Accept_BtnClick(plat::Component*) {
    // The mark is set before closing, since it is what the caller reads once the modal loop ends.
    Accepted = Logic_True;
    Close();
}

void TRep_Config_Caption::Cancel_BtnClick(plat::Component*) { Close(); }

std::string Ask_Rep_Config_Caption(std::string_view session_id, T_Language language) {
    (void)session_id;  // the dialog reads nothing of the session
    std::string caption;
    // The dialog has no owner component, so this holder keeps it alive until the text has been
    // read.
    plat::Owned<TRep_Config_Caption> dialog(plat::Make<TRep_Config_Caption>(nullptr));
    dialog->Set_Language(language);
    dialog->ShowModal();
    // An accepted but blank edit and a cancelled dialog both give an empty text, so callers cannot
    // tell them apart.
    if (dialog->Accepted == Logic_True) caption = dialog->Rep_Config_Caption_Ctrl->Text();
    return caption;
}

}  // namespace qzv
