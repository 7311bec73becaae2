// Tests of QR pictures: a drawn QR_KSA item read back by zbarimg gives the payload, whose records
// parse back to the five invoice values; one pixel per module with the quiet zone; a blank text
// draws "Empty Code"; a bad quiet zone and a text too long draw nothing.
#include "output/desktop/qr_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/digests.h"
#include "core/field_records.h"
#include "tests/output/desktop/zbar_reader.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

bool Same_Pixels(plat::Bitmap& a, plat::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Canvas_().Pixel(x, y) != b.Canvas_().Pixel(x, y)) return false;
    return true;
}

TEST(QR_Pictures, ADrawnInvoiceCodeReadsBackToItsValues) {
    const std::vector<std::string> values = {"مرسول", "310228833400003",
                                             "2021-10-20T19:29:32+03:00", "115", "15"};
    O_Flds fields;
    for (std::size_t i = 0; i < values.size(); ++i)
        fields.Add_Text_Fld(std::to_string(i + 1), values[i]);
    plat::Bitmap page(260, 260);
    page.Canvas_().brush.Color_ = plat::color::white;
    page.Canvas_().Fill_Rect(plat::Rect{0, 0, 260, 260});
    Draw_Ksa_QR_Item(page.Canvas_(), plat::Rect{30, 30, 230, 230}, fields);

    const std::string read = test::Zbar_Read(page);
    EXPECT_EQ(
        read,
        "AQrZhdix2LPZiNmEAg8zMTAyMjg4MzM0MDAwMDMDGTIwMjEtMTAtMjBUMTk6Mjk6MzIrMDM6MDAEAzExNQUCMTU=");
    std::string bytes;
    Base64_Text_To_Stream(read, bytes);
    std::vector<std::string> parsed;
    for (std::size_t at = 0; at + 2 <= bytes.size();) {
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const auto length = static_cast<unsigned char>(bytes[at + 1]);
        EXPECT_EQ(tag, parsed.size() + 1);
        parsed.push_back(bytes.substr(at + 2, length));
        at += 2 + length;
    }
    EXPECT_EQ(parsed, values);
}

TEST(QR_Pictures, OnePixelPerModuleAndTheFailures) {
    plat::Bitmap symbol;
    std::string message = "old";
    ASSERT_TRUE(QR_To_Bitmap("hello", 0, 1, message, symbol));
    EXPECT_EQ(message, "");
    EXPECT_EQ(symbol.Width(), 23);  // 21 modules and the quiet zone
    EXPECT_EQ(symbol.Height(), 23);
    EXPECT_EQ(symbol.Canvas_().Pixel(0, 0), plat::color::white);
    EXPECT_EQ(symbol.Canvas_().Pixel(1, 1), plat::color::black);
    EXPECT_EQ(symbol.Canvas_().Pixel(2, 2), plat::color::white);

    // A blank text draws the symbol of "Empty Code".
    plat::Bitmap blank;
    plat::Bitmap empty_code;
    ASSERT_EQ(QR_Text_To_Bitmap("   ", 1, &blank), 0);
    ASSERT_EQ(QR_Text_To_Bitmap("Empty Code", 1, &empty_code), 0);
    EXPECT_TRUE(Same_Pixels(blank, empty_code));
    plat::Bitmap page(200, 200);
    page.Canvas_().brush.Color_ = plat::color::white;
    page.Canvas_().Fill_Rect(plat::Rect{0, 0, 200, 200});
    Draw_QR_Item(page.Canvas_(), plat::Rect{20, 20, 180, 180}, "");
    EXPECT_EQ(test::Zbar_Read(page), "Empty Code");

    plat::Bitmap untouched(5, 5);
    EXPECT_FALSE(QR_To_Bitmap("hello", 0, 101, message, untouched));
    EXPECT_EQ(message, "Invalid Quiet Zone (101)");
    EXPECT_EQ(untouched.Width(), 5);
    EXPECT_FALSE(QR_To_Bitmap("hello", 0, -1, message, untouched));
    EXPECT_EQ(message, "Invalid Quiet Zone (-1)");

    EXPECT_EQ(QR_Text_To_Bitmap("hello", 1, nullptr), 0);
    EXPECT_EQ(QR_Text_To_Bitmap(std::string(8000, 'x'), 1, &untouched), -1251);
    EXPECT_EQ(QR_Text_To_Bitmap("hello", 101, &untouched), -1251);
}

}  // namespace
}  // namespace qzv
