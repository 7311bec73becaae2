// The desktop's display of the direct-selling kernel's progress captions: the program's progress
// panel. The program installs it for its run.
#pragma once

#include <optional>

#include "directsales/kernel/ds_progress.h"

namespace qzv {

// Shows the captions on the progress panel (Show_Process_Cap1/2, Set_Process_Language,
// Reset_Process).
class DS_Progress_Panel : public DS_Progress_Display {
public:
    void Cap1(std::string_view a_text, std::string_view l_text) override;
    void Cap2(std::string_view a_text, std::string_view l_text) override;
    void Language(T_Language language) override;
    void Reset() override;

private:
    // The panel's language before a job set its own; none outside a job.
    std::optional<T_Language> f_window_language;
};

// Installs the panel's display while it lives; the display installed before comes back after.
class DS_Progress_Panel_Installed {
public:
    DS_Progress_Panel_Installed();
    ~DS_Progress_Panel_Installed();
    DS_Progress_Panel_Installed(const DS_Progress_Panel_Installed&) = delete;
    DS_Progress_Panel_Installed& operator=(const DS_Progress_Panel_Installed&) = delete;

private:
    DS_Progress_Panel f_panel;
    DS_Progress_Display* f_before = nullptr;
};

}  // namespace qzv
