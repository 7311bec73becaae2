// Control lists: lookup, key-order insertion, the field list of the values, the sorts and the
// position measures, and the owner finders.
#include "ui/controls/control_lists.h"

#include "core/field_records.h"
#include "core/text_basics.h"
#include "platform/gui/page_control.h"

namespace qzv {

// Orders a form's controls and finds the control that owns a component. Lookup compares ids and
// names through Control_Has_Id. Both sorts hand a comparison to Exchange_Sort: one uses parent and
// own tab orders, the other GetClientTop and then GetClientLeft, which add up edges along the
// parent chain. The owner finders climb the same chain and pick a parent by its dynamic type.
bool Control_Has_Id(const O_abs_Control* control, std::string_view id) {
    if (control == nullptr) return false;
    const std::string wanted = Trim_Upper(id);
    return Trim_Upper(control->ID()) == wanted || Trim_Upper(control->Name()) == wanted;
}

void O_Controls::Insert_By_Key_Order(O_Control* control) {
    for (int i = 0; i < count(); ++i) {
        // The strict comparison keeps equal keys in insertion order: with key orders 1, 2, 2, 5 a
        // new 2 stops at the 5 and goes in at index 3.
        if (Get_Index(i)->Tbl_Key_Order() > control->Tbl_Key_Order()) {
            insert(i, control);
            return;
        }
    }
    add(control);
}

std::unique_ptr<O_Flds> O_Controls::Get_As_Flds(T_Language language) const {
    auto flds = std::make_unique<O_Flds>();
    for (const O_Control* control : f_list) {
        O_Fld* fld = flds->Add_Force(O_Fld::Create(control->ID(), control->Data_Type()));
        // A control without a buffer for the language still gets its field, so the field list
        // keeps one entry per control.
        if (const O_Value* buffer = control->Get_Buffer(language)) fld->Buffer().Assign(buffer);
        // Set after the copy, so the field ends with the control's data type whatever type the
        // buffer brought.
        fld->Buffer().set_Data_Type(control->Data_Type());
    }
    return flds;
}

namespace {

std::int16_t Tab_Order_Of(const plat::WinControl* control) {
    // A control without a parent counts as -1 and so sorts before parents whose tab order is 0 or
    // more.
    return control == nullptr ? std::int16_t{-1} : control->TabOrder();
}

}  // namespace

void O_Controls::Sort_By_Order() {
    Exchange_Sort([](const O_Control* a, const O_Control* b) {
        if (a->Parent() != b->Parent())
            return Tab_Order_Of(a->Parent()) < Tab_Order_Of(b->Parent());
        return a->TabOrder() < b->TabOrder();
    });
}

void O_Controls::Sort_By_Position() {
    if (f_list.empty()) return;
    // The first control decides the direction for the whole list, and is read before the sort
    // moves it; the empty check above keeps front() valid.
    const bool right_to_left = f_list.front()->right2left() == Logic_True;
    Exchange_Sort([right_to_left](const O_Control* a, const O_Control* b) {
        const int top_a = GetClientTop(*a);
        const int top_b = GetClientTop(*b);
        if (top_a != top_b) return top_a < top_b;
        const int left_a = GetClientLeft(*a);
        const int left_b = GetClientLeft(*b);
        return right_to_left ? left_a > left_b : left_a < left_b;
    });
}

namespace {

// The sum of the tops (lefts) of the control and every ancestor above it.
template <class Edge>
int Ancestors_Sum(const plat::Control* control, Edge edge) {
    int sum = 0;
    for (; control != nullptr; control = control->Parent()) sum += edge(*control);
    return sum;
}

}  // namespace

int GetClientTop(const O_abs_Control& control) {
    int top = control.Top();
    const plat::WinControl* parent = control.Parent();
    if (parent == nullptr || parent->Parent() == nullptr) return top;
    const auto* sheet = dynamic_cast<const plat::Tab_Sheet*>(parent);
    if (sheet != nullptr && sheet->PageControl() != nullptr)
        top += (sheet->PageIndex() + 1) * sheet->PageControl()->Top();
    else
        top += parent->Top();
    return top + Ancestors_Sum(parent->Parent(), [](const plat::Control& c) { return c.Top(); });
}

int GetClientLeft(const O_abs_Control& control) {
    int left = control.Left();
    // Right-to-left controls are measured by their right edge: left 100 and width 50 give 150, and
    // Sort_By_Position then puts the larger value first.
    if (control.right2left() == Logic_True) left += control.Width();
    const plat::WinControl* parent = control.Parent();
    if (parent == nullptr || parent->Parent() == nullptr) return left;
    return left + Ancestors_Sum(parent, [](const plat::Control& c) { return c.Left(); });
}

namespace {

template <class T>
T* Nearest_Parent_Of_Kind(const plat::Control* control) {
    // The climb starts at the parent, so the control itself is never the answer; Find_Own_Control
    // tests the control first for that reason.
    for (plat::WinControl* p = control->Parent(); p != nullptr; p = p->Parent())
        if (auto* found = dynamic_cast<T*>(p)) return found;
    return nullptr;
}

}  // namespace

O_CustomControl* Find_Parent_Custom_Control(plat::Component* component) {
    const auto* control = dynamic_cast<const plat::Control*>(component);
    return control == nullptr ? nullptr : Nearest_Parent_Of_Kind<O_CustomControl>(control);
}

O_Control* Find_Own_Control(plat::Component* component) {
    auto* control = dynamic_cast<plat::Control*>(component);
    if (control == nullptr) return nullptr;
    if (auto* own = dynamic_cast<O_Control*>(control)) return own;
    return Nearest_Parent_Of_Kind<O_Control>(control);
}

O_Control* Find_Outer_Control(plat::Component* component) {
    const auto* control = dynamic_cast<const plat::Control*>(component);
    if (control == nullptr) return nullptr;
    O_Control* nearest = Nearest_Parent_Of_Kind<O_Control>(control);
    if (nearest == nullptr) return nullptr;
    // Only the direct parent of the nearest data control is tested. A null parent makes the cast
    // null too, and the nearest control is returned.
    if (auto* outer = dynamic_cast<O_Control*>(nearest->Parent())) return outer;
    return nearest;
}

}  // namespace qzv
