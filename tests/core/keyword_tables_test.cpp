// Module names and signatures, colour keywords and font-style letters.
#include "core/keyword_tables.h"

#include <gtest/gtest.h>

using namespace qzv;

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

TEST(KeywordTables, ModuleSignatures) {
    struct Case { const char* id; const char* sig; } cases[] = {
        {"GL", "CC"}, {"et", "CC"}, {"PM", "CC"}, {"pa", "HR"}, {"PY", "HR"}, {"HR", "HR"},
        {"RM", "RS"}, {"rt", "RS"}, {"zz", "ZZ"}, {"BC", "BC"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Module_Sig_Of(c.id), c.sig) << c.id;
}

TEST(KeywordTables, ColorKeywordsAreCaseSensitive) {
    struct Case { const char* keyword; TColor color; } cases[] = {
        {"RED", 0x0000FF},   {"BLUE", 0xFF0000},  {"BLACK", 0},          {"WHITE", 0xFFFFFF},
        {"GREEN", 0x008000}, {"MAROON", 0x000080}, {"YELLOW", 0x00FFFF}, {"CREAM", 0xF0FBFF},
        {"MEDGRAY", 0xA4A0A0}, {"red", clNone},   {"Red", clNone},      {" RED", clNone},
        {"", clNone},          {"ORANGE", clNone},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_To_Color(c.keyword), c.color) << c.keyword;
    EXPECT_EQ(clNone, 0x1FFFFFFF);
}

TEST(KeywordTables, ColorDefaultsAndSpecialColors) {
    EXPECT_EQ(Color_Or_Default(clNone, 0x123456), 0x123456);
    EXPECT_EQ(Color_Or_Default(0, 0x123456), 0);
    EXPECT_EQ(Is_Special_Color(0), '0');
    EXPECT_EQ(Is_Special_Color(0xFFFFFF), '0');
    EXPECT_EQ(Is_Special_Color(clNone), '0');
    EXPECT_EQ(Is_Special_Color(0x0000FF), '1');
}

TEST(KeywordTables, FontStyleLetters) {
    EXPECT_EQ(Text_To_Font_Style("bx i"), fsBold | fsItalic);
    EXPECT_EQ(Text_To_Font_Style(" SUIB "), fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_EQ(Text_To_Font_Style("u"), fsUnderline);
    EXPECT_EQ(Text_To_Font_Style("   "), 0u);
    EXPECT_EQ(Text_To_Font_Style("xyz"), 0u);
}
