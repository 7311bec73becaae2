// The common dialogs answered by the hook: a file chosen (with the default extension), cancel,
// an overwrite refused and allowed, a colour, a font and a printer; the filter text; and the
// print dialog as the operator fills it.
#include "platform/gui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/gui/printer.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

namespace fs = std::filesystem;

// The dialog hook is global and the one set by answer() captures this fixture, so TearDown removes
// it before the fixture is destroyed.
struct Dialog_Fixture : ::testing::Test {
    // Steps add up over several Execute calls; a test that wants to see only the next run clears
    // them first.
    std::vector<Dialog_Step> steps;
    void TearDown() override { Set_Dialog_Hook({}); }
    // Answers the choice with `choose`, and an overwrite question with `replace`.
    void answer(std::function<bool(Common_Dialog&)> choose, bool replace = false) {
        // `choose` and `replace` are captured by value, since the hook runs after answer() has
        // returned. Its result means accept or cancel for the choice, and replace or keep for the
        // overwrite question.
        Set_Dialog_Hook([this, choose, replace](Common_Dialog& d, Dialog_Step step) {
            steps.push_back(step);
            return step == Dialog_Step::choose ? choose(d) : replace;
        });
    }
};

TEST(Dialogs, FilterTextBecomesQtFilters) {
    // The text is a row of name|pattern pairs. Semicolons between patterns become spaces, the
    // patterns go in brackets after the name, and pairs are joined by two semicolons.
    EXPECT_EQ(Qt_File_Filter("Text|*.txt;*.csv|All|*.*"), "Text (*.txt *.csv);;All (*.*)");
    EXPECT_EQ(Qt_File_Filter(""), "");
}

TEST_F(Dialog_Fixture, OpenDialogChoosesOrCancels) {
    Owned<Open_Dialog> d(Make<Open_Dialog>(nullptr));
    d->DefaultExt = "txt";
    // The name is given without an extension, so Execute itself has to turn /tmp/notes into
    // /tmp/notes.txt from DefaultExt.
    answer([](Common_Dialog& c) {
        static_cast<Open_Dialog&>(c).FileName = "/tmp/notes";
        return true;
    });
    EXPECT_TRUE(d->Execute());
    EXPECT_EQ(d->FileName, "/tmp/notes.txt");
    answer([](Common_Dialog&) { return false; });
    EXPECT_FALSE(d->Execute());
}

TEST_F(Dialog_Fixture, SaveDialogAsksBeforeReplacingAFile) {
    // The process id in the name keeps test runs going on at the same time from sharing one file.
    fs::path file = fs::temp_directory_path() / ("qzv_save_" + std::to_string(::getpid()) + ".csv");
    // The unnamed stream is closed at the end of this statement, so the file is complete on disk
    // before the dialog looks for it.
    std::ofstream(file) << "x";
    Owned<Save_Dialog> d(Make<Save_Dialog>(nullptr));
    d->DefaultExt = "csv";
    auto choose = [&](Common_Dialog& c) {
        // replace_extension() changes `file` itself, so after the first call the path has no .csv.
        // The dialog must add the default extension before it looks for an existing file;
        // otherwise the overwrite question would not come up.
        static_cast<Save_Dialog&>(c).FileName = file.replace_extension().string();
        return true;
    };
    answer(choose, false);
    // A refused overwrite makes the whole Execute false, after one choice and one question; the
    // dialog does not go back to choosing.
    EXPECT_FALSE(d->Execute());
    EXPECT_EQ(steps,
              (std::vector<Dialog_Step>{Dialog_Step::choose, Dialog_Step::confirm_overwrite}));
    answer(choose, true);
    EXPECT_TRUE(d->Execute());
    // The suffix removed by `choose` is put back here so that the path names the file on disk
    // again. With that file gone, the next run must ask nothing beyond the choice.
    fs::remove(file.replace_extension(".csv"));
    steps.clear();
    EXPECT_TRUE(d->Execute());
    EXPECT_EQ(steps, std::vector<Dialog_Step>{Dialog_Step::choose});
}

TEST_F(Dialog_Fixture, ColorFontAndPrinterAreAnswered) {
    Owned<Color_Dialog> color(Make<Color_Dialog>(nullptr));
    color->Color_ = color::red;
    Owned<Font_Dialog> font(Make<Font_Dialog>(nullptr));
    font->Font_.Name = "DejaVu Sans";
    Owned<Printer_Dialog> printer(Make<Printer_Dialog>(nullptr));
    // One hook answers all three dialogs and tells them apart by their dynamic type. It works on
    // the dialog object itself, so what it writes into the fields is what the caller reads after
    // Execute.
    answer([](Common_Dialog& c) {
        if (auto* cd = dynamic_cast<Color_Dialog*>(&c)) {
            EXPECT_EQ(cd->Color_, color::red);  // the preset reaches the dialog
            cd->Color_ = Rgb(1, 2, 3);
        } else if (auto* fd = dynamic_cast<Font_Dialog*>(&c)) {
            EXPECT_EQ(fd->Font_.Name, "DejaVu Sans");
            fd->Font_.Size = 14;
            fd->Font_.Style = font_style::bold;
        } else if (auto* pd = dynamic_cast<Printer_Dialog*>(&c)) {
            pd->PrinterName = Printer::pdf_printer;
        }
        return true;
    });
    EXPECT_TRUE(color->Execute());
    EXPECT_EQ(color->Color_, 0x030201);  // blue-green-red order
    EXPECT_TRUE(font->Execute());
    EXPECT_EQ(font->Font_.Size, 14);
    EXPECT_TRUE(printer->Execute());
    EXPECT_EQ(printer->PrinterName, Printer::pdf_printer);
}

// The print dialog itself, no hook: the operator's printer, copies and page range come back; a
// last page set before the first follows it; without a range only the printer and copies.
TEST_F(Dialog_Fixture, PrintDialogOffersCopiesAndAPageRange) {
    const auto run = [](Printer_Dialog& dialog, const std::function<void(QDialog&)>& operate) {
        // Execute blocks until the dialog closes, so the operator's actions are queued beforehand.
        // The zero timer fires inside the dialog's own event loop, when the dialog is the active
        // modal widget. `operate` is copied into the timer's function.
        QTimer::singleShot(0, [operate] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, which is enough to keep the null pointer
            // from being used.
            ASSERT_NE(shown, nullptr);
            operate(*shown);
        });
        return dialog.Execute();
    };
    Owned<Printer_Dialog> d(Make<Printer_Dialog>(nullptr));
    // These limits make the dialog offer a page range; the second dialog below sets none and has
    // no "pages" button.
    d->Min_Page = 1;
    d->Max_Page = 5;
    d->From_Page = 1;
    d->To_Page = 5;
    EXPECT_TRUE(run(*d, [](QDialog& shown) {
        auto* printer = shown.findChild<QComboBox*>("printer");
        printer->setCurrentIndex(printer->findText(QString(Printer::pdf_printer)));
        shown.findChild<QSpinBox*>("copies")->setValue(2);
        shown.findChild<QRadioButton*>("pages")->setChecked(true);
        auto* to = shown.findChild<QSpinBox*>("to_page");
        to->setValue(2);
        // The last page is 2 at this moment, so a first page of 4 has to pull it up to 4.
        shown.findChild<QSpinBox*>("from_page")->setValue(4);
        EXPECT_EQ(to->value(), 4);
        // The box is limited by Max_Page, so 9 becomes 5 and the range comes back as 4 to 5.
        to->setValue(9);  // past the last page
        shown.accept();
    }));
    EXPECT_EQ(d->PrinterName, Printer::pdf_printer);
    EXPECT_EQ(d->Copies, 2);
    EXPECT_TRUE(d->Pages_Chosen);
    EXPECT_EQ(d->From_Page, 4);
    EXPECT_EQ(d->To_Page, 5);

    Owned<Printer_Dialog> single(Make<Printer_Dialog>(nullptr));
    EXPECT_TRUE(run(*single, [](QDialog& shown) {
        EXPECT_EQ(shown.findChild<QRadioButton*>("pages"), nullptr);
        shown.accept();
    }));
    EXPECT_FALSE(single->Pages_Chosen);
    EXPECT_EQ(single->Copies, 1);
    EXPECT_FALSE(run(*d, [](QDialog& shown) { shown.reject(); }));
}

TEST_F(Dialog_Fixture, ExceptionOfTheHookStopsAtTheBoundary) {
    std::string shown;
    Set_Error_Display_Hook([&](const std::string& m) { shown = m; });
    Owned<Open_Dialog> d(Make<Open_Dialog>(nullptr));
    // The exception must not leave Execute: the dialog counts as cancelled and the message goes to
    // the error display hook.
    Set_Dialog_Hook([](Common_Dialog&, Dialog_Step) -> bool { throw Gui_Error("no answer"); });
    EXPECT_FALSE(d->Execute());
    EXPECT_EQ(shown, "no answer");
    // The hook set above captures the local `shown`, so it is replaced before that string goes
    // away; TearDown resets only the dialog hook.
    Set_Error_Display_Hook([](const std::string&) {});
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
