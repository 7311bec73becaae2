// The rows of the sales summary by customer "R_SL_SUM" on SQLite: its list query (one row per
// invoice line, ordered by customer) walked run by run, each run's figures computed by one
// summary statement for its code as the report computes them per printed row; beside it the
// raw way, one grouped statement over a connection of its own giving the same figures for every
// code at once. 2,000 customers over the 100,000 lines of 2026, and 1,000 over the 50,000 of
// 2025 in the same database: the time per row must stay flat (the larger run about twice the
// smaller). After the runs of the system its figures are checked against the raw way's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/data_table.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/record_reads.h"
#include "data/startup.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/catalogue/sales_summary_report.h"
#include "stock/sales_summary.h"

using namespace qzv;

namespace {

constexpr int lines_per_customer = 50;
constexpr int lines_per_invoice = 4;
constexpr int item_count = 40;
// The run of a number of customers: 1,000 in 2025, 2,000 in 2026.
std::string Year_Of(int customers) { return customers == 1000 ? "2025" : "2026"; }

std::string Customer_Of(int customers, int i) {
    char text[16];
    std::snprintf(text, sizeof text, "C%d_%05d", customers, i);
    return text;
}

// Net cash, cash returns, credit, credit returns and net sales of a code.
struct Figures {
    long double cash = 0, ret_cash = 0, credit = 0, ret_credit = 0, net = 0;
};

bool Same_Figures(const Figures& a, const Figures& b) {
    const auto near = [](long double x, long double y) { return std::fabs(x - y) < 0.001L; };
    return near(a.cash, b.cash) && near(a.ret_cash, b.ret_cash) && near(a.credit, b.credit) &&
           near(a.ret_credit, b.ret_credit) && near(a.net, b.net);
}

// A database of its own with the customers' invoices of both years (cash, credit and their
// returns, one in 47 void, an invoice discount of a tenth) over the items, and a raw
// connection to its file.
class Rows_World {
public:
    Rows_World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_sales_summary_rows_bench");
        file = folder + "rows.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        inv_table = System_Table_Phys_Name(sid, "AR_INV_TBL");
        line_table = System_Table_Phys_Name(sid, "SA_INVOICES_ITEMS_TBL");
        item_table = System_Table_Phys_Name(sid, "ST_ITEM_TBL");
        bench::Open_Raw_Sqlite(raw, file);
        raw.begin();
        for (int i = 0; i < item_count; ++i)
            raw.execute(
                "INSERT INTO " + item_table + " (ITEM_ID, ANAME, LNAME) VALUES (:I, :I, :I)",
                {{"I", "IT" + std::to_string(i)}});
        for (const int customers : {1000, 2000}) Add_Invoices(customers);
        raw.commit();
        const T_Pair_Declaration* pair = Find_Pair_Declaration("Q_SALES_SUMMARY");
        if (pair == nullptr) std::abort();
        // The report's list query, ordered by the customer as its run for customers is.
        list_query = pair->Report.Tables.front().SQL;
        for (int i = 0; i < list_query.count(); ++i)
            if (const auto at = list_query[i].find("~Order_Options"); at != std::string::npos)
                list_query.set_line(i,
                                    list_query[i].substr(0, at) + Sales_Dimension_Qualified_Fld(1));
    }
    ~Rows_World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    void Add_Invoices(int customers) {
        const char* kinds[] = {"CA", "CA", "CA", "CR", "CR", "RC", "RD"};
        unsigned long long r = 88172645463325252ULL;
        const int invoices = customers * lines_per_customer / lines_per_invoice;
        for (int k = 0; k < invoices; ++k) {
            r ^= r << 13;
            r ^= r >> 7;
            r ^= r << 17;
            const char* kind = kinds[r % 7];
            const std::string doc = std::to_string(customers) + "_" + std::to_string(k);
            int total = 0;
            for (int l = 0; l < lines_per_invoice; ++l) {
                const int qty = 1 + static_cast<int>(r >> (8 + l * 4) & 7);
                const int price = 5 + static_cast<int>(r >> (24 + l * 4) & 15);
                total += qty * price;
                raw.execute("INSERT INTO " + line_table +
                                " (DOC_TYPE, DOC_ID, COUNTER, ITEM_ID, QTY, PRICE, NET_TOTAL, "
                                "PACK_UNITS, COST) VALUES (:T, :D, :C, :I, :Q, :P, :N, 1, 2)",
                            {{"T", kind},
                             {"D", doc},
                             {"C", std::to_string(l + 1)},
                             {"I", "IT" + std::to_string((k + l) % item_count)},
                             {"Q", qty},
                             {"P", price},
                             {"N", qty * price}});
            }
            raw.execute(
                "INSERT INTO " + inv_table +
                    " (FLAG_TYPE, DOC_ID, AR_AC_ID, DOC_DATE, VOID, TOTAL_VAL, NET_VAL, "
                    "INV_NET_AFTER_TAX, CURR_RATE) VALUES (:F, :D, :A, :T, :V, :S, :N, "
                    ":N, 1)",
                {{"F", kind},
                 {"D", doc},
                 {"A", Customer_Of(customers, k % customers)},
                 {"T", Year_Of(customers) + "-" + std::string(k % 12 < 9 ? "0" : "") +
                           std::to_string(k % 12 + 1) + "-15"},
                 {"V", k % 47 == 7 ? "1" : "0"},
                 {"S", total},
                 {"N", std::to_string(total * 9 / 10) + "." + std::to_string(total * 9 % 10)}});
        }
    }

    // The report's rows: the list query's lines walked in runs of one customer, each run's
    // figures by a summary statement for its code. Answers the figures by code.
    std::map<std::string, Figures> System_Rows(int customers) {
        const std::string from_date = Year_Of(customers) + "-01-01";
        const std::string to_date = Year_Of(customers) + "-12-31";
        std::map<std::string, Figures> rows;
        O_Flds range;
        range.Add_Date_Fld("FROM_DATE", from_date);
        range.Add_Date_Fld("TO_DATE", to_date);
        O_Data_Table lines;
        if (Fast_Sql_To_Data_Table_Params(sid, list_query, &range, lines) != 0) std::abort();
        SA_Sales_Info info;
        for (int row = 0; row < lines.Rows_Count();) {
            const std::string code = Trim_Text(lines.Get_Cell_AsText("AR_AC_ID", row));
            Text_Lines conditions;
            conditions.add(Sales_Summary_Code_Condition(sid, 1, code, 1, true));
            if (Calc_Sales_Summary(sid, from_date, to_date, info, '1', '0', 0, &conditions) != 0)
                std::abort();
            rows[code] = {info.Net_Cash, info.Net_Ret_Cash, info.Net_Credit, info.Net_Ret_Credit,
                          info.Net_Sales};
            while (row < lines.Rows_Count() &&
                   Trim_Text(lines.Get_Cell_AsText("AR_AC_ID", row)) == code)
                ++row;
        }
        return rows;
    }

    // The same figures by one grouped statement over the raw connection.
    std::map<std::string, Figures> Raw_Rows(int customers) {
        const std::string from_date = Year_Of(customers) + "-01-01";
        const std::string to_date = Year_Of(customers) + "-12-31";
        std::map<std::string, Figures> rows;
        auto result = raw.open_query(
            "SELECT INV.AR_AC_ID, INV.FLAG_TYPE, "
            "SUM(INV_IT.NET_TOTAL * CASE WHEN INV.TOTAL_VAL > 0 THEN INV.NET_VAL / INV.TOTAL_VAL "
            "ELSE 1 END) FROM " +
                inv_table + " INV JOIN " + line_table +
                " INV_IT ON INV_IT.DOC_ID = INV.DOC_ID AND INV_IT.DOC_TYPE = INV.FLAG_TYPE JOIN " +
                item_table +
                " ITEM ON ITEM.ITEM_ID = INV_IT.ITEM_ID WHERE INV.DOC_DATE >= :F AND "
                "INV.DOC_DATE <= :T AND (INV.VOID < '1' OR INV.VOID IS NULL) "
                "GROUP BY INV.AR_AC_ID, INV.FLAG_TYPE",
            {{"F", from_date}, {"T", to_date}}, plat::Db_Read::forward_only);
        for (; !result->eof(); result->next()) {
            Figures& f = rows[result->value(0).as_text()];
            const std::string kind = result->value(1).as_text();
            const long double amount = result->value(2).as_number();
            (kind == "CA"   ? f.cash
             : kind == "RC" ? f.ret_cash
             : kind == "CR" ? f.credit
                            : f.ret_credit) += amount;
        }
        for (auto& [code, f] : rows) f.net = f.cash + f.credit - f.ret_cash - f.ret_credit;
        return rows;
    }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, file, inv_table, line_table, item_table;
    Text_Lines list_query;
    plat::Db_Connection raw;
};

Rows_World& The_World() {
    static Rows_World world;
    return world;
}

void BM_Summary_Rows(benchmark::State& state) {
    const int customers = static_cast<int>(state.range(0));
    Rows_World& world = The_World();
    std::map<std::string, Figures> rows;
    for (auto _ : state) rows = world.System_Rows(customers);
    const std::map<std::string, Figures> expected = world.Raw_Rows(customers);
    bool same = rows.size() == expected.size() && static_cast<int>(rows.size()) == customers;
    for (const auto& [code, f] : rows) {
        const auto it = expected.find(code);
        same = same && it != expected.end() && Same_Figures(f, it->second);
    }
    if (!same) state.SkipWithError("rows differ from the grouped statement");
    state.SetItemsProcessed(state.iterations() * customers);
}
BENCHMARK(BM_Summary_Rows)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Grouped_Statement(benchmark::State& state) {
    Rows_World& world = The_World();
    for (auto _ : state) {
        const std::map<std::string, Figures> rows =
            world.Raw_Rows(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Grouped_Statement)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"2,000 rows over grouped statement", "BM_Summary_Rows/2000", "BM_Grouped_Statement/2000"},
         {"2,000 rows over 2 x 1,000 rows", "BM_Summary_Rows/2000", "BM_Summary_Rows/1000", 2}});
}
