// Tests of the direct-selling module's designed menu compiled into the program: the text reads
// as menu components with unique ids and the entries the start and the forms rely on, and a
// fresh database's active main menu shows its sections and the Tools menu.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/companies.h"
#include "dictionary/data_modules.h"
#include "directsales/kernel/ds_menu_data.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/run_menu_items.h"
#include "shell/desktop/tools_menu.h"
#include "shell/menu_components.h"
#include "shell/menu_files.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv::test {
namespace {

// The system data module of module "SA" as the program makes it.
class DS_Menu_Module : public TDLLModule {
protected:
    explicit DS_Menu_Module(plat::Component* owner) : TDLLModule(owner) {}
    void Design() override {
        Module_Id = "SA";
        const Menu_File_Result read = Read_Menu_Text(*this, DS_Menu_Text());
        EXPECT_EQ(read.Code, 0) << read.Message;
    }
};

// Every design item below the root, depth first.
void Collect_DS_Items(const O_QZVMenuItem& parent, std::vector<const O_QZVMenuItem*>& out) {
    for (int i = 0; i < parent.Count(); ++i) {
        out.push_back(parent.GetItem(i));
        Collect_DS_Items(*parent.GetItem(i), out);
    }
}

TEST(DS_Menu_File, ReadsWithUniqueIdsAndTheEntriesTheStartNames) {
    const plat::Owned<DS_Menu_Module> module(plat::Make<DS_Menu_Module>(nullptr));
    O_QZVMenu* menu = dynamic_cast<O_QZVMenu*>(module->Get_Menu_By_id("1", ""));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Sub_Menu_Id, "");
    std::vector<const O_QZVMenuItem*> items;
    Collect_DS_Items(*menu->Items(), items);

    std::set<std::string> ids, forms;
    int reports = 0;
    for (const O_QZVMenuItem* item : items) {
        EXPECT_FALSE(item->Id.empty());
        EXPECT_TRUE(ids.insert(item->Id).second) << "twice: " << item->Id;
        EXPECT_FALSE(item->LCaption.empty() || item->ACaption.empty()) << item->Id;
        if (item->Count() > 0) {
            EXPECT_TRUE(item->Form_id.empty()) << item->Id;
        }
        if (!item->Form_id.empty()) forms.insert(item->Form_id);
        if (item->Access_Type == REPORT_ACCESS) {
            ++reports;
            EXPECT_NE(item->Form_id, "") << item->Id;
        }
    }
    // Every enquiry of the catalogue, two of them under a second entry too.
    EXPECT_EQ(reports, 73);
    for (const char* form :
         {"B_DS_DISTR", "D_E_CA_INV", "D_E_RC_INV", "P_DS_ITEM_TAX", "Q_DS_ITEMS_Tax_trans",
          "P_DS_DISTR_EXTRA", "T_DS_SHIPMENT_PAYMENT", "DS_DISTR_TREE", "Q_DS_DISTR_BONUS"})
        EXPECT_EQ(forms.count(form), 1u) << form;
    for (const char* id : {"CASH_INV", "RET_CASH_INV", "DS_DISTRIBUTERS", "DS_SHIPMENT_TRANS_REP",
                           "IT_GRP_SUM_REP", "DS_DISTR_ACTIVITY", "T_DS_CHANGE_INV_GIFT"})
        EXPECT_EQ(ids.count(id), 1u) << id;
}

// A fresh database of company "001" running module SA alone.
class DS_Menu_Start : public Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(open(), 0) << opened_.Message;
        auto* module = new O_Module(sid_, "SA");
        module->F_Init_Flag = Logic_True;
        Modules_List().Add(module);
        Add_Active_Module_Id("SA");
        menu->f_session_id = sid_;
        Set_Active_Main_Menu(menu.get());
    }
    void TearDown() override {
        Active_Module_Ids().clear();
        Set_Active_Main_Menu(nullptr);
        Loaded_Main_Menus().Clear();
        menu.reset();
        Db_Test::TearDown();
    }
    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
};

TEST_P(DS_Menu_Start, ActiveMenuShowsTheSectionsAndTheTools) {
    const plat::Owned<DS_Menu_Module> module(plat::Make<DS_Menu_Module>(nullptr));
    ASSERT_EQ(Load_Module_Menus(sid_, ""), 0);
    std::vector<std::string> tops;
    for (int i = 0; i < menu->Count(); ++i) tops.push_back(menu->Get_item(i)->Id());
    EXPECT_EQ(tops, (std::vector<std::string>{"DS_FILES", "DS_BONUS_DEF", "DS_TRANS", "DS_DISTR_OP",
                                              "DS_BONUS_CALC", "DS_SHIFTS", "DS_SHIPMENTS",
                                              "DS_PROCESS", "DS_REPORTS", "_TOOLS_DEF"}));
    const O_Menu_Item* distributors = menu->Get_Menu_Item("DS_DISTRIBUTERS");
    ASSERT_NE(distributors, nullptr);
    EXPECT_EQ(distributors->Raw_LCaption(), "Distributors Def.");
    EXPECT_EQ(distributors->Raw_ACaption(), "تعريف الأعضاء");
    EXPECT_EQ(distributors->Father_Menu()->Id(), "DS_FILES");
    ASSERT_NE(menu->Get_Menu_By_Form_ID("Q_DS_ITEMS_TAX_TRANS"), nullptr);
    EXPECT_EQ(menu->Get_Menu_By_Form_ID("Q_DS_ITEMS_TAX_TRANS")->Father_Menu()->Id(),
              "DS_REP_TAX_REP");
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Menu_Start, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
