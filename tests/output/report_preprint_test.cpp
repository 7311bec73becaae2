// Report print layouts on a recording device: a report of three pages whose table rows end on
// page 2, printed on a layout with a report item, a last-page item, functions and a table part
// whose columns lie side by side under their headings.
#include "output/report_preprint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "output/preprint_layouts.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "tests/output/layout_fakes.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

class Report_Preprint : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = (test::temp_folder() / "rep_prp").string();
        fs::remove_all(dir_);
        fs::create_directories(dir_ + "/PrePrn");
        Set_Session_Path(sid_, dir_ + "/");
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        title_ = plat::Make<O_Rep_Label_Item>(report_.get());
        title_->set_Name("TITLE");
        table_ = plat::Make<o_rep_table>(report_.get());
        table_->set_Name("SALES");
        for (const char* id : {"QTY", "ITEM"}) {
            auto* column = plat::Make<O_Rep_ID_Column>(table_);
            column->set_Name(id);
            column->set_Id(id);
            column->Caption.Assign(std::string("ع ") + id,
                                   id == std::string("QTY") ? "Qty" : "Item");
            table_->Add_Column(column);
        }
        // Page 1: two rows, page 2: one, page 3: none; each under the table's heading row.
        const std::vector<std::vector<std::pair<const char*, const char*>>> pages = {
            {{"5", "Bolt"}, {"7", "Nut"}}, {{"9", "Pin"}}, {}};
        for (int p = 0; p < 3; ++p) {
            add(p, title_, epItem, 10, "Sales " + std::to_string(p + 1));
            if (pages[p].empty()) continue;
            add(p, column("QTY"), epColumnHeader, 100, "Qty");
            int top = 120;
            for (const auto& [qty, item] : pages[p]) {
                add(p, column("QTY"), epColumnData, top, qty);
                add(p, column("ITEM"), epColumnData, top, item);
                top += 20;
            }
        }
    }
    void TearDown() override {
        report_.reset();
        Set_Session_Path(sid_, "");
        fs::remove_all(dir_);
    }
    O_Rep_Column* column(const char* id) { return table_->Column(id); }
    void add(int page, O_Rep_Custom_Item* item, T_Element_Parent kind, int top,
             const std::string& text) {
        auto element = std::make_unique<O_Text_Element>(10, top, 50, 18);
        element->Parent_Item = item;
        element->Element_Parent = kind;
        element->Arabic_Value().set_AsText(text);
        element->Latin_Value().set_AsText(text);
        report_->Pages().Add_Element(page, std::move(element));
    }
    void layout(const char* name, const std::string& text) {
        std::ofstream(dir_ + "/PrePrn/" + name + ".ini") << text;
    }
    T_Rep_Preprint_Form form(T_Language language) {
        return {.Session_Id = sid_,
                .Report = report_.get(),
                .Items = report_.get(),
                .Language = language,
                .Component_Name = "R_SALES",
                .Form_Name = "TR_SALES",
                .On_Printer = {}};
    }
    // The texts drawn on a page, in order.
    std::vector<std::string> texts(int page) const {
        std::vector<std::string> out;
        for (const test::Drawn& d : device_.Items)
            if (d.What == "text" && d.Page == page) out.push_back(d.Text);
        return out;
    }
    const test::Drawn* text_drawn(const std::string& text, int page) const {
        for (const test::Drawn& d : device_.Items)
            if (d.What == "text" && d.Page == page && d.Text == text) return &d;
        return nullptr;
    }

    Basic_Session_Hold session_{Default_Session_Id()};
    std::string sid_ = Default_Session_Id();
    std::string dir_;
    plat::Owned<O_Report> report_;
    O_Rep_Label_Item* title_ = nullptr;
    o_rep_table* table_ = nullptr;
    test::Recording_Device device_;
};

const char* const Sales_Layout =
    "[MAIN]\nBIDIMODE=LEFT\n"
    "[TITLE]\nX=10\nY=10\nW=200\nH=20\n"
    "[LAST_LINE]\nX=10\nY=40\nW=200\nH=20\nT=End of report\nSCOPE=LAST\n"
    "[PAGE]\nFUNC= page_no \nX=300\nY=10\nW=100\nH=20\n"
    "[TODAY]\nFUNC=DATE\nX=300\nY=40\nW=100\nH=20\n"
    "[WORDS]\nFUNC=TAFQEET\nCTRL=NO_SUCH_ITEM\nX=300\nY=70\nW=100\nH=20\n"
    "[C_QTY]\nGRID=SALES\nCTRL=qty\nW=100\nHEADER=total\nA=R\n"
    "[TBL]\nGRID=sales\nX=100\nY=200\nW=300\nH=60\nRH=20\nHOR_LINES=0\nHEADER_HEIGHT=30\n"
    "ORDERED=1\n"
    "[C_ITEM]\nGRID=SALES\nCTRL=ITEM\nW=150\n";

TEST_F(Report_Preprint, PagesItemsAndTableRowsOfAThreePageReport) {
    layout("R_SALES", Sales_Layout);
    ASSERT_EQ(Print_Report_Preprinted(form(LATIN), device_), Logic_True);
    EXPECT_EQ(device_.Begins, 1);
    EXPECT_EQ(device_.Ends, 1);
    EXPECT_EQ(device_.Page, 3);
    // The report item's element of each page; the last-page item on page 3 only; DATE without
    // a date form prints nothing.
    EXPECT_EQ(texts(1), (std::vector<std::string>{"Sales 1", " Page No : 1", "TOTAL", "Item", "5",
                                                  "Bolt", "7", "Nut"}));
    EXPECT_EQ(texts(2),
              (std::vector<std::string>{"Sales 2", " Page No : 2", "TOTAL", "Item", "9", "Pin"}));
    EXPECT_EQ(texts(3), (std::vector<std::string>{"Sales 3", "End of report", " Page No : 3"}));
    // The columns side by side from the table's X; rows RH apart from its Y; headings inside
    // the heading band.
    const test::Drawn* nut = text_drawn("Nut", 1);
    ASSERT_NE(nut, nullptr);
    EXPECT_EQ(nut->Rect, (Layout_Rect{201, 220, 351, 240}));
    const test::Drawn* seven = text_drawn("7", 1);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->Rect, (Layout_Rect{100, 220, 200, 240}));
    EXPECT_EQ(seven->Align, 'R');
    EXPECT_EQ(text_drawn("TOTAL", 1)->Rect, (Layout_Rect{100, 180, 200, 190}));
    // HOR_LINES "0" still boxes the rows: three rows of two lines each, and the heading's frame.
    int frames_page_3 = 0, frames_page_1 = 0;
    for (const test::Drawn& d : device_.Items) {
        if (d.What != "frame") continue;
        if (d.Page == 1) ++frames_page_1;
        if (d.Page == 3) ++frames_page_3;
    }
    EXPECT_EQ(frames_page_1, 3 * 2 + 1);
    EXPECT_EQ(frames_page_3, 0);
}

TEST_F(Report_Preprint, TheLayoutChoiceAndItsFallbacks) {
    // No layout at all: nothing printed.
    EXPECT_EQ(O_Rep_PrePrint_List(form(LATIN), device_).Execute(nullptr), -1);
    // The layout named after the form name, with the language's suffix.
    layout("TR_SALES_E", Sales_Layout);
    EXPECT_EQ(Preprint_Layout_File(sid_, "TR_SALES", LATIN), "TR_SALES_E");
    EXPECT_EQ(O_Rep_PrePrint_List(form(LATIN), device_).Execute(nullptr), 0);
    EXPECT_EQ(device_.Begins, 1);
    EXPECT_EQ(Print_Report_Preprinted(form(ARABIC), device_), Logic_False);
    // Several listed layouts: the choice decides.
    layout("ONE", Sales_Layout);
    layout("TWO", Sales_Layout);
    std::ofstream(dir_ + "/PrePrn/R_SALES.prp") << ";;;ONE;أ;One\r\n;;;TWO;ب;Two\r\n";
    int offered = 0;
    const auto cancel = [&](const O_Form_Preprint_Entries& entries) {
        offered = entries.count();
        return Logic_False;
    };
    EXPECT_EQ(O_Rep_PrePrint_List(form(LATIN), device_).Execute(cancel), -1);
    EXPECT_EQ(offered, 2);
}

}  // namespace
}  // namespace qzv
