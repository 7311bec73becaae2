// The bonus payment order "T_DS_PAYMENT_ORDER": a distributor's unpaid bonus of a month and of
// the earlier months still payable, ordered for payment by another channel; each distributor,
// month and bonus type ordered once. Its search form "S_DS_PAYMENT_ORDER" lists the orders.
#pragma once

#include <string>
#include <string_view>

#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/ds_search_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Grid;
class O_Month_EDIT;

class TT_DS_PAYMENT_ORDER : public O_DEForm {
protected:
    explicit TT_DS_PAYMENT_ORDER(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    O_Month_EDIT* MONTH_DATE = nullptr;  // owned as components
    O_Grid* DISTR_GRID = nullptr;

    // ---- Handlers.
    // The distributor, while no line is listed: under self-contractor his tax status must exist
    // (20059); the order must be new (20046); then the lines are listed.
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);
    // The bonus type, while no line is listed: the order must be new, then the lines listed.
    void BONUS_TYPEValidate(O_Control* sender, T_Logic& ok);
    // The lines of the month and the earlier payable months.
    void Refill_Grid();
    // Zero lines removed; an empty order stops silently; the order must be new (20046).
    void Before_Save(T_Logic& ok);
    // An opened order of another centre is refused (20020); the tax status is read again.
    void DS_PAYMENT_ORDERValidate(O_Control* sender, T_Logic& ok);

private:
    void Add_Header();
    void Add_Grid();
    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }
    // A line with a month is listed.
    bool Has_Lines() const;
    // 0, or 20059 under self-contractor for a distributor without a tax status (shown).
    int Read_Tax_Status();
    // 0, or 20046 (shown) when the distributor's month or a line's month is ordered already.
    int Check_Unordered();

    T_Master_Ctrls f_ctrls;
};

class TS_DS_PAYMENT_ORDER : public TDS_Search_Form {
public:
    explicit TS_DS_PAYMENT_ORDER(plat::Component* owner);
};

}  // namespace qzv
