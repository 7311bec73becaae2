// Fixture of the ledger suites: a direct-selling database with the dictionaries "ACC" and "ID"
// over the ledger's accounts and analysis-id tables, and
//   1101, 1202  accounts linked to analysis ids,
//   3301        an account not linked, 3302 one not linked with sub-accounts,
//   C1 (of 1101), C2 (of 1202), C9 (of 1101, a summary id), F1 (of no account).
#pragma once

#include <string>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv::test {

class GL_IDs_Db_Test : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        add_dict("ACC", "GL_AC_ID", "ACC_TABLE");
        add_dict("ID", "ID_ID", "WHEEL_NO_TBL");
        for (const char* id : {"1101", "1202", "3301", "3302"}) {
            const bool linked = id[0] == '1';
            insert_row("ACC_TABLE", {{"GL_AC_ID", id},
                                     {"LNAME", std::string("Account ") + id},
                                     {"DETAILED", "1"},
                                     {"LNK2WHL_NO", linked ? "1" : "0"},
                                     {"HAS_SUB", std::string(id) == "3302" ? "1" : "0"}});
        }
        gl_id("C1", "1101", "1");
        gl_id("C2", "1202", "1");
        gl_id("C9", "1101", "0");
        gl_id("F1", "", "1");
    }
    void TearDown() override {
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        DS_Db_Test::TearDown();
    }

    void add_dict(const char* id, const char* key_field, const char* table) {
        auto dict = New_Dict(id);
        dict->F_Module_Id = "GL";
        dict->F_Dict_Visible = Logic_True;
        dict->set_Fld_Names_Arab(key_field);
        dict->set_master_Table_Info_Name(table);
        dict->F_Name_AFld_Name = "ANAME";
        dict->F_Name_LFld_Name = "LNAME";
        Get_Module_Dict_List().Add(dict.release());
    }
    void gl_id(const char* id, const char* account, const char* detailed) {
        insert_row("WHEEL_NO_TBL", {{"ID_ID", id},
                                    {"LNAME", std::string("Id ") + id},
                                    {"DETAILED", detailed},
                                    {"GL_AC_ID", account}});
    }
};

}  // namespace qzv::test
