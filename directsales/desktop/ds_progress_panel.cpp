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

void DS_Progress_Panel::Language(T_Language language) {
    O_Gage_Process* gage = Get_Gage_Process();
    if (gage != nullptr && !f_window_language) f_window_language = gage->Language();
    Set_Process_Language(language);
}

// A job that showed its captions in another language leaves the panel in the language it had
// before: the panel's side follows its language, and it would stay over the tool bar's buttons.
void DS_Progress_Panel::Reset() {
    Reset_Process();
    if (f_window_language) Set_Process_Language(*f_window_language);
    f_window_language.reset();
}

DS_Progress_Panel_Installed::DS_Progress_Panel_Installed()
    : f_before(Set_DS_Progress_Display(&f_panel)) {}

DS_Progress_Panel_Installed::~DS_Progress_Panel_Installed() { Set_DS_Progress_Display(f_before); }

}  // namespace qzv
