// Label, image and push button.
#include "platform/gui/basic_controls.h"

#include <QPushButton>

#include "platform/gui/application.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

// ---------------------------------------------------------------- Label

Label::Label(Component* owner) : GraphicControl(owner) { SetBounds(0, 0, 65, 13); }

// Paint and Adjust_Size both take their flags from here, so the text is measured under the same
// wrapping and prefix rules as it is drawn.
unsigned Label::text_flags_() const {
    unsigned f = text_flags::expand_tabs;
    f |= alignment_ == Text_Align::center  ? text_flags::center
         : alignment_ == Text_Align::right ? text_flags::right
                                           : text_flags::left;
    if (word_wrap_)
        f |= text_flags::word_break;
    else
        f |= text_flags::single_line;
    if (layout_ == Text_Layout::center)
        f |= text_flags::vcenter;
    else if (layout_ == Text_Layout::bottom)
        f |= text_flags::bottom;
    if (!show_accel_) f |= text_flags::no_prefix;
    if (Right_To_Left()) f |= text_flags::rtl_reading;
    return f;
}

void Label::Paint(Canvas& canvas) {
    Rect r = ClientRect();
    if (!Transparent()) {
        canvas.brush.Color_ = Color_();
        canvas.brush.Style = Brush_Style::solid;
        canvas.Fill_Rect(r);
    }
    // A clear brush lets the text leave its background alone, which a transparent label depends
    // on.
    canvas.brush.Style = Brush_Style::clear;
    canvas.font = Font_();
    if (!Enabled()) canvas.font.Color_ = color::gray_text;
    canvas.Draw_Text(r, Caption(), text_flags_());
}

// Measures the caption with calc_rect and takes the resulting size. Left and Top stay, so the
// label grows to the right and down. With word wrap the width is a given and just the height
// follows: a label 65 wide is measured in a rectangle 65 wide and stays 65 wide.
void Label::Adjust_Size() {
    if (!auto_size_) return;
    Canvas measure;
    measure.font = Font_();
    Rect r{0, 0, word_wrap_ ? Width() : 0, 0};
    // An empty caption is measured as one space, so that the label keeps the height of a line
    // instead of shrinking to nothing.
    measure.Draw_Text(r, Caption().empty() ? std::string(" ") : Caption(),
                      text_flags_() | text_flags::calc_rect);
    SetBounds(Left(), Top(), word_wrap_ ? Width() : r.Width(), r.Height());
}

void Label::Caption_Changed() {
    Adjust_Size();
    Invalidate();
}

void Label::Font_Changed() {
    Adjust_Size();
    Invalidate();
}

// Alignment moves the text within the label but does not alter its measured size, so a repaint is
// enough.
void Label::set_Alignment(Text_Align a) {
    alignment_ = a;
    Invalidate();
}
void Label::set_Layout(Text_Layout l) {
    layout_ = l;
    Invalidate();
}
void Label::set_WordWrap(bool v) {
    word_wrap_ = v;
    Adjust_Size();
    Invalidate();
}
void Label::set_AutoSize(bool v) {
    auto_size_ = v;
    Adjust_Size();
}
void Label::set_ShowAccelChar(bool v) {
    show_accel_ = v;
    Adjust_Size();
    Invalidate();
}

// ---------------------------------------------------------------- Image

Image::Image(Component* owner) : GraphicControl(owner) { SetBounds(0, 0, 105, 105); }

void Image::set_Picture(const Bitmap& b) {
    picture_ = b;
    // Paint prefers graphic_ while it is set, so the earlier picture has to go or it would still
    // be drawn in place of the new bitmap.
    graphic_.reset();
    Invalidate();
}

// The type is written with its namespace because the member function Picture() hides the name
// inside this class.
void Image::set_Picture(const qzv::plat::Picture& p) {
    graphic_ = std::make_unique<qzv::plat::Picture>(p);
    picture_ = p.To_Bitmap();
    Invalidate();
}
void Image::set_Stretch(bool v) {
    stretch_ = v;
    Invalidate();
}
void Image::set_Center(bool v) {
    center_ = v;
    Invalidate();
}

void Image::Paint(Canvas& canvas) {
    if (picture_.Empty()) return;
    if (graphic_ != nullptr) {
        const int w = graphic_->Width(), h = graphic_->Height();
        // Stretching wins over centring. A 32 pixel wide picture in a control 105 wide starts at
        // (105 - 32) / 2 = 36; one wider than the control gets a negative start and overhangs both
        // sides.
        Rect r = stretch_  ? ClientRect()
                 : center_ ? Bounds_Rect((Width() - w) / 2, (Height() - h) / 2, w, h)
                           : Rect{0, 0, w, h};
        graphic_->Draw(canvas, r);
        return;
    }
    if (stretch_) {
        canvas.Stretch_Draw(ClientRect(), picture_);
    } else if (center_) {
        canvas.Draw((Width() - picture_.Width()) / 2, (Height() - picture_.Height()) / 2, picture_);
    } else {
        canvas.Draw(0, 0, picture_);
    }
}

// ---------------------------------------------------------------- Button

struct Button::Impl {
    QPushButton* button = nullptr;
};

Button::Button(Component* owner) : WinControl(owner), impl_(std::make_unique<Impl>()) {
    impl_->button = new QPushButton();
    impl_->button->setFocusPolicy(Qt::StrongFocus);
    // Qt would otherwise let a button in a dialog become the default by itself; here
    // Takes_Dialog_Key decides which button answers Enter.
    impl_->button->setAutoDefault(false);
    QObject::connect(impl_->button, &QPushButton::clicked,
                     [this] { Guarded([this] { Click(); }); });
    win_impl().Host_Native(*this, impl_->button);
    set_TabStop(true);
    SetBounds(0, 0, 75, 25);
}

Button::~Button() = default;

void Button::Click() {
    // The modal result is set before the base class handles the click, so code run from there
    // already finds it on the form and can still change it.
    if (modal_result_ != modal::none) {
        if (Form* f = Parent_Form()) f->set_ModalResult(modal_result_);
    }
    WinControl::Click();
}

void Button::set_Default(bool v) {
    // The flag is what Takes_Dialog_Key reads; the call below it tells the native button.
    default_ = v;
    impl_->button->setDefault(v);
}

bool Button::Takes_Dialog_Key(Key_Code key, bool focused) const {
    // Enter goes to the button that has the focus even when it is not the default one, while Esc
    // depends on cancel_ alone and ignores the focus.
    if (key == vk::enter) return focused || default_;
    return key == vk::escape && cancel_;
}

bool Button::Dialog_Key(Key_Code) {
    Click();
    return true;
}

void Button::set_Flat(bool v) {
    flat_ = v;
    impl_->button->setFlat(v);
}

void Button::Caption_Changed() { impl_->button->setText(To_Q(Caption())); }

void Button::Enabled_Changed() { WinControl::Enabled_Changed(); }

}  // namespace qzv::plat
