// Keyword and code tables.
#include "core/keyword_tables.h"

#include <algorithm>
#include <array>

namespace qzv {

namespace {

// Turns short ids, keywords, letters and key codes into names, signatures, colours, styles and
// actions. The tables are constant arrays searched from the front, so the first matching row wins.
// Both name functions share one search, while the signature lookup compares two-character ids
// packed into numbers. Input that nothing matches gives a neutral result: an empty name, the
// upper-cased id, clNone, no style or kaOtherKey.
struct Module_Name {
    std::string_view id;
    std::string_view arabic;
    std::string_view english;
};

constexpr std::array<Module_Name, 32> module_names{{
    {"GL", "الحسابات العامة", "General Ledger"},
    {"GB", "موازنة الحسابات العامة", "General Ledger Budjet"},
    {"AR", "حسابات المقبوضات", "Accounts receivable"},
    {"AP", "حسابات المدفوعات", "Accounts Payable"},
    {"FA", "الأصول الثابتة", "Fixed Assets"},
    {"CB", "الخزينة والبنوك", "Cashbox & Banks Accounts"},
    {"PN", "أوراق القبض والدفع", "Promissery Notes"},
    {"SH", "الأسهم", "Share Holders"},
    {"CM", "الصندوق", "CashBox Management"},
    {"CX", "الصرافة", "Currencies Sales"},
    {"ST", "مراقبة المخزون", "Stock Control"},
    {"SA", "المبيعات", "Sales Order Processing"},
    {"PS", "نقاط البيع", "Point of Sales"},
    {"PO", "نقاط البيع", "Point of Sales"},
    {"PU", "المشتريات", "Purchase Order Processing"},
    {"IR", "الطلبات الداخلية", "Internal Requests"},
    {"RB", "التجزئة الخلفى", "Retail Back"},
    {"RF", "التجزئة الأمامي", "Retail Front"},
    {"TX", "الضرائب", "Taxes"},
    {"EX", "المصروفات", "Expenses"},
    {"HR", "الموارد البشرية", "Human Resources"},
    {"PA", "شئون الموظفين", "Personell"},
    {"PY", "المرتبات", "Payroll"},
    {"MF", "تكاليف التصنيع", "Production Costing"},
    {"MP", "تخطيط التصنيع", "Production Planning"},
    {"MO", "عمليات التصنيع", "Production Operation"},
    {"CN", "المقاولات", "Contracting"},
    {"CS", "مقاولي الباطن", "Sub. Contracting"},
    {"CE", "مبيعات الأسمنت", "Cement Sales"},
    {"CL", "العيادات الخارجية", "Medical Clinic"},
    {"BC", "العمولات والموازنات", "Budgeting and Commission"},
    {"AH", "حسابات المستشفيات", "Accounting Hospitals"},
}};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown id,
// which both name functions turn into an empty text. The match is exact: "GL" is found, "gl" is
// not.
const Module_Name* find_module(std::string_view id) {
    auto it = std::find_if(module_names.begin(), module_names.end(),
                           [&](const Module_Name& m) { return m.id == id; });
    return it == module_names.end() ? nullptr : &*it;
}

// Modules whose tables carry the common signature "CC".
constexpr std::array<std::string_view, 32> common_sig_modules{
    "GL", "AR", "AP", "CB", "PN", "FA", "ST", "SA", "PU", "LC", "TX", "LP", "EX", "MB", "MC", "MR",
    "MP", "MO", "MQ", "RF", "RB", "CN", "CS", "PM", "EQ", "WS", "CX", "SH", "CE", "IR", "TN", "ET"};
// Stops the build when an id is not two characters long, since the packing below reads characters
// 0 and 1 without a check. A row missing from the list would be an empty view and fail here too.
static_assert(std::all_of(common_sig_modules.begin(), common_sig_modules.end(),
                          [](std::string_view m) { return m.size() == 2; }));

// The two characters of an id as one number, for the list above.
constexpr unsigned Pair_Code(char a, char b) {
    // The first character fills the high byte: "GL" is 0x47 and 0x4C, giving 0x474C. The casts
    // keep a byte above 0x7F from turning negative and spilling over the other character.
    return static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b);
}
constexpr std::array<unsigned, common_sig_modules.size()> common_sig_codes = [] {
    std::array<unsigned, common_sig_modules.size()> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = Pair_Code(common_sig_modules[i][0], common_sig_modules[i][1]);
    return codes;
}();

struct Color_Keyword {
    std::string_view keyword;
    TColor color;
};

// Red sits in the lowest byte and blue in the highest, so RED is 0x0000FF. Keep the array size
// equal to the rows: a spare entry would have an empty keyword and give black for an empty text
// instead of clNone.
constexpr std::array<Color_Keyword, 18> color_keywords{{
    {"RED", 0x0000FF},
    {"BLUE", 0xFF0000},
    {"BLACK", 0x000000},
    {"WHITE", 0xFFFFFF},
    {"GREEN", 0x008000},
    {"MAROON", 0x000080},
    {"GRAY", 0x808080},
    {"SILVER", 0xC0C0C0},
    {"NAVY", 0x800000},
    {"FUCHSIA", 0xFF00FF},
    {"OLIVE", 0x008080},
    {"PURPLE", 0x800080},
    {"TEAL", 0x808000},
    {"LIME", 0x00FF00},
    {"AQUA", 0xFFFF00},
    {"YELLOW", 0x00FFFF},
    {"CREAM", 0xF0FBFF},
    {"MEDGRAY", 0xA4A0A0},
}};

// Actions of a key with no shift key held, with Ctrl alone, Shift alone and Alt alone.
struct Key_Actions {
    int key;
    T_Key_Action none, ctrl, shift, alt;
};

constexpr T_Key_Action other = kaOtherKey;

// One row per key, because the search stops at the first row with the same key code. Ctrl+Home
// gives kaHOME, but Home alone gives kaOtherKey.
constexpr std::array<Key_Actions, 22> key_actions{{
    {VK_TAB, kaNEXT, other, other, other},
    {VK_RETURN, kaNEXT, other, kaPREV, other},
    {VK_SPACE, kaMarkRow, other, other, other},
    {VK_PRIOR, kaPGUP, kaTOP, other, other},
    {VK_NEXT, kaPGDN, kaBottom, other, other},
    {VK_END, other, kaEND, other, other},
    {VK_HOME, other, kaHOME, other, other},
    {VK_UP, kaUP, other, other, other},
    {VK_DOWN, kaDOWN, other, other, other},
    {VK_INSERT, other, other, other, kaChangeCaption},
    {VK_N, other, kaInsertRow, other, other},
    {VK_Y, other, kaDeleteRow, other, other},
    {VK_F1, kaHelp, other, other, other},
    {VK_F2, kaSave, kaClear, other, other},
    {VK_F3, kaDelete, other, other, other},
    {VK_F4, kaPrint, kaPrint, other, other},
    {VK_F5, kaFireSearch, other, other, other},
    {VK_F6, kaNextRecord, kaFirstRecord, other, other},
    {VK_F7, kaPrevRecord, kaLastRecord, other, other},
    {VK_F8, kaFireForm, other, other, other},
    {VK_F11, kaCalculator, other, other, other},
    {VK_F12, kaCalendar, other, other, other},
}};

}  // namespace

std::string Module_Arabic_Name(std::string_view id) {
    const Module_Name* m = find_module(id);
    return m ? std::string(m->arabic) : std::string();
}

std::string Module_English_Name(std::string_view id) {
    const Module_Name* m = find_module(id);
    return m ? std::string(m->english) : std::string();
}

// Upper-cases first, so "gl" gives "CC" and "pa" gives "HR". A two-character id outside the groups
// comes back as itself in upper case.
std::string Module_Sig_Of(std::string_view id) {
    std::string upper = Upper_Text(id);
    if (upper.size() != 2) return upper;  // every id below has two characters
    const unsigned code = Pair_Code(upper[0], upper[1]);
    if (std::find(common_sig_codes.begin(), common_sig_codes.end(), code) != common_sig_codes.end())
        return "CC";
    if (code == Pair_Code('P', 'A') || code == Pair_Code('P', 'Y')) return "HR";
    if (code == Pair_Code('R', 'M') || code == Pair_Code('R', 'T')) return "RS";
    return upper;
}

TColor Text_To_Color(std::string_view keyword) {
    for (const Color_Keyword& c : color_keywords)
        if (c.keyword == keyword) return c.color;
    return clNone;
}

TColor Color_Or_Default(TColor color, TColor default_color) {
    return color == clNone ? default_color : color;
}

T_Logic Is_Special_Color(TColor color) {
    return Bool_To_Logic(!(color == 0 || color == 0xFFFFFF || color == clNone));
}

TFontStyles Text_To_Font_Style(std::string_view text) {
    TFontStyles styles = 0;
    // Styles are joined bit by bit, so order and repeats do not matter: "ib" and "B,I,B" both give
    // bold and italic. Other characters are skipped, and an empty text gives 0.
    for (char c : Trim_Upper(text)) {
        switch (c) {
            case 'B':
                styles |= fsBold;
                break;
            case 'I':
                styles |= fsItalic;
                break;
            case 'U':
                styles |= fsUnderline;
                break;
            case 'S':
                styles |= fsStrikeOut;
                break;
            default:
                break;
        }
    }
    return styles;
}

T_Key_Action Key_To_Action(int& key, TShiftState shift) {
    T_Key_Action action = kaOtherKey;
    for (const Key_Actions& k : key_actions) {
        if (k.key != key) continue;
        // Bits of shift other than these three are masked off. Two keys held together, such as
        // Ctrl and Shift, match no case and leave kaOtherKey.
        switch (shift & (ssShift | ssAlt | ssCtrl)) {
            case 0:
                action = k.none;
                break;
            case ssCtrl:
                action = k.ctrl;
                break;
            case ssShift:
                action = k.shift;
                break;
            case ssAlt:
                action = k.alt;
                break;
            default:
                break;
        }
        break;
    }
    // Comes after the search, which needs the original code. It looks at the key alone, so
    // Shift+Tab is consumed as well although its action is kaOtherKey.
    if (key == VK_TAB) key = 0;
    return action;
}

}  // namespace qzv
