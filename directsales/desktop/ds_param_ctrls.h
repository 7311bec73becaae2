// The controls of the direct-selling parameter forms as a table of members: one entry per
// parameter control with its tab, its component name, its key (the PARAM_ID it is stored under,
// the key the shared parameters read), its kind, captions, dictionary and mode. The system
// parameters form places every entry on its tab; the users' form places the nine operational
// keys with the same captions.
#pragma once

#include <span>
#include <string_view>

#include "directsales/desktop/ds_master_forms.h"

namespace qzv {

class O_Form;

struct T_DS_Param_Ctrl {
    int Tab;  // 1 to 9
    T_Master_Field Field;
    bool Starts_Checked = false;
};

// The captions of the system form's nine tabs.
struct T_DS_Param_Tab {
    const char* ACaption;
    const char* LCaption;
};
std::span<const T_DS_Param_Tab> DS_Sys_Param_Tabs();
// Every parameter control of the system form, in tab order.
std::span<const T_DS_Param_Ctrl> DS_Sys_Param_Ctrls();
// The entry of the key (letter case ignored); none when the form has no such key.
const T_DS_Param_Ctrl* DS_Sys_Param_Ctrl(std::string_view key);

// The entry's control placed on the parent, owned by the form, saved under its key.
O_Control* Place_DS_Param_Ctrl(O_Form& form, plat::WinControl* parent, const T_DS_Param_Ctrl& ctrl,
                               int top);
// A tab sheet of the page control with the caption of the form's language, owned by the form;
// on the bilingual page control the tab keeps both captions and turns with the language.
plat::WinControl* Place_DS_Param_Sheet(O_Form& form, plat::WinControl* pages,
                                       std::string_view a_caption, std::string_view l_caption);
// The height an entry's control takes on its tab.
int DS_Param_Ctrl_Height(const T_DS_Param_Ctrl& ctrl);

}  // namespace qzv
