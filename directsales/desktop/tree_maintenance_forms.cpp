// The tree maintenance process forms.
#include "directsales/desktop/tree_maintenance_forms.h"

#include <string>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/distr_tree.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/inactive_distrs.h"
#include "directsales/kernel/sponsor_change.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// The form's frame and its process properties.
O_PFrmProp* Tree_Form_Frame(O_PForm* form, const char* id, int height, std::string_view a_title,
                            std::string_view l_title) {
    // One id names both the frame and the process properties. The width is fixed at 460 and only
    // the height varies by form; the returned properties let the caller attach its start or
    // process handler.
    Set_Dialog_Frame(form, id, 460, height, a_title, l_title);
    return Place_Process_Properties(form, id);
}

// A captioned control of the form, 300 wide with a 130 caption, at the row's top.
template <class Control>
Control* Tree_Form_Ctrl(O_PForm* form, const char* id, int top, std::string_view a_caption,
                        std::string_view l_caption, T_Control_Mode mode) {
    // Callers raise top by 30 for each row, so 10, 40 and 70 give the first three rows.
    return Place_Captioned(plat::Make<Control>(form), form, id, 10, top, 300, 130, a_caption,
                           l_caption, mode);
}

// The hidden "Use Memory to Icrease Speed" check box, checked and never read.
O_CHECKBOX* Use_Memory_Box(O_PForm* form, int top) {
    auto* box = Tree_Form_Ctrl<O_CHECKBOX>(form, "USE_MEMORY", top, "Use Memory to Icrease Speed",
                                           "Use Memory to Icrease Speed", CONTROL_IS_HIDDEN);
    box->set_Checked(true);
    box->Put_Mode(CONTROL_IS_HIDDEN);  // the placed mode alone leaves a check box shown
    return box;
}

// The two code building forms work through this button and hide the process bar's own button when
// they start. The removal form has no such button and works through OnDoIt.
O_UserBtn* Proceed_Button(O_PForm* form, int top) {
    return Place_Dialog_Button(form, "PROCEED", 180, top, "تشغيــــــــــــــــل", "Proceeeeeeeed");
}

// A control filled from the distributor row of DISTR_ID (its related field).
void Related_To_Distr(O_CustomControl* control, const char* a_field, const char* l_field) {
    // The link is made by the id text, so it must match the id given to the distributor control in
    // Design. The Arabic and Latin field names differ for the name; level and code pass the same
    // field twice because they do not depend on the language.
    control->set_Master_Ctrl_ID("DISTR_ID");
    control->set_Master_FldName(a_field);
    control->set_Master_FldName_Latin(l_field);
}

// Only Logic_True counts as consent; any other answer makes the calling Proceed return before it
// touches a code.
bool Build_ICode_Confirmed(O_PForm& form) {
    return Ask_Confirm_Msg(form.Language(), Build_ICode_Question_A, Build_ICode_Question_L) ==
           Logic_True;
}

}  // namespace

// ---- P_ICODE_UPDATE

TP_ICODE_UPDATE::TP_ICODE_UPDATE(plat::Component* owner) : O_PForm(owner) {}

// DISTR_ID is the master of the name, level and code controls, which are filled from its
// distributor row. Design only describes these links; FormStart puts them into effect through
// Adjust_Slave_Ctrls.
void TP_ICODE_UPDATE::Design() {
    auto* prop = Tree_Form_Frame(this, "P_ICODE_UPDATE", 240, "تعديل الأرقام الداخلية للأعضاء",
                                 "Update Internal Code");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    DISTR_ID =
        Tree_Form_Ctrl<O_EDIT>(this, "DISTR_ID", 10, "رقم العضو", "Distr. Id", CONTROL_IS_EDITED);
    DISTR_ID->set_Dict_ID("DS_DISTR");
    DISTR_ID->set_Validate_Foreign(Logic_True);  // loads name, level and code
    DISTR_NAME =
        Tree_Form_Ctrl<O_EDIT>(this, "DISTR_NAME", 40, "الإسم", "Name", CONTROL_IS_DISPLAYED);
    Related_To_Distr(DISTR_NAME, "ANAME", "LNAME");
    DISTR_NAME->set_Single_Value(Logic_False);  // both names kept: each language shows its own
    DISTR_LEVEL = Tree_Form_Ctrl<O_Num_EDIT>(this, "DISTR_LEVEL", 70, "المستوى", "Level",
                                             CONTROL_IS_DISPLAYED);
    // No decimals, because Proceed turns the shown text into a whole number with Str_To_Int.
    DISTR_LEVEL->set_Decimals(0);
    Related_To_Distr(DISTR_LEVEL, "DISTR_LEVEL", "DISTR_LEVEL");
    ICODE =
        Tree_Form_Ctrl<O_EDIT>(this, "ICODE", 100, "الرقم الداخلي", "I Code", CONTROL_IS_DISPLAYED);
    Related_To_Distr(ICODE, "ICODE", "ICODE");
    ALL_DISTR = Tree_Form_Ctrl<O_CHECKBOX>(this, "ALL_DISTR", 130, "كل الأعضاء", "All Distr.",
                                           CONTROL_IS_EDITED);
    ALL_DISTR->set_OnChangeValue([this](plat::Component* sender) { All_Distr_Changed(sender); });
    USE_MEMORY = Use_Memory_Box(this, 160);
    PROCEED = Proceed_Button(this, 190);
    PROCEED->set_OnClick([this](plat::Component*) { Proceed(); });
    Place_Below_Process_Bar(*this);
}

void TP_ICODE_UPDATE::FormStart(plat::Component*) {
    // No OnDoIt handler is attached to this form, so the work is started from PROCEED and the
    // process button is taken away.
    Hide_Button("SYS_BTN_PROCESS");
    // Name, level and code are related fields of the id, registered once it has its dictionary.
    Adjust_Slave_Ctrls();
    USE_MEMORY->set_Checked(true);
}

// Ticking the box empties the distributor id and disables it, so an id and the choice of all
// distributors do not stand side by side. Unticking enables the field again but does not bring the
// former id back.
void TP_ICODE_UPDATE::All_Distr_Changed(plat::Component*) {
    if (ALL_DISTR->Checked()) DISTR_ID->set_AsText("");
    DISTR_ID->set_Enabled(!ALL_DISTR->Checked());
}

// Returns 0 when the user declines as well as when the rebuild succeeds, so 0 alone does not show
// that codes were rebuilt.
int TP_ICODE_UPDATE::Proceed() {
    if (!Build_ICode_Confirmed(*this)) return 0;
    // All distributors are asked for with an empty id and level 0; the id and level controls are
    // not read in this case.
    if (ALL_DISTR->Checked()) return Rebuild_Distr_ICode(session_id(), "", 0);
    // The level is not typed but comes from the distributor's row through the related field, so it
    // belongs to the id only once that id has been validated.
    return Rebuild_Distr_ICode(session_id(), Trim_Text(DISTR_ID->AsText()),
                               Str_To_Int(DISTR_LEVEL->AsText()));
}

// ---- P_DS_BUILD_LEVEL_ICODE

TP_DS_BUILD_LEVEL_ICODE::TP_DS_BUILD_LEVEL_ICODE(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_BUILD_LEVEL_ICODE::Design() {
    auto* prop = Tree_Form_Frame(this, "P_DS_BUILD_LEVEL_ICODE", 140,
                                 "أنشاء  الأرقام الداخلية لمستوى", "Build Icode for level");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    DISTR_LEVEL =
        Tree_Form_Ctrl<O_Num_EDIT>(this, "DISTR_LEVEL", 10, "المستوى", "Level", CONTROL_IS_EDITED);
    DISTR_LEVEL->set_Decimals(0);
    DISTR_LEVEL->Init_Value().set_AsNum(2);  // the value the form starts and clears to
    // The initial value and the current value are set separately; this line makes the field hold 2
    // at once, in step with the initial value above.
    DISTR_LEVEL->set_AsNum(2);
    USE_MEMORY = Use_Memory_Box(this, 40);
    PROCEED = Proceed_Button(this, 70);
    PROCEED->set_OnClick([this](plat::Component*) { Proceed(); });
    Place_Below_Process_Bar(*this);
}

// Unlike the form above, this one has no related fields to register, so hiding the process button
// is all it needs at the start.
void TP_DS_BUILD_LEVEL_ICODE::FormStart(plat::Component*) { Hide_Button("SYS_BTN_PROCESS"); }

// Declining returns 0 at once, with no message shown and no reset done.
int TP_DS_BUILD_LEVEL_ICODE::Proceed() {
    if (!Build_ICode_Confirmed(*this)) return 0;
    const int result = Build_Level_ICode(session_id(), Str_To_Int(DISTR_LEVEL->AsText()));
    // The outcome picks the message: a result of 0 shows -2002 and any other result shows -2003.
    // The result itself goes back to the caller unchanged.
    Show_Message_No_Box(Language(), result != 0 ? -2003 : -2002);
    // Runs after a failed build as well as a successful one, so the progress state is reset either
    // way before the method returns.
    DS_Reset_Process();
    return result;
}

// ---- P_DS_REMOVE_TERMINATE_DISTR

TP_DS_REMOVE_TERMINATE_DISTR::TP_DS_REMOVE_TERMINATE_DISTR(plat::Component* owner)
    : O_PForm(owner) {}

// The work hangs on OnDoIt, so the process button stays and neither a PROCEED button nor a start
// handler is set up.
void TP_DS_REMOVE_TERMINATE_DISTR::Design() {
    auto* prop = Tree_Form_Frame(this, "P_DS_REMOVE_TERMINATE_DISTR", 120, "مسح بيانات الموقوفين",
                                 "Remove Terminate Distr.");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    TO_DATE = Tree_Form_Ctrl<O_Date_EDIT>(this, "TO_DATE", 10, "حتى تاريخ", "Uo To Date",
                                          CONTROL_IS_EDITED);
    MAX_BP = Tree_Form_Ctrl<O_Num_EDIT>(this, "MAX_BP", 40, "بأقصى نقاط", "With Max BP",
                                        CONTROL_IS_EDITED);
    Remove_Clac_Bonus =
        Tree_Form_Ctrl<O_CHECKBOX>(this, "Remove_Clac_Bonus", 70, "", "", CONTROL_IS_HIDDEN);
    // Needed for the same reason as in Use_Memory_Box: a check box placed as hidden still shows
    // until Put_Mode is called.
    Remove_Clac_Bonus->Put_Mode(CONTROL_IS_HIDDEN);
    Place_Below_Process_Bar(*this);
}

// Hands the date limit and the points limit to one kernel call that covers both the removal and
// the rebuilding. The points are read from the control's text and converted to the double passed
// to that call.
void TP_DS_REMOVE_TERMINATE_DISTR::DoIt(plat::Component*) {
    Remove_Terminated_And_Rebuild(session_id(), TO_DATE->AsDate(),
                                  static_cast<double>(Str_To_Num(MAX_BP->AsText())));
}

}  // namespace qzv
