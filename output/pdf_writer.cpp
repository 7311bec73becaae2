// The PDF writer. Objects are numbered in the order they are written: 1 the information
// dictionary; 2k and 2k + 1 page k's content stream and its length; then, at the end, with P
// pages and N pictures: 2P + 2 the outline root, 2P + 3 .. 2P + 16 the fonts, 2P + 17 the page
// tree, 2P + 18 the resources, the pictures, the page objects and the catalogue.
#include "output/pdf_writer.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "core/code_page.h"
#include "output/pdf_pictures.h"

namespace qzv {

namespace {

// Two bytes long, and the cross-reference table depends on it: each entry must be exactly 20
// bytes, 18 of text and these two.
constexpr const char* pdf_eol = "\r\n";

constexpr const char* pdf_base_fonts[] = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Symbol",      "ZapfDingbats"};
// The object numbers in EndDoc build on this count: the fonts start at 2P + 3, so 14 of them put
// the page tree at 2P + 17. A change here has to move those numbers too.
constexpr int pdf_font_count = 14;

std::string Pdf_Num(long long n) { return std::to_string(n); }

// A PDF literal string's contents: the text in Windows-1252 with "\", "(" and ")" escaped.
std::string Pdf_Literal(const std::string& text) {
    // Escaping works on the converted bytes, which are what a PDF reader sees: a(b becomes a\(b.
    // An unescaped bracket without its partner would shift the end of the string and spoil the
    // object.
    std::string bytes;
    Utf8_To_Windows_1252(text, bytes);
    std::string escaped;
    escaped.reserve(bytes.size());
    for (char c : bytes) {
        if (c == '\\' || c == '(' || c == ')') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The local time as YYYYMMDDHHmmSS.
std::string Pdf_Creation_Time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Fourteen digits and the closing zero fit in 16 bytes. tm_year counts from 1900 and tm_mon
    // from 0, so both are corrected below.
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// A picture object's head and data, without its object line.
std::string Pdf_Picture_Object(int width, int height, const char* color_space, const char* filter,
                               const char* decode, int number, const std::string& data) {
    // A null `filter` means raw pixels and a null `decode` the normal range of values. `number`
    // must be the picture's place in pictures_, counted from 1, because the page content and the
    // resources refer to it by that name. The line end after the data is not part of /Length.
    std::string o;
    o += std::string("<< /Type /XObject") + pdf_eol;
    o += std::string("/Subtype /Image") + pdf_eol;
    o += "/Width " + Pdf_Num(width) + pdf_eol;
    o += "/Height " + Pdf_Num(height) + pdf_eol;
    o += std::string("/ColorSpace /") + color_space + pdf_eol;
    o += std::string("/BitsPerComponent 8") + pdf_eol;
    if (filter != nullptr) o += std::string("/Filter /") + filter + pdf_eol;
    if (decode != nullptr) o += std::string("/Decode [") + decode + "]" + pdf_eol;
    o += "/Length " + Pdf_Num(static_cast<long long>(data.size())) + pdf_eol;
    o += "/Name /Im" + Pdf_Num(number) + pdf_eol;
    o += std::string(">>") + pdf_eol;
    o += std::string("stream") + pdf_eol;
    o += data;
    o += pdf_eol;
    o += std::string("endstream") + pdf_eol;
    return o;
}

}  // namespace

// EndDoc clears started_, so drawing after it throws until BeginDoc is called again.
void TPrintPDF::require_document() const {
    if (!started_) throw std::logic_error("PDF writer: no document begun");
}

// Operators gather in page_ rather than in the document, because close_page needs the whole page
// to write its length.
void TPrintPDF::line(const std::string& text) {
    page_ += text;
    page_ += pdf_eol;
}

// The number follows from how many objects came before, so the order of calls fixes every
// reference in the file. The offset is taken before the object line is added, as the
// cross-reference table must point at that line. `body` has to end with a line end so that endobj
// stands on its own line.
void TPrintPDF::add_object(const std::string& body) {
    const int number = static_cast<int>(offsets_.size()) + 1;
    offsets_.push_back(document_.size());
    document_ += Pdf_Num(number) + " 0 obj" + pdf_eol;
    document_ += body;
    document_ += std::string("endobj") + pdf_eol;
}

// Starts page 1 at once and drops any document not yet ended. The information dictionary is
// written here, so Producer, TITLE and the other texts must be set before this call; it must be
// the first object because the trailer names it as object 1.
void TPrintPDF::BeginDoc() {
    started_ = true;
    page_count_ = 1;
    document_.clear();
    offsets_.clear();
    page_.clear();
    pictures_.clear();
    document_ += std::string("%PDF-1.4") + pdf_eol;
    std::string info = std::string("<<") + pdf_eol;
    info += "/Producer (" + Pdf_Literal(Producer) + ")" + pdf_eol;
    info += "/Author (" + Pdf_Literal(Author) + ")" + pdf_eol;
    info += "/CreationDate (D:" + Pdf_Creation_Time() + ")" + pdf_eol;
    info += "/Creator (" + Pdf_Literal(Creator) + ")" + pdf_eol;
    info += "/Keywords (" + Pdf_Literal(Keywords) + ")" + pdf_eol;
    info += "/Subject (" + Pdf_Literal(Subject) + ")" + pdf_eol;
    info += "/Title (" + Pdf_Literal(TITLE) + ")" + pdf_eol;
    info += std::string("/ModDate ()") + pdf_eol;
    info += std::string(">>") + pdf_eol;
    add_object(info);
}

void TPrintPDF::close_page() {
    // The stream takes the next number and its length the one after. On page 1 only the
    // information dictionary exists, so 1 + 2 = 3 is the length object and 2 the stream.
    const int length_number = static_cast<int>(offsets_.size()) + 2;
    std::string stream = "<< /Length " + Pdf_Num(length_number) + " 0 R" + pdf_eol;
    stream += std::string(" >>") + pdf_eol;
    stream += std::string("stream") + pdf_eol;
    stream += page_;
    stream += std::string("endstream") + pdf_eol;
    add_object(stream);
    // Every line in page_ carries its own line end, so endstream begins a new line and the length
    // counts exactly the bytes of page_.
    add_object(Pdf_Num(static_cast<long long>(page_.size())) + pdf_eol);
    page_.clear();
}

// Finishes the current page and counts the next one; EndDoc closes the last, so pages and closed
// streams match in the end.
void TPrintPDF::NewPage() {
    require_document();
    close_page();
    ++page_count_;
}

int TPrintPDF::Add_new_page() {
    NewPage();
    return page_count_;
}

// Works out all object numbers first, since the page tree and the resources refer to objects
// written after them. The add_object calls below must keep to that order. With 2 pages and 1
// picture: outline 6, fonts 7 to 20, page tree 21, resources 22, picture 23, pages 24 and 25,
// catalogue 26.
void TPrintPDF::EndDoc() {
    require_document();
    close_page();
    const int pages = page_count_;
    const int pictures = static_cast<int>(pictures_.size());
    const int first_font = 2 * pages + 3;
    const int page_tree = 2 * pages + 17;
    const int resources = 2 * pages + 18;
    const int first_picture = 2 * pages + 19;
    const int first_page = first_picture + pictures;
    const int catalogue = first_page + pages;

    add_object(std::string("<< /Type /Outlines") + pdf_eol + "/Count 0" + pdf_eol + ">>" + pdf_eol);
    for (int f = 0; f < pdf_font_count; ++f)
        add_object(std::string("<< /Type /Font") + pdf_eol + "/Subtype /Type1" + pdf_eol +
                   "/Name /F" + Pdf_Num(f + 1) + pdf_eol + "/BaseFont /" + pdf_base_fonts[f] +
                   pdf_eol + "/Encoding /WinAnsiEncoding" + pdf_eol + ">>" + pdf_eol);
    std::string tree = std::string("<< /Type /Pages") + pdf_eol + "/Kids [" + pdf_eol;
    for (int p = 0; p < pages; ++p) tree += Pdf_Num(first_page + p) + " 0 R" + pdf_eol;
    tree += std::string("]") + pdf_eol + "/Count " + Pdf_Num(pages) + pdf_eol + ">>" + pdf_eol;
    add_object(tree);
    std::string res =
        std::string("<< /ProcSet [ /PDF /Text /ImageC]") + pdf_eol + "/XObject << " + pdf_eol;
    // One resource dictionary serves all pages, so each page can name each font and picture.
    for (int i = 0; i < pictures; ++i)
        res += "/Im" + Pdf_Num(i + 1) + " " + Pdf_Num(first_picture + i) + " 0 R" + pdf_eol;
    res += std::string(">>") + pdf_eol + "/Font << " + pdf_eol;
    for (int f = 0; f < pdf_font_count; ++f)
        res += "/F" + Pdf_Num(f + 1) + " " + Pdf_Num(first_font + f) + " 0 R " + pdf_eol;
    res += std::string(">>") + pdf_eol + ">>" + pdf_eol;
    add_object(res);
    // Pictures wait until now because their object numbers depend on the final page count. Each
    // one's memory is released once it is copied, so the document and the full set of pictures are
    // not held together.
    for (std::string& picture : pictures_) {
        add_object(picture);
        std::string().swap(picture);
    }
    // Page p, counted from 0, finds its content in object 2 * (p + 1). The page size is read here,
    // once for the whole document, while the drawing methods turn y round with the PageHeight of
    // their own call, so it should stay the same from the first drawing on.
    for (int p = 0; p < pages; ++p)
        add_object(std::string("<< /Type /Page") + pdf_eol + "/Parent " + Pdf_Num(page_tree) +
                   " 0 R" + pdf_eol + "/MediaBox [ 0 0 " + Pdf_Num(PageWidth) + " " +
                   Pdf_Num(PageHeight) + "]" + pdf_eol + "/Contents " + Pdf_Num(2 * (p + 1)) +
                   " 0 R" + pdf_eol + "/Resources " + Pdf_Num(resources) + " 0 R" + pdf_eol + ">>" +
                   pdf_eol);
    add_object(std::string("<< /Type /Catalog") + pdf_eol + "/Pages " + Pdf_Num(page_tree) +
               " 0 R" + pdf_eol + "/Outlines " + Pdf_Num(first_font - 1) + " 0 R" + pdf_eol + ">>" +
               pdf_eol);

    const std::size_t xref = document_.size();
    document_ += std::string("xref") + pdf_eol;
    // One more than the last object number, because the table begins with the free entry for
    // object 0.
    document_ += "0 " + Pdf_Num(catalogue + 1) + pdf_eol;
    document_ += std::string("0000000000 65535 f") + pdf_eol;
    for (std::size_t offset : offsets_) {
        // Ten digits, a blank, five digits, a blank and one letter make 18 characters; pdf_eol
        // brings the entry to 20.
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n", offset);
        document_ += entry;
        document_ += pdf_eol;
    }
    document_ += std::string("trailer") + pdf_eol;
    document_ += "<< /Size " + Pdf_Num(catalogue + 1) + pdf_eol;
    document_ += "/Root " + Pdf_Num(catalogue) + " 0 R" + pdf_eol;
    document_ += std::string("/Info 1 0 R") + pdf_eol + ">>" + pdf_eol;
    document_ +=
        std::string("startxref") + pdf_eol + Pdf_Num(static_cast<long long>(xref)) + pdf_eol;
    document_ += std::string("%%EOF") + pdf_eol;

    // The state is reset before the file is opened, so a failed write throws but leaves the writer
    // ready for BeginDoc. The built document is gone then.
    std::string written = std::move(document_);
    started_ = false;
    document_.clear();
    offsets_.clear();
    pictures_.clear();
    std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
    out.write(written.data(), static_cast<std::streamsize>(written.size()));
    out.close();
    // Tested after close, since buffered bytes may fail to reach the disk only at that point.
    if (!out) throw std::runtime_error("PDF file not written: " + FileName);
}

// The font name is ignored: the style picks one of the four Times faces, and styles other than
// bold and italic have no effect. Nothing is written to the page, as TextOut states the font with
// each text.
void TPrintPDF::Set_Font(const std::string&, TFontStyles Font_Style, int Font_Size) {
    const bool bold = (Font_Style & fsBold) != 0;
    const bool italic = (Font_Style & fsItalic) != 0;
    Font.Name = bold && italic ? poTimesBoldItalic
                : bold         ? poTimesBold
                : italic       ? poTimesItalic
                               : poTimesRoman;
    Font.Size = Font_Size;
}

void TPrintPDF::TextOut(int X, int Y, const std::string& Text) {
    require_document();
    // poMSSansSerif has no entry among the base fonts and takes /F1, Helvetica. For the others a
    // value of 8 gives /F9, Times-Roman.
    const int font = Font.Name == poMSSansSerif ? 1 : static_cast<int>(Font.Name) + 1;
    line("BT");
    line("/F" + Pdf_Num(font) + " " + Pdf_Num(Font.Size) + " Tf");
    // PDF measures y from the bottom of the page and callers from the top: with PageHeight 792, Y
    // 72 becomes 720. BT has just reset the text position, so Td counts from the page's origin.
    // The text's baseline lies at that height.
    line(Pdf_Num(X) + " " + Pdf_Num(static_cast<long long>(PageHeight) - Y) + " Td");
    line("(" + Pdf_Literal(Text) + ") Tj");
    line("ET");
}

void TPrintPDF::DrawLine(int x1, int y1, int x2, int y2) {
    require_document();
    line(Pdf_Num(x1) + " " + Pdf_Num(static_cast<long long>(PageHeight) - y1) + " m");
    line(Pdf_Num(x2) + " " + Pdf_Num(static_cast<long long>(PageHeight) - y2) + " l");
    line(Pdf_Num(LineWidth) + " w");
    line("S");
}

// The push comes first, so pictures_.size() is now the number the caller put in the object's
// /Name. The answer is 0 in every case.
int TPrintPDF::place_picture(int x, int y, int w, int h, std::string picture_object) {
    pictures_.push_back(std::move(picture_object));
    line("q");
    // A PDF picture fills a unit square, which this matrix stretches to w by h and moves to its
    // lower left corner. With PageHeight 792, y 100 and h 200 that corner is at 492. The q and Q
    // around it keep the scaling from reaching later drawing.
    line(Pdf_Num(w) + " 0 0 " + Pdf_Num(h) + " " + Pdf_Num(x) + " " +
         Pdf_Num(static_cast<long long>(PageHeight) - y - h) + " cm");
    line("/Im" + Pdf_Num(static_cast<long long>(pictures_.size())) + " Do");
    line("Q");
    return 0;
}

// The picture is decoded before the other overload checks for a document, so unreadable data
// throws Pdf_Picture_Error even when none is begun.
void TPrintPDF::DrawBitmap(int X, int Y, const std::string& ABitmap) {
    DrawBitmap(X, Y, Decode_Pdf_Picture(ABitmap));
}

void TPrintPDF::DrawBitmap(int X, int Y, const T_Rgb_Picture& ABitmap) {
    require_document();
    if (ABitmap.Empty() || ABitmap.rgb.size() != static_cast<std::size_t>(ABitmap.width) *
                                                     static_cast<std::size_t>(ABitmap.height) * 3)
        throw Pdf_Picture_Error("picture pixels do not match its size");
    // Eight screen inches over the page's width, 10.625 (85 / 8) over its height.
    const long long w = static_cast<long long>(ABitmap.width) * PageWidth / (Screen_PPI_X * 8LL);
    // At 96 dots an inch, 510 rows are half of 10.625 inches: 510 * 792 * 8 / (96 * 85) = 396,
    // half of a 792-point page. The division cuts off fractions.
    const long long h =
        static_cast<long long>(ABitmap.height) * PageHeight * 8 / (Screen_PPI_Y * 85LL);
    const int number = static_cast<int>(pictures_.size()) + 1;
    place_picture(X, Y, static_cast<int>(w), static_cast<int>(h),
                  Pdf_Picture_Object(ABitmap.width, ABitmap.height, "DeviceRGB", nullptr, nullptr,
                                     number, ABitmap.rgb));
}

// A JPEG goes into the PDF unchanged with only its header read; any other readable picture is
// decoded and stored as deflated RGB. Errors are thrown before place_picture, so a refused picture
// leaves the page and the numbering as they were.
int TPrintPDF::draw_Image2current_page(int x, int y, int w, int h, const std::string& Image) {
    require_document();
    // Zero stands for the full page side, separately for each direction, so the picture's
    // proportions are not kept.
    if (w == 0) w = PageWidth;
    if (h == 0) h = PageHeight;
    const int number = static_cast<int>(pictures_.size()) + 1;
    if (Pdf_Picture_Kind(Image) == T_Pdf_Picture_Kind::jpeg) {
        const T_Jpeg_Info info = Read_Jpeg_Info(Image);
        const char* space = info.components == 1   ? "DeviceGray"
                            : info.components == 4 ? "DeviceCMYK"
                                                   : "DeviceRGB";
        // DeviceRGB above is also the fallback for odd counts such as 2, which are turned away
        // here before the object is built.
        if (info.components != 1 && info.components != 3 && info.components != 4)
            throw Pdf_Picture_Error("JPEG picture of an unknown colour model");
        // Adobe's CMYK files hold the inks inverted.
        const char* decode = info.components == 4 && info.adobe ? "1 0 1 0 1 0 1 0" : nullptr;
        return place_picture(
            x, y, w, h,
            Pdf_Picture_Object(info.width, info.height, space, "DCTDecode", decode, number, Image));
    }
    const T_Rgb_Picture pixels = Decode_Pdf_Picture(Image);
    return place_picture(x, y, w, h,
                         Pdf_Picture_Object(pixels.width, pixels.height, "DeviceRGB", "FlateDecode",
                                            nullptr, number, Deflate_Bytes(pixels.rgb)));
}

}  // namespace qzv
