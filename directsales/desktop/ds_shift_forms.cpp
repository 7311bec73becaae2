// The shift process forms.
#include "directsales/desktop/ds_shift_forms.h"

#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_master_rules.h"
#include "directsales/kernel/ds_shifts.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

template <class T = O_EDIT>
T* Shift_Edit(O_Form* form, const char* id, int top, const char* a_caption, const char* l_caption) {
    auto* edit = plat::Make<T>(form);
    edit->set_Name(id);
    edit->set_Parent(form);
    edit->set_ID(id);
    edit->set_Caption_Width(140);
    edit->SetBounds(16, top, 320, 22);
    edit->Caption().Assign(a_caption, l_caption);
    return edit;
}

// The user's name beside the user id, read from the user's row, never saved.
void Shift_Users_Rules(TDS_Master_Form& form) {
    Code_Grid_Rules(form);
    Code_Name_Column(form, "USER_NAME", "USER_NO");
}

void Shift_Rules(TDS_Master_Form& form) {
    Shift_Users_Rules(form);
    // The first opening takes INIT_DATE as its business date: once opened, the date stays.
    Enter_When(form, "INIT_DATE",
               [&form] { return form.Ctrl("LAST_OPEN_DATE")->Empty_Data() == Logic_True; });
    // A new shift is saved closed: the opening form refuses a shift of no status.
    form.Properties()->Before_Save = [&form](T_Logic&) {
        auto* status = static_cast<o_radiogroupbox*>(form.Ctrl("SHIFT_STATUS"));
        if (Trim_Text(status->AsText()).empty()) status->set_RadioChecked(0);
    };
}

}  // namespace

T_Master_Member DS_Shift_Member() {
    constexpr auto Date = T_Master_Ctrl::Date;
    T_Master_Field status{"SHIFT_STATUS",
                          "SHIFT_STATUS",
                          T_Master_Ctrl::Radio,
                          "الحالة",
                          "Status",
                          0,
                          "",
                          {{"مغلقة", "Closed"}, {"مفتوحة", "Opened"}},
                          true,
                          true};
    T_Master_Field last_open{"LAST_OPEN_DATE",
                             "LAST_OPEN_DATE",
                             Date,
                             "تاريخ آخر فتح",
                             "Last Open Date",
                             0,
                             "",
                             {},
                             true,
                             true};
    return {"TB_DS_SHIFT",
            "B_DS_SHIFT",
            "B_DS_SHIFT",
            "DS_SHIFT",
            "DS_SHIFT_TBL",
            "SHIFT_ID",
            "الورديات",
            "SHifts Definition",
            T_Master_Key_Rule::On_Change,
            true,
            {std::move(status),
             {"INIT_DATE", "INIT_DATE", Date, "تاريخ بداية التشغيل", "Initial Open Date"},
             std::move(last_open)},
            {{"DS_SHIFT_USERS_TBL",
              {{"USER_NO", "USER_NO", IS_EDIT_COLUMN, "المستخدم", "User", "S_USER"},
               {"USER_NAME", "", IS_TEXT_COLUMN, "الاسم", "Name", "", false}}}},
            Shift_Rules};
}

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
    // Below the form's tool bar.
    O_EDIT* shift = Shift_Edit(this, "SHIFT_ID", 40, "رقم الوردية", "Shift ID");
    shift->set_Dict_ID("DS_SHIFT");
    shift->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Shift_Validate(sender, ok); });
    SHIFT_ID = shift;
    if (f_opening) {
        // The business date shown as a date, blank until a shift is chosen; it is the shift's
        // own date, not one of the company's periods.
        auto* date = Shift_Edit<O_Date_EDIT>(this, "OPEN_DATE", 70, "تاريخ الفتح", "Open Date");
        date->set_OnInitData([](O_Control*) {});
        date->set_Validate_Period(false);
        date->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
        OPEN_DATE = date;
    }
    SetBounds(0, 0, 360, f_opening ? 110 : 80);
}

void TP_DS_OPEN_SHIFT::Shift_Validate(O_Control* sender, T_Logic& ok) {
    const std::string id = Trim_Text(sender->AsText());
    // Nothing chosen yet, or the form cleared after its process: leaving the empty id, as the
    // form closes, is no error (the process refuses it).
    if (Is_Empty_Value(id)) {
        if (OPEN_DATE != nullptr) OPEN_DATE->set_AsText("");
        return;
    }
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
    if (Is_Empty_Value(id)) {
        set_Op_error(DS_Shift_Not_Found);
        return;
    }
    const int saved = f_opening ? Save_Shift_Opened(session_id(), id, OPEN_DATE->AsText())
                                : Save_Shift_Closed(session_id(), id);
    set_Op_error(saved);
}

}  // namespace qzv
