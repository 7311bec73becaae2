// The two-tax breakdown rows of an invoice and the removal of its stock voucher. The taxes are
// backed out of tax-inclusive line totals: the second tax is charged on the price that already
// holds the first. Every routine takes the session id first and answers 0 or a message number.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;
class O_Flds;

// The work table of the tax rows: the text columns DOC_TYPE, DOC_ID, ITEM_ID, STORE_ID,
// GIFT_TYPE, SL_LOC_ID, the date DOC_DATE and the numbers of the rates, amounts, quantity, sign,
// unit prices and totals before and after tax.
void Make_Inv_Tax_Table(O_Data_Table& table);

// The taxes of the work table's row: with A = NET_TOTAL_AFTER_TAX, B2 = A / (1 + TAX_2_PERCENT /
// 100) and B1 = B2 / (1 + TAX_1_PERCENT / 100), TAX_1_AMOUNT is B2 - B1 and NET_TOTAL_BEFORE_TAX
// B1, both at two decimals; TAX_2_AMOUNT takes the rest of A, so the three add up to A;
// UNIT_PRICE_BEFORE_TAX is NET_TOTAL_BEFORE_TAX / QTY at two decimals (0 for QTY 0).
void Calc_Inv_Tax_Row(O_Data_Table& tax_table, int row);

// Deletes the invoice's DS_INV_DETAIL_ITEM_TAX_TBL rows and, when that succeeds, its
// DS_INV_HEADER_TAX_TBL row.
int Delete_Inv_Tax_Rows(std::string_view session_id, std::string_view inv_type,
                        std::string_view doc_id);

// Writes the tax rows of the invoice named by header_flds' FLAG_TYPE and DOC_ID: its old rows
// deleted, the taxes of each work row calculated, the header row (the header fields with the
// sums of the rows) saved, then one detail row per work row, numbered "0001" on. The first
// failure ends it with its code.
int Save_Inv_Tax_Rows(std::string_view session_id, O_Flds& header_flds, O_Data_Table& tax_table);

// The header of the invoice's own stock voucher (the first ST_TRANS_HEADERS_TBL row whose
// ORG_VOU is the invoice and TRNSF_TYPE its type): TRANS_TYPE and VOU_ID into `header`; 0,
// -1225 when the invoice has none, or the read's code.
int Read_Inv_Stock_Voucher(std::string_view session_id, std::string_view inv_type,
                           std::string_view doc_id, O_Flds& header);

// Deletes the stock voucher of the invoice (Read_Inv_Stock_Voucher): its lines, then, when that
// succeeds, its header. 0 when the invoice has no voucher.
int Delete_Inv_Stock_Voucher(std::string_view session_id, std::string_view inv_type,
                             std::string_view doc_id);

}  // namespace qzv
