// The cashier delivery document "T_DS_CASHIER_DLV" ("Cashier Delivery"): per cashier (a user)
// of a day and service centre, the invoice amount he is accountable for, the amount he delivered
// and the difference (DATA_GRID on the Cashier_Tab), and the pieces of each money set he
// delivered (MONEY_SETS_USER_GRID on the TOTAL_Tab, hidden). "&Fill Data" adds every cashier of
// the day not yet in the grid; a row's "Process" button counts his money in the count dialog
// and makes the total his delivered amount. Both the fill and a cashier typed by hand take the
// invoice amount as the net values plus added taxes less what earlier deliveries of the day
// took over. A saved delivery opens without modify.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_DEFrmProp;
class O_Grid;
class O_UserBtn;
class TP_DS_MONEY_SETS;
struct T_Cashier_Amounts;

class TT_DS_CASHIER_DLV : public O_DEForm {
protected:
    explicit TT_DS_CASHIER_DLV(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const;
    O_DEFrmProp* Properties() const { return f_prop; }
    O_Grid* DATA_GRID = nullptr;  // owned as components
    O_Grid* MONEY_SETS_USER_GRID = nullptr;
    O_UserBtn* Fill_Btn = nullptr;

    // Shows the count dialog modally; tests put their own operator here.
    std::function<void(TP_DS_MONEY_SETS& dialog)> Show_Count_Dialog;

    // ---- Handlers.
    // The document number validated; a stored delivery is loaded and cannot be modified.
    void DS_TRANS_NOValidate(O_Control* sender, T_Logic& ok);
    // A row per cashier of the date and centre who is not in DATA_GRID yet.
    void Fill_BtnClick(plat::Component* sender);
    // A cashier typed by hand: his name and figures of the date and centre; an unknown user is
    // refused.
    void USER_NOValidate(O_Column* column, int row, T_Logic& ok);
    // The row's cashier counted in the count dialog: confirmed, his money-set rows take the
    // counts and his AMOUNT their total.
    void Count_Cashier(int row);
    // A cashier row deleted takes his money-set rows with it.
    void DATA_GRIDDelete_Row(int row, O_Custom_Grid* grid, T_Logic& ok);
    // The header's centre and date copied into every row of both grids.
    void Before_Save(T_Logic& result);

private:
    // The row's cashier figures and names.
    void Show_Cashier(int row, const T_Cashier_Amounts& cashier);
    // DIFF_AMOUNT := INV_AMOUNT - AMOUNT of the row.
    void Calc_Diff(int row);
    // The calculated and name cells of both grids after a stored delivery was loaded.
    void Show_Loaded_Rows();
    // The money-set row of the user and set; 0 when none.
    int Money_Set_Row(std::string_view user, std::string_view set);
    void Add_Header();
    void Add_Grids();

    O_DEFrmProp* f_prop = nullptr;
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
    bool F_Loading = false;
};

}  // namespace qzv
