// Tests of automatic code numbers on a stored table of a new database: the successor of the
// largest serial under the prefix, the start number, the date parts, a two-column key, serials
// compared as numbers and a prefix holding LIKE wildcards.
#include "dictionary/auto_numbers.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/system_params.h"
#include "data/fiscal_periods.h"
#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "dictionary/dictionary_entries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Stores rows in S_VALUES_TBL, lets Gen_Auto_Number work out the next code and compares it with
// the code written out in each case. An Auto_Case goes through entry(), which turns it into a
// dictionary entry bound to that table; the date and the leading text are handed to the generator
// directly. Two further database tests look at the prefix and at fiscal years, which depend on
// parameters kept in the session sid_. The last test needs no database and compares the query text
// that Auto_Number_Sql builds for several drivers.
struct Auto_Case {
    const char* name;
    T_Auto_Number_Type kind;
    const char* prefix;
    // Length of the whole code, with leading text and prefix: 10 with "S1" and "INV" leaves five
    // digits, as in "S1INV00004".
    int length;
    bool pad;
    const char* start;
    const char* kind_value;  // the leading key column's value; "" for a one-column key
    std::vector<std::pair<const char*, const char*>> stored;  // (kind, code)
    const char* date;
    const char* leading;
    const char* expected;
};

class Auto_Numbers_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it must be asked for here
        // before any step that needs the database.
        if (HasFatalFailure()) return;
    }

    // The caller owns the entry. It is not put in the module's dictionary list, so the tests pass
    // it on by pointer or reference.
    std::unique_ptr<O_Dict> entry(const Auto_Case& c) {
        auto dict = New_Dict("INV");
        dict->f_session_id = sid_;
        dict->set_Auto_Type(c.kind);
        dict->Format().set_Prefix(c.prefix);
        dict->Format().set_Length(c.length);
        dict->Format().set_Pad_Zero(Bool_To_Logic(c.pad));
        dict->F_Start_Number = c.start;
        // The last key column holds the numbered code, and a column before it is fixed by the
        // initial value. With "A" the stored B/INV00050 is ignored and A/INV00007 leads to
        // INV00008. With a one-column key the rows count whatever their DICT_ID is.
        if (*c.kind_value) {
            dict->set_Fld_Names_Arab("DICT_ID;DICT_VAL");
            dict->Init_Value().set_Text(c.kind_value);
        } else {
            dict->set_Fld_Names_Arab("DICT_VAL");
        }
        dict->set_Master_Table_Info(Get_Table_Info(sid_, "S_VALUES_TBL"));
        return dict;
    }
};

TEST_P(Auto_Numbers_Db, NextCodes) {
    // Serials are what remains after the prefix. "A_%" with length 6 leaves three digits, and
    // "AX%999" must not count although it fits A_% read as a LIKE pattern. "1DMIN0000007" begins
    // with "1" and sorts after "100000000001", but its rest is no number. The yearly case starts
    // again at 0001 because 20240009 is not under "2025", and the daily one has two digits left
    // after 20250314.
    const std::vector<Auto_Case> cases = {
        {"found plus one",
         atContinous,
         "INV",
         8,
         true,
         "",
         "",
         {{"K", "INV00041"}, {"K", "INV00009"}},
         "",
         "",
         "INV00042"},
        {"none stored", atContinous, "INV", 8, true, "", "", {}, "", "", "INV00001"},
        {"start number as given", atContinous, "INV", 8, true, "500", "", {}, "", "", "INV00500"},
        {"serials as numbers",
         atContinous,
         "",
         8,
         false,
         "",
         "",
         {{"K", "9"}, {"K", "10"}},
         "",
         "",
         "11"},
        {"two-column key",
         atContinous,
         "INV",
         8,
         true,
         "",
         "A",
         {{"A", "INV00007"}, {"B", "INV00050"}},
         "",
         "",
         "INV00008"},
        {"prefix with wildcards",
         atContinous,
         "A_%",
         6,
         true,
         "",
         "",
         {{"K", "A_%005"}, {"K", "AX%999"}, {"K", "A_X998"}},
         "",
         "",
         "A_%006"},
        {"another numbering under a longer prefix",
         atContinous,
         "1",
         12,
         true,
         "",
         "",
         {{"K", "1DMIN0000007"}, {"K", "100000000001"}},
         "",
         "",
         "100000000002"},
        {"leading text",
         atContinous,
         "INV",
         10,
         true,
         "",
         "",
         {{"K", "S1INV00003"}},
         "",
         "S1",
         "S1INV00004"},
        {"yearly",
         atYearly,
         "",
         8,
         true,
         "",
         "",
         {{"K", "20240009"}},
         "2025-05-01",
         "",
         "20250001"},
        {"periodic",
         atPeriodically,
         "",
         7,
         true,
         "",
         "",
         {{"K", "2503012"}},
         "2025-03-14",
         "",
         "2503013"},
        {"daily", atDaily, "", 10, true, "", "", {}, "2025-03-14", "", "2025031401"},
        {"yearly without a date", atYearly, "", 8, true, "", "", {}, "", "", ""},
        {"no numbering", atNoAuto, "INV", 8, true, "", "", {}, "", "", ""},
    };
    for (const Auto_Case& c : cases) {
        ASSERT_TRUE(outside_.connected());
        // Rows of the case before would raise the serial: with INV00041 left over, "none stored"
        // would give INV00042 instead of INV00001.
        outside_.execute("DELETE FROM " + phys("S_VALUES_TBL"));
        for (const auto& [kind, code] : c.stored) {
            O_Flds row;
            row.Add_Text_Fld("DICT_ID", kind);
            row.Add_Text_Fld("DICT_VAL", code);
            ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_VALUES_TBL", row), 0);
        }
        std::unique_ptr<O_Dict> dict = entry(c);
        // A value no case expects, so the cases expecting "" prove that the code is cleared and
        // not just left alone.
        std::string code = "stale";
        // The result is 0 even when no number is made, as with atNoAuto or a missing date; only
        // the empty code tells the difference.
        EXPECT_EQ(Gen_Auto_Number(sid_, "ST", dict.get(), code, c.leading, c.date), 0) << c.name;
        EXPECT_EQ(code, c.expected) << c.name;
    }
}

TEST_P(Auto_Numbers_Db, PrefixParts) {
    Auto_Case c{"", atYearly, "P", 8, true, "", "", {}, "", "", ""};
    std::unique_ptr<O_Dict> dict = entry(c);
    o_main_sys_params& params = Get_Session_Main_Params(sid_);
    std::string prefix;
    Auto_Number_Prefix(sid_, "ST", *dict, prefix, "L", "2025-03-14");
    EXPECT_EQ(prefix, "LP2025");
    // The prefix length is left in the session's parameters. It is 4, the digits of "2025", and
    // not the six characters of "LP2025".
    EXPECT_EQ(params.Prefix_Length(), 4);
    dict->set_Auto_Type(atPeriodically);
    Auto_Number_Prefix(sid_, "ST", *dict, prefix, "", "2025-03-14");
    EXPECT_EQ(prefix, "P2503");
    std::string code = "stale";
    // Neither a missing entry nor, below, an entry without a table is an error: the result is 0
    // and the code is emptied.
    EXPECT_EQ(Gen_Auto_Number(sid_, "ST", nullptr, code, "", "2025-03-14"), 0);
    EXPECT_EQ(code, "");
    dict->set_Master_Table_Info(nullptr);
    EXPECT_EQ(Gen_Auto_Number(sid_, "ST", dict.get(), code, "", "2025-03-14"), 0);
    EXPECT_EQ(code, "");
}

TEST_P(Auto_Numbers_Db, FiscalYearAndPeriodWithTheOldDatePrefix) {
    o_main_sys_params& params = Get_Session_Main_Params(sid_);
    params.set_old_Date_Prefix(Logic_True);
    TO_Periods periods("ST", GREGORIAN,
                       Get_Table_Comp_Id(sid_, Get_Table_Info(sid_, "S_VALUES_TBL")));
    periods.set_session_id(sid_);
    // Fiscal years are counted from this date, so 2025 is year 3. With 12 periods a year, March
    // 2025 is period 2 * 12 + 3 = 27. Length 6 then leaves three digits for the serial, which
    // gives "003001" and "027001".
    periods.set_Year_Start("2023-01-01");
    periods.set_Periods_per_Year(12);
    Auto_Case c{"", atYearly, "", 6, true, "", "", {}, "", "", ""};
    std::unique_ptr<O_Dict> dict = entry(c);
    std::string code;
    EXPECT_EQ(Gen_Auto_Number(sid_, "ST", dict.get(), code, "", "2025-05-01"), 0);
    EXPECT_EQ(code, "003001");  // the third fiscal year, prefix length 3
    dict->set_Auto_Type(atPeriodically);
    EXPECT_EQ(Gen_Auto_Number(sid_, "ST", dict.get(), code, "", "2025-03-14"), 0);
    EXPECT_EQ(code, "027001");
    // The setting belongs to the session and not to the entry. The checks above are EXPECTs, so a
    // failed one still lets this line run.
    params.set_old_Date_Prefix(Logic_False);
}

TEST(Auto_Number_Sql, WildcardKeyConditionsAndLengthByDriver) {
    auto dict = New_Dict("INV");
    dict->set_Fld_Names_Arab("KIND;CODE");
    dict->Init_Value().set_Text("A\"x");
    dict->Format().set_Length(8);
    dict->Format().set_Pad_Zero(Logic_True);
    const std::unique_ptr<O_Flds> keys = dict->Key_Flds("");
    // Ordering by length before text puts the largest serial first: "10" comes before "9", which
    // text order alone would turn round. The quote inside A"x is doubled in the condition.
    EXPECT_EQ(Auto_Number_Sql(*dict, *keys, "T", "I_N", "SQLITE3", "SQLITE3").text(),
              "Select A.CODE As CODE\r\nFrom  &T A\r\nWhere A.KIND = \"A\"\"x\"\r\n"
              "And A.CODE Like \"I_N%\" Escape '\x01'\r\nAnd A.CODE Is Not Null\r\n"
              "Order By LENGTH(A.CODE) Desc, A.CODE Desc\r\n");
    // Access takes "*" as its wildcard where the other drivers take "%".
    const Text_Lines access = Auto_Number_Sql(*dict, *keys, "T", "I", "MSACCESS", "MSACCESS");
    EXPECT_EQ(access[3], "And A.CODE Like \"I*\" Escape '\x01'");
    dict->set_Fld_Names_Arab("CODE");
    const std::unique_ptr<O_Flds> one = dict->Key_Flds("");
    // With one key column and no prefix there is no condition before the length, so it opens the
    // Where clause, on the third line.
    const Text_Lines mssql = Auto_Number_Sql(*dict, *one, "T", "", "MSSQL", "MSSQL");
    EXPECT_EQ(mssql[2], "Where LEN(A.CODE) = 8");
    // Without the length check the test for null moves up to open the Where clause.
    dict->F_Check_Length = Logic_False;
    EXPECT_EQ(Auto_Number_Sql(*dict, *one, "T", "", "MSSQL", "MSSQL")[2],
              "Where A.CODE Is Not Null");
}

INSTANTIATE_TEST_SUITE_P(Backends, Auto_Numbers_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
