// The item offer change form.
#include "directsales/desktop/item_offer_change_form.h"

#include <string>
#include <string_view>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/item_offer_change.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// What a cell needs of the row's prize kinds to be entered.
enum class T_Offer_Cell_Rule { Always, Kind_Item, Kind_Category, Kind_Any, Any_Kind };

// One entry describes one grid column, so Design can build the grid in a single loop and
// Cell_Enabled can later find the rule by the column's id. Kind_Column matters only to the three
// Kind_ rules; Always and Any_Kind leave it empty.
struct T_Offer_Grid_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id;
    T_Offer_Cell_Rule Rule;
    const char* Kind_Column;  // the prize kind the rule reads
};

// The ids double as field names: loading and saving look the columns up by the Item_Field names of
// Item_Offer_Columns() and use the result unchecked. Every field of that list therefore needs a
// column here under the same id. The order is the order in the grid.
constexpr T_Offer_Grid_Column Offer_Grid_Columns[] = {
    {"ITEM_ID", IS_EDIT, "الصنف", "Item Id", "ST_ITEM", T_Offer_Cell_Rule::Always, ""},
    {"PRIZE_TYPE", IS_COMBO, "النوع", "Type", "", T_Offer_Cell_Rule::Always, ""},
    {"PRIZE_ITEM_ID", IS_EDIT, "رقم صنف الهدية", "Prize Item Id", "ST_ITEM",
     T_Offer_Cell_Rule::Kind_Item, "PRIZE_TYPE"},
    {"PRIZE_DS_ITEM_CATEGORY", IS_EDIT, "نوع صنف الهدية", "Prize Item Category", "DS_ITEM_CATEGORY",
     T_Offer_Cell_Rule::Kind_Category, "PRIZE_TYPE"},
    {"OFFER_ITEM_QTY", IS_NUM_EDIT, "كمية العرض", "Offer Qty", "ST_QTY",
     T_Offer_Cell_Rule::Kind_Any, "PRIZE_TYPE"},
    {"PRIZE_ITEM_QTY", IS_NUM_EDIT, "كمية الهدية", "Prize Qty", "ST_QTY",
     T_Offer_Cell_Rule::Kind_Any, "PRIZE_TYPE"},
    {"PRIZE2_TYPE", IS_COMBO, "النوع", "Type", "", T_Offer_Cell_Rule::Always, ""},
    {"PRIZE2_ITEM_ID", IS_EDIT, "رقم صنف الهدية", "Prize Item Id", "ST_ITEM",
     T_Offer_Cell_Rule::Kind_Item, "PRIZE2_TYPE"},
    {"PRIZE2_DS_ITEM_CATEGORY", IS_EDIT, "نوع صنف الهدية", "Prize Item Category",
     "DS_ITEM_CATEGORY", T_Offer_Cell_Rule::Kind_Category, "PRIZE2_TYPE"},
    {"OFFER2_ITEM_QTY", IS_NUM_EDIT, "كمية العرض", "Offer Qty", "ST_QTY",
     T_Offer_Cell_Rule::Kind_Any, "PRIZE2_TYPE"},
    {"PRIZE2_ITEM_QTY", IS_NUM_EDIT, "كمية الهدية", "Prize Qty", "ST_QTY",
     T_Offer_Cell_Rule::Kind_Any, "PRIZE2_TYPE"},
    {"OFFER_INV_BP", IS_NUM_EDIT, "نقاط بالفاتورة", "With Inv BP", "", T_Offer_Cell_Rule::Any_Kind,
     ""},
    {"OFFER_FROM_DATE", IS_DATE_EDIT, "من تاريخ", "From Date", "", T_Offer_Cell_Rule::Any_Kind, ""},
    {"OFFER_TO_DATE", IS_DATE_EDIT, "إلى تاريخ", "To Date", "", T_Offer_Cell_Rule::Any_Kind, ""},
};

// Gives null for an id outside the table, which Cell_Enabled takes as a column without
// restriction.
const T_Offer_Grid_Column* Offer_Grid_Column(std::string_view id) {
    for (const T_Offer_Grid_Column& column : Offer_Grid_Columns)
        if (Same_Text(column.Id, id)) return &column;
    return nullptr;
}

// The codes must stay equal to the numbers Cell_Enabled compares with: 1 opens the prize item, 2
// the prize category, 0 neither. The cast is unchecked, so the column must have been added as
// IS_COMBO.
void Offer_Kind_Items(O_Column* column) {
    auto* combo = static_cast<O_Combo_Column*>(column);
    combo->Add_Item("0", "0", "بدون", "None");
    combo->Add_Item("1", "1", "صنف", "Item");
    combo->Add_Item("2", "2", "نوع تصنيف", "Category");
}

}  // namespace

TP_DS_CHANGE_ITEM_OFFER::TP_DS_CHANGE_ITEM_OFFER(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_CHANGE_ITEM_OFFER::Design() {
    Set_Dialog_Frame(this, "P_DS_CHANGE_ITEM_OFFER", 900, 420, "تغيير عروض الأصناف",
                     "Change Item Offers");
    auto* prop = Place_Process_Properties(this, "P_DS_CHANGE_ITEM_OFFER");
    prop->OnDoIt = [this](plat::Component* sender) { Change_Item_Offers(sender); };
    // Only a commit clears the form. The rollback handler just shows its message and leaves the
    // entered rows for the operator to correct and run again.
    prop->After_Commit = [this](plat::Component*) {
        Show_Message_No_Box(Language(), -2002);
        Do_Clear_Form();
    };
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };
    Items_Grid = Place_Control<O_Grid>(this, "Items_Grid", 10, 10, ClientWidth() - 20, 340);
    Items_Grid->set_ID("Items_Grid");
    for (const T_Offer_Grid_Column& spec : Offer_Grid_Columns) {
        O_Column* column = Items_Grid->Add_column(spec.Id, spec.Kind);
        column->set_Fld_Name(spec.Id);
        column->Caption().Assign(spec.ACaption, spec.LCaption);
        // The columns are marked as not saved because the rows reach the database through
        // Change_Item_Offers, not through the grid.
        column->set_Saved(false);
        if (*spec.Dict_Id != '\0') column->set_Dict_ID(spec.Dict_Id);
        if (spec.Kind == IS_COMBO) Offer_Kind_Items(column);
        if (spec.Kind == IS_EDIT) column->set_Validate_Foreign(Logic_True);
        // Columns of the rule Always get no handler, so the item and both prize types can be
        // entered first; the other cells depend on them.
        if (spec.Rule != T_Offer_Cell_Rule::Always)
            column->On_PreValid = [this](O_Column* sender, int row, T_Logic& ok) {
                if (!Cell_Enabled(sender, row)) ok = Logic_False;
            };
    }
    Items_Grid->get_column_by_id("ITEM_ID")->On_Valid = [this](O_Column*, int row, T_Logic& ok) {
        ITEM_ID_Valid(row, ok);
    };
    Place_Below_Process_Bar(*this);
}

// Works on the row passed in, whichever row is current. With PRIZE_TYPE 2 and PRIZE2_TYPE 0, the
// first prize's category and quantities can be entered, as can the invoice BP and the dates, while
// PRIZE_ITEM_ID and the second prize's item, category and quantities stay closed.
bool TP_DS_CHANGE_ITEM_OFFER::Cell_Enabled(const O_Column* column, int row) {
    const T_Offer_Grid_Column* spec = Offer_Grid_Column(column->ID());
    if (spec == nullptr) return true;
    auto kind = [this, row](const char* id) {
        return Items_Grid->get_column_by_id(id)->Get_AsInt(row);
    };
    switch (spec->Rule) {
        case T_Offer_Cell_Rule::Always:
            return true;
        case T_Offer_Cell_Rule::Kind_Item:
            return kind(spec->Kind_Column) == 1;
        case T_Offer_Cell_Rule::Kind_Category:
            return kind(spec->Kind_Column) == 2;
        case T_Offer_Cell_Rule::Kind_Any:
            return kind(spec->Kind_Column) != 0;
        // The invoice BP and the dates serve both prizes, so one prize type other than 0 is enough
        // to open them.
        case T_Offer_Cell_Rule::Any_Kind:
            return kind("PRIZE_TYPE") != 0 || kind("PRIZE2_TYPE") != 0;
    }
    return true;
}

void TP_DS_CHANGE_ITEM_OFFER::ITEM_ID_Valid(int row, T_Logic& ok) {
    // An item already refused by an earlier check must not pull an offer into the row.
    if (ok != Logic_True) return;
    O_Flds offer;
    if (Load_Item_Offer(session_id(), Items_Grid->Get_astext("ITEM_ID", row), offer) != 0) return;
    // The stored offer replaces whatever the row's offer cells held, so offer values have to be
    // entered after the item id.
    for (const T_Item_Offer_Column& column : Item_Offer_Columns()) {
        O_Column* cell = Items_Grid->get_column_by_id(column.Item_Field);
        // The setter follows the field's type. The two prize types are read as integers and turned
        // back into text so that the cell holds exactly a combo code such as "1"; other text is
        // only trimmed.
        if (column.Type == IS_NUMBER)
            cell->Set_AsNum(row, offer.get_num(column.Item_Field));
        else if (column.Type == IS_DATE)
            cell->Get_Cell_Val(row).set_AsDate(offer.get_date(column.Item_Field));
        else if (Same_Text(column.Item_Field, "PRIZE_TYPE") ||
                 Same_Text(column.Item_Field, "PRIZE2_TYPE"))
            cell->Set_AsText(row, std::to_string(offer.get_int(column.Item_Field)));
        else
            cell->Set_AsText(row, Trim_Text(offer.get_text(column.Item_Field)));
    }
}

// Turns each grid row into a record of item id and offer fields and hands it to Change_Item_Offer,
// from row 1 down. The event returns nothing, so a failure is reported through the session's error
// number.
void TP_DS_CHANGE_ITEM_OFFER::Change_Item_Offers(plat::Component*) {
    for (int row = 1; row <= Items_Grid->Row_Count(); ++row) {
        // A new record for each row keeps fields of the previous item out of this one.
        O_Flds offer;
        offer.Add_Text_Fld("ITEM_ID", Trim_Text(Items_Grid->Get_astext("ITEM_ID", row)));
        // This is the same field list that filled the row in ITEM_ID_Valid, so a field added to it
        // is both loaded and written. The record uses the item's own field names.
        for (const T_Item_Offer_Column& column : Item_Offer_Columns()) {
            O_Column* cell = Items_Grid->get_column_by_id(column.Item_Field);
            if (column.Type == IS_NUMBER)
                offer.Add_Num_Fld(column.Item_Field, cell->Get_AsNum(row));
            else if (column.Type == IS_DATE)
                offer.Add_Date_Fld(column.Item_Field, cell->Get_Cell_Val(row).AsDate());
            else
                offer.Add_Text_Fld(column.Item_Field, Trim_Text(cell->Get_AsText(row)));
        }
        // The first nonzero result ends the run: if row 3 of 5 fails, rows 4 and 5 are not tried.
        if (const int result = Change_Item_Offer(session_id(), offer); result != 0) {
            Set_Session_Error_No(session_id(), result);
            return;
        }
    }
}

}  // namespace qzv
