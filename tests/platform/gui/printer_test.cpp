// The printer: its list with the PDF file printer, two pages printed to a PDF file (pdfinfo
// reads the page count back) with a form's picture on the second, and an aborted job.
#include "platform/gui/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {

namespace fs = std::filesystem;

fs::path temp_file(const char* name) {
    return fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Printer, ChoosesOnlyKnownPrinters) {
    auto names = Printer::Printers();
    EXPECT_EQ(names.back(), Printer::pdf_printer);
    EXPECT_NE(std::find(names.begin(), names.end(), Printer::Default_Printer()), names.end());
    Printer p;
    EXPECT_FALSE(p.set_PrinterName("no such printer"));
    EXPECT_TRUE(p.set_PrinterName(Printer::pdf_printer));
    EXPECT_FALSE(p.BeginDoc());  // a PDF file printer without a file
    EXPECT_THROW(p.Canvas_(), Gui_Error);
}

TEST(Printer, PrintsTwoPagesWithAFormPictureToPdf) {
    fs::path pdf = temp_file("qzv_print.pdf");
    fs::path png = temp_file("qzv_print_page");
    Owned<Form> form(Make<Form>(nullptr));
    form->SetBounds(0, 0, 120, 80);
    form->set_Color(color::red);
    Bitmap picture;
    form->Paint_To_Bitmap(picture);

    Printer p;
    p.set_Output_File(pdf.string());
    p.Title = "Two pages";
    ASSERT_TRUE(p.BeginDoc());
    EXPECT_TRUE(p.Printing());
    EXPECT_GT(p.PixelsPerInch(), 0);
    EXPECT_GT(p.PageHeight(), p.PageWidth());
    Rect r{0, 0, 100, 30};
    p.Canvas_().Draw_Text(r, "first page", 0);
    p.NewPage();
    EXPECT_EQ(p.PageNumber(), 2);
    p.Canvas_().Stretch_Draw(Rect{0, 0, p.PageWidth() / 2, p.PageHeight() / 2}, picture);
    p.EndDoc();
    EXPECT_FALSE(p.Printing());

    QString info = run("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << info.toStdString();
    EXPECT_TRUE(info.contains("Two pages")) << info.toStdString();
    // The second page, rendered back, shows the form's red in its upper left quarter.
    run("pdftoppm", {"-r", "20", "-f", "2", "-l", "2", "-singlefile", "-png",
                     QString::fromStdString(pdf.string()), QString::fromStdString(png.string())});
    QImage page(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    QColor c = page.pixelColor(page.width() / 4, page.height() / 4);
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);
    fs::remove(pdf);
    fs::remove(png.string() + ".png");
}

TEST(Printer, AbortLeavesNoFile) {
    fs::path pdf = temp_file("qzv_abort.pdf");
    Printer p;
    p.set_Output_File(pdf.string());
    ASSERT_TRUE(p.BeginDoc());
    p.Abort();
    EXPECT_TRUE(p.Aborted());
    EXPECT_FALSE(p.Printing());
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_THROW(p.EndDoc(), Gui_Error);
}

}  // namespace
}  // namespace qzv::plat
