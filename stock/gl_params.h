// The general-ledger parameters, read from the system parameters (machine, then user, then all
// users) and published as session parameters. The journal voucher reads GL_ANALYSIS_FOR_INCOME;
// the others are loaded with it. The program holds one shared instance.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "directsales/kernel/param_sets.h"

namespace qzv {

class TC_GL_Params : public TC_Param_Set {
protected:
    using TC_Param_Set::TC_Param_Set;
    void Design() override;

public:
    // '1' when the read succeeded.
    T_Logic Load_Params();
};

// The shared instance, made on first use; asked for with another session than its own, it
// takes that session and loads again.
TC_GL_Params& Get_GL_Params(std::string_view session_id);

}  // namespace qzv
