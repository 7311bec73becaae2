// Test support: the running application (made once for the whole test program by
// application_test.cpp), small helpers to let events run, and a form to place controls on.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/gui/application.h"
#include "platform/gui/form.h"

namespace qzv::plat::test {

// Lets events run until `done` answers true or the time is up; answers `done()`.
inline bool Process_Until(const std::function<bool()>& done, int ms = 2000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end)
        Application::Instance()->Process_Messages();
    return done();
}

// A form of its own for each test; `place` puts a control made through `Make` on a parent.
struct Form_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};

    template <class T>
    T* place(WinControl* parent, int l, int t, int w, int h) {
        T* c = Make<T>(form.get());
        c->set_Parent(parent);
        c->SetBounds(l, t, w, h);
        return c;
    }
    // Shows the form at the given size and waits until it is active.
    void show(int w = 400, int h = 300) {
        form->SetBounds(0, 0, w, h);
        form->Show();
        Process_Until([&] { return form->Active(); }, 500);
    }
};

}  // namespace qzv::plat::test
