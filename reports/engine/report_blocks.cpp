// Report blocks and the page header and footer.
#include "reports/engine/report_blocks.h"

#include <algorithm>
#include <memory>

#include "core/text_basics.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_security.h"
#include "reports/engine/report_surface.h"

namespace qzv {

// ---- O_BLOCK

O_CustomReport* O_BLOCK::Report() const { return dynamic_cast<O_CustomReport*>(Owner()); }

std::string O_BLOCK::session_id() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->session_id() : std::string();
}

T_Language O_BLOCK::Language() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->Language() : LATIN;
}

T_Logic O_BLOCK::IS_Visible() const {
    return Bool_To_Logic(F_Item_Mode == imVisible || F_Item_Mode == imAlwaysVisible);
}

T_Logic O_BLOCK::IS_Hidden() const {
    return Bool_To_Logic(F_Item_Mode == imHidden || F_Item_Mode == imAlwaysHidden);
}

O_Rep_Custom_Item* O_BLOCK::get_rep_item(std::string_view name) const {
    const std::string wanted = Upper_Text(name);
    for (plat::Component* c : Components())
        if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c))
            if (item->Id() == wanted || Upper_Text(item->Name()) == wanted) return item;
    return nullptr;
}

std::vector<O_Rep_Custom_Item*> O_BLOCK::sort_items_by_order() const {
    std::vector<O_Rep_Custom_Item*> items;
    for (plat::Component* c : Components())
        if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c))
            if (item->IS_Hidden() == Logic_False) items.push_back(item);
    std::stable_sort(
        items.begin(), items.end(),
        [](const O_Rep_Custom_Item* a, const O_Rep_Custom_Item* b) { return a->order < b->order; });
    return items;
}

// ---- O_Page_Block

T_Logic O_Page_Block::Do_Before_Print() {
    T_Logic result = Logic_True;
    if (Before_Print) Before_Print(result);
    return result;
}

T_Logic O_Page_Block::Do_After_Print() {
    T_Logic result = Logic_True;
    if (After_Print) After_Print(result);
    return result;
}

void O_Page_Block::Do_On_Print() {
    if (On_Print) On_Print(this);
}

T_Logic O_Page_Block::Fire() {
    if (Do_Before_Print() == Logic_False) return Logic_False;
    O_CustomReport* report = Report();
    if (report == nullptr) return Logic_False;
    const int start = report->Current_Top();
    bool refused = false;
    std::vector<std::unique_ptr<O_Element>> made;
    f_generated_element_list = O_Element_List();
    Do_On_Print();
    const std::string session = session_id();
    for (O_Rep_Custom_Item* item : sort_items_by_order()) {
        if (refused) break;
        const int top = (start > 0 ? start : Get_Print_Top()) + item->Top();
        const int left = item->Left() + Actual_Left();
        made.push_back(item->Generate_Element(left, top, item->Width(), item->Height()));
        O_Element& element = *made.back();
        if (Check_Secured_Value(session, item->Dict_Id, item->Dict_Master_Id, &element,
                                element.Arabic_Value().AsText()) == Logic_True)
            refused = true;
        f_generated_element_list.Add(&element);
    }
    report->set_Current_Top(start + Height());
    const T_Logic answer = Do_After_Print();
    if (refused || answer == Logic_False) {
        // The generated elements go with `made`.
        report->set_Current_Top(start);
        f_generated_element_list = O_Element_List();
        return Logic_False;
    }
    for (auto& element : made) report->Add_Element(std::move(element));
    return answer;
}

T_Logic O_Page_Block::Can_Print_in_Page() const {
    const O_CustomReport* report = Report();
    const bool later_page = report != nullptr && report->Current_Page() > 0;
    return Bool_To_Logic(!(later_page && One_Time_Only == Logic_True));
}

void O_PageFooter::Create() {
    O_Page_Block::Create();
    set_Height(75);
}

int O_PageFooter::Get_Print_Top() const {
    const O_CustomReport* report = Report();
    return (report != nullptr ? report->ReportHeight() : 0) - Height();
}

T_Logic O_PageFooter::Can_Print_in_Page() const {
    const O_CustomReport* report = Report();
    const bool last = report == nullptr || report->Is_Page_Last(report->Current_Page());
    return Bool_To_Logic(!(!last && One_Time_Only == Logic_True));
}

}  // namespace qzv
