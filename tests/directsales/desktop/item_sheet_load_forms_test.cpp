// Tests of the item price and deliverability loads on both engines: small workbooks written with
// Xlsx_Writer (a heading row, an unknown item), shown in the grid and processed, saved with
// loading, processed twice, and the deliverable mark cleared for all items.
#include "directsales/desktop/item_sheet_load_forms.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/class_registry.h"
#include "platform/gui/dialogs.h"
#include "platform/office/xlsx_writer.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/check_box.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

// Drives two sheet-loading forms from a written workbook to the stored items, once on each engine.
// SetUp seeds three items and picks the workbook path, open_sheet_form starts a form, and load
// writes the workbook, answers the open dialog with its path and presses the load button. The
// tests then compare the grid, the message texts and the item values read back from the table. The
// path in book_ and the dialog hook are shared state: load needs the first set and leaves the
// second installed until TearDown clears it.
class Item_Sheet_Load_Test : public test::Item_Forms_Test {
protected:
    void SetUp() override {
        Item_Forms_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before rows are written to a database that may not be ready.
        if (HasFatalFailure()) return;
        // All three marks start at 0, so deliverable() reads "000" until a form changes something.
        for (const char* id : {"A001", "A002", "A003"}) item_row(id, "0", "CAN_DLV", "0");
        // The process id keeps test processes running side by side from writing the same workbook.
        book_ = test::temp_folder() / ("item_sheet_" + std::to_string(getpid()) + ".xlsx");
    }
    void TearDown() override {
        plat::Set_Dialog_Hook({});
        // remove returns false for a file that does not exist, so a test that never calls load
        // also ends normally.
        fs::remove(book_);
        Item_Forms_Test::TearDown();
    }
    template <class Form>
    plat::Owned<Form> open_sheet_form() {
        auto form = open_form<Form>();
        form->set_release_On_Close(false);
        form->set_Owner_Module_Id("SA");
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    // The workbook of the rows (a cell starting with '#' is a number) chosen in the open dialog
    // of the load button.
    void load(O_Item_Sheet_Load_Form& form, const std::vector<std::vector<std::string>>& rows) {
        // Each call writes the same path again, so one test can load only one workbook at a time.
        plat::Xlsx_Writer sheet(book_.string());
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const std::string& v = rows[r][c];
                // Sheet rows and columns count from 1: rows[0][0] goes to row 1, column 1.
                const int row = static_cast<int>(r) + 1, col = static_cast<int>(c) + 1;
                // "#12.5" is written as the number 12.5 and "A001" as text. An empty string reads
                // as a null character here and goes to the text branch; a lone "#" would make stod
                // throw.
                if (v[0] == '#')
                    ASSERT_TRUE(sheet.write_number(row, col, std::stod(v.substr(1))));
                else
                    ASSERT_TRUE(sheet.write_text(row, col, v));
            }
        // A failed ASSERT returns from load without a value, which is why load is void; the button
        // is then not pressed.
        ASSERT_TRUE(sheet.save()) << sheet.error();
        const std::string file = book_.string();
        // The hook outlives this call, so it holds its own copy of the path. The cast to a
        // reference throws bad_cast if a dialog of another kind is opened.
        plat::Set_Dialog_Hook([file](plat::Common_Dialog& d, plat::Dialog_Step) {
            dynamic_cast<plat::Open_Dialog&>(d).FileName = file;
            return true;
        });
        form.o_button1Click(nullptr);
    }
    // Price, BV and BP of the sheet are stored in PRICE, WEIGHT and VOLUM; joining them lets one
    // comparison show that none of the three changed.
    std::string prices(const std::string& id) {
        return item_value(id, "PRICE") + "|" + item_value(id, "WEIGHT") + "|" +
               item_value(id, "VOLUM");
    }
    std::vector<std::string> grid_items(O_Item_Sheet_Load_Form& form) {
        std::vector<std::string> items;
        for (int row = 1; row <= form.ITEMS_GRID->Row_Count(); ++row)
            items.push_back(form.ITEMS_GRID->Get_astext("ITEM_ID_COL", row));
        return items;
    }
    // One digit per item in the order A001, A002, A003, so "101" means that only A002 is not
    // deliverable.
    std::string deliverable() {
        std::string text;
        for (const char* id : {"A001", "A002", "A003"}) text += item_value(id, "CAN_DLV");
        return text;
    }

    fs::path book_;
};

// The cells are item, price, BV and BP. Of the four rows one is a heading and one names an item
// that is never stored; A003 is left out.
const std::vector<std::vector<std::string>> Item_Sheet_Prices = {
    {"ITEM", "PRICE", "BV", "BP"},
    {"A001", "#12.5", "#3.25", "#40"},
    {"NOPE", "#9", "#9", "#9"},
    {"A002", "#7", "#1.5", "#10"},
};

TEST_P(Item_Sheet_Load_Test, PricesAreShownThenProcessedAHeadingAndAnUnknownItemChangeNothing) {
    item_row("ITEM", "0", "PRICE", "99");  // an item named like the heading's first cell
    const std::string before = prices("A001");
    auto form = open_sheet_form<TP_DS_ITEMS_PRICES_LOAD>();
    load(*form, Item_Sheet_Prices);
    EXPECT_TRUE(messages_.last_holds("Successfull Loading"));
    // The count covers the whole sheet, heading and unknown item included, while the grid below
    // shows three rows.
    EXPECT_EQ(form->Sheet_Rows().Rows_Count(), 4);
    // The unknown item is dropped from the preview only.
    EXPECT_EQ(grid_items(*form), (std::vector<std::string>{"ITEM", "A001", "A002"}));
    // Row 2, because the heading matched the stored item "ITEM" and takes row 1.
    EXPECT_EQ(form->ITEMS_GRID->Get_astext("ITEM_NAME", 2), "Item A001");
    EXPECT_EQ(prices("A001"), before) << "nothing written before the process";

    form->Do_Process(nullptr);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    // Compared as numbers, so the way an engine prints its decimals does not matter.
    EXPECT_EQ(std::stod(item_value("A001", "PRICE")), 12.5);
    EXPECT_EQ(std::stod(item_value("A001", "WEIGHT")), 3.25);
    EXPECT_EQ(std::stod(item_value("A001", "VOLUM")), 40);
    EXPECT_EQ(std::stod(item_value("A002", "PRICE")), 7);
    // The heading row's numeric cells read 0 and are written as such.
    EXPECT_EQ(std::stod(item_value("ITEM", "PRICE")), 0);
    EXPECT_EQ(form->ITEMS_GRID->Get_astext("ITEM_ID_COL", 1), "") << "the form is cleared";
    EXPECT_EQ(form->Sheet_Rows().Rows_Count(), 0) << "the price rows are emptied";
}

TEST_P(Item_Sheet_Load_Test, PricesSavedWithLoadingAndTheProcessButtonFollowsTheBox) {
    auto form = open_sheet_form<TP_DS_ITEMS_PRICES_LOAD>();
    form->SAVE_WITH_LOADING->set_Checked(true);
    // The change handler is called directly, so the test does not depend on set_Checked raising
    // it.
    form->SAVE_WITH_LOADINGChange(nullptr);
    EXPECT_FALSE(form->PForm_ToolBar()->btn_enable("SYS_BTN_PROCESS"));
    load(*form, Item_Sheet_Prices);
    // With the box checked the load itself writes the prices, so its last message is the one of a
    // finished process.
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(std::stod(item_value("A002", "WEIGHT")), 1.5);
    // No row at all and a single blank row both count as an empty grid.
    EXPECT_EQ(form->ITEMS_GRID->Row_Count() <= 1 &&
                  form->ITEMS_GRID->Get_astext("ITEM_ID_COL", 1).empty(),
              true)
        << "nothing shown in the grid";
    form->SAVE_WITH_LOADING->set_Checked(false);
    form->SAVE_WITH_LOADINGChange(nullptr);
    EXPECT_TRUE(form->PForm_ToolBar()->btn_enable("SYS_BTN_PROCESS"));
}

TEST_P(Item_Sheet_Load_Test, DeliverableMarkSetTwiceByTheProcessAndClearedForAll) {
    auto form = open_sheet_form<TP_DS_ITEMS_CAN_DLV>();
    load(*form, {{"ITEM"}, {"A001"}, {"NOPE"}, {"A003"}});
    // No item is named "ITEM" in this test, so the heading is dropped along with NOPE.
    EXPECT_EQ(grid_items(*form), (std::vector<std::string>{"A001", "A003"}));
    form->Do_Process(nullptr);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(deliverable(), "101");
    // The rows stay loaded: a second press applies them again with the same result.
    form->Do_Process(nullptr);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(deliverable(), "101");

    form->Remove_all_btnClick(nullptr);
    // Exactly the question and the result are expected; the ASSERT also guards the index into
    // texts below.
    ASSERT_EQ(messages_.texts.size(), 2u);
    EXPECT_EQ(messages_.texts[0], "Are You Sure ?");
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(deliverable(), "000");
}

TEST_P(Item_Sheet_Load_Test, AnEmptySheetRunsNothingAndAMissingBookIsReported) {
    auto form = open_sheet_form<TP_DS_ITEMS_CAN_DLV>();
    form->SAVE_WITH_LOADING->set_Checked(true);
    // No rows means an empty sheet: saving with loading still reports success, and every mark
    // stays 0.
    load(*form, {});
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(deliverable(), "000");
    // Calls the loader directly with a path that was never written, bypassing the button and its
    // dialog.
    form->Load_Workbook((test::temp_folder() / "no_such_book.xlsx").string());
    EXPECT_TRUE(messages_.last_holds("Not Successfull Loading"));
}

TEST_P(Item_Sheet_Load_Test, TheFormsAreRegisteredUnderTheirClassNames) {
    Register_DS_Forms();
    for (const char* name : {"TP_DS_ITEMS_PRICES_LOAD", "TP_DS_ITEMS_CAN_DLV"}) {
        plat::Owned<plat::Component> form{plat::Class_Registry::Global().Create(name, nullptr)};
        // A null result and an object of another class both give a null cast, so either one fails
        // with the class name.
        EXPECT_NE(dynamic_cast<O_Item_Sheet_Load_Form*>(form.get()), nullptr) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Sheet_Load_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
