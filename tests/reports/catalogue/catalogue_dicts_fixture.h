// The catalogue's fixture with dictionaries of the test's own: each added to the module
// dictionary list with its key column, table, name columns ANAME / LNAME and object names, and
// freed after the test.
#pragma once

#include <string>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv::test {

class Catalogue_Dicts_Test : public Catalogue_Test {
protected:
    void TearDown() override {
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        Catalogue_Test::TearDown();
    }

    // The dictionary, for settings beyond these.
    O_Dict* add_dict(const char* id, const char* key_field, const char* table, const char* a_name,
                     const char* l_name) {
        auto dict = New_Dict(id);
        dict->F_Module_Id = "DS";
        dict->F_Dict_Visible = Logic_True;
        dict->set_Fld_Names_Arab(key_field);
        dict->set_master_Table_Info_Name(table);
        dict->F_Name_AFld_Name = "ANAME";
        dict->F_Name_LFld_Name = "LNAME";
        dict->Obj_Name().Assign(a_name, l_name);
        O_Dict* kept = dict.get();
        Get_Module_Dict_List().Add(dict.release());
        return kept;
    }
};

}  // namespace qzv::test
