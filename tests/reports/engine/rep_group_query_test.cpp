// A group that runs its own query: the table's rows print once per accepted row of it, the
// table's query taking that row's fields as bound parameters, and the group's query taking the
// report's parameter fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/query.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"

namespace qzv {
namespace {

// Three rows over two group values, written without a table so that both dialects read them.
constexpr const char* grp_rows =
    "(SELECT 'A1' AS GRP, 'C1' AS CODE, 1 AS AMT UNION ALL SELECT 'A2', 'C2', 2 "
    "UNION ALL SELECT 'A2', 'C3', 4) X";

class Rep_Group_Query_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report_->set_ReportWidth(600);
        report_->set_ReportHeight(400);
        report_->set_Language(LATIN);
        report_->set_Create_Language(LATIN);
        report_->set_report_device(pdScreen);
        rows_.set_db_info(Get_Sys_DB_Info(sid_));
        rows_.set_SQL(Text_Lines({"SELECT X.CODE, X.AMT", std::string("FROM ") + grp_rows,
                                  "WHERE X.GRP = ##GRP", "ORDER BY X.CODE"}));
        groups_.set_db_info(Get_Sys_DB_Info(sid_));
        groups_.set_SQL(Text_Lines({"SELECT DISTINCT X.GRP", std::string("FROM ") + grp_rows,
                                    "WHERE X.GRP >= ##FROM_GRP", "ORDER BY X.GRP"}));
        table_ = plat::Make<o_rep_table>(report_.get());
        table_->Query = &rows_;
        table_->set_Row_Height(20);
        table_->Group_Footer_Draw = Logic_True;
        code_ = plat::Make<O_Rep_ID_Column>(table_);
        code_->set_Id("CODE");
        code_->set_Fld_Name("CODE");
        code_->set_Width(80);
        table_->Add_Column(code_);
        amount_ = plat::Make<O_Rep_Num_Column>(table_);
        amount_->set_Id("AMT");
        amount_->set_Fld_Name("AMT");
        amount_->set_Width(60);
        amount_->order = 2;
        amount_->make_column_summed();
        table_->Add_Column(amount_);
        group_ = plat::Make<O_Rep_Group>(table_);
        group_->Fld_Name_Latin = group_->Fld_Name_Arab = "GRP";
        group_->Footer_Draw = Logic_True;
        group_->Query = &groups_;
    }
    void TearDown() override {
        report_.reset();
        rows_holder_.reset();
        groups_holder_.reset();
        Db_Test::TearDown();
    }
    // Headers (H), code cells (D), group totals (F) and the report total (T), in order.
    std::vector<std::string> print() {
        report_->Clear_Pages();
        report_->Init_Local_PageCount();
        report_->AddPage();
        table_->Print_Table(table_->Table_Top());
        std::vector<std::string> seen;
        for (const test::Recorded_Element& e : test::Recorded(*report_)) {
            if (e.is_line) continue;
            if (e.kind == epGroupHeader) seen.push_back("H" + e.latin);
            if (e.kind == epColumnData && e.element->Parent_Item == code_ &&
                e.element->Element_Type() != etElement)
                seen.push_back("D" + e.arabic);
            if (e.kind == epGroupFooter && e.element->Parent_Item == amount_)
                seen.push_back("F" + e.arabic);
            if (e.kind == epColumnFooter && e.element->Parent_Item == amount_)
                seen.push_back("T" + e.arabic);
        }
        return seen;
    }

    plat::Owned<O_Report> report_;
    // Fields live until the startup ends: the queries go before it.
    std::unique_ptr<O_Query> rows_holder_ = std::make_unique<O_Query>();
    std::unique_ptr<O_Query> groups_holder_ = std::make_unique<O_Query>();
    O_Query& rows_ = *rows_holder_;
    O_Query& groups_ = *groups_holder_;
    o_rep_table* table_ = nullptr;
    O_Rep_ID_Column* code_ = nullptr;
    O_Rep_Num_Column* amount_ = nullptr;
    O_Rep_Group* group_ = nullptr;
};

TEST_P(Rep_Group_Query_Db, TableRowsPrintOncePerRowOfTheGroupQuery) {
    // The report's parameter reaches the group's query bound, a quote and all.
    std::string from = "A";
    report_->Fill_Query_Params = [&](T_Language, O_Flds& params) {
        params.put_text("FROM_GRP", from);
    };
    EXPECT_EQ(print(), (std::vector<std::string>{"H - A1", "DC1", "F1", "H - A2", "DC2", "DC3",
                                                 "F6", "T7"}));
    from = "A2";
    EXPECT_EQ(print(), (std::vector<std::string>{"H - A2", "DC2", "DC3", "F6", "T6"}));
    from = "A' OR '1'='1";
    EXPECT_EQ(print(),
              (std::vector<std::string>{"H - A1", "DC1", "F1", "H - A2", "DC2", "DC3", "F6", "T7"}))
        << "a bound text compares as text; 'A'' OR...' sorts after 'A' and before 'A1'";

    // The group's own parameters win; its filter drops a row of its query.
    group_->OnAssign_Query_Flds = [](O_Rep_Group&, O_Flds& params) {
        params.put_text("FROM_GRP", "");
    };
    group_->OnFilter = [](O_Query& q, T_Logic& ok) { ok = Bool_To_Logic(q.AsText("GRP") != "A1"); };
    EXPECT_EQ(print(), (std::vector<std::string>{"H - A2", "DC2", "DC3", "F6", "T6"}));

    // A hidden group opens nothing: the rows print once, without a header.
    group_->Hide_Item();
    table_->Query->Query_Flds().put_text("GRP", "A1");
    EXPECT_EQ(print(), (std::vector<std::string>{"DC1", "T1"}));
    EXPECT_FALSE(groups_.Active());
}

TEST_P(Rep_Group_Query_Db, AStoppedReportEndsTheGroupLoop) {
    report_->Fill_Query_Params = [](T_Language, O_Flds& params) {
        params.put_text("FROM_GRP", "");
    };
    int headers = 0;
    group_->After_Print_Header = [&] {
        ++headers;
        report_->Stop_Requested = true;
    };
    print();
    EXPECT_EQ(headers, 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Rep_Group_Query_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
