// Data table rows as field records and back, copying and appending tables, column value lists,
// and the record-driven operations (filters by field records, removal of duplicates).
#include <gtest/gtest.h>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_search.h"
#include "core/typed_values.h"

using namespace qzv;

namespace {

// Columns CODE (text), QTY (number), D (date), OK (logic) and rows of their texts.
void items(O_Data_Table& t, std::initializer_list<std::initializer_list<const char*>> rows) {
    t.Add_text_Column("CODE");
    t.Add_num_Column("QTY");
    t.Add_date_Column("D");
    t.Add_logic_Column("OK");
    for (const auto& r : rows) {
        // Add_Empty_Row returns the new row count, so one less is the index of the row just added.
        // A row with fewer texts than columns leaves the rest at their initial values.
        int row = t.Add_Empty_Row() - 1, c = 0;
        for (const char* v : r) t.Set_Value_astext(row, c++, v);
    }
}

std::vector<std::string> column(const O_Data_Table& t, std::string_view id) {
    std::vector<std::string> out;
    for (int r = 0; r < t.Rows_Count(); ++r) out.push_back(t.Get_Cell_AsText(id, r));
    return out;
}

}  // namespace

TEST(DataTableRows, RowsToRecordsAndBack) {
    O_Data_Table t;
    items(t, {{"A1", "2.5", "2024-01-31", "1"}});
    // A column marked as not saved is part of Row_As_Flds, giving 5 fields, but is left out of
    // Row_As_saved_Flds, giving 4.
    t.Add_Column_not_saved("NOTE", IS_TEXT, "NOTE");
    auto flds = t.Row_As_Flds(0);
    ASSERT_EQ(flds->count(), 5);
    EXPECT_EQ(flds->Get(1)->Fld_Name(), "QTY");
    EXPECT_EQ(flds->Get(1)->Data_Type(), IS_NUMBER);
    EXPECT_EQ(flds->Get(1)->AsNum(), 2.5L);
    EXPECT_EQ(flds->Get(2)->AsDate(), "2024-01-31");
    EXPECT_EQ(flds->Get(3)->AsLogic(), '1');
    EXPECT_EQ(t.Row_As_saved_Flds(0)->count(), 4);
    auto empty = t.Row_As_Flds(3);  // an invalid row gives empty fields
    EXPECT_EQ(empty->Get(0)->AsText(), "");

    // Get_Fld reads the current row, so the cursor is set first. The column is found without
    // regard to case, but the field carries the name as it was asked for, "qty".
    t.set_Current_Row(0);
    auto fld = t.Get_Fld("qty");
    ASSERT_TRUE(fld);
    EXPECT_EQ(fld->Fld_Name(), "qty");
    EXPECT_EQ(fld->AsText(), "2.5");
    EXPECT_FALSE(t.Get_Fld("NOSUCH"));

    // Back: a missing field adds a column of its value's type; other rows hold its initial value.
    t.Add_Empty_Row();
    O_Flds rec;
    rec.Add_Num_Fld("NEW_COL", 7);
    rec.Add_Text_Fld("CODE", "B2");
    t.Update_Row_With_Flds(0, rec);
    EXPECT_EQ(t.Column("NEW_COL")->F_Data_Type, IS_NUMBER);
    EXPECT_EQ(column(t, "NEW_COL"), (std::vector<std::string>{"7", "0"}));
    EXPECT_EQ(t.Get_Text("CODE", 0), "B2");
    // The columns named by rec exist by now, so this call alone could not show whether one would
    // be added; the record with LATE does.
    t.Update_Row_With_Flds(9, rec);  // invalid row: nothing, no column
    O_Flds other;
    other.Add_Text_Fld("LATE", "x");
    t.Update_Row_With_Flds(9, other);
    EXPECT_EQ(t.Column("LATE"), nullptr);

    O_Data_Table fresh;
    // The table starts with no columns at all, and the record's five fields create them.
    EXPECT_EQ(fresh.Add_Row_From_Flds(*flds), 0);
    EXPECT_EQ(fresh.Columns_Count(), 5);
    EXPECT_EQ(fresh.Get_Text("QTY", 0), "2.5");
    // Gives one field per column with the column's type, without needing a row.
    auto shape = fresh.columns_as_flds();
    EXPECT_EQ(shape->count(), 5);
    EXPECT_EQ(shape->Get(3)->Data_Type(), IS_LOGIC);
}

TEST(DataTableRows, RecordListsAndStructure) {
    O_Data_Table t;
    items(t, {{"A", "1", "", "0"}, {"B", "2", "", "1"}, {"C", "3", "", "0"}});
    O_Flds_list list;
    t.fill_data_table2flds_list("ITEMS", list);
    ASSERT_EQ(list.count(), 3);
    // A record's id is the given id, an underscore and the row number counted from 1, so index 2
    // reads "ITEMS_3".
    EXPECT_EQ(list.Get(2)->f_id, "ITEMS_3");
    EXPECT_EQ(t.data_table2flds_list()->count(), 3);
    O_Data_Table no_columns;
    // A row without columns gives no record, so the list is empty although the table has one row.
    no_columns.Add_Empty_Row();
    EXPECT_EQ(no_columns.data_table2flds_list()->count(), 0);

    O_Data_Table back;
    back.flds_list2data_table(list);
    EXPECT_EQ(back.Columns_Count(), 4);
    EXPECT_EQ(column(back, "CODE"), (std::vector<std::string>{"A", "B", "C"}));

    O_Data_Table u;
    u.Add_Empty_Row();
    O_Flds f;
    f.Add_Num_Fld("N", 4);
    // As in Update_Row_With_Flds, a field without a column adds one of its own type.
    EXPECT_EQ(u.fill_row_from_flds(f, 0), 0);
    EXPECT_EQ(u.Column("N")->F_Data_Type, IS_NUMBER);
    EXPECT_EQ(u.Get_Text("N", 0), "4");
}

TEST(DataTableRows, CopyingAndAppendingTables) {
    O_Data_Table ab, b;
    ab.Add_text_Column("A");
    ab.Add_text_Column("B");
    // The row is added inside the argument, so it exists when Set_Text runs. The next line writes
    // to that same row 0.
    ab.Set_Text("A", ab.Add_Empty_Row() - 1, "a1");
    ab.Set_Text("B", 0, "b1");
    b.Add_text_Column("B");
    O_Data_Table b2;
    b2.Add_text_Column("B");

    b.Append_from_Table(ab);  // adds A and copies both
    EXPECT_EQ(b.Columns_Count(), 2);
    EXPECT_EQ(b.Get_Text("A", 0), "a1");
    EXPECT_EQ(b.Get_Text("B", 0), "b1");
    b2.Append_Data_Table(ab);  // only the common B, no column added
    EXPECT_EQ(b2.Columns_Count(), 1);
    EXPECT_EQ(b2.Get_Text("B", 0), "b1");
    EXPECT_EQ(ab.Eof(), '1');  // the other table's cursor is left at its end

    O_Data_Table copy;
    copy.copy_from_table(ab);
    EXPECT_EQ(copy.Columns_Count(), 2);
    EXPECT_EQ(copy.Get_Value_astext(0, 1), "b1");
    copy.copy_from_table(copy);  // a table copied onto itself keeps its rows
    EXPECT_EQ(copy.Rows_Count(), 1);
    // Just the rows present at the start are copied, so one row becomes two and the loop does not
    // chase its own additions.
    copy.Append_Data_Table(copy);  // appended to itself: its rows once
    EXPECT_EQ(copy.Rows_Count(), 2);

    O_Data_Table empty;
    // The argument is the target here, the reverse of copy_from_table: the empty table replaces
    // copy's content, columns included.
    empty.Assign2table(copy);
    EXPECT_EQ(copy.Rows_Count(), 0);
    EXPECT_EQ(copy.Columns_Count(), 0);

    O_Data_Table target;
    target.Add_text_Column("B");
    target.Add_num_Column("N");
    // The common column B is copied, while N, which the source lacks, holds the numeric initial
    // value "0".
    EXPECT_EQ(target.Append_row_from_Data_Table(ab, 0), 0);
    EXPECT_EQ(target.Get_Text("B", 0), "b1");
    EXPECT_EQ(target.Get_Text("N", 0), "0");
    // A bad source row throws, whereas Update_Row_With_Flds quietly ignores a bad row.
    EXPECT_THROW(target.Append_row_from_Data_Table(ab, 5), Data_Table_Index_Error);
}

TEST(DataTableRows, ColumnValueLists) {
    O_Data_Table t;
    t.Add_text_Column("X");
    for (const char* v : {"x", "X", "y"}) t.Set_Text("X", t.Add_Empty_Row() - 1, v);
    auto all = t.col_data_as_text_list("X");
    EXPECT_EQ(all->count(), 3);
    // Values that differ just in case count as the same, and the first spelling is kept: "X" is
    // dropped in favour of "x".
    auto unique = t.col_data_as_unique_text_list("X");
    ASSERT_EQ(unique->count(), 2);
    EXPECT_EQ((*unique)[0], "x");
    EXPECT_EQ((*unique)[1], "y");
    Text_Lines kept{"keep"};
    EXPECT_EQ(t.col_data2text_list("NOSUCH", kept), 0);
    EXPECT_EQ(kept.count(), 1);  // untouched for a missing column
}

TEST(DataTableRows, FilterByFieldRecords) {
    O_Data_Table t;
    items(t, {{"A1", "5", "", "0"}, {"b2", "10", "", "1"}, {"A3", "20", "", "0"}});
    O_Data_Table out;
    // Every call filters into the same out table. Earlier results are replaced and not added to,
    // so each check sees its own rows alone.
    auto names = [&](const O_Flds& f) {
        t.copy2table_by_flds_filter(f, out);
        return column(out, "CODE");
    };
    O_Flds ge;
    // Numbers compare by value: 5 is left out and 10 and 20 pass. Compared as texts, "5" would
    // come after "10" and pass too.
    ge.Add_Num_Fld_Op("QTY", usEqualGreater, 10);
    EXPECT_EQ(names(ge), (std::vector<std::string>{"b2", "A3"}));
    O_Flds like;
    // Unlike the byte comparison below, usLike ignores case, so "a" finds A1 and A3.
    like.Add_Text_Fld_op("CODE", "a", usLike);
    EXPECT_EQ(names(like), (std::vector<std::string>{"A1", "A3"}));
    O_Flds text_less;  // texts compare by bytes, case-sensitive
    // In ASCII the small "b" comes after the capital "B", so "b2" is not less than "B", while "A1"
    // and "A3" are.
    text_less.Add_Text_Fld_op("CODE", "B", usLess);
    EXPECT_EQ(names(text_less), (std::vector<std::string>{"A1", "A3"}));
    O_Flds contains;
    // usLikeAll also finds the text past the start of the value, here as the second character of
    // "b2".
    contains.Add_Text_Fld_op("CODE", "2", usLikeAll);
    EXPECT_EQ(names(contains), (std::vector<std::string>{"b2"}));
    O_Flds never;
    // usAdd is not a comparison, so no row can satisfy it.
    never.Add_Num_Fld_Op("QTY", usAdd, 10);
    EXPECT_EQ(names(never), (std::vector<std::string>{}));
    EXPECT_EQ(names(O_Flds()), (std::vector<std::string>{}));  // an empty record matches nothing
    // The columns are set up even when no row matches.
    EXPECT_EQ(out.Columns_Count(), 4);

    // A field naming no column is passed over, unless it is the last one.
    O_Flds skip;
    // The unknown field has no say here, and QTY below 10 alone picks A1.
    skip.Add_Text_Fld("NOSUCH", "x");
    skip.Add_Num_Fld_Op("QTY", usLess, 10);
    EXPECT_EQ(names(skip), (std::vector<std::string>{"A1"}));
    O_Flds last;
    // A1 passes this field too, but the unknown field that closes the record turns the match down,
    // so the order of fields matters.
    last.Add_Num_Fld_Op("QTY", usLess, 10);
    last.Add_Text_Fld("NOSUCH", "x");
    EXPECT_EQ(names(last), (std::vector<std::string>{}));
}

TEST(DataTableRows, RemoveDuplicationKeepsTheFirstOfEachGroup) {
    O_Data_Table t;
    t.Add_num_Column("CODE");
    t.Add_text_Column("NAME");
    // The third row repeats the first in both columns; the fourth repeats just its CODE. Removing
    // by both columns and by CODE alone therefore give different results.
    const char* rows[][2] = {{"1", "a"}, {"2", "b"}, {"1", "a"}, {"1", "c"}};
    auto fill = [&] {
        // Each removal changes the table, so the rows are emptied and written again before the
        // next case.
        t.Clear_Rows();
        for (auto& r : rows) {
            int row = t.Add_Empty_Row() - 1;
            t.Set_Text("CODE", row, r[0]);
            t.Set_Text("NAME", row, r[1]);
        }
    };
    fill();
    // Column names are separated by semicolons, and a table prefix such as "X." is dropped before
    // the lookup.
    t.Remove_Duplication("X.CODE;NAME");
    EXPECT_EQ(column(t, "NAME"), (std::vector<std::string>{"a", "b", "c"}));
    fill();
    // With CODE alone, rows 3 and 4 both repeat the 1 of the first row, so "a" and "b" remain.
    t.Remove_Duplication("CODE");
    EXPECT_EQ(column(t, "NAME"), (std::vector<std::string>{"a", "b"}));
    fill();
    // With no known column there is no key to compare, and all four rows stay.
    t.Remove_Duplication("NOSUCH");
    EXPECT_EQ(t.Rows_Count(), 4);

    // Equality is that of typed values: numbers by value, texts upper-cased and right-trimmed.
    O_Data_Table v;
    v.Add_num_Column("N");
    v.Add_text_Column("T");
    // The rows form two pairs: 1,000 equals 1000.0 and -0 equals 0, with texts that differ in case
    // or trailing space. The first of each pair stays with its text unchanged, not rewritten as a
    // plain number.
    const char* cells[][2] = {{"1,000", "ab "}, {"1000.0", "AB"}, {"-0", " ab"}, {"0", " AB"}};
    for (auto& c : cells) {
        int row = v.Add_Empty_Row() - 1;
        v.Set_Text("N", row, c[0]);
        v.Set_Text("T", row, c[1]);
    }
    v.Remove_Duplication("N;T");
    EXPECT_EQ(column(v, "N"), (std::vector<std::string>{"1,000", "-0"}));
    // The key agrees with O_Value::Is_Equal on these pairs.
    O_Value a(IS_TEXT), b(IS_TEXT);
    a.set_AsText("ab ");
    b.set_AsText("AB");
    EXPECT_EQ(a.Is_Equal(&b), '1');
}

TEST(DataTableRows, CaptionsAndCurrentValues) {
    O_Data_Table t;
    O_Data_Column* c = t.Add_text_Column("NAME", "الاسم", "Name");
    EXPECT_EQ(c->F_Caption.LText(), "Name");
    // The type given here is ignored: the column stays a text column, and the pointer from the
    // first call still refers to it.
    t.Add_Column("NAME", "", "Title", IS_NUMBER, "NAME");  // existing column: captions only
    EXPECT_EQ(c->F_Caption.LText(), "Title");
    EXPECT_EQ(c->F_Data_Type, IS_TEXT);

    t.Add_num_Column("Q");
    t.Add_Empty_Row();
    // Set_Current_value writes to the cursor's row, so the cursor must stand on one first.
    t.First();
    auto num = O_Value::Create_Num(4.5L);
    t.Set_Current_value("Q", *num);
    EXPECT_EQ(t.Get_Text("Q", 0), "4.5");
    auto text = O_Value::Create_Text("x");
    t.Set_Current_value("NAME", *text);
    EXPECT_EQ(t.Get_Text("NAME", 0), "x");
    O_Value time(IS_TIME);
    t.Set_Current_value("NAME", time);  // other types write nothing
    EXPECT_EQ(t.Get_Text("NAME", 0), "x");

    O_Flds f;
    f.Add_Date_Fld("DAY", "2024-01-01");
    // Fields without a column add one of their type to the existing table, here a date column.
    t.Create_Struct_From_Flds(f);
    EXPECT_EQ(t.Column("DAY")->F_Data_Type, IS_DATE);
}
