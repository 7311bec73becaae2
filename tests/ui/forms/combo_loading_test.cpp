// Tests of filling a combo from a table on SQLite: one item per matching row, the key as both
// values and the name fields each followed by two blanks as captions; a value holding quotes
// stays a value of the filter; a table that cannot be read leaves the combo empty.
#include "ui/forms/combo_loading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sql_pieces.h"
#include "core/text_search.h"
#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "tests/ui/forms/stores_table_test_support.h"

namespace qzv {
namespace {

// A combo as the fillers see it: its items as "values|captions" lines.
struct Fake_Combo {
    std::string session_id() const { return session; }
    void clear_Lists() { items.clear(); }
    int Add_raw_Item(const std::string& a_value, const std::string& l_value,
                     const std::string& a_caption, const std::string& l_caption, Object* obj) {
        EXPECT_EQ(obj, nullptr);
        items.push_back(a_value + "/" + l_value + "|" + a_caption + "|" + l_caption);
        return static_cast<int>(items.size()) - 1;
    }
    void Refresh_Lists() { ++refreshed; }
    std::string session;
    std::vector<std::string> items{"OLD"};
    int refreshed = 0;
};

class Combo_Loading : public test::Stores_Table_Test {
protected:
    void SetUp() override {
        if (!Make_Stores("('S1', 'a1', 'Main', 'Jeddah'), ('S2', 'a2', 'North', 'O''Hara \"x\"'), "
                         "('S3', 'a3', 'South', 'Jeddah')"))
            return;
        combo.session = sid_;
    }
    O_Table_Info* table() { return stores(); }

    Fake_Combo combo;
};

TEST_P(Combo_Loading, ItemsOfTheMatchingRows) {
    Load_Combo_From_Table(combo, table(), "STORE_ID", "ANAME", "LNAME;CITY",
                          "CITY = " + Sql_Text_Literal("Jeddah"));
    EXPECT_EQ(combo.items, (std::vector<std::string>{"S1/S1|a1  |Main  Jeddah  ",
                                                     "S3/S3|a3  |South  Jeddah  "}));
    EXPECT_EQ(combo.refreshed, 1);

    // Both quotes of the value stay in the value: exactly the row that holds it.
    Load_Combo_From_Table(combo, table(), "STORE_ID", "ANAME", "LNAME",
                          "CITY = " + Sql_Text_Literal("O'Hara \"x\""));
    EXPECT_EQ(combo.items, (std::vector<std::string>{"S2/S2|a2  |North  "}));
    Load_Combo_From_Table(combo, table(), "STORE_ID", "ANAME", "LNAME",
                          "CITY = " + Sql_Text_Literal("x' OR '1'='1"));
    EXPECT_TRUE(combo.items.empty());

    Load_Combo_From_Table(combo, nullptr, "STORE_ID", "ANAME", "LNAME", "");
    EXPECT_TRUE(combo.items.empty());
    EXPECT_EQ(combo.refreshed, 4);

    // By the table's registered name.
    Load_Combo_From_Table_Name(combo, "T_STORES", "STORE_ID", "ANAME", "LNAME",
                               "STORE_ID = " + Sql_Text_Literal("S3"));
    EXPECT_EQ(combo.items, (std::vector<std::string>{"S3/S3|a3  |South  "}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Combo_Loading, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
