// Text search, replace, split and join, and the list of text lines.
#include "core/text_search.h"

#include <gtest/gtest.h>

using namespace qzv;

namespace {

// Copies the text of each line into a plain vector, so that a whole list can be compared with one
// expected value.
std::vector<std::string> lines_of(const Text_Lines& l) {
    std::vector<std::string> out;
    for (const auto& x : l) out.push_back(x.text);
    return out;
}
using V = std::vector<std::string>;

}  // namespace

TEST(TextLines, IndexOfIgnoresCaseAndTextRoundTrips) {
    Text_Lines l{"Abc", "x"};
    EXPECT_EQ(l.index_of("aBC"), 0);
    EXPECT_EQ(l.index_of("y"), -1);
    EXPECT_EQ(l.text(), "Abc\r\nx\r\n");
    // CRLF, LF and a lone CR each end a line, and the final break adds no empty line. Reading back
    // with text() always writes CRLF, so the original breaks are not kept.
    l.set_text("a\r\nb\nc\rd\r\n");
    EXPECT_EQ(lines_of(l), (V{"a", "b", "c", "d"}));
    l.set_text("a\n\nb");
    EXPECT_EQ(lines_of(l), (V{"a", "", "b"}));
    EXPECT_THROW(l.line(3), List_Index_Error);
    EXPECT_THROW(l.insert(5, "z"), List_Index_Error);
    EXPECT_THROW(l.delete_line(-1), List_Index_Error);
}

TEST(TextSearch, PiecesCountCharacters) {
    const std::string ar = "\u0645\u0631\u062D\u0628\u0627";  // five Arabic letters
    EXPECT_EQ(Text_Length(ar), 5);
    EXPECT_EQ(Copy_Text(ar, 2, 2), "\u0631\u062D");
    // Positions count characters from 1. A count of -1 runs to the end, a start of 0 acts as 1,
    // and a start past the end gives an empty text.
    EXPECT_EQ(Copy_Text("abcdef", 3, -1), "cdef");
    EXPECT_EQ(Copy_Text("abc", 0, 2), "ab");
    EXPECT_EQ(Copy_Text("abc", 5, 2), "");
    EXPECT_EQ(Copy_Text("abc", 2, 10), "bc");
    EXPECT_EQ(Char_Text_At(ar, 5), "\u0627");
    EXPECT_EQ(Char_Text_At("abc", 0), "");
    EXPECT_EQ(Char_At("abc", 0), U'\0');
    EXPECT_EQ(Char_At("abc", 4), U'\0');
    EXPECT_EQ(Char_At(ar, 1), U'\u0645');
    std::string s = "a\u0645c";
    Set_Char_At(s, 2, U'b');
    EXPECT_EQ(s, "abc");
    // A position past the end changes nothing. The call before it swaps a two-byte letter for a
    // one-byte one, so the string may change its byte length.
    Set_Char_At(s, 4, U'z');
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(Insert_Text("ac", "b", 2), "abc");
    EXPECT_EQ(Insert_Text("ab", "c", 9), "abc");
    EXPECT_EQ(Delete_Text("abcdef", 2, 3), "aef");
    EXPECT_EQ(Delete_Text_Part("abc", 3, 9), "ab");
    // A start of 0 deletes nothing, unlike Copy_Text, which reads 0 as the first character.
    EXPECT_EQ(Delete_Text("abc", 0, 1), "abc");
}

TEST(TextSearch, Positions) {
    EXPECT_EQ(Pos_Text("Bc", "abcbc"), 2);
    // An empty search text is never found, and 0 stands for "not found" because real positions
    // start at 1.
    EXPECT_EQ(Pos_Text("", "abc"), 0);
    EXPECT_EQ(Pos_Text("x", "abc"), 0);
    EXPECT_EQ(Pos_Text("b", "\u0645\u0645b"), 3);
    EXPECT_EQ(Pos_After("A B", 2, " "), 3);
    EXPECT_EQ(Pos_After("A B", 2, "x"), 0);
    EXPECT_EQ(Char_Pos_From("abcabc", 2, "a"), 4);
    EXPECT_EQ(Char_Pos_From("abcabc", 2, "A"), 0);  // exact case
    EXPECT_EQ(Char_Pos_From("abc", 4, "c"), 0);
    EXPECT_EQ(Last_Pos_Text("AB", "abxab"), 4);
    EXPECT_EQ(Nth_Pos_Text("a,b,c", ",", 2), 4);
    EXPECT_EQ(Nth_Pos_Text("a,b,c", ",", 3), 0);
    EXPECT_EQ(Nth_Pos_Text("xAxa", "a", 2), 4);
    // Overlapping matches count: "aa" starts at positions 1 and 2 of "aaa", which gives 2.
    EXPECT_EQ(Count_Text("aaa", "aa"), 2);
    EXPECT_EQ(Count_Text("AbAB", "ab"), 2);
    EXPECT_EQ(Count_Text("abc", ""), 0);
}

TEST(TextSearch, MatchText) {
    struct Case {
        const char* text;
        const char* pattern;
        int mode;
        bool match;
    } cases[] = {
        {"abc", "ABC", 0, true}, {"0", "0000-00-00", 0, true}, {"abc", "AB", 1, true},
        {"abc", "bc", 1, false}, {"abc", "BC", 2, true},       {"ab", "xaby", 3, true},
        {"xaby", "AB", 3, true}, {"ab", "cd", 3, false},       {"0000-00-00", "0", 1, false},
        {"0", "0", 2, false},    {"0", "", 3, false},          {"abc", "a", 7, false},
    };
    // Mode 0 compares whole values, 1 the start, 2 the end, and 3 accepts either text inside the
    // other. In modes 1 to 3 the zero and empty values in the rows match nothing, not even "0"
    // with "0". An unknown mode such as 7 gives false.
    for (const auto& c : cases)
        EXPECT_EQ(Match_Text(c.text, c.pattern, c.mode), c.match) << c.text << ' ' << c.pattern;
}

TEST(TextSearch, ReplaceAndRemove) {
    // Removing both pairs would leave nothing, and the text comes back unchanged; "a-b-c" below
    // keeps its letters and does lose the dashes.
    EXPECT_EQ(Replace_Text("ABAB", "AB", ""), "ABAB");
    EXPECT_EQ(Replace_Text("xAbx", "ab", "cd"), "xcdx");
    EXPECT_EQ(Replace_Text("aaa", "a", "aa"), "aaaaaa");  // no rescan of inserted text
    EXPECT_EQ(Replace_Text("abc", "B", "b"), "abc");
    EXPECT_EQ(Replace_Text("a-b-c", "-", ""), "abc");
    std::string t = "xyABz";
    // Returns the position of the removed text, counted from 1, and edits t in place; 0 means that
    // t was left alone.
    EXPECT_EQ(Remove_First_Text(t, "ab"), 3);
    EXPECT_EQ(t, "xyz");
    EXPECT_EQ(Remove_First_Text(t, "q"), 0);
    EXPECT_EQ(Replace_Char("   ", U' ', U'x'), "");
    EXPECT_EQ(Replace_Char("a.b.c", U'.', U','), "a,b,c");
    // A replacement of 0 drops the character, and the NUL already in the text goes too. The length
    // 5 is needed because a plain literal would end at that NUL.
    EXPECT_EQ(Replace_Char(std::string("a.b\0c", 5), U'.', 0), "abc");
    EXPECT_EQ(Replace_Char("\u0645-\u0645", U'\u0645', U'm'), "m-m");
    EXPECT_EQ(Replace_Char_By_Text("a'b", U'\'', "''"), "a''b");
    EXPECT_EQ(Remove_Char("a b c", U' '), "abc");
    EXPECT_EQ(Remove_Spaces(" 1 000 "), "1000");
    EXPECT_EQ(Remove_Commas("1,000"), "1000");
    EXPECT_EQ(Remove_Chars_In_Set("a-b_c", "-_"), "abc");
    EXPECT_EQ(Remove_Digits("a1b22"), "ab");
    EXPECT_EQ(Remove_Control_Chars("a\tb\x01"
                                   "c"),
              "abc");
    // Texts that need no decoding and texts that do, Arabic and overlong forms included.
    const struct {
        std::string_view in, out;
    } control_cases[] = {
        {"plain text", "plain text"},
        {"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7"},
        {"\xd9\x85\r\n\xd8\xb1", "\xd9\x85\xd8\xb1"},
        {"\xe0\xa4\x85x", "\xe0\xa4\x85x"},
        {"a\xe0\x80\x81"
         "b",
         "ab"},
        {"\xf0\x80\x80\x9f"
         "c",
         "c"},
        {"", ""},
    };
    // Overlong forms are judged by the code point they decode to: E0 80 81 gives U+0001 and F0 80
    // 80 9F gives U+001F, so both go. E0 A4 85 is an ordinary letter and stays.
    for (const auto& c : control_cases) EXPECT_EQ(Remove_Control_Chars(c.in), c.out) << c.in;
    EXPECT_EQ(CrLf_To_Space("a\r\nb\nc"), "a b\nc");
    Text_Lines q{"say \"hi\"", "  "};
    Double_To_Single_Quotes(q);
    EXPECT_EQ(lines_of(q), (V{"say 'hi'", ""}));
}

TEST(TextSearch, DelimitedSplit) {
    struct Case {
        const char* text;
        V parts;
    } cases[] = {
        {"a;;b", {"a", "", "b"}},
        {"a;", {"a", ""}},
        {"", {}},
        {"   ", {}},
        {" a ; b ", {"a ", " b"}},
        {"\"x;y\";z", {"x;y", "z"}},
        {"\"say \"\"hi\"\"\";2", {"say \"hi\"", "2"}},
        {"\"ab\"cd;e", {"ab", "e"}},
        {"\"open;x", {"open;x"}},
        {";", {"", ""}},
    };
    // Outer blanks of the whole text are trimmed, but those beside a separator stay. Quotes
    // protect separators, and a doubled quote yields one. Text between a closing quote and the
    // next separator is dropped, and an unclosed quote runs to the end. A blank text gives no
    // parts, while a lone separator gives two empty ones.
    for (const auto& c : cases)
        EXPECT_EQ(lines_of(Split_Semicolon_Text(c.text)), c.parts) << c.text;
    Text_Lines l{"old"};
    // The target list is replaced, so "old" must be gone afterwards.
    Split_Text_By_Char("1,2", U',', l);
    EXPECT_EQ(lines_of(l), (V{"1", "2"}));
    EXPECT_EQ(lines_of(Split_Text("a|b", "|")), (V{"a", "b"}));
}

TEST(TextSearch, SplitByTextAndChars) {
    Text_Lines l;
    Split_By_Text("x AND y", "and", l);
    EXPECT_EQ(lines_of(l), (V{"x ", " y"}));
    Split_By_Text("  ", "and", l);
    EXPECT_TRUE(l.empty());
    // Count_Text would find three overlapping matches here, but cutting at characters 1 and 3 uses
    // up the text and leaves three empty pieces.
    Split_By_Text("aaaa", "aa", l);  // overlapping count never cuts past the text
    EXPECT_EQ(lines_of(l), (V{"", "", ""}));
    EXPECT_EQ(lines_of(Split_Text(" a OR b OR c ", "or")), (V{"a ", " b ", " c"}));
    // Separators, blanks included, are kept as tokens of their own.
    Split_Sql_Tokens("f(a,b)", l);
    EXPECT_EQ(lines_of(l), (V{"f", "(", "a", ",", "b", ")"}));
    Split_Sql_Tokens("select a", l);
    EXPECT_EQ(lines_of(l), (V{"select", " ", "a"}));
    // With false the separators are dropped, and neither the double dash nor the last one leaves
    // an empty piece.
    EXPECT_EQ(Split_At_Chars("a--b-", "-", false, l), 0);
    EXPECT_EQ(lines_of(l), (V{"a", "b"}));
    Text_Lines acc{"z"};
    EXPECT_EQ(Add_Semicolon_Text("a;b", acc), 0);
    // A blank text returns -1 and adds nothing; otherwise the parts are appended to what the list
    // holds.
    EXPECT_EQ(Add_Semicolon_Text(" ", acc), -1);
    EXPECT_EQ(lines_of(acc), (V{"z", "a", "b"}));
}

TEST(TextSearch, Join) {
    // Empty lines are skipped together with their separator, but a line of one blank still counts
    // as text.
    EXPECT_EQ(Join_Strings(Text_Lines{"a", "", "b"}, ";"), "a;b");
    EXPECT_EQ(Join_Strings(Text_Lines{""}, ";"), "");
    EXPECT_EQ(Join_Strings(Text_Lines{}, ";"), "");
    EXPECT_EQ(Join_Strings(Text_Lines{"", "x", ""}, ", "), "x");
    EXPECT_EQ(Strings_To_Semicolon_Text(Text_Lines{"a", " ", "b"}), "a; ;b");
}

TEST(TextSearch, LineHelpers) {
    Text_Lines l{"A", "b"};
    EXPECT_FALSE(Add_Unique_Line(l, "a"));
    EXPECT_TRUE(Add_Unique_Line(l, "c"));
    EXPECT_EQ(Lines_Are_Blank(Text_Lines{" ", "\t"}), '1');
    EXPECT_EQ(Lines_Are_Blank(Text_Lines{}), '1');
    EXPECT_EQ(Lines_Are_Blank(l), '0');
    Text_Lines t{" a ", "  ", "b"};
    // Lines that are blank after trimming are removed, so the count can shrink; a null list is
    // accepted.
    Trim_Lines(&t);
    EXPECT_EQ(lines_of(t), (V{"a", "b"}));
    Trim_Lines(nullptr);
    Trim_Upper_Lines(&t);
    EXPECT_EQ(lines_of(t), (V{"A", "B"}));
    Set_Strings_Count(t, 4);
    EXPECT_EQ(lines_of(t), (V{"A", "B", "", ""}));
    Set_Strings_Count(t, 1);
    EXPECT_EQ(lines_of(t), (V{"A"}));
    Text_Lines d{"A", "b", "a"};
    // The last of several equal lines survives, ignoring case: "A" goes and the later "a" stays.
    Remove_Duplicate_Lines(d);
    EXPECT_EQ(lines_of(d), (V{"b", "a"}));
    EXPECT_EQ(Index_Of_Text("B", d), 0);
    Text_Lines f{"xx", "yAy", "zaz"};
    EXPECT_EQ(Line_Containing("a", f), 1);
    // The last two arguments are the first and last index to search. An end of -1 means the last
    // line, a start after the end finds nothing, and a negative start is accepted.
    EXPECT_EQ(Find_Line_Containing("a", f, 2, -1), 2);
    EXPECT_EQ(Find_Line_Containing("a", f, 2, 1), -1);
    EXPECT_EQ(Find_Line_Containing("q", f, -5, -1), -1);
    Insert_Strings(f, Text_Lines{"1", "2"}, 1);
    EXPECT_EQ(lines_of(f), (V{"xx", "1", "2", "yAy", "zaz"}));
    // An index past the end appends, and a list may be inserted into itself: five lines become
    // ten.
    Insert_Strings(f, f, 99);
    EXPECT_EQ(f.count(), 10);
}
