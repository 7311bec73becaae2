// Fiscal periods of a module and company: where period 1 begins, the open range of periods and
// the number of periods a year, with the period arithmetic (the period of a date, the first and
// last day of a period, fiscal years and quarters, whether a date is open), the changes of the
// open range, and their stored form in S_Module_Comp_Tbl (read also from S_Master_Comp_Tbl).
#pragma once

#include <string>
#include <string_view>

#include "core/dates.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/object_lists.h"

namespace qzv {

class o_periods_basic : public Object {
public:
    // Enters the list of periods objects; everything else 0 or empty.
    o_periods_basic(std::string_view module_id, T_Date_Type date_type, std::string_view comp_id);
    // Leaves the list.
    ~o_periods_basic() override;
    o_periods_basic(const o_periods_basic&) = delete;
    o_periods_basic& operator=(const o_periods_basic&) = delete;

    virtual int First_Open() const { return f_FIRST_OPEN; }
    virtual void set_First_Open(int value) { f_FIRST_OPEN = value; }
    virtual int Last_Open() const { return f_LAST_OPEN; }
    virtual void set_Last_Open(int value) { f_LAST_OPEN = value; }
    // The first and last day of period P.
    virtual O_Date Period_Start_Date(int P) const;
    virtual O_Date Period_End_Date(int P) const;
    virtual int Period_Num(std::string_view D) const;
    virtual std::string End_Date_Of_Period(int P) const;
    virtual std::string Start_Date_Of_Period(int P) const;
    virtual T_Logic Is_Period_Opened(std::string_view D) const;
    // Changes of the open range; each answers 0.
    virtual int Open_period();
    virtual int Open_Prev_period();
    virtual int Cancel_Last_Open_Period();
    virtual int Close_period();

    const std::string& Year_Start() const { return f_YEAR_START; }
    void set_Year_Start(std::string_view date) { f_YEAR_START = date; }
    int Start_Open() const { return f_START_OPEN; }
    void set_Start_Open(int value) { f_START_OPEN = value; }
    // 12 while never set; writing 0 stores 12.
    int Periods_per_Year() const { return f_PERIODS_PER_YEAR == 0 ? 12 : f_PERIODS_PER_YEAR; }
    void set_Periods_per_Year(int value) { f_PERIODS_PER_YEAR = value == 0 ? 12 : value; }
    // The stored periods per year div 12 (0 while never set).
    int Periods_per_Month() const { return f_PERIODS_PER_YEAR / 12; }
    T_Date_Type Date_Type() const { return F_Date_type; }
    const std::string& Comp_Id() const { return F_Comp_Id; }
    const std::string& Module_Id() const { return F_Module_Id; }
    const std::string& session_id() const { return f_session_id; }
    void set_session_id(std::string_view id) { f_session_id = id; }

    void Copy_class2Flds(O_Flds& flds) const;
    void Copy_Flds2Class(const O_Flds& flds);
    void assign_from(const o_periods_basic& other);

    T_Logic Initialized() const;
    int Year_Order(std::string_view D) const;
    std::string Year_Order_AsText(std::string_view D) const;
    int Year_Order_Start_Period(int Y) const;
    int Year_Order_Month_Period_No(int Y, int M) const;
    int Year_Order_Quarter_Start_Period(int Y, int Q) const;
    int Year_Order_Quarter_End_Period(int Y, int Q) const;
    T_Logic Periods_At_Same_Year(int P1, int P2) const;
    int First_Period_Of_The_Year(int P) const;
    int Last_Period_Of_The_Year(int P) const;
    int Period_Order_in_Year(int P) const;
    unsigned char Get_Quarter(int P) const;
    std::string Quarter_Start_Date(unsigned char Q) const;
    std::string Quarter_End_Date(unsigned char Q) const;

    int f_SHIFTS = 0;

protected:
    std::string f_YEAR_START;
    int f_START_OPEN = 0;
    int f_FIRST_OPEN = 0;
    int f_LAST_OPEN = 0;
    int f_PERIODS_PER_YEAR = 0;
    T_Date_Type F_Date_type;
    std::string F_Comp_Id;
    std::string F_Module_Id;
    std::string f_session_id;

private:
    O_Date date_of(std::string_view text) const;
};

// Periods that store every change of the open range at once.
class TO_Periods : public o_periods_basic {
public:
    using o_periods_basic::o_periods_basic;
    int Open_period() override;
    int Open_Prev_period() override;
    int Cancel_Last_Open_Period() override;
    int Close_period() override;
    virtual int Load();
    virtual int Save();
};

// Every periods object alive (references).
O_List& Periods_List();
// Frees every periods object still registered (the system's end: the periods of one start never
// serve the next).
void Periods_End();

// The first initialized object of the module and company (blank company: the session's), else
// the last matching one, else none.
o_periods_basic* Find_Periods(std::string_view session_id, std::string_view module_id,
                              std::string_view comp_id);

// Storage. Loading finds nothing: the fields keep their values.
int Load_Master_Periods(o_periods_basic& periods);
int Load_Module_Periods(o_periods_basic& periods);
// Master row, then module row (which wins); 0 when either was found.
int Load_Periods(o_periods_basic& periods);
// 0 without the table S_Module_Comp_Tbl, else the save's result.
int Save_Module_Periods(o_periods_basic& periods);

}  // namespace qzv
