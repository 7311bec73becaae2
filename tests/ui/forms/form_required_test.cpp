// Tests of the check of required data before a save: the empty required controls of a form and
// the empty required cells of its grids are listed in a message dialog under their heading, an
// empty required edit turns orange, and the check answers -1170.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/timer.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/message_list_dialog.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

struct Required_Data : test::Control_Fixture<O_Form> {
    struct Shown {
        std::string title;
        std::vector<std::string> lines;
    };
    // The check, with each dialog it shows recorded and closed.
    int check(std::vector<Shown>& shown) {
        plat::Owned<plat::Timer> timer(plat::Make<plat::Timer>(nullptr));
        timer->set_Interval(10);
        timer->OnTimer = [&](plat::Component*) {
            auto* dialog = dynamic_cast<TERROR_DLG*>(plat::Screen::Instance().ActiveForm());
            if (dialog == nullptr || !dialog->In_Modal()) return;
            shown.push_back({dialog->ERROR_TITLE->Caption(), dialog->ERROR_TEXT->Lines()});
            dialog->set_ModalResult(plat::modal::ok);
        };
        timer->set_Enabled(true);
        return form->Saved_Data_Empty();
    }
    O_Text_EDIT* edit(const char* a_caption, const char* l_caption, const char* text) {
        auto* e = add<O_Text_EDIT>();
        e->Caption().Assign(a_caption, l_caption);
        e->set_Fld_Name("F" + std::to_string(++edits));
        e->set_Saved2Disk(true);
        e->set_Save_Empty(false);
        e->set_AsText(text);
        return e;
    }
    int edits = 0;
};

TEST_F(Required_Data, EmptyRequiredFieldsAreListedAndColoured) {
    form->set_Language(LATIN);
    O_Text_EDIT* name = edit("الاسم", "Name", "");
    O_Text_EDIT* filled = edit("المدينة", "City", "Cairo");
    O_Text_EDIT* optional = edit("ملاحظة", "Note", "");
    optional->set_Save_Empty(true);
    test::Test_Control* key = add();
    key->set_Name("CODE_CTRL");
    key->set_Tbl_Key_Order(1);

    std::vector<Shown> shown;
    EXPECT_EQ(check(shown), -1170);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Error(s) in the following field(s) :");
    EXPECT_EQ(shown[0].lines, (std::vector<std::string>{
                                  "الاسم لا يمكن ترك خاليا", "Name Cant not be empty",
                                  "CODE_CTRL لا يمكن ترك خاليا", "CODE_CTRL Cant not be empty"}));
    EXPECT_EQ(name->Edit_Color(), 3779316);
    EXPECT_NE(filled->Edit_Color(), 3779316);
    EXPECT_NE(optional->Edit_Color(), 3779316);

    // Filled, or hidden from the operator: nothing to say.
    name->set_AsText("Ahmed");
    key->set_AsText("C1");
    shown.clear();
    EXPECT_EQ(check(shown), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Required_Data, EmptyRequiredCellsOfFilledRowsAreListedOnePerCell) {
    form->set_Language(LATIN);
    auto* grid = add<O_Grid>(10, 10, 400, 200);
    grid->set_Name("LINES_GRID");
    test::Test_Column* item = test::Add_Test_Column(grid, form.get(), "ITEM");
    item->set_Save_Empty(false);
    item->Header_Caption().Assign("الصنف", "Item");
    test::Add_Test_Column(grid, form.get(), "QTY");
    grid->Init_Data();
    // Row 1 lacks its item, row 2 is whole, row 3 lacks it too, row 4 is empty.
    const char* rows[][2] = {{"", "5"}, {"NUT", ""}, {"", "7"}, {"", ""}};
    for (int row = 1; row <= 4; ++row) {
        if (row > 1) grid->Add_Empty_Row();
        grid->Set_astext("ITEM", row, rows[row - 1][0]);
        grid->Set_astext("QTY", row, rows[row - 1][1]);
    }
    std::vector<Shown> shown;
    EXPECT_EQ(check(shown), -1170);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Error(s) in the following Column(s) :");
    EXPECT_EQ(shown[0].lines,
              (std::vector<std::string>{
                  "الصنف لا يمكن ترك العمود خاليا", "Item Column Cant not be empty",
                  "الصنف لا يمكن ترك العمود خاليا", "Item Column Cant not be empty"}));

    // A grid that must have rows and has none.
    for (int row = grid->Row_Count(); row >= 1; --row) grid->Force_Delete_Row(row);
    grid->set_Force_Default(Logic_True);
    shown.clear();
    EXPECT_EQ(check(shown), -1170);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].lines, (std::vector<std::string>{"LINES_GRID لا يمكن ترك الجدول خاليا",
                                                        "LINES_GRID Grid Cant not be empty"}));
}

}  // namespace
}  // namespace qzv
