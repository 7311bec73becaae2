// The calendar's month: placing day 1 by its weekday, cell texts, writes and steps.
#include "ui/controls/calendar_model.h"

#include "core/system_params.h"
#include "core/text_basics.h"

namespace qzv {

// Keeps one date and works out which day number each cell of a seven-column month grid shows. The
// day, month and year setters change a copy and give it to put_date only if the change was
// accepted, so a refused value leaves the date intact. put_date stores it, recomputes the month's
// offset and calls the hooks Month_Placed and Date_Changed, in that order. Cell texts and the
// current day's position depend on that offset, so it must be renewed whenever the date or the
// week's start changes. The constructor only places the month, since a derived class's hooks
// cannot be reached yet.
Calendar_Model::Calendar_Model() {
    FDate.Put_Today();
    place_month();
}

void Calendar_Model::put_date(const O_Date& date) {
    FDate = date;
    UpdateCalendar();
    Date_Changed();
}

void Calendar_Model::set_Date(std::string_view text) {
    O_Date date(FDate.Date_Type());
    // A text without any digit from 1 to 9, such as an empty one or zeros only, stands for today.
    if (!Has_Char_In_Set(text, "123456789"))
        date.Put_Today();
    else
        date.set_Date_Buffer(Adjust_Last_Day(date.Date_Type(), text));
    put_date(date);
}

void Calendar_Model::set_Greg(bool greg) {
    // Asking for the calendar already in use converts nothing and reports no change.
    if (greg == Greg()) return;
    put_date(greg ? FDate.Conv2Greg() : FDate.Conv2Hej());
}

void Calendar_Model::set_Language(T_Language language) {
    if (language == FLang) return;
    FLang = language;
    UpdateCalendar();
    Date_Changed();
}

void Calendar_Model::set_Day(int day) {
    if (day <= 0 || day == Day() || day > Days_Of_Shown_Month()) return;
    O_Date date = FDate;
    if (date.Put_Day_Num(day) != Logic_True) return;
    FUseCurrentDate = false;
    put_date(date);
}

// A Hijri day 30 is cut to a 29-day month's end, as the Gregorian dates cut themselves.
void Calendar_Model::set_Month(int month) {
    if (month <= 0 || month == Month() || month > 12) return;
    O_Date date = FDate;
    if (date.Put_Month_Num(month) != Logic_True) return;
    date.adjust_Last_Day_In_Month();
    FUseCurrentDate = false;
    put_date(date);
}

void Calendar_Model::set_Year(int year) {
    if (year <= 0 || year == Year()) return;
    O_Date date = FDate;
    if (date.Put_Year_Num(year) != Logic_True) return;
    // A day past the end of the month in the new year is cut back to its last day.
    date.adjust_Last_Day_In_Month();
    FUseCurrentDate = false;
    put_date(date);
}

void Calendar_Model::set_StartOfWeek(int day) {
    if (day == FStartOfWeek || day < 0 || day > 6) return;
    FStartOfWeek = day;
    UpdateCalendar();
}

void Calendar_Model::set_UseCurrentDate(bool v) {
    if (v == FUseCurrentDate) return;
    // Switching this on jumps to today; switching it off keeps the date shown.
    FUseCurrentDate = v;
    if (!v) return;
    FDate.Put_Today();
    UpdateCalendar();
}

std::string Calendar_Model::DateStr() const {
    return FDate.Get_Month_Name(FLang) + "  " + FDate.Get_Year_Char();
}

int Calendar_Model::Days_Of_Month(int year, int month) const {
    O_Date date(FDate.Date_Type());
    // A year and month that the date type refuses count as 30 days.
    if (date.Put_Num(year, month, 1) != Logic_True) return 30;
    return date.Last_Day_In_Month();
}

int Calendar_Model::Days_Of_Shown_Month() const { return Days_Of_Month(Year(), Month()); }

void Calendar_Model::Move_Months(int n) { put_date(FDate.Add_Months(n)); }

void Calendar_Model::Move_Years(int n) {
    O_Date date = FDate.Add_Years(n);
    date.adjust_Last_Day_In_Month();
    put_date(date);
}

void Calendar_Model::UpdateCalendar() {
    // The destructor lowers the flag however the function is left, also by an exception from
    // Month_Placed; a flag left up would make Can_Select ignore read-only from then on.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{FUpdating};
    FUpdating = true;
    place_month();
    Month_Placed();
}

// The weekday of day 1 (of the Gregorian day that a Hijri day 1 falls on) sets the offset, so
// day 1 always lies in row 1.
void Calendar_Model::place_month() {
    O_Date first = FDate;
    first.Put_Day_Num(1);
    const O_Date greg = first.Conv2Greg();
    const int w = Week_Day_Of_Serial(
        Greg_Days_Of(greg.Get_Year_Num(), greg.Get_Month_Num(), greg.Get_Day_Num()));
    // Adding 7 keeps the remainder from going negative when the weekday is smaller than the week's
    // start.
    const int a = (w - FStartOfWeek + 7) % 7;
    // The offset is the day number in column 0 of row 1. With the week starting at 6, a weekday of
    // 1 gives a = 2 and offset 0, so day 1 lies in column 1; a = 0 gives -5, which puts it in
    // column 6.
    FMonthOffset = a == 0 ? -5 : 2 - a;
}

bool Calendar_Model::Mirrored() const { return Get_Lang_Direction(FLang) == 0; }

std::string Calendar_Model::Cell_Text(int screen_col, int row) const {
    if (screen_col < 0 || screen_col >= cols || row < 0 || row >= rows) return {};
    const int c = Screen_Col(screen_col);
    if (row == 0) return Week_Day_Name(Mirrored() ? ARABIC : LATIN, (c + FStartOfWeek) % 7 + 1);
    // Each row adds 7: with offset -5, column 0 of row 2 holds 0 - 5 + 14 - 7 = 2. Numbers outside
    // the month leave the cell blank.
    const int d = c + FMonthOffset + 7 * row - 7;
    if (d < 1 || d > Days_Of_Shown_Month()) return {};
    return std::to_string(d);
}

// Reverses the sum in Cell_Text: day 15 with offset -5 gives 20, hence column 20 % 7 = 6 before
// mirroring.
int Calendar_Model::Day_Col() const { return Screen_Col(((Day() - FMonthOffset) % 7 + 7) % 7); }

// The offset is at most 1, so the difference is not negative and the division rounds down: 20 / 7
// + 1 = row 3.
int Calendar_Model::Day_Row() const { return (Day() - FMonthOffset) / 7 + 1; }

bool Calendar_Model::Can_Select(int screen_col, int row) const {
    // Read-only stops the user's selection but not the model's own, made while it places a month.
    if (!FUpdating && FReadOnly) return false;
    return !Cell_Text(screen_col, row).empty();
}

}  // namespace qzv
