// The printer and the page picture as print-layout devices.
#include "output/desktop/layout_devices_desktop.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/field_records.h"
#include "data/file_helpers.h"
#include "output/desktop/barcode.h"
#include "output/desktop/qr_pictures.h"
#include "output/pictures_to_pdf.h"
#include "platform/gui/application.h"
#include "platform/gui/pictures.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"

namespace qzv {

namespace {

// The system's PDF writer by default: a page of the file for each picture, keeping its size.
bool Write_Pages_With_PDF_Writer(const std::vector<std::string>& pages, const std::string& path) {
    // A std::exception thrown while the file is written ends here as false, because callers of a
    // T_Layout_Pages_To_PDF test a result and do not catch.
    try {
        std::string written;
        Images_To_PDF(0, 0, pages, path, written);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The writer is held in a function's static so that it exists from the first call on, whoever
// makes it. The reference lets Set_Layout_Pages_To_PDF replace it for every later
// Write_Kept_Pages_PDF.
T_Layout_Pages_To_PDF& Pages_To_PDF() {
    static T_Layout_Pages_To_PDF writer = Write_Pages_With_PDF_Writer;
    return writer;
}

plat::Rect To_Rect(const Layout_Rect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// Each letter of Styles switches on one style, in any order: "BU" gives bold and underlined. Other
// characters, small letters included, are passed over.
plat::Font To_Font(const Layout_Font& font) {
    plat::Font out;
    out.Name = font.Name;
    out.Size = font.Size;
    out.Color_ = font.Color;
    for (char c : font.Styles) {
        if (c == 'B') out.Set(plat::font_style::bold, true);
        if (c == 'I') out.Set(plat::font_style::italic, true);
        if (c == 'U') out.Set(plat::font_style::underline, true);
        if (c == 'S') out.Set(plat::font_style::strike_out, true);
    }
    return out;
}

}  // namespace

// An empty function is accepted: Write_Kept_Pages_PDF then returns false without calling it.
void Set_Layout_Pages_To_PDF(T_Layout_Pages_To_PDF writer) { Pages_To_PDF() = std::move(writer); }

std::unique_ptr<Layout_Device> Make_Layout_Device(T_Printing_Device kind) {
    if (kind == pdFile || kind == pdPDF) return std::make_unique<Layout_Page_Picture>();
    return std::make_unique<Layout_Printer>();
}

void Install_Layout_Devices() { Set_Layout_Device_Maker(Make_Layout_Device); }

// Multiplying before the integer division keeps the tenths of 25.4: 600 pixels per inch give 6000
// / 254 = 23, not 24. Below 26 pixels per inch the result is 0.
int Printer_Pixels_Per_Mm(int pixels_per_inch) { return pixels_per_inch * 10 / 254; }

// Rounding matters at screen resolutions: 96 / 25.4 is 3.78 and gives 4, where the printer's
// truncation would give 3.
int Screen_Pixels_Per_Mm(int pixels_per_inch) {
    return static_cast<int>(std::lround(pixels_per_inch / 25.4));
}

// The brush is set at each call because the canvas keeps what the last call left there, such as
// the clear style of Draw_Text.
void Layout_Canvas_Device::Frame_Rect(const Layout_Rect& r) {
    plat::Canvas& canvas = Canvas();
    canvas.brush = {plat::color::black, plat::Brush_Style::solid};
    canvas.Frame_Rect(To_Rect(r));
}

void Layout_Canvas_Device::Fill_Rect(const Layout_Rect& r, int color) {
    plat::Canvas& canvas = Canvas();
    canvas.brush = {color, plat::Brush_Style::solid};
    canvas.Fill_Rect(To_Rect(r));
}

void Layout_Canvas_Device::Draw_Text(const Layout_Rect& r, const std::string& text,
                                     const Layout_Font& font, char alignment, bool right_to_left) {
    plat::Canvas& canvas = Canvas();
    canvas.font = To_Font(font);
    // With a clear brush the text leaves what lies beneath it visible, so a filled box drawn first
    // stays whole behind its caption.
    canvas.brush.Style = plat::Brush_Style::clear;
    unsigned flags = plat::text_flags::word_break | plat::text_flags::no_prefix;
    // Every letter other than 'R' and 'L' centres the text. The reading direction is a separate
    // flag and does not change the side chosen here.
    flags |= alignment == 'R'   ? plat::text_flags::right
             : alignment == 'L' ? plat::text_flags::left
                                : plat::text_flags::center;
    if (right_to_left) flags |= plat::text_flags::rtl_reading;
    plat::Rect rect = To_Rect(r);
    canvas.Draw_Text(rect, text, flags);
}

void Layout_Canvas_Device::Draw_Picture_Bytes(const Layout_Rect& r, const std::string& bytes) {
    plat::Picture picture;
    // Bytes that do not load as a picture draw nothing, and the layout goes on.
    if (picture.Load_From_Bytes(bytes)) picture.Draw(Canvas(), To_Rect(r));
    Extend_To(r.Right, r.Bottom);
}

void Layout_Canvas_Device::Draw_Picture_File(const Layout_Rect& r, const std::string& path) {
    plat::Picture picture;
    if (picture.Load_From_File(path)) picture.Draw(Canvas(), To_Rect(r));
    Extend_To(r.Right, r.Bottom);
}

void Layout_Canvas_Device::Draw_Symbol(const Layout_Rect& r, const Layout_Symbol_Request& symbol) {
    const plat::Rect rect = To_Rect(r);
    // The page grows before the symbol is drawn, since pixels put outside the bitmap would be
    // lost.
    Extend_To(r.Right, r.Bottom);
    if (symbol.Kind == "BARCODE") {
        T_Barcode_Item item;
        item.Type = symbol.Barcode_Type;
        item.Text = symbol.Text;
        item.Ratio = symbol.Ratio;
        item.Settings_File = symbol.Settings_File;
        // A text the symbology refuses draws nothing, as an empty value would.
        try {
            Draw_Barcode_Item(Canvas(), rect, item);
        } catch (const Error&) {
        }
    } else if (symbol.Kind == "QR_KSA") {
        O_Flds fields;
        // The entries become fields named by their place, counted from 1: the first is "1", the
        // third "3". Their order in the request therefore matters.
        for (std::size_t i = 0; i < symbol.Entries.size(); ++i)
            fields.Add_Text_Fld(std::to_string(i + 1), symbol.Entries[i]);
        Draw_Ksa_QR_Item(Canvas(), rect, fields);
    } else {
        // Any kind other than the two above is drawn as a plain QR symbol of the text.
        Draw_QR_Item(Canvas(), rect, symbol.Text);
    }
}

// One pixel is a placeholder until Set_Page_Size gives the page its real size.
Layout_Page_Picture::Layout_Page_Picture() : page_(1, 1) {}

void Layout_Page_Picture::Set_Page_Size(int width, int height) {
    // A zero or negative size is raised to 1. The clearing that follows is needed because resizing
    // whitens only the added part, not what was already drawn.
    page_.set_Size(std::max(width, 1), std::max(height, 1));
    Clear_Page();
}

int Layout_Page_Picture::Pixels_Per_Mm_X() const {
    return Screen_Pixels_Per_Mm(plat::Screen::Instance().DPI_X());
}

int Layout_Page_Picture::Pixels_Per_Mm_Y() const {
    return Screen_Pixels_Per_Mm(plat::Screen::Instance().DPI_Y());
}

// Only the encoded copy is stored; page_ keeps its drawing, so Clear_Page has to run before the
// next page is drawn.
void Layout_Page_Picture::Keep_Page_For_PDF() {
    plat::Picture picture;
    std::string bytes;
    if (picture.Assign_Jpeg(page_) && picture.Save_To_Bytes(bytes))
        kept_.push_back(std::move(bytes));
}

bool Layout_Page_Picture::Save_Page_PNG(const std::string& path) {
    Force_File_Dir(path);
    return page_.Save_To_PNG(path);
}

// Whitens the page at its present size: one that Extend_To has enlarged stays large until
// Set_Page_Size is called.
void Layout_Page_Picture::Clear_Page() {
    page_.Canvas_().brush = {plat::color::white, plat::Brush_Style::solid};
    page_.Canvas_().Fill_Rect({0, 0, page_.Width(), page_.Height()});
}

// The kept pages are not dropped after writing, so a second call on the same device writes them
// again, followed by those kept since.
bool Layout_Page_Picture::Write_Kept_Pages_PDF(const std::string& path) {
    return Pages_To_PDF() && Pages_To_PDF()(kept_, path);
}

// The page only grows, each side by itself: 800 x 1000 extended to (900, 500) becomes 900 x 1000.
void Layout_Page_Picture::Extend_To(int right, int bottom) {
    // The new part of the picture is white (Bitmap::set_Size).
    if (right > page_.Width() || bottom > page_.Height())
        page_.set_Size(std::max(right, page_.Width()), std::max(bottom, page_.Height()));
}

bool Layout_Printer::Begin_Doc() { return Begin_Print_Doc(); }

void Layout_Printer::End_Doc() {
    End_Print_Doc();
    // The orientation set for this document does not carry over to the next print.
    Program_Printer().set_Landscape(false);
}

// Belongs before Begin_Doc, as printing is aborted before the orientation changes.
void Layout_Printer::Set_Landscape(bool landscape) {
    Abort_Printing();
    Program_Printer().set_Landscape(landscape);
}

// The number is ignored and the answer is false, where the page picture answers true.
bool Layout_Printer::Set_Copies(int) { return false; }

// The size is asked of the printer at each call, so a value read before Set_Landscape should not
// be reused after it.
int Layout_Printer::Page_Width() const { return Program_Printer().PageWidth(); }
int Layout_Printer::Page_Height() const { return Program_Printer().PageHeight(); }

// Both axes use the printer's single resolution, so a millimetre has the same number of pixels
// across and down.
int Layout_Printer::Pixels_Per_Mm_X() const {
    return Printer_Pixels_Per_Mm(Program_Printer().PixelsPerInch());
}

int Layout_Printer::Pixels_Per_Mm_Y() const {
    return Printer_Pixels_Per_Mm(Program_Printer().PixelsPerInch());
}

void Layout_Printer::New_Printer_Page() { Program_Printer().NewPage(); }

// The device holds no canvas of its own: all Layout_Printer objects draw on the program's one
// printer.
plat::Canvas& Layout_Printer::Canvas() { return Program_Printer().Canvas_(); }

}  // namespace qzv
