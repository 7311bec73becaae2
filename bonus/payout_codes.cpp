// Payout codes: made from the system's random source, compared in constant time and never
// written to a log, since each one releases a distributor's money.
#include "bonus/payout_codes.h"

#include <openssl/crypto.h>

#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_progress.h"

namespace qzv {

namespace {

// The code has no table of its own: it lies in LNAME of the distributor's net bonus row.
constexpr std::string_view Payout_Code_Table = "DS_MONTH_DISTR_NET_BONUS_TBL";
constexpr int Payout_Code_Default_Length = 6;
constexpr int Invalid_Payout_Code = 20083;

// BONUS_TYPE is not a key, so a distributor's rows of one month all match the same keys.
void Payout_Row_Keys(std::string_view distr_id, std::string_view period_date, O_Flds& keys) {
    keys.Add_Text_Fld("DISTR_ID", distr_id);
    keys.Add_Date_Fld("PERIOD_DATE", period_date);
}

bool Payout_Codes_Equal(std::string_view a, std::string_view b) {
    // The sizes must match before CRYPTO_memcmp, which reads the same number of bytes from both.
    // Two empty texts count as equal, so a caller has to refuse an empty code itself.
    return a.size() == b.size() && (a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace

int Payout_Code_Length(std::string_view session_id) {
    // A missing DS_OTP entry, or one whose length is not above 0, falls back to 6 digits.
    const O_Dict* dict = Get_Dict_By_Id(session_id, "DS_OTP");
    const int length = dict == nullptr ? 0 : dict->Format().Length();
    return length > 0 ? length : Payout_Code_Default_Length;
}

std::string New_Payout_Code(int length) {
    std::string code;
    unsigned char byte = 0;
    while (static_cast<int>(code.size()) < length) {
        Fill_Random_Bytes(&byte, 1);
        // Bytes 250 to 255 are drawn again; kept, they would give 0 to 5 one chance more than 6 to
        // 9. A byte of 137 gives '7'.
        if (byte < 250) code += static_cast<char>('0' + byte % 10);  // 250 keeps digits even
    }
    return code;
}

int Check_Distr_Payout_Code(std::string_view session_id, std::string_view distr_id,
                            std::string_view code, std::string_view period_date) {
    // Needed before the comparison: a row that has no code yet would otherwise match an empty
    // entry.
    if (Is_Empty_Value(code)) return Invalid_Payout_Code;
    O_Flds keys, row;
    Payout_Row_Keys(distr_id, period_date, keys);
    // A failed reading gets the same answer as a wrong code. The date is used as given, so it must
    // be the month's first day, which Make_Payout_Codes stores under.
    if (Get_Rec(session_id, Payout_Code_Table, &keys, "", "", row) != 0) return Invalid_Payout_Code;
    return Payout_Codes_Equal(row.Name_AsText("LNAME"), code) ? 0 : Invalid_Payout_Code;
}

// Gives every net bonus row of the month a new code, also where one exists, so codes handed out
// earlier stop matching after a second run.
int Make_Payout_Codes(std::string_view session_id, std::string_view date) {
    DS_Process_Cap1("تشغيل البيانات", "Processing Data");
    const std::string period_date = Month_Start_Date(date);
    DS_Process_Cap2("تحميل البيانات", "Loading Data");
    O_Query query;
    int result = Open_Sql_Lines(
        session_id,
        {"select DISTR_ID,PERIOD_DATE,S_SERIAL,LNAME", "from &DS_MONTH_DISTR_NET_BONUS_TBL",
         "where PERIOD_DATE = " + Sql_Text_Literal(period_date), "order by S_SERIAL,DISTR_ID"},
        nullptr, query);
    // A month without rows is not an error.
    if (result == -1225) return 0;
    if (result != 0) return result;
    std::vector<std::string> distr_ids;
    // The ids are all collected before the first update, because the updates change S_SERIAL, the
    // column this query is sorted by.
    for (; query.not_eof(); query.Next()) distr_ids.push_back(query.AsText_trim("DISTR_ID"));
    DS_Process_Cap2("ملئ البيانات", "filling Data");
    const int length = Payout_Code_Length(session_id);
    std::vector<std::pair<std::string, std::string>> new_values;  // code, serial
    for (std::size_t k = 0; k < distr_ids.size(); ++k)
        new_values.emplace_back(New_Payout_Code(length), New_Unique_Id());
    DS_Process_Cap2("حفظ البيانات", "Saving Data");
    // Stops at the first failing update and answers its code; this function does not undo the rows
    // already changed.
    for (std::size_t k = 0; k < distr_ids.size() && result == 0; ++k) {
        O_Flds keys, set;
        Payout_Row_Keys(distr_ids[k], period_date, keys);
        set.Add_Text_Fld("LNAME", new_values[k].first);
        set.Add_Text_Fld("S_SERIAL", new_values[k].second);
        result = Update_Recs_Audit(session_id, Payout_Code_Table, &keys, 0, nullptr, set, "");
    }
    return result;
}

}  // namespace qzv
