// Tests of the SQL text of the generic writes and the select builder, by exact text, with the
// values checked apart as bound parameters.
#include <gtest/gtest.h>

#include <optional>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/startup.h"
#include "data/table_registry.h"

namespace qzv {
namespace {

// No connection is set up here: the tests compare SQL text, and the session only supplies the
// driver name that selects the dialect.
class Record_Sql_Text : public ::testing::Test {
protected:
    void SetUp() override {
        startup_.emplace();
        Default_Session_Id() = "RST1";
        Open_Basic_Session("RST1");
        Set_Session_Comp_Id("RST1", "001");
        Set_Session_User_Id("RST1", "U1");
    }
    void TearDown() override {
        // SelectBuilder switches this setting off for a while, so it is put back here however the
        // test ended.
        Main_Data().query_select_top_one = true;
        Close_Basic_Session("RST1");
        Default_Session_Id().clear();
        startup_.reset();
    }

    // Optional so that the order can be controlled: it is made before the session opens and
    // destroyed after the session closes.
    std::optional<Startup> startup_;
    void Driver(const char* driver) { Get_Basic_Session("RST1")->session_native_driver = driver; }
};

// Holds both kinds of quote, a colon and a semicolon, so a value pasted into the SQL instead of
// bound would break the exact text comparison.
const char* const tricky = "it's \"quoted\": a;b";

// A limit of one row becomes top(1), ROWNUM or LIMIT by driver, while SQLite gets no limit clause
// at all. Oracle names the set parameter after its field, so there the key takes :P1 instead of
// :P2.
TEST_F(Record_Sql_Text, UpdateLimitsPerKind) {
    O_Flds set;
    set.Add_Text_Fld("NAME", tricky);
    O_Flds keys;
    keys.Add_Text_Fld("CODE", "K1");
    struct Case {
        const char* driver;
        const char* where;
        const char* text;
    } cases[] = {
        {"MSSQL", "", "Update top(1) &T\r\nSet \r\nNAME = :P1\r\n Where \r\nCODE = :P2\r\n"},
        {"ORACLE", "",
         "Update &T\r\nSet \r\nNAME = :NAME\r\n where ROWNUM <= 1\r\n And \r\n"
         "CODE = :P1\r\n"},
        {"ORACLE", "X>1",
         "Update &T\r\nSet \r\nNAME = :NAME\r\n Where \r\n(X>1)\r\n"
         " and ROWNUM <= 1\r\n And \r\nCODE = :P1\r\n"},
        {"MYSQL", "",
         "Update &T\r\nSet \r\n`NAME` = :P1\r\n Where \r\n`CODE` = :P2\r\n LIMIT 1\r\n"},
        {"SQLITE", "X>1",
         "Update &T\r\nSet \r\nNAME = :P1\r\n Where \r\n(X>1)\r\n And \r\n"
         "CODE = :P2\r\n"},
    };
    for (const Case& c : cases) {
        Driver(c.driver);
        const T_Sql_Text sql = Update_Sql("RST1", "T", &keys, 1, set, c.where);
        EXPECT_EQ(sql.sql.text(), c.text) << c.driver;
        // Stops the test before items()[0] is read from an empty list.
        ASSERT_GE(sql.params.count(), 1) << c.driver;
        EXPECT_EQ(sql.params.items()[0].text, tricky) << c.driver;
    }
}

TEST_F(Record_Sql_Text, InsertDeleteAndFieldOperator) {
    Driver("SQLITE");
    O_Flds record;
    record.Add_Text_Fld("NAME", tricky);
    record.Add_Num_Fld("QTY", 2.5L);
    // Placeholders are numbered in binding order, not column order: QTY is bound first as :P1
    // although NAME, bound as :P2, is listed before it.
    const T_Sql_Text insert = Insert_Sql("RST1", "T", record);
    // Numbers are bound too, so the text is the same for every value.
    EXPECT_EQ(insert.sql.text(),
              "Insert into &T\r\n( NAME\r\n,QTY\r\n)\r\n Values \r\n(\r\n:P2\r\n"
              ",\r\n:P1\r\n)\r\n");
    ASSERT_EQ(insert.params.count(), 2);
    EXPECT_EQ(insert.params.items()[0].text, "2.5");
    EXPECT_EQ(insert.params.items()[0].data_type, IS_NUMBER);
    EXPECT_EQ(insert.params.items()[1].text, tricky);

    O_Flds keys;
    keys.Add_Text_Fld("CODE", tricky);
    EXPECT_EQ(Delete_Sql("T", &keys, "X>1").sql.text(),
              " Delete From &T\r\n Where\r\nCODE = :P1\r\n And X>1\r\n");
    // With null keys the where text stands alone, without a leading And.
    EXPECT_EQ(Delete_Sql("T", nullptr, "X>1").sql.text(), " Delete From &T\r\n Where\r\nX>1\r\n");

    const auto amount = O_Fld::Create_Num("AMOUNT", 5);
    // The added number is written into the text and only the key is bound. A null amount counts as
    // 0, so null becomes 5 and 10 becomes 15.
    EXPECT_EQ(Update_Fld_Op_Sql(usAdd, "T", *amount, "X>1", &keys).sql.text(),
              "Update &T\r\nSet \r\nAMOUNT = case when AMOUNT is null then 0 else AMOUNT end + 5"
              "\r\nWhere \r\nCODE = :P1\r\nand X>1\r\n");
    const auto name = O_Fld::Create_Text("NAME", tricky);
    // With no keys and an empty where text there is no Where clause, so the statement addresses
    // every row.
    const T_Sql_Text replace = Update_Fld_Op_Sql(usReplace, "T", *name, "", nullptr);
    EXPECT_EQ(replace.sql.text(), "Update &T\r\nSet \r\nNAME = :P1\r\n");
    EXPECT_EQ(replace.params.items()[0].text, tricky);
}

TEST_F(Record_Sql_Text, SelectBuilder) {
    Driver("MSSQL");
    const Text_Lines conditions{"CODE = :P1"};
    // The second true adds Desc to order fields that name no direction: A.D gains it, A.E keeps
    // its own, and the trailing comma is dropped.
    EXPECT_EQ(Select_Table_Lines("RST1", "T", "X>1", true, true, "A.D, A.E desc,", "", &conditions)
                  .text(),
              " Select Top 1 A.*\r\n From &T A\r\nwhere\r\nCODE = :P1\r\nand X>1\r\n"
              "ORDER By A.D Desc, A.E desc\r\n");
    Main_Data().query_select_top_one = false;
    // One row is still asked for, but the global setting now suppresses Top 1.
    EXPECT_EQ(Select_Table_Lines("RST1", "T", "", true, false, "", "", nullptr).text(),
              " Select A.*\r\n From &T A\r\n");
    Main_Data().query_select_top_one = true;
    // Even with the setting on again, SQLite gets no Top 1.
    Driver("SQLITE");
    EXPECT_EQ(Select_Table_Lines("RST1", "T", "X>1", true, false, "A.D", "A.N", nullptr).text(),
              " Select A.N\r\n From &T A\r\nwhere X>1\r\nORDER By A.D\r\n");
}

}  // namespace
}  // namespace qzv
