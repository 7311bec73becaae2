// Plain rules of the report surface that need no canvas or window: the texts of the page line,
// the page height a run takes, and the scroll position an arrow key gives.
#pragma once

#include <string>

#include "core/enumerations.h"

namespace qzv {

// What the page line of a page shows, and the values it shows.
struct T_Page_Line_Data {
    T_Logic Print_PageNo = Logic_True;
    T_Logic Print_Date = Logic_True;
    T_Logic Print_Time = Logic_True;
    T_Logic Print_User = Logic_True;
    std::string Arabic_Date;  // today in the first system language
    std::string Latin_Date;   // today in the second
    std::string Time;         // "hh:mm:ss"
    std::string User_Id;
    std::string User_AName;
    std::string User_LName;
};

struct T_Bilingual_Line {
    std::string Arabic;
    std::string Latin;
};

// The Arabic and Latin page line: "Page No : " count "/" page, then the date, the time and the
// user as the flags ask. The count is the number of pages that exist when the line is built.
T_Bilingual_Line Page_Line_Texts(const T_Page_Line_Data& data, int page_count, int page_no);

// The report height a run takes, in screen pixels: the printable page height of the default
// printer in inches (11 without a printer, given as 0 or less) at the screen's vertical
// resolution, rounded.
int Run_Report_Height(long double printer_page_height_inch, int screen_ppi_y);

// The arrow keys of the report surface.
enum class T_Report_Key { left, right, up, down };
struct T_Report_Scroll {
    int position = 0;   // the bar's position
    int range = 0;      // the bar's range
    int client = 0;     // the client width (horizontal) or height (vertical)
    int increment = 1;  // one step
};
// The new position of the bar the key moves: a plain arrow steps while it can; Ctrl+Left goes
// to the start and Ctrl+Right to the end; Left or Right with another modifier do nothing; Up or
// Down with any modifier, or at their end, jump to the top or to the report's height.
int Report_Key_Position(T_Report_Key key, bool ctrl_only, bool any_modifier,
                        const T_Report_Scroll& bar, int report_height);

}  // namespace qzv
