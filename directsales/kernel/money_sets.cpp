// The money sets.
#include "directsales/kernel/money_sets.h"

#include <algorithm>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

constexpr const char* Money_Set_Table = "DS_MONEY_SET_TBL";

}  // namespace

int Read_Money_Sets(std::string_view session_id, bool offered_only,
                    std::vector<T_Money_Set>& sets) {
    sets.clear();
    Text_Lines lines{"select * from &DS_MONEY_SET_TBL"};
    // The NULL test is needed because a comparison with NULL is not true in SQL, so sets without a
    // HELD value would drop out of the offered list.
    if (offered_only) lines.add("where (HELD <\"1\" or HELD IS NULL)");
    lines.add("order by DS_MONEY_SET");
    O_Query query;
    if (const int result = Open_Sql_Lines(session_id, lines, nullptr, query); result != 0)
        return result;
    for (; !query.Eof(); query.Next())
        sets.push_back({query.AsText_trim("DS_MONEY_SET"), query.AsText_trim("ANAME"),
                        query.AsText_trim("LNAME"), query.AsNum("SET_AMOUNT"),
                        query.AsText_trim("HELD") == "1"});
    // The codes are positions written as plain numbers: "10" follows "9", not "1".
    std::stable_sort(sets.begin(), sets.end(), [](const T_Money_Set& a, const T_Money_Set& b) {
        // Comparing the codes as numbers corrects the text order of the query; the stable sort
        // keeps that order for codes of equal value.
        return Str_To_Num(a.Code) < Str_To_Num(b.Code);
    });
    return 0;
}

// The old rows go first because the new codes start at 1 again and would meet the existing ones.
int Replace_Money_Sets(std::string_view session_id, const std::vector<T_Money_Set>& sets) {
    if (const int result = Delete_All_Recs(session_id, Money_Set_Table); result != 0) return result;
    int position = 0;
    for (const T_Money_Set& set : sets) {
        O_Flds row;
        // The Code held in the set is ignored: sets passed in the order "3", "1", "2" are stored
        // as "1", "2", "3". Callers holding old codes must read the list again.
        row.Add_Text_Fld("DS_MONEY_SET", std::to_string(++position));
        row.Add_Text_Fld("ANAME", set.AName);
        row.Add_Text_Fld("LNAME", set.LName);
        row.Add_Num_Fld("SET_AMOUNT", set.Set_Amount);
        row.Add_Text_Fld("HELD", set.Held ? "1" : "0");
        if (const int result = Insert_Std_Rec(session_id, "DS", Money_Set_Table, row); result != 0)
            return result;
    }
    return 0;
}

}  // namespace qzv
