// Private: Qt key events and modifiers to the layer's key codes and shift sets.
#pragma once
#include <Qt>

class QWidget;
class QKeyEvent;

#include "platform/gui/keys.h"

namespace qzv::plat {

Key_Code Key_Code_From_Qt(int qt_key, Qt::KeyboardModifiers mods, quint32 native_scan_code);
// The reverse for the layer's own key input: the Qt key of a virtual key, setting *keypad to
// Qt::KeypadModifier for a key of the keypad; Qt::Key_unknown for a key Qt does not name.
int Qt_Key_From_Key_Code(Key_Code key, Qt::KeyboardModifiers* keypad);
Shift_State Shift_From_Qt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);

// Types the Arabic-layout text of a Latin letter into a native edit, memo or editable combo
// when the Arabic key mapping applies (arabic_keys.h); answers whether it did.
bool Send_Arabic_Key(QWidget* w, QKeyEvent* ke);

}  // namespace qzv::plat
