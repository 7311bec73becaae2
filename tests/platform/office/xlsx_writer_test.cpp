// The one-sheet workbook writer: what it writes read back by our reader and by xlsx2csv, the
// alignment and text format of each cell, and the cells and files it refuses.
#include "platform/office/xlsx_writer.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>

#include "platform/office/xlsx_reader.h"
#include "tests/platform/office/office_test_support.h"

using namespace qzv::plat;
using Kind = Xlsx_Cell::Kind;
namespace fs = std::filesystem;

namespace {

// One row drives the whole file: the first fields are what write_sheet hands to the writer, and
// the last ones are what the reader and xlsx2csv must find. For a text cell `number` is unused,
// and for a number cell `text` is unused.
struct Written_Cell {
    int row, column;
    bool is_text;
    std::string text;
    double number;
    Xlsx_Alignment alignment;
    bool text_format;
    // What a reader finds there.
    Kind kind;
    // Number cells have a text too, so 3 is expected as "3" beside its numeric value. The empty
    // text at row 4, column 1 is expected back as Blank, not as Text.
    std::string read_text;
    // xlsx2csv's field for it.
    std::string csv;
};

// Rows 1, 2 and 4, columns 1 to 4: row 3 and some cells left out.
const Written_Cell sheet_cells[] = {
    {1, 1, true, "Code", 0, Xlsx_Alignment::General, false, Kind::Text, "Code", "Code"},
    {1, 2, true, "الاسم", 0, Xlsx_Alignment::Right, true, Kind::Text, "الاسم", "الاسم"},
    {1, 4, true, "Price, net", 0, Xlsx_Alignment::Center, false, Kind::Text, "Price, net",
     "\"Price, net\""},
    {2, 1, true, "007", 0, Xlsx_Alignment::Left, true, Kind::Text, "007", "007"},
    {2, 2, true, "say \"hi\" & <go>", 0, Xlsx_Alignment::General, true, Kind::Text,
     "say \"hi\" & <go>", "\"say \"\"hi\"\" & <go>\""},
    {2, 3, false, "", 3, Xlsx_Alignment::Right, false, Kind::Number, "3", "3"},
    {2, 4, false, "", -1234.5, Xlsx_Alignment::General, false, Kind::Number, "-1234.5", "-1234.5"},
    {4, 1, true, "", 0, Xlsx_Alignment::Right, true, Kind::Blank, "", ""},
    {4, 3, false, "", 0.1, Xlsx_Alignment::Center, false, Kind::Number, "0.1", "0.1"},
    {4, 4, true, "15/03/2023", 0, Xlsx_Alignment::Right, true, Kind::Text, "15/03/2023",
     "15/03/2023"},
};

// Writes the table's cells to written.xlsx in `dir` and returns its path, so the tests judge the
// same workbook. The checks are EXPECT because ASSERT cannot be used in a function that returns a
// value; a refused cell fails the test but the remaining cells are still written.
fs::path write_sheet(const fs::path& dir) {
    const auto file = dir / "written.xlsx";
    Xlsx_Writer writer(file);
    for (const auto& c : sheet_cells) {
        // write_number takes no text format argument, so the table's number rows must keep
        // text_format false.
        const bool ok = c.is_text
                            ? writer.write_text(c.row, c.column, c.text, c.alignment, c.text_format)
                            : writer.write_number(c.row, c.column, c.number, c.alignment);
        EXPECT_TRUE(ok) << writer.error();
    }
    EXPECT_TRUE(writer.save()) << writer.error();
    return file;
}

// Gives the raw XML of one part of the workbook, so that formatting can be checked without our
// reader. A file that does not open or a part that is not there gives an empty string, which the
// caller's next search then reports.
std::string zip_part(const fs::path& file, const std::string& name) {
    std::string out;
    unzFile zip = unzOpen64(file.c_str());
    if (zip && unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[4096];
        int got;
        // The count is 0 at the end of the part and negative on an error, and both end the loop;
        // only a positive count is safe to cast to a size.
        while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            out.append(buffer, static_cast<std::size_t>(got));
        unzCloseCurrentFile(zip);
    }
    if (zip) unzClose(zip);
    return out;
}

// Holds for columns 1 to 26 only, for example 4 gives 'A' + 3 = "D". A wider table would need
// two-letter names.
std::string column_letter(int column) {
    return std::string(1, static_cast<char>('A' + column - 1));
}

TEST(Xlsx_Writer, what_it_writes_reads_back_cell_for_cell) {
    const auto file = write_sheet(qzv::test::office_temp_folder("xlsx_round_trip"));
    Xlsx_Sheet_Reader reader;
    ASSERT_TRUE(reader.open(file)) << reader.error();
    // The count reaches to the last used row: it is 4 although row 3 has no cells.
    EXPECT_EQ(reader.row_count(), 4);
    EXPECT_EQ(reader.column_count(), 4);
    for (const auto& c : sheet_cells) {
        SCOPED_TRACE(column_letter(c.column) + std::to_string(c.row));
        EXPECT_EQ(reader.cell(c.row, c.column).kind, c.kind);
        EXPECT_EQ(reader.cell(c.row, c.column).text, c.read_text);
        if (c.kind == Kind::Number) {
            EXPECT_DOUBLE_EQ(reader.cell(c.row, c.column).number, c.number);
        }
    }
    // These positions were left out of the table. Reading them must give Blank, the same kind as
    // the written but empty cell in row 4, column 1.
    for (const auto& [row, column] : {std::pair{1, 3}, {3, 1}, {3, 4}, {4, 2}})
        EXPECT_EQ(reader.cell(row, column).kind, Kind::Blank) << row << "," << column;
}

// Checks the workbook with a program that shares no code with our reader, so a mistake made alike
// in writer and reader would still show. xlsx2csv must be found by the shell, or the ASSERT on the
// command stops the test.
TEST(Xlsx_Writer, an_outside_reader_finds_the_written_cells) {
    const auto dir = qzv::test::office_temp_folder("xlsx_outside");
    const auto file = write_sheet(dir);
    const auto csv = dir / "written.csv";
    // The single quotes keep a path with spaces as one argument; a path that itself contains a
    // single quote would break the command.
    const std::string command = "xlsx2csv '" + file.string() + "' '" + csv.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(csv, std::ios::binary);
    std::string got(std::istreambuf_iterator<char>(in), {});

    // A row without cells comes out as an empty line.
    std::string expected;
    // The expected text is built from the table, one line per row. Row 4 has nothing to show in
    // columns 1 and 2, so it becomes ",,0.1,15/03/2023".
    for (int row = 1; row <= 4; ++row) {
        if (row == 3) {
            expected += "\n";
            continue;
        }
        std::string line;
        for (int column = 1; column <= 4; ++column) {
            std::string field;
            // A position missing from the table leaves the field empty but still gets its comma,
            // as between the second and fourth columns of row 1.
            for (const auto& c : sheet_cells)
                if (c.row == row && c.column == column) field = c.csv;
            line += (column > 1 ? "," : "") + field;
        }
        expected += line + "\n";
    }
    EXPECT_EQ(got, expected);
}

// Each written cell carries its alignment and, where asked, the text format "@".
TEST(Xlsx_Writer, gives_each_cell_its_alignment_and_text_format) {
    const auto file = write_sheet(qzv::test::office_temp_folder("xlsx_formats"));
    const std::string sheet = zip_part(file, "xl/worksheets/sheet1.xml");
    const std::string styles = zip_part(file, "xl/styles.xml");
    // A cell's s attribute counts the xf entries inside cellXfs alone. The styles part may hold xf
    // entries in other lists as well, so the search is cut to this element to keep the indexes
    // right.
    const auto xfs_at = styles.find("<cellXfs");
    ASSERT_NE(xfs_at, std::string::npos);
    std::vector<std::string> xfs;
    // Takes both forms of an entry: closed in itself, or with child elements up to </xf>. The
    // whole entry is kept because the alignment sits in a child element.
    const std::regex xf_pattern("<xf [^>]*?(/>|>.*?</xf>)");
    const std::string cell_xfs = styles.substr(xfs_at, styles.find("</cellXfs>") - xfs_at);
    for (std::sregex_iterator it(cell_xfs.begin(), cell_xfs.end(), xf_pattern), end; it != end;
         ++it)
        xfs.push_back(it->str());
    // Indexed by the numeric value of Xlsx_Alignment, so the order here must follow that enum.
    const char* names[] = {"", "left", "center", "right"};
    for (const auto& c : sheet_cells) {
        const std::string ref = column_letter(c.column) + std::to_string(c.row);
        SCOPED_TRACE(ref);
        std::smatch m;
        // The closing quote after the reference keeps A1 from matching A10. The s attribute is
        // optional, and a cell without it uses style 0.
        const std::regex cell_pattern("<c r=\"" + ref + "\"( s=\"([0-9]+)\")?");
        ASSERT_TRUE(std::regex_search(sheet, m, cell_pattern));
        const std::size_t style = m[2].matched ? std::stoul(m[2].str()) : 0;
        ASSERT_LT(style, xfs.size());
        const std::string& xf = xfs[style];
        std::smatch id;
        ASSERT_TRUE(std::regex_search(xf, id, std::regex("numFmtId=\"([0-9]+)\"")));
        // Number format 49 is the built-in text format. With another id, the styles must declare
        // that id with the code "@" for the cell to count as text.
        const bool text_format =
            id[1] == "49" || styles.find("<numFmt numFmtId=\"" + id[1].str() +
                                         "\" formatCode=\"@\"/>") != std::string::npos;
        EXPECT_EQ(text_format, c.text_format) << xf;
        const int a = static_cast<int>(c.alignment);
        // General is the default, so its entry must name no horizontal alignment at all.
        if (a == 0)
            EXPECT_EQ(xf.find("horizontal="), std::string::npos) << xf;
        else
            EXPECT_NE(xf.find(std::string("horizontal=\"") + names[a] + "\""), std::string::npos)
                << xf;
    }
}

// The cases run in order on one writer, which shows that a refusal does not stop later cells from
// being accepted. The limits are tested on both sides: row 1048576 and column 16384 pass, while
// one more of either fails.
TEST(Xlsx_Writer, refuses_cells_outside_the_sheet_and_values_a_cell_cannot_hold) {
    const auto dir = qzv::test::office_temp_folder("xlsx_refusals");
    Xlsx_Writer writer(dir / "refusals.xlsx");
    struct Case {
        const char* name;
        bool ok;
        // Holding the write as a function delays it until the loop, so it runs under its own trace
        // name and the error is read right after the refusal it belongs to.
        std::function<bool()> write;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"row 0", false, [&] { return writer.write_text(0, 1, "x"); }},
        {"column 0", false, [&] { return writer.write_number(1, 0, 1); }},
        {"last cell", true, [&] { return writer.write_number(1048576, 16384, 1); }},
        {"row past the last", false, [&] { return writer.write_text(1048577, 1, "x"); }},
        {"column past the last", false, [&] { return writer.write_text(1, 16385, "x"); }},
        {"not a number", false, [&] { return writer.write_number(1, 1, nan); }},
        {"infinite", false, [&] { return writer.write_number(1, 1, -inf); }},
        {"longest text", true, [&] { return writer.write_text(1, 1, std::string(32767, 'x')); }},
        {"text too long", false, [&] { return writer.write_text(1, 2, std::string(32768, 'x')); }},
        // 32767 two-byte characters are 65534 bytes, and still fit.
        {"longest Arabic text", true,
         [&] {
             std::string text;
             for (int i = 0; i < 32767; ++i) text += "ب";
             return writer.write_text(1, 3, text);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(writer.error().empty());
        }
    }
    // Saving still succeeds after the refused cells. It also ends the writer's use: a further cell
    // and a second save both fail.
    ASSERT_TRUE(writer.save()) << writer.error();
    EXPECT_FALSE(writer.write_text(1, 1, "x"));
    EXPECT_FALSE(writer.save());

    // A missing folder is noticed only on saving; until then cells are accepted as usual.
    Xlsx_Writer nowhere(dir / "no such folder" / "x.xlsx");
    EXPECT_TRUE(nowhere.write_text(1, 1, "x"));
    EXPECT_FALSE(nowhere.save());
    EXPECT_FALSE(nowhere.error().empty());

    // A writer dropped unsaved leaves no file.
    {
        Xlsx_Writer dropped(dir / "dropped.xlsx");
        dropped.write_text(1, 1, "x");
    }
    EXPECT_FALSE(fs::exists(dir / "dropped.xlsx"));
}

}  // namespace
