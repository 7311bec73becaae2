// Font sizes, face-name mapping and the conversion to Qt fonts.
#include "platform/gui/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

// Turns a Font into the QFont that is drawn: To_QFont resolves the face name, converts points to
// pixels and copies the style bits. Font_Pixels_Per_Inch feeds the size conversion in both
// directions. Resolve_Font_Family keeps its answers in a cache behind a mutex.
int Font_Pixels_Per_Inch() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            return static_cast<int>(std::lround(s->logicalDotsPerInchY()));
        }
    }
    return 96;
}

int Font::Height() const {
    // At 96 pixels per inch size 8 gives 8 * 96 / 72 = 10.67, rounded to 11 and returned as -11.
    return -static_cast<int>(std::lround(Size * Font_Pixels_Per_Inch() / 72.0));
}

void Font::set_Height(int h) {
    // The sign is dropped and the size is a whole number, so heights can shift: at 96 pixels per
    // inch 11 gives 8.25 and so 8, but 10 gives 7.5, also 8, which reads back as -11.
    Size = static_cast<int>(std::lround(std::abs(h) * 72.0 / Font_Pixels_Per_Inch()));
}

namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::string Resolve_Font_Family(const std::string& name) {
    static std::mutex m;
    static std::map<std::string, std::string> cache;
    std::lock_guard lock(m);
    auto key = lower(name);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string result;
    // The installed fonts can be asked for only with a GUI application. Before that the answer is
    // a guess from the name and is not cached.
    const bool have_app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (!name.empty() && have_app &&
        QFontDatabase::families().contains(To_Q(name), Qt::CaseInsensitive)) {
        result = name;
    } else if (key.find("courier") != std::string::npos || key.find("mono") != std::string::npos ||
               key.find("console") != std::string::npos || key == "fixedsys" || key == "consolas") {
        result = "DejaVu Sans Mono";
    } else if (key.find("times") != std::string::npos || key.find("serif") != std::string::npos
                   ? key.find("sans") == std::string::npos
                   : false) {
        result = "DejaVu Serif";
    } else {
        result = "DejaVu Sans";
    }
    if (have_app) cache.emplace(key, result);
    return result;
}

QFont To_QFont(const Font& f) {
    QFont q(To_Q(Resolve_Font_Family(f.Name)));
    // setPixelSize needs a value above 0, so a size of 0 becomes one pixel.
    q.setPixelSize(std::max(1, -f.Height()));
    q.setBold(f.Has(font_style::bold));
    q.setItalic(f.Has(font_style::italic));
    q.setUnderline(f.Has(font_style::underline));
    q.setStrikeOut(f.Has(font_style::strike_out));
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

}  // namespace qzv::plat
