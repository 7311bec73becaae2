// Data table list: keys by table id and company id, and the result codes of each operation.
#include "core/data_table_list.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qzv;

namespace {

O_Data_Table* table(std::string_view id) {
    auto* t = new O_Data_Table;
    t->F_Id = id;
    return t;
}

// The list frees nothing itself; the fixture frees what is left in it.
struct DataTableList : ::testing::Test {
    o_data_table_list list;
    ~DataTableList() override { list.clear_data(); }
};

}  // namespace

TEST_F(DataTableList, AddLooksUpTheUpperCasedId) {
    EXPECT_EQ(list.add_data_table(table("ITEMS")), 0);
    std::unique_ptr<O_Data_Table> lower(table("items"));
    EXPECT_EQ(list.add_data_table(lower.get()), -1113);
    EXPECT_EQ(list.count(), 1);
    EXPECT_NE(list.get_data_table("items"), nullptr);

    // In the opposite order both are added: "Items" is never found by an upper-cased lookup.
    o_data_table_list other;
    O_Data_Table a, b;
    a.F_Id = "Items";
    b.F_Id = "ITEMS";
    EXPECT_EQ(other.add_data_table(&a), 0);
    EXPECT_EQ(other.add_data_table(&b), 0);
    EXPECT_EQ(other.get_data_table("items"), &b);
    EXPECT_EQ(other.get_data_table_index("Items"), 1);
}

TEST_F(DataTableList, CompanyKeys) {
    O_Data_Table* t1 = table("STOCK");
    O_Data_Table* t2 = table("STOCK");
    EXPECT_EQ(list.add_comp_data_table("001", t1), 0);
    EXPECT_EQ(list.add_comp_data_table("002", t2), 0);
    EXPECT_EQ(t2->F_comp_Id, "002");
    EXPECT_EQ(list.get_comp_data_table("002", "stock"), t2);
    EXPECT_EQ(list.get_comp_data_table("003", "STOCK"), nullptr);
    std::unique_ptr<O_Data_Table> again(table("STOCK"));
    EXPECT_EQ(list.add_comp_data_table("001", again.get()), -1113);

    O_Data_Table* t3 = table("STOCK");
    EXPECT_EQ(list.replace_comp_data_table("001", t3), 0);  // t1 freed
    EXPECT_EQ(list.get_comp_data_table("001", "STOCK"), t3);
    EXPECT_EQ(list.delete_comp_data_table("001", "STOCK"), 0);
    EXPECT_EQ(list.delete_comp_data_table("001", "STOCK"), -1113);
    EXPECT_EQ(list.count(), 1);
}

TEST_F(DataTableList, RemoveDeleteReplaceAndRenameCodes) {
    EXPECT_EQ(list.remove_data_table("NONE"), -1113);
    EXPECT_EQ(list.delete_free_data_table("NONE"), -1113);
    EXPECT_EQ(list.rename_table("NONE", "X"), -1225);

    std::unique_ptr<O_Data_Table> kept(table("A"));
    list.add_data_table(kept.get());
    EXPECT_EQ(list.remove_data_table("a"), 0);  // taken out, not freed
    EXPECT_EQ(list.count(), 0);

    list.add_data_table(table("ITEMS"));
    O_Data_Table* fresh = table("ITEMS");
    EXPECT_EQ(list.replace_data_table(fresh), 0);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.get_data_table("ITEMS"), fresh);

    EXPECT_EQ(list.rename_table("ITEMS", "stock"), 0);
    EXPECT_EQ(fresh->F_Id, "STOCK");
    EXPECT_EQ(list.get_data_table("stock"), fresh);
    EXPECT_EQ(list.delete_free_data_table("STOCK"), 0);
    EXPECT_EQ(list.count(), 0);
}
