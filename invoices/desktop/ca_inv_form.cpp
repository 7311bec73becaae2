// The cash invoice form and its bonus paid as goods.
#include "invoices/desktop/ca_inv_form.h"

#include "bonus/bonus_as_items.h"
#include "bonus/desktop/pay_by_month_form.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/ds_master_forms.h"
#include "invoices/inv_return_rules.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// Make_Bonus_Payment shows one of these two message numbers and returns it; the Before_Save step
// in Design turns a nonzero return into a refused save.
constexpr int Ca_Inv_Msg_No_Payment_Doc = 20067;
constexpr int Ca_Inv_Msg_Bonus_Calc = 20068;

}  // namespace

TD_E_CA_INV::TD_E_CA_INV(plat::Component* owner) : TD_E_ABS_INV(owner, "D_E_CA_INV") {}

// The base design runs first because the code below looks up Offer_BP_Btn and DS_SHIPMENT, which
// it does not create itself. The validation, start and save handlers already in place are captured
// before they are replaced and are called first, so the steps of the abstract form are kept.
void TD_E_CA_INV::Design() {
    TD_E_ABS_INV::Design();
    auto* bonus = plat::Make<O_Num_EDIT>(this);
    Setup_Leaf_Ctrl(bonus, "BONUS_AMOUNT", "قيمة المكافأة", "Bonus Amount", "ACC_CURR_RATE",
                    CONTROL_IS_DISPLAYED_NON_STOP);
    Place_In_Header(bonus);
    auto* payment = plat::Make<O_EDIT>(this);
    Setup_Leaf_Ctrl(payment, "DS_PAY_FOR_DISTR", "مستند المكافأة", "Bonus Doc.", "RELATED_DOC_ID",
                    CONTROL_IS_DISPLAYED_NON_STOP);
    payment->set_Dict_ID("DS_PAY_FOR_DISTR");
    Place_In_Header(payment);
    auto* net_amount = plat::Make<O_Num_EDIT>(this);
    Setup_Leaf_Ctrl(net_amount, "INV_NET_AMOUNT", "صافي القيمة", "Net Amount", "",
                    CONTROL_IS_DISPLAYED_NON_STOP);
    Place_In_Header(net_amount);
    // The bonus follows the offers step, so it is worked out from TAXED_NET as that step left it.
    Button("Offer_BP_Btn")->set_OnClick([this](plat::Component* sender) {
        Offer_BP_BtnClick(sender);
        Calc_Bonus_As_Goods();
    });
    Add_Leaf_Button("View_bonus_Btn", "عرض المكافأة", "View Bonus")
        ->set_OnClick([this](plat::Component*) { View_bonus_BtnClick(); });
    // An invoice a shipment drives shows no bonus of its own: the button goes when the form
    // starts with a shipment or one is put in afterwards.
    auto* shipment = dynamic_cast<O_Control*>(Ctrl("DS_SHIPMENT"));
    shipment->set_OnValidate([this, before = shipment->OnValidate()](O_Control* s, T_Logic& ok) {
        if (before) before(s, ok);
        Show_View_Bonus();
    });
    O_DEFrmProp* prop = Properties();
    prop->OnStartForm = [this, start = prop->OnStartForm](plat::Component* s) {
        if (start) start(s);
        Show_View_Bonus();
    };
    // A refusal by the earlier handler skips this step, so no payment document is made for an
    // invoice that is already turned down.
    prop->Before_Save = [this, before = prop->Before_Save](T_Logic& ok) {
        if (before) before(ok);
        if (ok != Logic_False && Make_Bonus_Payment() != 0) ok = Logic_False;
    };
    // Naming waits until after the save because it passes DOC_ID, the number of the saved invoice,
    // to the payment document.
    prop->After_Save = [this, after = prop->After_Save](T_Logic& ok) {
        if (after) after(ok);
        if (ok != Logic_False && Name_Bonus_Payment() != 0) ok = Logic_False;
    };
}

// The net amount is read back from the controls, so it has to follow the base totals. The base
// result is returned unchanged.
T_Logic TD_E_CA_INV::Calc_Totals() {
    const T_Logic done = TD_E_ABS_INV::Calc_Totals();
    Show_Net_Amount();
    return done;
}

// With 500 in TAXED_NET and 120 in BONUS_AMOUNT it shows 380. Call it again after either control
// changes.
void TD_E_CA_INV::Show_Net_Amount() {
    Show_Total("INV_NET_AMOUNT",
               Str_To_Num(Ctrl_Text("TAXED_NET")) - Str_To_Num(Ctrl_Text("BONUS_AMOUNT")));
}

void TD_E_CA_INV::Calc_Bonus_As_Goods() {
    Calc_Bonus_Amount();
    Show_Net_Amount();
}

void TD_E_CA_INV::Calc_Bonus_Amount() {
    // Leaving here keeps BONUS_AMOUNT as it stands; it is not set to zero.
    if (!Is_Empty_Text(Ctrl_Text("DS_SHIPMENT"))) return;
    const long double max_late = Str_To_Num(DS_Param("DS_MAX_LATE_BONUS_AS_ITEMS"));
    const long double max_month = Str_To_Num(DS_Param("DS_MAX_BONUS_AS_ITEMS"));
    // One limit is enough to go on: 0 and 300 continues, 0 and 0 stops.
    if (max_late == 0 && max_month == 0) return;
    const T_Bonus_As_Items payable =
        Get_Distr_Bonus_As_Items(session_id(), Ctrl_Text("DISTR_ID"), Ctrl_Text("DOC_DATE"));
    set_Ctrl_Text("BONUS_AMOUNT", Num_To_Str(Bonus_As_Goods(payable.Late, payable.Month,
                                                            Str_To_Num(Ctrl_Text("TAXED_NET")),
                                                            max_late, max_month)));
}

int TD_E_CA_INV::Make_Bonus_Payment() {
    const long double bonus = Str_To_Num(Ctrl_Text("BONUS_AMOUNT"));
    if (!Is_Empty_Text(Ctrl_Text("DS_SHIPMENT")) || bonus == 0) return 0;
    const T_Bonus_Payment_Doc doc =
        Make_Bonus_Payment_Doc(session_id(), Ctrl_Text("DISTR_ID"), Ctrl_Text("DOC_DATE"));
    // The id is written before the checks, so an empty one also clears the id an earlier attempt
    // left in the control.
    set_Ctrl_Text("DS_PAY_FOR_DISTR", doc.Id);
    int error = 0;
    // The amounts are compared only when a document was made, and exactly: a bonus of 150 against
    // a document of 120 gives 20068.
    if (Is_Empty_Text(doc.Id))
        error = Ca_Inv_Msg_No_Payment_Doc;
    else if (doc.Amount != bonus)
        error = Ca_Inv_Msg_Bonus_Calc;
    if (error != 0) {
        Show_Error_Msg(Language(), error);
        return error;
    }
    set_Ctrl_Text("BONUS_AMOUNT", Num_To_Str(doc.Amount));
    Show_Net_Amount();
    return 0;
}

int TD_E_CA_INV::Name_Bonus_Payment() {
    const std::string pay_id = Ctrl_Text("DS_PAY_FOR_DISTR");
    // Without a payment document there is nothing to name, and returning 0 lets the save go ahead.
    if (Is_Empty_Text(pay_id)) return 0;
    // The captions come from the dictionary of the DOC_ID control. If it is not found they stay
    // empty and the naming still runs.
    const O_Dict* dict = Get_Dict_By_Id(session_id(), Ctrl("DOC_ID")->Dict_ID());
    const std::string a_caption = dict ? dict->Caption().AText() : std::string();
    const std::string l_caption = dict ? dict->Caption().LText() : std::string();
    const int error = Name_Bonus_Payment_Doc(session_id(), pay_id, a_caption, l_caption,
                                             Language() == ARABIC, Ctrl_Text("DOC_ID"));
    if (error != 0) Show_Error_Msg(Language(), error);
    return error;
}

void TD_E_CA_INV::Show_View_Bonus() {
    Button("View_bonus_Btn")->set_Visible(Is_Empty_Text(Ctrl_Text("DS_SHIPMENT")));
}

void TD_E_CA_INV::View_bonus_BtnClick() {
    // The form has no owner component, so this holder frees it on return, after ShowModal has
    // ended.
    plat::Owned<TT_DS_PAY_FOR_DISTR_BY_MONTH> pay(
        plat::Make<TT_DS_PAY_FOR_DISTR_BY_MONTH>(nullptr));
    pay->set_session_id(session_id());
    pay->set_Owner_Module_Id(Owner_Module_Id());
    pay->set_Language(Language());
    pay->Activate_Form();
    pay->Clear_Form();
    // Shown only: no buttons, the distributor fixed by the invoice, held months listed.
    pay->f_from_what = fw_for_show;
    pay->Hide_All_Buttons();
    Force_Master_Ctrl_Mode(pay->Ctrl("DISTR_ID"), CONTROL_IS_ALWAYS_HIDDEN);
    // The date goes in before the distributor, so it is already set when the distributor's
    // validation runs.
    pay->Ctrl("DOC_DATE")->set_AsDate(dynamic_cast<O_Control*>(Ctrl("DOC_DATE"))->AsDate());
    pay->Ctrl("DOC_DATE")->Force_DoValidate();
    pay->Ctrl("DISTR_ID")->set_AsText(Ctrl_Text("DISTR_ID"));
    pay->Ctrl("DISTR_ID")->Force_DoValidate();
    pay->DISTR_GRID->Adjust_Grid();
    pay->ShowModal();
}

}  // namespace qzv
