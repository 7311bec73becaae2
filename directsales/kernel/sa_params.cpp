// The direct-selling parameters.
#include "directsales/kernel/sa_params.h"

#include "dictionary/business_objects.h"
#include "shell/param_objects.h"

namespace qzv {

namespace {

constexpr std::string_view SA_Switches[] = {"DS_GENERATE_TAX_INV", "DS_CHANGE_PASSWORD",
                                            "DS_USE_SELF_CONTRACTOR"};

plat::Owned<TC_SA_Params>& Shared_SA_Params() {
    static plat::Owned<TC_SA_Params> params;
    return params;
}

}  // namespace

void TC_SA_Params::Design() {
    for (std::string_view name : SA_Switches)
        Add_prop(name, PROPERTY_LOGIC, name)->set_AsLogic(Logic_False);
}

T_Logic TC_SA_Params::Load_Parameters() { return Load_Class_Params(*this); }

T_Logic TC_SA_Params::Switch(std::string_view name) const {
    const O_Abs_Property* prop = Get_Prop(name);
    return prop != nullptr && prop->AsLogic() == Logic_True ? Logic_True : Logic_False;
}

T_Logic TC_SA_Params::DS_GENERATE_TAX_INV() const { return Switch("DS_GENERATE_TAX_INV"); }
T_Logic TC_SA_Params::DS_CHANGE_PASSWORD() const { return Switch("DS_CHANGE_PASSWORD"); }
T_Logic TC_SA_Params::DS_USE_SELF_CONTRACTOR() const { return Switch("DS_USE_SELF_CONTRACTOR"); }

TC_SA_Params& Get_SA_Params() {
    if (!Shared_SA_Params()) Load_SA_Params_Session({});
    return *Shared_SA_Params();
}

void Load_SA_Params_Session(std::string_view session_id) {
    plat::Owned<TC_SA_Params>& params = Shared_SA_Params();
    if (!params)
        params.reset(plat::Make<TC_SA_Params>(nullptr, session_id));
    else
        params->set_session_id(session_id);
    params->Load_Parameters();
}

void Free_SA_Params() { Shared_SA_Params().reset(); }

}  // namespace qzv
