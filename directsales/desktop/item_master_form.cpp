/*
 * Builds and runs the item definition form: an item number, two name lines and four tabs for basic
 * data, offers, classifications and stock balance. Tables of field descriptions drive the layout,
 * and the controls made from them are kept by id in one map that the rules look up by name. Design
 * creates everything first and binds the events last. From then on validating the number loads the
 * item and locks or opens controls, while changes of item type, costing method and prize type
 * switch groups of controls. Saving and deleting also refresh the item count of the item's
 * category.
 */
#include "directsales/desktop/item_master_form.h"

#include <cstdlib>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/item_master.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/page_control.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/page_control.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The caption takes this width to the left of the entry box, so boxes of every kind start at the
// same place: a field at left 8 has its box at 158.
constexpr int Item_Caption_Width = 150;
constexpr int Item_Row_Height = 24;
// A radio group of the options, tall enough for each option's caption under the group's title.
constexpr int Item_Radio_Height(int options) { return 26 * options + 24; }
// The form with its tool and status bars fits the work area of an 800 pixel high screen.
constexpr int Item_Form_Height = 672;

// Shared by the category's prize type and the second prize. The order is part of the meaning:
// Second_Prize_Rule is indexed by the chosen option, with 0 for none, 1 for an item and 2 for a
// category.
const T_Radio_Items Prize_Kinds = {{"بدون", "None"}, {"صنف", "Item"}, {"نوع تصنيف", "Category"}};

// The order of this list is the order on the tab from top to bottom, and a last value of 1 puts a
// field in the right column. The list is built on the first call and lives until the program ends,
// so callers may keep pointers to it. An entry with an empty field name, such as NO_RETURN, is
// shown but not saved by itself. The order of radio options matters too, since the rules below
// compare their numbers.
const std::vector<T_Item_Field>& Basic_Fields() {
    static const std::vector<T_Item_Field> fields = {
        {"GROUP_ID", "IT_GRP_ID", "", T_Item_Kind::Edit, "المجموعة", "Item Group", "ST_GROUP"},
        {"UNIT_OF_MEASURE", "AUNIT", "LUNIT", T_Item_Kind::Edit, "وحدة الصنف", "Unit Of Measure"},
        {"P_P_NO", "P_P_NO", "", T_Item_Kind::Edit, "رقم القطعة الرئيسى", "Primary Part No."},
        {"MAX_QTY_IN_INV", "IN_ORD_QTY", "", T_Item_Kind::Number, "أقصى كمية في الفاتورة",
         "Max Qty in the invoice", "ST_QTY"},
        {"VENDOR_ID", "VENDOR_ID", "", T_Item_Kind::Edit, "رقم المورد الرئيسي", "Primary Vendor Id",
         "AP_ACC"},
        {"V_PART_NO", "V_PART_NO", "", T_Item_Kind::Edit, "رقم القطعة لدى المورد",
         "Vendor Part No."},
        {"PU_REO_LMT",
         "PU_REO_LMT",
         "",
         T_Item_Kind::Number,
         "حد إعادة الطلب",
         "Pu. Reorder Limit",
         "",
         {},
         3},
        {"SALES_PRICE",
         "PRICE",
         "",
         T_Item_Kind::Number,
         "سعر البيع الأساسي",
         "Default Sales Price",
         "",
         {},
         2},
        {"COST_PRICE",
         "COST",
         "",
         T_Item_Kind::Number,
         "سعر التكلفة الأساسى",
         "Default Cost Price",
         "",
         {},
         2},
        {"UNITS", "UNITS", "", T_Item_Kind::Number, "الوحدات", "Units", "", {}, 3},
        {"BP", "VOLUM", "", T_Item_Kind::Number, "النقاط", "BP", "", {}, 2},
        {"WEIGHT", "WEIGHT", "", T_Item_Kind::Number, "حجم التعامل", "BV", "", {}, 2},
        {"SHELF_NO", "SHELF_NO", "", T_Item_Kind::Edit, "مكان الرف", "Shelf No"},
        {"BIN_LOC", "BIN_LOC", "", T_Item_Kind::Edit, "مكان الحفظ", "Bin Loc."},
        {"DS_ITEM_CATEGORY", "DS_ITEM_CATEGORY", "", T_Item_Kind::Edit, "فئة الصنف",
         "Item Category", "DS_ITEM_CATEGORY"},
        {"ITEM_WEIGHT", "ITEM_WEIGHT", "", T_Item_Kind::Number, "الوزن", "Item Weight", "", {}, 3},
        {"HELD", "HELD", "", T_Item_Kind::Check, "إيقاف التعامل", "Hold", "", {}, 0, 1},
        {"ITEM_TYPE",
         "ITEM_TYPE",
         "",
         T_Item_Kind::Radio,
         "نوع الصنف",
         "Item Type",
         "",
         {{"مخزني", "  Stock"}, {"غير مخزني", "  Non Stock"}},
         0,
         1},
        {"COSTING_METHOD",
         "COSTING",
         "",
         T_Item_Kind::Radio,
         "نظام التسعير",
         "Costing Method",
         "",
         {{"  المتوسط", "  Average"},
          {"دفعات مختارة", "  Batches Selected"},
          {"دفعات الوارد أولا", "  Batches FIFO"},
          {"دفعات الوارد أخيرا", "  Batches LIFO"}},
         0,
         1},
        {"HAS_EX_DAT",
         "HAS_EX_DAT",
         "",
         T_Item_Kind::Check,
         "له تاريخ صلاحية",
         "Has Exp. Date",
         "",
         {},
         0,
         1},
        {"ITEM_RATIO_IN_INV",
         "MIN_PROFIT",
         "",
         T_Item_Kind::Number,
         "النسبة في الفاتورة",
         "Item Raio in Invoice",
         "",
         {},
         2,
         1},
        {"ACTIVATION_SALES_PRICE",
         "D_S_PRICE",
         "",
         T_Item_Kind::Number,
         "سعر البيع التنشيط",
         "Activation Sales Price",
         "",
         {},
         2,
         1},
        {"UNIT_MIN_BP",
         "ROUND_TO",
         "",
         T_Item_Kind::Number,
         "أقل نقاط للوحدة",
         "Min BP for one piece",
         "",
         {},
         2,
         1},
        {"TAX_1_RATIO",
         "PRFT_RATIO",
         "",
         T_Item_Kind::Number,
         "ضريبة الجدول",
         "Schedule Tax",
         "",
         {},
         2,
         1},
        {"TAX_2_RATIO",
         "TAX_2_PERCENT",
         "",
         T_Item_Kind::Number,
         "ضريبة القيمة المضافة",
         "Add Value Tax",
         "",
         {},
         2,
         1},
        {"CAN_DLV", "CAN_DLV", "", T_Item_Kind::Check, "يقبل الحجز", "Can Dlv", "", {}, 0, 1},
        {"NO_RETURN", "", "", T_Item_Kind::Check, "لا يرتجع", "No Return", "", {}, 0, 1},
        {"ITEM_IS_CATALOG",
         "IS_PRODUCT",
         "",
         T_Item_Kind::Edit,
         "الصنف كاتالوج",
         "Is Catalog",
         "",
         {},
         0,
         1},
        {"CATEGORY_PRIZE_TYPE", "", "", T_Item_Kind::Radio, "نوع الهدية", "Prize Type", "",
         Prize_Kinds, 0, 1},
        // Always hidden.
        {"MULTI_VENDOR", "M_VENDOR", "", T_Item_Kind::Check, "متعدد الموردين", "Multi Vendor"},
        {"ITEM_ACTIVITY",
         "ITEM_ACTV",
         "",
         T_Item_Kind::Radio,
         "نشاط الصنف",
         "Item Activity",
         "",
         {{"عادي", "  Normal"}, {"لا يباع", "  Non Sales"}, {"لا يشترى", "  Non Purchase"}}},
        {"NO_DISCOUNT", "NO_DISCOUNT", "", T_Item_Kind::Check, "لا يقبل خصم", "No Discount"},
        {"NO_RSRV_AFFECT_IN_NEW_INV", "", "", T_Item_Kind::Check, "لا يتأثر بالحجز بدون تسليم",
         "Not Affected with reserve in new inv"},
        {"FIELD_MULTI", "PR_PART_NO", "", T_Item_Kind::Edit, "حقل متعدد", "Field Multi"},
    };
    return fields;
}

// The second prize repeats the controls of the first under ids ending in 2, because ids must be
// unique across all tabs: Ctrl finds one control for an id. The four options of PRIZE_TYPE stand
// in the order of the rows in First_Prize_Rule, so an option added here needs its row there.
const std::vector<T_Item_Field>& Offer_Fields() {
    static const std::vector<T_Item_Field> fields = {
        {"PRIZE_TYPE",
         "PRIZE_TYPE",
         "",
         T_Item_Kind::Radio,
         "نوع الهدية",
         "Prize Type",
         "",
         {{"بدون", "None"}, {"صنف", "Item"}, {"نوع تصنيف", "Category"}, {"نسبة خصم", "Discount"}}},
        {"PRIZE_ITEM_ID", "PRIZE_ITEM_ID", "", T_Item_Kind::Edit, "رقم صنف الهدية", "Prize Item Id",
         "ST_ITEM"},
        {"PRIZE_DS_ITEM_CATEGORY", "PRIZE_DS_ITEM_CATEGORY", "", T_Item_Kind::Edit,
         "نوع صنف الهدية", "Prize Item Category", "DS_ITEM_CATEGORY"},
        {"OFFER_ITEM_QTY",
         "OFFER_ITEM_QTY",
         "",
         T_Item_Kind::Number,
         "كمية العرض",
         "Offer Qty",
         "",
         {},
         3},
        {"PRIZE_ITEM_QTY",
         "PRIZE_ITEM_QTY",
         "",
         T_Item_Kind::Number,
         "كمية الهدية",
         "Prize Qty",
         "",
         {},
         3},
        {"OFFER_INV_BP",
         "OFFER_INV_BP",
         "",
         T_Item_Kind::Number,
         "مع عدد نقاط بالفاتورة",
         "With Inv. BP",
         "",
         {},
         2},
        {"OFFER_FROM_DATE", "OFFER_FROM_DATE", "", T_Item_Kind::Date, "من تاريخ", "From Date"},
        {"OFFER_TO_DATE", "OFFER_TO_DATE", "", T_Item_Kind::Date, "إلى تاريخ", "To Date"},
        {"MAX_DISC", "MAX_DISC", "", T_Item_Kind::Number, "% الخصم", "Disc. ( % )", "", {}, 2},
        {"PRIZE_TYPE2", "PRIZE2_TYPE", "", T_Item_Kind::Radio, "نوع الهدية", "Prize Type", "",
         Prize_Kinds, 0, 1},
        {"PRIZE_ITEM_ID2",
         "PRIZE2_ITEM_ID",
         "",
         T_Item_Kind::Edit,
         "رقم صنف الهدية",
         "Prize Item Id",
         "ST_ITEM",
         {},
         0,
         1},
        {"PRIZE_DS_ITEM_CATEGORY2",
         "PRIZE2_DS_ITEM_CATEGORY",
         "",
         T_Item_Kind::Edit,
         "نوع صنف الهدية",
         "Prize Item Category",
         "DS_ITEM_CATEGORY",
         {},
         0,
         1},
        {"OFFER_ITEM_QTY2",
         "OFFER2_ITEM_QTY",
         "",
         T_Item_Kind::Number,
         "كمية العرض",
         "Offer Qty",
         "",
         {},
         3,
         1},
        {"PRIZE_ITEM_QTY2",
         "PRIZE2_ITEM_QTY",
         "",
         T_Item_Kind::Number,
         "كمية الهدية",
         "Prize Qty",
         "",
         {},
         3,
         1},
        {"FOR_EXIST_QTY",
         "FOR_EXIST_QTY",
         "",
         T_Item_Kind::Check,
         "حتى نفاذ الكمية",
         "For Exist Qty",
         "",
         {},
         0,
         1},
    };
    return fields;
}

// Used twice: to build the tab, and in FormStart to take the same controls out of use when
// classifications are switched off. Design also reaches these ids by number from 1 to 4, so a
// fifth entry needs that loop changed.
const std::vector<T_Item_Field>& Classify_Fields() {
    static const std::vector<T_Item_Field> fields = {
        {"DS_ITEM_CLASSIFY1", "DS_ITEM_CLASSIFY1", "", T_Item_Kind::Edit, "تصنيف 1",
         "Classification 1", "DS_ITEM_CLASSIFY1"},
        {"DS_ITEM_CLASSIFY2", "DS_ITEM_CLASSIFY2", "", T_Item_Kind::Edit, "تصنيف 2",
         "Classification 2", "DS_ITEM_CLASSIFY2"},
        {"DS_ITEM_CLASSIFY3", "DS_ITEM_CLASSIFY3", "", T_Item_Kind::Edit, "تصنيف 3",
         "Classification 3", "DS_ITEM_CLASSIFY3"},
        {"DS_ITEM_CLASSIFY4", "DS_ITEM_CLASSIFY4", "", T_Item_Kind::Edit, "تصنيف 4",
         "Classification 4", "DS_ITEM_CLASSIFY4"},
    };
    return fields;
}

// These ids are created like the others and those with a field name still take part in loading and
// saving; only their display is suppressed. They stand last in their column, so the room the
// layout gives them opens no gap between visible fields.
constexpr const char* Always_Hidden[] = {"MULTI_VENDOR", "ITEM_ACTIVITY",
                                         "NO_DISCOUNT",  "NO_RSRV_AFFECT_IN_NEW_INV",
                                         "FIELD_MULTI",  "FOR_EXIST_QTY"};
// Both show something the user does not enter here. CATEGORY_PRIZE_TYPE, for one, is filled by
// Offers_Tab_Rule from the category's record.
constexpr const char* Display_Only[] = {"ITEM_IS_CATALOG", "CATEGORY_PRIZE_TYPE"};
constexpr const char* Purchase_Ctrls[] = {"COSTING_METHOD", "MULTI_VENDOR", "VENDOR_ID",
                                          "V_PART_NO", "PU_REO_LMT"};
constexpr const char* Offer_Dates[] = {"OFFER_FROM_DATE", "OFFER_TO_DATE"};

// What a prize type does to the offer controls: which are enabled, which disabled, which must
// be saved filled, which may be saved empty, and which its validation empties.
struct T_Prize_Rule {
    std::vector<const char*> Enabled, Disabled, Required, Optional, Cleared;
};

// One row for each option of PRIZE_TYPE. Every row puts the same four controls, the item, the
// category and the two dates, in either the must-fill or the may-be-empty list, and names the same
// six controls as enabled or disabled. That way nothing is left over from the type chosen before.
// MAX_DISC is the exception: only row 3 names it, so Prize_Type_Change has to close it first.
const T_Prize_Rule& First_Prize_Rule(int type) {
    static const T_Prize_Rule rules[] = {
        {{},
         {"PRIZE_ITEM_ID", "PRIZE_DS_ITEM_CATEGORY", "PRIZE_TYPE2", "OFFER_ITEM_QTY",
          "PRIZE_ITEM_QTY", "OFFER_INV_BP"},
         {},
         {"PRIZE_ITEM_ID", "PRIZE_DS_ITEM_CATEGORY", "OFFER_FROM_DATE", "OFFER_TO_DATE"},
         {"PRIZE_ITEM_ID", "PRIZE_DS_ITEM_CATEGORY", "OFFER_ITEM_QTY", "PRIZE_ITEM_QTY",
          "OFFER_INV_BP", "OFFER_FROM_DATE", "OFFER_TO_DATE"}},
        {{"PRIZE_ITEM_ID", "PRIZE_TYPE2", "OFFER_ITEM_QTY", "PRIZE_ITEM_QTY", "OFFER_INV_BP"},
         {"PRIZE_DS_ITEM_CATEGORY"},
         {"PRIZE_ITEM_ID", "OFFER_FROM_DATE", "OFFER_TO_DATE"},
         {"PRIZE_DS_ITEM_CATEGORY"},
         {"PRIZE_DS_ITEM_CATEGORY"}},
        {{"PRIZE_DS_ITEM_CATEGORY", "PRIZE_TYPE2", "OFFER_ITEM_QTY", "PRIZE_ITEM_QTY",
          "OFFER_INV_BP"},
         {"PRIZE_ITEM_ID"},
         {"PRIZE_DS_ITEM_CATEGORY", "OFFER_FROM_DATE", "OFFER_TO_DATE"},
         {"PRIZE_ITEM_ID"},
         {"PRIZE_ITEM_ID"}},
        {{"MAX_DISC", "OFFER_INV_BP"},
         {"PRIZE_ITEM_ID", "PRIZE_DS_ITEM_CATEGORY", "PRIZE_TYPE2", "OFFER_ITEM_QTY",
          "PRIZE_ITEM_QTY"},
         {},
         {"PRIZE_ITEM_ID", "PRIZE_DS_ITEM_CATEGORY", "OFFER_FROM_DATE", "OFFER_TO_DATE"},
         {}},
    };
    // A value outside 0 to 3 gets the row for no prize instead of reading past the table.
    return rules[type >= 0 && type <= 3 ? type : 0];
}

// The same scheme for the second prize, with no discount row, so valid types are 0 to 2. Each row
// names all four controls as enabled or disabled and settles whether the item and the category may
// be empty. The dates are absent because both prizes of an offer share one pair, ruled by the
// first type.
const T_Prize_Rule& Second_Prize_Rule(int type) {
    static const T_Prize_Rule rules[] = {
        {{},
         {"PRIZE_ITEM_ID2", "PRIZE_DS_ITEM_CATEGORY2", "OFFER_ITEM_QTY2", "PRIZE_ITEM_QTY2"},
         {},
         {"PRIZE_ITEM_ID2", "PRIZE_DS_ITEM_CATEGORY2"},
         {"PRIZE_ITEM_ID2", "PRIZE_DS_ITEM_CATEGORY2", "OFFER_ITEM_QTY2", "PRIZE_ITEM_QTY2"}},
        {{"PRIZE_ITEM_ID2", "OFFER_ITEM_QTY2", "PRIZE_ITEM_QTY2"},
         {"PRIZE_DS_ITEM_CATEGORY2"},
         {"PRIZE_ITEM_ID2"},
         {"PRIZE_DS_ITEM_CATEGORY2"},
         {"PRIZE_DS_ITEM_CATEGORY2"}},
        {{"PRIZE_DS_ITEM_CATEGORY2", "OFFER_ITEM_QTY2", "PRIZE_ITEM_QTY2"},
         {"PRIZE_ITEM_ID2"},
         {"PRIZE_DS_ITEM_CATEGORY2"},
         {"PRIZE_ITEM_ID2"},
         {"PRIZE_ITEM_ID2"}},
    };
    // A type of 3 or more, or a negative one, falls back to the row for no second prize.
    return rules[type >= 0 && type <= 2 ? type : 0];
}

// The offers grid's columns; the prize items' names are not saved.
const std::vector<T_Master_Column>& Offer_Columns() {
    // The grid's ids for the second prize carry the digit in the middle, PRIZE2_ITEM_ID, while the
    // entry controls carry it at the end, PRIZE_ITEM_ID2. Offer_To_Grid joins the two spellings,
    // so a column renamed here must be renamed there as well.
    static const std::vector<T_Master_Column> columns = {
        {"FROM_DATE", "FROM_DATE", IS_DATE_EDIT, "من تاريخ", "From Date"},
        {"TO_DATE", "TO_DATE", IS_DATE_EDIT, "إلى تاريخ", "To Date"},
        {"PRIZE_TYPE", "PRIZE_TYPE", IS_NUM_EDIT, "نوع الهدية", "Prize Type"},
        {"PRIZE_ITEM_ID", "PRIZE_ITEM_ID", IS_EDIT_COLUMN, "صنف الهدية", "Prize Item"},
        {"PRIZE_DS_ITEM_CATEGORY", "PRIZE_DS_ITEM_CATEGORY", IS_EDIT_COLUMN, "نوع صنف الهدية",
         "Prize Category"},
        {"OFFER_ITEM_QTY", "OFFER_ITEM_QTY", IS_NUM_EDIT, "كمية العرض", "Offer Qty"},
        {"PRIZE_ITEM_QTY", "PRIZE_ITEM_QTY", IS_NUM_EDIT, "كمية الهدية", "Prize Qty"},
        {"OFFER_INV_BP", "OFFER_INV_BP", IS_NUM_EDIT, "مع نقاط الفاتورة", "With Inv BP"},
        {"PRIZE2_TYPE", "PRIZE2_TYPE", IS_NUM_EDIT, "نوع الهدية 2", "Prize Type 2"},
        {"PRIZE2_ITEM_ID", "PRIZE2_ITEM_ID", IS_EDIT_COLUMN, "صنف الهدية 2", "Prize Item 2"},
        {"PRIZE2_DS_ITEM_CATEGORY", "PRIZE2_DS_ITEM_CATEGORY", IS_EDIT_COLUMN, "نوع صنف الهدية 2",
         "Prize Category 2"},
        {"OFFER2_ITEM_QTY", "OFFER2_ITEM_QTY", IS_NUM_EDIT, "كمية العرض 2", "Offer Qty 2"},
        {"PRIZE2_ITEM_QTY", "PRIZE2_ITEM_QTY", IS_NUM_EDIT, "كمية الهدية 2", "Prize Qty 2"},
        {"PRIZE_ITEM_ANAME", "", IS_TEXT_COLUMN, "اسم صنف الهدية", "Prize Item Arabic Name", "",
         false},
        {"PRIZE_ITEM_LNAME", "", IS_TEXT_COLUMN, "اسم صنف الهدية لاتيني", "Prize Item Name", "",
         false},
        {"PRIZE2_ITEM_ANAME", "", IS_TEXT_COLUMN, "اسم صنف الهدية 2", "Prize Item 2 Arabic Name",
         "", false},
        {"PRIZE2_ITEM_LNAME", "", IS_TEXT_COLUMN, "اسم صنف الهدية 2 لاتيني", "Prize Item 2 Name",
         "", false},
    };
    return columns;
}

// The offer controls copied into a new grid row: control id, column id.
constexpr std::pair<const char*, const char*> Offer_To_Grid[] = {
    {"PRIZE_TYPE", "PRIZE_TYPE"},
    {"OFFER_FROM_DATE", "FROM_DATE"},
    {"OFFER_TO_DATE", "TO_DATE"},
    {"PRIZE_ITEM_ID", "PRIZE_ITEM_ID"},
    {"PRIZE_DS_ITEM_CATEGORY", "PRIZE_DS_ITEM_CATEGORY"},
    {"OFFER_ITEM_QTY", "OFFER_ITEM_QTY"},
    {"PRIZE_ITEM_QTY", "PRIZE_ITEM_QTY"},
    {"OFFER_INV_BP", "OFFER_INV_BP"},
    {"PRIZE_TYPE2", "PRIZE2_TYPE"},
    {"PRIZE_ITEM_ID2", "PRIZE2_ITEM_ID"},
    {"PRIZE_DS_ITEM_CATEGORY2", "PRIZE2_DS_ITEM_CATEGORY"},
    {"OFFER_ITEM_QTY2", "OFFER2_ITEM_QTY"},
    {"PRIZE_ITEM_QTY2", "PRIZE2_ITEM_QTY"},
};

// The balance grid's columns, none of them saved.
const T_Master_Column Balance_Columns[] = {
    {"STORE_COL", "", IS_TEXT_COLUMN, "اسم المخزن", "Store Name", "", false},
    {"BATCH_COL", "", IS_TEXT_COLUMN, "الدفعة", "Batch", "ST_BATCH", false},
    {"VALID_QTY_COL", "", IS_NUM_EDIT, "صالح", "Valid", "", false},
    {"DAM_QTY_COL", "", IS_NUM_EDIT, "تالف", "Damage", "", false},
    {"RSRVD_QTY_COL", "", IS_NUM_EDIT, "محجوز", "Reserved", "", false},
    {"EXP_DATE", "", IS_DATE_EDIT, "تاريخ الصلاحية", "Exp. Date", "", false},
    {"COST_COL", "", IS_NUM_EDIT, "التكلفة", "Cost", "", false},
    {"STORE_ID_COL", "", IS_TEXT_COLUMN, "رقم المخزن", "Store Id", "ST_STORE", false},
};

// Makes a control and places it by its class. One derived from O_PreEDIT holds its caption inside
// its own bounds, so it starts at left and is widened: width 160 becomes 310. Any other control is
// moved right instead, so width 200 at left 8 covers 158 to 358. The choice is made at compile
// time, because set_Caption_Width is called only on the first group.
template <class T>
T* Item_Ctrl(O_Form* form, plat::WinControl* parent, const char* id, int left, int top, int width) {
    auto* control = plat::Make<T>(form);
    control->set_Name(id);
    control->set_Parent(parent);
    control->set_ID(id);
    if constexpr (std::is_base_of_v<O_PreEDIT, T>) {
        control->set_Caption_Width(Item_Caption_Width);
        control->SetBounds(left, top, width + Item_Caption_Width, 22);
    } else {
        control->SetBounds(left + Item_Caption_Width, top, width, 22);
    }
    return control;
}

}  // namespace

// Turns one field description into a control bound to its table field and returns it without
// registering it; the caller puts it in f_ctrls. The switch picks the class and its own settings,
// and the lines after it do what all kinds share.
O_Control* Make_Item_Field(O_Form* form, plat::WinControl* parent, const T_Item_Field& f, int left,
                           int top) {
    O_Control* control = nullptr;
    // Every case has to set control. A kind added without a case would leave it null for the
    // shared lines below, which use it without a test.
    switch (f.Kind) {
        case T_Item_Kind::Edit: {
            auto* edit = Item_Ctrl<O_EDIT>(form, parent, f.Id, left, top, 160);
            if (*f.Dict_Id != '\0') {
                edit->set_Dict_ID(f.Dict_Id);
                // The magnifier beside a code opens its dictionary's search form.
                edit->set_Button_Visible(true);
            }
            control = edit;
            break;
        }
        case T_Item_Kind::Number: {
            auto* number = Item_Ctrl<O_Num_EDIT>(form, parent, f.Id, left, top, 110);
            number->set_SizeInChar(14);
            number->set_Decimals(f.Decimals);
            control = number;
            break;
        }
        case T_Item_Kind::Date:
            control = Item_Ctrl<O_Date_EDIT>(form, parent, f.Id, left, top, 110);
            break;
        case T_Item_Kind::Check:
            control = Item_Ctrl<O_CHECKBOX>(form, parent, f.Id, left, top, 200);
            break;
        case T_Item_Kind::Radio: {
            auto* radio = Item_Ctrl<o_radiogroupbox>(form, parent, f.Id, left, top, 200);
            // Item_Ctrl gives a height of one row, 22, which is too low for a group of options, so
            // the bounds are set again from the number of options.
            radio->SetBounds(left + Item_Caption_Width, top, 200,
                             Item_Radio_Height(static_cast<int>(f.Radio.size())));
            for (const auto& [a_caption, l_caption] : f.Radio)
                radio->add_radio("", a_caption, l_caption);
            control = radio;
            break;
        }
    }
    control->Caption().Assign(f.ACaption, f.LCaption);
    if (*f.Field != '\0') control->set_Fld_Name(f.Field);
    // A second field name means that one control holds two texts, as the item name does with
    // ASHORT and LSHORT. It must then stop being a single value control.
    if (*f.Latin_Field != '\0') {
        control->set_Fld_Name_Latin(f.Latin_Field);
        control->set_Single_Value(Logic_False);
    }
    // Without a field name there is nothing to write to, so NO_RETURN and CATEGORY_PRIZE_TYPE, for
    // example, stay out of the saved record.
    control->set_Saved2Disk(*f.Field != '\0');
    return control;
}

// The vertical step to the next field. It has to use the same radio height as Make_Item_Field, or
// the fields below would overlap the group. Four options give 26 * 4 + 24 = 128 and a step of 134;
// a kind other than radio steps 24.
int Item_Field_Height(const T_Item_Field& f) {
    return f.Kind == T_Item_Kind::Radio ? Item_Radio_Height(static_cast<int>(f.Radio.size())) + 6
                                        : Item_Row_Height;
}

namespace {}  // namespace

// Serves both the offers and the balance grid. A column takes part in loading and saving only if
// it is marked as saved and has a field name as well; failing either, it is just a place to put
// text. Text and code columns are 160 wide, numbers and dates 90.
void Add_Item_Grid_Columns(O_Grid& grid, std::span<const T_Master_Column> columns) {
    for (const T_Master_Column& c : columns) {
        O_Column* column = grid.Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        column->set_Col_Width(c.Kind == IS_TEXT_COLUMN || c.Kind == IS_EDIT_COLUMN ? 160 : 90);
        // Columns that are not saved read nothing either.
        if (c.Saved && *c.Field != '\0') column->set_Fld_Name(c.Field);
        column->set_Saved(c.Saved && *c.Field != '\0');
        if (*c.Dict_Id != '\0') column->set_Dict_ID(c.Dict_Id);
    }
}

// Limits both what the control accepts and what its search lists. The condition is copied into a
// string that the handlers hold by value, because they run long after this call, when the caller's
// view may no longer point to anything.
void Restrict_Item_Types(O_CustomControl& control, std::string_view condition) {
    const std::string filter(condition);
    control.set_valid_Filter_Event([filter](O_CustomControl* c) { c->set_Valid_Filter(filter); });
    // The prefix is put once, in front of the whole text, so a condition must begin with its
    // column name: "ITEM_TYPE <= x" becomes "A.ITEM_TYPE <= x". A second column named later in the
    // condition would get no prefix.
    control.set_Search_Query_Filter_Event(
        [filter](O_CustomControl* c, O_Flds&) { c->set_SQL_Where("A." + filter); });
}

// Creates no controls. Until Design has run, f_ctrls is empty and Ctrl returns null for every id.
TB_SA_ST_ITEM::TB_SA_ST_ITEM(plat::Component* owner) : O_DEForm(owner) {}

// Needs f_pages to exist. The sheet starts with its Latin caption, and both caption lists are
// handed over whole after each addition. Captions match tabs by position, so each new tab must add
// one entry to both lists.
plat::Tab_Sheet* TB_SA_ST_ITEM::Add_Tab(const char* name, const char* a_caption,
                                        const char* l_caption) {
    auto* sheet = plat::Make<plat::Tab_Sheet>(f_pages);
    sheet->set_Name(name);
    sheet->set_PageControl(f_pages);
    sheet->set_Caption(l_caption);
    // The tabs change their captions with the form's language.
    f_a_captions.emplace_back(a_caption);
    f_l_captions.emplace_back(l_caption);
    f_pages->set_Captions_A(f_a_captions);
    f_pages->set_Captions_L(f_l_captions);
    return sheet;
}

// Builds the form from top to bottom, and the order counts. The page control must exist before the
// tabs, the tabs before their controls and grids, and all of them before the modes are forced and
// the events bound, since those steps use what Ctrl returns without a null test.
void TB_SA_ST_ITEM::Design() {
    set_Name("B_SA_ST_ITEM");
    SetBounds(0, 0, 860, Item_Form_Height);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("B_ST_ITEM");
    f_prop->set_Dict_ID("ST_ITEM");
    f_prop->set_Master_Table_Info_name("ST_ITEM_TBL");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("تعريف الأصناف", "Items Definition");

    // The item number is made by hand, not from a field description, because it alone is a key
    // field and has its own search form.
    auto* key = Item_Ctrl<O_EDIT>(this, this, "ITEM_ID", 16, 40, 160);
    key->set_Dict_ID("ST_ITEM");
    key->set_Button_Visible(true);
    key->set_Fld_Name("ITEM_ID");
    key->set_Saved2Disk(true);
    key->set_Tbl_Key_Order(1);
    key->set_Search_ID("ITEM_SEARCH");
    key->Caption().Assign("رقم الصنف", "Item No.");
    f_ctrls.emplace("ITEM_ID", key);
    const T_Item_Field names[] = {
        {"SHORT", "ASHORT", "LSHORT", T_Item_Kind::Edit, "اسم الصنف", "Item Name"},
        {"SPEC", "ANAME", "LNAME", T_Item_Kind::Edit, "مواصفات الصنف", "Item Discr."}};
    // The item number stands at 40, so the two name lines land at 64 and 88 and top ends at 112.
    // The pages then begin at 118 with a height of 672 - 112 - 16 = 544.
    int top = 40 + Item_Row_Height;
    for (const T_Item_Field& f : names) {
        f_ctrls.emplace(f.Id, Make_Item_Field(this, this, f, 16, top));
        // Replaces the usual width of 160 with 480 for the long names; the caption width is added
        // because the edit holds its caption inside its bounds.
        Ctrl(f.Id)->SetBounds(16, top, 480 + Item_Caption_Width, 22);
        top += Item_Row_Height;
    }

    f_pages = plat::Make<O_PageControl>(this);
    f_pages->set_Name("ITEM_PAGES");
    f_pages->set_Parent(this);
    f_pages->SetBounds(8, top + 6, 840, Item_Form_Height - top - 16);
    f_basic_tab = Add_Tab("BASIC_TAB", "البيانات الأساسية", "Basic Data");
    f_offers_tab = Add_Tab("OFFERS_TAB", "العروض", "Offers Tab");
    f_classify_tab = Add_Tab("CLASSIFY_TAB", "تصنيفات الأصناف", "Item Classifications");
    f_balance_tab = Add_Tab("BALANCE_TAB", "رصيد الصنف", "Item Balance");
    Add_Tab_Controls();
    Add_Offer_Grid();
    Add_Balance_Grid();
    for (const char* id : Always_Hidden) Ctrl(id)->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    for (const char* id : Display_Only) Ctrl(id)->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    // The expiry box starts closed to typing. The costing rules and Enable_Trans_Ctrls open it
    // later, when the item is costed by batches.
    Ctrl("HAS_EX_DAT")->Put_Mode(CONTROL_IS_DISPLAYED);
    for (int i = 1; i <= 4; ++i)
        Ctrl("DS_ITEM_CLASSIFY" + std::to_string(i))->set_Validate_On_Change_Only(Logic_True);
    Bind_Events();
}

// Lays out the three field tabs in two columns, at left 8 and 418, each with its own running top
// that starts at 8. A field's Column indexes tops directly, so it may only be 0 or 1.
void TB_SA_ST_ITEM::Add_Tab_Controls() {
    const std::pair<plat::Tab_Sheet*, const std::vector<T_Item_Field>*> tabs[] = {
        {f_basic_tab, &Basic_Fields()},
        {f_offers_tab, &Offer_Fields()},
        {f_classify_tab, &Classify_Fields()}};
    for (const auto& [sheet, fields] : tabs) {
        int tops[2] = {8, 8};
        for (const T_Item_Field& f : *fields) {
            const int column = f.Column;
            f_ctrls.emplace(f.Id, Make_Item_Field(this, sheet, f, 8 + 410 * column, tops[column]));
            // Only the field's own column moves down. On the offers tab PRIZE_TYPE2 takes 108,
            // which puts PRIZE_ITEM_ID2 at 116. In the left column PRIZE_TYPE takes 134, so
            // MAX_DISC comes to stand at 310 and ends at 332, exactly where the offers grid
            // begins: one more field there would run into the grid.
            tops[column] += Item_Field_Height(f);
        }
    }
    auto* add = plat::Make<O_UserBtn>(this);
    add->set_Name("ADD_TO_GRID");
    add->set_Parent(f_offers_tab);
    add->SetBounds(430, 300, 160, 26);
    add->Caption().Assign("إ&ضافة للجدول", "Add to &Grid");
    add->set_OnClick([this](plat::Component*) { Add_Offer_To_Grid(); });
    auto* fill = plat::Make<O_UserBtn>(this);
    fill->set_Name("FILL_BALANCES");
    fill->set_Parent(f_balance_tab);
    fill->SetBounds(8, 8, 160, 26);
    fill->Caption().Assign("م&لئ الأرصدة", "&Fill Balances");
    fill->set_OnClick([this](plat::Component*) { Fill_Balances(); });
}

void TB_SA_ST_ITEM::Add_Offer_Grid() {
    f_offer_grid = plat::Make<O_Grid>(this);
    f_offer_grid->set_Name("ITEM_OFFER_GRID");
    f_offer_grid->set_Parent(f_offers_tab);
    f_offer_grid->set_ID("ITEM_OFFER_GRID");
    f_offer_grid->SetBounds(8, 332, 816, 168);
    Add_Item_Grid_Columns(*f_offer_grid, Offer_Columns());
    f_offer_grid->set_Table_Info_Name("DS_ITEM_OFFER_TBL");
    f_offer_grid->set_Retrieve_SQL_Order("A.FROM_DATE DESC");
    // ITEM_ID is not a column of the grid. The rows get it from the form each time the keys are
    // asked for, so they follow the item number currently typed.
    f_offer_grid->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("ITEM_ID", Trim_Text(Ctrl("ITEM_ID")->AsText()));
    };
}

void TB_SA_ST_ITEM::Add_Balance_Grid() {
    f_balance_grid = plat::Make<O_Grid>(this);
    f_balance_grid->set_Name("BALANCE_GRID");
    f_balance_grid->set_Parent(f_balance_tab);
    f_balance_grid->set_ID("BALANCE_GRID");
    f_balance_grid->SetBounds(8, 42, 816, 400);
    Add_Item_Grid_Columns(*f_balance_grid, Balance_Columns);
    // Only shown: the form's save, delete and loading never touch it.
    f_balance_grid->set_grid_not_save();
    f_balance_grid->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    // Empty handlers leave the result they are given as it is, so this grid cannot make the form's
    // save or delete fail.
    f_balance_grid->On_Save = [](O_Custom_Grid*, T_Logic&) {};
    f_balance_grid->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
}

// Connects the controls to the rules and must come after all of them are made. There is a division
// of work to keep: a change handler decides at once which controls are open, while a validation
// handler checks values and empties those that the chosen type does not use.
void TB_SA_ST_ITEM::Bind_Events() {
    f_prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    O_Control* key = Ctrl("ITEM_ID");
    // The two filters differ on purpose of use: the item number accepts and searches types up to
    // non-stock, while moving between records only leaves out sets.
    Restrict_Item_Types(*key, "ITEM_TYPE <= " + Sql_Text_Literal(Item_Type_Non_Stock));
    set_navigation_filter("ITEM_TYPE <> " + Sql_Text_Literal(Item_Type_Set));
    key->set_OnValidate([this](O_Control* sender, T_Logic& ok) { ITEM_IDValidate(sender, ok); });
    Ctrl("SHORT")->set_OnValidate([this](O_Control*, T_Logic&) {
        O_Control* spec = Ctrl("SPEC");
        // The description is filled from the name only while it is empty, so a text the user has
        // typed there is not overwritten. Both the Arabic and the Latin text are carried over.
        if (spec->Empty_Data() != Logic_True) return;
        spec->set_AText(Ctrl("SHORT")->AText());
        spec->set_LText(Ctrl("SHORT")->LText());
    });
    for (const char* id : {"GROUP_ID", "VENDOR_ID", "DS_ITEM_CATEGORY", "PRIZE_ITEM_ID",
                           "PRIZE_DS_ITEM_CATEGORY", "PRIZE_ITEM_ID2", "PRIZE_DS_ITEM_CATEGORY2"})
        Ctrl(id)->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
            if (Valid_Foreign_Id(sender, Logic_False, nullptr) != 0) {
                ok = Logic_False;
                return;
            }
            // Reached only with a category that passed the check above. Its prize type decides
            // whether the item may have offers of its own, so the tab must follow each new
            // category.
            if (sender == Ctrl("DS_ITEM_CATEGORY")) Offers_Tab_Rule();
        });
    for (const char* id : {"ITEM_TYPE", "ITEM_ACTIVITY", "COSTING_METHOD"})
        Ctrl(id)->set_OnInitData([this](O_Control*) { Load_Stock_Params(); });
    Ctrl("ITEM_TYPE")->set_OnChangeValue([this](plat::Component*) {
        // Option 0 is stock and 1 is non-stock; any other value leaves the stock controls as they
        // are. Expiry_Rule comes last because both branches set the costing method back to 0, and
        // the rule has to read the method after that.
        if (Item_Type() == 0)
            Enable_Stock_Ctrls();
        else if (Item_Type() == 1)
            Disable_Stock_Ctrls();
        Expiry_Rule();
    });
    Ctrl("ITEM_ACTIVITY")->set_OnChangeValue([this](plat::Component*) {
        Enable_Purchase_Ctrls();
        Enable_Sales_Ctrls();
        Expiry_Rule();
    });
    Ctrl("COSTING_METHOD")->set_OnChangeValue([this](plat::Component*) { Expiry_Rule(); });
    Ctrl("PRIZE_TYPE")->set_OnChangeValue([this](plat::Component*) { Prize_Type_Change(); });
    Ctrl("PRIZE_TYPE2")->set_OnChangeValue([this](plat::Component*) { Prize_Type2_Change(); });
    Ctrl("PRIZE_TYPE")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        Prize_Type_Validate(sender, ok);
    });
    Ctrl("PRIZE_TYPE2")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        Prize_Type2_Validate(sender, ok);
    });
    Ctrl("OFFER_FROM_DATE")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        OFFER_FROM_DATEValidate(sender, ok);
    });
    f_pages->OnChanging = [this](plat::Component*, bool&) {
        // With no item number typed, balances still in the grid would belong to an earlier item,
        // so they are dropped when the user turns to another tab.
        if (Ctrl("ITEM_ID")->Empty_Data() == Logic_True) f_balance_grid->Delete_Rows_data();
    };
    f_prop->Before_Save = [this](T_Logic&) {
        // NO_RETURN has no table field. Its tick is written as a mark into the text of
        // FIELD_MULTI, which is saved, and this must happen before the record is written.
        // ITEM_IDValidate does the reverse after loading.
        O_Control* mark = Ctrl("FIELD_MULTI");
        mark->set_AsText(Set_No_Return_Mark(mark->AsText(), Ctrl("NO_RETURN")->AsLogic()));
    };
    f_prop->After_Save = [this](T_Logic& result) {
        f_category = Trim_Text(Ctrl("DS_ITEM_CATEGORY")->AsText());
        Recount_Category(result);
    };
    f_prop->Before_Delete = [this](T_Logic&) {
        // The category is remembered before the delete, so that After_Delete can recount it
        // without relying on what the control holds once the item is gone.
        f_category = Trim_Text(Ctrl("DS_ITEM_CATEGORY")->AsText());
    };
    f_prop->After_Delete = [this](T_Logic& result) { Recount_Category(result); };
}

// The base goes first, so that the values set here are the final ones. Each of the three category
// codes that counts as empty is put as an empty text. A code that is not among the fields is left
// out, not added.
void TB_SA_ST_ITEM::DoSaved_Flds_Event(O_Flds& flds) {
    O_DEForm::DoSaved_Flds_Event(flds);
    for (const char* field :
         {"DS_ITEM_CATEGORY", "PRIZE_DS_ITEM_CATEGORY", "PRIZE2_DS_ITEM_CATEGORY"})
        if (flds.Fld_Is_Exist(field) != nullptr && Is_Empty_Value(flds.AsText(field)))
            flds.put_Text_Fld(field, "");
}

// An item without a category has nothing to recount. A failed count turns result to false, but a
// good one does not set it to true, so a failure reported earlier is kept.
void TB_SA_ST_ITEM::Recount_Category(T_Logic& result) {
    if (Is_Empty_Value(f_category)) return;
    if (Update_Category_Items_Count(session_id(), f_category) != 0) result = Logic_False;
}

// Gives null for an unknown id. The rules in this form use the result directly, so each id written
// in a list or rule must match a control made in Design.
O_Control* TB_SA_ST_ITEM::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

// The number of the checked option, by its place in the description: 0 for stock, 1 for non-stock.
int TB_SA_ST_ITEM::Item_Type() const { return Ctrl("ITEM_TYPE")->AsInt(); }

// 0 is the average method, and 1 to 3 are the batch methods in the order they are listed. Several
// rules test only for zero or for 1.
int TB_SA_ST_ITEM::Costing_Method() const { return Ctrl("COSTING_METHOD")->AsInt(); }

// Only a parameter that is exactly false switches the classifications off; with any other value
// the tab stays. Hiding the tab is not enough, because its controls would still belong to the
// record, so each one is also discarded, taken out of the key order and hidden for good.
void TB_SA_ST_ITEM::FormStart(plat::Component*) {
    if (Get_SA_Params().Logic("DS_USE_ITEM_CLASSIFY") != Logic_False) return;
    f_classify_tab->set_TabVisible(false);
    for (const T_Item_Field& f : Classify_Fields()) {
        O_Control* control = Ctrl(f.Id);
        control->discard_ctrl();
        control->set_Tbl_Key_Order(0);
        control->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    }
}

// Runs the whole arrival of an item: refuses sets, loads the record, then sets locks and tabs to
// suit it. An unchanged number returns at once, so leaving the field again does not load over
// values being edited.
void TB_SA_ST_ITEM::ITEM_IDValidate(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True) return;
    // A set is looked up before the filtered load, which would take it for a new item.
    std::string type;
    // If the type cannot be read, as with a new number, the test is simply passed over and
    // Valid_Id decides.
    if (Get_Item_Type(session_id(), Trim_Text(sender->AsText()), type) == 0 &&
        type == Item_Type_Set) {
        Show_Error_Msg(Language(), 1004);
        ok = Logic_False;
        return;
    }
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    // Opens first what an earlier item with stock movements may have locked. Doing this after the
    // lock below would undo it. A new item stops at the next line with these controls open.
    Enable_Trans_Ctrls();
    if (RecExist() != Logic_True) return;
    // Must follow the load, since the tick is worked out from the FIELD_MULTI text that has just
    // been read.
    Ctrl("NO_RETURN")->set_AsLogic(Has_No_Return_Mark(Ctrl("FIELD_MULTI")->AsText()));
    if (Item_Has_Stock_Trans(session_id(), Trim_Text(sender->AsText()))) Disable_Trans_Ctrls();
    Offers_Tab_Rule();
}

// Puts the costing method from the stock parameters into the form as its starting value. If the
// parameters cannot be loaded, it returns false before any control is touched.
T_Logic TB_SA_ST_ITEM::Load_Stock_Params() {
    // Made on first use and kept for later calls, though the parameters are loaded again each
    // time. It is created without an owner, so f_st_params is what holds it.
    if (!f_st_params) f_st_params.reset(plat::Make<TC_ST_Param>(nullptr, session_id()));
    if (f_st_params->Load_ST_Parameters() != Logic_True) return Logic_False;
    const std::string value = Trim_Text(f_st_params->Text("Stock_evaluation_Method"));
    static_cast<o_radiogroupbox*>(Ctrl("COSTING_METHOD"))
        ->set_RadioChecked(value.empty() ? 0 : std::atoi(value.c_str()));
    if (Costing_Method() != 0)
        Ctrl("HAS_EX_DAT")->Enable_Ctrl();
    else
        Ctrl("HAS_EX_DAT")->Hide_Ctrl();
    return Logic_True;
}

// Remembers whether the item is a stock item costed by batches, for Enable_Trans_Ctrls to read
// later. Type 0 with method 1 sets the flag and opens the expiry box. Methods 2 and 3 set the flag
// but do not open the box here.
void TB_SA_ST_ITEM::Expiry_Rule() {
    f_expiry_editable = Item_Type() == 0 && Costing_Method() != 0;
    if (f_expiry_editable && Costing_Method() == 1) Ctrl("HAS_EX_DAT")->Enable_Ctrl();
}

void TB_SA_ST_ITEM::Enable_Stock_Ctrls() {
    Ctrl("COSTING_METHOD")->Enable_Ctrl();
    // Turning an item into a stock item starts it at the average method, whatever was chosen
    // before.
    static_cast<o_radiogroupbox*>(Ctrl("COSTING_METHOD"))->set_RadioChecked(0);
    f_balance_tab->set_TabVisible(true);
}

void TB_SA_ST_ITEM::Disable_Stock_Ctrls() {
    static_cast<o_radiogroupbox*>(Ctrl("COSTING_METHOD"))->set_RadioChecked(0);
    Ctrl("COSTING_METHOD")->Disable_Ctrl();
    // The basic tab is brought to the front before the balance tab is hidden, as the user may be
    // standing on the one that is about to disappear.
    f_pages->set_ActivePage(f_basic_tab);
    f_balance_tab->set_TabVisible(false);
}

void TB_SA_ST_ITEM::Enable_Purchase_Ctrls() {
    // The costing method is opened only for stock items and is therefore skipped in the loop.
    // Otherwise a change of activity would reopen it on a non-stock item, where
    // Disable_Stock_Ctrls has closed it.
    if (Item_Type() == 0) Ctrl("COSTING_METHOD")->Enable_Ctrl();
    for (const char* id : Purchase_Ctrls)
        if (std::string_view(id) != "COSTING_METHOD") Ctrl(id)->Enable_Ctrl();
}

void TB_SA_ST_ITEM::Disable_Purchase_Ctrls() {
    for (const char* id : Purchase_Ctrls) {
        Ctrl(id)->Disable_Ctrl();
        Ctrl(id)->Init_Data();
    }
}

// The counterpart of Disable_Trans_Ctrls, called for each newly typed item before its movements
// are looked up. The expiry box is opened only if the flag kept by Expiry_Rule allows it and the
// method is 1.
void TB_SA_ST_ITEM::Enable_Trans_Ctrls() {
    Ctrl("GROUP_ID")->Enable_Ctrl();
    Ctrl("ITEM_TYPE")->Enable_Ctrl();
    if (f_expiry_editable && Costing_Method() == 1) Ctrl("HAS_EX_DAT")->Enable_Ctrl();
}

// Called once the item has stock movements: its group, its type and, for method 1, its expiry
// setting can then no longer be changed.
void TB_SA_ST_ITEM::Disable_Trans_Ctrls() {
    Ctrl("GROUP_ID")->Disable_Ctrl();
    Ctrl("ITEM_TYPE")->Disable_Ctrl();
    if (Costing_Method() == 1) Ctrl("HAS_EX_DAT")->Disable_Ctrl();
}

void TB_SA_ST_ITEM::Enable_Sales_Ctrls() {
    for (const char* id : {"SALES_PRICE", "MAX_DISC"}) Ctrl(id)->Put_Mode(CONTROL_IS_EDITED);
}

void TB_SA_ST_ITEM::Disable_Sales_Ctrls() {
    for (const char* id : {"SALES_PRICE", "MAX_DISC"}) Ctrl(id)->Put_Mode(CONTROL_IS_DISPLAYED);
}

// An item may carry its own offers only if its category has no prize. The category's prize type is
// read and shown on the basic tab; an empty category or a failed read counts as 0, which shows the
// offers tab.
void TB_SA_ST_ITEM::Offers_Tab_Rule() {
    const std::string category = Trim_Text(Ctrl("DS_ITEM_CATEGORY")->AsText());
    O_Flds key, row;
    key.Add_Text_Fld("DS_ITEM_CATEGORY", category);
    int prize_type = 0;
    if (!category.empty() &&
        Get_Rec(session_id(), "DS_ITEM_CATEGORY_TBL", &key, "PRIZE_TYPE", "", row) == 0)
        prize_type = static_cast<int>(row.get_num("PRIZE_TYPE"));
    auto* shown = static_cast<o_radiogroupbox*>(Ctrl("CATEGORY_PRIZE_TYPE"));
    shown->set_RadioChecked(prize_type);
    if (prize_type > 0) {
        // With a category prize of 2, for example, the item's own prize type goes to 0. Validating
        // it then runs Prize_Type_Validate, which empties the offer controls and the second prize,
        // so no values stay behind on the hidden tab.
        static_cast<o_radiogroupbox*>(Ctrl("PRIZE_TYPE"))->set_RadioChecked(0);
        Ctrl("PRIZE_TYPE")->DoValidate();
        f_offers_tab->set_TabVisible(false);
    } else {
        f_offers_tab->set_TabVisible(true);
    }
}

namespace {

// Applies the four lists that a change of type needs; the fifth, Cleared, is left to the
// validation handlers. No row names a control as both enabled and disabled, or as both required
// and optional, so the order of the loops does not matter.
void Apply_Prize_Rule(const TB_SA_ST_ITEM& form, const T_Prize_Rule& rule) {
    for (const char* id : rule.Enabled) form.Ctrl(id)->Enable_Ctrl();
    for (const char* id : rule.Disabled) form.Ctrl(id)->Disable_Ctrl();
    for (const char* id : rule.Required) form.Ctrl(id)->set_Save_Empty(false);
    for (const char* id : rule.Optional) form.Ctrl(id)->set_Save_Empty(true);
}

}  // namespace

void TB_SA_ST_ITEM::Prize_Type_Change() {
    // Must come before the rule: the discount row is the only one that names MAX_DISC and opens it
    // again. Leaving discount for another type would otherwise keep it open.
    Ctrl("MAX_DISC")->Disable_Ctrl();
    Apply_Prize_Rule(*this, First_Prize_Rule(Ctrl("PRIZE_TYPE")->AsInt()));
}

void TB_SA_ST_ITEM::Prize_Type2_Change() {
    Apply_Prize_Rule(*this, Second_Prize_Rule(Ctrl("PRIZE_TYPE2")->AsInt()));
}

// Empties what the chosen type does not use, so that a prize item typed before a switch to
// category is not saved with the offer. Type 0 also ends the second prize, which cannot stand
// without a first.
void TB_SA_ST_ITEM::Prize_Type_Validate(O_Control* sender, T_Logic&) {
    for (const char* id : First_Prize_Rule(sender->AsInt()).Cleared) Ctrl(id)->Init_Data();
    if (sender->AsInt() != 0) return;
    static_cast<o_radiogroupbox*>(Ctrl("PRIZE_TYPE2"))->set_RadioChecked(0);
    // Checking option 0 is followed by an explicit validation, because that is where the second
    // prize's item, category and quantities are emptied.
    Ctrl("PRIZE_TYPE2")->DoValidate();
}

void TB_SA_ST_ITEM::Prize_Type2_Validate(O_Control* sender, T_Logic&) {
    for (const char* id : Second_Prize_Rule(sender->AsInt()).Cleared) Ctrl(id)->Init_Data();
}

// Keeps offers apart by their start date: a date already in the grid is refused with a message. An
// unchanged or empty date passes, and a negative index means the date was not found.
void TB_SA_ST_ITEM::OFFER_FROM_DATEValidate(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True || sender->Empty_Data() == Logic_True) return;
    if (f_offer_grid->Get_Columns_Index("FROM_DATE", sender->AsDate()) < 0) return;
    Show_Error_Msg_Text(Language(), 13, " يوجد عرض يبدأ في هذا التاريخ",
                        " An offer of the item already starts on this date");
    ok = Logic_False;
}

void TB_SA_ST_ITEM::Add_Offer_To_Grid() {
    const std::string from = Ctrl("OFFER_FROM_DATE")->AsDate();
    // The same date test as in the validation, repeated because the button can be pressed again
    // while the controls still hold the offer just added. This time it ends without a message.
    if (f_offer_grid->Get_Columns_Index("FROM_DATE", from) >= 0) return;
    // New offers go to the top. Row 1 is used as it is when empty, as in a grid without offers;
    // otherwise an empty row is inserted above the present ones.
    const int row =
        f_offer_grid->Empty_Row(1) == Logic_True ? 1 : f_offer_grid->force_Insert_Empty_Row(1);
    for (const auto& [ctrl_id, col_id] : Offer_To_Grid)
        f_offer_grid->Set_astext(col_id, row, Trim_Text(Ctrl(ctrl_id)->AsText()));
    // The loop has already copied both dates as text. They are set again from their date values,
    // the form in which FROM_DATE is searched for duplicates.
    f_offer_grid->Set_asdate("FROM_DATE", row, from);
    f_offer_grid->Set_asdate("TO_DATE", row, Ctrl("OFFER_TO_DATE")->AsDate());
    // The names are not among the entry controls, so they are read from the item table for each
    // prize. An item that cannot be read, such as the missing second prize of a plain offer, is
    // passed over and does not stop the other one.
    for (const auto& [item_col, a_col, l_col] :
         {std::tuple{"PRIZE_ITEM_ID", "PRIZE_ITEM_ANAME", "PRIZE_ITEM_LNAME"},
          std::tuple{"PRIZE2_ITEM_ID", "PRIZE2_ITEM_ANAME", "PRIZE2_ITEM_LNAME"}}) {
        O_Flds key, names;
        key.Add_Text_Fld("ITEM_ID", f_offer_grid->Get_astext(item_col, row));
        if (Get_Rec(session_id(), "ST_ITEM_TBL", &key, "ANAME,LNAME", "", names) != 0) continue;
        f_offer_grid->Set_astext(a_col, row, names.get_text("ANAME"));
        f_offer_grid->Set_astext(l_col, row, names.get_text("LNAME"));
    }
    f_offer_grid->Invalidate();
}

void TB_SA_ST_ITEM::Fill_Balances() {
    // Cleared before the read, so that a failed read leaves an empty grid and not the balances of
    // another item.
    f_balance_grid->Delete_Rows_data();
    O_Data_Table rows;
    if (Get_Item_Balance_Rows(session_id(), Trim_Text(Ctrl("ITEM_ID")->AsText()), rows) != 0)
        return;
    // Chosen once for all rows: the Latin store name for a Latin form, the Arabic one for any
    // other language.
    const char* store_name = Language() == LATIN ? "STORE_LNAME" : "STORE_ANAME";
    const std::pair<const char*, const char*> shown[] = {
        {"STORE_ID_COL", "STORE_ID"},  {"STORE_COL", store_name}, {"BATCH_COL", "BATCH_ID"},
        {"VALID_QTY_COL", "BLNC_QTY"}, {"EXP_DATE", "EXP_DATE"},  {"COST_COL", "ITEM_COST"}};
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        // The source rows count from 0, while the grid gives its own number for each new row, so
        // the two are kept in separate variables.
        const int row = f_balance_grid->Get_New_Row();
        for (const auto& [col_id, data_col] : shown)
            f_balance_grid->Set_astext(col_id, row, Trim_Text(rows.Get_Cell_AsText(data_col, r)));
    }
}

}  // namespace qzv
