// Automatic code numbers.
#include "dictionary/auto_numbers.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/companies.h"
#include "data/db_connections.h"
#include "data/fiscal_periods.h"
#include "data/physical_table_names.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "data/transactions.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {

namespace {

std::string Zero_Padded(std::string_view text, int width) { return Pad_Left(text, "0", width); }

// The date part of the prefix for the numbering kind.
std::string Date_Part(std::string_view session_id, std::string_view module_id, const O_Dict& dict,
                      std::string_view date) {
    const o_main_sys_params& params = Get_Session_Main_Params(session_id);
    const int width = params.Prefix_Length();
    const bool old_prefix = params.old_Date_Prefix() == Logic_True;
    // Fetched only when a branch needs it: the newer prefixes come from the date alone, the old
    // ones from the fiscal periods of the module and the table's company.
    auto periods = [&]() -> o_periods_basic* {
        return Get_Periods(session_id, module_id,
                           Get_Table_Comp_Id(session_id, dict.Master_Table_Info()));
    };
    switch (dict.Auto_Type()) {
        case atYearly:
            if (!old_prefix) return Zero_Padded(std::to_string(Date_Year_Num(date)), width);
            if (o_periods_basic* p = periods())
                return Zero_Padded(std::to_string(p->Year_Order(date)), width);
            // Without fiscal periods the date part is empty and the number is drawn under the rest
            // of the prefix.
            return {};
        case atPeriodically:
            // A date in March 2024 gives 2024 % 100 = 24 and month 3, hence "2403"; the configured
            // prefix length plays no part here.
            if (!old_prefix)
                return Zero_Padded(std::to_string(Date_Year_Num(date) % 100), 2) +
                       Zero_Padded(std::to_string(Date_Month_Num(date)), 2);
            if (o_periods_basic* p = periods())
                return Zero_Padded(std::to_string(p->Period_Num(date)), width);
            return {};
        case atDaily:
            // A date with no nonzero digit, such as one of zeros, stands for today.
            return Date_To_Compact_Text(Has_No_Nonzero_Digit(date) ? Today_Date_Text()
                                                                   : std::string(date));
        default:
            return {};
    }
}

// Upper-cased because the SQL text is chosen by comparing with upper-case names. Without database
// information the result is empty, and Auto_Number_Sql then takes the LENGTH form.
std::string Driver_Of(std::string_view session_id, const O_Table_Info* table) {
    const O_DB_Info* info = Get_Table_DB_Info(session_id, table);
    return info ? Upper_Text(info->Driver_Name()) : std::string();
}

// The serial as a number: the digits after the prefix ("" reads as 0).
long double Serial_Value(std::string_view serial) { return Text_To_Num(serial); }

}  // namespace

// The entry's own prefix wins over the company's. A company id of "NO" counts as blank, so the
// session's company is used; a company that is not found gives an empty prefix.
std::string Get_Dict_System_Prefix(const O_Dict& dict) {
    if (dict.F_Use_System_Prefix != Logic_True) return {};
    if (!Is_Empty_Text(dict.F_System_Prefix)) return dict.F_System_Prefix;
    const std::string comp_id = Is_Empty_Text(dict.F_Comp_Id) || dict.F_Comp_Id == "NO"
                                    ? Get_Session_Comp_Id(dict.f_session_id)
                                    : dict.F_Comp_Id;
    const O_Company* company = Get_Company(dict.f_session_id, dict.F_Module_Id, comp_id);
    return company ? company->System_Prefix() : std::string();
}

std::string Get_Dict_Auto_Num_Prefix(const O_Dict& dict) {
    // Only an explicit '0' suppresses the prefix; any other stored value lets it through.
    return dict.F_prefix_for_auto_num != Logic_False ? Get_Dict_System_Prefix(dict) : std::string();
}

std::string Prefix_Code_Part(std::string_view code, const O_Format_Base& format) {
    // With a padded format of length 4, "12" gives an empty part while "0012" is taken whole.
    if (format.Pad_Zero() == Logic_True && Text_Length(code) != format.Length()) return {};
    return std::string(code);
}

void Auto_Number_Prefix(std::string_view session_id, std::string_view module_id, const O_Dict& dict,
                        std::string& prefix, std::string_view leading, std::string_view date) {
    // The order matters: stored codes are searched by this exact text, so changing it would start
    // a new series beside the old one.
    prefix = std::string(leading) + dict.Format().Prefix() +
             Date_Part(session_id, module_id, dict, date) + dict.get_dict_user_prefix();
}

Text_Lines Auto_Number_Sql(const O_Dict& dict, const O_Flds& keys, std::string_view table_name,
                           std::string_view prefix, std::string_view native_driver,
                           std::string_view table_driver) {
    // The last key field is the code column, so the caller must pass at least one field;
    // Gen_Auto_Number checks this first.
    const std::string column = keys.Get(keys.count() - 1)->Fld_Name();
    const std::string wildcard = native_driver == "MSACCESS" ? "*" : "%";
    // The largest serial is the longest code, then the largest text of that length: a MAX over
    // text would rank 9 above 10.
    const bool ms = table_driver == "MSSQL" || table_driver == "MSACCESS";
    const std::string length_of = std::string(ms ? "LEN(" : "LENGTH(") + "A." + column + ")";
    Text_Lines lines{"Select A." + column + " As " + column,
                     "From  &" + std::string(table_name) + " A"};
    // Each condition may be absent, so the first one written takes "Where " and those after it
    // "And ". The Is Not Null condition is always written, so the clause is never empty.
    std::string where_word = "Where ";
    for (int i = 0; i + 1 < keys.count(); ++i) {
        const O_Fld* key = keys.Get(i);
        lines.add(where_word + "A." + key->Fld_Name() + " = " + Sql_Text_Literal(key->AsText()));
        where_word = "And ";
    }
    // This is only a coarse filter, since an '_' in the prefix matches any character;
    // Gen_Auto_Number checks the prefix again on each row it reads.
    if (!prefix.empty()) {
        lines.add(where_word + "A." + column +
                  Sql_Like(Sql_Text_Literal(std::string(prefix) + wildcard)));
        where_word = "And ";
    }
    if (table_driver == "MSSQL" && dict.Format().Pad_Zero() == Logic_True &&
        dict.F_Check_Length == Logic_True) {
        lines.add(where_word + length_of + " = " + std::to_string(dict.Format().Length()));
        where_word = "And ";
    }
    lines.add(where_word + "A." + column + " Is Not Null");
    lines.add("Order By " + length_of + " Desc, A." + column + " Desc");
    return lines;
}

// With prefix "A24", a padded format of length 7 and "A240009" as the largest code, the serial
// "0009" becomes 10, is padded to 7 - 3 = 4 digits and gives "A240010".
int Gen_Auto_Number(std::string_view session_id, std::string_view module_id, const O_Dict* dict,
                    std::string& code, std::string_view leading, std::string_view date) {
    code.clear();
    if (!dict || dict->Auto_Type() == atNoAuto || !dict->Master_Table_Info()) return 0;
    // Only the continuous kind works without a date. The result is still 0, so a caller must look
    // at the code itself to know whether a number was made.
    if (dict->Auto_Type() != atContinous && Is_Empty_Text(date)) return 0;
    std::string prefix;
    Auto_Number_Prefix(session_id, module_id, *dict, prefix, leading, date);
    const int p = Text_Length(prefix);
    const std::unique_ptr<O_Flds> keys = dict->Key_Flds("");
    if (!keys || keys->count() == 0) return 0;
    const std::string column = keys->Get(keys->count() - 1)->Fld_Name();
    const O_Table_Info* table = dict->Master_Table_Info();
    const Text_Lines lines =
        Auto_Number_Sql(*dict, *keys, table->Name(), prefix, Get_Session_Native_Driver(session_id),
                        Driver_Of(session_id, table));

    O_Query query;
    query.set_unidirection(Logic_True);
    if (const int r = Open_Sql_Lines(session_id, lines, nullptr, query); r != 0) return r;
    // A code whose rest after the prefix is not a number belongs to another numbering sharing
    // the column under a longer prefix (a user prefix, say): counting it would draw a number
    // already stored.
    const auto serial_of_prefix = [&prefix](std::string_view stored) {
        // The code must be longer than the prefix: one equal to it has no serial, yet the digit
        // test alone would pass on its empty rest.
        return stored.size() > prefix.size() && stored.compare(0, prefix.size(), prefix) == 0 &&
               std::all_of(stored.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                           stored.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string found;
    // The rows come longest first, then largest first, so the first one accepted holds the largest
    // serial. Under prefix "A", "AB0007" comes before "A0012" but is passed over, because "B0007"
    // is not a number.
    for (; !query.Eof(); query.Next()) {
        const std::string stored = query.AsText_trim(column);
        if (serial_of_prefix(stored)) {
            found = stored;
            break;
        }
    }

    std::string serial_text;
    bool is_found = true;
    if (!found.empty()) {
        serial_text = found.substr(prefix.size());
    } else if (Has_No_Nonzero_Digit(dict->F_Start_Number)) {
        // Without a usable start number the serial counts as a found 0, so the first number is 1.
        serial_text = "0";
    } else {
        serial_text = dict->F_Start_Number;
        // The start number is itself the first number given: 100 yields 100, not 101.
        is_found = false;
    }
    const int width = dict->Format().Length() - p;
    const long double value = Serial_Value(serial_text) + (is_found ? 1 : 0);
    std::string number = Num_To_Str(value);
    if (dict->Format().Pad_Zero() == Logic_True) {
        // When the prefix already fills the format's length, the width of the previous serial is
        // kept, so "009" is followed by "010"; a start number then gets no padding.
        const int pad_to = width > 0 ? width : (is_found ? Text_Length(serial_text) : 0);
        number = Zero_Padded(number, pad_to);
    }
    code = prefix + number;
    return 0;
}

int Create_Auto_Number(std::string_view session_id, std::string_view module_id, const O_Dict* dict,
                       std::string& code, std::string_view date) {
    // The entry may be null: the leading text is then empty and Gen_Auto_Number returns 0 with an
    // empty code.
    const std::string leading = dict ? Get_Dict_System_Prefix(*dict) : std::string();
    return Gen_Auto_Number(session_id, module_id, dict, code, leading, date);
}

int Write_With_Drawn_Number(std::string_view session_id, int taken_error,
                            const std::function<int(Number_Draw&)>& draw,
                            const std::function<int()>& write, const std::function<void()>& clear) {
    // The loop has no end condition of its own; it ends by success, by an error other than a taken
    // number, or after the last allowed try.
    for (int attempt = 1;; ++attempt) {
        Number_Draw drawn = Number_Draw::none;
        // Reset on each pass, so a draw that reports nothing is not taken for the previous one.
        int result = draw(drawn);
        if (result == 0) {
            // Noted before the write so that a duplicate-key failure left over from an earlier
            // statement is not blamed on this one: the count must have changed during the write.
            const unsigned failures = Db_Failures_Noted(session_id);
            result = write();
            if (result == 0) return 0;
            // The unique key refused the write of the number: the database left the transaction
            // as it was before the statement.
            if (drawn == Number_Draw::drawn && Db_Failures_Noted(session_id) != failures &&
                Last_Db_Failure_Is_Duplicate_Key(session_id))
                drawn = Number_Draw::taken;
        }
        // A draw that finds its number taken and returns an error also comes here, without a
        // write; its error is dropped in favour of another try.
        if (drawn != Number_Draw::taken) return result;
        // Emptied before the count is checked, so the refused number does not stay in the record
        // after the fifth and last try either.
        clear();
        if (attempt == Number_Draw_Tries) return taken_error;
    }
}

}  // namespace qzv
