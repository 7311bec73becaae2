// The monthly bonus payment "T_DS_PAY_FOR_DISTR_BY_MONTH": the cashier enters a distributor and
// the grid lists every payable period of the last months from the net bonus table (paid ones
// grey, held ones yellow in a showing); saving writes one payment row per period with an amount
// (DETAILED "L"). Other documents drive it through the payment driver it installs
// (Install_Bonus_Payment_Form).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bonus/bonus_payables.h"
#include "bonus/bonus_payments.h"
#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_DEFrmProp;
class O_Grid;

class TT_DS_PAY_FOR_DISTR_BY_MONTH : public O_DEForm {
protected:
    explicit TT_DS_PAY_FOR_DISTR_BY_MONTH(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    O_Grid* DISTR_GRID = nullptr;  // owned as a component

    std::string f_current_month;
    std::string f_current_bonus_type = "1";
    t_ds_from_what f_from_what = fw_from_none;

    // ---- Handlers.
    // The bonus type or distributor validated: the grid reloaded from the net bonus table.
    void Choice_Validate(O_Control* sender, T_Logic& ok);
    // The grid from a net bonus table: nothing shown but the question when its first row is not
    // allowed (a bonus within the goods limit).
    void fill_bonus_grid_from_data_table(const std::vector<T_Net_Bonus_Row>& rows);
    // A payout code typed on an active row with an amount, checked at once.
    void DS_OTPValidate(O_Column* column, int row, T_Logic& ok);
    // Zero rows removed; a paid month (20046) and a missing code (20083, the row red) stop it.
    void Before_Save(T_Logic& ok);
    // The rows written (the number drawn when empty) and the log appended.
    void Save_Payment(plat::Component* sender);
    // The stored total compared with the grid's.
    void After_Commit(plat::Component* sender);
    // Only a document of the current month is deleted (-1115).
    void Before_Delete(T_Logic& ok);
    // An opened document of another centre is refused (20020).
    void DS_PAY_FOR_DISTRValidate(O_Control* sender, T_Logic& ok);

    // The payment the header and grid make.
    T_Bonus_Payment Payment() const;
    // What the question of the goods limit said last (tests).
    std::string Last_Question;
    // The descriptions a driving document gives the rows it pays.
    void Set_Driven_Remarks(std::string a_text, std::string l_text) {
        f_remarks_a = std::move(a_text);
        f_remarks_l = std::move(l_text);
    }

private:
    void Add_Header();
    void Add_Grid();
    void Load_Grid();

    O_DEFrmProp* f_prop = nullptr;
    T_Master_Ctrls f_ctrls;
    std::string f_remarks_a, f_remarks_l;
};

// Installs the form as the payment driver of Pay_Bonus_From_Doc, and the cash invoice's bonus
// routines; answers the driver installed before.
T_Bonus_Payment_Driver Install_Bonus_Payment_Form();
// One payment of a request made with the form, not shown.
T_Bonus_Payment_Result Pay_Bonus_With_Form(std::string_view session_id,
                                           const T_Bonus_Payment_Request& request);

}  // namespace qzv
