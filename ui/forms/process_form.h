// The process form: a dictionary-driven form whose main action is one command rather than the
// saving of a record (batch processes, definition screens, enquiries). Its tool bar carries the
// form menu, the clear button and the process button SYS_BTN_PROCESS, whose click handler is
// the form's OnDoIt. Its properties component (O_PFrmProp) gives the handler, the process
// button's hints and the clear setting.
#pragma once

#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

// The properties component of a process form.
class O_PFrmProp : public O_IFFrmProp {
protected:
    explicit O_PFrmProp(plat::Component* owner);

public:
    // The process button's caption "تشغيل" / "PROCESS", no clearing after the process.
    void Create() override;

    // The Arabic and Latin hints of the process button.
    O_Text& Button_Caption() { return F_Button_Caption; }
    const O_Text& Button_Caption() const { return F_Button_Caption; }
    // A caption id whose texts, when set and not blank, replace the hints.
    const std::string& Button_Caption_Id() const { return F_Button_Caption_Id; }
    void set_Button_Caption_Id(std::string_view id) { F_Button_Caption_Id = id; }
    T_Logic clear_after_process() const { return f_clear_after_process; }
    void set_clear_after_process(T_Logic on) { f_clear_after_process = on; }

    // The process command: the click handler of the form's process button.
    plat::Notify_Event OnDoIt;

private:
    O_Text F_Button_Caption;
    std::string F_Button_Caption_Id;
    T_Logic f_clear_after_process = Logic_False;
};

// The tool bar of a process form: SYS_BTN_FORM_MENU, SYS_BTN_CLEAR_FORM (not on a form fired
// as a slave), SYS_BTN_PROCESS, then the base buttons.
class O_PForm_ToolBar : public O_Basic_ToolBar {
protected:
    using O_Basic_ToolBar::O_Basic_ToolBar;

public:
    void Build_Buttons() override;
};

class O_PForm : public O_Form {
protected:
    explicit O_PForm(plat::Component* owner);

public:
    // Process access; the form; its process tool bar; then, from its first O_PFrmProp, the
    // process button's hints and caption id, the clear setting and the process handler, and
    // the clear button bound to Do_Clear_Form.
    void Create() override;

    // The process button's click handler; writing binds a new one.
    plat::Notify_Event OnDoIt() const;
    void set_OnDoIt(plat::Notify_Event handler);
    // With caption texts switched on and a caption id, the id's texts that are not blank
    // replace the process button's hints.
    void Set_Button_Caption_Text();

    O_PForm_ToolBar* PForm_ToolBar() const { return F_ToolBar; }
    const std::string& Button_Caption_Id() const { return F_Button_Caption_Id; }
    T_Logic clear_after_process() const { return f_clear_after_process; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_PForm_ToolBar* F_ToolBar = nullptr;  // owned as a component
    std::string F_Button_Caption_Id;
    T_Logic f_clear_after_process = Logic_False;
};

}  // namespace qzv
