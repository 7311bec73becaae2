// Machine helpers: names, hexadecimal bytes, opening files and the keyboard of a language.
#include "core/os_helpers.h"

#include <gtest/gtest.h>

using namespace qzv;

TEST(OsHelpers, NamesAreKnown) {
    EXPECT_FALSE(Get_Computer_Name().empty());
    EXPECT_FALSE(Get_Windows_User_Name().empty());
}

TEST(OsHelpers, ByteToHex2) {
    EXPECT_EQ(Byte_To_Hex2(9), "09");
    EXPECT_EQ(Byte_To_Hex2(255), "FF");
    EXPECT_EQ(Byte_To_Hex2(0), "00");
    EXPECT_EQ(Byte_To_Hex2(0xA0), "A0");
}

TEST(OsHelpers, ShellOpenOfMissingFileFails) {
    EXPECT_LE(Shell_Open_File("\\no\\such\\file.hlp", ""), 32);
}

TEST(OsHelpers, KeyboardFollowsLanguageDirection) {
    Set_Lang_Keyboard(0);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000401");
    Set_Lang_Keyboard(1);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000409");
    Set_Lang_Keyboard(2);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000409");

    // The directions come from the system parameters once they are installed.
    Set_Lang_Direction_Source([](int language) { return language == 1 ? 0 : 1; });
    Set_Lang_Keyboard(1);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000401");
    Set_Lang_Keyboard(0);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000409");
    Set_Lang_Direction_Source(nullptr);
    Set_Lang_Keyboard(0);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000401");
}
