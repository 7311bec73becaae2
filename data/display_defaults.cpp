// Display defaults: font texts, text attributes and the per-session defaults objects.
#include "data/display_defaults.h"

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"

namespace qzv {

namespace {

// Converts fonts, colours and text effects to comma-separated texts and back, and keeps one object
// of display settings per session in a shared list. A new object takes built-in values and enters
// the list itself; loading then lays stored fields over those values and marks the object as
// loaded, which copying to another object requires of its source. Grid and report settings travel
// as groups, each behind its own user-defined flag. In stored fields a blank text or a colour of 0
// means "keep the present value", and writing and reading both rely on that.
constexpr std::string_view default_font_name = "MS Sans Serif";

std::string font(TColor color, int size, TFontStyles styles) {
    return Font_Text(default_font_name, color, size, styles);
}

// Splits off the part before the first ","; the part and its "," leave `text`. Without a ","
// the part is empty and the text stays.
std::string take_part(std::string& text) {
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) return {};
    std::string part = text.substr(0, comma);
    text.erase(0, comma + 1);
    return part;
}

std::string color_text(TColor color) { return Num_To_Text(color); }

// A colour field read as an integer; 0 when absent.
TColor fld_color(const O_Flds& flds, std::string_view name) {
    const O_Fld* fld = flds.Fld_By_Name(name);
    return fld == nullptr ? 0 : static_cast<TColor>(fld->AsInt());
}

// Stores the field's text into `target` when the field is present and not blank.
void load_text(const O_Flds& flds, std::string_view name, std::string& target) {
    const O_Fld* fld = flds.Fld_By_Name(name);
    if (fld != nullptr && Is_Not_Empty_Text(fld->AsText())) target = fld->AsText();
}

// Stores the colour when the field's integer value is above 0 (system colours are negative).
void load_color(const O_Flds& flds, std::string_view name, TColor& target) {
    // An absent field and a stored 0 look the same here, and both leave the target alone.
    // Convert2Flds counts on this when it writes 0 for the grid colours of an object without its
    // own grid settings.
    TColor color = fld_color(flds, name);
    if (color > 0) target = color;
}

}  // namespace

std::string Font_Text(std::string_view name, TColor color, int size, TFontStyles styles) {
    std::string text = Is_Empty_Text(name) ? std::string(default_font_name) : std::string(name);
    if (color == clNone) color = 0;
    if (size == 0) size = 8;
    text += "," + color_text(color) + "," + Num_To_Text(size) + ",";
    // The order of the four flags is part of the format and must match the order array in
    // Assign_Font_Text. "Arial", 128, size 0 and bold with italic give "Arial,128,8,1100".
    for (TFontStyles bit : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        text += (styles & bit) ? '1' : '0';
    return text;
}

std::string Default_Font_Text() { return font(0, 8, 0); }

void Assign_Font_Text(std::string_view text, std::string& name, TColor& color, int& size,
                      TFontStyles& styles) {
    if (Is_Empty_Text(text)) return;
    // The index-th comma-separated part; empty past the last.
    auto part = [text](int index) {
        // Skips one comma per index and returns the text up to the next comma or the end. In
        // "Arial,255,10,1000", part(2) drops "Arial," and "255," and returns "10". The result is a
        // view into the caller's text, not a copy.
        std::string_view rest = text;
        for (int i = 0; i < index; ++i) {
            const std::size_t comma = rest.find(',');
            if (comma == std::string_view::npos) return std::string_view();
            rest.remove_prefix(comma + 1);
        }
        return rest.substr(0, rest.find(','));
    };
    if (const auto face = part(0); Is_Not_Empty_Text(face) && !Same_Text(face, name))
        name = std::string(face);
    if (const auto colour = part(1); Is_Not_Empty_Text(colour)) color = Str_To_Int(colour);
    if (const auto points = part(2); Is_Not_Empty_Text(points)) size = Str_To_Int(points);
    // The styles are rebuilt from nothing, so a short part clears the flags it doesn't mention:
    // "01" leaves italic only. A character other than '1' counts as off.
    if (const auto bits = part(3); Is_Not_Empty_Text(bits)) {
        styles = 0;
        const TFontStyles order[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
        for (std::size_t i = 0; i < 4 && i < bits.size(); ++i)
            if (bits[i] == '1') styles |= order[i];
    }
}

// ---- O_Text_Attributes ---------------------------------------------------------------------

O_Text_Attributes::O_Text_Attributes() : F_Font_astext(font(0, 10, 0)) {}

// Copies the shadow distance too, which the text form leaves out; going through Convert2Text and
// Load_From_Text instead would not carry it over.
void O_Text_Attributes::Assign(const O_Text_Attributes& other) {
    F_ShadowColor = other.F_ShadowColor;
    F_ShadowDistance = other.F_ShadowDistance;
    F_ShadowDirection = other.F_ShadowDirection;
    F_ShadowStyle = other.F_ShadowStyle;
    F_GraduationFace = other.F_GraduationFace;
    F_GraduationFrom = other.F_GraduationFrom;
    F_Font_astext = other.F_Font_astext;
}

// The font text has commas of its own and so must come last. Each of the three settings in the
// middle takes exactly one character, which holds only while their enumeration values stay within
// 0 to 9.
std::string O_Text_Attributes::Convert2Text() const {
    std::string digits;
    digits += static_cast<char>('0' + F_ShadowDirection);
    digits += static_cast<char>('0' + F_ShadowStyle);
    digits += static_cast<char>('0' + F_GraduationFace);
    return color_text(F_ShadowColor) + "," + color_text(F_GraduationFrom) + "," + digits + "," +
           F_Font_astext;
}

// Takes three parts off the front and keeps the whole remainder as the font. "16777215,255,012,MS
// Sans Serif,0,8,1000" gives shadow colour 16777215, graduation colour 255, direction 0, style 1,
// face 2 and the font "MS Sans Serif,0,8,1000". An empty part leaves its setting as it was.
void O_Text_Attributes::Load_From_Text(std::string_view text) {
    std::string rest(text);
    std::string part = take_part(rest);
    if (!part.empty()) F_ShadowColor = static_cast<TColor>(Num_To_Int(Text_To_Num(part)));
    part = take_part(rest);
    if (!part.empty()) F_GraduationFrom = static_cast<TColor>(Num_To_Int(Text_To_Num(part)));
    part = take_part(rest);
    if (!part.empty()) F_ShadowDirection = static_cast<TShadowDirection>(part[0] - '0');
    // A digit part may be shorter than three characters; the settings without a digit keep their
    // values.
    if (part.size() > 1) F_ShadowStyle = static_cast<TShadowStyle>(part[1] - '0');
    if (part.size() > 2) F_GraduationFace = static_cast<TGraduationFace>(part[2] - '0');
    // Unlike the parts before it, the font is assigned without a check for empty, so a text ending
    // at its third comma empties it.
    F_Font_astext = rest;
}

// ---- O_Defaults ----------------------------------------------------------------------------

O_Defaults::O_Defaults(std::string_view session_id)
    : f_session_id(session_id.empty() ? Default_Session_Id() : std::string(session_id)) {
    // Init_Defaults below replaces these base fonts for captions, titles, reports and grids. The
    // edit font is the one it does not set, so the value given here is what a new object keeps.
    const std::string base = Default_Font_Text();
    F_Edit_Font_astext = base;
    F_Caption_Attributes.F_Font_astext = base;
    F_Title_Attributes.F_Font_astext = base;
    F_Report_Caption_Item_Font_astext = F_Report_Table_Header_Font_astext = base;
    F_Report_Group_Header_Font_astext = F_Report_Column_Data_Font_astext = base;
    F_Report_Footer_Item_Font_astext = base;
    F_Grid_Header_Font_astext = F_Grid_Footer_Font_astext = base;
    Init_Defaults();
    // Entering the list comes last, once all values are set, so that a lookup meets only a
    // finished object.
    Defaults_List().add(this);
}

// Takes the pointer out of the list before the object is gone. The default object in Get_Defaults
// depends on this, as it is a static that the list must not free.
O_Defaults::~O_Defaults() { Defaults_List().Remove(this); }

// Does not bring back a wholly new object: the edit font, the shadow and graduation settings of
// captions and titles, the report lines and margins, and the loaded mark all stay as they are.
void O_Defaults::Init_Defaults() {
    Default_Text();
    F_Edit_Ctrl3D = Logic_False;
    F_Edit_Ctrl_Shaded = Logic_False;
    F_Shadow_Depth = 3;
    F_Edit_Color = 16777215;
    F_Disable_Edit_Color = clBtnFace;
    F_Report_Fonts_User_Defined = Logic_False;
    Default_Report();
    F_Grid_User_Defined = Logic_False;
    Default_Grid();
}

void O_Defaults::Default_Text() {
    F_Caption_Attributes.F_Font_astext = font(0, 8, fsBold);
    F_Title_Attributes.F_Font_astext = font(128, 10, fsBold);
}

// Sets the fonts but not F_Report_Fonts_User_Defined. A caller that wants the built-in fonts to
// stop counting as the user's own must clear the flag as well, as Init_Defaults does. Default_Grid
// works the same way with its flag.
void O_Defaults::Default_Report() {
    F_Report_Caption_Item_Font_astext = font(128, 8, fsBold);
    F_Report_Table_Header_Font_astext = font(0, 8, fsBold);
    F_Report_Group_Header_Font_astext = font(0, 8, fsBold | fsItalic);
    F_Report_Column_Data_Font_astext = font(0, 8, 0);
    F_Report_Footer_Item_Font_astext = font(0, 8, fsBold);
}

void O_Defaults::Default_Grid() {
    F_Grid_Header_Font_astext = F_Grid_Footer_Font_astext = font(0, 8, fsBold);
    F_Grid_Cell_Color = 16777215;
    F_Grid_Second_Color = 13369084;
    F_Grid_Inactive_Color = clBtnFace;
    F_Grid_Hilight_Color = 65535;
    F_Grid_Mark_Hilight_Color = 255;
    F_Grid_Mark_Color = 32768;
}

// The 3D setting is looked at only at the moment of the call; setting F_Edit_Ctrl3D later does not
// take the shading back. Set 3D first, then the shading.
void O_Defaults::set_Edit_Ctrl_Shaded(T_Logic value) {
    F_Edit_Ctrl_Shaded = F_Edit_Ctrl3D == Logic_True ? Logic_False : value;
}

void O_Defaults::Assign(const O_Defaults& other) {
    // An object that was never loaded, or was told to Forget, holds nothing worth passing on, so
    // the target keeps all its values.
    if (other.f_is_loaded != Logic_True) return;
    f_is_loaded = other.f_is_loaded;
    F_Edit_Ctrl3D = other.F_Edit_Ctrl3D;
    // Copied directly rather than through the setter, since the 3D setting and the shading come as
    // a pair from the same object.
    F_Edit_Ctrl_Shaded = other.F_Edit_Ctrl_Shaded;
    F_Shadow_Depth = other.F_Shadow_Depth;
    F_Edit_Color = other.F_Edit_Color;
    F_Disable_Edit_Color = other.F_Disable_Edit_Color;
    F_Edit_Font_astext = other.F_Edit_Font_astext;
    F_Caption_Attributes.Assign(other.F_Caption_Attributes);
    F_Title_Attributes.Assign(other.F_Title_Attributes);
    // The group is copied only when the other object has its own grid settings. Otherwise this
    // object's grid values and flag stay, so assigning from several objects in turn lays each over
    // the earlier ones. The report fonts below follow the same rule.
    if (other.F_Grid_User_Defined == Logic_True) {
        F_Grid_User_Defined = Logic_True;
        F_Grid_Header_Font_astext = other.F_Grid_Header_Font_astext;
        F_Grid_Footer_Font_astext = other.F_Grid_Footer_Font_astext;
        F_Grid_Cell_Color = other.F_Grid_Cell_Color;
        F_Grid_Second_Color = other.F_Grid_Second_Color;
        F_Grid_Inactive_Color = other.F_Grid_Inactive_Color;
        F_Grid_Hilight_Color = other.F_Grid_Hilight_Color;
        F_Grid_Mark_Hilight_Color = other.F_Grid_Mark_Hilight_Color;
        F_Grid_Mark_Color = other.F_Grid_Mark_Color;
    }
    if (other.F_Report_Fonts_User_Defined == Logic_True) {
        F_Report_Fonts_User_Defined = Logic_True;
        F_Report_Caption_Item_Font_astext = other.F_Report_Caption_Item_Font_astext;
        F_Report_Table_Header_Font_astext = other.F_Report_Table_Header_Font_astext;
        F_Report_Group_Header_Font_astext = other.F_Report_Group_Header_Font_astext;
        F_Report_Column_Data_Font_astext = other.F_Report_Column_Data_Font_astext;
        F_Report_Footer_Item_Font_astext = other.F_Report_Footer_Item_Font_astext;
    }
}

void O_Defaults::Load_From_Flds(const O_Flds& flds) {
    // Set whatever the fields contain: even a list with none of the known names makes the object
    // count as loaded, and Assign will then copy its values.
    f_is_loaded = Logic_True;
    // The attribute texts go through a temporary because they have to be parsed into several
    // settings, not stored as they are.
    std::string attributes;
    load_text(flds, "CAP_ATTR", attributes);
    if (!attributes.empty()) F_Caption_Attributes.Load_From_Text(attributes);
    // Without this, a missing or blank TITLE_ATTR would leave the caption's text here, and the
    // title would take over the caption's attributes.
    attributes.clear();
    load_text(flds, "TITLE_ATTR", attributes);
    if (!attributes.empty()) F_Title_Attributes.Load_From_Text(attributes);
    load_text(flds, "EDIT_FONT", F_Edit_Font_astext);
    // EDIT_3D has to be read before EDIT_SHADE, because the setter used for the shading consults
    // the 3D value. With both fields true, the shading ends up false.
    if (const O_Fld* fld = flds.Fld_By_Name("EDIT_3D"); fld != nullptr && !fld->AsText().empty())
        F_Edit_Ctrl3D = fld->AsLogic();
    if (const O_Fld* fld = flds.Fld_By_Name("EDIT_SHADE"); fld != nullptr && !fld->AsText().empty())
        set_Edit_Ctrl_Shaded(fld->AsLogic());
    load_color(flds, "EDIT_COLOR", F_Edit_Color);
    load_color(flds, "DS_COLOR", F_Disable_Edit_Color);
    // When G_USER is not true, the other grid fields are ignored and the flag already held is not
    // cleared. The report group below behaves alike.
    if (Fld_Logic(flds.Fld_By_Name("G_USER")) == Logic_True) {
        F_Grid_User_Defined = Logic_True;
        load_text(flds, "G_HDRFNT", F_Grid_Header_Font_astext);
        load_text(flds, "G_FOOTFNT", F_Grid_Footer_Font_astext);
        load_color(flds, "G_CCLR", F_Grid_Cell_Color);
        load_color(flds, "G_SCCLR", F_Grid_Second_Color);
        load_color(flds, "G_ICLR", F_Grid_Inactive_Color);
        load_color(flds, "G_HCLR", F_Grid_Hilight_Color);
        load_color(flds, "G_MHCLR", F_Grid_Mark_Hilight_Color);
        load_color(flds, "G_MCLR", F_Grid_Mark_Color);
    }
    if (Fld_Logic(flds.Fld_By_Name("R_User")) == Logic_True) {
        set_Report_Fonts_User_Defined(Logic_True);
        load_text(flds, "R_CAPFNT", F_Report_Caption_Item_Font_astext);
        load_text(flds, "R_T_HDRFNT", F_Report_Table_Header_Font_astext);
        load_text(flds, "R_G_HDRFNT", F_Report_Group_Header_Font_astext);
        load_text(flds, "R_COLFNT", F_Report_Column_Data_Font_astext);
        load_text(flds, "R_FOOTFNT", F_Report_Footer_Item_Font_astext);
    }
}

void O_Defaults::Convert2Flds(O_Flds& flds) const {
    flds.Add_Text_Fld("CAP_ATTR", F_Caption_Attributes.Convert2Text());
    flds.Add_Text_Fld("TITLE_ATTR", F_Title_Attributes.Convert2Text());
    flds.Add_Text_Fld("EDIT_FONT", F_Edit_Font_astext);
    flds.Add_Num_Fld("EDIT_COLOR", F_Edit_Color);
    // The default clBtnFace is negative, so it is written as such, but load_color passes over it
    // on reading and the target keeps the colour it had.
    flds.Add_Num_Fld("DS_COLOR", F_Disable_Edit_Color);
    flds.Add_Logic_Fld("EDIT_3D", F_Edit_Ctrl3D);
    flds.Add_Logic_Fld("EDIT_SHADE", F_Edit_Ctrl_Shaded);
    flds.Add_Logic_Fld("R_User", F_Report_Fonts_User_Defined);
    // Without fonts of its own the object still writes every report field, but blank, so the list
    // of fields is the same in both cases. The grid fields do likewise, with 0 for colours.
    const bool report = F_Report_Fonts_User_Defined == Logic_True;
    flds.Add_Text_Fld("R_CAPFNT", report ? F_Report_Caption_Item_Font_astext : "");
    flds.Add_Text_Fld("R_T_HDRFNT", report ? F_Report_Table_Header_Font_astext : "");
    flds.Add_Text_Fld("R_G_HDRFNT", report ? F_Report_Group_Header_Font_astext : "");
    flds.Add_Text_Fld("R_COLFNT", report ? F_Report_Column_Data_Font_astext : "");
    flds.Add_Text_Fld("R_FOOTFNT", report ? F_Report_Footer_Item_Font_astext : "");
    flds.Add_Logic_Fld("G_USER", F_Grid_User_Defined);
    const bool grid = F_Grid_User_Defined == Logic_True;
    flds.Add_Text_Fld("G_HDRFNT", grid ? F_Grid_Header_Font_astext : "");
    flds.Add_Text_Fld("G_FOOTFNT", grid ? F_Grid_Footer_Font_astext : "");
    flds.Add_Num_Fld("G_CCLR", grid ? F_Grid_Cell_Color : 0);
    flds.Add_Num_Fld("G_SCCLR", grid ? F_Grid_Second_Color : 0);
    flds.Add_Num_Fld("G_ICLR", grid ? F_Grid_Inactive_Color : 0);
    flds.Add_Num_Fld("G_HCLR", grid ? F_Grid_Hilight_Color : 0);
    flds.Add_Num_Fld("G_MHCLR", grid ? F_Grid_Mark_Hilight_Color : 0);
    flds.Add_Num_Fld("G_MCLR", grid ? F_Grid_Mark_Color : 0);
}

// ---- The defaults list ---------------------------------------------------------------------

O_Defaults* O_Defaults_list::get_defaults_by_session(std::string_view session_id) {
    // In single-session mode the id is ignored and every caller shares the one default object.
    if (O_Main_Data::single_session) return &Get_Defaults();
    for (int i = 0; i < count(); ++i) {
        O_Defaults* defaults = get_item(i);
        if (defaults != nullptr && defaults->session_id() == session_id) return defaults;
    }
    // The constructor adds the object to the list, so adding it here as well would enter it twice.
    return new O_Defaults(session_id);  // owned by the list from here on
}

O_Defaults_list& Defaults_List() {
    static O_Defaults_list list;
    return list;
}

O_Defaults& Get_Defaults() {
    // The list is made first, so that it outlives the default object at program end.
    Defaults_List();
    // Its session id is the one Default_Session_Id() gives at the first call; no later call
    // changes it.
    static O_Defaults defaults;
    return defaults;
}

O_Defaults& Get_Session_Defaults(std::string_view session_id) {
    // The lookup returns the default object, a match or a new object, so the pointer is not null
    // here.
    return *Defaults_List().get_defaults_by_session(session_id);
}

}  // namespace qzv
