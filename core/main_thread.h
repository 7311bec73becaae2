// The program's state (settings, registries, sessions, connections, the error log) belongs to the
// main thread. Debug builds check this at the registries' entry points: a call from another
// thread is reported with its place and the program aborts. Release builds check nothing.
#pragma once

#include <source_location>

namespace qzv {

// True on the thread that started the program (recorded while the program starts).
bool Is_Main_Thread();

#ifdef NDEBUG
inline void Assert_Main_Thread(std::source_location = std::source_location::current()) {}
#else
// Reports the caller's place on standard error and aborts when called off the main thread.
void Assert_Main_Thread(std::source_location where = std::source_location::current());
#endif

}  // namespace qzv
