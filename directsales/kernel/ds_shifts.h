// The shifts of the sales office: at most one shift is open at a time; each opening moves the
// shift's business date (LAST_OPEN_DATE) one day past the previous opening, whatever the
// calendar, the first opening taking INIT_DATE (today when none is set).
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// Messages of the shift rules.
constexpr int DS_Shift_Not_Found = -1106;
constexpr int DS_Open_Shift_Exists = 20009;
constexpr int DS_Shift_Is_Closed = 20010;

// A row of DS_SHIFT_TBL.
struct T_DS_Shift {
    std::string Id, Status, Init_Date, Last_Open_Date;
    bool Is_Open() const { return Status == "1"; }
};

// Reads the shift: 0, or DS_Shift_Not_Found when there is no such shift.
int Read_DS_Shift(std::string_view session_id, std::string_view shift_id, T_DS_Shift& shift);
// The business date of the shift's next opening: LAST_OPEN_DATE + 1 day, else INIT_DATE, else
// today.
std::string DS_Shift_Open_Date(const T_DS_Shift& shift);
// Whether the shift may be opened: 0 with its opening date, DS_Shift_Not_Found, or
// DS_Open_Shift_Exists while any shift (this one too) is open.
int Check_Shift_Opening(std::string_view session_id, std::string_view shift_id,
                        std::string& open_date);
// Whether the shift may be closed: 0, DS_Shift_Not_Found, or DS_Shift_Is_Closed.
int Check_Shift_Closing(std::string_view session_id, std::string_view shift_id);
// Marks the shift open (status "1") on the business date, resp. closed (status "0", its date
// kept): the update's code.
int Save_Shift_Opened(std::string_view session_id, std::string_view shift_id,
                      std::string_view open_date);
int Save_Shift_Closed(std::string_view session_id, std::string_view shift_id);

}  // namespace qzv
