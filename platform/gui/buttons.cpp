// Check box, radio group, progress bar (QCheckBox, QGroupBox with QRadioButtons, QProgressBar),
// and the drawn speed button and bevel frame.
#include "platform/gui/buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/native_look_p.h"

namespace qzv::plat {

// ---------------------------------------------------------------- Check_Box

struct Check_Box::Impl {
    QCheckBox* box = nullptr;
};

Check_Box::Check_Box(Component* owner) : WinControl(owner), impl_(std::make_unique<Impl>()) {
    impl_->box = new QCheckBox();
    // clicked comes from the user only (mouse or Space), never from setChecked.
    QObject::connect(impl_->box, &QCheckBox::clicked, [this] { Guarded([this] { Click(); }); });
    win_impl().Host_Native(*this, impl_->box);
    No_Native_Menu(impl_->box);
    // The last argument says whether the background is filled; the colour and transparency hooks
    // below pass it again as the opposite of Transparent().
    Set_Fill_Color(impl_->box, Color_(), true);
    set_TabStop(true);
    SetBounds(0, 0, 97, 17);
}

Check_Box::~Check_Box() = default;

bool Check_Box::Checked() const { return impl_->box->isChecked(); }
void Check_Box::set_Checked(bool v) { impl_->box->setChecked(v); }
void Check_Box::Caption_Changed() { impl_->box->setText(To_Q(Caption())); }

namespace {
// A button shows its whole caption when it is as wide as it asks to be and at least one line
// of its font high.
bool shows_whole(const QAbstractButton& button) {
    return button.width() >= button.sizeHint().width() &&
           button.height() >= button.fontMetrics().height();
}
}  // namespace

bool Check_Box::Shows_Whole_Caption() const { return shows_whole(*impl_->box); }

void Check_Box::Color_Changed() {
    Set_Fill_Color(impl_->box, Color_(), !Transparent());
    WinControl::Color_Changed();
}

void Check_Box::Transparent_Changed() {
    Set_Fill_Color(impl_->box, Color_(), !Transparent());
    WinControl::Transparent_Changed();
}

// ---------------------------------------------------------------- Radio_Group

struct Radio_Group::Impl {
    QGroupBox* frame = nullptr;
    QGridLayout* grid = nullptr;
    // The id of a button in this group is its index in items_, buttons and fonts; build_buttons
    // keeps the four in step.
    QButtonGroup group;
    std::vector<QRadioButton*> buttons;
    std::vector<std::optional<Font>> fonts;  // a button's own font, else the group's
};

Radio_Group::Radio_Group(Component* owner) : WinControl(owner), impl_(std::make_unique<Impl>()) {
    impl_->frame = new QGroupBox();
    impl_->grid = new QGridLayout(impl_->frame);
    impl_->grid->setContentsMargins(8, 2, 8, 2);
    impl_->group.setExclusive(true);
    QObject::connect(&impl_->group, &QButtonGroup::idClicked,
                     [this](int) { Guarded([this] { Click(); }); });
    win_impl().Host_Native(*this, impl_->frame);
    No_Native_Menu(impl_->frame);
    Set_Fill_Color(impl_->frame, Color_(), true);
    set_TabStop(true);
    SetBounds(0, 0, 185, 105);
}

Radio_Group::~Radio_Group() = default;

// Makes the radio buttons anew from items_ and columns_. The checked index is read first, since
// deleting the buttons loses it, and is set again at the end if an item still has that index: with
// item 3 checked and the list cut to three items, nothing is checked afterwards.
void Radio_Group::build_buttons() {
    const int index = ItemIndex();
    for (QRadioButton* b : impl_->buttons) {
        impl_->group.removeButton(b);
        delete b;
    }
    impl_->buttons.clear();
    // The fonts outlive the buttons: after a change of columns the size is the same and each entry
    // is kept, while set_Items has cleared them before it comes here.
    impl_->fonts.resize(items_.size());
    const int n = static_cast<int>(items_.size());
    // Rounded up so that the last items find a place: 5 items in 2 columns give (5 + 2 - 1) / 2 =
    // 3 rows. Without items the loop does not run, so the zero is never divided by.
    const int rows = n == 0 ? 0 : (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i) {
        auto* b = new QRadioButton(To_Q(items_[i]), impl_->frame);
        b->setContextMenuPolicy(Qt::NoContextMenu);
        b->setFocusPolicy(Qt::StrongFocus);
        // A button holds the focus, so its keys pass through the group's own key handling, as
        // the group's frame's do: Tab goes to the form's next control, not along Qt's chain.
        b->installEventFilter(win_impl().filter);
        if (const auto& own = impl_->fonts[static_cast<std::size_t>(i)]) b->setFont(To_QFont(*own));
        impl_->group.addButton(b, i);
        // Items run down a column before the next one starts: with 3 rows, item 2 is in row 2 of
        // column 0 and item 3 in row 0 of column 1.
        impl_->grid->addWidget(b, i % rows, i / rows);
        b->show();
        impl_->buttons.push_back(b);
    }
    set_ItemIndex(index < n ? index : -1);
}

void Radio_Group::set_Items(const std::vector<std::string>& items) {
    items_ = items;
    // New items start without fonts of their own, so a font set for an old item does not pass to
    // the new one at its index.
    impl_->fonts.assign(items_.size(), std::nullopt);
    build_buttons();
}

// QButtonGroup answers -1 when no button is checked, which is also the index that set_ItemIndex
// takes to clear the group.
int Radio_Group::ItemIndex() const { return impl_->group.checkedId(); }

void Radio_Group::set_ItemIndex(int index) {
    // An index out of range leaves the choice as it is; -1 is let through, as it clears the group.
    if (index < -1 || index >= static_cast<int>(impl_->buttons.size())) return;
    if (index >= 0) {
        impl_->buttons[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: let go of that rule for the moment.
    impl_->group.setExclusive(false);
    for (QRadioButton* b : impl_->buttons) b->setChecked(false);
    impl_->group.setExclusive(true);
}

void Radio_Group::set_Columns(int n) {
    // Fewer than one column is refused, because build_buttons divides by this number.
    if (n < 1 || n == columns_) return;
    columns_ = n;
    build_buttons();
}

Font Radio_Group::Button_Font(int index) const {
    // An index without an item answers the group's font, as a button without a font of its own
    // does.
    if (index < 0 || index >= static_cast<int>(impl_->fonts.size())) return Font_();
    const auto& own = impl_->fonts[static_cast<std::size_t>(index)];
    return own ? *own : Font_();
}

void Radio_Group::set_Button_Font(int index, const Font& f) {
    if (index < 0 || index >= static_cast<int>(impl_->buttons.size())) return;
    impl_->fonts[static_cast<std::size_t>(index)] = f;
    impl_->buttons[static_cast<std::size_t>(index)]->setFont(To_QFont(f));
}

bool Radio_Group::Button_Enabled(int index) const {
    return index >= 0 && index < static_cast<int>(impl_->buttons.size()) &&
           impl_->buttons[static_cast<std::size_t>(index)]->isEnabled();
}

void Radio_Group::set_Button_Enabled(int index, bool v) {
    if (index >= 0 && index < static_cast<int>(impl_->buttons.size()))
        impl_->buttons[static_cast<std::size_t>(index)]->setEnabled(v);
}

bool Radio_Group::Button_Shows_Whole(int index) const {
    if (index < 0 || index >= static_cast<int>(impl_->buttons.size())) return false;
    // Qt lays out lazily, so the buttons may still have old sizes; this makes the pending layout
    // happen before the size is compared.
    impl_->grid->activate();
    return shows_whole(*impl_->buttons[static_cast<std::size_t>(index)]);
}

// Group_Button holds just a group and an index, and the items can change under it. The other
// methods therefore ask here first; for a missing item they answer empty or false, and their
// setters do nothing.
bool Group_Button::Exists() const {
    return group_ != nullptr && index_ >= 0 && index_ < static_cast<int>(group_->Items().size());
}

std::string Group_Button::Caption() const {
    return Exists() ? group_->Items()[static_cast<std::size_t>(index_)] : std::string();
}

bool Group_Button::Checked() const { return Exists() && group_->ItemIndex() == index_; }

void Group_Button::set_Checked(bool v) {
    // Without the comparison, unchecking a button that is not checked would go on to set index -1
    // and clear the choice of another button.
    if (!Exists() || v == Checked()) return;
    group_->set_ItemIndex(v ? index_ : -1);
}

bool Group_Button::Enabled() const { return Exists() && group_->Button_Enabled(index_); }

void Group_Button::set_Enabled(bool v) {
    if (Exists()) group_->set_Button_Enabled(index_, v);
}

void Radio_Group::Caption_Changed() { impl_->frame->setTitle(To_Q(Caption())); }

void Radio_Group::Color_Changed() {
    Set_Fill_Color(impl_->frame, Color_(), !Transparent());
    WinControl::Color_Changed();
}

// A see-through group shows its parent behind the buttons.
void Radio_Group::Transparent_Changed() {
    Set_Fill_Color(impl_->frame, Color_(), !Transparent());
    WinControl::Transparent_Changed();
}

// ---------------------------------------------------------------- Progress_Bar

struct Progress_Bar::Impl {
    QProgressBar* bar = nullptr;
};

Progress_Bar::Progress_Bar(Component* owner) : WinControl(owner), impl_(std::make_unique<Impl>()) {
    impl_->bar = new QProgressBar();
    impl_->bar->setTextVisible(false);
    win_impl().Host_Native(*this, impl_->bar);
    No_Native_Menu(impl_->bar);
    apply();
    SetBounds(0, 0, 150, 17);
}

Progress_Bar::~Progress_Bar() = default;

// Brings the native bar in line with the fields. An empty range of 0 to 0 is Qt's sign for a busy
// bar; position_ is not touched by it, so the bar returns to its old place when the marquee ends.
void Progress_Bar::apply() {
    if (marquee_) {
        impl_->bar->setRange(0, 0);
        return;
    }
    // The range goes first, since QProgressBar ignores a value outside its current range.
    impl_->bar->setRange(min_, max_);
    impl_->bar->setValue(position_);
}

void Progress_Bar::set_Min(int v) {
    min_ = v;
    // The other limit gives way, so that min_ <= max_ holds before std::clamp, which requires it.
    // With a range of 0 to 100 and position 50, a minimum of 120 makes all three 120.
    if (max_ < min_) max_ = min_;
    position_ = std::clamp(position_, min_, max_);
    apply();
}

void Progress_Bar::set_Max(int v) {
    max_ = v;
    // The same rule from the other side: the newest limit stands and the minimum is pulled down to
    // it.
    if (min_ > max_) min_ = max_;
    position_ = std::clamp(position_, min_, max_);
    apply();
}

void Progress_Bar::set_Position(int v) {
    position_ = std::clamp(v, min_, max_);
    apply();
}

void Progress_Bar::set_Marquee(bool v) {
    marquee_ = v;
    apply();
}

// ---------------------------------------------------------------- Speed_Button

Speed_Button::Speed_Button(Component* owner) : WinControl(owner) {
    set_ParentColor(true);
    set_Tab_After_Siblings(true);
    SetBounds(0, 0, 23, 22);
}

void Speed_Button::set_Glyph(const Bitmap& b) {
    glyph_ = b;
    Invalidate();
}
void Speed_Button::set_NumGlyphs(int n) {
    // At least 1, because the glyph's width is divided by this number; at most 4, because Paint
    // knows four states, at indexes 0 to 3.
    num_glyphs_ = std::clamp(n, 1, 4);
    Invalidate();
}
void Speed_Button::set_Flat(bool v) {
    flat_ = v;
    Invalidate();
}
void Speed_Button::set_Layout(Button_Layout l) {
    layout_ = l;
    Invalidate();
}
void Speed_Button::set_Margin(int m) {
    // Negative values all become -1, which tells Paint to work the margin out itself; the spacing
    // below follows the same rule.
    margin_ = std::max(-1, m);
    Invalidate();
}
void Speed_Button::set_Spacing(int s) {
    spacing_ = std::max(-1, s);
    Invalidate();
}

// Lets the other down buttons with this group index on the same parent rise. It writes down_
// directly, because set_Down would refuse to raise a button whose group does not allow all up.
void Speed_Button::raise_others() {
    if (Parent() == nullptr || group_index_ == 0) return;
    for (Control* c : Parent()->Controls()) {
        auto* b = dynamic_cast<Speed_Button*>(c);
        if (b == nullptr || b == this || b->group_index_ != group_index_ || !b->down_) continue;
        b->down_ = false;
        b->Invalidate();
    }
}

void Speed_Button::set_Down(bool v) {
    // A button outside a group cannot stay down; it only looks sunk while it is pressed.
    if (group_index_ == 0) v = false;
    if (v == down_) return;
    // The down button of a group rises only when the group allows all up.
    if (down_ && !allow_all_up_) return;
    // This button is marked down before the others rise; raise_others skips it, so just one button
    // of the group stays down.
    down_ = v;
    if (v) raise_others();
    Invalidate();
}

void Speed_Button::set_GroupIndex(int g) {
    group_index_ = g;
    if (g == 0)
        down_ = false;
    else if (down_)
        raise_others();
    Invalidate();
}

void Speed_Button::set_AllowAllUp(bool v) {
    allow_all_up_ = v;
    // The whole group shares the setting.
    if (Parent() == nullptr || group_index_ == 0) return;
    for (Control* c : Parent()->Controls()) {
        auto* b = dynamic_cast<Speed_Button*>(c);
        if (b != nullptr && b->group_index_ == group_index_) b->allow_all_up_ = v;
    }
}

// The down state changes before the base class handles the click, so code run from there sees the
// new state. Clicking the down button of a group that does not allow all up changes nothing but
// still counts as a click.
void Speed_Button::Click() {
    if (group_index_ != 0) {
        if (!down_)
            set_Down(true);
        else if (allow_all_up_)
            set_Down(false);
    }
    WinControl::Click();
}

void Speed_Button::MouseDown(Mouse_Button button, Shift_State shift, int x, int y) {
    if (button == Mouse_Button::left) {
        pressed_ = true;
        Invalidate();
    }
    WinControl::MouseDown(button, shift, x, y);
}

void Speed_Button::MouseUp(Mouse_Button button, Shift_State shift, int x, int y) {
    if (pressed_) {
        pressed_ = false;
        Invalidate();
    }
    WinControl::MouseUp(button, shift, x, y);
}

void Speed_Button::MouseEnter() {
    hot_ = true;
    // Paint looks at hot_ just for flat buttons, so others need no repaint when the mouse comes or
    // goes.
    if (flat_) Invalidate();
    WinControl::MouseEnter();
}

void Speed_Button::MouseLeave() {
    hot_ = false;
    if (flat_) Invalidate();
    WinControl::MouseLeave();
}

void Speed_Button::KeyDown(Key_Code& key, Shift_State shift) {
    // The base class sees the key first and may change it through the reference; Space counts as a
    // click only if it is still there afterwards and no modifier is held. Setting the key to 0
    // then marks it as used.
    WinControl::KeyDown(key, shift);
    if (key == vk::space && (shift & shift::keys) == 0) {
        key = 0;
        Click();
    }
}

// The focus mark follows the form's active control, which the focus protocol sets before the
// window system moves its focus.
bool Speed_Button::has_focus() const {
    const Form* f = Parent_Form();
    return f != nullptr && f->ActiveControl() == this;
}

void Speed_Button::DoEnter() {
    // Paint draws the focus mark from has_focus, so both entering and leaving need a repaint.
    Invalidate();
    WinControl::DoEnter();
}

bool Speed_Button::DoExit() {
    Invalidate();
    return WinControl::DoExit();
}

bool Speed_Button::Takes_Dialog_Key(Key_Code key, bool focused) const {
    return key == vk::enter && focused;
}

bool Speed_Button::Dialog_Key(Key_Code) {
    Click();
    return true;
}

// One of the glyphs, its bottom-left pixel's colour left out (the glyph's background). A button
// without a glyph of its own for the disabled state draws its first one greyed, so that a
// disabled button is told from an enabled one.
void Speed_Button::draw_glyph(Canvas& canvas, int x, int y, int index, bool greyed) {
    // The glyphs stand side by side in one bitmap of equal parts: a strip 64 wide with 4 glyphs
    // gives w = 16, and index 2 is copied from x = 32. The work is done on this copy, so glyph_
    // keeps its colours.
    const int w = glyph_.Width() / num_glyphs_;
    const int h = glyph_.Height();
    Bitmap part(w, h);
    Canvas& pixels = part.Canvas_();
    pixels.Copy_Rect(Rect{0, 0, w, h}, glyph_.Canvas_(), Bounds_Rect(index * w, 0, w, h));
    const Color key = pixels.Pixel(0, h - 1);
    if (greyed && key != color::none) {
        // All pixels are read before any is written: each write begins a painter on the picture.
        std::vector<Color> read(static_cast<size_t>(w) * h);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                read[static_cast<size_t>(py) * w + px] = pixels.Pixel(px, py);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const Color c = read[static_cast<size_t>(py) * w + px];
                // Background pixels stay as they are, so that they still match the key colour and
                // are left out when the part is drawn.
                if (c == key || c == color::none) continue;
                // Weighted brightness from 0 to 255, halved and moved into the range 128 to 255,
                // so even black becomes a middle grey. Pure red gives 255 * 30 / 100 = 76 and a
                // grey of 128 + 38 = 166.
                const int light = (Red_Of(c) * 30 + Green_Of(c) * 59 + Blue_Of(c) * 11) / 100;
                int grey = 128 + light / 2;
                // A grey that happens to be the background colour would vanish.
                if (Rgb(grey, grey, grey) == key) grey = grey > 128 ? grey - 1 : grey + 1;
                pixels.set_Pixel(px, py, Rgb(grey, grey, grey));
            }
    }
    part.set_Transparent_Color(key != color::none ? key : color::default_color);
    part.set_Transparent(true);
    canvas.Draw(x, y, part);
}

void Speed_Button::Paint(Canvas& canvas) {
    const Rect client = ClientRect();
    const bool sunk = pressed_ || down_;
    // The background is left unpainted just when the button is both flat and transparent.
    if (!Transparent() || !flat_) {
        canvas.brush.Color_ = Color_();
        canvas.brush.Style = Brush_Style::solid;
        canvas.Fill_Rect(client);
    }
    if (!flat_) {
        canvas.Draw_Frame_Control(client, Frame_Kind::push_button, sunk ? frame_state::pushed : 0);
    } else if (sunk || (hot_ && Enabled())) {
        Rect r = client;
        canvas.Draw_Edge(r, sunk ? Edge::sunken_outer : Edge::raised_inner);
    }

    // The block of glyph and caption, laid out by Layout, Margin and Spacing.
    const int gw = glyph_.Empty() ? 0 : glyph_.Width() / num_glyphs_;
    const int gh = glyph_.Empty() ? 0 : glyph_.Height();
    canvas.font = Font_();
    unsigned flags = text_flags::center | text_flags::no_clip;
    if (Right_To_Left()) flags |= text_flags::rtl_reading;
    Rect text{0, 0, std::max(0, Width() - 4), 0};
    // This call only measures: it sets the rectangle to the size of the caption, from which the
    // block is laid out before anything of it is drawn.
    if (!Caption().empty()) canvas.Draw_Text(text, Caption(), flags | text_flags::calc_rect);
    const int tw = Caption().empty() ? 0 : text.Width();
    const int th = Caption().empty() ? 0 : text.Height();

    Button_Layout layout = layout_;
    // The glyph's side follows the writing direction, as the button's other inner parts do.
    if (Right_To_Left() && layout == Button_Layout::glyph_left)
        layout = Button_Layout::glyph_right;
    else if (Right_To_Left() && layout == Button_Layout::glyph_right)
        layout = Button_Layout::glyph_left;
    const bool across = layout == Button_Layout::glyph_left || layout == Button_Layout::glyph_right;
    // From here the layout is worked out along one axis, across or down, with room, g and t as the
    // lengths of button, glyph and caption on it. The other axis is simply centred.
    const int room = across ? Width() : Height();
    const int g = across ? gw : gh;
    const int t = across ? tw : th;
    int margin = margin_;
    // With the glyph or the caption alone there is nothing to keep apart, so the spacing is 0 and
    // an automatic margin centres the one that is there.
    int spacing = (g == 0 || t == 0) ? 0 : spacing_;
    // A negative value is worked out from the room left. For room 75, glyph 16 and caption 30:
    // both negative give (75 - 46) / 3 = 9 each; a spacing of 4 gives a margin of (75 - 46 - 4) /
    // 2 = 12; a margin of 5 gives a spacing of (75 - 5 - 46) / 2 = 12.
    if (margin < 0) {
        if (spacing < 0)
            margin = spacing = (room - g - t) / 3;
        else
            margin = (room - g - t - spacing) / 2;
    } else if (spacing < 0) {
        spacing = (room - margin - g - t) / 2;
    }
    int glyph_at = margin;
    int text_at = margin + g + spacing;
    // For these two sides the margin counts from the far edge. With room 75, margin 12, spacing 4,
    // glyph 16 and caption 30, the glyph is at 75 - 12 - 16 = 47 and the caption at 47 - 4 - 30 =
    // 13.
    if (layout == Button_Layout::glyph_right || layout == Button_Layout::glyph_bottom) {
        glyph_at = room - margin - g;
        text_at = glyph_at - spacing - t;
    }
    // Glyph and caption move one pixel right and down together while the button is sunk.
    const int shift = sunk ? 1 : 0;
    int gx = across ? glyph_at : (Width() - gw) / 2;
    int gy = across ? (Height() - gh) / 2 : glyph_at;
    int tx = across ? text_at : (Width() - tw) / 2;
    int ty = across ? (Height() - th) / 2 : text_at;

    if (gw > 0) {
        int index = 0;
        // The order matters: disabled comes before down, and down before pressed. A down button
        // with three glyphs has no index 3 and falls through to the pressed glyph at 2.
        if (!Enabled() && num_glyphs_ > 1)
            index = 1;
        else if (down_ && num_glyphs_ > 3)
            index = 3;
        else if (sunk && num_glyphs_ > 2)
            index = 2;
        draw_glyph(canvas, gx + shift, gy + shift, index, !Enabled() && num_glyphs_ == 1);
    }
    if (t > 0) {
        canvas.brush.Style = Brush_Style::clear;
        if (!Enabled()) canvas.font.Color_ = color::gray_text;
        Rect r = Bounds_Rect(tx + shift, ty + shift, tw, th);
        canvas.Draw_Text(r, Caption(), flags);
    }
    if (has_focus()) canvas.Draw_Focus_Rect(Rect{3, 3, Width() - 3, Height() - 3});
}

// ---------------------------------------------------------------- Bevel_Frame

Bevel_Frame::Bevel_Frame(Component* owner) : GraphicControl(owner) {
    set_Transparent(true);
    SetBounds(0, 0, 50, 50);
}

void Bevel_Frame::set_Shape(Bevel_Shape s) {
    shape_ = s;
    Invalidate();
}
void Bevel_Frame::set_Style(Bevel_Style s) {
    style_ = s;
    Invalidate();
}

void Bevel_Frame::Paint(Canvas& canvas) {
    // Colours for the lowered style; the raised style swaps them, so the drawing below serves
    // both.
    Color light = color::btn_highlight, dark = color::btn_shadow;
    if (style_ == Bevel_Style::raised) std::swap(light, dark);
    if (shape_ == Bevel_Shape::box) {
        Rect r = ClientRect();
        canvas.Frame_3D(r, dark, light, 1);
        return;
    }
    // An etched line: one colour's rectangle, the other's one pixel down and right.
    Rect inner{1, 1, Width(), Height()};
    canvas.Frame_3D(inner, light, light, 1);
    Rect outer{0, 0, Width() - 1, Height() - 1};
    canvas.Frame_3D(outer, dark, dark, 1);
}

}  // namespace qzv::plat
