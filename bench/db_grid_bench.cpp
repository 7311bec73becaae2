// The database grid on SQLite beside plain work through the engine: a document of 1,000 or
// 10,000 lines joined to an items table is retrieved into the grid (a line number, the item code,
// the item's name through the join, a quantity) and saved with 100 lines changed; the baseline
// reads the same SELECT forward-only into plain structs and runs the same 100 updates by serial
// in one transaction. Items per second give the time per row at both sizes. At 100,000 lines the
// retrieve is also taken alone in its process (the "First" pair, run each with its own
// --benchmark_filter), with the heap the grid keeps per cell.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "platform/db/db_connection.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "ui/grids/db_grid.h"

using namespace qzv;

namespace {

// Both save benchmarks divide the number of lines by this to get their step, 10 at 1,000 lines and
// 100 at 10,000. A document of fewer lines would give a step of 0 and put every change on one
// line.
constexpr int changed_lines = 100;

std::string Item_Of(int line) {
    char text[16];
    std::snprintf(text, sizeof text, "I%05d", line % 500);
    return text;
}

// The line number as a six-digit text: a plain saved column (a counter's four digits would not
// keep 10,000 lines in order).
std::string Line_Number(int line) {
    char text[16];
    std::snprintf(text, sizeof text, "%06d", line + 1);
    return text;
}

// S_SERIAL, LAST_DATE, LAST_USER and SENT, which the plain SQL below names, are not listed here;
// they have to come with the table's creation.
const T_System_Table lines_table{"T_DOC_LINES_TBL",
                                 SYS_DB_TYPE,
                                 "DL",
                                 {"DOC_ID;C;20", "LINE_NO;C;6", "ITEM_ID;C;20", "QTY;N"},
                                 {"DOC_ID;LINE_NO"}};
const T_System_Table items_table{
    "T_ITEMS_TBL", SYS_DB_TYPE, "IT", {"ITEM_CODE;C;20", "ANAME;C;50"}, {"ITEM_CODE"}};

// The system started on one SQLite file with the two tables, 500 items, and a document of the
// given number of lines.
class World {
public:
    explicit World(int lines) : line_count(lines) {
        sid = bench::Start_Sqlite_Session();
        auto declarations = New_Table_Declarations();
        for (const T_System_Table* table : {&lines_table, &items_table})
            Add_Table_Declaration(*declarations, {.Name = std::string(table->Name),
                                                  .DB_Type = SYS_DB_TYPE,
                                                  .Table_Id = std::string(table->Table_Id),
                                                  .Module_Id = "ST"});
        module = std::make_unique<O_Table_Module>("ST", *declarations);
        auto item = New_Dict("T_ITEM");
        item->set_Fld_Names_Arab("ITEM_CODE");
        item->set_master_Table_Info_Name("T_ITEMS_TBL");
        // release() gives up the local ownership, and the entry then stays in the shared list
        // until the destructor clears it.
        Get_Module_Dict_List().Add(item.release());
        db.set_comp_id("001");
        db.set_Driver_Name("SQLITE");
        db.set_DB_Type(SYS_DB_TYPE);
        db.set_SQL_DB_Name(file);
        // The session gets the address of the member, so the World must stay where it is, and the
        // destructor withdraws the setting while db still exists.
        Set_Session_Force_DB_Info(sid, &db);
        // A nonzero result ends the process, so nothing is ever timed on a half-built database.
        if (Create_System_Tables(sid, db) != 0 || Create_System_Table(sid, db, lines_table) != 0 ||
            Create_System_Table(sid, db, items_table) != 0)
            std::abort();
        // One transaction holds all the inserts; without it SQLite would commit each row by
        // itself, very slow at 100,000 lines.
        Start_Session_Transaction(sid);
        for (int i = 0; i < 500; ++i) {
            O_Flds row;
            row.Add_Text_Fld("ITEM_CODE", Item_Of(i));
            row.Add_Text_Fld("ANAME", "Item " + std::to_string(i));
            if (Insert_Std_Rec(sid, "ST", "T_ITEMS_TBL", row) != 0) std::abort();
        }
        for (int i = 0; i < line_count; ++i) {
            O_Flds line;
            line.Add_Text_Fld("DOC_ID", "D1");
            line.Add_Text_Fld("LINE_NO", Line_Number(i));
            line.Add_Text_Fld("ITEM_ID", Item_Of(i));
            line.Add_Num_Fld("QTY", i % 50 + 1);
            if (Insert_Std_Rec(sid, "ST", "T_DOC_LINES_TBL", line) != 0) std::abort();
        }
        if (End_Session_Transaction(sid) != 0) std::abort();
        // The physical names are looked up while the session is in use, because the plain
        // benchmarks build their SQL from them after closing the engine's connections.
        lines_phys = Get_Table_Phys_Name(sid, Get_Table_Info(sid, "T_DOC_LINES_TBL"));
        items_phys = Get_Table_Phys_Name(sid, Get_Table_Info(sid, "T_ITEMS_TBL"));
    }
    // The order matters: the form goes first with its grid, which works through the session; the
    // session's setting goes before db closes; and the file is removed last, when the engine's
    // connections are released.
    ~World() {
        form.reset();
        Clear_Session_Force_DB_Info(sid);
        db.Force_Close_DB();
        Free_Engine_Connections();
        Get_Module_Dict_List().clear_data();
        module.reset();
        std::filesystem::remove(file);
    }

    // Each call replaces the form, and the grid made with the old form as its owner goes with it.
    // The returned pointer therefore holds only until the next call or the end of the World.
    O_Grid* New_Grid() {
        form.reset(plat::Make<plat::Form>(nullptr));
        auto* grid = plat::Make<O_Grid>(form.get());
        grid->set_Parent(form.get());
        grid->set_session_id_external(sid);
        Column(grid, "LINE_NO", IS_TEXT)->set_Fld_Name("LINE_NO");
        O_Column* item = Column(grid, "ITEM_ID", IS_TEXT);
        item->set_Fld_Name("ITEM_ID");
        item->set_Dict_ID("T_ITEM");
        item->set_Master_Table_Info(Table_Info_By_Name("T_ITEMS_TBL"));
        item->set_Master_FldName("ITEM_CODE");
        // The name is shown but not saved, since the lines table has no such field. It hangs on
        // the ITEM_ID column, whose master table supplies ANAME, and this is what makes the grid's
        // retrieve need the join.
        O_Column* name = Column(grid, "ITEM_NAME", IS_TEXT);
        name->set_Saved(false);
        name->set_External_Ctrl(true);
        name->set_Master_Ctrl_ID("ITEM_ID");
        name->set_Fld_Name_Arab("ANAME");
        Column(grid, "QTY", IS_NUMBER)->set_Fld_Name("QTY");
        grid->set_Row_Key_Col_Id("ITEM_ID");
        // Limits the grid to document "D1", as the :K parameter does in the plain SELECT.
        grid->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("DOC_ID", "D1"); };
        grid->set_Table_Info(Table_Info_By_Name("T_DOC_LINES_TBL"));
        return grid;
    }

    plat::Db_Connect_Data Raw_Data() const {
        plat::Db_Connect_Data data;
        data.driver = "SQLITE";
        data.database = file;
        return data;
    }

    // Declared first, so it is built before every other member and destroyed after them,
    // outlasting the session and table work in the constructor and destructor.
    Startup startup{std::string(), Register_System_Tables};
    int line_count;
    std::string sid;
    // The process id keeps benches running at the same time apart. Worlds within one process share
    // the path, so one must be destroyed, and its file removed, before the next is built.
    std::string file = (std::filesystem::temp_directory_path() /
                        ("qzv_db_grid_bench_" + std::to_string(getpid()) + ".sqlite"))
                           .string();
    O_DB_Info db;
    std::unique_ptr<O_Table_Module> module;
    plat::Owned<plat::Form> form;
    std::string lines_phys, items_phys;

private:
    // Every column starts out as saved; New_Grid turns that off for ITEM_NAME afterwards. The
    // column takes the grid's own owner, the form, and has the grid as its parent.
    static O_Column* Column(O_Grid* grid, const char* id, T_Data_Type type) {
        O_Column* col = plat::Make<O_Column>(grid->Owner());
        col->set_Name(id);
        col->set_Data_Type(type);
        col->set_Parent(grid);
        col->set_ID(id);
        col->set_Saved(true);
        return col;
    }
};

void BM_Grid_Retrieve(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    O_Grid* grid = world.New_Grid();
    for (auto _ : state) {
        // The grid counts one row more than the document has lines, 1,001 for 1,000, and the lines
        // start at row 1. The check catches a retrieve that succeeds but brings too few or too
        // many rows.
        if (grid->Retrieve_Grid() != 0 || grid->Row_Count() != world.line_count + 1)
            state.SkipWithError("retrieve");
    }
    state.SetItemsProcessed(state.iterations() * world.line_count);
}
BENCHMARK(BM_Grid_Retrieve)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The heap in use, in bytes.
std::size_t Heap_In_Use() { return mallinfo2().uordblks; }

// The first retrieve into a new grid: run alone in its process (--benchmark_filter=First) it is
// the first retrieve of a fresh process. The heap the grid keeps after it, over its cells, is
// the memory per cell (record keys and row states included).
void BM_Grid_First_Retrieve(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    O_Grid* grid = world.New_Grid();
    // Taken after the empty grid is built, so only what the retrieve adds is counted.
    const std::size_t before = Heap_In_Use();
    for (auto _ : state) {
        if (grid->Retrieve_Grid() != 0 || grid->Row_Count() != world.line_count + 1)
            state.SkipWithError("retrieve");
    }
    // With the four columns New_Grid adds, 100,000 lines make 100,001 * 4 = 400,004 cells.
    const double cells = static_cast<double>(grid->Row_Count()) * grid->Cols().count();
    state.counters["bytes_per_cell"] = static_cast<double>(Heap_In_Use() - before) / cells;
    state.SetItemsProcessed(state.iterations() * world.line_count);
}
// One iteration only: a second would refill a grid that already holds its rows and no longer be a
// first retrieve.
BENCHMARK(BM_Grid_First_Retrieve)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The members stand in the order in which BM_Plain_Retrieve fills them by position, so a change
// here must be made there too.
struct Line {
    std::string serial, line_no, item, name;
    long double qty = 0;
};

void BM_Plain_Retrieve(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    // The engine's connections are closed first, leaving the file to the bench's own connection.
    // That connection is declared after world, so it is destroyed before the file is removed.
    world.db.Force_Close_DB();
    Free_Engine_Connections();
    plat::Db_Connection db;
    db.open(world.Raw_Data());
    const std::string sql =
        "Select A.S_SERIAL, A.LINE_NO, A.ITEM_ID, B.ANAME as B_ANAME, A.QTY "
        "From ( " +
        world.lines_phys + " A Left Outer Join " + world.items_phys +
        " B On (A.ITEM_ID = B.ITEM_CODE) ) Where A.DOC_ID = :K";
    for (auto _ : state) {
        // The list is built anew in each iteration, so its growth and release are part of the
        // measured time.
        std::vector<Line> lines;
        auto r = db.open_query(sql, {{"K", plat::Db_Value("D1")}}, plat::Db_Read::forward_only);
        for (; !r->eof(); r->next())
            lines.push_back({r->value("S_SERIAL").as_text(), r->value("LINE_NO").as_text(),
                             r->value("ITEM_ID").as_text(), r->value("B_ANAME").as_text(),
                             r->value("QTY").as_number()});
        if (static_cast<int>(lines.size()) != world.line_count) state.SkipWithError("read");
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * world.line_count);
}
BENCHMARK(BM_Plain_Retrieve)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// The same function registered a second time under a name that matches the "First" filter, with
// one iteration like its grid counterpart.
BENCHMARK(BM_Plain_Retrieve)
    ->Name("BM_Plain_First_Retrieve")
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_Grid_Save(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    O_Grid* grid = world.New_Grid();
    O_Column* qty = grid->get_column_by_id("QTY");
    const int step = world.line_count / changed_lines;
    // Raised before each use, so iterations write 101, 102 and so on. Repeating a value would
    // leave the grid with nothing changed to save.
    long double value = 100;
    for (auto _ : state) {
        // The retrieve and the edits stay outside the measured time; only the transaction around
        // Save_Grid counts.
        state.PauseTiming();
        if (grid->Retrieve_Grid() != 0) state.SkipWithError("retrieve");
        value += 1;
        // At 1,000 lines this changes rows 1, 11, 21 up to 991, spread over the whole document.
        for (int i = 0; i < changed_lines; ++i) qty->Set_AsNum(1 + i * step, value);
        state.ResumeTiming();
        Start_Session_Transaction(world.sid);
        // The result is kept and tested later, so that the transaction is ended even when the save
        // fails and does not stay open into the next iteration.
        const int saved = grid->Save_Grid();
        if (End_Session_Transaction(world.sid) != 0 || saved != 0) state.SkipWithError("save");
    }
    // Counts all the document's lines, not the 100 changed; BM_Plain_Save does the same, so their
    // rates can be compared.
    state.SetItemsProcessed(state.iterations() * world.line_count);
}
BENCHMARK(BM_Grid_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Plain_Save(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    world.db.Force_Close_DB();
    Free_Engine_Connections();
    plat::Db_Connection db;
    db.open(world.Raw_Data());
    std::vector<std::string> serials;
    {
        // The serials are read once, before timing. The block releases the result before the first
        // update begins.
        auto r = db.open_query("Select S_SERIAL From " + world.lines_phys);
        for (; !r->eof(); r->next()) serials.push_back(r->value("S_SERIAL").as_text());
    }
    const int step = world.line_count / changed_lines;
    // All the line's fields are written although only QTY gets a new value. The one bound :S
    // serves both the SET and the WHERE.
    const std::string sql = "UPDATE " + world.lines_phys +
                            " SET S_SERIAL = :S, LINE_NO = :N, ITEM_ID = :I, QTY = :Q, "
                            "DOC_ID = :K, LAST_DATE = :LD, LAST_USER = :LU, SENT = '0' "
                            "WHERE S_SERIAL = :S";
    long long value = 100;
    for (auto _ : state) {
        ++value;
        db.begin();
        for (int i = 0; i < changed_lines; ++i) {
            const int line = i * step;
            db.execute(sql, {{"S", plat::Db_Value(serials[static_cast<std::size_t>(line)])},
                             {"N", plat::Db_Value(Line_Number(line))},
                             {"I", plat::Db_Value(Item_Of(line))},
                             {"Q", plat::Db_Value(value)},
                             {"K", plat::Db_Value("D1")},
                             {"LD", plat::Db_Value("2026-12-14")},
                             {"LU", plat::Db_Value("U1")}});
        }
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * world.line_count);
}
BENCHMARK(BM_Plain_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. It must come before the
    // application is built, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The application gets an argument list of its own, so the benchmark flags go only to
    // Run_With_Ratios. It stays alive through all the runs, since the grids need it.
    int app_argc = 1;
    char name[] = "db_grid_bench";
    char* app_argv[] = {name, nullptr};
    plat::Application app(app_argc, app_argv);
    // Each entry has a title, the grid's run and its baseline. The names are built from the
    // registered name and its Arg, so a change in a registration above must be repeated here.
    return bench::Run_With_Ratios(
        argc, argv,
        {{"Grid retrieve", "BM_Grid_Retrieve/10000", "BM_Plain_Retrieve/10000"},
         {"Grid retrieve 100,000 rows", "BM_Grid_Retrieve/100000", "BM_Plain_Retrieve/100000"},
         {"First grid retrieve 100,000 rows", "BM_Grid_First_Retrieve/100000",
          "BM_Plain_First_Retrieve/100000"},
         {"Grid retrieve 1,000 rows", "BM_Grid_Retrieve/1000", "BM_Plain_Retrieve/1000"},
         {"Grid save", "BM_Grid_Save/10000", "BM_Plain_Save/10000"},
         {"Grid save 1,000 rows", "BM_Grid_Save/1000", "BM_Plain_Save/1000"}});
}
