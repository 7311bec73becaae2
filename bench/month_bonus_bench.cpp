// The monthly bonus run over a generated company on SQLite: N distributors (1,000,000 unless
// QZV_BONUS_BENCH_DISTRS says otherwise) in a tree with a random bushy part, one sponsor with a
// twentieth of them as sons and a chain a tenth of them deep (100,000 at most), 1 to 5 invoices
// of March 2026 for each active distributor (BP, BV, activation amounts), and a plan of 6 PD
// levels and 5 titles. The data is made once, before the timed runs.
//
// - The in-memory pass (link, walk, entitlement, activation) on records built from the
//   generated rows, beside a bare roll-up of the same rows in plain arrays (parent index,
//   personal BP, each sum added into the parent's in the same order). Its counter
//   heap_B_per_distr is the peak of the heap the records, the id index and the links take,
//   from the first record added to the end of the pass, per distributor.
// - The month run end to end (points, load, calculation, writes), beside a raw run through the
//   SQLite C API: the same points statement, the same load query read row by row, a bare
//   roll-up, and the same month rows, activation and net rows written through statements
//   prepared once. Both write a distributor's standing only when it changed: the bare roll-up
//   changes none, and neither does the system's re-run of a period (the first run of the
//   bench's company rewrites every standing). The system's rows are summed after each run (counter
//   checksum); a run whose sums differ from the first run's fails.
// Ratios: pass over roll-up, month run over raw run. Under tools/test_mariadb.sh the company is
// stored on the private server and the month run is timed there (the raw run, SQLite's C API,
// is then skipped); a smaller N keeps the making of the data short there. With
// QZV_BONUS_BENCH_PHASES set, both runs and the pass report the ms of each of their phases as
// counters.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "bench/raw_sqlite_db.h"
#include "bonus/activation_deductions.h"
#include "bonus/bonus_amounts.h"
#include "bonus/calc_bonus.h"
#include "bonus/month_load.h"
#include "bonus/month_results.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/record_writes.h"
#include "data/startup.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "directsales/kernel/distr_status.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/sa_params.h"
#include "platform/component/component.h"
#include "platform/db/db_connection.h"

// ---- The heap in use, counted through the global operator new and delete.
namespace {
// Bytes now held through operator new, and the highest value that sum has reached since heap_peak
// was last set. Both are constant-initialized, so allocations made by the constructors of other
// globals already find them ready.
std::atomic<long long> heap_live{0}, heap_peak{0};

// Adds the block's usable size, which can be larger than the size asked for. Counted_Delete
// subtracts the same measure, so the live count returns to where it was once a block is freed.
void Count_Alloc(void* p) {
    // fetch_add gives the value from before the addition, so the size is added once more to get
    // the live count that includes this block.
    const long long now = heap_live.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                          static_cast<long long>(malloc_usable_size(p));
    long long peak = heap_peak.load();
    // A failed exchange reloads peak with the value another thread stored, and the loop ends as
    // soon as that value is at least now. A higher peak is thus not overwritten by a lower one.
    while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
    }
}
void* Counted_New(std::size_t n) {
    // operator new must give a non-null pointer even for zero bytes, while malloc(0) may return
    // null, which the next line would take for a lack of memory. So one byte is asked for.
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    Count_Alloc(p);
    return p;
}
void Counted_Delete(void* p) noexcept {
    if (p == nullptr) return;
    // The size has to be read before free, since the pointer may not be used afterwards.
    heap_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
}  // namespace

// These replace the global operators for the whole program. The array and sized forms go through
// the same two functions, so a block is counted out whichever of these forms frees it. Memory
// taken straight from malloc, as SQLite's C code does by default, is not in the count.
void* operator new(std::size_t n) { return Counted_New(n); }
void* operator new[](std::size_t n) { return Counted_New(n); }
void operator delete(void* p) noexcept { Counted_Delete(p); }
void operator delete[](void* p) noexcept { Counted_Delete(p); }
void operator delete(void* p, std::size_t) noexcept { Counted_Delete(p); }
void operator delete[](void* p, std::size_t) noexcept { Counted_Delete(p); }

using namespace qzv;

namespace {

// The SQL of Store_Company, Results_Checksum and Raw_Run spells this period out as '003' and as
// dates of March 2026. A change of the number here has to be made in those texts too.
constexpr int period_no = 3;  // March 2026

// Read once and then kept, so that the data, the arrays and the per-distributor counters use the
// same N. atoi gives 0 for text that is not a number, and a value below 100 falls back to the
// default: "50000" gives 50000, "99" gives 1000000. At the least N of 100, the fan has 5 rows and
// the chain 10.
int Distr_Count() {
    static const int n = [] {
        const char* given = std::getenv("QZV_BONUS_BENCH_DISTRS");
        const int value = given != nullptr ? std::atoi(given) : 0;
        return value >= 100 ? value : 1000000;
    }();
    return n;
}

// Eight digits with leading zeros, so row 42 is D00000042 and the ids sort as text in the order of
// the rows. The buffer also holds the longest int.
std::string Id_Of(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "D%08d", i);
    return text;
}

// The time of each phase of a run, in ms, when QZV_BONUS_BENCH_PHASES is set (the month run's
// phases are its progress captions, read through a display installed for the run).
bool Phases_Wanted() {
    static const bool wanted = std::getenv("QZV_BONUS_BENCH_PHASES") != nullptr;
    return wanted;
}
// A stopwatch with one running phase at a time. An empty name_ means that nothing runs, so Stop
// can be called twice or without a Start. Time adds up per name: a phase that comes back, in the
// same run or in a later one, goes into the same entry.
class Phase_Clock {
public:
    void Start(std::string name) {
        // Starting a phase ends the one before it, so callers mark only the beginnings and make
        // one Stop at the end.
        Stop();
        name_ = std::move(name);
        from_ = std::chrono::steady_clock::now();
    }
    void Stop() {
        if (name_.empty()) return;
        ms[name_] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from_)
                .count();
        name_.clear();
    }
    // Turns the totals into a mean per run; runs is the number of iterations whose phases were
    // added up.
    void Report(benchmark::State& state, std::size_t runs) {
        for (const auto& [name, total] : ms) state.counters[name + "_ms"] = total / runs;
    }
    std::map<std::string, double> ms;

private:
    std::string name_;
    std::chrono::steady_clock::time_point from_;
};
// Turns each first-line caption of the month run into the start of a phase. The clock is held by
// reference and has to outlive the display, so BM_Month_Run declares it first.
class Phase_Display : public DS_Progress_Display {
public:
    explicit Phase_Display(Phase_Clock& clock) : clock_(clock) {}
    void Cap1(std::string_view, std::string_view l_text) override {
        std::string name;
        // Only letters are kept, so the name can serve as a counter name and captions that differ
        // just in digits or punctuation add up in one phase. A caption without letters leaves the
        // name empty: it ends the phase before it and starts none. The cast is needed because
        // isalpha is undefined for negative char values.
        for (const char c : l_text)
            if (std::isalpha(static_cast<unsigned char>(c))) name += c;
        clock_.Start(name);
    }
    void Cap2(std::string_view, std::string_view) override {}
    void Language(T_Language) override {}
    void Reset() override {}

private:
    Phase_Clock& clock_;
};

// The generated company: sponsors come before their sons.
struct Company {
    std::vector<std::int32_t> sponsor;  // -1 for a top
    std::vector<std::int32_t> level;
    std::vector<double> bp, bv, activation;  // the month's sums of his invoices
    std::vector<char> active;
};

// Built on the first call and shared afterwards by the stored rows and the in-memory records, so
// both describe the same people and sums.
const Company& The_Company() {
    static const Company company = [] {
        const int n = Distr_Count();
        Company c;
        c.sponsor.assign(n, -1);
        c.level.assign(n, 1);
        c.bp.assign(n, 0);
        c.bv.assign(n, 0);
        c.activation.assign(n, 0);
        c.active.assign(n, 0);
        // A fixed seed, so a given N yields the same company in each process. The draws are taken
        // in sequence: one more or one less shifts all the data drawn after it.
        std::mt19937_64 random(97);
        // For N = 1,000,000 the fan is rows 1 to 50000 and the chain rows 50001 to 150000. Row 1
        // has level 2, row 50001 level 3, and the end of the chain level 100002. The bushy part
        // starts at row 150001, and its first top is row 200000.
        const int fan = n / 20;
        const int chain = std::min(n / 10, 100000);
        // Row 0 a top; rows 1 .. fan the sons of row 0 (the fat fan-out); then the chain below
        // row 1; then the bushy part, each below a random earlier row (some tops among them).
        for (int i = 1; i < n; ++i) {
            if (i <= fan)
                c.sponsor[i] = 0;
            else if (i <= fan + chain)
                c.sponsor[i] = i == fan + 1 ? 1 : i - 1;
            else if (i % 50000 == 0)
                c.sponsor[i] = -1;
            else
                c.sponsor[i] = static_cast<std::int32_t>(random() % static_cast<unsigned>(i));
            // A sponsor has a lower row number than his sons, so his level is already final here
            // and one forward pass is enough. A top keeps the level 1 it was assigned.
            if (c.sponsor[i] >= 0) c.level[i] = c.level[c.sponsor[i]] + 1;
        }
        for (int i = 0; i < n; ++i) {
            // About seven in ten are active. The others keep sums of zero, and Store_Company
            // writes no invoices for them.
            c.active[i] = random() % 10 < 7;
            if (!c.active[i]) continue;
            const int invoices = 1 + static_cast<int>(random() % 5);
            for (int k = 0; k < invoices; ++k) {
                // Each invoice brings 10 to 309 BP and one and a half times that in BV; about one
                // in five also adds 30 to 119 to the activation amount.
                const double bp = 10 + static_cast<double>(random() % 300);
                c.bp[i] += bp;
                c.bv[i] += bp * 1.5;
                if (random() % 5 == 0) c.activation[i] += 30 + static_cast<double>(random() % 90);
            }
        }
        return c;
    }();
    return company;
}

// The invoices of a distributor, made again from the same numbers as his sums: one row each
// time (sums split over 1 to 5 rows).
int Invoice_Count(int i) { return 1 + i % 5; }

// The system's database with the plan, the distributors and their invoices.
class World {
public:
    // The order matters: the session comes before the database, the periods and the plan before
    // the engine that loads them, and the parameters and the period before the records, whose
    // month status is worked out from both. A step that reports failure aborts the process, as
    // there would be nothing valid to time.
    World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_month_bonus_bench");
        file = folder + "distr.sqlite";
        server = bench::Make_Engine_Bench_Database(sid, folder, "month_bonus", raw);
        bench::Set_Monthly_Periods_2026(sid);
        Store_Plan();
        Store_Company();
        // Loaded once with the stored plan and then kept, so that Pass can take the plan from it
        // without loading it inside the timed part.
        engine = std::make_unique<c_ds_calc_bonus>(sid, std::to_string(period_no));
        engine->ds_create_calc_classes();
        if (engine->DS_Load_General_Calc_Data() != 0) std::abort();
        plat::Owned<TC_SA_Params> sa(plat::Make<TC_SA_Params>(nullptr, sid));
        sa->Load_Parameters();
        params = Read_Bonus_Params(*sa);
        if (!Read_Bonus_Period(sid, std::to_string(period_no), period)) std::abort();
        Make_Roll_Up_Arrays();
    }
    // The connections are closed and the engine and module state let go before the folder with the
    // database file is removed.
    ~World() {
        raw.close();
        engine.reset();
        DS_Module_State_End();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // Writes one row through the system's own insert on the session, with each value given as
    // text. The plan goes this way; the far more numerous company rows go through raw.
    void Row(const char* table, const std::vector<std::pair<const char*, std::string>>& cols) {
        O_Flds flds;
        for (const auto& [name, value] : cols) flds.Add_Text_Fld(name, value);
        if (Insert_System_Row(sid, *Get_Sys_DB_Info(sid), table, flds) != 0) std::abort();
    }

    void Store_Plan() {
        Row("S_PARAM_TBL", {{"PARAM_ID", "SA_MIN_RECRUIT_BP"},
                            {"PARAM_VAL", "20"},
                            {"COMP_NO", "001"},
                            {"USER_NO", "NO"}});
        // PD levels on the group's BP: 6% .. 21%, the two highest with qualifications.
        const char* levels[6][6] = {{"1", "100", "999", "6", "0", ""},
                                    {"2", "1000", "2999", "9", "0", ""},
                                    {"3", "3000", "9999", "12", "0", ""},
                                    {"4", "10000", "29999", "15", "5", "QP"},
                                    {"5", "30000", "99999", "18", "5", "QP"},
                                    {"6", "100000", "999999999", "21", "10", "QT"}};
        // The last column names the qualification group: empty for levels 1 to 3, QP for 4 and 5,
        // QT for 6. The BP bands join up for whole amounts, so a group of 3500 lies in the third
        // band, at 12.
        for (const auto& l : levels)
            Row("DS_BP_BONUS_TBL", {{"LEVEL_ID", l[0]},
                                    {"FROM_BP", l[1]},
                                    {"TO_BP", l[2]},
                                    {"BONUS_RATIO", l[3]},
                                    {"EXP_PERCENT", l[4]},
                                    {"MIN_PERSONAL_BP", "50"},
                                    {"MIN_NEW_DISTR", "1"},
                                    {"MIN_NEW_DISTR_BP", "50"},
                                    {"QUAL_GRP_ID", l[5]},
                                    {"TAX_PERCENT", "2"}});
        const char* units[3][5] = {{"UP", "0", "50", "100000", "100"},
                                   {"UG", "2", "10000", "999999999", "20000"},
                                   {"UR", "3", "1", "1000", "1"}};
        for (const auto& u : units)
            Row("DS_QUAL_UNIT_TBL", {{"QUAL_UNIT_ID", u[0]},
                                     {"QUAL_CAT", u[1]},
                                     {"MIN_BP", u[2]},
                                     {"MAX_BP", u[3]},
                                     {"AMOUNT", u[4]},
                                     {"GRP_COUNT", "0"}});
        Qual_Group("QP", "1", {"UR", "UP"});
        Qual_Group("QT", "0", {"UP", "UG"});
        // Five titles: two director ranks, gold, saphire and diamond.
        const char* titles[5][4] = {{"D1", "1", "DIR_RATIO", "100"},
                                    {"D2", "2", "DIR_RATIO", "200"},
                                    {"G", "3", "GOLD_RATIO", "300"},
                                    {"S", "4", "SAPHIRE_RATIO", "400"},
                                    {"M", "5", "DIAMOND_RATIO", "500"}};
        for (const auto& t : titles) {
            // The third entry is the name of the column that takes the title's ratio, and the
            // ratio is 2 plus the title's level: D1 gets 3 and D2 gets 4, both in DIR_RATIO, G
            // gets 5, S 6 and M 7.
            Row("DS_DISTR_TYPE_TBL", {{"DISTR_TYPE_ID", t[0]},
                                      {"DISTR_LEVEL", t[1]},
                                      {"QUAL_GRP_ID", "QT"},
                                      {t[2], std::to_string(2 + std::atoi(t[1]))},
                                      {"FIXED_BONUS_AMOUNT", t[3]}});
            Row("DS_DISTR_TYPE_DETAIL_TBL", {{"DISTR_TYPE_ID", t[0]},
                                             {"COUNTER", "1"},
                                             {"FROM_MONTHES", "1"},
                                             {"FOR_MONTHES", "1"}});
        }
        Row("DS_CATALOG_DISCOUNT_TBL", {{"BONUS_RATIO", "12"},
                                        {"FROM_AMOUNT", "0"},
                                        {"TO_AMOUNT", "1000"},
                                        {"CATALOG_PRICE", "2.5"},
                                        {"CATALOG_COUNT", "2"}});
    }
    // Writes the group and then its units, numbered from 1 in the order given: for QP, UR is 1 and
    // UP is 2.
    void Qual_Group(const char* id, const char* kind, const std::vector<const char*>& units) {
        Row("DS_QUAL_GRP_TBL", {{"QUAL_GRP_ID", id}, {"QUAL_CAT", kind}});
        int counter = 0;
        for (const char* unit : units)
            Row("DS_QUAL_GRP_UNITS_TBL", {{"QUAL_GRP_ID", id},
                                          {"COUNTER", std::to_string(++counter)},
                                          {"QUAL_UNIT_ID", unit}});
    }

    void Store_Company() {
        const Company& c = The_Company();
        const std::string distrs = System_Table_Phys_Name(sid, "DS_DISTR_TBL");
        const std::string invoices = System_Table_Phys_Name(sid, "AR_INV_TBL");
        // One transaction around all the rows. Without it each insert would be committed on its
        // own, which for millions of rows would take far longer than the runs to be timed.
        raw.begin();
        // Needs the tables and the open raw connection that the constructor has made by now. A top
        // is stored with an empty sponsor, which matches no distributor's id.
        for (int i = 0; i < static_cast<int>(c.sponsor.size()); ++i) {
            raw.execute("INSERT INTO " + distrs +
                            " (S_SERIAL, DISTR_ID, SPONSOR_ID, DISTR_LEVEL, DISTR_STATUS, "
                            "YEAR_STATUS, JOIN_DATE, LAST_INV_DATE, HELD) "
                            "VALUES (:R, :K, :S, :L, 'A', 'AA', '2025-01-01', :V, '0')",
                        {{"R", "B" + std::to_string(i)},
                         {"K", Id_Of(i)},
                         {"S", c.sponsor[i] < 0 ? std::string() : Id_Of(c.sponsor[i])},
                         {"L", c.level[i]},
                         {"V", c.active[i] ? "2026-02-20" : "2025-12-20"}});
            if (!c.active[i]) continue;
            // This count follows from the row number and not from the number of invoices drawn in
            // The_Company. The month's sums are divided evenly over it, so they come out the same
            // up to rounding: row 7 has 3 rows, and 300 BP would be stored as three times 100. The
            // day runs from 10 to 27, so it has two digits and lies in March, and the selection by
            // period and the one by date both find the row.
            const int count = Invoice_Count(i);
            for (int k = 0; k < count; ++k)
                raw.execute("INSERT INTO " + invoices +
                                " (S_SERIAL, FLAG_TYPE, DOC_ID, DISTR_ID, DOC_DATE, PERIOD_NO, "
                                "TOTAL_BP, TOTAL_BV, CARD_AMNT, DISC_RATIO, VOU_SIGN, VOID) "
                                "VALUES (:R, 'CA', :D, :K, :T, '003', :B, :V, :A, 0, 1, '0')",
                            {{"R", "I" + std::to_string(i) + "_" + std::to_string(k)},
                             {"D", std::to_string(i) + "-" + std::to_string(k)},
                             {"K", Id_Of(i)},
                             {"T", "2026-03-" + std::to_string(10 + (i + k) % 18)},
                             {"B", c.bp[i] / count},
                             {"V", c.bv[i] / count},
                             {"A", c.activation[i] / count}});
        }
        raw.commit();
    }

    // The records as the load gives them, deepest first.
    void Build_Tree(T_Bonus_Tree& tree) const {
        const Company& c = The_Company();
        const int n = static_cast<int>(c.sponsor.size());
        // Room for all records is taken at once, so the heap figure is not swollen by the old and
        // new blocks of a growing array.
        tree.Reserve(n);
        for (int i = 0; i < n; ++i) {
            const int at = tree.Add(Id_Of(i), c.sponsor[i] < 0 ? "" : Id_Of(c.sponsor[i]));
            // The reference is used only until the next Add, which may change the array it points
            // into.
            T_Bonus_Node& node = tree.Nodes[at];
            node.Loaded = true;
            node.Distr_Level = c.level[i];
            node.Distr_Current_Status = Distr_Status_Of_Char("A");
            std::fill(node.Year_Status.begin(), node.Year_Status.end(), 'A');
            std::fill(node.Year_Distr_Type.begin(), node.Year_Distr_Type.end(),
                      static_cast<T_Type_Slot>(-1 - ' '));
            node.Personal_BP = c.bp[i];
            node.Personal_BV = c.bv[i];
            node.inv_activation_amount = c.activation[i];
            // The same join date as the text given to Set_Distr_Month_Status below, as a number of
            // the form year, month, day.
            node.Join_Date = 20250101;
            Set_Distr_Month_Status(node, params, period, c.active[i] ? "2026-02-20" : "2025-12-20",
                                   "2025-01-01");
        }
        // Sorting comes last, when all levels are set. Links between records are positions in this
        // order, so Link_Sponsors may only run after it.
        tree.Order_Deepest_First();
    }

    // Link, walk, entitlement, activation.
    void Pass(T_Bonus_Tree& tree, Phase_Clock& phases) const {
        const bool timed = Phases_Wanted();
        if (timed) phases.Start("link");
        tree.Link_Sponsors();
        if (timed) phases.Start("walk");
        T_Bonus_Amounts amounts(engine->Plan(), params, period);
        Calc_Tree_Bonus(tree, amounts, engine->PD_Bonuses->F_Separated_Level, period_no, "", true,
                        false);
        if (timed) phases.Start("entitlement");
        // A loop of its own after the walk, so the group amounts of the whole tree are complete
        // before the first entitlement is worked out.
        for (int i = 0; i < tree.Count(); ++i) amounts.Set_Deserve_Bonus(tree, i);
        if (timed) phases.Start("activation");
        // The callback does nothing with the text it gets, so no time goes into reporting.
        Calc_Activation_Deductions(tree, [](const std::string&) {});
        phases.Stop();
    }

    // Takes parents and personal BP from a tree made the same way as the pass's, so the bare loop
    // adds the same numbers in the same order. Linking has to come after Build_Tree, since a
    // parent is stored as a position in the sorted records.
    void Make_Roll_Up_Arrays() {
        T_Bonus_Tree tree;
        Build_Tree(tree);
        tree.Link_Sponsors();
        for (int i = 0; i < tree.Count(); ++i) {
            parent.push_back(tree.Nodes[i].Sponsor);
            personal.push_back(static_cast<double>(tree.Nodes[i].Personal_BP));
        }
    }

    // Declared first, so it is constructed before the other members and before the constructor's
    // body opens the session, and is destroyed after all of them.
    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, file;
    // The engine's connection of the bench's own, beside the session's; the server's database
    // when the bench runs on MariaDB.
    plat::Db_Connection raw;
    std::unique_ptr<bench::Bench_Server_Database> server;
    std::unique_ptr<c_ds_calc_bonus> engine;
    // Read once from the stored data in the constructor and then used unchanged for the month
    // status of the records and for the pass.
    T_Bonus_Params params;
    T_Bonus_Period period;
    // The roll-up's arrays, in the records' order.
    std::vector<std::int32_t> parent;
    // Parallel to parent: entry i of both belongs to record i. A negative parent marks a record
    // without a sponsor.
    std::vector<double> personal;
};

// Built by the first benchmark that asks for it and shared by the rest. Each benchmark calls this
// ahead of its timing loop, so making the data is not in the measured time.
World& The_World() {
    static World world;
    return world;
}

void BM_Bonus_Pass(benchmark::State& state) {
    World& world = The_World();
    long double checksum = 0;
    long long heap = 0;
    Phase_Clock phases;
    std::size_t runs = 0;
    for (auto _ : state) {
        ++runs;
        state.PauseTiming();
        const long long base = heap_live.load();
        // The peak still holds the high point of earlier work, such as making the company, so it
        // is lowered to the present count. What it rises above base is then due to this iteration
        // alone.
        heap_peak.store(base);
        auto tree = std::make_unique<T_Bonus_Tree>();
        world.Build_Tree(*tree);
        state.ResumeTiming();
        world.Pass(*tree, phases);
        state.PauseTiming();
        // Read before the checksum and before the tree is freed. Building the tree is outside the
        // timing but inside this figure.
        heap = heap_peak.load() - base;
        checksum = 0;
        // Adds up results of the walk and of the activation step. Passing the sum to DoNotOptimize
        // keeps the compiler from dropping work whose result is not used.
        for (const T_Bonus_Node& node : tree->Nodes)
            checksum += node.Grp_BP + node.PD_Bonus_Amount + node.activation_deduction;
        benchmark::DoNotOptimize(checksum);
        // Freed while the timer is stopped; left to the end of the scope, the release of all the
        // records would be timed as part of the pass.
        tree.reset();
        state.ResumeTiming();
    }
    state.counters["checksum"] = static_cast<double>(checksum);
    state.counters["heap_B_per_distr"] = static_cast<double>(heap) / Distr_Count();
    if (Phases_Wanted()) phases.Report(state, runs);
}
// One fixed iteration; otherwise the library would choose the number of iterations itself to fill
// its minimum time.
BENCHMARK(BM_Bonus_Pass)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Raw_Roll_Up(benchmark::State& state) {
    World& world = The_World();
    std::vector<double> sums;
    double checksum = 0;
    for (auto _ : state) {
        // The copy is part of the timed work, as the loop overwrites the sums and needs the
        // personal values afresh each time.
        sums = world.personal;
        const std::size_t n = sums.size();
        // One pass is enough because sons come before their sponsor, so sums[i] is complete when
        // it is added on. With personal 10, 20, 30 and parents 1, 2, -1 the sums become 10, 30, 60
        // and the checksum 100.
        for (std::size_t i = 0; i < n; ++i)
            if (world.parent[i] >= 0) sums[world.parent[i]] += sums[i];
        checksum = 0;
        for (const double s : sums) checksum += s;
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_Raw_Roll_Up)->Unit(benchmark::kMillisecond)->Iterations(1);

// The sums of the system's rows of the period.
double Results_Checksum(World& world) {
    plat::Db_Connection& raw = world.raw;
    auto table = [&world](const char* name) { return System_Table_Phys_Name(world.sid, name); };
    double sum = 0;
    for (const std::string& sql :
         {"SELECT COUNT(*) + SUM(GRP_BP) + SUM(PD_BONUS) + SUM(DIR_BONUS) + SUM(GOLD_BONUS) + "
          "SUM(ACTIVATION_DEDUCTION) + SUM(TAX_AMOUNT) FROM " +
              table("DS_MONTH_CALC_DISTR_TBL") + " WHERE PERIOD_NO = '003'",
          "SELECT COUNT(*) + SUM(ACTIVATION_DEDUCTION) FROM " +
              table("DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL") + " WHERE PERIOD_NO = '003'",
          "SELECT COUNT(*) + SUM(TRANS_AMOUNT) FROM " + table("DS_MONTH_DISTR_NET_BONUS_TBL") +
              " WHERE PERIOD_DATE = '2026-03-01'"}) {
        auto result = raw.open_query(sql, {}, plat::Db_Read::forward_only);
        if (!result->eof()) sum += result->value(0).as_number();
    }
    return sum;
}

void BM_Month_Run(benchmark::State& state) {
    World& world = The_World();
    // Static, so it lasts over the repetitions: the second and third are compared with the first.
    // Zero means that no sum has been taken yet.
    static double first = 0;
    double checksum = 0;
    long long heap = 0;
    Phase_Clock phases;
    Phase_Display display(phases);
    // The captions reach the clock only when phases are wanted; otherwise the clock stays empty
    // and costs the run nothing.
    if (Phases_Wanted()) Set_DS_Progress_Display(&display);
    std::size_t runs = 0;
    for (auto _ : state) {
        const long long base = heap_live.load();
        heap_peak.store(base);
        ++runs;
        const int failed = Run_Month_Bonus_Calc(world.sid, "", std::to_string(period_no));
        // The last caption's phase has no following caption to end it, so it is ended here, before
        // the checks below could be counted in it.
        phases.Stop();
        if (failed != 0) {
            state.SkipWithError("the month run failed");
            return;
        }
        state.PauseTiming();
        // Taken before the checksum queries, whose own allocations would otherwise raise the peak.
        heap = heap_peak.load() - base;
        checksum = Results_Checksum(world);
        if (first == 0) first = checksum;
        // An exact comparison with no tolerance: a re-run on unchanged data has to give the very
        // same sums, down to the last bit.
        if (checksum != first) state.SkipWithError("the results differ from the first run's");
        state.ResumeTiming();
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["checksum"] = checksum;
    state.counters["heap_B_per_distr"] = static_cast<double>(heap) / Distr_Count();
    // On Linux ru_maxrss is in kilobytes, hence the 1024. It is the highest value of the whole
    // process so far, with the making of the data in it, and it also covers memory that the
    // counted heap does not see.
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    if (Phases_Wanted()) {
        Set_DS_Progress_Display(nullptr);
        phases.Report(state, runs);
    }
}
BENCHMARK(BM_Month_Run)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// ---- The raw month run.

// The column names and kinds (text or number) of a written row, as the system writes them.
struct Raw_Columns {
    // Both vectors run in parallel, and their order is the order of the question marks in
    // Insert_Text, so column i is bound at position i + 1.
    std::vector<std::string> names;
    std::vector<bool> text;
};
// Keeps only the names and kinds of the fields; the values they hold are dropped.
Raw_Columns Columns_Of(const O_Flds& flds) {
    Raw_Columns c;
    for (int i = 0; i < flds.count(); ++i) {
        c.names.push_back(flds.Get(i)->Fld_Name());
        c.text.push_back(flds.Get(i)->Data_Type() != IS_NUMBER);
    }
    return c;
}
// For the columns A and B of a table T this gives INSERT INTO T (A,B) VALUES (?,?).
std::string Insert_Text(const std::string& table, const Raw_Columns& c) {
    std::string names, marks;
    for (std::size_t i = 0; i < c.names.size(); ++i) {
        names += (i ? "," : "") + c.names[i];
        marks += i ? ",?" : "?";
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
}

// The month run by hand on a connection of its own to the same database file. The constructor
// settles table names and columns once; each Run then reads everything into arrays, adds up in
// memory and writes the rows, all in one transaction.
class Raw_Run {
public:
    explicit Raw_Run(World& world) : db_(world.file) {
        for (const char* t :
             {"DS_DISTR_TBL", "DS_DISTR_PERIOD_TBL", "AR_INV_TBL", "DS_DISTR_EXTRA_TBL",
              "DS_MONTH_CALC_DISTR_TBL", "DS_DISTR_BONUS_DEDUCT_TBL", "DS_MONTH_DISTR_BONUS_TBL",
              "DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL", "DS_MONTH_DISTR_NET_BONUS_TBL"})
            t_[t] = System_Table_Phys_Name(world.sid, t);
        // The node and the texts are fillers: they are passed to the system's own field function
        // just to learn which columns a month row has and in what order. A column added there thus
        // shows up in the raw run's insert too.
        T_Bonus_Node node;
        const T_Distr_Texts texts{"D", "T", "T", "A;"};
        O_Flds month;
        month.Add_Text_Fld("S_SERIAL", "S");
        Distr_Month_Flds(node, texts, period_no, false, month);
        Add_Audit_Flds(world.sid, "SA", month);
        month_ = Columns_Of(month);
        // The columns of the net rows, and below those of the activation rows, are listed by hand,
        // with the audit columns added by the system's function. They have to be kept in step with
        // what the month run writes.
        O_Flds net;
        for (const char* name :
             {"S_SERIAL", "DISTR_ID", "PERIOD_DATE", "BONUS_TYPE", "TRANS_STATUS", "ANAME"})
            net.Add_Text_Fld(name, "");
        for (const char* name : {"TRANS_AMOUNT", "BONUS_AMOUNT", "TAX_RET_AMOUNT"})
            net.Add_Num_Fld(name, 0);
        Add_Audit_Flds(world.sid, "SA", net);
        net_ = Columns_Of(net);
        O_Flds act;
        for (const char* name : {"S_SERIAL", "DISTR_ID", "PERIOD_NO", "PERIOD_DATE"})
            act.Add_Text_Fld(name, "");
        act.Add_Num_Fld("PD_RATIO", 0);
        act.Add_Text_Fld("FATHER_DISTR_ID", "");
        act.Add_Num_Fld("ACTIVATION_DEDUCTION", 0);
        Add_Audit_Flds(world.sid, "SA", act);
        act_ = Columns_Of(act);
    }

    void Report_Phases(benchmark::State& state, std::size_t runs) { phases_.Report(state, runs); }
    double Run() {
        if (Phases_Wanted()) phases_.Start("points");
        // Everything up to COMMIT is one transaction, so a run pays for a single commit, timed as
        // a phase of its own.
        db_.run("BEGIN");
        // The period's old points go first, so that a re-run replaces them and does not add to
        // them.
        db_.run("DELETE FROM " + t_["DS_DISTR_PERIOD_TBL"] + " WHERE PERIOD_NO = '003'");
        db_.run("INSERT INTO " + t_["DS_DISTR_PERIOD_TBL"] +
                " (DISTR_ID,PERIOD_NO,BP,BV) SELECT DISTR_ID,PERIOD_NO,SUM(TOTAL_BP*VOU_SIGN),"
                "SUM(TOTAL_BV*VOU_SIGN) FROM " +
                t_["AR_INV_TBL"] +
                " WHERE FLAG_TYPE IN ('CA','CR','RC','RD') AND NOT DISTR_ID IS NULL AND (VOID < "
                "'1' OR VOID IS NULL) AND PERIOD_NO = '003' GROUP BY DISTR_ID,PERIOD_NO");
        if (Phases_Wanted()) phases_.Start("load");
        // Has to come before Write, which deletes the month rows from which the load takes the
        // starting standing.
        Load();
        if (Phases_Wanted()) phases_.Start("rollup");
        // The bare roll-up: deepest first by a bucket per level.
        const int n = static_cast<int>(ids_.size());
        std::unordered_map<std::string, int> index;
        index.reserve(n);
        for (int i = 0; i < n; ++i) index.emplace(ids_[i], i);
        std::vector<int> parent(n, -1), order(n);
        int deepest = 0;
        for (int i = 0; i < n; ++i) {
            // An empty sponsor, or one who was not loaded, is not found, and the row keeps parent
            // -1 as a top.
            const auto found = index.find(sponsors_[i]);
            if (found != index.end()) parent[i] = found->second;
            deepest = std::max(deepest, levels_[i]);
        }
        // A counting sort with bucket 0 for the deepest level. Counts are stored one place further
        // on, so after the running sum start[b] is the first position of bucket b. Levels 1, 2, 2,
        // 3 give start 0, 1, 3, 4, 4 and the order 3, 1, 2, 0. Levels must not be negative, or the
        // index would pass the end; a NULL level is read as 0.
        std::vector<int> start(deepest + 2, 0);
        for (int i = 0; i < n; ++i) ++start[deepest - levels_[i] + 1];
        for (int l = 1; l <= deepest + 1; ++l) start[l] += start[l - 1];
        for (int i = 0; i < n; ++i) order[start[deepest - levels_[i]]++] = i;
        // Starts from the personal BP; each row then adds its finished group sum to its parent.
        // This holds because a sponsor's level is lower than that of his sons, so his bucket comes
        // later.
        std::vector<double> group = bp_;
        for (const int i : order)
            if (parent[i] >= 0) group[parent[i]] += group[i];
        if (Phases_Wanted()) phases_.Start("write");
        Write(group);
        if (Phases_Wanted()) phases_.Start("commit");
        db_.run("COMMIT");
        phases_.Stop();
        double checksum = 0;
        for (const double g : group) checksum += g;
        return checksum;
    }

private:
    void Load() {
        // The arrays are members and a Raw_Run can run many times, so the rows of the run before
        // have to go; clear keeps their memory for the next load.
        ids_.clear();
        sponsors_.clear();
        levels_.clear();
        bp_.clear();
        kept_.clear();
        // The reference stays valid while t_ is used further on: an unordered_map does not move
        // its elements, even when it grows.
        const std::string& m = t_["DS_MONTH_CALC_DISTR_TBL"];
        // Invoices, deductions and earlier bonuses are summed per distributor in subqueries before
        // the join. Joined row by row, 3 invoices and 2 deductions of one person would give 6 rows
        // and wrong sums. The left joins keep people who have none of these. Load reads the
        // columns by position, so the order of the select list must not change by itself.
        const std::string sql =
            "SELECT A.DISTR_ID,A.DISTR_STATUS,A.LAST_INV_DATE,A.JOIN_DATE,A.YEAR_DISTR_TYPE,"
            "A.YEAR_STATUS,A.SPONSOR_ID,A.MAX_TYPE_LEVEL,A.MAX_BONUS_RATIO,A.DISTR_LEVEL,B.BP,B.BV,"
            "EXTRA.TAX_STATUS,YB.YEAR_BONUS,DED.DISTR_DEDUCTION,M.DISTR_ID,M.START_MAX_TYPE_LEVEL,"
            "M.START_MAX_BONUS_RATIO,ACT.ACTIVATION_AMOUNT,A.CURRENT_DISTR_TYPE_ID,"
            "A.SEPARATED_LEVEL FROM " +
            t_["DS_DISTR_TBL"] + " A LEFT JOIN " + t_["DS_DISTR_PERIOD_TBL"] +
            " B ON (B.DISTR_ID = A.DISTR_ID AND B.PERIOD_NO = '003') LEFT JOIN " +
            t_["DS_DISTR_EXTRA_TBL"] +
            " EXTRA ON (EXTRA.DISTR_ID = A.DISTR_ID) LEFT JOIN (SELECT Y.DISTR_ID,"
            "SUM(COALESCE(Y.PD_BONUS_ACTUAL,0)+COALESCE(Y.DIR_BONUS,0)) AS YEAR_BONUS FROM " +
            m +
            " Y WHERE Y.PERIOD_NO >= '001' AND Y.PERIOD_NO <= '002' GROUP BY Y.DISTR_ID) YB ON "
            "(YB.DISTR_ID = A.DISTR_ID) LEFT JOIN (SELECT I.DISTR_ID,SUM(I.CARD_AMNT*I.VOU_SIGN) "
            "AS ACTIVATION_AMOUNT FROM " +
            t_["AR_INV_TBL"] +
            " I WHERE I.DOC_DATE >= '2026-03-01' AND I.DOC_DATE <= '2026-03-31' AND (I.VOID < '1' "
            "OR I.VOID IS NULL) GROUP BY I.DISTR_ID) ACT ON (ACT.DISTR_ID = A.DISTR_ID) LEFT JOIN "
            "(SELECT E.DISTR_ID,SUM(E.NET_VAL) AS DISTR_DEDUCTION FROM " +
            t_["DS_DISTR_BONUS_DEDUCT_TBL"] +
            " E WHERE E.BONUS_DATE = '2026-03' AND (E.VOID < '1' OR E.VOID IS NULL) GROUP BY "
            "E.DISTR_ID) DED ON (DED.DISTR_ID = A.DISTR_ID) LEFT JOIN " +
            m +
            " M ON (M.DISTR_ID = A.DISTR_ID AND M.PERIOD_NO = '003') WHERE (A.HELD = '0' OR "
            "A.HELD = '' OR A.HELD IS NULL)";
        sqlite3_stmt* st = db_.statement(sql);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ids_.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            const unsigned char* sponsor = sqlite3_column_text(st, 6);
            sponsors_.emplace_back(sponsor ? reinterpret_cast<const char*>(sponsor) : "");
            levels_.push_back(sqlite3_column_int(st, 9));
            // Someone without points this month has NULL here, which SQLite hands over as 0.
            bp_.push_back(sqlite3_column_double(st, 10));
            // The month rows keep the standing the period's first run started from, as the
            // system keeps it: the system's next run reads what it would have read after its
            // own.
            auto text = [st](int c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            // Column 15 is the id from the period's existing month row and is NULL when there is
            // none. With such a row, the starting type level and ratio come from it (16 and 17);
            // without one, from the distributor's present values (7 and 8).
            const bool kept = sqlite3_column_type(st, 15) != SQLITE_NULL;
            kept_.push_back({sqlite3_column_double(st, 18), text(1), text(5), text(4),
                             kept ? sqlite3_column_int(st, 16) : sqlite3_column_int(st, 7),
                             kept ? sqlite3_column_double(st, 17) : sqlite3_column_double(st, 8)});
            // The remaining columns are not needed for the roll-up, but fetching them as text
            // makes the raw load pay for reading them as well.
            for (const int c : {2, 3, 11, 12, 13, 14, 19, 20})
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        }
        // Ends the read, so the query is no longer open on the month table when Write deletes from
        // it.
        sqlite3_reset(st);
    }

    // SQLITE_TRANSIENT makes SQLite copy the text at once. This is needed because the strings
    // built in Write's column loops are gone before the row is stepped. Positions count from 1.
    void Bind(sqlite3_stmt* st, int column, bool text, const std::string& value, double number) {
        if (text)
            sqlite3_bind_text(st, column, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_double(st, column, number);
    }
    // An insert gives no rows, so anything but SQLITE_DONE is a failure and ends the process. The
    // reset makes the statement ready for the next row's values.
    void Step(sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE) std::abort();
        sqlite3_reset(st);
    }

    void Write(const std::vector<double>& group) {
        const std::string& m = t_["DS_MONTH_CALC_DISTR_TBL"];
        // The period's rows are cleared first. The serials below are made from the distributor's
        // id and so are the same in each run; old rows would otherwise stand beside the new ones.
        db_.run("DELETE FROM " + m + " WHERE PERIOD_NO = '003'");
        db_.run("DELETE FROM " + t_["DS_MONTH_DISTR_BONUS_TBL"] + " WHERE PERIOD_NO = '003'");
        db_.run("DELETE FROM " + t_["DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL"] +
                " WHERE PERIOD_NO = '003'");
        db_.run("DELETE FROM " + t_["DS_MONTH_DISTR_NET_BONUS_TBL"] +
                " WHERE PERIOD_DATE = '2026-03-01'");
        sqlite3_stmt* month = db_.statement(Insert_Text(m, month_));
        sqlite3_stmt* net = db_.statement(Insert_Text(t_["DS_MONTH_DISTR_NET_BONUS_TBL"], net_));
        sqlite3_stmt* act =
            db_.statement(Insert_Text(t_["DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL"], act_));
        const int n = static_cast<int>(ids_.size());
        for (int i = 0; i < n; ++i) {
            const std::string& id = ids_[i];
            const Kept& k = kept_[i];
            // Finds each value by the column's name, for each row again. Columns without a case of
            // their own get 0 or an empty text, so the row has the full set of columns while only
            // a few values are real.
            for (std::size_t col = 0; col < month_.names.size(); ++col) {
                const std::string& name = month_.names[col];
                const double number = name == "GRP_BP"                  ? group[i]
                                      : name == "PERSONAL_BP"           ? bp_[i]
                                      : name == "START_MAX_TYPE_LEVEL"  ? k.start_type
                                      : name == "START_MAX_BONUS_RATIO" ? k.start_ratio
                                                                        : 0;
                const std::string text = name == "S_SERIAL"    ? "R" + id
                                         : name == "DISTR_ID"  ? id
                                         : name == "PERIOD_NO" ? std::string("003")
                                                               : std::string();
                Bind(month, static_cast<int>(col) + 1, month_.text[col], text, number);
            }
            Step(month);
            // Three rows per distributor with an activation amount, one for each ratio and each
            // with a third of it: 90 gives three rows of 30. The row number goes into the serial
            // to keep the three apart, and text columns without a case of their own get the id.
            if (k.activation > 0)
                for (int r = 0; r < 3; ++r) {
                    for (std::size_t col = 0; col < act_.names.size(); ++col) {
                        const std::string& name = act_.names[col];
                        const std::string text = name == "S_SERIAL" ? "A" + std::to_string(r) + id
                                                 : name == "PERIOD_NO" ? std::string("003")
                                                                       : id;
                        Bind(act, static_cast<int>(col) + 1, act_.text[col], text,
                             name == "PD_RATIO" ? Activation_Ratios[r] : k.activation / 3);
                    }
                    Step(act);
                }
            // 100 is where the plan's lowest level starts, and 0.06 is that level's 6 percent,
            // used here for groups of any size. A group of 1500 gives 90, which is written to each
            // number column of the row; a group below 100 gets no net row.
            if (group[i] >= 100) {
                for (std::size_t col = 0; col < net_.names.size(); ++col) {
                    const std::string& name = net_.names[col];
                    const std::string text = name == "S_SERIAL"      ? "N" + id
                                             : name == "PERIOD_DATE" ? std::string("2026-03-01")
                                                                     : id;
                    Bind(net, static_cast<int>(col) + 1, net_.text[col], text, group[i] * 0.06);
                }
                Step(net);
            }
        }
    }

    // What the load keeps of a distributor beside his id, sponsor, level and BP. activation is the
    // month's sum, 0 when he has no invoices in it.
    struct Kept {
        double activation;
        std::string status, year_status, year_types;
        int start_type;
        double start_ratio;
    };
    bench::Raw_Db db_;
    // Physical table names by their system names, filled in the constructor. Looking up a name
    // that is not listed there would add an empty entry and so lead to broken SQL.
    std::unordered_map<std::string, std::string> t_;
    Phase_Clock phases_;
    Raw_Columns month_, net_, act_;
    // From here to kept_ the vectors are parallel: index i is the same distributor in all of them,
    // in the order the query returned the rows.
    std::vector<std::string> ids_, sponsors_;
    std::vector<int> levels_;
    std::vector<double> bp_;
    std::vector<Kept> kept_;
};

void BM_Raw_Month_Run(benchmark::State& state) {
    // Checked before The_World is called, so skipping does not cause the data to be made.
    if (bench::Bench_Server_Set()) {
        state.SkipWithError("the raw run is SQLite's C API");
        return;
    }
    // Made outside the loop, so opening the file and working out the columns are not timed.
    Raw_Run run(The_World());
    double checksum = 0;
    for (auto _ : state) {
        checksum = run.Run();
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["checksum"] = checksum;
    run.Report_Phases(state, state.iterations());
}
BENCHMARK(BM_Raw_Month_Run)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

// The benchmarks are named here as text, so a renamed function has to be renamed in this list too.
// In each entry the system's benchmark comes first and the bare one it is compared with second.
int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"bonus pass over roll-up", "BM_Bonus_Pass", "BM_Raw_Roll_Up"},
         {"month run over raw run", "BM_Month_Run", "BM_Raw_Month_Run"}});
}
