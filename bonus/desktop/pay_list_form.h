// The bonus payment list "T_DS_PAY_FOR_DISTR": one month's bonus of a bonus type paid to many
// distributors in one document (DETAILED "N"). Each entered distributor shows his month's net
// bonus, what was paid before and the balance, which the line pays.
#pragma once

#include <string>
#include <string_view>

#include "bonus/bonus_payments.h"
#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Grid;
class O_Month_EDIT;

class TT_DS_PAY_FOR_DISTR : public O_DEForm {
protected:
    explicit TT_DS_PAY_FOR_DISTR(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    O_Month_EDIT* MONTH_DATE = nullptr;  // owned as components
    O_Grid* DISTR_GRID = nullptr;
    bool f_from_shipment = false;

    // ---- Handlers.
    // FROM_DATE and TO_DATE from the month.
    void MONTH_DATEChange(plat::Component* sender);
    // The distributor's month row checked (20047, 20048 with the holding note, 20049) and the
    // line filled: net, paid before, balance and amount; a line paid in full turns yellow (20050).
    void DISTR_IDValidate(O_Column* column, int row, T_Logic& ok);
    // An amount above the balance refused (20046, 20050).
    void PAID_AMOUNTValidate(O_Column* column, int row, T_Logic& ok);
    // An empty grid (-1235), a line paid already (20046) or a refused code (20083, the line red)
    // stops the save.
    void Before_Save(T_Logic& ok);
    // The rows written (the number drawn when empty) and the log appended.
    void Save_Payment(plat::Component* sender);
    // The stored rows counted against the lines.
    void After_Commit(plat::Component* sender);
    // Only a document of the current month is deleted (-1115).
    void Before_Delete(T_Logic& ok);
    // An opened document of another centre is refused (20020).
    void DS_PAY_FOR_DISTRValidate(O_Control* sender, T_Logic& ok);

    T_Bonus_Payment Payment() const;

private:
    void Add_Header();
    void Add_Grid();
    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }

    T_Master_Ctrls f_ctrls;
};

}  // namespace qzv
