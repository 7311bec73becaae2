// The status choice lists and their buttons.
#include "reports/catalogue/desktop/status_list_choice.h"

#include <functional>
#include <utility>

#include "reports/catalogue/desktop/declared_query_form.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/list_fillers.h"

namespace qzv {

namespace {

// Runs a pair of list boxes in which statuses are offered and chosen. The start fills the offered
// list, empties the chosen one and binds each button to an action on both; the choice itself lives
// only in the list boxes, from which the codes are read back before a run. Lists are found by id
// at each use, and a missing control, or one of another type, comes back as null and its step is
// skipped.
O_PreListBox* status_list(const TQ_Declared_Pair& form, const std::string& id) {
    return dynamic_cast<O_PreListBox*>(form.Criteria(id));
}

// The index is checked because it may point at no item, as when nothing is highlighted or the list
// is empty.
void drop_selected(O_PreListBox& chosen) {
    const int index = chosen.Selected_Item();
    if (index >= 0 && index < chosen.Items_Count()) chosen.Delete_Item(index);
}

// Every item of the source into the target, the first highlighted when none is.
void move_all(O_PreListBox& source, O_PreListBox& target) {
    if (source.Items_Count() > 0 && source.Selected_Item() < 0) source.set_Selected_Item(0);
    while (source.Items_Count() > 0) {
        const int before = source.Items_Count();
        Move_List_Item_To(source, target);
        // Stops when a move took nothing away, since the loop would otherwise never end.
        if (source.Items_Count() == before) break;
    }
}

using List_Action = std::function<void(O_PreListBox& offered, O_PreListBox& chosen)>;

// The handler keeps the form by reference and copies of the two ids, so the form must outlive its
// buttons while ids may be a temporary. The lists are looked up at each click, and the action runs
// only if both exist.
void bind_button(TQ_Declared_Pair& form, const T_Status_Choice_Ids& ids, const std::string& button,
                 List_Action action) {
    auto* btn = button.empty() ? nullptr : form.Button(button);
    if (btn == nullptr) return;
    btn->set_OnClick([&form, offered_id = ids.Offered, chosen_id = ids.Chosen,
                      action = std::move(action)](plat::Component*) {
        O_PreListBox* offered = status_list(form, offered_id);
        O_PreListBox* chosen = status_list(form, chosen_id);
        if (offered != nullptr && chosen != nullptr) action(*offered, *chosen);
    });
}

}  // namespace

void Start_Status_List_Choice(TQ_Declared_Pair& form, const std::vector<T_Status_Entry>& statuses,
                              const T_Status_Choice_Ids& ids) {
    if (O_PreListBox* offered = status_list(form, ids.Offered)) {
        offered->Clear_list();
        for (const T_Status_Entry& s : statuses)
            offered->Add_raw_element(s.Code, s.Code, s.Text.A, s.Text.L);
        // The shown list takes the items, so that one can be highlighted.
        offered->Refresh_Lists();
    }
    // Emptied on every start, so no choice from an earlier one remains.
    if (O_PreListBox* chosen = status_list(form, ids.Chosen)) chosen->Clear_list();
    // Del is not bound in this mode: a moved status stands in one list only, so dropping it would
    // lose it from both.
    if (ids.Move) {
        bind_button(form, ids, ids.Sel, [](O_PreListBox& offered, O_PreListBox& chosen) {
            Move_List_Item_To(offered, chosen);
        });
        bind_button(form, ids, ids.Sel_All,
                    [](O_PreListBox& offered, O_PreListBox& chosen) { move_all(offered, chosen); });
        bind_button(form, ids, ids.Un_Sel, [](O_PreListBox& offered, O_PreListBox& chosen) {
            Move_List_Item_To(chosen, offered);
        });
        bind_button(form, ids, ids.Un_Sel_All,
                    [](O_PreListBox& offered, O_PreListBox& chosen) { move_all(chosen, offered); });
        return;
    }
    bind_button(form, ids, ids.Sel, [](O_PreListBox& offered, O_PreListBox& chosen) {
        Copy_List_Item_If_New(offered.Selected_Item(), offered, chosen);
    });
    // Walks the whole offered list by index, which holds because copying removes nothing from it;
    // statuses already chosen are passed over.
    bind_button(form, ids, ids.Sel_All, [](O_PreListBox& offered, O_PreListBox& chosen) {
        for (int i = 0; i < offered.Items_Count(); ++i) Copy_List_Item_If_New(i, offered, chosen);
    });
    bind_button(form, ids, ids.Un_Sel, [](O_PreListBox&, O_PreListBox& chosen) {
        drop_selected(chosen);
        // A highlight is set again so that repeated clicks keep taking items back; Del sets none
        // itself.
        if (chosen.Items_Count() > 0) chosen.set_Selected_Item(0);
    });
    bind_button(form, ids, ids.Del,
                [](O_PreListBox&, O_PreListBox& chosen) { drop_selected(chosen); });
    bind_button(form, ids, ids.Un_Sel_All,
                [](O_PreListBox&, O_PreListBox& chosen) { chosen.Clear_list(); });
}

std::vector<std::string> Chosen_Statuses(const TQ_Declared_Pair& form,
                                         const std::string& chosen_id) {
    std::vector<std::string> codes;
    // Reads the buffer that was filled with the code, not the displayed text. A missing list gives
    // no codes, the same as an empty choice.
    if (const O_PreListBox* chosen = status_list(form, chosen_id))
        for (int i = 0; i < chosen->Items_Count(); ++i) codes.push_back(chosen->Get_Buffer_Item(i));
    return codes;
}

}  // namespace qzv
