// Private: Qt key events and modifiers to the layer's key codes and shift sets.
#pragma once
#include <Qt>

#include "platform/gui/keys.h"

namespace qzv::plat {

Key_Code Key_Code_From_Qt(int qt_key, Qt::KeyboardModifiers mods, quint32 native_scan_code);
Shift_State Shift_From_Qt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);

}  // namespace qzv::plat
