// Tests of a barcode's text lines and its layout file: absent keys, -1 and "ERR" keep what was
// set, a line's font size defaults to the layout's, the twenty caption lines always exist, and a
// missing file changes nothing.
#include "output/barcode_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/temp_folders.h"

namespace qzv {
namespace {

TEST(Barcode_Texts, CaptionLinesAreFoundByIdIgnoringCaseOrAdded) {
    TBarText_List lines;
    TBarText* first = lines.Get_Item_By_Id("COL1");
    EXPECT_EQ(lines.Get_Item_By_Id("col1"), first);
    TBarText* second = lines.Get_Item_By_Id("COL2");
    EXPECT_NE(second, first);
    EXPECT_EQ(lines.count(), 2);
    EXPECT_EQ(second->Id(), "COL2");
}

TEST(Barcode_Texts, LayoutFileSetsWhatItGivesAndKeepsTheRest) {
    const std::string file = (test::temp_folder() / "Form_Item.ini").string();
    std::ofstream(file) << "[MAIN]\nLEFT=5\nTOP=-1\nHEIGHT=abc\nFONTSIZE=12\nLABEL_RATIO=2\n"
                           "BARTYPE=7\nSTART_LEFT=3\nPRINT_SCALE=mm\n"
                           "[IDCOL]\nCAPTION=Code\nCTRLID=ERR\nTOP=40\n"
                           "[COL2]\nCAPTION=ERR\nLANGUAGE=ARABIC\nFONTSIZE=6\nLEFT=10\n"
                           "[COL25]\nCAPTION=never read\n";
    T_Barcode_Layout layout{1, 2, 30, 8, 3, 5};
    T_Barcode_Label_Sheet sheet;
    TBarCodeText texts;
    texts.BarCode().set_CtrlName("edCode");

    EXPECT_FALSE(Load_Layout_Ini(file + ".missing", layout, sheet, texts));
    EXPECT_EQ(layout.Left, 1);
    EXPECT_EQ(texts.Printed_Text().count(), 0);

    // The name is found in any case of its letters.
    ASSERT_TRUE(
        Load_Layout_Ini((test::temp_folder() / "FORM_ITEM.INI").string(), layout, sheet, texts));
    EXPECT_EQ(layout.Left, 5);
    EXPECT_EQ(layout.Top, 2);      // -1 is absent
    EXPECT_EQ(layout.Height, 30);  // not a number
    EXPECT_EQ(layout.Font_Size, 12);
    EXPECT_EQ(layout.Label_Ratio, 2);
    EXPECT_EQ(layout.Typ, 7);
    EXPECT_EQ(sheet.Start_Left, 3);
    EXPECT_EQ(sheet.Print_Scale, "MM");

    EXPECT_EQ(texts.BarCode().Caption(), "Code");
    EXPECT_EQ(texts.BarCode().CtrlName(), "edCode");  // "ERR" is absent
    EXPECT_EQ(texts.BarCode().Font().Size, 12);       // the layout's size
    EXPECT_EQ(texts.BarCode().Top(), 40);

    const TBarText_List& lines = texts.Printed_Text();
    ASSERT_EQ(lines.count(), 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(lines.Get_Item(i)->Id(), "COL" + std::to_string(i + 1));
    const TBarText* col2 = lines.Get_Item(1);
    EXPECT_EQ(col2->Caption(), "");  // "ERR" is absent
    EXPECT_EQ(col2->Language(), "ARABIC");
    EXPECT_EQ(col2->Font().Size, 6);
    EXPECT_EQ(col2->Left(), 10);
    EXPECT_EQ(col2->Text(), "");
    EXPECT_EQ(lines.Get_Item(0)->Font().Size, 12);
}

}  // namespace
}  // namespace qzv
