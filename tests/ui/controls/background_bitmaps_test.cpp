// Tests of the background bitmaps found in a session folder and a program folder (".JPG" before
// ".BMP", the session before the program, names in any case, the general one filling the
// others), and of the background folders and file names.
#include "ui/controls/background_bitmaps.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/picture_session_fixture.h"

namespace qzv {
namespace {

using test::fs::path;

// A 4 x 4 picture of one colour, as BMP or JPEG bytes.
std::string One_Colour(plat::Color c, bool jpeg) {
    plat::Bitmap b(4, 4);
    b.Canvas_().brush.Color_ = c;
    b.Canvas_().Fill_Rect(plat::Rect{0, 0, 4, 4});
    std::string bytes;
    if (!jpeg) {
        b.Save_To_Bytes(bytes);
        return bytes;
    }
    plat::Picture p;
    p.Assign_Jpeg(b);
    p.Save_To_Bytes(bytes);
    return bytes;
}

bool Holds(T_Background_Bitmap which, plat::Color c) {
    plat::Bitmap& b = Background_Bitmap(which);
    return !b.Empty() && test::Near_Colour(b.Canvas_().Pixel(1, 1), c);
}

class Background_Bitmaps : public test::Picture_Session {};

TEST_F(Background_Bitmaps, FoundByNameAndFolderWithTheGeneralOneAsFallback) {
    const path program = work / "program", own = work / "session";
    test::fs::create_directories(own);
    // Only the general picture, in the program folder, spelt in small letters.
    test::Write_File(program / "qzvbg.jpg", One_Colour(plat::color::green, true));
    Load_Background_Bitmaps_From(own.string(), program.string());
    for (int i = bbGeneral; i <= bbMain; ++i)
        EXPECT_TRUE(Holds(static_cast<T_Background_Bitmap>(i), plat::color::green)) << i;

    // The session folder comes first; ".JPG" comes before ".BMP" in a folder.
    test::Write_File(own / "QZVBGF.BMP", One_Colour(plat::color::red, false));
    test::Write_File(program / "STARTUP.BMP", One_Colour(plat::color::red, false));
    test::Write_File(program / "STARTUP.JPG", One_Colour(plat::color::blue, true));
    test::Write_File(program / "QZVBGG.BMP", One_Colour(plat::color::red, false));
    test::Write_File(own / "QZVBGG.bmp", One_Colour(plat::color::yellow, false));
    Load_Background_Bitmaps_From(own.string(), program.string());
    EXPECT_TRUE(Holds(bbForm, plat::color::red));
    EXPECT_TRUE(Holds(bbStartup, plat::color::blue));
    EXPECT_TRUE(Holds(bbGrid, plat::color::yellow));
    EXPECT_TRUE(Holds(bbMain, plat::color::green));
    EXPECT_EQ(Background_Bitmap_Name(bbReport), "QZVBGR");

    // Without the general one the others stay empty where nothing was found.
    test::fs::remove(program / "qzvbg.jpg");
    Load_Background_Bitmaps_From(own.string(), program.string());
    EXPECT_TRUE(Background_Bitmap(bbGeneral).Empty());
    EXPECT_TRUE(Background_Bitmap(bbMain).Empty());
    EXPECT_TRUE(Holds(bbForm, plat::color::red));
}

TEST_F(Background_Bitmaps, FileLoadAnswers) {
    plat::Bitmap b = test::Two_Colour_Bitmap();
    EXPECT_EQ(Load_Bitmap_File(b, (work / "NONE").string()), -1179);
    EXPECT_EQ(b.Width(), 20);
    test::Write_File(work / "BAD.JPG", "not a picture");
    EXPECT_EQ(Load_Bitmap_File(b, (work / "BAD").string()), -1108);
    EXPECT_TRUE(b.Empty());
    // A bad file in the second folder gives way to the first.
    test::Write_File(work / "first" / "BAD.BMP", One_Colour(plat::color::red, false));
    EXPECT_EQ(Load_Bitmap_From_Folders(b, (work / "first").string(), work.string(), "BAD"), 0);
    EXPECT_TRUE(test::Near_Colour(b.Canvas_().Pixel(0, 0), plat::color::red));
}

TEST_F(Background_Bitmaps, FoldersAndFileNamesOfChosenBackgrounds) {
    const std::string base = work.string() + "/BACKGROUND/";
    EXPECT_EQ(Background_Images_Path("P1"), base);
    EXPECT_EQ(Get_Comp_Background_File_Name("P1", "TFRM_ITEMS"), base + "01/TFRM_ITEMS.jpg");
    EXPECT_EQ(Get_User_Background_File_Name("P1", "TFRM_ITEMS"), base + "01/U1/TFRM_ITEMS.jpg");
    EXPECT_TRUE(test::fs::is_directory(base + "01/U1"));

    const std::string own = (work / "pictures").string();
    Main_Sys_Params().set_background_Images_Path(own);
    EXPECT_EQ(Get_Comp_Background_File_Name("P1", "X"), own + "/01/X.jpg");
    EXPECT_TRUE(test::fs::is_directory(own + "/01"));
}

}  // namespace
}  // namespace qzv
