// The shower and item-share rule of an invoice: the BP share of shower items (IS_FIXED items) in
// an invoice must stay within the shower ratio valid at its date, once its BP is above the
// minimum; and, once the invoice reaches DS_MIN_INV_BP_FOR_ITEM_RATIO, no single item may make
// more of its BP than the item's MIN_PROFIT percent. A return is checked on what stays with the
// distributor (the source invoice less all its returns), an exchange on the invoice less its
// returns plus the new lines.
//
// The rule tables have the columns ITEM_ID, TOTAL_BP (ITEM_BP x QTY), IS_SHOWER,
// ITEM_RATIO_IN_INV (0 for no limit) and REJECTED. A line grid is a table of the invoice form's
// lines: ITEM_ID, QTY, ITEM_BP, IS_SHOWER, ITEM_RATIO_IN_INV and, on a return, RETURN_ROW.
#pragma once

#include <string_view>

#include "core/data_table.h"

namespace qzv {

class O_Flds;

constexpr int DS_Msg_Shower_Percent = 20076;
constexpr int DS_Msg_Item_Ratio_Exceeded = 20082;

// The table emptied with the five rule columns.
void Make_Rule_Table(O_Data_Table& table);
// The rule table of the grid's lines (with `return_rows` only the rows whose RETURN_ROW is '1').
void Grid_To_Rule_Table(bool return_rows, const O_Data_Table& grid, O_Data_Table& table);
// The grid's lines added to the table, summing TOTAL_BP per item; a new item is appended with
// its shower flag and share limit.
void Add_Grid_To_Rule_Table(const O_Data_Table& grid, O_Data_Table& table);

// TOTAL_BP (net BP), SHOWER_TOTAL_BP and SHOWER_RATIO (whole percent) of the invoice table A
// less the returned table R into the result; marks REJECTED the rows of A whose item's share is
// above its limit.
void Calc_Shower_Data(O_Data_Table& invoice, const O_Data_Table& returned, O_Flds& result);
// 0; or 20076 after the shower ratio's box when the net BP is above the minimum and the shower
// ratio above the ratio; then 20082 (which wins) after the box naming the first rejected item.
int Check_Shower_Ratio(O_Data_Table& invoice, const O_Data_Table& returned,
                       long double shower_ratio, long double min_bp);

// The rule tables of an invoice's saved lines, and of the saved lines of its returns (RC for a
// CA invoice, RD otherwise); the read's result.
int Inv_Rule_Lines(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                   O_Data_Table& table);
int Inv_Returns_Rule_Lines(std::string_view session_id, std::string_view inv_type,
                           std::string_view inv_id, O_Data_Table& table);

// The rule of an invoice form (`return_form` off: the grid's lines) or of a return form (the
// grid's marked rows and the earlier returns against the source invoice `rule_inv_id`, of the
// return type's invoice type), with the ratio and minimum valid at the rule date (0 when either
// is 0).
int Check_Inv_Rules(std::string_view session_id, bool return_form, std::string_view inv_type,
                    const O_Data_Table& grid, std::string_view rule_date,
                    std::string_view rule_inv_id);
// The rule of an exchange of the invoice: its saved lines plus the new lines, less its earlier
// returns and the returned grid's marked rows.
int Check_Change_Rules(std::string_view session_id, std::string_view inv_type,
                       std::string_view inv_id, const O_Data_Table& returned_grid,
                       const O_Data_Table& new_grid, std::string_view date);

}  // namespace qzv
