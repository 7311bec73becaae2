// The form printers: the attributes form with the named printer parameter.
#include "stock/desktop/form_printers_form.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/os_helpers.h"
#include "core/text_basics.h"
#include "data/params_table.h"
#include "data/record_reads.h"
#include "data/users_groups.h"
#include "platform/gui/printer.h"
#include "stock/form_printer_rules.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Passed when the printer parameter is written; Load_Printers reads it back by user and parameter
// name alone.
constexpr std::string_view Printers_Module = "DS";

bool Printers_By_Admin() { return Current_User().Is_Admin() == Logic_True; }

}  // namespace

TP_DS_Form_Printers::TP_DS_Form_Printers(plat::Component* owner)
    : TForm_Attrubutes(owner, nullptr) {}

// The base Design runs first because the code below looks up controls that it creates. The printer
// chosen here is kept apart from the other attributes, as a parameter under the same user key, so
// loading and saving each take two steps.
void TP_DS_Form_Printers::Design() {
    TForm_Attrubutes::Design();
    set_Name("P_DS_FORM_PRINTERS");
    if (auto* prop = dynamic_cast<O_PFrmProp*>(Form_Prop())) {
        prop->set_Id("P_DS_FORM_PRINTERS");
        prop->OnStartForm = [this](plat::Component*) {
            Fill_Printers();
            auto* other = dynamic_cast<O_ComboBox*>(Ctrl("OTHER_PRINTER"));
            // The list is emptied and filled again at each start, so it shows the printers
            // installed now. The entry with the empty value matches an empty parameter, which
            // selects the default printer.
            other->clear_Lists();
            other->Add_Item("", "", "الطابعة الحالية", "Default Printer");
            for (const std::string& printer : plat::Printer::Printers())
                other->Add_Item(printer, printer, printer, printer);
            // The data-entry changes log is no printing setting.
            Ctrl("S_SAVE_TRANS_LOG")->set_Visible(false);
            Put_Key_User();
        };
        prop->OnDoIt = [this](plat::Component*) { set_Op_error(Save_Printers()); };
    }
    auto* other = plat::Make<O_ComboBox>(this);
    other->set_Name("OTHER_PRINTER");
    other->set_Parent(Ctrl("DEFAULT_PRINTER")->Parent());
    other->SetBounds(16, 138, 260, 22);
    other->set_ID("OTHER_PRINTER");
    other->Caption().Assign("طابعة سندات المخزن", "Stock Receipt Printer");
    // The choice is not left to the form's own saving of values; Save_Printers writes it as a
    // parameter.
    other->set_Saved2Disk(false);
    // Only an administrator names the user, and not while the settings go by machine.
    Ctrl("USER_ID")->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        if (!Printers_By_Admin() || Ctrl("BY_MACHINE_NAME")->AsLogic() == Logic_True)
            ok = Logic_False;
    });
    Ctrl("USER_ID")->set_OnValidate([this](O_Control*, T_Logic& ok) {
        if (ok == Logic_True) Load_Printers();
    });
    Ctrl("BY_MACHINE_NAME")->set_OnChangeValue([this](plat::Component*) { By_Machine_Changed(); });
}

// Switching on makes the machine's name the key and loads its settings at once. Switching off
// restores the initial user, which Put_Key_User then replaces with the session's user for anyone
// but an administrator.
void TP_DS_Form_Printers::By_Machine_Changed() {
    if (Ctrl("BY_MACHINE_NAME")->AsLogic() == Logic_True) {
        Ctrl("USER_ID")->set_AsText(Ctrl("MACHINE_NAME")->AsText());
        Load_Printers();
    } else {
        Ctrl("USER_ID")->Init_Data();
        Put_Key_User();
    }
}

void TP_DS_Form_Printers::Put_Key_User() {
    if (!Printers_By_Admin() && Ctrl("BY_MACHINE_NAME")->AsLogic() != Logic_True)
        Ctrl("USER_ID")->set_AsText(Get_Session_User_Id(session_id()));
}

std::string TP_DS_Form_Printers::Key_User() {
    return Form_Printers_Key_User(Printers_By_Admin(),
                                  Ctrl("BY_MACHINE_NAME")->AsLogic() == Logic_True,
                                  Ctrl("USER_ID")->AsText(), Ctrl("MACHINE_NAME")->AsText(),
                                  Get_Session_User_Id(session_id()));
}

// The resolved key is written to USER_ID first, so the form shows the user whose settings are
// being read. The printer starts empty, so a user without a row gets the default entry and not the
// printer of the user shown before.
void TP_DS_Form_Printers::Load_Printers() {
    Ctrl("USER_ID")->set_AsText(Key_User());
    Load_Attributes();
    O_Flds keys, row;
    Attr_Key(keys);
    std::string printer;
    // Without a row the printer parameter is not read.
    if (Get_Rec(session_id(), "S_FORM_ATTR_TBL", &keys, "USER_ID", "", row) == 0)
        Read_Param_Value(session_id(), Key_User(), Printer_Param_Name, printer);
    Ctrl("OTHER_PRINTER")->set_AsText(printer);
}

// The attributes go first and their error ends the save, so the printer is not stored without
// them. The order matters for reading back too, because Load_Printers reads the printer only if
// the attributes row exists.
int TP_DS_Form_Printers::Save_Printers() {
    const std::string user = Key_User();
    const std::string printer = Ctrl("OTHER_PRINTER")->AsText();
    Ctrl("USER_ID")->set_AsText(user);
    if (const int saved = Save_Attributes(); saved != 0) return saved;
    return Save_Param_Value(session_id(), Printers_Module, Get_Session_Comp_Id(session_id()),
                            printer, Printer_Param_Name, user);
}

void Open_Form_Printers(O_Form& caller, std::string_view form_name,
                        std::string_view printer_param_id, std::string_view a_caption) {
    plat::Owned<TP_DS_Form_Printers> form{plat::Make<TP_DS_Form_Printers>(nullptr)};
    // The form is owned by this function and destroyed on return, so closing it must not release
    // it as well.
    form->set_release_On_Close(false);
    form->set_session_id(caller.session_id());
    form->set_Frm_Name(form_name);
    // Must be set before the form is shown, since both loading and saving use it as the
    // parameter's name. Below, only the Arabic caption is replaced; the other keeps the text given
    // in Design.
    form->Printer_Param_Name = printer_param_id;
    form->set_Language(caller.Language());
    form->Ctrl("OTHER_PRINTER")->Caption().set_AText(a_caption);
    form->Show_Form(Logic_True, Logic_True);
}

}  // namespace qzv
