// A check that a form shows its captions whole: every shown caption label has the width and
// height of its text, and every shown check box and radio option the room its caption needs.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/basic_controls.h"
#include "platform/gui/buttons.h"
#include "platform/gui/canvas.h"

namespace qzv::test {

// One line per shown caption that its control cuts, within the control (shown or not, as a form
// not shown yet) and its shown children.
inline std::vector<std::string> Clipped_Captions(const plat::Control& control, bool root = true) {
    std::vector<std::string> clipped;
    if (!root && !control.Visible()) return clipped;
    const auto cut = [&](const std::string& text) {
        clipped.push_back("\"" + text + "\" in " + control.Name() + " (" +
                          std::to_string(control.Width()) + "x" + std::to_string(control.Height()) +
                          ")");
    };
    if (const auto* label = dynamic_cast<const plat::Label*>(&control)) {
        std::string text = label->Caption();
        if (label->ShowAccelChar()) std::erase(text, '&');
        if (!text.empty() && !label->WordWrap()) {
            plat::Canvas measure;
            measure.font = label->Font_();
            if (measure.Text_Width(text) > label->Width() ||
                measure.Text_Height(text) > label->Height())
                cut(text);
        }
    } else if (const auto* box = dynamic_cast<const plat::Check_Box*>(&control)) {
        if (!box->Caption().empty() && !box->Shows_Whole_Caption()) cut(box->Caption());
    } else if (const auto* group = dynamic_cast<const plat::Radio_Group*>(&control)) {
        const std::vector<std::string> items = group->Items();
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (!items[static_cast<std::size_t>(i)].empty() && !group->Button_Shows_Whole(i))
                cut(items[static_cast<std::size_t>(i)]);
    }
    if (const auto* parent = dynamic_cast<const plat::WinControl*>(&control))
        for (const plat::Control* child : parent->Controls())
            for (std::string& line : Clipped_Captions(*child, false))
                clipped.push_back(std::move(line));
    return clipped;
}

}  // namespace qzv::test
