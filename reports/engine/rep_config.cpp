// The report configuration.
#include "reports/engine/rep_config.h"

#include <cmath>
#include <string>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/display_defaults.h"
#include "data/record_reads.h"
#include "data/sessions.h"
#include "data/sql_runners.h"
#include "dictionary/detail_objects.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/report_items.h"

namespace qzv {

namespace {

constexpr std::string_view Config_Header_Table = "S_REP_CONFIG_HEADER_TBL";
constexpr std::string_view Config_Details = "REP_DETAILS";

// Table_Exist answers 0 for a table that is there; the comparison turns that into a yes.
bool config_table_exists(std::string_view session_id) {
    return Table_Exist(session_id, Config_Header_Table) == 0;
}

}  // namespace

// The words are those Alignment_Of_Word reads back; a value that is neither right nor center is
// written as LEFT.
std::string Alignment_Word(T_Hor_Alignment alignment) {
    if (alignment == haRight) return "RIGHT";
    return alignment == haCenter ? "CENTER" : "LEFT";
}

// Case and outer spaces don't matter, so " right " gives haRight. An empty or unknown word returns
// false and leaves the alignment as it was; Set_Item relies on this to keep an item's own
// alignment when the row stores none.
bool Alignment_Of_Word(std::string_view word, T_Hor_Alignment& alignment) {
    const std::string upper = Upper_Text(Trim_View(word));
    if (upper == "LEFT")
        alignment = haLeft;
    else if (upper == "RIGHT")
        alignment = haRight;
    else if (upper == "CENTER")
        alignment = haCenter;
    else
        return false;
    return true;
}

TRep_Config::TRep_Config(plat::Component* owner, std::string_view session_id,
                         std::string_view module_id)
    : TVoucher_Class(owner, session_id, module_id) {}

// Rep_Id, Rep_Details and the property reads below depend on what is added here, so this has to
// run before any of them.
void TRep_Config::Design() {
    Dict_Id = "S_REP_CONFIG";
    table_Info_name = std::string(Config_Header_Table);
    ID_Prop = Add_prop("REP_ID", PROPERTY_ID, "REP_ID");
    ID_Prop->set_Dict_Id("S_REP_CONFIG");
    ID_Prop->Key_Order = 1;
    // One name serves twice for each entry, as the property's name and as the last argument of the
    // add call. The detail list further down uses the same pair.
    struct Header_Prop {
        std::string_view name;
        T_Property_Type type;
    };
    constexpr Header_Prop header[] = {
        {"REP_ACAPTION", PROPERTY_TEXT},   {"REP_LCAPTION", PROPERTY_TEXT},
        {"REP_FORM_NAME", PROPERTY_TEXT},  {"PRN_DIRECTION", PROPERTY_TEXT},
        {"REP_FONT", PROPERTY_TEXT},       {"TBL_HEADER_FONT", PROPERTY_TEXT},
        {"TBL_DATA_FONT", PROPERTY_TEXT},  {"GRP_HEADER_FONT", PROPERTY_TEXT},
        {"LEFT_MARGIN", PROPERTY_NUM},     {"TOP_MARGIN", PROPERTY_NUM},
        {"RIGHT_MARGIN", PROPERTY_NUM},    {"BOTTOM_MARGIN", PROPERTY_NUM},
        {"COL_HEAD_HEIGHT", PROPERTY_NUM}, {"ROW_HEIGHT", PROPERTY_NUM},
        {"DEFAULT_REP", PROPERTY_LOGIC},   {"HOR_LINES", PROPERTY_LOGIC},
        {"VER_LINES", PROPERTY_LOGIC},
    };
    for (const Header_Prop& p : header) Add_prop(p.name, p.type, p.name);

    auto* attrs = plat::Make<O_Detailed_Attributes>(this);
    // Rep_Details finds the rows by this same constant and dereferences the result unchecked, so
    // the two must stay equal.
    attrs->set_Name(std::string(Config_Details));
    attrs->Table_Info_name = "S_REP_CONFIG_DETAIL_TBL";
    constexpr Header_Prop detail[] = {
        {"ITEM_NAME", PROPERTY_TEXT},     {"ITEM_WIDTH", PROPERTY_NUM},
        {"ITEM_LEFT", PROPERTY_NUM},      {"ITEM_TOP", PROPERTY_NUM},
        {"ITEM_HEIGHT", PROPERTY_NUM},    {"ITEM_ORDER", PROPERTY_NUM},
        {"ITEM_MODE", PROPERTY_TEXT},     {"ITEM_ALIGN", PROPERTY_TEXT},
        {"HEADER_ALIGN", PROPERTY_TEXT},  {"FOOTER_ALIGN", PROPERTY_TEXT},
        {"ITEM_FONT", PROPERTY_TEXT},     {"ITEM_COLOR", PROPERTY_NUM},
        {"ITEM_ACAPTION", PROPERTY_TEXT}, {"ITEM_LCAPTION", PROPERTY_TEXT},
    };
    for (const Header_Prop& p : detail) Make_Detail_Column(this, attrs, p.name, p.type, p.name);
}

void TRep_Config::Init_Data() {
    // The base goes first, so that its own initial values can't overwrite the two put below.
    TVoucher_Class::Init_Data();
    Put("PRN_DIRECTION", "P");
    Put("BOTTOM_MARGIN", "1");
}

std::string TRep_Config::GetOwner_Module_Id() const {
    if (!F_Owner_Module_Id.empty()) return F_Owner_Module_Id;
    return Owner_Module_Id();
}

std::string TRep_Config::Rep_Id() const { return ID_Prop->AsText(); }

void TRep_Config::set_Rep_Id(std::string_view id) { ID_Prop->set_AsText(id); }

O_Abs_Detail_Class& TRep_Config::Rep_Details() const { return *Detail_By_Id(Config_Details); }

int TRep_Config::Save2Disk() {
    if (Is_Empty_Text(Rep_Id())) {
        // A new configuration: a new row, and an id drawn on the save.
        Record_Key.clear();
        Rec_Exist = Logic_False;
    }
    if (const int result = TVoucher_Class::Save2Disk(); result != 0) return result;
    // Rereads the saved row, so that the flag, form name and id used below are the stored ones,
    // including an id drawn during the save.
    Disk2Class_By_Key();
    if (Get("DEFAULT_REP") != "1" || !config_table_exists(session_id())) return 0;
    // One default per company and form: the others lose the flag in one statement.
    T_Sql_Text sql;
    // Add_To is called between the pieces of text, so the parameters follow the order of the
    // statement. With configurations 3, 5 and 7 on one form and 7 just saved as default, rows 3
    // and 5 get "0"; the last condition spares 7.
    std::string update = "Update &S_Rep_Config_Header_Tbl Set DEFAULT_REP = ";
    sql.params.Add_To(update, IS_TEXT, "0");
    update += " Where COMP_ID = ";
    sql.params.Add_To(update, IS_TEXT, Comp_Id());
    update += " And REP_FORM_NAME = ";
    sql.params.Add_To(update, IS_TEXT, Get("REP_FORM_NAME"));
    update += " And REP_ID <> ";
    sql.params.Add_To(update, IS_TEXT, Rep_Id());
    sql.sql.add(update);
    return Exec_Sql_Text(session_id(), std::move(sql));
}

// REP_FORM_NAME has to be set before the call, as it is one of the keys. Without the header table
// the answer is Logic_True and nothing is put, not even the system fonts.
T_Logic TRep_Config::Load_Default_Config() {
    if (!config_table_exists(session_id())) return Logic_True;
    // Puts only the four font properties, so the form name read for the keys below is still the
    // caller's.
    Load_System_Config();
    O_Flds keys;
    keys.Add_Text_Fld("COMP_ID", Comp_Id());
    keys.Add_Text_Fld("REP_FORM_NAME", Get("REP_FORM_NAME"));
    keys.Add_Text_Fld("DEFAULT_REP", "1");
    return Disk2Class_By_Flds(&keys, Logic_True);
}

// All four fonts come from one source: the session's own texts when the user defined report fonts,
// else the system face at 8 points.
void TRep_Config::Load_System_Config() {
    const O_Defaults& defaults = Get_Session_Defaults(session_id());
    if (defaults.Report_Fonts_User_Defined() == Logic_True) {
        Put("REP_FONT", defaults.F_Report_Caption_Item_Font_astext);
        Put("TBL_HEADER_FONT", defaults.F_Report_Table_Header_Font_astext);
        Put("GRP_HEADER_FONT", defaults.F_Report_Group_Header_Font_astext);
        Put("TBL_DATA_FONT", defaults.F_Report_Column_Data_Font_astext);
        return;
    }
    const std::string system_font = System_Rep_Font(8).Text();
    for (std::string_view font :
         {"REP_FONT", "TBL_HEADER_FONT", "GRP_HEADER_FONT", "TBL_DATA_FONT"})
        Put(font, system_font);
}

// Pixels for one unit of a stored margin: 96 pixels per inch give 4. The long double divisor keeps
// the fraction, so 100 gives about 4.17 and not 4.
long double TRep_Config::Screen_Ratio() { return Screen_PPI_X() / 24.0L; }

// Rounds once, after the multiplication: a margin of 2.5 at 100 pixels per inch is 10.42, hence
// 10.
int TRep_Config::px_of(std::string_view margin) const {
    return static_cast<int>(std::lround(Str_To_Num(Get(margin)) * Screen_Ratio()));
}

// Only an exact "L" means landscape; an empty or other text prints portrait.
T_Page_Orientation TRep_Config::Page_Orientation() const {
    return Get("PRN_DIRECTION") == "L" ? poLandscape : poPortrait;
}

void TRep_Config::set_Page_Orientation(T_Page_Orientation orientation) {
    Put("PRN_DIRECTION", orientation == poLandscape ? "L" : "P");
}

O_Rep_Font TRep_Config::font_of(std::string_view prop) const {
    O_Rep_Font font;
    font.Assign_Text(Get(prop));
    return font;
}

std::string TRep_Config::row_text(int row, std::string_view column) const {
    return Rep_Details().Get_Col(column)->Get_AsText(row);
}

// Case is ignored on both sides. With duplicate names the first row wins, and -1 means the item
// has no row.
int TRep_Config::Get_Item_Row(std::string_view name) const {
    const std::string upper = Upper_Text(name);
    const O_Abs_Detail_Class& details = Rep_Details();
    for (int row = 0; row < details.Rows_Count(); ++row)
        if (Upper_Text(row_text(row, "ITEM_NAME")) == upper) return row;
    return -1;
}

void TRep_Config::Put_Item(const O_Rep_Custom_Item& item) {
    Put_Item_With_Color(item, item.User_Color);
}

void TRep_Config::Put_Item_With_Color(const O_Rep_Custom_Item& item, TColor color) {
    // Rows are found again by item name, so an unnamed item can't be stored.
    if (item.Name().empty() || item.Item_Mode() == imAlwaysHidden) return;
    O_Abs_Detail_Class& details = Rep_Details();
    int row = Get_Item_Row(item.Name());
    // Add_Empty_Row's result is taken as the new row count, so the new row's index is one less: a
    // result of 4 means row 3.
    if (row < 0) row = details.Add_Empty_Row() - 1;
    auto put = [&](std::string_view column, std::string_view value) {
        details.Get_Col(column)->Set_AsText(row, value);
    };
    const auto* column = dynamic_cast<const O_Rep_Column*>(&item);
    // A column's font is not kept per row, since Set_Item gives columns the configuration's table
    // fonts.
    if (column == nullptr) put("ITEM_FONT", item.Font.Text());
    put("ITEM_ACAPTION", item.Caption.AText());
    put("ITEM_LCAPTION", item.Caption.LText());
    put("ITEM_NAME", Upper_Text(item.Name()));
    put("ITEM_WIDTH", std::to_string(item.Width()));
    put("ITEM_LEFT", std::to_string(item.Left()));
    put("ITEM_TOP", std::to_string(item.Top()));
    put("ITEM_HEIGHT", std::to_string(item.Height()));
    put("ITEM_ALIGN", Alignment_Word(item.Alignment));
    // 0 stands for no colour, here and in Set_Item; it is not written, so a row that already has a
    // colour keeps it.
    if (color != 0) put("ITEM_COLOR", std::to_string(color));
    put("ITEM_MODE", item.Item_Mode() == imHidden ? "H" : "");
    if (column != nullptr) {
        put("ITEM_ORDER", std::to_string(column->order));
        put("HEADER_ALIGN", Alignment_Word(column->Header_Alignment));
        put("FOOTER_ALIGN", Alignment_Word(column->Footer_Alignment));
    }
}

// Works in two layers: first the configuration's font for the kind, then the values of the item's
// own row. With no row the answer is Logic_False, but the font has already been set. A column's
// data and header fonts belong to different kinds, so one call sets only one of them.
T_Logic TRep_Config::Set_Item(O_Rep_Custom_Item& item, T_Element_Parent kind) const {
    auto* column = dynamic_cast<O_Rep_Column*>(&item);
    // The comparison relies on the order of T_Element_Parent: the kinds up to epItem are those
    // that take the report font and, below, a font of their own.
    if (kind <= epItem)
        item.Font = Report_Font();
    else if (kind == epColumnData || kind == epColumnFooter || kind == epGroupFooter)
        item.Font = Table_Data_Font();
    else if (kind == epGroupHeader)
        item.Font = Group_Header_Font();
    else if (kind == epColumnHeader && column != nullptr)
        column->set_Header_Font(Table_Header_Font());

    const int row = Get_Item_Row(item.Name());
    if (row < 0) return Logic_False;
    auto text = [&](std::string_view name) { return row_text(row, name); };
    auto number = [&](std::string_view name) {
        return Rep_Details().Get_Col(name)->Get_AsInt(row);
    };
    // Only hiding is applied; any other stored mode leaves the item's mode as it is.
    if (text("ITEM_MODE") == "H") item.Hide_Item();
    item.set_Width(number("ITEM_WIDTH"));
    item.set_Height(number("ITEM_HEIGHT"));
    item.set_Top(number("ITEM_TOP"));
    // A column's left follows the columns before it, never the stored one.
    if (column == nullptr) item.set_Left(number("ITEM_LEFT"));
    // Each side is taken on its own: a row with only an Arabic caption leaves the item's Latin one
    // in place.
    if (const std::string a = text("ITEM_ACAPTION"); !a.empty()) item.Caption.set_AText(a);
    if (const std::string l = text("ITEM_LCAPTION"); !l.empty()) item.Caption.set_LText(l);
    if (const int color = number("ITEM_COLOR"); color != 0) item.User_Color = color;
    if (kind <= epItem) item.Font.Assign_Text(text("ITEM_FONT"));
    Alignment_Of_Word(text("ITEM_ALIGN"), item.Alignment);
    if (column != nullptr) {
        column->order = number("ITEM_ORDER");
        Alignment_Of_Word(text("HEADER_ALIGN"), column->Header_Alignment);
        Alignment_Of_Word(text("FOOTER_ALIGN"), column->Footer_Alignment);
    }
    return Logic_True;
}

// Picks the font by kind much as Set_Item does, but without an item to change. For the table and
// group kinds the name is not looked at.
O_Rep_Font TRep_Config::Get_Item_Font(std::string_view item_name, T_Element_Parent kind) const {
    if (kind == epColumnData || kind == epColumnFooter || kind == epGroupFooter)
        return Table_Data_Font();
    if (kind == epColumnHeader) return Table_Header_Font();
    if (kind == epGroupHeader) return Group_Header_Font();
    O_Rep_Font font = Report_Font();
    // The report font stays when the item has no row or its stored font is blank.
    if (const int row = Get_Item_Row(item_name); row >= 0)
        if (const std::string own = row_text(row, "ITEM_FONT"); !Is_Empty_Text(own))
            font.Assign_Text(own);
    return font;
}

}  // namespace qzv
