// Tests of the default search form of a dictionary: none without a dictionary, the code and name
// columns bound to the dictionary's fields (names first for a basic dictionary), and the date,
// detailed and level columns hidden when the dictionary has no such field or only one level.
#include "ui/forms/default_search.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary/dictionary_entries.h"

namespace qzv {
namespace {

std::string column_order(TO_Default_Search& form) {
    std::string order;
    for (const O_Search_Column& column : form.Search_grid().Columns()) order += column.Name + " ";
    return order;
}

bool hidden(TO_Default_Search& form, const char* id) {
    return form.Search_grid().Column_By_Id(id)->Start_Mode == CONTROL_IS_HIDDEN;
}

TEST(Default_Search, NoneWithoutADictionary) { EXPECT_FALSE(Build_Default_Search_Form(nullptr)); }

TEST(Default_Search, CodeAndNameColumnsFromTheDictionary) {
    auto dict = New_Dict("ITEMS");
    dict->set_Fld_Names_Arab("GRP;ITEM_ID");
    dict->F_Name_AFld_Name = "ANAME";
    dict->F_Name_LFld_Name = "LNAME";
    dict->Caption().Assign("الصنف", "Item");
    dict->FStatus = dtVoucher;
    auto form = Build_Default_Search_Form(dict.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Name(), "O_Default_Search");
    EXPECT_EQ(column_order(*form), "ID_CODE ID_NAME DATE_FLD DETAILD ID_LEVEL ");
    const O_Search_Column& code = *form->Search_grid().Row_Key_Col();
    EXPECT_EQ(code.Name, "ID_CODE");
    EXPECT_EQ(code.Fld_Name_Arab, "ITEM_ID");
    EXPECT_EQ(code.Fld_Name_Latin, "ITEM_ID");
    EXPECT_EQ(code.Header_LText, "Item");
    const O_Search_Column& name = *form->Search_grid().Column_By_Id("ID_NAME");
    EXPECT_EQ(name.Fld_Name_Arab, "ANAME");
    EXPECT_EQ(name.Fld_Name_Latin, "LNAME");
    EXPECT_EQ(name.Header_LText, "Name/Descr.");

    dict->FStatus = dtBasic;  // names before codes
    EXPECT_EQ(column_order(*Build_Default_Search_Form(dict.get())),
              "ID_NAME ID_CODE DATE_FLD DETAILD ID_LEVEL ");
}

TEST(Default_Search, DateDetailedAndLevelColumnsNeedTheirFieldsAndLevels) {
    auto dict = New_Dict("ACCOUNTS");
    dict->F_Detailed_Fld_Name = "DETAILED";
    dict->F_Level_FLD_NAME = "ID_LEVEL";
    auto one_level = Build_Default_Search_Form(dict.get());
    EXPECT_TRUE(hidden(*one_level, "DATE_FLD"));
    EXPECT_TRUE(hidden(*one_level, "DETAILD"));
    EXPECT_TRUE(hidden(*one_level, "ID_LEVEL"));

    dict->Format().Levels().set_Count(2);
    dict->Format().Levels().Put(1, 2);
    dict->Format().Levels().Put(2, 3);
    dict->F_Date_Fld_Name = "DOC_DATE";
    dict->F_Level_FLD_NAME.clear();
    auto two_levels = Build_Default_Search_Form(dict.get());
    EXPECT_FALSE(hidden(*two_levels, "DATE_FLD"));
    EXPECT_EQ(two_levels->Search_grid().Column_By_Id("DATE_FLD")->Fld_Name_Arab, "DOC_DATE");
    EXPECT_FALSE(hidden(*two_levels, "DETAILD"));
    EXPECT_EQ(two_levels->Search_grid().Column_By_Id("DETAILD")->Fld_Name_Latin, "DETAILED");
    EXPECT_TRUE(hidden(*two_levels, "ID_LEVEL"));  // no level field
}

}  // namespace
}  // namespace qzv
