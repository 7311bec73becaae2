// Dragging a data control's text onto another data control of the same session. The text
// travels in the session's UI state; the receiving control validates it like a typed value and
// takes its old text back when the value fails. The operations themselves are O_Control's
// Edit_Mouse_Down, Edit_Drag_Over and Edit_Drag_Drop, bound to the edit part when the form
// activates.
#pragma once

#include <string_view>

namespace qzv {

namespace plat {
class Component;
}

// Whether the data control that owns the drag source has the component name or id, compared
// trimmed and upper-cased; false when the source belongs to no data control.
bool Is_Drag_Source(plat::Component* source, std::string_view name);

}  // namespace qzv
