// Test support for the password rules and forms: a new database with cheap password hashes and
// the policy parameters written for all users.
#pragma once

#include <string>

#include "core/digests.h"
#include "data/params_table.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {

class Password_Db_Test : public Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), seed()), 0);
        Set_Password_Iterations(1000);
    }
    void TearDown() override {
        Set_Password_Iterations(Default_Password_Iterations);
        Db_Test::TearDown();
    }
    // A system parameter of all users.
    void param(const char* id, const char* value) {
        ASSERT_EQ(Save_Param_Value(sid_, "NO", "NO", value, id, "NO"), 0) << id;
    }
};

}  // namespace qzv::test
