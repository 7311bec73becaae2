// The clipboard over Qt's.
#include "platform/gui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

// Passes text between UTF-8 strings and the clipboard of the running Qt application, converting at
// each call and keeping nothing.
std::string Clipboard_Text() { return From_Q(QGuiApplication::clipboard()->text()); }

void Set_Clipboard_Text(const std::string& text) {
    QGuiApplication::clipboard()->setText(To_Q(text));
}

}  // namespace qzv::plat
