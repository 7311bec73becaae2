// The deduction grids of the shipment form, on their page "Deduction Data": the bonus payments
// (DISTR_BONUS_DEDUCT_GRID, the shipment's rows of DS_PAY_FOR_DISTR_TBL) and the bonus
// deductions (DISTR_DEDUCT_GRID, its rows of DS_DISTR_BONUS_DEDUCT_TBL). The form's own save and
// delete never write them: their documents are written by the payment and deduction forms,
// driven from here, and the link rows of shipments/shipment_deductions.h keep them with the
// shipment.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/bonus_payables.h"
#include "directsales/desktop/money_set_forms.h"

namespace qzv {

class TT_DS_Abs_Shipment;
class o_preForm;

// The grids' columns, tables and cell rules, and the page that holds them beside the returns
// and vouchers. The document form's rules: an amount only on a row with a distributor, the
// deduction's distributor only while it has no number, a number searched among documents of no
// shipment, stored rows never deleted.
void Add_Ship_Deduct_Grids(TT_DS_Abs_Shipment& form);
// The credit shipment form's rules on top: the calculated amount and the deduction's
// distributor only while the shipment is open; a changed deserved amount checked against the
// unpaid bonus (20047) and stored at once; rows deleted with their documents; the Fill button;
// the deductions written before the shipment's save and deleted after its delete.
void Add_Credit_Ship_Deduct_Rules(TT_DS_Abs_Shipment& form);

// The columns of the payment grid and of the deduction grid.
std::span<const T_Cash_Grid_Column> Ship_Pay_Deduct_Grid_Columns();
std::span<const T_Cash_Grid_Column> Ship_Calc_Deduct_Grid_Columns();

// On loading: an empty grid whose documents come back through their link rows is read again.
void Relink_Ship_Deduct_Grids(TT_DS_Abs_Shipment& form);

// The Fill button of a payment row (only while the shipment is open and the user may pay
// bonuses): the monthly payment form shown for the row's distributor; its save or delete
// brings the row, totals and header in step.
void Pay_Deserved_Commission(TT_DS_Abs_Shipment& form, int row);

// One payment row's monthly payment form, shown modally with the user's own rights of the
// payment form and the add right: the row's document (its owner mark cleared) or a new one for
// the distributor, type "OTHER", the shipment's remark on the paid lines, the save and modify
// buttons (delete only when asked). Without the payout right it says so (-1088) and pays nothing.
struct T_Ship_Pay_Request {
    std::string session_id;
    T_Language language;
    std::string shipment;
    std::string distr;
    std::string number;  // the row's payment document, empty for none yet
    bool may_delete = false;
};
enum class T_Ship_Pay_End { None, Saved, Deleted };
// How the form ended; a saved document's number in paid.
T_Ship_Pay_End Show_Shipment_Payment(const T_Ship_Pay_Request& request, std::string& paid);
// The shipment's link row after the form: the saved document linked (once), a deleted one
// unlinked. 0 or the error.
int Link_Shipment_Payment(std::string_view session_id, std::string_view shipment,
                          T_Ship_Pay_End end, std::string_view before, std::string_view paid);
// Every deduction row from the first: an amount of 0 or less unlinked, a changed one written
// through the deduction form (Write_Deduction). The first error, or 0.
int Save_Shipment_Deductions(TT_DS_Abs_Shipment& form);
// One deduction row written with the messages kept quiet; 0 also when nothing changed.
int Write_Deduction(TT_DS_Abs_Shipment& form, int row);

// Pays each listed distributor out of the shipment form's document (Pay_Bonus_From_Doc: a
// payment of the pay date for what is payable at the date text); each payment is linked to the
// shipment, the stored deduction total follows and the form's DISTR_BONUS_DEDUCT_GRID reads its
// rows back. 0.
int Pay_Bonus_Into_Deduct_Grid(o_preForm& form, std::string_view shipment, std::string_view order,
                               t_ds_from_what mode, std::string_view bonus_type,
                               std::string_view pay_date, std::string_view date_text,
                               const std::vector<std::string>& distributors);
// The distributors the sales order lists paid into the shipment form's grid as from a shipment;
// 0, also when the order lists none.
int Pay_Bonus_For_Order(o_preForm& form, std::string_view shipment, std::string_view order,
                        std::string_view pay_date, std::string_view date_text);

}  // namespace qzv
