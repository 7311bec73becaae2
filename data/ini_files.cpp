// Ini files.
#include "data/ini_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/code_page.h"
#include "core/numbers.h"

namespace qzv {

namespace {

// The lines of a text file; a missing file gives no lines.
Text_Lines read_text_file_lines(const std::string& file_name) {
    Text_Lines lines;
    std::ifstream in(file_name, std::ios::binary);
    if (!in) return lines;
    // The file is read as raw bytes and converted in one piece before it is split into lines.
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    lines.set_text(Text_File_Bytes_To_Utf8(bytes));
    return lines;
}

// Writes the lines as a new file, creating its folder when missing: 0 or the I/O error number.
int write_new_text_file(const std::string& file_name, const Text_Lines& lines) {
    std::error_code ec;
    std::filesystem::path path(file_name);
    // Errors from making the folder or removing the old file are not checked here, because opening
    // the stream below fails if they matter.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::remove(path, ec);
    // Streams need not set errno, so an old value could be reported as the cause. It is cleared
    // first, and EIO stands in when the stream fails without setting it.
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return errno != 0 ? errno : EIO;
    for (const Text_Line& line : lines) out << line.text << '\n';
    // Buffered text may reach the disk only on closing, so the stream is tested after close; an
    // earlier write error is still remembered then.
    out.close();
    if (!out) return errno != 0 ? errno : EIO;
    return 0;
}

bool less_ignoring_case(const std::string& a, const std::string& b) {
    return Upper_Text(a) < Upper_Text(b);
}

}  // namespace

// Splits at the first "=", so "path=a=b" gives the name PATH and the value "a=b". Text without "="
// gives null, and callers drop it. Names are put in capitals here because the lookups compare
// against capitals.
std::unique_ptr<O_Ini_Line> Parse_Ini_Line(std::string_view text) {
    std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return nullptr;
    return std::make_unique<O_Ini_Line>(Trim_Upper(Remove_Control_Chars(text.substr(0, eq))),
                                        Remove_Control_Chars(text.substr(eq + 1)));
}

// Sections.

void O_Ini_Section::add_line(std::unique_ptr<O_Ini_Line> line) {
    F_Section_Lines.Add_Owned(std::move(line));
}

void O_Ini_Section::add_line_from_text(std::string_view text) {
    if (auto line = Parse_Ini_Line(text)) add_line(std::move(line));
}

// Only the searched name is put in capitals, as stored names already are. When a name occurs twice
// the first line is found, so reads and writes both use that one.
int O_Ini_Section::line_index(std::string_view name) const {
    std::string upper = Upper_Text(name);
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->Line_name() == upper) return i;
    return -1;
}

O_Ini_Line* O_Ini_Section::Get_Line_By_Name(std::string_view name) const {
    int i = line_index(name);
    return i < 0 ? nullptr : Get_Item(i);
}

// Lets the write methods work without checking first: a missing name is appended with an empty
// value. The section owns the line returned.
O_Ini_Line* O_Ini_Section::get_or_add_line(std::string_view name) {
    if (O_Ini_Line* line = Get_Line_By_Name(name)) return line;
    return F_Section_Lines.Add_Owned(std::make_unique<O_Ini_Line>(Upper_Text(name), ""));
}

T_Logic O_Ini_Section::is_line_exist(std::string_view name) const {
    return Bool_To_Logic(line_index(name) >= 0);
}

// The default applies only when the line is missing; a line with an empty value returns that empty
// value.
std::string O_Ini_Section::ReadString(std::string_view key, std::string_view default_value) const {
    const O_Ini_Line* line = Get_Line_By_Name(key);
    return line ? line->Line_Value() : std::string(default_value);
}

// A value that is not a number counts as missing: "abc" with a default of 5 gives 5.
long double O_Ini_Section::ReadNumber(std::string_view key, long double default_value) const {
    const O_Ini_Line* line = Get_Line_By_Name(key);
    if (!line || Is_Number_Text(line->Line_Value()) != Logic_True) return default_value;
    return Text_To_Num(line->Line_Value());
}

int O_Ini_Section::ReadInteger(std::string_view key, int default_value) const {
    const O_Ini_Line* line = Get_Line_By_Name(key);
    if (!line || Is_Number_Text(line->Line_Value()) != Logic_True) return default_value;
    return Text_To_Int(line->Line_Value());
}

// Unlike the number reads, a line that exists never falls back on the default: text not recognised
// as true reads as false. ReadLogic follows the same rule.
bool O_Ini_Section::Readboolean(std::string_view key, bool default_value) const {
    const O_Ini_Line* line = Get_Line_By_Name(key);
    return line ? Is_True_Text(line->Line_Value()) : default_value;
}

T_Logic O_Ini_Section::ReadLogic(std::string_view key, T_Logic default_value) const {
    const O_Ini_Line* line = Get_Line_By_Name(key);
    return line ? Bool_To_Logic(Is_True_Text(line->Line_Value())) : default_value;
}

// Changes memory only; nothing reaches the disk until write_Ini_File is called. The other write
// methods of the section end up here.
int O_Ini_Section::WriteString(std::string_view key, std::string_view value) {
    get_or_add_line(key)->set_Line_Value(value);
    return 0;
}

int O_Ini_Section::WriteNumber(std::string_view key, long double value) {
    return WriteString(key, Num_To_Str(value));
}

// The detour through long double loses nothing, since it holds int values exactly.
int O_Ini_Section::WriteInteger(std::string_view key, int value) { return WriteNumber(key, value); }

int O_Ini_Section::WriteLogic(std::string_view key, T_Logic value) {
    return WriteString(key, std::string(1, value));
}

int O_Ini_Section::Writeboolean(std::string_view key, bool value) {
    return WriteString(key, value ? "1" : "0");
}

// Collects the values of the lines whose name contains the tag, not just those equal to it, in
// their stored order.
Text_Lines O_Ini_Section::ReadStringList(std::string_view tag) const {
    Text_Lines values;
    for (int i = 0; i < count(); ++i)
        if (Pos_Text(tag, Get_Item(i)->Line_name()) > 0) values.add(Get_Item(i)->Line_Value());
    return values;
}

// The key is not used: each text must bring its own name as "name=value", and text without "=" is
// dropped. Lines are appended without looking for an existing name, so an earlier line of the same
// name is still the one found by the reads.
int O_Ini_Section::writeStringList(std::string_view /*key*/, const Text_Lines& lines) {
    for (const Text_Line& line : lines)
        if (!Is_Empty_Text(line.text)) add_line_from_text(line.text);
    return 0;
}

// The texts are copied out before the list is cleared, then parsed back into new lines, so line
// pointers obtained earlier must not be kept across the sort. The comparison takes the whole text,
// so the value decides between lines of equal name.
void O_Ini_Section::sort_by_line_name() {
    std::vector<std::string> texts;
    for (int i = 0; i < count(); ++i) texts.push_back(Get_Item(i)->line_astext());
    F_Section_Lines.clear_data();
    std::stable_sort(texts.begin(), texts.end(), less_ignoring_case);
    for (const std::string& text : texts) add_line_from_text(text);
}

// Section lists.

int O_Ini_Section_List::get_section_index(std::string_view name) const {
    // Section names are matched in capitals, like line names, and the first of several equal ones
    // is found.
    std::string upper = Upper_Text(name);
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->Name() == upper) return i;
    return -1;
}

O_Ini_Section* O_Ini_Section_List::get_section(std::string_view name) const {
    int i = get_section_index(name);
    return i < 0 ? nullptr : Get_Item(i);
}

// Removes only the first section of that name; a name not found is ignored.
void O_Ini_Section_List::delete_section(std::string_view name) {
    int i = get_section_index(name);
    if (i >= 0) delete_free(i);
}

// Files.

O_Ini_File::O_Ini_File(std::string_view file_name) : F_File_Name(file_name) {
    // A blank name gives an empty file in memory, ready to be filled by the write methods or from
    // a list of lines.
    if (!Is_Empty_Text(F_File_Name)) Load_Ini_File();
}

void O_Ini_File::Load_Ini_File() {
    Text_Lines lines = read_text_file_lines(F_File_Name);
    fill_Ini_File_form_string_list(lines);
}

// Trims the caller's own lines, then adds to the sections already present without clearing them.
// Lines before the first valid header are dropped, since no section is there to hold them. A
// header repeated later starts a second section of the same name, which lookups by name do not
// reach.
void O_Ini_File::fill_Ini_File_form_string_list(Text_Lines& lines) {
    Trim_Lines(&lines);
    O_Ini_Section* section = nullptr;
    for (const Text_Line& line : lines) {
        const std::string& text = line.text;
        // Index 0 is valid even for an empty string, where it yields a null character; such a line
        // then has no "=" and is dropped.
        if (text[0] == '[') {
            // "[" without "]" and an empty name start no section.
            std::size_t close = text.find(']', 1);
            // The current section stays in force after a header that is skipped, so the lines
            // following "[abc" still go to the section before it.
            if (close == std::string::npos) continue;
            std::string name = Trim_Text(std::string_view(text).substr(1, close - 1));
            if (!name.empty()) section = add_section(name);
        } else if (section) {
            section->add_line_from_text(text);
        }
    }
}

O_Ini_Section* O_Ini_File::add_section(std::string_view name) {
    return F_Sections.Add_Owned(std::make_unique<O_Ini_Section>(name));
}

// Used by the writes, so writing to an unknown section creates it; the reads use Section_By_Name
// and create nothing.
O_Ini_Section* O_Ini_File::get_or_add_section(std::string_view name) {
    if (O_Ini_Section* section = Section_By_Name(name)) return section;
    return add_section(name);
}

O_Ini_Section* O_Ini_File::Section_By_Name(std::string_view name) const {
    return F_Sections.get_section(name);
}

// The default is returned when either the section or the key is missing; the other typed reads
// work the same way.
std::string O_Ini_File::ReadString(std::string_view section, std::string_view key,
                                   std::string_view default_value) const {
    const O_Ini_Section* s = Section_By_Name(section);
    return s ? s->ReadString(key, default_value) : std::string(default_value);
}

long double O_Ini_File::Readnumber(std::string_view section, std::string_view key,
                                   long double default_value) const {
    const O_Ini_Section* s = Section_By_Name(section);
    return s ? s->ReadNumber(key, default_value) : default_value;
}

int O_Ini_File::ReadInteger(std::string_view section, std::string_view key,
                            int default_value) const {
    const O_Ini_Section* s = Section_By_Name(section);
    return s ? s->ReadInteger(key, default_value) : default_value;
}

T_Logic O_Ini_File::ReadLogic(std::string_view section, std::string_view key,
                              T_Logic default_value) const {
    const O_Ini_Section* s = Section_By_Name(section);
    return s ? s->ReadLogic(key, default_value) : default_value;
}

bool O_Ini_File::Readboolean(std::string_view section, std::string_view key,
                             bool default_value) const {
    const O_Ini_Section* s = Section_By_Name(section);
    return s ? s->Readboolean(key, default_value) : default_value;
}

int O_Ini_File::WriteString(std::string_view section, std::string_view key,
                            std::string_view value) {
    return get_or_add_section(section)->WriteString(key, value);
}

int O_Ini_File::Writenumber(std::string_view section, std::string_view key, long double value) {
    return get_or_add_section(section)->WriteNumber(key, value);
}

int O_Ini_File::WriteInteger(std::string_view section, std::string_view key, int value) {
    return get_or_add_section(section)->WriteInteger(key, value);
}

int O_Ini_File::WriteLogic(std::string_view section, std::string_view key, T_Logic value) {
    return get_or_add_section(section)->WriteLogic(key, value);
}

int O_Ini_File::writeboolean(std::string_view section, std::string_view key, bool value) {
    return get_or_add_section(section)->Writeboolean(key, value);
}

// The caller's list is emptied first, so its old content is lost even when the file has no
// sections.
void O_Ini_File::ReadSections(Text_Lines& list) const {
    list.clear();
    for (int i = 0; i < F_Sections.count(); ++i) list.add(F_Sections.Get_Item(i)->Name());
}

void O_Ini_File::delete_section(std::string_view name) { F_Sections.delete_section(name); }

// Rebuilds the text from the parsed sections, so whatever loading dropped, such as lines without
// "=", is absent here. The blank line added after each section is only for the reader and is
// dropped again on loading.
Text_Lines O_Ini_File::Ini_File_Lines() const {
    Text_Lines lines;
    for (int i = 0; i < F_Sections.count(); ++i) {
        const O_Ini_Section* section = F_Sections.Get_Item(i);
        lines.add("[" + section->Name() + "]");
        for (int k = 0; k < section->count(); ++k) lines.add(section->Get_Item(k)->line_astext());
        lines.add("");
    }
    return lines;
}

// Writes to the name given, not to the one the object was loaded from, and leaves the stored name
// alone. The answer is 0 or an error number.
int O_Ini_File::write_Ini_File(std::string_view file_name) const {
    return write_new_text_file(std::string(file_name), Ini_File_Lines());
}

}  // namespace qzv
