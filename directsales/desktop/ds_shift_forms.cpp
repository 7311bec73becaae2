// The shift process forms.
#include "directsales/desktop/ds_shift_forms.h"

#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/ds_shifts.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

O_EDIT* Shift_Edit(O_Form* form, const char* id, int top, const char* a_caption,
                   const char* l_caption) {
    auto* edit = plat::Make<O_EDIT>(form);
    edit->set_Name(id);
    edit->set_Parent(form);
    edit->set_ID(id);
    edit->set_Caption_Width(140);
    edit->SetBounds(16, top, 320, 22);
    edit->Caption().Assign(a_caption, l_caption);
    return edit;
}

}  // namespace

void TP_DS_OPEN_SHIFT::Design() {
    set_Name(f_opening ? "P_DS_OPEN_SHIFT" : "P_DS_CLOSE_SHIFT");
    auto* prop = plat::Make<O_PFrmProp>(this);
    prop->set_Parent(this);
    prop->set_Id("P_DS_OPEN_SHIFT");
    prop->set_Dict_ID("DS_SHIFT");
    prop->set_clear_after_process(Logic_True);
    prop->Caption().Assign(f_opening ? "فتح وردية" : "إقفال وردية",
                           f_opening ? "Open Shift" : "Close Shift");
    prop->OnDoIt = [this](plat::Component*) { Process(); };
    O_EDIT* shift = Shift_Edit(this, "SHIFT_ID", 20, "رقم الوردية", "Shift ID");
    shift->set_Dict_ID("DS_SHIFT");
    shift->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Shift_Validate(sender, ok); });
    SHIFT_ID = shift;
    if (f_opening) {
        OPEN_DATE = Shift_Edit(this, "OPEN_DATE", 50, "تاريخ الفتح", "Open Date");
        OPEN_DATE->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    }
    SetBounds(0, 0, 360, 100);
}

void TP_DS_OPEN_SHIFT::Shift_Validate(O_Control* sender, T_Logic& ok) {
    const std::string id = Trim_Text(sender->AsText());
    std::string open_date;
    const int refused = f_opening ? Check_Shift_Opening(session_id(), id, open_date)
                                  : Check_Shift_Closing(session_id(), id);
    if (refused != 0) {
        Show_Error_Msg(Language(), refused);
        ok = Logic_False;
        return;
    }
    if (OPEN_DATE != nullptr) OPEN_DATE->set_AsText(open_date);
}

void TP_DS_OPEN_SHIFT::Process() {
    const std::string id = Trim_Text(SHIFT_ID->AsText());
    const int saved = f_opening ? Save_Shift_Opened(session_id(), id, OPEN_DATE->AsText())
                                : Save_Shift_Closed(session_id(), id);
    set_Op_error(saved);
}

}  // namespace qzv
