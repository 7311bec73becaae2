// Text tests, trimming and characters.
#include "core/text_basics.h"

#include <algorithm>

#include "core/utf8.h"

namespace qzv {

// Tests, trims, compares and converts short texts and single characters. Two notions of emptiness
// run through it: an empty text holds nothing but the blanks of Is_Trim_Char, while an empty value
// may also be made of zeros and separators, like "00/00/0000"; the value comparisons build on the
// second. Case changes touch only the bytes a to z, whereas counting, padding and name tests go by
// UTF-8 characters. Yes-or-no answers come either as bool or as T_Logic, and the small converters
// lead from one to the other.
bool Is_Trim_Char(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trim_Left(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && Is_Trim_Char(text[i])) ++i;
    // A text of blanks alone leaves i at the size, which substr accepts and answers with an empty
    // text.
    return std::string(text.substr(i));
}

std::string Trim_Right(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && Is_Trim_Char(text[n - 1])) --n;
    return std::string(text.substr(0, n));
}

// The right end is cut first and bounds the left scan, so blanks alone end with b and e both 0.
// For "  ab " e becomes 4 and b 2, giving "ab". The result points into the caller's text and must
// not outlive it.
std::string_view Trim_View(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (e > 0 && Is_Trim_Char(text[e - 1])) --e;
    while (b < e && Is_Trim_Char(text[b])) ++b;
    return text.substr(b, e - b);
}

std::string Trim_Text(std::string_view text) { return std::string(Trim_View(text)); }

std::string Upper_Text(std::string_view text) {
    std::string s(text);
    Upper_Text_In_Place(s);
    return s;
}

// Bytes of multi-byte UTF-8 characters lie outside a to z, so they pass unchanged and the length
// stays the same. Accented and other non-Latin letters keep their case.
void Upper_Text_In_Place(std::string& text) {
    // Every byte is written (unchanged unless a to z), so that the compiler can work on many
    // bytes at once.
    for (char& c : text) c = static_cast<char>(c - (c >= 'a' && c <= 'z' ? 'a' - 'A' : 0));
}

std::string Trim_Upper(std::string_view text) { return Upper_Text(Trim_Text(text)); }
std::string Trim_Upper_Text(std::string_view text) { return Trim_Upper(text); }

// Removes whole copies of c, which may be longer than one byte: "000120" without "0" is "120", and
// "ababa" without "ab" is "a".
std::string Trim_Left_Char(std::string_view text, std::string_view c) {
    // An empty c would match at each step without moving i, and the loop would never end.
    if (c.empty()) return std::string(text);
    std::size_t i = 0;
    while (i + c.size() <= text.size() && text.substr(i, c.size()) == c) i += c.size();
    return std::string(text.substr(i));
}

std::string First_Char_Text(std::string_view text) {
    std::string t = Trim_Text(text);
    if (t.empty()) return t;
    // Cuts by the size of the first UTF-8 character, so a letter of several bytes comes back
    // whole.
    return t.substr(0, utf8_char_size(t, 0));
}

bool Is_Empty_Text(std::string_view text) {
    return std::all_of(text.begin(), text.end(), Is_Trim_Char);
}
bool Is_Not_Empty_Text(std::string_view text) { return !Is_Empty_Text(text); }
T_Logic Is_Empty_Text_Logic(std::string_view text) { return Bool_To_Logic(Is_Empty_Text(text)); }

namespace {

// Zero is left out on purpose of the value test: it counts as a filler, so "000" holds no code
// byte while "010" does.
bool is_code_byte(char c) {
    return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool is_zero_filler(char c) {
    return c == ' ' || c == '-' || c == '.' || c == '/' || c == '0' || c == '\\';
}

}  // namespace

// "0.00" and "00/00/0000" are empty values, "10.0" is not because of its 1. A character in neither
// group, such as ":" or a non-Latin letter, also makes the value count as filled.
T_Logic Is_Empty_Value_Logic(std::string_view text) {
    std::string t = Trim_Text(text);
    if (t.empty()) return Logic_True;
    // A shortcut: code bytes are never fillers, so the test below would answer the same after a
    // longer scan.
    if (std::any_of(t.begin(), t.end(), is_code_byte)) return Logic_False;
    return Bool_To_Logic(std::all_of(t.begin(), t.end(), is_zero_filler));
}

bool Is_Empty_Value(std::string_view text) { return Is_Empty_Value_Logic(text) == Logic_True; }
bool Is_Not_Empty_Value(std::string_view text) { return !Is_Empty_Value(text); }

// Blank text returns as it came, but a zero value such as "0" turns into an empty text. The two
// tests must keep this order, since blank text is an empty value as well.
std::string Upper_Value_Text(std::string_view text) {
    if (Is_Empty_Text(text)) return std::string(text);
    if (Is_Empty_Value(text)) return {};
    return Upper_Text(text);
}

// Equal after Upper_Text, compared in place: it runs for every name lookup.
bool Same_Text(std::string_view a, std::string_view b) {
    // Changing case never changes the length, so unequal sizes settle it; the loop also relies on
    // this to index b.
    if (a.size() != b.size()) return false;
    // Has to map the same bytes as Upper_Text_In_Place, or names would compare differently from
    // their upper-case forms.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

// "0" equals "00/00/0000" and the empty text, since both sides become empty. Blanks are not
// trimmed, so " " differs from "0" and "a" from "a ".
bool Same_Value_Text(std::string_view a, std::string_view b) {
    return Upper_Value_Text(a) == Upper_Value_Text(b);
}
bool Values_Equal(std::string_view a, std::string_view b) { return Same_Value_Text(a, b); }
bool Values_Differ(std::string_view a, std::string_view b) { return !Values_Equal(a, b); }

std::string Text_Or_Default(std::string_view text, std::string_view default_text) {
    return std::string(Is_Empty_Text(text) ? default_text : text);
}
// Takes its arguments in the opposite order to Text_Or_Default, the default first.
std::string Non_Empty_Text(std::string_view default_text, std::string_view text) {
    return Text_Or_Default(text, default_text);
}
// With the flag set, even a blank text is taken; without it, blank text gives way to the default.
std::string Choose_Text(std::string_view default_text, std::string_view text, bool flag) {
    return flag ? std::string(text) : Non_Empty_Text(default_text, text);
}

bool Has_Code_Char(std::string_view text) {
    std::string t = Trim_Text(text);
    return std::any_of(t.begin(), t.end(), is_code_byte);
}
bool Has_No_Code_Char(std::string_view text) { return !Has_Code_Char(text); }

namespace {

// Compares code points, so a character of several bytes matches only as a whole. The callback
// cannot stop the walk, hence the flag that stays set once found.
bool set_holds(std::string_view set, char32_t cp) {
    bool found = false;
    for_each_char(set, [&](char32_t c, std::size_t, std::size_t) { found = found || c == cp; });
    return found;
}

}  // namespace

// Blanks at the ends are trimmed away first, so a blank in the set can match only inside the text.
// Empty text gives false, here and in Has_Char_Not_In_Set.
bool Has_Char_In_Set(std::string_view text, std::string_view set) {
    bool found = false;
    for_each_char(Trim_Text(text), [&](char32_t c, std::size_t, std::size_t) {
        found = found || set_holds(set, c);
    });
    return found;
}

bool Has_Char_Not_In_Set(std::string_view text, std::string_view set) {
    bool found = false;
    for_each_char(Trim_Text(text), [&](char32_t c, std::size_t, std::size_t) {
        found = found || !set_holds(set, c);
    });
    return found;
}

T_Logic Bool_To_Logic(bool b) { return b ? Logic_True : Logic_False; }
T_Logic Boolean_To_Logic(bool b) { return Bool_To_Logic(b); }
std::string Bool_To_Logic_Text(bool b) { return b ? "1" : "0"; }
bool Logic_To_Bool(T_Logic c) { return c == Logic_True; }
bool Logic_To_Boolean(T_Logic c) { return Logic_To_Bool(c); }
std::string Char_To_Text(char c) { return std::string(1, c); }
T_Logic Num_To_Logic(long double x) { return Bool_To_Logic(x != 0); }
T_Logic Number_To_Logic(long double x) { return Num_To_Logic(x); }
// Anything but Logic_False counts as 1, while Logic_To_Bool accepts only Logic_True. The two agree
// for '0' and '1' but part for other values.
long double Logic_To_Num(T_Logic c) { return c == Logic_False ? 0 : 1; }
long double Logic_To_Number(T_Logic c) { return Logic_To_Num(c); }
bool Int_To_Bool(int n) { return n != 0; }
std::string Text_As_Date(std::string_view text) { return std::string(text); }
std::string Date_As_Text(std::string_view text) { return std::string(text); }

// Compares as text, not as a number: "1" and "00" are true, "0" is false, and so are "-1" and "
// 1", because "-" and the blank sort before "0".
bool Is_True_Text(std::string_view text) { return !Is_Empty_Text(text) && text > "0"; }
T_Logic Text_To_Logic(std::string_view text) { return Bool_To_Logic(Is_True_Text(text)); }
T_Logic Not_Logic(T_Logic c) { return c == Logic_True ? Logic_False : Logic_True; }
T_Logic Logic_And(T_Logic a, T_Logic b) {
    return Bool_To_Logic(a == Logic_True && b == Logic_True);
}
// False needs both sides to be exactly Logic_False, whereas Logic_And needs both to be exactly
// Logic_True.
T_Logic Logic_Or(T_Logic a, T_Logic b) {
    return (a == Logic_False && b == Logic_False) ? Logic_False : Logic_True;
}
bool Is_Ok(int code) { return code == 0; }
bool Is_Ok_Result(int code) { return code == 0; }
bool Is_Error(int code) { return code != 0; }
T_Logic Ok_Logic(int code) { return Bool_To_Logic(code == 0); }
int Logic_To_Error(T_Logic c) { return c == Logic_False ? -1 : 0; }
bool Is_Greater(int a, int b) { return a > b; }
bool Is_Positive(int n) { return n > 0; }
bool Is_Not_Positive(int n) { return n <= 0; }
// For indexes that start at 0. Positions that start at 1 and use 0 for nothing found belong to
// Is_Pos_Found.
bool Is_Found(int i) { return i >= 0; }
bool Is_Found_Index(int i) { return i >= 0; }
bool Is_Not_Found(int i) { return i < 0; }
bool Is_Not_Found_Index(int i) { return i < 0; }
bool Is_Pos_Found(int p) { return p > 0; }
bool Is_Pos_Not_Found(int p) { return p <= 0; }

int Char_To_Code(char32_t c) { return static_cast<int>(c); }
std::string Code_To_Char(int n) { return utf8_encode(static_cast<char32_t>(n)); }
std::string Num_To_Char(int n) { return Code_To_Char(n); }
// 0 gives "A" and 25 gives "Z"; larger numbers run on into the characters after Z.
std::string Letter_Of_Index(int n) { return Code_To_Char('A' + n); }

// Meant for a single character, as the comparison goes by text order: "abc" lies between "a" and
// "z", but "za" comes after "z". Is_Digit_Text compares the same way.
bool Is_Latin_Letter(std::string_view text) {
    return (text >= "a" && text <= "z") || (text >= "A" && text <= "Z");
}
bool Is_Digit_Text(std::string_view text) { return text >= "0" && text <= "9"; }
bool Is_Digit_Char(char32_t c) { return c >= '0' && c <= '9'; }
// Code points from 128 up all count as letters, which lets names in non-Latin scripts pass the
// name tests below.
bool Is_Letter_Char(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 128;
}
bool Is_Name_Char(char32_t c) { return Is_Letter_Char(c) || Is_Digit_Char(c) || c == '_'; }

// Empty text passes, and so does a leading digit. This is wider than the rule for SQL identifiers,
// which takes ASCII letters only and no digit in front.
bool Is_Name_Text(std::string_view text) {
    bool all = true;
    for_each_char(text,
                  [&](char32_t c, std::size_t, std::size_t) { all = all && Is_Name_Char(c); });
    return all;
}

// Counts characters, not bytes: "ab-c" gives 2. Once running turns false, later name characters no
// longer count.
int Leading_Name_Length(std::string_view text) {
    int n = 0;
    bool running = true;
    for_each_char(text, [&](char32_t c, std::size_t, std::size_t) {
        running = running && Is_Name_Char(c);
        if (running) ++n;
    });
    return n;
}

// A zero-based character index: "ab-c" gives 2. The empty text gives -1, since both lengths are 0.
int Non_Name_Char_Index(std::string_view text) {
    int n = Leading_Name_Length(text);
    return n == static_cast<int>(utf8_length(text)) ? -1 : n;
}

// Unlike Non_Name_Char_Index this counts from 1: "12a" gives 3, and digits alone give -1.
int First_Non_Digit_Pos(std::string_view text) {
    int pos = 0, found = -1;
    for_each_char(text, [&](char32_t c, std::size_t, std::size_t) {
        ++pos;
        if (found < 0 && !Is_Digit_Char(c)) found = pos;
    });
    return found;
}

std::string Make_Name_Text(std::string_view text, char c) {
    char fill = c == '\0' ? '_' : c;
    std::string out;
    // Enough for the whole result, because a replaced character becomes a single byte: "a b/c"
    // turns into "a_b_c".
    out.reserve(text.size());
    for_each_char(text, [&](char32_t cp, std::size_t at, std::size_t n) {
        if (Is_Name_Char(cp))
            out.append(text.substr(at, n));
        else
            out += fill;
    });
    return out;
}

std::string To_Name_Text(std::string_view text) { return Make_Name_Text(text, '_'); }
std::string Copy_Name_Text(std::string_view text) { return std::string(text); }

T_Logic Is_Date_Separator(std::string_view text) {
    return Bool_To_Logic(text == "-" || text == "\\" || text == "/");
}

bool Ends_With_Wildcard(std::string_view text) {
    return !text.empty() && (text.back() == '#' || text.back() == '%');
}

// Needs a letter, a digit and something else: "abc1" fails and "abc1!" passes. A blank inside the
// text counts as something else, blanks at its ends do not.
T_Logic Is_Complex_Text(std::string_view text) {
    bool letter = false, digit = false, other = false;
    for_each_char(Trim_Text(text), [&](char32_t c, std::size_t, std::size_t) {
        if (Is_Letter_Char(c))
            letter = true;
        else if (Is_Digit_Char(c))
            digit = true;
        else
            other = true;
    });
    return Bool_To_Logic(letter && digit && other);
}

// Length is tested first, so a password that is both too short and too plain reports -1076. A
// min_length of 0 or less turns the length rule off, and length counts characters, including
// blanks at the ends.
int Check_Password_Text(std::string_view password, int min_length, T_Logic complex) {
    if (min_length > 0 && static_cast<int>(utf8_length(password)) < min_length) return -1076;
    if (complex == Logic_True && Is_Complex_Text(password) == Logic_False) return -1077;
    return 0;
}

std::string Pad_Left(std::string_view text, std::string_view c, int width) {
    int missing = width - static_cast<int>(utf8_length(text));
    // Text already wide enough comes back whole, never cut. The width counts characters, so c
    // should be a single one: "7" padded with "0" to 2 is "07".
    if (missing <= 0 || c.empty()) return std::string(text);
    return Repeat_Char(c, missing) + std::string(text);
}

std::string Pad_Right(std::string_view text, std::string_view c, int width) {
    int missing = width - static_cast<int>(utf8_length(text));
    if (missing <= 0 || c.empty()) return std::string(text);
    return std::string(text) + Repeat_Char(c, missing);
}

std::string Repeat_Char(std::string_view c, int n) { return Repeat_Text(c, n); }

std::string Repeat_Text(std::string_view text, int n) {
    std::string out;
    // A negative n has to stop here: converted to size_t it would ask reserve for an enormous
    // size.
    if (n <= 0 || text.empty()) return out;
    out.reserve(text.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.append(text);
    return out;
}

std::string String_Of_Char(char c, int n) {
    // A zero character asks for n characters of no particular value: blanks serve.
    return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), c == '\0' ? ' ' : c);
}

t_char_array Text_To_Bytes(std::string_view text) { return t_char_array(text); }
std::string Bytes_To_Text(const t_char_array& bytes) { return bytes; }
void Bytes_Set_Length(t_char_array& bytes, std::size_t length) { bytes.resize(length, '\0'); }
// Overwrites in place and keeps the bytes after the text. Putting "xy" at offset 4 of "ab" gives
// six bytes, with two zero bytes between "ab" and "xy".
void Bytes_Put_Text(t_char_array& bytes, std::size_t offset, std::string_view text) {
    // Growing comes first because replace throws when the offset lies past the end. The growth may
    // move the buffer, so text must not be a view into bytes.
    if (bytes.size() < offset + text.size()) bytes.resize(offset + text.size(), '\0');
    bytes.replace(offset, text.size(), text);
}
// Drops zero bytes inside the text as well as at its end, so offsets used with Bytes_Put_Text no
// longer hold afterwards.
void Bytes_Drop_Zeros(t_char_array& bytes) { std::erase(bytes, '\0'); }

}  // namespace qzv
