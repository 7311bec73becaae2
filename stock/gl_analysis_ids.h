// The ledger's analytical numbers (analysis ids): a posting names a general-ledger
// account (dictionary "ACC") and, for an account linked to analysis ids, an analysis id (a
// sub-ledger number such as a cashbox's or a courier's, dictionary "ID") that belongs to that
// account. These give the account's analysis-id kind, the search condition that offers only the
// ids fitting an account, and the check of an id typed beside its account.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "dictionary/master_objects.h"

namespace qzv {

class O_Flds;

// An analytical number (dictionary "ID", WHEEL_NO_TBL): its names, whether it is a posting
// number, and the account it belongs to (empty for a number free of any account).
class TC_GL_ID : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    // '1' when the number belongs to an account.
    T_Logic Has_Related_Gl_Acc() const;
    T_Logic Is_Detailed() const;
    std::string GL_Account_Id() const;
};

// Messages of the check.
constexpr int GL_ID_Msg_Not_Matching = 66;  // the id belongs to another account, or to none
constexpr int GL_ID_Msg_Empty = 67;         // a linked account needs an analysis id

// An account's analysis-id kind, from its row in the accounts table.
struct T_GL_Account_Kind {
    bool Found = false;
    bool Linked = false;   // LNK2WHL_NO '1': its postings take ids of its own
    bool Has_Sub = false;  // HAS_SUB '1': it has analytical sub-accounts
};
T_GL_Account_Kind Read_GL_Account_Kind(std::string_view session_id, std::string_view account);

// The search condition of the analysis ids offered beside the account: detailed ids of the
// account when it is linked, else the ids free of any account (GL_AC_ID the empty text of the
// accounts' code format).
std::string GL_ID_Account_Condition(std::string_view session_id, std::string_view account);

// The outcome of the check: whether the id stands, and the message to show (0 for none). A
// message that comes with Valid '1' is a warning.
struct T_GL_ID_Check {
    T_Logic Valid = Logic_True;
    int Message = 0;
};
// Checks the analysis id (of the dictionary `id_dict`) against the account (trimmed): both empty
// pass; an unknown account refuses without a message; a linked account wants one of its own
// ids (empty: 67, another account's or none's: 66); an account not linked takes only an id of
// no account (an account's: 66) or none (67 as a warning when the account has sub-accounts).
// An unknown id refuses with -1106. Without the accounts' dictionary every id passes. An accepted
// id's row is added to `id_row` when given.
T_GL_ID_Check Check_GL_ID_For_Account(std::string_view session_id, std::string_view id_dict,
                                      std::string_view account, std::string_view gl_id,
                                      O_Flds* id_row = nullptr);

}  // namespace qzv
