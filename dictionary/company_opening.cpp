// Opening a company for a session, its caption and the session's defaults.
#include "dictionary/company_opening.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/display_defaults.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_permissions.h"

namespace qzv {

namespace {

// The company when it is (or can be) listed for the session and module.
O_Company* Found_Company(std::string_view session_id, std::string_view module_id,
                         std::string_view comp_id) {
    // Called for its effect on the company list, not for its answer: the lookup on the next line
    // can then find a company that was not listed before.
    Get_Company(session_id, module_id, comp_id);
    return Company_List().Get(session_id, module_id, comp_id);
}

std::string Joined(const std::string& module_name, const std::string& comp_name) {
    if (module_name.empty()) return comp_name;
    if (comp_name.empty()) return module_name;
    return module_name + "   " + comp_name;
}

}  // namespace

// The module and the company are both checked before anything is changed, so a null answer leaves
// the session's company as it was. The steps after that build on the company id being set.
O_Company* Open_Session_Company(std::string_view session_id, std::string_view module_id,
                                std::string_view comp_id) {
    if (!Get_Module(session_id, module_id)) return nullptr;
    O_Company* company = Found_Company(session_id, module_id, comp_id);
    if (!company) return nullptr;
    Set_Session_Comp_Id(session_id, company->Comp_Id());
    company->f_active_comp = Logic_True;
    if (!Is_Empty_Text(company->System_Prefix()))
        Set_Session_Site_Id_Prefix(session_id, company->System_Prefix());
    // This call receives only the session id, so the company and its prefix have to be set on the
    // session beforehand.
    Load_Session_Dict_Perms(session_id);
    // The date type goes into the main data, which is reached without a session id, so the company
    // opened last decides it.
    Main_Data().Date_Type = company->F_Date_Type;
    if (!Is_Empty_Text(company->Consolid_Comp_Id())) {
        Set_Session_Consolid_Comp_Id(session_id, company->Consolid_Comp_Id());
        // The consolidation company is fetched too, but the answer is ignored: failing to find it
        // does not stop the opening.
        Get_Company(session_id, module_id, company->Consolid_Comp_Id());
    }
    return company;
}

int Get_Module_Comp_Caption(std::string_view session_id, std::string_view module_id,
                            std::string_view comp_id, std::string& ltext, std::string& atext) {
    const O_Module* module = Get_Module(session_id, module_id);
    const O_Company* company = Found_Company(session_id, module_id, comp_id);
    // One of the two is enough; the missing one adds an empty text, and Joined then leaves out the
    // separating blanks.
    if (!module && !company) return -1;
    atext = Joined(module ? module->Module_Name().AText() : std::string(),
                   company ? company->F_Logical_Name.AText() : std::string());
    ltext = Joined(module ? module->Module_Name().LText() : std::string(),
                   company ? company->F_Logical_Name.LText() : std::string());
    return 0;
}

void Load_Session_Defaults(std::string_view session_id) {
    O_Defaults& defaults = Get_Session_Defaults(session_id);
    if (const O_Company* company = Get_Active_Company(session_id)) {
        // The order goes from general to specific: main company, company, user. Changing it would
        // change which settings are applied last. Without an active company only the user's
        // defaults are taken.
        defaults.Assign(company->F_Main_Comp_Defaults);
        defaults.Assign(company->F_Comp_Defaults);
    }
    defaults.Assign(Current_User().F_Defaults);
}

}  // namespace qzv
