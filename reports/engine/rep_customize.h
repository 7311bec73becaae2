// Report customisation: which items of a report are shown, how wide they are and what the
// report columns are called, as three lists of rows (page header items, report columns, page
// footer items) that the customisation form shows in its grids, and the rows applied back to
// the items, each changed item written into the report's configuration.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/component/component.h"

namespace qzv {

class O_Rep_Custom_Item;
class TRep_Config;

// An Arabic and a Latin text.
struct T_Text_Pair {
    std::string a, l;
    bool operator==(const T_Text_Pair&) const = default;
};

struct T_Customize_Row {
    std::string id;
    T_Text_Pair name;
    bool visible = true;
    int width = 0;
    // The caption cells (columns only edit theirs) and the caption the form opened with.
    T_Text_Pair caption;
    T_Text_Pair old_caption;
    // An always-visible item's row cannot be changed.
    bool active = true;
};

struct T_Customize_Rows {
    std::vector<T_Customize_Row> header, columns, footer;
};

// The rows of the items of the report form's components, in their order; always-hidden items
// have none. `control_caption` gives the caption of the query form's control of a value item's
// id, when there is one.
T_Customize_Rows Customize_Rows(
    plat::Component& form,
    const std::function<std::optional<T_Text_Pair>(const std::string& id)>& control_caption = {});

// Applies the rows (header, footer, then columns): visibility and width for every item found by
// id, a new non-empty caption for columns; each changed item is written into the configuration
// (when there is one). Answers how many items changed.
int Apply_Customize_Rows(plat::Component& form, const T_Customize_Rows& rows, TRep_Config* config);

// Where the customisation form's grids stand: a grid with item rows is shown with its frame;
// the form loses the height of each frame that is left out.
struct T_Customize_Layout {
    bool header = false, columns = false, footer = false;
    int height_lost = 0;
};
T_Customize_Layout Customize_Layout(const T_Customize_Rows& rows, int header_frame_height,
                                    int columns_frame_height, int footer_frame_height);

}  // namespace qzv
