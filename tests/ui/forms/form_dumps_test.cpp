// Tests of the form dumps: the sections and quoting of a form with a grid, one new file per
// dump in the folder of the key's dictionary and the day, a key that would lead out of the
// folder kept inside it, and the dump written by a save of a form asked to keep one.
#include "ui/forms/form_dumps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/field_records.h"
#include "data/ini_files.h"
#include "data/table_registry.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/picture_session_fixture.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

// Builds a form with three controls, a grid of three rows and events that add fields, so that a
// dump has something from each source. The dumps land below the fixture's working folder, where
// the tests look for them.
class Form_Dumps : public test::Picture_Session {
protected:
    void SetUp() override {
        Picture_Session::SetUp();
        form->set_session_id("P1");
        form->set_Module_Id("SL");
        table.set_Name("T_ORDERS");
        // The form is given the table's address, so the table has to outlive it.
        form->set_Master_Table_Info(&table);
        form->set_Dict_ID("ORD");
        key = control("edKey", IS_TEXT);
        // The same dictionary as the form's, which ties this control to the form as its key: its
        // text becomes KEY_VALUE and part of the file name.
        key->set_Dict_ID("ORD");
        key->set_AsText("A1");
        // The inner quotes are deliberate: the dump puts quotes around the text and leaves those
        // inside as they are.
        control("edNote", IS_TEXT)->set_AsText("say \"hi\"");
        control("edTotal", IS_NUMBER)->set_AsNum(7);
        form->Saved_Flds_Event = [](O_Form*, O_Flds& flds) { flds.Add_Text_Fld("STATE", "S"); };

        grid = plat::Make<O_Custom_Grid>(form.get());
        grid->set_Name("Lines");
        grid->set_Parent(form.get());
        grid->SetBounds(10, 60, 300, 200);
        test::Add_Test_Column(grid, form.get(), "Item", IS_TEXT);
        test::Add_Test_Column(grid, form.get(), "QTY", IS_NUMBER);
        // Called for the rows written, so CUST is repeated in each row's section. The row event
        // also gets the row's number, counted from 1.
        grid->Saved_Flds_Event = [](O_Flds& flds) { flds.Add_Text_Fld("CUST", "C9"); };
        grid->Saved_Row_Flds_Event = [](O_Flds& flds, int row) {
            flds.Add_Text_Fld("ROW_TAG", "R" + std::to_string(row));
        };
        grid->Init_Data();
        grid->Set_astext("Item", 1, "BOLT");
        grid->Set_astext("QTY", 1, "3");
        grid->Add_Empty_Row();  // left empty: not written
        grid->Add_Empty_Row();
        // Row 2 stays empty between two filled rows, so the dump must skip it and still call this
        // one row 3, as ROW_TAG="R3" shows.
        grid->Set_astext("Item", 3, "NUT");
    }
    void TearDown() override {
        form.reset();
        Picture_Session::TearDown();
    }

    // The form owns the control. Its name becomes the key in the dump, in capitals: edKey is
    // written as EDKEY.
    test::Test_Control* control(const char* name, T_Data_Type type) {
        auto* c = plat::Make<test::Test_Control>(form.get());
        c->set_Name(name);
        c->set_Parent(form.get());
        c->set_Data_Type(type);
        return c;
    }
    // The dump files below the working folder, found wherever they lie.
    std::vector<fs::path> dumps() const {
        std::vector<fs::path> files;
        // The order in which a directory is walked is not specified, so callers may not rely on
        // which dump comes first.
        for (const auto& entry : fs::recursive_directory_iterator(work))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }

    // Declared before the form so that it is destroyed after it.
    O_Table_Info table;
    plat::Owned<O_Form> form{plat::Make<O_Form>(nullptr)};
    test::Test_Control* key = nullptr;
    O_Custom_Grid* grid = nullptr;
};

TEST_F(Form_Dumps, SectionsOfAFormWithAGridNumbersBareOthersQuoted) {
    // A password control is left out of the file.
    test::Test_Control* password = control("edPassword", IS_TEXT);
    password->Force_Mode(CONTROL_IS_PASSWORD);
    password->set_AsText("Secret#1");
    // Makes sure the control really is in password mode first, so that a password line in the dump
    // can only come from the dump itself.
    ASSERT_EQ(password->Ctrl_Mode(), CONTROL_IS_PASSWORD);
    O_Ini_File ini;
    O_Flds extra;
    extra.Add_Text_Fld("EXTRA", "x");
    ASSERT_EQ(Form_To_Ini(*form, &extra, ini), 0);
    // The order is fixed: controls first, then the form event's STATE, then the caller's EXTRA.
    // Both rows use the section name LINES_ROW, so their position and ROW_TAG tell them apart. QTY
    // was not set in row 3 and is written as 0, and the grid's table name is blank because it was
    // given no table.
    const std::vector<std::string> expected = {
        "[MAIN]",
        "MODULE_ID=SL",
        "TABLE_INFO_NAME=T_ORDERS",
        "KEY_VALUE=A1",
        "",
        "[FORM_DATA]",
        "EDKEY=\"A1\"",
        "EDNOTE=\"say \"hi\"\"",
        "EDTOTAL=7",
        "STATE=\"S\"",
        "EXTRA=\"x\"",
        "",
        "[GRID]",
        "GRID_NAME=LINES",
        "TABLE_INFO_NAME=",
        "",
        "[LINES_ROW]",
        "ITEM=\"BOLT\"",
        "QTY=3",
        "CUST=\"C9\"",
        "ROW_TAG=\"R1\"",
        "",
        "[LINES_ROW]",
        "ITEM=\"NUT\"",
        "QTY=0",
        "CUST=\"C9\"",
        "ROW_TAG=\"R3\"",
        "",
    };
    const Text_Lines written = ini.Ini_File_Lines();
    std::vector<std::string> lines;
    for (const Text_Line& line : written.items()) lines.push_back(line.text);
    EXPECT_EQ(lines, expected);
}

TEST_F(Form_Dumps, EachDumpIsANewFileInTheFolderOfTheDictionaryAndTheDay) {
    ASSERT_EQ(Dump_Form_Data(*form), 0);
    // Nothing changes between the two calls, so only the part of the name after the key can keep
    // the second dump from replacing the first.
    ASSERT_EQ(Dump_Form_Data(*form), 0);
    const std::vector<fs::path> files = dumps();
    ASSERT_EQ(files.size(), 2u);
    const fs::path folder = work / "forms_data" / "ORD" / Today_Greg_Text();
    for (const fs::path& file : files) {
        EXPECT_EQ(file.parent_path(), folder);
        // Finding the text at position 0 means the name starts with it: the key in brackets, then
        // a dash.
        EXPECT_EQ(file.filename().string().rfind("[A1]-", 0), 0u) << file;
        EXPECT_EQ(file.extension(), ".txt");
        EXPECT_EQ(O_Ini_File(file.string()).ReadString("MAIN", "KEY_VALUE", ""), "A1");
    }
    EXPECT_NE(files[0], files[1]);
}

TEST_F(Form_Dumps, AKeyOrDictionaryLeadingOutOfTheFolderIsKeptInside) {
    key->set_AsText("../x");
    // Set on both the control and the form so that they still match and the control remains the
    // key. The value tries both kinds of slash.
    key->set_Dict_ID("../../up\\ORD");
    form->set_Dict_ID("../../up\\ORD");
    ASSERT_EQ(Dump_Form_Data(*form), 0);
    const std::vector<fs::path> files = dumps();
    ASSERT_EQ(files.size(), 1u);
    const fs::path data = work / "forms_data";
    const std::string relative = fs::relative(files[0], data).string();
    EXPECT_EQ(relative.find(".."), std::string::npos) << relative;
    // Three steps up from the file, past the day and the dictionary, must reach forms_data; the
    // slashes in the dictionary's name have therefore made no further folders.
    EXPECT_EQ(files[0].parent_path().parent_path().parent_path(), data) << files[0];
    // The two dots and the slash of "../x" each turn into an underscore, which gives ___x.
    EXPECT_EQ(files[0].filename().string().rfind("[___x]-", 0), 0u) << files[0];
}

TEST_F(Form_Dumps, AFormWithoutKeyOrGridsHasNeitherFolderNorGridSection) {
    // Has no key, dictionary, controls or grid; only the session is set.
    auto plain = plat::Owned<O_Form>(plat::Make<O_Form>(nullptr));
    plain->set_session_id("P1");
    ASSERT_EQ(Dump_Form_Data(*plain), 0);
    const std::vector<fs::path> files = dumps();
    ASSERT_EQ(files.size(), 1u);
    // With no dictionary the day's folder lies directly in forms_data, and with no key the file
    // name starts at the dash.
    EXPECT_EQ(files[0].parent_path(), work / "forms_data" / Today_Greg_Text());
    EXPECT_EQ(files[0].filename().string().rfind("-", 0), 0u);
    O_Ini_File ini(files[0].string());
    EXPECT_EQ(ini.Section_By_Name("GRID"), nullptr);
    // The form's section is written even when there are no controls to fill it, unlike the grid's.
    EXPECT_NE(ini.Section_By_Name("FORM_DATA"), nullptr);
}

}  // namespace
}  // namespace qzv
