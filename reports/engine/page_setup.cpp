// Page setup: paper sizes and the configuration's page values.
#include "reports/engine/page_setup.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/numbers.h"
#include "reports/engine/rep_config.h"

namespace qzv {

// The switch holds portrait sizes at 24 units to the inch, so Letter, 8.5 x 11 inches, is 204 x
// 264 and its landscape form 264 x 204.
T_Page_Length Paper_Page_Length(T_Paper_Kind paper, bool landscape, T_Page_Length current) {
    T_Page_Length size;
    switch (paper) {
        case pkLetter:
            size = {204, 264};
            break;
        case pkLegal:
            size = {204, 336};
            break;
        case pkExecutive:
            size = {174, 252};
            break;
        // 210 x 297 mm in twenty-fourths of an inch, rounded.
        case pkA4:
            size = {198, 281};
            break;
        case pkCustom:
            // Leaves before the landscape swap, so a custom 300 x 200 stays 300 x 200 in either
            // orientation.
            return current;
    }
    if (landscape) std::swap(size.width, size.height);
    return size;
}

// The size is taken afresh from the paper table and not by turning the previous page, so repeating
// the call with the same paper and orientation changes nothing.
void T_Page_Setup::Change_Paper(T_Paper_Kind kind) {
    paper = kind;
    page = Paper_Page_Length(paper, landscape, page);
}

// The flag has to be set first, because Change_Paper reads it to decide on the swap.
void T_Page_Setup::Change_Orientation(bool to_landscape) {
    landscape = to_landscape;
    Change_Paper(paper);
}

T_Page_Setup Page_Setup_From_Config(const TRep_Config* config, bool count_rep_rows,
                                    bool print_grp_rows) {
    T_Page_Setup setup;
    if (config != nullptr) {
        // Configuration values are text; a fraction is rounded to the nearest whole unit, halves
        // away from zero, so 12.5 becomes 13.
        const auto number = [config](const char* prop) {
            return static_cast<int>(std::lround(Str_To_Num(config->Get(prop))));
        };
        setup.left_margin = number("LEFT_MARGIN");
        setup.right_margin = number("RIGHT_MARGIN");
        setup.top_margin = number("TOP_MARGIN");
        setup.bottom_margin = number("BOTTOM_MARGIN");
        setup.col_header_height = number("COL_HEAD_HEIGHT");
        setup.rows_height = number("ROW_HEIGHT");
        setup.hor_lines = config->Get("HOR_LINES") == "1";
        setup.ver_lines = config->Get("VER_LINES") == "1";
        setup.count_rep_rows = count_rep_rows;
        setup.print_grp_rows = print_grp_rows;
        setup.landscape = config->Page_Orientation() == poLandscape;
    }
    // Runs last because it needs the orientation read above. It also fills the page size, which is
    // 0 x 0 until then.
    setup.Change_Paper(pkA4);
    return setup;
}

// The paper kind, the page size and the two row switches are not written to the configuration; the
// size leaves only through the result.
T_Page_Length Apply_Page_Setup(const T_Page_Setup& setup, TRep_Config& config) {
    config.Put("COL_HEAD_HEIGHT", std::to_string(setup.col_header_height));
    config.Put("ROW_HEIGHT", std::to_string(setup.rows_height));
    config.Put("DEFAULT_REP", setup.set_as_default ? "1" : "0");
    config.Put("HOR_LINES", setup.hor_lines ? "1" : "0");
    config.Put("VER_LINES", setup.ver_lines ? "1" : "0");
    config.Put("LEFT_MARGIN", std::to_string(setup.left_margin));
    config.Put("RIGHT_MARGIN", std::to_string(setup.right_margin));
    config.Put("TOP_MARGIN", std::to_string(setup.top_margin));
    config.Put("BOTTOM_MARGIN", std::to_string(setup.bottom_margin));
    config.set_Page_Orientation(setup.landscape ? poLandscape : poPortrait);
    // Each side is scaled and rounded on its own: at a ratio of 4, A4 portrait of 198 x 281 gives
    // 792 x 1124.
    const long double ratio = TRep_Config::Screen_Ratio();
    return {static_cast<int>(std::lround(setup.page.width * ratio)),
            static_cast<int>(std::lround(setup.page.height * ratio))};
}

}  // namespace qzv
