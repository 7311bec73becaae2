// Tests of the electronic-invoice QR payload against the published vectors and its edge cases
// (a table), and of the QR module matrix: quiet zone, finder pattern, a text too long.
#include "output/qr_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/digests.h"
#include "core/field_records.h"

namespace qzv {
namespace {

using Named_Values = std::vector<std::pair<std::string, std::string>>;

std::string Payload_Text(const Named_Values& values) {
    O_Flds fields;
    for (const auto& [name, value] : values) fields.Add_Text_Fld(name, value);
    std::string text = "old";
    std::string error = "old";
    EXPECT_EQ(Get_Ksa_QR_Base64(fields, text, error), 0);
    EXPECT_EQ(error, "");
    return text;
}

std::string Bytes(std::string_view base64) {
    std::string bytes;
    Base64_Text_To_Stream(base64, bytes);
    return bytes;
}

TEST(Ksa_QR_Payload, PublishedVectorsAndEdgeCases) {
    const std::string v255(255, 'x');
    struct Case {
        const char* name;
        Named_Values fields;
        std::string base64;  // the exact text, or empty to compare bytes
        std::string bytes;
    };
    const Case cases[] = {
        {"vector 1",
         {{"1", "Mrsool"},
          {"2", "310228833400003"},
          {"3", "2021-10-20T19:29:32+03:00"},
          {"4", "115"},
          {"5", "15"}},
         "AQZNcnNvb2wCDzMxMDIyODgzMzQwMDAwMwMZMjAyMS0xMC0yMFQxOToyOTozMiswMzowMAQDMTE1BQIxNQ==",
         ""},
        {"Arabic seller",
         {{"1", "مرسول"},
          {"2", "310228833400003"},
          {"3", "2021-10-20T19:29:32+03:00"},
          {"4", "115"},
          {"5", "15"}},
         "AQrZhdix2LPZiNmEAg8zMTAyMjg4MzM0MDAwMDMDGTIwMjEtMTAtMjBUMTk6Mjk6MzIrMDM6MDAEAzExNQUCMTU=",
         ""},
        {"vector 2",
         {{"1", "Salla"},
          {"2", "1234567891"},
          {"3", "2021-07-12T14:25:09Z"},
          {"4", "100.00"},
          {"5", "15.00"}},
         "AQVTYWxsYQIKMTIzNDU2Nzg5MQMUMjAyMS0wNy0xMlQxNDoyNTowOVoEBjEwMC4wMAUFMTUuMDA=",
         ""},
        {"255 bytes taken, 256 left out",
         {{"1", v255}, {"2", v255 + "y"}},
         "",
         std::string("\x01\xFF", 2) + v255},
        {"tag 300 is 44; 0, -3 and a word give no tag",
         {{"0", "a"}, {"300", "b"}, {"-3", "c"}, {"abc", "d"}, {"7.9", "e"}},
         "",
         "\x2C\x01"
         "b\x07\x01"
         "e"},
        {"empty list", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Payload_Text(c.fields);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        if (!c.base64.empty())
            EXPECT_EQ(text, c.base64);
        else
            EXPECT_EQ(Bytes(text), c.bytes);
    }
}

TEST(QR_Matrix, SymbolWithItsQuietZone) {
    T_QR_Matrix matrix;
    ASSERT_TRUE(QR_Module_Matrix("hello", 2, matrix));
    EXPECT_EQ(matrix.Rows, 25);  // version 1 (21 modules) and two on each side
    EXPECT_EQ(matrix.Columns, 25);
    // The quiet zone is light; the top-left finder is a dark ring round a light ring round a
    // dark centre.
    EXPECT_FALSE(matrix.Is_Dark(0, 0));
    EXPECT_FALSE(matrix.Is_Dark(1, 5));
    EXPECT_TRUE(matrix.Is_Dark(2, 2));
    EXPECT_FALSE(matrix.Is_Dark(3, 3));
    EXPECT_TRUE(matrix.Is_Dark(5, 5));
    EXPECT_FALSE(matrix.Is_Dark(24, 24));

    EXPECT_FALSE(QR_Module_Matrix(std::string(8000, 'x'), 1, matrix));
    EXPECT_EQ(matrix.Rows, 0);
}

}  // namespace
}  // namespace qzv
