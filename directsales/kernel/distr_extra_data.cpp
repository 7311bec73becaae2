/*
 * Reads, saves and deletes a distributor's optional extra row, keyed by DISTR_ID alone. Reading,
 * saving and deleting first test for the table and treat a nonzero answer as having no extra data,
 * so a result of 0 does not prove that a row was read or written. Activation is a save with a
 * single field.
 */
#include "directsales/kernel/distr_extra_data.h"

#include "core/field_records.h"
#include "data/record_reads.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

// The key fields of the distributor's row.
struct T_Distr_Key {
    explicit T_Distr_Key(std::string_view distr_id) { flds.Add_Text_Fld("DISTR_ID", distr_id); }
    O_Flds flds;
};

}  // namespace

int Distr_Extra_Table_Exists(std::string_view session_id) {
    return Table_Exist(session_id, Distr_Extra_Table);
}

int Get_Distr_Extra_Flds(std::string_view session_id, std::string_view distr_id, O_Flds& fields) {
    // The fields stay untouched here, so the caller sees 0 with nothing filled in.
    if (Distr_Extra_Table_Exists(session_id) != 0) return 0;
    const T_Distr_Key key(distr_id);
    return Get_Rec(session_id, Distr_Extra_Table, &key.flds, "", "", fields);
}

int Save_Distr_Extra(std::string_view session_id, std::string_view distr_id, const O_Flds& fields) {
    if (Distr_Extra_Table_Exists(session_id) != 0) return 0;
    const T_Distr_Key key(distr_id);
    O_Flds row;
    // Works on a copy, since the insert branch adds columns and the caller's fields are const.
    row.Assign(fields);
    const int found = Table_Rec_Found(session_id, Distr_Extra_Table, &key.flds, "");
    if (found == -1225) {
        row.put_text("DISTR_ID", distr_id);
        // The defaults are for new rows only: an update carrying just TAX_STATUS leaves the stored
        // DISTR_EXTRA_STATUS alone.
        if (row.Fld_Is_Exist("DISTR_EXTRA_STATUS") == nullptr)
            row.Add_Text_Fld("DISTR_EXTRA_STATUS", "REG");
        if (row.Fld_Is_Exist("TAX_STATUS") == nullptr) row.Add_Text_Fld("TAX_STATUS", "");
        return Insert_Std_Rec(session_id, "SA", Distr_Extra_Table, row);
    }
    // Any other code means the lookup itself failed, so nothing is written.
    if (found != 0) return found;
    if (row.count() == 0) return 0;
    return Update_Rec(session_id, Distr_Extra_Table, key.flds, row);
}

int Delete_Distr_Extra(std::string_view session_id, std::string_view distr_id) {
    if (Distr_Extra_Table_Exists(session_id) != 0) return 0;
    const T_Distr_Key key(distr_id);
    return Delete_Recs(session_id, Distr_Extra_Table, &key.flds, "");
}

int Set_Distr_Extra_Active(std::string_view session_id, std::string_view distr_id) {
    O_Flds fields;
    // For a distributor without a row this value keeps "REG" from being filled in, and the new row
    // starts as "ACTIVE".
    fields.Add_Text_Fld("DISTR_EXTRA_STATUS", "ACTIVE");
    return Save_Distr_Extra(session_id, distr_id, fields);
}

}  // namespace qzv
