// The removal of a newly registered distributor ("P_DS_NEW_DISTR_DEL"): only one of the default
// service centre who joined in the current month, with no BP this month and nobody below him.
// Only his distributor row is deleted.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Flds;

// What the form shows of the chosen distributor and whether he may be removed.
struct T_New_Distr_Check {
    int total_bp = 0;    // his net BP of the current month
    int sons_count = 0;  // the distributors below him
    bool removable = false;
};

// A.SERVICE_CENTER="<DS_Def_Srv_Center>": the distributors the form offers and accepts.
std::string New_Distr_Centre_Condition();
// The distributor's row of the default centre into the fields: 0, or -1106 when there is none.
int Load_New_Distr(std::string_view session_id, std::string_view distr_id, O_Flds& row);
// The month's BP and the downline of the loaded row, and whether both are 0 with JOIN_DATE in
// the month of `today`.
T_New_Distr_Check Check_New_Distr(std::string_view session_id, const O_Flds& row,
                                  std::string_view today);
// His DS_DISTR_TBL row deleted: the delete's result.
int Remove_New_Distr(std::string_view session_id, std::string_view distr_id);

}  // namespace qzv
