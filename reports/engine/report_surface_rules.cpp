// Page line texts, run height and key scrolling of the report surface.
#include "reports/engine/report_surface_rules.h"

#include <cmath>

namespace qzv {

T_Bilingual_Line Page_Line_Texts(const T_Page_Line_Data& data, int page_count, int page_no) {
    T_Bilingual_Line line;
    const std::string count = std::to_string(page_count);
    const std::string page = std::to_string(page_no);
    // Parts are appended only when their flag is set, so with all four off both texts stay empty.
    // The count comes before the page: page 2 of 5 reads "Page No : 5/2 - " in the Latin text.
    if (data.Print_PageNo == Logic_True) {
        line.Arabic += "صفحة رقم :" + count + "/" + page + " ـ  ";
        line.Latin += "Page No : " + count + "/" + page + " - ";
    }
    if (data.Print_Date == Logic_True) {
        line.Arabic += "     ـ " + data.Arabic_Date + " ـ ";
        line.Latin += "     - " + data.Latin_Date + " - ";
    }
    if (data.Print_Time == Logic_True) {
        line.Arabic += "  ـ  " + data.Time + " ـ ";
        line.Latin += "  -  " + data.Time + " - ";
    }
    if (data.Print_User == Logic_True) {
        line.Arabic += "    ـ  المستخدم " + data.User_Id + " ـ " + data.User_AName;
        line.Latin += "    - User " + data.User_Id + " - " + data.User_LName;
    }
    return line;
}

int Run_Report_Height(long double printer_page_height_inch, int screen_ppi_y) {
    const long double inches = printer_page_height_inch > 0 ? printer_page_height_inch : 11;
    // Rounds to the nearest pixel rather than truncating: 11.69 inches at 96 ppi is 1122.24 and
    // gives 1122, and the fallback of 11 inches gives 1056.
    return static_cast<int>(std::lround(inches * screen_ppi_y));
}

int Report_Key_Position(T_Report_Key key, bool ctrl_only, bool any_modifier,
                        const T_Report_Scroll& bar, int report_height) {
    // The last position at which the client area is still filled: a range of 1000 with a client of
    // 400 ends at 600.
    const int end = bar.range - bar.client;
    switch (key) {
        case T_Report_Key::left:
            if (ctrl_only) return 0;
            if (!any_modifier && bar.position > 0) return bar.position - bar.increment;
            return bar.position;
        case T_Report_Key::right:
            if (ctrl_only) return end;
            if (!any_modifier && bar.position < end) return bar.position + bar.increment;
            return bar.position;
        case T_Report_Key::up:
            // Unlike Left, Up has no case that leaves the bar where it is: with a modifier it goes
            // to 0 from any position.
            if (!any_modifier && bar.position > 0) return bar.position - bar.increment;
            return 0;
        case T_Report_Key::down:
            if (!any_modifier && bar.position < end) return bar.position + bar.increment;
            // This is the full report height, not end, so the result can lie beyond range minus
            // client.
            return report_height;
    }
    return bar.position;
}

}  // namespace qzv
