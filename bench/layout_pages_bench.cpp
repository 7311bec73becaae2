// The print-layout page engine over a long document grid beside a plain loop: a layout of a
// header, a grid of three columns (an item code, a quantity summed per item group, a price) in a
// box of five rows, a row number and a total below, printed on a device that draws nothing; the
// plain loop formats the same cells and group keys into strings. The growth ratio sets one
// 10,000-row document beside ten 1,000-row documents: paging, group keys and the items printed
// per row must stay linear in the rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "output/layout_items.h"

using namespace qzv;

namespace {

std::string Code_Of(int row) {
    char text[16];
    std::snprintf(text, sizeof text, "I%06d", row / 2);  // two rows per item
    return text;
}

// The document's lines: an item code, a quantity and a price per row.
class Rows_Grid : public Layout_Grid {
public:
    explicit Rows_Grid(int rows) {
        for (int r = 1; r <= rows; ++r) {
            lines_.push_back({Code_Of(r), static_cast<long double>(r % 7 + 1), r * 1.25L});
            sums_[lines_.back().item] += lines_.back().qty;
        }
    }
    std::string Name() const override { return "LINES"; }
    int Non_Empty_Row_Count() override { return static_cast<int>(lines_.size()); }
    bool Empty_Row(int) override { return false; }
    bool Row_Printable(int) override { return true; }
    Layout_Column_Info Column(std::string_view id, T_Language) override {
        Layout_Column_Info info;
        info.Exists = id == "ITEM" || id == "QTY" || id == "PRICE";
        if (id != "ITEM") info.Kind = Layout_Column_Kind::Number;
        info.Decimals = 2;
        return info;
    }
    std::string Cell_Text(std::string_view id, int row, T_Language) override {
        const Line& line = lines_[static_cast<std::size_t>(row - 1)];
        return id == "ITEM" ? line.item : Num_To_Text(id == "QTY" ? line.qty : line.price);
    }
    long double Cell_Number(std::string_view id, int row) override {
        const Line& line = lines_[static_cast<std::size_t>(row - 1)];
        return id == "QTY" ? line.qty : line.price;
    }
    long double Column_Sum(std::string_view id) override {
        long double sum = 0;
        for (const Line& line : lines_) sum += id == "QTY" ? line.qty : line.price;
        return sum;
    }
    // Kept per item, so that the measure is the engine's and not a scan of the rows.
    long double Group_Sum(std::string_view, const O_Flds& group) override {
        return sums_[group.get_text("ITEM")];
    }
    void Sort_By(std::string_view) override {}
    void Remove_Empty_Rows() override {}
    std::unique_ptr<O_Flds> Row_Fields(int) override { return std::make_unique<O_Flds>(); }

private:
    struct Line {
        std::string item;
        long double qty;
        long double price;
    };
    std::vector<Line> lines_;
    std::map<std::string, long double> sums_;
};

class Grid_Form : public Layout_Form {
public:
    explicit Grid_Form(Rows_Grid& grid) : grid_(grid) {}
    std::string Session_Id() const override { return Default_Session_Id(); }
    T_Language Language() const override { return LATIN; }
    std::string Component_Name() const override { return "BENCH"; }
    Layout_Control Control(std::string_view name, std::string_view, T_Language) override {
        Layout_Control c;
        if (name == "LINES") {
            c.Found = true;
            c.Grid = &grid_;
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
    Rows_Grid& grid_;
};

// Takes every text and counts pages, drawing nothing.
class Null_Device : public Layout_Device {
public:
    std::size_t seen = 0;
    bool Is_Picture() const override { return false; }
    bool Begin_Doc() override { return true; }
    void End_Doc() override {}
    void Set_Landscape(bool) override {}
    bool Set_Copies(int) override { return true; }
    int Page_Width() const override { return 2400; }
    int Page_Height() const override { return 3000; }
    void Set_Page_Size(int, int) override {}
    int Pixels_Per_Mm_X() const override { return 1; }
    int Pixels_Per_Mm_Y() const override { return 1; }
    void New_Printer_Page() override { ++seen; }
    bool Save_Page_PNG(const std::string&) override { return false; }
    void Keep_Page_For_PDF() override {}
    void Clear_Page() override {}
    bool Write_Kept_Pages_PDF(const std::string&) override { return false; }
    void Frame_Rect(const Layout_Rect&) override { ++seen; }
    void Fill_Rect(const Layout_Rect&, int) override {}
    void Draw_Text(const Layout_Rect&, const std::string& text, const Layout_Font&, char,
                   bool) override {
        seen += text.size();
    }
    void Draw_Picture_Bytes(const Layout_Rect&, const std::string&) override {}
    void Draw_Picture_File(const Layout_Rect&, const std::string&) override {}
    void Draw_Symbol(const Layout_Rect&, const Layout_Symbol_Request&) override {}
    void Extend_To(int, int) override {}
};

const std::vector<std::string> Layout_Lines = {
    "[MAIN]",      "BIDIMODE=LEFT", "[HEAD]",      "T=Invoice",   "X=10",          "Y=10",
    "W=200",       "H=20",          "[LINES]",     "X=10",        "Y=60",          "W=400",
    "H=100",       "RH=20",         "HOR_LINES=1", "VER_LINES=1", "GROUP_BY=ITEM", "[ITEM]",
    "X=10",        "W=100",         "[QTY]",       "X=110",       "W=100",         "FUNC=SUM",
    "DEC=0",       "[PRICE]",       "X=210",       "W=100",       "NUM_SEP=1",     "[NO]",
    "FUNC=ROW_NO", "GRID=LINES",    "X=320",       "W=40",        "[TOTAL]",       "FUNC=SUM",
    "CTRL=PRICE",  "X=10",          "Y=200",       "W=200",       "H=20",          "SCOPE=LAST"};

std::size_t Print_Document(int rows) {
    Rows_Grid grid(rows);
    Grid_Form form(grid);
    Null_Device device;
    O_Ini_Form_Data layout(Default_Session_Id(), &form, &device, pdPrinter);
    layout.Load_Lines(Layout_Lines);
    layout.print(0);
    return device.seen;
}

// The same cells as texts, one row at a time, with the group keys kept in a set.
std::size_t Plain_Document(int rows) {
    Rows_Grid grid(rows);
    std::set<std::string> printed;
    std::size_t seen = 0;
    for (int r = 1; r <= rows; ++r) {
        const std::string key = grid.Cell_Text("ITEM", r, LATIN);
        if (!printed.insert(key).second) continue;
        seen += key.size() + Num_To_Fixed_Text(0, grid.Cell_Number("QTY", r)).size() +
                Format_Num_With_Commas(2, false, grid.Cell_Number("PRICE", r)).size() +
                std::to_string(r).size();
    }
    return seen;
}

void BM_Layout(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Print_Document(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Layout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Layout_Ten_Runs(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(Print_Document(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Layout_Ten_Runs)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Plain(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Plain_Document(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Plain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Basic_Session_Hold session(Default_Session_Id());
    return bench::Run_With_Ratios(
        argc, argv,
        {{"layout/plain 1000 rows", "BM_Layout/1000", "BM_Plain/1000"},
         {"layout/plain 10000 rows", "BM_Layout/10000", "BM_Plain/10000"},
         {"layout growth 10000/1000", "BM_Layout/10000", "BM_Layout_Ten_Runs/1000"}});
}
