// The numbered message lists of the direct-selling program: the stock messages (1000 + n), the
// sales messages (1200 + n), the direct-selling messages (20000 + n), the ledger's
// analysis-id messages (66, 67), the failed shipment print mark (63) and the return invoices'
// own (410), each with an Arabic and a Latin text. They sit on the module's system data module as
// numbered-message components, and the module's registration enters them into the message table.
#pragma once

namespace qzv {

class TDLLModule;

// The message after a print mark of a shipment that failed (the ledger's range).
constexpr int Msg_Shipment_Not_Marked_Printed = 63;

// Offsets of the three lists.
constexpr int Stock_Message_Offset = 1000;
constexpr int Sales_Message_Offset = 1200;
constexpr int DS_Message_Offset = 20000;

// Places the three lists on the data module (call once, before the module registers).
void Add_DS_Message_Lists(TDLLModule& module);

}  // namespace qzv
