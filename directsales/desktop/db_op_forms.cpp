// The stored database operation process form.
#include "directsales/desktop/db_op_forms.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/db_ops.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/memo_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

constexpr const char* Db_Op_Process_Btn = "SYS_BTN_PROCESS";
// The message of a user who may not run an operation.
constexpr int Db_Op_Not_Allowed = -1088;

}  // namespace

TP_DS_DB_OP::TP_DS_DB_OP(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_DB_OP::Design() {
    Set_Dialog_Frame(this, "P_DS_DB_OP", 520, 330, "تنفيذ عمليات قواعد البيانات", "DB Op. Process");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_DB_OP");
    prop->Button_Caption().Assign("تشغيل", "PROCESS");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    prop->After_Commit = [this](plat::Component*) { Clear_Form(); };
    DICT_VAL_ID = Place_Dialog_Edit(this, "DICT_VAL_ID", 10, "عملية قاعدة البيانات", "DB Op",
                                    CONTROL_IS_EDITED);
    DICT_VAL_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DICT_VAL_IDValidate(sender, ok); });
    ID_NAME = Place_Dialog_Edit(this, "ID_NAME", 40, "الإسم", "Name", CONTROL_IS_DISPLAYED);
    DICT_ID_CTRL = Place_Dialog_Edit(this, "DICT_ID_CTRL", 70, "", "", CONTROL_IS_HIDDEN);
    DB_OP_DATA = Place_Captioned(plat::Make<O_MEMO>(this), this, "DB_OP_DATA", 10, 100, 500, 130,
                                 "", "", CONTROL_IS_DISPLAYED);
    DB_OP_DATA->SetBounds(10, 100, 500, 220);
}

void TP_DS_DB_OP::FormStart(plat::Component*) {
    set_Language(LATIN);
    DICT_ID_CTRL->set_AsText(Db_Op_Dict_Id);
    if (Db_Op_User_Allowed()) return;
    Show_Error_Msg(Language(), Db_Op_Not_Allowed);
    PForm_ToolBar()->Status_Btn(Db_Op_Process_Btn, Logic_False);
    DICT_VAL_ID->Put_Mode(CONTROL_IS_DISPLAYED);
}

void TP_DS_DB_OP::DICT_VAL_IDValidate(O_Control*, T_Logic& ok) {
    const std::string code = Trim_Text(DICT_VAL_ID->AsText());
    if (code.empty()) return;
    T_Db_Op op;
    if (Read_Db_Op(session_id(), code, op) != 0) {
        Show_Error_Msg(Language(), -1225);
        ok = Logic_False;
        return;
    }
    ID_NAME->set_AsText(Trim_Text(op.name));
    DB_OP_DATA->set_AsText(op.sql);
}

void TP_DS_DB_OP::DoIt(plat::Component*) {
    const int result = Run_Db_Op(session_id(), DB_OP_DATA->AsText());
    if (result == Db_Op_Not_Allowed) {
        Show_Error_Msg(Language(), Db_Op_Not_Allowed);
        return;
    }
    Show_Message_No_Box(Language(), result == 0 ? -2002 : -2003);
}

}  // namespace qzv
