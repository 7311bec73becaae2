// Tests of the engine's text helpers: parameter rewriting, declared types, ODBC connection strings
// and the driver-to-backend rule.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include "platform/db/db_sql_text_p.h"

using namespace qzv::plat;
using namespace qzv::plat::db_text;

// A colon starts a parameter only outside quotes, backticks and comments, and not in a time such
// as 10:30:00 or a cast such as X::TEXT. A literal that is never closed runs to the end of the
// text, so the :X in it stays as written.
TEST(Rewrite_Named_Parameters, Cases) {
    struct Case {
        const char* sql;
        const char* expected;
        // One entry for each ? in order, since the markers are matched by position: ":A ... :A"
        // gives {"A", "A"}, not one shared name.
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B=:B_2",
         "SELECT * FROM T WHERE A = ? AND B=?",
         {"A", "B_2"}},
        {"INSERT INTO T VALUES (:ID, 'at 10:30:00', :NOTE)",
         "INSERT INTO T VALUES (?, 'at 10:30:00', ?)",
         {"ID", "NOTE"}},
        {"SELECT 'x:y', \"a:b\", `c:d` FROM T", "SELECT 'x:y', \"a:b\", `c:d` FROM T", {}},
        {"SELECT 'O''Brien :X' || :Y", "SELECT 'O''Brien :X' || ?", {"Y"}},
        {"SELECT 10:30:00, X::TEXT", "SELECT 10:30:00, X::TEXT", {}},
        {"SELECT :A -- :B\n, /* :C */ :A", "SELECT ? -- :B\n, /* :C */ ?", {"A", "A"}},
        {"SELECT 'unterminated :X", "SELECT 'unterminated :X", {}},
        {"WHERE N=:\xd8\xa7\xd8\xb3\xd9\x85", "WHERE N=?", {"\xd8\xa7\xd8\xb3\xd9\x85"}},
    };
    for (const Case& c : cases) {
        const auto out = rewrite_named_parameters(c.sql);
        EXPECT_EQ(out.sql, c.expected) << c.sql;
        EXPECT_EQ(out.names, c.names) << c.sql;
    }
}

// Code after a ';' outside literals and comments is a further statement; blanks, comments and
// more ';' are none.
TEST(Rewrite_Named_Parameters, SeveralStatements) {
    // Semicolons inside a trigger or procedure body belong to that one CREATE statement. In the
    // last case the text starts with CREATE TABLE, so its semicolon does end a statement, although
    // a trigger follows.
    const struct {
        const char* sql;
        bool several;
    } cases[] = {
        {"UPDATE T SET A = 1", false},
        {"UPDATE T SET A = 1;", false},
        {"UPDATE T SET A = 1 ;;\r\n -- done; really\n /* ; */ ", false},
        {"UPDATE T SET A = 'x;y', B = \"c;d\" -- ; UPDATE\n WHERE C = :C", false},
        {"UPDATE T SET A = 1; UPDATE T SET B = 2", true},
        {"UPDATE T SET A = 1;\n'x'", true},
        {"UPDATE T SET A = 1; :P", true},
        {"CREATE TRIGGER R BEFORE INSERT ON T FOR EACH ROW BEGIN SET NEW.A = 1; END", false},
        {"create or replace definer = `u`@`h` procedure P() begin select 1; select 2; end", false},
        {"CREATE TABLE T (A INT); CREATE TRIGGER R AFTER INSERT ON T BEGIN SELECT 1; END", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rewrite_named_parameters(c.sql).several_statements, c.several) << c.sql;
}

// The name comes back in upper case and the length can decide the kind: TEXT alone is a memo,
// TEXT(40) a text of 40. An empty declaration gives the unknown kind.
TEST(Parse_Declared_Type, Cases) {
    struct Case {
        const char* declared;
        const char* name;
        // The first number in the brackets, so 15 for numeric(15,3), or 0 when there are none.
        int size;
        Column_Kind kind;
    };
    const Case cases[] = {
        {"VARCHAR(40)", "VARCHAR", 40, Column_Kind::text},
        {"numeric(15,3)", "NUMERIC", 15, Column_Kind::number},
        {"TEXT", "TEXT", 0, Column_Kind::memo},
        {"TEXT(40)", "TEXT", 40, Column_Kind::text},
        {"INTEGER", "INTEGER", 0, Column_Kind::integer},
        {"DATETIME", "DATETIME", 0, Column_Kind::datetime},
        {"DATE", "DATE", 0, Column_Kind::date},
        {"TIME", "TIME", 0, Column_Kind::time},
        {"BLOB", "BLOB", 0, Column_Kind::blob},
        {"BOOLEAN", "BOOLEAN", 0, Column_Kind::boolean},
        {"", "", 0, Column_Kind::unknown},
    };
    for (const Case& c : cases) {
        const auto t = parse_declared_type(c.declared);
        EXPECT_EQ(t.name, c.name) << c.declared;
        EXPECT_EQ(t.size, c.size) << c.declared;
        EXPECT_EQ(t.kind, c.kind) << c.declared;
    }
}

TEST(Odbc_Connection_String, ValuesCannotAddOptions) {
    Db_Connect_Data d;
    d.driver = "MSSQL";
    d.server = "db1";
    d.port = 1433;
    d.database = "SYS";
    d.user = "sa";
    // The semicolon would end PWD and start a second DATABASE option. In braces, with the inner }
    // doubled, the whole text stays one value.
    d.password = "pw;DATABASE=other}x";
    EXPECT_EQ(odbc_connection_string(d),
              "DRIVER=FreeTDS;SERVER=db1;PORT=1433;DATABASE=SYS;UID=sa;PWD={pw;DATABASE=other}}x}");

    // A driver name without a rule of its own is taken as a data source name. The empty password
    // and the fields left unset add no keys.
    Db_Connect_Data dsn;
    dsn.driver = "ACCOUNTS";
    dsn.password = "";
    EXPECT_EQ(odbc_connection_string(dsn), "DSN=ACCOUNTS");

    Db_Connect_Data by_driver;
    by_driver.driver = "ODBC";
    // Options are written in the order given and before DATABASE. The DRIVER option takes the
    // place of a DSN=ODBC entry.
    by_driver.options = {{"DRIVER", "SQLite3"}, {"Timeout", "5000"}};
    by_driver.database = "/tmp/a;b.db";
    EXPECT_EQ(odbc_connection_string(by_driver),
              "DRIVER=SQLite3;Timeout=5000;DATABASE={/tmp/a;b.db}");

    // Keys are refused, not put in braces like values: written as it stands, this one would set X
    // and then open a PWD option.
    Db_Connect_Data bad_key = by_driver;
    bad_key.options.push_back({"X=1;PWD", "y"});
    EXPECT_THROW(odbc_connection_string(bad_key), Db_Error);

    // ORACLE is routed to the ODBC backend, yet the name alone is not enough to build a connection
    // string.
    Db_Connect_Data oracle;
    oracle.driver = "ORACLE";
    EXPECT_THROW(odbc_connection_string(oracle), Db_Error);

    // Braces are added for a }, an = or a leading blank; a blank inside the value needs none.
    EXPECT_EQ(odbc_value("a}b"), "{a}}b}");
    EXPECT_EQ(odbc_value(" lead"), "{ lead}");
    EXPECT_EQ(odbc_value("x=y"), "{x=y}");
    EXPECT_EQ(odbc_value("QZV SQLite3"), "QZV SQLite3");
}

TEST(Backend_For_Driver, Cases) {
    EXPECT_EQ(backend_for_driver("SQLITE"), Db_Backend_Kind::sqlite);
    EXPECT_EQ(backend_for_driver("sqlite"), Db_Backend_Kind::sqlite);
    EXPECT_EQ(backend_for_driver("MYSQL"), Db_Backend_Kind::mariadb);
    // MY_DSN stands for a name the rule does not know: it goes to ODBC, so the unsupported formats
    // below have to be told apart by name.
    for (const char* d : {"MSSQL", "ORACLE", "INTRBASE", "MY_DSN"})
        EXPECT_EQ(backend_for_driver(d), Db_Backend_Kind::odbc) << d;
    for (const char* d :
         {"DBASE", "PARADOX", "CLIPPER", "FOXBASE", "BTRIEVE", "MSACCESS", "", "  "})
        EXPECT_EQ(backend_for_driver(d), Db_Backend_Kind::unsupported) << d;
}

TEST(Db_Value, Conversions) {
    // A double must keep its short text; 0.1 widened to long double and printed in full would show
    // extra digits.
    EXPECT_EQ(Db_Value(0.1).as_text(), "0.1");
    EXPECT_EQ(Db_Value(2.5L).as_text(), "2.5");
    EXPECT_EQ(Db_Value(42).as_text(), "42");
    EXPECT_EQ(Db_Value().as_text(), "");
    EXPECT_EQ(Db_Value("12.75").as_number(), 12.75L);
    EXPECT_EQ(Db_Value("abc").as_number(), 0);
    // Cut towards zero; rounding down would give -8.
    EXPECT_EQ(Db_Value(-7.9L).as_integer(), -7);
    EXPECT_TRUE(Db_Value(nullptr).is_null());
}

TEST(Parse_Number, DecimalsReadAsFromCharsReadsThem) {
    // Texts the plain-decimal path reads, and texts it leaves to from_chars: the result must be
    // the same long double either way.
    for (const char* text :
         {"0", "-0", "12", "12.750", "-1234.5", "0.1", ".5", "5.", "999999999999999999",
          "1234567890123456789", "12345678901234567890", "0.0000000000000000001",
          "3.14159265358979323846", "1e5", "-2.5E-3", "123456.789012345678"}) {
        long double expected = 0;
        const std::string_view t(text);
        const auto r = std::from_chars(t.data(), t.data() + t.size(), expected);
        // The whole text must be consumed, or the expected value would be that of a prefix only.
        ASSERT_EQ(r.ptr, t.data() + t.size()) << text;
        long double got = -1;
        ASSERT_TRUE(parse_number(text, got)) << text;
        EXPECT_EQ(got, expected) << text;
        // -0 and 0 compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << text;
    }
    long double v = 0;
    // std::from_chars takes neither a leading blank nor a plus sign, so this text cannot go in the
    // list above.
    EXPECT_TRUE(parse_number(" +7.25 ", v));
    EXPECT_EQ(v, 7.25L);
    for (const char* bad : {"", " ", "-", ".", "1.2.3", "12a", "--1", "1-"})
        EXPECT_FALSE(parse_number(bad, v)) << bad;
}
