// The kernel's side of the progress captions.
#include "directsales/kernel/ds_progress.h"

namespace qzv {

namespace {

// Returned by reference so that the setter can replace the pointer; as a function's static it is
// already null at the first call, whatever the start-up order.
DS_Progress_Display*& Installed_Display() {
    static DS_Progress_Display* display = nullptr;
    return display;
}

}  // namespace

// Answering the former display lets a caller put it back after a temporary replacement.
DS_Progress_Display* Set_DS_Progress_Display(DS_Progress_Display* display) {
    DS_Progress_Display* before = Installed_Display();
    Installed_Display() = display;
    return before;
}

DS_Progress_Display* DS_Progress() { return Installed_Display(); }

// The pointer is fetched anew at each call, so a replaced display takes effect at once.
void DS_Process_Cap1(std::string_view a_text, std::string_view l_text) {
    if (DS_Progress_Display* display = DS_Progress()) display->Cap1(a_text, l_text);
}

void DS_Process_Cap2(std::string_view a_text, std::string_view l_text) {
    if (DS_Progress_Display* display = DS_Progress()) display->Cap2(a_text, l_text);
}

void DS_Process_Language(T_Language language) {
    if (DS_Progress_Display* display = DS_Progress()) display->Language(language);
}

void DS_Reset_Process() {
    if (DS_Progress_Display* display = DS_Progress()) display->Reset();
}

}  // namespace qzv
