// The rules of the two distributor update forms ("P_DS_DISTR_UPDATE" for the personal data,
// "P_DS_DISTR_CONTACT_UPDATE" for telephone and fax): the service centre they work for, the
// restriction to that centre's distributors while DS_CAN_UPDATE_DISTR_DATA is '0', the
// distributor's row read for editing and the changed columns written back with today's
// LAST_RENEWAL_DATE.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Flds;

// What the forms read when they start.
struct T_Distr_Update_Setup {
    std::string centre;            // SA_DEF_SL_LOC
    bool own_centre_only = false;  // DS_CAN_UPDATE_DISTR_DATA '0'
    int ident_width = 0;           // DS_ID_CARD_WIDTH
};

// The session's sales parameters read into the setup.
T_Distr_Update_Setup Distr_Update_Setup(std::string_view session_id);
// SERVICE_CENTER="<centre>" after the alias and a dot (none for an empty alias) while only the
// centre's own distributors may be chosen; else empty.
std::string Distr_Update_Centre_Condition(const T_Distr_Update_Setup& setup,
                                          std::string_view alias);
// The distributor's row into the fields: 0, or -1106 when there is no such distributor (of the
// centre, when restricted).
int Load_Distr_For_Update(std::string_view session_id, const T_Distr_Update_Setup& setup,
                          std::string_view distr_id, O_Flds& row);
// The fields written to the distributor's row with LAST_RENEWAL_DATE today and the audit
// columns: the write's result (-1176 when the row is not there).
int Save_Distr_Update(std::string_view session_id, std::string_view distr_id, O_Flds& fields);

}  // namespace qzv
