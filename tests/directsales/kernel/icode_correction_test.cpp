// Tests of the internal code correction: the in-memory analysis on small trees, and the saving
// through the work table on both engines over the kernel's fixture.
#include "directsales/kernel/icode_correction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "db/schema_upgrade.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// A root "R" (centre 1, code 01001) with sons given as (id, centre, order, code), analysed.
struct ICode_Corr_Son {
    const char* id;
    const char* center;
    int order;
    const char* code;
};

void icode_corr_analyse(C_ICode_Correction& run, std::initializer_list<ICode_Corr_Son> sons) {
    run.Add_Loaded("R", "", 1, 1, "01001", "1");
    for (const auto& son : sons) run.Add_Loaded(son.id, "R", son.order, 2, son.code, son.center);
    run.Build_Node_Tree();
    run.Mark_Duplicate_ICodes();
    run.Correct_All();
}

C_Node* icode_corr_node(C_ICode_Correction& run, const char* id) {
    run.Nodes.sort_list();
    return run.Nodes.get_distr_node(id);
}

TEST(ICode_Correction_Tree, BrothersSharingAnOrderInOneCentreTakeFreeOrders) {
    {  // on 1, 2, 3, 3 the second loaded takes the highest order plus 1: there is no gap
        C_ICode_Correction run("");
        icode_corr_analyse(run, {{"Z", "1", 1, "0100101001"},
                                 {"Y", "1", 2, "0100101002"},
                                 {"A", "1", 3, "0100101003"},
                                 {"B", "1", 3, "0100101003"}});
        EXPECT_EQ(icode_corr_node(run, "A")->Order, 3);
        EXPECT_FALSE(icode_corr_node(run, "A")->wrong_order);
        EXPECT_TRUE(icode_corr_node(run, "B")->wrong_order);
        EXPECT_EQ(icode_corr_node(run, "B")->Order, 4);
        EXPECT_EQ(icode_corr_node(run, "B")->ICode, "0100101004");
        EXPECT_FALSE(icode_corr_node(run, "B")->wrong_icode);
        EXPECT_EQ(run.Counts.duplicates, 1);
        EXPECT_EQ(run.Counts.order_changes, 1);
        EXPECT_EQ(run.Counts.changed, 1);
    }
    {  // sons 1, 2, 5 and two more on 5: the gaps 3 and 4 are filled first
        C_ICode_Correction run("");
        icode_corr_analyse(run, {{"A", "1", 1, "0100101001"},
                                 {"B", "1", 2, "0100101002"},
                                 {"C", "1", 5, "0100101005"},
                                 {"D", "1", 5, "0100101005"},
                                 {"E", "1", 5, "0100101005"}});
        EXPECT_EQ(icode_corr_node(run, "C")->Order, 5);
        EXPECT_EQ(icode_corr_node(run, "D")->Order, 3);
        EXPECT_EQ(icode_corr_node(run, "E")->Order, 4);
        EXPECT_EQ(run.Counts.duplicates, 2);  // three with one code: two counted
    }
    {  // one order in two centres: both kept
        C_ICode_Correction run("");
        icode_corr_analyse(run, {{"A", "1", 3, "0100101003"}, {"B", "40", 3, "0100114003"}});
        EXPECT_EQ(icode_corr_node(run, "A")->Order, 3);
        EXPECT_EQ(icode_corr_node(run, "B")->Order, 3);
        EXPECT_EQ(run.Counts.changed, 0);
    }
}

TEST(ICode_Correction_Tree, OfTheNodesSharingACodeTheFirstInIdOrderKeepsIt) {
    // Loaded Z, A, M, N with one code: A keeps it though loaded second; N, marked wrong already,
    // is left as it is.
    C_ICode_Correction run("");
    run.Add_Loaded("R", "", 1, 1, "01001", "1");
    for (const char* id : {"Z", "A", "M", "N"})
        run.Add_Loaded(id, "R", 1, 2, "0100101001", "1")->wrong_icode = id[0] == 'N';
    run.Add_Loaded("B", "R", 2, 2, "0100101002", "1");
    run.Nodes.Mark_Duplicate_ICodes();
    for (const auto& [id, marked] :
         {std::pair{"A", false}, std::pair{"B", false}, std::pair{"M", true}, std::pair{"N", false},
          std::pair{"Z", true}, std::pair{"R", false}})
        EXPECT_EQ(icode_corr_node(run, id)->wrong_duplicate_icode, marked) << id;
}

TEST(ICode_Correction_Tree, FreeOrdersAreTheGapsBeforeTheHighest) {
    C_Node sponsor;
    C_Node sons[3];
    const int orders[] = {5, 1, 2};
    for (int i = 0; i < 3; ++i) {
        sons[i].Order = orders[i];
        sponsor.add_son(&sons[i]);
    }
    sponsor.Collect_Free_Orders();
    EXPECT_EQ(sponsor.max_sons_order, 5);
    EXPECT_EQ(sponsor.Next_Free_Order(), 3);
    EXPECT_EQ(sponsor.Next_Free_Order(), 4);
    EXPECT_EQ(sponsor.Next_Free_Order(), 6);
}

TEST(ICode_Correction_Tree, TheSponsorsCodeIsLookedForInsideTheCode) {
    const struct {
        const char* sponsor_code;
        const char* code;
        bool wrong;
    } cases[] = {
        {"01001", "0100101003", false},
        {"01002", "0100101003", true},
        {"01002", "0100101002", false},  // "01002" occurs inside: containment, not prefix
    };
    for (const auto& c : cases) {
        C_ICode_Correction run("");
        run.Add_Loaded("P", "", 1, 1, c.sponsor_code, "1");
        run.Add_Loaded("N", "P", std::stoi(std::string(c.code).substr(7)), 2, c.code, "1");
        run.Build_Node_Tree();
        run.Mark_Duplicate_ICodes();
        run.Correct_All();
        EXPECT_EQ(icode_corr_node(run, "N")->wrong_icode, c.wrong) << c.sponsor_code << c.code;
        EXPECT_EQ(run.Counts.wrong_father, c.wrong ? 1 : 0);
    }
}

TEST(ICode_Correction_Tree, AnOrderAbove46650BecomesOneAndADeepChainIsWalked) {
    C_ICode_Correction run("");
    run.Add_Loaded("R", "", 1, 1, "01001", "1");
    run.Add_Loaded("A", "R", 46651, 2, "0100101001", "1");
    // 5,000 levels below A, each level wrong: corrected without deep recursion.
    std::string sponsor = "A";
    for (int i = 0; i < 5000; ++i) {
        const std::string id = "C" + std::to_string(i);
        run.Add_Loaded(id, sponsor, 1, 1, "X", "1");
        sponsor = id;
    }
    run.Build_Node_Tree();
    run.Mark_Duplicate_ICodes();
    run.Correct_All();
    const C_Node* a = icode_corr_node(run, "A");
    EXPECT_EQ(a->Order, 1);
    EXPECT_TRUE(a->order_changed());
    EXPECT_EQ(icode_corr_node(run, "C4999")->Level, 5002);
    EXPECT_EQ(run.Counts.changed, 5000);  // the chain; A's order alone does not count
    EXPECT_EQ(run.Counts.loaded, 5002);
}

// The keys as texts, the orders they stand for.
std::string icode_corr_pad6(int value) {
    std::string text = std::to_string(value);
    return text.size() < 6 ? std::string(6 - text.size(), '0') + text : text;
}

TEST(ICode_Correction_Tree, SortsFollowTheKeyTextsForAnyIdLevelOrOrder) {
    // Ids that begin one another, with "-" and characters below and above it, long ones that
    // share their first 16 characters; levels and orders beyond six digits and below zero.
    const std::vector<std::string> ids = {"A",
                                          "A-",
                                          "A-B",
                                          "A!",
                                          "AB",
                                          "",
                                          "B",
                                          "A-0",
                                          "A.",
                                          "0123456789ABCDEFX",
                                          "0123456789ABCDEF",
                                          "0123456789ABCDEFGHIJ0"};
    const int numbers[] = {-3, 0, 7, 46650, 1000000, -10};
    struct Node_Keys {
        std::string id_key, code_key, level_key, center_key, order_key;
    };
    for (const std::size_t size : {std::size_t{10}, std::size_t{60}}) {  // by insertion, by sort
        C_node_list list;
        std::vector<std::unique_ptr<C_Node>> owned;
        std::vector<std::pair<const C_Node*, Node_Keys>> keys;
        for (std::size_t i = 0; i < size; ++i) {
            auto node = std::make_unique<C_Node>();
            node->Distr_Id = ids[i % ids.size()];
            node->ICode = ids[(i * 5) % ids.size()] + ids[(i * 7) % ids.size()];
            node->Service_Center = ids[(i * 3) % ids.size()];
            node->Level = numbers[(i * 5) % 6];
            node->Order = numbers[i % 6];
            const C_Node& n = *node;
            keys.push_back(
                {node.get(),
                 {n.Distr_Id, n.ICode,
                  icode_corr_pad6(n.Level) + "-" + n.Distr_Id + "-" + icode_corr_pad6(n.Order),
                  n.Service_Center + "-" + icode_corr_pad6(n.Order), icode_corr_pad6(n.Order)}});
            list.add_keyed(C_node_list::Key_Scheme::by_id, node.get());
            owned.push_back(std::move(node));
        }
        using Scheme = C_node_list::Key_Scheme;
        const std::pair<Scheme, std::string Node_Keys::*> schemes[] = {
            {Scheme::by_id, &Node_Keys::id_key},
            {Scheme::by_icode, &Node_Keys::code_key},
            {Scheme::by_level_order, &Node_Keys::level_key},
            {Scheme::by_center_order, &Node_Keys::center_key},
            {Scheme::by_order, &Node_Keys::order_key}};
        for (const auto& [scheme, key] : schemes) {
            auto expected = keys;
            std::stable_sort(
                expected.begin(), expected.end(),
                [k = key, by_icode = scheme == Scheme::by_icode](const auto& a, const auto& b) {
                    if (a.second.*k != b.second.*k) return a.second.*k < b.second.*k;
                    // Equal codes in id order.
                    return by_icode && a.first->Distr_Id < b.first->Distr_Id;
                });
            // From the order of the nodes as made, each time.
            C_node_list sorted;
            for (const auto& k : keys) sorted.add_keyed(scheme, const_cast<C_Node*>(k.first));
            sorted.sort_by(scheme);
            for (std::size_t i = 0; i < size; ++i)
                ASSERT_EQ(sorted.get_item(static_cast<int>(i)), expected[i].first)
                    << "scheme " << static_cast<int>(scheme) << " size " << size << " at " << i;
        }
    }
}

class ICode_Correction_Db : public test::DS_Fixture_Test {};

TEST_P(ICode_Correction_Db, OnlyTheChangedRowsAreWrittenByOneJoinedUpdate) {
    // An older database, whose start left the codes' unique index unmade (a plain one stays):
    // D12 collides with D02 (order 1, same centre, same code); D10 carries an order too large.
    const std::string distrs = phys("DS_DISTR_TBL");
    const std::string index = Index_Name(distrs, "ICODE");
    outside_.execute("DROP INDEX " + index + (GetParam() == "mariadb" ? " ON " + distrs : ""));
    outside_.execute("CREATE INDEX " + index + " ON " + distrs + " (ICODE)");
    on_distrs("SET DISTR_ORDER = 1, ICODE = '0100101001' WHERE DISTR_ID = 'D12'");
    on_distrs("SET DISTR_ORDER = 46651 WHERE DISTR_ID = 'D10'");
    std::string before[12];
    for (int i = 0; i < 12; ++i) before[i] = row_of((i < 9 ? "D0" : "D") + std::to_string(i + 1));
    C_ICode_Correction run(sid_);
    ASSERT_EQ(run.Analyse(), 0);
    EXPECT_EQ(run.Counts.loaded, 12);
    EXPECT_EQ(run.Counts.duplicates, 1);
    ASSERT_EQ(run.Save(), 0);
    EXPECT_EQ(run.Counts.saved, 2);
    EXPECT_EQ(count("DS_DISTR_TEMP_TBL", "1 = 1"), 2);
    EXPECT_EQ(row_of("D12"), "0100101003 2 3");
    EXPECT_EQ(row_of("D10"), "0100101001140010100114001 5 1");
    for (int i = 0; i < 12; ++i) {
        const std::string id = (i < 9 ? "D0" : "D") + std::to_string(i + 1);
        if (id != "D12" && id != "D10") {
            EXPECT_EQ(row_of(id), before[i]) << id;
        }
    }
    // A second run finds nothing left to change.
    C_ICode_Correction again(sid_);
    ASSERT_EQ(again.Analyse(), 0);
    EXPECT_EQ(again.Counts.changed, 0);
    ASSERT_EQ(again.Save(), 0);
    EXPECT_EQ(again.Counts.saved, 0);
    EXPECT_EQ(count("DS_DISTR_TEMP_TBL", "1 = 1"), 0);
    // Mended: the next start makes the unique index, which refuses a code twice.
    EXPECT_EQ(Upgrade_System_Indexes(sid_), std::vector<std::string>{});
    EXPECT_THROW(on_distrs("SET ICODE = '01001' WHERE DISTR_ID = 'D02'"), std::exception);
}

INSTANTIATE_TEST_SUITE_P(Backends, ICode_Correction_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
