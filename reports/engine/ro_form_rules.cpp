/*
 * Pure calculations on the values passed in, with no state kept between calls. View_Span,
 * Drop_Splitter and Splitter_At work on one splitter list that runs from the high edge down to the
 * low one, so a larger index means a smaller position. Drop_Splitter rewrites that list in place,
 * and the views' spans then follow from it through View_Span.
 */
#include "reports/engine/ro_form_rules.h"

#include <algorithm>

namespace qzv {

T_View_Span View_Span(const std::vector<int>& splitters, int c, int m, int lo, int hi) {
    // A single view never reads the splitters, so the list may be empty here. With splitters 200
    // and 100 between 0 and 300, the three spans are 205 to 300, 105 to 200 and 0 to 100.
    if (m <= 1) return {lo, hi};
    const auto at = [&](int i) { return splitters[static_cast<std::size_t>(i)]; };
    if (c == m - 1) return {lo, at(c - 1)};
    if (c == 0) return {at(0) + Splitter_Size, hi};
    return {at(c) + Splitter_Size, at(c - 1)};
}

void Drop_Splitter(std::vector<int>& splitters, int k, int pos, int offset, int lo, int hi) {
    const int count = static_cast<int>(splitters.size());
    if (k < 1 || k > count) return;
    auto at = [&](int i) -> int& { return splitters[static_cast<std::size_t>(i - 1)]; };
    const int p = pos - offset;
    if (pos < lo + offset) {
        for (int j = k; j <= count; ++j) at(j) = lo;
    } else if (pos < hi + offset - Splitter_Size) {
        // The lower-numbered neighbour lies higher: with splitters 200 and 100, dropping the
        // second at 198 puts it at 195.
        if (k > 1 && p > at(k - 1) - Splitter_Size)
            at(k) = at(k - 1) - Splitter_Size;
        else if (k < count && p < at(k + 1) + Splitter_Size)
            at(k) = at(k + 1) + Splitter_Size;
        else
            at(k) = p;
    } else {
        // Past the high edge: the later splitters take the freed places.
        for (int j = 1; j <= count; ++j) at(j) = j + k <= count ? at(j + k) : lo;
    }
}

int Splitter_At(const std::vector<int>& splitters, int pos) {
    for (std::size_t i = 0; i < splitters.size(); ++i)
        if (splitters[i] <= pos && pos < splitters[i] + Splitter_Size)
            return static_cast<int>(i) + 1;
    return 0;
}

int Zoom_In_Step(int percent) { return percent < Zoom_Max ? percent + Zoom_Step : percent; }

int Zoom_Out_Step(int percent) { return percent > Zoom_Min ? percent - Zoom_Step : percent; }

std::string Page_Status_Text(T_Language language, int page, int count) {
    const std::string n = std::to_string(page + 1);
    const std::string m = std::to_string(count);
    if (language == ARABIC) return "صفحة رقم : " + n + " من " + m;
    return "Page No : " + n + " From " + m;
}

std::string Printing_Page_Text(T_Language language, int page, int total) {
    const std::string n = std::to_string(page);
    const std::string t = std::to_string(total);
    if (language == ARABIC) return "صفحة " + n + "من " + t;
    return "Page " + n + "Of " + t;
}

long double Print_To_File_Ratio(int page_width_px, int pixels_per_inch,
                                long double report_width_inch) {
    // Without a usable resolution or width the report keeps its full scale, which also avoids a
    // division by zero.
    if (pixels_per_inch <= 0 || report_width_inch <= 0) return 1;
    const long double page_inch = static_cast<long double>(page_width_px) / pixels_per_inch;
    return page_inch < report_width_inch ? page_inch / report_width_inch : 1;
}

bool Sum_Columns_Flag(T_Rep_Sum_Type type, T_Logic& flag) {
    if (type == rstSum) {
        flag = Logic_True;
        return true;
    }
    if (type == rstNoSum) {
        flag = Logic_False;
        return true;
    }
    // The flag is left untouched here, so the caller must test the result before using it.
    return false;
}

}  // namespace qzv
