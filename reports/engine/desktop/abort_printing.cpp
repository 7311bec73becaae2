// The printing-status dialog.
#include "reports/engine/desktop/abort_printing.h"

#include "platform/gui/basic_controls.h"

namespace qzv {

// Builds a small fixed window with a status label, a page number and a button that sets a flag.
// Pressing the button neither closes the window nor stops anything by itself; the flag stays set
// until Create runs again or other code clears it.
void TABORT_PRINTING::Create() {
    plat::Form::Create();
    set_Name("ABORT_PRINTING");
    set_BorderStyle(plat::Border_Style::single);
    set_ClientWidth(300);
    set_ClientHeight(120);
    set_Position(plat::Form_Position::screen_center);
    Printing_Lbl = plat::Make<plat::Label>(this);
    Printing_Lbl->set_Name("Printing_Lbl");
    Printing_Lbl->set_Parent(this);
    Printing_Lbl->SetBounds(20, 15, 260, 20);
    Page_Lbl = plat::Make<plat::Label>(this);
    Page_Lbl->set_Name("Page_Lbl");
    Page_Lbl->set_Parent(this);
    Page_Lbl->SetBounds(20, 40, 260, 20);
    Abort_Btn = plat::Make<plat::Button>(this);
    Abort_Btn->set_Name("Abort_Btn");
    Abort_Btn->set_Parent(this);
    Abort_Btn->SetBounds(75, 75, 150, 25);
    Abort_Btn->OnClick = [this](plat::Component* sender) { Abort_BtnClick(sender); };
    Aborted = false;
    // This comes last because Set_Language writes through the label and button pointers made
    // above.
    Set_Language(LATIN);
}

void TABORT_PRINTING::Set_Language(T_Language language) {
    const bool arabic = language == ARABIC;
    set_BiDiMode(arabic ? plat::BiDi_Mode::right_to_left : plat::BiDi_Mode::left_to_right);
    set_Caption(arabic ? "حالة طباعة" : "Printing Status");
    Printing_Lbl->set_Caption(arabic ? "طباعة..." : "Printing...");
    Abort_Btn->set_Caption(arabic ? "إلغاء الطباعة" : "&Abort Printing");
}

// The label holds the bare number, so it needs no translation when the language changes.
void TABORT_PRINTING::Show_Page(int page) { Page_Lbl->set_Caption(std::to_string(page)); }

// Repeated clicks are harmless, as the flag is just set again.
void TABORT_PRINTING::Abort_BtnClick(plat::Component*) { Aborted = true; }

}  // namespace qzv
