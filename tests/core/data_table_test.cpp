// Data table: column lookup, cell conversions by column type, the error rule of each access
// family, rows and the cursor.
#include "core/data_table.h"

#include <gtest/gtest.h>

using namespace qzv;

namespace {

// A table with the given number of empty rows and no columns.
void add_rows(O_Data_Table& t, int n) {
    for (int i = 0; i < n; ++i) t.Add_Empty_Row();
}

}  // namespace

TEST(DataTable, ColumnLookupUpperCasesButDoesNotTrimTheAskedId) {
    O_Data_Table t;
    t.Add_Column(" qty ", IS_NUMBER, " qty ");
    t.Add_Column("X1", IS_NUMBER, "amount");
    EXPECT_EQ(t.Get_Column_Item(0)->F_Id, "QTY");
    EXPECT_EQ(t.Get_Column_Item(0)->F_Fld_Name, "QTY");
    EXPECT_EQ(t.Get_Col_Index("QTY"), 0);
    EXPECT_EQ(t.Get_Col_Index("qty"), 0);
    EXPECT_EQ(t.Get_Col_Index(" qty"), -1);
    EXPECT_EQ(t.Get_Col_Index("amount"), 1);  // found by its field name
    EXPECT_EQ(t.Column("nosuch"), nullptr);

    // The lookup does not trim, the stored id is trimmed: " a " adds a second column A, and
    // lookups then find the first.
    O_Data_Table u;
    u.Add_text_Column("A");
    u.Add_text_Column(" a ");
    ASSERT_EQ(u.Columns_Count(), 2);
    EXPECT_EQ(u.Get_Column_Item(1)->F_Id, "A");
    EXPECT_EQ(u.Get_Col_Index("a"), 0);

    // The field name of an earlier column wins over the id of a later one.
    O_Data_Table w;
    w.Add_Column("C1", IS_TEXT, "CODE");
    w.Add_Column("CODE", IS_TEXT, "C2");
    EXPECT_EQ(w.Get_Col_Index("code"), 0);
}

TEST(DataTable, AddColumnKeepsAnExistingColumnAndFillsNewOnes) {
    O_Data_Table t;
    add_rows(t, 2);
    t.Add_num_Column("A");
    t.Add_date_Column("D");
    t.Add_logic_Column("L");
    EXPECT_EQ(t.Get_Value_astext(1, 0), "0");
    EXPECT_EQ(t.Get_Value_astext(1, 1), "");
    EXPECT_EQ(t.Get_Value_astext(1, 2), "0");
    O_Data_Column* a = t.Add_Column("a", IS_TEXT, "X");
    EXPECT_EQ(a, t.Get_Column_Item(0));
    EXPECT_EQ(a->F_Data_Type, IS_NUMBER);
    EXPECT_EQ(t.Add_Column_not_saved("A", IS_TEXT, "A")->f_saved, '0');
    EXPECT_EQ(t.Add_Empty_Row(), 3);
    EXPECT_EQ(t.Get_Value_astext(2, 0), "0");
}

TEST(DataTable, CellConversionsByColumnType) {
    struct Case {
        T_Data_Type type;
        const char* written;
        const char* stored;
        const char* as_text;
        long double as_num;
        T_Logic as_logic;
    };
    const Case cases[] = {
        {IS_TEXT, "12.5", "12.5", "12.5", 12.5L, '1'},
        {IS_NUMBER, "abc", "abc", "abc", 0, '1'},  // stored unchecked, reads as 0
        {IS_DATE, "2024-01-31", "2024-01-31", "2024-01-31", 45322, '0'},
        {IS_LOGIC, "Y", "1", "1", 1, '1'},
        {IS_LOGIC, "0", "0", "0", 0, '0'},
        {IS_MEMO, "a b", "a b", "a b", 0, '0'},
        {IS_TIME, "12:00", "", "", 0, '0'},  // other types store nothing
    };
    for (const auto& c : cases) {
        O_Data_Value v(c.type);
        v.Set_AsText(c.type, c.written);
        SCOPED_TRACE(c.written);
        EXPECT_EQ(v.Value, c.stored);
        EXPECT_EQ(v.Get_AsText(c.type), c.as_text);
        EXPECT_EQ(v.Get_AsNum(c.type), c.as_num);
        EXPECT_EQ(v.Get_AsLogic(c.type), c.as_logic);
    }
    O_Data_Value d(IS_DATE);
    d.Set_AsNum(IS_DATE, 45322);
    EXPECT_EQ(d.Value, "2024-01-31");
    O_Data_Value n(IS_NUMBER);
    n.Set_AsNum(IS_NUMBER, 2.5L);
    EXPECT_EQ(n.Value, "2.5");
    n.Set_AsLogic(IS_NUMBER, 'Y');
    EXPECT_EQ(n.Value, "1");
    O_Data_Value l(IS_LOGIC);
    l.Set_AsLogic(IS_LOGIC, 'Y');  // stored as given, reads as '1'
    EXPECT_EQ(l.Value, "Y");
    EXPECT_EQ(l.Get_AsLogic(IS_LOGIC), '1');
    l.Set_AsDate(IS_LOGIC, "2024-01-01");
    EXPECT_EQ(l.Value, "0");
    O_Data_Value m(IS_MEMO);
    m.Set_AsDate(IS_MEMO, "2024-01-01");
    EXPECT_EQ(m.Value, "");
    O_Data_Value dd(IS_DATE);
    dd.Value = "2024-01-01";
    dd.Set_AsLogic(IS_DATE, '1');
    EXPECT_EQ(dd.Value, "");
}

TEST(DataTable, GetNumAddsATextColumnAndSetNumWritesIntoIt) {
    O_Data_Table t;
    add_rows(t, 2);
    EXPECT_EQ(t.Get_Num("QTY", 0), 0);
    ASSERT_EQ(t.Columns_Count(), 1);
    EXPECT_EQ(t.Column("QTY")->F_Data_Type, IS_TEXT);
    t.Set_Num("QTY", 0, 5);
    EXPECT_EQ(t.Get_Text("QTY", 0), "5");

    // The cell family never adds a column.
    EXPECT_EQ(t.Get_Cell_AsNum("AMOUNT", 0), 0);
    EXPECT_EQ(t.Columns_Count(), 1);
    // The others add a column of their own type.
    t.Set_Int("N", 0, 3);
    t.Get_Date("D", 0);
    t.Get_Logic("L", 0);
    EXPECT_EQ(t.Column("N")->F_Data_Type, IS_NUMBER);
    EXPECT_EQ(t.Column("D")->F_Data_Type, IS_DATE);
    EXPECT_EQ(t.Column("L")->F_Data_Type, IS_LOGIC);
    EXPECT_EQ(t.Get_Int("N", 0), 3);
}

TEST(DataTable, ErrorsByAccessFamily) {
    O_Data_Table t;
    t.Add_text_Column("A");
    add_rows(t, 2);
    t.Set_Text("A", 1, "x");

    // Raising the index error on a bad row.
    EXPECT_THROW(t.Get_Text("A", 2), Data_Table_Index_Error);
    EXPECT_THROW(t.Set_Text("A", -1, "y"), Data_Table_Index_Error);
    EXPECT_THROW(t.Get_Num("A", 5), Data_Table_Index_Error);
    EXPECT_THROW(t.Get_Value_astext(2, 0), Data_Table_Index_Error);
    EXPECT_THROW(t.Get_Value_astext(0, 1), Data_Table_Index_Error);
    EXPECT_THROW(t.Set_Value_asnum(0, -1, 1), Data_Table_Index_Error);
    EXPECT_THROW(t.get_text_param("A", "P", 7), Data_Table_Index_Error);
    EXPECT_THROW(t.Empty_Row(2), Data_Table_Index_Error);
    EXPECT_THROW(t.Get_Column_Item(3), Error);  // the system's own exception class

    // Neutral answers, nothing written.
    EXPECT_EQ(t.Get_Cell_AsText("A", 2), "");
    EXPECT_EQ(t.Get_Cell_AsNum("A", -1), 0);
    EXPECT_EQ(t.Get_Cell_AsLogic("A", 9), '0');
    EXPECT_FALSE(t.Get_Cell_Asboolean("NOSUCH", 0));
    t.Set_Cell_AsText("A", 2, "z");
    t.Set_Cell_AsText("NOSUCH", 0, "z");
    EXPECT_EQ(t.Rows_Count(), 2);
    EXPECT_EQ(t.Columns_Count(), 1);
    EXPECT_EQ(t.Get_Int("A", 9), 0);  // adds nothing: A exists; row invalid answers 0
    EXPECT_EQ(t.Get_Data_value("A", 2), nullptr);
    EXPECT_EQ(t.Get_Column_Item(0)->Get_asText(5), "");

    // The cursor family at an invalid cursor.
    t.Last();
    t.Next();
    EXPECT_EQ(t.Current_Row(), 2);
    EXPECT_EQ(t.Get_AsText("A"), "");
    t.Set_AsText("A", "w");
    t.Prior();
    EXPECT_EQ(t.Get_AsText("A"), "x");
}

TEST(DataTable, CursorRules) {
    O_Data_Table empty;
    EXPECT_EQ(empty.Current_Row(), 0);
    empty.First();
    EXPECT_EQ(empty.Current_Row(), -1);
    EXPECT_EQ(empty.Bof(), '1');
    EXPECT_EQ(empty.Eof(), '1');
    empty.Last();
    EXPECT_EQ(empty.Current_Row(), 0);
    EXPECT_EQ(empty.Eof(), '1');
    EXPECT_EQ(empty.isEmpty(), '1');

    O_Data_Table t;
    add_rows(t, 3);
    t.set_Current_Row(1);
    t.Next(5);
    EXPECT_EQ(t.Current_Row(), 3);
    EXPECT_EQ(t.Eof(), '1');
    t.Next();
    EXPECT_EQ(t.Current_Row(), 3);  // at the end it stays
    t.First();
    t.Prior();
    EXPECT_EQ(t.Current_Row(), 0);
    EXPECT_EQ(t.Bof(), '0');
    t.set_Current_Row(7);  // refused
    EXPECT_EQ(t.Current_Row(), 0);
    t.Last();
    EXPECT_EQ(t.Current_Row(), 2);
    t.Prior(9);
    EXPECT_EQ(t.Current_Row(), 0);

    // A walk visits every row once.
    int visited = 0;
    for (t.First(); t.Eof() == '0'; t.Next()) ++visited;
    EXPECT_EQ(visited, 3);
}

TEST(DataTable, RowsDeleteInsertSwapAndBuffers) {
    O_Data_Table t;
    t.Add_text_Column("A");
    for (const char* v : {"a", "b", "c"}) t.Set_Text("A", t.Add_Empty_Row() - 1, v);
    t.Insert_Empty_Row(1);
    EXPECT_EQ(t.Get_Text("A", 1), "");
    EXPECT_EQ(t.Get_Text("A", 2), "b");
    t.Delete_Record(1);
    t.Delete_Record(9);  // nothing
    t.Swap_Rows(0, 2);
    EXPECT_EQ(t.Get_Text("A", 0), "c");
    EXPECT_EQ(t.Get_Text("A", 2), "a");
    EXPECT_THROW(t.Insert_Empty_Row(4), Data_Table_Index_Error);

    // Attached objects follow their rows and are freed once by a table that owns them.
    auto* shared = new Object;
    t.f_free_row_buffer = true;
    t.set_Row_buffer(0, shared);
    t.set_Row_buffer(2, shared);
    t.set_Row_buffer(9, shared);  // nothing
    EXPECT_EQ(t.Row_buffer(9), nullptr);
    t.Swap_Rows(0, 1);
    EXPECT_EQ(t.Row_buffer(1), shared);
    EXPECT_EQ(t.Row_buffer(0), nullptr);
}

TEST(DataTable, DeleteRenameAndEmptyColumns) {
    O_Data_Table t;
    t.Add_Column("A", IS_TEXT, "FA");
    t.Add_num_Column("B");
    add_rows(t, 2);
    EXPECT_EQ(t.Delete_Column("NOSUCH"), 0);
    EXPECT_EQ(t.Delete_Column_by_index(7), 0);
    EXPECT_EQ(t.Columns_Count(), 2);
    EXPECT_EQ(t.Empty_col("B"), '1');  // "0" is an empty value
    EXPECT_EQ(t.Empty_col("NOSUCH"), '1');
    EXPECT_EQ(t.Empty_Row(0), '1');
    t.Set_Num("B", 1, 4);
    EXPECT_EQ(t.Empty_col("B"), '0');
    EXPECT_EQ(t.Empty_Row(1), '0');
    t.Clear_column_data("B");
    EXPECT_EQ(t.Get_Text("B", 1), "0");
    t.init_column_data("A", "z");
    EXPECT_EQ(t.Get_Text("A", 0), "z");

    // rename_column: the field name follows only when it equals the old name exactly.
    EXPECT_EQ(t.rename_column("fa", "new"), 0);
    EXPECT_EQ(t.Get_Column_Item(0)->F_Id, "new");
    EXPECT_EQ(t.Get_Column_Item(0)->F_Fld_Name, "FA");
    EXPECT_EQ(t.rename_column("FA", "k"), 0);
    EXPECT_EQ(t.Get_Column_Item(0)->F_Fld_Name, "k");
    EXPECT_EQ(t.rename_column("NOSUCH", "k"), -1);
    EXPECT_EQ(t.rename_column_by_index(1, "bb"), 0);  // id B = field name B: both change
    EXPECT_EQ(t.Get_Column_Item(1)->F_Fld_Name, "bb");
    EXPECT_EQ(t.rename_column_by_index(2, "x"), -1);

    t.Delete_Column("bb");
    EXPECT_EQ(t.Columns_Count(), 1);
    EXPECT_EQ(t.Rows_Count(), 2);
}

TEST(DataTable, SumsParamsAndFills) {
    O_Data_Table t;
    add_rows(t, 3);
    t.Add_num_Column_with_value("Q", 2.5L);
    EXPECT_EQ(t.Column_Sum("Q"), 7.5L);
    EXPECT_EQ(t.Column_Sum("NOSUCH"), 0);
    EXPECT_EQ(t.add_Num("Q", 1, 1), 3.5L);
    EXPECT_EQ(t.subtract_Num("Q", 1, 0.5L), 3.0L);
    EXPECT_EQ(t.Get_Text("Q", 1), "3");
    t.fill_text_column_with_value("T", "v");
    EXPECT_EQ(t.Get_Text("T", 2), "v");

    t.set_text_param("P", "RATE", "5", 0);
    t.set_text_param("P", "CUR", "SAR", 0);
    t.set_text_param("P", "rate", "6", 0);
    EXPECT_EQ(t.get_text_param("P", "RATE", 0), "6");
    EXPECT_EQ(t.get_text_param("P", "CUR", 0), "SAR");
    EXPECT_EQ(t.get_text_param("P", "NONE", 0), "");

    O_Data_Table s;
    s.Add_text_Column("C");
    s.Add_num_Column("Q");
    s.update_structure_from_table(t);
    ASSERT_EQ(s.Columns_Count(), 4);
    EXPECT_EQ(s.Get_Column_Item(2)->F_Id, "T");
}
