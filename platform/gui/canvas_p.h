// Private: what a canvas draws on (a painter borrowed from a paint event, or a bitmap's
// image with a painter begun on demand).
#pragma once
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/gui/canvas.h"

namespace qzv::plat {

struct Canvas::Impl {
    QPainter* borrowed = nullptr;   // the paint event's painter
    QImage* image = nullptr;        // a bitmap's picture
    QPointer<QWidget> widget;       // the widget a paint canvas draws on
    std::unique_ptr<QPainter> own;  // begun on the image when needed
    Point pen_pos;
    // The pixels per inch that font points convert at: 0 for the screen's, a printer's own for
    // a printer page (a font in points must come out at its size on paper).
    int font_ppi = 0;

    QPainter* painter();
    // The font as drawn on this canvas: its points at the canvas's resolution.
    QFont qfont(const Font& font) const;
    // Ends the painter of an image so that its pixels can be read or the image replaced.
    void release() { own.reset(); }
};

struct Bitmap::Impl {
    QImage image;
    Canvas canvas;
    bool transparent = false;
    Color transparent_color = color::default_color;
    Impl();
    // The picture as drawn: with the transparent colour's pixels clear when transparent.
    QImage drawn_image();
};

// A canvas over a painter that a paint event owns, for a widget; font_ppi as in Canvas::Impl.
std::unique_ptr<Canvas> Make_Paint_Canvas(QPainter* painter, QWidget* widget, int font_ppi = 0);
// A canvas drawing into an image it does not own (a paint's off-screen picture), so that its
// pixels can be read back while painting.
std::unique_ptr<Canvas> Make_Image_Canvas(QImage* image);

}  // namespace qzv::plat
