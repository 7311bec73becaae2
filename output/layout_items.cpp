// Loading a print layout: the ini reader's sections become items, MAIN sets the layout, and the
// items are bound to the form's grids.
#include "output/layout_items.h"

#include <map>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/numbers.h"
#include "core/text_search.h"
#include "data/ini_files.h"

namespace qzv {

namespace {

std::string Trimmed(const O_Ini_Section& s, std::string_view key, std::string_view def = "") {
    return Trim_Text(s.ReadString(key, def));
}

// A heading key, else its caption twin while the first gives the "unset" value.
std::string Heading_Text(const O_Ini_Section& s, std::string_view what, std::string_view unset) {
    // A header key that spells out the unset value counts as missing: HEADER_ALIGN "C" with
    // CAPTION_ALIGN "L" gives "L".
    std::string v = Trimmed(s, "HEADER_" + std::string(what), unset);
    if (v == unset) v = Trimmed(s, "CAPTION_" + std::string(what), unset);
    return v;
}

// A static inside a function is built at the first call, so a maker can be set during start-up,
// whatever the order in which globals are built.
T_Layout_Device_Maker& Device_Maker() {
    static T_Layout_Device_Maker maker;
    return maker;
}

}  // namespace

void Set_Layout_Device_Maker(T_Layout_Device_Maker maker) { Device_Maker() = std::move(maker); }

std::unique_ptr<Layout_Device> Make_Layout_Output(T_Printing_Device kind) {
    return Device_Maker() ? Device_Maker()(kind) : nullptr;
}

std::string Layout_Style_Letters(std::string_view text) {
    const std::string up = Upper_Text(text);
    std::string out;
    // The loop runs over the known letters, so order and repeats in the text don't matter. A word
    // counts by its letters: "underline" gives "IU".
    for (char c : std::string_view("BIUS"))
        if (up.find(c) != std::string::npos) out.push_back(c);
    return out;
}

bool Layout_Empty_Value(std::string_view text) {
    // Empty text finds nothing either and counts as empty. "0.00" and "00/00/0000" are empty
    // values; "-10" is not, because of its 1.
    return text.find_first_not_of(" -./0\\") == std::string_view::npos;
}

T_Language O_Ini_Data::Language(T_Language layout_language) const {
    if (F_Force_Language == Arab) return ARABIC;
    if (F_Force_Language == English) return LATIN;
    return layout_language;
}

// Gives each field its key's value or the default, so nothing of an earlier read stays. In many
// numbers -1 means not written, and code such as Print_Grid_Row replaces it later.
void O_Ini_Data::Read(const O_Ini_Section& s) {
    F_Prn_X = s.ReadInteger("X", -1);
    F_Prn_Y = s.ReadInteger("Y", -1);
    F_Prn_W = s.ReadInteger("W", -1);
    F_Prn_H = s.ReadInteger("H", -1);
    F_Prn_Row_Height = s.ReadInteger("RH", -1);
    F_Prn_Height_in_rows = s.ReadInteger("ROWS", -1);
    F_Line_No = s.ReadInteger("LINE_NO", 1);
    F_Caption = s.ReadString("CAPTION", "");
    F_Caption_Width = s.ReadInteger("CAPTION_WIDTH", 0);
    F_Footer = s.ReadString("FOOTER", "");
    F_header_height = s.ReadInteger("TITLE_HEIGHT", 0);
    F_footer_height = s.ReadInteger("FOOTER_HEIGHT", 0);
    f_col_widths = s.ReadString("COL_WIDTHS", "");
    F_Text = s.ReadString("T", "");
    F_Path = Trimmed(s, "P");
    F_Function_Name = Trimmed(s, "FUNC");
    // CTRL as a function means none: once cleared, Kind() is empty, and Find_Control may then use
    // the item's CTRL name.
    if (Upper_Text(F_Function_Name) == "CTRL") F_Function_Name.clear();
    F_Ctrl_Name = Trimmed(s, "CTRL");
    F_Ctrl_data_type = s.ReadString("CTRL_DATA_TYPE", "DATA");
    F_Ctrl_Fld_Name = Trimmed(s, "CTRL_FLD_NAME");
    F_Table_info_name = Trimmed(s, "TABLE_ID");
    F_Dict_Id = Trimmed(s, "DICT_ID");
    const Text_Lines names = Split_By_Char(Trimmed(s, "FLD_NAME"), U';');
    F_AFld_Name = names.count() > 0 ? names[0] : std::string();
    // A single name serves both fields: "A;B" gives A and B, "A" gives A twice.
    F_LFld_Name = names.count() > 1 ? names[1] : F_AFld_Name;
    F_Grid_Name = Trimmed(s, "GRID");
    F_grid_ordered = s.ReadLogic("ORDERED", Logic_False);
    F_grid_group_by = Trimmed(s, "GROUP_BY");
    f_grid_page_Group_By = Trimmed(s, "PAGE_GROUP_BY");
    F_Hor_Lines = s.ReadLogic("HOR_LINES", Logic_False);
    F_Ver_Lines = s.ReadLogic("VER_LINES", Logic_False);
    F_Cell_Row = s.ReadInteger("ROW", -1);
    F_Decimals = s.ReadInteger("DEC", -1);
    F_Num_Separator = s.ReadInteger("NUM_SEP", -1);
    F_Format = Trimmed(s, "FORMAT");
    f_barcode_type = s.ReadInteger("TYPE", -1);
    if (f_barcode_type <= 0) f_barcode_type = 5;
    f_ratio = s.ReadInteger("RATIO", -1);
    if (f_ratio <= 0) f_ratio = 3;
    F_Alignment = Trimmed(s, "A", "C");
    F_caption_text_Alignment = Heading_Text(s, "ALIGN", "C");
    F_BG_Color = s.ReadInteger("BG_COLOR", -1);
    F_Color = s.ReadInteger("COLOR", -1);
    F_Font_Name = Trimmed(s, "FNAME");
    F_Size = s.ReadInteger("S", -1);
    F_Font_Styles = Layout_Style_Letters(Trimmed(s, "STYLE"));
    F_caption_text_Font_Name = Heading_Text(s, "FONT_NAME", "");
    F_caption_text_Font_Size = s.ReadInteger("HEADER_FONT_SIZE", -1);
    if (F_caption_text_Font_Size == -1)
        F_caption_text_Font_Size = s.ReadInteger("CAPTION_FONT_SIZE", -1);
    F_caption_text_Font_Color = s.ReadInteger("HEADER_FONT_COLOR", -1);
    if (F_caption_text_Font_Color == -1)
        F_caption_text_Font_Color = s.ReadInteger("CAPTION_FONT_COLOR", -1);
    F_caption_text_Font_Styles = Layout_Style_Letters(Trimmed(s, "HEADER_FONT_STYLE"));
    // The test comes after the reduction, so a header style without a known letter also falls back
    // to the caption's.
    if (F_caption_text_Font_Styles.empty())
        F_caption_text_Font_Styles = Layout_Style_Letters(Trimmed(s, "CAPTION_FONT_STYLE"));
    F_Page_No = s.ReadInteger("PAGE_NO", 0);
    F_Scope = Trimmed(s, "SCOPE", "ALL");
    const std::string lang = Upper_Text(s.ReadString("LANG", ""));
    F_Force_Language = lang == "ARABIC" ? Arab : lang == "ENGLISH" ? English : BILENGUAL;
    f_visible_mode = s.ReadString("MODE", "") == "H" ? vmHidden : vmVisible;
    F_Print_Empty = s.ReadInteger("PRINT_EMPTY", 1);
    // Rows count from 1; a cursor past the last row means the grid is finished.
    F_Prn_Current_Row = 1;
    F_grid_Current_Row = 1;
}

O_Ini_Form_Data::O_Ini_Form_Data(std::string_view session_id, Layout_Form* form,
                                 Layout_Device* device, T_Printing_Device device_kind)
    : F_Session_Id(session_id), F_Form(form), F_Device(device), F_Print_Device(device_kind) {
    // Without a form the language is Arabic. F_BiDiMode follows it until MAIN gives a BIDIMODE.
    F_language = form ? form->Language() : ARABIC;
    F_BiDiMode = F_language;
}

O_Ini_Form_Data::~O_Ini_Form_Data() = default;

// Pointers to items, such as f_grid_ini_data or a result of get_ini_data_by_name, are void after
// this.
void O_Ini_Form_Data::Clear_Items() { F_Items.clear(); }

O_Ini_Data* O_Ini_Form_Data::get_ini_data_by_name(std::string_view name) const {
    // Load_Sections stores item names in upper case, so only the wanted name is converted. The
    // first of equal names wins; the result is null when none fits.
    const std::string up = Upper_Text(name);
    for (const auto& item : F_Items)
        if (item->F_Name == up) return item.get();
    return nullptr;
}

std::string O_Ini_Form_Data::Layout_File_Path(std::string_view name) const {
    const std::string path = Slash_Path(name);
    // Only a bare file name is looked up in the PrePrn folder; a name with a slash is returned at
    // once. When no file fits, the built path is returned all the same, so a result does not prove
    // that the file exists.
    if (path.find('/') != std::string::npos) return path;
    const std::string full =
        Join_Path(Join_Path(Slash_Path(Get_Session_Path(F_Session_Id)), "PrePrn"), path);
    const std::string found = Find_File_Ignore_Case(full);
    return found.empty() ? full : found;
}

T_Logic O_Ini_Form_Data::Load_Ini(std::string_view name) {
    const std::string file = Find_File_Ignore_Case(
        Join_Path(Join_Path(Slash_Path(Get_Session_Path(F_Session_Id)), "PrePrn"),
                  std::string(name) + ".ini"));
    if (file.empty()) return Logic_False;
    const O_Ini_File ini(file);
    Load_Sections(ini);
    return Logic_True;
}

void O_Ini_Form_Data::Load_Lines(const std::vector<std::string>& lines) {
    O_Ini_File ini;
    Text_Lines text;
    for (const std::string& line : lines) text.add(line);
    ini.fill_Ini_File_form_string_list(text);
    Load_Sections(ini);
}

// Reads MAIN first, then turns each section into an item, and binds the grids last, since the
// binding works with indexes and pointers to finished items.
void O_Ini_Form_Data::Load_Sections(const O_Ini_File& ini) {
    Clear_Items();
    // Without MAIN the layout's earlier values stay. With it, missing keys take defaults, except
    // BIDIMODE and the font's size, colour and name, which keep what they had.
    if (const O_Ini_Section* main = ini.Section_By_Name("MAIN")) {
        const O_Ini_Section& s = *main;
        F_Copies = s.ReadInteger("C", 1);
        F_Continues = s.ReadLogic("CONTINUE", Logic_False);
        f_footer_after_grid = s.ReadLogic("FOOTER_AFTER_GRID", Logic_False);
        F_Print_Scale = s.ReadString("SCALE", "PIXEL");
        F_Print_Direction = Upper_Text(Trimmed(s, "DIRECTION", "PORT"));
        const std::string bidi = Trimmed(s, "BIDIMODE");
        if (bidi == "RIGHT") F_BiDiMode = ARABIC;
        if (bidi == "LEFT") F_BiDiMode = LATIN;
        if (const int size = s.ReadInteger("S", -1); size > 0) F_Font.Size = size;
        if (const int color = s.ReadInteger("COLOR", -1); color > 0) F_Font.Color = color;
        F_Font.Styles = Layout_Style_Letters(Trimmed(s, "STYLE"));
        if (const std::string font = Trimmed(s, "FNAME"); !font.empty()) F_Font.Name = font;
        F_X_Offset = s.ReadInteger("X_OFFSET", 0);
        F_Y_Offset = s.ReadInteger("Y_OFFSET", 0);
    }
    if (F_Device) F_Device->Set_Landscape(F_Print_Direction == "LANDSCAPE");
    F_Pages = 1;
    for (int i = 0; i < ini.Sections().count(); ++i) {
        const O_Ini_Section& s = *ini.Sections().Get_Item(i);
        // MAIN becomes an item too, which keeps item indexes equal to section indexes;
        // Set_Grids_data passes over it by name.
        auto item = std::make_unique<O_Ini_Data>(Upper_Text(s.Name()));
        item->Read(s);
        // The page count is the highest PAGE_NO, at least 1: 0, 1 and 3 give 3 pages.
        if (item->F_Page_No > F_Pages) F_Pages = item->F_Page_No;
        F_Items.push_back(std::move(item));
    }
    F_Page_No = 1;
    Set_Grids_data();
}

Layout_Control O_Ini_Form_Data::Find_Control(O_Ini_Data& item) {
    Layout_Control none;
    if (!F_Form) return none;
    const T_Language lang = item.Language(F_language);
    // A column of a form grid is read row by row by the grid printing.
    if (!item.F_Grid_Name.empty() && F_Form->Grid(item.F_Grid_Name)) return none;
    // The item's own name goes before CTRL, and CTRL counts only for an item without a function.
    Layout_Control c = F_Form->Control(item.F_Name, item.F_Ctrl_data_type, lang);
    if (c.Found) return c;
    if (item.Kind().empty() && !item.F_Ctrl_Name.empty())
        return F_Form->Control(item.F_Ctrl_Name, item.F_Ctrl_data_type, lang);
    return none;
}

// Binds in three passes: grid items, then their columns, then group keys and positions. A column
// may stand before its grid in the file, so the grids must be known first.
void O_Ini_Form_Data::Set_Grids_data() {
    if (!F_Form) return;
    F_Grid_Count = 0;
    F_Max_grid = 0;
    std::vector<int> grids;
    for (int i = 0; i < count(); ++i) {
        O_Ini_Data& item = *Get_Item(i);
        item.f_grid = nullptr;
        item.f_grid_ini_data = nullptr;
        if (item.F_Name == "MAIN") continue;
        // An item that names an existing grid is its column, even when its own name is a grid's.
        if (!item.F_Grid_Name.empty() && F_Form->Grid(item.F_Grid_Name)) continue;
        Layout_Grid* grid = F_Form->Grid(item.F_Name);
        // CTRL leads to a grid only when the item has no function and its own name is neither a
        // control nor a grid column.
        if (!grid && item.Kind().empty() && !item.F_Ctrl_Name.empty() &&
            !F_Form->Control(item.F_Name, "DATA", F_language).Found &&
            !F_Form->Column_Grid(item.F_Name))
            grid = F_Form->Grid(item.F_Ctrl_Name);
        if (!grid) continue;
        item.f_grid = grid;
        item.f_grid_col_list.clear();
        ++F_Max_grid;
        grids.push_back(i);
    }
    // Owners are found by item name, not by grid name: a section LIST bound through CTRL to the
    // grid ITEMS is reached by GRID=LIST.
    auto grid_item_named = [&](std::string_view name) -> O_Ini_Data* {
        const std::string up = Upper_Text(Trim_Text(name));
        for (int g : grids)
            if (Get_Item(g)->F_Name == up) return Get_Item(g);
        return nullptr;
    };
    for (int i = 0; i < count(); ++i) {
        O_Ini_Data& item = *Get_Item(i);
        if (item.f_grid || item.F_Name == "MAIN") continue;
        O_Ini_Data* owner = nullptr;
        if (!item.F_Grid_Name.empty()) {
            owner = grid_item_named(item.F_Grid_Name);
        } else if (Layout_Grid* grid = F_Form->Column_Grid(item.F_Name)) {
            owner = grid_item_named(grid->Name());
        }
        if (!owner) continue;
        // File order becomes the column order, which the placing below and the right edge in
        // Print_Grid_Lines depend on.
        owner->f_grid_col_list.push_back(i);
        item.f_grid_ini_data = owner;
    }
    for (int g : grids) {
        O_Ini_Data& grid = *Get_Item(g);
        grid.F_grid_group_columns.clear();
        // Keys left from an earlier print would make Print_Grid pass over their rows.
        grid.f_printed_rows_data.clear();
        if (!grid.F_grid_group_by.empty()) {
            const Text_Lines ids = Split_By_Char(grid.F_grid_group_by, U';');
            for (int k = 0; k < ids.count(); ++k)
                if (!Trim_Text(ids[k]).empty())
                    grid.F_grid_group_columns.push_back(Trim_Text(ids[k]));
        }
        // ORDERED lays the columns side by side from the grid's X and stretches the last to its
        // right edge: X 10, W 200 and widths 50, 60, 40 give X 10, 60, 120 and a last width of 90
        // (210 - 120).
        if (grid.F_grid_ordered == Logic_True && !grid.f_grid_col_list.empty()) {
            int x = grid.F_Prn_X;
            O_Ini_Data* last = nullptr;
            for (int c : grid.f_grid_col_list) {
                O_Ini_Data& col = *Get_Item(c);
                col.F_Prn_X = x;
                x += col.F_Prn_W;
                last = &col;
            }
            last->F_Prn_W = grid.F_Prn_X + grid.F_Prn_W - last->F_Prn_X;
        }
    }
}

}  // namespace qzv
