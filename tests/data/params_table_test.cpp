// Tests of the parameters table: the SQL of a read, the merge of its branches, the delete
// conditions, and reads, saves and the password features on every database backend.
#include "data/params_table.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/digests.h"
#include "core/os_helpers.h"
#include "tests/data/stored_tables_fixture.h"
#include "tests/data/test_session.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

TEST(ParamsTableSql, OneBoundStatementForAllBranches) {
    test::Test_Session session("001", "U1", test::temp_folder().string() + "/");
    Text_Lines ids{"A", "b"};
    int branches = 0;
    T_Sql_Text read =
        Param_Select_Sql(test::Test_Session::id, "PC1", "U1", "", true, true, true, ids, &branches);
    EXPECT_EQ(branches, 3);
    const std::string text = read.sql.text();
    EXPECT_EQ(text.find("UNION"), std::string::npos);
    EXPECT_EQ(text.find('"'), std::string::npos);  // no value written into the text
    EXPECT_NE(text.find("A.PARAM_ID IN (:P"), std::string::npos);
    EXPECT_EQ(read.sql[read.sql.count() - 1], "Order By PARAM,USER_ORDER,COMP");
    // The owners' orders, the ids, the owners, then the companies, in that order.
    std::vector<std::string> values;
    for (const T_Sql_Param& p : read.params.items()) values.push_back(p.text);
    EXPECT_EQ(values, (std::vector<std::string>{"PC1", "0", "U1", "1", "NO", "2", "A", "b", "PC1",
                                                "U1", "NO", "001", "NO"}));

    // The user "NO" reads only the all-users rows through its user branch, unordered; a typed
    // value stays a bound value.
    read =
        Param_Select_Sql(test::Test_Session::id, "NO", "NO", "", false, true, true, ids, &branches);
    EXPECT_EQ(branches, 1);
    EXPECT_EQ(read.sql.text().find("Order By"), std::string::npos);
    read = Param_Select_Sql(test::Test_Session::id, "x\" or \"1\"=\"1", "", "", true, false, true,
                            ids, &branches);
    EXPECT_EQ(read.sql.text().find('"'), std::string::npos);
    EXPECT_EQ(read.params.items().front().text, "x\" or \"1\"=\"1");
    EXPECT_TRUE(
        Param_Select_Sql(test::Test_Session::id, "NO", "NO", "", false, false, true, ids, &branches)
            .sql.empty());
    EXPECT_EQ(branches, 0);
}

// Rows as the branches return them: id, USER_ORDER, PARAM_VAL.
struct Branch_Row {
    const char* id;
    const char* order;
    const char* value;
};

TEST(ParamsTableMerge, WorkstationUserAllUsersWithEmptyValues) {
    struct Case {
        std::vector<Branch_Row> rows;
        const char* value;  // nullptr: no row for the id
        const char* type;
    };
    const Case cases[] = {
        {{{"P", "0", "0"}, {"P", "2", "7"}}, "7", "NO"},
        {{{"P", "0", "0"}, {"P", "2", ""}}, "0", "MACHINE"},
        {{{"P", "0", "0"}, {"P", "1", "5"}, {"P", "2", "7"}}, "5", "USER"},
        {{{"P", "0", "3"}, {"P", "1", "5"}}, "3", "MACHINE"},
        {{{"P", "1", " "}, {"P", "2", ""}}, nullptr, nullptr},
        {{{"p", "2", "a"}, {"P", "2", "b"}}, "b", "NO"},  // a later row of a kind wins
    };
    for (const Case& c : cases) {
        O_Data_Table rows;
        for (const char* col : {"PARAM_ID", "USER_ORDER", "PARAM_VAL"}) rows.Add_text_Column(col);
        for (const Branch_Row& r : c.rows) {
            const int row = rows.Add_Empty_Row() - 1;
            rows.Set_Cell_AsText("PARAM_ID", row, r.id);
            rows.Set_Cell_AsText("USER_ORDER", row, r.order);
            rows.Set_Cell_AsText("PARAM_VAL", row, r.value);
        }
        O_Data_Table result;
        Merge_Param_Branches(rows, true, true, true, result);
        if (!c.value) {
            EXPECT_EQ(result.Rows_Count(), 0);
            continue;
        }
        ASSERT_EQ(result.Rows_Count(), 1);
        EXPECT_EQ(result.Get_Cell_AsText("PARAM_ID", 0), "P");
        EXPECT_EQ(result.Get_Cell_AsText("PARAM_VAL", 0), c.value);
        EXPECT_EQ(result.Get_Cell_AsText("PARAM_TYPE", 0), c.type);
    }
}

TEST(ParamsTableSql, DeleteConditions) {
    test::Test_Session session("001", "U1", test::temp_folder().string() + "/");
    O_Param_Data_List list(test::Test_Session::id);
    EXPECT_EQ(Param_Delete_Condition("002", "U2", list), "(COMP_NO=\"002\" )And (USER_NO=\"U2\")");
    EXPECT_EQ(Param_Delete_Condition(std::nullopt, std::nullopt, list),
              "(COMP_NO=\"001\" OR COMP_NO=\"NO\" OR COMP_NO <\"00000000000000000000\")"
              "And (USER_NO=\"U1\" OR USER_NO=\"NO\" OR USER_NO <\"00000000000000000000\" OR "
              "USER_NO=\"" +
                  Get_Computer_Name() + "\")");
}

// ---- On the databases

class Params_Table_Db : public test::Stored_Tables_Test {
protected:
    void SetUp() override {
        Stored_Tables_Test::SetUp();
        create_table("S_PARAM_TBL",
                     "PARAM_ID VARCHAR(40), PARAM_VAL VARCHAR(200), S_PARAM TEXT, COMP_NO "
                     "VARCHAR(20), USER_NO VARCHAR(40)" +
                         audit_columns());
    }

    void put(const char* comp, const char* owner, const char* id, const char* value,
             const char* memo = "") {
        insert("S_PARAM_TBL", {{"COMP_NO", comp},
                               {"USER_NO", owner},
                               {"PARAM_ID", id},
                               {"PARAM_VAL", value},
                               {"S_PARAM", memo}});
    }

    std::string read(std::string_view user, std::string_view id) {
        std::string value;
        EXPECT_EQ(Read_Param_Value(sid(), user, id, value), 0);
        return value;
    }
};

TEST_P(Params_Table_Db, ReadsFollowOwnerPrecedenceAndPassOverEmptyValues) {
    put("001", "U1", "A", "0");  // the user's 0 (read as the workstation branch of U1 too)
    put("NO", "NO", "A", "7");
    put("001", "U1", "B", "5");
    put("NO", "NO", "B", "9");
    put("002", "U1", "C", "other company");
    put("NO", "NO", "M", "S_PARAM", "a long memo value");
    EXPECT_EQ(read("U1", "A"), "0");  // a user's read sees only his own rows
    EXPECT_EQ(read("U1", "B"), "5");
    EXPECT_EQ(read("U1", "C"), "");
    EXPECT_EQ(read("", "A"), "7");  // an empty user reads the all-users value
    EXPECT_EQ(read("NO", "B"), "9");
    EXPECT_EQ(read("", "M"), "a long memo value");
    EXPECT_EQ(Get_Session_Param_Num(sid(), "B"), 9);

    // The merged read with all three branches: an empty workstation value yields.
    put("001", "PC9", "D", "0");
    put("001", "U1", "D", "");
    put("NO", "NO", "D", "4");
    O_Data_Table result;
    ASSERT_EQ(Select_Param_Values(sid(), "PC9", "U1", true, true, true, result,
                                  Text_Lines{"D", "A", "NONE"}),
              0);
    ASSERT_EQ(result.Rows_Count(), 2);
    EXPECT_EQ(result.Get_Cell_AsText("PARAM_ID", 0), "A");
    EXPECT_EQ(result.Get_Cell_AsText("PARAM_VAL", 0), "7");
    EXPECT_EQ(result.Get_Cell_AsText("PARAM_VAL", 1), "4");
    EXPECT_EQ(result.Get_Cell_AsText("PARAM_TYPE", 1), "NO");
    EXPECT_EQ(Select_Param_Values(sid(), "PC9", "U1", true, true, true, result, Text_Lines{}), -1);
}

// More ids than an expression of one term per id could hold (SQLite stops at a depth of 1,000),
// read with all three branches: every id with a row, each with its owner's value.
TEST_P(Params_Table_Db, ReadsALongListOfIds) {
    Text_Lines ids;
    for (int i = 0; i < 1500; ++i) {
        const std::string id = "P" + std::to_string(i);
        ids.add(id);
        if (i % 2 == 0) put("NO", "NO", id.c_str(), ("all" + std::to_string(i)).c_str());
        if (i % 3 == 0) put("001", "U1", id.c_str(), "user");
        if (i % 5 == 0) put("001", "PC9", id.c_str(), "station");
    }
    O_Data_Table result;
    ASSERT_EQ(Select_Param_Values(sid(), "PC9", "U1", true, true, true, result, ids), 0);
    int expected = 0;
    for (int i = 0; i < 1500; ++i) expected += i % 2 == 0 || i % 3 == 0 || i % 5 == 0;
    ASSERT_EQ(result.Rows_Count(), expected);
    for (int row = 0; row < result.Rows_Count(); ++row) {
        const int i = std::stoi(result.Get_Cell_AsText("PARAM_ID", row).substr(1));
        const std::string value = result.Get_Cell_AsText("PARAM_VAL", row);
        EXPECT_EQ(value, i % 5 == 0   ? "station"
                         : i % 3 == 0 ? "user"
                                      : "all" + std::to_string(i))
            << i;
    }
}

TEST_P(Params_Table_Db, SaveListByKeysAndLoadItBack) {
    O_Param_Data_List list(sid());
    list.Add_Param("001", "U1", "10", "QTY");
    list.Add_Param_kind("001", "U1", dkparam, "memo text", "NOTE");
    list.Add_Param("001", "NO", "all", "QTY");
    ASSERT_EQ(Save_Param_Data_List("GL", list), 0);
    list.Get_Item(0)->F_Param_Val = "11";
    ASSERT_EQ(Save_Param_Data_List("GL", list), 0);  // updates the same keys
    EXPECT_EQ(count("S_PARAM_TBL"), 3);
    EXPECT_EQ(read("U1", "QTY"), "11");
    EXPECT_EQ(read("U1", "NOTE"), "memo text");
    EXPECT_EQ(read("", "QTY"), "all");

    O_Param_Data_List loaded(sid());
    loaded.Add_Param_Id("QTY");
    loaded.Add_Param_Id("NOTE");
    ASSERT_EQ(Load_Param_Data_List(sid(), "U1", loaded), 0);
    T_Logic found = Logic_False;
    EXPECT_EQ(loaded.Param_AsInt("QTY", found), 11);
    EXPECT_EQ(found, Logic_True);

    o_param_list params;
    params.add_param("QTY", "1");
    params.add_param("MISSING", "keep");
    ASSERT_EQ(Load_Param_List(sid(), params), 0);
    EXPECT_EQ(params.get_param_text("QTY"), "11");
    EXPECT_EQ(params.get_param_text("MISSING"), "keep");

    EXPECT_EQ(Delete_Param(sid(), "NOTE", ""), 0);
    EXPECT_EQ(read("U1", "NOTE"), "");
    ASSERT_EQ(Delete_Param_List("001", "U1", list), 0);
    EXPECT_EQ(read("U1", "QTY"), "");
    EXPECT_EQ(read("", "QTY"), "all");
}

TEST_P(Params_Table_Db, SaveListAnswersTheFirstFailure) {
    // Without the memo column the first entry fails and the second is saved.
    create_table("S_PARAM_TBL",
                 "PARAM_ID VARCHAR(40), PARAM_VAL VARCHAR(200), COMP_NO "
                 "VARCHAR(20), USER_NO VARCHAR(40)" +
                     audit_columns());
    O_Param_Data_List list(sid());
    list.Add_Param_kind("001", "U1", dkparam, "long", "A");
    list.Add_Param("001", "U1", "2", "B");
    EXPECT_NE(Save_Param_Data_List("GL", list), 0);
    EXPECT_EQ(read("U1", "B"), "2");
}

TEST_P(Params_Table_Db, PasswordHistoryKeepsHashesOfTheOwner) {
    // Few iterations keep the test quick; the history keeps the count each hash was made with.
    Set_Password_Iterations(1000);
    struct Restore {
        ~Restore() { Set_Password_Iterations(Default_Password_Iterations); }
    } restore;
    // Another user wrote U2's history rows: USER_ID (the writer) is U1, USER_NO (owner) U2.
    ASSERT_EQ(Add_Old_Password(sid(), "U2", 2, "first"), 0);
    ASSERT_EQ(Add_Old_Password(sid(), "U2", 2, "second"), 0);
    ASSERT_EQ(Add_Old_Password(sid(), "U2", 2, "third"), 0);
    ASSERT_EQ(Add_Old_Password(sid(), "U1", 2, "mine"), 0);
    Text_Lines hashes;
    ASSERT_EQ(Get_Old_Passwords(sid(), "U2", 2, hashes), 0);
    ASSERT_EQ(hashes.count(), 2);
    for (const auto& line : hashes) {
        EXPECT_TRUE(Is_Login_Password_Hash(line.text));
        EXPECT_EQ(line.text.rfind("pbkdf2-sha256$1000$", 0), 0u) << line.text;
        EXPECT_EQ(line.text.find("second"), std::string::npos);
    }
    EXPECT_TRUE(Verify_Login_Password("second", hashes[0]));
    EXPECT_TRUE(Verify_Login_Password("third", hashes[1]));
    EXPECT_TRUE(Password_Used_Before(sid(), "U2", 2, "third"));
    EXPECT_FALSE(Password_Used_Before(sid(), "U2", 2, "first"));    // dropped
    EXPECT_FALSE(Password_Used_Before(sid(), "U2", 2, hashes[0]));  // a hash is no password

    ASSERT_EQ(Delete_Old_Passwords(sid(), "U2"), 0);
    EXPECT_FALSE(Password_Used_Before(sid(), "U2", 2, "third"));
    EXPECT_TRUE(Password_Used_Before(sid(), "U1", 2, "mine"));  // another owner's rows stay
}

TEST_P(Params_Table_Db, PasswordExpiry) {
    std::string date;
    EXPECT_EQ(Check_Password_Expiry(sid(), "U1", Logic_True, date), 0);  // no days: no check
    put("NO", "NO", "S_PASSWORD_DAYS", "30");
    EXPECT_EQ(Check_Password_Expiry(sid(), "U1", Logic_True, date), 0);
    EXPECT_EQ(date, Today_Date_Text());  // stored at the first start
    EXPECT_EQ(read("U1", "S_PASSWORD_DATE"), Today_Date_Text());
    ASSERT_EQ(Save_Password_Date(sid(), "U1", Add_Days_To_Date(Today_Date_Text(), -30)), 0);
    EXPECT_EQ(Check_Password_Expiry(sid(), "U1", Logic_False, date), 0);
    ASSERT_EQ(Save_Password_Date(sid(), "U1", Add_Days_To_Date(Today_Date_Text(), -31)), 0);
    EXPECT_EQ(Check_Password_Expiry(sid(), "U1", Logic_False, date), -1075);
    EXPECT_EQ(Set_Password_Expiry(sid(), "U1", "a", 10, "b"), 0);  // a date is stored: kept
    EXPECT_EQ(read("U1", "S_PASSWORD_DATE"), Add_Days_To_Date(Today_Date_Text(), -31));
    EXPECT_EQ(Set_Password_Expiry(sid(), "U1", "a", 10, "a"), 0);
    EXPECT_EQ(read("U1", "S_PASSWORD_DATE"), Add_Days_To_Date(Today_Date_Text(), 10));
}

INSTANTIATE_TEST_SUITE_P(Backends, Params_Table_Db, ::testing::Values("sqlite", "mariadb", "odbc"));

}  // namespace
}  // namespace qzv
