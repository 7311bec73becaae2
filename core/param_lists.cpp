// Parameter lists: NAME=value lines with typed access.
#include "core/param_lists.h"

#include "core/numbers.h"

namespace qzv {

std::string Name_Value_Line(std::string_view name, std::string_view value) {
    // The value may hold "=" itself, because the readers cut at the first one: url with a=b is
    // stored as URL=a=b and reads back as a=b.
    return Upper_Text(name) + "=" + std::string(value);
}

std::string Line_Name(std::string_view line) {
    std::size_t p = line.find('=');
    return p == std::string_view::npos ? std::string() : Trim_Text(line.substr(0, p));
}

std::string Line_Value(std::string_view line) {
    std::size_t p = line.find('=');
    return p == std::string_view::npos ? std::string() : std::string(line.substr(p + 1));
}

void o_param_list::create() {
    clear();
    f_accept_duplication = false;
}

int o_param_list::index_of_name(std::string_view param_id) const {
    // The key is trimmed and upper-cased once; Line_Name trims the stored side. A line without "="
    // has an empty name, so it cannot match a name that has text.
    std::string key = Trim_Upper(param_id);
    for (int i = 0; i < count(); ++i)
        if (Upper_Text(Line_Name(line(i))) == key) return i;
    return -1;
}

int o_param_list::index_of_pair(std::string_view param_id, std::string_view param_value) const {
    // The name is compared with get_name as stored, so a match relies on lines whose names are
    // already upper-cased, as Name_Value_Line writes them. Only the value is compared ignoring
    // case.
    std::string key = Upper_Text(param_id), val = Upper_Text(param_value);
    for (int i = 0; i < count(); ++i)
        if (get_name(i) == key && Upper_Text(get_value(i)) == val) return i;
    return -1;
}

namespace {

// Changes only a to z, so the bytes of multi-byte characters compare as they stand.
char Upper_Ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first line that begins with the name, ignoring case; none when no line does.
const std::string* Line_Starting_With(const Text_Lines& lines, std::string_view param_id) {
    for (const auto& l : lines) {
        const std::string& text = l.text;
        // Skipping lines shorter than the name keeps text[i] below within the line.
        if (text.size() < param_id.size()) continue;
        std::size_t i = 0;
        while (i < param_id.size() &&
               (text[i] == param_id[i] || Upper_Ascii(text[i]) == Upper_Ascii(param_id[i])))
            ++i;
        // Reaching the end of the name is enough, whatever follows it in the line. An empty name
        // therefore matches the first line.
        if (i == param_id.size()) return &text;
    }
    return nullptr;
}

// The value of the first line that begins with the name, seen in place: empty when there is no
// such line, the line is blank or it has no "=".
std::string_view Param_Value_View(const Text_Lines& lines, std::string_view param_id) {
    const std::string* line = Line_Starting_With(lines, param_id);
    if (line == nullptr || Is_Empty_Text(*line)) return {};
    const std::size_t p = line->find('=');
    // The view points into the list's own line, so it must be used or copied before the list
    // changes.
    return p == std::string::npos ? std::string_view() : std::string_view(*line).substr(p + 1);
}

}  // namespace

std::string o_param_list::line_starting_with(std::string_view param_id) const {
    const std::string* line = Line_Starting_With(*this, param_id);
    return line != nullptr ? *line : std::string();
}

int o_param_list::add_param(std::string_view param_id, std::string_view def_value) {
    // With duplicates accepted, only the same name with the same value counts as present, so AB=1
    // and AB=2 can both stand. Otherwise an existing name is enough; its line keeps its old value
    // and def_value is not stored.
    int i = f_accept_duplication ? index_of_pair(param_id, def_value) : index_of_name(param_id);
    return i >= 0 ? i : add(Name_Value_Line(param_id, def_value));
}

void o_param_list::put(std::string_view param_id, std::string_view value) {
    // add_param finds or makes the line, then set_line writes the value, which replaces the old
    // one when the name was there already. With duplicates accepted, a new value gets a line of
    // its own instead: after AB=1, putting 2 leaves both.
    set_line(add_param(param_id, value), Name_Value_Line(param_id, value));
}

void o_param_list::remove(std::string_view param_id) {
    // Only the first line with the name goes; later duplicates stay.
    int i = index_of_name(param_id);
    if (i >= 0) delete_line(i);
}

bool o_param_list::is_exist(std::string_view param_id) const {
    return index_of_name(param_id) >= 0;
}
bool o_param_list::is_all_exist(std::string_view param_id, std::string_view param_value) const {
    return index_of_pair(param_id, param_value) >= 0;
}

void o_param_list::add_param_text(std::string_view param_id, std::string_view value) {
    put(param_id, value);
}
void o_param_list::add_param_num(std::string_view param_id, long double value) {
    put(param_id, Num_To_Str(value));
}
void o_param_list::add_param_int(std::string_view param_id, int value) {
    put(param_id, Num_To_Str(value));
}
void o_param_list::add_param_date(std::string_view param_id, std::string_view date) {
    put(param_id, date);
}
void o_param_list::add_param_logic(std::string_view param_id, T_Logic value) {
    put(param_id, std::string(1, value));
}
void o_param_list::add_param_boolean(std::string_view param_id, bool value) {
    put(param_id, value ? "1" : "0");
}

std::string o_param_list::get_param_exact_text(std::string_view param_id) const {
    std::string key = Upper_Text(param_id);
    // Comparing the whole name keeps a lookup of AB from reading ABC=1, which get_param_text would
    // accept.
    for (int i = 0; i < count(); ++i)
        if (Upper_Text(get_name(i)) == key) return get_value(i);
    return {};
}

std::string o_param_list::get_param_text(std::string_view param_id) const {
    return std::string(Param_Value_View(*this, param_id));
}

long double o_param_list::get_param_num(std::string_view param_id) const {
    std::string t = get_param_text(param_id);
    // The blank test comes before the conversion so that a missing value gives -1 and not the
    // result of converting an empty text. A stored -1 reads the same, so callers that must tell
    // them apart need is_exist.
    return Is_Empty_Text(t) ? -1 : Text_To_Num(t);
}

int o_param_list::get_param_int(std::string_view param_id) const {
    return Trunc_To_Int(get_param_num(param_id));
}

int o_param_list::assign_asint(std::string_view param_id, int def_value) const {
    // The default is used only when the name is missing, not when its value is blank: with the
    // single line AB= the answer is -1, whatever def_value is.
    return is_exist(param_id) ? get_param_int(param_id) : def_value;
}
long double o_param_list::assign_asnum(std::string_view param_id, long double def_value) const {
    return is_exist(param_id) ? get_param_num(param_id) : def_value;
}

std::string o_param_list::get_param_date(std::string_view param_id) const {
    return get_param_text(param_id);
}
T_Logic o_param_list::get_param_logic(std::string_view param_id) const {
    return Text_To_Logic(Param_Value_View(*this, param_id));
}
bool o_param_list::get_param_boolean(std::string_view param_id) const {
    return Is_True_Text(Param_Value_View(*this, param_id));
}

bool o_param_list::is_match(std::string_view params_ids, std::string_view params_vals) const {
    Text_Lines ids = Split_Semicolon_Text(params_ids), vals = Split_Semicolon_Text(params_vals);
    if (ids.count() != vals.count()) return false;
    for (int i = 0; i < ids.count(); ++i)
        if (get_param_text(ids[i]) != vals[i]) return false;
    return true;
}

std::string o_param_list::get_name(int index) const {
    const std::string& l = line(index);
    std::size_t p = l.find('=');
    return p == std::string::npos ? std::string() : l.substr(0, p);
}

std::string o_param_list::get_value(int index) const {
    const std::string& l = line(index);
    std::size_t p = l.find('=');
    // Unlike Line_Value, which answers an empty text for a line without "=", this answers the line
    // itself.
    return p == std::string::npos ? l : l.substr(p + 1);
}

void o_param_list::set_value(int index, std::string_view value) {
    // The name part is written back as it stands, without the upper-casing that put applies.
    set_line(index, get_name(index) + "=" + std::string(value));
}

void o_param_list::assign_from(const Text_Lines& param_list) { ini2param(param_list); }

Text_Lines o_param_list::param2ini() const {
    Text_Lines copy;
    for (const auto& l : *this) copy.add(l.text);
    return copy;
}

void o_param_list::ini2param(const Text_Lines& lines) {
    // Without this test, clear would empty the source before it is copied.
    if (&lines == this) return;
    clear();
    // Lines are added as they are and not through put, so names keep their case and blanks, and
    // repeated names stay.
    for (const auto& l : lines) add(l.text);
}

std::string o_param_list::param2text() const { return Join_Strings(*this, ";"); }

// Replaces the present lines, since ini2param clears the list first.
void o_param_list::text2param(std::string_view text) { ini2param(Split_Semicolon_Text(text)); }

}  // namespace qzv
