// Fiscal periods: period arithmetic, the open range and the list of periods objects.
#include "data/fiscal_periods.h"

#include <cmath>

#include "core/basic_sessions.h"
#include "core/main_thread.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"

namespace qzv {

// Entering the list happens here, and the list asserts the main thread, so objects must be created
// and destroyed on that thread. The destructor takes the object out again, which keeps dead
// pointers out of Find_Periods.
o_periods_basic::o_periods_basic(std::string_view module_id, T_Date_Type date_type,
                                 std::string_view comp_id)
    : F_Date_type(date_type), F_Comp_Id(comp_id), F_Module_Id(module_id) {
    Periods_List().add(this);
}

o_periods_basic::~o_periods_basic() { Periods_List().Remove(this); }

// Reads the text in the object's own calendar. Empty text becomes the zero date, so a year start
// that was never set still gives the date object something to hold.
O_Date o_periods_basic::date_of(std::string_view text) const {
    O_Date date(F_Date_type);
    date.set_Date_Buffer(text.empty() ? "0000-00-00" : text);
    return date;
}

// Dates are compared as text, which works because year, month and day stand in that order. A date
// before the year start gives 0; the year start itself gives 1.
int o_periods_basic::Period_Num(std::string_view D) const {
    if (D < std::string_view(f_YEAR_START)) return 0;
    T_Date_Record diff = date_of(D).Subtract(date_of(f_YEAR_START));
    int n = Periods_per_Year() * diff.Year + Periods_per_Month() * diff.Month;
    if (diff.Day == 0) return n + 1;
    // Leftover days count as a started period. With 12 periods a year, a difference of 2 months
    // and 14 days gives n = 2 and ceil(14/30) = 1, so period 3. The cap at 30 stops a 31st day
    // from rounding up into one period too many.
    long double x =
        Periods_per_Month() * (static_cast<long double>(std::min(diff.Day, 30)) / 30.0L);
    return n + static_cast<int>(std::ceil(x));
}

namespace {
// The check on per_month prevents a division by zero: Periods_per_Month is 0 until the periods per
// year are set.
int period_months(int P, int per_month) {
    return P > 0 && per_month > 0 ? Div_Int(P, per_month) : 0;
}
}  // namespace

// Period 1 begins on the year start itself, hence the - 1. With 12 periods a year, P = 3 adds 2
// months.
O_Date o_periods_basic::Period_Start_Date(int P) const {
    return date_of(f_YEAR_START).Add_Months(period_months(P, Periods_per_Month()) - 1);
}

// Goes to the day on which the next period would begin, then steps back one day. For a year start
// of 2024-01-01 and P = 1 that is 2024-02-01, so the period ends on 2024-01-31.
O_Date o_periods_basic::Period_End_Date(int P) const {
    O_Date start = date_of(f_YEAR_START);
    O_Date end = start.Add_Months(period_months(P, Periods_per_Month()));
    // A month too short to reach the start's day ends the period on its own last day.
    if (end.Get_Day_Num() >= start.Get_Day_Num()) end.set_Date_Buffer(end.Add_Days(-1));
    return end;
}

std::string o_periods_basic::Start_Date_Of_Period(int P) const {
    return Period_Start_Date(P).Date_Buffer();
}

std::string o_periods_basic::End_Date_Of_Period(int P) const {
    return Period_End_Date(P).Date_Buffer();
}

// The open range runs from the first day of First_Open to the last day of Last_Open, compared as
// text. With START_OPEN and FIRST_OPEN both 1 and a year start of 2024-01-01, 2023-12-31 counts as
// open too; once Close_period moves FIRST_OPEN to 2, it no longer does.
T_Logic o_periods_basic::Is_Period_Opened(std::string_view D) const {
    const std::string start = Start_Date_Of_Period(First_Open());
    const std::string end = End_Date_Of_Period(Last_Open());
    if (Text_Between(D, start, end) == Logic_True) return Logic_True;
    // The day before the first period stays open while that period was never closed.
    return Bool_To_Logic(First_Open() == f_START_OPEN && Days_Between(D, start) == 1);
}

int o_periods_basic::Open_period() {
    set_Last_Open(Last_Open() + 1);
    return 0;
}

// The range can be reopened backwards only as far as START_OPEN. At that limit nothing changes and
// the answer is still 0.
int o_periods_basic::Open_Prev_period() {
    if (f_START_OPEN < First_Open()) set_First_Open(First_Open() - 1);
    return 0;
}

// One period must stay open, so a range of 3 to 3 is left as it is. Close_period keeps the same
// rule from the other end.
int o_periods_basic::Cancel_Last_Open_Period() {
    if (First_Open() < Last_Open()) set_Last_Open(Last_Open() - 1);
    return 0;
}

int o_periods_basic::Close_period() {
    if (First_Open() < Last_Open()) set_First_Open(First_Open() + 1);
    return 0;
}

// Module and company are left out because Save_Module_Periods passes them as keys. PER_LEN goes
// through the getter, so a count that was never set is stored as 12.
void o_periods_basic::Copy_class2Flds(O_Flds& flds) const {
    flds.Add_Date_Fld("YEAR_START", f_YEAR_START);
    flds.Add_Num_Fld("START_OPEN", f_START_OPEN);
    flds.Add_Num_Fld("FIRST_OPEN", f_FIRST_OPEN);
    flds.Add_Num_Fld("LAST_OPEN", f_LAST_OPEN);
    flds.Add_Num_Fld("PER_LEN", Periods_per_Year());
    flds.Add_Num_Fld("SHIFTS", f_SHIFTS);
}

void o_periods_basic::Copy_Flds2Class(const O_Flds& flds) {
    f_YEAR_START = flds.AsDate("YEAR_START");
    f_START_OPEN = flds.AsInt("START_OPEN");
    f_FIRST_OPEN = flds.AsInt("FIRST_OPEN");
    f_LAST_OPEN = flds.AsInt("LAST_OPEN");
    // A row may lack PER_LEN or DATE_TYPE; the object then keeps what it had. Load_Periods relies
    // on this to let the master row's values stand when the module row has no such columns.
    if (flds.Fld_Is_Exist("PER_LEN") != nullptr) set_Periods_per_Year(flds.AsInt("PER_LEN"));
    if (flds.Fld_Is_Exist("DATE_TYPE") != nullptr)
        F_Date_type = flds.AsInt("DATE_TYPE") != 0 ? GREGORIAN : HEJRY;
    f_SHIFTS = flds.AsInt("SHIFTS");
}

// Takes over identity and session as well as the periods, so Find_Periods then finds this object
// under the other's module and company. The place in the list does not change.
void o_periods_basic::assign_from(const o_periods_basic& other) {
    f_YEAR_START = other.f_YEAR_START;
    f_START_OPEN = other.f_START_OPEN;
    f_FIRST_OPEN = other.f_FIRST_OPEN;
    f_LAST_OPEN = other.f_LAST_OPEN;
    f_PERIODS_PER_YEAR = other.f_PERIODS_PER_YEAR;
    f_SHIFTS = other.f_SHIFTS;
    F_Date_type = other.F_Date_type;
    F_Module_Id = other.F_Module_Id;
    F_Comp_Id = other.F_Comp_Id;
    f_session_id = other.f_session_id;
}

T_Logic o_periods_basic::Initialized() const {
    return Bool_To_Logic(f_YEAR_START != "0000-00-00" && !f_YEAR_START.empty() &&
                         f_START_OPEN != 0 && First_Open() != 0 && Last_Open() != 0);
}

// Years count from 1 at the year start: with 12 periods a year, period 12 gives (12 - 1) / 12 + 1
// = 1 and period 13 gives 2. A date before the year start gives 0.
int o_periods_basic::Year_Order(std::string_view D) const {
    int period = Period_Num(D);
    if (period < 1) return 0;
    return (period - 1) / Periods_per_Year() + 1;
}

std::string o_periods_basic::Year_Order_AsText(std::string_view D) const {
    return Int_To_Padded_Text(Year_Order(D), 2);
}

// Year 0 is Year_Order's answer for a date before the year start, so it is passed on as 0 instead
// of becoming a negative period. With 12 periods a year, Y = 2 gives 13.
int o_periods_basic::Year_Order_Start_Period(int Y) const {
    return Y == 0 ? 0 : Periods_per_Year() * (Y - 1) + 1;
}

int o_periods_basic::Year_Order_Month_Period_No(int Y, int M) const {
    int start = Year_Order_Start_Period(Y);
    return start <= 0 ? start : start + M - 1;
}

// Counts three periods to a quarter, so it fits one period a month. Y = 2 and Q = 2 give 13 + 6 -
// 3 = 16, and the matching end is 13 + 6 - 1 = 18. A quarter outside 1 to 4 gives 0.
int o_periods_basic::Year_Order_Quarter_Start_Period(int Y, int Q) const {
    int start = Year_Order_Start_Period(Y);
    return start == 0 || Q < 1 || Q > 4 ? 0 : start + 3 * Q - 3;
}

int o_periods_basic::Year_Order_Quarter_End_Period(int Y, int Q) const {
    int start = Year_Order_Start_Period(Y);
    return start == 0 || Q < 1 || Q > 4 ? 0 : start + 3 * Q - 1;
}

T_Logic o_periods_basic::Periods_At_Same_Year(int P1, int P2) const {
    return Bool_To_Logic(Year_Order(Start_Date_Of_Period(P1)) ==
                         Year_Order(Start_Date_Of_Period(P2)));
}

// Turns the period into its start date and that into a fiscal year. With 12 periods a year, P = 15
// lies in year 2, so the result is 24 - 12 + 1 = 13; Last_Period_Of_The_Year gives 24 and
// Period_Order_in_Year gives 3.
int o_periods_basic::First_Period_Of_The_Year(int P) const {
    int year = Year_Order(Start_Date_Of_Period(P));
    return year * Periods_per_Year() - Periods_per_Year() + 1;
}

int o_periods_basic::Last_Period_Of_The_Year(int P) const {
    return Year_Order(Start_Date_Of_Period(P)) * Periods_per_Year();
}

int o_periods_basic::Period_Order_in_Year(int P) const {
    return P - First_Period_Of_The_Year(P) + 1;
}

// Quarters run on across years, counting 12 periods a year. P = 14 leaves 2 after one year, so 1 +
// 4 = 5. P = 12 leaves 0, which is why quarter 0 plus 4 correctly gives 4.
unsigned char o_periods_basic::Get_Quarter(int P) const {
    int rest = P % 12, years = P / 12;
    int quarter = rest >= 1 && rest <= 3   ? 1
                  : rest >= 4 && rest <= 6 ? 2
                  : rest >= 7 && rest <= 9 ? 3
                  : rest >= 10             ? 4
                                           : 0;
    return static_cast<unsigned char>(years > 0 ? quarter + 4 * years : quarter);
}

// Takes the running number from Get_Quarter: quarter 5 starts with period 13 and ends with period
// 15.
std::string o_periods_basic::Quarter_Start_Date(unsigned char Q) const {
    return Start_Date_Of_Period(3 * Q - 2);
}

std::string o_periods_basic::Quarter_End_Date(unsigned char Q) const {
    return End_Date_Of_Period(3 * Q);
}

// ---- TO_Periods ----------------------------------------------------------------------------

int TO_Periods::Open_period() {
    // The range is changed in memory first because Save writes the object's current fields. The
    // other three overrides keep the same order.
    int result = o_periods_basic::Open_period();
    Save();
    return result;
}

int TO_Periods::Open_Prev_period() {
    int result = o_periods_basic::Open_Prev_period();
    Save();
    return result;
}

int TO_Periods::Cancel_Last_Open_Period() {
    int result = o_periods_basic::Cancel_Last_Open_Period();
    Save();
    return result;
}

int TO_Periods::Close_period() {
    int result = o_periods_basic::Close_period();
    Save();
    return result;
}

int TO_Periods::Load() { return Load_Periods(*this); }

int TO_Periods::Save() { return Save_Module_Periods(*this); }

// ---- The list of periods objects -----------------------------------------------------------

O_List& Periods_List() {
    // Objects still registered at program end are destroyed with the list; each leaves it itself.
    Assert_Main_Thread();
    // Created on first use, so it exists before the first object registers. It owns its objects:
    // whatever is still listed when it is cleared gets destroyed, and pointers to it must not be
    // used afterwards.
    static O_Owning_List<o_periods_basic> list;
    return list;
}

void Periods_End() { Periods_List().clear_data(); }

// The session only supplies the company when none is given; it is not compared with the object's
// own session. An initialized object wins at once, so a newer one not yet loaded cannot hide it.
// The caller does not own the result.
o_periods_basic* Find_Periods(std::string_view session_id, std::string_view module_id,
                              std::string_view comp_id) {
    const std::string company =
        Is_Empty_Text(comp_id) ? Get_Session_Comp_Id(session_id) : std::string(comp_id);
    o_periods_basic* last_match = nullptr;
    for (int i = 0; i < Periods_List().count(); ++i) {
        auto* periods = static_cast<o_periods_basic*>(Periods_List().get_obj(i));
        if (periods == nullptr || periods->Module_Id() != module_id ||
            periods->Comp_Id() != company)
            continue;
        if (periods->Initialized() == Logic_True) return periods;
        last_match = periods;
    }
    return last_match;
}

}  // namespace qzv

namespace qzv {

namespace {
constexpr std::string_view module_table = "S_Module_Comp_Tbl";
constexpr std::string_view master_table = "S_Master_Comp_Tbl";
}  // namespace

int Load_Master_Periods(o_periods_basic& periods) {
    O_Flds keys, row;
    keys.Add_Text_Fld("COMP_ID", periods.Comp_Id());
    int result = Get_Rec_Where(periods.session_id(), master_table, &keys, "", row);
    if (result == 0) periods.Copy_Flds2Class(row);
    return result;
}

int Load_Module_Periods(o_periods_basic& periods) {
    // Table_Exist answers 0 when the table is there. The nonzero result makes Load_Periods fall
    // back on the master row's result.
    if (Table_Exist(periods.session_id(), module_table) != 0) return -1173;
    const std::string where = "MODULE_ID=" + Sql_Text_Literal(periods.Module_Id()) +
                              " and COMP_ID=" + Sql_Text_Literal(periods.Comp_Id());
    O_Flds row;
    int result = Get_Last_Rec_Key_Values(periods.session_id(), module_table, "", where, "LAST_OPEN",
                                         row, "");
    if (result == 0) periods.Copy_Flds2Class(row);
    return result;
}

// The order matters: both loads write into the same fields, so the module row must come second to
// override the company's master row. When neither is found, the master's code is returned.
int Load_Periods(o_periods_basic& periods) {
    int master = Load_Master_Periods(periods);
    int module = Load_Module_Periods(periods);
    return module == 0 ? 0 : master;
}

int Save_Module_Periods(o_periods_basic& periods) {
    if (Table_Exist(periods.session_id(), module_table) != 0) return 0;
    O_Flds set, keys;
    periods.Copy_class2Flds(set);
    keys.Add_Text_Fld("MODULE_ID", periods.Module_Id());
    keys.Add_Text_Fld("COMP_ID", periods.Comp_Id());
    return Save_Std_Rec(periods.session_id(), periods.Module_Id(), module_table, set, keys);
}

}  // namespace qzv
