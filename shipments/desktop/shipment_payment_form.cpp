// The shipment payment receipt.
#include "shipments/desktop/shipment_payment_form.h"

#include <functional>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/sa_params.h"
#include "output/desktop/form_preprint.h"
#include "shipments/shipment_moves.h"
#include "shipments/shipment_payment.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using PK = T_Master_Ctrl;

// The money controls with the worth of one unit (the card amount counts at its value).
struct T_Money_Ctrl {
    // The id is also the key in f_ctrls, so Receipt and DOC_IDValidate reach each control by
    // walking this table.
    const char* Id;
    const char* ACaption;
    const char* LCaption;
};
// The order is part of the contract: the first ten entries line up one by one with the counts
// arrays in Receipt and DOC_IDValidate, whose loops run over indexes 0 to 9. VISA_AMOUNT stands
// last, at index 10, outside those loops, and is read by its name. A denomination added or moved
// here must be added or moved in both arrays, or a count lands under the wrong note.
constexpr T_Money_Ctrl Money_Ctrls[] = {
    {"POUNDS_200", "فئة 200 جنية", "200 Pounds"},
    {"POUNDS_100", "فئة 100 جنية", "100 Pounds"},
    {"POUNDS_50", "فئة 50 جنية", "50 Pounds"},
    {"POUNDS_20", "فئة 20 جنية", "20 Pounds"},
    {"POUNDS_10", "فئة 10 جنية", "10 Pounds"},
    {"POUNDS_5", "فئة 5 جنية", "5 Pounds"},
    {"POUNDS_1", "فئة 1 جنية", "1 Pounds"},
    {"POUNDS_HALF", "فئة نصف جنية", "Half Pound"},
    {"POUNDS_QUARTER", "فئة ربع جنية", "Quarter Pound"},
    {"CENTS", "قروش", "cents"},
    {"VISA_AMOUNT", "فيزا", "Visa"},
};

// The header controls in the order Add_Header places them. FLAG_TYPE and DOC_ID form the key,
// FLAG_TYPE first by Key_Order, and Add_Grid hands the same pair to the rows. Fields marked Saved
// = false with an empty Field live on the form only: the difference is worked out by Calc_Money,
// and the two delivery dates merely bound the fill.
const std::vector<T_Master_Field>& Payment_Fields() {
    // Built once at the first call and then shared, so the reference handed out stays valid for
    // the whole run.
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DOC_ID",
         .Field = "DOC_ID",
         .Kind = PK::Edit,
         .ACaption = "رقم سند القبض",
         .LCaption = "Receipt No",
         .Dict_Id = "AR_PAYMENT_RECEIPT",
         .Key_Order = 2},
        {.Id = "FLAG_TYPE",
         .Field = "FLAG_TYPE",
         .Kind = PK::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = PK::Date,
         .ACaption = "تاريخ المستند",
         .LCaption = "Doc. Date",
         .Display = true},
        {.Id = "SHIFT_ID",
         .Field = "SHIFT_ID",
         .Kind = PK::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "DESCR",
         .Field = "AREMARKS",
         .Kind = PK::Edit,
         .ACaption = "ملاحظات",
         .LCaption = "Notes",
         .Field_Latin = "LREMARKS"},
        {.Id = "RECEIVER",
         .Field = "SM_ID",
         .Kind = PK::Edit,
         .ACaption = "المستلم",
         .LCaption = "Receiver",
         .Dict_Id = "DS_SHIPMENT_RECEIVER"},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = PK::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        {.Id = "PRJ_ID",
         .Field = "PRJ_ID",
         .Kind = PK::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "BRANCH_ID",
         .Field = "BRANCH_ID",
         .Kind = PK::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "AR_AC_ID",
         .Field = "AR_AC_ID",
         .Kind = PK::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "VOU_SIGN",
         .Field = "VOU_SIGN",
         .Kind = PK::Number,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "PERIOD_NO",
         .Field = "PERIOD_NO",
         .Kind = PK::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "NET_VAL",
         .Field = "NET_VAL",
         .Kind = PK::Number,
         .ACaption = "إجمالى المدفوع",
         .LCaption = "Total Paid",
         .Decimals = 2,
         .Display = true},
        {.Id = "DIFFRENECE",
         .Field = "",
         .Kind = PK::Number,
         .ACaption = "الفرق",
         .LCaption = "Diffrenece",
         .Decimals = 2,
         .Saved = false,
         .Display = true},
        {.Id = "FROM_DLV_DATE",
         .Field = "",
         .Kind = PK::Date,
         .ACaption = "من تاريخ التسليم",
         .LCaption = "From Dlv Date",
         .Saved = false},
        {.Id = "TO_DLV_DATE",
         .Field = "",
         .Kind = PK::Date,
         .ACaption = "إلى تاريخ التسليم",
         .LCaption = "To Dlv Date",
         .Saved = false},
    };
    return fields;
}

// Columns with an empty table field (INV_OLD_VALUE, SHIPMENT_AMOUNT, PAID_AMOUNT, DS_SM_COL) hold
// working values that the handlers put there. DS_SHIPMENT is the one column open to typing;
// validating it fills the money columns of its row. The two hidden columns carry values between
// handlers: the amount as stored, for the balance check, and the DS_SM that Receipt picks up.
constexpr T_Cash_Grid_Column Payment_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP, 0, false,
     true},
    {"DS_SHIPMENT", IS_EDIT_COLUMN, "DS_SHIPMENT", "البوليصة", "Shipment", CONTROL_IS_EDITED, 0,
     false, true, "DS_SHIPMENT"},
    {"AMOUNT", IS_NUM_EDIT, "AMOUNT", "القيمــة", "AMOUNT", CONTROL_IS_DISPLAYED_NON_STOP, 2, true,
     true},
    {"INV_OLD_VALUE", IS_NUM_EDIT, "", "القيمة القديمة", "OLD_VALUE", CONTROL_IS_ALWAYS_HIDDEN, 2},
    {"SHIPMENT_AMOUNT", IS_NUM_EDIT, "", "قيمة المســتند", "ORG. BALANCE",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"PAID_AMOUNT", IS_NUM_EDIT, "", "المسدد", "Paid", CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"CURR_BAL", IS_NUM_EDIT, "CURR_BAL", "الرصــيد الحــالى", "CURR. BALANCE",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true, true},
    {"DS_SM_COL", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
};

}  // namespace

TT_DS_SHIPMENT_PAYMENT::TT_DS_SHIPMENT_PAYMENT(plat::Component* owner) : O_DEForm(owner) {}

// Sets up the properties first, then the header controls, then the grid. The save path runs
// through the events hooked here: Before_Save checks the receipt, After_Save writes its further
// documents, After_Commit prints it. The first two, like After_Delete, stop the operation by
// setting their result to Logic_False.
void TT_DS_SHIPMENT_PAYMENT::Design() {
    set_Name("T_DS_SHIPMENT_PAYMENT");
    SetBounds(0, 0, 900, 640);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_SHIPMENT_PAYMENT");
    f_prop->set_Dict_ID("AR_PAYMENT_RECEIPT");
    f_prop->set_Master_Table_Info_name("AR_INV_TBL");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("سداد البوالص", "Shipment Payment");
    f_prop->Before_Save = [this](T_Logic& result) { Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { After_Save(result); };
    f_prop->After_Delete = [this](T_Logic& result) { After_Delete(result); };
    f_prop->After_Commit = [this](plat::Component* sender) { After_Commit(sender); };
    Add_Header();
    Add_Grid();
}

// Lays out two columns of controls and registers each in f_ctrls under its id, which is how every
// other method finds them. The saved fields come from Payment_Fields; the money counts come from
// Money_Ctrls and stand to their right. The start values are hooked up afterwards and then run
// once for the first receipt.
void TT_DS_SHIPMENT_PAYMENT::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Payment_Fields()) {
        f_ctrls.emplace(field.Id, Make_Master_Field_Ctrl(*this, this, field, top));
        // A hidden control takes no height: DOC_ID sits at 40, hidden FLAG_TYPE is given 66, and
        // DOC_DATE gets the same 66, so no gap shows.
        if (!field.Hidden) top += 26;
    }
    int money_top = 40;
    for (const T_Money_Ctrl& money : Money_Ctrls) {
        // The money controls belong to no field of the header record. Their values reach the save
        // through Receipt and come back through Read_Payment_Money when a stored receipt is
        // loaded.
        const T_Master_Field field{.Id = money.Id,
                                   .Field = "",
                                   .Kind = PK::Number,
                                   .ACaption = money.ACaption,
                                   .LCaption = money.LCaption,
                                   .Saved = false};
        O_Control* ctrl = Make_Master_Field_Ctrl(*this, this, field, money_top);
        // Moves the control into the second column; eleven controls 24 apart take the tops from 40
        // to 280.
        ctrl->SetBounds(560, money_top, 300, 22);
        // Each change of a count or of the card amount renews the total and the difference at
        // once.
        ctrl->set_OnChangeValue([this](plat::Component*) { Calc_Money(); });
        f_ctrls.emplace(money.Id, ctrl);
        money_top += 24;
    }
    // The initial values are read when a new receipt starts: the parameters and the open shift
    // as they stand then.
    const auto init = [this](const char* id,
                             std::function<std::string(TT_DS_SHIPMENT_PAYMENT&)> value) {
        // The value function is captured by copy because it runs long after this method has
        // returned. The id must already be in f_ctrls, as the pointer from Ctrl is used without a
        // test.
        Ctrl(id)->set_OnInitData([this, value](O_Control* c) { c->set_AsText(value(*this)); });
    };
    // Gives a function that looks the parameter up at the moment it is called; a parameter that is
    // not there yields an empty text.
    const auto param = [](const char* key) {
        return [key](TT_DS_SHIPMENT_PAYMENT&) {
            const O_Abs_Property* p = Get_SA_Params().Param_By_Key(key);
            return p ? Trim_Text(p->AsText()) : std::string();
        };
    };
    // One lookup serves two controls: with true the function gives the date of the open shift,
    // with false its id.
    const auto shift = [](bool date) {
        return [date](TT_DS_SHIPMENT_PAYMENT& form) {
            std::string shift_id, shift_date;
            Get_Open_Shift(form.session_id(), Get_Session_User_Id(form.session_id()), shift_id,
                           shift_date);
            if (!date) return shift_id;
            // Without a shift date the receipt is dated today; otherwise the first ten characters
            // of the shift date are kept.
            return Is_Empty_Value(shift_date) ? Today_Date_Text() : shift_date.substr(0, 10);
        };
    };
    const auto fixed = [](std::string value) {
        return [value](TT_DS_SHIPMENT_PAYMENT&) { return value; };
    };
    // The same "PR" is written again in DOC_IDValidate and Before_Save and stands in the grid's
    // keys; the four places must agree, or the rows no longer belong to their receipt.
    init("FLAG_TYPE", fixed("PR"));
    init("DOC_DATE", shift(true));
    init("SHIFT_ID", shift(false));
    init("LOC_ID", param("SA_DEF_SL_LOC"));
    init("PRJ_ID", param("DEF_PRJ"));
    init("BRANCH_ID", param("DEF_BRANCH"));
    init("AR_AC_ID", param("DS_AR_AC_ID"));
    init("VOU_SIGN", fixed("1"));
    // The fill range starts one year back and ends yesterday: on 15 March 2024 it runs from 15
    // March 2023 to 14 March 2024.
    init("FROM_DLV_DATE",
         [](TT_DS_SHIPMENT_PAYMENT&) { return Add_Years_To_Date(Today_Date_Text(), -1); });
    init("TO_DLV_DATE",
         [](TT_DS_SHIPMENT_PAYMENT&) { return Add_Days_To_Date(Today_Date_Text(), -1); });
    // This must follow the init calls above, since a control initialised before its handler is
    // attached would miss its start value.
    for (const auto& [id, ctrl] : f_ctrls) ctrl->Init_Data();
    Ctrl("DOC_ID")->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DOC_IDValidate(sender, ok); });
    Fill_Btn = Place_Dialog_Button(this, "Fill_Btn", 400, 40, "مل&ئ البيانات", "&Fill Data");
    Fill_Btn->set_OnClick([this](plat::Component* sender) { Fill_BtnClick(sender); });
}

// Builds the rows of the receipt and ties them to the header: the keys and the shipment search
// both read the header controls when their event fires, so they follow the receipt and receiver
// shown at that moment.
void TT_DS_SHIPMENT_PAYMENT::Add_Grid() {
    SHIPMENTS_GRID = Place_Control<O_Grid>(this, "SHIPMENTS_GRID", 8, 330, 880, 290);
    SHIPMENTS_GRID->set_ID("SHIPMENTS_GRID");
    Add_Cash_Grid_Columns(*SHIPMENTS_GRID, Payment_Columns);
    // The row keys repeat the header's key, type and receipt number, so rows are read and stored
    // under the receipt on the form.
    SHIPMENTS_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("FLAG_TYPE", "PR");
        keys.Add_Text_Fld("DOC_ID", Text("DOC_ID"));
    };
    SHIPMENTS_GRID->set_Table_Info_Name("DS_SHIPMENT_PAYMENT_TBL");
    O_Column* shipment = SHIPMENTS_GRID->get_column_by_id("DS_SHIPMENT");
    // A shipment listed twice would enter the rows of Receipt twice and so distort the difference.
    shipment->set_No_Duplication(Logic_True);
    // The search is narrowed by the same Payment move that DS_SHIPMENT_Valid checks against, so
    // the list offered and the rule applied come from one definition. "A." is the table alias the
    // filter puts before its fields.
    shipment->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where(
            Ship_Move_Offers_Filter(Ship_Move(T_Ship_Move_Kind::Payment), "A.", Text("RECEIVER")));
    });
    shipment->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        DS_SHIPMENT_Valid(column, row, ok);
    };
    SHIPMENTS_GRID->get_column_by_id("AMOUNT")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { AMOUNT_Valid(column, row, ok); };
}

// An unknown id gives nullptr. The map's transparent comparison lets a string_view be looked up
// without building a string.
O_Control* TT_DS_SHIPMENT_PAYMENT::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

// Only for ids that were registered in Add_Header: the pointer is used without a test.
std::string TT_DS_SHIPMENT_PAYMENT::Text(std::string_view id) const {
    return Trim_Text(Ctrl(id)->AsText());
}

// Takes a fresh snapshot of the controls and rows at each call and keeps nothing between calls.
// Calc_Money, Before_Save, After_Save and After_Delete all work from it, so totals, checks and
// writes read the form in one way.
T_Shipment_Payment TT_DS_SHIPMENT_PAYMENT::Receipt() const {
    T_Shipment_Payment receipt;
    receipt.Doc_Id = Text("DOC_ID");
    receipt.Doc_Date = Ctrl("DOC_DATE")->AsDate();
    receipt.Receiver = Text("RECEIVER");
    receipt.AName = Ctrl("DESCR")->AText();
    receipt.LName = Ctrl("DESCR")->LText();
    T_Payment_Money& m = receipt.Money;
    m.Visa_Amount = Ctrl("VISA_AMOUNT")->AsNum();
    // Pointers in the order of the first ten Money_Ctrls entries, so one loop can fill ten
    // separate members.
    int* counts[] = {&m.Pounds_200, &m.Pounds_100, &m.Pounds_50,   &m.Pounds_20,      &m.Pounds_10,
                     &m.Pounds_5,   &m.Pounds_1,   &m.Pounds_Half, &m.Pounds_Quarter, &m.Cents};
    // Rounding comes before the cast because the cast alone drops the fraction: a 3 held as
    // 2.9999999 would become 2.
    for (int i = 0; i < 10; ++i)
        *counts[i] = static_cast<int>(Round_Num(0, Ctrl(Money_Ctrls[i].Id)->AsNum()));
    O_Grid& grid = *SHIPMENTS_GRID;
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        const std::string shipment = Trim_Text(grid.Get_astext("DS_SHIPMENT", row));
        // Blank rows, such as one still waiting for input, are no part of the receipt.
        if (shipment.empty()) continue;
        // The receipt carries a single DS_SM: the first one found on a filled row. Later rows do
        // not replace it.
        if (receipt.DS_SM.empty()) receipt.DS_SM = Trim_Text(grid.Get_astext("DS_SM_COL", row));
        receipt.Rows.push_back(
            {shipment, Cash_Grid_Num(grid, "AMOUNT", row), Cash_Grid_Num(grid, "CURR_BAL", row)});
    }
    return receipt;
}

// Works both figures out from one snapshot, so they describe the same state of the form. NET_VAL
// is the worth of the money counted, not the sum of the rows; DIFFRENECE sets the money against
// the rows.
void TT_DS_SHIPMENT_PAYMENT::Calc_Money() {
    const T_Shipment_Payment receipt = Receipt();
    Ctrl("NET_VAL")->set_AsNum(Payment_Money_Total(receipt.Money));
    Ctrl("DIFFRENECE")->set_AsNum(Payment_Difference(receipt));
}

// Runs for new and stored numbers alike. A new number only renews the totals; a stored one must
// first pass the service centre test, then gets its money counts and the old amounts of its rows.
void TT_DS_SHIPMENT_PAYMENT::DOC_IDValidate(O_Control* sender, T_Logic& ok) {
    // The type is the first part of the key, so it is set before the number is checked and the
    // record looked for.
    Ctrl("FLAG_TYPE")->set_AsText("PR");
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    if (RecExist() == Logic_True) {
        const O_Abs_Property* centre = Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC");
        // A missing centre parameter counts as empty, so then only a receipt without a centre
        // passes.
        if (Text("LOC_ID") != (centre ? Trim_Text(centre->AsText()) : std::string())) {
            Show_Error_Msg(Language(), Payment_Msg_Wrong_Centre);
            ok = Logic_False;
            return;
        }
        T_Payment_Money money;
        if (Read_Payment_Money(session_id(), Text("DOC_ID"), money)) {
            Ctrl("VISA_AMOUNT")->set_AsNum(money.Visa_Amount);
            // In the order of Money_Ctrls, as in Receipt; the loop below pairs them by index.
            const int counts[] = {money.Pounds_200, money.Pounds_100,  money.Pounds_50,
                                  money.Pounds_20,  money.Pounds_10,   money.Pounds_5,
                                  money.Pounds_1,   money.Pounds_Half, money.Pounds_Quarter,
                                  money.Cents};
            for (int i = 0; i < 10; ++i) Ctrl(Money_Ctrls[i].Id)->set_AsNum(counts[i]);
        }
        // The stored amount of each row is its own: the balance check leaves it out.
        for (int row = 1; row <= SHIPMENTS_GRID->Row_Count(); ++row)
            SHIPMENTS_GRID->Set_astext("INV_OLD_VALUE", row,
                                       SHIPMENTS_GRID->Get_astext("AMOUNT", row));
    }
    // Reached for a new number too, so the totals match the form whichever way was taken.
    Calc_Money();
}

// Replaces the rows with the receiver's open deliveries. It puts each shipment number in a row and
// forces the column's validation, so a filled row goes through DS_SHIPMENT_Valid and gets its
// amounts there, just like a typed one.
void TT_DS_SHIPMENT_PAYMENT::Fill_BtnClick(plat::Component*) {
    // The rows of a receipt already stored are left as they are.
    if (RecExist() == Logic_True) return;
    const std::string receiver = Text("RECEIVER");
    // Takes shipments in status "3". A HELD of Null has to be named apart, because in SQL a
    // comparison with Null is not true and such shipments would drop out.
    Text_Lines sql{"Select A.DS_SHIPMENT From &DS_SHIPMENT_TBL A",
                   "Where A.RECEIVER = :RECEIVER And A.SHIPMENT_STATUS = " + Sql_Text_Literal("3") +
                       " And (A.HELD < " + Sql_Text_Literal("1") + " Or A.HELD Is Null)"};
    O_Flds params;
    params.Add_Text_Fld("RECEIVER", receiver);
    const std::string from = Ctrl("FROM_DLV_DATE")->AsDate(), to = Ctrl("TO_DLV_DATE")->AsDate();
    // An empty date leaves its side of the range open; a given one is included in the range. The
    // parameter is added together with its condition, so text and parameters stay in step.
    if (!Is_Empty_Value(from)) {
        sql.add("  And A.DLV_DATE >= :FROM_DLV_DATE");
        params.Add_Text_Fld("FROM_DLV_DATE", from);
    }
    if (!Is_Empty_Value(to)) {
        sql.add("  And A.DLV_DATE <= :TO_DLV_DATE");
        params.Add_Text_Fld("TO_DLV_DATE", to);
    }
    sql.add("Order By A.DS_SHIPMENT");
    O_Data_Table found;
    // Cleared before the read, so a second fill replaces the first instead of adding to it.
    SHIPMENTS_GRID->Init_Data();
    if (Fast_Sql_To_Data_Table_Params(session_id(), sql, &params, found) != 0) return;
    O_Column* shipment = SHIPMENTS_GRID->get_column_by_id("DS_SHIPMENT");
    for (int i = 0; i < found.Rows_Count(); ++i) {
        // Uses the last row if it is still empty and adds one otherwise. With one blank row in the
        // grid, the first shipment goes into row 1; the second finds row 1 filled and gets a new
        // row 2.
        int row = SHIPMENTS_GRID->Row_Count();
        if (row == 0 || SHIPMENTS_GRID->Empty_Row(row) != Logic_True)
            row = SHIPMENTS_GRID->Add_Empty_Row();
        shipment->Set_AsText(row, Trim_Text(found.Get_Text("DS_SHIPMENT", i)));
        // Must come after the number is set, since the validation reads it from the cell.
        shipment->force_Validate_Cell(row);
    }
    // The column total and the header figures are renewed once more when all rows are in.
    SHIPMENTS_GRID->get_column_by_id("AMOUNT")->Calc_Total();
    Calc_Money();
}

// An empty cell is accepted as it is. Otherwise three tests run in turn: the shipment can be read,
// it belongs to the receiver in the header, and the Payment move allows it. Only then are the
// row's figures written, so a refused number changes no other cell.
void TT_DS_SHIPMENT_PAYMENT::DS_SHIPMENT_Valid(O_Column* column, int row, T_Logic& ok) {
    const std::string shipment = Trim_Text(column->Get_AsText(row));
    if (shipment.empty()) return;
    O_Flds keys, ship;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    if (Get_Sql_Rec(session_id(),
                    {"Select RECEIVER, DS_SM, SHIPMENT_AMOUNT, PAID_AMOUNT From &DS_SHIPMENT_TBL",
                     "Where DS_SHIPMENT = :DS_SHIPMENT"},
                    &keys, ship) != 0) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    // Tested before the move, which also depends on the receiver, so that a shipment of another
    // receiver gets its own message and not the general -1106.
    if (const int other = Check_Payment_Row_Receiver(ship.AsText("RECEIVER"), Text("RECEIVER"));
        other != 0) {
        Show_Error_Msg(Language(), other);
        ok = Logic_False;
        return;
    }
    // The payment row of the status moves: delivered to this receiver, not void.
    if (Check_Ship_Move_Shipment(session_id(), Ship_Move(T_Ship_Move_Kind::Payment),
                                 Text("RECEIVER"), shipment) != 0) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    const long double amount = ship.Name_AsNum("SHIPMENT_AMOUNT");
    const long double paid = ship.Name_AsNum("PAID_AMOUNT");
    SHIPMENTS_GRID->Set_astext("SHIPMENT_AMOUNT", row, Num_To_Str(amount));
    SHIPMENTS_GRID->Set_astext("PAID_AMOUNT", row, Num_To_Str(paid));
    // The open balance: an amount of 500 with 120 paid leaves 380. AMOUNT_Valid measures against
    // it, and Receipt passes it on with the row.
    SHIPMENTS_GRID->Set_astext("CURR_BAL", row, Num_To_Str(amount - paid));
    SHIPMENTS_GRID->Set_astext("AMOUNT", row, Num_To_Str(amount));
    // Kept in the hidden column so that Receipt can take it without another read.
    SHIPMENTS_GRID->Set_astext("DS_SM_COL", row, Trim_Text(ship.AsText("DS_SM")));
    Calc_Money();
}

// Hands over the stored amount beside the new one, as a row of a loaded receipt must not be
// measured against its own earlier payment.
void TT_DS_SHIPMENT_PAYMENT::AMOUNT_Valid(O_Column*, int row, T_Logic& ok) {
    O_Grid& grid = *SHIPMENTS_GRID;
    if (const int above = Check_Payment_Row_Amount(Cash_Grid_Num(grid, "AMOUNT", row),
                                                   Cash_Grid_Num(grid, "INV_OLD_VALUE", row),
                                                   Cash_Grid_Num(grid, "CURR_BAL", row));
        above != 0) {
        Show_Error_Msg(Language(), above);
        ok = Logic_False;
    }
}

// The type and totals are set once more so that the header goes to the store in step with the
// counts. The check also returns the period, which is put into PERIOD_NO before the record is
// written.
void TT_DS_SHIPMENT_PAYMENT::Before_Save(T_Logic& result) {
    Ctrl("FLAG_TYPE")->set_AsText("PR");
    Calc_Money();
    std::string period;
    const int refused = Check_Shipment_Payment_Save(session_id(), Receipt(), period, Language());
    Ctrl("PERIOD_NO")->set_AsText(period);
    if (refused == 0) return;
    // -1054 refuses the save like any other code, but without a message from this handler.
    if (refused != -1054) Show_Error_Msg(Language(), refused);
    result = Logic_False;
}

// Works from the form as it was just saved. A code other than 0 is shown and turns the result to
// Logic_False.
void TT_DS_SHIPMENT_PAYMENT::After_Save(T_Logic& result) {
    const int saved = Save_Shipment_Payment_Docs(session_id(), Receipt());
    if (saved == 0) return;
    Show_Error_Msg(Language(), saved);
    result = Logic_False;
}

// Relies on the controls and rows still holding the deleted receipt, since Receipt reads what has
// to be undone from them. As in Before_Save, -1054 refuses without a message here.
void TT_DS_SHIPMENT_PAYMENT::After_Delete(T_Logic& result) {
    const int undone = Delete_Shipment_Payment_Docs(session_id(), Receipt(), Language());
    if (undone == 0) return;
    if (undone != -1054) Show_Error_Msg(Language(), undone);
    result = Logic_False;
}

// There is no result to set at this point: the receipt is committed, and trouble with the print
// cannot take it back.
void TT_DS_SHIPMENT_PAYMENT::After_Commit(plat::Component*) {
    Print_Form_Preprinted_Default(*this);
}

}  // namespace qzv
