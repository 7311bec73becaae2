// Tests of the barcode symbologies' element strings: the refusals and rewrites of the text as a
// table, the width classes, and the symbologies that no outside reader here decodes (MSI,
// PostNet, industrial and matrix 2 of 5, the UPC supplements) against their published module
// patterns. The symbologies a reader decodes are checked by rendering in output/desktop.
#include "output/barcode_symbols.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/errors.h"

namespace qzv {
namespace {

constexpr std::string_view Class_Name = "O_BarCode";

// The elements as modules at narrow 1 and wide 2 (classes 1 to 4 modules): "1" for a bar
// module, "0" for a space module, "h" for a module of a short bar.
std::string Modules(std::string_view elements) {
    std::string out;
    for (char e : elements) {
        const int width = Element_Width_Class(e, Class_Name) + 1;
        const char module = Element_Is_Short_Bar(e) ? 'h' : Element_Is_Bar(e) ? '1' : '0';
        out.append(width, module);
    }
    return out;
}

std::string Encode(TBarcodeType typ, std::string text) {
    return Encode_Elements(typ, text, Class_Name);
}

TEST(Barcode_Symbols, RefusalsAndRewritesOfTheText) {
    struct Case {
        TBarcodeType typ{};
        std::string text;
        std::string error;   // the message raised, or empty
        std::string stored;  // the text after encoding
    };
    const Case cases[] = {
        {bcCodeEAN8, "123456789", "Invalid Text len (EAN8)", ""},
        {bcCodeEAN13, "12345678901234", "Invalid Text len (EAN13)", ""},
        {bcCodeEAN8, "12345", "", "12345"},  // padded for the bars only
        {bcCodeEAN13, " 590123412345 ", "", "590123412345"},
        {static_cast<TBarcodeType>(23), "1", "O_BarCode: wrong BarcodeType", ""},
        {bcCode93, "CODE 93", "", "CODE 93"},
        {bcCode93, "code", "O_BarCode:Code93 bad Data <code>", ""},
        {bcCode93Extended, "code", "", "code"},  // written with shifts, text unchanged
        {bcCodeCodabar, "12X4", "O_BarCode:Codabar bad Data <12X4>", ""},
        {bcCodeCodabar, "40156", "", "40156"},
        {bcCode128C, "123", "", "0123"},
        {bcCode_2_5_interleaved, "12345", "", "012345"},
        {bcCodeUPC_A, "123", "", "000000000123"},
        {bcCodeUPC_E0, "12", "", "0000012"},
        {bcCodeUPC_Supp2, "5", "", "05"},
        {bcCodeUPC_Supp5, "7", "", "00007"},
        {bcCode39, " A*b ", "", " A*b "},  // not a numeric type: not trimmed
        {bcCode128B, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Barcode_Type_Caption(c.typ) + " <" + c.text + ">");
        std::string text = c.text;
        try {
            Encode_Elements(c.typ, text, Class_Name);
            EXPECT_EQ(c.error, "");
            EXPECT_EQ(text, c.stored);
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
    // Every numeric type refuses a letter among the digits and takes digits within blanks.
    for (int t = 0; t <= bcCodeEAN128C; ++t) {
        const auto typ = static_cast<TBarcodeType>(t);
        if (!Barcode_Type_Is_Numeric(typ)) continue;
        SCOPED_TRACE(Barcode_Type_Caption(typ));
        std::string text = "12A4";
        EXPECT_THROW(
            {
                try {
                    Encode_Elements(typ, text, Class_Name);
                } catch (const Error& e) {
                    EXPECT_STREQ(e.what(), "Barcode must be numeric");
                    throw;
                }
            },
            Error);
        text = "  1234  ";
        EXPECT_NO_THROW(Encode_Elements(typ, text, Class_Name));
    }
    EXPECT_THROW(Element_Width_Class('4', Class_Name), Error);
}

TEST(Barcode_Symbols, WidthClassesAndTheClampedRatio) {
    struct Case {
        TBarcodeType typ{};
        int modul = 1;
        double ratio = 0;
        double clamped = 0;
        std::array<int, 4> widths{};
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {bcCode39, 1, 1.5, 2.0, {1, 2, 3, 4}},
        {bcCode_2_5_matrix, 1, 1.5, 2.25, {1, 2, 3, 4}},
        {bcCode128A, 1, 1.5, 1.5, {1, 2, 3, 4}},  // halves round to even
        {bcCodeEAN13, 2, 3.5, 3.0, {2, 6, 9, 12}},
        {bcCodeCodabar, 1, 2.5, 2.5, {1, 2, 3, 4}},
        {bcCodeCodabar, 3, 2.5, 2.5, {3, 8, 12, 16}},
        {bcCodeCodabar, 1, nan, 2.0, {1, 2, 3, 4}},
        {bcCodeMSI, 1, 1.5, 1.5, {1, 2, 3, 4}},  // not clamped
        {bcCodeEAN128B, 1, 3.5, 3.5, {1, 4, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Barcode_Type_Caption(c.typ));
        double ratio = c.ratio;
        const T_Module_Widths w = Set_Module_Widths(c.typ, c.modul, ratio);
        EXPECT_EQ(ratio, c.clamped);
        EXPECT_EQ((std::array<int, 4>{w.Class[0], w.Class[1], w.Class[2], w.Class[3]}), c.widths);
    }
    // An empty Code 128 A text is the start, the check (0) and the stop: 11 + 11 + 13 modules.
    double ratio = 2.0;
    EXPECT_EQ(
        Elements_Width(Encode(bcCode128A, ""), Set_Module_Widths(bcCode128A, 1, ratio), Class_Name),
        35);
}

TEST(Barcode_Symbols, PublishedPatternsOfTheSymbolsNoReaderDecodes) {
    struct Case {
        TBarcodeType typ{};
        std::string text;
        std::string modules;
    };
    const Case cases[] = {
        // MSI: start 110, each bit 110 (1) or 100 (0), the modulo-10 check digit (5), stop 1001.
        {bcCodeMSI, "12",
         "110"
         "100100100110"
         "100100110100"
         "100110100110"
         "1001"},
        // PostNet: frame bars round the digits' two full and three half bars.
        {bcCodePostNet, "12345",
         "10"
         "h0h0h01010"
         "h0h010h010"
         "h0h01010h0"
         "h010h0h010"
         "h010h010h0"
         "1"},
        // Industrial 2 of 5: start 11011010, bars only (wide 2), stop 1101011.
        {bcCode_2_5_industrial, "12",
         "11011010"
         "110101010110"
         "101101010110"
         "1101011"},
        // Matrix 2 of 5: a three-module start and stop bar, digits bar-space-bar-space-bar.
        {bcCode_2_5_matrix, "1",
         "11101010"
         "11010110"
         "1110101"},
        // UPC-5 "52495": check 1, parities even odd even odd odd, delineators 01.
        {bcCodeUPC_Supp5, "52495",
         "1011"
         "0111001"
         "01"
         "0010011"
         "01"
         "0011101"
         "01"
         "0001011"
         "01"
         "0110001"},
        // UPC-E number system 1 (no reader here takes it): the check digit 2 of the UPC-A number
        // 1 12345 00006, its number-system-0 parities inverted: odd odd even even odd even.
        {bcCodeUPC_E1, "1234562",
         "101"
         "0011001"
         "0010011"
         "0100001"
         "0011101"
         "0110001"
         "0000101"
         "010101"},
        // UPC-2 "12": 12 mod 4 = 0, both odd.
        {bcCodeUPC_Supp2, "12",
         "1011"
         "0011001"
         "01"
         "0010011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Barcode_Type_Caption(c.typ) + " " + c.text);
        std::string modules = Modules(Encode(c.typ, c.text));
        if (c.typ == bcCodePostNet) {
            // Wide spaces are two modules; compare one module per space.
            std::string collapsed;
            for (std::size_t i = 0; i < modules.size(); ++i) {
                if (modules[i] == '0' && i + 1 < modules.size() && modules[i + 1] == '0') ++i;
                collapsed += modules[i];
            }
            modules = collapsed;
        }
        EXPECT_EQ(modules, c.modules);
    }
    // The MSI check digit of the published example 1234567 is 4: the last digit before the stop.
    const std::string msi = Modules(Encode(bcCodeMSI, "1234567"));
    EXPECT_EQ(msi.substr(msi.size() - 4 - 12, 12), "100110100100");
}

}  // namespace
}  // namespace qzv
