// Tests of the item classification seed: the built-in lists (sizes, codes, trimmed names), the
// seed on SQLite and MariaDB, twice and over a company that already has level 2.
#include "directsales/kernel/item_classify_seed.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv::test {
namespace {

TEST(Item_Classify_Seed_List, EachLevelHasItsSizeWithCodesFrom001AndTrimmedNames) {
    // Indexed by level - 1. The database tests below repeat these sizes, so a list that grows or
    // shrinks must be changed in both places.
    const int sizes[] = {19, 132, 136, 182};
    for (int level = 1; level <= 4; ++level) {
        const auto list = Item_Classify_List(level);
        ASSERT_EQ(list->Rows_Count(), sizes[level - 1]) << level;
        EXPECT_EQ(list->Get_Text("DS_ITEM_CLASSIFY", 0), "001");
        const int last = list->Rows_Count() - 1;
        // Adding 1000 and dropping the first digit pads to three digits: with 19 rows, last is 18,
        // 1019 becomes "019". This holds up to 999 rows.
        EXPECT_EQ(list->Get_Text("DS_ITEM_CLASSIFY", last),
                  std::to_string(1000 + last + 1).substr(1));
        for (int row = 0; row <= last; ++row) {
            const std::string aname = list->Get_Text("ANAME", row);
            const std::string lname = list->Get_Text("LNAME", row);
            // Fatal, because front() on an empty string is undefined.
            ASSERT_FALSE(aname.empty());
            EXPECT_NE(aname.front(), ' ');
            EXPECT_NE(lname.back(), ' ');
            if (level > 1) {
                EXPECT_EQ(aname, lname);
            }
        }
    }
    // Level 1 names differ per language; an unknown level is empty.
    EXPECT_NE(Item_Classify_List(1)->Get_Text("ANAME", 0),
              Item_Classify_List(1)->Get_Text("LNAME", 0));
    EXPECT_EQ(Item_Classify_List(5)->Rows_Count(), 0);
}

class Item_Classify_Seed : public DS_Db_Test {
protected:
    // Counts the stored rows of one level; the level is compared as text.
    long long level_rows(int level) {
        return count("DS_ITEM_CLASSIFY_TBL", "ITEM_CLASSIFY_TYPE='" + std::to_string(level) + "'");
    }
};

TEST_P(Item_Classify_Seed, FillsTheFourLevelsOnceWithTheirColumns) {
    ASSERT_EQ(Seed_Item_Classifications(sid_), 0);
    EXPECT_EQ(level_rows(1), 19);
    EXPECT_EQ(level_rows(2), 132);
    EXPECT_EQ(level_rows(3), 136);
    EXPECT_EQ(level_rows(4), 182);
    // Code 136 is the last of level 3, so finding it also shows that the level was filled to its
    // end.
    auto r = outside_.open_query("SELECT ANAME, LNAME, ID_LEVEL, DETAILED, HELD, S_SERIAL FROM " +
                                 phys("DS_ITEM_CLASSIFY_TBL") +
                                 " WHERE ITEM_CLASSIFY_TYPE='3' AND DS_ITEM_CLASSIFY='136'");
    ASSERT_FALSE(r->eof());
    // Codes start at 001 on row 0, so code 136 sits on row 135.
    EXPECT_EQ(r->value("ANAME").as_text(), Item_Classify_List(3)->Get_Text("ANAME", 135));
    EXPECT_EQ(r->value("ID_LEVEL").as_integer(), 1);
    EXPECT_EQ(r->value("DETAILED").as_text(), "1");
    EXPECT_EQ(r->value("HELD").as_text(), "0");
    EXPECT_FALSE(r->value("S_SERIAL").as_text().empty());

    // A second run inserts nothing.
    ASSERT_EQ(Seed_Item_Classifications(sid_), 0);
    // Counted without a condition, 469 in all, so a repeated row would show whatever its level.
    EXPECT_EQ(count("DS_ITEM_CLASSIFY_TBL"), 19 + 132 + 136 + 182);
}

TEST_P(Item_Classify_Seed, ALevelThatHasARowIsSkipped) {
    // One row with a code outside the built-in list is enough: level 2 stays at 1 row instead of
    // reaching 133, while the other levels are still filled.
    insert_row("DS_ITEM_CLASSIFY_TBL",
               {{"ITEM_CLASSIFY_TYPE", "2"}, {"DS_ITEM_CLASSIFY", "OWN"}, {"ANAME", "Own"}});
    ASSERT_EQ(Seed_Item_Classifications(sid_), 0);
    EXPECT_EQ(level_rows(1), 19);
    EXPECT_EQ(level_rows(2), 1);
    EXPECT_EQ(level_rows(3), 136);
    EXPECT_EQ(level_rows(4), 182);
}

// Runs each TEST_P once per engine; the list test above is a plain TEST and runs once, without a
// database.
INSTANTIATE_TEST_SUITE_P(Backends, Item_Classify_Seed, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
