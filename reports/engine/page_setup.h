// Page setup of a report query form: the paper sizes, the orientation, the margins, heights and
// grid lines of the report's configuration and the page size the report is laid out on.
// Lengths are in twenty-fourths of an inch (the dialog captions them "mm").
#pragma once

#include "core/enumerations.h"

namespace qzv {

class TRep_Config;

enum T_Paper_Kind : int { pkLetter, pkLegal, pkExecutive, pkA4, pkCustom };

struct T_Page_Length {
    int width = 0;
    int height = 0;
    bool operator==(const T_Page_Length&) const = default;
};

// The paper's width and height, swapped in landscape; the custom size keeps the current one.
T_Page_Length Paper_Page_Length(T_Paper_Kind paper, bool landscape, T_Page_Length current);

// What the page setup dialog shows and hands back.
struct T_Page_Setup {
    T_Paper_Kind paper = pkA4;
    bool landscape = false;
    T_Page_Length page;
    int left_margin = 0, right_margin = 0, top_margin = 0, bottom_margin = 0;
    int col_header_height = 15, rows_height = 15;
    bool hor_lines = false, ver_lines = false;
    bool set_as_default = false;
    bool count_rep_rows = false, print_grp_rows = false;

    // A paper change: the size follows the paper (the custom size keeps it).
    void Change_Paper(T_Paper_Kind kind);
    // An orientation change, then the paper change.
    void Change_Orientation(bool to_landscape);
    // The size edits are editable only for the custom size.
    bool Size_Editable() const { return paper == pkCustom; }
};

// The dialog's start: the configuration's margins, heights, lines and orientation and the two
// switches, always on the A4 paper; without a configuration A4 portrait alone.
T_Page_Setup Page_Setup_From_Config(const TRep_Config* config, bool count_rep_rows,
                                    bool print_grp_rows);
// Accepting: heights, default flag, lines and margins written into the configuration, and its
// orientation; answers the page size in screen pixels.
T_Page_Length Apply_Page_Setup(const T_Page_Setup& setup, TRep_Config& config);

}  // namespace qzv
