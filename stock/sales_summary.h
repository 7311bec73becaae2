// The sales analysis: the ten dimensions the sales enquiries group and filter by, the texts and
// signs of the sales document types, the SQL pieces the enquiry reports build their queries from,
// and the summary of a selection's sales (cash, credit and returns, costs, quantities and twelve
// period figures).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text_search.h"

namespace qzv {

// The dimension numbers.
enum Object_Sign {
    osEMPTY_SIGN = 0,
    osCUSTOMERS_SIGN = 1,
    osCUSTOMERS_GROUPS_SIGN = 2,
    osBRANCHES_SIGN = 3,
    osSALES_AREAS_SIGN = 4,
    osSALES_LOCATIONS_SIGN = 5,
    osSALES_MEN_SIGN = 6,
    osCOST_CENTERS_SIGN = 7,
    osPROJECTS_SIGN = 8,
    osITEMS_SIGN = 9,
    osITEMS_GROUPS_SIGN = 10
};

// A dimension's row; number 0 or above 10 answers empty texts. "INV" is the alias of the sales
// document header (AR_INV_TBL), "INV_IT" that of its lines in the report queries.
int Sales_Dimension_No(std::string_view name);  // 0 for a name not in the table
std::string Sales_Dimension_Key_Fld(int no);
std::string Sales_Dimension_ACaption(int no);
std::string Sales_Dimension_LCaption(int no);
std::string Sales_Dimension_Table_Alias(int no);
std::string Sales_Dimension_Qualified_Fld(int no);
std::string Sales_Dimension_Dict_Id(int no);
std::string Sales_Dimension_Table_Info(int no);  // the master table's registered name

// The Latin and Arabic names of the code in the dimension's dictionary, both emptied first:
// -1106 when the dimension has no dictionary, else the read's answer.
int Get_Sales_Dimension_Names(std::string_view session_id, int no, std::string_view code,
                              std::string& lname, std::string& aname);

// Code helpers of a dictionary's format, for the reports' level groupings; an unknown
// dictionary answers empty texts and 0 levels.
// The code of an empty code in the dictionary's format (its blank pattern).
std::string Get_Dict_Blank_Code(std::string_view session_id, std::string_view dict_id);
// The code cut to the level; the blank pattern when no code is given.
std::string Get_Dict_Code_Level_Text(std::string_view session_id, std::string_view dict_id,
                                     std::string_view code, int level);
// The blank pattern when no code is given; the whole code at the format's last level; else the
// code's characters up to the level's length followed by the format's separator.
std::string Get_Dict_Code_Level_Prefix(std::string_view session_id, std::string_view dict_id,
                                       std::string_view code, int level);
int Get_Dict_Max_Levels(std::string_view session_id, std::string_view dict_id);

// The texts of a sales document type (blanks included); empty for other types.
std::string Inv_Type_Arabic_Text(std::string_view type);
std::string Inv_Type_English_Text(std::string_view type);
// The amount negated for "RD", "CN", "RC" and "PR".
long double Signed_Amount_By_Type(std::string_view type, long double amount);

// SQL pieces of the enquiry reports.
std::string Trans_Fld_Table_Alias(std::string_view dict_id);
std::string Order_Fld_Table_Prefix(std::string_view dict_id);
std::string Strip_Table_Alias(std::string_view qualified_fld);  // the text after the first "."
std::string Format_Period_No(int period_no);                    // 7 -> "007"

// The sales of one period.
struct T_Sa_Sales_Rec {
    long double Amount = 0;
    long double Qty = 0;
};

// A selection's sales summary. Gross figures are line totals at list price, "total" figures the
// lines' net totals, "net" figures those scaled to the documents' net value; gross and net in
// local currency.
struct SA_Sales_Info {
    long double Gross_Cash = 0, Total_Cash = 0, Net_Cash = 0;
    long double Gross_Credit = 0, Total_Credit = 0, Net_Credit = 0;
    long double Gross_Ret_Cash = 0, Total_Ret_Cash = 0, Net_Ret_Cash = 0;
    long double Gross_Ret_Credit = 0, Total_Ret_Credit = 0, Net_Ret_Credit = 0;
    long double Cash_Sales_Cost = 0, Credit_Sales_Cost = 0;
    long double Returned_Cash_Sales_Cost = 0, Returned_Credit_Sales_Cost = 0;
    long double Free_Quantity = 0, Quantity = 0;
    long double Cash_Quantity = 0, Cash_Ret_Quantity = 0;
    long double Credit_Quantity = 0, Credit_Ret_Quantity = 0;
    long double Cash_Free_Quantity = 0, Cash_Ret_Free_Quantity = 0;
    long double Credit_Free_Quantity = 0, Credit_Ret_Free_Quantity = 0;
    long double Average_Cost = 0, Total_Cost = 0;
    long double Gross_Sales = 0, Total_Sales = 0, Net_Sales = 0;
    std::array<T_Sa_Sales_Rec, 12> Period_Sales{};  // Period_1_Sales .. Period_12_Sales
};

void Init_Sales_Summary_Rec(SA_Sales_Info& info);
void Init_Sales_Period_Rec(T_Sa_Sales_Rec& period);
// Adds to the period's figures for a number from 1 to 12; any other number does nothing.
void Add_Period_Sales(int period_no, SA_Sales_Info& info, long double amount, long double qty);
// Every amount, cost and quantity of one summary added into another, the totals included; the
// average cost and the periods are not added.
void Add_Sales_Info(const SA_Sales_Info& from, SA_Sales_Info& into);

// Adds one document's figures into those of its kind ("CA" cash, "CR" credit, "RC" and "RD"
// their returns): gross, total, net, cost, stock quantity and free quantity. Answers the kind's
// sign on the quantities (1 for sales, -1 for returns); 0 for any other kind, which adds nothing.
int Add_Sales_Kind_Figures(std::string_view type, SA_Sales_Info& info, long double gross,
                           long double total, long double net, long double cost, long double qty,
                           long double free_qty);
// Gross_Sales, Total_Sales, Net_Sales and Total_Cost: cash plus credit less both returns.
void Calc_Sales_Totals(SA_Sales_Info& info);

// The summary of the non-void sales documents dated from..to that meet every condition line
// (each added as "And " and the line; the aliases INV, INV_IT and ST_ITEM are known). Per
// document: ratio = net ÷ total (1 when the total is not above 0; the net after tax with
// net_flag '0', else NET_VAL), rate = CURR_RATE (1 when 0); gross = Σ qty × price × rate,
// total = Σ net totals, net = total × ratio × rate; quantities only with qty_flag '0'. Cash,
// credit and their returns add into their own figures, returns subtracting from the
// quantities. With first_period above 0 each such document's net and quantity (negated for
// returns) go into the period of its date less first_period plus 1. The read's error, else 0.
int Calc_Sales_Summary(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, SA_Sales_Info& info, char net_flag, char qty_flag,
                       int first_period, const Text_Lines* conditions);

}  // namespace qzv
