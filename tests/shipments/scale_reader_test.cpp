// The scale's reading: the first decimal number of its text, and -1 when the port cannot be
// read.
#include "shipments/scale_reader.h"

#include <gtest/gtest.h>

namespace qzv::test {
namespace {

TEST(Scale_Reader, TheFirstDecimalNumberOfTheTextIsTheWeight) {
    const struct Case {
        const char* text;
        long double weight;
    } cases[] = {
        {"ST,GS,+ 12.345kg", 12.345L},
        {"0.500 kg", 0.5L},
        {"12 kg", -1},
        {"5.20kg", 5.2L},  // a reading torn at the window's start
        {"", -1},
        {" \t\r\n", -1},
        {"-3.75kg\r\nST,GS,+ 9.100kg", 3.75L},  // no sign, the first reading only
        {"US,NT,   145.2", 145.2L},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(Parse_Scale_Text(c.text)), static_cast<double>(c.weight),
                    1e-9)
            << c.text;
}

TEST(Scale_Reader, APortThatCannotBeReadGivesMinusOne) {
    EXPECT_EQ(Read_Scale_Weight("/dev/qzv-no-such-scale"), -1);
}

}  // namespace
}  // namespace qzv::test
