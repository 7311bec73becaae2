// Tests of the code-selection panel: the filter text (blank codes skipped, the connectives, a
// code holding a quote kept as one value), and offscreen the panel's grid with its code and name
// columns, the captions and emptying on a change of dictionary, codes refused twice, and the
// filter of the codes entered.
#include "ui/grids/select_list_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// The same four codes run through each connective. The two blank ones, empty and spaces, must
// leave neither a comparison nor a stray OR.
TEST(Codes_Filter, JoinsTheCodesAndPrefixesTheConnective) {
    const std::vector<std::string> codes = {"A1", "", "  ", "B2"};
    // The outer parentheses hold the OR list together, so a connective put in front applies to the
    // whole list and not just to the first code.
    const std::string body = "((A.ITEM_ID= \"A1\") OR (A.ITEM_ID= \"B2\"))";
    struct Case {
        T_boolean_op op;
        std::string expected;
    } cases[] = {
        {boNone, body},
        {boAnd, "and" + body},
        {boOr, "or" + body},
        {boNot, "Not" + body},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes_Filter_Text(codes, "A.", "ITEM_ID", c.op), c.expected) << c.op;
        // With blank codes alone the connective is dropped too, so a caller that appends the
        // result gets no dangling "and".
        EXPECT_EQ(Codes_Filter_Text({"", " "}, "A.", "ITEM_ID", c.op), "") << c.op;
    }
    // A single code keeps both pairs of parentheses, and an empty prefix leaves the bare field
    // name.
    EXPECT_EQ(Codes_Filter_Text({"7"}, "", "BRANCH", boNone), "((BRANCH= \"7\"))");
}

TEST(Codes_Filter, AQuoteInACodeStaysInsideItsLiteral) {
    // The quote inside the code is doubled, so the literal runs on to the last quote and OR (1=1
    // is compared as part of the code instead of becoming a condition.
    EXPECT_EQ(Codes_Filter_Text({"X\") OR (1=1"}, "A.", "CODE", boAnd),
              "and((A.CODE= \"X\"\") OR (1=1\"))");
}

// A panel named CODES on a form whose code checks are recorded, activated as its form would,
// and two dictionaries of the session: items and branches.
struct Select_Panel : test::Grid_Fixture<> {
    o_panel_select_list* panel = nullptr;

    void SetUp() override {
        Grid_Fixture::SetUp();
        add_dict("ITEMS", "الأصناف", "Items", "ITEM_ID");
        add_dict("BRANCHES", "الفروع", "Branches", "BRANCH_ID");
        panel = add<o_panel_select_list>(10, 10, 230, 400);
        // The name comes before the activation, because the grid and its columns are named from
        // it: CODES gives CODES_GRID and CODES_CODE_COL.
        panel->set_Name("CODES");
        panel->on_activate_form();
    }
    void TearDown() override {
        // The dictionaries are registered under the default session, not held by the fixture, so
        // they are freed here before the next test registers the same ids.
        Free_Session_Dict_Lists(Default_Session_Id());
        Grid_Fixture::TearDown();
    }
    static void add_dict(const char* id, const char* arabic, const char* latin, const char* fld) {
        // release() gives up ownership here, since the entry is handed on to the session's
        // dictionaries as a raw pointer.
        O_Dict* dict = New_Dict(id).release();
        dict->Caption().Assign(arabic, latin);
        dict->set_Fld_Names_Arab(fld);
        Add_Session_Dict(Default_Session_Id(), dict);
    }
    // The codes into the grid's rows from row 1, a row added for each.
    void enter(const std::vector<std::string>& codes) {
        // Rows are added but not removed, so rows beyond the given codes keep their earlier text.
        O_Grid* g = panel->grid();
        while (g->Row_Count() < static_cast<int>(codes.size())) g->Add_Empty_Row();
        // Codes count from 0 and grid rows from 1. The text is set directly; a test that wants the
        // check calls Validate_Cell itself.
        for (std::size_t i = 0; i < codes.size(); ++i)
            panel->code_column()->Set_AsText(static_cast<int>(i) + 1, codes[i]);
    }
    std::string filter(T_boolean_op op) {
        // The starting text shows that get_codes_filter replaces the string, even when the result
        // is empty.
        std::string place = "left over";
        panel->get_codes_filter(op, place);
        return place;
    }
};

TEST_F(Select_Panel, HoldsAGridWithACodeAndANameColumn) {
    O_Grid* g = panel->grid();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Owner(), form.get()) << "the form owns the grid";
    EXPECT_EQ(g->Parent(), panel);
    EXPECT_EQ(g->Name(), "CODES_GRID");
    EXPECT_EQ(g->Left(), 3);
    EXPECT_EQ(g->Top(), 30);
    // The panel is 230 wide, and 3 on either side leaves 224.
    EXPECT_EQ(g->Width(), 224);

    O_ID_Column* code = panel->code_column();
    O_Text_Column* name = panel->text_column();
    ASSERT_NE(code, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(g->columncount(), 2);
    EXPECT_EQ(g->get_column(0), code);
    EXPECT_EQ(code->Name(), "CODES_CODE_COL");
    EXPECT_EQ(code->ID(), "CODES_CODE_COL");
    EXPECT_EQ(code->Owner(), form.get());
    EXPECT_EQ(code->Col_Width(), 100);
    EXPECT_TRUE(code->Button_Visible());
    EXPECT_EQ(code->Validate_Foreign(), Logic_True);
    EXPECT_EQ(code->Summary_Accept_Trans(), Logic_True);
    EXPECT_EQ(code->detail_only(), Logic_False);
    EXPECT_EQ(code->No_Duplication(), Logic_True);

    EXPECT_EQ(g->get_column(1), name);
    EXPECT_EQ(name->Name(), "CODES_NAME_COL");
    EXPECT_EQ(name->Col_Width(), 90);
    EXPECT_FALSE(name->Button_Visible());
    EXPECT_FALSE(name->Enabled());
    // The name column is disabled and tied to the code column as its master, so its text follows
    // the code and is not typed.
    EXPECT_EQ(name->Master_Ctrl(), code);
    EXPECT_EQ(name->Master_Ctrl_ID(), code->ID());
    EXPECT_EQ(name->External_Ctrl_Type(), ectName);

    // As many rows as reach the panel's height less 50, and no more.
    const int rows = g->Height_In_Rows();
    // The panel is 400 high, and 400 less 50 is 350. The rows must reach that, and one row fewer
    // must fall short, which proves the count is the smallest that fits.
    EXPECT_GE(g->Rows_Client_Height(), 350);
    g->set_Height_In_Rows(rows - 1);
    EXPECT_LT(g->Rows_Client_Height(), 350);

    // A later activation builds nothing more.
    panel->on_activate_form();
    EXPECT_EQ(g->columncount(), 2);
    EXPECT_EQ(panel->code_column(), code);

    // The language reaches the grid and its columns.
    panel->set_Language(LATIN);
    EXPECT_EQ(g->Language(), LATIN);
    EXPECT_EQ(code->Language(), LATIN);
    panel->set_Language(ARABIC);
    EXPECT_EQ(name->Language(), ARABIC);
}

TEST_F(Select_Panel, ANewDictionaryEmptiesTheGridAndNamesTheCaptions) {
    panel->set_codes_dict_id("ITEMS");
    O_ID_Column* code = panel->code_column();
    EXPECT_EQ(code->Dict_ID(), "ITEMS");
    EXPECT_NE(code->fixed_Dict(), nullptr) << "the column took the dictionary's settings";
    EXPECT_EQ(panel->text_column()->Caption().AText(), "إسم الأصناف");
    EXPECT_EQ(panel->text_column()->Caption().LText(), "Items Name");
    EXPECT_EQ(panel->Caption().AText(), "إختيار أكواد الأصناف");
    EXPECT_EQ(panel->Caption().LText(), "Choose Codes for Items");
    // No field name has been stored yet, so the one given to the dictionary in add_dict is
    // returned.
    EXPECT_EQ(panel->fld_name(), "ITEM_ID") << "blank: the dictionary's field";

    enter({"I1", "I2"});
    panel->set_codes_dict_id("ITEMS");
    EXPECT_EQ(panel->grid()->Row_Count(), 2) << "the same dictionary keeps the codes";

    // A caption set by hand makes the reset visible: after the change of dictionary it must be
    // gone.
    code->Caption().Assign("رمز", "Code");
    panel->set_codes_dict_id("BRANCHES");
    // Emptying leaves one blank row, not zero, so row 1 can still be read and filled.
    EXPECT_EQ(panel->grid()->Row_Count(), 1);
    EXPECT_EQ(code->Get_AsText(1), "");
    EXPECT_EQ(code->Caption().LText(), "") << "the dictionary's caption, not the old one";
    EXPECT_EQ(panel->text_column()->Caption().LText(), "Branches Name");
    EXPECT_EQ(panel->Caption().AText(), "إختيار أكواد الفروع");
    EXPECT_EQ(panel->Caption().LText(), "Choose Codes for Branches");
    EXPECT_EQ(panel->fld_name(), "BRANCH_ID");
    panel->set_fld_name("B.BR");
    EXPECT_EQ(panel->fld_name(), "B.BR") << "a stored name wins";
}

TEST_F(Select_Panel, ACodeIsCheckedAndTakenOnce) {
    panel->set_codes_dict_id("ITEMS");
    O_ID_Column* code = panel->code_column();
    enter({"i1", ""});
    // Validation also turns the typed i1 into I1, the form in which it is kept.
    EXPECT_EQ(code->Validate_Cell(1), Logic_True);
    EXPECT_EQ(code->Get_AsText(1), "I1");
    EXPECT_EQ(form->checked, std::vector<std::string>{"CODES_CODE_COL:1"})
        << "checked against the dictionary's table";
    // Row 1 now holds I1, so i1 in row 2 counts as the same code despite its case. The refusal
    // shows one message.
    code->Set_AsText(2, "i1");
    EXPECT_EQ(code->Validate_Cell(2), Logic_False) << "entered twice";
    EXPECT_EQ(presenter.shown.size(), 1u);
}

TEST_F(Select_Panel, FilterOfTheCodesEntered) {
    // The prefix A. is kept apart from the field. The blank field name falls back to ITEM_ID,
    // which gives A.ITEM_ID in the filters below.
    panel->set_select_data("ITEMS", "A.", "");
    EXPECT_EQ(filter(boAnd), "") << "an empty grid";
    enter({"I1", "", "I3"});
    EXPECT_EQ(filter(boNone), "((A.ITEM_ID= \"I1\") OR (A.ITEM_ID= \"I3\"))");
    EXPECT_EQ(filter(boOr), "or((A.ITEM_ID= \"I1\") OR (A.ITEM_ID= \"I3\"))");
    // Row 1 is blank now and row 2 was blank before, so I3 in row 3 is the one code left.
    panel->code_column()->Set_AsText(1, "");
    EXPECT_EQ(filter(boNot), "Not((A.ITEM_ID= \"I3\"))") << "an erased code is skipped";

    // The new dictionary empties the grid, so I3 does not reach the next filter. The given
    // BRANCH_CODE is used instead of the dictionary's BRANCH_ID, with no prefix.
    panel->set_select_data("BRANCHES", "", "BRANCH_CODE");
    enter({"7"});
    EXPECT_EQ(filter(boAnd), "and((BRANCH_CODE= \"7\"))");
}

}  // namespace
}  // namespace qzv
