// The distributor bonus report ("Q_DS_DISTR_BONUS") run from its query form offscreen on SQLite
// for a root with 10,000 distributors below him: April calculated in memory for his group (the
// calculation not stored: the run must leave the database as it found it), every row printed
// (category "Print All", zero rows kept). Beside it the raw way: the same root's group read from
// March's stored month rows into a plain list through a connection of the bench's own. Target:
// the report under 10 s.
// The company: the root's group, a bushy tree of 10,000 (each below a random earlier one) and a
// second top with 2,000 below him; March stored for everyone; April's points for seven in ten.
// Both ways' numbers of rows are checked once before the timed runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/query_form_bench.h"
#include "data/fiscal_periods.h"
#include "directsales/kernel/icode.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_pages.h"

namespace qzv {
namespace {

using bench::Bench_Failed;
using bench::Run_Report;
using bench::Set_Criterion;

constexpr int group_size = 10000;  // below the root
constexpr int other_size = 2000;   // below the second top

std::string Id_Of(int top, int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%05d", top, i);
    return text;
}

// A row of the raw way's list: the distributor and his stored figures of the month.
struct Raw_Row {
    std::string distr_id, icode, aname, lname, sponsor_id, telephone, status;
    int level = 0;
    double personal_bp = 0, personal_bv = 0, grp_bp = 0, grp_bv = 0, total_bp = 0, total_bv = 0;
    double grp_count = 0, ratio = 0, pd_bonus = 0, pd_actual = 0, dir = 0, gold = 0, saphire = 0;
    double diamond = 0, fixed = 0, exp_fixed = 0, exp_percent = 0, tax = 0;
};

class World : public bench::Query_Form_World {
public:
    World() : Query_Form_World("qzv_distr_bonus_report_bench") {
        for (const char* module : {"SA", "DS"}) {
            o_periods_basic* periods = Get_Comp_Periods(sid, module);
            if (periods == nullptr) Bench_Failed("periods");
            periods->set_Year_Start("2026-01-01");
            periods->set_Periods_per_Year(12);
            periods->set_Start_Open(1);
            periods->set_First_Open(1);
            periods->set_Last_Open(12);
        }
        raw.begin();
        Add_Plan();
        Add_Tree(1, group_size);
        Add_Tree(2, other_size);
        raw.commit();
    }

    // PD levels on the group's points: 6%, 12% and 21%.
    void Add_Plan() {
        const char* levels[3][4] = {{"1", "100", "999", "6"},
                                    {"2", "1000", "4999", "12"},
                                    {"3", "5000", "999999999", "21"}};
        for (const auto& l : levels)
            raw.execute("INSERT INTO " + phys("DS_BP_BONUS_TBL") +
                            " (LEVEL_ID, FROM_BP, TO_BP, BONUS_RATIO, MIN_PERSONAL_BP) VALUES (:L, "
                            ":F, :T, :R, 0)",
                        {{"L", l[0]}, {"F", l[1]}, {"T", l[2]}, {"R", l[3]}});
        raw.execute("INSERT INTO " + phys("DS_DISTR_TYPE_TBL") +
                    " (DISTR_TYPE_ID, DISTR_LEVEL) VALUES ('T', 1)");
    }

    // The top `top` (tree code "0<top>001") with `size` below him, each below a random earlier
    // one; March's stored row for everyone, April's points for seven in ten.
    void Add_Tree(int top, int size) {
        std::mt19937 random(static_cast<unsigned>(top));
        std::vector<int> sponsor(size + 1, -1), level(size + 1, 1), sons(size + 1, 0);
        std::vector<std::string> icode(size + 1);
        icode[0] = Make_ICode("", 1, std::to_string(top));
        for (int i = 1; i <= size; ++i) {
            sponsor[i] = static_cast<int>(random() % static_cast<unsigned>(i));
            level[i] = level[sponsor[i]] + 1;
            icode[i] = Make_ICode(icode[sponsor[i]], ++sons[sponsor[i]], "1");
        }
        for (int i = 0; i <= size; ++i) {
            const std::string id = Id_Of(top, i);
            raw.execute("INSERT INTO " + phys("DS_DISTR_TBL") +
                            " (S_SERIAL, DISTR_ID, SPONSOR_ID, DISTR_LEVEL, ICODE, DISTR_STATUS, "
                            "YEAR_STATUS, JOIN_DATE, LAST_INV_DATE, HELD, ANAME, LNAME, TELEPHONE) "
                            "VALUES (:R, :K, :S, :L, :I, 'A', 'AA', '2025-01-01', '2026-03-20', "
                            "'0', :N, :N, :P)",
                        {{"R", "B" + id},
                         {"K", id},
                         {"S", sponsor[i] < 0 ? std::string() : Id_Of(top, sponsor[i])},
                         {"L", level[i]},
                         {"I", icode[i]},
                         {"N", "Distributor " + id},
                         {"P", "0100" + id}});
            const int bp = 10 + static_cast<int>(random() % 300);
            raw.execute("INSERT INTO " + phys("DS_MONTH_CALC_DISTR_TBL") +
                            " (DISTR_ID, PERIOD_NO, PERSONAL_BP, PERSONAL_BV, GRP_BP, GRP_BV, "
                            "TOTAL_BP, TOTAL_BV, GRP_COUNT, PD_BONUS_RATIO, PD_BONUS, "
                            "PD_BONUS_ACTUAL) VALUES (:K, '003', :B, :B, :G, :G, :G, :G, 1, 6, "
                            ":D, :D)",
                        {{"K", id}, {"B", bp}, {"G", bp * 3}, {"D", bp * 6 / 100.0}});
            if (random() % 10 < 7)
                raw.execute("INSERT INTO " + phys("DS_DISTR_PERIOD_TBL") +
                                " (DISTR_ID, PERIOD_NO, BP, BV) VALUES (:K, '004', :B, :B)",
                            {{"K", id}, {"B", 10 + static_cast<int>(random() % 300)}});
        }
    }

    // Changes committed to the file by any other connection since the last asking.
    long long Data_Version() {
        return raw.open_query("PRAGMA data_version")->value(0).as_integer();
    }
    long long Stored_April_Rows() {
        return raw
            .open_query("SELECT COUNT(*) FROM " + phys("DS_MONTH_CALC_DISTR_TBL") +
                        " WHERE PERIOD_NO = '004'")
            ->value(0)
            .as_integer();
    }

    // The raw way: the root's group with March's stored figures, in tree order.
    std::vector<Raw_Row> Raw_Group() {
        std::vector<Raw_Row> rows;
        rows.reserve(group_size + 1);
        auto result = raw.open_query(
            "SELECT B.DISTR_ID, B.ICODE, B.ANAME, B.LNAME, B.SPONSOR_ID, B.TELEPHONE, "
            "B.DISTR_STATUS, B.DISTR_LEVEL, A.PERSONAL_BP, A.PERSONAL_BV, "
            "A.GRP_BP + A.PERSONAL_BP, A.GRP_BV + A.PERSONAL_BV, A.TOTAL_BP + A.PERSONAL_BP, "
            "A.TOTAL_BV + A.PERSONAL_BV, A.GRP_COUNT, A.PD_BONUS_RATIO, A.PD_BONUS, "
            "A.PD_BONUS_ACTUAL, A.DIR_BONUS, A.GOLD_BONUS, A.SAPHIRE_BONUS, A.DIAMOND_BONUS, "
            "A.FIXED_DIR_BONUS, A.EXP_FIXED_AMOUNT, A.EXP_PERCENT_AMOUNT, A.TAX_AMOUNT FROM " +
                phys("DS_DISTR_TBL") + " B LEFT OUTER JOIN " + phys("DS_MONTH_CALC_DISTR_TBL") +
                " A ON (B.DISTR_ID = A.DISTR_ID AND A.PERIOD_NO = '003') WHERE (B.HELD = '0' OR "
                "B.HELD IS NULL) AND B.ICODE LIKE :I ORDER BY B.ICODE, B.DISTR_ID, B.DISTR_LEVEL",
            {{"I", Root_ICode() + "%"}}, plat::Db_Read::forward_only);
        for (; !result->eof(); result->next()) {
            Raw_Row& r = rows.emplace_back();
            std::string* texts[] = {&r.distr_id,   &r.icode,     &r.aname, &r.lname,
                                    &r.sponsor_id, &r.telephone, &r.status};
            std::size_t c = 0;
            for (std::string* t : texts) *t = result->value(c++).as_text();
            r.level = static_cast<int>(result->value(c++).as_integer());
            double* numbers[] = {&r.personal_bp, &r.personal_bv, &r.grp_bp,    &r.grp_bv,
                                 &r.total_bp,    &r.total_bv,    &r.grp_count, &r.ratio,
                                 &r.pd_bonus,    &r.pd_actual,   &r.dir,       &r.gold,
                                 &r.saphire,     &r.diamond,     &r.fixed,     &r.exp_fixed,
                                 &r.exp_percent, &r.tax};
            for (double* n : numbers) *n = static_cast<double>(result->value(c++).as_number());
        }
        return rows;
    }
    std::string Root_ICode() const { return Make_ICode("", 1, "1"); }
};

World& The_World() { return bench::Lazy_World<World>::get(); }

// The distributors whose codes the report printed.
std::size_t Printed_Distrs(const TQ_Declared_Pair& form) {
    const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
    const O_Report& pages = *report->Form_Report();
    std::set<std::string> ids;
    for (int p = 0; p < pages.PageCount(); ++p) {
        const O_Rep_Page* page = pages.Pages().Get_Item(p);
        for (int i = 0; i < page->Element_Count(); ++i) {
            const O_Element* e = page->Get_Element(i);
            // The empty cells of the rows that fill a page are no distributors.
            if (e->Element_Parent == epColumnData && e->Parent_Id() == "DISTR_ID_COL" &&
                !e->Latin_Value().AsText().empty())
                ids.insert(e->Latin_Value().AsText());
        }
    }
    return ids.size();
}

// The form for the root, April calculated in memory, every row printed; a first run checks the
// rows and that nothing was written.
TQ_Declared_Pair& Bonus_Form(World& world) {
    static TQ_Declared_Pair* form = nullptr;
    if (form != nullptr) return *form;
    form = &world.Form("Q_DS_DISTR_BONUS");
    Set_Criterion(*form, "PERIOD_NO", "004");
    Set_Criterion(*form, "DISTR_ID", Id_Of(1, 0));
    if (form->Criteria("DISTR_ID")->DoValidate() != Logic_True) Bench_Failed("root refused");
    if (form->Criteria_Text("CALC_IN_BUFFER") != "1") Bench_Failed("April is stored");
    Set_Criterion(*form, "REP_STATUS", "3");
    Set_Criterion(*form, "IGNORE_ZERO_DATA", "0");
    const long long version = world.Data_Version();
    Run_Report(*form);
    if (world.Data_Version() != version || world.Stored_April_Rows() != 0)
        Bench_Failed("the in-memory calculation wrote to the database");
    if (const std::size_t n = Printed_Distrs(*form); n != group_size + 1)
        Bench_Failed("printed distributors " + std::to_string(n));
    if (const std::size_t n = world.Raw_Group().size(); n != group_size + 1)
        Bench_Failed("raw rows " + std::to_string(n));
    return *form;
}

void BM_Bonus_Report_In_Memory(benchmark::State& state) {
    World& world = The_World();
    TQ_Declared_Pair& form = Bonus_Form(world);
    const long long version = world.Data_Version();
    for (auto _ : state) benchmark::DoNotOptimize(Run_Report(form));
    if (world.Data_Version() != version || world.Stored_April_Rows() != 0)
        state.SkipWithError("the in-memory calculation wrote to the database");
    state.SetItemsProcessed(state.iterations() * (group_size + 1));
}
BENCHMARK(BM_Bonus_Report_In_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Stored_Group_Raw(benchmark::State& state) {
    World& world = The_World();
    for (auto _ : state) benchmark::DoNotOptimize(world.Raw_Group());
    state.SetItemsProcessed(state.iterations() * (group_size + 1));
}
BENCHMARK(BM_Stored_Group_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qzv

int main(int argc, char** argv) {
    return qzv::bench::Query_Form_Bench_Main(
        argc, argv, {{"bonus report over raw", "BM_Bonus_Report_In_Memory", "BM_Stored_Group_Raw"}},
        [] { qzv::bench::Lazy_World<qzv::World>::end(); });
}
