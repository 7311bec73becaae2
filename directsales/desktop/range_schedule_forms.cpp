// The range schedule forms.
#include "directsales/desktop/range_schedule_forms.h"

#include <string>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "shell/desktop/form_classes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The lower and upper bounds, the remarks and the row number every BP member starts with.
std::vector<T_Range_Column> BP_Range_Columns() {
    // The BP members append their own columns behind these four. TO_BP has the check flag set, so
    // leaving it runs Range_Check, while From_BP has not: its value is derived from the row above.
    return {
        {"Level_Id", "LEVEL_ID", IS_COUNTER_COLUMN, "#", "#"},
        {"From_BP", "FROM_BP", IS_NUM_EDIT, "من نقاط", "From BP", "", 0},
        {"TO_BP", "TO_BP", IS_NUM_EDIT, "إلى نقاط", "To BP", "", 0, true},
        {"Remarks", "AREMARKS", IS_EDIT, "ملاحظات", "Remarks", "", -1, false, false, "LREMARKS"}};
}

// The base list is taken by value, so each member extends a copy of its own; the added columns
// follow the base ones in the order written.
std::vector<T_Range_Column> With_Columns(std::vector<T_Range_Column> columns,
                                         std::initializer_list<T_Range_Column> more) {
    columns.insert(columns.end(), more);
    return columns;
}

const std::vector<T_Range_Schedule>& Schedules() {
    // Built on the first call and kept until the program ends. Forms and form-class makers hold
    // references to its elements, so the vector must not be altered afterwards. Column ids are
    // also lookup keys: From_Id and To_Id must name a column of the same member, and the catalogue
    // code asks for Bonus_Ratio, CATALOG_COUNT, CATALOG_PRICE and TOTAL_DISCOUNT by these exact
    // names.
    static const std::vector<T_Range_Schedule> schedules = {
        {"TB_DS_BONUS_SCHEDULE", "B_DS_BONUS_SCHEDULE", "B_DS_BONUS_SCHEDULE", "جدول العمولات",
         "PD Bonus Schedule", "DS_BP_BONUS_TBL", T_Range_Rule::BP, "From_BP", "TO_BP",
         With_Columns(BP_Range_Columns(),
                      {{"Qual_Grp_ID", "QUAL_GRP_ID", IS_EDIT, "مجموعة التأهيل", "Qual. Group",
                        "DS_QUAL_GRP"},
                       {"BONUS_GRP_ID", "BONUS_GRP_ID", IS_EDIT, "مجموعة العمولات", "Bonus Group",
                        "DS_BONUS_GRP", -1, false, true},
                       {"Bonus_Ratio", "BONUS_RATIO", IS_NUM_EDIT, "نسبة العمولة", "Bonus Ratio",
                        "", 2, true},
                       {"EXP_PERCENT", "EXP_PERCENT", IS_NUM_EDIT, "نسبة المصاريف", "Exp. Percent",
                        "", 2, true},
                       {"FIXED_EXP", "FIXED_EXP", IS_NUM_EDIT, "مصاريف ثابتة", "Fixed Exp.",
                        "S_LOCAL_AMOUNT", -1, true},
                       {"TAX_PERCENT", "TAX_PERCENT", IS_NUM_EDIT, "نسبة الضريبة", "Tax Percent",
                        "", 2, true},
                       {"MIN_PERSONAL_BP", "MIN_PERSONAL_BP", IS_NUM_EDIT, "أقل نقاط شخصية",
                        "Min Personal BP", "", 0, true},
                       {"MIN_NEW_DISTR", "MIN_NEW_DISTR", IS_NUM_EDIT, "أقل عدد أعضاء جدد",
                        "Min New Distr.", "", 0, true},
                       {"MIN_NEW_DISTR_BP", "MIN_NEW_DISTR_BP", IS_NUM_EDIT,
                        "أقل نقاط الأعضاء الجدد", "Min New Distr. BP", "", 0, true}})},
        {"TB_DS_BONUS_Gift", "B_DS_BONUS_GIFT", "B_DS_BONUS_SCHEDULE", "العمولات الهدايا",
         "Retail Gift Bonus", "DS_RETAIL_BONUS_TBL", T_Range_Rule::BP, "From_BP", "TO_BP",
         With_Columns(BP_Range_Columns(), {{"BONUS_GRP_ID", "BONUS_GRP_ID", IS_EDIT,
                                            "مجموعة العمولات", "Bonus Group", "DS_BONUS_GRP"},
                                           {"Qual_Unit_Grp", "QUAL_GRP_ID", IS_EDIT, "وحدة التأهيل",
                                            "Qual. Unit", "DS_Qual_Unit"},
                                           {"BONUS_AMOUNT", "BONUS_AMOUNT", IS_NUM_EDIT,
                                            "قيمة العمولة", "Bonus Amount", "S_LOCAL_AMOUNT"},
                                           {"PACKAGE_UNIT_ID", "PACKAGE_UNIT_ID", IS_EDIT,
                                            "وحدة العبوة", "Package Unit", "DS_PACKAGE_UNIT"}})},
        {"TP_DS_BP_DISCOUNT", "P_DS_BP_DISCOUNT", "P_DS_BP_DISCOUNT", "نسب خصم النقاط",
         "BP Discount Ratio", "DS_BP_DISCOUNT_TBL", T_Range_Rule::BP, "From_BP", "TO_BP",
         With_Columns(BP_Range_Columns(), {{"DISCOUNT_Ratio", "DISCOUNT_RATIO", IS_NUM_EDIT,
                                            "نسبة الخصم", "Discount %", "", 2, true}})},
        {"TP_DS_CATALOGS_DISCOUNT",
         "P_DS_CATALOGS_DISCOUNT",
         "P_DS_CATALOGS_DISCOUNT",
         "جدول خصومات الكاتالوجات",
         "Catalogs Discount SChedule",
         "DS_CATALOG_DISCOUNT_TBL",
         T_Range_Rule::Catalog,
         "FROM_AMOUNT",
         "TO_AMOUNT",
         {{"Level_Id", "", IS_COUNTER_COLUMN, "#", "#"},
          {"FROM_AMOUNT", "FROM_AMOUNT", IS_NUM_EDIT, "من قيمة", "From Amount", "", 2},
          {"TO_AMOUNT", "TO_AMOUNT", IS_NUM_EDIT, "إلى قيمة", "To Amount", "", 2, true},
          {"Remarks", "AREMARKS", IS_EDIT, "ملاحظات", "Remarks", "", -1, false, false, "LREMARKS"},
          {"Bonus_Ratio", "BONUS_RATIO", IS_NUM_EDIT, "نسبة العمولة", "Bonus Ratio", "", 0},
          {"CATALOG_COUNT", "CATALOG_COUNT", IS_NUM_EDIT, "عدد الكاتالوجات", "Catalog Count", "", 0,
           true},
          {"CATALOG_PRICE", "CATALOG_PRICE", IS_NUM_EDIT, "سعر الكاتالوج", "Catalog Price", "", 2,
           true},
          {"TOTAL_DISCOUNT", "TOTAL_DISCOUNT", IS_NUM_EDIT, "إجمالي الخصم", "Total Discount",
           "S_LOCAL_AMOUNT", -1, true}}},
    };
    return schedules;
}

}  // namespace

// The span views the static table, so it stays valid after the call.
std::span<const T_Range_Schedule> Range_Schedules() { return Schedules(); }

bool Range_Upper_Bound_Valid(O_Grid& grid, const char* from_id, const char* to_id, int row) {
    // The first row has no row above to be measured against, so it passes and its lower bound is
    // left as it is.
    if (row <= 1) return true;
    O_Column* to = grid.get_column_by_id(to_id);
    const long double above = to->Get_AsNum(row - 1);
    // Strictly greater: with 100 above, an upper bound of 100 is refused, while 101 passes and
    // gives the row the range 101 to 101.
    if (to->Get_AsNum(row) > above) {
        grid.get_column_by_id(from_id)->Set_AsNum(row, above + 1);
        return true;
    }
    // The message is shown here, so callers have just the refusal to pass on; the lower bound
    // stays unchanged.
    Show_Error_Msg(grid.Language(), -1108);
    return false;
}

// The form keeps a reference to the member, not a copy, so the member must outlive it, as the
// entries of the static table do.
TDS_Range_Schedule_Form::TDS_Range_Schedule_Form(plat::Component* owner,
                                                 const T_Range_Schedule& member)
    : O_PForm(owner), f_member(member) {}

void TDS_Range_Schedule_Form::Design() {
    Set_Dialog_Frame(this, f_member.Form_Id, 900, 420, f_member.ACaption, f_member.LCaption);
    // The property id may differ from the form id: the retail gift form uses B_DS_BONUS_SCHEDULE,
    // the one of the bonus schedule.
    auto* prop = Place_Process_Properties(this, f_member.Prop_Id);
    prop->OnStartForm = [this](plat::Component*) { Load_Rows(); };
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    prop->After_Commit = [this](plat::Component*) { Show_Message_No_Box(Language(), -2002); };
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };
    f_grid = Place_Control<O_Grid>(this, "DATA_GRID", 10, 10, ClientWidth() - 20, 340);
    f_grid->set_ID("DATA_GRID");
    f_grid->set_Table_Info_Name(f_member.Table);
    // Sorting by ratio first puts rows of equal ratio next to each other. The catalogue rule
    // depends on that, because it finds a group by comparing a row with the one directly above.
    if (f_member.Rule == T_Range_Rule::Catalog)
        f_grid->set_Retrieve_SQL_Order("A.BONUS_RATIO,A.FROM_AMOUNT");
    for (const T_Range_Column& spec : f_member.Columns) {
        O_Column* column = f_grid->Add_column(spec.Id, spec.Kind);
        column->Caption().Assign(spec.ACaption, spec.LCaption);
        // The catalogue's row counter has no field and is not saved, whereas the BP members save
        // theirs in LEVEL_ID.
        if (*spec.Field == '\0') {
            column->set_Saved(false);
        } else {
            column->set_Fld_Name(spec.Field);
            column->set_Saved(true);
            // A bilingual column gets both fields, the plain one serving as the Arabic side;
            // Remarks is such a column in each member.
            if (*spec.Field_Latin != '\0') {
                column->set_Fld_Name_Arab(spec.Field);
                column->set_Fld_Name_Latin(spec.Field_Latin);
            }
        }
        if (spec.Kind == IS_NUM_EDIT) column->set_Data_Type(IS_NUMBER);
        // Here 0 is a real setting, whole numbers, and -1 leaves the column's decimals alone, as
        // for the amounts that name S_LOCAL_AMOUNT.
        if (spec.Decimals >= 0) column->set_Decimals(spec.Decimals);
        if (*spec.Dict_Id != '\0') {
            column->set_Dict_ID(spec.Dict_Id);
            // A dictionary on a number column, such as FIXED_EXP, brings no check of the value as
            // a foreign code; that is for the text columns holding codes.
            if (spec.Kind == IS_EDIT) column->set_Validate_Foreign(Logic_True);
        }
        if (spec.Hidden) column->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
        if (spec.Checks)
            column->On_Valid = [this](O_Column* sender, int row, T_Logic& ok) {
                Range_Check(sender, row, ok);
            };
    }
    // Hooked to the moment before the cell is validated, so the bound is derived before the
    // operator can work on it.
    f_grid->get_column_by_id(f_member.From_Id)->On_PreValid =
        [this](O_Column*, int row, T_Logic& ok) { From_Enter(row, ok); };
    // Assigned after the loop, so it would replace a range check on the same column. The
    // catalogue's Bonus_Ratio therefore leaves its check flag unset.
    if (f_member.Rule == T_Range_Rule::Catalog)
        f_grid->get_column_by_id("Bonus_Ratio")->On_Valid = [this](O_Column*, int row,
                                                                   T_Logic& ok) {
            // A new ratio can move the row into or out of the group above, so its lower bound is
            // derived again.
            if (ok == Logic_True) Catalog_From(row);
        };
    Place_Below_Process_Bar(*this);
}

void TDS_Range_Schedule_Form::Do_Clear_Form() {
    O_PForm::Do_Clear_Form();
    // The reload follows the base class's clearing; in the other order the rows just loaded would
    // be exposed to it.
    if (f_member.Rule == T_Range_Rule::Catalog) Load_Rows();
}

void TDS_Range_Schedule_Form::Load_Rows() {
    f_grid->Init_Data();
    f_grid->Retrieve_Grid();
}

// The id must be one of the member's columns, since the column found is used at once.
long double TDS_Range_Schedule_Form::Cell(const char* id, int row) const {
    return f_grid->get_column_by_id(id)->Get_AsNum(row);
}

void TDS_Range_Schedule_Form::Catalog_From(int row) {
    // With ratio 5 in rows 2 and 3 and row 2 ending at 200, row 3 starts at 201; with ratio 6 in
    // row 3 it starts at 0. The test of row > 1 comes first, so row 0 is not read.
    const bool grouped = row > 1 && Cell("Bonus_Ratio", row) == Cell("Bonus_Ratio", row - 1);
    f_grid->get_column_by_id(f_member.From_Id)
        ->Set_AsNum(row, grouped ? Cell(f_member.To_Id, row - 1) + 1 : 0);
}

void TDS_Range_Schedule_Form::From_Enter(int row, T_Logic& ok) {
    if (f_member.Rule == T_Range_Rule::Catalog) {
        // The bound is refreshed before entry is refused, so the operator sees the current value
        // although he cannot type it.
        Catalog_From(row);
        ok = Logic_False;
        return;
    }
    // With 500 above, the row starts at 501. Here ok is left alone, so the cell can still be
    // entered; DoIt settles the starts again before saving.
    if (row > 1)
        f_grid->get_column_by_id(f_member.From_Id)
            ->Set_AsNum(row, Cell(f_member.To_Id, row - 1) + 1);
}

void TDS_Range_Schedule_Form::Range_Check(O_Column* column, int row, T_Logic& ok) {
    // A refusal made earlier stands, and nothing is compared or calculated for it.
    if (ok != Logic_True) return;
    if (f_member.Rule == T_Range_Rule::BP) {
        // A new row's other cells are left freely until its upper bound is typed; otherwise
        // the operator could leave none of them to type it.
        if (column->ID() != f_member.To_Id && Cell(f_member.To_Id, row) == 0) return;
        if (!Range_Upper_Bound_Valid(*f_grid, f_member.From_Id, f_member.To_Id, row))
            ok = Logic_False;
        return;
    }
    if (column->Get_AsNum(row) == 0) return;  // a validated 0 passes at once
    // A row that begins a new ratio group may end below the row above: ratio 10 up to 500 can be
    // followed by ratio 15 up to 100. Within a group the upper bounds must rise.
    if (row > 1 && Cell("Bonus_Ratio", row) == Cell("Bonus_Ratio", row - 1) &&
        !Range_Upper_Bound_Valid(*f_grid, f_member.From_Id, f_member.To_Id, row)) {
        ok = Logic_False;
        return;
    }
    // Either factor renews the total: 3 catalogues at 12.50 give 37.50. Validating TOTAL_DISCOUNT
    // itself does not recalculate it.
    if (column->ID() == "CATALOG_COUNT" || column->ID() == "CATALOG_PRICE")
        f_grid->get_column_by_id("TOTAL_DISCOUNT")
            ->Set_AsNum(row, Cell("CATALOG_COUNT", row) * Cell("CATALOG_PRICE", row));
}

void TDS_Range_Schedule_Form::DoIt(plat::Component*) {
    // Changing an upper bound shifts the start of the row below, which need not have been visited
    // since. This pass brings the starts in line: if row 1 now ends at 300, row 2 gets 301
    // whatever it held before.
    if (f_member.Rule == T_Range_Rule::BP) {
        O_Column* from = f_grid->get_column_by_id(f_member.From_Id);
        for (int row = 2; row <= f_grid->Row_Count(); ++row) {
            if (f_grid->Empty_Row(row) == Logic_True) continue;
            const long double start = Cell(f_member.To_Id, row - 1) + 1;
            // Rows that already start correctly are passed over, so they are not marked as
            // changed.
            if (from->Get_AsNum(row) == start) continue;
            from->Set_AsNum(row, start);
            // The start was set by code and not typed, so the row is marked for the save
            // explicitly.
            f_grid->Set_Row_Changed(row, Logic_True);
        }
    }
    if (const int result = Save_Grid_Data(f_grid); result != 0)
        Set_Session_Error_No(session_id(), result);
}

T_Form_Class Range_Schedule_Form_Class(std::string_view class_name) {
    // Names are compared exactly, case included, so TB_DS_BONUS_Gift must be given in that
    // spelling. The maker keeps a reference to the member, which is sound because the table is
    // static. A name not in the table gives an empty form class, which the caller has to allow
    // for.
    for (const T_Range_Schedule& member : Schedules())
        if (member.Class_Name == class_name)
            return {member.Class_Name, [&member](plat::Component* owner) -> plat::Component* {
                        return plat::Make<TDS_Range_Schedule_Form>(owner, member);
                    }};
    return {};
}

}  // namespace qzv
