// Tests of the services on a found dictionary entry: code conditions and texts, the names of a
// code (list entries and table rows), saving an entry and its segments, the entries by status,
// and the column a dictionary is stored under in another table.
#include "dictionary/code_services.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_saving.h"
#include "dictionary/field_maps.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Checks the dictionary services at two levels: conditions and code texts on a bare entry without
// a database, and the remaining services against a new database on two backends. The database
// tests put entries into the global module list through registered(), then reach them by id
// through the session, which hands out an entry of its own. Changes are made on the session's
// entry, saved, and proved by counting rows in the system tables. The module list, the map
// registry and the remembered on-disk ids outlive a single test, so the fixture empties them
// around each one.
TEST(Code_Services, CodeConditionsAndAdjustedTexts) {
    std::string condition;
    // The percent sign turns the condition into a Like with character 1 as its escape, while a
    // plain code such as 0102 becomes an equality. Both calls write to the same string, so the
    // result must replace the old text and not be appended to it.
    Dict_Code_Condition("ITEM", "01%", nullptr, condition);
    EXPECT_EQ(condition, "(ITEM Like \"01%\" Escape '\x01')");
    Dict_Code_Condition("ITEM", "0102", nullptr, condition);
    EXPECT_EQ(condition, "(ITEM=\"0102\")");

    auto dict = New_Dict("AB");
    dict->Format().set_Prefix("AB");
    dict->Format().set_Length(6);
    struct Case {
        bool pad;
        const char *text, *expected;
    };
    // Without padding the prefix is cut off, so AB12 becomes 12. With padding the part after the
    // prefix is filled with zeros up to the length of 6: AB plus 0012. A text that does not begin
    // with the prefix stays as it is, and the leading blank in " AB1" is enough for that.
    for (const Case& c : {Case{false, "AB12", "12"}, Case{true, "AB12", "AB0012"},
                          Case{true, "12", "12"}, Case{false, " AB1", " AB1"}}) {
        dict->Format().set_Pad_Zero(Bool_To_Logic(c.pad));
        std::string text = c.text;
        // Logic_False comes back even for the cases whose text was changed, so the result does not
        // tell whether the text differs. Here Logic_True appears once the event is set.
        EXPECT_EQ(Adjust_Dict_Code_Text(*dict, text), Logic_False);
        EXPECT_EQ(text, c.expected) << c.text << " pad " << c.pad;
    }
    // Padding is still off from the last case, so the built-in rule would cut the prefix and leave
    // 1. Getting X shows that the event's text is the one that stands.
    dict->F_Adjust_Text_Event = [](std::string& text) { text = "X"; };
    std::string text = "AB1";
    EXPECT_EQ(Adjust_Dict_Code_Text(*dict, text), Logic_True);
    EXPECT_EQ(text, "X");
}

class Code_Services_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the derived
        // SetUp has to ask before it goes on.
        if (HasFatalFailure()) return;
        // Done here and again in TearDown, so ids remembered for one test's database are not taken
        // as stored in the next one.
        Clear_Dict_On_Disk_Ids();
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Map_Fld_Registry().clear_data();
        Clear_Dict_On_Disk_Ids();
        Db_Test::TearDown();
    }
    // Puts a visible entry into the global list and returns a borrowed pointer. The pointer is
    // taken before release(), because the unique pointer is empty afterwards, and it must not be
    // used once TearDown has cleared the list.
    O_Dict* registered(const char* id, const char* module = "ST") {
        auto dict = New_Dict(id);
        dict->F_Module_Id = module;
        dict->F_Dict_Visible = Logic_True;
        O_Dict* held = dict.get();
        Get_Module_Dict_List().Add(dict.release());
        return held;
    }
};

TEST_P(Code_Services_Db, NamesOfACode) {
    O_Dict* kinds = registered("KINDS");
    kinds->FCtrl_Type = IS_LIST;
    // An item reads language;code;name, where 0 feeds aname and 1 feeds lname. Code B therefore
    // takes AR_B from the third item and EN_B from the fourth.
    kinds->F_Modules_Forms.add("0;A;AR_A");
    kinds->F_Modules_Forms.add("1;A;EN_A");
    kinds->F_Modules_Forms.add("0;B;AR_B");
    kinds->F_Modules_Forms.add("1;B;EN_B");
    std::string lname, aname;
    EXPECT_EQ(Get_Dict_Code_Names(sid_, "KINDS", "B", lname, aname), 0);
    EXPECT_EQ(aname, "AR_B");
    EXPECT_EQ(lname, "EN_B");
    // An unknown code empties the name left by the previous call, so a caller does not go on with
    // the name of B. An unknown dictionary gives the same -1.
    EXPECT_EQ(Get_Dict_Code_Names(sid_, "KINDS", "C", lname, aname), -1);
    EXPECT_EQ(aname, "");
    EXPECT_EQ(Get_Dict_Code_Names(sid_, "NOWHERE", "A", lname, aname), -1);

    // A table entry: the names from the row of the code, under the entry's key.
    O_Dict* values = registered("VALS");
    // The entry names the key column, the two name columns and the table. For V1 the row's
    // FLD_NAME lands in aname and its FLD_VAL in lname.
    values->set_Fld_Names_Arab("DICT_VAL");
    values->F_Name_AFld_Name = "FLD_NAME";
    values->F_Name_LFld_Name = "FLD_VAL";
    values->set_master_Table_Info_Name("S_VALUES_TBL");
    O_Flds row;
    row.Add_Text_Fld("DICT_VAL", "V1");
    row.Add_Text_Fld("FLD_NAME", "arabic");
    row.Add_Text_Fld("FLD_VAL", "latin");
    ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_VALUES_TBL", row), 0);
    EXPECT_EQ(Get_Dict_Code_Names(sid_, "VALS", "V1", lname, aname), 0);
    EXPECT_EQ(aname, "arabic");
    EXPECT_EQ(lname, "latin");
    // A code missing from the table gives -1225, unlike the -1 of a code missing from a list.
    EXPECT_EQ(Get_Dict_Code_Names(sid_, "VALS", "V2", lname, aname), -1225);

    O_Dict* vals = Get_Dict_By_Id(sid_, "VALS");
    O_Flds untouched;
    // With the entry typed as a number, the text code V1 returns 0 and adds no field although its
    // row exists. A result of 0 is thus no proof that a row was read; the field count has to be
    // looked at.
    vals->set_Data_Type(IS_NUMBER);
    EXPECT_EQ(Get_Dict_Code_Row(*vals, "V1", "", Logic_True, untouched), 0);
    EXPECT_EQ(untouched.count(), 0);
    // Back to text before the owner of the record is set through the same dictionary. KINDS has no
    // table set, and asking for a row of it gives -1173.
    vals->set_Data_Type(IS_TEXT);
    EXPECT_EQ(Get_Dict_Code_Row(*Get_Dict_By_Id(sid_, "KINDS"), "A", "", Logic_True, untouched),
              -1173);
    EXPECT_EQ(Set_Dict_Rec_Owner(sid_, "VALS", "000", "ME"), 0);
}

TEST_P(Code_Services_Db, SavingAnEntryTwiceUpdatesItsRow) {
    O_Dict* dict = registered("DICT_SAVED");
    // The same id now exists twice, in the module list and in the session. The company's row is
    // saved from the session's entry, and the system row comes from the module save at the end.
    Register_Session_Dict(sid_, "ST", New_Dict("DICT_SAVED").release());
    O_Dict* session = Find_Comp_Dict(sid_, "001", "DICT_SAVED");
    ASSERT_NE(session, nullptr);
    session->Caption().Assign("", "FIRST");
    session->set_Format_Type(ftSegmented);
    auto segment = std::make_unique<O_Segment>();
    segment->F_Related_Dict = "AREA";
    session->Add_Segment(std::move(segment));
    EXPECT_EQ(Save_Dict2Disk("ST", *session), 0);
    session->Caption().Assign("", "SECOND");
    EXPECT_EQ(Save_Dict2Disk("ST", *session), 0);
    // Two saves leave one row per id and company, carrying the second caption. The segment's row
    // is counted as well, since a second save that merely inserted would double it.
    EXPECT_EQ(count("S_DICT_TBL", "DICT_ID='DICT_SAVED' AND COMP_ID='001'"), 1);
    EXPECT_EQ(count("S_DICT_TBL", "LCAPTION='SECOND' AND MODULE_ID='ST'"), 1);
    EXPECT_EQ(count("S_EXTRA_DATA_CONFIG_TBL", "DICT_ID='DICT_SAVED' AND RELATED_DICT='AREA'"), 1);

    EXPECT_EQ(Save_Module_Sys_Dicts(sid_, "ST"), 0);
    // The module save writes to a table of its own, where the company is the fixed text NO instead
    // of 001.
    EXPECT_EQ(count("S_SYS_DICT_TBL", "DICT_ID='DICT_SAVED' AND COMP_ID='NO'"), 1);
    (void)dict;
}

TEST_P(Code_Services_Db, DefiningAnEntryFromARecordSavesIt) {
    O_Flds flds;
    flds.Add_Text_Fld("DICT_ID", "JV_BANK");
    flds.Add_Text_Fld("MASTER_DICT_ID", "JVR");
    flds.Add_Text_Fld("AFLD_NAME", "JV_ID");
    flds.Add_Text_Fld("ANAME", "bank a");
    flds.Add_Text_Fld("LNAME", "Bank");
    flds.Add_Text_Fld("AUTO_TYPE", "C");
    flds.Add_Text_Fld("AUTO_PRE", "BK");
    flds.Add_Num_Fld("WIDTH", 8);
    flds.Add_Num_Fld("DICT_STATUS", 1);
    // The record's codes are translated on the way in: DICT_STATUS 1 becomes dtVoucher and is
    // stored as V, AUTO_TYPE C becomes atContinous, and MASTER_DICT_ID ends up in the MAIN_DICT
    // column.
    EXPECT_EQ(Define_Dict_From_Flds(sid_, "GL", flds), 0);
    O_Dict* bank = Find_Comp_Dict(sid_, "001", "JV_BANK");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->FStatus, dtVoucher);
    EXPECT_EQ(bank->Auto_Type(), atContinous);
    EXPECT_EQ(bank->F_Max_Width, 8);
    EXPECT_EQ(bank->Caption().LText(), "Bank");
    EXPECT_EQ(count("S_DICT_TBL",
                    "DICT_ID='JV_BANK' AND MODULE_ID='GL' AND AUTO_PRE='BK' AND "
                    "STATUS='V' AND MAIN_DICT='JVR'"),
              1);
    // A missing status field means dtBasic, so the voucher status of the first call is not kept.
    // The entry is updated in place: the pointer found earlier stays valid and the table still
    // holds one row.
    flds.Delete_Fld_By_name("DICT_STATUS");
    EXPECT_EQ(Define_Dict_From_Flds(sid_, "GL", flds), 0);  // the same entry, saved again
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "JV_BANK"), bank);
    EXPECT_EQ(bank->FStatus, dtBasic);
    EXPECT_EQ(count("S_DICT_TBL", "DICT_ID='JV_BANK'"), 1);
}

TEST_P(Code_Services_Db, EntriesByStatus) {
    // Four entries are registered and one passes: BASIC has another status, HIDDEN is dropped for
    // its control mode, and ELSEWHERE belongs to module GL.
    registered("BASIC");
    O_Dict* voucher = registered("VOUCHER");
    voucher->FStatus = dtVoucher;
    voucher->Caption().Assign("", "REGISTERED");
    O_Dict* hidden = registered("HIDDEN");
    hidden->FStatus = dtVoucher;
    hidden->set_Ctrl_Mode(CONTROL_IS_HIDDEN);
    registered("ELSEWHERE", "GL")->FStatus = dtVoucher;
    O_Dict* company = Get_Dict_By_Id(sid_, "VOUCHER");
    ASSERT_NE(company, nullptr);
    // The two captions tell the sources apart. The list shows REGISTERED, so it follows the
    // module's entry and not the session's, yet as a separate object, since its pointer differs
    // from the registered one.
    company->Caption().Assign("", "COMPANY");

    O_module_Dict_List list;
    Get_Dicts_By_Status(sid_, list, "ST", {dtVoucher});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.Get_Item(0)->FId, "VOUCHER");
    EXPECT_EQ(list.Get_Item(0)->Caption().LText(), "REGISTERED");
    EXPECT_NE(list.Get_Item(0), voucher);
    list.clear_data();
}

TEST_P(Code_Services_Db, MappedColumnOfADictionary) {
    O_Dict* cc = registered("CC");
    cc->set_Fld_Names_Arab("CC_ID");
    plat::Owned<O_Map_Fld_Collection> maps(plat::Make<O_Map_Fld_Collection>(nullptr));
    O_Map_fld_Item* item = maps->Map_Fld_List().Add();
    item->set_Dict_Id("CC");
    item->set_Table_Info_Name("ST_TRANS_DETAILS_TBL");
    item->set_Fld_Name("C_C_ID");
    Register_Map_Fld_Collection(*maps);
    std::string column;
    // The column is looked for in three steps: a mapping for the dictionary and table, with the
    // table name compared ignoring case; then the name passed by the caller, returned in capitals;
    // then the entry's own column CC_ID.
    Get_Mapped_AFld_Name(sid_, "CC", "st_trans_details_tbl", column, "");
    EXPECT_EQ(column, "C_C_ID");
    Get_Mapped_AFld_Name(sid_, "CC", "OTHER_TBL", column, "given");
    EXPECT_EQ(column, "GIVEN");
    Get_Mapped_AFld_Name(sid_, "CC", "OTHER_TBL", column, "");
    EXPECT_EQ(column, "CC_ID");
}

// Runs every TEST_P of the fixture twice, once with each backend name as its parameter.
INSTANTIATE_TEST_SUITE_P(Backends, Code_Services_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
