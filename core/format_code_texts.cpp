// Code texts under a format: normalising typed codes, levels and fathers, net texts and search
// patterns, emptiness and equality of codes.
#include "core/format_code_texts.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/code_text_chars_p.h"
#include "core/numbers.h"
#include "core/system_params.h"

namespace qzv {

using code_chars::Char_Count;
using code_chars::Chars;
using code_chars::To_Chars;
using code_chars::To_Text;

namespace {

// The first n characters of a text (the whole text when shorter).
std::string Head(const Chars& chars, int n) {
    // Clamping lets callers pass a level length beyond the text, or a negative one, without substr
    // throwing.
    n = std::clamp(n, 0, static_cast<int>(chars.size()));
    return To_Text(chars.substr(0, static_cast<std::size_t>(n)));
}

// The character after c in code order; with nine_to_a, '9' is followed by 'A'.
char32_t Next_Code_Char(char32_t c, bool nine_to_a) {
    // Apart from the '9' case this is the next code point, so there is no wrap-around and no carry
    // into the character before.
    return nine_to_a && c == U'9' ? U'A' : c + 1;
}

// Replaces the last character of the first n characters by its next code value.
std::string Step_Head(std::string_view code, int n, bool nine_to_a) {
    // Characters rather than bytes are counted, so a multi-byte letter is one position. Everything
    // after position n stays: "0100" with n = 2 gives "0200".
    Chars chars = To_Chars(code);
    // A code shorter than n has its own last character stepped; an empty code or n of 0 comes back
    // unchanged.
    n = std::min(n, static_cast<int>(chars.size()));
    if (n <= 0) return std::string(code);
    chars[static_cast<std::size_t>(n - 1)] =
        Next_Code_Char(chars[static_cast<std::size_t>(n - 1)], nine_to_a);
    return To_Text(chars);
}

}  // namespace

// A blank mask must be ruled out first, because all_of answers true for an empty range. The test
// then reads the untrimmed mask, so "999 " with a trailing blank is not numeric.
T_Logic Is_Numeric_Mask(std::string_view mask) {
    if (Trim_Right(mask).empty()) return Logic_False;
    return Bool_To_Logic(std::all_of(mask.begin(), mask.end(), [](char c) { return c == '9'; }));
}

// ---- normalising ----

std::string O_Format_Base::Adjust_Format_Text(std::string_view text) {
    return Adjust_Text(text, true);
}

// Answers the adjusted form of the empty text, kept until f_settings_changes moves. The reference
// is to the member itself, so a later call that recomputes changes the text behind it.
const std::string& O_Format_Base::Empty_Format_Text() {
    // With segments or a prefix format the result also rests on other objects, whose changes this
    // format's counter is not relied on to show, so the kept text is not used and each call
    // computes anew.
    const bool depends_on_others = FSegments->Count() > 0 || Prefix_Format() != nullptr;
    if (depends_on_others || f_empty_text_at != f_settings_changes) {
        f_empty_text = Adjust_Format_Text("");
        // Read after the computation, which may itself take the mask's length as the length.
        f_empty_text_at = f_settings_changes;
    }
    return f_empty_text;
}

// Brings a typed code to its stored form: fills it up to the mask, writes the mask's literals,
// then adds prefix and postfix if it is still short. `dictionary_rules` turns on three extra
// steps: leaving the text alone when Leaves_Texts_Unchanged says so, trimming under zero padding,
// and clearing an empty value. O_DLL_Dict_Format runs without them.
std::string O_Format_Base::Adjust_Text(std::string_view text, bool dictionary_rules) {
    const int segments = FSegments->Count();
    if (segments > 1) {
        // With two or more segments an empty code has one fixed form, built from the segments;
        // returning it here keeps the mask and prefix steps from altering it. Other texts go on
        // below.
        std::string empty_text = Segments_Empty_Text();
        if (Is_Empty_Text(text) || text == empty_text) return empty_text;
    }
    if (dictionary_rules && Leaves_Texts_Unchanged()) return std::string(text);
    std::string source(text);
    if (dictionary_rules && F_Pad_Zero == Logic_True) source = Trim_Text(source);

    const std::string mask = Absolute_Edit_Format();
    std::string w = Trim_Right(source);
    // An empty value is dropped so that the mask fills all positions afresh instead of keeping
    // what was typed.
    if (dictionary_rules && !Is_Empty_Text(mask) && Is_Empty_Value(w)) w.clear();

    const Chars m = To_Chars(mask);
    Chars chars = To_Chars(w);
    // Filling and literals apply only to a text no longer than the mask; a longer one skips both,
    // and `missing` can't wrap below zero.
    if (chars.size() <= m.size()) {
        const std::size_t missing = m.size() - chars.size();
        if (Is_Numeric_Mask(mask) == Logic_True) {
            // Levels are read from the left, so a code with several levels gets its zeros on the
            // right, as empty lower levels: "12" under "9999" becomes "1200". A code with one
            // level is a plain number and becomes "0012".
            if (Max_levels() > 1)
                chars.append(missing, U'0');
            else
                chars.insert(0, missing, U'0');
        } else {
            chars.append(missing, U' ');
            // Literals are written by position, over whatever stands there, not inserted. "12"
            // under "99-99" is first widened with three blanks, then becomes "12-00". A 'c'
            // position keeps its character, blank or not.
            for (std::size_t i = 0; i < m.size(); ++i) {
                const char32_t mc = m[i];
                if (mc == U'9') {
                    if (chars[i] == U' ') chars[i] = U'0';
                } else if (mc != U'c') {
                    chars[i] = mc;
                }
            }
        }
        w = To_Text(chars);
    }
    // Drops the blanks appended for unfilled 'c' positions. A format with segments keeps them,
    // since Data2Segments cuts by fixed widths.
    if (segments == 0) w = Trim_Right(w);
    // Prefix and postfix go on only while the text is shorter than the net length, so a
    // full-length code is not given them a second time. The trim is repeated because the postfix
    // may end in blanks.
    if (Char_Count(w) < Net_Length()) w = F_Prefix + w + F_Postfix;
    if (segments == 0) w = Trim_Right(w);
    return w;
}

// ---- levels ----

int O_Format_Base::Get_Level(std::string_view code) const {
    // Searches from the deepest level up and answers the first level holding a character that is
    // not filler: a blank, or also '0' under zero padding. With two levels of width 2, "0103" is
    // level 2 and "0100" level 1. A code of filler alone, or an empty one, counts as level 1.
    const Chars chars = To_Chars(code);
    const int n = static_cast<int>(chars.size());
    const bool pad = F_Pad_Zero == Logic_True;
    for (int level = std::min(Max_levels(), Max_Format_Level); level >= 1; --level) {
        // Positions count from 1. Level_Length runs through the end of a level, so the next one
        // starts one further, or two when a separator character stands between; otherwise the
        // separator would pass for content.
        const int start = level == 1 ? 1 : Level_Length(level - 1) + (FSeparator.empty() ? 1 : 2);
        const int end = std::min(Level_Length(level), n);
        for (int p = start; p <= end; ++p) {
            const char32_t c = chars[static_cast<std::size_t>(p - 1)];
            if (c != U' ' && !(pad && c == U'0')) return level;
        }
    }
    return 1;
}

std::string O_Format_Base::Level_Text(std::string_view code, int level) const {
    return Level_Text_Of(code, level, true);
}

// Gives the code's ancestor at `level`. With `check_blank`, blank codes and formats of a single
// level return the code as it is; without it they are cut and padded like the rest.
std::string O_Format_Base::Level_Text_Of(std::string_view code, int level, bool check_blank) const {
    if (check_blank && (Is_Empty_Text(code) || Max_levels() <= 1)) return std::string(code);
    const bool pad = F_Pad_Zero == Logic_True;
    Chars chars = To_Chars(code);
    if (!FSeparator.empty()) {
        const char32_t separator = To_Chars(FSeparator).front();
        const int end = std::min(Length(), static_cast<int>(chars.size()));
        // With a separator the text keeps its length and separators, and only the lower levels are
        // emptied: "01-03-05" at level 1 becomes "01-00-00" under zero padding.
        for (int p = Level_Length(level) + 1; p <= end; ++p) {
            char32_t& c = chars[static_cast<std::size_t>(p - 1)];
            if (c != separator) c = pad ? U'0' : U' ';
        }
        return To_Text(chars);
    }
    // Without a separator the lower levels are cut off, and only zero padding restores the full
    // width: "010305" at level 1 gives "010000", or just "01" without padding.
    std::string head = Head(chars, Level_Length(level));
    if (pad) head = Pad_Right(head, "0", Level_Length(Max_levels()));
    return head;
}

std::string O_Format_Base::Get_Levels_Net_Text(std::string_view code) const {
    return Head(To_Chars(code), Level_Length(Get_Level(code)));
}

// True for a direct son only: the levels must differ by exactly one. The texts are compared as
// they stand, so `father` must have the form Level_Text gives, such as "010000" for "010300".
T_Logic O_Format_Base::Is_Father(std::string_view father, std::string_view son) const {
    const int level = Get_Level(father);
    return Bool_To_Logic(Level_Text(son, level) == father && Get_Level(son) == level + 1);
}

// Both sides are reduced to net texts, so trailing filler doesn't matter. Equal levels are
// accepted, which makes a code its own ancestor.
T_Logic O_Format_Base::Is_Ancestor(std::string_view father, std::string_view son) const {
    const int lf = Get_Level(father);
    const int ls = Get_Level(son);
    return Bool_To_Logic(
        Get_Net_Text(Level_Text(father, lf)) == Get_Net_Text(Level_Text(son, lf)) && ls >= lf);
}

std::string O_Format_Base::Next_ID_At_Same_Level(std::string_view code) const {
    return Next_ID_Of(code, true);
}

// Steps the last character of the code's own level: "0100" gives "0200", and "0109" gives "010A"
// because '9' moves on to 'A'.
std::string O_Format_Base::Next_ID_Of(std::string_view code, bool check_blank) const {
    if (check_blank && Is_Empty_Text(code)) return std::string(code);
    return Step_Head(code, Level_Length(Get_Level(code)), true);
}

std::string O_Format_Base::First_Son(std::string_view code) const {
    return First_Son_Of(code, true);
}

// Steps the last position of the level below: "0100" gives "0101". The code must already reach
// that far; a bare "01" would have its own last character stepped. At the deepest level there is
// no level below, so the code itself is stepped.
std::string O_Format_Base::First_Son_Of(std::string_view code, bool check_blank) const {
    if (check_blank && Is_Empty_Text(code)) return std::string(code);
    const int level = Get_Level(code);
    const int head = level < Max_levels() ? Level_Length(level + 1) : Level_Length(level);
    return Step_Head(code, head, false);
}

// ---- net texts ----

std::string O_Format_Base::Get_Format_Net_Text(std::string_view code) const {
    const std::string text = Trim_Text(code);
    const bool pad = F_Pad_Zero == Logic_True;
    if (FEdit_Format.empty()) {
        if (!pad) return text;
        // Under zero padding without a mask, trailing zeros are filler: "1200" gives "12", and a
        // code of zeros alone gives the empty text.
        std::size_t end = text.find_last_not_of("0 \t\r\n");
        return end == std::string::npos ? std::string() : text.substr(0, end + 1);
    }
    return Masked_Net_Text(text);
}

std::string O_Format_Base::Masked_Net_Text(std::string_view text) const {
    // From the last position down, a position is passed over when the mask there is a blank,
    // '0', '9' or 'c' (under zero padding also '-' or '/'), or when the code holds the mask's own
    // literal. The net text is the head up to the first position not passed over; a code passed
    // over entirely stays whole, and a code shorter than the length has none.
    const Chars chars = To_Chars(text);
    const Chars mask = To_Chars(FEdit_Format);
    const bool pad = F_Pad_Zero == Logic_True;
    int i = Length();
    if (static_cast<int>(chars.size()) < i) return {};
    for (; i >= 1; --i) {
        const char32_t c = chars[static_cast<std::size_t>(i - 1)];
        // Positions beyond the mask count as 'c' and so are passed over.
        const char32_t m =
            i <= static_cast<int>(mask.size()) ? mask[static_cast<std::size_t>(i - 1)] : U'c';
        const bool open =
            m == U' ' || m == U'0' || m == U'9' || m == U'c' || (pad && (m == U'-' || m == U'/'));
        // Only a character that differs from a literal stops the walk: "12/34" under "99-99" gives
        // "12/", while under zero padding the '-' position is open too and the code stays whole.
        if (!open && c != m) break;
    }
    return i == 0 ? std::string(text) : Head(chars, i);
}

std::string O_Format_Base::Get_Segments_Search_Net_Text(std::string_view code) const {
    std::string text(code);
    // Zeros, blanks and separator signs are stripped together from the end, so "01-20-00" gives
    // "01-2", losing the zero of 20 as well. A text of these characters alone is returned whole.
    std::size_t end = text.find_last_not_of("0 -\\/");
    if (end == std::string::npos) return text;
    return text.substr(0, end + 1);
}

// Levels take precedence over segments, and segments over the mask. Without any of them the code
// is returned untouched, even under zero padding, whereas Get_Search_Net_Text would strip its
// trailing zeros.
std::string O_Format_Base::Get_Net_Text(std::string_view code) const {
    if (Max_levels() >= 2) return Get_Levels_Net_Text(code);
    if (Segments().Count() > 0) return Get_Segments_Net_Text(code);
    if (!FEdit_Format.empty()) return Get_Format_Net_Text(code);
    return std::string(code);
}

std::string O_Format_Base::Get_Search_Net_Text(std::string_view code) const {
    if (Max_levels() >= 2) return Get_Levels_Net_Text(code);
    if (Segments().Count() == 0) return Get_Format_Net_Text(code);
    return Get_Segments_Search_Net_Text(code);
}

// ---- search patterns ----

std::string O_Format_Base::Get_Search_Text(std::string_view code) {
    return Search_Text_Of(code, true);
}

// Builds a LIKE pattern: unfilled positions become '_', and a code shorter than the format ends in
// '%'. Under "9999" with length 4, "1204" gives "12_4" and "12" gives "12%".
std::string O_Format_Base::Search_Text_Of(std::string_view code, bool keep_typed) {
    const Chars mask = To_Chars(Get_Edit_Format());
    const Chars typed = To_Chars(code);
    const int length = Length();
    const std::size_t masked =
        std::min({static_cast<std::size_t>(std::max(length, 0)), mask.size(), typed.size()});
    Chars pattern = typed;
    for (std::size_t i = 0; i < masked; ++i) {
        const char32_t c = typed[i];
        // A blank is open under every mask character, a '0' only under '9', so a zero typed at a
        // 'c' position is searched literally.
        if (c == U' ' || (c == U'0' && mask[i] == U'9')) pattern[i] = U'_';
    }
    // Characters typed beyond the mask's reach stay as typed.
    std::string result = To_Text(pattern);
    if (keep_typed && Is_Empty_Text(result)) result = std::string(code);
    if (static_cast<int>(typed.size()) < length) result += "%";
    return result;
}

// ---- emptiness and equality ----

T_Logic O_Format_Base::empty_str(std::string_view code) const {
    const std::string text = Trim_Text(code);
    if (text.empty()) return Logic_True;
    // What counts as empty depends on the data type: a text of zeros, a number equal to 0, a date
    // without a digit from 1 to 9, exactly "00:00:00" for a time ("00:00" is not empty), a false
    // logic value. For other types only a blank text is empty.
    switch (Code_Data_Type()) {
        case IS_TEXT:
            if (Max_levels() >= 2 || F_Pad_Zero == Logic_True)
                return Bool_To_Logic(Has_No_Code_Char(text));
            return Bool_To_Logic(Is_Empty_Text(Remove_Char(text, U'0')));
        case IS_NUMBER:
            return Bool_To_Logic(Text_To_Num(text) == 0);
        case IS_DATE:
            return Bool_To_Logic(text.find_first_of("123456789") == std::string::npos);
        case IS_TIME:
            return Bool_To_Logic(text == "00:00:00");
        case IS_LOGIC:
            return Bool_To_Logic(Text_To_Logic(text) == Logic_False);
        default:
            return Logic_False;
    }
}

bool O_Format_Base::is_equal(std::string_view code1, std::string_view code2) const {
    if (code1 == code2) return true;
    switch (Code_Data_Type()) {
        case IS_TEXT:
        case IS_UNKNOWN:
            // Differing texts are equal only under zero padding and when both are empty, such as a
            // code of zeros and a blank one.
            return F_Pad_Zero == Logic_True && empty_text(code1) && empty_text(code2);
        case IS_NUMBER:
            return Text_To_Num(code1) == Text_To_Num(code2);
        case IS_LOGIC:
            return Text_To_Logic(code1) == Text_To_Logic(code2);
        default:
            return false;
    }
}

// ---- separators and parts ----

std::string O_Format_Base::Get_text_without_separator(std::string_view code) const {
    // Only the separator's first character is removed, but wherever it occurs in the code.
    if (Max_levels() < 2 || Is_Empty_Text(FSeparator)) return std::string(code);
    return Remove_Char(code, To_Chars(FSeparator).front());
}

// Appends one part per level, cut by width after the separators are gone, so codes with and
// without them split alike. Levels the code doesn't reach still add a part, empty or all zeros
// under padding. The list is not cleared first.
void O_Format_Base::text_levels2stringlist(std::string_view code, Text_Lines& list) const {
    const bool pad = F_Pad_Zero == Logic_True;
    if (Max_levels() <= 1) {
        list.add(pad ? Pad_Left(code, "0", Length()) : std::string(code));
        return;
    }
    const Chars chars = To_Chars(Get_text_without_separator(code));
    std::size_t pos = 0;
    for (int level = 1; level <= Max_levels(); ++level) {
        const int width = Level_Width(level);
        std::string part =
            pos < chars.size() ? To_Text(chars.substr(pos, static_cast<std::size_t>(width))) : "";
        pos += static_cast<std::size_t>(width);
        list.add(pad ? Pad_Left(part, "0", width) : part);
    }
}

// Unlike text_levels2stringlist, this requires the separators in their places and pads nothing.
// The result is 0 in either case; a mismatch shows only as an emptied list, which also loses what
// the caller had in it.
int O_Format_Base::text2stringlist(std::string_view code, Text_Lines& list) const {
    if (Max_levels() <= 1) {
        list.add(code);
        return 0;
    }
    const Chars chars = To_Chars(code);
    const Chars separator = To_Chars(FSeparator);
    const bool separated = !Is_Empty_Text(FSeparator);
    std::size_t pos = 0;
    for (int level = 1; level <= Max_levels(); ++level) {
        const auto width = static_cast<std::size_t>(Level_Width(level));
        list.add(pos < chars.size() ? To_Text(chars.substr(pos, width)) : "");
        pos += width;
        if (level < Max_levels() && separated) {
            // The position is tested first because compare throws when it lies past the end. A
            // code ending before its last level fails here too: "01-02" under three levels of
            // width 2 clears the list.
            if (pos > chars.size() || chars.compare(pos, separator.size(), separator) != 0) {
                list.clear();
                break;
            }
            pos += separator.size();
        }
    }
    return 0;
}

std::string O_Format_Base::set_separator_in_text(std::string_view code) const {
    if (Max_levels() < 2 || Is_Empty_Text(FSeparator)) return std::string(code);
    Text_Lines parts;
    // Existing separators are removed before splitting, so an already separated code isn't given
    // them twice: "010203" and "01-02-03" both give "01-02-03".
    text_levels2stringlist(Get_text_without_separator(code), parts);
    return Join_Strings(parts, FSeparator);
}

void O_Format_Base::Data2Segments(std::string_view code) {
    // All segments are cleared first, so an empty code leaves no text from the one before.
    for (int i = 0; i < Segments().Count(); ++i) Segments().Get_Segment(i)->F_Segment_text.clear();
    if (code.empty()) return;
    const Chars chars = To_Chars(code);
    std::size_t pos = 0;
    for (int i = 0; i < Segments().Count(); ++i) {
        O_Segment* segment = Segments().Get_Segment(i);
        const auto size = static_cast<std::size_t>(std::max(segment->Size(), 0));
        segment->F_Segment_text = pos < chars.size() ? To_Text(chars.substr(pos, size)) : "";
        pos += size;
        // One character is skipped between segments, whatever it is and however long the
        // separator.
        if (!FSeparator.empty()) ++pos;
    }
}

std::string O_Format_Base::Get_Text_Prefix(std::string_view session_id,
                                           std::string_view system_prefix,
                                           std::string_view code) const {
    const Chars chars = To_Chars(code);
    // The system prefix is skipped by its length, without checking that the code begins with it:
    // with "AB" and a prefix length of 3, "AB12345" gives "123".
    const auto start = static_cast<std::size_t>(Char_Count(system_prefix));
    const int length = Prefix_Length_For(session_id);
    if (start >= chars.size() || length <= 0) return {};
    return To_Text(chars.substr(start, static_cast<std::size_t>(length)));
}

int O_Format_Base::Prefix_Length_For(std::string_view session_id) const {
    return Get_Session_Main_Params(session_id).Prefix_Length();
}

// The session is ignored here: the length comes from the main system parameters.
int O_DLL_Dict_Format::Prefix_Length_For(std::string_view) const {
    return Main_Sys_Params().Prefix_Length();
}

// Without a format, or at the deepest level where no children can exist, the pattern is the code
// itself. Otherwise the net text, the separator and a wildcard are joined: "01-00" gives "01-%".
std::string Get_Code_Children_Pattern(const O_Format_Base* format, std::string_view code) {
    if (!format || format->Get_Level(code) == format->Max_levels()) return std::string(code);
    std::string pattern = format->Get_Net_Text(code) + format->Separator();
    // Access uses '*' as its wildcard for any run of characters, where other SQL drivers use '%'.
    pattern += Get_Default_Native_Driver() == "MSACCESS" ? "*" : "%";
    return pattern;
}

// ---- O_Format ----

void O_Format::Assign_Level_Text(std::string_view code) {
    Settings_Changed();
    const Chars chars = To_Chars(code);
    for (int level = 1; level <= std::min(Max_levels(), Max_Format_Level); ++level) {
        // Get_Level_Start_Pos counts from 1, substr from 0. Levels beyond the end of the code get
        // an empty text, so no earlier text remains.
        const auto start = static_cast<std::size_t>(Get_Level_Start_Pos(level) - 1);
        FLevels.Rec(level).Text =
            start < chars.size()
                ? To_Text(chars.substr(start, static_cast<std::size_t>(Level_Width(level))))
                : "";
    }
}

// ---- O_DLL_Dict_Format: the module-side rules ----

std::string O_DLL_Dict_Format::Adjust_Format_Text(std::string_view text) {
    return Adjust_Text(text, false);
}

std::string O_DLL_Dict_Format::Level_Text(std::string_view code, int level) const {
    return Level_Text_Of(code, level, false);
}

// Differs from the base for a single level without segments or mask: the code is returned as it
// is, and trailing zeros stay even under zero padding.
std::string O_DLL_Dict_Format::Get_Search_Net_Text(std::string_view code) const {
    if (Max_levels() >= 2) return Get_Levels_Net_Text(code);
    if (Segments().Count() > 0) return Get_Segments_Search_Net_Text(code);
    if (!FEdit_Format.empty()) return Get_Format_Net_Text(code);
    return std::string(code);
}

std::string O_DLL_Dict_Format::Masked_Net_Text(std::string_view text) const {
    // The head of the code up to its last position that is neither a filler of its mask position
    // ('0' under '9', blank under 'c'; under zero padding 'c' positions are filled with '0' too)
    // nor the mask's own literal.
    const Chars chars = To_Chars(text);
    const Chars mask = To_Chars(FEdit_Format);
    const bool pad = F_Pad_Zero == Logic_True;
    int i = std::min(Length(), static_cast<int>(chars.size()));
    for (; i >= 1; --i) {
        const char32_t c = chars[static_cast<std::size_t>(i - 1)];
        char32_t m =
            i <= static_cast<int>(mask.size()) ? mask[static_cast<std::size_t>(i - 1)] : U'c';
        if (pad && m == U'c') m = U'9';
        // "12-00" under "99-99" gives "12": the zeros are filler and '-' is the mask's literal.
        // Unlike the base, a short code is still examined, and one passed over entirely gives the
        // empty text.
        const bool filler = (m == U'9' && c == U'0') || (m == U'c' && c == U' ');
        if (!filler && c != m) break;
    }
    return Head(chars, i);
}

std::string O_DLL_Dict_Format::Get_Search_Text(std::string_view code) {
    return Search_Text_Of(code, false);
}

T_Logic O_DLL_Dict_Format::Is_Ancestor(std::string_view father, std::string_view son) const {
    const int lf = Get_Level(father);
    // `father` is compared as it stands, not by net text. Under zero padding "01" is therefore no
    // ancestor of "0103" here, though "0100" is; the base accepts both.
    return Bool_To_Logic(Level_Text(son, lf) == father && Get_Level(son) >= lf);
}

std::string O_DLL_Dict_Format::Next_ID_At_Same_Level(std::string_view code) const {
    // Without the blank check a code of blanks is stepped like any other; only a text of no
    // characters comes back unchanged.
    return Next_ID_Of(code, false);
}

std::string O_DLL_Dict_Format::First_Son(std::string_view code) const {
    return First_Son_Of(code, false);
}

}  // namespace qzv
