// Tests of the code rebuild and the downline load on both engines, over the kernel's fixture.
#include "directsales/kernel/distr_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/error_log.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/icode.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// Records the captions instead of showing them.
struct Recorded_Captions : DS_Progress_Display {
    void Cap1(std::string_view, std::string_view l_text) override { cap1.emplace_back(l_text); }
    void Cap2(std::string_view, std::string_view l_text) override { last_cap2 = l_text; }
    void Language(T_Language l) override { language = l; }
    void Reset() override { ++resets; }
    std::vector<std::string> cap1;
    std::string last_cap2;
    T_Language language = ARABIC;
    int resets = 0;
};

// A root that frees the tree below it when it goes, whatever the test asserted.
struct Subtree_Root : C_Distr_Node {
    ~Subtree_Root() override { Clear_Sons(); }
};

// Records the texts of the message boxes instead of showing them.
struct Recorded_Boxes : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

class Distr_Tree_Db : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        Set_DS_Progress_Display(&captions_);
        Set_Message_Presenter(&boxes_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Set_DS_Progress_Display(nullptr);
        DS_Fixture_Test::TearDown();
    }
    std::string log_text() {
        std::ifstream in(Err_Log_Path(sid_));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The ids whose rows a write touched (their LAST_USER no longer "OLD").
    std::vector<std::string> written() {
        std::vector<std::string> ids;
        auto r = outside_.open_query("SELECT DISTR_ID FROM " + phys("DS_DISTR_TBL") +
                                     " WHERE LAST_USER <> 'OLD' ORDER BY DISTR_ID");
        for (; !r->eof(); r->next()) ids.push_back(r->value("DISTR_ID").as_text());
        return ids;
    }
    Recorded_Captions captions_;
    Recorded_Boxes boxes_;
};

// Every row as the fixture draws it after a rebuild (D05 closes the gap at order 2).
const std::vector<std::pair<std::string, std::string>> Rebuilt = {
    {"D01", "01001 1 1"},
    {"D02", "0100101001 2 1"},
    {"D03", "0100114002 2 2"},
    {"D12", "0100101003 2 3"},
    {"D04", "010010100114001 3 1"},
    {"D05", "010010100101002 3 2"},
    {"D06", "010011400214001 3 1"},
    {"D07", "01001010011400101001 4 1"},
    {"D08", "01001140021400101001 4 1"},
    {"D09", "01001140021400114002 4 2"},
    {"D10", "0100101001140010100114001 5 1"},
    {"D11", "0100101001140010100101002 5 2"},  // his sponsor's centre
};

TEST_P(Distr_Tree_Db, AWholeRebuildCodesEveryRowAndWritesOnlyTheChangedOnes) {
    on_distrs("SET LAST_USER = 'OLD'");
    ASSERT_EQ(Rebuild_Distr_ICode(sid_, "", 0), 0);
    for (const auto& [id, row] : Rebuilt) EXPECT_EQ(row_of(id), row) << id;
    EXPECT_EQ(written(), std::vector<std::string>{"D05"});
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID = 'D11' AND COALESCE(SERVICE_CENTER, '') = ''"), 1);
    EXPECT_EQ(captions_.cap1, (std::vector<std::string>{std::string(Distr_ICode_Loading_Cap),
                                                        std::string(Distr_ICode_Building_Cap),
                                                        std::string(Distr_ICode_Saving_Cap)}));
    EXPECT_EQ(captions_.last_cap2, "Distr :D11  12/12");
    EXPECT_EQ(captions_.language, LATIN);
    EXPECT_EQ(captions_.resets, 1);
    EXPECT_EQ(boxes_.texts,
              std::vector<std::string>{"save Successuflly -- Number of recoed saved = 12"});

    // From codes all wrong, every row is written again.
    on_distrs("SET ICODE = 'X' || DISTR_ID, DISTR_LEVEL = 0, DISTR_ORDER = 0");
    ASSERT_EQ(Rebuild_Distr_ICode(sid_, "", 0), 0);
    for (const auto& [id, row] : Rebuilt) EXPECT_EQ(row_of(id), row) << id;
}

TEST_P(Distr_Tree_Db, ADownlineRebuildRecodesOnlyBelowTheDistributor) {
    on_distrs("SET LAST_USER = 'OLD'");
    on_distrs("SET ICODE = 'X' || DISTR_ID WHERE DISTR_ID IN ('D04','D05','D07','D11','D06')");
    ASSERT_EQ(Rebuild_Distr_ICode(sid_, "D02", 2), 0);
    for (const auto& [id, row] : Rebuilt)
        if (id != "D06") {
            EXPECT_EQ(row_of(id), row) << id;
        }
    EXPECT_EQ(row_of("D06"), "XD06 3 1");  // outside D02's downline
    EXPECT_EQ(written(), (std::vector<std::string>{"D04", "D05", "D07", "D11"}));
    // Every loaded row no root reached is in the log: D06 among them.
    EXPECT_NE(log_text().find("D06         3         D03         "), std::string::npos);
}

TEST_P(Distr_Tree_Db, ADistributorWithoutARowChangesNothing) {
    on_distrs("SET LAST_USER = 'OLD'");
    on_distrs("SET ICODE = 'X' || DISTR_ID WHERE DISTR_ID = 'D04'");
    on_distrs("SET SPONSOR_ID = 'GONE' WHERE DISTR_ID = 'D07'");
    EXPECT_EQ(Rebuild_Distr_ICode(sid_, "GONE", 3), -1225);
    EXPECT_EQ(row_of("D04"), "XD04 3 1");
    EXPECT_EQ(row_of("D07"), "01001010011400101001 4 1");
    EXPECT_EQ(written(), std::vector<std::string>{});
    EXPECT_EQ(captions_.resets, 1);
}

TEST_P(Distr_Tree_Db, AFailedRowLeavesEveryRowAsItWas) {
    on_distrs("SET ICODE = 'X' || DISTR_ID");
    const std::string table = phys("DS_DISTR_TBL");
    if (GetParam() == "mariadb")
        outside_.execute("CREATE TRIGGER DISTR_FAIL BEFORE UPDATE ON " + table +
                         " FOR EACH ROW BEGIN IF NEW.DISTR_ID = 'D09' THEN SIGNAL SQLSTATE "
                         "'45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
    else
        outside_.execute("CREATE TRIGGER DISTR_FAIL BEFORE UPDATE ON " + table +
                         " WHEN NEW.DISTR_ID = 'D09' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_NE(Rebuild_Distr_ICode(sid_, "", 0), 0);
    outside_.execute("DROP TRIGGER DISTR_FAIL");
    EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Error in saving data"});
    EXPECT_EQ(count("DS_DISTR_TBL", "ICODE LIKE 'X%'"), 12);
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
}

// D12 and D02 swap places among D01's sons: each one's new code is the other one's stored code,
// which the unique key lets neither take first; both are written, D02's downline under his new
// code.
TEST_P(Distr_Tree_Db, TwoSonsSwappingTheirCodesAreBothWritten) {
    on_distrs("SET DISTR_ORDER = 3 WHERE DISTR_ID = 'D02'");
    on_distrs("SET DISTR_ORDER = 1 WHERE DISTR_ID = 'D12'");
    ASSERT_EQ(Rebuild_Distr_ICode(sid_, "", 0), 0);
    EXPECT_EQ(row_of("D12"), "0100101001 2 1");
    EXPECT_EQ(row_of("D02"), "0100101003 2 3");
    EXPECT_EQ(row_of("D04"), "010010100314001 3 1");
    EXPECT_EQ(count("DS_DISTR_TBL", "ICODE LIKE '~%'"), 0);
}

TEST_P(Distr_Tree_Db, TheSaveJoinsTheCallersTransaction) {
    Start_Session_Transaction(sid_);
    ASSERT_EQ(Rebuild_Distr_ICode(sid_, "", 0), 0);
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 1);
    Set_Session_Error_No(sid_, -1);  // the caller's later write failed: all rolls back
    EXPECT_NE(End_Session_Transaction(sid_), 0);
    Set_Session_Error_No(sid_, 0);
    EXPECT_EQ(row_of("D05"), "010010100101003 3 3");
}

TEST_P(Distr_Tree_Db, TwoRootsOfOneCentreTakeOrdersOneAndTwo) {
    distr("D13", "0", "1", 1, 1, "01009");
    distr("D14", "D13", "", 2, 1, "");
    distr("D15", "-", "40", 1, 1, "");
    ASSERT_EQ(Rebuild_Distr_ICode(sid_, "", 0), 0);
    EXPECT_EQ(row_of("D01"), "01001 1 1");
    EXPECT_EQ(row_of("D13"), "01002 1 2");
    EXPECT_EQ(row_of("D14"), "0100201001 2 1");
    EXPECT_EQ(row_of("D15"), "14001 1 1");  // the first root of his centre
    EXPECT_EQ(row_of("D11"), "0100101001140010100101002 5 2");
}

TEST_P(Distr_Tree_Db, AnOrphanKeepsHisCodeAndIsLogged) {
    distr("D20", "GONE", "1", 3, 4, "OLDCODE");
    distr("D21", "D20", "1", 4, 1, "OLDCODE2");
    ASSERT_EQ(Rebuild_Distr_ICode(sid_, "", 0), 0);
    EXPECT_EQ(row_of("D20"), "OLDCODE 3 4");
    EXPECT_EQ(row_of("D21"), "OLDCODE2 4 1");
    const std::string log = log_text();
    EXPECT_NE(log.find(" Serial   Distr id   D. Level Sponsor Id  "), std::string::npos);
    // Positions in load order (level, then sponsor id): D20 after D06, D21 after D09.
    EXPECT_NE(log.find("7         D20         3         GONE        "), std::string::npos) << log;
    EXPECT_NE(log.find("11        D21         4         D20         "), std::string::npos) << log;
    EXPECT_EQ(log.find("D11 "), std::string::npos);
}

TEST_P(Distr_Tree_Db, ASubtreeHangsTheDownlineInOrderAndLeavesOrphansOut) {
    // Rows that a LIKE on the code would take but the exact range leaves out (lower case), and
    // one in the range whose sponsor is not loaded.
    distr("D30", "D02", "1", 3, 2, "0100101001a1001");
    distr("D31", "NONE", "1", 4, 3, "01001010011400101009");
    distr("D32", "D31", "1", 5, 1, "0100101001140010100901001");
    Subtree_Root root;
    root.Distr_Id = "D02";
    Load_Distr_Subtree(sid_, root);
    EXPECT_EQ(root.ICode, "0100101001");
    EXPECT_EQ(root.Sponsor_Id, "D01");
    EXPECT_EQ(root.Level, 2);
    EXPECT_EQ(root.LName, "Name D02");
    ASSERT_EQ(root.Sons.count(), 2);
    C_Distr_Node* d04 = root.Sons.get_item(0);
    EXPECT_EQ(d04->Distr_Id, "D04");
    EXPECT_EQ(d04->Sponsor, &root);
    EXPECT_EQ(root.Sons.get_item(1)->Distr_Id, "D05");
    EXPECT_EQ(root.Sons.get_item(1)->Order, 3);
    ASSERT_EQ(d04->Sons.count(), 1);
    const C_Distr_Node* d07 = d04->Sons.get_item(0);
    ASSERT_EQ(d07->Sons.count(), 2);
    EXPECT_EQ(d07->Sons.get_item(0)->Distr_Id, "D10");
    EXPECT_EQ(d07->Sons.get_item(1)->Distr_Id, "D11");
    EXPECT_EQ(root.get_son_distr("D31"), nullptr);
    EXPECT_EQ(root.get_son_distr("D30"), nullptr);
    EXPECT_EQ(captions_.last_cap2, "7");  // six of the downline and D31, D32
}

TEST_P(Distr_Tree_Db, ASubtreeOfNoRowOrNoCodeLoadsNothing) {
    Subtree_Root missing;
    missing.Distr_Id = "GONE";
    Load_Distr_Subtree(sid_, missing);
    EXPECT_EQ(missing.Sons.count(), 0);

    on_distrs("SET ICODE = '' WHERE DISTR_ID = 'D03'");
    Subtree_Root blank;
    blank.Distr_Id = "D03";
    Load_Distr_Subtree(sid_, blank);
    EXPECT_EQ(blank.Sons.count(), 0);
    EXPECT_EQ(blank.Sponsor_Id, "D01");
}

// The codes share their blocks (a first son's code continues his sponsor's where it ends, a
// later son's copies it; a stored code that continues the one loaded before it is kept the
// same way): each node must still read back his sponsor's code and his own group. A chain deep
// enough that the copies fill several blocks, a second son at every fifth level, stored codes
// right but every seventh, a son loaded after his brothers' downline, an orphan and a row that
// sponsors himself.
TEST(Distr_Tree_Memory, EveryCodeIsItsSponsorsCodeAndItsOwnGroup) {
    constexpr int depth = 2000;  // codes of 10,000 characters at the bottom
    struct Row {
        std::string id, sponsor;
        int level = 1;
    };
    std::vector<Row> rows{{"R", "", 1}};
    for (int l = 1; l <= depth; ++l) {
        const std::string up = l == 1 ? "R" : "C" + std::to_string(l - 1);
        rows.push_back({"C" + std::to_string(l), up, l + 1});
        if (l % 5 == 0) rows.push_back({"S" + std::to_string(l), up, l + 1});
    }
    rows.push_back({"L", "C3", 5});
    rows.push_back({"O", "NONE", 3});
    rows.push_back({"Z", "Z", 3});

    // The codes as the plain way makes them: sons in load order.
    std::map<std::string, std::string> code{{"R", Make_ICode("", 1, "1")}};
    std::map<std::string, int> sons, level{{"R", 1}}, order{{"R", 1}};
    for (const Row& row : rows)
        if (code.count(row.sponsor) != 0 && row.sponsor != row.id) {
            order[row.id] = ++sons[row.sponsor];
            code[row.id] = Make_ICode(code[row.sponsor], order[row.id], "1");
            level[row.id] = level[row.sponsor] + 1;
        }

    C_Distr_Tree tree("", "", 0);
    std::map<std::string, std::string> stored;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        stored[row.id] = i % 7 != 3 && code.count(row.id) != 0 ? code[row.id] : "X" + row.id;
        tree.Add_Row(row.id, row.sponsor, "1", stored[row.id], row.level, 1);
    }
    tree.Adjust_List();
    tree.Build_ICode();

    ASSERT_EQ(tree.Max_Count(), static_cast<int>(rows.size()));
    for (int i = 0; i < tree.Max_Count(); ++i) {
        const T_Distr_Tree_Node& node = *tree.List.Item(i);
        const std::string id(node.Distr_Id);
        EXPECT_EQ(tree.Get_list_Node(id), i);
        EXPECT_EQ(node.Stored_Code, stored[id]) << id;
        if (code.count(id) == 0) {
            EXPECT_FALSE(node.valid) << id;
            EXPECT_EQ(node.ICode, stored[id]);
            continue;
        }
        ASSERT_TRUE(node.valid) << id;
        ASSERT_EQ(node.ICode, code[id]) << id;
        EXPECT_EQ(node.Code_Changed, stored[id] != code[id]) << id;
        EXPECT_EQ(node.Level, level[id]) << id;
        EXPECT_EQ(node.Order, order[id]) << id;
    }
    EXPECT_EQ(tree.List.Item(tree.Get_list_Node("L"))->Order, 2);  // after C4
    EXPECT_EQ(tree.missed_List,
              (std::vector<int>{0, tree.Get_list_Node("O"), tree.Get_list_Node("Z")}));
    EXPECT_EQ(tree.Get_list_Node("NONE"), -1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Tree_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
