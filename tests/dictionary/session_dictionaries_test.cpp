// Tests of session dictionaries on the stored rows of a new database: the order in which an entry
// is built (module entry, system dictionary table, company dictionary table, master's extra data),
// ids no source knows, and the company lists.
#include "dictionary/session_dictionaries.h"

#include <gtest/gtest.h>

#include "db/new_database.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Session_Dicts_Db : public test::Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), seed()), 0);
        Clear_Dict_On_Disk_Ids();
        auto acc = New_Dict();
        acc->SetId("ACC");
        acc->set_master_Table_Info_Name("GL_ACC_TBL");
        Get_Module_Dict_List().Add(acc.release());
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Clear_Dict_On_Disk_Ids();
        Db_Test::TearDown();
    }

    // A row of the table: the object name says where it came from, the caption that the system
    // table was read, the master as given.
    void row(const char* table, const char* comp, const char* id, const char* source,
             const char* main = "") {
        O_Flds flds;
        flds.Add_Text_Fld("DICT_ID", id);
        flds.Add_Text_Fld("COMP_ID", comp);
        flds.Add_Text_Fld("OBJ_LNAME", source);
        if (std::string(source) == "SYS") flds.Add_Text_Fld("LCAPTION", "SYS");
        flds.Add_Text_Fld("MAIN_DICT", main);
        flds.Add_Memo_text_Fld("S_PARAM", "");
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), table, flds), 0);
    }
    void sys_row(const char* id, const char* source, const char* main = "") {
        row("S_SYS_DICT_TBL", "NO", id, source, main);
    }
    void comp_row(const char* comp, const char* id, const char* source) {
        row("S_DICT_TBL", comp, id, source);
    }
};

TEST_P(Session_Dicts_Db, BuildOrderOfTheSources) {
    sys_row("ACC", "SYS");  // a module entry never reads the system table
    comp_row("001", "ACC", "COMP");
    sys_row("ITEM", "SYS");
    comp_row("001", "ITEM", "COMP");
    sys_row("DICT_COLOR", "SYS");  // a user-defined entry reads only its company's row
    comp_row("001", "DICT_COLOR", "COMP");

    O_Dict* acc = Get_Session_Dict(sid_, "acc");
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->is_module_assigned(), Logic_True);
    EXPECT_EQ(acc->is_load_from_disk(), Logic_True);
    EXPECT_EQ(acc->master_Table_Info_Name(), "GL_ACC_TBL");
    EXPECT_EQ(acc->F_Comp_Id, "001");
    EXPECT_EQ(acc->Obj_Name().LText(), "COMP");
    EXPECT_EQ(acc->Caption().LText(), "");
    EXPECT_EQ(Get_Session_Dict(sid_, "ACC"), acc);  // the same object, not read again
    O_Dict* item = Get_Session_Dict(sid_, "ITEM");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->is_module_assigned(), Logic_False);
    EXPECT_EQ(item->Obj_Name().LText(), "COMP");
    EXPECT_EQ(item->Caption().LText(), "SYS");
    EXPECT_EQ(item->F_Comp_Id, "001");
    O_Dict* color = Get_Session_Dict(sid_, "DICT_COLOR");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->Caption().LText(), "");
    EXPECT_EQ(Get_Dict_By_Id(sid_, "item"), item);
}

TEST_P(Session_Dicts_Db, UnknownIdsLeaveNoEntryAndAreLookedUpAgain) {
    EXPECT_EQ(Get_Session_Dict(sid_, "LATER"), nullptr);
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "LATER"), nullptr);
    EXPECT_EQ(Get_Session_Comp_Dict_List(sid_)->count(), 0);
    sys_row("LATER", "SYS");
    O_Dict* later = Get_Session_Dict(sid_, "LATER");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "later"), later);
}

TEST_P(Session_Dicts_Db, MasterExtraDataAndNestedLookups) {
    // SUB names MAIN as its master, which is built while SUB stands in the list already.
    sys_row("SUB", "SYS", "MAIN");
    sys_row("MAIN", "SYS");
    O_Dict* sub = Get_Session_Dict(sid_, "SUB");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->F_Master_Dict_Id, "MAIN");
    O_Dict* main = Find_Comp_Dict(sid_, "001", "MAIN");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->is_load_from_disk(), Logic_True);
}

TEST_P(Session_Dicts_Db, CompaniesKeepSeparateEntries) {
    comp_row("001", "DICT_X", "ONE");
    O_Dict* one = Get_Comp_Dict(sid_, "001", "DICT_X");
    O_Dict* acc1 = Get_Comp_Dict(sid_, "001", "ACC");
    O_Dict* acc2 = Get_Comp_Dict(sid_, "002", "ACC");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(acc2, nullptr);
    EXPECT_NE(acc1, acc2);
    EXPECT_EQ(acc2->F_Comp_Id, "002");
    {
        auto list = Get_Comp_Dict_List(sid_, "001");
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->F_Comp_Id, "001");
    }  // freeing the list frees no entry
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "ACC"), acc1);
    EXPECT_EQ(acc1->FId, "ACC");

    auto* extra = New_Dict().release();
    extra->SetId("HAND");
    EXPECT_EQ(Add_Session_Dict(sid_, extra), extra);
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "HAND"), extra);
}

INSTANTIATE_TEST_SUITE_P(Backends, Session_Dicts_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
