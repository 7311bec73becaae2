// The offer members and their rules.
#include "directsales/desktop/ds_offer_forms.h"

#include <memory>
#include <string>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/ds_master_rules.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/page_control.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using Offer_Ctrl = T_Master_Ctrl;

// FOR_PROGRAMS values.
constexpr std::string_view Use_Offer = "0";
constexpr std::string_view Use_Program = "1";
constexpr std::string_view Use_Activation = "2";
constexpr std::string_view Use_Selected = "3";
// This value is missing from the combo's own list in Offer_BP_Member. Offer_BP_Rules adds it at
// run time, and only when DS_USE_ITEM_CLASSIFY is on.
constexpr std::string_view Use_Classify = "6";

// The BP offer's page of the classification grid.
constexpr int Offer_Classify_Page = 2;

// The offer for items shows its two grids one above the other.
constexpr int Offer_Items_Grid_Height = 144;

// ID_LEVEL is display-only because the rules fill it, from the key or as a flat list. The offer
// for items passes hidden = true, so the control still exists there for Flat_List_Rules without
// being shown.
T_Master_Field Offer_Level_Field(bool hidden) {
    return {.Id = "ID_LEVEL",
            .Field = "ID_LEVEL",
            .Kind = Offer_Ctrl::Number,
            .ACaption = "المستوى",
            .LCaption = "Level",
            .Display = true,
            .Hidden = hidden};
}

// Beyond showing the state, this control is the switch Offer_Grids_While_Detailed reads. A member
// whose grids use that rule must therefore carry a DETAILED field, hidden or not.
T_Master_Field Offer_Detailed_Field(bool hidden) {
    return {.Id = "DETAILED",
            .Field = "DETAILED",
            .Kind = Offer_Ctrl::Check,
            .ACaption = "تفصيلي",
            .LCaption = "Detailed",
            .Display = true,
            .Hidden = hidden};
}

// One name serves as both control id and table field, so the rules can look a control up by its
// column name. Pass display = true for dates the rules work out, such as the first and last day of
// a month.
T_Master_Field Offer_Date_Field(const char* id, const char* a_caption, const char* l_caption,
                                bool display = false) {
    return {.Id = id,
            .Field = id,
            .Kind = Offer_Ctrl::Date,
            .ACaption = a_caption,
            .LCaption = l_caption,
            .Display = display};
}

// With saved = false the control shows a figure that is not stored. The rest BP uses this, so it
// has to be computed again whenever a record is read.
T_Master_Field Offer_Number_Field(const char* id, const char* a_caption, const char* l_caption,
                                  bool saved = true, bool display = false) {
    return {.Id = id,
            .Field = id,
            .Kind = Offer_Ctrl::Number,
            .ACaption = a_caption,
            .LCaption = l_caption,
            .Saved = saved,
            .Display = display};
}

// An item column and its name beside it, then the quantity.
std::vector<T_Master_Column> Offer_Item_Columns() {
    return {{"ITEM_ID", "ITEM_ID", IS_EDIT_COLUMN, "الصنف", "Item", "ST_ITEM"},
            {"ITEM_NAME", "", IS_TEXT_COLUMN, "الإسم", "Name", "", false},
            {"QTY", "QTY", IS_NUM_EDIT, "الكمية", "Qty", "ST_QTY"}};
}

// The column id differs from grid to grid (MONTH1_ITEM_BP, MONTH2_ITEM_BP, PROGRAM_ITEM_BP), yet
// each is bound to the same field, PROGRAM_ITEM_BP. Code that reaches for the cell must use the id
// of the grid it works on, not the field's name.
std::vector<T_Master_Column> Offer_Item_Columns_With_BP(const char* bp_id) {
    std::vector<T_Master_Column> columns = Offer_Item_Columns();
    columns.push_back({bp_id, "PROGRAM_ITEM_BP", IS_NUM_EDIT, "عدد النقاط المطلوبة", "Needed BP"});
    return columns;
}

// Two positions here are relied on elsewhere. The first page's 6 takes in the fields from
// FOR_PROGRAMS to DETAILED, so a field inserted among them shifts the split. The classification
// grid's page, 2, must equal Offer_Classify_Page, because Offer_Show_Classify_Tab hides the tab by
// that number.
T_Master_Member Offer_BP_Member() {
    return {
        "TB_DS_OFFER_BP",
        "B_DS_OFFER_BP",
        "B_DS_OFFER_BP",
        "DS_OFFER_BP",
        "DS_OFFER_BP_TBL",
        "DS_OFFER_BP",
        "عروض النقاط",
        "BP Offers",
        T_Master_Key_Rule::On_Change,
        true,
        {{.Id = "FOR_PROGRAMS",
          .Field = "FOR_PROGRAMS",
          .Kind = Offer_Ctrl::Combo,
          .ACaption = "يستخدم في",
          .LCaption = "Used For",
          .Items = {{"0", "عرض", "Offer"},
                    {"1", "برنامج", "Program"},
                    {"2", "تنشيط", "Activation"},
                    {"3", "أصناف مختارة", "Selected Items"},
                    {"4", "كتلوج", "Catalog"},
                    {"5", "عضو غير نشط(جديد سابقا)", "inactive (New Distr)old"}}},
         Offer_Number_Field("OFFER_BP", "نقاط العرض", "Offer BP"),
         Offer_Date_Field("FROM_DATE", "من تاريخ", "From Date"),
         Offer_Date_Field("TO_DATE", "إلى تاريخ", "To Date"),
         Offer_Level_Field(false),
         Offer_Detailed_Field(false),
         {.Id = "FOR_EXIST_QTY",
          .Field = "FOR_EXIST_QTY",
          .Kind = Offer_Ctrl::Edit,
          .ACaption = "",
          .LCaption = "",
          .Hidden = true},
         {.Id = "PREV_MONTH_DS_OFFER_BP",
          .Field = "PREV_MONTH_DS_OFFER_BP",
          .Kind = Offer_Ctrl::Foreign,
          .ACaption = "عرض الشهر السابق",
          .LCaption = "Prev Month Offer",
          .Dict_Id = "DS_OFFER_BP"},
         {.Id = "FOR_ALL_INV",
          .Field = "FOR_ALL_INV",
          .Kind = Offer_Ctrl::Check,
          .ACaption = "يستخدم لكل الفاتورة",
          .LCaption = "Used For All invoice"},
         {.Id = "IS_CATEGORY",
          .Field = "IS_CATEGORY",
          .Kind = Offer_Ctrl::Check,
          .ACaption = "فئة",
          .LCaption = "Is Category"},
         Offer_Number_Field("MAX_BP", "أقصى نقاط للعرض", "Max Offer BP"),
         Offer_Number_Field("SELECTED_ITEMS_MARK", "علامة الأصناف المختارة",
                            "Selected Items Mark")},
        {{"DS_OFFER_BP_PRIZE_TBL",
          {{"ITEM_ID", "ITEM_ID", IS_EDIT_COLUMN, "الصنف", "Item", "ST_ITEM"},
           {"ITEM_NAME", "", IS_TEXT_COLUMN, "الإسم", "Name", "", false},
           {"QTY", "QTY", IS_NUM_EDIT, "الكمية", "Qty", "ST_QTY"},
           {"DS_ITEM_CATEGORY", "DS_ITEM_CATEGORY", IS_EDIT_COLUMN, "الفئة", "Category",
            "DS_ITEM_CATEGORY"},
           {"CATEGORY_NAME", "", IS_TEXT_COLUMN, "الإسم", "Name", "", false}},
          true,
          true,
          "DATA_GRID",
          "",
          "",
          "",
          "",
          0,
          1},
         {"DS_OFFER_BP_ITEM_CLASSIFY_TBL",
          {{"DS_ITEM_CLASSIFY1", "DS_ITEM_CLASSIFY1", IS_EDIT_COLUMN, "تصنيف 1", "Classify 1",
            "DS_ITEM_CLASSIFY1"},
           {"DS_ITEM_CLASSIFY2", "DS_ITEM_CLASSIFY2", IS_EDIT_COLUMN, "تصنيف 2", "Classify 2",
            "DS_ITEM_CLASSIFY2"},
           {"DS_ITEM_CLASSIFY3", "DS_ITEM_CLASSIFY3", IS_EDIT_COLUMN, "تصنيف 3", "Classify 3",
            "DS_ITEM_CLASSIFY3"},
           {"DS_ITEM_CLASSIFY4", "DS_ITEM_CLASSIFY4", IS_EDIT_COLUMN, "تصنيف 4", "Classify 4",
            "DS_ITEM_CLASSIFY4"}},
          true,
          true,
          "ITEM_CLASSIFY_GRID",
          "",
          "",
          "",
          "",
          0,
          2}},
        Offer_BP_Rules,
        true,
        "NAME",
        // The use and the offer's figures, then what the use decides; a tab per grid.
        {{"العرض", "Offer", 6}, {"الأصناف", "Items"}, {"تبويب الأصناف", "Item Classifications"}}};
}

// Both grids store their rows in the same table. ITEM_TYPE tells them apart, "ITEM" for what must
// be bought and "BONUS" for what is given, so neither value can be changed without orphaning rows
// already saved.
T_Master_Member Offer_For_Item_Member() {
    std::vector<T_Master_Column> bonus = Offer_Item_Columns();
    // OPTIONAL exists in the bonus grid alone, which is why Offer_For_Item_Rules tests for the
    // column before hiding it.
    bonus.push_back({"OPTIONAL", "OPTIONAL", IS_CHECK_COLUMN, "اختياري", "Choosen"});
    return {
        "TB_DS_OFFER_FOR_ITEM",
        "B_DS_OFFER_FOR_ITEM",
        "B_DS_OFFER_FOR_ITEM",
        "DS_OFFER_FOR_ITEM",
        "DS_OFFER_FOR_ITEM_TBL",
        "DS_OFFER_FOR_ITEM",
        "عروض الأصناف",
        "Offers For Items",
        T_Master_Key_Rule::On_Change,
        true,
        {Offer_Level_Field(true),
         Offer_Detailed_Field(true),
         Offer_Date_Field("FROM_DATE", "من تاريخ", "From Date"),
         Offer_Date_Field("TO_DATE", "إلى تاريخ", "To Date"),
         {.Id = "ITEM_QTY_TYPE",
          .Field = "ITEM_QTY_TYPE",
          .Kind = Offer_Ctrl::Radio,
          .ACaption = "نوع الكمية",
          .LCaption = "Qty Type",
          .Radio = {{"كمية إجمالية", "Total Qty"}, {"كمية لكل صنف", "Qty for each Item"}},
          .Hidden = true},
         Offer_Number_Field("QTY_FOR_OFFER", "الكمية للعرض", "Qty For Offer"),
         {.Id = "CHOOSEN",
          .Field = "CHOOSEN",
          .Kind = Offer_Ctrl::Check,
          .ACaption = "اختياري",
          .LCaption = "Choosen"}},
        {{"DS_OFFER_FOR_ITEM_DETAIL_TBL", Offer_Item_Columns(), true, true, "ITEMS_GRID",
          "ITEM_TYPE", "ITEM", "الأصناف المستحقة للعرض", "Offer Items", Offer_Items_Grid_Height},
         {"DS_OFFER_FOR_ITEM_DETAIL_TBL", bonus, true, true, "BONUS_GRID", "ITEM_TYPE", "BONUS",
          "أصناف المكافأة", "Bonus Items", Offer_Items_Grid_Height}},
        Offer_For_Item_Rules};
}

// A programme member: its months' fields named by the prefix ("C1", "P1"), the programme
// fields, and three item grids on the item table told apart by PROGRAM_CHOICE. The first page
// holds the programme's fields in one column (the kind first, then the programme month, which
// sets the other months) and the two months before it in the other; each grid has a page.
T_Master_Member Program_Member(bool bonus) {
    // The names are whole literals, which last as long as the program, so the const char*
    // parameters of the field helpers cannot dangle. A name joined here from a prefix would be
    // gone once the function returns.
    const char* m1 = bonus ? "P1_MONTH1" : "C1_MONTH1";
    const char* m1_bp = bonus ? "P1_MONTH1_BP" : "C1_MONTH1_BP";
    const char* m1_from = bonus ? "P1_MONTH1_FROM_DATE" : "C1_MONTH1_FROM_DATE";
    const char* m1_to = bonus ? "P1_MONTH1_TO_DATE" : "C1_MONTH1_TO_DATE";
    const char* m2 = bonus ? "P1_MONTH2" : "C1_MONTH2";
    const char* m2_bp = bonus ? "P1_MONTH2_BP" : "C1_MONTH2_BP";
    const char* m2_from = bonus ? "P1_MONTH2_FROM_DATE" : "C1_MONTH2_FROM_DATE";
    const char* m2_to = bonus ? "P1_MONTH2_TO_DATE" : "C1_MONTH2_TO_DATE";
    const char* rest = bonus ? "P1_REST_BP" : "C1_REST_BP";
    std::vector<T_Master_Field> fields;
    // The presence of this control is what tells the two programme forms apart later: Program_Kind
    // answers "P1" when it is missing. Giving the bonus member a PROGRAM_KIND would change the
    // PROGRAM_CHOICE codes its grids are keyed by.
    if (!bonus)
        fields.push_back({.Id = "PROGRAM_KIND",
                          .Field = "PROGRAM_KIND",
                          .Kind = Offer_Ctrl::Combo,
                          .ACaption = "نوع البرنامج",
                          .LCaption = "Program Kind",
                          .Items = {{"C1", "برنامج عادي وسوبر", "Program Normal/Super"},
                                    {"C2", "برنامج عضوية جديدة", "New Distr Program"}}});
    // The temporary vector lives until the loop ends, so its elements may be moved from. Their
    // order here is the order of the fields on the page.
    for (T_Master_Field& field : std::vector<T_Master_Field>{
             Offer_Date_Field("PROGRAM_MONTH", "شهر البرنامج", "Program Month"),
             Offer_Date_Field("PROGRAM_MONTH_FROM_DATE", "من تاريخ", "From Date", true),
             Offer_Date_Field("PROGRAM_MONTH_TO_DATE", "إلى تاريخ", "To Date", true),
             Offer_Number_Field("PROGRAM_BP", "نقاط البرنامج", "Program BP"),
             Offer_Number_Field("NO_OF_MONTHS", "عدد الشهور", "No Of Months", true, true),
             Offer_Date_Field("PROGRAM_FROM_DATE", "بداية البرنامج", "Program From Date", true),
             Offer_Date_Field("PROGRAM_TO_DATE", "نهاية البرنامج", "Program To Date", true),
             Offer_Number_Field("MONTH3_MAX_TIMES", "أقصى عدد المرات", "Max Times")})
        fields.push_back(std::move(field));
    // The join dates must be added before program_rows is taken, or they would fall into the
    // column of the two earlier months.
    if (!bonus) {
        fields.push_back(
            Offer_Date_Field("NEW_DISTR_FROM_DATE", "من تاريخ الانضمام", "From Join Date"));
        fields.push_back(
            Offer_Date_Field("NEW_DISTR_TO_DATE", "إلى تاريخ الانضمام", "To Join Date"));
    }
    // The count so far is where the first page's column breaks: 1 + 8 + 2 = 11 fields for the
    // ordinary programme and 8 for the bonus one. Taking it from the vector keeps the split right
    // when a programme field is added above.
    const int program_rows = static_cast<int>(fields.size());
    // These fields make up the second column. The _FROM_DATE and _TO_DATE names must stay the
    // month's name plus that suffix, since Offer_Month_Dates builds them that way.
    for (T_Master_Field& field : std::vector<T_Master_Field>{
             Offer_Date_Field(m1, "الشهر الأول", "First Month"),
             Offer_Number_Field(m1_bp, "النقاط المطلوبة", "Needed BP"),
             Offer_Date_Field(m1_from, "من تاريخ", "From Date", true),
             Offer_Date_Field(m1_to, "إلى تاريخ", "To Date", true),
             Offer_Date_Field(m2, "الشهر الثاني", "Second Month"),
             Offer_Number_Field(m2_bp, "النقاط المطلوبة", "Needed BP"),
             Offer_Date_Field(m2_from, "من تاريخ", "From Date", true),
             Offer_Date_Field(m2_to, "إلى تاريخ", "To Date", true),
             Offer_Number_Field(rest, "نقاط الشهر الثالث", "Third Month BP", false, true),
             Offer_Level_Field(false), Offer_Detailed_Field(false)})
        fields.push_back(std::move(field));
    const char* items = bonus ? "DS_BONUS_PROG_OFFER_ITEM_TBL" : "DS_PROGRAM_OFFER_ITEM_TBL";
    // The order of the grids is part of the stored data: Offer_Program_Rules gives the first,
    // second and third the choice digits 1, 2 and 3 by position. The value beside PROGRAM_CHOICE
    // is left empty here because it depends on the programme kind and is supplied by
    // Key_Flds_Event.
    std::vector<T_Master_Grid> grids = {
        {items, bonus ? Offer_Item_Columns_With_BP("MONTH1_ITEM_BP") : Offer_Item_Columns(), true,
         true, bonus ? "P1_MONTH1_ITEM_GRID" : "C1_MONTH1_ITEM_GRID", "PROGRAM_CHOICE", "", "", "",
         0, 1},
        {items, bonus ? Offer_Item_Columns_With_BP("MONTH2_ITEM_BP") : Offer_Item_Columns(), true,
         true, bonus ? "P1_MONTH2_ITEM_GRID" : "C1_MONTH2_ITEM_GRID", "PROGRAM_CHOICE", "", "", "",
         0, 2},
        {items, Offer_Item_Columns_With_BP("PROGRAM_ITEM_BP"), true, true, "PROGRAM_ITEM_GRID",
         "PROGRAM_CHOICE", "", "", "", 0, 3}};
    std::vector<T_Master_Page> pages = {{"البرنامج", "Program", program_rows},
                                        {"أصناف الشهر الأول", "First Month Items"},
                                        {"أصناف الشهر الثاني", "Second Month Items"},
                                        {"أصناف شهر البرنامج", "Program Month Items"}};
    if (bonus)
        return {"TB_DS_BONUS_PROG_OFFER",
                "B_DS_BONUS_PROG_OFFER",
                "B_DS_BONUS_PROG_OFFER",
                "DS_BONUS_PROG_OFFER",
                "DS_BONUS_PROG_OFFER_TBL",
                "DS_BONUS_PROG_OFFER",
                "عروض برامج العمولات",
                "Bonus Program Offers",
                T_Master_Key_Rule::On_Change,
                true,
                std::move(fields),
                std::move(grids),
                Bonus_Program_Offer_Rules,
                true,
                "NAME",
                std::move(pages)};
    return {"TB_DS_Program_OFFER",
            "B_DS_PROGRAM_OFFER",
            "B_DS_PROGRAM_OFFER",
            "DS_PROGRAM_OFFER",
            "DS_PROGRAM_OFFER_TBL",
            "DS_PROGRAM_OFFER",
            "عروض البرامج",
            "Program Offers",
            T_Master_Key_Rule::On_Change,
            true,
            std::move(fields),
            std::move(grids),
            Program_Offer_Rules,
            true,
            "NAME",
            std::move(pages)};
}

// A slice offer has neither ID_LEVEL nor DETAILED, so Level_From_Key and
// Offer_Grids_While_Detailed do not fit it. Its dates are plain input that no rule here derives,
// and the checks on its grid's codes are its one rule.
T_Master_Member Offer_Slice_Member() {
    return {"TB_DS_OFFER_SLICE",
            "B_DS_OFFER_SLICE",
            "B_DS_OFFER_SLICE",
            "DS_OFFER_SLICE",
            "DS_OFFER_SLICE_HEADER_TBL",
            "DS_OFFER_SLICE",
            "عروض الشرائح",
            "Offer Slices",
            T_Master_Key_Rule::On_Change,
            true,
            {Offer_Date_Field("FROM_DATE", "من تاريخ", "From Date"),
             Offer_Date_Field("TO_DATE", "إلى تاريخ", "To Date"),
             Offer_Number_Field("MAX_TIMES", "أقصى عدد المرات", "Max Times")},
            {{"DS_OFFER_SLICE_TBL",
              {{"ITEM_ID", "ITEM_ID", IS_EDIT_COLUMN, "الصنف", "Item", "ST_ITEM"},
               {"ITEM_NAME", "", IS_TEXT_COLUMN, "الإسم", "Name", "", false},
               {"QTY", "QTY", IS_NUM_EDIT, "الكمية", "Qty", "ST_QTY"},
               {"OFFER_BP", "OFFER_BP", IS_NUM_EDIT, "عدد النقاط المطلوبة", "Needed BP"}},
              true,
              true,
              "PROGRAM_ITEM_GRID"}},
            Code_Grid_Rules,
            true,
            "CTRL_NAME"};
}

// The control must exist, as the pointer is used untested. Trimming makes a value of blanks count
// as empty, which Program_Kind depends on for its default.
std::string Offer_Text(const TDS_Master_Form& form, std::string_view id) {
    return Trim_Text(form.Ctrl(id)->AsText());
}

bool Offer_Use_In(std::string_view value, std::initializer_list<std::string_view> values) {
    for (std::string_view v : values)
        if (value == v) return true;
    return false;
}

// The grid may be entered only while the offer's code is detailed.
void Offer_Grids_While_Detailed(TDS_Master_Form& form) {
    // DETAILED is read each time a grid is about to be entered, so a new key takes effect at once.
    // The handler only ever turns ok off and leaves an earlier refusal standing. It holds the form
    // by reference and must not outlive it.
    for (O_Grid* grid : form.Grids())
        grid->set_OnPreValidate([&form](O_Control*, T_Logic& ok) {
            if (form.Ctrl("DETAILED")->AsLogic() != Logic_True) ok = Logic_False;
        });
}

// The grid is dropped: hidden, bound to no table, nothing loaded or saved.
void Offer_Detach_Grid(O_Grid* grid) {
    // The grid object stays on the form, so later calls to form.Grid("ITEM_CLASSIFY_GRID"), as in
    // Offer_BP_Before_Save, still find it.
    grid->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    grid->set_Table_Info_Name("");
    grid->set_no_saved2table(Logic_True);
    // Columns are counted from 0, unlike rows, which the loops in this code count from 1. Each
    // column is unbound too, so that no field name is left pointing at a table the grid no longer
    // has.
    for (int i = 0; i < grid->Cols().count(); ++i) {
        O_Column* column = grid->Cols().Get_Item(i);
        column->set_Saved(false);
        column->set_Fld_Name("");
    }
    // Empty handlers stand in for the grid's own saving and deleting, so neither step has anything
    // to do for a grid without a table.
    grid->On_Save = [](O_Custom_Grid*, T_Logic&) {};
    grid->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
}

void Offer_Show_Column(O_Grid* grid, std::string_view id, bool shown, T_Control_Mode mode) {
    // The column is used untested, so the id must be one the grid was made with. The mode matters
    // only when the column is shown.
    grid->get_column_by_id(id)->Force_Mode(shown ? mode : CONTROL_IS_ALWAYS_HIDDEN);
}

// IS_CATEGORY '1' shows the category columns in place of the item columns.
void Offer_Category_Columns(TDS_Master_Form& form) {
    O_Grid* prizes = form.Grid("DATA_GRID");
    // Anything but a checked box counts as an item prize, so a record without a value shows the
    // item columns.
    const bool category = form.Ctrl("IS_CATEGORY")->AsLogic() == Logic_True;
    // A name column shows its code's name and is passed over, as the grid was made.
    Offer_Show_Column(prizes, "ITEM_ID", !category, CONTROL_IS_EDITED);
    Offer_Show_Column(prizes, "ITEM_NAME", !category, CONTROL_IS_DISPLAYED_NON_STOP);
    Offer_Show_Column(prizes, "DS_ITEM_CATEGORY", category, CONTROL_IS_EDITED);
    Offer_Show_Column(prizes, "CATEGORY_NAME", category, CONTROL_IS_DISPLAYED_NON_STOP);
    // The grid is adjusted once, after the modes of all four columns are settled.
    prizes->Adjust_Grid();
}

// The classification grid and its tab, shown or hidden together.
void Offer_Show_Classify_Tab(TDS_Master_Form& form, bool shown) {
    O_Grid* classes = form.Grid("ITEM_CLASSIFY_GRID");
    // Mode and visibility are set together, so a hidden grid cannot be entered either.
    classes->Force_Mode(shown ? CONTROL_IS_EDITED : CONTROL_IS_ALWAYS_HIDDEN);
    classes->set_Visible(shown);
    // The page is tested because only a tab sheet has a tab to hide; with any other page, or none,
    // the grid alone is switched.
    if (auto* tab = dynamic_cast<plat::Tab_Sheet*>(form.Page(Offer_Classify_Page)))
        tab->set_TabVisible(shown);
}

// Runs on both the change and the validation of FOR_PROGRAMS, so it must give the same result when
// repeated. For use "3" it clears FOR_ALL_INV and IS_CATEGORY and hides the classification tab;
// for "1" IS_CATEGORY survives; for "0" or "2" FOR_ALL_INV does. An empty use clears both checks.
void Offer_For_Programs_Changed(TDS_Master_Form& form, bool classify) {
    const std::string use = Offer_Text(form, "FOR_PROGRAMS");
    if (use != Use_Offer && use != Use_Activation)
        form.Ctrl("FOR_ALL_INV")->set_AsLogic(Logic_False);
    if (use != Use_Program) form.Ctrl("IS_CATEGORY")->set_AsLogic(Logic_False);
    if (use == Use_Classify) form.Ctrl("SELECTED_ITEMS_MARK")->Clear_Data();
    // The classify flag is needed besides the use: a stored offer may hold "6" while the parameter
    // is off, and the detached grid must then stay hidden.
    Offer_Show_Classify_Tab(form, classify && use == Use_Classify);
    // This comes last because it reads IS_CATEGORY, which may just have been cleared above.
    Offer_Category_Columns(form);
}

// Before the save: classification rows without any code are dropped, the level comes from the
// key again, and the prize rows keep only the kind of prize IS_CATEGORY names.
void Offer_BP_Before_Save(TDS_Master_Form& form) {
    O_Grid* classes = form.Grid("ITEM_CLASSIFY_GRID");
    // Rows are walked from the last to the first because a deletion moves the later rows up. With
    // rows 2 and 3 empty, going forward would delete row 2, find the old row 3 in its place and
    // step past it.
    for (int row = classes->Row_Count(); row >= 1; --row) {
        bool empty = true;
        for (const char* id :
             {"DS_ITEM_CLASSIFY1", "DS_ITEM_CLASSIFY2", "DS_ITEM_CLASSIFY3", "DS_ITEM_CLASSIFY4"})
            if (!Trim_Text(classes->Get_astext(id, row)).empty()) empty = false;
        // One filled code out of the four is enough to keep a row, so an offer may name a
        // classification at any single level.
        if (empty) classes->Force_Delete_Row(row);
    }
    Level_From_Key(form);
    O_Grid* prizes = form.Grid("DATA_GRID");
    // The name is that of the column to be emptied, not the one kept: a category offer loses its
    // ITEM_ID values, an item offer its DS_ITEM_CATEGORY values. This catches codes entered before
    // IS_CATEGORY was switched, which by now sit in hidden columns.
    const char* cleared =
        form.Ctrl("IS_CATEGORY")->AsLogic() == Logic_True ? "ITEM_ID" : "DS_ITEM_CATEGORY";
    for (int row = 1; row <= prizes->Row_Count(); ++row) prizes->Set_astext(cleared, row, "");
}

// The prefix of a programme form's month fields.
std::string Offer_Month_Prefix(const TDS_Master_Form& form) {
    // A missing control comes back as nullptr, which is what this test rests on. Every form
    // without C1_MONTH1 is taken for the bonus one, so call this on programme forms only.
    return form.Ctrl("C1_MONTH1") != nullptr ? "C1_" : "P1_";
}

// A month's FROM and TO dates: the first and last day of its month.
void Offer_Month_Dates(TDS_Master_Form& form, const std::string& month) {
    // For 10 February 2024 the dates become 1 and 29 February. An empty month empties both, so no
    // dates are left over from a month that was removed.
    const std::string date = form.Ctrl(month)->AsDate();
    form.Ctrl(month + "_FROM_DATE")->set_AsDate(date.empty() ? "" : Month_Start_Date(date));
    form.Ctrl(month + "_TO_DATE")->set_AsDate(date.empty() ? "" : Month_End_Date(date));
}

// The programme's first day: as many months back from the programme month as it runs.
void Offer_Program_From_Date(TDS_Master_Form& form) {
    const std::string date = form.Ctrl("PROGRAM_MONTH")->AsDate();
    if (date.empty()) return;
    // The programme month itself counts as one of the months, hence 1 - months. With March 2024
    // and 3 months the shift is -2 and the programme starts on 1 January; with 1 month it starts
    // on 1 March. NO_OF_MONTHS must be set first, since 0 would give 1 April.
    const int months = form.Ctrl("NO_OF_MONTHS")->AsInt();
    form.Ctrl("PROGRAM_FROM_DATE")
        ->set_AsDate(Add_Months_To_Date(Month_Start_Date(date), 1 - months));
}

// The programme month sets its own dates, the programme's dates and the two months before it.
void Offer_Program_Month_Changed(TDS_Master_Form& form) {
    const std::string date = form.Ctrl("PROGRAM_MONTH")->AsDate();
    // An emptied programme month changes nothing: the dates worked out from the earlier one stay.
    if (date.empty()) return;
    const std::string first = Month_Start_Date(date);
    const std::string prefix = Offer_Month_Prefix(form);
    form.Ctrl("PROGRAM_MONTH_FROM_DATE")->set_AsDate(first);
    form.Ctrl("PROGRAM_MONTH_TO_DATE")->set_AsDate(Month_End_Date(date));
    Offer_Program_From_Date(form);
    form.Ctrl("PROGRAM_TO_DATE")->set_AsDate(Month_End_Date(date));
    // The two months are overwritten each time the programme month is validated, even if they were
    // typed by hand. For June 2024 they become 1 April and 1 May, and the programme ends on 30
    // June. The shifts -2 and -1 are fixed and do not follow NO_OF_MONTHS.
    form.Ctrl(prefix + "MONTH1")->set_AsDate(Add_Months_To_Date(first, -2));
    form.Ctrl(prefix + "MONTH2")->set_AsDate(Add_Months_To_Date(first, -1));
    // The months' own dates are worked out here directly, after the months are set, rather than
    // left to the OnValidate handlers, which serve a month the user leaves.
    Offer_Month_Dates(form, prefix + "MONTH1");
    Offer_Month_Dates(form, prefix + "MONTH2");
}

void Offer_Rest_BP(TDS_Master_Form& form) {
    const std::string prefix = Offer_Month_Prefix(form);
    // The rest is what the third month still has to bring. For a programme of 300 BP with 100 and
    // 80 in the first two months it is 120. It goes below zero when the two months exceed the
    // programme. A "C2" programme has no BP total of its own, so it shows 0.
    const bool counted = prefix == "P1_" || Program_Kind(form) == "C1";
    form.Ctrl(prefix + "REST_BP")
        ->set_AsNum(counted ? form.Ctrl("PROGRAM_BP")->AsNum() -
                                  form.Ctrl(prefix + "MONTH1_BP")->AsNum() -
                                  form.Ctrl(prefix + "MONTH2_BP")->AsNum()
                            : 0);
}

// What both programme forms share: a new record of three months with a detailed code, the
// level from the key, the month and date rules, the rest BP, detailed-only grids keyed by
// their choice codes and checked item cells.
void Offer_Program_Rules(TDS_Master_Form& form) {
    const std::string prefix = Offer_Month_Prefix(form);
    // After_Key is a list, so this joins whatever other handlers the form has. It runs for new and
    // existing records alike, which is how the unsaved rest BP gets its value when a record is
    // read.
    form.After_Key.push_back([&form] {
        // A new programme runs over three months; a programme month entered before the code
        // counts its first day back over them.
        if (form.RecExist() != Logic_True) {
            // The count has to be set before the first day is worked out, because
            // Offer_Program_From_Date reads it. An existing record skips this block and keeps its
            // stored number of months and first day.
            form.Ctrl("NO_OF_MONTHS")->set_AsInt(3);
            Offer_Program_From_Date(form);
        }
        Level_From_Key(form);
        Offer_Rest_BP(form);
    });
    // The months' dates follow a month when it is left: a change event comes with each key
    // typed, and a half-typed date would fill the other dates with wrong ones.
    for (const std::string& month : {prefix + "MONTH1", prefix + "MONTH2"})
        form.Ctrl(month)->set_OnValidate(
            [&form, month](O_Control*, T_Logic&) { Offer_Month_Dates(form, month); });
    form.Ctrl("PROGRAM_MONTH")->set_OnValidate([&form](O_Control*, T_Logic&) {
        Offer_Program_Month_Changed(form);
    });
    // Each handler recomputes the whole sum from the controls instead of adjusting it, so the
    // order in which the figures are entered does not matter.
    for (const std::string& id : {prefix + "MONTH1_BP", prefix + "MONTH2_BP",
                                  std::string("MONTH3_MAX_TIMES"), std::string("PROGRAM_BP")})
        form.Ctrl(id)->set_OnValidate([&form](O_Control*, T_Logic&) { Offer_Rest_BP(form); });
    const char* codes[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        const std::string code = codes[i];
        // The code is captured by value, as the loop's string is gone when the event comes, while
        // the kind is asked for each time. The first grid is thus keyed "C11" or "C21" depending
        // on PROGRAM_KIND, and the bonus form's grids "P11", "P12" and "P13". Without the digit
        // each grid would pick up the rows of the other two, as they share a table.
        form.Grids()[static_cast<size_t>(i)]->Key_Flds_Event = [&form, code](O_Flds& keys) {
            keys.Add_Text_Fld(form.Member().Key_Field, form.Key()->AsText());
            keys.Add_Text_Fld("PROGRAM_CHOICE", Program_Kind(form) + code);
        };
    }
    Offer_Grids_While_Detailed(form);
    Code_Grid_Rules(form);
}

}  // namespace

// The list is built anew on each call and handed over by value. Each member carries its own rules
// function, so a new offer form needs just its member added here.
std::vector<T_Master_Member> DS_Offer_Members() {
    std::vector<T_Master_Member> members;
    members.push_back(Offer_BP_Member());
    members.push_back(Offer_For_Item_Member());
    members.push_back(Program_Member(false));
    members.push_back(Program_Member(true));
    members.push_back(Offer_Slice_Member());
    return members;
}

std::string Program_Kind(const TDS_Master_Form& form) {
    // This test must come before Offer_Text, which would use the missing control.
    if (form.Ctrl("PROGRAM_KIND") == nullptr) return "P1";
    const std::string kind = Offer_Text(form, "PROGRAM_KIND");
    // A kind not chosen yet counts as "C1", so the rest BP and the grids' choice codes have a
    // definite kind from the start.
    return kind.empty() ? "C1" : kind;
}

void Offer_BP_Rules(TDS_Master_Form& form) {
    // The parameter is read once, when the rules are set up, and the handlers below keep that
    // answer. A form already open does not follow a later change.
    const bool classify = Get_SA_Params().Logic("DS_USE_ITEM_CLASSIFY") == Logic_True;
    // The cast is unchecked, so FOR_PROGRAMS must remain a Combo field in Offer_BP_Member.
    auto* uses = static_cast<O_ComboBox*>(form.Ctrl("FOR_PROGRAMS"));
    if (classify)
        uses->Add_Item("6", "6", "هدايا تبويب الأصناف", "Items Classify Offer");
    else
        Offer_Detach_Grid(form.Grid("ITEM_CLASSIFY_GRID"));
    // The tab starts hidden in either case, since no use has been chosen;
    // Offer_For_Programs_Changed brings it up for use "6".
    Offer_Show_Classify_Tab(form, false);
    form.After_Key.push_back([&form] { Level_From_Key(form); });
    Offer_Grids_While_Detailed(form);
    Code_Grid_Rules(form);
    // The lambda is copied into each condition below and reads the combo when asked, so the
    // conditions follow the current use and not the one at set-up.
    auto use_is = [&form](std::initializer_list<std::string_view> values) {
        return Offer_Use_In(Offer_Text(form, "FOR_PROGRAMS"), values);
    };
    Enter_When(form, "MAX_BP", [use_is] { return use_is({Use_Activation}); });
    Enter_When(form, "SELECTED_ITEMS_MARK", [use_is] { return use_is({Use_Selected}); });
    Enter_When(form, "PREV_MONTH_DS_OFFER_BP", [use_is] { return use_is({Use_Program}); });
    Enter_When(form, "FOR_ALL_INV", [use_is] { return use_is({Use_Offer, Use_Activation}); });
    Enter_When(form, "IS_CATEGORY", [use_is] { return use_is({Use_Program}); });
    // Any result but 0 from the check means the code is not accepted, and the control then refuses
    // it.
    form.Ctrl("PREV_MONTH_DS_OFFER_BP")->set_OnValidate([&form](O_Control* sender, T_Logic& ok) {
        if (form.Valid_Foreign_Id(sender, Logic_True, nullptr) != 0) ok = Logic_False;
    });
    uses->set_OnChangeValue(
        [&form, classify](plat::Component*) { Offer_For_Programs_Changed(form, classify); });
    // Validation repeats the change handler's work and then empties the previous month's offer for
    // uses "0", "2", "3" and "5". That clearing waits for validation, so moving through the list
    // on the way back to "1" does not lose the offer entered.
    uses->set_OnValidate([&form, classify, use_is](O_Control*, T_Logic&) {
        Offer_For_Programs_Changed(form, classify);
        if (use_is({"0", "2", "3", "5"})) form.Ctrl("PREV_MONTH_DS_OFFER_BP")->Clear_Data();
    });
    form.Ctrl("IS_CATEGORY")->set_OnChangeValue([&form](plat::Component*) {
        Offer_Category_Columns(form);
    });
    form.Ctrl("IS_CATEGORY")->set_OnValidate([&form](O_Control*, T_Logic&) {
        Offer_Category_Columns(form);
    });
    // Before_Save is assigned, not appended to like After_Key, so a further step before the save
    // belongs inside Offer_BP_Before_Save. The handler leaves its T_Logic argument alone and so
    // never stops a save.
    form.Properties()->Before_Save = [&form](T_Logic&) { Offer_BP_Before_Save(form); };
}

void Offer_For_Item_Rules(TDS_Master_Form& form) {
    Flat_List_Rules(form);
    Code_Grid_Rules(form);
    // The quantity type is not shown: an offer counts its items' total quantity unless a loaded
    // offer says otherwise, so its quantity can be entered.
    O_Control* qty_type = form.Ctrl("ITEM_QTY_TYPE");
    // Both the initial and the present value are set, so the form starts with a quantity type
    // before any record is cleared or read. "0" is the first radio choice, the total quantity.
    qty_type->Init_Value().set_AsText("0");
    qty_type->set_AsText("0");
    O_Grid* items = form.Grid("ITEMS_GRID");
    // The rows' quantities and the bonus items' choice marks are kept but not shown.
    for (O_Grid* grid : {items, form.Grid("BONUS_GRID")}) {
        // The items grid has no OPTIONAL column, so a missing column is passed over.
        for (const char* id : {"QTY", "OPTIONAL"})
            if (O_Column* column = grid->get_column_by_id(id))
                column->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
        grid->Adjust_Grid();
    }
    // An offer that still has items cannot be deleted: its button is switched off once the key
    // brings in item rows. Rows in the bonus grid alone do not have this effect.
    form.After_Key.push_back([&form, items] {
        if (items->Empty_Data() != Logic_True)
            form.Set_Button_Status("SYS_BTN_DELETE", Logic_False);
    });
    // This and the next condition are opposites. With type "0" the offer's single quantity is
    // entered and the rows' quantities are closed; with "1" it is the other way round.
    Enter_When(form, "QTY_FOR_OFFER", [&form] { return Offer_Text(form, "ITEM_QTY_TYPE") == "0"; });
    items->get_column_by_id("QTY")->On_PreValid = [&form](O_Column*, int, T_Logic& ok) {
        if (Offer_Text(form, "ITEM_QTY_TYPE") != "1") ok = Logic_False;
    };
}

void Program_Offer_Rules(TDS_Master_Form& form) {
    // The shared rules go first: they set the date and BP handlers that the rules below build on.
    Offer_Program_Rules(form);
    Enter_When(form, "PROGRAM_BP", [&form] { return Program_Kind(form) == "C1"; });
    // Switching between "C1" and "C2" decides whether the rest BP is counted at all, so it is
    // worked out again here.
    form.Ctrl("PROGRAM_KIND")->set_OnValidate([&form](O_Control*, T_Logic&) {
        Offer_Rest_BP(form);
    });
    form.Properties()->Before_Save = [&form](T_Logic&) {
        Level_From_Key(form);
        // The dates are derived once more so that what is saved agrees with the months, whatever
        // the controls went through since a month was last left.
        Offer_Month_Dates(form, "C1_MONTH1");
        Offer_Month_Dates(form, "C1_MONTH2");
        // A programme is priced in one way only. "C1" keeps PROGRAM_BP and loses the BP of each
        // programme month item; "C2" keeps the items' BP and loses PROGRAM_BP. Clearing the other
        // side removes figures entered before the kind was changed.
        if (Program_Kind(form) == "C1") {
            O_Grid* program = form.Grid("PROGRAM_ITEM_GRID");
            for (int row = 1; row <= program->Row_Count(); ++row)
                program->Set_astext("PROGRAM_ITEM_BP", row, "");
        } else {
            form.Ctrl("PROGRAM_BP")->Clear_Data();
        }
    };
}

void Bonus_Program_Offer_Rules(TDS_Master_Form& form) {
    Offer_Program_Rules(form);
    // Unlike Program_Offer_Rules, nothing is cleared here: a bonus programme has one kind, "P1",
    // and saves both its PROGRAM_BP and its items' BP. The month names are written out with "P1_",
    // so they must match those in Program_Member.
    form.Properties()->Before_Save = [&form](T_Logic&) {
        Level_From_Key(form);
        Offer_Month_Dates(form, "P1_MONTH1");
        Offer_Month_Dates(form, "P1_MONTH2");
    };
}

}  // namespace qzv
