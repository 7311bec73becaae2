// The month run on a hand-computed tree of a dozen distributors, on SQLite and MariaDB: every
// month row, standing, activation share and net bonus row of period 3 (March 2026).
//
//   A (top, sponsor "0")   50 BP          H (top, sponsor "")  inactive     M (MERCHANT) 600
//     B  1000  (highest PD level: a separated leg)        N  80, joined in March
//       C  200  (activation 60)                        X (held)
//         E  300 (activation 100)   F  40 (deduction 30)     K  150 (activation 90)
//       D  100
//     G  60 (inactive before, active again)
//
// Plan: PD levels 100-499 at 12%, 500-1499 at 18% (expense 10%, group "Q1" of kind 1: active
// recruits or personal BP), from 1500 at 21% (tax 2%, group "Q3" needing personal BP and group
// BP); titles "D" (director, 10% of the first separated generation, fixed 100, confirmed in the
// month) and "G" (gold 5%, fixed 300, confirmed by 2 of the last 3 months), both on group "QT"
// (personal and group BP from 1000, ratio BP / 2000).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bonus/bonus_buffers.h"
#include "bonus/calc_bonus.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_search.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/year_status.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// Loads one small bonus plan and distributor tree, runs the month bonus calculation over it and
// compares the stored rows and in-memory records with figures worked out by hand. SetUp puts in
// the periods, parameters, plan and tree through the insert helpers before a test calls either the
// month run or the in-memory calculation. Tests then read the tables back through outside_, as
// text built by rows() or period_rows(). The expected figures depend on the numbers in plan() and
// tree() together, so changing one BP, ratio or date usually means recomputing several rows. The
// in-memory tests that check amounts rebuild the period points first.
class Month_Bonus_Run : public test::DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the inserts below would go on over a set-up that did not finish.
        if (HasFatalFailure()) return;
        test::DS_Monthly_Periods_2026(sid_);
        param("SA_MIN_RECRUIT_BP", "NO", "50");
        param("SA_INACTIVE_MONTHES", "NO", "3");
        param("DS_TERMINATED_MONTHES", "NO", "6");
        param("DS_INCOME_RATIO_TAX_FREE", "NO", "25");
        param("DS_GEN_TAX_FREE", "NO", "6000");
        param("DS_FAMILY_TAX_FREE", "NO", "2400");
        param("DS_TAX_PERCENT", "NO", "10");
        param("DS_USE_SELF_CONTRACTOR", "NO", "1");
        // Shows in M's row: his 122 less the expense part 12 leaves 110, and 5% of that is the 5.5
        // stored as 6.
        param("DS_RET_TAX_PERCENT", "NO", "5");
        plan();
        tree();
    }

    void plan() {
        // D's 100 points sit exactly on the lower bound and earn 12, so the bound is inclusive. F
        // with 40 and G with 60 stay below it and get level 0 and no bonus.
        pd_level("1", "100", "499", "12", "0", "50", "0", "", "0");
        // The expense percent is taken from the PD bonus: C's 61 gives 6.1, stored as 6, and M's
        // 122 gives 12.2, stored as 12.
        pd_level("2", "500", "1499", "18", "10", "100", "1", "Q1", "0");
        // The tax covers the PD, director and fixed bonuses together: B has 2% of 235 + 300 =
        // 10.7, A has 2% of 24 + 91.02 + 100 = 4.3004. The 100 personal BP asked for here are what
        // A, with 50, does not reach.
        pd_level("3", "1500", "999999", "21", "0", "100", "1", "Q3", "2");
        qual_unit("U0", "0", "0", "100000", "200");
        qual_unit("U1", "1", "100", "100000", "100");
        // The minimum and the divisor work on personal plus group BP. A has 50 + 1060 = 1110,
        // which passes 1000 and gives the ratio 1110 / 2000 = 0.555 that scales his director
        // bonus.
        qual_unit("U2", "2", "1000", "100000", "2000");
        qual_unit("U3", "3", "1", "100", "1");
        // The units of a kind "1" group are alternatives, while those of a kind "0" group must all
        // hold.
        qual_grp("Q1", "1", {"U3", "U0"});
        qual_grp("Q3", "0", {"U0", "U1"});
        qual_grp("QT", "0", {"U2"});
        // A's director bonus comes from here: the leg of B is 1000 + 640 = 1640, 10% of it is 164,
        // and A's ratio 0.555 brings that to 91.02.
        insert_row("DS_DISTR_TYPE_TBL", {{"DISTR_TYPE_ID", "D"},
                                         {"DISTR_LEVEL", "1"},
                                         {"QUAL_GRP_ID", "QT"},
                                         {"DIR_RATIO", "10"},
                                         {"FIXED_BONUS_AMOUNT", "100"}});
        // Uses the same group as "D", so whoever qualifies for one in the month qualifies for
        // both. Only the month rule below tells them apart.
        insert_row("DS_DISTR_TYPE_TBL", {{"DISTR_TYPE_ID", "G"},
                                         {"DISTR_LEVEL", "2"},
                                         {"QUAL_GRP_ID", "QT"},
                                         {"GOLD_RATIO", "5"},
                                         {"FIXED_BONUS_AMOUNT", "300"}});
        type_months("D", "1", "1");
        // B has "G" in January and February and again in March, so he is confirmed and gets the
        // fixed 300. A has it in March alone, so his row shows "G" as the month's title but "D" as
        // the current one, with the fixed 100.
        type_months("G", "3", "2");
        // Price times count is the discount, chosen by PD ratio and bonus amount: D, E and K, with
        // 12, 36 and 18 at 12%, each get 2.5 x 2 = 5.
        catalog_band("12", "0", "50", "2.5", "2");
        // C with 61 and M with 122 fall in this band and get 10. There is no band for 21%, so A
        // and B have no catalog discount.
        catalog_band("18", "50", "1000", "10", "1");
    }

    // Sponsors are inserted before their downline. Each ICODE is the sponsor's code with five more
    // digits, so the code, the level and the sponsor of a new row have to agree.
    void tree() {
        //     id   sponsor level status year   join          last invoice  held
        distr("A", "0", 1, "A", "AA", "2025-01-01", "2026-02-15", "0", "", "01001");
        // The two titles are those of January and February. The run adds March as the third entry,
        // which the YEAR_DISTR_TYPE check looks for.
        distr("B", "A", 2, "A", "AA", "2025-01-01", "2026-02-15", "0", "G;G;", "0100101001");
        distr("C", "B", 3, "A", "AA", "2025-01-01", "2026-02-15", "0", "", "010010100101001");
        // Joined in December with no invoice before the period, so the year text has 9 for January
        // and C for February. His March points move him from C to A.
        distr("D", "B", 3, "C", "9C", "2025-12-20", "", "0", "", "010010100101002");
        distr("E", "C", 4, "A", "AA", "2025-01-01", "2026-02-15", "0", "", "01001010010100101001");
        distr("F", "C", 4, "A", "AA", "2025-01-01", "2026-02-15", "0", "", "01001010010100101002");
        // Inactive in January and February, with 60 points in March: the month row must show
        // status R, not A.
        distr("G", "A", 2, "I", "II", "2025-01-01", "2026-02-01", "0", "", "0100101002");
        distr("H", "", 1, "A", "AA", "2025-01-01", "2025-06-10", "0", "", "02001");
        // Held, yet given 500 points below, so that a run which loaded him by mistake would show
        // up as an extra month row.
        distr("X", "", 1, "A", "AA", "2025-01-01", "2026-02-15", "1", "", "03001");
        // His sponsor is held and not loaded, so K is calculated as a top: separated level 0
        // although he is stored at level 2.
        distr("K", "X", 2, "A", "AA", "2025-01-01", "2026-02-15", "0", "", "0300101001");
        distr("M", "000", 1, "A", "AA", "2025-01-01", "2026-02-15", "0", "", "04001");
        // Joined within the period, so the two months before it become 9 in his year text: 99C and
        // then nine more 9s.
        distr("N", "M", 2, "N", "", "2026-03-10", "", "0", "", "0400101001");
        // This status brings the withholding into play; M is the one row with a TAX_RET_AMOUNT.
        insert_row("DS_DISTR_EXTRA_TBL", {{"DISTR_ID", "M"}, {"TAX_STATUS", "MERCHANT"}});
        //       id   BP      activation
        invoice("A", "50", "30");
        invoice("B", "1000", "0");
        invoice("C", "200", "60");
        invoice("D", "100", "0");
        invoice("E", "300", "100");
        invoice("F", "40", "0");
        invoice("G", "60", "0");
        // The activation 90 leaves no share rows. K himself is at 12%, and no loaded distributor
        // above him reaches 15%, 18% or 21%.
        invoice("K", "150", "90");
        invoice("M", "600", "0");
        invoice("N", "80", "0");
        invoice("X", "500", "0");
        // Kept in F's month row even though he has no bonus to take it from, and it makes no net
        // bonus row.
        deduction("F", "2026-03", "30", "0");
        deduction("B", "2026-03", "40", "0");
        // Void, so neither the month run nor the in-memory calculation may count it; its size
        // makes a mistake plain.
        deduction("B", "2026-03", "1000", "1");
        // Names February as its bonus month but is dated in March like the others. The month run
        // goes by BONUS_DATE and leaves it out, the in-memory calculation goes by FROM_DATE and
        // includes it.
        deduction("B", "2026-02", "7", "0");
        // An earlier month of the year gives A's year bonus.
        insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", "A"},
                                               {"PERIOD_NO", "002"},
                                               {"PD_BONUS_ACTUAL", "10"},
                                               {"DIR_BONUS", "5"}});
    }

    void pd_level(const char* id, const char* from, const char* to, const char* ratio,
                  const char* exp, const char* min_bp, const char* min_new, const char* grp,
                  const char* tax) {
        insert_row("DS_BP_BONUS_TBL", {{"LEVEL_ID", id},
                                       {"FROM_BP", from},
                                       {"TO_BP", to},
                                       {"BONUS_RATIO", ratio},
                                       {"EXP_PERCENT", exp},
                                       {"MIN_PERSONAL_BP", min_bp},
                                       {"MIN_NEW_DISTR", min_new},
                                       {"MIN_NEW_DISTR_BP", "50"},
                                       {"QUAL_GRP_ID", grp},
                                       {"TAX_PERCENT", tax}});
    }
    // QUAL_CAT of a unit says what is measured (personal BP, group BP, both together, active
    // recruits), whereas the column of the same name in the group table says how the units
    // combine.
    void qual_unit(const char* id, const char* cat, const char* min, const char* max,
                   const char* amount) {
        insert_row("DS_QUAL_UNIT_TBL", {{"QUAL_UNIT_ID", id},
                                        {"QUAL_CAT", cat},
                                        {"MIN_BP", min},
                                        {"MAX_BP", max},
                                        {"AMOUNT", amount},
                                        {"GRP_COUNT", "0"}});
    }
    // Units are numbered from 1 in the order given, so each row of a group has its own COUNTER.
    void qual_grp(const char* id, const char* kind, const std::vector<const char*>& units) {
        insert_row("DS_QUAL_GRP_TBL", {{"QUAL_GRP_ID", id}, {"QUAL_CAT", kind}});
        int counter = 0;
        for (const char* unit : units)
            insert_row("DS_QUAL_GRP_UNITS_TBL", {{"QUAL_GRP_ID", id},
                                                 {"COUNTER", std::to_string(++counter)},
                                                 {"QUAL_UNIT_ID", unit}});
    }
    // The title is confirmed when it was reached in `need` of the last `from` months: "3", "2"
    // means two of three.
    void type_months(const char* id, const char* from, const char* need) {
        insert_row("DS_DISTR_TYPE_DETAIL_TBL", {{"DISTR_TYPE_ID", id},
                                                {"COUNTER", "1"},
                                                {"FROM_MONTHES", from},
                                                {"FOR_MONTHES", need}});
    }
    void catalog_band(const char* ratio, const char* from, const char* to, const char* price,
                      const char* count) {
        insert_row("DS_CATALOG_DISCOUNT_TBL", {{"BONUS_RATIO", ratio},
                                               {"FROM_AMOUNT", from},
                                               {"TO_AMOUNT", to},
                                               {"CATALOG_PRICE", price},
                                               {"CATALOG_COUNT", count}});
    }
    // Builds the row by hand because LAST_INV_DATE has to be left out, and so stay null, for a
    // distributor who has not bought yet. The columns the run fills, such as MAX_TYPE_LEVEL, are
    // left out too, and a later test relies on their being null.
    void distr(const char* id, const char* sponsor, int level, const char* status, const char* year,
               const char* join, const char* last_inv, const char* held = "0",
               const char* types = "", const char* icode = "") {
        std::vector<std::pair<std::string, std::string>> cols{
            {"DISTR_ID", id},
            {"SPONSOR_ID", sponsor},
            {"DISTR_LEVEL", std::to_string(level)},
            {"DISTR_STATUS", status},
            {"YEAR_STATUS", year},
            {"JOIN_DATE", join},
            {"HELD", held},
            {"YEAR_DISTR_TYPE", types},
            {"ICODE", icode}};
        if (*last_inv) cols.emplace_back("LAST_INV_DATE", last_inv);
        O_Flds flds;
        for (const auto& [name, value] : cols) flds.Add_Text_Fld(name, value);
        // ASSERT_EQ leaves only this helper, so the remaining rows are still tried; gtest then
        // skips the test body because the fatal failure happened during SetUp.
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "DS_DISTR_TBL", flds), 0) << id;
    }
    // DOC_ID is made from the distributor, so this helper serves one invoice for each. BV is set
    // equal to BP, which lets the BV-based figures be worked out from the same points.
    void invoice(const char* distr, const char* bp, const char* activation) {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CA"},
                                  {"DOC_ID", std::string("INV-") + distr},
                                  {"DISTR_ID", distr},
                                  {"DOC_DATE", "2026-03-12"},
                                  {"PERIOD_NO", "003"},
                                  {"TOTAL_BP", bp},
                                  {"TOTAL_BV", bp},
                                  {"VOU_SIGN", "1"},
                                  {"CARD_AMNT", activation},
                                  {"VOID", "0"}});
    }
    void deduction(const char* distr, const char* month, const char* value, const char* void_) {
        // The counter lives through the whole process, so days differ between tests but stay
        // within 10 to 24 March: the first row has day 11, the fifteenth day 10. Every deduction
        // is therefore dated inside period 003.
        static int day = 0;
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL",
                   {{"DISTR_ID", distr},
                    {"FROM_DATE", "2026-03-" + std::to_string(10 + (++day % 15))},
                    {"BONUS_DATE", month},
                    {"NET_VAL", value},
                    {"VOID", void_}});
    }

    // The rows of a table as "col=value|..." per key, the named columns only.
    std::map<std::string, std::string> rows(const std::string& table, const std::string& key,
                                            const std::vector<std::string>& cols,
                                            const std::string& where = "") {
        // Rows are keyed by the key columns, each followed by "/", as in "C/15/". The key must be
        // unique among the rows read, since a later row with the same key replaces the earlier
        // one.
        std::map<std::string, std::string> out;
        // The condition is appended as it stands, so it has to begin with a space and its own
        // WHERE.
        auto r = outside_.open_query("SELECT * FROM " + phys(table) + where);
        for (; !r->eof(); r->next()) {
            std::string line;
            for (const std::string& c : cols) {
                const auto v = r->value(c);
                // Numbers to 4 decimals; an empty text and a null read alike.
                line += c + "=" +
                        (v.is_null()   ? std::string()
                         : v.is_text() ? v.as_text()
                                       : Num_To_Text(Round_Num(4, Text_To_Num(v.as_text())))) +
                        "|";
            }
            std::string k;
            for (const std::string& part : Split_Key(key)) k += r->value(part).as_text() + "/";
            out[k] = line;
        }
        return out;
    }
    // Every column of the period's month, net bonus and activation rows and of the standings,
    // but S_SERIAL and the audit columns.
    std::map<std::string, std::string> period_rows(bool with_net_rows = true) {
        // The tables are read whole, not only the period's rows, so a run that touched A's row of
        // period 002 would show up as well.
        std::map<std::string, std::string> out;
        for (const char* table : {"DS_MONTH_CALC_DISTR_TBL", "DS_MONTH_DISTR_NET_BONUS_TBL",
                                  "DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL", "DS_DISTR_TBL"}) {
            // Lets a test compare the other tables after it has dropped this one.
            if (!with_net_rows && std::string(table) == "DS_MONTH_DISTR_NET_BONUS_TBL") continue;
            std::string sql = "SELECT * FROM " + phys(table);
            // This table has several rows for one distributor, so a fixed order is needed for the
            // row number in the key to mean the same row in two snapshots.
            if (std::string(table) == "DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL")
                sql += " ORDER BY DISTR_ID, PD_RATIO";
            auto r = outside_.open_query(sql);
            if (!r) continue;
            int n = 0;
            for (; !r->eof(); r->next(), ++n) {
                std::string line;
                for (const auto& column : r->columns()) {
                    const std::string& name = column.name;
                    // These columns may change from one run to the next without any figure
                    // changing. LAST_INV_DATE starts like an audit column but is business data, so
                    // it is kept.
                    if (name == "S_SERIAL" || name.rfind("ADD_", 0) == 0 ||
                        (name.rfind("LAST_", 0) == 0 && name != "LAST_INV_DATE") || name == "SENT")
                        continue;
                    line += name + "=" + r->value(name).as_text() + "|";
                }
                out[std::string(table) + "/" + r->value("DISTR_ID").as_text() + "/" +
                    (r->value("PERIOD_NO").is_null() ? "" : r->value("PERIOD_NO").as_text()) + "/" +
                    std::to_string(n)] = line;
            }
        }
        return out;
    }
    // Splits at commas and keeps empty parts, so a key without a comma comes back as a single
    // part.
    static std::vector<std::string> Split_Key(const std::string& key) {
        std::vector<std::string> parts;
        std::string part;
        for (const char c : key) {
            if (c == ',') {
                parts.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        parts.push_back(part);
        return parts;
    }
};

// The merchant's withholding is rounded as local amounts are (whole numbers here): 5.5 -> 6.
TEST_P(Month_Bonus_Run, WritesEveryHandComputedRowOfThePeriod) {
    ASSERT_EQ(Run_Month_Bonus_Calc(sid_, "", "003"), 0);
    // The names here and the arguments of the lambda below match by position. The loop reads one
    // value for each name, so a column added here without a value there would read past the array.
    const std::vector<std::string> cols{"GRP_BP",
                                        "TOTAL_BP",
                                        "GRP_COUNT",
                                        "PD_LEVEL_NO",
                                        "PD_BONUS",
                                        "PD_BONUS_ACTUAL",
                                        "EXP_PERCENT_AMOUNT",
                                        "TAX_AMOUNT",
                                        "TAX_RET_AMOUNT",
                                        "CATALOGS_DISCOUNT",
                                        "ACTIVATION_DEDUCTION",
                                        "DEDUCTIONS",
                                        "DIR_BONUS",
                                        "FIXED_DIR_BONUS",
                                        "SEPARATED_LEVEL",
                                        "DISTR_STATUS",
                                        "DISTR_TYPE_ID",
                                        "CURRENT_DISTR_TYPE_ID",
                                        "BONUS_STATUS",
                                        "PD_IS_SEPARATED",
                                        "YEAR_BONUS",
                                        "BV_LEVEL_01"};
    auto row = [&](const char* grp, const char* total, const char* count, const char* level,
                   const char* pd, const char* actual, const char* exp, const char* tax,
                   const char* ret, const char* cat, const char* act, const char* ded,
                   const char* dir, const char* fixed, const char* sep, const char* status,
                   const char* type, const char* cur, const char* bonus_status, const char* pd_sep,
                   const char* year, const char* gen1) {
        const char* v[] = {grp,  total, count,        level,  pd,   actual, exp, tax,
                           ret,  cat,   act,          ded,    dir,  fixed,  sep, status,
                           type, cur,   bonus_status, pd_sep, year, gen1};
        std::string line;
        for (std::size_t i = 0; i < cols.size(); ++i) line += cols[i] + "=" + v[i] + "|";
        return line;
    };
    // A PD bonus is the ratio on own plus TOTAL_BP, less what is paid below. E has 12% of 300 =
    // 36. C has 18% of 540 = 97.2, less 36, stored as 61. B has 21% of 1640 = 344.4, less 61, 36
    // and D's 12, stored as 235. A has 21% of 1750 = 367.5, less those 344, stored as 24. A's
    // GRP_BP is 1700 without the 640 below B, and his YEAR_BONUS is the 10 + 5 of period 002.
    const std::map<std::string, std::string> expected{
        {"A/", row("1060", "1700", "1", "3", "24", "24", "0", "4.3004", "0", "0", "30", "0",
                   "91.02", "100", "0", "A", "G", "D", "1", "1", "15", "1640")},
        {"B/", row("640", "640", "0", "3", "235", "235", "0", "10.7", "0", "0", "53.34", "40", "0",
                   "300", "1", "A", "G", "G", "0", "1", "0", "0")},
        {"C/", row("340", "340", "0", "2", "61", "61", "6", "0", "0", "10", "106.66", "0", "0", "0",
                   "2", "A", "", "", "0", "0", "0", "0")},
        {"D/", row("0", "0", "0", "1", "12", "12", "0", "0", "0", "5", "0", "0", "0", "0", "2", "A",
                   "", "", "0", "0", "0", "0")},
        {"E/", row("0", "0", "0", "1", "36", "36", "0", "0", "0", "5", "0", "0", "0", "0", "3", "A",
                   "", "", "0", "0", "0", "0")},
        {"F/", row("0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "30", "0", "0", "3", "A",
                   "", "", "1", "0", "0", "0")},
        {"G/", row("0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "R",
                   "", "", "1", "0", "0", "0")},
        {"H/", row("0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "I",
                   "", "", "1", "0", "0", "0")},
        {"K/", row("0", "0", "0", "1", "18", "18", "0", "0", "0", "5", "0", "0", "0", "0", "0", "A",
                   "", "", "0", "0", "0", "0")},
        {"M/", row("80", "80", "0", "2", "122", "122", "12", "0", "6", "10", "0", "0", "0", "0",
                   "0", "A", "", "", "0", "0", "0", "0")},
        {"N/", row("0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "C",
                   "", "", "1", "0", "0", "0")}};
    const auto month = rows("DS_MONTH_CALC_DISTR_TBL", "DISTR_ID", cols, " WHERE PERIOD_NO='003'");
    // The loop below looks only at expected distributors; the count is what catches an extra row,
    // such as one for X.
    EXPECT_EQ(month.size(), expected.size());
    for (const auto& [id, line] : expected)
        EXPECT_EQ(month.count(id) ? month.at(id) : "", line) << id;

    const auto standing = rows("DS_DISTR_TBL", "DISTR_ID",
                               {"DISTR_STATUS", "YEAR_STATUS", "CURRENT_DISTR_TYPE_ID",
                                "MAX_TYPE_LEVEL", "MAX_BONUS_RATIO", "SEPARATED_LEVEL"},
                               " WHERE DISTR_ID IN ('A','B','H','N','X')");
    // A's title level is that of "D", the title confirmed, and not of "G", which he only reached
    // in the month.
    EXPECT_EQ(standing.at("A/"),
              "DISTR_STATUS=A|YEAR_STATUS=AAA999999999|CURRENT_DISTR_TYPE_ID=D|"
              "MAX_TYPE_LEVEL=1|MAX_BONUS_RATIO=21|SEPARATED_LEVEL=0|");
    EXPECT_EQ(standing.at("B/"),
              "DISTR_STATUS=A|YEAR_STATUS=AAA999999999|CURRENT_DISTR_TYPE_ID=G|"
              "MAX_TYPE_LEVEL=2|MAX_BONUS_RATIO=21|SEPARATED_LEVEL=1|");
    EXPECT_EQ(standing.at("H/"),
              "DISTR_STATUS=I|YEAR_STATUS=AAI999999999|CURRENT_DISTR_TYPE_ID=|"
              "MAX_TYPE_LEVEL=0|MAX_BONUS_RATIO=0|SEPARATED_LEVEL=0|");
    EXPECT_EQ(standing.at("N/"),
              "DISTR_STATUS=C|YEAR_STATUS=99C999999999|CURRENT_DISTR_TYPE_ID=|"
              "MAX_TYPE_LEVEL=0|MAX_BONUS_RATIO=0|SEPARATED_LEVEL=1|");
    // The held distributor is neither loaded nor written.
    EXPECT_EQ(standing.at("X/"),
              "DISTR_STATUS=A|YEAR_STATUS=AA|CURRENT_DISTR_TYPE_ID=|"
              "MAX_TYPE_LEVEL=|MAX_BONUS_RATIO=|SEPARATED_LEVEL=|");
    EXPECT_EQ(
        rows("DS_DISTR_TBL", "DISTR_ID", {"YEAR_DISTR_TYPE"}, " WHERE DISTR_ID='B'").at("B/"),
        "YEAR_DISTR_TYPE=" +
            Join_Year_Distr_Type({"G", "G", "G", " ", " ", " ", " ", " ", " ", " ", " ", " "}) +
            "|");

    const auto shares = rows("DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL", "DISTR_ID,PD_RATIO",
                             {"FATHER_DISTR_ID", "ACTIVATION_DEDUCTION", "PERIOD_DATE"});
    // Each activation is split in three, and the last share takes the rounding rest: 100 gives
    // 33.33, 33.33 and 33.34. A share is charged to the first distributor, from the buyer upwards,
    // whose PD ratio reaches PD_RATIO. E at 12% passes his to C for 15 and 18 and to B for 21.
    // This gives the month rows their deductions: C 20 + 20 + 33.33 + 33.33 = 106.66, B 20 + 33.34
    // = 53.34, A 30.
    const std::map<std::string, std::string> expected_shares{
        {"A/15/", "FATHER_DISTR_ID=A|ACTIVATION_DEDUCTION=10|PERIOD_DATE=2026-03-01|"},
        {"A/18/", "FATHER_DISTR_ID=A|ACTIVATION_DEDUCTION=10|PERIOD_DATE=2026-03-01|"},
        {"A/21/", "FATHER_DISTR_ID=A|ACTIVATION_DEDUCTION=10|PERIOD_DATE=2026-03-01|"},
        {"C/15/", "FATHER_DISTR_ID=C|ACTIVATION_DEDUCTION=20|PERIOD_DATE=2026-03-01|"},
        {"C/18/", "FATHER_DISTR_ID=C|ACTIVATION_DEDUCTION=20|PERIOD_DATE=2026-03-01|"},
        {"C/21/", "FATHER_DISTR_ID=B|ACTIVATION_DEDUCTION=20|PERIOD_DATE=2026-03-01|"},
        {"E/15/", "FATHER_DISTR_ID=C|ACTIVATION_DEDUCTION=33.33|PERIOD_DATE=2026-03-01|"},
        {"E/18/", "FATHER_DISTR_ID=C|ACTIVATION_DEDUCTION=33.33|PERIOD_DATE=2026-03-01|"},
        {"E/21/", "FATHER_DISTR_ID=B|ACTIVATION_DEDUCTION=33.34|PERIOD_DATE=2026-03-01|"}};
    EXPECT_EQ(shares, expected_shares);

    const auto net = rows(
        "DS_MONTH_DISTR_NET_BONUS_TBL", "DISTR_ID",
        {"BONUS_TYPE", "TRANS_STATUS", "TRANS_AMOUNT", "BONUS_AMOUNT", "TAX_RET_AMOUNT", "ANAME"});
    auto net_row = [](const char* status, const char* trans, const char* bonus, const char* ret,
                      const std::string& note) {
        return std::string("BONUS_TYPE=1|TRANS_STATUS=") + status + "|TRANS_AMOUNT=" + trans +
               "|BONUS_AMOUNT=" + bonus + "|TAX_RET_AMOUNT=" + ret + "|ANAME=" + note + "|";
    };
    // The transfer is the bonus less activation, deductions, catalogs and tax, in whole numbers.
    // A: 24 + 91.02 = 115.02, less 30 and 4.3004, is 80.72, so 81; his fixed 100 is not part of
    // it. B: 235 less 53.34, 40 and 10.7 is 130.96, so 131. M: 122 less 12 is 110, less 10 is 100,
    // with the withholding 6 in its own column. A's status 1 comes with a note ending in the 100
    // personal points he lacks.
    const std::map<std::string, std::string> expected_net{
        {"A/", net_row("1", "81", "115.02", "0", "شخصية -  مطلوب عمل نقاط  = 100")},
        {"B/", net_row("0", "131", "235", "0", "")},
        {"D/", net_row("0", "7", "12", "0", "")},
        {"E/", net_row("0", "31", "36", "0", "")},
        {"K/", net_row("0", "13", "18", "0", "")},
        {"M/", net_row("0", "100", "110", "6", "")}};
    // Comparing whole maps also proves who has no row: C, whose 61 is used up by 6, 10 and 106.66,
    // and F, G, H and N, who earned nothing.
    EXPECT_EQ(net, expected_net);
}

// Guards the rule that a run works from the standing before the period, not from the one its own
// earlier run stored.
TEST_P(Month_Bonus_Run, ARerunOfThePeriodStartsFromTheSameStandingAndWritesTheSameRows) {
    ASSERT_EQ(Run_Month_Bonus_Calc(sid_, "", "003"), 0);
    const auto first = period_rows();
    ASSERT_FALSE(first.empty());
    // The first run raised B's title level to 2: a re-run still pays him the fixed bonus of the
    // title he first reached in this month, and its tax.
    // A standing is written again only where the stored one differs from the run's: B's,
    // spoilt between the runs; the others keep the last writer of the first run.
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") + " SET LAST_USER = 'OLD'");
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") +
                     " SET MAX_BONUS_RATIO = 3 WHERE DISTR_ID = 'B'");
    ASSERT_EQ(Run_Month_Bonus_Calc(sid_, "", "003"), 0);
    // The LAST_USER mark is left out of the snapshot, while B's MAX_BONUS_RATIO is in it, so this
    // also proves that the 3 was put back to 21.
    EXPECT_EQ(period_rows(), first);
    std::vector<std::string> rewritten;
    for (auto r = outside_.open_query("SELECT DISTR_ID FROM " + phys("DS_DISTR_TBL") +
                                      " WHERE LAST_USER <> 'OLD'");
         !r->eof(); r->next())
        rewritten.push_back(r->value("DISTR_ID").as_text());
    EXPECT_EQ(rewritten, std::vector<std::string>{"B"});
}

TEST_P(Month_Bonus_Run, AFailedWriteLeavesThePeriodAsItWas) {
    ASSERT_EQ(Run_Month_Bonus_Calc(sid_, "", "003"), 0);
    // Taken without the net bonus rows, because that table no longer exists when the second
    // snapshot is read.
    const auto first = period_rows(false);
    // Other points, and the last write of the run (the net bonus rows) fails.
    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET TOTAL_BP = 900, TOTAL_BV = 900");
    outside_.execute("DROP TABLE " + phys("DS_MONTH_DISTR_NET_BONUS_TBL"));
    EXPECT_NE(Run_Month_Bonus_Calc(sid_, "", "003"), 0);
    // With 900 points on every invoice the month rows would come out different, so equality means
    // that the writes made before the failing one were undone.
    EXPECT_EQ(period_rows(false), first);
}

TEST_P(Month_Bonus_Run, TheInMemoryCalculationFillsTheCallersListAndWritesNothing) {
    // The in-memory calculation reads the period points that stand.
    ASSERT_EQ(Rebuild_Period_BP_BV(sid_, "", "003"), 0);
    c_distr_buffer_owning_list list;
    // The last argument chooses whether rows are saved: '0' keeps the result in the list, '1' also
    // writes month rows.
    ASSERT_EQ(Calc_Distr_Month_In_Buffer(sid_, "B", "003", list, '0'), 0);
    // B's downline and a record for his sponsor, which was not loaded.
    ASSERT_EQ(list.count(), 6);
    const C_Distr_Buffer* b = list.get_distr("B");
    ASSERT_NE(b, nullptr);
    // Leaves out B's own 1000, as in his month row: C 200, E 300, F 40 and D 100.
    EXPECT_EQ(b->Total_BP, 640);
    EXPECT_EQ(b->Grp_BP, 640);
    EXPECT_EQ(b->PD_Bonus_Amount, 235);
    EXPECT_EQ(b->Fixed_Dir_Bonus_Amount, 300);
    EXPECT_EQ(b->Current_Distr_Type, "G");
    // Deductions by their date in the period, void ones left out.
    EXPECT_EQ(b->distr_deduction, 47);
    EXPECT_EQ(b->Sons.count(), 2);
    ASSERT_NE(b->Sponsor, nullptr);
    EXPECT_EQ(b->Sponsor->Distr_Id, "A");
    // The root's figures stay out of his sponsor's record; no levels are marked.
    EXPECT_EQ(b->Sponsor->Grp_BP, 0);
    EXPECT_EQ(b->Sponsor->Total_BP, 0);
    EXPECT_EQ(list.get_distr("E")->Sponsor_Separted_Level, 0);
    EXPECT_EQ(list.get_distr("E")->Sponsor, list.get_distr("C"));
    // The period has to be named here, since tree() itself inserts a row of period 002 for A.
    EXPECT_EQ(count("DS_MONTH_CALC_DISTR_TBL", "PERIOD_NO='003'"), 0);
    EXPECT_EQ(count("DS_DISTR_TBL", "MAX_TYPE_LEVEL IS NOT NULL"), 0);

    // The report's fields: the entitlement step did not run there.
    O_Flds flds;
    Distr_Month_Report_Flds("003", *b, flds);
    // The month run stores 0 for the same distributor, so this field must not be read as his
    // entitlement after an in-memory calculation.
    EXPECT_EQ(flds.get_text("BONUS_STATUS"), "1");
    EXPECT_EQ(flds.get_num("PD_BONUS"), 235);
    EXPECT_EQ(flds.get_text("CURRENT_DISTR_TYPE_ID"), "G");
    EXPECT_EQ(flds.get_text("DISTR_ID"), "B");
    EXPECT_EQ(flds.get_text("PERIOD_NO"), "003");
    EXPECT_EQ(flds.get_num("MAX_TYPE_LEVEL"), 2);
}

// The period points are not rebuilt first here, so the test looks at row counts and levels and not
// at amounts.
TEST_P(Month_Bonus_Run, TheInMemoryCalculationSavesTheRootsLevelAndBelowWhenAsked) {
    c_distr_buffer_owning_list list;
    ASSERT_EQ(Calc_Distr_Month_In_Buffer(sid_, "C", "003", list, '1'), 0);
    // C, E and F. The record made for C's sponsor B is in the list but must not be saved.
    EXPECT_EQ(count("DS_MONTH_CALC_DISTR_TBL", "PERIOD_NO='003'"), 3);
    // E and F, at the same level 3 that the full run gives them, although the calculation starts
    // at C.
    EXPECT_EQ(count("DS_MONTH_CALC_DISTR_TBL", "PERIOD_NO='003' AND SEPARATED_LEVEL=3"), 2);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL"), 0);
}

TEST_P(Month_Bonus_Run, TheInMemoryCalculationTracesItsRecordCountAndSize) {
    ASSERT_EQ(Rebuild_Period_BP_BV(sid_, "", "003"), 0);
    Text_Lines lines{"earlier line"};
    c_ds_calc_bonus engine(sid_, "003");
    // The engine keeps a pointer to the caller's lines, so they must outlive it; they are declared
    // first for that reason.
    engine.f_show_string_list = &lines;
    // Asks for one appended line. The engine clears the flag after writing, and later calculations
    // then overwrite that line.
    engine.f_new_line = true;
    c_distr_buffer_owning_list list;
    ASSERT_EQ(engine.Calc_Distr_Month_From_Level("B", '0', list), 0);
    // Rows E, F, C, D, B: their records and their sponsors' C, B and A, six in all.
    std::size_t size = 0;
    // The size is added up from the engine's own records rather than written as a number, because
    // record sizes differ between platforms and with the fields of the record.
    for (int i = 0; i < engine.Tree().Count(); ++i) size += engine.Tree().Record_Bytes(i);
    const std::string line = "Line no 2 -- Distr Count 6 ---  Memory Size " + std::to_string(size);
    EXPECT_EQ(lines.text(), "earlier line\r\n" + line + "\r\n");
    EXPECT_FALSE(engine.f_new_line);
    // Without a new line asked for, the last line is replaced; the month run writes none.
    lines.set_line(1, "replaced");
    c_distr_buffer_owning_list again;
    ASSERT_EQ(engine.Calc_Distr_Month_From_Level("B", '0', again), 0);
    EXPECT_EQ(lines.text(), "earlier line\r\n" + line + "\r\n");
    ASSERT_EQ(Run_Month_Bonus_Calc(sid_, "", "003", &lines), 0);
    // Still the first line and the trace, so the month run added nothing although it was given the
    // list.
    EXPECT_EQ(lines.count(), 2);
}

TEST_P(Month_Bonus_Run, TheEngineLoadsTheTaxBracketsWhereTheCountryIsIndia) {
    auto bracket = [&](const char* group, const char* counter, const char* to, const char* pc) {
        insert_row("DS_TAX_GROUP_DETAIL_TBL", {{"DS_TAX_GROUP", group},
                                               {"COUNTER", counter},
                                               {"TO_AMOUNT", to},
                                               {"TAX_PERCENT", pc}});
    };
    // Inserted out of order on purpose: the table must come back sorted by group and then by
    // counter, as the expected text has it.
    bracket("G", "2", "3000", "10");
    bracket("G", "1", "1000", "0");
    bracket("A", "1", "500", "5");
    auto loaded = [](const c_ds_calc_bonus& engine) {
        std::string text;
        for (const t_ds_tax_grp_rec& b : engine.tax_grp_table)
            text +=
                b.tax_grp + ":" + Num_To_Text(b.to_amount) + ":" + Num_To_Text(b.tax_percent) + ";";
        return text;
    };
    const std::string india = "A:500:5;G:1000:0;G:3000:10;";
    // One engine through every case: each calculation loads the table anew.
    c_ds_calc_bonus engine(sid_, "003");
    struct Case {
        const char* country;  // nullptr: no parameter row
        bool month_run;
        std::string expected;
    };
    // The order of the cases matters. "EGY" follows "IND" to show that brackets from the
    // calculation before are cleared, and the last case starts from that empty table to show that
    // the in-memory calculation loads them too.
    for (const Case& c : {Case{nullptr, true, ""}, Case{"IND", true, india}, Case{"EGY", true, ""},
                          Case{"IND", false, india}}) {
        // Removes the row of the case before, so that the country is set once or not at all.
        outside_.execute("DELETE FROM " + phys("S_PARAM_TBL") + " WHERE PARAM_ID='DS_COUNTRY'");
        if (c.country != nullptr) param("DS_COUNTRY", "NO", c.country);
        c_distr_buffer_owning_list list;
        ASSERT_EQ(c.month_run ? engine.calc_bonus("")
                              : engine.Calc_Distr_Month_From_Level("B", '0', list),
                  0);
        EXPECT_EQ(loaded(engine), c.expected) << (c.country ? c.country : "none") << c.month_run;
    }
}

// Every test above runs once for each database, which is why the helpers bring numbers to one text
// form before comparing.
INSTANTIATE_TEST_SUITE_P(Backends, Month_Bonus_Run, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
