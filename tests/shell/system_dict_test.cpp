// Tests of the system dictionary's own entries as a new company has them.
#include "shell/system_dict.h"

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "db/new_database.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class System_Dict_Entries : public test::Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(make_new_database(), 0);
        ASSERT_EQ(System_Dict_Start(), 0);
    }
    void TearDown() override {
        System_Dict_End();
        Db_Test::TearDown();
    }
};

// Without a definition of the company's own, a local amount is a number of two decimals: the
// amount controls show 100.00, and a 10 % discount on 37 stays 3.70 instead of becoming 4.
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
