// The new-distributor removal rules.
#include "directsales/kernel/new_distr_removal.h"

#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/period_bp.h"

namespace qzv {

namespace {

constexpr std::string_view New_Distr_Table = "DS_DISTR_TBL";

void New_Distr_Keys(std::string_view distr_id, O_Flds& keys) {
    keys.Add_Text_Fld("DISTR_ID", Trim_Text(distr_id));
}

}  // namespace

// The A. prefix means that this condition fits only a query giving the distributor table the alias
// A; Load_New_Distr therefore writes its own without the prefix.
std::string New_Distr_Centre_Condition() {
    return "A.SERVICE_CENTER=" + Sql_Text_Literal(DS_Def_Srv_Center());
}

int Load_New_Distr(std::string_view session_id, std::string_view distr_id, O_Flds& row) {
    O_Flds keys;
    New_Distr_Keys(distr_id, keys);
    const int result = Get_Rec(session_id, New_Distr_Table, &keys, "",
                               "SERVICE_CENTER=" + Sql_Text_Literal(DS_Def_Srv_Center()), row);
    // "No such row" also covers a distributor who exists but belongs to another service centre,
    // since the centre is part of the read's condition.
    return result == -1225 ? -1106 : result;
}

// Expects a row filled by Load_New_Distr: ICODE leads to the downline, DISTR_ID to the BP and
// JOIN_DATE to the month test.
T_New_Distr_Check Check_New_Distr(std::string_view session_id, const O_Flds& row,
                                  std::string_view today) {
    T_New_Distr_Check check;
    const std::string from = Month_Start_Date(today);
    const std::string to = Month_End_Date(today);
    check.sons_count = Count_Distr_Downline(session_id, Trim_Text(row.get_text("ICODE")));
    check.total_bp =
        Get_Distr_Net_BP(session_id, Trim_Text(row.get_text("DISTR_ID")), from, to, "");
    // The dates are compared as text. Cutting to ten characters drops a time part, which would
    // make someone who joined on the last day of the month compare as later than `to`.
    const std::string joined = Trim_Text(row.get_text("JOIN_DATE")).substr(0, 10);
    check.removable =
        joined >= from && joined <= to && check.total_bp == 0 && check.sons_count == 0;
    return check;
}

// The delete goes by the key alone and does not repeat the rules on month, BP and downline, so
// Check_New_Distr has to come first.
int Remove_New_Distr(std::string_view session_id, std::string_view distr_id) {
    O_Flds keys;
    New_Distr_Keys(distr_id, keys);
    return Delete_Rec(session_id, New_Distr_Table, &keys, "");
}

}  // namespace qzv
