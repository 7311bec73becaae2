// Tests of companies and modules on a new database of every backend: the session of company
// "001", the transaction-date checks, the company rows, read-only companies and the module list.
#include "data/companies.h"

#include "data/query.h"
#include "data/record_writes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {
namespace {

using Companies = Db_Test;

TEST_P(Companies, Session_Of_Company_001_Checks_Transaction_Dates) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    EXPECT_TRUE(opened_.Folder_State.Database_Made);
    EXPECT_TRUE(opened_.Password_Checked);
    O_Company* company = Company_List().Get(sid_, "SA", "001");
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->F_Logical_Name.LText(), "Company");
    EXPECT_EQ(Get_Active_Company(sid_), company);

    EXPECT_EQ(Check_Trans_Date(sid_, "SA", "2026-06-15"), 0);
    EXPECT_EQ(Check_Trans_Date(sid_, "SA", "2026-12-31"), 0);
    EXPECT_EQ(Check_Trans_Date(sid_, "SA", "2027-01-01"), -1152);
    EXPECT_EQ(Check_Trans_Date(sid_, "SA", "2025-06-01"), -1152);

    // A new company's close date "0000-00-00" closes no date; without a close date nothing is
    // refused by it, an empty date included.
    EXPECT_EQ(company->Close_date(), "0000-00-00");
    EXPECT_EQ(Check_Comp_Close_Date(sid_, "SA", "2026-03-31"), 0);
    company->set_Close_date("");
    EXPECT_EQ(Check_Comp_Close_Date(sid_, "SA", ""), 0);
    EXPECT_EQ(Check_Comp_Close_Date(sid_, "SA", "2026-03-31"), 0);

    // A close date refuses itself and every date before it; the period test comes first.
    company->set_Close_date("2026-03-31");
    EXPECT_EQ(Check_Comp_Close_Date(sid_, "SA", ""), -1185);
    EXPECT_EQ(Check_Trans_Date(sid_, "SA", "2026-03-31"), -1185);
    EXPECT_EQ(Check_Trans_Date(sid_, "SA", "2026-02-01"), -1185);
    EXPECT_EQ(Check_Trans_Date(sid_, "SA", "2026-04-01"), 0);
    EXPECT_EQ(Check_Trans_Date(sid_, "SA", "2027-01-01"), -1152);

    // The second start reuses the database, and a wrong password is refused.
    Companies_End();
    Companies_Start();
    ASSERT_EQ(open("first;pass'word\""), 0);
    EXPECT_FALSE(opened_.Folder_State.Database_Made);
    EXPECT_EQ(open("wrong"), -1084);
}

TEST_P(Companies, Company_Rows_Missing_And_Read_Only) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    // A module without its row gets one with the defaults; its stored dictionaries are read.
    O_Flds dict_row;
    dict_row.Add_Text_Fld("MODULE_ID", "ST");
    dict_row.Add_Text_Fld("DICT_ID", "ST_ITEM");
    ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_DICT_TBL", dict_row), 0);
    O_Company* st = Get_Company(sid_, "ST", "001");
    O_Dict* item = Find_Comp_Dict(sid_, "001", "ST_ITEM");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->is_load_from_disk(), Logic_True);
    EXPECT_EQ(Company_List().Get(sid_, "ST", "001"), st);
    EXPECT_EQ(count("S_MODULE_COMP_TBL", "MODULE_ID='ST' AND COMP_ID='001'"), 1);
    // Read once: the listed company answers.
    EXPECT_EQ(Get_Company(sid_, "ST", "001"), st);

    // A company without a master row is refused and not listed.
    O_Company* missing = Load_Company(sid_, "SA", "009");
    EXPECT_EQ(Register_Company(*missing), -1072);
    EXPECT_EQ(Company_List().Get(sid_, "SA", "009"), nullptr);

    // A read-only company makes the session refuse writes visibly (its module row cannot be
    // added either).
    outside_.execute("UPDATE " + phys("S_MASTER_COMP_TBL") + " SET READ_ONLY='1'");
    EXPECT_EQ(Get_Session_Main_Params(sid_).Read_Only(), Logic_False);
    O_Company* read_only = Load_Company(sid_, "GL", "001");
    ASSERT_EQ(Company_List().Get(sid_, "GL", "001"), read_only);
    EXPECT_EQ(Get_Session_Main_Params(sid_).Read_Only(), Logic_True);
    O_Flds row;
    row.Add_Text_Fld("PARAM_ID", "X");
    EXPECT_EQ(Insert_Std_Rec(sid_, "00", "S_PARAM_TBL", row), Err_Read_Only_Write);
    EXPECT_EQ(count("S_PARAM_TBL"), 0);
    Get_Session_Main_Params(sid_).set_Read_Only(Logic_False);

    O_Data_Table table;
    EXPECT_EQ(count("S_MODULE_COMP_TBL", "MODULE_ID='GL'"), 0);
    EXPECT_EQ(Load_Comp_Table(sid_, "A.MODULE_ID = \"ST\"", table), 0);
    EXPECT_EQ(table.Rows_Count(), 1);
    EXPECT_EQ(Load_Comp_Table(sid_, "A.MODULE_ID = \"XX\"", table), -1072);
}

TEST(Modules, Lists_By_Session_And_Names) {
    std::optional<Startup> startup(std::in_place);
    auto* a = new O_Module("S1", "gl");
    auto* b = new O_Module("S2", "GL");
    Modules_List().Add(a);
    Modules_List().Add(b);
    Modules_List().Add(new O_Module("S1", "GL"));  // same session and id: not listed
    EXPECT_EQ(Modules_List().count(), 2);
    EXPECT_EQ(Get_Module("", "gl"), a);
    EXPECT_EQ(Get_Module("S2", "gl"), b);
    EXPECT_EQ(Get_Module("S3", "gl"), nullptr);
    {
        O_Flds row;
        row.Add_Text_Fld("MODU_ANAME", "عام");
        row.Add_Text_Fld("MODU_LNAME", "General");
        a->Read_Module_Property(row);
    }
    EXPECT_TRUE(a->is_loaded_from_disk());
    EXPECT_EQ(Get_Module_LName("GL"), "General");
    auto* later = new O_Module("S4", "GL");
    EXPECT_EQ(later->Module_Name().LText(), "General");
    later->F_Use_Module_Seg_in_DB_Name = Logic_False;
    EXPECT_EQ(later->Module_Sig(), "");
    EXPECT_EQ(a->Module_Sig(), "CC");
    startup.reset();  // frees the modules
}

INSTANTIATE_TEST_SUITE_P(Backends, Companies, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
