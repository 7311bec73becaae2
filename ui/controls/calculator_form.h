// The calculator window: the display, the operator display and 22 flat buttons around a
// Calculator_Machine, captioned in the caller's language, scaled by a size ratio and opened
// below (or above) the control whose value it computes. Show_Calculator runs it modally.
#pragma once

#include <vector>

#include "core/enumerations.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/buttons.h"
#include "platform/gui/form.h"
#include "ui/controls/calculator_machine.h"

namespace qzv {

class TCalculator_Form : public plat::Form {
protected:
    explicit TCalculator_Form(plat::Component* owner);

public:
    // Builds the display and the buttons as designed; the language and the control lay them
    // out.
    void Create() override;

    long double Ratio() const { return FRatio; }
    // A different ratio is stored and laid out anew.
    void set_Ratio(long double r);
    T_Language Language() const { return FLang; }
    // Captions in the first system language or in Latin, then the layout.
    void set_Language(T_Language language);
    // Places the form below the control (above it when it would pass the screen's bottom),
    // inside the screen's right edge, then lays it out; nil does nothing.
    void set_Control(plat::Control* control);

    // Keys typed anywhere on the form (key preview) go to the calculator.
    void KeyPress(char32_t& key) override;
    // No button takes the focus: the form itself holds the keyboard when it is active.
    void Activate() override;

    const Calculator_Machine& Machine() const { return machine_; }
    T_Logic ok_result() const { return machine_.Ok_Result(); }
    long double result_val() const { return machine_.Result(); }
    plat::Label* LCD() const { return LCD_; }
    plat::Label* Operator_lcd() const { return Operator_lcd_; }
    // A button by its name ("BtnC", "Btn_7", "btnMult", "BtnDone", ...); null for another.
    plat::Speed_Button* Button(const std::string& name) const;

private:
    void Layout();
    void Refresh_Display();
    void Button_Click(char32_t key);

    Calculator_Machine machine_;
    T_Language FLang = LATIN;
    plat::Control* FControl = nullptr;
    long double FRatio = 1.5L;
    plat::Label* LCD_ = nullptr;
    plat::Label* Operator_lcd_ = nullptr;
    std::vector<plat::Speed_Button*> buttons_;  // in the order of the button table
};

// Shows a calculator at the control in the language; with Enter the result goes to `value` and
// '1' is answered, else '0' with `value` untouched.
T_Logic Show_Calculator(T_Language language, plat::Control* control, long double& value);

}  // namespace qzv
