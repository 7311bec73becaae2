// Offscreen tests of the bonus adjustment forms on SQLite and MariaDB, each loading a small
// workbook: a heading row is dropped and a short id padded; the preview leaves out an unknown
// distributor, the apply leaves him out too and lists him; a second press adds nothing again;
// "Save with loading" applies at once; MODIFY always filters the type, STOP and REMOVE with
// "ALL" take every type of the month; an unreadable workbook loads nothing.
#include "directsales/desktop/bonus_adjust_forms.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "platform/gui/class_registry.h"
#include "platform/office/xlsx_writer.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/date_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

namespace fs = std::filesystem;

class Bonus_Adjust_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Set_Message_Presenter(&messages_);
        distr("000123", "D01", "1", 2, 4, "0100101004");
        distr("000456", "D01", "1", 2, 5, "0100101005");
        sheet_ = fs::temp_directory_path() /
                 ("bonus_adjust_" + std::to_string(::getpid()) + "_" + GetParam() + ".xlsx");
    }
    void TearDown() override {
        form_.reset();
        fs::remove(sheet_);
        Set_Message_Presenter(nullptr);
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    void open(const char* class_name, const char* type) {
        Register_DS_Forms();
        form_.reset(dynamic_cast<TP_DS_DISTR_BONUS_ADJUST*>(
            plat::Class_Registry::Global().Create(class_name, nullptr)));
        ASSERT_NE(form_.get(), nullptr) << class_name;
        form_->set_session_id(sid_);
        form_->BONUS_MONTH->set_AsDate("2024-03-15");
        form_->BONUS_TYPE->set_Selected_Item(-1);
        form_->BONUS_TYPE->set_AsText(type);
    }
    // Cells of the first worksheet; a text starting with "#" is written as a number.
    void write_sheet(const std::vector<std::vector<std::string>>& rows) {
        plat::Xlsx_Writer sheet(sheet_.string());
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const std::string& v = rows[r][c];
                const int row = static_cast<int>(r) + 1, col = static_cast<int>(c) + 1;
                if (v[0] == '#')
                    ASSERT_TRUE(sheet.write_number(row, col, std::stod(v.substr(1))));
                else
                    ASSERT_TRUE(sheet.write_text(row, col, v));
            }
        ASSERT_TRUE(sheet.save()) << sheet.error();
    }
    void bonus(const char* distr_id, const char* period, const char* type, const char* amount) {
        insert_row("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", {{"DISTR_ID", distr_id},
                                                         {"PERIOD_DATE", period},
                                                         {"BONUS_TYPE", type},
                                                         {"TRANS_AMOUNT", amount},
                                                         {"BONUS_AMOUNT", amount},
                                                         {"TRANS_STATUS", "0"}});
    }
    bool said(const std::string& text) const {
        for (const std::string& t : messages_.texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }

    Recorded_Messages messages_;
    plat::Owned<TP_DS_DISTR_BONUS_ADJUST> form_;
    fs::path sheet_;
};

// A heading row, a short id and an unknown distributor: the preview shows the known one; the
// process inserts his bonus only, lists the unknown one, and a second press inserts nothing.
TEST_P(Bonus_Adjust_Test, AnAddedBonusIsInsertedOnceForKnownDistributors) {
    write_sheet(
        {{"DISTR_ID", "BONUS_AMOUNT", "NOTES"}, {"123", "#250", "gift"}, {"999", "#10", "nobody"}});
    open("TP_DS_DISTR_BONUS_ADD", "1");
    form_->EXP_DATE->set_AsDate("2024-06-30");
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    EXPECT_TRUE(messages_.last_holds("Successfull Loading"));
    ASSERT_EQ(form_->Loaded().Rows_Count(), 2);
    EXPECT_EQ(form_->Loaded().Get_Text("DISTR_ID", 0), "000123");
    EXPECT_EQ(form_->DATA_GRID->Get_astext("DISTR_ID", 1), "000123");
    for (int row = 2; row <= form_->DATA_GRID->Row_Count(); ++row)
        EXPECT_NE(form_->DATA_GRID->Get_astext("DISTR_ID", row), "000999");

    form_->Do_Process(nullptr);
    EXPECT_TRUE(said("000999"));
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL"), 1);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL",
                    "DISTR_ID='000123' AND PERIOD_DATE='2024-03-01' AND BONUS_TYPE='1' AND "
                    "TRANS_AMOUNT=250 AND BONUS_AMOUNT=250 AND TRANS_STATUS='0' AND "
                    "ANAME='gift' AND EXP_DATE='2024-06-30'"),
              1);
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL"), 1);
}

TEST_P(Bonus_Adjust_Test, SaveWithLoadingAppliesAtOnce) {
    write_sheet({{"123", "#75", "at once"}});
    open("TP_DS_DISTR_BONUS_ADD", "2");
    form_->SAVE_WITH_LOADING->set_Checked(true);
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL",
                    "DISTR_ID='000123' AND BONUS_TYPE='2' AND BONUS_AMOUNT=75"),
              1);
    EXPECT_EQ(form_->Loaded().Rows_Count(), 0);
}

// MODIFY with no type chosen changes only the rows without a type; with "1" only type 1.
TEST_P(Bonus_Adjust_Test, ModifyAlwaysFiltersTheBonusType) {
    bonus("000123", "2024-03-01", "", "10");
    bonus("000123", "2024-03-01", "1", "20");
    write_sheet({{"DISTR_ID", "BONUS_AMOUNT"}, {"123", "#99"}});
    open("TP_DS_DISTR_BONUS_MODIFY", "");
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "BONUS_AMOUNT=99 AND TRANS_AMOUNT=99"), 1);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "BONUS_TYPE='1' AND BONUS_AMOUNT=20"), 1);

    open("TP_DS_DISTR_BONUS_MODIFY", "1");
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "BONUS_AMOUNT=99"), 2);
}

// STOP with "ALL" stops every type of the month with the reason; with "2" only the title bonus.
TEST_P(Bonus_Adjust_Test, StopWithAllTakesEveryTypeOfTheMonth) {
    bonus("000123", "2024-03-01", "1", "10");
    bonus("000123", "2024-03-01", "2", "20");
    bonus("000123", "2024-04-01", "1", "30");
    bonus("000456", "2024-03-01", "1", "40");
    write_sheet({{"123", "left"}});
    open("TP_DS_DISTR_BONUS_STOP", "2");
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "TRANS_STATUS='1'"), 1);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "BONUS_TYPE='2' AND ANAME='left'"), 1);

    open("TP_DS_DISTR_BONUS_STOP", "0");
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL",
                    "TRANS_STATUS='1' AND DISTR_ID='000123' AND PERIOD_DATE='2024-03-01'"),
              2);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "TRANS_STATUS='1'"), 2);
}

// REMOVE deletes the listed distributors' rows of the month in one statement; "ALL" takes every
// type; a sheet holding only a heading removes nothing.
TEST_P(Bonus_Adjust_Test, RemoveDeletesTheListedRowsOfTheMonth) {
    bonus("000123", "2024-03-01", "1", "10");
    bonus("000123", "2024-03-01", "2", "20");
    bonus("000456", "2024-03-01", "1", "30");
    bonus("000123", "2024-04-01", "1", "40");
    write_sheet({{"DISTR_ID"}});
    open("TP_DS_DISTR_BONUS_REMOVE", "0");
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL"), 4);

    write_sheet({{"123"}, {"456"}});
    open("TP_DS_DISTR_BONUS_REMOVE", "1");
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL"), 2);

    write_sheet({{"123"}});
    open("TP_DS_DISTR_BONUS_REMOVE", "0");
    ASSERT_EQ(form_->Load_File(sheet_.string()), 0);
    form_->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL"), 1);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "PERIOD_DATE='2024-04-01'"), 1);
}

TEST_P(Bonus_Adjust_Test, AnUnreadableWorkbookLoadsNothing) {
    open("TP_DS_DISTR_BONUS_ADD", "1");
    EXPECT_NE(form_->Load_File((sheet_.parent_path() / "no_such_book.xlsx").string()), 0);
    EXPECT_TRUE(said("Not Successfull Loading"));
    EXPECT_EQ(form_->Loaded().Rows_Count(), 0);
}

// The month starts as the current one, and a clear brings it back.
TEST_P(Bonus_Adjust_Test, TheMonthStartsAsTheCurrentOne) {
    Register_DS_Forms();
    form_.reset(dynamic_cast<TP_DS_DISTR_BONUS_ADJUST*>(
        plat::Class_Registry::Global().Create("TP_DS_DISTR_BONUS_ADD", nullptr)));
    ASSERT_NE(form_.get(), nullptr);
    form_->set_session_id(sid_);
    form_->set_release_On_Close(false);
    form_->Start_Form(form_.get());
    const std::string month = Today_Date_Text().substr(0, 7);
    EXPECT_EQ(form_->BONUS_MONTH->AsDate().substr(0, 7), month);
    form_->BONUS_MONTH->set_AsDate("2024-03-15");
    form_->Do_Clear_Form();
    EXPECT_EQ(form_->BONUS_MONTH->AsDate().substr(0, 7), month);
}

INSTANTIATE_TEST_SUITE_P(Backends, Bonus_Adjust_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
