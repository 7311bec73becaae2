// The shipment voiding form.
#include "shipments/desktop/shipment_voiding_form.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/sa_params.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"

namespace qzv {

namespace {

// Voids the effect of a shipment, or takes the voiding back, through a process dialog. Design lays
// out the controls and binds the two handlers: validating the number loads the shipment, checks
// its date against the void date and fills the display fields, and running the process hands the
// loaded record to Void_Shipment with the state of the VOID box. F_Shipment carries the record
// from the first handler to the second, so a number has to pass validation before the process has
// anything to work on.
constexpr int Voiding_Caption_Width = 130;

O_EDIT* Place_Voiding_Shown(O_Form* form, const char* id, int left, int top,
                            std::string_view a_caption, std::string_view l_caption) {
    return Place_Captioned(plat::Make<O_EDIT>(form), form, id, left, top, 280,
                           Voiding_Caption_Width, a_caption, l_caption,
                           CONTROL_IS_DISPLAYED_NON_STOP);
}

}  // namespace

TP_DS_Shipment_Voiding::TP_DS_Shipment_Voiding(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_Shipment_Voiding::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_VOIDING", 620, 300, "إلغاء تأثير بوليصة",
                     "Shipment Voiding");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIPMENT_VOIDING");
    prop->set_clear_after_process(Logic_True);
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };

    DS_SHIPMENT =
        Place_Captioned(plat::Make<O_EDIT>(this), this, "DS_SHIPMENT", 10, 44, 280,
                        Voiding_Caption_Width, "رقم البوليصة", "Shipment", CONTROL_IS_EDITED);
    DS_SHIPMENT->set_Dict_ID("DS_SHIPMENT");
    DS_SHIPMENT->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DS_SHIPMENTValidate(sender, ok); });
    // The search offers only the shipments that may be voided.
    DS_SHIPMENT->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where(Shipment_Status_Changeable_Filter("A."));
    });
    VOID = Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "VOID", 310, 44, 280,
                           Voiding_Caption_Width, "ملغي التأثير", "Void", CONTROL_IS_EDITED);
    VOID_DATE = Place_Voiding_Shown(this, "VOID_DATE", 10, 74, "تاريخ الإلغاء", "Void Date");
    // DS_SHIPMENTValidate sets this date again for each number entered, so it follows a shift
    // opened or closed while the form stays up.
    VOID_DATE->set_OnInitData([this](O_Control* c) { c->set_AsText(Shift_Date()); });
    Place_Voiding_Shown(this, "SHIPMENT_STATUS", 310, 74, "الحالة", "Status");
    Place_Voiding_Shown(this, "DISTR_ID", 10, 104, "رقم العضو", "Distr Id");
    Place_Voiding_Shown(this, "DOC_DATE", 310, 104, "التاريخ", "Date");
    Place_Voiding_Shown(this, "SHIP_AMOUNT_INV_ID", 10, 134, "فاتورة الشحن", "Shipment Inv.");
    Place_Voiding_Shown(this, "WEIGHT_INV_AMOUNT", 310, 134, "قيمة الشحن", "Weight Value");
    Place_Voiding_Shown(this, "SHIP_AMOUNT_RET_INV_ID", 10, 164, "مرتجع الشحن", "Shipment Ret.");
    Place_Voiding_Shown(this, "INVOICES_TOTAL", 310, 164, "إجمالي الفواتير", "Invoices Total");
    Place_Voiding_Shown(this, "RETURN_TOTAL", 10, 194, "إجمالي المرتجع", "Return Total");
}

std::string TP_DS_Shipment_Voiding::Shift_Date() {
    std::string shift_id, shift_date;
    // The shift's date counts only when the lookup gives 0 and the date is filled; in the other
    // cases today's date is taken without a message.
    if (Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date) ==
            0 &&
        !Is_Empty_Value(shift_date))
        return shift_date;
    return Today_Date_Text();
}

void TP_DS_Shipment_Voiding::Show_Shipment() {
    const struct {
        const char* id;
        std::string text;
    } shown[] = {
        {"DISTR_ID", F_Shipment.Distr_Id},
        {"DOC_DATE", F_Shipment.Doc_Date},
        {"SHIP_AMOUNT_INV_ID", F_Shipment.Charge_Inv_Id},
        {"WEIGHT_INV_AMOUNT", Num_To_Text(F_Shipment.Charge_Net)},
        {"SHIP_AMOUNT_RET_INV_ID", F_Shipment.Charge_Ret_Id},
        {"INVOICES_TOTAL", Num_To_Text(F_Shipment.Invoices_Total)},
        {"RETURN_TOTAL", Num_To_Text(F_Shipment.Return_Total)},
    };
    // The ids must match those given to Place_Voiding_Shown in Design. One without a control is
    // passed over silently, so a renamed control would just stay unfilled.
    for (const auto& s : shown)
        if (auto* control = dynamic_cast<O_Control*>(Find_Component(s.id)))
            control->set_AsText(s.text);
}

void TP_DS_Shipment_Voiding::DS_SHIPMENTValidate(O_Control* sender, T_Logic& ok) {
    // The button goes on first because the shipment entered before may have left it off at the end
    // of this handler.
    PForm_ToolBar()->Status_Btn("SYS_BTN_PROCESS", Logic_True);
    if (sender->Empty_Data() == Logic_True) return;
    T_Voiding_Shipment shipment;
    int result = Load_Voiding_Shipment(session_id(), sender->AsText(), shipment);
    // The date has to be refreshed here, before the check below reads it back from the control.
    VOID_DATE->set_AsText(Shift_Date());
    if (result == 0)
        result = Check_Void_Date(shipment.Doc_Date, VOID_DATE->AsText(),
                                 static_cast<int>(Get_SA_Params().Num("DS_MAX_CR_RET_DAYS")));
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
        return;
    }
    F_Shipment = shipment;
    Show_Shipment();
    if (auto* status = dynamic_cast<O_Control*>(Find_Component("SHIPMENT_STATUS")))
        status->set_AsText(Language() == ARABIC ? Shipment_Status_Arabic_Text(F_Shipment.Status)
                                                : Shipment_Status_English_Text(F_Shipment.Status));
    // The number is still accepted: ok is left alone and the shipment stays shown with its totals,
    // and only the process button goes off.
    if (!Shipment_Goods_Returned(F_Shipment))
        PForm_ToolBar()->Status_Btn("SYS_BTN_PROCESS", Logic_False);
}

void TP_DS_Shipment_Voiding::O_PFrmProp1DoIt(plat::Component*) {
    // No shipment has passed validation yet, so the run ends without an error.
    if (F_Shipment.Id.empty()) return;
    const T_Charge_Writer writer{this, F_Shipment.Id, foSave};
    const int result =
        Void_Shipment(session_id(), writer, F_Shipment, VOID->Checked(), VOID_DATE->AsText());
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

}  // namespace qzv
