// Tests of the direct-selling document numbering on both databases: the module's document
// dictionaries registered, numbered under the branch prefix with and without the user prefix,
// a blank branch prefix turning the system prefix off, the numbers they then give, and the
// filter of a user's own documents.
#include "directsales/kernel/document_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ds_abs_inv.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

class Doc_Setup_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

// The dictionaries of the numbering table, in its order.
constexpr const char* Doc_Setup_Table_Dicts[] = {
    "ST_IN_SAL_VOU_ID",  "ST_IN_ST_VOU_ID",     "ST_OUT_ST_VOU_ID",
    "DS_DISTR_OFFER",    "AR_CASH_INV",         "AR_RET_CASH",
    "AR_CREDIT_INV",     "AR_RET_CREDIT",       "DS_CHANGE_INV",
    "DS_SHIP_HELD",      "DS_SHIP_UNHELD",      "DS_SHIP_WEIGHT",
    "DS_SHIP_VOID",      "AR_PAYMENT_RECEIPT",  "DS_PAY_FOR_DISTR",
    "DS_PAYMENT_ORDER",  "DS_DISTR_DEDUCTION",  "DS_CASHIER_DLV",
    "DS_CASH_SHIP",      "DS_SHIPMENT",         "DS_SHIPMENT_ADD_PACKING",
    "DS_SHIPMENT_DLV",   "DS_SHIPMENT_RET_DLV", "DS_STOCK_ISSUE_MULTI",
    "ST_OUT_SAL_VOU_ID", "SA_SA_ORDER",         "DS_CHANGE_SPONSOR_REQUEST",
    "DS_COMPENSATE",     "ST_DAM_VOU_ID"};

class Doc_Setup_Test : public test::DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        // The module's entries, registered as the program's start registers them.
        module_ = plat::Make<Doc_Setup_Module>(nullptr);
        module_->Module_Id = "SA";
        Add_Invoice_Dicts(*module_);
        Add_DS_Document_Dicts(*module_);
        ASSERT_EQ(Register_Module_Data("SA", *module_), 0);
        Set_Session_User_Id(sid_, "7");
        Get_SA_Params();  // loaded once here: its load sets the branch prefix
        DS_Branch_Prefix() = "01";
    }
    void TearDown() override {
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (module_ != nullptr) module_->Free();
        DS_Db_Test::TearDown();
    }
    O_Dict& dict(const char* id) {
        O_Dict* found = Get_Dict_By_Id(sid_, id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    static void user_in_cash_inv(const char* value) {
        Get_SA_Params().Param("DS_USER_IN_CASH_INV")->set_AsText(value);
    }

    Doc_Setup_Module* module_ = nullptr;
};

TEST_P(Doc_Setup_Test, TheTableNumbersEveryDocumentUnderTheBranchPrefix) {
    for (const char* id : Doc_Setup_Table_Dicts) ASSERT_NE(Get_Dict_By_Id(sid_, id), nullptr) << id;
    // The compensation document is registered with 10 characters on its table, widened below.
    EXPECT_EQ(dict("DS_COMPENSATE").Format().Length(), 10);
    EXPECT_EQ(dict("DS_COMPENSATE").master_Table_Info_Name(), "DS_COMPENSATE_TBL");
    // Shipment codes are searched in the shipment searches.
    EXPECT_EQ(dict("DS_SHIPMENT").FSearch, "S_DS_SHIPMENT");
    EXPECT_EQ(dict("DS_CASH_SHIP").FSearch, "S_DS_CASH_SHIP");
    user_in_cash_inv("1");
    Set_DS_Dicts_Numbering(sid_);
    Set_DS_Dicts_Numbering(sid_);  // each document form runs it again

    for (const char* id : Doc_Setup_Table_Dicts) {
        EXPECT_EQ(dict(id).F_Use_System_Prefix, Logic_True) << id;
        EXPECT_EQ(dict(id).F_System_Prefix, "01") << id;
    }
    struct Case {
        const char* id;
        int length;              // the code's length and its level 1
        bool user_prefix;        // the user's number in the code
        const char* navigation;  // the browsing filter
    };
    const Case cases[] = {
        {"AR_CASH_INV", 10, true, ""},
        {"AR_RET_CASH", 10, true, ""},
        {"AR_CREDIT_INV", 12, true, ""},
        {"DS_SHIP_WEIGHT", 12, true, "(USER_ID=\"7\")"},
        {"AR_PAYMENT_RECEIPT", 12, true, "(USER_ID=\"7\")"},
        {"DS_PAYMENT_ORDER", 14, false, ""},
        {"DS_CASHIER_DLV", 12, false, ""},
        {"DS_CHANGE_SPONSOR_REQUEST", 12, true, ""},
        {"DS_COMPENSATE", 12, true, ""},
    };
    for (const Case& c : cases) {
        const O_Dict& d = dict(c.id);
        EXPECT_EQ(d.Format().Length(), c.length) << c.id;
        EXPECT_EQ(d.Format().Level_Width(1), c.length) << c.id;
        // Width 0 keeps the dictionary's own format.
        const std::string_view own_format[] = {"DS_CASHIER_DLV", "DS_CHANGE_SPONSOR_REQUEST"};
        EXPECT_EQ(d.dont_adjust_text(), std::ranges::find(own_format, c.id) == std::end(own_format))
            << c.id;
        EXPECT_EQ(d.f_user_prefix == dupUser, c.user_prefix) << c.id;
        EXPECT_EQ(d.f_user_prefix_width, 4) << c.id;
        EXPECT_EQ(d.f_navigation_filter, c.navigation) << c.id;
    }
    EXPECT_EQ(dict("DS_PAYMENT_ORDER").F_Prefix_Dict_Id, "DS_DISTR");
    EXPECT_EQ(dict("DS_SHIPMENT").F_Prefix_Dict_Id, "");
    // The sales issue may use the sales voucher numbers, entered once.
    const Text_Lines& forms = dict("ST_OUT_SAL_VOU_ID").F_Modules_Forms;
    EXPECT_EQ(forms.text(), "SA,T_DS_SALES_ISSUE\r\n");
    EXPECT_EQ(dict("ST_OUT_SAL_VOU_ID").Module_Form_Id("SA"), "T_DS_SALES_ISSUE");
    EXPECT_EQ(dict("SA_SA_ORDER").F_prefix_for_auto_num, Logic_False);

    // A cash invoice's number: branch, user and serial (the invoices' format pads no zeros).
    std::string code;
    ASSERT_EQ(Create_Auto_Number(sid_, "SA", &dict("AR_CASH_INV"), code, "2026-03-14"), 0);
    EXPECT_EQ(code, "0100071");
    // A sponsor change request's: twelve characters, the serial padded with zeros.
    ASSERT_EQ(Create_Auto_Number(sid_, "SA", &dict("DS_CHANGE_SPONSOR_REQUEST"), code, ""), 0);
    EXPECT_EQ(code, "010007000001");
    // A cashier delivery's: twelve characters, no user prefix.
    ASSERT_EQ(Create_Auto_Number(sid_, "SA", &dict("DS_CASHIER_DLV"), code, ""), 0);
    EXPECT_EQ(code, "010000000001");
    // An unknown dictionary is left alone.
    Set_Dict_Numbering(sid_, "NO_SUCH_DICT", "", Logic_True, Logic_True, 12);
}

TEST_P(Doc_Setup_Test, WithoutTheCashParameterCashInvoicesCarryNoUserPrefix) {
    user_in_cash_inv("0");
    Set_DS_Dicts_Numbering(sid_);
    for (const char* id : {"AR_CASH_INV", "AR_RET_CASH"}) {
        EXPECT_EQ(dict(id).f_user_prefix, dupNone) << id;
        EXPECT_EQ(dict(id).Format().Length(), 10) << id;
    }
    EXPECT_EQ(dict("AR_CREDIT_INV").f_user_prefix, dupUser);
    std::string code;
    ASSERT_EQ(Create_Auto_Number(sid_, "SA", &dict("AR_CASH_INV"), code, "2026-03-14"), 0);
    EXPECT_EQ(code, "011");
}

TEST_P(Doc_Setup_Test, ABlankBranchPrefixTurnsTheSystemPrefixOffAndKeepsTheOldOne) {
    for (const char* id : Doc_Setup_Table_Dicts) dict(id).F_System_Prefix = "OLD";
    DS_Branch_Prefix() = "  ";
    Set_DS_Dicts_Numbering(sid_);
    for (const char* id : Doc_Setup_Table_Dicts) {
        EXPECT_EQ(dict(id).F_Use_System_Prefix, Logic_False) << id;
        EXPECT_EQ(dict(id).F_System_Prefix, "OLD") << id;
    }
}

TEST_P(Doc_Setup_Test, TheUserPrefixFilterFindsTheUsersOwnDocuments) {
    Set_DS_Dicts_Numbering(sid_);
    const O_Dict& credit = dict("AR_CREDIT_INV");
    for (const char* doc : {"0100070001", "0100070002", "0100080001", "0200070001"})
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CR"}, {"DOC_ID", doc}});
    const Text_Lines lines{"Select A.DOC_ID From &AR_INV_TBL A",
                           "Where " + User_Prefix_Filter("A.", credit), "Order By A.DOC_ID"};
    O_Data_Table rows;
    ASSERT_EQ(Sql_Lines_To_Data_Table(sid_, lines, rows), 0);
    ASSERT_EQ(rows.Rows_Count(), 2);
    EXPECT_EQ(rows.Get_Cell_AsText("DOC_ID", 0), "0100070001");
    EXPECT_EQ(rows.Get_Cell_AsText("DOC_ID", 1), "0100070002");
    EXPECT_EQ(User_Prefix_Filter_Plain(credit), User_Prefix_Filter("", credit));
    EXPECT_EQ(User_Prefix_Filter_Plain(credit).rfind("DOC_ID Like ", 0), 0u);
}

// The compensation's damage voucher counts only the damage vouchers: eight characters under the
// branch prefix (and the user's number with DS_USER_IN_INVOICE_ID), whatever longer numbers the
// other vouchers of the table carry.
TEST_P(Doc_Setup_Test, TheDamageVoucherIsNumberedWithinItsTypeUnderTheBranchPrefix) {
    for (const char* vou : {"010000000019", "0100000099"})
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", vou}});
    const struct Case {
        const char* user_in_invoice_id;
        const char* first;
        const char* second;
    } cases[] = {{"0", "01000001", "01000002"}, {"1", "01000701", "01000702"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.user_in_invoice_id);
        Get_SA_Params().Param("DS_USER_IN_INVOICE_ID")->set_AsText(k.user_in_invoice_id);
        dict("ST_DAM_VOU_ID").f_user_prefix = dupNone;
        Set_DS_Dicts_Numbering(sid_);
        O_Dict& damage = dict("ST_DAM_VOU_ID");
        std::string code;
        ASSERT_EQ(Create_Auto_Number(sid_, "SA", &damage, code, ""), 0);
        EXPECT_EQ(code, k.first);
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "ST_DA_DMG_O"}, {"VOU_ID", code}});
        ASSERT_EQ(Create_Auto_Number(sid_, "SA", &damage, code, ""), 0);
        EXPECT_EQ(code, k.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Doc_Setup_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
