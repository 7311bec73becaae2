// Offscreen tests of the money-set forms on SQLite and MariaDB: the definition list loaded in the
// order of the positions (10 after 9), a row moved up and the list rewritten with the new
// positions as codes and the held marks kept, and the count dialog offering only the sets that
// are not held, its totals and its confirmation.
#include "directsales/desktop/money_set_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_basics.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

// Checks two forms over the same stored money sets, once on each engine. Each test inserts its
// sets first and then opens its form, since the form reads them when it starts or is filled. The
// definition list is driven through its move buttons and its process, and the table is read back
// over a separate connection. The count dialog is filled, given counts and confirmed, and is
// judged by its own state alone.
class Money_Set_Forms_Test : public test::Item_Forms_Test {
protected:
    void money_set_row(const char* code, const char* name, const char* amount, const char* held) {
        // ANAME gets a prefix so that the two names differ; a check for "Five" fails if the form
        // shows the wrong one.
        insert_row("DS_MONEY_SET_TBL", {{"DS_MONEY_SET", code},
                                        {"ANAME", std::string("فئة ") + name},
                                        {"LNAME", name},
                                        {"SET_AMOUNT", amount},
                                        {"HELD", held}});
    }
    // The stored sets as "code:name:held" in the order of the codes' values.
    std::string money_set_rows() {
        // Sorted by amount, largest first, so the sets keep their places in the text whatever
        // codes they are given.
        auto r = outside_.open_query("SELECT DS_MONEY_SET, LNAME, HELD FROM " +
                                     phys("DS_MONEY_SET_TBL") + " ORDER BY SET_AMOUNT DESC");
        std::string rows;
        for (; !r->eof(); r->next())
            rows += Trim_Text(r->value("DS_MONEY_SET").as_text()) + ":" +
                    Trim_Text(r->value("LNAME").as_text()) + ":" +
                    Trim_Text(r->value("HELD").as_text()) + " ";
        return rows;
    }
    static std::string money_set_cell(O_Grid& grid, const char* column, int row) {
        return Trim_Text(grid.Get_astext(column, row));
    }
};

TEST_P(Money_Set_Forms_Test, AMovedSetIsRewrittenWithItsNewPosition) {
    money_set_row("2", "Fifty", "50", "0");
    // As text "10" would sort before "2"; the check on row 3 shows that codes are ordered by
    // value.
    money_set_row("10", "Five", "5", "1");
    money_set_row("1", "Hundred", "100", "0");
    auto form = open_form<TB_DS_MONEY_SETS>();
    form->set_Language(LATIN);
    form->Start_Form(form.get());
    O_Grid& grid = *form->MONEY_SETS_GRID;
    ASSERT_EQ(grid.non_empty_row_count(), 3);
    EXPECT_EQ(money_set_cell(grid, "SET_NAME", 3), "Five") << "10 follows 2";
    grid.set_Current_Row(1);
    form->Up_BtnClick(nullptr);
    EXPECT_EQ(money_set_cell(grid, "SET_NAME", 1), "Hundred") << "the first row stays";
    grid.set_Current_Row(3);
    form->Down_BtnClick(nullptr);
    EXPECT_EQ(money_set_cell(grid, "SET_NAME", 3), "Five") << "the last row stays";
    // The current row is still 3 after the refused move down, so this swaps Five with Fifty.
    form->Up_BtnClick(nullptr);
    EXPECT_EQ(money_set_cell(grid, "SET_NAME", 2), "Five");
    EXPECT_EQ(money_set_cell(grid, "SET_NAME", 3), "Fifty");
    // The codes 1, 2 and 10 have already become 1, 2 and 3 in the grid, before anything is saved.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(money_set_cell(grid, "DS_MONEY_SET", row), std::to_string(row));
    messages_.texts.clear();
    form->Do_Process(nullptr);
    // Fifty went from 2 to 3 and Five from 10 to 2 with its held mark; no row with code 10
    // remains.
    EXPECT_EQ(money_set_rows(), "1:Hundred:0 3:Fifty:0 2:Five:1 ");
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully")) << "the operator is told";
}

TEST_P(Money_Set_Forms_Test, TheCountDialogOffersTheSetsNotHeldAndSumsThem) {
    money_set_row("1", "Hundred", "100", "0");
    money_set_row("2", "Five", "5", "1");
    // An empty held mark counts as not held, so this set is offered.
    money_set_row("3", "Half", "0.5", "");
    auto dialog = Make_Session_Dialog<TP_DS_MONEY_SETS>(sid_);
    dialog->fill_money_sets();
    O_Grid& grid = *dialog->MONEY_SETS_GRID;
    EXPECT_EQ(grid.non_empty_row_count(), 2);
    // Rows count from 1, so 0 means that the code is not in the grid.
    EXPECT_EQ(dialog->Money_Set_Row("2"), 0) << "held";
    const int half = dialog->Money_Set_Row("3");
    // The held set takes no row, which puts code 3 in row 2.
    ASSERT_EQ(half, 2);
    grid.Set_astext("SET_COUNT", 1, "3");
    grid.Set_astext("SET_COUNT", half, "7");
    T_Logic ok = Logic_True;
    // Validation is called by hand for each counted row: 3 x 100 + 7 x 0.5 = 303.5.
    for (int row : {1, half}) dialog->SET_COUNTValidate(nullptr, row, ok);
    EXPECT_DOUBLE_EQ(static_cast<double>(dialog->Total_Amount()), 303.5);
    // Filling and counting alone do not confirm the dialog; its process does.
    EXPECT_FALSE(dialog->Confirmed());
    dialog->Do_Process(nullptr);
    EXPECT_TRUE(dialog->Confirmed());
}

INSTANTIATE_TEST_SUITE_P(Backends, Money_Set_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
