// A form printed as it looks on screen (see form_print.h).
#include "output/desktop/form_print.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/unique_ids.h"
#include "data/companies.h"
#include "data/file_helpers.h"
#include "data/message_boxes.h"
#include "output/desktop/layout_form_desktop.h"
#include "output/pictures_to_pdf.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/page_control.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/graph_painter.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/report_page_pictures.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/image_control.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/page_control.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/screen_measures.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Draws on a layer canvas: the printer's page or a page picture.
class Canvas_Print_Target : public O_Form_Print_Target {
public:
    // Keeps the size and style of the control's font but forces one face. The clear brush lets
    // text lie over what is already drawn, and no_prefix prints an ampersand as itself. Alignment
    // is 0 left, 1 right, 2 centred, as in Alignment_Of.
    void Draw_Text(const plat::Rect& rect, const std::string& text, const plat::Font& font,
                   int alignment, bool right_to_left) override {
        plat::Canvas& c = canvas();
        c.font = font;
        c.font.Name = "MS Sans Serif";
        c.brush.Style = plat::Brush_Style::clear;
        unsigned flags = plat::text_flags::word_break | plat::text_flags::no_prefix;
        if (alignment == 1) flags |= plat::text_flags::right;
        if (alignment == 2) flags |= plat::text_flags::center;
        if (right_to_left) flags |= plat::text_flags::rtl_reading;
        plat::Rect r = rect;
        c.Draw_Text(r, text, flags);
    }
    // The added 1 gives a rule some thickness: Line passes a rectangle whose top equals its
    // bottom, which would otherwise have no height.
    void Fill_Black(const plat::Rect& rect) override {
        plat::Canvas& c = canvas();
        c.brush = {plat::color::black, plat::Brush_Style::solid};
        c.Fill_Rect({rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1});
    }
    void Paint_Control(plat::Control& control, const plat::Rect& rect) override {
        control.Paint_To_Canvas(canvas(), rect);
    }

protected:
    virtual plat::Canvas& canvas() = 0;
};

// Does not own the printer and does not begin or end the document; Print_Form does both. The page
// size is asked of the printer at each call, so it follows a change of printer.
class Printer_Target : public Canvas_Print_Target {
public:
    explicit Printer_Target(plat::Printer& printer) : F_Printer(printer) {}
    void New_Page() override { F_Printer.NewPage(); }
    int Page_Width() const override { return F_Printer.PageWidth(); }
    int Page_Height() const override { return F_Printer.PageHeight(); }

private:
    plat::Canvas& canvas() override { return F_Printer.Canvas_(); }
    plat::Printer& F_Printer;
};

// Page pictures: the page being drawn and the pages done.
class Picture_Target : public Canvas_Print_Target {
public:
    Picture_Target(int width, int height) : F_Page(width, height) { clear(); }
    // The page has to be stored before the clear, which whitens the bitmap for the next page.
    void New_Page() override {
        F_Done.push_back(F_Page);
        clear();
    }
    int Page_Width() const override { return F_Page.Width(); }
    int Page_Height() const override { return F_Page.Height(); }
    // Every page, the one being drawn last.
    std::vector<plat::Bitmap> Pages() const {
        // The current page is added even when nothing was drawn on it, so there is at least one
        // page.
        std::vector<plat::Bitmap> pages = F_Done;
        pages.push_back(F_Page);
        return pages;
    }

private:
    plat::Canvas& canvas() override { return F_Page.Canvas_(); }
    void clear() {
        plat::Canvas& c = F_Page.Canvas_();
        c.brush = {plat::color::white, plat::Brush_Style::solid};
        c.Fill_Rect({0, 0, F_Page.Width(), F_Page.Height()});
    }
    plat::Bitmap F_Page;
    std::vector<plat::Bitmap> F_Done;
};

// Looks for a name in a list separated by semicolons, ignoring case and blanks around the entries.
// In "Edit1; Edit2" the name EDIT2 is found on the second pass, where " Edit2" is trimmed and
// raised to upper case. An empty name matches nothing, not even an empty entry.
bool Name_In_List(const std::string& list, const std::string& name) {
    const std::string wanted = Upper_Text(name);
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        if (Upper_Text(Trim_View(std::string_view(list).substr(start, end - start))) == wanted &&
            !wanted.empty())
            return true;
        start = end + 1;
    }
    return false;
}

// Halves go away from zero. The placing functions below truncate instead.
int Round_Int(long double v) { return static_cast<int>(std::lround(v)); }

int Alignment_Of(plat::Text_Align align) {
    return align == plat::Text_Align::right ? 1 : align == plat::Text_Align::center ? 2 : 0;
}

}  // namespace

// `own` holds the target made by the constructor. `pictures` points to that same object when it
// draws page pictures and is null otherwise, also for a target passed in.
struct O_Print_Form::Device_Pages {
    std::unique_ptr<O_Form_Print_Target> own;
    Picture_Target* pictures = nullptr;
};

// A target passed in is used but not owned, while the device still decides the scaling. A picture
// page is as wide as the form and 300 mm high at the screen's resolution: at 96 dots per inch, 96
// / 25.4 * 300 gives 1134 pixels.
O_Print_Form::O_Print_Form(o_preForm& F, T_Printing_Device Device, O_Form_Print_Target* target)
    : F_Form(F), F_Device(Device), F_Pages(std::make_unique<Device_Pages>()) {
    if (target != nullptr) {
        F_Target = target;
    } else if (Device == pdFile || Device == pdPDF) {
        auto pictures = std::make_unique<Picture_Target>(std::max(1, F.Width()),
                                                         Round_Int(Screen_PPI_Y() / 25.4L * 300));
        F_Pages->pictures = pictures.get();
        F_Pages->own = std::move(pictures);
        F_Target = F_Pages->own.get();
    } else {
        F_Pages->own = std::make_unique<Printer_Target>(Program_Printer());
        F_Target = F_Pages->own.get();
    }
    // Comes last because the ratios are worked out from the target's page size.
    Reset_Page_State();
}

// Defined here, where Device_Pages is a complete type, as its unique_ptr needs for the deletion.
O_Print_Form::~O_Print_Form() = default;

// Sets the counters, offsets and scale for a fresh first page. On a printer the form's width fills
// the page: a page 4800 dots wide and a form of 800 give an XRatio of 6. F_Top_Margin is not set
// here; Page_Header does that before anything is placed.
void O_Print_Form::Reset_Page_State() {
    F_Page_No = 1;
    F_Tab_Pages_Offset = F_Grid_Offset = F_Last_Bottom = F_Page_Shift = F_Printed_Grid_Top = 0;
    F_Printed_Grid = nullptr;
    F_Screen_Width = std::max(1, F_Form.Width());
    if (F_Device == pdFile || F_Device == pdPDF) {
        F_Screen_Height = 2 * F_Form.Height();
        F_XRatio = F_YRatio = 1;
    } else {
        // Three screen heights go into the page height before the factor 1.5 of Scaled, so a
        // printed page holds about two screen heights of placed units.
        F_Screen_Height = std::max(1, 3 * Screen_Height());
        F_XRatio = static_cast<long double>(F_Target->Page_Width()) / F_Screen_Width;
        F_YRatio = static_cast<long double>(F_Target->Page_Height()) / F_Screen_Height;
    }
}

const std::string& O_Print_Form::Save_File_Name() {
    // Generated once and then kept, so later calls return the same name.
    if (Trim_View(F_Save_File_Name).empty())
        F_Save_File_Name = Slash_Path(Get_Session_Temp_File_Name(F_Form.session_id(), ""));
    return F_Save_File_Name;
}

// The page height in the units that Place returns, the reverse of the vertical factor in Scaled. A
// page of 6000 dots with a YRatio of 2 has 6000 / 3 = 2000 units.
int O_Print_Form::Page_Units() const {
    const long double scale = F_Device == pdFile || F_Device == pdPDF ? 1 : F_YRatio * 1.5L;
    return static_cast<int>(F_Target->Page_Height() / scale);
}

// Turns a form y into a running position, stretched by 1.4 and not yet reduced by F_Page_Shift.
// The margin counts once per page, so the result depends on F_Page_No: with a margin of 123, y 0
// gives 172 on page one and 344 on page two.
int O_Print_Form::Place_Y(int y) const {
    return static_cast<int>((F_Top_Margin * F_Page_No + y + F_Tab_Pages_Offset + F_Grid_Offset) *
                            1.4L);
}

// The second condition stops repeated breaks: an item taller than the page stands exactly at
// Header_Bottom after a break, so it no longer qualifies and is printed there.
bool O_Print_Form::Passes_Page(const plat::Rect& r) const {
    return Place_Y(r.Bottom) - F_Page_Shift > Page_Units() &&
           Place_Y(r.Top) - F_Page_Shift > Header_Bottom;
}

// The order matters: the header prints the raised page number, and Place_Y counts the margin with
// it. The new shift puts form row y exactly at Header_Bottom. Page_Header draws at fixed positions
// without Place, so it cannot cause another break.
void O_Print_Form::Break_Page(int y) {
    F_Target->New_Page();
    ++F_Page_No;
    Page_Header();
    F_Page_Shift = Place_Y(y) - Header_Bottom;
}

// Maps a rectangle from form to page coordinates, starting a new page when needed, so calling it
// has side effects. Left and right stay as they are. On page one without offsets, top 10 and
// bottom 30 become 186 and 214.
plat::Rect O_Print_Form::Place(plat::Rect r) {
    // The lowest point reached counts the tab pages and grids above it, so that the footer
    // stays below everything printed.
    F_Last_Bottom = std::max(F_Last_Bottom, r.Bottom + F_Tab_Pages_Offset + F_Grid_Offset);
    // A page ends where the device's page ends: what lies lower goes on the next page, below
    // its header, rather than off the paper or the picture.
    if (Passes_Page(r)) Break_Page(r.Top);
    return {r.Left, Place_Y(r.Top) - F_Page_Shift, r.Right, Place_Y(r.Bottom) - F_Page_Shift};
}

// Last step before the target. Pictures use placed units as pixels; on a printer, with a YRatio of
// 2, a placed y of 186 becomes 558. The factor 1.5 must match the one in Page_Units, or pages
// would break at the wrong height.
plat::Rect O_Print_Form::Scaled(const plat::Rect& r) const {
    if (F_Device == pdFile || F_Device == pdPDF) return r;
    return {Round_Int(r.Left * F_XRatio), Round_Int(r.Top * F_YRatio * 1.5L),
            Round_Int(r.Right * F_XRatio), Round_Int(r.Bottom * F_YRatio * 1.5L)};
}

// Expects a rectangle already in page coordinates. Callers evaluate Place in the argument, so even
// an empty text counts towards the lowest point and can start a new page. Without a font the
// form's own is used.
void O_Print_Form::Text(const plat::Rect& placed, const std::string& text, int alignment,
                        const plat::Font* font) {
    if (text.empty()) return;
    F_Target->Draw_Text(Scaled(placed), text, font != nullptr ? *font : F_Form.Font_(), alignment,
                        F_Form.Right_To_Left());
}

// Moves the caller's y 3 units past the rule, so what follows does not touch it.
void O_Print_Form::Line(int& y) {
    F_Target->Fill_Black(Scaled(Place({10, y, F_Screen_Width - 10, y})));
    y += 3;
}

// Draws at fixed page positions, outside Place and its shift, so each page gets the same header.
// It must run before any control is placed, because it sets the margin that Place_Y uses.
void O_Print_Form::Page_Header() {
    const bool rtl = F_Form.Right_To_Left();
    const T_Language language = F_Form.Language();
    const bool first = language == Get_Lang1();
    // The page width in form units: on a printer 4800 dots / 6 gives back the form's 800.
    const int w = Round_Int(F_Target->Page_Width() / F_XRatio);
    const int side = rtl ? 1 : 0;
    std::string module;
    if (O_Module* m = Get_Module(F_Form.session_id(), F_Form.Owner_Module_Id()))
        module = m->Module_Name().Get(language);
    Text({5, 10, w - 10, 30}, module, side);
    const o_basic_session* session = Get_Basic_Session(F_Form.session_id());
    if (session != nullptr)
        Text({5, 30, w - 10, 55}, first ? session->cust_aname : session->cust_lname, side);
    std::string title = F_Form.Title().Get(language);
    // Marks a print whose data has not been saved.
    if (F_Form.DataChanged() == Logic_True) title += "-XXX";
    Text({100, 60, w - 200, 85}, title, 2);
    if (rtl)
        Text({0, 80, 100, 105}, " صفحة رقم : " + std::to_string(F_Page_No), 0);
    else
        Text({w - 100, 80, w, 105}, " Page No : " + std::to_string(F_Page_No), 1);
    const std::string now = Today_Date_Text() + " " + Now_Time_Text();
    if (rtl)
        Text({F_Screen_Width - 100, 80, F_Screen_Width, 105}, now, 2);
    else
        Text({0, 80, 100, 105}, now, 2);
    // The header's line, where the first page's placing puts y 120.
    const plat::Rect line = Scaled({10, 168, F_Screen_Width - 10, 168});
    F_Target->Fill_Black(line);
    // With this margin, row 0 of the form lands at 123 * 1.4 = 172 on page one, just below the
    // rule at 168.
    F_Top_Margin = 123;
}

void O_Print_Form::Page_Footer() {
    // F_Last_Bottom already includes these offsets, and Place would add them a second time.
    F_Printed_Grid_Top = F_Grid_Offset = F_Tab_Pages_Offset = 0;
    const bool latin = F_Form.Language() == LATIN;
    // The footer stands at the foot of the last page, or lower when the controls reach lower.
    const int lowest =
        static_cast<int>((Page_Units() + F_Page_Shift) / 1.4L) - F_Top_Margin * F_Page_No - 35;
    // `lowest` is Place_Y turned round: the form row that stands near the foot of the current
    // page. With 2000 page units on page one, 2000 / 1.4 gives 1428, less 123 and 35 is 1270. The
    // footer then runs from 1270 to its closing rule at 1298, which is placed at 1989 and still
    // fits.
    F_Last_Bottom = std::max(F_Last_Bottom, lowest - 5);
    int v = F_Last_Bottom + 5;
    Line(v);
    Text(Place({0, v, 200, v + 20}),
         (latin ? " No. Of Printed Pages : " : " عدد الصفحات المطبوعة : ") +
             std::to_string(F_Page_No),
         2);
    const std::string session = F_Form.session_id();
    const auto* form = dynamic_cast<const O_Form*>(&F_Form);
    // A form that is not an O_Form has no record state here and is printed as not saved.
    const bool saved = form != nullptr && form->RecExist() == Logic_True;
    const std::string user =
        latin
            ? "User :" + Get_Session_User_Id(session) + "  " + Get_Session_User_LName(session) +
                  (saved ? " Record Status : Saved" : " Record Status : Not Saved")
            : "المستخدم :" + Get_Session_User_Id(session) + "  " + Get_Session_User_AName(session) +
                  (saved ? " الحالة السجل : مسجل " : " الحالة السجل : غير مسجل ");
    Text(Place({210, v, 410, v + 20}), user, 2);
    int bottom = v + 25;
    Line(bottom);
}

// The list of controls to print wins over both an invisible control and the list of hidden ones. A
// form that is not an O_Form has neither list, so visibility alone decides.
bool O_Print_Form::Printable(const plat::Control& control) const {
    const auto* form = dynamic_cast<const O_Form*>(&F_Form);
    if (form != nullptr && Name_In_List(form->Prn_Visible_Ctrls(), control.Name())) return true;
    if (!control.Visible()) return false;
    return form == nullptr || !Name_In_List(form->Prn_Hidden_Ctrls(), control.Name());
}

// Walks the child controls, with left and top as the parent's position on the form, so nested
// controls come out in form coordinates. The sort works on a copy and leaves the form's own order
// alone. A control that cannot hold children prints nothing here.
void O_Print_Form::Print_Controls(plat::Control& parent, int left, int top) {
    auto* container = dynamic_cast<plat::WinControl*>(&parent);
    if (container == nullptr) return;
    std::vector<plat::Control*> children(container->Controls().begin(),
                                         container->Controls().end());
    // Top ascending; on one row from the rightmost to the leftmost.
    std::stable_sort(children.begin(), children.end(),
                     [](const plat::Control* a, const plat::Control* b) {
                         // Going from top to bottom is required: grid and tab offsets and the page
                         // shift apply to whatever is printed after them, so controls higher up
                         // must already be done.
                         if (a->Top() != b->Top()) return a->Top() < b->Top();
                         return a->Left() > b->Left();
                     });
    for (plat::Control* child : children) {
        // Leaving out a container leaves out its contents too, since they are reached only through
        // Print_Control.
        if (!Printable(*child)) continue;
        const plat::Rect r{left + child->Left(), top + child->Top(),
                           left + child->Left() + child->Width(),
                           top + child->Top() + child->Height()};
        Print_Control(*child, r);
    }
}

void O_Print_Form::Print_Pages(plat::Control& control, const plat::Rect& r) {
    // The cast relies on Print_Control having tested the type before calling.
    auto& pages = static_cast<plat::Page_Control&>(control);
    const auto* captions = dynamic_cast<const O_PageControl*>(&pages);
    const T_Language language = F_Form.Language();
    // The pages stand one below the other, each a page control's height lower, after what the
    // page controls above already took.
    const int base = F_Tab_Pages_Offset;
    for (int i = 0; i < pages.PageCount(); ++i) {
        plat::Tab_Sheet* sheet = pages.Pages(i);
        if (sheet == nullptr || (!sheet->TabVisible() && !sheet->Visible())) continue;
        // With a height of 300 and nothing above, the sheets start at 0, 300 and 600. The index
        // counts skipped sheets too, so a hidden one leaves its space empty. The last offset stays
        // in force after the loop and moves later controls down.
        F_Tab_Pages_Offset = base + i * r.Height();
        if (sheet->TabVisible())
            Text(Place({r.Left, r.Top, r.Right, r.Top + 20}),
                 captions != nullptr ? captions->Get_Captions(i, language) : sheet->Caption(),
                 F_Form.Right_To_Left() ? 0 : 1, &control.Font_());
        Print_Controls(*sheet, r.Left + sheet->Left(), r.Top + sheet->Top());
    }
}

// Returns the printable columns of one line of the grid, as rectangles in form coordinates at the
// current F_Printed_Grid_Top. F_Printed_Grid must be set, and the result is out of date once that
// top moves.
std::vector<O_Print_Form::Grid_Cell> O_Print_Form::Grid_Line(int line, int height) const {
    const O_Custom_Grid& grid = *F_Printed_Grid;
    O_Columns& columns = F_Printed_Grid->Cols();
    std::vector<Grid_Cell> cells;
    int x = 10;
    for (int i = 0; i < columns.count(); ++i) {
        O_Column* column = columns.Get_Item(i);
        if (column == nullptr || column->Line_No() != line) continue;
        if (Mode_Is_Hidden(column->Ctrl_Mode()) &&
            !Name_In_List(grid.Prn_Visible_Ctrls(), column->Name()))
            continue;
        // Here the hidden list has the last word: a column named in both lists is left out, the
        // opposite of Printable.
        if (Name_In_List(grid.Prn_Hidden_Ctrls(), column->Name())) continue;
        const int width = column->Col_Width();
        // Mirrors the columns for right to left. On a form 800 wide, a first column of 100 runs
        // from 690 to 790 instead of 10 to 110.
        const int left = F_Form.Right_To_Left() ? F_Screen_Width - x - width : x;
        cells.push_back(
            {column, {left, F_Printed_Grid_Top, left + width, F_Printed_Grid_Top + height}});
        x += width + 1;
    }
    return cells;
}

// Decides on a page break for the whole row before its cells are placed, so that the header can be
// repeated above it. It must be called before Grid_Line, because a repeated header moves
// F_Printed_Grid_Top. The header's own rows pass false, or Grid_Header would call itself again
// through here.
void O_Print_Form::Grid_Row_Start(int height, bool repeat_header) {
    const plat::Rect row{0, F_Printed_Grid_Top, 0, F_Printed_Grid_Top + height};
    if (!Passes_Page(row)) return;
    Break_Page(row.Top);
    if (repeat_header) Grid_Header();
}

// Prints the captions between two rules and leaves F_Printed_Grid_Top below them. With one line of
// height 20 it moves down by 3 + 30 + 3 = 36.
void O_Print_Form::Grid_Header() {
    O_Custom_Grid& grid = *F_Printed_Grid;
    const T_Language language = F_Form.Language();
    Line(F_Printed_Grid_Top);
    for (int n = 1; n <= grid.Max_Lines(); ++n) {
        Grid_Row_Start(grid.Header_Height(), false);
        for (const Grid_Cell& cell : Grid_Line(n, grid.Header_Height()))
            Text(Place(cell.rect), cell.column->Header_Caption().Get(language),
                 Alignment_Of(cell.column->Header_Alignment()), &cell.column->Head_Font());
        F_Printed_Grid_Top += grid.Header_Height() + 10;
    }
    Line(F_Printed_Grid_Top);
}

// Prints header, rows and footer while F_Printed_Grid and F_Printed_Grid_Top tell the helpers
// where they are. Both are cleared at the end.
void O_Print_Form::Print_Grid(O_Custom_Grid& grid, const plat::Rect& r) {
    const T_Language language = F_Form.Language();
    F_Printed_Grid = &grid;
    F_Printed_Grid_Top = r.Top;
    Grid_Header();
    Layout_Desktop_Grid cells(grid);
    // Twice the height on screen, which leaves room for text that wraps within its cell.
    const int row_height = 2 * grid.Row_Height();
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        if (!cells.Row_Printable(row)) continue;
        for (int n = 1; n <= grid.Max_Lines(); ++n) {
            // May move F_Printed_Grid_Top, so the cells are worked out only after it.
            Grid_Row_Start(row_height, true);
            for (const Grid_Cell& cell : Grid_Line(n, row_height)) {
                const Layout_Column_Info info = cells.Column(cell.column->ID(), language);
                std::string text = cells.Cell_Text(cell.column->ID(), row, language);
                // A number fixed to the column's decimals; a blank cell stays blank.
                if (info.Kind == Layout_Column_Kind::Number && !Trim_View(text).empty())
                    text = Fix_Decimals_Text(text, info.Decimals);
                Text(Place(cell.rect), text, Alignment_Of(cell.column->Cell_Alignment()),
                     &cell.column->Cell_Font());
            }
            F_Printed_Grid_Top += row_height + 10;
        }
    }
    Line(F_Printed_Grid_Top);
    if (grid.Footer_Draw() == Logic_True) {
        for (int n = 1; n <= grid.Max_Lines(); ++n) {
            Grid_Row_Start(grid.Footer_Height(), true);
            for (const Grid_Cell& cell : Grid_Line(n, grid.Footer_Height())) {
                O_Column& column = *cell.column;
                // A summed column prints its total with the column's decimals; any other prints
                // its footer caption.
                const std::string text =
                    column.Summed() == Logic_True
                        ? Fix_Decimals_Text(Num_To_Text(grid.Column_Total(column.ID())),
                                            column.Decimals())
                        : column.Footer_Caption().Get(language);
                Text(Place(cell.rect), text, Alignment_Of(column.Footer_Alignment()),
                     &column.Footer_Font());
            }
            F_Printed_Grid_Top += grid.Footer_Height() + 10;
        }
        Line(F_Printed_Grid_Top);
    }
    // What follows moves by what the printed grid took beyond its height on the form.
    F_Grid_Offset += F_Printed_Grid_Top - r.Top - r.Height();
    F_Printed_Grid = nullptr;
    F_Printed_Grid_Top = 0;
}

// The first matching type wins, so the particular kinds are tested before the general O_Control,
// and what matches none is treated as a container. Each branch sends its rectangle through Place,
// which may start a new page.
void O_Print_Form::Print_Control(plat::Control& control, const plat::Rect& r) {
    const T_Language language = F_Form.Language();
    const bool first = language == Get_Lang1();
    const bool rtl = F_Form.Right_To_Left();
    const int caption_align = rtl ? 0 : 1;
    const int value_align = rtl ? 1 : 0;
    const plat::Font* font = &control.Font_();
    // Image controls are left out of the print.
    if (dynamic_cast<const O_Image*>(&control) != nullptr) return;
    if (auto* grid = dynamic_cast<O_Custom_Grid*>(&control)) {
        // A grid in a hidden mode is not printed, even when Printable let it through.
        if (!Mode_Is_Hidden(grid->Ctrl_Mode())) Print_Grid(*grid, r);
        return;
    }
    if (dynamic_cast<const plat::Page_Control*>(&control) != nullptr) {
        Print_Pages(control, r);
        return;
    }
    if (dynamic_cast<const O_Chart_View*>(&control) != nullptr) {
        // A chart has no text to place, so it draws itself into the scaled rectangle.
        F_Target->Paint_Control(control, Scaled(Place(r)));
        return;
    }
    if (const auto* check = dynamic_cast<const O_CHECKBOX*>(&control)) {
        // Placed once for both parts, so caption and answer cannot end up on different pages.
        const plat::Rect placed = Place(r);
        plat::Rect caption = placed;
        plat::Rect answer = placed;
        // The answer takes 30 units and the caption starts 5 beyond it. For a box from 100 to 300
        // in the first language, the answer has 100 to 130 and the caption 135 to 300; otherwise
        // the answer has 270 to 300 and the caption 100 to 265.
        if (first) {
            caption.Left += 35;
            answer = {placed.Left, placed.Top, placed.Left + 30, placed.Bottom};
        } else {
            caption.Right -= 35;
            answer = {placed.Right - 30, placed.Top, placed.Right, placed.Bottom};
        }
        Text(caption, check->Ctrl_Caption(language), caption_align, font);
        Text(answer,
             first ? (check->Checked() ? " : نعم" : " : لا")
                   : (check->Checked() ? "Yes : " : "No :"),
             first ? 1 : 0);
        return;
    }
    if (const auto* radio = dynamic_cast<const o_radiogroupbox*>(&control)) {
        // The caption on the group's first line; the checked option's caption below it.
        Text(Place({r.Left, r.Top, r.Right, r.Top + 20}), radio->Ctrl_Caption(language),
             caption_align, font);
        // Placed separately from the caption, so it may fall on the next page.
        Text(Place({r.Left, r.Top + 30, r.Right, r.Top + 50}),
             radio->selected_caption_text(language), 0, font);
        return;
    }
    if (const auto* label = dynamic_cast<const O_Label*>(&control)) {
        Text(Place(r), label->Caption().Get(language), 0, font);
        return;
    }
    if (const auto* data = dynamic_cast<const O_Control*>(&control)) {
        const int caption_width = data->Caption_Width();
        // Kept at zero or more when the caption is wider than the control.
        const int edit_width = std::max(0, r.Width() - caption_width);
        const std::string caption = data->Ctrl_Caption(language);
        std::string value;
        if (const auto* combo = dynamic_cast<const O_PreComboBox*>(data)) {
            // With nothing selected the value stays blank.
            if (combo->Selected_Item() >= 0)
                value = first ? combo->atext_caption() : combo->ltext_caption();
        } else if (const auto* date = dynamic_cast<const O_Date_EDIT*>(data)) {
            const std::string stored = date->AsDate();
            // A blank date stays blank instead of going through the formatter.
            if (!Trim_View(stored).empty())
                value = Format_Date_Text(date->Date_Type(), stored, date->Date_Format(), language);
        } else {
            value = first ? data->AText() : data->LText();
        }
        // One placing for the whole control keeps caption and value on the same page. The left and
        // right edges below can come from r, because Place does not change them.
        const plat::Rect placed = Place(r);
        const bool captioned = caption_width > 0 && !caption.empty();
        if (captioned) {
            // For a control from 100 to 400 with a caption of 80, right to left puts the caption
            // at 320 to 400, after the value's 220 units; left to right it takes 100 to 180.
            const int cap_left = r.Left + (rtl ? edit_width : 0);
            Text({cap_left, placed.Top, cap_left + caption_width, placed.Bottom}, caption,
                 caption_align, font);
        }
        const int value_left = r.Left + (language == LATIN ? caption_width : 0);
        if (data->Data_Type() == IS_MEMO) {
            // Line by line, the first after " : " and always, the others after three blanks
            // while they stay within the memo.
            std::size_t start = 0;
            int top = placed.Top;
            // The test includes the end of the text, so an empty memo still prints its " : " once.
            for (int n = 0; start <= value.size(); ++n) {
                std::size_t end = value.find('\n', start);
                if (end == std::string::npos) end = value.size();
                const std::string line(
                    Trim_View(std::string_view(value).substr(start, end - start)));
                // The placed height is already stretched by 1.4: a memo 60 high gets about 84
                // units, enough for four lines of 20. Lines beyond that are dropped, not carried
                // to the next page.
                if (n > 0 && top + 20 > placed.Bottom) break;
                Text({value_left, top, value_left + edit_width, top + 20},
                     (n == 0 ? " : " : "   ") + line, value_align, font);
                top += 20;
                start = end + 1;
            }
            return;
        }
        // The colon appears only when a caption was printed before the value.
        if (captioned) value = " :  " + value;
        Text({value_left, placed.Top, value_left + edit_width, placed.Bottom}, value, value_align,
             font);
        return;
    }
    // Any other container: its controls.
    Print_Controls(control, r.Left, r.Top);
}

// Saves the page pictures and collects the file names. On a printer, or with a target passed in,
// there are no pictures and it does nothing.
void O_Print_Form::Write_Pages() {
    Picture_Target* target = F_Pages->pictures;
    if (target == nullptr) return;
    std::vector<plat::Bitmap> pages = target->Pages();
    if (F_Device == pdFile) {
        const std::string base = Save_File_Name();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // Pages are numbered from 1: two pages give names ending in _1.PNG and _2.PNG. Only a
            // page that was saved enters the list.
            const std::string file =
                Report_Picture_Base(base) + "_" + std::to_string(i + 1) + ".PNG";
            if (pages[i].Save_To_PNG(Slash_Path(file))) F_Saved_Files.add(file);
        }
        return;
    }
    std::vector<std::string> pictures;
    for (plat::Bitmap& page : pages) {
        std::string bytes;
        // A page that cannot be turned into bytes is left out of the PDF.
        if (page.Save_To_Bytes(bytes)) pictures.push_back(std::move(bytes));
    }
    // The PDF gets a fresh temporary name; Save_File_Name serves only the PNG files.
    const std::string file = Slash_Path(Get_Session_Temp_File_Name(F_Form.session_id(), ".PDF"));
    Force_File_Dir(file);
    std::string written;
    Images_To_PDF(0, 0, pictures, file, written);
    F_Saved_Files.add(written);
}

// Handles three cases: page pictures, the program's printer, and a target passed in by the caller.
// Only the second chooses a printer and opens and closes a document. The answer is false when the
// dialog was cancelled or no document could be begun.
bool O_Print_Form::Print_Form() {
    const bool pictures = F_Device == pdFile || F_Device == pdPDF;
    bool printing = pictures;
    // Taken before any selection, since this is the printer to go back to.
    const std::string kept = pictures ? std::string() : Program_Printer().PrinterName();
    if (!pictures && F_Target == F_Pages->own.get()) {
        if (F_Form.Default_Printer == "NO") {
            plat::Owned<plat::Printer_Dialog> dialog(plat::Make<plat::Printer_Dialog>(nullptr));
            dialog->PrinterName = kept;
            if (!dialog->Execute()) return false;
            Program_Printer().set_PrinterName(dialog->PrinterName);
        } else if (!F_Form.Default_Printer.empty()) {
            Program_Printer().set_PrinterName(F_Form.Default_Printer);
        }
        // The printer must be selected by now, because the document is begun on the current one.
        printing = Begin_Print_Doc();
        // Without a printer (the PDF file printer has no file to write) nothing is printed.
        if (!printing) {
            Show_Info_Box(F_Form.Language(), "No Installed Printers", "No Installed Printers");
            Program_Printer().set_PrinterName(kept);
            return false;
        }
        // The constructor worked out the ratios for the printer current at that time; the one
        // chosen since may have another page size.
        Reset_Page_State();
    } else if (!pictures) {
        printing = true;
    }
    struct End_Print {
        O_Print_Form& print;
        bool pictures;
        bool own_printer;
        std::string kept;
        // Runs on each way out from here on, an exception included. The document is ended before
        // the earlier printer is selected again.
        ~End_Print() {
            if (own_printer) {
                End_Print_Doc();
                Program_Printer().set_PrinterName(kept);
            }
        }
    } end{*this, pictures, !pictures && F_Target == F_Pages->own.get(), kept};
    if (printing) {
        try {
            Page_Header();
            Print_Controls(F_Form, 0, 0);
            Page_Footer();
        } catch (...) {
            // Saves the pages drawn before the failure, then passes the exception on.
            Write_Pages();
            throw;
        }
    }
    Write_Pages();
    return printing;
}

// The default printer of a form as laid out, installed by form_preprint.cpp. For page pictures the
// first name in the list is the save name going in, and the list holds the files written coming
// out, possibly none. For a printer the list is left as it was.
T_Logic Print_Form_As_Laid_Out_Now(o_preForm& Form, T_Printing_Device Device,
                                   Text_Lines* FileNames) {
    const bool pictures = Device == pdFile || Device == pdPDF;
    bool printed = false;
    {
        O_Print_Form print(Form, Device);
        if (pictures && FileNames != nullptr && FileNames->count() > 0)
            print.set_Save_File_Name((*FileNames)[0]);
        printed = print.Print_Form();
        if (pictures && FileNames != nullptr) *FileNames = print.Saved_Files_List();
    }
    Form.Invalidate();
    return Bool_To_Logic(printed);
}

}  // namespace qzv
