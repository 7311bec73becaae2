// A check of a page's layout for the direct-selling form tests: the shown controls of a parent
// never overlap one another and stay inside it.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/control.h"

namespace qzv::test {

// A control's name and rectangle.
inline std::string DS_Layout_Rect(const plat::Control& c) {
    return c.Name() + " (" + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " +
           std::to_string(c.Width()) + "x" + std::to_string(c.Height()) + ")";
}

// One line per shown control that leaves the parent or overlaps one placed before it; empty
// when the layout is sound. A nameless control is part of a named one (a button's hosted face)
// and is left out.
inline std::vector<std::string> DS_Layout_Faults(const plat::Control& parent,
                                                 const std::vector<plat::Control*>& controls) {
    std::vector<std::string> faults;
    std::vector<const plat::Control*> shown;
    for (const plat::Control* c : controls) {
        if (!c->Visible() || c->Name().empty()) continue;
        if (c->Left() < 0 || c->Top() < 0 || c->Left() + c->Width() > parent.ClientWidth() ||
            c->Top() + c->Height() > parent.ClientHeight())
            faults.push_back(DS_Layout_Rect(*c) + " leaves its parent " + DS_Layout_Rect(parent));
        for (const plat::Control* other : shown)
            if (c->Left() < other->Left() + other->Width() &&
                other->Left() < c->Left() + c->Width() &&
                c->Top() < other->Top() + other->Height() && other->Top() < c->Top() + c->Height())
                faults.push_back(DS_Layout_Rect(*c) + " overlaps " + DS_Layout_Rect(*other));
        shown.push_back(c);
    }
    return faults;
}

}  // namespace qzv::test
