// The start-up of the system: one object that starts the core, the table registry, the
// sessions with their loaders and the companies in their order, and ends them in the reverse
// order when it goes. The program and the test fixtures start the system through it (the core's
// own tests start only the core).
#pragma once

#include <string>

namespace qzv {

// The program's hook for the state of its business modules: made once the sessions and
// companies run, freed before they end. Either routine may be missing.
struct T_Module_State_Hook {
    void (*Start)() = nullptr;
    void (*End)() = nullptr;
};

class Startup {
public:
    // Starts everything in order. `main_module_id`, when not empty, is the program's module;
    // `register_tables`, when given, adds the program's table entries once the table registry
    // is running and before the sessions start; `module_state` starts last.
    explicit Startup(std::string main_module_id = {}, void (*register_tables)() = nullptr,
                     T_Module_State_Hook module_state = {});
    // Ends everything in the reverse order (the module state first), freeing the engine
    // connections after the sessions.
    ~Startup();

    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

private:
    T_Module_State_Hook f_module_state;
};

}  // namespace qzv
