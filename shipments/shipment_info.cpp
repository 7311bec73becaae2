// What the shipment enquiry shows of one shipment.
#include "shipments/shipment_info.h"

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// A code's name read from its table; empty for an empty or unknown code.
std::string Info_Code_Name(std::string_view session_id, std::string_view table,
                           std::string_view key, std::string_view code, T_Language language) {
    if (Is_Empty_Text(code)) return {};
    O_Flds row;
    // A failed read gives an empty name, the same as an unknown code, so one missing name does not
    // stop the enquiry. Table and key go into the statement as they are and come from the
    // constants in Info_Names; the code from the shipment's row is quoted as a literal.
    if (Get_Sql_Rec(session_id,
                    {"Select ANAME, LNAME From &" + std::string(table),
                     "Where " + std::string(key) + " = " + Sql_Text_Literal(Trim_Text(code))},
                    nullptr, row) != 0)
        return {};
    const std::string name = Trim_Text(row.AsText(language == ARABIC ? "ANAME" : "LNAME"));
    // When the name in the wanted language is blank, the other one is shown: in Arabic a blank
    // ANAME falls back to LNAME, otherwise a blank LNAME falls back to ANAME.
    return name.empty() ? Trim_Text(row.AsText(language == ARABIC ? "LNAME" : "ANAME")) : name;
}

// The shown name's id, the code's column and the table the name is read from.
struct T_Info_Name {
    const char* Id;
    const char* Column;
    const char* Table;
    // The column of Table that the code is matched with, while Column is where the code stands in
    // the shipment's row. The two have the same name in every entry below.
    const char* Key;
};
// Read_Shipment_Info runs through this list, so a further name needs only a new entry. Its table
// must have both ANAME and LNAME, because Info_Code_Name selects the two together.
constexpr T_Info_Name Info_Names[] = {
    {"DISTR_NAME_DISPLAY", "DISTR_ID", "DS_DISTR_TBL", "DISTR_ID"},
    {"RECEIVER_NAME", "RECEIVER", "DS_SHIPMENT_RECEIVER_TBL", "RECEIVER"},
    {"DS_SM_NAME", "DS_SM", "DS_SM_TBL", "DS_SM"},
    {"LOC_NAME_DISPLAY", "SL_LOC_ID", "SA_Sales_Locations_Tbl", "SL_LOC_ID"},
    {"DS_SHIPMENT_ZONE_NAME", "DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE_TBL", "DS_SHIPMENT_ZONE"},
    {"DS_SHIPMENT_COMP_NAME", "DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_TBL", "DS_SHIPMENT_COMP"},
    {"DS_SHIPMENT_PLACE_NAME", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_TBL", "DS_SHIPMENT_PLACE"},
    {"DS_STATE_NAME", "DS_STATE", "DS_STATE_TBL", "DS_STATE"},
};

}  // namespace

std::string Shipment_Info_Search_Where(std::string_view distr_id, std::string_view date,
                                       std::string_view status) {
    const auto quoted = [](std::string_view value) { return Sql_Text_Literal(Trim_Text(value)); };
    // A comparison with null is not true in SQL, so rows without a VOID value need their own test.
    // The brackets keep the Or from swallowing the conditions added with And. The statement using
    // this text must give the shipment table the alias A.
    std::string where = "(A.VOID < " + Sql_Text_Literal("1") + " Or A.VOID Is Null)";
    if (!Is_Empty_Text(distr_id)) where += " And A.DISTR_ID = " + quoted(distr_id);
    if (!Is_Empty_Text(date)) where += " And A.DOC_DATE = " + quoted(date);
    if (!Is_Empty_Text(status)) where += " And A.SHIPMENT_STATUS = " + quoted(status);
    // With no filter the condition would otherwise let every shipment that is not void through.
    // The fixed distributor id keeps the list empty as long as no distributor carries it.
    if (Is_Empty_Text(distr_id) && Is_Empty_Text(date) && Is_Empty_Text(status))
        where += " And A.DISTR_ID = " + Sql_Text_Literal("XXXXX");
    return where;
}

int Read_Shipment_Info(std::string_view session_id, std::string_view shipment_id,
                       T_Language language, O_Flds& info) {
    // Emptied before the number is checked, so no field of a shipment shown earlier remains when
    // the number is empty.
    info.clear();
    O_Flds keys;
    keys.Add_Text_Fld("DS_SHIPMENT", Trim_Text(shipment_id));
    // An empty number and any error of the read are all answered with -1106; the read's own code
    // is not passed on.
    if (Is_Empty_Text(shipment_id) ||
        Get_Sql_Rec(session_id, {"Select * From &DS_SHIPMENT_TBL Where DS_SHIPMENT = :DS_SHIPMENT"},
                    &keys, info) != 0)
        return -1106;
    // Has to follow the read of the shipment, since the codes are taken from the row now in info.
    for (const T_Info_Name& name : Info_Names)
        info.Add_Text_Fld(name.Id, Info_Code_Name(session_id, name.Table, name.Key,
                                                  info.AsText(name.Column), language));
    O_Flds type;
    // The same parameter record serves all three reads, so it is emptied before each new key.
    keys.clear();
    keys.Add_Text_Fld("DS_SHIPMENT_TYPE", Trim_Text(info.AsText("DS_SHIPMENT_TYPE")));
    // The result is not tested: the type's amount is an extra, and the enquiry goes on without it.
    Get_Sql_Rec(session_id,
                {"Select SHIPPING_AMOUNT From &DS_SHIPMENT_TYPE_TBL",
                 "Where DS_SHIPMENT_TYPE = :DS_SHIPMENT_TYPE"},
                &keys, type);
    info.Add_Num_Fld("SHIPPING_AMOUNT", type.Name_AsNum("SHIPPING_AMOUNT"));
    O_Flds charge;
    keys.clear();
    keys.Add_Text_Fld("DOC_ID", Trim_Text(info.AsText("SHIP_AMOUNT_INV_ID")));
    // The table holds returns too, so the number is matched together with the type CR. As with the
    // type, the result does not change the answer of the enquiry.
    Get_Sql_Rec(session_id,
                {"Select NET_VAL From &AR_INV_TBL",
                 "Where FLAG_TYPE = " + Sql_Text_Literal("CR") + " And DOC_ID = :DOC_ID"},
                &keys, charge);
    info.Add_Num_Fld("WEIGHT_INV_AMOUNT", charge.Name_AsNum("NET_VAL"));
    return 0;
}

}  // namespace qzv
