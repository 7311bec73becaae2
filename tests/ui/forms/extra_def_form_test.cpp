// Tests of the extra-data definition form on SQLite and MariaDB: the dictionary lists at start
// (owners with a table of the form's module, added objects of every module), two chosen objects
// saved as added objects (OBJ_ADD '1', OBJ_SEGMENT '0') with their widths and no empty row, an
// object not added twice, the owning table given their "DA_" columns after the save, and the rows
// read back with their names when the dictionary is chosen again.
#include "ui/forms/extra_def_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "data/sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"
#include "ui/controls/list_boxes.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

class Extra_Def_Form : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        make_module_tables(module_, "XD", {&owner_table_});
        if (HasFatalFailure()) return;
        add_dict("ITEMS", "الأصناف", "Items", 10)->set_master_Table_Info_Name("T_XDEF_OWNER_TBL");
        add_dict("COLOR", "اللون", "Color", 6);
        add_dict("BRAND", "الماركة", "Brand", 8);
        add_dict("HIDDEN", "مخفي", "Hidden", 4)->F_Dict_Visible = Logic_False;
    }
    void TearDown() override {
        form_.reset();
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Get_Module_Dict_List().clear_data();
        Clear_Form_Registries();
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + owner_phys());
        module_.reset();
        Db_Test::TearDown();
    }
    O_Dict* add_dict(const char* id, const char* a_name, const char* l_name, int length) {
        auto dict = New_Dict(id);
        dict->Obj_Name().Assign(a_name, l_name);
        dict->set_Data_Type(IS_TEXT);
        dict->F_Dict_Visible = Logic_True;
        dict->Format().set_Length(length);
        O_Dict* kept = dict.get();
        Get_Module_Dict_List().Add(dict.release());
        return kept;
    }
    std::string owner_phys() const { return phys("T_XDEF_OWNER_TBL"); }
    TExtra_Def_Form& open_form() {
        form_.reset(plat::Make<TExtra_Def_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->Start_Form(form_.get());
        return *form_;
    }
    static void select(O_ListBox& list, const char* id) {
        const int item = list.Get_Value_Index(Get_Lang1(), id);
        ASSERT_GE(item, 0) << id;
        list.set_Selected_Item(item);
    }
    static std::string items(const O_ListBox& list) {
        std::string text;
        for (int i = 0; i < list.Items_Count(); ++i)
            text += list.Get_Buffer_Item(i) + "(" + list.Get_LItem(i) + ") ";
        return text;
    }
    // The stored rows of the owner, ordered by RELATED_DICT.
    std::string stored_rows() {
        auto r = outside_.open_query("SELECT RELATED_DICT, OBJ_ADD, OBJ_SEGMENT, CONT_SIZE FROM " +
                                     phys("S_EXTRA_DATA_CONFIG_TBL") +
                                     " WHERE DICT_ID = 'ITEMS' ORDER BY RELATED_DICT");
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("RELATED_DICT").as_text() + " " + r->value("OBJ_ADD").as_text() +
                    r->value("OBJ_SEGMENT").as_text() + " " +
                    std::to_string(r->value("CONT_SIZE").as_integer()) + "; ";
        return text;
    }
    std::string da_columns() {
        outside_.close();
        outside_.open(connect_);
        std::string text;
        for (const plat::Table_Column& c : outside_.table_columns(owner_phys()))
            if (c.name.starts_with("DA_")) text += c.name + " ";
        return text;
    }

    static inline const T_System_Table owner_table_{
        "T_XDEF_OWNER_TBL", SYS_DB_TYPE, "XD", {"ITEM_CODE;C;20"}, {"ITEM_CODE"}};
    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<TExtra_Def_Form> form_;
};

TEST_P(Extra_Def_Form, TheListsHoldOwnersWithATableAndEveryVisibleDictionary) {
    TExtra_Def_Form& form = open_form();
    EXPECT_EQ(items(*form.DICT_LIST()), "ITEMS(Items) ");
    EXPECT_EQ(items(*form.ADD_DICT_LIST()), "BRAND(Brand) COLOR(Color) ITEMS(Items) ");
    EXPECT_EQ(form.ADD_DICT_LIST()->Selected_Item(), 0);
    // The items keep the session's own entries, not the freed copies the lists were made of.
    EXPECT_EQ(form.ADD_DICT_LIST()->Get_Buffer(1), Get_Dict_By_Id(sid_, "COLOR"));

    Fill_List_With_Dicts_By_Status("", *form.ADD_DICT_LIST(), {dtBasic}, Logic_False, "COLOR");
    EXPECT_EQ(items(*form.ADD_DICT_LIST()), "BRAND(Brand) ITEMS(Items) ");
    Fill_List_With_Dicts_By_Status("", *form.ADD_DICT_LIST(), {dtVoucher}, Logic_False, "");
    EXPECT_EQ(items(*form.ADD_DICT_LIST()), "");
}

TEST_P(Extra_Def_Form, TheWidthFollowsTheCodeAndTheShowTypeNeedsTextCodesWithATable) {
    TExtra_Def_Form& form = open_form();
    select(*form.DICT_LIST(), "ITEMS");
    form.Choose_Main_Obj();
    O_Grid& grid = *form.EXTRA_DEF_GRID();
    select(*form.ADD_DICT_LIST(), "COLOR");
    form.Add_Selected_Obj();
    O_Column* show = grid.get_column_by_id("SHOW_DATA");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->PreValidate_Cell(1), Logic_False);  // COLOR has no table

    grid.Set_astext("RELATED_DICT", 1, "ITEMS");
    ASSERT_EQ(grid.get_column_by_id("RELATED_DICT")->Validate_Cell(1), Logic_True);
    EXPECT_EQ(grid.Get_asint("COL_SIZE", 1), 10);
    EXPECT_EQ(show->PreValidate_Cell(1), Logic_True);
}

TEST_P(Extra_Def_Form, TwoChosenObjectsAreSavedWithTheirColumnsAndNoEmptyRow) {
    TExtra_Def_Form& form = open_form();
    select(*form.DICT_LIST(), "ITEMS");
    form.Choose_Main_Obj();
    EXPECT_EQ(form.F_Dict_Id(), "ITEMS");
    O_Grid& grid = *form.EXTRA_DEF_GRID();

    for (const char* id : {"COLOR", "BRAND", "COLOR"}) {  // the second COLOR adds nothing
        select(*form.ADD_DICT_LIST(), id);
        form.Add_Selected_Obj();
    }
    grid.Add_Empty_Row();  // an empty last row
    ASSERT_EQ(grid.Row_Count(), 3);
    EXPECT_EQ(grid.Get_astext("RELATED_DICT", 2), "BRAND");
    EXPECT_EQ(grid.Get_ltext("RELATED_DICT_NAME", 2), "Brand");
    EXPECT_EQ(grid.Get_asint("COL_SIZE", 2), 8);

    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(stored_rows(), "BRAND 10 8; COLOR 10 6; ");
    EXPECT_EQ(count("S_EXTRA_DATA_CONFIG_TBL", "RELATED_DICT IS NULL OR RELATED_DICT = ''"), 0);
    EXPECT_EQ(Dict_Has_Extra_Data("ITEMS"), Logic_True);
    EXPECT_EQ(da_columns(), "DA_BRAND DA_COLOR ");

    // Read back, ordered as stored, with the names of the added objects.
    select(*form.DICT_LIST(), "ITEMS");
    form.Choose_Main_Obj();
    ASSERT_EQ(grid.non_empty_row_count(), 2);
    EXPECT_EQ(grid.Get_ltext("RELATED_DICT_NAME", 1) + grid.Get_ltext("RELATED_DICT_NAME", 2),
              "ColorBrand");

    // Saving again writes no row twice.
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(stored_rows(), "BRAND 10 8; COLOR 10 6; ");
}

INSTANTIATE_TEST_SUITE_P(Backends, Extra_Def_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
