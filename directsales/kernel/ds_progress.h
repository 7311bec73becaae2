// The progress captions of the direct-selling kernel's long runs. The kernel shows them through
// the display the desktop installs (its progress panel); without one nothing is shown.
#pragma once

#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// What shows the captions on the desktop.
class DS_Progress_Display {
public:
    virtual ~DS_Progress_Display() = default;
    // The first / second caption, an Arabic and a Latin text.
    virtual void Cap1(std::string_view a_text, std::string_view l_text) = 0;
    virtual void Cap2(std::string_view a_text, std::string_view l_text) = 0;
    // Which of the two texts is shown.
    virtual void Language(T_Language language) = 0;
    // Captions, position and counter cleared, the normal bar.
    virtual void Reset() = 0;
};

// Installs the display (not owned; nullptr removes it) and answers the one installed before.
DS_Progress_Display* Set_DS_Progress_Display(DS_Progress_Display* display);
// The display installed, nil when none: a caller builds a caption's text only when there is one.
DS_Progress_Display* DS_Progress();

void DS_Process_Cap1(std::string_view a_text, std::string_view l_text);
void DS_Process_Cap2(std::string_view a_text, std::string_view l_text);
void DS_Process_Language(T_Language language);
void DS_Reset_Process();

}  // namespace qzv
