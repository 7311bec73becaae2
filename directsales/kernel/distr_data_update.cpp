// The distributor update rules.
#include "directsales/kernel/distr_data_update.h"

#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "directsales/kernel/sa_params.h"

namespace qzv {

namespace {

// Reads the settings that govern distributor editing, loads one distributor's row under them and
// writes changed columns back. The setup from Distr_Update_Setup is passed by the caller to the
// condition builder and to the load, so both apply the same centre rule.
constexpr std::string_view Update_Distr_Table = "DS_DISTR_TBL";

}  // namespace

T_Distr_Update_Setup Distr_Update_Setup(std::string_view session_id) {
    plat::Owned<TC_SA_Params> params{plat::Make<TC_SA_Params>(nullptr, session_id)};
    params->Load_Parameters();
    T_Distr_Update_Setup setup;
    setup.centre = Trim_Text(params->Text("DEF_SL_LOC"));
    // Any value other than Logic_True restricts the forms to their own centre.
    setup.own_centre_only = params->Logic("DS_CAN_UPDATE_DISTR_DATA") != Logic_True;
    setup.ident_width = static_cast<int>(params->Num("DS_ID_CARD_WIDTH"));
    return setup;
}

std::string Distr_Update_Centre_Condition(const T_Distr_Update_Setup& setup,
                                          std::string_view alias) {
    // An empty condition adds no filter, so distributors of every centre qualify.
    if (!setup.own_centre_only) return {};
    // Alias "A" gives "A.SERVICE_CENTER=" before the quoted centre; an empty alias gives the bare
    // column name.
    const std::string prefix = alias.empty() ? std::string() : std::string(alias) + ".";
    return prefix + "SERVICE_CENTER=" + Sql_Text_Literal(setup.centre);
}

int Load_Distr_For_Update(std::string_view session_id, const T_Distr_Update_Setup& setup,
                          std::string_view distr_id, O_Flds& row) {
    O_Flds keys;
    keys.Add_Text_Fld("DISTR_ID", Trim_Text(distr_id));
    const int result = Get_Rec(session_id, Update_Distr_Table, &keys, "",
                               Distr_Update_Centre_Condition(setup, ""), row);
    // A distributor of another centre is filtered out by the condition, so under the restriction
    // he gets the same -1106 as an unknown id.
    return result == -1225 ? -1106 : result;
}

int Save_Distr_Update(std::string_view session_id, std::string_view distr_id, O_Flds& fields) {
    // The date is added to the caller's own fields, which still hold it after the call.
    fields.Add_Text_Fld("LAST_RENEWAL_DATE", Today_Date_Text());
    O_Flds keys;
    keys.Add_Text_Fld("DISTR_ID", Trim_Text(distr_id));
    return Update_Rec(session_id, Update_Distr_Table, keys, fields);
}

}  // namespace qzv
