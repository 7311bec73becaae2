// Tests of the journal voucher and its types on SQLite and MariaDB: the type's names, numbering
// dictionary and menu entry; the voucher's balance with its rounding correction, merging of like
// lines, income analysis, debit lines first, numbering per type and the currency rule, and the
// preview tables.
#include "stock/gl_jvr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_settings.h"
#include "tests/stock/gl_ledger_fixture.h"

namespace qzv::test {
namespace {

class GL_Jvr_Test : public Ledger_Test {};

TEST_P(GL_Jvr_Test, ATypeRegistersItsNumberingAndMenuForItsCompanyOnly) {
    EXPECT_EQ(count("JVR_TYPE_TBL", "JVR_TYPE='SHP' AND ANAME='Type SHP'"), 1);
    EXPECT_EQ(count("S_DICT_TBL", "DICT_ID='JVR_SHP' AND COMP_ID='001'"), 1);
    EXPECT_EQ(count("S_MENU_TBL",
                    "MENU_ID='JVR_SHP' AND COMP_ID='001' AND FATHER_ID='JVR' AND "
                    "FORM_PARAM='JVR_TYPE;SHP' AND DICT_ID='JVR_SHP' AND "
                    "ACCESSTYPE='READWRITE'"),
              1);
    // The short names take the names when empty, and give them back when the names are cleared.
    auto* type = make<GL_Test_Type>();
    type->set_prop_astext("JVR_TYPE_ID", "SHP");
    ASSERT_EQ(type->Disk2Class_By_Key(), Logic_True);
    EXPECT_EQ(type->get_prop_astext("ASHORT"), "Type SHP");
    type->set_prop_astext("ANAME", "");
    ASSERT_EQ(type->Save2Disk(), 0);
    EXPECT_EQ(count("JVR_TYPE_TBL", "JVR_TYPE='SHP' AND ANAME='Type SHP'"), 1);

    insert_row("S_MENU_TBL", {{"MENU_ID", "JVR_SHP"}, {"COMP_ID", "002"}});
    ASSERT_EQ(type->Del_From_Disk(), 0);
    EXPECT_EQ(count("S_DICT_TBL", "DICT_ID='JVR_SHP'"), 0);
    EXPECT_EQ(count("S_MENU_TBL", "MENU_ID='JVR_SHP'"), 1);
    EXPECT_EQ(count("S_MENU_TBL", "MENU_ID='JVR_SHP' AND COMP_ID='002'"), 1);
}

// The lines are given as (account, debit, credit); the save's answer and the stored lines.
TEST_P(GL_Jvr_Test, AVoucherIsSavedOnlyBalancedWithItsDebitLinesFirst) {
    struct Line {
        const char* account;
        long double debit, credit;
    };
    const struct Case {
        const char* name;
        std::vector<Line> lines;
        int result;
        const char* stored;
    } cases[] = {
        {"balanced", {{"1101", 100, 0}, {"1202", 0, 100}}, 0, "1101 100 0;1202 0 100;"},
        {"a cent absorbed by the first debit",
         {{"1101", 100, 0}, {"1202", 0, 100.01L}},
         0,
         "1101 100.01 0;1202 0 100.01;"},
        {"a cent absorbed by the first credit",
         {{"1202", 0, 100}, {"1101", 100.02L, 0}},
         0,
         "1101 100.02 0;1202 0 100.02;"},
        {"three cents refused", {{"1101", 100, 0}, {"1202", 0, 100.03L}}, -1054, ""},
        {"a credit saved after two debits",
         {{"1202", 0, 30}, {"1101", 10, 0}, {"4101", 20, 0}},
         0,
         "1101 10 0;4101 20 0;1202 0 30;"},
    };
    for (const Case& c : cases) {
        outside_.execute("DELETE FROM " + phys("TRANSACTION_TBL"));
        auto* jv = voucher();
        for (const Line& l : c.lines) line(*jv, l.account, l.debit, l.credit);
        EXPECT_EQ(jv->Save2Disk(), c.result) << c.name;
        EXPECT_EQ(stored_lines(), c.stored) << c.name;
    }
    // Numbered within the type, in the period of module "GL", with the header's date on lines.
    EXPECT_EQ(count("JVR_HEADER_TBL", "JVR_TYPE='SHP' AND TRANS_NO='00000001'"), 1);
    EXPECT_EQ(count("JVR_HEADER_TBL"), 4);
    EXPECT_EQ(count("TRANSACTION_TBL",
                    "TRANS_DATE='2026-03-31' AND MODULE_ID='SA' AND "
                    "TRANS_NO='00000004' AND COUNTER='0003'"),
              1);
}

TEST_P(GL_Jvr_Test, LikeLinesMergeAndEvenLinesGo) {
    auto* jv = voucher();
    line(*jv, "1101", 50, 0);
    line(*jv, "1202", 0, 80);
    line(*jv, "1101", 30, 0);
    line(*jv, "1101", 0, 20);
    line(*jv, "4101", 5, 5);
    line(*jv, "1202", 20, 0);
    jv->OPTIMIZE();
    ASSERT_EQ(jv->Lines().Rows_Count(), 2);
    EXPECT_EQ(jv->Lines().Get_Col("DEBIT")->Get_AsNum(0), 60);
    EXPECT_EQ(jv->Lines().Get_Col("CREDIT")->Get_AsNum(0), 0);
    EXPECT_EQ(jv->Lines().Get_Col("CREDIT")->Get_AsNum(1), 60);
    // Lines of another cost centre are not alike.
    auto* other = voucher();
    line(*other, "1101", 50, 0, "CC1");
    line(*other, "1101", 30, 0, "CC2");
    other->OPTIMIZE_debit();
    EXPECT_EQ(other->Lines().Rows_Count(), 2);
}

// With the income analysis on, only lines of group-2 and group-3 accounts keep their cost
// centres; with it off every line keeps its own.
TEST_P(GL_Jvr_Test, IncomeAnalysisKeepsCostCentresOnIncomeAccountsOnly) {
    for (const char* on : {"0", "1"}) {
        SCOPED_TRACE(on);
        DS_Module_State_End();  // the shared ledger parameters read again
        outside_.execute("DELETE FROM " + phys("S_PARAM_TBL") +
                         " WHERE PARAM_ID='GL_ANALYSIS_FOR_INCOME'");
        param("GL_ANALYSIS_FOR_INCOME", "NO", on);
        outside_.execute("DELETE FROM " + phys("TRANSACTION_TBL"));
        auto* jv = voucher();
        line(*jv, "2101", 10, 0, "CC1");
        line(*jv, "2101", 20, 0, "CC2");
        line(*jv, "1202", 0, 30, "CC3");
        ASSERT_EQ(jv->Save2Disk(), 0);
        EXPECT_EQ(stored_lines(), std::string(on) == "1"
                                      ? "2101 10 0 CC1;2101 20 0 CC2;1202 0 30;"
                                      : "2101 10 0 CC1;2101 20 0 CC2;1202 0 30 CC3;");
    }
}

// A type that accepts no currencies refuses a currency line; in preview the voucher is marked
// and stored in the preview tables under the program instance's id, as an unbalanced one is.
TEST_P(GL_Jvr_Test, ACurrencyLineIsRefusedByATypeWithoutCurrenciesAndMarkedInPreview) {
    ASSERT_EQ(save_type("NOC", "0", "CC9"), 0);
    auto* jv = voucher();
    jv->Type_Prop().set_AsText("NOC");
    jv->set_prop_astext("LNAME", "Test");
    line(*jv, "1101", 10, 0, "", "USD");
    line(*jv, "1202", 0, 10);
    EXPECT_EQ(jv->Save2Disk(), -1054);
    EXPECT_EQ(count("JVR_HEADER_TBL"), 0);

    jv->set_Preview(Logic_True);
    ASSERT_EQ(jv->Save2Disk(), 0);
    EXPECT_EQ(count("JVR_HEADER_TBL"), 0);
    EXPECT_EQ(count("JVR_HEADER_PREVIEW_TBL",
                    "LNAME='%JV Not For Cuur%Test' AND JVR_SOURCE='" + Instance_Id() + "'"),
              1);
    // The type's cost centre is given to the lines up to the one that breaks its rule.
    EXPECT_EQ(stored_lines("TRANSACTION_PREVIEW_TBL"), "1101 10 0 CC9;1202 0 10;");

    auto* unbalanced = voucher();
    unbalanced->set_Preview(Logic_True);
    unbalanced->set_prop_astext("LNAME", "Off");
    line(*unbalanced, "1101", 10, 0);
    ASSERT_EQ(unbalanced->Save2Disk(), 0);
    EXPECT_EQ(count("JVR_HEADER_PREVIEW_TBL", "LNAME='*Not Balanced*Off'"), 1);
}

TEST_P(GL_Jvr_Test, PostingMarksHeaderAndLinesAndUnpostingSparesAConsolidatedVoucher) {
    auto* jv = voucher();
    line(*jv, "1101", 10, 0);
    line(*jv, "1202", 0, 10);
    ASSERT_EQ(jv->Save2Disk(), 0);
    EXPECT_EQ(jv->Post(), 0);
    EXPECT_EQ(count("JVR_HEADER_TBL", "POSTED='1'"), 1);
    EXPECT_EQ(count("TRANSACTION_TBL", "POSTED='1'"), 2);
    jv->set_IS_CONSALIDATED_BEFORE(Logic_True);
    jv->UnPost();
    EXPECT_EQ(jv->Is_Posted_before(), Logic_True);
    jv->set_IS_CONSALIDATED_BEFORE(Logic_False);
    jv->UnPost();
    EXPECT_EQ(count("JVR_HEADER_TBL", "POSTED='0'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, GL_Jvr_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
