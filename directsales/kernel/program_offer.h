// Programme offers: a programme lets a distributor buy a set of items over up to three months,
// each month's set earned by a BP target. The programme object (its header in
// DS_PROGRAM_OFFER_TBL, its three item grids in DS_PROGRAM_OFFER_ITEM_TBL told apart by
// PROGRAM_CHOICE), the choice codes that name every purchase under a programme (the kind's mark
// followed by digits; invoice lines carry "<programme id>-<code>" in DS_PRIZE_ROW_ID), and the
// list of the programmes valid on a date with its loader.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "core/number_lists.h"
#include "core/object_lists.h"
#include "dictionary/master_objects.h"

namespace qzv {

class O_Detail_Property;

// ---- Choice codes: the mark followed by the builder's digits.
std::string Program_Choice_1(std::string_view mark);
std::string Program_Choice_11(std::string_view mark);
std::string Program_Choice_122(std::string_view mark);
std::string Program_Choice_133(std::string_view mark);
std::string Program_Choice_2(std::string_view mark);
std::string Program_Choice_221(std::string_view mark);
std::string Program_Choice_222(std::string_view mark);
std::string Program_Choice_232(std::string_view mark);
std::string Program_Choice_233(std::string_view mark);
std::string Program_Choice_3(std::string_view mark);
std::string Program_Choice_33(std::string_view mark);
std::string Program_Choice_331(std::string_view mark);
std::string Program_Choice_332(std::string_view mark);
std::string Program_Choice_333(std::string_view mark);
// "C1222": its length is that of a full item choice without a level number.
std::string Program_Choice_Template();

bool Is_Program_Kind_C1(std::string_view kind);
bool Is_Program_Kind_C2(std::string_view kind);
// The code's first two characters.
std::string Program_Choice_Kind(std::string_view code);
// Whether the code contains "C2" (letter case ignored, as every "contains" below).
bool Is_Program_Choice_C2(std::string_view code);
bool Program_Choice_Contains(std::string_view part, std::string_view code);
bool Is_Program_Choice_Month1(std::string_view mark, std::string_view code);
bool Is_Program_Choice_Month2(std::string_view mark, std::string_view code);
bool Is_Program_Choice_Month3(std::string_view mark, std::string_view code);
// Whether a choice may be taken in the month (1 to 3), from the code's third and fifth
// characters: its own month, or an earlier month it takes together with its own.
bool Program_Choice_Fits_Month(std::string_view code, int month);
// "(<alias>DS_PRIZE_ROW_ID Like "<id>-<mark>%")", the pattern a bound literal.
std::string Program_Prize_Row_Filter(std::string_view program_id, std::string_view mark,
                                     std::string_view alias);
// The parts of a prize row "<programme id>-<code>"; empty texts without "-".
std::string Prize_Row_Program_Id(std::string_view prize_row);
std::string Prize_Row_Choice(std::string_view prize_row);
std::string Prize_Row_Choice_Month(std::string_view prize_row);
std::string Program_Prize_Row_Id(std::string_view program_id, std::string_view code);
// The code cut to its first 5 characters.
std::string Program_Choice_Short(std::string_view code);
// The kind's captions; empty for a kind other than "C1" and "C2".
std::string Program_Kind_AName(std::string_view kind);
std::string Program_Kind_LName(std::string_view kind);

// One programme with its month-1, month-2 and third-month item grids.
class TC_DS_PROGRAM_OFFER : public TMaster_Class {
protected:
    explicit TC_DS_PROGRAM_OFFER(plat::Component* owner, std::string_view session_id = {});
    void Design() override;

public:
    // The inherited load; after a load that found the programme, the BP levels are rebuilt
    // from the third-month rows (a row at 0 takes PROGRAM_BP).
    T_Logic Disk2Class_By_Key() override;

    // PROGRAM_KIND, or "C1" when that is blank.
    std::string PROGRAM_MARK() const;
    std::string Choice_1() const;
    std::string Choice_11() const;
    std::string Choice_122() const;
    std::string Choice_133() const;
    std::string Choice_2() const;
    std::string Choice_221() const;
    std::string Choice_222() const;
    std::string Choice_232() const;
    std::string Choice_233() const;
    std::string Choice_3() const;
    // The third-month item choices of the level at the index of f_prog_bp_list; a "C2"
    // programme's code ends with the level's number (index + 1).
    std::string Choice_331(int level) const;
    std::string Choice_332(int level) const;
    std::string Choice_333(int level) const;
    bool Is_Month3_Choice(std::string_view code) const;

    // The BP of the month a month or item choice belongs to.
    long double Choice_Month_BP(std::string_view code) const;
    // The BP an item choice needs; 0 for a code that needs none.
    long double Choice_BP(std::string_view code) const;
    // The grid columns holding the quantities resp. items of a choice; none for other codes.
    O_Detail_Property* Choice_Qty_Property(std::string_view code) const;
    O_Detail_Property* Choice_Item_Property(std::string_view code) const;
    // The first day of the choice's month; empty for other codes.
    std::string Choice_From_Date(std::string_view code) const;
    // How many times the quantity holds the item's grid quantity (first grid holding the item,
    // months 1, 2, 3) and the BP it needs: 0, or -1 for an item in no grid.
    int Item_Choice_Times(std::string_view item, int& times, long double& bp,
                          long double quantity) const;

    O_Abs_Detail_Class& C1_MONTH1_Details() const { return *Detail_By_Id("C1_MONTH1_Details"); }
    O_Abs_Detail_Class& C1_MONTH2_Details() const { return *Detail_By_Id("C1_MONTH2_Details"); }
    O_Abs_Detail_Class& PROGRAM_ITEM_DETAIL() const { return *Detail_By_Id("PROGRAM_ITEM_DETAIL"); }

    // The distinct BP levels of the third-month rows, in the order of their first row.
    O_Number_List f_prog_bp_list;
    // ---- The choices a distributor may take (program_offer_choices.cpp). These operations
    // work in the fields below, which belong to the programme object, not to the distributor:
    // a programme serves one distributor computation at a time. Get_Distr_Choices resets the
    // rests and totals, Load_Distr_Prev_Times the previous BP; the items of a choice
    // (Add_Choice_Items) must be asked after the choices of the same distributor.

    // Appends to the choice table the choices the distributor may still take on the date:
    // the month rests start at MaxT, the total is his BP of the date's month plus the invoice
    // BP, the taken choices are read (and kept in f_prev_times_table), and every available
    // choice with a rest above 0 gives a row (PROG_ID, ANAME, LNAME, CHOICE, BP, PROG_PREV_BP,
    // TOTAL_DISTR_BP, TIMES = the rest, MAX_TIMES).
    void Get_Distr_Choices(std::string_view distr_id, std::string_view date, O_Data_Table& choices,
                           long double invoice_bp);
    // The item choices of this programme the distributor took from the programme's start to the
    // end of the date's month (PROG_ID, CHOICE month code, ITEM_CHOICE, PROG_DATE, TIMES, BP,
    // MAX_TIMES), the first item of each item code counting; f_distr_prev_bp becomes the BP of
    // those whose month is the date's.
    void Load_Distr_Prev_Times(std::string_view distr_id, std::string_view date,
                               O_Data_Table& prev_times);
    // The distributor's net BP of the date's month.
    long double Distr_Month_BP(std::string_view distr_id, std::string_view date) const;
    // The item choices the total reaches in the month of the date (the first of the windows
    // month 1, month 2, third month holding it); nothing, the table untouched, outside the
    // programme's dates.
    void Get_Available_Choices(std::string_view date, O_Data_Table& available) const;
    // Appends an available-choice row: PROG_ID, CHOICE, ITEM_CHOICE, TIMES, BP.
    void Add_Choice_Row(std::string_view month_code, std::string_view item_code,
                        O_Data_Table& available, int times, long double bp) const;
    // The times an item choice may still be taken, from the times the total allows and the
    // choices taken before (the month-1 choice opens month 2 alone, months 1 and 2 open the
    // third month alone ...), lowered to the month's rest under a MaxT. Always 0.
    int Choice_Rest_Times(std::string_view item_code, int times, int& rest,
                          O_Data_Table& prev_times);
    // The rest of times of the month the code belongs to (1, 2 or 3); 0 for another code.
    int Month_Rest_Max_Times(std::string_view code) const;
    // Lowers that rest by n (not below 0) and answers it; 0 and no change when it is 0 already.
    int Reduce_Month_Rest_Max_Times(std::string_view code, int n);
    // MONTH3_MAX_TIMES as an integer: most times a month's choice may be taken, 0 no limit.
    int Max_Times() const;
    // The times taken of every item choice whose first 5 characters are those of the code.
    int Choice_Prev_Times(std::string_view code, O_Data_Table& prev_times) const;
    // The times taken of the item choice; for an untaken third-month choice those of every
    // third-month choice of any level.
    int Item_Choice_Prev_Times(std::string_view code, O_Data_Table& prev_times) const;
    // Appends the items an item choice puts on the invoice: every month set it covers, each
    // under the month code (C1222 gives the month-2 set as C1222 and the month-1 set as C1122).
    void Add_Item_Choice_Items(std::string_view month_code, std::string_view item_code,
                               O_Data_Table& items, int times) const;
    // Appends the rows of the month code's grid (CHOICE, PROG_KIND, PROG_ID, ITEM_CHOICE, BP,
    // ITEM_ID, QTY, TIMES, OFFER_TYPE "TYPE_1"), the times per row lowered so that with the
    // month's taken times they stay within MaxT; a "C2" third-month set only at the code's level.
    void Add_Choice_Items(std::string_view month_code, std::string_view item_code,
                          O_Data_Table& items, int times) const;

    // Working fields of the choices a distributor may take.
    long double f_distr_prev_bp = 0;
    long double f_distr_total_bp = 0;
    int f_month1_rest_max_times = 0;
    int f_month2_rest_max_times = 0;
    int f_month3_rest_max_times = 0;
    std::unique_ptr<O_Data_Table> f_prev_times_table = std::make_unique<O_Data_Table>();

private:
    // One item grid: its columns, bound to the programme.
    struct T_Grid {
        O_Detail_Property* Item = nullptr;  // owned by the programme as components
        O_Detail_Property* Qty = nullptr;
        O_Detail_Property* Counter = nullptr;
    };
    T_Grid Make_Grid(std::string_view name, std::string_view prefix,
                     std::string (TC_DS_PROGRAM_OFFER::*choice)() const);
    void Rebuild_BP_Levels();
    long double Num(std::string_view prop_id) const;
    // The first level index whose third-month code of the builder equals the code; -1 when none.
    int Level_Of(std::string_view code,
                 std::string (TC_DS_PROGRAM_OFFER::*builder)(int) const) const;
    long double Level_BP(int level) const;

    T_Grid F_Month1, F_Month2, F_Month3;
    O_Detail_Property* F_Item_BP = nullptr;  // the third-month rows' PROGRAM_ITEM_BP
};

// The programmes valid on a date. Clear frees the programmes; the list's end does not, its
// owner clears it first.
class C_DS_Program_Offer_List : public O_List {
public:
    void Add(TC_DS_PROGRAM_OFFER* program) { add(program); }
    TC_DS_PROGRAM_OFFER* Get_Item(int index) const;
    void Clear();
    // The first programme of the id; none when absent.
    TC_DS_PROGRAM_OFFER* get_program_by_id(std::string_view id) const;
    // Choice_BP of the programme; 0 when it is not listed.
    long double get_bp_by_choice(std::string_view program_id, std::string_view code) const;

    // ---- The choices of one distributor (program_offer_choices.cpp); the programmes' working
    // fields serve one computation at a time (see TC_DS_PROGRAM_OFFER).

    // Loads the list for the date, keeps the join date and appends to the choice table the
    // "C1" choices, then the "C2" ones. 0.
    int get_distr_all_programs(std::string_view session_id, std::string_view distr_id,
                               O_Data_Table& choices, long double invoice_bp, std::string_view date,
                               std::string_view join_date);
    // Fills the choice table (cleared, its columns set) with the choices of the programmes of
    // the mark, in list order (a "C2" programme, or a "C1" one with NEW_DISTR_TO_DATE, only
    // when the join date is in its range); every row gets OFFER_TYPE "TYPE_1" and
    // AVAILABLE_DISTR_BP (the largest total less the BP the distributor's choices of the month
    // already took), its TIMES lowered to what that BP buys. 0.
    int get_distr_programs(std::string_view mark, std::string_view distr_id, O_Data_Table& choices,
                           long double invoice_bp, std::string_view date);
    // The BP of the listed programmes' choices the distributor took in the date's month (each
    // programme and item code once); 0 with an empty list, the read's negative code when it
    // fails.
    long double get_distr_prev_programs_bp(std::string_view session_id, std::string_view distr_id,
                                           std::string_view date) const;
    // Appends the items of the programme's item choice (Add_Item_Choice_Items); 0, nothing
    // added for a programme not in the list.
    int add_items2table(std::string_view program_id, std::string_view month_code,
                        O_Data_Table& items, int times, std::string_view item_code) const;

    std::string f_distr_join_date;
    std::string last_load_date;
    long double distr_program_available_BP = 0;
};

// The programmes valid on the date that are not held, by id, each loaded in the session; nothing
// is done when the list was last loaded for the same date. 0 or the query's error.
int Load_Program_Offer_List(std::string_view session_id, std::string_view date,
                            C_DS_Program_Offer_List& list);

}  // namespace qzv
