// The status moves a shipment makes by the status-change documents: one row per document kind
// saying which shipments it takes (Accepts, the grid's validation), which its pick list offers
// (Offers), what saving the document writes into its shipments and what deleting it writes back.
// The undo of a move is a fixed state, not the state the shipment had before.
//
// Every write goes through Save_Ship_Move / Delete_Ship_Move inside the caller's save
// transaction. Each shipment's row is locked and checked before it is written, so a document
// never overwrites a move another document made since its shipments were validated: a shipment
// new to the document must still meet Accepts, one the document already held must still be in
// the state this move gave it. A shipment that fails answers the message of its status.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qzv {

class O_Flds;

enum class T_Ship_Move_Kind {
    Delivery,
    Return_Delivery,
    Payment,
    Cancel,
    Branch_Receipt,
    Branch_Delivery,
    Branch_Return,
    Branch_Payment,
    Branch_Out,
    Branch_Back,
    Hold,
    Release,
    Review,
};

// A condition over a shipment row: its status among (or, with Status_Not, outside) a list of
// codes separated by ","; the void, held and receiver tests.
enum class T_Ship_Void_Test { None, Below_1, Is_0 };
enum class T_Ship_Held_Test { None, Not_Held, Held };
enum class T_Ship_Receiver_Test { None, Receiver, Br_Receiver };
struct T_Ship_Move_Cond {
    std::string_view Statuses = {};
    bool Status_Not = false;
    T_Ship_Void_Test Void = T_Ship_Void_Test::None;
    T_Ship_Held_Test Held = T_Ship_Held_Test::None;
    T_Ship_Receiver_Test Receiver = T_Ship_Receiver_Test::None;
};

// What a write puts into a column: a fixed code, a value of the document, another column of the
// shipment, or empty (NULL for a date, 0 for a number, "" for a text).
enum class T_Ship_Move_Source { Code, Doc_Date, Receiver, Sm, ARemarks, LRemarks, Column, Empty };
enum class T_Ship_Col_Kind { Text, Date, Number };
struct T_Ship_Move_Set {
    std::string_view Column;
    T_Ship_Move_Source Source;
    std::string_view Code = {};  // the code, or the column's name for Column
    T_Ship_Col_Kind Col_Kind = T_Ship_Col_Kind::Text;
};

struct T_Ship_Move {
    T_Ship_Move_Kind Kind;
    std::string_view Form_Id;
    std::string_view Dict_Id;
    std::string_view Trans_Type;
    T_Ship_Move_Cond Accepts;
    T_Ship_Move_Cond Offers;
    // No pick list (the document is filled by its own button).
    bool Has_Offers = true;
    std::span<const T_Ship_Move_Set> After_Save;
    std::span<const T_Ship_Move_Set> After_Delete;
};

// The table, one row per kind in the order of T_Ship_Move_Kind.
std::span<const T_Ship_Move> Ship_Moves();
const T_Ship_Move& Ship_Move(T_Ship_Move_Kind kind);
// The row of a form id, or of a TRANS_TYPE; none when no row has it.
const T_Ship_Move* Find_Ship_Move_By_Form(std::string_view form_id);
const T_Ship_Move* Find_Ship_Move_By_Trans_Type(std::string_view trans_type);

// The values of the document a move writes.
struct T_Ship_Move_Doc {
    std::string Date;  // "yyyy-mm-dd"
    std::string Receiver;
    std::string Sm;
    std::string ARemarks;
    std::string LRemarks;
};

// The SQL condition of a row's condition over the table alias with its point ("A.") or empty,
// with the document's receiver; "1=1" for no condition at all.
std::string Ship_Move_Condition(const T_Ship_Move_Cond& cond, std::string_view alias,
                                std::string_view receiver);
std::string Ship_Move_Accepts_Filter(const T_Ship_Move& move, std::string_view alias,
                                     std::string_view receiver);
std::string Ship_Move_Offers_Filter(const T_Ship_Move& move, std::string_view alias,
                                    std::string_view receiver);

// The grid's validation of one shipment: 0 when the shipment exists and meets Accepts; -1225
// when it has no row; -1108 when it is outside the condition.
int Check_Ship_Move_Shipment(std::string_view session_id, const T_Ship_Move& move,
                             std::string_view receiver, std::string_view shipment_id);

// A condition a written shipment must meet (SQL over the alias "A."), with its status part alone,
// which tells the message of a refusal; "1=1" for none.
struct T_Ship_Lock_Cond {
    std::string Whole, Status;
};
// Locks the shipment's row for the caller's transaction and reads SHIPMENT_STATUS and
// SHIPMENT_AMOUNT into `row`: 0 when it meets the condition; -1225 without a row; else the
// Shipment_Status_Message of its status when the status part fails and that gives one, -1108
// otherwise.
int Lock_Shipment_If(std::string_view session_id, std::string_view shipment_id,
                     const T_Ship_Lock_Cond& condition, O_Flds& row);

// Saving a document. `stored` lists the shipments of the document as it was stored (empty for a
// new one), `grid` those it holds now. An empty grid is refused with -1188. The shipments the
// stored document listed and the grid no longer does take the after-delete writes; the grid's
// shipments take the after-save writes. Each shipment is locked and checked first: one new to
// the document must meet Accepts, one already listed must be in the state the move gave it
// (resp., for the removed ones, too). A failing shipment stops: with Shipment_Status_Message of
// its status when its status is what fails and that gives a message, else -1108; -1225 for a
// shipment without a row. The first error is answered; the caller's transaction rolls back what
// was written before it.
int Save_Ship_Move(std::string_view session_id, const T_Ship_Move& move, const T_Ship_Move_Doc& doc,
                   const std::vector<std::string>& stored, const std::vector<std::string>& grid);
// Deleting a document: the after-delete writes to its stored shipments, each checked to be in
// the state the move gave it, as above.
int Delete_Ship_Move(std::string_view session_id, const T_Ship_Move& move,
                     const T_Ship_Move_Doc& doc, const std::vector<std::string>& stored);

// The shipments of a stored status-change document (DS_SHIPMENT_TRANS_DETAIL_TBL rows of the
// TRANS_TYPE and number), in counter order, trimmed, blank ones left out. The read's code.
int Get_Ship_Move_Shipments(std::string_view session_id, std::string_view trans_type,
                            std::string_view trans_no, std::vector<std::string>& shipments);

}  // namespace qzv
