// The removal of old invoices opened offscreen by its id on SQLite and MariaDB: it starts with
// the sales parameters' service centre, windows of 60 days and the other centres' removal on; a
// run compacts the centre's history with every step committed on its own and says it is done.
#include "stock/desktop/remove_invoices_form.h"

#include <gtest/gtest.h>

#include "core/text_basics.h"
#include "tests/stock/desktop/stock_forms_fixture.h"
#include "ui/controls/check_box.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"

namespace qzv::test {
namespace {

class Remove_Invoices_Form_Test : public Stock_Forms_Test {};

TEST_P(Remove_Invoices_Form_Test, ARunCompactsTheCentresHistoryWindowByWindow) {
    insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CA"},
                              {"DOC_ID", "X1"},
                              {"DOC_DATE", "2020-02-01"},
                              {"SL_LOC_ID", "40"},
                              {"VOID", "0"}});
    plat::Owned<TP_DS_REMOVE_INVOICES> form(
        open_by_id<TP_DS_REMOVE_INVOICES>("P_DS_REMOVE_INVOICES"));
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(Trim_Text(form->LOC_ID->AsText()), "1");
    EXPECT_EQ(Trim_Text(form->LOC_NAME_DISPLAY->AsText()), "Centre One");
    EXPECT_EQ(form->DIVIDED_DAYS->AsNum(), 60);
    EXPECT_TRUE(form->REMOVE_OTHER_BRANCHES_INV->Checked());
    form->TO_DATE->set_AsDate("2020-12-31");
    messages_.texts.clear();
    form->Do_Process(form.get());
    EXPECT_EQ(form->Windows_Run(), 1);
    EXPECT_TRUE(form->Failures().empty());
    EXPECT_EQ(Trim_Text(form->RUN_FROM_DATE->AsText()), "2020-02-01");
    EXPECT_EQ(count("AR_INV_TBL"), 0);
    bool done = false;
    for (const std::string& text : messages_.texts)
        done = done || text.find("Operation Done Successfully") != std::string::npos;
    EXPECT_TRUE(done) << ::testing::PrintToString(messages_.texts);
    EXPECT_EQ(Inv_Removal_Failures_Text({{{"2020-01-01", "2020-03-01"}, -1}}, false),
              "Period not done from 2020-01-01 to 2020-03-01 (-1)");
}

INSTANTIATE_TEST_SUITE_P(Backends, Remove_Invoices_Form_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
