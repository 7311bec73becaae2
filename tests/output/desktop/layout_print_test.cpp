// Tests of printing a sample invoice layout from a form on the desktop: header, a lines grid
// over two pages, totals and the amount in words, written as PNG page files (named beside the
// default name, also in a folder whose name holds a dot, and checked by their pixels) and
// printed on the offscreen printer into a PDF file; a barcode, an invoice QR code and an amount in
// words printed from the form's layout and read back from the page file; a record's layout
// printed on an installed device; a layout with no printer to print on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "data/message_boxes.h"
#include "output/desktop/form_preprint.h"
#include "output/desktop/layout_devices_desktop.h"
#include "output/desktop/layout_form_desktop.h"
#include "output/layout_items.h"
#include "output/preprint_layouts.h"
#include "output/qr_codes.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "tests/output/desktop/zbar_reader.h"
#include "tests/output/layout_fakes.h"
#include "tests/temp_folders.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/radio_group.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

struct Layout_Print : test::Grid_Fixture<> {
    fs::path folder;

    void SetUp() override {
        Grid_Fixture::SetUp();
        folder = test::temp_folder() / ("qzv_test_layout.d_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "PrePrn");
        Set_Session_Path(form->session_id(), folder.string() + "/");
        form->set_Name("TEST_INV_FORM");
        grid->set_Name("LINES");
        column("ITEM");
        column("QTY", IS_NUMBER)->set_Decimals(0);
        grid->Init_Data();
        for (int i = 1; i <= 7; ++i) {
            const int row = grid->Get_New_Row();
            grid->Set_astext("ITEM", row, "I" + std::to_string(i));
            grid->Set_asnum("QTY", row, i);
        }
        auto* doc = add<O_Display_Text_Edit>();
        doc->set_Name("DOC_ID");
        doc->set_AText("0100071");
        doc->set_LText("0100071");
        auto* net = add<O_Display_Num_Edit>();
        net->set_Name("NET");
        net->set_Data_Type(IS_NUMBER);
        net->set_Decimals(2);
        net->set_AsNum(150.5L);
        std::ofstream(folder / "PrePrn" / "TEST_INV.ini")
            << "[MAIN]\nBIDIMODE=LEFT\n"
               "[BOX]\nT=_FRAME\nX=5\nY=5\nW=400\nH=300\n"
               "[DOC_ID]\nX=10\nY=10\nW=200\nH=20\nCAPTION_WIDTH=60\nCAPTION=Doc\n"
               "[LINES]\nX=10\nY=60\nW=300\nH=100\nRH=20\nHOR_LINES=1\n"
               "[ITEM]\nX=10\nW=150\n[QTY]\nX=160\nW=100\n"
               "[NET]\nX=10\nY=200\nW=200\nH=20\nSCOPE=LAST\n"
               "[WORDS]\nFUNC=TAFQEET\nCTRL=NET\nX=10\nY=230\nW=300\nH=20\nSCOPE=LAST\n";
    }
    void TearDown() override {
        Set_Session_Path(form->session_id(), "");
        fs::remove_all(folder);
        Grid_Fixture::TearDown();
    }
    // Whether any pixel of the rectangle is dark.
    static bool Dark_In(plat::Bitmap& page, int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const plat::Color c = page.Canvas_().Pixel(x, y);
                if (plat::Red_Of(c) + plat::Green_Of(c) + plat::Blue_Of(c) < 3 * 128) return true;
            }
        return false;
    }
};

TEST_F(Layout_Print, PageFilesAreNamedBesideTheDefaultNameAndHoldTheDrawing) {
    Text_Lines files = {(folder / "Out" / "D.JPG").string()};
    ASSERT_EQ(Print_Layout_Of_Form(*form, "TEST_INV", pdFile, 0, &files), Logic_True);
    ASSERT_EQ(files.text(), (folder / "Out" / "D_1.PNG").string() + "\r\n" +
                                (folder / "Out" / "D_2.PNG").string() + "\r\n");
    plat::Bitmap first, second;
    ASSERT_TRUE(first.Load_From_File(files[0]));
    ASSERT_TRUE(second.Load_From_File(files[1]));
    // The layout's extent, grown to 10 pixels past the frame.
    EXPECT_EQ(first.Width(), 415);
    EXPECT_EQ(first.Height(), 315);
    // The frame: one pixel on a page picture.
    EXPECT_EQ(first.Canvas_().Pixel(5, 100), plat::color::black);
    EXPECT_EQ(first.Canvas_().Pixel(6, 100), plat::color::white);
    // Row lines: bands 2 pixels high ending at each row's top, across the grid.
    EXPECT_EQ(first.Canvas_().Pixel(300, 59), plat::color::black);
    EXPECT_EQ(first.Canvas_().Pixel(300, 79), plat::color::black);
    EXPECT_EQ(first.Canvas_().Pixel(300, 70), plat::color::white);
    // Texts: the document number after its caption, five rows, the totals on the last page.
    EXPECT_TRUE(Dark_In(first, 72, 10, 210, 30));
    EXPECT_TRUE(Dark_In(first, 10, 140, 160, 160));
    EXPECT_FALSE(Dark_In(first, 12, 200, 210, 250));
    EXPECT_TRUE(Dark_In(second, 12, 200, 210, 220));
    EXPECT_TRUE(Dark_In(second, 12, 230, 300, 250));
    EXPECT_FALSE(Dark_In(second, 12, 102, 300, 118));  // only two rows on page 2
}

TEST_F(Layout_Print, APdfPrintWritesEveryPageIntoOneFile) {
    Text_Lines files;
    ASSERT_EQ(Print_Layout_Of_Form(*form, "TEST_INV", pdPDF, 0, &files), Logic_True);
    ASSERT_EQ(files.count(), 1);
    ASSERT_TRUE(fs::exists(files[0]));
    // Both pages of the run, and a file the PDF reader takes.
    const std::string info = folder.string() + "/info.txt";
    ASSERT_EQ(std::system(("pdfinfo '" + files[0] + "' > '" + info + "' 2>&1").c_str()), 0);
    std::ifstream in(info);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Pages:           2"), std::string::npos) << text;
    fs::remove(files[0]);
}

TEST_F(Layout_Print, SymbolsAndWordsPrintOnThePage) {
    std::ofstream(folder / "PrePrn" / "SYMBOLS.ini")
        << "[MAIN]\nBIDIMODE=LEFT\n"
           "[DOC_ID]\nFORMAT=BARCODE\nRATIO=1\nX=20\nY=20\nW=600\nH=60\n"
           "[KSA]\nFUNC=QR_KSA\nCTRL=Shop;310228833400003\nX=20\nY=120\nW=160\nH=160\n"
           "[WORDS]\nFUNC=TAFQEET\nCTRL=NET\nT=only\nX=220\nY=150\nW=500\nH=20\n";
    // The form's entry point with the page engine installed by default.
    Text_Lines files = {(folder / "S.JPG").string()};
    ASSERT_EQ(Print_Preprinted_Form(*form, "SYMBOLS", pdFile, 0, &files), Logic_True);
    ASSERT_EQ(files.count(), 1);
    plat::Bitmap page;
    ASSERT_TRUE(page.Load_From_File(files[0]));

    O_Flds ksa;
    ksa.Add_Text_Fld("1", "Shop");
    ksa.Add_Text_Fld("2", "310228833400003");
    std::string payload, error;
    Get_Ksa_QR_Base64(ksa, payload, error);
    const std::string read = test::Zbar_Read(page);
    EXPECT_NE(read.find("0100071"), std::string::npos) << read;
    EXPECT_NE(read.find(payload), std::string::npos) << read;
    EXPECT_TRUE(Dark_In(page, 220, 150, 720, 170));
}

TEST_F(Layout_Print, APrinterRunWritesThePrintersFile) {
    const std::string pdf = (folder / "printed.pdf").string();
    plat::Printer& printer = Program_Printer();
    const std::string kept = printer.PrinterName();
    printer.set_Output_File(pdf);
    EXPECT_EQ(Print_Preprinted_Layout(*form, "TEST_INV"), Logic_True);
    ASSERT_TRUE(fs::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_FALSE(printer.Landscape());
    printer.set_Output_File("");
    printer.set_PrinterName(kept);
}

// A form whose printer is "NO" asks for it: the PDF file printer then writes the file named.
TEST_F(Layout_Print, ThePrintDialogsPdfFilePrinterWritesTheFileNamed) {
    const std::string pdf = (folder / "chosen.pdf").string();
    plat::Printer& printer = Program_Printer();
    const std::string kept = printer.PrinterName();
    form->Default_Printer = "NO";
    plat::Set_Dialog_Hook([&](plat::Common_Dialog& d, plat::Dialog_Step) {
        if (auto* choice = dynamic_cast<plat::Printer_Dialog*>(&d))
            choice->PrinterName = plat::Printer::pdf_printer;
        if (auto* save = dynamic_cast<plat::Save_Dialog*>(&d)) save->FileName = pdf;
        return true;
    });
    EXPECT_EQ(Print_Preprinted_Layout(*form, "TEST_INV"), Logic_True);
    plat::Set_Dialog_Hook({});
    EXPECT_TRUE(fs::exists(pdf));
    // The printer chosen before is the program's printer again.
    EXPECT_EQ(printer.PrinterName(), kept);
    EXPECT_TRUE(printer.Output_File().empty());
}

// With no printer to print on (only the PDF file printer, without a file) a layout found for
// the printer prints nothing: the operator is told once and the print answers '0', also through
// the form's layout choice, which then tries no other layout; a cancelled print dialog of a
// found layout still counts as done.
TEST_F(Layout_Print, ALayoutWithNoPrinterToPrintOnAnswersZeroAndSaysSo) {
    struct Shown : Message_Presenter {
        T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
            texts.push_back(text);
            return Logic_True;
        }
        std::vector<std::string> texts;
    } shown;
    Message_Presenter* previous = Set_Message_Presenter(&shown);
    fs::copy_file(folder / "PrePrn" / "TEST_INV.ini", folder / "PrePrn" / "TEST_INV_FORM.ini");
    ASSERT_FALSE(Has_Printers());
    EXPECT_EQ(Print_Preprinted_Layout(*form, "TEST_INV"), Logic_False);
    EXPECT_EQ(shown.texts, (std::vector<std::string>{"No Installed Printers"}));
    shown.texts.clear();
    EXPECT_EQ(Print_Form_Choose_Preprint_Default(*form), Logic_False);
    EXPECT_EQ(shown.texts, (std::vector<std::string>{"No Installed Printers"}));

    form->Default_Printer = "NO";
    plat::Set_Dialog_Hook([](plat::Common_Dialog&, plat::Dialog_Step) { return false; });
    shown.texts.clear();
    EXPECT_EQ(Print_Form_Choose_Preprint_Default(*form), Logic_True);
    plat::Set_Dialog_Hook({});
    EXPECT_TRUE(shown.texts.empty());
    Set_Message_Presenter(previous);
}

TEST_F(Layout_Print, ARecordPrintsOnTheInstalledDevice) {
    std::ofstream(folder / "PrePrn" / "DISTR_INVOICE.ini")
        << "[MAIN]\nC=2\nBIDIMODE=LEFT\n[DOC_ID]\nX=10\nY=10\nW=100\nH=20\n"
           "[NET_VAL]\nX=10\nY=40\nW=100\nH=20\nDEC=2\nNUM_SEP=1\n[DOC_DATE]\nX=10\nY=70\nW=100\nH="
           "20\n";
    O_Flds invoice;
    invoice.put_text("DOC_ID", "0100071");
    invoice.put_num("NET_VAL", 1234.5L);
    invoice.put_date("DOC_DATE", "2024-01-05");
    // The device goes with the print that made it: it hands on what it recorded as it goes.
    std::vector<std::string> texts;
    std::vector<int> pages;
    Set_Layout_Device_Maker([&](T_Printing_Device) {
        struct Keeping : test::Recording_Device {
            std::vector<std::string>& texts;
            std::vector<int>& pages;
            Keeping(std::vector<std::string>& t, std::vector<int>& p) : texts(t), pages(p) {}
            ~Keeping() override {
                for (const test::Drawn& d : Items) {
                    texts.push_back(d.Text);
                    pages.push_back(d.Page);
                }
            }
        };
        return std::unique_ptr<Layout_Device>(new Keeping(texts, pages));
    });
    EXPECT_EQ(Print_Preprinted_Flds(form->session_id(), invoice, "DISTR_INVOICE", pdPrinter),
              Logic_True);
    Set_Layout_Device_Maker(nullptr);
    EXPECT_EQ(texts, (std::vector<std::string>{"0100071", "1,234.50", "05-01-2024", "0100071",
                                               "1,234.50", "05-01-2024"}));
    EXPECT_EQ(pages, (std::vector<int>{1, 1, 1, 2, 2, 2}));
}

// A combo box and a radio group print the text their chosen entry shows in the item's language,
// an id control its shown name under DESCR and its code otherwise.
TEST_F(Layout_Print, ChoicesAndNamesPrintTheirShownText) {
    auto* combo = add<O_ComboBox>();
    combo->set_Name("KIND");
    combo->Add_item_row("A", "ألف", "Alpha");
    combo->Add_item_row("B", "باء", "Beta");
    combo->set_Selected_Item(1);
    auto* radio = add<o_radiogroupbox>();
    radio->set_Name("PAY");
    radio->set_Number(2);
    radio->set_RadioValues({"C", "K"});
    radio->set_RadioCaptionArabic({"نقدي", "آجل"});
    radio->set_RadioCaptionLatin({"Cash", "Credit"});
    radio->set_RadioChecked(1);
    auto* distr = add<o_id_edit>();
    distr->set_Name("DISTR");
    distr->set_AText("100001");
    distr->set_LText("100001");
    distr->set_name_atext("أحمد");
    distr->set_name_ltext("Ahmed");

    struct Case {
        const char* ctrl;
        const char* data_type;
        const char* lang;
        const char* printed;
    };
    const Case cases[] = {
        {"KIND", "DATA", "ARABIC", "باء"},      {"KIND", "DATA", "ENGLISH", "Beta"},
        {"PAY", "DATA", "ARABIC", "آجل"},       {"PAY", "DATA", "ENGLISH", "Credit"},
        {"DISTR", "DESCR", "ARABIC", "أحمد"},   {"DISTR", "DESCR", "ENGLISH", "Ahmed"},
        {"DISTR", "DATA", "ENGLISH", "100001"},
    };
    std::vector<std::string> lines = {"[MAIN]", "BIDIMODE=LEFT"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        lines.insert(lines.end(),
                     {"[ITEM" + std::to_string(i) + "]", std::string("CTRL=") + k.ctrl,
                      std::string("CTRL_DATA_TYPE=") + k.data_type, std::string("LANG=") + k.lang,
                      "X=10", "Y=" + std::to_string(10 + 30 * i), "W=200", "H=20"});
    }
    Layout_Desktop_Form source(*form);
    test::Recording_Device device;
    O_Ini_Form_Data layout(form->session_id(), &source, &device, pdPrinter);
    layout.Load_Lines(lines);
    layout.print(0);
    std::vector<std::string> printed, expected;
    for (const test::Drawn& d : device.Items)
        if (d.What == "text") printed.push_back(d.Text);
    for (const Case& k : cases) expected.push_back(k.printed);
    EXPECT_EQ(printed, expected);
}

TEST(Layout_Devices, MillimetreFactors) {
    EXPECT_EQ(Printer_Pixels_Per_Mm(600), 23);
    EXPECT_EQ(Printer_Pixels_Per_Mm(300), 11);
    EXPECT_EQ(Screen_Pixels_Per_Mm(96), 4);
    EXPECT_EQ(Screen_Pixels_Per_Mm(72), 3);
}

}  // namespace
}  // namespace qzv
