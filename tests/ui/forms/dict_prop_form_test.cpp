// Tests of the dictionary properties form: the entries of the started modules, a number
// dictionary or one without a table never distributable, the module rows written anew with only
// the DD_ON ones kept, and S_ALTERNATE_ID added to the entry's table after the commit, once, and
// not at all when the save fails (SQLite and MariaDB).
#include "ui/forms/dict_prop_form.h"

#include <gtest/gtest.h>

#include "tests/ui/forms/dict_settings_test_support.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

class Dict_Prop_Form : public test::Dict_Settings_Test {
protected:
    void SetUp() override {
        Dict_Settings_Test::SetUp();
        if (HasFatalFailure()) return;
        add_dict("CODES", "XD", dtBasic)->set_master_Table_Info_Name("T_DSET_CODES_TBL");
        O_Dict* amount = add_dict("AMOUNT", "XD", dtBasic);
        amount->set_Data_Type(IS_NUMBER);
        amount->set_master_Table_Info_Name("T_DSET_CODES_TBL");
        add_dict("COLOR", "XD", dtBasic);
        add_dict("COMMON", "00", dtBasic);
        add_dict("INVOICE", "XE", dtVoucher);
        for (const char* id : {"XD", "XE", "XF"}) {
            outside_.execute("DELETE FROM " + phys("S_Config_Tbl") + " WHERE MODULE_ID = '" + id +
                             "'");
            insert_row("S_Config_Tbl", {{"MODULE_ID", id},
                                        {"INSTALLED", id == std::string("XF") ? "0" : "1"},
                                        {"MODU_ANAME", std::string("ن") + id},
                                        {"MODU_LNAME", std::string("Module ") + id}});
        }
    }
    TO_DICT_Prop_Form& open(const char* id) {
        TO_DICT_Prop_Form& form = open_form<TO_DICT_Prop_Form>();
        choose(*form.Combo("DICT_NAME"), id);
        return form;
    }
    // The grid row of the module.
    static int row_of(TO_DICT_Prop_Form& form, const char* module_id) {
        return form.MODULES_GRID()->Get_Columns_Index("DICT_MODULE_ID", module_id);
    }
    // The stored module rows of CODES: module, DD_ON and the entry's module.
    std::string module_rows() {
        auto r = outside_.open_query("SELECT DICT_MODULE_ID, DD_ON, MODULE_ID FROM " +
                                     phys("S_DICT_MODULE_TBL") +
                                     " WHERE DICT_ID = 'CODES' ORDER BY DICT_MODULE_ID");
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("DICT_MODULE_ID").as_text() + " " + r->value("DD_ON").as_text() + " " +
                    r->value("MODULE_ID").as_text() + "; ";
        return text;
    }
    bool has_alternate_column() {
        outside_.close();
        outside_.open(connect_);
        for (const plat::Table_Column& c : outside_.table_columns(codes_phys()))
            if (c.name == "S_ALTERNATE_ID") return true;
        return false;
    }
};

TEST_P(Dict_Prop_Form, OnlyTextDictionariesWithATableAreDistributable) {
    TO_DICT_Prop_Form& form = open("CODES");
    EXPECT_EQ(item_ids(*form.Combo("DICT_NAME")), "AMOUNT CODES COLOR INVOICE ");
    EXPECT_TRUE(form.Ctrl("USE_FOR_DISTRIBUTE")->Enabled());
    for (const char* id : {"AMOUNT", "COLOR"}) {
        form.Set_Ctrl_Logic("USE_FOR_DISTRIBUTE", Logic_True);
        choose(*form.Combo("DICT_NAME"), id);
        EXPECT_EQ(form.Ctrl_Logic("USE_FOR_DISTRIBUTE"), Logic_False) << id;
        EXPECT_FALSE(form.Ctrl("USE_FOR_DISTRIBUTE")->Enabled()) << id;
    }
}

TEST_P(Dict_Prop_Form, OnlyTheModuleRowsSwitchedOnAreKept) {
    TO_DICT_Prop_Form& form = open("CODES");
    form.Set_Ctrl_Logic("USE_FOR_DISTRIBUTE", Logic_True);
    form.Fill_Modules_Grid();
    O_Grid& grid = *form.MODULES_GRID();
    ASSERT_GE(row_of(form, "XD"), 1);
    ASSERT_GE(row_of(form, "XE"), 1);
    EXPECT_LT(row_of(form, "XF"), 0);  // not installed
    EXPECT_EQ(grid.Get_ltext("MODULE_NAME", row_of(form, "XE")), "Module XE");

    grid.Set_aslogic("DD_ON", row_of(form, "XD"), Logic_True);
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_TRUE(messages_.last_holds("Data is saved"));
    EXPECT_EQ(module_rows(), "XD 1 XD; ");

    // Every module on, then one off again: the rows are written anew each time.
    form.Set_Ctrl_Logic("VISIBLE_FOR_ALL", Logic_True);
    form.Set_Visible_For_All();
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(count("S_DICT_MODULE_TBL", "DICT_ID = 'CODES' AND DD_ON = '1'"),
              count("S_Config_Tbl", "INSTALLED = '1'"));
    for (int row = 1; row <= grid.Row_Count(); ++row)
        if (row != row_of(form, "XE")) grid.Set_aslogic("DD_ON", row, Logic_False);
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(module_rows(), "XE 1 XD; ");
    EXPECT_EQ(form.F_Dict()->F_Use_For_Distribute, Logic_True);
}

TEST_P(Dict_Prop_Form, TheAlternateColumnIsAddedOnceAfterTheCommit) {
    TO_DICT_Prop_Form& form = open("CODES");
    form.Set_Ctrl_Logic("HAS_ALTERNATE", Logic_True);
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_TRUE(messages_.last_holds("Data is saved"));
    EXPECT_TRUE(has_alternate_column());

    // The flag is on already: a second save adds nothing, even when the column is gone.
    outside_.execute("ALTER TABLE " + codes_phys() + " DROP COLUMN S_ALTERNATE_ID");
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_TRUE(messages_.last_holds("Data is saved"));
    EXPECT_FALSE(has_alternate_column());
}

TEST_P(Dict_Prop_Form, AFailedSaveAddsNoColumnAndWritesNothing) {
    O_Dict* session_dict = Get_Dict_By_Id(sid_, "CODES");
    ASSERT_NE(session_dict, nullptr);
    session_dict->F_Module_Id = "XD";  // as the entry's stored row gives it
    TO_DICT_Prop_Form& form = open("CODES");
    outside_.execute("DROP TABLE " + phys("S_DICT_MODULE_TBL"));
    form.Set_Ctrl_Logic("HAS_ALTERNATE", Logic_True);
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_FALSE(has_alternate_column());
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID = 'CODES'"), 0);
    EXPECT_EQ(session_dict->F_Has_Alternate, Logic_False);
}

INSTANTIATE_TEST_SUITE_P(Backends, Dict_Prop_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
