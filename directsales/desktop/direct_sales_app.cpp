// The direct-selling application object.
#include "directsales/desktop/direct_sales_app.h"

#include "bonus/desktop/bonus_form_classes.h"
#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_search.h"
#include "data/table_upgrade.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/sa_params.h"
#include "shell/desktop/old_perms_conversion.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/run_menu_items.h"
#include "shipments/shipment_caches.h"

namespace qzv {

namespace {

// The switches of the settings object that must be off before the module object is made.
bool Prepare_Settings() {
    Main_Data().fdac_fetch_all = false;
    return true;
}

}  // namespace

// The comma operator runs Prepare_Settings before "SA" reaches the base constructor. The
// constructor body would be too late, because the base is already built by then.
C_Direct_Sales::C_Direct_Sales() : O_Main((Prepare_Settings(), "SA")) {
    Main_Data().old_password = true;
    o_main_sys_params& params = Get_Session_Main_Params(session_id());
    params.set_Images_to_Files(Logic_True);
    Register_DS_Forms();
    Register_DS_Ship_Forms();
    Register_Bonus_Forms();
    params.set_Check_outlook(Logic_False);
    params.set_Fast_Form_start(Logic_True);
    params.set_use_Bareed(Logic_False);
}

T_Logic C_Direct_Sales::ProcessMenu(O_Menu_Item& item) { return O_Main::ProcessMenu(item); }

// The order matters: the framework starts first and ends the start if it fails, and the parameters
// are loaded before the menu is adjusted by them.
T_Logic C_Direct_Sales::On_Start() {
    const std::string sid = session_id();
    // Set again ahead of the framework's start, so that it runs with the switch on.
    Get_Session_Main_Params(sid).set_Images_to_Files(Logic_True);
    if (O_Main::On_Start() != Logic_True) return Logic_False;
    Add_Unique_Line(Extra_Dict_Ids(), "CB_BANK");
    Load_DS_Lookup_Tables(sid);
    Upgrade_System_Tables(sid);
    Set_Module_Periods_Form(sid, "SA", "DS_Periods");
    Load_DS_Params_And_Srv_Center(sid);
    if (O_Dict* item = Get_Dict_By_Id(sid, "ST_ITEM")) item->F_Use_System_Prefix = Logic_False;
    Set_DS_Dicts_Numbering(sid);

    if (o_main_menu* menu = Active_Main_Menu()) {
        const TC_SA_Params& ds = Get_SA_Params();
        // A form that has no entry in this menu is passed over.
        auto hide_form = [menu](std::string_view form_id) {
            if (O_Menu_Item* item = menu->Get_Menu_By_Form_ID(form_id)) menu->Hide_Menu(item->Id());
        };
        // Anything other than Logic_True counts as off and hides the entries.
        if (ds.DS_GENERATE_TAX_INV() != Logic_True) {
            hide_form("P_DS_ITEM_TAX");
            hide_form("Q_DS_ITEMS_TAX_TRANS");
        }
        if (ds.DS_USE_SELF_CONTRACTOR() != Logic_True) hide_form("P_DS_DISTR_EXTRA");
        if (O_Menu_Item* payment = menu->Get_Menu_By_Form_ID("T_DS_SHIPMENT_PAYMENT"))
            payment->f_new_from = Logic_True;
        Convert_Old_Perms(*menu);
    }

    // Both values are emptied first, so nothing is left from an earlier shift when the user has
    // none open. In that case the date stays empty and today's date is taken, while the shift id
    // remains empty.
    DS_Shift_Id().clear();
    DS_Shift_Date().clear();
    Get_Open_Shift(sid, Get_Session_User_Id(sid), DS_Shift_Id(), DS_Shift_Date());
    if (DS_Shift_Date().empty()) DS_Shift_Date() = Today_Date_Text();

    if (Get_SA_Params().DS_CHANGE_PASSWORD() != Logic_True) return Logic_True;
    // With the parameter on, the result of this check decides whether the program starts.
    return Check_First_Password_Change(sid);
}

// The qzv:: prefix is needed: inside the class the bare name means this method, which hides the
// free function.
void C_Direct_Sales::Convert_Old_Perms(o_main_menu& menu) { qzv::Convert_Old_Perms(menu); }

}  // namespace qzv
