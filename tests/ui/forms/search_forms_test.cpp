// Tests of the query search form: creation by id (only search form classes, anything else made
// by the id freed), the grid's designed columns, the search edit over its column, and the calling
// control forgotten when it goes.
#include "ui/forms/search_forms.h"

#include <gtest/gtest.h>

#include "core/system_params.h"
#include "platform/gui/class_registry.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// A column of a name, an order and a start mode.
O_Search_Column column(const char* name, int order = 0,
                       T_Control_Mode start_mode = CONTROL_IS_EDITED) {
    // Fields not set here keep the defaults of O_Search_Column.
    O_Search_Column c;
    c.Name = name;
    c.Order = order;
    c.Start_Mode = start_mode;
    return c;
}

// A form that is not a search form. Its destructor counts, which lets a test see that a rejected
// object was really destroyed.
class Plain_Form : public plat::Form {
protected:
    using plat::Form::Form;

public:
    ~Plain_Form() override { ++freed; }
    // Shared by all instances and never reset by the class, so a test sets it to 0 before
    // counting.
    static inline int freed = 0;
};

// Adds nothing to its base; it gives the tests a search form class of their own to register and to
// make.
class Some_Search_Form : public O_Query_Search_Form {
protected:
    using O_Query_Search_Form::O_Query_Search_Form;
};

TEST(Search_Forms, OnlyASearchFormClassMakesASearchForm) {
    auto& registry = plat::Class_Registry::Global();
    registry.Register<Some_Search_Form>("TS_SOME");
    registry.Register<Plain_Form>("TS_PLAIN");
    // The id is taken without its outer blanks and regardless of case, and the class name has a T
    // before it: " s_some " finds "TS_SOME".
    EXPECT_TRUE(Create_Search_Form_By_Id(" s_some "));
    Plain_Form::freed = 0;
    // TS_PLAIN is registered, so the object is made first and rejected afterwards. The count of 1
    // shows that it was destroyed exactly once.
    EXPECT_FALSE(Create_Search_Form_By_Id("S_PLAIN"));
    EXPECT_EQ(Plain_Form::freed, 1);
    EXPECT_FALSE(Create_Search_Form_By_Id("S_NONE"));
    EXPECT_FALSE(Create_Search_Form_By_Id(""));
    // The registry is global, so names left in it would still be found by later tests of the same
    // program.
    registry.Unregister("TS_SOME");
    registry.Unregister("TS_PLAIN");
}

TEST(Search_Forms, GridColumnsByIdOrderAndKey) {
    plat::Owned<Some_Search_Form> form{plat::Make<Some_Search_Form>(nullptr)};
    O_Query_Search_Grid& grid = form->Search_grid();
    EXPECT_EQ(grid.Ctrl_Type(), IS_SEARCH_GRID);
    ASSERT_NE(grid.Add_Column(column("code", 2)), nullptr);
    ASSERT_NE(grid.Add_Column(column("NAME", 1)), nullptr);
    ASSERT_NE(grid.Add_Column(column("DATE", 1, CONTROL_IS_HIDDEN)), nullptr);
    // Names are compared regardless of case, so "Code" clashes with the "code" added first, and a
    // refused column gives nullptr.
    EXPECT_EQ(grid.Add_Column(column("Code")), nullptr);  // a name already there
    EXPECT_EQ(grid.Row_Key_Col(), nullptr);
    grid.set_Row_Key_Col_Id("Code");
    ASSERT_NE(grid.Row_Key_Col(), nullptr);
    EXPECT_EQ(grid.Row_Key_Col()->Order(), 2);
    EXPECT_EQ(grid.Column_By_Id("date")->Start_Mode(), CONTROL_IS_HIDDEN);
    // Sorts by order: CODE has 2, while NAME and DATE share 1 and stay as they were added. Until
    // this call the columns need not stand in that order.
    grid.Adjust_Grid();
    std::string order;
    for (const O_Column* column : grid.Cols()) order += column->Name() + " ";
    EXPECT_EQ(order, "NAME DATE CODE ");  // equal orders keep their places
}

TEST(Search_Forms, SearchControlsStandOverTheirColumnsInBothDirections) {
    // Get_Lang2 lays the form out left to right and Get_Lang1 right to left; the same position
    // checks must hold for both.
    for (const T_Language language : {Get_Lang2(), Get_Lang1()}) {
        SCOPED_TRACE(language == Get_Lang1() ? "right to left" : "left to right");
        plat::Owned<Some_Search_Form> form{plat::Make<Some_Search_Form>(nullptr)};
        form->SetBounds(0, 0, 600, 400);
        form->set_Language(language);
        O_Query_Search_Grid& grid = form->Search_grid();
        EXPECT_EQ(grid.Top(), form->Search_Bar()->Height() + 5);
        // Moves the grid down by 20, so it comes before the SetBounds below, which takes over the
        // new Top and keeps that room.
        form->set_create_search_ctrls(Logic_True);
        EXPECT_EQ(grid.Top(), form->Search_Bar()->Height() + 5 + 20) << "room for the controls";
        grid.SetBounds(40, grid.Top(), 420, 250);
        ASSERT_NE(grid.Add_Column(column("CODE", 0)), nullptr);
        ASSERT_NE(grid.Add_Column(column("NAME", 1)), nullptr);
        ASSERT_NE(grid.Add_Column(column("DATE", 2, CONTROL_IS_HIDDEN)), nullptr);
        for (O_Column* col : grid.Cols()) col->set_Col_Width(100);
        grid.Adjust_Grid();
        // The controls take their place from the columns' Left and Width, so widths and layout
        // have to be settled by then.
        form->Build_Search_Ctrls();
        // An ASSERT, since the index [1] further down relies on two controls being there.
        ASSERT_EQ(form->Search_Ctrls().size(), 2u) << "none for a hidden column";
        for (O_CustomControl* control : form->Search_Ctrls()) {
            SCOPED_TRACE(control->ID());
            O_Column* col = grid.Column_By_Id(control->ID());
            ASSERT_NE(col, nullptr);
            // A column's Left counts from the grid's client area, so the grid's own Left of 40 and
            // the client origin are added to get form coordinates.
            EXPECT_EQ(control->Left(), grid.Left() + grid.Client_Origin().X + col->Left());
            EXPECT_EQ(control->Width(), col->Width());
            EXPECT_LT(control->Top() + control->Height(), grid.Top());
            EXPECT_TRUE(control->Visible());
        }
        // Hiding a column after the controls were built does not remove its control; the adjusting
        // call only makes it invisible. NAME has order 1 after CODE with 0, hence index 1.
        grid.Column_By_Id("NAME")->set_Start_Mode(CONTROL_IS_HIDDEN);
        form->adjust_Search_grid_ctrls();
        EXPECT_FALSE(form->Search_Ctrls()[1]->Visible());
    }
}

using Search_Form_Parent = test::Control_Fixture<plat::Form>;

TEST_F(Search_Form_Parent, TheCallingControlIsForgottenWhenItGoes) {
    plat::Owned<Some_Search_Form> search{plat::Make<Some_Search_Form>(nullptr)};
    auto* control = add();
    search->set_Parent_Control(control);
    EXPECT_EQ(search->Parent_Control(), control);
    // The control is destroyed while the search form lives on, so a pointer kept there would
    // dangle.
    control->Free();
    EXPECT_EQ(search->Parent_Control(), nullptr);
}

}  // namespace
}  // namespace qzv
