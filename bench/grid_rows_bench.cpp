// The data-entry grid with thousands of lines beside a plain vector of structs: a grid of eight
// columns (a counter, a code that may not repeat, a name, three numbers of which two are summed,
// a date) is filled through the grid's API, every cell is validated, the totals are recomputed,
// and 100 rows are inserted and then deleted near the top. The vector does the same work on
// structs with a hash set for the duplicate test. The growth ratio sets one 10,000-row run beside
// ten 1,000-row runs: validating every cell must stay linear in the rows, also with a handler of
// the total's changes; sorting rows by a number column grows as n log n.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "ui/grids/data_entry_grid.h"

using namespace qzv;

namespace {

std::string Code_Of(int row) {
    char text[16];
    std::snprintf(text, sizeof text, "I%06d", row);
    return text;
}

O_Column* Make_Column(O_Custom_Grid* grid, const char* id, T_Data_Type type, bool counter = false) {
    O_Column* col = plat::Make<O_Column>(grid->Owner());
    col->set_Name(id);
    col->set_Data_Type(type);
    if (counter) col->set_Counter(Logic_True);
    col->set_Parent(grid);
    col->set_ID(id);
    return col;
}

long double Grid_Work(int rows, bool total_handler = false) {
    plat::Owned<plat::Form> form(plat::Make<plat::Form>(nullptr));
    auto* grid = plat::Make<O_Custom_Grid>(form.get());
    grid->set_Parent(form.get());
    Make_Column(grid, "NO", IS_TEXT, true);
    O_Column* code = Make_Column(grid, "CODE", IS_TEXT);
    code->set_No_Duplication(Logic_True);
    Make_Column(grid, "NAME", IS_TEXT);
    O_Column* qty = Make_Column(grid, "QTY", IS_NUMBER);
    Make_Column(grid, "PRICE", IS_NUMBER);
    O_Column* amount = Make_Column(grid, "AMOUNT", IS_NUMBER);
    Make_Column(grid, "DUE", IS_DATE);
    for (O_Column* col : {qty, amount}) {
        col->set_Decimals(2);
        col->set_Summed(Logic_True);
    }
    long double seen = 0;
    if (total_handler) amount->On_Change_Total = [&seen](long double total) { seen = total; };
    grid->Init_Data();
    for (int r = 1; r <= rows; ++r) {
        if (r > 1) grid->Add_Empty_Row();
        grid->Set_astext("CODE", r, Code_Of(r));
        grid->Set_astext("NAME", r, "Item " + std::to_string(r));
        grid->Set_asnum("QTY", r, r % 7 + 1);
        grid->Set_asnum("PRICE", r, 2.5L);
        grid->Set_asnum("AMOUNT", r, (r % 7 + 1) * 2.5L);
        grid->Set_asdate("DUE", r, "2026-12-14");
    }
    for (int i = 0; i < grid->columncount(); ++i) grid->get_column(i)->Validate_all_Cells();
    long double totals = qty->Summed_Value() + amount->Summed_Value();
    for (int i = 0; i < 100; ++i) grid->force_Insert_Empty_Row(2);
    for (int i = 0; i < 100; ++i) grid->Force_Delete_Row(2);
    totals += amount->Summed_Value();
    return totals + seen;
}

struct Line {
    std::string counter, code, name;
    long double qty = 0, price = 0, amount = 0;
    std::string due;
};

long double Vector_Work(int rows) {
    std::vector<Line> lines;
    for (int r = 1; r <= rows; ++r) {
        Line line;
        line.counter = Counter_Text(r);
        line.code = Code_Of(r);
        line.name = "Item " + std::to_string(r);
        line.qty = r % 7 + 1;
        line.price = 2.5L;
        line.amount = line.qty * line.price;
        line.due = "2026-12-14";
        lines.push_back(std::move(line));
    }
    std::unordered_map<std::string, int> codes;
    for (const Line& line : lines) ++codes[line.code];
    int duplicates = 0;
    for (const Line& line : lines) duplicates += codes[line.code] > 1 ? 1 : 0;
    auto total = [&](long double Line::*field) {
        long double sum = 0;
        for (const Line& line : lines) sum += line.*field;
        return Round_Num(2, sum);
    };
    long double totals = total(&Line::qty) + total(&Line::amount) + duplicates;
    // The counters are numbered again once, after the edits.
    for (int i = 0; i < 100; ++i) lines.insert(lines.begin() + 1, Line{});
    for (int i = 0; i < 100; ++i) lines.erase(lines.begin() + 1);
    for (std::size_t i = 1; i < lines.size(); ++i)
        lines[i].counter = Counter_Text(static_cast<int>(i + 1));
    return totals + total(&Line::amount);
}

void BM_Grid(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Grid_Work(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Grid)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same with On_Change_Total assigned: validating every amount fires it with a fresh total.
void BM_Grid_Total_Handler(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Grid_Work(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_Grid_Total_Handler)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Grid_Ten_Runs(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(Grid_Work(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Grid_Ten_Runs)->Arg(1000)->Unit(benchmark::kMillisecond);

// Sorting rows by a number column, ascending then descending: whole rows move, so the work
// grows as n log n in the rows; the growth ratio sets 10,000 rows beside ten runs of 1,000.
void Sort_Rows(benchmark::State& state, int runs) {
    const int rows = static_cast<int>(state.range(0));
    plat::Owned<plat::Form> form(plat::Make<plat::Form>(nullptr));
    std::vector<O_Custom_Grid*> grids;
    for (int g = 0; g < runs; ++g) {
        auto* grid = plat::Make<O_Custom_Grid>(form.get());
        grid->set_Parent(form.get());
        Make_Column(grid, "NO", IS_TEXT, true);
        Make_Column(grid, "CODE", IS_TEXT);
        Make_Column(grid, "QTY", IS_NUMBER);
        grid->Init_Data();
        for (int r = 1; r <= rows; ++r) {
            if (r > 1) grid->Add_Empty_Row();
            grid->Set_astext("CODE", r, Code_Of(r));
            grid->Set_asnum("QTY", r, (r * 7919) % rows);
        }
        grids.push_back(grid);
    }
    for (auto _ : state)
        for (O_Custom_Grid* grid : grids) {
            grid->Sort_Data_By_Column(grid->get_column_by_id("QTY"), soAsc);
            grid->Sort_Data_By_Column(grid->get_column_by_id("QTY"), soDesc);
            benchmark::DoNotOptimize(grid->Get_asnum("QTY", 1));
        }
}

void BM_Grid_Sort(benchmark::State& state) { Sort_Rows(state, 1); }
BENCHMARK(BM_Grid_Sort)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Grid_Sort_Ten_Runs(benchmark::State& state) { Sort_Rows(state, 10); }
BENCHMARK(BM_Grid_Sort_Ten_Runs)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Vector(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Vector_Work(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Vector)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int app_argc = 1;
    char name[] = "grid_rows_bench";
    char* app_argv[] = {name, nullptr};
    plat::Application app(app_argc, app_argv);
    Basic_Session_Hold session(Default_Session_Id());
    return bench::Run_With_Ratios(
        argc, argv,
        {{"grid/vector 1000 rows", "BM_Grid/1000", "BM_Vector/1000"},
         {"grid/vector 10000 rows", "BM_Grid/10000", "BM_Vector/10000"},
         {"grid growth 10000/1000", "BM_Grid/10000", "BM_Grid_Ten_Runs/1000"},
         {"total handler/none 10000 rows", "BM_Grid_Total_Handler/10000", "BM_Grid/10000"},
         {"sort growth 10000/1000", "BM_Grid_Sort/10000", "BM_Grid_Sort_Ten_Runs/1000"}});
}
