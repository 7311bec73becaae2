// Tests of the PDF writer: object numbers, offsets and the trailer as written, checked against the
// file and by qpdf; text, fonts and lines in the page content and read back by poppler; pictures
// raw, Flate-compressed and JPEG; a file that cannot be written.
#include "output/pdf_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/pdf_pictures.h"
#include "tests/output/pdf_test_support.h"

namespace qzv {
namespace {

using test::File_Bytes;
using test::Quoted;
using test::Run_Tool;

// The byte offsets of the cross-reference table (object 0 first, then the objects in order),
// found through startxref.
std::vector<std::size_t> Xref_Offsets(const std::string& pdf, std::size_t& xref) {
    // Searched from the end, as startxref stands in the last lines of the file. The 11 added below
    // is the length of the word with its CR LF.
    const std::size_t mark = pdf.rfind("startxref\r\n");
    xref = std::stoul(pdf.substr(mark + 11));
    std::vector<std::size_t> offsets;
    // An empty list tells the caller that startxref does not point at the table. The first test
    // checks the list's size before using it.
    if (pdf.compare(xref, 6, "xref\r\n") != 0) return offsets;
    // Passes over the line with the first object number and the count, so that the position is at
    // the entry of object 0.
    std::size_t at = pdf.find("\r\n", xref + 6) + 2;
    // The 8 passes over "xref", CR LF and "0 ", so the number read is the count of entries.
    const std::size_t count = std::stoul(pdf.substr(xref + 8));
    // Each entry is exactly 20 bytes long and begins with its ten-digit offset. Reading stops at
    // the blank after it.
    for (std::size_t i = 0; i < count; ++i, at += 20) offsets.push_back(std::stoul(pdf.substr(at)));
    return offsets;
}

// An object's text between its object line and "endobj".
std::string Object_Body(const std::string& pdf, int number) {
    std::size_t xref = 0;
    const std::vector<std::size_t> offsets = Xref_Offsets(pdf, xref);
    const std::string head = std::to_string(number) + " 0 obj\r\n";
    // The position comes from the table and not from a search, so a wrong offset spoils the body
    // and shows in the comparisons. A number beyond the table throws.
    const std::size_t start = offsets.at(static_cast<std::size_t>(number)) + head.size();
    return pdf.substr(start, pdf.find("endobj\r\n", start) - start);
}

// The data of page k's content stream.
std::string Page_Content(const std::string& pdf, int page) {
    // Object 1 is the document information. Each page then takes two numbers, its content and the
    // length of that content: page 1 has 2 and 3, page 2 has 4 and 5.
    const std::string body = Object_Body(pdf, 2 * page);
    const std::size_t start = body.find("stream\r\n") + 8;
    // The end mark is searched from the back, so the same word inside the stream's data would not
    // cut it short.
    return body.substr(start, body.rfind("endstream\r\n") - start);
}

class Pdf_Writer_Test : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = test::temp_folder() / "writer.pdf";
        pdf_->FileName = file_.string();
    }
    std::string written() const { return File_Bytes(file_); }
    // A status other than 0 fails the test and shows what qpdf printed, as Run_Tool joins its
    // error output to the rest.
    void expect_qpdf_clean() const {
        const test::Tool_Result check = Run_Tool("qpdf --check " + Quoted(file_));
        EXPECT_EQ(check.status, 0) << check.output;
    }

    std::filesystem::path file_;
    plat::Owned<TPrintPDF> pdf_{plat::Make<TPrintPDF>(nullptr)};
};

TEST_F(Pdf_Writer_Test, ObjectsAreNumberedAndFoundThroughTheCrossReferenceTable) {
    struct Case {
        int pages{};
        int pictures{};
        // One more than the highest object number, because the entry of object 0 counts too.
        int size{};
        int page_tree{};
        std::vector<int> page_objects;
        int catalogue{};
    };
    const std::string dot = test::Bmp_Of(test::Gradient_Picture(2, 2));
    // With p pages the outline is object 2p + 2, the 14 fonts follow it, then come the page tree
    // and the resources, the pictures, the pages and the catalogue. For two pages and one picture:
    // outline 6, fonts 7 to 20, page tree 21, resources 22, picture 23, pages 24 and 25, catalogue
    // 26, size 27. A change in this order moves all the expected numbers.
    for (const Case& c : {Case{1, 0, 23, 19, {21}, 22}, Case{2, 1, 27, 21, {24, 25}, 26}}) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.pictures << " pictures");
        pdf_->BeginDoc();
        if (c.pictures > 0) pdf_->TextOut(10, 10, "first");
        for (int p = 2; p <= c.pages; ++p) pdf_->NewPage();
        // The picture lands on the last page, while the text went to the first, so neither content
        // stream is empty in this case.
        for (int i = 0; i < c.pictures; ++i) pdf_->DrawBitmap(0, 0, dot);
        EXPECT_EQ(pdf_->PageNumber(), c.pages);
        pdf_->EndDoc();
        const std::string pdf = written();
        expect_qpdf_clean();

        std::size_t xref = 0;
        const std::vector<std::size_t> offsets = Xref_Offsets(pdf, xref);
        // Must hold before the loop below, which indexes the offsets up to this size.
        ASSERT_EQ(offsets.size(), static_cast<std::size_t>(c.size)) << "startxref finds xref";
        // Object 0 is skipped, as it heads the list of free entries and has no text in the file.
        // The 8 is the length of " 0 obj" with its CR LF.
        for (int n = 1; n < c.size; ++n)
            EXPECT_EQ(pdf.compare(offsets[n], std::to_string(n).size() + 8,
                                  std::to_string(n) + " 0 obj\r\n"),
                      0)
                << "object " << n;
        EXPECT_NE(pdf.find("trailer\r\n<< /Size " + std::to_string(c.size) + "\r\n/Root " +
                           std::to_string(c.catalogue) + " 0 R\r\n/Info 1 0 R\r\n>>\r\n"),
                  std::string::npos);
        EXPECT_TRUE(pdf.ends_with("\r\n%%EOF\r\n"));

        std::string kids = "/Kids [\r\n";
        for (int page : c.page_objects) kids += std::to_string(page) + " 0 R\r\n";
        EXPECT_NE(
            Object_Body(pdf, c.page_tree).find(kids + "]\r\n/Count " + std::to_string(c.pages)),
            std::string::npos);
        // The first number after object 1 and the two objects of each page.
        const int outline = 2 * c.pages + 2;
        EXPECT_EQ(Object_Body(pdf, outline), "<< /Type /Outlines\r\n/Count 0\r\n>>\r\n");
        EXPECT_NE(Object_Body(pdf, outline + 1).find("/Name /F1\r\n/BaseFont /Helvetica\r\n"),
                  std::string::npos);
        // The last of the 14 fonts, so together with the check of F1 this fixes both ends of the
        // font block.
        EXPECT_NE(Object_Body(pdf, outline + 14)
                      .find("/BaseFont /ZapfDingbats\r\n"
                            "/Encoding /WinAnsiEncoding"),
                  std::string::npos);
        // The page names its content and resources by number. Only the first page is looked at,
        // hence the fixed 2.
        EXPECT_NE(Object_Body(pdf, c.page_objects[0])
                      .find("/MediaBox [ 0 0 612 792]\r\n/Contents 2 0 R\r\n/Resources " +
                            std::to_string(c.page_tree + 1) + " 0 R"),
                  std::string::npos);
        EXPECT_EQ(Object_Body(pdf, c.catalogue),
                  "<< /Type /Catalog\r\n/Pages " + std::to_string(c.page_tree) +
                      " 0 R\r\n/Outlines " + std::to_string(outline) + " 0 R\r\n>>\r\n");
        // Each length object holds the bytes of its stream, the CR LF after "stream" left out.
        for (int page = 1; page <= c.pages; ++page)
            EXPECT_EQ(Object_Body(pdf, 2 * page + 1),
                      std::to_string(Page_Content(pdf, page).size()) + "\r\n");
        if (c.pictures == 0) {
            EXPECT_EQ(Object_Body(pdf, 3), "0\r\n") << "an empty page";
            // Each line feed must follow a carriage return. This is asked only of the document
            // without pictures, since pixel data may hold the byte 10 anywhere.
            for (std::size_t i = 0; i < pdf.size(); ++i) {
                if (pdf[i] == '\n') {
                    EXPECT_EQ(pdf[i - 1], '\r') << "byte " << i;
                }
            }
        } else {
            // The name /Im1 in the resources must lead to the picture's own object, the one right
            // after the resources.
            EXPECT_NE(Object_Body(pdf, c.page_tree + 1).find("/Im1 23 0 R\r\n"), std::string::npos);
            EXPECT_TRUE(Object_Body(pdf, 23).starts_with("<< /Type /XObject\r\n"));
        }
    }
}

TEST_F(Pdf_Writer_Test, TextTakesTheTimesFontOfItsStyleAndIsReadBackInPlace) {
    pdf_->TITLE = "Sales (May) é";
    pdf_->BeginDoc();
    for (const auto& [style, font] : std::vector<std::pair<TFontStyles, std::string>>{
             {0, "/F9 "}, {fsBold, "/F10 "}, {fsItalic, "/F11 "}, {fsBold | fsItalic, "/F12 "}}) {
        // The font asked for is Arial, yet bold and italic alone choose among F9 to F12. Underline
        // is added each time to show that it does not change the choice.
        pdf_->Set_Font("Arial", style | fsUnderline, 11);
        // Font.Name counts from 0 and the resource names from 1, so F9 is expected as 8.
        EXPECT_EQ(pdf_->Font.Name + 1, std::stoi(font.substr(2))) << font;
    }
    pdf_->Set_Font("Arial", fsBold | fsItalic, 14);
    // Brackets and the backslash have a meaning in a PDF string and must be escaped. The last two
    // letters lie outside ASCII and must become the single WinAnsi bytes 0xE9 and 0x80.
    pdf_->TextOut(72, 50, "Sales (May) \\ é €");
    pdf_->Set_Font("Arial", 0, 10);
    pdf_->TextOut(300, 100, "Plain");
    pdf_->DrawLine(10, 20, 300, 20);
    pdf_->EndDoc();
    const std::string pdf = written();
    expect_qpdf_clean();
    // Callers measure from the top of the page and PDF from the bottom, so y is taken from 792: 50
    // becomes 742, 100 becomes 692, and the line at 20 becomes 772. The operators must follow the
    // order of the calls.
    EXPECT_EQ(Page_Content(pdf, 1),
              "BT\r\n/F12 14 Tf\r\n72 742 Td\r\n(Sales \\(May\\) \\\\ \xE9 \x80) Tj\r\nET\r\n"
              "BT\r\n/F9 10 Tf\r\n300 692 Td\r\n(Plain) Tj\r\nET\r\n"
              "10 772 m\r\n300 772 l\r\n1 w\r\nS\r\n");

    EXPECT_NE(Run_Tool("pdftotext " + Quoted(file_) + " -").output.find("Sales (May) \\ é €"),
              std::string::npos);
    const std::string info = Run_Tool("pdfinfo " + Quoted(file_)).output;
    // The title was given with brackets and an accented letter, so this also shows that the
    // information object escapes and encodes its texts.
    for (const char* line : {"Title:           Sales (May) é", "Producer:        QZV Zelvanes",
                             "Author:          QZV Zelvanes", "Creator:         QZV Zelvanes",
                             "Pages:           1", "Page size:       612 x 792 pts"})
        EXPECT_NE(info.find(line), std::string::npos) << line << "\n" << info;
    // The word's box: it starts at x 300 and its base line lies 100 points below the top.
    const std::string boxes = Run_Tool("pdftotext -bbox " + Quoted(file_) + " -").output;
    const std::size_t word = boxes.find(">Plain<");
    ASSERT_NE(word, std::string::npos) << boxes;
    // Only the opening tag of this word is kept, so that the attributes are not read from another
    // word.
    const std::string tag =
        boxes.substr(boxes.rfind("<word", word), word - boxes.rfind("<word", word));
    auto attribute = [&tag](const std::string& name) {
        // The added 2 passes over the equals sign and the opening quote.
        const std::size_t at = tag.find(name + "=\"") + name.size() + 2;
        return std::stod(tag.substr(at));
    };
    // The box is measured from the top of the page. A 10-point word on a base line at 100 reaches
    // up to about 90 and a little below 100, and the bounds leave room for the font poppler puts
    // in its place.
    EXPECT_NEAR(attribute("xMin"), 300, 0.5);
    EXPECT_GT(attribute("yMin"), 88);
    EXPECT_LT(attribute("yMin"), 100);
    EXPECT_GT(attribute("yMax"), 99);
    EXPECT_LT(attribute("yMax"), 106);
}

TEST_F(Pdf_Writer_Test, PicturesGoInRawFlateCompressedOrAsTheirJpegFile) {
    const T_Rgb_Picture wide = test::Gradient_Picture(768, 102);
    const T_Rgb_Picture small = test::Gradient_Picture(5, 3);
    const std::string jpeg = Encode_Jpeg(test::Gradient_Picture(12, 9));
    pdf_->BeginDoc();
    // 768 pixels at 96 a screen inch are eight inches: the page's width. 102 pixels span
    // 102 / (96 * 10.625) of its height: 79 points.
    pdf_->DrawBitmap(10, 20, test::Bmp_Of(wide));
    // A width and height of 0 mean the whole page, so the picture is stretched to 612 x 792.
    EXPECT_EQ(pdf_->draw_Image2current_page(0, 0, 0, 0, test::Bmp_Of(small)), 0);
    EXPECT_EQ(pdf_->draw_Image2current_page(50, 60, 120, 90, jpeg), 0);
    pdf_->EndDoc();
    const std::string pdf = written();
    expect_qpdf_clean();
    // The lower edge is 792 less the top and the height: 792 - 20 - 79 = 693 for the first
    // picture, 792 - 60 - 90 = 642 for the third. The q and Q around each one keep its scaling
    // from reaching the next.
    EXPECT_EQ(Page_Content(pdf, 1),
              "q\r\n612 0 0 79 10 693 cm\r\n/Im1 Do\r\nQ\r\n"
              "q\r\n612 0 0 792 0 0 cm\r\n/Im2 Do\r\nQ\r\n"
              "q\r\n120 0 0 90 50 642 cm\r\n/Im3 Do\r\nQ\r\n");
    // With one page the pictures start at object 21. DrawBitmap stores plain pixels, so the length
    // is 768 * 3 * 102 = 235008 bytes, while draw_Image2current_page compresses a bitmap and keeps
    // a JPEG as it is.
    EXPECT_NE(Object_Body(pdf, 21).find("/Length " + std::to_string(768 * 3 * 102) + "\r\n"),
              std::string::npos);
    EXPECT_NE(Object_Body(pdf, 22).find("/Filter /FlateDecode\r\n"), std::string::npos);
    EXPECT_NE(Object_Body(pdf, 23).find("/Filter /DCTDecode\r\n"), std::string::npos);

    // The pixels as poppler and qpdf read them.
    const std::vector<std::string> images = test::Image_List(file_);
    ASSERT_EQ(images.size(), 3U);
    for (const auto& [row, expected] : std::vector<std::pair<std::size_t, std::string>>{
             {0, "768 102 rgb 3 8 image"}, {1, "5 3 rgb 3 8 image"}, {2, "12 9 rgb 3 8 jpeg"}}) {
        // The first three columns are read only to get past them to the size, colour and encoding.
        std::istringstream fields(images[row]);
        std::string page, num, type, width, height, color, comp, bpc, enc;
        fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc;
        EXPECT_EQ(width + " " + height + " " + color + " " + comp + " " + bpc + " " + enc,
                  expected);
    }
    // "raw" gives the stream as stored, "filtered" after its filters are undone. A message from
    // qpdf would be joined to the bytes and fail the comparison.
    auto stream = [this](int object, const char* kind) {
        return Run_Tool("qpdf --show-object=" + std::to_string(object) + " --" + kind +
                        "-stream-data " + Quoted(file_))
            .output;
    };
    // Compared inside EXPECT_TRUE, so a failure does not print hundreds of thousands of bytes.
    EXPECT_TRUE(stream(21, "raw") == wide.rgb);
    EXPECT_TRUE(stream(22, "filtered") == small.rgb);
    EXPECT_TRUE(stream(23, "raw") == jpeg) << "the JPEG file goes in unchanged";
}

TEST_F(Pdf_Writer_Test, AFileThatCannotBeWrittenIsRaisedAndTheWriterStaysUsable) {
    // Drawing before BeginDoc is a mistake of the caller and has an error type other than that of
    // a failed write.
    EXPECT_THROW(pdf_->TextOut(0, 0, "no document"), std::logic_error);
    pdf_->FileName = (test::temp_folder() / "no_such_folder" / "x.pdf").string();
    pdf_->BeginDoc();
    pdf_->TextOut(10, 10, "lost");
    // BeginDoc and the drawing pass without complaint although the folder is missing; the failure
    // comes out at EndDoc.
    EXPECT_THROW(pdf_->EndDoc(), std::runtime_error);
    pdf_->FileName = file_.string();
    // The failed EndDoc must have closed the lost document, or this new start would not give a
    // correct file.
    pdf_->BeginDoc();
    pdf_->TextOut(10, 10, "kept");
    pdf_->EndDoc();
    expect_qpdf_clean();
    // Nothing drawn for the lost document may turn up in the next one.
    EXPECT_EQ(Page_Content(written(), 1).find("lost"), std::string::npos);
    // The same bad picture is tried twice: without an open document it raises a logic_error, and
    // after BeginDoc the picture error.
    EXPECT_THROW(pdf_->draw_Image2current_page(0, 0, 0, 0, "not a picture"), std::logic_error);
    pdf_->BeginDoc();
    EXPECT_THROW(pdf_->draw_Image2current_page(0, 0, 0, 0, "not a picture"), Pdf_Picture_Error);
}

}  // namespace
}  // namespace qzv
