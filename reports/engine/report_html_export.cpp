// The HTML export of a laid-out report and the HTML cell of an element (see
// report_html_export.h).
#include "reports/engine/report_html_export.h"

#include <cstdio>
#include <fstream>

#include "core/dir_files.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// Writes a laid-out report as a single HTML table. The export walks pages, then blocks, then rows,
// and asks each visible, exportable element for its own cell. Cells take alignment, colours and
// font from the element and go through the small helpers for colour digits, size codes and
// escaping. Everything gathers in one string that reaches the disk in a single write at the end.
// The pages must be laid out beforehand, because the walk reads them as they stand.
constexpr const char* crlf = "\r\n";
constexpr const char* row_open = "<TR VALIGN=\"top\" ALIGN=\"left\">";

const char* html_alignment(T_Hor_Alignment alignment) {
    switch (alignment) {
        case haRight:
            return "RIGHT";
        case haCenter:
            return "CENTER";
        default:
            return "LEFT";
    }
}

}  // namespace

// Red sits in the lowest byte of the colour, so the bytes are written from low to high: $80FFFF
// gives "ffff80". Eight characters hold the six digits and the terminator.
std::string Html_Color_Hex(TColor color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%.2x%.2x%.2x", static_cast<unsigned>(color & 0xFF),
                  static_cast<unsigned>((color >> 8) & 0xFF),
                  static_cast<unsigned>((color >> 16) & 0xFF));
    return hex;
}

// The first limit that is not exceeded wins, so the tests must stay in ascending order: 10 points
// gives "-1", 11 falls through to "0".
std::string Html_Font_Size_Code(int points) {
    if (points < 0) return "\"+5\"";
    if (points <= 8) return "\"-2\"";
    if (points <= 10) return "\"-1\"";
    if (points <= 12) return "\"0\"";
    if (points <= 14) return "\"+1\"";
    if (points <= 18) return "\"+2\"";
    if (points <= 24) return "\"+3\"";
    if (points <= 36) return "\"+4\"";
    return "\"+5\"";
}

// One pass over the source, so the ampersand of an entity just written is not escaped again. Bytes
// of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string Html_Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string O_Element::ExportReportToHTML(int Colspan, int RowSpan) const {
    std::string cell = "<TD ALIGN=\"";
    cell += html_alignment(Alignment());
    cell += "\" BGCOLOR=" + Html_Color_Hex(Color()) + " ";
    // Spans of 1 are the HTML default and are left out.
    if (Colspan > 1) cell += "COLSPAN=" + std::to_string(Colspan) + " ";
    cell += "HEIGHT=" + std::to_string(ARect().bottom - ARect().top) + " ";
    cell += "NOWRAP ";
    if (RowSpan > 1) cell += "ROWSPAN=" + std::to_string(RowSpan) + " ";
    cell += "VALIGN=\"MIDDLE\" >";
    cell += crlf;
    if (Font.Has(fsBold)) cell += "<B>";
    if (Font.Has(fsItalic)) cell += "<I>";
    if (Font.Has(fsUnderline)) cell += "<U>";
    if (Font.Has(fsStrikeOut)) cell += "<STRIKE>";
    // The face in quotes: a name with blanks ("MS Sans Serif") would otherwise end at its first.
    cell += "<FONT FACE=\"" + Html_Escape(Font.Name) + "\" SIZE=" + Html_Font_Size_Code(Font.Size) +
            " COLOR=" + Html_Color_Hex(Font.Color) + " >" + crlf;
    cell += Html_Escape(Get_Exported_Text()) + crlf;
    cell += "</FONT>";
    // Style tags close in the reverse of their opening order to keep the nesting valid.
    if (Font.Has(fsStrikeOut)) cell += "</STRIKE>";
    if (Font.Has(fsUnderline)) cell += "</U>";
    if (Font.Has(fsItalic)) cell += "</I>";
    if (Font.Has(fsBold)) cell += "</B>";
    cell += crlf;
    cell += "</TD>";
    cell += crlf;
    return cell;
}

void O_CustomReport::DirectExportReportToHTML(const std::string& file_name) const {
    if (Trim_View(file_name).empty()) return;
    std::string out;
    auto line = [&out](std::string_view text) {
        out.append(text);
        out += crlf;
    };
    line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">");
    line("<HTML>");
    line("<HEAD>");
    line("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");
    line("<TITLE>QZV Reports</TITLE>");
    line("</HEAD>");
    line("<BODY BGCOLOR=\"#" + Html_Color_Hex(Color()) + "\">");
    line("<TABLE ALIGN=LEFT BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=" +
         std::to_string(NetReportWidth()) + ">");
    for (int p = 0; p < PageCount(); ++p) {
        const O_Rep_Page* page = Pages().Get_Item(p);
        for (int b = 0; b < page->Block_Count(); ++b) {
            const O_Rep_Rows_Block* block = page->Get_Block(b);
            for (int r = 0; r < block->Row_Count(); ++r) {
                line(row_open);
                // A skipped element writes no placeholder cell, and a row with nothing to export
                // still gets its opening and closing tags.
                for (const O_Element* element : block->Get_Row_Info(r)->Elements) {
                    if (!element->CanExportToHTML() || element->Is_Visible() == Logic_False)
                        continue;
                    out += element->ExportReportToHTML(1, 1);
                }
                line("</TR>");
            }
        }
        // Eleven empty rows of height 13 follow each page, the last one included, leaving 143
        // pixels between pages.
        for (int i = 0; i < 11; ++i) {
            line(row_open);
            line("<TD ALIGN=\"LEFT\" HEIGHT=13></TD>");
            line("</TR>");
        }
    }
    line("</TABLE>");
    line("</BODY>");
    line("</HTML>");
    // Binary mode keeps the CRLF pairs as built, and an existing file is replaced.
    std::ofstream file(Slash_Path(file_name), std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    file.close();
    // Tested after the close, so a failed open, write or final flush all end in this exception.
    if (!file) throw File_Error("Cannot write file " + file_name);
}

}  // namespace qzv
