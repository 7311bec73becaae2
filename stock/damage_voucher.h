// The damage voucher: goods booked out of stock as damaged ("ST_DA_DMG_O", numbered by
// "ST_DAM_VOU_ID"). The compensation document writes one for its damaged rows.
#pragma once

#include <string_view>

#include "stock/stock_voucher.h"

namespace qzv {

class TC_ST_Damage_Vou : public TC_ST_ABS_STOCK_OUT_VOU {
protected:
    // Created with its owner, session and owner module ("SA" from the sales documents).
    TC_ST_Damage_Vou(plat::Component* owner, std::string_view session_id,
                     std::string_view module_id);
    // The stock voucher's construction, then the damage dictionary and transaction type.
    void Design() override;

public:
    // The construction, then the damage transaction type again (the base creation resets the
    // header).
    void Create() override;
};

}  // namespace qzv
