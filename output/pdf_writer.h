// The system's own PDF writer: a PDF 1.4 document built in memory, page by page, from text lines,
// straight lines and pictures at integer positions whose origin is the top-left corner of the
// page, y growing downwards. The document holds the information dictionary, one content stream a
// page with its length in an object of its own, an outline root, the fourteen standard fonts in
// WinAnsiEncoding, the page tree, one resource dictionary, the pictures, the page objects and the
// catalogue, then the cross-reference table and the trailer. Every line ends with CR LF. Text is
// written in Windows-1252, the code page of the fonts' encoding.
#pragma once

#include <string>
#include <vector>

#include "core/colors_and_fonts.h"
#include "platform/component/component.h"

namespace qzv {

struct T_Rgb_Picture;

// The fonts in the order of their resource names /F1 .. /F14; poMSSansSerif has no font object of
// its own and is written in Helvetica.
enum TPDFFontName {
    poHelvetica,
    poHelveticaBold,
    poHelveticaOblique,
    poHelveticaBoldOblique,
    poCourier,
    poCourierBold,
    poCourierOblique,
    poCourierBoldOblique,
    poTimesRoman,
    poTimesBold,
    poTimesItalic,
    poTimesBoldItalic,
    poSymbol,
    poZapfDingbats,
    poMSSansSerif
};

struct TPDFFont {
    TPDFFontName Name = poTimesRoman;
    int Size = 12;
};

class TPrintPDF : public plat::Component {
protected:
    using plat::Component::Component;

public:
    // Page size in points; the width and height at EndDoc are every page's media box.
    int PageWidth = 612;
    int PageHeight = 792;
    // The file EndDoc writes.
    std::string FileName;
    std::string TITLE;
    TPDFFont Font;
    int LineWidth = 1;
    std::string Author = "QZV Zelvanes";
    std::string Creator = "QZV Zelvanes";
    std::string Producer = "QZV Zelvanes";
    std::string Keywords;
    std::string Subject;
    // Kept for the callers that set it; the text and the lines are never compressed.
    bool Compress = false;
    // The screen's pixels per inch, by which DrawBitmap sizes a picture: eight inches of it span
    // the page's width and 10.625 inches its height.
    int Screen_PPI_X = 96;
    int Screen_PPI_Y = 96;

    // The pages so far (the open one included).
    int PageNumber() const { return page_count_; }

    // A new document with page 1 open; whatever an earlier one left is dropped.
    void BeginDoc();
    // Closes the open page and opens the next.
    void NewPage();
    // Closes the last page, writes the document to FileName and makes the writer ready for a
    // new BeginDoc. A file that cannot be written raises std::runtime_error.
    void EndDoc();

    // The current font becomes the Times font of the style (bold, italic, both or neither) at
    // the size in points; the name is not used.
    void Set_Font(const std::string& Font_name, TFontStyles Font_Style, int Font_Size);
    // One line of UTF-8 text whose base line starts at (X, Y), in the current font.
    void TextOut(int X, int Y, const std::string& Text);
    void DrawLine(int x1, int y1, int x2, int y2);
    // A picture (BMP or JPEG bytes, or pixels) with its top-left corner at (X, Y), written
    // uncompressed in 24-bit RGB and sized by the screen's pixels per inch.
    void DrawBitmap(int X, int Y, const std::string& ABitmap);
    void DrawBitmap(int X, int Y, const T_Rgb_Picture& ABitmap);
    // A picture placed at (x, y) in w by h points, w of 0 being the page's width and h of 0 its
    // height: a JPEG file goes into the document as it is (DCTDecode), a BMP file compressed with
    // Deflate (FlateDecode). Answers 0.
    int draw_Image2current_page(int x, int y, int w, int h, const std::string& Image);
    // Opens a new page, which becomes the current page; answers its number.
    int Add_new_page();

private:
    void require_document() const;
    void line(const std::string& text);
    void close_page();
    void add_object(const std::string& body);
    int place_picture(int x, int y, int w, int h, std::string picture_object);

    bool started_ = false;
    int page_count_ = 0;
    std::string document_;
    // Where each object begins, object 1 first.
    std::vector<std::size_t> offsets_;
    // The open page's content lines.
    std::string page_;
    // The pictures' objects without their object lines (their numbers are known at the end).
    std::vector<std::string> pictures_;
};

}  // namespace qzv
