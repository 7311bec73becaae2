// Pictures: round trips of BMP, PNG, JPEG, GIF and ICO through files and bytes, the format
// found from the bytes whatever the file is called, JPEG and GIF written back as read, cut-short
// and bad data refused, icons with a clear colour, bitmaps drawn transparent, named bitmaps.
#include "platform/gui/pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/temp_folders.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

namespace fs = std::filesystem;

// Encodes one small known image in several formats, then reads the bytes back through Picture and
// Bitmap and checks format, size and pixels. format_cases() pairs each format with a function that
// makes its bytes; the round-trip test and the bad-data test both walk that table, so a format
// added there is covered by both. sample() supplies the colours that later checks look up at fixed
// points, so its layout and those points must change together. Files are written to the tests'
// temporary folder, and this helper reads one whole, in binary, so that bytes can be compared
// exactly.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// 20 x 10: red on the left half, blue on the right, a fuchsia corner at the bottom left.
Bitmap sample() {
    Bitmap b(20, 10);
    Canvas& c = b.Canvas_();
    c.brush.Color_ = color::red;
    c.Fill_Rect(Rect{0, 0, 10, 10});
    c.brush.Color_ = color::blue;
    c.Fill_Rect(Rect{10, 0, 20, 10});
    // Painted last, over the red. The corner covers x 0 to 2 and y 7 to 9, so it holds the
    // bottom-left pixel, which gives a transparent bitmap its clear colour.
    c.brush.Color_ = color::fuchsia;
    c.Fill_Rect(Rect{0, 7, 3, 10});
    return b;
}

// A GIF of one red pixel, as such files are written.
const std::string red_gif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);

// Compares channel by channel, each difference having to stay under 40: 230, 30, 20 passes for
// pure red with differences of 25, 30 and 20, while a difference of exactly 40 fails. JPEG needs
// this slack, as it does not keep colours exactly.
bool near(Color a, Color b) {
    return std::abs(Red_Of(a) - Red_Of(b)) < 40 && std::abs(Green_Of(a) - Green_Of(b)) < 40 &&
           std::abs(Blue_Of(a) - Blue_Of(b)) < 40;
}

// The bytes are made only when a test calls the function, as some makers encode images or write
// files. The width also tells the round-trip test which pixels exist to be checked.
struct Format_Case {
    const char* name;
    Image_Format format;
    std::function<std::string()> make;  // the picture's bytes
    int width;
};

std::vector<Format_Case> format_cases() {
    return {
        {"BMP", Image_Format::bitmap,
         [] {
             std::string b;
             sample().Save_To_Bytes(b);
             return b;
         },
         20},
        {"PNG", Image_Format::png,
         [] {
             Bitmap s = sample();
             // This case goes through a file and reads it back; each call overwrites the same one.
             fs::path p = qzv::test::temp_folder() / "s.png";
             s.Save_To_PNG(p.string());
             return read_bytes(p);
         },
         20},
        {"JPEG", Image_Format::jpeg,
         [] {
             Picture p;
             p.Assign_Jpeg(sample());
             std::string b;
             p.Save_To_Bytes(b);
             return b;
         },
         20},
        {"GIF", Image_Format::gif, [] { return red_gif; }, 1},
        {"ICO", Image_Format::icon,
         [] {
             Picture p;
             // Fuchsia is passed as the clear colour, so the corner of the sample becomes the
             // see-through part of the icon.
             p.Assign_Icon(sample(), color::fuchsia);
             std::string b;
             p.Save_To_Bytes(b);
             return b;
         },
         20},
    };
}

TEST(Pictures, RoundTripsThroughBytesAndFilesKeepTheFormat) {
    for (const Format_Case& k : format_cases()) {
        const std::string bytes = k.make();
        ASSERT_FALSE(bytes.empty()) << k.name;
        EXPECT_EQ(Detect_Image_Format(bytes), k.format) << k.name;
        Picture p;
        ASSERT_TRUE(p.Load_From_Bytes(bytes)) << k.name;
        EXPECT_EQ(p.Format(), k.format) << k.name;
        EXPECT_EQ(p.Width(), k.width) << k.name;
        // Written back as it was read, through bytes and through a file of any name.
        std::string again;
        ASSERT_TRUE(p.Save_To_Bytes(again)) << k.name;
        // Equal to the last byte, even for JPEG, where decoding and encoding again could alter the
        // data.
        EXPECT_EQ(again, bytes) << k.name;
        const fs::path file = qzv::test::temp_folder() / (std::string("round.") + k.name);
        ASSERT_TRUE(p.Save_To_File(file.string())) << k.name;
        Picture q;
        ASSERT_TRUE(q.Load_From_File(file.string())) << k.name;
        EXPECT_EQ(q.Format(), k.format) << k.name;
        // The pixels survive (JPEG near enough).
        Bitmap b = q.To_Bitmap();
        // The GIF has a single pixel, so the points used for the 20 x 10 sample would lie outside
        // it.
        if (k.width == 1) {
            EXPECT_EQ(b.Canvas_().Pixel(0, 0), color::red) << k.name;
        } else {
            // Both points keep clear of the edge between the halves at x = 10 and of the fuchsia
            // corner, where JPEG would blend the colours.
            EXPECT_TRUE(near(b.Canvas_().Pixel(5, 2), color::red)) << k.name;
            EXPECT_TRUE(near(b.Canvas_().Pixel(15, 5), color::blue)) << k.name;
        }
        // A bitmap reads every format too.
        Bitmap direct;
        EXPECT_TRUE(direct.Load_From_Bytes(bytes)) << k.name;
        EXPECT_EQ(direct.Width(), k.width) << k.name;
    }
}

TEST(Pictures, CutShortOrBadDataLeavesThePictureEmpty) {
    std::vector<std::pair<std::string, std::string>> bad = {
        {"empty", ""}, {"text", "not a picture at all"}, {"magic only", "\x89PNG\r\n\x1A\n"}};
    for (const Format_Case& k : format_cases()) {
        const std::string bytes = k.make();
        bad.push_back({std::string(k.name) + " half", bytes.substr(0, bytes.size() / 2)});
        // The mildest damage there is: the 35-byte GIF keeps 34 bytes and loses only its closing
        // semicolon, yet it must be refused. The half above leaves it 17.
        bad.push_back({std::string(k.name) + " less one byte", bytes.substr(0, bytes.size() - 1)});
    }
    for (const auto& [name, bytes] : bad) {
        Picture p;
        // A good picture is loaded first, so the checks below show that a failed load clears the
        // old contents and does not just leave an empty object empty.
        ASSERT_TRUE(p.Load_From_Bytes(red_gif));
        EXPECT_FALSE(p.Load_From_Bytes(bytes)) << name;
        EXPECT_TRUE(p.Empty()) << name;
        EXPECT_EQ(p.Format(), Image_Format::none) << name;
        std::string out;
        EXPECT_FALSE(p.Save_To_Bytes(out)) << name;
        // The bitmap, too, starts with contents that the failed load has to drop.
        Bitmap b = sample();
        EXPECT_FALSE(b.Load_From_Bytes(bytes)) << name;
        EXPECT_TRUE(b.Empty()) << name;
    }
    Picture missing;
    // A file that is not there is reported by the return value; an exception would fail the test.
    EXPECT_FALSE(missing.Load_From_File((qzv::test::temp_folder() / "no such file.png").string()));
}

TEST(Pictures, TheFormatComesFromTheBytesNeverTheFileName) {
    Bitmap s = sample();
    const fs::path png_as_jpg = qzv::test::temp_folder() / "photo.jpg";
    ASSERT_TRUE(s.Save_To_PNG(png_as_jpg.string()));
    Picture p;
    ASSERT_TRUE(p.Load_From_File(png_as_jpg.string()));
    EXPECT_EQ(p.Format(), Image_Format::png);
    const fs::path gif_as_bmp = qzv::test::temp_folder() / "picture.bmp";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it. Binary mode keeps the bytes as they are, zeros included.
    std::ofstream(gif_as_bmp, std::ios::binary) << red_gif;
    // Loads into the picture that still holds the PNG, so the format has to follow the new
    // contents.
    ASSERT_TRUE(p.Load_From_File(gif_as_bmp.string()));
    EXPECT_EQ(p.Format(), Image_Format::gif);
    // A bitmap written to a file called .png is still a BMP file.
    const fs::path bmp_as_png = qzv::test::temp_folder() / "bitmap.png";
    ASSERT_TRUE(s.Save_To_File(bmp_as_png.string()));
    EXPECT_EQ(Detect_Image_Format(read_bytes(bmp_as_png)), Image_Format::bitmap);
}

TEST(Pictures, IconsAndTransparentBitmapsLeaveTheirColourOut) {
    Picture icon;
    ASSERT_TRUE(icon.Assign_Icon(sample(), color::fuchsia));
    EXPECT_EQ(icon.Format(), Image_Format::icon);
    // Drawn on yellow: the fuchsia corner lets the yellow through.
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
    } cases[] = {
        {"icon",
         [&](Canvas& c) {
             icon.Draw(c, Rect{0, 0, 20, 10});
         }},
        {"transparent bitmap",
         [](Canvas& c) {
             Bitmap b = sample();
             b.set_Transparent(true);  // the bottom-left pixel's colour
             c.Draw(0, 0, b);
         }},
    };
    for (const Case& k : cases) {
        // A fresh ground for each case, of the sample's own size, so that nothing is stretched and
        // the exact colours can be compared.
        Bitmap ground(20, 10);
        ground.Canvas_().brush.Color_ = color::yellow;
        ground.Canvas_().Fill_Rect(Rect{0, 0, 20, 10});
        k.draw(ground.Canvas_());
        // This point lies inside the fuchsia corner, so yellow here means the clear colour was
        // left out; the two points after it show that the rest was drawn.
        EXPECT_EQ(ground.Canvas_().Pixel(1, 8), color::yellow) << k.what;
        EXPECT_EQ(ground.Canvas_().Pixel(5, 2), color::red) << k.what;
        EXPECT_EQ(ground.Canvas_().Pixel(15, 5), color::blue) << k.what;
    }
}

TEST(Pictures, NamedBitmapsShippedWithTheProgram) {
    // The names come in upper, lower and mixed case, and each must be found as written.
    for (const char* name : {"SEARCH", "calendar", "Tree_Leaf", "TREE_OPEN_FOLDER", "PREV_ITEM",
                             "RSCROLLBTN", "PORTRAIT", "LANDSCAP", "ZELVANES_LOGO"}) {
        Bitmap b;
        EXPECT_TRUE(Load_Named_Bitmap(name, b)) << name;
        EXPECT_EQ(b.Width(), 16) << name;
        EXPECT_TRUE(b.Transparent()) << name;
        bool drawn = false;
        // Looks for one pixel that is not fuchsia, to show that the bitmap is more than a blank
        // field of that colour. Both loops test the flag, so the first such pixel ends the search.
        for (int x = 0; x < 16 && !drawn; ++x)
            for (int y = 0; y < 16 && !drawn; ++y)
                drawn = b.Canvas_().Pixel(x, y) != color::fuchsia;
        EXPECT_TRUE(drawn) << name;
    }
    Bitmap kept = sample();
    EXPECT_FALSE(Load_Named_Bitmap("NO_SUCH_PICTURE", kept));
    // An unknown name leaves the bitmap as it was, still 20 wide, unlike Load_From_Bytes, which
    // empties it on bad data.
    EXPECT_EQ(kept.Width(), 20);
    Picture p;
    EXPECT_TRUE(Load_Named_Picture("CALCULATOR", p));
    EXPECT_EQ(p.Format(), Image_Format::bitmap);
    EXPECT_FALSE(Load_Named_Picture("", p));
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
