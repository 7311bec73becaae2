// The business points (BP) and volume (BV) of the distributors' invoices (AR_INV_TBL): net sums
// of a distributor or of a whole downline between two dates or in a fiscal period of module
// "SA", returns against an invoice, whether a distributor bought with points, and the table of
// each distributor's BP and BV per period (DS_DISTR_PERIOD_TBL) that the bonus calculation reads.
// The queries never fail on their own: an empty result gives 0.
#pragma once

#include <string>
#include <string_view>

#include "core/text_search.h"

namespace qzv {

// Net BP and BV.
struct T_DS_Net_BP_BV {
    long double BP = 0;
    long double BV = 0;
};

// Deletes the period table's rows of the period and of the distributor (each condition only
// when given): with both empty every row goes.
int Delete_Period_BP_BV(std::string_view session_id, std::string_view distr_id,
                        std::string_view period_no);
// Deletes as above, then stores Sum(TOTAL_BP x VOU_SIGN) and Sum(TOTAL_BV x VOU_SIGN) of the
// non-void invoices of kinds CA, CR, RC and RD per distributor and period (no discount, every
// invoice with a distributor id); both in one transaction (the caller's when one is open): 0, or
// the failure's code with the old rows kept.
int Rebuild_Period_BP_BV(std::string_view session_id, std::string_view distr_id,
                         std::string_view period_no);

// The condition that leaves one invoice out of a query over AR_INV_TBL under the alias (such as
// "A"): "Not (<a>.FLAG_TYPE = <type> And <a>.DOC_ID = <id>)"; empty for an empty id. An invoice
// being modified counts its own BP and lines itself, not again through its stored row.
std::string Other_Invoices_Condition(std::string_view alias, std::string_view flag_type,
                                     std::string_view doc_id);

// The query of Calc_Net_BP_BV: TOTAL_BP and TOTAL_BV after the invoice's discount per FLAG_TYPE,
// over the non-void invoices of distributors of DS_DISTR_TBL (alias A the invoice, B the
// distributor), each condition only when given: the ICODE prefix as a range of the ICODE index,
// the dates, the extra condition.
Text_Lines Net_BP_BV_Sql(std::string_view icode_prefix, std::string_view from_date,
                         std::string_view to_date, std::string_view extra_condition);
// CA and CR added, RC and RD subtracted, other kinds ignored: 0 with the sums (0 when none).
int Calc_Net_BP_BV(std::string_view session_id, std::string_view icode_prefix,
                   std::string_view from_date, std::string_view to_date,
                   std::string_view extra_condition, T_DS_Net_BP_BV& out);
// The group BP and BV of the period: the distributor's own invoices and his whole downline's.
int Calc_Subtree_Period_BP_BV(std::string_view session_id, std::string_view icode, int period_no,
                              std::string_view extra_condition, T_DS_Net_BP_BV& out);
// The distributor's own net BP and BV of the period.
int Calc_Distr_Period_BP_BV(std::string_view session_id, std::string_view distr_id, int period_no,
                            T_DS_Net_BP_BV& out);
// The distributor's own net BP and BV between the dates, with the extra condition.
int Calc_Distr_Net_BP_BV(std::string_view session_id, std::string_view distr_id,
                         std::string_view from_date, std::string_view to_date,
                         std::string_view extra_condition, T_DS_Net_BP_BV& out);
// The BP of Calc_Distr_Net_BP_BV truncated toward zero.
int Get_Distr_Net_BP(std::string_view session_id, std::string_view distr_id,
                     std::string_view from_date, std::string_view to_date,
                     std::string_view extra_condition);
// The BP of the returns of the kind against the invoice, voided ones too.
int Get_Ret_Inv_BP(std::string_view session_id, std::string_view return_kind,
                   std::string_view returned_inv_id);
// '1' when the distributor has invoices with BP above 0 (every kind, voided ones too) between
// the dates (a date bound only when it holds a digit 1-9), else '0'.
char Distr_Has_BP_Invoice(std::string_view session_id, std::string_view distr_id,
                          std::string_view from_date, std::string_view to_date);
// The distributor's BP of non-void invoices between the dates, the document left out; of the
// service centre only unless the parameter DS_ACTIVATION_FOR_COMP is set.
int Get_Distr_Activation_BP(std::string_view session_id, std::string_view service_center,
                            std::string_view distr_id, std::string_view excluded_doc_id,
                            std::string_view from_date, std::string_view to_date);

}  // namespace qzv
