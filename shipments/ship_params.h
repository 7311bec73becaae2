// The shipment posting parameters: the general-ledger accounts, analysis ids and journal type
// used when driver deliveries, returns and payments are posted, as a parameter object
// (directsales/kernel/param_sets.h) of eight text parameters keyed by their own names.
#pragma once

#include <span>
#include <string_view>

#include "core/enumerations.h"
#include "directsales/kernel/param_sets.h"

namespace qzv {

// A shipment parameter key with the dictionary of its values; an analysis id names the key of
// the account it belongs to.
struct T_Ship_Param_Key {
    std::string_view Key;
    std::string_view Dict_Id;
    std::string_view Account_Key = {};
};

// The eight keys in their order.
std::span<const T_Ship_Param_Key> DS_Ship_Param_Keys();

class TC_DS_Ship_Params : public TC_Param_Set {
protected:
    using TC_Param_Set::TC_Param_Set;
    void Design() override;

public:
    // Reads the machine's, the user's and the all-users' rows: '1' when the read succeeded, else
    // '0' with the values empty.
    T_Logic Load_Parameters();
};

// The shared object: made in the main session and loaded on its first call, kept until the
// module state ends.
TC_DS_Ship_Params& Get_DS_Ship_Params();
// Loads the shared object again (when made), so that values saved since reach the postings.
void Reload_DS_Ship_Params();

}  // namespace qzv
