// The printer: its list with the PDF file printer, two pages printed to a PDF file (pdfinfo
// reads the page count back) with a form's picture on the second, a form drawn at the printer's
// resolution with its texts as texts, and an aborted job.
#include "platform/gui/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

#include "platform/gui/application.h"
#include "platform/gui/edits.h"
#include "platform/gui/form.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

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

TEST(Printer, AFormIsPrintedAtThePrintersResolution) {
    fs::path pdf = temp_file("qzv_print_form.pdf");
    fs::path png = temp_file("qzv_print_form_page");
    Owned<Form> form(Make<Form>(nullptr));
    form->SetBounds(0, 0, 200, 60);
    form->set_Color(color::white);
    Edit* edit = Make<Edit>(form.get());
    edit->set_Parent(form.get());
    edit->SetBounds(10, 10, 180, 24);
    edit->set_Text("Printed sharply");

    Printer p;
    p.set_Output_File(pdf.string());
    ASSERT_TRUE(p.BeginDoc());
    EXPECT_GT(p.PixelsPerInch(), 300);  // the printer's pixels, not the screen's
    const int width = p.PageWidth() / 2;
    form->Paint_To_Canvas(p.Canvas_(), Rect{0, 0, width, width * 60 / 200});
    p.EndDoc();

    // The edit's text is text in the PDF, and what pictures it holds are at the printer's
    // resolution, not a screen picture's.
    EXPECT_TRUE(
        run("pdftotext", {QString::fromStdString(pdf.string()), "-"}).contains("Printed sharply"));
    const QStringList images =
        run("pdfimages", {"-list", QString::fromStdString(pdf.string())}).split('\n');
    for (qsizetype i = 2; i < images.size(); ++i) {
        const QStringList fields = images[i].split(' ', Qt::SkipEmptyParts);
        if (fields.size() > 13) {
            EXPECT_GE(fields[12].toInt(), 300) << images[i].toStdString();
        }
    }
    // Rendered back, the form's ink ends near the middle of the page: scaled to half its width.
    run("pdftoppm", {"-r", "50", "-singlefile", "-png", QString::fromStdString(pdf.string()),
                     QString::fromStdString(png.string())});
    QImage page(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    int right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).lightness() < 230) right = std::max(right, x);
    EXPECT_NEAR(right, page.width() / 2, page.width() / 10);
    fs::remove(pdf);
    fs::remove(png.string() + ".png");
}

TEST(Printer, TextInPointsIsPrintedAtItsPointSize) {
    // A 36-point text on the page: its box, read back from the PDF in points (1/72 inch), is
    // about 36 points high, not the twelfth of it that screen pixels at 1200 dpi would give.
    fs::path pdf = temp_file("qzv_print_points.pdf");
    Printer p;
    p.set_Output_File(pdf.string());
    ASSERT_TRUE(p.BeginDoc());
    Canvas& canvas = p.Canvas_();
    canvas.font.Name = "DejaVu Sans";
    canvas.font.Size = 36;
    EXPECT_NEAR(canvas.Text_Height("Hg"), 36 * p.PixelsPerInch() / 72.0 * 1.16,
                p.PixelsPerInch() / 72.0 * 8);
    Rect r{0, 0, p.PageWidth(), p.PageHeight() / 4};
    canvas.Draw_Text(r, "Hg", 0);
    p.EndDoc();
    const QString boxes = run("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    const QRegularExpression word("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Hg<");
    const QRegularExpressionMatch m = word.match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    const double height = m.captured(2).toDouble() - m.captured(1).toDouble();
    EXPECT_GT(height, 30.0);
    EXPECT_LT(height, 48.0);
    fs::remove(pdf);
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

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
