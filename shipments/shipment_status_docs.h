// The status-change document forms as data: per member its header, its Fill button's condition
// and the rules that differ; and the rules of the family's grid: the delivery fill (bounds as
// typed, bound values), rows that can no longer change, the computed display columns, the branch
// payment check, the returned-shipment picker's list and the request by shipment. The moves
// themselves are those of shipments/shipment_moves.h.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shipments/shipment_moves.h"

namespace qzv {

// What the Fill button of a member lists, besides its order.
struct T_Status_Doc_Fill {
    bool Has_Fill = false;
    T_Ship_Move_Cond Cond = {};
    bool Validate_Rows = false;  // each listed row validated as a typed one
};

struct T_Status_Doc_Member {
    T_Ship_Move_Kind Kind;
    std::string_view Class_Name;
    bool Has_Receiver = false;
    bool Receiver_Must_Exist = false;
    bool Receiver_Hidden = false;  // never shown, stored or filled
    bool Remarks_Stored = false;
    bool Program_Items = false;
    T_Status_Doc_Fill Fill = {};
    bool Read_Only_Once_Loaded = false;
    bool Has_Net_Val = false;     // the branch payment's total paid
    bool Has_Remove_Col = false;  // the release's rows to leave out at save
};

// The members in the order of the moves, the payment receipt (a form of its own) left out, the
// delivery review last.
std::span<const T_Status_Doc_Member> Status_Doc_Members();
const T_Status_Doc_Member* Find_Status_Doc_Member(T_Ship_Move_Kind kind);

// The Fill condition of a member over the alias with its point ("A.") and the document's
// receiver; "1=1" without a condition.
std::string Status_Doc_Fill_Condition(const T_Status_Doc_Member& member, std::string_view alias,
                                      std::string_view receiver);

// The delivery fill's bounds as they stand in their controls, all four always applied.
struct T_Delivery_Fill_Bounds {
    std::string From_Date, To_Date, From_Zone, To_Zone;
};
// The shipments of status "2", not void, not held, with packages, within the bounds, ordered by
// place. The read's code.
int Read_Delivery_Fill(std::string_view session_id, const T_Delivery_Fill_Bounds& bounds,
                       std::vector<std::string>& shipments);

// A row whose shipment has moved on (status above 3 as a number) can be neither edited nor
// deleted.
bool Status_Doc_Row_Locked(std::string_view shipment_status);

// The computed display columns of a row.
std::string Shipment_Phones(std::string_view phone_notes, std::string_view telephone,
                            std::string_view requester_phone);
// An empty area note shows the place's name.
std::string Shown_Area_Notes(std::string_view area_notes, std::string_view place_name);
// An address note shorter than 5 characters shows the distributor's address.
std::string Shown_Address_Notes(std::string_view address_notes, std::string_view distr_address);

// The branch payment: 378 when the shipments' amounts come to more than the amount paid,
// compared at two decimals; else 0.
int Check_Branch_Payment(long double shipments_total, long double net_val);

// The returned-shipment picker's shipments: status "6" of the receiver ordered by zone, or for
// a branch status "704" of the branch receiver ordered by place. The read's code.
int Read_Returned_Shipments(std::string_view session_id, std::string_view receiver, bool for_branch,
                            std::vector<std::string>& shipments);

// The pick list of the request by shipment: shipments moved past the document's own status
// (above "2" for the delivery, above "3" for the delivery return, compared as texts), not void,
// not held; over the alias with its point.
std::string Request_Shipment_Filter(T_Ship_Move_Kind kind, std::string_view alias);

// The latest document of the kind that lists the shipment (by its rows' ADD_DATE and ADD_TIME);
// empty when none does. The read's code.
int Find_Request_Document(std::string_view session_id, std::string_view trans_type,
                          std::string_view shipment, std::string& doc_no);

}  // namespace qzv
