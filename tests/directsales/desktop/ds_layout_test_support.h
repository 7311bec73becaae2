// Checks of a page's layout for the direct-selling form tests: the shown controls of a parent
// never overlap one another and stay inside it; a form in Arabic shows no Latin caption.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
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

// Whether the UTF-8 text holds a letter of the Arabic block (U+0600 to U+06FF).
inline bool DS_Has_Arabic_Letter(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0xD8 && c <= 0xDB) return true;
    return false;
}

// The captions of the control and of the shown controls within it that hold a Latin letter
// and no Arabic one: in Arabic, each is a caption left untranslated.
inline std::vector<std::string> DS_Latin_Captions(const plat::Control& control) {
    std::vector<std::string> latin;
    // A word of two Latin letters at least: a version text ("V.[250527].1/(C++20)") is none.
    const std::string& caption = control.Caption();
    const auto latin_letter = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    const bool has_latin =
        std::adjacent_find(caption.begin(), caption.end(), [&](unsigned char a, unsigned char b) {
            return latin_letter(a) && latin_letter(b);
        }) != caption.end();
    if (has_latin && !DS_Has_Arabic_Letter(caption))
        latin.push_back(caption + " in " + DS_Layout_Rect(control));
    if (const auto* parent = dynamic_cast<const plat::WinControl*>(&control))
        for (const plat::Control* child : parent->Controls()) {
            if (!child->Visible()) continue;
            for (std::string& found : DS_Latin_Captions(*child)) latin.push_back(std::move(found));
        }
    return latin;
}

}  // namespace qzv::test
