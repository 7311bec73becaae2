// The engine's fast paths against its plain ones on the same inputs (parameter values found where
// they stood in the last run, a SQLite result described once per preparation, values bound
// without a copy, kept rows against the values as the backend read them), and the sanitizer
// build's freeing of every row's cells.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/db_backend_p.h"
#include "platform/db/db_connection.h"
#include "tests/db_test_backends.h"

using namespace qzv::plat;

namespace {

// What a path answers: the index of each value in the given values, or the error's text.
std::string answer_of(const std::vector<const Db_Value*>& values, const Db_Params& params) {
    std::string out;
    for (const Db_Value* v : values)
        for (std::size_t k = 0; k < params.size(); ++k)
            if (v == &params[k].value) out += std::to_string(k) + " ";
    return out;
}

template <typename Run>
std::string answer(const Db_Params& params, Run run) {
    std::vector<const Db_Value*> values;
    try {
        return run(values) ? answer_of(values, params) : "plain";
    } catch (const Db_Error& e) {
        return "error " + std::to_string(static_cast<int>(e.kind())) + ": " + e.what();
    }
}

Db_Params params_named(const std::vector<std::string>& names) {
    Db_Params params;
    for (std::size_t i = 0; i < names.size(); ++i)
        params.push_back({names[i], static_cast<long long>(i)});
    return params;
}

TEST(Db_Engine_Paths, ValuesFoundByPlacesAsByName) {
    struct Case {
        std::vector<std::string> names;              // of the statement
        std::vector<std::vector<std::string>> runs;  // the names of each run's values, in order
    };
    std::vector<std::string> many;
    for (int i = 0; i < 65; ++i) many.push_back("P" + std::to_string(i));
    const Case cases[] = {
        {{"ID", "NAME", "AMOUNT"},
         {{"ID", "NAME", "AMOUNT"},
          {"ID", "NAME", "AMOUNT"},
          {"AMOUNT", "ID", "NAME"},
          {"id", "name", "Amount"},
          {"ID", "ID", "NAME"},
          {"NAME", "AMOUNT", "ID"},
          {"ID", "NAME"},
          {"ID", "NAME", "AMOUNT", "ID"},
          {"ID", "id", "AMOUNT"},
          {"X", "NAME", "AMOUNT"},
          {"ID", "NAME", "AMOUNT"}}},
        // A name twice in the statement: never the fast path.
        {{"A", "B", "a"}, {{"A", "B"}, {"B", "A", "C"}, {"a", "b", "c"}}},
        {{}, {{}, {"A"}}},
        {{"ONLY"}, {{"ONLY"}, {"only"}, {"OTHER"}, {"ONLY", "ONLY"}}},
        {many, {many, {many.rbegin(), many.rend()}}},
    };
    int compared = 0;
    for (const Case& c : cases) {
        std::vector<std::size_t> places;  // kept between the runs, as a statement keeps them
        bool distinct = true;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (qzv::plat::db_text::equal_ignoring_case(c.names[i], c.names[j]))
                    distinct = false;
        for (const auto& run : c.runs) {
            const Db_Params params = params_named(run);
            const std::string plain = answer(params, [&](auto& values) {
                values_by_name(c.names, params, values);
                return true;
            });
            const std::string fast = answer(params, [&](auto& values) {
                return values_by_places(c.names, distinct, params, places, values);
            });
            if (fast != "plain") {
                EXPECT_EQ(fast, plain) << c.names.size() << " names, run of " << run.size();
                ++compared;
            }
        }
    }
    EXPECT_GE(compared, 10);
}

// A batch's many values are found by name as a few are: the first value of a name, its case
// ignored; a name without a value throws.
TEST(Db_Engine_Paths, ManyValuesFoundByTheirFirstName) {
    std::vector<std::string> given;
    for (int i = 0; i < 300; ++i) given.push_back("P" + std::to_string(i));
    given.push_back("p7");  // a second value of P7, not taken
    std::vector<std::string> names(given.rbegin() + 1, given.rend());
    names.push_back("p250");
    const Db_Params params = params_named(given);
    std::vector<const Db_Value*> values;
    values_by_name(names, params, values);
    ASSERT_EQ(values.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t expected = i + 1 == names.size() ? 250 : 299 - i;
        EXPECT_EQ(values[i], &params[expected].value) << names[i];
    }
    names.push_back("MISSING");
    EXPECT_THROW(values_by_name(names, params, values), Db_Error);
}

// The same work with the fast paths on and off gives the same columns and values.
class Db_Engine_Paths_Test : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override {
        set_fast_paths(true);
        qzv::test::remove_db_file(file_);
    }

    std::string work(bool fast) {
        set_fast_paths(fast);
        if (GetParam() != "mariadb") file_ = qzv::test::new_db_file("db_paths");
        Db_Connection db;
        db.open(qzv::test::backend_connect_data(GetParam(), file_));
        db.execute("DROP TABLE IF EXISTS T_PATHS");
        db.execute(
            "CREATE TABLE T_PATHS (ID INTEGER NOT NULL, NAME VARCHAR(20), AMOUNT NUMERIC(15,3))");
        const char* insert = "INSERT INTO T_PATHS (ID, NAME, AMOUNT) VALUES (:ID, :NAME, :AMOUNT)";
        for (long long i = 1; i <= 24; ++i) {
            const std::string name = "n" + std::to_string(i);
            const long double amount = static_cast<long double>(i) / 4;
            switch (i % 4) {
                case 0:
                    db.execute(insert, {{"ID", i}, {"NAME", name}, {"AMOUNT", amount}});
                    break;
                case 1:
                    db.execute(insert, {{"AMOUNT", amount}, {"name", name}, {"Id", i}});
                    break;
                case 2:
                    db.execute(insert, {{"ID", i}, {"NAME", name}, {"AMOUNT", amount}, {"ID", -i}});
                    break;
                default:
                    db.execute(insert, {{"NAME", name}, {"ID", i}, {"AMOUNT", nullptr}});
                    break;
            }
        }
        db.execute("UPDATE T_PATHS SET NAME = :N || :N WHERE ID = :ID", {{"ID", 3}, {"N", "x"}});
        std::string out;
        const auto dump = [&out](Db_Result& r) {
            for (const Column_Info& c : r.columns())
                out += c.name + "/" + std::to_string(static_cast<int>(c.kind)) + "/" +
                       std::to_string(c.size) + " ";
            out += "\n";
            for (; !r.eof(); r.next()) {
                for (std::size_t i = 0; i < r.columns().size(); ++i)
                    out += std::to_string(r.value(i).data().index()) + ":" + r.value(i).as_text() +
                           " ";
                out += "\n";
            }
        };
        const char* select =
            "SELECT ID, NAME, AMOUNT, ID * 2 AS TWICE, NAME || :S AS TAGGED FROM T_PATHS "
            "WHERE ID >= :FROM ORDER BY ID";
        for (long long from = 20; from <= 22; ++from)
            dump(*db.open_query(select, {{"FROM", from}, {"S", "-"}}));
        db.execute("ALTER TABLE T_PATHS ADD COLUMN NOTE VARCHAR(9)");
        for (int run = 0; run < 2; ++run)
            dump(*db.open_query("SELECT * FROM T_PATHS WHERE ID <= 4 ORDER BY ID"));
        db.execute("DROP TABLE T_PATHS");
        db.close();
        qzv::test::remove_db_file(file_);
        return out;
    }

    std::filesystem::path file_;
};

TEST_P(Db_Engine_Paths_Test, FastAndPlainPathsAgree) {
    const std::string fast = work(true);
    const std::string plain = work(false);
    EXPECT_EQ(fast, plain);
    EXPECT_NE(plain.find(":xx "), std::string::npos) << plain;
}

// Kept rows (a navigable result read forwards, backwards and by bookmark, over several row
// blocks) give exactly the values that a forward-only read hands over as the backend reads them:
// empty, Arabic and long texts, blobs with zero bytes, nulls, integers and numbers.
TEST_P(Db_Engine_Paths_Test, KeptRowsGiveTheValuesAsRead) {
    if (GetParam() != "mariadb") file_ = qzv::test::new_db_file("db_kept");
    Db_Connection db;
    db.open(qzv::test::backend_connect_data(GetParam(), file_));
    db.execute("DROP TABLE IF EXISTS T_KEPT");
    db.execute(
        "CREATE TABLE T_KEPT (ID INTEGER NOT NULL, NAME VARCHAR(300), AMOUNT NUMERIC(15,3), "
        "BIG BIGINT, PIC BLOB)");
    const std::string zero_bytes("a\0b\xff", 4);
    const std::vector<Db_Value> names = {"", "customer 1", "مرحبا بالعالم", nullptr,
                                         "long " + std::string(295, 'x')};
    const std::vector<Db_Value> amounts = {12.5L, -0.001L, 1234567890.123L, nullptr, 0.1L, 7};
    const std::vector<Db_Value> bigs = {0LL, -1LL, 9223372036854775807LL,
                                        -9223372036854775807LL - 1, nullptr};
    const std::vector<Db_Value> pics = {Db_Blob{zero_bytes}, nullptr,
                                        Db_Blob{std::string(600, '\0')}};
    constexpr std::size_t rows = 1500;
    db.begin();
    for (std::size_t i = 0; i < rows; ++i)
        db.execute("INSERT INTO T_KEPT VALUES (:ID, :NAME, :AMOUNT, :BIG, :PIC)",
                   {{"ID", static_cast<long long>(i)},
                    {"NAME", names[i % names.size()]},
                    {"AMOUNT", amounts[i % amounts.size()]},
                    {"BIG", bigs[i % bigs.size()]},
                    {"PIC", pics[i % pics.size()]}});
    db.commit();
    const char* select = "SELECT ID, NAME, AMOUNT, BIG, PIC FROM T_KEPT ORDER BY ID";

    std::vector<std::vector<Db_Value>> as_read;
    for (auto r = db.open_query(select, {}, Db_Read::forward_only); !r->eof(); r->next()) {
        as_read.emplace_back();
        for (std::size_t c = 0; c < 5; ++c) as_read.back().push_back(r->value(c));
    }
    ASSERT_EQ(as_read.size(), rows);
    for (std::size_t i = 0; i < rows; ++i) {
        EXPECT_EQ(as_read[i][1].as_text(), names[i % names.size()].as_text()) << i;
        EXPECT_EQ(as_read[i][3].as_integer(), bigs[i % bigs.size()].as_integer()) << i;
        EXPECT_EQ(as_read[i][4].as_text(), pics[i % pics.size()].as_text()) << i;
    }

    const auto same_row = [&](const Db_Result& r, std::size_t i) {
        for (std::size_t c = 0; c < 5; ++c)
            if (!(r.value(c) == as_read[i][c])) return false;
        return true;
    };
    auto r = db.open_query(select);
    std::size_t i = 0;
    for (; !r->eof(); r->next()) ASSERT_TRUE(same_row(*r, i++)) << "forwards, row " << i - 1;
    EXPECT_EQ(i, rows);
    for (r->last(); !r->bof(); r->prior()) ASSERT_TRUE(same_row(*r, --i)) << "backwards, row " << i;
    EXPECT_EQ(i, 0u);
    for (std::size_t mark = 0; mark < rows; mark += 37) {
        ASSERT_TRUE(r->go_to_bookmark(mark));
        ASSERT_TRUE(same_row(*r, mark)) << "bookmark " << mark;
    }
    // A forward-only result that must keep the rest (it is counted) keeps its current row too.
    auto f = db.open_query(select, {}, Db_Read::forward_only);
    for (int k = 0; k < 5; ++k) f->next();
    EXPECT_EQ(f->record_count(), rows);
    for (i = 5; !f->eof(); f->next()) ASSERT_TRUE(same_row(*f, i++)) << "counted, row " << i - 1;
    f->last();
    for (i = rows - 1; i > 5; --i, f->prior()) ASSERT_TRUE(same_row(*f, i)) << "back, row " << i;
    EXPECT_TRUE(same_row(*f, 5));
    EXPECT_THROW(f->prior(), Db_Error);
    db.execute("DROP TABLE T_KEPT");
}

INSTANTIATE_TEST_SUITE_P(Backends, Db_Engine_Paths_Test,
                         ::testing::Values("sqlite", "mariadb", "odbc"),
                         [](const auto& info) { return info.param; });

// A value held past its result and read after the text is opened again, or held past its row:
// the sanitizer build gives every row new cells and frees them with their result, so
// AddressSanitizer reports the read instead of another row's value being read through it.
TEST(Db_Engine_Paths, ValueHeldPastItsResultIsReported) {
#ifndef QZV_FRESH_ROWS
    GTEST_SKIP() << "only the sanitizer build gives every row new cells";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto file = qzv::test::new_db_file("kept_buffers");
    const auto data = qzv::test::backend_connect_data("sqlite", file);
    EXPECT_DEATH(
        {
            Db_Connection db;
            db.open(data);
            const Db_Value* held = nullptr;
            {
                auto r = db.open_query("SELECT 'first' AS A");
                held = &r->value(0);
            }
            auto again = db.open_query("SELECT 'again' AS A");
            std::fprintf(stderr, "%s\n", held->as_text().c_str());
        },
        "heap-use-after-free");
    // A value held past its row, read on and moved back to.
    EXPECT_DEATH(
        {
            Db_Connection db;
            db.open(data);
            auto r = db.open_query("SELECT 'first' AS A UNION ALL SELECT 'second'");
            const Db_Value& held = r->value(0);
            r->next();
            r->prior();
            std::fprintf(stderr, "%s\n", held.as_text().c_str());
        },
        "heap-use-after-free");
    // Read forward only, a value held past its row.
    EXPECT_DEATH(
        {
            Db_Connection db;
            db.open(data);
            auto r = db.open_query("SELECT 'first' AS A UNION ALL SELECT 'second'", {},
                                   Db_Read::forward_only);
            const Db_Value& held = r->value(0);
            r->next();
            std::fprintf(stderr, "%s\n", held.as_text().c_str());
        },
        "heap-use-after-free");
    qzv::test::remove_db_file(file);
#endif
}

}  // namespace
