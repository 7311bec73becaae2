// The tree control (see tree_control.h).
#include "ui/grids/tree_control.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "platform/gui/pictures.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/canvas_helpers.h"

namespace qzv {

namespace {

// Shows a tree as a grid of one column with a visible node in each row, painting the cells itself
// and printing through the same row drawing. Font size and bitmap width set the row height and
// indents, and these with the node texts set the column width, so a change of font recomputes the
// height before the width. Keys and clicks move the grid's row or go to the outline base, which
// holds the nodes and the current one. The bitmap width returned here is one value for all trees
// in the program, and Set_Bitmap only ever raises it.
int& bitmap_width() {
    static int width = 9;
    return width;
}

// A 64-bit key mixed with a value (the finalizer of splitmix64 over their sum).
std::uint64_t Mix_Key(std::uint64_t key, std::uint64_t value) {
    std::uint64_t z = key + 0x9e3779b97f4a7c15ULL + value;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The key mixed with each text and its length.
std::uint64_t Texts_Key(const Text_Lines& texts, std::uint64_t key) {
    for (const Text_Line& t : texts)
        key = Mix_Key(Mix_Key(key, std::hash<std::string_view>{}(t.text)), t.text.size());
    // An empty list leaves the key as it was, so a caller hashing several lists must mix in
    // something that tells them apart.
    return key;
}

// The size the program's node bitmaps have: the folder set 15 pixels, the menu signs 9.
int node_bitmap_size(const std::string& name) {
    const std::string upper = Upper_Text(name);
    if (upper == "TREE_OPEN_MENU" || upper == "TREE_CLOSED_MENU") return 9;
    if (upper == "TREE_OPEN_FOLDER" || upper == "TREE_CLOSED_FOLDER" || upper == "TREE_LEAF")
        return 15;
    // Zero means the name has no fixed size and the picture stays as loaded.
    return 0;
}

// The texts of the node shown: two blanks per text in front, each text after a blank.
std::string shown_text(const Text_Lines& texts) {
    // The texts "10" and "Cash" give four blanks followed by " 10 Cash". Code that looks at the
    // first character has to trim this text first.
    std::string text(2 * static_cast<std::size_t>(texts.count()), ' ');
    for (const Text_Line& t : texts) text += " " + t.text;
    return text;
}

}  // namespace

int Tree_Bitmap_Width() { return bitmap_width(); }

O_CustomTree::O_CustomTree(plat::Component* owner) : plat::Custom_Grid(owner) {}

void O_CustomTree::Create() {
    plat::Custom_Grid::Create();
    f_session_id = Default_Session_Id();
    // With no language yet, the first real one given to set_Language counts as a change. Direction
    // 1 is left to right; the drawing code tests for 0, right to left.
    FLang = LANG_NONE;
    F_Direction = F_Old_Direction = 1;
    SetBounds(Left(), Top(), 121, 97);
    set_Color(plat::color::window);
    set_ParentColor(false);
    set_ColCount(1);
    set_FixedCols(0);
    set_FixedRows(0);
    set_RowCount(0);
    // DrawCell fills the whole cell itself, so the grid's own drawing is switched off.
    set_DefaultDrawing(false);
    set_Options(0);
    set_GridLineWidth(0);
    Create_Popup_Menu();
    Compute_Row_Height();
    FSelected_Node_Color = plat::color::silver;
    FBoldOnSelect = Logic_True;
    set_image_shape(isFolder);
    Refresh_Column_Width();
}

void O_Tree::Create() {
    O_CustomTree::Create();
    // With a horizontal bar present, Refresh_Column_Width measures the rows; without one the
    // column is just as wide as the client area.
    set_ScrollBars(plat::Scroll_Bars::both);
}

void O_CustomTree::Loaded() {
    plat::Custom_Grid::Loaded();
    // Get(0) needs at least one node, so an empty tree gets no current node here.
    if (ItemCount() > 0) Set_Current_Silently(Get(0));
    Reset_Row_Count();
    Refresh_Column_Width();
}

void O_CustomTree::Create_Popup_Menu() {
    FPopupMenu = plat::Make<O_PopupMenu>(this);
    FPopupMenu->Add_Menu("_TREE_EXPAND_ALL", "توسيع كلي", "Expand All",
                         [this](plat::Component*) { FullExpand(); });
    FPopupMenu->Add_Menu("_TREE_COLLAPS_ALL", "طي كلي", "Collapse All",
                         [this](plat::Component*) { FullCollapse(); });
    FBoldOnSelect = Logic_True;
    set_PopupMenu(FPopupMenu);
}

// ---- Bitmaps

void O_CustomTree::set_image_shape(t_node_image_shape shape) {
    f_image_shape = shape;
    if (shape == isFolder) {
        Set_Bitmap(tbtClose, "TREE_CLOSED_FOLDER");
        Set_Bitmap(tbtOpen, "TREE_OPEN_FOLDER");
        Set_Bitmap(tbtLeaf, "TREE_LEAF");
    } else {
        // Going from folders to menu signs does not narrow the space kept for the picture: it
        // stays at least 15 wide and the 9 pixel sign is centred in it.
        Set_Bitmap(tbtOpen, "TREE_OPEN_MENU");
        Set_Bitmap(tbtClose, "TREE_CLOSED_MENU");
        Set_Bitmap(tbtLeaf, "TREE_OPEN_MENU");
    }
    Invalidate();
}

void O_CustomTree::Set_Bitmap(T_Tree_Bmp_Type type, const std::string& name) {
    plat::Bitmap loaded;
    // A picture that cannot be loaded leaves the bitmap of this type as it was.
    if (!plat::Load_Named_Bitmap(name, loaded)) return;
    // The layer draws its named pictures on a common square; the node bitmaps keep their size.
    if (const int size = node_bitmap_size(name); size > 0 && size != loaded.Width()) {
        plat::Bitmap sized(size, size);
        // Transparency is off while copying so that the background pixels are copied too. Their
        // colour is then carried over to the resized bitmap, which needs it to be drawn
        // transparent later.
        loaded.set_Transparent(false);
        sized.Canvas_().Stretch_Draw(plat::Rect{0, 0, size, size}, loaded);
        sized.set_Transparent_Color(loaded.Transparent_Color());
        loaded = sized;
    }
    loaded.set_Transparent(true);
    plat::Bitmap& target = type == tbtOpen ? F_OpenBmp : type == tbtClose ? F_ClosedBmp : F_Leaf;
    target = loaded;
    bitmap_width() = std::max(bitmap_width(), loaded.Width());
}

// ---- Sizes

void O_CustomTree::Compute_Row_Height() {
    // Points to pixels, 72 points to the inch: size 15 at 96 pixels per inch gives 20. The item
    // height is then 20 * 120 / 100 + 12 = 36.
    f_row_height = Mul_Div(Font_().Size, Screen_PPI_Y(), 72);
    FItemHeight = Mul_Div(f_row_height, 120, 100) + 12;
    set_DefaultRowHeight(FItemHeight);
}

void O_CustomTree::set_ItemHeight(int height) {
    (void)height;
    // The requested height has no effect; the row height is worked out again from the font.
    Compute_Row_Height();
}

void O_CustomTree::set_row_height(int height) {
    // Zero would divide by zero below. The height set here lasts until Compute_Row_Height next
    // runs, for instance on a font change.
    if (height <= 0) return;
    f_row_height = height;
    set_RowCount(ClientHeight() / height);
}

void O_CustomTree::Font_Changed() {
    plat::Custom_Grid::Font_Changed();
    // The height comes first because the indents in the column width are built from f_row_height.
    Compute_Row_Height();
    Refresh_Column_Width();
}

void O_CustomTree::Resize() {
    plat::Custom_Grid::Resize();
    Refresh_Column_Width();
}

void O_CustomTree::set_DottedLine(bool on) {
    FDottedLine = on;
    Invalidate();
}

void O_CustomTree::set_Selected_Node_Color(plat::Color c) {
    FSelected_Node_Color = c;
    Invalidate();
}

// Levels count from 1. With a row height of 20 and bitmaps 15 wide, half is 10 and each level adds
// 10 + 7 + 2 = 19, so levels 1, 2 and 3 lie at 10, 29 and 48.
int O_CustomTree::Indent(int level) const {
    const int half = f_row_height / 2;
    return half + (level - 1) * (half + bitmap_width() / 2 + 2);
}

int O_CustomTree::Node_Texts_Width(O_TreeNode& node) {
    const plat::Font& font = Font_();
    // Only what affects the text width is compared, so a new font colour keeps the cached widths.
    // A zero key forces the font to be taken.
    if (f_measure.font.Name != font.Name || f_measure.font.Size != font.Size ||
        f_measure.font.Style != font.Style || f_measure_font_key == 0) {
        f_measure.font = font;
        f_measure_font_key =
            Texts_Key({font.Name, std::to_string(font.Size) + "/" + std::to_string(font.Style)}, 1);
    }
    // The key of the texts in this font: a 64-bit hash over the texts with their separations.
    std::uint64_t key = f_measure_font_key;
    for (const Text_Lines* texts : {&node.FATexts, &node.FLTexts}) {
        key = Texts_Key(*texts, key);
        // The count separates the two lists: without it, a text held only in the first list would
        // give the same key as that text held only in the second.
        key = Mix_Key(key, static_cast<std::uint64_t>(texts->count()));
    }
    // The width is cached in the node and checked by its key, so a changed text or font is
    // measured again without anyone having to reset the node. A negative width means not measured
    // yet.
    if (node.f_texts_width >= 0 && node.f_texts_key == key) return node.f_texts_width;
    auto sum = [&](const Text_Lines& texts) {
        int width = 0;
        for (const Text_Line& t : texts) width += f_measure.Text_Width(t.text) + 3;
        return width;
    };
    node.f_texts_key = key;
    // The wider of the two languages is taken, so the result does not depend on the language
    // shown.
    node.f_texts_width = std::max(sum(node.FATexts), sum(node.FLTexts));
    return node.f_texts_width;
}

// Adds up the same way as Node_Texts_Width, with 3 pixels per text and the wider language.
// Widest_Row_Width relies on the result never being below the measured width; a smaller one could
// make it skip the widest row.
int O_CustomTree::Node_Texts_Bound(const O_TreeNode& node) {
    f_bound.set_Font(Font_());
    auto sum = [&](const Text_Lines& texts) {
        int width = 0;
        for (const Text_Line& t : texts) width += f_bound.Bound(t.text) + 3;
        return width;
    };
    return std::max(sum(node.FATexts), sum(node.FLTexts));
}

// Equals Indent(level) + half + bitmap width, the offset where Draw_Node_Row has finished the
// picture. With the row height 20 and bitmap 15 used for Indent, level 2 gives 20 + 19 + 15 = 54.
int O_CustomTree::Node_Lead_Width(const O_TreeNode& node) const {
    const int half = f_row_height / 2;
    return 2 * half + (node.Level() - 1) * (half + bitmap_width() / 2 + 2) + bitmap_width();
}

int O_CustomTree::GetNodeDisplayWidth(O_TreeNode* node) {
    if (node == nullptr) return 0;
    return Node_Lead_Width(*node) + Node_Texts_Width(*node);
}

int O_CustomTree::Widest_Row_Width(int least) {
    // Each row's bound; only a row whose bound passes the widest width found so far can be the
    // widest, so the rows are measured widest bound first until no bound passes.
    std::vector<std::pair<int, O_TreeNode*>> bounds;
    for (int row = 0; row < Row_Count(); ++row) {
        // The node is used without a null test, so each row below Row_Count must have one.
        O_TreeNode* node = GetVisibleNode(row);
        const int bound = Node_Lead_Width(*node) + Node_Texts_Bound(*node);
        if (bound > least) bounds.emplace_back(bound, node);
    }
    const auto lower = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::make_heap(bounds.begin(), bounds.end(), lower);
    int widest = least;
    // With least 100 and bounds 180, 150 and 120, the first row may measure 160; 150 does not pass
    // that, so the other two are never measured.
    while (!bounds.empty() && bounds.front().first > widest) {
        std::pop_heap(bounds.begin(), bounds.end(), lower);
        widest = std::max(widest, GetNodeDisplayWidth(bounds.back().second));
        bounds.pop_back();
    }
    return widest;
}

void O_CustomTree::Refresh_Column_Width() {
    if (FSettingWidth || ColCount() < 1) return;
    // Setting the column width can lead back here through Resize; the flag ends such a nested call
    // at once.
    FSettingWidth = true;
    const plat::Scroll_Bars bars = ScrollBars();
    int width = ClientWidth();
    // The client width goes in as the least value, so measuring can only widen the column. While
    // either flag is set, the rows are not measured and the column takes the client width.
    if ((bars == plat::Scroll_Bars::horizontal || bars == plat::Scroll_Bars::both) &&
        !FBlockInsert && !FIgnoreScrollResize)
        width = Widest_Row_Width(width);
    if (width != ColWidths(0)) set_ColWidths(0, width);
    FSettingWidth = false;
}

// ---- View hooks

void O_CustomTree::Move_Row(int row) {
    if (row >= 0 && row < RowCount()) set_Row(row);
}

void O_CustomTree::Set_Row_Count(int count) {
    // A call made while the count is being set returns without effect.
    if (FSettingHeight) return;
    FSettingHeight = true;
    if (count != RowCount()) set_RowCount(count);
    FSettingHeight = false;
}

void O_CustomTree::Refresh_View() {
    Refresh_Column_Width();
    Invalidate();
}

// ---- Language

void O_CustomTree::set_Language(T_Language language) {
    // Taken before the base class receives the new language, since FLang may already hold it
    // afterwards.
    const bool changed = language != FLang;
    O_Tree_Outline::set_Language(language);
    F_Old_Direction = F_Direction;
    F_Direction = Get_Lang_Direction(language);
    // Mirrors the tree within its parent when the direction turns: in a parent 500 wide, a tree at
    // 20 with width 100 moves to 380.
    if (changed && Parent() != nullptr && F_Direction != F_Old_Direction)
        SetBounds(Parent()->ClientWidth() - Left() - Width(), Top(), Width(), Height());
    set_BiDiMode(F_Direction == 0 ? plat::BiDi_Mode::right_to_left
                                  : plat::BiDi_Mode::left_to_right);
    Refresh_Column_Width();
    const auto bar = plat::Scroll_Kind::horizontal;
    // Mirrors the scroll position within its range, so 30 of 0 to 100 becomes 70. The column width
    // is refreshed first because the range can depend on it.
    if (F_Direction != F_Old_Direction && Scroll_Max(bar) > Scroll_Min(bar))
        set_Scroll_Pos(bar, Scroll_Max(bar) + Scroll_Min(bar) - Scroll_Pos(bar));
    if (FPopupMenu != nullptr) FPopupMenu->set_Language(language);
    Invalidate();
}

void O_CustomTree::Expand_Node(O_TreeNode* node) {
    O_Tree_Outline::Expand_Node(node);
    const auto bar = plat::Scroll_Kind::horizontal;
    // Right to left, rows begin at the right edge, so the view goes to the far end of the bar to
    // keep their start visible.
    if (F_Direction == 0) set_Scroll_Pos(bar, Scroll_Max(bar));
}

// ---- Drawing

void O_CustomTree::set_background_bitmap(plat::Bitmap* bitmap) {
    // Only the pointer is kept: the bitmap must outlive its use here, or be replaced by null
    // first.
    f_background_bitmap = bitmap;
    Invalidate();
}

void O_CustomTree::Paint(plat::Canvas& canvas) {
    plat::Custom_Grid::Paint(canvas);
    if (f_background_bitmap == nullptr || f_background_bitmap->Empty()) return;
    // The rows cover the picture; it shows below the last row.
    const plat::Rect client = ClientRect();
    int rows_bottom = client.Top;
    if (RowCount() > 0) {
        const plat::Rect last = CellRect(0, RowCount() - 1);
        // An empty rectangle means the last row is not in view; the rows then count as reaching
        // the bottom and no picture is drawn.
        rows_bottom = last.Bottom > last.Top ? last.Bottom : client.Bottom;
    }
    if (rows_bottom >= client.Bottom) return;
    // The picture is stretched over the whole client area and only its lower part copied, so its
    // scale does not depend on the number of rows. With a height of 300 and rows ending at 120,
    // the lower 180 pixels are used.
    plat::Bitmap stretched(client.Width(), client.Height());
    stretched.Canvas_().Stretch_Draw(plat::Rect{0, 0, client.Width(), client.Height()},
                                     *f_background_bitmap);
    const plat::Rect below{client.Left, rows_bottom, client.Right, client.Bottom};
    canvas.Copy_Rect(below, stretched.Canvas_(),
                     plat::Rect{0, rows_bottom - client.Top, client.Width(), client.Height()});
}

void O_CustomTree::DrawCell(int col, int row, const plat::Rect& rect, unsigned state) {
    plat::Custom_Grid::DrawCell(col, row, rect, state);
    if (plat::Canvas* canvas = Paint_Canvas())
        Draw_Node_Row(*canvas, ItemCount() > 0 ? GetVisibleNode(row) : nullptr, rect, false,
                      ClientWidth());
}

// Serves both the screen and Print_Tree; printing leaves out the highlight and bold of the current
// node. The fills come first because lines, picture and texts are drawn over them.
void O_CustomTree::Draw_Node_Row(plat::Canvas& canvas, O_TreeNode* node, const plat::Rect& rect,
                                 bool printing, int client_width) {
    Fill_Rect_Color(canvas, rect, Color_());
    if (node == nullptr) return;
    const bool rtl = F_Direction == 0;
    const bool current = node == FSelectedItem && !printing;
    if (current)
        Fill_Rect_Color(canvas, plat::Rect{0, rect.Top, client_width - 2, rect.Bottom},
                        FSelected_Node_Color);

    // Offsets from the cell's left edge, or from its right edge right to left.
    auto x_at = [&](int offset) { return rtl ? rect.Right - 1 - offset : rect.Left + offset; };
    const int half = f_row_height / 2;
    const int b = bitmap_width();
    const int level = node->Level();
    const int middle = rect.Top + rect.Height() / 2;
    canvas.font = Font_();
    // The height the text leaves free, used to inset the picture: a row of 36 with text 24 high
    // gives 10, so 5 above and 5 below.
    const int gap = rect.Height() - canvas.Text_Height("0") - 2;

    canvas.pen = plat::Pen{plat::color::black, 1,
                           FDottedLine ? plat::Pen_Style::dot : plat::Pen_Style::solid};
    auto line = [&](int x1, int y1, int x2, int y2) {
        canvas.Move_To(x1, y1);
        canvas.Line_To(x2, y2);
    };
    // Walks up the ancestors and stops before the root, which has no line. An ancestor with a
    // later sibling needs its vertical line carried through this row to reach that sibling.
    for (const O_TreeNode* a = node->FParent; a != nullptr && a->FParent != nullptr; a = a->FParent)
        if (a->Next_Sibling() != nullptr) {
            const int x = x_at(Indent(a->Level()));
            line(x, rect.Top, x, rect.Bottom);
        }
    const int x = x_at(Indent(level));
    // The node's own line ends at the middle when no sibling follows, which forms the corner of
    // the branch.
    line(x, rect.Top, x, node->Next_Sibling() != nullptr ? rect.Bottom : middle);
    line(x, middle, rtl ? x - half : x + half, middle);
    if (node->Count() > 0 && node->FState) {
        // This offset equals Indent(level + 1), so the short line meets the children's vertical
        // line in the next row: 10 + 10 + 7 + 2 = 29 in the example at Indent.
        const int sx = x_at(Indent(level) + half + b / 2 + 2);
        line(sx, rect.Bottom - gap / 2, sx, rect.Bottom);
    }
    int edge = Indent(level) + half;

    // The bitmap in a box b wide at the drawing edge.
    plat::Bitmap& picture = node->HasChildren()
                                ? (node->FState && node->Count() > 0 ? F_OpenBmp : F_ClosedBmp)
                                : F_Leaf;
    const int inset = gap / 2;
    const int box_left = rtl ? rect.Right - edge - b : rect.Left + edge;
    const plat::Rect box{box_left, rect.Top + inset, box_left + b, rect.Bottom - inset};
    if (!picture.Empty()) {
        // A picture that fits is centred at its own size, a 9 pixel sign in a 15 pixel box
        // starting 3 pixels in; a larger one is squeezed into the box.
        if (picture.Width() <= box.Width() && picture.Height() <= box.Height())
            canvas.Draw(box.Left + (box.Width() - picture.Width()) / 2,
                        box.Top + (box.Height() - picture.Height()) / 2, picture);
        else
            canvas.Stretch_Draw(box, picture);
    }
    // The space is used up even when there is no picture, so the texts of a level stay aligned.
    edge += b;

    // The texts, framed for top-level nodes and for "-" nodes.
    const std::string text = shown_text(node->Texts());
    const plat::Rect text_box =
        rtl ? plat::Rect{4, rect.Top, rect.Right - edge - 6, rect.Bottom}
            : plat::Rect{rect.Left + edge + 4, rect.Top, client_width - 6, rect.Bottom};
    if (level == 1)
        Draw_Bevel(canvas, 0, 2, 2, text_box);
    else if (Trim_Text(text).starts_with("-"))
        Draw_Bevel(canvas, 0, 1, 2, text_box);
    plat::Font font = Font_();
    font.Set(plat::font_style::bold, current && FBoldOnSelect == Logic_True);
    // The colour none stands for no colour of the node's own, and the control's font colour
    // remains.
    if (node->F_Color != plat::color::none) font.Color_ = node->F_Color;
    Draw_Text_In_Rect(canvas, text_box, text, Logic_False, FLang, rtl ? taRight : taLeft, &font);
}

// ---- Keys and mouse

O_TreeNode* O_CustomTree::GetItem(int x, int y) const {
    if (ItemCount() == 0) return nullptr;
    int col = -1, row = -1;
    O_TreeNode* node = MouseToCell(x, y, col, row) ? GetVisibleNode(row) : nullptr;
    // A point on no row answers the root node, so callers must be ready for a node that is not
    // displayed.
    return node != nullptr ? node : RootNode();
}

void O_CustomTree::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    namespace vk = plat::vk;
    const bool ctrl = (shift & plat::shift::ctrl) != 0;
    // The tree's own moves start from the current row; the grid must not move it first.
    const bool own = key == vk::end || key == vk::home || key == vk::left || key == vk::right ||
                     (ctrl && (key == vk::up || key == vk::down || key == vk::multiply));
    if (own) {
        // Called on WinControl directly to pass over the grid's handling. A key set to 0 on the
        // way counts as consumed, and the tree then makes no move.
        plat::WinControl::KeyDown(key, shift);
        if (key != 0) Tree_Key_Down(key, shift);
        return;
    }
    // The grid takes the keys it moves by; the node of the row it moved to becomes current (a
    // key consumed by the events left the row, and so the current node, where it was).
    const plat::Key_Code original = key;
    plat::Custom_Grid::KeyDown(key, shift);
    if (original != 0) Tree_Key_Down(original, shift);
}

void O_CustomTree::KeyPress(char32_t& key) {
    // A key the tree has used is set to 0 and does not reach the grid.
    if (Tree_Key_Press(key)) {
        key = 0;
        return;
    }
    plat::Custom_Grid::KeyPress(key);
}

void O_CustomTree::Click() {
    // The node is selected before the inherited click, so what runs there already finds it
    // current.
    if (O_TreeNode* node = Get_Focused_Node()) Select_Node(node);
    plat::Custom_Grid::Click();
}

void O_CustomTree::DblClick() {
    plat::Custom_Grid::DblClick();
    Toggle_Current();
}

// ---- Printing

void O_CustomTree::Print_Tree() {
    if (Row_Count() == 0 || !Has_Printers()) return;
    // Expanding comes before measuring because the width and the picture's height both cover the
    // rows then visible. The tree stays expanded after printing.
    FullExpand();
    const int width = Widest_Row_Width(0);
    if (width == 0) return;
    const int row_height = DefaultRowHeight();
    plat::Bitmap picture(width, Row_Count() * row_height);
    // The picture's width is passed as the client width, so the text boxes reach across the whole
    // picture and not just the window's visible part.
    for (int row = 0; row < Row_Count(); ++row)
        Draw_Node_Row(picture.Canvas_(), GetVisibleNode(row),
                      plat::Rect{0, row * row_height, width, (row + 1) * row_height}, true, width);
    if (!Begin_Print_Doc()) return;
    try {
        plat::Printer& printer = Program_Printer();
        const int ppi = printer.PixelsPerInch();
        // Scaled from screen to printer resolution to keep the physical size: 480 pixels at 96 per
        // inch become 3000 at 600 per inch.
        printer.Canvas_().Stretch_Draw(
            plat::Rect{0, 0, Mul_Div(picture.Width(), ppi, Screen_PPI_X()),
                       Mul_Div(picture.Height(), ppi, Screen_PPI_Y())},
            picture);
    } catch (...) {
        // The begun document is ended on this path too before the error goes on to the caller.
        End_Print_Doc();
        throw;
    }
    End_Print_Doc();
}

}  // namespace qzv
