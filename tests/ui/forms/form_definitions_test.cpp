// Tests of form definition files on SQLite and MariaDB: a customer form with two controls of its
// own reads the file written into its session's folder. A form without a file is left alone; a
// section of a text type gives a new edit placed below the form's controls; a section of an
// existing control changes it in place; new controls stand beside their new master or a row
// lower; unknown types (also "grid" in small letters) create nothing; a grid with its columns
// takes the width of its shown columns, a column before its grid is skipped and drop-down items
// stop at the first gap; saved fields become table columns once, and a saved field whose name
// is no identifier is refused; the report forms' branches and a file without sections.
#include "ui/forms/form_definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/error_log.h"
#include "data/table_upgrade.h"
#include "reports/engine/report_form_defs.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_definition_keys.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// A report query form: counts its clearings and keeps the dictionaries handed to it.
class Def_Query_Form : public o_preForm, public O_Report_Query_Form_Defs {
protected:
    using o_preForm::o_preForm;

public:
    void Do_Clear_Form() override {
        ++clears;
        o_preForm::Do_Clear_Form();
    }
    void fill_Advanced_filter_list(const Text_Lines& dict_ids) override {
        for (const Text_Line& line : dict_ids) dicts.push_back(line.text);
    }
    int clears = 0;
    std::vector<std::string> dicts;
};

// A report output form: its template load answers 7 and keeps the file's name.
class Def_Output_Form : public o_preForm, public O_Report_Output_Form_Defs {
protected:
    using o_preForm::o_preForm;

public:
    int Load_Report_Form_Template(std::string_view file_name) override {
        loaded = file_name;
        return 7;
    }
    std::string loaded;
};

class Form_Defs : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        make_module_tables(module_, "FD", {std::begin(tables_), std::end(tables_)});
        if (HasFatalFailure()) return;
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Name("CUST_FORM");
        form_->SetBounds(0, 0, 400, 120);
        form_->set_Master_Table_Info(Table_Info_By_Name("T_FD_CUST_TBL"));
        key_ = control("CUST_ID", 10);
        control("ANAME", 40);  // the lowest bottom: 64
    }
    void TearDown() override {
        form_.reset();
        if (outside_.connected())
            for (const T_System_Table* table : tables_)
                outside_.execute("DROP TABLE IF EXISTS " + phys(table->Name));
        module_.reset();
        Db_Test::TearDown();
    }

    test::Test_Control* control(const char* name, int top) {
        auto* c = plat::Make<test::Test_Control>(form_.get());
        c->set_Name(name);
        c->set_Parent(form_.get());
        c->SetBounds(10, top, 300, 24);
        c->set_Fld_Name(name);
        c->set_Saved2Disk(true);
        return c;
    }
    // The definition file of the form, under the name given (relative to the session folder).
    void write_def(const std::string& text, const std::string& name = "INI/CUST_FORM_001.FRM") {
        const std::filesystem::path file = std::filesystem::path(folder_) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    template <class T = O_Control>
    T* ctrl(const char* name) {
        return dynamic_cast<T*>(form_->Get_Control(name));
    }
    bool table_has(const char* table, const char* column, T_Data_Type type) {
        O_Flds defs;
        if (Get_Table_Fld_Defs(sid_, Table_Info_By_Name(table), defs) != Logic_True) return false;
        const O_Fld* fld = defs.Fld_Is_Exist(column);
        return fld != nullptr && fld->Data_Type() == type;
    }
    int table_columns(const char* table) {
        O_Flds defs;
        Get_Table_Fld_Defs(sid_, Table_Info_By_Name(table), defs);
        return defs.count();
    }
    std::string error_log() {
        std::ifstream in(Err_Log_Path(sid_), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static inline const T_System_Table cust_table{
        "T_FD_CUST_TBL", SYS_DB_TYPE, "FC", {"CUST_ID;C;20", "ANAME;C;50"}, {"CUST_ID"}};
    static inline const T_System_Table lines_table{
        "T_FD_LINES_TBL", SYS_DB_TYPE, "FL", {"CUST_ID;C;20", "ITEM;C;20"}, {"CUST_ID;ITEM"}};
    static inline const T_System_Table* const tables_[] = {&cust_table, &lines_table};

    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<O_Form> form_;
    test::Test_Control* key_ = nullptr;
};

TEST_P(Form_Defs, ANewTextEditGoesBelowTheFormAndAnExistingControlChangesInPlace) {
    const int components = form_->ComponentCount();
    EXPECT_EQ(Load_Form_Def_File(*form_), 0);  // no file: nothing changes
    EXPECT_EQ(form_->ComponentCount(), components);

    form_->set_Language(ARABIC);
    const auto key_bounds = key_->BoundsRect();
    // Found whatever the letter case of its folder and name; values may be quoted.
    write_def("[note]\nCTRL_TYPE=TEXT\n[CUST_ID]\nACAPTION=رقم\nLCAPTION= 'Customer'\n",
              "ini/cust_form_001.frm");
    EXPECT_EQ(Load_Form_Def_File(*form_), 0);
    auto* note = ctrl<O_Text_EDIT>("NOTE");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Parent(), form_.get());
    // Placed at left 5 under LATIN, mirrored when the form's language comes back.
    EXPECT_EQ(note->Left(), form_->ClientWidth() - 5 - 180);
    EXPECT_EQ(note->Top(), 64 + 10);
    EXPECT_EQ(note->Width(), 180);
    EXPECT_EQ(note->Caption_Width(), 80);
    EXPECT_EQ(note->Caption().AText(), "NOTE");
    EXPECT_EQ(note->Caption().LText(), "NOTE");
    EXPECT_EQ(note->Tag(), New_Def_Element_Tag);
    EXPECT_EQ(note->Validate_On_Change_Only(), Logic_True);
    EXPECT_EQ(key_->Caption().AText(), "رقم");
    EXPECT_EQ(key_->Caption().LText(), "Customer");
    EXPECT_EQ(key_->BoundsRect(), key_bounds);
    EXPECT_EQ(form_->Height(), std::max(120, note->Top() + note->Height() + 5));
    EXPECT_EQ(form_->Language(), ARABIC);  // built under LATIN, then restored
}

TEST_P(Form_Defs, NewControlsStandBesideTheirNewMasterOrARowLower) {
    write_def(
        "[A]\nCTRL_TYPE=ID\n"
        "[B]\nCTRL_TYPE=TEXT\nMASTER_CTRL=A\nWIDTH=100\n"
        "[C]\nCTRL_TYPE=NUM\nDEC=3\nDECIMALS=1\n"
        "[D]\nCTRL_TYPE=NUM\nTOP=300\nLEFT=50\nCTRL_MODE=D\n"
        "[E]\nCTRL_TYPE=grid\n[F]\nCTRL_TYPE=LABEL\n[G]\nPARENT_NAME=FORM\n");
    EXPECT_EQ(Load_Form_Def_File(*form_), 0);
    auto *a = ctrl("A"), *b = ctrl("B"), *c = ctrl("C");
    auto* d = ctrl<O_Num_EDIT>("D");
    ASSERT_TRUE(a && b && c && d);
    EXPECT_NE(dynamic_cast<O_EDIT*>(a), nullptr);
    // D's fixed place counts for the lowest bottom the rows start below.
    const int row = 300 + d->Height() + 10;
    EXPECT_EQ(a->Top(), row);
    EXPECT_EQ(a->Left(), 5);
    EXPECT_EQ(b->Top(), row);
    EXPECT_EQ(b->Left(), 5 + 180 + 5);
    EXPECT_EQ(b->Width(), 100);
    EXPECT_EQ(c->Top(), row + 25);
    EXPECT_EQ(c->Left(), 5);
    EXPECT_EQ(c->Decimals(), 3);
    EXPECT_EQ(d->Left(), 50);
    EXPECT_EQ(d->Top(), 300);
    EXPECT_EQ(d->get_param_int(Param_Fixed_Top), 300);
    EXPECT_FALSE(d->Button_Visible());  // displayed only
    EXPECT_EQ(form_->Height(), c->Top() + c->Height() + 5);
    for (const char* none : {"E", "F", "G"}) EXPECT_EQ(form_->Get_Control(none), nullptr) << none;
}

TEST_P(Form_Defs, AGridTakesItsShownColumnsAndItemsStopAtTheFirstGap) {
    write_def(
        "[QTY]\nPARENT_NAME=LINES\nCTRL_TYPE=NUM\n"
        "[LINES]\nCTRL_TYPE=GRID\nWIDTH=999\nTABLE_INFO_NAME=T_FD_LINES_TBL\n"
        "[ITEM]\nPARENT_NAME=LINES\nWIDTH=100\n"
        "[PRICE]\nPARENT_NAME=LINES\nCTRL_TYPE=NUM\nWIDTH=60\nSUMMED=1\n"
        "[SECRET]\nPARENT_NAME=LINES\nCTRL_MODE=H\nWIDTH=50\n"
        "[KIND]\nPARENT_NAME=LINES\nCTRL_TYPE=COMBO\nWIDTH=30\n"
        "COMBO_ITEM0=1;1;واحد;One\nCOMBO_ITEM2=3;3;ثلاثة;Three\n"
        "[KIND2]\nPARENT_NAME=LINES\nCTRL_TYPE=R\nWIDTH=40\nCOMBO_ITEM0=1;1;One\n"
        "[LOST]\nPARENT_NAME=NO_GRID\n");
    EXPECT_EQ(Load_Form_Def_File(*form_), 0);
    auto* grid = dynamic_cast<O_Grid*>(form_->Get_Control("LINES"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Table_Info(), Table_Info_By_Name("T_FD_LINES_TBL"));
    EXPECT_EQ(grid->get_column_by_id("QTY"), nullptr);  // came before its grid
    EXPECT_EQ(grid->Cols().count(), 5);
    EXPECT_EQ(grid->Width(), 10 + 100 + 60 + 30 + 40);
    EXPECT_EQ(grid->get_param_int(Param_Fixed_Width), 999);
    EXPECT_EQ(grid->Left(), 5);
    EXPECT_EQ(grid->Top(), 64 + 10);
    EXPECT_GE(form_->ClientHeight(), grid->Top() + grid->Height() + 30);
    EXPECT_NE(dynamic_cast<O_ID_Column*>(grid->get_column_by_id("ITEM")), nullptr);
    auto* price = dynamic_cast<O_Num_Column*>(grid->get_column_by_id("PRICE"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->Footer_Draw(), Logic_True);
    EXPECT_EQ(grid->Footer_Draw(), Logic_True);
    EXPECT_EQ(price->Caption().LText(), "PRICE");
    EXPECT_EQ(price->Tag(), New_Def_Element_Tag);
    auto* kind = dynamic_cast<O_Combo_Column*>(grid->get_column_by_id("KIND"));
    auto* kind2 = dynamic_cast<O_Combo_Column*>(grid->get_column_by_id("KIND2"));
    ASSERT_TRUE(kind && kind2);
    EXPECT_EQ(kind->Items_Count(), 1);
    EXPECT_EQ(kind->Items_Latin()[0], "One");
    EXPECT_EQ(kind2->Items_Count(), 0);
}

TEST_P(Form_Defs, SavedFieldsBecomeColumnsOnceAndABadFieldNameIsRefused) {
    write_def(
        "[CREDIT]\nCTRL_TYPE=NUM\nSAVED=1\nFLD_NAME=CREDIT_LMT\n"
        "[EVIL]\nCTRL_TYPE=TEXT\nSAVED=Y\nFLD_NAME=X TEXT); DROP TABLE T_FD_CUST_TBL; --\n"
        "[CUST_ID]\nFLD_NAME_ARAB=CUST ID\n"
        "[LINES]\nCTRL_TYPE=GRID\nTABLE_INFO_NAME=T_FD_LINES_TBL\n"
        "[NOTE_TXT]\nPARENT_NAME=LINES\nCTRL_TYPE=T\nSAVED=1\nFLD_ANAME=NOTE_TXT\n"
        "[BAD_COL]\nPARENT_NAME=LINES\nSAVED=1\nFLD_LNAME=1BAD\n");
    const int cust_columns = table_columns("T_FD_CUST_TBL");
    EXPECT_EQ(Load_Form_Def_File(*form_), 0);
    ASSERT_NE(ctrl("CREDIT"), nullptr);
    EXPECT_TRUE(table_has("T_FD_CUST_TBL", "CREDIT_LMT", IS_NUMBER));
    EXPECT_TRUE(table_has("T_FD_LINES_TBL", "NOTE_TXT", IS_TEXT));
    EXPECT_EQ(table_columns("T_FD_CUST_TBL"), cust_columns + 1);
    EXPECT_EQ(ctrl("EVIL"), nullptr);
    EXPECT_EQ(key_->Fld_Name_Arab(), "CUST_ID");  // a saved control keeps its safe name
    auto* grid = dynamic_cast<O_Grid*>(form_->Get_Control("LINES"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->get_column_by_id("BAD_COL"), nullptr);
    const std::string log = error_log();
    for (const char* section : {"[EVIL]", "[CUST_ID]", "[BAD_COL]"})
        EXPECT_NE(log.find(section), std::string::npos) << section;

    // Read again at the next activation: the controls are there, no column is added.
    EXPECT_EQ(Load_Form_Def_File(*form_), 0);
    EXPECT_EQ(table_columns("T_FD_CUST_TBL"), cust_columns + 1);
    EXPECT_EQ(count("T_FD_CUST_TBL"), 0);
}

TEST_P(Form_Defs, ReportFormsAndAFileWithoutSections) {
    write_def("no section here\nKEY=1\n");
    EXPECT_EQ(Load_Form_Def_File(*form_), -1);
    EXPECT_EQ(Load_Form_Def_Other(*form_), -1);
    EXPECT_EQ(Load_Additional_Data_Def(*form_), -1);

    plat::Owned<Def_Query_Form> query{plat::Make<Def_Query_Form>(nullptr)};
    query->set_session_id(sid_);
    query->set_Name("RQ_FORM");
    write_def("[ADVANCE_BTN_SEC]\nDICT1=DS_ITEM\nOTHER=X\nDICT2='DS_STORE'\n",
              "INI/RQ_FORM_001.FRM");
    EXPECT_EQ(Load_Form_Def_File(*query), 0);
    EXPECT_EQ(query->dicts, (std::vector<std::string>{"DS_ITEM", "DS_STORE"}));
    EXPECT_EQ(query->clears, 2);
    write_def("", "INI/RQ_FORM_001.FRM");
    EXPECT_EQ(Load_Form_Def_File(*query), -1);
    EXPECT_EQ(query->clears, 4);

    plat::Owned<Def_Output_Form> output{plat::Make<Def_Output_Form>(nullptr)};
    output->set_session_id(sid_);
    output->set_Name("RO_FORM");
    EXPECT_EQ(Load_Form_Def_File(*output), 0);  // no file
    write_def("[X]\n", "INI/RO_FORM_001.FRM");
    EXPECT_EQ(Load_Form_Def_File(*output), 7);
    EXPECT_EQ(output->loaded, Form_Def_File_Name(*output));
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Defs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
