// Tests of the dictionary relations read at start from the company's rows (both databases): the
// base and detail marks, the list of bases, rows of other companies and owners ignored, unknown
// entries skipped, the extra condition, and no table at all; and the system entries as a new
// company has them.
#include "shell/dict_relations.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "shell/system_dict.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Dict_Relations : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(System_Dict_Start(), 0);
    }
    void TearDown() override {
        System_Dict_End();
        Db_Test::TearDown();
    }
    // The relation table made from outside: the system declares it without columns.
    void make_relation_table() {
        outside_.execute("CREATE TABLE " + phys("S_OBJ_DEF_DETAIL_TBL") +
                         " (COMP_ID VARCHAR(10), OWNER VARCHAR(20), BASE_DICT_ID VARCHAR(60),"
                         " DETAIL_DICT_ID VARCHAR(60))");
        Table_Info_By_Name("S_OBJ_DEF_DETAIL_TBL")->set_Table_Is_Exist(ltOn);
    }
    // A row stored from outside too, for the same reason.
    void relation(const std::string& base, const std::string& detail,
                  const std::string& owner = "DICT_REL", const std::string& comp = "001") {
        outside_.execute("INSERT INTO " + phys("S_OBJ_DEF_DETAIL_TBL") + " VALUES ('" + comp +
                         "', '" + owner + "', '" + base + "', '" + detail + "')");
    }
    O_Dict& dict(const char* id) const { return *Get_Dict_By_Id(sid_, id); }
};

TEST_P(Dict_Relations, RowsOfTheCompanyMarkBasesAndDetails) {
    make_relation_table();
    relation("S_USER", "S_GROUP");
    relation("S_USER", "S_GROUP");  // grouped: listed once
    relation("S_COMP", "S_GROUP");
    relation("S_COMP", "NO_SUCH_DICT");
    relation("NO_SUCH_DICT", "S_NOTIFY");
    relation("S_SAVED_REP", "S_USER", "OTHER_OWNER");
    relation("S_SAVED_REP", "S_USER", "DICT_REL", "002");
    ASSERT_EQ(Load_Dict_Relations(sid_), 0);

    EXPECT_TRUE(dict("S_USER").F_has_base_relation);
    EXPECT_TRUE(dict("S_COMP").F_has_base_relation);
    EXPECT_TRUE(dict("S_GROUP").F_has_detail_relation);
    EXPECT_FALSE(dict("S_GROUP").F_has_base_relation);
    EXPECT_EQ(dict("S_GROUP").F_detail_relation_base_list.text(), "S_COMP\r\nS_USER\r\n");
    EXPECT_FALSE(dict("S_NOTIFY").F_has_detail_relation);  // its base is unknown
    EXPECT_FALSE(dict("S_SAVED_REP").F_has_base_relation);
    EXPECT_FALSE(dict("S_USER").F_has_detail_relation);
}

TEST_P(Dict_Relations, ExtraConditionAndMissingTable) {
    EXPECT_EQ(Load_Dict_Relations(sid_), 0);  // the new database has no relation table
    EXPECT_FALSE(dict("S_USER").F_has_base_relation);
    make_relation_table();
    relation("S_USER", "S_GROUP");
    relation("S_COMP", "S_NOTIFY");
    ASSERT_EQ(Load_Dict_Relations(sid_, "A.BASE_DICT_ID = \"S_COMP\""), 0);
    EXPECT_FALSE(dict("S_USER").F_has_base_relation);
    EXPECT_TRUE(dict("S_COMP").F_has_base_relation);
    EXPECT_TRUE(dict("S_NOTIFY").F_has_detail_relation);
}

INSTANTIATE_TEST_SUITE_P(Backends, Dict_Relations, ::testing::Values("sqlite", "mariadb"));

// Without a definition of the company's own, a local amount is a number of two decimals: the
// amount controls show 100.00, and a 10 % discount on 37 stays 3.70 instead of becoming 4.
class System_Dict_Entries : public Dict_Relations {};

TEST_P(System_Dict_Entries, LocalAmountsAreNumbersWithTwoDecimals) {
    const O_Dict* amounts = Get_Dict_By_Id(sid_, "S_LOCAL_AMOUNT");
    ASSERT_NE(amounts, nullptr);
    EXPECT_EQ(amounts->Data_Type(), IS_NUMBER);
    EXPECT_EQ(Dict_Decimals(sid_, "S_LOCAL_AMOUNT"), 2);
    EXPECT_NEAR(static_cast<double>(Round_Num(Dict_Decimals(sid_, "S_LOCAL_AMOUNT"), 3.7L)), 3.7,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(Backends, System_Dict_Entries, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
