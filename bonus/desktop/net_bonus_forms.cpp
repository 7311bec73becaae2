// The form holding or releasing net bonus rows.
#include "bonus/desktop/net_bonus_forms.h"

#include <vector>

#include "bonus/bonus_payables.h"
#include "bonus/net_bonus_rows.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/money_set_forms.h"
#include "ui/controls/check_box.h"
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

constexpr T_Cash_Grid_Column Held_Bonus_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_ID", IS_EDIT_COLUMN, "", "رقم العضو", "Distr ID", CONTROL_IS_EDITED, 0, false, false,
     "DS_DISTR"},
    {"TRANS_AMOUNT", IS_NUM_EDIT, "", "قيمة العمولة", "Bonus Amount", CONTROL_IS_DISPLAYED_NON_STOP,
     3, true},
    {"TRANS_STATUS_COL", IS_TEXT_EDIT, "", "موقوف", "Held", CONTROL_IS_DISPLAYED_NON_STOP},
};

}  // namespace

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
    Month_Date = Place_Captioned(plat::Make<O_Month_EDIT>(this), this, "Month_Date", 10, 10, 240,
                                 130, "الشهر", "Month", CONTROL_IS_EDITED);
    FROM_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "FROM_DATE", 10, 40, 240, 130,
                                "من تاريخ", "From Date", CONTROL_IS_ALWAYS_DISPLAYED);
    TO_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "TO_DATE", 300, 40, 240, 130,
                              "إلى تاريخ", "To Date", CONTROL_IS_ALWAYS_DISPLAYED);
    BONUS_TYPE = Place_Captioned(plat::Make<O_ComboBox>(this), this, "BONUS_TYPE", 10, 70, 240, 130,
                                 "نوع المكافأة", "Bonus Type", CONTROL_IS_EDITED);
    BONUS_TYPE->Add_Item("1", "1", "شهرية", "Monthly");
    BONUS_TYPE->Add_Item("2", "2", "ألقاب", "Named");
    TRANS_STATUS = Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "TRANS_STATUS", 300, 70, 200,
                                   100, "موقوف", "Held", CONTROL_IS_EDITED);
    DISTR_GRID = plat::Make<O_Grid>(this);
    DISTR_GRID->set_Name("DISTR_GRID");
    DISTR_GRID->set_Parent(this);
    DISTR_GRID->SetBounds(8, 110, 600, 300);
    DISTR_GRID->set_ID("DISTR_GRID");
    Add_Cash_Grid_Columns(*DISTR_GRID, Held_Bonus_Columns);
    O_Column* distr = DISTR_GRID->get_column_by_id("DISTR_ID");
    distr->set_No_Duplication(Logic_True);
    distr->On_Valid = [this](O_Column* c, int row, T_Logic& ok) { DISTR_IDValidate(c, row, ok); };
    Month_Date->set_OnChangeValue([this](plat::Component* sender) { Set_Month_Dates(sender); });
    // Another bonus type lists other rows.
    BONUS_TYPE->set_OnChangeValue([this](plat::Component*) { DISTR_GRID->Delete_grid_data(); });
    Place_Below_Process_Bar(*this);
}

std::string TP_DS_DISTR_MONTH_BONUS::Bonus_Type() const {
    const std::string type = Trim_Text(BONUS_TYPE->AsText());
    return type.empty() ? "1" : type;
}

void TP_DS_DISTR_MONTH_BONUS::Set_Month_Dates(plat::Component*) {
    if (Is_Empty_Text(Month_Date->AsMonth()) || Month_Date->AsMonth() == "0000-00") return;
    FROM_DATE->set_AsDate(Month_Date->First_Date_In_Month());
    TO_DATE->set_AsDate(Month_Date->Last_Date_In_Month());
}

void TP_DS_DISTR_MONTH_BONUS::DISTR_IDValidate(O_Column*, int row, T_Logic& ok) {
    ok = Logic_True;
    const std::string distr = Trim_Text(DISTR_GRID->Get_astext("DISTR_ID", row));
    if (distr.empty()) return;
    const std::string day = FROM_DATE->AsDate();
    O_Flds found;
    if (Read_Month_Net_Bonus_Row(session_id(), distr, Bonus_Type(), day, day, found) != 0) {
        Show_Error_Msg(Language(), DS_Msg_No_Month_Bonus);
        ok = Logic_False;
        return;
    }
    DISTR_GRID->Set_astext("TRANS_AMOUNT", row, Num_To_Str(found.get_num("TRANS_AMOUNT")));
    DISTR_GRID->Set_astext("TRANS_STATUS_COL", row, found.AsText("TRANS_STATUS"));
}

void TP_DS_DISTR_MONTH_BONUS::Set_Rows_Status(plat::Component*) {
    std::vector<std::string> distrs;
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row)
        distrs.push_back(Trim_Text(DISTR_GRID->Get_astext("DISTR_ID", row)));
    set_Op_error(Set_Net_Bonus_Rows_Status(session_id(), distrs, FROM_DATE->AsDate(), Bonus_Type(),
                                           TRANS_STATUS->Checked()));
}

}  // namespace qzv
