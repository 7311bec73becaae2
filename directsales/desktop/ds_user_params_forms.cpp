/*
 * Builds two data entry forms that keep their controls as parameter rows, the first under an owner
 * and the second under no user. In the first form the text of USER_ID is the owner key: loading,
 * saving and deleting go by it, whether it was typed or set to the computer name. Design creates
 * the controls and hooks the property events, and the handlers then find those controls by name,
 * so it has to run first. A control counts as stored through its field name and its Saved2Disk
 * flag together, and clearing them takes it out of the form's stored set.
 */
#include "directsales/desktop/ds_user_params_forms.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/os_helpers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "directsales/desktop/ds_param_ctrls.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/ds_param_rows.h"
#include "platform/gui/page_control.h"
#include "platform/gui/printer.h"
#include "shell/desktop/form_param_values.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/page_control.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

struct T_Printer_Param {
    // Serves as the combo's component name and also as its field name, which is the PARAM_ID of
    // the stored row. With a changed key, values already stored under the old one are no longer
    // found.
    const char* Key;
    const char* ACaption;
    const char* LCaption;
};

constexpr T_Printer_Param Printer_Params[] = {
    {"SA_CR_INV_PRINTER", "طابعة الفواتير الآجلة", "Credit Inv. Printer"},
    {"SA_INV_PRINTER", "طابعة الفواتير", "Inv. Receipt Printer"},
    {"SA_ORDER_PRINTER", "طابعة أوامر الأعضاء", "Orders Printer"},
    {"SA_STK_PRINTER", "طابعة سندات المخزن", "Stock Receipt Printer"},
};

O_DEFrmProp* User_Params_Prop(O_DEForm& form, const char* id) {
    auto* prop = plat::Make<O_DEFrmProp>(&form);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(&form);
    prop->set_Id(id);
    return prop;
}

// Whether any parameter row of the form's saved controls is stored for the owner.
bool User_Params_Stored(O_Form& form, std::string_view owner) {
    // Collects the quoted field names into one SQL list, for instance
    // 'SA_INV_PRINTER','SA_STK_PRINTER' for two saved combos.
    std::string ids;
    O_Controls& controls = form.Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        const O_Control* control = controls.Get_Index(i);
        // Owner and display controls that are not saved drop out here, as do the operational ones
        // after Form_Start has cleared them.
        if (control == nullptr || !control->Saved2Disk() || Is_Empty_Text(control->Fld_Name()))
            continue;
        ids += (ids.empty() ? "" : ",") + Sql_Text_Literal(control->Fld_Name());
    }
    // Without a saved control the condition would read PARAM_ID IN (), which is not valid SQL, so
    // the answer is given before the query.
    if (ids.empty()) return false;
    O_Flds keys;
    keys.Add_Text_Fld("COMP_NO", Get_Session_Comp_Id(form.session_id()));
    keys.Add_Text_Fld("USER_NO", owner);
    // A result of 0 means that a row was found. The keys hold the session's company too, so the
    // same owner's rows in another company do not count.
    return Table_Rec_Found(form.session_id(), "S_PARAM_TBL", &keys, "PARAM_ID IN (" + ids + ")") ==
           0;
}

}  // namespace

// ---- The users' parameters form -----------------------------------------------------------------

void TDS_USER_PARAMS::Design() {
    set_Name("DS_USER_PARAMS");
    f_prop = User_Params_Prop(*this, "DS_SYS_PARAMS");
    f_prop->Caption().Assign("محددات المستخدمين", "Users Parameters");
    f_prop->OnStartForm = [this](plat::Component*) { Form_Start(); };
    f_prop->OnSave = [this](plat::Component*) { Save_Params(); };
    f_prop->OnDelete = [this](plat::Component*) { Delete_Params(); };

    auto* user = Place_Data_Control<O_EDIT>(this, "USER_ID", 40, 300, "رقم المستخدم", "User ID");
    user->set_Caption_Width(120);
    user->set_Dict_ID("S_USER");
    user->set_Fld_Name("USER_NO");
    // While BY_MACHINE_NAME is checked, USER_ID holds a computer name and not a user number, so
    // the validation of it as a user is refused.
    user->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        if (Ctrl("BY_MACHINE_NAME")->AsText() == "1") ok = Logic_False;
    });
    user->set_OnValidate([this](O_Control*, T_Logic& ok) {
        if (ok == Logic_True) Load_Owner_Values();
    });
    auto* name =
        Place_Data_Control<O_Display_Text_Edit>(this, "USER_NAME", 66, 300, "الإسم", "Name");
    name->set_Fld_Name("ANAME");
    name->set_Master_Ctrl_ID("USER_ID");
    auto* by_machine = Place_Data_Control<O_CHECKBOX>(this, "BY_MACHINE_NAME", 92, 200,
                                                      "بإسم الجهاز", "By Machine Name");
    by_machine->set_OnChangeValue([this](plat::Component*) { By_Machine_Changed(); });
    auto* machine = Place_Data_Control<O_Display_Text_Edit>(this, "MACHINE_NAME", 118, 300,
                                                            "إسم الجهاز", "Machine Name");
    machine->set_Fld_Name("USER_ID");
    machine->Init_Value().set_AsText(Get_Computer_Name());

    auto* pages = Place_Control<O_PageControl>(this, "USER_PARAMS_PAGES", 8, 150, 560, 340);
    plat::WinControl* general = Place_DS_Param_Sheet(*this, pages, "محددادت عامة", "Gen. Params.");
    // Four combos 28 apart: their tops are 10, 38, 66 and 94, counted within the tab because each
    // combo is moved onto it after being placed.
    int top = 10;
    for (const T_Printer_Param& printer : Printer_Params) {
        auto* combo = Place_Data_Control<O_ComboBox>(this, printer.Key, top, 420, printer.ACaption,
                                                     printer.LCaption);
        combo->set_Parent(general);
        combo->set_Caption_Width(150);
        combo->set_Fld_Name(printer.Key);
        combo->set_Saved2Disk(true);
        top += 28;
    }
    f_operations = Place_DS_Param_Sheet(*this, pages, "محددادت التشغيل", "Operations Params");
    top = 10;
    for (const char* key : DS_Operational_Keys()) {
        const T_DS_Param_Ctrl* entry = DS_Sys_Param_Ctrl(key);
        // A key without a control description is passed over, so no control of that name exists
        // later; Form_Start allows for this.
        if (entry == nullptr) continue;
        Place_DS_Param_Ctrl(*this, f_operations, *entry, top);
        // A hidden control is still created and can carry its value, but it takes no height: the
        // next control gets the same top and no gap shows.
        if (!entry->Field.Hidden) top += DS_Param_Ctrl_Height(*entry);
    }
    SetBounds(0, 0, 580, 510);
}

O_Control* TDS_USER_PARAMS::Ctrl(std::string_view name) const {
    // Gives null when no component has the name or when the component found is not an O_Control.
    // The names that Design places unconditionally are used without a test, the operational keys
    // are tested first.
    return dynamic_cast<O_Control*>(Find_Component(std::string(name)));
}

// Trimmed, so blanks around the number do not make another owner, and a field of blanks only
// counts as no owner.
std::string TDS_USER_PARAMS::Owner() const { return Trim_Text(Ctrl("USER_ID")->AsText()); }

void TDS_USER_PARAMS::Form_Start() {
    if (DS_Country() != "IND") {
        static_cast<plat::Tab_Sheet*>(f_operations)->set_TabVisible(false);
        for (const char* key : DS_Operational_Keys()) {
            const T_DS_Param_Ctrl* entry = DS_Sys_Param_Ctrl(key);
            O_Control* control = entry != nullptr ? Ctrl(entry->Field.Id) : nullptr;
            if (control == nullptr) continue;
            // Hiding the tab alone would leave these controls among the saved ones, and the values
            // on it would still be stored for the owner.
            control->set_Fld_Name("");
            control->set_Saved2Disk(false);
        }
    }
    // The list is read once and shared by the four combos. The printer's name fills all four item
    // arguments, so there is no separate code for a printer.
    const std::vector<std::string> printers = plat::Printer::Printers();
    for (const T_Printer_Param& printer : Printer_Params) {
        auto* combo = static_cast<O_ComboBox*>(Ctrl(printer.Key));
        for (const std::string& name : printers) combo->Add_Item(name, name, name, name);
    }
}

void TDS_USER_PARAMS::By_Machine_Changed() {
    O_Control* user = Ctrl("USER_ID");
    if (Ctrl("BY_MACHINE_NAME")->AsText() == "1") {
        user->set_AsText(Get_Computer_Name());
        // Loaded directly, because the pre-validation handler refuses USER_ID while the box is
        // checked and its OnValidate handler cannot be counted on to do it.
        Load_Owner_Values();
    } else {
        user->set_AsText("");
        user->DoValidate();
    }
}

void TDS_USER_PARAMS::Load_Owner_Values() {
    const std::string owner = Owner();
    // No owner, no lookup: the controls and the record state stay as they are.
    if (owner.empty()) return;
    // One stored row is enough to make the record exist. An owner with only SA_INV_PRINTER stored
    // is loaded as an existing record, while one with no row starts from the initial values as a
    // new record.
    if (User_Params_Stored(*this, owner)) {
        Load_Form_Values(owner, *this);
        set_RecExist(Logic_True);
    } else {
        Init_Saved_Ctrls(*this);
        set_RecExist(Logic_False);
    }
}

void TDS_USER_PARAMS::Save_Params() {
    if (DS_Country() == "IND") Delete_Operational_Param_Rows(session_id(), true);
    if (Save_Form_Values(Owner(), *this, Logic_True) != Logic_True) set_Op_error(-1057);
}

// The delete's own code becomes the operation error, unlike the save, which reports each failure
// as -1057.
void TDS_USER_PARAMS::Delete_Params() { set_Op_error(Delete_Form_Values(Owner(), *this)); }

// ---- The extra parameters form ------------------------------------------------------------------

void TP_DS_PARAMS_Extra_I::Design() {
    set_Name("P_DS_PARAMS_Extra_I");
    f_prop = User_Params_Prop(*this, "P_DS_PARAMS_Extra_I");
    f_prop->Caption().Assign("محددات إضافية", "Extra Parameters");
    // There is no key field to enter here, so the values are loaded as soon as the form starts,
    // and only the three buttons that act on them are shown.
    f_prop->OnStartForm = [this](plat::Component*) {
        Hide_All_Buttons();
        for (const char* button : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
            Show_Button(button);
        Load_Form_Values_No_User(*this);
    };
    f_prop->OnSave = [this](plat::Component*) {
        if (Save_Form_Values_No_User(*this) != Logic_True) set_Op_error(-1057);
    };
    f_prop->OnDelete = [this](plat::Component*) {
        set_Op_error(Delete_Form_Values_No_User(*this));
    };
    // Closing hangs on the commit and not on OnSave, which may still have set an error.
    f_prop->After_Commit = [this](plat::Component*) { Close(); };
    auto* tax_group = Place_Data_Control<O_EDIT>(this, "DS_TAX_GROUP", 40, 360,
                                                 "مجموعة الضرائب الإفتراضية", "Default Tax Group");
    tax_group->set_Caption_Width(160);
    tax_group->set_Dict_ID("DS_TAX_GROUP");
    tax_group->set_Fld_Name("DS_TAX_GROUP");
    tax_group->set_Saved2Disk(true);
    SetBounds(0, 0, 420, 120);
}

}  // namespace qzv
