// Offscreen tests of the distributor tree view on SQLite and MariaDB over the kernel's fixture:
// a downline shown under each sponsor with its texts, what an unknown id or a missing sponsor
// shows, and the details opened read-only in the distributor form.
#include "directsales/desktop/distr_tree_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/distr_form.h"
#include "directsales/kernel/distr_nodes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/id_tree_control.h"

namespace qzv::test {
namespace {

// The tree's nodes depth first as "id/level", blank separated.
void distr_tree_shape_of(const O_TreeNode& node, std::string& out) {
    // Depth first: a node is written before its own sons, and the recursion ends at a node whose
    // Count() is 0.
    for (int i = 0; i < node.Count(); ++i) {
        const O_TreeNode* son = node.GetNode(i);
        // Each entry ends with a blank, the last one too, so expected shapes end in a blank and a
        // tree without nodes gives "".
        out += son->Code_ID() + "/" + std::to_string(son->Level()) + " ";
        distr_tree_shape_of(*son, out);
    }
}

// The lines are joined with nothing between them, so the expected texts do not depend on where the
// form breaks them.
std::string distr_tree_joined(const Text_Lines& lines) {
    std::string out;
    for (int i = 0; i < lines.count(); ++i) out += lines[i];
    return out;
}

class Distr_Tree_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Get_Basic_Session(sid_)->user_type = User_Type_To_Text(utADMIN_USER);
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        // The distributor dictionary's codes are six digits: D02 becomes 000002.
        on_distrs(
            "SET DISTR_ID = REPLACE(DISTR_ID, 'D', '0000'), SPONSOR_ID = REPLACE(SPONSOR_ID, 'D', "
            "'0000')");
        Set_Message_Presenter(&messages_);
        form_.reset(plat::Make<TDS_Distr_Tree>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
    }
    void TearDown() override {
        // The form goes first, while its session, dictionaries and message presenter still exist.
        // Left to the destructor it would outlive messages_, which is declared after it and so
        // destroyed before it.
        form_.reset();
        Set_Message_Presenter(nullptr);
        // A transaction still open after a test is ended by force before the session's
        // dictionaries and the base fixture are taken down.
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Free_Session_Dict_Lists(sid_);
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    std::string load(const std::string& id) {
        form_->Distr_Id->set_AsText(id);
        form_->Load_Tree();
        std::string shape;
        // The tree hands out its top nodes through ItemCount() and Get(), the nodes below through
        // Count() and GetNode(), hence a loop here and the recursion for the rest.
        const O_CustomIDTree& tree = *form_->Distr_TREE->Tree();
        for (int i = 0; i < tree.ItemCount(); ++i) {
            shape += tree.Get(i)->Code_ID() + "/" + std::to_string(tree.Get(i)->Level()) + " ";
            distr_tree_shape_of(*tree.Get(i), shape);
        }
        return shape;
    }
    // The tests use the result without a null check, so ask only for ids that the last load has
    // put in the tree.
    O_TreeNode* node(const char* id) const { return form_->Distr_TREE->Tree()->GetIDItem(id); }

    plat::Owned<TDS_Distr_Tree> form_;
    Recorded_Messages messages_;
};

TEST_P(Distr_Tree_Form_Test, ShowsTheDownlineUnderEachSponsorWithItsTexts) {
    // Levels count from the loaded distributor as 1: 000004 is at 2, his son 000007 at 3, the two
    // below him at 4, and then the walk returns to 000005 at 2.
    EXPECT_EQ(load("000002"), "000002/1 000004/2 000007/3 000010/4 000011/4 000005/2 ");
    EXPECT_EQ(form_->Distr_TREE->Tree()->Current_Node(), node("000002"));
    // The Level in the text is not the tree level: 000004 shows <3> here but stands at level 2 in
    // the shape above. The name still reads D04 because SetUp rewrote only the two id columns.
    EXPECT_EQ(distr_tree_joined(node("000004")->LTexts()),
              "000004 -  :Name D04 - Level :<3> - Order :<1> - ICode :<010010100114001>");
    EXPECT_EQ(distr_tree_joined(node("000005")->ATexts()),
              "000005 - اسم D05 - مستوى :<3> - الترتيب :<3> - الرقم الداخلي :<010010100101003>");

    // A sponsor missing from the loaded set hides his downline.
    on_distrs("SET SPONSOR_ID = 'ZZ' WHERE DISTR_ID = '000007'");
    // 000010 and 000011 keep their sponsor 000007, yet they vanish with him because nothing shown
    // leads to them any more.
    EXPECT_EQ(load("000002"), "000002/1 000004/2 000005/2 ");
}

TEST_P(Distr_Tree_Form_Test, AnUnknownOrEmptyIdShowsNothing) {
    // This load must fill the tree first, otherwise the empty results below would not prove that a
    // failed load clears it.
    EXPECT_EQ(load("000006"), "000006/1 000008/2 000009/2 ");
    EXPECT_EQ(load("999999"), "");
    EXPECT_EQ(form_->Root()->ICode, "");  // nothing kept of the previous load
    EXPECT_EQ(load(""), "");
    on_distrs("SET ICODE = '' WHERE DISTR_ID = '000006'");
    // The same id gave three nodes above. With a blank ICODE the row still exists, but nothing is
    // shown.
    EXPECT_EQ(load("000006"), "");
}

TEST_P(Distr_Tree_Form_Test, DetailsOpenTheCurrentDistributorReadOnly) {
    EXPECT_FALSE(form_->Details_Form());  // nothing loaded
    load("000003");
    node("000006")->Expand_Parents();
    // A load leaves the root current, so moving to 000006 shows that the details follow the
    // current node and not the loaded id 000003.
    form_->Distr_TREE->Tree()->set_Current_Node(node("000006"));
    plat::Owned<TB_DS_DISTR> details = form_->Details_Form();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->Key()->AsText(), "000006");
    EXPECT_EQ(details->Language(), LATIN);
    for (const char* button : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"}) {
        EXPECT_FALSE(details->DEForm_ToolBar()->btn_visible(button)) << button;
        EXPECT_FALSE(details->DEForm_ToolBar()->btn_enable(button)) << button;
    }
}

// Each test above runs once per backend, three tests on two backends making six runs.
INSTANTIATE_TEST_SUITE_P(Backends, Distr_Tree_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
