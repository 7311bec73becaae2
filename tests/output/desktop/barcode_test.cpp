// Tests of the barcode component and the layout's barcode item: every symbology an outside
// reader decodes is drawn and read back by zbarimg; the element widths at the item's label
// ratio, the short bars, the text kept for the code line, a settings file, and a refused text
// that draws nothing and leaves the canvas as it was.
#include "output/desktop/barcode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/errors.h"
#include "tests/output/desktop/zbar_reader.h"
#include "tests/temp_folders.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

// A white bitmap wide enough for the symbol drawn at (30, 20), 80 high, three pixels a module,
// with its code line as the layout item draws it.
plat::Bitmap Drawn_Symbol(TBarcodeType typ, const std::string& text, int width = 1400) {
    plat::Bitmap bitmap(width, 140);
    bitmap.Canvas_().brush.Color_ = plat::color::white;
    bitmap.Canvas_().Fill_Rect(plat::Rect{0, 0, width, 140});
    plat::Owned<O_BarCode> barcode(plat::Make<O_BarCode>(nullptr));
    barcode->set_Typ(typ);
    barcode->Set_Code_Text(text);
    barcode->set_ShowText(bcoCode);
    barcode->set_Height(80);
    barcode->BarText().BarCode().set_Top(1);
    barcode->set_Label_Ratio(1);
    barcode->DrawBarcode(bitmap.Canvas_(), 30, 20);
    return bitmap;
}

// The same bitmap with a layout item drawn on it.
plat::Bitmap Drawn_Item(const T_Barcode_Item& item) {
    plat::Bitmap bitmap(1400, 140);
    bitmap.Canvas_().brush.Color_ = plat::color::white;
    bitmap.Canvas_().Fill_Rect(plat::Rect{0, 0, 1400, 140});
    Draw_Barcode_Item(bitmap.Canvas_(), plat::Rect{30, 20, 1370, 100}, item);
    return bitmap;
}

std::string All_Chars(int from, int to) {
    std::string text;
    for (int c = from; c <= to; ++c) text += static_cast<char>(c);
    return text;
}

TEST(Barcode_Item, EverySymbologyAReaderKnowsIsReadBack) {
    struct Case {
        TBarcodeType typ{};
        std::string text;
        std::string read;
        int width = 1400;
    };
    std::string pairs;
    for (int i = 0; i < 100; ++i) pairs += std::to_string(i / 10) + std::to_string(i % 10);
    const Case cases[] = {
        {bcCodeEAN8, "96385074", "96385074"},
        {bcCodeEAN8, "12348", "00012348"},  // zeros for the bars only
        {bcCodeEAN13, "5901234123457", "5901234123457"},
        {bcCodeUPC_A, "36000291452", "0036000291452"},
        // UPC-E is read as the UPC-A number it stands for. Its check digit is that number's: for
        // 1234505 the six digits alone would give 3, and a reader would refuse the symbol.
        {bcCodeUPC_E0, "1234565", "0012345000065"},
        {bcCodeUPC_E0, "1234505", "0012000003455"},
        {bcCode128A, "HELLO 128" + All_Chars(32, 95) + "\t\x01",
         "HELLO 128" + All_Chars(32, 95) + "\t\x01", 4000},
        {bcCode128B, All_Chars(32, 126), All_Chars(32, 126), 3800},
        {bcCode128C, pairs, pairs, 3900},
        {bcCode128C, "1234567", "01234567"},
        {bcCodeEAN128A, "0109501101020917", "0109501101020917"},
        {bcCodeEAN128B, "10ab12", "10ab12"},
        {bcCodeEAN128C, "0109501101020917", "0109501101020917"},
        {bcCode39, "CODE-39 $/+%.", "CODE-39 $/+%."},
        {bcCode39Extended, "Ab1", "A+B1"},  // read without its full-ASCII meaning
        {bcCode93, "CODE 93-$/+%", "CODE 93-$/+%"},
        {bcCode93Extended, "Code 93!", "Code 93!"},
        {bcCode_2_5_interleaved, "123456", "123456"},
        {bcCode_2_5_interleaved, "12345", "012345"},  // an odd last digit is kept
        {bcCodeCodabar, "40156", "A40156B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Barcode_Type_Caption(c.typ) + " " + c.text);
        plat::Bitmap bitmap = Drawn_Symbol(c.typ, c.text, c.width);
        EXPECT_EQ(test::Zbar_Read(bitmap), c.read);
    }
}

TEST(Barcode_Item, Code128CheckCharactersOfEveryHighValueAreRead) {
    // Two characters of set B whose check characters are the values 95 to 102, which no text
    // character of sets B or C gives.
    for (const char* text : {"~ ", "}!", "~!", "}\"", "~\"", "}#", "~#", "}$"}) {
        SCOPED_TRACE(text);
        plat::Bitmap bitmap = Drawn_Symbol(bcCode128B, text, 400);
        EXPECT_EQ(test::Zbar_Read(bitmap), text);
    }
}

class Barcode_Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        canvas().brush.Color_ = plat::color::white;
        canvas().Fill_Rect(plat::Rect{0, 0, 600, 120});
    }
    plat::Canvas& canvas() { return bitmap_.Canvas_(); }
    bool dark(int x, int y) { return canvas().Pixel(x, y) == plat::color::black; }

    plat::Bitmap bitmap_{600, 120};
    plat::Owned<O_BarCode> barcode_{plat::Make<O_BarCode>(nullptr)};
};

TEST_F(Barcode_Drawing, ElementWidthsFollowTheTruncatedLabelRatio) {
    barcode_->set_Typ(bcCode128A);
    barcode_->set_Height(50);
    // The item's ratio 0 draws 3: each narrow element 1 x 3 x 3 = 9 wide.
    barcode_->set_Label_Ratio(3);
    barcode_->DrawBarcode(canvas(), 10, 10);
    EXPECT_EQ(barcode_->drawn_width(), 35 * 9);  // start, check, stop of an empty text
    // The start A begins with a bar of 2 modules, then a space of 1.
    for (int x = 10; x < 28; ++x) EXPECT_TRUE(dark(x, 30)) << x;
    for (int x = 28; x < 37; ++x) EXPECT_FALSE(dark(x, 30)) << x;
    EXPECT_TRUE(dark(37, 10));
    EXPECT_TRUE(dark(37, 60));  // bars span the height, both edges included
    EXPECT_FALSE(dark(37, 61));

    barcode_->set_Label_Ratio(2.7L);
    barcode_->DrawBarcode(canvas(), 10, 70);
    EXPECT_EQ(barcode_->drawn_width(), 35 * 6);
}

TEST_F(Barcode_Drawing, ShortBarsShareTheBottomOfTheFullOnes) {
    barcode_->set_Typ(bcCodePostNet);
    barcode_->Set_Code_Text("1");
    barcode_->set_Height(50);
    barcode_->set_Label_Ratio(1);
    barcode_->DrawBarcode(canvas(), 0, 0);
    // Frame bar at x 0..2, wide space, then the digit's first bar, a short one: 20 of 50 high.
    EXPECT_TRUE(dark(1, 5));
    EXPECT_FALSE(dark(10, 29));
    EXPECT_TRUE(dark(10, 30));
    EXPECT_TRUE(dark(10, 50));
}

TEST_F(Barcode_Drawing, TheCodeLineKeepsTheTextAsGiven) {
    barcode_->set_Typ(bcCode128C);
    barcode_->Set_Code_Text("123");
    barcode_->set_Height(60);
    barcode_->set_Label_Ratio(1);
    barcode_->set_ShowText(bcoCode);
    barcode_->DrawBarcode(canvas(), 20, 20);
    EXPECT_EQ(barcode_->Text(), "123");
    EXPECT_EQ(test::Zbar_Read(bitmap_), "0123");
    // The code line is drawn under the bars (top 0: Top + Height) on a white box.
    bool text_drawn = false;
    for (int y = 81; y < 100 && !text_drawn; ++y)
        for (int x = 20; x < 80 && !text_drawn; ++x)
            text_drawn = !(canvas().Pixel(x, y) == plat::color::white);
    EXPECT_TRUE(text_drawn);
}

TEST_F(Barcode_Drawing, ARefusedTextDrawsNothingAndKeepsTheCanvas) {
    barcode_->set_Typ(bcCodeEAN8);
    barcode_->Set_Code_Text("123456789");
    barcode_->set_Height(50);
    barcode_->set_Label_Ratio(1);
    barcode_->set_ShowText(bcoBoth);
    canvas().pen.Color_ = plat::color::red;
    canvas().brush.Color_ = plat::color::yellow;
    canvas().font.Size = 17;
    try {
        barcode_->DrawBarcode(canvas(), 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Invalid Text len (EAN8)");
    }
    EXPECT_EQ(canvas().pen.Color_, plat::color::red);
    EXPECT_EQ(canvas().font.Size, 17);
    for (int x = 0; x < 600; x += 3) ASSERT_FALSE(dark(x, 20)) << x;

    // A drawing that succeeds gives the canvas its font, pen and brush back as well.
    barcode_->Set_Code_Text("96385074");
    barcode_->DrawBarcode(canvas(), 0, 0);
    EXPECT_EQ(canvas().pen.Color_, plat::color::red);
    EXPECT_EQ(canvas().font.Size, 17);
    EXPECT_EQ(canvas().brush.Color_, plat::color::yellow);
}

TEST(Barcode_Item, ASettingsFileAdjustsTheItem) {
    const std::string file = (test::temp_folder() / "CUST_FORM_BC1.ini").string();
    std::ofstream(file) << "[MAIN]\nBARTYPE=7\nLEFT=40\n[COL1]\nCAPTION=Price 10\nTOP=110\n";
    // Type 0 and ratio 0 draw Code 128 A, narrow elements 9 wide.
    plat::Bitmap plain = Drawn_Item({0, "HELLO", 0, ""});
    EXPECT_EQ(test::Zbar_Read(plain), "HELLO");

    plat::Bitmap bitmap = Drawn_Item({5, "1234", 1, file});
    EXPECT_EQ(test::Zbar_Read(bitmap), "1234");  // drawn as Code 128 C
    // The bars start 40 to the right of the item's left.
    EXPECT_FALSE(bitmap.Canvas_().Pixel(65, 60) == plat::color::black);
    EXPECT_TRUE(bitmap.Canvas_().Pixel(70, 60) == plat::color::black);
    EXPECT_EQ(Barcode_Item_Settings_File("CUST_FORM", "BC1")
                  .substr(Barcode_Item_Settings_File("CUST_FORM", "BC1").size() - 24),
              "preprn/CUST_FORM_BC1.ini");
}

}  // namespace
}  // namespace qzv
