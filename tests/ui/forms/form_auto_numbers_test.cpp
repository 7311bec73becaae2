// Tests of the automatic numbers and code levels of the dictionary-driven form on SQLite: a
// document numbered by year behind a system prefix and a zero-padded branch code, a drawn number
// that is stored already, the system prefix a new key must carry, and the summary father a
// levelled code needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

class Form_Numbers : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        make_module_tables(module_, "FA", {std::begin(tables_), std::end(tables_)});
        if (HasFatalFailure()) return;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter_);
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Master_Table_Info(Table_Info_By_Name("T_DOC_TBL"));
        form_->set_Default_Events(Logic_True);
    }
    void TearDown() override {
        form_.reset();
        dicts_.clear();
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Set_Session_Error_No(sid_, 0);
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        if (outside_.connected())
            for (const T_System_Table* table : tables_)
                outside_.execute("DROP TABLE IF EXISTS " + phys(table->Name));
        module_.reset();
        Db_Test::TearDown();
    }

    O_Dict* dict(const char* id, const char* key_field, const char* table, int length) {
        dicts_.push_back(New_Dict(id));
        O_Dict* d = dicts_.back().get();
        d->f_session_id = sid_;
        d->set_Fld_Names_Arab(key_field);
        if (table != nullptr) d->set_Master_Table_Info(Table_Info_By_Name(table));
        d->Format().set_Length(length);
        d->Format().set_Pad_Zero(Logic_True);
        return d;
    }
    test::Test_Control* control(const char* field, O_Dict* bound) {
        auto* c = plat::Make<test::Test_Control>(form_.get());
        c->set_Parent(form_.get());
        c->set_Name(std::string("C_") + field);
        c->set_Fld_Name(field);
        c->set_Saved2Disk(true);
        if (bound != nullptr) {
            c->set_Dict_ID(bound->Id());
            c->bind(bound);
        }
        return c;
    }

    static inline const T_System_Table docs_table{
        "T_DOC_TBL",
        SYS_DB_TYPE,
        "AN",
        {"DOC_NO;C;20", "BRANCH;C;3", "DOC_DATE;C;10", "S_PARAM;M", "IS_TEMPLATE;L"},
        {"DOC_NO"}};
    // The numbers of another book: a number drawn from it may be stored in T_DOC_TBL already.
    static inline const T_System_Table other_docs_table{
        "T_DOC_OTHER_TBL", SYS_DB_TYPE, "AO", {"DOC_NO;C;20"}, {"DOC_NO"}};
    static inline const T_System_Table accounts_table{
        "T_ACC_TBL", SYS_DB_TYPE, "AL", {"ACC_NO;C;20", "DETAILED;L"}, {"ACC_NO"}};
    static inline const T_System_Table plain_accounts_table{
        "T_ACC_PLAIN_TBL", SYS_DB_TYPE, "AP", {"ACC_NO;C;20"}, {"ACC_NO"}};
    static inline const T_System_Table* const tables_[] = {&docs_table, &other_docs_table,
                                                           &accounts_table, &plain_accounts_table};

    std::unique_ptr<O_Table_Module> module_;
    std::vector<std::unique_ptr<O_Dict>> dicts_;
    plat::Owned<O_Form> form_;
    test::Recording_Presenter presenter_;
};

// A yearly document number: the system prefix, the branch code only when it has its full
// padded length, the year of the date control and the serial.
TEST_P(Form_Numbers, ANewDocumentDrawsItsNumberBehindItsPrefixes) {
    // Without a table of its own the branch code is of the session's company, as the form is.
    O_Dict* branch = dict("T_BRANCH", "BRANCH", nullptr, 3);
    branch->Format().set_Dont_Adjust_Text(true);  // the code as typed
    O_Dict* docs = dict("T_DOC", "DOC_NO", "T_DOC_TBL", 12);
    docs->set_Auto_Type(atYearly);
    docs->F_Use_System_Prefix = Logic_True;
    docs->F_System_Prefix = "S";
    docs->F_Prefix_Dict_Id = "t_branch";
    test::Test_Control* key = control("DOC_NO", docs);
    key->set_Tbl_Key_Order(1);
    test::Test_Control* branch_code = control("BRANCH", branch);
    test::Test_Control* date = control("DOC_DATE", nullptr);
    date->set_AsText("2026-03-01");
    form_->set_Date_Ctrl_Id("C_DOC_DATE");
    ASSERT_EQ(key->Auto_Number(), Logic_True);

    const struct Case {
        const char* branch;
        const char* number;
    } cases[] = {
        {"7", "S20260000001"},    // incomplete: the system prefix alone
        {"007", "S00720260001"},  // complete
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        branch_code->set_AsText(c.branch);
        key->set_AsText("");
        EXPECT_EQ(form_->Fill_Auto_Number_Controls(), 0);
        EXPECT_EQ(key->AsText(), c.number);
    }

    // The save of the new record stores it under the drawn number; the next one follows it.
    key->set_AsText("");
    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("T_DOC_TBL", "DOC_NO='S00720260001'"), 1);
    form_->set_RecExist(Logic_False);
    key->set_AsText("");
    EXPECT_EQ(form_->Fill_Auto_Number_Controls(), 0);
    EXPECT_EQ(key->AsText(), "S00720260002");
}

TEST_P(Form_Numbers, ADrawnNumberStoredAlreadyOrNoneEmptyTheKey) {
    O_Dict* docs = dict("T_DOC", "DOC_NO", "T_DOC_OTHER_TBL", 6);
    docs->set_Auto_Type(atContinous);
    test::Test_Control* key = control("DOC_NO", docs);
    key->set_Tbl_Key_Order(1);
    insert_row("T_DOC_TBL", {{"DOC_NO", "000001"}});
    EXPECT_EQ(form_->Fill_Auto_Number_Controls(), -1117);
    EXPECT_EQ(key->Empty_Data(), Logic_True);
    // A dated numbering without a date draws nothing: the key stays empty.
    docs->set_Auto_Type(atDaily);
    form_->set_Date_Ctrl_Id("C_DOC_DATE");
    control("DOC_DATE", nullptr);
    EXPECT_EQ(form_->Fill_Auto_Number_Controls(), -1118);
    // A typed key is kept; a form whose key is not its own dictionary draws nothing.
    key->set_AsText("000009");
    EXPECT_EQ(form_->Fill_Auto_Number_Controls(), 0);
    EXPECT_EQ(key->AsText(), "000009");
    key->set_AsText("");
    form_->set_Not_Main_Dict_Form(Logic_True);
    EXPECT_EQ(form_->Fill_Auto_Number_Controls(), 0);
}

TEST_P(Form_Numbers, AKeyMustCarryTheSystemPrefixOfItsNumbers) {
    O_Dict* docs = dict("T_DOC", "DOC_NO", "T_DOC_TBL", 6);
    docs->F_Use_System_Prefix = Logic_True;
    docs->F_System_Prefix = "S";
    test::Test_Control* key = control("DOC_NO", docs);
    key->set_Tbl_Key_Order(1);
    EXPECT_EQ(form_->Auto_Num_System_Prefix(), "S");
    const struct Case {
        T_Dict_Status status;
        T_Logic exists;
        const char* code;
        int error;
    } cases[] = {
        {dtBasic, Logic_False, "S00001", 0},      {dtBasic, Logic_False, "S", -1163},
        {dtBasic, Logic_False, "X00001", -1163},  {dtBasic, Logic_True, "X00001", 0},
        {dtVoucher, Logic_True, "X00001", -1163}, {dtVoucher, Logic_True, "S00001", 0},
        {dtVoucher, Logic_False, "X00001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.status) + c.exists);
        docs->FStatus = c.status;
        form_->set_RecExist(c.exists);
        key->set_AsText(c.code);
        EXPECT_EQ(form_->Check_System_Prefix_In_Key(key), c.error);
    }
    // The switch for automatic numbers off: no prefix to carry.
    docs->F_prefix_for_auto_num = Logic_False;
    EXPECT_EQ(form_->Auto_Num_System_Prefix(), "");
    EXPECT_EQ(form_->Check_System_Prefix_In_Key(key), 0);
}

// Levels 2, 3, 4: a code below the first level needs a stored summary father at the level
// above it.
TEST_P(Form_Numbers, ALevelledCodeNeedsAStoredSummaryFather) {
    for (const char* table : {"T_ACC_TBL", "T_ACC_PLAIN_TBL"}) {
        insert_row(table, {{"ACC_NO", "01-000-0000"}});
        insert_row(table, {{"ACC_NO", "02-000-0000"}});
    }
    outside_.execute("UPDATE " + phys("T_ACC_TBL") + " SET DETAILED = '0'");
    outside_.execute("UPDATE " + phys("T_ACC_TBL") + " SET DETAILED = '1' WHERE ACC_NO LIKE '02%'");
    O_Dict* accounts = dict("T_ACC", "ACC_NO", "T_ACC_TBL", 0);
    O_Format& format = accounts->Format();
    format.Levels().Put(1, 2);
    format.Levels().Put(2, 3);
    format.Levels().Put(3, 4);
    format.set_Separator("-");
    test::Test_Control* code = control("ACC_NO", accounts);

    const struct Case {
        const char* table;
        const char* code;
        int error;
    } cases[] = {
        {"T_ACC_TBL", "01-000-0000", 0},            // the first level has no father
        {"T_ACC_TBL", "01-002-0000", 0},            // a summary father
        {"T_ACC_TBL", "01-000-0003", -1172},        // a blank middle level: its father is stored
        {"T_ACC_TBL", "03-001-0000", -1172},        // no father
        {"T_ACC_TBL", "02-001-0000", -1111},        // a detailed father
        {"T_ACC_PLAIN_TBL", "01-002-0000", -1111},  // a table without DETAILED
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.code);
        accounts->set_Master_Table_Info(Table_Info_By_Name(c.table));
        code->set_AsText(c.code);
        EXPECT_EQ(form_->Check_Code_Father(code), c.error);
    }
    // A one-level format has no fathers.
    format.Levels().set_Count(1);
    code->set_AsText("03-001-0000");
    EXPECT_EQ(form_->Check_Code_Father(code), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Numbers, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
