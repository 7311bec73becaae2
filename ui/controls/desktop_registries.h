// The desktop's process-wide registries brought back to their state at start: the UI sessions
// with their drag state and the named events. A test program calls it after every test, so that
// no test depends on what an earlier one left; the program itself never needs it.
#pragma once

namespace qzv {

void Reset_Desktop_Registries();

}  // namespace qzv
