// The rules of the distributor bonus enquiry ("Q_DS_DISTR_BONUS"): the business report of a
// month for a distributor's group, from the stored month or from a calculation in memory, with
// the categories that keep the distributors of the highest bonus ratio and cut off their groups.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_records.h"
#include "core/field_sql.h"
#include "directsales/kernel/distr_buffers.h"

namespace qzv {

// The categories of the report.
enum T_Distr_Bonus_Category : int {
    dbcTopOnly,     // the rows of the highest ratio only
    dbcTopAtEnd,    // the tree without the top rows and their groups, then the top rows
    dbcTopInOrder,  // the tree without the top rows' groups
    dbcAll,
    dbcNextLevel,  // the root's level and the next
};

// ---- Fragments
// The tree codes of the root's group ("%" for every distributor).
std::string Distr_Bonus_ICode_Like(std::string_view root_icode, bool root_given);
// CHECK_LEVEL: the root's level and the next one (bound) for the next-level category; empty
// else.
T_Sql_Fragment Distr_Bonus_Check_Level(T_Distr_Bonus_Category category, int root_level);
// ORDER_BY: tree order, or by level first.
std::string Distr_Bonus_Order_By(bool by_level);

// ---- Figures
// A figure of a row by column id: read(field) gives the stored calculation's field of the row;
// with a record of the in-memory calculation the record's figure stands instead. NET_BONUS is
// computed from the other columns' figures. False for a column without a figure.
bool Distr_Bonus_Figure(std::string_view column_id, const C_Distr_Buffer* record,
                        const std::function<long double(std::string_view field)>& read,
                        long double& number);
// The stored field a figure column prints (DISTR_ID_COL: DISTR_ID); empty for none.
std::string Distr_Bonus_Column_Field(std::string_view column_id);
// The columns a kept row prints after the report as numbers, in order, and the texts.
const std::vector<std::string>& Distr_Bonus_Kept_Number_Columns();
const std::vector<std::string>& Distr_Bonus_Kept_Text_Columns();

// ---- The rows
// A held row of the highest ratio: its distributor, trimmed tree code and figures by field.
struct C_Rep_Data {
    std::string Distr_Id;
    std::string ICode;
    O_Flds Flds;
};

// What the report knows of a row before it prints.
struct T_Distr_Bonus_Row {
    std::string Distr_Id;
    std::string ICode;
    long double Ratio = 0;
    // Personal BP and BV, group BP, total BP and BV all 0.
    bool Zero_Data = false;
};

class T_Distr_Bonus_Rows {
public:
    T_Distr_Bonus_Rows(T_Distr_Bonus_Category category, long double max_ratio,
                       std::string root_distr, bool ignore_zero_data);

    // Whether the row prints. A row of the highest ratio (not the root's) under categories 1
    // and 2 is kept, its figures filled by `figures`; under category 2 it is then tested
    // against the kept codes, its own among them, like any row.
    bool Row_Prints(const T_Distr_Bonus_Row& row, const std::function<void(O_Flds&)>& figures);

    // The kept rows, in the order kept; they print after the report for category 1 only.
    const std::vector<std::unique_ptr<C_Rep_Data>>& Kept() const { return F_List; }
    bool Kept_Print_At_End() const { return F_Category == dbcTopAtEnd && !F_List.empty(); }

private:
    bool Top_Ratio(long double ratio) const;

    T_Distr_Bonus_Category F_Category;
    long double F_Max_Ratio;
    std::string F_Root_Distr;
    bool F_Ignore_Zero_Data;
    std::vector<std::unique_ptr<C_Rep_Data>> F_List;
};

}  // namespace qzv
