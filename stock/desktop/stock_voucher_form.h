// The data-entry form of a stock voucher: its header of ST_TRANS_HEADERS_TBL keyed by the
// transaction type and the voucher number, and the line grid of ST_TRANS_DETAILS_TBL with the
// item, its name, group, weight and BP, the quantity and the hidden costs. Every line carries
// what a stock balance needs (period, branch, store, date and the type's sign). The branch
// receipt and the sales issue forms derive from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_DEFrmProp;
class O_Flds;
class O_Grid;
struct T_Master_Field;

// The header fields of a stock voucher numbered by the dictionary: the shown ones (number, date,
// store, branch, service centre, distributor, description), the member's own after them, then
// the hidden ones (type, period, total cost, no-modify and posted marks).
std::vector<T_Master_Field> Stock_Voucher_Fields(const char* dict_id,
                                                 const std::vector<T_Master_Field>& own);

class TT_ST_Voucher_Form : public O_DEForm {
protected:
    // The form of the transaction type, with its form id and number dictionary.
    TT_ST_Voucher_Form(plat::Component* owner, std::string_view trans_type,
                       std::string_view form_id, std::string_view dict_id);

    // The properties, the header of the fields (TRANS_TYPE, VOU_DATE, STORE_ID, LOC_ID and
    // BRANCH_ID, NO_MODIFY and POSTED given their initial values when present) and the grid.
    void Design_Voucher(const std::vector<T_Master_Field>& fields, std::string_view a_caption,
                        std::string_view l_caption);
    // The fields a line is saved with beyond the voucher's own.
    virtual void Add_Line_Flds(O_Flds& flds) { (void)flds; }

public:
    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    O_DEFrmProp* Properties() const { return f_prop; }
    O_Grid* ITEMS_GRID = nullptr;  // owned as a component

    // The item typed in a line: its short name, group, weight, BP and ratio; an unknown one is
    // refused (-1225).
    void ID_COL_Valid(O_Column* column, int row, T_Logic& ok);
    // A line's costs: one unit per package, the item's cost rounded to the cost decimals, and
    // the cost times the quantity.
    void Get_Item_Cost(int row);
    // The rows holding an item.
    std::vector<int> Item_Rows() const;
    // The period of the date in the sales module, every line's costs and the voucher's total
    // cost.
    void Update_Items_Cost();
    // The number must begin with the branch prefix (20057; 20056 without a prefix): '0' after
    // the message.
    T_Logic Check_Number_Prefix();
    // The bag line of an issue (bag item DS_BAG_ITEM, kind 9), taken again: the lines' BP over
    // the BP per bag (DS_PAG_BP, 10 for 0), rounded up; none for a credit invoice when
    // shipments take no bags. The new line's row, 0 without one.
    int Add_Bag_Line();

    // The weight of the voucher: the lines' quantities times their items' weights.
    long double Lines_Weight() const;
    // What may still be issued of the line's item: the store's balance, less the others'
    // reservations when orders are shown in invoices, never below 0.
    long double Issue_Item_Qty(int row);
    // Each line of the deleted voucher logged into DS_ISSUE_DEL_TBL under one new code with the
    // invoice named (REC_OWNER "1"); the first failing insert's error, else 0.
    int Log_Deleted_Lines(std::string_view inv_type, std::string_view inv_id);
    // With SA_PRINT_STK '1' and the stock printer of the user parameter SA_STK_PRINTER present,
    // one print of the layout "STK_ISSUE" on that printer; the program's printer is kept.
    void Print_Stock_Issue();

    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }
    std::string Cell(std::string_view column, int row) const;
    long double Cell_Num(std::string_view column, int row) const;

protected:
    // The open shift's date, today without one.
    std::string Voucher_Start_Date();
    // The store's branch when its row names one, else the default service centre's branch.
    std::string Store_Branch(std::string_view store);
    const std::string& Trans_Type() const { return f_trans_type; }
    // A changed or blank number loads its voucher or prepares a new one (numbered at save);
    // the error is shown.
    void Load_Voucher_Of_Key(O_Control* sender, T_Logic& ok);
    // The number finds only the branch vouchers (SENT "B"), in validation and in search.
    void Limit_To_Branch_Vouchers();
    // The lines of a saved voucher are not deleted.
    void Keep_Saved_Lines();

private:
    void Add_Lines_Grid();

    std::string f_trans_type, f_form_id, f_dict_id;
    O_DEFrmProp* f_prop = nullptr;
    T_Master_Ctrls f_ctrls;
};

}  // namespace qzv
