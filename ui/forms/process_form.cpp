// The process form, its tool bar and its properties component.
#include "ui/forms/process_form.h"

#include <memory>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/message_boxes.h"
#include "data/query_rows.h"
#include "data/sessions.h"
#include "ui/controls/root_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {
constexpr std::string_view Process_Btn = "SYS_BTN_PROCESS";
// "Database Error": the process raised an exception.
constexpr int Database_Error = -1057;
// "Operation Done Successfully".
constexpr int Process_Done = -2002;
}  // namespace

// ---- O_PFrmProp -------------------------------------------------------------------------------

O_PFrmProp::O_PFrmProp(plat::Component* owner) : O_IFFrmProp(owner) {}

void O_PFrmProp::Create() {
    O_IFFrmProp::Create();
    F_Button_Caption.Assign("تشغيل", "PROCESS");
    f_clear_after_process = Logic_False;
}

// ---- O_PForm_ToolBar --------------------------------------------------------------------------

void O_PForm_ToolBar::Build_Buttons() {
    Add_Clear_Form_Btn();
    Add_Table_Btn(tool_btn::Process);
    O_Basic_ToolBar::Build_Buttons();
}

// ---- O_PForm ----------------------------------------------------------------------------------

O_PForm::O_PForm(plat::Component* owner) : O_Form(owner) {}

void O_PForm::Create() {
    // The access type makes the permissions the form's defaults build.
    set_Access_Type(PROCESS_ACCESS);
    O_Form::Create();
    set_Form_Type(ftP_Form);
    F_Button_Caption_Id.clear();

    F_ToolBar = plat::Make<O_PForm_ToolBar>(this);
    F_ToolBar->set_Parent(this);
    set_Panel(F_ToolBar);

    for (plat::Component* c : Components()) {
        auto* prop = dynamic_cast<O_PFrmProp*>(c);
        if (prop == nullptr) continue;
        if (O_UserBtn* button = F_ToolBar->Button(Process_Btn)) {
            button->Hint().Assign(prop->Button_Caption().AText(), prop->Button_Caption().LText());
            button->Refresh_Hint();
        }
        F_Button_Caption_Id = prop->Button_Caption_Id();
        f_clear_after_process = prop->clear_after_process();
        F_OnDoIt = prop->OnDoIt;
        before_db_trans = prop->before_db_trans;
        After_db_trans = prop->After_db_trans;
        After_Commit = prop->After_Commit;
        After_Rollback = prop->After_Rollback;
        OnClear = prop->OnClear;
        Before_Clear_Form = prop->Before_Clear_Form;
        break;
    }
    F_ToolBar->assign_btn_event(Process_Btn,
                                [this](plat::Component* sender) { Do_Process(sender); });
    F_ToolBar->assign_btn_event("SYS_BTN_CLEAR_FORM",
                                [this](plat::Component*) { Do_Clear_Form(); });
    Set_Button_Caption_Text();
}

void O_PForm::Do_Process(plat::Component* Sender) {
    (void)Sender;
    if (!F_OnDoIt || Valid_current_Control() == Logic_False) return;
    const std::string sid = session_id();
    f_current_form_op = foProcess;
    F_Op_Error = 0;
    f_give_backs.clear();
    f_saved_grids.clear();
    const long boxes_before = Message_Boxes_Shown();
    // A form that closes itself after its commit is freed by the first message box that runs
    // the event loop; the run then touches nothing of it.
    const std::weak_ptr<const int> alive = Alive_Token();
    Dobefore_db_trans();
    Start_Session_Transaction(sid);
    f_process_running = true;
    try {
        F_OnDoIt(this);
        int result = Log_Form_Operation(foProcess);
        if (result == 0) result = Get_Session_Error_No(sid);
        if (result != 0) F_Op_Error = result;
    } catch (...) {
        F_Op_Error = Database_Error;
    }
    f_process_running = false;
    Set_Session_Error_No(sid, F_Op_Error);
    const int ended = End_Session_Transaction(sid);
    Execute_Error(ended);
    // A commit that failed is no success: the rollback hooks run and nothing is cleared.
    if (F_Op_Error == 0) F_Op_Error = ended;
    if (F_Op_Error != 0) {
        // Nothing of the run was written: the grids it saved take back their save marks, then
        // the form's own changes go back, the latest first.
        for (O_Grid* grid : f_saved_grids) grid->Give_Back_Save();
        for (auto give_back = f_give_backs.rbegin(); give_back != f_give_backs.rend(); ++give_back)
            (*give_back)();
        DoAfter_Rollback(F_Op_Error);
    } else {
        DoAfter_Commit(0);
        // Every run that ended well says so, unless the process told its own result.
        if (!alive.expired() && F_Op_Error == 0 && Message_Boxes_Shown() == boxes_before &&
            in_hidden_state() != Logic_True)
            Show_Error_Msg(Language(), Process_Done);
    }
    if (alive.expired()) return;
    f_give_backs.clear();
    f_saved_grids.clear();
    DoAfter_db_trans();
    if (F_Op_Error == 0 && f_clear_after_process == Logic_True) Do_Clear_Form();
    F_Op_Error = 0;
    f_current_form_op = foNone;
    if (Fire_Mode() == ffmSlave) Close();
}

void O_PForm::Give_Back_On_Rollback(std::function<void()> give_back) {
    if (f_process_running && give_back) f_give_backs.push_back(std::move(give_back));
}

void O_PForm::Give_Back_Row_On_Rollback(O_Custom_Grid& grid, int row,
                                        std::initializer_list<std::string_view> cells) {
    if (!f_process_running) return;
    O_Row_Info* info = grid.Get_Row_Info(row);
    if (info == nullptr) return;
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::string_view id : cells) texts.emplace_back(id, grid.Get_astext(id, row));
    f_give_backs.push_back([&grid, row, info, changed = info->FChanged, exist = info->Exist(),
                            key = info->FRow_Key, texts = std::move(texts)] {
        // A row moved or removed since is left alone.
        if (grid.Get_Row_Info(row) != info) return;
        for (const auto& [id, text] : texts) grid.Set_astext(id, row, text);
        info->set_Exist(exist);
        info->FRow_Key = key;
        info->FChanged = changed;
    });
}

void O_PForm::Set_Button_Caption_Text() {
    if (F_ToolBar == nullptr || F_Button_Caption_Id.empty()) return;
    if (Get_Session_Main_Params(session_id()).Use_Caption_Text() == Logic_False) return;
    O_UserBtn* button = F_ToolBar->Button(Process_Btn);
    if (button == nullptr) return;
    const std::string first = Get_ACaption_Text(F_Button_Caption_Id, "");
    const std::string second = Get_LCaption_Text(F_Button_Caption_Id, "");
    if (!Is_Empty_Text(first)) button->Hint().set_AText(first);
    if (!Is_Empty_Text(second)) button->Hint().set_LText(second);
    button->Refresh_Hint();
}

void O_PForm::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op == plat::Operation::remove && c == F_ToolBar) F_ToolBar = nullptr;
}

}  // namespace qzv
