// The master-data form family: the form built from its member, the key rules and the members.
#include "directsales/desktop/ds_master_forms.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/chique_title_master.h"
#include "directsales/desktop/ds_coded_lists.h"
#include "directsales/desktop/ds_master_rules.h"
#include "directsales/desktop/ds_offer_forms.h"
#include "directsales/desktop/ds_param_ctrls.h"
#include "directsales/desktop/ds_shift_forms.h"
#include "shell/desktop/form_classes.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/page_control.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Vertical step from one single-row field to the next on a master form; the first field stands at
// 40, the next at 70.
constexpr int Row_Height = 30;
// The rows of the header fields other forms make one below the other.
constexpr int Master_Header_Row_Height = 26;
// Left edge of the entry boxes. Controls that carry their caption inside begin Caption_Width
// before it, at 160 - 140 = 20, so that all entry boxes line up.
constexpr int Field_Left = 160;
constexpr int Caption_Width = 140;
constexpr int Grid_Height = 230;
constexpr int Grid_Width = 520;
// Width of one of the two field columns on a page. It is the shift given to the second column and
// also the limit a control's right edge is held to.
constexpr int Page_Column_Width = 370;
constexpr int Page_Tabs_Height = 40;

// The height a shown field takes in its column.
int Master_Field_Height(const T_Master_Field& field) {
    // Three radio items take 24 * 3 + 20 = 92. The box itself is made 24 * 3 + 16 = 88 high in
    // Make_Master_Field_Ctrl, which leaves 4 before the next field; change both formulas together.
    return field.Kind == T_Master_Ctrl::Radio ? 24 * static_cast<int>(field.Radio.size()) + 20
                                              : Row_Height;
}

// A group of bonus or qualification units: its units joined by "And" or "OR", listed in its
// detail grid by their codes.
struct T_Group_Design {
    // These entries are filled by position in Members(), and all are plain strings, so a swapped
    // pair would still compile. A new entry must be added at the same place in both Group_Member
    // calls.
    const char* Class_Name;
    const char* Form_Id;
    const char* Dict_Id;
    const char* Table;
    const char* Key_Field;
    const char* ACaption;
    const char* LCaption;
    const char* Cat_Id;
    const char* Cat_Field;
    const char* Units_Table;
    const char* Unit_Field;
    const char* Unit_Dict_Id;
    const char* Unit_ACaption;
    const char* Unit_LCaption;
};

// Both group forms differ only in names and captions, so the common shape is written once here.
// The form id serves as the property id too. In the grid the NAME column must directly follow the
// coded unit column: Add_Grid ties a text column without a field to the coded column just before
// it.
T_Master_Member Group_Member(const T_Group_Design& g) {
    const T_Radio_Items and_or = {{"و", "And"}, {"أو", "OR"}};
    return {g.Class_Name,
            g.Form_Id,
            g.Form_Id,
            g.Dict_Id,
            g.Table,
            g.Key_Field,
            g.ACaption,
            g.LCaption,
            T_Master_Key_Rule::Always,
            true,
            {{g.Cat_Id, g.Cat_Field, T_Master_Ctrl::Radio, "الربط", "Category", 0, "", and_or}},
            {{g.Units_Table,
              {{g.Unit_Field, g.Unit_Field, IS_EDIT_COLUMN, g.Unit_ACaption, g.Unit_LCaption,
                g.Unit_Dict_Id},
               {"NAME", "", IS_TEXT_COLUMN, "الاسم", "Name", "", false}}}},
            Code_Grid_Rules};
}

// The members in menu order.
const std::vector<T_Master_Member>& Members() {
    // Each entry is pure data that TDS_Master_Form turns into controls. An empty field name marks
    // something shown but not stored, such as CARTON_VOLUM, and an empty dictionary id means no
    // code search.
    static const std::vector<T_Master_Member> members = {
        {"TB_DS_DISTR_TYPE",
         "B_DS_DISTR_TYPE",
         "B_DS_DISTR_TYPE",
         "DS_DISTR_TYPE",
         "DS_DISTR_TYPE_TBL",
         "DISTR_TYPE_ID",
         "أنواع الأعضاء",
         "Distributors Types",
         T_Master_Key_Rule::Always,
         false,
         {{"IS_DIRECTOR", "IS_DIRECTOR", T_Master_Ctrl::Check, "مدير", "Director"},
          {"DISTR_LEVEL", "DISTR_LEVEL", T_Master_Ctrl::Number, "مستوى النوع", "Distr Type Level"},
          {"QUAL_GRP_ID", "QUAL_GRP_ID", T_Master_Ctrl::Foreign, "مجموعة التأهيل", "Qual. Group", 0,
           "DS_Qual_Grp"},
          {"BONUS_GRP_ID",
           "BONUS_GRP_ID",
           T_Master_Ctrl::Foreign,
           "مجموعة العمولات",
           "Bonus Group",
           0,
           "DS_BONUS_GRP",
           {},
           true,
           false,
           true},
          {"DIR_RATIO", "DIR_RATIO", T_Master_Ctrl::Number, "نسبة القائد", "Leader Ratio", 2},
          {"GOLD_RATIO", "GOLD_RATIO", T_Master_Ctrl::Number, "نسبة الأقدم", "Senior Ratio", 2},
          {"SAPHIRE_RATIO", "SAPHIRE_RATIO", T_Master_Ctrl::Number, "نسبة الخبير", "Master Ratio",
           2},
          {"DIAMOND_RATIO", "DIAMOND_RATIO", T_Master_Ctrl::Number, "نسبة المستشار",
           "Advisor Ratio", 2},
          {"FIXED_BONUS_AMOUNT", "FIXED_BONUS_AMOUNT", T_Master_Ctrl::Number, "عمولة أول مرة",
           "Bonus For First Time", 2},
          {"ANOTES", "ANOTES", T_Master_Ctrl::Edit, "ملاحظات", "Notes", 0, "", {}, false}},
         {{"DS_DISTR_TYPE_DETAIL_TBL",
           {{"FOR_MONTHES", "FOR_MONTHES", IS_NUM_EDIT, "شهور", "Months"},
            {"FROM_MONTHES", "FROM_MONTHES", IS_NUM_EDIT, "من شهور", "From Months"},
            {"OR_COL", "", IS_TEXT_COLUMN, "أو", "Or", "", false}}}},
         Distr_Type_Rules},
        {"TB_DS_BONUS_UNIT",
         "B_DS_BONUS_UNIT",
         "B_DS_BONUS_UNIT",
         "DS_BONUS_UNIT",
         "DS_BONUS_UNIT_TBL",
         "BONUS_UNIT_ID",
         "أنواع العمولات",
         "Bonus Type",
         T_Master_Key_Rule::Always,
         true,
         {{"Bonus_Cat",
           "BONUS_CAT",
           T_Master_Ctrl::Radio,
           "نوع العمولة",
           "Bonus Category",
           0,
           "",
           {{"نسبة", "Ratio"}, {"قيمة", "Amount"}, {"هدية", "Gift"}}},
          {"AMOUNT", "AMOUNT", T_Master_Ctrl::Number, "القيمة", "Value", 3},
          {"FOR_LEVEL", "FOR_LEVEL", T_Master_Ctrl::Number, "للمستوى", "For Level"},
          {"MERSH_UNIT_ID", "MERSH_UNIT_ID", T_Master_Ctrl::Foreign, "كود الهدية", "Mersh. Id", 0,
           "DS_MERSH_UNIT"},
          {"Bonus_From",
           "BONUS_FROM",
           T_Master_Ctrl::Radio,
           "العمولة من",
           "Bonus From",
           0,
           "",
           {{"نقاط شخصية", "Personal BP"},
            {"نقاط المجموعة الشخصية", "Personal Group BP"},
            {"شخصية ومجموعة", "Personal and Group"},
            {"موزع منفصل", "Separated Distr."}}},
          {"Bonus_Scope",
           "BONUS_SCOPE",
           T_Master_Ctrl::Radio,
           "نطاق العمولة",
           "Bonus Scope",
           0,
           "",
           {{"بدون مستويات", "No Level"}, {"لمستوي", "For Level"}, {"لمستويات", "For Levels"}}},
          {"DISTRIBUTE_TYPE",
           "DISTRIBUTE_TYPE",
           T_Master_Ctrl::Radio,
           "نوع التوزيع",
           "Distribute Type",
           0,
           "",
           {{"توزيع شخصى", "Personal "}, {"توزيع جماعي", "Group"}}},
          {"Bonus_Times",
           "",
           T_Master_Ctrl::Number,
           "مرات العمولة",
           "Bonus Times",
           0,
           "",
           {},
           false}},
         {},
         Bonus_Unit_Rules},
        Group_Member({"TB_DS_BONUS_Grp", "B_DS_BONUS_GRP", "DS_BONUS_GRP", "DS_BONUS_GRP_TBL",
                      "BONUS_GRP_ID", "مجموعات العمولات", "Bonus Groups", "BONUS_CAT", "BONUS_CAT",
                      "DS_BONUS_GRP_UNITS_TBL", "BONUS_UNIT_ID", "DS_BONUS_UNIT", "نوع العمولة",
                      "Bonus Type"}),
        {"TB_DS_Qual_Unit",
         "B_DS_Qual_Unit",
         "B_DS_Qual_Unit",
         "DS_Qual_Unit",
         "DS_QUAL_UNIT_TBL",
         "QUAL_UNIT_ID",
         "وحدات التأهيل",
         "Qualification Units",
         T_Master_Key_Rule::Always,
         true,
         {{"Qual_Cat",
           "QUAL_CAT",
           T_Master_Ctrl::Radio,
           "نوع التأهيل",
           "Qual. Category",
           0,
           "",
           {{"نقاط شخصية", "Personal BP"},
            {"نقاط المجموعة الشخصية", "Personal Group BP"},
            {"نقاط شخصية + مجموعة", "Personal BP + Group BP"},
            {"عدد المنضمين العاملين", "Active Recruits No."},
            {"نسبة المنضمين العاملين", "Active Recruits %"},
            {"نسبة النشاط", "Activity %"}}},
          {"Amount", "AMOUNT", T_Master_Ctrl::Number, "القيمة", "Value", 3},
          {"With_Min_BP", "MIN_BP", T_Master_Ctrl::Number, "بحد أدنى نقاط", "Mith Min BP"},
          {"GRP_COUNT", "GRP_COUNT", T_Master_Ctrl::Number, "عدد المجموعات", "Per. Group Count"},
          {"MAX_BP", "MAX_BP", T_Master_Ctrl::Number, "أقصى نقاط", "Max BP"}},
         {},
         nullptr},
        Group_Member({"TB_DS_Qual_Grp", "B_DS_Qual_Grp", "DS_Qual_Grp", "DS_QUAL_GRP_TBL",
                      "QUAL_GRP_ID", "مجموعات التأهيل", "Qualification Groups", "Qual_Cat",
                      "QUAL_CAT", "DS_QUAL_GRP_UNITS_TBL", "QUAL_UNIT_ID", "DS_Qual_Unit",
                      "وحدة التأهيل", "Qual. Unit"}),
        {"TB_DS_PACKAGE_UNIT",
         "B_DS_PACKAGE_UNIT",
         "B_DS_PACKAGE_UNIT",
         "DS_PACKAGE_UNIT",
         "DS_PACKAGE_UNIT_TBL",
         "PACKAGE_UNIT_ID",
         "وحدات العبوات",
         "Package Units",
         T_Master_Key_Rule::Not_Empty,
         false,
         {},
         {{"DS_PACKAGE_UNIT_ITEMS_TBL",
           {{"ITEM_ID", "ITEM_ID", IS_EDIT_COLUMN, "الصنف", "Item", "ST_ITEM"},
            {"NAME", "", IS_TEXT_COLUMN, "الاسم", "Name", "", false},
            {"QTY", "QTY", IS_NUM_EDIT, "الكمية", "Qty"}}}},
         Package_Unit_Rules},
        {"TB_AR_SALESAREA",
         "B_AR_SALESAREA",
         "AREA_DEF_FORM",
         "AR_SALESAREA",
         "AR_SALESAREA_TBL",
         "AREA_ID",
         "مناطق البيع",
         "Sales Area Def.",
         T_Master_Key_Rule::On_Change,
         false,
         {{"SM_SHORT", "SM_SHORT", T_Master_Ctrl::Edit, "الاسم المختصر", "Short Name"},
          {"DETAILED",
           "DETAILED",
           T_Master_Ctrl::Check,
           "تفصيلي",
           "Detailed",
           0,
           "",
           {},
           true,
           false,
           true}},
         {},
         Sales_Area_Rules},
        {"TB_DS_CARTON",
         "B_DS_CARTON",
         "B_DS_CARTON",
         "DS_CARTON",
         "DS_CARTON_TBL",
         "DS_CARTON",
         "الكراتين",
         "Cartons",
         T_Master_Key_Rule::On_Change,
         true,
         {{"CARTON_LENGTH", "CARTON_LENGTH", T_Master_Ctrl::Number, "الطول", "Length", 3},
          {"CARTON_WIDTH", "CARTON_WIDTH", T_Master_Ctrl::Number, "العرض", "Width", 3},
          {"CARTON_HEIGHT", "CARTON_HEIGHT", T_Master_Ctrl::Number, "الارتفاع", "Height", 3},
          {"CARTON_WEIGHT", "CARTON_WEIGHT", T_Master_Ctrl::Number, "الوزن", "Weight", 3},
          {"CARTON_VOLUM", "", T_Master_Ctrl::Number, "الحجم", "Volum", 3, "", {}, false, true}},
         {},
         Carton_Rules},
        {"TB_DS_ITEM_CATEGORY",
         "B_DS_ITEM_CATEGORY",
         "B_DS_ITEM_CATEGORY",
         "DS_ITEM_CATEGORY",
         "DS_ITEM_CATEGORY_TBL",
         "DS_ITEM_CATEGORY",
         "فئات الأصناف",
         "Items Categories",
         T_Master_Key_Rule::On_Change,
         false,
         {{"ID_LEVEL",
           "ID_LEVEL",
           T_Master_Ctrl::Number,
           "المستوى",
           "Level",
           0,
           "",
           {},
           true,
           true},
          {"DETAILED",
           "DETAILED",
           T_Master_Ctrl::Check,
           "تفصيلي",
           "Detailed",
           0,
           "",
           {},
           true,
           true},
          {"ITEMS_COUNT",
           "ITEMS_COUNT",
           T_Master_Ctrl::Number,
           "عدد الأصناف",
           "Items Count",
           0,
           "",
           {},
           false,
           true}},
         {{"ST_ITEM_TBL",
           {{"ITEM_ID", "ITEM_ID", IS_TEXT_COLUMN, "الصنف", "Item", "", false},
            {"NAME", "ANAME", IS_TEXT_COLUMN, "الاسم", "Name", "", false}},
           false,
           false}},
         Item_Category_Rules},
    };
    // The full list is joined once, on the first call, and then stays unchanged. That matters
    // because the factory made in DS_Master_Form_Class keeps a reference to its element; adding
    // members later could move the elements and leave such references dangling.
    static const std::vector<T_Master_Member> all = [] {
        std::vector<T_Master_Member> joined = members;
        for (T_Master_Member& coded : DS_Coded_List_Members()) joined.push_back(std::move(coded));
        for (T_Master_Member& offer : DS_Offer_Members()) joined.push_back(std::move(offer));
        joined.push_back(Chique_Title_Member());
        joined.push_back(DS_Shift_Member());
        return joined;
    }();
    return all;
}

// A control of the form; an edit's or a combo box's caption stands inside its bounds, left of
// the entry box, so its bounds begin the caption's width before the entry column. A combo box
// keeps the height its list box needs.
template <class T>
T* Make_Ctrl(O_Form* form, const char* id, int top, int width, plat::WinControl* parent = nullptr) {
    // The form owns the control even when a page is its parent; the parent only decides where it
    // is shown and what its bounds are relative to.
    auto* control = plat::Make<T>(form);
    control->set_Name(id);
    control->set_Parent(parent != nullptr ? parent : form);
    control->set_ID(id);
    // The kind is settled at compile time, so set_Caption_Width is compiled only for edits and
    // combo boxes. An edit of width 160 gets left 20 and total width 300, its entry part beginning
    // at 160.
    if constexpr (std::is_base_of_v<O_PreEDIT, T> || std::is_base_of_v<O_PreComboBox, T>) {
        const int height =
            std::is_base_of_v<O_PreComboBox, T> ? std::max(22, control->Height()) : 22;
        control->set_Caption_Width(Caption_Width);
        control->SetBounds(Field_Left - Caption_Width, top, width + Caption_Width, height);
    } else {
        // Check boxes, radio groups and other kinds have no caption area to allow for, so they
        // start right at the entry column with the width as given.
        control->SetBounds(Field_Left, top, width, 22);
    }
    return control;
}

}  // namespace

std::span<const T_Master_Member> DS_Master_Members() { return Members(); }

const T_Master_Member* DS_Master_Member(std::string_view form_id) {
    // The first match wins, so if two members had the same form id, the one earlier in the joined
    // list would be found.
    for (const T_Master_Member& member : Members())
        if (Same_Text(member.Form_Id, form_id)) return &member;
    return nullptr;
}

// Only the member is kept here; the controls come from Design, so until it has run the lookups by
// id find nothing.
TDS_Master_Form::TDS_Master_Form(plat::Component* owner, const T_Master_Member& member)
    : O_DEForm(owner), f_member(member) {}

// Builds from top to bottom, with `top` carrying the next free position: key, name, held mark,
// fields or pages, then the form's own grids. The member's rules run only after that, because they
// look up controls and grids by id.
void TDS_Master_Form::Design() {
    set_Name(f_member.Form_Id);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id(f_member.Prop_Id);
    prop->set_Dict_ID(f_member.Dict_Id);
    prop->set_Default_Events(true);
    prop->Caption().Assign(f_member.ACaption, f_member.LCaption);
    f_prop = prop;

    auto* key = Make_Ctrl<O_EDIT>(this, f_member.Key_Field, 40, 160);
    key->set_Dict_ID(f_member.Dict_Id);
    // The magnifier beside a code opens its dictionary's search form (F5 presses it).
    key->set_Button_Visible(true);
    key->set_Fld_Name(f_member.Key_Field);
    key->set_Saved2Disk(true);
    // The code is the first part of the table key; a field with a Key_Order above 0 can add
    // further parts.
    key->set_Tbl_Key_Order(1);
    key->Caption().Assign("الكود", "Code");
    // The key goes through the member's key rule here, and the steps in After_Key run from the
    // same handler once the code is accepted.
    key->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Key_Validate(sender, ok); });
    f_key = key;
    auto* name = Make_Ctrl<O_EDIT>(this, f_member.Name_Id, 40 + Row_Height, 320);
    name->set_Fld_Name("ANAME");
    // With a Latin name the box holds two texts, ANAME and LNAME, so it must not be treated as a
    // single value shared by both languages.
    if (f_member.Latin_Name) {
        name->set_Fld_Name_Latin("LNAME");
        name->set_Single_Value(Logic_False);
    }
    name->set_Saved2Disk(true);
    name->Caption().Assign("الاسم", "Name");
    int top = 40 + 2 * Row_Height;
    // The held mark goes on the form itself, above the page control if there is one, and is found
    // through Ctrl("HELD") like a field from the table.
    if (f_member.Held) {
        Add_Field({"HELD", "HELD", T_Master_Ctrl::Check, "موقوف", "Held"}, top);
        top += Row_Height;
    }
    if (f_member.Pages.empty()) {
        for (const T_Master_Field& field : f_member.Fields) {
            Add_Field(field, top);
            // A hidden field takes no room.
            if (!field.Hidden) top += Master_Field_Height(field);
        }
    } else {
        top = Add_Pages(top);
    }
    // A negative Page means the grid stands on the form. Grids with a page number are made by
    // Add_Pages, so a member without pages must leave its grids at a negative Page or they are not
    // built.
    for (const T_Master_Grid& grid : f_member.Grids)
        if (grid.Page < 0) top = Add_Grid(grid, this, top, Grid_Width) + 10;
    // With pages the width is 2 * 370 + 40 = 780, enough for the page control of 764 that starts
    // at 8. Without pages it is 560, which holds a grid of 520 starting at 16.
    SetBounds(0, 0, f_pages.empty() ? 560 : 2 * Page_Column_Width + 40, top + 30);
    // The rules may change the columns, so the grids are fitted afterwards and measured as the
    // rules left them.
    if (f_member.Rules) f_member.Rules(*this);
    Fit_Grids();
}

void TDS_Master_Form::Add_Field(const T_Master_Field& field, int top) {
    f_ctrls.push_back(Make_Master_Field_Ctrl(*this, this, field, top));
}

// Places the fields and grids of all pages and returns the position below the page control. Every
// page has its own row count, next top and column offset, so the fields of different pages may be
// mixed in the member's list; only their order within a page counts.
int TDS_Master_Form::Add_Pages(int top) {
    const int width = 2 * Page_Column_Width + 24;
    // The height of 100 is provisional. It is set at the end, when the tallest page is known.
    auto* pages = Place_Control<O_PageControl>(this, "MASTER_PAGES", 8, top, width, 100);
    for (const T_Master_Page& page : f_member.Pages)
        f_pages.push_back(Place_DS_Param_Sheet(*this, pages, page.ACaption, page.LCaption));
    // Each page fills its first column, then the second; hidden fields take no room.
    std::vector<int> rows(f_pages.size(), 0), tops(f_pages.size(), 10);
    std::vector<int> lefts(f_pages.size(), 0), ends(f_pages.size(), 10);
    int bottom = 10;
    for (const T_Master_Field& field : f_member.Fields) {
        // The page number is used directly as an index, so each field of a paged member must name
        // an existing page, counted from 0.
        const auto page = static_cast<std::size_t>(field.Page);
        const int column_rows = f_member.Pages[page].Column_Rows;
        // With Column_Rows 8, the ninth shown field starts again at 10 in the second column. The
        // count goes on rising past 8, so there is no third column, and 0 keeps the page in one
        // column. A hidden field met at the break does no harm, as it moves neither the count nor
        // the top.
        if (column_rows > 0 && rows[page] == column_rows) {
            tops[page] = 10;
            lefts[page] = Page_Column_Width;
        }
        O_Control* control = Make_Master_Field_Ctrl(*this, f_pages[page], field, tops[page]);
        // The control was made for the first column; it is shifted now and its width cut to what
        // the column has left. A radio group at 160 goes from 320 to 370 - 160 = 210, while an
        // edit at 20 with 340 fits within 350 and keeps its width.
        control->SetBounds(control->Left() + lefts[page], control->Top(),
                           std::min(control->Width(), Page_Column_Width - control->Left()),
                           control->Height());
        f_ctrls.push_back(control);
        // The control exists and is listed, so it still loads, saves and can be found; it just
        // uses up no row.
        if (field.Hidden) continue;
        tops[page] += Master_Field_Height(field);
        ++rows[page];
        // The top goes back to 10 at the column break, so the lowest point reached is kept apart.
        // Otherwise a short second column would let the grids overlap a longer first one.
        ends[page] = std::max(ends[page], tops[page]);
        bottom = std::max(bottom, tops[page]);
    }
    // A page's grids stand below its fields, across the page.
    for (const T_Master_Grid& grid : f_member.Grids) {
        if (grid.Page < 0) continue;
        const auto page = static_cast<std::size_t>(grid.Page);
        // Several grids on one page stack up, because each moves the page's end to 10 below its
        // own bottom.
        ends[page] = Add_Grid(grid, f_pages[page], ends[page], width - 40) + 10;
        bottom = std::max(bottom, ends[page]);
    }
    // All pages share one control, so the tallest page decides the height; the extra 40 is for the
    // tabs.
    pages->SetBounds(8, top, width, bottom + Page_Tabs_Height);
    return top + pages->Height();
}

plat::WinControl* TDS_Master_Form::Page(int index) const {
    // An index out of range gives null, and so does every index on a form without pages.
    return index >= 0 && index < static_cast<int>(f_pages.size())
               ? f_pages[static_cast<std::size_t>(index)]
               : nullptr;
}

// Shared by the master forms and by T_Master_Ctrls, so it works from the form, the parent and the
// field alone and touches no member data. The caller keeps the returned control and moves `top`
// on.
O_Control* Make_Master_Field_Ctrl(O_Form& form, plat::WinControl* parent,
                                  const T_Master_Field& field, int top) {
    O_Form* const owner = &form;
    O_Control* control = nullptr;
    switch (field.Kind) {
        case T_Master_Ctrl::Number: {
            auto* number = Make_Ctrl<O_Num_EDIT>(owner, field.Id, top, 120, parent);
            number->set_SizeInChar(12);
            number->set_Decimals(field.Decimals);
            control = number;
            break;
        }
        case T_Master_Ctrl::Check:
            control = Make_Ctrl<O_CHECKBOX>(owner, field.Id, top, 200, parent);
            break;
        case T_Master_Ctrl::Date:
            control = Make_Ctrl<O_Date_EDIT>(owner, field.Id, top, 120, parent);
            break;
        case T_Master_Ctrl::Radio: {
            auto* radio = Make_Ctrl<o_radiogroupbox>(owner, field.Id, top, 320, parent);
            // Make_Ctrl gives every such control a height of 22, so the group is resized for its
            // items: two items need 24 * 2 + 16 = 64.
            radio->SetBounds(Field_Left, top, 320, 24 * static_cast<int>(field.Radio.size()) + 16);
            for (const auto& [a_caption, l_caption] : field.Radio)
                radio->add_radio("", a_caption, l_caption);
            control = radio;
            break;
        }
        case T_Master_Ctrl::Combo: {
            auto* combo = Make_Ctrl<O_ComboBox>(owner, field.Id, top, 200, parent);
            for (const T_Master_Combo_Item& item : field.Items)
                combo->Add_Item(item.Value, item.Value, item.ACaption, item.LCaption);
            control = combo;
            break;
        }
        // Both kinds are built alike. The dictionary id, not the kind, brings the search button,
        // so an Edit with a dictionary gets one as well.
        case T_Master_Ctrl::Foreign:
        case T_Master_Ctrl::Edit: {
            auto* edit = Make_Ctrl<O_EDIT>(owner, field.Id, top, 200, parent);
            if (*field.Dict_Id != '\0') {
                edit->set_Dict_ID(field.Dict_Id);
                edit->set_Button_Visible(true);
            }
            if (field.Size > 0) edit->set_SizeInChar(field.Size);
            // A second field name makes the edit hold one text per language, as the form's own
            // name box does.
            if (*field.Field_Latin != '\0') {
                edit->set_Fld_Name_Latin(field.Field_Latin);
                edit->set_Single_Value(Logic_False);
            }
            control = edit;
            break;
        }
    }
    control->Caption().Assign(field.ACaption, field.LCaption);
    if (*field.Field != '\0') control->set_Fld_Name(field.Field);
    // Without a table field there is nothing to write to, so the Saved mark alone is not enough.
    control->set_Saved2Disk(field.Saved && *field.Field != '\0');
    if (field.Key_Order > 0) control->set_Tbl_Key_Order(field.Key_Order);
    // Forced modes: clearing or loading a record keeps them.
    if (field.Display) Force_Master_Ctrl_Mode(control, CONTROL_IS_ALWAYS_DISPLAYED);
    // Comes after the display mode so that a field marked both ways ends up hidden.
    if (field.Hidden) Force_Master_Ctrl_Mode(control, CONTROL_IS_ALWAYS_HIDDEN);
    return control;
}

void Force_Master_Ctrl_Mode(O_Control* control, T_Control_Mode mode) {
    control->Force_Mode(mode);
    // The visibility is set along with the mode, so the control matches it at once; a rule that
    // later forces a mode that is not hidden shows the control again.
    control->set_Visible(!Mode_Is_Hidden(mode));
}

// Makes the optional title, the grid and its columns, and returns the grid's real bottom without a
// gap; the callers add 10. The design must outlive the form, since the key event below refers to
// it.
int TDS_Master_Form::Add_Grid(const T_Master_Grid& design, plat::WinControl* parent, int top,
                              int width) {
    O_Label* title = nullptr;
    // The title takes 20 from the top, and Fit_Grids counts the same 20 when it stacks the grids
    // again.
    if (*design.LCaption != '\0') {
        title = Place_Control<O_Label>(parent, (std::string(design.Id) + "_TITLE").c_str(), 16, top,
                                       width, 18);
        title->Caption().Assign(design.ACaption, design.LCaption);
        top += 20;
    }
    const int height = design.Height > 0 ? design.Height : Grid_Height;
    auto* grid = plat::Make<O_Grid>(this);
    grid->set_Name(design.Id);
    grid->set_Parent(parent);
    grid->set_ID(design.Id);
    grid->SetBounds(16, top, width, height);
    if (design.Counter) {
        O_Column* counter = grid->Add_column("COUNTER", IS_COUNTER_COLUMN);
        counter->set_Fld_Name("COUNTER");
        counter->set_Saved(design.Saved);
    }
    // Holds the column just handled if it has a dictionary, else null. In the package unit grid
    // ITEM_ID sets it and NAME uses it; NAME then clears it, so QTY follows no coded column.
    const T_Master_Column* coded = nullptr;
    for (const T_Master_Column& c : design.Columns) {
        O_Column* column = grid->Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        column->set_Col_Width(c.Kind == IS_NUM_EDIT ? 90 : 160);
        // A text column of one field holds one value in both languages.
        if (c.Kind == IS_TEXT_COLUMN) column->set_Single_Value(Logic_True);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        // This must come after the text column rule above, which sets a single value: a name has
        // two texts and needs that setting reversed.
        if (std::string_view(c.Field) == "ANAME") {
            // A name shows the text of the form's language.
            column->set_Fld_Name_Latin("LNAME");
            column->set_Single_Value(Logic_False);
        }
        // A column is stored only if the grid is saved, the column is marked saved and it has a
        // table field.
        column->set_Saved(design.Saved && c.Saved && *c.Field != '\0');
        if (*c.Dict_Id != '\0') column->set_Dict_ID(c.Dict_Id);
        if (c.Kind == IS_TEXT_COLUMN && *c.Field == '\0' && coded != nullptr) {
            // A text column of no field after a coded column shows that code's name, read
            // with the rows and filled when the code is entered; it is never entered itself.
            column->set_External_Ctrl(true);
            column->set_Master_Ctrl_ID(coded->Id);
            column->set_Fld_Name_Arab("ANAME");
            column->set_Fld_Name_Latin("LNAME");
            column->set_Single_Value(Logic_False);
            column->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        }
        // Only the directly preceding column counts. OR_COL follows a column without a dictionary,
        // so it remains a plain text column and shows no code's name.
        coded = *c.Dict_Id != '\0' ? &c : nullptr;
    }
    // The code is read when the event runs, not now, so the rows follow whichever record is on the
    // form. A Kind_Field adds a second fixed key, which lets several grids keep their own rows in
    // one table.
    grid->Key_Flds_Event = [this, &design](O_Flds& keys) {
        keys.Add_Text_Fld(f_member.Key_Field, f_key->AsText());
        if (*design.Kind_Field != '\0') keys.Add_Text_Fld(design.Kind_Field, design.Kind_Value);
    };
    grid->set_Table_Info_Name(design.Table);
    // Writing is held off in three ways: the grid is marked as not saved, its cells are only
    // displayed, and its save and delete events are replaced by empty ones.
    if (!design.Saved) {
        // A listing grid: the form's save and delete never touch its table.
        grid->set_no_saved2table(Logic_True);
        grid->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
        grid->On_Save = [](O_Custom_Grid*, T_Logic&) {};
        grid->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
    }
    f_grids.push_back(grid);
    // Added even when null, because Fit_Grids pairs titles and grids by their index.
    f_titles.push_back(title);
    // The grid keeps a height of whole rows.
    return grid->Top() + grid->Height();
}

// Widens the form's own grids to show all their columns and stacks them again, since their heights
// may change on the way. It may run again after columns were changed; grids on pages keep the
// width of their page.
void TDS_Master_Form::Fit_Grids() {
    int top = -1;
    for (std::size_t i = 0; i < f_grids.size(); ++i) {
        O_Grid* grid = f_grids[i];
        // Grids on a page are positioned relative to that page and must not enter the form's
        // stacking.
        if (grid->Parent() != this) continue;
        // The shown columns, their lines and the vertical scroll bar.
        int width = 20;
        for (int c = 0; c < grid->Cols().count(); ++c) {
            const O_Column* column = grid->Cols().Get_Item(c);
            if (column->Is_Hidden() != Logic_True) width += column->Col_Width() + 1;
        }
        // A grid only grows. Four shown columns of 160 need 20 + 4 * 161 = 664, so a grid of 520
        // is widened to that, while one needing 400 stays at 520.
        width = std::max(width, grid->Width());
        // The first grid, or its title, keeps its place and fixes where the stack begins; the
        // later ones follow from there.
        if (top < 0) top = f_titles[i] != nullptr ? f_titles[i]->Top() : grid->Top();
        if (f_titles[i] != nullptr) {
            f_titles[i]->SetBounds(f_titles[i]->Left(), top, width, f_titles[i]->Height());
            top += 20;
        }
        grid->SetBounds(grid->Left(), top, width, grid->Height());
        grid->Adjust_Grid();
        // The height is read back after Adjust_Grid, which may have changed it; using the height
        // from before could leave a gap or an overlap.
        top = grid->Top() + grid->Height() + 10;
        // The form's width never shrinks: a grid of 664 at 16 asks for 704, more than the usual
        // 560. The height follows the last grid handled.
        SetBounds(Left(), Top(), std::max(Width(), grid->Left() + width + 24), top + 20);
    }
}

// Covers the grids on the form and on its pages alike; null for an unknown id, so a rule must use
// the id given in the member's table.
O_Grid* TDS_Master_Form::Grid(std::string_view id) const {
    for (O_Grid* grid : f_grids)
        if (Same_Text(grid->Name(), id)) return grid;
    return nullptr;
}

// Searches the held mark and the table's fields. The key and name boxes are not in this list, so
// asking for their ids gives null.
O_Control* TDS_Master_Form::Ctrl(std::string_view id) const {
    for (O_Control* control : f_ctrls)
        if (Same_Text(control->Name(), id)) return control;
    return nullptr;
}

void TDS_Master_Form::Key_Validate(O_Control* sender, T_Logic& ok) {
    // Both rules refuse an empty code; Not_Empty shows message -1106 as well, while Filled refuses
    // it silently.
    const bool needs_key = f_member.Key_Rule == T_Master_Key_Rule::Not_Empty ||
                           f_member.Key_Rule == T_Master_Key_Rule::Filled;
    if (needs_key && sender->Empty_Data() == Logic_True) {
        if (f_member.Key_Rule == T_Master_Key_Rule::Not_Empty) Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    // Under the rules other than Always an unchanged code ends here with `ok` untouched, so the
    // steps in After_Key do not run again. Always goes on to check the code and run them every
    // time.
    if (f_member.Key_Rule != T_Master_Key_Rule::Always && sender->Is_Value_Changed() != Logic_True)
        return;
    if (const int error = Valid_Id(sender); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    // Reached only with an accepted code. The steps run in the order they were added, so one may
    // build on the result of an earlier one.
    for (const auto& step : After_Key) step();
}

int TDS_Master_Form::Check_Before_Save() {
    // The general checks come first and their error is returned as it is; the code's father is
    // looked at only when they pass.
    if (const int error = O_DEForm::Check_Before_Save(); error != 0) return error;
    // With no key control yet, or an empty code, there is no father to check, and 0 lets the save
    // go on.
    if (f_key == nullptr || f_key->Empty_Data() == Logic_True) return 0;
    return Check_Code_Father(f_key);
}

T_Form_Class DS_Master_Form_Class(std::string_view class_name) {
    // The class name must match exactly, letter case included. The returned maker refers to the
    // member in the static list, so it stays usable after this call; an unknown name gives an
    // empty class entry.
    for (const T_Master_Member& member : Members())
        if (member.Class_Name == class_name)
            return {member.Class_Name, [&member](plat::Component* owner) -> plat::Component* {
                        return plat::Make<TDS_Master_Form>(owner, member);
                    }};
    return {};
}

O_Control* T_Master_Ctrls::Add(O_Form& form, plat::WinControl* parent, const T_Master_Field& field,
                               int top) {
    O_Control* control = Make_Master_Field_Ctrl(form, parent, field, top);
    // If an id is added twice, the map keeps the first control. The second is still made and
    // returned, but Find and Text go on using the first.
    f_ctrls.emplace(field.Id, control);
    return control;
}

int T_Master_Ctrls::Add_All(O_Form& form, plat::WinControl* parent,
                            std::span<const T_Master_Field> fields, int top) {
    for (const T_Master_Field& field : fields) {
        Add(form, parent, field, top);
        // The step is 26 whatever the field's kind, so it suits fields of one row. From 40, three
        // fields with the second hidden stand at 40, 66 and 66, and 92 is returned for what comes
        // next.
        if (!field.Hidden) top += Master_Header_Row_Height;
    }
    return top;
}

O_Control* T_Master_Ctrls::Find(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

std::string T_Master_Ctrls::Text(std::string_view id) const {
    O_Control* control = Find(id);
    // An unknown id and an empty control both give an empty text, so a caller that must tell them
    // apart has to use Find.
    if (control == nullptr || control->Empty_Data() == Logic_True) return std::string();
    return Trim_Text(control->AsText());
}

}  // namespace qzv
