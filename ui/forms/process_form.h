// The process form: a dictionary-driven form whose main action is one command rather than the
// saving of a record (batch processes, definition screens, enquiries). Its tool bar carries the
// form menu, the clear button and the process button SYS_BTN_PROCESS, which runs the form's
// process command in one session transaction: the OnDoIt hook, the log row, then commit or
// rollback with their hooks. Its properties component (O_PFrmProp) gives the hooks, the process
// button's hints and the clear setting.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

    // Its hooks (OnDoIt, the transaction, commit and clear hooks) are those of O_IFFrmProp.

private:
    O_Text F_Button_Caption;
    std::string F_Button_Caption_Id;
    T_Logic f_clear_after_process = Logic_False;
};

// The tool bar of a process form: SYS_BTN_FORM_MENU, SYS_BTN_CLEAR_FORM (hidden by the form
// when it is fired as a slave), SYS_BTN_PROCESS, then the base buttons.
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
    // process button's hints and caption id, the clear setting, the process, transaction and
    // clear hooks; the process button bound to Do_Process and the clear button to
    // Do_Clear_Form.
    void Create() override;

    // The process command Do_Process runs; writing replaces it.
    const plat::Notify_Event& OnDoIt() const { return F_OnDoIt; }
    void set_OnDoIt(plat::Notify_Event handler) { F_OnDoIt = std::move(handler); }
    // The process cycle: with a process command and a valid current control, the command and
    // its log row in one session transaction (an exception fails it with -1057); the session
    // ends the transaction with Op_error, committing only when it is 0, and its error is
    // shown; then, after a rollback, the form state the command changed is given back (below)
    // before the after-rollback hook, or after a commit the after-commit hook; the
    // after-transaction hook, the clear after a successful process when asked, and a slave form
    // closes.
    void Do_Process(plat::Component* Sender);

    // ---- Form state the running process changes. A command that marks rows, counts or takes
    // stored keys as it writes row after row registers each such change here before making it:
    // when the transaction rolls back, every change is given back, the latest first, and so are
    // the save marks of the grids the command saved through Save_Grid_Data. The form then holds
    // only what was committed, and the next process writes every row again. Outside a running
    // process nothing is kept: the change stands with the write that committed on its own.
    void Give_Back_On_Rollback(std::function<void()> give_back);
    // The row's changed and stored flags, its key and the texts of the named cells as they are
    // now, given back on a rollback while the grid still holds that row at that place.
    void Give_Back_Row_On_Rollback(O_Custom_Grid& grid, int row,
                                   std::initializer_list<std::string_view> cells = {});
    // With caption texts switched on and a caption id, the id's texts that are not blank
    // replace the process button's hints.
    void Set_Button_Caption_Text();

    O_PForm_ToolBar* PForm_ToolBar() const { return F_ToolBar; }
    const std::string& Button_Caption_Id() const { return F_Button_Caption_Id; }
    T_Logic clear_after_process() const { return f_clear_after_process; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_PForm_ToolBar* F_ToolBar = nullptr;  // owned as a component
    plat::Notify_Event F_OnDoIt;
    std::string F_Button_Caption_Id;
    T_Logic f_clear_after_process = Logic_False;
    // While the command and its log row run: the give-backs registered, in order.
    bool f_process_running = false;
    std::vector<std::function<void()>> f_give_backs;
};

}  // namespace qzv
