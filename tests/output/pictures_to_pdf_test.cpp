// Tests of pictures written as PDF pages: one JPEG picture a page filling the default page, each
// keeping its size or stretched to the size given; a picture that fails leaves the file written.
#include "output/pictures_to_pdf.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "output/pdf_pictures.h"
#include "tests/output/pdf_test_support.h"

namespace qzv {
namespace {

using test::Quoted;
using test::Run_Tool;

// "width height enc" of each picture, from pdfimages.
std::vector<std::string> Page_Pictures(const std::filesystem::path& pdf) {
    // Splitting at white space means each column up to enc has to be read, though only four are
    // kept. A row "1 0 image 40 30 rgb 3 8 jpeg" becomes "1: 40 30 jpeg".
    std::vector<std::string> pictures;
    for (const std::string& line : test::Image_List(pdf)) {
        std::istringstream fields(line);
        std::string page, num, type, width, height, color, comp, bpc, enc;
        fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc;
        pictures.push_back(page + ": " + width + " " + height + " " + enc);
    }
    return pictures;
}

std::string Pdf_Info(const std::filesystem::path& pdf) {
    return Run_Tool("pdfinfo " + Quoted(pdf)).output;
}

// The three pictures differ in size, so a page that holds the wrong picture shows up in the
// pdfimages list. The second is already a JPEG; the other two are bitmaps and have to be
// converted.
class Pictures_To_Pdf : public ::testing::Test {
protected:
    // qpdf answers 0 only when it finds neither errors nor warnings, so a file that merely draws a
    // warning fails too.
    void expect_clean(const std::filesystem::path& pdf) const {
        const test::Tool_Result check = Run_Tool("qpdf --check " + Quoted(pdf));
        EXPECT_EQ(check.status, 0) << check.output;
    }
    // Declared before pictures_, which copies it: members are initialised in the order of their
    // declaration.
    const std::string jpeg_ = Encode_Jpeg(test::Gradient_Picture(20, 50));
    const std::vector<std::string> pictures_ = {test::Bmp_Of(test::Gradient_Picture(40, 30)), jpeg_,
                                                test::Bmp_Of(test::Gradient_Picture(10, 10))};
    const std::filesystem::path dir_ = test::temp_folder();
};

TEST_F(Pictures_To_Pdf, EachPictureIsAJpegPageFillingTheDefaultPage) {
    const std::filesystem::path file = dir_ / "own size.pdf";
    // A value that is not empty shows that the call replaces the text rather than appending to it.
    std::string result = "stale";
    Images_To_PDF(0, 0, pictures_, file.string(), result);
    EXPECT_EQ(result, file.string());
    expect_clean(file);
    const std::string info = Pdf_Info(file);
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       612 x 792 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Producer:        QZV Zelvanes"), std::string::npos) << info;
    EXPECT_EQ(Page_Pictures(file),
              (std::vector<std::string>{"1: 40 30 jpeg", "2: 20 50 jpeg", "3: 10 10 jpeg"}));
    EXPECT_NE(test::File_Bytes(file).find(jpeg_), std::string::npos)
        << "a JPEG picture of its own size goes in unchanged";

    // Stretched to the size given; a width alone keeps each picture's height.
    const std::filesystem::path stretched = dir_ / "stretched.pdf";
    Images_To_PDF(80, 110, pictures_, stretched.string(), result);
    expect_clean(stretched);
    EXPECT_EQ(Page_Pictures(stretched),
              (std::vector<std::string>{"1: 80 110 jpeg", "2: 80 110 jpeg", "3: 80 110 jpeg"}));
    // The same path is written again, so the expected list also shows that nothing of the earlier
    // file remains.
    Images_To_PDF(80, 0, pictures_, stretched.string(), result);
    EXPECT_EQ(Page_Pictures(stretched),
              (std::vector<std::string>{"1: 80 30 jpeg", "2: 80 50 jpeg", "3: 80 10 jpeg"}));
    // No pictures: one empty page.
    Images_To_PDF(0, 0, {}, stretched.string(), result);
    expect_clean(stretched);
    EXPECT_NE(Pdf_Info(stretched).find("Pages:           1\n"), std::string::npos);
    EXPECT_TRUE(Page_Pictures(stretched).empty());
}

TEST_F(Pictures_To_Pdf, APictureThatFailsLeavesTheFileOfThePagesBeforeIt) {
    const std::filesystem::path file = dir_ / "broken.pdf";
    std::string result;
    // The second picture is just the eight-byte PNG signature with no image data behind it, and a
    // good picture follows it to show that the run stops there.
    const std::vector<std::string> pictures = {pictures_[0], "\x89PNG\r\n\x1A\n", pictures_[2]};
    EXPECT_THROW(Images_To_PDF(0, 0, pictures, file.string(), result), Pdf_Picture_Error);
    EXPECT_EQ(result, file.string());
    expect_clean(file);
    // The page of the failed picture was already begun, so there are two pages but only one
    // picture, and the third picture is not reached.
    EXPECT_NE(Pdf_Info(file).find("Pages:           2\n"), std::string::npos);
    EXPECT_EQ(Page_Pictures(file), (std::vector<std::string>{"1: 40 30 jpeg"}));
    // Nothing creates the folder "none", so here the output file itself cannot be opened, and the
    // pictures are all good.
    EXPECT_THROW(Images_To_PDF(0, 0, pictures_, (dir_ / "none" / "x.pdf").string(), result),
                 std::runtime_error);
}

}  // namespace
}  // namespace qzv
