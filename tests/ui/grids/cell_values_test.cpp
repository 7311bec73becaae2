// Tests of the text a grid cell gives back for values of every data type, however the value
// came in (typed by the user, set as a number, assigned quietly from a record's value, put as
// texts) and wherever it stands (its row, its accepted value, the snapshot, a row moved down,
// its cell's value object, a deleted row's cell).
#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv {
namespace {

using Cell_Values = test::Grid_Fixture<>;

enum class Write { text, number, quiet_text, quiet_number, put };

struct Case {
    const char* name = "";
    T_Data_Type type = IS_TEXT;
    Write write = Write::text;
    std::string input{};
    long double number = 0;
    // The cell's text, its stored text, its number and whether the column calls it empty.
    std::string text{};
    std::string stored{};
    std::string as_number{};
    bool empty = false;
};

void Write_Cell(O_Column& col, int row, const Case& k) {
    switch (k.write) {
        case Write::text:
            col.Set_AsText(row, k.input);
            break;
        case Write::number:
            col.Set_AsNum(row, k.number);
            break;
        case Write::quiet_text:
            col.Assign_Cell_Quietly(*O_Value::Create_Text(k.input), row);
            break;
        case Write::quiet_number:
            col.Assign_Cell_Quietly(*O_Value::Create_Num(k.number), row);
            break;
        case Write::put:
            col.Put_Cell_Texts(row, k.input, k.input);
            break;
    }
}

TEST_F(Cell_Values, TextOfEveryTypeWhereverTheValueStands) {
    const Case cases[] = {
        {"text typed", IS_TEXT, Write::text, " ab c ", 0, " ab c ", " ab c ", "0", false},
        {"text empty", IS_TEXT, Write::text, "", 0, "", "", "0", true},
        {"text of digits", IS_TEXT, Write::text, "0012", 0, "0012", "0012", "12", false},
        {"text arabic", IS_TEXT, Write::text, "عربي", 0, "عربي", "عربي", "0", false},
        {"text set as number", IS_TEXT, Write::number, "", 12.5L, "12.5", "12.5", "12.5", false},
        {"text from a number", IS_TEXT, Write::quiet_number, "", 3.1L, "3.1", "3.1", "3.1", false},
        {"text put", IS_TEXT, Write::put, "put", 0, "put", "put", "0", false},
        // A number typed or set through the column is kept to the column's decimals (none).
        {"number typed", IS_NUMBER, Write::text, "1,234.50", 0, "1235", "1235", "1235", false},
        {"number typed empty", IS_NUMBER, Write::text, "", 0, "0", "", "0", true},
        {"number typed not a number", IS_NUMBER, Write::text, "abc", 0, "0", "", "0", true},
        {"number negative", IS_NUMBER, Write::number, "", -7, "-7", "-7", "-7", false},
        {"number sum of tenths", IS_NUMBER, Write::number, "", 0.1L + 0.2L, "0", "0", "0", true},
        {"number small", IS_NUMBER, Write::number, "", 0.000125L, "0", "0", "0", true},
        {"number large", IS_NUMBER, Write::number, "", 123456789012345.0L, "123456789012345",
         "123456789012345", "123456789012345", false},
        // Assigned quietly (as a read record's value is) it keeps its fraction.
        {"number from a text", IS_NUMBER, Write::quiet_text, "12.50", 0, "12.5", "12.5", "12.5",
         false},
        {"number from a number", IS_NUMBER, Write::quiet_number, "", 42, "42", "42", "42", false},
        {"number from a sum of tenths", IS_NUMBER, Write::quiet_number, "", 0.1L + 0.2L, "0.3",
         "0.3", "0.3", false},
        {"number from a small number", IS_NUMBER, Write::quiet_number, "", 0.000125L, "0.000125",
         "0.000125", "0.000125", false},
        {"number put", IS_NUMBER, Write::put, "12.50", 0, "12.5", "12.5", "12.5", false},
        {"number put with a leading zero", IS_NUMBER, Write::put, "007", 0, "7", "7", "7", false},
        {"date typed", IS_DATE, Write::text, "05/01/2024", 0, "05/01/2024", "05/01/2024", "0",
         false},
        {"date from a text", IS_DATE, Write::quiet_text, "2024/01/05", 0, "2024/01/05",
         "2024/01/05", "0", false},
        {"date put", IS_DATE, Write::put, "2024/01/05", 0, "2024/01/05", "2024/01/05", "0", false},
        {"date empty", IS_DATE, Write::text, "", 0, "", "", "0", true},
        {"logic typed true", IS_LOGIC, Write::text, "1", 0, "1", "1", "1", false},
        {"logic typed false", IS_LOGIC, Write::text, "0", 0, "0", "0", "0", true},
        {"logic typed empty", IS_LOGIC, Write::text, "", 0, "0", "0", "0", true},
        {"logic set as number", IS_LOGIC, Write::number, "", 5, "1", "1", "1", false},
        {"memo typed", IS_MEMO, Write::text, "one\r\ntwo\r\n", 0, "one\r\ntwo\r\n",
         "one\r\ntwo\r\n", "0", false},
        {"time typed", IS_TIME, Write::text, "10:30", 0, "", "", "0", true},
        {"unknown typed", IS_UNKNOWN, Write::text, "x1", 0, "x1", "x1", "0", false},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* col = column("C" + std::to_string(++n), k.type);
        // The same writes on a row kept by value and on one whose cell object is made first:
        // every stored text, of the value and of the accepted value, comes out the same.
        auto* kept = column("K" + std::to_string(n), k.type);
        auto* made = column("M" + std::to_string(n), k.type);
        grid->Init_Data();
        rows(2);
        made->Get_Cell_Value(LATIN, 1);
        // The stored texts of the value and the accepted value, read without making the cell.
        const auto stored = [](test::Test_Column* c) {
            return c->Read_Cell_Value(LATIN, 1).Text() + "|" + c->Read_Old_Value(LATIN, 1).Text();
        };
        // Assigned quietly a text, a number and a logic value, each accepted, then written as the
        // case writes.
        const auto run = [&](test::Test_Column* c) {
            std::string texts;
            c->Assign_Cell_Quietly(*O_Value::Create_Text(k.input), 1);
            texts += stored(c) + "|";
            c->assign_Old_Value_Cell(1);
            texts += stored(c) + "|";
            c->Assign_Cell_Quietly(*O_Value::Create_Num(k.number), 1);
            texts += stored(c) + "|";
            c->assign_Old_Value_Cell(1);
            texts += stored(c) + "|";
            c->Assign_Cell_Quietly(*O_Value::Create_Logic(Logic_True), 1);
            texts += stored(c) + "|";
            c->assign_Old_Value_Cell(1);
            c->Assign_Cell_Quietly(*O_Value::Create_Text("9"), 1);
            texts += stored(c) + "|";
            EXPECT_EQ(c->Made_Cell_Info(1) == nullptr, c == kept);
            Write_Cell(*c, 1, k);
            return texts + stored(c);
        };
        EXPECT_EQ(run(kept), run(made));
        kept->set_Parent(nullptr);
        made->set_Parent(nullptr);
        Write_Cell(*col, 1, k);
        // Read first as a row's value and number, then through its cell's value object.
        const auto check = [&](int row, const char* where) {
            SCOPED_TRACE(where);
            EXPECT_EQ(col->Get_AsText(row), k.text);
            EXPECT_EQ(Num_To_Str(col->Get_AsNum(row)), k.as_number);
            EXPECT_EQ(col->Empty_Cell(row) == Logic_True, k.empty);
        };
        check(1, "written");
        col->assign_Old_Value_Cell(1);
        EXPECT_EQ(col->Get_Old_Value_astext(1), k.text);
        EXPECT_EQ(col->Is_Value_Changed(1), Logic_False);
        col->Init_Swap_Value();
        EXPECT_EQ(col->Get_Swap_Cell_text(1), k.text);
        EXPECT_EQ(Num_To_Str(col->Get_Swap_Cell_num(1)), k.as_number);
        grid->force_Insert_Empty_Row(1);
        check(2, "moved down a row");
        EXPECT_EQ(col->Get_Old_Value_astext(2), k.text);
        EXPECT_EQ(col->Get_Cell_Value(LATIN, 2).Text(), k.stored);
        EXPECT_EQ(col->Get_Cell_Value(LATIN, 2).AsText(), k.text);
        EXPECT_EQ(col->Get_Old_Value_Cell_Value(LATIN, 2).AsText(), k.text);
        check(2, "through its cell");
        grid->Get_Row_Info(2)->set_Exist(Logic_True);
        grid->Force_Delete_Row(2);
        ASSERT_EQ(col->Deleted_Cells_Count(), 1);
        EXPECT_EQ(col->Get_Deleted_Cell_Value(LATIN, 0).AsText(), k.text);
        col->set_Parent(nullptr);
    }
}

}  // namespace
}  // namespace qzv
