// Dates as "YYYY-MM-DD" texts ("0000-00-00" for no date) in the Gregorian and the Hijri
// calendar: the date object O_Date with checking, normalizing, adding, differences, calendar
// conversion and output formats, and the stand-alone routines that the system calls with date
// texts. A date serial counts days since 1899-12-30 (proleptic Gregorian).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"

namespace qzv {

// The numbering runs from 0 in this order, and the input formats are defined as the first three,
// so a new value belongs after DD_MM_YY. T_Input_Date_Format is only an alias, so the compiler
// does not refuse an output-only format such as DAY_DD_MM_YY where an input format is expected.
enum T_Date_Format : int {
    YY_MM_DD,
    MM_DD_YY,
    DD_MM_YY,
    DD_MONTH_YY,
    MONTH_DD_YY,
    MM_YY,
    MONTH_YY,
    DAY_DD_MONTH_YY,
    DAY_DD_MM_YY
};
using T_Input_Date_Format = T_Date_Format;   // YY_MM_DD .. DD_MM_YY
using T_Output_Date_Format = T_Date_Format;  // the whole range

// The zeros of a fresh record match the text "0000-00-00", which stands for no date. The record
// does not say which calendar its numbers belong to, so the caller has to keep track of that.
struct T_Date_Record {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
};

class O_Date {
public:
    // There is no default calendar: F_Date_Type has no initializer of its own, so the constructor
    // must set it.
    explicit O_Date(T_Date_Type calendar);

    // This separator is fixed and is not the settable F_Separator; set_Separator leaves it as it
    // is.
    static char date_separator() { return '-'; }

    // Returns a reference to the member, so a caller that needs the old text after a later change
    // of the object must copy it first.
    const std::string& Date_Buffer() const { return F_Buffer; }
    void set_Date_Buffer(std::string_view text);  // stores the text, then normalizes it
    T_Date_Type Date_Type() const { return F_Date_Type; }
    // The digits stay and are read in the other calendar from then on: "1445-09-01" remains
    // "1445-09-01". Conv2Hej and Conv2Greg are the calls that return a converted date.
    void set_Date_Type(T_Date_Type calendar) { F_Date_Type = calendar; }  // converts nothing
    T_Output_Date_Format Format() const { return F_Format; }
    void set_Format(T_Output_Date_Format format) { F_Format = format; }
    char Separator() const { return F_Separator; }
    void set_Separator(char separator) { F_Separator = separator; }
    char Century() const { return F_Century; }
    void set_Century(char century) { F_Century = century; }
    long double Century_Num() const { return F_Century_Num; }
    void set_Century_Num(long double value);

    void Assign(const O_Date& other);
    O_Date Copy_Obj() const;
    void Clear();
    void Make_Date(int year, int month, int day);

    int Get_Year_Num() const;
    int Get_Month_Num() const;
    int Get_Day_Num() const;
    std::string Get_Year_Char() const;
    std::string Get_Month_Char() const;
    std::string Get_Day_Char() const;

    // With a long double parameter, as in Valid_Year and Valid_Day, a fraction or a number beyond
    // the range of int arrives unchanged instead of being cut off at the call.
    T_Logic Put_Year_Num(long double year);
    T_Logic Put_Month_Num(long double month);
    T_Logic Put_Day_Num(long double day);
    T_Logic Put_Num(long double year, long double month, long double day);
    // Returns no result, unlike Put_Num, so a caller that must know what became of the text has to
    // look at the object afterwards.
    void Put_Str(std::string_view text, T_Input_Date_Format format);

    // Takes the text as an argument and is const, so a text can be checked without storing it in
    // the object first.
    T_Logic Valid(std::string_view text) const;
    T_Logic Valid_Month_Date(std::string_view text) const;
    int Last_Day_In_Month() const;
    // Not const, unlike Last_Day_In_Month, so the call may change the object besides returning a
    // text.
    std::string adjust_Last_Day_In_Month();
    bool Is_Leap_Year(int year) const;

    std::string Get_Str(T_Date_Format format, T_Language language) const;
    std::string Get_IStr(T_Input_Date_Format format) const;
    std::string Get_OStr(T_Output_Date_Format format, T_Language language) const;
    std::string Get_Month_Name(T_Language language) const;
    std::string Get_Day_Name_Of_Week(T_Language language) const;

    T_Logic Empty() const;
    T_Logic Is_Between(std::string_view low, std::string_view high) const;
    // Returns a reference and not a copy, so the result must not be used after the compared
    // objects are gone; copy it when the argument is a temporary.
    const O_Date& Max(const O_Date& other) const;
    const O_Date& Min(const O_Date& other) const;

    // The adding methods are const: the sum is in the return value alone, and a call whose result
    // is ignored changes nothing. Days give a text, while months and years give a new object.
    std::string Add_Days(int days) const;
    O_Date Add_Months(int months) const;
    O_Date Add_Years(int years) const;
    int Subtract_Date(const O_Date& other) const;
    T_Date_Record Subtract(const O_Date& other) const;

    O_Date Conv2Hej() const;
    O_Date Conv2Greg() const;
    void Put_Today();

private:
    void Normalize();
    bool Valid_Year(long double year) const;
    bool Valid_Day(long double day) const;
    T_Date_Record Greg_Parts() const;

    // A new object therefore holds the text for no date and not an empty string.
    std::string F_Buffer = "0000-00-00";
    T_Date_Type F_Date_Type;
    // Concerns output only: the buffer keeps the year first whatever format is set here.
    T_Output_Date_Format F_Format = DD_MM_YY;
    char F_Separator = '-';
    char F_Century = '1';
    long double F_Century_Num = 0;
};

// Parsing and composing date texts.
T_Date_Record Parse_Date_Text(std::string_view text);
std::string Normalize_Date_Text(std::string_view text);
// The three numbers have the same type, so swapped arguments compile without a warning; the order
// is year, month, day.
std::string Make_Date_Text(int year, int month, int day);
std::string Year_Num_Text(int year);
std::string Month_Num_Text(int month);
std::string Day_Num_Text(int day);
std::string Date_Record_To_Text(const T_Date_Record& record);
void Clear_Date_Record(T_Date_Record& record);
int Date_Year_Num(std::string_view date);
int Date_Month_Num(std::string_view date);
std::string Date_Year_Text(std::string_view date);
std::string Date_Month_Text(std::string_view date);
std::string Year_Month_Text(std::string_view date);
std::string Date_To_Compact_Text(std::string_view date);
std::string Date_To_Month_Year_Text(std::string_view date);
std::string Month_Year_To_Date_Text(std::string_view month_year);
std::string Date_With_Day(std::string_view date, int day);

// Month, year and quarter bounds in the program calendar.
std::string Month_Start_Date(std::string_view date);
std::string Month_End_Date(std::string_view date);
std::string Year_Start_Date(std::string_view date);
std::string Year_End_Date(std::string_view date);
int Date_Quarter(std::string_view date);
std::string Quarter_Start_Date(std::string_view date);
std::string Quarter_End_Date(std::string_view date);
std::string Prev_Quarter_Start_Date(std::string_view date);
std::string Prev_Quarter_End_Date(std::string_view date);
std::string Adjust_Last_Day(T_Date_Type calendar, std::string_view date);

// Adding and differences.
std::string Add_Days_Typed(T_Date_Type calendar, std::string_view date, int days);
std::string Add_Days_To_Date(std::string_view date, int days);
std::string Date_Plus_Days(std::string_view date, int days);
std::string Add_Months_To_Date(std::string_view date, int months);
std::string Add_Years_To_Date(std::string_view date, int years);
int Days_Between(std::string_view first, std::string_view second);

// Date serials. An impossible Gregorian date throws qzv::Error.
bool Year_Is_Leap(int year);
// The year matters for February alone: 29 days in 2024, but 28 in 2023 and in 1900, since a
// century year is a leap year only when 400 divides it.
int Greg_Month_Days(int year, int month);
int Greg_Days_Of(int year, int month, int day);
// Serial 0 is 1899-12-30, serial 2 is 1900-01-01 and serial 25569 is 1970-01-01; earlier dates
// have negative serials.
T_Date_Record Serial_To_Greg(long long serial);
// Serial 0 was a Saturday and gives 7, serial 1 gives 1 for Sunday, and serial 2, 1900-01-01,
// gives 2 for Monday.
int Week_Day_Of_Serial(long long serial);  // 1 Sunday .. 7 Saturday
T_Date_Time Date_Text_To_DateTime(std::string_view date);
std::string DateTime_To_Date_Text(T_Date_Type calendar, T_Date_Time date_time);
std::string DateTime_To_Greg_Text(T_Date_Time date_time);
std::string Today_Greg_Text();
std::string Today_Date_Text();
void Set_Today_Date();
std::string Date_Value_To_Text(std::string_view value);
std::string Text_To_Date_Value(std::string_view text);

// Names and formats.
std::string Format_Date_Text(T_Date_Type calendar, std::string_view date, T_Date_Format format,
                             T_Language language);
std::string Day_Name_Of_Date(std::string_view date, T_Language language);
std::string Week_Day_Name(T_Language language, int weekday);
std::string Month_Name_Arabic(int month);
std::string Month_Name_Latin(int month);
T_Date_Format Text_To_Date_Format(std::string_view keyword);
T_Logic Date_Format_Has_Day(std::string_view keyword);

// Calendar conversion.
T_Date_Record Greg_To_Hejri_Parts(int year, int month, int day);
// Takes Hijri numbers and returns Gregorian ones in the same record type, so a result passed in
// again by mistake is not caught by the compiler.
T_Date_Record Hejri_To_Greg_Parts(int year, int month, int day);
std::string Greg_To_Hejri_Text(std::string_view date);
std::string Hejri_To_Greg_Text(std::string_view date);
std::string Convert_Date_Text(std::string_view date);
std::string Hejri_Text_To_Greg(std::string_view date);
std::string Greg_Text_To_Hejri(std::string_view date);

// Dates as users type them.
std::string Any_Date_To_Text(std::string_view text);
// The same for a date written day first (DD-MM-YYYY, as the grid export writes it): the first
// number is the day also when it is 12 or less.
std::string Day_First_Date_To_Text(std::string_view text);
std::string Date_From_Part_Texts(std::string_view year, std::string_view month,
                                 std::string_view day);

}  // namespace qzv
