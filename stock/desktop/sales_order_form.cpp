// The sales order: header, loading, saving with its reservation, deleting and printing.
#include "stock/desktop/sales_order_form.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/inv_save_rules.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "shipments/shipment_reads.h"
#include "stock/issue_rules.h"
#include "stock/order_number_prefix.h"
#include "stock/reservation_voucher.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using SO = T_Master_Ctrl;

// One name for two uses: the form's dictionary id and the dictionary whose numbering
// T_Order_Number_Prefix switches during a save. The two must stay equal, or the prefix would be
// switched for another dictionary than the one the form works with.
constexpr std::string_view Order_Dict = "SA_SA_ORDER";
// The voucher type by which del_res_btnClick finds the reservation's rows. VOU_ID is matched
// together with it, so a voucher of another type with the same number is not touched.
constexpr std::string_view Order_Reserve_Type = "ST_RS_RSO_O";
// Message numbers: the first refuses an order of another service centre, the second is put as a
// question before the handling fee is added.
constexpr int Order_Wrong_Centre = 20020;
constexpr int Order_Below_Handling_Limit = 20012;

// The header's controls in layout order: Add_Header places them one after another, so moving an
// entry moves it on the form. A name field must come straight after its code, since it is put
// beside the last visible control. Entries with an empty Field have no column and are marked as
// not saved; this form fills their texts itself.
const std::vector<T_Master_Field>& Sales_Order_Fields() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid and every order form reads the same list.
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DOC_ID",
         .Field = "DOC_ID",
         .Kind = SO::Edit,
         .ACaption = "رقم أمر البيع",
         .LCaption = "Sales Order No",
         .Dict_Id = "SA_SA_ORDER",
         .Key_Order = 1},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = SO::Date,
         .ACaption = "تاريخ أمر البيع",
         .LCaption = "Sales Order Date",
         .Display = true},
        {.Id = "DISTR_ID",
         .Field = "DISTR_ID",
         .Kind = SO::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr id.",
         .Dict_Id = "DS_DISTR"},
        {.Id = "DISTR_NAME_DISPLAY",
         .Field = "",
         .Kind = SO::Edit,
         .ACaption = "",
         .LCaption = "",
         .Saved = false,
         .Display = true},
        {.Id = "DISTR_ADDRESS",
         .Field = "",
         .Kind = SO::Edit,
         .ACaption = "عنوان العضو",
         .LCaption = "Distr Address",
         .Saved = false,
         .Display = true},
        {.Id = "SM_ID",
         .Field = "SM_ID",
         .Kind = SO::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = SO::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        {.Id = "LOC_NAME_DISPLAY",
         .Field = "",
         .Kind = SO::Edit,
         .ACaption = "",
         .LCaption = "",
         .Saved = false,
         .Display = true},
        {.Id = "STORE_ID",
         .Field = "STORE_ID",
         .Kind = SO::Edit,
         .ACaption = "المخزن",
         .LCaption = "Store id",
         .Dict_Id = "ST_STORE",
         .Display = true},
        {.Id = "SO_INV_TYPE",
         .Field = "SO_INV_TYPE",
         .Kind = SO::Combo,
         .ACaption = "النوع",
         .LCaption = "Type",
         .Items = {{"CA", "نقدي", "Cash"}, {"CR", "شحن", "Shipment"}}},
        {.Id = "GROSS_TOT",
         .Field = "GROSS_TOTAL",
         .Kind = SO::Number,
         .ACaption = "الإجمالي",
         .LCaption = "Gross Total",
         .Decimals = 3,
         .Display = true},
        {.Id = "GROSS_DISC_RATIO",
         .Field = "DISC_RATIO",
         .Kind = SO::Number,
         .ACaption = "نسبة الخصم",
         .LCaption = "Discount %",
         .Decimals = 3},
        {.Id = "GROSS_DISCOUNT_VALUE",
         .Field = "DISC_VAL",
         .Kind = SO::Number,
         .ACaption = "قيمة الخصم",
         .LCaption = "Disc. Value",
         .Decimals = 3},
        {.Id = "NET_AMOUNT",
         .Field = "NET_TOTAL",
         .Kind = SO::Number,
         .ACaption = "الصافي",
         .LCaption = "Net Amount",
         .Decimals = 3,
         .Display = true},
        {.Id = "TOTAL_BP",
         .Field = "",
         .Kind = SO::Number,
         .ACaption = "إجمالي النقاط",
         .LCaption = "Total BP",
         .Decimals = 3,
         .Saved = false,
         .Display = true},
        {.Id = "TOTAL_BV",
         .Field = "",
         .Kind = SO::Number,
         .ACaption = "إجمالي القيمة",
         .LCaption = "Total BV",
         .Decimals = 3,
         .Saved = false,
         .Display = true},
        {.Id = "HOLD_FLAG",
         .Field = "HELD",
         .Kind = SO::Check,
         .ACaption = "موقوف",
         .LCaption = "Held"},
        {.Id = "CLOSEDFLAG",
         .Field = "CLOSEDFLAG",
         .Kind = SO::Check,
         .ACaption = "مغلق",
         .LCaption = "Closed",
         .Display = true},
        {.Id = "RSRV_ID",
         .Field = "QUOT_ID",
         .Kind = SO::Edit,
         .ACaption = "مستند الحجز",
         .LCaption = "Reserve Doc",
         .Display = true},
        {.Id = "AR_INV",
         .Field = "LDELIVERY",
         .Kind = SO::Edit,
         .ACaption = "رقم الفاتورة",
         .LCaption = "Invoice No",
         .Display = true},
        {.Id = "INV_DATE",
         .Field = "",
         .Kind = SO::Edit,
         .ACaption = "تاريخ الفاتورة",
         .LCaption = "Inv Date",
         .Saved = false,
         .Display = true},
        {.Id = "DS_SHIPMENT",
         .Field = "DS_SHIPMENT",
         .Kind = SO::Edit,
         .ACaption = "رقم البوليصة",
         .LCaption = "Shipment",
         .Dict_Id = "DS_SHIPMENT"},
        {.Id = "DS_SHIPMENT_PLACE",
         .Field = "DS_SHIPMENT_PLACE",
         .Kind = SO::Edit,
         .ACaption = "مكان الشحن",
         .LCaption = "Shipment Place",
         .Dict_Id = "DS_SHIPMENT_PLACE"},
        {.Id = "DS_SHIPMENT_COMP",
         .Field = "DS_SHIPMENT_COMP",
         .Kind = SO::Edit,
         .ACaption = "شركة الشحن",
         .LCaption = "Shipping Company",
         .Dict_Id = "DS_SHIPMENT_COMP"},
        {.Id = "REMARKS",
         .Field = "AREMARKS",
         .Kind = SO::Edit,
         .ACaption = "ملاحظات",
         .LCaption = "Remarks",
         .Field_Latin = "LREMARKS"},
        {.Id = "DISC_NOTES",
         .Field = "DISC_NOTES",
         .Kind = SO::Edit,
         .ACaption = "ملاحظات الخصم",
         .LCaption = "Discount Remarks"},
        {.Id = "ADD_USER_CTRL",
         .Field = "ADD_USER",
         .Kind = SO::Edit,
         .ACaption = "المستخدم",
         .LCaption = "User",
         .Display = true},
        {.Id = "ADD_REC_TIME",
         .Field = "ADD_TIME",
         .Kind = SO::Edit,
         .ACaption = "الوقت",
         .LCaption = "Time",
         .Display = true},
    };
    return fields;
}

// The controls showing a name beside the code before them, on the code's row.
bool Order_Name_Beside(std::string_view id) {
    // An id added here leaves the column flow: it takes no row of its own and is not counted
    // towards the 13 rows of the first column.
    return id == "DISTR_NAME_DISPLAY" || id == "LOC_NAME_DISPLAY";
}

// The trimmed texts of the fields of the key's row in the table; empty texts when there is none.
std::vector<std::string> Order_Named_Row(std::string_view session_id, std::string_view table,
                                         std::string_view key_field, std::string_view key,
                                         std::initializer_list<const char*> fields) {
    // Sized before any early return, so callers may index the result by field position without
    // checking whether a row was found.
    std::vector<std::string> texts(fields.size());
    if (key.empty()) return texts;
    O_Flds keys, row;
    keys.Add_Text_Fld(key_field, key);
    // Joins the fields with commas, for instance "ANAME,LNAME,ADDRESS". The texts come back in the
    // same order, which is why callers can use fixed positions such as 2 for the address.
    std::string names;
    for (const char* field : fields) names += (names.empty() ? "" : ",") + std::string(field);
    if (Get_Rec(session_id, table, &keys, names, "", row) != 0) return texts;
    size_t i = 0;
    for (const char* field : fields) texts[i++] = Trim_Text(row.get_text(field));
    return texts;
}

}  // namespace

TT_DS_Sales_Order::TT_DS_Sales_Order(plat::Component* owner) : O_DEForm(owner) {}

// The date a new order starts with: that of the user's open shift, so that orders entered after
// midnight still carry the shift's day. Today's date stands in when the shift cannot be read, or
// when its date is blank or made only of zeros, such as "00000000".
std::string TT_DS_Sales_Order::Order_Start_Date() {
    std::string shift_id, shift_date;
    if (Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date) !=
            0 ||
        Trim_Text(shift_date).empty() || Has_No_Nonzero_Digit(shift_date))
        return Today_Date_Text();
    return shift_date;
}

// Also releases f_prefix if a save switched the numbering and no later event switched it back.
TT_DS_Sales_Order::~TT_DS_Sales_Order() = default;

// Builds the form in a fixed order: the property component first, then the header and the grid,
// and the events last. Bind_Events looks controls up by id, so they must already exist when it
// runs.
void TT_DS_Sales_Order::Design() {
    set_Name("T_DS_SALES_ORDER");
    SetBounds(0, 0, 1000, 660);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_SALES_ORDER");
    f_prop->set_Dict_ID(Order_Dict);
    f_prop->set_Master_Table_Info_name("SA_SALES_ORDER_HEADER_TBL");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("أمر بيع", "Sales Order");
    Add_Header();
    Add_Lines_Grid();
    Bind_Events();
    Bind_Line_Events();
}

// Creates the controls from Sales_Order_Fields, gives them their starting values and adds the
// button that deletes the reservation.
void TT_DS_Sales_Order::Add_Header() {
    // Two columns above the lines: the order and its amounts, then its links and notes.
    // A name stands beside its code, whose entry box is narrowed for it.
    int top = 40, shown = 0, shift = 0;
    // The last visible control placed, beside which a following name goes. Hidden fields do not
    // replace it.
    O_Control* previous = nullptr;
    for (const T_Master_Field& field : Sales_Order_Fields()) {
        if (Order_Name_Beside(field.Id) && previous != nullptr) {
            O_Control* name = f_ctrls.Add(*this, this, field, previous->Top());
            // The code gives up 90 of its width and the name starts 5 after its new right edge.
            // With a code 300 wide at left 10, the code ends at 220 and the name runs from 225 to
            // 415. The width must be cut first, because the name's left edge is computed from it.
            previous->set_Width(previous->Width() - 90);
            name->set_Caption_Width(0);
            name->SetBounds(previous->Left() + previous->Width() + 5, previous->Top(), 190, 22);
            continue;
        }
        O_Control* control = f_ctrls.Add(*this, this, field, top);
        if (shift != 0) control->set_Left(control->Left() + shift);
        // A hidden control is created but uses no row, so the next field takes the same top and no
        // gap shows.
        if (field.Hidden) continue;
        previous = control;
        top += 26;
        // Rows are 26 apart from 40, so the 13th, TOTAL_BV, stands at 352. The next field,
        // HOLD_FLAG, starts again at 40 in the second column, moved right by 470. A visible field
        // added before that point pushes TOTAL_BV into the second column.
        if (++shown == 13) {
            top = 40;
            shift = 470;
        }
    }
    // The starting values are given as handlers, not set once, so they are worked out again
    // whenever the control is initialised and follow the shift and the parameters of that moment.
    Ctrl("DOC_DATE")->set_OnInitData([this](O_Control* c) { c->set_AsDate(Order_Start_Date()); });
    Ctrl("STORE_ID")->set_OnInitData([this](O_Control* c) {
        c->set_AsText(Order_Param("SA_DEF_ST"));
    });
    Ctrl("LOC_ID")->set_OnInitData(
        [this](O_Control* c) { c->set_AsText(Order_Param("SA_DEF_SL_LOC")); });
    // The names are read, never entered: Tab passes them.
    for (const char* id : {"DISTR_NAME_DISPLAY", "DISTR_ADDRESS", "LOC_NAME_DISPLAY"})
        Force_Master_Ctrl_Mode(Ctrl(id), CONTROL_IS_DISPLAYED_NON_STOP);
    Ctrl("LOC_NAME_DISPLAY")->set_OnInitData([this](O_Control* c) {
        c->set_AsText(Order_Loc_Name(Order_Param("SA_DEF_SL_LOC")));
    });
    Ctrl("SO_INV_TYPE")->Init_Value().set_AsText("CA");
    // Without cash and shipment orders the type is neither shown nor saved.
    if (Order_Param("DS_SO_CASH_CREDIT") == "0") {
        // The control is hidden rather than left out because other code still reads it:
        // Write_Reservation passes its text on as the reservation's TRNSF_TYPE.
        O_Control* type = Ctrl("SO_INV_TYPE");
        type->set_Saved2Disk(false);
        Force_Master_Ctrl_Mode(type, CONTROL_IS_ALWAYS_HIDDEN);
    }
    del_res_btn = plat::Make<o_button>(this);
    del_res_btn->set_Name("del_res_btn");
    del_res_btn->set_Parent(this);
    del_res_btn->Caption().Assign("مسح متند الحجز", "Del. Reserve.");
    // Placed under the second column, whose 12th and last row stands at 326. Another visible field
    // there would land at 352 and be covered by the button.
    del_res_btn->SetBounds(820, 356, 140, 26);
    del_res_btn->set_OnClick([this](plat::Component* sender) { del_res_btnClick(sender); });
    // There is nothing to delete until a saved order is loaded; DOC_IDValidate enables the button
    // then.
    del_res_btn->set_Enabled(false);
    // Runs last, because the handlers and the "CA" start value above must be in place before the
    // controls are initialised.
    for (const char* id : {"DOC_DATE", "STORE_ID", "LOC_ID", "LOC_NAME_DISPLAY", "SO_INV_TYPE"})
        Ctrl(id)->Init_Data();
}

// Connects the form's save, delete and clear events and the header's validations to the methods
// below. The line events are bound separately by Bind_Line_Events.
void TT_DS_Sales_Order::Bind_Events() {
    f_prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    f_prop->Before_Delete = [this](T_Logic& result) { O_DEFrmProp1Before_Delete(result); };
    f_prop->OnClear = [this](plat::Component*) { Clear_Order(); };
    // The company's own prefix is back however the save ended.
    f_prop->After_Commit = [this](plat::Component*) { f_prefix.reset(); };
    f_prop->After_Rollback = [this](plat::Component*) { f_prefix.reset(); };
    O_Control* number = Ctrl("DOC_ID");
    // Runs DOC_IDValidate, which decides whether the number is a saved order to show or a new one.
    number->set_OnValidate([this](O_Control* sender, T_Logic& ok) { DOC_IDValidate(sender, ok); });
    // The orders of the service centre, or of the distributor typed at any centre.
    number->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        // Read at each search, so the filter follows what is typed at that moment. A distributor's
        // search can list orders of other centres, which DOC_IDValidate then refuses to open.
        const std::string distr = Ctrl_Text("DISTR_ID");
        c->set_SQL_Where(distr.empty()
                             ? "A.SL_LOC_ID =" + Sql_Text_Literal(Order_Param("SA_DEF_SL_LOC"))
                             : "A.DISTR_ID=" + Sql_Text_Literal(distr));
    });
    Ctrl("DISTR_ID")->set_OnValidate([this](O_Control*, T_Logic&) { Show_Order_Names(); });
    // The shipment is refused when the order is more than 7 days before it.
    Ctrl("DS_SHIPMENT")->set_OnValidate([this](O_Control*, T_Logic& ok) {
        const std::string shipment = Ctrl_Text("DS_SHIPMENT");
        // With no shipment, or one whose record cannot be read, ok is left as it came and the date
        // check is skipped.
        if (shipment.empty()) return;
        O_Flds keys, row;
        keys.Add_Text_Fld("DS_SHIPMENT", shipment);
        if (Get_Rec(session_id(), "DS_SHIPMENT_TBL", &keys, "DOC_DATE", "", row) != 0) return;
        ok = Confirm_Inv_Date_Near_Shipment(Language(), Ctrl("DOC_DATE")->AsDate(),
                                            Trim_Text(row.get_text("DOC_DATE")));
    });
    // Ratio and value are two views of one discount. Entering either rewrites the other and the
    // net, while the field just typed is not written back, so the user's own figure is not changed
    // by rounding.
    Ctrl("GROSS_DISC_RATIO")->set_OnValidate([this](O_Control*, T_Logic&) {
        T_Order_Totals totals{Ctrl("GROSS_TOT")->AsNum(), Ctrl("GROSS_DISC_RATIO")->AsNum(),
                              Ctrl("GROSS_DISCOUNT_VALUE")->AsNum(), 0};
        // The net goes in as 0 because it is a result: the helper's Net is what the form shows
        // afterwards.
        Order_Totals_Ratio_Entered(totals);
        Ctrl("GROSS_DISCOUNT_VALUE")->set_AsNum(totals.Disc_Val);
        Ctrl("NET_AMOUNT")->set_AsNum(totals.Net);
    });
    Ctrl("GROSS_DISCOUNT_VALUE")->set_OnValidate([this](O_Control*, T_Logic&) {
        T_Order_Totals totals{Ctrl("GROSS_TOT")->AsNum(), Ctrl("GROSS_DISC_RATIO")->AsNum(),
                              Ctrl("GROSS_DISCOUNT_VALUE")->AsNum(), 0};
        Order_Totals_Value_Entered(totals);
        Ctrl("GROSS_DISC_RATIO")->set_AsNum(totals.Disc_Ratio);
        Ctrl("NET_AMOUNT")->set_AsNum(totals.Net);
    });
    // Held may change only on a saved order.
    Ctrl("HOLD_FLAG")->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        // Refused before the change is taken, so the box keeps its state on an order that is not
        // saved yet.
        if (RecExist() != Logic_True) ok = Logic_False;
    });
}

// A sales parameter's trimmed text. One that does not exist reads as empty, just like a blank one,
// so callers compare with an exact value: cash and shipment types are hidden only by "0", and no
// handling fee applies without a fee item.
std::string TT_DS_Sales_Order::Order_Param(std::string_view key) const {
    const O_Abs_Property* param = Get_SA_Params().Param_By_Key(key);
    return param != nullptr ? Trim_Text(param->AsText()) : std::string();
}

// The centre's name in the session's language: ANAME for Arabic, LNAME otherwise. An empty or
// unknown code gives an empty name.
std::string TT_DS_Sales_Order::Order_Loc_Name(std::string_view loc) {
    const std::vector<std::string> names = Order_Named_Row(session_id(), "SA_SALES_LOCATIONS_TBL",
                                                           "SL_LOC_ID", loc, {"ANAME", "LNAME"});
    return names[Language() == ARABIC ? 0 : 1];
}

// Refreshes the texts that are not saved with the order. An unknown distributor empties name and
// address, so those of the previous one do not stay on the form.
void TT_DS_Sales_Order::Show_Order_Names() {
    const std::vector<std::string> distr =
        Order_Named_Row(session_id(), "DS_DISTR_TBL", "DISTR_ID", Ctrl_Text("DISTR_ID"),
                        {"ANAME", "LNAME", "ADDRESS"});
    Ctrl("DISTR_NAME_DISPLAY")->set_AsText(distr[Language() == ARABIC ? 0 : 1]);
    Ctrl("DISTR_ADDRESS")->set_AsText(distr[2]);
    Ctrl("LOC_NAME_DISPLAY")->set_AsText(Order_Loc_Name(Ctrl_Text("LOC_ID")));
}

// Brings a cleared form to the state of a new order: numbering switched back, reservation button
// off, default items listed and one blank line ready.
void TT_DS_Sales_Order::Clear_Order() {
    f_prefix.reset();
    if (del_res_btn != nullptr) del_res_btn->set_Enabled(false);
    // The sales parameters' default items, each locked on a line of its own.
    const O_Abs_Detail_Class* rows = Get_SA_Params().Detail_By_Id("DS_DEF_INV_ITEM_DETAIL");
    if (rows == nullptr || ITEMS_GRID == nullptr) return;
    // Marks the validations below as running for default lines and not for typed ones. It must be
    // reset on every way out, which is why a failed Get_New_Row leaves the loop with break and not
    // the method with return.
    f_clearing = true;
    for (int i = 0; i < rows->Rows_Count(); ++i) {
        const std::string item = Trim_Text(rows->Get_Col("ID")->Get_AsText(i));
        if (item.empty()) continue;
        const int row = ITEMS_GRID->Get_New_Row();
        if (row <= 0) break;
        // The item is written and validated before the quantity, so the quantity is checked on a
        // line whose item is already known.
        Set_Cell("ITEM_ID", row, item);
        ITEMS_GRID->get_column_by_id("ITEM_ID")->force_Validate_Cell(row);
        Set_Cell_Num("QTY_REQ", row, rows->Get_Col("QTY")->Get_AsNum(i));
        ITEMS_GRID->get_column_by_id("QTY_REQ")->force_Validate_Cell(row);
        // Written after both validations, so that neither can replace it, and before Paint_Line,
        // which then works on the finished line.
        Set_Cell_Num("GIFT_TYPE", row, 50);
        Paint_Line(row);
    }
    f_clearing = false;
    ITEMS_GRID->Get_New_Row();
}

// Runs when the order number is left. A non-empty number that did not change is skipped, which
// keeps entered data from being handled twice; an empty one goes on to Valid_Id. A saved order is
// checked for its centre, then completed with its invoice, names and totals, and a new one only
// has its totals worked out.
void TT_DS_Sales_Order::DOC_IDValidate(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("DOC_ID").empty()) return;
    del_res_btn->set_Enabled(false);
    if (const int error = Valid_Id(sender); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        Clear_Form();
        return;
    }
    if (RecExist() == Logic_True) {
        // The centre can be compared only now, because LOC_ID holds the order's own centre once
        // the record is loaded.
        if (Ctrl_Text("LOC_ID") != Order_Param("SA_DEF_SL_LOC")) {
            Show_Error_Msg(Language(), Order_Wrong_Centre);
            ok = Logic_False;
            return;
        }
        // A closed order can still be viewed, but not saved, modified or deleted.
        if (Ctrl_Text("CLOSEDFLAG") == "1") {
            Set_Button_Status("SYS_BTN_SAVE", Logic_False);
            Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
            Set_Button_Status("SYS_BTN_DELETE", Logic_False);
        }
        // The invoice is looked up from its own side, by the order number it carries. If one is
        // found, its number replaces the one loaded with the order; INV_DATE has no column in the
        // order, so this read is what fills it.
        O_Flds invoice;
        const Text_Lines read{"select DOC_ID, DOC_DATE from &AR_INV_TBL",
                              "where SO_ID = " + Sql_Text_Literal(Ctrl_Text("DOC_ID")),
                              "and FLAG_TYPE in ('CA','CR')"};
        if (Get_Sql_Rec(session_id(), read, nullptr, invoice) == 0) {
            Ctrl("AR_INV")->set_AsText(Trim_Text(invoice.get_text("DOC_ID")));
            Ctrl("INV_DATE")->set_AsText(Trim_Text(invoice.get_text("DOC_DATE")));
        }
        Show_Order_Names();
        for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row) Paint_Line(row);
        Calc_BP_Totals();
        del_res_btn->set_Enabled(true);
    }
    // Reached for new and loaded orders alike, so the amounts shown agree with the lines in both
    // cases.
    Recalc_Order_Totals();
}

// Deletes the order's reservation directly in the tables and closes the order. Lines go before
// their header, and the first error is shown and ends the work, so the order is marked closed only
// after both deletes succeeded.
void TT_DS_Sales_Order::del_res_btnClick(plat::Component*) {
    const std::string reserve = Ctrl_Text("RSRV_ID");
    for (const char* table : {"&ST_TRANS_DETAILS_TBL", "&ST_TRANS_HEADERS_TBL"}) {
        const Text_Lines sql{std::string("delete from ") + table,
                             "where TRANS_TYPE = " + Sql_Text_Literal(Order_Reserve_Type),
                             "and VOU_ID = " + Sql_Text_Literal(reserve)};
        if (const int error = Exec_Sql_Lines(session_id(), sql, nullptr); error != 0) {
            Show_Error_Msg(Language(), error);
            return;
        }
    }
    const Text_Lines close{"update &SA_SALES_ORDER_HEADER_TBL set CLOSEDFLAG = '1'",
                           "where DOC_ID = " + Sql_Text_Literal(Ctrl_Text("DOC_ID"))};
    if (const int error = Exec_Sql_Lines(session_id(), close, nullptr); error != 0) {
        Show_Error_Msg(Language(), error);
        return;
    }
    // Repeats on the form what was just written to the table, so both show the order as closed
    // without loading it again.
    Ctrl("CLOSEDFLAG")->set_AsText("1");
}

// Last steps before the order is written: offer the handling fee, recalculate, switch the
// numbering and write the reservation. The fee must come first, so that its line is part of the
// totals and of the reservation.
void TT_DS_Sales_Order::O_DEFrmProp1Before_Save(T_Logic& result) {
    // The handling fee of an order below the limit, when the user agrees.
    const std::string fee_item = Order_Param("DS_HANDEL_FEES_ITEM");
    bool fee_listed = false;
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row)
        fee_listed = fee_listed || Same_Text(Cell("ITEM_ID", row), fee_item);
    // The question comes last in the condition, so the user is asked only when a fee is possible.
    // With a limit of 500, a net of 450 asks and a net of exactly 500 does not. An order that
    // already lists the fee item is not asked again when it is saved once more.
    if (!fee_item.empty() && !fee_listed &&
        Ctrl("NET_AMOUNT")->AsNum() < Str_To_Num(Order_Param("DS_HANDEL_LIMIT")) &&
        Ask_Error_Msg(Language(), Order_Below_Handling_Limit) == Logic_True) {
        // Uses the blank line at the end if there is one; a new line is added only when the grid
        // is empty or its last line has an item.
        int row = ITEMS_GRID->Row_Count();
        if (row == 0 || !Cell("ITEM_ID", row).empty()) row = ITEMS_GRID->Get_New_Row();
        Set_Cell("ITEM_ID", row, fee_item);
        ITEMS_GRID->get_column_by_id("ITEM_ID")->force_Validate_Cell(row);
        Set_Cell_Num("QTY_REQ", row, 1);
        ITEMS_GRID->get_column_by_id("QTY_REQ")->force_Validate_Cell(row);
        Adjust_Item_Prices(row);
    }
    Calc_BP_Totals();
    // A new order is numbered under its service centre; the switch is undone after the save
    // or, when the save does not get there, by the next clear or the form's end.
    f_prefix =
        std::make_unique<T_Order_Number_Prefix>(session_id(), Order_Dict, Ctrl_Text("LOC_ID"));
    // The reservation is written first because its new number goes into RSRV_ID, which is saved
    // with the order. If it fails, the result refuses the save and the numbering is switched back
    // at once.
    result = Write_Reservation('S');
    if (result != Logic_True) f_prefix.reset();
}

// The numbering is switched back before printing, so it does not stay changed while the printers
// work. A session error means no print.
void TT_DS_Sales_Order::O_DEFrmProp1After_Save(T_Logic&) {
    f_prefix.reset();
    if (Get_Session_Error_No(session_id()) == 0) Print_Order();
}

void TT_DS_Sales_Order::O_DEFrmProp1Before_Delete(T_Logic& result) {
    result = Write_Reservation('D');
}

// Keeps the reservation in step with the order: 'S' writes a new voucher from the lines and then
// removes the old one, any other operation only removes it. Errors are shown here, and Logic_False
// tells the caller to stop.
T_Logic TT_DS_Sales_Order::Write_Reservation(char operation) {
    plat::Owned<TC_ST_Reservation_Vou> voucher(
        plat::Make<TC_ST_Reservation_Vou>(nullptr, session_id(), "SA"));
    // Kept before RSRV_ID is overwritten below; afterwards this is the only trace of the voucher
    // to remove.
    const std::string old_id = Ctrl_Text("RSRV_ID");
    // The new reservation is written before the old one goes, so that it takes a number of its
    // own: a number freed by the delete would be drawn again.
    if (operation == 'S') {
        voucher->Store_Id->set_AsText(Ctrl_Text("STORE_ID"));
        voucher->set_prop_astext("Voucher_Date", Ctrl("DOC_DATE")->AsDate());
        voucher->set_prop_astext("DISTR_ID", Ctrl_Text("DISTR_ID"));
        voucher->set_prop_astext("TRNSF_TYPE", Ctrl_Text("SO_INV_TYPE"));
        voucher->set_prop_astext("ORG_VOU", Ctrl_Text("DOC_ID"));
        // Lines without an item are passed over, such as the blank one kept for entry.
        for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row)
            if (!Cell("ITEM_ID", row).empty())
                voucher->Add_Line(Cell("ITEM_ID", row), Cell_Num("QTY_REQ", row), 0);
        if (const int error = voucher->Save2Disk(); error != 0) {
            Show_Error_Msg(Language(), error);
            return Logic_False;
        }
        Ctrl("RSRV_ID")->set_AsText(Trim_Text(voucher->Voucher_Id->AsText()));
    } else {
        Ctrl("RSRV_ID")->set_AsText("");
    }
    if (old_id.empty()) return Logic_True;
    // The same object now serves for the old voucher, so the new one's data is cleared before the
    // old key is set and loaded.
    voucher->Init_Data();
    voucher->Voucher_Id->set_AsText(old_id);
    // An old number whose voucher is not found counts as done, so an order whose reservation was
    // already deleted by the button can still be saved or deleted.
    if (voucher->Disk2Class_By_Key() == Logic_True)
        if (const int error = voucher->Del_From_Disk(); error != 0) {
            Show_Error_Msg(Language(), error);
            return Logic_False;
        }
    return Logic_True;
}

// Prints the order and the store's copy, each if its parameter is "1" and a printer is found for
// it. What to print comes from the sales and general parameters, where to print from the user's
// own.
void TT_DS_Sales_Order::Print_Order() {
    const bool print_order = Order_Param("SA_PRINT_ORDER") == "1";
    const O_Abs_Property* stock = Get_SA_Gen_Params().Param_By_Key("SA_PRINT_STK");
    const bool print_stock = stock != nullptr && Trim_Text(stock->AsText()) == "1";
    // Nothing to print: the printers are not looked up.
    if (!print_order && !print_stock) return;
    auto user_param = [](std::string_view key) {
        const O_Abs_Property* param = Get_SA_User_Params().Param_By_Key(key);
        return param != nullptr ? Trim_Text(param->AsText()) : std::string();
    };
    plat::Printer& printer = Program_Printer();
    // The printer object is reached by reference and outlives this method, so its name is kept
    // here and put back at the end; otherwise later prints would go to the last printer chosen.
    const std::string kept = printer.PrinterName();
    const std::vector<std::string> printers = plat::Printer::Printers();
    if (const std::string chosen =
            Choose_Inv_Printer(printers, user_param("SA_ORDER_PRINTER"), false);
        print_order && !chosen.empty()) {
        printer.set_PrinterName(chosen);
        Print_Form_Preprinted_Default(*this);
    }
    if (const std::string chosen =
            Choose_Inv_Printer(printers, user_param("SA_STK_PRINTER"), false);
        print_stock && !chosen.empty()) {
        // Ordered by shelf and bin for collecting the goods. This follows the order's own print,
        // which therefore still shows the lines as they were entered.
        Sort_Grid_By_Columns(*ITEMS_GRID, "SHELF_NO", "BIN_LOC");
        printer.set_PrinterName(chosen);
        Print_Preprinted_Layout(*this, "STK_ORDER");
    }
    printer.set_PrinterName(kept);
}

}  // namespace qzv
