// The defaults-changed notice: after the display defaults changed (the configuration form saved
// the company), every open form passes the notice to its controls, and the grids, memos, display
// boxes and item lists among them apply the new defaults.
#pragma once

namespace qzv::plat {
class Control;
}

namespace qzv {

// A grid, memo, display box or item list takes the notice; any other windowed control passes it
// on to its children.
void Pass_Defaults_Changed(plat::Control* control);
// Every form of the open-forms list passes the notice to its controls.
void Broadcast_Defaults_Changed();

}  // namespace qzv
