// Tests of the list fillers and list moves: the summary query's text, its items on SQLite (each
// id once with the highest name values, the display texts of each language joined from its own
// columns), copies dropping stored values already there, and moves within and between lists.
#include "ui/forms/list_fillers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sql_pieces.h"
#include "data/table_registry.h"
#include "tests/ui/forms/stores_table_test_support.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

std::vector<std::string> lines_of(const Text_Lines& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.text);
    return out;
}

// The items as "stored Arabic,stored Latin|Arabic text|Latin text".
std::vector<std::string> items_of(const O_PreListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Items_Count(); ++i)
        items.push_back(list.Get_Buffer_Item(i) + "," + list.Get_Buffer_Latin_Item(i) + "|" +
                        list.Get_AItem(i) + "|" + list.Get_LItem(i));
    return items;
}

TEST(List_Fillers_Sql, OneGroupedQueryOverTheKeys) {
    EXPECT_EQ(
        lines_of(ListBox_Summary_Sql("T_STORES", "STORE_ID", "STORE_ID", "ANAME",
                                     "LNAME;CITY;ANAME", "CITY = " + Sql_Text_Literal("X"))),
        (std::vector<std::string>{"SELECT STORE_ID", ",MAX(ANAME) As ANAME", ",MAX(LNAME) As LNAME",
                                  ",MAX(CITY) As CITY", "From &T_STORES A", "Where CITY = \"X\"",
                                  "GROUP BY STORE_ID", "ORDER BY STORE_ID"}));
    // Two keys; a name column that is the key list itself is not asked twice; no where text.
    EXPECT_EQ(lines_of(ListBox_Summary_Sql("S_FORM_VALUES_TBL", "KEY_VAL", "KEY_VAL", "KEY_VAL",
                                           "KEY_VAL", "")),
              (std::vector<std::string>{"SELECT KEY_VAL", "From &S_FORM_VALUES_TBL A",
                                        "GROUP BY KEY_VAL", "ORDER BY KEY_VAL"}));
    EXPECT_EQ(lines_of(ListBox_Summary_Sql("T", "AK", "LK", "N", "N", "")),
              (std::vector<std::string>{"SELECT AK,LK", ",MAX(N) As N", "From &T A",
                                        "GROUP BY AK,LK", "ORDER BY AK,LK"}));
}

class List_Fillers : public test::Stores_Table_Test {
protected:
    void SetUp() override {
        if (!Make_Stores("('S2', 'b1', 'North', 'Riyadh'), ('S1', 'a1', 'Main', 'Jeddah'), "
                         "('S2', 'b2', 'Nord', 'Abha'), ('S3', 'c1', 'South', 'Jeddah')"))
            return;
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        list_ = list("Chosen");
    }
    void TearDown() override {
        form_.reset();
        Stores_Table_Test::TearDown();
    }
    O_ListBox* list(const char* name) {
        auto* l = plat::Make<O_ListBox>(form_.get());
        l->set_Parent(form_.get());
        l->set_Name(name);
        l->SetBounds(10, 10, 100, 100);
        return l;
    }

    plat::Owned<O_Form> form_;
    O_ListBox* list_ = nullptr;
};

TEST_P(List_Fillers, EachIdOnceWithItsHighestNames) {
    list_->Add_Item("old", "old", "OLD", "OLD");
    const O_Table_Info* table = stores();
    EXPECT_EQ(
        Fill_ListBox_Summary(*list_, table, "STORE_ID", "STORE_ID", "ANAME", "LNAME;CITY", ""), 0);
    EXPECT_EQ(items_of(*list_),
              (std::vector<std::string>{"S1,S1|a1  |Main  Jeddah  ", "S2,S2|b2  |North  Riyadh  ",
                                        "S3,S3|c1  |South  Jeddah  "}));
    EXPECT_EQ(Fill_ListBox_From_Table_Name(*list_, "T_STORES", "STORE_ID", "ANAME", "CITY",
                                           "CITY = " + Sql_Text_Literal("Jeddah")),
              0);
    EXPECT_EQ(items_of(*list_),
              (std::vector<std::string>{"S1,S1|a1  |Jeddah  ", "S3,S3|c1  |Jeddah  "}));
    EXPECT_EQ(Fill_ListBox_Summary(*list_, nullptr, "STORE_ID", "STORE_ID", "ANAME", "LNAME", ""),
              -1173);
}

TEST_P(List_Fillers, CopiesAndMoves) {
    for (const char* id : {"A", "B", "A", "C"})
        list_->Add_raw_Item(std::string("a") + id, std::string("l") + id, id, id);
    list_->Add_raw_Item("aB2", "lB2", "B", "B2");  // the same stored Arabic value as B
    list_->Refresh_Lists();
    O_ListBox* target = list("Available");
    target->Add_Item("x", "x", "X", "X");
    Copy_List_Items(*list_, *target);
    EXPECT_EQ(items_of(*target), (std::vector<std::string>{"A,A|aA|lA", "B,B|aB|lB", "C,C|aC|lC"}));

    // Moving the last item down or the first up changes nothing; a move leaves no selection.
    target->set_Selected_Item(2);
    Move_Selected_List_Item(*target, '0');
    target->set_Selected_Item(0);
    Move_Selected_List_Item(*target, '1');
    EXPECT_EQ(items_of(*target), (std::vector<std::string>{"A,A|aA|lA", "B,B|aB|lB", "C,C|aC|lC"}));
    Move_Selected_List_Item(*target, '0');
    EXPECT_EQ(items_of(*target), (std::vector<std::string>{"B,B|aB|lB", "A,A|aA|lA", "C,C|aC|lC"}));
    EXPECT_EQ(target->Selected_Item(), -1);

    // The moved item goes to the end of the other list; the source keeps its index while it
    // is an item, else selects its last one.
    O_ListBox* other = list("Other");
    target->set_Selected_Item(2);
    Move_List_Item_To(*target, *other);
    EXPECT_EQ(items_of(*other), (std::vector<std::string>{"C,C|aC|lC"}));
    EXPECT_EQ(target->Selected_Item(), 1);
    target->set_Selected_Item(0);
    Move_List_Item_To(*target, *other);
    EXPECT_EQ(items_of(*target), (std::vector<std::string>{"A,A|aA|lA"}));
    EXPECT_EQ(target->Selected_Item(), 0);
    EXPECT_EQ(items_of(*other), (std::vector<std::string>{"C,C|aC|lC", "B,B|aB|lB"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, List_Fillers, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
