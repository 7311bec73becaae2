// Tests of the statements over key lists on SQLite and MariaDB: a write of a list runs in
// bounded pieces (none for an empty list, one up to the bound, more past it; a list far past the
// depth SQLite allows a chain of ORs), and the pieces stand or fall together.
#include "data/key_list_writes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "tests/data/stored_tables_fixture.h"

namespace qzv {
namespace {

class Key_List_Writes_Test : public test::Stored_Tables_Test {
protected:
    void SetUp() override {
        Stored_Tables_Test::SetUp();
        if (HasFatalFailure()) return;
        create_table("S_PARAM_TBL", columns_of({"PARAM_NAME", "PARAM_VALUE"}));
        outside_.begin();
        for (int i = 0; i < row_count; ++i)
            outside_.execute("INSERT INTO " + phys("S_PARAM_TBL") +
                                 " (PARAM_NAME, PARAM_VALUE) VALUES (:N, '-')",
                             {{"N", plat::Db_Value(key_name(i))}});
        outside_.commit();
    }
    static std::string key_name(int i) {
        char text[16];
        std::snprintf(text, sizeof text, "K%04d", i);
        return text;
    }
    static std::vector<std::string> first_keys(std::size_t n) {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < n; ++i) keys.push_back(key_name(static_cast<int>(i)));
        return keys;
    }
    long long tagged(const std::string& tag) {
        return outside_
            .open_query(
                "SELECT COUNT(*) AS N FROM " + phys("S_PARAM_TBL") + " WHERE PARAM_VALUE = :T",
                {{"T", plat::Db_Value(tag)}})
            ->value("N")
            .as_integer();
    }
    // Tags the rows of the keys, counting the statements made.
    int tag_rows(const std::vector<std::string>& keys, const std::string& tag, int& pieces,
                 int failing_piece = 0) {
        pieces = 0;
        return Exec_Sql_For_Key_List(
            sid(), "PARAM_NAME", keys, [&](const std::string& condition, T_Sql_Text& sql) {
                ++pieces;
                sql.sql.add(pieces == failing_piece ? "update &S_NO_SUCH_TBL"
                                                    : "update &S_PARAM_TBL");
                sql.sql.add("set PARAM_VALUE = " + sql.params.Add(IS_TEXT, tag));
                sql.sql.add("where " + condition);
            });
    }

    static constexpr int row_count = 2600;
};

TEST_P(Key_List_Writes_Test, AListIsWrittenInBoundedPieces) {
    const struct {
        std::size_t keys;
        int pieces;
    } cases[] = {{0, 0}, {1, 1}, {Key_List_Piece, 1}, {Key_List_Piece + 1, 2}, {2500, 5}};
    for (const auto& c : cases) {
        const std::string tag = "T" + std::to_string(c.keys);
        int pieces = -1;
        EXPECT_EQ(tag_rows(first_keys(c.keys), tag, pieces), 0) << c.keys << "\n" << error_log();
        EXPECT_EQ(pieces, c.pieces) << c.keys;
        EXPECT_EQ(tagged(tag), static_cast<long long>(c.keys)) << c.keys;
    }
}

TEST_P(Key_List_Writes_Test, AFailingPieceLeavesNoPieceWritten) {
    int pieces = 0;
    EXPECT_NE(tag_rows(first_keys(1200), "FAILED", pieces, 2), 0);
    EXPECT_EQ(pieces, 2);
    EXPECT_EQ(tagged("FAILED"), 0);
    EXPECT_EQ(Get_Session_Error_No(sid()), 0);
    // Inside the caller's transaction the failure is the caller's: its end rolls back.
    Start_Session_Transaction(sid());
    EXPECT_NE(tag_rows(first_keys(1200), "FAILED", pieces, 3), 0);
    EXPECT_NE(Get_Session_Error_No(sid()), 0);
    EXPECT_NE(End_Session_Transaction(sid()), 0);
    EXPECT_EQ(tagged("FAILED"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Key_List_Writes_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
