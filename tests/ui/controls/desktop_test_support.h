// Test support for the controls: the desktop application, made once for the whole test program
// on the offscreen platform, with the screen measures read from it as the desktop's start does
// and the timers freed before it goes, as the desktop's end does. After every test the desktop's
// registries are reset, so that a test runs the same whatever ran before it in the process.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "platform/gui/application.h"
#include "tests/platform/gui/gui_test_support.h"
#include "ui/controls/desktop_registries.h"
#include "ui/controls/screen_measures.h"
#include "ui/controls/timers.h"

namespace qzv::test {

class Desktop_Reset_Listener : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { Reset_Desktop_Registries(); }
};

class Desktop_Environment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = new plat::Application(argc_, argv_);
        Read_Screen_PPI();
        ::testing::UnitTest::GetInstance()->listeners().Append(new Desktop_Reset_Listener);
    }
    void TearDown() override {
        End_Timers();
        delete app_;
    }

private:
    int argc_ = 1;
    char name_[8] = "qzvtest";
    char* args_[2] = {name_, nullptr};
    char** argv_ = args_;
    plat::Application* app_ = nullptr;
};

inline ::testing::Environment* const desktop_environment =
    ::testing::AddGlobalTestEnvironment(new Desktop_Environment);

// Lets events run until `done` answers true or the time is up; answers `done()`.
inline bool Pump_Until(const std::function<bool()>& done, int ms = 2000) {
    return plat::test::Process_Until(done, ms);
}

}  // namespace qzv::test
