// The quantities of one item on one invoice, read from both sides of a sale: the invoice lines
// (sold, and returned through the returns that name the invoice) and the sales stock vouchers
// that point back to it (issued). Also the two updates that store the delivered and returned
// quantities on the invoice lines.
//
// A cash invoice ("CA") is returned by "RC", any other ("CR") by "RD"; a document counts only
// when it is not void (VOID < "1" or null). The line kind argument (gift) selects lines: 100 or
// more all kinds; 0 the sold lines (GIFT_TYPE <= "0" or null; RATIO "0" or null); below 0 the
// kind (and stock lines without one); 1 to 99 the kind alone. A batch id, when given, narrows
// the invoice lines to that batch.
#pragma once

#include <string>
#include <string_view>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

struct T_Sa_Sales_Inv_Qty_Rec {
    long double Inv_Qty = 0;
    long double St_Qty = 0;
    long double Inv_Price = 0;
};

// The balance of one item on one or more invoices.
struct T_Sa_Sales_Qty_Rec {
    T_Sa_Sales_Inv_Qty_Rec Org_Inv;  // sold
    T_Sa_Sales_Inv_Qty_Rec Ret_Inv;  // returned
    T_Sa_Sales_Inv_Qty_Rec St_Inv;   // issued from stock (St_Qty)
    long double Rest_St_Qty = 0;     // still to issue: net sold - net issued
    long double Inv_Total_Price = 0;
    long double Net_St_Qty = 0;   // issued - returned stock quantity
    long double Net_Inv_Qty = 0;  // sold - returned
};

void Init_Inv_Qty_Rec(T_Sa_Sales_Inv_Qty_Rec& rec);
void Init_Inv_Item_Balance_Rec(T_Sa_Sales_Qty_Rec& rec);
// Adds Inv_Qty and St_Qty of `from` into `into`; the price is not touched.
void Add_Inv_Qty_Rec(const T_Sa_Sales_Inv_Qty_Rec& from, T_Sa_Sales_Inv_Qty_Rec& into);

// "(<alias>.VOID < "1" or <alias>.VOID is NULL)": the document header is not void.
std::string Inv_Not_Void_Condition(std::string_view alias);

// The return type of an invoice type: "RC" for "CA", "RD" otherwise.
std::string Inv_Return_Type(std::string_view inv_type);

// Sold: Σ PACK_UNITS x QTY, Σ PACK_UNITS x ST_QTY and the largest NET_VALUE of the item's lines
// on the non-void invoice (any "CA" or "CR" one without a type, any number without one). 0, or
// -1106 when the read gives no row; the record is cleared first.
int Get_Inv_Sold_Qty(std::string_view session_id, std::string_view inv_type,
                     std::string_view inv_id, T_Sa_Sales_Inv_Qty_Rec& sold, int gift,
                     std::string_view batch_id, std::string_view item_id);
// Returned: the same two sums over the lines of the non-void returns of the invoice.
int Get_Inv_Returned_Qty_Rec(std::string_view session_id, std::string_view inv_type,
                             std::string_view inv_id, T_Sa_Sales_Inv_Qty_Rec& returned, int gift,
                             std::string_view batch_id, std::string_view item_id);
// The same as two numbers; 0, with zeros when there is no such return.
int Get_Inv_Item_Returned_Qty(std::string_view session_id, std::string_view inv_type,
                              std::string_view inv_id, long double& qty, long double& st_qty,
                              int gift, std::string_view batch_id, std::string_view item_id);
// Issued: Σ QTY of the sales issue vouchers ("SL_IS_SLO_O") of the invoice (ORG_VOU) and its
// type (TRNSF_TYPE, "CA" or "CR" when none is given) for the item; packing units and the
// voucher's NO_MODIFY take no part.
long double Get_Inv_Item_Issued_Qty_By_Kind(std::string_view session_id, std::string_view inv_type,
                                            std::string_view inv_id, int gift,
                                            std::string_view item_id);
// Adds the item's sold, returned and issued quantities on the "CA" or "CR" invoice into the
// record (so that it can gather several invoices). 0; another type answers 0 and leaves the
// record; a failed read of the sold quantities answers its error and leaves the record.
int Get_Inv_Item_Balance(std::string_view session_id, std::string_view inv_type,
                         std::string_view inv_id, T_Sa_Sales_Qty_Rec& rec, int gift,
                         std::string_view batch_id, std::string_view item_id);
// The item's lines on the invoice grouped by item (largest PRICE, COST, NET_VALUE, DISC_RAT,
// PACK_UNITS, DISC_VAL, ITEM_BP, ITEM_BV and the sum of QTY) added to the fields (fields already
// there keep their values); the void mark is not looked at. 0, or 1212 when the item is not on
// the invoice.
int Get_Inv_Item_Line_Values(std::string_view session_id, std::string_view inv_type,
                             std::string_view inv_id, O_Flds& fields, std::string_view batch_id,
                             std::string_view item_id);

// The same routines over all the batches of the item.
int Get_Inv_Sold_Qty(std::string_view session_id, std::string_view inv_type,
                     std::string_view inv_id, T_Sa_Sales_Inv_Qty_Rec& sold, int gift,
                     std::string_view item_id);
int Get_Inv_Returned_Qty(std::string_view session_id, std::string_view inv_type,
                         std::string_view inv_id, T_Sa_Sales_Inv_Qty_Rec& returned, int gift,
                         std::string_view item_id);
long double Get_Inv_Issued_Qty(std::string_view session_id, std::string_view inv_type,
                               std::string_view inv_id, int gift, std::string_view item_id);
int Get_Inv_Item_Balance(std::string_view session_id, std::string_view inv_type,
                         std::string_view inv_id, T_Sa_Sales_Qty_Rec& rec, int gift,
                         std::string_view item_id);
int Get_Org_Inv_Line_Flds(std::string_view session_id, std::string_view inv_type,
                          std::string_view inv_id, O_Flds& fields, std::string_view item_id);

// The item's balance over every non-void "CA" or "CR" invoice dated from `from_date` to
// `to_date` (both included) whose lines are not all issued (Σ PACK_UNITS x ST_QTY differs from
// Σ PACK_UNITS x QTY), all line kinds together; the record is cleared first. A non-blank
// `extra_condition` is one more line of the read ("And A." over the lines, "And B." over the
// headers). The read's code.
int Get_Item_Undelivered_Balance(std::string_view session_id, std::string_view item_id,
                                 std::string_view from_date, T_Sa_Sales_Qty_Rec& rec,
                                 std::string_view extra_condition, std::string_view to_date);

// Σ QTY x PRICE (with `price_after_tax` '1' Σ QTY x PRICE2) of the lines of the non-void
// invoices, of the type and number when given; 0 without a row.
long double Get_Inv_Items_Total(std::string_view session_id, T_Logic price_after_tax,
                                std::string_view inv_type, std::string_view inv_id);

// RET_QTY and RET_ST_QTY of the invoice's lines := Σ QTY and Σ ST_QTY of the lines of its
// non-void returns with the line's prize row, item and kind (null without returns). The
// statement's result.
int Update_Inv_Ret_Qty(std::string_view session_id, std::string_view inv_type,
                       std::string_view inv_id);
// DLV_QTY of the invoice's lines := what its sales issue vouchers issued of the line's item and
// kind less what the stock receipts of its returns took back (0 without vouchers). The
// statement's result.
int Update_Inv_Dlv_Qty(std::string_view session_id, std::string_view inv_type,
                       std::string_view inv_id);
// The same for every invoice of the list, in one statement; nothing for an empty list (0).
int Update_Inv_List_Dlv_Qty(std::string_view session_id, std::string_view inv_type,
                            const Text_Lines& inv_ids);
// The same under its other name.
int Update_Invs_Dlv_Qty(std::string_view session_id, std::string_view inv_type,
                        const Text_Lines& inv_ids);

}  // namespace qzv
