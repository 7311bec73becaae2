// The packing document form.
#include "shipments/desktop/shipment_packing_form.h"

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sql_runners.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/ds_module_state.h"
#include "shipments/shipment_moves.h"
#include "shipments/shipment_packing.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using PC = T_Master_Ctrl;

// The order is that of the header from top to bottom. TRANS_TYPE and DS_SHIPMENT_TRANS carry key
// positions 1 and 2 and together identify a document; the type is hidden because this form works
// with one type only. LOC_ID is shown and not saved.
const std::vector<T_Master_Field>& Packing_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "TRANS_TYPE",
         .Field = "TRANS_TYPE",
         .Kind = PC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = "DS_SHIPMENT_TRANS",
         .Field = "DS_SHIPMENT_TRANS",
         .Kind = PC::Edit,
         .ACaption = "رقم السند",
         .LCaption = "Voucher No.",
         .Dict_Id = "DS_SHIPMENT_ADD_PACKING",
         .Key_Order = 2},
        {.Id = "TRANS_DATE",
         .Field = "TRANS_DATE",
         .Kind = PC::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date"},
        {.Id = "LOC_ID",
         .Field = "",
         .Kind = PC::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Saved = false,
         .Display = true},
    };
    return fields;
}

struct T_Packing_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* Field;  // empty: not saved
    const char* ACaption;
    const char* LCaption;
    // A mode other than CONTROL_IS_EDITED is also forced on the column when the grid is built.
    T_Control_Mode Mode;
};

// Only the shipment, the number of packages and the balance weight are typed. The last four
// columns have no field: DS_SHIPMENT_COL_Valid fills them from the shipment, and they are not
// written with the line.
constexpr T_Packing_Column Packing_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "Counter", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_SHIPMENT_COL", IS_EDIT, "DS_SHIPMENT", "البوليصة", "Shipment", CONTROL_IS_EDITED},
    {"NO_OF_PACKING", IS_NUM_EDIT, "NO_OF_PACKING", "عدد الطرود", "No. Of Packing",
     CONTROL_IS_EDITED},
    {"GUID_WEIGHT", IS_NUM_EDIT, "GUID_WEIGHT", "وزن الميزان", "Balance Weight", CONTROL_IS_EDITED},
    {"DISTR_ID", IS_EDIT, "", "رقم العضو", "Distr Id", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_DATE", IS_EDIT, "", "التاريخ", "Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_AMOUNT", IS_NUM_EDIT, "", "القيمة", "ORG. BALANCE", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIP_TOTAL_WEIGHT", IS_NUM_EDIT, "", "الوزن", "Weight", CONTROL_IS_DISPLAYED_NON_STOP},
};

}  // namespace

TT_DS_Shipment_Add_Packing::TT_DS_Shipment_Add_Packing(plat::Component* owner) : O_DEForm(owner) {}

// Builds the form and hooks up saving and deleting. Each works as a pair: the step before reads
// the stored shipments into f_stored, and the step after uses that list to bring the shipments up
// to date.
void TT_DS_Shipment_Add_Packing::Design() {
    set_Name("T_DS_SHIPMENT_ADD_PACKING");
    SetBounds(0, 0, 860, 560);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_SHIPMENT_ADD_PACKING");
    f_prop->set_Dict_ID("DS_SHIPMENT_ADD_PACKING");
    f_prop->set_Master_Table_Info_name("DS_SHIPMENT_TRANS_TBL");
    f_prop->set_Date_ctrl_Id("TRANS_DATE");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("مستند التعبئة", "Packing Document");
    Add_Header();
    Add_Lines_Grid();
    f_prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    f_prop->Before_Delete = [this](T_Logic& result) { O_DEFrmProp1Before_Delete(result); };
    f_prop->After_Delete = [this](T_Logic& result) { O_DEFrmProp1After_Delete(result); };
}

void TT_DS_Shipment_Add_Packing::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Packing_Fields()) {
        f_ctrls.emplace(field.Id, Make_Master_Field_Ctrl(*this, this, field, top));
        // A hidden control takes up no row: TRANS_TYPE and the number are both placed at 40, then
        // the date follows at 66 and the service center at 92.
        if (!field.Hidden) top += 26;
    }
    Ctrl("TRANS_TYPE")->Init_Value().set_AsText(Packing_Trans_Type);
    Ctrl("LOC_ID")->set_OnInitData([](O_Control* c) { c->set_AsText(DS_Def_Srv_Center()); });
    // Runs the initial values once by hand, after they have been set above, so the type and the
    // service center are there from the beginning.
    for (const char* id : {"TRANS_TYPE", "LOC_ID"}) Ctrl(id)->Init_Data();
    // A changed number loads its document; a blank one prepares a new one (numbered at save).
    Ctrl("DS_SHIPMENT_TRANS")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        // Only an unchanged number that is not blank is skipped, which avoids loading the same
        // document again over what has been typed. A blank number goes on to Valid_Id even when it
        // has not changed.
        if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("DS_SHIPMENT_TRANS").empty())
            return;
        if (const int error = Valid_Id(sender); error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
        }
    });
}

void TT_DS_Shipment_Add_Packing::Add_Lines_Grid() {
    SHIPMENT_GRID = plat::Make<O_Grid>(this);
    SHIPMENT_GRID->set_Name("SHIPMENT_GRID");
    SHIPMENT_GRID->set_Parent(this);
    SHIPMENT_GRID->set_ID("SHIPMENT_GRID");
    SHIPMENT_GRID->SetBounds(10, 150, 830, 380);
    for (const T_Packing_Column& c : Packing_Columns) {
        O_Column* column = SHIPMENT_GRID->Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        // The empty field name decides both that no field is set and that the column is not saved,
        // so the two cannot drift apart.
        column->set_Saved(*c.Field != '\0');
        if (c.Kind == IS_NUM_EDIT) {
            column->set_Data_Type(IS_NUMBER);
            // Packages are counted in whole numbers; the weights and the amount get two decimals.
            column->set_Decimals(std::string_view(c.Id) == "NO_OF_PACKING" ? 0 : 2);
        }
        column->set_Ctrl_Org_Mode(c.Mode);
        if (c.Mode != CONTROL_IS_EDITED) column->Force_Mode(c.Mode);
    }
    SHIPMENT_GRID->set_Row_Key_Col_Id("DS_SHIPMENT_COL");
    SHIPMENT_GRID->set_Table_Info_Name("DS_SHIPMENT_TRANS_DETAIL_TBL");
    SHIPMENT_GRID->get_column_by_id("DS_SHIPMENT_COL")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { DS_SHIPMENT_COL_Valid(column, row, ok); };
    // The lines are tied to the header by the same two keys. The number is read from its control
    // each time, so a number given only at saving is picked up as well.
    SHIPMENT_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("TRANS_TYPE", Packing_Trans_Type);
        keys.Add_Text_Fld("DS_SHIPMENT_TRANS", Ctrl_Text("DS_SHIPMENT_TRANS"));
    };
    // The date has no column in the grid, so it is added here to the saved fields from the header.
    SHIPMENT_GRID->Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Date_Fld("TRANS_DATE", Ctrl("TRANS_DATE")->AsDate());
    };
}

O_Control* TT_DS_Shipment_Add_Packing::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

std::string TT_DS_Shipment_Add_Packing::Ctrl_Text(std::string_view id) const {
    O_Control* control = Ctrl(id);
    if (control == nullptr || control->Empty_Data() == Logic_True) return std::string();
    return Trim_Text(control->AsText());
}

// Looks the typed shipment up and copies its distributor, date, amount and weight into the row. A
// blank cell is accepted. The row is written only after a successful read, so a refused number
// leaves those columns as they were.
void TT_DS_Shipment_Add_Packing::DS_SHIPMENT_COL_Valid(O_Column* column, int row, T_Logic& ok) {
    const std::string id = Trim_Text(column->Get_AsText(row));
    if (id.empty()) return;
    // The filter is part of the condition, so a shipment that exists but does not meet it is
    // refused in the same way as an unknown one.
    const Text_Lines lines{
        "Select A.DISTR_ID, A.DOC_DATE, A.SHIPMENT_AMOUNT, A.SHIP_TOTAL_WEIGHT",
        "From &DS_SHIPMENT_TBL A",
        "Where A.DS_SHIPMENT = " + Sql_Text_Literal(id) + " And " + Packing_Shipment_Filter("A.")};
    O_Flds shipment;
    // Whatever the reason for a result other than 0, the user gets the one message -1108.
    if (Get_Sql_Rec(session_id(), lines, nullptr, shipment) != 0) {
        Show_Error_Msg(Language(), -1108);
        ok = Logic_False;
        return;
    }
    SHIPMENT_GRID->Set_astext("DISTR_ID", row, Trim_Text(shipment.AsText("DISTR_ID")));
    SHIPMENT_GRID->Set_astext("SHIPMENT_DATE", row, shipment.AsDate("DOC_DATE"));
    SHIPMENT_GRID->Set_astext("SHIPMENT_AMOUNT", row, shipment.AsText("SHIPMENT_AMOUNT"));
    SHIPMENT_GRID->Set_astext("SHIP_TOTAL_WEIGHT", row, shipment.AsText("SHIP_TOTAL_WEIGHT"));
}

// Takes down which shipments the document holds in the database at this moment. The list is
// cleared first, so a document without a number yet has an empty one and nothing remains from the
// document before.
void TT_DS_Shipment_Add_Packing::Read_Stored() {
    f_stored.clear();
    const std::string number = Ctrl_Text("DS_SHIPMENT_TRANS");
    if (!number.empty())
        Get_Ship_Move_Shipments(session_id(), Packing_Trans_Type, number, f_stored);
}

// Refuses a document in which no row names a shipment, with message -1188. Otherwise the stored
// shipments are read now, because after the save the database holds the new lines and the old ones
// can no longer be looked up.
void TT_DS_Shipment_Add_Packing::O_DEFrmProp1Before_Save(T_Logic& result) {
    bool any = false;
    // Grid rows are numbered from 1 up to and including Row_Count.
    for (int row = 1; row <= SHIPMENT_GRID->Row_Count(); ++row)
        any = any || !Trim_Text(SHIPMENT_GRID->Get_astext("DS_SHIPMENT_COL", row)).empty();
    if (!any) {
        Show_Error_Msg(Language(), -1188);
        result = Logic_False;
        return;
    }
    Read_Stored();
}

// Passes on the new lines together with the old list. If the document held S1 and S2 and now holds
// S2 and S3, only f_stored still names S1. Blank rows are not left out of the lines here.
void TT_DS_Shipment_Add_Packing::O_DEFrmProp1After_Save(T_Logic& result) {
    std::vector<T_Packing_Line> lines;
    for (int row = 1; row <= SHIPMENT_GRID->Row_Count(); ++row)
        lines.push_back({Trim_Text(SHIPMENT_GRID->Get_astext("DS_SHIPMENT_COL", row)),
                         Str_To_Num(SHIPMENT_GRID->Get_astext("NO_OF_PACKING", row)),
                         Str_To_Num(SHIPMENT_GRID->Get_astext("GUID_WEIGHT", row))});
    if (const int error = Save_Packing(session_id(), lines, f_stored); error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

// The list must be read before the delete, since afterwards the document's lines are no longer
// there to read.
void TT_DS_Shipment_Add_Packing::O_DEFrmProp1Before_Delete(T_Logic&) { Read_Stored(); }

// Works from f_stored alone, as the grid and the table no longer count at this point. An error is
// shown and handed back as a failed result.
void TT_DS_Shipment_Add_Packing::O_DEFrmProp1After_Delete(T_Logic& result) {
    if (const int error = Delete_Packing(session_id(), f_stored); error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

}  // namespace qzv
