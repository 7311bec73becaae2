// Tests of the picture files: image keys, loading by key from the image folder, picture files of
// every format loaded as JPEG pictures, and the names of saved PNG files.
#include "ui/controls/picture_files.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/picture_session_fixture.h"

namespace qzv {
namespace {

using test::Sample;

// Each test runs in session P1 of company 01, whose Path is the freshly emptied work folder. The
// image folder parameter is blank, so the image folder falls back to a place below work.
class Picture_Files : public test::Picture_Session {};

TEST_F(Picture_Files, ImageKeys) {
    struct Case {
        const char* name;
        const char* key;
        int number;
        const char* expected;
    };
    // The number is padded to four digits (3 gives 0003), longer ones stay whole (12345), and 0 or
    // -1 adds nothing. A blank key becomes EMPTY_KEY. In "../a*b?/c" each of . . / * ? / turns
    // into an underscore, giving ___a_b__c.
    for (const Case& c : {Case{"DISTR", "", 3, "IMG_01_DISTR_EMPTY_KEY_0003"},
                          Case{"DISTR", "  ", 0, "IMG_01_DISTR_EMPTY_KEY"},
                          Case{"DISTR", "100-2", -1, "IMG_01_DISTR_100_2"},
                          Case{"USER", "../a*b?/c", 12345, "IMG_01_USER____a_b__c_12345"}}) {
        EXPECT_EQ(Image_Key("P1", c.name, c.key, c.number), c.expected) << c.key;
    }
    // A key stands in a file name as it is only when that cleaning leaves it unchanged.
    for (const char* key : {"SALES_INV", "A1", "مبيعات"})
        EXPECT_TRUE(Is_Clean_File_Key(key)) << key;
    // Blank keys, dots, slashes, backslashes and spaces are refused, while the Arabic letters
    // above pass, so the rule is not limited to ASCII letters.
    for (const char* key : {"", " ", "..", "../a", "a/b", "a\\b", "a.b", "a b"})
        EXPECT_FALSE(Is_Clean_File_Key(key)) << key;
}

TEST_F(Picture_Files, PictureFilesOfEveryFormatLoadAsJpeg) {
    struct Case {
        Sample sample;
        const char* file;
        int width;
    };
    // The extension may be in upper case (a.GIF), and PNG bytes under a .jpg name must still end
    // up as a JPEG picture.
    for (const Case& c : {Case{Sample::bmp, "a.bmp", 20}, Case{Sample::png, "a.png", 20},
                          Case{Sample::jpeg, "a.jpeg", 20}, Case{Sample::gif, "a.GIF", 1},
                          Case{Sample::ico, "a.ico", 20}, Case{Sample::png, "png_named.jpg", 20}}) {
        SCOPED_TRACE(c.file);
        const auto file = work / c.file;
        test::Write_File(file, test::Sample_Bytes(c.sample));
        T_Picture picture;
        EXPECT_EQ(Load_Picture_From_File(file.string(), picture), 0);
        EXPECT_EQ(picture.Image_Type(), stjpg);
        EXPECT_EQ(picture.Format(), plat::Image_Format::jpeg);
        EXPECT_EQ(picture.Width(), c.width);
        EXPECT_TRUE(test::Near_Colour(picture.To_Bitmap().Canvas_().Pixel(0, 0), plat::color::red));
    }
    // A JPEG file is kept as it stands.
    const std::string jpeg = test::Sample_Bytes(Sample::jpeg);
    test::Write_File(work / "b.jpg", jpeg);
    T_Picture picture;
    Load_Picture_From_File((work / "b.jpg").string(), picture);
    std::string bytes;
    picture.Save_To_Bytes(bytes);
    EXPECT_EQ(bytes, jpeg);

    test::Write_File(work / "bad.gif", "GIF89a but nothing more");
    // The picture still holds b.jpg here, so finding it empty afterwards shows that a failed load
    // clears the target.
    EXPECT_EQ(Load_Picture_From_File((work / "bad.gif").string(), picture), -1108);
    EXPECT_EQ(picture.empty(), Logic_True);
    EXPECT_EQ(Load_Picture_From_File((work / "missing.jpg").string(), picture), -1108);
}

TEST_F(Picture_Files, LoadByKeyFromTheImageFolder) {
    EXPECT_EQ(Images_Folder("P1", "DISTR"), work.string() + "/IMAGES/DISTR/");
    T_Picture picture;
    EXPECT_EQ(Load_Picture_By_Key("P1", "DISTR", "D/7", picture, 0), -1);
    // The key D/7 is looked up in its cleaned form D_7. The name goes on with _front, so the file
    // is found by the start of its name.
    test::Write_File(work / "IMAGES" / "DISTR" / "IMG_01_DISTR_D_7_front.png",
                     test::Sample_Bytes(Sample::png));
    EXPECT_EQ(Load_Picture_By_Key("P1", "DISTR", "D/7", picture, 0), 0);
    EXPECT_EQ(picture.Image_Type(), stjpg);
    EXPECT_EQ(picture.Width(), 20);

    // With a path set, only the table folder is appended, without IMAGES. The picture written
    // above is then out of reach and the load gives -1 again.
    Get_Session_Main_Params("P1").set_Images_Path((work / "elsewhere").string());
    EXPECT_EQ(Images_Folder("P1", "DISTR"), (work / "elsewhere").string() + "/DISTR/");
    EXPECT_EQ(Load_Picture_By_Key("P1", "DISTR", "D/7", picture, 0), -1);
}

TEST_F(Picture_Files, SavedPngFileNames) {
    plat::Bitmap page = test::Two_Colour_Bitmap();
    const std::string base = (work / "report.tmp").string();
    // The .tmp ending is dropped before the number and .PNG are added, and -1 adds no number.
    EXPECT_EQ(Save_Png_File(page, base, 2), (work / "report_2.PNG").string());
    EXPECT_EQ(Save_Png_File(page, base, -1), (work / "report.PNG").string());
    T_Picture back;
    ASSERT_TRUE(back.Load_From_File((work / "report_2.PNG").string()));
    EXPECT_EQ(back.Format(), plat::Image_Format::png);
    EXPECT_EQ(back.Width(), 20);

    plat::Bitmap other(5, 5);
    // Both endings of pages.x.y are dropped, and the pages are numbered from 0.
    Save_Png_Files((work / "pages.x.y").string(), {&page, &other});
    EXPECT_TRUE(test::fs::exists(work / "pages_0.PNG"));
    EXPECT_TRUE(test::fs::exists(work / "pages_1.PNG"));
    // The folder no/such does not exist and is not created, so the empty name reports the failure.
    EXPECT_EQ(Save_Png_File(page, (work / "no" / "such" / "folder").string(), 1), "");
}

}  // namespace
}  // namespace qzv
