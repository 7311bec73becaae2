// Fakes for print-layout tests: a device that records what is drawn, a grid of text rows and a
// form with controls, parameters and grids.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "output/layout_devices.h"

namespace qzv::test {

// Replaces the printer, the grid and the form that a print layout works with, all in memory. Tests
// fill the public fields of Fake_Form and Fake_Grid, the layout under test reads them through the
// Layout_Form and Layout_Grid interfaces, and its drawing calls reach Recording_Device, which
// appends one Drawn per call with the page current at that moment. The form holds plain pointers
// to its grids and does not own them, so a grid must outlive every use of the form.
struct Drawn {
    std::string What;  // "frame", "fill", "text", "picture", "symbol"
    Layout_Rect Rect;
    // The meaning depends on What: the printed text, the raw bytes or the path of a picture, or
    // "Kind:Text" for a symbol. Frames and fills leave it empty.
    std::string Text;
    Layout_Font Font;
    // Only texts carry their real font and alignment; the other kinds get an empty font and 'C'.
    char Align = 'C';
    int Page = 1;
};

class Recording_Device : public Layout_Device {
public:
    bool Picture = false;
    // The answer of Begin_Doc; set it to false to play a computer without a printer.
    bool Printers = true;
    // With one pixel per millimetre a measure is the same number in both units, so tests can
    // compare drawn rectangles with the figures in the layout, as Y=100 with Top 100.
    int Width = 2400, Height = 3000, Mm_X = 1, Mm_Y = 1;
    int Page = 1;
    bool Landscape = false;
    int Copies = 0;
    // Counted separately and whatever Begin_Doc answers, so a test can see an End_Doc that follows
    // a refused start.
    int Begins = 0, Ends = 0;
    std::vector<Drawn> Items;
    std::vector<std::string> Saved;
    // The full requests, since Drawn keeps only a symbol's kind and text.
    std::vector<Layout_Symbol_Request> Symbols;

    bool Is_Picture() const override { return Picture; }
    bool Begin_Doc() override {
        ++Begins;
        return Printers;
    }
    void End_Doc() override { ++Ends; }
    void Set_Landscape(bool on) override { Landscape = on; }
    bool Set_Copies(int copies) override {
        Copies = copies;
        return true;
    }
    int Page_Width() const override { return Width; }
    int Page_Height() const override { return Height; }
    // Later Page_Width and Page_Height calls answer the new size, as the layout would expect of a
    // real page.
    void Set_Page_Size(int w, int h) override {
        Width = w;
        Height = h;
    }
    int Pixels_Per_Mm_X() const override { return Mm_X; }
    int Pixels_Per_Mm_Y() const override { return Mm_Y; }
    void New_Printer_Page() override { ++Page; }
    // Only the path is noted and success answered; no file is written, so tests check Saved and
    // not the disk.
    bool Save_Page_PNG(const std::string& path) override {
        Saved.push_back(path);
        return true;
    }
    void Keep_Page_For_PDF() override {}
    // Counts as a page change just as New_Printer_Page does, so picture output and printer output
    // number their pages alike. Items are kept, or the earlier pages could not be checked.
    void Clear_Page() override { ++Page; }
    bool Write_Kept_Pages_PDF(const std::string&) override { return false; }
    void Frame_Rect(const Layout_Rect& r) override {
        Items.push_back({"frame", r, "", {}, 'C', Page});
    }
    void Fill_Rect(const Layout_Rect& r, int) override {
        Items.push_back({"fill", r, "", {}, 'C', Page});
    }
    void Draw_Text(const Layout_Rect& r, const std::string& text, const Layout_Font& font,
                   char align, bool) override {
        Items.push_back({"text", r, text, font, align, Page});
    }
    void Draw_Picture_Bytes(const Layout_Rect& r, const std::string& bytes) override {
        Items.push_back({"picture", r, bytes, {}, 'C', Page});
    }
    void Draw_Picture_File(const Layout_Rect& r, const std::string& path) override {
        Items.push_back({"picture", r, path, {}, 'C', Page});
    }
    void Draw_Symbol(const Layout_Rect& r, const Layout_Symbol_Request& symbol) override {
        Items.push_back({"symbol", r, symbol.Kind + ":" + symbol.Text, {}, 'C', Page});
        Symbols.push_back(symbol);
    }
    void Extend_To(int, int) override {}

    // The texts drawn, in order, with their pages.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Drawn& d : Items)
            if (d.What == "text") out.push_back(d.Text);
        return out;
    }
    // Gives the first text drawn with exactly this content, or null. The pointer leads into Items,
    // and a further drawing call may move the vector's storage, so use it before drawing again.
    const Drawn* Text(const std::string& text) const {
        for (const Drawn& d : Items)
            if (d.What == "text" && d.Text == text) return &d;
        return nullptr;
    }
};

// A grid of text cells; numeric columns are read as numbers.
class Fake_Grid : public Layout_Grid {
public:
    std::string Grid_Name = "LINES";
    // The position of an id is the index of its cell in every row, so each row needs at least as
    // many cells as there are ids.
    std::vector<std::string> Ids;
    std::map<std::string, Layout_Column_Kind> Kinds;
    std::map<std::string, int> Decimals;
    std::vector<std::vector<std::string>> Rows;  // one text per id
    std::vector<bool> Printable;                 // empty: all

    std::string Name() const override { return Grid_Name; }
    // Drops one empty row at the end and no more: three rows of which the last two are empty count
    // as 2. Empty rows in between are counted.
    int Non_Empty_Row_Count() override {
        int n = static_cast<int>(Rows.size());
        if (n > 0 && Empty_Row(n)) --n;
        return n;
    }
    // Rows are numbered from 1 in this interface and from 0 in the vector. The row must exist, as
    // it is not checked here; Non_Empty_Row_Count asks only when there is at least one.
    bool Empty_Row(int row) override {
        for (const std::string& c : Rows[row - 1])
            if (!c.empty()) return false;
        return true;
    }
    // Once Printable has entries, it needs one for every row that is asked about.
    bool Row_Printable(int row) override {
        return Printable.empty() || Printable[static_cast<std::size_t>(row - 1)];
    }
    int Col(std::string_view id) const {
        for (std::size_t i = 0; i < Ids.size(); ++i)
            if (Ids[i] == id) return static_cast<int>(i);
        return -1;
    }
    // An unknown id returns the info untouched, and kinds or decimals that were not set keep the
    // defaults of Layout_Column_Info. Looking with count first also avoids adding entries to the
    // maps.
    Layout_Column_Info Column(std::string_view id, T_Language) override {
        Layout_Column_Info info;
        if (Col(id) < 0) return info;
        info.Exists = true;
        const std::string key(id);
        if (Kinds.count(key)) info.Kind = Kinds[key];
        if (Decimals.count(key)) info.Decimals = Decimals[key];
        info.Caption = key + " caption";
        return info;
    }
    // An unknown column or a row outside 1 to the row count reads as empty. The language is
    // ignored, so both languages see the same text.
    std::string Cell_Text(std::string_view id, int row, T_Language) override {
        const int c = Col(id);
        if (c < 0 || row < 1 || row > static_cast<int>(Rows.size())) return {};
        return Rows[row - 1][c];
    }
    long double Cell_Number(std::string_view id, int row) override {
        return Text_To_Num(Cell_Text(id, row, ARABIC));
    }
    // Adds up all rows, including those marked as not printable.
    long double Column_Sum(std::string_view id) override {
        long double sum = 0;
        for (int r = 1; r <= static_cast<int>(Rows.size()); ++r) sum += Cell_Number(id, r);
        return sum;
    }
    // A row counts when its cells equal every field of the group as text, so "1" and "1.0" differ.
    // An empty group matches all rows and gives the same result as Column_Sum.
    long double Group_Sum(std::string_view id, const O_Flds& group) override {
        long double sum = 0;
        for (int r = 1; r <= static_cast<int>(Rows.size()); ++r) {
            bool match = true;
            for (int i = 0; i < group.count(); ++i)
                match = match &&
                        Cell_Text(group.Get(i)->Fld_Name(), r, ARABIC) == Fld_Text(group.Get(i));
            if (match) sum += Cell_Number(id, r);
        }
        return sum;
    }
    // Cells compare as text, so "10" comes before "9", and equal cells keep their order. The id
    // must be a known column. Printable flags stay with the row number and do not move with the
    // rows.
    void Sort_By(std::string_view id) override {
        const int c = Col(id);
        std::stable_sort(Rows.begin(), Rows.end(),
                         [c](const auto& a, const auto& b) { return a[c] < b[c]; });
    }
    // Unlike Non_Empty_Row_Count this takes out empty rows wherever they stand, so the rows after
    // them get lower numbers.
    void Remove_Empty_Rows() override {
        std::erase_if(Rows, [](const auto& row) {
            for (const std::string& c : row)
                if (!c.empty()) return false;
            return true;
        });
    }
    std::unique_ptr<O_Flds> Row_Fields(int row) override {
        auto flds = std::make_unique<O_Flds>();
        for (const std::string& id : Ids) flds->put_text(id, Cell_Text(id, row, ARABIC));
        return flds;
    }
};

class Fake_Form : public Layout_Form {
public:
    std::string Session;
    T_Language Lang = LATIN;
    std::map<std::string, Layout_Control> Controls;
    std::map<std::string, std::string> Params;
    std::vector<Fake_Grid*> Grids;

    std::string Session_Id() const override { return Session; }
    T_Language Language() const override { return Lang; }
    std::string Component_Name() const override { return "TEST_FORM"; }
    // A control wins over a grid of the same name. A grid's name also answers as a found control
    // with Grid set, which is how a layout item can reach the grid by its CTRL key.
    Layout_Control Control(std::string_view name, std::string_view, T_Language) override {
        auto it = Controls.find(std::string(name));
        if (it != Controls.end()) return it->second;
        if (Layout_Grid* g = Grid(name)) {
            Layout_Control c;
            c.Found = true;
            c.Grid = g;
            return c;
        }
        return {};
    }
    Layout_Grid* Grid(std::string_view name) override {
        for (Fake_Grid* g : Grids)
            if (g->Grid_Name == name) return g;
        return nullptr;
    }
    // When two grids share a column id, the one listed first in Grids is taken.
    Layout_Grid* Column_Grid(std::string_view id) override {
        for (Fake_Grid* g : Grids)
            if (g->Col(id) >= 0) return g;
        return nullptr;
    }
    // On a missing name the caller's text is left as it was.
    bool Param(std::string_view name, std::string& text) override {
        auto it = Params.find(std::string(name));
        if (it == Params.end()) return false;
        text = it->second;
        return true;
    }
    bool Data_Changed() override { return false; }
    // Passes the text of each control, numbers included; parameters and grid cells are not part of
    // it.
    std::unique_ptr<O_Flds> Control_Fields() override {
        auto flds = std::make_unique<O_Flds>();
        for (const auto& [name, control] : Controls) flds->put_text(name, control.Text);
        return flds;
    }
    long double Calc_Expression(std::string_view, const O_Flds&) override { return 0; }
    int Amount_Decimals() override { return 2; }

    // Replaces the whole control, so a second call with the same name changes the value between
    // two readings.
    void Text(const std::string& name, const std::string& text, const std::string& caption = "") {
        Layout_Control c;
        c.Found = true;
        c.Text = text;
        c.Caption = caption;
        Controls[name] = c;
    }
    // Sets the number and its text together, so a reader of either one finds the same value.
    void Number(const std::string& name, long double x, int decimals) {
        Layout_Control c;
        c.Found = true;
        c.Is_Numeric = true;
        c.Number = x;
        c.Decimals = decimals;
        c.Text = Num_To_Text(x);
        Controls[name] = c;
    }
};

}  // namespace qzv::test
