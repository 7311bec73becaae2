// The invoice exchange form: construction, layout, the hidden invoice forms, the Return and New
// buttons, and the events of the header.
#include "invoices/desktop/change_inv_form.h"

#include <string>
#include <type_traits>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_locks.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ar_doc_types.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/class_registry.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/page_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The kind picks the control class that Add_Change_Header builds. Memo is an O_EDIT like Edit, but
// it holds a separate text for each language.
enum class Change_Ctrl_Kind { Edit, Memo, Number, Date, Combo };

// A header control: id, kind, field (with its Latin field), dictionary, shown, saved, key order,
// captions.
struct Change_Header_Ctrl {
    // Serves as both the component name and the control id; Ctrl finds the control by the name.
    const char* Id;
    Change_Ctrl_Kind Kind;
    // The table field, which may differ from the id: INV_RET_INV_ID is kept in RET_INV_ID. Empty
    // for a control that has no field of its own.
    const char* Field;
    const char* Dict_Id;
    // A control that is not shown still exists and carries values between the steps of the form,
    // but it takes no place in the layout.
    bool Shown;
    bool Saved;
    const char* ACaption = "";
    const char* LCaption = "";
    // Above 0 for a key field; such a control can be edited whatever its field name is.
    int Key_Order = 0;
    const char* Field_Latin = "";
};

using CK = Change_Ctrl_Kind;

// The order of the entries is the order on the screen. The 24 shown controls fill three columns of
// eight exactly; one more would start at left 10 + 3 * 330 = 1000, the right edge of the form. The
// list is built once, at the first call.
const std::vector<Change_Header_Ctrl>& Change_Header_Ctrls() {
    static const std::vector<Change_Header_Ctrl> ctrls = {
        {"DS_CHANGE_INV", CK::Edit, "DS_CHANGE_INV", "DS_CHANGE_INV", true, true, "رقم المستند",
         "Doc. No", 1},
        {"DOC_DATE", CK::Date, "DOC_DATE", "", true, true, "التاريخ", "Date"},
        {"REMARKS", CK::Memo, "ANAME", "", true, true, "البيان", "Remarks", 0, "LNAME"},
        {"ORG_INV_TYPE", CK::Combo, "ORG_INV_TYPE", "", true, true, "نوع الفاتورة", "Inv. Type"},
        {"DISTR_ID", CK::Edit, "DISTR_ID", "DS_DISTR", true, true, "رقم الموزع", "Distr. id."},
        {"DISTR_NAME", CK::Edit, "", "", true, false, "اسم الموزع", "Distr. Name"},
        {"AR_AC_ID", CK::Edit, "", "", false, false},
        {"ORG_INV_ID", CK::Edit, "ORG_INV_ID", "AR_CASH_INV", true, true, "رقم الفاتورة",
         "Org. Inv. No"},
        {"ORG_DOC_DATE", CK::Date, "", "", true, false, "تاريخ الفاتورة", "Org. Inv. Date"},
        {"ORG_OFFER_CALC_DATE", CK::Date, "", "", false, false},
        {"NEW_INV_ID", CK::Edit, "NEW_INV_ID", "", true, true, "الفاتورة الجديدة", "New Inv."},
        {"INV_RET_INV_ID", CK::Edit, "RET_INV_ID", "", true, true, "فاتورة المرتجع", "Ret. Inv."},
        {"NEW_ST_DOC_ID", CK::Edit, "NEW_ST_DOC_ID", "", true, true, "إذن الصرف", "Issue Vou."},
        {"RET_ST_DOC_ID", CK::Edit, "RET_ST_DOC_ID", "", true, true, "إذن الإستلام",
         "Receipt Vou."},
        {"LOC_ID", CK::Edit, "SL_LOC_ID", "SA_SA_LOC", true, true, "مركز الخدمة", "Service Center"},
        {"DS_SHIPMENT", CK::Edit, "DS_SHIPMENT", "DS_SHIPMENT", true, true, "رقم البوليصة",
         "Shipment"},
        {"STORE_ID", CK::Edit, "", "ST_STORE", true, false, "المخزن", "Store id"},
        {"DS_SHIPMENT_PLACE", CK::Edit, "", "", false, false},
        {"DS_SHIPMENT_COMP", CK::Edit, "", "", false, false},
        {"DISTR_REQUESTER", CK::Edit, "", "DS_DISTR", false, false},
        {"INV_DS_SHIPMENT", CK::Edit, "", "", false, false},
        {"SHIPMENT_STATUS", CK::Edit, "", "", true, false, "حالة البوليصة", "Shipment Status"},
        {"INV_RET_NET_VAL", CK::Number, "", "", true, false, "قيمة المرتجع", "Ret. Value"},
        {"INV_RET_TOTAL_BP", CK::Number, "", "", true, false, "نقاط المرتجع", "Ret. BP"},
        {"INV_RET_TOTAL_BV", CK::Number, "", "", false, false},
        {"INV_RET_TOTAL_WEIGTH", CK::Number, "", "", true, false, "وزن المرتجع", "Ret. Weight"},
        {"INV_RET_ACTUAL_WEIGTH", CK::Number, "", "", false, false},
        {"INV_ISSUE_NET_VAL", CK::Number, "", "", true, false, "قيمة الجديد", "New Value"},
        {"INV_ISSUE_TOTAL_BP", CK::Number, "", "", true, false, "نقاط الجديد", "New BP"},
        {"INV_ISSUE_TOTAL_BV", CK::Number, "", "", false, false},
        {"INV_ISSUE_TOTAL_WEIGHT", CK::Number, "", "", true, false, "وزن الجديد", "New Weight"},
        {"INV_ISSUE_ACTUAL_WEIGHT", CK::Number, "", "", false, false},
        {"DOC_NET", CK::Number, "", "", true, false, "الصافي", "Net"},
        {"DOC_NET_WEIGHT", CK::Number, "", "", true, false, "صافي الوزن", "Net Weight"},
        {"ORG_INV_DISC_RATIO", CK::Number, "", "", false, false},
    };
    return ctrls;
}

// A column of the invoice grids: id, kind, field, saved, of the item's record, summed.
struct Change_Grid_Column {
    const char* Id;
    T_Control_Type Kind;
    // An empty field marks a column whose value is not read from a table, such as REST_QTY or
    // TOTAL_ITEM_BP.
    const char* Field;
    bool Saved;
    // The value belongs to the item named in ITEM_ID: it is shown on the line but not saved with
    // it.
    bool Of_Item = false;
    bool Summed = false;
    // An empty Arabic caption also hides the column, so giving a column a caption here makes it
    // visible.
    const char* ACaption = "";
    const char* LCaption = "";
};

constexpr T_Control_Type CNum = IS_NUM_COLUMN, CTxt = IS_TEXT_COLUMN;

// Shared by the grid of new lines and the grid of returned lines, so a change here reaches both.
// TOTAL_ITEM_BV has no caption and is therefore hidden, yet it is summed.
const std::vector<Change_Grid_Column>& Change_Inv_Columns() {
    static const std::vector<Change_Grid_Column> columns = {
        {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", true, false, false, "م.", "No"},
        {"ITEM_ID", IS_EDIT_COLUMN, "ITEM_ID", true, false, false, "رقم الصنف", "Item Id"},
        {"ITEM_NAME", CTxt, "ASHORT", false, true, false, "وصف الصنف", "Item Name"},
        {"DS_ITEM_CATEGORY", CTxt, "DS_ITEM_CATEGORY", false, true},
        {"SHELF_NO", CTxt, "SHELF_NO", false, true},
        {"BIN_LOC", CTxt, "BIN_LOC", false, true},
        {"ITEM_WEIGHT", CNum, "ITEM_WEIGHT", false, true},
        {"QTY", CNum, "QTY", true, false, false, "الكمية", "Qty."},
        {"ST_QTY", CNum, "ST_QTY", true, false, false, "كمية المخزن", "St. Qty."},
        {"REST_QTY", CNum, "", false, false, false, "الباقي", "Rest Qty"},
        {"PACK_UNITS", CNum, "PACK_UNITS", true},
        {"ITEM_BP", CNum, "ITEM_BP", true},
        {"ITEM_BV", CNum, "ITEM_BV", true},
        {"PRICE", CNum, "PRICE", true},
        {"NET_VALUE", CNum, "NET_VALUE", true, false, false, "السعر", "Price"},
        {"NET_TOTAL", CNum, "NET_TOTAL", true, false, true, "الإجمالي", "Total"},
        {"COST", CNum, "COST", true},
        {"DS_PRIZE_ROW_ID", CTxt, "DS_PRIZE_ROW_ID", true},
        {"GIFT_TYPE", CNum, "GIFT_TYPE", true},
        {"TOTAL_ITEM_BP", CNum, "", false, false, true, "النقاط", "BP"},
        {"TOTAL_ITEM_BV", CNum, "", false, false, true},
    };
    return columns;
}

// None of these columns is saved, and the stock grids are given no table in Add_Change_Grids: they
// show lines without storing them.
const std::vector<Change_Grid_Column>& Change_Stock_Columns() {
    static const std::vector<Change_Grid_Column> columns = {
        {"COUNTER", IS_COUNTER_COLUMN, "", false, false, false, "م.", "No"},
        {"ITEM_ID", IS_EDIT_COLUMN, "", false, false, false, "رقم الصنف", "Item Id"},
        {"ITEM_NAME", CTxt, "ASHORT", false, true, false, "وصف الصنف", "Item Name"},
        {"QTY", CNum, "", false, false, false, "الكمية", "Qty."},
        {"PACK_UNITS", CNum, "", false},
        {"ITEM_COST", CNum, "", false},
        {"SHELF_NO", CTxt, "SHELF_NO", false, true, false, "الرف", "Shelf"},
        {"BIN_LOC", CTxt, "BIN_LOC", false, true, false, "الموقع", "Bin"},
    };
    return columns;
}

// These sizes place the whole form. Eight rows of 26 take 208 pixels, so the buttons stand at 44 +
// 208 = 252, the pages start at 80 + 208 = 288, and the form is 288 + 384 = 672 high.
constexpr int Change_Row_Height = 26;
constexpr int Change_Col_Width = 330;
constexpr int Change_Header_Rows = 8;

// Places a control by its index, going down a column and then on to the next. Index 9 is column 1,
// row 1: left 10 + 330 = 340, top 40 + 26 = 66, width 320.
template <class T>
T* Make_Change_Ctrl(TT_DS_CHANGE_INV* form, const char* id, int index) {
    auto* control = plat::Make<T>(form);
    control->set_Name(id);
    control->set_Parent(form);
    control->set_ID(id);
    // Tested at compile time, so a control class outside the O_PreEDIT family is not asked for a
    // caption width.
    if constexpr (std::is_base_of_v<O_PreEDIT, T>) control->set_Caption_Width(120);
    control->SetBounds(10 + (index / Change_Header_Rows) * Change_Col_Width,
                       40 + (index % Change_Header_Rows) * Change_Row_Height, Change_Col_Width - 10,
                       22);
    return control;
}

// Builds one of the four grids from its column list. The list must contain ITEM_ID, because the
// dictionary, the row key and the item columns depend on it.
O_Grid* Make_Change_Grid(TT_DS_CHANGE_INV* form, plat::WinControl* page, const char* id, int top,
                         const std::vector<Change_Grid_Column>& columns) {
    auto* grid = plat::Make<O_Grid>(form);
    grid->set_Name(id);
    grid->set_Parent(page);
    grid->set_ID(id);
    grid->SetBounds(4, top, 976, 150);
    for (const Change_Grid_Column& c : columns) {
        O_Column* column = grid->Add_column(c.Id, c.Kind);
        if (c.Kind == CNum) column->set_Data_Type(IS_NUMBER);
        column->Caption().Assign(c.ACaption, c.LCaption);
        // A text column of one field holds one value in both languages.
        if (c.Kind == CTxt) column->set_Single_Value(Logic_True);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        // Has to follow the single-value setting above: the item name has an Arabic and a Latin
        // field, and this call switches the column back to two values.
        if (std::string_view(c.Field) == "ASHORT") TT_DS_CHANGE_INV::Item_Name_Column(*column);
        if (c.Of_Item) {
            // The item columns take ITEM_ID as their master, so they follow the item of the line.
            column->set_Master_Ctrl_ID("ITEM_ID");
            column->set_External_Ctrl(true);
        }
        // Three conditions must hold: the flag, a field to write to, and a value that is the
        // line's own. QTY passes, while ITEM_NAME has a field but belongs to the item.
        column->set_Saved(c.Saved && *c.Field != '\0' && !c.Of_Item);
        if (c.Summed) column->set_Summed(Logic_True);
        // Columns without an Arabic caption are hidden and the others are for display. ITEM_ID is
        // left out of the second case because its mode is set after the loop.
        if (*c.ACaption == '\0')
            column->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
        else if (std::string_view(c.Id) != "ITEM_ID")
            column->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    }
    grid->get_column_by_id("ITEM_ID")->set_Dict_ID("ST_ITEM");
    // The item is checked against its table, which also shows its name as the lines come in.
    grid->get_column_by_id("ITEM_ID")->set_Validate_Foreign(Logic_True);
    grid->get_column_by_id("ITEM_ID")->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    // Rows are identified by their item.
    grid->set_Row_Key_Col_Id("ITEM_ID");
    grid->set_Footer_Draw(Logic_True);
    grid->set_Max_Entry_Lines(1000);
    // The form fills the rows: the operator neither appends, deletes, clears nor loads them.
    grid->set_Append(Logic_False);
    // These guards refuse ordinary deletion and insertion, which is why Clear_Change_Form empties
    // the stock grids with Force_Delete_Row.
    grid->Before_Delete_Row = [](int, O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    grid->On_Insert_Row = [](int, O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    return grid;
}

// Gives null for a missing control and for one that holds no data; Ctrl_Text and set_Ctrl_Text
// rely on that.
O_Control* Change_Data_Ctrl(O_CustomControl* control) { return dynamic_cast<O_Control*>(control); }

}  // namespace

// The form id is stored because Design uses it twice, as the component name and as the id of the
// form properties.
TT_DS_CHANGE_INV::TT_DS_CHANGE_INV(plat::Component* owner, std::string_view form_id)
    : O_DEForm(owner), f_form_id(form_id) {}

TT_DS_CHANGE_INV::~TT_DS_CHANGE_INV() {
    // The hidden forms go before this form's components.
    F_Ret_Inv = nullptr;
    // Both pointers merely refer to forms held by the owned slots, so clearing them frees nothing.
    F_New_Inv = nullptr;
}

// The parameters and the shift date are loaded before the base Create, so they are in place before
// an initial-value handler of DOC_DATE, LOC_ID or STORE_ID can read them.
void TT_DS_CHANGE_INV::Create() {
    ds_Params.reset(plat::Make<TC_SA_Params>(nullptr, session_id()));
    ds_Params->Load_Parameters();
    // Without an open shift the form still works: the shift id is emptied and today's date stands
    // in for the shift date, which DOC_DATE takes as its initial value.
    if (Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), F_Shift_Id, F_Shift_Date) !=
        0) {
        F_Shift_Id.clear();
        F_Shift_Date = Today_Date_Text();
    }
    Set_DS_Dicts_Numbering(session_id());
    O_DEForm::Create();
    F_Ret_Inv = nullptr;
    F_New_Inv = nullptr;
}

// The header, buttons and grids must all exist before Bind_Change_Events, which looks them up and
// attaches the handlers without testing for null.
void TT_DS_CHANGE_INV::Design() {
    set_Name(f_form_id);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id(f_form_id);
    prop->set_Master_Table_Info_name("DS_CHANGE_INV_TBL");
    prop->set_Date_ctrl_Id("DOC_DATE");
    prop->set_Show_In_Area(true);
    prop->set_Confirm_Close(false);
    prop->set_Default_Events(true);
    prop->Caption().Assign("مستند إستبدال", "Change Inv.");
    // Kept for Bind_Change_Events, which hangs the start, clear, close, save, delete and commit
    // steps on it.
    f_prop = prop;
    Add_Change_Header();
    Add_Change_Buttons();
    Add_Change_Grids();
    // The pages end 4 pixels above the footer.
    SetBounds(0, 0, 1000, 80 + Change_Header_Rows * Change_Row_Height + 384);
    // Show_Hidden goes through this function, so the way of showing can be replaced without
    // touching it. A replacement must also return only when the operator is done, because
    // CHANGE_Inv_Ok is read right afterwards.
    Show_Hidden_Form = [](TD_E_ABS_INV& form) { form.ShowModal(); };
    Print_Layout = [this](std::string_view layout) { Print_Preprinted_Layout(*this, layout); };
    Bind_Change_Events();
}

// Builds the header from the list, with class, place, captions, fields and mode all derived from
// the entry, so a new control needs just a new entry unless its mode is an exception.
void TT_DS_CHANGE_INV::Add_Change_Header() {
    int index = 0;
    for (const Change_Header_Ctrl& c : Change_Header_Ctrls()) {
        O_CustomControl* control = nullptr;
        switch (c.Kind) {
            case CK::Edit:
                control = Make_Change_Ctrl<O_EDIT>(this, c.Id, index);
                break;
            case CK::Memo: {
                auto* edit = Make_Change_Ctrl<O_EDIT>(this, c.Id, index);
                // The remarks are kept in ANAME and LNAME, one text for each language, so the two
                // values must stay apart.
                edit->set_Single_Value(Logic_False);
                control = edit;
                break;
            }
            case CK::Number:
                control = Make_Change_Ctrl<O_Num_EDIT>(this, c.Id, index);
                break;
            case CK::Date:
                control = Make_Change_Ctrl<O_Date_EDIT>(this, c.Id, index);
                break;
            case CK::Combo:
                control = Make_Change_Ctrl<O_ComboBox>(this, c.Id, index);
                break;
        }
        // A hidden control gets the index of the next shown one and lies at the same place, which
        // does no harm because it is not displayed.
        if (c.Shown) ++index;
        control->Caption().Assign(c.ACaption, c.LCaption);
        if (*c.Dict_Id != '\0') control->set_Dict_ID(c.Dict_Id);
        if (*c.Field != '\0') control->set_Fld_Name(c.Field);
        if (*c.Field_Latin != '\0') control->set_Fld_Name_Latin(c.Field_Latin);
        control->set_Saved2Disk(c.Saved);
        control->set_Tbl_Key_Order(c.Key_Order);
        // A saved control can be edited unless it is DOC_DATE or its field contains "_ID".
        // REMARKS, kept in ANAME, is editable; NEW_INV_ID is not, as the form fills it in.
        const bool edited = c.Saved && c.Id != std::string_view("DOC_DATE") &&
                            std::string_view(c.Field).find("_ID") == std::string_view::npos;
        // Hidden is decided first. ORG_INV_ID and DISTR_ID have to be named here because the "_ID"
        // in their fields would otherwise make them display-only.
        const T_Control_Mode mode =
            !c.Shown ? CONTROL_IS_ALWAYS_HIDDEN
            : edited || c.Key_Order > 0 || std::string_view(c.Id) == "ORG_INV_ID" ||
                    std::string_view(c.Id) == "DISTR_ID" || std::string_view(c.Id) == "DS_SHIPMENT"
                ? CONTROL_IS_EDITED
                : CONTROL_IS_DISPLAYED_NON_STOP;
        control->Put_Mode(mode);
        control->Force_Mode(mode);
    }
    // The two codes are compared as text elsewhere: "CR" gives the return type "RD", and "CA"
    // selects the cash forms.
    auto* type = dynamic_cast<O_ComboBox*>(Ctrl("ORG_INV_TYPE"));
    type->Add_item_row("CA", "فاتورة نقدية", "Cash Invoice");
    type->Add_item_row("CR", "فاتورة آجلة", "Credit Invoice");
}

void TT_DS_CHANGE_INV::Add_Change_Buttons() {
    // The buttons are 140 wide with a gap of 4, so they start at 10, 154 and 298.
    int left = 10;
    for (const auto& [id, a_caption, l_caption] :
         {std::tuple{"New_Btn", "&جديد", "Ne&w"}, std::tuple{"Return_Btn", "&إرجاع", "Retur&n"},
          std::tuple{"Shipment_form_Btn", "&شاشة البوليصة", "Shipment Form"}}) {
        auto* button = plat::Make<o_button>(this);
        button->set_Name(id);
        button->set_ID(id);
        button->set_Parent(this);
        button->Caption().Assign(a_caption, l_caption);
        button->SetBounds(left, 44 + Change_Header_Rows * Change_Row_Height, 140, 26);
        left += 144;
    }
}

void TT_DS_CHANGE_INV::Add_Change_Grids() {
    // The first page: the new and the returned invoice lines; the second: their stock lines.
    f_pages = plat::Make<O_PageControl>(this);
    f_pages->set_Name("CHANGE_PAGES");
    f_pages->set_Parent(this);
    f_pages->SetBounds(4, 80 + Change_Header_Rows * Change_Row_Height, 992, 380);
    plat::Tab_Sheet* lines = Add_Change_Page("أصناف الفاتورة", "New Inv. and ret. Inv. Items");
    plat::Tab_Sheet* stock = Add_Change_Page("الأصناف الجديدة", "New st. and ret. st Items");
    // Each page carries two grids 150 high: the upper one runs from 8 to 158, the lower one starts
    // at 168.
    f_new_grid = Make_Change_Grid(this, lines, "INV_ISSUE_ITEMS_GRID", 8, Change_Inv_Columns());
    f_new_grid->set_Table_Info_Name("DS_CHANGE_INV_NEW_ITEMS_TBL");
    f_ret_grid = Make_Change_Grid(this, lines, "INV_RET_ITEMS_GRID", 168, Change_Inv_Columns());
    // REL_ID exists on returned lines only, so it is added here and not in the shared column list.
    O_Column* rel = f_ret_grid->Add_column("REL_ID", CTxt);
    rel->set_Single_Value(Logic_True);
    rel->set_Fld_Name("REL_ID");
    rel->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    f_ret_grid->set_Table_Info_Name("DS_CHANGE_INV_RET_ITEMS_TBL");
    // The stock grids get no table info name, unlike the two line grids above.
    f_st_new_grid = Make_Change_Grid(this, stock, "ST_ISSUE_ITEMS_GRID", 8, Change_Stock_Columns());
    f_st_ret_grid = Make_Change_Grid(this, stock, "ST_RET_ITEMS_GRID", 168, Change_Stock_Columns());
}

plat::Tab_Sheet* TT_DS_CHANGE_INV::Add_Change_Page(const char* a_caption, const char* l_caption) {
    // The count is read before the sheet joins the page control, so it is the index the new page
    // will have.
    const auto index = static_cast<std::size_t>(f_pages->PageCount());
    auto* sheet = plat::Make<plat::Tab_Sheet>(f_pages);
    sheet->set_PageControl(f_pages);
    sheet->set_Caption(l_caption);
    // Both lists are given whole: the page control shows the one of its language, now and at
    // each switch.
    std::vector<std::string> arabic = f_pages->DualCaptions();
    std::vector<std::string> latin = f_pages->LatinCaptions();
    // Cutting or padding both lists to the index makes the captions added next land on the new
    // page. For the second page each list is brought to one entry and then grows to two.
    arabic.resize(index);
    latin.resize(index);
    arabic.emplace_back(a_caption);
    latin.emplace_back(l_caption);
    f_pages->set_DualCaptions(arabic);
    f_pages->set_LatinCaptions(latin);
    return sheet;
}

plat::Tab_Sheet* TT_DS_CHANGE_INV::Page(int index) const { return f_pages->Pages(index); }

// Static, so the grid builder can use it before a column belongs to a finished form. It ties the
// column to both name fields and lets it hold a value for each language.
void TT_DS_CHANGE_INV::Item_Name_Column(O_Column& column) {
    column.set_Fld_Name("ASHORT");
    column.set_Fld_Name_Latin("LSHORT");
    column.set_Single_Value(Logic_False);
}

// Searches by component name, which Make_Change_Ctrl sets equal to the id. The result is null for
// an unknown name or for a component of another class.
O_CustomControl* TT_DS_CHANGE_INV::Ctrl(std::string_view id) const {
    return dynamic_cast<O_CustomControl*>(Find_Component(std::string(id)));
}

o_button* TT_DS_CHANGE_INV::Button(std::string_view id) const {
    return dynamic_cast<o_button*>(Find_Component(std::string(id)));
}

// A missing control reads as empty text, so a misspelled id looks the same as an empty control.
std::string TT_DS_CHANGE_INV::Ctrl_Text(std::string_view id) const {
    O_Control* control = Change_Data_Ctrl(Ctrl(id));
    return control != nullptr ? Trim_Text(control->AsText()) : std::string();
}

// An unknown id is passed over without a message.
void TT_DS_CHANGE_INV::set_Ctrl_Text(std::string_view id, std::string_view text) {
    if (O_Control* control = Change_Data_Ctrl(Ctrl(id))) control->set_AsText(text);
}

std::string TT_DS_CHANGE_INV::Chosen_Distr_Id() const {
    // A zero-padded code shows an empty control as zeros: that is no distributor.
    O_Control* control = Change_Data_Ctrl(Ctrl("DISTR_ID"));
    return control->Empty_Data() == Logic_True ? std::string() : Ctrl_Text("DISTR_ID");
}

// A missing parameter reads as empty text. The value is not trimmed here, unlike in Ctrl_Text.
std::string TT_DS_CHANGE_INV::DS_Param(std::string_view key) {
    O_Abs_Property* param = ds_Params->Param_By_Key(key);
    return param != nullptr ? param->AsText() : std::string();
}

// A source type of CR is returned as RD and the rest as RC. The same code is the FLAG_TYPE key of
// the returned lines.
std::string TT_DS_CHANGE_INV::Get_Ret_Inv_Type() const { return Org_Type() == "CR" ? "RD" : "RC"; }

// ---- The hidden forms ------------------------------------------------------------------------

TD_E_ABS_INV& TT_DS_CHANGE_INV::Hidden_Form(plat::Owned<TD_E_ABS_INV>& slot, const char* class_name,
                                            const char* form_id) {
    // Each hidden form is made at first use and then kept; later calls get the same object with
    // whatever it holds, so callers clear it or fill it again.
    if (slot) return *slot;
    // The class must be registered and derive from TD_E_ABS_INV, since the slot is used directly
    // below. The form gets no owner component; the slot owns it.
    plat::Component* made = plat::Class_Registry::Global().Create(class_name, nullptr);
    slot.reset(dynamic_cast<TD_E_ABS_INV*>(made));
    TD_E_ABS_INV& form = *slot;
    form.set_Name(std::string(class_name) + "_1");
    form.set_session_id(session_id());
    // Set before the form starts, so its start already runs as part of an exchange.
    form.IS_CHANGE_Inv = Logic_True;
    form.set_Confirm_Close(Logic_False);
    form.Properties()->set_Confirm_Close(false);
    // Its lines go to the exchange, never saved by the form itself: no question about changed
    // data when its OK or Cancel closes it.
    form.set_Confirm_Flag_Data_Changed(Logic_False);
    // The rights are given here directly and not read from a menu entry, so the hidden form allows
    // adding, updating, deleting and printing.
    for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
        form.set_perm_item(right, Logic_True);
    form.force_Start_Form();
    // Closing the form after OK or Cancel must not release it: the slot still owns it and the next
    // press of the button shows it again.
    form.set_release_On_Close(false);
    form.Properties()->set_release_On_Close(false);
    // The id is changed after the start, so the form starts under the id its class gave it.
    form.set_Id(form_id);
    return form;
}

// The cast is to a reference, so a registered class that is not a return form raises std::bad_cast
// here and does not yield a null pointer.
TD_E_Abs_Ret_Inv& TT_DS_CHANGE_INV::Get_Ret_Cash_Inv_Form() {
    return dynamic_cast<TD_E_Abs_Ret_Inv&>(
        Hidden_Form(F_Ret_Cash_Inv, "TD_E_RC_INV", "Ret_Cash_Inv"));
}

TD_E_Abs_Ret_Inv& TT_DS_CHANGE_INV::Get_Ret_Credit_Inv_Form() {
    return dynamic_cast<TD_E_Abs_Ret_Inv&>(
        Hidden_Form(F_Ret_Credit_Inv, "TD_E_RT_INV", "Ret_Credit_Inv"));
}

TD_E_ABS_INV& TT_DS_CHANGE_INV::Get_New_Cash_Inv_Form() {
    return Hidden_Form(F_New_Cash_Inv, "TD_E_CA_INV", "New_Cash_Inv");
}

TD_E_ABS_INV& TT_DS_CHANGE_INV::Get_New_Credit_Inv_Form() {
    return Hidden_Form(F_New_Credit_Inv, "TD_E_CR_INV", "New_Credit_Inv");
}

// Clears the forms made so far without making new ones. With both pointers null the Return and New
// buttons do nothing until ORG_INV_IDValidate has prepared the forms for an original invoice.
void TT_DS_CHANGE_INV::Clear_Hidden_Forms() {
    for (plat::Owned<TD_E_ABS_INV>* slot :
         {&F_Ret_Cash_Inv, &F_Ret_Credit_Inv, &F_New_Cash_Inv, &F_New_Credit_Inv})
        if (*slot) (*slot)->Clear_Form();
    F_Ret_Inv = nullptr;
    F_New_Inv = nullptr;
}

namespace {

// Sets the control's text and validates it as the operator leaving it does.
T_Logic Change_Set_Validate(TD_E_ABS_INV& form, const char* id, std::string_view text) {
    // Logic_False stands for a missing control as well as for a refused value. The callers in this
    // form do not look at the result.
    auto* control = dynamic_cast<O_Control*>(form.Ctrl(id));
    if (control == nullptr) return Logic_False;
    control->set_AsText(text);
    return control->DoValidate();
}

}  // namespace

// The order matters: language, dates and parameters are in place before the distributor is
// validated, because that validation may run steps that read them.
void TT_DS_CHANGE_INV::Copy_Header_To(TD_E_ABS_INV& form, std::string_view doc_date,
                                      std::string_view offer_date) {
    form.Set_Lang(Language());
    form.set_Ctrl_Text("DOC_DATE", doc_date);
    form.set_Ctrl_Text("OFFER_CALC_DATE", offer_date);
    form.Get_DS_Params();
    Change_Set_Validate(form, "DISTR_ID", Ctrl_Text("DISTR_ID"));
}

void TT_DS_CHANGE_INV::Prepare_Ret_Inv_Form() {
    // Every type other than CA uses the credit form. The pointer set here is what Return_BtnClick
    // works on.
    F_Ret_Inv = Org_Type() != "CA" ? &Get_Ret_Credit_Inv_Form() : &Get_Ret_Cash_Inv_Form();
    F_Ret_Inv->Set_Lang(Language());
    F_Ret_Inv->CHANGE_Inv_Ok = Logic_False;
    // A stored exchange already has its return invoice, so that invoice is loaded by number and
    // nothing is copied from the header.
    if (RecExist() == Logic_True) {
        Change_Set_Validate(*F_Ret_Inv, "DOC_ID", Ctrl_Text("INV_RET_INV_ID"));
        return;
    }
    F_Ret_Inv->f_change_inv_date = Ctrl_Text("DOC_DATE");
    // The return is dated like the exchange but keeps the offers date of the original invoice.
    Copy_Header_To(*F_Ret_Inv, Ctrl_Text("DOC_DATE"), Ctrl_Text("ORG_OFFER_CALC_DATE"));
    // The type has to be known before the original invoice number is validated on the next line.
    F_Ret_Inv->F_Org_Inv_Flag_Type = Org_Type();
    Change_Set_Validate(*F_Ret_Inv, "ORG_INV_ID", Ctrl_Text("ORG_INV_ID"));
}

void TT_DS_CHANGE_INV::Prepare_New_Inv_Form() {
    F_New_Inv = Org_Type() != "CA" ? &Get_New_Credit_Inv_Form() : &Get_New_Cash_Inv_Form();
    // The form is kept between exchanges, so lines of an earlier one are cleared before it is
    // filled.
    F_New_Inv->Clear_Form();
    if (!Ctrl_Text("NEW_INV_ID").empty())
        Change_Set_Validate(*F_New_Inv, "DOC_ID", Ctrl_Text("NEW_INV_ID"));
    // Here the original invoice's dates are used; New_BtnClick copies the header again with the
    // exchange date in both places before the form is shown.
    Copy_Header_To(*F_New_Inv, Ctrl_Text("ORG_DOC_DATE"), Ctrl_Text("ORG_OFFER_CALC_DATE"));
    // The original invoice's discount ratio is kept twice, in a hidden header control of the
    // exchange and in the form that builds the new invoice.
    const long double ratio = Org_Inv_Disc_Ratio(session_id(), Org_Type(), Ctrl_Text("ORG_INV_ID"));
    set_Ctrl_Text("ORG_INV_DISC_RATIO", Num_To_Str(ratio));
    F_New_Inv->Org_Inv_Discount_Ratio = ratio;
}

bool TT_DS_CHANGE_INV::Show_Hidden(TD_E_ABS_INV& form) {
    // Cleared before each showing, or an OK from the time before would still count after the
    // operator cancels.
    form.CHANGE_Inv_Ok = Logic_False;
    form.Set_Lang(Language());
    // The data entry buttons and the clear button are taken away for this showing and put back
    // afterwards, since the form object is kept.
    form.Set_Data_Entry_Buttons(Logic_False);
    form.Hide_Button("SYS_BTN_CLEAR_FORM");
    // Hidden_Form has already started the form when it made it.
    form.set_With_Start_Form(Logic_False);
    Show_Hidden_Form(form);
    form.Set_Data_Entry_Buttons(Logic_True);
    form.Show_Button("SYS_BTN_CLEAR_FORM");
    return form.CHANGE_Inv_Ok == Logic_True;
}

void TT_DS_CHANGE_INV::Return_BtnClick() {
    // The pointer stays null until an original invoice has been accepted, so a press before that
    // has no effect.
    if (F_Ret_Inv == nullptr || Ctrl_Text("ORG_INV_ID").empty()) return;
    TD_E_Abs_Ret_Inv& form = *F_Ret_Inv;
    form.f_change_inv_date = Ctrl_Text("DOC_DATE");
    // The header is copied again at each press because the exchange may have changed since the
    // form was prepared.
    Copy_Header_To(form, Ctrl_Text("DOC_DATE"), Ctrl_Text("ORG_OFFER_CALC_DATE"));
    form.F_Org_Inv_Flag_Type = Org_Type();
    for (const char* id : {"ORG_INV_ID", "DS_SHIPMENT", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_COMP"})
        form.set_Ctrl_Text(id, Ctrl_Text(id));
    // The return lines are taken over only after an OK; closing the form otherwise leaves the
    // exchange's lines as they were.
    if (Show_Hidden(form)) Load_Return_Lines();
}

void TT_DS_CHANGE_INV::New_BtnClick() {
    if (F_New_Inv == nullptr) return;
    TD_E_ABS_INV& form = *F_New_Inv;
    // The new invoice is priced as of the exchange: DOC_DATE serves as both the document date and
    // the offers date.
    Copy_Header_To(form, Ctrl_Text("DOC_DATE"), Ctrl_Text("DOC_DATE"));
    for (const char* id : {"DS_SHIPMENT", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_COMP"})
        form.set_Ctrl_Text(id, Ctrl_Text(id));
    if (!Show_Hidden(form)) return;
    Load_New_Lines();
    // Runs after the new lines have been loaded, and not at all when the form was cancelled.
    Add_Bag_Line();
}

// ---- Events ----------------------------------------------------------------------------------

void TT_DS_CHANGE_INV::Bind_Change_Events() {
    f_prop->OnStartForm = [this](plat::Component* s) { Start_Change_Form(s); };
    f_prop->OnClear = [this](plat::Component* s) { Clear_Change_Form(s); };
    // The locks were taken under this form's name when the original invoice was chosen; closing
    // gives that invoice back to other users.
    f_prop->OnCloseForm = [this](plat::Component*) { Release_Form_Locks(session_id(), Name()); };
    f_prop->Before_Save = [this](T_Logic& r) { O_DEFrmProp1Before_Save(r); };
    f_prop->After_Save = [this](T_Logic& r) { O_DEFrmProp1After_Save(r); };
    f_prop->After_Delete = [this](T_Logic& r) { O_DEFrmProp1After_Delete(r); };
    f_prop->After_Commit = [this](plat::Component* s) { O_DEFrmProp1After_Commit(s); };
    f_prop->After_Rollback = [this](plat::Component* s) { O_DEFrmProp1After_Rollback(s); };

    auto* key = Change_Data_Ctrl(Ctrl("DS_CHANGE_INV"));
    key->set_OnValidate([this](O_Control* s, T_Logic& ok) { Valid_Key(s, ok); });
    // The search for an exchange lists the documents of the distributor now on the form.
    key->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.DISTR_ID=" + Sql_Text_Literal(Ctrl_Text("DISTR_ID")));
    });

    // The source type and invoice are chosen once, on a new exchange without lines.
    auto source_open = [this](O_Control*, T_Logic& ok) {
        // Three conditions together keep the source open: the exchange is not stored and both line
        // grids are empty. One returned line is enough to fix the type and the invoice.
        ok = Bool_To_Logic(RecExist() != Logic_True && f_ret_grid->Empty_Data() == Logic_True &&
                           f_new_grid->Empty_Data() == Logic_True);
    };
    auto* type = Change_Data_Ctrl(Ctrl("ORG_INV_TYPE"));
    type->set_OnPreValidate(source_open);
    // A credit invoice needs a shipment, so the type is refused while DS_SHIPMENT is empty.
    type->set_OnValidate([this](O_Control*, T_Logic& ok) {
        if (Is_Credit_Inv_Type(Org_Type()) == Logic_True && Ctrl_Text("DS_SHIPMENT").empty()) {
            Show_Error_Msg(Language(), Change_Msg_Empty_Shipment);
            ok = Logic_False;
        }
    });
    // Each type has its own invoice dictionary. The number is set aside before the dictionary is
    // switched and put back afterwards, so it is not lost if the switch resets the control.
    type->set_OnChangeValue([this](plat::Component*) {
        O_CustomControl* org = Ctrl("ORG_INV_ID");
        const std::string kept = Ctrl_Text("ORG_INV_ID");
        org->set_Dict_ID(std::string(Change_Org_Inv_Dict_Id(Org_Type())));
        set_Ctrl_Text("ORG_INV_ID", kept);
    });
    auto* org = Change_Data_Ctrl(Ctrl("ORG_INV_ID"));
    org->set_OnPreValidate(source_open);
    org->set_OnValidate([this](O_Control* s, T_Logic& ok) { ORG_INV_IDValidate(s, ok); });
    org->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        // The list is narrowed to the distributor and, when a branch prefix filter exists, to that
        // branch's numbers as well.
        std::string filter = "A.DISTR_ID=" + Sql_Text_Literal(Ctrl_Text("DISTR_ID"));
        if (const std::string prefix = Branch_Prefix_Like_Filter("A.DOC_ID"); !prefix.empty())
            filter += " And " + prefix;
        c->set_SQL_Where(filter);
    });
    // Once an original invoice is chosen the distributor comes from it, so both controls are
    // closed to the operator until the number is emptied.
    for (const char* id : {"DISTR_ID", "DISTR_REQUESTER"})
        Change_Data_Ctrl(Ctrl(id))->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
            ok = Bool_To_Logic(Ctrl_Text("ORG_INV_ID").empty());
        });
    Change_Data_Ctrl(Ctrl("DISTR_ID"))->set_OnValidate([this](O_Control* s, T_Logic& ok) {
        O_Flds row;
        if (s->Empty_Data() == Logic_True) return;
        if (Valid_Foreign_Id(s, Logic_True, &row) != 0) {
            ok = Logic_False;
            return;
        }
        // The name is taken in the language of the form at this moment. The account id goes to a
        // hidden control for later steps.
        set_Ctrl_Text("DISTR_NAME", row.AsText(Language() == ARABIC ? "ANAME" : "LNAME"));
        set_Ctrl_Text("AR_AC_ID", row.AsText("AR_AC_ID"));
    });
    auto* shipment = Change_Data_Ctrl(Ctrl("DS_SHIPMENT"));
    // The operator can enter a shipment only when the source type is not CA.
    shipment->set_OnPreValidate(
        [this](O_Control*, T_Logic& ok) { ok = Bool_To_Logic(Org_Type() != "CA"); });
    shipment->set_OnValidate([this](O_Control* s, T_Logic& ok) {
        if (s->Empty_Data() != Logic_True && Valid_Foreign_Id(s, Logic_True, nullptr) != 0)
            ok = Logic_False;
    });
    Change_Data_Ctrl(Ctrl("DOC_DATE"))->set_OnInitData([this](O_Control* s) {
        s->set_AsText(F_Shift_Date);
    });
    Change_Data_Ctrl(Ctrl("LOC_ID"))->set_OnInitData([this](O_Control* s) {
        s->set_AsText(DS_Param("SA_DEF_SL_LOC"));
    });
    Change_Data_Ctrl(Ctrl("STORE_ID"))->set_OnInitData([this](O_Control* s) {
        s->set_AsText(DS_Param("SA_DEF_ST"));
    });
    // A new exchange starts as a cash one, matching AR_CASH_INV, the dictionary ORG_INV_ID is
    // built with.
    Change_Data_Ctrl(Ctrl("ORG_INV_TYPE"))->set_OnInitData([](O_Control* s) {
        s->set_AsText("CA");
    });

    for (O_Grid* grid : {f_new_grid, f_ret_grid}) {
        const bool issue = grid == f_new_grid;
        // The grids add the line type to the document number as a key. For a CA source the new
        // lines carry CA and the returned ones RC; for CR they carry CR and RD. The type is read
        // when the event runs, so a later change of source type is followed.
        grid->Key_Flds_Event = [this, issue](O_Flds& keys) {
            keys.Add_Text_Fld("FLAG_TYPE", issue ? Org_Type() : Get_Ret_Inv_Type());
            keys.Add_Text_Fld("DS_CHANGE_INV", Ctrl_Text("DS_CHANGE_INV"));
        };
    }
    Button("Return_Btn")->set_OnClick([this](plat::Component*) { Return_BtnClick(); });
    Button("New_Btn")->set_OnClick([this](plat::Component*) { New_BtnClick(); });
    Button("Shipment_form_Btn")->set_OnClick([this](plat::Component*) {
        Shipment_form_BtnClick();
    });
}

void TT_DS_CHANGE_INV::Start_Change_Form(plat::Component*) {
    bool shipment_open = false;
    // The open form's id is put in upper case before the comparison, so the wanted id must be
    // upper case too. Forms waiting to be released do not count as open.
    const std::string wanted(Change_Shipment_Form_Id(Org_Type()));
    for (U_Abs_form* open : Open_Forms())
        if (auto* shown = dynamic_cast<O_Form*>(open);
            shown != nullptr && !shown->Release_Pending() && Upper_Text(shown->Id()) == wanted)
            shipment_open = true;
    Button("Shipment_form_Btn")->set_Visible(shipment_open);
    // With this parameter on, the form is for looking and printing: adding, updating and deleting
    // are withdrawn, and the print right is not touched.
    if (Get_SA_Params().Logic("DS_NO_OP_EXCHANGE") == Logic_True) {
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM})
            set_perm_item(right, Logic_False);
        Set_Data_Entry_Buttons(Logic_False);
    }
}

// Besides clearing the hidden forms it gives back the lock on the original invoice, so another
// user can work with it.
void TT_DS_CHANGE_INV::Clear_Change_Form(plat::Component*) {
    Clear_Hidden_Forms();
    Release_Form_Locks(session_id(), Name());
    // Rows are deleted from the last to the first, so the numbers of those still to go do not
    // shift.
    for (O_Grid* grid : {f_st_new_grid, f_st_ret_grid})
        for (int row = grid->Row_Count(); row >= 1; --row) grid->Force_Delete_Row(row);
}

// Checks and locks the original invoice, fills the header from it and prepares both hidden forms.
// A refusal on the way shows its message and leaves before the hidden forms are touched.
void TT_DS_CHANGE_INV::ORG_INV_IDValidate(O_Control* sender, T_Logic& ok) {
    auto refuse = [&](int error) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
    };
    if (Is_Credit_Inv_Type(Org_Type()) == Logic_True && Ctrl_Text("DS_SHIPMENT").empty())
        return refuse(Change_Msg_Empty_Shipment);
    // An unchanged number keeps its lock and the prepared forms; going on would throw away what
    // has been entered in them.
    if (sender->Is_Value_Changed() != Logic_True) return;
    // The lock on the invoice chosen before is given up first, so the form does not hold two.
    // After a refusal below neither is held.
    Release_Form_Locks(session_id(), Name());
    const std::string org_id = Trim_Text(sender->AsText());
    O_Flds row;
    if (!org_id.empty()) {
        // The chosen distributor goes along with the read; while none is chosen an empty id is
        // passed and not a padded row of zeros.
        if (const int read =
                Read_Change_Org_Inv(session_id(), Org_Type(), org_id, Chosen_Distr_Id(), row);
            read != 0)
            return refuse(read);
        if (const int charge = Check_Not_Shipping_Charge_Inv(session_id(), Org_Type(), org_id);
            charge != 0)
            return refuse(charge);
        const std::string dict(Change_Org_Inv_Dict_Id(Org_Type()));
        // The lock is taken last, once the checks have passed, and the header is filled only when
        // it has been obtained.
        if (const int used = Check_Dict_Val_In_Use(session_id(), dict, org_id, Logic_False);
            used != 0)
            return refuse(used);
        if (const int locked = Lock_Dict_Val(session_id(), "SA", dict, org_id, Name()); locked != 0)
            return refuse(locked);
        Take_Org_Inv_Row(row);
    }
    // An original invoice without an offers date falls back on its document date, so the hidden
    // forms have a date for working out offers.
    if (Ctrl_Text("ORG_OFFER_CALC_DATE").empty())
        set_Ctrl_Text("ORG_OFFER_CALC_DATE", Ctrl_Text("ORG_DOC_DATE"));
    Clear_Hidden_Forms();
    // Emptying the number ends here, with the lock released and the hidden forms cleared; the
    // Return and New buttons then have no form to show.
    if (org_id.empty()) return;
    // The distributor first: the hidden forms take it.
    auto* distr = Change_Data_Ctrl(Ctrl("DISTR_ID"));
    distr->set_AsText(Trim_Text(row.AsText("DISTR_ID")));
    distr->DoValidate();
    // Both forms copy the header, so they are prepared after the row and the distributor have been
    // put in.
    Prepare_Ret_Inv_Form();
    Prepare_New_Inv_Form();
}

// Used both when the operator chooses an invoice and when a stored exchange is opened, so the two
// show the same. The original invoice's shipment goes to INV_DS_SHIPMENT and leaves DS_SHIPMENT,
// the exchange's own, untouched.
void TT_DS_CHANGE_INV::Take_Org_Inv_Row(const O_Flds& row) {
    set_Ctrl_Text("ORG_DOC_DATE", row.AsText("DOC_DATE"));
    set_Ctrl_Text("ORG_OFFER_CALC_DATE", row.AsText("VE_DATE"));
    set_Ctrl_Text("STORE_ID", row.AsText("STORE_ID"));
    set_Ctrl_Text("INV_DS_SHIPMENT", row.AsText("DS_SHIPMENT"));
    // For these three the control id and the field name are the same.
    for (const char* id : {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_COMP", "DISTR_REQUESTER"})
        set_Ctrl_Text(id, row.AsText(id));
}

void TT_DS_CHANGE_INV::Show_Stored_Source() {
    // The header row keeps the ids only: the distributor's name and the source invoice's dates,
    // store and shipment are read again, as choosing them showed them.
    const std::string org_id = Ctrl_Text("ORG_INV_ID");
    // The dictionary follows the stored type before the number is put back, as it may still be
    // that of another type.
    Ctrl("ORG_INV_ID")->set_Dict_ID(std::string(Change_Org_Inv_Dict_Id(Org_Type())));
    set_Ctrl_Text("ORG_INV_ID", org_id);
    if (auto* distr = Change_Data_Ctrl(Ctrl("DISTR_ID")); distr->Empty_Data() != Logic_True)
        distr->DoValidate();
    O_Flds row;
    // The source is read without naming a distributor. If the read fails no message is shown and
    // the controls keep what they hold.
    if (Read_Change_Org_Inv(session_id(), Org_Type(), org_id, {}, row) == 0) Take_Org_Inv_Row(row);
    // Filling the controls may mark the form as changed; a document that has just been opened must
    // not count as edited.
    set_DataChanged(Logic_False);
}

void TT_DS_CHANGE_INV::Valid_Key(O_Control* sender, T_Logic& ok) {
    // Enabled again before the checks, because a stored exchange opened earlier has turned both
    // buttons off.
    Button("Return_Btn")->set_Enabled(true);
    Button("New_Btn")->set_Enabled(true);
    if (sender->Is_Value_Changed() != Logic_True) return;
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    if (RecExist() == Logic_True) {
        // A stored exchange cannot be modified or given other lines. It may still be deleted
        // unless it has a shipment that is no longer open; without a shipment the delete button is
        // left alone.
        Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
        Button("Return_Btn")->set_Enabled(false);
        Button("New_Btn")->set_Enabled(false);
        const std::string shipment = Ctrl_Text("DS_SHIPMENT");
        if (!shipment.empty() && !Is_Shipment_Open_By_Id(session_id(), shipment))
            Set_Button_Status("SYS_BTN_DELETE", Logic_False);
        Show_Stored_Source();
    }
    // The remaining quantities and the line totals have no table field, so they are worked out
    // again for a stored exchange and a new one alike.
    Calc_Change_Rest_Qty();
    Calc_Return_Totals();
    Calc_New_Totals();
}

}  // namespace qzv
