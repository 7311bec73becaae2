// The paged search grid of 30 rows over SQLite tables of 10,000 and 1,000,000 rows (the order
// column indexed): the first page, 100 page-downs, a prefix jump near the end and the bottom,
// each beside the SQLite C API reading the same rows: the grid's statement stepped for the
// first page and the page-downs, the indexed query of the window at the prefix (or from the
// end) for the jump and the bottom. Ratios: each
// operation over its baseline at both sizes, and the growth of the first page and the page-downs
// from 10,000 to 1,000,000 rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/main_settings.h"
#include "data/config_files.h"
#include "data/physical_table_names.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"
#include "platform/gui/application.h"
#include "ui/forms/search_forms.h"

using namespace qzv;

namespace {

constexpr int sizes[] = {10000, 1000000};
constexpr int window_rows = 30;
constexpr int page_downs = 100;

std::string table_name(int rows) { return "T_SEARCH_BENCH_" + std::to_string(rows); }
std::string code_of(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "C%07d", i);
    return code;
}
// A code prefix that only the record 20 from the end starts with.
std::string near_end(int rows) { return code_of(rows - 20); }

class Bench_Search_Form : public O_Query_Search_Form {
protected:
    using O_Query_Search_Form::O_Query_Search_Form;

public:
    void Create() override {
        O_Query_Search_Form::Create();
        set_Name("BENCH_SEARCH");
        for (const char* field : {"CODE", "ANAME", "GRP"}) {
            O_Search_Column column;
            column.Name = field;
            column.Fld_Name_Arab = column.Fld_Name_Latin = field;
            column.Order = Search_grid().columncount();
            Search_grid().Add_Column(column);
        }
        Search_grid().set_Row_Key_Col_Id("CODE");
    }
};

// The program's start, a new SQLite database with the system tables, and per size a table of
// codes C0000001.. with an index on the code.
class World {
public:
    World() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = std::make_unique<plat::Application>(argc_, argv_);
        startup_ = std::make_unique<Startup>(std::string(), Register_System_Tables);
        sid_ = Default_Session_Id();
        folder_ = bench::Fresh_Bench_Folder("qzv_search_grid_bench");
        file_ = folder_ + "bench.sqlite";
        bench::Make_Bench_Database(sid_, folder_, file_);

        auto declarations = New_Table_Declarations();
        for (int rows : sizes)
            Add_Table_Declaration(*declarations, {.Name = table_name(rows),
                                                  .DB_Type = SYS_DB_TYPE,
                                                  .Table_Id = "SB" + std::to_string(rows)});
        module_ = std::make_unique<O_Table_Module>("ST", *declarations);
        plat::Db_Connect_Data connect;
        connect.driver = "SQLITE";
        connect.database = file_;
        plat::Db_Connection raw;
        raw.open(connect);
        for (int rows : sizes) fill(raw, rows);
        raw.close();
        if (sqlite3_open_v2(file_.c_str(), &capi_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            std::abort();
    }
    ~World() {
        forms_.clear();
        sqlite3_close(capi_);
        module_.reset();
        startup_.reset();
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    // The search form of the size, its grid 30 rows high (loaded by the caller).
    O_Query_Search_Grid& grid(int rows) {
        auto& form = forms_[rows];
        if (form.get() == nullptr) {
            form.reset(plat::Make<Bench_Search_Form>(nullptr));
            form->set_release_On_Close(false);
            form->set_session_id(sid_);
            form->set_Language(LATIN);
            form->set_Master_Table_Info(Table_Info_By_Name(table_name(rows)));
            O_Query_Search_Grid& g = form->Search_grid();
            g.set_session_id_external(sid_);
            g.set_Language(LATIN);
            g.set_Height_In_Rows(window_rows);
            g.set_Search_Col(g.Column_By_Id("CODE"));
        }
        return form->Search_grid();
    }
    sqlite3* capi() const { return capi_; }
    const std::string& phys(int rows) { return phys_[rows]; }

private:
    void fill(plat::Db_Connection& raw, int rows) {
        O_Table_Info* info = Table_Info_By_Name(table_name(rows));
        phys_[rows] = Get_Table_Phys_Name(sid_, info);
        const std::string& table = phys_[rows];
        raw.execute("CREATE TABLE " + table +
                    " (S_SERIAL INTEGER, CODE VARCHAR(20), ANAME VARCHAR(60), GRP VARCHAR(5))");
        raw.execute("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                    std::to_string(rows) + ") INSERT INTO " + table +
                    " SELECT I, printf('C%07d', I), 'name ' || I, 'G' || (I % 7) FROM N");
        raw.execute("CREATE INDEX " + table + "_CODE ON " + table + " (CODE)");
        info->set_Table_Is_Exist(ltOn);  // made after the connection listed its tables
    }

    int argc_ = 1;
    char name_[18] = "search_grid_bench";
    char* args_[2] = {name_, nullptr};
    char** argv_ = args_;
    std::unique_ptr<plat::Application> app_;
    std::unique_ptr<Startup> startup_;
    std::unique_ptr<O_Table_Module> module_;
    std::string sid_;
    std::string folder_;
    std::string file_;
    sqlite3* capi_ = nullptr;
    std::map<int, std::string> phys_;
    std::map<int, plat::Owned<Bench_Search_Form>> forms_;
};

World* world = nullptr;

// ---- The grid -----------------------------------------------------------------------------------

void BM_Grid_First_Page(benchmark::State& state) {
    O_Query_Search_Grid& grid = world->grid(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (grid.Load_Data() != Logic_True) state.SkipWithError("nothing shown");
}
BENCHMARK(BM_Grid_First_Page)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_Grid_Page_Down(benchmark::State& state) {
    O_Query_Search_Grid& grid = world->grid(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        grid.Load_Data();
        state.ResumeTiming();
        for (int i = 0; i < page_downs; ++i) grid.Move_PgDn();
    }
    if (grid.Get_astext("CODE", 1) != code_of(page_downs * window_rows + 1))
        state.SkipWithError("the window is not where it should be");
}
BENCHMARK(BM_Grid_Page_Down)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_Grid_Prefix_Jump(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    O_Query_Search_Grid& grid = world->grid(rows);
    const std::string prefix = near_end(rows);
    for (auto _ : state) {
        state.PauseTiming();
        grid.Load_Data();
        state.ResumeTiming();
        grid.Move2Search_Flds(grid.Column_By_Id("CODE"), prefix);
    }
    if (grid.Get_astext("CODE", 1) != prefix) state.SkipWithError("the jump missed");
}
BENCHMARK(BM_Grid_Prefix_Jump)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_Grid_Bottom(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    O_Query_Search_Grid& grid = world->grid(rows);
    for (auto _ : state) {
        state.PauseTiming();
        grid.Load_Data();
        state.ResumeTiming();
        grid.Move_Bottom();
    }
    if (grid.Get_astext("CODE", window_rows) != code_of(rows))
        state.SkipWithError("the last record is not at the bottom");
}
BENCHMARK(BM_Grid_Bottom)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// ---- The C API: one prepared statement stepped to the same rows ---------------------------------

// The statement of the grid's query, prepared anew each time as the grid's open does; `tail`
// follows the table's name (a condition and the order).
struct Statement {
    explicit Statement(int rows, const std::string& tail = " A ORDER BY A.CODE") {
        const std::string sql =
            "SELECT A.S_SERIAL, A.CODE, A.ANAME, A.GRP FROM " + world->phys(rows) + tail;
        if (sqlite3_prepare_v2(world->capi(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            std::abort();
    }
    ~Statement() { sqlite3_finalize(stmt); }
    // One row read as the grid reads it: every column's value.
    bool step(std::string& code) {
        if (sqlite3_step(stmt) != SQLITE_ROW) return false;
        benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
        code.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        benchmark::DoNotOptimize(sqlite3_column_text(stmt, 2));
        benchmark::DoNotOptimize(sqlite3_column_text(stmt, 3));
        return true;
    }
    sqlite3_stmt* stmt = nullptr;
};

void BM_CAPI_First_Page(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::string code;
    for (auto _ : state) {
        Statement s(rows);
        for (int i = 0; i < window_rows && s.step(code); ++i) {
        }
    }
}
BENCHMARK(BM_CAPI_First_Page)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_CAPI_Page_Down(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::string code;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Statement>(rows);
        for (int i = 0; i < window_rows; ++i) s->step(code);
        state.ResumeTiming();
        for (int i = 0; i < page_downs * window_rows && s->step(code); ++i) {
        }
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CAPI_Page_Down)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The indexed query that reads the window at the prefix.
void BM_CAPI_Prefix_Jump(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string prefix = near_end(rows);
    std::string code;
    for (auto _ : state) {
        Statement s(rows, " A WHERE A.CODE >= ? ORDER BY A.CODE");
        sqlite3_bind_text(s.stmt, 1, prefix.c_str(), -1, SQLITE_STATIC);
        for (int i = 0; i < window_rows && s.step(code); ++i) {
        }
    }
}
BENCHMARK(BM_CAPI_Prefix_Jump)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The indexed query that reads the last window, from the end.
void BM_CAPI_Bottom(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::string code;
    for (auto _ : state) {
        Statement s(rows, " A ORDER BY A.CODE DESC");
        for (int i = 0; i < window_rows && s.step(code); ++i) {
        }
    }
}
BENCHMARK(BM_CAPI_Bottom)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    World the_world;
    world = &the_world;
    std::vector<bench::Ratio> ratios;
    for (const char* op : {"First_Page", "Page_Down", "Prefix_Jump", "Bottom"}) {
        const std::map<std::string, std::string> labels = {{"First_Page", "first page"},
                                                           {"Page_Down", "page down"},
                                                           {"Prefix_Jump", "prefix jump"},
                                                           {"Bottom", "bottom"}};
        for (int rows : sizes)
            ratios.push_back({labels.at(op) + " " + std::to_string(rows),
                              "BM_Grid_" + std::string(op) + "/" + std::to_string(rows),
                              "BM_CAPI_" + std::string(op) + "/" + std::to_string(rows)});
    }
    ratios.push_back(
        {"growth first page", "BM_Grid_First_Page/1000000", "BM_Grid_First_Page/10000"});
    ratios.push_back({"growth page down", "BM_Grid_Page_Down/1000000", "BM_Grid_Page_Down/10000"});
    return bench::Run_With_Ratios(argc, argv, ratios);
}
