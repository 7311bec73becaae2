// Parameter lists: the three name-matching rules, typed readers and list conversions.
#include "core/param_lists.h"

#include <gtest/gtest.h>

using namespace qzv;

namespace {

// Lines go in through add exactly as written, so a test can hold names with blanks, empty lines
// and lines without '=' that put would not produce.
o_param_list params(std::initializer_list<std::string_view> lines) {
    o_param_list p;
    for (auto l : lines) p.add(l);
    return p;
}

}  // namespace

TEST(ParamLists, LineHelpers) {
    // The name is upper-cased but its trailing blank stays, and the value is copied as given, '='
    // included.
    EXPECT_EQ(Name_Value_Line("Rate ", "a=b"), "RATE =a=b");
    EXPECT_EQ(Line_Name(" ab =1"), "ab");
    EXPECT_EQ(Line_Name("ab"), "");
    // The split is at the first '=', so later ones belong to the value: "a=b=c" gives the name "a"
    // and the value "b=c".
    EXPECT_EQ(Line_Value("a=b=c"), "b=c");
    EXPECT_EQ(Line_Value("abc"), "");
}

TEST(ParamLists, PutSetsOrAddsOneLine) {
    o_param_list p;
    p.put("Rate", "5");
    EXPECT_EQ(p.text(), "RATE=5\r\n");
    // Names are upper-cased when stored, so "rate" finds the line written as "Rate" and replaces
    // its value instead of adding a second line.
    p.put("rate", "7");
    EXPECT_EQ(p.text(), "RATE=7\r\n");
    p.add_param_num("n", 2.5L);
    p.add_param_int("i", -3);
    p.add_param_logic("l", '1');
    p.add_param_boolean("b", false);
    p.add_param_date("d", "2024-02-29");
    EXPECT_EQ(p.param2text(), "RATE=7;N=2.5;I=-3;L=1;B=0;D=2024-02-29");
    p.set_asint("I", 9);
    EXPECT_EQ(p.asint("i"), 9);
}

TEST(ParamLists, AddParamKeepsExistingAndDuplicationMatchesPairs) {
    o_param_list p = params({"X=2"});
    EXPECT_EQ(p.add_param("X", "1"), 0);
    EXPECT_EQ(p.text(), "X=2\r\n");
    EXPECT_EQ(p.add_param(" x ", "1"), 0);  // trimmed name
    // From here a name may repeat and only an equal name and value pair counts as present: with
    // X=2 in the list, "x" with "1" is added and "x" with "2" is refused.
    p.set_accept_duplication(true);
    EXPECT_EQ(p.add_param("x", "1"), 1);
    EXPECT_EQ(p.add_param("x", "2"), 0);
    EXPECT_TRUE(p.is_all_exist("x", "1"));
    EXPECT_FALSE(p.is_all_exist("x", "3"));
    // The name is trimmed and only the first matching line goes: X=2 is removed and X=1 stays.
    p.remove(" X");
    EXPECT_EQ(p.text(), "X=1\r\n");
    p.create();
    EXPECT_EQ(p.count(), 0);
    EXPECT_FALSE(p.accept_duplication());
}

TEST(ParamLists, ThreeMatchingRules) {
    o_param_list p = params({"ABC=1", "AB=2", " Q =3"});
    EXPECT_EQ(p.get_param_text("ab"), "1");        // first line beginning with the name
    EXPECT_EQ(p.get_param_exact_text("ab"), "2");  // whole name, untrimmed
    EXPECT_EQ(p.get_param_exact_text("Q"), "");
    EXPECT_EQ(p.get_param_exact_text(" q "), "3");
    EXPECT_TRUE(p.is_exist("q"));  // whole name, trimmed
    EXPECT_EQ(p.index_of_name("Q"), 2);
    // The whole name AB exists, so the default 9 is not used, but the value is then read by prefix
    // and comes from the earlier line ABC=1.
    EXPECT_EQ(p.assign_asint("AB", 9), 1);  // exists by whole name, read by prefix
    // ABC begins with A, yet no line has the whole name A, so the default is returned.
    EXPECT_EQ(p.assign_asint("A", 9), 9);
    EXPECT_EQ(p.assign_asnum("zz", 1.5L), 1.5L);
}

TEST(ParamLists, TypedReaders) {
    // The logic reader goes by the text and not by the number: "00" reads as 0 for a number but as
    // '1' for a logic, and " 1" with its leading blank reads as '0'.
    o_param_list p = params({"N=", "L=LETTERS", "Z=00", "S= 1", "Y=Y", "F=1.25", "PLAIN"});
    struct NumCase {
        const char* id;
        long double value;
    } nums[] = {
        {"missing", -1}, {"N", -1}, {"L", 0}, {"F", 1.25L}, {"Z", 0},
    };
    for (const auto& c : nums) EXPECT_EQ(p.get_param_num(c.id), c.value) << c.id;
    EXPECT_EQ(p.get_param_int("missing"), -1);
    EXPECT_EQ(p.get_param_int("F"), 1);
    struct LogicCase {
        const char* id;
        char logic;
    } logics[] = {
        {"Z", '1'},
        {"S", '0'},
        {"Y", '1'},
        {"missing", '0'},
    };
    for (const auto& c : logics) EXPECT_EQ(p.get_param_logic(c.id), c.logic) << c.id;
    EXPECT_TRUE(p.get_param_boolean("Y"));
    EXPECT_FALSE(p.get_param_boolean("missing"));
    // A line without '=' has no name, and get_value returns the whole line, unlike Line_Value,
    // which gives an empty text for it.
    EXPECT_EQ(p.get_value(6), "PLAIN");
    EXPECT_EQ(p.get_name(6), "");
    EXPECT_EQ(p.get_param_text("PLAIN"), "");
    p.set_value(5, "2");
    EXPECT_EQ(p.line(5), "F=2");
    // The seven lines have the indexes 0 to 6, so 7 is the first one out of range.
    EXPECT_THROW(p.get_value(7), List_Index_Error);
}

TEST(ParamLists, IsMatch) {
    o_param_list p = params({"A=1", "B=x"});
    EXPECT_TRUE(p.is_match("A;B", "1;x"));
    EXPECT_FALSE(p.is_match("A;B", "1;X"));  // values compare exactly
    EXPECT_FALSE(p.is_match("A;B", "1"));
    EXPECT_TRUE(p.is_match("", ""));
    // An empty value text holds no values at all, so the counts differ. In the next check ";1"
    // holds two values, an empty one and "1", which match the missing C and A=1.
    EXPECT_FALSE(p.is_match("C", ""));     // one name, no value
    EXPECT_TRUE(p.is_match("C;A", ";1"));  // a missing name reads empty
}

TEST(ParamLists, Conversions) {
    o_param_list p = params({"A=1", "", "B=2"});
    // The joined text leaves out the empty line, while param2ini below keeps it.
    EXPECT_EQ(p.param2text(), "A=1;B=2");
    Text_Lines copy = p.param2ini();
    EXPECT_EQ(copy.text(), "A=1\r\n\r\nB=2\r\n");
    o_param_list q;
    q.text2param("X=1;;Y=2");
    // The empty piece between the two ';' becomes a line of its own, so three lines are read.
    EXPECT_EQ(q.count(), 3);
    EXPECT_EQ(q.get_param_text("y"), "2");
    q.assign_from(p);
    EXPECT_EQ(q.text(), p.text());
    // Assigning a list to itself must not clear the lines before they are copied.
    q.assign_from(q);
    EXPECT_EQ(q.count(), 3);
    q.ini2param(Text_Lines{"K=v"});
    EXPECT_EQ(q.get_param_text("k"), "v");
}
