// Tests of the table registry: declarations, lookups by name and id, missing names, detached
// modules and key fields.
#include "data/table_registry.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/startup.h"
#include "data/table_connections.h"
#include "dictionary/dictionary_lists.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

// A table module from declaration rows.
std::unique_ptr<O_Table_Module> Module_Of(std::string_view module_id,
                                          std::initializer_list<T_Table_Declaration> tables) {
    // The declarations are freed when this function returns, so the module may not refer to them
    // after its constructor.
    auto declarations = New_Table_Declarations();
    for (const T_Table_Declaration& table : tables) Add_Table_Declaration(*declarations, table);
    return std::make_unique<O_Table_Module>(module_id, *declarations);
}

// Runs each test between a fresh start and end of the program state, without a database. Modules
// are locals of the test bodies, so they are destroyed before TearDown ends the registry they are
// listed in.
class Table_Registry_Test : public ::testing::Test {
protected:
    void SetUp() override { startup_.emplace(); }
    void TearDown() override { startup_.reset(); }

    std::optional<Startup> startup_;

    std::unique_ptr<O_Table_Module> Make_Module() {
        // The three rows differ on purpose: one in lower case with a dictionary id, one of the
        // system kind, and one that names a module other than the one declaring it.
        return Module_Of("DS",
                         {
                             {.Name = "ds_distr_tbl",
                              .DB_Type = DATA_DB_TYPE,
                              .Table_Id = "az1",
                              .AText = "موزعين",
                              .LText = "Distributors",
                              .Dict_Id = "ds_distr"},
                             {.Name = "S_SYS_TABLE_TBL", .DB_Type = SYS_DB_TYPE, .Table_Id = "STB"},
                             {.Name = "EMP_MASTER",
                              .DB_Type = DATA_DB_TYPE,
                              .Table_Id = "70",
                              .Module_Id = "HR"},
                         });
    }
};

TEST_F(Table_Registry_Test, NamesAndIdsAreUpperCasedAndFoundEitherWay) {
    auto module = Make_Module();
    O_Table_Info* distr = Table_Info_By_Name("ds_distr_tbl");
    ASSERT_NE(distr, nullptr);
    EXPECT_EQ(distr->Name(), "DS_DISTR_TBL");
    EXPECT_EQ(distr->Table_Id(), "AZ1");
    EXPECT_EQ(distr->Dict_Id(), "DS_DISTR");
    EXPECT_EQ(distr->Logical_Name().LText(), "Distributors");
    // One search covers both names and table ids, and a text of blanks finds nothing.
    EXPECT_EQ(Table_Registry().Get_By_Name_Or_Id("az1"), distr);
    EXPECT_EQ(Table_Registry().Get_By_Name_Or_Id("  "), nullptr);
    EXPECT_EQ(Table_Info_By_Name(""), nullptr);
    EXPECT_EQ(Table_Info_By_Module_And_Id("DS", "az1"), distr);
    EXPECT_EQ(Table_Info_By_Module_And_Id("ds", "AZ1"), nullptr);  // module compared exactly
    EXPECT_EQ(Get_Table_Info_By_Id("DS", ""), nullptr);
    // Constructing the module was enough to list it; no registering call was made.
    EXPECT_EQ(Table_Modules().count(), 1);
}

TEST_F(Table_Registry_Test, AddRefusesANameUsedAsAnotherEntrysId) {
    auto module = Make_Module();
    O_Table_Info other;
    // This name is already the table id of DS_DISTR_TBL. Accepting it would make a lookup by name
    // or id ambiguous.
    other.set_Name("az1");
    EXPECT_FALSE(Table_Registry().Add(&other));
    O_Table_Info duplicate;
    // Differs from the registered name only in case, so it counts as the same name.
    duplicate.set_Name("Ds_Distr_Tbl");
    EXPECT_FALSE(Table_Registry().Add(&duplicate));
    O_Table_Info fresh;
    fresh.set_Name("new_tbl");
    // Table ids are trimmed as well as upper-cased, so this is stored as "N1".
    fresh.set_Table_Id(" n1 ");
    EXPECT_TRUE(Table_Registry().Add(&fresh));
    EXPECT_EQ(Table_Info_By_Name("NEW_TBL"), &fresh);
    EXPECT_EQ(fresh.Table_Id(), "N1");
    // Taken after fresh was added, so only the entry in the block below can change it.
    const int before = Table_Registry().count();
    {
        O_Table_Info gone;
        gone.set_Name("gone_tbl");
        Table_Registry().Add(&gone);
        EXPECT_EQ(Table_Registry().count(), before + 1);
    }
    EXPECT_EQ(Table_Registry().count(), before);  // an entry leaves the registry when freed
    Table_Registry().Remove(&fresh);
}

TEST_F(Table_Registry_Test, ModuleIdAsStoredElseLocalKindsElseCompanyInfo) {
    auto module = Make_Module();
    // This entry declares no module id and takes that of its module, while EMP_MASTER keeps the
    // "HR" it declares.
    EXPECT_EQ(Table_Info_By_Name("DS_DISTR_TBL")->Module_Id(), "DS");
    EXPECT_EQ(Table_Info_By_Name("S_SYS_TABLE_TBL")->Module_Id(), "00");
    EXPECT_EQ(Table_Info_By_Name("EMP_MASTER")->Module_Id(), "HR");
    O_Table_Info loose;
    loose.SetDB_Type(DATA_DB_TYPE);
    // A data table outside a module has nothing to take an id from, so the answer is empty.
    EXPECT_EQ(loose.Module_Id(), "");
    EXPECT_EQ(loose.DB_Data().DB_Type, DATA_DB_TYPE);
    // For these kinds an entry with no module id of its own answers "00".
    for (T_DB_TYPE kind : {LOC_DB_TYPE, CONFIG_DB_TYPE, SYS_DB_TYPE}) {
        loose.SetDB_Type(kind);
        EXPECT_EQ(loose.Module_Id(), "00");
    }
    // The kind is still SYS_DB_TYPE from the last round of the loop, which alone would give "00";
    // the id set here takes precedence and keeps its case.
    loose.set_Module_Id("gl");
    EXPECT_EQ(loose.Module_Id(), "gl");  // as given
}

TEST_F(Table_Registry_Test, MissingNameIsRememberedAndTheStoredRegistryReadOnce) {
    auto module = Make_Module();
    int loads = 0;
    // Stands in for the database read and counts its runs. It sets the flag itself, since that is
    // what stops a further read.
    Table_Registry_Loader() = [&](std::string_view) {
        ++loads;
        Table_Registry_Loaded() = true;
    };
    // Names and ids that are already registered are answered without running the loader.
    EXPECT_EQ(Find_Table_Info("", "DS", "ds_distr_tbl")->Name(), "DS_DISTR_TBL");
    EXPECT_EQ(Find_Table_Info("", "DS", "AZ1")->Name(), "DS_DISTR_TBL");  // as a table id
    EXPECT_EQ(loads, 0);
    // A miss runs the loader once, and the name is noted in upper case when it is still not found.
    EXPECT_EQ(Find_Table_Info("", "DS", "no_such_tbl"), nullptr);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Missing_Table_Names().count(), 1);
    EXPECT_EQ(Missing_Table_Names()[0], "NO_SUCH_TBL");

    // Registered afterwards, the name still answers none during the run.
    O_Table_Info late;
    late.set_Name("NO_SUCH_TBL");
    Table_Registry().Add(&late);
    // The list of missing names outweighs the registry here: the entry exists now, yet both
    // lookups still answer null and neither adds the name a second time.
    EXPECT_EQ(Find_Table_Info("", "DS", "no_such_tbl"), nullptr);
    EXPECT_EQ(Get_Table_Info("", "no_such_tbl"), nullptr);
    EXPECT_EQ(Missing_Table_Names().count(), 1);
    EXPECT_EQ(loads, 1);
    Table_Registry().Remove(&late);
}

TEST_F(Table_Registry_Test, LoaderCanSupplyTheName) {
    O_Table_Info* loaded = nullptr;
    Table_Registry_Loader() = [&](std::string_view) {
        Table_Registry_Loaded() = true;
        // No smart pointer holds this entry, because it is left to the registry to free.
        loaded = new O_Table_Info();
        loaded->set_Name("FROM_DISK_TBL");
        Table_Registry().Add(loaded);
    };
    // The comparison takes loaded by reference, so it is read after the lookup has run the loader
    // and set it.
    EXPECT_EQ(Find_Table_Info("", "", "from_disk_tbl"), loaded);  // freed by the registry's end
}

TEST_F(Table_Registry_Test, DetachedEntriesSurviveTheModule) {
    auto module = Make_Module();
    // Logic_True takes the entries out of the module's ownership, which is why its count drops to
    // zero while they stay registered.
    Register_Table_Info_Module(module.get(), Logic_True);
    EXPECT_EQ(module->Count(), 0);
    module.reset();
    EXPECT_EQ(Table_Modules().count(), 0);
    O_Table_Info* distr = Table_Info_By_Name("DS_DISTR_TBL");
    ASSERT_NE(distr, nullptr);
    EXPECT_EQ(distr->Module_Id(), "DS");  // kept, though the company info went with the module
    EXPECT_EQ(distr->Comp_Info(), nullptr);

    // The opposite case: without that call the entry belongs to the module and disappears along
    // with it.
    auto owned = Module_Of("GL", {{.Name = "GL_ACC_TBL", .Table_Id = "G1"}});
    EXPECT_NE(Table_Info_By_Name("GL_ACC_TBL"), nullptr);
    owned.reset();
    EXPECT_EQ(Table_Info_By_Name("GL_ACC_TBL"), nullptr);  // freed with its module
}

TEST_F(Table_Registry_Test, ModuleTablesCountVisibleEntriesWithFields) {
    auto module = Module_Of("TS", {{.Name = "TS_ITEMS", .Table_Id = "T1"},
                                   {.Name = "TS_HIDDEN", .Table_Id = "T2", .Visible = Logic_False},
                                   {.Name = "TS_EMPTY", .Table_Id = "T3"},
                                   {.Name = "HR_EMP", .Table_Id = "H1", .Module_Id = "HR"}});
    EXPECT_EQ(Count_Module_Tables("TS"), 0);  // no entry has fields yet
    // TS_EMPTY is left out, so it remains an entry without fields.
    for (const char* name : {"TS_ITEMS", "TS_HIDDEN", "HR_EMP"})
        Table_Info_By_Name(name)->Field_List().Add();
    // Of the three TS tables, TS_HIDDEN is not visible and TS_EMPTY has no fields, which leaves
    // TS_ITEMS. The module id is matched here whatever its case.
    EXPECT_EQ(Count_Module_Tables("ts"), 1);
    // HR_EMP counts under its own module id and not under that of the module declaring it.
    EXPECT_EQ(Count_Module_Tables("HR"), 1);
}

TEST_F(Table_Registry_Test, DeclarationsTableFilledByHand) {
    O_Data_Table declarations;  // only the columns a module needs
    declarations.Add_text_Column("TABLE_INFO_NAME");
    declarations.Add_text_Column("DB_TYPE");
    declarations.Add_text_Column("TABLE_ID");
    declarations.Add_Empty_Row();
    declarations.Set_Cell_AsText("TABLE_INFO_NAME", 0, "s_param_tbl");
    // The kind is held as text in the declarations, and "3" is read as SYS_DB_TYPE.
    declarations.Set_Cell_AsText("DB_TYPE", 0, "3");
    declarations.Set_Cell_AsText("TABLE_ID", 0, "prm");
    O_Table_Module module("SYS", declarations);
    ASSERT_EQ(module.Count(), 1);
    O_Table_Info* entry = Table_Info_By_Name("S_PARAM_TBL");
    ASSERT_EQ(entry, module.Entry(0));
    EXPECT_EQ(entry->DB_Type(), SYS_DB_TYPE);
    EXPECT_EQ(entry->Table_Id(), "PRM");
    // There is no visibility column in this table, so the entry falls back to visible.
    EXPECT_EQ(entry->Visible, '1');
    // The entry points at the module's own company info and does not hold a copy, so that pointer
    // is good only while the module lives.
    EXPECT_EQ(entry->Comp_Info(), &module.Comp_Info());
}

TEST_F(Table_Registry_Test, TableExistsIsAnsweredFromTheEntryOnceKnown) {
    O_Table_Info entry;
    // A new entry starts in the unknown state, in which the answer has to come from the database.
    EXPECT_EQ(entry.Table_Is_Exist(), ltNon);
    // Known states answer without a database (this entry has none to ask).
    entry.set_Table_Is_Exist(ltOn);
    // Zero means the table exists, and a table known to be absent gives the error code below.
    EXPECT_EQ(Table_Exist_In_DB("", &entry), 0);
    entry.set_Table_Is_Exist(ltOff);
    EXPECT_EQ(Table_Exist_In_DB("", &entry), -1173);
}

TEST_F(Table_Registry_Test, AssignCopiesTheConnectionPartsNotTheName) {
    auto module = Make_Module();
    O_Table_Info copy;
    copy.set_Name("COPY");
    copy.Assign(Table_Info_By_Name("DS_DISTR_TBL"));
    EXPECT_EQ(copy.Name(), "COPY");
    EXPECT_EQ(copy.Module_Id(), "DS");
    EXPECT_EQ(copy.Table_Id(), "AZ1");
    EXPECT_EQ(copy.DB_Type(), DATA_DB_TYPE);
    EXPECT_EQ(copy.Logical_Name().AText(), "موزعين");
    // Assigning null clears the copied parts instead of leaving the earlier ones in place.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Table_Id(), "");
}

TEST_F(Table_Registry_Test, KeyFieldsFromTheEventElseTheDictionary) {
    Default_Session_Id() = "REG1";
    Open_Basic_Session("REG1");
    // The error log of the lookups in vain goes to the process's folder, not the program's.
    Set_Session_Path("REG1", test::temp_folder().string() + "/");
    // After release() nothing here owns the dictionary; it is handed to the module dictionary
    // list, which is cleared at the end of the test.
    auto* dict = New_Dict().release();
    // Matches the dictionary id declared for DS_DISTR_TBL, and that is how the key lookup reaches
    // this dictionary.
    dict->SetId("ds_distr");
    // The semicolon separates two key names, so two fields are expected below, with the initial
    // value "01" going to COMP_NO.
    dict->set_Fld_Names_Arab("COMP_NO;DISTR_ID");
    dict->Init_Value().set_Text("01");
    Get_Module_Dict_List().Add(dict);

    auto module = Make_Module();
    O_Table_Info* distr = Table_Info_By_Name("DS_DISTR_TBL");
    O_Flds fields;
    EXPECT_EQ(Add_Table_Key_Flds("REG1", distr, fields), '1');
    EXPECT_EQ(fields.count(), 2);
    EXPECT_EQ(fields.get_text("COMP_NO"), "01");

    // Once an event is set it supplies the keys in place of the dictionary, so the count stays at
    // one. The field already present keeps "kept" and is not overwritten with "k".
    distr->set_Master_Keys_Event([](O_Flds& keys) { keys.Add_Text_Fld("KEY1", "k"); });
    O_Flds event_fields;
    event_fields.Add_Text_Fld("KEY1", "kept");
    EXPECT_EQ(Add_Table_Key_Flds("REG1", distr, event_fields), '1');
    EXPECT_EQ(event_fields.count(), 1);
    EXPECT_EQ(event_fields.get_text("KEY1"), "kept");
    // This call adds the dictionary's keys too: KEY1, COMP_NO and DISTR_ID make three.
    EXPECT_EQ(Add_All_Table_Key_Flds("REG1", distr, event_fields), '1');
    EXPECT_EQ(event_fields.count(), 3);

    O_Flds none;
    // With neither an event nor a dictionary id there are no keys to add, and the answer is '0',
    // as it is for a null entry.
    EXPECT_EQ(Add_Table_Key_Flds("REG1", Table_Info_By_Name("S_SYS_TABLE_TBL"), none), '0');
    EXPECT_EQ(Add_Table_Key_Flds("REG1", nullptr, none), '0');

    // The session, the dictionary and the default session id were set up by this test and not by
    // the fixture, so they are undone here.
    Free_Session_Dict_Lists("REG1");
    Get_Module_Dict_List().clear_data();
    Close_Basic_Session("REG1");
    Default_Session_Id().clear();
}

}  // namespace
}  // namespace qzv
