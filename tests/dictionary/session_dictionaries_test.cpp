// Tests of session dictionaries on the stored rows of a new database: the order in which an entry
// is built (module entry, system dictionary table, company dictionary table, master's extra data),
// ids no source knows, and the company lists.
#include "dictionary/session_dictionaries.h"

#include <gtest/gtest.h>

#include "data/query.h"
#include "data/record_reads.h"
#include "db/new_database.h"
#include "dictionary/dict_segments.h"
#include "dictionary/dictionary_saving.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Each test starts with one module entry, ACC, and no stored company entries of its own. Tests add
// rows or further module entries before the first lookup, because a session entry once built is
// kept.
class Session_Dicts_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A failed ASSERT in the base class only leaves that function. Without this check the
        // set-up would go on with no usable database.
        if (HasFatalFailure()) return;
        // The ids known to be on disk are kept by the program across tests. Ids read from the
        // previous test's database would give wrong answers on this new one.
        Clear_Dict_On_Disk_Ids();
        auto acc = New_Dict();
        acc->SetId("ACC");
        acc->set_master_Table_Info_Name("GL_ACC_TBL");
        // The list takes over the raw pointer, so release() is needed; otherwise the smart pointer
        // would delete an entry that the list still holds.
        Get_Module_Dict_List().Add(acc.release());
    }
    void TearDown() override {
        // These lists are shared by the whole program, so what a test registered has to go before
        // the next one starts.
        Get_Module_Dict_List().clear_data();
        Clear_Form_Registries();
        Clear_Dict_On_Disk_Ids();
        Db_Test::TearDown();
    }

    // A row of the table: the object name says where it came from, the caption that the system
    // table was read, the master as given.
    void row(const char* table, const char* comp, const char* id, const char* source,
             const char* main = "") {
        O_Flds flds;
        flds.Add_Text_Fld("DICT_ID", id);
        flds.Add_Text_Fld("COMP_ID", comp);
        flds.Add_Text_Fld("OBJ_LNAME", source);
        // Only system rows carry a caption. A company row read later replaces the object name but
        // leaves the caption, so "COMP" together with "SYS" proves that both rows were read.
        if (std::string(source) == "SYS") flds.Add_Text_Fld("LCAPTION", "SYS");
        flds.Add_Text_Fld("MAIN_DICT", main);
        flds.Add_Memo_text_Fld("S_PARAM", "");
        // The ASSERT leaves only this helper. The test goes on after a failed insert and will
        // report further failures that follow from it.
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), table, flds), 0);
    }
    // System rows are stored under the company id "NO", not under a real company.
    void sys_row(const char* id, const char* source, const char* main = "") {
        row("S_SYS_DICT_TBL", "NO", id, source, main);
    }
    void comp_row(const char* comp, const char* id, const char* source) {
        row("S_DICT_TBL", comp, id, source);
    }
};

// Each of the three ids has both a system and a company row. Whatever differs between the results
// therefore comes from the rule for that kind of entry, not from the stored data.
TEST_P(Session_Dicts_Db, BuildOrderOfTheSources) {
    sys_row("ACC", "SYS");  // a module entry never reads the system table
    comp_row("001", "ACC", "COMP");
    sys_row("ITEM", "SYS");
    comp_row("001", "ITEM", "COMP");
    sys_row("DICT_COLOR", "SYS");  // a user-defined entry reads only its company's row
    comp_row("001", "DICT_COLOR", "COMP");

    O_Dict* acc = Get_Session_Dict(sid_, "acc");
    ASSERT_NE(acc, nullptr);
    // The entry shows both origins at once: the master table comes from the module's ACC, while
    // the object name and company come from the row of 001.
    EXPECT_EQ(acc->is_module_assigned(), Logic_True);
    EXPECT_EQ(acc->is_load_from_disk(), Logic_True);
    EXPECT_EQ(acc->master_Table_Info_Name(), "GL_ACC_TBL");
    EXPECT_EQ(acc->F_Comp_Id, "001");
    EXPECT_EQ(acc->Obj_Name().LText(), "COMP");
    // The system row of ACC does hold the caption "SYS", so an empty caption means that this row
    // was passed over.
    EXPECT_EQ(acc->Caption().LText(), "");
    EXPECT_EQ(Get_Session_Dict(sid_, "ACC"), acc);  // the same object, not read again
    O_Dict* item = Get_Session_Dict(sid_, "ITEM");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->is_module_assigned(), Logic_False);
    EXPECT_EQ(item->Obj_Name().LText(), "COMP");
    // The company row has no caption, so the one read earlier from the system row is still there.
    EXPECT_EQ(item->Caption().LText(), "SYS");
    EXPECT_EQ(item->F_Comp_Id, "001");
    O_Dict* color = Get_Session_Dict(sid_, "DICT_COLOR");
    ASSERT_NE(color, nullptr);
    // A system row for DICT_COLOR was stored too; the empty caption shows that it was not used.
    EXPECT_EQ(color->Caption().LText(), "");
    EXPECT_EQ(Get_Dict_By_Id(sid_, "item"), item);
}

// A failed lookup must leave nothing behind that would hide the entry if its row appears later.
TEST_P(Session_Dicts_Db, UnknownIdsLeaveNoEntryAndAreLookedUpAgain) {
    EXPECT_EQ(Get_Dict_By_Id(sid_, "later"), nullptr);
    EXPECT_EQ(Get_Dict_By_Id(sid_, "LATER"), nullptr);
    EXPECT_EQ(Unknown_Dict_Ids().count(), 1);
    // The unknown id is noted once for both spellings, as the session id, a semicolon and the id
    // in capitals.
    EXPECT_EQ(Unknown_Dict_Ids()[0], sid_ + ";LATER");
    EXPECT_EQ(Get_Session_Dict(sid_, "LATER"), nullptr);
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "LATER"), nullptr);
    // No half-built entry may stay in the session's list. The module entry ACC is not counted
    // either, since nobody has asked for it yet.
    EXPECT_EQ(Get_Session_Comp_Dict_List(sid_)->count(), 0);
    sys_row("LATER", "SYS");
    // The id was noted as unknown before, and is still looked up again now that its system row
    // exists.
    O_Dict* later = Get_Session_Dict(sid_, "LATER");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "later"), later);
}

TEST_P(Session_Dicts_Db, MasterExtraDataAndNestedLookups) {
    // SUB names MAIN as its master, which is built while SUB stands in the list already.
    sys_row("SUB", "SYS", "MAIN");
    sys_row("MAIN", "SYS");
    // The lookup is nested: building SUB asks for MAIN before SUB is finished. The session's list
    // must stay usable while an entry is added during the building of another.
    O_Dict* sub = Get_Session_Dict(sid_, "SUB");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->F_Master_Dict_Id, "MAIN");
    // The test itself only asked for SUB, so MAIN is here because it was built as SUB's master.
    O_Dict* main = Find_Comp_Dict(sid_, "001", "MAIN");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->is_load_from_disk(), Logic_True);
}

TEST_P(Session_Dicts_Db, CompaniesKeepSeparateEntries) {
    comp_row("001", "DICT_X", "ONE");
    O_Dict* one = Get_Comp_Dict(sid_, "001", "DICT_X");
    O_Dict* acc1 = Get_Comp_Dict(sid_, "001", "ACC");
    // Both companies start from the same module entry ACC, but each gets an object of its own, so
    // a change for 002 does not reach 001.
    O_Dict* acc2 = Get_Comp_Dict(sid_, "002", "ACC");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(acc2, nullptr);
    EXPECT_NE(acc1, acc2);
    EXPECT_EQ(acc2->F_Comp_Id, "002");
    {
        auto list = Get_Comp_Dict_List(sid_, "001");
        // The two entries are DICT_X and ACC of company 001. The ACC of 002, built in the same
        // session, is not among them.
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->F_Comp_Id, "001");
    }  // freeing the list frees no entry
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "ACC"), acc1);
    // Reading through the old pointer makes sense only because the list just freed did not own its
    // entries.
    EXPECT_EQ(acc1->FId, "ACC");

    // The entry is handed over without a smart pointer, and the same pointer comes back, so the
    // session keeps this very object and not a copy.
    auto* extra = New_Dict().release();
    extra->SetId("HAND");
    EXPECT_EQ(Add_Session_Dict(sid_, extra), extra);
    // Add_Session_Dict was given no company; the entry is found under 001, the session's own.
    EXPECT_EQ(Find_Comp_Dict(sid_, "001", "HAND"), extra);
}

// The stored row disagrees with the module entry on purpose. The caption follows the row, while
// the key field, name field, form and master table stay as the module defined them.
TEST_P(Session_Dicts_Db, ModuleEntryOverlaidByTheCompanyRow) {
    auto item = New_Dict("STK");
    item->set_Fld_Names_Arab("ITEM_ID");
    item->F_Name_AFld_Name = "ANAME";
    item->FForm_Id = "ITEM_FORM";
    item->Caption().Assign("", "MODULE");
    Get_Module_Dict_List().Add(item.release());
    O_Flds flds;
    flds.Add_Text_Fld("DICT_ID", "STK");
    flds.Add_Text_Fld("COMP_ID", "001");
    flds.Add_Text_Fld("LCAPTION", "STORED");
    flds.Add_Text_Fld("AFLD_NAME", "OTHER_ID");
    flds.Add_Text_Fld("FORM_ID", "OTHER_FORM");
    flds.Add_Text_Fld("MASTER_TBL", "OTHER_TBL");
    flds.Add_Memo_text_Fld("S_PARAM", "");
    ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_DICT_TBL", flds), 0);
    O_Dict* stk = Get_Dict_By_Id(sid_, "STK");
    ASSERT_NE(stk, nullptr);
    EXPECT_EQ(stk->Caption().LText(), "STORED");
    EXPECT_EQ(stk->AFld_Name(), "ITEM_ID");
    EXPECT_EQ(stk->F_Name_AFld_Name, "ANAME");
    EXPECT_EQ(stk->FForm_Id, "ITEM_FORM");
    // The module entry names no master table, and even this empty value wins over the row's
    // OTHER_TBL.
    EXPECT_EQ(stk->master_Table_Info_Name(), "");
}

TEST_P(Session_Dicts_Db, QueriesAnEntryAndAModuleCost) {
    // The company's stored ids are read once; an id without a company row costs no row query.
    comp_row("001", "DICT_ONE", "COMP");
    // This first lookup makes the program read the stored ids of 001. It must come before the
    // counting starts, or its cost would be charged to PLAIN.
    ASSERT_NE(Get_Dict_By_Id(sid_, "DICT_ONE"), nullptr);
    Get_Module_Dict_List().Add(New_Dict("PLAIN").release());
    long long before = Statements_Run();
    ASSERT_NE(Get_Dict_By_Id(sid_, "PLAIN"), nullptr);
    // PLAIN is known to have no company row, so the entry is built from the module list without
    // any statement.
    EXPECT_EQ(Statements_Run() - before, 0);

    // The rows are inserted after the company's ids were read, and the module load still has to
    // find them.
    for (const char* id : {"M1", "M2", "M3"})
        insert_row("S_DICT_TBL",
                   {{"DICT_ID", id}, {"COMP_ID", "001"}, {"MODULE_ID", "ST"}, {"OBJ_LNAME", id}});
    before = Statements_Run();
    // Three entries for at most two statements: the rows are read together and not one query per
    // dictionary.
    Load_Module_Dicts_From_Disk(sid_, "ST", "001");
    EXPECT_LE(Statements_Run() - before, 2);  // the existence test and the one read
    for (const char* id : {"M1", "M2", "M3"}) {
        O_Dict* made = Find_Comp_Dict(sid_, "001", id);
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(made->Obj_Name().LText(), id);
        EXPECT_EQ(made->F_Comp_Id, "001");
    }
}

TEST_P(Session_Dicts_Db, MadeFromARowTakesOverTheRegisteredEntry) {
    auto main = New_Dict("JVR");
    main->set_Fld_Names_Arab("JV_ID");
    Get_Module_Dict_List().Add(main.release());
    // JV_CASH has no module entry of its own. It names the registered JVR as its main dictionary,
    // from which its key field has to come.
    insert_row(
        "S_DICT_TBL",
        {{"DICT_ID", "JV_CASH"}, {"COMP_ID", "001"}, {"MAIN_DICT", "JVR"}, {"OBJ_LNAME", "C"}});
    insert_row("S_DICT_TBL", {{"DICT_ID", "ACC"}, {"COMP_ID", "001"}, {"OBJ_LNAME", "A"}});
    O_Data_Table rows;
    // Ordering by DICT_ID fixes the positions used below: ACC is row 0 and JV_CASH is row 1.
    ASSERT_EQ(Select_All_To_Data_Table(sid_, "S_DICT_TBL", "DICT_ID", rows, ""), 0);
    O_Dict* acc = Make_Dict_From_Disk_Row(sid_, "001", *rows.Row_As_Flds(0));
    O_Dict* cash = Make_Dict_From_Disk_Row(sid_, "001", *rows.Row_As_Flds(1));
    ASSERT_NE(acc, nullptr);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(acc->master_Table_Info_Name(), "GL_ACC_TBL");  // the registered entry's
    EXPECT_EQ(acc->Obj_Name().LText(), "A");
    EXPECT_EQ(cash->FId, "JV_CASH");
    EXPECT_EQ(cash->AFld_Name(), "JV_ID");  // from the registered main dictionary
    // A second call with the same row updates the existing entry and returns it, so pointers held
    // elsewhere stay valid.
    EXPECT_EQ(Make_Dict_From_Disk_Row(sid_, "001", *rows.Row_As_Flds(1)), cash);  // refreshed
}

// The stored ids are kept per company. Those read first for 001 must not serve as the answer for
// 002, where DICT_A is missing and DICT_B exists.
TEST_P(Session_Dicts_Db, EachCompanyReadsItsOwnStoredIds) {
    comp_row("001", "DICT_A", "ONE");
    comp_row("002", "DICT_B", "TWO");
    ASSERT_NE(Get_Comp_Dict(sid_, "001", "DICT_A"), nullptr);
    O_Dict* b = Get_Comp_Dict(sid_, "002", "DICT_B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Obj_Name().LText(), "TWO");
    EXPECT_EQ(Get_Comp_Dict(sid_, "002", "DICT_A"), nullptr);
    // Get_Dict_By_Id takes no company and follows the session's. After the switch the same call
    // finds DICT_B and no longer finds DICT_A, although 001 has it.
    Set_Session_Comp_Id(sid_, "002");
    EXPECT_NE(Get_Dict_By_Id(sid_, "DICT_B"), nullptr);
    EXPECT_EQ(Get_Dict_By_Id(sid_, "DICT_A"), nullptr);
    Set_Session_Comp_Id(sid_, "001");
}

// What the program keeps of the stored entries follows a save: an entry saved after the
// company's ids were read is found from the disk at once (by any session of the company).
TEST_P(Session_Dicts_Db, AnEntrySavedAfterTheIdsWereReadIsFound) {
    EXPECT_FALSE(Is_Dict_On_Disk(sid_, "001", "SAVED_D"));  // the company's ids are read now
    auto saved = New_Dict("SAVED_D");
    // Save_Dict2Disk is passed no session, so the entry itself has to carry the session id.
    saved->f_session_id = sid_;
    saved->Obj_Name().Assign("", "SAVED");
    ASSERT_EQ(Save_Dict2Disk("SA", *saved), 0);
    // The negative answer for this id was already given from the ids in memory, so the save has to
    // correct them. The id is also matched in small letters.
    EXPECT_TRUE(Is_Dict_On_Disk(sid_, "001", "saved_d"));
    O_Dict* found = Get_Comp_Dict(sid_, "001", "SAVED_D");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Obj_Name().LText(), "SAVED");
}

// The company's entry takes over the module entry's mark to record the codes used in documents.
TEST_P(Session_Dicts_Db, ModuleEntryCarriesItsTransactionMark) {
    // No row is stored for TRN, so the mark can only have come from the module entry.
    auto trn = New_Dict("TRN");
    trn->F_Save_Dict_Trans = Logic_True;
    Get_Module_Dict_List().Add(trn.release());
    O_Dict* entry = Get_Dict_By_Id(sid_, "TRN");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->F_Save_Dict_Trans, Logic_True);
}

TEST_P(Session_Dicts_Db, PrefixDictionaryIsLinkedWhenKnown) {
    auto branch = New_Dict("BRANCH");
    branch->Format().set_Prefix("B");
    Get_Module_Dict_List().Add(branch.release());
    for (const char* id : {"INV", "ORPHAN"}) {
        auto dict = New_Dict(id);
        // INV points to a registered dictionary and ORPHAN to one that does not exist, which
        // covers both outcomes of the link.
        dict->F_Prefix_Dict_Id = std::string(id) == "INV" ? "BRANCH" : "NOWHERE";
        Get_Module_Dict_List().Add(dict.release());
    }
    O_Dict* inv = Get_Dict_By_Id(sid_, "INV");
    ASSERT_NE(inv, nullptr);
    // The link leads to the company's own BRANCH entry, not to the one in the module list, and
    // that entry was built on the way.
    EXPECT_EQ(inv->Prefix_Dict(), Find_Comp_Dict(sid_, "001", "BRANCH"));
    O_Dict* orphan = Get_Dict_By_Id(sid_, "ORPHAN");
    ASSERT_NE(orphan, nullptr);
    // A prefix id that nobody knows leaves the pointer null and does not stop the entry from being
    // built.
    EXPECT_EQ(orphan->Prefix_Dict(), nullptr);
    EXPECT_EQ(Get_Loaded_Comp_Dict(sid_, "001", "INV"), inv);
    EXPECT_EQ(Get_Loaded_Comp_Dict(sid_, "001", "NEVER"), nullptr);
}

TEST_P(Session_Dicts_Db, SegmentsInCounterOrderUnknownRelatedDropped) {
    for (const char* id : {"AREA", "TOWN"}) {
        auto dict = New_Dict(id);
        // The length is set on the related dictionaries because a segment takes its size from
        // there, as the last check shows with 3.
        dict->Format().set_Length(3);
        Get_Module_Dict_List().Add(dict.release());
    }
    Add_Extra_Data_Dict("PLACE");
    // The rows are inserted in the counter order 2, 3, 1, 4, so the expected order can only result
    // from sorting by COUNTER.
    insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", "001"},
                                           {"DICT_ID", "PLACE"},
                                           {"RELATED_DICT", "TOWN"},
                                           {"OBJ_SEGMENT", "1"},
                                           {"COUNTER", "2"}});
    insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", "001"},
                                           {"DICT_ID", "PLACE"},
                                           {"RELATED_DICT", "GHOST"},
                                           {"OBJ_SEGMENT", "1"},
                                           {"COUNTER", "3"}});
    insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", "001"},
                                           {"DICT_ID", "PLACE"},
                                           {"RELATED_DICT", "AREA"},
                                           {"OBJ_SEGMENT", "1"},
                                           {"COUNTER", "1"}});
    insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", "001"},
                                           {"DICT_ID", "PLACE"},
                                           {"RELATED_DICT", "TOWN"},
                                           {"OBJ_SEGMENT", "0"},
                                           {"COUNTER", "4"}});
    // The AUTO_TYPE "S" is what makes the dictionary segmented; PLACE has no module entry, so it
    // is built from this row.
    insert_row("S_SYS_DICT_TBL", {{"DICT_ID", "PLACE"}, {"COMP_ID", "NO"}, {"AUTO_TYPE", "S"}});
    O_Dict* place = Get_Dict_By_Id(sid_, "PLACE");
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->Format_Type(), ftSegmented);
    EXPECT_TRUE(place->F_segments_is_loaded);
    const O_Segments& segments = place->Format().Segments();
    // Of four rows two remain: GHOST names no known dictionary, and the row with counter 4 is not
    // marked as a segment. AREA with counter 1 comes first, then TOWN with 2.
    ASSERT_EQ(segments.Count(), 2);
    EXPECT_EQ(segments.Get_Segment(0)->F_Related_Dict, "AREA");
    // The field name of a segment is "DA_" followed by its related dictionary.
    EXPECT_EQ(segments.Get_Segment(1)->F_Fld_Name, "DA_TOWN");
    EXPECT_EQ(segments.Get_Segment(1)->Size(), 3);
}

TEST_P(Session_Dicts_Db, ExtraDataOfAFormAndDistributionDictionaries) {
    // The row is stored under the form name with "__ADD" added, while the calls pass "item_form"
    // without it and in small letters.
    insert_row("S_FORM_VALUES_TBL", {{"COMP_ID", "001"}, {"FORM_NAME", "ITEM_FORM__ADD"}});
    EXPECT_EQ(Has_Extra_Data(sid_, "item_form", "ITEM"), Logic_False);  // neither registered
    Add_Extra_Data_Dict("ITEM");
    // Two things are needed: the dictionary must be registered for extra data, and the session's
    // company must have a row for that form. The next two checks take away the form and then the
    // company.
    EXPECT_EQ(Has_Extra_Data(sid_, "item_form", "ITEM"), Logic_True);
    EXPECT_EQ(Has_Extra_Data(sid_, "OTHER_FORM", "ITEM"), Logic_False);
    Set_Session_Comp_Id(sid_, "002");
    EXPECT_EQ(Has_Extra_Data(sid_, "item_form", "ITEM"), Logic_False);
    Set_Session_Comp_Id(sid_, "001");

    EXPECT_EQ(Is_Distr_Dict("ACC"), Logic_False);
    // The list is given the same pointer that the module list holds, not a copy.
    Get_Distr_Dict_List().Add(Get_Module_Dict_List().Get_By_Id("ACC"));
    EXPECT_EQ(Is_Distr_Dict("acc"), Logic_True);
    // The list outlives the test, so it is emptied here; otherwise it would keep pointing to an
    // entry of the module list, which TearDown clears.
    Get_Distr_Dict_List().clear();
}

INSTANTIATE_TEST_SUITE_P(Backends, Session_Dicts_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
