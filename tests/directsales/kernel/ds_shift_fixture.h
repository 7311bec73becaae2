// Fixture of the shift suites: the direct-selling database and a shift row maker.
#pragma once

#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv::test {

class DS_Shift_Test : public DS_Db_Test {
protected:
    void shift_row(const char* id, const char* status, const char* init_date = "",
                   const char* last_open = "") {
        insert_row("DS_SHIFT_TBL", {{"SHIFT_ID", id},
                                    {"ANAME", id},
                                    {"SHIFT_STATUS", status},
                                    {"INIT_DATE", init_date},
                                    {"LAST_OPEN_DATE", last_open}});
    }
};

}  // namespace qzv::test
