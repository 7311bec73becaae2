// Offscreen tests of the bonus payment list on SQLite and MariaDB: a distributor paid 300 of 500
// gets a line of 200, 250 refused (20050), the month paid once refused at the save (20046); another
// distributor's line saved writes his row and the log; a distributor
// without a row (20047), a held one (20048 with its note), an empty list (-1235) and a month paid
// by another document (20046) are refused.
#include "bonus/desktop/pay_list_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/canvas.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Pay_List_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Pay_List_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Pay_List_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Set_DS_Dicts_Numbering(sid_);
        DS_Def_Srv_Center() = "1";
        Set_Message_Presenter(&messages_);
        net("D02", "500", "0", "");
        net("D03", "100", "1", "waiting for papers");
        net("D04", "150", "0", "");
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "OLD"},
                                            {"COUNTER", "1"},
                                            {"DISTR_ID", "D02"},
                                            {"BONUS_TYPE", "1"},
                                            {"PERIOD_DATE", "2026-02-01"},
                                            {"PAID_AMOUNT", "300"},
                                            {"SL_LOC_ID", "40"},
                                            {"DOC_DATE", "2026-03-05"}});
    }
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        DS_Fixture_Test::TearDown();
    }
    void net(const char* distr, const char* amount, const char* status, const char* note) {
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", distr},
                                                    {"BONUS_TYPE", "1"},
                                                    {"PERIOD_DATE", "2026-02-01"},
                                                    {"EXP_DATE", "2099-12-31"},
                                                    {"TRANS_STATUS", status},
                                                    {"TRANS_AMOUNT", amount},
                                                    {"ANAME", note}});
    }
    TT_DS_PAY_FOR_DISTR& open_form() {
        Get_SA_Params().Load_Parameters();
        form_.reset(plat::Make<TT_DS_PAY_FOR_DISTR>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->force_Start_Form();
        form_->MONTH_DATE->set_AsDate("2026-02-01");
        form_->MONTH_DATEChange(nullptr);
        return *form_;
    }
    T_Logic line(int row, const char* distr) {
        O_Grid& grid = *form_->DISTR_GRID;
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        grid.Set_astext("DISTR_ID", row, distr);
        return grid.get_column_by_id("DISTR_ID")->force_Validate_Cell(row);
    }
    T_Logic amount(int row, const char* value) {
        form_->DISTR_GRID->Set_astext("PAID_AMOUNT", row, value);
        return form_->DISTR_GRID->get_column_by_id("PAID_AMOUNT")->force_Validate_Cell(row);
    }
    std::string cell(const char* column, int row) {
        return Trim_Text(form_->DISTR_GRID->Get_astext(column, row));
    }
    bool told(const char* number) {
        bool found = false;
        for (const std::string& text : messages_.texts) found |= text.find(number) != text.npos;
        messages_.texts.clear();
        return found;
    }

    plat::Owned<TT_DS_PAY_FOR_DISTR> form_;
    Pay_List_Documents* documents_ = nullptr;
    Recorded_Messages messages_;
};

TEST_P(Pay_List_Form_Test, ALinePaysTheBalanceAndRefusesMore) {
    TT_DS_PAY_FOR_DISTR& form = open_form();
    ASSERT_EQ(line(1, "D02"), Logic_True);
    EXPECT_EQ(cell("MONTH_NET_BONUS", 1), "500");
    EXPECT_EQ(cell("PAID_MONTH_NET_BONUS", 1), "300");
    EXPECT_EQ(cell("BONUS_BALANCE", 1), "200");
    EXPECT_EQ(cell("PAID_AMOUNT", 1), "200");
    EXPECT_EQ(amount(1, "250"), Logic_False);
    EXPECT_TRUE(told("20050"));
    // The month is paid already: a second payment of it is refused at the save.
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_TRUE(told("20046"));
    form.DISTR_GRID->Force_Delete_Row(1);
    ASSERT_EQ(line(1, "D04"), Logic_True);
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    const std::string id = Trim_Text(form.Ctrl("DS_PAY_FOR_DISTR")->AsText());
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR='" + id +
                                                "' AND DISTR_ID='D04' AND PAID_AMOUNT=150 AND "
                                                "PREV_PAID=0 AND MONTH_BONUS=150 AND "
                                                "DETAILED='N' AND PERIOD_DATE='2026-02-01'"),
              1);
    std::ifstream log(Get_Session_Path(sid_) + "PAY2DISTR.log");
    std::vector<std::string> lines;
    for (std::string text; std::getline(log, text);) lines.push_back(text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "    Distr id = D04  [150]");
    EXPECT_EQ(lines.back(), std::string(100, '-'));
}

TEST_P(Pay_List_Form_Test, MissingHeldEmptyAndPaidElsewhereAreRefused) {
    TT_DS_PAY_FOR_DISTR& form = open_form();
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_TRUE(told("1235"));
    EXPECT_EQ(line(1, "D05"), Logic_False);
    EXPECT_TRUE(told("20047"));
    EXPECT_EQ(line(1, "D03"), Logic_False);
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_NE(messages_.texts.back().find("waiting for papers"), std::string::npos);
    EXPECT_TRUE(told("20048"));
    ASSERT_EQ(line(1, "D04"), Logic_True);
    // Another counter pays the month meanwhile.
    insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "OTHER"},
                                        {"COUNTER", "1"},
                                        {"DISTR_ID", "D04"},
                                        {"BONUS_TYPE", "1"},
                                        {"PERIOD_DATE", "2026-02-01"},
                                        {"PAID_AMOUNT", "200"}});
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_TRUE(told("20046"));
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DISTR_ID='D04'"), 1);
}

// Entering the grid validates its empty first line, whose distributor code column shows zeros:
// that names no distributor, so nothing is refused.
TEST_P(Pay_List_Form_Test, AnEmptyLineNamesNoDistributor) {
    O_Column* distr = open_form().DISTR_GRID->get_column_by_id("DISTR_ID");
    distr->Format().set_Pad_Zero(Logic_True);
    distr->set_SizeInChar(6);
    EXPECT_EQ(line(1, ""), Logic_True);
    EXPECT_FALSE(told("20047"));
}

// Each shown column is as wide as the wider of its captions in its header's font.
TEST_P(Pay_List_Form_Test, ColumnsShowTheirCaptionsWhole) {
    O_Grid& grid = *open_form().DISTR_GRID;
    plat::Canvas measure;
    for (const char* id : {"COUNTER", "PAID_MONTH_NET_BONUS", "BONUS_BALANCE",
                           "PAID_SERVICE_CENTER_NAME", "TAX_RET_AMOUNT"}) {
        O_Column* col = grid.get_column_by_id(id);
        if (col->Is_Hidden() == Logic_True) continue;
        measure.font = grid.Col_Header_Font(col);
        for (T_Language language : {ARABIC, LATIN})
            EXPECT_GT(col->Col_Width(), measure.Text_Width(col->Ctrl_Caption(language)))
                << id << " " << col->Ctrl_Caption(language);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Pay_List_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
