// Tests of the field-map registry: the first registered item of a dictionary and table wins,
// names compare without case, and the default stands otherwise.
#include "dictionary/field_maps.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

// Fills a collection with three column mappings, registers it, destroys it and then looks names up
// in the registry. A lookup takes the dictionary and table, falls back to the caller's default and
// gives the result in upper case either way. The registry outlives the test, so it is emptied at
// the end.
TEST(Field_Maps, MappedColumnElseTheDefault) {
    plat::Owned<O_Map_Fld_Collection> stock(plat::Make<O_Map_Fld_Collection>(nullptr));
    struct Item {
        const char *dict, *table, *column;
    };
    // The second item repeats the first one's key in other case; its SECOND must never come out.
    for (const Item& item : {Item{"CC", "ST_TRANS_DETAILS_TBL", "c_c_id"},
                             Item{"cc", "st_trans_details_tbl", "SECOND"},
                             Item{"STORE", "ST_TRANS_DETAILS_TBL", "STORE_ID"}}) {
        O_Map_fld_Item* added = stock->Map_Fld_List().Add();
        added->set_Dict_Id(item.dict);
        added->set_Table_Info_Name(item.table);
        added->set_Fld_Name(item.column);
        added->set_Table_Info(nullptr);  // ignored
    }
    EXPECT_EQ(stock->Map_Fld_List().GetOwner(), stock.get());
    // The display name keeps the column as typed; only the lookup raises it to upper case.
    EXPECT_EQ(stock->Map_Fld_List().get_item(0)->GetDisplayName(), "CC c_c_id");
    Register_Map_Fld_Collection(*stock);
    stock.reset();  // the registry keeps copies

    struct Case {
        const char *dict, *table, *default_name, *expected;
    };
    for (const Case& c : {Case{"CC", "st_trans_details_tbl", "cc_id", "C_C_ID"},
                          Case{"cc", "ST_TRANS_DETAILS_TBL", "", "C_C_ID"},
                          Case{"CC", "OTHER_TBL", "cc_id", "CC_ID"},
                          Case{"STORE", "ST_TRANS_DETAILS_TBL", "", "STORE_ID"},
                          Case{"NONE", "ST_TRANS_DETAILS_TBL", "", ""}}) {
        // A leftover value shows that the result is overwritten even when it is empty, as for
        // NONE.
        std::string column = "stale";
        Map_Fld_Name(c.dict, c.table, c.default_name, column);
        EXPECT_EQ(column, c.expected) << c.dict << " " << c.table;
    }
    Map_Fld_Registry().clear_data();
}

}  // namespace
}  // namespace qzv
