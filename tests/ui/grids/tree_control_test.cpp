// The tree control offscreen: row height and indentation from the font and the shared bitmap
// width, the connecting lines read back by pixels in both writing directions, the grid's rows
// following the outline, keys and double click through the control, and the whole tree printed
// to a one-page PDF as wide as its widest node.
#include "ui/grids/tree_control.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "platform/gui/form.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

struct Tree_Fixture : ::testing::Test {
    plat::Owned<plat::Form> form{plat::Make<plat::Form>(nullptr)};
    O_Tree* tree = nullptr;
    std::map<std::string, O_TreeNode*> n;

    void SetUp() override {
        Main_Sys_Params().set_Lang1_Direction(0);
        Main_Sys_Params().set_Lang2_Direction(1);
        form->SetBounds(0, 0, 300, 300);
        tree = plat::Make<O_Tree>(form.get());
        tree->set_Parent(form.get());
        tree->SetBounds(10, 10, 200, 200);
        tree->set_Language(Get_Lang2());
        // A (B1, B2 (C1)), D
        add("A", nullptr);
        add("B1", n["A"]);
        add("B2", n["A"]);
        add("C1", n["B2"]);
        add("D", nullptr);
    }
    void add(const std::string& id, O_TreeNode* parent) {
        auto node = std::make_unique<O_TreeNode>(tree);
        node->FID = id;
        node->FATexts.add("a" + id);
        node->FLTexts.add("node " + id);
        n[id] = node.get();
        tree->Add(parent, std::move(node));
    }
    // One row drawn into a picture of the given width, without the current-row band.
    plat::Bitmap row_picture(O_TreeNode* node, int width) {
        const int height = tree->DefaultRowHeight();
        plat::Bitmap picture(width, height);
        tree->Draw_Node_Row(picture.Canvas_(), node, plat::Rect{0, 0, width, height}, true, width);
        return picture;
    }
};

// The standard output of a command.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        pclose(pipe);
    }
    return out;
}

int ppi_rounded(int size) { return (size * Screen_PPI_Y() + 36) / 72; }

TEST_F(Tree_Fixture, RowHeightAndIndentationFollowTheFontAndTheBitmapWidth) {
    plat::Font font = tree->Font_();
    font.Size = 8;
    tree->set_Font(font);
    const int h = ppi_rounded(8);
    EXPECT_EQ(tree->row_height(), h);
    EXPECT_EQ(tree->ItemHeight(), (h * 120 + 50) / 100 + 12);
    EXPECT_EQ(tree->DefaultRowHeight(), tree->ItemHeight());
    tree->set_ItemHeight(3);  // replaced by the computed height
    EXPECT_EQ(tree->ItemHeight(), (h * 120 + 50) / 100 + 12);

    // Folder bitmaps are 15 wide; menu bitmaps (9) loaded later leave the width at 15.
    EXPECT_EQ(Tree_Bitmap_Width(), 15);
    tree->set_image_shape(isMenu);
    EXPECT_EQ(Tree_Bitmap_Width(), 15);
    const int half = h / 2;
    EXPECT_EQ(tree->Indent(1), half);
    EXPECT_EQ(tree->Indent(3), half + 2 * (half + 15 / 2 + 2));
    // Display width: indentation, bitmap and the wider of the text sums (each text + 3).
    plat::Canvas measure;
    measure.font = tree->Font_();
    EXPECT_EQ(tree->GetNodeDisplayWidth(n["C1"]),
              2 * half + 2 * (half + 7 + 2) + 15 + measure.Text_Width("node C1") + 3);
}

// The widths are measured once per text and font: a node's new text and a new font or style
// are measured afresh, and the column follows them.
TEST_F(Tree_Fixture, NodeWidthsFollowTextAndFont) {
    n["A"]->Expand();
    // A level-1 node: indentation, bitmap and its (wider) Latin text.
    auto expected = [&](const std::string& text) {
        plat::Canvas measure;
        measure.font = tree->Font_();
        return 2 * (tree->row_height() / 2) + 15 + measure.Text_Width(text) + 3;
    };
    const int before = tree->GetNodeDisplayWidth(n["A"]);
    EXPECT_EQ(before, expected("node A"));
    const std::string longer = "node A with a much longer text than before";
    n["A"]->FLTexts.set_line(0, longer);
    EXPECT_EQ(tree->GetNodeDisplayWidth(n["A"]), expected(longer));
    for (int change : {+6, 0}) {
        plat::Font font = tree->Font_();
        font.Size += change;
        font.Set(plat::font_style::bold, change == 0);
        tree->set_Font(font);
        EXPECT_EQ(tree->GetNodeDisplayWidth(n["A"]), expected(longer)) << change;
    }
    EXPECT_GT(tree->ColWidths(0), before);
}

// The column is as wide as the widest node measured in full, whatever the texts: Arabic with
// joined forms and marks, Latin with kerned pairs and ligatures, mixed directions, wide and
// narrow characters, nodes at several levels in both languages, and after a change of font.
TEST_F(Tree_Fixture, TheColumnIsAsWideAsTheWidestNodeMeasuredInFull) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> texts;  // Arabic, Latin per node
    };
    const std::vector<Case> cases = {
        {"latin",
         {{"", "account 0102030405 of the company"},
          {"", "AVAVAVAV WAWAWA To Ty Yo Va LT"},
          {"", "office fluff ffi ffl affluent stuff"},
          {"", "WWWWWWWWWWWWWWWWWWWWWW"},
          {"", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"}}},
        {"arabic",
         {{"حساب 0102030405 للشركة الكبرى", ""},
          {"لا إله إلا الله لالالالالالا", ""},
          {"بببببببببببببببببببببببببببببب", ""},
          {"سَلامٌ عَلَيْكُم وَرَحْمَةُ الله", ""},
          {"ـــــــــــــــــــــــــ ممممم", ""}}},
        {"mixed",
         {{"حساب account 12 (مثال)", "account حساب 12 [١٢٣]"},
          {"abc ابت def « » ghi", "(مثال) example {x} ابت"},
          {"مستشفى الملك", "hospital of the king فيصل"}}},
        {"wide and narrow",
         {{"漢字テキスト 漢字テキスト", "ＡＢＣＤＥＦ fullwidth ＧＨ"},
          {"😀👍🏽 👨‍👩‍👧 😀😀", "ıııı .,;:' ıııı .,;:' ıııııııııııı"},
          {"e\xcc\x81\xcc\x81 n\xcc\x83", "a\tb\tc wide ＷＷＷ"}}},
    };
    for (const Case& c : cases)
        for (int size : {8, 14}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(size));
            tree->Clear();
            O_TreeNode* parent = nullptr;
            for (std::size_t i = 0; i < c.texts.size(); ++i) {
                // Alternately a son and a sibling, so that the nodes stand at several levels.
                auto node = std::make_unique<O_TreeNode>(tree);
                node->FATexts.add(c.texts[i].first);
                node->FLTexts.add(c.texts[i].second);
                if (i % 2 == 1) node->FLTexts.add(c.texts[i - 1].second);
                O_TreeNode* added = node.get();
                tree->Add(parent, std::move(node));
                if (i % 2 == 0) parent = added;
            }
            plat::Font font = tree->Font_();
            font.Size = size;
            tree->set_Font(font);
            tree->FullExpand();
            int widest = tree->ClientWidth();
            for (int r = 0; r < tree->Row_Count(); ++r)
                widest = std::max(widest, tree->GetNodeDisplayWidth(tree->GetVisibleNode(r)));
            EXPECT_GT(widest, tree->ClientWidth());
            EXPECT_EQ(tree->ColWidths(0), widest);
        }
}

TEST_F(Tree_Fixture, LinesStandAtTheIndentationMirroredRightToLeft) {
    const int width = 220;
    const int height = tree->DefaultRowHeight();
    const int middle = height / 2;
    const int level1 = tree->Indent(1), level2 = tree->Indent(2);
    const int half = tree->row_height() / 2;
    auto black = [](plat::Bitmap& p, int x, int y) { return p.Canvas_().Pixel(x, y) == 0; };
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        tree->set_Language(rtl ? Get_Lang1() : Get_Lang2());
        EXPECT_EQ(tree->Direction(), rtl ? 0 : 1);
        auto x = [&](int offset) { return rtl ? width - 1 - offset : offset; };
        // B1 has a next sibling: its line runs the full height; A has one too (D).
        plat::Bitmap b1 = row_picture(n["B1"], width);
        EXPECT_TRUE(black(b1, x(level2), 0));
        EXPECT_TRUE(black(b1, x(level2), height - 1));
        EXPECT_TRUE(black(b1, x(level1), height - 1));
        EXPECT_TRUE(black(b1, x(level2 + half - 1), middle));
        EXPECT_FALSE(black(b1, x(level2 - 2), 1));
        // B2 is the last son: its line stops at the middle; being expanded with a son, it has
        // the short line down to its son's level.
        n["B2"]->Expand();
        plat::Bitmap b2 = row_picture(n["B2"], width);
        EXPECT_TRUE(black(b2, x(level2), 0));
        EXPECT_FALSE(black(b2, x(level2), height - 1));
        EXPECT_TRUE(black(b2, x(level2 + half + Tree_Bitmap_Width() / 2 + 2), height - 1));
        // A top-level node's text gets a raised frame; a deeper one none.
        plat::Bitmap a = row_picture(n["A"], width);
        // The frame's right edge, in shadow: 6 pixels inside the text box's end.
        const int text_end = tree->Indent(1) + half + Tree_Bitmap_Width();
        const int frame_x = rtl ? width - text_end - 7 : width - 7;
        const plat::Color background = plat::Color_To_Rgb(tree->Color_());
        EXPECT_NE(a.Canvas_().Pixel(frame_x, middle), background);
        EXPECT_EQ(b1.Canvas_().Pixel(rtl ? 4 : width - 7, middle), background);
    }
}

TEST_F(Tree_Fixture, GridRowsFollowTheOutline) {
    EXPECT_EQ(tree->RowCount(), 2);  // A and D
    n["A"]->Expand();
    EXPECT_EQ(tree->RowCount(), 4);
    EXPECT_EQ(tree->GetVisibleNode(2), n["B2"]);
    // The column is as wide as the widest visible node, at least the client width.
    int widest = tree->ClientWidth();
    for (int r = 0; r < tree->Row_Count(); ++r)
        widest = std::max(widest, tree->GetNodeDisplayWidth(tree->GetVisibleNode(r)));
    EXPECT_EQ(tree->ColWidths(0), widest);
    EXPECT_EQ(tree->GetItem(5, tree->DefaultRowHeight() + 2), n["B1"]);
    EXPECT_EQ(tree->GetItem(5, 190), tree->RootNode());

    // A right-to-left language moves the tree to the mirrored place in its parent.
    const int left = tree->Left();
    tree->set_Language(Get_Lang1());
    EXPECT_EQ(tree->Left(), form->ClientWidth() - left - tree->Width());
    tree->set_Language(Get_Lang2());
    EXPECT_EQ(tree->Left(), left);

    // Keys through the control: the grid moves its row, the tree follows.
    tree->set_Current_Node(n["A"]);
    plat::Key_Code key = plat::vk::down;
    tree->Process_Key(key, 0);
    EXPECT_EQ(tree->Current_Node(), n["B1"]);
    EXPECT_EQ(tree->Row(), 1);
    key = plat::vk::left;
    tree->Process_Key(key, 0);
    EXPECT_EQ(tree->Current_Node(), n["A"]);
    key = plat::vk::end;
    tree->Process_Key(key, 0);
    EXPECT_EQ(tree->Current_Node(), n["D"]);
    char32_t typed = U'+';
    tree->set_Current_Node(n["B2"]);
    tree->KeyPress(typed);
    EXPECT_EQ(typed, 0u);  // consumed
    EXPECT_EQ(tree->RowCount(), 5);
    tree->DblClick();
    EXPECT_EQ(tree->RowCount(), 4);
}

TEST_F(Tree_Fixture, TheBackgroundPictureShowsBelowTheRows) {
    plat::Bitmap background(4, 4);
    background.Canvas_().brush.Color_ = plat::color::red;
    background.Canvas_().Fill_Rect(plat::Rect{0, 0, 4, 4});
    tree->set_background_bitmap(&background);
    plat::Bitmap shot;
    tree->Paint_To_Bitmap(shot);
    const int rows_bottom = 2 * tree->DefaultRowHeight();  // A and D
    EXPECT_EQ(shot.Canvas_().Pixel(100, rows_bottom + 5), plat::color::red);
    EXPECT_NE(shot.Canvas_().Pixel(100, rows_bottom - 5), plat::color::red);
    tree->set_background_bitmap(nullptr);
}

TEST_F(Tree_Fixture, PrintsTheWholeTreeOnOnePageAsWideAsItsWidestNode) {
    const fs::path pdf = fs::temp_directory_path() / ("qzv_tree_" + std::to_string(getpid()));
    n["C1"]->FLTexts.set_line(0, "the widest node of the tree");
    Program_Printer().set_Output_File(pdf.string());
    tree->Print_Tree();
    End_Program_Printer();
    EXPECT_EQ(tree->Row_Count(), 5);  // printed fully expanded
    const int widest = tree->GetNodeDisplayWidth(n["C1"]);

    const std::string text = run("pdfinfo '" + pdf.string() + "'");
    EXPECT_TRUE(std::regex_search(text, std::regex("Pages:\\s+1\\b"))) << text;
    // Rendered at the screen's resolution, the ink spans the picture: from the first line at
    // the level-1 indentation to the frames' right edge, 7 pixels inside the picture.
    const std::string png = pdf.string() + "_page";
    run("pdftoppm -r " + std::to_string(Screen_PPI_X()) + " -singlefile -png '" + pdf.string() +
        "' '" + png + "'");
    plat::Bitmap page;
    ASSERT_TRUE(page.Load_From_File(png + ".png"));
    int left = page.Width(), right = -1;
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) {
            const plat::Color c = page.Canvas_().Pixel(x, y);
            if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 600) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_NEAR(right - left + 1, widest - 7 - tree->Indent(1), 3);
    fs::remove(pdf);
    fs::remove(png + ".png");
}

}  // namespace
}  // namespace qzv
