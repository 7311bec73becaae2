// Text search, replace, split and join; the list of text lines.
#include "core/text_search.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "core/utf8.h"

namespace qzv {

namespace {

// 1-based character position of the byte offset off.
int pos_of_offset(std::string_view text, std::size_t off) {
    // Counts the characters before off and adds 1: in "äb" the b starts at byte 2, one character
    // stands before it, so its position is 2.
    return static_cast<int>(utf8_length(text.substr(0, off))) + 1;
}

// Byte offset of the 1-based character position pos (pos >= 1).
std::size_t offset_of_pos(std::string_view text, int pos) {
    // Position 0 would turn into a huge size_t here, so the callers raise pos to 1 or return
    // before they call.
    return utf8_offset(text, static_cast<std::size_t>(pos - 1));
}

// Byte offset of the first match of sub in text at or after byte from, ignoring case.
std::size_t find_upper(std::string_view text, std::string_view sub, std::size_t from = 0) {
    // std::string's find would report an empty sub as a match at from; here it counts as not
    // found, and Pos_Text and the functions built on it rely on that.
    if (sub.empty()) return std::string_view::npos;
    // Upper-casing changes a-z only and so keeps the byte length, which is why an offset found in
    // the upper-cased copy also holds in the original text.
    return Upper_Text(text).find(Upper_Text(sub), from);
}

// Compares whole code points, so a multi-byte character in set matches only as a unit. An empty
// set contains nothing.
bool in_set(char32_t c, std::string_view set) {
    bool found = false;
    for_each_char(set, [&](char32_t s, std::size_t, std::size_t) { found = found || s == c; });
    return found;
}

// Text without the characters for which drop(c) holds.
template <typename Drop>
std::string remove_chars_if(std::string_view text, Drop drop) {
    std::string out;
    out.reserve(text.size());
    for_each_char(text, [&](char32_t c, std::size_t off, std::size_t n) {
        // Copies the original bytes of a kept character instead of encoding it again.
        if (!drop(c)) out.append(text.substr(off, n));
    });
    return out;
}

}  // namespace

// ---- Text_Lines

Text_Lines::Text_Lines(std::initializer_list<std::string_view> lines) {
    for (auto l : lines) add(l);
}

// Raises the change count above both old counts, so whoever remembered the count of either list
// sees a difference: with 3 here and 7 in other it becomes 8.
Text_Lines& Text_Lines::operator=(const Text_Lines& other) {
    if (&other == this) return *this;
    lines_ = other.lines_;
    changes_ = std::max(changes_, other.changes_) + 1;
    return *this;
}

// The new list takes over the change count as it was, and the source's count goes up because its
// lines have been taken away.
Text_Lines::Text_Lines(Text_Lines&& other) noexcept
    : Object(other), lines_(std::move(other.lines_)), changes_(other.changes_) {
    ++other.changes_;
}

Text_Lines& Text_Lines::operator=(Text_Lines&& other) noexcept {
    // Moving a list onto itself must stop here, or the vector would be moved into itself and its
    // lines could be lost.
    if (&other == this) return *this;
    lines_ = std::move(other.lines_);
    changes_ = std::max(changes_, other.changes_) + 1;
    ++other.changes_;
    return *this;
}

// The caller gets a reference it can write through, so the call itself counts as a change, even if
// the line is only read. The const overload leaves the count alone.
Text_Line& Text_Lines::at(int i) {
    if (i < 0 || i >= count()) throw List_Index_Error(i);
    ++changes_;
    return lines_[static_cast<std::size_t>(i)];
}
const Text_Line& Text_Lines::at(int i) const {
    if (i < 0 || i >= count()) throw List_Index_Error(i);
    return lines_[static_cast<std::size_t>(i)];
}

// Returns the index of the new line. The text is copied before the vector grows, so it may be a
// view of a line in this same list.
int Text_Lines::add(std::string_view text, Object* obj) {
    lines_.push_back({std::string(text), obj});
    ++changes_;
    return count() - 1;
}

void Text_Lines::insert(int i, std::string_view text, Object* obj) {
    // i may equal count(), which appends; at() and delete_line() do not accept that index.
    if (i < 0 || i > count()) throw List_Index_Error(i);
    lines_.insert(lines_.begin() + i, {std::string(text), obj});
    ++changes_;
}

void Text_Lines::delete_line(int i) {
    // Called for its side effects: it throws on a bad index, which erase would not check, and it
    // counts the change.
    at(i);
    lines_.erase(lines_.begin() + i);
}

int Text_Lines::index_of(std::string_view text) const {
    // The byte lengths are compared first, so Same_Text runs only on lines of equal size. With
    // duplicates the lowest index wins.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].text.size() == text.size() && Same_Text(lines_[i].text, text))
            return static_cast<int>(i);
    return -1;
}

// Compares the pointers, not the objects behind them; a null obj finds the first line that has no
// object.
int Text_Lines::index_of_object(const Object* obj) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].object == obj) return static_cast<int>(i);
    return -1;
}

std::string Text_Lines::text() const {
    std::string out;
    // The last line gets a line break too, so a list holding one empty line gives "\r\n" while an
    // empty list gives "". set_text turns both back into the same lists.
    for (const auto& l : lines_) {
        out += l.text;
        out += "\r\n";
    }
    return out;
}

void Text_Lines::set_text(std::string_view text) {
    // The old lines go first, so text must not be a view of a line in this list.
    clear();
    std::size_t i = 0;
    // CR, LF and CR LF each end a line. A break at the very end adds no empty line, but one in the
    // middle does: "a\r\n\nb\n" gives "a", "" and "b".
    while (i < text.size()) {
        std::size_t e = text.find_first_of("\r\n", i);
        if (e == std::string_view::npos) e = text.size();
        add(text.substr(i, e - i));
        // Steps onto the LF of a CR LF pair, so that the pair counts as one break and not as two.
        if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ++e;
        i = e + 1;
    }
}

// ---- Pieces and positions

int Text_Length(std::string_view text) { return static_cast<int>(utf8_length(text)); }

// A start below 1 is raised to 1 without shortening count, so from -1 with count 3 still copies
// the first three characters. A negative count copies to the end.
std::string Copy_Text(std::string_view text, int from, int count) {
    if (from < 1) from = 1;
    std::size_t b = offset_of_pos(text, from);
    if (count < 0) return std::string(text.substr(b));
    std::size_t e = b + utf8_offset(text.substr(b), static_cast<std::size_t>(count));
    return std::string(text.substr(b, e - b));
}

std::string Char_Text_At(std::string_view text, int pos) {
    // Without this test Copy_Text would raise position 0 to 1 and return the first character.
    return pos < 1 ? std::string() : Copy_Text(text, pos, 1);
}

// Gives 0 before the first and after the last character, so a result of 0 does not tell a zero
// character in the text from a position outside it.
char32_t Char_At(std::string_view text, int pos) {
    if (pos < 1) return 0;
    std::size_t b = offset_of_pos(text, pos);
    return b < text.size() ? utf8_decode_at(text, b) : 0;
}

void Set_Char_At(std::string& text, int pos, char32_t c) {
    if (pos < 1) return;
    std::size_t b = offset_of_pos(text, pos);
    if (b >= text.size()) return;
    // The new character may take more or fewer bytes than the old one, so byte offsets behind it
    // can shift while character positions stay the same. Positions outside the text change
    // nothing.
    text.replace(b, utf8_char_size(text, b), utf8_encode(c));
}

std::string Insert_Text(std::string_view text, std::string_view sub, int pos) {
    std::size_t b = offset_of_pos(text, pos < 1 ? 1 : pos);
    std::string out(text.substr(0, b));
    out.append(sub);
    out.append(text.substr(b));
    return out;
}

std::string Delete_Text(std::string_view text, int pos, int count) {
    // A negative count must not get further, as the cast to size_t below would make it huge.
    if (pos < 1 || count <= 0) return std::string(text);
    std::size_t b = offset_of_pos(text, pos);
    if (b >= text.size()) return std::string(text);
    // utf8_offset counts from the start of the text it is given, so the end is measured in the
    // rest after b and b is added back.
    std::size_t e = b + utf8_offset(text.substr(b), static_cast<std::size_t>(count));
    return std::string(text.substr(0, b)) + std::string(text.substr(e));
}
std::string Delete_Text_Part(std::string_view text, int pos, int count) {
    return Delete_Text(text, pos, count);
}

// Returns a 1-based character position, ignoring case, or 0 if sub is empty or not found.
int Pos_Text(std::string_view sub, std::string_view text) {
    std::size_t off = find_upper(text, sub);
    return off == std::string_view::npos ? 0 : pos_of_offset(text, off);
}
int Pos_Text_Upper(std::string_view sub, std::string_view text) { return Pos_Text(sub, text); }

int Pos_After(std::string_view text, int start, std::string_view sub) {
    int p = Pos_Text(sub, Copy_Text(text, start, -1));
    return p < 1 ? 0 : start + p;
}

// Unlike Pos_Text this search is case-sensitive. The result counts from the start of the whole
// text, not from start.
int Char_Pos_From(std::string_view text, int start, std::string_view c) {
    if (c.empty()) return 0;
    if (start < 1) start = 1;
    std::size_t b = offset_of_pos(text, start);
    if (b >= text.size()) return 0;
    std::size_t off = text.find(c, b);
    return off == std::string_view::npos ? 0 : pos_of_offset(text, off);
}

int Last_Pos_Text(std::string_view sub, std::string_view text) {
    // rfind would report an empty sub at the end of the text, so it is ruled out first.
    if (sub.empty()) return 0;
    std::size_t off = Upper_Text(text).rfind(Upper_Text(sub));
    return off == std::string::npos ? 0 : pos_of_offset(text, off);
}

int Nth_Pos_Text(std::string_view text, std::string_view c, int n) {
    if (n < 1 || c.empty()) return 0;
    std::string t = Upper_Text(text), u = Upper_Text(c);
    std::size_t off = std::string::npos;
    // Each search starts behind the whole previous match, so matches do not overlap: the second
    // "aa" in "aaaa" is at position 3.
    for (std::size_t from = 0; n > 0; --n, from = off + u.size()) {
        off = t.find(u, from);
        if (off == std::string::npos) return 0;
    }
    return pos_of_offset(text, off);
}

// Moves on by one character after a match, so overlapping matches count: "aa" occurs twice in
// "aaa". Nth_Pos_Text, in contrast, skips the whole match.
int Count_Text(std::string_view text, std::string_view sub) {
    if (sub.empty()) return 0;
    std::string t = Upper_Text(text), u = Upper_Text(sub);
    int n = 0;
    for (std::size_t off = t.find(u); off != std::string::npos;
         off = t.find(u, off + utf8_char_size(t, off)))
        ++n;
    return n;
}

bool Match_Text(std::string_view text, std::string_view pattern, int mode) {
    if (mode == 0) return Same_Value_Text(text, pattern);
    // An empty text or pattern is found nowhere, so empty values never match.
    std::string t = Upper_Value_Text(text);
    // Mode 1 asks whether the text starts with the pattern, 2 whether it contains it, and 3
    // whether either contains the other. Other modes never match.
    switch (mode) {
        case 1:
            return Pos_Text(pattern, t) == 1;
        case 2:
            return Pos_Text(pattern, t) > 0;
        case 3:
            return Pos_Text(pattern, t) > 0 || Pos_Text(t, pattern) > 0;
        default:
            return false;
    }
}

// ---- Replacing and removing

int Remove_First_Text(std::string& text, std::string_view sub) {
    // Returns the position where sub stood, or 0 if nothing was removed. The match may differ in
    // case but has as many bytes as sub, so sub.size() is the right length to erase.
    std::size_t off = find_upper(text, sub);
    if (off == std::string::npos) return 0;
    int pos = pos_of_offset(text, off);
    text.erase(off, sub.size());
    return pos;
}

std::string Replace_Text(std::string_view text, std::string_view old_text,
                         std::string_view new_text) {
    if (old_text.empty() || Same_Text(old_text, new_text)) return std::string(text);
    // The search runs on upper-cased copies, but the output is built from the original text, so
    // the parts between matches keep their case.
    std::string t = Upper_Text(text), u = Upper_Text(old_text);
    std::size_t off = t.find(u);
    if (off == std::string::npos) return std::string(text);
    std::string out;
    std::size_t from = 0;
    for (; off != std::string::npos; off = t.find(u, from)) {
        out.append(text.substr(from, off - from));
        out.append(new_text);
        // Continues in the old text behind the match, so inserted text is not searched again:
        // replacing "a" by "aa" in "aa" gives "aaaa" and ends.
        from = off + u.size();
    }
    out.append(text.substr(from));
    // If the replacement would leave nothing, the original text is returned: replacing "x" by ""
    // in "xx" gives "xx".
    return out.empty() ? std::string(text) : out;
}

std::string Replace_Char(std::string_view text, char32_t old_char, char32_t new_char) {
    if (Is_Empty_Text(text)) return {};
    // A new_char of 0 means removal, and it drops zero characters from the text along with
    // old_char.
    if (new_char == 0)
        return remove_chars_if(text, [&](char32_t c) { return c == old_char || c == 0; });
    return Replace_Char_By_Text(text, old_char, utf8_encode(new_char));
}

std::string Replace_Char_By_Text(std::string_view text, char32_t c, std::string_view sub) {
    if (Is_Empty_Text(text)) return {};
    std::string out;
    out.reserve(text.size());
    for_each_char(text, [&](char32_t ch, std::size_t off, std::size_t n) {
        if (ch == c)
            out.append(sub);
        else
            out.append(text.substr(off, n));
    });
    return out;
}

std::string Remove_Char(std::string_view text, char32_t c) {
    return remove_chars_if(text, [&](char32_t ch) { return ch == c; });
}
std::string Without_Char(std::string_view text, char32_t c) { return Remove_Char(text, c); }
std::string Remove_Spaces(std::string_view text) { return Remove_Char(text, U' '); }
std::string Remove_Commas(std::string_view text) { return Remove_Char(text, U','); }
// Decodes set again for each character of the text, so the cost grows with the product of both
// lengths.
std::string Remove_Chars_In_Set(std::string_view text, std::string_view set) {
    return remove_chars_if(text, [&](char32_t c) { return in_set(c, set); });
}
std::string Remove_Digits(std::string_view text) {
    return remove_chars_if(text, [](char32_t c) { return c >= U'0' && c <= U'9'; });
}
std::string Remove_Control_Chars(std::string_view text) {
    // A character below 32 is a byte below 32 or an overlong three- or four-byte form, whose
    // first byte is 0xE0 or 0xF0: a text without such bytes keeps every character and is not
    // decoded.
    const bool may_hold_control = std::any_of(text.begin(), text.end(), [](char c) {
        // char may be signed; without the cast, bytes from 128 up could be negative and pass as
        // control characters.
        const auto b = static_cast<unsigned char>(c);
        return b < 32 || b == 0xE0 || b == 0xF0;
    });
    // 0xE0 and 0xF0 also begin ordinary characters, so a hit only means that the decoding pass
    // below has to decide.
    if (!may_hold_control) return std::string(text);
    return remove_chars_if(text, [](char32_t c) { return c < 32; });
}

std::string CrLf_To_Space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR LF pair becomes a space; a lone CR or LF stays. Working on bytes is enough, as
        // neither value occurs inside a multi-byte UTF-8 character.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out.push_back(' ');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void Double_To_Single_Quotes(Text_Lines& lines) {
    for (auto& l : lines.items()) l.text = Replace_Char(l.text, U'"', U'\'');
}

// ---- Splitting

Text_Lines Text_To_Strings(std::string_view text) {
    Text_Lines lines;
    lines.set_text(text);
    return lines;
}

// Splits a trimmed text and honours double quotes: a;"b;""c"x;d split at semicolons gives a, then
// b;"c, then d. A blank text gives no lines, and a delimiter at the end adds an empty last line.
void Split_Text_By_Char(std::string_view text, char32_t c, Text_Lines& list) {
    list.clear();
    std::string s = Trim_Text(text);
    if (s.empty()) return;
    std::string delim = utf8_encode(c);
    std::size_t i = 0;
    while (true) {
        std::string part;
        std::size_t k;
        // A quote opens a quoted piece only as its very first byte; after a space or another
        // character it is plain text.
        if (i < s.size() && s[i] == '"') {
            std::size_t j = i + 1;
            while (j < s.size()) {
                if (s[j] != '"') {
                    part.push_back(s[j++]);
                } else if (j + 1 < s.size() && s[j + 1] == '"') {
                    part.push_back('"');
                    j += 2;
                } else {
                    ++j;
                    break;
                }
            }
            // Whatever follows the closing quote up to the delimiter is dropped.
            k = j >= s.size() ? std::string::npos : s.find(delim, j);
        } else {
            k = s.find(delim, i);
            // i can equal s.size() after a trailing delimiter; substr accepts that and gives the
            // empty last piece.
            part = s.substr(i, k == std::string::npos ? std::string::npos : k - i);
        }
        list.add(part);
        if (k == std::string::npos) break;
        i = k + delim.size();
    }
}

Text_Lines Split_By_Char(std::string_view text, char32_t c) {
    Text_Lines list;
    Split_Text_By_Char(text, c, list);
    return list;
}
Text_Lines Split_Semicolon_Text(std::string_view text) { return Split_By_Char(text, U';'); }
Text_Lines Split_Semicolons(std::string_view text) { return Split_Semicolon_Text(text); }
Text_Lines Semicolon_Text_To_List(std::string_view text) { return Split_Semicolon_Text(text); }

void Split_By_Text(std::string_view text, std::string_view sep, Text_Lines& list) {
    list.clear();
    if (Is_Empty_Text(text)) return;
    std::string rest = Trim_Text(text);
    // The count comes from the untrimmed text and includes overlapping matches, so it is only an
    // upper limit. For "a\r\nb\r\n" split at "\r\n" it is 2, but trimming leaves one separator and
    // the search below ends the loop.
    for (int n = Count_Text(text, sep); n > 0; --n) {
        std::size_t off = find_upper(rest, sep);
        if (off == std::string::npos) break;
        list.add(std::string_view(rest).substr(0, off));
        rest.erase(0, off + sep.size());
    }
    // What is left after the last separator is a line too, even if it is empty. With an empty sep
    // the whole trimmed text lands here.
    list.add(rest);
}

void Split_Text_Into(std::string_view text, std::string_view sep, Text_Lines& list) {
    // Quotes matter only for a separator of one character. A longer one is searched for without
    // regard to case or quotes, and an empty one does not split.
    if (utf8_length(sep) == 1)
        Split_Text_By_Char(text, utf8_decode_at(sep, 0), list);
    else
        Split_By_Text(text, sep, list);
}

Text_Lines Split_Text(std::string_view text, std::string_view sep) {
    Text_Lines list;
    Split_Text_Into(text, sep, list);
    return list;
}
Text_Lines Split_Text_By(std::string_view text, std::string_view sep) {
    return Split_Text(text, sep);
}

// Appends to list without clearing it, unlike the split functions that fill a list. Returns 0 when
// lines were added and -1 when there was nothing to add.
int Add_Semicolon_Text(std::string_view text, Text_Lines& list) {
    if (Is_Empty_Text(text)) return -1;
    Text_Lines parts = Split_Semicolon_Text(text);
    if (parts.empty()) return -1;
    for (const auto& p : parts) list.add(p.text);
    return 0;
}

int Split_At_Chars(std::string_view text, std::string_view set, bool keep, Text_Lines& list) {
    list.clear();
    std::string piece;
    for_each_char(text, [&](char32_t c, std::size_t off, std::size_t n) {
        if (!in_set(c, set)) {
            piece.append(text.substr(off, n));
            return;
        }
        // Separators next to each other give no empty pieces. With keep each separator becomes its
        // own line: "a,,b" gives "a", ",", ",", "b", and without keep "a", "b".
        if (!piece.empty()) list.add(piece);
        piece.clear();
        if (keep) list.add(text.substr(off, n));
    });
    if (!piece.empty()) list.add(piece);
    return 0;
}

void Split_Sql_Tokens(std::string_view text, Text_Lines& list) {
    // Blanks are separators that are kept, so "f(a, b)" gives the lines "f", "(", "a", ",", " ",
    // "b", ")". Quotes have no special meaning here.
    Split_At_Chars(text, " #(),:", true, list);
}

// ---- Joining

std::string Join_Strings(const Text_Lines& lines, std::string_view sep) {
    if (lines.count() == 1) return lines[0];
    std::string out;
    bool first = true;
    for (const auto& l : lines) {
        // Empty lines are left out together with their separator: "a", "", "b" joined by ";" gives
        // "a;b", so splitting the result does not bring them back.
        if (l.text.empty()) continue;
        if (!first) out.append(sep);
        out.append(l.text);
        first = false;
    }
    return out;
}
std::string Join_Strings_By(const Text_Lines& lines, std::string_view sep) {
    return Join_Strings(lines, sep);
}
std::string Strings_To_Semicolon_Text(const Text_Lines& lines) { return Join_Strings(lines, ";"); }
std::string List_To_Semicolon_Text(const Text_Lines& lines) { return Join_Strings(lines, ";"); }

// ---- Helpers over lists of lines

bool Add_Unique_Line(Text_Lines& list, std::string_view text) {
    if (list.index_of(text) >= 0) return false;
    list.add(text);
    return true;
}

// An empty list counts as blank.
T_Logic Lines_Are_Blank(const Text_Lines& list) {
    for (const auto& l : list)
        if (!Is_Empty_Text(l.text)) return Logic_False;
    return Logic_True;
}

namespace {

template <typename Fn>
void trim_lines_with(Text_Lines* lines, Fn trim) {
    if (!lines) return;
    // Runs backwards, because deleting a line moves only the lines behind it, and those are
    // already done.
    for (int i = lines->count() - 1; i >= 0; --i) {
        std::string t = trim((*lines)[i]);
        if (t.empty())
            lines->delete_line(i);
        else
            lines->set_line(i, t);
    }
}

}  // namespace

void Trim_Lines(Text_Lines* lines) {
    trim_lines_with(lines, [](std::string_view s) { return Trim_Text(s); });
}
void Trim_Upper_Lines(Text_Lines* list) {
    trim_lines_with(list, [](std::string_view s) { return Trim_Upper(s); });
}

// Cuts lines off the end or adds empty ones there; a negative n empties the list.
void Set_Strings_Count(Text_Lines& lines, int n) {
    if (n < 0) n = 0;
    lines.items().resize(static_cast<std::size_t>(n));
}

// Keeps the last of several lines that differ only in case: "a", "b", "A" becomes "b", "A". Going
// backwards also keeps the index valid after a deletion.
void Remove_Duplicate_Lines(Text_Lines& list) {
    std::unordered_set<std::string> later;
    for (int i = list.count() - 1; i >= 0; --i)
        if (!later.insert(Upper_Text(list[i])).second) list.delete_line(i);
}

int Index_Of_Text(std::string_view text, const Text_Lines& list) { return list.index_of(text); }

int Find_Line_Containing(std::string_view sub, const Text_Lines& lines, int from, int to) {
    if (from < 0) from = 0;
    // A negative or too large to means the last line. For an empty list it becomes -1, so the loop
    // does not run and the result is -1.
    if (to < 0 || to >= lines.count()) to = lines.count() - 1;
    for (int i = from; i <= to; ++i)
        if (Pos_Text(sub, lines[i]) > 0) return i;
    return -1;
}
int Line_Containing(std::string_view sub, const Text_Lines& lines) {
    return Find_Line_Containing(sub, lines, 0, -1);
}

namespace {

// Inserts the lines [first, last) before index (clamped to 0 .. count).
template <typename It>
void Insert_Lines(Text_Lines& list, It first, It last, int index) {
    auto& items = list.items();
    // The sign is tested before the cast, since a negative index would otherwise become huge and
    // insert at the end instead of the front.
    std::size_t at = index < 0 ? 0 : static_cast<std::size_t>(index);
    if (at > items.size()) at = items.size();
    items.insert(items.begin() + static_cast<long>(at), first, last);
}

}  // namespace

void Insert_Strings(Text_Lines& list, const Text_Lines& other, int index) {
    if (&other != &list) return Insert_Lines(list, other.begin(), other.end(), index);
    // vector::insert must not be given iterators into the vector it changes, so a list inserted
    // into itself goes through a copy.
    const std::vector<Text_Line> added = other.items();  // the list itself: copied first
    Insert_Lines(list, added.begin(), added.end(), index);
}

void Insert_Strings(Text_Lines& list, Text_Lines&& other, int index) {
    // The cast selects the copying overload, which handles a list inserted into itself; moving
    // lines within the same vector would break the insert.
    if (&other == &list) return Insert_Strings(list, static_cast<const Text_Lines&>(other), index);
    // Moves the lines' contents, so other keeps its number of lines but their texts can no longer
    // be relied on.
    Insert_Lines(list, std::make_move_iterator(other.items().begin()),
                 std::make_move_iterator(other.items().end()), index);
}

}  // namespace qzv
