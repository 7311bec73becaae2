// The distributor's extra data: one optional row per distributor in DS_DISTR_EXTRA_TBL (tax
// identity, bank account, tax and activity status). Installations without the table keep no
// extra data: every routine first asks whether the table exists and then answers 0, touching
// nothing.
#pragma once

#include <string_view>

namespace qzv {

class O_Flds;

inline constexpr std::string_view Distr_Extra_Table = "DS_DISTR_EXTRA_TBL";

// 0 when DS_DISTR_EXTRA_TBL exists in its database; -1060 when it is not registered, -1173 when
// the database lacks it.
int Distr_Extra_Table_Exists(std::string_view session_id);
// The distributor's row into the fields: 0 (also without the table), -1225 when there is none.
int Get_Distr_Extra_Flds(std::string_view session_id, std::string_view distr_id, O_Flds& fields);
// Without the table 0. A distributor without a row gets one of the fields, with DISTR_ID, and
// DISTR_EXTRA_STATUS "REG" and TAX_STATUS "" where the fields lack them; an existing row is
// updated with the fields when there are any (0 when there are none). The write's result.
int Save_Distr_Extra(std::string_view session_id, std::string_view distr_id, const O_Flds& fields);
// Without the table 0; else the distributor's row is deleted (0 also when there is none).
int Delete_Distr_Extra(std::string_view session_id, std::string_view distr_id);
// Save_Distr_Extra of DISTR_EXTRA_STATUS "ACTIVE" alone.
int Set_Distr_Extra_Active(std::string_view session_id, std::string_view distr_id);

}  // namespace qzv
