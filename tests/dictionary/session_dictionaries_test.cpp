// Tests of session dictionaries: the order in which an entry is built (module entry, system
// dictionary table, company dictionary table, master's extra data), ids no source knows, and
// the company lists.
#include "dictionary/session_dictionaries.h"

#include <gtest/gtest.h>

#include "tests/data/stored_tables_fixture.h"

namespace qzv {
namespace {

class Session_Dicts_Db : public test::Stored_Tables_Test {
protected:
    void SetUp() override {
        Stored_Tables_Test::SetUp();
        const std::string cols =
            "DICT_ID VARCHAR(40), SRC VARCHAR(20), MAIN_DICT VARCHAR(40), "
            "LEVEL_FLD VARCHAR(20)";
        create_table("S_SYS_DICT_TBL", cols);
        create_table("S_DICT_TBL", "COMP_ID VARCHAR(20), " + cols);
        Clear_Dict_On_Disk_Ids();
        // The row format of the dictionary: here the source, the master and the level field.
        Dict_Row_Reader() = [this](O_Dict& dict, const O_Flds& row) {
            read_.add(dict.FId + ":" + row.get_text("SRC"));
            if (!Is_Empty_Text(row.get_text("MAIN_DICT")))
                dict.F_Master_Dict_Id = row.get_text("MAIN_DICT");
            if (!Is_Empty_Text(row.get_text("LEVEL_FLD")))
                dict.F_Level_Fld_Name = row.get_text("LEVEL_FLD");
        };
        auto acc = std::make_unique<O_Dict>();
        acc->SetId("ACC");
        acc->F_Table_Name = "GL_ACC_TBL";
        Get_Module_Dict_List().Add(acc.release());
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Dict_Row_Reader() = nullptr;
        Clear_Dict_On_Disk_Ids();
        Stored_Tables_Test::TearDown();
    }

    void sys_row(const char* id, const char* src, const char* main = "", const char* level = "") {
        insert("S_SYS_DICT_TBL",
               {{"DICT_ID", id}, {"SRC", src}, {"MAIN_DICT", main}, {"LEVEL_FLD", level}});
    }
    void comp_row(const char* comp, const char* id, const char* src, const char* main = "",
                  const char* level = "") {
        insert("S_DICT_TBL", {{"COMP_ID", comp},
                              {"DICT_ID", id},
                              {"SRC", src},
                              {"MAIN_DICT", main},
                              {"LEVEL_FLD", level}});
    }

    Text_Lines read_;
};

TEST_P(Session_Dicts_Db, BuildOrderOfTheSources) {
    sys_row("ACC", "SYS");  // a module entry never reads the system table
    comp_row("001", "ACC", "COMP");
    sys_row("ITEM", "SYS");
    comp_row("001", "ITEM", "COMP");
    sys_row("DICT_COLOR", "SYS");
    comp_row("001", "DICT_COLOR", "COMP");

    O_Dict* acc = Get_Session_Dict(sid(), "acc");
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->is_module_assigned(), Logic_True);
    EXPECT_EQ(acc->is_load_from_disk(), Logic_True);
    EXPECT_EQ(acc->F_Table_Name, "GL_ACC_TBL");
    EXPECT_EQ(acc->F_Comp_Id, "001");
    EXPECT_EQ(Get_Session_Dict(sid(), "ACC"), acc);  // the same object, not read again
    O_Dict* item = Get_Session_Dict(sid(), "ITEM");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->is_module_assigned(), Logic_False);
    O_Dict* color = Get_Session_Dict(sid(), "DICT_COLOR");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(read_.text(), "ACC:COMP\r\nITEM:SYS\r\nITEM:COMP\r\nDICT_COLOR:COMP\r\n");
    EXPECT_EQ(Get_Dict_By_Id(sid(), "item"), item);
}

TEST_P(Session_Dicts_Db, UnknownIdsLeaveNoEntryAndAreLookedUpAgain) {
    EXPECT_EQ(Get_Session_Dict(sid(), "LATER"), nullptr);
    EXPECT_EQ(Find_Comp_Dict(sid(), "001", "LATER"), nullptr);
    EXPECT_EQ(Get_Session_Comp_Dict_List(sid())->count(), 0);
    sys_row("LATER", "SYS");
    O_Dict* later = Get_Session_Dict(sid(), "LATER");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(Find_Comp_Dict(sid(), "001", "later"), later);
}

TEST_P(Session_Dicts_Db, MasterExtraDataAndNestedLookups) {
    // SUB names MAIN as its master, which is built while SUB stands in the list already.
    sys_row("SUB", "SYS", "MAIN");
    sys_row("MAIN", "SYS", "", "LVL");
    O_Dict* sub = Get_Session_Dict(sid(), "SUB");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->F_Level_Fld_Name, "LVL");
    O_Dict* main = Find_Comp_Dict(sid(), "001", "MAIN");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(read_.text(), "SUB:SYS\r\nMAIN:SYS\r\n");
}

TEST_P(Session_Dicts_Db, CompaniesKeepSeparateEntries) {
    comp_row("001", "DICT_X", "ONE");
    O_Dict* one = Get_Comp_Dict(sid(), "001", "DICT_X");
    O_Dict* acc1 = Get_Comp_Dict(sid(), "001", "ACC");
    O_Dict* acc2 = Get_Comp_Dict(sid(), "002", "ACC");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(acc2, nullptr);
    EXPECT_NE(acc1, acc2);
    EXPECT_EQ(acc2->F_Comp_Id, "002");
    {
        auto list = Get_Comp_Dict_List(sid(), "001");
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->F_Comp_Id, "001");
    }  // freeing the list frees no entry
    EXPECT_EQ(Find_Comp_Dict(sid(), "001", "ACC"), acc1);
    EXPECT_EQ(acc1->FId, "ACC");

    auto* extra = new O_Dict();
    extra->SetId("HAND");
    EXPECT_EQ(Add_Session_Dict(sid(), extra), extra);
    EXPECT_EQ(Find_Comp_Dict(sid(), "001", "HAND"), extra);
}

INSTANTIATE_TEST_SUITE_P(Backends, Session_Dicts_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
