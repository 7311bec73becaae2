// The distributor deduction document.
#include "bonus/desktop/deduction_form.h"

#include <functional>
#include <vector>

#include "bonus/bonus_deductions.h"
#include "bonus/desktop/calc_forms.h"
#include "bonus/desktop/centre_doc_key.h"
#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/sa_params.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using DC = T_Master_Ctrl;
// Enters a month's deductions as a document whose header is repeated in every grid line. The
// chosen month sets FROM_DATE and TO_DATE, and these feed the figures Fill_Line shows for each
// distributor. On saving, Before_Save checks the month and lines and derives the period numbers,
// Save_Document gives a number where there is none and writes the grid, and Set_Month_Results then
// updates the month results; deleting ends in that same step. For a stored document the month and
// the figures are worked out again from the loaded fields.
constexpr int Deduct_Invalid_Date = -1115;
constexpr int Deduct_Empty_Grid = -1188;
constexpr int Deduct_Wrong_Centre = 20020;
constexpr int Deduct_Not_Numbered = -1117;

// The order here is the order down the form. Hidden entries take no height; they carry values that
// the grid's lines save.
const std::vector<T_Master_Field>& Deduction_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DS_DISTR_DEDUCTION",
         .Field = "DS_DISTR_DEDUCTION",
         .Kind = DC::Edit,
         .ACaption = "رقم المستند",
         .LCaption = "Voucher No.",
         .Dict_Id = "DS_DISTR_DEDUCTION",
         .Key_Order = 2},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = DC::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date"},
        {.Id = "FROM_DATE",
         .Field = "FROM_DATE",
         .Kind = DC::Date,
         .ACaption = "من تاريخ",
         .LCaption = "From Date",
         .Display = true},
        {.Id = "TO_DATE",
         .Field = "TO_DATE",
         .Kind = DC::Date,
         .ACaption = "إلى تاريخ",
         .LCaption = "To Date",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "LOC_ID",
         .Kind = DC::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        {.Id = "PERIOD_NO",
         .Field = "PERIOD_NO",
         .Kind = DC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "PAID_PERIOD_NO",
         .Field = "PAID_PERIOD_NO",
         .Kind = DC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "BRANCH_ID",
         .Field = "BRANCH_ID",
         .Kind = DC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "SHIFT_ID",
         .Field = "SHIFT_ID",
         .Kind = DC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "VOID",
         .Field = "VOID",
         .Kind = DC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
    };
    return fields;
}

// Columns with an empty field name (the name, PERSONAL_BP and PREV_DEDUCTION) are not stored, so
// Fill_Line has to work them out for the rows of a loaded document as well.
constexpr T_Cash_Grid_Column Deduction_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "Counter", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     false, true},
    {"DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "رقم العضو", "Distr ID", CONTROL_IS_EDITED, 0, false,
     true, "DS_DISTR"},
    {"DISTR_NAME", IS_TEXT_EDIT, "", "الاسم", "Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"PERSONAL_BP", IS_NUM_EDIT, "", "النقاط الشخصية", "Personal BP", CONTROL_IS_DISPLAYED_NON_STOP,
     2},
    {"PREV_DEDUCTION", IS_NUM_EDIT, "", "خصومات سابقة", "Prev. Deductions",
     CONTROL_IS_DISPLAYED_NON_STOP, 2},
    {"NET_VAL", IS_NUM_EDIT, "NET_VAL", "القيمة", "Amount", CONTROL_IS_EDITED, 2, true, true},
    {"REMARKS", IS_TEXT_EDIT, "ANAME", "الوصف", "Descr.", CONTROL_IS_EDITED, 0, false, true},
};

std::string Deduction_Param(const char* key) {
    const O_Abs_Property* p = Get_SA_Params().Param_By_Key(key);
    return p ? Trim_Text(p->AsText()) : std::string();
}

}  // namespace

TT_DS_DISTR_DEDUCTION::TT_DS_DISTR_DEDUCTION(plat::Component* owner) : O_DEForm(owner) {}

void TT_DS_DISTR_DEDUCTION::Design() {
    set_Name("T_DS_DISTR_DEDUCTION");
    SetBounds(0, 0, 900, 600);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("T_DS_DISTR_DEDUCTION");
    prop->set_Dict_ID("DS_DISTR_DEDUCTION");
    prop->set_Master_Table_Info_name("DS_DISTR_BONUS_DEDUCT_TBL");
    prop->set_Date_ctrl_Id("DOC_DATE");
    prop->set_Default_Events(true);
    prop->Caption().Assign("خصومات الأعضاء", "Distr. Deductions");
    prop->Before_Save = [this](T_Logic& ok) { Before_Save(ok); };
    // The lines are the document: the save writes them in place of a header record.
    prop->OnSave = [this](plat::Component* sender) { Save_Document(sender); };
    prop->After_Save = [this](T_Logic& ok) { Set_Month_Results(ok); };
    prop->After_Delete = [this](T_Logic& ok) { Set_Month_Results(ok); };
    Add_Header();
    Add_Grid();
}

// Rows are 26 apart from 40, with the month slipped in after DOC_DATE: number 40, DOC_DATE 66,
// MONTH_DATE 92, FROM_DATE 118, TO_DATE 144, LOC_ID 170. MONTH_DATE is not in the field list and
// has no field name, so code has to set it when a document is loaded.
void TT_DS_DISTR_DEDUCTION::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Deduction_Fields()) {
        f_ctrls.Add(*this, this, field, top);
        if (!field.Hidden) top += 26;
        if (std::string_view(field.Id) == "DOC_DATE") {
            MONTH_DATE = Place_Captioned(plat::Make<O_Month_EDIT>(this), this, "MONTH_DATE", 8, top,
                                         300, 100, "الشهر", "Month Date", CONTROL_IS_EDITED);
            top += 26;
        }
    }
    // Initial values read when the form is cleared: the open shift (today without one), the
    // service centre and branch of this station.
    const auto init = [this](const char* id, std::function<std::string(O_Control&)> value) {
        Ctrl(id)->set_OnInitData([value](O_Control* c) { c->set_AsText(value(*c)); });
    };
    // One reader serves two controls: true gives the shift's date for DOC_DATE, false its id for
    // SHIFT_ID. The shift is looked up on each call, so one opened while the form is up is seen
    // the next time initial values are read.
    const auto shift = [this](bool date) {
        return [this, date](O_Control&) {
            std::string shift_id, shift_date;
            Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date);
            if (!date) return shift_id;
            // The first ten characters are the date: "2024-03-05 08:30:00" gives "2024-03-05".
            return Is_Empty_Value(shift_date) ? Today_Date_Text() : shift_date.substr(0, 10);
        };
    };
    Ctrl("DOC_DATE")->set_OnInitData([shift](O_Control* c) { c->set_AsDate(shift(true)(*c)); });
    init("SHIFT_ID", shift(false));
    init("LOC_ID", [](O_Control&) { return DS_Def_Srv_Center(); });
    init("BRANCH_ID", [](O_Control&) { return Deduction_Param("DEF_BRANCH"); });
    init("VOID", [](O_Control&) { return std::string("0"); });
    MONTH_DATE->set_OnChangeValue([this](plat::Component* sender) { MONTH_DATEChange(sender); });
    Ctrl("DS_DISTR_DEDUCTION")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_DISTR_DEDUCTIONValidate(sender, ok);
    });
}

void TT_DS_DISTR_DEDUCTION::Add_Grid() {
    DISTR_GRID = plat::Make<O_Grid>(this);
    DISTR_GRID->set_Name("DISTR_GRID");
    DISTR_GRID->set_Parent(this);
    DISTR_GRID->SetBounds(8, 300, 880, 280);
    DISTR_GRID->set_ID("DISTR_GRID");
    Add_Cash_Grid_Columns(*DISTR_GRID, Deduction_Columns);
    DISTR_GRID->set_Row_Key_Col_Id("DISTR_ID");
    DISTR_GRID->set_Table_Info_Name("DS_DISTR_BONUS_DEDUCT_TBL");
    DISTR_GRID->get_column_by_id("DISTR_ID")->On_Valid = [this](O_Column* c, int row, T_Logic& ok) {
        DISTR_IDValidate(c, row, ok);
    };
    // The control is read when the event runs, not here, so a number created by Save_Document just
    // before the grid is saved is the one used.
    DISTR_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("DS_DISTR_DEDUCTION", Ctrl_Text("DS_DISTR_DEDUCTION"));
    };
    // Every line keeps the header's fields.
    DISTR_GRID->Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Date_Fld("DOC_DATE", Ctrl("DOC_DATE")->AsDate());
        flds.Add_Text_Fld("BONUS_DATE", MONTH_DATE->AsMonth());
        flds.Add_Date_Fld("FROM_DATE", Ctrl("FROM_DATE")->AsDate());
        flds.Add_Date_Fld("TO_DATE", Ctrl("TO_DATE")->AsDate());
        for (const char* id : {"PERIOD_NO", "PAID_PERIOD_NO", "LOC_ID", "BRANCH_ID", "SHIFT_ID"})
            flds.Add_Text_Fld(id, Ctrl_Text(id));
        // An empty VOID is saved as "0", the value a new document starts with.
        flds.Add_Text_Fld("VOID", Ctrl_Text("VOID").empty() ? "0" : Ctrl_Text("VOID"));
        if (!f_shipment.empty()) flds.Add_Text_Fld("DS_SHIPMENT", f_shipment);
        if (f_driven) flds.Add_Text_Fld("REC_OWNER", "O");
    };
}

void TT_DS_DISTR_DEDUCTION::MONTH_DATEChange(plat::Component*) {
    const std::string month = MONTH_DATE->AsMonth();
    // Without a month the dates stay as they are. February 2024 gives 2024-02-01 and 2024-02-29.
    if (Is_Empty_Text(month) || month == "0000-00") return;
    Ctrl("FROM_DATE")->set_AsDate(MONTH_DATE->First_Date_In_Month());
    Ctrl("TO_DATE")->set_AsDate(MONTH_DATE->Last_Date_In_Month());
}

// Points and earlier deductions are taken between FROM_DATE and TO_DATE, so the dates must be set
// before this is called. A row without a distributor code is left untouched.
void TT_DS_DISTR_DEDUCTION::Fill_Line(int row) {
    const std::string distr = Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", row);
    if (distr.empty()) return;
    std::string lname, aname;
    Get_Dict_Code_Names(session_id(), "DS_DISTR", distr, lname, aname);
    DISTR_GRID->Set_astext("DISTR_NAME", row, Language() == ARABIC ? aname : lname);
    const std::string from = Ctrl("FROM_DATE")->AsDate(), to = Ctrl("TO_DATE")->AsDate();
    T_DS_Net_BP_BV bp;
    Calc_Distr_Net_BP_BV(session_id(), distr, from, to, "", bp);
    DISTR_GRID->Set_astext("PERSONAL_BP", row, Num_To_Str(bp.BP));
    // A stored document's own lines are not previous deductions, new lines of it included.
    const std::string own = RecExist() == Logic_True ? Ctrl_Text("DS_DISTR_DEDUCTION") : "";
    DISTR_GRID->Set_astext("PREV_DEDUCTION", row,
                           Num_To_Str(Prev_Distr_Deductions(session_id(), distr, from, to, own)));
}

void TT_DS_DISTR_DEDUCTION::DISTR_IDValidate(O_Column*, int row, T_Logic& ok) {
    ok = Logic_True;
    Fill_Line(row);
}

void TT_DS_DISTR_DEDUCTION::DS_DISTR_DEDUCTIONValidate(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    // An unchanged number skips the check, so passing over it does not load the document again
    // over lines being edited. An empty number still goes on to the check.
    if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("DS_DISTR_DEDUCTION").empty())
        return;
    if (!Validate_Centre_Doc_Key(*this, f_ctrls, sender, Deduct_Wrong_Centre, ok)) return;
    // No control field stores the month, so it is taken back from FROM_DATE, the first day of the
    // deducted month.
    MONTH_DATE->set_AsDate(Ctrl("FROM_DATE")->AsDate());
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row) Fill_Line(row);
}

void TT_DS_DISTR_DEDUCTION::Before_Save(T_Logic& ok) {
    ok = Logic_True;
    const std::string month = MONTH_DATE->AsMonth();
    if (Is_Empty_Text(month) || month == "0000-00") {
        Show_Error_Msg(Language(), Deduct_Invalid_Date);
        ok = Logic_False;
        return;
    }
    DISTR_GRID->Remove_Empty_Rows();
    // The first row's code is tested too, so a grid whose only row is blank counts as empty.
    if (DISTR_GRID->Row_Count() == 0 || Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", 1).empty()) {
        Show_Error_Msg(Language(), Deduct_Empty_Grid);
        ok = Logic_False;
        return;
    }
    // The dates are set from the month once more so that PAID_PERIOD_NO below is that of the
    // chosen month, whatever FROM_DATE held.
    MONTH_DATEChange(nullptr);
    // PERIOD_NO follows the document's date and PAID_PERIOD_NO the deducted month. Where periods
    // are calendar months numbered from January, a document of 2024-04-03 for March 2024 gets
    // "004" and "003".
    Ctrl("PERIOD_NO")->set_AsText(SA_Period_No_Text(session_id(), Ctrl("DOC_DATE")->AsDate()));
    Ctrl("PAID_PERIOD_NO")
        ->set_AsText(SA_Period_No_Text(session_id(), Ctrl("FROM_DATE")->AsDate()));
}

void TT_DS_DISTR_DEDUCTION::Save_Document(plat::Component*) {
    // A number is made only when there is none, so saving a stored document again keeps its
    // number.
    if (Ctrl_Text("DS_DISTR_DEDUCTION").empty()) {
        std::string number;
        const O_Dict* dict = Get_Dict_By_Id(session_id(), "DS_DISTR_DEDUCTION");
        // Without the dictionary the number stays empty, which ends below as Deduct_Not_Numbered
        // with no line written.
        if (dict != nullptr)
            Create_Auto_Number(session_id(), "SA", dict, number, Ctrl("DOC_DATE")->AsDate());
        // Set before the grid is saved, because the grid's key field reads this control.
        Ctrl("DS_DISTR_DEDUCTION")->set_AsText(number);
    }
    Ctrl("LOC_ID")->set_AsText(DS_Def_Srv_Center());
    set_Op_error(Ctrl_Text("DS_DISTR_DEDUCTION").empty() ? Deduct_Not_Numbered : Save_Grids_Data());
}

// Works on the distributors in the grid at that moment, so after a delete the rows must still be
// there for their results to be updated. The period and dates come from the controls, as
// Before_Save derived them or as the document was loaded. A failure is shown and turns ok false.
void TT_DS_DISTR_DEDUCTION::Set_Month_Results(T_Logic& ok) {
    std::vector<std::string> distrs;
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row)
        distrs.push_back(Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", row));
    const int result =
        Set_Deduction_Month_Results(session_id(), distrs, Ctrl_Text("PAID_PERIOD_NO"),
                                    Ctrl("FROM_DATE")->AsDate(), Ctrl("TO_DATE")->AsDate());
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
    }
}

}  // namespace qzv
