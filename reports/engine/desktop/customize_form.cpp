// The report customisation form: its grids filled from the report form and applied back.
#include "reports/engine/desktop/customize_form.h"

#include <optional>
#include <string>
#include <vector>

#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/desktop/rq_form.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/extra_def_form.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// Shows a report's header, column and footer items in three grids, lets the operator edit them and
// hands the edited rows back to the report form. The first activation with a report form set turns
// its items into rows, and Apply reads the grids again and passes the rows to
// Apply_Customize_Rows. Making, filling and reading a grid all build column ids from the same
// prefix ("HEADER", "COLUMNS" or "FOOTER"), so a renamed column has to change in all three places.
constexpr int Customize_Grid_Height = 150;
constexpr int Customize_Grid_Gap = 10;

// A grid of item rows; the columns grid also keeps the caption the form opened with.
O_Grid* Make_Customize_Grid(TReport_Customize_Form& form, const std::string& prefix,
                            const char* caption_col, int top, bool columns) {
    auto* grid = Place_Control<O_Grid>(&form, (prefix + "_GRID").c_str(), 10, top, 560,
                                       Customize_Grid_Height);
    grid->set_ID(prefix + "_GRID");
    grid->set_Append(Logic_False);
    // The item's name is displayed but not editable; visibility and width can be changed in each
    // of the three grids.
    Add_Def_Column(*grid, prefix + "_TEXT_COL", IS_TEXT_EDIT, "", "الإسم", "Name",
                   CONTROL_IS_DISPLAYED_NON_STOP);
    Add_Def_Column(*grid, prefix + "_VISIBLE_COL", IS_CHECK, "", "مرئي", "Visible",
                   CONTROL_IS_EDITED);
    // The hidden id ties a row to its report item; Read_Customize_Grid skips rows in which it is
    // empty.
    Add_Def_Column(*grid, prefix + "_ID_COL", IS_EDIT, "", "", "", CONTROL_IS_HIDDEN);
    Add_Def_Column(*grid, prefix + "_WIDTH_COL", IS_NUM_EDIT, "", "العرض", "Width",
                   CONTROL_IS_EDITED);
    Add_Def_Column(*grid, caption_col, IS_TEXT_EDIT, "", "العنوان", columns ? "Caption" : "Title",
                   columns ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED_NON_STOP);
    // The hidden old caption travels with the edited one, so that both are at hand when the rows
    // are applied.
    if (columns)
        Add_Def_Column(*grid, "OLD_COL_ITEM_CAPTION", IS_TEXT_EDIT, "", "", "", CONTROL_IS_HIDDEN);
    return grid;
}

// These ids must equal the caption column ids Design gives to Make_Customize_Grid. A prefix other
// than "COLUMNS" or "HEADER" gets the footer's id.
const char* Customize_Caption_Col(const std::string& prefix) {
    if (prefix == "COLUMNS") return "COL_ITEM_CAPTION";
    return prefix == "HEADER" ? "HEADER_ITEM_CAPTION" : "FOOTER_ITEM_CAPTION";
}

void Fill_Customize_Grid(O_Grid& grid, const std::string& prefix,
                         const std::vector<T_Customize_Row>& rows) {
    const char* caption_col = Customize_Caption_Col(prefix);
    for (const T_Customize_Row& r : rows) {
        // A blank last row is used before a new one is added. In a grid that opens with one blank
        // row, the first item takes row 1 and the second goes to an added row 2, so no blank line
        // stays on top.
        const int last = grid.Row_Count();
        const int row =
            last > 0 && grid.Empty_Row(last) == Logic_True ? last : grid.Add_Empty_Row();
        grid.Set_atext(prefix + "_TEXT_COL", row, r.name.a);
        grid.Set_ltext(prefix + "_TEXT_COL", row, r.name.l);
        grid.Set_aslogic(prefix + "_VISIBLE_COL", row, Bool_To_Logic(r.visible));
        grid.Set_astext(prefix + "_ID_COL", row, r.id);
        grid.Set_asint(prefix + "_WIDTH_COL", row, r.width);
        grid.Set_atext(caption_col, row, r.caption.a);
        grid.Set_ltext(caption_col, row, r.caption.l);
        if (prefix == "COLUMNS") {
            grid.Set_atext("OLD_COL_ITEM_CAPTION", row, r.old_caption.a);
            grid.Set_ltext("OLD_COL_ITEM_CAPTION", row, r.old_caption.l);
        }
        // An always-visible item's row cannot be changed.
        if (!r.active) grid.Set_Active_Row(row, Logic_False);
    }
}

std::vector<T_Customize_Row> Read_Customize_Grid(O_Grid& grid, const std::string& prefix) {
    const char* caption_col = Customize_Caption_Col(prefix);
    std::vector<T_Customize_Row> rows;
    // Grid rows count from 1, and the last row is included.
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        T_Customize_Row r;
        r.id = grid.Get_astext(prefix + "_ID_COL", row);
        if (r.id.empty()) continue;
        r.visible = grid.Get_aslogic(prefix + "_VISIBLE_COL", row) == Logic_True;
        r.width = grid.Get_asint(prefix + "_WIDTH_COL", row);
        r.caption = {grid.Get_atext(caption_col, row), grid.Get_ltext(caption_col, row)};
        // Header and footer captions cannot be edited and have no old-caption column, so the old
        // caption is set equal to the current one and the two never differ.
        if (prefix == "COLUMNS")
            r.old_caption = {grid.Get_atext("OLD_COL_ITEM_CAPTION", row),
                             grid.Get_ltext("OLD_COL_ITEM_CAPTION", row)};
        else
            r.old_caption = r.caption;
        r.active = grid.Get_Active_Row(row) == Logic_True;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

void TReport_Customize_Form::Design() {
    set_Name("REPORT_CUSTOMIZE_FORM");
    set_ClientWidth(580);
    // Three grids of 150 with gaps of 10, plus 60 for the rest of the form: 3 x 160 + 60 = 540.
    set_Designed_ClientHeight(3 * (Customize_Grid_Height + Customize_Grid_Gap) + 60);
    O_PFrmProp* prop = Place_Process_Properties(this, "REPORT_CUSTOMIZE_FORM");
    prop->Caption().Assign("تخصيص التقرير", "Report Customize");
    prop->Button_Caption().Assign("تشغيل", "Apply");
    // With a step of 160 the grids stand at 40, 200 and 360 until Fill_Item_Rows restacks them.
    const int step = Customize_Grid_Height + Customize_Grid_Gap;
    HEADER_GRID = Make_Customize_Grid(*this, "HEADER", "HEADER_ITEM_CAPTION", 40, false);
    COLUMNS_GRID = Make_Customize_Grid(*this, "COLUMNS", "COL_ITEM_CAPTION", 40 + step, true);
    FOOTER_GRID = Make_Customize_Grid(*this, "FOOTER", "FOOTER_ITEM_CAPTION", 40 + 2 * step, false);
}

void TReport_Customize_Form::Create() {
    O_PForm::Create();
    set_System_Form(Logic_True);
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
    // Applying changes the report's items and configuration in memory only: no transaction.
    PForm_ToolBar()->assign_btn_event("SYS_BTN_PROCESS", [this](plat::Component*) { Apply(); });
}

int TReport_Customize_Form::Activate_Form() {
    const int result = O_PForm::Activate_Form();
    // The grids are filled once the form's start has cleared them.
    if (F_Form != nullptr && !F_Filled) {
        // Set before the filling, so that an activation arriving meanwhile cannot append the rows
        // a second time.
        F_Filled = true;
        Fill_Item_Rows();
    }
    return result;
}

void TReport_Customize_Form::Fill_Item_Rows() {
    O_ROForm& form = *F_Form;
    O_RQForm* query = form.RQForm;
    // The callback looks up a control's captions by id in the query form. It answers nullopt when
    // the report has no query form or the form has no such control.
    F_Rows = Customize_Rows(form, [query](const std::string& id) -> std::optional<T_Text_Pair> {
        if (query == nullptr) return std::nullopt;
        const O_Control* control = query->Get_Control(id);
        if (control == nullptr) return std::nullopt;
        return T_Text_Pair{control->Caption().AText(), control->Caption().LText()};
    });
    Fill_Customize_Grid(*HEADER_GRID, "HEADER", F_Rows.header);
    Fill_Customize_Grid(*COLUMNS_GRID, "COLUMNS", F_Rows.columns);
    Fill_Customize_Grid(*FOOTER_GRID, "FOOTER", F_Rows.footer);
    // The grids without item rows go, the others move up into their places.
    const int step = Customize_Grid_Height + Customize_Grid_Gap;
    // The layout is given the same step for each grid that the loop below moves by, so the height
    // taken off the form agrees with the restacking.
    const T_Customize_Layout layout = Customize_Layout(F_Rows, step, step, step);
    int top = 40;
    // Shown grids stack in the order header, footer, columns; a hidden one takes no place. Without
    // header items, the footer stands at 40 and the columns at 200.
    for (auto [grid, shown] :
         {std::pair{HEADER_GRID, layout.header}, std::pair{FOOTER_GRID, layout.footer},
          std::pair{COLUMNS_GRID, layout.columns}}) {
        grid->set_Visible(shown);
        if (!shown) continue;
        grid->set_Top(top);
        top += step;
    }
    set_ClientHeight(ClientHeight() - layout.height_lost);
}

// The results are placed by position, so header, columns and footer must keep this order. The
// grids are read afresh, so F_Rows still holds the rows as first filled.
T_Customize_Rows TReport_Customize_Form::Grid_Rows() {
    return {Read_Customize_Grid(*HEADER_GRID, "HEADER"),
            Read_Customize_Grid(*COLUMNS_GRID, "COLUMNS"),
            Read_Customize_Grid(*FOOTER_GRID, "FOOTER")};
}

int TReport_Customize_Form::Apply() {
    // Without a report form nothing is applied, and the window stays open.
    if (F_Form == nullptr) return 0;
    const int changed = Apply_Customize_Rows(*F_Form, Grid_Rows(), F_Form->Rep_Config_Class());
    // Applied records that the operator confirmed, even when the count of changed items is 0.
    Applied = true;
    set_ModalResult(plat::modal::ok);
    Close();
    return changed;
}

bool Run_Report_Customize(O_ROForm& form, std::string_view session_id, T_Language language) {
    plat::Owned<TReport_Customize_Form> customize(plat::Make<TReport_Customize_Form>(nullptr));
    customize->set_session_id(session_id);
    customize->Set_Lang(language);
    // The report form must be set before showing, because the first activation fills the grids
    // from it. Its address alone is kept, so the form has to outlive this call.
    customize->Set_Form(form);
    customize->Show_Form_Mode(Logic_True, Logic_True);
    // The answer is copied out before the holder destroys the customisation form.
    return customize->Applied;
}

}  // namespace qzv
