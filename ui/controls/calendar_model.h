// The month of the calendar grid without its window: the shown date in its own calendar (Hijri
// or Gregorian), where the month falls in the 7 x 7 cells, the texts of the cells in either
// writing direction, and the writes and steps that change the date. The grid control derives
// from it and moves its selection when the month is placed.
#pragma once

#include <string>
#include <string_view>

#include "core/dates.h"
#include "core/enumerations.h"

namespace qzv {

class Calendar_Model {
public:
    static constexpr int cols = 7, rows = 7;

    // Today in the Gregorian calendar, Latin names, Sunday in the first column.
    Calendar_Model();
    virtual ~Calendar_Model() = default;
    Calendar_Model(const Calendar_Model&) = delete;
    Calendar_Model& operator=(const Calendar_Model&) = delete;

    // The shown date; a text without a digit 1 to 9 means today. Any other text is taken in
    // the calendar's type with its day cut to its month's end.
    std::string Date() const { return FDate.Date_Buffer(); }
    void set_Date(std::string_view text);
    // Switching the calendar shows the same day in the other one.
    bool Greg() const { return FDate.Date_Type() == GREGORIAN; }
    void set_Greg(bool greg);
    T_Date_Type Date_Type() const { return FDate.Date_Type(); }
    T_Language Language() const { return FLang; }
    void set_Language(T_Language language);
    // Writes of 0 or less, of the present value, of a month above 12 or of a day past the
    // shown month's end change nothing and tell nothing.
    int Day() const { return FDate.Get_Day_Num(); }
    void set_Day(int day);
    int Month() const { return FDate.Get_Month_Num(); }
    void set_Month(int month);
    int Year() const { return FDate.Get_Year_Num(); }
    void set_Year(int year);
    // Weekday of the first column, 0 Sunday to 6 Saturday.
    int StartOfWeek() const { return FStartOfWeek; }
    void set_StartOfWeek(int day);
    // The date follows today until a day, month or year is set.
    bool UseCurrentDate() const { return FUseCurrentDate; }
    void set_UseCurrentDate(bool v);
    // While true the user cannot move the selection.
    bool ReadOnly() const { return FReadOnly; }
    void set_ReadOnly(bool v) { FReadOnly = v; }
    // The month name in the language, two blanks and the year.
    std::string DateStr() const;
    // Day 1 of the shown month lies at logical column 1 - MonthOffset of row 1.
    int MonthOffset() const { return FMonthOffset; }

    // The days of a month of the calendar's type (30 for a month that cannot be made).
    virtual int Days_Of_Month(int year, int month) const;
    virtual int Days_Of_Shown_Month() const;
    // Places the shown month and the current day in the cells.
    virtual void UpdateCalendar();

    void PrevMonth() { Move_Months(-1); }
    void NextMonth() { Move_Months(1); }
    // A month end stays on the month end; a day past the new month's end is cut to it.
    void Move_Months(int n);
    void PrevYear() { Move_Years(-1); }
    void NextYear() { Move_Years(1); }
    // Steps in the shown date's own calendar, the day cut to the new month's end.
    void Move_Years(int n);

    // Columns are mirrored for a right-to-left language: screen column c shows logical 6 - c.
    bool Mirrored() const;
    int Screen_Col(int logical_col) const {
        return Mirrored() ? cols - 1 - logical_col : logical_col;
    }
    // The text of the cell shown at a screen column and row: weekday names in row 0, day numbers
    // below, nothing outside the month.
    std::string Cell_Text(int screen_col, int row) const;
    // The screen cell of the current day.
    int Day_Col() const;
    int Day_Row() const;
    // Whether the cell may take the selection: only while the month is placed or when not read
    // only, and only a cell with text.
    bool Can_Select(int screen_col, int row) const;
    bool Updating() const { return FUpdating; }

protected:
    // Told after every change of the date, the language or the calendar.
    virtual void Date_Changed() {}
    // Told while UpdateCalendar runs, once the month is placed: the grid moves its selection.
    virtual void Month_Placed() {}

private:
    void place_month();
    void put_date(const O_Date& date);

    T_Language FLang = LATIN;
    O_Date FDate{GREGORIAN};
    int FMonthOffset = 0;
    bool FReadOnly = false;
    int FStartOfWeek = 0;
    bool FUpdating = false;
    bool FUseCurrentDate = true;
};

}  // namespace qzv
