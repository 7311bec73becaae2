// The code tree control on a form, bound to a dictionary on SQLite: the load through the
// control, the texts of the control's language, the tree's popup items "Expand All" and
// "Collapse All", and nodes added by id and texts.
#include "ui/grids/id_tree_control.h"

#include <gtest/gtest.h>

#include <string>

#include "core/system_params.h"
#include "platform/gui/form.h"
#include "shell/desktop/popup_menus.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/grids/code_tree_db_fixture.h"

namespace qzv {
namespace {

class Code_Tree_Control_Db : public test::Code_Tree_Db {
protected:
    void TearDown() override {
        form_.reset();
        Code_Tree_Db::TearDown();
    }
    O_IDTree& control(const char* dict_id, int max_level) {
        form_.reset(plat::Make<plat::Form>(nullptr));
        form_->SetBounds(0, 0, 400, 300);
        O_IDTree* c = plat::Make<O_IDTree>(form_.get());
        c->set_Parent(form_.get());
        c->set_Language(LATIN);
        c->set_Get_Arabic_Fields_Event([](O_Flds& f) { f.Add_Text_Fld("ANAME", ""); });
        c->set_Get_Latin_Fields_Event([](O_Flds& f) { f.Add_Text_Fld("LNAME", ""); });
        c->set_Key_fld_Name("ICODE");
        c->set_Max_Level(max_level);
        c->set_Dictionary_Id(dict_id);
        return *c;
    }
    static o_popup_menu_item* item(O_IDTree& c, const char* name) {
        auto* menu = dynamic_cast<O_PopupMenu*>(c.Tree()->PopupMenu());
        return menu != nullptr ? menu->Get_Menu_By_Name(name) : nullptr;
    }

    plat::Owned<plat::Form> form_;
};

TEST_P(Code_Tree_Control_Db, LoadsItsDictionaryAndExpandsOrCollapsesAllFromItsMenu) {
    O_IDTree& c = control("ACC_TREE", 2);
    O_CustomIDTree& t = *c.Tree();
    // The tree fills the control, which took the tree's size.
    EXPECT_EQ(c.Width(), 121);
    EXPECT_EQ(t.Width(), c.ClientWidth());
    EXPECT_EQ(t.Height(), c.ClientHeight());

    ASSERT_EQ(c.Begin_Loading(), Logic_True);
    EXPECT_EQ(shape(t), "1/1 11/2 12/2 2/1 21/2 31/1 ");
    EXPECT_EQ(t.Row_Count(), 3);
    EXPECT_EQ(node(t, "11")->GetText(0), "en11");
    c.set_Language(Get_Lang1());  // the tree takes the control's language
    EXPECT_EQ(t.Language(), Get_Lang1());
    EXPECT_EQ(node(t, "11")->GetText(0), "ar11");

    o_popup_menu_item* expand = item(c, "_TREE_EXPAND_ALL");
    o_popup_menu_item* collapse = item(c, "_TREE_COLLAPS_ALL");
    ASSERT_NE(expand, nullptr);
    ASSERT_NE(collapse, nullptr);
    EXPECT_EQ(expand->acaption(), "توسيع كلي");
    EXPECT_EQ(expand->lcaption(), "Expand All");
    EXPECT_EQ(collapse->acaption(), "طي كلي");
    EXPECT_EQ(collapse->lcaption(), "Collapse All");
    EXPECT_NE(expand->Caption().find("توسيع كلي"), std::string::npos);  // the menu's language

    int full_expands = 0, full_collapses = 0;
    c.set_OnFullExpand([&] { ++full_expands; });
    c.set_OnFullCollapse([&] { ++full_collapses; });
    expand->Click();
    // Every level read and every node shown.
    EXPECT_EQ(t.Row_Count(), 11);
    EXPECT_NE(node(t, "1111111111"), nullptr);
    collapse->Click();
    EXPECT_EQ(t.Row_Count(), 4);  // 1, 2, 31 and 111111111, whose father is missing
    EXPECT_FALSE(node(t, "1")->Expanded());
    EXPECT_EQ(full_expands, 1);
    EXPECT_EQ(full_collapses, 1);

    c.Clear_Data();
    EXPECT_EQ(t.ItemCount(), 0);
}

TEST_P(Code_Tree_Control_Db, AddsTextNodesUnderTheNodeOfAnId) {
    O_IDTree& c = control("ACC_TREE", 1);
    O_IDTreeNode* top = c.Add_Text_Node("", "A", "أ", "Alpha");
    O_IDTreeNode* son = c.Add_Text_Node("A", "A1", "أ1", "Alpha one");
    O_IDTreeNode* stray = c.Add_Text_Node("NO SUCH ID", "B", "ب", "Beta");
    O_CustomIDTree& t = *c.Tree();
    EXPECT_EQ(shape(t), "A/1 A1/2 B/1 ");
    EXPECT_EQ(son->Parent(), top);
    EXPECT_EQ(stray->Parent(), t.RootNode());
    EXPECT_EQ(son->GetAText(0), "أ1");
    EXPECT_EQ(son->GetLText(0), "Alpha one");
    EXPECT_EQ(son->Dict_Id(), "ACC_TREE");  // the tree's dictionary
}

INSTANTIATE_TEST_SUITE_P(Backends, Code_Tree_Control_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
