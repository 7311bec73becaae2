// The mask edit engine: entry kinds, the canonical shown text of each, and the key handling that
// keeps the caret on editable places. Texts are UTF-8; places, caret and lengths count characters.
#include "ui/controls/mask_edit_engine.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/os_helpers.h"
#include "core/system_params.h"
#include "core/utf8.h"

namespace qzv {

namespace {

// Edits one line as plain text, masked text or a number, and decides for each key what text and
// caret become. Key_Down handles the editing and caret keys, Key_Press the characters that follow;
// both hand over to the method of the entry kind, which changes a character copy and gives it back
// through set_Text or show_text. show_text is where text_ changes, and it fires OnChange unless
// silent_ is set. The caret sel_start_ counts from 0, while places and the positions given to the
// delete methods count from 1, so caret + 1 is the place right of the caret.
std::u32string to_chars(std::string_view text) {
    std::u32string out;
    for_each_char(text, [&](char32_t c, std::size_t, std::size_t) { out.push_back(c); });
    return out;
}

std::string to_utf8(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) utf8_append(out, c);
    return out;
}

int length_of(std::string_view text) { return static_cast<int>(utf8_length(text)); }

bool is_digit_char(char32_t c) { return c >= U'0' && c <= U'9'; }

// This works on bytes. The cast to unsigned keeps the bytes of multi-byte UTF-8 characters, which
// would be negative, and so dropped, where char is signed.
std::string without_control_chars(std::string_view text) {
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 32) out.push_back(c);
    return out;
}

}  // namespace

O_CustomMaskEdit::O_CustomMaskEdit() = default;

// ---- Properties

void O_CustomMaskEdit::set_Thousand_Separators(bool on) {
    if (on == F_Thousand_Separators) return;
    F_Thousand_Separators = on;
    // With the focus the number stays plain for editing, and Focus_Exit puts the separators in.
    // Removing them first keeps a text that has them already from getting them twice.
    if (F_Type == tNumeric && !focused_) {
        std::string plain = Remove_Thousand_Separators(text_);
        Set_Text_Silently(on ? Add_Thousand_Separators(plain) : plain);
    }
}

void O_CustomMaskEdit::set_Language(T_Language lang) {
    if (lang == F_Lang) return;
    F_Lang = lang;
    sel_start_ = 0;
    sel_length_ = 0;
    Set_Lang_Keyboard(lang);
}

// Splits the mask into places: 9 takes a digit, C or c a character, and the rest are literals. A
// backslash before 9, C, c or another backslash makes that character a literal; before anything
// else it is a literal itself. "99/99" gives five places, the third a fixed slash, and "\9C" gives
// two, a fixed 9 and a character place.
void O_CustomMaskEdit::set_EditMask(std::string_view mask) {
    if (mask == F_Mask) return;
    F_Mask = mask;
    places_.clear();
    std::u32string m = to_chars(mask);
    for (std::size_t i = 0; i < m.size(); ++i) {
        char32_t c = m[i];
        if (c == U'9')
            places_.push_back({ptdigit, 0});
        else if (c == U'C' || c == U'c')
            places_.push_back({ptChar, 0});
        else if (c == U'\\' && i + 1 < m.size() &&
                 (m[i + 1] == U'9' || m[i + 1] == U'C' || m[i + 1] == U'c' || m[i + 1] == U'\\'))
            places_.push_back({ptFIXED, m[++i]});
        else
            places_.push_back({ptFIXED, c});
    }
    // A new mask discards what was typed and starts from the empty template, without a change
    // event.
    if (F_Type == tMask) {
        set_max_length(Places_Count());
        Mask_Template();
    }
}

void O_CustomMaskEdit::set_Mask_Blank(char32_t blank) {
    if (blank == F_Blank) return;
    char32_t old = F_Blank;
    F_Blank = blank;
    std::u32string t = to_chars(text_);
    // Literals that happen to equal the old blank stay as they are, since the places decide what
    // is a blank and not the character alone.
    for (std::size_t i = 0; i < t.size() && i < places_.size(); ++i)
        if (places_[i].type != ptFIXED && t[i] == old) t[i] = blank;
    Set_Text_Silently(to_utf8(t));
}

void O_CustomMaskEdit::set_Text(std::string_view text) {
    // Setting the text already shown does nothing and fires no event; the caret keys of
    // numeric_key_down rely on this when they hand back an unchanged text.
    if (text == text_) return;
    switch (F_Type) {
        case tNormal:
            show_text(text);
            break;
        case tMask:
            Mask_Set_Text(text);
            break;
        case tNumeric:
            Numeric_Set_Text(text);
            break;
    }
}

long double O_CustomMaskEdit::AsNum() const {
    // The shown number may carry separators, so "1,234.50" is read as 1234.5. A text that is no
    // number answers 0.
    if (F_Type == tNumeric) {
        std::string plain = Remove_Thousand_Separators(text_);
        return Is_Number_Text(plain) == Logic_True ? Str_To_Num(plain) : 0;
    }
    return Is_Number_Text(text_) == Logic_True ? Str_To_Num(text_) : 0;
}

// Changing the kind drops the text for the empty content of the new kind, silently. The length
// limit follows the kind: 0 for plain text, which means no limit, the number of places for a mask,
// the digit width for a number.
void O_CustomMaskEdit::set_EntryRequired(T_Type kind) {
    if (kind == F_Type) return;
    F_Type = kind;
    set_max_length(kind == tNormal ? 0 : kind == tMask ? Places_Count() : F_Width);
    Reapply_Template();
}

void O_CustomMaskEdit::set_DigitWidth(int width) {
    if (width == F_Width) return;
    // The width must hold the decimals and their point: two decimals need at least 3, which leaves
    // no room for an integer part. A smaller width is ignored.
    if (width < F_Decimals + (F_Decimals > 0 ? 1 : 0)) return;
    F_Width = width;
    if (F_Type == tNormal) set_max_length(width);
    if (F_Type == tMask) {
        set_max_length(width);
        Mask_Template();
    }
}

void O_CustomMaskEdit::set_Decimals(int decimals) {
    if (decimals == F_Decimals) return;
    // The same rule as in set_DigitWidth seen from the other side, so when both grow, the width
    // has to be set first.
    if (F_Width < decimals + (decimals > 0 ? 1 : 0)) return;
    F_Decimals = decimals;
}

void O_CustomMaskEdit::set_MaxLength(int n) {
    // The other kinds derive their limit from the mask or the digit width, so a limit set from
    // outside is ignored there.
    if (F_Type == tNormal) set_max_length(n);
}

// Moving the caret drops the selection, so a caller that wants both sets the start first and the
// length after it.
void O_CustomMaskEdit::set_SelStart(int pos) {
    put_caret(pos);
    sel_length_ = 0;
}

void O_CustomMaskEdit::set_SelLength(int n) {
    // put_caret keeps the caret within the text, so the upper bound here is never below 0, as
    // std::clamp requires.
    sel_length_ = std::clamp(n, 0, length_of(text_) - sel_start_);
}

std::string O_CustomMaskEdit::SelText() const {
    std::u32string t = to_chars(text_);
    return to_utf8(std::u32string_view(t).substr(static_cast<std::size_t>(sel_start_),
                                                 static_cast<std::size_t>(sel_length_)));
}

void O_CustomMaskEdit::Select_All() {
    sel_start_ = 0;
    sel_length_ = length_of(text_);
}

void O_CustomMaskEdit::Select_For_Typing() {
    // The first editable place less one is the caret in front of it: in "(99)" that is place 2, so
    // caret 1. A mask without editable places puts the caret at the end.
    if (F_Type == tMask)
        set_SelStart(next_editable_after(0) - 1);
    else
        Select_All();
}

void O_CustomMaskEdit::refuse(Refusal why) const {
    if (OnRefused) OnRefused(why);
}

void O_CustomMaskEdit::Focus_Enter() {
    focused_ = true;
    // Editing works on the plain digits, so that caret positions and digit counts need not step
    // over commas. The text changes silently because the number is the same.
    if (F_Type == tNumeric && F_Thousand_Separators)
        Set_Text_Silently(Remove_Thousand_Separators(text_));
}

void O_CustomMaskEdit::Focus_Exit() {
    focused_ = false;
    if (F_Type == tNumeric && F_Thousand_Separators)
        Set_Text_Silently(Add_Thousand_Separators(Remove_Thousand_Separators(text_)));
}

bool O_CustomMaskEdit::Right_Aligned() const {
    // A number is right-aligned in both directions, but Right_To_Left_Reading still lets the
    // language decide how it reads.
    if (F_Type == tNumeric) return true;
    if (F_Type == tNormal && F_OnlyDigits) return false;
    return Get_Lang_Direction(F_Lang) == 0;
}

bool O_CustomMaskEdit::Right_To_Left_Reading() const {
    if (F_Type == tNormal && F_OnlyDigits) return false;
    return Get_Lang_Direction(F_Lang) == 0;
}

T_Place O_CustomMaskEdit::Get_Place(int place) const {
    if (place < 1 || place > Places_Count()) return {};
    const Mask_Place& p = places_[static_cast<std::size_t>(place - 1)];
    if (p.type == ptFIXED) return {ptFIXED, p.ch};
    // The shown text can be shorter than the mask, since Mask_Set_Text trims white space at its
    // end; such a place answers the character 0.
    std::u32string t = to_chars(text_);
    return {p.type, static_cast<std::size_t>(place) <= t.size() ? t[place - 1] : 0};
}

void O_CustomMaskEdit::ResetPos() {
    if (focused_ && sel_start_ != 0) set_SelStart(0);
}

// Gives the whole text whatever is selected, while Drag_Text gives the selection; in password mode
// both are empty.
std::string O_CustomMaskEdit::Copy_Text() const { return password_ ? std::string() : text_; }

std::string O_CustomMaskEdit::Drag_Text() const { return password_ ? std::string() : SelText(); }

// ---- Shown text and templates

void O_CustomMaskEdit::show_text(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // The caret is pulled into the new text before the event fires, so a handler that reads the
    // selection finds it within the text.
    put_caret(sel_start_);
    if (!silent_) fire_change();
}

void O_CustomMaskEdit::fire_change() {
    if (OnChange) OnChange();
}

// Keeps the rule the other methods build on: 0 <= sel_start_ <= length, and the selection ends
// within the text. The erase and substr calls on these two values depend on it.
void O_CustomMaskEdit::put_caret(int pos) {
    int n = length_of(text_);
    sel_start_ = std::clamp(pos, 0, n);
    sel_length_ = std::min(sel_length_, n - sel_start_);
}

void O_CustomMaskEdit::Set_Text_Silently(std::string_view text) {
    if (text == text_) return;
    // With the flag up show_text fires no event, so no handler can run in between and find it set.
    silent_ = true;
    show_text(text);
    silent_ = false;
}

std::u32string O_CustomMaskEdit::template_chars() const {
    std::u32string t;
    for (const Mask_Place& p : places_) t.push_back(p.type == ptFIXED ? p.ch : F_Blank);
    return t;
}

// Puts in the empty content of the kind: nothing, the mask template or the zero number.
// Mask_Set_Text starts from here too.
void O_CustomMaskEdit::Reapply_Template() {
    int caret = sel_start_;
    switch (F_Type) {
        case tNormal:
            Set_Text_Silently("");
            break;
        case tMask:
            Set_Text_Silently(to_utf8(template_chars()));
            break;
        case tNumeric:
            Set_Text_Silently(Zero_Number());
            break;
    }
    put_caret(caret);
}

void O_CustomMaskEdit::Mask_Template() {
    Set_Text_Silently(to_utf8(template_chars()));
    // Unlike Reapply_Template this also moves the caret to the first place that can be typed in.
    sel_length_ = 0;
    put_caret(next_editable_after(0) - 1);
}

std::string O_CustomMaskEdit::Zero_Number() const {
    // Width 6 with two decimals gives "0.00"; width 3 with two decimals has no integer place and
    // gives ".00".
    std::string s = integer_room() > 0 ? "0" : "";
    if (F_Decimals > 0) s += "." + std::string(static_cast<std::size_t>(F_Decimals), '0');
    return s;
}

void O_CustomMaskEdit::Zero_Number_Text() {
    Set_Text_Silently(Zero_Number());
    sel_start_ = 0;
    sel_length_ = 0;
}

int O_CustomMaskEdit::integer_room() const {
    // One place goes to the point: width 8 with two decimals leaves 8 - 2 - 1 = 5, and a minus has
    // to fit into those 5 as well.
    return F_Decimals > 0 ? F_Width - F_Decimals - 1 : F_Width;
}

// ---- Masks

bool O_CustomMaskEdit::is_editable(int place) const {
    // Places outside the mask answer false, so callers may ask about the neighbour of the first or
    // last place.
    return place >= 1 && place <= Places_Count() &&
           places_[static_cast<std::size_t>(place - 1)].type != ptFIXED;
}

// The first editable place after the given one, or one past the last place.
int O_CustomMaskEdit::next_editable_after(int place) const {
    int p = place + 1;
    while (p <= Places_Count() && !is_editable(p)) ++p;
    return std::min(p, Places_Count() + 1);
}

// The last editable place before the given one, or 0.
int O_CustomMaskEdit::previous_editable_before(int place) const {
    int p = std::min(place - 1, Places_Count());
    while (p >= 1 && !is_editable(p)) --p;
    return std::max(p, 0);
}

void O_CustomMaskEdit::Mask_Set_Text(std::string_view text) {
    // The template goes in first, silently. A text that does not fit therefore leaves the empty
    // template, not the former text.
    Reapply_Template();
    std::u32string tpl = template_chars();
    std::u32string s = to_chars(text);
    std::size_t n = std::min(s.size(), places_.size());
    bool fits = true;
    for (std::size_t i = 0; i < n && fits; ++i) {
        const Mask_Place& p = places_[i];
        char32_t c = s[i];
        if (p.type == ptFIXED)
            fits = c == p.ch;
        else if (p.type == ptdigit)
            fits =
                c == U'-' || (c >= U'/' && c <= U'9') || (c >= U'A' && c <= U'Z') || c == F_Blank;
    }
    std::string result = text_;
    if (fits) {
        // The part not given comes from the template and what exceeds the mask is cut. For the
        // mask "99/99" with the blank '_', "12" becomes "12/__".
        std::u32string r = s.substr(0, n) + tpl.substr(n);
        while (!r.empty() &&
               (r.back() == U' ' || r.back() == U'\t' || r.back() == U'\r' || r.back() == U'\n'))
            r.pop_back();
        result = to_utf8(r);
    }
    // The event fires in both branches: show_text would stay quiet for an equal text, although the
    // silent template may have replaced another one.
    if (result != text_)
        show_text(result);
    else
        fire_change();
}

int O_CustomMaskEdit::Mask_Delete(std::u32string& text, int first, int count) const {
    // A count of 0 stands for one place, which lets callers pass the length of an empty selection.
    // A range reaching past the mask leaves the text alone.
    if (count == 0) count = 1;
    int n = Places_Count();
    if (text.empty() || first < 1 || first > n + 1 || count > n - first + 1) return first;
    std::u32string tpl = template_chars();
    // Trailing white space may have been trimmed, so the text is brought back to full length
    // before it is indexed by place.
    if (text.size() < tpl.size()) text += tpl.substr(text.size());
    std::u32string old = text;
    int last = first + count - 1;
    for (int a = 1; a <= n;) {
        if (!is_editable(a)) {
            ++a;
            continue;
        }
        // Each run of editable places between literals closes up on its own, so characters do not
        // cross a literal. In "12/34" under "99/99", deleting four places from the first empties
        // the first run and moves the 4 left in the second: "__/4_".
        int b = a;
        while (b < n && is_editable(b + 1)) ++b;
        int lo = std::max(a, first), hi = std::min(b, last);
        if (lo <= hi) {
            int k = hi - lo + 1;
            for (int i = lo; i <= b; ++i) {
                char32_t c = i + k <= b ? old[static_cast<std::size_t>(i + k - 1)] : F_Blank;
                // In a run of mixed types a letter may slide into a digit place, where it becomes
                // a blank. Under "9C", deleting the first place of "1a" leaves both places blank.
                if (places_[static_cast<std::size_t>(i - 1)].type == ptdigit && !is_digit_char(c))
                    c = F_Blank;
                text[static_cast<std::size_t>(i - 1)] = c;
            }
        }
        a = b + 1;
    }
    return first;
}

// ---- Numbers

int O_CustomMaskEdit::Number_Text_Sign(std::string& text) {
    // Answers 0 for no number, 1 for a minus and 2 otherwise. Commas are not accepted, and a lone
    // "-" counts as negative, which lets a minus stand before its digits come.
    if (text.empty()) return 0;
    std::size_t i = 0;
    int sign = 2;
    if (text[0] == '+' || text[0] == '-') {
        sign = text[0] == '-' ? 1 : 2;
        i = 1;
    }
    int points = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') continue;
        // The first point passes; a second one falls through to the refusal.
        if (c == '.' && ++points == 1) continue;
        return 0;
    }
    if (text[0] == '+') text.erase(0, 1);
    return sign;
}

std::string O_CustomMaskEdit::Add_Thousand_Separators(std::string_view text) {
    // Expects a text without separators and groups the integer part alone. In "-1234567.89" the
    // minus is set aside, commas go where 6 and 3 digits remain, and the result is
    // "-1,234,567.89".
    std::size_t p = std::min(text.find('.'), text.size());
    std::string_view whole = text.substr(0, p);
    std::string out;
    if (!whole.empty() && whole[0] == '-') {
        out = "-";
        whole.remove_prefix(1);
    }
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    out.append(text.substr(p));
    return out;
}

std::string O_CustomMaskEdit::Remove_Thousand_Separators(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ',') out.push_back(c);
    return out;
}

// Rounds half away from zero at the edit's decimals, both signs alike. The sign of the text is
// kept, so a minus typed into the zero number stays until a digit follows it.
void O_CustomMaskEdit::Numeric_Set_Text(std::string_view text) {
    std::string s(text);
    int sign = Number_Text_Sign(s);
    // A text that is no number leaves the shown one in place and fires no event.
    if (sign == 0) return;
    if (sign == 1) s.erase(0, 1);
    // A text without a digit from 1 to 9, such as "", "." or "00", counts as zero without being
    // converted. The sign was taken off before, so with two decimals "-12.346" is rounded as
    // 12.346 to 12.35 and shown as "-12.35".
    long double value = s.find_first_of("123456789") == std::string::npos ? 0 : Str_To_Num(s);
    std::string out = Fix_Decimals_Text(Num_To_Text(Round_Num(F_Decimals, value)), F_Decimals);
    if (sign == 1) out.insert(0, 1, '-');
    if (F_Thousand_Separators && !focused_) out = Add_Thousand_Separators(out);
    // Different input can lead to the text already shown, such as "05" when "5" stands there; the
    // change event fires for it too.
    if (out != text_)
        show_text(out);
    else
        fire_change();
}

int O_CustomMaskEdit::Numeric_Delete(std::u32string& text, int first, int count) {
    // As in Mask_Delete, a count of 0 means one character, and a range past the end changes
    // nothing, so Delete at the end of the number is harmless.
    if (count == 0) count = 1;
    int n = static_cast<int>(text.size());
    if (text.empty() || first < 1 || first > n + 1 || count > n - first + 1) return first;
    std::size_t point = text.find(U'.');
    std::u32string out;
    int zeros = 0;
    for (int i = 0; i < n; ++i) {
        bool in_range = i >= first - 1 && i < first - 1 + count;
        // The point survives, and each deleted decimal is made up by a zero at the end, which
        // keeps the number of decimals. Deleting four characters from the second of "123.45" keeps
        // "1.5" and adds one zero: "1.50".
        if (!in_range || text[static_cast<std::size_t>(i)] == U'.') {
            out.push_back(text[static_cast<std::size_t>(i)]);
            continue;
        }
        if (point != std::u32string::npos && static_cast<std::size_t>(i) > point) ++zeros;
    }
    text = out + std::u32string(static_cast<std::size_t>(zeros), U'0');
    return first;
}

// ---- Keys

void O_CustomMaskEdit::Key_Press(char32_t& key) {
    if (key == 0) return;
    if (key == U'\t' || key == U'\r' || key == 27) {
        key = 0;
        return;
    }
    if (read_only_) return;
    // For masks and numbers Key_Down has already carried out Backspace; taking the character as
    // well would act on it twice. Plain text does its Backspace here.
    if (F_Type != tNormal && key == 8) {
        key = 0;
        return;
    }
    if (OnKeyPress) OnKeyPress(key);
    // The handler may replace the key or set it to 0 to suppress it.
    if (key == 0) return;
    switch (F_Type) {
        case tNormal:
            normal_key_press(key);
            break;
        case tMask:
            mask_key_press(key);
            break;
        case tNumeric:
            numeric_key_press(key);
            break;
    }
    key = 0;
}

void O_CustomMaskEdit::insert_standard(std::u32string_view chars) {
    std::u32string t = to_chars(text_);
    t.erase(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
    std::size_t room = chars.size();
    // The selection is gone before the room is counted, so typing over it works in a full edit.
    // With a limit of 5 and "abcd" shown, pasting "xy" has room for 1: the "x" goes in and the
    // refusal is reported.
    if (max_length_ > 0)
        room = std::min(room, static_cast<std::size_t>(
                                  std::max<int>(0, max_length_ - static_cast<int>(t.size()))));
    if (room < chars.size()) refuse(Refusal::no_room);
    t.insert(static_cast<std::size_t>(sel_start_), chars.substr(0, room));
    int caret = sel_start_ + static_cast<int>(room);
    sel_length_ = 0;
    show_text(to_utf8(t));
    // The caret is placed after the text because put_caret limits it to the text shown at that
    // moment.
    put_caret(caret);
}

void O_CustomMaskEdit::normal_key_press(char32_t key) {
    if (key == 8) {
        // Backspace removes the selection, or else the character before the caret; at the start
        // the text stays equal and show_text fires nothing.
        std::u32string t = to_chars(text_);
        int caret = sel_start_;
        if (sel_length_ > 0)
            t.erase(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
        else if (caret > 0)
            t.erase(static_cast<std::size_t>(--caret), 1);
        sel_length_ = 0;
        show_text(to_utf8(t));
        put_caret(caret);
        return;
    }
    if (key < 32) return;
    if (F_OnlyDigits && !is_digit_char(key)) {
        refuse(Refusal::not_a_digit);
        return;
    }
    insert_standard(std::u32string(1, key));
}

void O_CustomMaskEdit::mask_key_press(char32_t key) {
    int caret = sel_start_;
    // Behind the last place there is nothing to fill, unless a selection is there to be typed
    // over.
    if (caret >= Places_Count() && sel_length_ == 0) {
        refuse(Refusal::no_room);
        return;
    }
    std::u32string t = to_chars(text_);
    bool deleted = false;
    if (sel_length_ > 0) {
        caret = Mask_Delete(t, caret + 1, sel_length_) - 1;
        deleted = true;
        // Typing over a selection that starts on a literal fills the first place after it.
        if (!is_editable(caret + 1)) caret = next_editable_after(caret + 1) - 1;
        // When no editable place follows, the last place is taken so that the index below stays
        // within the mask.
        if (caret >= Places_Count()) caret = Places_Count() - 1;
    }
    T_PlaceType type = places_[static_cast<std::size_t>(caret)].type;
    // On a literal nothing is put and nothing is refused; the key is simply dropped.
    bool put = type == ptChar || (type == ptdigit && is_digit_char(key));
    if (type == ptdigit && !put) refuse(Refusal::not_a_digit);
    if (put) {
        std::size_t at = static_cast<std::size_t>(caret);
        if (t.size() < at) t.append(at - t.size(), type == ptChar ? F_Blank : U'0');
        // After trimming, the caret can stand right at the end of a text shorter than the mask,
        // and the character is then appended.
        if (t.size() == at)
            t.push_back(key);
        else
            t[at] = key;
    }
    // A refused key still goes on when it has deleted a selection, since that change has to be
    // shown.
    if (!put && !deleted) return;
    sel_length_ = 0;
    set_Text(to_utf8(t));
    // The caret jumps over literals to the next place to fill. Under "99/99", a digit typed at
    // caret 1 fills place 2; the next editable place is 4, so the caret becomes 3.
    put_caret(put ? next_editable_after(caret + 1) - 1 : caret);
}

void O_CustomMaskEdit::numeric_key_press(char32_t key) {
    bool digit = is_digit_char(key);
    if (!digit && key != U'-' && key != U'.') {
        refuse(Refusal::not_a_digit);
        return;
    }
    std::u32string t = to_chars(text_);
    int caret = sel_start_;
    // The decimals are fixed in number, so behind the last one a digit has no place to overwrite.
    if (digit && caret >= static_cast<int>(t.size()) && F_Decimals > 0 && sel_length_ == 0) {
        refuse(Refusal::no_room);
        return;
    }
    if (sel_length_ > 0) caret = Numeric_Delete(t, caret + 1, sel_length_) - 1;
    auto point = [&] {  // 1-based position of the point, 0 when none
        std::size_t p = t.find(U'.');
        return p == std::u32string::npos ? 0 : static_cast<int>(p) + 1;
    };
    auto integer_digits = [&] {
        int end = point() > 0 ? point() - 1 : static_cast<int>(t.size());
        return static_cast<int>(std::count_if(t.begin(), t.begin() + end, is_digit_char));
    };
    // The width the text takes, counting the separators of an integer part over three digits.
    auto used_width = [&] {
        int d = integer_digits();
        int n = static_cast<int>(t.size());
        // The text being edited has no commas, but Focus_Exit adds them and they must fit the
        // width: "1234.50" has 7 characters and 4 integer digits, so it counts as 7 + 3 / 3 = 8.
        return F_Thousand_Separators && d > 3 ? n + (d - 1) / 3 : n;
    };
    int p = point();
    if (key == U'-') {
        if (F_Signed && !t.empty()) {
            // A second minus does not remove the first; it just sets the caret behind it.
            if (t[0] == U'-') {
                caret = 1;
            } else {
                int d = integer_digits();
                int room = integer_room();
                // The comparison is strict to leave a place for the sign. With room for 5, four
                // digits fit without separators (4 < 5) but not with them (4 + 1 = 5).
                bool fits = F_Thousand_Separators && d > 3 ? d + (d - 1) / 3 < room : d < room;
                if (fits) {
                    t.insert(t.begin(), U'-');
                    caret = 1;
                }
            }
        }
    } else if (key == U'.') {
        // The point is already in the text when there are decimals, so the key only steps the
        // caret behind it.
        if (F_Decimals >= 1 && p > 0) caret = p;
    } else if (p > 0) {
        if (caret == p - 1) {
            // Right before the point a digit is inserted and the integer part grows. In "0.00" the
            // 5 typed at caret 0 overwrites the zero, which gives "5.00" with the caret before the
            // point, and a 7 typed next is inserted: "57.00".
            if (used_width() < F_Width) {
                t.insert(static_cast<std::size_t>(caret), 1, key);
                ++caret;
            } else {
                refuse(Refusal::no_room);
            }
        } else if (caret < static_cast<int>(t.size())) {
            t[static_cast<std::size_t>(caret++)] = key;
        }
        p = point();
        // Once the integer part is full the caret moves behind the point, and typing goes on in
        // the decimals. With width 5 this happens at "57.00", where the caret goes from 2 to 3.
        if (caret == p - 1 && used_width() == F_Width) caret = p;
    } else if (caret >= static_cast<int>(t.size())) {
        // Without decimals a digit at the end is appended. Typing 5 behind "0" makes "05", which
        // set_Text shows as "5", and put_caret then brings the caret from 2 back to 1.
        if (used_width() < F_Width) {
            t.push_back(key);
            caret = static_cast<int>(t.size());
        } else {
            refuse(Refusal::no_room);
        }
    } else {
        t[static_cast<std::size_t>(caret++)] = key;
    }
    set_Text(to_utf8(t));
    sel_length_ = 0;
    put_caret(caret);
}

void O_CustomMaskEdit::Key_Down(int& key, TShiftState shift) {
    bool ctrl = (shift & ssCtrl) != 0;
    if (ctrl && key == VK_A && (shift & (ssAlt | ssShift)) == 0) {
        Select_All();
        key = 0;
        return;
    }
    // This comes before the read-only test, so a read-only text can be copied. The whole text is
    // copied, not the selection, and the key is left for the steps below.
    if (ctrl && (key == VK_C || key == VK_G) && !password_ && Write_Clipboard)
        Write_Clipboard(text_);
    if (read_only_) {
        // A read-only edit still reports the key and moves its caret; standard_key_down itself
        // holds back Delete.
        if (OnKeyDown) OnKeyDown(key, shift);
        standard_key_down(key);
        return;
    }
    if (ctrl && key == VK_V && F_Type != tNormal) {
        // For masks and numbers pasting replaces the whole text. A line break copied along would
        // make Number_Text_Sign refuse the number, so control characters are taken out first.
        set_Text(without_control_chars(Read_Clipboard ? Read_Clipboard() : std::string()));
        key = 0;
        return;
    }
    if (ctrl && key == VK_P) {
        // Ctrl+P replaces the whole text in each entry kind, where Ctrl+V in plain text inserts at
        // the caret. Like the paste above, it runs before OnKeyDown is told.
        set_Text(Read_Clipboard ? Read_Clipboard() : std::string());
        key = 0;
        return;
    }
    if (key == VK_TAB) return;
    if (OnKeyDown) OnKeyDown(key, shift);
    if (F_Type == tNormal) {
        if (ctrl && key == VK_V) {
            insert_standard(to_chars(Read_Clipboard ? Read_Clipboard() : std::string()));
            key = 0;
            return;
        }
        standard_key_down(key);
        return;
    }
    // A key cleared by the handler ends here, and the others in this test are left unhandled for
    // the caller.
    if (key == 0 || (shift & ssAlt) || key == VK_ESCAPE || key == VK_PRIOR || key == VK_NEXT ||
        key == VK_INSERT)
        return;
    if (F_Type == tMask)
        mask_key_down(key, shift);
    else
        numeric_key_down(key, shift);
}

// The plain edit's own caret keys, and Delete when writable.
void O_CustomMaskEdit::standard_key_down(int key) {
    int n = length_of(text_);
    switch (key) {
        case VK_LEFT:
            // The move starts from the selection's start, and set_SelStart drops the selection and
            // stops at both ends of the text.
            set_SelStart(sel_start_ - 1);
            break;
        case VK_RIGHT:
            set_SelStart(sel_start_ + 1);
            break;
        case VK_HOME:
            set_SelStart(0);
            break;
        case VK_END:
            set_SelStart(n);
            break;
        case VK_DELETE:
            if (!read_only_ && (sel_length_ > 0 || sel_start_ < n)) {
                // Without a selection the character after the caret is selected, so that inserting
                // nothing over it deletes it.
                if (sel_length_ == 0) sel_length_ = 1;
                insert_standard(U"");
            }
            break;
        default:
            break;
    }
}

void O_CustomMaskEdit::mask_key_down(int& key, TShiftState) {
    std::u32string t = to_chars(text_);
    int caret = sel_start_;
    switch (key) {
        case VK_BACK: {
            // Backspace passes over literals to the nearest editable place on the left. In "12/34"
            // with the caret at 3, behind the slash, that is place 2: the text becomes "1_/34" and
            // the caret 1.
            int q = previous_editable_before(caret + 1);
            if (q > 0) {
                Mask_Delete(t, q, 1);
                set_Text(to_utf8(t));
                set_SelStart(q - 1);
            }
            break;
        }
        case VK_END:
            // The caret stops at the end of the shown text, which can come before the mask's end.
            set_SelStart(Places_Count());
            break;
        case VK_HOME:
            if (caret != 0) set_SelStart(next_editable_after(0) - 1);
            break;
        case VK_LEFT:
        case VK_UP: {
            int q = previous_editable_before(caret + 1);
            if (q > 0) set_SelStart(q - 1);
            break;
        }
        case VK_RIGHT:
        case VK_DOWN:
            set_SelStart(next_editable_after(caret + 1) - 1);
            break;
        case VK_DELETE:
            if (caret < Places_Count()) {
                // An empty selection passes 0, which Mask_Delete takes as one place. The caret is
                // set again afterwards because Mask_Set_Text goes through the template.
                Mask_Delete(t, caret + 1, sel_length_);
                set_Text(to_utf8(t));
                set_SelStart(caret);
            }
            break;
        default:
            // A character key: its character, coming next, types over the selection.
            set_Text(text_);
            // Returning here leaves the key set, so the caller can still send its character on to
            // Key_Press.
            return;
    }
    key = 0;
}

void O_CustomMaskEdit::numeric_key_down(int& key, TShiftState shift) {
    std::u32string t = to_chars(text_);
    int caret = sel_start_;
    switch (key) {
        case VK_BACK:
            if ((shift & ssCtrl) != 0) {
                t = to_chars(Zero_Number());
                caret = 0;
            } else if (caret > 0) {
                // Backspace behind the point takes the digit before it: in "12.50" with the caret
                // at 3, place 2 goes, which gives "1.50" and caret 1. With the caret at 4 the
                // first decimal goes and the text is "12.00".
                int pos = t[static_cast<std::size_t>(caret - 1)] == U'.' ? caret - 1 : caret;
                if (pos >= 1) caret = Numeric_Delete(t, pos, 1) - 1;
            }
            break;
        case VK_END:
            caret = static_cast<int>(t.size());
            break;
        case VK_HOME:
            caret = 0;
            break;
        case VK_LEFT:
        case VK_UP:
            caret = std::max(caret - 1, 0);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            if (caret < static_cast<int>(t.size())) ++caret;
            break;
        case VK_DELETE:
            caret = Numeric_Delete(t, caret + 1, sel_length_) - 1;
            break;
        default:
            return;
    }
    key = 0;
    // Deleting the last digit of a number without decimals leaves nothing, which Number_Text_Sign
    // would refuse, so the old digit would stay. The zero number is put in instead; as that is
    // silent, the event is fired by hand.
    if (t.empty()) {
        Zero_Number_Text();
        fire_change();
        return;
    }
    // After a mere caret key the text is unchanged, so set_Text returns at once and no event
    // fires.
    set_Text(to_utf8(t));
    sel_length_ = 0;
    put_caret(caret);
}

}  // namespace qzv
