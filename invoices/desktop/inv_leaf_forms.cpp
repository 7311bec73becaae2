// The credit invoice form, the two return leaves and the leaves' invoice type.
#include "invoices/desktop/inv_leaf_forms.h"

#include <string>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sql_runners.h"
#include "invoices/ds_abs_inv.h"
#include "invoices/inv_return_rules.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_reads.h"
#include "shipments/shipment_totals.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// The shipment's row: DOC_DATE, PAID_AMOUNT, DLV_DATE, SHIPMENT_STATUS; empty when none.
void Leaf_Shipment_Row(std::string_view session_id, std::string_view shipment_id, O_Flds& row) {
    // Both callers pass a freshly declared row, so leaving here without a read hands them a row
    // with no values in it.
    if (Is_Empty_Text(shipment_id)) return;
    // The id is text from a control, so it goes through Sql_Text_Literal before it is joined to
    // the statement. The outcome of the read is not passed on; callers judge by the row's values
    // alone.
    Get_Sql_Rec(
        session_id,
        Text_Lines{"Select DOC_DATE, PAID_AMOUNT, DLV_DATE, SHIPMENT_STATUS",
                   "From &DS_SHIPMENT_TBL", "Where DS_SHIPMENT = " + Sql_Text_Literal(shipment_id)},
        nullptr, row);
}

// After a save (when it succeeded and the invoice has a shipment) and after a delete (with a
// shipment, or always when asked), the shipment's totals are recalculated; a failure is shown
// and fails the step.
void Leaf_Shipment_Totals_After(TD_E_ABS_INV& form, bool delete_always) {
    // The recalculation only ever lowers ok: on success it leaves the value it was given. It holds
    // the form by reference, so the hooks that copy it must not outlive the form.
    auto recalc = [&form](T_Logic& ok) {
        const int error = Update_Shipment_Totals(form.session_id(), form.Ctrl_Text("DS_SHIPMENT"));
        if (error == 0) return;
        Show_Error_Msg(form.Language(), error);
        ok = Logic_False;
    };
    O_DEFrmProp* prop = form.Properties();
    // The capture copies the old After_Save before the assignment replaces it, so hooks form a
    // chain and the earlier one runs first. If that one sets ok to Logic_False, the totals are
    // left alone.
    prop->After_Save = [&form, recalc, after = prop->After_Save](T_Logic& ok) {
        if (after) after(ok);
        if (ok != Logic_False && !Is_Empty_Text(form.Ctrl_Text("DS_SHIPMENT"))) recalc(ok);
    };
    // With delete_always the recalculation also runs when DS_SHIPMENT is empty, and
    // Update_Shipment_Totals then receives an empty id. The credit return asks for this, the
    // credit invoice does not.
    prop->After_Delete = [&form, recalc, delete_always, after = prop->After_Delete](T_Logic& ok) {
        if (after) after(ok);
        if (ok != Logic_False && (delete_always || !Is_Empty_Text(form.Ctrl_Text("DS_SHIPMENT"))))
            recalc(ok);
    };
}

}  // namespace

// The column decides whether the control's value is stored: with a column name it is bound to that
// field and saved, with an empty one it lives only on the form. DUE_DAYS is of the first kind,
// BONUS_AMOUNT of the second.
void TD_E_ABS_INV::Setup_Leaf_Ctrl(O_CustomControl* control, std::string_view id,
                                   std::string_view a_caption, std::string_view l_caption,
                                   std::string_view column, T_Control_Mode mode) {
    control->set_Name(std::string(id));
    control->set_Parent(this);
    control->set_ID(std::string(id));
    control->Caption().Assign(a_caption, l_caption);
    if (!column.empty()) control->set_Fld_Name(std::string(column));
    control->set_Saved2Disk(!column.empty());
    control->Put_Mode(mode);
    control->Force_Mode(mode);
}

// The form becomes both owner and parent of the button. The pointer is returned so that the caller
// can attach the click handler, and it must not be deleted there.
o_button* TD_E_ABS_INV::Add_Leaf_Button(std::string_view id, std::string_view a_caption,
                                        std::string_view l_caption) {
    auto* button = plat::Make<o_button>(this);
    button->set_Name(std::string(id));
    button->set_ID(std::string(id));
    button->set_Parent(this);
    button->Caption().Assign(a_caption, l_caption);
    Place_In_Header(button, 160);
    return button;
}

void TD_E_ABS_INV::Add_Shipment_Form_Button() {
    Add_Leaf_Button("Shipment_form_Btn", "&شاشة البوليصة", "Shipment Form")
        ->set_OnClick([this](plat::Component*) { Save_Shipment_Form(); });
}

// One type code sets both the dictionary that numbers DOC_ID and the value FLAG_TYPE takes when
// its data is initialised. Both controls are looked up by id and used unchecked, so the base
// Design must have placed them first.
void TD_E_ABS_INV::Set_Leaf_Type(std::string_view type) {
    Ctrl("DOC_ID")->set_Dict_ID(Inv_Type_Dict_Id(type));
    // The handler runs after this call has returned, so it keeps its own std::string; a captured
    // string_view could point at text that is gone by then.
    dynamic_cast<O_Control*>(Ctrl("FLAG_TYPE"))
        ->set_OnInitData([type = std::string(type)](O_Control* s) { s->set_AsText(type); });
}

// ---- Credit invoice -----------------------------------------------------------------------------

TD_E_CR_INV::TD_E_CR_INV(plat::Component* owner) : TD_E_ABS_INV(owner, "D_E_CR_INV") {}

// The base design comes first because everything after it looks up controls or wraps handlers that
// the base has set up. A handler wrapped here keeps the earlier one and calls it before its own
// rule.
void TD_E_CR_INV::Design() {
    TD_E_ABS_INV::Design();
    Properties()->Caption().Assign("الفواتير الآجلة", "Credit Invoice");
    Set_Leaf_Type("CR");
    // The due days, saved with the invoice with the due date they give.
    Setup_Leaf_Ctrl(plat::Make<O_Num_EDIT>(this), "DUE_DAYS", "", "", "DUE_DAYS",
                    CONTROL_IS_HIDDEN);
    Setup_Leaf_Ctrl(plat::Make<O_Date_EDIT>(this), "DUE_DATE", "تاريخ الإستحقاق", "Due Date",
                    "DUE_DATE", CONTROL_IS_HIDDEN);
    auto* doc_date = dynamic_cast<O_Control*>(Ctrl("DOC_DATE"));
    // The due date follows only an accepted document date; a refused one leaves DUE_DATE as it
    // was.
    doc_date->set_OnValidate([this, before = doc_date->OnValidate()](O_Control* s, T_Logic& ok) {
        if (before) before(s, ok);
        if (ok != Logic_False) Set_Due_Date();
    });
    auto clear = Properties()->OnClear;
    // Clearing may leave a date in DOC_DATE, so the due date is worked out again after the earlier
    // handler has run. If DOC_DATE is left empty, Set_Due_Date does nothing.
    Properties()->OnClear = [this, clear](plat::Component* s) {
        if (clear) clear(s);
        Set_Due_Date();
    };
    auto* distr = dynamic_cast<O_Control*>(Ctrl("DISTR_ID"));
    // An accepted distributor is also taken as the requester, but only while DISTR_REQUESTER is
    // empty, so a requester already entered is kept. The copied value goes through the requester's
    // own validation, and its result becomes the distributor's: a refused requester refuses the
    // distributor too.
    distr->set_OnValidate([this, before = distr->OnValidate()](O_Control* s, T_Logic& ok) {
        if (before) before(s, ok);
        if (ok == Logic_False || !Is_Empty_Text(Ctrl_Text("DISTR_REQUESTER"))) return;
        auto* requester = dynamic_cast<O_Control*>(Ctrl("DISTR_REQUESTER"));
        requester->set_AsText(s->AsText());
        ok = requester->DoValidate();
    });
    auto* shipment = dynamic_cast<O_Control*>(Ctrl("DS_SHIPMENT"));
    shipment->set_OnValidate([this](O_Control* s, T_Logic& ok) {
        // The rule compares two dates, so it is skipped until both a shipment and a document date
        // are there.
        if (s->Empty_Data() == Logic_True || Is_Empty_Text(Ctrl_Text("DOC_DATE"))) return;
        O_Flds row;
        Leaf_Shipment_Row(session_id(), s->AsText(), row);
        if (Confirm_Inv_Date_Near_Shipment(Language(), Ctrl_Text("DOC_DATE"),
                                           row.AsDate("DOC_DATE")) == Logic_False)
            ok = Logic_False;
    });
    Leaf_Shipment_Totals_After(*this, false);
    Add_Shipment_Form_Button();
}

// The text of DUE_DAYS is cut to whole days, so 30.7 counts as 30. An invoice of 1 January with 30
// due days falls due on 31 January.
void TD_E_CR_INV::Set_Due_Date() {
    if (Is_Empty_Text(Ctrl_Text("DOC_DATE"))) return;
    set_Ctrl_Text("DUE_DATE", Credit_Due_Date(Ctrl_Text("DOC_DATE"),
                                              static_cast<int>(Str_To_Num(Ctrl_Text("DUE_DAYS")))));
}

// ---- Cash return
// ---------------------------------------------------------------------------------

TD_E_RC_INV::TD_E_RC_INV(plat::Component* owner) : TD_E_Abs_Ret_Inv(owner, "D_E_RC_INV", "CA") {}

void TD_E_RC_INV::Design() {
    TD_E_Abs_Ret_Inv::Design();
    Set_Leaf_Type("RC");
    // No column is given, so the bonus is never saved with the return; the control only mirrors
    // Org_Inv_Class.Bonus_Amount for the chosen source.
    Setup_Leaf_Ctrl(plat::Make<O_Num_EDIT>(this), "BONUS_AMOUNT", "", "", "", CONTROL_IS_HIDDEN);
    // The bonus is tested before any row is loaded. Unlike Org_Inv_Validate, this test does not
    // look at DS_SHIPMENT: a bonus above 0 stops the button either way.
    Button("FILL_BTN")->set_OnClick([this](plat::Component*) {
        if (Org_Inv_Class.Bonus_Amount > 0) {
            Show_Error_Msg(Language(), Ret_Msg_Has_Bonus);
            return;
        }
        Fill_Grid_From_Invoice();
    });
}

void TD_E_RC_INV::Org_Inv_Validate(O_Control* sender, T_Logic& ok) {
    TD_E_Abs_Ret_Inv::Org_Inv_Validate(sender, ok);
    // The bonus is copied before the tests below, so the hidden control follows the source even
    // when the source is then refused.
    set_Ctrl_Text("BONUS_AMOUNT", Num_To_Str(Org_Inv_Class.Bonus_Amount));
    if (ok == Logic_False || sender->Empty_Data() == Logic_True ||
        !Is_Empty_Text(Ctrl_Text("DS_SHIPMENT")) || Org_Inv_Class.Bonus_Amount <= 0)
        return;
    Show_Error_Msg(Language(), Ret_Msg_Has_Bonus);
    ok = Logic_False;
    // The source stays chosen only while the grid holds its rows: emptied, it can be chosen anew.
    O_Grid* grid = Items_Grid();
    // Rows are numbered from 1 and deleted from the last one down, so a deletion does not shift
    // the rows still to be visited. Three rows go as 3, 2, 1.
    for (int row = grid->Row_Count(); row >= 1; --row) grid->Force_Delete_Row(row);
}

// ---- Credit return
// -------------------------------------------------------------------------------

TD_E_RT_INV::TD_E_RT_INV(plat::Component* owner) : TD_E_Abs_Ret_Inv(owner, "D_E_RT_INV", "CR") {}

void TD_E_RT_INV::Design() {
    TD_E_Abs_Ret_Inv::Design();
    Set_Leaf_Type("RD");
    Show_Ctrl("INV_WEIGHT", true);
    // A return goes only into a shipment that is neither paid nor delivered.
    auto* shipment = dynamic_cast<O_Control*>(Ctrl("DS_SHIPMENT"));
    // Ret_Shipment_Msg answers 0 when the shipment may take the return; any other value is both
    // the message shown and the reason for the refusal. An empty shipment is accepted without a
    // read.
    shipment->set_OnValidate([this](O_Control* s, T_Logic& ok) {
        if (s->Empty_Data() == Logic_True) return;
        O_Flds row;
        Leaf_Shipment_Row(session_id(), s->AsText(), row);
        if (const int error = Ret_Shipment_Msg(row.AsNum("PAID_AMOUNT"), row.AsDate("DLV_DATE"));
            error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
        }
    });
    Leaf_Shipment_Totals_After(*this, true);
    Add_Shipment_Form_Button();
}

void TD_E_RT_INV::Org_Inv_Validate(O_Control* sender, T_Logic& ok) {
    // An unchanged value returns with ok as it came in, so passing through the field again neither
    // repeats the checks nor touches the grid.
    if (sender->Is_Value_Changed() != Logic_True) return;
    // This test stands before the base validation, so a shipping-charge invoice is turned away
    // before the base does any work with it.
    if (Is_Shipping_Charge_Inv(session_id(), sender->AsText())) {
        Show_Error_Msg(Language(), Ret_Msg_Ship_Charge);
        ok = Logic_False;
        return;
    }
    TD_E_Abs_Ret_Inv::Org_Inv_Validate(sender, ok);
    if (ok == Logic_False || sender->Empty_Data() == Logic_True) return;
    // The original invoice's shipment refuses the return once it is delivered or paid.
    O_Flds shipment;
    int error = 0;
    // A nonzero result means no shipment was read, and error stays 0, so the source is accepted.
    // Otherwise the status text is cut to a whole number: 2 passes, while 3 asks
    // Shipment_Status_Message for the message.
    if (Get_Invoice_Shipment(session_id(), sender->AsText(), &shipment) == 0)
        if (const int status = Trunc_To_Int(Str_To_Num(shipment.AsText("SHIPMENT_STATUS")));
            status > 2)
            error = Shipment_Status_Message(status);
    if (error == 0) return;
    Show_Error_Msg(Language(), error);
    ok = Logic_False;
    // A return that is already stored keeps its rows although the source is refused; only a new
    // one has its grid emptied.
    if (RecExist() == Logic_True) return;
    O_Grid* grid = Items_Grid();
    for (int row = grid->Row_Count(); row >= 1; --row) grid->Force_Delete_Row(row);
}

}  // namespace qzv
