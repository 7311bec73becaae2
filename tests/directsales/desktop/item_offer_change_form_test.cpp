// Offscreen tests of the item offer change form on SQLite and MariaDB: a row loads the item's
// current offer, its cells open by the prize kinds, and the process keeps each offer start once
// in the history before it writes the new offer into the item.
#include "directsales/desktop/item_offer_change_form.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Item_Offer_Change_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Set_Message_Presenter(&messages_);
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET PRIZE_TYPE='1', PRIZE_ITEM_ID='INS', OFFER_ITEM_QTY=3, "
                         "PRIZE_ITEM_QTY=1, PRIZE2_TYPE='0', OFFER_INV_BP=50, "
                         "OFFER_FROM_DATE='2024-01-01', OFFER_TO_DATE='2024-06-30' "
                         "WHERE ITEM_ID='I14'");
        form_.reset(plat::Make<TP_DS_CHANGE_ITEM_OFFER>(nullptr));
        form_->set_session_id(sid_);
    }
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(nullptr);
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    O_Column* col(const char* id) { return form_->Items_Grid->get_column_by_id(id); }
    T_Logic enter(const char* id, int row, const char* value) {
        form_->Items_Grid->Set_astext(id, row, value);
        return col(id)->Validate_Cell(row);
    }
    // The item's row loaded, its offer moved to a new start, then processed.
    void change_start(const char* item, const char* from_date) {
        ASSERT_EQ(enter("ITEM_ID", 1, item), Logic_True);
        col("OFFER_FROM_DATE")->Get_Cell_Val(1).set_AsDate(from_date);
        form_->Do_Process(nullptr);
        std::string said;
        for (const std::string& text : messages_.texts) said += text + "\n";
        ASSERT_TRUE(messages_.last_holds("Operation Done Successfully")) << said;
    }

    Recorded_Messages messages_;
    plat::Owned<TP_DS_CHANGE_ITEM_OFFER> form_;
};

TEST_P(Item_Offer_Change_Test, ARowLoadsTheItemsOfferAndOpensCellsByThePrizeKinds) {
    ASSERT_EQ(enter("ITEM_ID", 1, "I14"), Logic_True);
    EXPECT_EQ(form_->Items_Grid->Get_astext("PRIZE_TYPE", 1), "1");
    EXPECT_EQ(form_->Items_Grid->Get_astext("PRIZE_ITEM_ID", 1), "INS");
    EXPECT_EQ(col("OFFER_ITEM_QTY")->Get_AsNum(1), 3);
    EXPECT_EQ(col("OFFER_INV_BP")->Get_AsNum(1), 50);
    EXPECT_EQ(col("OFFER_FROM_DATE")->Get_Cell_Val(1).AsDate(), "2024-01-01");

    struct Case {
        const char* kind;
        const char* kind2;
        const char* column;
        T_Logic open;
    };
    for (const Case& c :
         {Case{"1", "0", "PRIZE_ITEM_ID", Logic_True},
          Case{"1", "0", "PRIZE_DS_ITEM_CATEGORY", Logic_False},
          Case{"2", "0", "PRIZE_DS_ITEM_CATEGORY", Logic_True},
          Case{"2", "0", "PRIZE_ITEM_ID", Logic_False},
          Case{"0", "0", "OFFER_ITEM_QTY", Logic_False},
          Case{"0", "0", "PRIZE_ITEM_QTY", Logic_False},
          Case{"0", "0", "OFFER_INV_BP", Logic_False},
          Case{"0", "0", "OFFER_FROM_DATE", Logic_False},
          Case{"0", "1", "OFFER_TO_DATE", Logic_True}, Case{"0", "1", "PRIZE2_ITEM_ID", Logic_True},
          Case{"0", "1", "OFFER_ITEM_QTY", Logic_False},
          Case{"0", "2", "OFFER2_ITEM_QTY", Logic_True}}) {
        form_->Items_Grid->Set_astext("PRIZE_TYPE", 1, c.kind);
        form_->Items_Grid->Set_astext("PRIZE2_TYPE", 1, c.kind2);
        EXPECT_EQ(col(c.column)->PreValidate_Cell(1), c.open)
            << c.kind << "/" << c.kind2 << " " << c.column;
    }
    EXPECT_EQ(enter("ITEM_ID", 1, "NOITEM"), Logic_False);
}

// Each offer start is kept once: a first change keeps 2024-01-01, a second the new start; an item
// whose start is kept already is only updated.
TEST_P(Item_Offer_Change_Test, TheProcessKeepsEachOfferStartOnceThenUpdatesTheItem) {
    change_start("I14", "2024-07-01");
    EXPECT_EQ(count("DS_ITEM_OFFER_TBL",
                    "ITEM_ID='I14' AND FROM_DATE='2024-01-01' AND PRIZE_TYPE='1' AND "
                    "PRIZE_ITEM_ID='INS' AND OFFER_ITEM_QTY=3 AND OFFER_INV_BP=50 AND "
                    "TO_DATE='2024-06-30'"),
              1);
    EXPECT_EQ(count("ST_ITEM_TBL",
                    "ITEM_ID='I14' AND OFFER_FROM_DATE='2024-07-01' AND PRIZE_ITEM_ID='INS'"),
              1);
    EXPECT_EQ(form_->Items_Grid->Get_astext("ITEM_ID", 1), "");  // the form cleared itself

    change_start("I14", "2024-09-01");
    EXPECT_EQ(count("DS_ITEM_OFFER_TBL", "ITEM_ID='I14'"), 2);
    EXPECT_EQ(count("DS_ITEM_OFFER_TBL", "ITEM_ID='I14' AND FROM_DATE='2024-07-01'"), 1);

    // The history already holds the current start 2024-09-01: no further row.
    insert_row("DS_ITEM_OFFER_TBL", {{"ITEM_ID", "I14"}, {"FROM_DATE", "2024-09-01"}});
    change_start("I14", "2024-10-01");
    EXPECT_EQ(count("DS_ITEM_OFFER_TBL", "ITEM_ID='I14'"), 3);
    EXPECT_EQ(count("ST_ITEM_TBL", "ITEM_ID='I14' AND OFFER_FROM_DATE='2024-10-01'"), 1);

    // A process with no item in the grid changes nothing.
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_ITEM_OFFER_TBL"), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Offer_Change_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
