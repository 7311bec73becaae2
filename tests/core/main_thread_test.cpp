// The main thread is told apart from others, and in a debug build the program's state used from
// another thread stops the program.
#include "core/main_thread.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/main_settings.h"

namespace qzv {
namespace {

TEST(MainThread, OnlyTheStartingThreadIsTheMainThread) {
    EXPECT_TRUE(Is_Main_Thread());
    bool other_is_main = true;
    std::thread([&] { other_is_main = Is_Main_Thread(); }).join();
    EXPECT_FALSE(other_is_main);
}

#ifndef NDEBUG
TEST(MainThreadDeathTest, SettingsReadOffTheMainThreadAbort) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Main_Data();  // fine here
    EXPECT_DEATH(std::thread([] { Main_Data(); }).join(), "off the main thread");
}
#endif

}  // namespace
}  // namespace qzv
