// Query rows: row states and their lists, record locations, coded texts, and the values fields
// bind to statements.
#include "data/query_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/main_settings.h"
#include "core/password_texts.h"
#include "core/system_params.h"
#include "data/startup.h"

using namespace qzv;

namespace {

// Checks the row records kept for a query's results, the packed store of field texts, and the
// conversions between database columns, fields and bound values. Tests on this fixture run with a
// Startup alive from SetUp to TearDown, while the Stored_Flds test needs none and runs as a plain
// TEST. The coded-text switch belongs to the shared system parameters and not to a test object, so
// the test that turns it on turns it off again before going on.
class Query_Rows : public ::testing::Test {
protected:
    void SetUp() override { startup_.emplace(); }
    void TearDown() override { startup_.reset(); }

    std::optional<Startup> startup_;
};

TEST_F(Query_Rows, RowStatesAndTheirLists) {
    O_Row_Info row;
    EXPECT_EQ(row.FChanged, Logic_True);
    EXPECT_EQ(row.FColor, clNone);
    EXPECT_FALSE(row.Location().placed());
    row.set_Exist(Logic_True);
    row.FRow_Key = "K1";
    // Setting the state it already has must leave the key alone; only a change from true to false
    // clears it.
    row.set_Exist(Logic_True);
    EXPECT_EQ(row.FRow_Key, "K1");
    row.set_Exist(Logic_False);  // gone from the database: the key goes too
    EXPECT_EQ(row.FRow_Key, "");
    row.FRow_Key = "K2";
    row.set_Exist(Logic_False);  // unchanged: nothing
    EXPECT_EQ(row.FRow_Key, "K2");
    row.Location().bookmark = 3;
    row.FBuffer = std::make_unique<Object>();
    row.FRow_No = 9;
    // init clears the changed mark, the location and the buffer, but the row number 9 survives.
    row.init();
    EXPECT_EQ(row.FChanged, Logic_False);
    EXPECT_FALSE(row.Location().placed());
    EXPECT_EQ(row.FBuffer, nullptr);
    EXPECT_EQ(row.FRow_No, 9u);

    O_Rows_Info a, b;
    a.Add_New();
    b.Add_New();
    b.Get_Row_Info(0)->FDeleted = Logic_True;
    b.Get_Row_Info(0)->set_Exist(Logic_True);
    b.Get_Row_Info(0)->FRow_Key = "K";
    a.Assign(b);  // appended after the row already held
    ASSERT_EQ(a.count(), 2);
    EXPECT_EQ(a.Get_Row_Info(0)->FDeleted, Logic_False);
    EXPECT_EQ(a.Get_Row_Info(1)->FDeleted, Logic_True);
    EXPECT_EQ(a.Get_Row_Info(1)->Exist(), Logic_True);
    EXPECT_EQ(a.Get_Row_Info(1)->FRow_Key, "");  // the key is not copied

    // Made in place, taken out whole.
    O_Row_Info* front = a.Insert_New(0);
    EXPECT_EQ(a.Get_Row_Info(0), front);
    // After the insert the list holds the new row, the row a began with and the copy from b, so
    // index 2 is the copy. The caller now owns it, and the count falls from 3 to 2.
    std::unique_ptr<O_Row_Info> taken = a.Take(2);
    EXPECT_EQ(taken->FDeleted, Logic_True);
    EXPECT_EQ(a.count(), 2);

    o_rec_location_list locations;
    locations.add(new O_Rec_Location());
    locations.Delete_free(5);  // no such entry: nothing
    locations.Delete_free(0);
    EXPECT_EQ(locations.count(), 0);
}

TEST(Stored_Flds, EachNameWithItsTextInOrderWhateverTheTextsLength) {
    // Lengths about the one-byte limit of a text's kept length, and one past two bytes.
    const std::vector<std::string> texts = {"", "abc", std::string(254, 'x'), std::string(255, 'y'),
                                            std::string(70000, 'z') + '\0'};
    auto names = std::make_shared<T_Stored_Flds::Names>();
    for (std::size_t i = 0; i < texts.size(); ++i) names->push_back("F" + std::to_string(i));
    T_Stored_Flds stored(names);
    // Texts are added without a name: the n-th text belongs to the n-th entry of names.
    for (const std::string& text : texts) stored.Add_Text(text);
    std::vector<std::pair<std::string, std::string>> seen;
    EXPECT_FALSE(stored.Any_Of([&](const std::string& name, std::string_view text) {
        seen.emplace_back(name, text);
        // False keeps the visit going, so every pair is collected.
        return false;
    }));
    ASSERT_EQ(seen.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(seen[i].first, (*names)[i]);
        EXPECT_EQ(seen[i].second, texts[i]) << i;
    }
    // The visit stops at its first true answer.
    int visits = 0;
    EXPECT_TRUE(stored.Any_Of([&](const std::string&, std::string_view text) {
        ++visits;
        return text == "abc";
    }));
    // The empty text, then "abc": the three longer texts are not visited.
    EXPECT_EQ(visits, 2);
}

TEST_F(Query_Rows, CodedTextsAndBoundValues) {
    plat::Column_Info text{"NAME", plat::Column_Kind::text, 20, true, "TEXT(20)"};
    Main_Sys_Params().set_Coded_Data(Logic_True);
    auto coded = Field_To_Fld(text, plat::Db_Value("abc"));
    EXPECT_EQ(coded->AsText(), Code_Data_Text("abc"));
    EXPECT_EQ(coded->FRequired, Logic_True);
    Main_Sys_Params().set_Coded_Data(Logic_False);

    auto flds = std::make_unique<O_Flds>();
    EXPECT_EQ(Fld_To_Param(*flds->Add_Text_Fld("T", "")), plat::Db_Value(""));  // no NUL text
    // A whole number binds as an integer, one with a fraction as a floating value.
    EXPECT_EQ(Fld_To_Param(*flds->Add_Num_Fld("N", 12)), plat::Db_Value(12LL));
    EXPECT_EQ(Fld_To_Param(*flds->Add_Num_Fld("F", 2.5)), plat::Db_Value(2.5L));
    EXPECT_EQ(Fld_To_Param(*flds->Add_Logic_Fld("L", Logic_True)), plat::Db_Value("1"));
    EXPECT_EQ(Fld_To_Param(*flds->Add_Memo_text_Fld("M", "a\r\nb\r\n")),
              plat::Db_Value("a\r\nb\r\n"));
    O_Fld* pic = flds->Add_empty_Fld("P", IS_IMAGE);
    pic->Buffer().Asstream()->set_Bytes("\x89PNG");
    EXPECT_EQ(Fld_To_Param(*pic), plat::Db_Value(plat::Db_Blob{"\x89PNG"}));
    // The declared type decides the value: number text "-3" becomes an integer, while a date stays
    // text.
    EXPECT_EQ(Sql_Param_To_Value({"P1", IS_NUMBER, "-3"}), plat::Db_Value(-3LL));
    EXPECT_EQ(Sql_Param_To_Value({"P2", IS_DATE, "2024-01-01"}), plat::Db_Value("2024-01-01"));
    flds.reset();
}

}  // namespace
