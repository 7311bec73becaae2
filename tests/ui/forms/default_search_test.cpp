// Tests of the default search form of a dictionary: none without a dictionary, the code and name
// columns bound to the dictionary's fields (names first for a basic dictionary), and the date,
// detailed and level columns hidden when the dictionary has no such field or only one level, and
// the columns of the dictionary's field lists described by its registered controls (SQLite and
// MariaDB).
#include "ui/forms/default_search.h"

#include <gtest/gtest.h>

#include <string>

#include "core/system_params.h"
#include "dictionary/dictionary_entries.h"
#include "tests/db/db_fixture.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"

namespace qzv {
namespace {

// Builds the search form from dictionaries filled in by hand and compares its grid with the
// expected columns. The form takes what the dictionary holds when it is built, so the tests change
// the dictionary and build again instead of changing a form. The plain tests need no database. The
// fixture at the end does, because there the column descriptions come from rows of
// S_DICT_TABLE_FIELDS_TBL. column_order() lists hidden columns too, while the fixture's columns()
// leaves them out.
std::string column_order(TO_Default_Search& form) {
    std::string order;
    for (const O_Column* column : form.Search_grid().Cols()) order += column->Name() + " ";
    return order;
}

// The id must be one of the grid's columns, as the result of the lookup is used unchecked.
bool hidden(TO_Default_Search& form, const char* id) {
    return form.Search_grid().Column_By_Id(id)->Start_Mode() == CONTROL_IS_HIDDEN;
}

TEST(Default_Search, NoneWithoutADictionary) { EXPECT_FALSE(Build_Default_Search_Form(nullptr)); }

TEST(Default_Search, CodeAndNameColumnsFromTheDictionary) {
    auto dict = New_Dict("ITEMS");
    // Of several key fields the last one is the code: the code column is expected on ITEM_ID, and
    // GRP appears in no column.
    dict->set_Fld_Names_Arab("GRP;ITEM_ID");
    dict->F_Name_AFld_Name = "ANAME";
    dict->F_Name_LFld_Name = "LNAME";
    dict->Caption().Assign("الصنف", "Item");
    dict->FStatus = dtVoucher;
    auto form = Build_Default_Search_Form(dict.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Name(), "O_Default_Search");
    // The dictionary has no date, detailed or level field here, yet their columns are listed:
    // hiding a column does not remove it from the grid.
    EXPECT_EQ(column_order(*form), "ID_CODE ID_NAME DATE_FLD DETAILD ID_LEVEL ");
    std::string widths;
    for (const O_Column* column : form->Search_grid().Cols())
        widths += std::to_string(column->Col_Width()) + " ";
    // In grid order, so 89 belongs to ID_CODE and 198 to ID_NAME.
    EXPECT_EQ(widths, "89 198 94 61 57 ");
    EXPECT_EQ(form->create_search_ctrls(), Logic_True) << "a search control over each column";
    auto* prop = dynamic_cast<O_SFrmProp*>(form->Find_Component("O_IFFrmProp1"));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->Id(), "O_DEFAULT_SEARCH");
    O_Column& code = *form->Search_grid().Row_Key_Col();
    EXPECT_EQ(code.Name(), "ID_CODE");
    EXPECT_EQ(code.Fld_Name_Arab(), "ITEM_ID");
    // Just the Arabic field names were set, and the Latin side is expected to fall back to them.
    EXPECT_EQ(code.Fld_Name_Latin(), "ITEM_ID");
    // The code column is headed by the dictionary's own caption, the name column below by a
    // general text.
    EXPECT_EQ(code.Header_Caption().LText(), "Item");
    O_Column& name = *form->Search_grid().Column_By_Id("ID_NAME");
    EXPECT_EQ(name.Fld_Name_Arab(), "ANAME");
    EXPECT_EQ(name.Fld_Name_Latin(), "LNAME");
    EXPECT_EQ(name.Header_Caption().LText(), "Name/Descr.");

    dict->FStatus = dtBasic;  // names before codes
    // The form is a temporary that lasts to the end of this statement, which is enough because
    // column_order() returns a string of its own.
    EXPECT_EQ(column_order(*Build_Default_Search_Form(dict.get())),
              "ID_NAME ID_CODE DATE_FLD DETAILD ID_LEVEL ");
}

TEST(Default_Search, DateDetailedAndLevelColumnsNeedTheirFieldsAndLevels) {
    auto dict = New_Dict("ACCOUNTS");
    // The detailed and level fields are named but no levels are set up, so those two columns are
    // hidden for want of levels, and the date column for want of a field.
    dict->F_Detailed_Fld_Name = "DETAILED";
    dict->F_Level_FLD_NAME = "ID_LEVEL";
    auto one_level = Build_Default_Search_Form(dict.get());
    EXPECT_TRUE(hidden(*one_level, "DATE_FLD"));
    EXPECT_TRUE(hidden(*one_level, "DETAILD"));
    EXPECT_TRUE(hidden(*one_level, "ID_LEVEL"));

    dict->Format().Levels().set_Count(2);
    // Levels are numbered from 1 here: level 1 gets the value 2 and level 2 the value 3.
    dict->Format().Levels().Put(1, 2);
    dict->Format().Levels().Put(2, 3);
    dict->F_Date_Fld_Name = "DOC_DATE";
    // With two levels present, taking the field away shows that the level column needs both.
    dict->F_Level_FLD_NAME.clear();
    auto two_levels = Build_Default_Search_Form(dict.get());
    EXPECT_FALSE(hidden(*two_levels, "DATE_FLD"));
    EXPECT_EQ(two_levels->Search_grid().Column_By_Id("DATE_FLD")->Fld_Name_Arab(), "DOC_DATE");
    // The detailed field is the same as in the first form, so the added levels alone make this
    // column appear.
    EXPECT_FALSE(hidden(*two_levels, "DETAILD"));
    EXPECT_EQ(two_levels->Search_grid().Column_By_Id("DETAILD")->Fld_Name_Latin(), "DETAILED");
    EXPECT_TRUE(hidden(*two_levels, "ID_LEVEL"));  // no level field
}

TEST(Default_Search, TheDesignedColumnsOfTheirKinds) {
    auto dict = New_Dict("VOUCHERS");
    dict->F_Date_Fld_Name = "DOC_DATE";
    auto form = Build_Default_Search_Form(dict.get());
    O_Query_Search_Grid& grid = form->Search_grid();
    // The level column is of the same kind as the code column and shares its settings.
    for (const char* id : {"ID_CODE", "ID_LEVEL"}) {
        auto* code = dynamic_cast<O_ID_Column*>(grid.Column_By_Id(id));
        ASSERT_NE(code, nullptr) << id;
        EXPECT_EQ(code->Force_Dict_Default(), Logic_True);
        EXPECT_EQ(code->SizeInChar(), 40);
        EXPECT_FALSE(code->Saved());
    }
    EXPECT_NE(dynamic_cast<O_Text_Column*>(grid.Column_By_Id("ID_NAME")), nullptr);
    auto* date = dynamic_cast<O_Date_Column*>(grid.Column_By_Id("DATE_FLD"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->Data_Type(), IS_DATE);
    EXPECT_EQ(date->Date_Format(), DD_MM_YY);
    EXPECT_EQ(date->Date_Type(), HEJRY);
    EXPECT_EQ(date->Clear_Empty_Cell(), Logic_False);
    // The detailed flag shows its items' texts for the stored '0' and '1'.
    auto* detailed = dynamic_cast<O_Combo_Column*>(grid.Column_By_Id("DETAILD"));
    ASSERT_NE(detailed, nullptr);
    EXPECT_EQ(detailed->Data_Type(), IS_TEXT);
    // Fatal on a mismatch, because the items are read by index below.
    ASSERT_EQ(detailed->Items_Count(), 2);
    // Items count from 0, so item 1 is the second one, with the stored key "1" and the text
    // "Detailed".
    EXPECT_EQ(detailed->Item_Key_Text(LATIN, 1), "1");
    EXPECT_EQ(detailed->Items_Latin()[1], "Detailed");
    EXPECT_EQ(detailed->Items_Arabic()[0], "إجمالي");
    // A new column has no item chosen.
    EXPECT_EQ(detailed->Selected_Item(), -1);
}

class Default_Search_Fields : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        dict->f_session_id = sid_;
        // Three fields in the first language against two in the second: position 3 has no partner,
        // and its column is expected as F3/F3.
        dict->lang_flds_list().add_lang_list(Get_Lang1(), Text_Lines{"F1", "F2", "F3"});
        dict->lang_flds_list().add_lang_list(Get_Lang2(), Text_Lines{"L1", "L2"});
    }
    // Writes each visible column as name(Arabic field/Latin field width dictionary), for example
    // "SEARCH_COL_1(F1/L1 90 ACC) ". A column without a dictionary leaves a blank before the
    // bracket.
    std::string columns(TO_Default_Search& form) {
        std::string text;
        for (O_Column* c : form.Search_grid().Cols())
            if (c->Start_Mode() != CONTROL_IS_HIDDEN)
                text += c->Name() + "(" + c->Fld_Name_Arab() + "/" + c->Fld_Name_Latin() + " " +
                        std::to_string(c->Col_Width()) + " " + c->Dict_ID() + ") ";
        return text;
    }
    std::unique_ptr<O_Dict> dict = New_Dict("ACC");
};

TEST_P(Default_Search_Fields, RegisteredControlsDescribeTheColumnsOfTheFieldLists) {
    dict->set_Fld_Names_Arab("ACC_ID");
    // This row names a grid alias, G1, so it does not count as a plain control even though its
    // field F1 is in the lists.
    insert_row(
        "S_DICT_TABLE_FIELDS_TBL",
        {{"DICT_ID", "ACC"}, {"CTRL_NAME", "ON_GRID"}, {"AFLD_NAME", "F1"}, {"GRID_ALIAS", "G1"}});
    // Without a registered plain control the field lists are not used.
    EXPECT_EQ(columns(*Build_Default_Search_Form(dict.get())),
              "ID_NAME(/ 198 ) ID_CODE(ACC_ID/ACC_ID 89 ) ");  // basic: names first

    // The alias "NO" makes this one a plain control. It is matched to the lists by its field F2.
    insert_row("S_DICT_TABLE_FIELDS_TBL", {{"DICT_ID", "ACC"},
                                           {"CTRL_NAME", "F2_CTRL"},
                                           {"AFLD_NAME", "F2"},
                                           {"LFLD_NAME", "F2L"},
                                           {"GRID_ALIAS", "NO"},
                                           {"WIDTH", "30"}});
    // One plain control is enough to bring in all three listed fields in place of the name and
    // code columns. Position 2 takes its name and its Latin field F2L from the row instead of L2.
    // Positions 1 and 3 get numbered names, F1 among them because its row is tied to a grid.
    EXPECT_EQ(columns(*Build_Default_Search_Form(dict.get())),
              "SEARCH_COL_1(F1/L1 90 ACC) F2_CTRL(F2/F2L 80 ) SEARCH_COL_3(F3/F3 90 ACC) ");
}

// Applies to the fixture's test alone, which runs once per database. The plain tests above run
// once.
INSTANTIATE_TEST_SUITE_P(Backends, Default_Search_Fields, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
