/*
 * Replaces the offer stored in an item's row while keeping the old one as history.
 * Change_Item_Offer drives it: the row's current offer is read and copied to the history table,
 * and then the row is overwritten. One column table steers both the read and the copy, so an offer
 * column added there is loaded and archived without further code. The steps run in that order
 * because the item row holds the offer being replaced.
 */
#include "directsales/kernel/item_offer_change.h"

#include <string>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

constexpr std::string_view Offer_Item_Table = "ST_ITEM_TBL";
constexpr std::string_view Offer_History_Table = "DS_ITEM_OFFER_TBL";

// Item and history columns share their names except for the two dates: OFFER_FROM_DATE is kept as
// FROM_DATE and OFFER_TO_DATE as TO_DATE.
constexpr T_Item_Offer_Column Offer_Columns[] = {
    {"PRIZE_TYPE", IS_TEXT, "PRIZE_TYPE"},
    {"PRIZE_ITEM_ID", IS_TEXT, "PRIZE_ITEM_ID"},
    {"PRIZE_DS_ITEM_CATEGORY", IS_TEXT, "PRIZE_DS_ITEM_CATEGORY"},
    {"OFFER_ITEM_QTY", IS_NUMBER, "OFFER_ITEM_QTY"},
    {"PRIZE_ITEM_QTY", IS_NUMBER, "PRIZE_ITEM_QTY"},
    {"PRIZE2_TYPE", IS_TEXT, "PRIZE2_TYPE"},
    {"PRIZE2_ITEM_ID", IS_TEXT, "PRIZE2_ITEM_ID"},
    {"PRIZE2_DS_ITEM_CATEGORY", IS_TEXT, "PRIZE2_DS_ITEM_CATEGORY"},
    {"OFFER2_ITEM_QTY", IS_NUMBER, "OFFER2_ITEM_QTY"},
    {"PRIZE2_ITEM_QTY", IS_NUMBER, "PRIZE2_ITEM_QTY"},
    {"OFFER_INV_BP", IS_NUMBER, "OFFER_INV_BP"},
    {"OFFER_FROM_DATE", IS_DATE, "FROM_DATE"},
    {"OFFER_TO_DATE", IS_DATE, "TO_DATE"},
};

std::string Offer_Field_List() {
    std::string fields;
    for (const T_Item_Offer_Column& column : Offer_Columns)
        fields += std::string(fields.empty() ? "" : ",") + column.Item_Field;
    return fields;
}

}  // namespace

std::span<const T_Item_Offer_Column> Item_Offer_Columns() { return Offer_Columns; }

int Load_Item_Offer(std::string_view session_id, std::string_view item_id, O_Flds& offer) {
    O_Flds keys;
    keys.Add_Text_Fld("ITEM_ID", item_id);
    return Get_Rec(session_id, Offer_Item_Table, &keys, Offer_Field_List(), "", offer);
}

int Archive_Item_Offer(std::string_view session_id, std::string_view item_id) {
    O_Flds current;
    int result = Load_Item_Offer(session_id, item_id, current);
    if (result == -1225) return 0;
    if (result != 0) return result;
    O_Flds start;
    start.Add_Text_Fld("ITEM_ID", item_id);
    // Item and start date together identify a history row. If an offer is changed twice under the
    // same start, the first archived version stays and the second is not written.
    start.Add_Date_Fld("FROM_DATE", current.get_date("OFFER_FROM_DATE"));
    result = Table_Rec_Found(session_id, Offer_History_Table, &start, "");
    // Only "no such row" leads on to the insert; any other code, success or error, ends the
    // archiving here.
    if (result != -1225) return result;  // 0: this start is kept already
    O_Flds history;
    history.Add_Text_Fld("ITEM_ID", item_id);
    for (const T_Item_Offer_Column& column : Offer_Columns) {
        // The column is added even when the loaded row lacks the value, so a history row has the
        // full set of columns, with the missing ones left empty.
        O_Fld* fld = history.Add_empty_Fld(column.History_Field, column.Type);
        if (const O_Fld* value = current.Fld_Is_Exist(column.Item_Field)) fld->Assign(value);
    }
    return Insert_Std_Rec(session_id, "SA", Offer_History_Table, history);
}

int Update_Item_Offer(std::string_view session_id, O_Flds& offer) {
    O_Flds keys;
    keys.Add_Text_Fld("ITEM_ID", offer.get_text("ITEM_ID"));
    return Update_Recs_Audit(session_id, Offer_Item_Table, &keys, 0, nullptr, offer, "");
}

int Change_Item_Offer(std::string_view session_id, O_Flds& offer) {
    const std::string item_id = Trim_Text(offer.get_text("ITEM_ID"));
    if (item_id.empty()) return 0;
    // A failed archive stops the change before the update, which would otherwise overwrite the old
    // offer with no copy kept.
    if (const int result = Archive_Item_Offer(session_id, item_id); result != 0) return result;
    return Update_Item_Offer(session_id, offer);
}

}  // namespace qzv
