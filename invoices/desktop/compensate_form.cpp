// The compensation document form: layout, row entry, save and delete, and the print per invoice.
#include "invoices/desktop/compensate_form.h"

#include <utility>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/item_grid_rows.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/desktop/compensate_inv_items_form.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using MC = T_Master_Ctrl;

// Built on the first call and shared by reference afterwards. The order of the entries is the
// order on the form, since Add_Header places them from top to bottom. The handlers look controls
// up by Id, which may differ from the table field: LOC_ID is saved as SL_LOC_ID. A changed Id must
// be changed in the handlers and in print_separate_invoices too.
const std::vector<T_Master_Field>& Compensate_Header_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DS_COMPENSATE",
         .Field = "DS_COMPENSATE",
         .Kind = MC::Edit,
         .ACaption = "رقم مستند التعويض",
         .LCaption = "Compensate Doc No",
         .Dict_Id = "DS_COMPENSATE",
         .Key_Order = 1},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = MC::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date"},
        {.Id = "VOID",
         .Field = "VOID",
         .Kind = MC::Check,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = MC::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        {.Id = "DS_SHIPMENT",
         .Field = "DS_SHIPMENT",
         .Kind = MC::Edit,
         .ACaption = "رقم البوليصة",
         .LCaption = "Shipment",
         .Dict_Id = "DS_SHIPMENT"},
        {.Id = "DISTR_ID",
         .Field = "DISTR_ID",
         .Kind = MC::Edit,
         .ACaption = "رقم الموزع",
         .LCaption = "Distr id.",
         .Display = true},
        {.Id = "DISTR_NAME_DISPLAY",
         .Field = "",
         .Kind = MC::Edit,
         .ACaption = "اسم الموزع",
         .LCaption = "Distr. Name",
         .Saved = false,
         .Display = true},
        {.Id = "DESCR",
         .Field = "ANAME",
         .Kind = MC::Edit,
         .ACaption = "ملاحظات",
         .LCaption = "Remarks",
         .Field_Latin = "LNAME"},
        {.Id = "ST_DAMAGE_DOC",
         .Field = "ST_DAMAGE_DOC",
         .Kind = MC::Edit,
         .ACaption = "سند الهالك",
         .LCaption = "Damage Voucher",
         .Dict_Id = "ST_DAM_VOU_ID",
         .Display = true},
    };
    return fields;
}

// A column of the lines grid: id, kind, field (empty: not saved), captions, dictionary, mode.
struct Compensate_Column {
    const char* Id;
    T_Control_Type Kind;
    // An empty field also turns saving off: Add_Lines_Grid derives set_Saved from it, so a column
    // kept for display needs no flag of its own.
    const char* Field;
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id;
    // Any mode other than Comp_Edited is also forced on the column.
    T_Control_Mode Mode;
};

constexpr T_Control_Mode Comp_Edited = CONTROL_IS_EDITED;
constexpr T_Control_Mode Comp_Shown = CONTROL_IS_DISPLAYED_NON_STOP;
constexpr T_Control_Mode Comp_Hidden = CONTROL_IS_ALWAYS_HIDDEN;

// The handlers find columns by these ids and use the result without a null check, so an id renamed
// here must be renamed there. The hidden INV_QTY, ST_QTY and BALANCE_QTY are filled by
// ITEM_ID_Valid and saved with the row.
constexpr Compensate_Column Compensate_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م.", "No", "", Comp_Shown},
    {"REMARKS", IS_EDIT, "ANAME", "الوصف", "Descr.", "", Comp_Edited},
    {"ITEM_DOC_TYPE", IS_COMBO, "ITEM_DOC_TYPE", "نوع المستند", "Doc Type", "", Comp_Edited},
    {"INV_ID", IS_EDIT, "INV_ID", "رقم الفاتورة", "Invoice", "AR_CREDIT_INV", Comp_Edited},
    {"ST_DOC_ID", IS_EDIT, "ST_DOC_ID", "السند المخزني", "Stock Vou.", "ST_OUT_SAL_VOU_ID",
     Comp_Edited},
    {"ITEM_ID", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item Id", "ST_ITEM", Comp_Edited},
    {"ITEM_NAME", IS_TEXT_COLUMN, "", "اسم الصنف", "Item Name", "", Comp_Shown},
    {"QTY", IS_NUM_EDIT, "QTY", "الكمية", "Qty", "", Comp_Edited},
    {"INV_QTY", IS_NUM_EDIT, "INV_QTY", "", "", "", Comp_Hidden},
    {"ST_QTY", IS_NUM_EDIT, "ST_QTY", "", "", "", Comp_Hidden},
    {"BALANCE_QTY", IS_NUM_EDIT, "BALANCE_QTY", "", "", "", Comp_Hidden},
    {"GIFT_TYPE", IS_EDIT, "GIFT_TYPE", "", "", "", Comp_Hidden},
    {"ITEM_ISSUE_TYPE", IS_COMBO, "ITEM_ISSUE_TYPE", "النوع", "Issue Type", "", Comp_Edited},
    {"INV_DS_SHIPMENT", IS_EDIT, "", "بوليصة المستند", "Doc Shipment", "", Comp_Shown},
    {"SHIPMENT_DISTR_ID", IS_EDIT, "DISTR_ID", "موزع البوليصة", "Shipment Distr", "", Comp_Shown},
};

// Sets the field of the saved row, added when the row lacks it.
void Compensate_Set_Fld(O_Flds& flds, std::string_view name, std::string_view text) {
    // An existing field is overwritten, so the same name is not added to the row twice.
    if (O_Fld* fld = flds.Fld_By_Name(name))
        fld->set_AsText(text);
    else
        flds.Add_Text_Fld(name, text);
}

}  // namespace

TT_DS_COMPENSATE::TT_DS_COMPENSATE(plat::Component* owner) : O_DEForm(owner) {}

TT_DS_COMPENSATE::~TT_DS_COMPENSATE() = default;

// The parameters are loaded before the base Create because DS_Param uses ds_Params without a null
// check, and the initial value of LOC_ID goes through DS_Param. ok_done starts false and turns
// true in After_Commit.
void TT_DS_COMPENSATE::Create() {
    ds_Params.reset(plat::Make<TC_SA_Params>(nullptr, session_id()));
    ds_Params->Load_Parameters();
    O_DEForm::Create();
    ok_done = Logic_False;
}

// The order matters at the end: Bind_Events dereferences header controls and grid columns
// directly, so Add_Header and Add_Lines_Grid must have made them before it runs.
void TT_DS_COMPENSATE::Design() {
    set_Name("T_DS_COMPENSATE");
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_COMPENSATE");
    f_prop->set_Master_Table_Info_name("DS_COMPENSATE_TBL");
    // The id of a header control from Compensate_Header_Fields, not a table field; the two happen
    // to be spelled alike.
    f_prop->set_Date_ctrl_Id("DOC_DATE");
    f_prop->set_Show_In_Area(true);
    f_prop->set_Confirm_Close(false);
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("مستند التعويض", "Compensate Doc");
    Add_Header();
    Add_Lines_Grid();
    SetBounds(0, 0, 1000, 620);
    // The printing step of print_separate_invoices is held as a replaceable function; by default
    // it prints the filled form.
    Print_Inv_Items = [](TDS_Compensate_inv_items& form) { form.Do_Print_Form(&form); };
    Bind_Events();
}

// Visible fields step down by 26 from 40. A hidden field takes no space: DS_COMPENSATE is at 40,
// DOC_DATE at 66, hidden VOID at 92 and LOC_ID at 92 as well. The last field, ST_DAMAGE_DOC, lands
// at 222, above the grid that starts at 300; more header fields have to fit in that gap.
void TT_DS_COMPENSATE::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Compensate_Header_Fields()) {
        Make_Master_Field_Ctrl(*this, this, field, top);
        if (!field.Hidden) top += 26;
    }
    // A new document starts on today's date, the date of the damage voucher it writes.
    if (auto* date = dynamic_cast<O_Date_EDIT*>(Ctrl("DOC_DATE"))) date->set_Init_Today(true);
}

void TT_DS_COMPENSATE::Add_Lines_Grid() {
    f_grid = plat::Make<O_Grid>(this);
    f_grid->set_Name("ITEMS_GRID");
    f_grid->set_Parent(this);
    f_grid->set_ID("ITEMS_GRID");
    f_grid->SetBounds(10, 300, 980, 300);
    for (const Compensate_Column& c : Compensate_Columns) {
        O_Column* column = f_grid->Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        // A combo holds one code in both languages.
        if (c.Kind == IS_COMBO) column->set_Fld_Name_Latin(c.Field);
        // ITEM_NAME and INV_DS_SHIPMENT have no field, so they are shown but not stored. Code that
        // needs them after a reload must fill them again or fall back, as Grid_Rows does for the
        // shipment.
        column->set_Saved(*c.Field != '\0');
        if (*c.Dict_Id != '\0') column->set_Dict_ID(c.Dict_Id);
        if (c.Kind == IS_NUM_EDIT) column->set_Data_Type(IS_NUMBER);
        column->set_Ctrl_Org_Mode(c.Mode);
        if (c.Mode != Comp_Edited) column->Force_Mode(c.Mode);
    }
    O_Column* remarks = Col("REMARKS");
    // The table gives REMARKS only ANAME; the Latin text goes to LNAME, so the description is kept
    // per language.
    remarks->set_Fld_Name_Latin("LNAME");
    remarks->set_Single_Value(Logic_False);
    // The cast is unchecked and relies on ITEM_DOC_TYPE being declared IS_COMBO in
    // Compensate_Columns; the same holds for ITEM_ISSUE_TYPE below.
    auto* doc_type = static_cast<O_Combo_Column*>(Col("ITEM_DOC_TYPE"));
    // The same code is given for both languages, so comparing the cell with Compensate_Inv_Doc or
    // Compensate_Vou_Doc works whichever language the form runs in.
    doc_type->Add_Item(Compensate_Inv_Doc, Compensate_Inv_Doc, "فاتورة", "Invoice");
    doc_type->Add_Item(Compensate_Vou_Doc, Compensate_Vou_Doc, "سند مخزني", "Stock");
    auto* issue = static_cast<O_Combo_Column*>(Col("ITEM_ISSUE_TYPE"));
    issue->Add_Item("0", "0", "نواقص", "Shortage");
    issue->Add_Item("1", "1", "هالك", "Damage");
    // A row is a row once its kind of document is chosen.
    f_grid->set_Row_Key_Col_Id("ITEM_DOC_TYPE");
    f_grid->set_Table_Info_Name("DS_COMPENSATE_DETAIL_TBL");
    f_grid->set_Max_Entry_Lines(1000);
}

// Null when there is no such component or it is not an O_Control. Ctrl_Text and set_Ctrl_Text
// allow for that; Bind_Events does not and needs its ids to exist.
O_Control* TT_DS_COMPENSATE::Ctrl(std::string_view id) const {
    return dynamic_cast<O_Control*>(Find_Component(std::string(id)));
}

std::string TT_DS_COMPENSATE::Ctrl_Text(std::string_view id) const {
    // A zero-padded code shows an empty control as zeros: that is no code.
    O_Control* control = Ctrl(id);
    if (control == nullptr || control->Empty_Data() == Logic_True) return std::string();
    return Trim_Text(control->AsText());
}

// An unknown id is ignored without a message.
void TT_DS_COMPENSATE::set_Ctrl_Text(std::string_view id, std::string_view text) {
    if (O_Control* control = Ctrl(id)) control->set_AsText(text);
}

O_Column* TT_DS_COMPENSATE::Col(std::string_view id) const { return f_grid->get_column_by_id(id); }

std::string TT_DS_COMPENSATE::Cell_Text(std::string_view col_id, int row) const {
    // A code column of zero-padded codes shows an empty cell as zeros: that is no code.
    if (Col(col_id)->Empty_Cell(row) == Logic_True) return std::string();
    return Trim_Text(f_grid->Get_astext(col_id, row));
}

// A missing parameter reads as empty text, so callers cannot tell it from one that is set but
// empty.
std::string TT_DS_COMPENSATE::DS_Param(std::string_view key) {
    O_Abs_Property* param = ds_Params->Param_By_Key(key);
    return param != nullptr ? param->AsText() : std::string();
}

// ---- Events ----------------------------------------------------------------------------------

void TT_DS_COMPENSATE::Bind_Events() {
    // Before_Save does the stock work as well as the checks. The delete is split in two:
    // Before_Delete reads the stored rows, After_Delete undoes them.
    f_prop->Before_Save = [this](T_Logic& r) { O_DEFrmProp1Before_Save(r); };
    f_prop->Before_Delete = [this](T_Logic& r) { O_DEFrmProp1Before_Delete(r); };
    f_prop->After_Delete = [this](T_Logic& r) { O_DEFrmProp1After_Delete(r); };
    f_prop->After_Commit = [this](plat::Component* s) { O_DEFrmProp1After_Commit(s); };
    f_prop->After_Rollback = [this](plat::Component*) {
        // The damage voucher the save wrote or removed is back as it was.
        set_Ctrl_Text("ST_DAMAGE_DOC", f_damage_before_save);
    };

    Ctrl("DS_COMPENSATE")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        // An unchanged number skips Valid_Id, but the names below are still shown when the record
        // exists. A failed Valid_Id returns first, so no names are read for a refused number.
        if (sender->Is_Value_Changed() == Logic_True) {
            if (const int error = Valid_Id(sender); error != 0) {
                Execute_Error(error);
                ok = Logic_False;
                return;
            }
        }
        // Also when the framework read the record before this handler ran.
        if (RecExist() == Logic_True) Show_Stored_Names();
    });
    O_Control* shipment = Ctrl("DS_SHIPMENT");
    shipment->set_OnValidate([this](O_Control* s, T_Logic& ok) { DS_SHIPMENT_Validate(s, ok); });
    // The search offers shipments whose status is '1' or above, compared as text.
    shipment->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.SHIPMENT_STATUS >= " + Sql_Text_Literal("1"));
    });
    Ctrl("VOID")->set_OnInitData([](O_Control* s) { s->set_AsText("0"); });
    Ctrl("LOC_ID")->set_OnInitData(
        [this](O_Control* s) { s->set_AsText(DS_Param("SA_DEF_SL_LOC")); });

    // The document kind is chosen first, then its invoice or voucher, then the item.
    Col("ITEM_DOC_TYPE")->On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
        ok = Bool_To_Logic(Cell_Text("INV_ID", row).empty() && Cell_Text("ST_DOC_ID", row).empty());
    };
    // Each of the two columns opens only for its own kind of document. The kind is copied into the
    // handler because the pair it comes from lives no longer than the loop. Together with the
    // check on ITEM_DOC_TYPE, which closes once either number is entered, this keeps a row's kind
    // and its document number in step.
    for (const auto& [id, kind] :
         {std::pair{"INV_ID", Compensate_Inv_Doc}, std::pair{"ST_DOC_ID", Compensate_Vou_Doc}})
        Col(id)->On_PreValid = [this, doc_kind = kind](O_Column*, int row, T_Logic& ok) {
            ok = Bool_To_Logic(Cell_Text("ITEM_DOC_TYPE", row) == doc_kind);
        };
    Col("ITEM_ID")->On_PreValid = [this](O_Column* column, int row, T_Logic& ok) {
        // The item waits for the document number, because both the item search and the quantities
        // read in ITEM_ID_Valid depend on it.
        ok = Bool_To_Logic(!Cell_Text("INV_ID", row).empty() ||
                           !Cell_Text("ST_DOC_ID", row).empty());
        // The item is searched among the lines of the row's document.
        column->set_Search_ID(Cell_Text("ITEM_DOC_TYPE", row) == Compensate_Inv_Doc
                                  ? "S_ST_ITEM_INV"
                                  : "S_ST_ITEM_ST_VOU");
    };
    Col("ITEM_ID")->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        // The search event carries no row, so the row is taken from the grid's current position.
        const int row = f_grid->Current_Row();
        if (Cell_Text("ITEM_DOC_TYPE", row) == Compensate_Inv_Doc)
            c->set_SQL_Where("B.DOC_ID = " + Sql_Text_Literal(Cell_Text("INV_ID", row)) +
                             " and B.DOC_TYPE = " + Sql_Text_Literal(Compensate_Inv_Doc));
        else
            c->set_SQL_Where("B.VOU_ID = " + Sql_Text_Literal(Cell_Text("ST_DOC_ID", row)) +
                             " and B.TRANS_TYPE=" + Sql_Text_Literal(Compensate_Vou_Doc));
    });
    Col("INV_ID")->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        const std::string shipment = Ctrl_Text("DS_SHIPMENT");
        // A shipment in the header narrows the search to its own invoices; without one the search
        // has no condition.
        c->set_SQL_Where(shipment.empty() ? "" : "A.DS_SHIPMENT= " + Sql_Text_Literal(shipment));
    });
    Col("ST_DOC_ID")->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        const std::string shipment = Ctrl_Text("DS_SHIPMENT");
        // Unlike the invoice search, this one keeps a condition on the voucher's shipment even
        // when the header names none.
        c->set_SQL_Where(shipment.empty()
                             ? "A.DS_SHIPMENT> " + Sql_Text_Literal("00000000000000000000")
                             : "A.DS_SHIPMENT= " + Sql_Text_Literal(shipment));
    });
    Col("INV_ID")->On_Valid = [this](O_Column*, int row, T_Logic& ok) { INV_ID_Valid(row, ok); };
    Col("ST_DOC_ID")->On_Valid = [this](O_Column*, int row, T_Logic& ok) {
        ST_DOC_ID_Valid(row, ok);
    };
    Col("ITEM_ID")->On_Valid = [this](O_Column*, int row, T_Logic& ok) { ITEM_ID_Valid(row, ok); };
    Col("QTY")->On_Valid = [this](O_Column*, int row, T_Logic& ok) { QTY_Valid(row, ok); };
    f_grid->Saved_Flds_Event = [this](O_Flds& flds) {
        // An empty header value is skipped, so it does not blank a field the row already has.
        for (const char* id : {"DISTR_ID", "DS_SHIPMENT"})
            if (const std::string text = Ctrl_Text(id); !text.empty())
                Compensate_Set_Fld(flds, id, text);
        // Handled apart from the loop above because a missing field has to be added as a date,
        // while Compensate_Set_Fld would add it as text.
        if (O_Fld* date = flds.Fld_By_Name("DOC_DATE"))
            date->set_AsText(Ctrl_Text("DOC_DATE"));
        else
            flds.Add_Date_Fld("DOC_DATE", Ctrl_Text("DOC_DATE"));
    };
}

void TT_DS_COMPENSATE::Show_Stored_Names() {
    // Kept so that it can be put back at the end: writing the names below could otherwise mark a
    // document that was only opened as changed.
    const T_Logic changed = DataChanged();
    O_Flds shipment;
    // A failed read leaves the name as it is and shows no message, since the name is for display
    // and must not stop the document from opening.
    if (Read_Compensation_Shipment(session_id(), Ctrl_Text("DS_SHIPMENT"), shipment) == 0)
        set_Ctrl_Text("DISTR_NAME_DISPLAY",
                      Trim_Text(shipment.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        O_Flds item;
        // The outcome is dropped on purpose: a stored row whose item cannot be read does not
        // refuse anything here. The quantities are not read again either; that happens in
        // ITEM_ID_Valid.
        T_Logic found = Logic_True;
        Read_Grid_Row_Item(*f_grid, *Col("ITEM_ID"), row, "", item, found);
    }
    // Names shown are no change of the document.
    set_DataChanged(changed);
}

// Reads the shipment and copies its distributor's number and name, the name in the form's
// language, into the display controls. If the read fails, the message is shown, the entry is
// refused and the distributor controls are not touched.
void TT_DS_COMPENSATE::DS_SHIPMENT_Validate(O_Control* sender, T_Logic& ok) {
    const std::string shipment = Trim_Text(sender->AsText());
    if (shipment.empty()) return;
    O_Flds row;
    if (const int read = Read_Compensation_Shipment(session_id(), shipment, row); read != 0) {
        Show_Error_Msg(Language(), read);
        ok = Logic_False;
        return;
    }
    set_Ctrl_Text("DISTR_ID", Trim_Text(row.get_text("DISTR_ID")));
    set_Ctrl_Text("DISTR_NAME_DISPLAY",
                  Trim_Text(row.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
}

// Serves both document columns, as ST_DOC_ID_Valid forwards here. The row's kind decides which
// number is read: a row of kind Compensate_Vou_Doc takes ST_DOC_ID, an invoice row INV_ID. The
// header's shipment is passed to the read along with the number, and a non-zero result refuses the
// cell.
void TT_DS_COMPENSATE::INV_ID_Valid(int row, T_Logic& ok) {
    const bool invoice = Cell_Text("ITEM_DOC_TYPE", row) == Compensate_Inv_Doc;
    const std::string doc_id = Cell_Text(invoice ? "INV_ID" : "ST_DOC_ID", row);
    if (doc_id.empty()) return;
    O_Flds doc;
    if (const int read =
            Read_Compensated_Doc(session_id(), invoice ? Compensate_Inv_Doc : Compensate_Vou_Doc,
                                 doc_id, Ctrl_Text("DS_SHIPMENT"), doc);
        read != 0) {
        Show_Error_Msg(Language(), read);
        ok = Logic_False;
        return;
    }
    // The document's own shipment is kept on the row because Grid_Rows prefers it to the header's.
    f_grid->Set_astext("INV_DS_SHIPMENT", row, Trim_Text(doc.get_text("DS_SHIPMENT")));
    f_grid->Set_astext("SHIPMENT_DISTR_ID", row, Trim_Text(doc.get_text("SHIPMENT_DISTR_ID")));
}

void TT_DS_COMPENSATE::ST_DOC_ID_Valid(int row, T_Logic& ok) { INV_ID_Valid(row, ok); }

int TT_DS_COMPENSATE::Get_Inv_Item_Qty(int row) {
    long double inv_qty = 0, st_qty = 0;
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function. The cells are written only after a successful read, so a failure leaves the
    // earlier quantities in place.
    const int read = qzv::Get_Inv_Item_Qty(session_id(), Cell_Text("INV_ID", row),
                                           Cell_Text("ITEM_ID", row), inv_qty, st_qty);
    if (read != 0) return read;
    f_grid->Set_asnum("INV_QTY", row, inv_qty);
    f_grid->Set_asnum("ST_QTY", row, st_qty);
    return 0;
}

int TT_DS_COMPENSATE::Get_St_Vou_Item_Qty(int row) {
    long double qty = 0;
    const int read = qzv::Get_St_Vou_Item_Qty(session_id(), Cell_Text("ST_DOC_ID", row),
                                              Cell_Text("ITEM_ID", row), qty);
    if (read != 0) return read;
    // A voucher gives a single quantity, so both columns receive it. QTY_Valid can then test
    // ST_QTY without asking for the row's kind.
    f_grid->Set_asnum("INV_QTY", row, qty);
    f_grid->Set_asnum("ST_QTY", row, qty);
    return 0;
}

// The steps depend on each other: the item must be read first, then its quantities in the row's
// document, then its stock balance. A failure at either of the first two ends the method, so the
// balance is not updated for a refused item.
void TT_DS_COMPENSATE::ITEM_ID_Valid(int row, T_Logic& ok) {
    O_Flds item;
    if (!Read_Grid_Row_Item(*f_grid, *Col("ITEM_ID"), row, "", item, ok)) return;
    const int read = Cell_Text("ITEM_DOC_TYPE", row) == Compensate_Vou_Doc
                         ? Get_St_Vou_Item_Qty(row)
                         : Get_Inv_Item_Qty(row);
    if (read != 0) {
        Show_Error_Msg(Language(), read);
        ok = Logic_False;
        return;
    }
    // The balance is taken in the store of SA_DEF_ST, the same store Compensate_Rows works on.
    f_grid->Set_asnum(
        "BALANCE_QTY", row,
        Get_Item_Stock_Balance(session_id(), DS_Param("SA_DEF_ST"), Cell_Text("ITEM_ID", row)));
}

void TT_DS_COMPENSATE::QTY_Valid(int row, T_Logic& ok) {
    O_Column* qty = Col("QTY");
    // Only the increase over the old value is tested, not the whole quantity. With an old value of
    // 2 and ST_QTY of 3, entering 5 adds 3 and passes, while 6 adds 4 and is refused with
    // Compensate_Msg_Qty_Above.
    const long double added = qty->Get_AsNum(row) - Str_To_Num(qty->Get_Old_Value_astext(row));
    if (added > f_grid->Get_asnum("ST_QTY", row)) {
        Show_Error_Msg(Language(), Compensate_Msg_Qty_Above);
        ok = Logic_False;
    }
}

// ---- Rows, save and delete -------------------------------------------------------------------

std::vector<T_Compensation_Row> TT_DS_COMPENSATE::Grid_Rows() const {
    std::vector<T_Compensation_Row> rows;
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        // A row without an item is left out, even when its kind and document number are filled in.
        if (Cell_Text("ITEM_ID", row).empty()) continue;
        std::string shipment = Cell_Text("INV_DS_SHIPMENT", row);
        // The row's shipment is not saved with the line, so a row may reach this point without one
        // and then counts under the header's shipment.
        if (shipment.empty()) shipment = Ctrl_Text("DS_SHIPMENT");
        // Doc_Id is read from the header control, so a new document must have its number before
        // the rows are gathered; Before_Save sees to that.
        rows.push_back({.Item_Doc_Type = Cell_Text("ITEM_DOC_TYPE", row),
                        .Inv_Id = Cell_Text("INV_ID", row),
                        .St_Doc_Id = Cell_Text("ST_DOC_ID", row),
                        .Item_Id = Cell_Text("ITEM_ID", row),
                        .Doc_Id = Ctrl_Text("DS_COMPENSATE"),
                        .Qty = f_grid->Get_asnum("QTY", row),
                        .Issue_Type = Cell_Text("ITEM_ISSUE_TYPE", row),
                        .Shipment = shipment});
    }
    return rows;
}

// Undo works on f_stored_rows alone, an existing document passes both its stored and its present
// rows, and a new one applies the grid's rows. A new document without item rows runs nothing and
// returns 0. f_stored_rows must be filled beforehand by Before_Save or Before_Delete.
int TT_DS_COMPENSATE::Compensate_Rows(int mode) {
    std::string damage_id = Ctrl_Text("ST_DAMAGE_DOC");
    const std::string store = DS_Param("SA_DEF_ST");
    int result = 0;
    if (mode == Compensate_Undo) {
        result = Run_Compensation(session_id(), store, f_stored_rows, damage_id, Compensate_Undo);
    } else if (RecExist() == Logic_True) {
        // What the stored rows took off comes back before the rows are applied again.
        result = Run_Compensation_Again(session_id(), store, f_stored_rows, Grid_Rows(), damage_id);
    } else if (const std::vector<T_Compensation_Row> rows = Grid_Rows(); !rows.empty()) {
        result = Run_Compensation(session_id(), store, rows, damage_id, Compensate_Apply);
    }
    // The compensation may change the voucher number it is given. The control takes the new value
    // only on success, so after an error it still shows the old one.
    if (result == 0) set_Ctrl_Text("ST_DAMAGE_DOC", damage_id);
    return result;
}

int TT_DS_COMPENSATE::Refresh_Shipments(const std::vector<T_Compensation_Row>& rows) {
    // The stored rows' shipments too: they got back what the document took off them.
    std::vector<T_Compensation_Row> all = f_stored_rows;
    // The lists are joined without removing repeats. If the stored rows name shipment A and the
    // grid now names B, both are refreshed; an unchanged row's shipment is passed twice.
    all.insert(all.end(), rows.begin(), rows.end());
    return Refresh_Compensated_Shipments(session_id(), all);
}

// Runs in a fixed order: complete the rows, remember the present state, read the stored rows or
// take a number, move the stock, refresh the shipments. The first error skips the remaining steps,
// is shown once and makes the result false.
void TT_DS_COMPENSATE::O_DEFrmProp1Before_Save(T_Logic& result) {
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        if (Cell_Text("ITEM_ID", row).empty()) continue;
        // Filled in before Grid_Rows runs and the rows are saved; values that came from the row's
        // own document are kept.
        if (Cell_Text("INV_DS_SHIPMENT", row).empty())
            f_grid->Set_astext("INV_DS_SHIPMENT", row, Ctrl_Text("DS_SHIPMENT"));
        if (Cell_Text("SHIPMENT_DISTR_ID", row).empty())
            f_grid->Set_astext("SHIPMENT_DISTR_ID", row, Ctrl_Text("DISTR_ID"));
    }
    // Taken before Compensate_Rows can change the control, because After_Rollback puts this value
    // back.
    f_damage_before_save = Ctrl_Text("ST_DAMAGE_DOC");
    // Cleared for a new document as well: rows left from an earlier save or delete on this form
    // would otherwise reach Refresh_Shipments.
    f_stored_rows.clear();
    int error = 0;
    // The stored rows have to be read now, before the save replaces them with what the grid holds.
    if (RecExist() == Logic_True)
        error = Read_Compensation_Rows(session_id(), Ctrl_Text("DS_COMPENSATE"), f_stored_rows);
    else
        // The damage voucher names the document: a new one takes its number first.
        error = Fill_Auto_Number_Controls();
    if (error == 0) error = Compensate_Rows(Compensate_Apply);
    if (error == 0) error = Refresh_Shipments(Grid_Rows());
    if (error != 0) Show_Error_Msg(Language(), error);
    result = Bool_To_Logic(error == 0);
}

void TT_DS_COMPENSATE::O_DEFrmProp1Before_Delete(T_Logic& result) {
    // The rows to undo are those the stored document applied, whatever the grid shows now.
    f_damage_before_save = Ctrl_Text("ST_DAMAGE_DOC");
    // Read while the rows still exist; once the document is deleted, After_Delete has only this
    // copy to work from.
    const int error =
        Read_Compensation_Rows(session_id(), Ctrl_Text("DS_COMPENSATE"), f_stored_rows);
    if (error != 0) Show_Error_Msg(Language(), error);
    result = Bool_To_Logic(error == 0);
}

void TT_DS_COMPENSATE::O_DEFrmProp1After_Delete(T_Logic& result) {
    // Relies on the rows Before_Delete put in f_stored_rows. The grid is not consulted, so unsaved
    // edits in it do not affect what is given back.
    int error = Compensate_Rows(Compensate_Undo);
    // The shipments got their goods back: their weights and totals follow as after a save.
    if (error == 0) error = Refresh_Compensated_Shipments(session_id(), f_stored_rows);
    if (error != 0) Show_Error_Msg(Language(), error);
    result = Bool_To_Logic(error == 0);
}

void TT_DS_COMPENSATE::O_DEFrmProp1After_Commit(plat::Component*) {
    // A commit also follows a delete, so the running state is checked: the document prints only
    // after a save, and only when release_On_Close holds. ok_done is set after either kind of
    // commit.
    if (Running_State(foSave) == Logic_True && f_prop->release_On_Close()) Do_Print_Form(this);
    ok_done = Logic_True;
}

// ---- Printing per invoice --------------------------------------------------------------------

void TT_DS_COMPENSATE::print_separate_invoices() {
    // One dialog serves all the documents: its header is filled once, and print clears and refills
    // the rows for each document.
    plat::Owned<TDS_Compensate_inv_items> form =
        Make_Session_Dialog<TDS_Compensate_inv_items>(session_id());
    form->force_Start_Form();
    form->Set_Lang(Language());
    // These three controls have the same ids on both forms, so one id serves for reading and
    // writing.
    for (const char* id : {"DS_SHIPMENT", "DISTR_ID", "DISTR_NAME_DISPLAY"})
        form->set_Ctrl_Text(id, Ctrl_Text(id));
    const std::vector<T_Compensation_Row> rows = Grid_Rows();
    Text_Lines invoices, vouchers;
    for (const T_Compensation_Row& row : rows) {
        // Gathers each document once, in the order it first appears. A row with an invoice number
        // counts as an invoice row even if it has a voucher number too. Rows for invoice A,
        // voucher V and invoice A again give one invoice and one voucher, so two prints.
        if (!row.Inv_Id.empty()) {
            if (invoices.index_of(row.Inv_Id) < 0) invoices.add(row.Inv_Id);
        } else if (!row.St_Doc_Id.empty() && vouchers.index_of(row.St_Doc_Id) < 0) {
            vouchers.add(row.St_Doc_Id);
        }
    }
    // The earlier document's rows must be cleared first, or they would appear on the next print.
    auto print = [&](const std::string& doc_id, bool invoice) {
        form->Clear_Items();
        // In the voucher pass a row with an invoice number is skipped, matching the grouping
        // above; without that test a row holding both numbers would be printed twice.
        for (const T_Compensation_Row& row : rows)
            if ((invoice ? row.Inv_Id : row.St_Doc_Id) == doc_id && (invoice || row.Inv_Id.empty()))
                form->Add_Item_Row(row.Item_Id, row.Qty);
        // The print form has one control for the document number, so a voucher's number is put in
        // INV_ID too.
        form->set_Ctrl_Text("INV_ID", doc_id);
        Print_Inv_Items(*form);
    };
    // All invoices are printed before the first voucher, whatever their order in the grid.
    for (int i = 0; i < invoices.count(); ++i) print(invoices[i], true);
    for (int i = 0; i < vouchers.count(); ++i) print(vouchers[i], false);
    form->Clear_Items();
}

}  // namespace qzv
