// The receipt of another branch's issue "T_DS_ST_RCV_OTHER_BRANCH" ("Receive stock for issue in
// other branch"): the goods of this branch's invoices that another branch delivered are received
// back into this branch's store as a stock receipt ("ST_RC_STI_I", numbered by "ST_IN_ST_VOU_ID"
// under the branch prefix). The voucher and its lines are marked "B" in SENT, as the branch
// vouchers are, and only such vouchers are found by its number. Each line takes the item's cost
// from the item master; the lines of a saved voucher stay.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_DEFrmProp;
class O_Grid;

class TT_DS_ST_Rcv_Other_branch : public O_DEForm {
protected:
    explicit TT_DS_ST_Rcv_Other_branch(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const;
    O_DEFrmProp* Properties() const { return f_prop; }
    O_Grid* ITEMS_GRID = nullptr;  // owned as a component

    // ---- Handlers.
    // The item typed in a line: its short name, group, weight and BP; an unknown one is refused.
    void ID_COL_Valid(O_Column* column, int row, T_Logic& ok);
    // An empty grid is refused (1018); then the mark, the period of the date in the sales
    // module, every line's costs and the voucher's total cost.
    void O_DEFrmProp1Before_Save(T_Logic& result);
    // The number must begin with the branch prefix (20057; 20056 without a prefix).
    void O_DEFrmProp1After_Save(T_Logic& result);
    // A line's costs: one unit per package, the item's cost rounded to the cost decimals, and
    // the cost times the quantity.
    void Get_Item_Cost(int row);

private:
    void Add_Header();
    void Add_Lines_Grid();
    void Bind_Events();
    std::string Ctrl_Text(std::string_view id) const;
    // The open shift's date, today without one.
    std::string Voucher_Start_Date();
    // The store's branch when its row names one, else the default service centre's branch.
    std::string Store_Branch(std::string_view store);

    O_DEFrmProp* f_prop = nullptr;
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
};

}  // namespace qzv
