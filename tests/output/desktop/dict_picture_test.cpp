// Tests of loading a dictionary value's picture on both engines: the bytes decide the picture's
// kind (a bitmap stored as "JPG" loads as a bitmap), a kind that is no picture loads nothing and
// answers 0, counter 0 is the first picture, a missing one answers -1106, and with pictures kept
// as files the table is not read.
#include "output/desktop/dict_picture.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "data/dict_images.h"
#include "platform/gui/canvas.h"
#include "tests/db/db_fixture.h"
#include "ui/controls/pictures.h"

namespace qzv {
namespace {

class Dict_Picture : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        plat::Bitmap bitmap(4, 3);
        ASSERT_TRUE(bitmap.Save_To_Bytes(bmp_));
    }
    std::string bmp_;
};

TEST_P(Dict_Picture, TheBytesDecideAndOtherKindsLoadNothing) {
    ASSERT_EQ(Save_Dict_Image(sid_, "S_USER", "U1", 1, bmp_, "JPG"), 0);
    ASSERT_EQ(Save_Dict_Image(sid_, "S_USER", "U1", 2, bmp_, "PDF"), 0);
    for (int counter : {0, 1}) {
        T_Picture picture;
        EXPECT_EQ(Load_Dict_Image(sid_, "S_USER", "U1", picture, counter), 0);
        EXPECT_EQ(picture.Format(), plat::Image_Format::bitmap) << counter;
        EXPECT_EQ(picture.Width(), 4);
        EXPECT_EQ(picture.Image_Type(), stBmp);
    }
    T_Picture other;
    EXPECT_EQ(Load_Dict_Image(sid_, "S_USER", "U1", other, 2), 0);
    EXPECT_TRUE(other.Empty());
    EXPECT_EQ(Load_Dict_Image(sid_, "S_USER", "U9", other, 1), -1106);

    Get_Session_Main_Params(sid_).set_Images_to_Files(Logic_True);
    T_Picture from_files;
    EXPECT_EQ(Load_Dict_Image(sid_, "S_USER", "U1", from_files, 1), -1);
    EXPECT_TRUE(from_files.Empty());
    Get_Session_Main_Params(sid_).set_Images_to_Files(Logic_False);
}

INSTANTIATE_TEST_SUITE_P(Backends, Dict_Picture, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
