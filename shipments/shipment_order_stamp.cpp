// The order stamp of a sales-order shipment.
#include "shipments/shipment_order_stamp.h"

#include "core/text_basics.h"
#include "data/error_log.h"
#include "data/record_locks.h"

namespace qzv {

namespace {

// Decides whether a sales order may join a shipment, words the refusals, and manages the batch
// claim. The choice check calls none of the claiming code: Lock_Order_Stamp and Unlock_Order_Stamp
// are separate steps for the caller, so the lock's own answer still has to be heeded. Both treat a
// stamp without a code character as nothing to do. Recover_Order_Stamp rebuilds the batch from the
// order references when only the invoices are at hand.
constexpr std::string_view Order_Stamp_Dict = "ORDER_STAMP";

}  // namespace

T_Order_Stamp_Choice Check_Order_Stamp_Choice(std::string_view session_id,
                                              const t_ds_order_stamp_rec& shipment,
                                              const t_ds_order_stamp_rec& chosen,
                                              std::string_view so_serial_no, int so_invoices) {
    // A shipment that has its batch already takes the batch's orders (the order search offers
    // no other).
    if (Has_Code_Char(shipment.order_stamp)) return T_Order_Stamp_Choice::Accepted;
    // The in-use test comes before the batch rules, so an order whose batch is held answers In_Use
    // even if it would also fail one of them.
    if (Has_Code_Char(chosen.order_stamp)) {
        const int in_use =
            Check_Dict_Val_In_Use(session_id, Order_Stamp_Dict, chosen.order_stamp, Logic_True);
        if (in_use == -1160) return T_Order_Stamp_Choice::In_Use;
        if (in_use != 0) {
            Append_Err_Log_Line(
                session_id,
                "DB Error in check order serial in use for order serial " + chosen.order_stamp);
            return T_Order_Stamp_Choice::Check_Failed;
        }
    }
    // Only a shipment without a usable stamp gets here, so max_order alone tells whether it is
    // bound to a batch size. A trimmed serial of five characters or fewer counts as no serial:
    // "12345" is refused, "123456" goes on to the next test.
    if (shipment.max_order > 0) {
        if (Trim_Text(so_serial_no).size() <= 5) return T_Order_Stamp_Choice::Without_Bulk;
        if (chosen.order_stamp != shipment.order_stamp)
            return T_Order_Stamp_Choice::Ref_Not_Matched;
    } else if (so_invoices > 0 && chosen.max_order > 0) {
        // A shipment that already holds 2 plain sales-order invoices refuses an order with
        // max_order 3; with so_invoices 0 the same order is accepted and can start the batch.
        return T_Order_Stamp_Choice::With_Bulk;
    }
    return T_Order_Stamp_Choice::Accepted;
}

std::string Order_Stamp_Choice_Text(T_Order_Stamp_Choice choice, std::string_view stamp,
                                    T_Language language) {
    const bool arabic = language == ARABIC;
    switch (choice) {
        case T_Order_Stamp_Choice::In_Use:
            return arabic ? "مسلسل أمر البيع " + std::string(stamp) + " مستخدم الأن"
                          : "Order serial " + std::string(stamp) + " is used now";
        case T_Order_Stamp_Choice::Without_Bulk:
            return arabic ? "امر البيع ليس له رقم مسلسل لايمكن إستخدامه "
                          : "can not use Order without  bulk ";
        case T_Order_Stamp_Choice::Ref_Not_Matched:
            return arabic ? "رقم مسلسل المرجعي غير مطابق" : "Order Max Ref not matched";
        case T_Order_Stamp_Choice::With_Bulk:
            return arabic ? "امر البيع له رقم مسلسل لايمكن إستخدامه "
                          : "can not user Order with  bulk ";
        case T_Order_Stamp_Choice::Accepted:
        case T_Order_Stamp_Choice::Check_Failed:
            break;
    }
    // Empty text means there is no message to show, so a caller must test the choice itself to
    // tell Check_Failed from Accepted.
    return {};
}

std::string Order_Batch_Incomplete_Text(T_Language language) {
    return language == ARABIC ? "عدد فواتير أوامر البيع غير مكتمل"
                              : "SO Invoices count are not completed ";
}

std::string Order_Batch_Count_Text(int used, int max_order, T_Language language) {
    return language == ARABIC
               ? "تم عمل عدد " + std::to_string(used) + " من " + std::to_string(max_order)
               : "Used Orders : " + std::to_string(used) + " from " + std::to_string(max_order);
}

// Blank references are skipped and the first one that parses wins; later references are not
// compared with it.
t_ds_order_stamp_rec Recover_Order_Stamp(const std::vector<std::string>& order_refs) {
    t_ds_order_stamp_rec rec;
    rec.init();
    for (const std::string& ref : order_refs)
        if (!Trim_Text(ref).empty() && Parse_Order_Stamp(Trim_Text(ref), rec) == 0) return rec;
    // Cleared again so that nothing a failed parse may have left in the record passes for a batch.
    rec.init();
    return rec;
}

int Lock_Order_Stamp(std::string_view session_id, std::string_view stamp) {
    if (!Has_Code_Char(stamp)) return 0;
    // The trimmed stamp is passed both as the locked value and as the form, which lets
    // Unlock_Order_Stamp find the row by the form alone. Both must trim alike.
    return Lock_Dict_Val(session_id, "SA", Order_Stamp_Dict, Trim_Text(stamp), Trim_Text(stamp));
}

int Unlock_Order_Stamp(std::string_view session_id, std::string_view stamp) {
    if (!Has_Code_Char(stamp)) return 0;
    // The stamp is the lock row's form: this instance's row of it goes.
    return Release_Form_Locks(session_id, Trim_Text(stamp));
}

}  // namespace qzv
