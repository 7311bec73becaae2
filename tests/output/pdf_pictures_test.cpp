// Tests of the PDF writer's pictures: BMP files of every pixel size read to RGB, damaged or
// foreign data refused before anything is allocated, JPEG written and read back, stretching.
#include "output/pdf_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/output/pdf_test_support.h"

namespace qzv {
namespace {

using test::Bmp_File;

// Bytes are given as numbers so that zeros can stand among them; a plain text literal would be cut
// at the first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string b;
    for (int v : values) b += static_cast<char>(v);
    return b;
}

// Palette entries are blue, green, red, reserved.
const std::string two_colours = Bytes({0, 0, 255, 0, 255, 0, 0, 0});  // red, blue

TEST(Pdf_Pictures, BitmapsOfEveryPixelSizeAreReadTopRowFirst) {
    struct Case {
        const char* name;
        std::string bmp;
        int width{};
        int height{};
        std::string rgb;
    };
    // The expected pixels are red, green, blue, while the file stores blue first: the file bytes
    // 0, 0, 255 must come out as 255, 0, 0.
    const std::string red = Bytes({255, 0, 0}), blue = Bytes({0, 0, 255});
    // The bit-field masks are little-endian: red 0xFF000000, green 0x00FF0000, blue 0x0000FF00.
    // The pixel 0x44332211 therefore gives 0x44, 0x33, 0x22. The 16-bit pixel is 0x7C1F, and its
    // 5-bit value 31 must widen to 255. Palette indexes are read from the high bits down: 0x10
    // holds the indexes 1 and 0, blue then red, and 0xAA starts with 1, 0, 1, 0. The ninth 1-bit
    // pixel is the top bit of 0x80, and the rest of that row is padding.
    const std::vector<Case> cases = {
        // 3 x 2, bottom row first, each row padded to 12 bytes.
        {"24-bit", Bmp_File(3, 2, 24, Bytes({0,   0,   255, 0, 255, 0,
                                             255, 0,   0,   0, 0,   0,  // bottom: red green blue
                                             255, 255, 255, 0, 0,   0,
                                             128, 128, 128, 0, 0,   0})),
         3, 2, Bytes({255, 255, 255, 0, 0, 0, 128, 128, 128, 255, 0, 0, 0, 255, 0, 0, 0, 255})},
        // A negative height: the top row comes first.
        {"32-bit top-down", Bmp_File(1, -2, 32, Bytes({0, 0, 255, 0, 255, 0, 0, 0})), 1, 2,
         red + blue},
        {"32-bit bit fields",
         Bmp_File(1, 1, 32, Bytes({0x11, 0x22, 0x33, 0x44}),
                  Bytes({0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0}), 3),
         1, 1, Bytes({0x44, 0x33, 0x22})},
        // 5-5-5: red 31, green 0, blue 31.
        {"16-bit", Bmp_File(1, 1, 16, Bytes({0x1F, 0x7C, 0, 0})), 1, 1, Bytes({255, 0, 255})},
        {"8-bit palette", Bmp_File(2, 1, 8, Bytes({1, 0, 0, 0}), two_colours, 0, 2), 2, 1,
         blue + red},
        {"4-bit palette", Bmp_File(3, 1, 4, Bytes({0x10, 0x10, 0, 0}), two_colours, 0, 2), 3, 1,
         blue + red + blue},
        {"1-bit palette", Bmp_File(9, 1, 1, Bytes({0xAA, 0x80, 0, 0}), two_colours), 9, 1,
         blue + red + blue + red + blue + red + blue + red + blue},
        // An index beyond the palette reads black.
        {"index outside the palette", Bmp_File(1, 1, 8, Bytes({7, 0, 0, 0}), two_colours, 0, 2), 1,
         1, Bytes({0, 0, 0})},
    };
    for (const Case& c : cases) {
        // Stops the test at the first unknown kind, since decoding such data would only raise an
        // error.
        ASSERT_EQ(Pdf_Picture_Kind(c.bmp), T_Pdf_Picture_Kind::bitmap) << c.name;
        const T_Rgb_Picture picture = Decode_Pdf_Picture(c.bmp);
        EXPECT_EQ(picture.width, c.width) << c.name;
        EXPECT_EQ(picture.height, c.height) << c.name;
        EXPECT_EQ(picture.rgb, c.rgb) << c.name;
    }
}

TEST(Pdf_Pictures, DamagedOrForeignDataIsRefused) {
    const std::string row = Bytes({0, 0, 255, 0});
    // The two headers take 14 + 40 = 54 bytes, so a cut at 30 falls inside the second.
    std::string short_header = Bmp_File(1, 1, 24, row).substr(0, 30);
    // Each case claims more than it holds or is a form the reader does not take. A 4 x 4 picture
    // needs 48 bytes of pixels and gets 4, and 200 palette entries would need 800 bytes. The
    // picture of 100000 x 100000 would take 30000000000 bytes, so its size has to be judged before
    // memory is asked for.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"pixels cut short", Bmp_File(4, 4, 24, row)},
        {"far more pixels claimed than any page holds", Bmp_File(100000, 100000, 24, row)},
        {"no width", Bmp_File(0, 1, 24, row)},
        {"palette beyond the file", Bmp_File(1, 1, 8, Bytes({0, 0, 0, 0}), "", 0, 200)},
        {"run-length compressed", Bmp_File(1, 1, 8, row, two_colours, 1, 2)},
        {"2 bits a pixel", Bmp_File(1, 1, 2, row)},
        {"header cut short", short_header},
        {"PNG", "\x89PNG\r\n\x1A\n" + std::string(40, '\0')},
        {"JPEG start only", "\xFF\xD8\xFF\xE0"},
        {"nothing", ""},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(Decode_Pdf_Picture(bytes), Pdf_Picture_Error) << name;
    // The JPEG header reader is also called on its own, so it must itself refuse a cut file and a
    // file of another kind.
    EXPECT_THROW(Read_Jpeg_Info("\xFF\xD8\xFF\xE0"), Pdf_Picture_Error);
    EXPECT_THROW(Read_Jpeg_Info(Bmp_File(1, 1, 24, row)), Pdf_Picture_Error);
}

TEST(Pdf_Pictures, JpegWrittenAndReadBackAndStretched) {
    // At 16 x 8 the gradient reaches 240 across and 112 down, so no colour wraps round and the
    // picture stays smooth, which suits JPEG.
    const T_Rgb_Picture picture = test::Gradient_Picture(16, 8);
    const std::string jpeg = Encode_Jpeg(picture, 95);
    ASSERT_EQ(Pdf_Picture_Kind(jpeg), T_Pdf_Picture_Kind::jpeg);
    const T_Jpeg_Info info = Read_Jpeg_Info(jpeg);
    EXPECT_EQ(info.width, 16);
    EXPECT_EQ(info.height, 8);
    EXPECT_EQ(info.components, 3);
    const T_Rgb_Picture back = Decode_Pdf_Picture(jpeg);
    // The loop below indexes both pictures by the same position, so their sizes must agree first.
    ASSERT_EQ(back.rgb.size(), picture.rgb.size());
    int worst = 0;
    // The bytes are compared as unsigned: where char is signed, 200 would read as -56 and a small
    // difference across 128 would look huge.
    for (std::size_t i = 0; i < back.rgb.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<unsigned char>(back.rgb[i]) -
                                         static_cast<unsigned char>(picture.rgb[i])));
    EXPECT_LE(worst, 24) << "a lossy copy, yet the same picture";

    // Each pixel of the stretched picture comes from the nearest source pixel.
    const T_Rgb_Picture two = {2, 1, Bytes({1, 2, 3, 4, 5, 6})};
    // Doubling both sides repeats each pixel twice across and the whole row twice down.
    EXPECT_EQ(Stretch_Picture(two, 4, 2).rgb,
              Bytes({1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6, 1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6}));
    // The middle of the single target pixel falls on the border between the two source pixels, and
    // the right one is taken.
    EXPECT_EQ(Stretch_Picture(two, 1, 1).rgb, Bytes({4, 5, 6}));
    // A 2 x 2 picture needs 12 bytes and this one has 5, so the encoder must check the length
    // before it reads the pixels.
    EXPECT_THROW(Encode_Jpeg(T_Rgb_Picture{2, 2, "short"}), Pdf_Picture_Error);
}

}  // namespace
}  // namespace qzv
