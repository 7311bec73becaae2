// Parking the codes that a job's other rows are about to take.
#include "directsales/kernel/icode_parking.h"

#include <string>
#include <unordered_set>

#include "core/field_records.h"
#include "data/row_updates.h"

namespace qzv {

int Park_Taken_ICodes(std::string_view session_id, const std::vector<T_ICode_Change>& changes) {
    std::unordered_set<std::string_view> taken;
    // A row that keeps its code adds nothing here, so its own code alone never gets it parked. The
    // set holds views into the changes' texts, which must stay alive during the call.
    for (const T_ICode_Change& change : changes)
        if (change.Code != change.Stored) taken.insert(change.Code);
    O_Flds keys, set;
    O_Fld* key = keys.Add_Text_Fld("DISTR_ID", "");
    O_Fld* code = set.Add_Text_Fld("ICODE", "");
    T_Row_Updater updater(session_id, "DS_DISTR_TBL");
    int parked = 0;
    for (const T_ICode_Change& change : changes) {
        // With A going from 001 to 002 and B from 002 to 003, only B is parked, as "~1": nobody
        // takes 001.
        if (change.Code == change.Stored || change.Stored.empty() || !taken.contains(change.Stored))
            continue;
        key->set_AsText(change.Distr_Id);
        code->set_AsText("~" + std::to_string(++parked));
        if (const int result = updater.Update(keys, set); result != 0) return result;
    }
    return 0;
}

}  // namespace qzv
