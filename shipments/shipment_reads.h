// Reads and small writes around a shipment: the shipment of a credit invoice, whether a
// shipment is open, its last payment date, the date check of an invoice against its shipment,
// the item lists of a shipment, linking invoices to a shipment and marking it printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_basics.h"

namespace qzv {

class O_Data_Table;
class O_Flds;

// The shipment row (all its columns) of the credit invoice ("CR") `inv_id`, through the
// invoice's DS_SHIPMENT, copied into `shipment` (cleared first; may be none): 0, or -1106 when
// the invoice or its shipment is not found.
int Get_Invoice_Shipment(std::string_view session_id, std::string_view inv_id, O_Flds* shipment);

// Whether the shipment's status is open (before "2"); false for a blank id or a missing row.
bool Is_Shipment_Open_By_Id(std::string_view session_id, std::string_view shipment_id);

// The latest DOC_DATE of the invoice headers paying the shipment (DS_SHIPMENT_PAYMENT_TBL rows
// of the same FLAG_TYPE and DOC_ID); "0000-00-00" without one. The read's code.
int Get_Shipment_Last_Pay_Date(std::string_view session_id, std::string_view shipment_id,
                               std::string& date);

// '0' after an information box when the invoice date plus 7 days sorts before the shipment date
// (the invoice is older than its shipment by more than a week), else '1'.
T_Logic Confirm_Inv_Date_Near_Shipment(T_Language language, std::string_view inv_date,
                                       std::string_view shipment_date);

// The shipment's items into `table`: per ITEM_ID the signed stock quantity QTY and invoiced
// quantity INV_QTY of its non-void invoices (credit ones, or cash ones with `cash` '1') and of
// the returns dated on the shipment's date and not void-paid, plus the QTY of its sales issue
// vouchers not marked NO_MODIFY, with the item's names (aname, LNAME), SHELF_NO, BIN_LOC,
// BAR_CODE_ID, ITEM_TYPE and a line's S_SERIAL; ordered by ITEM_ID. With `all_kinds` '0' only
// stock items (ITEM_TYPE "0") are listed. The read's code.
int Get_Shipment_All_Items(std::string_view session_id, std::string_view shipment_id, T_Logic cash,
                           O_Data_Table& table, T_Logic all_kinds);
// The same without the items whose quantities net to zero (only those left above 0).
int Get_Shipment_Net_Items(std::string_view session_id, std::string_view shipment_id, T_Logic cash,
                           O_Data_Table& table, T_Logic all_kinds);

// The stock items (ITEM_TYPE "0") carried by the shipments listed in the delivery document
// `dlv_id` ("DLV" header and detail rows): per shipment, distributor and item the non-zero
// QTY of the credit invoices' ST_QTY signed, with the credit returns dated on the shipment's date
// and not void-paid, and, from the shipments' sales issue vouchers not marked NO_MODIFY, the
// vouchers' QTY under their CUS_VEN_ID as DISTR_ID; with the item's short names (ITEM_ANAME,
// ITEM_LNAME), S_SERIAL, ITEM_TYPE and PR_PART_NO; ordered by ITEM_ID, shipment and
// distributor. A non-blank
// `extra_condition` (over the item, alias ITEM) restricts both parts. The read's code.
int Get_Delivery_Items(std::string_view session_id, std::string_view dlv_id,
                       std::string_view extra_condition, O_Data_Table& table);

// The bakery items (PR_PART_NO holding "R") of the listed shipments summed per item: QTY and
// ST_QTY from their non-void invoices (signed), less the lines of their returned-goods vouchers
// ("SL_RC_SLI_I"), plus those of their sales issue vouchers ("SL_IS_SLO_O"); with the item's
// names (ANAME, LNAME), ordered by item. An empty list gives an empty table and 0; else the
// read's code.
int Get_Bakery_Item_Totals(std::string_view session_id,
                           const std::vector<std::string>& shipment_ids, O_Data_Table& table);

// One row per shipment of the list with the quantities of the four programme items
// (DS_PROGRAM_ITEM .. DS_PROGRAM_ITEM4): ITEM_ID1/QTY1 .. ITEM_ID4/QTY4 from the ST_QTY of the
// non-void invoice lines of GIFT_TYPE "8" and the QTY of the stock voucher lines of RATIO 8. An
// item named in two parameters counts in both columns. The table is emptied and given its
// columns first; 0 at once for an empty list; else the read's code.
int Get_Shipments_Program_Items(std::string_view session_id,
                                const std::vector<std::string>& shipment_ids, O_Data_Table& table);

// Sets DS_SHIPMENT on the credit invoices of the list (audit columns added), all in one session
// transaction; 0 at once for an empty list.
int Set_Invoices_Shipment(std::string_view session_id, const std::vector<std::string>& inv_ids,
                          std::string_view shipment_id);

// DETAILED "P" on the shipment's row and a print log row in S_VALUES_TBL (DICT_ID
// "DS_SHIPMENT_PRINT", the shipment as value and field value under a new unique field name),
// together: in the caller's transaction when one is open (a failure then marks it to roll
// back), else in one of its own. The first failure's code, else 0.
int Mark_Shipment_Printed(std::string_view session_id, std::string_view shipment_id);

// The next number of the shipment dictionary `dict_id` (module "SA", today's date), the
// dictionary first set to number under the branch prefix with its length checked and the user's
// number, 4 wide: 0, or the numbering's code with `number` empty; `number` stays empty for an
// unknown dictionary.
int New_Shipment_Number(std::string_view session_id, std::string_view dict_id, std::string& number);

}  // namespace qzv
