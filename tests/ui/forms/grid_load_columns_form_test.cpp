// Tests of the load-columns form on the offscreen desktop: its components, the grid's columns
// listed with the existing layout chosen in file order and written back as bare names, closing
// without processing leaving the file alone, a missing layout, a failed write reported with the
// form left open, and the grid's opener hook.
#include "ui/forms/grid_load_columns_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "tests/db_test_backends.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/order_list_panel.h"
#include "ui/grids/grid_import_layout.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

// A grid Items_Grid on a form Sales_Order whose session works in a folder of its own, with the
// columns COST, QTY (both with captions) and NAME.
struct Load_Columns_Form : test::Grid_Fixture<> {
    fs::path folder;

    void SetUp() override {
        Grid_Fixture::SetUp();
        folder = test::temp_folder() / ("load_columns_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Set_Session_Path(grid->session_id(), folder.string() + "/");
        form->set_Name("Sales_Order");
        grid->set_Name("Items_Grid");
        grid->set_Language(LATIN);
        column("COST")->Caption().Assign("تكلفة", "Cost");
        column("QTY")->Caption().Assign("كمية", "Qty");
        column("NAME");  // no caption: listed under its name
    }
    void TearDown() override {
        Grid_Load_Columns_Form_Opener = nullptr;
        Grid_Fixture::TearDown();
        fs::remove_all(folder);
    }
    // The layout file under the names as the form and the grid keep them.
    fs::path layout() const {
        return folder / "ini" / (form->Name() + "_" + grid->Name() + ".ini");
    }
    void write_layout(const std::string& text) {
        fs::create_directories(layout().parent_path());
        std::ofstream(layout(), std::ios::binary) << text;
    }
    static std::string read_file(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string read_layout() const { return read_file(layout()); }
    // Opens the form for the grid, runs the actions on it once it shows; whether it showed.
    bool run(const std::function<void(TO_Grid_Load_Columns_Form&)>& act) {
        test::Modal_Watch<TO_Grid_Load_Columns_Form> watch(act);
        Show_Grid_Load_Columns_Form(*grid);
        return watch.Seen();
    }
    // The process button: secured, but the form has no control-security settings registered,
    // so it is left on.
    static void process(TO_Grid_Load_Columns_Form& f) {
        O_UserBtn* button = f.PForm_ToolBar()->Button("SYS_BTN_PROCESS");
        EXPECT_TRUE(button->Enabled());
        f.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    }
    static std::vector<std::string> values(const O_ListBox& list) {
        std::vector<std::string> result;
        for (const Text_Line& line : list.Items_Buffer_Arabic()) result.push_back(line.text);
        return result;
    }
};

TEST_F(Load_Columns_Form, TheFormHoldsItsCaptionsPanelAndProcessButton) {
    plat::Owned<TO_Grid_Load_Columns_Form> f{plat::Make<TO_Grid_Load_Columns_Form>(nullptr)};
    EXPECT_EQ(f->ClientWidth(), 560);
    EXPECT_EQ(f->ClientHeight(), 613 + 32);  // the footer made at creation: 30 high, and 2
    EXPECT_EQ(f->Position(), plat::Form_Position::screen_center);
    EXPECT_EQ(f->Id(), "O_GRID_LOAD_COLUMNS_FORM");
    EXPECT_FALSE(f->release_On_Close());
    EXPECT_EQ(f->Confirm_Close(), Logic_False);
    EXPECT_EQ(f->clear_after_process(), Logic_False);
    O_UserBtn* process = f->PForm_ToolBar()->Button("SYS_BTN_PROCESS");
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->Hint().AText(), "PROCESSSSSSSSSSSSS");
    EXPECT_EQ(process->Hint().LText(), "PROCESSSSSSSSSSSSS");

    struct Placed {
        plat::Control* control;
        plat::Rect bounds;
    };
    const Placed placed[] = {
        {f->O_Label1(), plat::Bounds_Rect(20, 38, 141, 20)},
        {f->O_Label2(), plat::Bounds_Rect(300, 42, 141, 20)},
        {f->LOAD_ORDER_LIST(), plat::Bounds_Rect(8, 76, 533, 509)},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.control->Name());
        EXPECT_EQ(p.control->Parent(), f.get());
        EXPECT_EQ(p.control->BoundsRect(), p.bounds);
    }
    EXPECT_EQ(f->O_Label1()->Caption().AText(), "الأعمدة المتاحة");
    EXPECT_EQ(f->O_Label1()->Caption().LText(), "Available Columns");
    EXPECT_EQ(f->O_Label2()->Caption().AText(), "الأعمدة المختارة");
    EXPECT_EQ(f->O_Label2()->Caption().LText(), "Selected Columns");
    o_panel_order_list* panel = f->LOAD_ORDER_LIST();
    EXPECT_EQ(panel->ID(), "LOAD_ORDER_LIST");
    EXPECT_EQ(panel->show_up_down_btns(), Logic_True);
    EXPECT_EQ(panel->max_selection(), 0);

    // Started without a grid: no clear button, nothing listed.
    EXPECT_TRUE(f->PForm_ToolBar()->btn_visible("SYS_BTN_CLEAR_FORM"));
    f->Start_Form(f.get());
    EXPECT_FALSE(f->PForm_ToolBar()->btn_visible("SYS_BTN_CLEAR_FORM"));
    EXPECT_EQ(panel->order_list()->Items_Count(), 0);
}

TEST_F(Load_Columns_Form, TheLayoutIsChosenInFileOrderAndWrittenBackBare) {
    form->set_Owner_Module_Id("ST");
    // Kept under a name in other letter case: found, and replaced rather than doubled.
    const fs::path kept = folder / "ini" / "sales_order_items_grid.ini";
    fs::create_directories(kept.parent_path());
    std::ofstream(kept, std::ios::binary) << "COST;IS_TIME\nunknown\n\nqty\n";
    std::vector<std::string> available, chosen, latin, arabic;
    int selected = -1;
    const bool shown = run([&](TO_Grid_Load_Columns_Form& f) {
        O_ListBox* order = f.LOAD_ORDER_LIST()->order_list();
        O_ListBox* select = f.LOAD_ORDER_LIST()->select_list();
        available = values(*order);
        chosen = values(*select);
        for (const Text_Line& line : order->Items_Latin()) latin.push_back(line.text);
        for (const Text_Line& line : order->Items_Arabic()) arabic.push_back(line.text);
        selected = select->Selected_Item();
        EXPECT_FALSE(f.PForm_ToolBar()->btn_visible("SYS_BTN_CLEAR_FORM"));
        EXPECT_EQ(f.F_Ini_File(), kept.string());
        EXPECT_EQ(f.Owner_Module_Id(), "ST");
        // A language change gives the focus to the available columns.
        select->SetFocus();
        EXPECT_EQ(f.ActiveControl(), select->ListBox());
        f.set_Language(ARABIC);
        EXPECT_EQ(f.ActiveControl(), order->ListBox());
        process(f);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(available, (std::vector<std::string>{"COST", "QTY", "NAME"}));
    EXPECT_EQ(latin, (std::vector<std::string>{"Cost", "Qty", "NAME"}));
    EXPECT_EQ(arabic, (std::vector<std::string>{"تكلفة", "كمية", "NAME"}));
    EXPECT_EQ(chosen, (std::vector<std::string>{"COST", "QTY"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(read_file(kept), "COST\nQTY\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(kept.parent_path()), {}), 1);
    EXPECT_EQ(presenter.shown.size(), 1U) << "the process confirmed";
}

TEST_F(Load_Columns_Form, ClosingWithoutTheProcessButtonLeavesTheFileAsItWas) {
    const std::string text = "QTY;IS_TIME\r\nCOST\r\n";
    write_layout(text);
    ASSERT_TRUE(run([](TO_Grid_Load_Columns_Form& f) {
        f.LOAD_ORDER_LIST()->all_Btn_Click(nullptr);
        f.Close();
    }));
    EXPECT_EQ(read_layout(), text);
}

TEST_F(Load_Columns_Form, WithoutALayoutNothingIsChosenAndTheProcessMakesTheFile) {
    std::vector<std::string> chosen{"?"};
    ASSERT_TRUE(run([&](TO_Grid_Load_Columns_Form& f) {
        chosen = values(*f.LOAD_ORDER_LIST()->select_list());
        f.LOAD_ORDER_LIST()->order_list()->set_Selected_Item(2);
        f.LOAD_ORDER_LIST()->one_Btn_Click(nullptr);
        process(f);
    }));
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(read_layout(), "NAME\n");
}

TEST_F(Load_Columns_Form, AFailedWriteIsReportedAndTheFormStaysOpen) {
    // A file where the ini folder belongs: the layout cannot be written, even by root.
    std::ofstream(folder / "ini") << "";
    bool open_after = false;
    ASSERT_TRUE(run([&](TO_Grid_Load_Columns_Form& f) {
        f.LOAD_ORDER_LIST()->all_Btn_Click(nullptr);
        process(f);
        open_after = f.Visible() && f.In_Modal();
        f.Close();
    }));
    EXPECT_TRUE(open_after);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_NE(presenter.shown[0].find(layout().filename().string() + ": "), std::string::npos)
        << presenter.shown[0];
    EXPECT_TRUE(fs::is_regular_file(folder / "ini"));
}

TEST_F(Load_Columns_Form, TheGridOpensItThroughTheInstalledOpener) {
    EXPECT_EQ(Grid_Load_Columns_Form_Opener, nullptr);
    Install_Grid_Load_Columns_Form();
    ASSERT_NE(Grid_Load_Columns_Form_Opener, nullptr);
    O_Custom_Grid* edited = nullptr;
    test::Modal_Watch<TO_Grid_Load_Columns_Form> watch([&](TO_Grid_Load_Columns_Form& f) {
        edited = f.Grid();
        f.Close();
    });
    Grid_Load_Columns_Form_Opener(*grid);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(edited, grid);
}

}  // namespace
}  // namespace qzv
