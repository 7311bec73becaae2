// Tests of the mask edit engine without widgets: typing sequences to text and caret for masks,
// numbers and free text, then whole-text sets, focus, the change event, clipboard and password.
#include "ui/controls/mask_edit_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/os_helpers.h"
#include "core/utf8.h"

namespace qzv {
namespace {

// How an edit is made for a case: its kind and settings, the shown text, caret and selection,
// and what the clipboard holds.
struct Edit_Setup {
    T_Type kind = tNumeric;
    const char* mask = "";
    // The date cases keep this zero as their blank, so an untouched date shows 00-00-0000; the
    // other masks in the typing test pass a space instead.
    char32_t blank = U'0';
    int decimals = 2;
    bool signed_ = true;
    bool separators = false;
    const char* text = nullptr;  // nullptr: the kind's empty form and caret
    // Caret and selection count together with a text. When text is nullptr, make leaves both
    // unread and the caret stays where the empty form put it.
    int caret = 0;
    int selection = 0;
    const char* clipboard = "";
};

// Ten places with hyphens at offsets 2 and 5, so caret 3 stands before the first month digit and
// caret 10 after the last year digit.
constexpr Edit_Setup date{tMask, "99-99-9999"};
constexpr Edit_Setup number{};

// The setup is taken by value, so the shared constants date and number stay as they are and calls
// can be nested, as in holding(with(date, ...), ...).
Edit_Setup with(Edit_Setup s, const char* text, int caret, int selection = 0) {
    s.text = text;
    s.caret = caret;
    s.selection = selection;
    return s;
}

Edit_Setup holding(Edit_Setup s, const char* clipboard) {
    s.clipboard = clipboard;
    return s;
}

// Types a sequence into the edit: characters go to Key_Press; "{NAME}" is a key going down, a
// leading '^' in the name holding Ctrl.
void type(O_CustomMaskEdit& edit, std::string_view keys) {
    // The loop header has no increment because the two branches advance by different amounts: the
    // bytes of one code point, or past the closing brace.
    for (std::size_t i = 0; i < keys.size();) {
        if (keys[i] != '{') {
            // Decoding by code point hands an Arabic letter of two bytes to Key_Press as one
            // character; going byte by byte would send it two broken halves.
            char32_t c = utf8_decode_at(keys, i);
            i += utf8_char_size(keys, i);
            edit.Key_Press(c);
            continue;
        }
        // An opening brace starts a key name wherever it stands, so a sequence can't type a
        // literal '{'. It needs its closing brace and a name that isn't empty.
        std::size_t end = keys.find('}', i);
        std::string_view name = keys.substr(i + 1, end - i - 1);
        i = end + 1;
        TShiftState shift = 0;
        // For "{^V}" the name is "^V" here: shift becomes ssCtrl and the lookup below sees "V".
        if (name.front() == '^') {
            shift = ssCtrl;
            name.remove_prefix(1);
        }
        struct Named {
            std::string_view name;
            int key;
        };
        static constexpr Named names[] = {
            {"BS", VK_BACK},   {"DEL", VK_DELETE}, {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT},
            {"HOME", VK_HOME}, {"END", VK_END},    {"UP", VK_UP},     {"DOWN", VK_DOWN},
            {"V", VK_V},       {"P", VK_P},        {"C", VK_C},       {"TAB", VK_TAB},
            {"ESC", VK_ESCAPE}};
        int key = 0;
        for (const Named& n : names)
            if (n.name == name) key = n.key;
        // An unknown name leaves key at 0 and fails here. ASSERT_NE returns from type alone, so
        // the remaining keys are not sent, but the calling test runs on to its own checks.
        ASSERT_NE(key, 0) << name;
        edit.Key_Down(key, shift);
    }
}

// Order matters: the settings come first, then focus, then the empty form of the kind, and last
// the text of the case, which replaces that form. A tNormal edit gets no empty form.
void make(O_CustomMaskEdit& edit, const Edit_Setup& s, std::string* clipboard) {
    edit.set_EditMask(s.mask);
    edit.set_Mask_Blank(s.blank);
    edit.set_EntryRequired(s.kind);
    edit.set_Decimals(s.decimals);
    edit.set_Signed(s.signed_);
    edit.set_Thousand_Separators(s.separators);
    // The typing cases run focused, which is why numbers with separators switched on are still
    // expected without commas.
    edit.Focus_Enter();
    if (s.kind == tMask) edit.Mask_Template();
    if (s.kind == tNumeric) edit.Zero_Number_Text();
    if (s.text) {  // else the caret stays where the empty form put it
        // The text goes in before the caret and the selection because both are positions within
        // it.
        edit.Set_Text_Silently(s.text);
        edit.set_SelStart(s.caret);
        edit.set_SelLength(s.selection);
    }
    *clipboard = s.clipboard;
    // Both callbacks hold the pointer and not a copy, so a test can change its string later and
    // the next paste sees it. The string has to be alive whenever the edit calls them.
    edit.Read_Clipboard = [clipboard] { return *clipboard; };
    edit.Write_Clipboard = [clipboard](const std::string& text) { *clipboard = text; };
}

TEST(Mask_Edit_Engine, TypingSequencesGiveTextAndCaret) {
    Edit_Setup unsigned_number = number;
    unsigned_number.signed_ = false;
    Edit_Setup grouped = number;
    // Commas take up room even while they are hidden. The cases agree with a limit of ten
    // characters for typing: "1234567.00" is full, and so is "123,456.00". With separators the
    // seventh digit of 1234567 therefore lands in the decimals, giving 123456.70, and 123456.00
    // has no place left for a minus.
    grouped.separators = true;
    Edit_Setup whole = number;
    whole.decimals = 0;
    Edit_Setup plain = number;
    plain.kind = tNormal;
    Edit_Setup codes{tMask, "CC-99", U' '};
    // After C++ unescaping the mask reads \9\\9: a fixed 9, a fixed backslash and one digit place.
    // Typing 5 fills the third place, hence the caret at 3.
    Edit_Setup escaped{tMask, "\\9\\\\9", U' '};
    // Each of the two Arabic letters takes two bytes in UTF-8, so the expected caret of 5 shows
    // that positions count characters; in bytes it would be 7.
    Edit_Setup arabic{tMask, "CC/99", U' '};

    struct Case {
        const char* name;
        Edit_Setup setup;
        // A "\b" in a sequence goes to Key_Press as a character, whereas "{BS}" goes to Key_Down.
        // In "\0331" the octal escape ends after three digits, so ESC is followed by the digit 1.
        const char* keys;
        const char* text;
        int caret;
    };
    // Backspace at caret 3 of 31-12-2024 steps over the hyphen and blanks the 1, giving 30 with
    // the caret at 1. Delete at 0 pulls the 1 forward and puts the blank behind it, giving 10, and
    // the month is untouched because the shift ends at the literal. In 12.50, backspace at 3 steps
    // over the point and removes the 2, while at 4 it turns the 5 into 0, since the decimals keep
    // their width.
    const Case cases[] = {
        // Masks: digits fill the places, the caret skips literals and stays after the last.
        {"date typed", date, "31122024", "31-12-2024", 10},
        {"date past the end", date, "311220245", "31-12-2024", 10},
        {"letter in a digit place", date, "3a1", "31-00-0000", 3},
        {"backspace after a literal", with(date, "31-12-2024", 3), "{BS}", "30-12-2024", 1},
        {"backspace at the start", with(date, "31-12-2024", 0), "{BS}", "31-12-2024", 0},
        {"delete shifts its run", with(date, "31-12-2024", 0), "{DEL}", "10-12-2024", 0},
        {"delete a selection", with(date, "31-12-2024", 0, 5), "{DEL}", "00-00-2024", 0},
        {"typing over a selection", with(date, "31-12-2024", 6, 4), "1999", "31-12-1999", 10},
        {"right skips literals", with(date, "31-12-2024", 0), "{RIGHT}{RIGHT}", "31-12-2024", 3},
        {"left skips literals", with(date, "31-12-2024", 3), "{LEFT}", "31-12-2024", 1},
        {"end and home", with(date, "31-12-2024", 4), "{END}", "31-12-2024", 10},
        {"home", with(date, "31-12-2024", 4), "{HOME}", "31-12-2024", 0},
        {"character places", codes, "ab12", "ab-12", 5},
        {"escapes are one place each", escaped, "5", "9\\5", 3},
        {"characters are code points", arabic, "سل12", "سل/12", 5},
        {"mask swallows tab enter esc", date, "3\t\r\0331", "31-00-0000", 3},
        {"mask paste of a whole text", holding(date, "31-12-2024"), "{^V}", "31-12-2024", 0},
        {"mask paste of a misfit", holding(with(date, "31-12-2024", 0), "31/12/2024"), "{^V}",
         "00-00-0000", 0},
        // Numbers: the zero number, sign, point and digit room.
        {"minus then five", number, "-5", "-5.00", 2},
        {"integer then decimals", number, "12.5", "12.50", 4},
        {"digit at the end swallowed", number, "12.505", "12.50", 5},
        {"letters change nothing", with(number, "12.50", 0), "a", "12.50", 0},
        {"backspace after the point", with(number, "12.50", 3), "{BS}", "1.50", 1},
        {"backspace in the decimals", with(number, "12.50", 4), "{BS}", "12.00", 3},
        {"ctrl backspace", with(number, "12.50", 3), "{^BS}", "0.00", 0},
        {"delete to the empty integer", with(number, "12.50", 0), "{DEL}{DEL}", "0.50", 0},
        {"point moves the caret", with(number, "12.50", 0), ".", "12.50", 3},
        {"full integer moves past the point", number, "12345678", "1234567.80", 9},
        {"no room for the minus", with(number, "1234567.00", 0), "-", "1234567.00", 0},
        {"room for the minus", with(number, "123456.00", 0), "-", "-123456.00", 1},
        {"minus kept once", with(number, "-12.00", 3), "-", "-12.00", 1},
        {"unsigned refuses the minus", unsigned_number, "-5", "5.00", 1},
        {"separators count in the room", grouped, "1234567", "123456.70", 8},
        {"separators count for the minus", with(grouped, "123456.00", 0), "-", "123456.00", 0},
        {"whole numbers append", whole, "12", "12", 2},
        {"arrows stay in the text", with(number, "12.50", 5), "{RIGHT}{LEFT}{LEFT}", "12.50", 3},
        {"number swallows tab enter esc", number, "1\t\r\033", "1.00", 1},
        // Pasting and the rounding of both signs, half away from zero.
        {"paste rounds up", holding(number, "1.235"), "{^V}", "1.24", 0},
        {"paste rounds a negative alike", holding(number, "-1.235"), "{^V}", "-1.24", 0},
        {"paste drops control characters", holding(number, "12\t.5\r\n"), "{^V}", "12.50", 0},
        {"raw paste keeps them", holding(number, "12\t.5"), "{^P}", "0.00", 0},
        // Free text: the standard edit.
        {"free text", plain, "ab{LEFT}x", "axb", 2},
        {"free text backspace and delete", with(plain, "abcd", 2), "\b{DEL}", "ad", 1},
        {"free text swallows tab enter esc", plain, "a\t\r\033", "a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new edit for each case keeps text, caret and settings from leaking into the next one.
        O_CustomMaskEdit edit;
        std::string clipboard;
        make(edit, c.setup, &clipboard);
        type(edit, c.keys);
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(edit.SelStart(), c.caret);
    }
}

TEST(Mask_Edit_Engine, WholeTextSetsOnAMaskFireTheChangeOnce) {
    O_CustomMaskEdit edit;
    std::string clipboard;
    make(edit, date, &clipboard);
    int changes = 0;
    // The counter is attached after make, so preparing the edit is not counted.
    edit.OnChange = [&] { ++changes; };
    EXPECT_EQ(edit.Text(), "00-00-0000");

    edit.set_Text("3X-12-2024");  // a letter fits a digit place when set as a whole
    EXPECT_EQ(edit.Text(), "3X-12-2024");
    EXPECT_EQ(changes, 1);
    edit.set_Text("31/12/2024");  // '/' misfits the literal: the template stays
    EXPECT_EQ(edit.Text(), "00-00-0000");
    EXPECT_EQ(changes, 2);
    edit.set_Text("00-00-0000");  // the shown text: nothing
    EXPECT_EQ(changes, 2);
    // The four given characters are completed from the fifth place on: "31-1" plus "0-0000".
    edit.set_Text("31-1");  // a short text takes the rest of the template
    EXPECT_EQ(edit.Text(), "31-10-0000");

    edit.set_Mask_Blank(U'_');  // silent
    // The places that came from the template take the new blank, while the 31 and the 1 that were
    // set stay.
    EXPECT_EQ(edit.Text(), "31-1_-____");
    // The third change belongs to the short text above; the new blank added none.
    EXPECT_EQ(changes, 3);
}

TEST(Mask_Edit_Engine, MaskPlacesCountEscapesAsOne) {
    O_CustomMaskEdit edit;
    edit.set_EditMask("\\9\\\\9C-\\x\\");
    edit.set_EntryRequired(tMask);
    EXPECT_EQ(edit.Places_Count(), 8);
    EXPECT_EQ(edit.Text(), "9\\  -\\x\\");
    const T_PlaceType types[] = {ptFIXED, ptFIXED, ptdigit, ptChar,
                                 ptFIXED, ptFIXED, ptFIXED, ptFIXED};
    const char32_t chars[] = {U'9', U'\\', U' ', U' ', U'-', U'\\', U'x', U'\\'};
    // Places are numbered from 1 and the arrays from 0, hence p - 1.
    for (int p = 1; p <= 8; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(edit.Get_Place(p).type, types[p - 1]);
        EXPECT_EQ(edit.Get_Place(p).ch, chars[p - 1]);
    }
}

TEST(Mask_Edit_Engine, NumbersShowSeparatorsOnlyWhenNotFocused) {
    O_CustomMaskEdit edit;
    edit.set_EntryRequired(tNumeric);
    EXPECT_EQ(edit.Text(), "0.00");
    edit.set_Thousand_Separators(true);
    int changes = 0;
    edit.OnChange = [&] { ++changes; };

    edit.set_Text("1234567.5");
    EXPECT_EQ(edit.Text(), "1,234,567.50");
    // Comparing exactly works because 1234567.5 has an exact binary form. The value is read while
    // the commas are showing, so they must not disturb it.
    EXPECT_EQ(edit.AsNum(), 1234567.5L);
    edit.Focus_Enter();
    EXPECT_EQ(edit.Text(), "1234567.50");
    edit.Focus_Exit();
    EXPECT_EQ(edit.Text(), "1,234,567.50");
    edit.set_Text("12a");
    EXPECT_EQ(edit.Text(), "1,234,567.50");
    // One change for the number that was set; entering, leaving and the refused "12a" fire none,
    // although the shown text switched between its two forms.
    EXPECT_EQ(changes, 1);

    // 999.999 rounds up into a fourth integer digit, so the comma has to be placed after rounding.
    // -0.994 stays at -0.99 because its third decimal is below 5.
    const char* sets[][2] = {{"-123456", "-123,456.00"}, {"1.235", "1.24"},
                             {"-1.235", "-1.24"},        {"+0.005", "0.01"},
                             {"999.999", "1,000.00"},    {"-0.994", "-0.99"}};
    for (auto& s : sets) {
        SCOPED_TRACE(s[0]);
        edit.set_Text(s[0]);
        EXPECT_EQ(edit.Text(), s[1]);
    }
    edit.set_Thousand_Separators(false);
    EXPECT_EQ(edit.Text(), "-0.99");
}

// A number set as text is rounded half away from zero to the decimals, a negative one as its
// positive twin with the sign kept (not cut, as comparing the fraction's text would).
TEST(Mask_Edit_Engine, NegativeNumbersRoundAsTheirPositiveTwins) {
    // Rounding looks at the exact value and not at digits already rounded: -7.00049 with three
    // decimals gives -7.000, where rounding first to -7.0005 would end at -7.001.
    struct Case {
        int decimals;
        const char* text;
        const char* shown;
    } cases[] = {
        {2, "-1.235", "-1.24"},    {2, "1.235", "1.24"},   {2, "-1.234", "-1.23"},
        {2, "-0.005", "-0.01"},    {2, "-2.999", "-3.00"}, {0, "-2.5", "-3"},
        {0, "2.5", "3"},           {0, "-2.49", "-2"},     {3, "-7.0005", "-7.001"},
        {3, "-7.00049", "-7.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " to " + std::to_string(c.decimals));
        O_CustomMaskEdit edit;
        edit.set_Decimals(c.decimals);
        edit.set_EntryRequired(tNumeric);
        edit.set_Text(c.text);
        EXPECT_EQ(edit.Text(), c.shown);
    }
}

TEST(Mask_Edit_Engine, PasswordModeGivesNothingToCopyOrDrag) {
    // The run without a password shows that copying and dragging work at all, so the empty results
    // of the second run really come from the password mode.
    for (bool password : {false, true}) {
        SCOPED_TRACE(password);
        O_CustomMaskEdit edit;
        std::string clipboard;
        make(edit, number, &clipboard);
        // make prepared a number; switching the kind drops its zero, as the text "secret" below
        // shows.
        edit.set_EntryRequired(tNormal);
        edit.set_Password_Mode(password);
        type(edit, "secret");
        edit.set_SelStart(1);
        edit.set_SelLength(3);
        clipboard = "before";
        type(edit, "{^C}");
        // Ctrl+C takes the whole text and not the selected "ecr". With a password the clipboard
        // keeps its earlier content instead of being emptied.
        EXPECT_EQ(clipboard, password ? "before" : "secret");
        // Ctrl+G is not among the names type knows, so it is sent directly. The clipboard must
        // hold the same text after it as after Ctrl+C.
        int key = VK_G;
        edit.Key_Down(key, ssCtrl);
        EXPECT_EQ(clipboard, password ? "before" : "secret");
        EXPECT_EQ(edit.Drag_Text(), password ? "" : "ecr");
        // Password mode leaves the text readable to the program.
        EXPECT_EQ(edit.Text(), "secret");
    }
}

TEST(Mask_Edit_Engine, ReadOnlyEditCopiesButTakesNoTyping) {
    O_CustomMaskEdit edit;
    std::string clipboard;
    make(edit, with(date, "31-12-2024", 0), &clipboard);
    edit.set_ReadOnly(true);
    // The clipboard starts empty, so the date found in it afterwards can only come from the Ctrl+C
    // at the end.
    type(edit, "99{DEL}{^V}{^C}");
    EXPECT_EQ(edit.Text(), "31-12-2024");
    EXPECT_EQ(clipboard, "31-12-2024");
}

TEST(Mask_Edit_Engine, FreeTextPasteKeepsTheMaximumLength) {
    O_CustomMaskEdit edit;
    std::string clipboard;
    make(edit, number, &clipboard);
    edit.set_EntryRequired(tNormal);
    edit.set_MaxLength(5);
    type(edit, "ab");
    // With "ab" in place, three of the five characters are left, so "xyzw" is cut to "xyz" and not
    // refused as a whole.
    clipboard = "xyzw";
    type(edit, "{^V}");
    EXPECT_EQ(edit.Text(), "abxyz");
    EXPECT_EQ(edit.SelStart(), 5);
}

TEST(Mask_Edit_Engine, LanguageMovesTheCaretAndSwitchesTheKeyboard) {
    O_CustomMaskEdit edit;
    edit.set_Text("abc");
    edit.set_SelStart(2);
    edit.set_Language(ARABIC);
    EXPECT_EQ(edit.SelStart(), 0);
    // The keyboard is read through a free function and not from the edit, so this state lies
    // outside it, and the test ends with the Latin keyboard selected.
    EXPECT_EQ(Get_Lang_Keyboard(), "00000401");
    EXPECT_TRUE(edit.Right_Aligned());
    edit.set_Language(LATIN);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000409");
    EXPECT_FALSE(edit.Right_Aligned());
    // Alignment and reading direction are separate: a number stands at the right even in Latin,
    // yet is still read from left to right.
    edit.set_EntryRequired(tNumeric);
    EXPECT_TRUE(edit.Right_Aligned());
    EXPECT_FALSE(edit.Right_To_Left_Reading());
}

}  // namespace
}  // namespace qzv
