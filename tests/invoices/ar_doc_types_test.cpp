// Tests of the AR document types (signs, dictionary ids and names, the credit kinds) and of the
// aging periods laid back from an up-to date.
#include "invoices/ar_doc_types.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

TEST(AR_Doc_Types, SignsDictionaryIdsAndNames) {
    struct Case {
        const char* type;
        int sign;
        const char* dict_id;
        const char* english;
        const char* arabic;
    } cases[] = {
        {"CA", 1, "AR_CASH_INV", "Cash AR Inv.", "ف.مبيعات نقدية"},
        {"CR", 1, "AR_CREDIT_INV", "Credit AR Inv.", " ف.مبيعات آجلة"},
        {"RC", -1, "AR_RET_CASH", "Ret.Cash AR Inv.", "مرتجع مبيعات نقدية"},
        {"RD", -1, "AR_RET_CREDIT", "Ret. Credit AR Inv.", " مرتجع مبيعات آجلة"},
        {"DN", 1, "AR_DEBIT_NOTE", "AR Debit Note", " إشعار إضافة"},
        {"CN", -1, "AR_CREDIT_NOTE", "AR Credit Note", " إشعار خصـم"},
        {"PR", -1, "AR_PAYMENT_RECEIPT", "AR Payment Receipt", "سند قبض"},
        {"RP", 1, "AR_RET_PAYMENT_RECEIPT", "AR Ret. Payment Receipt", "سند دفع"},
        {"AR_INST", 1, "", "", ""},
        // The comparison is exact.
        {"rc", 0, "", "", ""},
        {" CA", 0, "", "", ""},
        {"", 0, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AR_Doc_Sign(c.type), c.sign) << c.type;
        EXPECT_EQ(AR_Doc_Type_Dict_Id(c.type), c.dict_id) << c.type;
        EXPECT_EQ(AR_Doc_Type_English_Text(c.type), c.english) << c.type;
        EXPECT_EQ(AR_Doc_Type_Arabic_Text(c.type), c.arabic) << c.type;
    }
    // Only the credit test trims and upper-cases.
    for (const char* credit : {"CR", "RD", " rd ", "cr"})
        EXPECT_EQ(Is_Credit_Inv_Type(credit), Logic_True) << credit;
    for (const char* other : {"CA", "RC", "AR_INST", ""})
        EXPECT_EQ(Is_Credit_Inv_Type(other), Logic_False) << other;
}

// The periods as "from..to days caption;".
std::string periods_text(const c_ar_aging_period_list& list) {
    std::string text;
    for (int i = 0; i < list.no_of_periods(); ++i) {
        const AR_Aging_Rec& r = list.get_item(i)->Rec;
        text += r.from_date + ".." + r.to_date + " " + std::to_string(r.Days) + " " + r.AName +
                "/" + r.LName + ";";
    }
    return text;
}

TEST(AR_Aging_Periods, LaidBackFromTheUpToDate) {
    c_ar_aging_period_list list;
    list.add_aging_period(5, 0, "old", "old");
    list.add_aging_periods("2024-06-30", 3, 1);
    EXPECT_EQ(periods_text(list),
              "2024-05-31..2024-06-30 31 2024-06/2024-06;"
              "2024-05-01..2024-05-30 30 2024-05/2024-05;"
              "2024-03-31..2024-04-30 31 2024-04/2024-04;");
    struct Index {
        const char* date;
        int index;
    } indexes[] = {{"2024-06-30", 0}, {"2024-05-31", 0}, {"2024-05-30", 1},
                   {"2024-03-31", 2}, {"2023-01-01", 2}, {"2025-01-01", 2}};
    for (const Index& c : indexes) EXPECT_EQ(list.get_aging_index(c.date), c.index) << c.date;

    // Laid again by their days: 10 days, 0 days (no start, and every later period unbounded).
    list.get_item(0)->Rec.Days = 10;
    list.get_item(1)->Rec.Days = 0;
    list.set_date_from_days("2024-06-30");
    EXPECT_EQ(periods_text(list),
              "2024-06-21..2024-06-30 10 2024-06/2024-06;"
              "..2024-06-20 0 2024-05/2024-05;"
              ".. 31 2024-04/2024-04;");

    list.get_item(2)->set_Curr_Amount(7);
    list.get_item(2)->set_local_Amount(8);
    list.clear_values();
    EXPECT_EQ(list.get_item(2)->Curr_Amount(), 0);
    EXPECT_EQ(list.get_item(2)->local_Amount(), 0);

    // A shorter month clamps the day, and the day stays from there on.
    list.add_aging_periods("2024-03-31", 2, 1);
    EXPECT_EQ(periods_text(list),
              "2024-03-01..2024-03-31 31 2024-03/2024-03;"
              "2024-01-30..2024-02-29 31 2024-02/2024-02;");

    c_ar_aging_period_list empty;
    EXPECT_EQ(empty.get_aging_index("2024-01-01"), -1);
}

TEST(AR_Aging_Periods, PeriodsAddedAndCounted) {
    c_ar_aging_period_list list;
    c_ar_aging_period* open = list.add_aging_period(30, 12.5, "أ", "A", "", "2024-06-30");
    EXPECT_EQ(open->Rec.Error, 12.5);  // the amount given is kept
    open->set_days_from_date();
    EXPECT_EQ(open->Rec.Days, AR_Open_Period_Days);
    EXPECT_EQ(open->set_date_from_days("0000-00-00"), "");  // no date: no start

    // Five periods, then two: the first two stay.
    list.set_no_of_periods(5);
    ASSERT_EQ(list.no_of_periods(), 5);
    EXPECT_EQ(list.get_item(4)->Rec.Days, 0);
    list.set_no_of_periods(2);
    ASSERT_EQ(list.no_of_periods(), 2);
    EXPECT_EQ(list.get_item(0), open);
    list.get_item(0)->init();
    EXPECT_EQ(periods_text(list), ".. 0 /;.. 0 /;");
}

}  // namespace
}  // namespace qzv
