// The stored database operation forms: the definition form and the process form.
#include "directsales/desktop/db_op_forms.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/db_ops.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/memo_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/form_utilities.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// Keeps SQL operations as dictionary records and runs them, with one form for each task. A record
// is identified by the dictionary id, the operation's code and the session's company; the
// definition form fills the first and last itself, so the user types only the code. In the process
// form a valid code brings the name and SQL text into display fields, and DoIt executes what the
// memo holds. Each form checks the user's right at its start, and the check is made again at the
// save or the run.
constexpr const char* Db_Op_Process_Btn = "SYS_BTN_PROCESS";
// The message of a user who may not run an operation.
constexpr int Db_Op_Not_Allowed = -1088;

// The condition of the session company's records, with the table's alias.
std::string db_op_company_filter(std::string_view session_id, std::string_view alias) {
    // The alias must bring its own dot: "A." gives "A.COMP_ID = ...", while an empty alias gives
    // the bare column name.
    return std::string(alias) + "COMP_ID = " + Sql_Text_Literal(Get_Session_Comp_Id(session_id));
}

}  // namespace

// ---- The definition form

TTO_DB_OP::TTO_DB_OP(plat::Component* owner) : O_DEForm(owner) {}

void TTO_DB_OP::Design() {
    set_Name("TO_DB_OP");
    SetBounds(0, 0, 560, 380);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("TO_DB_OP");
    f_prop->set_Dict_ID(Db_Op_Dict_Id);
    f_prop->set_Master_Table_Info_name("S_DICT_IMAGE_TBL");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign(" عملية قاعدة البيانات", "DB Op ");
    f_prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    f_prop->Before_Save = [this](T_Logic& result) { Before_Save(result); };

    DICT_ID_CTRL = Place_Data_Control<O_EDIT>(this, "DICT_ID_CTRL", 40, 330, "", "");
    DICT_ID_CTRL->set_Fld_Name("DICT_ID");
    // DICT_ID, DICT_VAL and COMP_ID are key parts 1, 2 and 3. All three need a value before a
    // record can be looked up or saved.
    DICT_ID_CTRL->set_Tbl_Key_Order(1);
    DICT_ID_CTRL->set_Saved2Disk(true);
    DICT_ID_CTRL->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    DICT_VAL_ID =
        Place_Data_Control<O_EDIT>(this, "DICT_VAL_ID", 66, 330, "عملية قاعدة البيانات", "DB Op");
    DICT_VAL_ID->set_Fld_Name("DICT_VAL");
    DICT_VAL_ID->set_Tbl_Key_Order(2);
    DICT_VAL_ID->set_Saved2Disk(true);
    DICT_VAL_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DICT_VAL_IDValidate(sender, ok); });
    f_comp_id = Place_Data_Control<O_EDIT>(this, "COMP_ID", 66, 330, "", "");
    f_comp_id->set_Fld_Name("COMP_ID");
    f_comp_id->set_Tbl_Key_Order(3);
    f_comp_id->set_Saved2Disk(true);
    f_comp_id->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    f_comp_id->set_Visible(false);
    // Fills the company again whenever the initial values are made, as the hidden field can't be
    // filled by the user.
    f_comp_id->set_OnInitData(
        [this](O_Control* c) { c->set_AsText(Get_Session_Comp_Id(session_id())); });
    ID_NAME = Place_Data_Control<O_EDIT>(this, "ID_NAME", 92, 430, "الإسم", "Name");
    ID_NAME->set_Fld_Name("IMAGE_ANAME");
    ID_NAME->set_Fld_Name_Latin("IMAGE_LNAME");
    // The name has one column for each language, so it is not a single value; the SQL text below
    // has one column and is the same in both languages.
    ID_NAME->set_Single_Value(Logic_False);
    ID_NAME->set_Saved2Disk(true);
    DB_OP_DATA = Place_Control<O_MEMO>(this, "DB_OP_DATA", 16, 120, 520, 220);
    DB_OP_DATA->set_ID("DB_OP_DATA");
    DB_OP_DATA->set_Fld_Name("IMAGE_ANOTE");
    DB_OP_DATA->set_Single_Value(Logic_True);
    DB_OP_DATA->set_Saved2Disk(true);
    DB_OP_DATA->set_OnPreValidate(
        [this](O_Control* sender, T_Logic& ok) { DB_OP_DATAEnter(sender, ok); });
    DB_OP_DATA->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DB_OP_DATAValidate(sender, ok); });
}

// The dictionary id is filled in before the check, so it is shown to a refused user too. The form
// stays open for him, but with the entry buttons off and the code field locked.
void TTO_DB_OP::FormStart(plat::Component*) {
    set_Language(LATIN);
    DICT_ID_CTRL->set_AsText(Db_Op_Dict_Id);
    if (Db_Op_User_Allowed()) return;
    Show_Error_Msg(Language(), Db_Op_Not_Allowed);
    Set_Data_Entry_Buttons(Logic_False);
    DICT_VAL_ID->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
}

// The two other key parts are set again before Valid_Id looks the code up. The same company
// condition is given twice, once with bare column names and once for a query that uses the alias
// "A.". A nonzero error is shown and the code is refused.
void TTO_DB_OP::DICT_VAL_IDValidate(O_Control* sender, T_Logic& ok) {
    DICT_ID_CTRL->set_AsText(Db_Op_Dict_Id);
    f_comp_id->set_AsText(Get_Session_Comp_Id(session_id()));
    sender->set_Valid_Filter(db_op_company_filter(session_id(), ""));
    sender->set_SQL_Where(db_op_company_filter(session_id(), "A."));
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
    }
}

void TTO_DB_OP::DB_OP_DATAEnter(O_Control*, T_Logic&) { Set_Keyboard_Language(true); }

void TTO_DB_OP::DB_OP_DATAValidate(O_Control*, T_Logic&) {
    // FormStart sets Latin, so this normally keeps the English keyboard; it changes it only if the
    // form's language was switched afterwards.
    Set_Keyboard_Language(Language() == LATIN);
}

// The right is checked here as well, so a save does not depend on the buttons having been disabled
// at the start. Setting result to false stops it before the keys are touched.
void TTO_DB_OP::Before_Save(T_Logic& result) {
    if (!Db_Op_User_Allowed()) {
        Show_Error_Msg(Language(), Db_Op_Not_Allowed);
        result = Logic_False;
        return;
    }
    // Both fixed key parts are written once more, so the record is stored under this dictionary
    // and company whatever the controls held.
    DICT_ID_CTRL->set_AsText(Db_Op_Dict_Id);
    f_comp_id->set_AsText(Get_Session_Comp_Id(session_id()));
}

// ---- The process form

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
    // Replaces the bounds given just above, making the memo 500 wide and 220 high.
    DB_OP_DATA->SetBounds(10, 100, 500, 220);
    Place_Below_Process_Bar(*this);
}

void TP_DS_DB_OP::FormStart(plat::Component*) {
    set_Language(LATIN);
    DICT_ID_CTRL->set_AsText(Db_Op_Dict_Id);
    if (Db_Op_User_Allowed()) return;
    Show_Error_Msg(Language(), Db_Op_Not_Allowed);
    // With the button off and the code field only displayed, a refused user can neither choose an
    // operation nor start one.
    PForm_ToolBar()->Status_Btn(Db_Op_Process_Btn, Logic_False);
    DICT_VAL_ID->Put_Mode(CONTROL_IS_DISPLAYED);
}

// An empty code is accepted without a lookup, so the field can be left blank. An unknown code is
// refused before the name or the memo is changed.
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
    // The text is put in as stored, untrimmed. It is not only for display: DoIt takes the SQL from
    // this memo and does not read the record again.
    DB_OP_DATA->set_AsText(op.sql);
}

void TP_DS_DB_OP::DoIt(plat::Component*) {
    const int result = Run_Db_Op(session_id(), DB_OP_DATA->AsText());
    // A missing right has its own code and is tested first, since it would otherwise be reported
    // as an ordinary failure. So 0 shows -2002, -1088 shows the refusal and any other code shows
    // -2003.
    if (result == Db_Op_Not_Allowed) {
        Show_Error_Msg(Language(), Db_Op_Not_Allowed);
        return;
    }
    Show_Message_No_Box(Language(), result == 0 ? -2002 : -2003);
}

}  // namespace qzv
