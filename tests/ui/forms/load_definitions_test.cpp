// Load definitions on SQLite and MariaDB: a code control's accepted code fills further controls
// from its record or from a query, adds grid rows from a query at every acceptance, a sub-form
// uses its parent's definitions, and SQL that is not one read-only SELECT is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/main_settings.h"
#include "data/error_log.h"
#include "data/table_registry.h"
#include "data/text_files.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {
namespace {

// Runs load definitions end to end on a real database: a test writes the form's definition file,
// starts the form so that it reads the file, accepts a customer code and then looks at what the
// other controls or the grid hold. The fixture supplies one form with a coded control, two plain
// controls and a two-column grid, over a customers table with one row and a lines table with four.
// The order matters: definitions are read in Start_Form, so a file written later has no effect
// until the next start, while the loading itself happens inside the validation call that accept
// makes.
class Load_Definitions : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked for here; going on would use a database that was not set up.
        if (HasFatalFailure()) return;
        make_module_tables(module_, "TL", {&customers_table, &lines_table});
        if (HasFatalFailure()) return;
        // The entry names the code field, the name field and the table behind T_CUST. It must be
        // in the module list before coded() runs, because Load_From_Dict looks it up there.
        auto dict = New_Dict("T_CUST");
        dict->set_Fld_Names_Arab("CODE");
        dict->F_Name_AFld_Name = "ANAME";
        dict->set_master_Table_Info_Name("T_CUST_TBL");
        Get_Module_Dict_List().Add(dict.release());
        insert_row("T_CUST_TBL", {{"CODE", "C1"}, {"ANAME", "first"}, {"CITY", "Cairo"}});
        for (const char* item : {"I1", "I2", "I3"})
            insert_row("T_LINE_TBL", {{"CUST", "C1"}, {"ITEM", item}, {"QTY", "5"}});
        // A line of another customer: it would turn up in the grid if the :CUST parameter were
        // ignored, and it makes the table's total four.
        insert_row("T_LINE_TBL", {{"CUST", "C2"}, {"ITEM", "I9"}, {"QTY", "1"}});

        form_.reset(plat::Make<O_Form>(nullptr));
        // The definition file is found by this name: FRM_LOAD leads to frm_load_load_001.lod.
        form_->set_Name("FRM_LOAD");
        form_->set_session_id(sid_);
        cust_ = coded(form_.get(), "CUST");
        name_ = control(form_.get(), "CUST_NAME");
        city_ = control(form_.get(), "CUST_CITY");
        grid_ = plat::Make<O_Custom_Grid>(form_.get());
        grid_->set_Parent(form_.get());
        grid_->SetBounds(10, 100, 400, 200);
        item_ = test::Add_Test_Column(grid_, form_.get(), "G_ITEM");
        qty_ = test::Add_Test_Column(grid_, form_.get(), "G_QTY");
        grid_->Init_Data();
        // An output file stream does not create folders, so without this write_file would fail
        // silently.
        std::filesystem::create_directories(folder_ + "INI");
    }
    void TearDown() override {
        // The sub-form refers to form_ as its parent, so it goes first.
        sub_.reset();
        form_.reset();
        Get_Module_Dict_List().clear_data();
        // SetUp may have stopped early, before there was a connection or before both tables
        // existed; the test for the connection and IF EXISTS cover both cases.
        if (outside_.connected())
            for (const char* table : {"T_CUST_TBL", "T_LINE_TBL"})
                outside_.execute("DROP TABLE IF EXISTS " + phys(table));
        module_.reset();
        Db_Test::TearDown();
    }

    // One id serves as component name, control ID and field name, so the sections, targets and
    // parameters of a definition file can all refer to the control by it.
    test::Test_Control* control(O_Form* form, const char* id) {
        auto* c = plat::Make<test::Test_Control>(form);
        c->set_Parent(form);
        c->set_Name(id);
        c->set_ID(id);
        c->set_Fld_Name(id);
        return c;
    }
    test::Test_Control* coded(O_Form* form, const char* id) {
        test::Test_Control* c = control(form, id);
        c->set_Dict_ID("T_CUST");
        c->Load_From_Dict();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(c->Dictionary(), nullptr);
        return c;
    }
    // The form's file, written under a name in small letters: it is found ignoring case.
    void write_file(const std::string& text) {
        // The temporary stream truncates the old file and closes at the end of this statement, so
        // the complete new text is on disk before the next Start_Form.
        std::ofstream(folder_ + "INI/frm_load_load_001.lod") << text;
    }
    // Puts the code in as text and has the given form validate it, which also triggers the
    // loading. The answer is 0 when the code is accepted; the form is a parameter so that a
    // sub-form can be used too.
    int accept(O_Form& form, test::Test_Control* c, const std::string& code) {
        c->set_AsText(code);
        return form.Valid_Foreign_Key_Id(c, Logic_True, Logic_False, Logic_True, nullptr, "");
    }
    bool logged(const std::string& part) {
        for (const Text_Line& line : Read_Text_File_Lines(Err_Log_Path(sid_)))
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Static, so the addresses handed to make_module_tables stay valid as long as the module uses
    // them.
    static inline const T_System_Table customers_table{
        "T_CUST_TBL", SYS_DB_TYPE, "LC", {"CODE;C;20", "ANAME;C;50", "CITY;C;50"}, {"CODE"}};
    static inline const T_System_Table lines_table{
        "T_LINE_TBL", SYS_DB_TYPE, "LL", {"CUST;C;20", "ITEM;C;20", "QTY;C;10"}, {"CUST"}};

    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<O_Form> form_;
    plat::Owned<O_Form> sub_;
    test::Test_Control* cust_ = nullptr;
    test::Test_Control* name_ = nullptr;
    test::Test_Control* city_ = nullptr;
    O_Custom_Grid* grid_ = nullptr;
    test::Test_Column* item_ = nullptr;
    test::Test_Column* qty_ = nullptr;
};

TEST_P(Load_Definitions, ControlsFromTheRecordOrFromTheirQuery) {
    form_->Start_Form(form_.get());
    EXPECT_EQ(form_->f_ctrl_load_list, nullptr);  // no file: no list

    write_file(
        "[ cust ]\n"
        "CTRL1=cust_name ; ANAME\n"
        "CTRL2=CUST_CITY;CITY;EXTRA\n"
        "CTRL3=NO_SUCH;ANAME\n"
        "[NOT_A_CONTROL]\n"
        "CTRL1=CUST_NAME;ANAME\n");
    form_->Start_Form(form_.get());
    ASSERT_NE(form_->f_ctrl_load_list, nullptr);
    // Only [CUST] counts: a section that names no control of the form gives no entry.
    ASSERT_EQ(form_->f_ctrl_load_list->count(), 1);
    const o_ctrl_load_data* defs = form_->f_ctrl_load_list->get_ctrl_load("cust");
    ASSERT_NE(defs, nullptr);
    // The line of three parts is dropped; the others stay.
    ASSERT_EQ(defs->f_ctrl_load_data_list.count(), 2);
    // Names are trimmed and put in capitals, so "cust_name ; ANAME" is read as CUST_NAME and
    // ANAME.
    EXPECT_EQ(defs->f_ctrl_load_data_list.get_item(0)->ctrl_name, "CUST_NAME");
    EXPECT_EQ(defs->f_ctrl_load_data_list.get_item(0)->load_fld_name, "ANAME");

    // The marker tells an untouched control from a cleared one, as the line for CUST_CITY was
    // dropped.
    city_->set_AsText("kept");
    // The definition for NO_SUCH is still in the list here; a target the form lacks is passed over
    // and does not fail the acceptance.
    EXPECT_EQ(accept(*form_, cust_, "C1"), 0);
    EXPECT_EQ(name_->AsText(), "first");
    EXPECT_EQ(city_->AsText(), "kept");

    // With SQL_CTRL lines the first row of the query gives the values, its parameter the
    // control's code; the accepted record is not used.
    write_file(
        "[CUST]\n"
        "CTRL1=CUST_NAME;LABEL\n"
        "CTRL2=CUST_CITY;TOWN\n"
        "SQL_CTRL1=Select A.CITY AS LABEL, A.ANAME AS TOWN From &T_CUST_TBL A\n"
        "SQL_CTRL2=Where A.CODE = :CUST\n");
    form_->Start_Form(form_.get());
    EXPECT_EQ(accept(*form_, cust_, "C1"), 0);
    // The query crosses the columns, CITY as LABEL and ANAME as TOWN, so these values cannot have
    // come from a plain copy of the record.
    EXPECT_EQ(name_->AsText(), "Cairo");
    EXPECT_EQ(city_->AsText(), "first");

    // A query that writes is refused and logged; the validation still answers 0.
    write_file(
        "[CUST]\n"
        "CTRL1=CUST_NAME;ANAME\n"
        "SQL_CTRL1=Update &T_CUST_TBL Set ANAME = 'changed'\n");
    form_->Start_Form(form_.get());
    // Neither the record's "first" nor the update's "changed", so this also shows that a refused
    // query does not fall back on the record.
    name_->set_AsText("untouched");
    EXPECT_EQ(accept(*form_, cust_, "C1"), 0);
    EXPECT_EQ(name_->AsText(), "untouched");
    EXPECT_EQ(count("T_CUST_TBL", "ANAME = 'first'"), 1);
    EXPECT_TRUE(logged("Only one read-only SELECT may run here"));

    // A file that is gone at the next start leaves the list read before.
    std::filesystem::remove(folder_ + "INI/frm_load_load_001.lod");
    form_->Start_Form(form_.get());
    ASSERT_NE(form_->f_ctrl_load_list, nullptr);
    EXPECT_EQ(form_->f_ctrl_load_list->count(), 1);
}

TEST_P(Load_Definitions, GridRowsAddedAtEveryAcceptance) {
    write_file(
        "[CUST]\n"
        "COL1=G_ITEM;ITEM\n"
        "COL2=G_QTY;QTY\n"
        "COL3=G_NONE;QTY\n"
        "SQL_GRID1=Select A.ITEM, A.QTY From &T_LINE_TBL A Where A.CUST = :CUST\n"
        "SQL_GRID2=Order By A.ITEM\n");
    form_->Start_Form(form_.get());
    ASSERT_EQ(accept(*form_, cust_, "C1"), 0);
    ASSERT_EQ(accept(*form_, cust_, "C1"), 0);
    // At least six, from two acceptances of three lines each; the grid may keep an empty row after
    // the data.
    ASSERT_GE(grid_->Row_Count(), 6);
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        // The query's order repeats for each acceptance: row 4 gives (4 - 1) % 3 + 1 = 1, so I1
        // again.
        EXPECT_EQ(item_->Get_AsText(row), "I" + std::to_string((row - 1) % 3 + 1));
        EXPECT_EQ(qty_->Get_AsText(row), "5");
    }
    if (grid_->Row_Count() > 6) {
        EXPECT_EQ(item_->Get_AsText(7), "");
    }

    // Two statements in one text are refused; nothing is added.
    write_file(
        "[CUST]\n"
        "COL1=G_ITEM;ITEM\n"
        "SQL_GRID1=Select A.ITEM From &T_LINE_TBL A; Delete From &T_LINE_TBL\n");
    form_->Start_Form(form_.get());
    ASSERT_EQ(accept(*form_, cust_, "C1"), 0);
    EXPECT_EQ(item_->Get_AsText(7), "");
    // Three lines of C1 and one of C2: the Delete after the semicolon did not run.
    EXPECT_EQ(count("T_LINE_TBL"), 4);
}

TEST_P(Load_Definitions, ASubFormUsesItsParentsDefinitions) {
    write_file("[CUST]\nCTRL1=CUST_NAME;ANAME\n");
    form_->Start_Form(form_.get());
    sub_.reset(plat::Make<O_Form>(nullptr));
    sub_->set_Name("FRM_SUB");
    sub_->set_session_id(sid_);
    // This link is how the sub-form reaches the definitions, having no file under its own name.
    sub_->set_Form_Parent(form_.get());
    // The ids repeat the parent's, since the parent's definitions are matched to the sub-form's
    // controls by name.
    test::Test_Control* cust = coded(sub_.get(), "CUST");
    test::Test_Control* name = control(sub_.get(), "CUST_NAME");
    sub_->Start_Form(sub_.get());
    EXPECT_EQ(sub_->f_ctrl_load_list, nullptr);
    EXPECT_EQ(accept(*sub_, cust, "C1"), 0);
    EXPECT_EQ(name->AsText(), "first");
    EXPECT_EQ(name_->AsText(), "");  // the parent's control is not the one filled
}

INSTANTIATE_TEST_SUITE_P(Backends, Load_Definitions, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
