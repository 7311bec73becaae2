// The shipment status moves.
#include "shipments/shipment_moves.h"

#include <algorithm>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/db_kinds.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "shipments/shipment_codes.h"

namespace qzv {

namespace {

// Joins a condition to the ones before it with " And ".
void And_Ship_Cond(std::string& condition, const std::string& more) {
    // The first condition stands alone, without a leading " And ". A condition containing Or must
    // arrive in brackets, or the joined text would group differently.
    condition = condition.empty() ? more : condition + " And " + more;
}

using enum T_Ship_Move_Source;
using T_Void = T_Ship_Void_Test;
using T_Held = T_Ship_Held_Test;
using T_Recv = T_Ship_Receiver_Test;

// The columns a delivery writes to the shipment. Delivery_Delete empties the same ones, so a
// column added here needs its counterpart there.
constexpr T_Ship_Move_Set Delivery_Save[] = {
    {"SHIPMENT_STATUS", Code, "3"}, {"DLV_DATE", Doc_Date, {}, T_Ship_Col_Kind::Date},
    {"RECEIVER", Receiver},         {"DS_SM", Sm},
    {"DLV_AREMARKS", ARemarks},     {"DLV_LREMARKS", LRemarks}};
// The status written back is fixed, not remembered: a shipment delivered from 6 goes to 2, like
// one delivered from 2.
constexpr T_Ship_Move_Set Delivery_Delete[] = {{"SHIPMENT_STATUS", Code, "2"},
                                               {"DLV_DATE", Empty, {}, T_Ship_Col_Kind::Date},
                                               {"RECEIVER", Empty},
                                               {"DS_SM", Empty},
                                               {"DLV_AREMARKS", Empty},
                                               {"DLV_LREMARKS", Empty}};
// The writes that set just a status are shared between moves: Status_6 ends both Return_Delivery
// and Branch_Back, and Status_702 undoes both Branch_Return and Branch_Payment. Changing one
// changes each move that names it.
constexpr T_Ship_Move_Set Status_3[] = {{"SHIPMENT_STATUS", Code, "3"}};
constexpr T_Ship_Move_Set Status_6[] = {{"SHIPMENT_STATUS", Code, "6"}};
constexpr T_Ship_Move_Set Status_1[] = {{"SHIPMENT_STATUS", Code, "1"}};
constexpr T_Ship_Move_Set Status_9[] = {{"SHIPMENT_STATUS", Code, "9"}};
constexpr T_Ship_Move_Set Status_701[] = {{"SHIPMENT_STATUS", Code, "701"}};
constexpr T_Ship_Move_Set Status_702[] = {{"SHIPMENT_STATUS", Code, "702"}};
constexpr T_Ship_Move_Set Status_703[] = {{"SHIPMENT_STATUS", Code, "703"}};
constexpr T_Ship_Move_Set Status_704[] = {{"SHIPMENT_STATUS", Code, "704"}};
constexpr T_Ship_Move_Set Status_705[] = {{"SHIPMENT_STATUS", Code, "705"}};
// For a Column source the third value is no code but the name of the shipment column to copy: the
// paid amount becomes the SHIPMENT_AMOUNT read under the lock.
constexpr T_Ship_Move_Set Payment_Save[] = {
    {"SHIPMENT_STATUS", Code, "4"},
    {"PAID_AMOUNT", Column, "SHIPMENT_AMOUNT", T_Ship_Col_Kind::Number}};
constexpr T_Ship_Move_Set Payment_Delete[] = {{"SHIPMENT_STATUS", Code, "3"},
                                              {"PAID_AMOUNT", Empty, {}, T_Ship_Col_Kind::Number}};
constexpr T_Ship_Move_Set Br_Receipt_Save[] = {{"SHIPMENT_STATUS", Code, "701"},
                                               {"BR_DLV_AREMARKS", ARemarks}};
constexpr T_Ship_Move_Set Br_Receipt_Delete[] = {{"SHIPMENT_STATUS", Code, "3"},
                                                 {"BR_DLV_AREMARKS", Empty}};
// BR_RECEIVER written here is what the Branch_Return move later compares with its own receiver,
// just as RECEIVER from a delivery is compared by Return_Delivery and Payment.
constexpr T_Ship_Move_Set Br_Delivery_Save[] = {
    {"SHIPMENT_STATUS", Code, "702"}, {"BR_RECEIVER", Receiver}, {"BR_DLV_AREMARKS", ARemarks}};
constexpr T_Ship_Move_Set Br_Delivery_Delete[] = {
    {"SHIPMENT_STATUS", Code, "701"}, {"BR_RECEIVER", Empty}, {"BR_DLV_AREMARKS", Empty}};
// Holding and releasing change HELD alone and leave the status as it is; each is the undo of the
// other.
constexpr T_Ship_Move_Set Held_1[] = {{"HELD", Code, "1"}};
constexpr T_Ship_Move_Set Held_0[] = {{"HELD", Code, "0"}};

// Each row ties a form and a transaction type to the conditions a shipment must meet and to the
// writes that make and undo the move. Rows have to follow the order of T_Ship_Move_Kind, because
// Ship_Move uses the kind as the index. The accepting and offering conditions have the same shape,
// so the compiler would not notice them swapped.
constexpr T_Ship_Move Moves[] = {
    {T_Ship_Move_Kind::Delivery,
     "T_DS_SHIPMENT_DLV",
     "DS_SHIPMENT_DLV",
     "DLV",
     {"2,6", false, T_Void::Below_1, T_Held::Not_Held},
     {"2,6", false, T_Void::Is_0, T_Held::Not_Held},
     true,
     Delivery_Save,
     Delivery_Delete},
    {T_Ship_Move_Kind::Return_Delivery,
     "T_DS_SHIPMENT_RET_DLV",
     "DS_SHIPMENT_RET_DLV",
     "RET_DLV",
     {"3", false, T_Void::None, T_Held::None, T_Recv::Receiver},
     {"3", false, T_Void::None, T_Held::None, T_Recv::Receiver},
     true,
     Status_6,
     Status_3},
    {T_Ship_Move_Kind::Payment,
     "T_DS_SHIPMENT_PAYMENT",
     "AR_PAYMENT_RECEIPT",
     "DS_SHIPMENT_PAYMENT",
     {"3", false, T_Void::Is_0, T_Held::None, T_Recv::Receiver},
     {"3", false, T_Void::Is_0, T_Held::None, T_Recv::Receiver},
     true,
     Payment_Save,
     Payment_Delete},
    {T_Ship_Move_Kind::Cancel,
     "T_DS_SHIPMENT_CANCEL",
     "DS_SHIPMENT_CANCEL",
     "DS_SHIPMENT_CANCEL",
     {"9,4", true, T_Void::Below_1},
     {"9,4", true, T_Void::Below_1},
     true,
     Status_9,
     Status_1},
    {T_Ship_Move_Kind::Branch_Receipt,
     "T_DS_SHIPMENT_BR_RCV",
     "DS_SHIPMENT_BR_RCV",
     "DS_SHIPMENT_BR_RCV",
     {"3", false, T_Void::Below_1},
     {"3", false, T_Void::Is_0},
     true,
     Br_Receipt_Save,
     Br_Receipt_Delete},
    {T_Ship_Move_Kind::Branch_Delivery,
     "T_DS_SHIPMENT_BR_DLV",
     "DS_SHIPMENT_BR_DLV",
     "DS_SHIPMENT_BR_DLV",
     {"701,704", false, T_Void::Below_1},
     {"701,704", false, T_Void::Is_0},
     true,
     Br_Delivery_Save,
     Br_Delivery_Delete},
    {T_Ship_Move_Kind::Branch_Return,
     "T_DS_SHIPMENT_BR_RET_DLV",
     "DS_SHIPMENT_BR_RET",
     "DS_SHIPMENT_BR_RET",
     {"702", false, T_Void::None, T_Held::None, T_Recv::Br_Receiver},
     {"702", false, T_Void::None, T_Held::None, T_Recv::Br_Receiver},
     true,
     Status_704,
     Status_702},
    {T_Ship_Move_Kind::Branch_Payment,
     "T_DS_SHIPMENT_BR_PAY",
     "DS_SHIPMENT_BR_PAY",
     "DS_SHIPMENT_BR_PAY",
     {"702,704", false, T_Void::Below_1},
     {"702,704", false, T_Void::Is_0},
     true,
     Status_703,
     Status_702},
    {T_Ship_Move_Kind::Branch_Out,
     "T_DS_SHIPMENT_BR_OUT",
     "DS_SHIPMENT_BR_OUT",
     "DS_SHIPMENT_BR_OUT",
     {"704"},
     {"704"},
     true,
     Status_705,
     Status_704},
    {T_Ship_Move_Kind::Branch_Back,
     "T_DS_SHIPMENT_BR_BACK",
     "DS_SHIPMENT_BR_BACK",
     "DS_SHIPMENT_BR_BACK",
     {"705"},
     {"705"},
     true,
     Status_6,
     Status_705},
    {T_Ship_Move_Kind::Hold,
     "T_DS_SHIPMENT_HELD",
     "DS_SHIP_HELD",
     "DS_SHIP_HELD",
     {"3", true, T_Void::Below_1, T_Held::Not_Held},
     {"3", true, T_Void::Below_1, T_Held::Not_Held},
     true,
     Held_1,
     Held_0},
    {T_Ship_Move_Kind::Release,
     "T_DS_SHIPMENT_UNHELD",
     "DS_SHIP_UNHELD",
     "DS_SHIP_UNHELD",
     {{}, false, T_Void::None, T_Held::Held},
     {{}, false, T_Void::Below_1, T_Held::Held},
     true,
     Held_0,
     Held_1},
    {T_Ship_Move_Kind::Review,
     "T_DS_SHIPMENT_REVIEW",
     "DS_SHIPMENT_REVIEW",
     "DS_SHIPMENT_REVIEW",
     {"3", false, T_Void::None, T_Held::Not_Held, T_Recv::Receiver},
     {},
     false,
     {},
     {}},
};

// Turns "2,6" into the literal of 2, a comma and the literal of 6. Pieces are not trimmed, and an
// empty text would still give one empty literal, which is why the caller tests for an empty list
// first.
std::string Move_Status_List(std::string_view statuses) {
    std::string list;
    std::size_t from = 0;
    while (from <= statuses.size()) {
        // The last piece has no comma, so find gives npos and min brings it down to the text's
        // length. Without that, npos + 1 would wrap to 0 and the loop would start over without
        // end.
        const std::size_t comma = std::min(statuses.find(',', from), statuses.size());
        list += (list.empty() ? "" : ",") + Sql_Text_Literal(statuses.substr(from, comma - from));
        from = comma + 1;
    }
    return list;
}

// The condition a shipment the document already listed must meet: the state its after-save
// writes gave it (status and flags; the other columns may have been edited since).
T_Ship_Lock_Cond State_Given_Condition(const T_Ship_Move& move) {
    T_Ship_Lock_Cond cond;
    for (const T_Ship_Move_Set& set : move.After_Save) {
        // Only fixed codes can be tested later. For Delivery this leaves status 3 as the whole
        // condition; for Hold it leaves HELD = 1, with no status test.
        if (set.Source != Code) continue;
        const std::string test =
            "A." + std::string(set.Column) + " = " + Sql_Text_Literal(set.Code);
        And_Ship_Cond(cond.Whole, test);
        // The status test is also kept by itself, so that Lock_Shipment_If can tell a wrong status
        // from another unmet condition.
        if (set.Column == "SHIPMENT_STATUS") cond.Status = test;
    }
    // A move that writes no code, such as Review, still needs valid SQL inside "case when", so an
    // always true test stands in.
    if (cond.Whole.empty()) cond.Whole = "1=1";
    if (cond.Status.empty()) cond.Status = "1=1";
    return cond;
}

// The first part is the full accepting condition with the receiver; the second is built from the
// status list alone, so that a refusal can be explained by the status when that is the cause.
T_Ship_Lock_Cond Accepts_Condition(const T_Ship_Move& move, std::string_view receiver) {
    return {Ship_Move_Accepts_Filter(move, "A.", receiver),
            Ship_Move_Condition({move.Accepts.Statuses, move.Accepts.Status_Not}, "A.", "")};
}

// The value a write puts into its column.
void Add_Move_Value(const T_Ship_Move_Set& set, const T_Ship_Move_Doc& doc, const O_Flds& row,
                    O_Flds& fields) {
    // Works in two steps: the source picks a text, then the column kind decides the field type it
    // is stored as.
    const std::string column(set.Column);
    std::string text;
    switch (set.Source) {
        case Code:
            text = std::string(set.Code);
            break;
        case Doc_Date:
            text = doc.Date;
            break;
        case Receiver:
            text = doc.Receiver;
            break;
        case Sm:
            text = doc.Sm;
            break;
        case ARemarks:
            text = doc.ARemarks;
            break;
        case LRemarks:
            text = doc.LRemarks;
            break;
        // The value comes from the row Lock_Shipment_If has read, so a column named here must be
        // in that select, which holds SHIPMENT_STATUS and SHIPMENT_AMOUNT. It is stored as a
        // number whatever the column kind says, hence the return.
        case Column:
            fields.Add_Num_Fld(column, Str_To_Num(row.AsText(set.Code)));
            return;
        // The text stays empty, and the column kind below turns it into an empty value of the
        // right type.
        case Empty:
            break;
    }
    switch (set.Col_Kind) {
        case T_Ship_Col_Kind::Date:
            // Covers both a date being cleared and a document without a date: the field is added
            // as an empty date, so the update still writes the column.
            if (Is_Empty_Text(text))
                fields.Add_empty_Fld(column, IS_DATE);
            else
                fields.Add_Date_Fld(column, text);
            break;
        case T_Ship_Col_Kind::Number:
            fields.Add_Num_Fld(column, Str_To_Num(text));
            break;
        case T_Ship_Col_Kind::Text:
            fields.Add_Text_Fld(column, text);
            break;
    }
}

// Locks and tests the shipment, then writes all columns of the move in one audited update. A row
// lock lasts until its transaction ends, so the test and the update have to run in the same
// transaction for the tested state to still hold at the write.
int Write_Ship_Move(std::string_view session_id, std::span<const T_Ship_Move_Set> writes,
                    const T_Ship_Move_Doc& doc, std::string_view shipment_id,
                    const T_Ship_Lock_Cond& condition) {
    O_Flds row;
    if (const int result = Lock_Shipment_If(session_id, shipment_id, condition, row); result != 0)
        return result;
    // A move without writes, such as Review, still locks and tests each shipment, and then stops
    // here.
    if (writes.empty()) return 0;
    O_Flds fields, keys;
    for (const T_Ship_Move_Set& set : writes) Add_Move_Value(set, doc, row, fields);
    keys.Add_Text_Fld("DS_SHIPMENT", Trim_Text(shipment_id));
    return Update_Recs_Audit(session_id, "DS_SHIPMENT_TBL", &keys, 0, nullptr, fields, "");
}

// Both sides are trimmed, so "12 " and "12" are the same shipment. Two blank ids would match as
// well, which is why callers drop blanks before asking.
bool Lists_Shipment(const std::vector<std::string>& shipments, std::string_view id) {
    const std::string wanted = Trim_Text(id);
    return std::any_of(shipments.begin(), shipments.end(),
                       [&](const std::string& s) { return Trim_Text(s) == wanted; });
}

}  // namespace

std::span<const T_Ship_Move> Ship_Moves() { return Moves; }

// No bounds or kind check is made: the row is right only while the enumerators count from 0 in the
// table's order.
const T_Ship_Move& Ship_Move(T_Ship_Move_Kind kind) { return Moves[static_cast<int>(kind)]; }

const T_Ship_Move* Find_Ship_Move_By_Form(std::string_view form_id) {
    for (const T_Ship_Move& move : Moves)
        if (Same_Text(move.Form_Id, form_id)) return &move;
    return nullptr;
}

// Gives a null pointer for an unknown type, so the caller has to test it. The type asked for is
// trimmed, but letter case counts.
const T_Ship_Move* Find_Ship_Move_By_Trans_Type(std::string_view trans_type) {
    for (const T_Ship_Move& move : Moves)
        if (move.Trans_Type == Trim_View(trans_type)) return &move;
    return nullptr;
}

// The alias brings its own dot, as in "A.". For statuses "2,6" with Below_1 and Not_Held the
// result reads (A.SHIPMENT_STATUS In (2,6) And A.VOID < 1 And (A.HELD < 1 Or A.HELD Is Null)),
// with the values as text literals.
std::string Ship_Move_Condition(const T_Ship_Move_Cond& cond, std::string_view alias,
                                std::string_view receiver) {
    const std::string a(alias);
    std::string condition;
    if (!cond.Statuses.empty())
        condition = a + "SHIPMENT_STATUS" + (cond.Status_Not ? " Not In (" : " In (") +
                    Move_Status_List(cond.Statuses) + ")";
    // Both void tests leave a NULL VOID out, as SQL comparisons do.
    if (cond.Void == T_Void::Below_1)
        And_Ship_Cond(condition, a + "VOID < " + Sql_Text_Literal("1"));
    else if (cond.Void == T_Void::Is_0)
        And_Ship_Cond(condition, a + "VOID = " + Sql_Text_Literal("0"));
    // Unlike the void tests, a NULL HELD counts as not held. The inner brackets keep the Or from
    // splitting the conditions joined around it.
    if (cond.Held == T_Held::Not_Held)
        And_Ship_Cond(condition,
                      "(" + a + "HELD < " + Sql_Text_Literal("1") + " Or " + a + "HELD Is Null)");
    else if (cond.Held == T_Held::Held)
        And_Ship_Cond(condition, a + "HELD = " + Sql_Text_Literal("1"));
    // Limits the move to shipments whose stored receiver is the given one. RECEIVER serves the
    // main delivery and BR_RECEIVER the branch delivery.
    if (cond.Receiver != T_Recv::None)
        And_Ship_Cond(condition,
                      a + (cond.Receiver == T_Recv::Receiver ? "RECEIVER" : "BR_RECEIVER") + " = " +
                          Sql_Text_Literal(Trim_Text(receiver)));
    // The outer brackets let callers join the text to other conditions; with no test set, "1=1"
    // keeps it usable there and in "case when".
    return condition.empty() ? "1=1" : "(" + condition + ")";
}

std::string Ship_Move_Accepts_Filter(const T_Ship_Move& move, std::string_view alias,
                                     std::string_view receiver) {
    return Ship_Move_Condition(move.Accepts, alias, receiver);
}

std::string Ship_Move_Offers_Filter(const T_Ship_Move& move, std::string_view alias,
                                    std::string_view receiver) {
    return Ship_Move_Condition(move.Offers, alias, receiver);
}

// The database evaluates the condition itself, so this check and the save use the same SQL text. A
// shipment that does not exist gives the read's code, and an unmet condition gives -1108. Nothing
// is locked here, so the state may change afterwards, and Save_Ship_Move tests again under the
// lock.
int Check_Ship_Move_Shipment(std::string_view session_id, const T_Ship_Move& move,
                             std::string_view receiver, std::string_view shipment_id) {
    T_Sql_Params params;
    const Text_Lines lines{"Select case when " + Ship_Move_Accepts_Filter(move, "A.", receiver) +
                               " then 1 else 0 end AS MOVE_OK",
                           "From &DS_SHIPMENT_TBL A",
                           "Where A.DS_SHIPMENT = " + params.Add(IS_TEXT, Trim_Text(shipment_id))};
    O_Flds row;
    if (const int result = Get_Sql_Rec(session_id, lines, nullptr, row, &params); result != 0)
        return result;
    return Str_To_Num(row.AsText("MOVE_OK")) == 1 ? 0 : -1108;
}

int Lock_Shipment_If(std::string_view session_id, std::string_view shipment_id,
                     const T_Ship_Lock_Cond& condition, O_Flds& row) {
    T_Sql_Params params;
    // The tests sit in the select list and not in Where, so a refused shipment still returns its
    // row. That keeps "not found" apart from "refused" and supplies the status for the message.
    const Text_Lines lines{
        "Select A.SHIPMENT_STATUS, A.SHIPMENT_AMOUNT,",
        "       case when " + condition.Whole + " then 1 else 0 end AS MOVE_OK,",
        "       case when " + condition.Status + " then 1 else 0 end AS STATUS_OK",
        "From &DS_SHIPMENT_TBL A",
        "Where A.DS_SHIPMENT = " + params.Add(IS_TEXT, Trim_Text(shipment_id)) +
            Sql_Row_Lock_Clause(Driver_Kind_Name(Get_Session_Native_Driver(session_id)))};
    if (const int result = Get_Sql_Rec(session_id, lines, nullptr, row, &params); result != 0)
        return result;
    if (Str_To_Num(row.AsText("MOVE_OK")) == 1) return 0;
    // The status is right but something else is not, so a status message would mislead. A Payment
    // on a shipment at 3 with another receiver ends here with -1108.
    if (Str_To_Num(row.AsText("STATUS_OK")) == 1) return -1108;
    // The status itself is the obstacle, so its own message is given: a Payment on a shipment
    // already at 4 gets the one for 4. A status without a message, shown by 0, falls back to
    // -1108.
    const int message =
        Shipment_Status_Message(static_cast<int>(Str_To_Num(row.AsText("SHIPMENT_STATUS"))));
    return message != 0 ? message : -1108;
}

// Compares the document's stored shipments with the grid. With stored 1 and 2 and a grid of 2, 3,
// 3 and a blank line, 1 is undone, 2 is written again and 3 is taken in. The first failure ends
// the work with earlier shipments already written, so the caller has to run it in a transaction it
// can roll back.
int Save_Ship_Move(std::string_view session_id, const T_Ship_Move& move, const T_Ship_Move_Doc& doc,
                   const std::vector<std::string>& stored, const std::vector<std::string>& grid) {
    std::vector<std::string> shipments;
    for (const std::string& id : grid)
        if (!Is_Empty_Text(id) && !Lists_Shipment(shipments, id)) shipments.push_back(id);
    // An empty grid is refused before anything is written, so saving cannot serve to undo a whole
    // document; Delete_Ship_Move does that.
    if (shipments.empty()) return -1188;
    const T_Ship_Lock_Cond given = State_Given_Condition(move);
    // Shipments dropped from the grid are undone first, and only while they are still in the state
    // this move gave them.
    for (const std::string& id : stored) {
        if (Is_Empty_Text(id) || Lists_Shipment(shipments, id)) continue;
        if (const int result = Write_Ship_Move(session_id, move.After_Delete, doc, id, given);
            result != 0)
            return result;
    }
    const T_Ship_Lock_Cond accepts = Accepts_Condition(move, doc.Receiver);
    for (const std::string& id : shipments) {
        // A shipment already on the document has left the accepting state: after a delivery it
        // stands at 3, while Delivery accepts 2 or 6. It is therefore tested against the state the
        // move gave it, and just the new ones against the accepting condition.
        const T_Ship_Lock_Cond& condition = Lists_Shipment(stored, id) ? given : accepts;
        if (const int result = Write_Ship_Move(session_id, move.After_Save, doc, id, condition);
            result != 0)
            return result;
    }
    return 0;
}

// Undoes the move for each stored shipment still in the state it gave. If a delivered shipment has
// since been paid and stands at 4, deleting the delivery is refused, so later moves have to be
// undone first.
int Delete_Ship_Move(std::string_view session_id, const T_Ship_Move& move,
                     const T_Ship_Move_Doc& doc, const std::vector<std::string>& stored) {
    const T_Ship_Lock_Cond given = State_Given_Condition(move);
    // The list should name a shipment once: after the first undo a delivery's shipment stands at
    // 2, and a second pass would fail the test for 3.
    for (const std::string& id : stored) {
        if (Is_Empty_Text(id)) continue;
        if (const int result = Write_Ship_Move(session_id, move.After_Delete, doc, id, given);
            result != 0)
            return result;
    }
    return 0;
}

// Gives the shipments in the order of the document's lines, without blank ones. To serve as the
// stored list of a save, it has to be read before those lines are replaced, since afterwards the
// dropped shipments can no longer be found.
int Get_Ship_Move_Shipments(std::string_view session_id, std::string_view trans_type,
                            std::string_view trans_no, std::vector<std::string>& shipments) {
    shipments.clear();
    const Text_Lines lines{"Select DS_SHIPMENT From &DS_SHIPMENT_TRANS_DETAIL_TBL",
                           "Where TRANS_TYPE = " + Sql_Text_Literal(Trim_Text(trans_type)) +
                               " And DS_SHIPMENT_TRANS = " + Sql_Text_Literal(Trim_Text(trans_no)),
                           "Order By COUNTER"};
    O_Data_Table rows;
    if (const int result = Sql_Lines_To_Data_Table(session_id, lines, rows); result != 0)
        return result;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        std::string id = Trim_Text(rows.Get_Cell_AsText("DS_SHIPMENT", row));
        if (!id.empty()) shipments.push_back(std::move(id));
    }
    return 0;
}

}  // namespace qzv
