// The canvas over QPainter and the off-screen bitmap.
#include "platform/gui/canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QPolygon>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/gui/canvas_p.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

// Gives every drawing method its painter, or null when there is nothing to draw on. A borrowed
// painter comes first; otherwise one is opened on the image at the first call and stays open for
// the following ones. Code that reads or replaces the image therefore has to call release() first.
QPainter* Canvas::Impl::painter() {
    if (borrowed != nullptr) return borrowed;
    if (image == nullptr || image->isNull()) return nullptr;
    if (!own) {
        own = std::make_unique<QPainter>(image);
        // Frames and edges here are built from whole pixels; smoothing would blur them.
        // Draw_Frame_Control turns it on for its round shapes alone.
        own->setRenderHint(QPainter::Antialiasing, false);
    }
    return own.get();
}

// With a font_ppi the point size is turned into pixels at 72 points to the inch: size 9 at 96
// gives 9 * 96 / 72 = 12 pixels. At least 1 is kept, as Qt refuses a pixel size of 0. Without one,
// the size set by To_QFont stands. Measuring and drawing both go through here, so their widths
// agree.
QFont Canvas::Impl::qfont(const Font& font) const {
    QFont f = To_QFont(font);
    if (font_ppi > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * font_ppi / 72.0))));
    return f;
}

Canvas::Canvas() : impl_(std::make_unique<Impl>()) {}
Canvas::Canvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Canvas::~Canvas() = default;

// The painter stays the caller's and must remain active as long as the canvas draws. The widget is
// not drawn on directly; it is what source_image grabs when this canvas is the source of a copy.
std::unique_ptr<Canvas> Make_Paint_Canvas(QPainter* painter, QWidget* widget, int font_ppi) {
    auto impl = std::make_unique<Canvas::Impl>();
    impl->borrowed = painter;
    impl->widget = widget;
    impl->font_ppi = font_ppi;
    return std::make_unique<Canvas>(std::move(impl));
}

// Keeps the pointer, not a copy, so the image must outlive the canvas. No painter is opened until
// something is drawn.
std::unique_ptr<Canvas> Make_Image_Canvas(QImage* image) {
    auto impl = std::make_unique<Canvas::Impl>();
    impl->image = image;
    return std::make_unique<Canvas>(std::move(impl));
}

// Makes the same test as painter() but opens nothing, so asking leaves no painter on the image.
bool Canvas::Can_Draw() const {
    return impl_->borrowed != nullptr || (impl_->image != nullptr && !impl_->image->isNull());
}

namespace {
Qt::PenStyle qt_pen_style(Pen_Style s) {
    switch (s) {
        case Pen_Style::dash:
            return Qt::DashLine;
        case Pen_Style::dot:
            return Qt::DotLine;
        case Pen_Style::dash_dot:
            return Qt::DashDotLine;
        case Pen_Style::dash_dot_dot:
            return Qt::DashDotDotLine;
        case Pen_Style::clear:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

// A clear style or the colour none gives no line at all. A width of 0 or 1 becomes a cosmetic pen,
// which stays one pixel wide under any scaling of the painter; wider pens scale with it.
QPen qt_pen(const Pen& p) {
    if (p.Style == Pen_Style::clear || p.Color_ == color::none) return QPen(Qt::NoPen);
    QPen q(To_QColor(p.Color_));
    q.setWidth(std::max(1, p.Width));
    q.setStyle(qt_pen_style(p.Style));
    // Must follow setStyle, which would discard the pattern. One unit on and one off, in pen
    // widths, puts the dots closer than Qt's own dotted line.
    if (p.Style == Pen_Style::dot) q.setDashPattern({1.0, 1.0});
    q.setCosmetic(p.Width <= 1);
    q.setCapStyle(Qt::SquareCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

// The one test for whether a shape or text gets a background: any style but solid, or the colour
// none, leaves what lies beneath visible.
bool brush_solid(const Brush& b) {
    return b.Style == Brush_Style::solid && b.Color_ != color::none;
}

// Translates the flags for Qt. Where flags conflict, center wins over right and vcenter over
// bottom; with none set the text goes left and top. AlignAbsolute keeps left as left even when
// Draw_Text sets a right-to-left layout.
int qt_text_flags(unsigned f) {
    int q = Qt::AlignAbsolute;
    if (f & text_flags::center)
        q |= Qt::AlignHCenter;
    else if (f & text_flags::right)
        q |= Qt::AlignRight;
    else
        q |= Qt::AlignLeft;
    if (f & text_flags::vcenter)
        q |= Qt::AlignVCenter;
    else if (f & text_flags::bottom)
        q |= Qt::AlignBottom;
    else
        q |= Qt::AlignTop;
    if (f & text_flags::word_break) q |= Qt::TextWordWrap;
    if (f & text_flags::single_line) q |= Qt::TextSingleLine;
    if (f & text_flags::expand_tabs) q |= Qt::TextExpandTabs;
    // The sense is reversed: an ampersand marks the underlined letter unless no_prefix asks for it
    // to be shown as it is.
    if (!(f & text_flags::no_prefix)) q |= Qt::TextShowMnemonic;
    if (f & text_flags::no_clip) q |= Qt::TextDontClip;
    // The paragraph direction must follow the flag, not the text's first strong letter, so that
    // neutral characters such as a trailing colon land on the reading side.
    q |= (f & text_flags::rtl_reading) ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    return q;
}

void fill(QPainter* p, int x, int y, int w, int h, Color c) {
    if (w > 0 && h > 0) p->fillRect(x, y, w, h, To_QColor(c));
}
}  // namespace

void Canvas::Fill_Rect(const Rect& r) {
    QPainter* p = impl_->painter();
    if (p == nullptr || !brush_solid(brush)) return;
    p->fillRect(To_QRect(r), To_QColor(brush.Color_));
}

// Draws a one-pixel outline inside the rectangle in the brush's colour; the pen plays no part, nor
// does the brush's style.
void Canvas::Frame_Rect(const Rect& r) {
    QPainter* p = impl_->painter();
    if (p == nullptr || r.Is_Empty()) return;
    Color c = brush.Color_;
    fill(p, r.Left, r.Top, r.Width(), 1, c);
    fill(p, r.Left, r.Bottom - 1, r.Width(), 1, c);
    fill(p, r.Left, r.Top, 1, r.Height(), c);
    fill(p, r.Right - 1, r.Top, 1, r.Height(), c);
}

// The fill covers the whole rectangle and goes first, so the outline lies on top of it.
void Canvas::Rectangle(const Rect& r) {
    QPainter* p = impl_->painter();
    if (p == nullptr || r.Is_Empty()) return;
    if (brush_solid(brush)) p->fillRect(To_QRect(r), To_QColor(brush.Color_));
    if (pen.Style == Pen_Style::clear) return;
    p->setPen(qt_pen(pen));
    p->setBrush(Qt::NoBrush);
    // Qt's outline reaches one pixel past the given width and height, hence the minus one: a width
    // of 10 from Left 0 passes 9 and colours columns 0 to 9, staying inside the rectangle.
    p->drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
}

void Canvas::Ellipse(const Rect& r) {
    QPainter* p = impl_->painter();
    if (p == nullptr || r.Is_Empty()) return;
    p->setPen(qt_pen(pen));
    p->setBrush(brush_solid(brush) ? QBrush(To_QColor(brush.Color_)) : QBrush(Qt::NoBrush));
    p->drawEllipse(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
}

// The outline closes itself from the last point to the first, so the caller need not repeat the
// first one.
void Canvas::Polygon(const std::vector<Point>& points) {
    QPainter* p = impl_->painter();
    if (p == nullptr || points.size() < 2) return;
    QPolygon polygon;
    for (const Point& pt : points) polygon << QPoint(pt.X, pt.Y);
    p->setPen(pen.Style == Pen_Style::clear ? QPen(Qt::NoPen) : qt_pen(pen));
    p->setBrush(brush_solid(brush) ? QBrush(To_QColor(brush.Color_)) : QBrush(Qt::NoBrush));
    p->drawPolygon(polygon);
}

// Angles are in sixteenths of a degree, counted anticlockwise from three o'clock: a quarter is 90
// * 16 = 1440.
void Canvas::Pie(const Rect& r, int start_angle16, int span_angle16) {
    QPainter* p = impl_->painter();
    if (p == nullptr || r.Is_Empty()) return;
    p->setPen(pen.Style == Pen_Style::clear ? QPen(Qt::NoPen) : qt_pen(pen));
    p->setBrush(brush_solid(brush) ? QBrush(To_QColor(brush.Color_)) : QBrush(Qt::NoBrush));
    p->drawPie(r.Left, r.Top, r.Width() - 1, r.Height() - 1, start_angle16, span_angle16);
}

void Canvas::Move_To(int x, int y) { impl_->pen_pos = Point{x, y}; }

Point Canvas::Pen_Pos() const { return impl_->pen_pos; }

// The pen position moves even when there is nothing to draw on, so a chain of calls keeps its
// place.
void Canvas::Line_To(int x, int y) {
    Point from = impl_->pen_pos;
    impl_->pen_pos = Point{x, y};
    QPainter* p = impl_->painter();
    if (p == nullptr) return;
    int dx = x - from.X, dy = y - from.Y;
    int n = std::max(std::abs(dx), std::abs(dy));
    // A line of no length draws nothing, and the division below would otherwise be by zero.
    if (n == 0) return;
    // The end pixel is left out, as the system's drawing code expects.
    int ex = from.X + dx * (n - 1) / n, ey = from.Y + dy * (n - 1) / n;
    // The line stops one step short along its longer side: from (0, 0) to (10, 5), n is 10 and the
    // last pixel is (9, 4). The next Line_To starts at (10, 5), so joined lines do not paint the
    // joint twice.
    p->setPen(qt_pen(pen));
    p->drawLine(from.X, from.Y, ex, ey);
}

// Reads from bitmap canvases only; a widget's canvas, like a point outside the image, answers
// color::none. The painter is released before the read, so the next drawing call has to open a new
// one.
Color Canvas::Pixel(int x, int y) {
    if (impl_->image == nullptr || !impl_->image->valid(x, y)) return color::none;
    impl_->release();
    QRgb v = impl_->image->pixel(x, y);
    return Rgb(qRed(v), qGreen(v), qBlue(v));
}

void Canvas::set_Pixel(int x, int y, Color c) {
    QPainter* p = impl_->painter();
    if (p == nullptr) return;
    p->fillRect(x, y, 1, 1, To_QColor(c));
}

// Measures from the font alone, so it works before there is anything to draw on. An ampersand
// counts as a character, as Text_Out draws it.
int Canvas::Text_Width(const std::string& text) {
    return QFontMetrics(impl_->qfont(font)).horizontalAdvance(To_Q(text));
}

// The height of one line of the font, whatever the text; line breaks add nothing.
int Canvas::Text_Height(const std::string& text) {
    (void)text;
    return QFontMetrics(impl_->qfont(font)).height();
}

// Here y is the top of the line, while Qt wants the baseline, so the ascent is added when drawing.
// The pen position ends up after the text at the same y, so a further piece can carry on from
// there.
void Canvas::Text_Out(int x, int y, const std::string& text) {
    QPainter* p = impl_->painter();
    if (p == nullptr) return;
    QFont f = impl_->qfont(font);
    QFontMetrics fm(f);
    QString t = To_Q(text);
    if (brush_solid(brush))
        p->fillRect(x, y, fm.horizontalAdvance(t), fm.height(), To_QColor(brush.Color_));
    p->setFont(f);
    p->setPen(To_QColor(font.Color_));
    p->drawText(x, y + fm.ascent(), t);
    impl_->pen_pos = Point{x + fm.horizontalAdvance(t), y};
}

void Canvas::Text_Rect(const Rect& r, int x, int y, const std::string& text) {
    QPainter* p = impl_->painter();
    if (p == nullptr) return;
    p->save();
    // Intersecting keeps a narrower clip already set on the painter, rather than widening it to
    // this rectangle.
    p->setClipRect(To_QRect(r), Qt::IntersectClip);
    if (brush_solid(brush)) p->fillRect(To_QRect(r), To_QColor(brush.Color_));
    Brush keep = brush;
    // The whole rectangle is filled by now, so Text_Out is to add only the letters. The brush is a
    // public member that restore() does not cover, so it is put back by hand.
    brush.Style = Brush_Style::clear;
    Text_Out(x, y, text);
    brush = keep;
    p->restore();
}

// Works in two ways: with calc_rect it only resizes the rectangle to the text from its top left
// corner, needing no painter; otherwise it draws and leaves the rectangle alone. Both return the
// height of the text, which when drawn may exceed the rectangle's.
int Canvas::Draw_Text(Rect& r, const std::string& text, unsigned flags) {
    QFont f = impl_->qfont(font);
    QString t = To_Q(text);
    int qflags = qt_text_flags(flags);
    if ((qflags & Qt::TextShowMnemonic) && Mnemonic_Joins(t))
        qflags = (qflags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic;
    QFontMetrics fm(f);
    // Shortening yields a single line, so it is skipped for wrapped text. It happens before
    // measuring, so calc_rect with end_ellipsis needs the rectangle's real width on entry.
    if ((flags & text_flags::end_ellipsis) && !(flags & text_flags::word_break)) {
        t = fm.elidedText(t, Qt::ElideRight, std::max(0, r.Width()), qflags & Qt::TextShowMnemonic);
    }
    if (flags & text_flags::calc_rect) {
        int calc = (qflags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) | Qt::AlignLeft |
                   Qt::AlignTop;
        // Wrapped text is measured at the rectangle's width; other text gets a width so large that
        // it does not wrap.
        int width = (flags & text_flags::word_break) ? std::max(1, r.Width()) : 100000;
        QRect b = fm.boundingRect(QRect(0, 0, width, 100000), calc, t);
        // An empty text still counts as one line high, so a caption does not collapse when it has
        // no text.
        if (t.isEmpty()) b.setHeight(fm.height());
        r.Right = r.Left + b.width();
        r.Bottom = r.Top + b.height();
        return b.height();
    }
    QPainter* p = impl_->painter();
    if (p == nullptr) return 0;
    p->save();
    p->setLayoutDirection((flags & text_flags::rtl_reading) ? Qt::RightToLeft : Qt::LeftToRight);
    p->setFont(f);
    QRect bounds = p->boundingRect(To_QRect(r), qflags, t);
    if (brush_solid(brush)) {
        // With no_clip the letters may run outside the rectangle, and the background follows them;
        // otherwise it stops at the rectangle's edge.
        p->fillRect((flags & text_flags::no_clip) ? bounds : bounds.intersected(To_QRect(r)),
                    To_QColor(brush.Color_));
    }
    p->setPen(To_QColor(font.Color_));
    p->drawText(To_QRect(r), qflags, t);
    p->restore();
    return bounds.height();
}

void Canvas::Draw_Focus_Rect(const Rect& r) {
    QPainter* p = impl_->painter();
    if (p == nullptr || r.Is_Empty()) return;
    // Every other pixel of the outline, inverted, so a second call takes it away again.
    p->save();
    // Exclusive-or with white inverts each channel: 192 becomes 63, and a second pass makes it 192
    // again. The dots are counted from the rectangle's corner, so erasing needs exactly the same
    // rectangle.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QColor white(255, 255, 255);
    auto dot = [&](int x, int y) {
        if (((x - r.Left) + (y - r.Top)) % 2 == 0) p->fillRect(x, y, 1, 1, white);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        // In a rectangle one pixel high, top and bottom are the same row; inverting it twice would
        // leave nothing visible. The columns below have the same guard, and leave the corners to
        // this loop.
        if (r.Bottom - 1 != r.Top) dot(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 != r.Left) dot(r.Right - 1, y);
    }
    p->restore();
}

// Draws rings inwards and leaves the caller's rectangle as the space within: 0 to 10 with width 2
// becomes 2 to 8. The top right and bottom left corners take the bottom_right colour. The
// rectangle shrinks even without a painter, so a layout based on it does not change.
void Canvas::Frame_3D(Rect& r, Color top_left, Color bottom_right, int width) {
    QPainter* p = impl_->painter();
    for (int i = 0; i < width && !r.Is_Empty(); ++i) {
        if (p != nullptr) {
            int w = r.Width(), h = r.Height();
            fill(p, r.Left, r.Top, w - 1, 1, top_left);
            fill(p, r.Left, r.Top, 1, h - 1, top_left);
            fill(p, r.Right - 1, r.Top, 1, h, bottom_right);
            fill(p, r.Left, r.Bottom - 1, w, 1, bottom_right);
        }
        r.Inflate(-1, -1);
    }
}

// The helpers share the local copy of the rectangle and each shrinks it by one pixel, so in the
// double edges the outer ring must be drawn first and the second lands inside it.
void Canvas::Draw_Edge(const Rect& rect, Edge edge) {
    Rect r = rect;
    auto raised_outer = [&] { Frame_3D(r, color::light_3d, color::dark_shadow_3d, 1); };
    auto raised_inner = [&] { Frame_3D(r, color::btn_highlight, color::btn_shadow, 1); };
    auto sunken_outer = [&] { Frame_3D(r, color::btn_shadow, color::btn_highlight, 1); };
    auto sunken_inner = [&] { Frame_3D(r, color::dark_shadow_3d, color::light_3d, 1); };
    switch (edge) {
        case Edge::raised_outer:
            raised_outer();
            break;
        case Edge::raised_inner:
            raised_inner();
            break;
        case Edge::sunken_outer:
            sunken_outer();
            break;
        case Edge::sunken_inner:
            sunken_inner();
            break;
        case Edge::raised:
            raised_outer();
            raised_inner();
            break;
        case Edge::sunken:
            sunken_outer();
            sunken_inner();
            break;
        case Edge::etched:
            sunken_outer();
            raised_inner();
            break;
        case Edge::bump:
            raised_outer();
            sunken_inner();
            break;
    }
}

// A push button fills the whole rectangle, and looks the same checked as pushed; a flat one shows
// just a shadow outline in either state. Check boxes and radio buttons are drawn in a small square
// in the middle, leaving the rest of the rectangle untouched.
void Canvas::Draw_Frame_Control(const Rect& r, Frame_Kind kind, unsigned state) {
    QPainter* p = impl_->painter();
    if (p == nullptr || r.Is_Empty()) return;
    const bool checked = state & frame_state::checked;
    const bool inactive = state & frame_state::inactive;
    const bool flat = state & frame_state::flat;
    if (kind == Frame_Kind::push_button) {
        fill(p, r.Left, r.Top, r.Width(), r.Height(), color::btn_face);
        if (flat) {
            Rect f = r;
            Frame_3D(f, color::btn_shadow, color::btn_shadow, 1);
        } else {
            Draw_Edge(r, (checked || (state & frame_state::pushed)) ? Edge::sunken : Edge::raised);
        }
        return;
    }
    // At most 13 pixels, less if the rectangle is smaller: in one of 20 by 16 at the origin the
    // square starts at 3, 1.
    const int size = std::min({13, r.Width(), r.Height()});
    Rect box =
        Bounds_Rect(r.Left + (r.Width() - size) / 2, r.Top + (r.Height() - size) / 2, size, size);
    const Color inside = inactive ? color::btn_face : color::window;
    const Color mark = inactive ? color::gray_text : color::window_text;
    if (kind == Frame_Kind::check_box) {
        Rect in = box;
        if (flat)
            Frame_3D(in, color::btn_shadow, color::btn_shadow, 1);
        else {
            Frame_3D(in, color::btn_shadow, color::btn_highlight, 1);
            Frame_3D(in, color::dark_shadow_3d, color::light_3d, 1);
        }
        fill(p, in.Left, in.Top, in.Width(), in.Height(), inside);
        if (checked && size >= 9) {
            // A tick three pixels thick.
            int x = box.Left + 3, y = box.Top + 5;
            for (int i = 0; i < 7; ++i) {
                // The offsets run 0, 1, 2, then 1, 0, -1, -2: a short stroke down and a longer one
                // up. In a box of 13 the tick covers columns 3 to 9 and rows 3 to 9, leaving the
                // same gap on each side.
                int dy = i < 3 ? i : 4 - i;
                fill(p, x + i, y + dy, 1, 3, mark);
            }
        }
        return;
    }
    // Radio: a round frame, shadow above and light below, with a dot when checked.
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    // Half a pixel in, the one-pixel line falls on whole pixels: at size 13 its centre runs from
    // 0.5 to 12.5 and its edges from 0 to 13.
    QRectF c(box.Left + 0.5, box.Top + 0.5, size - 1.0, size - 1.0);
    p->setPen(QPen(To_QColor(flat ? color::btn_shadow : color::btn_shadow), 1));
    p->setBrush(To_QColor(inside));
    p->drawEllipse(c);
    if (!flat) {
        p->setPen(QPen(To_QColor(color::btn_highlight), 1));
        // Half a turn anticlockwise from 225 degrees, lower left, through the bottom to the upper
        // right, painted over the shadow ring.
        p->drawArc(c, 225 * 16, 180 * 16);
    }
    if (checked) {
        p->setPen(Qt::NoPen);
        p->setBrush(To_QColor(mark));
        p->drawEllipse(c.center(), size / 5.0, size / 5.0);
    }
    p->restore();
}

namespace {
// The pixels of a canvas's part as an image: a bitmap's own, or a widget's grabbed.
QImage source_image(Canvas::Impl& s, const Rect& part) {
    if (s.image != nullptr) {
        s.release();
        return s.image->copy(To_QRect(part));
    }
    if (s.widget) return s.widget->grab(To_QRect(part)).toImage();
    return {};
}
}  // namespace

// The source is read before the painter is fetched: when a bitmap is copied onto itself, reading
// releases its painter, and one fetched earlier would no longer be valid. As the part is a
// separate image, overlapping areas are no trouble. It is scaled if the two sizes differ.
void Canvas::Copy_Rect(const Rect& dest, Canvas& source, const Rect& source_rect) {
    QImage part = source_image(source.impl(), source_rect);
    QPainter* p = impl_->painter();
    if (p == nullptr || part.isNull()) return;
    p->drawImage(To_QRect(dest), part);
}

void Canvas::Draw(int x, int y, Bitmap& bitmap) {
    Stretch_Draw(Bounds_Rect(x, y, bitmap.Width(), bitmap.Height()), bitmap);
}

void Canvas::Stretch_Draw(const Rect& dest, Bitmap& bitmap) {
    if (bitmap.Empty()) return;
    // Edges given in reverse order ask for a mirror image: Left 50 and Right 10 draw the picture
    // flipped across columns 10 to 50. Opaque, unflipped bitmaps take the shorter way through
    // Copy_Rect.
    const bool flip_h = dest.Right < dest.Left, flip_v = dest.Bottom < dest.Top;
    if (!bitmap.Transparent() && !flip_h && !flip_v) {
        Copy_Rect(dest, bitmap.Canvas_(), Bounds_Rect(0, 0, bitmap.Width(), bitmap.Height()));
        return;
    }
    QImage part = bitmap.impl().drawn_image();
    QPainter* p = impl_->painter();
    if (p == nullptr || part.isNull()) return;
    // Swapped edges mirror the picture into the rectangle they span.
    Rect r = dest;
    if (flip_h) std::swap(r.Left, r.Right);
    if (flip_v) std::swap(r.Top, r.Bottom);
    if (flip_h || flip_v) part = part.mirrored(flip_h, flip_v);
    p->drawImage(To_QRect(r), part);
}

// Bitmap

Bitmap::Impl::Impl() { canvas.impl().image = &image; }

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}

Bitmap::Bitmap(int width, int height) : Bitmap() { set_Size(width, height); }

// A painter must end before the image it draws on goes away.
Bitmap::~Bitmap() { impl_->canvas.impl().release(); }

// Starts from a fresh Impl, whose canvas points at its own image; a copied pointer would draw into
// the other bitmap.
Bitmap::Bitmap(const Bitmap& other) : Bitmap() { *this = other; }

// Copies the pixels and the transparency settings, not the canvas's pen, brush or font. The image
// is assigned in place, so this canvas's pointer to it stays good. Both painters are released
// first, as neither image may be in use while it is copied or replaced.
Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        impl_->canvas.impl().release();
        other.impl_->canvas.impl().release();
        impl_->image = other.impl_->image.copy();
        impl_->transparent = other.impl_->transparent;
        impl_->transparent_color = other.impl_->transparent_color;
    }
    return *this;
}

int Bitmap::Width() const { return impl_->image.width(); }
int Bitmap::Height() const { return impl_->image.height(); }
bool Bitmap::Empty() const { return impl_->image.isNull(); }

// Keeps the old picture at the top left, cut off or extended with white. A width or height of 0 or
// less empties the bitmap, after which drawing on it does nothing.
void Bitmap::set_Size(int width, int height) {
    impl_->canvas.impl().release();
    if (width <= 0 || height <= 0) {
        impl_->image = QImage();
        return;
    }
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!impl_->image.isNull()) {
        // The block ends this painter before the new image is handed over.
        QPainter p(&next);
        p.drawImage(0, 0, impl_->image);
    }
    impl_->image = next;
}

Canvas& Bitmap::Canvas_() { return impl_->canvas; }

// False for an empty bitmap as well as for a failed write.
bool Bitmap::Save_To_PNG(const std::string& path) {
    impl_->canvas.impl().release();
    return !impl_->image.isNull() && impl_->image.save(To_Q(path), "PNG");
}

// Any icon not listed in the switch comes out as the warning sign. A size of 0 or less gives an
// empty bitmap, on which the calls below have no effect.
Bitmap Standard_Icon_Bitmap(Standard_Icon icon, int size) {
    Bitmap b(size, size);
    QStyle::StandardPixmap which = QStyle::SP_MessageBoxWarning;
    switch (icon) {
        case Standard_Icon::error:
            which = QStyle::SP_MessageBoxCritical;
            break;
        case Standard_Icon::information:
            which = QStyle::SP_MessageBoxInformation;
            break;
        case Standard_Icon::question:
            which = QStyle::SP_MessageBoxQuestion;
            break;
        default:
            break;
    }
    // The bitmap has no alpha channel, so the icon's transparent parts need a colour behind them;
    // the button face blends in with a dialog.
    b.Canvas_().brush.Color_ = color::btn_face;
    b.Canvas_().Fill_Rect(Bounds_Rect(0, 0, size, size));
    if (QApplication::style() != nullptr) {
        QPixmap pm = QApplication::style()->standardIcon(which).pixmap(size, size);
        // Qt may supply a smaller picture than asked for; it then sits in the top left corner.
        if (QPainter* p = b.Canvas_().impl().painter()) p->drawPixmap(0, 0, pm);
    }
    return b;
}

}  // namespace qzv::plat
