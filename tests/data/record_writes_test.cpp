// Tests of the generic record writes and reads on every database backend: round trips with the
// audit columns, the save that must not insert after a failed read, lost updates, the refused
// delete of every row, a value holding quotes and every mark of the SQL notation on every builder
// path, and the SQLite trap of a double-quoted value equal to a column name.
#include "data/record_writes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "core/dates.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/unique_ids.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/physical_table_names.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/row_batches.h"
#include "data/row_inserts.h"
#include "data/sessions.h"
#include "data/sql_runners.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "data/transaction_writes.h"
#include "platform/db/db_connection.h"
#include "tests/data/refused_insert.h"
#include "tests/db_test_backends.h"

namespace qzv {
namespace {

const std::string& stored_tricky = test::tricky_text;

class Record_Db_Test : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        startup_.emplace();
        Main_Data().SetDBE(dbeFDAC);
        folder = test::temp_folder() / ("records_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        sid = Default_Session_Id();
        Set_Session_Comp_Id(sid, "001");
        Set_Session_User_Id(sid, "U1");
        Set_Session_Path(sid, folder.string() + "/");
        if (GetParam() != "mariadb") file = test::new_db_file("records");
        try {
            connect = test::backend_connect_data(GetParam(), file);
        } catch (const std::runtime_error& e) {
            FAIL() << e.what();
        }
        Get_Basic_Session(sid)->session_native_driver = connect.driver;
        db.set_comp_id("001");
        db.set_Driver_Name(connect.driver);
        db.set_Server_Name(connect.port > 0 ? connect.server + ":" + std::to_string(connect.port)
                                            : connect.server);
        db.set_SQL_DB_Name(connect.database);
        db.set_User_Name(connect.user);
        for (const auto& [key, value] : connect.options)
            if (key == "DRIVER") db.set_Native_Driver_Name(value);
        db.set_Password(connect.password);
        db.set_DB_Type(DATA_DB_TYPE);
        Set_Session_Force_DB_Info(sid, &db);

        auto declarations = New_Table_Declarations();
        Add_Table_Declaration(*declarations,
                              {.Name = "T_SAVE", .DB_Type = DATA_DB_TYPE, .Table_Id = "SV1"});
        Add_Table_Declaration(*declarations,
                              {.Name = "T_NOT_MADE", .DB_Type = DATA_DB_TYPE, .Table_Id = "NM1"});
        module = std::make_unique<O_Table_Module>("DS", *declarations);
        info = Table_Info_By_Name("T_SAVE");
        phys = Get_Table_Phys_Name(sid, info);
        outside.open(connect);
        outside.execute("DROP TABLE IF EXISTS " + phys);
        outside.execute("CREATE TABLE " + phys +
                        " (S_SERIAL VARCHAR(60), CODE VARCHAR(200), NAME VARCHAR(200), "
                        "ANAME VARCHAR(200), QTY NUMERIC(15,3), MODULE_ID VARCHAR(10), "
                        "COMP_ID VARCHAR(10), LAST_DATE VARCHAR(10), USER_ID VARCHAR(20), "
                        "LAST_USER VARCHAR(20), SENT VARCHAR(1), ADD_TIME VARCHAR(20), "
                        "ADD_DATE VARCHAR(10))");
    }

    void TearDown() override {
        if (outside.connected()) outside.execute("DROP TABLE IF EXISTS " + phys);
        outside.close();
        Clear_Session_Force_DB_Info(sid);
        db.Force_Close_DB();
        Free_Engine_Connections();
        module.reset();
        startup_.reset();
        test::remove_db_file(file);
        std::filesystem::remove_all(folder);
    }

    long long Count(const std::string& where = "") {
        auto r = outside.open_query("SELECT COUNT(*) AS N FROM " + phys +
                                    (where.empty() ? "" : " WHERE " + where));
        return r->value("N").as_integer();
    }
    std::string Column(const std::string& column, const std::string& code) {
        auto r = outside.open_query("SELECT " + column + " AS V FROM " + phys + " WHERE CODE = :C",
                                    {{"C", code}});
        return r->value("V").as_text();
    }
    std::string Error_Log() const {
        std::ifstream in(folder / "ERRLog.Log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::unique_ptr<O_Flds> Key_Flds(std::string_view code) {
        auto keys = std::make_unique<O_Flds>();
        keys->Add_Text_Fld("CODE", code);
        return keys;
    }

    std::optional<Startup> startup_;
    std::filesystem::path folder, file;
    plat::Db_Connect_Data connect;
    plat::Db_Connection outside;
    O_DB_Info db;
    std::string sid, phys;
    std::unique_ptr<O_Table_Module> module;
    O_Table_Info* info = nullptr;
};

TEST_P(Record_Db_Test, SaveInsertsThenUpdatesWithAuditColumns) {
    O_Flds set;
    set.Add_Text_Fld("NAME", stored_tricky);
    ASSERT_EQ(Save_Std_Rec(sid, "DS", "T_SAVE", set, *Key_Flds(stored_tricky)), 0);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Column("NAME", stored_tricky), stored_tricky);
    EXPECT_EQ(Column("MODULE_ID", stored_tricky), "DS");
    EXPECT_EQ(Column("COMP_ID", stored_tricky), "001");
    EXPECT_EQ(Column("USER_ID", stored_tricky), "U1");
    EXPECT_EQ(Column("SENT", stored_tricky), "0");
    EXPECT_FALSE(Column("S_SERIAL", stored_tricky).empty());
    EXPECT_EQ(Column("ADD_DATE", stored_tricky).size(), 10u);

    O_Flds again;
    again.Add_Text_Fld("NAME", "second; \"value\"");
    ASSERT_EQ(Save_Std_Rec(sid, "DS", "T_SAVE", again, *Key_Flds(stored_tricky)), 0);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Column("NAME", stored_tricky), "second; \"value\"");
    EXPECT_EQ(Column("LAST_USER", stored_tricky), "U1");

    O_Flds row;
    const auto keys = Key_Flds(stored_tricky);
    ASSERT_EQ(Get_Rec(sid, "T_SAVE", keys.get(), "", "", row), 0);
    EXPECT_EQ(row.get_text("NAME"), "second; \"value\"");
    O_Flds none;
    const auto missing = Key_Flds("nope");
    EXPECT_EQ(Get_Rec(sid, "T_SAVE", missing.get(), "", "", none), -1225);
    EXPECT_EQ(none.count(), 0);
}

TEST_P(Record_Db_Test, SaveInsertsWhatTheStandardInsertWrites) {
    // The save builds its INSERT from the fields as they stand (its plan kept between saves);
    // the standard insert copies them into one record first. Same inputs, same row.
    O_Flds set;
    set.Add_Text_Fld("NAME", stored_tricky);
    set.Add_Num_Fld("QTY", 2.5L);
    set.Add_Text_Fld("CODE", "ignored: the key's comes first");
    set.Add_Text_Fld("USER_ID", "given");
    for (int round = 0; round < 2; ++round) {
        const std::string fast = "F" + std::to_string(round), plain = "P" + std::to_string(round);
        ASSERT_EQ(Save_Std_Rec(sid, "DS", "T_SAVE", set, *Key_Flds(fast)), 0);
        O_Flds record;
        record.Assign(*Key_Flds(plain));
        record.Add_Flds(set);
        ASSERT_EQ(Insert_Std_Rec_2(sid, "DS", "T_SAVE", record), 0);
        for (const char* column : {"NAME", "ANAME", "QTY", "MODULE_ID", "COMP_ID", "LAST_DATE",
                                   "USER_ID", "LAST_USER", "SENT", "ADD_DATE"})
            EXPECT_EQ(Column(column, fast), Column(column, plain)) << column;
        EXPECT_EQ(Column("NAME", fast), stored_tricky);
        EXPECT_NE(Column("S_SERIAL", fast), Column("S_SERIAL", plain));
    }
}

TEST_P(Record_Db_Test, SaveWritesNumbersAndKeepsAGivenSerial) {
    O_Flds set;
    set.Add_Num_Fld("QTY", 2.5L);
    set.Add_Text_Fld("USER_ID", "given");
    ASSERT_EQ(Save_Std_Rec(sid, "DS", "T_SAVE", set, *Key_Flds("N1")), 0);
    EXPECT_EQ(Column("QTY", "N1").substr(0, 3), "2.5");
    EXPECT_EQ(Column("USER_ID", "N1"), "given");
    EXPECT_EQ(Column("LAST_USER", "N1"), "U1");
    EXPECT_EQ(set.count(), 2);  // the caller's fields gain nothing

    auto keys = Key_Flds("N2");
    keys->Add_Text_Fld("S_SERIAL", "MY-SERIAL");
    ASSERT_EQ(Save_Std_Rec(sid, "DS", "T_SAVE", set, *keys), 0);
    EXPECT_EQ(Column("S_SERIAL", "N2"), "MY-SERIAL");
    EXPECT_EQ(Column("MODULE_ID", "N2"), "DS");
    EXPECT_EQ(Count(), 2);
}

TEST_P(Record_Db_Test, LaterSavesBindTheirOwnValuesStampUserAndColumns) {
    // Saves of one table run the statement the first one prepared: each row must still carry
    // its own values, the clock's second, the session's user and module, and a save of other
    // columns its own columns.
    struct Save_Case {
        const char* code;
        const char* clock_date;
        int clock_seconds;  // of the day
        const char* user;
        const char* module;
        bool with_qty;
        const char* add_date;
        const char* add_time;
    } cases[] = {
        {"K1", "2026-03-01", 36000, "U1", "DS", false, "2026-03-01", "10:00:00"},
        {"K2", "2026-03-01", 36000, "U1", "DS", false, "2026-03-01", "10:00:00"},
        {"K3", "2026-03-01", 36001, "U2", "DS", false, "2026-03-01", "10:00:01"},
        {"K4", "2026-03-01", 86399, "U2", "SA", true, "2026-03-01", "23:59:59"},
        {"K5", "2026-03-02", 0, "U2", "SA", false, "2026-03-02", "00:00:00"},
    };
    for (const Save_Case& c : cases) {
        Set_Clock([&c] {
            return Date_Text_To_DateTime(c.clock_date) + c.clock_seconds / 86400.0L + 1e-9L;
        });
        Set_Session_User_Id(sid, c.user);
        O_Flds set;
        set.Add_Text_Fld("NAME", std::string("name ") + c.code);
        if (c.with_qty) set.Add_Num_Fld("QTY", 7);
        EXPECT_EQ(Save_Std_Rec(sid, c.module, "T_SAVE", set, *Key_Flds(c.code)), 0) << c.code;
    }
    Set_Clock({});
    Set_Session_User_Id(sid, "U1");
    for (const Save_Case& c : cases) {
        EXPECT_EQ(Column("NAME", c.code), std::string("name ") + c.code);
        EXPECT_EQ(Column("ADD_DATE", c.code), c.add_date) << c.code;
        EXPECT_EQ(Column("ADD_TIME", c.code), c.add_time) << c.code;
        EXPECT_EQ(Column("USER_ID", c.code), c.user) << c.code;
        EXPECT_EQ(Column("MODULE_ID", c.code), c.module) << c.code;
        EXPECT_EQ(Column("QTY", c.code).empty(), !c.with_qty) << c.code;
    }
    EXPECT_EQ(Count(), 5);
}

TEST_P(Record_Db_Test, SaveAfterFailedReadInsertsNothing) {
    O_Flds set;
    set.Add_Text_Fld("NAME", stored_tricky);
    O_Flds bad_keys;
    bad_keys.Add_Text_Fld("NO_SUCH_COLUMN", stored_tricky);
    EXPECT_EQ(Save_Std_Rec(sid, "DS", "T_SAVE", set, bad_keys), -1031);
    EXPECT_EQ(Count(), 0);
    // The log shows the processed SQL with its placeholders, never the bound value.
    const std::string log = Error_Log();
    EXPECT_NE(log.find("NO_SUCH_COLUMN"), std::string::npos);
    EXPECT_EQ(log.find("quoted"), std::string::npos);
}

TEST_P(Record_Db_Test, LaterSavesReadTheirOwnKeysWhereTextAndRowsWrittenMeanwhile) {
    // The saves of one table read through the statement the first one prepared: each read must
    // still take its own key, the where text's own literal (bound by the preparation), a number
    // key written into the text, a second text key, and see the rows another connection wrote
    // in between.
    outside.execute("INSERT INTO " + phys + " (CODE, NAME, QTY) VALUES ('K1', 'a', 1)");
    outside.execute("INSERT INTO " + phys + " (CODE, NAME, QTY) VALUES ('K2', 'b', 2)");
    struct Save_Case {
        const char* code;
        const char* where;
        int qty_key;           // 0: none
        const char* name_key;  // null: none
        const char* outside_first;
        long long rows_of_code;
    } cases[] = {
        {"K1", "NAME = \"a\"", 0, nullptr, nullptr, 1},  // found: updated
        {"K2", "NAME = \"a\"", 0, nullptr, nullptr, 2},  // K2 is "b": inserted
        {"K2", "NAME = \"b\"", 0, nullptr, nullptr, 2},  // found: updated
        {"K3", "", 0, nullptr, "K3", 1},                 // written meanwhile: found
        {"K4", "", 0, nullptr, nullptr, 1},              // none: inserted
        {"K4", "", 0, nullptr, nullptr, 1},              // the same read again: found
        {"K1", "", 0, "zz", nullptr, 2},                 // K1 and "zz" is none's: inserted
        {"K1", "", 0, "a", nullptr, 2},                  // K1 and "a": found
        {"K1", "", 1, nullptr, nullptr, 2},              // QTY = 1 is K1's
        {"K1", "", 3, nullptr, nullptr, 3},              // QTY = 3 is none's: inserted
    };
    for (const Save_Case& c : cases) {
        if (c.outside_first != nullptr)
            outside.execute("INSERT INTO " + phys + " (CODE, NAME) VALUES ('" +
                            std::string(c.outside_first) + "', 'o')");
        auto keys = Key_Flds(c.code);
        if (c.qty_key != 0) keys->Add_Num_Fld("QTY", c.qty_key);
        if (c.name_key != nullptr) keys->Add_Text_Fld("NAME", c.name_key);
        O_Flds set;
        set.Add_Text_Fld("ANAME", "saved");
        EXPECT_EQ(Save_Rec(sid, "T_SAVE", c.where, set, *keys), 0) << c.code << " " << c.where;
        EXPECT_EQ(Count("CODE = '" + std::string(c.code) + "'"), c.rows_of_code)
            << c.code << " " << c.where << " " << c.qty_key;
    }
    EXPECT_EQ(Count("ANAME = 'saved'"), 7);
}

TEST_P(Record_Db_Test, LostRowsAnswerModifiedByAnotherUser) {
    O_Flds set;
    set.Add_Text_Fld("NAME", "x");
    EXPECT_EQ(Update_Rec(sid, "T_SAVE", *Key_Flds("gone"), set), -1176);
    EXPECT_EQ(Update_Rec_By_Serial(sid, "T_SAVE", set, "no-serial"), -1176);
    EXPECT_EQ(Delete_Rec_By_Serial_Info(sid, info, "no-serial"), -1176);
    EXPECT_EQ(Delete_Rec_By_Serial_Info(sid, info, ""), 0);
    // A set-based update that matches nothing is no error.
    EXPECT_EQ(Update_Rec_Where(sid, "T_SAVE", set, "CODE = \"gone\""), 0);
}

TEST_P(Record_Db_Test, InsertsUpdatesAndDeletesWithTrickyValues) {
    for (const char* code : {"A", "B", "C"}) {
        O_Flds rec;
        rec.Add_Text_Fld("CODE", code);
        rec.Add_Text_Fld("NAME", stored_tricky);
        ASSERT_EQ(Insert_Rec(sid, "T_SAVE", rec), 0);
        EXPECT_EQ(rec.Get(0)->Fld_Name(), "S_SERIAL");
    }
    auto same = outside.open_query("SELECT COUNT(*) AS N FROM " + phys + " WHERE NAME = :V",
                                   {{"V", stored_tricky}});
    EXPECT_EQ(same->value("N").as_integer(), 3);

    // A where text in the system's notation carries its value as a double-quoted literal.
    O_Flds set;
    set.Add_Text_Fld("ANAME", stored_tricky);
    EXPECT_EQ(Update_Rec_Where(sid, "T_SAVE", set, "CODE = " + Sql_Text_Literal("A")), 0);
    EXPECT_EQ(Column("ANAME", "A"), stored_tricky);

    EXPECT_EQ(Set_Fld_Text(sid, "T_SAVE", "CODE", stored_tricky, "ANAME", "B"), 0);
    EXPECT_EQ(Column("ANAME", "B"), stored_tricky);
    const auto qty = O_Fld::Create_Num("QTY", 5);
    const auto b = Key_Flds("B");
    EXPECT_EQ(Update_Table_Fld_Op(sid, usAdd, "T_SAVE", *qty, b.get()), 0);
    EXPECT_EQ(Update_Table_Fld_Op(sid, usAdd, "T_SAVE", *qty, b.get()), 0);
    EXPECT_EQ(Column("QTY", "B"), "10");

    Text_Lines list{"A", stored_tricky};
    EXPECT_EQ(Set_Fld_Text_Or_List(sid, "T_SAVE", "CODE", "", stored_tricky, "NAME", &list), 0);
    O_Flds set_qty;
    set_qty.Add_Num_Fld("QTY", 7);
    EXPECT_EQ(Update_Flds_Or_List(sid, "T_SAVE", "CODE", "", set_qty, &list), 0);
    EXPECT_EQ(Column("QTY", "A"), "7");

    // Deleting every row needs its own call.
    EXPECT_EQ(Delete_Recs(sid, "T_SAVE", nullptr, ""), -1225);
    EXPECT_EQ(Count(), 3);
    Text_Lines values{" A ", "  ", stored_tricky};
    EXPECT_EQ(Delete_Recs_In_List(sid, "T_SAVE", "CODE", "", &values), 0);
    EXPECT_EQ(values.count(), 2);
    EXPECT_EQ(Count(), 2);
    const auto c = Key_Flds("C");
    EXPECT_EQ(Delete_Rec(sid, "T_SAVE", c.get(), "NAME = " + Sql_Text_Literal(stored_tricky)), 0);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Delete_All_Recs(sid, "T_SAVE"), 0);
    EXPECT_EQ(Count(), 0);
}

TEST_P(Record_Db_Test, RunnersKeepEveryMarkInsideALiteral) {
    // Value fields whose names follow the marks inside the literal: nothing is pasted or bound
    // there, and nothing is refused.
    O_Flds values;
    values.Add_Text_Fld("NAME", "other");
    values.Add_Text_Fld("T_SAVE", "other");
    const std::string literal = Sql_Text_Literal(stored_tricky);
    EXPECT_EQ(Exec_Sql_Lines(sid,
                             Text_Lines{"insert into &T_SAVE (CODE, NAME, ANAME)",
                                        "values (\"R1\", " + literal + ", ##NAME )"},
                             &values),
              0);
    EXPECT_EQ(Column("NAME", "R1"), stored_tricky);
    EXPECT_EQ(Column("ANAME", "R1"), "other");
    O_Flds row;
    ASSERT_EQ(Get_Sql_Rec(sid,
                          Text_Lines{"select CODE, NAME from &T_SAVE A where A.NAME = " + literal +
                                     " and A.ANAME = ##NAME "},
                          &values, row),
              0);
    EXPECT_EQ(row.get_text("CODE"), "R1");
    EXPECT_EQ(row.get_text("NAME"), stored_tricky);
    // "***" is a wildcard in the pattern of a LIKE only, not in a value on the same line.
    EXPECT_EQ(Get_Rec_Count(sid, info, "A.NAME like \"it***\" and A.NAME = " + literal), 1);
}

TEST_P(Record_Db_Test, SessionErrorStopsEveryWrite) {
    Set_Session_Error_No(sid, -1152);
    O_Flds rec;
    rec.Add_Text_Fld("CODE", "A");
    EXPECT_EQ(Insert_Rec(sid, "T_SAVE", rec), -1152);
    EXPECT_EQ(Update_Rec_Where(sid, "T_SAVE", rec, "CODE = \"A\""), -1152);
    EXPECT_EQ(Delete_All_Recs(sid, "T_SAVE"), -1152);
    Set_Session_Error_No(sid, 0);
    EXPECT_EQ(Count(), 0);
}

TEST_P(Record_Db_Test, DoubleQuotedValueEqualToAColumnNameIsAText) {
    // Row 1 holds the text "ANAME"; row 2 has NAME equal to its own ANAME column.
    for (auto [code, name, aname] : {std::tuple{"1", "ANAME", "zzz"}, std::tuple{"2", "q", "q"}}) {
        O_Flds rec;
        rec.Add_Text_Fld("CODE", code);
        rec.Add_Text_Fld("NAME", name);
        rec.Add_Text_Fld("ANAME", aname);
        ASSERT_EQ(Insert_Rec(sid, "T_SAVE", rec), 0);
    }
    EXPECT_EQ(Get_Rec_Count(sid, info, "A.NAME = \"ANAME\""), 1);
    O_Flds row;
    ASSERT_EQ(Get_Rec_Where(sid, "T_SAVE", nullptr, "NAME = \"ANAME\"", row), 0);
    EXPECT_EQ(row.get_text("CODE"), "1");
}

TEST_P(Record_Db_Test, ReadsCountsAndDataTables) {
    for (const char* code : {"1", "2", "3"}) {
        O_Flds rec;
        rec.Add_Text_Fld("CODE", code);
        rec.Add_Text_Fld("NAME", stored_tricky);
        ASSERT_EQ(Insert_Rec(sid, "T_SAVE", rec), 0);
    }
    EXPECT_EQ(Get_Rec_Count(sid, info, ""), 3);
    O_Flds last;
    ASSERT_EQ(Get_Last_Rec(sid, "T_SAVE", "", "", "CODE", last, nullptr), 0);
    EXPECT_EQ(last.get_text("CODE"), "3");
    Text_Lines codes;
    EXPECT_EQ(Get_Fld_Values_List(sid, "T_SAVE", "CODE", codes, ""), 0);
    EXPECT_EQ(codes.count(), 3);
    std::string name;
    Get_Fld_Text(sid, "T_SAVE", "CODE", name, "NAME", "2");
    EXPECT_EQ(name, stored_tricky);
    O_Data_Table table;
    EXPECT_EQ(Select_All_To_Data_Table(sid, "T_SAVE", "CODE", table, ""), 0);
    EXPECT_EQ(table.Rows_Count(), 3);
}

TEST_P(Record_Db_Test, TableExistenceAndReadOnlySessions) {
    EXPECT_EQ(Table_Exist(sid, "T_SAVE"), 0);
    EXPECT_EQ(Table_Exist(sid, "NO_SUCH_NAME"), -1060);
    EXPECT_EQ(Table_Exist(sid, "T_NOT_MADE"), -1173);
    EXPECT_EQ(Get_Rec_Count(sid, Table_Info_By_Name("T_NOT_MADE"), ""), 0);
    O_Flds rec;
    rec.Add_Text_Fld("CODE", "A");
    // A table that is registered but not in the database is refused before any SQL runs.
    EXPECT_EQ(Insert_Rec(sid, "T_NOT_MADE", rec), -1173);
    EXPECT_EQ(Insert_Rec(sid, "NO_SUCH_NAME", rec), -1173);

    // A read-only session refuses the write visibly: the caller must not report it saved.
    Get_Session_Main_Params(sid).set_Read_Only(Logic_True);
    EXPECT_EQ(Insert_Rec(sid, "T_SAVE", rec), Err_Read_Only_Write);
    Get_Session_Main_Params(sid).set_Read_Only(Logic_False);
    EXPECT_EQ(Count(), 0);
}

// Whether a table exists is the database's table list's answer: once the list is read again, a
// table dropped or made behind the program's back counts as it is, whatever was found before.
TEST_P(Record_Db_Test, TableDroppedOrMadeOutsideCountsOnceTheListIsReadAgain) {
    EXPECT_EQ(Table_Exist(sid, "T_SAVE"), 0);
    EXPECT_EQ(Table_Exist(sid, "T_NOT_MADE"), -1173);
    const std::string not_made = Get_Table_Phys_Name(sid, Table_Info_By_Name("T_NOT_MADE"));
    outside.execute("DROP TABLE " + phys);
    outside.execute("CREATE TABLE " + not_made + " (CODE VARCHAR(20))");
    db.force_Read_Db_Tables();
    EXPECT_EQ(Table_Exist(sid, "T_SAVE"), -1173);
    EXPECT_EQ(Table_Exist(sid, "T_NOT_MADE"), 0);
    outside.execute("DROP TABLE " + not_made);
}

// A save finds its table afresh: a change of company, of the table's registration or of the
// session's connection between two saves sends the next row where the new state says.
TEST_P(Record_Db_Test, SavesFollowAChangeOfCompanyRegistrationOrConnection) {
    const std::string columns =
        " (S_SERIAL VARCHAR(60), CODE VARCHAR(20), NAME VARCHAR(20), "
        "MODULE_ID VARCHAR(10), COMP_ID VARCHAR(10), LAST_DATE VARCHAR(10), "
        "USER_ID VARCHAR(20), LAST_USER VARCHAR(20), SENT VARCHAR(1), "
        "ADD_TIME VARCHAR(20), ADD_DATE VARCHAR(10))";
    auto count_in = [&](plat::Db_Connection& on, const std::string& table, const char* code) {
        auto r = on.open_query("SELECT COUNT(*) AS N FROM " + table + " WHERE CODE = :C",
                               {{"C", std::string(code)}});
        return r->value("N").as_integer();
    };
    auto save = [&](const char* code) {
        O_Flds set;
        set.Add_Text_Fld("NAME", code);
        return Save_Std_Rec(sid, "DS", "T_SAVE", set, *Key_Flds(code));
    };
    std::vector<std::string> made;
    auto make = [&](const std::string& table) {
        outside.execute("DROP TABLE IF EXISTS " + table);
        outside.execute("CREATE TABLE " + table + columns);
        made.push_back(table);
        db.force_Read_Db_Tables();
    };
    ASSERT_EQ(save("A"), 0);
    EXPECT_EQ(count_in(outside, phys, "A"), 1);

    // Another company: its own table.
    Set_Session_Comp_Id(sid, "002");
    const std::string phys_002 = Get_Table_Phys_Name(sid, info);
    ASSERT_NE(phys_002, phys);
    make(phys_002);
    ASSERT_EQ(save("B"), 0);
    EXPECT_EQ(count_in(outside, phys_002, "B"), 1);
    EXPECT_EQ(count_in(outside, phys, "B"), 0);
    Set_Session_Comp_Id(sid, "001");
    ASSERT_EQ(save("C"), 0);
    EXPECT_EQ(count_in(outside, phys, "C"), 1);
    EXPECT_EQ(count_in(outside, phys_002, "C"), 0);

    // The same name registered again under another table id.
    module.reset();
    auto declarations = New_Table_Declarations();
    Add_Table_Declaration(*declarations,
                          {.Name = "T_SAVE", .DB_Type = DATA_DB_TYPE, .Table_Id = "SV2"});
    module = std::make_unique<O_Table_Module>("DS", *declarations);
    const std::string phys_sv2 = Get_Table_Phys_Name(sid, Table_Info_By_Name("T_SAVE"));
    ASSERT_NE(phys_sv2, phys);
    make(phys_sv2);
    ASSERT_EQ(save("D"), 0);
    EXPECT_EQ(count_in(outside, phys_sv2, "D"), 1);
    EXPECT_EQ(count_in(outside, phys, "D"), 0);

    // Another database file as the session's connection (SQLite: a second file is at hand).
    if (GetParam() == "sqlite") {
        const std::filesystem::path second = test::new_db_file("records_second");
        plat::Db_Connect_Data second_connect = connect;
        second_connect.database = second.string();
        {
            plat::Db_Connection setup;
            setup.open(second_connect);
            setup.execute("CREATE TABLE " + phys_sv2 + columns);
        }
        O_DB_Info other;
        other.set_comp_id("001");
        other.set_Driver_Name(connect.driver);
        other.set_SQL_DB_Name(second.string());
        other.set_DB_Type(DATA_DB_TYPE);
        Set_Session_Force_DB_Info(sid, &other);
        const int saved = save("E");
        Set_Session_Force_DB_Info(sid, &db);
        other.Force_Close_DB();
        Free_Engine_Connections();
        EXPECT_EQ(saved, 0);
        plat::Db_Connection reading;
        reading.open(second_connect);
        EXPECT_EQ(count_in(reading, phys_sv2, "E"), 1);
        reading.close();
        EXPECT_EQ(count_in(outside, phys_sv2, "E"), 0);
        test::remove_db_file(second);
    }
    for (const std::string& table : made) outside.execute("DROP TABLE IF EXISTS " + table);
}

// ---- The rows of one save through one inserter (one prepared statement per column set)

TEST_P(Record_Db_Test, InserterRowsMatchSingleInsertsAcrossColumnChanges) {
    // Each row of the inserter is written as Insert_Std_Rec writes the same record: rows of the
    // same columns rerun the prepared statement, a row of other columns prepares its own, and
    // a later row of the first columns is written right again; a row that gives an audit
    // column itself keeps its value, also where its columns begin as the prepared ones do.
    struct Row {
        const char* code;
        bool with_name;
        long double qty;
        bool with_module = false;
    };
    const std::vector<Row> rows = {{"R1", false, 1.25L},   {"R2", false, 0.1L + 0.2L},
                                   {"R3", true, 7},        {"R4", true, -3.5L},
                                   {"R5", false, 0},       {"R6", false, 123456.789L},
                                   {"R7", false, 2, true}, {"R8", false, 4}};
    auto record_of = [&](const Row& row, const std::string& code) {
        auto record = std::make_unique<O_Flds>();
        record->Add_Text_Fld("CODE", code);
        if (row.with_name) record->Add_Text_Fld("NAME", stored_tricky + row.code);
        record->Add_Num_Fld("QTY", row.qty);
        if (row.with_module) record->Add_Text_Fld("MODULE_ID", "XM");
        return record;
    };
    T_Row_Inserter inserter(sid, "DS", "T_SAVE", true);
    std::vector<std::string> serials;
    for (const Row& row : rows) {
        auto record = record_of(row, row.code);
        ASSERT_EQ(inserter.Insert(*record), 0) << row.code;
        serials.push_back(record->get_text("S_SERIAL"));  // the record learns its serial
        auto single = record_of(row, std::string("S") + row.code);
        ASSERT_EQ(Insert_Std_Rec(sid, "DS", "T_SAVE", *single), 0);
    }
    EXPECT_EQ(Count(), 16);
    for (const Row& row : rows) {
        const std::string single = std::string("S") + row.code;
        for (const char* column :
             {"NAME", "QTY", "MODULE_ID", "COMP_ID", "USER_ID", "LAST_USER", "SENT", "ADD_DATE"})
            EXPECT_EQ(Column(column, row.code), Column(column, single)) << row.code << column;
        EXPECT_EQ(Column("NAME", row.code), row.with_name ? stored_tricky + row.code : "");
        EXPECT_EQ(Column("S_SERIAL", row.code), serials[&row - rows.data()]);
    }
    EXPECT_EQ(Column("QTY", "R2").substr(0, 3), "0.3");
    EXPECT_EQ(Column("MODULE_ID", "R7"), "XM");
    EXPECT_EQ(Column("MODULE_ID", "R8"), "DS");
    EXPECT_EQ(Count("S_SERIAL IS NULL OR S_SERIAL = ''"), 0);
    auto distinct = outside.open_query("SELECT COUNT(DISTINCT S_SERIAL) AS N FROM " + phys);
    EXPECT_EQ(distinct->value("N").as_integer(), 16);
}

TEST_P(Record_Db_Test, NewRecordsKeepTheirPicturesBytes) {
    // A picture's bytes are in its field's stream: the insert of a new record binds them, also
    // on the statement kept from the save before.
    outside.execute("ALTER TABLE " + phys + " ADD PIC BLOB");
    const std::string bytes("\x89PNG\0\x01", 6);
    for (const std::string code : {"P1", "P2", "P3"}) {
        O_Flds set;
        set.Add_Text_Fld("NAME", code);
        O_Fld* picture = set.Add_empty_Fld("PIC", IS_IMAGE);
        picture->Buffer().Asstream()->set_Bytes(bytes + code);
        ASSERT_EQ(Save_Std_Rec(sid, "DS", "T_SAVE", set, *Key_Flds(code)), 0) << code;
        EXPECT_EQ(Column("PIC", code), bytes + code) << code;
    }
}

TEST_P(Record_Db_Test, InsertsOfOneRowEachTakeOverTheStatementLeftBefore) {
    // Single inserts of the session and table, columns changing between them, each written and
    // its record given its serial and audit fields as by a statement prepared for it alone (an
    // inserter given parameters prepares its own); a refused row leaves the next one right.
    test::Refuse_Inserts_Of(GetParam(), outside, "REFUSE_ONE_" + std::to_string(getpid()), phys,
                            "CODE", "BAD");
    struct Row {
        const char* code;
        bool with_name;
        bool with_module;
    };
    const std::vector<Row> rows = {{"A", false, false}, {"B", false, false},   {"C", true, false},
                                   {"D", false, false}, {"BAD", false, false}, {"E", false, false},
                                   {"F", false, true},  {"G", false, false}};
    auto record_of = [](const Row& row, const std::string& code) {
        auto record = std::make_unique<O_Flds>();
        record->Add_Text_Fld("CODE", code);
        if (row.with_name) record->Add_Text_Fld("NAME", std::string("N") + row.code);
        record->Add_Num_Fld("QTY", 2.5L);
        if (row.with_module) record->Add_Text_Fld("MODULE_ID", "XM");
        return record;
    };
    const T_Sql_Params none;
    for (const Row& row : rows) {
        const bool refused = std::string(row.code) == "BAD";
        const std::unique_ptr<O_Flds> record_owner = record_of(row, row.code);
        O_Flds& record = *record_owner;
        EXPECT_EQ(Insert_Std_Rec(sid, "DS", "T_SAVE", record) == 0, !refused) << row.code;
        const std::unique_ptr<O_Flds> own_owner = record_of(row, std::string("S") + row.code);
        O_Flds& own = *own_owner;
        ASSERT_EQ(T_Row_Inserter(sid, "DS", "T_SAVE", true).Insert(own, &none), 0);
        ASSERT_EQ(record.count(), own.count()) << row.code;
        for (int i = 1; i < own.count(); ++i)
            EXPECT_EQ(record.Get(i)->Fld_Name(), own.Get(i)->Fld_Name()) << row.code;
        if (refused) continue;
        EXPECT_EQ(Column("S_SERIAL", row.code), record.get_text("S_SERIAL"));
        for (const char* column : {"NAME", "QTY", "MODULE_ID", "USER_ID", "SENT", "ADD_DATE"})
            EXPECT_EQ(Column(column, row.code), Column(column, own.get_text("CODE")))
                << row.code << column;
    }
    EXPECT_EQ(Count(), 15);
    EXPECT_EQ(Count("CODE = 'BAD'"), 0);
    EXPECT_EQ(Column("MODULE_ID", "F"), "XM");
    EXPECT_EQ(Column("MODULE_ID", "G"), "DS");
}

TEST_P(Record_Db_Test, InserterReportsARefusedRowAndTheSessionError) {
    test::Refuse_Inserts_Of(GetParam(), outside, "REFUSE_BAD_" + std::to_string(getpid()), phys,
                            "CODE", "BAD");
    T_Row_Inserter inserter(sid, "DS", "T_SAVE", true);
    auto insert = [&](const char* code) {
        O_Flds record;
        record.Add_Text_Fld("CODE", code);
        record.Add_Num_Fld("QTY", 1);
        return inserter.Insert(record);
    };
    ASSERT_EQ(insert("A"), 0);
    // A refused row is never answered as written, on the prepared statement as on the first.
    EXPECT_NE(insert("BAD"), 0);
    EXPECT_EQ(insert("B"), 0);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Count("CODE = 'BAD'"), 0);
    Set_Session_Error_No(sid, -1152);
    EXPECT_EQ(insert("C"), -1152);
    Set_Session_Error_No(sid, 0);
    EXPECT_EQ(Count(), 2);
    T_Row_Inserter nowhere(sid, "DS", "", true);
    O_Flds record;
    record.Add_Text_Fld("CODE", "D");
    EXPECT_EQ(nowhere.Insert(record), -1173);
}

// ---- Rows written in batches (one statement for many rows on MariaDB)

TEST_P(Record_Db_Test, BatchWritersWriteEveryRowAcrossBatchesAndFindMissingRows) {
    // More rows than one batch holds, with a row of other columns in between: every row is
    // written with its own values and audit columns, then updated by its key.
    constexpr int rows = 1203;
    auto code_of = [](int i) { return "C" + std::to_string(i); };
    // On MariaDB a batch (up to 500 rows) is one statement.
    const bool batched = GetParam() == "mariadb";
    long long statements = Statements_Run();
    const int inserted = Write_In_Session_Transaction(sid, [&] {
        T_Row_Batch_Inserter inserter(sid, "DS", "T_SAVE", true);
        for (int i = 0; i < rows; ++i) {
            O_Flds record;
            record.Add_Text_Fld("CODE", code_of(i));
            if (i == 700) record.Add_Text_Fld("NAME", stored_tricky);
            record.Add_Num_Fld("QTY", i + 0.25L);
            if (const int result = inserter.Insert(record); result != 0) return result;
        }
        return inserter.Flush();
    });
    ASSERT_EQ(inserted, 0);
    if (batched) {
        EXPECT_LE(Statements_Run() - statements, 8);
    }
    EXPECT_EQ(Count(), rows);
    EXPECT_EQ(Column("QTY", "C1202").substr(0, 7), "1202.25");
    EXPECT_EQ(Column("NAME", "C700"), stored_tricky);
    EXPECT_EQ(Column("MODULE_ID", "C999"), "DS");
    auto distinct = outside.open_query("SELECT COUNT(DISTINCT S_SERIAL) AS N FROM " + phys);
    EXPECT_EQ(distinct->value("N").as_integer(), rows);

    statements = Statements_Run();
    const int updated = Write_In_Session_Transaction(sid, [&] {
        T_Row_Batch_Updater updater(sid, "T_SAVE");
        for (int i = 0; i < rows; ++i) {
            O_Flds keys, set;
            keys.Add_Text_Fld("CODE", code_of(i));
            set.Add_Text_Fld("NAME", "N" + std::to_string(i));
            set.Add_Num_Fld("QTY", -i);
            if (const int result = updater.Update(keys, set); result != 0) return result;
        }
        return updater.Flush();
    });
    ASSERT_EQ(updated, 0);
    if (batched) {
        EXPECT_LE(Statements_Run() - statements, 8);
    }
    EXPECT_EQ(Count("QTY = -1000"), 1);
    EXPECT_EQ(Column("NAME", "C0"), "N0");
    EXPECT_EQ(Column("NAME", "C1202"), "N1202");
    EXPECT_EQ(Count("QTY <= 0"), rows);

    // A key no row has: the batch that holds it answers -1176.
    T_Row_Batch_Updater updater(sid, "T_SAVE");
    O_Flds keys, set;
    keys.Add_Text_Fld("CODE", "NO SUCH");
    set.Add_Num_Fld("QTY", 1);
    const int missing = updater.Update(keys, set);
    EXPECT_EQ(missing != 0 ? missing : updater.Flush(), -1176);
}

INSTANTIATE_TEST_SUITE_P(Backends, Record_Db_Test, ::testing::Values("sqlite", "mariadb", "odbc"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qzv
