// Windows-1256 decoding, checked byte by byte against the C library's own converter.
#include "core/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "core/utf8.h"

using namespace qzv;

namespace {

// The C library's conversion of one Windows-1256 byte to UTF-8; empty when it has none.
std::string iconv_byte(iconv_t cd, unsigned char byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inp = in;
    char* outp = out;
    size_t in_left = 1, out_left = sizeof out;
    if (iconv(cd, &inp, &in_left, &outp, &out_left) == static_cast<size_t>(-1)) return {};
    return std::string(out, outp);
}

}  // namespace

TEST(CodePage, EveryByteMatchesTheCLibrary) {
    iconv_t cd = iconv_open("UTF-8", "CP1256");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1256 converter installed";
    for (int b = 0; b < 256; ++b) {
        std::string ours = Windows_1256_To_Utf8(std::string(1, static_cast<char>(b)));
        EXPECT_EQ(ours, iconv_byte(cd, static_cast<unsigned char>(b))) << "byte " << b;
    }
    iconv_close(cd);
}

TEST(CodePage, FileBytes) {
    // "السلام" in Windows-1256, with an ASCII prefix.
    EXPECT_EQ(Text_File_Bytes_To_Utf8("A=\xC7\xE1\xD3\xE1\xC7\xE3"), "A=السلام");
    EXPECT_EQ(Text_File_Bytes_To_Utf8("A=السلام"), "A=السلام");
    EXPECT_EQ(Text_File_Bytes_To_Utf8("\xEF\xBB\xBF[MAIN]"), "[MAIN]");
    EXPECT_EQ(Text_File_Bytes_To_Utf8(""), "");
    EXPECT_EQ(Windows_1256_Char(0xC7), U'ا');
    EXPECT_EQ(Windows_1256_Char('A'), U'A');
    EXPECT_TRUE(is_valid_utf8(Windows_1256_To_Utf8("\x80\x9D\xFF")));
}

TEST(CodePage, Windows1252EncodingMatchesTheCLibraryAndMarksWhatItLacks) {
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1252 converter installed";
    for (int b = 1; b < 256; ++b) {
        const std::string text = iconv_byte(cd, static_cast<unsigned char>(b));
        if (text.empty()) continue;  // a byte the code page leaves unused
        std::string encoded;
        EXPECT_TRUE(Utf8_To_Windows_1252(text, encoded)) << "byte " << b;
        EXPECT_EQ(encoded, std::string(1, static_cast<char>(b))) << "byte " << b;
    }
    iconv_close(cd);
    std::string encoded;
    EXPECT_FALSE(Utf8_To_Windows_1252("Ali علي €", encoded));
    EXPECT_EQ(encoded, "Ali ??? \x80");
}
