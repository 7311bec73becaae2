// A laid-out report exported to PDF: the text path of a Latin report (pages as high as the
// report, width grown to the widest element, words in place for pdftotext), the picture path
// of an Arabic report and of a Latin report with Arabic text (one JPEG a page), and the names:
// a blank name in the session's Temp folder, another name with the extension PDF. Each file
// passes qpdf's check.
#include "output/desktop/report_to_pdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report.h"
#include "reports/engine/report_pages.h"
#include "tests/output/pdf_test_support.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

using test::Quoted;
using test::Run_Tool;

class Report_To_Pdf : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::temp_folder() / "session.d";
        std::filesystem::create_directories(folder_);
        Set_Session_Path(Default_Session_Id(), folder_.string() + "/");
        report_->set_Language(LATIN);
        report_->set_ReportWidth(700);
        report_->set_ReportHeight(1056);
    }

    void text(int page, int left, int top, const std::string& value) {
        auto element = std::make_unique<O_Text_Element>(left, top, 200, 15);
        element->Parent_Rep = report_.get();
        element->Arabic_Value().set_AsText(value);
        element->Latin_Value().set_AsText(value);
        element->Font = {"Arial", 0, 12, 0};
        report_->Pages().Add_Element(page, std::move(element));
    }

    void expect_pdf(const std::string& file, int pages, const std::string& size) {
        const test::Tool_Result check = Run_Tool("qpdf --check " + Quoted(file));
        EXPECT_EQ(check.status, 0) << check.output;
        const std::string info = Run_Tool("pdfinfo " + Quoted(file)).output;
        for (const std::string& field : std::vector<std::string>{
                 "Producer:\\s+QZV Zelvanes\n", "Pages:\\s+" + std::to_string(pages) + "\n",
                 "Page size:\\s+" + size + " pts"})
            EXPECT_TRUE(std::regex_search(info, std::regex(field))) << field << "\n" << info;
    }

    Basic_Session_Hold session_{Default_Session_Id()};
    std::filesystem::path folder_;
    plat::Owned<O_Report> report_{plat::Make<O_Report>(nullptr)};
};

TEST_F(Report_To_Pdf, ALatinReportAsTextWithItsWordsInPlace) {
    text(0, 40, 100, "Alpha");
    text(0, 40, 900, "Lowdown");  // below 792: on the page only as high as the report
    text(1, 300, 200, "Beta");
    text(2, 1095, 50, "Wide");  // the widest right edge: 1295
    report_->Pages().Add_Element(1, O_Line_Element::Create_Horizontal(40, 300, 400));
    std::string written;
    Report_To_PDF(*report_, (folder_ / "sales.txt").string(), written);
    EXPECT_EQ(written, (folder_ / "sales.PDF").string());
    expect_pdf(written, 3, "1300 x 1056");
    EXPECT_TRUE(test::Image_List(written).empty());
    const std::string boxes = Run_Tool("pdftotext -bbox " + Quoted(written) + " -").output;
    // Each word's base line starts at its text rectangle's left and top.
    const struct {
        const char* word{};
        int left{};
        int top{};
    } words[] = {{"Alpha", 40, 100}, {"Lowdown", 40, 900}, {"Beta", 300, 200}, {"Wide", 1095, 50}};
    for (const auto& w : words) {
        const std::regex word(
            "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
            "yMax=\"([0-9.]+)\">" +
            std::string(w.word) + "<");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(boxes, m, word)) << w.word << "\n" << boxes;
        EXPECT_NEAR(std::stod(m[1]), w.left, 1) << w.word;
        EXPECT_LT(std::stod(m[2]), w.top) << w.word;
        EXPECT_NEAR(std::stod(m[3]), w.top, 4) << w.word;
    }
}

TEST_F(Report_To_Pdf, ArabicTextTakesThePicturePathAndABlankNameTheSessionsTemp) {
    // An Arabic report, and a Latin one holding a text outside Windows-1252.
    for (const T_Language language : {ARABIC, LATIN}) {
        report_->Clear_Pages();
        report_->set_Language(language);
        text(0, 40, 100, "عميل");
        text(1, 40, 100, "Beta");
        std::string written;
        Report_To_PDF(*report_, "", written);
        EXPECT_EQ(std::filesystem::path(written).parent_path(), folder_ / "Temp") << written;
        EXPECT_EQ(std::filesystem::path(written).extension(), ".PDF");
        expect_pdf(written, 2, "612 x 792");
        const std::vector<std::string> pictures = test::Image_List(written);
        ASSERT_EQ(pictures.size(), 2U);
        for (const std::string& picture : pictures)
            EXPECT_NE(picture.find(" jpeg "), std::string::npos) << picture;
    }
}

}  // namespace
}  // namespace qzv
