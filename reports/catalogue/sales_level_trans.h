// The rules of the sales transactions enquiry by dimension and code level ("Q_SALES_TRANS"):
// the document kinds' selection, the GROUP BY list, and the discount ratio of a row.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// "(FLAG_TYPE="CA" Or FLAG_TYPE="RC" ...)" over the ticked kinds in the order cash, cash
// returns, credit, credit returns; FLAG_TYPE="" (no row) when none is ticked.
std::string Sl_Trans_Selection(bool cash, bool ret_cash, bool credit, bool ret_credit);

// The dimension's key field and ",INV.FLAG_TYPE,INV.DOC_ID"; a grouping value the text does not
// hold yet goes in front with a comma.
std::string Sl_Trans_Group_Options(int obj_sign, std::string_view grouping_value);

// (total - net) / total x 100; 0 when the total is 0.
long double Sl_Trans_Disc_Ratio(long double total, long double net);

// The figures of one invoice line in the item sales transactions, unsigned (the caller signs
// them by the document's kind). The rate is CURR_RATE, 1 when 0; the quantity shown is QTY, or
// QTY2 when other units are printed.
struct T_Item_Trans_Line {
    long double Rate = 1;
    long double Qty = 0;        // QTY
    long double Shown_Qty = 0;  // the quantity column's value
    bool Other_Units = false;
    long double Price = 0;
    long double Net_Total = 0;
    long double Total_Val = 0;    // the document's TOTAL_VAL
    long double Header_Disc = 0;  // the document's DISC_VAL
};
// The rate times the price; with other units the line's net total over the shown quantity
// (without the rate); a 0 then becomes the net total times the rate over the shown quantity.
long double Item_Trans_Unit_Price(const T_Item_Trans_Line& line);
// The rate times price times quantity; the rate times the net total when rate times price is 0.
long double Item_Trans_Gross(const T_Item_Trans_Line& line);
// N x (T - H) / T over the rated net total N, document total T and header discount H; N when T
// is 0.
long double Item_Trans_Net(const T_Item_Trans_Line& line);
// (G - E) / G x 100, G the quantity times the price (the net total when that is 0), E the net
// total less its share of the header discount; 0 when G is 0.
long double Item_Trans_Disc_Ratio(const T_Item_Trans_Line& line);

}  // namespace qzv
