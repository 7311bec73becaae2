// A tax invoice printed through its print layout onto page pictures: a header with captions, a
// barcode of the invoice number, 30 lines in a ruled grid, the net amount in words and the
// electronic-invoice QR code. Measured: one form print to one PDF file; a record-driven run of
// 100 and 1,000 invoices into one PDF file; 100 and 1,000 separate form prints to PNG page
// files. The raw way beside them draws the same page pictures (what the engine drew for the
// form's invoice or a record's page, replayed on a page picture) and hands them to the PDF writer
// directly. The growth ratios set 1,000 invoices beside ten times 100: the time per invoice must
// stay flat. Each benchmark reports the process's peak memory so far ("peak_MB"); finished
// pages are kept encoded.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "output/desktop/layout_devices_desktop.h"
#include "output/layout_items.h"
#include "output/pictures_to_pdf.h"
#include "platform/gui/application.h"
#include "platform/gui/pictures.h"

using namespace qzv;

namespace {

// Sets the row count and, through Column_Sum, the price footer. The NET and VAT values in
// Invoice_Form and Fill_Invoice_Record are literals worked out for 30 rows, so a new count needs
// new literals there too.
constexpr int Lines = 30;

// The invoice's lines: an item, its description, a quantity and a price.
class Invoice_Grid : public Layout_Grid {
public:
    std::string Name() const override { return "LINES"; }
    int Non_Empty_Row_Count() override { return Lines; }
    bool Empty_Row(int) override { return false; }
    bool Row_Printable(int) override { return true; }
    // An unknown id still gets a filled record, with only Exists false; Invoice_Form::Column_Grid
    // relies on that flag to tell columns from other names.
    Layout_Column_Info Column(std::string_view id, T_Language) override {
        Layout_Column_Info info;
        info.Exists = id == "ITEM" || id == "NAME" || id == "QTY" || id == "PRICE";
        if (id == "QTY" || id == "PRICE") info.Kind = Layout_Column_Kind::Number;
        info.Decimals = id == "PRICE" ? 2 : 0;
        info.Caption = std::string(id);
        return info;
    }
    std::string Cell_Text(std::string_view id, int row, T_Language) override {
        if (id == "ITEM") return "I" + std::to_string(1000 + row);
        if (id == "NAME") return "Item of line " + std::to_string(row);
        return Num_To_Text(Cell_Number(id, row));
    }
    // Any id other than QTY gets the price formula, so callers must ask only for numeric columns.
    // Row 3 gives a quantity of 3 % 4 + 1 = 4 and a price of 12.5 * 3 = 37.5.
    long double Cell_Number(std::string_view id, int row) override {
        return id == "QTY" ? row % 4 + 1 : 12.5L * row;
    }
    long double Column_Sum(std::string_view id) override {
        long double sum = 0;
        for (int r = 1; r <= Lines; ++r) sum += Cell_Number(id, r);
        return sum;
    }
    // The group is ignored and the whole column summed, which is enough while Invoice_Layout has
    // no GROUP_BY.
    long double Group_Sum(std::string_view id, const O_Flds&) override { return Column_Sum(id); }
    void Sort_By(std::string_view) override {}
    void Remove_Empty_Rows() override {}
    std::unique_ptr<O_Flds> Row_Fields(int) override { return std::make_unique<O_Flds>(); }
};

class Invoice_Form : public Layout_Form {
public:
    std::string Session_Id() const override { return Default_Session_Id(); }
    T_Language Language() const override { return LATIN; }
    std::string Component_Name() const override { return "BENCH_INVOICE"; }
    // A name matched by no branch returns the default-constructed control. The grid pointer handed
    // out belongs to this form, so it is valid only as long as the form lives.
    Layout_Control Control(std::string_view name, std::string_view, T_Language) override {
        Layout_Control c;
        if (name == "LINES") {
            c.Found = true;
            c.Grid = &grid_;
        } else if (name == "NET") {
            c.Found = c.Is_Numeric = true;
            // Equals the grid's PRICE sum: 12.5 * (1 + ... + 30) = 12.5 * 465 = 5812.5.
            c.Number = 5812.5L;
            c.Decimals = 2;
        } else if (name == "DOC_ID" || name == "INV_DATE" || name == "SELLER" || name == "VAT_NO" ||
                   name == "STAMP" || name == "VAT") {
            c.Found = true;
            // The last arm has no test of its own and serves VAT: 15% of 5812.5 is 871.875,
            // rounded to 871.88. A name added to the condition above without an arm here would
            // print that amount.
            c.Text = name == "DOC_ID"     ? "0100071"
                     : name == "INV_DATE" ? "2026-12-17"
                     : name == "SELLER"   ? "Mrsool"
                     : name == "VAT_NO"   ? "310228833400003"
                     : name == "STAMP"    ? "2026-12-17T10:29:32Z"
                                          : "871.88";
        }
        return c;
    }
    Layout_Grid* Grid(std::string_view name) override { return name == "LINES" ? &grid_ : nullptr; }
    Layout_Grid* Column_Grid(std::string_view id) override {
        return grid_.Column(id, LATIN).Exists ? &grid_ : nullptr;
    }
    bool Param(std::string_view, std::string&) override { return false; }
    bool Data_Changed() override { return false; }
    std::unique_ptr<O_Flds> Control_Fields() override { return std::make_unique<O_Flds>(); }
    long double Calc_Expression(std::string_view, const O_Flds&) override { return 0; }
    int Amount_Decimals() override { return 2; }

private:
    Invoice_Grid grid_;
};

// The text must begin with exactly "[MAIN]" and a line break, because Write_Layouts replaces those
// seven characters. The grid's columns fill its box without gaps: from X=20 the widths 120, 380,
// 100 and 160 end at 780, which is 20 + 760.
const char* const Invoice_Layout =
    "[MAIN]\nBIDIMODE=LEFT\n"
    "[BOX]\nT=_FRAME\nX=10\nY=10\nW=780\nH=1080\n"
    "[TITLE]\nT=Tax Invoice\nX=250\nY=20\nW=300\nH=30\nS=16\nSTYLE=B\n"
    "[DOC_ID]\nX=20\nY=60\nW=300\nH=24\nCAPTION_WIDTH=100\nCAPTION=Invoice No\n"
    "[INV_DATE]\nX=420\nY=60\nW=300\nH=24\nCAPTION_WIDTH=100\nCAPTION=Date\n"
    "[CODE]\nCTRL=DOC_ID\nFORMAT=BARCODE\nRATIO=1\nX=20\nY=90\nW=300\nH=50\n"
    "[LINES]\nX=20\nY=180\nW=760\nH=600\nRH=20\nTITLE_HEIGHT=24\nHOR_LINES=1\nVER_LINES=1\n"
    "[ITEM]\nX=20\nW=120\n[NAME]\nX=140\nW=380\n[QTY]\nX=520\nW=100\n"
    "[PRICE]\nX=620\nW=160\nNUM_SEP=1\nFOOTER=_SUM\n"
    "[NET]\nX=420\nY=800\nW=360\nH=24\nCAPTION_WIDTH=100\nCAPTION=Net\nNUM_SEP=1\n"
    "[WORDS]\nFUNC=TAFQEET\nCTRL=NET\nT=only\nX=20\nY=830\nW=760\nH=40\n"
    "[KSA]\nFUNC=QR_KSA\nCTRL=SELLER;VAT_NO;STAMP;NET;VAT\nX=20\nY=880\nW=180\nH=180\n";

// The folder is made on the first call and the same path is returned afterwards. Callers append
// names directly, so the path has to end with a separator.
std::string Folder() {
    static const std::string folder = bench::Fresh_Bench_Folder("layout_print_bench");
    return folder;
}

// Must run before any print or taping, since those name the layouts written here. For each copy
// count the leading "[MAIN]" line is replaced by itself plus a C line, such as C=100, so the
// number of pages in a record-driven run comes from its layout file. BENCH_REC_1 serves the
// taping, the other two the measured runs.
void Write_Layouts() {
    std::filesystem::create_directories(Folder() + "PrePrn");
    std::ofstream(Folder() + "PrePrn/BENCH_INV.ini") << Invoice_Layout;
    // The record-driven runs: the same layout, one page per copy.
    for (int copies : {1, 100, 1000})
        std::ofstream(Folder() + "PrePrn/BENCH_REC_" + std::to_string(copies) + ".ini")
            << std::string(Invoice_Layout)
                   .replace(0, 7, "[MAIN]\nC=" + std::to_string(copies) + "\n");
}

// Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is a high-water mark that
// never falls, so a benchmark's figure includes whatever ran before it in the process.
double Peak_MB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The error_code overload keeps a file that is missing or can't be removed from throwing in the
// middle of a benchmark; the error itself is dropped.
void Remove_Outputs(const std::vector<std::string>& files) {
    std::error_code ec;
    for (const std::string& f : files) std::filesystem::remove(f, ec);
}

// One form print of the invoice on the device kind; the files written.
std::vector<std::string> Print_Invoice(T_Printing_Device kind, const std::string& save_name) {
    // The layout holds pointers to the form and the device, so both are declared first and are
    // destroyed after it.
    Invoice_Form form;
    std::unique_ptr<Layout_Device> device = Make_Layout_Device(kind);
    O_Ini_Form_Data layout(Default_Session_Id(), &form, device.get(), kind);
    layout.F_Default_Save_File_Name = save_name;
    layout.Print_Form("BENCH_INV", 0);
    return layout.F_Saved_File_List;
}

// ---- The raw way: the engine's drawing of one invoice, replayed on a page picture.

struct Drawing {
    // The kind decides which members count: a and b are width and height for Size, right and
    // bottom for Extend, and a alone is the colour for Fill. Taping_Device fills the members by
    // position, so their order must not change without changing its push_back calls.
    enum Kind { Size, Extend, Frame, Fill, Text, Symbol } kind = Size;
    Layout_Rect rect{};
    int a = 0, b = 0;
    std::string text{};
    Layout_Font font{};
    char align = 'C';
    bool rtl = false;
    Layout_Symbol_Request symbol{};
};

// Stands in for a real picture device and notes each size, frame, fill, text and symbol call in
// order. Ends of pages leave no mark on the tape, so a replay puts everything on one picture; the
// taped layouts are therefore those that print a single invoice.
class Taping_Device : public Layout_Device {
public:
    std::vector<Drawing> tape;
    bool Is_Picture() const override { return true; }
    bool Begin_Doc() override { return true; }
    void End_Doc() override {}
    void Set_Landscape(bool) override {}
    bool Set_Copies(int) override { return true; }
    int Page_Width() const override { return width_; }
    int Page_Height() const override { return height_; }
    // The size is kept as well as taped, because Page_Width and Page_Height must answer with what
    // was last set; until then they report 1 by 1.
    void Set_Page_Size(int w, int h) override {
        width_ = w;
        height_ = h;
        tape.push_back({Drawing::Size, {}, w, h});
    }
    int Pixels_Per_Mm_X() const override { return 4; }
    int Pixels_Per_Mm_Y() const override { return 4; }
    void New_Printer_Page() override {}
    // Reports success without writing, as Write_Kept_Pages_PDF does, so that a taped print isn't
    // told that its output failed.
    bool Save_Page_PNG(const std::string&) override { return true; }
    void Keep_Page_For_PDF() override {}
    void Clear_Page() override {}
    bool Write_Kept_Pages_PDF(const std::string&) override { return true; }
    void Frame_Rect(const Layout_Rect& r) override { tape.push_back({Drawing::Frame, r}); }
    void Fill_Rect(const Layout_Rect& r, int color) override {
        tape.push_back({Drawing::Fill, r, color});
    }
    void Draw_Text(const Layout_Rect& r, const std::string& text, const Layout_Font& font,
                   char align, bool rtl) override {
        // The two zeros fill a and b, which text doesn't use, so that the text, font, alignment
        // and direction land in their own members.
        tape.push_back({Drawing::Text, r, 0, 0, text, font, align, rtl});
    }
    // Pictures are not taped. A layout that draws image files or bytes would need a Drawing kind
    // for them and a case in Raw_Page, or the raw page would do less work than the engine's.
    void Draw_Picture_Bytes(const Layout_Rect&, const std::string&) override {}
    void Draw_Picture_File(const Layout_Rect&, const std::string&) override {}
    void Draw_Symbol(const Layout_Rect& r, const Layout_Symbol_Request& symbol) override {
        Drawing d{Drawing::Symbol, r};
        d.symbol = symbol;
        tape.push_back(std::move(d));
    }
    void Extend_To(int right, int bottom) override {
        tape.push_back({Drawing::Extend, {}, right, bottom});
    }

private:
    int width_ = 1, height_ = 1;
};

// Carries the same values as the form's controls but only these three fields, with no lines,
// seller or VAT. A record's page can thus differ from the form's, which is why each has its own
// tape.
void Fill_Invoice_Record(O_Flds& record) {
    record.put_text("DOC_ID", "0100071");
    record.put_date("INV_DATE", "2026-12-17");
    record.put_num("NET", 5812.5L);
}

// What one print of the invoice draws: the form's print, or one page of the record-driven run.
std::vector<Drawing> Tape_Of(bool record) {
    Invoice_Form form;
    Taping_Device device;
    // A null form makes this the same kind of print as BM_Record_Run_PDF, and pdPDF matches the
    // device kind of the measured PDF prints.
    O_Ini_Form_Data layout(Default_Session_Id(), record ? nullptr : &form, &device, pdPDF);
    O_Flds fields;
    Fill_Invoice_Record(fields);
    if (record)
        layout.Print_From_Flds(fields, "BENCH_REC_1");
    else
        layout.Print_Form("BENCH_INV", 0);
    return device.tape;
}

// The first call fills both tapes, whichever one is asked for, so the layouts and the session must
// be ready by then. Later calls return the stored tapes without running the engine.
const std::vector<Drawing>& Invoice_Tape(bool record) {
    static const std::vector<Drawing> form_tape = Tape_Of(false);
    static const std::vector<Drawing> record_tape = Tape_Of(true);
    return record ? record_tape : form_tape;
}

// The invoice's page drawn straight from the tape and encoded as the PDF writer takes it.
std::string Raw_Page(bool record) {
    Layout_Page_Picture page;
    // The tape's order is kept because later drawing covers earlier drawing and a size has to be
    // set before what is drawn on it.
    for (const Drawing& d : Invoice_Tape(record)) {
        switch (d.kind) {
            case Drawing::Size:
                page.Set_Page_Size(d.a, d.b);
                break;
            case Drawing::Extend:
                page.Extend_To(d.a, d.b);
                break;
            case Drawing::Frame:
                page.Frame_Rect(d.rect);
                break;
            case Drawing::Fill:
                page.Fill_Rect(d.rect, d.a);
                break;
            case Drawing::Text:
                page.Draw_Text(d.rect, d.text, d.font, d.align, d.rtl);
                break;
            case Drawing::Symbol:
                page.Draw_Symbol(d.rect, d.symbol);
                break;
        }
    }
    plat::Picture picture;
    std::string bytes;
    picture.Assign_Jpeg(page.Page());
    picture.Save_To_Bytes(bytes);
    return bytes;
}

void Raw_PDF(int invoices, bool record) {
    std::vector<std::string> pages;
    // Each page is drawn and encoded anew, not copied from the first, so that the raw cost grows
    // with the invoices as the engine's does. All encoded pages are held in memory until the PDF
    // is written.
    for (int i = 0; i < invoices; ++i) pages.push_back(Raw_Page(record));
    std::string written;
    Images_To_PDF(0, 0, pages, Folder() + "raw.pdf", written);
}

// ---- The benchmarks.

void BM_Invoice_PDF(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<std::string> files = Print_Invoice(pdPDF, "");
        // A print that leaves no file, or more than one, is reported as an error instead of as a
        // time. Removing the file is part of the measured loop.
        if (files.size() != 1) state.SkipWithError("no PDF file written");
        Remove_Outputs(files);
    }
    state.counters["peak_MB"] = Peak_MB();
}
BENCHMARK(BM_Invoice_PDF)->Unit(benchmark::kMillisecond);

void BM_Raw_Invoice_PDF(benchmark::State& state) {
    for (auto _ : state) Raw_PDF(1, false);
    state.counters["peak_MB"] = Peak_MB();
}
BENCHMARK(BM_Raw_Invoice_PDF)->Unit(benchmark::kMillisecond);

// One record-driven run: every invoice a page of one PDF file.
void BM_Record_Run_PDF(benchmark::State& state) {
    O_Flds record;
    Fill_Invoice_Record(record);
    // The argument only picks the layout: 100 selects BENCH_REC_100, whose C=100 gives the pages.
    // A new Arg needs its count added to the list in Write_Layouts.
    const std::string name = "BENCH_REC_" + std::to_string(state.range(0));
    for (auto _ : state) {
        // A new device for each run, so that no pages kept by an earlier run can reach this one's
        // file.
        std::unique_ptr<Layout_Device> device = Make_Layout_Device(pdPDF);
        O_Ini_Form_Data layout(Default_Session_Id(), nullptr, device.get(), pdPDF);
        layout.Print_From_Flds(record, name);
        if (layout.F_Saved_File_List.size() != 1) state.SkipWithError("no PDF file written");
        Remove_Outputs(layout.F_Saved_File_List);
    }
    state.counters["peak_MB"] = Peak_MB();
}
// One run is long enough to time by itself, so the iteration count is fixed at one and the spread
// comes from three repetitions.
BENCHMARK(BM_Record_Run_PDF)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_Raw_Run_PDF(benchmark::State& state) {
    for (auto _ : state) Raw_PDF(static_cast<int>(state.range(0)), true);
    state.counters["peak_MB"] = Peak_MB();
}
BENCHMARK(BM_Raw_Run_PDF)->Arg(100)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Separate form prints, each to its own PNG page file.
void BM_Form_Prints_File(benchmark::State& state) {
    // Every print builds its own form, device and layout object, unlike the record-driven run,
    // which shares them among its pages. The files are removed after each print, within the
    // measured time, so they don't pile up.
    const int prints = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (int i = 0; i < prints; ++i)
            Remove_Outputs(Print_Invoice(pdFile, Folder() + "out/P" + std::to_string(i) + ".JPG"));
    state.counters["peak_MB"] = Peak_MB();
}
BENCHMARK(BM_Form_Prints_File)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to precede the Application, since Qt chooses its platform when the application object is
    // built. The final 0 leaves a value already set in the environment in place.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The application gets its own argument list, so the benchmark flags in argv go untouched to
    // Run_With_Ratios. These locals are declared before app and so outlive it, as Qt requires of
    // the arguments it is given.
    int app_argc = 1;
    char app_name[] = "layout_print_bench";
    char* app_argv[] = {app_name, nullptr};
    plat::Application app(app_argc, app_argv);
    Basic_Session_Hold session(Default_Session_Id());
    // Points the session at the folder where Write_Layouts puts its PrePrn files; the two must
    // stay the same for the prints to find their layouts.
    Set_Session_Path(Default_Session_Id(), Folder());
    Main_Data().Curr_LName = "Riyals";
    Write_Layouts();
    // The strings name registered benchmarks, so a renamed function or changed Arg must be
    // followed here. The trailing 10 scales the smaller run: if 100 invoices take 2 s and 1,000
    // take 20 s, the growth is 20 / (10 * 2) = 1.
    const int result = bench::Run_With_Ratios(
        argc, argv,
        {{"invoice pdf/raw", "BM_Invoice_PDF", "BM_Raw_Invoice_PDF"},
         {"record run/raw 100", "BM_Record_Run_PDF/100", "BM_Raw_Run_PDF/100"},
         {"record run growth 1000/100", "BM_Record_Run_PDF/1000", "BM_Record_Run_PDF/100", 10},
         {"file prints growth 1000/100", "BM_Form_Prints_File/1000", "BM_Form_Prints_File/100",
          10}});
    std::printf("Peak memory %.1f MB\n", Peak_MB());
    // Takes away the layouts and raw.pdf, which Raw_PDF leaves behind; the result is stored first
    // so that it can still be returned.
    std::filesystem::remove_all(Folder());
    return result;
}
