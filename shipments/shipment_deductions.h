// Bonus payments (DS_PAY_FOR_DISTR_TBL) and bonus deductions (DS_DISTR_BONUS_DEDUCT_TBL) set
// against a credit shipment. Both documents name the shipment in DS_SHIPMENT; the link rows of
// DS_SHIPMENT_DEDUCT_TBL remember them apart, so that documents that lost the number (the
// shipment renumbered) find it again when the shipment is loaded. Here: the links, the step a
// deduction row's save takes, the documents deleted from the shipment, and the check of a
// changed deserved-commission amount against the bonus still unpaid.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

enum class T_Ship_Deduct_Kind { Payment, Deduction };

// Every link row of the shipment of the kind puts the shipment back into DS_SHIPMENT of its
// document's rows. The result of the last update, or -1 when no row was relinked.
int Relink_Shipment_Deductions(std::string_view session_id, std::string_view shipment_id,
                               T_Ship_Deduct_Kind kind);
int Relink_Shipment_Payments(std::string_view session_id, std::string_view shipment_id);
int Relink_Shipment_Bonus_Deductions(std::string_view session_id, std::string_view shipment_id);

// The link row of the document to the shipment, written when there is none. 0 for an empty
// number.
int Link_Shipment_Deduction(std::string_view session_id, std::string_view shipment_id,
                            T_Ship_Deduct_Kind kind, std::string_view doc_id);
// Deletes the link rows of the document (any shipment); 0 for an empty number.
int Unlink_Shipment_Document(std::string_view session_id, T_Ship_Deduct_Kind kind,
                             std::string_view doc_id);
int Unlink_Deduction(std::string_view session_id, std::string_view deduction_id);

// What the save of the shipment does with one deduction row: an amount of 0 or less unlinks
// (the document stays); a stored document whose NET_VAL sums to the amount, or a number of no
// stored document, is left as it is; anything else is written.
enum class T_Deduct_Row_Step { Unlink, Keep, Write };
T_Deduct_Row_Step Deduction_Row_Step(std::string_view session_id, std::string_view deduction_id,
                                     long double amount);

// The remarks a payment's paid rows and a deduction's line take.
std::string Shipment_Payment_Remark(std::string_view shipment_id);
std::string Shipment_Deduction_Remark_A(std::string_view shipment_id);
std::string Shipment_Deduction_Remark_L(std::string_view shipment_id);

// A payment or deduction row deleted from the shipment: the document's rows and its link rows,
// in one session transaction (a deduction's distributors' month results written again). 0, or
// -1035 when a delete failed (rolled back). Nothing for an empty number.
int Delete_Shipment_Document(std::string_view session_id, T_Ship_Deduct_Kind kind,
                             std::string_view doc_id);
// After the shipment is deleted: its deduction documents (named by DS_SHIPMENT or by a link row)
// deleted, and every link row of the shipment. Its payments stay. The first failure is answered.
int Delete_Shipment_Deductions(std::string_view session_id, std::string_view shipment_id);

// A change of a deserved-commission amount (new minus the value before the edit) may not take
// more than the distributor's net bonus of the calendar month before the date that is not paid
// yet. 0, or 20047.
int Check_Deserved_Change(std::string_view session_id, std::string_view distr_id,
                          std::string_view date, long double change);

}  // namespace qzv
