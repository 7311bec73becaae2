// The bonus payment list.
#include "bonus/desktop/pay_list_form.h"

#include <utility>
#include <vector>

#include "bonus/desktop/centre_doc_key.h"
#include "bonus/net_bonus_rows.h"
#include "bonus/payout_codes.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using LC = T_Master_Ctrl;
// Windows colour values keep red in the lowest byte, so 255 is pure red; read in RGB order the
// same number would be blue.
constexpr int List_Red_Row = 255;  // Windows order
constexpr int List_Invalid_Date = -1115;
constexpr int List_Wrong_Centre = 20020;
constexpr int List_Empty = -1235;
constexpr int List_Line_Saved = -1108;

// Rows appear on screen in the order of this table, because Add_Header places them one below the
// other. FROM_DATE and TO_DATE have no field and are not saved: they are derived from the month
// control, which is not in the table. The table is built on the first call and lives until the
// program ends, so the returned reference stays valid.
const std::vector<T_Master_Field>& Pay_List_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DS_PAY_FOR_DISTR",
         .Field = "DS_PAY_FOR_DISTR",
         .Kind = LC::Edit,
         .ACaption = "رقم المستند",
         .LCaption = "Voucher No.",
         .Dict_Id = "DS_PAY_FOR_DISTR",
         .Key_Order = 2},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = LC::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = LC::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        {.Id = "FROM_DATE",
         .Field = "",
         .Kind = LC::Date,
         .ACaption = "من تاريخ",
         .LCaption = "From Date",
         .Saved = false,
         .Display = true},
        {.Id = "TO_DATE",
         .Field = "",
         .Kind = LC::Date,
         .ACaption = "إلى تاريخ",
         .LCaption = "To Date",
         .Saved = false,
         .Display = true},
        {.Id = "BONUS_TYPE",
         .Field = "BONUS_TYPE",
         .Kind = LC::Combo,
         .ACaption = "نوع المكافأة",
         .LCaption = "Bonus Type",
         .Items = {{"1", "شهرية", "Monthly"}, {"2", "ألقاب", "Named"}}},
        {.Id = "PAY_TYPE",
         .Field = "PAY_TYPE",
         .Kind = LC::Combo,
         .ACaption = "طريقة الدفع",
         .LCaption = "Payment Type",
         .Items = {{"CASH", "نقدي", "Cash"},
                   {"BANK", "تحويل بنكي", "Bank Transfer"},
                   {"OTHER", "أخرى", "Other"}}},
        {.Id = "DS_SHIPMENT",
         .Field = "DS_SHIPMENT",
         .Kind = LC::Edit,
         .ACaption = "البوليصة",
         .LCaption = "Shipment",
         .Display = true},
    };
    return fields;
}

// The saved columns name the fields a stored document's lines are read back from.
constexpr T_Cash_Grid_Column Pay_List_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "Counter", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     false, true},
    {"DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "رقم العضو", "Distr ID", CONTROL_IS_EDITED, 0, false,
     true, "DS_DISTR"},
    {"DISTR_NAME", IS_TEXT_EDIT, "", "الاسم", "Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"MONTH_NET_BONUS", IS_NUM_EDIT, "MONTH_BONUS", "صافي مكافأة الشهر", "Net Month Bonus",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true, true},
    {"PAID_MONTH_NET_BONUS", IS_NUM_EDIT, "PREV_PAID", "مدفوع سابقا", "Paid Before",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true, true},
    {"BONUS_BALANCE", IS_NUM_EDIT, "", "رصيد المكافأة", "Bonus Balance",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"PAID_AMOUNT", IS_NUM_EDIT, "PAID_AMOUNT", "المبلغ", "Amount", CONTROL_IS_EDITED, 2, true,
     true},
    {"TAX_RET_AMOUNT", IS_NUM_EDIT, "TAX_RET_AMOUNT", "قيمة الضريبة المستردة", "Tax Ret. Amount",
     CONTROL_IS_ALWAYS_HIDDEN, 2, true},
    {"TOTAL_AMOUNT", IS_NUM_EDIT, "", "الإجمالي", "Total Amount", CONTROL_IS_ALWAYS_HIDDEN, 2,
     true},
    {"REMARKS", IS_TEXT_EDIT, "ANAME", "الوصف", "Descr.", CONTROL_IS_EDITED, 0, false, true},
    {"ID_CARD", IS_TEXT_EDIT, "ID_CARD", "رقم البطاقة", "ID Card", CONTROL_IS_EDITED, 0, false,
     true},
    {"DS_OTP", IS_TEXT_EDIT, "", "رقم صرف المكافأة", "Bonus Pay OTP", CONTROL_IS_EDITED},
    {"PAID_DATE", IS_TEXT_EDIT, "", "تاريخ السداد", "Paid Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"PAID_SERVICE_CENTER_NAME", IS_TEXT_EDIT, "", "فرع السداد", "Paid Branch",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"PAID_NOTES", IS_TEXT_EDIT, "", "ملاحظات السداد", "Payment Notes",
     CONTROL_IS_DISPLAYED_NON_STOP},
};

}  // namespace

TT_DS_PAY_FOR_DISTR::TT_DS_PAY_FOR_DISTR(plat::Component* owner) : O_DEForm(owner) {}

// Add_Header and Add_Grid build the screen; the handlers then meet in Payment(), which turns
// header and grid into the payment that is checked, written and compared. Before_Save refuses
// through ok, while Save_Payment reports its failure through the form's operation error.
void TT_DS_PAY_FOR_DISTR::Design() {
    set_Name("T_DS_PAY_FOR_DISTR");
    SetBounds(0, 0, 980, 620);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("T_DS_PAY_FOR_DISTR");
    prop->set_Dict_ID("DS_PAY_FOR_DISTR");
    prop->set_Master_Table_Info_name("DS_PAY_FOR_DISTR_TBL");
    prop->set_Default_Events(true);
    prop->Caption().Assign("سداد المكافآت", "Bonus Payment");
    prop->Before_Save = [this](T_Logic& ok) { Before_Save(ok); };
    prop->OnSave = [this](plat::Component* sender) { Save_Payment(sender); };
    prop->After_Commit = [this](plat::Component* sender) { After_Commit(sender); };
    prop->Before_Delete = [this](T_Logic& ok) { Before_Delete(ok); };
    Add_Header();
    Add_Grid();
}

void TT_DS_PAY_FOR_DISTR::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Pay_List_Fields()) {
        f_ctrls.Add(*this, this, field, top);
        top += 26;
        // The month control is made by hand and takes a slot of its own between the centre and the
        // two dates. The tops run 40, 66, 92 for the first three fields, 118 for the month and 144
        // for FROM_DATE. The last field lands at 248, and the grid has a fixed top of 290, so
        // further fields mean moving the grid.
        if (std::string_view(field.Id) == "LOC_ID") {
            MONTH_DATE = Place_Captioned(plat::Make<O_Month_EDIT>(this), this, "MONTH_DATE", 8, top,
                                         300, 100, "الشهر", "Month", CONTROL_IS_EDITED);
            MONTH_DATE->set_Init_Today(true);
            top += 26;
        }
    }
    if (auto* date = dynamic_cast<O_Date_EDIT*>(Ctrl("DOC_DATE"))) date->set_Init_Today(true);
    Ctrl("LOC_ID")->set_OnInitData([](O_Control* c) { c->set_AsText(DS_Def_Srv_Center()); });
    Ctrl("BONUS_TYPE")->set_OnInitData([](O_Control* c) { c->set_AsText("1"); });
    // The month's first and last day follow the month, the form's current one when cleared.
    Ctrl("FROM_DATE")->set_OnInitData([this](O_Control* c) {
        c->set_AsDate(Month_Start_Date(MONTH_DATE->AsDate()));
    });
    Ctrl("TO_DATE")->set_OnInitData(
        [this](O_Control* c) { c->set_AsDate(Month_End_Date(MONTH_DATE->AsDate())); });
    // The month is initialised before the loop below, since FROM_DATE and TO_DATE take their
    // initial values from it.
    MONTH_DATE->Init_Data();
    for (const char* id : {"DOC_DATE", "LOC_ID", "BONUS_TYPE", "FROM_DATE", "TO_DATE"})
        Ctrl(id)->Init_Data();
    // Without the self-contractor setting the payment type is neither shown nor saved; Add_Grid
    // opens its two tax columns under the same condition.
    const bool self_contractor = DS_Self_Contractor() == Logic_True;
    Ctrl("PAY_TYPE")->set_Saved2Disk(self_contractor);
    if (!self_contractor) Force_Master_Ctrl_Mode(Ctrl("PAY_TYPE"), CONTROL_IS_ALWAYS_HIDDEN);
    // The change handlers are attached after the initial values are set, because they use
    // DISTR_GRID, which Design makes only after this method. The lines are dropped for a new
    // document only; a stored one keeps the lines read for it.
    MONTH_DATE->set_OnChangeValue([this](plat::Component* sender) {
        MONTH_DATEChange(sender);
        if (RecExist() != Logic_True) DISTR_GRID->Delete_grid_data();
    });
    // Lines are checked against the month and type: another month or type starts them anew.
    Ctrl("BONUS_TYPE")->set_OnChangeValue([this](plat::Component*) {
        if (RecExist() != Logic_True) DISTR_GRID->Delete_grid_data();
    });
    Ctrl("DS_PAY_FOR_DISTR")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_PAY_FOR_DISTRValidate(sender, ok);
    });
}

void TT_DS_PAY_FOR_DISTR::Add_Grid() {
    DISTR_GRID = plat::Make<O_Grid>(this);
    DISTR_GRID->set_Name("DISTR_GRID");
    DISTR_GRID->set_Parent(this);
    DISTR_GRID->SetBounds(8, 290, 960, 310);
    DISTR_GRID->set_ID("DISTR_GRID");
    Add_Cash_Grid_Columns(*DISTR_GRID, Pay_List_Columns);
    O_Column* remarks = DISTR_GRID->get_column_by_id("REMARKS");
    // Both languages read the description from the one field ANAME, which fits Payment(), where
    // the single cell fills both remark texts.
    remarks->set_Fld_Name_Latin("ANAME");
    remarks->set_Single_Value(Logic_True);
    DISTR_GRID->set_Row_Key_Col_Id("DISTR_ID");
    // The grid reads a stored document's lines; its rows are written by the save itself.
    DISTR_GRID->set_Table_Info_Name("DS_PAY_FOR_DISTR_TBL");
    // Evaluated when the grid asks for its keys, so the lines read belong to the number in the
    // header at that moment.
    DISTR_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("DS_PAY_FOR_DISTR", Ctrl_Text("DS_PAY_FOR_DISTR"));
    };
    const bool self_contractor = DS_Self_Contractor() == Logic_True;
    // Both columns are declared as hidden, and only this setting opens them: the tax amount for
    // typing, the total for display.
    if (self_contractor) {
        DISTR_GRID->get_column_by_id("TAX_RET_AMOUNT")->Force_Mode(CONTROL_IS_EDITED);
        DISTR_GRID->get_column_by_id("TOTAL_AMOUNT")->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    }
    if (Get_SA_Params().Logic("DS_USE_OTP") != Logic_True)
        DISTR_GRID->get_column_by_id("DS_OTP")->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    O_Column* distr = DISTR_GRID->get_column_by_id("DISTR_ID");
    // A distributor may stand on one row only. Each row is checked by itself, without regard to
    // the other rows, so a second row for the same distributor would be offered the same balance
    // again.
    distr->set_No_Duplication(Logic_True);
    distr->On_Valid = [this](O_Column* c, int row, T_Logic& ok) { DISTR_IDValidate(c, row, ok); };
    DISTR_GRID->get_column_by_id("PAID_AMOUNT")->On_Valid =
        [this](O_Column* c, int row, T_Logic& ok) { PAID_AMOUNTValidate(c, row, ok); };
    // The code is checked for this distributor and the first day of the chosen month as soon as it
    // is typed. Before_Save checks the codes of all lines once more, which also covers rows where
    // this handler never ran.
    DISTR_GRID->get_column_by_id("DS_OTP")->On_Valid = [this](O_Column*, int row, T_Logic& ok) {
        ok = Logic_True;
        if (Get_SA_Params().Logic("DS_USE_OTP") != Logic_True) return;
        const int result = Check_Distr_Payout_Code(
            session_id(), Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", row),
            Trim_Text(DISTR_GRID->Get_astext("DS_OTP", row)), Ctrl("FROM_DATE")->AsDate());
        if (result != 0) {
            Show_Error_Msg(Language(), result);
            ok = Logic_False;
        }
    };
}

void TT_DS_PAY_FOR_DISTR::MONTH_DATEChange(plat::Component*) {
    const std::string month = MONTH_DATE->AsMonth();
    // A cleared or zero month leaves FROM_DATE and TO_DATE as they were, so they keep the last
    // real month. For 2023-02 they become the 1st and the 28th.
    if (Is_Empty_Text(month) || month == "0000-00") return;
    Ctrl("FROM_DATE")->set_AsDate(MONTH_DATE->First_Date_In_Month());
    Ctrl("TO_DATE")->set_AsDate(MONTH_DATE->Last_Date_In_Month());
}

// Looks up what the distributor can still be paid for the header's month and bonus type, then
// fills the row from the answer. PAID_AMOUNTValidate and Payment() later read these cells instead
// of asking again, so the cells written here are the figures the rest of the form works with.
void TT_DS_PAY_FOR_DISTR::DISTR_IDValidate(O_Column*, int row, T_Logic& ok) {
    ok = Logic_True;
    // The lines of a stored document are fixed: the distributor cannot be changed once the record
    // exists.
    if (RecExist() == Logic_True) {
        Show_Error_Msg(Language(), List_Line_Saved);
        ok = Logic_False;
        return;
    }
    const std::string distr = Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", row);
    // An emptied cell is accepted without a lookup; Payment() leaves out rows that have no
    // distributor.
    if (distr.empty()) return;
    std::string type = Ctrl_Text("BONUS_TYPE");
    // The same default as in Payment(). The two must agree, or a line would be checked under one
    // bonus type and saved under another.
    if (type.empty()) type = "1";
    T_Payment_List_Line line;
    const int result =
        Check_Payment_List_Line(session_id(), distr, type, Ctrl("FROM_DATE")->AsDate(),
                                Ctrl("TO_DATE")->AsDate(), Ctrl("DOC_DATE")->AsDate(), line);
    if (result != 0) {
        // A held bonus is explained by the note stored with the hold, which has one text, so it is
        // passed for both languages.
        if (result == DS_Msg_Bonus_Held)
            Show_Error_Msg_Text(Language(), result, line.Hold_Note, line.Hold_Note);
        else
            Show_Error_Msg(Language(), result);
        ok = Logic_False;
        return;
    }
    std::string lname, aname;
    Get_Dict_Code_Names(session_id(), "DS_DISTR", distr, lname, aname);
    const bool arabic = Language() == ARABIC;
    DISTR_GRID->Set_astext("DISTR_NAME", row, arabic ? aname : lname);
    DISTR_GRID->Set_astext("MONTH_NET_BONUS", row, Num_To_Str(line.Net));
    DISTR_GRID->Set_astext("PAID_MONTH_NET_BONUS", row, Num_To_Str(line.Paid_Before));
    DISTR_GRID->Set_astext("TAX_RET_AMOUNT", row, Num_To_Str(line.Tax_Ret));
    DISTR_GRID->Set_astext("BONUS_BALANCE", row, Num_To_Str(line.Balance));
    // The whole balance is proposed as the amount; the cashier may lower it, and
    // PAID_AMOUNTValidate then checks what was typed.
    DISTR_GRID->Set_astext("PAID_AMOUNT", row, Num_To_Str(line.Balance));
    DISTR_GRID->Set_astext("TOTAL_AMOUNT", row, Num_To_Str(line.Balance + line.Tax_Ret));
    // When an earlier payment document is known, its date, branch and notes are shown, and its ID
    // card is carried into this row as the starting value.
    if (!Is_Empty_Text(line.Sums.Paid_Doc)) {
        DISTR_GRID->Set_astext("PAID_DATE", row, line.Sums.Paid_Date);
        std::string centre_l, centre_a;
        Get_Dict_Code_Names(session_id(), "SA_SA_LOC", line.Sums.Paid_Service_Center, centre_l,
                            centre_a);
        DISTR_GRID->Set_astext("PAID_SERVICE_CENTER_NAME", row, centre_a);
        DISTR_GRID->Set_astext("PAID_NOTES", row,
                               arabic ? line.Sums.Paid_AName : line.Sums.Paid_LName);
        DISTR_GRID->Set_astext("ID_CARD", row, line.Sums.Paid_Id_Card);
    }
    // With no positive net bonus there is nothing to ask about and nothing to mark as paid, so the
    // remaining steps are skipped.
    if (line.Net <= 0) return;
    const long double rest = line.Net - (line.Paid_Before + line.Tax_Ret);
    // Monthly bonuses (type 1) are never asked about here; for the other type the cashier must
    // confirm a remainder that falls under the goods rule.
    if (rest > 0 && type != "1" && Is_Bonus_For_Goods(fw_from_none, 0, rest)) {
        const std::string a_text = Min_Month_Bonus_Question(ARABIC, rest);
        const std::string l_text = Min_Month_Bonus_Question(LATIN, rest);
        if (Ask_Confirm_Msg(Language(), a_text, l_text) != Logic_True) {
            // Return at once after the deletion: the row number no longer stands for this
            // distributor, and the steps below would write into whatever row took its place. ok
            // stays true, as declining is not an input error.
            DISTR_GRID->Force_Delete_Row(row);
            return;
        }
    }
    if (line.Paid_Before >= line.Net + line.Tax_Ret) {
        // The row stays in the list and ok stays true; the proposed balance is replaced by 0 and
        // the cashier is told why.
        DISTR_GRID->Set_row_Color(row, Held_Bonus_Row_Color);
        DISTR_GRID->Set_astext("PAID_AMOUNT", row, "0");
        Show_Error_Msg(Language(), DS_Msg_Bonus_Paid_Before);
    }
}

// Rebuilds the line from the row's own cells, without reading the database. Only the net, the
// earlier payments and the tax are filled in, so Check_Payment_List_Amount must not depend on
// other members of the line here.
void TT_DS_PAY_FOR_DISTR::PAID_AMOUNTValidate(O_Column*, int row, T_Logic& ok) {
    ok = Logic_True;
    T_Payment_List_Line line;
    line.Net = Cash_Grid_Num(*DISTR_GRID, "MONTH_NET_BONUS", row);
    line.Paid_Before = Cash_Grid_Num(*DISTR_GRID, "PAID_MONTH_NET_BONUS", row);
    line.Tax_Ret = Cash_Grid_Num(*DISTR_GRID, "TAX_RET_AMOUNT", row);
    const long double amount = Cash_Grid_Num(*DISTR_GRID, "PAID_AMOUNT", row);
    // Zero passes unchecked, which lets a row already marked as paid keep its 0.
    if (amount == 0) return;
    if (const int result = Check_Payment_List_Amount(line, amount); result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
    }
}

// Read afresh from the screen on each call, so the checks, the insert and the comparison after the
// commit each see the current header and grid. Whatever Save_Payment writes back to the controls
// is therefore part of the next call's result.
T_Bonus_Payment TT_DS_PAY_FOR_DISTR::Payment() const {
    T_Bonus_Payment payment;
    payment.Kind = T_Bonus_Payment_Kind::List;
    payment.Id = Ctrl_Text("DS_PAY_FOR_DISTR");
    payment.Doc_Date = Ctrl("DOC_DATE")->AsDate();
    // The centre comes from the session's default and not from the LOC_ID control; Save_Payment
    // copies it to the control so that both agree.
    payment.Loc_Id = DS_Def_Srv_Center();
    payment.Bonus_Type = Ctrl_Text("BONUS_TYPE");
    if (Is_Empty_Text(payment.Bonus_Type)) payment.Bonus_Type = "1";
    payment.Shipment = Ctrl_Text("DS_SHIPMENT");
    payment.Pay_Type = Ctrl_Text("PAY_TYPE");
    payment.From_Shipment = f_from_shipment;
    // One document covers one month: every line gets the first day of that month as its period.
    const std::string period = Ctrl("FROM_DATE")->AsDate();
    for (int r = 1; r <= DISTR_GRID->Row_Count(); ++r) {
        T_Bonus_Payment_Line line;
        line.Distr_Id = Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", r);
        // Skipped rows leave no gap in Lines, so a line's index matches its row only while no row
        // without a distributor stands above it.
        if (line.Distr_Id.empty()) continue;
        line.Period_Date = period;
        line.Paid_Amount = Cash_Grid_Num(*DISTR_GRID, "PAID_AMOUNT", r);
        line.Prev_Paid = Cash_Grid_Num(*DISTR_GRID, "PAID_MONTH_NET_BONUS", r);
        line.Month_Bonus = Cash_Grid_Num(*DISTR_GRID, "MONTH_NET_BONUS", r);
        line.Tax_Ret_Amount = Cash_Grid_Num(*DISTR_GRID, "TAX_RET_AMOUNT", r);
        line.Remarks = line.Remarks_L = Trim_Text(DISTR_GRID->Get_astext("REMARKS", r));
        line.Id_Card = Trim_Text(DISTR_GRID->Get_astext("ID_CARD", r));
        line.Code = Trim_Text(DISTR_GRID->Get_astext("DS_OTP", r));
        payment.Lines.push_back(std::move(line));
    }
    return payment;
}

void TT_DS_PAY_FOR_DISTR::Before_Save(T_Logic& ok) {
    ok = Logic_True;
    // Comes before Payment() so that blank rows neither count as lines nor shift the index used
    // for colouring below.
    DISTR_GRID->Remove_Empty_Rows();
    const T_Bonus_Payment payment = Payment();
    // The checks run in order and the first failure stops the rest, so one message is shown. A
    // document without lines is refused before any database check.
    int result = payment.Lines.empty() ? List_Empty : 0;
    int line = -1;
    if (result == 0) result = Check_Payment_Lines_Unpaid(session_id(), payment, &line);
    if (result == 0) {
        result = Check_Payment_Line_Codes(session_id(), payment, &line);
        if (result != 0 && line >= 0) DISTR_GRID->Set_row_Color(line + 1, List_Red_Row);
    }
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
    }
}

// Works on its own copy of the payment, since the number may have to be drawn first. Each step
// runs only while the result is still 0, and the final result goes to the form.
void TT_DS_PAY_FOR_DISTR::Save_Payment(plat::Component*) {
    T_Bonus_Payment payment = Payment();
    if (Is_Empty_Text(payment.Id)) {
        payment.Id = New_Bonus_Payment_Id(session_id(), payment.Doc_Date);
        // The drawn number must reach the control, because After_Commit builds its payment from
        // the screen and would otherwise look for a document without a number.
        Ctrl("DS_PAY_FOR_DISTR")->set_AsText(payment.Id);
    }
    Ctrl("LOC_ID")->set_AsText(payment.Loc_Id);
    // Stops the save when no number could be drawn, before any row is written.
    int result = Is_Empty_Text(payment.Id) ? -1117 : 0;
    // Inside the save's transaction: checked again, and the unique key refuses a month another
    // counter paid meanwhile.
    if (result == 0) result = Check_Payment_Lines_Unpaid(session_id(), payment);
    if (result == 0) result = Insert_Bonus_Payment_Rows(session_id(), payment);
    // Only this refusal gets its message here; other failures are passed on through the operation
    // error alone.
    if (result == DS_Msg_Bonus_Paid) Show_Error_Msg(Language(), result);
    if (result == 0) Log_Bonus_Payment(session_id(), payment);
    set_Op_error(result);
}

// The rows are already committed at this point, so a difference can only be reported, not undone.
void TT_DS_PAY_FOR_DISTR::After_Commit(plat::Component*) {
    if (!Check_Saved_Bonus_Payment(session_id(), Payment()))
        Show_Info_Msg(Language(), Saved_Payment_Error_Text(ARABIC),
                      Saved_Payment_Error_Text(LATIN));
}

void TT_DS_PAY_FOR_DISTR::Before_Delete(T_Logic& ok) {
    // The document's own date decides, not the bonus month being paid: a payment made this month
    // for an earlier month's bonus can still be deleted.
    ok = Bool_To_Logic(Payment_In_Current_Month(Ctrl("DOC_DATE")->AsDate()));
    if (ok == Logic_False) Show_Error_Msg(Language(), List_Invalid_Date);
}

void TT_DS_PAY_FOR_DISTR::DS_PAY_FOR_DISTRValidate(O_Control* sender, T_Logic& ok) {
    // On refusal the month stays untouched; ok has been handed to the key check for its answer.
    if (!Validate_Centre_Doc_Key(*this, f_ctrls, sender, List_Wrong_Centre, ok)) return;
    // The month of the stored lines.
    O_Flds keys;
    keys.Add_Text_Fld("DS_PAY_FOR_DISTR", Ctrl_Text("DS_PAY_FOR_DISTR"));
    const std::unique_ptr<O_Flds> stored = Read_Master_Rec(keys);
    // The month itself is not a saved header field, so it is recovered from the period date that
    // Payment() gives the lines.
    MONTH_DATE->set_AsDate(stored->AsDate("PERIOD_DATE"));
    // Called directly so that FROM_DATE and TO_DATE follow the stored month whether or not the
    // assignment raises a change event. The handler ignores its sender, so null is fine.
    MONTH_DATEChange(nullptr);
}

}  // namespace qzv
