// Test support for the controls: the desktop application, made once for the whole test program
// on the offscreen platform, with the screen measures read from it as the desktop's start does.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/application.h"
#include "ui/controls/screen_measures.h"

namespace qzv::test {

class Desktop_Environment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = new plat::Application(argc_, argv_);
        Read_Screen_PPI();
    }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[8] = "qzvtest";
    char* args_[2] = {name_, nullptr};
    char** argv_ = args_;
    plat::Application* app_ = nullptr;
};

inline ::testing::Environment* const desktop_environment =
    ::testing::AddGlobalTestEnvironment(new Desktop_Environment);

}  // namespace qzv::test
