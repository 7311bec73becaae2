// The distributor update forms.
#include "directsales/desktop/distr_update_forms.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/ds_codes.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

// Changes the data of an existing distributor, with a smaller variant for telephone and fax that
// differs by Contact_Only. FormStart reads the setup into F_Setup, which later supplies the centre
// and the conditions for finding a distributor. Validating the id loads the row into the controls,
// and DoIt sends their texts to Save_Distr_Update; both use Bound_Edits, so a column is read and
// written through the same control. After a commit the form is emptied for the next distributor.
TP_DS_DISTR_UPDATE::TP_DS_DISTR_UPDATE(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_DISTR_UPDATE::Design() {
    // Contact_Only is virtual, so it is asked here and not in the constructor, where the base
    // class's answer would be used for the derived form too.
    const bool contact = Contact_Only();
    const char* form_id = contact ? "P_DS_DISTR_CONTACT_UPDATE" : "P_DS_DISTR_UPDATE";
    if (contact)
        Set_Dialog_Frame(this, form_id, 400, 200, "تعديل بيانات التواصل مع الموزع",
                         "Distr Contact Update");
    else
        Set_Dialog_Frame(this, form_id, 400, 440, "تعديل بيانات موزع", "Distr. Data Update");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_DISTR_UPDATE");
    prop->Button_Caption().Assign("PROCESSSSSSSSSSSSS", "PROCESSSSSSSSSSSSS");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { After_Commit_Clear(sender); };
    // The two modes are opposites: the full form edits the personal data and just displays
    // telephone and fax, while the contact form edits those two and hides the personal data.
    const T_Control_Mode personal = contact ? CONTROL_IS_HIDDEN : CONTROL_IS_EDITED;
    const T_Control_Mode contact_mode = contact ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED;
    int top = 10;
    // Moves down before returning, so DISTR_ID stands at 10, SHORT_NAME at 40 and TAX_NO at 400.
    // The order of the calls is the order on the screen.
    const auto next = [&top] { return top += 30; };
    DISTR_ID =
        Place_Dialog_Edit(this, "DISTR_ID", top, "رقم الموزع", "Distr ID", CONTROL_IS_EDITED);
    DISTR_ID->set_Dict_ID("DS_DISTR");
    DISTR_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DISTR_IDValidate(sender, ok); });
    SHORT_NAME =
        Place_Dialog_Edit(this, "SHORT_NAME", next(), "الاسم", "Name", CONTROL_IS_DISPLAYED);
    TELEPHONE = Place_Dialog_Edit(this, "TELEPHONE", next(), "التليفون", "Phone", contact_mode);
    TELEPHONE->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { TELEPHONEValidate(sender, ok); });
    FAX = Place_Dialog_Edit(this, "FAX", next(), "الفاكس", "Fax", contact_mode);
    E_MAIL =
        Place_Dialog_Edit(this, "E_MAIL", next(), "البريد الإلكتروني", "Email Address", personal);
    DISTR_IDENT = Place_Dialog_Edit(this, "DISTR_IDENT", next(), "رقم البطاقة",
                                    "Indentification No", personal);
    ADDRESS = Place_Dialog_Edit(this, "ADDRESS", next(), "العنوان", "Address", personal);
    NOTES = Place_Dialog_Edit(this, "NOTES", next(), "ملاحظات", "Notes", personal);
    SERVICE_CENTER = Place_Dialog_Edit(this, "SERVICE_CENTER", next(), "مركز الخدمة",
                                       "Service Center", CONTROL_IS_DISPLAYED);
    AREA_ID =
        Place_Dialog_Edit(this, "AREA_ID", next(), "المنطقة البيعية", "Sales Area Id.", personal);
    AREA_ID->set_Dict_ID("AR_SALESAREA");
    AREA_ID->set_Validate_Foreign(Logic_True);
    AREA_NAME = Place_Dialog_Edit(this, "AREA_NAME", next(), "", "",
                                  contact ? CONTROL_IS_HIDDEN : CONTROL_IS_DISPLAYED);
    LAST_RENEWAL_DATE =
        Place_Dialog_Edit(this, "LAST_RENEWAL_DATE", next(), "تاريخ آخر تعديل", "Last Update Date",
                          contact ? CONTROL_IS_HIDDEN : CONTROL_IS_DISPLAYED);
    BANK_AC = Place_Dialog_Edit(this, "BANK_AC", next(), "رقم حساب البنك", "Bank AC No", personal);
    TAX_NO = Place_Dialog_Edit(this, "TAX_NO", next(), "الرقم الضريبي", "Tax No", personal);
    if (contact) {
        // The contact form shows its own fields one under another; the others are not shown at
        // all, their captions neither.
        int shown_top = 10;
        // Closes the gaps left by hidden controls: SERVICE_CENTER moves from 250 up to 130, right
        // below FAX at 100. The hidden controls still exist and hold loaded values, which DoIt
        // sends back. A new control has to be added to this list too.
        for (O_EDIT* edit :
             {DISTR_ID, SHORT_NAME, TELEPHONE, FAX, E_MAIL, DISTR_IDENT, ADDRESS, NOTES,
              SERVICE_CENTER, AREA_ID, AREA_NAME, LAST_RENEWAL_DATE, BANK_AC, TAX_NO}) {
            if (edit->Is_Hidden() == Logic_True) {
                edit->set_Visible(false);
                continue;
            }
            edit->SetBounds(edit->Left(), shown_top, edit->Width(), edit->Height());
            shown_top += 30;
        }
    }
    // Comes after the contact form's restacking, which sets absolute tops from 10 and would undo
    // any earlier placement.
    Place_Below_Process_Bar(*this);
}

// Pairs the controls with their columns for both loading and saving. SHORT_NAME is left out
// because its column depends on the language, and AREA_NAME is not taken from the row at all. The
// pointers are valid once Design has run.
std::vector<TP_DS_DISTR_UPDATE::T_Bound_Edit> TP_DS_DISTR_UPDATE::Bound_Edits() const {
    // Two pairs have differing names: BANK_AC is kept in SM_ID and TAX_NO in AP_AC_ID.
    return {{TELEPHONE, "TELEPHONE"},
            {FAX, "FAX"},
            {E_MAIL, "E_MAIL"},
            {DISTR_IDENT, "DISTR_IDENT"},
            {ADDRESS, "ADDRESS"},
            {NOTES, "NOTES"},
            {SERVICE_CENTER, "SERVICE_CENTER"},
            {AREA_ID, "AREA_ID"},
            {LAST_RENEWAL_DATE, "LAST_RENEWAL_DATE"},
            {BANK_AC, "SM_ID"},
            {TAX_NO, "AP_AC_ID"}};
}

void TP_DS_DISTR_UPDATE::FormStart(plat::Component*) {
    F_Setup = Distr_Update_Setup(session_id());
    // A width of zero leaves the control at the size it was placed with.
    if (F_Setup.ident_width > 0) DISTR_IDENT->set_SizeInChar(F_Setup.ident_width);
    // The same condition is set twice, with the alias "A" for the SQL and without one for the
    // filter. Both come from F_Setup, so it must be read first.
    DISTR_ID->set_SQL_Where(Distr_Update_Centre_Condition(F_Setup, "A"));
    DISTR_ID->set_Valid_Filter(Distr_Update_Centre_Condition(F_Setup, ""));
    SERVICE_CENTER->set_AsText(F_Setup.centre);
}

void TP_DS_DISTR_UPDATE::After_Commit_Clear(plat::Component*) {
    Clear_Form();
    // Clear_Form empties the centre as well; it is put back from the setup read at the start,
    // without reading it again.
    SERVICE_CENTER->set_AsText(F_Setup.centre);
}

void TP_DS_DISTR_UPDATE::DISTR_IDValidate(O_Control*, T_Logic& ok) {
    const std::string id = Trim_Text(DISTR_ID->AsText());
    // An empty id is accepted and loads nothing, so the controls keep what they show.
    if (id.empty()) return;
    O_Flds row;
    // A failed load returns before a control is touched, so the previous values stay on screen
    // while ok refuses the id.
    if (Load_Distr_For_Update(session_id(), F_Setup, id, row) != 0) {
        Show_Message_No_Box(Language(), -1106);
        ok = Logic_False;
        return;
    }
    SHORT_NAME->set_AsText(Trim_Text(row.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    // Overwrites the bound controls, so edits not yet saved are lost when an id is validated
    // again.
    for (const T_Bound_Edit& bound : Bound_Edits())
        bound.edit->set_AsText(Trim_Text(row.get_text(bound.field)));
}

void TP_DS_DISTR_UPDATE::TELEPHONEValidate(O_Control*, T_Logic& ok) {
    // An accepted number leaves ok as it came in; it is written just on refusal.
    if (Check_Mobile_No(TELEPHONE->AsText()) == 0) return;
    Show_Message_No_Box(Language(), 20084);
    ok = Logic_False;
}

void TP_DS_DISTR_UPDATE::DoIt(plat::Component*) {
    O_Flds fields;
    // Every column the form holds goes back, the ones it does not let change as loaded; the
    // stamp is the save's.
    for (const T_Bound_Edit& bound : Bound_Edits())
        if (bound.edit != LAST_RENEWAL_DATE)
            fields.Add_Text_Fld(bound.field, Trim_Text(bound.edit->AsText()));
    const int result = Save_Distr_Update(session_id(), DISTR_ID->AsText(), fields);
    // A failure is handed to the session and not shown here; success leaves the session's error
    // number untouched.
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

}  // namespace qzv
