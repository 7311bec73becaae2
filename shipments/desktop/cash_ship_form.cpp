// The cash shipment form.
#include "shipments/desktop/cash_ship_form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bonus/bonus_payments.h"
#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_save_rules.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/keys.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "shell/desktop/run_main_menus.h"
#include "shipments/desktop/ship_doc_forms.h"
#include "shipments/desktop/ship_hidden_forms.h"
#include "shipments/desktop/ship_items_grid.h"
#include "shipments/desktop/shipment_deduct_grids.h"
#include "shipments/desktop/shipment_fillers.h"
#include "shipments/shipment_deductions.h"
#include "shipments/shipment_totals.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using CK = T_Master_Ctrl;

// The cash shipment's flag in DETAILED.
constexpr const char* Cash_Ship_Flag = "A";
// Messages of the direct-selling table.
constexpr int Cash_Ship_Empty_Number = 20052;
// Shown by Doc_Button_Allowed when a document button is pressed before the shipment is stored.
constexpr int Cash_Ship_Not_Saved = 20053;
// Shown by Show_Stock_Issue, the one document button that also needs a distributor.
constexpr int Cash_Ship_No_Distr = 20054;

// Describes a display-only field. An empty field name means the control has no column in the
// shipment table, so Saved becomes false: "ADDRESS" is only shown, while "STORE_ID" is also saved.
// The name is read through its first character, so pass "" and not a null pointer.
T_Master_Field Cash_Shown(const char* id, const char* field, CK kind, const char* a, const char* l,
                          int decimals = 0) {
    return T_Master_Field{.Id = id,
                          .Field = field,
                          .Kind = kind,
                          .ACaption = a,
                          .LCaption = l,
                          .Decimals = decimals,
                          .Saved = *field != '\0',
                          .Display = true};
}

// The header in two columns: the shipment and its distributor, then the centre, remarks and
// totals.
const std::vector<T_Master_Field>& Cash_Ship_Left_Fields() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DS_CASH_SHIP",
         .Field = "DS_SHIPMENT",
         .Kind = CK::Edit,
         .ACaption = "رقم البوليصة",
         .LCaption = "Shipment No",
         .Dict_Id = "DS_CASH_SHIP",
         .Key_Order = 1},
        {.Id = "SHIP_FLAG",
         .Field = "DETAILED",
         .Kind = CK::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        Cash_Shown("DOC_DATE", "DOC_DATE", CK::Date, "التاريخ", "Date"),
        {.Id = "DISTR_ID",
         .Field = "DISTR_ID",
         .Kind = CK::Edit,
         .ACaption = "رقم الموزع",
         .LCaption = "Distr id.",
         .Dict_Id = "DS_DISTR"},
        Cash_Shown("DISTR_NAME_DISPLAY", "", CK::Edit, "إسم العضو", "Distr Name"),
        Cash_Shown("ADDRESS", "", CK::Edit, "العنوان", "Address"),
        Cash_Shown("TELEPHONE", "", CK::Edit, "تليفون", "Phone"),
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = CK::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        Cash_Shown("LOC_NAME_DISPLAY", "", CK::Edit, "إسم مركز الخدمة", "Center Name"),
    };
    return fields;
}

// The right column is placed by Design field by field, because each control has to be moved
// sideways after it is added. The amounts here are filled by Calc_Totals and are never typed.
const std::vector<T_Master_Field>& Cash_Ship_Right_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "REMARKS",
         .Field = "ANAME",
         .Kind = CK::Edit,
         .ACaption = "ملاحظات",
         .LCaption = "Remarks",
         .Field_Latin = "LNAME"},
        Cash_Shown("STORE_ID", "STORE_ID", CK::Edit, "المخزن", "Store"),
        Cash_Shown("VOID", "VOID", CK::Check, "ملغي التأثير", "Void"),
        Cash_Shown("HELD", "HELD", CK::Check, "موقوف", "Held"),
        Cash_Shown("INVOICES_TOTAL", "INVOICES_TOTAL", CK::Number, "قيمة الفواتير",
                   "Invoices Total", 3),
        Cash_Shown("RETURN_TOTAL", "RETURN_TOTAL", CK::Number, "مرتجع الفواتير", "Return Total", 3),
        Cash_Shown("DEDUCT_TOTAL", "DEDUCT_TOTAL", CK::Number, "الخصومات", "Deducted Amount", 3),
        Cash_Shown("SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", CK::Number, "صافي قيمة البوليصة",
                   "Shipment Amount", 2),
        Cash_Shown("PERSONAL_BP", "", CK::Number, "نقاط العضو", "Personal BP"),
        Cash_Shown("TOTAL_DISTR_BP", "", CK::Number, "نقاط المجموعة", "Group BP"),
    };
    return fields;
}

// A column with an empty field name has nothing to load from the table: INV_DISTR_NAME is filled
// afterwards by Fill_Doc_Names from INV_DISTR_ID. TOTAL_INVOICE is the column Calc_Totals adds up,
// so its id must match there.
constexpr T_Cash_Grid_Column Cash_Ship_Inv_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_DOC_ID", IS_EDIT_COLUMN, "DOC_ID", "رقم الفاتورة", "Inv. Id",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, false, true, "AR_CASH_INV"},
    {"INV_DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "رقم الموزع", "Distr Id",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"TOTAL_INVOICE", IS_NUM_EDIT, "INV_NET_AFTER_TAX", "قيمة الفاتورة", "Invoice Total",
     CONTROL_IS_DISPLAYED_NON_STOP, 3, true},
    {"INV_DISTR_NAME", IS_EDIT_COLUMN, "", "إسم الموزع", "Distr Name",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_TOTAL_BP", IS_NUM_EDIT, "TOTAL_BP", "", "", CONTROL_IS_ALWAYS_HIDDEN, 2, true},
};
// Returns come from the same table as the invoices and are told apart by FLAG_TYPE in the grid's
// key. RET_INV_NET_VAL is the amount Calc_Totals takes off the invoices.
constexpr T_Cash_Grid_Column Cash_Ship_Ret_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_INV_ID", IS_EDIT_COLUMN, "DOC_ID", "رقم المرتجع", "Ret. Doc. Id",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, false, false, "AR_RET_CASH"},
    {"RET_INV_NET_VAL", IS_NUM_EDIT, "INV_NET_AFTER_TAX", "القيمة", "Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 3, true},
    {"RET_DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "رقم الموزع", "Distr Id",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_DISTR_NAME", IS_EDIT_COLUMN, "", "الأسم", "Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_ORG_INV_ID", IS_EDIT_COLUMN, "ORG_INV_ID", "الفاتورة الأصلية", "Org. Invoice",
     CONTROL_IS_DISPLAYED_NON_STOP},
};
// ST_DISTR_ID is hidden but must stay, since Fill_Doc_Names reads it to find the name shown in
// ST_DISTR_NAME.
constexpr T_Cash_Grid_Column Cash_Ship_Stock_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ST_DOC_ID", IS_EDIT_COLUMN, "VOU_ID", "رقم مستند المخزن", "ST. Doc. Id",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, false, false, "ST_OUT_SAL_VOU_ID"},
    {"STOCK_WEIGHT", IS_NUM_EDIT, "LABOR", "", "", CONTROL_IS_ALWAYS_HIDDEN, 3},
    {"ORG_VOU", IS_EDIT_COLUMN, "ORG_VOU", "رقم الفاتورة", "Invoice No",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"ST_DISTR_ID", IS_EDIT_COLUMN, "CUS_VEN_ID", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"ST_DISTR_NAME", IS_EDIT_COLUMN, "", "إسم الموزع", "Distr Name",
     CONTROL_IS_DISPLAYED_NON_STOP},
};
// Each pair is a grid column and the document field that fills it when a row's number is
// validated. The fields repeat those of the grid's column table, so a row filled this way and a
// row loaded from the database show the same values; change both together.
constexpr T_Ship_Doc_Cell Cash_Ship_Inv_Cells[] = {
    {"INV_DISTR_ID", "DISTR_ID"},
    {"TOTAL_INVOICE", "INV_NET_AFTER_TAX"},
    {"INV_TOTAL_BP", "TOTAL_BP"},
};
constexpr T_Ship_Doc_Cell Cash_Ship_Ret_Cells[] = {
    {"RET_INV_NET_VAL", "INV_NET_AFTER_TAX"},
    {"RET_DISTR_ID", "DISTR_ID"},
    {"RET_ORG_INV_ID", "ORG_INV_ID"},
};

// Rows count from 1, and a grid without rows gives 0.
long double Cash_Column_Sum(O_Grid& grid, const char* column) {
    long double sum = 0;
    for (int row = 1; row <= grid.Row_Count(); ++row) sum += Cash_Grid_Num(grid, column, row);
    return sum;
}

}  // namespace

// ---- The abstract form ------------------------------------------------------------------------

TT_DS_Abs_Cash_Ship::TT_DS_Abs_Cash_Ship(plat::Component* owner) : O_DEForm(owner) {}

// Builds the form in a fixed order: the property component, the two header columns, the header's
// events, then the grids. Ctrl finds a control by its id, so the events can be attached only after
// the fields have been added. The derived form runs this first and then puts its own name, buttons
// and events on top.
void TT_DS_Abs_Cash_Ship::Design() {
    set_Name("T_DS_ABS_CASH_SHIP");
    SetBounds(0, 0, 1000, 660);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_ABS_CASH_SHIP");
    f_prop->set_Dict_ID("DS_CASH_SHIP");
    f_prop->set_Master_Table_Info_name("DS_SHIPMENT_TBL");
    f_prop->set_Date_ctrl_Id("DOC_DATE");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("البوالص النقدية", "Cash Shipment");
    // The three hooks report a failure by setting result to Logic_False after showing their
    // message.
    f_prop->Before_Save = [this](T_Logic& result) { Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { After_Save(result); };
    f_prop->After_Delete = [this](T_Logic& result) { After_Delete(result); };
    constexpr int top = 40, right_left = 480;
    f_ctrls.Add_All(*this, this, Cash_Ship_Left_Fields(), top);
    int right_top = top;
    for (const T_Master_Field& field : Cash_Ship_Right_Fields()) {
        O_Control* control = f_ctrls.Add(*this, this, field, right_top);
        control->SetBounds(control->Left() + right_left, control->Top(), control->Width(),
                           control->Height());
        if (field.Display) control->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        // Ten fields at a pitch of 23 from 40 put the last one at 247 and end at 270, just above
        // the deduction grids at 276. One more field would run into them.
        right_top += 23;
    }
    // The left column went in through Add_All, so its display-only controls are set here by id;
    // the right column did the same in its loop through Display. A new read-only field on the left
    // has to be added to this list.
    for (const char* id :
         {"DOC_DATE", "DISTR_NAME_DISPLAY", "ADDRESS", "TELEPHONE", "LOC_ID", "LOC_NAME_DISPLAY"})
        Ctrl(id)->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    Ctrl("SHIP_FLAG")->set_OnInitData([](O_Control* c) { c->set_AsText(Cash_Ship_Flag); });
    // An open shift of the user gives the shipment its date, so the date can differ from today's.
    // Only the first 10 characters are kept, which drops a time part; without an open shift,
    // today's date is used.
    Ctrl("DOC_DATE")->set_OnInitData([this](O_Control* c) {
        std::string shift_id, shift_date;
        Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date);
        c->set_AsText(Is_Empty_Value(shift_date) ? Today_Date_Text() : shift_date.substr(0, 10));
    });
    // The service centre comes from the SA_DEF_SL_LOC parameter. If the parameter is missing the
    // control stays empty, and the control's own validation below then refuses it with a message.
    Ctrl("LOC_ID")->set_OnInitData([](O_Control* c) {
        const O_Abs_Property* centre = Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC");
        c->set_AsText(centre != nullptr ? Trim_Text(centre->AsText()) : std::string());
    });
    // The handlers just attached are run once here, so the flag, the date and the centre have
    // their values by the end of Design.
    for (const char* id : {"SHIP_FLAG", "DOC_DATE", "LOC_ID"}) Ctrl(id)->Init_Data();

    O_Control* number = Ctrl("DS_CASH_SHIP");
    // The search offers cash shipments that are not void. A comparison with Null is never true in
    // SQL, so without the Is Null test every shipment whose VOID was never set would drop out of
    // the list.
    number->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.DETAILED = " + Sql_Text_Literal(Cash_Ship_Flag) + " And (A.VOID < " +
                         Sql_Text_Literal("1") + " Or A.VOID Is Null)");
    });
    number->set_Valid_Filter("DETAILED = " + Sql_Text_Literal(Cash_Ship_Flag));
    // Loads the shipment whose number was entered and then refreshes what depends on it. The
    // totals are added up from the grids, so they come after Valid_Id has loaded the record.
    number->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        // An unchanged number is not loaded again, which keeps values already on the form. An
        // empty number goes on to Valid_Id even when unchanged.
        if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("DS_CASH_SHIP").empty()) return;
        if (const int error = Valid_Id(sender); error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
            return;
        }
        // A number that passed without loading a record has no rows to add up, so totals, items
        // and distributor are left alone.
        if (!Shipment_Loaded()) return;
        Calc_Totals();
        Fill_Items();
        Show_Ship_Distributor(session_id(), Language(),
                              [this](std::string_view id) { return Ctrl(id); });
    });
    // A distributor only for a shipment that has its number.
    Ctrl("DISTR_ID")->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        if (Ctrl_Text("DS_CASH_SHIP").empty()) ok = Logic_False;
    });
    Ctrl("DISTR_ID")->set_OnValidate([this](O_Control*, T_Logic& ok) {
        // A distributor without a shipment number is refused without a message. When both are
        // empty the code goes on, so that Show_Ship_Distributor deals with the cleared distributor
        // too.
        if (Ctrl_Text("DS_CASH_SHIP").empty() && !Ctrl_Text("DISTR_ID").empty()) {
            ok = Logic_False;
            return;
        }
        if (const int error = Show_Ship_Distributor(
                session_id(), Language(), [this](std::string_view id) { return Ctrl(id); });
            error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
        }
    });
    Ctrl("LOC_ID")->set_OnValidate([this](O_Control*, T_Logic& ok) {
        if (Ctrl_Text("LOC_ID").empty()) {
            Show_Error_Msg(Language(), -1118);
            ok = Logic_False;
        }
    });
    Add_Grids();
}

// Creates a grid owned by the form that refuses to insert, append or delete rows, through its
// switches and again through its events. Whoever opens a grid for typing must undo both, as
// Add_Grids does for the payment grid.
O_Grid* TT_DS_Abs_Cash_Ship::Add_List_Grid(const char* id, int left, int top, int width,
                                           int height) {
    auto* grid = plat::Make<O_Grid>(this);
    grid->set_Name(id);
    grid->set_Parent(this);
    grid->set_ID(id);
    grid->SetBounds(left, top, width, height);
    // Rows come from loading and from the document forms, never from typing.
    grid->Set_Insert_Row(Logic_False);
    grid->Set_Delete_Row(Logic_False);
    const auto refuse = [](int, O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    grid->On_Insert_Row = refuse;
    grid->On_Append_Row = refuse;
    grid->Before_Delete_Row = refuse;
    return grid;
}

// Creates the six grids and links them to the header. Calc_Totals and Fill_Doc_Names use the grid
// pointers without checking them, so all the grids must exist before anything is loaded or
// validated.
void TT_DS_Abs_Cash_Ship::Add_Grids() {
    // The payment and deduction grids stand above the document grids: a grid grows to whole
    // rows and its bar, so 54 takes 72 and leaves them 80.
    constexpr int top = 356, height = 120, deduct_top = top - 80, deduct_height = 54;
    INV_GRID = Add_List_Grid("INV_GRID", 8, top, 480, height);
    Add_Cash_Grid_Columns(*INV_GRID, Cash_Ship_Inv_Columns);
    INV_GRID->set_Table_Info_Name("AR_INV_TBL");
    // The key ties the rows to the number in the header and to type CA. With no number on the form
    // the key becomes "XXX", so the grid does not ask for invoices whose shipment is blank; this
    // relies on no shipment having that number.
    INV_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("FLAG_TYPE", "CA");
        const std::string shipment = Ctrl_Text("DS_CASH_SHIP");
        keys.Add_Text_Fld("DS_SHIPMENT", shipment.empty() ? "XXX" : shipment);
    };
    // Deleting the shipment never deletes its invoices.
    INV_GRID->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
    // An empty number is accepted and changes nothing. Otherwise the row is filled from the
    // invoice first, because the names need its distributor and the totals need its amount; a
    // document that cannot be filled in refuses the number.
    INV_GRID->get_column_by_id("INV_DOC_ID")->On_Valid = [this](O_Column* column, int row,
                                                                T_Logic& ok) {
        const std::string id = Trim_Text(column->Get_AsText(row));
        if (id.empty()) return;
        if (!Fill_Ship_Doc_Row(session_id(), *INV_GRID, row, "CA", id, Cash_Ship_Inv_Cells)) {
            ok = Logic_False;
            return;
        }
        Fill_Doc_Names();
        Calc_Totals();
    };

    RET_INV_GRID = Add_List_Grid("RET_INV_GRID", 500, top, 490, height);
    Add_Cash_Grid_Columns(*RET_INV_GRID, Cash_Ship_Ret_Columns);
    RET_INV_GRID->set_Table_Info_Name("AR_INV_TBL");
    // Type RC is what keeps invoices out of this grid, as both grids read AR_INV_TBL under the
    // same shipment number.
    RET_INV_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("FLAG_TYPE", "RC");
        const std::string shipment = Ctrl_Text("DS_CASH_SHIP");
        keys.Add_Text_Fld("DS_SHIPMENT", shipment.empty() ? "XXX" : shipment);
    };
    RET_INV_GRID->get_column_by_id("RET_INV_ID")->On_Valid = [this](O_Column* column, int row,
                                                                    T_Logic& ok) {
        const std::string id = Trim_Text(column->Get_AsText(row));
        if (id.empty()) return;
        if (!Fill_Ship_Doc_Row(session_id(), *RET_INV_GRID, row, "RC", id, Cash_Ship_Ret_Cells)) {
            ok = Logic_False;
            return;
        }
        Fill_Doc_Names();
        Calc_Totals();
    };

    // The vouchers have no On_Valid like the two grids above: their rows come from loading alone
    // and carry no amount into the totals.
    ST_DOC_GRID = Add_List_Grid("ST_DOC_GRID", 8, top + height + 8, 480, height);
    Add_Cash_Grid_Columns(*ST_DOC_GRID, Cash_Ship_Stock_Columns);
    ST_DOC_GRID->set_Table_Info_Name("ST_TRANS_HEADERS_TBL");
    ST_DOC_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        const std::string shipment = Ctrl_Text("DS_CASH_SHIP");
        keys.Add_Text_Fld("DS_SHIPMENT", shipment.empty() ? "XXX" : shipment);
    };

    // This grid gets no table name and no key event. Its rows come from Fill_Items, which has to
    // be called whenever the shipment or its documents change.
    ITEMS_GRID = Add_List_Grid("ITEMS_GRID", 500, top + height + 8, 490, height);
    Add_Ship_Items_Columns(*ITEMS_GRID);

    // The payments and deductions set against the shipment, listed only.
    for (O_Grid* docs : {INV_GRID, RET_INV_GRID, ST_DOC_GRID})
        docs->After_Retrieve = [this](O_Custom_Grid*, T_Logic&) { Fill_Doc_Names(); };

    DISTR_BONUS_DEDUCT_GRID =
        Add_List_Grid("DISTR_BONUS_DEDUCT_GRID", 8, deduct_top, 480, deduct_height);
    Add_Cash_Grid_Columns(*DISTR_BONUS_DEDUCT_GRID, Ship_Pay_Deduct_Grid_Columns());
    DISTR_BONUS_DEDUCT_GRID->set_Table_Info_Name("DS_PAY_FOR_DISTR_TBL");
    DISTR_DEDUCT_GRID = Add_List_Grid("DISTR_DEDUCT_GRID", 500, deduct_top, 490, deduct_height);
    Add_Cash_Grid_Columns(*DISTR_DEDUCT_GRID, Ship_Calc_Deduct_Grid_Columns());
    DISTR_DEDUCT_GRID->set_Table_Info_Name("DS_DISTR_BONUS_DEDUCT_TBL");
    for (O_Grid* grid : {DISTR_BONUS_DEDUCT_GRID, DISTR_DEDUCT_GRID}) {
        grid->Key_Flds_Event = [this](O_Flds& keys) {
            const std::string shipment = Ctrl_Text("DS_CASH_SHIP");
            keys.Add_Text_Fld("DS_SHIPMENT", shipment.empty() ? "XXX" : shipment);
        };
        // Calc_Totals reads both grids, so after the first one is loaded the total may still
        // include old rows of the other. The event of the second one puts it right.
        grid->After_Retrieve = [this](O_Custom_Grid*, T_Logic&) { Calc_Totals(); };
        // Columns that could be edited become display-only, while hidden ones keep their mode.
        // This has to run before the payment grid opens its two columns again below, or it would
        // close them.
        for (int col = 0; col < grid->columncount(); ++col)
            if (O_Column* column = grid->get_column(col);
                column != nullptr && column->Ctrl_Mode() == CONTROL_IS_EDITED)
                column->Put_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    }
    // A payment row is typed with its distributor and paid by its Fill button; its document is
    // written by the payment form and linked to the shipment there.
    O_Grid& pay = *DISTR_BONUS_DEDUCT_GRID;
    // Adding rows needs the switch turned on and both refusing events removed. Before_Delete_Row
    // is left in place, so a payment row still cannot be deleted from here.
    pay.Set_Insert_Row(Logic_True);
    pay.On_Insert_Row = nullptr;
    pay.On_Append_Row = nullptr;
    for (const char* id : {"DISTR_BONUS_DEDUCT_ID", "FILL_DESERVE_BTN"})
        pay.get_column_by_id(id)->Put_Org_Mode(CONTROL_IS_EDITED);
    if (auto* fill = dynamic_cast<O_Btn_Column*>(pay.get_column_by_id("FILL_DESERVE_BTN")))
        fill->OnClick = [this](O_Btn_Column*, int row) { Pay_Row(row); };
    // The returns, vouchers and documents are only listed: these grids write and delete
    // nothing; the documents are written and deleted by their own forms.
    for (O_Grid* listed : {RET_INV_GRID, ST_DOC_GRID, DISTR_BONUS_DEDUCT_GRID, DISTR_DEDUCT_GRID}) {
        // INV_GRID is left out of this list on purpose of saving: it has only its delete replaced,
        // and Before_Save marks its rows as changed for its own save.
        listed->On_Save = [](O_Custom_Grid*, T_Logic&) {};
        listed->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
    }
}

// The name columns are not stored in the documents, so they are looked up again after each load
// and each validated number. All three grids are done in one go, whichever of them changed; a grid
// not loaded yet is simply gone over again after its own load.
void TT_DS_Abs_Cash_Ship::Fill_Doc_Names() {
    Fill_Grid_Distr_Names(session_id(), Language(), *INV_GRID, "INV_DISTR_ID", "INV_DISTR_NAME");
    Fill_Grid_Distr_Names(session_id(), Language(), *RET_INV_GRID, "RET_DISTR_ID",
                          "RET_DISTR_NAME");
    Fill_Grid_Distr_Names(session_id(), Language(), *ST_DOC_GRID, "ST_DISTR_ID", "ST_DISTR_NAME");
}

// Works out the header amounts from the rows on screen: invoices of 1000, returns of 150 and
// deductions of 30 and 20 give 1000 - 150 - 50 = 800. Nothing stops the result from going below
// zero. Only the controls are set, so a caller that needs the amounts stored must save the header
// afterwards, as Pay_Row does.
void TT_DS_Abs_Cash_Ship::Calc_Totals() {
    const long double invoices = Cash_Column_Sum(*INV_GRID, "TOTAL_INVOICE");
    const long double returns = Cash_Column_Sum(*RET_INV_GRID, "RET_INV_NET_VAL");
    const long double deducted = Cash_Column_Sum(*DISTR_BONUS_DEDUCT_GRID, "DEDUCT_DESERV_COMM") +
                                 Cash_Column_Sum(*DISTR_DEDUCT_GRID, "DEDUCT_CALC_COMM");
    Ctrl("INVOICES_TOTAL")->set_AsNum(invoices);
    Ctrl("RETURN_TOTAL")->set_AsNum(returns);
    Ctrl("DEDUCT_TOTAL")->set_AsNum(deducted);
    Ctrl("SHIPMENT_AMOUNT")->set_AsNum(invoices - returns - deducted);
}

// Pays the distributor of one payment row through the payment form, links the document to the
// shipment and brings the stored totals up to date.
void TT_DS_Abs_Cash_Ship::Pay_Row(int row) {
    O_Grid& grid = *DISTR_BONUS_DEDUCT_GRID;
    const std::string shipment = Ctrl_Text("DS_CASH_SHIP");
    const std::string distr = Cash_Grid_Code(grid, "DISTR_BONUS_DEDUCT_ID", row);
    // The Fill button does nothing, and shows no message, until the shipment is loaded and the row
    // has a distributor.
    if (!Shipment_Loaded() || shipment.empty() || distr.empty()) return;
    if (!User_May_Pay_Bonus(session_id())) {
        Show_Error_Msg(Language(), -1088);
        return;
    }
    // Two passes, as the cash desk pays: the payment, then the same document again for a
    // correction. The second loads the first's document, so it is never written twice.
    for (int pass = 0; pass < 2; ++pass) {
        // The request is built anew in each pass, because the row may have moved and its document
        // number is read from the grid. In the first pass that number can still be empty; after a
        // save the second pass carries the new one.
        const T_Ship_Pay_Request request{session_id(),
                                         Language(),
                                         shipment,
                                         distr,
                                         Cash_Grid_Code(grid, "DS_PAY_FOR_DISTR", row),
                                         false};
        std::string paid;
        const T_Ship_Pay_End end = Show_Shipment_Payment(request, paid);
        // Closing the form without a result changes nothing here. In the first pass the form then
        // opens once more with the same row, and in the second the loop ends.
        if (end == T_Ship_Pay_End::None) continue;
        // The link is given both the number the row had before and the one the form returned. On
        // an error the method stops before the grid and totals are touched.
        if (const int error =
                Link_Shipment_Payment(session_id(), shipment, end, request.number, paid);
            error != 0) {
            Show_Error_Msg(Language(), error);
            return;
        }
        grid.Retrieve_Grid();
        // The row read back holds the document; find it again for the second pass.
        row = 0;
        // The search runs only after a save. Any other outcome leaves row at 0, because there is
        // no document to go back to.
        for (int line = 1; line <= grid.Row_Count() && row == 0; ++line)
            if (end == T_Ship_Pay_End::Saved &&
                Cash_Grid_Code(grid, "DS_PAY_FOR_DISTR", line) == paid)
                row = line;
        Update_Shipment_Deduct_Total(session_id(), shipment, nullptr);
        // The totals must be worked out before the header is saved, since Save_Header_Data writes
        // what the controls hold and would otherwise store the amounts from before the payment.
        Calc_Totals();
        if (const int error = Save_Header_Data(); error != 0) {
            Show_Error_Msg(Language(), error);
            return;
        }
        // Without a row there is nothing to correct: the payment did not end in a save, or its
        // number is not among the rows read back.
        if (row == 0) return;
    }
}

void TT_DS_Abs_Cash_Ship::Fill_Items() {
    Fill_Ship_Items_Grid(session_id(), *ITEMS_GRID, Ctrl_Text("DS_CASH_SHIP"), Logic_True,
                         Language());
}

// Refuses a save without a loaded, numbered shipment, then brings rows and totals into the state
// to be stored.
void TT_DS_Abs_Cash_Ship::Before_Save(T_Logic& result) {
    Ctrl("SHIP_FLAG")->set_AsText(Cash_Ship_Flag);
    // A cash shipment is made only by Save New.
    if (!Shipment_Loaded()) {
        Show_Error_Msg(Language(), -1106);
        result = Logic_False;
        return;
    }
    // A loaded shipment can still have had its number cleared on the form, so this is tested
    // separately.
    if (Ctrl_Text("DS_CASH_SHIP").empty()) {
        Show_Error_Msg(Language(), Cash_Ship_Empty_Number);
        result = Logic_False;
        return;
    }
    // Rows that were only loaded would count as unchanged, so each row with an invoice number is
    // marked for the grid's save. Rows without a number are passed over.
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row)
        if (!Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row)).empty())
            INV_GRID->Set_Row_Changed(row, Logic_True);
    // Done before the header is written, so the stored amounts agree with the rows on screen.
    Calc_Totals();
    Fill_Items();
}

// The number's branch prefix is tested once the save has run. A mismatch shows its message and is
// passed back through result.
void TT_DS_Abs_Cash_Ship::After_Save(T_Logic& result) {
    if (const int error = Check_Branch_Prefix(Ctrl_Text("DS_CASH_SHIP")); error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

// The deduction grids have an empty delete handler, so this call is what removes the deduction
// documents. It takes the shipment number from the form, which must still hold it at this point.
void TT_DS_Abs_Cash_Ship::After_Delete(T_Logic& result) {
    // The deduction documents go with the shipment, its payments stay.
    if (const int error = Delete_Shipment_Deductions(session_id(), Ctrl_Text("DS_CASH_SHIP"));
        error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

// ---- The cash shipment form -------------------------------------------------------------------

TT_DS_Cash_Ship::TT_DS_Cash_Ship(plat::Component* owner) : TT_DS_Abs_Cash_Ship(owner) {}

TT_DS_Cash_Ship::~TT_DS_Cash_Ship() = default;

// The base class goes first because it creates the property component and the controls used here;
// the form's own name and id then replace the base's.
void TT_DS_Cash_Ship::Design() {
    TT_DS_Abs_Cash_Ship::Design();
    set_Name("T_DS_CASH_SHIP");
    O_DEFrmProp* prop = Properties();
    prop->set_Id("T_DS_CASH_SHIP");
    Add_Buttons();
    // The start event set by the base is copied before it is replaced. The new handler calls the
    // copy; calling prop->OnStartForm from inside it would call itself without end.
    const auto base_start = prop->OnStartForm;
    prop->OnStartForm = [this, base_start](plat::Component* sender) {
        if (base_start) base_start(sender);
        const std::unique_ptr<O_Perms> inv = Get_Menu_Item_Perms("CASH_INV");
        const std::unique_ptr<O_Perms> ret = Get_Menu_Item_Perms("RET_CASH_INV");
        // A user without the add permission for a document type does not see its button.
        // set_RecExist respects this by enabling visible buttons only.
        Show_invoice_Btn->set_Visible(inv->Get_Logic(ptADD_PERM) == Logic_True);
        Show_Ret_invoice_Btn->set_Visible(ret->Get_Logic(ptADD_PERM) == Logic_True);
        // The hidden invoice and return forms are created once and kept, and Print_Shipment loads
        // each document into them in turn.
        f_inv_form = Make_Hidden_Doc_Form("TD_E_CA_INV", session_id(), Language());
        f_ret_inv_form = Make_Hidden_Doc_Form("TD_E_RC_INV", session_id(), Language());
        // Repeated with the current state because the visibility has just changed, and
        // set_RecExist skips buttons that are hidden.
        set_RecExist(RecExist());
    };
    prop->OnPrint = [this](plat::Component*) { Print_Shipment(); };
    // A commit prints the shipment just as the print command does, so code that commits from this
    // form also starts printing.
    prop->After_Commit = [this](plat::Component*) { Print_Shipment(); };
}

// Places the buttons from a table. Field is the address of the member that receives the button, so
// the other methods can reach it by name; until this has run those members are not set to a
// button.
void TT_DS_Cash_Ship::Add_Buttons() {
    struct T_Cash_Button {
        const char* Name;
        const char *A, *L;
        std::function<void()> Click;
        O_UserBtn** Field;
    };
    const T_Cash_Button buttons[] = {
        {"Save_new_Btn", "حفظ &جديد", "Save &New", [this] { Save_New_Shipment(); }, &Save_new_Btn},
        {"Show_invoice_Btn", "&شاشة الفاتورة", "&Invoice Form", [this] { Show_Invoice(); },
         &Show_invoice_Btn},
        {"Show_Ret_invoice_Btn", "&مرتجع الفاتورة", "&Ret. Invoice", [this] { Show_Ret_Invoice(); },
         &Show_Ret_invoice_Btn},
        {"stock_issue_Btn", "&شاشة فك الحجز", "&Stock Issue Form", [this] { Show_Stock_Issue(); },
         &stock_issue_Btn},
        {"Show_Change_inv_Btn", "م&ستند إستبدال", "&Change Inv",
         [this] { Show_Change_Inv("T_DS_CHANGE_INV", "DS_CHANGE_INV"); }, &Show_Change_inv_Btn},
        {"Show_Change_gift_Btn", "م&ستند إستبدال الهدايا", "&Change Inv Gifts",
         [this] { Show_Change_Inv("T_DS_CHANGE_INV_GIFT", "T_DS_CHANGE_INV_GIFT"); },
         &Show_Change_gift_Btn},
    };
    int left = 8;
    for (const T_Cash_Button& entry : buttons) {
        O_UserBtn* button = Place_Dialog_Button(this, entry.Name, left, 620, entry.A, entry.L);
        // The action is copied into the handler because the table is local and gone when the
        // method returns.
        const std::function<void()> click = entry.Click;
        button->set_OnClick([click](plat::Component*) { click(); });
        *entry.Field = button;
        // Each button starts 8 after the previous one ends: with widths of 100 they stand at 8,
        // 116 and 224.
        left += button->Width() + 8;
    }
}

// Save New is for a shipment not yet stored, and the two invoice buttons for a stored one, so they
// switch in opposite directions. The pointers are tested because the state can be set before
// Add_Buttons has run. The other document buttons are not switched here and rely on
// Doc_Button_Allowed when pressed.
void TT_DS_Cash_Ship::set_RecExist(T_Logic exists) {
    TT_DS_Abs_Cash_Ship::set_RecExist(exists);
    const bool stored = exists == Logic_True;
    if (Save_new_Btn != nullptr) Save_new_Btn->set_Enabled(!stored);
    for (O_UserBtn* button : {Show_invoice_Btn, Show_Ret_invoice_Btn})
        if (button != nullptr && button->Visible()) button->set_Enabled(stored);
}

void TT_DS_Cash_Ship::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                   plat::Shift_State shift) {
    // The modifier keys must be exactly Alt, so Alt together with another of them is not taken.
    // The letter is given here because the Arabic caption has no N to serve as a shortcut. A key
    // handled here does not reach the base class.
    if ((shift & plat::shift::keys) == plat::shift::alt && Save_new_Btn != nullptr &&
        Key_Presses_Button(key, 'N', Save_new_Btn))
        return;
    TT_DS_Abs_Cash_Ship::KeysHandling(sender, key, shift);
}

// Creates the shipment record under a new number; a shipment already loaded returns 0 and is left
// as it is. Only the header is written, since documents can be added only once the shipment
// exists.
int TT_DS_Cash_Ship::Save_New_Shipment() {
    if (Shipment_Loaded()) return 0;
    return Save_New_Ship_Number(session_id(), Language(), "DS_CASH_SHIP", *Ctrl("DS_CASH_SHIP"),
                                [this] {
                                    Ctrl("SHIP_FLAG")->set_AsText(Cash_Ship_Flag);
                                    const int written = Save_Header_Data();
                                    // The operation is logged only after the header was written;
                                    // the first non-zero code is returned to Save_New_Ship_Number.
                                    return written == 0 ? Log_Form_Operation(foSave) : written;
                                });
}

// Guards every document button: the documents refer to the shipment by number, so it must be
// loaded and its number still on the form.
bool TT_DS_Cash_Ship::Doc_Button_Allowed() {
    if (Shipment_Loaded() && !Ctrl_Text("DS_CASH_SHIP").empty()) return true;
    Show_Error_Msg(Language(), Cash_Ship_Not_Saved);
    return false;
}

void TT_DS_Cash_Ship::Copy_Shipment_Values(o_preForm& target) {
    Copy_Ship_Control_Value(target, "STORE_ID", false, Ctrl_Text("STORE_ID"));
    Copy_Ship_Control_Value(target, "DISTR_ID", true, Ctrl_Text("DISTR_ID"));
    // The documents hold the shipment under DS_SHIPMENT, the field this form's grids use as their
    // key. This value is what makes a document entered there appear in the shipment's lists.
    Copy_Ship_Control_Value(target, "DS_SHIPMENT", false, Ctrl_Text("DS_CASH_SHIP"));
}

// Opens the invoice form for this shipment, or returns null when the shipment is not stored or the
// form does not open. The values are copied before the form is shown, so the user starts with them
// filled in.
o_preForm* TT_DS_Cash_Ship::Show_Invoice() {
    if (!Doc_Button_Allowed()) return nullptr;
    o_preForm* form = Open_Ship_Doc_Form(*this, "D_E_CA_INV", "CASH_INV", true);
    if (form == nullptr) return nullptr;
    // The clear button would empty the shipment values copied below, so it is taken away; the
    // other document forms do the same.
    form->Hide_Button("SYS_BTN_CLEAR_FORM");
    // Only an invoice form has this restriction; a form of another type gives null here and is
    // used without it.
    if (auto* invoice = dynamic_cast<TD_E_ABS_INV*>(form)) invoice->disable_modify_delete();
    Copy_Shipment_Values(*form);
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

o_preForm* TT_DS_Cash_Ship::Show_Ret_Invoice() {
    if (!Doc_Button_Allowed()) return nullptr;
    o_preForm* form = Open_Ship_Doc_Form(*this, "D_E_RC_INV", "RET_CASH_INV", false);
    if (form == nullptr) return nullptr;
    form->Hide_Button("SYS_BTN_CLEAR_FORM");
    Copy_Shipment_Values(*form);
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

o_preForm* TT_DS_Cash_Ship::Show_Stock_Issue() {
    if (!Doc_Button_Allowed()) return nullptr;
    // The issue is made for one distributor, so an empty one is refused before the form is opened.
    if (Ctrl_Text("DISTR_ID").empty()) {
        Show_Error_Msg(Language(), Cash_Ship_No_Distr);
        return nullptr;
    }
    o_preForm* form =
        Open_Ship_Doc_Form(*this, "T_DS_STOCK_ISSUE_MULTI", "DS_Stock_issue_multi", false);
    if (form == nullptr) return nullptr;
    form->Hide_Button("SYS_BTN_CLEAR_FORM");
    form->set_perm_item(ptADD_PERM, Logic_True);
    Copy_Shipment_Values(*form);
    // The type is set to cash and validated by force, because a value set in code has not gone
    // through the user's entry. It is disabled last so that it cannot be changed; a form without
    // this control is left as it is.
    if (O_Control* type = form->Get_Control("INV_TYPE")) {
        type->set_AsText("CA");
        type->Force_DoValidate();
        type->set_Enabled(false);
    }
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

// Serves both the exchange of invoices and that of gifts, which differ only in the form and menu
// ids passed in. Unlike the other documents, these also receive the service centre.
o_preForm* TT_DS_Cash_Ship::Show_Change_Inv(std::string_view form_id, std::string_view menu_id) {
    if (!Doc_Button_Allowed()) return nullptr;
    o_preForm* form = Open_Ship_Doc_Form(*this, form_id, menu_id, false);
    if (form == nullptr) return nullptr;
    form->Hide_Button("SYS_BTN_CLEAR_FORM");
    Copy_Shipment_Values(*form);
    Copy_Ship_Control_Value(*form, "LOC_ID", false, Ctrl_Text("LOC_ID"));
    if (O_Control* type = form->Get_Control("ORG_INV_TYPE")) {
        type->set_AsText("CA");
        type->Force_DoValidate();
        type->set_Enabled(false);
    }
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

// Prints the shipment's invoices and returns one by one, then its two summaries, each on the
// printer chosen for it.
void TT_DS_Cash_Ship::Print_Shipment() {
    if (Ctrl_Text("DS_CASH_SHIP").empty()) return;
    {
        // Lives until the end of this block, so messages are held back while the documents print
        // and return before the summaries.
        Quiet_Messages quiet;
        struct T_Listed {
            O_Form* Form;
            O_Grid* Grid;
            const char* Column;
        };
        for (const T_Listed& listed :
             {T_Listed{f_inv_form.get(), INV_GRID, "INV_DOC_ID"},
              T_Listed{f_ret_inv_form.get(), RET_INV_GRID, "RET_INV_ID"}}) {
            // A hidden form not created yet, or of another type, gives null and its grid is
            // skipped.
            auto* doc = dynamic_cast<TD_E_ABS_INV*>(listed.Form);
            if (doc == nullptr) continue;
            for (int row = 1; row <= listed.Grid->Row_Count(); ++row) {
                const std::string id = Trim_Text(listed.Grid->Get_astext(listed.Column, row));
                // A blank row or a document that does not load is passed over, so it does not keep
                // the rest from printing.
                if (id.empty() || !Load_Hidden_Doc(*doc, "DOC_ID", id)) continue;
                // Set only around the one call, because the same form object is used again for the
                // next document.
                doc->force_print = true;
                doc->Print_Invoice();
                doc->force_print = false;
            }
        }
    }
    // A missing parameter gives an empty text, and the choice is then left to Choose_Inv_Printer.
    auto user_param = [](std::string_view key) {
        const O_Abs_Property* param = Get_SA_User_Params().Param_By_Key(key);
        return param != nullptr ? Trim_Text(param->AsText()) : std::string();
    };
    plat::Printer& printer = Program_Printer();
    // The printer object is shared by the program, so its current name is kept and put back after
    // the summaries; otherwise later prints would go to the last summary's printer.
    const std::string kept = printer.PrinterName();
    const std::vector<std::string> printers = plat::Printer::Printers();
    const struct {
        const char* Param;
        const char* Layout;
    } summaries[] = {{"SA_INV_PRINTER", "DS_CASH_SHIP"}, {"SA_STK_PRINTER", "DS_CASH_SHIP_ITEMS"}};
    for (const auto& summary : summaries) {
        // A printer that is not installed skips its summary.
        const std::string chosen = Choose_Inv_Printer(printers, user_param(summary.Param), false);
        if (chosen.empty()) continue;
        printer.set_PrinterName(chosen);
        Print_Preprinted_Layout(*this, summary.Layout);
    }
    printer.set_PrinterName(kept);
}

}  // namespace qzv
