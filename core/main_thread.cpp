// The main thread, recorded while the program starts, and the debug check against it.
#include "core/main_thread.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace qzv {

namespace {

// Static initialisation runs on the main thread, before main; a check made by another unit's
// initialisation before this one has run records the same thread.
const std::thread::id& Main_Thread_Id() {
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}

[[maybe_unused]] const std::thread::id& recorded_at_start = Main_Thread_Id();

}  // namespace

bool Is_Main_Thread() { return std::this_thread::get_id() == Main_Thread_Id(); }

#ifndef NDEBUG
void Assert_Main_Thread(Call_Place where) {
    if (Is_Main_Thread()) return;
    std::fprintf(stderr, "%s:%u: %s: the program's state is used off the main thread\n", where.file,
                 where.line, where.function);
    std::abort();
}
#endif

}  // namespace qzv
