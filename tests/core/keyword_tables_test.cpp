// Module names and signatures, colour keywords and font-style letters.
#include "core/keyword_tables.h"

#include <gtest/gtest.h>

using namespace qzv;

// Names are found by exact upper-case id, and an unknown id gives an empty text. "PM" has no name
// here although it has a signature in the next test, so the two tables do not cover the same ids.
TEST(KeywordTables, ModuleNames) {
    EXPECT_EQ(Module_English_Name("PO"), "Point of Sales");
    EXPECT_EQ(Module_English_Name("PS"), "Point of Sales");
    EXPECT_EQ(Module_Arabic_Name("PO"), "نقاط البيع");
    EXPECT_EQ(Module_English_Name("GL"), "General Ledger");
    EXPECT_EQ(Module_Arabic_Name("GL"), "الحسابات العامة");
    EXPECT_EQ(Module_English_Name("AH"), "Accounting Hospitals");
    EXPECT_EQ(Module_English_Name("gl"), "");
    EXPECT_EQ(Module_Arabic_Name("gl"), "");
    EXPECT_EQ(Module_English_Name("PM"), "");
    EXPECT_EQ(Module_English_Name(""), "");
}

// Case is ignored here, unlike for the names. An id without an entry is its own signature in upper
// case, and the whole id is compared: "gla" gives "GLA" and not the "CC" of "GL".
TEST(KeywordTables, ModuleSignatures) {
    struct Case {
        const char* id;
        const char* sig;
    } cases[] = {
        {"GL", "CC"}, {"et", "CC"},   {"PM", "CC"}, {"pa", "HR"}, {"PY", "HR"},
        {"HR", "HR"}, {"RM", "RS"},   {"rt", "RS"}, {"zz", "ZZ"}, {"BC", "BC"},
        {"", ""},     {"gla", "GLA"}, {"P", "P"},
    };
    for (const auto& c : cases) EXPECT_EQ(Module_Sig_Of(c.id), c.sig) << c.id;
}

// Red sits in the lowest byte and blue in the highest, so RED is 0x0000FF and BLUE is 0xFF0000.
// Keywords are not trimmed, which is why " RED" is unknown.
TEST(KeywordTables, ColorKeywordsAreCaseSensitive) {
    struct Case {
        const char* keyword;
        TColor color;
    } cases[] = {
        {"RED", 0x0000FF},     {"BLUE", 0xFF0000},   {"BLACK", 0},         {"WHITE", 0xFFFFFF},
        {"GREEN", 0x008000},   {"MAROON", 0x000080}, {"YELLOW", 0x00FFFF}, {"CREAM", 0xF0FBFF},
        {"MEDGRAY", 0xA4A0A0}, {"red", clNone},      {"Red", clNone},      {" RED", clNone},
        {"", clNone},          {"ORANGE", clNone},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_To_Color(c.keyword), c.color) << c.keyword;
    // Lies above the 24-bit colour range, so it cannot be mistaken for a real colour.
    EXPECT_EQ(clNone, 0x1FFFFFFF);
}

TEST(KeywordTables, ColorDefaultsAndSpecialColors) {
    // Only clNone gives way to the default. Black has the value 0 but is a real colour and must be
    // kept, so a test against zero would be wrong here.
    EXPECT_EQ(Color_Or_Default(clNone, 0x123456), 0x123456);
    EXPECT_EQ(Color_Or_Default(0, 0x123456), 0);
    // Black, white and clNone do not count as special.
    EXPECT_EQ(Is_Special_Color(0), '0');
    EXPECT_EQ(Is_Special_Color(0xFFFFFF), '0');
    EXPECT_EQ(Is_Special_Color(clNone), '0');
    EXPECT_EQ(Is_Special_Color(0x0000FF), '1');
}

TEST(KeywordTables, FontStyleLetters) {
    // Letters may come in either case and in any order. Unknown letters and blanks are skipped, so
    // "bx i" yields bold and italic.
    EXPECT_EQ(Text_To_Font_Style("bx i"), fsBold | fsItalic);
    EXPECT_EQ(Text_To_Font_Style(" SUIB "), fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_EQ(Text_To_Font_Style("u"), fsUnderline);
    EXPECT_EQ(Text_To_Font_Style("   "), 0u);
    EXPECT_EQ(Text_To_Font_Style("xyz"), 0u);
}

// The shift state has to match as a whole: F2 with Ctrl clears, but F2 with Ctrl and Shift has no
// action. A new combination therefore needs its own entry.
TEST(KeywordTables, KeyActions) {
    struct Case {
        int key;
        TShiftState shift;
        T_Key_Action action;
    } cases[] = {
        {VK_TAB, 0, kaNEXT},
        {VK_TAB, ssShift, kaOtherKey},
        {VK_RETURN, 0, kaNEXT},
        {VK_RETURN, ssShift, kaPREV},
        {VK_RETURN, ssCtrl, kaOtherKey},
        {VK_SPACE, 0, kaMarkRow},
        {VK_PRIOR, 0, kaPGUP},
        {VK_PRIOR, ssCtrl, kaTOP},
        {VK_NEXT, 0, kaPGDN},
        {VK_NEXT, ssCtrl, kaBottom},
        {VK_END, 0, kaOtherKey},
        {VK_END, ssCtrl, kaEND},
        {VK_HOME, ssCtrl, kaHOME},
        {VK_UP, 0, kaUP},
        {VK_DOWN, 0, kaDOWN},
        {VK_DOWN, ssAlt, kaOtherKey},
        {VK_INSERT, ssAlt, kaChangeCaption},
        {VK_INSERT, 0, kaOtherKey},
        {VK_N, ssCtrl, kaInsertRow},
        {VK_N, 0, kaOtherKey},
        {VK_Y, ssCtrl, kaDeleteRow},
        {VK_F1, 0, kaHelp},
        {VK_F2, 0, kaSave},
        {VK_F2, ssCtrl, kaClear},
        {VK_F2, ssCtrl | ssShift, kaOtherKey},
        {VK_F3, 0, kaDelete},
        {VK_F4, 0, kaPrint},
        {VK_F4, ssCtrl, kaPrint},
        {VK_F5, 0, kaFireSearch},
        {VK_F6, 0, kaNextRecord},
        {VK_F6, ssCtrl, kaFirstRecord},
        {VK_F7, 0, kaPrevRecord},
        {VK_F7, ssCtrl, kaLastRecord},
        {VK_F8, 0, kaFireForm},
        {VK_F11, 0, kaCalculator},
        {VK_F12, 0, kaCalendar},
        {65, 0, kaOtherKey},
        {VK_F12, ssCtrl | ssAlt, kaOtherKey},
    };
    for (const auto& c : cases) {
        // Key_To_Action takes the key by reference and may change it, so it gets a copy and the
        // table value stays for the comparison.
        int key = c.key;
        EXPECT_EQ(Key_To_Action(key, c.shift), c.action) << c.key << " shift " << c.shift;
        // Tab is set to 0 even when the action is kaOtherKey, as with Shift; the other keys listed
        // keep their value.
        EXPECT_EQ(key, c.key == VK_TAB ? 0 : c.key) << c.key;
    }
    int tab = VK_TAB;
    Key_To_Action(tab, ssCtrl | ssAlt | ssShift);
    EXPECT_EQ(tab, 0);
}
