// Report customisation: rows of the report's items and their application.
#include "reports/engine/rep_customize.h"

#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"

namespace qzv {

namespace {

// Every component under the form, depth first in their order.
void each_report_component(plat::Component& owner,
                           const std::function<void(plat::Component&)>& visit) {
    for (plat::Component* c : owner.Components()) {
        visit(*c);
        // The owner itself is not visited, and a component comes before those it owns: a header
        // with two items gives header, first item, second item.
        each_report_component(*c, visit);
    }
}

O_Rep_Custom_Item* report_item_by_id(plat::Component& form, const std::string& id) {
    O_Rep_Custom_Item* found = nullptr;
    each_report_component(form, [&](plat::Component& c) {
        auto* item = dynamic_cast<O_Rep_Custom_Item*>(&c);
        // The test on found keeps the first match when two items share an id. The walk still runs
        // to its end, and no match answers null.
        if (found == nullptr && item != nullptr && item->Id() == id) found = item;
    });
    return found;
}

T_Text_Pair customize_pair_of(const O_Text& text) { return {text.AText(), text.LText()}; }

T_Text_Pair customize_named(const T_Text_Pair& caption, const std::string& id) {
    // The sides fall back separately: for the id "AMT", an empty Arabic side and a Latin "Amount"
    // give "AMT" and "Amount".
    return {caption.a.empty() ? id : caption.a, caption.l.empty() ? id : caption.l};
}

}  // namespace

T_Customize_Rows Customize_Rows(
    plat::Component& form,
    const std::function<std::optional<T_Text_Pair>(const std::string& id)>& control_caption) {
    T_Customize_Rows rows;
    each_report_component(form, [&](plat::Component& c) {
        auto* item = dynamic_cast<O_Rep_Custom_Item*>(&c);
        if (item == nullptr || item->Item_Mode() == imAlwaysHidden) return;
        T_Customize_Row row;
        row.id = item->Id();
        row.visible = item->IS_Visible() == Logic_True;
        row.width = item->Width();
        // Apply_Customize_Rows leaves the mode of an inactive row alone, but still applies its
        // width and, for a column, its caption.
        row.active = item->Item_Mode() != imAlwaysVisible;
        if (auto* column = dynamic_cast<O_Rep_Column*>(item)) {
            const T_Text_Pair title = customize_pair_of(column->Get_Header_Caption());
            row.name = customize_named(title, row.id);
            // Both start equal, because Apply_Customize_Rows takes a difference between them as an
            // edit.
            row.caption = row.old_caption = title;
            rows.columns.push_back(row);
            return;
        }
        // Only the direct owner counts: an item nested deeper inside a header or footer gets no
        // row.
        const bool in_header = dynamic_cast<O_PageHeader*>(item->Owner()) != nullptr;
        const bool in_footer = dynamic_cast<O_PageFooter*>(item->Owner()) != nullptr;
        if (!in_header && !in_footer) return;
        // This changes the form's item itself, not just the row, and has to come before the row
        // copies the caption. When the callback answers nothing, the item keeps its caption.
        if (control_caption)
            if (std::optional<T_Text_Pair> caption = control_caption(row.id))
                item->Caption.Assign(caption->a, caption->l);
        row.caption = row.old_caption = customize_pair_of(item->Caption);
        row.name = customize_named(row.caption, row.id);
        (in_header ? rows.header : rows.footer).push_back(row);
    });
    return rows;
}

int Apply_Customize_Rows(plat::Component& form, const T_Customize_Rows& rows, TRep_Config* config) {
    int changed_items = 0;
    const auto apply = [&](const std::vector<T_Customize_Row>& list, bool columns) {
        for (const T_Customize_Row& row : list) {
            // An empty id would match an item that has no id, so the row is dropped before the
            // search.
            if (row.id.empty()) continue;
            O_Rep_Custom_Item* item = report_item_by_id(form, row.id);
            if (item == nullptr) continue;
            bool changed = false;
            const T_Rep_Item_Mode mode = row.visible ? imVisible : imHidden;
            if (row.active && item->Item_Mode() != mode) {
                item->set_Item_Mode(mode);
                changed = true;
            }
            if (item->Width() != row.width) {
                item->set_Width(row.width);
                changed = true;
            }
            if (columns) {
                std::string a = item->Caption.AText(), l = item->Caption.LText();
                // A side is taken over when it was edited and is not empty. If the cell opened
                // with "Qty" and is now cleared, the item's own text stays.
                if (row.caption.a != row.old_caption.a && !row.caption.a.empty())
                    a = row.caption.a, changed = true;
                if (row.caption.l != row.old_caption.l && !row.caption.l.empty())
                    l = row.caption.l, changed = true;
                item->Caption.Assign(a, l);
            }
            // Untouched items stop here, so they are neither counted nor written to the
            // configuration. An item with a new mode, width and caption counts once.
            if (!changed) continue;
            ++changed_items;
            if (config != nullptr) config->Put_Item(*item);
        }
    };
    apply(rows.header, false);
    apply(rows.footer, false);
    apply(rows.columns, true);
    return changed_items;
}

T_Customize_Layout Customize_Layout(const T_Customize_Rows& rows, int header_frame_height,
                                    int columns_frame_height, int footer_frame_height) {
    T_Customize_Layout layout;
    layout.header = !rows.header.empty();
    layout.columns = !rows.columns.empty();
    layout.footer = !rows.footer.empty();
    // With frame heights of 100, 200 and 50 for header, columns and footer, and rows for the
    // columns alone, 100 + 50 = 150 is lost.
    if (!layout.header) layout.height_lost += header_frame_height;
    if (!layout.footer) layout.height_lost += footer_frame_height;
    if (!layout.columns) layout.height_lost += columns_frame_height;
    return layout;
}

}  // namespace qzv
