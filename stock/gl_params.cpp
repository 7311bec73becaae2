// The general-ledger parameters.
#include "stock/gl_params.h"

#include "directsales/kernel/ds_module_state.h"
#include "shell/param_objects.h"

namespace qzv {

namespace {

// Reads the general-ledger settings as one parameter set and keeps a single copy for the whole
// program, tied to one session at a time. The table below feeds Design, which declares the
// parameters, and Load_Params fills them. Get_GL_Params decides when to load: on first use and
// whenever the session differs from the one the instance holds, otherwise it answers straight from
// memory.
constexpr T_Property_Type GL_Txt = PROPERTY_TEXT, GL_Lgc = PROPERTY_LOGIC, GL_Num = PROPERTY_NUM;

constexpr T_Param_Def GL_Param_Defs[] = {
    {"GL_CLOSE_JVR", GL_Txt, "JVR_TYPE"},
    {"GL_PROF_ASST", GL_Txt, "ACC"},
    {"GL_CURR_JVR", GL_Txt, "JVR_TYPE"},
    {"GL_PROF_REV", GL_Txt, "ACC"},
    {"GL_CURR_DIFF", GL_Txt, "ACC"},
    {"GL_WHL_LNK2GL", GL_Lgc},
    {"GL_EMPTY_CC", GL_Lgc},
    {"GL_EMPTY_PRJ", GL_Lgc},
    {"GL_SUPPORTCUR", GL_Lgc},
    {"GL_AUTO_CUDIF", GL_Lgc},
    {"GL_PROFIT_LOSSES_ATEXT", GL_Txt},
    {"GL_PROFIT_LOSSES_LTEXT", GL_Txt},
    {"GL_CURR_DECIMALS", GL_Num},
    {"GL_DECIMALS", GL_Num},
    {"GL_EXP_PROFIT_LOSSES_ATEXT", GL_Txt},
    {"GL_EXP_PROFIT_LOSSES_LTEXT", GL_Txt},
    {"GL_EXP_OPERATION_ATEXT", GL_Txt},
    {"GL_EXP_OPERATION_LTEXT", GL_Txt},
    {"GL_EXP_TRADE_ATEXT", GL_Txt},
    {"GL_EXP_TRADE_LTEXT", GL_Txt},
    {"GL_REVENUE_PROFIT_LOSSES_ATEXT", GL_Txt},
    {"GL_REVENUE_PROFIT_LOSSES_LTEXT", GL_Txt},
    {"GL_REVENUE_OPERATION_ATEXT", GL_Txt},
    {"GL_REVENUE_OPERATION_LTEXT", GL_Txt},
    {"GL_REVENUE_TRADE_ATEXT", GL_Txt},
    {"GL_REVENUE_TRADE_LTEXT", GL_Txt},
    {"GL_AC_MULTI_CURR", GL_Lgc},
    {"GL_FORCE_CC_WITH_ACC", GL_Lgc},
    {"GL_DISABLE_CC_WITH_JV", GL_Lgc},
    {"GL_ACCEPT_FINAL_REP_CC", GL_Lgc},
    {"GL_DIFFERNCE_ATEXT", GL_Txt},
    {"GL_DIFFERNCE_LTEXT", GL_Txt},
    {"GL_AC_MULTI_CURR_DIFF", GL_Lgc},
    {"GL_CURR_DIFF_NOT_ANALYZED", GL_Lgc},
    {"GL_CLOSE_JV_NOT_ANALYZED", GL_Lgc},
    {"GL_CURR_DIFF_OPTIMIZED", GL_Lgc},
    {"GL_ANALYSIS_FOR_INCOME", GL_Lgc},
    {"GL_USE_AC_REF_NO", GL_Lgc},
    {"GL_USE_7C", GL_Lgc},
};

}  // namespace

void TC_GL_Params::Design() { Add_Params(GL_Param_Defs); }

// Init_Data runs before the read on each load, so the shared instance goes through it again when
// it changes session.
T_Logic TC_GL_Params::Load_Params() {
    Init_Data();
    return Load_Class_Params(*this);
}

TC_GL_Params& Get_GL_Params(std::string_view session_id) {
    plat::Owned<TC_GL_Params>& slot = GL_Params_Slot();
    if (!slot) {
        slot.reset(plat::Make<TC_GL_Params>(nullptr, session_id));
        slot->Load_Params();
    } else if (slot->session_id() != session_id) {
        // The session is set before the load, so that the instance reads under the new one. It
        // stays the same object: a reference taken earlier shows the new session's values from
        // here on.
        slot->set_session_id(session_id);
        slot->Load_Params();
    }
    return *slot;
}

}  // namespace qzv
