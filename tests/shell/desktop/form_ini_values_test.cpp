// Tests of a form's marked controls and grids kept in an ini file: section "MAIN" written sorted
// with the other lines and sections kept, read back into marked basic controls only, a missing
// file refused; a grid filled from consecutive sections of its name, another section ending the
// rows; a password control written coded into a file readable by its owner only.
#include "shell/desktop/form_ini_values.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/password_texts.h"
#include "data/ini_files.h"
#include "data/text_files.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/control_lists.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// A column that counts the validations of its cells.
class Counted_Ini_Column : public test::Test_Column {
protected:
    using Test_Column::Test_Column;

public:
    // Counts before delegating, so a refused cell is counted too and the answer stays that of
    // Test_Column.
    T_Logic Validate_Cell(int row) override {
        ++validations;
        return Test_Column::Validate_Cell(row);
    }
    int validations = 0;
};

struct Form_Ini_Values : test::Control_Fixture<O_Form> {
    void SetUp() override {
        // The process id keeps test processes that run at the same time from writing to one
        // another's file.
        file = (std::filesystem::temp_directory_path() /
                ("form_ini_" + std::to_string(getpid()) + ".ini"))
                   .string();
        std::filesystem::remove(file);
        host = marked("HOST_EDIT", "S_HOST");
        port = marked("PORT_EDIT", "S_PORT");
        skipped = marked("SKIP_EDIT", "S_SKIP");
        unmarked = marked("UNMARKED_EDIT", "S_UNMARKED");
        // marked() has just set the mark; taking it off again leaves a control that has a name and
        // a field like the others, so its absence from the file can be put down to the mark.
        unmarked->set_Saved2Disk(false);
    }
    void TearDown() override { std::filesystem::remove(file); }

    template <class Control = test::Test_Control>
    Control* marked(const char* name, const char* fld_name) {
        // The count is read before the new control is added, so each control lands 30 pixels below
        // the one before: counts 0, 1 and 2 give tops 10, 40 and 70.
        auto* c = add<Control>(10, 10 + 30 * form->Form_Controls().count());
        c->set_Name(name);
        c->set_Saved2Disk(true);
        c->set_Fld_Name(fld_name);
        return c;
    }
    // A failed ASSERT returns from this helper only: the test is marked as failed but runs on.
    void write(const Text_Lines& lines) { ASSERT_EQ(Write_Text_File(file, lines), 0); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const Text_Line& line : Read_Text_File_Lines(file)) out.push_back(line.text);
        return out;
    }
    O_Grid* grid_with_columns() {
        auto* grid = place<O_Grid>(form.get(), 10, 200, 300, 100);
        grid->set_Name("Lines");
        for (const char* id : {"ITEM", "QTY"}) {
            auto* col = plat::Make<Counted_Ini_Column>(form.get());
            col->set_Name(id);
            col->set_Parent(grid);
            col->set_ID(id);
            col->set_Fld_Name_Arab(id);
            col->set_Fld_Name_Latin(id);
        }
        grid->Init_Data();
        return grid;
    }

    std::string file;
    test::Test_Control *host = nullptr, *port = nullptr, *skipped = nullptr, *unmarked = nullptr;
};

TEST_F(Form_Ini_Values, MainLinesAreWrittenSortedAndReadBackIntoMarkedControls) {
    write({"[MAIN]", "ZETA=1", "S_HOST=old", "[OTHER]", "X=2"});
    host->set_AsText("mail.example");
    port->set_AsText("25");
    skipped->set_AsText("not listed");
    unmarked->set_AsText("not marked");
    // "s_port" finds S_PORT whatever its case. S_UNMARKED is listed but its control is not marked,
    // and SKIP_EDIT is marked but not listed, so neither reaches the file.
    ASSERT_EQ(Save_Ctrls_To_Ini(*form, {"s_port", "S_HOST", "S_UNMARKED"}, file), 0);
    // The old S_HOST line is replaced rather than doubled, ZETA stays although no control has that
    // field, and S_PORT is sorted in between them.
    EXPECT_EQ(lines(), (std::vector<std::string>{"[MAIN]", "S_HOST=mail.example", "S_PORT=25",
                                                 "ZETA=1", "", "[OTHER]", "X=2", ""}));

    // A file that cannot be written is reported, not answered as saved.
    EXPECT_NE(Save_Ctrls_To_Ini(*form, {"S_HOST"}, file + "/under_a_file.ini"), 0);

    // Emptied first, so that the values checked below can only have come from the file.
    for (test::Test_Control* c : {host, port, skipped, unmarked}) c->set_AsText("");
    // S_UNMARKED stands in the right section but its control is not marked; S_SKIP belongs to a
    // marked control but stands in the wrong section. Both controls must stay empty.
    write({"[MAIN]", "S_HOST=back", "S_PORT=26", "S_UNMARKED=no", "[OTHER]", "S_SKIP=no"});
    ASSERT_EQ(Load_Form_From_Ini(*form, file), 0);
    EXPECT_EQ(host->AsText(), "back");
    EXPECT_EQ(port->AsText(), "26");
    EXPECT_EQ(skipped->AsText(), "");
    EXPECT_EQ(unmarked->AsText(), "");

    // Without section "MAIN" nothing changes; a missing file is refused.
    write({"[OTHER]", "S_HOST=x"});
    EXPECT_EQ(Load_Form_From_Ini(*form, file), 0);
    EXPECT_EQ(host->AsText(), "back");
    std::filesystem::remove(file);
    EXPECT_EQ(Load_Form_From_Ini(*form, file), -1179);
    EXPECT_EQ(host->AsText(), "back");
}

TEST_F(Form_Ini_Values, AGridTakesOneRowPerConsecutiveSectionOfItsName) {
    struct Case {
        Text_Lines file_lines;
        std::vector<std::string> items;  // the ITEM cells of the rows
    };
    const Case cases[] = {
        {{"[MAIN]", "S_HOST=h", "[LINES]", "ITEM=A", "QTY=1", "[LINES]", "ITEM=B", "NOPE=9",
          "[lines]", "ITEM=C"},
         {"A", "B", "C"}},
        {{"[LINES]", "ITEM=A", "[OTHER]", "ITEM=X", "[LINES]", "ITEM=C"}, {"A"}},
        {{"[MAIN]", "S_HOST=h"}, {"KEPT"}},
    };
    for (const Case& c : cases) {
        O_Grid* grid = grid_with_columns();
        // The case without a section for the grid must leave this value alone; in the other two
        // the loaded rows must replace it.
        grid->Set_astext("ITEM", 1, "KEPT");
        write(c.file_lines);
        ASSERT_EQ(Load_Form_From_Ini(*form, file), 0);
        std::vector<std::string> items;
        // Rows count from 1, and empty ones are passed over so that only filled rows are compared.
        for (int row = 1; row <= grid->Row_Count(); ++row)
            if (grid->Empty_Row(row) == Logic_False) items.push_back(grid->Get_astext("ITEM", row));
        EXPECT_EQ(items, c.items) << c.file_lines.text();
        // Only the first case expects three rows. Its line for the unknown column NOPE does not
        // stop the load, and ITEM is validated once per loaded row.
        if (c.items.size() == 3) {
            EXPECT_EQ(grid->Get_astext("QTY", 1), "1");
            auto* item = static_cast<Counted_Ini_Column*>(grid->get_column_by_id("ITEM"));
            EXPECT_EQ(item->validations, 3);
        }
        // The next case places another grid named "Lines" on the same form, so this one has to go
        // first.
        delete grid;
    }
}

TEST_F(Form_Ini_Values, APasswordIsWrittenCodedIntoAnOwnerOnlyFile) {
    auto* secret = marked<O_EDIT>("TOKEN_EDIT", "S_WHATS_TOKEN");
    secret->set_Edit_Coded(true);
    secret->Force_Mode(CONTROL_IS_PASSWORD);
    for (char ch : std::string("Tok3nXy")) {
        // Going through unsigned char keeps a character above 127 from turning into a huge key
        // code where char is signed.
        char32_t key = static_cast<unsigned char>(ch);
        secret->EDIT()->KeyPress(key);
    }
    host->set_AsText("h");
    ASSERT_EQ(Save_Ctrls_To_Ini(*form, {"S_HOST", "S_WHATS_TOKEN"}, file), 0);
    // The comparison relies on the same text being coded the same way each time.
    const std::string coded = Code_Password("Tok3nXy");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"[MAIN]", "S_HOST=h", "S_WHATS_TOKEN=" + coded, ""}));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode; 0600 lets the owner read and write and gives
    // group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    secret->LValue()->set_AsText("");
    ASSERT_EQ(Load_Form_From_Ini(*form, file), 0);
    EXPECT_EQ(secret->LValue()->AsText(), coded);
    EXPECT_EQ(secret->EDIT()->Text(), "");
}

}  // namespace
}  // namespace qzv
