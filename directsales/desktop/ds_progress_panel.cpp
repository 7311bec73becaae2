// The kernel's progress captions on the desktop's progress panel.
#include "directsales/desktop/ds_progress_panel.h"

#include "ui/controls/progress_gauge.h"

namespace qzv {

void DS_Progress_Panel::Cap1(std::string_view a_text, std::string_view l_text) {
    Show_Process_Cap1(a_text, l_text);
}

void DS_Progress_Panel::Cap2(std::string_view a_text, std::string_view l_text) {
    Show_Process_Cap2(a_text, l_text);
}

void DS_Progress_Panel::Language(T_Language language) { Set_Process_Language(language); }

void DS_Progress_Panel::Reset() { Reset_Process(); }

DS_Progress_Panel_Installed::DS_Progress_Panel_Installed()
    : f_before(Set_DS_Progress_Display(&f_panel)) {}

DS_Progress_Panel_Installed::~DS_Progress_Panel_Installed() { Set_DS_Progress_Display(f_before); }

}  // namespace qzv
