// The baseline side of the benches: a SQLite database file opened through the C API as the
// engine opens it, each statement prepared once and kept, values bound by their ":NAME".
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace qzv::bench {

using Raw_Value = std::variant<std::string, long long>;
using Raw_Binds = std::vector<std::pair<const char*, Raw_Value>>;

// The database file opened as the engine opens it (its busy timeout and pragmas), each statement
// prepared once and kept.
class Raw_Db {
public:
    explicit Raw_Db(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_busy_timeout(db_, 5000);
        // The settings the engine's SQLite connections take (platform/db/db_sqlite.cpp).
        sqlite3_exec(db_, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    }
    ~Raw_Db() {
        for (auto& [sql, st] : statements_) sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    Raw_Db(const Raw_Db&) = delete;
    Raw_Db& operator=(const Raw_Db&) = delete;

    // The kept statement of the text, prepared at its first use: for a bench that binds its
    // values by position and steps it itself (reset after each run).
    sqlite3_stmt* statement(const std::string& sql) {
        sqlite3_stmt*& st = statements_[sql];
        if (st == nullptr && sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            std::abort();
        return st;
    }

    // Runs the statement with its ":NAME" values, reading every column of every row.
    void run(const std::string& sql, const Raw_Binds& binds = {}) {
        sqlite3_stmt* st = statement(sql);
        for (const auto& [name, value] : binds) {
            const int n = sqlite3_bind_parameter_index(st, (std::string(":") + name).c_str());
            if (const auto* text = std::get_if<std::string>(&value))
                sqlite3_bind_text(st, n, text->data(), static_cast<int>(text->size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_int64(st, n, std::get<long long>(value));
        }
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(st)) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        if (step != SQLITE_DONE) std::abort();
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace qzv::bench
