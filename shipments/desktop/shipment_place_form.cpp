// The shipment place change form.
#include "shipments/desktop/shipment_place_form.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/ds_codes.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/date_controls.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// No column names a table field: Load_Row fills the present values and Show_New_Place the new
// ones. The pairs matter, as DS_SHIPMENT_PLACE and DS_SHIPMENT_ZONE hold what is stored, while the
// same names with _COL hold what the operator is choosing. Only SELECT_COL and
// DS_SHIPMENT_PLACE_COL are open to input.
constexpr T_Cash_Grid_Column Place_Change_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "#", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_SHIPMENT", IS_EDIT_COLUMN, "", "رقم البوليصة", "Shipment", CONTROL_IS_DISPLAYED_NON_STOP,
     0, false, false, "DS_SHIPMENT"},
    {"SHIPMENT_DATE", IS_DATE_COLUMN, "", "التاريخ", "Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_ID", IS_EDIT_COLUMN, "", "رقم العضو", "Distr Id", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_AMOUNT", IS_NUM_EDIT, "", "القيمة", "ORG. BALANCE", CONTROL_IS_DISPLAYED_NON_STOP, 2,
     true},
    {"NO_OF_PACKING", IS_NUM_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"SELECT_COL", IS_CHECK_COLUMN, "", "إختيار", "Choose", CONTROL_IS_EDITED},
    {"AREA_NOTES", IS_EDIT_COLUMN, "", "ملاحظات المنطقة", "Area Notes",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"ADDRESS_NOTES", IS_EDIT_COLUMN, "", "العنوان", "Address Notes",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_ADDRESS", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"DS_SHIPMENT_PLACE", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"DS_SHIPMENT_PLACE_NAME", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"DS_SHIPMENT_ZONE", IS_EDIT_COLUMN, "", "المنطقة", "Zone", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_SHIPMENT_PLACE_COL", IS_COMBO_COLUMN, "", "المكان الجديد", "New Place", CONTROL_IS_EDITED},
    {"DS_SHIPMENT_ZONE_COL", IS_EDIT_COLUMN, "", "المنطقة الجديدة", "New Zone",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_STATE_COL", IS_EDIT_COLUMN, "", "المحافظة", "State", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_STATUS", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
};

// Makes one bound of the zone or place range, with its search taken from the given dictionary.
O_EDIT* Place_Code_Edit(O_Form* form, const char* id, int left, int top, const char* dict,
                        const char* a_caption, const char* l_caption) {
    auto* edit = Place_Data_Control<O_EDIT>(form, id, top, 260, a_caption, l_caption);
    // The placing helper takes no left position, so the control is moved to its column here.
    edit->SetBounds(left, top, 260, 22);
    edit->set_Dict_ID(dict);
    return edit;
}

}  // namespace

TP_DS_SHIPMENT_CHANGE_PLACE::TP_DS_SHIPMENT_CHANGE_PLACE(plat::Component* owner) : O_PForm(owner) {}

// Lays out the bounds of the search, the fill button and the grid. The work then runs in three
// steps: Fill_Shipments lists the shipments within the bounds, the operator ticks a row and picks
// a place, and Leave_Row stores the change when the row is left.
void TP_DS_SHIPMENT_CHANGE_PLACE::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_CHANGE_PLACE", 1100, 620, "تغيير مكان الشحن",
                     "Shipment Place Change");
    O_PFrmProp* prop = Place_Process_Properties(this, "DS_SHIPMENT_RET_SELECT");
    // The process button is hidden because there is no closing step to run: each row is stored by
    // itself. The list of places is read here, at the start of the form, after Add_Grid has made
    // its column.
    prop->OnStartForm = [this](plat::Component*) {
        Hide_Button("SYS_BTN_PROCESS");
        Fill_New_Place_Items();
    };
    DATE_RANGE = Place_Data_Control<O_Date_Combo>(this, "DATE_RANGE", 40, 260, "", "Date Type");
    FROM_DATE =
        Place_Data_Control<O_Date_Range_Edit>(this, "FROM_DATE", 66, 260, "من تاريخ", "From Date");
    TO_DATE =
        Place_Data_Control<O_Date_Range_Edit>(this, "TO_DATE", 92, 260, "إلى تاريخ", "To Date");
    // Both date edits must exist before the combo is tied to them.
    DATE_RANGE->set_FromDateEdit(FROM_DATE);
    DATE_RANGE->set_ToDateEdit(TO_DATE);
    // Both ends start at today, so an untouched form asks for a single day.
    for (O_Date_Range_Edit* date : {FROM_DATE, TO_DATE}) date->set_AsText(Today_Date_Text());
    FROM_ZONE =
        Place_Code_Edit(this, "FROM_ZONE", 300, 40, "DS_SHIPMENT_ZONE", "من منطقة", "From Zone");
    TO_ZONE = Place_Code_Edit(this, "TO_ZONE", 300, 66, "DS_SHIPMENT_ZONE", "إلى منطقة", "To Zone");
    FROM_PLACE =
        Place_Code_Edit(this, "FROM_PLACE", 580, 40, "DS_SHIPMENT_PLACE", "من مكان", "From Place");
    TO_PLACE =
        Place_Code_Edit(this, "TO_PLACE", 580, 66, "DS_SHIPMENT_PLACE", "إلى مكان", "To Place");
    O_UserBtn* fill =
        Place_Dialog_Button(this, "Fill_RET_Btn", 580, 92, "ملئ البيانات", "Fill Data");
    fill->set_OnClick([this](plat::Component*) { Fill_Shipments(); });
    Add_Grid();
}

void TP_DS_SHIPMENT_CHANGE_PLACE::Add_Grid() {
    SHIPMENT_GRID = plat::Make<O_Grid>(this);
    SHIPMENT_GRID->set_Name("SHIPMENT_GRID");
    SHIPMENT_GRID->set_Parent(this);
    SHIPMENT_GRID->set_ID("SHIPMENT_GRID");
    SHIPMENT_GRID->SetBounds(10, 128, 1080, 480);
    Add_Cash_Grid_Columns(*SHIPMENT_GRID, Place_Change_Columns);
    // Rows come from Fill_Shipments alone; the operator neither adds nor removes them.
    SHIPMENT_GRID->Set_Insert_Row(Logic_False);
    SHIPMENT_GRID->Set_Delete_Row(Logic_False);
    // Written row by row as the operator leaves it, never by the framework.
    SHIPMENT_GRID->On_Save = [](O_Custom_Grid*, T_Logic&) {};
    SHIPMENT_GRID->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
    O_Column* place = SHIPMENT_GRID->get_column_by_id("DS_SHIPMENT_PLACE_COL");
    // A new place only in a chosen row.
    place->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        if (Trim_Text(column->Get_AsText(row)).empty()) return;
        if (SHIPMENT_GRID->Get_astext("SELECT_COL", row) != "1") {
            column->Set_AsText(row, "");
            ok = Logic_False;
            return;
        }
        Show_New_Place(row);
    };
    // The first index the event gives is taken as the row being left; Leave_Row itself tests
    // whether it is a real row with something to store.
    SHIPMENT_GRID->On_Change_Row = [this](int current, int, O_Custom_Grid*) { Leave_Row(current); };
}

// Loads the choices of the new place column, each with its code and both names, ordered by the
// Arabic name.
void TP_DS_SHIPMENT_CHANGE_PLACE::Fill_New_Place_Items() {
    auto* column =
        dynamic_cast<O_Combo_Column*>(SHIPMENT_GRID->get_column_by_id("DS_SHIPMENT_PLACE_COL"));
    if (column == nullptr) return;
    // Emptied first, so starting the form again does not list the places twice.
    column->set_Items_Count(0);
    O_Query query;
    if (Open_Sql_Lines(session_id(),
                       {"Select DS_SHIPMENT_PLACE, ANAME, LNAME From &DS_SHIPMENT_PLACE_TBL",
                        "Order By ANAME"},
                       nullptr, query) == 0)
        for (; !query.Eof(); query.Next()) {
            const std::string code = query.AsText_trim("DS_SHIPMENT_PLACE");
            column->Add_raw_Item(code, code, query.AsText_trim("ANAME"),
                                 query.AsText_trim("LNAME"));
        }
    // Runs even when the read failed, so the column then shows an empty list and not an earlier
    // one.
    column->Refresh_Lists();
}

// The values are given by position, so their order must follow the members of the struct. Dates
// are cut to their first ten characters; a shorter or empty text stays as it is. The raw bounds
// then pass through Complete_Place_Change_Bounds, which may alter them before they are used.
T_Place_Change_Bounds TP_DS_SHIPMENT_CHANGE_PLACE::Bounds() {
    auto text = [](O_Control* c) { return Trim_Text(c->AsText()); };
    T_Place_Change_Bounds bounds{text(FROM_DATE).substr(0, 10),
                                 text(TO_DATE).substr(0, 10),
                                 text(FROM_ZONE),
                                 text(TO_ZONE),
                                 text(FROM_PLACE),
                                 text(TO_PLACE)};
    Complete_Place_Change_Bounds(session_id(), bounds);
    return bounds;
}

// Reads only the shipment numbers first and then loads each one through Load_Row. The grid is
// emptied before the read, so an error code comes back with no old rows left on show.
int TP_DS_SHIPMENT_CHANGE_PLACE::Fill_Shipments() {
    SHIPMENT_GRID->Init_Data();
    std::vector<std::string> ids;
    const int result = Read_Place_Change_Shipments(session_id(), Bounds(), ids);
    if (result != 0) return result;
    O_Column* number = SHIPMENT_GRID->get_column_by_id("DS_SHIPMENT");
    for (const std::string& id : ids) {
        // Rows count from 1, so an index of 1 or more means the shipment is already listed and a
        // repeated number is passed over.
        if (SHIPMENT_GRID->Get_Columns_Index("DS_SHIPMENT", id) >= 1) continue;
        const int row = SHIPMENT_GRID->Get_New_Row();
        // Load_Row does not write the number itself, so it is set here.
        number->Set_AsText(row, id);
        // The row is made before its data is known; if the shipment cannot be read or fails the
        // status filter, the row is taken out again.
        if (!Load_Row(row, id)) SHIPMENT_GRID->Force_Delete_Row(row);
    }
    return 0;
}

// Reads one shipment with its distributor's address and the name of its place. The outer joins
// keep a shipment whose distributor or place has no record; those fields then come back Null.
// False is returned before any cell is written.
bool TP_DS_SHIPMENT_CHANGE_PLACE::Load_Row(int row, const std::string& shipment) {
    O_Flds keys, data;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    if (Get_Sql_Rec(
            session_id(),
            {"Select A.DOC_DATE, A.DISTR_ID, A.SHIPMENT_AMOUNT, A.NO_OF_PACKING,",
             "       A.AREA_NOTES, A.ADDRESS_NOTES, A.DS_SHIPMENT_PLACE, A.DS_SHIPMENT_ZONE,",
             "       A.SHIPMENT_STATUS, B.ADDRESS, C.ANAME AS PLACE_ANAME,",
             "       C.LNAME AS PLACE_LNAME", "From &DS_SHIPMENT_TBL A",
             "Left Outer Join &DS_DISTR_TBL B On B.DISTR_ID = A.DISTR_ID",
             "Left Outer Join &DS_SHIPMENT_PLACE_TBL C On C.DS_SHIPMENT_PLACE = "
             "A.DS_SHIPMENT_PLACE",
             "Where A.DS_SHIPMENT = :DS_SHIPMENT And " + Shipment_Status_Packable_Filter("A.")},
            &keys, data) != 0)
        return false;
    O_Grid& grid = *SHIPMENT_GRID;
    grid.Set_astext("SHIPMENT_DATE", row, data.AsDate("DOC_DATE"));
    grid.Set_astext("DISTR_ID", row, Trim_Text(data.AsText("DISTR_ID")));
    grid.Set_astext("SHIPMENT_AMOUNT", row, Num_To_Text(data.Name_AsNum("SHIPMENT_AMOUNT")));
    grid.Set_astext("NO_OF_PACKING", row, Num_To_Text(data.Name_AsNum("NO_OF_PACKING")));
    grid.Set_astext("DISTR_ADDRESS", row, Trim_Text(data.AsText("ADDRESS")));
    // Both the shipment's own notes and the distributor's address go in, and the helper decides
    // the text shown.
    grid.Set_astext(
        "ADDRESS_NOTES", row,
        Place_Change_Address_Notes(data.AsText("ADDRESS_NOTES"), data.AsText("ADDRESS")));
    const std::string place_name =
        Trim_Text(data.AsText(Language() == ARABIC ? "PLACE_ANAME" : "PLACE_LNAME"));
    const std::string area = Trim_Text(data.AsText("AREA_NOTES"));
    // Without area notes the name of the present place is shown in their stead.
    grid.Set_astext("AREA_NOTES", row, area.empty() ? place_name : area);
    // Leave_Row compares the new choice with this code, so it has to be the stored one.
    grid.Set_astext("DS_SHIPMENT_PLACE", row, Trim_Text(data.AsText("DS_SHIPMENT_PLACE")));
    grid.Set_astext("DS_SHIPMENT_PLACE_NAME", row, place_name);
    grid.Set_astext("DS_SHIPMENT_ZONE", row, Trim_Text(data.AsText("DS_SHIPMENT_ZONE")));
    grid.Set_astext("SHIPMENT_STATUS", row, Trim_Text(data.AsText("SHIPMENT_STATUS")));
    return true;
}

// Looks up the zone and state that belong to the chosen place. Both cells are blanked when the
// place is not found: Leave_Row stores what these cells hold, and values left from an earlier
// choice would go with the wrong place.
void TP_DS_SHIPMENT_CHANGE_PLACE::Show_New_Place(int row) {
    O_Flds keys, place;
    keys.Add_Text_Fld("PLACE", Trim_Text(SHIPMENT_GRID->Get_astext("DS_SHIPMENT_PLACE_COL", row)));
    const bool found = Get_Sql_Rec(session_id(),
                                   {"Select DS_SHIPMENT_ZONE, DS_STATE From &DS_SHIPMENT_PLACE_TBL",
                                    "Where DS_SHIPMENT_PLACE = :PLACE"},
                                   &keys, place) == 0;
    SHIPMENT_GRID->Set_astext("DS_SHIPMENT_ZONE_COL", row,
                              found ? Trim_Text(place.AsText("DS_SHIPMENT_ZONE")) : "");
    SHIPMENT_GRID->Set_astext("DS_STATE_COL", row,
                              found ? Trim_Text(place.AsText("DS_STATE")) : "");
}

// Stores the new place of one row. It returns 0 both when the change was written and when there
// was nothing to write; any other value is the code from Change_Shipment_Place.
int TP_DS_SHIPMENT_CHANGE_PLACE::Leave_Row(int row) {
    O_Grid& grid = *SHIPMENT_GRID;
    // The range is tested before the cell is read, so an index of 0 or one past the last row never
    // reaches the grid.
    if (row < 1 || row > grid.Row_Count() || grid.Get_astext("SELECT_COL", row) != "1") return 0;
    const std::string fresh = Trim_Text(grid.Get_astext("DS_SHIPMENT_PLACE_COL", row));
    const std::string present = Trim_Text(grid.Get_astext("DS_SHIPMENT_PLACE", row));
    // Choosing the present place again writes nothing: with "P1" stored, "P1" ends here and "P2"
    // goes on.
    if (fresh.empty() || fresh == present) return 0;
    // Read again just before the write, so zone and state belong to the place now in the cell.
    Show_New_Place(row);
    const std::string zone = Trim_Text(grid.Get_astext("DS_SHIPMENT_ZONE_COL", row));
    const int result =
        Change_Shipment_Place(session_id(), Trim_Text(grid.Get_astext("DS_SHIPMENT", row)), fresh,
                              zone, Trim_Text(grid.Get_astext("DS_STATE_COL", row)));
    // On failure the present place stays as it was, so leaving the row again repeats the attempt.
    if (result != 0) return result;
    // Now the present place equals the chosen one, and leaving the row a second time does not
    // write it again.
    grid.Set_astext("DS_SHIPMENT_PLACE", row, fresh);
    grid.Set_astext("DS_SHIPMENT_ZONE", row, zone);
    return 0;
}

}  // namespace qzv
