// Giving shipments new numbers.
#include "shipments/shipment_renumber.h"

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_moves.h"

namespace qzv {

namespace {

// The tables whose DS_SHIPMENT column names a shipment.
constexpr std::string_view Shipment_Column_Tables[] = {
    "DS_SHIPMENT_TBL",
    "DS_PAY_FOR_DISTR_TBL",
    "DS_DISTR_BONUS_DEDUCT_TBL",
    "DS_SHIPMENT_DEDUCT_TBL",
    "AR_INV_TBL",
    "ST_TRANS_HEADERS_TBL",
    "DS_SHIPMENT_RET_INV_TBL",
    "DS_SHIPMENT_TRANS_DETAIL_TBL",
    "DS_SHIPMENT_PAYMENT_TBL",
    "DS_CHANGE_INV_TBL",
    "DS_COMPENSATE_TBL",
    "DS_COMPENSATE_DETAIL_TBL",
    "DS_DISTR_TBL",
};

// Both numbers arrive as finished SQL literals, trimmed and quoted by Renumber_Shipments, so they
// are joined into the statements as they are. The updates stop at the first failing one and leave
// the earlier ones in place. Undoing those is left to the caller's transaction, so this must not
// run outside one.
int Renumber_One(std::string_view session_id, const std::string& old_lit,
                 const std::string& new_lit) {
    for (std::string_view table : Shipment_Column_Tables) {
        // The table name becomes part of the statement text, so it may only come from the fixed
        // list above. A further table that keeps the number in a DS_SHIPMENT column needs just an
        // entry there; one that keeps it under another column needs its own statement below.
        const Text_Lines lines{"Update &" + std::string(table) + " Set DS_SHIPMENT = " + new_lit,
                               "Where DS_SHIPMENT = " + old_lit};
        if (const int result = Exec_Sql_Lines(session_id, lines, nullptr); result != 0)
            return result;
    }
    // The preparation row is keyed by the shipment's number; a print mark names it twice.
    const Text_Lines prepare{"Update &DS_SHIPMENT_TRANS_TBL Set DS_SHIPMENT_TRANS = " + new_lit,
                             "Where TRANS_TYPE = " + Sql_Text_Literal("PREPARE_STATUS_30") +
                                 " And DS_SHIPMENT_TRANS = " + old_lit};
    if (const int result = Exec_Sql_Lines(session_id, prepare, nullptr); result != 0) return result;
    // S_VALUES_TBL holds values of other dictionaries too, so the DICT_ID test keeps an equal
    // value elsewhere from being renamed. DICT_VAL and FLD_VAL both carry the shipment and have to
    // change together.
    const Text_Lines printed{
        "Update &S_VALUES_TBL Set DICT_VAL = " + new_lit + ", FLD_VAL = " + new_lit,
        "Where DICT_ID = " + Sql_Text_Literal("DS_SHIPMENT_PRINT") + " And DICT_VAL = " + old_lit};
    return Exec_Sql_Lines(session_id, printed, nullptr);
}

}  // namespace

// The status is tested before the void mark, so a void shipment of status "3" answers 20037, not
// 20045. The status is compared as a number: "1" passes, while "2" and "701" are refused.
int Check_Renumber_Shipment(std::string_view session_id, std::string_view shipment_id) {
    const Text_Lines lines{"Select SHIPMENT_STATUS, VOID From &DS_SHIPMENT_TBL",
                           "Where DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment_id))};
    O_Flds row;
    if (const int result = Get_Sql_Rec(session_id, lines, nullptr, row); result != 0) return result;
    if (Str_To_Num(row.AsText("SHIPMENT_STATUS")) >= 2) return 20037;
    if (Trim_Text(row.AsText("VOID")) == "1") return DS_Msg_Shipment_Void;
    return 0;
}

// The count has no status or void condition, so a number held by a void shipment is taken as well.
// The branch prefix is looked at only once the number has proved free.
int Check_New_Shipment_Number(std::string_view session_id, std::string_view new_id) {
    const Text_Lines lines{"Select COUNT(*) AS N From &DS_SHIPMENT_TBL",
                           "Where DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(new_id))};
    if (Get_Sql_Int(session_id, lines, "N") > 0) return -1113;
    return Check_Branch_Prefix(Trim_Text(new_id));
}

// Rows take effect one after another, and each row's checks see what the rows before it wrote.
// With A to B followed by B to C, the first shipment ends as C. A swap, A to B and B to A, stops
// at its first row with -1113 because B is still in use, and so does a row whose old and new
// numbers are equal.
int Renumber_Shipments(std::string_view session_id, const std::vector<T_Renumber_Row>& rows) {
    return Write_In_Session_Transaction(session_id, [&] {
        for (const T_Renumber_Row& row : rows) {
            if (Is_Empty_Text(row.Old_Id) || Is_Empty_Text(row.New_Id)) continue;
            O_Flds locked;
            // Both conditions given to the lock are true for every row, so the lock itself sets no
            // demand on status or void mark. Those are tested by the next call, after the row is
            // locked, so that the state checked is the state that gets renumbered.
            if (const int result = Lock_Shipment_If(session_id, row.Old_Id, {"1=1", "1=1"}, locked);
                result != 0)
                return result;
            if (const int result = Check_Renumber_Shipment(session_id, row.Old_Id); result != 0)
                return result;
            // This check has to stay inside the loop: when two rows ask for the same new number,
            // the second finds it used by the first and the whole list is rolled back.
            if (const int result = Check_New_Shipment_Number(session_id, row.New_Id); result != 0)
                return result;
            if (const int result = Renumber_One(session_id, Sql_Text_Literal(Trim_Text(row.Old_Id)),
                                                Sql_Text_Literal(Trim_Text(row.New_Id)));
                result != 0)
                return result;
        }
        return 0;
    });
}

int Check_Ref_No_Shipment(std::string_view session_id, std::string_view shipment_id) {
    const Text_Lines lines{"Select VOID From &DS_SHIPMENT_TBL",
                           "Where DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment_id))};
    O_Flds row;
    if (const int result = Get_Sql_Rec(session_id, lines, nullptr, row); result != 0) return result;
    // The comparison is between texts: an empty VOID and "0" both sort before "1" and pass, "1"
    // does not.
    return Trim_Text(row.AsText("VOID")) < "1" ? 0 : -1108;
}

int Set_Shipment_Ref_Nos(std::string_view session_id, const std::vector<T_Ref_No_Row>& rows) {
    return Write_In_Session_Transaction(session_id, [&] {
        for (const T_Ref_No_Row& row : rows) {
            // Only a blank shipment skips the row. A blank Ref_No does not: it goes to the update
            // as an empty text.
            if (Is_Empty_Text(row.Shipment_Id)) continue;
            O_Flds keys, set;
            keys.Add_Text_Fld("DS_SHIPMENT", Trim_Text(row.Shipment_Id));
            set.Add_Text_Fld("REF_NO", Trim_Text(row.Ref_No));
            if (const int result = Update_Rec(session_id, "DS_SHIPMENT_TBL", keys, set);
                result != 0)
                return result;
        }
        return 0;
    });
}

}  // namespace qzv
