// The shipment place change.
#include "shipments/shipment_place_change.h"

#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "shipments/shipment_totals.h"

namespace qzv {

// Supports moving shipments to another place in bulk: blank zone and place bounds are filled in,
// the shipments within them listed, and each one rewritten by its own call.
// Complete_Place_Change_Bounds has to run before Read_Place_Change_Shipments, which compares with
// the bounds as they are and gives blank ones no special meaning. The dates are not completed, so
// the caller must supply both.
int Complete_Place_Change_Bounds(std::string_view session_id, T_Place_Change_Bounds& bounds) {
    struct T_Bound_Pair {
        const char *Table, *Key;
        std::string &From, &To;
    };
    // The pairs hold references, so filling an end writes straight into the caller's bounds.
    T_Bound_Pair pairs[] = {
        {"DS_SHIPMENT_ZONE_TBL", "DS_SHIPMENT_ZONE", bounds.From_Zone, bounds.To_Zone},
        {"DS_SHIPMENT_PLACE_TBL", "DS_SHIPMENT_PLACE", bounds.From_Place, bounds.To_Place}};
    for (T_Bound_Pair& pair : pairs) {
        if (!Trim_Text(pair.From).empty() && !Trim_Text(pair.To).empty()) continue;
        const std::string key = pair.Key;
        O_Flds ends;
        const int result = Get_Sql_Rec(session_id,
                                       {"Select MIN(" + key + ") AS FIRST_CODE, MAX(" + key +
                                        ") AS LAST_CODE From &" + std::string(pair.Table)},
                                       nullptr, ends);
        if (result != 0) return result;
        // Only the blank end is replaced: from "05" to blank, with a highest code of "40", becomes
        // "05" to "40".
        if (Trim_Text(pair.From).empty()) pair.From = Trim_Text(ends.AsText("FIRST_CODE"));
        if (Trim_Text(pair.To).empty()) pair.To = Trim_Text(ends.AsText("LAST_CODE"));
    }
    return 0;
}

int Read_Place_Change_Shipments(std::string_view session_id, const T_Place_Change_Bounds& bounds,
                                std::vector<std::string>& shipment_ids) {
    shipment_ids.clear();
    T_Sql_Params params;
    auto text = [&params](std::string_view value) { return params.Add(IS_TEXT, Trim_Text(value)); };
    // Each call adds its parameter while the line is being built, and a braced list is evaluated
    // left to right, so parameters are added in the order they appear in the SQL. A shipment whose
    // zone or place is NULL fails the range tests and is left out.
    const Text_Lines lines{
        "Select DS_SHIPMENT.DS_SHIPMENT", "From &DS_SHIPMENT_TBL DS_SHIPMENT",
        // A shipment never voided carries no mark at all.
        "Where (DS_SHIPMENT.VOID < " + text("1") + " Or DS_SHIPMENT.VOID Is Null)",
        "  And DS_SHIPMENT.DOC_DATE >= " + params.Add(IS_DATE, bounds.From_Date),
        "  And DS_SHIPMENT.DOC_DATE <= " + params.Add(IS_DATE, bounds.To_Date),
        "  And DS_SHIPMENT.DS_SHIPMENT_ZONE >= " + text(bounds.From_Zone),
        "  And DS_SHIPMENT.DS_SHIPMENT_ZONE <= " + text(bounds.To_Zone),
        "  And DS_SHIPMENT.DS_SHIPMENT_PLACE >= " + text(bounds.From_Place),
        "  And DS_SHIPMENT.DS_SHIPMENT_PLACE <= " + text(bounds.To_Place),
        "  And " + Shipment_Status_Packable_Filter("DS_SHIPMENT."),
        "Order By DS_SHIPMENT.DS_SHIPMENT"};
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    // No match is not an error: the answer is 0 with the list already emptied above.
    if (result == -1225) return 0;
    if (result != 0) return result;
    for (; !query.Eof(); query.Next())
        shipment_ids.push_back(Trim_Text(query.AsText("DS_SHIPMENT")));
    return 0;
}

int Change_Shipment_Place(std::string_view session_id, std::string_view shipment_id,
                          std::string_view place, std::string_view zone, std::string_view state) {
    return Write_In_Session_Transaction(session_id, [&] {
        // Place, zone and state go into one update, so a shipment never gets the new place with
        // the old zone. A blank argument is still put into the update as empty text, not skipped.
        O_Flds set;
        set.Add_Text_Fld("DS_SHIPMENT_PLACE", Trim_Text(place));
        set.Add_Text_Fld("DS_SHIPMENT_ZONE", Trim_Text(zone));
        set.Add_Text_Fld("DS_STATE", Trim_Text(state));
        return Update_Shipment_Fields(session_id, shipment_id, set);
    });
}

// Notes under five characters are taken as too short to serve as an address, and the distributor
// address is used instead.
std::string Place_Change_Address_Notes(std::string_view notes, std::string_view distr_address) {
    const std::string trimmed = Trim_Text(notes);
    // Characters, not bytes: Arabic notes take two bytes a letter.
    size_t letters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. An Arabic word of
    // three letters takes six bytes but counts 3, so it gives way to the other address.
    for (const unsigned char c : trimmed)
        if ((c & 0xC0) != 0x80) ++letters;
    return letters < 5 ? Trim_Text(distr_address) : trimmed;
}

}  // namespace qzv
