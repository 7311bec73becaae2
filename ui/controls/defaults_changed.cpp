// The defaults-changed notice passed down the open forms' control trees.
#include "ui/controls/defaults_changed.h"

#include <vector>

#include "ui/controls/display_boxes.h"
#include "ui/controls/item_list_control.h"
#include "ui/controls/memo_control.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/root_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

void Pass_Defaults_Changed(plat::Control* control) {
    if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
        grid->Defaults_Changed();
        return;
    }
    if (auto* memo = dynamic_cast<O_PreMEMO*>(control)) {
        memo->Defaults_Changed();
        return;
    }
    if (auto* display = dynamic_cast<O_Custom_Display_Edit*>(control)) {
        display->Defaults_Changed();
        return;
    }
    if (auto* list = dynamic_cast<O_Item_List_Control*>(control)) {
        list->Settings_Changed();
        return;
    }
    auto* parent = dynamic_cast<plat::WinControl*>(control);
    if (parent == nullptr) return;
    // A copy: a child's handling may change the list of children.
    const std::vector<plat::Control*> children = parent->Controls();
    for (plat::Control* child : children) Pass_Defaults_Changed(child);
}

void Broadcast_Defaults_Changed() {
    // A copy: a form may leave the list while it handles the notice.
    const std::vector<U_Abs_form*> forms = Open_Forms();
    for (U_Abs_form* form : forms) Pass_Defaults_Changed(form);
}

}  // namespace qzv
