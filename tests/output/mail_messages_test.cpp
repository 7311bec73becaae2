// Tests of the internal mail model: the stored status and type texts, the text form of a list
// of dictionary objects, copying objects from text and from each other, the lookups, and the
// display text with the names of the dictionaries a session knows, and the save of a message as
// one row per receiver (on every backend).
#include "output/mail_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/dates.h"
#include "db/new_database.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Checks the internal mail model first in memory and then against a database. Lists of dictionary
// objects have a flat text form, id;value;id;value, and much of the file pins down how it is
// written and read, because Save stores a message's receivers and attachments in that form. The
// database suites run once per backend on a new database: a fixture prepares a dictionary row or a
// message, the test calls the model, and the result is compared with the expected text or with
// rows read back by plain SQL.
TEST(Mail_Messages, StoredStatusTextsAndANewMessagesValues) {
    // Each pair is checked in both directions, since a status is written as text and must read
    // back as the same value. The leading digit makes the stored texts sort in the order listed
    // here.
    const struct {
        T_Resalah_Status status;
        const char* text;
    } statuses[] = {{rsUnread, "0_NO"}, {rsload, "1_LOAD"},  {rsView, "2_VIEW"},
                    {rsRead, "3_READ"}, {rsDelete, "4_DEL"}, {rsRemove, "5_REMOVE"}};
    for (const auto& c : statuses) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Resalah_Status_To_Text(c.status), c.text);
        EXPECT_EQ(Text_To_Resalah_Status(c.text), c.status);
    }
    EXPECT_EQ(Resalah_Type_To_Text(rtInternal), "INT");
    EXPECT_EQ(Resalah_Type_To_Text(rtExternal), "EXT");
    EXPECT_EQ(Text_To_Resalah_Type("EXT"), rtExternal);

    O_Resalah message;
    EXPECT_EQ(message.Resalah_Status, rsUnread);
    EXPECT_EQ(message.Resalah_Type, rtInternal);
    // A new message's category is the text "0", not an empty text.
    EXPECT_EQ(message.Subject.Resalah_Category, "0");
}

TEST(Mail_Messages, ObjectListTextFormHoldsIdsAndValuesOnly) {
    O_Dict_Object_Val_List list;
    list.Add_Item("s_user", "u1", "Ali", "علي");
    list.Add_Item("RPT", "R;7x", "", "");
    // Add_Item puts the id in upper case but leaves the case of the value alone.
    EXPECT_EQ(list.Get_Item(0)->Dict_Id, "S_USER");
    EXPECT_EQ(list.Get_Item(0)->Dict_Val, "u1");
    EXPECT_EQ(list.Get_Item(0)->Dict_Val_LName, "Ali");
    // Get_Item gives the stored object itself, so this change shows in the list's text below.
    list.Get_Item(1)->Dict_Val = "R7";
    EXPECT_EQ(list.Get_AsText(), "S_USER;u1;RPT;R7");
    EXPECT_EQ(O_Dict_Object_Val_List().Get_AsText(), "");

    O_Dict_Object_Val_List read;
    read.Load_From_Text(Logic_True, list.Get_AsText());
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read.Get_AsText(), "S_USER;u1;RPT;R7");
    // The names are not part of the text form, so a list read back from it has them empty.
    EXPECT_EQ(read.Get_Item(0)->Dict_Val_AName, "");
}

TEST(Mail_Messages, LoadFromTextPairsPartsAndDropsALoneId) {
    // The text is cut at semicolons and taken two parts at a time, so a third part with no partner
    // is lost. An empty part still counts: if "S_USER;;RPT;R7" skipped it, the pairs would shift
    // to S_USER;RPT and leave R7 alone.
    const struct {
        const char* name;
        T_Logic with_clear;
        const char* text;
        const char* after;
    } cases[] = {
        {"odd last part dropped", Logic_True, "s_user;U1;RPT", "S_USER;U1"},
        {"appended to what is there", Logic_False, "rpt;R7", "OLD;1;RPT;R7"},
        {"cleared first", Logic_True, "rpt;R7", "RPT;R7"},
        {"empty value kept as a part", Logic_True, "S_USER;;RPT;R7", "S_USER;;RPT;R7"},
        {"empty text, cleared", Logic_True, "", ""},
        {"empty text, kept", Logic_False, "", "OLD;1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        O_Dict_Object_Val_List list;
        // Each case starts with one old entry, which shows whether the list was cleared, even when
        // the text to load is empty.
        list.Add_Item("OLD", "1", "", "");
        list.Load_From_Text(c.with_clear, c.text);
        EXPECT_EQ(list.Get_AsText(), c.after);
    }
}

TEST(Mail_Messages, ObjectsCopyFromTextAndFromEachOther) {
    O_Dict_Object_Val object;
    object.Dict_Val_AName = "علي";
    object.Copy_From_Text("s_user;u1");
    EXPECT_EQ(object.Dict_Id, "S_USER");
    EXPECT_EQ(object.Dict_Val, "u1");
    // Reading from text sets only the id and the value; a name set earlier stays, even though it
    // may belong to another object.
    EXPECT_EQ(object.Dict_Val_AName, "علي");
    object.Copy_From_Text("rpt");  // the value stays as it was
    EXPECT_EQ(object.Dict_Id, "RPT");
    EXPECT_EQ(object.Dict_Val, "u1");

    O_Dict_Object_Val source;
    source.Dict_Id = "s_user";
    source.Dict_Val = "u2";
    source.Dict_Val_LName = "Omar";
    // Copying from an object replaces the names as well, so the empty Arabic name of the source
    // wipes out the old one. The id is put in upper case here too.
    object.Copy_From(source);
    EXPECT_EQ(object.Dict_Id, "S_USER");
    EXPECT_EQ(object.Dict_Val, "u2");
    EXPECT_EQ(object.Dict_Val_AName, "");
    EXPECT_EQ(object.Dict_Val_LName, "Omar");
    object.Clear();
    // Joining the three texts lets one comparison show that all of them are empty.
    EXPECT_EQ(object.Dict_Id + object.Dict_Val + object.Dict_Val_LName, "");
}

TEST(Mail_Messages, FindObjectAndRowKeyMatchExactly) {
    O_Dict_Object_Val_List list;
    list.Add_Item("S_USER", "u1", "", "");
    O_Dict_Object_Val* second = list.Add_Item("S_USER", "U1", "", "");
    // The two entries differ only in the case of the value; a lookup that ignored case would
    // return the first one here.
    EXPECT_EQ(list.Find_Object("S_USER", "U1"), second);
    EXPECT_EQ(list.Find_Object("S_USER", "u1"), list.Get_Item(0));
    // Add_Item turns ids into upper case but Find_Object does not, so a caller must pass the id in
    // upper case already.
    EXPECT_EQ(list.Find_Object("s_user", "u1"), nullptr);
    EXPECT_EQ(list.Find_Object("S_USER", "u2"), nullptr);

    O_Resalah_List messages;
    // One key is the beginning of the other, and "1" begins both, so a match on a prefix would
    // show up.
    for (const char* key : {"17", "170"}) {
        auto message = std::make_unique<O_Resalah>();
        message->Row_Key = key;
        messages.Add(std::move(message));
    }
    EXPECT_EQ(messages.Get_By_Row_Key("170"), messages.Get_Item(1));
    EXPECT_EQ(messages.Get_By_Row_Key("1"), nullptr);
}

// Adds a dictionary row for S_USER with a name in each language, so the session can name that
// dictionary, while NO_SUCH_DICT has no such row.
class Mail_Display_Text : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // insert would go on with no working database.
        if (HasFatalFailure()) return;
        O_Flds row;
        row.Add_Text_Fld("DICT_ID", "S_USER");
        row.Add_Text_Fld("COMP_ID", "NO");
        row.Add_Text_Fld("OBJ_ANAME", "مستخدم");
        row.Add_Text_Fld("OBJ_LNAME", "User");
        row.Add_Memo_text_Fld("S_PARAM", "");
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_SYS_DICT_TBL", row), 0);
    }
};

TEST_P(Mail_Display_Text, KnownDictionariesByNameOthersByIdAndComma) {
    O_Dict_Object_Val_List list;
    list.Add_Item("S_USER", "U1", "", "");
    list.Add_Item("NO_SUCH_DICT", "5", "", "");
    // A known dictionary shows its name, the word for number and the value; an unknown one falls
    // back to its id and the value after a comma. Entries are joined by a hyphen.
    EXPECT_EQ(list.Get_Latin_AsText(sid_), "User No :U1-NO_SUCH_DICT,5");
    EXPECT_EQ(list.Get_Arabic_AsText(sid_), "مستخدم رقم :U1-NO_SUCH_DICT,5");
    EXPECT_EQ(O_Dict_Object_Val_List().Get_Latin_AsText(sid_), "");
}

// The parameter is the backend's name. A TEST_P suite runs only when it is instantiated, so each
// suite needs its own line like this.
INSTANTIATE_TEST_SUITE_P(Backends, Mail_Display_Text, ::testing::Values("sqlite", "mariadb"));

TEST(Mail_Messages, TheMessageDictionaryNumbersOnTheMailTable) {
    const std::unique_ptr<O_Dict> dict = New_Resalah_Dict();
    EXPECT_EQ(dict->Id(), "S_RESALAH");
    EXPECT_EQ(dict->Caption().AText(), "رسالة");
    EXPECT_EQ(dict->Caption().LText(), "Resalah");
    EXPECT_EQ(dict->Format().Length(), 10);
    EXPECT_EQ(dict->Format().Pad_Zero(), Logic_True);
    EXPECT_EQ(dict->Auto_Type(), atContinous);
    // This is the table that Save writes the messages to.
    EXPECT_EQ(dict->master_Table_Info_Name(), "S_BAREED_TBL");
}

// Prepares a message that is complete except for its receivers. Each test adds its own, as they
// decide how many rows are saved and which of them is the base.
class Resalah_Save : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        message_.Sender.Copy_From_Text("S_USER;ADMIN");
        message_.Subject.Resalah_ASubject = "موضوع";
        message_.Subject.Resalah_LSubject = "Subject";
        message_.Subject.Resalah_Body.add("first line");
        message_.Subject.Resalah_Body.add("second line");
        message_.Attachments.Add_Item("S_SAVED_REP", "R7", "", "");
    }

    std::string value(const std::string& column, const std::string& where) {
        auto r = outside_.open_query("SELECT " + column + " AS V FROM " + phys("S_BAREED_TBL") +
                                     " WHERE " + where);
        return r->eof() ? "<none>" : r->value("V").as_text();
    }

    O_Resalah message_;
};

TEST_P(Resalah_Save, OneRowPerReceiverTheFirstMarkedAsBase) {
    for (const char* user : {"U1", "U2", "U3"}) message_.Receivers.Add_Item("S_USER", user, "", "");
    ASSERT_EQ(message_.Save(sid_), 0);
    EXPECT_EQ(message_.Receiver.Dict_Val, "U1");  // the first receiver, taken from the list
    // The receiver taken from the list is not added to it a second time.
    EXPECT_EQ(message_.Receivers.count(), 3);
    EXPECT_EQ(message_.Resalah_Date, Today_Date_Text());
    EXPECT_FALSE(message_.Resalah_Time.empty());
    ASSERT_FALSE(message_.Resalah_Id.empty());

    const std::string same = "S_RESALAH = '" + message_.Resalah_Id + "'";
    EXPECT_EQ(count("S_BAREED_TBL"), 3);
    // All three rows carry the same message id, the full receiver list and the same content. The
    // LIKE pattern checks the order of the body lines without fixing what separates them.
    EXPECT_EQ(count("S_BAREED_TBL", same + " AND RECEIVERS = 'S_USER;U1;S_USER;U2;S_USER;U3'"
                                           " AND BODY LIKE 'first line%second line%'"
                                           " AND ATTACH = 'S_SAVED_REP;R7'"
                                           " AND SND_DICT_VAL = 'ADMIN' AND COMP_NO = '001'"
                                           " AND LSUBJECT = 'Subject'"
                                           " AND Resalah_Status = '0_NO' AND Resalah_Type = 'INT'"
                                           " AND RESALAH_DATE IS NOT NULL"),
              3);
    // Exactly one row per message is the base, here that of the first receiver.
    EXPECT_EQ(value("IS_BASE", "RCV_DICT_VAL = 'U1'"), "1");
    EXPECT_EQ(value("IS_BASE", "RCV_DICT_VAL = 'U2'"), "0");
    EXPECT_EQ(value("IS_BASE", "RCV_DICT_VAL = 'U3'"), "0");
    auto serials =
        outside_.open_query("SELECT COUNT(DISTINCT S_SERIAL) AS N FROM " + phys("S_BAREED_TBL"));
    // The rows share S_RESALAH, but each has a serial of its own.
    EXPECT_EQ(serials->value("N").as_integer(), 3);
}

TEST_P(Resalah_Save, AReceiverOutsideTheListIsPutInFrontAndAGivenIdKept) {
    message_.Receiver.Copy_From_Text("S_USER;U9");
    message_.Receivers.Add_Item("S_USER", "U1", "", "");
    message_.Resalah_Id = "M7";
    ASSERT_EQ(message_.Save(sid_), 0);
    // Save changes the message's own list: U9 goes in before U1, so it also becomes the base row,
    // and two rows are written.
    EXPECT_EQ(message_.Receivers.Get_AsText(), "S_USER;U9;S_USER;U1");
    EXPECT_EQ(message_.Resalah_Id, "M7");
    EXPECT_EQ(value("IS_BASE", "RCV_DICT_VAL = 'U9' AND S_RESALAH = 'M7'"), "1");
    EXPECT_EQ(count("S_BAREED_TBL", "S_RESALAH = 'M7'"), 2);

    O_Resalah unnumbered;  // an id of zeros is none yet
    unnumbered.Resalah_Id = "0000";
    unnumbered.Receiver.Copy_From_Text("S_USER;U1");
    ASSERT_EQ(unnumbered.Save(sid_), 0);
    // Zeros are replaced by a new number, and the message object holds that number after Save, so
    // the caller can find the stored row by it.
    EXPECT_NE(unnumbered.Resalah_Id, "0000");
    EXPECT_EQ(count("S_BAREED_TBL", "S_RESALAH = '" + unnumbered.Resalah_Id + "'"), 1);
}

TEST_P(Resalah_Save, AFailingInsertGivesItsCode) {
    message_.Receivers.Add_Item("S_USER", "U1", "", "");
    // With the table gone the very first insert fails. Save must report that as a negative code;
    // an exception would fail the test.
    outside_.execute("DROP TABLE " + phys("S_BAREED_TBL"));
    EXPECT_LT(message_.Save(sid_), 0);
}

TEST_P(Resalah_Save, AFailingSecondInsertStopsTheRest) {
    // The table refuses a row of the receiver "BAD".
    const std::string table = phys("S_BAREED_TBL");
    // The two backends need different trigger syntax: MariaDB tests the receiver inside the body
    // and signals an error, SQLite uses a WHEN clause and RAISE.
    if (GetParam() == "mariadb")
        outside_.execute("CREATE TRIGGER REFUSE_BAD BEFORE INSERT ON " + table +
                         " FOR EACH ROW BEGIN IF NEW.RCV_DICT_VAL = 'BAD' THEN SIGNAL SQLSTATE "
                         "'45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
    else
        outside_.execute(
            "CREATE TRIGGER REFUSE_BAD BEFORE INSERT ON " + table +
            " WHEN NEW.RCV_DICT_VAL = 'BAD' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The refused receiver stands in the middle, so the test can tell apart what happens before
    // the failure and after it.
    for (const char* user : {"U1", "BAD", "U3"})
        message_.Receivers.Add_Item("S_USER", user, "", "");
    EXPECT_LT(message_.Save(sid_), 0);
    EXPECT_EQ(count("S_BAREED_TBL"), 1);  // the first row stays, the third is not tried
    // The base mark is written with the first row, so it is there even though the save as a whole
    // failed.
    EXPECT_EQ(value("IS_BASE", "RCV_DICT_VAL = 'U1'"), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Resalah_Save, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
