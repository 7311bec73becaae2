// Private: conversions between the layer's own values and Qt's (colours, fonts, rectangles,
// texts). Included only by the layer's .cpp files.
#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>

#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/geometry.h"

namespace qzv::plat {

QColor To_QColor(Color c);
Color From_QColor(const QColor& q);
QFont To_QFont(const Font& f);

inline QRect To_QRect(const Rect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline Rect From_QRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
inline QString To_Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string From_Q(const QString& s) { return s.toUtf8().toStdString(); }

// The letter after the first single "&" of a caption; none without one.
inline QChar Mnemonic_Letter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1];
        ++i;
    }
    return QChar();
}

// Whether the key letter of the caption joins its neighbours (Arabic): underlining it would
// cut the word's shaping, so such a letter is not underlined.
inline bool Mnemonic_Joins(const QString& text) {
    return Mnemonic_Letter(text).joiningType() != QChar::Joining_None;
}

}  // namespace qzv::plat
