// Dates in the Gregorian and the Hijri calendar, kept as "YYYY-MM-DD" texts. Day numbers are our
// own: a date serial counts days since 1899-12-30 in the proleptic Gregorian calendar. The Hijri
// calendar is the arithmetic one of mean years and months counted from 622-06-22.
#include "core/dates.h"

#include <array>
#include <cmath>

#include "core/errors.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_search.h"
#include "core/utf8.h"

namespace qzv {

namespace {

// Dates are read, normalised, formatted, moved and converted here, and nearly all of that runs
// through two forms: the text and a day serial. Parse_Date_Text turns text into year, month and
// day, and Make_Date_Text turns them back; O_Date ties such a text to one calendar and normalises
// it whenever it is set. Day arithmetic, weekdays and conversion go through Greg_Serial and
// Serial_To_Greg, with Hijri dates taking a further step through a running month count. Month and
// year arithmetic works on the parts instead. Several free functions take no calendar and use the
// one set in Main_Data(). An all-zero date stands for no date, while an impossible Gregorian date
// throws once a serial is asked for.
constexpr std::array<std::string_view, 12> hejri_arabic_months{{
    " محـــــرم  ",
    " صفــــــر ",
    " ربيـع إول ",
    " ربيع ثاني ",
    " جماد  أول  ",
    " جماد ثاني  ",
    " رجــــــب ",
    " شعــــبان ",
    " رمــــضان ",
    " شـــــوال ",
    " ذوالقعـدة ",
    " ذوالحجــة  ",
}};
constexpr std::array<std::string_view, 12> hejri_latin_months{{
    "Moharram    ",
    "Safar       ",
    "Rabi' Awwal ",
    "Rabi' Thani ",
    "Jamad Awwal ",
    "Jamad Thani ",
    "Rajab       ",
    "Sha\"ban     ",
    "Ramadan     ",
    "Shawwal     ",
    "Thoul Qi'dah",
    "Thoul Hijjah",
}};
constexpr std::array<std::string_view, 12> greg_arabic_months{{
    " ينايـر ",
    " فبراير  ",
    " مــارس ",
    " إبـريل ",
    " مايــو ",
    " يونيـو ",
    " يوليـو ",
    " أغـسطس ",
    " سبتمبر ",
    " أكتوبر ",
    " نوفمبر ",
    " ديسمبر ",
}};
constexpr std::array<std::string_view, 12> greg_latin_months{{
    "Jan.",
    "Feb.",
    "Mar.",
    "Apr.",
    "May",
    "Jun.",
    "Jul.",
    "Aug.",
    "Sep.",
    "Oct.",
    "Nov.",
    "Dec.",
}};
constexpr std::array<std::string_view, 7> arabic_week_days{{
    "الأحد   ",
    "الإثنين ",
    "الثلاثاء",
    "الأربعاء",
    "الخميس ",
    "الجمعة ",
    "السبت  ",
}};
constexpr std::array<std::string_view, 7> latin_week_days{{
    "Sun",
    "Mon",
    "Tue",
    "Wed",
    "Thu",
    "Fri",
    "Sat",
}};

constexpr long double hijri_year = 354.384812101910828L;
// About 29.532 days, so whole-day months have to mix 29 and 30 days to keep pace with it.
constexpr long double hijri_month = hijri_year / 12;

// Days from 1970-01-01 to a proleptic Gregorian date (month 1..12, any day).
long long Days_From_Civil(long long y, int m, int d) {
    // The year is made to begin in March, so January and February belong to the year before and
    // the leap day falls at the very end. Month lengths then follow one formula whether or not the
    // year is leap.
    y -= m <= 2 ? 1 : 0;
    // Rounds down for negative years too, where plain division would round towards zero: y = -1
    // gives era -1, which keeps yoe within 0 to 399.
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    // (153 * n + 2) / 5 is the number of days before the nth month after March: 0 for March, 31
    // for April, 61 for May.
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 Gregorian years, and 719468 the days from 0000-03-01 to
    // 1970-01-01. For 1970-01-01 the sum is 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// -25569. Subtracting it moves a count from 1970-01-01 to the serial's own day 0, and
// Serial_To_Greg adds it back.
const long long civil_of_serial_0 = Days_From_Civil(1899, 12, 30);

// The serial of a Gregorian date; an impossible date throws.
long long Greg_Serial(int year, int month, int day) {
    // The month is tested before Greg_Month_Days is asked, because that function answers a
    // February length for a month outside 1 to 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > Greg_Month_Days(year, month))
        throw Error("'" + Make_Date_Text(year, month, day) + "' is not a valid date");
    return Days_From_Civil(year, month, day) - civil_of_serial_0;
}

long long Hijri_Epoch() {
    // Worked out once, on the first call: -466606.
    static const long long epoch = Greg_Serial(622, 6, 22);
    return epoch;
}

// Hijri months are counted from 0 at the epoch (month k is month k mod 12 of the year k div 12)
// and last a mean month each. A day keeps the number that rounding its distance from its month's
// mean start gives, except that a day under half a day past it, which rounding would number 0, is
// the last day of the month before. So a month begins on the first day over half a day past its
// mean start, has 29 or 30 days, and every day lies in exactly one month.
long long Hijri_Year_Of_Month(long long k) { return k >= 0 ? k / 12 : (k - 11) / 12; }

// Month 0 starts at the epoch plus 1. Month 1 has its mean start at 29.53, so floor(30.03) + 1
// puts it at the epoch plus 31 and month 0 has 30 days. Month 2 starts at the epoch plus 60, which
// leaves month 1 with 29.
long long Hijri_Month_Start(long long k) {
    long long y = Hijri_Year_Of_Month(k);
    long double mean_start = y * hijri_year + (k - y * 12) * hijri_month;
    return Hijri_Epoch() + static_cast<long long>(std::floor(mean_start + 0.5L)) + 1;
}

// The Hijri month (counted as above) that holds a date serial.
long long Hijri_Month_Of(long long serial) {
    // The half day mirrors the rounding in Hijri_Month_Start. The epoch day itself gives -0.5 and
    // so month -1, whose last day it is.
    long double mean = static_cast<long double>(serial - Hijri_Epoch()) - 0.5L;
    auto k = static_cast<long long>(std::floor(mean / hijri_month));
    // The estimate can miss by a month where rounding meets a month's start.
    while (serial < Hijri_Month_Start(k)) --k;
    while (serial >= Hijri_Month_Start(k + 1)) ++k;
    return k;
}

bool Is_Hejri(T_Date_Type calendar) { return calendar == HEJRY; }

std::string Date_Of_Record(const T_Date_Record& r) {
    return Make_Date_Text(r.Year, r.Month, r.Day);
}

// Read afresh on each call, so a change of the setting reaches the next date built.
T_Date_Type Program_Calendar() { return Main_Data().Date_Type; }

O_Date Date_In(T_Date_Type calendar, std::string_view text) {
    O_Date date(calendar);
    // Goes through the setter, so the date comes out normalised, and in the Gregorian calendar
    // with its day capped to the month.
    date.set_Date_Buffer(text);
    return date;
}

int Int_Part(long double x) { return Trunc_To_Int(x); }

}  // namespace

// ---- O_Date ------------------------------------------------------------------------------

O_Date::O_Date(T_Date_Type calendar) : F_Date_Type(calendar) {
    if (Is_Hejri(calendar)) {
        F_Century_Num = 1400;
    } else {
        // The century comes from the clock: a current year of 2024 gives 2000.
        int year = Serial_To_Greg(static_cast<long long>(std::floor(Now_Date_Time()))).Year;
        F_Century_Num = year - year % 100;
    }
}

void O_Date::set_Date_Buffer(std::string_view text) {
    F_Buffer = std::string(text);
    // Whoever sets the text gets it rewritten as YYYY-MM-DD as far as its parts are valid; the
    // getters that look for dashes depend on that.
    Normalize();
}

void O_Date::set_Century_Num(long double value) {
    // A Hijri date keeps its old century when the value is past 1600, the same limit that
    // Valid_Year sets.
    if (Is_Hejri(F_Date_Type) && value > 1600) return;
    F_Century_Num = std::trunc(value);
}

void O_Date::Assign(const O_Date& other) { *this = other; }

O_Date O_Date::Copy_Obj() const { return *this; }

void O_Date::Clear() { set_Date_Buffer("0000-00-00"); }

void O_Date::Make_Date(int year, int month, int day) {
    // The text is stored first because Last_Day_In_Month reads the month from F_Buffer. Only then
    // can the day be capped: 2023-02-31 becomes 2023-02-28. A Hijri day is kept as given, and
    // callers that need it capped do so themselves.
    F_Buffer = Make_Date_Text(year, month, day);
    if (!Is_Hejri(F_Date_Type)) {
        int last = Last_Day_In_Month();
        if (day > last) F_Buffer = Make_Date_Text(year, month, last);
    }
}

void O_Date::Normalize() {
    // The year has to go first, since writing it puts the whole text into year-first form. From
    // "15-03-2024" it makes "2024-03-15", and the day is then read as 15; read from the original
    // text it would be 20, the first two characters of the last piece. The same step gives
    // "20240315" the dashes the other two getters look for.
    Put_Year_Num(Get_Year_Num());
    Put_Month_Num(Get_Month_Num());
    Put_Day_Num(Get_Day_Num());
}

int O_Date::Get_Year_Num() const { return Parse_Date_Text(F_Buffer).Year; }

int O_Date::Get_Month_Num() const {
    std::size_t first = F_Buffer.find('-');
    if (first == std::string::npos) return 0;
    std::size_t second = F_Buffer.find('-', first + 1);
    // Without a second dash the month runs to the end of the text, so "2024-03" gives 3.
    std::size_t end = second == std::string::npos ? F_Buffer.size() : second;
    return Text_To_Int(std::string_view(F_Buffer).substr(first + 1, end - first - 1));
}

int O_Date::Get_Day_Num() const {
    std::size_t first = F_Buffer.find('-');
    if (first == std::string::npos) return 0;
    std::size_t second = F_Buffer.find('-', first + 1);
    if (second == std::string::npos) return 0;
    // At most two characters are taken, so whatever follows the day is left out.
    return Text_To_Int(std::string_view(F_Buffer).substr(second + 1, 2));
}

std::string O_Date::Get_Year_Char() const {
    std::string year = Year_Num_Text(Get_Year_Num());
    // Taking the last two characters relies on Year_Num_Text padding the year to four digits; 2024
    // becomes "24".
    return F_Century == '0' ? year.substr(year.size() - 2) : year;
}

std::string O_Date::Get_Month_Char() const { return Month_Num_Text(Get_Month_Num()); }

std::string O_Date::Get_Day_Char() const { return Day_Num_Text(Get_Day_Num()); }

bool O_Date::Valid_Year(long double year) const {
    // Year 0 is accepted so that the empty date "0000-00-00" can pass through Normalize.
    return year >= 0 && year <= (Is_Hejri(F_Date_Type) ? 1600 : 2200);
}

bool O_Date::Valid_Day(long double day) const {
    return day >= 1 && day <= (Is_Hejri(F_Date_Type) ? 30 : 31);
}

static bool Valid_Month(long double month) { return month >= 1 && month <= 12; }

T_Logic O_Date::Put_Year_Num(long double year) {
    if (!Valid_Year(year)) return Logic_False;
    T_Date_Record r = Parse_Date_Text(F_Buffer);
    // Month and day are carried over, and Make_Date may lower the day: 2024-02-29 put into 2023
    // becomes 2023-02-28.
    Make_Date(Int_Part(year), r.Month, r.Day);
    return Logic_True;
}

T_Logic O_Date::Put_Month_Num(long double month) {
    if (!Valid_Month(month)) return Logic_False;
    T_Date_Record r = Parse_Date_Text(F_Buffer);
    // A month needs a year to belong to. This also leaves the empty date empty.
    if (r.Year == 0) return Logic_False;
    Make_Date(r.Year, Int_Part(month), r.Day);
    return Logic_True;
}

T_Logic O_Date::Put_Day_Num(long double day) {
    if (!Valid_Day(day)) return Logic_False;
    T_Date_Record r = Parse_Date_Text(F_Buffer);
    // Refused only when both year and month are missing.
    if (r.Year == 0 && r.Month == 0) return Logic_False;
    Make_Date(r.Year, r.Month, Int_Part(day));
    return Logic_True;
}

T_Logic O_Date::Put_Num(long double year, long double month, long double day) {
    // The day goes last because the month decides its cap. From 2024-02-29, putting 2023, 3, 31
    // passes through 2023-02-28 and 2023-03-28 to 2023-03-31; with the day before the month, 31
    // would be cut to 28 while the month was still February. When a part is refused, the parts
    // before it stay written.
    if (Put_Year_Num(year) == Logic_False) return Logic_False;
    if (Put_Month_Num(month) == Logic_False) return Logic_False;
    return Put_Day_Num(day);
}

void O_Date::Put_Str(std::string_view text, T_Input_Date_Format) {
    // The format argument is not used: the order of the parts is told from the shape of the text.
    // A text that Parse_Date_Text cannot read becomes the empty date.
    set_Date_Buffer(Normalize_Date_Text(text));
}

T_Logic O_Date::Valid(std::string_view text) const {
    T_Date_Record r = Parse_Date_Text(text);
    bool ok = Valid_Year(r.Year) && Valid_Month(r.Month) && Valid_Day(r.Day);
    // Valid_Day allows up to 31 in any Gregorian month, so the real month length is checked here.
    // This comes after the month test, as Greg_Month_Days expects a month from 1 to 12.
    if (ok && !Is_Hejri(F_Date_Type)) ok = r.Day <= Greg_Month_Days(r.Year, r.Month);
    return Bool_To_Logic(ok);
}

T_Logic O_Date::Valid_Month_Date(std::string_view text) const {
    T_Date_Record r = Parse_Date_Text(text);
    return Bool_To_Logic(Valid_Year(r.Year) && Valid_Month(r.Month));
}

int O_Date::Last_Day_In_Month() const {
    T_Date_Record r = Parse_Date_Text(F_Buffer);
    if (!Is_Hejri(F_Date_Type)) return Greg_Month_Days(r.Year, r.Month);
    // A Hijri month has 30 days when the day after its 29th still lies in it.
    T_Date_Record greg = Hejri_To_Greg_Parts(r.Year, r.Month, 29);
    // In 1446-01 the day after the 29th is 1446-01-30, still month 1, so the answer is 30. When
    // that day already falls on the 1st of the next month, the answer is 29.
    T_Date_Record next = Serial_To_Greg(Greg_Days_Of(greg.Year, greg.Month, greg.Day) + 1);
    return Greg_To_Hejri_Parts(next.Year, next.Month, next.Day).Month == r.Month ? 30 : 29;
}

std::string O_Date::adjust_Last_Day_In_Month() {
    T_Date_Record r = Parse_Date_Text(F_Buffer);
    int last = Last_Day_In_Month();
    if (r.Day > last) Make_Date(r.Year, r.Month, last);
    return F_Buffer;
}

bool O_Date::Is_Leap_Year(int year) const { return Year_Is_Leap(year); }

std::string O_Date::Get_Str(T_Date_Format format, T_Language language) const {
    // Rests on the order of the enum: values after DD_MM_YY go to the output formats, the rest to
    // the purely numeric ones.
    return format > DD_MM_YY ? Get_OStr(format, language) : Get_IStr(format);
}

std::string O_Date::Get_IStr(T_Input_Date_Format format) const {
    std::string sep(1, F_Separator);
    std::string y = Get_Year_Char(), m = Get_Month_Char(), d = Get_Day_Char();
    if (format == YY_MM_DD) return y + sep + m + sep + d;
    if (format == MM_DD_YY) return m + sep + d + sep + y;
    // Any format other than the two above ends up as day, month, year.
    return d + sep + m + sep + y;
}

std::string O_Date::Get_OStr(T_Output_Date_Format format, T_Language language) const {
    std::string y = Get_Year_Char(), m = Get_Month_Char(), d = Get_Day_Char();
    // Parts are joined with blanks here, not with F_Separator; only the formats handed to Get_IStr
    // use the separator.
    switch (format) {
        case DD_MONTH_YY:
            return d + " " + Get_Month_Name(language) + " " + y;
        case MONTH_DD_YY:
            return Get_Month_Name(language) + " " + d + " " + y;
        case MM_YY:
            return m + " " + y;
        case MONTH_YY:
            return Get_Month_Name(language) + " " + y;
        case DAY_DD_MONTH_YY:
            return Get_Day_Name_Of_Week(language) + " " + Get_OStr(DD_MONTH_YY, language);
        case DAY_DD_MM_YY:
            return Get_Day_Name_Of_Week(language) + " " + Get_IStr(DD_MM_YY);
        default:
            return Get_IStr(format);
    }
}

std::string O_Date::Get_Month_Name(T_Language language) const {
    // An empty date gives one blank, whereas a month out of range gives an empty text.
    if (Empty() == Logic_True) return " ";
    int month = Get_Month_Num();
    if (month < 1 || month > 12) return "";
    bool arabic = language == ARABIC;
    const auto& names = Is_Hejri(F_Date_Type) ? (arabic ? hejri_arabic_months : hejri_latin_months)
                                              : (arabic ? greg_arabic_months : greg_latin_months);
    // The blanks inside the table entries are passed on as they stand, so callers get padded
    // names.
    return std::string(names[static_cast<std::size_t>(month - 1)]);
}

std::string O_Date::Get_Day_Name_Of_Week(T_Language language) const {
    if (Empty() == Logic_True) return " ";
    T_Date_Record g = Greg_Parts();
    // Greg_Serial throws on a zero part, so an incomplete date is answered before it is reached.
    if (g.Year == 0 || g.Month == 0 || g.Day == 0) return " ";
    return Week_Day_Name(language, Week_Day_Of_Serial(Greg_Serial(g.Year, g.Month, g.Day)));
}

// A text counts as empty when it holds no digit other than 0, which covers both "" and
// "0000-00-00".
T_Logic O_Date::Empty() const { return Bool_To_Logic(!Has_Char_In_Set(F_Buffer, "123456789")); }

T_Logic O_Date::Is_Between(std::string_view low, std::string_view high) const {
    // Comparing texts gives date order because the parts are zero-padded and run from year to day;
    // the bounds must have the same form and calendar. Both bounds are included.
    return Bool_To_Logic(low <= F_Buffer && F_Buffer <= high);
}

const O_Date& O_Date::Max(const O_Date& other) const {
    // On equal dates the other one is returned. The result refers to one of the two objects, so it
    // is good only while that object lives.
    return F_Buffer > other.F_Buffer ? *this : other;
}

const O_Date& O_Date::Min(const O_Date& other) const {
    return F_Buffer < other.F_Buffer ? *this : other;
}

T_Date_Record O_Date::Greg_Parts() const {
    return Parse_Date_Text(Is_Hejri(F_Date_Type) ? Conv2Greg().F_Buffer : F_Buffer);
}

std::string O_Date::Add_Days(int days) const {
    T_Date_Record g = Greg_Parts();
    // A date with a missing part comes back unchanged.
    if (g.Year == 0 || g.Month == 0 || g.Day == 0) return F_Buffer;
    // Counting in serials carries over month and year ends: 2024-02-28 plus 2 days is 2024-03-01.
    // A Hijri date takes the same way and is converted back, so 1446-01-30 plus 1 day is
    // 1446-02-01.
    std::string greg = Date_Of_Record(Serial_To_Greg(Greg_Days_Of(g.Year, g.Month, g.Day) + days));
    if (!Is_Hejri(F_Date_Type)) return greg;
    return Date_In(GREGORIAN, greg).Conv2Hej().F_Buffer;
}

O_Date O_Date::Add_Months(int months) const {
    T_Date_Record r = Parse_Date_Text(F_Buffer);
    bool on_month_end = r.Day == Last_Day_In_Month();
    int g = r.Year * 12 + r.Month + months;
    // One is taken off because months run from 1 to 12. For 2024-12 plus 0, g is 24300 and 24299 /
    // 12 gives 2024, leaving month 12; 24300 / 12 would give 2025 and month 0.
    int year = (g - 1) / 12;
    int month = g - year * 12;
    O_Date result(F_Date_Type);
    result.Make_Date(year, month, r.Day);
    // The last day of a month stays the last day: 2024-02-29 plus 1 month is first set to
    // 2024-03-29 and then to 2024-03-31. The date must be set beforehand, since Last_Day_In_Month
    // reads the month from the result's own text.
    if (on_month_end) result.Make_Date(year, month, result.Last_Day_In_Month());
    T_Date_Record n = Parse_Date_Text(result.F_Buffer);
    int last = result.Last_Day_In_Month();
    // Needed for Hijri dates, which Make_Date does not cap: a day 30 written in a month of 29 days
    // is no month end by the test above and could land in another month of 29.
    if (n.Day > last) result.Make_Date(n.Year, n.Month, last);
    return result;
}

O_Date O_Date::Add_Years(int years) const {
    T_Date_Record r = Parse_Date_Text(F_Buffer);
    O_Date result(F_Date_Type);
    // In the Gregorian calendar Make_Date caps the day, so 2024-02-29 plus 1 year is 2025-02-28.
    result.Make_Date(r.Year + years, r.Month, r.Day);
    return result;
}

int O_Date::Subtract_Date(const O_Date& other) const {
    // Dates of different calendars are not compared; the answer is 0, the same as for equal dates.
    if (F_Date_Type != other.F_Date_Type) return 0;
    auto serial = [](const T_Date_Record& g) -> long long {
        if (g.Year == 0 || g.Month == 0 || g.Day == 0) return 0;
        return Greg_Days_Of(g.Year, g.Month, g.Day);
    };
    return static_cast<int>(serial(Greg_Parts()) - serial(other.Greg_Parts()));
}

T_Date_Record O_Date::Subtract(const O_Date& other) const {
    T_Date_Record result;
    if (F_Date_Type != other.F_Date_Type) return result;
    T_Date_Record a = Parse_Date_Text(F_Buffer), b = Parse_Date_Text(other.F_Buffer);
    if (b.Day > a.Day) {
        // A borrowed month counts as 30 days whatever its real length, and it must be taken off
        // before the months are compared. 2024-03-10 less 2023-11-25 gives 15 days with month 2
        // left, then 2 + 12 - 11 = 3 months, then 0 years.
        result.Day = a.Day + 30 - b.Day;
        --a.Month;
    } else {
        result.Day = a.Day - b.Day;
    }
    if (b.Month > a.Month) {
        result.Month = a.Month + 12 - b.Month;
        --a.Year;
    } else {
        result.Month = a.Month - b.Month;
    }
    // Only the year can turn negative: 2024-01-01 less 2024-02-01 is -1 year and 11 months.
    result.Year = a.Year - b.Year;
    return result;
}

O_Date O_Date::Conv2Hej() const {
    if (Empty() == Logic_True) return O_Date(HEJRY);
    if (Is_Hejri(F_Date_Type)) return *this;
    return Date_In(HEJRY, Greg_To_Hejri_Text(F_Buffer));
}

O_Date O_Date::Conv2Greg() const {
    if (Empty() == Logic_True) return O_Date(GREGORIAN);
    if (!Is_Hejri(F_Date_Type)) return *this;
    return Date_In(GREGORIAN, Hejri_To_Greg_Text(F_Buffer));
}

void O_Date::Put_Today() {
    std::string today = Today_Greg_Text();
    set_Date_Buffer(Is_Hejri(F_Date_Type) ? Date_In(GREGORIAN, today).Conv2Hej().F_Buffer : today);
}

// ---- Parsing and composing ------------------------------------------------------------------

T_Date_Record Parse_Date_Text(std::string_view text) {
    T_Date_Record r;
    auto in_bounds = [](const T_Date_Record& d) {
        // The year limit makes the two eight-digit readings exclude each other: a day-first year
        // over 1400 puts 14 or more where the other reading has its month. "15032024" fails as
        // year 1503, month 20, and is read as 2024-03-15.
        return d.Day >= 1 && d.Day <= 31 && d.Month >= 1 && d.Month <= 12 && d.Year > 1400;
    };
    if (Is_Digits_Text(text) == Logic_True) {
        if (text.size() != 8) return r;
        T_Date_Record ymd{Text_To_Int(text.substr(0, 4)), Text_To_Int(text.substr(4, 2)),
                          Text_To_Int(text.substr(6, 2))};
        if (in_bounds(ymd)) return ymd;
        T_Date_Record dmy{Text_To_Int(text.substr(4, 4)), Text_To_Int(text.substr(2, 2)),
                          Text_To_Int(text.substr(0, 2))};
        return in_bounds(dmy) ? dmy : r;
    }
    Text_Lines pieces = Split_Text(text, "-");
    int n = pieces.count();
    if (n < 2 || n > 3) return r;
    // The length of the first piece tells the order: four characters mean year first, two mean day
    // first and need all three pieces. Ranges are not checked for dashed texts, so callers get the
    // numbers as written.
    if (Text_Length(pieces[0]) == 4) {
        r.Year = Text_To_Int(pieces[0]);
        r.Month = Text_To_Int(pieces[1]);
        // A text of year and month only stands for the first of that month.
        r.Day = n == 3 ? Text_To_Int(pieces[2]) : 1;
    } else if (n == 3 && Text_Length(pieces[0]) == 2) {
        r.Day = Text_To_Int(pieces[0]);
        r.Month = Text_To_Int(pieces[1]);
        r.Year = Text_To_Int(pieces[2]);
    }
    return r;
}

std::string Normalize_Date_Text(std::string_view text) {
    return Date_Of_Record(Parse_Date_Text(text));
}

std::string Make_Date_Text(int year, int month, int day) {
    return Year_Num_Text(year) + "-" + Month_Num_Text(month) + "-" + Day_Num_Text(day);
}

std::string Year_Num_Text(int year) { return Num_To_Padded_Text(4, year); }
std::string Month_Num_Text(int month) { return Num_To_Padded_Text(2, month); }
std::string Day_Num_Text(int day) { return Num_To_Padded_Text(2, day); }

std::string Date_Record_To_Text(const T_Date_Record& record) { return Date_Of_Record(record); }

void Clear_Date_Record(T_Date_Record& record) { record = T_Date_Record{}; }

int Date_Year_Num(std::string_view date) { return Parse_Date_Text(date).Year; }
int Date_Month_Num(std::string_view date) { return Parse_Date_Text(date).Month; }
std::string Date_Year_Text(std::string_view date) { return Year_Num_Text(Date_Year_Num(date)); }
std::string Date_Month_Text(std::string_view date) { return Month_Num_Text(Date_Month_Num(date)); }

std::string Year_Month_Text(std::string_view date) {
    return Date_Year_Text(date) + "-" + Date_Month_Text(date);
}

std::string Date_To_Compact_Text(std::string_view date) {
    T_Date_Record r = Parse_Date_Text(date);
    return Year_Num_Text(r.Year) + Month_Num_Text(r.Month) + Day_Num_Text(r.Day);
}

std::string Date_To_Month_Year_Text(std::string_view date) {
    // Cuts by position, so the date must already be in YYYY-MM-DD form: "2024-03-15" gives
    // "03-2024".
    return Copy_Text(date, 6, 2) + "-" + Copy_Text(date, 1, 4);
}

std::string Month_Year_To_Date_Text(std::string_view month_year) {
    // The result has no day: "03-2024" gives "2024-03", which Parse_Date_Text reads as the first
    // of the month.
    return Copy_Text(month_year, 4, 4) + "-" + Copy_Text(month_year, 1, 2);
}

std::string Date_With_Day(std::string_view date, int day) {
    T_Date_Record r = Parse_Date_Text(date);
    return Make_Date_Text(r.Year, r.Month, day);
}

// ---- Month, year and quarter bounds ------------------------------------------------------

std::string Month_Start_Date(std::string_view date) { return Date_With_Day(date, 1); }

std::string Month_End_Date(std::string_view date) {
    O_Date d(Program_Calendar());
    d.set_Date_Buffer(Date_With_Day(date, 1));
    // The month length is that of the program's calendar; in the Gregorian one, 2024-02-10 gives
    // 2024-02-29.
    return Date_With_Day(date, d.Last_Day_In_Month());
}

std::string Year_Start_Date(std::string_view date) {
    return Make_Date_Text(Date_Year_Num(date), 1, 1);
}

std::string Year_End_Date(std::string_view date) {
    // Goes to the first of month 12 and asks for that month's end, as a Hijri year can close on
    // day 29 or 30.
    return Month_End_Date(Add_Months_To_Date(Year_Start_Date(date), 11));
}

int Date_Quarter(std::string_view date) {
    int month = Date_Month_Num(date);
    // Month 5 gives (5 - 1) / 3 + 1 = 2. A month out of range counts as quarter 1.
    return month >= 1 && month <= 12 ? (month - 1) / 3 + 1 : 1;
}

std::string Quarter_Start_Date(std::string_view date) {
    // Quarter 2 begins in month 3 * 2 - 2 = 4; its end below is taken from month 3 * 2 = 6.
    return Make_Date_Text(Date_Year_Num(date), 3 * Date_Quarter(date) - 2, 1);
}

std::string Quarter_End_Date(std::string_view date) {
    return Month_End_Date(Make_Date_Text(Date_Year_Num(date), 3 * Date_Quarter(date), 1));
}

static std::string Prev_Quarter_Date(std::string_view date) {
    int q = Date_Quarter(date), year = Date_Year_Num(date);
    // Gives the first day of the quarter before: from quarter 1 it steps back to month 10 of the
    // previous year, and from quarter 3 to month 4.
    return q == 1 ? Make_Date_Text(year - 1, 10, 1) : Make_Date_Text(year, 3 * (q - 1) - 2, 1);
}

std::string Prev_Quarter_Start_Date(std::string_view date) {
    return Quarter_Start_Date(Prev_Quarter_Date(date));
}

std::string Prev_Quarter_End_Date(std::string_view date) {
    return Quarter_End_Date(Prev_Quarter_Date(date));
}

std::string Adjust_Last_Day(T_Date_Type calendar, std::string_view date) {
    O_Date d(calendar);
    // For a Gregorian date the setter has already capped the day; the call after it does the work
    // for a Hijri one.
    d.set_Date_Buffer(date);
    return d.adjust_Last_Day_In_Month();
}

// ---- Adding and differences --------------------------------------------------------------

std::string Add_Days_Typed(T_Date_Type calendar, std::string_view date, int days) {
    // An empty text is taken as the empty date, which Add_Days returns unchanged.
    return Date_In(calendar, date.empty() ? "0000-00-00" : date).Add_Days(days);
}

std::string Add_Days_To_Date(std::string_view date, int days) {
    return Add_Days_Typed(Program_Calendar(), date, days);
}

std::string Date_Plus_Days(std::string_view date, int days) { return Add_Days_To_Date(date, days); }

std::string Add_Months_To_Date(std::string_view date, int months) {
    O_Date d = Date_In(Program_Calendar(), date.empty() ? "0000-00-00" : date);
    return d.Add_Months(months).Date_Buffer();
}

std::string Add_Years_To_Date(std::string_view date, int years) {
    O_Date d = Date_In(Program_Calendar(), date.empty() ? "0000-00-00" : date);
    return d.Add_Years(years).Date_Buffer();
}

int Days_Between(std::string_view first, std::string_view second) {
    T_Date_Type calendar = Program_Calendar();
    // Positive when the second date is the later one.
    return Date_In(calendar, second).Subtract_Date(Date_In(calendar, first));
}

// ---- Date serials ------------------------------------------------------------------------

bool Year_Is_Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int Greg_Month_Days(int year, int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return Year_Is_Leap(year) ? 29 : 28;
    }
}

int Greg_Days_Of(int year, int month, int day) {
    // Only a February day is lowered to fit: 2023-02-31 becomes the 29th and then the 28th. Any
    // other impossible day still throws in Greg_Serial.
    if (month == 2 && day > 29) day = 29;
    if (month == 2 && day > 28 && !Year_Is_Leap(year)) day = 28;
    return static_cast<int>(Greg_Serial(year, month, day));
}

// Undoes Days_From_Civil, again with years that begin in March. Serial 0 gives z = 693899, era 4,
// yoe 299, doy 304 and mp 9, which is 1899-12-30.
T_Date_Record Serial_To_Greg(long long serial) {
    long long z = serial + civil_of_serial_0 + 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    // The terms take out the leap days before dividing by 365. The last one keeps the final day of
    // the 400 years in place: for doe 146096 the sum is 145999 and the year 399, where 146000
    // would give 400.
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the March year before them, so they get their
    // calendar year back here.
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int Week_Day_Of_Serial(long long serial) {
    // Serial 0 is a Saturday, hence (0 + 6) % 7 + 1 = 7 with Sunday as 1. The remainder of a
    // negative serial can be negative, so 7 is added: serial -1 gives 5 + 1 = 6, a Friday.
    long long r = (serial + 6) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r) + 1;
}

T_Date_Time Date_Text_To_DateTime(std::string_view date) {
    T_Date_Record r = Parse_Date_Text(date);
    // A date with a missing part gives 0, which is also the serial of 1899-12-30.
    if (r.Year == 0 || r.Month == 0 || r.Day == 0) return 0;
    return static_cast<T_Date_Time>(Greg_Serial(r.Year, r.Month, r.Day));
}

std::string DateTime_To_Date_Text(T_Date_Type calendar, T_Date_Time date_time) {
    T_Date_Record r = Serial_To_Greg(static_cast<long long>(std::floor(date_time)));
    O_Date d(calendar);
    d.Make_Date(r.Year, r.Month, r.Day);
    return d.Date_Buffer();
}

std::string DateTime_To_Greg_Text(T_Date_Time date_time) {
    // The text of the day asked last is kept: a run of saves asks for today's.
    const auto serial = static_cast<long long>(std::floor(date_time));
    static long long last_serial = 0;
    static std::string last_text;
    // The text, not the serial, tells whether anything is kept yet, since 0 is itself a valid
    // serial.
    if (!last_text.empty() && serial == last_serial) return last_text;
    // The Gregorian day of a serial is always a valid date, so its text is the record's text;
    // years of four digits are written straight, any other the long way.
    const T_Date_Record r = Serial_To_Greg(serial);
    if (r.Year < 0 || r.Year > 9999) return Date_Of_Record(r);
    char text[10];
    int year = r.Year;
    // Filled from the right, so years under 1000 get their leading zeros.
    for (int i = 3; i >= 0; --i, year /= 10) text[i] = static_cast<char>('0' + year % 10);
    text[4] = '-';
    text[5] = static_cast<char>('0' + r.Month / 10);
    text[6] = static_cast<char>('0' + r.Month % 10);
    text[7] = '-';
    text[8] = static_cast<char>('0' + r.Day / 10);
    text[9] = static_cast<char>('0' + r.Day % 10);
    last_serial = serial;
    // The array has no closing zero byte, so its length is passed along.
    last_text.assign(text, sizeof text);
    return last_text;
}

std::string Today_Greg_Text() { return DateTime_To_Greg_Text(Now_Date_Time()); }
std::string Today_Date_Text() { return Today_Greg_Text(); }
void Set_Today_Date() { Main_Data().Today_Date = Today_Date_Text(); }
std::string Date_Value_To_Text(std::string_view value) { return std::string(value); }
std::string Text_To_Date_Value(std::string_view text) { return std::string(text); }

// ---- Names and formats -------------------------------------------------------------------

std::string Format_Date_Text(T_Date_Type calendar, std::string_view date, T_Date_Format format,
                             T_Language language) {
    // Reading the text first lets an unreadable one show as the empty date.
    return Date_In(calendar, Normalize_Date_Text(date)).Get_Str(format, language);
}

std::string Day_Name_Of_Date(std::string_view date, T_Language language) {
    return Date_In(Program_Calendar(), date).Get_Day_Name_Of_Week(language);
}

std::string Week_Day_Name(T_Language language, int weekday) {
    if (weekday < 1 || weekday > 7) return "";
    const auto& names = language == ARABIC ? arabic_week_days : latin_week_days;
    return std::string(names[static_cast<std::size_t>(weekday - 1)]);
}

std::string Month_Name_Arabic(int month) {
    if (month < 1 || month > 12) return "";
    // The names follow the program's calendar, so the same number can name a month of either.
    const auto& names = Is_Hejri(Program_Calendar()) ? hejri_arabic_months : greg_arabic_months;
    return std::string(names[static_cast<std::size_t>(month - 1)]);
}

std::string Month_Name_Latin(int month) {
    if (month < 1 || month > 12) return "";
    const auto& names = Is_Hejri(Program_Calendar()) ? hejri_latin_months : greg_latin_months;
    return std::string(names[static_cast<std::size_t>(month - 1)]);
}

namespace {
struct Format_Keyword {
    std::string_view keyword;
    T_Date_Format format;
    bool has_day;
};
constexpr std::array<Format_Keyword, 8> format_keywords{{
    {"DD_MM_YY", DD_MM_YY, true},
    {"MM_DD_YY", MM_DD_YY, true},
    {"MM_YY", MM_YY, false},
    {"DD_MONTH_YY", DD_MONTH_YY, true},
    {"MONTH_DD_YY", MONTH_DD_YY, true},
    {"MONTH_YY", MONTH_YY, false},
    {"DAY_DD_MONTH_YY", DAY_DD_MONTH_YY, true},
    {"DAY_DD_MM_YY", DAY_DD_MM_YY, true},
}};
}  // namespace

T_Date_Format Text_To_Date_Format(std::string_view keyword) {
    for (const auto& f : format_keywords)
        if (f.keyword == keyword) return f.format;
    // A keyword without an entry, or in other letter case, falls back to DD_MM_YY.
    return DD_MM_YY;
}

T_Logic Date_Format_Has_Day(std::string_view keyword) {
    for (const auto& f : format_keywords)
        if (f.keyword == keyword) return Bool_To_Logic(f.has_day);
    return Logic_False;
}

// ---- Calendar conversion -----------------------------------------------------------------

// Years and months are shown one higher than they are counted from year 623 on.
T_Date_Record Greg_To_Hejri_Parts(int year, int month, int day) {
    long long serial = Greg_Serial(year, month, day);
    long long k = Hijri_Month_Of(serial);
    long long y = Hijri_Year_Of_Month(k);
    // The day is counted from the month's start, which has number 1. 2024-07-08 has serial 45481
    // and month count 17340, so year 1445, month 0, day 1, shown as 1446-01-01.
    T_Date_Record r{static_cast<int>(y), static_cast<int>(k - y * 12),
                    static_cast<int>(serial - Hijri_Month_Start(k) + 1)};
    if (r.Year > 622) {
        ++r.Year;
        ++r.Month;
    }
    return r;
}

// Day 0 is the day before day 1 and a day past the month's end runs on into the next month.
T_Date_Record Hejri_To_Greg_Parts(int year, int month, int day) {
    if (year > 622) {
        --year;
        --month;
    }
    // As a single running count, a month before or past its year simply moves on into the next
    // one. 1446-01-01 gives 1445 * 12 + 0 = 17340, whose start is 2024-07-08.
    long long k = static_cast<long long>(year) * 12 + month;
    return Serial_To_Greg(Hijri_Month_Start(k) + day - 1);
}

static bool Is_Empty_Date(const T_Date_Record& r) {
    return r.Year == 0 && r.Month == 0 && r.Day == 0;
}

std::string Greg_To_Hejri_Text(std::string_view date) {
    T_Date_Record r = Parse_Date_Text(date);
    // Only an all-zero date is answered here; one that lacks just some of its parts goes on to
    // Greg_Serial, which throws.
    if (Is_Empty_Date(r)) return "0000-00-00";
    return Date_Of_Record(Greg_To_Hejri_Parts(r.Year, r.Month, r.Day));
}

std::string Hejri_To_Greg_Text(std::string_view date) {
    T_Date_Record r = Parse_Date_Text(date);
    if (Is_Empty_Date(r)) return "0000-00-00";
    return Date_Of_Record(Hejri_To_Greg_Parts(r.Year, r.Month, r.Day));
}

std::string Hejri_Text_To_Greg(std::string_view date) {
    return Date_In(HEJRY, date).Conv2Greg().Date_Buffer();
}

std::string Greg_Text_To_Hejri(std::string_view date) {
    return Date_In(GREGORIAN, date).Conv2Hej().Date_Buffer();
}

std::string Convert_Date_Text(std::string_view date) {
    // Converts away from the program's calendar: its own dates go in, the other calendar's come
    // out.
    return Is_Hejri(Program_Calendar()) ? Hejri_Text_To_Greg(date) : Greg_Text_To_Hejri(date);
}

// ---- Dates as users type them ------------------------------------------------------------

namespace {

// A date as typed or read from a file: a date serial, else three numbers split by single
// characters; a first number of three or more digits is the year. Otherwise the order of the
// others is day first when asked, else month first when the first is 12 or less.
std::string Entered_Date_To_Text(std::string_view text, bool day_first) {
    if (Is_Number_Text(text) == Logic_True) {
        // A date serial; one outside the years 1 to 9999 is no date.
        long double serial = std::floor(Text_To_Num(text));
        // The test comes before the cast, so a huge number is never converted. It also turns away
        // eight digits written together: 20240315 is past the limit and gives "".
        if (serial < -693593 || serial > 2958465) return "";
        return Date_Of_Record(Serial_To_Greg(static_cast<long long>(serial)));
    }
    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    auto first_non_digit = [&](std::string_view t) {
        std::size_t i = 0;
        while (i < t.size() && is_digit(t[i])) ++i;
        return i;
    };
    // A separator is one whole character: an Arabic comma takes two bytes.
    std::size_t at = first_non_digit(text);
    if (at == text.size()) return "";
    std::string_view first = text.substr(0, at);
    std::string_view rest = text.substr(at + utf8_char_size(text, at));
    at = first_non_digit(rest);
    // Three numbers are required, so "15/3" ends here with an empty result.
    if (at == rest.size()) return "";
    std::string_view second = rest.substr(0, at);
    rest = rest.substr(at + utf8_char_size(rest, at));
    if (rest.empty()) return "";
    // Text after the third number is left out, so "15/3/2024 10:20" still gives 2024.
    std::string_view third = rest.substr(0, first_non_digit(rest));
    int a = Text_To_Int(first), b = Text_To_Int(second), c = Text_To_Int(third);
    if (first.size() >= 3) return Make_Date_Text(a, b, c);
    // "5/3/2024" gives 2024-05-03 here and 2024-03-05 when day first is asked. "15/3/2024" gives
    // 2024-03-15 both ways, since 15 cannot be a month.
    if (!day_first && a <= 12) return Make_Date_Text(c, a, b);
    return Make_Date_Text(c, b, a);
}

}  // namespace

std::string Any_Date_To_Text(std::string_view text) { return Entered_Date_To_Text(text, false); }

std::string Day_First_Date_To_Text(std::string_view text) {
    return Entered_Date_To_Text(text, true);
}

std::string Date_From_Part_Texts(std::string_view year, std::string_view month,
                                 std::string_view day) {
    int y = Text_To_Int(year);
    T_Date_Type calendar = Program_Calendar();
    // Two-digit years are widened: 45 becomes 1445 in the Hijri calendar, while in the Gregorian
    // one 19 becomes 2019 and 20 becomes 1920.
    if (y < 100) y += Is_Hejri(calendar) ? 1400 : (y < 20 ? 2000 : 1900);
    // Building an O_Date caps a Gregorian day, so the parts 24, 2 and 31 give 2024-02-29.
    return Date_In(calendar, Make_Date_Text(y, Text_To_Int(month), Text_To_Int(day))).Date_Buffer();
}

}  // namespace qzv
