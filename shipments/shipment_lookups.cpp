// The shipment lookups. Values reach SQL as literals of the system's notation (bound at
// preparation); the extra conditions are SQL the calling program wrote.
#include "shipments/shipment_lookups.h"

#include <array>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/values_store.h"

namespace qzv {

namespace {

// Answers the shared shipment questions: the texts of a kind come from a fixed table, while
// addresses, returns, latest detail rows and the preparation receiver come from the database
// through the caller's session. The weighing and review lookups share one last-row read, and
// saving and reading the receiver share one key set, so each pair stays in step. The discount
// ratio reads no data itself: the slices have to be loaded first and handed to it.
struct Shipment_Kind {
    char code;
    std::string_view a_text, l_text;
};

// The first entry is the normal kind, the texts of every code not listed.
constexpr std::array<Shipment_Kind, 6> Shipment_Kinds{{
    {' ', "بوليصة عادية", "Normal Shipment"},
    {'O', "بوليصة أوامر بيع", "Sales Order Shipment"},
    {'E', "بوليصة تكملة", "Extra Shipment"},
    {'I', "بوليصة فك حجز", "Stock Issue Shipment"},
    {'C', "بوليصة كاتالوجات", "Catalogs Shipment"},
    {'F', "بوليصة محددة العدد للفواتير", "Fixed invoices number Shipment"},
}};

// Compares the whole upper-cased code without trimming it: "e" finds the 'E' entry, while an empty
// code, "EX" or "E " falls through to the first entry. The reference points into the constant
// table, so it stays valid.
const Shipment_Kind& Shipment_Kind_Of(std::string_view code) {
    const std::string upper = Upper_Text(code);
    for (const Shipment_Kind& kind : Shipment_Kinds)
        if (upper.size() == 1 && upper[0] == kind.code) return kind;
    return Shipment_Kinds[0];
}

// Serves three times in the load: as the name of the stored table, and as both the field name and
// the value of its key.
constexpr std::string_view Fees_Disc_Name = "DS_SHIP_FEES_DISC";
constexpr std::string_view Prepare_Status = "PREPARE_STATUS_30";

// The shipment goes in as a key field and the type as a condition; the read's code goes back
// unchanged.
int Last_Detail_Of_Type(std::string_view session_id, std::string_view shipment_id,
                        std::string_view trans_type, O_Flds& row) {
    O_Flds keys;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment_id);
    return Get_Last_Rec(session_id, "DS_SHIPMENT_TRANS_DETAIL_TBL", "",
                        "TRANS_TYPE=" + Sql_Text_Literal(trans_type), "TRANS_DATE,ADD_TIME", row,
                        &keys);
}

// The shipment's own id stands in DS_SHIPMENT_TRANS under the fixed type, which gives each
// shipment one preparation row. Callers use the result inside a single call expression, where the
// temporary pointer lives until the call returns.
std::unique_ptr<O_Flds> Prepare_Keys(std::string_view shipment_id) {
    auto keys = std::make_unique<O_Flds>();
    keys->Add_Text_Fld("TRANS_TYPE", Prepare_Status);
    keys->Add_Text_Fld("DS_SHIPMENT_TRANS", shipment_id);
    return keys;
}

}  // namespace

std::string Shipment_Kind_Arabic_Text(std::string_view code) {
    return std::string(Shipment_Kind_Of(code).a_text);
}

std::string Shipment_Kind_English_Text(std::string_view code) {
    return std::string(Shipment_Kind_Of(code).l_text);
}

int Get_Distr_Ship_Addresses(std::string_view session_id, std::string_view distr_id,
                             std::string_view extra_condition, Text_Lines& addresses) {
    // The comparison with the padded "0" is a text one: it leaves out NULL notes and those that
    // sort below it, such as empty ones.
    Text_Lines lines{"select A.ADDRESS_NOTES as ADDRESS", "from &DS_SHIPMENT_TBL A",
                     "where A.DISTR_ID =" + Sql_Text_Literal(distr_id),
                     "     and A.ADDRESS_NOTES > " + Sql_Text_Literal("           0")};
    // The condition may name shipment columns through the alias A. An Or at its top level needs
    // its own brackets, because And binds tighter.
    if (!Is_Empty_Text(extra_condition)) lines.add("and " + std::string(extra_condition));
    lines.add("GROUP BY A.ADDRESS_NOTES");
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id, lines, rows);
    addresses.clear();
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        // GROUP BY separates notes that differ just in outer blanks, so the trimmed text is
        // checked again against the list.
        const std::string address = Trim_Text(rows.Get_Cell_AsText("ADDRESS", row));
        if (!address.empty() && addresses.index_of(address) < 0) addresses.add(address);
    }
    return 0;
}

int Get_Shipment_Fill_Returns(std::string_view session_id, const Text_Lines& invoices,
                              const Text_Lines& distributors, std::string_view after_date,
                              Text_Lines& returns) {
    returns.clear();
    // An empty list would give "In ()", which is not valid SQL, so both reads below run only when
    // their list has entries.
    const auto listed = [](const Text_Lines& texts) {
        std::string list;
        for (int i = 0; i < texts.count(); ++i)
            list += (i == 0 ? "" : ", ") + Sql_Text_Literal(texts[i]);
        return list;
    };
    // Appends without clearing, so the second read's returns follow the first's. A return found by
    // both its invoice and its distributor keeps its first place.
    const auto add_rows = [&](const Text_Lines& lines, const O_Flds* values) {
        O_Data_Table rows;
        if (const int result = Fast_Sql_To_Data_Table_Params(session_id, lines, values, rows);
            result != 0)
            return result;
        for (int row = 0; row < rows.Rows_Count(); ++row) {
            const std::string id = Trim_Text(rows.Get_Cell_AsText("DOC_ID", row));
            if (!id.empty() && returns.index_of(id) < 0) returns.add(id);
        }
        return 0;
    };
    const std::string returns_kind = "FLAG_TYPE = " + Sql_Text_Literal("RD");
    if (invoices.count() > 0) {
        // This read has no test for returns already taken by a shipment; that test belongs to the
        // distributors' part alone.
        if (const int result =
                add_rows({"Select DOC_ID From &AR_INV_TBL",
                          "Where " + returns_kind + " And ORG_INV_ID In (" + listed(invoices) + ")",
                          "Order By DOC_ID"},
                         nullptr);
            result != 0)
            return result;
    }
    // Without distributors or without a date the result is the invoices' returns alone, and that
    // counts as success.
    if (distributors.count() == 0 || Is_Empty_Value(after_date)) return 0;
    O_Flds values;
    values.Add_Date_Fld("AFTER_DATE", after_date);
    // The Is Not Null in the subquery is needed: a single NULL in a Not In list makes the test
    // unknown for each row it does not exclude, and no return would come back.
    return add_rows({"Select DOC_ID From &AR_INV_TBL",
                     "Where " + returns_kind + " And DISTR_ID In (" + listed(distributors) + ")",
                     "  And DOC_DATE > :AFTER_DATE",
                     "  And DOC_ID Not In (Select RET_INV_ID From &DS_SHIPMENT_RET_INV_TBL",
                     "    Where RET_INV_ID Is Not Null)", "Order By DOC_ID"},
                    &values);
}

int Get_Shipment_Last_Weighing(std::string_view session_id, std::string_view shipment_id,
                               O_Flds& row) {
    return Last_Detail_Of_Type(session_id, shipment_id, "DS_SHIP_WEIGHT", row);
}

// DS_SHIP_ITEM_REV is the document type that Record_Items_Review writes for a complete review.
int Get_Shipment_Item_Review(std::string_view session_id, std::string_view shipment_id,
                             O_Flds& row) {
    return Last_Detail_Of_Type(session_id, shipment_id, "DS_SHIP_ITEM_REV", row);
}

int Load_Ship_Fees_Disc(std::string_view session_id, O_Data_Table& destination) {
    O_Flds keys;
    keys.Add_Text_Fld(Fees_Disc_Name, Fees_Disc_Name);
    return Load_Values_Table(session_id, Fees_Disc_Name, &keys, destination);
}

// Walks from the last row back, so the later slice wins where two share a bound: with 0 to 100 at
// 5 and 100 to 200 at 10, 100 points give 10. Points in a gap give 0, as 100.5 does between 0 to
// 100 and 101 to 200.
long double Get_Ship_Fees_Disc_Ratio(const O_Data_Table& slices, long double bp) {
    for (int row = slices.Rows_Count() - 1; row >= 0; --row)
        if (slices.Get_Cell_AsNum("FROM_BP", row) <= bp &&
            bp <= slices.Get_Cell_AsNum("TO_BP", row))
            return slices.Get_Cell_AsNum("DISC_RATIO", row);
    return 0;
}

int Find_Shipment_By_Ref_No(std::string_view session_id, std::string_view ref_no,
                            std::string_view current_id, std::string& shipment_id) {
    if (Is_Empty_Text(ref_no)) return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("REF_NO", ref_no);
    if (Get_Rec(session_id, "DS_SHIPMENT_TBL", &keys, "", "", row) != 0) return 0;
    const std::string found = Trim_Text(row.get_text("DS_SHIPMENT"));
    // A blank current id accepts the shipment found, whichever it is. If the number belongs to
    // 125, a current id of 125 gives 0, while 130 gives DS_Ref_No_Used and leaves shipment_id as
    // it was.
    if (!Is_Empty_Text(current_id) && Trim_Text(current_id) != found) return DS_Ref_No_Used;
    shipment_id = found;
    return 0;
}

long double Get_Packing_Weight() {
    const O_Abs_Property* prop = Get_SA_Params().Get_Prop("DS_PACKING_WEIGHT");
    // A parameter that is absent counts as 0 too and so ends at 0.5; a weight of 0 cannot be
    // configured.
    const long double weight = prop != nullptr ? prop->AsNum() : 0;
    return weight == 0 ? 0.5L : weight;
}

int Save_Prepare_Receiver(std::string_view session_id, std::string_view shipment_id,
                          std::string_view receiver) {
    O_Flds set;
    set.Add_Text_Fld("RECEIVER", receiver);
    // The date is set on each save, so a later change of receiver also moves the row's date to
    // that day.
    set.Add_Date_Fld("TRANS_DATE", Today_Date_Text());
    return Save_Std_Rec(session_id, "SA", "DS_SHIPMENT_TRANS_TBL", set, *Prepare_Keys(shipment_id));
}

int Get_Prepare_Receiver(std::string_view session_id, std::string_view shipment_id,
                         std::string& receiver) {
    // Cleared before the read so that a receiver from an earlier call cannot survive a failed one.
    receiver.clear();
    O_Flds row;
    const int result =
        Get_Rec(session_id, "DS_SHIPMENT_TRANS_TBL", Prepare_Keys(shipment_id).get(), "", "", row);
    if (result == 0) receiver = row.get_text("RECEIVER");
    return result;
}

}  // namespace qzv
