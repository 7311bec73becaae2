// The AR document types and the aging periods.
#include "invoices/ar_doc_types.h"

#include <algorithm>
#include <memory>

#include "core/dates.h"
#include "core/text_basics.h"

namespace qzv {

namespace {

// Answers questions about receivable document types from a fixed table, and lays out and searches
// lists of aging periods. The sign, dictionary id and name functions share one exact search of the
// table. A period list gets its dates either from a length in months or from the Days its periods
// already hold. Both ways walk backwards from the up-to date, so index 0 is the latest period, and
// get_aging_index then finds the period of a date. The list and the records handed out at the end
// are single objects shared by the whole program, which keep their contents between calls.
struct T_AR_Doc_Type {
    std::string_view Code;
    std::int8_t Sign;
    std::string_view Dict_Id, English, Arabic;
};

// Each row gives code, sign, dictionary id, English and Arabic name, in the order of the struct's
// fields. The last row has a sign but no texts, so an empty text does not prove that a type is
// unlisted.
constexpr T_AR_Doc_Type AR_Doc_Types[] = {
    {"CA", 1, "AR_CASH_INV", "Cash AR Inv.", "ف.مبيعات نقدية"},
    {"CR", 1, "AR_CREDIT_INV", "Credit AR Inv.", " ف.مبيعات آجلة"},
    {"RC", -1, "AR_RET_CASH", "Ret.Cash AR Inv.", "مرتجع مبيعات نقدية"},
    {"RD", -1, "AR_RET_CREDIT", "Ret. Credit AR Inv.", " مرتجع مبيعات آجلة"},
    {"DN", 1, "AR_DEBIT_NOTE", "AR Debit Note", " إشعار إضافة"},
    {"CN", -1, "AR_CREDIT_NOTE", "AR Credit Note", " إشعار خصـم"},
    {"PR", -1, "AR_PAYMENT_RECEIPT", "AR Payment Receipt", "سند قبض"},
    {"RP", 1, "AR_RET_PAYMENT_RECEIPT", "AR Ret. Payment Receipt", "سند دفع"},
    {"AR_INST", 1, "", "", ""},
};

const T_AR_Doc_Type* Find_AR_Doc_Type(std::string_view type) {
    // The code is compared as it comes: "ca" or "CA " is not found here, although
    // Is_Credit_Inv_Type accepts " cr ".
    const auto found = std::find_if(std::begin(AR_Doc_Types), std::end(AR_Doc_Types),
                                    [type](const T_AR_Doc_Type& t) { return t.Code == type; });
    // The pointer leads into the constant table, so it stays valid and must not be freed.
    return found == std::end(AR_Doc_Types) ? nullptr : found;
}

// A text of the type's row; empty for a type that is not listed.
std::string AR_Doc_Type_Text(std::string_view type, std::string_view T_AR_Doc_Type::*text) {
    const T_AR_Doc_Type* t = Find_AR_Doc_Type(type);
    return t ? std::string(t->*text) : std::string();
}

// Whether the text holds a digit other than 0: a date that is set.
bool Has_Date(std::string_view date) {
    // A date of zeros such as "0000-00-00" counts as not set. Whether the digits form a real date
    // is not checked.
    return std::any_of(date.begin(), date.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// The date the months earlier on the same day, or on the last day of a shorter month (a month
// end stays on its day: 2024-06-30 gives 2024-05-30).
std::string Months_Earlier(std::string_view date, int months) {
    const std::string target = Add_Months_To_Date(date, -months);
    // The day comes from the original date and is capped by the target month. With day 31 and a
    // target in February 2024, the smaller of 31 and 29 gives 2024-02-29.
    const int last_day = Parse_Date_Text(Month_End_Date(target)).Day;
    return Date_With_Day(target, std::min(Parse_Date_Text(date).Day, last_day));
}

}  // namespace

T_Logic Is_Credit_Inv_Type(std::string_view type) {
    const std::string t = Upper_Text(Trim_Text(type));
    return Bool_To_Logic(t == "CR" || t == "RD");
}

std::int8_t AR_Doc_Sign(std::string_view type) {
    const T_AR_Doc_Type* t = Find_AR_Doc_Type(type);
    return t ? t->Sign : 0;
}

std::string AR_Doc_Type_Dict_Id(std::string_view type) {
    return AR_Doc_Type_Text(type, &T_AR_Doc_Type::Dict_Id);
}

std::string AR_Doc_Type_Arabic_Text(std::string_view type) {
    return AR_Doc_Type_Text(type, &T_AR_Doc_Type::Arabic);
}

std::string AR_Doc_Type_English_Text(std::string_view type) {
    return AR_Doc_Type_Text(type, &T_AR_Doc_Type::English);
}

// ---- Aging periods

void c_ar_aging_period::set_date_text() {
    // A to_date shorter than seven characters is taken whole, so an empty one leaves both captions
    // empty.
    Rec.AName = Rec.to_date.substr(0, 7);
    Rec.LName = Rec.AName;
}

void c_ar_aging_period::set_days_from_date() {
    // The 1 added below counts the first day as well: 2024-06-01 to 2024-06-30 is a difference of
    // 29 and gives 30 Days.
    if (Is_Empty_Text(Rec.from_date) || Is_Empty_Text(Rec.to_date))
        Rec.Days = AR_Open_Period_Days;
    else
        Rec.Days = Days_Between(Rec.from_date, Rec.to_date) + 1;
}

std::string c_ar_aging_period::set_date_from_days(std::string_view to_date) {
    Rec.to_date = std::string(to_date);
    // This reverses set_days_from_date: with to_date 2024-06-30 and 30 Days the shift is 1 - 30 =
    // -29, which gives 2024-06-01.
    if (Has_Date(to_date) && Rec.Days > 0)
        Rec.from_date = Add_Days_To_Date(to_date, 1 - Rec.Days);
    else
        Rec.from_date.clear();
    return Rec.from_date;
}

// Periods that stay keep their data. A negative n empties the list, because the lower limit of 0
// stops the second loop before it asks for index -1.
void c_ar_aging_period_list::set_no_of_periods(int n) {
    while (count() < n) Add_Owned(std::make_unique<c_ar_aging_period>());
    while (count() > std::max(n, 0)) delete_free(count() - 1);
}

// Both amounts start at 0. The list owns the new period, so the returned pointer is good only
// while the period stays in the list.
c_ar_aging_period* c_ar_aging_period_list::add_aging_period(int days, long double err,
                                                            std::string_view aname,
                                                            std::string_view lname,
                                                            std::string_view from_date,
                                                            std::string_view to_date) {
    auto period = std::make_unique<c_ar_aging_period>();
    period->Rec.Days = days;
    period->Rec.Error = err;
    period->Rec.AName = std::string(aname);
    period->Rec.LName = std::string(lname);
    period->Rec.from_date = std::string(from_date);
    period->Rec.to_date = std::string(to_date);
    return Add_Owned(std::move(period));
}

void c_ar_aging_period_list::add_aging_periods(std::string_view up_to_date, int no_of_periods,
                                               int period_length_in_months) {
    clear_data();
    std::string t(up_to_date);
    for (int i = 0; i < no_of_periods; ++i) {
        // The earlier date is the last day before this period, so the period starts one day after
        // it and the next one ends on it. From 2024-06-30 with a length of one month, earlier is
        // 2024-05-30 and the period runs from 2024-05-31 to 2024-06-30. A day cut by a short month
        // stays cut: 2024-03-31 leads to 2024-02-29 and then to 2024-01-29.
        const std::string earlier = Months_Earlier(t, period_length_in_months);
        c_ar_aging_period* period = add_aging_period(0, 0, {}, {}, Add_Days_To_Date(earlier, 1), t);
        // The period was added with 0 Days; the real number, 31 in the example above, can be
        // worked out now that both dates are stored.
        period->set_days_from_date();
        period->set_date_text();
        t = earlier;
    }
}

void c_ar_aging_period_list::clear_values() {
    for (int i = 0; i < count(); ++i) {
        // Dates, Days and captions stay, so the same periods can be summed into again.
        get_item(i)->set_Curr_Amount(0);
        get_item(i)->set_local_Amount(0);
    }
}

void c_ar_aging_period_list::set_date_from_days(std::string_view date) {
    std::string t(date);
    for (int i = 0; i < count(); ++i) {
        t = get_item(i)->set_date_from_days(t);
        // The next period ends the day before this one begins. A period without Days gives an
        // empty from_date, and every period after it then gets empty dates as well.
        if (Has_Date(t)) t = Add_Days_To_Date(t, -1);
    }
}

int c_ar_aging_period_list::get_aging_index(std::string_view date) const {
    for (int i = 0; i < count(); ++i) {
        const AR_Aging_Rec& rec = get_item(i)->Rec;
        // Comparing texts gives date order only when both sides are written year first with
        // leading zeros. An empty from_date sorts before any date and so sets no lower bound.
        if (rec.from_date <= date && date <= rec.to_date) return i;
    }
    // A date later than the first period's to_date also ends up here, in the last period. An empty
    // list gives -1, which must be tested before it is used as an index.
    return count() - 1;
}

c_ar_aging_period_list& AR_Aging_Periods() {
    // Created at the first call. Filling it replaces what an earlier user left in it.
    static c_ar_aging_period_list periods;
    return periods;
}

std::array<AR_Aging_Rec, 7>& AR_Aging_Recs() {
    static std::array<AR_Aging_Rec, 7> recs;
    return recs;
}

}  // namespace qzv
