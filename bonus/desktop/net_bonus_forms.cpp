// The net bonus forms: the entry of rows, holding or releasing rows, and the enquiry.
#include "bonus/desktop/net_bonus_forms.h"

#include <initializer_list>
#include <vector>

#include "bonus/bonus_payables.h"
#include "bonus/bonus_queries.h"
#include "bonus/net_bonus_rows.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/query_rows.h"
#include "dictionary/code_services.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/money_set_forms.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The same number is shown to the operator and given to set_Op_error, so Save_Rows fails with the
// error that was displayed.
constexpr int Net_Invalid_Date = -1115;

// The grid of the holding form. Its columns name no stored field, because the form does not save
// the grid: DISTR_IDValidate fills the amount and the status beside the typed distributor, and
// Set_Rows_Status reads back the distributor codes.
constexpr T_Cash_Grid_Column Held_Bonus_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_ID", IS_EDIT_COLUMN, "", "رقم العضو", "Distr ID", CONTROL_IS_EDITED, 0, false, false,
     "DS_DISTR"},
    {"TRANS_AMOUNT", IS_NUM_EDIT, "", "قيمة العمولة", "Bonus Amount", CONTROL_IS_DISPLAYED_NON_STOP,
     3, true},
    {"TRANS_STATUS_COL", IS_TEXT_EDIT, "", "موقوف", "Held", CONTROL_IS_DISPLAYED_NON_STOP},
};

// The description edits the row's ANAME only: its LNAME is not the operator's to see or change.
constexpr T_Cash_Grid_Column Net_Entry_Columns[] = {
    {"Counter", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_ID_COL", IS_EDIT_COLUMN, "DISTR_ID", "رقم العضو", "Distr ID", CONTROL_IS_EDITED, 0,
     false, true, "DS_DISTR"},
    {"DISTR_ID_COL_NAME", IS_TEXT_EDIT, "", "إسم العضو", "Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"TRANS_AMOUNT", IS_NUM_EDIT, "TRANS_AMOUNT", "إجمالي القيمة", "Total Amount",
     CONTROL_IS_EDITED, 2, true, true},
    {"BONUS_AMOUNT", IS_NUM_EDIT, "BONUS_AMOUNT", "قيمة المكافأة", "Bonus  Amount",
     CONTROL_IS_EDITED, 2, true, true},
    {"TRANS_STATUS", IS_COMBO_COLUMN, "TRANS_STATUS", "الحالة", "Status", CONTROL_IS_EDITED, 0,
     false, true},
    {"DESCR_col", IS_TEXT_EDIT, "ANAME", "الوصف", "Descr.", CONTROL_IS_EDITED, 0, false, true},
};

// The entry form and the holding form share this. Left 8 and width 600 fit their 620 wide frames,
// so a caller chooses just the top and the height. The form is both owner and parent of the grid.
O_Grid* Place_Net_Bonus_Grid(O_Form& form, const char* id, int top, int height) {
    auto* grid = plat::Make<O_Grid>(&form);
    grid->set_Name(id);
    grid->set_Parent(&form);
    grid->SetBounds(8, top, 600, height);
    grid->set_ID(id);
    return grid;
}

// One call reads both names and the form's language picks one: ARABIC gives aname, another
// language lname. Both start empty, so a lookup that sets nothing leaves the shown name blank.
std::string Distr_Names_Text(O_Form& form, std::string_view distr) {
    std::string lname, aname;
    Get_Dict_Code_Names(form.session_id(), "DS_DISTR", distr, lname, aname);
    return form.Language() == ARABIC ? aname : lname;
}

}  // namespace

// ---- The month controls

void T_Net_Bonus_Month::Place(O_Form& form, int top) {
    // The controls take three lines at top, top + 30 and top + 60. With the callers' top of 10 the
    // bonus type stands at 70, which is why the forms put their own control at left 300, top 70
    // and start the rest at 100 or lower.
    Month_Date = Place_Captioned(plat::Make<O_Month_EDIT>(&form), &form, "Month_Date", 10, top, 240,
                                 130, "الشهر", "Month", CONTROL_IS_EDITED);
    // The two dates are for display: the operator picks a month and Set_Month_Dates derives them.
    FROM_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(&form), &form, "FROM_DATE", 10, top + 30,
                                240, 130, "من تاريخ", "From Date", CONTROL_IS_ALWAYS_DISPLAYED);
    TO_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(&form), &form, "TO_DATE", 300, top + 30, 240,
                              130, "إلى تاريخ", "To Date", CONTROL_IS_ALWAYS_DISPLAYED);
    BONUS_TYPE = Place_Captioned(plat::Make<O_ComboBox>(&form), &form, "BONUS_TYPE", 10, top + 60,
                                 240, 130, "نوع المكافأة", "Bonus Type", CONTROL_IS_EDITED);
    // The codes are the values kept in the rows' BONUS_TYPE; Bonus_Type falls back on "1", so
    // these codes and that default must change together.
    BONUS_TYPE->Add_Item("1", "1", "شهرية", "Monthly");
    BONUS_TYPE->Add_Item("2", "2", "ألقاب", "Named");
    // The handler keeps a pointer to this struct, so the struct must stay where it is while the
    // control lives. As a member of the form that owns the control, it does.
    Month_Date->set_OnChangeValue([this](plat::Component*) { Set_Month_Dates(); });
}

// The month 2024-02 gives 2024-02-01 and 2024-02-29. An empty month or "0000-00" returns early and
// leaves both dates as they stand; it does not empty them.
void T_Net_Bonus_Month::Set_Month_Dates() {
    if (Is_Empty_Text(Month_Date->AsMonth()) || Month_Date->AsMonth() == "0000-00") return;
    FROM_DATE->set_AsDate(Month_Date->First_Date_In_Month());
    TO_DATE->set_AsDate(Month_Date->Last_Date_In_Month());
}

// FROM_DATE is tested and not the month control, because FROM_DATE is what the forms use as the
// rows' PERIOD_DATE. A month therefore counts once Set_Month_Dates has run for it.
bool T_Net_Bonus_Month::Valid() const {
    const std::string from = FROM_DATE->AsDate();
    return !Is_Empty_Value(from) && from != "0000-00-00";
}

// Loading and saving both take the type from here, so a row entered with no type chosen is looked
// up and stored as type "1". The enquiry reads the control itself where it must tell "none chosen"
// from "1".
std::string T_Net_Bonus_Month::Bonus_Type() const {
    const std::string type = Trim_Text(BONUS_TYPE->AsText());
    return type.empty() ? "1" : type;
}

// ---- The entry of net bonus rows

TP_DS_DISTR_NET_BONUS::TP_DS_DISTR_NET_BONUS(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_DISTR_NET_BONUS::Design() {
    Set_Dialog_Frame(this, "P_DS_DISTR_NET_BONUS", 620, 500, "إدخال صافي عمولات الأعضاء",
                     "Distr Net Bonus Entry");
    auto* prop = Place_Process_Properties(this, "P_DS_DISTR_NET_BONUS");
    prop->OnDoIt = [this](plat::Component* sender) { Save_Rows(sender); };
    // A commit clears the form for the next entry; the rollback handler below shows its message
    // and clears nothing, so the typed rows can be corrected and processed again.
    prop->After_Commit = [this](plat::Component*) {
        Show_Message_No_Box(Language(), -2002);
        Clear_Form();
    };
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };
    Month.Place(*this, 10);
    // One expiry date serves the whole grid: Saved_Flds_Event puts it on the rows as they are
    // saved.
    EXP_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "EXP_DATE", 300, 70, 240, 130,
                               "تاريخ الصلاحية", "Exp Date", CONTROL_IS_EDITED);
    distr_Grid = Place_Net_Bonus_Grid(*this, "distr_Grid", 110, 340);
    Add_Cash_Grid_Columns(*distr_Grid, Net_Entry_Columns);
    // The cast relies on Net_Entry_Columns declaring TRANS_STATUS as IS_COMBO_COLUMN. Its result
    // is used at once, so that id and kind must be kept there.
    auto* status = dynamic_cast<O_Combo_Column*>(distr_Grid->get_column_by_id("TRANS_STATUS"));
    status->Add_Item("0", "0", "تصرف", "To be Paid");
    status->Add_Item("1", "1", "موقوف", "Held");
    O_Column* descr = distr_Grid->get_column_by_id("DESCR_col");
    // The Latin field name is ANAME as well, so the column works on the same field in either
    // language.
    descr->set_Fld_Name_Latin("ANAME");
    descr->set_Single_Value(Logic_True);
    distr_Grid->set_Row_Key_Col_Id("DISTR_ID_COL");
    distr_Grid->set_Table_Info_Name("DS_MONTH_DISTR_NET_BONUS_TBL");
    O_Column* distr = distr_Grid->get_column_by_id("DISTR_ID_COL");
    // Month and type are the same for the whole grid, so a distributor typed twice would stand for
    // the same stored row twice.
    distr->set_No_Duplication(Logic_True);
    distr->On_Valid = [this](O_Column* c, int row, T_Logic& ok) { Load_Net_Bonus_Row(c, row, ok); };
    // The grid has no columns for these three values, so they are added as a row is saved. They
    // are read from the controls at that moment, and the period is the first day of the month, the
    // same day Load_Net_Bonus_Row searches by.
    distr_Grid->Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Text_Fld("BONUS_TYPE", Month.Bonus_Type());
        flds.Add_Date_Fld("PERIOD_DATE", Month.FROM_DATE->AsDate());
        flds.Add_Date_Fld("EXP_DATE", EXP_DATE->AsDate());
    };
    // Row numbers start at 1, so a lower current row means that no row is being left. The result
    // is dropped here because Save_Net_Bonus_Row shows its own error.
    distr_Grid->On_Change_Row = [this](int current, int next, O_Custom_Grid*) {
        if (current != next && current >= 1) Save_Net_Bonus_Row(current);
    };
    Place_Below_Process_Bar(*this);
}

// A distributor without a stored row is accepted, since this form is where such a row is first
// typed; ok therefore stays true on every path.
void TP_DS_DISTR_NET_BONUS::Load_Net_Bonus_Row(O_Column*, int row, T_Logic& ok) {
    ok = Logic_True;
    if (!Month.Valid()) return;
    O_Row_Info* info = distr_Grid->Get_Row_Info(row);
    if (info == nullptr) return;
    // The row is first marked as new and changed, so that the returns below, for an empty code or
    // no stored row, leave it to be inserted. A found row turns both marks round at the end.
    info->set_Exist(Logic_False);
    info->FChanged = Logic_True;
    const std::string distr = Cash_Grid_Code(*distr_Grid, "DISTR_ID_COL", row);
    if (distr.empty()) return;
    distr_Grid->Set_astext("DISTR_ID_COL_NAME", row, Distr_Names_Text(*this, distr));
    const std::string day = Month.FROM_DATE->AsDate();
    O_Flds found;
    // The same day is passed for both dates, which narrows the search to one period: March 2024 is
    // looked up with 2024-03-01 twice.
    if (Read_Month_Net_Bonus_Row(session_id(), distr, Month.Bonus_Type(), day, day, found) != 0)
        return;
    distr_Grid->Set_astext("TRANS_STATUS", row, found.AsText("TRANS_STATUS"));
    distr_Grid->Set_astext("DESCR_col", row, found.AsText("ANAME"));
    distr_Grid->Set_astext("TRANS_AMOUNT", row, Num_To_Str(found.get_num("TRANS_AMOUNT")));
    distr_Grid->Set_astext("BONUS_AMOUNT", row, Num_To_Str(found.get_num("BONUS_AMOUNT")));
    // The existing mark and the S_SERIAL key tie the grid row to its stored row, so that a later
    // save changes that row and does not add a second. FChanged goes off after the cells are
    // filled, as they now equal what is stored.
    info->set_Exist(Logic_True);
    info->FRow_Key = Trim_Text(found.AsText("S_SERIAL"));
    info->FChanged = Logic_False;
}

// A row with no distributor or no valid month returns 0 just as a saved one does, so the operator
// can leave a blank row without a message. The 0 does not prove that something was written.
int TP_DS_DISTR_NET_BONUS::Save_Net_Bonus_Row(int row) {
    if (!Month.Valid() || Cash_Grid_Code(*distr_Grid, "DISTR_ID_COL", row).empty()) return 0;
    const int result = distr_Grid->Save_Grid_Row(row);
    if (result == 0) {
        // The changed mark is taken off after a successful save only; a refused row keeps the mark
        // it had.
        if (O_Row_Info* info = distr_Grid->Get_Row_Info(row)) info->FChanged = Logic_False;
    } else {
        Show_Error_Msg(Language(), result);
    }
    return result;
}

void TP_DS_DISTR_NET_BONUS::Save_Rows(plat::Component*) {
    // The dates are derived once more from the month, so the check and the saved PERIOD_DATE do
    // not depend on the change event having run.
    Month.Set_Month_Dates();
    if (!Month.Valid()) {
        Show_Error_Msg(Language(), Net_Invalid_Date);
        // The message alone would not make the process fail; the number in Op_error does.
        set_Op_error(Net_Invalid_Date);
        return;
    }
    distr_Grid->Remove_Empty_Rows();
    // Rows left earlier were saved by On_Change_Row; this save also reaches the row the operator
    // is still on.
    set_Op_error(distr_Grid->Save_Grid());
}

// ---- Holding and releasing

TP_DS_DISTR_MONTH_BONUS::TP_DS_DISTR_MONTH_BONUS(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_DISTR_MONTH_BONUS::Design() {
    Set_Dialog_Frame(this, "P_DS_DISTR_MONTH_BONUS", 620, 460, "عمولات الأعضاء الشهرية",
                     "Distr Monthly bonus");
    auto* prop = Place_Process_Properties(this, "P_DS_DISTR_MONTH_BONUS");
    prop->OnDoIt = [this](plat::Component* sender) { Set_Rows_Status(sender); };
    prop->After_Commit = [this](plat::Component*) {
        Show_Message_No_Box(Language(), -2002);
        Clear_Form();
    };
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };
    Month.Place(*this, 10);
    // One check box serves the whole list: checked holds the listed rows, unchecked releases them.
    // The status column shows what each row had when it was entered.
    TRANS_STATUS = Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "TRANS_STATUS", 300, 70, 200,
                                   100, "موقوف", "Held", CONTROL_IS_EDITED);
    DISTR_GRID = Place_Net_Bonus_Grid(*this, "DISTR_GRID", 110, 300);
    Add_Cash_Grid_Columns(*DISTR_GRID, Held_Bonus_Columns);
    O_Column* distr = DISTR_GRID->get_column_by_id("DISTR_ID");
    distr->set_No_Duplication(Logic_True);
    distr->On_Valid = [this](O_Column* c, int row, T_Logic& ok) { DISTR_IDValidate(c, row, ok); };
    // Another bonus type lists other rows.
    Month.BONUS_TYPE->set_OnChangeValue(
        [this](plat::Component*) { DISTR_GRID->Delete_grid_data(); });
    Place_Below_Process_Bar(*this);
}

// An empty code passes, so a blank row does not block the operator. A read that gives anything but
// 0 refuses the distributor before his amount and status are touched.
void TP_DS_DISTR_MONTH_BONUS::DISTR_IDValidate(O_Column*, int row, T_Logic& ok) {
    ok = Logic_True;
    const std::string distr = Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", row);
    if (distr.empty()) return;
    const std::string day = Month.FROM_DATE->AsDate();
    O_Flds found;
    if (Read_Month_Net_Bonus_Row(session_id(), distr, Month.Bonus_Type(), day, day, found) != 0) {
        Show_Error_Msg(Language(), DS_Msg_No_Month_Bonus);
        ok = Logic_False;
        return;
    }
    DISTR_GRID->Set_astext("TRANS_AMOUNT", row, Num_To_Str(found.get_num("TRANS_AMOUNT")));
    DISTR_GRID->Set_astext("TRANS_STATUS_COL", row, found.AsText("TRANS_STATUS"));
}

void TP_DS_DISTR_MONTH_BONUS::Set_Rows_Status(plat::Component*) {
    std::vector<std::string> distrs;
    // Only the codes are collected, rows counting from 1. With three distributors listed and the
    // box checked, one call holds all three, whatever their status cells show.
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row)
        distrs.push_back(Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", row));
    set_Op_error(Set_Net_Bonus_Rows_Status(session_id(), distrs, Month.FROM_DATE->AsDate(),
                                           Month.Bonus_Type(), TRANS_STATUS->Checked()));
}

// ---- The enquiry

TP_DS_DISTR_BONUS_DATA::TP_DS_DISTR_BONUS_DATA(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_DISTR_BONUS_DATA::Design() {
    Set_Dialog_Frame(this, "P_DS_DISTR_BONUS_DATA", 640, 460, "إستعلام عمولات الأعضاء",
                     "View Distr bonus");
    // Its properties carry the holding form's id, whose rights it takes.
    Place_Process_Properties(this, "P_DS_DISTR_MONTH_BONUS");
    Month.Place(*this, 10);
    // Both helpers return the placed control, so its member is set in the same statement. The
    // number helper fixes the display mode, because the amounts here are results and not input.
    const auto edit = [this](const char* id, int left, int top, const char* a_caption,
                             const char* l_caption, T_Control_Mode mode) {
        return Place_Captioned(plat::Make<O_EDIT>(this), this, id, left, top, 300, 130, a_caption,
                               l_caption, mode);
    };
    const auto number = [this](const char* id, int top, const char* a_caption,
                               const char* l_caption) {
        auto* control = Place_Captioned(plat::Make<O_Num_EDIT>(this), this, id, 10, top, 240, 130,
                                        a_caption, l_caption, CONTROL_IS_ALWAYS_DISPLAYED);
        control->set_Decimals(0);
        return control;
    };
    constexpr T_Control_Mode shown = CONTROL_IS_ALWAYS_DISPLAYED;
    DISTR_ID = edit("DISTR_ID", 10, 100, "رقم الموزع", "Distr ID", CONTROL_IS_EDITED);
    DISTR_ID->set_Dict_ID("DS_DISTR");
    SHORT_NAME = edit("SHORT_NAME", 320, 100, "الاسم ", "Name", shown);
    TRANS_STATUS = Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "TRANS_STATUS", 300, 70, 200,
                                   100, "موقوف", "Held", shown);
    TRANS_AMOUNT = number("TRANS_AMOUNT", 130, "قيمة المكافأة", "Bonus Amount");
    BONUS_NOTES = edit("BONUS_NOTES", 10, 160, "ملاحظات المكافأة", "Bonus Notes", shown);
    DISTR_NOTES = edit("DISTR_NOTES", 10, 190, "ملاحظات الموزع", "Distr Notes", shown);
    PAID_MONTH_NET_BONUS = number("PAID_MONTH_NET_BONUS", 220, "قيمة السداد", "Paid Amount");
    PAID_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "PAID_DATE", 10, 250, 240, 130,
                                "تاريخ السداد", "Payment Date", shown);
    PAID_SERVICE_CENTER =
        edit("PAID_SERVICE_CENTER", 10, 280, "مركز خدمة الصرف", "Pay Service Center", shown);
    PAID_SERVICE_CENTER_NAME = edit("PAID_SERVICE_CENTER_NAME", 320, 280, "", "", shown);
    PAID_NOTES = edit("PAID_NOTES", 10, 310, "ملاحظات السداد", "Payment Notes", shown);
    // Validation passes even when nothing is found: Load_Distr_Bonus_Data shows the message
    // itself, and the operator stays free to move to another control.
    const auto reload = [this](O_Control*, T_Logic& ok) {
        ok = Logic_True;
        Load_Distr_Bonus_Data();
    };
    DISTR_ID->set_OnValidate(reload);
    Month.BONUS_TYPE->set_OnValidate(reload);
    // The dates must be set before the load, which asks Month.Valid and searches by FROM_DATE.
    Month.Month_Date->set_OnValidate([this](O_Control*, T_Logic& ok) {
        ok = Logic_True;
        Month.Set_Month_Dates();
        Load_Distr_Bonus_Data();
    });
    Place_Below_Process_Bar(*this);
}

void TP_DS_DISTR_BONUS_DATA::Create() {
    // The base class's Create comes first, and the toolbar is asked for its button after that.
    O_PForm::Create();
    // An enquiry: nothing to process.
    if (O_UserBtn* button = PForm_ToolBar()->Button("SYS_BTN_PROCESS")) button->set_Visible(false);
}

void TP_DS_DISTR_BONUS_DATA::Load_Distr_Bonus_Data() {
    // An empty zero-padded code shows zeros, which name no distributor.
    if (DISTR_ID->Empty_Data() == Logic_True) return;
    const std::string distr = Trim_Text(DISTR_ID->AsText());
    if (distr.empty()) return;
    // Name and notes come from the distributor's dictionary record and are shown before the bonus
    // row is read, so they appear for a distributor with no bonus too.
    SHORT_NAME->set_AsText(Distr_Names_Text(*this, distr));
    O_Flds distr_row;
    Get_Dict_Code_Rec(session_id(), "DS_DISTR", distr, "", distr_row);
    DISTR_NOTES->set_AsText(distr_row.AsText("NOTES"));
    // These fields are emptied first because two returns below can leave them unfilled; without
    // this they would still show the distributor looked up before.
    for (O_Control* paid :
         std::initializer_list<O_Control*>{PAID_MONTH_NET_BONUS, PAID_DATE, PAID_SERVICE_CENTER,
                                           PAID_SERVICE_CENTER_NAME, PAID_NOTES, BONUS_NOTES})
        paid->Init_Data();
    O_Flds row;
    // An empty month leaves the period open. The type is likewise taken from the control and not
    // from Bonus_Type, which would turn "none chosen" into "1" and pass over the named bonuses.
    const std::string month = Month.Valid() ? Month.FROM_DATE->AsDate() : std::string();
    // The chosen bonus type narrows the rows: equal months would otherwise give either type.
    if (const int read = Read_Latest_Net_Bonus_Row(session_id(), distr, month, row,
                                                   Trim_Text(Month.BONUS_TYPE->AsText()));
        read != 0) {
        Show_Error_Msg(Language(), read);
        // Figures of the row shown before must not stay under this distributor. Emptying the type
        // also lets the next search find either type.
        Month.BONUS_TYPE->set_AsText("");
        TRANS_STATUS->set_Checked(false);
        TRANS_AMOUNT->Init_Data();
        return;
    }
    // The search may have run without a type or a month, so the found row's own values are written
    // back to the controls; the payment search below then asks for exactly that bonus.
    Month.BONUS_TYPE->set_AsText(Trim_Text(row.AsText("BONUS_TYPE")));
    TRANS_STATUS->set_Checked(Trim_Text(row.AsText("TRANS_STATUS")) == "1");
    TRANS_AMOUNT->set_AsText(Num_To_Str(row.get_num("TRANS_AMOUNT")));
    // The held row's note; its Latin text is not shown.
    BONUS_NOTES->set_AsText(row.AsText("ANAME"));
    Month.Month_Date->set_AsDate(row.AsDate("PERIOD_DATE"));
    // Needed before the payments are read: a PERIOD_DATE of 2024-03-01 gives the range 2024-03-01
    // to 2024-03-31.
    Month.Set_Month_Dates();
    O_Flds paid;
    const long double total =
        Get_Distr_Paid_Bonus(session_id(), distr, Month.Bonus_Type(), Month.FROM_DATE->AsDate(),
                             Month.TO_DATE->AsDate(), &paid);
    PAID_MONTH_NET_BONUS->set_AsText(Num_To_Str(total));
    // With no payment number there is no payment to describe, so the total is shown while the
    // date, centre and notes stay empty from the reset above.
    if (Is_Empty_Value(paid.AsText("DS_PAY_FOR_DISTR"))) return;
    PAID_DATE->set_AsDate(paid.AsDate("DOC_DATE"));
    const std::string centre = Trim_Text(paid.AsText("SL_LOC_ID"));
    PAID_SERVICE_CENTER->set_AsText(centre);
    std::string lname, aname;
    Get_Dict_Code_Names(session_id(), "SA_SA_LOC", centre, lname, aname);
    PAID_SERVICE_CENTER_NAME->set_AsText(Language() == ARABIC ? aname : lname);
    PAID_NOTES->set_AsText(Language() == ARABIC ? paid.AsText("ANAME") : paid.AsText("LNAME"));
}

}  // namespace qzv
