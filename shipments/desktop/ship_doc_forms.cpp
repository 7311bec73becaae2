// The shipment forms' document services.
#include "shipments/desktop/ship_doc_forms.h"

#include <memory>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/period_bp.h"
#include "shell/desktop/active_menu_items.h"
#include "shell/desktop/run_main_menus.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/med_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {

// Carries values between a shipment form, the database and the document forms opened from it. A
// new number is taken and its header written inside one session transaction; validating the number
// control afterwards makes the form read the stored shipment back. A document form is first opened
// with its rights and language, then given values control by control, each validated on its own.
// Stored documents return to the shipment through a grid row, and a distributor's details go to
// controls found through a callback. No state is kept between calls: results live in the controls,
// the grid and the database.
bool Fill_Ship_Doc_Row(std::string_view session, O_Grid& grid, int row, std::string_view flag_type,
                       const std::string& id, std::span<const T_Ship_Doc_Cell> cells) {
    // The serial is read besides the cells' fields because the row is marked as existing from it.
    // Two cells for fields A and B give "S_SERIAL, A, B"; the names go into the SQL as they stand,
    // so they must be column names of the table.
    std::string fields = "S_SERIAL";
    for (const T_Ship_Doc_Cell& cell : cells) fields += std::string(", ") + cell.Field;
    O_Flds keys, doc;
    keys.Add_Text_Fld("DOC_ID", id);
    if (Get_Sql_Rec(session,
                    {"Select " + fields, "From &AR_INV_TBL Where FLAG_TYPE = " +
                                             Sql_Text_Literal(flag_type) + " And DOC_ID = :DOC_ID"},
                    &keys, doc) != 0)
        return false;
    grid.set_row_exist_by_flds(row, &doc);
    for (const T_Ship_Doc_Cell& cell : cells)
        grid.Set_astext(cell.Column, row,
                        cell.Date ? doc.AsDate(cell.Field) : Trim_Text(doc.AsText(cell.Field)));
    grid.Set_Row_Changed(row, Logic_True);
    return true;
}

int Save_New_Ship_Number(std::string_view session_id, T_Language language, std::string_view dict_id,
                         O_Control& number, const std::function<int()>& write_header) {
    const int result = Write_In_Session_Transaction(session_id, [&] {
        std::string fresh;
        int written = New_Shipment_Number(session_id, dict_id, fresh);
        // A call that reports success but gives no number counts as -1106, so no header is written
        // under a blank number.
        if (written == 0 && fresh.empty()) written = -1106;
        // A number without the branch prefix could never be saved again: none is written.
        if (written == 0) written = Check_Branch_Prefix(fresh);
        if (written != 0) return written;
        // The control takes the number before the callback runs, so that write_header finds it on
        // the form.
        number.set_AsText(fresh);
        return write_header();
    });
    if (result != 0) {
        Show_Error_Msg(language, result);
        // The header write can fail after the control took the number; emptying it keeps the form
        // from showing a number whose save failed.
        number.set_AsText("");
        return result;
    }
    number.Force_DoValidate();
    return 0;
}

o_preForm* Open_Ship_Doc_Form(O_Form& from, std::string_view form_id, std::string_view menu_id,
                              bool force_start) {
    // An open form of the id that the user sees is reused; the hidden forms a shipment form
    // prints its documents through are never handed out (they hold no rights and their
    // contents change with every print).
    o_preForm* form = nullptr;
    for (plat::Form* open : Open_Forms_Of_Id(form_id))
        if (auto* shown = dynamic_cast<o_preForm*>(open); shown != nullptr && shown->Visible()) {
            form = shown;
            break;
        }
    if (form == nullptr) {
        form = dynamic_cast<o_preForm*>(Create_Form_By_Id(form_id));
        if (form == nullptr) return nullptr;
        form->set_session_id(from.session_id());
        form->set_Owner_Module_Id(from.Owner_Module_Id());
        if (auto* med = dynamic_cast<O_MedForm*>(form); med != nullptr && !force_start)
            med->set_force_load_perm(true);
        // The rights and title the menu entry gives its form, as when the menu opens it (a
        // module's super user has them all); without the menu, the entry's default rights.
        o_main_menu* menu = Active_Main_Menu();
        O_Menu_Item* item = menu != nullptr ? menu->Get_Menu_Item(menu_id) : nullptr;
        auto* data_form = dynamic_cast<O_Form*>(form);
        if (item != nullptr && data_form != nullptr) {
            Apply_Menu_Perms_To_Form(*data_form, *item);
            // Set a second time after the entry's rights are applied, so that the caller's module
            // is the one in force when the form starts.
            form->set_Owner_Module_Id(from.Owner_Module_Id());
        } else {
            form->assign_perm(*Get_Menu_Item_Perms(menu_id));
        }
        if (force_start)
            form->force_Start_Form();
        else
            form->Start_Form(form);
    }
    // A reused form gets this too and follows the caller's present language, while its session,
    // owner module and rights stay as they were.
    form->Set_Lang(from.Language());
    return form;
}

void Copy_Ship_Control_Value(o_preForm& target, std::string_view control_id, bool only_when_empty,
                             const std::string& text) {
    O_Control* control = target.Get_Control(control_id);
    if (text.empty() || control == nullptr) return;
    // A zero-padded code shows "000000" while empty: the control itself tells whether it is.
    if (!only_when_empty || control->Empty_Data() == Logic_True) control->set_AsText(text);
    control->Force_DoValidate();
}

int Show_Ship_Distributor(std::string_view session_id, T_Language language,
                          const std::function<O_Control*(std::string_view)>& ctrl) {
    const std::string distr = Trim_Text(ctrl("DISTR_ID")->AsText());
    // The old values are cleared before any return below, so an empty or unknown distributor does
    // not leave the previous one's details on screen.
    for (const char* id : {"DISTR_NAME_DISPLAY", "ADDRESS", "TELEPHONE"}) ctrl(id)->set_AsText("");
    ctrl("PERSONAL_BP")->set_AsNum(0);
    ctrl("TOTAL_DISTR_BP")->set_AsNum(0);
    if (distr.empty() || ctrl("DISTR_ID")->Empty_Data() == Logic_True) return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", distr);
    if (Get_Sql_Rec(session_id,
                    {"Select ANAME, LNAME, ICODE, ADDRESS, TELEPHONE From &DS_DISTR_TBL",
                     "Where DISTR_ID = :DISTR_ID"},
                    &keys, row) != 0)
        return -1106;
    ctrl("DISTR_NAME_DISPLAY")
        ->set_AsText(Trim_Text(row.AsText(language == ARABIC ? "ANAME" : "LNAME")));
    ctrl("ADDRESS")->set_AsText(Trim_Text(row.AsText("ADDRESS")));
    ctrl("TELEPHONE")->set_AsText(Trim_Text(row.AsText("TELEPHONE")));
    const std::string date = ctrl("DOC_DATE")->AsDate();
    if (Is_Empty_Value(date)) return 0;
    const std::string from = Month_Start_Date(date), to = Month_End_Date(date);
    ctrl("PERSONAL_BP")->set_AsNum(Get_Distr_Net_BP(session_id, distr, from, to, ""));
    T_DS_Net_BP_BV group;
    // The subtree is found by the distributor's ICODE, not by DISTR_ID. If the calculation fails,
    // the total stays at the 0 set above and the function still returns 0.
    if (Calc_Net_BP_BV(session_id, Trim_Text(row.AsText("ICODE")), from, to, "", group) == 0)
        ctrl("TOTAL_DISTR_BP")->set_AsNum(group.BP);
    return 0;
}

}  // namespace qzv
