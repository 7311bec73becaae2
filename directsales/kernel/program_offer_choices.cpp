// The programme choices of a distributor, their rests of times and the items of a choice.
#include "directsales/kernel/program_offer_choices.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/detail_objects.h"
#include "directsales/kernel/offer_bp_entitlements.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/program_offer.h"

namespace qzv {

namespace {

using T_Choice_Column = std::pair<std::string_view, T_Data_Type>;

template <std::size_t N>
void Add_Choice_Columns(O_Data_Table& table, const T_Choice_Column (&columns)[N]) {
    for (const auto& [id, type] : columns) table.Add_Column(id, type, id);
}

// Whether the programme's item code is met for the first time (letter case ignored): the rows
// after the first of a programme and item code are those of its other items.
bool First_Program_Choice(std::set<std::string>& seen, std::string_view program_id,
                          std::string_view code) {
    return seen.insert(Upper_Text(std::string(program_id) + "-" + std::string(code))).second;
}

// The row of the first taken choice whose ITEM_CHOICE is the code; -1 when none.
int Taken_Choice_Row(const O_Data_Table& prev_times, std::string_view code) {
    for (int row = 0; row < prev_times.Rows_Count(); ++row)
        if (prev_times.Get_Cell_AsText("ITEM_CHOICE", row) == code) return row;
    return -1;
}

}  // namespace

void Init_Program_Choice_Table(O_Data_Table& table) {
    static constexpr T_Choice_Column columns[] = {{"PROG_ID", IS_TEXT},
                                                  {"ANAME", IS_TEXT},
                                                  {"LNAME", IS_TEXT},
                                                  {"CHOICE", IS_TEXT},
                                                  {"BP", IS_NUMBER},
                                                  {"PROG_PREV_BP", IS_NUMBER},
                                                  {"TOTAL_DISTR_BP", IS_NUMBER},
                                                  {"REST_DISTR_BP", IS_NUMBER},
                                                  {"TIMES", IS_NUMBER},
                                                  {"AVAILABLE_DISTR_BP", IS_NUMBER},
                                                  {"MAX_TIMES", IS_NUMBER},
                                                  {"OFFER_TYPE", IS_TEXT}};
    Add_Choice_Columns(table, columns);
}

void Init_Program_Prev_Times_Table(O_Data_Table& table) {
    static constexpr T_Choice_Column columns[] = {
        {"PROG_ID", IS_TEXT}, {"CHOICE", IS_TEXT}, {"ITEM_CHOICE", IS_TEXT}, {"PROG_DATE", IS_DATE},
        {"TIMES", IS_NUMBER}, {"BP", IS_NUMBER},   {"MAX_TIMES", IS_NUMBER}};
    Add_Choice_Columns(table, columns);
}

void Init_Program_Available_Table(O_Data_Table& table) {
    static constexpr T_Choice_Column columns[] = {
        {"PROG_ID", IS_TEXT},         {"ANAME", IS_TEXT},
        {"LNAME", IS_TEXT},           {"CHOICE", IS_TEXT},
        {"ITEM_CHOICE", IS_TEXT},     {"BP", IS_NUMBER},
        {"PROG_PREV_BP", IS_NUMBER},  {"TOTAL_DISTR_BP", IS_NUMBER},
        {"REST_DISTR_BP", IS_NUMBER}, {"TIMES", IS_NUMBER},
        {"MAX_TIMES", IS_NUMBER}};
    Add_Choice_Columns(table, columns);
}

void Init_Program_Choice_Items_Table(O_Data_Table& table) {
    static constexpr T_Choice_Column columns[] = {
        {"CHOICE", IS_TEXT},      {"PROG_KIND", IS_TEXT}, {"PROG_ID", IS_TEXT},
        {"ITEM_CHOICE", IS_TEXT}, {"BP", IS_NUMBER},      {"ITEM_ID", IS_TEXT},
        {"QTY", IS_NUMBER},       {"TIMES", IS_NUMBER},   {"OFFER_TYPE", IS_TEXT}};
    Add_Choice_Columns(table, columns);
}

// ---- The programme

void TC_DS_PROGRAM_OFFER::Get_Distr_Choices(std::string_view distr_id, std::string_view date,
                                            O_Data_Table& choices, long double invoice_bp) {
    const int max_times = Max_Times();
    f_month1_rest_max_times = max_times;
    f_month2_rest_max_times = max_times;
    f_month3_rest_max_times = max_times;
    f_distr_total_bp = Distr_Month_BP(distr_id, date) + invoice_bp;
    O_Data_Table prev_times;
    Load_Distr_Prev_Times(distr_id, date, prev_times);
    f_prev_times_table->Clear();
    f_prev_times_table->copy_from_table(prev_times);
    O_Data_Table available;
    Get_Available_Choices(date, available);
    Init_Program_Choice_Table(choices);
    for (int row = 0; row < available.Rows_Count(); ++row) {
        const std::string code = available.Get_Cell_AsText("ITEM_CHOICE", row);
        int rest = 0;
        Choice_Rest_Times(code, available.Get_Cell_AsInt("TIMES", row), rest, prev_times);
        if (rest <= 0) continue;
        const int added = choices.Add_Empty_Row() - 1;
        choices.Set_Cell_AsText("PROG_ID", added, ID_Prop->AsText());
        choices.Set_Cell_AsText("ANAME", added, get_prop_astext("ANAME"));
        choices.Set_Cell_AsText("LNAME", added, get_prop_astext("LNAME"));
        choices.Set_Cell_AsText("CHOICE", added, code);
        choices.Set_Cell_AsNum("BP", added, available.Get_Cell_AsNum("BP", row));
        choices.Set_Cell_AsNum("PROG_PREV_BP", added, f_distr_prev_bp);
        choices.Set_Cell_AsNum("TOTAL_DISTR_BP", added, f_distr_total_bp);
        choices.Set_Cell_AsNum("TIMES", added, rest);
        choices.Set_Cell_AsNum("MAX_TIMES", added, max_times);
    }
}

void TC_DS_PROGRAM_OFFER::Load_Distr_Prev_Times(std::string_view distr_id, std::string_view date,
                                                O_Data_Table& prev_times) {
    Init_Program_Prev_Times_Table(prev_times);
    f_distr_prev_bp = 0;
    const std::string program_id = ID_Prop->AsText();
    const std::string month_start = Month_Start_Date(date);
    const std::string month_end = Month_End_Date(date);
    Text_Lines lines{"Select B.DS_PRIZE_ROW_ID,B.ITEM_ID,Sum(B.QTY*A.VOU_SIGN) as SUM_QTY"};
    Add_Distr_Invoice_Lines_Join(lines, distr_id, get_prop_astext("PROGRAM_FROM_DATE"), month_end);
    lines.add("And " + Program_Prize_Row_Filter(program_id, PROGRAM_MARK(), "B."));
    lines.add("Group By B.DS_PRIZE_ROW_ID,B.ITEM_ID");
    lines.add("order By B.DS_PRIZE_ROW_ID,B.ITEM_ID");
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id(), lines, rows);
    std::set<std::string> seen;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        int times = 0;
        long double bp = 0;
        if (Item_Choice_Times(rows.Get_Cell_AsText("ITEM_ID", row), times, bp,
                              rows.Get_Cell_AsNum("SUM_QTY", row)) != 0)
            continue;  // an item of none of the grids
        const std::string prize_row = rows.Get_Cell_AsText("DS_PRIZE_ROW_ID", row);
        const std::string code = Prize_Row_Choice(prize_row);
        if (!First_Program_Choice(seen, program_id, code)) continue;
        bp = Choice_BP(code);
        const std::string from = Choice_From_Date(code);
        if (month_start <= from && from <= month_end) f_distr_prev_bp += times * bp;
        const int added = prev_times.Add_Empty_Row() - 1;
        prev_times.Set_Cell_AsText("PROG_ID", added, program_id);
        prev_times.Set_Cell_AsText("ITEM_CHOICE", added, code);
        prev_times.Set_Cell_AsText("CHOICE", added, Prize_Row_Choice_Month(prize_row));
        prev_times.Set_Cell_AsNum("TIMES", added, times);
        prev_times.Set_Cell_AsNum("BP", added, bp);
        prev_times.Set_Cell_AsNum("MAX_TIMES", added, Max_Times());
    }
}

long double TC_DS_PROGRAM_OFFER::Distr_Month_BP(std::string_view distr_id,
                                                std::string_view date) const {
    T_DS_Net_BP_BV net;
    Calc_Distr_Net_BP_BV(session_id(), distr_id, Month_Start_Date(date), Month_End_Date(date), "",
                         net);
    return net.BP;
}

void TC_DS_PROGRAM_OFFER::Get_Available_Choices(std::string_view date,
                                                O_Data_Table& available) const {
    const auto within = [&](std::string_view from_prop, std::string_view to_prop) {
        return get_prop_astext(from_prop) <= date && date <= get_prop_astext(to_prop);
    };
    if (!within("PROGRAM_FROM_DATE", "PROGRAM_TO_DATE")) return;
    Init_Program_Available_Table(available);
    const long double total = f_distr_total_bp;
    const int max_times = Max_Times();
    // The times the BP fits in the total, up to MaxT.
    const auto fits = [&](long double bp) {
        int times = total > 0 && bp > 0 ? static_cast<int>(std::trunc(total / bp)) : 0;
        if (max_times > 0) times = std::min(times, max_times);
        return times;
    };
    const auto offer = [&](const std::string& month, const std::string& code, long double bp) {
        Add_Choice_Row(month, code, available, fits(bp), bp);
    };
    const long double m1 = Num("C1_MONTH1_BP");
    const long double m2 = Num("C1_MONTH2_BP");
    if (within("C1_MONTH1_FROM_DATE", "C1_MONTH1_TO_DATE")) {
        if (m1 > 0 && total >= m1 && fits(m1) > 0) offer(Choice_1(), Choice_11(), m1);
    } else if (within("C1_MONTH2_FROM_DATE", "C1_MONTH2_TO_DATE")) {
        if (m2 > 0 && total >= m2) offer(Choice_2(), Choice_221(), m2);
        if (m1 > 0 && total >= m1 + m2) offer(Choice_2(), Choice_222(), m1 + m2);
    } else if (within("PROGRAM_MONTH_FROM_DATE", "PROGRAM_MONTH_TO_DATE")) {
        for (int i = 0; i < f_prog_bp_list.count(); ++i) {
            long double need = Level_BP(i) - m1 - m2;
            if (need > 0 && total >= need) offer(Choice_3(), Choice_331(i), need);
            if (m2 > 0) {
                need += m2;
                if (total >= need) offer(Choice_3(), Choice_332(i), need);
            }
            if (m1 > 0) {
                need += m1;
                if (total >= need) offer(Choice_3(), Choice_333(i), need);
            }
        }
    }
}

void TC_DS_PROGRAM_OFFER::Add_Choice_Row(std::string_view month_code, std::string_view item_code,
                                         O_Data_Table& available, int times, long double bp) const {
    const int row = available.Add_Empty_Row() - 1;
    available.Set_Cell_AsText("PROG_ID", row, ID_Prop->AsText());
    available.Set_Cell_AsText("ITEM_CHOICE", row, item_code);
    available.Set_Cell_AsNum("BP", row, bp);
    available.Set_Cell_AsNum("TIMES", row, times);
    available.Set_Cell_AsText("CHOICE", row, month_code);
}

int TC_DS_PROGRAM_OFFER::Choice_Rest_Times(std::string_view item_code, int times, int& rest,
                                           O_Data_Table& prev_times) {
    const int max_times = Max_Times();
    const long double m1 = Num("C1_MONTH1_BP");
    const long double m2 = Num("C1_MONTH2_BP");
    // The times taken of a code (its first row; 0 when not taken) and that row's MaxT.
    struct T_Taken {
        bool Found = false;
        int Times = 0, Max = 0;
    };
    const auto taken = [&](const std::string& code) {
        T_Taken t;
        const int row = Taken_Choice_Row(prev_times, code);
        if (row < 0) return t;
        t.Found = true;
        t.Times = prev_times.Get_Cell_AsInt("TIMES", row);
        t.Max = prev_times.Get_Cell_AsInt("MAX_TIMES", row);
        return t;
    };
    const T_Taken month1 = taken(Choice_11());
    const T_Taken month2 = taken(Choice_221());
    const T_Taken months12 = taken(Choice_222());
    const int c = Item_Choice_Prev_Times(item_code, prev_times);
    // What g opens beyond the times taken of this code, within the times allowed.
    const auto cap = [&](int g) { return std::min(std::max(g - c, 0), times); };

    if (max_times > 0) {
        if (c > 0) Reduce_Month_Rest_Max_Times(item_code, c);
        if (c >= Month_Rest_Max_Times(item_code)) {
            rest = 0;
            return 0;
        }
        times -= c;
    }
    rest = times;
    if (item_code == Choice_11()) {
        // Month 1 alone needs nothing taken before.
    } else if (item_code == Choice_221() && m1 > 0) {
        // Month 2 alone opens as often as month 1 was taken.
        rest = month1.Found ? cap(month1.Times) : 0;
    } else if (item_code == Choice_222() && max_times > 0 && m1 > 0 && month1.Found) {
        const int h = std::max(month1.Times - c, 0);
        rest = max_times <= h ? 0 : std::min(h, times);
    } else {
        // The third month: a later level overwrites what an earlier one set.
        const std::string short_code = Program_Choice_Short(item_code);
        for (int i = 0; i < f_prog_bp_list.count(); ++i) {
            if (item_code == Choice_331(i)) {
                rest = cap(month2.Times + months12.Times);
            } else if (short_code == Program_Choice_Short(Choice_332(i)) && m1 > 0) {
                int g = month1.Times;
                if (month1.Found && Program_Choice_Fits_Month(item_code, 1)) g -= month1.Max;
                g -= month2.Times;
                rest = cap(g);
            } else if (short_code == Program_Choice_Short(Choice_333(i))) {
                if (m1 > 0 && month1.Found) {
                    int g = month1.Times;
                    if (Program_Choice_Fits_Month(item_code, 1)) g -= month1.Max;
                    if (g > 0) rest = cap(g);
                }
                if (m2 > 0 && month2.Found && month2.Times > 0) {
                    int g = month2.Times;
                    if (Program_Choice_Fits_Month(item_code, 2)) g -= month2.Max;
                    rest = cap(g);
                }
            }
        }
    }
    if (max_times > 0) rest = std::min(rest, Month_Rest_Max_Times(item_code));
    return 0;
}

int TC_DS_PROGRAM_OFFER::Month_Rest_Max_Times(std::string_view code) const {
    if (Program_Choice_Contains(Choice_1(), code)) return f_month1_rest_max_times;
    if (Program_Choice_Contains(Choice_2(), code)) return f_month2_rest_max_times;
    if (Program_Choice_Contains(Choice_3(), code)) return f_month3_rest_max_times;
    return 0;
}

int TC_DS_PROGRAM_OFFER::Reduce_Month_Rest_Max_Times(std::string_view code, int n) {
    int* month_rest = nullptr;
    if (Program_Choice_Contains(Choice_1(), code))
        month_rest = &f_month1_rest_max_times;
    else if (Program_Choice_Contains(Choice_2(), code))
        month_rest = &f_month2_rest_max_times;
    else if (Program_Choice_Contains(Choice_3(), code))
        month_rest = &f_month3_rest_max_times;
    if (month_rest == nullptr || *month_rest <= 0) return 0;
    *month_rest = std::max(*month_rest - n, 0);
    return *month_rest;
}

int TC_DS_PROGRAM_OFFER::Max_Times() const { return Num_To_Int(Num("MONTH3_MAX_TIMES")); }

int TC_DS_PROGRAM_OFFER::Choice_Prev_Times(std::string_view code, O_Data_Table& prev_times) const {
    const std::string short_code = Program_Choice_Short(code);
    int times = 0;
    for (int row = 0; row < prev_times.Rows_Count(); ++row)
        if (Program_Choice_Short(prev_times.Get_Cell_AsText("ITEM_CHOICE", row)) == short_code)
            times += prev_times.Get_Cell_AsInt("TIMES", row);
    return times;
}

int TC_DS_PROGRAM_OFFER::Item_Choice_Prev_Times(std::string_view code,
                                                O_Data_Table& prev_times) const {
    if (const int row = Taken_Choice_Row(prev_times, code); row >= 0)
        return prev_times.Get_Cell_AsInt("TIMES", row);
    if (!Is_Month3_Choice(code)) return 0;
    // Any level: the level number is cut off.
    return Choice_Prev_Times(Choice_331(0), prev_times) +
           Choice_Prev_Times(Choice_332(0), prev_times) +
           Choice_Prev_Times(Choice_333(0), prev_times);
}

void TC_DS_PROGRAM_OFFER::Add_Item_Choice_Items(std::string_view month_code,
                                                std::string_view item_code, O_Data_Table& items,
                                                int times) const {
    const auto add = [&](const std::string& month, std::string_view code) {
        Add_Choice_Items(month, code, items, times);
    };
    if (item_code == Choice_11() || item_code == Choice_1()) {
        Add_Choice_Items(month_code, item_code, items, times);
    } else if (item_code == Choice_221() || item_code == Choice_2()) {
        add(Choice_2(), Choice_221());
    } else if (item_code == Choice_222()) {
        add(Choice_2(), Choice_222());
        add(Choice_1(), Choice_122());
    } else {
        for (int i = 0; i < f_prog_bp_list.count(); ++i) {
            if (item_code == Choice_331(i)) {
                add(Choice_3(), item_code);
            } else if (item_code == Choice_332(i)) {
                add(Choice_2(), item_code);
                add(Choice_3(), item_code);
            } else if (item_code == Choice_333(i)) {
                add(Choice_1(), item_code);
                add(Choice_2(), item_code);
                add(Choice_3(), item_code);
            }
        }
    }
}

void TC_DS_PROGRAM_OFFER::Add_Choice_Items(std::string_view month_code, std::string_view item_code,
                                           O_Data_Table& items, int times) const {
    const O_Detail_Property* item_prop = Choice_Item_Property(month_code);
    const O_Detail_Property* qty_prop = Choice_Qty_Property(month_code);
    if (item_prop == nullptr || qty_prop == nullptr) return;
    Init_Program_Choice_Items_Table(items);
    const std::string mark = PROGRAM_MARK();
    // A new distributors' programme buys the third-month rows of the code's level only.
    const bool level_rows = Is_Program_Kind_C2(mark) &&
                            Program_Choice_Contains("C23", month_code) &&
                            Program_Choice_Contains(mark + "33", item_code);
    const long double level_bp = Choice_Month_BP(item_code);
    const long double bp = Choice_BP(item_code);
    const int max_times = Max_Times();
    int month_taken = 0;
    for (int row = 0; row < f_prev_times_table->Rows_Count(); ++row)
        if (f_prev_times_table->Get_Cell_AsText("CHOICE", row) == month_code) {
            month_taken = f_prev_times_table->Get_Cell_AsInt("TIMES", row);
            break;
        }
    int row_times = times;
    if (max_times > 0 && max_times < times + month_taken)
        row_times = std::max(max_times - month_taken, 0);
    if (row_times <= 0) return;
    for (int row = 0; row < item_prop->Cells_Count(); ++row) {
        if (level_rows && F_Item_BP->Get_AsNum(row) != level_bp) continue;
        const int added = items.Add_Empty_Row() - 1;
        items.Set_Cell_AsText("CHOICE", added, month_code);
        items.Set_Cell_AsText("PROG_KIND", added, get_prop_astext("PROGRAM_KIND"));
        items.Set_Cell_AsText("PROG_ID", added, ID_Prop->AsText());
        items.Set_Cell_AsText("ITEM_CHOICE", added, item_code);
        items.Set_Cell_AsNum("BP", added, bp);
        items.Set_Cell_AsText("ITEM_ID", added, item_prop->Get_AsText(row));
        items.Set_Cell_AsNum("QTY", added, qty_prop->Get_AsNum(row));
        items.Set_Cell_AsNum("TIMES", added, row_times);
        items.Set_Cell_AsText("OFFER_TYPE", added, Program_Choice_Offer_Type);
    }
}

// ---- The list

int C_DS_Program_Offer_List::get_distr_all_programs(std::string_view session_id,
                                                    std::string_view distr_id,
                                                    O_Data_Table& choices, long double invoice_bp,
                                                    std::string_view date,
                                                    std::string_view join_date) {
    Load_Program_Offer_List(session_id, date, *this);
    f_distr_join_date = std::string(join_date);
    Init_Program_Choice_Table(choices);
    for (const std::string_view mark : {"C1", "C2"}) {
        O_Data_Table rows;
        get_distr_programs(mark, distr_id, rows, invoice_bp, date);
        for (int row = 0; row < rows.Rows_Count(); ++row)
            choices.Append_row_from_Data_Table(rows, row);
    }
    return 0;
}

int C_DS_Program_Offer_List::get_distr_programs(std::string_view mark, std::string_view distr_id,
                                                O_Data_Table& choices, long double invoice_bp,
                                                std::string_view date) {
    distr_program_available_BP = 0;
    choices.Clear();
    Init_Program_Choice_Table(choices);
    long double prev_bp = 0;
    for (int i = 0; i < count(); ++i) {
        TC_DS_PROGRAM_OFFER* program = Get_Item(i);
        if (program == nullptr || program->PROGRAM_MARK() != mark) continue;
        // New distributors' programmes, and others with a join-date range, admit only the
        // distributors who joined in that range.
        if (Is_Program_Kind_C2(mark) ||
            !Has_No_Nonzero_Digit(program->get_prop_astext("NEW_DISTR_TO_DATE"))) {
            if (f_distr_join_date < program->get_prop_astext("NEW_DISTR_FROM_DATE") ||
                f_distr_join_date > program->get_prop_astext("NEW_DISTR_TO_DATE"))
                continue;
        }
        program->Get_Distr_Choices(distr_id, date, choices, invoice_bp);
        prev_bp += program->f_distr_prev_bp;
        distr_program_available_BP =
            std::max(distr_program_available_BP, program->f_distr_total_bp);
    }
    distr_program_available_BP -= prev_bp;
    const long double available = distr_program_available_BP;
    for (int row = 0; row < choices.Rows_Count(); ++row) {
        choices.Set_Cell_AsText("OFFER_TYPE", row, Program_Choice_Offer_Type);
        choices.Set_Cell_AsNum("AVAILABLE_DISTR_BP", row, available);
        const long double bp = choices.Get_Cell_AsNum("BP", row);
        if (available < choices.Get_Cell_AsNum("TIMES", row) * bp)
            choices.Set_Cell_AsNum("TIMES", row,
                                   available > 0 && bp > 0 ? std::trunc(available / bp) : 0);
    }
    return 0;
}

long double C_DS_Program_Offer_List::get_distr_prev_programs_bp(std::string_view session_id,
                                                                std::string_view distr_id,
                                                                std::string_view date) const {
    if (count() == 0) return 0;
    Text_Lines lines{"Select B.DS_PRIZE_ROW_ID,B.ITEM_ID,Sum(B.QTY*A.VOU_SIGN) as QTY"};
    Add_Distr_Invoice_Lines_Join(lines, distr_id, Month_Start_Date(date), Month_End_Date(date));
    lines.add("And (");
    for (int i = 0; i < count(); ++i) {
        const TC_DS_PROGRAM_OFFER* program = Get_Item(i);
        lines.add(
            std::string(i > 0 ? "OR " : "") +
            Program_Prize_Row_Filter(program->ID_Prop->AsText(), program->PROGRAM_MARK(), "B."));
    }
    lines.add(")");
    lines.add("Group By B.DS_PRIZE_ROW_ID,B.ITEM_ID");
    lines.add("order By B.DS_PRIZE_ROW_ID,B.ITEM_ID");
    O_Data_Table rows;
    long double result = Sql_Lines_To_Data_Table(session_id, lines, rows);
    std::set<std::string> seen;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string prize_row = rows.Get_Cell_AsText("DS_PRIZE_ROW_ID", row);
        const std::string program_id = Prize_Row_Program_Id(prize_row);
        const TC_DS_PROGRAM_OFFER* program = get_program_by_id(program_id);
        if (program == nullptr ||
            !First_Program_Choice(seen, program_id, Prize_Row_Choice(prize_row)))
            continue;
        int times = 0;
        long double bp = 0;
        program->Item_Choice_Times(rows.Get_Cell_AsText("ITEM_ID", row), times, bp,
                                   rows.Get_Cell_AsNum("QTY", row));
        result += times * bp;
    }
    return result;
}

int C_DS_Program_Offer_List::add_items2table(std::string_view program_id,
                                             std::string_view month_code, O_Data_Table& items,
                                             int times, std::string_view item_code) const {
    if (const TC_DS_PROGRAM_OFFER* program = get_program_by_id(program_id))
        program->Add_Item_Choice_Items(month_code, item_code, items, times);
    return 0;
}

}  // namespace qzv
