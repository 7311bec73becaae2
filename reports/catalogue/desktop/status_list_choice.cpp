// The status choice lists and their buttons.
#include "reports/catalogue/desktop/status_list_choice.h"

#include <algorithm>

#include "reports/catalogue/desktop/declared_query_form.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"

namespace qzv {

namespace {

O_ListBox* status_list(const TQ_Declared_Pair& form, const char* id) {
    return dynamic_cast<O_ListBox*>(form.Criteria(id));
}

// Copies the offered item unless a chosen one has its code.
void copy_status(O_ListBox& offered, O_ListBox& chosen, int index) {
    if (index < 0 || index >= offered.Items_Count()) return;
    const std::string code = offered.Get_Buffer_Item(index);
    for (int i = 0; i < chosen.Items_Count(); ++i)
        if (chosen.Get_Buffer_Item(i) == code) return;
    chosen.Add_raw_element(code, offered.Get_Buffer_Latin_Item(index), offered.Get_AItem(index),
                           offered.Get_LItem(index));
}

void drop_selected(O_ListBox& chosen) {
    const int index = chosen.Selected_Item();
    if (index >= 0 && index < chosen.Items_Count()) chosen.Delete_Item(index);
}

void bind_button(TQ_Declared_Pair& form, const char* button,
                 void (*action)(O_ListBox&, O_ListBox&)) {
    auto* btn = form.Button(button);
    if (btn == nullptr) return;
    btn->set_OnClick([&form, action](plat::Component*) {
        O_ListBox* offered = status_list(form, "STATUS_LIST");
        O_ListBox* chosen = status_list(form, "SELECTED_STATUS_LIST");
        if (offered != nullptr && chosen != nullptr) action(*offered, *chosen);
    });
}

}  // namespace

void Start_Status_List_Choice(TQ_Declared_Pair& form, const std::vector<T_Status_Entry>& statuses) {
    if (O_ListBox* offered = status_list(form, "STATUS_LIST")) {
        offered->Clear_list();
        for (const T_Status_Entry& s : statuses)
            offered->Add_raw_element(s.Code, s.Code, s.Text.A, s.Text.L);
    }
    if (O_ListBox* chosen = status_list(form, "SELECTED_STATUS_LIST")) chosen->Clear_list();
    bind_button(form, "Sel_Doc_type_Btn", [](O_ListBox& offered, O_ListBox& chosen) {
        copy_status(offered, chosen, offered.Selected_Item());
    });
    bind_button(form, "Sel_All_doc_type_Btn", [](O_ListBox& offered, O_ListBox& chosen) {
        for (int i = 0; i < offered.Items_Count(); ++i) copy_status(offered, chosen, i);
    });
    bind_button(form, "Un_Sel_doc_type_Btn", [](O_ListBox&, O_ListBox& chosen) {
        drop_selected(chosen);
        if (chosen.Items_Count() > 0) chosen.set_Selected_Item(0);
    });
    bind_button(form, "Del_Btn", [](O_ListBox&, O_ListBox& chosen) { drop_selected(chosen); });
    bind_button(form, "Un_Sel_All_doc_type_Btn",
                [](O_ListBox&, O_ListBox& chosen) { chosen.Clear_list(); });
}

std::vector<std::string> Chosen_Statuses(const TQ_Declared_Pair& form) {
    std::vector<std::string> codes;
    if (const O_ListBox* chosen = status_list(form, "SELECTED_STATUS_LIST"))
        for (int i = 0; i < chosen->Items_Count(); ++i) codes.push_back(chosen->Get_Buffer_Item(i));
    return codes;
}

}  // namespace qzv
