// The desktop's part of the start and end of a run: what the program installs once the core and
// the sessions run (the beep, the message boxes unless a presenter is set already, the session
// classes and client sessions, the screen's resolution, the forms the framework opens through
// hooks, the system dictionary and the module menus' form finder), and what it ends before the
// application goes (timers, the program's printer, the progress gauge, forms left open, the loaded
// menus).
#pragma once

namespace qzv {

class Desktop_Startup {
public:
    // Runs after the system's Startup and the application layer exist.
    Desktop_Startup();
    ~Desktop_Startup();

    Desktop_Startup(const Desktop_Startup&) = delete;
    Desktop_Startup& operator=(const Desktop_Startup&) = delete;
};

// Frees the top-level forms without an owner that are still open (forms opened by id whose
// release on close was off); answers how many.
int Free_Ownerless_Forms();

}  // namespace qzv
