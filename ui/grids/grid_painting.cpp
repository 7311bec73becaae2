// The grid's painting: the grid draws itself into a picture of its client area (headers, cells
// and footers with their colour, font and text rules, the background picture behind the rows)
// and its window shows that picture. A part painted between window paints is drawn into the
// picture at once and only that part of the window is asked to be shown again.
#include <algorithm>
#include <memory>
#include <string>

#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/display_defaults.h"
#include "platform/gui/form.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/canvas_helpers.h"
#include "ui/controls/defaults_changed.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/picture_drawing.h"
#include "ui/controls/root_form.h"
#include "ui/controls/window_styles.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_cell_look.h"
#include "ui/grids/query_search_grid.h"

namespace qzv {

namespace {

// Every part of the grid is drawn into one off-screen bitmap, and Picture_Canvas is the gate to
// it: it gives no canvas while the bitmap is absent, marked not valid or of another size than the
// client area. Paint then rebuilds the bitmap whole, column by column, and copies it to the
// window. Between window paints, the part painters draw into the valid bitmap and end in
// Show_Picture_Part, which asks for just that rectangle to be shown. Cell colours are gathered on
// the column's side and may then give way to the custom style's colours. Rows are numbers in the
// data, while k is a place on screen counted from 1.
constexpr plat::Color grid_back_color = 0xE6E6E6;
constexpr plat::Color highlighted_header_color = 0xD9D9D9;

// The style colours may be clNone, meaning that none is set, so they pass this test before they
// replace a colour already chosen.
bool Given(TColor c) { return c != clNone; }

// Left is also the answer for any value that is neither right nor center.
int Alignment_Of(plat::Text_Align a) {
    if (a == plat::Text_Align::right) return taRight;
    if (a == plat::Text_Align::center) return taCenter;
    return taLeft;
}

// The column the paged search grid sorts by.
bool Is_Sort_Column(const O_Custom_Grid& grid, const O_Column* col) {
    // For any other kind of grid the cast gives null, so no header is highlighted for sorting
    // there.
    const auto* search = dynamic_cast<const O_Query_Search_Grid*>(&grid);
    return search != nullptr && search->Search_Col() == col;
}

bool Is_Check_Kind(T_Control_Type kind) { return kind == IS_CHECK || kind == IS_CHECK_COLUMN; }

// A stream of another type leaves an image cell with only its frame.
bool Is_Picture_Stream(t_stream_Type type) {
    return type == stico || type == stBmp || type == stGif || type == stjpg || type == stPng;
}

}  // namespace

// ---- The client picture
// --------------------------------------------------------------------------

plat::Canvas* O_Custom_Grid::Picture_Canvas() {
    if (!f_picture_valid || !f_picture) return nullptr;
    // After a resize the old picture no longer matches the window. Marking it not valid here holds
    // back the part painters until Paint has rebuilt it at the new size.
    if (f_picture->Width() != ClientWidth() || f_picture->Height() != ClientHeight()) {
        f_picture_valid = false;
        return nullptr;
    }
    return &f_picture->Canvas_();
}

void O_Custom_Grid::Show_Picture_Part(const plat::Rect& rect) {
    // While Paint rebuilds the picture, the part painters it calls also end here. Paint copies the
    // whole picture to the window itself, so asking again would only cause one more window paint.
    if (!f_painting) Invalidate_Rect(rect);
}

void O_Custom_Grid::Paint(plat::Canvas& canvas) {
    // Without a client area there is nothing to show, and no bitmap is made or resized.
    if (ClientWidth() <= 0 || ClientHeight() <= 0) return;
    if (!f_picture) f_picture = std::make_unique<plat::Bitmap>();
    if (!f_picture_valid || f_picture->Width() != ClientWidth() ||
        f_picture->Height() != ClientHeight()) {
        f_picture->set_Size(ClientWidth(), ClientHeight());
        // This must be set before Paint_Grid runs. Otherwise Picture_Canvas would return null, and
        // Paint_Grid would ask for another paint instead of drawing.
        f_picture_valid = true;
        f_painting = true;
        // Paint_Grid stops at once when there are no columns, and this fill is then all that the
        // window shows.
        Fill_Rect_Color(f_picture->Canvas_(), ClientRect(), grid_back_color);
        Paint_Grid();
        f_painting = false;
    }
    canvas.Draw(0, 0, *f_picture);
}

// Carries out the repainting that other methods only asked for by raising a flag. A full repaint
// covers the data too, so it clears both flags; it is left to the next window paint, while data
// alone is drawn into the picture at once.
void O_Custom_Grid::Paint_Pending() {
    if (FPaint_Grid_Flag == Logic_True) {
        f_picture_valid = false;
        Invalidate();
        FPaint_Grid_Flag = FPaint_Data_Flag = Logic_False;
    } else if (FPaint_Data_Flag == Logic_True) {
        Paint_Data();
        FPaint_Data_Flag = Logic_False;
    }
}

bool O_Custom_Grid::Col_Is_Shown(const O_Column* col) const {
    // Fixed columns stay shown however far the grid is scrolled, and the rest must lie in the
    // visible range. With 2 fixed columns and a visible range of 5 to 8, columns 0, 1 and 5 to 8
    // are shown, less the hidden ones.
    const int i = FCols.Index_Of(col);
    if (i < 0 || col->Is_Hidden() == Logic_True) return false;
    return i < Fixed_Count() || (i >= FFirst_Visible_Col && i <= FLast_Visible_Col);
}

void O_Custom_Grid::set_Background_Bitmap(plat::Bitmap* bitmap) {
    // Only the pointer is kept, so the bitmap must live for as long as the grid uses it. Null
    // means no picture. The drawn picture has the old background in it and must be rebuilt whole.
    f_background_bitmap = bitmap;
    f_picture_valid = false;
    Invalidate();
}

void O_Custom_Grid::Take_Background_Picture() {
    // The form's own background comes first and the general one for grids second. If that is empty
    // too, null is set and the cells are filled with their plain colours.
    plat::Bitmap* picture = Get_Form_Background(this);
    if (picture == nullptr || picture->Empty()) picture = &qzv::Background_Bitmap(bbGrid);
    set_Background_Bitmap(picture->Empty() ? nullptr : picture);
}

// Redraws the background under one rectangle, placed as if the picture were spread over the whole
// form, so that parts drawn at different times join without a seam. With no picture it draws
// nothing and leaves the filling to the caller.
void O_Custom_Grid::Paint_Background_Part(const plat::Rect& rect) {
    plat::Canvas* canvas = Picture_Canvas();
    if (canvas == nullptr || f_background_bitmap == nullptr || f_background_bitmap->Empty() ||
        rect.Is_Empty())
        return;
    Fill_Rect_Color(*canvas, rect, Color_());
    // The part of the picture that lies under the rectangle on the form.
    plat::Point offset = ClientToScreen({rect.Left, rect.Top});
    // The offset becomes the rectangle's place within the form's client area. A cell at screen
    // point 350, 260 on a form whose client area starts at 100, 200 has the offset 250, 60.
    // Without a form, the grid's own client area takes the form's place.
    plat::Point form_size{ClientWidth(), ClientHeight()};
    if (plat::Form* form = Parent_Form()) {
        const plat::Point origin = form->ClientToScreen({0, 0});
        offset = plat::Point{offset.X - origin.X, offset.Y - origin.Y};
        form_size = plat::Point{form->ClientWidth(), form->ClientHeight()};
    } else {
        offset = plat::Point{rect.Left, rect.Top};
    }
    // The small bitmap cuts the picture to the rectangle; drawn straight on the canvas, it would
    // cover the neighbouring cells. For the offset 250, 60 and a form of 800 by 600, the picture
    // is laid from -250, -60 to 550, 540.
    plat::Bitmap part(rect.Width(), rect.Height());
    Draw_Bitmap_In_Rect(
        plat::Rect{-offset.X, -offset.Y, form_size.X - offset.X, form_size.Y - offset.Y},
        part.Canvas_(), f_background_bitmap, Logic_False);
    canvas->Draw(rect.Left, rect.Top, part);
}

// ---- Whole, data, rows and columns
// ---------------------------------------------------------------

void O_Custom_Grid::Paint_Grid() {
    // The picture cannot be drawn on now, so the window is asked to paint, and Paint rebuilds
    // everything.
    if (Picture_Canvas() == nullptr) {
        Invalidate();
        return;
    }
    if (FCols.count() == 0) return;
    Paint_Background_Part(ClientRect());
    // Scrolling columns go first and fixed ones after them, so a fixed column stays on top
    // wherever the two overlap. The test against Fixed_Count keeps a fixed column inside the
    // visible range from being painted twice.
    for (int i = FFirst_Visible_Col; i <= FLast_Visible_Col && i < FCols.count(); ++i)
        if (i >= Fixed_Count() && Col_At(i)->Is_Hidden() == Logic_False) Paint_Col(Col_At(i));
    for (int i = 0; i < Fixed_Count(); ++i)
        if (Col_At(i)->Is_Hidden() == Logic_False) Paint_Col(Col_At(i));
    Show_Picture_Part(ClientRect());
}

void O_Custom_Grid::Paint_Data() {
    plat::Canvas* canvas = Picture_Canvas();
    if (canvas == nullptr) {
        Invalidate();
        return;
    }
    if (FCols.count() == 0) return;
    // The headers above the first row stay as they are. The rectangle runs down to the bottom of
    // the client area, so the footers have to be painted again along with the cells.
    const plat::Rect below{0, Get_Row_Top(1), ClientWidth(), ClientHeight()};
    Fill_Rect_Color(*canvas, below, grid_back_color);
    Paint_Background_Part(below);
    for (int i = 0; i < FCols.count(); ++i) {
        O_Column* col = Col_At(i);
        if (!Col_Is_Shown(col)) continue;
        Paint_Col_Cells(col);
        Paint_Col_Footer(col);
    }
    Show_Picture_Part(below);
}

// Repaints one row if it is in view. A row that is hidden or scrolled out is passed over without
// error, so callers such as Change_Current_Row can name the old row without checking where it is.
void O_Custom_Grid::Paint_Row(int row) {
    if (FCols.count() == 0 || Row_Mode_Is_Hidden(row) == Logic_True) return;
    if (Picture_Canvas() == nullptr || row < FFirst_Visible_Row) return;
    // Turns the row number into its place on screen. With row 5 first and no hidden rows, row 7 is
    // at place 3.
    const int k = Visible_Order(row);
    if (k > FHeight_In_Rows) return;
    const plat::Rect strip{0, Get_Row_Top(k), ClientWidth(), Get_Row_Top(k) + FRow_Height};
    Paint_Background_Part(strip);
    for (int i = 0; i < FCols.count(); ++i)
        if (Col_Is_Shown(Col_At(i))) Paint_Col_visible_Cell(Col_At(i), k);
    // The part shown reaches the top of the next row, so anything between the two rows is
    // refreshed as well.
    Show_Picture_Part(plat::Rect{0, Get_Row_Top(k), ClientWidth(), Get_Row_Top(k + 1)});
}

void O_Custom_Grid::Paint_Rows() {
    // Places with no row behind them are skipped here, whereas Paint_Col_Cells goes through every
    // place and paints those as blank cells.
    for (int k = 1; k <= FHeight_In_Rows; ++k)
        if (const int row = Row_At_Visible_Order(k); row > 0) Paint_Row(row);
}

void O_Custom_Grid::Paint_Col(O_Column* col) {
    Paint_Col_Header(col);
    Paint_Col_Cells(col);
    Paint_Col_Footer(col);
}

void O_Custom_Grid::Paint_Col_Cells(O_Column* col) {
    for (int k = 1; k <= FHeight_In_Rows; ++k) Paint_Col_visible_Cell(col, k);
}

void O_Custom_Grid::Paint_Cell(O_Column* col, int row) {
    // The null test has to come before Col_Is_Shown, which reads the column once it has been
    // found.
    if (Picture_Canvas() == nullptr || col == nullptr || !Col_Is_Shown(col)) return;
    if (Row_Mode_Is_Hidden(row) == Logic_True || row < FFirst_Visible_Row) return;
    const int k = Visible_Order(row);
    if (k <= FHeight_In_Rows) Paint_Col_visible_Cell(col, k);
}

// ---- Defaults changed
// ---------------------------------------------------------------------------

int O_Custom_Grid::Defaults_Changed() {
    // Only the grid's own 3D look depends on UseDefaults; the children are told of the change in
    // either case.
    if (UseDefaults()) set_Ctl3D(Get_Session_Defaults(session_id()).F_Edit_Ctrl3D == Logic_True);
    // A copy: a child's handling may change the list of children.
    const std::vector<plat::Control*> children = Controls();
    for (plat::Control* child : children) Pass_Defaults_Changed(child);
    return 0;
}

// ---- Headers
// -------------------------------------------------------------------------------------

plat::Font O_Custom_Grid::Col_Header_Font(const O_Column* col) const {
    // The column's own font counts only when the session does not impose its grid settings and the
    // column does not use the defaults. Measuring and painting both take the font from here, so a
    // fitted width matches the caption as drawn.
    const O_Defaults& defaults = Get_Session_Defaults(session_id());
    return defaults.F_Grid_User_Defined == Logic_True || col->UseDefaults()
               ? Font_From_Text(defaults.F_Grid_Header_Font_astext)
               : col->Head_Font();
}

void O_Custom_Grid::Fit_Col_Caption_Width(O_Column* col) const {
    // Room for the header cell's frame and margins on both sides.
    constexpr int caption_margin = 12;
    // Widens the column to fit the longer of its two captions, so it suits both languages, and
    // does not narrow it. Captions measuring 80 and 95 need 107: a column of 90 becomes 107, and
    // one of 120 stays. Two empty captions change nothing.
    plat::Canvas measure;
    measure.font = Col_Header_Font(col);
    int needed = 0;
    for (T_Language language : {ARABIC, LATIN}) {
        const std::string text = col->Ctrl_Caption(language);
        if (!text.empty()) needed = std::max(needed, measure.Text_Width(text) + caption_margin);
    }
    if (needed > col->Col_Width()) col->set_Col_Width(needed);
}

void O_Custom_Grid::Paint_Col_Header(O_Column* col) {
    plat::Canvas* canvas = Picture_Canvas();
    if (canvas == nullptr || col->Is_Hidden() == Logic_True || col->Line_No() > F_Max_Lines ||
        col->Header_Draw() == Logic_False)
        return;
    const O_Defaults& defaults = Get_Session_Defaults(session_id());
    // Later choices replace earlier ones: the grid's forced colour or the column's own, then the
    // custom style's, then the highlight.
    TColor fill = FHeader_Color_Forced == Logic_True ? FHeader_Color : col->Head_Color();
    if (Is_Custom_Style_Active() && Given(Style_Button_Normal_Color()))
        fill = Style_Button_Normal_Color();
    TColor font_color = Style_Grid_Item_Font_Color();
    // The fill has already been read, while the caption, font and alignment are read afterwards. A
    // caption changed by the handler shows in this paint, but a new head colour has to wait for
    // the next one.
    if (col->On_Paint_Header) col->On_Paint_Header(col);
    // The current column is marked only in a grid of several lines per row, and only while
    // FIn_Grid is set. The sort column of a search grid is marked regardless of both.
    const bool highlighted =
        (F_Max_Lines > 1 && FIn_Grid == Logic_True && Col_At(FCurrent_Col) == col) ||
        Is_Sort_Column(*this, col);
    if (highlighted) {
        fill = Given(Style_Button_Focused_Color()) ? Style_Button_Focused_Color()
                                                   : highlighted_header_color;
        // If this colour is not given, the item font colour is dropped as well and the font keeps
        // its own.
        font_color = Style_Grid_Selected_Font_Color();
    }
    plat::Font font = Col_Header_Font(col);
    if (Given(font_color)) font.Color_ = font_color;
    const bool picture = f_background_bitmap != nullptr && !f_background_bitmap->Empty();
    const bool raised = !highlighted && col->UseDefaults() && defaults.F_Edit_Ctrl3D == Logic_True;
    const plat::Rect rect = Get_Col_Header_Rect(col);
    Paint_Grid_Cell(*canvas, rect, fill, col->Ctrl_Caption(Language()), Language(), IS_NONE,
                    Alignment_Of(col->Header_Alignment()), &font, Bool_To_Logic(picture),
                    Logic_False, 0, 1, Bool_To_Logic(raised), Logic_False);
    Show_Picture_Part(rect);
}

// ---- Cells
// ---------------------------------------------------------------------------------------

int O_Custom_Grid::Row_Paint_State(int row) {
    // The qualified name is needed: inside the class, the plain name would find this one-argument
    // method instead of the free function that decides the state.
    return qzv::Row_Paint_State(Ctrl_Type(), Get_Active_Row(row) == Logic_False,
                                Is_Row_Marked(row) != -1, row == FCurrent_Row);
}

bool O_Custom_Grid::Is_Search_Or_Query_Grid() const {
    return Ctrl_Type() == IS_SEARCH_GRID || Ctrl_Type() == IS_QUERY_GRID;
}

// Paints the cell at place k, whatever row is there. A place past the last row still gets a blank
// cell, which wipes what was drawn there before.
void O_Custom_Grid::Paint_Col_visible_Cell(O_Column* col, int k) {
    if (Picture_Canvas() == nullptr || col->Is_Hidden() == Logic_True ||
        col->Line_No() > F_Max_Lines)
        return;
    const int row = Row_At_Visible_Order(k);
    const plat::Rect rect = Get_visible_Cell_Rect(col, k);
    // A cell the picture shows through is drawn on the picture again, not on its old text.
    Paint_Background_Part(rect);
    Paint_Cell_Data(col, k, row, rect, col->Get_Paint_Color(row));
    // The handler runs after the cell is drawn and before that part is shown, so anything it adds
    // to the picture lies on top and appears with it.
    if (col->On_Paint_Cell) col->On_Paint_Cell(col);
    Show_Picture_Part(rect);
}

// Paints the cell in a colour given by the caller instead of the one from Get_Paint_Color,
// although a custom style can still replace it. The background is not redrawn and On_Paint_Cell is
// not called.
void O_Custom_Grid::Paint_Col_Color_Cell(O_Column* col, int k, plat::Color color) {
    if (Picture_Canvas() == nullptr || col->Is_Hidden() == Logic_True) return;
    plat::Rect rect = Get_visible_Cell_Rect(col, k);
    // Leaves the line at the cell's right edge untouched.
    rect.Right -= FLine_Width;
    Paint_Cell_Data(col, k, Row_At_Visible_Order(k), rect, color);
    Show_Picture_Part(rect);
}

void O_Custom_Grid::Paint_Cell_Data(O_Column* col, int k, int row, plat::Rect rect,
                                    plat::Color fill) {
    // Draws one cell by its kind. Blank places, images and gauges each finish early, and all other
    // kinds end as text or a tick through Paint_Grid_Cell.
    plat::Canvas* canvas = Picture_Canvas();
    if (canvas == nullptr || k < 1 || k > FHeight_In_Rows) return;
    if (row > 0 && Row_Mode_Is_Hidden(row) == Logic_True) return;
    // This holds for the whole current row and not just the cell with the cursor, so the style's
    // focused colour runs across all its cells.
    const bool current = row == FCurrent_Row;
    if (Is_Custom_Style_Active()) {
        const TColor style = current ? Style_Button_Focused_Color() : Style_Grid_Color();
        if (Given(style)) fill = style;
    }
    const bool picture = f_background_bitmap != nullptr && !f_background_bitmap->Empty();
    // This must come before the value is read, since a place outside the rows has no cell to ask.
    // Empty rows of a search grid look the same as places past the end.
    if (row <= 0 || row > Row_Count() ||
        (Ctrl_Type() == IS_SEARCH_GRID && Empty_Row(row) == Logic_True)) {
        Paint_Grid_Cell(*canvas, rect, fill, "", Language(), IS_NONE, taLeft, nullptr, Logic_False,
                        Logic_False, 0, 1, Logic_False, Logic_False);
        return;
    }
    const T_Control_Type kind = col->Ctrl_Type();
    O_Value value(col->Data_Type());
    value.Assign(&col->Get_Cell_Value(Language(), row));
    // Do_Display_Data comes before the text and the tick are taken from the value, so both follow
    // what it leaves there.
    col->Do_Display_Data(row, value);
    std::string text = col->Cell_Paint_Text(row, value);
    const bool ticked = Is_Check_Kind(kind) && value.AsLogic() == Logic_True;
    const plat::Form* form = Parent_Form();
    // A check cell is drawn as focused only if it is the current cell and its editor is the form's
    // active control. Being the current cell is not enough while the focus is elsewhere.
    const bool focused = Is_Check_Kind(kind) && current && Col_At(FCurrent_Col) == col &&
                         form != nullptr && col->Edit_Control() != nullptr &&
                         form->ActiveControl() == col->Edit_Control();
    // The background picture shows through only in rows whose state is 0. Rows in another state
    // are filled, so that their colour can be seen.
    const T_Logic no_fill = Bool_To_Logic(picture && Row_Paint_State(row) == 0);
    if (col->Clear_Empty_Cell() == Logic_True && col->Format().empty_str(text) == Logic_True)
        text.clear();

    if (col->Data_Type() == IS_IMAGE) {
        // The frame is drawn before the stream is examined, so an absent, empty or unreadable
        // image still leaves a proper cell.
        Draw_Cell_Frame(*canvas, rect, F_Cell_Has_Frame == Logic_True, fill, Right_To_Left_Grid());
        T_Stream* stream = value.Asstream();
        if (stream == nullptr || stream->Size() == 0 || !Is_Picture_Stream(stream->Stream_Type()))
            return;
        plat::Bitmap image;
        if (!image.Load_From_Bytes(stream->Bytes())) return;
        if (col->Stretch_Image()) {
            canvas->Stretch_Draw(rect, image);
        } else {
            // Without stretching, the image keeps its size and is cut at the right and bottom. An
            // image of 64 by 48 in a cell of 100 by 20 shows its top left 64 by 20.
            const int w = std::min(rect.Width(), image.Width());
            const int h = std::min(rect.Height(), image.Height());
            canvas->Copy_Rect(plat::Rect{rect.Left, rect.Top, rect.Left + w, rect.Top + h},
                              image.Canvas_(), plat::Rect{0, 0, w, h});
        }
        return;
    }
    if (kind == IS_GAUGE_COLUMN) {
        const bool rtl = Right_To_Left_Grid();
        const long double maximum = col->Gauge_MaxValue();
        // In a right-to-left grid the two colours change places: the whole cell takes the fore
        // colour, and the rectangle from Gauge_Bar_Rect is painted over it in the back colour. A
        // maximum of zero or less keeps the usual order.
        const bool swapped = rtl && maximum > 0;
        Fill_Rect_Color(*canvas, rect, swapped ? col->Gauge_ForeColor() : col->Gauge_BackColor());
        const plat::Rect bar = Gauge_Bar_Rect(rect, value.AsNum(), maximum, rtl);
        if (!bar.Is_Empty())
            Fill_Rect_Color(*canvas, bar,
                            swapped ? col->Gauge_BackColor() : col->Gauge_ForeColor());
        return;
    }
    const O_Defaults& defaults = Get_Session_Defaults(session_id());
    plat::Font font = defaults.F_Grid_User_Defined == Logic_True || col->UseDefaults()
                          ? Font_From_Text(defaults.F_Edit_Font_astext)
                          : col->Cell_Font();
    const TColor font_color =
        current ? Style_Button_Hot_Text_Color() : Style_Grid_Item_Font_Color();
    // With no style colour given, the font keeps the colour that came with it from the defaults or
    // the column.
    if (Given(font_color)) font.Color_ = font_color;
    Paint_Grid_Cell(*canvas, rect, fill, text, Language(), kind,
                    Alignment_Of(col->Cell_Alignment()), &font, no_fill, Bool_To_Logic(focused),
                    ticked ? 1 : 0, col->Get_Active_Cell(row) == Logic_True ? 1 : 0, col->Counter(),
                    F_Cell_Has_Frame);
}

void O_Custom_Grid::Set_row_Color(int row, plat::Color color) {
    if (Valid_row_Location(row) == Logic_False) return;
    // The colour goes into each cell's own record and not into the row's. It is kept for a row out
    // of view too and shows once that row is scrolled in.
    for (O_Column* col : FCols)
        if (O_Cell_Info* info = col->Get_Cell_Info(row)) info->FColor = color;
    Paint_Row(row);
}

void O_Custom_Grid::Set_Cell_Color(O_Column* col, int row, plat::Color color) {
    // A null column or a cell without a record is ignored, and nothing is repainted.
    O_Cell_Info* info = col != nullptr ? col->Get_Cell_Info(row) : nullptr;
    if (info == nullptr) return;
    info->FColor = color;
    Paint_Cell(col, row);
}

// ---- Footers
// -------------------------------------------------------------------------------------

std::string O_Custom_Grid::Footer_Text(O_Column* col, const plat::Font& font) {
    // Gives the text for the footer: nothing if the column draws none, the caption if it is not
    // summed, and otherwise the total. The font must be the one used for painting, because the
    // total is measured with it.
    if (col->Footer_Draw() != Logic_True) return {};
    if (col->Summed() != Logic_True) return Text_Of(col->Footer_Caption(), Language());
    const long double total = col->Summed_Value();
    std::string text = col->Thousand_Separator()
                           ? Format_Num_With_Commas(col->Decimals(), false, total)
                           : Fix_Decimals_Text(Num_To_Text(total), col->Decimals());
    if (col->Data_Type() != IS_NUMBER) return text;
    plat::Canvas measure;
    measure.font = font;
    const int width = measure.Text_Width(text);
    // A total that does not fit shows only asterisks, never a misleading part of it.
    if (width > Get_Col_Footer_Rect(col).Width() - 1)
        text.assign(static_cast<std::size_t>(width), '*');
    return text;
}

void O_Custom_Grid::Paint_Col_Footer(O_Column* col) {
    plat::Canvas* canvas = Picture_Canvas();
    if (canvas == nullptr || col->Is_Hidden() == Logic_True || col->Line_No() > F_Max_Lines ||
        FFooter_Draw != Logic_True)
        return;
    // The handler runs before anything about the footer is read, so its changes to the caption,
    // font or alignment already show in this paint.
    if (col->On_Paint_Footer) col->On_Paint_Footer(col);
    TColor fill = FFooter_Color_Forced == Logic_True ? FFooter_Color : plat::color::btn_face;
    if (Given(Style_Button_Normal_Color())) fill = Style_Button_Normal_Color();
    const O_Defaults& defaults = Get_Session_Defaults(session_id());
    plat::Font font = defaults.F_Grid_User_Defined == Logic_True || col->UseDefaults()
                          ? Font_From_Text(defaults.F_Grid_Footer_Font_astext)
                          : col->Footer_Font();
    if (Given(Style_Grid_Item_Font_Color())) font.Color_ = Style_Grid_Item_Font_Color();
    const plat::Rect rect = Get_Col_Footer_Rect(col);
    Paint_Grid_Cell(*canvas, rect, fill, Footer_Text(col, font), Language(), IS_NONE,
                    Alignment_Of(col->Footer_Alignment()), &font, Logic_False, Logic_False, 0, 1,
                    col->Footer_3d(), Logic_True);
    Show_Picture_Part(rect);
}

// ---- The column's side
// -----------------------------------------------------------------------------

plat::Color O_Column::Set_Forced_Paint_Color(int row, plat::Color* color) {
    // Only the colours set on the cell and on its row are considered here. The caller's colour is
    // overwritten only if one of them yields a forced colour; otherwise it stays and clNone is
    // returned. The pointer may be null when only the result is wanted.
    Cell_Color_Facts facts;
    if (const O_Cell_Info* info = Get_Cell_Info(row)) facts.cell_color = info->FColor;
    if (FParent_Grid != nullptr) {
        if (const O_Row_Info* info = FParent_Grid->Get_Row_Info(row))
            facts.row_color = info->FColor;
    }
    const plat::Color forced = Forced_Cell_Color(facts);
    if (color != nullptr && forced != clNone) *color = forced;
    return forced;
}

plat::Color O_Column::Get_Paint_Color(int row) {
    // Gathers what the choice of colour depends on and leaves the choice itself to
    // Cell_Paint_Color. A column without a grid, or a cell without a record, leaves the related
    // facts at their initial values.
    Cell_Color_Facts facts;
    facts.column_color = Cell_Color();
    const O_Cell_Info* cell = Get_Cell_Info(row);
    if (cell != nullptr) facts.cell_color = cell->FColor;
    facts.uses_defaults = UseDefaults();
    facts.defaults = &Get_Session_Defaults(session_id());
    facts.counter = FCounter == Logic_True;
    // Counted by row number and not by place on screen, so a row keeps its shade while the grid
    // scrolls. Row 4 is even and row 3 is not, and a blank place with no row number does not count
    // as even.
    facts.even_row = row > 0 && row % 2 == 0;
    facts.inactive = cell != nullptr && cell->FActive == Logic_False;
    if (FParent_Grid != nullptr) {
        if (const O_Row_Info* info = FParent_Grid->Get_Row_Info(row))
            facts.row_color = info->FColor;
        facts.grid_type = FParent_Grid->Ctrl_Type();
        facts.current_row = row == FParent_Grid->FCurrent_Row;
        facts.multi_line = FParent_Grid->Max_Lines() > 1;
        facts.marked = FParent_Grid->Is_Row_Marked(row) != -1;
    }
    return Cell_Paint_Color(facts);
}

std::string O_Column::Cell_Paint_Text(int row, const O_Value& value) {
    (void)row;
    // Numbers are written anew from their value with the column's decimals, so the cell does not
    // depend on how the text was stored. Footer_Text formats totals in the same way, which keeps
    // them in line with the cells above.
    if (F_Data_Type == IS_NUMBER) {
        const long double number = value.AsNum();
        return Thousand_Separator() ? Format_Num_With_Commas(Decimals(), false, number)
                                    : Fix_Decimals_Text(Num_To_Text(number), Decimals());
    }
    // A date column shows no date ("0000-00-00" as stored) as an empty cell.
    if (F_Data_Type == IS_DATE && Is_Empty_Value(value.AsText())) return {};
    return value.AsText();
}

}  // namespace qzv
