// The barcode symbologies: character tables of the published standards and the element strings.
#include "output/barcode_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/errors.h"
#include "core/text_basics.h"

namespace qzv {

namespace {

// Turns a text into a row of width-class characters for one of 23 linear symbologies.
// Encode_Elements trims and checks the numeric types, then hands the text to one encoder, which
// looks its characters up in the constant tables and adds the start, check and stop elements its
// symbology uses. Encoders that take the text by non-const reference may store padding back into
// the caller's string; the others leave it alone. The result holds no sizes: Set_Module_Widths
// derives them from the module and the ratio, and Elements_Width adds them up through
// Element_Width_Class.
constexpr std::array<const char*, 23> Type_Captions = {"2_5_interleaved",
                                                       "2_5_industrial",
                                                       "2_5_matrix",
                                                       "Code39",
                                                       "Code39 Extended",
                                                       "Code128A",
                                                       "Code128B",
                                                       "Code128C",
                                                       "Code93",
                                                       "Code93 Extended",
                                                       "MSI",
                                                       "PostNet",
                                                       "Codebar",
                                                       "EAN8",
                                                       "EAN13",
                                                       "UPC_A",
                                                       "UPC_E0",
                                                       "UPC_E1",
                                                       "UPC Supp2",
                                                       "UPC Supp5",
                                                       "EAN128A",
                                                       "EAN128B",
                                                       "EAN128C"};

// Narrow (n) and wide (w) elements of the 2 of 5 digits, bar first: 2 wide of 5.
constexpr std::array<const char*, 10> Two_Of_Five = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                                     "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// Code 39: the 43 data characters and the start/stop "*", nine elements each, bar first.
constexpr std::string_view Code39_Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
// The order must match Code39_Chars, because the position found there is the index here; "*" is
// the last entry of both.
constexpr std::array<const char*, 44> Code39_Patterns = {
    "nnnwwnwnn", "wnnwnnnnw", "nnwwnnnnw", "wnwwnnnnn", "nnnwwnnnw", "wnnwwnnnn", "nnwwwnnnn",
    "nnnwnnwnw", "wnnwnnwnn", "nnwwnnwnn", "wnnnnwnnw", "nnwnnwnnw", "wnwnnwnnn", "nnnnwwnnw",
    "wnnnwwnnn", "nnwnwwnnn", "nnnnnwwnw", "wnnnnwwnn", "nnwnnwwnn", "nnnnwwwnn", "wnnnnnnww",
    "nnwnnnnww", "wnwnnnnwn", "nnnnwnnww", "wnnnwnnwn", "nnwnwnnwn", "nnnnnnwww", "wnnnnnwwn",
    "nnwnnnwwn", "nnnnwnwwn", "wwnnnnnnw", "nwwnnnnnw", "wwwnnnnnn", "nwnnwnnnw", "wwnnwnnnn",
    "nwwnwnnnn", "nwnnnnwnw", "wwnnnnwnn", "nwwnnnwnn", "nwnwnwnnn", "nwnwnnnwn", "nwnnnwnwn",
    "nnnwnwnwn", "nwnnwnwnn"};

// Full ASCII: each code 0 to 127 as a shift character ("$", "%", "/", "+") and a letter, or as
// itself. Code 93 writes its four shift characters "[", "]", "{", "}".
constexpr std::array<const char*, 128> Full_Ascii = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T"};

// Code 128 values 0 to 105 as module widths, bar first; 106 is the stop with its final bar.
constexpr std::array<const char*, 107> Code128_Patterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
// The start values of sets A, B and C follow each other as 103, 104 and 105, so Code128 adds the
// distance of the set letter from 'A'. The check value is a remainder of 103 and so never reaches
// them.
constexpr int Code128_Start_A = 103;
constexpr int Code128_FNC1 = 102;
constexpr int Code128_Stop = 106;

// Code 93: the 47 symbols (the four shift characters written "[", "]", "{", "}") and start/stop.
constexpr std::string_view Code93_Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%[]{}";
// Indexed by the position in Code93_Chars, which is also the symbol's value in the check sums. The
// order of both tables therefore affects the check symbols as well as the bars.
constexpr std::array<const char*, 47> Code93_Patterns = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",
    "131211", "141111", "211113", "211212", "211311", "221112", "221211", "231111",
    "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",
    "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",
    "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211"};
constexpr const char* Code93_Start_Stop = "111141";

// PostNet: full (1) and short (0) bars of each digit.
constexpr std::array<const char*, 10> PostNet_Bars = {"11000", "00011", "00101", "00110", "01001",
                                                      "01010", "01100", "10001", "10010", "10100"};

// Codabar: seven elements, bar first.
constexpr std::string_view Codabar_Chars = "0123456789-$:/.+ABCD";
// Indexed by the position in Codabar_Chars. The last four entries are the letters A to D, of which
// Codabar uses A to start and B to stop.
constexpr std::array<const char*, 20> Codabar_Patterns = {
    "nnnnnww", "nnnnwwn", "nnnwnnw", "wwnnnnn", "nnwnnwn", "wnnnnwn", "nwnnnnw",
    "nwnnwnn", "nwwnnnn", "wnnwnnn", "nnnwwnn", "nnwwnnn", "wnnnwnw", "wnwnnnw",
    "wnwnwnn", "nnwnwnw", "nnwwnwn", "nwnwnnw", "nnnwnww", "nnnwwwn"};

// EAN and UPC: the odd-parity (set A) digits as module widths, space first. The even-parity
// digits (set B) are these read backwards, the right-hand digits (set C) these bar first.
constexpr std::array<const char*, 10> Ean_Odd = {"3211", "2221", "2122", "1411", "1132",
                                                 "1231", "1114", "1312", "1213", "3112"};
// Parity of digits 2 to 7 of EAN-13 by the first digit: O odd, E even.
constexpr std::array<const char*, 10> Ean13_Parity = {"OOOOOO", "OOEOEE", "OOEEOE", "OOEEEO",
                                                      "OEOOEE", "OEEOOE", "OEEEOO", "OEOEOE",
                                                      "OEOEEO", "OEEOEO"};
// UPC-E number system 0 by check digit; number system 1 is its inverse.
constexpr std::array<const char*, 10> Upc_E_Parity = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE",
                                                      "EOEEOO", "EOOEEO", "EOOOEE", "EOEOEO",
                                                      "EOEOOE", "EOOEOE"};
// Indexed by the two-digit number modulo 4.
constexpr std::array<const char*, 4> Supp2_Parity = {"OO", "OE", "EO", "EE"};
// Indexed by the check digit that Supp5 computes; the digit itself gets no bars and shows only in
// these parities.
constexpr std::array<const char*, 10> Supp5_Parity = {"EEOOO", "EOEOO", "EOOEO", "EOOOE", "OEEOO",
                                                      "OOEEO", "OOOEE", "OEOEO", "OEOOE", "OOEOE"};

// Class 0 gives '5' and class 3 gives '8'; the argument must stay within 0 to 3, or the character
// falls outside the element alphabet.
char Bar(int width_class) { return static_cast<char>('5' + width_class); }
char Space(int width_class) { return static_cast<char>('0' + width_class); }

// Module widths 1 to 4 (classes 0 to 3) alternating, starting with a bar or a space.
void Add_Modules(std::string& out, std::string_view widths, bool bar_first) {
    // The digit 0 of EAN, "3211" with the space first, becomes "2605": widths count from 1 and
    // classes from 0.
    bool bar = bar_first;
    for (char w : widths) {
        out += bar ? Bar(w - '1') : Space(w - '1');
        bar = !bar;
    }
}

// Narrow and wide elements (classes 0 and 1) alternating, starting with a bar.
void Add_Narrow_Wide(std::string& out, std::string_view pattern) {
    // The patterns passed here have five, seven or nine elements, so each begins and ends with a
    // bar. That is why the callers put a '0' space between two characters.
    bool bar = true;
    for (char e : pattern) {
        int c = e == 'w' ? 1 : 0;
        out += bar ? Bar(c) : Space(c);
        bar = !bar;
    }
}

// Holds only for '0' to '9'. The results index tables without a range check, so the encoders rely
// on Encode_Elements having refused any other character for the numeric types.
int Digit(char c) { return c - '0'; }
bool Is_Decimal(char c) { return c >= '0' && c <= '9'; }

// A text already as long as the width or longer comes back whole; callers that need an exact
// length check it or cut it themselves.
std::string Pad_Left_Zeros(std::string_view text, std::size_t width) {
    std::string padded(text);
    if (padded.size() < width) padded.insert(0, width - padded.size(), '0');
    return padded;
}

// Being noreturn, it may stand as the last statement of a function that returns a value. The colon
// after the class name has to come with the message.
[[noreturn]] void Raise(std::string_view class_name, std::string_view message) {
    throw Error(std::string(class_name) + std::string(message));
}

// ---- 2 of 5 ----

std::string Interleaved_2_5(std::string& text) {
    // An odd count of digits gets a leading "0", so the bars hold every digit of the text.
    if (text.size() % 2 != 0) text.insert(0, "0");
    std::string out = "5050";
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        // The first digit of a pair sets the bars and the second the spaces between them. "12"
        // takes "wnnnw" and "nwnnw" and gives "6051505061".
        const char* bars = Two_Of_Five[Digit(text[i])];
        const char* spaces = Two_Of_Five[Digit(text[i + 1])];
        for (int k = 0; k < 5; ++k) {
            out += Bar(bars[k] == 'w' ? 1 : 0);
            out += Space(spaces[k] == 'w' ? 1 : 0);
        }
    }
    // The stop is a wide bar, a narrow space and a narrow bar; the last digit pair ends with a
    // space, so the alternation holds.
    return out + "605";
}

std::string Industrial_2_5(const std::string& text) {
    std::string out = "606050";
    for (char c : text) {
        // Only the bars carry the digit and every space is narrow: 1, "wnnnw", gives "6050505060".
        for (char e : std::string_view(Two_Of_Five[Digit(c)])) {
            out += Bar(e == 'w' ? 1 : 0);
            out += '0';
        }
    }
    return out + "60506";
}

std::string Matrix_2_5(const std::string& text) {
    // The '7' is a bar of class 2, wider than the wide bars of the digits, which marks both ends
    // of the symbol.
    std::string out = "705050";
    for (char c : text) {
        Add_Narrow_Wide(out, Two_Of_Five[Digit(c)]);
        // A digit uses three bars and two spaces and ends on a bar, so this narrow space parts it
        // from the next digit or the stop.
        out += '0';
    }
    return out + "70505";
}

// ---- Code 39 ----

std::string Code39(std::string_view text) {
    std::string out;
    auto add = [&out](char c) {
        // The result of find is used as an index untested; the loop below must filter out
        // characters that are not in the table first.
        std::size_t i = Code39_Chars.find(c);
        Add_Narrow_Wide(out, Code39_Patterns[i]);
    };
    add('*');
    for (char c : text) {
        // Characters without a pattern, lower-case letters among them, are left out silently. A
        // "*" in the text is left out too, since it would read as the stop. The caller's text
        // still holds what was dropped.
        if (c == '*' || Code39_Chars.find(c) == std::string_view::npos) continue;
        out += '0';
        add(c);
    }
    out += '0';
    add('*');
    return out;
}

// The full-ASCII form of the text; Code 93 writes the shift characters its own way.
std::string Full_Ascii_Text(std::string_view text, bool code93) {
    std::string out;
    for (char c : text) {
        // Through unsigned char, a byte above 127 compares as such instead of turning into a
        // negative index; such bytes are then dropped.
        auto code = static_cast<unsigned char>(c);
        if (code > 127) continue;
        std::string pair = Full_Ascii[code];
        // Only a pair starts with a shift character; a single character such as "-" stands for
        // itself. So 'a' is "+A" for Code 39 and "}A" for Code 93.
        if (code93 && pair.size() == 2) {
            switch (pair[0]) {
                case '$':
                    pair[0] = '[';
                    break;
                case '%':
                    pair[0] = ']';
                    break;
                case '/':
                    pair[0] = '{';
                    break;
                // Only "+" is left here, as the pairs of the table begin with one of four
                // characters.
                default:
                    pair[0] = '}';
                    break;
            }
        }
        out += pair;
    }
    return out;
}

// ---- Code 128 ----

int Code128_Value(char c, char set) {
    auto code = static_cast<unsigned char>(c);
    // Set A holds blank to "_" as values 0 to 63 and the control codes after them as 64 to 95, so
    // a tab (9) becomes 73. Anything else, such as a lower-case letter, is encoded as value 0, the
    // blank.
    if (set == 'A') {
        if (code >= 32 && code <= 95) return code - 32;
        if (code < 32) return code + 64;
        return 0;
    }
    // Set B runs from blank to code 127 as values 0 to 95, so 'a' (97) becomes 65; control codes
    // and bytes above 127 become the blank.
    if (code >= 32 && code <= 127) return code - 32;
    return 0;
}

std::string Code128(std::string& text, char set, bool ean) {
    std::vector<int> values;
    if (set == 'C') {
        // Set C packs two digits into one symbol, so the count must be even: "123" becomes "0123"
        // and gives the values 1 and 23. The zero is stored in the caller's text.
        if (text.size() % 2 != 0) text.insert(0, "0");
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            bool digits = Is_Decimal(text[i]) && Is_Decimal(text[i + 1]);
            values.push_back(digits ? Digit(text[i]) * 10 + Digit(text[i + 1]) : 0);
        }
    } else {
        for (char c : text) values.push_back(Code128_Value(c, set));
    }
    const int start = Code128_Start_A + (set - 'A');
    std::string out;
    Add_Modules(out, Code128_Patterns[start], true);
    // The start value enters the sum with weight 1, and the first symbol after it has weight 1 as
    // well.
    int sum = start;
    int position = 1;
    // FNC1 directly after the start marks the EAN form. It takes position 1 in the check sum,
    // which moves the data on to weights from 2.
    if (ean) {
        Add_Modules(out, Code128_Patterns[Code128_FNC1], true);
        sum += Code128_FNC1 * position++;
    }
    for (int v : values) {
        Add_Modules(out, Code128_Patterns[v], true);
        sum += v * position++;
    }
    // For "0123" in set C the sum is 105 + 1 * 1 + 23 * 2 = 152, and 152 % 103 = 49 is the check
    // symbol. With FNC1 it is 105 + 102 + 1 * 2 + 23 * 3 = 278, which gives 72.
    Add_Modules(out, Code128_Patterns[sum % 103], true);
    Add_Modules(out, Code128_Patterns[Code128_Stop], true);
    return out;
}

// ---- Code 93 ----

int Code93_Check(const std::vector<int>& values, int max_weight) {
    // Weights grow from 1 at the rightmost value and start again at 1 after max_weight. The caller
    // passes 20 for the first check symbol and 15 for the second.
    int sum = 0;
    int weight = 1;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        sum += *it * weight;
        weight = weight == max_weight ? 1 : weight + 1;
    }
    return sum % 47;
}

std::string Code93(std::string_view text, std::string_view checked_text,
                   std::string_view class_name) {
    std::vector<int> values;
    for (char c : text) {
        std::size_t i = Code93_Chars.find(c);
        // The message shows checked_text, the text as the user gave it, because the text being
        // encoded may be its full-ASCII form.
        if (i == std::string_view::npos)
            Raise(class_name, ":Code93 bad Data <" + std::string(checked_text) + ">");
        values.push_back(static_cast<int>(i));
    }
    // The order matters, since the second check symbol covers the first. "A1" has the values 10
    // and 1: the first check is 1 * 1 + 10 * 2 = 21, the second 21 * 1 + 1 * 2 + 10 * 3 = 53, and
    // 53 % 47 = 6.
    values.push_back(Code93_Check(values, 20));
    values.push_back(Code93_Check(values, 15));
    std::string out;
    Add_Modules(out, Code93_Start_Stop, true);
    for (int v : values) Add_Modules(out, Code93_Patterns[v], true);
    Add_Modules(out, Code93_Start_Stop, true);
    // Each pattern has six elements and ends with a space, so a closing bar is needed to bound the
    // last one.
    return out + '5';
}

// ---- MSI, PostNet, Codabar ----

// The MSI modulo-10 check digit: every second digit from the rightmost one doubled, the digits
// of the results added up.
int Msi_Check(std::string_view digits) {
    int sum = 0;
    bool doubled = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = Digit(*it);
        if (doubled) {
            d *= 2;
            // Taking 9 off equals adding the two digits of a doubled value: 7 becomes 14, then 5.
            if (d > 9) d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    // The outer remainder turns 10 into 0. For "1234" the sum is 8 + 3 + 4 + 1 = 16, so the check
    // digit is 4.
    return (10 - sum % 10) % 10;
}

std::string Msi(const std::string& text) {
    // The check digit goes on a copy, so the caller's text stays without it.
    std::string digits = text;
    digits += static_cast<char>('0' + Msi_Check(text));
    std::string out = "60";
    for (char c : digits) {
        // Each digit is written as four bits, the highest first: a 1 is a wide bar and a narrow
        // space, a 0 a narrow bar and a wide space. The digit 5 (0101) gives "51605160".
        for (int bit = 3; bit >= 0; --bit) out += ((Digit(c) >> bit) & 1) != 0 ? "60" : "51";
    }
    return out + "515";
}

std::string PostNet(const std::string& text) {
    // A full bar frames the symbol at each end. The digits between are encoded as they come, with
    // no check digit added.
    std::string out = "51";
    for (char c : text) {
        for (char b : std::string_view(PostNet_Bars[Digit(c)])) {
            // Both bars have width class 0 and differ only in height, which Element_Is_Short_Bar
            // tells apart later.
            out += b == '1' ? '5' : 'A';
            out += '1';
        }
    }
    return out + '5';
}

std::string Codabar(const std::string& text, std::string_view class_name) {
    // The whole text is checked before any element is written, so the lookup in the lambda below
    // always finds its character.
    for (char c : text) {
        if (Codabar_Chars.find(c) == std::string_view::npos)
            Raise(class_name, ":Codabar bad Data <" + text + ">");
    }
    std::string out;
    auto add = [&out](char c) { Add_Narrow_Wide(out, Codabar_Patterns[Codabar_Chars.find(c)]); };
    // The start and stop letters are added here and are not expected in the text; A to D inside it
    // are accepted as ordinary characters.
    add('A');
    for (char c : text) {
        out += '0';
        add(c);
    }
    out += '0';
    add('B');
    return out;
}

// ---- EAN and UPC ----

void Add_Ean_Digit(std::string& out, char digit, char parity) {
    std::string widths = Ean_Odd[Digit(digit)];
    // 'O' takes the widths as stored, 'E' reversed and 'R' with the bar first. The digit 1,
    // "2221", gives "1615", "0616" and "6160".
    if (parity == 'E') widths.assign(widths.rbegin(), widths.rend());
    Add_Modules(out, widths, parity == 'R');
}

// Guards, the left digits by their parities, the centre guard, the right digits, the end guard.
std::string Ean(std::string_view left, std::string_view parities, std::string_view right) {
    // Left digits run from a space to a bar and right digits from a bar to a space, so the centre
    // guard must begin and end with a space. The parities must be at least as many as the left
    // digits.
    std::string out = "505";
    for (std::size_t i = 0; i < left.size(); ++i) Add_Ean_Digit(out, left[i], parities[i]);
    out += "05050";
    for (char c : right) Add_Ean_Digit(out, c, 'R');
    return out + "505";
}

// The modulo-10 check digit: weights 3 and 1 alternately from the rightmost digit (weight 3).
int Mod10_Check(std::string_view digits) {
    int sum = 0;
    int weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += Digit(*it) * weight;
        // Switches the weight between 3 and 1.
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

// The UPC-A number a UPC-E symbol stands for: the number system, then the six digits with the
// zeros the last one says where.
std::string Upc_E_Expanded(std::string_view six, char number_system) {
    const std::string d(six);
    std::string body;
    // Each case builds ten digits, eleven with the number system. "123452" gives "1220000345",
    // "123453" gives "1230000045" and "123456" gives "1234500006".
    switch (d[5]) {
        case '0':
        case '1':
        case '2':
            body = d.substr(0, 2) + d[5] + "0000" + d.substr(2, 3);
            break;
        case '3':
            body = d.substr(0, 3) + "00000" + d.substr(3, 2);
            break;
        case '4':
            body = d.substr(0, 4) + "00000" + d[4];
            break;
        default:
            body = d.substr(0, 5) + "0000" + d[5];
            break;
    }
    return number_system + body;
}

std::string Upc_E(std::string& text, bool system1) {
    // Seven places are the six encoded digits and a check digit that is not read: "1234565"
    // encodes 123456. A six-digit text is padded in front, so "123456" becomes "0123456" and
    // encodes 012345.
    text = Pad_Left_Zeros(text, 7);
    std::string six = text.substr(0, 6);
    // The check digit is that of the UPC-A number the symbol stands for, as readers compute it.
    std::string parities = Upc_E_Parity[Mod10_Check(Upc_E_Expanded(six, system1 ? '1' : '0'))];
    if (system1) {
        // For "123456" in system 0 the expanded number is "01234500006" with check digit 5 and the
        // parities "EOOEEO"; system 1 starts from its own check digit before this swap.
        for (char& p : parities) p = p == 'E' ? 'O' : 'E';
    }
    std::string out = "505";
    for (std::size_t i = 0; i < six.size(); ++i) Add_Ean_Digit(out, six[i], parities[i]);
    // There is no right half; the end guard starts with a space because the last digit ended with
    // a bar.
    return out + "050505";
}

// The supplement: start guard, the digits by their parities separated by delineators.
std::string Supplement(std::string_view digits, std::string_view parities) {
    std::string out = "506";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The delineator is a space and a bar, which fits between a digit ending with a bar and
        // one starting with a space.
        if (i > 0) out += "05";
        Add_Ean_Digit(out, digits[i], parities[i]);
    }
    return out;
}

std::string Supp5(std::string& text) {
    text = Pad_Left_Zeros(text, 5);
    // The view points into the caller's string, so text must not change while d is in use. Digits
    // after the fifth stay in the text but get no bars.
    std::string_view d(text.data(), 5);
    // "12345" gives 3 * (1 + 3 + 5) + 9 * (2 + 4) = 81, so the check digit is 1 and the parities
    // are "EOEOO".
    int check =
        (3 * (Digit(d[0]) + Digit(d[2]) + Digit(d[4])) + 9 * (Digit(d[1]) + Digit(d[3]))) % 10;
    return Supplement(d, Supp5_Parity[check]);
}

std::string Supp2(std::string& text) {
    text = Pad_Left_Zeros(text, 2);
    std::string_view d(text.data(), 2);
    // "53" leaves 53 % 4 = 1, so the parities are "OE".
    return Supplement(d, Supp2_Parity[(Digit(d[0]) * 10 + Digit(d[1])) % 4]);
}

std::string Ean13(const std::string& text) {
    // The padding stays in this copy and is not stored back. A text longer than 13 digits is
    // refused below.
    std::string digits = Pad_Left_Zeros(text, 13);
    if (digits.size() != 13) throw Error("Invalid Text len (EAN13)");
    // The first digit gets no bars of its own: a 4 shows only as the parities "OEOOEE" of the six
    // digits after it. The last digit is drawn as given, so the text has to bring its check digit.
    return Ean(std::string_view(digits).substr(1, 6), Ean13_Parity[Digit(digits[0])],
               std::string_view(digits).substr(7, 6));
}

std::string Ean8(const std::string& text) {
    std::string digits = Pad_Left_Zeros(text, 8);
    if (digits.size() != 8) throw Error("Invalid Text len (EAN8)");
    return Ean(std::string_view(digits).substr(0, 4), "OOOO", std::string_view(digits).substr(4));
}

std::string Upc_A(std::string& text) {
    text = Pad_Left_Zeros(text, 12);
    // Only the first twelve digits get bars, while a longer text stays whole in the caller's
    // string.
    std::string_view digits(text.data(), 12);
    return Ean(digits.substr(0, 6), "OOOOOO", digits.substr(6, 6));
}

}  // namespace

std::string Barcode_Type_Caption(TBarcodeType typ) {
    // The captions follow the order of TBarcodeType, so a type added to the enum needs its caption
    // at the same place.
    return typ < Type_Captions.size() ? Type_Captions[typ] : "";
}

bool Barcode_Type_Is_Numeric(TBarcodeType typ) {
    switch (typ) {
        case bcCode_2_5_interleaved:
        case bcCode_2_5_industrial:
        case bcCode_2_5_matrix:
        case bcCode128C:
        case bcCodeMSI:
        case bcCodePostNet:
        case bcCodeEAN8:
        case bcCodeEAN13:
        case bcCodeUPC_A:
        case bcCodeUPC_E0:
        case bcCodeUPC_E1:
        case bcCodeUPC_Supp2:
        case bcCodeUPC_Supp5:
        case bcCodeEAN128C:
            return true;
        default:
            return false;
    }
}

T_Module_Widths Set_Module_Widths(TBarcodeType typ, int modul, double& ratio) {
    // The ranges rest on the order of TBarcodeType; moving an enumerator changes which types have
    // their ratio clamped.
    const bool narrow_wide =
        typ <= bcCode39Extended || (typ >= bcCodeCodabar && typ <= bcCodeUPC_Supp5);
    if (narrow_wide) {
        const double low = typ == bcCode_2_5_matrix ? 2.25 : 2.0;
        // A NaN compares false with everything, so it needs its own test to be replaced by the
        // lower bound.
        if (std::isnan(ratio) || ratio < low) ratio = low;
        if (ratio > 3.0) ratio = 3.0;
    }
    T_Module_Widths widths;
    // The caller keeps the widths within their byte; a ratio that is no number gives no width
    // rather than an undefined one.
    const double rounded = std::nearbyint(modul * ratio);
    // The clamp comes before the conversion because a double outside the range of int has no
    // defined int value.
    const int wide =
        std::isfinite(rounded) ? static_cast<int>(std::clamp(rounded, -1000.0, 1000.0)) : 0;
    widths.Class[0] = static_cast<std::int8_t>(modul);
    widths.Class[1] = static_cast<std::int8_t>(wide);
    // The integer division drops a half: module 1 with ratio 3 gives the widths 1, 3, 4 and 6,
    // while ratio 2 gives 1, 2, 3 and 4.
    widths.Class[2] = static_cast<std::int8_t>((3 * wide) / 2);
    widths.Class[3] = static_cast<std::int8_t>(2 * wide);
    return widths;
}

std::string Encode_Elements(TBarcodeType typ, std::string& text, std::string_view class_name) {
    if (Barcode_Type_Is_Numeric(typ)) {
        // The trimmed text is stored before the check, so it stays trimmed even when the check
        // throws. An empty text passes and is encoded as bare guards or, for the padded types, as
        // zeros.
        text = Trim_Text(text);
        for (char c : text) {
            if (!Is_Decimal(c)) throw Error("Barcode must be numeric");
        }
    }
    switch (typ) {
        case bcCode_2_5_interleaved:
            return Interleaved_2_5(text);
        case bcCode_2_5_industrial:
            return Industrial_2_5(text);
        case bcCode_2_5_matrix:
            return Matrix_2_5(text);
        case bcCode39:
            return Code39(text);
        case bcCode39Extended:
            return Code39(Full_Ascii_Text(text, false));
        case bcCode128A:
            return Code128(text, 'A', false);
        case bcCode128B:
            return Code128(text, 'B', false);
        case bcCode128C:
            return Code128(text, 'C', false);
        case bcCode93:
            return Code93(text, text, class_name);
        case bcCode93Extended:
            return Code93(Full_Ascii_Text(text, true), text, class_name);
        case bcCodeMSI:
            return Msi(text);
        case bcCodePostNet:
            return PostNet(text);
        case bcCodeCodabar:
            return Codabar(text, class_name);
        case bcCodeEAN8:
            return Ean8(text);
        case bcCodeEAN13:
            return Ean13(text);
        case bcCodeUPC_A:
            return Upc_A(text);
        case bcCodeUPC_E0:
            return Upc_E(text, false);
        case bcCodeUPC_E1:
            return Upc_E(text, true);
        case bcCodeUPC_Supp2:
            return Supp2(text);
        case bcCodeUPC_Supp5:
            return Supp5(text);
        case bcCodeEAN128A:
            return Code128(text, 'A', true);
        case bcCodeEAN128B:
            return Code128(text, 'B', true);
        case bcCodeEAN128C:
            return Code128(text, 'C', true);
    }
    // Reached only by a value that is no enumerator, as each case above returns.
    Raise(class_name, ": wrong BarcodeType");
}

int Element_Width_Class(char element, std::string_view class_name) {
    // The gaps in the alphabet, '4' and '9', belong to no group and throw: '6' is class 1 and 'C'
    // class 2.
    if (element >= '0' && element <= '3') return element - '0';
    if (element >= '5' && element <= '8') return element - '5';
    if (element >= 'A' && element <= 'D') return element - 'A';
    Raise(class_name, ": internal Error");
}

bool Element_Is_Bar(char element) {
    return (element >= '5' && element <= '8') || Element_Is_Short_Bar(element);
}

bool Element_Is_Short_Bar(char element) { return element >= 'A' && element <= 'D'; }

int Elements_Width(std::string_view elements, const T_Module_Widths& widths,
                   std::string_view class_name) {
    int total = 0;
    // The first character that is no element throws, so no partial sum is returned.
    for (char e : elements) total += widths.Class[Element_Width_Class(e, class_name)];
    return total;
}

}  // namespace qzv
