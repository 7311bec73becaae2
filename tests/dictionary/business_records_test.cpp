// Tests of the single-table business object on a new database: the checks for use in a
// document, the code hierarchy, reads of the next code, use in another table or by sons, field
// updates, the delete with its log row, and a signature taken over by a property.
#include "dictionary/business_records.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "data/record_writes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/transaction_log.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// A code of kind "K" in S_VALUES_TBL: the id bound to the two-level dictionary "ITEM" whose
// key is DICT_ID;DICT_VAL, and a note.
class Code_Object : public O_Abs_Basic_Class {
protected:
    using O_Abs_Basic_Class::O_Abs_Basic_Class;
    void Design() override {
        auto* code = plat::Make<O_Property>(this);
        code->set_Name("CODE");
        code->set_Fld_Name("DICT_VAL");
        code->set_Dict_Id("ITEM");
        code->Key_Order = 1;
        // The tests set and read the object's code through this pointer, so it must name the
        // property that holds the key.
        ID_Prop = code;
        auto* note = plat::Make<O_Property>(this);
        note->set_Name("NOTE");
        note->set_Fld_Name("FLD_VAL");
        // The table is given by name only and looked up when needed.
        table_Info_name = "S_VALUES_TBL";
    }
};

class Business_Records_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // The steps below use the connection and the session of the base fixture, so they must not
        // run after it failed.
        if (HasFatalFailure()) return;
        // The column for held codes is added here, as the rows stored below fill it. Valid_Class
        // refuses a code with "1" in it when an active code is asked for.
        outside_.execute("ALTER TABLE " + phys("S_VALUES_TBL") + " ADD HELD CHAR(1)");
        // The column was added through another connection, so the session's knowledge of the
        // tables must be read again before rows with HELD are inserted.
        Get_Sys_DB_Info(sid_)->force_Read_Db_Tables();
        auto item = New_Dict("ITEM");
        item->set_Fld_Names_Arab("DICT_ID;DICT_VAL");
        // Fixes the first key column to "K", which keeps the row "L"/"05" out of the object's
        // reach.
        item->Init_Value().set_Text("K");
        item->Obj_Name().set_AText("صنف");
        item->Obj_Name().set_LText("Item");
        // Two levels of two characters: "0101" is on level 2 and its father is "01".
        item->Format().Levels().Put(1, 2);
        item->Format().Levels().Put(2, 2);
        item->set_master_Table_Info_Name("S_VALUES_TBL");
        Get_Module_Dict_List().Add(item.release());
        // "01" with its son "0101", "02" held, "03"; "L"/"05" of another kind.
        for (auto [kind, code, held] : {std::tuple{"K", "01", "0"},
                                        {"K", "0101", "0"},
                                        {"K", "02", "1"},
                                        {"K", "03", "0"},
                                        {"L", "05", "0"}})
            store(kind, code, held);
        object_ = plat::Make<Code_Object>(nullptr, sid_);
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped early, and then no object was made.
        if (object_) object_->Free();
        // HasTransaction fills this registry, which outlives the fixture; its entries would
        // otherwise be found by later tests.
        Clear_Fld_Trans_Registry();
        Get_Module_Dict_List().clear_data();
        Db_Test::TearDown();
    }
    // The ASSERT ends only this helper: after a failed insert the caller goes on, with the test
    // marked as failed.
    void store(const char* kind, const char* code, const char* held) {
        O_Flds row;
        row.Add_Text_Fld("DICT_ID", kind);
        row.Add_Text_Fld("DICT_VAL", code);
        row.Add_Text_Fld("FLD_VAL", std::string("note ") + code);
        row.Add_Text_Fld("HELD", held);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_VALUES_TBL", row), 0);
    }
    // Sets the code in memory only. The row is read when a method such as Disk2Class_By_Key needs
    // it.
    void code(const std::string& text) { object_->ID_Prop->set_AsText(text); }

    Code_Object* object_ = nullptr;
};

TEST_P(Business_Records_Db, ValidClass) {
    struct Case {
        const char* code;
        int levels;  // of the id's format: 2 (two of 2) or 1 (one of 4)
        // With detail on, a code that has sons is refused: "01" gives -1105 because of "0101",
        // while "03" of the same length passes. With active on, a held code such as "02" gives
        // -1109.
        T_Logic detail, active;
        int result;
    } cases[] = {
        {"", 2, '0', '0', -1174}, {"09", 2, '0', '0', -1106}, {"01", 2, '1', '0', -1105},
        {"01", 1, '1', '0', 0},   {"01", 2, '0', '0', 0},     {"0101", 2, '1', '1', 0},
        {"03", 2, '1', '1', 0},   {"02", 2, '0', '1', -1109}, {"02", 2, '1', '0', 0},
    };
    for (const Case& c : cases) {
        O_Levels& levels = object_->ID_Prop->Format().Levels();
        // The levels of the case before must go first, or a format of one level would keep the old
        // second one. With a single level of 4, "01" can have no sons and passes as a detail code.
        levels.Clear();
        levels.Put(1, c.levels == 2 ? 2 : 4);
        if (c.levels == 2) levels.Put(2, 2);
        code(c.code);
        EXPECT_EQ(object_->Valid_Class(c.detail, c.active, Logic_False), c.result)
            << c.code << " " << c.levels << c.detail << c.active;
    }
    // A code hidden from the user.
    Get_Dict_By_Id(sid_, "ITEM")->add_user_secured_code("03");
    // The code is stored, active and without sons, so -1110 can come only from its being hidden.
    // The third argument, off in the table above, asks for this check.
    code("03");
    EXPECT_EQ(object_->Valid_Class(Logic_True, Logic_True, Logic_True), -1110);
    code("0101");
    EXPECT_EQ(object_->Valid_Class(Logic_True, Logic_True, Logic_True), 0);

    // The row is read first: a stored empty code is no empty key.
    store("K", "", "0");
    code("");
    EXPECT_EQ(object_->Valid_Class(Logic_False, Logic_False, Logic_False), 0);
    EXPECT_EQ(object_->Rec_Exist, Logic_True);
}

TEST_P(Business_Records_Db, ReadsAndHierarchy) {
    code("02");
    ASSERT_EQ(object_->Disk2Class_By_Key(), Logic_True);
    // The same value can be asked for by property name and by column name.
    EXPECT_EQ(object_->get_prop_astext("NOTE"), "note 02");
    EXPECT_EQ(object_->get_fld_name_astext("FLD_VAL"), "note 02");
    EXPECT_EQ(object_->Get_Class_Dict_Id(), "ITEM");
    // The next code of the kind, the swap values and Rec_Exist untouched.
    ASSERT_EQ(object_->Copy_Next2Class(), Logic_True);
    EXPECT_EQ(object_->ID_Prop->AsText(), "03");
    EXPECT_EQ(object_->ID_Prop->Swap_Value().Text(), "02");
    // "03" is the last code of kind "K"; "05" belongs to "L" and must not follow it. A failed step
    // leaves the object as it was.
    EXPECT_EQ(object_->Copy_Next2Class(), Logic_False);
    EXPECT_EQ(object_->ID_Prop->AsText(), "03");

    code("0101");
    EXPECT_EQ(object_->Get_Level(), 2);
    // A code counts as its own ancestor, at whatever level.
    EXPECT_EQ(object_->Is_Ancestor("CODE", "0101"), Logic_True);
    code("01");
    EXPECT_EQ(object_->Is_Father("CODE", "0101"), Logic_True);
    // Fatherhood follows the leading level: the father of "0201" would be "02".
    EXPECT_EQ(object_->Is_Father("CODE", "0201"), Logic_False);
    EXPECT_EQ(object_->Is_Ancestor("CODE", "0101"), Logic_True);
    EXPECT_EQ(object_->Is_Father("NONE", "0101"), Logic_False);

    auto* father = plat::Make<Code_Object>(nullptr, sid_);
    // A marker that shows whether the call wrote to the receiving object: for a code on level 1 it
    // must stay "zz".
    father->ID_Prop->set_AsText("zz");
    EXPECT_EQ(object_->Get_Father_From_Disk(*father), Logic_False);  // level 1
    EXPECT_EQ(father->ID_Prop->AsText(), "zz");
    code("0101");
    EXPECT_EQ(object_->Get_Father_From_Disk(*father), Logic_True);
    EXPECT_EQ(father->ID_Prop->AsText(), "01");
    EXPECT_EQ(father->get_prop_astext("NOTE"), "note 01");
    father->Free();
}

TEST_P(Business_Records_Db, HasTransaction) {
    // Codes of "ITEM" are used in S_USER_ACCESS_TBL.ID_CODE and, by their sons, in their own
    // table.
    O_Flds used;
    // Uses "03" in a second table, under the same kind as the object's code.
    used.Add_Text_Fld("DICT_ID", "K");
    used.Add_Text_Fld("ID_CODE", "03");
    ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_USER_ACCESS_TBL", used), 0);
    for (auto [table, columns] : {std::pair{"S_USER_ACCESS_TBL", "DICT_ID;ID_CODE"},
                                  {"S_VALUES_TBL", "DICT_ID;DICT_VAL"}}) {
        auto* trans = plat::Make<O_Fld_Transaction>(nullptr);
        // In small letters on purpose: the id must match "ITEM" whatever its case.
        trans->Dict_Id = "item";
        trans->set_master_Table_Info_Name(table);
        // The columns stand in the order of the dictionary's key, the kind first and the code
        // second.
        trans->set_Fld_Name(columns);
        Fld_Trans_Registry().add(trans);
    }
    // "03" is used by the row in S_USER_ACCESS_TBL and "01" by its son "0101". "0101" and "02"
    // have just their own rows in S_VALUES_TBL, which do not count as use.
    struct Case {
        const char* code;
        T_Logic used;
    } cases[] = {{"03", '1'}, {"01", '1'}, {"0101", '0'}, {"02", '0'}};
    for (const Case& c : cases) {
        code(c.code);
        EXPECT_EQ(object_->Has_Transaction(), c.used) << c.code;
    }
    EXPECT_EQ(object_->Trans_Tables->count(), 2);
}

TEST_P(Business_Records_Db, UpdateAndDelete) {
    code("03");
    object_->set_prop_astext("NOTE", "changed");
    // Takes the property's name and writes its column FLD_VAL in the row of the current key.
    EXPECT_EQ(object_->Update_Flds("NOTE"), 0);
    EXPECT_EQ(count("S_VALUES_TBL", "FLD_VAL = 'changed' AND DICT_VAL = '03'"), 1);
    code("09");
    EXPECT_EQ(object_->Update_Flds("NOTE"), 0);  // no such row: nothing

    // A vetoed delete deletes nothing and logs nothing.
    code("03");
    object_->Before_Delete = [](T_Logic& result) { result = Logic_False; };
    // A vetoed delete returns 0 like a successful one, so the row itself has to be counted.
    EXPECT_EQ(object_->Del_From_Disk(), 0);
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_VAL = '03'"), 1);
    object_->Before_Delete = nullptr;

    // Name, key and operation of the calling form end up in the Arabic form name of the log row,
    // as From, Key and Op; the Latin name stays without them.
    object_->set_owner_form_name("INVOICE");
    object_->owner_form_key = "I-7";
    object_->owner_form_op = foSaveModify;
    EXPECT_EQ(object_->Del_From_Disk(), 0);
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_VAL = '03'"), 0);
    // Fatal on failure, since the lines below read the row's values.
    ASSERT_EQ(count("S_TRANS_LOG_TBL"), 1);
    auto r = outside_.open_query("SELECT * FROM " + phys("S_TRANS_LOG_TBL"));
    EXPECT_EQ(r->value("OP_TYPE").as_text(), "15");
    EXPECT_EQ(r->value("FORM_ANAME").as_text(),
              "داخلي  - صنف-From:INVOICE -Key:I-7 -Op:" + Op_Name(ARABIC, foSaveModify));
    EXPECT_EQ(r->value("FORM_LNAME").as_text(), "Internal - Item");
    EXPECT_EQ(r->value("DICT_ID").as_text(), "ITEM");
    EXPECT_EQ(r->value("DICT_VAL").as_text(), "03");
    EXPECT_EQ(r->value("DICT_VAL_TYPE").as_text(), "NO");
    // Ends the read on the outside connection before the next delete, as an unfinished read can
    // block another connection's write in SQLite.
    r.reset();

    // Removed meanwhile by another user: nothing deleted, 0.
    EXPECT_EQ(object_->Del_From_Disk(), 0);
    // Still the one row from before: a delete that finds nothing is not logged.
    EXPECT_EQ(count("S_TRANS_LOG_TBL"), 1);
}

TEST_P(Business_Records_Db, SignatureIsTakenOverWithTheChangeHandler) {
    auto* note = dynamic_cast<O_Property*>(object_->Get_Prop("NOTE"));
    ASSERT_NE(note, nullptr);
    int changes = 0;
    // Set before the signature arrives, so the test shows that the handler moves to the new value.
    note->set_OnChange([&](Object*) { ++changes; });
    auto signature = std::make_unique<O_Value>(IS_TEXT);
    signature->set_AsText("signed");
    // The pointer is kept because ownership moves into the property; it shows that the very same
    // object is used and not a copy.
    O_Value* shown = signature.get();

    // The property is found although its name is written in small letters.
    object_->Set_Signature("note", std::move(signature));
    EXPECT_EQ(&note->Value(), shown);
    EXPECT_EQ(note->AsText(), "signed");
    EXPECT_EQ(note->Is_Signature, Logic_True);
    EXPECT_EQ(object_->ID_Prop->Is_Signature, Logic_False);
    // The property keeps its change handler on the value it now shows.
    shown->set_AsText("re-signed");
    // Exactly one: the text change is reported, while the takeover itself was not.
    EXPECT_EQ(changes, 1);

    // No such property: nothing changes.
    auto other = std::make_unique<O_Value>(IS_TEXT);
    other->set_AsText("stray");
    object_->Set_Signature("NONE", std::move(other));
    EXPECT_EQ(&note->Value(), shown);
    EXPECT_EQ(object_->ID_Prop->Is_Signature, Logic_False);
}

// The suite runs once for each of these backends. They are separate runs, so each test starts from
// the codes that SetUp stores.
INSTANTIATE_TEST_SUITE_P(Backends, Business_Records_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
