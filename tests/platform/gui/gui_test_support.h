// Test support: the running application (made once for the whole test program by
// application_test.cpp) and small helpers to let events run.
#pragma once
#include <chrono>
#include <functional>

#include "platform/gui/application.h"

namespace qzv::plat::test {

// Lets events run until `done` answers true or the time is up; answers `done()`.
inline bool Process_Until(const std::function<bool()>& done, int ms = 2000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end)
        Application::Instance()->Process_Messages();
    return done();
}

}  // namespace qzv::plat::test
