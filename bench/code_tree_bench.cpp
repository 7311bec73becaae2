// The code tree of a levelled dictionary, six levels deep, with 20,000 and 200,000 rows on
// SQLite: the full load and full expand beside the same rows read through platform/db into
// structs linked by a hash map of ids; then 10,000 random grid rows mapped to their nodes and
// 10,000 random indexes selected. Ratios: the load over its baseline at each size, and the
// growth of row mapping and selection from 20,000 to 200,000 rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/code_formats.h"
#include "core/main_settings.h"
#include "data/config_files.h"
#include "data/physical_table_names.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "platform/db/db_connection.h"
#include "platform/gui/application.h"
#include "ui/grids/id_tree.h"

using namespace qzv;

namespace {

// Times a tree control filled from a dictionary against a plain pointer tree built from the same
// rows, then probes lookups in the loaded control. main builds one World first: it generates the
// rows, writes them to SQLite and registers a table and a dictionary for each size in this list.
// The load benchmarks build a tree per iteration, while the two probe benchmarks share one kept
// tree per size. The names from table_name and dict_name tie these steps together, so a size
// passed to Arg must also stand here.
constexpr int sizes[] = {20000, 200000};
constexpr int probes = 10000;

std::string table_name(int rows) { return "T_CODE_TREE_" + std::to_string(rows); }
std::string dict_name(int rows) { return "BENCH_TREE_" + std::to_string(rows); }

// The codes of a tree in level order, two digits a level, `branching` sons a node, cut at
// `rows`: with 6 (20,000) and 8 (200,000) sons the sixth level is partly filled.
struct Row {
    std::string code;
    int level;
};
// Works one level at a time: each father's code gets two more digits, and the sons become the
// fathers of the next level. With 6 sons, levels 1 to 5 hold 6 + 36 + 216 + 1296 + 7776 = 9330
// codes, so 10,670 of the 20,000 rows land on level 6. With 8 sons the first five hold 37,448,
// which leaves 162,552.
std::vector<Row> tree_rows(int rows) {
    const int branching = rows <= 20000 ? 6 : 8;
    std::vector<Row> all;
    // The empty father makes the first level's codes plain 01, 02 and so on without a special
    // case.
    std::vector<std::string> fathers{""};
    for (int level = 1; level <= 6 && static_cast<int>(all.size()) < rows; ++level) {
        std::vector<std::string> sons;
        for (const std::string& father : fathers)
            for (int s = 1; s <= branching && static_cast<int>(all.size()) < rows; ++s) {
                std::string code = father + (s < 10 ? "0" : "") + std::to_string(s);
                // This copy has to come before the move into sons, which leaves code without its
                // text.
                all.push_back({code, level});
                sons.push_back(std::move(code));
            }
        fathers = std::move(sons);
    }
    return all;
}

// The program's start, a new SQLite database with the system tables, and per size a table of
// codes with its dictionary of six two-digit levels.
class World {
public:
    // The steps depend on each other: the declarations go into the module, and only then does fill
    // look up each table's info by its declared name. The database is made before raw_ opens the
    // same file.
    World() {
        // The final 0 keeps a platform that the caller has already set; otherwise Qt runs without
        // a display.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = std::make_unique<plat::Application>(argc_, argv_);
        startup_ = std::make_unique<Startup>(std::string(), Register_System_Tables);
        sid_ = Default_Session_Id();
        folder_ = bench::Fresh_Bench_Folder("qzv_code_tree_bench");
        connect_.driver = "SQLITE";
        connect_.database = folder_ + "bench.sqlite";
        bench::Make_Bench_Database(sid_, folder_, connect_.database);

        auto declarations = New_Table_Declarations();
        for (int rows : sizes)
            Add_Table_Declaration(*declarations, {.Name = table_name(rows),
                                                  .DB_Type = SYS_DB_TYPE,
                                                  .Table_Id = "CT" + std::to_string(rows)});
        module_ = std::make_unique<O_Table_Module>("ST", *declarations);
        raw_.open(connect_);
        for (int rows : sizes) fill(rows);
    }
    // Takes things down from the users to what they use: trees before the dictionaries they were
    // loaded from, the module and dictionaries before the startup object, the application last.
    // The folder goes at the end, after raw_ has closed its file in it.
    ~World() {
        trees_.clear();
        raw_.close();
        module_.reset();
        Get_Module_Dict_List().clear_data();
        startup_.reset();
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    plat::Db_Connection& raw() { return raw_; }
    // Holds a name only for sizes that fill has handled; another size would add and return an
    // empty name.
    const std::string& phys(int rows) { return phys_[rows]; }
    const std::string& sid() const { return sid_; }

    // A new code tree of the size, fully loaded and expanded.
    plat::Owned<O_CustomIDTree> load(int rows) {
        plat::Owned<O_CustomIDTree> tree(plat::Make<O_CustomIDTree>(nullptr));
        tree->set_Language(LATIN);
        tree->set_Get_Arabic_Fields_Event([](O_Flds& f) { f.Add_Text_Fld("ANAME", ""); });
        tree->set_Get_Latin_Fields_Event([](O_Flds& f) { f.Add_Text_Fld("LNAME", ""); });
        tree->set_Key_fld_Name("ICODE");
        tree->set_Max_Level(6);
        tree->set_Incremental_Loading(Logic_False);
        tree->set_Dictionary_Id(dict_name(rows));
        // A failed load ends the whole run, as a time taken on a partly loaded tree would mean
        // nothing.
        if (tree->Begin_Loading() != Logic_True) std::abort();
        tree->FullExpand();
        return tree;
    }
    // The tree of the size kept for the row and selection probes.
    O_CustomIDTree& kept(int rows) {
        auto& tree = trees_[rows];
        if (tree.get() == nullptr) tree = load(rows);
        return *tree.get();
    }

private:
    void fill(int rows) {
        O_Table_Info* info = Table_Info_By_Name(table_name(rows));
        phys_[rows] = Get_Table_Phys_Name(sid_, info);
        const std::string& table = phys_[rows];
        raw_.execute("CREATE TABLE " + table +
                     " (ICODE VARCHAR(20), ID_LEVEL INTEGER, DETAILED CHAR(1), "
                     "ANAME VARCHAR(60), LNAME VARCHAR(60))");
        // Matches the filter and the order of the query in BM_Raw_Tree_Load, so SQLite can read
        // the rows in index order instead of sorting them.
        raw_.execute("CREATE INDEX " + table + "_L ON " + table + " (ID_LEVEL, ICODE)");
        // One transaction for all inserts; without it SQLite would commit each row on its own.
        raw_.begin();
        for (const Row& row : tree_rows(rows))
            raw_.execute("INSERT INTO " + table + " VALUES (:C, :L, :D, :A, :N)",
                         {{"C", plat::Db_Value(row.code)},
                          {"L", plat::Db_Value(static_cast<long long>(row.level))},
                          {"D", plat::Db_Value(std::string(row.level == 6 ? "1" : "0"))},
                          {"A", plat::Db_Value("حساب " + row.code)},
                          {"N", plat::Db_Value("account " + row.code)}});
        raw_.commit();
        info->set_Table_Is_Exist(ltOn);  // made after the connection listed its tables

        auto dict = New_Dict(dict_name(rows));
        dict->F_Module_Id = "ST";
        dict->F_Dict_Visible = Logic_True;
        dict->set_master_Table_Info_Name(table_name(rows));
        // The level widths must agree with tree_rows: two characters a level, so 010203 is a level
        // 3 code under 0102.
        dict->Format().Levels().set_Count(6);
        for (int level = 1; level <= 6; ++level) dict->Format().Levels().Put(level, 2);
        // release gives up the local hold on the dictionary; from here it is reached through the
        // list, which the destructor clears.
        Get_Module_Dict_List().Add(dict.release());
    }

    int argc_ = 1;
    // An argument list needs writable characters, hence an array and not a literal. args_ ends
    // with a null pointer, as main's own list does.
    char name_[16] = "code_tree_bench";
    char* args_[2] = {name_, nullptr};
    char** argv_ = args_;
    std::unique_ptr<plat::Application> app_;
    std::unique_ptr<Startup> startup_;
    std::unique_ptr<O_Table_Module> module_;
    std::string sid_;
    std::string folder_;
    plat::Db_Connect_Data connect_;
    plat::Db_Connection raw_;
    std::map<int, std::string> phys_;
    std::map<int, plat::Owned<O_CustomIDTree>> trees_;
};

// Points at the World in main's frame, so it is valid only while main runs the benchmarks.
World* world = nullptr;

void BM_Code_Tree_Load(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        plat::Owned<O_CustomIDTree> tree = world->load(rows);
        // With the tree fully expanded, each table row should be one visible row, so the counts
        // must match.
        if (tree->Row_Count() != rows) state.SkipWithError("not every row shown");
        // Destroying the tree is kept out of the measured time.
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_Code_Tree_Load)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The baseline: the rows into structs, each linked to its father found in a hash map of ids.
struct Raw_Node {
    std::string code, aname, lname;
    int level = 0;
    bool detailed = false;
    bool expanded = false;
    Raw_Node* father = nullptr;
    std::vector<Raw_Node*> sons;
};

void BM_Raw_Tree_Load(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::unique_ptr<Raw_Node>> nodes;
        std::unordered_map<std::string, Raw_Node*> by_id;
        // Ordering by level puts a father into by_id before its sons are read, so a single pass
        // can link the tree.
        auto result = world->raw().open_query(
            "SELECT ICODE, ID_LEVEL, DETAILED, ANAME, LNAME FROM " + world->phys(rows) +
            " WHERE ID_LEVEL <= 6 ORDER BY ID_LEVEL, ICODE");
        for (; !result->eof(); result->next()) {
            auto node = std::make_unique<Raw_Node>();
            node->code = result->value(0).as_text();
            node->level = static_cast<int>(result->value(1).as_integer());
            node->detailed = result->value(2).as_text() == "1";
            node->aname = result->value(3).as_text();
            node->lname = result->value(4).as_text();
            if (node->level > 1) {
                // The father's code is the son's without its last two digits: for 010203 on level
                // 3, the first 2 * (3 - 1) = 4 characters, 0102.
                const auto father = by_id.find(node->code.substr(0, 2 * (node->level - 1)));
                if (father != by_id.end()) {
                    node->father = father->second;
                    father->second->sons.push_back(node.get());
                }
            }
            by_id.emplace(node->code, node.get());
            nodes.push_back(std::move(node));
        }
        // Has to wait for the end of the read, when all sons are linked. Level 5 nodes past the
        // cut stay false: at 20,000 rows the 10,670 last codes fill 1778 fathers and give two sons
        // to the next.
        for (auto& node : nodes) node->expanded = !node->sons.empty();
        if (static_cast<int>(nodes.size()) != rows) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(nodes.data());
        state.PauseTiming();
        nodes.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_Raw_Tree_Load)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Both ends are included. The fixed seed repeats the same probes on each run, so times can be
// compared.
std::vector<int> random_numbers(int from, int to) {
    std::mt19937 generator(38);
    std::uniform_int_distribution<int> pick(from, to);
    std::vector<int> numbers(probes);
    for (int& n : numbers) n = pick(generator);
    return numbers;
}

void BM_Row_Mapping(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    O_CustomIDTree& tree = world->kept(rows);
    // Visible rows count from 0, so the last one is rows - 1; the kept tree is fully expanded,
    // which gives each of these numbers a node.
    const std::vector<int> grid_rows = random_numbers(0, rows - 1);
    for (auto _ : state)
        for (int row : grid_rows) benchmark::DoNotOptimize(tree.GetVisibleNode(row));
    state.SetItemsProcessed(state.iterations() * probes);
}
BENCHMARK(BM_Row_Mapping)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_Selection(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    O_CustomIDTree& tree = world->kept(rows);
    // Selection indexes count from 1 up to rows, unlike the grid rows above.
    const std::vector<int> indexes = random_numbers(1, rows);
    for (auto _ : state)
        for (int index : indexes) tree.set_SelectedItem(index);
    state.SetItemsProcessed(state.iterations() * probes);
}
BENCHMARK(BM_Selection)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    World the_world;
    world = &the_world;
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"load 20000", "BM_Code_Tree_Load/20000", "BM_Raw_Tree_Load/20000"},
         {"load 200000", "BM_Code_Tree_Load/200000", "BM_Raw_Tree_Load/200000"},
         {"growth row mapping", "BM_Row_Mapping/200000", "BM_Row_Mapping/20000"},
         {"growth selection", "BM_Selection/200000", "BM_Selection/20000"}});
}
