// The general-ledger account (dictionary "ACC", ACC_TABLE): its names, currency, default cost
// centre and project, group, result type and whether it is a posting account, linked to
// analytical numbers or has sub-accounts; with the readings the postings ask of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "dictionary/master_objects.h"

namespace qzv {

class O_Flds;

class TC_GL_AC : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    // The key's text.
    std::string AC_ID() const;
    void set_AC_ID(std::string_view id);
    std::string CC_Id() const;
    std::string Ac_Currency() const;
    std::string PRJ_Id() const;
    T_Logic Link_2_Whl() const;
    T_Logic Has_Budget() const;

    std::string Get_Result_Type() const;
    std::string Get_Account_Group() const;
    T_Logic Has_Default_CC() const;
    T_Logic Has_Default_PRJ() const;
    T_Logic Has_Currency() const;
    // '0' for the groups "0" and "1", else '1'.
    T_Logic AC_Result_Status() const;
    // '1' for a summary account (DETAILED "0").
    T_Logic AC_Type_Summary() const;
    // '1' when a detail account below this one has the result type.
    T_Logic IS_Has_Result_Detial_Accounts(std::string_view result_type);
};

// The dictionary id (and menu id) of a journal voucher type: "JVR_" and the type code.
std::string Jvr_Type_Dict_Id(std::string_view voucher_type);

// The account's row of ACC_TABLE (empty fields when there is none).
std::unique_ptr<O_Flds> Get_GL_Account_Row(std::string_view session_id, std::string_view account);

}  // namespace qzv
