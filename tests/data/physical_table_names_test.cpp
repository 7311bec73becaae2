// Tests of physical table names.
#include "data/physical_table_names.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "data/startup.h"

namespace qzv {
namespace {

// A table module from declaration rows.
std::unique_ptr<O_Table_Module> Module_Of(std::string_view module_id,
                                          std::initializer_list<T_Table_Declaration> tables) {
    // A row without a Module_Id falls under `module_id`, which is why DS_DISTR_TBL gets "DS" in
    // its physical name.
    auto declarations = New_Table_Declarations();
    for (const T_Table_Declaration& table : tables) Add_Table_Declaration(*declarations, table);
    return std::make_unique<O_Table_Module>(module_id, *declarations);
}

class Physical_Names : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the startup object comes first, the company id is set on a session
        // already open, and the tables are declared last. TearDown goes back the other way.
        startup_.emplace();
        Default_Session_Id() = "PHYS1";
        Open_Basic_Session("PHYS1");
        Set_Session_Comp_Id("PHYS1", "001");
        module = Module_Of(
            "DS",
            {
                {.Name = "S_SYS_TABLE_TBL", .DB_Type = SYS_DB_TYPE, .Table_Id = "STB"},
                {.Name = "S_CONFIG_TBL", .DB_Type = CONFIG_DB_TYPE, .Table_Id = "00"},
                {.Name = "EMP_MASTER",
                 .DB_Type = DATA_DB_TYPE,
                 .Table_Id = "70",
                 .Module_Id = "HR"},
                {.Name = "PA_TBL", .DB_Type = HISTORY_DB_TYPE, .Table_Id = "P1", .Module_Id = "PA"},
                {.Name = "DS_DISTR_TBL", .DB_Type = DATA_DB_TYPE, .Table_Id = "AZ1"},
                {.Name = "NO_ID_TBL", .DB_Type = DATA_DB_TYPE},
            });
    }
    void TearDown() override {
        module.reset();
        // The flag lives outside the fixture, so it is put back here for the next test to start in
        // single-company mode.
        Main_Data().is_multi_comp = false;
        Close_Basic_Session("PHYS1");
        Default_Session_Id().clear();
        startup_.reset();
    }

    std::optional<Startup> startup_;
    std::string Name(std::string_view table) {
        return Get_Table_Phys_Name("PHYS1", Table_Info_By_Name(table));
    }
    std::unique_ptr<O_Table_Module> module;
};

// A name is "A", two characters of module, two of company, one digit for the database type, then
// the table id. EMP_MASTER in company 001 gives A, HR, 01, 1, 70. The company counts in base 36,
// so 010 becomes 0A and 036 becomes 10. System and configuration tables have 00 for module and
// company, whatever the session's company is. Module PA is written as HR, and a table without an
// id has no name.
TEST_F(Physical_Names, Examples) {
    struct Case {
        const char* table;
        const char* comp;
        const char* name;
    } cases[] = {
        {"S_SYS_TABLE_TBL", "001", "A00003STB"},
        {"S_SYS_TABLE_TBL", "036", "A00003STB"},
        {"S_CONFIG_TBL", "001", "A0000000"},
        {"EMP_MASTER", "001", "AHR01170"},
        {"EMP_MASTER", "010", "AHR0A170"},
        {"EMP_MASTER", "036", "AHR10170"},
        {"PA_TBL", "002", "AHR024P1"},
        {"DS_DISTR_TBL", "000", "ADS001AZ1"},
        {"NO_ID_TBL", "001", ""},
    };
    for (const Case& c : cases) {
        Set_Session_Comp_Id("PHYS1", c.comp);
        EXPECT_EQ(Name(c.table), c.name) << c.table << " " << c.comp;
    }
    EXPECT_EQ(Get_Table_Base_Name("PHYS1", nullptr), "");
}

TEST_F(Physical_Names, CompanyParts) {
    Set_Session_Comp_Id("PHYS1", "002");
    O_Table_Info* sys = Table_Info_By_Name("S_SYS_TABLE_TBL");
    O_Table_Info* data = Table_Info_By_Name("EMP_MASTER");
    // A system table belongs to company 000 even in a session of company 002, while a null entry
    // answers with the session's own company.
    EXPECT_EQ(Get_Table_Comp_Id("PHYS1", sys), "000");
    EXPECT_EQ(Get_Table_Comp_Id("PHYS1", data), "002");
    EXPECT_EQ(Get_Table_Comp_Id("PHYS1", nullptr), "002");

    // In multi-company mode the data tables of company 002 carry the part 001, so the companies
    // share one physical table. The company id of the table itself is not what changes, only the
    // part written into the name.
    Main_Data().is_multi_comp = true;
    EXPECT_EQ(Get_Table_Comp_Part("PHYS1", data), "001");
    EXPECT_EQ(Get_Table_Comp_Part("PHYS1", sys), "000");
    EXPECT_EQ(Name("EMP_MASTER"), "AHR01170");
    Main_Data().is_multi_comp = false;
    EXPECT_EQ(Name("EMP_MASTER"), "AHR02170");

    // A consolidated table takes the session's consolidation company, 009, in place of 002. When
    // that is empty the name is empty too; it does not fall back to the session's company.
    data->Is_Consolid = '1';
    Set_Session_Consolid_Comp_Id("PHYS1", "009");
    EXPECT_EQ(Get_Table_Comp_Id("PHYS1", data), "009");
    EXPECT_EQ(Name("EMP_MASTER"), "AHR09170");
    Set_Session_Consolid_Comp_Id("PHYS1", "");
    EXPECT_EQ(Name("EMP_MASTER"), "");  // no consolidation company: no name
}

TEST_F(Physical_Names, NameTypes) {
    O_Table_Info* data = Table_Info_By_Name("EMP_MASTER");
    // The name type overrides the module part: 00 for the default module, XX for the generic one,
    // and no name at all for ntNoModule, although the table still has its module HR.
    data->Name_type = ntDefault_module;
    EXPECT_EQ(Name("EMP_MASTER"), "A0001170");
    data->Name_type = ntGeneric_module;
    EXPECT_EQ(Name("EMP_MASTER"), "AXX01170");
    data->Name_type = ntNoModule;
    EXPECT_EQ(Name("EMP_MASTER"), "");
    EXPECT_EQ(Compose_Table_Name("", "001", NO_DB_TYPE, "T1"), "A001T1");
    EXPECT_EQ(Compose_Table_Name("GL", "001", DATA_DB_TYPE, ""), "");
}

TEST_F(Physical_Names, NameFollowsEveryChangeOfItsParts) {
    // The names composed lately are kept by their parts: a change of any part is seen at once.
    O_Table_Info* data = Table_Info_By_Name("EMP_MASTER");
    EXPECT_EQ(Name("EMP_MASTER"), "AHR01170");
    // Module RM is written as RS, so the expected names below do not repeat the id that was set.
    data->set_Module_Id("RM");
    EXPECT_EQ(Name("EMP_MASTER"), "ARS01170");
    data->set_Table_Id("71");
    EXPECT_EQ(Name("EMP_MASTER"), "ARS01171");
    data->SetDB_Type(HISTORY_DB_TYPE);
    EXPECT_EQ(Name("EMP_MASTER"), "ARS01471");
    Set_Session_Comp_Id("PHYS1", "002");
    EXPECT_EQ(Name("EMP_MASTER"), "ARS02471");
    data->Name_type = ntGeneric_module;
    EXPECT_EQ(Name("EMP_MASTER"), "AXX02471");
    data->Name_type = ntnone;
    // As a system table it loses both its module and its company part, though RM and 002 are still
    // set; they return when the type goes back to DATA_DB_TYPE. The two adjacent literals below
    // form one string, A0000371.
    data->SetDB_Type(SYS_DB_TYPE);
    EXPECT_EQ(Name("EMP_MASTER"),
              "A00003"
              "71");
    data->SetDB_Type(DATA_DB_TYPE);
    EXPECT_EQ(Name("EMP_MASTER"), "ARS02171");
    // Another table with the same id in another module, and back.
    EXPECT_EQ(Name("DS_DISTR_TBL"), "ADS021AZ1");
    // Now both tables have the same id, company and database type and differ in their module
    // alone. A kept name looked up without the module would give one table the name of the other.
    data->set_Table_Id("AZ1");
    EXPECT_EQ(Name("EMP_MASTER"), "ARS021AZ1");
    EXPECT_EQ(Name("DS_DISTR_TBL"), "ADS021AZ1");
}

TEST_F(Physical_Names, CompanyPartIsItsTwoCharCode) {
    // The list goes past what two base-36 digits can hold: 1295 is 35*36+35, the last value that
    // fits, and 1296 the first that does not. Text that is no plain number is in it too.
    for (const char* comp : {"0", "001", "009", "010", "035", "036", "1295", "1296", "999999999",
                             "1234567890", "A1", " 7", "-3"})
        EXPECT_EQ(Compose_Table_Name("GL", comp, DATA_DB_TYPE, "T1"),
                  "AGL" + Two_Char_Code(comp) + "1T1")
            << comp;
    // The loop takes its expected code from Two_Char_Code, so it only shows that the two agree.
    // This line fixes one result as a literal.
    EXPECT_EQ(Compose_Table_Name("GL", "036", DATA_DB_TYPE, "T1"), "AGL101T1");
}

}  // namespace
}  // namespace qzv
