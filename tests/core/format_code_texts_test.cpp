// Tests of code texts under a format: normalising, levels, fathers, net texts, search patterns.
#include "core/format_code_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/utf8.h"

namespace qzv {
namespace {

// Levels 2, 3, 4, separator "-", zero padding: mask «99-999-9999», length 11.
class Three_Levels : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so a setting changed in one test never
    // reaches the next. Put takes the level number, counted from 1, and then its width. No edit
    // mask is set, so the mask follows from the widths, the separator and the zero padding.
    void SetUp() override {
        f.Levels().Put(1, 2);
        f.Levels().Put(2, 3);
        f.Levels().Put(3, 4);
        f.set_Separator("-");
        f.set_Pad_Zero('1');
    }
    O_Format f;
};

// Outer blanks are trimmed, then the text fills the mask from the left and zeros take the places
// left over. In " 01-2" the 2 lands in the first place of level 2, so that part becomes "200" and
// not "002".
TEST_F(Three_Levels, AdjustFormatText) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"01", "01-000-0000"},
        {"00", "00-000-0000"},
        {"", "00-000-0000"},
        {" 01-2", "01-200-0000"},
        {"01-002-0003", "01-002-0003"},
        {"01-002-0003-9", "01-002-0003-9"},  // longer than the mask: kept
    };
    for (const Case& c : cases) EXPECT_EQ(f.Adjust_Format_Text(c.in), c.out) << c.in;
    // Comes after the loop because it switches the filling off for the whole format, and then "01"
    // comes back as typed.
    f.set_Dont_Adjust_Text(true);
    EXPECT_EQ(f.Adjust_Format_Text("01"), "01");
}

// The level of a code is the deepest part that is not all zeros: "01-002-0000" has an empty third
// part and so is level 2. A code of nothing but zeros still counts as level 1, so callers never
// get 0 for it.
TEST_F(Three_Levels, LevelsAndLevelTexts) {
    EXPECT_EQ(f.Get_Level("01-000-0000"), 1);
    EXPECT_EQ(f.Get_Level("01-002-0000"), 2);
    EXPECT_EQ(f.Get_Level("01-002-0003"), 3);
    EXPECT_EQ(f.Get_Level("00-000-0000"), 1);
    EXPECT_EQ(f.Get_Level("01-0"), 1);  // shorter than the format
    EXPECT_EQ(f.Level_Text("01-002-0003", 1), "01-000-0000");
    EXPECT_EQ(f.Level_Text("01-002-0003", 2), "01-002-0000");
    // A blank text is handed back as it came and is not turned into zeros.
    EXPECT_EQ(f.Level_Text("   ", 1), "   ");
    // The net texts drop the empty levels at the end together with the separator before them. A
    // zero inside a filled level stays, as in "002".
    EXPECT_EQ(f.Get_Levels_Net_Text("01-002-0000"), "01-002");
    EXPECT_EQ(f.Get_Net_Text("01-002-0000"), "01-002");
    EXPECT_EQ(f.Get_Search_Net_Text("01-000-0000"), "01");
    // Writes the parts into the format's own level records, so this call changes f. The records
    // are counted from 1, unlike the string lists further down.
    f.Assign_Level_Text("01-002-0003");
    EXPECT_EQ(f.Levels().Rec(1).Text, "01");
    EXPECT_EQ(f.Levels().Rec(2).Text, "002");
    EXPECT_EQ(f.Levels().Rec(3).Text, "0003");
}

// Is_Father wants a distance of exactly one level, while Is_Ancestor accepts a greater distance
// and also none. Both need the upper code's filled levels to agree with the lower code, which is
// why "02" fails against "01-002-0000".
TEST_F(Three_Levels, FathersAndAncestors) {
    EXPECT_EQ(f.Is_Father("01-000-0000", "01-002-0000"), '1');
    EXPECT_EQ(f.Is_Father("01-000-0000", "01-002-0003"), '0');  // two levels deeper
    EXPECT_EQ(f.Is_Father("02-000-0000", "01-002-0000"), '0');
    EXPECT_EQ(f.Is_Ancestor("01-000-0000", "01-002-0003"), '1');
    EXPECT_EQ(f.Is_Ancestor("01-002-0000", "01-002-0000"), '1');  // its own ancestor
    EXPECT_EQ(f.Is_Ancestor("01-002-0000", "01-000-0000"), '0');
    EXPECT_EQ(f.Is_Ancestor("01-000-0000", "02-002-0003"), '0');
}

TEST_F(Three_Levels, NextIdAndFirstSon) {
    // The code's own level is found first and only that part is stepped. Here it is level 2, so
    // "002" becomes "003" and the empty level 3 stays zero.
    EXPECT_EQ(f.Next_ID_At_Same_Level("01-002-0000"), "01-003-0000");
    EXPECT_EQ(f.Next_ID_At_Same_Level("01-009-0000"), "01-00A-0000");  // no carry
    EXPECT_EQ(f.Next_ID_At_Same_Level("01-000-0000"), "02-000-0000");
    EXPECT_EQ(f.Next_ID_At_Same_Level("  "), "  ");
    // Steps the first empty level below the code: level 2 goes from "000" to "001".
    EXPECT_EQ(f.First_Son("01-000-0000"), "01-001-0000");
    EXPECT_EQ(f.First_Son("01-002-0003"), "01-002-0004");  // last level: the code's own level
}

TEST_F(Three_Levels, PatternsEmptinessAndEquality) {
    // The empty levels give way to one wildcard after the separator. A code at the last level has
    // no children, so it comes back without a wildcard and matches only itself. A null format is
    // accepted and leaves the code as it is.
    EXPECT_EQ(Get_Code_Children_Pattern(&f, "01-000-0000"), "01-%");
    EXPECT_EQ(Get_Code_Children_Pattern(&f, "01-002-0003"), "01-002-0003");
    EXPECT_EQ(Get_Code_Children_Pattern(nullptr, "01"), "01");
    // Each zero becomes "_", which stands for one character in SQL LIKE, while other characters
    // and separators stay. A text shorter than the mask also gets "%" for the rest; one of full
    // length, as on the next line, does not.
    EXPECT_EQ(f.Get_Search_Text("01-0"), "_1-_%");
    EXPECT_EQ(f.Get_Search_Text("01-002-0003"), "_1-__2-___3");
    EXPECT_EQ(f.empty_str("00-000-0000"), '1');
    EXPECT_EQ(f.empty_str("01-000-0000"), '0');
    EXPECT_TRUE(f.is_equal("00-000-0000", ""));
    EXPECT_FALSE(f.is_equal("01-000-0000", ""));
}

TEST_F(Three_Levels, SeparatorsAndParts) {
    EXPECT_EQ(f.Get_text_without_separator("01-002-0003"), "010020003");
    EXPECT_EQ(f.set_separator_in_text("010020003"), "01-002-0003");
    // The typed separators are dropped first, leaving "123". Level 1 takes "12", and the remaining
    // "3" is padded on the left to "003", unlike in Adjust_Format_Text, where a short part is
    // padded on the right.
    EXPECT_EQ(f.set_separator_in_text("1-2-3"), "12-003-0000");  // parts are cut by width
    Text_Lines parts;
    EXPECT_EQ(f.text2stringlist("01-002-0003", parts), 0);
    ASSERT_EQ(parts.count(), 3);
    EXPECT_EQ(parts[2], "0003");
    // Both splitting calls add to the list they are given, so it has to be emptied between checks.
    parts.clear();
    f.text2stringlist("01/002/0003", parts);  // wrong separator: the list is emptied
    EXPECT_EQ(parts.count(), 0);
    // Cuts by the level widths 2, 3 and 4, so the text needs no separators.
    f.text_levels2stringlist("010020003", parts);
    ASSERT_EQ(parts.count(), 3);
    EXPECT_EQ(parts[1], "002");
}

// The kept empty text is the one Adjust_Format_Text gives, after every kind of change.
TEST(FormatCodeTexts, EmptyTextFollowsEveryChangeOfTheFormat) {
    O_Format f;
    O_Format other;
    other.set_Edit_Format("ccc9");
    other.set_Prefix("Z");
    // Builds a new segment on each call, because Add_Segment takes over ownership and one segment
    // could not be added twice.
    const auto segment_of = [](int size) {
        auto segment = std::make_unique<O_Segment>();
        O_Format seg_format;
        seg_format.set_Length(size);
        seg_format.set_Pad_Zero('1');
        segment->set_Dict_Format(seg_format);
        return segment;
    };
    // The name is printed when a check fails, as the steps share the same expectations.
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps run in this order on the same f, and each builds on the state left by those before
    // it. A new step must alter the empty text at its place in the list, or the inequality check
    // below fails.
    const Step steps[] = {
        {"edit mask", [&] { f.set_Edit_Format("99-cc"); }},
        {"prefix", [&] { f.set_Prefix("P"); }},
        {"zero padding", [&] { f.set_Pad_Zero('1'); }},
        {"levels", [&] { f.Levels().Put(2, 2); }},
        {"separator", [&] { f.set_Separator("/"); }},
        {"left unchanged", [&] { f.set_Dont_Adjust_Text(true); }},
        {"assigned",
         [&] {
             f.set_Dont_Adjust_Text(false);
             f.Assign(other);
         }},
        {"padding the assigned mask", [&] { f.set_Pad_Zero('1'); }},
        {"segments",
         [&] {
             f.set_Separator("-");
             f.Segments().Add_Segment(segment_of(3));
             f.Segments().Add_Segment(segment_of(2));
         }},
    };
    // Read once before the first change, so that the first step already has an earlier empty text
    // to replace.
    std::string before = f.Empty_Format_Text();
    for (const Step& step : steps) {
        step.change();
        const std::string kept = f.Empty_Format_Text();
        // Proves that the step really alters the text. Without this, an outdated kept text could
        // pass the next comparison by chance.
        EXPECT_NE(kept, before) << step.name;
        EXPECT_EQ(kept, f.Adjust_Format_Text("")) << step.name;
        // A second read with no change in between must give the same text.
        EXPECT_EQ(f.Empty_Format_Text(), kept) << step.name;
        before = kept;
    }

    // The module-side form keeps its own rules.
    O_DLL_Dict_Format module_format;
    module_format.set_Length(4);
    EXPECT_EQ(module_format.Empty_Format_Text(), module_format.Adjust_Format_Text(""));
    // The empty text was read just above, so these two changes must also replace a text that is
    // already kept.
    module_format.set_Edit_Format("c9");
    module_format.set_Pad_Zero('1');
    EXPECT_EQ(module_format.Empty_Format_Text(), module_format.Adjust_Format_Text(""));
}

// The prefix takes 3 of the 10 places, which leaves a net length of 7. Only the length decides
// whether it is added: "INV12" has 5 characters and gets a second prefix, while the 10 characters
// of "INV1234567" stay unchanged.
TEST(FormatCodeTexts, PrefixIsAddedToEveryShorterText) {
    O_Format f;
    f.set_Length(10);
    f.set_Prefix("INV");
    EXPECT_EQ(f.Net_Length(), 7);
    EXPECT_EQ(f.Adjust_Format_Text("123"), "INV123");
    EXPECT_EQ(f.Adjust_Format_Text("INV12"), "INVINV12");
    EXPECT_EQ(f.Adjust_Format_Text("INV1234567"), "INV1234567");
}

TEST(FormatCodeTexts, NumericMaskPadsLeftForOneLevelRightForSeveral) {
    // With one level the text is treated as a number, so the zeros go in front, after outer blanks
    // are trimmed.
    O_Format one;
    one.set_Length(5);
    one.set_Pad_Zero('1');
    EXPECT_EQ(one.Adjust_Format_Text("12"), "00012");
    EXPECT_EQ(one.Adjust_Format_Text(" 12 "), "00012");

    // With several levels the typed text is the start of the code: "12" fills level 1 and the
    // zeros follow as an empty level 2.
    O_Format two;
    two.Levels().Put(1, 2);
    two.Levels().Put(2, 3);
    two.set_Pad_Zero('1');
    EXPECT_EQ(two.Adjust_Format_Text("12"), "12000");
}

TEST(FormatCodeTexts, LiteralMaskPositions) {
    O_Format f;
    // Places under 'c' are filled with a blank and places under '9' with a zero, even though zero
    // padding is not switched on. That is why "A" gives "A /00".
    f.set_Edit_Format("cc/99");
    EXPECT_EQ(f.Adjust_Format_Text("AB"), "AB/00");
    EXPECT_EQ(f.Adjust_Format_Text("ABX1"), "AB/10");  // the literal replaces what stood there
    EXPECT_EQ(f.Adjust_Format_Text("A"), "A /00");
}

// Under zero padding the zeros at the end are only filling and are cut, down to an empty text for
// a code of all zeros. Without it they belong to the code, and only outer blanks go.
TEST(FormatCodeTexts, FormatNetTextWithoutMask) {
    O_Format f;
    f.set_Length(5);
    f.set_Pad_Zero('1');
    EXPECT_EQ(f.Get_Format_Net_Text("12000"), "12");
    EXPECT_EQ(f.Get_Format_Net_Text("00000"), "");
    f.set_Pad_Zero('0');
    EXPECT_EQ(f.Get_Format_Net_Text(" 12000 "), "12000");
}

// With a stored mask the net text is the head of the code up to the last position the scan does
// not pass over. A dictionary format passes over any character under a blank, '0', '9' or 'c'
// (zero padding adds '-' and '/') and needs the whole length; a module's format passes over only
// the fillers ('0' under '9', blank under 'c').
TEST(FormatCodeTexts, FormatNetTextWithMask) {
    // The scan runs from the end and also passes over a character equal to its mask literal. For
    // "AB-9999" and "XY-0012" the dictionary format passes "0012" and "-", then stops at "Y" under
    // "B", giving "XY"; the module format stops at once at the "2". When the dictionary scan
    // passes over everything, as under "cc-9999", the whole code comes back. "AB-12" is shorter
    // than its mask and gives an empty text there.
    struct Case {
        const char* mask;
        T_Logic pad;
        const char* code;
        const char* dict_net;
        const char* module_net;
    } cases[] = {
        {"X0X", '0', "Y5X", "Y", "Y5"},
        {"AB-9999", '0', "XY-0012", "XY", "XY-0012"},
        {"AB-9999", '0', "AB-12", "", "AB-12"},
        {"AB/99", '0', "XY-12", "XY-", "XY-12"},
        {"AB/99", '1', "XY-12", "XY", "XY-12"},
        {"cc-9999", '0', "AB-1200", "AB-1200", "AB-12"},
        {"cc-9999", '0', "AB-0000", "AB-0000", "AB"},
        {"cc-9999", '0', "AB-0001", "AB-0001", "AB-0001"},
        {"cc-9999", '1', "00-0000", "00-0000", ""},
        {"ØØ-99", '0', "ØX-10", "ØX", "ØX-1"},
    };
    for (const Case& c : cases) {
        // Lengths count characters, not bytes: "ØØ-99" is 5 characters but 7 bytes in UTF-8.
        const int length = static_cast<int>(utf8_length(c.mask));
        O_Format f;
        f.set_Length(length);
        f.set_Edit_Format(c.mask);
        f.set_Pad_Zero(c.pad);
        // Gets the same three settings as f, so a differing result comes from the scan rule alone.
        O_DLL_Dict_Format d;
        d.set_Length(length);
        d.set_Edit_Format(c.mask);
        d.set_Pad_Zero(c.pad);
        EXPECT_EQ(f.Get_Format_Net_Text(c.code), c.dict_net) << c.mask << " " << c.code;
        EXPECT_EQ(d.Get_Format_Net_Text(c.code), c.module_net) << c.mask << " " << c.code;
    }
    O_Format f;
    f.set_Length(7);
    f.set_Edit_Format("AB-9999");
    // The outer blanks must go before the scan, since with them the code has 9 characters against
    // a mask of 7.
    EXPECT_EQ(f.Get_Net_Text(" XY-0012 "), "XY");
    EXPECT_EQ(f.Get_Search_Net_Text("XY-0012"), "XY");
    O_DLL_Dict_Format d;
    d.set_Length(7);
    d.set_Edit_Format("cc-9999");
    EXPECT_EQ(d.Get_Search_Net_Text("AB-1200"), "AB-12");
}

TEST(FormatCodeTexts, SearchTextKeepsTypedCharactersBeyondTheMask) {
    O_Format f;
    f.set_Length(10);
    f.set_Prefix("INV");
    // Only 5 of the 10 places are typed, so "%" covers the rest. At full length there is nothing
    // left to cover.
    EXPECT_EQ(f.Get_Search_Text("INV12"), "INV12%");
    EXPECT_EQ(f.Get_Search_Text("INV1234567"), "INV1234567");
    O_Format plain;
    EXPECT_EQ(plain.Get_Search_Text("A 1"), "A 1%");  // no mask: typed text kept
    O_DLL_Dict_Format d;
    d.set_Length(5);
    d.set_Edit_Format("99999");
    // Zeros under '9' count as not typed and become "_". An empty text leaves just "%", which
    // matches every code.
    EXPECT_EQ(d.Get_Search_Text("00"), "__%");
    EXPECT_EQ(d.Get_Search_Text(""), "%");
}

// What counts as empty depends on the data type: text of only blanks or zeros, a number whose
// value is zero, a date or time made of zeros, a logic "0". A memo holding "0" has content.
TEST(FormatCodeTexts, EmptinessByDataType) {
    O_Format f;
    struct Case {
        T_Data_Type type;
        const char* code;
        T_Logic empty;
    } cases[] = {
        {IS_TEXT, "  ", '1'},         {IS_TEXT, "000", '1'},      {IS_TEXT, "0A0", '0'},
        {IS_NUMBER, "0.00", '1'},     {IS_NUMBER, "2", '0'},      {IS_DATE, "0000-00-00", '1'},
        {IS_DATE, "2024-01-01", '0'}, {IS_TIME, "00:00:00", '1'}, {IS_TIME, "00:00:01", '0'},
        {IS_LOGIC, "0", '1'},         {IS_LOGIC, "1", '0'},       {IS_MEMO, "0", '0'},
    };
    for (const Case& c : cases) {
        f.set_Data_Type(c.type);
        EXPECT_EQ(f.empty_str(c.code), c.empty) << c.type << " " << c.code;
    }
    f.set_Data_Type(IS_NUMBER);
    // Numbers are compared by value, dates by their text, so a date without its leading zeros is a
    // different one.
    EXPECT_TRUE(f.is_equal("1.50", "1.5"));
    f.set_Data_Type(IS_DATE);
    EXPECT_FALSE(f.is_equal("2024-01-01", "2024-1-1"));
    f.set_Data_Type(IS_TEXT);
    EXPECT_FALSE(f.is_equal("000", ""));  // only zero-padded formats compare empty codes equal
}

TEST(FormatCodeTexts, ModuleFormRules) {
    O_DLL_Dict_Format d;
    d.Levels().set_Count(1);
    d.Levels().Put(1, 2);
    d.Levels().Add(3);
    d.set_Separator("-");
    d.set_Pad_Zero('1');
    // A length of 0 does not clear the length set by the levels: 2 + 3 and one separator still
    // give 6.
    d.set_Length(0);
    EXPECT_EQ(d.Length(), 6);
    EXPECT_EQ(d.Adjust_Format_Text("00"), "00-000");
    EXPECT_EQ(d.Adjust_Format_Text(" 1"), "01-000");  // no trimming for zero padding
    O_Format f;
    f.Assign_DLL_Dict_Format(d);
    // The dictionary form trims " 1" to "1" and fills up on the right, giving "10"; the module
    // form above keeps the blank's place and turns it into a zero, giving "01". The same settings
    // therefore lead to different codes.
    EXPECT_EQ(f.Adjust_Format_Text(" 1"), "10-000");
    EXPECT_EQ(d.Is_Ancestor("01-000", "01-002"), '1');
    EXPECT_EQ(d.Is_Ancestor("01-002", "01-000"), '0');
    EXPECT_EQ(d.Next_ID_At_Same_Level("01-009"), "01-00A");
    EXPECT_EQ(d.Next_ID_At_Same_Level(""), "");
    EXPECT_EQ(d.First_Son("01-000"), "01-001");
}

TEST_F(Three_Levels, ChildrenPatternUnderMSACCESS) {
    // The format names no session, so the wildcard follows the driver of the default session: "*"
    // for MSACCESS, "%" for MSSQL.
    Default_Session_Id() = "FMT1";
    o_basic_session* session = Open_Basic_Session("FMT1");
    session->session_native_driver = "MSACCESS";
    EXPECT_EQ(Get_Code_Children_Pattern(&f, "01-000-0000"), "01-*");
    session->session_native_driver = "MSSQL";
    EXPECT_EQ(Get_Code_Children_Pattern(&f, "01-000-0000"), "01-%");
    // The session and the default id are shared by the whole program, so both are undone for the
    // tests that run later.
    Close_Basic_Session("FMT1");
    Default_Session_Id().clear();
}

TEST(FormatCodeTexts, TextPrefixTakesThePrefixLength) {
    O_Format f;
    O_DLL_Dict_Format d;
    // The one-character prefix is skipped and the four characters after it are answered, without
    // the "001" at the end. A prefix longer than the text leaves nothing to answer.
    EXPECT_EQ(f.Get_Text_Prefix("", "S", "S2024001"), "2024");
    EXPECT_EQ(d.Get_Text_Prefix("", "S", "S2024001"), "2024");
    EXPECT_EQ(f.Get_Text_Prefix("", "LONGPREFIX", "S20"), "");
}

TEST(FormatCodeTexts, SegmentsNetTexts) {
    O_Format f;
    f.set_Separator("-");
    for (int size : {3, 4}) {
        auto segment = std::make_unique<O_Segment>();
        // The length is set before the move, since afterwards the segment belongs to the format.
        segment->Dict_Format().set_Length(size);
        f.Segments().Add_Segment(std::move(segment));
    }
    // The net text keeps an empty last segment, while the search net text drops it with its
    // separator.
    EXPECT_EQ(f.Get_Net_Text("AB1-0000"), "AB1-0000");
    EXPECT_EQ(f.Get_Search_Net_Text("AB1-0000"), "AB1");
    EXPECT_EQ(f.Get_Search_Net_Text("000-0/00"), "000-0/00");  // nothing else left: whole code
    O_Format one;
    one.set_Length(4);
    one.set_Pad_Zero('1');
    Text_Lines parts;
    // The first call pads to the format's length and the second keeps the text as typed. Both add
    // to the same list, hence two entries.
    one.text_levels2stringlist("12", parts);
    one.text2stringlist("12", parts);
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts[0], "0012");
    EXPECT_EQ(parts[1], "12");
}

// The mask must hold at least one '9' and nothing else; a separator is enough to make it not
// numeric.
TEST(FormatCodeTexts, NumericMask) {
    EXPECT_EQ(Is_Numeric_Mask("999"), '1');
    EXPECT_EQ(Is_Numeric_Mask("99-9"), '0');
    EXPECT_EQ(Is_Numeric_Mask(""), '0');
    EXPECT_EQ(Is_Numeric_Mask("   "), '0');
}

}  // namespace
}  // namespace qzv
