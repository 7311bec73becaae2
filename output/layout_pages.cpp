// The page engine of print layouts: scaling to device pixels, the pages of a run, which items
// print on a page, their placement (offsets, grid displacement, right-to-left mirroring) and
// their drawing as texts with captions, frames, ruled frames, pictures, symbols and lines.
#include <algorithm>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/dir_files.h"
#include "core/numbers.h"
#include "core/text_search.h"
#include "core/unique_ids.h"
#include "data/file_helpers.h"
#include "data/query.h"
#include "output/barcode_texts.h"
#include "output/layout_items.h"
#include "output/layout_values.h"

namespace qzv {

namespace {

// Ends the device's document however the run ends.
class Doc_Guard {
public:
    explicit Doc_Guard(Layout_Device& device) : device_(device) {}
    ~Doc_Guard() { device_.End_Doc(); }
    // Copying is ruled out because a second guard would end the same document twice.
    Doc_Guard(const Doc_Guard&) = delete;
    Doc_Guard& operator=(const Doc_Guard&) = delete;

private:
    Layout_Device& device_;
};

// Works in layout coordinates, before offsets and mirroring, so callers can still split the box
// from its left edge. X 10, Y 20, W 50, H 8 with displacement 5 give 10, 25, 60, 33.
Layout_Rect Box(const O_Ini_Data& item, int displacement) {
    return {item.F_Prn_X, item.F_Prn_Y + displacement, item.F_Prn_X + item.F_Prn_W,
            item.F_Prn_Y + item.F_Prn_H + displacement};
}

}  // namespace

// The page number keeps the pages of one run apart: "out/bill.TXT" with page 3 becomes
// "out/bill_3.PNG".
std::string O_Ini_Form_Data::Page_File_Name(std::string_view default_name, int page) {
    return Remove_File_Ext(Slash_Path(default_name)) + "_" + std::to_string(page) + ".PNG";
}

T_Logic O_Ini_Form_Data::Print_Form(std::string_view name, int copies) {
    const T_Logic loaded = Load_Ini(name);
    if (loaded == Logic_True) print(copies);
    return loaded;
}

// Draws the loaded layout through Print_Pages. A count of 0 or less keeps the F_Copies already
// set.
int O_Ini_Form_Data::print(int copies) {
    if (copies > 0) F_Copies = copies;
    // A printer that cannot make the copies gets the document drawn once per copy.
    const int drawn =
        F_Device->Is_Picture() || F_Device->Set_Copies(F_Copies) ? 1 : std::max(F_Copies, 1);
    // The guard stands before Begin_Doc, so End_Doc also runs when the document does not begin.
    Doc_Guard guard(*F_Device);
    if (!F_Device->Begin_Doc()) return 0;
    // Scaling multiplies the item coordinates in place, so it stays outside the copy loop; inside
    // it, the second copy would be scaled twice.
    Scale_Layout();
    for (int copy = 1; copy <= drawn; ++copy) {
        // A picture device sets drawn to 1, so a further copy always goes to a printer and needs
        // none of the page saving in New_Page.
        if (copy > 1) F_Device->New_Printer_Page();
        Reset_Run();
        for (const auto& item : F_Items) {
            // Reset_Run leaves the grid rows alone. Without this reset a copy would start from the
            // row and the printed rows that the copy before it left.
            item->F_grid_Current_Row = 1;
            item->f_printed_rows_data.clear();
        }
        F_Displacment = 0;
        f_last_grid_index = -1;
        Print_Pages();
    }
    return 0;
}

// Puts one record on a page of its own. F_Flds keeps only a pointer, so the record must live until
// the drawing returns. Reset_Run sets the page number back to 1, which is why the number is saved
// around it and keeps counting from record to record.
void O_Ini_Form_Data::Print_Record_Page(const O_Flds& flds, bool first) {
    if (!first) {
        // New_Page names a saved picture by F_Page_No, so it must run before the number moves on.
        New_Page();
        ++F_Page_No;
    }
    const int page = F_Page_No;
    Reset_Run();
    F_Page_No = page;
    F_Flds = &flds;
    Print_Record();
}

T_Logic O_Ini_Form_Data::Print_From_Flds(const O_Flds& flds, std::string_view name) {
    if (Load_Ini(name) != Logic_True) return Logic_False;
    T_Logic printed = Logic_False;
    {
        Doc_Guard guard(*F_Device);
        if (F_Device->Begin_Doc()) {
            Scale_Layout();
            for (int copy = 1; copy <= std::max(F_Copies, 1); ++copy)
                Print_Record_Page(flds, copy == 1);
            // New_Page stores a page only when another follows, so the last one is stored here,
            // while the document is still open.
            Finish_Pages();
            printed = Logic_True;
        }
    }
    // The record belongs to the caller. A pointer left behind would also make Tafqeet_Value read
    // the record instead of the form in a later run.
    F_Flds = nullptr;
    return printed;
}

T_Logic O_Ini_Form_Data::Print_From_Query(O_Query& query, std::string_view name) {
    F_Session_Id = query.session_id();
    if (Load_Ini(name) != Logic_True) return Logic_False;
    T_Logic printed = Logic_False;
    {
        Doc_Guard guard(*F_Device);
        if (F_Device->Begin_Doc()) {
            Scale_Layout();
            bool first = true;
            // Each copy walks the whole query again, so two records in two copies come out as 1,
            // 2, 1, 2. The first flag lives outside both loops, because only the very first page
            // needs no New_Page before it.
            for (int copy = 1; copy <= std::max(F_Copies, 1); ++copy)
                for (query.First(); !query.Eof(); query.Next()) {
                    O_Flds record;
                    query.fill_Flds(record);
                    Print_Record_Page(record, first);
                    first = false;
                }
            Finish_Pages();
            printed = Logic_True;
        }
    }
    F_Flds = nullptr;
    return printed;
}

// Turns layout units into device pixels, in place, and sizes a picture page to the furthest item
// edges. At 8 pixels per mm an item with X 10 and W 50 becomes X 80 and W 400, and the page is at
// least 480 wide. With the scale "PIXEL" the coordinates stay as they are.
void O_Ini_Form_Data::Scale_Layout() {
    int width = 0, height = 0;
    for (const auto& item : F_Items) {
        if (item->F_Prn_X > 0) width = std::max(width, item->F_Prn_X + item->F_Prn_W);
        if (item->F_Prn_Y > 0) height = std::max(height, item->F_Prn_Y + item->F_Prn_H);
    }
    if (F_Device->Is_Picture()) F_Device->Set_Page_Size(width, height);
    f_Width_ratio = 1;
    if (F_Print_Scale == "PIXEL") return;
    const int b = F_Device->Pixels_Per_Mm_X();
    const int a = F_Device->Pixels_Per_Mm_Y();
    if (F_Device->Is_Picture()) F_Device->Set_Page_Size(width * b, height * a);
    // Column widths are held as text and are not scaled here; Draw_Frame_Grid multiplies them by
    // this ratio.
    f_Width_ratio = b;
    F_X_Offset *= b;
    F_Y_Offset *= a;
    for (const auto& item : F_Items) {
        item->F_Prn_X *= b;
        item->F_Prn_W *= b;
        item->F_Caption_Width *= b;
        item->F_Prn_Y *= a;
        item->F_Prn_H *= a;
        item->F_header_height *= a;
        item->F_footer_height *= a;
        // Zero or less means that no row height is set, and the drawing methods then derive one.
        if (item->F_Prn_Row_Height > 0) item->F_Prn_Row_Height *= a;
    }
}

void O_Ini_Form_Data::Reset_Run() {
    F_Page_No = 1;
    F_Pages_Count = 1;
    F_Grid_Count = 0;
    f_run_ended = false;
    for (const auto& item : F_Items) item->F_Prn_Current_Row = 1;
}

// Runs the layout's own pages in order, and repeats each while grids are unfinished and still
// moving. F_Pages_Count holds the layout page being drawn, while F_Page_No counts the pages that
// come out, so a layout page that runs over three sheets raises only the second number.
void O_Ini_Form_Data::Print_Pages() {
    for (int i = 1; i <= F_Pages; ++i) {
        F_Pages_Count = i;
        f_run_ended = false;
        do {
            Print_Page();
        } while (F_Grid_Count < F_Max_grid && !f_run_ended);
        if (i < F_Pages) {
            New_Page();
            ++F_Page_No;
        }
    }
    Finish_Pages();
}

// Stores the page still on the device: as the last PNG of the run, or as the last kept page before
// the PDF is written. A file enters F_Saved_File_List only when the device reports that it was
// written.
void O_Ini_Form_Data::Finish_Pages() {
    if (F_Print_Device == pdFile) {
        const std::string name = Page_File_Name(F_Default_Save_File_Name, F_Page_No);
        if (F_Device->Save_Page_PNG(name)) F_Saved_File_List.push_back(name);
    } else if (F_Print_Device == pdPDF) {
        F_Device->Keep_Page_For_PDF();
        const std::string folder = Join_Path(Slash_Path(Get_Session_Path(F_Session_Id)), "Temp");
        const std::string name = Join_Path(folder, New_Unique_Id() + ".PDF");
        Force_File_Dir(name);
        if (F_Device->Write_Kept_Pages_PDF(name)) F_Saved_File_List.push_back(name);
    }
}

// Draws the items in list order, then either leaves the page for the caller to finish or starts
// the next one. The move counter taken at the start shows afterwards whether a grid advanced,
// which keeps the loop in Print_Pages from running forever.
void O_Ini_Form_Data::Print_Page() {
    const int moves = f_grid_moves;
    for (int i = 0; i < count(); ++i) {
        const O_Ini_Data& item = *Get_Item(i);
        if (item.F_Name == "MAIN" || item.Hidden() || !Item_In_Scope(item)) continue;
        // An item without a page number prints on each layout page, and a layout with a single
        // page ignores the number.
        if (item.F_Page_No <= 0 || F_Pages < 2 || item.F_Page_No == F_Pages_Count) Print_Item(i);
    }
    // The grids are done, so the page stays open: Print_Pages or Finish_Pages decides what follows
    // it.
    if (F_Grid_Count >= F_Max_grid) return;
    // No grid moved on: another page would print the same again.
    if (f_grid_moves == moves) {
        f_run_ended = true;
        return;
    }
    New_Page();
    ++F_Page_No;
}

// An unknown or empty scope never prints. On a run of one page both FIRST and LAST hold, while
// NOT_FIRST_LAST needs a page strictly between them.
bool Layout_Scope_Holds(std::string_view scope, int page_no, bool last) {
    if (scope == "ALL") return true;
    if (scope == "FIRST") return page_no == 1;
    if (scope == "NOT_FIRST") return page_no != 1;
    if (scope == "LAST") return last;
    if (scope == "NOT_LAST") return !last;
    if (scope == "NOT_FIRST_LAST") return page_no != 1 && !last;
    return false;
}

bool O_Ini_Form_Data::Item_In_Scope(const O_Ini_Data& item) const {
    // This is worked out afresh for each item, so when F_Grid_Count changes during a page, items
    // later in the list see the new state. The order of the items therefore matters for LAST and
    // NOT_LAST.
    const bool last = F_Grid_Count >= F_Max_grid;
    return Layout_Scope_Holds(item.F_Scope, F_Page_No, last);
}

// A printer only needs a page break. A picture device has a single surface, so the finished page
// is kept or saved before it is cleared.
void O_Ini_Form_Data::New_Page() {
    if (!F_Device->Is_Picture()) {
        F_Device->New_Printer_Page();
        return;
    }
    if (F_Print_Device == pdPDF) F_Device->Keep_Page_For_PDF();
    if (F_Print_Device == pdFile) {
        const std::string name = Page_File_Name(F_Default_Save_File_Name, F_Page_No);
        if (F_Device->Save_Page_PNG(name)) F_Saved_File_List.push_back(name);
    }
    F_Device->Clear_Page();
}

// Only items that start strictly below the top of the last grid move; the grid itself and what
// stands beside or above it stay. The footer setting is tested first and wins over F_Continues.
int O_Ini_Form_Data::Item_Displacement(const O_Ini_Data& item) const {
    if (f_last_grid_index < 0 || item.F_Prn_Y <= Get_Item(f_last_grid_index)->F_Prn_Y) return 0;
    if (f_footer_after_grid == Logic_True) return -F_Displacment;
    if (F_Continues == Logic_True) return F_Displacment;
    return 0;
}

Layout_Rect O_Ini_Form_Data::Item_Rect(const O_Ini_Data& item, int left, int top, int right,
                                       int bottom) const {
    const int d = Item_Displacement(item);
    return Mirror_Rect({left, top + d, right, bottom + d});
}

// The last step before drawing. Rectangles must reach it in layout order, left to right, and pass
// through it once; a second pass would add the offsets again.
Layout_Rect O_Ini_Form_Data::Mirror_Rect(Layout_Rect r) const {
    return Offset_Layout_Rect(r, F_X_Offset, F_Y_Offset, F_BiDiMode != LATIN,
                              F_Device->Page_Width());
}

// Builds the thickness from nested one-pixel frames: width 2 on 0, 0, 100, 50 adds a second frame
// at 1, 1, 99, 49. Pictures get a single line.
void O_Ini_Form_Data::Draw_Frame(const Layout_Rect& r, int width) {
    const int lines = F_Device->Is_Picture() ? 1 : std::max(width, 1);
    for (int k = 0; k < lines; ++k)
        F_Device->Frame_Rect({r.Left + k, r.Top + k, r.Right - k, r.Bottom - k});
    F_Device->Extend_To(r.Right + 10, r.Bottom + 10);
}

void O_Ini_Form_Data::Draw_Hor_Line(int left, int right, int v) {
    Draw_Frame(Mirror_Rect({left, v - 2, right, v}), 2);
}

void O_Ini_Form_Data::Draw_Ver_Line(int x, int top, int bottom) {
    Draw_Frame(Mirror_Rect({x, top, x + 2, bottom}), 2);
}

// Chooses the drawing by kind, and the first match ends the method, so the order of the tests
// matters. The marks _FRAME, _FRAME_GRID and _IMAGE also count when they stand in the text of an
// item without a kind. Items with any other kind take their value from Function_Value alone; only
// items without a kind go through the chain in Item_Value.
void O_Ini_Form_Data::Print_Item(int index) {
    O_Ini_Data& item = *Get_Item(index);
    const std::string kind = item.Kind();
    const std::string text = Trim_Upper(item.F_Text);
    const int d = Item_Displacement(item);
    if (kind == "_IMAGE_FLD") {
        const std::string bytes = Dict_Image(item, 0);
        if (!bytes.empty()) F_Device->Draw_Picture_Bytes(Mirror_Rect(Box(item, d)), bytes);
        return;
    }
    if (kind == "_FRAME" || (kind.empty() && text == "_FRAME")) {
        Draw_Frame(Mirror_Rect(Box(item, d)), item.F_Size == -1 ? 2 : item.F_Size);
        return;
    }
    if (kind == "_FRAME_GRID" || (kind.empty() && text == "_FRAME_GRID")) {
        Draw_Frame_Grid(item);
        return;
    }
    if (kind == "_IMAGE" || (kind.empty() && text == "_IMAGE")) {
        const std::string path = Layout_File_Path(item.F_Path);
        if (Is_File_Exist(path) == Logic_True)
            F_Device->Draw_Picture_File(Mirror_Rect(Box(item, d)), path);
        return;
    }
    if (kind == "QR" || kind == "QR_KSA") {
        if (!F_Form) return;
        Layout_Symbol_Request request;
        request.Kind = kind;
        request.Entries = Entry_Fields(item);
        // A single entry goes in as it is; several each get a line end, so "a" and "b" become
        // "a\nb\n".
        for (const std::string& e : request.Entries)
            request.Text += request.Entries.size() == 1 ? e : e + "\n";
        F_Device->Draw_Symbol(Mirror_Rect(Box(item, d)), request);
        return;
    }
    if (kind == "COMPLEX" || kind == "ID_MEMO") {
        Draw_Lines_Text(item, Function_Value(item), Box(item, d));
        return;
    }
    if (item.f_grid) {
        Print_Grid(index);
        return;
    }
    if (!kind.empty()) {
        const std::string value = Function_Value(item);
        // The value is kept because NUM_EXP items later in the list calculate with it.
        item.f_ini_value = value;
        item.f_has_value = !value.empty();
        if (!value.empty()) Draw_Caption_Value(item, value, "");
        return;
    }
    Layout_Control control;
    const std::string value = Item_Value(item, &control);
    if (!control.Found) {
        if (!value.empty()) Draw_Caption_Value(item, value, "");
    } else if (control.Is_Picture) {
        if (!control.Picture_Bytes.empty())
            F_Device->Draw_Picture_Bytes(Mirror_Rect(Box(item, d)), control.Picture_Bytes);
    } else if (control.Is_Memo) {
        Draw_Lines_Text(item, value, Box(item, d));
    } else if (!control.Grid) {
        Draw_Caption_Value(item, value, control.Caption);
    }
}

// Splits the box into caption and value before mirroring. With Left 100, Right 300 and a caption
// width of 60 the caption takes 100 to 160 and the value 162 to 302. The item's own caption wins
// over the control's.
void O_Ini_Form_Data::Draw_Caption_Value(O_Ini_Data& item, const std::string& value,
                                         const std::string& default_caption) {
    if (value.empty() && item.F_Caption_Width == 0) return;
    Layout_Rect box = Box(item, Item_Displacement(item));
    if (item.F_Caption_Width > 0) {
        const std::string caption = item.F_Caption.empty() ? default_caption : item.F_Caption;
        if (!caption.empty())
            Draw_Item_Text(item, {box.Left, box.Top, box.Left + item.F_Caption_Width, box.Bottom},
                           Text_Kind::Caption, " : " + caption);
        box.Left += item.F_Caption_Width + 2;
        box.Right += 2;
    }
    Draw_Item_Text(item, box, Text_Kind::Value, value);
}

// Every text of an item passes here, so the empty-value rule, the styles and the background are
// decided in one place. Barcodes leave early, since the symbol needs no font.
void O_Ini_Form_Data::Draw_Item_Text(O_Ini_Data& item, Layout_Rect r, Text_Kind kind,
                                     std::string text, const O_Ini_Data* grid) {
    if (item.F_Print_Empty == 0 && Layout_Empty_Value(text)) return;
    const Layout_Rect placed = Mirror_Rect(r);
    if (kind == Text_Kind::Value && Upper_Text(item.F_Format) == "BARCODE") {
        Layout_Symbol_Request request;
        request.Kind = "BARCODE";
        request.Text = text;
        request.Barcode_Type = item.f_barcode_type;
        request.Ratio = item.f_ratio;
        request.Height = placed.Bottom - placed.Top;
        if (F_Form)
            request.Settings_File =
                Barcode_Item_Settings_File(F_Form->Component_Name(), item.F_Name);
        F_Device->Draw_Symbol(placed, request);
        F_Device->Extend_To(placed.Right, placed.Bottom);
        return;
    }
    Layout_Font font = F_Font;
    // Each item setting overrides the layout font only when it is set. Colour 0 is a real colour,
    // so colours are tested against 0 inclusive and sizes are not.
    if (item.F_Size > 0) font.Size = item.F_Size;
    if (item.F_Color >= 0) font.Color = item.F_Color;
    if (!item.F_Font_Name.empty()) font.Name = item.F_Font_Name;
    if (!item.F_Font_Styles.empty()) font.Styles = item.F_Font_Styles;
    std::string alignment = item.F_Alignment;
    int background = item.F_BG_Color;
    if (kind != Text_Kind::Value) {
        // A grid heading takes its caption style and background from the grid, but its alignment
        // from the column item.
        const O_Ini_Data& style = kind == Text_Kind::Heading && grid ? *grid : item;
        if (kind == Text_Kind::Heading && grid) background = grid->F_BG_Color;
        if (!Trim_Text(style.F_caption_text_Font_Name).empty())
            font.Name = style.F_caption_text_Font_Name;
        if (!style.F_caption_text_Font_Styles.empty())
            font.Styles = style.F_caption_text_Font_Styles;
        if (style.F_caption_text_Font_Size > 0) font.Size = style.F_caption_text_Font_Size;
        if (style.F_caption_text_Font_Color >= 0) font.Color = style.F_caption_text_Font_Color;
        alignment = item.F_caption_text_Alignment;
        if (alignment == "L") text = "  " + text;
        if (alignment == "R") text += "  ";
    }
    // The background must be filled before the text, or it would cover it.
    if (background >= 0) F_Device->Fill_Rect(placed, background);
    const char align = alignment == "L" ? 'L' : alignment == "R" ? 'R' : 'C';
    F_Device->Draw_Text(placed, text, font, align, item.Language(F_language) == ARABIC);
    F_Device->Extend_To(placed.Right, placed.Bottom);
}

void O_Ini_Form_Data::Draw_Lines_Text(O_Ini_Data& item, const std::string& text, Layout_Rect box) {
    if (Trim_Text(text).empty()) return;
    // Without a row height the step is the item's full height: H 20 gives 19 + 1 = 20. A row
    // height of 6 gives a step of 7.
    const int step = (item.F_Prn_Row_Height > 0 ? item.F_Prn_Row_Height : item.F_Prn_H - 1) + 1;
    const Text_Lines lines = Split_By_Char(Remove_Chars_In_Set(text, "\r"), U'\n');
    int top = box.Top;
    for (int i = 0; i < lines.count() && top <= box.Bottom; ++i, top += step)
        Draw_Item_Text(item, {box.Left, top, box.Right, box.Bottom}, Text_Kind::Value, lines[i]);
}

void O_Ini_Form_Data::Draw_Frame_Grid(O_Ini_Data& item) {
    const int d = Item_Displacement(item);
    const Layout_Rect box = Box(item, d);
    Draw_Frame(Mirror_Rect(box), item.F_Size == -1 ? 2 : item.F_Size);
    int row_height = item.F_Prn_Row_Height;
    if (row_height <= 0) {
        // The height comes from the row count when none is given: H 200 with 5 rows makes rows of
        // 40. A count of 0 means a plain frame without inner lines, vertical ones included.
        const int rows = item.F_Prn_Height_in_rows;
        row_height = rows == 0 ? 0 : rows > 0 ? item.F_Prn_H / rows : item.F_Prn_H - 2;
    }
    if (row_height > 0) {
        for (int previous = box.Top, v = box.Top + row_height; previous < box.Bottom;
             previous = v, v += row_height)
            Draw_Hor_Line(box.Left, box.Right, v);
        const Text_Lines widths = Split_By_Char(item.f_col_widths, U';');
        int x = box.Left;
        for (int i = 0; i < widths.count(); ++i) {
            const int w = Text_To_Int(Trim_Text(widths[i])) * f_Width_ratio;
            if (w == 0) continue;
            x += w;
            if (x > box.Right) break;
            Draw_Ver_Line(x, box.Top, box.Bottom);
        }
    }
    if (item.F_header_height > 0 && !Trim_Text(item.F_Caption).empty())
        Draw_Item_Text(item, {box.Left, box.Top - item.F_header_height, box.Right, box.Top - 2},
                       Text_Kind::Caption, item.F_Caption);
}

// The record counterpart of Print_Page. A field is looked up by the item's name, then by its
// control name if it has no kind. Items without a field are drawn by Print_Item only if they have
// a text or a kind; the rest stay blank.
void O_Ini_Form_Data::Print_Record() {
    for (int i = 0; i < count(); ++i) {
        O_Ini_Data& item = *Get_Item(i);
        if (item.F_Name == "MAIN" || item.Hidden() || !Item_In_Scope(item)) continue;
        const O_Fld* fld = F_Flds->Fld_Is_Exist(item.F_Name);
        if (!fld && !item.F_Ctrl_Name.empty() && item.Kind().empty())
            fld = F_Flds->Fld_Is_Exist(item.F_Ctrl_Name);
        if (fld) {
            Print_Record_Field(item, *fld);
            continue;
        }
        const std::string text = Trim_Upper(item.F_Text);
        if (text == "_FRAME" || text == "_IMAGE" || !item.F_Text.empty() || !item.Kind().empty())
            Print_Item(i);
    }
}

void O_Ini_Form_Data::Print_Record_Field(O_Ini_Data& item, const O_Fld& fld) {
    std::string text;
    switch (fld.Data_Type()) {
        case IS_NUMBER: {
            // Centred numbers move to the right so that their digits line up. The change stays on
            // the item for the records that follow.
            if (item.F_Alignment == "C") item.F_Alignment = "R";
            const int dec = std::max(item.F_Decimals, 0);
            const std::string number = Num_To_Text(Fld_Num(&fld));
            text = item.F_Num_Separator == 1 ? Format_Num_With_Commas(dec, false, Fld_Num(&fld))
                                             : Fix_Decimals_Text(number, dec);
            break;
        }
        case IS_DATE:
            text = Layout_Date_Text(Fld_Date(&fld), "DD_MM_YY", Get_Lang1());
            break;
        case IS_MEMO:
            // A memo is broken into lines over the whole box, so it skips the caption step below.
            Draw_Lines_Text(item, Fld_Text(&fld), Box(item, 0));
            return;
        default:
            text = Fld_Text(&fld);
    }
    Draw_Caption_Value(item, text, "");
}

}  // namespace qzv
