// Tests of distribution dictionaries: each company's S_DICT_MODULE_TBL rows are read once, two
// companies in one run keep their own, and the distribution columns are added once.
#include "dictionary/distribution_dicts.h"

#include <gtest/gtest.h>

#include "data/table_upgrade.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Distr_Dicts_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        register_dict("ACC", 10);
        register_dict("STORE", 60);
        register_dict("AREA", 5);
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Db_Test::TearDown();
    }
    void register_dict(const char* id, int length) {
        auto dict = New_Dict(id);
        dict->Format().set_Length(length);
        Get_Module_Dict_List().Add(dict.release());
    }
    void link(const char* comp, const char* dict, const char* dict_module, const char* module) {
        O_Flds flds;
        flds.Add_Text_Fld("COMP_ID", comp);
        flds.Add_Text_Fld("DICT_ID", dict);
        flds.Add_Text_Fld("DICT_MODULE_ID", dict_module);
        flds.Add_Text_Fld("MODULE_ID", module);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_DICT_MODULE_TBL", flds), 0);
    }
    std::vector<std::string> distr_ids(const char* module_id) {
        O_module_Dict_List list;
        Get_Distr_Dicts(sid_, module_id, list);
        std::vector<std::string> ids;
        for (int i = 0; i < list.count(); ++i) ids.push_back(list.Get_Item(i)->FId);
        return ids;
    }
};

TEST_P(Distr_Dicts_Db, EachCompanyReadsItsOwnRowsOnce) {
    link("001", "ACC", "SA", "GL");
    link("001", "STORE", "ST", "ST");
    link("002", "STORE", "SA", "ST");
    link("001", "UNKNOWN", "SA", "GL");  // names no entry: left out

    using Ids = std::vector<std::string>;
    EXPECT_EQ(distr_ids("sa"), Ids{"ACC"});
    EXPECT_NE(Get_Module(sid_, "GL"), nullptr);  // the entry's module is made for the session
    EXPECT_EQ(Get_Dict_By_Id(sid_, "ACC")->f_is_distr, Logic_True);

    Set_Session_Comp_Id(sid_, "002");
    EXPECT_EQ(distr_ids("SA"), Ids{"STORE"});

    // Read once per company: a row added later is not seen in this run.
    link("001", "AREA", "SA", "GL");
    Set_Session_Comp_Id(sid_, "001");
    EXPECT_EQ(distr_ids("SA"), Ids{"ACC"});
    EXPECT_EQ(distr_ids("ST"), Ids{"STORE"});
    ASSERT_NE(Dict_Module_Rows("001"), nullptr);
    EXPECT_EQ(Dict_Module_Rows("001")->Rows_Count(), 3);

    Load_Distr_Dicts(sid_, "SA");
    EXPECT_EQ(Get_Distr_Dict_List().count(), 1);
    // The program's list holds the session's entries: when the session frees them, the list
    // lets go of them rather than point at freed entries.
    Free_Session_Dict_Lists(sid_);
    EXPECT_EQ(Get_Distr_Dict_List().count(), 0);
    EXPECT_EQ(Is_Distr_Dict("ACC"), Logic_False);
}

TEST_P(Distr_Dicts_Db, TablesGetTheMissingDistributionColumns) {
    // S_VALUES_TBL belongs to module "00".
    link("001", "ACC", "00", "GL");
    link("001", "STORE", "00", "ST");
    O_Table_Info* table = Get_Table_Info(sid_, "S_VALUES_TBL");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Add_Distr_Columns(sid_, table), 0);
    O_Flds defs;
    ASSERT_EQ(Get_Table_Fld_Defs(sid_, table, defs), Logic_True);
    ASSERT_NE(defs.Fld_Is_Exist("DA_ACC"), nullptr);
    ASSERT_NE(defs.Fld_Is_Exist("DA_STORE"), nullptr);
    const int columns = defs.count();
    // Once there, nothing more is added.
    EXPECT_EQ(Add_Distr_Columns_By_Name(sid_, "S_VALUES_TBL"), 0);
    ASSERT_EQ(Get_Table_Fld_Defs(sid_, table, defs), Logic_True);
    EXPECT_EQ(defs.count(), columns);
    outside_.execute("INSERT INTO " + phys("S_VALUES_TBL") +
                     " (S_SERIAL, DA_ACC, DA_STORE) VALUES ('V1', '" + std::string(50, 'a') +
                     "', '" + std::string(60, 'b') + "')");
    EXPECT_EQ(count("S_VALUES_TBL", "DA_STORE='" + std::string(60, 'b') + "'"), 1);
    EXPECT_EQ(count("S_VALUES_TBL", "DA_ACC='" + std::string(50, 'a') + "'"), 1);
    EXPECT_EQ(Add_Distr_Columns(sid_, nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Dicts_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
