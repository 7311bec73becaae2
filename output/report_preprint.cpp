// Report print layouts: loading the report variant of a layout, binding its table parts to the
// report's tables, and printing the report's pages on it.
#include "output/report_preprint.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/ini_files.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "output/amount_words.h"
#include "output/layout_values.h"
#include "output/preprint_layouts.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// The first report table among the components under the root whose name is the id.
o_rep_table_abs* Find_Rep_Table(const plat::Component* root, std::string_view id) {
    // The search goes depth first: a table nested in one component is found before that
    // component's later siblings. The id must come upper-cased, since only the component's name is
    // converted here.
    if (root == nullptr) return nullptr;
    for (plat::Component* c : root->Components()) {
        if (auto* table = dynamic_cast<o_rep_table_abs*>(c); table && Upper_Text(c->Name()) == id)
            return table;
        if (o_rep_table_abs* found = Find_Rep_Table(c, id)) return found;
    }
    return nullptr;
}

// A report item (not a column) under the root named as given, upper-cased.
const O_Rep_Custom_Item* Find_Report_Item(const plat::Component* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (plat::Component* c : root->Components()) {
        auto* item = dynamic_cast<const O_Rep_Custom_Item*>(c);
        // A column is passed over as a match, yet the search still goes down into its own
        // components.
        if (item && !item->Is_Rep_Column() && Upper_Text(c->Name()) == name) return item;
        if (const O_Rep_Custom_Item* found = Find_Report_Item(c, name)) return found;
    }
    return nullptr;
}

// Tells whether the element was made by the report item of that name. The name must come
// upper-cased, as Read_Item leaves CTRL; an element without a parent item matches nothing.
bool Names_Item(const O_Element& element, std::string_view name) {
    return element.Parent_Item != nullptr && Upper_Text(element.Parent_Item->Name()) == name;
}

}  // namespace

// The list owns the part. The pointer handed back stays good while more parts are added, because a
// growing vector moves the unique_ptrs and not the parts.
O_Ini_Rep_Table_Data* O_Ini_Rep_Table_Data_List::Add(std::unique_ptr<O_Ini_Rep_Table_Data> part) {
    F_Parts.push_back(std::move(part));
    return F_Parts.back().get();
}

// When two table sections share a GRID name, the part added first is the one found, so the columns
// of that name gather there.
O_Ini_Rep_Table_Data* O_Ini_Rep_Table_Data_List::Get_Node_By_Name(std::string_view name) const {
    const std::string up = Upper_Text(name);
    for (const auto& part : F_Parts)
        if (part->Ini_Data != nullptr && part->Ini_Data->F_Grid_Name == up) return part.get();
    return nullptr;
}

O_Ini_Rep_Form_Data::O_Ini_Rep_Form_Data(const T_Rep_Preprint_Form& form, Layout_Device* device)
    : F_Form(form), F_Device(device) {
    // The form's language counts only when the form brings a report or items; otherwise the
    // system's first language is used. The drawing direction starts out the same and may be
    // changed by BIDIMODE in the layout.
    F_language = form.Report != nullptr || form.Items != nullptr ? form.Language : Get_Lang1();
    F_BiDiMode = F_language;
}

O_Ini_Rep_Form_Data::~O_Ini_Rep_Form_Data() = default;

// The table parts go first because they hold plain pointers to the items that F_Items owns.
void O_Ini_Rep_Form_Data::Clear() {
    F_Rep_Tables.Clear();
    F_Items.clear();
}

O_Ini_Data* O_Ini_Rep_Form_Data::Get_Item_By_Name(std::string_view name) const {
    const std::string up = Upper_Text(name);
    for (const auto& item : F_Items)
        if (item->F_Name == up) return item.get();
    return nullptr;
}

// The report variant's keys: only FUNC is trimmed; CTRL, GRID and HEADER upper-cased; any
// non-empty HOR_LINES or VER_LINES (even "0") switches the lines on.
void O_Ini_Rep_Form_Data::Read_Item(O_Ini_Data& item, const O_Ini_Section& s) const {
    // For positions, sizes, decimals and colour -1 stands for a key that was not given. Positions
    // and sizes are read in the layout's own unit and become device pixels only in Scale_Layout.
    item.F_Prn_X = s.ReadInteger("X", -1);
    item.F_Prn_Y = s.ReadInteger("Y", -1);
    item.F_Prn_W = s.ReadInteger("W", -1);
    item.F_Prn_H = s.ReadInteger("H", -1);
    item.F_Prn_Row_Height = s.ReadInteger("RH", -1);
    item.F_Line_No = s.ReadInteger("LINE_NO", 1);
    item.F_Text = s.ReadString("T", "");
    item.F_Path = s.ReadString("P", "");
    item.F_Decimals = s.ReadInteger("DEC", -1);
    item.F_Num_Separator = s.ReadInteger("NUM_SEP", -1);
    item.F_Format = s.ReadString("FORMAT", "");
    item.F_Alignment = s.ReadString("A", "C");
    item.F_Color = s.ReadInteger("COLOR", -1);
    item.F_Font_Name = s.ReadString("FNAME", "");
    item.F_Font_Styles = Layout_Style_Letters(s.ReadString("STYLE", ""));
    item.F_Size = s.ReadInteger("S", -1);
    item.F_grid_ordered = s.ReadLogic("ORDERED", Logic_False);
    item.F_Function_Name = Trim_Text(s.ReadString("FUNC", ""));
    item.F_Ctrl_Name = Upper_Text(s.ReadString("CTRL", ""));
    item.F_Grid_Name = Upper_Text(s.ReadString("GRID", ""));
    item.F_Caption = Upper_Text(s.ReadString("HEADER", ""));
    item.F_header_height = s.ReadInteger("HEADER_HEIGHT", 0);
    item.F_Hor_Lines = Bool_To_Logic(!s.ReadString("HOR_LINES", "").empty());
    item.F_Ver_Lines = Bool_To_Logic(!s.ReadString("VER_LINES", "").empty());
    // Printing empty values is the default; only a value of 0 turns it off, and any other number
    // counts as 1.
    item.F_Print_Empty = s.ReadInteger("PRINT_EMPTY", 1) == 0 ? 0 : 1;
    item.F_Scope = s.ReadString("SCOPE", "ALL");
}

// Finds the file in the session's "PrePrn" folder whatever the case of its name, and hands its
// lines to Load_Lines, which does the real loading. When the file is missing nothing loaded before
// is touched and the answer is '0'.
T_Logic O_Ini_Rep_Form_Data::Load_Ini(std::string_view name) {
    const std::string file = Find_File_Ignore_Case(
        Join_Path(Join_Path(Slash_Path(Get_Session_Path(F_Form.Session_Id)), "PrePrn"),
                  std::string(name) + ".ini"));
    if (file.empty()) return Logic_False;
    O_Ini_File ini(file);
    Text_Lines lines = ini.Ini_File_Lines();
    std::vector<std::string> text;
    for (int i = 0; i < lines.count(); ++i) text.push_back(lines[i]);
    Load_Lines(text);
    return Logic_True;
}

// Replaces the items with those of the given lines in three steps: the MAIN section sets the
// form-wide values, the device is told the orientation, and each section becomes an item. Sections
// with a GRID are also bound to table parts as far as file order allows; Attach_Columns must run
// afterwards to bind the remaining columns and to fill in headings and positions.
void O_Ini_Rep_Form_Data::Load_Lines(const std::vector<std::string>& lines) {
    O_Ini_File ini;
    Text_Lines text;
    for (const std::string& line : lines) text.add(line);
    ini.fill_Ini_File_form_string_list(text);
    Clear();
    if (const O_Ini_Section* main = ini.Section_By_Name("MAIN")) {
        const O_Ini_Section& s = *main;
        F_Copies = s.ReadInteger("C", 1);
        F_Print_Scale = s.ReadString("SCALE", "PIXEL");
        F_Print_Direction = Upper_Text(s.ReadString("DIRECTION", "PORT"));
        const std::string bidi = s.ReadString("BIDIMODE", "");
        // Only these exact words change the direction; with anything else the one set by the
        // constructor, or by an earlier load, stays.
        if (bidi == "RIGHT") F_BiDiMode = ARABIC;
        if (bidi == "LEFT") F_BiDiMode = LATIN;
        if (const int size = s.ReadInteger("S", -1); size > 0) F_Font.Size = size;
        // Here 0 leaves the form's font colour alone, whereas Draw_Text takes a COLOR of 0 on a
        // single item as a colour.
        if (const int color = s.ReadInteger("COLOR", -1); color > 0) F_Font.Color = color;
        F_Font.Styles = Layout_Style_Letters(s.ReadString("STYLE", ""));
        if (const std::string font = Trim_Text(s.ReadString("FNAME", "")); !font.empty())
            F_Font.Name = font;
        F_X_Offset = s.ReadInteger("X_OFFSET", 0);
        F_Y_Offset = s.ReadInteger("Y_OFFSET", 0);
    }
    // This has to happen during loading, because Print_Form starts the document right afterwards
    // and the orientation must be known by then.
    if (F_Device != nullptr) F_Device->Set_Landscape(F_Print_Direction == "LANDSCAPE");
    for (int i = 0; i < ini.Sections().count(); ++i) {
        const O_Ini_Section& s = *ini.Sections().Get_Item(i);
        auto item = std::make_unique<O_Ini_Data>(Upper_Text(s.Name()));
        Read_Item(*item, s);
        O_Ini_Data* kept = item.get();
        F_Items.push_back(std::move(item));
        // A section without GRID stays a plain item, printed by Print_Page on its own. MAIN is
        // kept among the items too, but is never printed or bound.
        if (kept->F_Grid_Name.empty() || kept->F_Name == "MAIN") continue;
        // GRID alone makes the section a table; GRID together with CTRL makes it a column of that
        // table. So GRID=SALES opens a part, and a later section with GRID=SALES and CTRL=AMOUNT
        // joins it.
        if (kept->F_Ctrl_Name.empty()) {
            auto part = std::make_unique<O_Ini_Rep_Table_Data>();
            part->Ini_Data = kept;
            // A table that the report does not have still gets its part, with a null Rep_Table.
            // Its columns can then be bound as usual, but Print_Page finds no rows for it and
            // nothing of it is printed.
            part->Rep_Table = Find_Rep_Table(F_Form.Report, kept->F_Grid_Name);
            F_Rep_Tables.Add(std::move(part));
        } else if (O_Ini_Rep_Table_Data* part = F_Rep_Tables.Get_Node_By_Name(kept->F_Grid_Name)) {
            part->Columns_Ini_Data.push_back(kept);
            // This link marks the column as bound. A column that stands above its table in the
            // file finds no part yet, stays unlinked, and is picked up by Attach_Columns.
            kept->f_grid_ini_data = part->Ini_Data;
        }
    }
}

// Completes what Load_Lines began. The first loop binds the columns that stood above their table;
// the second gives columns without a HEADER the report's own heading and lays out ordered tables
// from left to right. It must run before Scale_Layout, since it works in the layout's unit.
void O_Ini_Rep_Form_Data::Attach_Columns() {
    for (int i = count() - 1; i >= 0; --i) {
        O_Ini_Data* item = Get_Item(i);
        if (item->f_grid_ini_data != nullptr || item->F_Grid_Name.empty() ||
            item->F_Ctrl_Name.empty())
            continue;
        // Taken from the last to the first, each before the others: they keep the file's order.
        if (O_Ini_Rep_Table_Data* part = F_Rep_Tables.Get_Node_By_Name(item->F_Grid_Name)) {
            // Columns bound during loading stood below the table in the file, so those found here
            // belong in front of them.
            part->Columns_Ini_Data.insert(part->Columns_Ini_Data.begin(), item);
            item->f_grid_ini_data = part->Ini_Data;
        }
    }
    for (int p = 0; p < F_Rep_Tables.count(); ++p) {
        O_Ini_Rep_Table_Data& part = *F_Rep_Tables.Get_Item(p);
        int next_x = part.Ini_Data->F_Prn_X;
        for (O_Ini_Data* column : part.Columns_Ini_Data) {
            // A HEADER in the layout wins; the report column's caption is used only when there is
            // none and the table was found.
            if (column->F_Caption.empty() && part.Rep_Table != nullptr)
                if (O_Rep_Column* rep_column = part.Rep_Table->Column(column->F_Ctrl_Name)) {
                    const O_Text caption = rep_column->Get_Header_Caption();
                    column->F_Caption = F_language == ARABIC ? caption.AText() : caption.LText();
                }
            if (part.Ini_Data->F_grid_ordered == Logic_True) {
                // In an ordered table the columns' own X is replaced. With the table at X 10 and
                // widths 20 and 30, the columns start at 10 and 31, and a third one would start at
                // 62: each begins one unit after the end of the one before.
                column->F_Prn_X = next_x;
                next_x = column->F_Prn_X + column->F_Prn_W + 1;
            }
        }
    }
}

// Turns every position and size from millimetres into device pixels, in place, so it may run only
// once for each load. At 8 pixels per millimetre an X of 10 and a W of 20 become 80 and 160. A
// layout in PIXEL, the default scale, is left as it is.
void O_Ini_Rep_Form_Data::Scale_Layout() {
    if (Upper_Text(F_Print_Scale) == "PIXEL" || F_Device == nullptr) return;
    const int fx = F_Device->Pixels_Per_Mm_X(), fy = F_Device->Pixels_Per_Mm_Y();
    F_X_Offset *= fx;
    F_Y_Offset *= fy;
    for (const auto& item : F_Items) {
        item->F_Prn_X *= fx;
        item->F_Prn_W *= fx;
        item->F_Prn_Y *= fy;
        item->F_Prn_H *= fy;
        // A row height that was not given keeps its -1, which Print_Table and Draw_Table_Lines
        // take to mean no rows.
        if (item->F_Prn_Row_Height > 0) item->F_Prn_Row_Height *= fy;
        item->F_header_height *= fy;
    }
}

// Runs the whole print in a fixed order: load, bind the columns, set the copies, begin the
// document, scale, print the pages, end the document. When the form brings On_Printer, that
// function is given the work to run and can refuse it, which gives '0'.
T_Logic O_Ini_Rep_Form_Data::Print_Form(std::string_view name) {
    if (F_Form.Report == nullptr || F_Device == nullptr) return Logic_False;
    T_Logic printed = Logic_False;
    // Works by reference on the locals of this call, so On_Printer has to run it before returning
    // and must not keep it for later.
    const auto print = [&] {
        if (Load_Ini(name) != Logic_True) return;
        printed = Logic_True;
        Attach_Columns();
        // A device that does not take the number of copies is counted as printing one.
        if (!F_Device->Set_Copies(F_Copies)) F_Copies = 1;
        if (!F_Device->Begin_Doc()) return;
        Scale_Layout();
        F_Page_No = 1;
        for (const auto& item : F_Items) item->F_Prn_Current_Row = 1;
        try {
            Print_Pages();
        } catch (...) {
            // The document that was begun is ended on the failing path too, before the error goes
            // on to the caller.
            F_Device->End_Doc();
            throw;
        }
        F_Device->End_Doc();
    };
    if (F_Form.On_Printer) {
        if (!F_Form.On_Printer(print)) return Logic_False;
    } else {
        print();
    }
    return printed;
}

void O_Ini_Rep_Form_Data::Print_Pages() {
    const O_Rep_Page_List& pages = F_Form.Report->Pages();
    // Set before the first page is printed, because Item_In_Scope needs the last page's number
    // from the start.
    F_Last_Page_No = pages.Count();
    for (int i = 0; i < pages.Count(); ++i) {
        F_Page_No = i + 1;
        F_Rep_Page = pages.Get_Item(i);
        Print_Page();
        // A new page is asked for only between two pages: three report pages make two calls, and
        // no blank sheet follows the last.
        if (i + 1 < pages.Count()) F_Device->New_Printer_Page();
    }
    // The page belongs to the report; with the pointer cleared, Item_Element answers null instead
    // of reading an old page.
    F_Rep_Page = nullptr;
}

// Prints one report page. The row blocks are fetched first, because a table has different rows on
// each page and may have none, which leaves a null block. Plain items come next and the tables
// last, so table text and lines are drawn over frames and pictures.
void O_Ini_Rep_Form_Data::Print_Page() {
    for (int p = 0; p < F_Rep_Tables.count(); ++p) {
        O_Ini_Rep_Table_Data& part = *F_Rep_Tables.Get_Item(p);
        part.Rep_Table_Rows = part.Rep_Table != nullptr && F_Rep_Page != nullptr
                                  ? F_Rep_Page->Get_Rows_Block(part.Rep_Table)
                                  : nullptr;
    }
    for (const auto& item : F_Items) {
        // An item with a GRID is skipped here even when no table took it, so a column whose table
        // is not in the layout does not appear at all.
        if (item->F_Name == "MAIN" || !item->F_Grid_Name.empty()) continue;
        if (Item_In_Scope(*item)) Print_Plain_Item(*item);
    }
    for (int p = 0; p < F_Rep_Tables.count(); ++p) Print_Table(*F_Rep_Tables.Get_Item(p));
}

bool O_Ini_Rep_Form_Data::Item_In_Scope(const O_Ini_Data& item) const {
    const bool last = F_Page_No == F_Last_Page_No;
    return Layout_Scope_Holds(item.F_Scope, F_Page_No, last);
}

// Chooses what the item shows, and the order of the tests matters: first a value by kind, then a
// report item of the same name, then a frame or a picture, and at last the fixed text T.
void O_Ini_Rep_Form_Data::Print_Plain_Item(O_Ini_Data& item) {
    const Layout_Rect box{item.F_Prn_X, item.F_Prn_Y, item.F_Prn_X + item.F_Prn_W,
                          item.F_Prn_Y + item.F_Prn_H};
    const std::string kind = item.Kind();
    // A kind that Function_Value does not know gives an empty text, which Draw_Text leaves out.
    if (!kind.empty() && kind != "_FRAME" && kind != "_IMAGE") {
        Draw_Text(item, box, Function_Value(item));
        return;
    }
    // CTRL names the report item to show; without it the section's own name does.
    const std::string name = item.F_Ctrl_Name.empty() ? item.F_Name : item.F_Ctrl_Name;
    if (kind.empty()) {
        if (const O_Rep_Custom_Item* rep_item = Find_Report_Item(F_Form.Items, name)) {
            const O_Element* element = Item_Element(name);
            const auto* column = dynamic_cast<const O_Rep_Column*>(rep_item);
            const int decimals = item.F_Decimals != -1 ? item.F_Decimals
                                 : column != nullptr   ? column->Decimals
                                                       : 0;
            // A report item that exists but has no element on this page prints nothing; its T text
            // does not step in.
            if (element != nullptr) Draw_Text(item, box, Element_Text(*element, item, decimals));
            return;
        }
    }
    const std::string text = Trim_Text(item.F_Text);
    // Frames and pictures can be asked for by kind or, for an item without a kind, by writing the
    // word in T. The size S then serves as the line width, 2 when it is not given.
    if (kind == "_FRAME" || (kind.empty() && text == "_FRAME")) {
        Draw_Frame(Mirror_Rect(box), item.F_Size == -1 ? 2 : item.F_Size);
        return;
    }
    if (kind == "_IMAGE" || (kind.empty() && text == "_IMAGE")) {
        std::string path = Slash_Path(Trim_Text(item.F_Path));
        // A bare file name is looked up beside the layouts in "PrePrn"; a path with a slash in it
        // is used as given. A picture that is not found is left out without an error.
        if (path.find('/') == std::string::npos)
            path = Join_Path(Join_Path(Slash_Path(Get_Session_Path(F_Form.Session_Id)), "PrePrn"),
                             path);
        const std::string found = Find_File_Ignore_Case(path);
        if (!found.empty()) F_Device->Draw_Picture_File(Mirror_Rect(box), found);
        return;
    }
    Draw_Text(item, box, item.F_Text);
}

// Works out the text of an item by its kind, from the session, the clock, the page number or the
// current report page. Whatever has no value here gives an empty text.
std::string O_Ini_Rep_Form_Data::Function_Value(O_Ini_Data& item) {
    const std::string kind = item.Kind();
    const std::string& session = F_Form.Session_Id;
    if (kind == "TIME") return Time_To_Text(Now_Date_Time());
    if (kind == "DATE")
        return Is_Layout_Date_Format(item.F_Format)
                   ? Layout_Date_Text(Today_Date_Text(), item.F_Format, F_language)
                   : std::string();
    if (kind == "PAGE_NO")
        return (F_language == ARABIC ? " صفحة رقم :" : " Page No : ") + std::to_string(F_Page_No);
    if (kind == "USER") return Get_Session_User_Id(session);
    if (kind == "USER_NAME")
        return F_language == Get_Lang1() ? Get_Session_User_AName(session)
                                         : Get_Session_User_LName(session);
    if (kind == "COMPANY_NAME")
        return Get_Last_Session_Cust_AName() + " " + Get_Session_Comp_AName(session);
    // Writes an amount out in words. CTRL must name a report item, otherwise the text is empty;
    // when that item has no element on this page, the amount is taken as 0.
    if (kind == "TAFQEET") {
        const O_Rep_Custom_Item* shown = Find_Report_Item(F_Form.Items, item.F_Ctrl_Name);
        if (shown == nullptr) return {};
        const O_Element* element = Item_Element(item.F_Ctrl_Name);
        const long double amount =
            element != nullptr ? element->Element_Value(F_language).AsNum() : 0;
        const O_Dict* dict = shown->Dict();
        // The number of decimals follows the item's dictionary entry when it has one, and the
        // local currency's setting otherwise.
        const int decimals = dict != nullptr ? dict->Format().Dec() : Local_Amount_Decimals();
        const bool arabic = F_language == ARABIC;
        return Tafqeet_Amount(arabic ? ARABIC : LATIN, decimals,
                              arabic ? Main_Data().Curr_AName : Main_Data().Curr_LName, item.F_Text,
                              item.F_Text, amount);
    }
    if (kind == "COL_FOOTER" && F_Rep_Page != nullptr) {
        const std::string name = item.F_Ctrl_Name.empty() ? item.F_Name : item.F_Ctrl_Name;
        for (int i = 0; i < F_Rep_Page->Element_Count(); ++i) {
            const O_Element& element = *F_Rep_Page->Get_Element(i);
            // The parent is tested as well as the name, because a column's ordinary cells carry
            // the same parent item as its footer and Item_Element would return whichever comes
            // first.
            if (element.Element_Parent != epColumnFooter || !Names_Item(element, name)) continue;
            const auto* column = dynamic_cast<const O_Rep_Column*>(element.Parent_Item);
            return Element_Text(element, item,
                                item.F_Decimals != -1 ? item.F_Decimals
                                : column != nullptr   ? column->Decimals
                                                      : 0);
        }
    }
    return {};
}

// Takes the first element on the current page that belongs to the item, so for an item with
// several elements the page's own order decides.
const O_Element* O_Ini_Rep_Form_Data::Item_Element(std::string_view item_name) const {
    if (F_Rep_Page == nullptr) return nullptr;
    for (int i = 0; i < F_Rep_Page->Element_Count(); ++i)
        if (Names_Item(*F_Rep_Page->Get_Element(i), item_name)) return F_Rep_Page->Get_Element(i);
    return nullptr;
}

// Only numbers use the decimals, and only numbers and dates use FORMAT; any other value is shown
// as the text it holds.
std::string O_Ini_Rep_Form_Data::Element_Text(const O_Element& element, const O_Ini_Data& item,
                                              int decimals) {
    const O_Value& value = element.Element_Value(F_language);
    switch (value.Data_Type()) {
        case IS_NUMBER:
            return Layout_Number_Text(value.AsNum(), decimals, item.F_Format, item.F_Num_Separator,
                                      true, true);
        case IS_DATE:
            return Layout_Date_Text(value.AsText(), item.F_Format, F_language);
        default:
            return value.AsText();
    }
}

// Draws the lines, then the headings, then the rows. A table without a row block on this page
// draws none of them, while a missing row height leaves out only the rows and keeps the headings.
void O_Ini_Rep_Form_Data::Print_Table(O_Ini_Rep_Table_Data& part) {
    if (part.Rep_Table_Rows == nullptr) return;
    const O_Ini_Data& table = *part.Ini_Data;
    Draw_Table_Lines(part);
    Draw_Headings(part);
    if (table.F_Prn_Row_Height <= 0) return;
    const int lines = std::max(1, table.F_Line_No);
    // LINE_NO on the table is the number of text lines in one row, and on a column the line it
    // stands on. With RH 40 and two lines a band is 20 high, and a column with LINE_NO 2 starts 20
    // below the top of the row.
    const int band = table.F_Prn_Row_Height / lines;
    // Row 0 of the block is not printed, and row 1 takes the table's top. With Y 100 and RH 40,
    // rows 1, 2 and 3 start at 100, 140 and 180.
    for (int r = 1; r < part.Rep_Table_Rows->Row_Count(); ++r) {
        const O_Rep_Row_Info& row = *part.Rep_Table_Rows->Get_Row_Info(r);
        const int top = table.F_Prn_Y + (r - 1) * table.F_Prn_Row_Height;
        for (O_Ini_Data* column : part.Columns_Ini_Data) {
            const int column_top = lines > 1 ? top + (column->F_Line_No - 1) * band : top;
            const int height = lines > 1 ? band : table.F_Prn_Row_Height;
            // The column's T text stands in for a row that has no element of this column, and for
            // a column whose T is empty the cell stays blank.
            std::string text = column->F_Text;
            if (!column->F_Ctrl_Name.empty())
                for (const O_Element* element : row.Elements)
                    if (element != nullptr && Names_Item(*element, column->F_Ctrl_Name)) {
                        const auto* rep_column =
                            dynamic_cast<const O_Rep_Column*>(element->Parent_Item);
                        text = Element_Text(*element, *column,
                                            column->F_Decimals != -1 ? column->F_Decimals
                                            : rep_column != nullptr  ? rep_column->Decimals
                                                                     : 0);
                        // The first matching element wins, so a row prints at most one value in
                        // each column.
                        break;
                    }
            Draw_Text(*column,
                      {column->F_Prn_X, column_top, column->F_Prn_X + column->F_Prn_W,
                       column_top + height},
                      text);
        }
    }
}

void O_Ini_Rep_Form_Data::Draw_Table_Lines(const O_Ini_Rep_Table_Data& part) {
    const O_Ini_Data& t = *part.Ini_Data;
    const int rh = t.F_Prn_Row_Height;
    // Only whole rows count: a height of 100 with RH 30 gives 3 rows, and the outer side lines end
    // at 90. Without a row height there are no rows, which also keeps the division from a zero.
    const int rows = rh > 0 ? t.F_Prn_H / rh : 0;
    if (t.F_Hor_Lines == Logic_True)
        for (int r = 0; r < rows; ++r)
            Draw_Frame(Mirror_Rect({t.F_Prn_X, t.F_Prn_Y + r * rh, t.F_Prn_X + t.F_Prn_W,
                                    t.F_Prn_Y + (r + 1) * rh}),
                       2);
    if (t.F_Ver_Lines != Logic_True) return;
    const int right = t.F_Prn_X + t.F_Prn_W;
    Draw_Frame(Mirror_Rect({t.F_Prn_X, t.F_Prn_Y, t.F_Prn_X + 2, t.F_Prn_Y + rh * rows}), 2);
    Draw_Frame(Mirror_Rect({right, t.F_Prn_Y, right + 2, t.F_Prn_Y + rh * rows}), 2);
    // With headings the column lines start at the top of the heading band, so that one line runs
    // through headings and rows.
    const int top = t.F_header_height > 0 ? t.F_Prn_Y - t.F_header_height : t.F_Prn_Y;
    for (const O_Ini_Data* column : part.Columns_Ini_Data)
        Draw_Frame(
            Mirror_Rect({column->F_Prn_X - 10, top, column->F_Prn_X - 8, t.F_Prn_Y + t.F_Prn_H}),
            2);
}

// The heading band lies above the table's Y, not inside its height. With Y 200 and a header height
// of 40 it runs from 160 to 200, and the texts get 170 to 190.
void O_Ini_Rep_Form_Data::Draw_Headings(const O_Ini_Rep_Table_Data& part) {
    const O_Ini_Data& t = *part.Ini_Data;
    if (t.F_header_height <= 0) return;
    const int top = t.F_Prn_Y - t.F_header_height;
    // With horizontal lines on, the band gets a full box; otherwise only a thin line is drawn
    // under the headings.
    if (t.F_Hor_Lines == Logic_True)
        Draw_Frame(Mirror_Rect({t.F_Prn_X, top, t.F_Prn_X + t.F_Prn_W, t.F_Prn_Y}), 1);
    else
        Draw_Frame(Mirror_Rect({t.F_Prn_X, t.F_Prn_Y, t.F_Prn_X + t.F_Prn_W, t.F_Prn_Y + 1}), 1);
    for (const O_Ini_Data* column : part.Columns_Ini_Data)
        Draw_Text(*column,
                  {column->F_Prn_X, top + 10, column->F_Prn_X + column->F_Prn_W, t.F_Prn_Y - 10},
                  column->F_Caption);
}

// Every frame, picture and text passes through here once, on its way to the device, so callers
// work with layout positions and must not add the offsets themselves.
Layout_Rect O_Ini_Rep_Form_Data::Mirror_Rect(Layout_Rect r) const {
    return Offset_Layout_Rect(r, F_X_Offset, F_Y_Offset, F_BiDiMode != LATIN,
                              F_Device->Page_Width());
}

void O_Ini_Rep_Form_Data::Draw_Text(const O_Ini_Data& item, const Layout_Rect& r,
                                    const std::string& text) {
    // An empty text is never sent to the device. With PRINT_EMPTY=0 a value that counts as empty
    // is left out as well.
    if (text.empty()) return;
    if (item.F_Print_Empty == 0 && Layout_Empty_Value(text)) return;
    // Starts from a copy of the form's font, so an item's own settings replace single parts of it
    // and do not carry over to the next item.
    Layout_Font font = F_Font;
    if (item.F_Size > 0) font.Size = item.F_Size;
    if (item.F_Color >= 0) font.Color = item.F_Color;
    if (!item.F_Font_Name.empty()) font.Name = item.F_Font_Name;
    if (!item.F_Font_Styles.empty()) font.Styles = item.F_Font_Styles;
    // Only a plain "R" or "L" moves the text to a side; any other value, the default included,
    // centres it.
    const char align = item.F_Alignment == "R" ? 'R' : item.F_Alignment == "L" ? 'L' : 'C';
    F_Device->Draw_Text(Mirror_Rect(r), text, font, align, F_language == ARABIC);
}

void O_Ini_Rep_Form_Data::Draw_Frame(const Layout_Rect& r, int width) {
    // A thick frame is built from nested rectangles, each one unit further in: width 2 on 10 to 50
    // draws 10 to 50 and then 11 to 49. A picture device gets a single one.
    const int lines = F_Device->Is_Picture() ? 1 : std::max(width, 1);
    for (int k = 0; k < lines; ++k)
        F_Device->Frame_Rect({r.Left + k, r.Top + k, r.Right - k, r.Bottom - k});
}

T_Logic Print_Report_Preprinted_Layout(const T_Rep_Preprint_Form& form, Layout_Device& device,
                                       std::string_view name) {
    // Settles the "_A" or "_E" ending before the form is set up, so Print_Form receives the name
    // of a layout that was found.
    const std::string file = Preprint_Layout_File(form.Session_Id, name, form.Language);
    if (file.empty()) return Logic_False;
    O_Ini_Rep_Form_Data layout(form, &device);
    return layout.Print_Form(file);
}

// Tries the layout named after the component and, only if that answers '0', the one named after
// the form.
T_Logic Print_Report_Preprinted(const T_Rep_Preprint_Form& form, Layout_Device& device) {
    if (Print_Report_Preprinted_Layout(form, device, form.Component_Name) == Logic_True)
        return Logic_True;
    return Print_Report_Preprinted_Layout(form, device, form.Form_Name);
}

// The number of layouts that fit decides: none prints the report's standard layout, one is printed
// without asking, and two or more are left to `choose`. Answers 0 on success and -1 otherwise.
int O_Rep_PrePrint_List::Execute(
    const std::function<T_Logic(const O_Form_Preprint_Entries&)>& choose) {
    O_Form_Preprint_Entries entries;
    Read_Prp_List(F_Form.Session_Id, F_Form.Component_Name, F_Form.Language, entries);
    if (entries.count() == 0)
        return Print_Report_Preprinted(F_Form, F_Device) == Logic_True ? 0 : -1;
    if (entries.count() == 1) {
        // When the single listed layout cannot be printed, the standard layouts are tried before
        // giving up.
        if (Print_Report_Preprinted_Layout(F_Form, F_Device, entries.Item(0)->File_Name) ==
                Logic_False &&
            Print_Report_Preprinted(F_Form, F_Device) == Logic_False)
            return -1;
        return 0;
    }
    // Nothing is printed here: `choose` gets the entries and its answer is the result. Without
    // such a function the answer is -1.
    return choose && choose(entries) == Logic_True ? 0 : -1;
}

}  // namespace qzv
