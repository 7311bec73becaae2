// Page pictures of a saved report: their names and reading them back (see
// report_page_pictures.h).
#include "reports/engine/report_page_pictures.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/dir_files.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "reports/engine/report_surface.h"

namespace qzv {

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
        if (name.size() <= prefix.size() + 4 || name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (Upper_Text(name.substr(name.size() - 4)) != ".PNG") continue;
        long long n = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
        if (error != std::errc() || end != number.data() + number.size() || n < 0) continue;
        found.emplace_back(n, file);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> files;
    for (auto& entry : found) files.push_back(std::move(entry.second));
    return files;
}

int O_CustomReport::Read_Report_From_Image(const std::string& base) {
    F_Page_Pictures.clear();
    F_Print_Device = pdImage;
    for (const std::string& file : Report_Picture_Files(base)) {
        std::ifstream in(file, std::ios::binary);
        F_Page_Pictures.emplace_back(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
    }
    // One empty page per picture, so that the pages are counted and walked as pictures.
    Clear_Pages();
    F_Pages.Set_Pages_Count(static_cast<int>(F_Page_Pictures.size()) - 1);
    return 0;
}

void O_CustomReport::Load_Report_From_Images(const std::string& base) {
    Read_Report_From_Image(base);
    F_Current_Page = PageCount() > 0 ? 0 : -1;
}

}  // namespace qzv
