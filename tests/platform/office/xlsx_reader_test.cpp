// The first-worksheet reader on workbooks zipped here from XML parts: every kind of cell, gaps,
// dates in both date systems, and files it must refuse.
#include "platform/office/xlsx_reader.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <fstream>

#include "tests/platform/office/office_test_support.h"

using namespace qzv::plat;
using Kind = Xlsx_Cell::Kind;
namespace fs = std::filesystem;

namespace {

// Each generated root element takes this as its default namespace, so an element counts as a
// spreadsheet element by namespace and name together.
const std::string main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const std::string rel_ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// When `date1904` is false the attribute is left out, so `workbookPr` is empty and the 1900 system
// has to be the reader's default. The first sheet, "Data", points to rId3, which leads through the
// relationships to data.xml; the number at the end of a relationship id says nothing about sheet
// order.
std::string workbook_xml(bool date1904) {
    // The first sheet in the workbook's order is not the first relationship.
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns=")" + main_ns +
           R"(" xmlns:r=")" + rel_ns + R"("><workbookPr)" + (date1904 ? R"( date1904="1")" : "") +
           R"(/><sheets><sheet name="Data" sheetId="1" r:id="rId3"/>)"
           R"(<sheet name="Other" sheetId="2" r:id="rId1"/></sheets></workbook>)";
}

// The targets are spelled in three ways on purpose: relative to the workbook's folder, absolute
// from the package root with a leading slash, and with "./" in front. All of them must resolve to
// the part names that `workbook_parts` zips, such as "xl/worksheets/data.xml".
std::string rels_xml() {
    const std::string type = rel_ns + "/";
    return R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type=")" +
           type + R"(worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type=")" +
           type + R"(styles" Target="styles.xml"/><Relationship Id="rId3" Type=")" + type +
           R"(worksheet" Target="/xl/worksheets/data.xml"/><Relationship Id="rId4" Type=")" + type +
           R"(sharedStrings" Target="./sharedStrings.xml"/></Relationships>)";
}

// Cell styles: 0 general, 1 built-in date, 2 custom date, 3 a quoted "d" (no date), 4 built-in
// time, 5 "0.00". The cell-style formats before them must not count.
std::string styles_xml() {
    // A cell's `s` is a zero-based index into `cellXfs` alone. If the one `cellStyleXfs` entry
    // were counted too, each index would shift by one: s="1" would land on the general format and
    // A6 would stop being a date, while s="3" would land on dd/mm/yyyy and turn C6 into one.
    return R"(<styleSheet xmlns=")" + main_ns +
           R"("><numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/>)"
           R"(<numFmt numFmtId="165" formatCode="&quot;day &quot;0"/></numFmts>)"
           R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs><cellXfs count="6">)"
           R"(<xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/>)"
           R"(<xf numFmtId="21"/><xf numFmtId="2"/></cellXfs></styleSheet>)";
}

// Cells refer to these strings by position, 0 to 3, so a new one belongs at the end. String 1 is
// split into two runs that must be joined to "rich text", string 2 carries a phonetic reading that
// must stay out of the text, and string 3 comes back unescaped as "<a&b>".
std::string shared_strings_xml() {
    return R"(<sst xmlns=")" + main_ns +
           R"("><si><t>plain</t></si><si><r><rPr><b/></rPr><t>rich </t></r>)"
           R"(<r><t xml:space="preserve">text</t></r></si>)"
           R"(<si><t>漢字</t><rPh sb="0" eb="1"><t>カンジ</t></rPh></si>)"
           R"(<si><t>&lt;a&amp;b&gt;</t></si></sst>)";
}

// The rows are pasted in as they are, with no escaping or checking, which lets the refusal test
// pass in broken XML.
std::string sheet_xml(const std::string& rows) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns=")" + main_ns +
           R"("><sheetData>)" + rows + "</sheetData></worksheet>";
}

// A workbook whose first sheet holds `rows`; `date_serial` fills the date cells.
std::map<std::string, std::string> workbook_parts(bool date1904, const std::string& rows) {
    // sheet1.xml is a decoy: its A1 holds 99, so a reader that picks the sheet by file name or
    // takes the first relationship shows 99 instead of the expected cell.
    return {{"xl/workbook.xml", workbook_xml(date1904)},
            {"xl/_rels/workbook.xml.rels", rels_xml()},
            {"xl/styles.xml", styles_xml()},
            {"xl/sharedStrings.xml", shared_strings_xml()},
            {"xl/worksheets/data.xml", sheet_xml(rows)},
            {"xl/worksheets/sheet1.xml", sheet_xml(R"(<row r="1"><c r="A1"><v>99</v></c></row>)")}};
}

// Rows 3, 5 and 8 and cells such as B1 are left out, so positions must come from the references.
// The row after row 6 has no `r`, nor have its cells; they count on from what precedes them and
// become A7 and B7. `serial` must be plain digits, because ".75" is appended to it for B6: "45000"
// gives 45000.75.
std::string all_kinds_rows(const std::string& serial) {
    return R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c>)"
           R"(<c r="D1" t="s"><v>2</v></c></row>)"
           R"(<row r="2"><c r="B2" t="inlineStr"><is><t>inline</t></is></c>)"
           R"(<c r="C2" t="inlineStr"><is><r><t>in</t></r><r><t>line rich</t></r></is></c>)"
           R"(<c r="D2" t="s"><v>3</v></c></row>)"
           R"(<row r="4"><c r="A4"><v>12.5</v></c><c r="B4" t="b"><v>1</v></c>)"
           R"(<c r="C4" t="b"><v>0</v></c><c r="D4"><f>A4*2</f><v>25</v></c>)"
           R"(<c r="E4" t="str"><f>"x"&amp;"y"</f><v>xy</v></c>)"
           R"(<c r="F4" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="G4" s="5"/></row>)"
           R"(<row r="6"><c r="A6" s="1"><v>)" +
           serial + R"(</v></c><c r="B6" s="2"><v>)" + serial +
           R"(.75</v></c><c r="C6" s="3"><v>)" + serial +
           R"(</v></c><c r="D6" s="4"><v>0.5</v></c><c r="E6" s="5"><v>)" + serial +
           R"(</v></c></row><row><c><v>1</v></c><c><v>-2E-3</v></c></row>)"
           R"(<row r="9"><c r="AB9" t="s"><v>0</v></c></row>)";
}

// Rows and columns count from 1, as in the reader's `cell`. `number` is 0 for text and blank cells
// and 1 or 0 for booleans; for a date it keeps the raw serial with its time of day, while `text`
// shows the day alone.
struct Expected_Cell {
    int row, column;
    Kind kind;
    std::string text;
    double number;
};

TEST(Xlsx_Sheet_Reader, reads_every_kind_of_cell_at_its_place_in_both_date_systems) {
    const auto dir = qzv::test::office_temp_folder("xlsx_reader");
    // The same day, 2023-03-15, in each date system.
    for (const auto& [date1904, serial] :
         {std::pair<bool, std::string>{false, "45000"}, {true, "43538"}}) {
        // The two serials lie 1462 days apart, the distance between the two date systems: 43538 +
        // 1462 = 45000.
        SCOPED_TRACE(date1904 ? "1904" : "1900");
        const auto file = dir / "kinds.xlsx";
        ASSERT_TRUE(qzv::test::zip_parts(file, workbook_parts(date1904, all_kinds_rows(serial))));
        Xlsx_Sheet_Reader reader;
        ASSERT_TRUE(reader.open(file)) << reader.error();
        // The counts are the highest row and column in use, not the number of elements: six row
        // elements reach row 9, and the single cell AB9 sets the width, 1 * 26 + 2 = 28.
        EXPECT_EQ(reader.row_count(), 9);
        EXPECT_EQ(reader.column_count(), 28);
        const double day = std::stod(serial);
        // Formula cells show their stored result, and an error cell its code as text. G4 has a
        // style but no value and stays blank. C6 stays a number since the "d" of its format is
        // inside quotes, and D6 since a format with only a time makes no date. Number text is kept
        // as written, "-2E-3" included. Rows 0 and 10 lie outside the sheet and must read as blank
        // cells rather than fail.
        const Expected_Cell cases[] = {
            {1, 1, Kind::Text, "plain", 0},
            {1, 2, Kind::Blank, "", 0},
            {1, 3, Kind::Text, "rich text", 0},
            {1, 4, Kind::Text, "漢字", 0},
            {2, 1, Kind::Blank, "", 0},
            {2, 2, Kind::Text, "inline", 0},
            {2, 3, Kind::Text, "inline rich", 0},
            {2, 4, Kind::Text, "<a&b>", 0},
            {3, 1, Kind::Blank, "", 0},
            {4, 1, Kind::Number, "12.5", 12.5},
            {4, 2, Kind::Boolean, "TRUE", 1},
            {4, 3, Kind::Boolean, "FALSE", 0},
            {4, 4, Kind::Number, "25", 25},
            {4, 5, Kind::Text, "xy", 0},
            {4, 6, Kind::Text, "#DIV/0!", 0},
            {4, 7, Kind::Blank, "", 0},
            {5, 1, Kind::Blank, "", 0},
            {6, 1, Kind::Date, "2023-03-15", day},
            {6, 2, Kind::Date, "2023-03-15", day + 0.75},
            {6, 3, Kind::Number, serial, day},
            {6, 4, Kind::Number, "0.5", 0.5},
            {6, 5, Kind::Number, serial, day},
            {7, 1, Kind::Number, "1", 1},
            {7, 2, Kind::Number, "-2E-3", -0.002},
            {8, 1, Kind::Blank, "", 0},
            {9, 28, Kind::Text, "plain", 0},
            {0, 1, Kind::Blank, "", 0},
            {10, 1, Kind::Blank, "", 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
            const Xlsx_Cell& cell = reader.cell(c.row, c.column);
            EXPECT_EQ(cell.kind, c.kind);
            EXPECT_EQ(cell.text, c.text);
            EXPECT_DOUBLE_EQ(cell.number, c.number);
        }
    }
}

TEST(Xlsx_Sheet_Reader, turns_day_serials_into_dates_at_the_edges_of_each_system) {
    const auto dir = qzv::test::office_temp_folder("xlsx_dates");
    struct Case {
        bool date1904;
        std::string serial, text;
        Kind kind;
    };
    // The 1900 system counts a 29 February 1900 that never existed, as serial 60. Serials on
    // either side of it therefore need different offsets, which 59 and 61 check: two serials
    // apart, yet adjacent real days. In the 1904 system day 0 is already a date. A serial outside
    // the range stays a number with its text unchanged, although the cell has a date style.
    const Case cases[] = {
        {false, "1", "1900-01-01", Kind::Date},      {false, "59", "1900-02-28", Kind::Date},
        {false, "61", "1900-03-01", Kind::Date},     {false, "2958465", "9999-12-31", Kind::Date},
        {false, "2958466", "2958466", Kind::Number},  // past the last day a sheet shows
        {false, "-1", "-1", Kind::Number},           {true, "0", "1904-01-01", Kind::Date},
        {true, "1", "1904-01-02", Kind::Date},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial + (c.date1904 ? " (1904)" : " (1900)"));
        const auto file = dir / "dates.xlsx";
        // The cases share one file name, so the package of the case before is removed first.
        fs::remove(file);
        // Style 1 is the built-in date format, so only the serial and the date system decide
        // between a date and a number.
        ASSERT_TRUE(qzv::test::zip_parts(
            file, workbook_parts(c.date1904, R"(<row r="1"><c r="A1" s="1"><v>)" + c.serial +
                                                 "</v></c></row>")));
        Xlsx_Sheet_Reader reader;
        ASSERT_TRUE(reader.open(file)) << reader.error();
        EXPECT_EQ(reader.cell(1, 1).kind, c.kind);
        EXPECT_EQ(reader.cell(1, 1).text, c.text);
    }
}

TEST(Xlsx_Sheet_Reader, refuses_files_that_are_no_sound_xlsx_and_keeps_no_cells) {
    const auto dir = qzv::test::office_temp_folder("xlsx_refused");
    const auto good = dir / "good.xlsx";
    ASSERT_TRUE(qzv::test::zip_parts(good, workbook_parts(false, all_kinds_rows("45000"))));
    std::ifstream in(good, std::ios::binary);
    // Kept so that the "cut.xlsx" case can write just the first half. A zip's directory stands at
    // its end, so the half still begins like a package but has lost its list of parts.
    const std::string good_bytes(std::istreambuf_iterator<char>(in), {});

    struct Case {
        std::string name;
        std::string bytes;                         // a plain file, when no parts are given
        std::map<std::string, std::string> parts;  // a zip package of these parts
        std::string error;                         // a part of the expected message
    };
    auto with_sheet = [](const std::string& rows) { return workbook_parts(false, rows); };
    // `erase` ignores a name that is not there; a mistyped part would leave a sound workbook, and
    // the case would then fail because the reader opens it.
    auto parts_without = [](std::string name) {
        auto parts = workbook_parts(false, "");
        parts.erase(name);
        return parts;
    };
    // The sheet is well-formed and its entity is declared, so the document type declaration itself
    // is the only ground for refusing it.
    auto with_doctype = workbook_parts(false, "");
    with_doctype["xl/worksheets/data.xml"] =
        R"(<!DOCTYPE worksheet [<!ENTITY a "aaaaaaaa">]><worksheet xmlns=")" + main_ns +
        R"("><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&a;</t></is></c></row>)"
        R"(</sheetData></worksheet>)";
    // The reference cases sit just past the limits of a sheet: XFE is column 24 * 676 + 6 * 26 + 5
    // = 16385, one beyond XFD, and 1048577 is one row beyond the last. The shared string table has
    // four entries, so index 9 is past its end and -1 before its start.
    const Case cases[] = {
        {"old.xls",
         std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'),
         {},
         ".xls"},
        {"garbage.xlsx", "this is no workbook at all\n", {}, "Not an .xlsx workbook"},
        {"empty.xlsx", "", {}, "Not an .xlsx workbook"},
        {"cut.xlsx", good_bytes.substr(0, good_bytes.size() / 2), {}, "Not an .xlsx workbook"},
        {"other.zip", "", {{"word/document.xml", "<document/>"}}, "Not an .xlsx workbook"},
        {"norels.xlsx", "", parts_without("xl/_rels/workbook.xml.rels"), "missing"},
        {"nosheet.xlsx", "", parts_without("xl/worksheets/data.xml"), "missing"},
        {"doctype.xlsx", "", with_doctype, "document type"},
        {"badxml.xlsx", "", with_sheet("<row><c><v>1</c></row>"), "well-formed"},
        {"row0.xlsx", "", with_sheet(R"(<row r="1"><c r="A0"><v>1</v></c></row>)"), "A0"},
        {"wide.xlsx", "", with_sheet(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)"), "XFE1"},
        {"deep.xlsx", "", with_sheet(R"(<row r="1"><c r="A1048577"><v>1</v></c></row>)"),
         "A1048577"},
        {"lower.xlsx", "", with_sheet(R"(<row r="1"><c r="a1"><v>1</v></c></row>)"), "a1"},
        {"badrow.xlsx", "", with_sheet(R"(<row r="-3"><c><v>1</v></c></row>)"), "row number"},
        {"string9.xlsx", "", with_sheet(R"(<row r="1"><c r="A1" t="s"><v>9</v></c></row>)"),
         "shared string"},
        {"stringneg.xlsx", "", with_sheet(R"(<row r="1"><c r="A1" t="s"><v>-1</v></c></row>)"),
         "shared string"},
        {"notnumber.xlsx", "", with_sheet(R"(<row r="1"><c r="A1"><v>1x</v></c></row>)"),
         "bad number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / c.name;
        // Empty `parts` selects the plain file, which is also how "empty.xlsx", with neither bytes
        // nor parts, becomes a file of length zero. The temporary stream closes at the end of its
        // statement, so the bytes are on disk before the reader opens the file.
        if (c.parts.empty()) {
            std::ofstream(file, std::ios::binary) << c.bytes;
        } else {
            ASSERT_TRUE(qzv::test::zip_parts(file, c.parts));
        }
        Xlsx_Sheet_Reader reader;
        // The same reader opens the good workbook first, so there is something to lose: that one
        // has 9 rows and "plain" in A1. The checks after the refusal would find these if a failed
        // `open` left the earlier cells in place.
        ASSERT_TRUE(reader.open(good)) << reader.error();
        EXPECT_FALSE(reader.open(file));
        EXPECT_NE(reader.error().find(c.error), std::string::npos) << reader.error();
        // The message must name the refused file, not the good one opened before it.
        EXPECT_NE(reader.error().find(c.name), std::string::npos) << reader.error();
        EXPECT_EQ(reader.row_count(), 0);
        EXPECT_EQ(reader.cell(1, 1).kind, Kind::Blank);
    }
    Xlsx_Sheet_Reader reader;
    // A path with no file behind it gets its own message, apart from the one for files that are no
    // workbook.
    EXPECT_FALSE(reader.open(dir / "missing.xlsx"));
    EXPECT_NE(reader.error().find("cannot be opened"), std::string::npos) << reader.error();
}

// Sheets another writer made, in its normal mode (shared strings) and its constant-memory mode
// (inline strings, rows written as they come), with a date cell and blank rows between.
TEST(Xlsx_Sheet_Reader, reads_sheets_libxlsxwriter_made_in_both_its_modes) {
    const auto dir = qzv::test::office_temp_folder("xlsx_libxlsxwriter");
    for (const bool constant_memory : {false, true}) {
        SCOPED_TRACE(constant_memory ? "constant memory" : "normal");
        const auto file = dir / "made.xlsx";
        lxw_workbook_options options{};
        // In constant-memory mode a row is written out once a later one begins, so the cells below
        // must be added in rising row order, here rows 0, 3 and 24. Going back to an earlier row
        // would lose the cell.
        options.constant_memory = constant_memory ? LXW_TRUE : LXW_FALSE;
        lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "First");
        lxw_worksheet* second = workbook_add_worksheet(book, "Second");
        lxw_format* date = workbook_add_format(book);
        format_set_num_format(date, "dd/mm/yyyy");
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        char bold_text[] = "bold ", plain_text[] = "plain";
        lxw_rich_string_tuple part1 = {bold, bold_text};
        lxw_rich_string_tuple part2 = {nullptr, plain_text};
        // The writer finds the end of the fragments by the null pointer, so it must stay last. The
        // part without a format takes the cell's default one.
        lxw_rich_string_tuple* rich[] = {&part1, &part2, nullptr};
        lxw_datetime day = {2024, 2, 29, 13, 30, 0};
        // The writer counts rows and columns from 0 and the reader from 1: the number written at
        // (24, 4) is read back as `cell(25, 5)`.
        worksheet_write_string(sheet, 0, 0, "Name", nullptr);
        worksheet_write_rich_string(sheet, 0, 2, rich, nullptr);
        worksheet_write_datetime(sheet, 3, 0, &day, date);
        worksheet_write_boolean(sheet, 3, 1, 1, nullptr);
        // The library does not calculate formulas; the 3 is the result stored beside "=1+2", and
        // it is what the reader returns.
        worksheet_write_formula_num(sheet, 3, 2, "=1+2", nullptr, 3);
        worksheet_write_number(sheet, 24, 4, 7.25, nullptr);
        // Text in A1 of the second sheet would replace "Name" in the checks if the reader took the
        // wrong sheet.
        worksheet_write_string(second, 0, 0, "other sheet", nullptr);
        // Closing writes the file and frees the workbook with its sheets and formats, so it must
        // come before the reader opens the file, and none of those pointers may be used
        // afterwards.
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

        Xlsx_Sheet_Reader reader;
        ASSERT_TRUE(reader.open(file)) << reader.error();
        // Both modes must give the same size, 25 rows by 5 columns, set by the single far cell
        // although most rows in between are empty.
        EXPECT_EQ(reader.row_count(), 25);
        EXPECT_EQ(reader.column_count(), 5);
        const Expected_Cell cases[] = {
            {1, 1, Kind::Text, "Name", 0},
            {1, 2, Kind::Blank, "", 0},
            {1, 3, Kind::Text, "bold plain", 0},
            {2, 1, Kind::Blank, "", 0},
            {4, 1, Kind::Date, "2024-02-29", 45351 + 13.5 / 24},
            {4, 2, Kind::Boolean, "TRUE", 1},
            {4, 3, Kind::Number, "3", 3},
            {24, 5, Kind::Blank, "", 0},
            {25, 5, Kind::Number, "7.25", 7.25},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
            const Xlsx_Cell& cell = reader.cell(c.row, c.column);
            EXPECT_EQ(cell.kind, c.kind);
            EXPECT_EQ(cell.text, c.text);
            // The date's serial is worked out by the writer and passes through decimal text, so a
            // small difference is allowed. For the date, 13:30 is 13.5 / 24 = 0.5625 of a day
            // after serial 45351, and 1e-9 of a day is less than a millisecond.
            EXPECT_NEAR(cell.number, c.number, 1e-9);
        }
    }
}

}  // namespace
