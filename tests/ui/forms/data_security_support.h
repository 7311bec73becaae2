// Test support for the data security forms: a new database, the customers dictionary "CUST"
// with a table of its own and a security type, the signed-in user "ADMIN" of company "001",
// the stored S_USER_ACCESS_TBL rows as text and the messages shown.
#pragma once

#include <memory>
#include <string>

#include "core/main_settings.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_permissions.h"
#include "dictionary/form_registries.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"
#include "tests/shell/password_test_support.h"

namespace qzv::test {

// Gives each test a database in which a customers table and the dictionary entry "CUST" that names
// it are in place, and takes both away again afterwards. SetUp creates the table, registers the
// entry and then looks it up through the session, so a test that changes cust_ changes what the
// session finds. access() stores rows for a test to start from, and stored_rows() reads them back
// through outside_ as one comparable string. The entry and the message presenter go into
// program-wide places, so TearDown has to empty those before the next test.
class Data_Security_Db : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is asked for
        // here before its results are used.
        if (HasFatalFailure()) return;
        make_module_tables(module_, "DS", {&cust_table_});
        if (HasFatalFailure()) return;
        Clear_Dict_On_Disk_Ids();
        auto dict = New_Dict("CUST");
        dict->Obj_Name().Assign("العملاء", "Customers");
        dict->set_Data_Type(IS_TEXT);
        dict->F_Dict_Visible = Logic_True;
        dict->Format().set_Length(10);
        dict->set_master_Table_Info_Name("T_DSEC_CUST_TBL");
        dict->F_User_Secured_Access_Type = 1;
        // The list takes the pointer over and dict is empty afterwards, which is why cust_ is
        // fetched by id.
        Get_Module_Dict_List().Add(dict.release());
        cust_ = Get_Dict_By_Id(sid_, "CUST");
        ASSERT_NE(cust_, nullptr);
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        // messages_ dies with the fixture, so the presenter must not point to it any longer.
        Set_Message_Presenter(nullptr);
        Get_Module_Dict_List().clear_data();
        Dict_User_Data_List().clear_data();
        Main_Data().User_Dict_Security.clear();
        Clear_Dict_On_Disk_Ids();
        Clear_Form_Registries();
        // TearDown also runs when SetUp stopped early, possibly without a connection.
        if (outside_.connected())
            outside_.execute("DROP TABLE IF EXISTS " + phys("T_DSEC_CUST_TBL"));
        module_.reset();
        Db_Test::TearDown();
    }
    void access(const char* user, const char* code) {
        insert_row("S_USER_ACCESS_TBL",
                   {{"COMP_ID", "001"}, {"USER_ID", user}, {"DICT_ID", "CUST"}, {"ID_CODE", code}});
    }
    // The stored rows: "user code module type; " ordered by user and code.
    std::string stored_rows() {
        auto r = outside_.open_query(
            "SELECT USER_ID, ID_CODE, MODULE_ID, ACCESS_TYPE FROM " + phys("S_USER_ACCESS_TBL") +
            " WHERE COMP_ID = '001' AND DICT_ID = 'CUST' ORDER BY USER_ID, ID_CODE");
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("USER_ID").as_text() + " " + r->value("ID_CODE").as_text() + " " +
                    r->value("MODULE_ID").as_text() + " " +
                    std::to_string(r->value("ACCESS_TYPE").as_integer()) + "; ";
        return text;
    }

    // Static, because make_module_tables is given its address. The 10 of CUST_ID matches the
    // length set on the entry's format.
    static inline const T_System_Table cust_table_{"T_DSEC_CUST_TBL",
                                                   SYS_DB_TYPE,
                                                   "DC",
                                                   {"CUST_ID;C;10", "ANAME;C;50", "LNAME;C;50"},
                                                   {"CUST_ID"}};
    std::unique_ptr<O_Table_Module> module_;
    O_Dict* cust_ = nullptr;
    Recorded_Messages messages_;
};

}  // namespace qzv::test
