// Printing many shipments.
#include "shipments/desktop/shipment_print_multi_form.h"

#include <algorithm>
#include <string>

#include "core/data_table.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/money_set_forms.h"
#include "platform/gui/colors.h"
#include "shipments/desktop/selected_codes_dialog.h"
#include "shipments/desktop/shipment_fillers.h"
#include "shipments/desktop/shipment_print_form.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Collects prepared shipments into a display grid and prints them one after another through a
// single reused print form. Criteria() turns the controls into the read's conditions,
// Fill_Shipments() loads the grid from that read, and Print_Shipments() walks the grid's rows from
// the top, so a fill has to come before a print. The grid may be old by the time it is printed, so
// the print mark is tested once while filling and again just before a row prints. The column table
// here both builds the grid and tells the fill which table field goes into which column.
constexpr T_Cash_Grid_Column Print_Multi_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "Level ID", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_SHIPMENT", IS_EDIT_COLUMN, "DS_SHIPMENT", "رقم البوليصة", "Shipment",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_DATE", IS_DATE_COLUMN, "DOC_DATE", "التاريخ", "Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_DLV_DATE", IS_DATE_COLUMN, "DLV_DATE", "تاريخ الاستلام", "Receive Date",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "رقم العضو", "Distr Id",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_AMOUNT", IS_NUM_EDIT, "SHIPMENT_AMOUNT", "القيمة", "ORG. BALANCE",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"SHIPMENT_NOTES", IS_EDIT_COLUMN, "ADDRESS_NOTES", "ملاحظات", "Shipment Notes",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_STATUS_COL", IS_EDIT_COLUMN, "SHIPMENT_STATUS", "", "", CONTROL_IS_ALWAYS_HIDDEN},
};

// Place_Data_Control is given a top and a width but no left position, so SetBounds then moves the
// edit to its place in the dialog and sets its height to 22.
O_EDIT* Place_Batch_Edit(O_Form* form, const char* id, int left, int top, const char* a,
                         const char* l) {
    auto* edit = Place_Data_Control<O_EDIT>(form, id, top, 240, a, l);
    edit->SetBounds(left, top, 240, 22);
    return edit;
}

}  // namespace

TP_DS_SHIPMENT_PRINT_MULTI::TP_DS_SHIPMENT_PRINT_MULTI(plat::Component* owner) : O_PForm(owner) {}

TP_DS_SHIPMENT_PRINT_MULTI::~TP_DS_SHIPMENT_PRINT_MULTI() = default;

void TP_DS_SHIPMENT_PRINT_MULTI::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_PRINT_MULTI", 1000, 620, "طباعة البوالص",
                     "Print Shipments");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIPMENT_DLV");
    // With the standard process button hidden at the start, Print_Btn is the button left for
    // printing; both ways end in Print_Shipments().
    prop->OnStartForm = [this](plat::Component*) { Hide_Button("SYS_BTN_PROCESS"); };
    // The process prints after its (empty) transaction has ended: each shipment's mark is then
    // committed alone before the shipment prints.
    prop->After_Commit = [this](plat::Component*) { Print_Shipments(); };
    SHIPMENT_STATUS =
        Place_Data_Control<O_ComboBox>(this, "SHIPMENT_STATUS", 40, 240, "الحالة", "Status");
    Fill_Shipment_Status_Combo(*SHIPMENT_STATUS);
    // Status "1" at start and after every clearing.
    SHIPMENT_STATUS->set_OnInitData([](O_Control* c) { c->set_AsText("1"); });
    // Called after the list is filled and the handler is set, so that the starting status is
    // chosen from items that already exist.
    SHIPMENT_STATUS->Init_Data();
    MAX_PRINT = Place_Batch_Edit(this, "MAX_PRINT", 16, 66, "أقصى عدد للطباعة", "Max No to Print");
    FROM_AMOUNT = Place_Batch_Edit(this, "FROM_AMOUNT", 16, 92, "من قيمة", "From Value");
    TO_AMOUNT = Place_Batch_Edit(this, "TO_AMOUNT", 16, 118, "إلى قيمة", "To Amount");
    DS_SHIPMENT_COMP =
        Place_Batch_Edit(this, "DS_SHIPMENT_COMP", 270, 40, "شركة الشحن", "Shipment Comp.");
    DS_SHIPMENT_COMP->set_Dict_ID("DS_SHIPMENT_COMP");
    FROM_DATE =
        Place_Data_Control<O_Date_Range_Edit>(this, "FROM_DATE", 66, 240, "من تاريخ", "From Date");
    // Moves the date edit into the second column of criteria, at left 270 beside the amounts.
    FROM_DATE->SetBounds(270, 66, 240, 22);
    TO_DATE =
        Place_Data_Control<O_Date_Range_Edit>(this, "TO_DATE", 92, 240, "إلى تاريخ", "To Date");
    TO_DATE->SetBounds(270, 92, 240, 22);
    SELECTED_CODES_LIST = plat::Make<O_ListBox>(this);
    SELECTED_CODES_LIST->set_Name("SELECTED_CODES_LIST");
    SELECTED_CODES_LIST->set_Parent(this);
    SELECTED_CODES_LIST->SetBounds(530, 40, 200, 100);
    O_UserBtn* zones =
        Place_Dialog_Button(this, "Select_codes_btn", 740, 40, "إختيار زون", "Selected Zone");
    // The chosen zones are kept nowhere but in the list box; Criteria() reads them from there when
    // the fill runs.
    zones->set_OnClick([this](plat::Component*) {
        Select_Codes_Into_ListBox(session_id(), "DS_SHIPMENT_ZONE", "", SELECTED_CODES_LIST);
    });
    O_UserBtn* fill = Place_Dialog_Button(this, "Fill_Btn", 740, 76, "&ملئ البيانات", "&Fill Data");
    fill->set_OnClick([this](plat::Component*) { Fill_Shipments(); });
    Print_Btn =
        Place_Dialog_Button(this, "Print_Btn", 740, 112, "طباعة البوالص", "Print Shipments");
    Print_Btn->set_OnClick([this](plat::Component*) { Print_Shipments(); });
    Add_Grid();
}

void TP_DS_SHIPMENT_PRINT_MULTI::Add_Grid() {
    GRID = plat::Make<O_Grid>(this);
    GRID->set_Name("GRID");
    GRID->set_Parent(this);
    GRID->set_ID("GRID");
    GRID->SetBounds(10, 150, 980, 460);
    Add_Cash_Grid_Columns(*GRID, Print_Multi_Columns);
    GRID->Set_Insert_Row(Logic_False);
    GRID->Set_Delete_Row(Logic_False);
    // Saving or deleting a grid row does nothing: the rows are a work list for printing, and the
    // shipment's mark is written through Mark_Shipment_Printed and the print form instead.
    GRID->On_Save = [](O_Custom_Grid*, T_Logic&) {};
    GRID->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
}

// Takes the controls' current texts, so a change made after a fill counts at the next fill and
// leaves the rows already listed as they are.
T_Ship_Batch_Criteria TP_DS_SHIPMENT_PRINT_MULTI::Criteria() const {
    T_Ship_Batch_Criteria criteria;
    criteria.Status = Trim_Text(SHIPMENT_STATUS->AsText());
    // Keeps the first ten characters, the date without a time: "01/02/2024 00:00:00" becomes
    // "01/02/2024". An empty date stays empty.
    criteria.From_Date = Trim_Text(FROM_DATE->AsText()).substr(0, 10);
    criteria.To_Date = Trim_Text(TO_DATE->AsText()).substr(0, 10);
    criteria.From_Amount = Str_To_Num(Trim_Text(FROM_AMOUNT->AsText()));
    criteria.To_Amount = Str_To_Num(Trim_Text(TO_AMOUNT->AsText()));
    criteria.Company = Trim_Text(DS_SHIPMENT_COMP->AsText());
    // The Arabic buffer is read whatever the form's language is. With no zone chosen, Zones stays
    // empty.
    const Text_Lines& zones = SELECTED_CODES_LIST->Items_Buffer_Arabic();
    for (int i = 0; i < zones.count(); ++i) criteria.Zones.push_back(zones[i]);
    return criteria;
}

// The old rows are cleared before the read, so after a failed read the grid is empty and does not
// show shipments of earlier criteria.
int TP_DS_SHIPMENT_PRINT_MULTI::Fill_Shipments() {
    GRID->Init_Data();
    O_Data_Table table;
    if (const int result = Read_Batch_Shipments(session_id(), Criteria(), table); result != 0) {
        Show_Error_Msg(Language(), result);
        return result;
    }
    // Last to first: a shipment printed meanwhile is marked again and left out.
    for (int row = table.Rows_Count() - 1; row >= 0; --row) {
        const std::string id = Trim_Text(table.Get_Cell_AsText("DS_SHIPMENT", row));
        if (Shipment_Has_Print_Mark(session_id(), id)) {
            Mark_Shipment_Printed(session_id(), id);
            // Going downwards keeps the indexes still to be visited valid: with rows 0 to 4,
            // deleting row 3 moves only row 4, which was already tested. An upward loop would step
            // over the row that moves into the gap.
            table.Delete_Record(row);
        }
    }
    for (int row = 0; row < table.Rows_Count(); ++row) {
        const int line = GRID->Get_New_Row();
        for (const T_Cash_Grid_Column& column : Print_Multi_Columns) {
            // The counter has no field in the table, so there is nothing to copy for it.
            if (*column.Field == '\0') continue;
            // Field names the table's column and Id the grid's, and the two can differ: DOC_DATE
            // is written to SHIPMENT_DATE. Date columns are cut to ten characters, the others are
            // trimmed.
            const std::string text = column.Kind == IS_DATE_COLUMN
                                         ? table.Get_Cell_AsText(column.Field, row).substr(0, 10)
                                         : Trim_Text(table.Get_Cell_AsText(column.Field, row));
            GRID->Set_astext(column.Id, line, text);
        }
    }
    return 0;
}

// Built at the first print and reused by later runs. It has no component owner, so f_shipment_form
// alone owns it, and release_On_Close is turned off so that closing the form does not free an
// object still held here. The session and module are set before the form is started.
TT_DS_Shipment_print& TP_DS_SHIPMENT_PRINT_MULTI::Shipment_Form() {
    if (!f_shipment_form) {
        f_shipment_form =
            plat::Owned<TT_DS_Shipment_print>(plat::Make<TT_DS_Shipment_print>(nullptr));
        f_shipment_form->set_session_id(session_id());
        f_shipment_form->set_Owner_Module_Id("SA");
        f_shipment_form->set_release_On_Close(false);
        f_shipment_form->force_Start_Form();
    }
    return *f_shipment_form;
}

// Yellow is set before the row is tried and lime only after a print without error, so a row that
// was skipped or failed stays yellow.
void TP_DS_SHIPMENT_PRINT_MULTI::Color_Row(int row, bool printed) {
    GRID->Set_row_Color(row, printed ? plat::color::lime : plat::color::yellow);
}

int TP_DS_SHIPMENT_PRINT_MULTI::Print_Shipments() {
    // Reset before the maximum is checked, so Failed_Count() gives 0 after a refused run and not
    // the count of the run before.
    f_failed = 0;
    const int max_print = static_cast<int>(Str_To_Num(Trim_Text(MAX_PRINT->AsText())));
    if (max_print <= 0) {
        Show_Error_Msg(Language(), -1116);
        Clear_Form();
        return -1116;
    }
    // Holds the result of the latest row sent to the print form, so a later success sets it back
    // to 0. f_failed is what remembers failures over the whole run.
    int last_error = 0;
    {
        // Lives only in this inner block, so it is gone before the closing message is shown.
        Quiet_Messages quiet;
        Print_Btn->set_Enabled(false);
        TT_DS_Shipment_print& form = Shipment_Form();
        form.Set_Lang(Language());
        form.Prn_Confirm = Logic_False;
        const std::string status = Trim_Text(SHIPMENT_STATUS->AsText());
        // The maximum limits the rows visited, not the shipments printed. With a maximum of 10 and
        // 25 rows, rows 1 to 10 are tried; if two of them are skipped, eight are sent to print and
        // row 11 is not taken in their place.
        const int rows = std::min(GRID->Row_Count(), max_print);
        for (int row = 1; row <= rows; ++row) {
            const std::string id = Trim_Text(GRID->Get_astext("DS_SHIPMENT", row));
            if (id.empty()) continue;
            Color_Row(row, false);
            // The same form serves each row, so the previous shipment is cleared before the status
            // and the next number are put in.
            form.Clear_Form();
            form.Set_Status(status);
            O_Control* number = form.Ctrl("DS_SHIPMENT");
            number->set_AsText(id);
            // The number must pass validation and its record must be found before anything prints.
            // A row that fails here is left yellow and is not counted in f_failed.
            if (number->DoValidate() != Logic_True || form.RecExist() != Logic_True) continue;
            if (Shipment_Has_Print_Mark(session_id(), id)) {
                // Printed by someone else since the list was made.
                Mark_Shipment_Printed(session_id(), id);
                continue;
            }
            form.Do_Print_Form(&form);
            last_error = form.printing_error;
            if (last_error == 0)
                Color_Row(row, true);
            else
                ++f_failed;
        }
        Print_Btn->set_Enabled(true);
    }
    // Skipped rows are not failures: a run where some rows were already marked and the rest
    // printed ends with message -2002.
    if (f_failed > 0)
        Show_Message_Box(Language(), "لم يطبع بعض البوالص", "Not printing some shipments", 3);
    else
        Show_Error_Msg(Language(), -2002);
    // After an error the form keeps its criteria and rows, so the user can see which rows stayed
    // yellow.
    if (last_error == 0) Clear_Form();
    return last_error;
}

}  // namespace qzv
