// Keyboard input from code: Qt key events sent to the focused widget the way Qt's own test
// helpers send them, so a shortcut or ShortcutOverride handler sees the press first.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <iterator>

#include "platform/gui/keys.h"
#include "platform/gui/keys_p.h"

// Qt Gui's ShortcutOverride event and shortcut map for a key press; true when a shortcut or
// the focus object took the press (exported by Qt Gui for its test library).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace qzv::plat {

namespace {

QWidget* key_target() {
    if (QWidget* w = QWidget::keyboardGrabber()) return w;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

void send(QWidget* w, bool press, int qt_key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, qt_key, mods, text);
    if (press && qt_sendShortcutOverrideEvent(w, e.timestamp(), qt_key, mods, text)) return;
    QApplication::sendEvent(w, &e);
}

// Shift, Ctrl and Alt pressed in that order before the key and released the other way after.
constexpr struct {
    Qt::KeyboardModifier mod;
    int qt_key;
} modifier_keys[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                     {Qt::ControlModifier, Qt::Key_Control},
                     {Qt::AltModifier, Qt::Key_Alt}};

void click(int qt_key, Qt::KeyboardModifiers mods, const QString& text) {
    QPointer<QWidget> w = key_target();
    if (!w) return;
    Qt::KeyboardModifiers held;
    for (auto& m : modifier_keys) {
        if (!(mods & m.mod) || !w) continue;
        send(w, true, m.qt_key, held, {});
        held |= m.mod;
    }
    if (w) send(w, true, qt_key, mods, text);
    // A widget may go away on its key (a dialog closed by Enter): the release goes nowhere.
    if (w) send(w, false, qt_key, mods, text);
    for (auto it = std::rbegin(modifier_keys); it != std::rend(modifier_keys); ++it) {
        if (!(mods & it->mod) || !w) continue;
        send(w, false, it->qt_key, held, {});
        held &= ~it->mod;
    }
}

// The text a key press carries: the character of a letter, digit or space, and the control
// characters of Backspace, Tab, Enter, Escape and Delete.
QString key_text(Key_Code key, Shift_State s) {
    if (key >= 'A' && key <= 'Z') return QString(QChar((s & shift::shift) ? key : key - 'A' + 'a'));
    if ((key >= '0' && key <= '9') || key == vk::space) return QString(QChar(key));
    switch (key) {
        case vk::back:
        case vk::tab:
        case vk::enter:
        case vk::escape:
            return QString(QChar(key));
        case vk::del:
            return QString(QChar(0x7F));
        default:
            return {};
    }
}

// The Qt key of a typed character: its upper-case form, as Qt names printable keys.
int char_key(char32_t c) {
    switch (c) {
        case U'\b':
            return Qt::Key_Backspace;
        case U'\t':
            return Qt::Key_Tab;
        case U'\r':
        case U'\n':
            return Qt::Key_Return;
        default:
            break;
    }
    if (c > 0xFFFF) return Qt::Key_unknown;
    return QChar(static_cast<char16_t>(c)).toUpper().unicode();
}

}  // namespace

void Send_Key(Key_Code key, Shift_State shift_state) {
    Qt::KeyboardModifiers mods;
    const int qt_key = Qt_Key_From_Key_Code(key, &mods);
    if (shift_state & shift::shift) mods |= Qt::ShiftModifier;
    if (shift_state & shift::ctrl) mods |= Qt::ControlModifier;
    if (shift_state & shift::alt) mods |= Qt::AltModifier;
    click(qt_key, mods, key_text(key, shift_state));
}

void Type_Text(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (char32_t c : text.toUcs4()) {
        click(char_key(c), Qt::NoModifier, QString::fromUcs4(&c, 1));
    }
}

}  // namespace qzv::plat
