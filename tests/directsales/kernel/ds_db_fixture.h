// Fixture of the direct-selling database suites: a new system database (with the module tables)
// on each backend, parameter rows stored for the company, and the module state ended after each
// test, as the program's start-up ends it.
#pragma once

#include <string>

#include "directsales/kernel/ds_module_state.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {

class DS_Db_Test : public Db_Test {
protected:
    // SQLite keeps the database of the folder's first start; the server's is the process's
    // template of a new database put back.
    bool Starts_With_New_Database() const override { return true; }
    void TearDown() override {
        DS_Module_State_End();
        Db_Test::TearDown();
    }
    // A parameter row of the company (default "001") for the owner ("NO", a user id or the
    // computer name).
    void param(const char* id, const std::string& owner, const std::string& value,
               const char* comp = "001") {
        insert_row("S_PARAM_TBL",
                   {{"PARAM_ID", id}, {"PARAM_VAL", value}, {"COMP_NO", comp}, {"USER_NO", owner}});
    }
};

}  // namespace qzv::test
