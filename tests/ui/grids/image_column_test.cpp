// The image column: its kind, picture streams in cells, its picture editor made once and laid
// over the column's rows, and the picture viewer on a double click.
#include "ui/grids/image_column.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/field_records.h"
#include "platform/gui/application.h"
#include "platform/gui/timer.h"
#include "tests/ui/controls/picture_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/image_control.h"

namespace qzv::test {
namespace {

class Image_Column : public Grid_Fixture<> {
protected:
    void SetUp() override {
        Grid_Fixture::SetUp();
        column("CODE");
        pic = dynamic_cast<O_Image_Column*>(grid->Add_column("PIC", IS_PICTURE));
        ASSERT_NE(pic, nullptr);
        rows(2);
    }
    static T_Picture sample() {
        T_Picture picture;
        picture.Assign_Bitmap(Two_Colour_Bitmap());
        return picture;
    }

    O_Image_Column* pic = nullptr;
};

TEST_F(Image_Column, GridMakesItForPicturesWithEmptyStreamCells) {
    EXPECT_EQ(pic->ID(), "PIC");
    EXPECT_EQ(pic->Ctrl_Type(), IS_IMAGE_COLUMN);
    EXPECT_EQ(pic->Data_Type(), IS_IMAGE);
    EXPECT_TRUE(pic->Stretch());
    EXPECT_EQ(pic->Empty_Cell(1), Logic_True);
    EXPECT_EQ(pic->Empty_Cell(9), Logic_True);
    EXPECT_TRUE(pic->get_picture(1)->Empty());
}

TEST_F(Image_Column, PictureTravelsThroughTheCellStream) {
    pic->set_picture(2, sample());
    EXPECT_EQ(pic->Empty_Cell(1), Logic_True);
    EXPECT_EQ(pic->Empty_Cell(2), Logic_False);
    const std::unique_ptr<T_Picture> back = pic->get_picture(2);
    EXPECT_EQ(back->Width(), 20);
    EXPECT_EQ(back->Height(), 10);
    // The row is not empty for the grid once its picture is set.
    EXPECT_EQ(grid->Empty_Row(2), Logic_False);

    // A row's field list carries the stream whole into another row.
    pic->set_Fld_Name_Arab("PICTURE");
    const std::unique_ptr<O_Flds> flds = grid->Row2Flds(2, Logic_False);
    grid->Fill_Row_From_Flds(1, flds.get(), Logic_False);
    EXPECT_EQ(pic->get_picture(1)->Width(), 20);
}

TEST_F(Image_Column, CellsDrawThePictureStretchedOrAtItsOwnSize) {
    pic->set_Col_Width(80);
    pic->set_picture(1, sample());
    lay_out(300);
    show();
    const plat::Rect cell = grid->Get_visible_Cell_Rect(pic, 1);
    // The stored picture may be compressed with loss: blue within a few steps per channel.
    const auto bluish = [&](int x, int y) {
        const plat::Color shown = Grid_Pixel(*grid, x, y);
        const plat::Color blue = plat::Color_To_Rgb(plat::color::blue);
        for (int shift : {0, 8, 16})
            if (std::abs(int((shown >> shift) & 0xFF) - int((blue >> shift) & 0xFF)) > 16)
                return false;
        return true;
    };
    // The picture's right half is blue: stretched, it reaches the cell's far corner.
    EXPECT_TRUE(bluish(cell.Right - 3, cell.Bottom - 3));
    pic->set_Stretch(false);
    EXPECT_FALSE(bluish(cell.Right - 3, cell.Bottom - 3));
    EXPECT_TRUE(bluish(cell.Left + 15, cell.Top + 5)) << "at its own size";
}

TEST_F(Image_Column, EditorIsMadeOnceHiddenOnTheGridAndFollowsStretch) {
    O_Image* editor = pic->Image_Control();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Parent(), grid);
    EXPECT_EQ(editor->Owner(), pic);
    EXPECT_EQ(editor->Ctrl_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_TRUE(editor->Stretch());
    EXPECT_TRUE(editor->Center());
    pic->Create_Edit_Control();
    EXPECT_EQ(pic->Image_Control(), editor);
    pic->set_Stretch(false);
    EXPECT_FALSE(editor->Stretch());
}

TEST_F(Image_Column, EditorCoversTheColumnOverAllShownRows) {
    grid->set_show_title(Logic_True);
    grid->set_Has_Panel(Logic_True);
    grid->set_Height_In_Rows(5);
    pic->SetBounds(70, 1, 90, 17);
    pic->Show_Edit_Control();
    O_Image* editor = pic->Image_Control();
    // Title 25 and panel 22 above a header of 17 + 1; five rows of 17 + 1.
    EXPECT_EQ(editor->Top(), 65);
    EXPECT_EQ(editor->Height(), 90);
    EXPECT_EQ(editor->Left(), 70);
    EXPECT_EQ(editor->Width(), 90);
    pic->set_Line_No(2);
    grid->set_Max_Lines(2);
    EXPECT_EQ(pic->Edit_Control_Top(), 25 + 22 + 36 + 18);
    EXPECT_EQ(pic->Edit_Control_Height(), 36 * 5);
}

TEST_F(Image_Column, DoubleClickOnAnEmptyCellFiresTheEventAndShowsTheViewer) {
    int clicked = 0;
    pic->OnDblClick = [&](O_Column*, int row) { clicked = row; };
    // The viewer of an empty picture keeps its own size; it is found modal.
    std::string shown;
    int shown_width = -1;
    plat::Owned<plat::Timer> timer(plat::Make<plat::Timer>(nullptr));
    timer->set_Interval(10);
    timer->OnTimer = [&](plat::Component*) {
        for (plat::Form* f : plat::Screen::Instance().Forms()) {
            if (!f->In_Modal()) continue;
            shown = f->Name();
            shown_width = f->ClientWidth();
            f->set_ModalResult(plat::modal::ok);
        }
    };
    timer->set_Enabled(true);
    pic->do_DblClick(1);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(shown, "Image_Form");
    EXPECT_EQ(shown_width, 656);
}

}  // namespace
}  // namespace qzv::test
