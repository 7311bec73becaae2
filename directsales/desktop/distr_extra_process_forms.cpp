// The distributor extra-data process forms.
#include "directsales/desktop/distr_extra_process_forms.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/desktop/distr_extra_form.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/distr_extra_data.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

namespace {

// A captioned control at the row's top; with a field it is saved to the extra row.
template <class Control>
Control* Extra_Form_Ctrl(O_PForm* form, const char* id, const char* field, int top,
                         std::string_view a_caption, std::string_view l_caption,
                         T_Control_Mode mode = CONTROL_IS_EDITED) {
    auto* control = Place_Captioned(plat::Make<Control>(form), form, id, 10, top, 380, 150,
                                    a_caption, l_caption, mode);
    // A null field marks a control that serves the form alone, such as DISTR_ID and NAME: it gets
    // no column and is not marked for saving.
    if (field != nullptr) {
        control->set_Fld_Name(field);
        control->set_Saved2Disk(true);
    }
    return control;
}

}  // namespace

TP_DS_DISTR_EXTRA::TP_DS_DISTR_EXTRA(plat::Component* owner) : O_PForm(owner) {}

// Design_Data is virtual and makes what differs between the two forms; this method adds what they
// share. It must be called first, because it places the process properties that are looked up
// right after it.
void TP_DS_DISTR_EXTRA::Design() {
    Design_Data();
    auto* prop = dynamic_cast<O_PFrmProp*>(Find_Component("O_PFrmProp1"));
    if (prop != nullptr) {
        prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
        prop->After_Commit = [this](plat::Component* sender) { After_Commit_Clear(sender); };
    }
    // The id stands outside the saved fields; DoIt hands it to Save_Distr_Extra on its own.
    DISTR_ID = Extra_Form_Ctrl<O_EDIT>(this, "DISTR_ID", nullptr, 10, "رقم العضو", "Distr ID");
    DISTR_ID->set_Dict_ID("DS_DISTR");
    DISTR_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DISTR_IDValidate(sender, ok); });
    NAME =
        Extra_Form_Ctrl<O_EDIT>(this, "NAME", nullptr, 40, "الاسم", "Name", CONTROL_IS_DISPLAYED);
    Place_Below_Process_Bar(*this);
}

// The rows start at 70 because Design puts the id at 10 and the name at 40.
void TP_DS_DISTR_EXTRA::Design_Data() {
    Set_Dialog_Frame(this, "P_DS_DISTR_EXTRA", 420, 290, "بيانات إضافية للعضو",
                     "Distr. Extra Data");
    Place_Process_Properties(this, "P_DS_DISTR_EXTRA");
    JOIN_DATE = Extra_Form_Ctrl<O_Date_EDIT>(this, "JOIN_DATE", "TAX_IDENT_ISSUE_DATE", 70,
                                             "تاريخ إصدار البطقة الضريبية", "Tax Issue ID Date");
    TAX_IDENT_END_DATE =
        Extra_Form_Ctrl<O_Date_EDIT>(this, "TAX_IDENT_END_DATE", "TAX_IDENT_END_DATE", 100,
                                     "تاريخ إنتهاء البطقة الضريبية", "Tax End ID Date");
    TAX_IDENT =
        Extra_Form_Ctrl<O_EDIT>(this, "TAX_IDENT", "TAX_IDENT", 130, "الرقم الضريبي", "Tax Ident.");
    UNIQUE_IDENT = Extra_Form_Ctrl<O_EDIT>(this, "UNIQUE_IDENT", "UNIQUE_IDENT", 160,
                                           "الرقم الموحد", "Unique Ident.");
    BANK_AC =
        Extra_Form_Ctrl<O_EDIT>(this, "BANK_AC", "BANK_AC", 190, "رقم حساب البنك", "Bank Ac No");
    DISTR_TAX_STATUS = Extra_Form_Ctrl<O_ComboBox>(this, "DISTR_TAX_STATUS", "TAX_STATUS", 220,
                                                   "الحالة الضريبية", "Tax.  Status");
    Add_Distr_Tax_Status_Items(*DISTR_TAX_STATUS);
    DISTR_EXTRA_STATUS = Extra_Form_Ctrl<O_ComboBox>(
        this, "DISTR_EXTRA_STATUS", "DISTR_EXTRA_STATUS", 250, "الحالة", " Status");
    Add_Distr_Extra_Status_Items(*DISTR_EXTRA_STATUS);
}

// Does not call the base version, so the base class's data controls stay null in this form, and
// code shared by both forms must not use them.
void TP_DS_DISTR_EXTRA_I::Design_Data() {
    Set_Dialog_Frame(this, "P_DS_DISTR_EXTRA_I", 420, 110, "المجموعة الضريبية للعضو",
                     "Distr. Tax Group");
    Place_Process_Properties(this, "P_DS_DISTR_EXTRA_I");
    // The group's code goes into TAX_IDENT, the column that the base form fills with a tax number.
    DS_TAX_GROUP = Extra_Form_Ctrl<O_EDIT>(this, "DS_TAX_GROUP", "TAX_IDENT", 70,
                                           "المجموعة الضريبية", "Tax Group");
    DS_TAX_GROUP->set_Dict_ID("DS_TAX_GROUP");
}

void TP_DS_DISTR_EXTRA::DISTR_IDValidate(O_Control*, T_Logic& ok) {
    // Cleared first, so that an early return below cannot leave the answer of the distributor
    // chosen before.
    F_Record_Found = false;
    const std::string id = Trim_Text(DISTR_ID->AsText());
    // An empty id is accepted: ok stays as it came and nothing is read.
    if (id.empty()) return;
    O_Flds keys, distr;
    keys.Add_Text_Fld("DISTR_ID", id);
    if (Get_Rec(session_id(), "DS_DISTR_TBL", &keys, "ANAME,LNAME", "", distr) != 0) {
        Show_Message_No_Box(Language(), -1106);
        ok = Logic_False;
        return;
    }
    // Both name columns were read; an Arabic form shows ANAME and a form in another language
    // LNAME.
    NAME->set_AsText(Trim_Text(distr.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    O_Flds row;
    // Found takes both a successful read and a row with fields. A failed read counts as not found
    // and brings no message here.
    F_Record_Found = Get_Distr_Extra_Flds(session_id(), id, row) == 0 && row.count() > 0;
    if (F_Record_Found) Copy_Flds2Form_Header(row);
}

// The handler returns nothing, so a failed save is passed on through the session's error number;
// on success that number is left alone.
void TP_DS_DISTR_EXTRA::DoIt(plat::Component*) {
    O_Flds fields;
    Form2Flds(fields);
    const int result = Save_Distr_Extra(session_id(), Trim_Text(DISTR_ID->AsText()), fields);
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

// With the form emptied no distributor is chosen, so Record_Found must answer false again.
void TP_DS_DISTR_EXTRA::After_Commit_Clear(plat::Component*) {
    Clear_Form();
    F_Record_Found = false;
}

}  // namespace qzv
