// The distributor price offer "T_DS_DISTR_OFFER": the items a distributor asked for with their
// quantities, unit prices (the items' prices when entered) and totals, valid until a date, kept
// in DS_DISTR_OFFER_TBL and its lines under the "DS_DISTR_OFFER" numbering. Nothing else in the
// system reads an offer. Every save is followed by the offer's print.
#pragma once

#include <string>
#include <string_view>

#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_DEFrmProp;
class O_Grid;

class TT_DS_Distr_offer : public O_DEForm {
protected:
    explicit TT_DS_Distr_offer(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }
    O_DEFrmProp* Properties() const { return f_prop; }
    O_Grid* ITEMS_GRID = nullptr;  // owned as a component

    // ---- Handlers.
    // The item's name, kind, activity and price; the unit price becomes the item's price.
    void Item_Id_Valid(O_Column* column, int row, T_Logic& ok);
    // The line's total (quantity x unit price to the column's 3 decimals) and the gross total.
    void Total_Line(int row);
    // The distributor's name and identity number; an unknown one is refused.
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);

private:
    void Add_Grid();
    void Bind_Events();

    O_DEFrmProp* f_prop = nullptr;
    T_Master_Ctrls f_ctrls;
};

}  // namespace qzv
