// The advanced selection button and its conditions.
#include "reports/catalogue/desktop/adv_selection.h"

#include "reports/catalogue/desktop/declared_query_form.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/sql_where_form.h"

namespace qzv {

// Ties the button to the selection dialog and later joins the conditions left in WHERE_LIST into
// filter text; that list is the only state the two functions share.
void Bind_Adv_Selection(TQ_Declared_Pair& form, const Text_Lines& specs) {
    auto* button = form.Button("Adv_Selection");
    if (button == nullptr) return;
    // The click comes after this call has returned, so specs is copied; form is held by reference
    // and must outlive the handler.
    button->set_OnClick([&form, specs](plat::Component*) {
        Get_SQL_Where_List(form.session_id(), specs,
                           dynamic_cast<O_ListBox*>(form.Criteria("WHERE_LIST")));
    });
}

std::string Adv_Selection_Filter(const TQ_Declared_Pair& form) {
    std::string filter;
    if (const auto* list = dynamic_cast<const O_ListBox*>(form.Criteria("WHERE_LIST")))
        for (int i = 0; i < list->Items_Count(); ++i) filter += " And " + list->Get_Buffer_Item(i);
    return filter;
}

}  // namespace qzv
