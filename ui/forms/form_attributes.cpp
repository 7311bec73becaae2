// The form attributes (print flags, default printer, change logging per user, all users and
// machine) and the control attributes of a form, read from the database and applied.
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/os_helpers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/control_attributes.h"
#include "data/record_reads.h"
#include "dictionary/form_registries.h"
#include "platform/gui/page_control.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/buttons.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/med_form.h"

namespace qzv {

namespace {

constexpr std::string_view Form_Attr_Table = "S_FORM_ATTR_TBL";

// The kind of element a control-attributes row names, from CTRL_TYPE of its parameters.
enum class Attr_Target { button, page, menu, control };

// Blanks and letter case in CTRL_TYPE do not matter. A missing or unknown type counts as a
// control.
Attr_Target attr_target(const O_Flds& row) {
    const std::string type = Trim_Upper_Text(row.get_text_param("S_PARAM", "CTRL_TYPE"));
    if (type == "IS_BUTTON") return Attr_Target::button;
    if (type == "IS_PAGE") return Attr_Target::page;
    if (type == "IS_MENU") return Attr_Target::menu;
    return Attr_Target::control;
}

}  // namespace

// ---- Form attributes --------------------------------------------------------------------------

void O_MedForm::Load_Form_Attributes() {
    if (System_Form() == Logic_True || f_no_ctrl_attr) return;
    // Asked before any query, so a form without stored attributes costs no read of the table.
    if (Form_Has_Form_Attr(Form_Name()) == Logic_False) return;
    const std::string sid = session_id();
    // Table_Exist answers 0 when the table is there; any other result ends the load with the
    // current settings kept.
    if (Table_Exist(sid, Form_Attr_Table) != 0) return;
    // The machine's name is matched against USER_ID only together with REC_OWNER 1, the mark that
    // the form-attributes form writes for a workstation. A user's row that happens to carry the
    // same text is therefore not taken for the machine's. The form name is compared in upper case,
    // as that form stores it.
    const Text_Lines lines{"Select A.* ", "From &S_FORM_ATTR_TBL A",
                           "Where A.COMP_ID =" + Sql_Text_Literal(Get_Session_Comp_Id(sid)),
                           "And A.FORM_NAME =" + Sql_Text_Literal(Upper_Text(Name())),
                           "And ( (A.USER_ID =" + Sql_Text_Literal(User_no()) +
                               " OR A.USER_ID =" + Sql_Text_Literal("NO") + ")",
                           "OR (A.USER_ID =" + Sql_Text_Literal(Get_Computer_Name()) +
                               " And A.REC_OWNER =" + Sql_Text_Literal("1") + "))",
                           // All users' row first, then the user's, then the machine's: the
                           // later row wins whatever the user id sorts as.
                           "ORDER BY A.REC_OWNER,CASE WHEN A.USER_ID =" + Sql_Text_Literal("NO") +
                               " THEN 0 ELSE 1 END"};
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(sid, lines, rows) != 0) return;
    // Every row overwrites: the last one read wins.
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        const std::unique_ptr<O_Flds> row = rows.Row_As_Flds(i);
        Prn_Add = row->AsLogic("PRN_ADD");
        Prn_Mod = row->AsLogic("PRN_MOD");
        Prn_Confirm = row->AsLogic("CONFIRM_PRINT");
        Default_Printer = row->AsText("Default_Printer");
        // Logging is only ever switched on here. If the row of all users asks for it and the
        // user's own row does not, F_Save_changes still ends as ctAll, unlike the print flags,
        // where the later row decides.
        if (row->get_logic_param("S_PARAM", "S_SAVE_TRANS_LOG") == Logic_True)
            F_Save_changes = ctAll;
    }
}

// ---- Control attributes -----------------------------------------------------------------------

void O_MedForm::Reload_User_Ctrl_Attributes() {
    if (System_Form() == Logic_True) return;
    // The table is made once and then emptied before the checks below. If the form no longer has
    // control attributes, Load_ACtrl_Attr then finds no rows left from the earlier load.
    if (F_Ctrls_Attr_Table == nullptr)
        F_Ctrls_Attr_Table = std::make_unique<O_Data_Table>();
    else
        F_Ctrls_Attr_Table->Clear();
    if (f_no_ctrl_attr || Form_Has_Ctrl_Attr(Form_Name()) == Logic_False) return;
    Load_Ctrl_Attrs(session_id(), Form_Name(), User_no(), *F_Ctrls_Attr_Table);
    Apply_Ctrl_Attrs();
}

void O_MedForm::Apply_Ctrl_Attrs() { apply_ctrl_attr_rows(false); }

void O_MedForm::Apply_Menu_Ctrl_Attrs() { apply_ctrl_attr_rows(true); }

// Walks the loaded rows without reading the database again. A menu row has no effect while
// F_APopupMenu is null, so the menus_only pass lets those rows be applied by themselves once there
// is a menu.
void O_MedForm::apply_ctrl_attr_rows(bool menus_only) {
    if (F_Ctrls_Attr_Table == nullptr || f_no_ctrl_attr) return;
    for (int i = 0; i < F_Ctrls_Attr_Table->Rows_Count(); ++i) {
        const std::unique_ptr<O_Flds> row = F_Ctrls_Attr_Table->Row_As_Flds(i);
        if (!menus_only || attr_target(*row) == Attr_Target::menu) Apply_Ctrl_Attr_Row(*row);
    }
}

// Applies the loaded row of one control, so a single control can be brought up to date without
// touching the others. It stops at the first row with the control's name; further rows of that
// name are ignored.
void O_MedForm::Load_ACtrl_Attr(O_CustomControl* Ctrl) {
    if (Ctrl == nullptr || F_Ctrls_Attr_Table == nullptr) return;
    const std::string name = Upper_Text(Ctrl->Name());
    for (int i = 0; i < F_Ctrls_Attr_Table->Rows_Count(); ++i) {
        if (Upper_Text(F_Ctrls_Attr_Table->Get_Cell_AsText("CTRL_NAME", i)) != name) continue;
        const std::unique_ptr<O_Flds> row = F_Ctrls_Attr_Table->Row_As_Flds(i);
        Apply_Ctrl_Attr_Row(*row);
        return;
    }
}

void O_MedForm::Apply_Ctrl_Attr_Row(O_Flds& row) {
    const std::string name = Trim_Upper_Text(row.AsText("CTRL_NAME"));
    const std::string mode = Trim_Upper_Text(row.AsText("CTRL_MODE"));
    const bool hide = mode == "H";
    const Attr_Target target = attr_target(row);
    // Modes H and D on a button, page or menu are dealt with inside this block, even when the
    // named element is not found. Rows with another mode, and rows for controls, go on to the
    // control lookup below.
    if ((hide || mode == "D") && target != Attr_Target::control) {
        if (target == Attr_Target::button) {
            // A name that is missing, or belongs to a component of another class, gives null and
            // the row is skipped.
            if (auto* button = dynamic_cast<O_custom_btn*>(get_component(name))) {
                if (hide)
                    button->set_Visible(false);
                else
                    button->set_Enabled(false);
            }
        } else if (target == Attr_Target::page) {
            auto* sheet = dynamic_cast<plat::Tab_Sheet*>(get_component(name));
            // Hiding and disabling are done by O_PageControl, so a sheet placed in another kind of
            // page control is left alone.
            auto* pages = sheet ? dynamic_cast<O_PageControl*>(sheet->PageControl()) : nullptr;
            if (pages != nullptr) hide ? pages->Hide_Page(sheet) : pages->Disable_Page(sheet);
        } else if (F_APopupMenu != nullptr) {
            if (o_popup_menu_item* item = F_APopupMenu->Get_Menu_By_Name(name))
                hide ? item->set_mode(CONTROL_IS_HIDDEN) : item->set_menu_enable(false);
        }
        return;
    }
    O_CustomControl* control = Get_CustomControl(name);
    // A row may name a control that this form does not have; it is then ignored.
    if (control == nullptr) return;
    control->Set_User_Attributes(row);
    // Raised only from ctNone, so that ctAll set by Load_Form_Attributes is not narrowed to
    // ctSelected.
    if (F_Save_changes == ctNone && control->Save_changes() == Logic_True)
        F_Save_changes = ctSelected;
}

}  // namespace qzv
