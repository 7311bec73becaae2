// The distributor bonus enquiry's fragments, figures and row rules.
#include "reports/catalogue/distr_bonus_report.h"

#include <utility>

#include "core/numbers.h"
#include "core/text_basics.h"

namespace qzv {

// Builds the enquiry's SQL fragments, works out a row's figure columns and decides row by row what
// prints. One table pairs each figure column with a stored field and with a getter over the
// in-memory record, so both sources answer the same column ids. The row decision carries state:
// T_Distr_Bonus_Rows keeps rows of the highest ratio as they pass and drops rows whose tree code
// begins with a kept code. A distributor must therefore be tested before the members of its group,
// and Kept() is complete only after the last row.
std::string Distr_Bonus_ICode_Like(std::string_view root_icode, bool root_given) {
    return root_given ? Trim_Text(root_icode) + "%" : std::string("%");
}

// Categories other than dbcNextLevel get an empty fragment and bind nothing. For a root at level 3
// the values 3 and 4 are bound.
T_Sql_Fragment Distr_Bonus_Check_Level(T_Distr_Bonus_Category category, int root_level) {
    T_Sql_Fragment f;
    if (category != dbcNextLevel) return f;
    // The brackets hold the OR together; without them the second level would escape the conditions
    // joined before it.
    f.sql = " And (B.DISTR_LEVEL = " +
            f.params.Add_Named("ROOT_LEVEL", IS_NUMBER, std::to_string(root_level)) +
            " OR B.DISTR_LEVEL = " +
            f.params.Add_Named("NEXT_LEVEL", IS_NUMBER, std::to_string(root_level + 1)) + ")";
    return f;
}

// Both orders bring a distributor ahead of its group, as Row_Prints needs: a tree code sorts
// before the longer codes that begin with it, and an upper level comes before the next.
std::string Distr_Bonus_Order_By(bool by_level) {
    return by_level ? "B.DISTR_LEVEL,B.ICODE,B.DISTR_ID" : "B.ICODE,B.DISTR_ID,B.DISTR_LEVEL";
}

namespace {

// A figure column: its stored field and the in-memory record's figure.
struct T_Figure_Column {
    const char* Id;
    // Differs from Id for FIXED_BONUS, which is stored as FIXED_DIR_BONUS.
    const char* Field;
    // A plain function pointer; the lambdas of the table capture nothing, so they convert to it
    // and the table can be constexpr.
    long double (*Of)(const C_Distr_Buffer& r);
};

// The GRP_ and TOTAL_ points and values add the personal figure to the record's own: Personal_BP
// 100 and Grp_BP 250 give GRP_BP 350. The stored fields are read as they are, with nothing added.
constexpr T_Figure_Column figure_columns[] = {
    {"PERSONAL_BP", "PERSONAL_BP", [](const C_Distr_Buffer& r) { return r.Personal_BP; }},
    {"PERSONAL_BV", "PERSONAL_BV", [](const C_Distr_Buffer& r) { return r.Personal_BV; }},
    {"GRP_BP", "GRP_BP", [](const C_Distr_Buffer& r) { return r.Personal_BP + r.Grp_BP; }},
    {"GRP_BV", "GRP_BV", [](const C_Distr_Buffer& r) { return r.Personal_BV + r.Grp_BV; }},
    {"TOTAL_BP", "TOTAL_BP", [](const C_Distr_Buffer& r) { return r.Personal_BP + r.Total_BP; }},
    {"TOTAL_BV", "TOTAL_BV", [](const C_Distr_Buffer& r) { return r.Personal_BV + r.Total_BV; }},
    {"GRP_COUNT", "GRP_COUNT",
     [](const C_Distr_Buffer& r) { return static_cast<long double>(r.Grp_Count); }},
    {"PD_BONUS_RATIO", "PD_BONUS_RATIO", [](const C_Distr_Buffer& r) { return r.PD_Bonus_Ratio; }},
    {"PD_BONUS", "PD_BONUS", [](const C_Distr_Buffer& r) { return r.PD_Bonus_Amount; }},
    {"PD_BONUS_ACTUAL", "PD_BONUS_ACTUAL",
     [](const C_Distr_Buffer& r) { return r.PD_Bonus_Actual; }},
    {"DIR_BONUS", "DIR_BONUS", [](const C_Distr_Buffer& r) { return r.Dir_Bonus_Amount; }},
    {"GOLD_BONUS", "GOLD_BONUS", [](const C_Distr_Buffer& r) { return r.Gold_Bonus_Amount; }},
    {"SAPHIRE_BONUS", "SAPHIRE_BONUS",
     [](const C_Distr_Buffer& r) { return r.Saphire_Bonus_Amount; }},
    {"DIAMOND_BONUS", "DIAMOND_BONUS",
     [](const C_Distr_Buffer& r) { return r.Diamond_Bonus_Amount; }},
    {"TAX_AMOUNT", "TAX_AMOUNT", [](const C_Distr_Buffer& r) { return r.Tax_Amount; }},
    {"FIXED_BONUS", "FIXED_DIR_BONUS",
     [](const C_Distr_Buffer& r) { return r.Fixed_Dir_Bonus_Amount; }},
    {"YEAR_BONUS", "YEAR_BONUS", [](const C_Distr_Buffer& r) { return r.Year_Bonus_Amount; }},
    {"EXP_FIXED_AMOUNT", "EXP_FIXED_AMOUNT",
     [](const C_Distr_Buffer& r) { return r.Exp_Fixed_Amount; }},
    {"EXP_PERCENT_AMOUNT", "EXP_PERCENT_AMOUNT",
     [](const C_Distr_Buffer& r) { return r.Exp_Percent_Amount; }},
};

// The pointer leads into the static table, so it stays valid; null means the id has no figure of
// its own, which is also the case for NET_BONUS.
const T_Figure_Column* figure_column(std::string_view id) {
    for (const T_Figure_Column& c : figure_columns)
        if (Same_Text(id, c.Id)) return &c;
    return nullptr;
}

}  // namespace

// `read` is called only when `record` is null, so it may be empty when a record is given. `number`
// is left untouched when the result is false.
bool Distr_Bonus_Figure(std::string_view column_id, const C_Distr_Buffer* record,
                        const std::function<long double(std::string_view field)>& read,
                        long double& number) {
    const auto figure = [&](std::string_view id) {
        const T_Figure_Column* c = figure_column(id);
        if (c == nullptr) return static_cast<long double>(0);
        return record != nullptr ? c->Of(*record) : read(c->Field);
    };
    // Handled before the table lookup, which would refuse it. Its parts go through `figure`, so
    // they come from the same source as the single columns.
    if (Same_Text(column_id, "NET_BONUS")) {
        // PD_BONUS_ACTUAL enters the sum, not PD_BONUS, and YEAR_BONUS takes no part. Bonuses of
        // 500, 100 and 50 with deductions of 30, 10 and 60 give 550.
        number = figure("PD_BONUS_ACTUAL") + figure("DIR_BONUS") + figure("GOLD_BONUS") +
                 figure("SAPHIRE_BONUS") + figure("DIAMOND_BONUS") + figure("FIXED_BONUS") -
                 figure("EXP_PERCENT_AMOUNT") - figure("EXP_FIXED_AMOUNT") - figure("TAX_AMOUNT");
        return true;
    }
    if (figure_column(column_id) == nullptr) return false;
    number = figure(column_id);
    return true;
}

// An id outside the figure table comes back in upper case as its own field name, not empty.
std::string Distr_Bonus_Column_Field(std::string_view column_id) {
    if (Same_Text(column_id, "DISTR_ID_COL")) return "DISTR_ID";
    if (const T_Figure_Column* c = figure_column(column_id)) return c->Field;
    return Upper_Text(column_id);
}

const std::vector<std::string>& Distr_Bonus_Kept_Number_Columns() {
    static const std::vector<std::string> columns = {
        "DISTR_LEVEL", "PERSONAL_BP", "GRP_BP",         "PERSONAL_BV",  "GRP_BV",
        "GRP_COUNT",   "PD_BONUS",    "PD_BONUS_RATIO", "TOTAL_BP",     "TOTAL_BV",
        "DIR_BONUS",   "GOLD_BONUS",  "SAPHIRE_BONUS",  "DIAMOND_BONUS"};
    return columns;
}

const std::vector<std::string>& Distr_Bonus_Kept_Text_Columns() {
    static const std::vector<std::string> columns = {"DISTR_ID_COL", "SPONSOR_ID", "TELEPHONE",
                                                     "DISTR_STATUS"};
    return columns;
}

T_Distr_Bonus_Rows::T_Distr_Bonus_Rows(T_Distr_Bonus_Category category, long double max_ratio,
                                       std::string root_distr, bool ignore_zero_data)
    : F_Category(category),
      F_Max_Ratio(max_ratio),
      F_Root_Distr(Trim_Text(root_distr)),
      F_Ignore_Zero_Data(ignore_zero_data) {}

// Compared with rounding, because ratios that went through arithmetic or storage can differ in
// their last digits and an exact test would miss them.
bool T_Distr_Bonus_Rows::Top_Ratio(long double ratio) const {
    return Num_Equal_Round(6, ratio, F_Max_Ratio);
}

// The order of the tests matters: the root first, then zero data, then the category. Only the two
// categories that cut off groups reach the code after the switch.
bool T_Distr_Bonus_Rows::Row_Prints(const T_Distr_Bonus_Row& row,
                                    const std::function<void(O_Flds&)>& figures) {
    // An empty root means that no row counts as the root. The root's row returns before anything
    // is kept; if it were kept, its code would cut off the whole report.
    const bool root = !F_Root_Distr.empty() && Trim_Text(row.Distr_Id) == F_Root_Distr;
    if (root) return true;
    // Comes before the keeping, so a skipped zero-data row is not kept and does not cut off its
    // group.
    if (F_Ignore_Zero_Data && row.Zero_Data) return false;
    switch (F_Category) {
        case dbcTopOnly:
            return Top_Ratio(row.Ratio);
        case dbcAll:
        case dbcNextLevel:
            return true;
        case dbcTopAtEnd:
        case dbcTopInOrder:
            break;
    }
    // With a kept code "0102", a later row "010205" is dropped and "0103" prints.
    if (Top_Ratio(row.Ratio)) {
        auto kept = std::make_unique<C_Rep_Data>();
        kept->Distr_Id = Trim_Text(row.Distr_Id);
        kept->ICode = Trim_Text(row.ICode);
        if (figures) figures(kept->Flds);
        F_List.push_back(std::move(kept));
        // Under dbcTopInOrder the row goes on to the test below, where its own code, just added,
        // matches and stops it from printing.
        if (F_Category == dbcTopAtEnd) return false;
    }
    // A row inside a kept row's group does not print.
    for (const std::unique_ptr<C_Rep_Data>& kept : F_List)
        if (Trim_Text(row.ICode).rfind(kept->ICode, 0) == 0) return false;
    return true;
}

}  // namespace qzv
