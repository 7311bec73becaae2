// Tests of the module data modules: their order, the company components that the table registry
// finds, and the system modules that a module's start registers by its id.
#include "shell/module_data_modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/startup.h"
#include "dictionary/module_registration.h"

namespace qzv {
namespace {

// The application that owns the data modules.
class Data_Modules_Owner : public plat::Component {
protected:
    using plat::Component::Component;
};

// Makes the whole set of data modules anew for each test under one owner, so that freeing the
// owner frees them all. Registrations outlive the test body, hence the clearing in TearDown.
class Module_Data_Modules : public ::testing::Test {
protected:
    void SetUp() override {
        owner_.reset(plat::Make<Data_Modules_Owner>(nullptr));
        Create_Module_Data_Modules(owner_.get());
    }
    // Runs before the members are destroyed, so the registrations are cleared while the data
    // modules still exist, unless the test has freed owner_ itself.
    void TearDown() override { Clear_Registered_Modules(); }

    // The registered table module whose company component is the named one of the data module.
    O_Tables_Comp* comp(const char* data_module, const char* name) const {
        plat::Component* module = owner_->Find_Component(data_module);
        if (module == nullptr) return nullptr;
        // Names repeat across data modules (both TDM_Tables and TGL_Tables have a Comp_Manager),
        // so the search stays inside one. A component of the right name but another type also
        // gives nullptr.
        for (plat::Component* c : module->Components())
            if (c->Name() == name) return dynamic_cast<O_Tables_Comp*>(c);
        return nullptr;
    }

    // Declared before owner_, so it is built first and destroyed last: the data modules are freed
    // while it still exists.
    Startup startup_;
    plat::Owned<Data_Modules_Owner> owner_;
};

TEST_F(Module_Data_Modules, AreMadeInTheirOrderOwnedByTheApplication) {
    // The whole vector is compared, so a missing, extra or swapped name fails. A new data module
    // has to be entered here at its place in the creation order.
    const std::vector<std::string> expected = {
        "TDM_Tables", "TGL_Tables", "TAP_Tables", "TAR_Tables",     "TFA_Tables", "TCB_Tables",
        "TPN_Tables", "TSA_Tables", "TSt_Tables", "TPU_Tables",     "TLC_TABLES", "TTX_Tables",
        "THRDM",      "TPADM",      "TPYDM",      "THR_Tables",     "TPA_Tables", "TPY_Tables",
        "TMF_Tables", "TMB_Tables", "TMP_Tables", "TMR_Tables",     "TMO_Tables", "TGL_System",
        "TAR_SYSTEM", "TAP_System", "TCB_System", "TFA_System",     "TPN_System", "TMC_System",
        "TMB_System", "TMP_System", "TMR_System", "TMO_System",     "TST_System", "TPU_System",
        "TLC_System", "TTX_System", "TDS_TABLES", "TDS_Tables_Rep", "TDS_SYSTEM"};
    std::vector<std::string> made;
    for (plat::Component* c : owner_->Components()) made.push_back(c->Name());
    EXPECT_EQ(made, expected);

    // Freed with the application, they leave the module and table-module lists.
    const int modules = DLL_Module_List().count();
    owner_.reset();
    // Of the 41 data modules only the 16 system modules are in this list. The test compares a
    // difference, so modules of other owners in the list do not matter.
    EXPECT_EQ(DLL_Module_List().count(), modules - 16);
    EXPECT_EQ(Table_Modules().count(), 0);
}

TEST_F(Module_Data_Modules, TheTableRegistryFindsTheModulesCompanyComponents) {
    Set_Session_Comp_Id(Default_Session_Id(), "001");
    // Every company component is a registered table module of its module id.
    struct Case {
        const char* data_module;
        const char* comp;
        const char* module_id;
        const char* comp_id;
    };
    // Three outcomes are covered: company "001" for four components, "000" for the two
    // Comp_Manager ones and a blank id for the last two. TLC_TABLES holds a component of module
    // PU, so the module id cannot be told from the data module's name.
    for (const Case& c :
         {Case{"TDS_TABLES", "SA", "SA", "001"}, Case{"TSA_Tables", "00", "00", "001"},
          Case{"TSt_Tables", "ST", "ST", "001"}, Case{"TLC_TABLES", "PU", "PU", "001"},
          Case{"TDM_Tables", "Comp_Manager", "GL", "000"},
          Case{"TGL_Tables", "Comp_Manager", "GL", "000"},
          Case{"TGL_Tables", "Cnsld_Comp", "GL", ""},
          Case{"TAR_Tables", "AR_Cnsld_Comp", "AR", ""}}) {
        O_Tables_Comp* found = comp(c.data_module, c.comp);
        ASSERT_NE(found, nullptr) << c.data_module << "." << c.comp;
        // Searches by the address of this component's own Tables(), so another table module with
        // the same module id does not satisfy it.
        EXPECT_GE(Table_Modules().indexof(&found->Tables()), 0) << c.data_module << "." << c.comp;
        EXPECT_EQ(found->Comp_Info().Module_Id(), c.module_id) << c.data_module << "." << c.comp;
        EXPECT_EQ(found->Comp_Info().Comp_Id(), c.comp_id) << c.data_module << "." << c.comp;
    }
    ASSERT_NE(comp("TSt_Tables", "AP"), nullptr);
    EXPECT_EQ(owner_->Find_Component("TSt_Tables")->ComponentCount(), 5);
}

TEST_F(Module_Data_Modules, SystemModulesAnswerTheirModuleIds) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"TGL_System", "GL"}, {"TAR_SYSTEM", "AR"}, {"TAP_System", "AP"}, {"TCB_System", "CB"},
        {"TFA_System", "FA"}, {"TPN_System", "PN"}, {"TMC_System", "MC"}, {"TMB_System", "MB"},
        {"TMP_System", "MP"}, {"TMR_System", "MR"}, {"TMO_System", "MO"}, {"TST_System", "ST"},
        {"TPU_System", "PU"}, {"TLC_System", "LC"}, {"TTX_System", "TX"}, {"TDS_SYSTEM", "SA"}};
    // Modules of other owners are filtered out. The order still counts: the list keeps the system
    // modules in the order they were made.
    std::vector<std::pair<std::string, std::string>> listed;
    for (int i = 0; i < DLL_Module_List().count(); ++i)
        if (TDLLModule* module = DLL_Module_List().get_item(i); module->Owner() == owner_.get())
            listed.emplace_back(module->Name(), module->Module_Id);
    EXPECT_EQ(listed, expected);

    // A module's start registers its system module by the id, ignoring case.
    auto* ds_system = dynamic_cast<TDLLModule*>(owner_->Find_Component("TDS_SYSTEM"));
    ASSERT_NE(ds_system, nullptr);
    EXPECT_FALSE(Is_Module_Registered(*ds_system));
    EXPECT_EQ(Register_Module_Id_Data("sa", Logic_False), 0);
    EXPECT_TRUE(Is_Module_Registered(*ds_system));
    EXPECT_EQ(Register_Module_Id_Data("XX", Logic_False), -2);
}

TEST_F(Module_Data_Modules, TheDirectSellingMenuIsReadIntoTDS_SYSTEM) {
    const std::string file =
        (std::filesystem::path(__FILE__).parent_path() / "menus" / "ts_menus.json").string();
    const Menu_File_Result result = Load_DS_System_Menu(file);
    ASSERT_EQ(result.Code, 0) << result.Message;
    auto* ds_system = dynamic_cast<TDLLModule*>(owner_->Find_Component("TDS_SYSTEM"));
    O_Module_Menu* menu = ds_system->Get_Menu_By_id("1", "");
    ASSERT_NE(menu, nullptr);
    // The menu's module is blank in the file, so it takes the id of TDS_SYSTEM; the same menu read
    // into a module "TS" gets "TS".
    EXPECT_EQ(menu->Module_Id, "SA");

    // The file is still good, but freeing the owner took TDS_SYSTEM with it, so the load has
    // nowhere to put the menu and gives -1.
    owner_.reset();
    EXPECT_EQ(Load_DS_System_Menu(file).Code, -1);
}

}  // namespace
}  // namespace qzv
