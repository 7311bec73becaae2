// Tests of the alternative gift item groups on SQLite and MariaDB: the roles kept in SENT, the
// group rewritten on save, and the checks of base and alternative items.
#include "stock/alt_item_gifts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Alt_Item_Gift_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        // Stock items B, A1, A2, A3; a non-stock item N; a set S.
        for (const char* id : {"B", "A1", "A2", "A3"}) item(id, "0");
        item("N", "1");
        item("S", "2");
    }
    void item(const char* id, const char* type) {
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", id}, {"ITEM_TYPE", type}});
    }
    // "ITEM:ROLE;" of the group's rows, by item.
    std::string group(const std::string& alt_id) {
        auto r = outside_.open_query("SELECT ITEM_ID, SENT FROM " + phys("ST_ALT_ITEM_TBL") +
                                         " WHERE ALT_ID = :A ORDER BY ITEM_ID",
                                     {{"A", alt_id}});
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("ITEM_ID").as_text() + ":" + r->value("SENT").as_text() + ";";
        return text;
    }
};

TEST_P(Alt_Item_Gift_Db, NewGroupIsRewrittenWithItsRolesKept) {
    std::string alt_id;
    std::vector<std::string> alternatives;
    ASSERT_EQ(Load_Alt_Item_Group(sid_, "B", alt_id, alternatives), 0);
    EXPECT_FALSE(alt_id.empty());
    EXPECT_TRUE(alternatives.empty());

    ASSERT_EQ(Save_Alt_Item_Group(sid_, "B", alt_id, {"A1", "A2", ""}), 0);
    EXPECT_EQ(group(alt_id), "A1:G;A2:G;B:O;");

    // Reopened: the same group; an alternative taken out and another added.
    std::string again;
    ASSERT_EQ(Load_Alt_Item_Group(sid_, "B", again, alternatives), 0);
    EXPECT_EQ(again, alt_id);
    EXPECT_EQ(alternatives, (std::vector<std::string>{"A1", "A2"}));
    ASSERT_EQ(Save_Alt_Item_Group(sid_, "B", alt_id, {"A2", "A3"}), 0);
    EXPECT_EQ(group(alt_id), "A2:G;A3:G;B:O;");

    // An alternative cannot become a base; a base cannot become an alternative.
    EXPECT_EQ(Load_Alt_Item_Group(sid_, "A2", again, alternatives), Alt_Item_Used_As_Alt);
    EXPECT_EQ(Check_Alt_Item(sid_, "A1", "0", "B", {}), Alt_Item_Is_Gift);
    EXPECT_EQ(Alt_Item_Message(Alt_Item_Used_As_Alt).LText(), "the item is used as gift alt.");
    EXPECT_EQ(Alt_Item_Message(Alt_Item_Is_Gift).LText(), "this item is a gift");
}

TEST_P(Alt_Item_Gift_Db, BaseWithoutAlternativesMovesToANewGroup) {
    // A base row left without alternatives keeps its row; the new group updates it in place.
    insert_row("ST_ALT_ITEM_TBL", {{"ITEM_ID", "B"}, {"ALT_ID", "OLD"}, {"SENT", "O"}});
    std::string alt_id;
    std::vector<std::string> alternatives;
    ASSERT_EQ(Load_Alt_Item_Group(sid_, "B", alt_id, alternatives), 0);
    EXPECT_NE(alt_id, "OLD");
    ASSERT_EQ(Save_Alt_Item_Group(sid_, "B", alt_id, {"A1"}), 0);
    EXPECT_EQ(group(alt_id), "A1:G;B:O;");
    EXPECT_EQ(group("OLD"), "");
}

TEST_P(Alt_Item_Gift_Db, AlternativeChecks) {
    struct Case {
        const char* base_type;
        const char* item;
        int expected;
    };
    const Case cases[] = {
        {"0", "B", 1006},   // the base itself
        {"0", "A2", 1005},  // already on another row
        {"0", "A3", 0},     // a stock item for a stock base
        {"0", "N", 1023},  {"1", "A3", 1024},
        {"2", "A3", 1025}, {"3", "A3", 0},  // another type of base: accepted
        {"0", "ZZ", -1225}                  // no such item
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_Alt_Item(sid_, "B", c.base_type, c.item, {"A1", "A2"}), c.expected)
            << c.base_type << " " << c.item;
}

INSTANTIATE_TEST_SUITE_P(Backends, Alt_Item_Gift_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
