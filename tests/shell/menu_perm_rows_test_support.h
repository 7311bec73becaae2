// Test support for the rights on menu entries: a database test that stores permission rows of
// users and groups (module "SA") in S_USER_PERM_TBL.
#pragma once

#include <string>

#include "data/permissions.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {

class Menu_Perm_Rows_Test : public Db_Test {
protected:
    void perm_row(const std::string& obj_type, const std::string& id, const std::string& menu,
                  const std::string& letters, T_Access_Type access = READ_WRITE_ACCESS,
                  const std::string& comp = "001") {
        insert_row("S_USER_PERM_TBL", {{"OBJ_TYPE", obj_type},
                                       {"USER_ID", id},
                                       {"COMP_ID", comp},
                                       {"MODULE_ID", "SA"},
                                       {"MENU_ID", menu},
                                       {"ACCESSTYPE", Access_Type_To_Text(access)},
                                       {"PERMISSION", letters}});
    }
};

}  // namespace qzv::test
