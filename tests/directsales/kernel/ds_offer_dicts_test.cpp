// Tests of the offer dictionaries among the direct-selling master dictionaries: each numbers its
// offers in its own table by eight zero-padded digits and opens its data-entry form.
#include <gtest/gtest.h>

#include <string>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class DS_Offer_Dicts_Db : public test::Db_Test {
protected:
    void TearDown() override {
        DS_Master_Dicts_End();
        Db_Test::TearDown();
    }
};

TEST_P(DS_Offer_Dicts_Db, TheOfferDictionariesAreRegistered) {
    ASSERT_EQ(DS_Master_Dicts_Start(), 0);
    struct Case {
        const char *id, *table, *form;
    };
    for (const Case& c :
         {Case{"DS_OFFER_BP", "DS_OFFER_BP_TBL", "B_DS_OFFER_BP"},
          Case{"DS_OFFER_FOR_ITEM", "DS_OFFER_FOR_ITEM_TBL", "B_DS_OFFER_FOR_ITEM"},
          Case{"DS_OFFER_SLICE", "DS_OFFER_SLICE_HEADER_TBL", "B_DS_OFFER_SLICE"}}) {
        const O_Dict* dict = Get_Dict_By_Id(sid_, c.id);
        ASSERT_NE(dict, nullptr) << c.id;
        EXPECT_EQ(dict->master_Table_Info_Name(), c.table);
        EXPECT_EQ(dict->Fld_Names_Arab(), c.id);
        EXPECT_EQ(dict->FForm_Id, c.form);
        EXPECT_EQ(dict->Format().Length(), 8) << c.id;
        EXPECT_EQ(dict->Format().Pad_Zero(), Logic_True) << c.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Offer_Dicts_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
