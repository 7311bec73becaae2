// Page pictures of a saved report: their names and reading them back (see
// report_page_pictures.h).
#include "reports/engine/report_page_pictures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/dir_files.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "output/pdf_pictures.h"
#include "reports/engine/report_canvas.h"
#include "reports/engine/report_surface.h"

namespace qzv {

// Finds a saved report's page pictures by name, reads them whole into memory and paints them
// scaled where a page has no laid-out elements. Reading takes the sorted file list, fills
// F_Page_Pictures and gives F_Pages one empty page per picture, so one index serves both lists. It
// also sets the print device to pdImage, without which Paint_Page_Picture declines every page.
std::string Report_Picture_Base(std::string_view base) { return Remove_File_Ext(base); }

std::string Report_Picture_File_Name(std::string_view base, int page) {
    return Report_Picture_Base(base) + "_" + std::to_string(page) + ".PNG";
}

std::vector<std::string> Report_Picture_Files(std::string_view base) {
    const std::string cut = Slash_Path(Report_Picture_Base(base));
    const std::string::size_type slash = cut.rfind('/');
    const std::string prefix = (slash == std::string::npos ? cut : cut.substr(slash + 1)) + "_";
    std::vector<std::pair<long long, std::string>> found;
    for (const std::string& file : Get_Dir_Files(cut, prefix + "*")) {
        const std::string::size_type at = file.rfind('/');
        const std::string_view name =
            std::string_view(file).substr(at == std::string::npos ? 0 : at + 1);
        // The 4 is the length of ".PNG". Asking for more than prefix plus 4 leaves at least one
        // character for the number, so "100_.PNG" is skipped and the lengths below cannot wrap
        // around.
        if (name.size() <= prefix.size() + 4 || name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (Upper_Text(name.substr(name.size() - 4)) != ".PNG") continue;
        long long n = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
        // The whole middle part must be one number: for base 100, "100_2_1.PNG" stops at "_1" and
        // is skipped. A number too large for long long sets the error, and "-1" parses but fails
        // the last test.
        if (error != std::errc() || end != number.data() + number.size() || n < 0) continue;
        found.emplace_back(n, file);
    }
    // Pairs compare by number first, so 2 comes before 10; equal numbers, as from "_2" and "_02",
    // fall back to the file name.
    std::sort(found.begin(), found.end());
    std::vector<std::string> files;
    for (auto& entry : found) files.push_back(std::move(entry.second));
    return files;
}

bool Page_Picture_Size(const std::string& picture, int& width, int& height) {
    auto big_endian = [&picture](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(picture[at + i]);
        return v;
    };
    if (picture.size() >= 24 && picture.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        // The mask clears the top bit, so a damaged size cannot turn negative in the cast; a zero
        // is refused below.
        width = static_cast<int>(big_endian(16) & 0x7FFFFFFF);
        height = static_cast<int>(big_endian(20) & 0x7FFFFFFF);
        return width > 0 && height > 0;
    }
    // Damaged data makes the picture readers throw Pdf_Picture_Error, which ends as false here. A
    // bitmap is decoded in full just to learn its size.
    try {
        if (Pdf_Picture_Kind(picture) == T_Pdf_Picture_Kind::jpeg) {
            const T_Jpeg_Info info = Read_Jpeg_Info(picture);
            width = info.width;
            height = info.height;
            return true;
        }
        if (Pdf_Picture_Kind(picture) == T_Pdf_Picture_Kind::bitmap) {
            const T_Rgb_Picture pixels = Decode_Pdf_Picture(picture);
            width = pixels.width;
            height = pixels.height;
            return true;
        }
    } catch (const Pdf_Picture_Error&) {
    }
    return false;
}

bool O_CustomReport::Paint_Page_Picture(O_Report_Canvas& canvas, int page, int x_scroll,
                                        int y_scroll, long double x_ratio,
                                        long double y_ratio) const {
    if (F_Print_Device != pdImage || page < 0 || page >= static_cast<int>(F_Page_Pictures.size()))
        return false;
    const O_Rep_Page* laid_out = F_Pages.Get_Item(page);
    // A page that has elements of its own is left to them.
    if (laid_out != nullptr && laid_out->Element_Count() > 0) return false;
    int width = 0, height = 0;
    const std::string& picture = F_Page_Pictures[static_cast<std::size_t>(page)];
    // An unreadable picture still answers true: the page counts as handled, with nothing drawn.
    if (!Page_Picture_Size(picture, width, height)) return true;
    // Scroll is taken off before scaling: width 800, scroll 100 and ratio 0.5 give left -50 and
    // right 350, which is 400 pixels wide.
    canvas.Draw_Picture({static_cast<int>(std::lround(-x_scroll * x_ratio)),
                         static_cast<int>(std::lround(-y_scroll * y_ratio)),
                         static_cast<int>(std::lround((width - x_scroll) * x_ratio)),
                         static_cast<int>(std::lround((height - y_scroll) * y_ratio))},
                        picture);
    return true;
}

int O_CustomReport::Read_Report_From_Image(const std::string& base) {
    F_Page_Pictures.clear();
    F_Print_Device = pdImage;
    // Pages follow the position in the list, not the number in the name: files 0 and 2 become
    // pages 0 and 1. A file that cannot be opened leaves an empty string and keeps its place.
    for (const std::string& file : Report_Picture_Files(base)) {
        std::ifstream in(file, std::ios::binary);
        F_Page_Pictures.emplace_back(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
    }
    // One empty page per picture, so that the pages are counted and walked as pictures.
    Clear_Pages();
    // The argument is the last page index, not a count: three pictures pass 2, none pass -1 and
    // add no page.
    F_Pages.Set_Pages_Count(static_cast<int>(F_Page_Pictures.size()) - 1);
    return 0;
}

void O_CustomReport::Load_Report_From_Images(const std::string& base) {
    Read_Report_From_Image(base);
    F_Current_Page = PageCount() > 0 ? 0 : -1;
}

}  // namespace qzv
