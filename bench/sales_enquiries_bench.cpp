// Two sales enquiries run from their query forms offscreen on SQLite, each beside the raw way:
// its report's own SQL (the declared lines with the fragments the run wrote and the tables'
// names) read straight into rows through an engine connection to the same file.
// - Sales transactions by customer ("Q_SALES_TRANS") over the year 2026: 25,000 documents of the
//   four kinds with 4 lines each, 100,000 invoice lines (target: under 5 s).
// - The voucher list ("Q_SL_VOU_LIST") of 5,000 cash vouchers by voucher number, the items value
//   read per voucher (target: under 10 s).
// The number of rows of both ways is compared once before the timed runs.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/query_form_bench.h"
#include "core/text_basics.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/engine/rep_table.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {
namespace {

constexpr int document_count = 25000;
constexpr int lines_per_document = 4;
constexpr int customer_count = 200;
// The cash vouchers among the first 8,332 documents (six in ten are cash): 5,000.
constexpr const char* last_listed = "V008331";
constexpr int listed_count = 5000;

std::string Numbered(const char* prefix, int n, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, n);
    return text;
}

using bench::Bench_Failed;
using bench::Run_Report;
using bench::Set_Criterion;

class World : public bench::Query_Form_World {
public:
    World() : Query_Form_World("qzv_sales_enquiries_bench") { Add_Rows(); }

    // Documents k = 0 .. 24,999, numbered "V000000" on: kinds CA (six in ten), CR (two), RC, RD;
    // a customer of 200 each, dates spread over 2026; four lines of items I0 .. I9.
    void Add_Rows() {
        raw.begin();
        for (int i = 0; i < 10; ++i)
            raw.execute("INSERT INTO " + phys("ST_ITEM_TBL") +
                            " (ITEM_ID, ANAME, LNAME, ITEM_TYPE) VALUES (:I, :N, :N, '0')",
                        {{"I", Numbered("I", i, 1)}, {"N", Numbered("Item ", i, 1)}});
        const char* kinds[] = {"CA", "CA", "CA", "CA", "CA", "CA", "CR", "CR", "RC", "RD"};
        for (int k = 0; k < document_count; ++k) {
            const std::string id = Numbered("V", k, 6);
            const char* kind = kinds[k % 10];
            char date[16];
            std::snprintf(date, sizeof date, "2026-%02d-%02d", k % 12 + 1, k % 28 + 1);
            const int gross = 40 + k % 97 * 4;
            raw.execute("INSERT INTO " + phys("AR_INV_TBL") +
                            " (FLAG_TYPE, DOC_ID, DOC_DATE, AR_AC_ID, DISTR_ID, TOTAL_VAL, "
                            "DISC_VAL, NET_VAL, INV_NET_AFTER_TAX, CURR_RATE, VOID) VALUES (:F, "
                            ":D, :T, :C, 'D01', :G, :S, :N, :N, 1, '0')",
                        {{"F", kind},
                         {"D", id},
                         {"T", date},
                         {"C", Numbered("K", k % customer_count, 3)},
                         {"G", gross},
                         {"S", gross / 10},
                         {"N", gross - gross / 10}});
            for (int l = 0; l < lines_per_document; ++l)
                raw.execute("INSERT INTO " + phys("SA_INVOICES_ITEMS_TBL") +
                                " (DOC_TYPE, DOC_ID, COUNTER, DOC_DATE, ITEM_ID, QTY, PRICE, "
                                "PRICE2, NET_TOTAL) VALUES (:F, :D, :C, :T, :I, 1, :P, :P, :P)",
                            {{"F", kind},
                             {"D", id},
                             {"C", Numbered("", l + 1, 4)},
                             {"T", date},
                             {"I", Numbered("I", (k + l) % 10, 1)},
                             {"P", gross / lines_per_document}});
        }
        raw.commit();
    }
};

World& The_World() { return bench::Lazy_World<World>::get(); }

// The report's first table's SQL as the run sends it: "&TABLE" as its file's name, each "~ID"
// the fragment the run wrote (double quotes as the engine reads them), and the fragments' and
// the criteria's bound values.
struct Raw_Query {
    std::string sql;
    plat::Db_Params params;
};
Raw_Query Raw_Sql(World& world, TQ_Declared_Pair& form) {
    const T_Pair_Declaration* pair = &form.Pair();
    Raw_Query q;
    const Text_Lines& lines = pair->Report.Tables.at(0).SQL;
    for (int i = 0; i < lines.count(); ++i) q.sql += lines[i] + "\n";
    for (std::size_t at = q.sql.find('&'); at != std::string::npos; at = q.sql.find('&', at)) {
        std::size_t end = at + 1;
        while (end < q.sql.size() &&
               (std::isalnum(static_cast<unsigned char>(q.sql[end])) != 0 || q.sql[end] == '_'))
            ++end;
        const std::string name = world.phys(Upper_Text(q.sql.substr(at + 1, end - at - 1)));
        q.sql.replace(at, end - at, name);
        at += name.size();
    }
    for (const T_Pair_Control& c : pair->Query.Controls) {
        if (c.Kind != pckFragment) continue;
        T_Sql_Fragment fragment = form.Fragment(c.Id);
        if (fragment.sql.empty()) fragment.sql = Trim_Text(form.Criteria_Text(c.Id));
        for (char& ch : fragment.sql)
            if (ch == '"') ch = '\'';
        for (std::size_t at = q.sql.find("~" + c.Id); at != std::string::npos;
             at = q.sql.find("~" + c.Id, at))
            q.sql.replace(at, c.Id.size() + 1, fragment.sql);
        for (const T_Sql_Param& p : fragment.params.items())
            q.params.push_back({p.name, plat::Db_Value(p.text)});
    }
    for (const char* id : {"FROM_DATE", "TO_DATE"})
        if (q.sql.find(std::string(":") + id) != std::string::npos)
            q.params.push_back({id, plat::Db_Value(Trim_Text(form.Criteria_Text(id)))});
    return q;
}

// Every row of the query read, each column's text taken.
long long Read_All(World& world, const Raw_Query& q) {
    long long rows = 0;
    std::size_t length = 0;
    auto result = world.raw.open_query(q.sql, q.params, plat::Db_Read::forward_only);
    for (; !result->eof(); result->next(), ++rows)
        for (std::size_t c = 0; c < result->columns().size(); ++c)
            length += result->value(c).as_text().size();
    benchmark::DoNotOptimize(length);
    return rows;
}

// ---- Sales transactions by customer over the year

TQ_Declared_Pair& Sl_Trans_Form(World& world) {
    static TQ_Declared_Pair* form = nullptr;
    if (form != nullptr) return *form;
    form = &world.Form("Q_SALES_TRANS");
    dynamic_cast<O_ComboBox*>(form->Criteria("REPORT_TYPE"))->set_Selected_Item(0);
    Set_Criterion(*form, "FROM_DATE", "2026-01-01");
    Set_Criterion(*form, "TO_DATE", "2026-12-31");
    // A first run writes the fragments the raw way reads; the rows of both ways agree.
    Run_Report(*form);
    const long long raw_rows = Read_All(world, Raw_Sql(world, *form));
    if (raw_rows != document_count) Bench_Failed("raw rows " + std::to_string(raw_rows));
    return *form;
}

void BM_Sales_Trans_Report(benchmark::State& state) {
    World& world = The_World();
    TQ_Declared_Pair& form = Sl_Trans_Form(world);
    for (auto _ : state) benchmark::DoNotOptimize(Run_Report(form));
    state.SetItemsProcessed(state.iterations() * document_count * lines_per_document);
}
BENCHMARK(BM_Sales_Trans_Report)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Sales_Trans_Raw(benchmark::State& state) {
    World& world = The_World();
    const Raw_Query q = Raw_Sql(world, Sl_Trans_Form(world));
    for (auto _ : state) benchmark::DoNotOptimize(Read_All(world, q));
    state.SetItemsProcessed(state.iterations() * document_count * lines_per_document);
}
BENCHMARK(BM_Sales_Trans_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The voucher list of 5,000 cash vouchers with their items value

TQ_Declared_Pair& Vou_List_Form(World& world) {
    static TQ_Declared_Pair* form = nullptr;
    if (form != nullptr) return *form;
    form = &world.Form("Q_SL_VOU_LIST");
    Set_Criterion(*form, "SELECTION_OPTION", "1");
    Set_Criterion(*form, "FROM_VOUCHER_NO", "V000000");
    Set_Criterion(*form, "TO_VOUCHER_NO", last_listed);
    Set_Criterion(*form, "ALL_CHECK", "1");
    Set_Criterion(*form, "INCLUDE_ITEMS", "1");
    Run_Report(*form);
    const long long raw_rows = Read_All(world, Raw_Sql(world, *form));
    if (raw_rows != listed_count) Bench_Failed("raw vouchers " + std::to_string(raw_rows));
    return *form;
}

void BM_Voucher_List_Report(benchmark::State& state) {
    World& world = The_World();
    TQ_Declared_Pair& form = Vou_List_Form(world);
    for (auto _ : state) benchmark::DoNotOptimize(Run_Report(form));
    state.SetItemsProcessed(state.iterations() * listed_count);
}
BENCHMARK(BM_Voucher_List_Report)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Voucher_List_Raw(benchmark::State& state) {
    World& world = The_World();
    const Raw_Query q = Raw_Sql(world, Vou_List_Form(world));
    for (auto _ : state) benchmark::DoNotOptimize(Read_All(world, q));
    state.SetItemsProcessed(state.iterations() * listed_count);
}
BENCHMARK(BM_Voucher_List_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qzv

int main(int argc, char** argv) {
    return qzv::bench::Query_Form_Bench_Main(
        argc, argv,
        {{"sales transactions over raw", "BM_Sales_Trans_Report", "BM_Sales_Trans_Raw"},
         {"voucher list over raw", "BM_Voucher_List_Report", "BM_Voucher_List_Raw"}},
        [] { qzv::bench::Lazy_World<qzv::World>::end(); });
}
