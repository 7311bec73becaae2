// The splash window shown while a desktop run starts (the start-up picture, the module's and
// the firm's names and the program's progress gauge), the program's one splash with the
// operations the start runs on it, and the about window that names this system and its version.
#pragma once

#include <memory>
#include <string_view>

#include "core/bilingual_texts.h"
#include "ui/controls/root_form.h"

namespace qzv {

class O_Frame;
class O_Gage_Process;
class O_Label;

class TSPLASH_FORM : public U_Abs_form {
protected:
    explicit TSPLASH_FORM(plat::Component* owner);

public:
    // The framework form, shown as a window of its own without border and border icons; the
    // program's progress gauge becomes its inner panel, drawn over it in its language.
    void Create() override;
    // The frame over the whole form and the two centred name labels.
    void Design() override;
    // The framework's switch, then the labels and the gauge take the language; repainted.
    void Set_Lang(T_Language language) override;
    // The start-up picture over the client area.
    void Paint_Form_Background(plat::Component* sender, plat::Canvas& canvas) override;

    void Set_Names(const O_Text& module_name, const O_Text& cust_name);
    // Hides the splash and frees it.
    void Finish();

    O_Frame* O_Frame1() const { return F_Frame1; }
    O_Label* CUST_NAME_LABEL() const { return F_Cust_Name_Label; }
    O_Label* Module_Name_Label() const { return F_Module_Name_Label; }
    // The program's gauge while the splash holds it; none once it went.
    O_Gage_Process* Inner_Frame_Panel() const;

private:
    O_Frame* F_Frame1 = nullptr;
    O_Label* F_Cust_Name_Label = nullptr;
    O_Label* F_Module_Name_Label = nullptr;
    O_Gage_Process* F_Inner_Frame_Panel = nullptr;
    std::weak_ptr<const int> f_gauge_alive;
};

// ---- The program's splash (desktop runs only)

// The splash; none before Show_Splash or after Free_Splash.
TSPLASH_FORM* Splash_Form();
// Makes the splash when there is none, then shows it.
void Show_Splash();
void Hide_Splash();
void Free_Splash();
// The splash takes the current language of the settings and the names of the module.
void Refresh_Splash(std::string_view session_id, std::string_view module_id);
// The module's names and its firm's names on the splash, when there is one.
void Set_Splash_Labels(std::string_view session_id, std::string_view module_id);

// The about window: the system's name, an ownership notice, the version text and a close button.
class TABOUT_FORM : public U_Abs_form {
protected:
    explicit TABOUT_FORM(plat::Component* owner);

public:
    // The framework form, shown as a window of its own without border and border icons.
    void Create() override;
    void Design() override;
    // The notice's texts and the version label's text followed by the program's version text.
    void DoShow() override;
    // The framework's switch, then the labels take the language; repainted.
    void Set_Lang(T_Language language) override;

    plat::Panel* Outer_Panel() const { return F_Outer_Panel; }
    plat::Panel* Inner_Panel() const { return F_Inner_Panel; }
    O_Label* Name_Label(int index) const { return F_Name_Labels[index]; }
    O_Label* Notice_Label() const { return F_Name_Labels[2]; }
    O_Label* Version_Label() const { return F_Version_Label; }
    plat::Button* Close_Button() const { return F_Close_Button; }

private:
    // The inner panel 10 inside the outer one; the first two name labels at their places.
    void Outer_Panel_Resize();
    template <class Each>
    void For_Labels(Each each) const;

    plat::Panel* F_Outer_Panel = nullptr;
    plat::Panel* F_Inner_Panel = nullptr;
    O_Label* F_Name_Labels[3] = {};
    O_Label* F_Version_Label = nullptr;
    plat::Button* F_Close_Button = nullptr;
    O_Label* F_Contact_Labels[6] = {};
};

}  // namespace qzv
