// The distributor bonuses enquiry.
#include "directsales/desktop/distr_bonuses_form.h"

#include <string>

#include "bonus/period_bonus_rows.h"
#include "core/data_table.h"
#include "core/text_basics.h"
#include "directsales/desktop/ds_form_services.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/date_controls.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The grid's columns: id, kind, width, captions, summed in the footer.
struct T_Bonus_Grid_Column {
    // Serves three lookups at once: the grid column's id, its field name, and the column read from
    // the result table in Fill_Data.
    const char* id;
    // Also decides two settings in Design: a number column gets the data type IS_NUMBER, a text
    // column a single value.
    T_Control_Type kind;
    int width;
    const char* a_caption;
    const char* l_caption;
    bool summed;
};

// Design and Fill_Data both walk this table, so a new row here adds a column and its filling
// together. Its id must name a column of the rows that Get_Distr_Period_Bonuses returns.
constexpr T_Bonus_Grid_Column Bonus_Grid_Columns[] = {
    {"COUNTER", IS_NUM_COLUMN, 40, "م", "No", false},
    {"GRP_COUNT", IS_NUM_COLUMN, 80, "عدد المجموعة", "Grp. Count", true},
    {"PERIOD_DATE", IS_DATE_COLUMN, 90, "تاريخ الفترة", "Period Date", false},
    {"PERIOD_NO", IS_TEXT_COLUMN, 60, "رقم الفترة", "Period No", false},
    {"PERSONAL_BP", IS_NUM_COLUMN, 90, "النقاط الشخصية", "Personal BP", true},
    {"TOTAL_BP", IS_NUM_COLUMN, 90, "إجمالي النقاط", "Total BP", true},
    {"SALES_AMOUNT", IS_NUM_COLUMN, 100, "قيمة المبيعات", "Sales Amount", true},
};

// Returns the control with its own type, so that Design can keep it in a typed member and use
// calls such as set_Dict_ID without a cast.
template <class Control>
Control* Bonus_Form_Ctrl(O_PForm* form, const char* id, int left, int top,
                         std::string_view a_caption, std::string_view l_caption,
                         T_Control_Mode mode) {
    return Place_Captioned(plat::Make<Control>(form), form, id, left, top, 240, 100, a_caption,
                           l_caption, mode);
}

}  // namespace

TP_DS_DISTR_BONUSES::TP_DS_DISTR_BONUSES(plat::Component* owner) : O_PForm(owner) {}

// The handlers set here use the members without a null check, so the controls they touch must be
// made in this method. They run later, which is why one may name DATA_GRID before it is placed.
void TP_DS_DISTR_BONUSES::Design() {
    Set_Dialog_Frame(this, "P_DS_DISTR_BONUSES", 620, 420, "مكافآت عضو عن فترة",
                     "Distr. Bonuses in periods");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_DISTR_BONUSES");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    // The process action and the button below both lead to Fill_Data, and both drop its result.
    prop->OnDoIt = [this](plat::Component*) { Fill_Data(); };
    FROM_MONTH = Bonus_Form_Ctrl<O_Month_EDIT>(this, "FROM_MONTH", 10, 10, "من شهر", "From Month",
                                               CONTROL_IS_EDITED);
    FROM_MONTH->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { FROM_MONTHValidate(sender, ok); });
    TO_MONTH = Bonus_Form_Ctrl<O_Month_EDIT>(this, "TO_MONTH", 310, 10, "إلى شهر", "To Month",
                                             CONTROL_IS_EDITED);
    TO_MONTH->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { TO_MONTHValidate(sender, ok); });
    FROM_DATE = Bonus_Form_Ctrl<O_EDIT>(this, "FROM_DATE", 10, 40, "من تاريخ", "From Date",
                                        CONTROL_IS_DISPLAYED);
    TO_DATE = Bonus_Form_Ctrl<O_EDIT>(this, "TO_DATE", 310, 40, "إلى تاريخ", "To Date",
                                      CONTROL_IS_DISPLAYED);
    FROM_PERIOD = Bonus_Form_Ctrl<O_EDIT>(this, "FROM_PERIOD", 10, 70, "من فترة", "From Period",
                                          CONTROL_IS_DISPLAYED);
    TO_PERIOD = Bonus_Form_Ctrl<O_EDIT>(this, "TO_PERIOD", 310, 70, "إلى فترة", "To Period",
                                        CONTROL_IS_DISPLAYED);
    DISTR_ID = Bonus_Form_Ctrl<O_EDIT>(this, "DISTR_ID", 10, 100, "رقم العضو", "Distr ID",
                                       CONTROL_IS_EDITED);
    DISTR_ID->set_Dict_ID("DS_DISTR");
    DISTR_ID->set_Validate_Foreign(Logic_True);
    DISTR_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DISTR_IDValidate(sender, ok); });
    fill_btn = Place_Dialog_Button(this, "fill_btn", 310, 100, "عرض البيانات", "Fill Data");
    fill_btn->set_OnClick([this](plat::Component*) { Fill_Data(); });

    // The grid starts at 10 and is 20 narrower than the client area, which leaves a margin of 10
    // on both sides: a client width of 620 gives a grid of 600.
    DATA_GRID = Place_Control<O_Grid>(this, "DATA_GRID", 10, 135, ClientWidth() - 20, 270);
    DATA_GRID->set_ID("DATA_GRID");
    DATA_GRID->set_Append(Logic_False);
    DATA_GRID->set_Footer_Draw(Logic_True);
    for (const T_Bonus_Grid_Column& spec : Bonus_Grid_Columns) {
        O_Column* col = DATA_GRID->Add_column(spec.id, spec.kind);
        // The period number is one text for both languages.
        if (spec.kind == IS_TEXT_COLUMN) col->set_Single_Value(Logic_True);
        col->set_Fld_Name(spec.id);
        col->Caption().Assign(spec.a_caption, spec.l_caption);
        col->set_Col_Width(spec.width);
        col->Put_Mode(CONTROL_IS_DISPLAYED);
        if (spec.kind == IS_NUM_COLUMN) col->set_Data_Type(IS_NUMBER);
        // The sum and its drawing are switched on column by column; the grid's own footer was
        // switched on above.
        if (spec.summed) {
            col->set_Summed(Logic_True);
            col->set_Footer_Draw(Logic_True);
        }
    }
    // Comes after the last control has been placed; a control added to this form belongs above
    // this call.
    Place_Below_Process_Bar(*this);
}

void TP_DS_DISTR_BONUSES::FormStart(plat::Component*) {
    Hide_Button("SYS_BTN_PROCESS");
    // The tool bar may be absent, and then the print button is left out.
    if (PForm_ToolBar() != nullptr) PForm_ToolBar()->Add_Preprint_Btn(3);
}

// ok is left as it came: a month is not refused here, the dates and periods just follow it.
void TP_DS_DISTR_BONUSES::FROM_MONTHValidate(O_Control*, T_Logic&) { Show_Months(); }

void TP_DS_DISTR_BONUSES::TO_MONTHValidate(O_Control*, T_Logic&) { Show_Months(); }

// Rows of the distributor shown before would otherwise stand under the new id until the next fill.
void TP_DS_DISTR_BONUSES::DISTR_IDValidate(O_Control*, T_Logic&) { DATA_GRID->Delete_Rows_data(); }

void TP_DS_DISTR_BONUSES::Show_Months() {
    // Both ends are computed in one call, so a change of one month rewrites the four fields
    // together.
    const T_DS_Bonus_Months months =
        DS_Bonus_Months(session_id(), FROM_MONTH->AsDate(), TO_MONTH->AsDate());
    FROM_DATE->set_AsText(months.from_date);
    TO_DATE->set_AsText(months.to_date);
    FROM_PERIOD->set_AsText(months.from_period);
    TO_PERIOD->set_AsText(months.to_period);
}

// The read takes its range from FROM_PERIOD and TO_PERIOD, so the months must have been turned
// into periods first, even when no validation has run since they changed.
int TP_DS_DISTR_BONUSES::Fill_Data() {
    Show_Months();
    O_Data_Table rows;
    const int result = Get_Distr_Period_Bonuses(session_id(), Trim_Text(DISTR_ID->AsText()),
                                                FROM_PERIOD->AsText(), TO_PERIOD->AsText(), rows);
    // The old rows go whatever the read returned, so after a failure the grid holds just the rows
    // that came back, if there are any.
    DATA_GRID->Delete_Rows_data();
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        // The grid numbers its own rows: this number is for writing and r for reading, and the two
        // need not be equal.
        const int row = DATA_GRID->Get_New_Row();
        for (const T_Bonus_Grid_Column& spec : Bonus_Grid_Columns)
            DATA_GRID->get_column_by_id(spec.id)->Set_AsText(
                row, Trim_Text(rows.Get_Cell_AsText(spec.id, r)));
    }
    return result;
}

}  // namespace qzv
