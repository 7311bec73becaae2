// The status-change document forms as data and the rules of their grid.
#include "shipments/shipment_status_docs.h"

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"

namespace qzv {

namespace {

using K = T_Ship_Move_Kind;
using V = T_Ship_Void_Test;
using H = T_Ship_Held_Test;
using R = T_Ship_Receiver_Test;

constexpr int Branch_Payment_Short = 378;

// Each entry names only what differs from the defaults of T_Status_Doc_Member, so Cancel and Hold,
// which give no Fill, have Has_Fill false. Inside Fill the values are, in order, whether there is
// a fill, its condition, and whether each listed row is validated. The designated names must
// follow the order of the struct's fields or the table does not compile. Callers see the entries
// in this order through Status_Doc_Members.
constexpr T_Status_Doc_Member Status_Doc_Table[] = {
    {.Kind = K::Delivery,
     .Class_Name = "TT_DS_SHIPMENT_DLV",
     .Has_Receiver = true,
     .Remarks_Stored = true,
     .Program_Items = true,
     .Fill = {true, {"2", false, V::Below_1, H::Not_Held}, true}},
    {.Kind = K::Return_Delivery,
     .Class_Name = "TT_DS_SHIPMENT_RET_DLV",
     .Has_Receiver = true,
     .Receiver_Must_Exist = true,
     .Program_Items = true,
     .Fill = {true, {"3", false, V::None, H::None, R::Receiver}, false},
     .Read_Only_Once_Loaded = true},
    {.Kind = K::Cancel, .Class_Name = "TT_DS_SHIPMENT_CANCEL"},
    {.Kind = K::Branch_Receipt, .Class_Name = "TT_DS_SHIPMENT_BR_RCV", .Fill = {true, {"3"}, true}},
    {.Kind = K::Branch_Delivery,
     .Class_Name = "TT_DS_SHIPMENT_BR_DLV",
     .Has_Receiver = true,
     .Remarks_Stored = true,
     .Fill = {true, {"701"}, true}},
    {.Kind = K::Branch_Return,
     .Class_Name = "TT_DS_SHIPMENT_BR_RET_DLV",
     .Has_Receiver = true,
     .Receiver_Must_Exist = true,
     .Remarks_Stored = true,
     .Fill = {true, {"702", false, V::None, H::None, R::Br_Receiver}, false},
     .Read_Only_Once_Loaded = true},
    {.Kind = K::Branch_Payment,
     .Class_Name = "TT_DS_SHIPMENT_BR_PAY",
     .Has_Receiver = true,
     .Remarks_Stored = true,
     .Fill = {true, {"702"}, true},
     .Has_Net_Val = true},
    {.Kind = K::Branch_Out,
     .Class_Name = "TT_DS_SHIPMENT_BR_OUT",
     .Has_Receiver = true,
     .Receiver_Must_Exist = true,
     .Remarks_Stored = true,
     .Fill = {true, {"704"}, false},
     .Read_Only_Once_Loaded = true},
    // Back at head office: the receiver is never shown, stored or filled, so neither its fill
    // nor its pick list asks for one.
    {.Kind = K::Branch_Back,
     .Class_Name = "TT_DS_SHIPMENT_BR_BACK",
     .Has_Receiver = true,
     .Receiver_Hidden = true,
     .Remarks_Stored = true,
     .Program_Items = true,
     .Fill = {true, {"705"}, false},
     .Read_Only_Once_Loaded = true},
    {.Kind = K::Hold, .Class_Name = "TT_DS_SHIPMENT_HELD"},
    {.Kind = K::Release,
     .Class_Name = "TT_DS_SHIPMENT_UNHELD",
     .Fill = {true, {"", false, V::Below_1, H::Held}, false},
     .Has_Remove_Col = true},
    // The delivery review lists the courier's delivered shipments by its fill only.
    {.Kind = K::Review,
     .Class_Name = "TT_DS_SHIPMENT_Review",
     .Has_Receiver = true,
     .Remarks_Stored = true,
     .Fill = {true, {"3", false, V::None, H::Not_Held, R::Receiver}, false}},
};

// Gives one trimmed value per row in the order of the rows, so the Order By of a read carries over
// to the caller's list. Blanks and duplicates are kept.
std::vector<std::string> Status_Doc_Column(const O_Data_Table& rows, std::string_view column) {
    std::vector<std::string> values;
    for (int row = 0; row < rows.Rows_Count(); ++row)
        values.push_back(Trim_Text(rows.Get_Cell_AsText(column, row)));
    return values;
}

}  // namespace

// The span looks straight into the constant table, which lives as long as the program, so it may
// be kept and needs no release.
std::span<const T_Status_Doc_Member> Status_Doc_Members() { return Status_Doc_Table; }

// The answer points into the constant table and is not the caller's to free. It is null for a kind
// without an entry, such as the payment receipt, so test it unless the kind is known to be listed.
const T_Status_Doc_Member* Find_Status_Doc_Member(T_Ship_Move_Kind kind) {
    for (const T_Status_Doc_Member& member : Status_Doc_Table)
        if (member.Kind == kind) return &member;
    return nullptr;
}

std::string Status_Doc_Fill_Condition(const T_Status_Doc_Member& member, std::string_view alias,
                                      std::string_view receiver) {
    // "1=1" keeps the result usable after "Where" or between "And"s, so callers can join it
    // without asking first whether the member has a fill.
    if (!member.Fill.Has_Fill) return "1=1";
    return Ship_Move_Condition(member.Fill.Cond, alias, receiver);
}

// Joins the Delivery member's own fill condition with the typed bounds, so a change to that table
// entry changes this list too. The list is emptied first and filled only after a good read; after
// a failure it is empty, not left with old shipments.
int Read_Delivery_Fill(std::string_view session_id, const T_Delivery_Fill_Bounds& bounds,
                       std::vector<std::string>& shipments) {
    shipments.clear();
    // The pointer is used without a null test because Delivery has an entry in the table; taking
    // that entry out would break this line.
    const T_Status_Doc_Member& delivery = *Find_Status_Doc_Member(K::Delivery);
    // All four bounds are inclusive and stay in the statement even when a control is empty; an
    // empty one is compared like any other value. The receiver is passed empty because the
    // Delivery entry names no receiver test.
    const Text_Lines sql{
        "Select A.DS_SHIPMENT From &DS_SHIPMENT_TBL A",
        "Where " + Status_Doc_Fill_Condition(delivery, "A.", ""),
        "  And A.DOC_DATE >= :FROM_DATE And A.DOC_DATE <= :TO_DATE",
        "  And A.DS_SHIPMENT_ZONE >= :FROM_ZONE And A.DS_SHIPMENT_ZONE <= :TO_ZONE",
        "  And A.NO_OF_PACKING > 0",
        "Order By A.DS_SHIPMENT_PLACE, A.DS_SHIPMENT"};
    O_Flds params;
    params.Add_Text_Fld("FROM_DATE", bounds.From_Date);
    params.Add_Text_Fld("TO_DATE", bounds.To_Date);
    params.Add_Text_Fld("FROM_ZONE", bounds.From_Zone);
    params.Add_Text_Fld("TO_ZONE", bounds.To_Zone);
    O_Data_Table rows;
    const int result = Fast_Sql_To_Data_Table_Params(session_id, sql, &params, rows);
    if (result == 0) shipments = Status_Doc_Column(rows, "DS_SHIPMENT");
    return result;
}

// The status is read as a number, not compared as text: "3" is still open to change, while "4",
// "6" and "701" are locked.
bool Status_Doc_Row_Locked(std::string_view shipment_status) {
    return Text_To_Int(shipment_status) > 3;
}

// The two separating spaces are put in even when a part is empty, so a row with only a telephone
// of 123 gives " 123 ", with a space on each side.
std::string Shipment_Phones(std::string_view phone_notes, std::string_view telephone,
                            std::string_view requester_phone) {
    return Trim_Text(phone_notes) + " " + Trim_Text(telephone) + " " + Trim_Text(requester_phone);
}

std::string Shown_Area_Notes(std::string_view area_notes, std::string_view place_name) {
    return Is_Empty_Text(area_notes) ? std::string(place_name) : std::string(area_notes);
}

// The length is taken after trimming, so a note of "  ab  " counts as 2 and gives way to the
// distributor's address. A note that is long enough comes back as it was stored, outer spaces
// included.
std::string Shown_Address_Notes(std::string_view address_notes, std::string_view distr_address) {
    return Trim_View(address_notes).size() < 5 ? std::string(distr_address)
                                               : std::string(address_notes);
}

// Both sides are rounded before the comparison so that a remainder below a cent cannot refuse a
// payment: 100.004 against 100 gives 0, 100.01 against 100 gives 378. Paying more than the total
// is accepted.
int Check_Branch_Payment(long double shipments_total, long double net_val) {
    return Round_Num(2, shipments_total) > Round_Num(2, net_val) ? Branch_Payment_Short : 0;
}

// The `for_branch` choice sets the status, the receiver column and the ordering column, and the
// three belong together: "704" with BR_RECEIVER and place, or "6" with RECEIVER and zone. Column
// names come from literals here, while the status and receiver go in as bound values. A failed
// read leaves the list empty.
int Read_Returned_Shipments(std::string_view session_id, std::string_view receiver, bool for_branch,
                            std::vector<std::string>& shipments) {
    shipments.clear();
    const Text_Lines sql{"Select DS_SHIPMENT From &DS_SHIPMENT_TBL",
                         std::string("Where SHIPMENT_STATUS = :STATUS And ") +
                             (for_branch ? "BR_RECEIVER" : "RECEIVER") + " = :RECEIVER",
                         std::string("Order By ") +
                             (for_branch ? "DS_SHIPMENT_PLACE" : "DS_SHIPMENT_ZONE") +
                             ", DS_SHIPMENT"};
    O_Flds params;
    params.Add_Text_Fld("STATUS", for_branch ? "704" : "6");
    params.Add_Text_Fld("RECEIVER", Trim_Text(receiver));
    O_Data_Table rows;
    const int result = Fast_Sql_To_Data_Table_Params(session_id, sql, &params, rows);
    if (result == 0) shipments = Status_Doc_Column(rows, "DS_SHIPMENT");
    return result;
}

// The return delivery has the limit "3"; every other kind given falls under "2". Because the limit
// is quoted, the database compares texts: "3" and "701" are above '2', "2" itself is not. The void
// and held tests are added by Ship_Move_Condition over the same alias.
std::string Request_Shipment_Filter(T_Ship_Move_Kind kind, std::string_view alias) {
    const std::string status = kind == K::Return_Delivery ? "3" : "2";
    return std::string(alias) + "SHIPMENT_STATUS > '" + status + "' And " +
           Ship_Move_Condition({"", false, V::Is_0, H::Not_Held}, alias, "");
}

// Finding no document is not a failure: the answer is 0 with `doc_no` empty, so a caller has to
// look at both.
int Find_Request_Document(std::string_view session_id, std::string_view trans_type,
                          std::string_view shipment, std::string& doc_no) {
    doc_no.clear();
    // The newest row comes first and only row 0 is used. The document number as last sort key
    // settles rows added at the same date and time, so repeated reads pick the same document.
    const Text_Lines sql{"Select DS_SHIPMENT_TRANS From &DS_SHIPMENT_TRANS_DETAIL_TBL",
                         "Where DS_SHIPMENT = :DS_SHIPMENT And TRANS_TYPE = :TRANS_TYPE",
                         "Order By ADD_DATE Desc, ADD_TIME Desc, DS_SHIPMENT_TRANS Desc"};
    O_Flds params;
    params.Add_Text_Fld("DS_SHIPMENT", Trim_Text(shipment));
    params.Add_Text_Fld("TRANS_TYPE", trans_type);
    O_Data_Table rows;
    const int result = Fast_Sql_To_Data_Table_Params(session_id, sql, &params, rows);
    if (result == 0 && rows.Rows_Count() > 0)
        doc_no = Trim_Text(rows.Get_Cell_AsText("DS_SHIPMENT_TRANS", 0));
    return result;
}

}  // namespace qzv
