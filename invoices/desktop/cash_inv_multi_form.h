// The form "Print Invoices" (form id "T_DS_CASH_INV_MULTI") for a counter that serves one
// distributor after another: it shows the distributor's BP of the month, opens the cash invoice
// form and the cash return form for him, lists the numbers of the invoices and returns those
// forms commit (the only way rows arrive: the grids take no typing, insertion or deletion) and
// prints them all in one go, after which the form is cleared for the next distributor.
#pragma once

#include <string>
#include <string_view>

#include "platform/component/component.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Custom_Grid;
class O_EDIT;
class O_Grid;
class O_UserBtn;
class TC_SA_Params;
class TD_E_ABS_INV;

class TT_DS_Cash_Inv_multi : public O_PForm {
protected:
    explicit TT_DS_Cash_Inv_multi(plat::Component* owner);

public:
    ~TT_DS_Cash_Inv_multi() override;

    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Handlers.
    // The process button hidden; the print button at position 2 of the tool bar runs
    // Print_All.
    void O_DEFrmProp1StartForm(plat::Component* sender);
    // The distributor checked; his name, address, phone and the month's own and subtree BP.
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);
    // An invoice (return) number put on a row: a stored cash invoice (return), its row marked
    // as existing under the invoice's S_SERIAL and filled; the totals follow.
    void INV_DOC_ID_Valid(O_Column* column, int row, T_Logic& ok);
    void RET_INV_ID_Valid(O_Column* column, int row, T_Logic& ok);
    // The cash invoice (return) form for the distributor, listing its commits here.
    void Show_invoice_BtnClick(plat::Component* sender);
    void Show_Ret_invoice_BtnClick(plat::Component* sender);
    // Every listed invoice, then every listed return, loaded into a hidden form and printed,
    // with message boxes suppressed; then -2002 and the form cleared (an empty list too).
    void Print_All(plat::Component* sender);

    O_EDIT* DOC_DATE = nullptr;  // owned as components
    O_EDIT* DISTR_ID = nullptr;
    O_EDIT* DISTR_NAME_DISPLAY = nullptr;
    O_EDIT* ADDRESS = nullptr;
    O_EDIT* TELEPHONE = nullptr;
    O_EDIT* LOC_ID = nullptr;
    O_EDIT* PERSONAL_BP = nullptr;
    O_EDIT* TOTAL_DISTR_BP = nullptr;
    O_EDIT* INVOICES_TOTAL = nullptr;
    O_EDIT* RETURN_TOTAL = nullptr;
    O_Grid* INV_GRID = nullptr;
    O_Grid* RET_INV_GRID = nullptr;
    O_UserBtn* Show_invoice_Btn = nullptr;
    O_UserBtn* Show_Ret_invoice_Btn = nullptr;

    const std::string& Shift_Id() const { return F_Shift_Id; }
    const std::string& Shift_Date() const { return F_Shift_Date; }
    // The number of invoices and returns the last Print_All loaded and sent to printing.
    int Printed_Count() const { return f_printed; }

private:
    // Once the session is known: the parameters, the open shift and the documents' numbering.
    void Set_Up_Session();
    // The open form of the id, else a new one given the session, owner module and the menu
    // entry's rights and started; then the rights again, modify and delete off, the language,
    // the distributor and the column that collects its commits; shown without waiting.
    TD_E_ABS_INV* Open_Inv_Form(std::string_view form_id, std::string_view menu_id,
                                O_Column* collect);
    // The stored invoice of the type on the grid's row, or -1106.
    void Fill_Inv_Row(O_Grid* grid, std::string_view type, O_Column* column, int row, T_Logic& ok);
    void Calc_Totals();
    // The listed numbers of the column loaded into a hidden form of the class and printed.
    void Print_Listed(const char* class_name, O_Grid* grid, const char* column);
    // Every guard of the grids: rows are neither inserted, deleted nor saved by hand.
    static void Refuse_Row(int row, O_Custom_Grid* grid, T_Logic& ok);
    static void Refuse_Grid(O_Custom_Grid* grid, T_Logic& ok);

    plat::Owned<TC_SA_Params> ds_Params;
    // The columns the opened invoice forms list their commits into (owned by the grids).
    O_Column* f_inv_id_col = nullptr;
    O_Column* f_ret_inv_id_col = nullptr;
    bool f_session_set = false;
    int f_printed = 0;
    std::string F_Shift_Id;
    std::string F_Shift_Date;
};

}  // namespace qzv
