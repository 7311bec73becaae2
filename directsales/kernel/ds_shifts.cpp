// The shifts of the sales office.
#include "directsales/kernel/ds_shifts.h"

#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

constexpr std::string_view Shift_Table = "DS_SHIFT_TBL";

void Shift_Key(std::string_view shift_id, O_Flds& keys) { keys.Add_Text_Fld("SHIFT_ID", shift_id); }

int Save_Shift_Status(std::string_view session_id, std::string_view shift_id,
                      std::string_view status, std::string_view open_date) {
    O_Flds set;
    set.Add_Text_Fld("SHIFT_STATUS", status);
    // An empty date leaves LAST_OPEN_DATE out of the update, so the stored one stays; closing
    // relies on this, as the next opening counts from it.
    if (!open_date.empty()) set.Add_Date_Fld("LAST_OPEN_DATE", open_date);
    O_Flds keys;
    Shift_Key(shift_id, keys);
    return Update_Rec(session_id, Shift_Table, keys, set);
}

}  // namespace

int Read_DS_Shift(std::string_view session_id, std::string_view shift_id, T_DS_Shift& shift) {
    // Cleared first, so a failed read leaves no values of an earlier shift behind.
    shift = {};
    O_Flds row;
    O_Flds keys;
    Shift_Key(shift_id, keys);
    // An empty id is refused before the table is read; any nonzero code from Get_Rec is answered
    // as DS_Shift_Not_Found.
    if (Is_Empty_Value(shift_id) ||
        Get_Rec(session_id, Shift_Table, &keys, "SHIFT_ID,SHIFT_STATUS,INIT_DATE,LAST_OPEN_DATE",
                "", row) != 0)
        return DS_Shift_Not_Found;
    shift.Id = Trim_Text(row.AsText("SHIFT_ID"));
    shift.Status = Trim_Text(row.AsText("SHIFT_STATUS"));
    shift.Init_Date = Trim_Text(row.AsText("INIT_DATE"));
    shift.Last_Open_Date = Trim_Text(row.AsText("LAST_OPEN_DATE"));
    return 0;
}

// A date the entry form left empty is stored as "0000-00-00": no date as well.
std::string DS_Shift_Open_Date(const T_DS_Shift& shift) {
    // Counts from the last opening, not from today: a shift last opened on the 5th gets the 6th,
    // even when today is the 9th.
    if (!Is_Empty_Value(shift.Last_Open_Date)) return Add_Days_To_Date(shift.Last_Open_Date, 1);
    if (!Is_Empty_Value(shift.Init_Date)) return shift.Init_Date;
    return Today_Date_Text();
}

int Check_Shift_Opening(std::string_view session_id, std::string_view shift_id,
                        std::string& open_date) {
    open_date.clear();
    T_DS_Shift shift;
    if (Read_DS_Shift(session_id, shift_id, shift) != 0) return DS_Shift_Not_Found;
    // The condition names no shift id, so an open row of any shift blocks the opening; 0 here
    // means such a row was found.
    if (Table_Rec_Found(session_id, Shift_Table, nullptr,
                        "SHIFT_STATUS = " + Sql_Text_Literal("1")) == 0)
        return DS_Open_Shift_Exists;
    open_date = DS_Shift_Open_Date(shift);
    return 0;
}

int Check_Shift_Closing(std::string_view session_id, std::string_view shift_id) {
    T_DS_Shift shift;
    if (Read_DS_Shift(session_id, shift_id, shift) != 0) return DS_Shift_Not_Found;
    return shift.Is_Open() ? 0 : DS_Shift_Is_Closed;
}

// Checks no rule itself: Check_Shift_Opening comes first, and the open_date it gives is passed on
// here. Storing that date is what moves the following opening one day further.
int Save_Shift_Opened(std::string_view session_id, std::string_view shift_id,
                      std::string_view open_date) {
    return Save_Shift_Status(session_id, shift_id, "1", open_date);
}

// Passes no date, so only the status changes. Whether the shift is open at all is for
// Check_Shift_Closing to tell beforehand.
int Save_Shift_Closed(std::string_view session_id, std::string_view shift_id) {
    return Save_Shift_Status(session_id, shift_id, "0", {});
}

}  // namespace qzv
