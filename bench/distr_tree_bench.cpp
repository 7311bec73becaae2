// The rebuild of the distributors' internal codes beside plain code doing the same work.
// In memory: a tree of 1,000,000 distributors (bushy, eight sons a sponsor, with a chain 20,000
// deep hanging from it) coded by C_Distr_Tree (rows added, linked under their sponsors, walked
// iteratively) beside two baselines: the plain one (an unordered_map of ids, vectors of sons, a
// code string per node) and a flat walk (each row's sponsor as an index, the sons of all rows in
// one index array, the codes written into one buffer, each compared with the stored one). On
// SQLite: the same tree stored with 1% of its codes wrong, rebuilt by Rebuild_Distr_ICode beside
// raw prepared statements on an engine connection doing the same (the rows read in the
// rebuild's order, the plain baseline's walk, the changed rows updated in one transaction).
// Ratios: each rebuild over its baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "data/db_connections.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "directsales/kernel/distr_tree.h"
#include "directsales/kernel/icode.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

constexpr int tree_size = 1000000;
constexpr int chain_depth = 20000;
constexpr int sons_per_sponsor = 8;
constexpr int wrong_every = 100;  // 1% of the codes

struct Row {
    std::string id, sponsor, center, code;
    int level = 1, order = 1;
};

std::string Id_Of(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "D%07d", i);
    return text;
}

// ---- The plain baseline: ids in an unordered_map, sons in vectors, an iterative walk.

struct Plain_Node {
    const Row* row;
    std::string code;
    int level = 1, order = 1;
    std::vector<int> sons;
};

// Codes, levels and orders of the rows (in the rebuild's load order); answers the nodes.
std::vector<Plain_Node> Plain_Build(const std::vector<Row>& rows) {
    std::vector<Plain_Node> nodes;
    nodes.reserve(rows.size());
    std::unordered_map<std::string_view, int> by_id;
    by_id.reserve(rows.size());
    for (const Row& row : rows) {
        by_id.emplace(row.id, static_cast<int>(nodes.size()));
        nodes.push_back({&row, row.code, row.level, row.order, {}});
    }
    std::vector<int> roots;
    int root_order = 0;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        const Row& row = *nodes[static_cast<std::size_t>(i)].row;
        if (row.sponsor.empty()) {
            Plain_Node& root = nodes[static_cast<std::size_t>(i)];
            root.level = 1;
            root.order = ++root_order;  // one centre part a root here
            root.code = Make_ICode("", root.order, row.center);
            roots.push_back(i);
        } else if (const auto it = by_id.find(row.sponsor); it != by_id.end()) {
            nodes[static_cast<std::size_t>(it->second)].sons.push_back(i);
        }
    }
    std::vector<int> pending;
    for (const int root : roots) {
        pending.push_back(root);
        while (!pending.empty()) {
            const Plain_Node& sponsor = nodes[static_cast<std::size_t>(pending.back())];
            pending.pop_back();
            for (std::size_t s = 0; s < sponsor.sons.size(); ++s) {
                Plain_Node& son = nodes[static_cast<std::size_t>(sponsor.sons[s])];
                son.level = sponsor.level + 1;
                son.order = static_cast<int>(s) + 1;
                son.code = Make_ICode(sponsor.code, son.order, son.row->center);
                pending.push_back(sponsor.sons[s]);
            }
        }
    }
    return nodes;
}

// ---- The flat walk: the rows' sponsors as indexes found through an open-addressing table of
// row indexes, the sons of all rows in one index array (a range per row, in load order), the
// codes written into one buffer (a first son's code continuing his sponsor's where it ends), each
// code compared with the stored one.

struct Flat_Tree {
    std::vector<int> sponsor, first_son, sons, level, order;
    std::vector<std::size_t> code_at, code_size;
    std::string codes;
    int changed = 0;

    std::string_view Code(std::size_t i) const {
        return std::string_view(codes).substr(code_at[i], code_size[i]);
    }
};

Flat_Tree Flat_Walk(const std::vector<Row>& rows) {
    const std::size_t n = rows.size();
    Flat_Tree t;
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    std::vector<int> by_id(size, -1);
    const std::size_t mask = size - 1;
    auto slot_of = [&](std::string_view id) {
        std::size_t i = std::hash<std::string_view>()(id) & mask;
        while (by_id[i] >= 0 && rows[static_cast<std::size_t>(by_id[i])].id != id)
            i = (i + 1) & mask;
        return i;
    };
    for (std::size_t i = 0; i < n; ++i)
        if (int& slot = by_id[slot_of(rows[i].id)]; slot < 0) slot = static_cast<int>(i);
    t.sponsor.assign(n, -1);
    t.first_son.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (!rows[i].sponsor.empty()) {
            t.sponsor[i] = by_id[slot_of(rows[i].sponsor)];
            if (t.sponsor[i] >= 0) ++t.first_son[static_cast<std::size_t>(t.sponsor[i]) + 1];
        }
    for (std::size_t i = 0; i < n; ++i) t.first_son[i + 1] += t.first_son[i];
    t.sons.resize(static_cast<std::size_t>(t.first_son[n]));
    std::vector<int> filled(t.first_son.begin(), t.first_son.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        if (const int up = t.sponsor[i]; up >= 0)
            t.sons[static_cast<std::size_t>(filled[static_cast<std::size_t>(up)]++)] =
                static_cast<int>(i);
    t.level.assign(n, 0);
    t.order.assign(n, 0);
    t.code_at.assign(n, 0);
    t.code_size.assign(n, 0);
    // Writes the node's code after his sponsor's (a root's alone), compares it with the stored.
    auto settle = [&](std::size_t i, int up, int order) {
        std::size_t at = t.codes.size();
        if (up >= 0) {
            const auto u = static_cast<std::size_t>(up);
            if (t.code_at[u] + t.code_size[u] == t.codes.size()) {
                at = t.code_at[u];
            } else {
                t.codes.reserve(t.codes.size() + t.code_size[u] + 5);
                t.codes.append(t.codes.data() + t.code_at[u], t.code_size[u]);
            }
        }
        Append_ICode_Group(t.codes, order, rows[i].center);
        t.code_at[i] = at;
        t.code_size[i] = t.codes.size() - at;
        t.level[i] = up >= 0 ? t.level[static_cast<std::size_t>(up)] + 1 : 1;
        t.order[i] = order;
        if (t.Code(i) != rows[i].code || t.level[i] != rows[i].level || order != rows[i].order)
            ++t.changed;
    };
    int root_order = 0;
    std::vector<std::pair<int, int>> pending;
    for (std::size_t r = 0; r < n; ++r) {
        if (!rows[r].sponsor.empty()) continue;
        settle(r, -1, ++root_order);  // one centre part a root here
        pending.emplace_back(static_cast<int>(r), 0);
        while (!pending.empty()) {
            const auto [node, order] = pending.back();
            pending.pop_back();
            const auto i = static_cast<std::size_t>(node);
            if (order > 0) settle(i, t.sponsor[i], order);
            for (int s = t.first_son[i + 1] - 1; s >= t.first_son[i]; --s)
                pending.emplace_back(t.sons[static_cast<std::size_t>(s)], s - t.first_son[i] + 1);
        }
    }
    return t;
}

// The tree in the rebuild's load order (level, sponsor id, order, id), codes right.
const std::vector<Row>& Tree_Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> made(tree_size);
        std::vector<int> sons(tree_size, 0);
        const int bushy = tree_size - chain_depth;
        for (int i = 0; i < tree_size; ++i) {
            Row& row = made[static_cast<std::size_t>(i)];
            row.id = Id_Of(i);
            row.center = i % 2 == 0 ? "1" : "40";
            if (i == 0) continue;
            // The bushy part under D0000000; the chain from the bushy part's last row down.
            const int sponsor = i < bushy ? (i - 1) / sons_per_sponsor : i - 1;
            row.sponsor = Id_Of(sponsor);
            row.order = ++sons[static_cast<std::size_t>(sponsor)];
            row.level = made[static_cast<std::size_t>(sponsor)].level + 1;
        }
        std::stable_sort(made.begin(), made.end(), [](const Row& a, const Row& b) {
            if (a.level != b.level) return a.level < b.level;
            if (a.sponsor != b.sponsor) return a.sponsor < b.sponsor;
            return a.order < b.order;
        });
        const std::vector<Plain_Node> coded = Plain_Build(made);
        for (std::size_t i = 0; i < made.size(); ++i) made[i].code = coded[i].code;
        return made;
    }();
    return rows;
}

// ---- In memory

void BM_Tree_In_Memory(benchmark::State& state) {
    const std::vector<Row>& rows = Tree_Rows();
    for (auto _ : state) {
        C_Distr_Tree tree("", "", 0);
        for (const Row& row : rows)
            tree.Add_Row(row.id, row.sponsor, row.center, row.code, row.level, row.order);
        tree.Adjust_List();
        tree.Build_ICode();
        if (tree.List.Item(tree.Max_Count() - 1)->ICode != rows.back().code)
            state.SkipWithError("code");
    }
    state.SetItemsProcessed(state.iterations() * tree_size);
}
BENCHMARK(BM_Tree_In_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Plain_In_Memory(benchmark::State& state) {
    const std::vector<Row>& rows = Tree_Rows();
    for (auto _ : state) {
        // The baseline copies the rows' texts as the tree's nodes do.
        std::vector<Row> copied(rows);
        const std::vector<Plain_Node> nodes = Plain_Build(copied);
        if (nodes.back().code != rows.back().code) state.SkipWithError("code");
    }
    state.SetItemsProcessed(state.iterations() * tree_size);
}
BENCHMARK(BM_Plain_In_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Flat_Walk_In_Memory(benchmark::State& state) {
    const std::vector<Row>& rows = Tree_Rows();
    for (auto _ : state) {
        const Flat_Tree tree = Flat_Walk(rows);
        if (tree.Code(rows.size() - 1) != rows.back().code || tree.changed != 0)
            state.SkipWithError("code");
    }
    state.SetItemsProcessed(state.iterations() * tree_size);
}
BENCHMARK(BM_Flat_Walk_In_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- On SQLite

// The system's database with the tree stored, a raw connection to the same file.
class World {
public:
    World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_distr_tree_bench");
        file = folder + "distr.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        table = System_Table_Phys_Name(sid, "DS_DISTR_TBL");
        bench::Open_Raw_Sqlite(raw, file);
        raw.begin();
        for (const Row& row : Tree_Rows())
            raw.execute("INSERT INTO " + table +
                            " (DISTR_ID, SPONSOR_ID, SERVICE_CENTER, ICODE, DISTR_LEVEL, "
                            "DISTR_ORDER) VALUES (:K, :S, :C, :I, :L, :O)",
                        {{"K", row.id},
                         {"S", row.sponsor},
                         {"C", row.center},
                         {"I", row.code},
                         {"L", row.level},
                         {"O", row.order}});
        raw.commit();
    }
    ~World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // Every 100th row's code wrong again (codes are unique: each wrong one its own).
    void Spoil_Codes() {
        raw.begin();
        for (std::size_t i = 0; i < Tree_Rows().size(); i += wrong_every)
            raw.execute("UPDATE " + table + " SET ICODE = 'X' || DISTR_ID WHERE DISTR_ID = :K",
                        {{"K", Tree_Rows()[i].id}});
        raw.commit();
    }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, file, table;
    plat::Db_Connection raw;
};

World& The_World() {
    static World world;
    return world;
}

void BM_Rebuild_Sqlite(benchmark::State& state) {
    World& world = The_World();
    for (auto _ : state) {
        state.PauseTiming();
        world.Spoil_Codes();
        state.ResumeTiming();
        if (Rebuild_Distr_ICode(world.sid, "", 0) != 0) state.SkipWithError("rebuild");
    }
    state.SetItemsProcessed(state.iterations() * tree_size);
}
BENCHMARK(BM_Rebuild_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Raw_Rebuild_Sqlite(benchmark::State& state) {
    World& world = The_World();
    for (auto _ : state) {
        state.PauseTiming();
        world.Spoil_Codes();
        state.ResumeTiming();
        std::vector<Row> rows;
        auto result = world.raw.open_query(
            "SELECT A.DISTR_ID, A.SPONSOR_ID, A.DISTR_LEVEL, A.DISTR_ORDER, A.ICODE, "
            "A.SERVICE_CENTER FROM " +
                world.table + " A ORDER BY A.DISTR_LEVEL, A.SPONSOR_ID, A.DISTR_ORDER, A.DISTR_ID",
            {}, plat::Db_Read::forward_only);
        for (; !result->eof(); result->next())
            rows.push_back({result->value(0).as_text(), result->value(1).as_text(),
                            result->value(5).as_text(), result->value(4).as_text(),
                            static_cast<int>(result->value(2).as_integer()),
                            static_cast<int>(result->value(3).as_integer())});
        const std::vector<Plain_Node> nodes = Plain_Build(rows);
        world.raw.begin();
        for (const Plain_Node& node : nodes) {
            const Row& row = *node.row;
            if (node.code == row.code && node.level == row.level && node.order == row.order)
                continue;
            world.raw.execute("UPDATE " + world.table +
                                  " SET ICODE = :I, DISTR_ORDER = :O, DISTR_LEVEL = :L, "
                                  "LAST_DATE = :D, LAST_USER = :U, SENT = '0' WHERE DISTR_ID = :K",
                              {{"I", node.code},
                               {"O", node.order},
                               {"L", node.level},
                               {"D", "2026-03-14"},
                               {"U", "ADMIN"},
                               {"K", row.id}});
        }
        world.raw.commit();
    }
    state.SetItemsProcessed(state.iterations() * tree_size);
}
BENCHMARK(BM_Raw_Rebuild_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"rebuild in memory", "BM_Tree_In_Memory", "BM_Plain_In_Memory"},
         {"rebuild in memory beside the flat walk", "BM_Tree_In_Memory", "BM_Flat_Walk_In_Memory"},
         {"rebuild on SQLite 1% wrong", "BM_Rebuild_Sqlite", "BM_Raw_Rebuild_Sqlite"}});
}
