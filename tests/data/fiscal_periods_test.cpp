// Tests of the fiscal periods: period numbers and ends over a year with a short February, year
// and quarter arithmetic, the open date test and the changes of the open range, the record
// image and the lookup among registered objects.
#include "data/fiscal_periods.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "tests/data/sys_tables_fixture.h"

namespace qzv {
namespace {

// Checks the numbering of fiscal periods and the range of them open for posting, first in memory
// and then against the database. The in-memory tests mostly start from this helper: twelve periods
// a year, counted on without a break from the year start, so January 2025 is period 13. The
// database tests load TO_Periods from a master row, change the range and load fresh objects to see
// what was stored. There a module's own row, once written, takes precedence over the master row.
std::unique_ptr<o_periods_basic> periods_2024(std::string_view year_start = "2024-01-01") {
    auto p = std::make_unique<o_periods_basic>("GL", GREGORIAN, "001");
    p->set_Year_Start(year_start);
    p->set_Periods_per_Year(12);
    return p;
}

TEST(Fiscal_Periods, PeriodNumbersOverAYear) {
    auto p = periods_2024();
    struct Case {
        const char* date;
        int period;
    };
    // Numbers run on into the next year, so 2025-01-01 is 13 and not 1; a date before the year
    // start gives 0.
    for (const Case& c : {Case{"2024-01-01", 1}, Case{"2024-01-31", 1}, Case{"2024-02-01", 2},
                          Case{"2024-02-29", 2}, Case{"2024-03-01", 3}, Case{"2024-12-31", 12},
                          Case{"2025-01-01", 13}, Case{"2025-01-15", 13}, Case{"2023-12-31", 0}}) {
        EXPECT_EQ(p->Period_Num(c.date), c.period) << c.date;
    }
    // Years count from 1 at the year start: 2025-01-15 is in period 13, thus in year 2.
    EXPECT_EQ(p->Year_Order("2025-01-15"), 2);
    EXPECT_EQ(p->Year_Order_AsText("2025-01-15"), "02");
    EXPECT_EQ(p->Year_Order("2023-12-31"), 0);
    // Every day of a year lies in the period of its month.
    for (int month = 1; month <= 12; ++month) {
        const std::string start = p->Start_Date_Of_Period(month),
                          end = p->End_Date_Of_Period(month);
        EXPECT_EQ(start, Make_Date_Text(2024, month, 1));
        EXPECT_EQ(end, Month_End_Date(start));
        EXPECT_EQ(p->Period_Num(start), month);
        EXPECT_EQ(p->Period_Num(end), month);
    }
    // Written out as plain dates, so the leap day does not depend on the date helpers used in the
    // loop.
    EXPECT_EQ(p->Start_Date_Of_Period(2), "2024-02-01");
    EXPECT_EQ(p->End_Date_Of_Period(2), "2024-02-29");
}

TEST(Fiscal_Periods, PeriodEndsWhenTheMonthIsShort) {
    auto p = periods_2024("2024-01-31");
    EXPECT_EQ(p->End_Date_Of_Period(1), "2024-02-29");  // 29 < 31: no day taken off
    EXPECT_EQ(p->Start_Date_Of_Period(1), "2024-01-31");
    auto q = periods_2024("2023-01-15");
    // One month after Jan 15 is Feb 15, less one day is Feb 14; the next period then begins on the
    // 15th with no gap.
    EXPECT_EQ(q->End_Date_Of_Period(1), "2023-02-14");
    EXPECT_EQ(q->Start_Date_Of_Period(2), "2023-02-15");
    EXPECT_EQ(q->Period_Num("2023-02-14"), 1);
    EXPECT_EQ(q->Period_Num("2023-02-15"), 2);
    // A 30-day subtraction with the ceiling: 28 days past the start are still the first period.
    auto r = periods_2024("2023-01-30");
    // February has no 30th, so the end falls on its last day, 28, and no further day is taken off.
    EXPECT_EQ(r->End_Date_Of_Period(1), "2023-02-28");
    EXPECT_EQ(r->Period_Num("2023-02-28"), 1);
    // In months of 30 days, Mar 1 is 60 + 1 - 30 = 31 days past Jan 30, which is beyond the first
    // period.
    EXPECT_EQ(r->Period_Num("2023-03-01"), 2);
}

TEST(Fiscal_Periods, UnsetPeriodsPerYear) {
    o_periods_basic p("GL", GREGORIAN, "001");
    // The year length reads as 12 even when unset, while the periods per month stay 0 and so
    // reveal that nothing was set.
    EXPECT_EQ(p.Periods_per_Year(), 12);
    EXPECT_EQ(p.Periods_per_Month(), 0);
    O_Flds rec;
    rec.Add_Date_Fld("YEAR_START", "2024-01-01");
    rec.Add_Num_Fld("LAST_OPEN", 4);
    // The record has no PER_LEN or FIRST_OPEN: the length stays unset, the first open period
    // becomes 0 and the object does not count as initialized.
    p.Copy_Flds2Class(rec);
    EXPECT_EQ(p.Periods_per_Year(), 12);
    EXPECT_EQ(p.Periods_per_Month(), 0);
    EXPECT_EQ(p.First_Open(), 0);
    EXPECT_EQ(p.Last_Open(), 4);
    EXPECT_EQ(p.Initialized(), '0');
    // Setting the length, even to 0, also works out the periods per month, which turn from 0 to 1.
    p.set_Periods_per_Year(0);
    EXPECT_EQ(p.Periods_per_Month(), 1);
}

TEST(Fiscal_Periods, YearsAndQuarters) {
    auto p = periods_2024();
    EXPECT_EQ(p->Get_Quarter(0), 0);
    EXPECT_EQ(p->Get_Quarter(1), 1);
    EXPECT_EQ(p->Get_Quarter(6), 2);
    EXPECT_EQ(p->Get_Quarter(12), 4);
    // Quarters run on past the year like the periods: 13 is the first period of quarter 5.
    EXPECT_EQ(p->Get_Quarter(13), 5);
    EXPECT_EQ(p->Year_Order_Start_Period(0), 0);
    EXPECT_EQ(p->Year_Order_Start_Period(2), 13);
    EXPECT_EQ(p->Year_Order_Month_Period_No(2, 3), 15);
    // Year 2 begins at period 13, so its second quarter covers 16 to 18. A year has four quarters;
    // asking for a fifth gives 0.
    EXPECT_EQ(p->Year_Order_Quarter_Start_Period(2, 2), 16);
    EXPECT_EQ(p->Year_Order_Quarter_End_Period(2, 2), 18);
    EXPECT_EQ(p->Year_Order_Quarter_End_Period(2, 5), 0);
    EXPECT_EQ(p->First_Period_Of_The_Year(15), 13);
    EXPECT_EQ(p->Last_Period_Of_The_Year(15), 24);
    EXPECT_EQ(p->Period_Order_in_Year(15), 3);
    // Periods 12 and 13 are neighbours but lie on either side of the year end.
    EXPECT_EQ(p->Periods_At_Same_Year(12, 13), '0');
    EXPECT_EQ(p->Periods_At_Same_Year(13, 24), '1');
    EXPECT_EQ(p->Quarter_Start_Date(1), "2024-01-01");
    EXPECT_EQ(p->Quarter_End_Date(1), "2024-03-31");
}

TEST(Fiscal_Periods, OpenRangeAndTheDayBefore) {
    auto p = periods_2024();
    // Start_Open is the floor that First_Open can go back to; the open range here is March to May.
    p->set_Start_Open(3);
    p->set_First_Open(3);
    p->set_Last_Open(5);
    EXPECT_EQ(p->Is_Period_Opened("2024-03-01"), '1');
    EXPECT_EQ(p->Is_Period_Opened("2024-05-31"), '1');
    EXPECT_EQ(p->Is_Period_Opened("2024-06-01"), '0');
    EXPECT_EQ(p->Is_Period_Opened("2024-02-29"), '1');  // the day before the first period
    EXPECT_EQ(p->Is_Period_Opened("2024-02-28"), '0');
    EXPECT_EQ(p->Close_period(), 0);
    EXPECT_EQ(p->First_Open(), 4);
    EXPECT_EQ(p->Is_Period_Opened("2024-02-29"), '0');
    // The extra day before belongs to the start of the range, not to First_Open: with First_Open
    // at 4, Mar 31 is closed although it is the day before period 4.
    EXPECT_EQ(p->Is_Period_Opened("2024-03-31"), '0');

    // Range edges: the last open period is never closed, nothing drops below the start.
    p->Close_period();
    EXPECT_EQ(p->First_Open(), 5);
    p->Close_period();
    p->Cancel_Last_Open_Period();
    EXPECT_EQ(p->First_Open(), 5);
    EXPECT_EQ(p->Last_Open(), 5);
    // Three steps back from 5 reach only 3, because the last one is stopped by Start_Open.
    p->Open_Prev_period();
    p->Open_Prev_period();
    p->Open_Prev_period();
    EXPECT_EQ(p->First_Open(), 3);
    p->Open_period();
    EXPECT_EQ(p->Last_Open(), 6);
    p->Cancel_Last_Open_Period();
    EXPECT_EQ(p->Last_Open(), 5);
}

TEST(Fiscal_Periods, RecordImageAndCopies) {
    auto p = periods_2024();
    p->set_Start_Open(1);
    p->set_First_Open(2);
    p->set_Last_Open(3);
    p->f_SHIFTS = 2;
    O_Flds rec;
    p->Copy_class2Flds(rec);
    EXPECT_EQ(Flds_Names_Comma_Text(&rec),
              "YEAR_START,START_OPEN,FIRST_OPEN,LAST_OPEN,PER_LEN,SHIFTS");
    // The image written above has no DATE_TYPE, so it is added by hand. The 0 must replace the
    // GREGORIAN given to the constructor below.
    rec.Add_Num_Fld("DATE_TYPE", 0);
    o_periods_basic back("GL", GREGORIAN, "001");
    back.Copy_Flds2Class(rec);
    EXPECT_EQ(back.Year_Start(), "2024-01-01");
    EXPECT_EQ(back.Last_Open(), 3);
    EXPECT_EQ(back.f_SHIFTS, 2);
    EXPECT_EQ(back.Date_Type(), HEJRY);
    EXPECT_EQ(back.Initialized(), '1');
    o_periods_basic copy("AR", GREGORIAN, "002");
    // The copy takes over the identity too: AR and 002 give way to GL and 001.
    copy.assign_from(back);
    EXPECT_EQ(copy.Module_Id(), "GL");
    EXPECT_EQ(copy.Comp_Id(), "001");
    EXPECT_EQ(copy.First_Open(), 2);
}

TEST(Fiscal_Periods, FindPrefersTheInitializedObject) {
    o_periods_basic empty("XX", GREGORIAN, "009");
    // Objects can be found from their construction on. This one is built after `empty`, with the
    // same module and company, so only its filled range can decide between them.
    auto ready = std::make_unique<o_periods_basic>("XX", GREGORIAN, "009");
    ready->set_Year_Start("2024-01-01");
    ready->set_Start_Open(1);
    ready->set_First_Open(1);
    ready->set_Last_Open(1);
    o_periods_basic other("XX", GREGORIAN, "008");
    EXPECT_EQ(Find_Periods("", "XX", "009"), ready.get());
    // Destroying an object takes it out of the lookup, and the blank one is found instead of a
    // dangling pointer.
    ready.reset();
    EXPECT_EQ(Find_Periods("", "XX", "009"), &empty);
    EXPECT_EQ(Find_Periods("", "YY", "009"), nullptr);
}

}  // namespace
}  // namespace qzv

namespace qzv {
namespace {

// Sets up a master and a module table of the same shape, with one master row whose periods 1 and 2
// are open.
class Periods_Db_Test : public test::Sys_Tables_Test {
protected:
    void declare_tables(bool with_module_table) {
        const std::vector<std::string> columns = {"COMP_ID",    "YEAR_START", "START_OPEN",
                                                  "FIRST_OPEN", "LAST_OPEN",  "PER_LEN",
                                                  "SHIFTS",     "DATE_TYPE"};
        const std::set<std::string> numbers = {"START_OPEN", "FIRST_OPEN", "LAST_OPEN",
                                               "PER_LEN",    "SHIFTS",     "DATE_TYPE"};
        std::set<std::string> not_created;
        // The module table is still declared in this case, but not created in the database.
        if (!with_module_table) not_created.insert("S_Module_Comp_Tbl");
        declare({{"S_Master_Comp_Tbl", "MCP", columns, numbers},
                 {"S_Module_Comp_Tbl", "MDC", columns, numbers}},
                not_created);
        outside.execute(
            "INSERT INTO " + phys("S_Master_Comp_Tbl") +
            " (COMP_ID, YEAR_START, START_OPEN, FIRST_OPEN, LAST_OPEN, PER_LEN, SHIFTS, DATE_TYPE)"
            " VALUES ('001', '2024-01-01', 1, 1, 2, 12, 0, 1)");
    }
    // Returns a new object on each call, so what it holds comes from the tables and not from an
    // earlier change in memory. The session id is set before Load.
    std::unique_ptr<TO_Periods> loaded() {
        auto p = std::make_unique<TO_Periods>("GL", GREGORIAN, "001");
        p->set_session_id(sid);
        p->Load();
        return p;
    }
    long long module_rows() {
        return outside.open_query("SELECT COUNT(*) AS N FROM " + phys("S_Module_Comp_Tbl"))
            ->value("N")
            .as_integer();
    }
};

TEST_F(Periods_Db_Test, RangeChangesAreStoredAtOnceAndReadBack) {
    declare_tables(true);
    auto p = loaded();
    EXPECT_EQ(p->Initialized(), '1');
    EXPECT_EQ(p->Last_Open(), 2);
    // Loading alone must not create a module row; the first change of the range does that.
    EXPECT_EQ(module_rows(), 0);

    EXPECT_EQ(p->Open_period(), 0);
    EXPECT_EQ(module_rows(), 1);
    EXPECT_EQ(loaded()->Last_Open(), 3);  // the module row wins over the master row
    EXPECT_EQ(p->Close_period(), 0);
    EXPECT_EQ(p->Close_period(), 0);
    // Later changes update the same row: First_Open went from 1 to 3 in two steps, and the count
    // is still 1.
    EXPECT_EQ(module_rows(), 1);
    auto back = loaded();
    EXPECT_EQ(back->First_Open(), 3);
    EXPECT_EQ(back->Last_Open(), 3);
    EXPECT_EQ(back->Start_Open(), 1);
    EXPECT_EQ(back->Periods_per_Year(), 12);
    EXPECT_EQ(back->Is_Period_Opened("2024-03-15"), '1');
    // Feb 29 is the day before First_Open, but the range started at period 1, so the extra day
    // does not apply.
    EXPECT_EQ(back->Is_Period_Opened("2024-02-29"), '0');

    back->Cancel_Last_Open_Period();  // a range of one period: nothing to cancel
    // First_Open goes from 3 back to 2, and the fresh load below must see it without any separate
    // save.
    back->Open_Prev_period();
    auto again = loaded();
    EXPECT_EQ(again->First_Open(), 2);
    EXPECT_EQ(again->Last_Open(), 3);
    auto r = outside.open_query("SELECT MODULE_ID, COMP_ID, LAST_USER FROM " +
                                phys("S_Module_Comp_Tbl"));
    EXPECT_EQ(r->value("MODULE_ID").as_text(), "GL");
    EXPECT_EQ(r->value("COMP_ID").as_text(), "001");
    EXPECT_EQ(r->value("LAST_USER").as_text(), "U1");
}

TEST_F(Periods_Db_Test, WithoutTheModuleTableOnlyTheMasterRowCounts) {
    declare_tables(false);
    auto p = loaded();
    EXPECT_EQ(p->Last_Open(), 2);
    EXPECT_EQ(Save_Module_Periods(*p), 0);
    // With no table to store to, the call still succeeds but changes this object only: it shows 3
    // while a fresh load shows 2.
    EXPECT_EQ(p->Open_period(), 0);
    EXPECT_EQ(p->Last_Open(), 3);
    EXPECT_EQ(loaded()->Last_Open(), 2);
}

}  // namespace
}  // namespace qzv
