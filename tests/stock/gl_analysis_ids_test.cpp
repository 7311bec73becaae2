// Tests of the analysis ids against their accounts on both databases: the account's kind, the
// search condition of the ids that fit an account, and the check of an id typed beside one.
#include "stock/gl_analysis_ids.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/field_records.h"
#include "data/sql_runners.h"
#include "tests/stock/gl_ids_fixture.h"

namespace qzv::test {
namespace {

class GL_IDs_Test : public GL_IDs_Db_Test {};

TEST_P(GL_IDs_Test, AnAccountsKindIsReadFromItsRow) {
    const T_GL_Account_Kind linked = Read_GL_Account_Kind(sid_, " 1101 ");
    EXPECT_TRUE(linked.Found && linked.Linked && !linked.Has_Sub);
    const T_GL_Account_Kind with_sub = Read_GL_Account_Kind(sid_, "3302");
    EXPECT_TRUE(with_sub.Found && !with_sub.Linked && with_sub.Has_Sub);
    EXPECT_FALSE(Read_GL_Account_Kind(sid_, "9999").Found);
}

// The search offers the detailed ids of a linked account, else the ids of no account; the
// condition runs as the search grid's where text.
TEST_P(GL_IDs_Test, TheSearchOffersTheIdsThatFitTheAccount) {
    const struct Case {
        const char* account;
        const char* ids;
    } cases[] = {{"1101", "C1"}, {"1202", "C2"}, {"3301", "F1"}, {"9999", "F1"}, {"", "F1"}};
    for (const Case& c : cases) {
        O_Flds row;
        ASSERT_EQ(Get_Sql_Rec(sid_,
                              {"Select COUNT(*) As N, MIN(ID_ID) As LO From &WHEEL_NO_TBL Where",
                               GL_ID_Account_Condition(sid_, c.account)},
                              nullptr, row),
                  0)
            << c.account;
        EXPECT_EQ(row.AsText("N"), "1") << c.account;
        EXPECT_EQ(row.AsText("LO"), c.ids) << c.account;
    }
}

TEST_P(GL_IDs_Test, AnIdIsCheckedAgainstItsAccount) {
    const struct Case {
        const char *account, *id;
        T_Logic valid;
        int message;
    } cases[] = {
        {"", "", Logic_True, 0},
        {"1101", "C1", Logic_True, 0},
        {" 1101 ", " C1", Logic_True, 0},
        {"1101", "C2", Logic_False, GL_ID_Msg_Not_Matching},  // another account's
        {"1101", "F1", Logic_False, GL_ID_Msg_Not_Matching},  // of no account
        {"1101", "", Logic_False, GL_ID_Msg_Empty},
        {"1101", "ZZ", Logic_False, -1106},
        {"3301", "F1", Logic_True, 0},
        {"3301", "C1", Logic_False, GL_ID_Msg_Not_Matching},
        {"3301", "", Logic_True, 0},
        {"3302", "", Logic_True, GL_ID_Msg_Empty},  // a warning only
        {"9999", "C1", Logic_False, 0},             // no such account: refused silently
        {"", "C1", Logic_False, 0},
    };
    for (const Case& c : cases) {
        const T_GL_ID_Check check = Check_GL_ID_For_Account(sid_, "ID", c.account, c.id);
        EXPECT_EQ(check.Valid, c.valid) << c.account << "/" << c.id;
        EXPECT_EQ(check.Message, c.message) << c.account << "/" << c.id;
    }
    O_Flds row;
    EXPECT_EQ(Check_GL_ID_For_Account(sid_, "ID", "1101", "C1", &row).Valid, Logic_True);
    EXPECT_EQ(row.AsText("LNAME"), "Id C1");
}

// A program without the ledger's accounts cannot check an id: it is taken as typed.
TEST_P(GL_IDs_Test, WithoutTheAccountsDictionaryAnIdIsTakenAsTyped) {
    EXPECT_EQ(Check_GL_ID_For_Account(sid_, "ID", "", "C1").Valid, Logic_False);
    Free_Session_Dict_Lists(sid_);
    O_module_Dict_List& dicts = Get_Module_Dict_List();
    const int at = dicts.Get_index("ACC");
    const std::unique_ptr<O_Dict> accounts(dicts.Get_Item(at));  // the list does not free it
    dicts.Delete(at);
    const T_GL_ID_Check check = Check_GL_ID_For_Account(sid_, "ID", "", "C1");
    EXPECT_EQ(check.Valid, Logic_True);
    EXPECT_EQ(check.Message, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, GL_IDs_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
