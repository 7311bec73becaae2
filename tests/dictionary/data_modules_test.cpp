// Tests of module data modules: designed creation, the global module list, the design-time
// items, the menu lookup and the field-transaction registry.
#include "dictionary/data_modules.h"

#include <gtest/gtest.h>

#include "data/startup.h"

namespace qzv {
namespace {

// A designed data module with two menus of two sub-menus and a component that records the
// order in which Loaded ran.
class Loaded_Marker : public Object, public plat::Component {
protected:
    // The log is borrowed from the module that owns the marker; the marker just appends to it.
    Loaded_Marker(plat::Component* owner, std::vector<std::string>* log)
        : plat::Component(owner), log_(log) {}

public:
    void Loaded() override {
        plat::Component::Loaded();
        // The name is given after construction, so an entry of M1 instead of an empty text also
        // shows that Loaded runs after Design has finished.
        log_->push_back(Name());
    }

private:
    std::vector<std::string>* log_;
};

class Menus_Module : public TDLLModule {
protected:
    explicit Menus_Module(plat::Component* owner) : TDLLModule(owner) {}
    void Design() override {
        Module_Id = "ST";
        for (const char* name : {"M1", "M2"}) {
            auto* marker = plat::Make<Loaded_Marker>(this, &log);
            marker->set_Name(name);
        }
        // Two menus share an id in different case and differ in the sub-menu. The third has the
        // same id but belongs to GL, so a lookup for ST has to pass over it.
        auto* first = plat::Make<O_Module_Menu>(this);
        first->Id = "items";
        first->Sub_Menu_Id = "1";
        auto* second = plat::Make<O_Module_Menu>(this);
        second->Id = "ITEMS";
        second->Sub_Menu_Id = "2";
        auto* other = plat::Make<O_Module_Menu>(this);
        other->Id = "ITEMS";
        other->Module_Id = "GL";
    }

public:
    std::vector<std::string> log;
};

TEST(DataModules, CreationRunsLoadedInDesignOrderAndJoinsTheList) {
    Startup startup;
    // The list is global and may already hold modules, so the test compares with the count found
    // at the start and expects the new module at that index.
    const int before = DLL_Module_List().count();
    auto* module = plat::Make<Menus_Module>(nullptr);
    EXPECT_EQ(module->log, (std::vector<std::string>{"M1", "M2"}));
    EXPECT_FALSE(module->Is_Loading());
    ASSERT_EQ(DLL_Module_List().count(), before + 1);
    EXPECT_EQ(DLL_Module_List().get_item(before), module);

    // A blank sub-menu id takes the first menu of the module's own; a sub-menu id only its menu.
    O_Module_Menu* any = module->Get_Menu_By_id("Items", "");
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->Sub_Menu_Id, "1");
    // Design left this menu's module id unset; creation filled in the module's own ST, while GL
    // was given explicitly.
    EXPECT_EQ(any->Module_Id, "ST");
    O_Module_Menu* second = module->Get_Menu_By_id("items", "2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Sub_Menu_Id, "2");
    // An unknown sub-menu id gives null and does not fall back to the first menu.
    EXPECT_EQ(module->Get_Menu_By_id("items", "3"), nullptr);

    // Freeing the module also takes it out of the global list, so no stale pointer stays behind.
    module->Free();
    EXPECT_EQ(DLL_Module_List().count(), before);
}

TEST(DataModules, ItemsDisplayAndCopy) {
    O_StringItem item;
    // An item without content shows its class name; with 7 and Saved it shows both, joined by a
    // dash.
    EXPECT_EQ(item.GetDisplayName(), "O_StringItem");
    item.ID = 7;
    item.LText = "Saved";
    EXPECT_EQ(item.GetDisplayName(), "7-Saved");

    O_StringCollection from(nullptr), to(nullptr);
    from.Add()->ID = 1;
    from.Add()->ID = 2;
    // The target starts with one item. A count of 2 after the assignment, not 3, shows that the
    // old content is replaced.
    to.Add();
    to.Assign(from);
    ASSERT_EQ(to.count(), 2);
    EXPECT_EQ(to.get_item(1)->ID, 2);

    O_Fld_Item fld;
    fld.set_master_table_Info_name("GL_ACC_TBL");
    EXPECT_EQ(fld.master_table_Info_name(), "GL_ACC_TBL");
}

TEST(DataModules, TransactionsOfADictionary) {
    Startup startup;
    // The registry is global, so it is cleared before filling and again at the end to keep the
    // counts exact.
    Clear_Fld_Trans_Registry();
    for (const char* dict : {"ACC", "ITEM", "acc"}) {
        auto* trans = plat::Make<O_Fld_Transaction>(nullptr);
        trans->Dict_Id = dict;
        Fld_Trans_Registry().add(trans);
    }
    // ACC and acc count as the same dictionary, so Acc finds two transactions.
    EXPECT_EQ(Trans_List_Of_Dict("Acc")->count(), 2);
    // No match gives an empty list and not null, so the result can be used directly.
    // Get_Trans_Of_Dict reports the same case as -1.
    EXPECT_EQ(Trans_List_Of_Dict("STORE")->count(), 0);
    EXPECT_EQ(Trans_List_Of_Dict("")->count(), 0);
    O_List list;
    EXPECT_EQ(Get_Trans_Of_Dict("STORE", list), -1);
    EXPECT_EQ(Get_Trans_Of_Dict("ITEM", list), 0);
    EXPECT_EQ(list.count(), 1);
    Clear_Fld_Trans_Registry();
}

}  // namespace
}  // namespace qzv
