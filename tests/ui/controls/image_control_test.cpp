// Tests of the image control, read back by pixels: where a bitmap is placed (corner, centre,
// stretched, mirrored), a JPEG at its natural size or stretched, loading from a file and from
// the program's named bitmaps, and emptying.
#include "ui/controls/image_control.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dir_files.h"
#include "core/main_settings.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/picture_test_support.h"

namespace qzv {
namespace {

namespace color = plat::color;

// Red left half, blue right half, and a green top-left pixel to show vertical mirroring.
T_Picture Marked_Bitmap_Picture() {
    // The bitmap is 20 x 10, so the colours meet between columns 9 and 10.
    plat::Bitmap b = test::Two_Colour_Bitmap();
    b.Canvas_().set_Pixel(0, 0, color::green);
    T_Picture picture;
    picture.Assign_Bitmap(b);
    picture.set_Image_Type(stBmp);
    return picture;
}

// The yellow control is larger than the 20 x 10 test bitmap, so a yellow pixel means the picture
// was not drawn there.
struct Image_Control : test::Control_Fixture<> {
    O_Image* image = nullptr;
    plat::Bitmap shot;

    void SetUp() override {
        image = add<O_Image>(0, 0, 100, 50);
        image->set_Color(color::yellow);
    }
    // Paints anew on each call, so a property set just before is already visible in the pixel
    // read.
    plat::Color pixel(int x, int y) {
        image->Paint_To_Bitmap(shot);
        return shot.Canvas_().Pixel(x, y);
    }
};

TEST_F(Image_Control, CreationDefaults) {
    // A second control is made because SetUp has already given the fixture's one a size and a
    // colour.
    auto* fresh = plat::Make<O_Image>(form.get());
    EXPECT_EQ(fresh->Width(), 105);
    EXPECT_EQ(fresh->Height(), 105);
    EXPECT_EQ(fresh->BorderWidth(), 2);
    EXPECT_EQ(fresh->Ctrl_Type(), IS_PICTURE);
    EXPECT_EQ(fresh->PictureType(), imRes);
    EXPECT_EQ(fresh->Empty_Data(), Logic_True);
    EXPECT_FALSE(fresh->Loaded_Picture());
}

TEST_F(Image_Control, BitmapPlacement) {
    // Points just outside the picture pin its edges: centred, it starts at (100 - 20) / 2 = 40 and
    // (50 - 10) / 2 = 20 and ends at 59, 29, so 39 and 60 are yellow. Stretching multiplies both
    // sides by 5, which moves the colour border from 10 to 50. Mirrored left to right, the green
    // source pixel 0 lands on 40 + 19 = 59; mirrored top to bottom, row 0 becomes row 9.
    const struct Case {
        const char* name;
        bool stretch, center, flip_h, flip_v;
        struct {
            int x, y;
            plat::Color c;
        } points[6];
    } cases[] = {
        {"top-left corner",
         false,
         false,
         false,
         false,
         {{0, 0, color::green},
          {1, 1, color::red},
          {15, 5, color::blue},
          {19, 9, color::blue},
          {20, 5, color::yellow},
          {5, 10, color::yellow}}},
        {"centred: 20 x 10 in 100 x 50 at 40, 20",
         false,
         true,
         false,
         false,
         {{40, 20, color::green},
          {49, 29, color::red},
          {50, 20, color::blue},
          {59, 29, color::blue},
          {39, 25, color::yellow},
          {60, 30, color::yellow}}},
        {"stretched over the client area (centring does not count)",
         true,
         true,
         false,
         false,
         {{0, 0, color::green},
          {49, 49, color::red},
          {50, 0, color::blue},
          {99, 49, color::blue},
          {20, 30, color::red},
          {70, 30, color::blue}}},
        {"centred and mirrored left to right",
         false,
         true,
         true,
         false,
         {{59, 20, color::green},
          {50, 29, color::red},
          {40, 20, color::blue},
          {49, 29, color::blue},
          {39, 25, color::yellow},
          {60, 25, color::yellow}}},
        {"mirrored top to bottom",
         false,
         false,
         false,
         true,
         {{0, 9, color::green},
          {0, 0, color::red},
          {15, 0, color::blue},
          {19, 9, color::blue},
          {20, 5, color::yellow},
          {5, 10, color::yellow}}},
    };
    image->set_Picture(Marked_Bitmap_Picture());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four settings are written for every case, since the same control is reused and would
        // otherwise keep those of the case before.
        image->set_Stretch(c.stretch);
        image->set_Center(c.center);
        image->set_FlippedHorizontally(c.flip_h);
        image->set_FlippedVertically(c.flip_v);
        for (const auto& p : c.points) EXPECT_EQ(pixel(p.x, p.y), p.c) << p.x << "," << p.y;
    }
}

// The bottom-left pixel is red, so the whole red half drops out while blue stays. The green mark
// sits at the top left and does not affect the choice. Red returning once the setting is off shows
// that the picture itself was not altered.
TEST_F(Image_Control, TransparentBitmapLeavesOutItsBottomLeftColour) {
    image->set_Picture(Marked_Bitmap_Picture());
    image->set_Transparent(true);
    EXPECT_NE(pixel(1, 1), color::red);  // the colour of the bottom-left pixel is left out
    EXPECT_EQ(pixel(15, 5), color::blue);
    image->set_Transparent(false);
    EXPECT_EQ(pixel(1, 1), color::red);
}

TEST_F(Image_Control, JpegAtNaturalSizeOrStretched) {
    image->set_Picture(New_Jpeg_From_Bitmap(test::Two_Colour_Bitmap()));
    ASSERT_EQ(image->Picture().Image_Type(), stjpg);
    image->set_Center(true);  // a JPEG is drawn from the corner all the same
    // JPEG compression shifts colours a little, so these accept a range instead of an exact value.
    // Red is in the lowest byte of a colour and blue in the third. The points read lie away from
    // the border between the halves, where the colours blend.
    auto reddish = [](plat::Color c) { return (c & 0xFF) > 200 && ((c >> 16) & 0xFF) < 60; };
    auto bluish = [](plat::Color c) { return (c & 0xFF) < 60 && ((c >> 16) & 0xFF) > 200; };
    EXPECT_TRUE(reddish(pixel(3, 5)));
    EXPECT_TRUE(bluish(pixel(16, 5)));
    // Centred, the picture would cover 40 to 59 by 20 to 29 and this point would be red; yellow
    // proves it was drawn from the corner.
    EXPECT_EQ(pixel(40, 25), color::yellow);
    image->set_Stretch(true);
    EXPECT_TRUE(reddish(pixel(40, 25)));
    EXPECT_TRUE(bluish(pixel(60, 25)));
}

TEST_F(Image_Control, LoadsFromFilesAndNamedBitmaps) {
    const test::fs::path dir = test::Fresh_Folder("qzv_image_control");
    // Stored as Logo.bmp but asked for as LOGO.BMP, so the load succeeds only if letter case is
    // ignored in finding the file.
    test::Write_File(dir / "Logo.bmp", test::Sample_Bytes(test::Sample::bmp));

    image->set_FileName((dir / "LOGO.BMP").string());  // stored only while the type is imRes
    EXPECT_TRUE(image->Picture().Empty());
    // Changing the type is what loads the file here, using the name stored before.
    image->set_PictureType(imFile);
    EXPECT_TRUE(image->Loaded_Picture());
    EXPECT_EQ(image->Picture().Image_Type(), stBmp);
    EXPECT_EQ(image->Picture().Width(), 20);
    EXPECT_EQ(pixel(15, 5), color::blue);

    // A relative name is taken in the program's folder.
    const std::string relative = "qzv_image_control_" + std::to_string(getpid()) + ".bmp";
    const std::string in_program = Join_Path(Program_Path(), relative);
    test::Write_File(in_program, test::Sample_Bytes(test::Sample::bmp));
    image->set_FileName(relative);
    // The picture was 20 wide before as well, but a name that cannot be loaded empties the
    // control, as the missing file below shows, so this width is not a leftover.
    EXPECT_EQ(image->Picture().Width(), 20);
    test::fs::remove(in_program);

    // A failed load does not keep the previous picture: the control becomes empty and only its
    // background is painted.
    image->set_FileName((dir / "missing.bmp").string());
    EXPECT_EQ(image->Empty_Data(), Logic_True);
    EXPECT_EQ(pixel(5, 5), color::yellow);

    image->set_PictureType(imRes);
    // The control is empty at this point, so a filled picture can only come from the named bitmap.
    // An unknown name then empties it again, just as a missing file does.
    image->set_ResID("SEARCH");
    EXPECT_EQ(image->Empty_Data(), Logic_False);
    EXPECT_EQ(image->Picture().Image_Type(), stBmp);
    image->set_ResID("NO_SUCH_BITMAP");
    EXPECT_EQ(image->Empty_Data(), Logic_True);

    // imNone is no source to load from: the type stays.
    image->set_PictureType(imNone);
    EXPECT_EQ(image->PictureType(), imRes);
    test::fs::remove_all(dir);
}

TEST_F(Image_Control, InitDataEmptiesThePicture) {
    image->set_Picture(Marked_Bitmap_Picture());
    // Checked first so that the empty state and the yellow pixel afterwards are known to come from
    // Init_Data.
    EXPECT_EQ(image->Empty_Data(), Logic_False);
    EXPECT_EQ(pixel(1, 1), color::red);
    image->Init_Data();
    EXPECT_EQ(image->Empty_Data(), Logic_True);
    // Emptying also resets the picture's type, which was stBmp, and not just its pixels.
    EXPECT_EQ(image->Picture().Image_Type(), stAny);
    EXPECT_EQ(pixel(1, 1), color::yellow);
}

}  // namespace
}  // namespace qzv
