// The invoice form's design: its properties component, the header controls bound to AR_INV_TBL,
// the buttons and the line grid on SA_INVOICES_ITEMS_TBL with its columns.
#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "invoices/desktop/abs_inv_form.h"
#include "stock/desktop/item_qty_query_form.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/db_combo_box.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The kind picks the control class in Add_Header_Controls. Edit and Memo both become an O_EDIT; a
// Memo differs in holding a separate value for each language.
enum class Inv_Ctrl_Kind { Edit, Memo, Number, Date, Check, Combo };

// How a control is shown when the form starts: edited, displayed non-stop, hidden, or hidden
// whatever the rules say.
enum class Inv_Ctrl_Show { Edited, Display, Hidden, Always_Hidden };

// A header control: its id, kind, field (with the Latin field of a two-language text), its
// dictionary, mode, whether it is saved and its key order, its master control (an external
// control shows a field of its master's record and is never saved), captions and decimals.
struct Inv_Header_Ctrl {
    const char* Id;
    Inv_Ctrl_Kind Kind;
    // Empty for a control that is bound to no field, such as PERSONAL_BP; such a control is not
    // saved whatever Saved says.
    const char* Field;
    const char* Dict_Id;
    Inv_Ctrl_Show Show;
    bool Saved;
    const char* ACaption = "";
    const char* LCaption = "";
    // The id of another control in this table, not a field name. A control can have a master and
    // still be saved, as AR_AC_ID does; it is then not made external.
    const char* Master = "";
    // 0 for a control outside the key. FLAG_TYPE is 1 and DOC_ID 2, so together they form the
    // invoice's key in that order.
    int Key_Order = 0;
    // -1 leaves the control's own setting alone, while 0 is a real request for whole numbers.
    int Decimals = -1;
    const char* Field_Latin = "";
};

using K = Inv_Ctrl_Kind;
using S = Inv_Ctrl_Show;

// The table is built on the first call and shared afterwards. Its order is the layout: each shown
// control takes the next header cell, so moving or adding a shown row shifts the ones after it. As
// it stands USER_ID closes the first column of the header, REMARKS opens the second and
// STOCK_VOUCHER_ID the third.
const std::vector<Inv_Header_Ctrl>& Inv_Header_Ctrls() {
    static const std::vector<Inv_Header_Ctrl> ctrls = {
        {"FLAG_TYPE", K::Edit, "FLAG_TYPE", "", S::Hidden, true, "نوع المستند", "Flag_Type", "", 1},
        {"DOC_ID", K::Edit, "DOC_ID", "AR_CASH_INV", S::Edited, true, "رقم الفاتورة", "Invoice No",
         "", 2},
        {"DOC_DATE", K::Date, "DOC_DATE", "", S::Display, true, "التاريخ", "Date"},
        {"DISTR_ID", K::Edit, "DISTR_ID", "DS_DISTR", S::Edited, true, "رقم الموزع", "Distr. id."},
        {"DISTR_NAME", K::Edit, "ANAME", "", S::Display, false, "اسم الموزع", "Distr. Name",
         "DISTR_ID", 0, -1, "LNAME"},
        {"DISTR_ADDRESS", K::Edit, "ADDRESS", "", S::Hidden, false, "", "", "DISTR_ID"},
        {"DISTR_TELEPHONE", K::Edit, "TELEPHONE", "", S::Hidden, false, "", "", "DISTR_ID"},
        {"DISTR_NOTES", K::Edit, "NOTES", "", S::Display, false, "ملاحظات الموزع", "Distr. Notes",
         "DISTR_ID"},
        {"ICODE", K::Edit, "ICODE", "", S::Hidden, false, "", "", "DISTR_ID"},
        {"JOIN_DATE", K::Date, "JOIN_DATE", "", S::Hidden, false, "", "", "DISTR_ID"},
        {"LAST_DISTR_DATE", K::Date, "LAST_INV_DATE", "", S::Hidden, false, "", "", "DISTR_ID"},
        {"CAN_NOT_RETURN", K::Check, "CAN_NOT_RETURN", "", S::Hidden, false, "", "", "DISTR_ID"},
        {"AR_AC_ID", K::Edit, "AR_AC_ID", "AR_ACC", S::Hidden, true, "Customer  Id", "Customer Id",
         "DISTR_ID"},
        {"AREA_ID", K::Edit, "AREA_ID", "AR_SALESAREA", S::Hidden, true, "رقم منطقة البيع",
         "Sales Area Id.", "DISTR_ID"},
        {"AREA_NAME", K::Edit, "ANAME", "", S::Display, false, "منطقة البيع", "Sales Area",
         "AREA_ID", 0, -1, "LNAME"},
        {"LOC_ID", K::Edit, "SL_LOC_ID", "SA_SA_LOC", S::Display, true, "مركز الخدمة",
         "Service Center"},
        {"BRANCH_ID", K::Edit, "BRANCH_ID", "", S::Hidden, true, "Branch_Id", "Branch_Id",
         "LOC_ID"},
        {"STORE_ID", K::Edit, "STORE_ID", "ST_STORE", S::Display, true, "المخزن", "Store id"},
        {"SHIFT_ID", K::Edit, "SHIFT_ID", "DS_SHIFT", S::Hidden, true, "Shift_Id", "Shift_Id"},
        {"PERIOD_NO", K::Edit, "PERIOD_NO", "", S::Hidden, true, "Period_No", "Period_No"},
        {"VOU_SIGN", K::Number, "VOU_SIGN", "", S::Hidden, true},
        {"VOID_CHECK", K::Check, "VOID", "", S::Always_Hidden, true, "عديم التأثير", "Void"},
        {"POSTED", K::Check, "POSTED", "", S::Hidden, false, "مرحل الى الحسابات", "Posted to GL"},
        {"USER_ID", K::Edit, "USER_ID", "S_USER", S::Display, false, "المستخدم", "User"},
        {"REMARKS", K::Memo, "AREMARKS", "", S::Edited, true, "ملاحظات", "Remarks", "", 0, -1,
         "LREMARKS"},
        {"TOTAL_VAL", K::Number, "TOTAL_VAL", "S_LOCAL_AMOUNT", S::Hidden, true, "الإجمالي",
         "Gross Total", "", 0, 2},
        {"GROSS_DISC_RATIO", K::Number, "DISC_RATIO", "", S::Hidden, true, "% الخصم", "Discount %"},
        {"DISC_VAL", K::Number, "DISC_VAL", "S_LOCAL_AMOUNT", S::Hidden, true, "قيمة الخصم",
         "Disc. Value"},
        {"NET_VAL", K::Number, "NET_VAL", "S_LOCAL_AMOUNT", S::Display, true, "القيمة", "Amount"},
        {"INV_ADD_TAX", K::Number, "INV_ADD_TAX", "S_LOCAL_AMOUNT", S::Hidden, true, "الضرائب ",
         "Taxes"},
        {"TAXED_NET", K::Number, "INV_NET_AFTER_TAX", "S_LOCAL_AMOUNT", S::Hidden, true,
         "القيمة+ الضرائب ", "Value +Taxes"},
        {"NET_AFTER_TAX", K::Number, "", "S_LOCAL_AMOUNT", S::Hidden, false, "القيمة بعد الضريبة",
         "Amount after Tax"},
        {"NON_STOCK_TOTAL", K::Number, "NON_STOCK_TOTAL", "", S::Hidden, true},
        {"TOTAL_BP", K::Number, "TOTAL_BP", "", S::Display, true, "نقاط الفاتورة", "Invoice BP"},
        {"TOTAL_BV", K::Number, "TOTAL_BV", "", S::Hidden, true, "حجم العمل الفاتورة",
         "Invoice BV"},
        {"PERSONAL_BP", K::Number, "", "", S::Display, false, "النقاط الشخصية", "Personal BP"},
        {"TOTAL_DISTR_BP", K::Number, "", "", S::Display, false, "إجمالى النقاط ", "Total BP"},
        {"BAG_BP", K::Number, "", "", S::Display, false, "نقاط الشنطة", "Bag BP"},
        {"TOTAL_ACTIVATION_AMOUNT", K::Number, "CARD_AMNT", "S_LOCAL_AMOUNT", S::Hidden, true},
        {"TOTAL_ACTIVATION_BP", K::Number, "CHIQUE_VAL", "", S::Hidden, true},
        {"TOTAL_PROGRAMS_BP", K::Number, "OTHER_PAYMENT", "", S::Hidden, true},
        {"INV_OFFER", K::Combo, "INST_NO", "DS_OFFER_BP", S::Edited, true, "عرض الفاتورة",
         "Inv Offer"},
        {"OFFER_CALC_DATE", K::Date, "VE_DATE", "", S::Always_Hidden, true, "OFFER_CALC__DATE",
         "OFFER_CALC__DATE"},
        // Kilograms to the gram: without decimals the saved weights were whole kilograms.
        {"INV_WEIGHT", K::Number, "INV_WEIGHT", "", S::Display, true, "وزن الفاتورة", "Inv. Weight",
         "", 0, 3},
        {"ACTUAL_WEIGHT", K::Number, "INST_AMOUNT", "", S::Hidden, true, "وزن الفعلي",
         "Actual Weight", "", 0, 3},
        {"WEIGHT_PRICE", K::Number, "WEIGHT_PRICE", "", S::Always_Hidden, true},
        {"MIN_WEIGHT_PRICE", K::Number, "", "", S::Always_Hidden, false},
        {"DS_SHIPMENT", K::Edit, "DS_SHIPMENT", "DS_SHIPMENT", S::Display, true, "رقم البوليصة",
         "Shipment"},
        {"DS_SHIPMENT_PLACE", K::Edit, "DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE", S::Hidden, true},
        {"DS_SHIPMENT_COMP", K::Combo, "DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP", S::Hidden, true},
        {"STOCK_VOUCHER_ID", K::Edit, "", "", S::Display, false, "مستند المخزن",
         "Stock Voucher Id"},
        {"SO_ID", K::Edit, "SO_ID", "SA_SA_ORDER", S::Hidden, true, "رقم أمر البيع",
         "Sales Order No"},
        {"RSRV_ID", K::Edit, "QUOT_ID", "ST_RES_VOU_ID", S::Hidden, false, "", "", "SO_ID"},
        {"ORDER_ADD_USER_CTRL", K::Edit, "ADD_USER", "S_USER", S::Hidden, false, "مستخدم الطلب",
         "Order User", "SO_ID"},
        {"SO_ORDER_REF", K::Edit, "ADELIVERY", "", S::Hidden, false, "", "", "SO_ID"},
        {"DISTR_REQUESTER", K::Edit, "DISTR_REQUESTER", "DS_DISTR", S::Hidden, true, "رقم الطالب",
         "Request Distr. id."},
        {"DISTR_REQUESTER_NAME", K::Edit, "ANAME", "", S::Hidden, false, "", "", "DISTR_REQUESTER",
         0, -1, "LNAME"},
    };
    return ctrls;
}

// The buttons with their captions; the exchange buttons and the programme-gift change start
// hidden.
struct Inv_Button {
    const char* Id;
    const char* ACaption;
    const char* LCaption;
};

// The order here is the order on the form from left to right. The id also serves as the control's
// name and is how Button() is asked for it, so renaming one means changing its callers too.
constexpr Inv_Button Inv_Buttons[] = {
    {"Offer_BP_Btn", "ملئ أ&صناف العروض", "Fill Items &Offers"},
    {"Offer_for_item_Btn", "ملئ عروض الأصناف", "Fill offer for items"},
    {"Remove_Program_Items_Btn", "م&سح البرامج", "&Remove Programs"},
    {"Remove_ACtivation_Items_Btn", "مسح التنشيط", "Re&move Activation"},
    {"SHOW_PROGRAM_BTN", "&عرض أصناف البرامج", "&Show Program Items"},
    {"Change_Program_Btn", "تغيير هدية البرنامج", "Change Program Gift"},
    {"Change_OK_Btn", "م&وافق", "&OK"},
    {"Change_Cancel_Btn", "غ&ير موافق", "Canc&el"},
};

// A column of the line grid: its id, kind, field (of the line, or of the item's record for a
// column whose master is ITEM_ID), whether it is saved, shown, summed, captions and decimals.
struct Inv_Grid_Column {
    // The id is what the form's code passes to get_column_by_id and the cell helpers. It may
    // differ from the field: the line's price is the column UNIT_PRICE on the field PRICE.
    const char* Id;
    T_Control_Type Kind;
    const char* Field;
    bool Saved;
    // False makes the column always hidden. It still exists and holds values, which is how the
    // form keeps working figures such as ITEM_BP on each line.
    bool Shown = false;
    const char* ACaption = "";
    const char* LCaption = "";
    // The field then belongs to the item's record. UNIT_PRICE and ITEM_PRICE both name PRICE, but
    // the first is the line's own saved price and the second is read from the item and not saved.
    bool Of_Item = false;  // the master column is ITEM_ID
    bool Summed = false;
    int Decimals = -1;
};

// Short names for the table below. Add_Items_Grid also compares against Num and Txt to give number
// and text columns their extra settings.
constexpr T_Control_Type Num = IS_NUM_COLUMN, Txt = IS_TEXT_COLUMN, Chk = IS_CHECK_COLUMN;

// Built once and shared, like the header table. The grid gets its columns in this order, and
// ITEM_ID has to stay among them because the columns marked Of_Item name it as their master.
const std::vector<Inv_Grid_Column>& Inv_Grid_Columns() {
    static const std::vector<Inv_Grid_Column> columns = {
        {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", true, true, "م.", "No"},
        {"ITEM_ID", IS_EDIT_COLUMN, "ITEM_ID", true, true, "رقم الصنف", "Item Id"},
        {"ITEM_NAME", Txt, "ANAME", false, true, "وصف الصنف", "Item Name", true},
        {"QTY", Num, "QTY", true, true, "الكمية", "Qty.", false, true, 0},
        {"ST_QTY", Num, "ST_QTY", true, true, "كمية المخزن", "St. Qty.", false, true},
        {"EDIT_INV_QTY", Chk, "", false, true, "تغيير كمية", "Change Qty"},
        {"REST_QTY", Num, "", false, true, "الباقي", "Rest Qty"},
        {"OLD_QTY", Num, "", false},
        {"OLD_ST_QTY", Num, "", false},
        {"UNIT_PRICE", Num, "PRICE", true, false, "", "", false, false, 2},
        {"DISC_RATIO", Num, "DISC_RAT", true, false, "", "", false, false, 2},
        {"DISC_VALUE", Num, "DISC_VAL", true, false, "", "", false, false, 2},
        {"NET_PRICE", Num, "NET_VALUE", true, true, "السعر", "Item Price", false, false, 2},
        {"TOTAL_PRICE", Num, "NET_TOTAL", true, true, "إجمالي السعر", "Total Price", false, true,
         2},
        {"ITEM_PRICE", Num, "PRICE", false, false, "", "", true, false, 2},
        {"ITEM_COST", Num, "COST", true, false, "", "", false, false, 5},
        {"ITEM_UNIT_COST", Num, "COST", false, false, "", "", true},
        {"ITEM_BP", Num, "ITEM_BP", true, false, "", "", false, false, 0},
        {"ITEM_BV", Num, "ITEM_BV", true, false, "", "", false, false, 3},
        {"ORG_ITEM_BP", Num, "VOLUM", false, false, "", "", true},
        {"ORG_ITEM_BV", Num, "WEIGHT", false, false, "", "", true, false, 3},
        {"TOTAL_ITEM_BP", Num, "", false, true, "النقاط", "BP"},
        {"TOTAL_ITEM_BV", Num, "", false, false, "", "", false, false, 3},
        {"ITEM_UNITS", Num, "UNITS", false, false, "", "", true},
        {"TOTAL_UNITS", Num, "", false, false, "", "", false, true},
        {"P_UNITS_COL", Num, "PACK_UNITS", true},
        {"ITEM_WEIGHT", Num, "ITEM_WEIGHT", false, false, "", "", true, false, 3},
        {"GIFT_TYPE", Num, "GIFT_TYPE", true},
        {"IS_GIFT", Chk, "", false, true, "هدية", "Gift"},
        {"DS_PRIZE_ROW_ID", Txt, "DS_PRIZE_ROW_ID", true},
        {"OFFER_ITEM_ID", Txt, "OFFER_ITEM_ID", true},
        {"OFFER_ITEM_ID2", Txt, "OFFER2_ITEM_ID", true},
        {"ITEMSET_ROW_COL", Txt, "REL_ID", true},
        {"SEARCH_FILTER", Txt, "", false},
        {"ITEM_TYPE", Num, "ITEM_TYPE", false, false, "", "", true},
        {"CAN_DLV", Txt, "CAN_DLV", false, false, "", "", true},
        {"DS_ITEM_CATEGORY", Txt, "DS_ITEM_CATEGORY", false, false, "", "", true},
        {"DS_ITEM_CLASSIFY1", Txt, "DS_ITEM_CLASSIFY1", false, false, "", "", true},
        {"DS_ITEM_CLASSIFY2", Txt, "DS_ITEM_CLASSIFY2", false, false, "", "", true},
        {"DS_ITEM_CLASSIFY3", Txt, "DS_ITEM_CLASSIFY3", false, false, "", "", true},
        {"DS_ITEM_CLASSIFY4", Txt, "DS_ITEM_CLASSIFY4", false, false, "", "", true},
        {"ITEM_PRIZE_TYPE", Txt, "PRIZE_TYPE", false, false, "", "", true},
        {"ITEM_PRIZE_ITEM_ID", Txt, "PRIZE_ITEM_ID", false, false, "", "", true},
        {"ITEM_PRIZE_DS_ITEM_CATEGORY", Txt, "PRIZE_DS_ITEM_CATEGORY", false, false, "", "", true},
        {"ITEM_OFFER_ITEM_QTY", Num, "OFFER_ITEM_QTY", false, false, "", "", true},
        {"ITEM_PRIZE_ITEM_QTY", Num, "PRIZE_ITEM_QTY", false, false, "", "", true},
        {"ITEM_PRIZE_TYPE2", Txt, "PRIZE2_TYPE", false, false, "", "", true},
        {"ITEM_PRIZE_ITEM_ID2", Txt, "PRIZE2_ITEM_ID", false, false, "", "", true},
        {"ITEM_PRIZE_DS_ITEM_CATEGORY2", Txt, "PRIZE2_DS_ITEM_CATEGORY", false, false, "", "",
         true},
        {"ITEM_OFFER_ITEM_QTY2", Num, "OFFER2_ITEM_QTY", false, false, "", "", true},
        {"ITEM_PRIZE_ITEM_QTY2", Num, "PRIZE2_ITEM_QTY", false, false, "", "", true},
        {"ITEM_OFFER_FROM_DATE", Txt, "OFFER_FROM_DATE", false, false, "", "", true},
        {"ITEM_OFFER_TO_DATE", Txt, "OFFER_TO_DATE", false, false, "", "", true},
        {"ITEM_OFFER_INV_BP", Num, "OFFER_INV_BP", false, false, "", "", true},
        {"ITEM_MAX_DISC", Num, "MAX_DISC", false, false, "", "", true},
        {"ITEM_MAX_QTY", Num, "IN_ORD_QTY", false, false, "", "", true},
        {"UNIT_MIN_BP", Num, "ROUND_TO", false, false, "", "", true},
        {"NO_DISCOUNT", Txt, "NO_DISCOUNT", false, false, "", "", true},
        {"ITEM_RATIO_IN_INV", Num, "MIN_PROFIT", false, false, "", "", true},
        {"ACTIVATION_ITEM_PRICE", Num, "D_S_PRICE", false, false, "", "", true},
        {"TAX_1_PERCENT", Num, "PRFT_RATIO", false, false, "", "", true},
        {"TAX_2_PERCENT", Num, "TAX_2_PERCENT", false, false, "", "", true},
        {"ITEM_TAX_IGNORE", Txt, "IS_FIXED", false, false, "", "", true},
        {"ITEM_FOR_EXIST_QTY", Txt, "FOR_EXIST_QTY", false, false, "", "", true},
        {"IS_SHOWER", Txt, "IS_FIXED", false, false, "", "", true},
        {"ITEM_FIELD_MULTI", Txt, "PR_PART_NO", false, false, "", "", true},
        {"SHELF_NO", Txt, "SHELF_NO", false, false, "", "", true},
        {"BIN_LOC", Txt, "BIN_LOC", false, false, "", "", true},
        {"RET_QTY", Num, "RET_QTY", true},
        {"DLV_QTY", Num, "DLV_QTY", true},
        {"RET_S_SERIAL", Txt, "", false},
        {"COST_CENTER", Txt, "CC_ID", true},
        {"BATCH_COL", Txt, "BATCH_ID", true},
        {"ITEM_GROUP_ID", Txt, "IT_GRP_ID", true},
        {"COSTING_METHOD", Txt, "", false},
    };
    return columns;
}

// The widths of the shown line columns: together they fit the grid's width (also with the
// return forms' mark column), so that the grid never scrolls sideways to reach the last one.
int Inv_Line_Col_Width(std::string_view id) {
    struct Width {
        std::string_view Id;
        int Pixels;
    };
    // With 70 for the shown columns not listed (QTY, ST_QTY and REST_QTY), the eleven shown
    // columns take 900 of the grid's 980 pixels. Widening a column or showing another one eats
    // into the 80 left over.
    static constexpr Width widths[] = {
        {"COUNTER", 50},     {"ITEM_NAME", 200},    {"EDIT_INV_QTY", 80}, {"NET_PRICE", 80},
        {"TOTAL_PRICE", 90}, {"TOTAL_ITEM_BP", 60}, {"IS_GIFT", 50},      {"ITEM_ID", 80},
    };
    for (const Width& w : widths)
        if (w.Id == id) return w.Pixels;
    return 70;
}

// The pitch of the header's cells, gaps included: a control is 22 high in a row of 26 and 320 wide
// in a column of 330. Three columns end at 990, just inside the form's width of 1000.
constexpr int Inv_Row_Height = 26;
constexpr int Inv_Col_Width = 330;
constexpr int Inv_Caption_Width = 120;
// The buttons, the grid and the form's height are all placed from this number. With 9 rows the
// buttons start at 278 and the grid at 314, so another header row moves everything below it down
// by 26.
constexpr int Inv_Header_Rows = 9;

// The header's cells fill column by column, Inv_Header_Rows to a column.
int Inv_Cell_Left(int index) { return 10 + (index / Inv_Header_Rows) * Inv_Col_Width; }
// Cell 8 is the last of the first column, at left 10 and top 248; cell 9 starts the second column
// at left 340 and top 40.
int Inv_Cell_Top(int index) { return 40 + (index % Inv_Header_Rows) * Inv_Row_Height; }

// Creates a header control of the wanted class and puts it in the cell of the given index. Name
// and ID both take the table's id, and everything the table says about fields, modes and saving is
// set afterwards by the caller.
template <class T>
T* Make_Inv_Ctrl(TD_E_ABS_INV* form, const char* id, int index) {
    auto* control = plat::Make<T>(form);
    control->set_Name(id);
    control->set_Parent(form);
    control->set_ID(id);
    // Compiled only for classes derived from O_PreEDIT, so that T may also be a class without a
    // caption width.
    if constexpr (std::is_base_of_v<O_PreEDIT, T>) control->set_Caption_Width(Inv_Caption_Width);
    control->SetBounds(Inv_Cell_Left(index), Inv_Cell_Top(index), Inv_Col_Width - 10, 22);
    return control;
}

T_Control_Mode Inv_Start_Mode(Inv_Ctrl_Show show) {
    switch (show) {
        case Inv_Ctrl_Show::Edited:
            return CONTROL_IS_EDITED;
        case Inv_Ctrl_Show::Display:
            return CONTROL_IS_DISPLAYED_NON_STOP;
        case Inv_Ctrl_Show::Hidden:
            return CONTROL_IS_HIDDEN;
        case Inv_Ctrl_Show::Always_Hidden:
            return CONTROL_IS_ALWAYS_HIDDEN;
    }
    // The switch covers the four enumerators; this return only serves a value outside them.
    return CONTROL_IS_EDITED;
}

}  // namespace

// Builds the form from the tables above. The properties component comes first, then the header,
// the buttons and the grid, and the events are bound once all of these exist, so that the binding
// can look up whichever control it needs.
void TD_E_ABS_INV::Design() {
    set_Name(f_form_id);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id(f_form_id);
    // The header fields in the control table are columns of this table. The lines have their own
    // table, which Add_Items_Grid sets on the grid.
    prop->set_Master_Table_Info_name("AR_INV_TBL");
    // This is a control id, not a field name, so it must match the DOC_DATE entry of the header
    // table.
    prop->set_Date_ctrl_Id("DOC_DATE");
    prop->set_Show_In_Area(true);
    prop->set_Confirm_Close(false);
    prop->set_Default_Events(true);
    prop->Caption().Assign("الفواتير", "Abstract Invoice");
    f_prop = prop;
    Add_Header_Controls();
    Add_Buttons();
    Add_Items_Grid();
    // 30 below the grid for the record status strip, which would otherwise cover its scroll bar.
    SetBounds(0, 0, 1000, 80 + Inv_Header_Rows * Inv_Row_Height + 300 + 30);
    Bind_Events();
    Add_Item_Qty_Popup();
}

// Turns each table row into a control in three steps: the class by kind, the place by the running
// cell index, and then the binding to field, dictionary and master. Settings that concern a single
// control follow after the loop, when they can all be looked up by id.
void TD_E_ABS_INV::Add_Header_Controls() {
    int index = 0;
    for (const Inv_Header_Ctrl& c : Inv_Header_Ctrls()) {
        O_CustomControl* control = nullptr;
        switch (c.Kind) {
            case K::Edit:
                control = Make_Inv_Ctrl<O_EDIT>(this, c.Id, index);
                break;
            case K::Memo: {
                auto* edit = Make_Inv_Ctrl<O_EDIT>(this, c.Id, index);
                // Lets the text differ by language, as REMARKS does with AREMARKS and LREMARKS.
                edit->set_Single_Value(Logic_False);
                control = edit;
                break;
            }
            case K::Number: {
                auto* number = Make_Inv_Ctrl<O_Num_EDIT>(this, c.Id, index);
                number->set_SizeInChar(16);
                if (c.Decimals >= 0) number->set_Decimals(c.Decimals);
                // Only the invoice amount shows thousand separators. The id is wrapped in a
                // string_view so that the characters are compared; two plain pointers would
                // compare addresses.
                number->set_Thousand_Separators(std::string_view(c.Id) == "NET_VAL");
                control = number;
                break;
            }
            case K::Date:
                control = Make_Inv_Ctrl<O_Date_EDIT>(this, c.Id, index);
                break;
            case K::Check:
                control = Make_Inv_Ctrl<O_CHECKBOX>(this, c.Id, index);
                break;
            case K::Combo:
                control = Make_Inv_Ctrl<O_DB_ComboBox>(this, c.Id, index);
                break;
        }
        const T_Control_Mode mode = Inv_Start_Mode(c.Show);
        // A hidden control does not use up its cell, so the next shown control gets the same place
        // and the header has no holes. Code that shows a hidden control later has to move it as
        // well, or the two overlap.
        if (mode != CONTROL_IS_HIDDEN && mode != CONTROL_IS_ALWAYS_HIDDEN) ++index;
        control->Caption().Assign(c.ACaption, c.LCaption);
        if (*c.Dict_Id != '\0') control->set_Dict_ID(c.Dict_Id);
        if (*c.Field != '\0') control->set_Fld_Name(c.Field);
        // A list keeps its chosen id in its one field; left empty, the Latin field would be
        // taken from the list's dictionary (DS_OFFER_BP), a column the invoices lack.
        if (c.Kind == K::Combo && *c.Field != '\0') control->set_Fld_Name_Latin(c.Field);
        // Comes after the combo's setting, so a Latin field given in the table would win over the
        // combo's own field.
        if (*c.Field_Latin != '\0') {
            control->set_Fld_Name_Latin(c.Field_Latin);
            control->set_Single_Value(Logic_False);
        }
        if (*c.Master != '\0') control->set_Master_Ctrl_ID(c.Master);
        // An external control shows its master's record and is never saved.
        if (*c.Master != '\0' && !c.Saved) control->set_External_Ctrl(true);
        // The table's wish to save counts only with a field, since without one there is no column
        // to write to.
        control->set_Saved2Disk(c.Saved && *c.Field != '\0');
        control->set_Tbl_Key_Order(c.Key_Order);
        control->Put_Mode(mode);
        control->Force_Mode(mode);
    }
    // The calculated net after tax.
    if (auto* after_tax = dynamic_cast<O_Num_EDIT*>(Ctrl("NET_AFTER_TAX"))) {
        // The control is bound to no field and not saved; its value comes from the expression
        // alone. An amount of 100 with taxes of 14 shows 114.
        after_tax->set_Calculated(Logic_True);
        after_tax->set_Calc_Exp("NET_VAL+INV_ADD_TAX");
    }
    if (auto* offer = dynamic_cast<O_DB_ComboBox*>(Ctrl("INV_OFFER"))) {
        // The empty entry lets the operator leave the invoice without an offer.
        offer->set_Load_Empty_Item(Logic_True);
        // The offers for the whole invoice valid on the invoice's date.
        offer->set_load_filter_Event([this](std::string& filter) {
            // The date is read each time the filter is asked for, not while the form is being
            // built, so the list follows a changed invoice date. Both ends count: an offer that
            // runs from the 1st to the 10th is listed on either of those days.
            const std::string date = Sql_Text_Literal(Ctrl_Text("DOC_DATE"));
            filter = "(FOR_ALL_INV=" + Sql_Text_Literal("1") +
                     ") and (FOR_PROGRAMS=" + Sql_Text_Literal("0") + ") and (FROM_DATE <=" + date +
                     " and TO_DATE >=" + date + ")";
        });
    }
    // Only distributors who are not held are offered.
    for (const char* id : {"DISTR_ID", "DISTR_REQUESTER"})
        Ctrl(id)->set_SQL_Where("((A.HELD <> \"1\") Or (A.HELD IS NULL))");
    // The control is used without a null test, here as in the loop above, so SO_ID, DISTR_ID and
    // DISTR_REQUESTER must stay in the header table.
    Ctrl("SO_ID")->set_Validate_On_Change_Only(Logic_True);
    // The number of cells used, 19 with the present table. Place_In_Header goes on from here, so
    // its first control lands at left 670 and top 66, right below STOCK_VOUCHER_ID.
    F_Header_Cells = index;
}

// Puts a control made elsewhere into the next free header cell. It relies on the count
// Add_Header_Controls leaves behind and must run after it, since that method sets the count
// afresh. A width of 0 or less gives the usual 320 by 22; a positive width is taken as given, with
// the height of a button, 26.
void TD_E_ABS_INV::Place_In_Header(plat::Control* control, int width) {
    if (auto* edit = dynamic_cast<O_PreEDIT*>(control)) edit->set_Caption_Width(Inv_Caption_Width);
    control->SetBounds(Inv_Cell_Left(F_Header_Cells), Inv_Cell_Top(F_Header_Cells),
                       width > 0 ? width : Inv_Col_Width - 10, width > 0 ? 26 : 22);
    ++F_Header_Cells;
}

void TD_E_ABS_INV::Add_Buttons() {
    int left = 10;
    for (const Inv_Button& b : Inv_Buttons) {
        auto* button = plat::Make<o_button>(this);
        button->set_Name(b.Id);
        button->set_ID(b.Id);
        button->set_Parent(this);
        button->Caption().Assign(b.ACaption, b.LCaption);
        // As wide as its wider caption in the captions' font, which a language change gives it.
        const int width = std::max(120, button->Captions_Width());
        // The row sits 4 below the header's last cell row and ends 10 above the grid. Each button
        // starts 4 after the previous one, so two buttons of the least width stand at 10 and 134.
        button->SetBounds(left, 44 + Inv_Header_Rows * Inv_Row_Height, width, 26);
        left += width + 4;
    }
    // Hidden only after the row is laid out, so its place stays free and showing it later moves no
    // other button.
    Button("Change_Program_Btn")->set_Visible(false);
}

// Builds the line grid from the column table: each column gets its binding, saving and look in the
// loop, and settings for single columns follow once the columns exist.
void TD_E_ABS_INV::Add_Items_Grid() {
    auto* grid = plat::Make<O_Grid>(this);
    grid->set_Name("VOUCHER_GRID");
    grid->set_Parent(this);
    grid->set_ID("VOUCHER_GRID");
    grid->SetBounds(10, 80 + Inv_Header_Rows * Inv_Row_Height, 980, 300);
    for (const Inv_Grid_Column& c : Inv_Grid_Columns()) {
        O_Column* column = grid->Add_column(c.Id, c.Kind);
        // A number column stores numbers: an empty cell is written as 0, never as empty text.
        if (c.Kind == Num) column->set_Data_Type(IS_NUMBER);
        column->Caption().Assign(c.ACaption, c.LCaption);
        // A text column of one field (a code or a mark) holds one value in both languages.
        if (c.Kind == Txt) column->set_Single_Value(Logic_True);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        if (std::string_view(c.Field) == "ANAME") {
            // The item's name is a Txt column and was just set to a single value; this block turns
            // that back, so it has to stay after the general rule for text columns.
            column->set_Fld_Name_Latin("LNAME");
            column->set_Single_Value(Logic_False);
        }
        // A column of the item's record is read through the item and never saved.
        if (c.Of_Item) {
            // The master is the column ITEM_ID of the same grid, so each line reads these values
            // from the item in its own row.
            column->set_Master_Ctrl_ID("ITEM_ID");
            column->set_External_Ctrl(true);
        }
        column->set_Saved(c.Saved && *c.Field != '\0');
        // The totals appear in the footer that is switched on at the end of this method.
        if (c.Summed) column->set_Summed(Logic_True);
        if (c.Decimals >= 0) column->set_Decimals(c.Decimals);
        column->set_Col_Width(Inv_Line_Col_Width(c.Id));
        // The hiding is forced for each column whose Shown is false, so making one visible starts
        // with its entry in the table.
        if (!c.Shown) column->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    }
    grid->get_column_by_id("ITEM_ID")->set_Dict_ID("ST_ITEM");
    // A double click on a line's item shows the item's stock by store.
    grid->get_column_by_id("ITEM_ID")->OnDblClick = [this](O_Column* column, int row) {
        // The last row is usually an empty one kept ready for typing; without the test for an
        // empty id a double click there would open the query for no item.
        const std::string item_id = Trim_Text(column->Get_AsText(row));
        if (!item_id.empty()) Show_Item_Qty_Query(session_id(), Module_Id(), item_id, Language());
    };
    // These are shown but not typed into. The other shown columns, such as ITEM_ID, QTY and
    // ST_QTY, keep the mode they were created with, because the operator fills the line through
    // them.
    for (const char* id : {"ITEM_NAME", "REST_QTY", "NET_PRICE", "TOTAL_PRICE", "TOTAL_ITEM_BP"})
        grid->get_column_by_id(id)->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    // The lambda is called on the spot and its result passed on. It works on a copy of the
    // column's font, so only the weight changes and the rest stays as the column had it.
    grid->get_column_by_id("ITEM_NAME")->set_Cell_Font([&] {
        plat::Font font = grid->get_column_by_id("ITEM_NAME")->Font_();
        font.Set(plat::font_style::bold, true);
        return font;
    }());
    grid->set_Table_Info_Name("SA_INVOICES_ITEMS_TBL");
    grid->set_Row_Key_Col_Id("ITEM_ID");
    grid->set_Footer_Draw(Logic_True);
    // Room for the largest invoices the benchmarks type.
    grid->set_Max_Entry_Lines(1000);
    // From here on the form's other methods can reach the lines; Add_Bag_Item and its like use
    // f_grid without testing it, so they must not run before this method has.
    f_grid = grid;
}

}  // namespace qzv
