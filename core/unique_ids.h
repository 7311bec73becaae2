// Time texts and unique ids: the time-of-day forms, the reading of entered times with Latin or
// Arabic AM/PM marks, and the ids the system makes for sessions, serial keys and files.
// A date-time value counts days since 1899-12-30; its fraction is the time of day.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qzv {

using T_Date_Time = long double;

// The clock: local date and time now. Tests install their own source; an empty one restores the
// system clock.
T_Date_Time Now_Date_Time();
void Set_Clock(std::function<T_Date_Time()> source);

struct T_Parsed_Time {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int am_pm = -1;  // -1 no mark, 0 AM, 1 PM
};

struct T_Decoded_Time {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

std::string Time_To_Text(T_Date_Time t);  // "hh:mm:ss", 24-hour
std::string Now_Time_Text();
void Parse_Time_Text(std::string_view text, std::string_view sep, T_Parsed_Time& parsed);
std::string Time_Text_24(std::string_view text, std::string_view sep);
long double Time_Text_To_Num(std::string_view text);
void Decode_Time(T_Date_Time t, T_Decoded_Time& decoded);
std::string Time_Code_Text(T_Date_Time t);

// Unique ids: prefix, base-36 days since 2000-01-01, then the time of day and a running counter
// (0 to 999) in base 36 at fixed widths of 6 and 2 digits, so that ids of one day never collide
// and sort by the moment they were made. Ids never repeat within the process: when the clock
// stands still (or steps back) while the counter comes round, the time part moves on by 1 ms.
std::string New_Unique_Text();
std::string Unique_Prefix();
std::string New_Unique_Id();
std::string New_Unique_Id_With(std::string_view tag);
std::string New_Session_Id();
void Reset_Unique_Counter();

// Fills the buffer from the operating system's random source; throws when there is none.
void Fill_Random_Bytes(void* buffer, std::size_t size);

// GUIDs: 8-4-4-4-12 upper-case hexadecimal digits (version 4, from the system's random source);
// the name form without "-", led by a letter.
std::string New_Guid_Text();
std::string New_Guid_Name();

}  // namespace qzv
