// The daily sales enquiries' figures: one row per calendar day of a range, each day's figures
// summed from the invoice lines by one query per figure, for all sales (split by stock,
// membership and other items, with their returns) and for the credit sales of one service centre
// split by the date of their shipment. The day loop and the figures are kept here, apart from
// the report form that prints them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text_search.h"

namespace qzv {

// The range of days and the current one; the loop ends after the last day, and at once when a
// date is missing or the last day is before the first.
class T_Day_Loop {
public:
    void Start(std::string_view from_date, std::string_view to_date);
    // The current day is not after the last one (date texts compared).
    bool In_Scope() const;
    // The next calendar day.
    void Skip();
    const std::string& Current_Date() const { return F_Current_Date; }
    const std::string& From_Date() const { return F_From_Date; }
    const std::string& To_Date() const { return F_To_Date; }

private:
    std::string F_From_Date;
    std::string F_To_Date;
    std::string F_Current_Date;
};

// The sales kinds of the daily sales report: credit, cash or both.
enum T_Daily_Sales_Type : int { dstCredit = 0, dstCash = 1, dstAll = 2 };

// The seven figures of a day of the daily sales report.
struct T_Daily_Sales_Figures {
    long double Day_Sales = 0;
    long double Ret_Day_Sales = 0;
    long double Prev_Ret_Day_Sales = 0;
    long double Non_Stock_Sales = 0;
    long double Non_Stock_Ret_Sales = 0;
    long double Membership_Sales = 0;
    long double Membership_Ret_Sales = 0;

    long double Net_Sales() const { return Day_Sales - Ret_Day_Sales - Prev_Ret_Day_Sales; }
    long double Net_Membership_Sales() const { return Membership_Sales - Membership_Ret_Sales; }
    long double Net_Other_Sales() const { return Non_Stock_Sales - Non_Stock_Ret_Sales; }
    long double Net_Day_Sales() const {
        return Net_Sales() + Net_Membership_Sales() + Net_Other_Sales();
    }
    // The value of a column of the report by its id; false for an id that is no figure.
    bool Column_Value(std::string_view column_id, long double& value) const;
};

// The thirteen figures of a day of the shipments' daily sales report.
struct T_Ship_Daily_Figures {
    long double Day_Sales_Day_Ship = 0;
    long double Day_Sales_Prev_Ship = 0;
    long double Ret_Day_Sales_Day_Ship = 0;
    long double Ret_Day_Sales_Prev_Ship = 0;
    long double N_Day_Sales_Day_Ship = 0;
    long double N_Day_Sales_Prev_Ship = 0;
    long double N_Ret_Day_Sales_Day_Ship = 0;
    long double N_Ret_Day_Sales_Prev_Ship = 0;
    long double Membership_Sales = 0;
    long double Membership_Ret_Sales = 0;
    long double Membership_Sales_Prev_Ship = 0;
    long double Membership_Ret_Sales_Prev_Ship = 0;
    long double Non_Ship_Sales = 0;

    long double Net_Day_Ship() const {
        return Day_Sales_Day_Ship - Ret_Day_Sales_Day_Ship + N_Day_Sales_Day_Ship -
               N_Ret_Day_Sales_Day_Ship + Membership_Sales - Membership_Ret_Sales;
    }
    long double Net_Prev_Ship() const {
        return Day_Sales_Prev_Ship - Ret_Day_Sales_Prev_Ship + N_Day_Sales_Prev_Ship -
               N_Ret_Day_Sales_Prev_Ship + Membership_Sales_Prev_Ship -
               Membership_Ret_Sales_Prev_Ship;
    }
    long double Net_Day_Sales() const { return Net_Day_Ship() + Net_Prev_Ship() + Non_Ship_Sales; }
    bool Column_Value(std::string_view column_id, long double& value) const;
};

// The SQL of one figure query: "Select SUM(B.NET_TOTAL) As SUM_SALES" over the invoices of the
// day (the parameter DAY) with the figure's joins and conditions. The membership item is the
// parameter MEMB_ITEM, the service centre SL_LOC; the program's own codes stand as literals.
// Exposed so that the plans of the queries can be checked.
Text_Lines Daily_Sales_Figure_SQL(int figure, T_Daily_Sales_Type type, bool has_membership);
Text_Lines Ship_Daily_Figure_SQL(int figure, bool has_membership);
inline constexpr int Daily_Sales_Figure_Count = 7;
inline constexpr int Ship_Daily_Figure_Count = 13;

// The figures of the day, in the order of the report's before-row step: each query opened,
// read and freed in turn; a query without a row, or a null sum, gives 0. Without a membership
// item the membership figures are 0 and no item is left out of the others.
T_Daily_Sales_Figures Daily_Sales_Figures(std::string_view session_id, std::string_view day,
                                          T_Daily_Sales_Type type,
                                          std::string_view membership_item);
T_Ship_Daily_Figures Ship_Daily_Figures(std::string_view session_id, std::string_view day,
                                        std::string_view service_center,
                                        std::string_view membership_item);

}  // namespace qzv
