// The bonus payment order and its search form.
#include "bonus/desktop/payment_order_form.h"

#include <vector>

#include "bonus/bonus_payables.h"
#include "bonus/desktop/centre_doc_key.h"
#include "bonus/payment_orders.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/distr_extra_data.h"
#include "directsales/kernel/ds_module_state.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using OC = T_Master_Ctrl;
// Handed to Validate_Centre_Doc_Key when an order number is entered, as the message for an order
// of another centre.
constexpr int Order_Wrong_Centre = 20020;

// The order of the entries is the order of the rows on the form, and Add_Header puts the month
// straight after BONUS_TYPE, so moving that entry moves the month too. The last three have no
// field and are not saved; they are hidden holders that Read_Tax_Status fills for the print check.
const std::vector<T_Master_Field>& Payment_Order_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DS_PAYMENT_ORDER",
         .Field = "DS_PAYMENT_ORDER",
         .Kind = OC::Edit,
         .ACaption = "رقم المستند",
         .LCaption = "Voucher No.",
         .Dict_Id = "DS_PAYMENT_ORDER",
         .Key_Order = 1},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = OC::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = OC::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        {.Id = "BONUS_TYPE",
         .Field = "BONUS_TYPE",
         .Kind = OC::Combo,
         .ACaption = "نوع المكافأة",
         .LCaption = "Bonus Type",
         .Items = {{"1", "شهرية", "Monthly"}, {"2", "ألقاب", "Named"}}},
        {.Id = "DISTR_ID",
         .Field = "DISTR_ID",
         .Kind = OC::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr id.",
         .Dict_Id = "DS_DISTR"},
        {.Id = "ID_CARD",
         .Field = "ID_CARD",
         .Kind = OC::Edit,
         .ACaption = "رقم البطاقة",
         .LCaption = "id Card."},
        {.Id = "ORDER_STATUS",
         .Field = "ORDER_STATUS",
         .Kind = OC::Combo,
         .ACaption = "الحالة",
         .LCaption = "Status",
         .Items = {{"0", "", ""},
                   {"1", "تم إستلام المستند", "Doc Dlv"},
                   {"2", "تم الدفع", "Doc Paid"}}},
        {.Id = "DISTR_TAX_STATUS",
         .Field = "",
         .Kind = OC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Saved = false,
         .Hidden = true},
        {.Id = "TAX_IDENT",
         .Field = "",
         .Kind = OC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Saved = false,
         .Hidden = true},
        {.Id = "UNIQUE_IDENT",
         .Field = "",
         .Kind = OC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Saved = false,
         .Hidden = true},
    };
    return fields;
}

// TAX_RET_AMOUNT starts hidden and is opened by Add_Grid under self-contractor. BONUS_BALANCE
// names no field, as it is only worked out for display. PERIOD_DATE is written by the
// Saved_Row_Flds_Event of Add_Grid.
constexpr T_Cash_Grid_Column Payment_Order_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "Counter", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     false, true},
    {"PERIOD_DATE", IS_TEXT_EDIT, "PERIOD_DATE", "الفترة", "Period Date",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"MONTH_BONUS", IS_NUM_EDIT, "MONTH_BONUS", "صافي المكافأة", "Net Bonus",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true, true},
    {"PREV_PAID", IS_NUM_EDIT, "PREV_PAID", "مدفوع سابقا", "Paid Before",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true, true},
    {"BONUS_BALANCE", IS_NUM_EDIT, "", "رصيد المكافأة", "Bonus Balance",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"PAID_AMOUNT", IS_NUM_EDIT, "PAID_AMOUNT", "المبلغ", "Amount", CONTROL_IS_EDITED, 2, true,
     true},
    {"TAX_RET_AMOUNT", IS_NUM_EDIT, "TAX_RET_AMOUNT", "قيمة الضريبة المستردة", "Tax Ret. Amount",
     CONTROL_IS_ALWAYS_HIDDEN, 2, true, true},
    {"REMARKS", IS_TEXT_EDIT, "ANAME", "الوصف", "Descr.", CONTROL_IS_EDITED, 0, false, true},
};

}  // namespace

TT_DS_PAYMENT_ORDER::TT_DS_PAYMENT_ORDER(plat::Component* owner) : O_DEForm(owner) {}

// The header is built before the grid, and the events set here only run later, so they may use
// MONTH_DATE, DISTR_GRID and the header controls although none exists yet when they are assigned.
void TT_DS_PAYMENT_ORDER::Design() {
    set_Name("T_DS_PAYMENT_ORDER");
    SetBounds(0, 0, 900, 600);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("T_DS_PAYMENT_ORDER");
    prop->set_Dict_ID("DS_PAYMENT_ORDER");
    prop->set_Master_Table_Info_name("DS_PAYMENT_ORDER_TBL");
    prop->set_Default_Events(true);
    prop->Caption().Assign("أمر سداد المكافآت", "Bonus Payment Order");
    prop->Before_Save = [this](T_Logic& ok) { Before_Save(ok); };
    // The month control is not in the field table, so its value must be added to the saved fields
    // here. It goes in as the first day of the month, and DS_PAYMENT_ORDERValidate reads it back
    // from the same PERIOD_DATE.
    prop->Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Date_Fld("PERIOD_DATE", MONTH_DATE->First_Date_In_Month());
    };
    // Printed only for a distributor with a tax status where distributors are contractors.
    prop->before_Print_event = [this](T_Logic& ok) {
        // The test reads the hidden control, not the database, so it relies on Read_Tax_Status
        // having run for the distributor on the form. With self-contractor on and an empty status
        // the result is false; with it off the status does not matter.
        ok = Bool_To_Logic(DS_Self_Contractor() != Logic_True ||
                           !Ctrl_Text("DISTR_TAX_STATUS").empty());
        if (ok == Logic_False) Show_Error_Msg(Language(), DS_Msg_Normal_Distr);
    };
    // Draws the next number for an order that has none, using the document date. The key control
    // is filled only when the result is 0; otherwise the code goes back to the caller and the key
    // stays as it was. A missing dictionary entry gives -1117 without trying to draw.
    Draw_Key_Event = [this](O_CustomControl& key) {
        std::string number;
        const O_Dict* dict = Get_Dict_By_Id(session_id(), "DS_PAYMENT_ORDER");
        const int result = dict == nullptr ? -1117
                                           : Create_Auto_Number(session_id(), "SA", dict, number,
                                                                Ctrl("DOC_DATE")->AsDate());
        if (result == 0) Put_Control_Text(key, number);
        return result;
    };
    Add_Header();
    Add_Grid();
}

// Builds the header rows from the field table, fills the defaults and only then attaches the
// validators. Ctrl is used here without a null check, so each id named below must stay in
// Payment_Order_Fields.
void TT_DS_PAYMENT_ORDER::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Payment_Order_Fields()) {
        f_ctrls.Add(*this, this, field, top);
        // Hidden fields take no row. From 40 in steps of 26, BONUS_TYPE stands at 118, the month
        // at 144, DISTR_ID at 170 and ORDER_STATUS at 222.
        if (!field.Hidden) top += 26;
        if (std::string_view(field.Id) == "BONUS_TYPE") {
            MONTH_DATE = Place_Captioned(plat::Make<O_Month_EDIT>(this), this, "MONTH_DATE", 8, top,
                                         300, 100, "الشهر", "Month", CONTROL_IS_EDITED);
            MONTH_DATE->set_Init_Today(true);
            top += 26;
        }
    }
    // Ctrl returns the general control type, and the start on today's date belongs to the date
    // control, hence the cast.
    if (auto* date = dynamic_cast<O_Date_EDIT*>(Ctrl("DOC_DATE"))) date->set_Init_Today(true);
    Ctrl("LOC_ID")->set_OnInitData([](O_Control* c) { c->set_AsText(DS_Def_Srv_Center()); });
    Ctrl("BONUS_TYPE")->set_OnInitData([](O_Control* c) { c->set_AsText("1"); });
    Ctrl("ORDER_STATUS")->set_OnInitData([](O_Control* c) { c->set_AsText("0"); });
    // The defaults go in before the validators below are attached. Those validators read
    // DISTR_GRID, which is still null until Add_Grid has run.
    for (const char* id : {"DOC_DATE", "LOC_ID", "BONUS_TYPE", "ORDER_STATUS"})
        Ctrl(id)->Init_Data();
    MONTH_DATE->Init_Data();
    Ctrl("DISTR_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DISTR_IDValidate(sender, ok);
    });
    Ctrl("BONUS_TYPE")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        BONUS_TYPEValidate(sender, ok);
    });
    // A changed month is only checked here; listing the lines is left to the distributor and bonus
    // type handlers. While no distributor is entered the check gives 0 and the month is accepted.
    MONTH_DATE->set_OnValidate(
        [this](O_Control*, T_Logic& ok) { ok = Bool_To_Logic(Check_Unordered() == 0); });
    Ctrl("DS_PAYMENT_ORDER")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_PAYMENT_ORDERValidate(sender, ok);
    });
}

void TT_DS_PAYMENT_ORDER::Add_Grid() {
    DISTR_GRID = plat::Make<O_Grid>(this);
    DISTR_GRID->set_Name("DISTR_GRID");
    DISTR_GRID->set_Parent(this);
    // The last visible header row starts at 222, so the grid at 300 leaves room for two more rows
    // of 26 before they would run into it.
    DISTR_GRID->SetBounds(8, 300, 880, 280);
    DISTR_GRID->set_ID("DISTR_GRID");
    Add_Cash_Grid_Columns(*DISTR_GRID, Payment_Order_Columns);
    O_Column* remarks = DISTR_GRID->get_column_by_id("REMARKS");
    // The column's id is REMARKS but its field is ANAME, and the Latin field is set to the same
    // one, so the text is kept in one place whatever the language.
    remarks->set_Fld_Name_Latin("ANAME");
    remarks->set_Single_Value(Logic_True);
    if (DS_Self_Contractor() == Logic_True)
        DISTR_GRID->get_column_by_id("TAX_RET_AMOUNT")->Force_Mode(CONTROL_IS_EDITED);
    // A line is identified by its month, which fits an order that holds a month once.
    DISTR_GRID->set_Row_Key_Col_Id("PERIOD_DATE");
    DISTR_GRID->set_Table_Info_Name("DS_PAYMENT_ORDER_DETAIL_TBL");
    // The number is read when the event runs, not when the grid is built, so the lines get the
    // number the header has at that moment, including one drawn by Draw_Key_Event.
    DISTR_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("DS_PAYMENT_ORDER", Ctrl_Text("DS_PAYMENT_ORDER"));
    };
    // Every line keeps the header's distributor, card, centre, date and type.
    DISTR_GRID->Saved_Flds_Event = [this](O_Flds& flds) {
        // The centre comes from DS_Def_Srv_Center, the source of the LOC_ID default, and not from
        // the control.
        flds.Add_Text_Fld("SL_LOC_ID", DS_Def_Srv_Center());
        for (const char* id : {"ID_CARD", "DISTR_ID", "BONUS_TYPE"})
            flds.Add_Text_Fld(id, Ctrl_Text(id));
        flds.Add_Date_Fld("DOC_DATE", Ctrl("DOC_DATE")->AsDate());
    };
    // The line's month is written as a date.
    DISTR_GRID->Saved_Row_Flds_Event = [this](O_Flds& flds, int row) {
        flds.Add_Date_Fld("PERIOD_DATE", Trim_Text(DISTR_GRID->Get_astext("PERIOD_DATE", row)));
    };
}

// The three holders are reset first, so the values of a distributor entered earlier cannot stay
// behind. Without self-contractor they remain reset and the result is 0. DISTR_IDValidate stops on
// a non-zero result, while DS_PAYMENT_ORDERValidate ignores it, so there the message is shown but
// the order still opens.
int TT_DS_PAYMENT_ORDER::Read_Tax_Status() {
    for (const char* id : {"DISTR_TAX_STATUS", "TAX_IDENT", "UNIQUE_IDENT"}) Ctrl(id)->Init_Data();
    if (DS_Self_Contractor() != Logic_True) return 0;
    O_Flds extra;
    Get_Distr_Extra_Flds(session_id(), Ctrl_Text("DISTR_ID"), extra);
    for (const char* id : {"DISTR_TAX_STATUS", "TAX_IDENT", "UNIQUE_IDENT"})
        Ctrl(id)->set_AsText(Trim_Text(extra.AsText(id)));
    if (!Ctrl_Text("DISTR_TAX_STATUS").empty()) return 0;
    Show_Error_Msg(Language(), DS_Msg_Normal_Distr);
    return DS_Msg_Normal_Distr;
}

int TT_DS_PAYMENT_ORDER::Check_Unordered() {
    const std::string distr = Ctrl_Text("DISTR_ID");
    // A stored order is not checked, because its own months are ordered already and would be
    // found. Without a distributor there is nothing to look up.
    if (distr.empty() || RecExist() == Logic_True) return 0;
    // The header's month is checked even when no line is listed yet. The lines' months are added
    // without removing repeats: header month March with lines January and March gives March,
    // January, March.
    std::vector<std::string> months{MONTH_DATE->First_Date_In_Month()};
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row) {
        const std::string month = Trim_Text(DISTR_GRID->Get_astext("PERIOD_DATE", row));
        if (!month.empty()) months.push_back(month);
    }
    // An empty type counts as "1", the form's default. Refill_Grid has the same rule, and the two
    // must agree or the check would cover another type than the one listed.
    std::string type = Ctrl_Text("BONUS_TYPE");
    if (type.empty()) type = "1";
    const int result = Check_Payment_Order_Unordered(session_id(), distr, type, months);
    if (result != 0) Show_Error_Msg(Language(), result);
    return result;
}

// The old rows go before the distributor is tested, so a cleared distributor leaves an empty grid.
// Both callers come here only after Has_Lines was false and Check_Unordered gave 0, so no listed
// month is thrown away.
void TT_DS_PAYMENT_ORDER::Refill_Grid() {
    DISTR_GRID->Delete_grid_data();
    const std::string distr = Ctrl_Text("DISTR_ID");
    if (distr.empty()) return;
    std::string type = Ctrl_Text("BONUS_TYPE");
    if (type.empty()) type = "1";
    for (const T_Payment_Order_Line& line :
         Payment_Order_Lines(session_id(), distr, type, MONTH_DATE->First_Date_In_Month(),
                             Ctrl("DOC_DATE")->AsDate())) {
        const int r = DISTR_GRID->Add_Empty_Row();
        DISTR_GRID->Set_astext("PERIOD_DATE", r, line.Period_Date);
        DISTR_GRID->Set_astext("MONTH_BONUS", r, Num_To_Str(line.Month_Bonus));
        DISTR_GRID->Set_astext("PREV_PAID", r, Num_To_Str(line.Prev_Paid));
        DISTR_GRID->Set_astext("BONUS_BALANCE", r, Num_To_Str(line.Bonus_Balance));
        // The amount from the line is only a proposal: the column can be edited, and a line set to
        // zero is dropped by Before_Save.
        DISTR_GRID->Set_astext("PAID_AMOUNT", r, Num_To_Str(line.Paid_Amount));
    }
    DISTR_GRID->Remove_Empty_Rows();
}

// Goes by the month text and not by the row count, since the grid can hold blank rows that are not
// lines.
bool TT_DS_PAYMENT_ORDER::Has_Lines() const {
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row)
        if (!Trim_Text(DISTR_GRID->Get_astext("PERIOD_DATE", row)).empty()) return true;
    return false;
}

void TT_DS_PAYMENT_ORDER::DISTR_IDValidate(O_Control*, T_Logic& ok) {
    // Refusal is the starting answer, so a return before ok is set to true keeps the old
    // distributor from being replaced.
    ok = Logic_False;
    if (RecExist() == Logic_True || Has_Lines()) {
        // In a stored order the distributor is accepted without new checks and the lines are left
        // alone. In a new order with lines listed he is refused, as the lines belong to the
        // distributor they were listed for.
        ok = Bool_To_Logic(RecExist() == Logic_True);
        return;
    }
    // The tax status is read first, and a failure there skips the second check, so the user gets
    // one message and not two.
    if (Read_Tax_Status() != 0 || Check_Unordered() != 0) return;
    ok = Logic_True;
    Refill_Grid();
}

// Once lines are listed the type is refused, because their amounts were read for the earlier type.
// With no distributor entered the check passes and Refill_Grid just leaves the grid empty.
void TT_DS_PAYMENT_ORDER::BONUS_TYPEValidate(O_Control*, T_Logic& ok) {
    ok = Logic_False;
    if (Has_Lines() || Check_Unordered() != 0) return;
    ok = Logic_True;
    Refill_Grid();
}

void TT_DS_PAYMENT_ORDER::Before_Save(T_Logic& ok) {
    // Runs from the last row up because a deletion moves the rows below it. Going down with rows 2
    // and 3 both zero, deleting row 2 would turn row 3 into row 2 and the loop would pass over it.
    for (int r = DISTR_GRID->Row_Count(); r >= 1; --r)
        if (Cash_Grid_Num(*DISTR_GRID, "PAID_AMOUNT", r) == 0) DISTR_GRID->Force_Delete_Row(r);
    DISTR_GRID->Remove_Empty_Rows();
    // Has_Lines comes first, so an order left without lines is stopped before the check could show
    // a message. The months are checked again because another order may have taken them since they
    // were listed.
    ok = Bool_To_Logic(Has_Lines() && Check_Unordered() == 0);
}

void TT_DS_PAYMENT_ORDER::DS_PAYMENT_ORDERValidate(O_Control* sender, T_Logic& ok) {
    if (!Validate_Centre_Doc_Key(*this, f_ctrls, sender, Order_Wrong_Centre, ok)) return;
    O_Flds keys;
    keys.Add_Text_Fld("DS_PAYMENT_ORDER", Ctrl_Text("DS_PAYMENT_ORDER"));
    // The month lies outside f_ctrls, so it is set by hand from the PERIOD_DATE that
    // Saved_Flds_Event stored.
    MONTH_DATE->set_AsDate(Read_Master_Rec(keys)->AsDate("PERIOD_DATE"));
    Read_Tax_Status();
}

// ---- The search form

namespace {

// The outer join keeps an order in the list, with no name, when its distributor has no row in the
// distributor table.
const T_DS_Search_Member& Payment_Order_Search_Member() {
    static const T_DS_Search_Member member = {
        "TS_DS_PAYMENT_ORDER",
        "S_DS_PAYMENT_ORDER",
        "شاشة البحث عن المسـتندات",
        "Documents Search Form",
        "",
        "DS_PAYMENT_ORDER_TBL",
        {"Select A.DS_PAYMENT_ORDER, A.DOC_DATE, A.DISTR_ID",
         "       ,B.ANAME AS DISTR_ANAME, B.LNAME AS DISTR_LNAME", "From &DS_PAYMENT_ORDER_TBL A",
         "     left outer join &DS_DISTR_TBL B on B.DISTR_ID = A.DISTR_ID"},
        {{"DS_PAYMENT_ORDER", "DS_PAYMENT_ORDER", "DS_PAYMENT_ORDER", "رقم المستند", "Voucher No.",
          "DS_PAYMENT_ORDER", IS_EDIT, "A"},
         {"DOC_DATE", "DOC_DATE", "DOC_DATE", "التاريخ", "Date", "", IS_DATE_EDIT, "A"},
         {"DISTR_ID", "DISTR_ID", "DISTR_ID", "رقم الموزع", "Distr ID", "DS_DISTR", IS_EDIT, "A"},
         {"DISTR_NAME", "DISTR_ANAME", "DISTR_LNAME", "إسم الموزع", "Distr Name"}},
        "A.DS_PAYMENT_ORDER",
        [](TDS_Search_Form& form) {
            // DISTR_ANAME and DISTR_LNAME are aliases of the select list, which standard SQL does
            // not let a Where condition use, so the column is given the real names behind them.
            O_Column* name = form.Column("DISTR_NAME");
            name->set_Actual_AFld_Name("B.ANAME");
            name->set_Actual_LFld_Name("B.LNAME");
        }};
    return member;
}

}  // namespace

TS_DS_PAYMENT_ORDER::TS_DS_PAYMENT_ORDER(plat::Component* owner)
    : TDS_Search_Form(owner, Payment_Order_Search_Member()) {}

}  // namespace qzv
