// The sales and direct-selling parameters: a parameter object (directsales/kernel/param_sets.h)
// with two detail groups on DS_DEF_INV_ITEMS_TBL (the default invoice items and the shower
// ratios). Component and key differ for some ("DEF_CC" is the component of key SA_DEF_CC and the
// key of component CC_ID).
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "directsales/kernel/param_sets.h"

namespace qzv {

class O_Flds;

class TC_SA_Params : public TC_Param_Set {
protected:
    using TC_Param_Set::TC_Param_Set;
    // The parameter properties with their defaults and the two detail groups.
    void Design() override;

public:
    // Reads the machine's, the user's and the all-users' rows, publishes every parameter to the
    // session and applies the module's rules: the bad default-store rows are deleted first; the
    // default service centre, the self-contractor switch and the country (a blank one is "QVR")
    // go to the module values; after a good read also the branch prefix (else the default service
    // centre), the width of the "S_USER" codes and an empty default store taken from the
    // all-users row; the detail groups are loaded; the zone and tax-invoice switches end '0'.
    // '1' when the read succeeded; a failed read leaves the parameters at their defaults.
    T_Logic Load_Parameters();
    // The all-users rows only, no rule applied: 0 or the read's error.
    int Load_gen_Parameters();
    // The machine's and the user's rows only, no rule applied: 0 or the read's error.
    int Load_user_Parameters();

    // The ratio and minimum BP of the first shower row (latest start first) whose start date is
    // not after the invoice date; both 0 when none. Always 0.
    int get_shower_data(std::string_view inv_date, long double& shower_ratio,
                        long double& shower_min_bp) const;
    // Whether the distributor is the firm's own or the mobile-sales one (exact comparison); never
    // for an empty value.
    bool is_porla_distr(std::string_view distr_id) const;

    // The key fields of the two detail groups: PARAM_ID "DS_INV_ITEM" resp. "DS_SHOWER_PARAM".
    void DS_DEF_INV_ITEM_DETAILKeyFldsEvent(O_Flds& flds);
    void DS_SHOWER_RATIO_GRIDKeyFldsEvent(O_Flds& flds);

    // Whether sales invoices generate tax invoices.
    T_Logic DS_GENERATE_TAX_INV() const { return Logic("DS_GENERATE_TAX_INV"); }
    // Whether a user must change his password at his first log-in.
    T_Logic DS_CHANGE_PASSWORD() const { return Logic("DS_CHANGE_PASSWORD"); }
    // Whether distributors may be their own contractors.
    T_Logic DS_USE_SELF_CONTRACTOR() const { return Logic("DS_USE_SELF_CONTRACTOR"); }

private:
    // The default-store rule of a good read: an empty value is read again for owner "NO".
    void Read_Default_Store();
    // The user-id width rule of a good read.
    void Apply_User_Id_Width();
};

// The program's shared parameters (none of them is freed by its callers; the module state
// holds them, see directsales/kernel/ds_module_state.h). Each is made on its first call in the
// main session and loaded: with all three levels and the rules, with the all-users level only,
// and with the machine and user levels only.
TC_SA_Params& Get_SA_Params();
TC_SA_Params& Get_SA_Gen_Params();
TC_SA_Params& Get_SA_User_Params();
// The shared Get_SA_Params object (made when missing) takes the session and loads again; then,
// when the default service centre is not an empty value and its sales location is found
// (DS_Sales_Locations), its name and branch become DS_Srv_Center_Name and DS_Srv_Center_Branch
// (kept as they were otherwise).
void Load_DS_Params_And_Srv_Center(std::string_view session_id);

}  // namespace qzv
