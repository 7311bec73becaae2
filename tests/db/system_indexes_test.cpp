// Tests of the system tables' indexes and of the one comparison rule for stored texts, on SQLite
// and MariaDB: the declarations' check, a new database and an upgraded old one carrying the same
// indexes, an old one whose rows break a unique key, a failed first start that takes away what it
// made, and the same lookups answering the same rows on both databases.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/db_kinds.h"
#include "core/system_params.h"
#include "data/text_files.h"
#include "db/new_database.h"
#include "db/schema_upgrade.h"
#include "db/system_tables.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {
namespace {

// An index as the database holds it, in the declarations' short form.
struct Stored_Index {
    std::string table, name, line;
};

// Every index of the database's tables ("UNIQUE " before the columns of a unique one), read
// from the database's own catalogue.
// The system tables declared with their columns: the tables a new database makes.
int Declared_Tables_With_Columns() {
    int tables = 0;
    for (const T_System_Table& table : System_Table_Defs()) tables += !table.Columns.empty();
    return tables;
}

std::vector<Stored_Index> Read_Indexes(plat::Db_Connection& db, const std::string& backend) {
    const std::string sql =
        backend == "mariadb"
            ? "SELECT TABLE_NAME AS TBL, INDEX_NAME AS IDX, NON_UNIQUE AS NU, COLUMN_NAME AS COL "
              "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
              "ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"
            : "SELECT m.name AS TBL, il.name AS IDX, 1 - il.\"unique\" AS NU, ii.name AS COL "
              "FROM sqlite_master AS m JOIN pragma_index_list(m.name) AS il "
              "JOIN pragma_index_info(il.name) AS ii WHERE m.type = 'table' "
              "ORDER BY m.name, il.name, ii.seqno";
    std::vector<Stored_Index> indexes;
    for (auto r = db.open_query(sql); !r->eof(); r->next()) {
        const std::string table = Upper_Text(r->value("TBL").as_text());
        const std::string name = r->value("IDX").as_text();
        const std::string column = Upper_Text(r->value("COL").as_text());
        if (indexes.empty() || indexes.back().table != table || indexes.back().name != name)
            indexes.push_back(
                {table, name, r->value("NU").as_integer() == 0 ? "UNIQUE " + column : column});
        else
            indexes.back().line += ";" + column;
    }
    return indexes;
}

using Index_Map = std::map<std::string, std::set<std::string>>;

Index_Map By_Table(const std::vector<Stored_Index>& indexes) {
    Index_Map map;
    for (const Stored_Index& index : indexes) map[index.table].insert(index.line);
    return map;
}

// The indexes the declarations ask for, per physical table.
Index_Map Declared_Indexes(const std::string& sid) {
    Index_Map map;
    for (const T_System_Table& table : System_Table_Defs()) {
        if (table.Columns.empty()) continue;
        std::set<std::string>& lines = map[Upper_Text(System_Table_Phys_Name(sid, table.Name))];
        for (const Text_Line& line : Table_Index_Lines(table)) {
            const T_Index_Line index = Parse_Index_Line(line.text);
            std::string text = index.Unique ? "UNIQUE " : "";
            for (int i = 0; i < index.Columns.count(); ++i)
                text += (i > 0 ? ";" : "") + index.Columns[i];
            lines.insert(text);
        }
    }
    return map;
}

TEST(System_Indexes, Every_Table_Declares_Its_Key_And_Gets_A_Serial_Index) {
    int tables = 0;
    for (const T_System_Table& table : System_Table_Defs()) {
        if (table.Columns.empty()) continue;
        tables += table.Module_Id == "00";
        EXPECT_EQ(Table_Declaration_Problem(table), "") << table.Name;
        const Text_Lines lines = Table_Index_Lines(table);
        int serials = 0;
        for (const Text_Line& line : lines) serials += line.text == "S_SERIAL";
        EXPECT_EQ(serials, 1) << table.Name;
    }
    EXPECT_EQ(tables, 42);
    // The dictionary transactions are found by their key, and a document's rows by its leading
    // columns.
    const Text_Lines trans = Table_Index_Lines(*Find_System_Table("S_DICT_TRANS_TBL"));
    ASSERT_EQ(trans.count(), 2);
    EXPECT_EQ(trans[1], "TRANS_DICT_ID;TRANS_DICT_VAL;DICT_ID;DICT_VAL");
}

TEST(System_Indexes, The_Declaration_Check_Names_What_Is_Wrong) {
    struct Case {
        std::vector<std::string_view> indexes;
        const char* problem;  // a part of the problem text; empty for a sound declaration
    } cases[] = {
        {{}, "declares no key columns"},
        {{"DOC_ID;LINE_NO", "COMP_ID"}, ""},  // a standard column may be indexed
        {{"UNIQUE DOC_ID"}, ""},
        {{"S_SERIAL"}, ""},
        {{"DOC_ID;LINE"}, "names the column LINE, which the table does not have"},
        {{"NOTES"}, "memo or image column NOTES"},
        {{"DOC_ID", " ; "}, "an index without columns"},
    };
    for (const Case& c : cases) {
        const T_System_Table table{
            "T_DOC_TBL", SYS_DB_TYPE, "DC", {"DOC_ID;C;20", "LINE_NO;C;4", "NOTES;M"}, c.indexes};
        const std::string problem = Table_Declaration_Problem(table);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.indexes.size();
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // A name without columns is not created and needs no key.
    EXPECT_EQ(Table_Declaration_Problem({"T_NONE_TBL", SYS_DB_TYPE, "NN", {}}), "");
}

class System_Index_Db : public Db_Test {
protected:
    std::vector<Stored_Index> indexes() { return Read_Indexes(outside_, GetParam()); }

    void drop_index(const Stored_Index& index) {
        outside_.execute("DROP INDEX " + index.name +
                         (GetParam() == "mariadb" ? " ON " + index.table : ""));
    }

    std::vector<std::string> tables() {
        std::vector<std::string> names;
        for (const std::string& table : outside_.tables()) names.push_back(Upper_Text(table));
        return names;
    }
};

TEST_P(System_Index_Db, New_And_Upgraded_Databases_Carry_The_Declared_Indexes) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    const Index_Map made = By_Table(indexes());
    EXPECT_EQ(made, Declared_Indexes(sid_));

    // A database of the earlier declarations: the same tables and rows, no index at all, and a
    // table of an older layout without some of the indexed columns.
    for (const Stored_Index& index : indexes()) drop_index(index);
    const std::string attrs = phys("S_CTRL_ATTR_TBL");
    outside_.execute("DROP TABLE " + attrs);
    outside_.execute("CREATE TABLE " + attrs + " (FORM_NAME VARCHAR(100), S_SERIAL VARCHAR(50))");
    outside_.execute("INSERT INTO " + attrs + " (FORM_NAME) VALUES ('F')");
    ASSERT_TRUE(indexes().empty());
    const auto columns_before = outside_.table_columns(phys("S_DICT_TRANS_TBL"));

    // Under replication nothing is altered.
    Get_Session_Main_Params(sid_).set_Replication(Logic_True);
    Upgrade_System_Indexes(sid_);
    EXPECT_TRUE(indexes().empty());
    Get_Session_Main_Params(sid_).set_Replication(Logic_False);

    // The next start adds the columns the old table lacks and makes the missing indexes; the
    // tables of the current layout and every row stay as they were.
    ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
    const Index_Map expected = made;
    EXPECT_EQ(By_Table(indexes()), expected);
    EXPECT_EQ(outside_.table_columns(phys("S_DICT_TRANS_TBL")).size(), columns_before.size());
    EXPECT_EQ(outside_.table_columns(attrs).size(),
              Table_Column_Lines(*Find_System_Table("S_CTRL_ATTR_TBL")).count());
    EXPECT_EQ(count("S_USER_TBL"), 1);
    EXPECT_EQ(count("S_CTRL_ATTR_TBL", "FORM_NAME='F'"), 1);
    // A start that finds every index changes nothing.
    Upgrade_System_Indexes(sid_);
    EXPECT_EQ(By_Table(indexes()), expected);
}

// An older item table kept the item's second tax rate in WEIGHT_FACTOR: the start that adds its
// own column fills it from there, once.
TEST_P(System_Index_Db, An_Added_Column_Takes_What_An_Older_Column_Kept) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    const std::string items = phys("ST_ITEM_TBL");
    outside_.execute("DROP TABLE " + items);
    outside_.execute(
        "CREATE TABLE " + items +
        " (ITEM_ID VARCHAR(50), WEIGHT_FACTOR DOUBLE PRECISION, S_SERIAL VARCHAR(50))");
    outside_.execute("INSERT INTO " + items + " (ITEM_ID, WEIGHT_FACTOR) VALUES ('A1', 14)");
    ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
    const auto tax = [&] {
        return outside_.open_query("SELECT TAX_2_PERCENT FROM " + items)->value(0).as_integer();
    };
    EXPECT_EQ(tax(), 14);
    outside_.execute("UPDATE " + items + " SET TAX_2_PERCENT = 5");
    ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
    EXPECT_EQ(tax(), 5) << "filled only when the column is added";
}

// Amounts keep every digit: a new database stores 1234567.89 as it was given, and on MariaDB an
// older database's single-precision number column is made double at the next start.
TEST_P(System_Index_Db, Amounts_Keep_Every_Digit) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    const std::string items = phys("ST_ITEM_TBL");
    const auto price = [&] {
        return outside_.open_query("SELECT PRICE FROM " + items)->value(0).as_number();
    };
    outside_.execute("INSERT INTO " + items + " (ITEM_ID, PRICE) VALUES ('A1', 1234567.89)");
    EXPECT_DOUBLE_EQ(static_cast<double>(price()), 1234567.89);
    if (GetParam() != "mariadb") return;
    outside_.execute("ALTER TABLE " + items + " MODIFY PRICE FLOAT");
    EXPECT_NE(static_cast<double>(price()), 1234567.89);
    ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
    EXPECT_TRUE(opened_.Upgrade_Problems.empty());
    outside_.execute("UPDATE " + items + " SET PRICE = 1234567.89");
    EXPECT_DOUBLE_EQ(static_cast<double>(price()), 1234567.89);
}

// An older database whose rows repeat a key that is unique now: its start goes on, names the
// table and the doubled values (in its answer and in the error log), makes every other index,
// keeps the rows and a plain index of the key; once the rows are mended the next start makes the
// unique index. On MariaDB the older, narrower code column of the distributors is widened.
TEST_P(System_Index_Db, Rows_That_Break_A_Unique_Key_Leave_Only_That_Index_Unmade) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    const Index_Map made = By_Table(indexes());
    const std::string invoices = phys("AR_INV_TBL");
    const std::string table = Upper_Text(invoices);
    ASSERT_TRUE(made.at(table).contains("UNIQUE FLAG_TYPE;DOC_ID"));
    // The earlier declarations: the invoices' key a plain index, no index of the period yet.
    for (const Stored_Index& index : indexes())
        if (index.table == table &&
            (index.line == "UNIQUE FLAG_TYPE;DOC_ID" || index.line == "PERIOD_NO"))
            drop_index(index);
    outside_.execute("CREATE INDEX " + Index_Name(invoices, "FLAG_TYPE;DOC_ID") + " ON " +
                     invoices + " (FLAG_TYPE, DOC_ID)");
    for (const char* serial : {"S1", "S2"})
        outside_.execute("INSERT INTO " + invoices +
                         " (FLAG_TYPE, DOC_ID, S_SERIAL) VALUES ('CA', '0007', '" + serial + "')");
    const std::string distrs = phys("DS_DISTR_TBL");
    auto icode_column = [&] {
        auto r = outside_.open_query(
            "SELECT CHARACTER_SET_NAME AS CS, CHARACTER_MAXIMUM_LENGTH AS LEN FROM "
            "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" +
            distrs + "' AND COLUMN_NAME = 'ICODE'");
        return r->value("CS").as_text() + " " + r->value("LEN").as_text();
    };
    if (GetParam() == "mariadb") {
        outside_.execute("ALTER TABLE " + distrs +
                         " MODIFY ICODE VARCHAR(250) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
        outside_.execute("INSERT INTO " + distrs + " (DISTR_ID, ICODE) VALUES ('D1', '01001')");
        ASSERT_EQ(icode_column(), "utf8mb4 250");
    }

    ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
    ASSERT_EQ(opened_.Upgrade_Problems.size(), 1u);
    const std::string& problem = opened_.Upgrade_Problems[0];
    for (const std::string& part : {std::string("AR_INV_TBL"), invoices,
                                    std::string("FLAG_TYPE='CA', DOC_ID='0007' (2 rows)"),
                                    std::string("HAVING COUNT(*) > 1")})
        EXPECT_NE(problem.find(part), std::string::npos) << problem;
    bool logged = false;
    for (const Text_Line& line : Read_Text_File_Lines(Err_Log_Path(sid_)))
        logged = logged || line.text == problem;
    EXPECT_TRUE(logged);
    Index_Map expected = made;
    expected[table].erase("UNIQUE FLAG_TYPE;DOC_ID");
    expected[table].insert("FLAG_TYPE;DOC_ID");
    EXPECT_EQ(By_Table(indexes()), expected);
    EXPECT_EQ(count("AR_INV_TBL"), 2);
    if (GetParam() == "mariadb") {
        EXPECT_EQ(icode_column(), "ascii 2500");
        EXPECT_EQ(count("DS_DISTR_TBL", "ICODE = '01001'"), 1);
    }

    // Mended: the next start makes the unique index and tells nothing.
    outside_.execute("UPDATE " + invoices + " SET DOC_ID = '0008' WHERE S_SERIAL = 'S2'");
    ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
    EXPECT_TRUE(opened_.Upgrade_Problems.empty());
    EXPECT_EQ(By_Table(indexes()), made);
}

TEST_P(System_Index_Db, A_Failed_Creation_Leaves_Nothing_It_Made) {
    O_DB_Info& db = *Get_Sys_DB_Info(sid_);
    // A declaration without its key is refused before anything is made.
    T_System_Table keyless = *Find_System_Table("S_PARAM_TBL");
    keyless.Indexes.clear();
    EXPECT_EQ(Create_System_Table(sid_, db, keyless), -1043);
    EXPECT_FALSE(Has_System_Table(sid_, db, "S_PARAM_TBL"));

    // A users' table of someone else's making refuses the administrator's row: the first start
    // fails and drops every table it made, keeping the one it found.
    const std::string users = phys("S_USER_TBL");
    outside_.execute("CREATE TABLE " + users + " (X VARCHAR(5))");
    EXPECT_EQ(Make_New_Database(sid_, db, seed()), -1057);
    EXPECT_EQ(tables(), std::vector<std::string>{Upper_Text(users)});
    EXPECT_FALSE(Has_System_Table(sid_, db, "S_CONFIG_TBL"));

    // Once the cause is gone, the next start makes the database.
    outside_.execute("DROP TABLE " + users);
    db.force_Read_Db_Tables();
    EXPECT_EQ(Make_New_Database(sid_, db, seed()), 0);
    EXPECT_EQ(count("S_USER_TBL"), 1);
}

// Mixed-case codes, Arabic names (the hamza forms of alef apart) and trailing blanks, stored in
// the dictionary table as the system makes it; every lookup answers the same codes on every
// database: texts compare byte for byte, trailing blanks left out (LIKE counts them).
TEST_P(System_Index_Db, Lookups_Compare_Texts_Exactly) {
    ASSERT_EQ(Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), seed()), 0);
    const std::string table = phys("S_DICT_TBL");
    const std::pair<const char*, const char*> rows[] = {
        {"ITEM", "صنف"}, {"item", "أحمد"}, {"Item", "احمد"}, {"ITEM ", "أحمد "}, {"ITEMS", "إحمد"},
    };
    for (const auto& [code, name] : rows)
        outside_.execute(
            "INSERT INTO " + table + " (COMP_ID, DICT_ID, OBJ_ANAME) VALUES ('001', :C, :N)",
            {{"C", std::string(code)}, {"N", std::string(name)}});
    struct Lookup {
        const char* where;
        const char* value;
        const char* order;
        const char* codes;  // the DICT_IDs found, in the order asked for, ties by serial
    } lookups[] = {
        {"DICT_ID = :V", "ITEM", "DICT_ID", "[ITEM][ITEM ]"},
        {"DICT_ID = :V", "item", "DICT_ID", "[item]"},
        {"DICT_ID = :V", "ITEM  ", "DICT_ID", "[ITEM][ITEM ]"},
        {"DICT_ID = :V", " ITEM", "DICT_ID", ""},
        {"DICT_ID LIKE :V", "IT%", "DICT_ID", "[ITEM][ITEM ][ITEMS]"},
        {"DICT_ID LIKE :V", "it%", "DICT_ID", "[item]"},
        {"DICT_ID LIKE :V", "ITEM", "DICT_ID", "[ITEM]"},
        {"DICT_ID >= :V", "ITEM", "DICT_ID", "[ITEM][ITEM ][ITEMS][Item][item]"},
        {"OBJ_ANAME = :V", "أحمد", "DICT_ID", "[ITEM ][item]"},
        {"OBJ_ANAME = :V", "احمد", "DICT_ID", "[Item]"},
        {"OBJ_ANAME LIKE :V", "أح%", "DICT_ID", "[ITEM ][item]"},
        {"OBJ_ANAME <> :V", "", "OBJ_ANAME", "[item][ITEM ][ITEMS][Item][ITEM]"},
    };
    for (const Lookup& lookup : lookups) {
        std::string codes;
        for (auto r =
                 outside_.open_query("SELECT DICT_ID FROM " + table + " WHERE " + lookup.where +
                                         " ORDER BY " + lookup.order + ", S_SERIAL",
                                     {{"V", std::string(lookup.value)}});
             !r->eof(); r->next())
            codes += "[" + r->value("DICT_ID").as_text() + "]";
        EXPECT_EQ(codes, lookup.codes) << lookup.where << " " << lookup.value;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, System_Index_Db, ::testing::Values("sqlite", "mariadb"));

// A MariaDB database whose default character set cannot hold Arabic: the tables are made in
// utf8mb4 with its binary collation all the same, and the first start succeeds.
using Latin1_Database = Db_Test;

TEST_P(Latin1_Database, Makes_Its_Tables_In_Utf8mb4) {
    const std::string database = connect_.database;
    outside_.execute("ALTER DATABASE `" + database + "` CHARACTER SET latin1");
    const int opened = open();
    outside_.execute("ALTER DATABASE `" + database + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    ASSERT_EQ(opened, 0) << opened_.Message;
    EXPECT_EQ(count("S_MASTER_COMP_TBL", "ANAME='الشركة'"), 1);
    auto r = outside_.open_query(
        "SELECT COUNT(*) AS N, MIN(TABLE_COLLATION) AS LO, MAX(TABLE_COLLATION) AS HI "
        "FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME LIKE "
        "'A00%'");
    EXPECT_EQ(r->value("N").as_integer(), Declared_Tables_With_Columns());
    EXPECT_EQ(r->value("LO").as_text(), "utf8mb4_bin");
    EXPECT_EQ(r->value("HI").as_text(), "utf8mb4_bin");
}

INSTANTIATE_TEST_SUITE_P(Mariadb, Latin1_Database, ::testing::Values("mariadb"));

}  // namespace
}  // namespace qzv::test
