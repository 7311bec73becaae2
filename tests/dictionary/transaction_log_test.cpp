// Tests of the transaction log and the key-in-use checks on a new database: the operation codes
// and names, the rows written with replication off and on, the "NO" placeholders, a database
// without the log table, and the exact and son checks of a field transaction.
#include "dictionary/transaction_log.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "data/error_log.h"
#include "data/record_writes.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// The exists argument matters only for foSave: it turns code 10 into 11. foSaveAdd stays 10 for an
// existing record and foSaveModify stays 11 for a missing one. Operations that are not logged give
// an empty code.
TEST(Trans_Log_Ops, CodesAndNames) {
    struct Case {
        T_Form_Operation op;
        T_Logic exists;
        const char* code;
    } cases[] = {
        {foSave, Logic_False, "10"},   {foSave, Logic_True, "11"},
        {foSaveAdd, Logic_True, "10"}, {foSaveModify, Logic_False, "11"},
        {foDelete, Logic_False, "15"}, {foProcess, Logic_True, "16"},
        {foPrint, Logic_False, "18"},  {foNone, Logic_False, ""},
        {foClose, Logic_True, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Form_Op_Code(c.op, c.exists), c.code) << c.op << " " << c.exists;

    struct Names {
        const char* code;
        const char* aname;
        const char* lname;
    } names[] = {
        {"01", "دخول", "Login"},
        {"02", "دحول فاشل", "Illegal Log"},
        {"06", "تغيير كلمة السر بنجاح", "Change Password Successfull"},
        {"07", "تغيير كلمة السر  - لم تنجح العملية", "Change Password - Failed"},
        {"10", "إضافة", "Add"},
        {"15", "حذف", "Delete"},
        {"18", "طباعة نموذج", "Form Print"},
        {"23", "إقفال آخر فترة", "Close Last Open Period"},
        {"3", "", ""},
        {"", "", ""},
    };
    // An unknown code such as "3" is still written to OP_TYPE, with both names left empty.
    for (const Names& n : names) {
        O_Flds flds;
        Add_Trans_Log_Op_Flds(n.code, flds);
        EXPECT_EQ(flds.get_text("OP_TYPE"), n.code);
        EXPECT_EQ(flds.get_text("OP_ANAME"), n.aname) << n.code;
        EXPECT_EQ(flds.get_text("OP_LNAME"), n.lname) << n.code;
    }
    EXPECT_EQ(Op_Name(LATIN, foSaveModify), "Modify");
    EXPECT_EQ(Op_Name(ARABIC, foDelete), "حذف");
    // A save taken as not existing is an add.
    EXPECT_EQ(Op_Name(LATIN, foSave), "Add");
}

class Trans_Log_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }
    void TearDown() override {
        // Replication is a setting of the session and is switched off before the base class takes
        // down what belongs to it.
        Get_Session_Main_Params(sid_).set_Replication(Logic_False);
        Db_Test::TearDown();
    }
};

// The cases differ in three inputs: replication, a given name and a given version. Those decide
// what ends up in ANAME, LNAME and the machine fields; the remaining columns follow the same rules
// in all of them.
TEST_P(Trans_Log_Db, RowsWithReplicationOffAndOn) {
    struct Case {
        const char* name;
        T_Logic replication;
        T_Form_Operation op;
        T_Logic exists;
        const char* given_aname;  // nullptr: no ANAME given
        const char* version;      // nullptr: no VERSION_NO given
        const char* dict_val;
        const char* op_type;
        // The expected text is made of the given name and the version, joined by " - ". A given
        // version such as 9.9 takes the place of the program's. With replication on the column
        // stays empty even though 9.9 was given.
        const char* aname;  // expected; "*" for the program's version
    } cases[] = {
        {"add", Logic_False, foSave, Logic_False, nullptr, nullptr, "I1", "10", "*"},
        {"modify with a name", Logic_False, foSave, Logic_True, "Form", nullptr, "I1", "11",
         "Form - *"},
        {"delete with a version", Logic_False, foDelete, Logic_True, nullptr, "9.9", "", "15",
         "9.9"},
        {"replicated", Logic_True, foSaveAdd, Logic_False, nullptr, "9.9", "I2", "10", ""},
    };
    for (const Case& c : cases) {
        // The table is emptied for each case, so that the one row read below is the one just
        // written.
        outside_.execute("DELETE FROM " + phys("S_TRANS_LOG_TBL"));
        Get_Session_Main_Params(sid_).set_Replication(c.replication);
        O_Flds flds;
        flds.Add_Text_Fld("OP_CATEGORY", "0");
        Add_Form_Op_Flds(c.op, c.exists, flds);
        Add_Form_Name_Flds(sid_, nullptr, "داخلي ", flds, "Internal");
        // The blank id tests the placeholder: it is stored as "NO", like the empty DICT_VAL of the
        // delete case and DICT_VAL_TYPE, which is never given.
        flds.Add_Text_Fld("DICT_ID", " ");
        flds.Add_Text_Fld("DICT_VAL", c.dict_val);
        // A null pointer leaves the field out altogether, which is a different input from a field
        // with an empty text.
        if (c.given_aname) flds.Add_Text_Fld("ANAME", c.given_aname);
        if (c.version) flds.Add_Text_Fld("VERSION_NO", c.version);
        ASSERT_EQ(Add_Trans_Log_Rec(sid_, "ST", flds), 0) << c.name;
        ASSERT_EQ(count("S_TRANS_LOG_TBL"), 1) << c.name;
        auto r = outside_.open_query("SELECT * FROM " + phys("S_TRANS_LOG_TBL"));
        EXPECT_EQ(r->value("OP_TYPE").as_text(), c.op_type) << c.name;
        EXPECT_EQ(r->value("FORM_LNAME").as_text(), "Internal") << c.name;
        EXPECT_EQ(r->value("DICT_ID").as_text(), "NO") << c.name;
        EXPECT_EQ(r->value("DICT_VAL").as_text(), *c.dict_val ? c.dict_val : "NO") << c.name;
        EXPECT_EQ(r->value("DICT_VAL_TYPE").as_text(), "NO") << c.name;
        EXPECT_EQ(r->value("MODULE_ID").as_text(), "ST") << c.name;
        EXPECT_FALSE(r->value("S_SERIAL").as_text().empty()) << c.name;
        // The program's version is filled in at run time, so the expected texts need no change
        // when the version does.
        std::string aname = c.aname;
        if (auto at = aname.find('*'); at != std::string::npos)
            aname.replace(at, 1, Get_Version_Text());
        EXPECT_EQ(r->value("ANAME").as_text(), aname) << c.name;
        const std::string lname = r->value("LNAME").as_text();
        const std::string machine = r->value("MACHINE_NAME").as_text();
        // With replication on, the user and machine texts are left empty. With it off, LNAME is
        // put together from the same OS user and machine that the row stores in their own columns.
        if (c.replication == Logic_True) {
            EXPECT_EQ(lname, "") << c.name;
            EXPECT_EQ(machine, "") << c.name;
            EXPECT_EQ(r->value("OS_USER").as_text(), "") << c.name;
        } else {
            EXPECT_EQ(lname,
                      "Win. User = " + r->value("OS_USER").as_text() + " , Machine = " + machine)
                << c.name;
        }
    }
}

TEST_P(Trans_Log_Db, LogoutRowAndAMissingTable) {
    // The logout record needs no fields from the caller: the code 05, the form name and the "NO"
    // for the missing value are filled in by the call.
    ASSERT_EQ(Add_Logout_Log_Rec(sid_, "ST"), 0);
    auto r = outside_.open_query("SELECT * FROM " + phys("S_TRANS_LOG_TBL"));
    EXPECT_EQ(r->value("OP_TYPE").as_text(), "05");
    EXPECT_EQ(r->value("FORM_LNAME").as_text(), "Logout from module");
    EXPECT_EQ(r->value("DICT_VAL").as_text(), "NO");
    // The result is released before the table is dropped, as SQLite refuses to drop a table that
    // an open statement is still reading.
    r.reset();

    outside_.execute("DROP TABLE " + phys("S_TRANS_LOG_TBL"));
    // The table list and the entry's answer are cached: read again.
    Get_Sys_DB_Info(sid_)->force_Read_Db_Tables();
    // Setting the answer to ltNon makes it undecided, so the next use has to look again. Without
    // both resets the log would still take the table for present.
    Get_Table_Info(sid_, "S_TRANS_LOG_TBL")->set_Table_Is_Exist(ltNon);
    O_Flds flds;
    Add_Trans_Log_Op_Flds("01", flds);
    // Where the log table is missing, nothing is written and the call still succeeds, so the
    // caller's own work is not stopped by it.
    EXPECT_EQ(Add_Trans_Log_Rec(sid_, "ST", flds), 0);
}

TEST_P(Trans_Log_Db, KeyInUse) {
    // Used codes of S_VALUES_TBL: kind "K" with "01", "0102" and "02"; kind "L" with "03".
    for (auto [kind, code] : {std::pair{"K", "01"}, {"K", "0102"}, {"K", "02"}, {"L", "03"}}) {
        // Each row pairs a kind with a code. The exact cases can then ask for a code that exists,
        // but only under another kind.
        O_Flds row;
        row.Add_Text_Fld("DICT_ID", kind);
        row.Add_Text_Fld("DICT_VAL", code);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_VALUES_TBL", row), 0);
    }
    auto dict = New_Dict("ITEM");
    // The transaction has no owner and is freed at the end of the test. It holds a bare pointer to
    // the dictionary, which lives until the function returns and so outlasts it.
    auto* trans = plat::Make<O_Fld_Transaction>(nullptr);
    trans->Dict_Id = "ITEM";
    trans->set_Dictionary(dict.get());
    trans->set_master_Table_Info_Name("S_VALUES_TBL");

    struct Case {
        const char* name;
        int levels;  // 1: one level of 4; 2: two levels of 2
        // Column names are separated by semicolons and matched with the keys by position. When the
        // numbers differ, or no column is left, the answer is Logic_False and not an error.
        const char* columns;
        std::vector<const char*> keys;
        T_Key_Use_Mode mode;
        T_Logic used;
    } cases[] = {
        {"exact, used", 1, "DICT_ID;DICT_VAL", {"K", " 02 "}, kuExact, Logic_True},
        {"exact, another kind", 1, "DICT_ID;DICT_VAL", {"L", "02"}, kuExact, Logic_False},
        {"exact, one column", 1, "DICT_VAL", {"03"}, kuExact, Logic_True},
        {"exact, tricky value", 1, "DICT_VAL", {test::tricky_text.c_str()}, kuExact, Logic_False},
        {"columns differ in number", 1, "DICT_ID;DICT_VAL", {"02"}, kuExact, Logic_False},
        {"no columns", 1, ";", {"02"}, kuExact, Logic_False},
        {"sons, father", 2, "DICT_ID;DICT_VAL", {"K", "01"}, kuSons, Logic_True},
        {"sons, next is no son", 2, "DICT_ID;DICT_VAL", {"K", "0102"}, kuSons, Logic_False},
        {"sons, one level", 1, "DICT_ID;DICT_VAL", {"K", "01"}, kuSons, Logic_False},
    };
    for (const Case& c : cases) {
        // The levels of the previous case must go first, because all cases share one dictionary.
        dict->Format().Levels().Clear();
        if (c.levels == 2) {
            // With two levels of two characters, "01" is a father and the stored "0102" its son.
            // "0102" already fills both levels, and the next code "02" does not begin with it.
            // With one level of four there are no sons at all.
            dict->Format().Levels().Put(1, 2);
            dict->Format().Levels().Put(2, 2);
        } else {
            dict->Format().Levels().Put(1, 4);
        }
        trans->set_Fld_Name(c.columns);
        O_Flds keys;
        // The keys are named K0, K1 and so on, which match no column; only their order counts. The
        // key " 02 " also shows that blanks around a value are ignored.
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            keys.Add_Text_Fld("K" + std::to_string(i), c.keys[i]);
        EXPECT_EQ(Key_Used_In_Trans(sid_, *trans, keys, c.mode), c.used) << c.name;
        // Key_Value_Used and Key_Has_Sons are checked against the general call, so that the short
        // forms cannot drift from their modes.
        if (c.mode == kuExact)
            EXPECT_EQ(Key_Value_Used(sid_, *trans, keys), c.used) << c.name;
        else
            EXPECT_EQ(Key_Has_Sons(sid_, *trans, keys), c.used) << c.name;
    }

    // The table entry found for S_VALUES_TBL is dropped, so that the new name decides. A table
    // nobody knows means that the key is not in use.
    trans->Master_Table_Info = nullptr;
    trans->set_master_Table_Info_Name("NO_SUCH_TBL");
    O_Flds keys;
    keys.Add_Text_Fld("DICT_VAL", "03");
    trans->set_Fld_Name("DICT_VAL");
    EXPECT_EQ(Key_Value_Used(sid_, *trans, keys), Logic_False);
    trans->Free();
}

INSTANTIATE_TEST_SUITE_P(Backends, Trans_Log_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
