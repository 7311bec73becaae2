// A form printed as laid out: the placing of captions and values ((123 x page + y) x 1.4), the
// order of the controls (top down, on one row right to left), the names left out or printed
// anyway, check boxes, the header's title with "-XXX" and the footer's texts, recorded on a
// drawing target; a long form giving two PNG pages beside the given name, and a PDF of them.
#include "output/desktop/form_print.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/fonts.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "tests/output/pdf_test_support.h"
#include "tests/temp_folders.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/display_boxes.h"

namespace qzv {
namespace {

struct Drawn_Text {
    plat::Rect rect;
    std::string text;
    int alignment = 0;
};

class Recording_Target : public O_Form_Print_Target {
public:
    void Draw_Text(const plat::Rect& rect, const std::string& text, const plat::Font&,
                   int alignment, bool) override {
        texts.push_back({rect, text, alignment});
    }
    void Fill_Black(const plat::Rect& rect) override { lines.push_back(rect); }
    void New_Page() override { ++pages; }
    int Page_Width() const override { return 600; }
    int Page_Height() const override { return 1134; }

    const Drawn_Text* find(const std::string& text) const {
        for (const Drawn_Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    int index_of(const std::string& text) const {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].text == text) return static_cast<int>(i);
        return -1;
    }
    std::vector<Drawn_Text> texts;
    std::vector<plat::Rect> lines;
    int pages = 1;
};

struct Form_Print : test::Grid_Fixture<> {
    void SetUp() override {
        Grid_Fixture::SetUp();
        grid->set_Visible(false);
        form->set_Language(LATIN);
        form->SetBounds(0, 0, 600, 500);
        form->Title().Assign("فاتورة", "Invoice");
        folder = test::temp_folder() / "session.d";
        std::filesystem::create_directories(folder);
        Set_Session_Path(form->session_id(), folder.string() + "/");
    }
    O_Display_Text_Edit* edit(const std::string& name, int left, int top,
                              const std::string& caption, const std::string& value) {
        auto* e = add<O_Display_Text_Edit>(left, top, 200, 20);
        e->set_Name(name);
        e->Caption().Assign(caption, caption);
        e->set_Caption_Width(60);
        e->set_AText(value);
        e->set_LText(value);
        return e;
    }
    std::filesystem::path folder;
};

TEST_F(Form_Print, PlacesOrdersAndChoosesTheControls) {
    edit("CODE", 10, 240, "Code", "C1");
    edit("LEFT_ONE", 10, 300, "Left", "L");
    edit("RIGHT_ONE", 300, 300, "Right", "R");
    edit("NOTES", 10, 340, "Notes", "secret");
    edit("TOTAL", 10, 370, "Total", "99")->set_Visible(false);
    auto* paid = add<O_CHECKBOX>(300, 240, 150, 20);
    paid->set_Name("PAID");
    paid->Caption().Assign("Paid", "Paid");
    paid->set_Checked(true);
    form->set_Prn_Hidden_Ctrls("NOTES;TOTAL");
    form->set_Prn_Visible_Ctrls("total");
    form->set_DataChanged(Logic_True);

    Recording_Target target;
    O_Print_Form print(*form, pdFile, &target);
    print.Print_Form();

    // Caption right-aligned in its width, the value after " :  " in the edit part.
    const Drawn_Text* code = target.find("Code");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->alignment, 1);
    const struct {
        const char* text{};
        plat::Rect rect;
    } placed[] = {
        {"Code", {10, 508, 70, 536}},  // (123 + 240) x 1.4, (123 + 260) x 1.4
        {" :  C1", {70, 508, 210, 536}},
        {" :  R", {360, 592, 500, 620}},  // (123 + 300) x 1.4
    };
    for (const auto& p : placed) {
        const Drawn_Text* t = target.find(p.text);
        ASSERT_NE(t, nullptr) << p.text;
        EXPECT_EQ(t->rect.Left, p.rect.Left) << p.text;
        EXPECT_EQ(t->rect.Top, p.rect.Top) << p.text;
        EXPECT_EQ(t->rect.Right, p.rect.Right) << p.text;
        EXPECT_EQ(t->rect.Bottom, p.rect.Bottom) << p.text;
    }
    // On one row the rightmost first; then down the form.
    EXPECT_LT(target.index_of("Right"), target.index_of("Left"));
    EXPECT_LT(target.index_of("Code"), target.index_of("Right"));
    EXPECT_EQ(target.find("Notes"), nullptr);
    EXPECT_NE(target.find(" :  99"), nullptr) << "named to print, though hidden";
    EXPECT_NE(target.find("Yes : "), nullptr);
    EXPECT_NE(target.find("Invoice-XXX"), nullptr);
    EXPECT_NE(target.find(" Page No : 1"), nullptr);
    EXPECT_NE(target.find(" No. Of Printed Pages : 1"), nullptr);
    bool status = false;
    for (const Drawn_Text& t : target.texts)
        if (t.text.rfind("User :", 0) == 0)
            status = t.text.find(" Record Status : Not Saved") != std::string::npos;
    EXPECT_TRUE(status);
    EXPECT_EQ(target.pages, 1);
}

TEST_F(Form_Print, ALongFormGivesTwoPicturePagesAndAPdf) {
    form->SetBounds(0, 0, 600, 1000);
    edit("FIRST", 10, 200, "First", "one");
    edit("LAST", 10, 900, "Last", "two");  // (123 + 900) x 1.4 lies below the 300 mm page
    Text_Lines files;
    files.add((folder / "INV.txt").string());
    Print_Form_As_Laid_Out(*form, pdFile, &files);
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files[0], (folder / "INV_1.PNG").string());
    EXPECT_EQ(files[1], (folder / "INV_2.PNG").string());
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(std::filesystem::exists(files[i]));

    Text_Lines pdf;
    Print_Form_As_Laid_Out(*form, pdPDF, &pdf);
    ASSERT_EQ(pdf.count(), 1);
    EXPECT_EQ(std::filesystem::path(pdf[0]).parent_path(), folder / "Temp");
    const test::Tool_Result check = test::Run_Tool("qpdf --check " + test::Quoted(pdf[0]));
    EXPECT_EQ(check.status, 0) << check.output;
    const std::string info = test::Run_Tool("pdfinfo " + test::Quoted(pdf[0])).output;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+2\n"))) << info;
    EXPECT_EQ(test::Image_List(pdf[0]).size(), 2U);
}

TEST_F(Form_Print, APrintCommandWithoutALayoutPrintsTheForm) {
    edit("CODE", 10, 240, "Code", "C1");
    const std::string pdf = (folder / "printed.pdf").string();
    plat::Printer& printer = Program_Printer();
    const std::string kept = printer.PrinterName();
    printer.set_Output_File(pdf);
    form->Do_Print_Form(nullptr);
    printer.set_Output_File("");
    printer.set_PrinterName(kept);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = test::Run_Tool("pdftotext " + test::Quoted(pdf) + " -").output;
    for (const char* word : {"Invoice", "Page No : 1", "Code", "C1", "Record Status : Not Saved"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
}

}  // namespace
}  // namespace qzv
