// Tests of the internal mail model: the stored status and type texts, the text form of a list
// of dictionary objects, copying objects from text and from each other, the lookups, and the
// display text with the names of the dictionaries a session knows (on every backend).
#include "output/mail_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/new_database.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

TEST(Mail_Messages, StoredStatusTextsAndANewMessagesValues) {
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
    EXPECT_EQ(message.Subject.Resalah_Category, "0");
}

TEST(Mail_Messages, ObjectListTextFormHoldsIdsAndValuesOnly) {
    O_Dict_Object_Val_List list;
    list.Add_Item("s_user", "u1", "Ali", "علي");
    list.Add_Item("RPT", "R;7x", "", "");
    EXPECT_EQ(list.Get_Item(0)->Dict_Id, "S_USER");
    EXPECT_EQ(list.Get_Item(0)->Dict_Val, "u1");
    EXPECT_EQ(list.Get_Item(0)->Dict_Val_LName, "Ali");
    list.Get_Item(1)->Dict_Val = "R7";
    EXPECT_EQ(list.Get_AsText(), "S_USER;u1;RPT;R7");
    EXPECT_EQ(O_Dict_Object_Val_List().Get_AsText(), "");

    O_Dict_Object_Val_List read;
    read.Load_From_Text(Logic_True, list.Get_AsText());
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read.Get_AsText(), "S_USER;u1;RPT;R7");
    EXPECT_EQ(read.Get_Item(0)->Dict_Val_AName, "");
}

TEST(Mail_Messages, LoadFromTextPairsPartsAndDropsALoneId) {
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
    EXPECT_EQ(object.Dict_Val_AName, "علي");
    object.Copy_From_Text("rpt");  // the value stays as it was
    EXPECT_EQ(object.Dict_Id, "RPT");
    EXPECT_EQ(object.Dict_Val, "u1");

    O_Dict_Object_Val source;
    source.Dict_Id = "s_user";
    source.Dict_Val = "u2";
    source.Dict_Val_LName = "Omar";
    object.Copy_From(source);
    EXPECT_EQ(object.Dict_Id, "S_USER");
    EXPECT_EQ(object.Dict_Val, "u2");
    EXPECT_EQ(object.Dict_Val_AName, "");
    EXPECT_EQ(object.Dict_Val_LName, "Omar");
    object.Clear();
    EXPECT_EQ(object.Dict_Id + object.Dict_Val + object.Dict_Val_LName, "");
}

TEST(Mail_Messages, FindObjectAndRowKeyMatchExactly) {
    O_Dict_Object_Val_List list;
    list.Add_Item("S_USER", "u1", "", "");
    O_Dict_Object_Val* second = list.Add_Item("S_USER", "U1", "", "");
    EXPECT_EQ(list.Find_Object("S_USER", "U1"), second);
    EXPECT_EQ(list.Find_Object("S_USER", "u1"), list.Get_Item(0));
    EXPECT_EQ(list.Find_Object("s_user", "u1"), nullptr);
    EXPECT_EQ(list.Find_Object("S_USER", "u2"), nullptr);

    O_Resalah_List messages;
    for (const char* key : {"17", "170"}) {
        auto message = std::make_unique<O_Resalah>();
        message->Row_Key = key;
        messages.Add(std::move(message));
    }
    EXPECT_EQ(messages.Get_By_Row_Key("170"), messages.Get_Item(1));
    EXPECT_EQ(messages.Get_By_Row_Key("1"), nullptr);
}

class Mail_Display_Text : public test::Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), seed()), 0);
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
    EXPECT_EQ(list.Get_Latin_AsText(sid_), "User No :U1-NO_SUCH_DICT,5");
    EXPECT_EQ(list.Get_Arabic_AsText(sid_), "مستخدم رقم :U1-NO_SUCH_DICT,5");
    EXPECT_EQ(O_Dict_Object_Val_List().Get_Latin_AsText(sid_), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, Mail_Display_Text, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
