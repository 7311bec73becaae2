// Tests of the control inspector: the rows it lists for a form's controls and grids (never a
// password), and its opening by Ctrl+Shift+F10 over the form that received the keys.
#include "ui/forms/control_inspector.h"

#include <gtest/gtest.h>

#include "data/table_registry.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv {
namespace {

struct Control_Inspector : test::Control_Fixture<O_Form> {
    void SetUp() override {
        form->set_Name("Items_Form");
        code = add();
        code->set_Name("edCode");
        code->set_Fld_Name("ITEM_ID");
        code->Caption().Assign("الرمز", "Code");
        code->set_AsText("P1");
        secret = add();
        secret->set_Name("edSecret");
        secret->set_mode(CONTROL_IS_PASSWORD);
        secret->set_AsText("hidden");
        grid = add<O_Custom_Grid>(10, 60, 300, 200);
        grid->set_Name("Lines");
        grid->Caption().Assign("البنود", "Lines");
        qty = test::Add_Test_Column(grid, form.get(), "QTY", IS_NUMBER);
        qty->Caption().Assign("كمية", "Qty");
        grid->Add_Empty_Row();
        grid->Add_Empty_Row();
        qty->Set_AsNum(1, 4);
    }
    // The inspector's texts of a column, row by row.
    static std::vector<std::string> column(Tfrm_Ctrl& inspector, const char* id, bool latin) {
        O_Custom_Grid* list = inspector.CTRLS_GRID();
        std::vector<std::string> texts;
        for (int r = 1; r <= list->Row_Count(); ++r)
            texts.push_back(latin ? list->Get_ltext(id, r) : list->Get_astext(id, r));
        return texts;
    }

    test::Test_Control *code = nullptr, *secret = nullptr;
    O_Custom_Grid* grid = nullptr;
    test::Test_Column* qty = nullptr;
};

TEST_F(Control_Inspector, ListsControlsThenEachGridWithItsColumnsButNoPassword) {
    O_Table_Info table;
    table.set_Name("T_ITEMS");
    table.set_Table_Id("IT1");
    table.Logical_Name().Assign("أصناف", "Items");
    form->set_Master_Table_Info(&table);
    plat::Owned<Tfrm_Ctrl> inspector(plat::Make<Tfrm_Ctrl>(nullptr));
    inspector->set_Frm(form.get());
    inspector->Title().Assign("Items_Form", "Items_Form");
    inspector->Load_Ctrls();

    EXPECT_EQ(column(*inspector, "CTRL_NAME", false),
              (std::vector<std::string>{"EDCODE", "EDSECRET", "LINES", "QTY"}));
    EXPECT_EQ(column(*inspector, "CTRL_CAPTION", true),
              (std::vector<std::string>{"Code", "", "[Grid] Lines", "[COL] Qty"}));
    EXPECT_EQ(inspector->CTRLS_GRID()->Get_atext("CTRL_CAPTION", 4), "[عمود] كمية");
    EXPECT_EQ(column(*inspector, "CTRL_DATA", false),
              (std::vector<std::string>{"P1", "", "", "4"}));
    EXPECT_EQ(column(*inspector, "CTRL_MODE_COL", false),
              (std::vector<std::string>{"E", "P", "", "E"}));
    EXPECT_EQ(column(*inspector, "CTRL_DATA_TYPE", false),
              (std::vector<std::string>{"C", "C", "", "N"}));
    EXPECT_EQ(column(*inspector, "CTRL_FLD_NAME", false)[0], "ITEM_ID");
    EXPECT_EQ(column(*inspector, "CLASS_NAME", false),
              (std::vector<std::string>{"st_Control", "st_Control", "Custom_Grid", "st_Column"}));
    EXPECT_EQ(inspector->Title().LText(), "Items_Form  Items  IT1");
    EXPECT_EQ(inspector->Title().AText(), "Items_Form  أصناف  IT1");
    EXPECT_EQ(inspector->CTRLS_GRID()->get_column_by_id("ORDER")->Is_Hidden(), Logic_True);
}

TEST_F(Control_Inspector, CtrlShiftF10OpensItOverTheFormModally) {
    show();
    std::string title;
    int rows = 0;
    {
        test::Modal_Watch<Tfrm_Ctrl> watch([&](Tfrm_Ctrl& f) {
            title = f.Title().LText();
            rows = f.CTRLS_GRID()->Row_Count();
            f.Close();
        });
        plat::Key_Code key = plat::vk::F(10);
        form->KeysHandling(form.get(), key, plat::shift::ctrl | plat::shift::shift);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(title, "Items_Form");
    EXPECT_EQ(rows, 4);
}

}  // namespace
}  // namespace qzv
