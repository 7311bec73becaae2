// A print layout: a hand-written ini file "PrePrn/<name>.ini" in the session's folder that places
// items on the page by coordinates and says where each item's text comes from. O_Ini_Data is one
// item (a section of the file) with its run state; O_Ini_Form_Data the whole layout with its
// section MAIN, its output device and the run state of a print. Loading and binding to the
// form's grids are in layout_items.cpp, values in layout_values.cpp, pages and drawing in
// layout_pages.cpp, grids in layout_grids.cpp.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "output/layout_devices.h"

namespace qzv {

class O_Fld;
class O_Query;
class O_Ini_File;
class O_Ini_Section;

// Style letters as the layout writes them ("bi", "U x") reduced to the known ones in the order
// "BIUS"; empty for none.
std::string Layout_Style_Letters(std::string_view text);

// True for a text that prints nothing under PRINT_EMPTY 0: blank, or only blanks and the
// characters "-", ".", "/", "0" and "\".
bool Layout_Empty_Value(std::string_view text);

class O_Ini_Data {
public:
    explicit O_Ini_Data(std::string_view name) : F_Name(name) {}

    // Reads the item's keys from its section.
    void Read(const O_Ini_Section& section);
    bool Hidden() const { return f_visible_mode == vmHidden || f_visible_mode == vmAlwaysHidden; }
    // The item's language: forced by LANG, else the layout's.
    T_Language Language(T_Language layout_language) const;
    // FUNC, trimmed and upper-cased.
    std::string Kind() const { return Upper_Text(F_Function_Name); }

    std::string F_Name;
    int F_Prn_X = -1, F_Prn_Y = -1, F_Prn_W = -1, F_Prn_H = -1;
    int F_Prn_Row_Height = -1;
    int F_Prn_Height_in_rows = -1;
    int F_Line_No = 1;
    std::string F_Caption;
    int F_Caption_Width = 0;
    std::string F_Footer;
    int F_header_height = 0, F_footer_height = 0;
    std::string f_col_widths;
    std::string F_Text;
    std::string F_Path;
    std::string F_Function_Name;
    std::string F_Ctrl_Name;
    std::string F_Ctrl_data_type = "DATA";
    std::string F_Ctrl_Fld_Name;
    std::string F_Table_info_name;
    std::string F_Dict_Id;
    std::string F_AFld_Name, F_LFld_Name;
    std::string F_Grid_Name;
    T_Logic F_grid_ordered = Logic_False;
    std::string F_grid_group_by;
    std::string f_grid_page_Group_By;
    T_Logic F_Hor_Lines = Logic_False, F_Ver_Lines = Logic_False;
    int F_Cell_Row = -1;
    int F_Decimals = -1;
    int F_Num_Separator = -1;
    std::string F_Format;
    int f_barcode_type = 5;
    int f_ratio = 3;
    std::string F_Alignment = "C";
    std::string F_caption_text_Alignment = "C";
    int F_BG_Color = -1;
    int F_Color = -1;
    std::string F_Font_Name;
    int F_Size = -1;
    std::string F_Font_Styles;
    std::string F_caption_text_Font_Name;
    int F_caption_text_Font_Size = -1;
    int F_caption_text_Font_Color = -1;
    std::string F_caption_text_Font_Styles;
    int F_Page_No = 0;
    std::string F_Scope = "ALL";
    T_Language_Mode F_Force_Language = BILENGUAL;
    T_visible_Mode f_visible_mode = vmVisible;
    int F_Print_Empty = 1;

    // Run state.
    int F_Prn_Current_Row = 1;
    int F_grid_Current_Row = 1;
    Layout_Grid* f_grid = nullptr;
    std::vector<int> f_grid_col_list;
    O_Ini_Data* f_grid_ini_data = nullptr;
    std::vector<std::string> F_grid_group_columns;
    std::set<std::string> f_printed_rows_data;
    std::string f_ini_value;
    bool f_has_value = false;
};

// Whether an item of the scope ("ALL", "FIRST", "NOT_FIRST", "LAST", "NOT_LAST",
// "NOT_FIRST_LAST"; any other never) prints on the page; `last` tells the page is the last.
bool Layout_Scope_Holds(std::string_view scope, int page_no, bool last);

class O_Ini_Form_Data {
public:
    // An empty layout for the form (none for a record-driven print) on the device.
    O_Ini_Form_Data(std::string_view session_id, Layout_Form* form, Layout_Device* device,
                    T_Printing_Device device_kind);
    ~O_Ini_Form_Data();
    O_Ini_Form_Data(const O_Ini_Form_Data&) = delete;
    O_Ini_Form_Data& operator=(const O_Ini_Form_Data&) = delete;

    // ---- Loading (layout_items.cpp).
    // Loads layout N: '1' loaded, '0' when the file does not exist (the layout stays as it was).
    T_Logic Load_Ini(std::string_view name);
    // Loads from the lines of a layout file (what Load_Ini does after reading the file).
    void Load_Lines(const std::vector<std::string>& lines);
    void Set_Grids_data();
    O_Ini_Data* get_ini_data_by_name(std::string_view name) const;
    int count() const { return static_cast<int>(F_Items.size()); }
    O_Ini_Data* Get_Item(int index) const { return F_Items[index].get(); }
    void Clear_Items();
    // A relative file name of the layout taken from the layout folder.
    std::string Layout_File_Path(std::string_view name) const;

    // ---- Printing (layout_pages.cpp).
    // Loads N and prints it for the form: the result of Load_Ini.
    T_Logic Print_Form(std::string_view name, int copies);
    int print(int copies);
    // Loads N and prints it once per copy filled from the record: '1' when printed, '0' when
    // the layout is missing or the device could not start a document (no printer).
    T_Logic Print_From_Flds(const O_Flds& flds, std::string_view name);
    // Loads N in the query's session and prints, for each copy, one page per record from the
    // query's first record: '1' when printed, '0' as for Print_From_Flds.
    T_Logic Print_From_Query(O_Query& query, std::string_view name);
    void Scale_Layout();
    void Reset_Run();
    void Print_Pages();
    void Print_Page();
    bool Item_In_Scope(const O_Ini_Data& item) const;
    void Print_Item(int index);
    void New_Page();
    // The item's box moved by a grid displacement and mirrored into device pixels.
    Layout_Rect Item_Rect(const O_Ini_Data& item, int left, int top, int right, int bottom) const;
    Layout_Rect Mirror_Rect(Layout_Rect r) const;
    void Draw_Frame(const Layout_Rect& device_rect, int width);
    void Draw_Caption_Value(O_Ini_Data& item, const std::string& value,
                            const std::string& default_caption);
    enum class Text_Kind { Value, Heading, Caption };
    // Draws in layout coordinates already moved by any displacement (mirrored here); `grid`
    // for the headings and footers of a grid's column.
    void Draw_Item_Text(O_Ini_Data& item, Layout_Rect r, Text_Kind kind, std::string text,
                        const O_Ini_Data* grid = nullptr);
    void Draw_Lines_Text(O_Ini_Data& item, const std::string& text, Layout_Rect box);
    void Draw_Frame_Grid(O_Ini_Data& item);
    void Print_Record();
    void Print_Record_Field(O_Ini_Data& item, const O_Fld& fld);
    // After the last page: the page picture saved (pdFile) or the PDF written (pdPDF).
    void Finish_Pages();
    // Prints the record on a page of its own after the first (page numbers run on).
    void Print_Record_Page(const O_Flds& flds, bool first);
    // The PNG name of page n from the default save name: the name up to the extension of its
    // last path part, "_", n, ".PNG".
    static std::string Page_File_Name(std::string_view default_name, int page);

    // ---- Values (layout_values.cpp).
    std::string Item_Value(O_Ini_Data& item, Layout_Control* control = nullptr);
    std::string Function_Value(O_Ini_Data& item);
    std::string Control_Value(O_Ini_Data& item, const Layout_Control& control);
    std::vector<std::string> Entry_Fields(O_Ini_Data& item);
    std::string Tafqeet_Value(O_Ini_Data& item);
    std::string Query_Value(O_Ini_Data& item, int grid_row);
    std::string Lookup_Field_Value(O_Ini_Data& item, int grid_row);
    std::vector<std::string> Dict_Notes(O_Ini_Data& item, int grid_row);
    std::string Dict_Image(O_Ini_Data& item, int grid_row);
    // A control found for the item as the value chain looks for it.
    Layout_Control Find_Control(O_Ini_Data& item);

    // ---- Grids (layout_grids.cpp).
    void Print_Grid(int index);
    T_Logic Print_Grid_Row(O_Ini_Data& g, int row, int y);
    void Print_Row_Items(O_Ini_Data& g, int row, int y);
    std::string Row_Group_Key(O_Ini_Data& g, int row);
    void Print_Grid_Headings(O_Ini_Data& g, int y0);
    void Print_Grid_Footers(O_Ini_Data& g, int y);
    void Print_Grid_Lines(O_Ini_Data& g, int y0, int printed);
    void Draw_Hor_Line(int left, int right, int v);
    void Draw_Ver_Line(int x, int top, int bottom);
    // The displacement an item below the last printed grid moves by (positive: down).
    int Item_Displacement(const O_Ini_Data& item) const;

    // The layout.
    std::string F_Session_Id;
    Layout_Form* F_Form = nullptr;
    const O_Flds* F_Flds = nullptr;
    Layout_Device* F_Device = nullptr;
    T_Printing_Device F_Print_Device = pdPrinter;
    Layout_Font F_Font;
    int F_Copies = 1;
    int F_X_Offset = 0, F_Y_Offset = 0;
    T_Logic F_Continues = Logic_False;
    T_Logic f_footer_after_grid = Logic_False;
    T_Language F_BiDiMode = ARABIC;
    std::string F_Print_Scale = "PIXEL";
    std::string F_Print_Direction = "PORT";
    T_Language F_language = ARABIC;

    // The run.
    int F_Page_No = 1;
    int F_Pages = 1;
    int F_Pages_Count = 1;
    int F_Max_grid = 0;
    int F_Grid_Count = 0;
    int F_Displacment = 0;
    int f_last_grid_index = -1;
    int f_Width_ratio = 1;
    // Grid rows passed by the grids' cursors in this run: a page that passes none while grids
    // are unfinished ends the run (a hidden or empty grid would otherwise never finish).
    int f_grid_moves = 0;
    bool f_run_ended = false;
    std::string F_Default_Save_File_Name;
    std::vector<std::string> F_Saved_File_List;

private:
    void Load_Sections(const O_Ini_File& ini);

    std::vector<std::unique_ptr<O_Ini_Data>> F_Items;
    // Items whose value chain is being followed (names through CTRL stop at a repeat).
    std::set<const O_Ini_Data*> f_in_chain;
    friend class Chain_Guard;
};

}  // namespace qzv
