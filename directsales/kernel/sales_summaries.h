// The summary records of the direct-selling module: the sales of a distributor or a period by
// invoice type with the counts of distributors by status, and the net-bonus totals of the bonus
// payment summaries. Every member starts at 0; a clear gives the record a fresh value.
#pragma once

namespace qzv {

// The sales of one invoice type.
struct T_DS_Inv_Type_Data {
    long double Non_Stock_Amount = 0;
    long double Amount = 0;
    long double Net_Amount = 0;
    long double BP = 0;
    long double BV = 0;
    int Count = 0;
};

// Counts of distributors by status.
struct T_DS_Status_Data {
    int New_Recruit = 0;
    int New_Active_Recruit = 0;
    int New_Active = 0;
    int Active = 0;
    int InActive = 0;
    int Terminated = 0;
};

struct T_DS_Sales_Data {
    T_DS_Inv_Type_Data Cash;
    T_DS_Inv_Type_Data Ret_Cash;
    T_DS_Inv_Type_Data Credit;
    T_DS_Inv_Type_Data Ret_Credit;
    T_DS_Status_Data Status;
};

// The five amounts of the net-bonus totals; the bonus payment queries fill the transferred
// amount, the bonus amount and the returned tax, and leave the first and the fourth at 0.
struct T_DS_Net_Bonus_Totals {
    long double Amount_1 = 0;
    long double Trans_Amount = 0;
    long double Bonus_Amount = 0;
    long double Amount_4 = 0;
    long double Tax_Ret_Amount = 0;
};

void Clear_Inv_Type_Data(T_DS_Inv_Type_Data& data);
void Clear_Status_Data(T_DS_Status_Data& data);
void Clear_Sales_Data(T_DS_Sales_Data& data);
void Clear_Net_Bonus_Totals(T_DS_Net_Bonus_Totals& totals);

}  // namespace qzv
