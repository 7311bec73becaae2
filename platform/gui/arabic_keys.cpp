// The Latin-to-Arabic key table of the standard Arabic PC layout and its use on the native
// edits' key events.
#include "platform/gui/arabic_keys.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/gui/keys_p.h"
#include "platform/os/os_services.h"

namespace qzv::plat {

namespace {

// Turns a typed Latin letter into the text of the same key on an Arabic keyboard and gives that to
// a native edit instead. Send_Arabic_Key picks the key presses and widgets that qualify,
// Mapped_Typed_Key decides whether the mapping applies, and Arabic_Key_Text looks the letter up in
// two tables. An empty string from either lookup means the key stays as typed. They share one
// switch, a static that the setter changes through the reference returned here.
bool& mapping_on() {
    // The environment is read once, at the first call, and needs the exact value "1" to turn the
    // switch on; later changes come through Set_Arabic_Key_Mapping.
    static bool on = [] {
        const char* v = std::getenv("QZV_ARABIC_KEYS");
        return v != nullptr && std::strcmp(v, "1") == 0;
    }();
    return on;
}

// The keys a to z, without and with Shift.
constexpr std::array<const char32_t*, 26> plain = {
    U"\u0634", U"\u0644\u0627", U"\u0624", U"\u064A", U"\u062B", U"\u0628", U"\u0644",
    U"\u0627", U"\u0647",       U"\u062A", U"\u0646", U"\u0645", U"\u0629", U"\u0649",
    U"\u062E", U"\u062D",       U"\u0636", U"\u0642", U"\u0633", U"\u0641", U"\u0639",
    U"\u0631", U"\u0635",       U"\u0621", U"\u063A", U"\u0626"};
constexpr std::array<const char32_t*, 26> shifted = {U"\u0650",
                                                     U"\u0644\u0622",
                                                     U"}",
                                                     U"]",
                                                     U"\u064F",
                                                     U"[",
                                                     U"\u0644\u0623",
                                                     U"\u0623",
                                                     U"\u00F7",
                                                     U"\u0640",
                                                     U"\u060C",
                                                     U"/",
                                                     U"\u2019",
                                                     U"\u0622",
                                                     U"\u00D7",
                                                     U"\u061B",
                                                     U"\u064E",
                                                     U"\u064C",
                                                     U"\u064D",
                                                     U"\u0644\u0625",
                                                     U"\u2018",
                                                     U"{",
                                                     U"\u064B",
                                                     U"\u0652",
                                                     U"\u0625",
                                                     U"~"};

}  // namespace

void Set_Arabic_Key_Mapping(bool on) { mapping_on() = on; }
bool Arabic_Key_Mapping() { return mapping_on(); }

std::u32string Arabic_Key_Text(char32_t latin) {
    // The distance from the first letter is the table index: 'b' gives 1, the two characters of
    // lam-alef. The range tests keep the index within 0 to 25.
    if (latin >= U'a' && latin <= U'z') return plain[latin - U'a'];
    if (latin >= U'A' && latin <= U'Z') return shifted[latin - U'A'];
    return {};
}

std::u32string Mapped_Typed_Key(char32_t typed, bool ctrl_or_alt, bool password) {
    if (!mapping_on() || ctrl_or_alt || password || keyboard_layout() != "00000401") return {};
    return Arabic_Key_Text(typed);
}

bool Send_Arabic_Key(QWidget* w, QKeyEvent* ke) {
    // A key without text, such as an arrow, goes on to the widget unchanged.
    if (ke->type() != QEvent::KeyPress || ke->text().size() != 1) return false;
    bool password = false;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Each echo mode but Normal counts as a password, so hidden input is not mapped.
        password = edit->echoMode() != QLineEdit::Normal;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (!combo->isEditable()) return false;
    } else if (qobject_cast<QPlainTextEdit*>(w) == nullptr &&
               qobject_cast<QTextEdit*>(w) == nullptr) {
        return false;
    }
    bool ctrl_or_alt = (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    std::u32string text = Mapped_Typed_Key(ke->text()[0].unicode(), ctrl_or_alt, password);
    if (text.empty()) return false;
    QString q = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    QKeyEvent mapped(QEvent::KeyPress, Qt::Key_unknown, ke->modifiers(), q);
    // Calling event() directly keeps the mapped key out of the event filters, which sendEvent
    // would run again. The cast is needed because event() is public in QObject but protected in
    // QWidget. The answer is then true, whether or not the widget accepted the key.
    static_cast<QObject*>(w)->event(&mapped);
    return true;
}

}  // namespace qzv::plat
