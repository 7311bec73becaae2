// Data table search, sort, indexes, filters and subsets: the "%" modes, the compare form,
// snapshot indexes, and sort orders checked against the plain selection sort they replay.
#include "core/data_table_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/numbers.h"
#include "core/text_search.h"

using namespace qzv;

namespace {

// A table of text columns from rows of texts; the first row names the columns.
void make(O_Data_Table& t, std::initializer_list<std::initializer_list<const char*>> rows) {
    bool header = true;
    for (const auto& r : rows) {
        int c = 0;
        // Add_Empty_Row answers the new row count, so one less is the index of the row just added.
        // The first list adds columns instead of a row, and its -1 is never used.
        int row = header ? -1 : t.Add_Empty_Row() - 1;
        for (const char* v : r) {
            if (header)
                t.Add_text_Column(v);
            else
                t.Set_Value_astext(row, c++, v);
        }
        header = false;
    }
}

// Reads the column top to bottom through the cell access family, which answers neutral values and
// adds no column. A misspelt id therefore shows up as a list of empty texts, not as an exception.
std::vector<std::string> column_texts(const O_Data_Table& t, std::string_view id) {
    std::vector<std::string> out;
    for (int r = 0; r < t.Rows_Count(); ++r) out.push_back(t.Get_Cell_AsText(id, r));
    return out;
}

// The selection sort as the system has always run it: for each position, the first row that
// sorts strictly before the chosen one replaces it; the chosen row is swapped into place.
template <class Less>
std::vector<int> reference_selection_sort(std::vector<int> rows, Less less) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t chosen = i;
        // The strict comparison keeps the first of several equal smallest rows, because a later
        // equal row does not replace the chosen one.
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (less(rows[j], rows[chosen])) chosen = j;
        // The displaced row goes to wherever the chosen one stood, possibly past rows it ties
        // with. Keys b, b, a in rows 0, 1, 2 swap rows 0 and 2 and end as 2, 1, 0, so the sort is
        // not stable.
        if (chosen != i) std::swap(rows[i], rows[chosen]);
    }
    return rows;
}

}  // namespace

TEST(DataTableSearch, MarksOnTheColumnIdChooseTheMode) {
    struct Case {
        const char* id;
        t_search_compare_type mode;
        const char* actual;
    };
    const Case cases[] = {
        {"ITEM_ID", sctExact, "ITEM_ID"},        {"ITEM_ID%", sctMatchFirst, "ITEM_ID"},
        {"%ITEM_ID", sctMatchNear, "ITEM_ID"},   {"%%ITEM_ID", sctMatchAny, "ITEM_ID"},
        {"%ITEM_ID%", sctMatchNear, "ITEM_ID%"}, {"IT%EM", sctExact, "IT%EM"},
    };
    // Marks at the front are looked at before a mark at the end: "%ITEM_ID%" is a near match whose
    // trailing "%" stays in the id. A "%" inside the id is plain text.
    for (const auto& c : cases) {
        std::string actual;
        EXPECT_EQ(Search_Mode_Of(c.id, actual), c.mode) << c.id;
        EXPECT_EQ(actual, c.actual) << c.id;
    }
}

TEST(DataTableSearch, CompareFormAndModes) {
    EXPECT_EQ(Compare_Form("0"), "");
    EXPECT_EQ(Compare_Form("0000-00-00"), "");
    EXPECT_EQ(Compare_Form("-"), "");
    EXPECT_EQ(Compare_Form("ab1"), "AB1");
    struct Case {
        const char* cell;
        const char* pattern;
        t_search_compare_type mode;
        bool match;
    };
    const Case cases[] = {
        {"", "0", sctExact, true},          {"0.00", "-", sctExact, true},
        {"abc", "ABC", sctExact, true},     {"abc", "ab", sctExact, false},
        {"ABC", "ab", sctMatchFirst, true}, {"XABY", "ab", sctMatchFirst, false},
        {"XABY", "ab", sctMatchNear, true}, {"BC", "ABCD", sctMatchAny, true},
        {"ABCD", "bc", sctMatchAny, true},  {"ABC", "", sctMatchFirst, false},
        {"ABC", "", sctMatchNear, false},   {"ABC", "", sctMatchAny, false},
        {"0", "0", sctMatchNear, false},    {"-", "ABC", sctMatchAny, false},
    };
    // Both sides are compared in their compare form, so "0.00" equals "-" in exact mode, both
    // being empty. In the partial modes an empty side matches nothing, not even another empty one.
    // sctMatchAny accepts either text inside the other, as "BC" in "ABCD" and "bc" in "ABCD".
    for (const auto& c : cases)
        EXPECT_EQ(Cell_Matches(c.cell, c.pattern, c.mode), c.match)
            << c.cell << " / " << c.pattern << " / " << c.mode;
}

TEST(DataTableSearch, SearchSingleAndSearch) {
    O_Data_Table t;
    make(t, {{"ITEM_ID", "NAME"},
             {"XABY", "n1"},
             {"ABC", "n2"},
             {"BC", "n3"},
             {"-", "n4"},
             {"abc", "n5"}});
    // Row 0, "XABY", contains the value but does not begin with it, so the first-match mode passes
    // on to row 1. The search also leaves the cursor on the row it found.
    EXPECT_EQ(t.Search_Single("ITEM_ID%", "ab"), 1);
    EXPECT_EQ(t.Current_Row(), 1);
    EXPECT_EQ(t.Search_Single("%ITEM_ID", "ab"), 0);
    EXPECT_EQ(t.Search_Single("%%ITEM_ID", "ABCD"), 1);  // "ABC" occurs in the value first
    EXPECT_EQ(t.Search_Single("ITEM_ID", "0"), 3);       // "-" compares as empty
    EXPECT_EQ(t.Search_Single("item_id", "ABC"), 1);
    EXPECT_EQ(t.Search_Single("NOSUCH", "ABC"), -1);
    EXPECT_EQ(t.Search_Single("ITEM_ID%", ""), -1);

    // The cursor is moved off the expected row first, so the later check on it proves that Search
    // moved it.
    t.set_Current_Row(0);
    // All the listed columns must match in the same row. Row 1 has the code "ABC" but the name
    // "n2", so the search goes on to row 4.
    EXPECT_EQ(t.Search("ITEM_ID;NAME", "abc;N5"), 4);
    EXPECT_EQ(t.Current_Row(), 4);
    EXPECT_EQ(t.Search("ITEM_ID;NAME", "a;b;c"), -1);  // counts differ
    EXPECT_EQ(t.Search("ITEM_ID;NOSUCH", "a;b"), -1);
    // Each column id carries its own mode: the code must contain "b" while the name must begin
    // with "n". Row 0 already meets both.
    EXPECT_EQ(t.Search("%ITEM_ID;NAME%", "b;n"), 0);

    // The blanks around the value are dropped before it is looked for inside the cells, otherwise
    // " ab " could not be found in "XABY".
    EXPECT_EQ(t.Search_like("ITEM_ID", " ab "), 0);
    EXPECT_EQ(t.Search_like("NOSUCH", "ab"), -1);
    EXPECT_EQ(t.Search_Partially("ITEM_ID", "abcde"), 1);  // the value begins with "ABC"
    EXPECT_EQ(t.Search_Partially("ITEM_ID", "x"), 0);      // "XABY" begins with the value

    O_Data_Table empty;
    make(empty, {{"A"}});
    o_data_table_search_list list;
    EXPECT_EQ(list.fill_data(t, "ITEM_ID;NAME", "a"), -1);
    EXPECT_EQ(list.count(), 0);
    // A successful fill answers 0 and stores each column id without its mark, the mode that mark
    // chose and the value in upper case. When the counts of ids and values differ it answers -1
    // and the list holds no items.
    EXPECT_EQ(list.fill_data(t, "ITEM_ID%;NAME", "ab;n"), 0);
    EXPECT_EQ(list.Get_Item(0)->actual_col_id, "ITEM_ID");
    EXPECT_EQ(list.Get_Item(0)->compare_type, sctMatchFirst);
    EXPECT_EQ(list.Get_Item(1)->search_value, "N");
    EXPECT_EQ(empty.Search("A", "x"), -1);
}

TEST(DataTableSearch, AnIndexIsASnapshotOfRowNumbers) {
    O_Data_Table t;
    make(t, {{"CODE", "NAME"}, {"c0", "a"}, {"c1", "b"}, {"c2", "c"}, {"C1", "d"}});
    // create_index answers the position of the index in the table's list, and names and column ids
    // are taken in any letter case.
    EXPECT_EQ(t.create_index("by_code", "code"), 0);
    EXPECT_EQ(t.create_index("other", "CODE;NAME"), 1);
    EXPECT_EQ(t.index_count(), 2);
    EXPECT_EQ(t.get_index(0)->f_index_name, "BY_CODE");
    EXPECT_EQ(t.index_list().get_index_by_name("BY_CODE"), t.get_index(0));
    EXPECT_EQ(t.get_index(1)->rows_count(), 4);

    t.set_Current_Row(3);
    // Rows 1 and 3 share the key "C1" once case is ignored, and the index answers the lower row.
    EXPECT_EQ(t.Search_Single("CODE", "C1"), 1);  // first row built with that key
    EXPECT_EQ(t.Current_Row(), 3);                // an index search does not move the cursor
    EXPECT_EQ(t.Search("code;name", "C1;D"), 3);
    // Deleting row 0 moves "c2" from row 2 to row 1, but the index keeps the numbers it was built
    // with and still answers 2. Code that deletes rows must rebuild the index before trusting its
    // answers.
    t.Delete_Record(0);
    EXPECT_EQ(t.Search_Single("CODE", "c2"), 2);  // its number when the index was built
    // An index is recognized by its columns, not its name: "x" over CODE takes the place of
    // "by_code" at position 0, and the table still holds two indexes.
    EXPECT_EQ(t.create_index("x", "CODE"), 0);    // rebuilt, keeps its place
    EXPECT_EQ(t.Search_Single("CODE", "c2"), 1);
    EXPECT_EQ(t.Search_Single("CODE", "zz"), -1);
    EXPECT_EQ(t.free_index_by_flds("code"), 0);
    EXPECT_EQ(t.index_count(), 1);
    EXPECT_EQ(t.Search_Single("CODE", "c2"), 1);  // by scanning now
}

TEST(DataTableSearch, SortByColumnNumbersAndTexts) {
    O_Data_Table t;
    t.Add_num_Column("N");
    for (long double v : {3.0L, -1.0L, 2.0L}) t.Set_Num("N", t.Add_Empty_Row() - 1, v);
    t.Sort_By_Column("N", true);
    EXPECT_EQ(column_texts(t, "N"), (std::vector<std::string>{"-1", "2", "3"}));
    t.Sort_By_Column("N", false);
    EXPECT_EQ(column_texts(t, "N"), (std::vector<std::string>{"3", "2", "-1"}));

    // Texts compare by bytes, case-sensitive; a missing column sorts nothing.
    O_Data_Table s;
    // In byte order "B" (66) comes before "a" (97) and "b" (98), so upper case sorts first.
    make(s, {{"T"}, {"b"}, {"B"}, {"a"}});
    s.Sort_By_Column("T", true);
    EXPECT_EQ(column_texts(s, "T"), (std::vector<std::string>{"B", "a", "b"}));
    // The request is for a descending sort, so the unchanged ascending order shows that nothing
    // was moved.
    s.Sort_By_Column("NOSUCH", false);
    EXPECT_EQ(column_texts(s, "T"), (std::vector<std::string>{"B", "a", "b"}));
}

TEST(DataTableSearch, SortsKeepTheSelectionSortOrderOfTies) {
    // Rows (key, tag): the selection sort's swaps move tied rows, and the sort must show it.
    auto sorted_tags = [](std::initializer_list<const char*> keys, bool asc) {
        O_Data_Table t;
        t.Add_text_Column("K");
        t.Add_text_Column("TAG");
        int i = 0;
        for (const char* k : keys) {
            int r = t.Add_Empty_Row() - 1;
            t.Set_Text("K", r, k);
            // The tag holds the row's original position, so reading the TAG column after the sort
            // gives the permutation itself.
            t.Set_Text("TAG", r, std::to_string(i++));
        }
        t.Sort_By_Column("K", asc);
        return column_texts(t, "TAG");
    };
    // A stable sort would give 2 0 1, and 6 2 3 4 5 0 1.
    EXPECT_EQ(sorted_tags({"b", "b", "a"}, true), (std::vector<std::string>{"2", "1", "0"}));
    // Swapping "c" to the front sends row 0 to the end. Row 1 then trades places with rows 2, 3, 4
    // and 5 in turn, since each "b" is greater than its "a", and stops just before row 0: 6 2 3 4
    // 5 1 0.
    EXPECT_EQ(sorted_tags({"a", "a", "b", "b", "b", "b", "c"}, false),
              (std::vector<std::string>{"6", "2", "3", "4", "5", "1", "0"}));

    // Random tables against the literal selection sort, both directions and the key sort.
    std::mt19937 rng(7);
    // The generator has a fixed seed, so a failing round comes back on each run with the same
    // tables.
    for (int round = 0; round < 40; ++round) {
        O_Data_Table r;
        r.Add_num_Column("N");
        r.Add_text_Column("T");
        r.Add_text_Column("ID");
        int n = 1 + static_cast<int>(rng() % 60);
        std::vector<long double> nums;
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i) {
            int row = r.Add_Empty_Row() - 1;
            // The remainder becomes an int before 3 is taken off, because the generator's type is
            // unsigned and would wrap below zero. The seven possible values run from -1.5 to 1.5
            // in halves, few enough to give many ties in up to 60 rows.
            nums.push_back(static_cast<long double>(static_cast<int>(rng() % 7) - 3) / 2);
            texts.push_back(std::string(1, "aAbB"[rng() % 4]));
            r.Set_Num("N", row, nums.back());
            r.Set_Text("T", row, texts.back());
            r.Set_Text("ID", row, std::to_string(i));
        }
        std::vector<int> rows(n);
        for (int i = 0; i < n; ++i) rows[i] = i;
        auto ids_of = [](const std::vector<int>& order) {
            std::vector<std::string> out;
            for (int i : order) out.push_back(std::to_string(i));
            return out;
        };
        for (bool asc : {true, false}) {
            O_Data_Table c;
            // Each sort starts from a fresh copy in the original order. Sorting a table that is
            // already sorted would place the ties differently and no longer match the reference,
            // which starts from rows 0 to n-1.
            c.copy_from_table(r);
            c.Sort_By_Column("N", asc);
            // Descending order needs its own strict comparison. Reversing the ascending result
            // would also reverse the ties.
            auto expected = reference_selection_sort(
                rows, [&](int a, int b) { return asc ? nums[a] < nums[b] : nums[a] > nums[b]; });
            EXPECT_EQ(column_texts(c, "ID"), ids_of(expected)) << "round " << round;
        }
        O_Data_Table c;
        c.copy_from_table(r);
        c.Sort_By_Columns("T;N");
        // Upper-casing makes "a" and "A" the same text, so the number key after the ";" decides
        // between such rows, and rows equal in both stay ties.
        auto key = [&](int i) { return Upper_Text(texts[i]) + ";" + Number_Sort_Key(nums[i]); };
        auto expected =
            reference_selection_sort(rows, [&](int a, int b) { return key(a) < key(b); });
        EXPECT_EQ(column_texts(c, "ID"), ids_of(expected)) << "round " << round;
    }
}

TEST(DataTableSearch, SortByColumnsBuildsNumberKeys) {
    // A non-negative key is "1", the whole part padded to 20 digits, then the digits of the
    // fraction. 5.25 ends in "025", the text "0.25" without its point. The padding makes a plain
    // text comparison follow the size of the number.
    EXPECT_EQ(Number_Sort_Key(5), "1" + std::string(19, '0') + "5" + "0");
    EXPECT_EQ(Number_Sort_Key(5.25L), "1" + std::string(19, '0') + "5" + "025");
    EXPECT_EQ(Number_Sort_Key(0), "1" + std::string(20, '0') + "0");
    // Negative numbers must give smaller keys as they move away from zero, and their fractions
    // too: -5.3 sorts before -5.25, which sorts before -5.05.
    std::vector<long double> ordered = {-1e6L, -20, -5.3L, -5.25L, -5.05L, -5, -0.5L, 0, 0.5L, 5};
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i)
        EXPECT_LT(Number_Sort_Key(ordered[i]), Number_Sort_Key(ordered[i + 1])) << i;

    // The fraction digits are Num_To_Str's text of the fraction without its ".".
    std::mt19937_64 rng(3);
    std::vector<long double> samples = {0.5L,      0.1L,      1.0L / 3, 0.9999999999999999L,
                                        99999.99L, 0.000123L, 0.00001L, 12345678.125L,
                                        1e-9L};
    for (int i = 0; i < 20000; ++i) {
        samples.push_back(static_cast<long double>(rng() % 100000000) / 100);
        samples.push_back(static_cast<long double>(rng() % 1000000000000) / (rng() % 997 + 1));
        samples.push_back(static_cast<long double>(rng() % 1000) / 1024);  // exact binary ties
    }
    // The expected key is built only for samples from 0 up to below 1e12. Their whole part has at
    // most 12 digits, so the cast to unsigned and the padding count of 20 less the length cannot
    // wrap.
    for (long double x : samples) {
        long double ip = std::trunc(x);
        std::string digits = std::to_string(static_cast<unsigned long long>(ip));
        std::string expected = "1" + std::string(20 - digits.size(), '0') + digits +
                               Remove_Char(Num_To_Str(x - ip), U'.');
        if (x - ip == 0) expected = "1" + std::string(20 - digits.size(), '0') + digits + "0";
        // ASSERT ends the test at the first wrong key; with some 60,000 samples, EXPECT could
        // flood the output.
        ASSERT_EQ(Number_Sort_Key(x), expected) << Num_To_Str(x);
    }

    O_Data_Table t;
    t.Add_num_Column("N");
    t.Add_text_Column("A");
    // Compared as plain texts, "10" would come before "2.5". The number keys put the values in
    // numeric order.
    for (long double v : {2.5L, -3.0L, 10.0L, -20.0L}) t.Set_Num("N", t.Add_Empty_Row() - 1, v);
    t.Sort_By_Columns("N");
    EXPECT_EQ(column_texts(t, "N"), (std::vector<std::string>{"-20", "-3", "2.5", "10"}));
    // Column A is empty in all rows and NOSUCH does not exist, so the rows tie and keep their
    // order.
    t.Sort_By_Columns("A;NOSUCH");
    EXPECT_EQ(column_texts(t, "N"), (std::vector<std::string>{"-20", "-3", "2.5", "10"}));

    // Texts compare upper-cased across columns joined by ";".
    O_Data_Table s;
    make(s, {{"A", "B"}, {"b", "1"}, {"A", "2"}, {"a", "1"}});
    // The joined keys are "B;1", "A;2" and "A;1". Without upper-casing, "A" would come before "a"
    // whatever column B holds.
    s.Sort_By_Columns("A;B");
    EXPECT_EQ(column_texts(s, "B"), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(column_texts(s, "A"), (std::vector<std::string>{"a", "A", "b"}));
}

TEST(DataTableSearch, FiltersMatchingAndSubsets) {
    O_Data_Table t;
    make(t, {{"CODE", "NAME"}, {"A1", "x"}, {"B1", "y"}, {"A2", "z"}, {" a3 ", "w"}});
    O_Data_Table out;
    out.Add_text_Column("JUNK");
    // The mark on the column id makes this a first-match filter although sctExact is passed. The
    // cell " a3 " is left out because its leading blank counts here. The target's own JUNK column
    // gives way to the source's two columns.
    t.copy2table_by_filter("CODE%", "a", sctExact, out);
    ASSERT_EQ(out.Columns_Count(), 2);
    EXPECT_EQ(column_texts(out, "NAME"), (std::vector<std::string>{"x", "z"}));
    t.copy2table_by_filter("NOSUCH", "a", sctExact, out);
    EXPECT_EQ(out.Rows_Count(), 0);
    EXPECT_EQ(out.Columns_Count(), 2);

    EXPECT_EQ(t.Is_Row_Matched(0, "CODE;NAME", "A1;x"), '1');
    EXPECT_EQ(t.Is_Row_Matched(0, "CODE;NAME", "a1;x"), '0');  // exact, case-sensitive
    // A '1' does not prove that anything was compared: lists of different length, an empty column
    // list and missing columns do not rule the row out.
    EXPECT_EQ(t.Is_Row_Matched(0, "A;B", "1"), '1');           // lengths differ
    EXPECT_EQ(t.Is_Row_Matched(0, "", "x"), '1');
    EXPECT_EQ(t.Is_Row_Matched(0, "NOSUCH;NAME", "q;x"), '1');

    O_Data_Table sub;
    t.get_subset_data("CODE", "a3", 0, sub);  // cells are trimmed, the value upper-cased
    EXPECT_EQ(column_texts(sub, "NAME"), (std::vector<std::string>{"w"}));
    // The target is filled anew on each call, so rows of the call before do not add up. Mode 1
    // accepts cells that match the value in part, while mode 2 turns the test round and finds the
    // cell "B1" inside "xB1y".
    t.get_subset_data("CODE", "a", 1, sub);
    EXPECT_EQ(column_texts(sub, "NAME"), (std::vector<std::string>{"x", "z", "w"}));
    t.get_subset_data("CODE", "xB1y", 2, sub);
    EXPECT_EQ(column_texts(sub, "NAME"), (std::vector<std::string>{"y"}));
    // The same value found three rows in mode 1 and finds none in mode 3, yet the target still
    // receives the column structure.
    t.get_subset_data("CODE", "a", 3, sub);
    EXPECT_EQ(sub.Rows_Count(), 0);
    EXPECT_EQ(sub.Columns_Count(), 2);
}
