// The distributor payment receipt.
#include "stock/desktop/distr_receipt_form.h"

#include <functional>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/sa_params.h"
#include "stock/distr_receipt_paid.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

using PR = T_Master_Ctrl;

// These numbers go to Show_Error_Msg with the form's language. The handler that shows one also
// sets ok to Logic_False, so the typed value is refused.
constexpr int Receipt_Wrong_Centre = 20020;
constexpr int Receipt_Cash_Only = 365;
constexpr int Receipt_Other_Distr = 323;

// Builds a field without captions that is tied to a column but not shown. Id and column are
// separate arguments because they can differ: PAY_IN_CASH is kept in CASH_VAL and REFERENCE_ID in
// REF_NO. CR_LMT_TYP is written out in full below because it also needs Saved = false, which this
// helper does not set.
T_Master_Field Receipt_Hidden(const char* id, const char* field, PR kind = PR::Edit) {
    return {.Id = id, .Field = field, .Kind = kind, .ACaption = "", .LCaption = "", .Hidden = true};
}

// The list is built on the first call and then shared by reference. The Ids are the keys that
// Ctrl() is asked for in Design, Bind_Events and the handlers, so renaming one here means changing
// it there as well. An entry with an empty Field has no column of its own and is marked Saved =
// false.
const std::vector<T_Master_Field>& Receipt_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DOC_ID",
         .Field = "DOC_ID",
         .Kind = PR::Edit,
         .ACaption = "رقم السند",
         .LCaption = "Receipt No",
         .Dict_Id = "AR_PAYMENT_RECEIPT",
         .Key_Order = 2},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = PR::Date,
         .ACaption = "تاريخ المستند",
         .LCaption = "Doc. Date",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = PR::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Display = true},
        // Completed and checked by the form: the typed part is not yet a distributor's code.
        {.Id = "DISTR_ID",
         .Field = "DISTR_ID",
         .Kind = PR::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr id."},
        {.Id = "DISTR_NAME",
         .Field = "",
         .Kind = PR::Edit,
         .ACaption = "اسم العضو",
         .LCaption = "Distr Name",
         .Saved = false,
         .Display = true},
        {.Id = "DS_SHIPMENT",
         .Field = "DS_SHIPMENT",
         .Kind = PR::Edit,
         .ACaption = "رقم البوليصة",
         .LCaption = "Shipment",
         .Dict_Id = "DS_SHIPMENT"},
        {.Id = "ORG_INV_ID",
         .Field = "ORG_INV_ID",
         .Kind = PR::Edit,
         .ACaption = "رقم الفاتورة الأصلية",
         .LCaption = "Org. Inv. No",
         .Dict_Id = "AR_CREDIT_INV"},
        {.Id = "NET_VAL",
         .Field = "NET_VAL",
         .Kind = PR::Number,
         .ACaption = "إجمالي المسدد",
         .LCaption = "Total Paid",
         .Decimals = 3},
        Receipt_Hidden("FLAG_TYPE", "FLAG_TYPE"),
        Receipt_Hidden("PAY_IN_CASH", "CASH_VAL", PR::Number),
        Receipt_Hidden("OTHER_PAYMENT", "OTHER_PAYMENT", PR::Number),
        Receipt_Hidden("INV_NET_AFTER_TAX", "INV_NET_AFTER_TAX", PR::Number),
        Receipt_Hidden("CC_ID", "CC_ID"),
        Receipt_Hidden("PRJ_ID", "PRJ_ID"),
        Receipt_Hidden("BRANCH_ID", "BRANCH_ID"),
        Receipt_Hidden("V_DISTR_ID", "V_DISTR_ID"),
        Receipt_Hidden("AR_AC_ID", "AR_AC_ID"),
        Receipt_Hidden("GROUP_ID", "GROUP_ID"),
        {.Id = "CR_LMT_TYP",
         .Field = "",
         .Kind = PR::Edit,
         .ACaption = "",
         .LCaption = "",
         .Saved = false,
         .Hidden = true},
        Receipt_Hidden("VOU_SIGN", "VOU_SIGN", PR::Number),
        Receipt_Hidden("PERIOD_NO", "PERIOD_NO"),
        Receipt_Hidden("SHIFT_ID", "SHIFT_ID"),
        Receipt_Hidden("REFERENCE_ID", "REF_NO"),
        Receipt_Hidden("VOID", "VOID", PR::Check),
    };
    return fields;
}

// The paid invoice, shown beside the receipt.
const std::vector<T_Master_Field>& Org_Inv_Fields() {
    // Makes a display field that is never saved: a Number gets 3 decimals and any other kind 0, so
    // ORG_INV_NET_VAL has 3 and ORG_INV_DOC_DATE has 0.
    const auto shown = [](const char* id, const char* a, const char* l, PR kind) {
        return T_Master_Field{.Id = id,
                              .Field = "",
                              .Kind = kind,
                              .ACaption = a,
                              .LCaption = l,
                              .Decimals = kind == PR::Number ? 3 : 0,
                              .Saved = false,
                              .Display = true};
    };
    // Design stacks the controls in this order. ORG_INV_IDValidate fills the first four from the
    // invoice, and Show_Remainder works out the fifth from three of them.
    static const std::vector<T_Master_Field> fields = {
        shown("ORG_INV_DOC_DATE", "التاريخ", "Date", PR::Date),
        shown("ORG_INV_NET_VAL", "صافي الفاتورة", "Org. Inv. Net", PR::Number),
        shown("ORG_INV_TOTAL_PAID", "إجمالي المسدد", "Total Paid", PR::Number),
        shown("ORG_RET_VAL", "المرتجع", "Return", PR::Number),
        shown("ORG_INV_REMAINDER", "المتبقي", "Remainder", PR::Number),
    };
    return fields;
}

// A parameter that is not found gives an empty text instead of a null dereference, so the control
// it feeds starts empty. The value is looked up anew at each call.
std::string Receipt_Param(std::string_view key) {
    const O_Abs_Property* param = Get_SA_Params().Param_By_Key(key);
    return param != nullptr ? Trim_Text(param->AsText()) : std::string();
}

}  // namespace

TDS_PAYMENT_RECEIPT::TDS_PAYMENT_RECEIPT(plat::Component* owner) : O_DEForm(owner) {}

// The controls are added first because everything after looks them up by Id. Next come the initial
// values, each set as a handler and then run once through Init_Data, so the form opens already
// filled. Bind_Events comes last, so the save and validation handlers are not yet attached while
// those first values are being put in.
void TDS_PAYMENT_RECEIPT::Design() {
    set_Name("DS_PAYMENT_RECEIPT");
    SetBounds(0, 0, 900, 520);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("DS_PAYMENT_RECEIPT");
    f_prop->set_Dict_ID("AR_PAYMENT_RECEIPT");
    f_prop->set_Master_Table_Info_name("AR_INV_TBL");
    f_prop->set_Date_ctrl_Id("DOC_DATE");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("سند قبض من الأعضاء", "Distr. Payment Receipt");
    f_ctrls.Add_All(*this, this, Receipt_Fields(), 40);
    // The distributors' search without their dictionary's padding, which would read a typed
    // centre part as the distributor's number before the form completes it.
    if (auto* distr = dynamic_cast<O_EDIT*>(Ctrl("DISTR_ID"))) {
        distr->set_Search_ID("S_DS_DISTR");
        distr->set_Table_Info_Name("DS_DISTR_TBL");
        distr->set_Button_Visible(true);
    }
    // The paid invoice stands in a second column.
    int org_top = 40;
    for (const T_Master_Field& field : Org_Inv_Fields()) {
        O_Control* control = f_ctrls.Add(*this, this, field, org_top);
        // SetBounds replaces the place given by Add and moves the control to the column at 560.
        // The step of 26 against a height of 22 keeps neighbours from overlapping.
        control->SetBounds(560, org_top, 300, 22);
        org_top += 26;
    }
    // Each value is a function rather than a text, so a parameter is read again whenever Init_Data
    // runs and is not frozen at the time of Design.
    const std::vector<std::pair<const char*, std::function<std::string()>>> inits = {
        {"FLAG_TYPE", [] { return std::string("PR"); }},
        {"VOU_SIGN", [] { return std::string("1"); }},
        {"VOID", [] { return std::string("0"); }},
        {"LOC_ID", [] { return Receipt_Param("SA_DEF_SL_LOC"); }},
        {"CC_ID", [] { return Receipt_Param("DEF_CC"); }},
        {"PRJ_ID", [] { return Receipt_Param("DEF_PRJ"); }},
        {"BRANCH_ID", [] { return Receipt_Param("DEF_BRANCH"); }},
        {"V_DISTR_ID", [] { return Receipt_Param("DEF_AR_PR_DOC"); }},
        {"AR_AC_ID", [] { return Receipt_Param("DS_AR_AC_ID"); }},
    };
    for (const auto& [id, value] : inits) {
        // The function is copied into the handler because inits is local to Design, while the
        // handler is called later as well. A reference to it would be left dangling.
        Ctrl(id)->set_OnInitData([v = value](O_Control* c) { c->set_AsText(v()); });
        Ctrl(id)->Init_Data();
    }
    // The open shift's date and id, today without a shift.
    const auto shift = [this](bool date) {
        std::string shift_id, shift_date;
        Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date);
        if (!date) return shift_id;
        return Is_Empty_Value(shift_date) ? Today_Date_Text() : shift_date.substr(0, 10);
    };
    Ctrl("DOC_DATE")->set_OnInitData([shift](O_Control* c) { c->set_AsDate(shift(true)); });
    Ctrl("SHIFT_ID")->set_OnInitData([shift](O_Control* c) { c->set_AsText(shift(false)); });
    for (const char* id : {"DOC_DATE", "SHIFT_ID"}) Ctrl(id)->Init_Data();
    Bind_Events();
}

// Ties the form's life cycle to the remembered invoice and amount. Loading a receipt sets them, a
// save or deletion uses them as the old side of the move, the commit replaces them with what was
// saved, and clearing the form resets them.
void TDS_PAYMENT_RECEIPT::Bind_Events() {
    f_prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    f_prop->After_Delete = [this](T_Logic& result) { O_DEFrmProp1After_Delete(result); };
    // What was saved is what a later change moves from.
    f_prop->After_Commit = [this](plat::Component*) { Remember_Loaded(); };
    // Without this reset, a new receipt entered after a loaded one would take the former receipt's
    // amount off its invoice when saved.
    f_prop->OnClear = [this](plat::Component*) {
        f_loaded_inv.clear();
        f_loaded_amount = 0;
    };
    O_Control* number = Ctrl("DOC_ID");
    number->set_OnValidate([this](O_Control* sender, T_Logic& ok) { DOC_IDValidate(sender, ok); });
    // Offers the receipts of the same service centre that DOC_IDValidate accepts, so the search
    // does not lead to a number that is then refused for its centre.
    number->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.SL_LOC_ID = " + Sql_Text_Literal(Receipt_Param("SA_DEF_SL_LOC")));
    });
    Ctrl("DISTR_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DISTR_IDValidate(sender, ok);
    });
    O_Control* invoice = Ctrl("ORG_INV_ID");
    invoice->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { ORG_INV_IDValidate(sender, ok); });
    // A shipment takes precedence over the distributor, and with neither filled in no condition is
    // set here. The filter only narrows the search: ORG_INV_IDValidate still compares the
    // invoice's distributor with the one on the form.
    invoice->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        if (const std::string shipment = Ctrl_Text("DS_SHIPMENT"); !shipment.empty())
            c->set_SQL_Where("A.DS_SHIPMENT = " + Sql_Text_Literal(shipment));
        else if (const std::string distr = Ctrl_Text("DISTR_ID"); !distr.empty())
            c->set_SQL_Where("A.DISTR_ID = " + Sql_Text_Literal(distr));
    });
}

// The two values describe one posting and must change together, since Move_Receipt_Paid receives
// them as a pair.
void TDS_PAYMENT_RECEIPT::Remember_Loaded() {
    f_loaded_inv = Ctrl_Text("ORG_INV_ID");
    f_loaded_amount = Ctrl("NET_VAL")->AsNum();
}

void TDS_PAYMENT_RECEIPT::DOC_IDValidate(O_Control* sender, T_Logic& ok) {
    // Leaving the field without changing the number does not load the receipt again. An empty
    // number goes on, so that Valid_Id deals with it.
    if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("DOC_ID").empty()) return;
    // Set before the number is checked and looked up, because AR_INV_TBL also holds "CR" rows and
    // is read by FLAG_TYPE together with DOC_ID.
    Ctrl("FLAG_TYPE")->set_AsText("PR");
    if (const int error = Valid_Id(sender); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    // Reset before the lookup, so a number without a receipt, or one refused for its centre,
    // leaves nothing to be taken off an invoice.
    f_loaded_inv.clear();
    f_loaded_amount = 0;
    if (RecExist() != Logic_True) return;
    if (Ctrl_Text("LOC_ID") != Receipt_Param("SA_DEF_SL_LOC")) {
        Show_Error_Msg(Language(), Receipt_Wrong_Centre);
        ok = Logic_False;
        return;
    }
    // A receipt stored without its invoice may have it in the paid documents' table.
    if (Ctrl_Text("ORG_INV_ID").empty()) {
        O_Flds keys, paid;
        keys.Add_Text_Fld("FLAG_TYPE", "PR");
        keys.Add_Text_Fld("DOC_ID", Ctrl_Text("DOC_ID"));
        keys.Add_Text_Fld("DOC_FLAG", "CR");
        // Zero means the row was found. Any other result leaves the invoice empty without a
        // message, and the receipt loads as one paid against no invoice. An invoice found here is
        // in place before Remember_Loaded runs, so it counts as already holding the amount.
        if (Get_Rec(session_id(), "AR_PAID_INV_TBL", &keys, "VOUCHER_ID", "", paid) == 0)
            Ctrl("ORG_INV_ID")->set_AsText(Trim_Text(paid.get_text("VOUCHER_ID")));
    }
    // Taken as loaded: saving the receipt unchanged moves no amount.
    Remember_Loaded();
    // The invoice's check gets its own flag, so a failure there, such as a distributor who is now
    // cash-only, shows its message but does not refuse the loaded receipt.
    T_Logic shown = Logic_True;
    if (!f_loaded_inv.empty()) ORG_INV_IDValidate(Ctrl("ORG_INV_ID"), shown);
    // A receipt a credit invoice refers to is not changed.
    O_Flds keys;
    keys.Add_Text_Fld("FLAG_TYPE", "CR");
    keys.Add_Text_Fld("RELATED_DOC_ID", Ctrl_Text("DOC_ID"));
    // Zero means such a credit invoice was found, and the buttons that would change the receipt
    // are then switched off.
    if (Table_Rec_Found(session_id(), "AR_INV_TBL", &keys, "") == 0)
        for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
            Set_Button_Status(id, Logic_False);
}

void TDS_PAYMENT_RECEIPT::DISTR_IDValidate(O_Control* sender, T_Logic& ok) {
    const std::string typed = Ctrl_Text("DISTR_ID");
    // An empty distributor is accepted here because ORG_INV_IDValidate can still fill it from the
    // chosen invoice.
    if (typed.empty()) return;
    const std::string distr = Complete_Distr_Id(session_id(), typed);
    if (distr != typed) sender->set_AsText(distr);
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", distr);
    if (const int error = Get_Rec(session_id(), "DS_DISTR_TBL", &keys,
                                  "ANAME,LNAME,CR_LMT_TYP,GROUP_ID,AR_AC_ID", "", row);
        error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    Ctrl("DISTR_NAME")
        ->set_AsText(Trim_Text(row.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    const std::string credit = Trim_Text(row.get_text("CR_LMT_TYP"));
    Ctrl("CR_LMT_TYP")->set_AsText(credit);
    Ctrl("GROUP_ID")->set_AsText(Trim_Text(row.get_text("GROUP_ID")));
    // The distributor's own account replaces the default from DS_AR_AC_ID. If he has none, the
    // account already in the control stays.
    if (const std::string account = Trim_Text(row.get_text("AR_AC_ID")); !account.empty())
        Ctrl("AR_AC_ID")->set_AsText(account);
    // This check comes last, so the name, group and account are already filled in when a cash-only
    // distributor is refused. Only the trimmed text "0" counts as cash-only; an empty limit type
    // passes.
    if (credit == "0") {
        Show_Error_Msg(Language(), Receipt_Cash_Only);
        ok = Logic_False;
    }
}

// The sender is not used, because DOC_IDValidate also calls this directly to show a loaded
// receipt's invoice. An empty invoice number is accepted and nothing is read for it.
void TDS_PAYMENT_RECEIPT::ORG_INV_IDValidate(O_Control*, T_Logic& ok) {
    const std::string inv_id = Ctrl_Text("ORG_INV_ID");
    if (inv_id.empty()) return;
    O_Flds keys, invoice;
    keys.Add_Text_Fld("FLAG_TYPE", "CR");
    keys.Add_Text_Fld("DOC_ID", inv_id);
    if (const int error = Get_Rec(session_id(), "AR_INV_TBL", &keys,
                                  "DISTR_ID,DOC_DATE,INV_NET_AFTER_TAX,TOT_PAID,RET_VAL,CASH_VAL,"
                                  "OTHER_PAYMENT",
                                  "", invoice);
        error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    const std::string distr = Trim_Text(invoice.get_text("DISTR_ID"));
    if (Ctrl_Text("DISTR_ID").empty()) {
        Ctrl("DISTR_ID")->set_AsText(distr);
        // Validating the filled-in distributor runs DISTR_IDValidate, which brings his name, group
        // and account and applies the cash-only check. If he is refused, the invoice is refused
        // too.
        if (Ctrl("DISTR_ID")->DoValidate() != Logic_True) {
            ok = Logic_False;
            return;
        }
    } else if (Ctrl_Text("DISTR_ID") != distr) {
        Show_Error_Msg(Language(), Receipt_Other_Distr);
        ok = Logic_False;
        return;
    }
    Ctrl("ORG_INV_DOC_DATE")->set_AsDate(Trim_Text(invoice.get_text("DOC_DATE")).substr(0, 10));
    Ctrl("ORG_INV_NET_VAL")->set_AsNum(invoice.get_num("INV_NET_AFTER_TAX"));
    Ctrl("ORG_INV_TOTAL_PAID")->set_AsNum(invoice.get_num("TOT_PAID"));
    Ctrl("ORG_RET_VAL")->set_AsNum(invoice.get_num("RET_VAL"));
    Show_Remainder();
}

// Works from the displayed controls, not from the invoice row, so net, returned and paid must be
// filled before the call. The arguments go in that order: net, returned, paid.
void TDS_PAYMENT_RECEIPT::Show_Remainder() {
    Ctrl("ORG_INV_REMAINDER")
        ->set_AsNum(Receipt_Inv_Remainder(Ctrl("ORG_INV_NET_VAL")->AsNum(),
                                          Ctrl("ORG_RET_VAL")->AsNum(),
                                          Ctrl("ORG_INV_TOTAL_PAID")->AsNum()));
}

void TDS_PAYMENT_RECEIPT::O_DEFrmProp1Before_Save(T_Logic&) {
    o_periods_basic* periods = Get_Periods(session_id(), "SA", Get_Session_Comp_Id(session_id()));
    // Without a periods object the number is 0 and "000" is stored; period 7 becomes "007" and 12
    // stays "012" after padding. The result is left alone, so this step does not stop the save.
    const int period = periods != nullptr ? periods->Period_Num(Ctrl("DOC_DATE")->AsDate()) : 0;
    Ctrl("PERIOD_NO")->set_AsText(Pad_Left(std::to_string(period), "0", 3));
}

// Hands over the old and new sides in one call. Moving a receipt from invoice A at 100 to invoice
// B at 80 passes A, 100, B, 80, while a new receipt passes an empty invoice and 0 as its old side.
void TDS_PAYMENT_RECEIPT::O_DEFrmProp1After_Save(T_Logic& result) {
    const std::string paid_inv = Ctrl_Text("ORG_INV_ID");
    if (const int error = Move_Receipt_Paid(session_id(), {.Old_Inv = f_loaded_inv,
                                                           .Old_Amount = f_loaded_amount,
                                                           .New_Inv = paid_inv,
                                                           .New_Amount = Ctrl("NET_VAL")->AsNum()});
        error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

// Uses the remembered values, not the controls. If a receipt loaded with 100 was changed to 150 on
// screen and deleted unsaved, 100 is taken off, which is what was counted for it. The empty new
// side adds nothing elsewhere.
void TDS_PAYMENT_RECEIPT::O_DEFrmProp1After_Delete(T_Logic& result) {
    if (const int error = Move_Receipt_Paid(session_id(), {.Old_Inv = f_loaded_inv,
                                                           .Old_Amount = f_loaded_amount,
                                                           .New_Inv = {},
                                                           .New_Amount = 0});
        error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

}  // namespace qzv
