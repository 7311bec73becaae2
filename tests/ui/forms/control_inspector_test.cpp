// Tests of the control inspector: the rows it lists for a form's controls and grids (never a
// password), its opening by Ctrl+Shift+F10 over the form that received the keys, the list
// appended to a file by Shift+S, and the query button of report-table rows.
#include "ui/forms/control_inspector.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/query.h"
#include "data/table_registry.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/edits.h"
#include "reports/engine/desktop/rep_table_query_form.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/form_properties.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

// Checks what the inspector lists by reading its own grid, CTRLS_GRID, which holds one row per
// listed object. The fixture's form has two plain controls and a grid with one column. Tests that
// need a list create the inspector directly and call set_Frm before Load_Ctrls, which avoids a
// modal run; the last one opens it through the form's key handling instead. The report test
// inspects a form of its own, and the query button test fills the rows by hand.
struct Control_Inspector : test::Control_Fixture<O_Form> {
    void SetUp() override {
        form->set_Name("Items_Form");
        code = add();
        code->set_Name("edCode");
        code->set_Fld_Name("ITEM_ID");
        code->Caption().Assign("الرمز", "Code");
        code->set_AsText("P1");
        secret = add();
        secret->set_Name("edSecret");
        secret->set_mode(CONTROL_IS_PASSWORD);
        // A recognisable text that must appear neither in the data column nor in the exported
        // file.
        secret->set_AsText("hidden");
        grid = add<O_Custom_Grid>(10, 60, 300, 200);
        grid->set_Name("Lines");
        grid->Caption().Assign("البنود", "Lines");
        qty = test::Add_Test_Column(grid, form.get(), "QTY", IS_NUMBER);
        qty->Caption().Assign("كمية", "Qty");
        grid->Add_Empty_Row();
        grid->Add_Empty_Row();
        // Only the first of the two rows gets a quantity, so the 4 expected in the QTY row's data
        // comes from row 1.
        qty->Set_AsNum(1, 4);
    }
    // The inspector's texts of a column, row by row.
    static std::vector<std::string> column(Tfrm_Ctrl& inspector, const char* id, bool latin) {
        O_Custom_Grid* list = inspector.CTRLS_GRID();
        std::vector<std::string> texts;
        // Grid rows count from 1 but the returned vector from 0: element 3 is grid row 4.
        for (int r = 1; r <= list->Row_Count(); ++r)
            texts.push_back(latin ? list->Get_ltext(id, r) : list->Get_astext(id, r));
        return texts;
    }

    test::Test_Control *code = nullptr, *secret = nullptr;
    O_Custom_Grid* grid = nullptr;
    test::Test_Column* qty = nullptr;
};

TEST_F(Control_Inspector, ListsControlsThenEachGridWithItsColumnsButNoPassword) {
    O_Table_Info table;
    table.set_Name("T_ITEMS");
    table.set_Table_Id("IT1");
    table.Logical_Name().Assign("أصناف", "Items");
    form->set_Master_Table_Info(&table);
    plat::Owned<Tfrm_Ctrl> inspector(plat::Make<Tfrm_Ctrl>(nullptr));
    inspector->set_Frm(form.get());
    // Assigned before Load_Ctrls, because the title expected below has the table's name and id
    // after this text, and a later Assign would overwrite them.
    inspector->Title().Assign("Items_Form", "Items_Form");
    inspector->Load_Ctrls();

    // The column follows directly under its grid, and the names come back in upper case.
    EXPECT_EQ(column(*inspector, "CTRL_NAME", false),
              (std::vector<std::string>{"EDCODE", "EDSECRET", "LINES", "QTY"}));
    EXPECT_EQ(column(*inspector, "CTRL_CAPTION", true),
              (std::vector<std::string>{"Code", "", "[Grid] Lines", "[COL] Qty"}));
    EXPECT_EQ(inspector->CTRLS_GRID()->Get_atext("CTRL_CAPTION", 4), "[عمود] كمية");
    EXPECT_EQ(column(*inspector, "CTRL_DATA", false),
              (std::vector<std::string>{"P1", "", "", "4"}));
    // A grid's row has neither mode nor data type; those belong to its columns.
    EXPECT_EQ(column(*inspector, "CTRL_MODE_COL", false),
              (std::vector<std::string>{"E", "P", "", "E"}));
    EXPECT_EQ(column(*inspector, "CTRL_DATA_TYPE", false),
              (std::vector<std::string>{"C", "C", "", "N"}));
    EXPECT_EQ(column(*inspector, "CTRL_FLD_NAME", false)[0], "ITEM_ID");
    // The first two characters of the class name are cut: O_Custom_Grid gives Custom_Grid, and
    // Test_Control gives st_Control.
    EXPECT_EQ(column(*inspector, "CLASS_NAME", false),
              (std::vector<std::string>{"st_Control", "st_Control", "Custom_Grid", "st_Column"}));
    EXPECT_EQ(inspector->Title().LText(), "Items_Form  Items  IT1");
    EXPECT_EQ(inspector->Title().AText(), "Items_Form  أصناف  IT1");
    // Hidden from the user but still filled: the report test reads a column's order from it.
    EXPECT_EQ(inspector->CTRLS_GRID()->get_column_by_id("ORDER")->Is_Hidden(), Logic_True);
    // The properties component is the form's own.
    ASSERT_NE(inspector->CTRLS_FORM(), nullptr);
    EXPECT_EQ(inspector->Form_Prop(), static_cast<O_PREFrmProp*>(inspector->CTRLS_FORM()));
    EXPECT_EQ(inspector->CTRLS_FORM()->Name(), "CTRLS_FORM");
    EXPECT_EQ(inspector->CTRLS_FORM()->Id(), "CTRLS_FORM");
    ASSERT_NE(inspector->Count_Label(), nullptr);
    EXPECT_EQ(inspector->Count_Label()->Parent(), inspector.get());
}

TEST_F(Control_Inspector, ShiftSAppendsTheListToTheChosenFile) {
    test::Recording_Presenter presenter;
    // The presenter and the variables the dialog hook captures are locals of this test, so both
    // must be uninstalled before it ends.
    Set_Message_Presenter(&presenter);
    // The process id in the folder name keeps test processes running at the same time apart.
    const fs::path folder =
        fs::path(std::getenv("QZV_TEST_TMP") ? std::getenv("QZV_TEST_TMP") : "/tmp") /
        ("control_inspector_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = (folder / "list.txt").string();
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // inspector appends to the file.
    std::ofstream(file) << "earlier line\n";
    std::string chosen = file;
    bool choose = true;
    // Answers in place of the user: it fills in the file name and returns whether the choice was
    // confirmed. The captures are by reference, so changing chosen or choose later steers the next
    // dialog. The cast to a reference throws if a dialog of another type opens.
    plat::Set_Dialog_Hook([&](plat::Common_Dialog& d, plat::Dialog_Step) {
        dynamic_cast<plat::Open_Dialog&>(d).FileName = chosen;
        return choose;
    });
    plat::Owned<Tfrm_Ctrl> inspector(plat::Make<Tfrm_Ctrl>(nullptr));
    inspector->set_Frm(form.get());
    inspector->Title().Assign("Items_Form", "Items_Form");
    inspector->Load_Ctrls();
    // Makes the export use the Latin captions, so EDCODE is written with "Code".
    inspector->set_Language(LATIN);
    const auto read = [&] {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };

    plat::Key_Code key = 'S';
    inspector->KeysHandling(inspector.get(), key, plat::shift::shift);
    // A comma follows each value, empty ones too, so the columns stay aligned. EDCODE has no
    // dictionary id, which gives the two commas between C and Code; a row has eight commas in all,
    // the header seven.
    EXPECT_EQ(read(), (std::vector<std::string>{
                          "earlier line",
                          "form = Items_Form",
                          "",
                          "Ctrl Name,Fld Name,Ctrl Mode,Type,DICT ID,Ctrl Caption,Data,",
                          "",
                          "EDCODE,ITEM_ID,E,C,,Code,P1,,",
                          "EDSECRET,,P,C,,,,,",
                          "",
                          "LINES,,,,,[Grid] Lines,,,",
                          "QTY,,E,N,,[COL] Qty,4,,",
                      }))
        << "appended, a blank line before each grid, never a password";

    // One count serves both of the following attempts, as neither may add a line.
    const std::size_t lines = read().size();
    // Set again before each call, so that it starts from S whatever the previous handling did to
    // the variable.
    key = 'S';
    inspector->KeysHandling(inspector.get(), key, 0);
    choose = false;
    key = 'S';
    inspector->KeysHandling(inspector.get(), key, plat::shift::shift);
    EXPECT_EQ(read().size(), lines) << "S without Shift, or a cancelled choice, writes nothing";

    // A file that cannot be written is reported, not passed over.
    choose = true;
    // A folder's path cannot be opened as a file for writing, whatever rights the test runs with.
    chosen = folder.string();
    inspector->Export_List();
    // Exactly one message also proves that the earlier export, the plain S and the cancelled
    // choice showed none.
    EXPECT_EQ(presenter.shown.size(), 1u);
    plat::Set_Dialog_Hook({});
    Set_Message_Presenter(nullptr);
    fs::remove_all(folder);
}

TEST_F(Control_Inspector, QueryButtonWorksOnlyOnReportTableRows) {
    plat::Owned<Tfrm_Ctrl> inspector(plat::Make<Tfrm_Ctrl>(nullptr));
    // No form is set and nothing is loaded; the two rows are written by hand. Both hold a query,
    // so the item row can only be refused for its class.
    O_Custom_Grid* list = inspector->CTRLS_GRID();
    const int table_row = list->Get_New_Row();
    list->Set_astext("CLASS_NAME", table_row, "rep_Table");
    list->Set_astext("QUERY_COL", table_row, "SELECT ITEM_ID FROM T_ITEMS");
    const int item_row = list->Get_New_Row();
    list->Set_astext("CLASS_NAME", item_row, "rep_item");
    list->Set_astext("QUERY_COL", item_row, "SELECT 1");
    O_Column* button = list->get_column_by_id("TABLE_QUERY_BTN");

    T_Logic ok = Logic_True;
    inspector->Table_Query_Btn_PreValid(button, table_row, ok);
    EXPECT_EQ(ok, Logic_True);
    // ok is still true from the table row, so the false expected next must come from this call.
    inspector->Table_Query_Btn_PreValid(button, item_row, ok);
    EXPECT_EQ(ok, Logic_False);

    std::string shown;
    {
        // The action runs while the viewer is open and must close it, or the double click below
        // would never return.
        test::Modal_Watch<TShow_Rep_Table_Query> watch([&](TShow_Rep_Table_Query& viewer) {
            shown = viewer.Query_Memo->Text();
            EXPECT_TRUE(viewer.Query_Memo->ReadOnly());
            viewer.Close();
        });
        button->do_DblClick(item_row);  // nothing for another row
        button->do_DblClick(table_row);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(shown, "SELECT ITEM_ID FROM T_ITEMS");
}

// A report output form with a header item and a grouped table of two columns.
class Inspected_Report_Form : public O_ROForm {
protected:
    using O_ROForm::O_ROForm;

public:
    // Each part is made with its parent as owner: the header and the table under the report, the
    // title under the header, the group under the table. The inspector has to walk this tree, as
    // none of these parts is a plain control.
    void Design() override {
        auto* report = plat::Make<O_Report>(this);
        auto* header = plat::Make<O_PageHeader>(report);
        auto* title = plat::Make<O_Rep_Label_Item>(header);
        title->set_Name("Rep_Title");
        title->Caption.Assign("العنوان", "Title");
        // Hiding the item is what makes its row show mode H.
        title->Hide_Item();
        query.set_SQL(Text_Lines({"SELECT A.ITEM_ID, A.QTY", "FROM T_ITEMS A"}));
        auto* table = plat::Make<o_rep_table>(report);
        table->set_Name("REP_TABLE");
        table->Query = &query;
        auto* group = plat::Make<O_Rep_Group>(table);
        group->set_Name("ITEM_GRP");
        for (const char* id : {"ITEM_ID", "QTY"}) {
            // The order is picked by the id's first letter: ITEM_ID gets 1 and QTY gets 2, the
            // value expected in the last row.
            O_Rep_Column* column =
                table->Create_Data_Column(id, id, id[0] == 'I' ? 1 : 2, IS_EDIT, id, id);
            column->set_Name(id);
        }
    }
    O_Query query;
};

TEST_F(Control_Inspector, ReportFormListsItsItemsTablesGroupsAndColumns) {
    plat::Owned<Inspected_Report_Form> report_form(plat::Make<Inspected_Report_Form>(nullptr));
    plat::Owned<Tfrm_Ctrl> inspector(plat::Make<Tfrm_Ctrl>(nullptr));
    inspector->set_Frm(report_form.get());
    inspector->Load_Ctrls();
    // The header's item comes before the table, then the table's group, then its columns. Unlike
    // the control names, Rep_Title keeps its case.
    EXPECT_EQ(column(*inspector, "CTRL_NAME", false),
              (std::vector<std::string>{"Rep_Title", "REP_TABLE", "ITEM_GRP", "ITEM_ID", "QTY"}));
    EXPECT_EQ(column(*inspector, "CTRL_MODE_COL", false)[0], "H");
    EXPECT_EQ(column(*inspector, "ORDER", false)[4], "2");
    EXPECT_EQ(column(*inspector, "CTRL_FLD_NAME", false)[3], "ITEM_ID");
    // The two lines of the query arrive as one text joined by a line break.
    EXPECT_EQ(column(*inspector, "QUERY_COL", true)[1], "SELECT A.ITEM_ID, A.QTY\nFROM T_ITEMS A");
    O_Column* button = inspector->CTRLS_GRID()->get_column_by_id("TABLE_QUERY_BTN");
    T_Logic ok = Logic_True;
    // Row 2 is REP_TABLE, element 1 of the lists above; row 1 is the title item.
    inspector->Table_Query_Btn_PreValid(button, 2, ok);
    EXPECT_EQ(ok, Logic_True);
    inspector->Table_Query_Btn_PreValid(button, 1, ok);
    EXPECT_EQ(ok, Logic_False) << "refused on an item row";
}

TEST_F(Control_Inspector, CtrlShiftF10OpensItOverTheFormModally) {
    show();
    std::string title;
    int rows = 0;
    {
        test::Modal_Watch<Tfrm_Ctrl> watch([&](Tfrm_Ctrl& f) {
            // Title and row count are copied here, while the inspector is open; KeysHandling
            // returns only after it has closed.
            title = f.Title().LText();
            rows = f.CTRLS_GRID()->Row_Count();
            f.Close();
        });
        plat::Key_Code key = plat::vk::F(10);
        form->KeysHandling(form.get(), key, plat::shift::ctrl | plat::shift::shift);
        EXPECT_TRUE(watch.Seen());
    }
    // This form has no master table, so nothing follows its name in the title.
    EXPECT_EQ(title, "Items_Form");
    // Two controls, the grid and its column.
    EXPECT_EQ(rows, 4);
}

}  // namespace
}  // namespace qzv
