// The receivable (AR) document types of a distributor, with their sign in balances, dictionary
// id and names, and the aging periods a receivable aging report sums amounts into: periods laid
// back to back from an up-to date, the first ending on that date.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"

namespace qzv {

// '1' when the type, trimmed and upper-cased, is a credit kind ("CR" or "RD").
T_Logic Is_Credit_Inv_Type(std::string_view type);
// The sign, dictionary id and names of the type (compared exactly); 0 and empty texts for a
// type that is not listed.
std::int8_t AR_Doc_Sign(std::string_view type);
std::string AR_Doc_Type_Dict_Id(std::string_view type);
std::string AR_Doc_Type_Arabic_Text(std::string_view type);
std::string AR_Doc_Type_English_Text(std::string_view type);

// Days of an open-ended period.
inline constexpr int AR_Open_Period_Days = 999999;

struct AR_Aging_Rec {
    long double Curr_Amount = 0;
    long double Local_Amount = 0;
    int Days = 0;
    std::string from_date;  // empty: no lower bound
    std::string to_date;
    long double Error = 0;
    std::string AName;
    std::string LName;
};

class c_ar_aging_period : public Object {
public:
    // Amounts and Days 0, texts empty.
    void init() { Rec = AR_Aging_Rec(); }
    long double Curr_Amount() const { return Rec.Curr_Amount; }
    void set_Curr_Amount(long double amount) { Rec.Curr_Amount = amount; }
    long double local_Amount() const { return Rec.Local_Amount; }
    void set_local_Amount(long double amount) { Rec.Local_Amount = amount; }
    // Both captions: "YYYY-MM" of to_date.
    void set_date_text();
    // Days from from_date to to_date, both counted, when both are set; else open-ended.
    void set_days_from_date();
    // Stores to_date; from_date lies Days - 1 days before it when the date has a digit other
    // than 0 and Days is above 0, else it is empty. Answers from_date.
    std::string set_date_from_days(std::string_view to_date);

    AR_Aging_Rec Rec;
};

class c_ar_aging_period_list : public O_Owning_List<c_ar_aging_period> {
public:
    c_ar_aging_period* get_item(int index) const { return Item(index); }
    int no_of_periods() const { return count(); }
    // Adds empty periods at the end or removes periods from the end.
    void set_no_of_periods(int n);
    // A new period with the days, the amount err as its Error, captions and dates, appended.
    c_ar_aging_period* add_aging_period(int days, long double err, std::string_view aname,
                                        std::string_view lname, std::string_view from_date = {},
                                        std::string_view to_date = {});
    // The list emptied, then the periods of the length in months back from the date: the first
    // ends on the date, each next one the day before the previous one begins.
    void add_aging_periods(std::string_view up_to_date, int no_of_periods,
                           int period_length_in_months);
    // Both amounts of every period 0.
    void clear_values();
    // The periods laid end to end back from the date by their Days.
    void set_date_from_days(std::string_view up_to_date);
    // The first period holding the date (text comparison); else the last one (-1 when empty).
    int get_aging_index(std::string_view date) const;

    std::string up_to_date;
};

// The program's aging periods, empty until filled, and its seven aging records.
c_ar_aging_period_list& AR_Aging_Periods();
std::array<AR_Aging_Rec, 7>& AR_Aging_Recs();

}  // namespace qzv
