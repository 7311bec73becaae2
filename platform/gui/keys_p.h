// Private: Qt key events and modifiers to the layer's key codes and shift sets.
#pragma once
#include <Qt>

class QWidget;
class QKeyEvent;

#include "platform/gui/keys.h"

namespace qzv::plat {

Key_Code Key_Code_From_Qt(int qt_key, Qt::KeyboardModifiers mods, quint32 native_scan_code);
Shift_State Shift_From_Qt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);

// Types the Arabic-layout text of a Latin letter into a native edit, memo or editable combo
// when the Arabic key mapping applies (arabic_keys.h); answers whether it did.
bool Send_Arabic_Key(QWidget* w, QKeyEvent* ke);

}  // namespace qzv::plat
