// Saved report files: the head's bytes, a three-page report written and read back, hand-made
// records (old Windows-1256 texts, a kind byte with its high bit), damaged files that end the
// reading instead of reading or allocating past the end, and loading onto pages that stay.
#include "reports/engine/saved_report_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "output/pdf_pictures.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report.h"
#include "reports/engine/report_page_pictures.h"
#include "reports/engine/report_pages.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

// Puts the name in the shared temporary folder, so a test that writes and then loads the same name
// reaches the same file.
std::string Saved_Test_Path(const std::string& name) {
    return (test::temp_folder() / name).string();
}

// Reads in binary mode, so zero and line-end bytes arrive unchanged; a file that cannot be opened
// gives an empty string.
std::string Saved_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on file before
// the next call loads them. Opening cuts an older file to nothing, which lets the damaged-file
// cases reuse one path.
void Write_Saved_Bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a plain char may be negative from 0x80 on and the shift would then index
    // before the digits. 0x88 gives "88".
    for (const unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

void Put32(std::string& b, std::int32_t v) {
    // Lowest byte first, whatever the machine's own order: 0xFFFFFF becomes FF FF FF 00. Shifting
    // the unsigned form keeps negative numbers well defined.
    for (int i = 0; i < 4; ++i) b += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)));
}
void Put_Text(std::string& b, const std::string& text) {
    // The length counts bytes, not characters, so a UTF-8 or Windows-1256 text is stored at its
    // size in that encoding.
    Put32(b, static_cast<std::int32_t>(text.size()));
    b += text;
}

// A record made by hand: kind, page, rectangle, then the fields with the given captions and
// one text value; no font.
std::string Hand_Record(int kind, int page, const std::string& arabic_caption,
                        const std::string& value) {
    std::string b(1, static_cast<char>(kind));
    // The page comes first and counts from 0, then left, top, right and bottom. These seven
    // numbers fill bytes 1 to 28, after the kind byte.
    for (const int v : {page, 10, 20, 110, 35, 0, 0xFFFFFF}) Put32(b, v);
    b += '\0';  // border
    b += '\1';  // right
    b += '1';   // single value
    // Comes back as Row_No, which the damaged-file test checks as 4.
    Put32(b, 4);
    Put32(b, 101);
    b += '\1';
    // The caption's length starts at offset 41: 1 kind byte, 28 bytes of numbers, 3 single bytes,
    // 8 more bytes of numbers and 1 flag. The damaged cases overwrite it there, so a field added
    // before this one moves that offset.
    Put_Text(b, arabic_caption);
    Put_Text(b, "Total");
    b += '\0';  // no font
    b += '\1';
    b += '\0';
    Put_Text(b, value);
    b += '\1';
    b += '\0';
    Put_Text(b, value);
    return b;
}

std::string Hand_Head() {
    // Two one-byte languages, then two ten-byte sizes and a four-byte colour: 26 bytes, the same
    // layout that the three-page test checks in a file written by Save_Report.
    std::string b = {static_cast<char>(LATIN), static_cast<char>(LATIN)};
    b += Extended_Bytes(8.5);
    b += Extended_Bytes(11);
    Put32(b, 0xFFFFFF);
    return b;
}

// The bytes are the 80-bit extended format, lowest byte first: eight of mantissa, then sign and
// exponent. 8.5 is 1.0625 times 2 to the 3rd, so its top mantissa byte is 88 and its exponent
// 16383 + 3 = 0x4002, stored as 02 40.
TEST(Saved_Report_File, ExtendedNumbersAsTheTenBytesOfTheHead) {
    struct Case {
        long double value{};
        const char* bytes{};
    } cases[] = {
        {8.5L, "00 00 00 00 00 00 00 88 02 40"},
        {11.0L, "00 00 00 00 00 00 00 B0 02 40"},
        {0.0L, "00 00 00 00 00 00 00 00 00 00"},
        {-1.0L, "00 00 00 00 00 00 00 80 FF BF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Extended_Bytes(c.value)), c.bytes) << static_cast<double>(c.value);
        EXPECT_EQ(Extended_Value(Extended_Bytes(c.value)), c.value);
    }
    // 0.1 has no exact binary form and fills the low mantissa bytes too, which the values above
    // leave at zero, so a loss of precision shows here.
    EXPECT_EQ(Extended_Value(Extended_Bytes(0.1L)), 0.1L);
    // Infinity and NaN (exponent all ones) read as 0.
    EXPECT_EQ(Extended_Value(std::string("\0\0\0\0\0\0\0\x80\xFF\x7F", 10)), 0.0L);
}

// Saves one element of each kind, loads the file into a second report and checks what survives and
// what changes form: numbers and dates turn into texts, lines into boxes, the JPEG into a bitmap,
// and the hidden element is dropped.
TEST(Saved_Report_File, ThreePagesWrittenAndReadBack) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_Language(LATIN);
    report->set_ReportWidth(816);  // 8.5 inches at 96 pixels an inch
    report->set_ReportHeight(1056);
    report->set_Color(0xFFFFFF);
    O_Rep_Page_List& pages = report->Pages();
    for (int page = 0; page < 3; ++page) {
        // Top and Latin text differ by page, so elements loaded onto the wrong page are noticed.
        // Being added first, this text is element 0 of its page.
        auto text = std::make_unique<O_Text_Element>(10, 20 + page, 100, 15);
        text->Caption.Assign("المجموع", "Total");
        text->Cap_Width = 40;
        text->Arabic_Value().set_AsText("نص");
        text->Latin_Value().set_AsText("Text " + std::to_string(page));
        text->Font = {"Arial", 0x0000FF, 14, fsBold | fsItalic};
        text->set_Color(0x00FF00);
        text->set_Alignment(haCenter);
        pages.Add_Element(page, std::move(text));
    }
    auto number = std::make_unique<O_Num_Element>(200, 40, 80, 15);
    number->Dec = 2;
    number->Arabic_Value().set_AsNum(-1234.5L);
    pages.Add_Element(1, std::move(number));
    auto date = std::make_unique<O_Date_Element>(300, 40, 80, 15);
    date->Arabic_Value().set_AsText("2024-03-05");
    pages.Add_Element(1, std::move(date));
    pages.Add_Element(2, O_Line_Element::Create_Horizontal(10, 300, 500));
    pages.Add_Element(2, O_Line_Element::Create_Vertical(10, 300, 200));
    auto picture = std::make_unique<O_Picture_Element>(400, 10, 64, 32);
    picture->Arabic_Value().set_Data_Type(IS_IMAGE);
    // An 8 by 4 picture of three bytes a pixel, 96 bytes in all; the width of 8 is looked for
    // again after loading.
    picture->Arabic_Value().Asstream()->set_Bytes(
        Encode_Jpeg(T_Rgb_Picture{8, 4, std::string(8 * 4 * 3, '\x80')}));
    pages.Add_Element(2, std::move(picture));
    auto logic = std::make_unique<O_Element>(10, 500, 20, 15);
    logic->Arabic_Value().set_Data_Type(IS_LOGIC);
    pages.Add_Element(2, std::move(logic));
    auto hidden = std::make_unique<O_Text_Element>(10, 600, 20, 15);
    // The sixth element of the last page, of which only five are expected in the file.
    hidden->set_Element_Mode(imHidden);
    pages.Add_Element(2, std::move(hidden));

    const std::string path = Saved_Test_Path("three_pages.RPT");
    report->Save_Report(path);
    const std::string bytes = Saved_Bytes(path);
    ASSERT_GE(bytes.size(), 26U);
    // In order: the two languages, 8.5 and 11 as extended numbers, and the colour. The sizes are
    // in inches, 816 / 96 and 1056 / 96.
    EXPECT_EQ(Hex(bytes.substr(0, 26)),
              "01 01 00 00 00 00 00 00 00 88 02 40 00 00 00 00 00 00 "
              "00 B0 02 40 FF FF FF 00");

    plat::Owned<O_Report> loaded(plat::Make<O_Report>(nullptr));
    loaded->set_Language(LATIN);
    loaded->LoadReport(path);
    ASSERT_EQ(loaded->PageCount(), 3);
    EXPECT_EQ(loaded->Current_Page(), 0);
    EXPECT_EQ(loaded->ReportWidth(), 816);
    for (int page = 0; page < 3; ++page) {
        const O_Element* text = loaded->Pages().Get_Item(page)->Get_Element(0);
        EXPECT_EQ(text->Element_Type(), etText);
        EXPECT_EQ(text->ARect().left, 10);
        EXPECT_EQ(text->ARect().top, 20 + page);
        // The file holds corners, not sizes: left 10 plus width 100 is 110, and the bottom is 20 +
        // page + 15.
        EXPECT_EQ(text->ARect().right, 110);
        EXPECT_EQ(text->ARect().bottom, 35 + page);
        EXPECT_EQ(text->Caption.AText(), "المجموع");
        EXPECT_EQ(text->Cap_Width, 40);
        EXPECT_EQ(text->Arabic_Value().AsText(), "نص");
        EXPECT_EQ(text->Latin_Value().AsText(), "Text " + std::to_string(page));
        EXPECT_EQ(text->Font, (O_Rep_Font{"Arial", 0x0000FF, 14, fsBold | fsItalic}));
        EXPECT_EQ(text->Color(), 0x00FF00U);
        EXPECT_EQ(text->Alignment(), haCenter);
        EXPECT_EQ(text->Parent_Rep, loaded.get());
    }
    const O_Rep_Page& second = *loaded->Pages().Get_Item(1);
    ASSERT_EQ(second.Element_Count(), 3);
    // Numbers and dates come back as their printed texts.
    EXPECT_EQ(second.Get_Element(1)->Arabic_Value().Data_Type(), IS_TEXT);
    // Dec = 2 was applied when saving, so -1234.5 comes back with its second decimal as plain
    // text.
    EXPECT_EQ(second.Get_Element(1)->Arabic_Value().AsText(), "-1234.50");
    EXPECT_FALSE(second.Get_Element(2)->Get_Value_Text().empty());
    const O_Rep_Page& third = *loaded->Pages().Get_Item(2);
    ASSERT_EQ(third.Element_Count(), 5) << "the hidden element is not saved";
    // Lines come back as boxes whose thin side is one pixel.
    for (int i : {1, 2}) {
        const auto* line = dynamic_cast<const O_Line_Element*>(third.Get_Element(i));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Line_Align, ldNone);
    }
    EXPECT_EQ(third.Get_Element(1)->ARect().right - third.Get_Element(1)->ARect().left, 500);
    EXPECT_EQ(third.Get_Element(1)->ARect().bottom - third.Get_Element(1)->ARect().top, 1);
    EXPECT_EQ(third.Get_Element(2)->ARect().right - third.Get_Element(2)->ARect().left, 1);
    // The JPEG picture is kept as a bitmap of its size.
    const O_Element* picture_back = third.Get_Element(3);
    ASSERT_NE(dynamic_cast<const O_Picture_Element*>(picture_back), nullptr);
    const std::string stored =
        const_cast<O_Element*>(picture_back)->Arabic_Value().Asstream()->Bytes();
    EXPECT_EQ(Pdf_Picture_Kind(stored), T_Pdf_Picture_Kind::bitmap);
    EXPECT_EQ(Decode_Pdf_Picture(stored).width, 8);
    // A logic value is its type byte alone.
    EXPECT_EQ(third.Get_Element(4)->Arabic_Value().Data_Type(), IS_LOGIC);

    // Loading again adds the elements after those there are.
    loaded->LoadReport(path);
    EXPECT_EQ(loaded->Pages().Get_Item(0)->Element_Count(), 2);
    // Each load brings 1 + 3 + 5 elements for the three pages, so two loads make 18.
    EXPECT_EQ(loaded->Element_Count(), 2 * (1 + 3 + 5));
}

// Every case starts with the same good record, so whatever follows it the first element must load
// whole. The counts then show where reading stopped: one element on one page when the second
// record is bad.
TEST(Saved_Report_File, HandMadeRecordsOldTextsAndDamagedFiles) {
    const std::string path = Saved_Test_Path("hand.RPT");
    // "المجموع" in Windows-1256, as older programs wrote it; kind 0x81 is a text element.
    const std::string old_caption = "\xC7\xE1\xE3\xCC\xE3\xE6\xDA";
    // The high bit makes the kind byte negative as a signed char; it must still be read as text,
    // like kind 1. The caption bytes are not UTF-8 and must come back converted.
    const std::string good = Hand_Record(0x81, 0, old_caption, "12");
    struct Case {
        const char* name{};
        std::string records;
        int elements{};
        int pages{};
    } cases[] = {
        {"two records", good + Hand_Record(1, 1, "x", "y"), 2, 2},
        {"kind 5 ends the reading", good + Hand_Record(5, 0, "x", "y") + good, 1, 1},
        {"cut in the middle of a record", good + good.substr(0, 40), 1, 1},
        {"a caption longer than the file",
         [&] {
             std::string bad = Hand_Record(1, 0, "x", "y");
             // Overwrites the caption's length at offset 41 with 0x7FFFFFFF, far more than the
             // bytes left in the file. The record must be given up without allocating that much.
             bad.replace(1 + 7 * 4 + 3 + 8 + 1, 4, std::string("\xFF\xFF\xFF\x7F", 4));
             return good + bad;
         }(),
         1, 1},
        {"a page no file could reach", good + Hand_Record(1, 0x7FFFFFFF, "x", "y"), 1, 1},
        {"a negative length",
         [&] {
             std::string bad = Hand_Record(1, 0, "x", "y");
             // The same four bytes now read as -2, which would turn into a huge size if taken as
             // unsigned.
             bad.replace(1 + 7 * 4 + 3 + 8 + 1, 4, std::string("\xFE\xFF\xFF\xFF", 4));
             return good + bad;
         }(),
         1, 1},
    };
    for (const Case& c : cases) {
        // A correct head comes before each case, so only the records can end the reading.
        Write_Saved_Bytes(path, Hand_Head() + c.records);
        plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
        report->LoadReport(path);
        EXPECT_EQ(report->Element_Count(), c.elements) << c.name;
        EXPECT_EQ(report->PageCount(), c.pages) << c.name;
        const O_Element* first = report->Pages().Get_Item(0)->Get_Element(0);
        EXPECT_EQ(first->Element_Type(), etText) << c.name;
        EXPECT_NE(dynamic_cast<const O_Text_Element*>(first), nullptr) << c.name;
        EXPECT_EQ(first->Caption.AText(), "المجموع") << c.name;
        EXPECT_EQ(first->Alignment(), haRight) << c.name;
        EXPECT_EQ(first->Row_No(), 4) << c.name;
        EXPECT_EQ(first->Arabic_Value().AsText(), "12") << c.name;
    }
    // A head alone gives no page; a missing file raises the file error.
    Write_Saved_Bytes(path, Hand_Head());
    plat::Owned<O_Report> empty(plat::Make<O_Report>(nullptr));
    empty->LoadReport(path);
    EXPECT_EQ(empty->PageCount(), 0);
    EXPECT_THROW(empty->LoadReport(Saved_Test_Path("missing.RPT")), std::runtime_error);
}

TEST(Report_Page_Pictures, NamesAndExactlyTheReportsPagesInPageOrder) {
    // Backslashes become slashes and the extension gives way to the page number, so INV.txt with
    // page 1 ends in INV_1.PNG.
    EXPECT_EQ(Report_Picture_File_Name("C:\\TMP\\INV.txt", 1), "C:/TMP/INV_1.PNG");
    // A dotted folder stays whole.
    EXPECT_EQ(Report_Picture_File_Name("/srv/qzv.2/RepImg/100", 0), "/srv/qzv.2/RepImg/100_0.PNG");

    // The dot in the folder name checks that a base without an extension, such as 1, is not cut at
    // the folder's dot.
    const std::filesystem::path dir = test::temp_folder() / "Rep.Img";
    std::filesystem::create_directories(dir);
    // Reports 1, 100 and 1000 side by side; report 1 has eleven pages; other names around.
    for (int page = 0; page <= 10; ++page)
        Write_Saved_Bytes((dir / ("1_" + std::to_string(page) + ".PNG")).string(),
                          "page " + std::to_string(page));
    // Near misses for report 1: numbers that merely begin with 1, a page that is no number or is
    // absent, and a further extension after .PNG.
    for (const char* other :
         {"100_0.PNG", "1000_0.PNG", "1000_1.PNG", "1_x.PNG", "1_2.PNG.bak", "1_.PNG", "11_0.PNG"})
        Write_Saved_Bytes((dir / other).string(), "other");
    const std::string base = (dir / "1").string();
    const std::vector<std::string> files = Report_Picture_Files(base);
    // Eleven pages are needed to tell page order from text order, in which 1_10.PNG would come
    // before 1_2.PNG.
    ASSERT_EQ(files.size(), 11U);
    for (int page = 0; page <= 10; ++page)
        EXPECT_EQ(std::filesystem::path(files[page]).filename(),
                  "1_" + std::to_string(page) + ".PNG");
    ASSERT_EQ(Report_Picture_Files((dir / "100").string()).size(), 1U);
    ASSERT_EQ(Report_Picture_Files((dir / "1000").string()).size(), 2U);

    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    // More pages than there are pictures, so loading must also take the count down, from 20 to 11.
    report->Pages().Set_Pages_Count(20);
    // No such .RPT file exists in the folder; the name alone leads to the pictures.
    report->Load_Report_From_Images(base + ".RPT");
    EXPECT_EQ(report->Print_Device(), pdImage);
    ASSERT_EQ(report->PageCount(), 11);
    EXPECT_EQ(report->Current_Page(), 0);
    EXPECT_EQ(report->Page_Pictures()[2], "page 2");
    EXPECT_EQ(report->Page_Pictures()[10], "page 10");
}

}  // namespace
}  // namespace qzv
