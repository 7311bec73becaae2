// The mask edit engine on the desktop layer's one-line edit. The engine decides every key: the
// edit hands it the keys, the clipboard and the focus, and shows its text, caret, selection,
// alignment and reading direction after each.
#pragma once

#include "platform/gui/edits.h"
#include "ui/controls/mask_edit_engine.h"

namespace qzv {

class Mask_Edit : public plat::Edit {
protected:
    // Built by plat::Make.
    explicit Mask_Edit(plat::Component* owner);

public:
    O_CustomMaskEdit& Engine() { return engine_; }
    const O_CustomMaskEdit& Engine() const { return engine_; }
    // Shows the engine's state; call it after changing the engine's properties in code.
    void Show_Engine();

    // Readies the text for typing as entering the edit does (the engine's Select_For_Typing).
    void Select_For_Typing();

    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;
    void KeyPress(char32_t& key) override;
    // Entered, the edit's text is ready for typing (Select_For_Typing).
    void DoEnter() override;
    bool DoExit() override;

protected:
    // A change of the window's text not made by the engine (a drop, a text set in code) goes
    // to the engine, which fires the change event when it takes it.
    void Change() override;

private:
    void take_caret();
    // A refused key beeps and says why on the form's footer, until the next key taken.
    void tell_refusal(O_CustomMaskEdit::Refusal why);
    void clear_refusal();

    O_CustomMaskEdit engine_;
    bool showing_ = false;
    bool refusal_shown_ = false;
};

// Readies the text of the edits inside the control (the control itself when it is one) for
// typing.
void Select_For_Typing(plat::Control* control);

}  // namespace qzv
