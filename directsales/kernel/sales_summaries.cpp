// The summary records of the direct-selling module.
#include "directsales/kernel/sales_summaries.h"

namespace qzv {

void Clear_Inv_Type_Data(T_DS_Inv_Type_Data& data) { data = T_DS_Inv_Type_Data{}; }

void Clear_Status_Data(T_DS_Status_Data& data) { data = T_DS_Status_Data{}; }

void Clear_Sales_Data(T_DS_Sales_Data& data) { data = T_DS_Sales_Data{}; }

void Clear_Net_Bonus_Totals(T_DS_Net_Bonus_Totals& totals) { totals = T_DS_Net_Bonus_Totals{}; }

}  // namespace qzv
