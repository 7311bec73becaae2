// Posting of the shipment status documents of a date range to the general ledger: deliveries to
// drivers ("DLV"), their returns ("RET_DLV") and the drivers' payments ("DS_SHIPMENT_PAYMENT"),
// in that order, each kind into one journal voucher dated the range's last day, with one line per
// document on its driver's account and a balancing line on the custody account (deliveries,
// returns) or the cashbox account (payments); a payment voucher carries the pair of differences
// lines when the receipts hold more than the amounts paid. What was posted is recorded in
// DS_SHIPMENT_POST_TBL and by IS_TEMPLATE "X" on the documents, so a document is posted once.
// The routines run inside the caller's transaction and write nothing of their own outside it.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// The ledger's messages of the posting's checks.
constexpr int GL_Msg_Empty_Account = 4;
constexpr int GL_Msg_Empty_Jvr_Type = 14;
constexpr int GL_Msg_Empty_Analytical = 25;

// The mark of a document posted to the ledger (IS_TEMPLATE).
constexpr std::string_view Posted_Doc_Mark = "X";

// One kind of document and its names in the vouchers.
struct T_Ship_Post_Kind {
    std::string_view Trans_Type;
    std::string_view AName, LName;
};

// One run over the range "YYYY-MM-DD" .. "YYYY-MM-DD". The information box of a driver without
// account speaks `language`.
struct T_Ship_Post_Run {
    std::string From_Date, To_Date;
    bool Remove_Existing = false;
    T_Language Language = ARABIC;
};

// Removes the postings of the range when asked, then posts the three kinds in order while all
// goes well: 0, a ledger message (14, 4, 25), a voucher's refusal (-1054) or a database error.
int Post_Shipment_Docs_To_GL(std::string_view session_id, const T_Ship_Post_Run& run);
// Posts the documents of one kind; 0 also when there is nothing to post. The number of the
// voucher written goes to `jv_no` (empty when none).
int Post_Shipment_Kind_To_GL(std::string_view session_id, const T_Ship_Post_Run& run,
                             const T_Ship_Post_Kind& kind, std::string& jv_no);
// Removes the vouchers named by the post rows dated in the range (header and lines), those post
// rows, and the mark of exactly the documents they name.
int Remove_Shipment_GL_Postings(std::string_view session_id, std::string_view from_date,
                                std::string_view to_date);

// The three kinds in posting order.
const T_Ship_Post_Kind (&Ship_Post_Kinds())[3];

// 0 when the document may be changed or deleted; -1 (after telling why) when it is posted to
// the ledger: its posting must be removed first.
int Check_Shipment_Doc_Not_Posted(std::string_view session_id, std::string_view trans_type,
                                  std::string_view doc_no, T_Language language);

}  // namespace qzv
