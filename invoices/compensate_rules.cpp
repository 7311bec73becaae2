// The compensation rules.
#include "invoices/compensate_rules.h"

#include <algorithm>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "platform/component/component.h"
#include "stock/damage_voucher.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// The new stock quantity of a line holding `held` (of `line_qty` invoiced) and what is left of
// `qty` after it.
long double Compensated_Line_Qty(int mode, long double held, long double line_qty,
                                 long double& qty) {
    // Takes from the line but never below zero, and hands the rest on through qty. Held 5 with qty
    // 8 leaves 0 on the line and 3 for the next one; held 5 with qty 3 leaves 2 and nothing to
    // pass on. The new quantity is worked out before qty is overwritten because both results need
    // the old qty.
    if (mode == Compensate_Apply) {
        const long double left = std::max<long double>(0, held - qty);
        qty = std::max<long double>(0, qty - held);
        return left;
    }
    // Giving back fills the line up to what was invoiced. With 2 held, 5 invoiced and qty 4 the
    // sum is 6, so the line is set to 5 and 1 goes on to the next line; with qty 3 the line takes
    // everything and qty becomes 0.
    const long double given = held + qty;
    if (given > line_qty) {
        qty = given - line_qty;
        return line_qty;
    }
    qty = 0;
    return given;
}

// The field set holds just the one column, so the record's other values are not part of the
// update.
int Set_Num_By_Serial(std::string_view session_id, std::string_view table, std::string_view column,
                      long double value, std::string_view serial) {
    O_Flds flds;
    flds.Add_Num_Fld(column, value);
    return Update_Rec_By_Serial(session_id, table, flds, serial);
}

// Keeps the list free of blanks and repeats, so work done per id afterwards, such as an invoice's
// quantity update or a shipment's refresh, runs once for each however many rows name it.
void Add_Once(Text_Lines& ids, const std::string& id) {
    if (!id.empty() && ids.index_of(id) < 0) ids.add(id);
}

}  // namespace

// Spreads qty over the item's invoice lines in COUNTER order and writes each new quantity twice,
// to the invoice line's ST_QTY and to the QTY of its paired issue line. A failed read or write
// ends it at once; writes already made are not taken back here, so a caller has to treat a nonzero
// result as a half-done change.
int Reduce_Inv_Item_St_Qty(std::string_view session_id, std::string_view inv_id,
                           std::string_view item_id, Text_Lines& inv_ids, int mode,
                           long double qty) {
    // The voucher is reached through its header, whose ORG_VOU and TRNSF_TYPE name the invoice.
    // RATIO on a voucher line is matched with GIFT_TYPE on the invoice line, which keeps a sold
    // line from being paired with a gift line of the same item. The pairing below relies on this
    // sort order.
    const Text_Lines query{
        "select A.ITEM_ID,A.QTY,A.ST_QTY,A.GIFT_TYPE,A.S_SERIAL,B.S_SERIAL as ST_S_SERIAL",
        ",B.TRANS_TYPE,B.VOU_ID",
        "from &SA_INVOICES_ITEMS_TBL A",
        "     ,&ST_TRANS_HEADERS_TBL C",
        "     ,&ST_TRANS_DETAILS_TBL B",
        "where A.DOC_TYPE=" + Sql_Text_Literal(Compensate_Inv_Doc) + " and A.DOC_ID=" +
            Sql_Text_Literal(inv_id) + " and A.ITEM_ID=" + Sql_Text_Literal(item_id),
        "      and C.ORG_VOU = A.DOC_ID",
        "      and C.TRNSF_TYPE = A.DOC_TYPE",
        "      and B.TRANS_TYPE = C.TRANS_TYPE",
        "      and B.TRANS_TYPE =" + Sql_Text_Literal(Compensate_Vou_Doc),
        "      and B.VOU_ID = C.VOU_ID",
        "      and A.ITEM_ID = B.ITEM_ID",
        "      and A.GIFT_TYPE = B.RATIO",
        "order by A.ITEM_ID,A.COUNTER,B.COUNTER"};
    O_Data_Table lines;
    if (const int read = Sql_Lines_To_Data_Table(session_id, query, lines); read != 0) return read;
    // The join pairs every invoice line of the item with every issue line of its kind; each
    // line is taken once, the k-th invoice line with the k-th issue line, so that two lines of
    // the item are neither reduced twice nor from a quantity read before the first write.
    Text_Lines used;
    // Stops as soon as qty is used up, so a zero or negative qty writes nothing.
    for (int row = 0; row < lines.Rows_Count() && qty > 0; ++row) {
        const std::string inv_serial = lines.Get_Cell_AsText("S_SERIAL", row);
        // Both kinds of serial share one list; the prefix keeps a voucher line's serial from being
        // mistaken for an equal invoice line serial.
        const std::string st_serial = "ST " + lines.Get_Cell_AsText("ST_S_SERIAL", row);
        // Two invoice lines i1, i2 and two issue lines s1, s2 come back as i1-s1, i1-s2, i2-s1,
        // i2-s2. The first pair is taken, the second dropped since i1 is used, the third since s1
        // is used, and the fourth taken.
        if (used.index_of(inv_serial) >= 0 || used.index_of(st_serial) >= 0) continue;
        used.add(inv_serial);
        used.add(st_serial);
        // qty is passed by reference and shrinks with each line, which is what carries the
        // remainder to the next pair.
        const long double now = Compensated_Line_Qty(mode, lines.Get_Cell_AsNum("ST_QTY", row),
                                                     lines.Get_Cell_AsNum("QTY", row), qty);
        if (const int set =
                Set_Num_By_Serial(session_id, "SA_INVOICES_ITEMS_TBL", "ST_QTY", now, inv_serial);
            set != 0)
            return set;
        // The issue line is set to the invoice line's new quantity rather than changed by a
        // difference, so the two agree afterwards.
        if (const int set = Set_Num_By_Serial(session_id, "ST_TRANS_DETAILS_TBL", "QTY", now,
                                              lines.Get_Cell_AsText("ST_S_SERIAL", row));
            set != 0)
            return set;
    }
    // Also reached when no line matched, so the invoice still takes part in the quantity update
    // that follows the rows.
    Add_Once(inv_ids, std::string(inv_id));
    return 0;
}

// The counterpart for rows that name an issue voucher directly: just the voucher's own lines are
// rewritten, and the invoice behind it is only noted in inv_ids.
int Reduce_St_Vou_Item_Qty(std::string_view session_id, std::string_view vou_id,
                           std::string_view item_id, Text_Lines& inv_ids, int mode,
                           long double qty) {
    const Text_Lines query{"select A.ITEM_ID,A.QTY,A.RATIO as GIFT_TYPE,A.S_SERIAL",
                           ",B.TRANS_TYPE,B.VOU_ID",
                           ",B.ORG_VOU as DOC_ID,B.TRNSF_TYPE as FLAG_TYPE",
                           "from &ST_TRANS_DETAILS_TBL A",
                           "     ,&ST_TRANS_HEADERS_TBL B",
                           "where B.TRANS_TYPE = A.TRANS_TYPE",
                           "      and B.VOU_ID = A.VOU_ID",
                           "      and A.TRANS_TYPE=" + Sql_Text_Literal(Compensate_Vou_Doc) +
                               " and A.VOU_ID=" + Sql_Text_Literal(vou_id) +
                               " and A.ITEM_ID=" + Sql_Text_Literal(item_id),
                           "order by A.ITEM_ID,A.COUNTER"};
    O_Data_Table lines;
    if (const int read = Sql_Lines_To_Data_Table(session_id, query, lines); read != 0) return read;
    for (int row = 0; row < lines.Rows_Count() && qty > 0; ++row) {
        const long double held = lines.Get_Cell_AsNum("QTY", row);
        long double now = 0;
        if (mode == Compensate_Apply) {
            // The invoiced quantity plays no part when applying, hence the 0.
            now = Compensated_Line_Qty(mode, held, 0, qty);
        } else {
            // This query reads no invoiced quantity to stop at, so the first line takes back the
            // whole amount and the loop ends. Lines left at 0 and 4 by an earlier apply become 3
            // and 4 when 3 is undone.
            now = held + qty;
            qty = 0;
        }
        if (const int set = Set_Num_By_Serial(session_id, "ST_TRANS_DETAILS_TBL", "QTY", now,
                                              lines.Get_Cell_AsText("S_SERIAL", row));
            set != 0)
            return set;
    }
    // All rows belong to one voucher and carry the same header, so the first row's ORG_VOU is
    // enough. A voucher without one adds nothing to the list.
    if (lines.Rows_Count() > 0) Add_Once(inv_ids, lines.Get_Cell_AsText("DOC_ID", 0));
    return 0;
}

// Works through the rows in order and stops at the first failure. The invoices touched are
// gathered on the way and updated together at the end, when every line quantity is already in
// place.
int Apply_Compensation_Rows(std::string_view session_id,
                            const std::vector<T_Compensation_Row>& rows, int mode) {
    Text_Lines inv_ids;
    for (const T_Compensation_Row& row : rows) {
        int result = 0;
        // A row counts only when its kind and the number for that kind agree; a row with another
        // kind or an empty number is passed over and is not an error.
        if (row.Item_Doc_Type == Compensate_Inv_Doc && !row.Inv_Id.empty())
            result =
                Reduce_Inv_Item_St_Qty(session_id, row.Inv_Id, row.Item_Id, inv_ids, mode, row.Qty);
        else if (row.Item_Doc_Type == Compensate_Vou_Doc && !row.St_Doc_Id.empty())
            result = Reduce_St_Vou_Item_Qty(session_id, row.St_Doc_Id, row.Item_Id, inv_ids, mode,
                                            row.Qty);
        if (result != 0) return result;
    }
    if (inv_ids.empty()) return 0;
    return Update_Inv_List_Dlv_Qty(session_id, Compensate_Inv_Doc, inv_ids);
}

// Brings the damage voucher in line with the rows whose Issue_Type is "1". damage_id goes both
// ways: empty asks for a new voucher, a number rewrites the stored one, and on return it holds the
// saved number or is empty when no damage is left.
int Save_Damage_Vou(std::string_view session_id, std::string_view store_id,
                    const std::vector<T_Compensation_Row>& rows, std::string& damage_id) {
    plat::Owned<TC_ST_Damage_Vou> voucher(plat::Make<TC_ST_Damage_Vou>(nullptr, session_id, "SA"));
    bool stored = false;
    if (!damage_id.empty()) {
        voucher->Voucher_Id->set_AsText(damage_id);
        // Remembered because only a voucher that was really found has to be deleted when no damage
        // row remains.
        stored = voucher->Disk2Class_By_Key() == Logic_True;
        O_Abs_Detail_Class& lines = voucher->Lines();
        // The old lines are marked for deletion because every damage row is added afresh below;
        // left in place, they would be counted beside the new ones.
        for (int row = 0; row < lines.Rows_Count(); ++row) lines.Mark_Delete(row);
    }
    voucher->Store_Id->set_AsText(store_id);
    voucher->set_prop_astext("Voucher_Date", Today_Date_Text());
    bool any = false;
    for (const T_Compensation_Row& row : rows) {
        if (row.Issue_Type != "1") continue;
        voucher->set_prop_astext("DS_SHIPMENT", rows.front().Doc_Id);
        voucher->Add_Line(row.Item_Id, row.Qty, 0);
        any = true;
    }
    if (!any) {
        // No damage left: a stored voucher would keep booking the old damage out of stock.
        if (!stored) return 0;
        damage_id.clear();
        return voucher->Del_From_Disk();
    }
    // damage_id is taken over only after a successful save, so a failed one leaves the caller's
    // number as it was.
    if (const int saved = voucher->Save2Disk(); saved != 0) return saved;
    damage_id = voucher->Voucher_Id->AsText();
    return 0;
}

// An empty number or a voucher that cannot be read counts as done, so a compensation without
// damage can be undone by the same call.
int Delete_Damage_Vou(std::string_view session_id, std::string_view damage_id) {
    if (damage_id.empty()) return 0;
    plat::Owned<TC_ST_Damage_Vou> voucher(plat::Make<TC_ST_Damage_Vou>(nullptr, session_id, "SA"));
    voucher->Voucher_Id->set_AsText(damage_id);
    if (voucher->Disk2Class_By_Key() != Logic_True) return 0;
    return voucher->Del_From_Disk();
}

// The line quantities come first and the damage voucher second, so a failure in the quantities
// leaves the voucher untouched. On undo, damage_id itself is not cleared.
int Run_Compensation(std::string_view session_id, std::string_view store_id,
                     const std::vector<T_Compensation_Row>& rows, std::string& damage_id,
                     int mode) {
    if (const int applied = Apply_Compensation_Rows(session_id, rows, mode); applied != 0)
        return applied;
    if (mode == Compensate_Apply) return Save_Damage_Vou(session_id, store_id, rows, damage_id);
    return Delete_Damage_Vou(session_id, damage_id);
}

// Saves a changed compensation by first giving back what the stored rows took. stored_rows must be
// the rows as last applied, not the edited ones. With 10 invoiced, 7 held, a stored row of 3 and a
// new row of 5, the line goes from 7 to 10 and then to 5. The damage voucher is not deleted in
// between but rewritten under its number.
int Run_Compensation_Again(std::string_view session_id, std::string_view store_id,
                           const std::vector<T_Compensation_Row>& stored_rows,
                           const std::vector<T_Compensation_Row>& rows, std::string& damage_id) {
    if (const int undone = Apply_Compensation_Rows(session_id, stored_rows, Compensate_Undo);
        undone != 0)
        return undone;
    return Run_Compensation(session_id, store_id, rows, damage_id, Compensate_Apply);
}

// Hands out a reference to one shared slot, so whoever assigns to it sets the routine for all
// later refreshes. While the slot is empty, Refresh_Shipment_Weights does nothing and answers 0.
T_Shipment_Weights_Refresh& Shipment_Weights_Refresher() {
    static T_Shipment_Weights_Refresh refresher;
    return refresher;
}

int Refresh_Shipment_Weights(std::string_view session_id, std::string_view shipment, bool invoices,
                             bool vouchers) {
    const T_Shipment_Weights_Refresh& refresher = Shipment_Weights_Refresher();
    return refresher ? refresher(session_id, shipment, invoices, vouchers) : 0;
}

// The two flags are collected over all rows before the first refresh and then used for every
// shipment. If one shipment has only invoice rows and another only voucher rows, both are
// refreshed for invoices and vouchers.
int Refresh_Compensated_Shipments(std::string_view session_id,
                                  const std::vector<T_Compensation_Row>& rows) {
    bool invoices = false, vouchers = false;
    Text_Lines shipments;
    for (const T_Compensation_Row& row : rows) {
        invoices = invoices || !row.Inv_Id.empty();
        vouchers = vouchers || !row.St_Doc_Id.empty();
        Add_Once(shipments, row.Shipment);
    }
    // A shipment that fails stops the refresh: a later success must not hide it.
    for (int i = 0; i < shipments.count(); ++i)
        if (const int result =
                Refresh_Shipment_Weights(session_id, shipments[i], invoices, vouchers);
            result != 0)
            return result;
    return 0;
}

// A sum without grouping yields one row even when nothing matches, so an item missing from the
// invoice does not show up as a missing record. The outputs are set only after a successful read.
int Get_Inv_Item_Qty(std::string_view session_id, std::string_view inv_id, std::string_view item_id,
                     long double& inv_qty, long double& st_qty) {
    const Text_Lines query{
        "select sum(A.QTY) as QTY,sum(A.ST_QTY) as ST_QTY", "from &SA_INVOICES_ITEMS_TBL A",
        "where A.DOC_TYPE=" + Sql_Text_Literal(Compensate_Inv_Doc) + " and A.DOC_ID=" +
            Sql_Text_Literal(inv_id) + " and A.ITEM_ID=" + Sql_Text_Literal(item_id)};
    O_Flds sums;
    if (const int read = Get_Sql_Rec(session_id, query, nullptr, sums); read != 0) return read;
    inv_qty = sums.get_num("QTY");
    st_qty = sums.get_num("ST_QTY");
    return 0;
}

// Adds up all lines of the item on the voucher whatever their RATIO, so gift lines are included.
int Get_St_Vou_Item_Qty(std::string_view session_id, std::string_view vou_id,
                        std::string_view item_id, long double& qty) {
    const Text_Lines query{"select sum(A.QTY) as QTY", "from &ST_TRANS_DETAILS_TBL A",
                           "where A.TRANS_TYPE=" + Sql_Text_Literal(Compensate_Vou_Doc) +
                               " and A.VOU_ID=" + Sql_Text_Literal(vou_id) +
                               " and A.ITEM_ID=" + Sql_Text_Literal(item_id)};
    O_Flds sums;
    if (const int read = Get_Sql_Rec(session_id, query, nullptr, sums); read != 0) return read;
    qty = sums.get_num("QTY");
    return 0;
}

int Read_Compensated_Doc(std::string_view session_id, std::string_view doc_type,
                         std::string_view doc_id, std::string_view shipment, O_Flds& row) {
    // Any type other than the invoice one is looked up as an issue voucher.
    const bool invoice = doc_type == Compensate_Inv_Doc;
    Text_Lines query{"select A.DS_SHIPMENT,S.DISTR_ID as SHIPMENT_DISTR_ID"};
    if (invoice) {
        query.add("from &AR_INV_TBL A");
        // The outer join keeps a document whose shipment record is absent; an inner join would
        // make the document itself seem not to exist.
        query.add("     left outer join &DS_SHIPMENT_TBL S on S.DS_SHIPMENT = A.DS_SHIPMENT");
        query.add("where A.FLAG_TYPE=" + Sql_Text_Literal(Compensate_Inv_Doc) +
                  " and A.DOC_ID=" + Sql_Text_Literal(doc_id));
    } else {
        query.add("from &ST_TRANS_HEADERS_TBL A");
        query.add("     left outer join &DS_SHIPMENT_TBL S on S.DS_SHIPMENT = A.DS_SHIPMENT");
        query.add("where A.TRANS_TYPE=" + Sql_Text_Literal(Compensate_Vou_Doc) +
                  " and A.VOU_ID=" + Sql_Text_Literal(doc_id));
    }
    // With a shipment given, a document belonging to another shipment yields no record; an empty
    // shipment accepts any.
    if (!Is_Empty_Text(shipment)) query.add("  and A.DS_SHIPMENT=" + Sql_Text_Literal(shipment));
    return Get_Sql_Rec(session_id, query, nullptr, row);
}

// The status condition sits in the query, so a shipment below status "1" looks the same as one
// that does not exist. A missing distributor record does not hide the shipment.
int Read_Compensation_Shipment(std::string_view session_id, std::string_view shipment,
                               O_Flds& row) {
    const Text_Lines query{"select S.DISTR_ID,D.ANAME,D.LNAME", "from &DS_SHIPMENT_TBL S",
                           "     left outer join &DS_DISTR_TBL D on D.DISTR_ID = S.DISTR_ID",
                           "where S.DS_SHIPMENT=" + Sql_Text_Literal(shipment) +
                               " and S.SHIPMENT_STATUS >= " + Sql_Text_Literal("1")};
    return Get_Sql_Rec(session_id, query, nullptr, row);
}

int Read_Compensation_Rows(std::string_view session_id, std::string_view doc_id,
                           std::vector<T_Compensation_Row>& rows) {
    // Cleared before the read, so after a failure the caller holds no rows rather than those of an
    // earlier document.
    rows.clear();
    const Text_Lines query{
        "select A.ITEM_DOC_TYPE,A.INV_ID,A.ST_DOC_ID,A.ITEM_ID,A.QTY,A.ITEM_ISSUE_TYPE,"
        "A.DS_SHIPMENT",
        "from &DS_COMPENSATE_DETAIL_TBL A", "where A.DS_COMPENSATE=" + Sql_Text_Literal(doc_id),
        "order by A.COUNTER"};
    O_Data_Table lines;
    if (const int read = Sql_Lines_To_Data_Table(session_id, query, lines); read != 0) return read;
    for (int row = 0; row < lines.Rows_Count(); ++row) {
        if (Is_Empty_Text(lines.Get_Cell_AsText("ITEM_ID", row))) continue;
        // The row's kind names its document; the other column may hold an empty padded code.
        const std::string kind = Trim_Text(lines.Get_Cell_AsText("ITEM_DOC_TYPE", row));
        auto doc = [&](std::string_view own_kind, const char* column) {
            return kind == own_kind ? Trim_Text(lines.Get_Cell_AsText(column, row)) : std::string();
        };
        // At most one of Inv_Id and St_Doc_Id is filled, which lets Refresh_Compensated_Shipments
        // tell the kinds apart by emptiness alone. The texts are trimmed because
        // Apply_Compensation_Rows and Save_Damage_Vou compare them exactly, and padding would make
        // a row be skipped.
        rows.push_back({.Item_Doc_Type = kind,
                        .Inv_Id = doc(Compensate_Inv_Doc, "INV_ID"),
                        .St_Doc_Id = doc(Compensate_Vou_Doc, "ST_DOC_ID"),
                        .Item_Id = Trim_Text(lines.Get_Cell_AsText("ITEM_ID", row)),
                        .Doc_Id = std::string(doc_id),
                        .Qty = lines.Get_Cell_AsNum("QTY", row),
                        .Issue_Type = Trim_Text(lines.Get_Cell_AsText("ITEM_ISSUE_TYPE", row)),
                        .Shipment = Trim_Text(lines.Get_Cell_AsText("DS_SHIPMENT", row))});
    }
    return 0;
}

}  // namespace qzv
