/*
 * Builds a dialog whose controls edit a distributor's extra row, and moves that row between the
 * database and the controls. Design makes the controls and binds them to columns; FormStart then
 * shows, hides or unbinds them by a table keyed by country, so it must run before the first fill
 * or save, even if the dialog is not opened. The distributor form drives the rest: its key control
 * is held in distr_ctrl, from which the fill, save and delete take the id at the moment they run.
 * Two controls are bound to TAX_IDENT, and the table settles their part for the countries it
 * lists.
 */
#include "directsales/desktop/distr_extra_form.h"

#include <vector>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "directsales/kernel/distr_extra_data.h"
#include "directsales/kernel/ds_module_state.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// The name and the id are the same text; FormStart finds the controls by that name through the
// country table.
template <class T>
T* Extra_Ctrl(O_Form* form, const char* name, const char* field, int top, const char* a_caption,
              const char* l_caption) {
    auto* control = plat::Make<T>(form);
    control->set_Name(name);
    control->set_Parent(form);
    control->set_ID(name);
    // The caption is wide enough for the longest one ("Tax Issue ID Date" and its Arabic).
    control->SetBounds(20, top, 400, 22);
    control->set_Caption_Width(170);
    control->set_Fld_Name(field);
    // Bound and saved to begin with; FormStart takes both away again from the controls that a
    // country leaves out.
    control->set_Saved2Disk(true);
    control->Caption().Assign(a_caption, l_caption);
    return control;
}

// What a country offers and what it leaves out of the record.
struct T_Country_Controls {
    const char* Country;
    // Control names, not columns: "JOIN_DATE" here means the control bound to
    // TAX_IDENT_ISSUE_DATE.
    std::vector<const char*> Enabled;
    // A control in neither list stays hidden but bound, so its value is still read and written
    // back. For "QVR" that holds for TAX_IDENT and JOIN_DATE, among others.
    std::vector<const char*> Left_Out;
};

// Built on the first call and shared afterwards, so the returned reference stays valid.
const std::vector<T_Country_Controls>& Country_Controls() {
    static const std::vector<T_Country_Controls> table = {
        {"EGY",
         {"DS_BANK", "BANK_AC", "BANK_AC_NAME"},
         {"DS_TAX_GROUP", "JOIN_DATE", "TAX_IDENT_END_DATE", "TAX_IDENT", "UNIQUE_IDENT",
          "DISTR_TAX_STATUS", "DISTR_EXTRA_STATUS"}},
        {"IND",
         {"DS_BANK", "BANK_AC", "BANK_AC_NAME", "DS_TAX_GROUP"},
         {"JOIN_DATE", "TAX_IDENT_END_DATE", "TAX_IDENT", "UNIQUE_IDENT", "DISTR_TAX_STATUS",
          "DISTR_EXTRA_STATUS"}},
        {"QVR", {"DS_BANK", "BANK_AC", "BANK_AC_NAME"}, {"DS_TAX_GROUP"}},
    };
    return table;
}

}  // namespace

// The first text is the code kept in the row. Changing one here would leave rows that hold the old
// code without a matching choice.
void Add_Distr_Tax_Status_Items(O_ComboBox& combo) {
    combo.Add_item_row("", "عادي", "Normal ");
    combo.Add_item_row("FREE", "مقاول ذاتي- معفي", "Self Contractor");
    combo.Add_item_row("MERCHANT", "تاجر", "Merchant");
}

void Add_Distr_Extra_Status_Items(O_ComboBox& combo) {
    combo.Add_item_row("", "بدون", "None");
    combo.Add_item_row("REG", "جديد", "New ");
    combo.Add_item_row("ACTIVE", "جديد عامل", "Active");
}

TDS_DISTR_EXTRA_Data::TDS_DISTR_EXTRA_Data(plat::Component* owner) : O_PForm(owner) {}

void TDS_DISTR_EXTRA_Data::Design() {
    // A dialog of its own over the distributor form: centred, titled like the button that
    // shows it.
    Set_Dialog_Frame(this, "DS_DISTR_EXTRA_DATA", 440, 330, "بيانات إضافية", "Extra Data");
    auto* prop = plat::Make<O_PFrmProp>(this);
    prop->set_Parent(this);
    prop->set_Id("DS_DISTR_EXTRA_DATA");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    JOIN_DATE = Extra_Ctrl<O_Date_EDIT>(this, "JOIN_DATE", "TAX_IDENT_ISSUE_DATE", 20,
                                        "تاريخ إصدار البطقة الضريبية", "Tax Issue ID Date");
    TAX_IDENT_END_DATE =
        Extra_Ctrl<O_Date_EDIT>(this, "TAX_IDENT_END_DATE", "TAX_IDENT_END_DATE", 50,
                                "تاريخ إنتهاء البطقة الضريبية", "Tax End ID Date");
    TAX_IDENT =
        Extra_Ctrl<O_EDIT>(this, "TAX_IDENT", "TAX_IDENT", 80, "الرقم الضريبي", "Tax Ident.");
    // Bound to the same column as TAX_IDENT above, but its value is a code of the DS_TAX_GROUP
    // dictionary.
    DS_TAX_GROUP =
        Extra_Ctrl<O_EDIT>(this, "DS_TAX_GROUP", "TAX_IDENT", 110, "الرقم الضريبي", "Tax Ident.");
    DS_TAX_GROUP->set_Dict_ID("DS_TAX_GROUP");
    UNIQUE_IDENT = Extra_Ctrl<O_EDIT>(this, "UNIQUE_IDENT", "UNIQUE_IDENT", 140, "الرقم الموحد",
                                      "Unique Ident.");
    BANK_AC = Extra_Ctrl<O_EDIT>(this, "BANK_AC", "BANK_AC", 170, "رقم حساب البنك", "Bank Ac No");
    BANK_AC_NAME = Extra_Ctrl<O_EDIT>(this, "BANK_AC_NAME", "BANK_AC_ANAME", 200, "إسم صاحب الحساب",
                                      "Bank Ac Name");
    // The account owner's name has two columns, one for each language, so the control must not be
    // a single-value one.
    BANK_AC_NAME->set_Fld_Name_Latin("BANK_AC_LNAME");
    BANK_AC_NAME->set_Single_Value(Logic_False);
    DS_BANK = Extra_Ctrl<O_EDIT>(this, "DS_BANK", "DS_BANK", 230, "البنك", "Bank");
    DS_BANK->set_Dict_ID("DS_BANK");
    DISTR_TAX_STATUS = Extra_Ctrl<O_ComboBox>(this, "DISTR_TAX_STATUS", "TAX_STATUS", 260,
                                              "الحالة الضريبية", "Tax.  Status");
    Add_Distr_Tax_Status_Items(*DISTR_TAX_STATUS);
    DISTR_EXTRA_STATUS = Extra_Ctrl<O_ComboBox>(this, "DISTR_EXTRA_STATUS", "DISTR_EXTRA_STATUS",
                                                290, "الحالة", " Status");
    Add_Distr_Extra_Status_Items(*DISTR_EXTRA_STATUS);
}

// May run more than once, since the distributor form calls it directly besides the start event.
// The outcome is the same, because it hides the controls first and does not undo an unbinding.
void TDS_DISTR_EXTRA_Data::FormStart(plat::Component*) {
    Hide_Button("SYS_BTN_PROCESS");
    const std::vector<O_Control*> controls = {
        JOIN_DATE, TAX_IDENT_END_DATE, TAX_IDENT, DS_TAX_GROUP,     UNIQUE_IDENT,
        BANK_AC,   BANK_AC_NAME,       DS_BANK,   DISTR_TAX_STATUS, DISTR_EXTRA_STATUS};
    for (O_Control* control : controls) control->set_Visible(false);
    for (const T_Country_Controls& country : Country_Controls()) {
        if (DS_Country() != country.Country) continue;
        // The two lists are applied separately. For "IND" this shows DS_TAX_GROUP with its binding
        // to TAX_IDENT, while the control named TAX_IDENT loses that column, so the two do not
        // compete for it.
        for (O_Control* control : controls) {
            for (const char* id : country.Enabled)
                if (control->Name() == id) {
                    control->set_Visible(true);
                    control->set_Enabled(true);
                }
            for (const char* id : country.Left_Out)
                if (control->Name() == id) {
                    // Both the binding and the saving are taken away, so the control takes no part
                    // in the row in either direction.
                    control->set_Fld_Name("");
                    control->set_Fld_Name_Latin("");
                    control->set_Saved2Disk(false);
                }
        }
    }
}

// With no linked control the id is empty rather than a failure.
std::string TDS_DISTR_EXTRA_Data::Distr_Id() const {
    return distr_ctrl != nullptr ? Trim_Text(distr_ctrl->AsText()) : std::string();
}

int TDS_DISTR_EXTRA_Data::fill_distr_extra_data_form() {
    // A non-zero answer means that the table does not exist. That is returned as success, so the
    // distributor form also works on a database without it.
    if (Distr_Extra_Table_Exists(session_id()) != 0) return 0;
    O_Flds row;
    const int result = Get_Distr_Extra_Flds(session_id(), Distr_Id(), row);
    // A missing row is not an error: the controls keep what they hold, and emptying them is left
    // to the distributor form's OnClear.
    if (result == 0 && row.count() > 0) Copy_Flds2Form_Header(row);
    return result;
}

int TDS_DISTR_EXTRA_Data::save_distr_extra() {
    if (Distr_Extra_Table_Exists(session_id()) != 0) return 0;
    O_Flds fields;
    Form2Flds(fields);
    // With no field to save nothing is written, so no empty row is made.
    if (fields.count() == 0) return 0;
    return Save_Distr_Extra(session_id(), Distr_Id(), fields);
}

// Makes no check for the table here, unlike the fill and the save; the distributor form asks
// Has_Extra_Table before it calls.
int TDS_DISTR_EXTRA_Data::del_distr_extra() { return Delete_Distr_Extra(session_id(), Distr_Id()); }

}  // namespace qzv
