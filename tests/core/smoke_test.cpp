// Placeholder so the core test executable exists before the first core unit lands.
#include <gtest/gtest.h>
TEST(Build, Runs) { SUCCEED(); }
