// Fixture of the shift suites: the direct-selling database with DS_SHIFT_TBL (declared here
// while the system does not make it) and a shift row maker.
#pragma once

#include <memory>
#include <string>

#include "data/record_reads.h"
#include "db/module_tables.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv::test {

class DS_Shift_Test : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        if (Table_Exist(sid_, "DS_SHIFT_TBL") == 0) return;
        static const T_System_Table shifts =
            Module_Table("DS_SHIFT_TBL", "DSSHFT", "DS",
                         {"SHIFT_ID;C;6", "ANAME;C;250", "LNAME;C;250", "HELD;C;1",
                          "SHIFT_STATUS;C;1", "INIT_DATE;D", "LAST_OPEN_DATE;D"},
                         {"SHIFT_ID", "SHIFT_STATUS;LAST_OPEN_DATE"});
        make_module_tables(shift_module_, "DS", {&shifts});
    }
    void shift_row(const char* id, const char* status, const char* init_date = "",
                   const char* last_open = "") {
        insert_row("DS_SHIFT_TBL", {{"SHIFT_ID", id},
                                    {"ANAME", id},
                                    {"SHIFT_STATUS", status},
                                    {"INIT_DATE", init_date},
                                    {"LAST_OPEN_DATE", last_open}});
    }
    void TearDown() override {
        if (shift_module_) outside_.execute("DROP TABLE IF EXISTS " + phys("DS_SHIFT_TBL"));
        shift_module_.reset();
        DS_Db_Test::TearDown();
    }

    std::unique_ptr<O_Table_Module> shift_module_;
};

}  // namespace qzv::test
