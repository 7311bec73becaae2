// The monthly bonus payment form.
#include "bonus/desktop/pay_by_month_form.h"

#include <utility>

#include "bonus/payout_codes.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using MC = T_Master_Ctrl;
// A Windows colour keeps red in its lowest byte, so 255 is full red with no green or blue.
constexpr int Pay_Red_Row = 255;  // Windows order
// Shown when a payment dated outside the current month is to be deleted.
constexpr int Pay_Invalid_Date = -1115;
// Shown when the opened document belongs to another service centre.
constexpr int Pay_Wrong_Centre = 20020;

// The list is built at the first call and kept, so the returned reference stays valid. Code "1" is
// also the type Payment falls back on.
const std::vector<T_Master_Combo_Item>& Bonus_Type_Items() {
    static const std::vector<T_Master_Combo_Item> items = {{"1", "شهرية", "Monthly"},
                                                           {"2", "ألقاب", "Named"}};
    return items;
}

// Id is the name Ctrl finds a control by and Field the stored field. They differ for the service
// centre, whose control is LOC_ID and whose field is SL_LOC_ID, so code here must ask for LOC_ID.
const std::vector<T_Master_Field>& Pay_By_Month_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DS_PAY_FOR_DISTR",
         .Field = "DS_PAY_FOR_DISTR",
         .Kind = MC::Edit,
         .ACaption = "رقم المستند",
         .LCaption = "Voucher No.",
         .Dict_Id = "DS_PAY_FOR_DISTR",
         .Key_Order = 2},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = MC::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = MC::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        {.Id = "BONUS_TYPE",
         .Field = "BONUS_TYPE",
         .Kind = MC::Combo,
         .ACaption = "نوع المكافأة",
         .LCaption = "Bonus Type",
         .Items = Bonus_Type_Items()},
        {.Id = "PAY_TYPE",
         .Field = "PAY_TYPE",
         .Kind = MC::Combo,
         .ACaption = "طريقة الدفع",
         .LCaption = "Payment Type",
         .Items = {{"CASH", "نقدي", "Cash"},
                   {"BANK", "تحويل بنكي", "Bank Transfer"},
                   {"OTHER", "أخرى", "Other"}}},
        {.Id = "DISTR_ID",
         .Field = "DISTR_ID",
         .Kind = MC::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr id.",
         .Dict_Id = "DS_DISTR"},
        {.Id = "ID_CARD",
         .Field = "ID_CARD",
         .Kind = MC::Edit,
         .ACaption = "رقم البطاقة",
         .LCaption = "id Card."},
        {.Id = "DS_SHIPMENT",
         .Field = "DS_SHIPMENT",
         .Kind = MC::Edit,
         .ACaption = "البوليصة",
         .LCaption = "Shipment",
         .Display = true},
    };
    return fields;
}

// The columns name no stored field: Payment turns the grid rows into payment lines and
// Insert_Bonus_Payment_Rows writes those. Hidden columns still carry data; PREV_PAID is read back
// into the line, so it cannot be dropped for being invisible. The operator can edit the remarks
// and the code, not the amounts.
constexpr T_Cash_Grid_Column Pay_By_Month_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "Counter", CONTROL_IS_DISPLAYED_NON_STOP},
    {"PERIOD_DATE", IS_TEXT_EDIT, "", "الفترة", "Period Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"BONUS_BALANCE", IS_NUM_EDIT, "", "رصيد المكافأة", "Bonus Balance",
     CONTROL_IS_DISPLAYED_NON_STOP, 2},
    {"PAID_AMOUNT", IS_NUM_EDIT, "", "المبلغ", "Amount", CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"HELD_AMOUNT", IS_NUM_EDIT, "", "مكافأة موقوفة", "Held Bonus", CONTROL_IS_ALWAYS_HIDDEN, 2},
    {"PREV_PAID", IS_NUM_EDIT, "", "مدفوع سابقا", "Paid Before", CONTROL_IS_ALWAYS_HIDDEN, 2},
    {"REMARKS", IS_TEXT_EDIT, "", "الوصف", "Descr.", CONTROL_IS_EDITED},
    {"DS_OTP", IS_TEXT_EDIT, "", "رقم صرف المكافأة", "Bonus Pay OTP", CONTROL_IS_EDITED},
    {"PAID_DATE", IS_TEXT_EDIT, "", "تاريخ السداد", "Paid Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"PAID_SERVICE_CENTER", IS_TEXT_EDIT, "", "فرع السداد", "Paid Branch",
     CONTROL_IS_ALWAYS_HIDDEN},
    {"PAID_SERVICE_CENTER_NAME", IS_TEXT_EDIT, "", "اسم فرع السداد", "Paid Branch Name",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"PAID_NOTES", IS_TEXT_EDIT, "", "ملاحظات السداد", "Payment Notes",
     CONTROL_IS_DISPLAYED_NON_STOP},
};

// Between loading and saving, the amounts live in the grid as text written by Num_To_Str; this
// turns a cell back into a number.
long double Grid_Num(O_Grid& grid, const char* column, int row) {
    return Str_To_Num(Trim_Text(grid.Get_astext(column, row)));
}

}  // namespace

TT_DS_PAY_FOR_DISTR_BY_MONTH::TT_DS_PAY_FOR_DISTR_BY_MONTH(plat::Component* owner)
    : O_DEForm(owner), f_current_month(Today_Date_Text()) {}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::Design() {
    set_Name("T_DS_PAY_FOR_DISTR_BY_MONTH");
    SetBounds(0, 0, 900, 600);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_PAY_FOR_DISTR_BY_MONTH");
    f_prop->set_Dict_ID("DS_PAY_FOR_DISTR");
    f_prop->set_Master_Table_Info_name("DS_PAY_FOR_DISTR_TBL");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("سداد المكافآت الشهرية", "Monthly Bonus Payment");
    // The save runs in three steps: Before_Save tidies the grid and checks it, Save_Payment writes
    // inside the transaction, and After_Commit compares the form with what was stored.
    f_prop->Before_Save = [this](T_Logic& ok) { Before_Save(ok); };
    f_prop->OnSave = [this](plat::Component* sender) { Save_Payment(sender); };
    f_prop->After_Commit = [this](plat::Component* sender) { After_Commit(sender); };
    f_prop->Before_Delete = [this](T_Logic& ok) { Before_Delete(ok); };
    Add_Header();
    Add_Grid();
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::Add_Header() {
    f_ctrls.Add_All(*this, this, Pay_By_Month_Fields(), 40);
    if (auto* date = dynamic_cast<O_Date_EDIT*>(Ctrl("DOC_DATE"))) date->set_Init_Today(true);
    Ctrl("LOC_ID")->set_OnInitData([](O_Control* c) { c->set_AsText(DS_Def_Srv_Center()); });
    // The type is read from the form when the control is initialised, not when the handler is
    // attached, so a later change of f_current_bonus_type takes effect at the next initialisation.
    Ctrl("BONUS_TYPE")->set_OnInitData([this](O_Control* c) {
        c->set_AsText(f_current_bonus_type);
    });
    // The controls existed before their start handlers were attached, so they are initialised once
    // here to take their first values.
    for (const char* id : {"DOC_DATE", "LOC_ID", "BONUS_TYPE"}) Ctrl(id)->Init_Data();
    // The payment type only where distributors are their own contractors.
    const bool self_contractor = DS_Self_Contractor() == Logic_True;
    // Elsewhere the type is neither stored nor shown, but the control still exists, because
    // Payment reads it in both cases.
    Ctrl("PAY_TYPE")->set_Saved2Disk(self_contractor);
    if (!self_contractor) Force_Master_Ctrl_Mode(Ctrl("PAY_TYPE"), CONTROL_IS_ALWAYS_HIDDEN);
    // The grid holds the months of one distributor and one bonus type, so a change of either
    // rebuilds it.
    for (const char* id : {"BONUS_TYPE", "DISTR_ID"})
        Ctrl(id)->set_OnValidate(
            [this](O_Control* sender, T_Logic& ok) { Choice_Validate(sender, ok); });
    Ctrl("DS_PAY_FOR_DISTR")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_PAY_FOR_DISTRValidate(sender, ok);
    });
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::Add_Grid() {
    DISTR_GRID = plat::Make<O_Grid>(this);
    DISTR_GRID->set_Name("DISTR_GRID");
    DISTR_GRID->set_Parent(this);
    DISTR_GRID->SetBounds(8, 260, 880, 320);
    DISTR_GRID->set_ID("DISTR_GRID");
    Add_Cash_Grid_Columns(*DISTR_GRID, Pay_By_Month_Columns);
    // Rows come from the bonus table alone; a row typed by hand would have no balance or period
    // behind it.
    DISTR_GRID->set_Append(Logic_False);
    // The column is hidden, not left out, since Payment reads it for each line. The handler below
    // is attached in both cases and tests the setting itself.
    if (Get_SA_Params().Logic("DS_USE_OTP") != Logic_True)
        DISTR_GRID->get_column_by_id("DS_OTP")->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    DISTR_GRID->get_column_by_id("DS_OTP")->On_Valid = [this](O_Column* c, int row, T_Logic& ok) {
        DS_OTPValidate(c, row, ok);
    };
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::Choice_Validate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Logic_True;
    Load_Grid();
}

// With no distributor the table is not built and the empty list goes on to the fill, which clears
// the grid. The months of the distributor chosen before therefore do not stay under an empty code.
void TT_DS_PAY_FOR_DISTR_BY_MONTH::Load_Grid() {
    std::vector<T_Net_Bonus_Row> rows;
    const std::string distr = Trim_Text(Ctrl("DISTR_ID")->AsText());
    if (!Is_Empty_Text(distr))
        Build_Net_Bonus_Table(session_id(), distr, Trim_Text(Ctrl("BONUS_TYPE")->AsText()), rows,
                              f_from_what, Ctrl("DOC_DATE")->AsDate());
    fill_bonus_grid_from_data_table(rows);
}

// Two callers use this: Load_Grid with rows built from the operator's choices, and
// Pay_Bonus_With_Form with the rows of its request.
void TT_DS_PAY_FOR_DISTR_BY_MONTH::fill_bonus_grid_from_data_table(
    const std::vector<T_Net_Bonus_Row>& rows) {
    // The grid and the last question are cleared before the tests, so both early returns leave an
    // empty grid with nothing to save.
    DISTR_GRID->Delete_grid_data();
    Last_Question.clear();
    if (rows.empty()) return;
    // The first row's Allowed speaks for the whole table: when it is not set, no row is put in the
    // grid and the operator gets the question text instead.
    if (!rows.front().Allowed) {
        long double month = 0, late = 0;
        // The conditional chooses the total that is added to. Rows of 120 and 80 that are not for
        // this month give a late amount of 200, the figure the message is made with.
        for (const T_Net_Bonus_Row& row : rows)
            (row.Bonus_For_This_Month ? month : late) += row.Paid_Amount;
        Last_Question = Min_Late_Bonus_Question(Language(), late);
        // The text was already made in the form's language, so it is passed for both languages.
        Show_Info_Msg(Language(), Last_Question, Last_Question);
        return;
    }
    const bool arabic = Language() == ARABIC;
    for (const T_Net_Bonus_Row& row : rows) {
        const int r = DISTR_GRID->Add_Empty_Row();
        DISTR_GRID->Set_astext("PERIOD_DATE", r, row.Period_Date);
        DISTR_GRID->Set_astext("BONUS_BALANCE", r, Num_To_Str(row.Bonus_Balance));
        DISTR_GRID->Set_astext("PAID_AMOUNT", r, Num_To_Str(row.Paid_Amount));
        DISTR_GRID->Set_astext("HELD_AMOUNT", r, Num_To_Str(row.Held_Amount));
        DISTR_GRID->Set_astext("PREV_PAID", r, Num_To_Str(row.Prev_Paid));
        DISTR_GRID->Set_astext("PAID_DATE", r, row.Paid_Date);
        DISTR_GRID->Set_astext("PAID_SERVICE_CENTER", r, row.Paid_Service_Center);
        DISTR_GRID->Set_astext(
            "PAID_SERVICE_CENTER_NAME", r,
            arabic ? row.Paid_Service_Center_AName : row.Paid_Service_Center_LName);
        DISTR_GRID->Set_astext("REMARKS", r, arabic ? row.ARemarks : row.LRemarks);
        DISTR_GRID->Set_astext("PAID_NOTES", r, arabic ? row.Paid_ANotes : row.Paid_LNotes);
        // The mark is more than display: DS_OTPValidate passes over rows that are not active, and
        // Payment copies it to the line.
        DISTR_GRID->Set_Active_Row(r, row.Active ? Logic_True : Logic_False);
        // A colour set by the table wins. With 50 held, a row of colour 0 turns red, while one
        // that came with colour 65280 keeps it.
        if (row.Row_Color > 0) DISTR_GRID->Set_row_Color(r, row.Row_Color);
        if (row.Held_Amount > 0 && row.Row_Color == 0) DISTR_GRID->Set_row_Color(r, Pay_Red_Row);
    }
    DISTR_GRID->Remove_Empty_Rows();
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::DS_OTPValidate(O_Column*, int row, T_Logic& ok) {
    ok = Logic_True;
    if (Get_SA_Params().Logic("DS_USE_OTP") != Logic_True) return;
    // No code is asked for a row that pays nothing or is not active. Otherwise the code is checked
    // for this distributor and this row's period, so one given for another month does not have to
    // fit.
    if (DISTR_GRID->Get_Active_Row(row) != Logic_True ||
        Grid_Num(*DISTR_GRID, "PAID_AMOUNT", row) == 0)
        return;
    const int result =
        Check_Distr_Payout_Code(session_id(), Trim_Text(Ctrl("DISTR_ID")->AsText()),
                                Trim_Text(DISTR_GRID->Get_astext("DS_OTP", row)),
                                Trim_Text(DISTR_GRID->Get_astext("PERIOD_DATE", row)));
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
    }
}

// The document is built anew from the controls at each call, so the checks, the save and the test
// after the commit each see the form as it stands then. The result is a copy: changing it does not
// change the form.
T_Bonus_Payment TT_DS_PAY_FOR_DISTR_BY_MONTH::Payment() const {
    T_Bonus_Payment payment;
    payment.Id = Trim_Text(Ctrl("DS_PAY_FOR_DISTR")->AsText());
    payment.Doc_Date = Ctrl("DOC_DATE")->AsDate();
    // The centre comes from the default service centre setting, not from the LOC_ID control.
    payment.Loc_Id = DS_Def_Srv_Center();
    payment.Bonus_Type = Trim_Text(Ctrl("BONUS_TYPE")->AsText());
    if (Is_Empty_Text(payment.Bonus_Type)) payment.Bonus_Type = "1";
    payment.Id_Card = Trim_Text(Ctrl("ID_CARD")->AsText());
    payment.Shipment = Trim_Text(Ctrl("DS_SHIPMENT")->AsText());
    payment.Pay_Type = Trim_Text(Ctrl("PAY_TYPE")->AsText());
    // A shipment is one of the driven modes: fw_from_shipment sets both flags, another mode than
    // fw_from_none sets Driven alone, and fw_from_none, the operator's own entry, sets neither.
    payment.From_Shipment = f_from_what == fw_from_shipment;
    payment.Driven = f_from_what != fw_from_none;
    const std::string distr = Trim_Text(Ctrl("DISTR_ID")->AsText());
    for (int r = 1; r <= DISTR_GRID->Row_Count(); ++r) {
        T_Bonus_Payment_Line line;
        line.Distr_Id = distr;
        line.Period_Date = Trim_Text(DISTR_GRID->Get_astext("PERIOD_DATE", r));
        // The period identifies the bonus month being paid, so a row without one makes no line.
        if (Is_Empty_Text(line.Period_Date)) continue;
        line.Paid_Amount = Grid_Num(*DISTR_GRID, "PAID_AMOUNT", r);
        line.Prev_Paid = Grid_Num(*DISTR_GRID, "PREV_PAID", r);
        // The grid has one remarks column, so its text serves both languages; Save_Payment may
        // replace the two with separate texts.
        line.Remarks = line.Remarks_L = Trim_Text(DISTR_GRID->Get_astext("REMARKS", r));
        line.Code = Trim_Text(DISTR_GRID->Get_astext("DS_OTP", r));
        line.Active = DISTR_GRID->Get_Active_Row(r) == Logic_True;
        payment.Lines.push_back(std::move(line));
    }
    return payment;
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::Before_Save(T_Logic& ok) {
    ok = Logic_True;
    // The loop runs from the last row up because deleting a row moves the later ones. With rows 2
    // and 3 both zero, deleting row 2 first would bring row 3 into its place and a forward loop
    // would step over it.
    for (int r = DISTR_GRID->Row_Count(); r >= 1; --r)
        if (Grid_Num(*DISTR_GRID, "PAID_AMOUNT", r) == 0) DISTR_GRID->Force_Delete_Row(r);
    DISTR_GRID->Remove_Empty_Rows();
    const T_Bonus_Payment payment = Payment();
    // With nothing left to pay the save is stopped, and no message is shown here.
    if (payment.Lines.empty()) {
        ok = Logic_False;
        return;
    }
    int line = -1;
    // The codes are checked only when all lines are still unpaid. Just a failed code colours its
    // row; either failure shows its message and stops the save.
    int result = Check_Payment_Lines_Unpaid(session_id(), payment, &line);
    if (result == 0) {
        result = Check_Payment_Line_Codes(session_id(), payment, &line);
        if (result != 0 && line >= 0) DISTR_GRID->Set_row_Color(line + 1, Pay_Red_Row);
    }
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
    }
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::Save_Payment(plat::Component*) {
    T_Bonus_Payment payment = Payment();
    if (Is_Empty_Text(payment.Id)) {
        // A number is drawn only for a document without one. It is put in the control at once,
        // because After_Commit and Pay_Bonus_With_Form read it from there.
        payment.Id = New_Bonus_Payment_Id(session_id(), payment.Doc_Date);
        Ctrl("DS_PAY_FOR_DISTR")->set_AsText(payment.Id);
    }
    // If either text is set, both replace the grid's remarks, so the one left unset is stored
    // empty. Lines with no positive amount keep their own remarks.
    if (!Is_Empty_Text(f_remarks_a) || !Is_Empty_Text(f_remarks_l))
        for (T_Bonus_Payment_Line& line : payment.Lines)
            if (line.Paid_Amount > 0) {
                line.Remarks = f_remarks_a;
                line.Remarks_L = f_remarks_l;
            }
    // From here each step runs only while result is 0, so a payment without a number, or with a
    // month already paid, writes no rows.
    int result = Is_Empty_Text(payment.Id) ? -1117 : 0;
    // Inside the save's transaction: checked again, and the unique key refuses a month another
    // counter paid meanwhile.
    if (result == 0) result = Check_Payment_Lines_Unpaid(session_id(), payment);
    if (result == 0) result = Insert_Bonus_Payment_Rows(session_id(), payment);
    // Only the "already paid" result gets its message here; the others are passed on through
    // set_Op_error.
    if (result == DS_Msg_Bonus_Paid) Show_Error_Msg(Language(), result);
    // The log is written only when the rows went in, and before the result is handed to the form.
    if (result == 0) Log_Bonus_Payment(session_id(), payment);
    set_Op_error(result);
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::After_Commit(plat::Component*) {
    // The comparison builds the payment from the form again, so the controls must still hold the
    // saved document. The commit has already happened, so a difference is only reported.
    if (!Check_Saved_Bonus_Payment(session_id(), Payment()))
        Show_Info_Msg(Language(), Saved_Payment_Error_Text(ARABIC),
                      Saved_Payment_Error_Text(LATIN));
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::Before_Delete(T_Logic& ok) {
    // The document's own date decides, not the bonus periods on its lines: a payment made this
    // month for an earlier period can still be deleted.
    ok = Bool_To_Logic(Payment_In_Current_Month(Ctrl("DOC_DATE")->AsDate()));
    if (ok == Logic_False) Show_Error_Msg(Language(), Pay_Invalid_Date);
}

void TT_DS_PAY_FOR_DISTR_BY_MONTH::DS_PAY_FOR_DISTRValidate(O_Control*, T_Logic& ok) {
    ok = Logic_True;
    // An empty centre passes, as there is nothing to compare. Otherwise it must equal the default
    // service centre, the value a new document starts with.
    const std::string centre = Trim_Text(Ctrl("LOC_ID")->AsText());
    if (!Is_Empty_Text(centre) && centre != DS_Def_Srv_Center()) {
        Show_Error_Msg(Language(), Pay_Wrong_Centre);
        ok = Logic_False;
    }
}

// ---- The form as the payment driver

T_Bonus_Payment_Result Pay_Bonus_With_Form(std::string_view session_id,
                                           const T_Bonus_Payment_Request& request) {
    // The form is made without an owner and held by plat::Owned, so each return below frees it.
    plat::Owned<TT_DS_PAY_FOR_DISTR_BY_MONTH> form(
        plat::Make<TT_DS_PAY_FOR_DISTR_BY_MONTH>(nullptr));
    // Session and language are set before Activate_Form, since the form has no owner to stand in
    // and its start values are read through them.
    form->set_session_id(std::string(session_id));
    form->set_Language(Main_Data().Current_Language);
    form->Activate_Form();
    // The form is cleared before the request is put in; clearing later would wipe the values set
    // below.
    form->Clear_Form();
    form->f_from_what = request.Mode;
    form->Ctrl("DOC_DATE")->set_AsDate(request.Pay_Date);
    if (!Is_Empty_Text(request.Bonus_Type))
        form->Ctrl("BONUS_TYPE")->set_AsText(request.Bonus_Type);
    form->Ctrl("DISTR_ID")->set_AsText(request.Distr_Id);
    form->Ctrl("DS_SHIPMENT")->set_AsText(request.Shipment);
    form->Ctrl("ID_CARD")->set_AsText(request.Id_Card);
    // The grid is filled after the distributor and the type are set. The fill empties the grid
    // first, so the request's rows stand there even if setting those controls had loaded others.
    form->fill_bonus_grid_from_data_table(request.Rows);
    form->Set_Driven_Remarks(request.AName, request.LName);
    // No rows, as when the table is not allowed, gives an empty result without trying to save.
    if (form->DISTR_GRID->Row_Count() == 0) return {};
    // The total is taken before the save, from the lines as filled. A failed save returns the same
    // empty result as an empty grid, so the caller knows success by the payment number.
    const long double total = Payment_Total(form->Payment());
    if (form->do_Save_Form_Data() != 0) return {};
    return {Trim_Text(form->Ctrl("DS_PAY_FOR_DISTR")->AsText()), total};
}

T_Bonus_Payment_Driver Install_Bonus_Payment_Form() {
    // The payout routines are installed before the form is registered as driver. Payments asked
    // for by other code then pass through this form's own checks and save.
    Install_Bonus_Payout_Routines();
    return Set_Bonus_Payment_Driver(Pay_Bonus_With_Form);
}

}  // namespace qzv
