// The first-worksheet reader: minizip takes the parts out of the zip package, expat parses them
// as they are inflated, so memory follows the cells read, not the size of the XML.
#include "platform/office/xlsx_reader.h"

#include <expat.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

namespace qzv::plat {

namespace {

// Turns the first worksheet of an .xlsx package into a sparse map of typed cells. `open` reads the
// parts in a fixed order: the workbook for the date system and sheet id, its relationships for the
// part names, then styles and shared strings where present, and last the sheet, whose cells refer
// to those two by index. Each pass fills a Part_Handler with lambdas, and Package::parse inflates
// the part and feeds it to expat, which reaches them through the `on_` functions. The passes share
// local variables of `open`, and a failure clears what was read. `cell` then looks places up in
// the map.
constexpr int max_rows = 1048576;
constexpr int max_columns = 16384;
// No part of a sound workbook comes near this once inflated; a larger one is a zip bomb.
constexpr long long max_part_bytes = 512LL * 1024 * 1024;

// Packs the row into the high 32 bits and the column into the low 32, so the map is ordered by
// row, then by column. Row 2, column 3 gives 2 * 4294967296 + 3 = 8589934595.
std::uint64_t cell_key(int row, int column) {
    return (static_cast<std::uint64_t>(row) << 32) | static_cast<std::uint32_t>(column);
}

// `cell` hands out a reference to this for a place with no entry, so it has to outlive the call.
const Xlsx_Cell blank_cell{};

// Element and attribute names without their namespace (expat joins them with this separator).
constexpr char ns_separator = '\x01';
// Cuts at the last separator, so a namespace URI, '\x01' and "row" give "row"; a name outside a
// namespace comes back whole. The view points into expat's own string and holds only during the
// callback.
std::string_view local_name(const XML_Char* name) {
    std::string_view n(name);
    const auto at = n.rfind(ns_separator);
    return at == std::string_view::npos ? n : n.substr(at + 1);
}

// expat passes names and values alternately, ended by a null, hence the step of two. The match
// ignores the namespace, which is how `r:id` is found as "id". Null means the attribute is absent.
const char* attribute(const XML_Char** attrs, std::string_view name) {
    for (int i = 0; attrs[i]; i += 2)
        if (local_name(attrs[i]) == name) return attrs[i + 1];
    return nullptr;
}

// Handlers of one parsed part; `failed` stops the parse with its message.
struct Part_Handler {
    // An empty hook is skipped by the `on_` functions, so a pass sets just those it needs.
    std::function<void(std::string_view, const XML_Char**)> start;
    std::function<void(std::string_view)> end;
    std::function<void(std::string_view)> text;
    std::string failed;
    // Set by Package::parse for the length of one parse and null otherwise, which tells `stop`
    // whether there is a parser to halt.
    XML_Parser parser = nullptr;
};

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attrs) {
    auto* h = static_cast<Part_Handler*>(data);
    if (h->start) h->start(local_name(name), attrs);
}
void XMLCALL on_end(void* data, const XML_Char* name) {
    auto* h = static_cast<Part_Handler*>(data);
    if (h->end) h->end(local_name(name));
}
// The text is not zero-terminated, and expat may deliver one run in several calls, so the hooks
// append rather than assign.
void XMLCALL on_text(void* data, const XML_Char* s, int len) {
    auto* h = static_cast<Part_Handler*>(data);
    if (h->text) h->text(std::string_view(s, static_cast<std::size_t>(len)));
}

// The stop hook of a handler: its parse ends at once with this message.
void stop(Part_Handler& h, std::string message) {
    // The first message wins: expat may still make a callback after a stop, such as the end of an
    // empty element, and that must not replace the cause.
    if (h.failed.empty()) h.failed = std::move(message);
    // XML_FALSE makes the stop final: the running XML_Parse returns an error and `parse` picks up
    // `failed`.
    if (h.parser) XML_StopParser(h.parser, XML_FALSE);
}

class Package {
public:
    explicit Package(const std::string& path) : zip_(unzOpen64(path.c_str())) {}
    ~Package() {
        if (zip_) unzClose(zip_);
    }
    // A copy would close the same handle a second time.
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    bool is_open() const { return zip_ != nullptr; }
    // Moves the handle's current entry, so `parse` has to locate its part again. The 1 asks for a
    // case-sensitive match.
    bool has(const std::string& name) { return unzLocateFile(zip_, name.c_str(), 1) == UNZ_OK; }

    // Parses the named part with the handler; answers an error message, empty on success.
    // Documents with a DOCTYPE are refused: no workbook part has one, and entities are a risk.
    std::string parse(const std::string& name, Part_Handler& handler) {
        if (unzLocateFile(zip_, name.c_str(), 1) != UNZ_OK)
            return "The workbook part " + name + " is missing";
        if (unzOpenCurrentFile(zip_) != UNZ_OK)
            return "The workbook part " + name + " cannot be read";
        XML_Parser parser = XML_ParserCreateNS(nullptr, ns_separator);
        XML_SetUserData(parser, &handler);
        XML_SetElementHandler(parser, on_start, on_end);
        XML_SetCharacterDataHandler(parser, on_text);
        XML_SetStartDoctypeDeclHandler(
            parser, [](void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
                stop(*static_cast<Part_Handler*>(data), "has a document type declaration");
            });
        handler.parser = parser;
        std::string error;
        std::vector<char> buffer(64 * 1024);
        long long total = 0;
        for (;;) {
            const int got = unzReadCurrentFile(zip_, buffer.data(), buffer.size());
            if (got < 0) {
                error = "is damaged";
                break;
            }
            total += got;
            // Counts the bytes really inflated, not the size the archive declares, and checks them
            // before expat sees the chunk.
            if (total > max_part_bytes) {
                error = "is too large";
                break;
            }
            // The empty read at the end goes in as the final chunk, which is when expat reports an
            // element left open. A stop by a handler also arrives here as an error, so its own
            // message takes precedence over expat's general one.
            if (XML_Parse(parser, buffer.data(), got, got == 0) != XML_STATUS_OK) {
                error = handler.failed.empty() ? std::string("is no well-formed XML: ") +
                                                     XML_ErrorString(XML_GetErrorCode(parser))
                                               : handler.failed;
                break;
            }
            if (!handler.failed.empty()) {
                error = handler.failed;
                break;
            }
            if (got == 0) break;
        }
        // Cleared before the parser is freed, so that a later `stop` on this handler cannot reach
        // a dead pointer.
        handler.parser = nullptr;
        XML_ParserFree(parser);
        // minizip reports a CRC mismatch at this close once the whole entry was read. An earlier
        // error is kept, being closer to the cause.
        if (unzCloseCurrentFile(zip_) != UNZ_OK && error.empty()) error = "is damaged";
        // The reasons are worded to read on from the part name, as in "The workbook part
        // xl/workbook.xml is damaged"; texts given to `stop` have to fit the same pattern.
        return error.empty() ? error : "The workbook part " + name + " " + error;
    }

private:
    unzFile zip_;
};

// A relationship target resolved against the folder of the part that names it.
std::string resolve(const std::string& folder, const std::string& target) {
    std::vector<std::string> parts;
    // A leading slash means the package root. With the folder "xl/", both "worksheets/sheet1.xml"
    // and "/xl/worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
    std::string path = target.starts_with('/') ? target.substr(1) : folder + target;
    std::size_t from = 0;
    while (from <= path.size()) {
        // With no further slash `find` answers npos, which the minimum turns into the end of the
        // path; `from` then becomes size + 1 and the loop ends.
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string piece = path.substr(from, to - from);
        if (piece == "..") {
            // A step up from the root is dropped: "../../a.xml" in "xl/" gives "a.xml".
            if (!parts.empty()) parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        from = to + 1;
    }
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

// Whether a number format shows a date: the built-in date formats, or a format code with a day
// or year part outside quoted text, escapes and bracketed sections (colours, conditions).
bool is_date_format(int id, const std::string& code) {
    // These ids are decided by number alone, without a format code. The time-only formats 18 to 21
    // are left out, as they show no day.
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    // [Red]0.00 is no date because its d stands in brackets, 0 "days" is none because the word is
    // quoted, and yyyy-mm-dd is one at its first y. An m decides nothing, as it can also mean
    // minutes.
    bool quoted = false, bracketed = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (bracketed) {
            bracketed = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracketed = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown as it is, or is padding
        } else if (c == 'd' || c == 'D' || c == 'y' || c == 'Y') {
            return true;
        }
    }
    return false;
}

// A day serial as "YYYY-MM-DD"; empty when it is no date the spreadsheet shows. In the 1900
// system serial 60 is the non-existent 1900-02-29, so serials below it are one day later.
std::string serial_to_date(double serial, bool date1904) {
    // Serial 2958465 is 9999-12-31 in the 1900 system. The check also keeps the cast to long in
    // range.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return {};
    // Rounding down drops the time of day: 45292.75 counts as 45292, which is 2024-01-01 in the
    // 1900 system.
    long days = static_cast<long>(std::floor(serial));
    // Counting from 1899-12-30 fits from serial 61 on, which is 1900-03-01. Below 60 the shift
    // makes up the difference: serial 1 becomes 2 and gives 1900-01-01. Serial 60 is not shifted
    // and gives 1900-02-28, the same day as 59.
    if (!date1904 && days > 0 && days < 60) ++days;
    using namespace std::chrono;
    const sys_days base =
        date1904 ? sys_days(year{1904} / January / 1) : sys_days(year{1899} / December / 30);
    const year_month_day ymd{base + std::chrono::days{days}};
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return out;
}

// A cell reference ("B12") as its row and column; false for a malformed or out-of-sheet one.
bool parse_reference(std::string_view ref, int& row, int& column) {
    std::size_t i = 0;
    long c = 0, r = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) {
        // Letters act as base-26 digits running from 1 to 26: "AA" is 1 * 26 + 1 = 27 and "XFD" is
        // 16384. Leaving as soon as the limit is passed keeps a long run of letters from
        // overflowing.
        c = c * 26 + (ref[i] - 'A' + 1);
        if (c > max_columns) return false;
    }
    if (i == 0 || i == ref.size()) return false;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9') return false;
        r = r * 10 + (ref[i] - '0');
        if (r > max_rows) return false;
    }
    // Digits can still make row 0. The outputs are set only after this, so a refused reference
    // leaves them as they were.
    if (r < 1) return false;
    row = static_cast<int>(r);
    column = static_cast<int>(c);
    return true;
}

// Accepts a whole decimal number from 0 to `limit`; null, empty text and trailing characters fail.
// A failed call may still have changed `out`, so callers put their default back. With a limit of
// -1, as an empty string table gives, nothing passes.
bool parse_index(const char* text, long limit, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtol reports overflow through errno and does not reset it on success.
    errno = 0;
    out = std::strtol(text, &end, 10);
    return errno == 0 && *end == '\0' && out >= 0 && out <= limit;
}

}  // namespace

bool Xlsx_Sheet_Reader::open(const std::string& path) {
    cells_.clear();
    rows_ = columns_ = 0;
    error_.clear();
    // Failures leave through here, so that cells stored from a half-read sheet do not survive.
    auto fail = [&](std::string message) {
        cells_.clear();
        rows_ = columns_ = 0;
        error_ = path + ": " + message;
        return false;
    };

    {
        // The block closes this stream before minizip opens the file. `head` starts as zeros, so a
        // file under four bytes fails the comparison.
        std::ifstream in(path, std::ios::binary);
        if (!in) return fail("The file cannot be opened");
        unsigned char head[4] = {};
        in.read(reinterpret_cast<char*>(head), 4);
        if (head[0] == 0xD0 && head[1] == 0xCF && head[2] == 0x11 && head[3] == 0xE0)
            return fail("An old Excel 97-2003 (.xls) workbook; only .xlsx workbooks are read");
    }
    Package zip(path);
    if (!zip.is_open() || !zip.has("xl/workbook.xml")) return fail("Not an .xlsx workbook");

    // The workbook: its date system and the relationship id of its first sheet.
    bool date1904 = false;
    std::string sheet_id;
    Part_Handler workbook;
    workbook.start = [&](std::string_view name, const XML_Char** attrs) {
        if (name == "workbookPr") {
            const char* v = attribute(attrs, "date1904");
            date1904 = v && (std::strcmp(v, "1") == 0 || std::strcmp(v, "true") == 0);
        } else if (name == "sheet" && sheet_id.empty()) {
            // This is `r:id`, not `sheetId`: the key into the relationships read next. Once it is
            // set, later sheets are passed over.
            const char* id = attribute(attrs, "id");
            sheet_id = id ? id : "";
            if (sheet_id.empty()) stop(workbook, "names a sheet without its part");
        }
    };
    if (auto e = zip.parse("xl/workbook.xml", workbook); !e.empty()) return fail(e);
    if (sheet_id.empty()) return fail("The workbook has no worksheet");

    std::string sheet_part, strings_part, styles_part;
    Part_Handler rels;
    rels.start = [&](std::string_view name, const XML_Char** attrs) {
        if (name != "Relationship") return;
        const char* id = attribute(attrs, "Id");
        const char* type = attribute(attrs, "Type");
        const char* target = attribute(attrs, "Target");
        if (!id || !type || !target) return;
        const std::string_view t(type);
        // The sheet is matched by id alone; the two tables are matched by the end of their type
        // URI, so its prefix may differ.
        if (id == sheet_id)
            sheet_part = resolve("xl/", target);
        else if (t.ends_with("/sharedStrings"))
            strings_part = resolve("xl/", target);
        else if (t.ends_with("/styles"))
            styles_part = resolve("xl/", target);
    };
    if (auto e = zip.parse("xl/_rels/workbook.xml.rels", rels); !e.empty()) return fail(e);
    if (sheet_part.empty()) return fail("The first worksheet's part is not named");

    // Styles: which cell formats show dates.
    std::vector<bool> date_styles;
    if (!styles_part.empty() && zip.has(styles_part)) {
        std::map<long, std::string> codes;
        // `xf` elements also stand under cellStyleXfs, and counting those would shift the indexes
        // that cells use.
        bool in_cell_xfs = false;
        Part_Handler styles;
        styles.start = [&](std::string_view name, const XML_Char** attrs) {
            long id = 0;
            if (name == "numFmt") {
                const char* code = attribute(attrs, "formatCode");
                if (parse_index(attribute(attrs, "numFmtId"), 1L << 30, id) && code)
                    codes[id] = code;
            } else if (name == "cellXfs") {
                in_cell_xfs = true;
            } else if (name == "xf" && in_cell_xfs) {
                if (!parse_index(attribute(attrs, "numFmtId"), 1L << 30, id)) id = 0;
                // The schema puts numFmts ahead of cellXfs, so the custom codes are known by now.
                const auto code = codes.find(id);
                // One entry per `xf` in file order, because a cell's `s` attribute is an index
                // into this list. Larger ids are capped at 1000, outside the built-in ranges, so
                // their format code alone decides.
                date_styles.push_back(is_date_format(static_cast<int>(std::min(id, 1000L)),
                                                     code == codes.end() ? "" : code->second));
            }
        };
        styles.end = [&](std::string_view name) {
            if (name == "cellXfs") in_cell_xfs = false;
        };
        if (auto e = zip.parse(styles_part, styles); !e.empty()) return fail(e);
    }

    // Shared strings: each item's text, its rich-text runs joined; phonetic hints left out.
    std::vector<std::string> strings;
    if (!strings_part.empty() && zip.has(strings_part)) {
        bool in_item = false, in_text = false;
        int phonetic = 0;
        Part_Handler shared;
        shared.start = [&](std::string_view name, const XML_Char**) {
            if (name == "si") {
                in_item = true;
                // Added even if the item turns out empty, since cells name strings by position.
                strings.emplace_back();
            } else if (name == "rPh") {
                ++phonetic;
            } else if (name == "t") {
                // Rich-text runs keep appending to the same entry: "Pro" and "fit" become
                // "Profit".
                in_text = in_item && phonetic == 0;
            }
        };
        shared.end = [&](std::string_view name) {
            if (name == "si")
                in_item = false;
            else if (name == "rPh")
                --phonetic;
            else if (name == "t")
                in_text = false;
        };
        shared.text = [&](std::string_view s) {
            if (in_text) strings.back() += s;
        };
        if (auto e = zip.parse(strings_part, shared); !e.empty()) return fail(e);
    }

    // The sheet: cells placed by their references; a cell or row without one follows the last.
    struct Pending {
        // State of the cell being read, shared by the three hooks below: the start of `c` resets
        // it, the text hook fills it, and the end of `c` turns it into an Xlsx_Cell.
        int row = 0, column = 0;
        std::string type;
        long style = 0;
        std::string value, inline_text;
        bool in_value = false, in_text = false;
        int phonetic = 0;
        bool in_cell = false, in_inline = false;
    } p;
    // Position for cells without a reference: after "B2" such a cell lands in column 3, and a new
    // row begins again at column 1.
    int current_row = 0, last_column = 0;
    Part_Handler sheet;
    sheet.start = [&](std::string_view name, const XML_Char** attrs) {
        if (name == "row") {
            long r = 0;
            const char* ref = attribute(attrs, "r");
            if (ref) {
                if (!parse_index(ref, max_rows, r) || r < 1)
                    return stop(sheet, "has a bad row number");
                // The file may skip rows: an `r` of 7 moves there directly, and a following row
                // without a number is 8.
                current_row = static_cast<int>(r);
            } else if (++current_row > max_rows) {
                return stop(sheet, "has too many rows");
            }
            last_column = 0;
        } else if (name == "c") {
            p = Pending{};
            p.in_cell = true;
            if (const char* ref = attribute(attrs, "r")) {
                // The reference also sets the row, whatever the enclosing `row` element says.
                if (!parse_reference(ref, p.row, p.column))
                    return stop(sheet, std::string("has a bad cell reference ") + ref);
            } else {
                p.row = current_row < 1 ? 1 : current_row;
                p.column = last_column + 1;
                if (p.column > max_columns) return stop(sheet, "has too many columns");
            }
            last_column = p.column;
            const char* t = attribute(attrs, "t");
            p.type = t ? t : "n";
            if (!parse_index(attribute(attrs, "s"), 1L << 30, p.style)) p.style = 0;
        } else if (!p.in_cell) {
            return;
        } else if (name == "v") {
            p.in_value = true;
        } else if (name == "is") {
            p.in_inline = true;
        } else if (name == "rPh") {
            ++p.phonetic;
        } else if (name == "t") {
            p.in_text = p.in_inline && p.phonetic == 0;
        }
    };
    sheet.end = [&](std::string_view name) {
        if (!p.in_cell) return;
        if (name == "v") {
            p.in_value = false;
        } else if (name == "is") {
            p.in_inline = false;
        } else if (name == "rPh") {
            --p.phonetic;
        } else if (name == "t") {
            p.in_text = false;
        } else if (name == "c") {
            p.in_cell = false;
            Xlsx_Cell cell;
            // Tested before the empty value, as inline text arrives in `is` and not in `v`. An
            // empty inline string is still stored as a Text cell.
            if (p.type == "inlineStr") {
                cell.kind = Xlsx_Cell::Kind::Text;
                cell.text = std::move(p.inline_text);
            } else if (p.value.empty()) {
                // A cell with only a format holds nothing.
            } else if (p.type == "s") {
                long index = 0;
                if (!parse_index(p.value.c_str(), static_cast<long>(strings.size()) - 1, index))
                    return stop(sheet, "names a shared string it does not have");
                cell.kind = Xlsx_Cell::Kind::Text;
                cell.text = strings[static_cast<std::size_t>(index)];
            } else if (p.type == "b") {
                cell.kind = Xlsx_Cell::Kind::Boolean;
                cell.number = p.value == "1" ? 1 : 0;
                cell.text = p.value == "1" ? "TRUE" : "FALSE";
            } else if (p.type == "n") {
                char* end = nullptr;
                const double v = std::strtod(p.value.c_str(), &end);
                // The whole value must be a number: "12abc" is refused, and so are "nan" and
                // "inf", which strtod itself accepts.
                if (*end != '\0' || !std::isfinite(v))
                    return stop(sheet, "has a bad number " + p.value);
                cell.kind = Xlsx_Cell::Kind::Number;
                cell.number = v;
                // Keeps the file's own spelling, so digits do not change through the double. A
                // date replaces the text below, while `number` keeps the serial.
                cell.text = std::move(p.value);
                // A style index past the table or a serial outside the date range leaves the cell
                // a Number.
                if (p.style >= 0 && static_cast<std::size_t>(p.style) < date_styles.size() &&
                    date_styles[static_cast<std::size_t>(p.style)]) {
                    if (auto date = serial_to_date(v, date1904); !date.empty()) {
                        cell.kind = Xlsx_Cell::Kind::Date;
                        cell.text = std::move(date);
                    }
                }
            } else {
                // Text results of formulas ("str"), error values ("e") and any other kind.
                cell.kind = Xlsx_Cell::Kind::Text;
                cell.text = std::move(p.value);
            }
            // Blank cells are neither stored nor counted, so cells that hold only a format do not
            // make the sheet look larger.
            if (cell.kind == Xlsx_Cell::Kind::Blank) return;
            rows_ = std::max(rows_, p.row);
            columns_ = std::max(columns_, p.column);
            // If a place occurs twice, the later cell with content replaces the earlier one.
            cells_[cell_key(p.row, p.column)] = std::move(cell);
        }
    };
    sheet.text = [&](std::string_view s) {
        // Formula text in `f` sets neither flag and is dropped, leaving the stored result from
        // `v`.
        if (p.in_value)
            p.value += s;
        else if (p.in_text)
            p.inline_text += s;
    };
    if (auto e = zip.parse(sheet_part, sheet); !e.empty()) return fail(e);
    return true;
}

const Xlsx_Cell& Xlsx_Sheet_Reader::cell(int row, int column) const {
    // Checked before packing, since column -1 would become 4294967295 in the key.
    if (row < 1 || column < 1) return blank_cell;
    const auto at = cells_.find(cell_key(row, column));
    // A reference to a stored cell holds until the next `open` clears the map or the reader goes.
    return at == cells_.end() ? blank_cell : at->second;
}

}  // namespace qzv::plat
