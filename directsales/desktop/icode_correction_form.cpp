// The internal code correction form.
#include "directsales/desktop/icode_correction_form.h"

#include <cctype>
#include <string>

#include "core/basic_sessions.h"
#include "core/unique_ids.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/icode_correction.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// A read-only counter captioned with its own id in lower case.
O_EDIT* ICode_Correction_Count(O_Form* form, const char* id, int top) {
    std::string caption = id;
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF. "WRONG_LEVEL" becomes "wrong_level", used for both caption languages.
    for (char& c : caption) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Place_Dialog_Edit(form, id, top, caption, caption, CONTROL_IS_DISPLAYED);
}

}  // namespace

TP_DS_Remove_Icode_Duplicate::TP_DS_Remove_Icode_Duplicate(plat::Component* owner)
    : O_PForm(owner) {}

// Defined here and not in the header, where C_ICode_Correction is only declared: the unique_ptr
// needs the complete type to delete it.
TP_DS_Remove_Icode_Duplicate::~TP_DS_Remove_Icode_Duplicate() = default;

void TP_DS_Remove_Icode_Duplicate::Design() {
    Set_Dialog_Frame(this, "P_DS_REMOVE_ICODE_DUPLICATE", 420, 400, "تصحيح الأرقام الداخلية ",
                     "Update Wrong ICODE");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_REMOVE_ICODE_DUPLICATE");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { After_Commit_Done(sender); };
    LOADED_COUNT =
        Place_Dialog_Edit(this, "LOADED_COUNT", 10, "العدد", "Total", CONTROL_IS_DISPLAYED);
    WRONG_FATHER_ICODE = ICode_Correction_Count(this, "WRONG_FATHER_ICODE", 40);
    WRONG_DUPLICATE_ICODE = ICode_Correction_Count(this, "WRONG_DUPLICATE_ICODE", 70);
    WRONG_LEVEL = ICode_Correction_Count(this, "WRONG_LEVEL", 100);
    WRONG_ORDER = ICode_Correction_Count(this, "WRONG_ORDER", 130);
    WRONG_COUNT = ICode_Correction_Count(this, "WRONG_COUNT", 160);
    SAVED_COUNT = ICode_Correction_Count(this, "SAVED_COUNT", 190);
    LOAD_START_TIME = Place_Dialog_Edit(this, "LOAD_START_TIME", 220, "وقت بداية التحميل",
                                        "Start Load Time", CONTROL_IS_DISPLAYED);
    LOAD_END_TIME = Place_Dialog_Edit(this, "LOAD_END_TIME", 250, "وقت نهاية التحميل",
                                      "End Load Time", CONTROL_IS_DISPLAYED);
    SAVE_START_TIME = Place_Dialog_Edit(this, "SAVE_START_TIME", 280, "وقت بداية الحفظ",
                                        "Start save Time", CONTROL_IS_DISPLAYED);
    SAVE_END_TIME = Place_Dialog_Edit(this, "SAVE_END_TIME", 310, "وقت نهاية الحفظ",
                                      "End save Time", CONTROL_IS_DISPLAYED);
    FILL = Place_Dialog_Button(this, "FILL", 160, 345, "ملئ", "Fill");
    // The button only analyses. Its run stays in f_run until the next Fill replaces it or DoIt
    // releases it.
    FILL->set_OnClick([this](plat::Component*) { Fill(); });
    Place_Below_Process_Bar(*this);
}

// Reads f_run, so it may be called only between the creation of the run in Fill and its release at
// the end of DoIt.
void TP_DS_Remove_Icode_Duplicate::Show_Counts() {
    const T_ICode_Correction_Counts& counts = f_run->Counts;
    WRONG_FATHER_ICODE->set_AsText(std::to_string(counts.wrong_father));
    WRONG_DUPLICATE_ICODE->set_AsText(std::to_string(counts.duplicates));
    WRONG_LEVEL->set_AsText(std::to_string(counts.level_changes));
    WRONG_ORDER->set_AsText(std::to_string(counts.order_changes));
    WRONG_COUNT->set_AsText(std::to_string(counts.changed));
    LOADED_COUNT->set_AsText(std::to_string(counts.loaded));
    SAVED_COUNT->set_AsText(std::to_string(counts.saved));
}

int TP_DS_Remove_Icode_Duplicate::Fill() {
    // Cleared before the start time is written, otherwise the new time would be wiped with the old
    // figures.
    Clear_Form();
    LOAD_START_TIME->set_AsText(Now_Time_Text());
    // A new run for each fill, so neither nodes nor counts of an earlier analysis carry over into
    // this one.
    f_run = std::make_unique<C_ICode_Correction>(session_id());
    const int result = f_run->Analyse();
    // Shown whatever the result, so after a failed load the counts tell how far the run came.
    Show_Counts();
    LOAD_END_TIME->set_AsText(Now_Time_Text());
    DS_Reset_Process();
    return result;
}

void TP_DS_Remove_Icode_Duplicate::DoIt(plat::Component*) {
    // Analyses afresh even when the button has just done so, so that the save rests on rows read
    // by this process and not on an older picture of the tree. When this fails, nothing is saved
    // and its code goes on to the session.
    int result = Fill();
    if (result == 0) {
        SAVE_START_TIME->set_AsText(Now_Time_Text());
        // The rows count as saved only with the commit.
        Give_Back_On_Rollback(
            [this, shown = SAVED_COUNT->AsText()] { SAVED_COUNT->set_AsText(shown); });
        // The give-back is registered before this call, so it holds the text shown before the
        // save. If Fill left "0" and the save then shows "25", a rollback brings back "0".
        result = f_run->Save();
        SAVE_END_TIME->set_AsText(Now_Time_Text());
        Show_Counts();
    }
    // The run is released on success and failure alike, as the counts are already copied into the
    // controls. The next process or button click builds its own.
    f_run.reset();
    // Set only for a nonzero result, so a successful run does not overwrite the session's error
    // number.
    if (result != 0) Set_Session_Error_No(session_id(), result);
    DS_Reset_Process();
}

void TP_DS_Remove_Icode_Duplicate::After_Commit_Done(plat::Component*) {
    Show_Message_No_Box(Language(), -2002);
}

}  // namespace qzv
