// Moving documents between shipments.
#include "shipments/shipment_doc_moves.h"

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "shipments/shipment_lookups.h"
#include "shipments/shipment_moves.h"
#include "shipments/shipment_reads.h"
#include "shipments/shipment_totals.h"

namespace qzv {

namespace {

// The document's shipment and that shipment's status and charge invoice: -1225 without the
// document.
int Read_Present_Shipment(std::string_view session_id, const Text_Lines& lines,
                          std::string& present, O_Flds& shipment) {
    O_Flds doc;
    if (const int result = Get_Sql_Rec(session_id, lines, nullptr, doc); result != 0) return result;
    present = Trim_Text(doc.AsText("DS_SHIPMENT"));
    const Text_Lines ship{"Select SHIPMENT_STATUS, SHIP_AMOUNT_INV_ID From &DS_SHIPMENT_TBL",
                          "Where DS_SHIPMENT = " + Sql_Text_Literal(present)};
    // A document in no shipment is still a success: present and shipment stay empty, and the
    // callers decide what that means.
    if (!present.empty()) Get_Sql_Rec(session_id, ship, nullptr, shipment);
    return 0;
}

// Credit invoices and returns share this table, so a number is looked up together with its flag
// type, CR or RD.
Text_Lines Inv_Row_Sql(std::string_view flag_type, std::string_view doc_id) {
    return {"Select DS_SHIPMENT From &AR_INV_TBL",
            "Where FLAG_TYPE = " + Sql_Text_Literal(flag_type) +
                " And DOC_ID = " + Sql_Text_Literal(Trim_Text(doc_id))};
}

Text_Lines Stock_Row_Sql(std::string_view vou_id) {
    return {"Select DS_SHIPMENT From &ST_TRANS_HEADERS_TBL",
            "Where TRANS_TYPE = " + Sql_Text_Literal("SL_IS_SLO_O") +
                " And VOU_ID = " + Sql_Text_Literal(Trim_Text(vou_id))};
}

// Rows for which this holds are the ones checked against their present shipment before being moved
// in. A row already stored or marked for deletion takes another path.
bool Is_New_Doc(const T_Moved_Doc& doc) {
    return !doc.Stored && !doc.Delete_Mark && !Is_Empty_Text(doc.Id);
}

// Sets the document columns of the credit invoices (CR) or returns (RD), or the stock issues'
// DS_SHIPMENT, for one document.
int Update_Doc(std::string_view session_id, std::string_view table,
               std::initializer_list<std::pair<const char*, std::string>> keys, O_Flds& set) {
    // The filter text of the update is empty, so these key fields alone pick the row; leaving one
    // out would widen the update.
    O_Flds key_flds;
    for (const auto& [name, value] : keys) key_flds.Add_Text_Fld(name, value);
    return Update_Recs_Audit(session_id, table, &key_flds, 0, nullptr, set, "");
}

// Adds the shipment once to the list, ignoring case.
void Add_Touched(std::vector<std::string>& touched, std::string_view id) {
    const std::string trimmed = Trim_Text(id);
    // A document that was in no shipment brings an empty number, so callers need no test of their
    // own.
    if (trimmed.empty()) return;
    for (const std::string& listed : touched)
        if (Same_Text(listed, trimmed)) return;
    touched.push_back(trimmed);
}

// Expects to run inside the caller's transaction and after all documents have been moved, since
// the totals are taken from what the shipment holds at that moment. The first failure among the
// totals and the invoice is answered and ends the work.
int Recalc_Touched_Shipment(std::string_view session_id, const T_Charge_Writer& writer,
                            std::string_view shipment_id) {
    // The price from the documents it now holds, then its charge invoice at that price, then
    // its totals with the charge invoice's new value.
    if (const int result = Update_Shipment_Totals(session_id, shipment_id); result != 0)
        return result;
    if (const int result = Reprice_Charge_Invoice(session_id, writer, shipment_id); result != 0)
        return result;
    if (const int result = Update_Shipment_Totals(session_id, shipment_id); result != 0)
        return result;
    Remove_Shipment_Charge_Stock_Items(session_id, shipment_id);
    return 0;
}

}  // namespace

int Check_Moved_Invoice(std::string_view session_id, std::string_view inv_id,
                        std::string& present_shipment) {
    O_Flds shipment;
    if (const int result = Read_Present_Shipment(session_id, Inv_Row_Sql("CR", inv_id),
                                                 present_shipment, shipment);
        result != 0)
        return result;
    if (!Is_Shipment_Open_By_Id(session_id, present_shipment)) return 20038;
    // The charge invoice is priced from the shipment it was written for, so it may not move to
    // another as an ordinary invoice. The present shipment is already filled in when this refuses.
    if (Same_Text(Trim_Text(shipment.AsText("SHIP_AMOUNT_INV_ID")), Trim_Text(inv_id)))
        return DS_Msg_Charge_Inv_Chosen;
    return 0;
}

int Check_Moved_Stock(std::string_view session_id, std::string_view vou_id,
                      std::string& present_shipment) {
    O_Flds shipment;
    if (const int result =
            Read_Present_Shipment(session_id, Stock_Row_Sql(vou_id), present_shipment, shipment);
        result != 0)
        return result;
    // A stock issue is never compared with the charge invoice, which is an invoice number and not
    // a voucher.
    return Is_Shipment_Open_By_Id(session_id, present_shipment) ? 0 : 20038;
}

int Check_Moved_Return(std::string_view session_id, std::string_view ret_id,
                       std::string& present_shipment) {
    O_Flds shipment;
    if (const int result = Read_Present_Shipment(session_id, Inv_Row_Sql("RD", ret_id),
                                                 present_shipment, shipment);
        result != 0)
        return result;
    // Returns go by the status number instead of the open test used for invoices and stock issues:
    // 2 still passes, while 3, 4 or 701 gives 20037.
    return Str_To_Num(shipment.AsText("SHIPMENT_STATUS")) < 3 ? 0 : 20037;
}

int Check_Moved_Delete_Mark(std::string_view inv_id, std::string_view charge_inv_id) {
    // The empty test comes first, because a shipment without a charge invoice would otherwise
    // match a row without a number.
    return !Is_Empty_Value(charge_inv_id) && Same_Text(Trim_Text(inv_id), Trim_Text(charge_inv_id))
               ? DS_Msg_Charge_Inv_Deleted
               : 0;
}

// Returns lower the weight: invoices of 12 and 8 with a return of 5 give 15, and 7 once the
// invoice of 8 is marked for deletion. Stock issues carry no weight here. Returns heavier than the
// invoices make the result negative, which earns no weight price.
long double Moved_Docs_Weight(const T_Doc_Moves& moves) {
    long double weight = 0;
    for (const T_Moved_Doc& doc : moves.Invoices)
        if (!doc.Delete_Mark && !Is_Empty_Text(doc.Id)) weight += doc.Weight;
    for (const T_Moved_Doc& doc : moves.Returns)
        if (!doc.Delete_Mark && !Is_Empty_Text(doc.Id)) weight -= doc.Weight;
    return weight;
}

int Moved_Docs_Price(std::string_view session_id, const T_Doc_Moves& moves, T_Weight_Price& price) {
    T_Weight_Price_Input input;
    // The weight comes from the rows as edited, but the points still come from the stored
    // invoices, which have not moved yet. The recalculation at the end of Process_Doc_Moves
    // settles the price once they have.
    if (const int result =
            Read_Weight_Price_Input(session_id, moves.Shipment, Moved_Docs_Weight(moves), input);
        result != 0)
        return result;
    O_Data_Table fee_slices;
    if (const int result = Load_Ship_Fees_Disc(session_id, fee_slices); result != 0) return result;
    price = Calc_Weight_Price(session_id, input, fee_slices);
    return 0;
}

int Process_Doc_Moves(std::string_view session_id, const T_Charge_Writer& writer,
                      const T_Doc_Moves& moves) {
    // Everything runs in one transaction, so a document refused late in the lists also takes back
    // the header, the charge invoice and the moves made before it.
    return Write_In_Session_Transaction(session_id, [&]() -> int {
        const std::string id = Trim_Text(moves.Shipment);
        O_Flds locked;
        const std::string open = Shipment_Status_Open_Filter("A.");
        // The lock is taken before any read and only while the shipment is open, so the values
        // below cannot be changed by another writer in between. Any failure to lock answers -1106.
        if (Lock_Shipment_If(session_id, id, {open, open}, locked) != 0) return -1106;
        O_Flds ship;
        const Text_Lines read{
            "Select A.DISTR_ID, A.SL_LOC_ID, A.DOC_DATE, A.DS_SHIPMENT_COMP, A.DS_SHIPMENT_PLACE,",
            "       A.SHIP_AMOUNT_INV_ID, T.NO_SHIPPING_CHARGE", "From &DS_SHIPMENT_TBL A",
            "Left Join &DS_SHIPMENT_TYPE_TBL T On T.DS_SHIPMENT_TYPE = A.DS_SHIPMENT_TYPE",
            "Where A.DS_SHIPMENT = " + Sql_Text_Literal(id)};
        if (const int result = Get_Sql_Rec(session_id, read, nullptr, ship); result != 0)
            return result;
        const std::string distr = Trim_Text(ship.AsText("DISTR_ID"));
        const std::string comp = Trim_Text(ship.AsText("DS_SHIPMENT_COMP"));
        const std::string place = Trim_Text(ship.AsText("DS_SHIPMENT_PLACE"));
        std::string charge_inv = Trim_Text(ship.AsText("SHIP_AMOUNT_INV_ID"));

        // The price of the documents as the rows leave them, and the charge invoice at it.
        T_Weight_Price price;
        if (const int result = Moved_Docs_Price(session_id, moves, price); result != 0)
            return result;
        // At an amount of 0 Write_Charge_Invoice would delete the invoice, so it is not called
        // then. An existing invoice keeps its number, and Reprice_Charge_Invoice later brings it
        // to the new price.
        if (Trim_Text(ship.AsText("NO_SHIPPING_CHARGE")) != "1" && price.Price > 0) {
            const T_Charge_Doc doc{
                distr, "", ship.AsDate("DOC_DATE"), id, Trim_Text(ship.AsText("SL_LOC_ID")), ""};
            // Goes in with the existing number, so that invoice is re-priced instead of a second
            // one being made, and comes back with the number written. It is copied to charge_inv
            // only on success.
            std::string written = charge_inv;
            if (const int result =
                    Write_Charge_Invoice(session_id, writer, doc, price.Price, written);
                result != 0)
                return result;
            charge_inv = written;
        }
        // Stored before the recalculation, which finds the charge invoice through the shipment's
        // row; a newly made invoice would otherwise be missed.
        O_Flds header;
        header.Add_Num_Fld("SHIP_TOTAL_WEIGHT", Moved_Docs_Weight(moves));
        header.Add_Num_Fld("GUID_WEIGHT", moves.Guid_Weight);
        header.Add_Num_Fld("WEIGHT_PRICE", price.Price);
        header.Add_Text_Fld("SHIP_AMOUNT_INV_ID", charge_inv);
        if (const int result = Update_Shipment_Fields(session_id, id, header); result != 0)
            return result;

        // The documents moved in (each still in an open shipment) and taken out.
        std::vector<std::string> touched{id};
        for (const T_Moved_Doc& doc : moves.Invoices) {
            std::string present;
            if (Is_New_Doc(doc)) {
                // Must come before the update: it reads the shipment the invoice is in now, and
                // that number is lost once DS_SHIPMENT is overwritten.
                if (const int result = Check_Moved_Invoice(session_id, doc.Id, present);
                    result != 0)
                    return result;
                O_Flds set;
                set.Add_Text_Fld("DS_SHIPMENT", id);
                // The invoice takes over the target's company, place and distributor, so it agrees
                // with the shipment that now holds it.
                set.Add_Text_Fld("DS_SHIPMENT_COMP", comp);
                set.Add_Text_Fld("DS_SHIPMENT_PLACE", place);
                set.Add_Text_Fld("DISTR_REQUESTER", distr);
                set.Add_Num_Fld("GUID_WEIGHT", doc.Guid_Weight);
                if (const int result =
                        Update_Doc(session_id, "AR_INV_TBL",
                                   {{"FLAG_TYPE", "CR"}, {"DOC_ID", Trim_Text(doc.Id)}}, set);
                    result != 0)
                    return result;
            } else if (doc.Delete_Mark && !Is_Empty_Text(doc.Id)) {
                // Compared with the number as it stands after the pricing above, so an invoice
                // made in this same run is protected as well.
                if (const int result = Check_Moved_Delete_Mark(doc.Id, charge_inv); result != 0)
                    return result;
                O_Flds set;
                set.Add_Text_Fld("DS_SHIPMENT", "");
                if (const int result =
                        Update_Doc(session_id, "AR_INV_TBL",
                                   {{"FLAG_TYPE", "CR"}, {"DOC_ID", Trim_Text(doc.Id)}}, set);
                    result != 0)
                    return result;
            }
            // The number just read wins over the one the row carries, which may be older. For an
            // invoice moved from S1 to S2 the list becomes S2, S1, and both are recalculated.
            Add_Touched(touched, present.empty() ? doc.Present_Shipment : present);
        }
        for (const T_Moved_Doc& doc : moves.Returns) {
            std::string present;
            O_Flds set;
            if (Is_New_Doc(doc)) {
                if (const int result = Check_Moved_Return(session_id, doc.Id, present); result != 0)
                    return result;
                set.Add_Text_Fld("DS_SHIPMENT", id);
                set.Add_Text_Fld("DS_SHIPMENT_COMP", comp);
                set.Add_Text_Fld("DS_SHIPMENT_PLACE", place);
                set.Add_Text_Fld("DISTR_REQUESTER", distr);
            } else if (doc.Delete_Mark && !Is_Empty_Text(doc.Id)) {
                set.Add_Text_Fld("DS_SHIPMENT", "");
            }
            // A stored return that is not marked for deletion sets no field, so no update is sent
            // for it; its shipment is still noted below.
            if (set.count() > 0)
                if (const int result =
                        Update_Doc(session_id, "AR_INV_TBL",
                                   {{"FLAG_TYPE", "RD"}, {"DOC_ID", Trim_Text(doc.Id)}}, set);
                    result != 0)
                    return result;
            Add_Touched(touched, present.empty() ? doc.Present_Shipment : present);
        }
        for (const T_Moved_Doc& doc : moves.Stock) {
            if (Is_Empty_Text(doc.Id)) continue;
            std::string present;
            if (Is_New_Doc(doc))
                if (const int result = Check_Moved_Stock(session_id, doc.Id, present); result != 0)
                    return result;
            O_Flds set;
            // Unlike invoices and returns, a stored issue that stays is written too, with the
            // shipment's number again.
            set.Add_Text_Fld("DS_SHIPMENT", doc.Delete_Mark ? "" : id);
            if (const int result =
                    Update_Doc(session_id, "ST_TRANS_HEADERS_TBL",
                               {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", Trim_Text(doc.Id)}}, set);
                result != 0)
                return result;
            Add_Touched(touched, present.empty() ? doc.Present_Shipment : present);
        }

        // Runs only after all three lists, so each shipment is counted with its final documents,
        // and one that lost several is recalculated once.
        for (const std::string& shipment : touched)
            if (const int result = Recalc_Touched_Shipment(session_id, writer, shipment);
                result != 0)
                return result;
        return 0;
    });
}

}  // namespace qzv
