// A laid-out report exported to a PDF file (see report_to_pdf.h).
#include "output/desktop/report_to_pdf.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/code_page.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "output/pdf_pictures.h"
#include "output/pdf_writer.h"
#include "output/pictures_to_pdf.h"
#include "platform/gui/canvas.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/desktop/report_exports.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// Exports a laid-out report to a PDF file in one of two ways. Report_To_PDF settles the file name,
// then has the elements written as text, lines and pictures if the report's language is LATIN and
// its texts fit the fonts' encoding; otherwise whole pages are rendered and stored as images.
// For_Visible_Elements serves both the encoding check and the text path. It visits pages in
// ascending order, and the text path needs that order because it can only add pages going forward.
template <typename Each>
void For_Visible_Elements(const O_CustomReport& report, Each each) {
    for (int p = 0; p < report.PageCount(); ++p) {
        const O_Rep_Page* page = report.Pages().Get_Item(p);
        for (int i = 0; i < page->Element_Count(); ++i)
            if (const O_Element* e = page->Get_Element(i); e->Is_Visible() == Logic_True)
                each(p, *e);
    }
}

// Whether every text of the report has its character in Windows-1252, the fonts' encoding.
bool Texts_Fit_Writer(const O_CustomReport& report) {
    bool fit = true;
    std::string ignored;
    For_Visible_Elements(report, [&](int, const O_Element& e) {
        // Once one text fails, fit stays false and later texts are not converted. Lines and
        // pictures are passed over, as they are not written as text.
        if (fit && e.Element_Type() != etLine && e.Element_Type() != etPicture)
            fit = Utf8_To_Windows_1252(e.Get_Exported_Text(), ignored);
    });
    return fit;
}

// The picture as the writer takes it: BMP and JPEG as they are, other formats as a bitmap.
std::string Writer_Picture(const std::string& bytes) {
    if (Pdf_Picture_Kind(bytes) != T_Pdf_Picture_Kind::none) return bytes;
    plat::Bitmap bitmap;
    std::string converted;
    // Bytes that cannot be loaded or saved as a bitmap give an empty string, which makes the
    // caller leave the picture out.
    if (!bitmap.Load_From_Bytes(bytes) || !bitmap.Save_To_Bytes(converted)) return {};
    return converted;
}

void Report_Text_Path(O_CustomReport& report, const std::string& file) {
    plat::Owned<TPrintPDF> writer(plat::Make<TPrintPDF>(nullptr));
    writer->FileName = file;
    // The pages as high as the report's, so that nothing lower than 792 falls off them.
    if (report.ReportHeight() > 0) writer->PageHeight = report.ReportHeight();
    writer->BeginDoc();
    int widest = writer->PageWidth;
    // Text widths are measured as the screen measures them.
    plat::Bitmap measure(1, 1);
    Report_Canvas_Painter canvas(measure.Canvas_());
    int current = 0;
    For_Visible_Elements(report, [&](int page, const O_Element& e) {
        // Catches up to the element's page, so pages without visible elements keep their place:
        // going from page 0 to page 2 calls NewPage twice.
        for (; current < page; ++current) writer->NewPage();
        const T_Rect r = e.AdjustedRect(0, 0);
        // The page width only grows, to 5 beyond the element's right edge: from a width of 600, an
        // element ending at 640 makes it 645, and one ending at 643 then changes nothing.
        if (r.right > widest) {
            widest = r.right + 5;
            writer->PageWidth = r.right + 5;
        }
        writer->Set_Font(e.Font.Name, e.Font.Style, e.Font.Size);
        if (e.Element_Type() == etLine) {
            const auto* line = dynamic_cast<const O_Line_Element*>(&e);
            // An element that is not an O_Line_Element counts as ldNone and is drawn like any
            // other remaining direction, from the top left to the bottom right corner.
            const T_Line_Direction direction = line != nullptr ? line->Line_Align : ldNone;
            if (direction == ldHorizontal)
                writer->DrawLine(r.left, r.top - 10, r.right, r.top - 10);
            else if (direction == ldVertical)
                writer->DrawLine(r.left, r.top, r.left, r.bottom);
            else
                writer->DrawLine(r.left, r.top, r.right, r.bottom);
        } else if (e.Element_Type() == etPicture) {
            // The element arrives as const, and the cast gives access to Arabic_Value; the
            // stream's bytes are only read. A null stream ends as an empty picture and is skipped.
            T_Stream* stream = const_cast<O_Element&>(e).Arabic_Value().Asstream();
            const std::string picture =
                stream != nullptr ? Writer_Picture(stream->Bytes()) : std::string();
            if (!picture.empty()) writer->DrawBitmap(r.left, r.top, picture);
        } else {
            const std::string text = e.Get_Exported_Text();
            if (!text.empty()) {
                // The text is placed by its own rectangle, measured on the one-pixel canvas, and
                // not by the element's box r.
                const T_Rect at = e.Get_Text_Rect(&canvas);
                writer->TextOut(at.left, at.top, text);
            }
        }
    });
    // Adds the empty pages after the last visible element: with 3 pages and nothing visible after
    // page 0, two more are made.
    for (; current < report.PageCount() - 1; ++current) writer->NewPage();
    writer->EndDoc();
}

void Report_Picture_Path(O_CustomReport& report, const std::string& file) {
    std::vector<plat::Bitmap> pages;
    Save_Report2Images(report, 1, 1, pages);
    std::vector<std::string> pictures;
    pictures.reserve(pages.size());
    for (plat::Bitmap& page : pages) {
        std::string bytes;
        if (page.Save_To_Bytes(bytes)) pictures.push_back(std::move(bytes));
    }
    // The encoded bytes are all that is needed from here on, so the bitmaps are released before
    // the PDF is built.
    pages.clear();
    std::string written;
    Images_To_PDF(report.ReportWidth(), report.ReportHeight(), pictures, file, written);
}

}  // namespace

void Report_To_PDF(O_CustomReport& Report, const std::string& FileName, std::string& ResultName) {
    std::string file;
    // A blank name selects a temporary file of the report's session, and its folder is created if
    // needed. A given name has its extension changed to PDF, so the caller must look for the file
    // under ResultName, not FileName.
    if (Trim_View(FileName).empty()) {
        file = Slash_Path(Get_Session_Temp_File_Name(Report.session_id(), ".PDF"));
        Force_File_Dir(file);
    } else {
        file = Change_File_Ext(FileName, "PDF");
    }
    ResultName = file;
    // The language is tested first, so the texts of a report in another language are not scanned
    // at all.
    if (Report.Language() == LATIN && Texts_Fit_Writer(Report))
        Report_Text_Path(Report, file);
    else
        Report_Picture_Path(Report, file);
}

}  // namespace qzv
