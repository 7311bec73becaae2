// Test support for forms shown modally by the routine under test: a timer waits until a form of
// the class is the active modal form and hands it to the test's actions; one still open after
// the time allowed (counted from when the form is first open, as the routine may take long to
// reach it on a loaded machine) is closed, so that a failing test cannot hang in the modal loop.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <typeinfo>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/timer.h"

namespace qzv::test {

template <class T>
class Modal_Watch {
public:
    explicit Modal_Watch(std::function<void(T&)> act, int ms = 3000)
        : act_(std::move(act)), allowed_(ms) {
        timer_->set_Interval(10);
        timer_->OnTimer = [this](plat::Component*) { tick(); };
        timer_->set_Enabled(true);
    }
    // Whether the form was found (and the actions ran).
    bool Seen() const { return seen_; }

private:
    void tick() {
        T* form = nullptr;
        for (plat::Form* f : plat::Screen::Instance().Forms()) {
            auto* t = dynamic_cast<T*>(f);
            if (t != nullptr && t->In_Modal() && t->Visible()) form = t;
        }
        if (form == nullptr) return;
        if (!open_) {
            open_ = true;
            end_ = std::chrono::steady_clock::now() + allowed_;
        }
        if (!seen_ && form->Active()) {
            seen_ = true;
            act_(*form);
        } else if (std::chrono::steady_clock::now() > end_) {
            ADD_FAILURE() << "the modal form stayed open: " << typeid(T).name();
            form->set_ModalResult(plat::modal::cancel);
        }
    }

    std::function<void(T&)> act_;
    std::chrono::milliseconds allowed_;
    std::chrono::steady_clock::time_point end_;
    bool open_ = false;
    bool seen_ = false;
    plat::Owned<plat::Timer> timer_{plat::Make<plat::Timer>(nullptr)};
};

}  // namespace qzv::test
