// Test support for the fillers over a table: a new database with the outside table T_STORES
// (STORE_ID, ANAME, LNAME, CITY) of the module ST, filled with the rows a test gives.
#pragma once

#include <memory>
#include <string>

#include "data/table_registry.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {

class Stores_Table_Test : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    // The database made and the table filled with the rows of an SQL VALUES list; false when
    // the set-up failed.
    bool Make_Stores(const std::string& values) {
        Db_Test::SetUp();
        if (HasFatalFailure()) return false;
        phys_ = make_outside_table(module_, "ST", "T_STORES", "ST1",
                                   " (STORE_ID VARCHAR(10), ANAME VARCHAR(30), LNAME VARCHAR(30), "
                                   "CITY VARCHAR(30))");
        outside_.execute("INSERT INTO " + phys_ + " VALUES " + values);
        return !HasFailure();
    }
    void TearDown() override {
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys_);
        module_.reset();
        Db_Test::TearDown();
    }
    O_Table_Info* stores() { return Table_Info_By_Name("T_STORES"); }

    std::unique_ptr<O_Table_Module> module_;
    std::string phys_;
};

}  // namespace qzv::test
