// Fixture of the direct-selling database suites: a new system database with every declared
// table, on each backend; the shared parameters and the self-contractor switch are reset after
// each test.
#pragma once

#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {

class DS_Db_Test : public Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), seed()), 0);
    }
    void TearDown() override {
        Free_SA_Params();
        DS_Self_Contractor() = Logic_False;
        Db_Test::TearDown();
    }
};

}  // namespace qzv::test
