// The report picture of a declared query form.
#include "reports/catalogue/desktop/report_picture.h"

#include "core/text_basics.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/engine/desktop/report_image.h"
#include "ui/controls/labels_and_frames.h"

namespace qzv {

// Finds the picture control and its labels on a query form and rewrites what they show. Each
// function looks its control up by id and casts it, so a control that is absent or of another type
// makes the call do nothing. Show_Picture_Dimension combines the steps: it picks the row order and
// then words the group row.
O_Report_Image* Report_Picture(const TQ_Declared_Pair& form) {
    return dynamic_cast<O_Report_Image*>(form.Criteria("REPORT_IMAGE"));
}

void Show_Picture_Label(const TQ_Declared_Pair& form, std::string_view id, bool shown) {
    if (auto* label = dynamic_cast<O_Label*>(form.Part(id))) label->set_Visible(shown);
}

void Set_Picture_Label(const TQ_Declared_Pair& form, std::string_view id,
                       const T_Pair_Text& caption) {
    if (auto* label = dynamic_cast<O_Label*>(form.Part(id)))
        label->Caption().Assign(caption.A, caption.L);
}

void Show_Picture_Dimension(const TQ_Declared_Pair& form, const T_Pair_Text& caption,
                            std::string_view empty_code, bool multi_level) {
    O_Report_Image* picture = Report_Picture(form);
    if (picture == nullptr) return;
    // A picture with a single row order keeps it, as order 1 would not exist there.
    if (picture->Rows_Order().count() > 1) picture->set_Current_Rows_Order(multi_level ? 0 : 1);
    const Text_Lines& types = picture->Rows_Types();
    int group = 0;
    while (group < types.count() && Upper_Text(Trim_Text(types[group])) != "GROUP") ++group;
    // Without a row typed GROUP there is no text to write, but the row order set above stays.
    if (group == types.count()) return;
    // Caption "Item" and empty code "__-__" give "Item __-__ ~ ~ ~ ~".
    const std::string tail = " " + std::string(empty_code) + " ~ ~ ~ ~";
    // The lists are written back through their setters, which repaint the rows.
    const auto with_group = [group](Text_Lines rows, const std::string& text) {
        while (rows.count() <= group) rows.add("");
        // The text list may be shorter than the type list, so the copy is first padded with empty
        // lines up to the group row.
        rows.set_line(group, text);
        return rows;
    };
    picture->set_Rows_AText(with_group(picture->Rows_AText(), caption.A + tail));
    picture->set_Rows_LText(with_group(picture->Rows_LText(), caption.L + tail));
}

}  // namespace qzv
