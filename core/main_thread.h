// The program's state (settings, registries, sessions, connections, the error log) belongs to the
// main thread. Debug builds check this at the registries' entry points: a call from another
// thread is reported with its place and the program aborts. Release builds check nothing.
#pragma once

namespace qzv {

// The place of a call, taken where the call is written (as std::source_location, which not every
// compiler of the test build provides).
struct Call_Place {
    const char* file = __builtin_FILE();
    unsigned line = __builtin_LINE();
    const char* function = __builtin_FUNCTION();
};

// True on the thread that started the program (recorded while the program starts).
bool Is_Main_Thread();

#ifdef NDEBUG
inline void Assert_Main_Thread(Call_Place = {}) {}
#else
// Reports the caller's place on standard error and aborts when called off the main thread.
void Assert_Main_Thread(Call_Place where = {});
#endif

}  // namespace qzv
