/*
 * Edits item sets: records of ST_ITEM_TBL with the set type, and their component rows in
 * ST_ITEM_SET_TBL. Design builds the controls from two field lists, registers them by id in
 * f_ctrls, where Ctrl finds them, and attaches the events. A changed item id goes through
 * ITEM_IDValidate, which turns away items of another type before the record is loaded. In a
 * component row the item must be validated before the packing, because REL_IT_IDValidate leaves
 * the HAS_PACKING mark that Packing_Validate reads. Just before a save the set type is written
 * again and rows without a quantity are refused.
 */
#include "directsales/desktop/item_sets_form.h"

#include <vector>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "directsales/desktop/item_master_form.h"
#include "directsales/kernel/item_master.h"
#include "platform/gui/page_control.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/page_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// An item that is no set; a component row without quantity; a packing of another item.
constexpr int Not_An_Item_Set = 1003;
constexpr int Set_Qty_Missing = 1033;
constexpr int Packing_Not_For_Item = 1035;

// The first name is the control's id, the second the field it is saved in, and they can differ:
// GR_ID is saved in IT_GRP_ID and ITEM_SALES_PRICE in PRICE. Code in this form must use the
// control id. Within each column the list order is the order from top to bottom.
const std::vector<T_Item_Field>& Set_Fields() {
    static const std::vector<T_Item_Field> fields = {
        {"O_TEXT_EDIT1", "ASHORT", "LSHORT", T_Item_Kind::Edit, "اسم الصنف", "Item Name"},
        {"SPEC", "ANAME", "LNAME", T_Item_Kind::Edit, "مواصفات الصنف", "Item Spec."},
        {"GR_ID", "IT_GRP_ID", "", T_Item_Kind::Edit, "مجموعة الصنف", "Item Group", "ST_GROUP"},
        {"P_P_NO", "P_P_NO", "", T_Item_Kind::Edit, "رقم القطعة الرئيسى", "Primary Part No."},
        {"MAX_DISC",
         "MAX_DISC",
         "",
         T_Item_Kind::Number,
         "% الحد الأقصى للخصم",
         "Max. Disc. ( % )",
         "",
         {},
         2},
        {"MIN_PROFIT",
         "MIN_PROFIT",
         "",
         T_Item_Kind::Number,
         "% الحد الأدنى للمكسب",
         "Min. Profit ( % )",
         "",
         {},
         2},
        {"ITEM_SALES_PRICE",
         "PRICE",
         "",
         T_Item_Kind::Number,
         "سعر البيع",
         "Sale Price",
         "S_LOCAL_AMOUNT",
         {},
         2},
        {"ID_LEVEL", "ID_LEVEL", "", T_Item_Kind::Number, "المستوى", "Level", "", {}, 0, 1},
        {"DETAILED", "DETAILED", "", T_Item_Kind::Check, "تفصيلي", "Detailed", "", {}, 0, 1},
        {"ITEM_TYPE", "ITEM_TYPE", "", T_Item_Kind::Edit, "", ""},
        {"ITEM_ACTV", "ITEM_ACTV", "", T_Item_Kind::Edit, "", ""},
    };
    return fields;
}

// Here too ids and fields part ways: BP is saved in VOLUM and MAX_QTY_IN_INV in IN_ORD_QTY. The
// controls stand on the second tab, with their own running heights.
const std::vector<T_Item_Field>& Set_Offer_Fields() {
    static const std::vector<T_Item_Field> fields = {
        {"OFFER_INV_BP",
         "OFFER_INV_BP",
         "",
         T_Item_Kind::Number,
         "مع عدد نقاط",
         "With Inv. BP",
         "",
         {},
         2},
        {"OFFER_FROM_DATE", "OFFER_FROM_DATE", "", T_Item_Kind::Date, "من تاريخ", "From Date"},
        {"OFFER_TO_DATE", "OFFER_TO_DATE", "", T_Item_Kind::Date, "إلى تاريخ", "To Date"},
        {"MAX_QTY_IN_INV", "IN_ORD_QTY", "", T_Item_Kind::Number, "أقصى كمية", "Max Qty", "ST_QTY"},
        {"BP", "VOLUM", "", T_Item_Kind::Number, "النقاط", "BP", "", {}, 2, 1},
        {"WEIGHT", "WEIGHT", "", T_Item_Kind::Number, "حجم التعامل", "BV", "", {}, 2, 1},
        {"HELD", "HELD", "", T_Item_Kind::Check, "موقوف", "Held", "", {}, 0, 1},
    };
    return fields;
}

}  // namespace

TD_E_IT_SETS::TD_E_IT_SETS(plat::Component* owner) : O_DEForm(owner) {}

void TD_E_IT_SETS::Design() {
    set_Name("D_E_IT_SETS");
    SetBounds(0, 0, 860, 640);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("D_E_IT_SETS");
    f_prop->set_Dict_ID("ST_ITEM");
    f_prop->set_Master_Table_Info_name("ST_ITEM_TBL");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("الأصناف المركبة", "Compound Items");

    const T_Item_Field key_field{"ITEM_ID",   "ITEM_ID",  "",       T_Item_Kind::Edit,
                                 "رقم الصنف", "Item No.", "ST_ITEM"};
    O_Control* key = Make_Item_Field(this, this, key_field, 16, 40);
    key->set_Tbl_Key_Order(1);
    key->set_Search_ID("ITEM_SEARCH");
    // The key control is registered like the others because the grid's key event fetches it
    // through Ctrl.
    f_ctrls.emplace("ITEM_ID", key);
    // The left column starts 26 lower because the key control already stands at 40 there. Each
    // field then moves only its own column down.
    int tops[2] = {40 + 26, 40};
    for (const T_Item_Field& f : Set_Fields()) {
        // emplace keeps the first control of an id, so ids must be unique across the key and both
        // field lists; a second one would be drawn but never found by Ctrl.
        f_ctrls.emplace(f.Id, Make_Item_Field(this, this, f, 16 + 410 * f.Column, tops[f.Column]));
        tops[f.Column] += Item_Field_Height(f);
    }
    auto* pages = plat::Make<O_PageControl>(this);
    pages->set_Name("SET_PAGES");
    pages->set_Parent(this);
    // The tabs begin under the left column, which holds nine of the eleven fields, and always end
    // at 620: with tops[0] at 300 the top is 306 and the height 314. Adding fields to the left
    // column thus shrinks the tabs instead of pushing them off the form.
    pages->SetBounds(8, tops[0] + 6, 840, 630 - tops[0] - 16);
    plat::Tab_Sheet* sheets[2] = {};
    const std::pair<const char*, const char*> captions[] = {{"الأصناف المكونة", "Item Components"},
                                                            {"العروض", "Offers "}};
    // The index ties sheet and captions together: 0 is the components tab, 1 the offers tab.
    for (int i = 0; i < 2; ++i) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(pages);
        sheet->set_PageControl(pages);
        sheet->set_Caption(captions[i].second);
        sheets[i] = sheet;
    }
    // The tabs change their captions with the form's language.
    pages->set_Captions_A({captions[0].first, captions[1].first});
    pages->set_Captions_L({captions[0].second, captions[1].second});
    int offer_tops[2] = {8, 8};
    for (const T_Item_Field& f : Set_Offer_Fields()) {
        f_ctrls.emplace(
            f.Id, Make_Item_Field(this, sheets[1], f, 8 + 410 * f.Column, offer_tops[f.Column]));
        offer_tops[f.Column] += Item_Field_Height(f);
    }
    Add_Components_Grid(sheets[0]);

    // Both fields stay in the record but are filled by code, so the operator never sees them.
    for (const char* id : {"ITEM_TYPE", "ITEM_ACTV"})
        Ctrl(id)->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // ITEM_IDValidate derives both values from the item id, so they are display only.
    for (const char* id : {"ID_LEVEL", "DETAILED"})
        Ctrl(id)->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    // A new record starts as a set with ITEM_ACTV "0"; the save handler below covers records that
    // did not start that way.
    Ctrl("ITEM_TYPE")->set_OnInitData([](O_Control* c) { c->set_AsText(Item_Type_Set); });
    Ctrl("ITEM_ACTV")->set_OnInitData([](O_Control* c) { c->set_AsText("0"); });
    // Two separate paths reach a record, the key with its search and the navigation, and each
    // needs its own filter to stay within sets.
    Restrict_Item_Types(*key, "ITEM_TYPE=" + Sql_Text_Literal(Item_Type_Set));
    set_navigation_filter("ITEM_TYPE = " + Sql_Text_Literal(Item_Type_Set));
    key->set_OnValidate([this](O_Control* sender, T_Logic& ok) { ITEM_IDValidate(sender, ok); });
    f_prop->Before_Save = [this](T_Logic& ok) {
        // Whatever the form was opened on, what it saves is a set.
        Ctrl("ITEM_TYPE")->set_AsText(Item_Type_Set);
        // Only an empty value is filled, so the state of a loaded set is kept.
        if (Ctrl("ITEM_ACTV")->Empty_Data() == Logic_True) Ctrl("ITEM_ACTV")->set_AsText("0");
        Check_Quantities(ok);
    };
}

void TD_E_IT_SETS::Add_Components_Grid(plat::WinControl* parent) {
    f_grid = plat::Make<O_Grid>(this);
    f_grid->set_Name("GRID");
    f_grid->set_Parent(parent);
    f_grid->set_ID("GRID");
    f_grid->SetBounds(8, 8, 816, 300);
    // NAME_COL and HAS_PACKING have no field and so are never saved: one shows the component's
    // name, the other carries a mark between two validations.
    const T_Master_Column columns[] = {
        {"REL_IT_ID", "REL_IT_ID", IS_EDIT_COLUMN, "رقم الصنف", "Item No.", "ST_ITEM"},
        {"NAME_COL", "", IS_TEXT_COLUMN, "إسم الصنف", "Item Name"},
        {"QTY_COL", "ITEM_QTY", IS_NUM_EDIT, "الكمية", "Qty"},
        {"REL_PACKING_DESCR_COL", "PACKING_ID", IS_EDIT_COLUMN, "العبوة", "Packing", "ST_PACKING"},
        {"REL_P_UNITS_COL", "PACK_UNITS", IS_NUM_EDIT, "الكمية", "Qty"},
        {"HAS_PACKING", "", IS_TEXT_COLUMN, "", ""},
    };
    Add_Item_Grid_Columns(*f_grid, columns);
    // PACK_UNITS is still a saved field although its column is hidden.
    for (const char* id : {"REL_P_UNITS_COL", "HAS_PACKING"})
        f_grid->get_column_by_id(id)->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    f_grid->get_column_by_id("REL_P_UNITS_COL")->set_Decimals(3);
    O_Column* item = f_grid->get_column_by_id("REL_IT_ID");
    // Only stock and non-stock items can be components, so a set cannot contain another set. The
    // brackets hold the Or together when the condition is joined to others with And.
    Restrict_Item_Types(*item, "(ITEM_TYPE=" + Sql_Text_Literal(Item_Type_Stock) +
                                   " Or ITEM_TYPE=" + Sql_Text_Literal(Item_Type_Non_Stock) + ")");
    item->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        REL_IT_IDValidate(col, row, ok);
    };
    O_Column* packing = f_grid->get_column_by_id("REL_PACKING_DESCR_COL");
    // The filter is built at each search, since the packings on offer depend on the component item
    // of the current row.
    packing->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        const int row = f_grid->Current_Row();
        c->set_SQL_Where("A.ITEM_ID = " +
                         Sql_Text_Literal(Trim_Text(f_grid->Get_astext("REL_IT_ID", row))));
    });
    packing->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        Packing_Validate(col, row, ok);
    };
    // A component row is keyed by the set's id, read from the form when the grid asks for it, so a
    // newly typed id is used. The component's own id is in REL_IT_ID.
    f_grid->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("ITEM_ID", Trim_Text(Ctrl("ITEM_ID")->AsText()));
    };
    f_grid->set_Table_Info_Name("ST_ITEM_SET_TBL");
}

// Gives null for an unknown id, but the calls in this form use the result unchecked; an id renamed
// in the field lists must be renamed in those calls as well.
O_Control* TD_E_IT_SETS::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

void TD_E_IT_SETS::ITEM_IDValidate(O_Control* sender, T_Logic& ok) {
    // An unchanged id returns before the load, so leaving the field again does not touch what has
    // been entered since.
    if (sender->Is_Value_Changed() != Logic_True) return;
    // An item that is no set is looked up before the filtered load, which would take it for a
    // new set.
    std::string type;
    // Only an item whose type was read and differs is refused. When no type can be read the id
    // goes on to Valid_Id, which is what lets a new set be entered.
    if (Get_Item_Type(session_id(), Trim_Text(sender->AsText()), type) == 0 &&
        type != Item_Type_Set) {
        Show_Error_Msg(Language(), Not_An_Item_Set);
        ok = Logic_False;
        return;
    }
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    // This runs after the load so that the values derived from the id replace the loaded ones. The
    // level comes from the dictionary's id format, or is 1 when there is no dictionary.
    Set_Detailed(sender, Ctrl("DETAILED"));
    const O_Dict* dict = get_dict("ST_ITEM");
    Ctrl("ID_LEVEL")->set_AsInt(dict != nullptr ? dict->Format().Get_Level(sender->AsText()) : 1);
}

// Besides checking the component item, this fills the row's name in both languages and records
// whether the item has packings.
void TD_E_IT_SETS::REL_IT_IDValidate(O_Column* column, int row, T_Logic& ok) {
    O_Flds item;
    if (Valid_Cell_Id(column, row, &item, Logic_True) != 0) {
        ok = Logic_False;
        return;
    }
    const std::string item_id = Trim_Text(f_grid->Get_astext("REL_IT_ID", row));
    O_Flds key, names;
    key.Add_Text_Fld("ITEM_ID", item_id);
    if (!item_id.empty() &&
        Get_Rec(session_id(), "ST_ITEM_TBL", &key, "ANAME,LNAME", "", names) == 0) {
        f_grid->Set_atext("NAME_COL", row, names.get_text("ANAME"));
        f_grid->Set_ltext("NAME_COL", row, names.get_text("LNAME"));
    }
    // Whether the packing list of the dictionary holds packings of the item.
    bool has_packing = false;
    if (const O_Dict* packings = get_dict("ST_PACKING"); packings != nullptr && !item_id.empty())
        has_packing = Get_Rec_Count(session_id(), packings->Table_Info(),
                                    "ITEM_ID = " + Sql_Text_Literal(item_id)) > 0;
    // The mark is rewritten for every accepted item, so none is left over from the row's previous
    // one. An item with three packings gives "1"; an item without packings, an empty id or a
    // missing dictionary gives "0".
    f_grid->Set_astext("HAS_PACKING", row, has_packing ? "1" : "0");
}

void TD_E_IT_SETS::Packing_Validate(O_Column* column, int row, T_Logic& ok) {
    if (f_grid->Get_astext("HAS_PACKING", row) != "1") return;
    // The packing is optional, so an empty cell passes.
    if (f_grid->Empty_Cell("REL_PACKING_DESCR_COL", row) == Logic_True) return;
    O_Flds packing;
    if (Valid_Cell_Id(column, row, &packing, Logic_True) != 0) {
        ok = Logic_False;
        return;
    }
    // The packing's ITEM_ID must equal the row's component, compared without surrounding blanks: a
    // packing of A10 passes on a row of A10 and is refused with 1035 on a row of B20. A packing
    // record without that field cannot be compared and passes.
    const O_Fld* owner = packing.Fld_Is_Exist("ITEM_ID");
    if (owner == nullptr ||
        Trim_Text(owner->AsText()) == Trim_Text(f_grid->Get_astext("REL_IT_ID", row)))
        return;
    Show_Error_Msg(Language(), Packing_Not_For_Item);
    ok = Logic_False;
}

// Rows count from 1 and wholly empty ones are skipped. With row 1 complete, row 2 empty and row 3
// holding an item but no quantity, row 3 stops the save with message 1033. The first such row ends
// the check, so one message is shown, and ok is never set back to true.
void TD_E_IT_SETS::Check_Quantities(T_Logic& ok) {
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        if (f_grid->Empty_Row(row) == Logic_True) continue;
        if (f_grid->Empty_Cell("QTY_COL", row) != Logic_True) continue;
        Show_Error_Msg(Language(), Set_Qty_Missing);
        ok = Logic_False;
        return;
    }
}

}  // namespace qzv
