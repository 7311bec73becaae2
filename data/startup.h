// The start-up of the system: one object that starts the core, the table registry, the
// sessions with their loaders and the companies in their order, and ends them in the reverse
// order when it goes. The program and the test fixtures start the system through it (the core's
// own tests start only the core).
#pragma once

#include <string>

namespace qzv {

class Startup {
public:
    // Starts everything in order. `main_module_id`, when not empty, is the program's module;
    // `register_tables`, when given, adds the program's table entries once the table registry
    // is running and before the sessions start.
    explicit Startup(std::string main_module_id = {}, void (*register_tables)() = nullptr);
    // Ends everything in the reverse order, freeing the engine connections after the sessions.
    ~Startup();

    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;
};

}  // namespace qzv
