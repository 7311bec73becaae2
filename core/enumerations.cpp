// Stored codes of the enumerations and their readers and writers. Each reader applies exactly
// its own trimming and case rule before the lookup.
#include "core/enumerations.h"

#include <array>
#include <utility>

#include "core/numbers.h"

namespace qzv {

namespace {

// A member paired with its stored code. The views point at string literals, which last for the
// whole run.
template <typename E>
using Code = std::pair<E, std::string_view>;

// The member whose code equals text, or fallback.
template <typename E, std::size_t N>
E Member_Of(const std::array<Code<E>, N>& table, std::string_view text, E fallback) {
    // The comparison is exact, so callers trim or change case first. The first matching row wins,
    // which matters when two rows share a code.
    for (const auto& [member, code] : table)
        if (code == text) return member;
    return fallback;
}

// The code of a member, or fallback when the member has none.
template <typename E, std::size_t N>
std::string Code_Of(const std::array<Code<E>, N>& table, E member, std::string_view fallback) {
    for (const auto& [m, code] : table)
        if (m == member) return std::string(code);
    return std::string(fallback);
}

// For an empty text substr(0, 1) gives an empty view and does not throw. It equals no code, so the
// caller's fallback applies.
std::string_view First_Char(std::string_view text) { return text.substr(0, 1); }

constexpr std::array<Code<T_Data_Type>, 11> data_type_codes{{
    {IS_TEXT, "C"},
    {IS_NUMBER, "N"},
    {IS_MEMO, "M"},
    {IS_DATE, "D"},
    {IS_TIME, "T"},
    {IS_IMAGE, "I"},
    {IS_LOGIC, "L"},
    {IS_UNKNOWN, "U"},
    {IS_FLDS, "F"},
    {IS_TABLE, "B"},
    {IS_OBJECT, "O"},
}};

// dbeBDE has no row because Text_To_DBE answers it for every keyword not listed here.
constexpr std::array<Code<T_DBE>, 4> dbe_keywords{{
    {dbeFDAC, "FDAC"},
    {dbeADO, "ADO"},
    {dbeExpress, "EXPRESS"},
    {dbeSqlite, "SQLITE"},
}};

// One row ties a mode to its code and its three answers, so a new mode needs a single entry for
// the Control_Mode functions to agree.
struct Control_Mode_Row {
    T_Control_Mode mode;
    std::string_view code;
    T_Logic edited, edited_or_displayed, visible;
};
// The first row must stay CONTROL_IS_UNKNOWN, because Control_Mode_Of falls back to index 0. That
// row answers '1' three times, so an unknown mode counts as edited and visible.
constexpr std::array<Control_Mode_Row, 9> control_modes{{
    {CONTROL_IS_UNKNOWN, "U", '1', '1', '1'},
    {CONTROL_IS_EDITED, "E", '1', '1', '1'},
    {CONTROL_IS_PASSWORD, "P", '0', '0', '1'},
    {CONTROL_IS_DISPLAYED, "D", '0', '1', '1'},
    {CONTROL_IS_DISPLAYED_NON_STOP, "DS", '0', '0', '1'},
    {CONTROL_IS_HIDDEN, "H", '0', '0', '0'},
    {CONTROL_IS_ALWAYS_EDITED, "EA", '1', '1', '1'},
    {CONTROL_IS_ALWAYS_DISPLAYED, "DA", '0', '1', '1'},
    {CONTROL_IS_ALWAYS_HIDDEN, "HA", '0', '0', '0'},
}};

// The reference points into the constant table, so it stays valid after the call.
const Control_Mode_Row& Control_Mode_Of(T_Control_Mode mode) {
    for (const auto& row : control_modes)
        if (row.mode == mode) return row;
    return control_modes[0];
}

struct Control_Type_Row {
    T_Control_Type type;
    std::string_view keyword;
    char letter;
};
// Only these types have a keyword and a letter. Both columns must stay free of duplicates, since
// each is searched on its own and the first hit is returned.
constexpr std::array<Control_Type_Row, 13> control_types{{
    {IS_EDIT, "ID", 'E'},
    {IS_TEXT_EDIT, "TEXT", 'T'},
    {IS_DATE_EDIT, "DATE", 'D'},
    {IS_NUM_EDIT, "NUM", 'N'},
    {IS_MEMO_CTRL, "MEMO", 'M'},
    {IS_BUTTON, "BTN", 'B'},
    {IS_CHECK, "CHECK", 'K'},
    {IS_RADIO, "RADIO", 'R'},
    {IS_COMBO, "COMBO", 'C'},
    {IS_LIST, "LIST", 'L'},
    {IS_GRID, "GRID", 'G'},
    {IS_PICTURE, "IMAGE", 'P'},
    {IS_PANEL, "PANEL", 'A'},
}};

constexpr std::array<Code<T_Access_Type>, 6> access_keywords{{
    {NO_ACCESS, "NOACCESS"},
    {READ_WRITE_ACCESS, "READWRITE"},
    {REPORT_ACCESS, "QUERYREPORT"},
    {PROCESS_ACCESS, "PROCESS"},
    {SECURITY_ACCESS, "SECURITY"},
    {ALL_ACCESS, "ALLACCESS"},
}};

struct User_Type_Row {
    T_User_Type type;
    std::string_view code, latin, arabic;
};
// The first row doubles as the fallback of User_Type_Of, so it must stay the normal user, the same
// answer Text_To_User_Type gives for an unknown code.
constexpr std::array<User_Type_Row, 7> user_types{{
    {utNORMAL_USER, "N", "NORMAL USER", "مستخدم عادي"},
    {utDATA_ENTRY_USER, "I", "DATA ENTRY", "مدخل بيانات"},
    {utQUERY_REPORT_USER, "O", "QUERY REPORT", "تقارير وإستفسارات"},
    {utMODULE_COMPANY_SUPER_USER, "C", "M. Comp. SUPER USER", "مستخدم رئيسي"},
    {utMODULE_SUPER_USER, "M", "M. SUPER USER", "مستخدم رئيسي"},
    {utCOMPANY_SUPER_USER, "S", "Comp. SUPER USER", "مستخدم رئيسي"},
    {utADMIN_USER, "A", "ADMINSTRATOR", "مشرف"},
}};

const User_Type_Row& User_Type_Of(T_User_Type type) {
    for (const auto& row : user_types)
        if (row.type == type) return row;
    return user_types[0];
}

// In the order in which permission texts are written.
constexpr std::array<Code<T_Perm_Type>, 7> perm_letters{{
    {ptADD_PERM, "I"},
    {ptUPD_PERM, "U"},
    {ptDEL_PERM, "D"},
    {ptDISP_PERM, "V"},
    {ptPRN_PERM, "P"},
    {ptACCESS_PERM, "A"},
    {ptCustomize_Report_Perm, "C"},
}};

// atNoAuto has no row: it is written as an empty text, and an empty text reads back as atNoAuto.
constexpr std::array<Code<T_Auto_Number_Type>, 4> auto_number_codes{{
    {atContinous, "C"},
    {atYearly, "Y"},
    {atPeriodically, "P"},
    {atDaily, "L"},
}};

constexpr std::array<Code<T_Format_Type>, 2> format_type_codes{{
    {ftSegmented, "S"},
    {ftDictionary, "D"},
}};

constexpr std::array<Code<t_approve_status>, 3> approve_status_codes{{
    {asnotapproved, "N"},
    {asapproved, "A"},
    {asrejected, "R"},
}};

constexpr std::array<Code<t_dict_approve_type>, 3> dict_approve_codes{{
    {datApprove, "L"},
    {datTransOn, "TN"},
    {datTransOff, "TF"},
}};

constexpr std::array<Code<T_Hor_Alignment>, 3> hor_alignment_codes{{
    {haLeft, "L"},
    {haRight, "R"},
    {haCenter, "C"},
}};

// Two rows carry "ANY". The search stops at the first, so "ANY" reads as stAny and a stored stText
// comes back as stAny; swapping the rows would change what existing texts mean.
constexpr std::array<Code<t_stream_Type>, 10> stream_kinds{{
    {stAny, "ANY"},
    {stico, "ICO"},
    {stBmp, "BMP"},
    {stGif, "GIF"},
    {stjpg, "JPG"},
    {stPng, "PNG"},
    {stWord, "DOC"},
    {stExcel, "XLS"},
    {stPDF, "PDF"},
    {stText, "ANY"},
}};

// The leading digits must stay distinct, because Text_To_Resalah_Status also accepts the digit
// alone.
constexpr std::array<Code<T_Resalah_Status>, 6> resalah_status_codes{{
    {rsUnread, "0_NO"},
    {rsload, "1_LOAD"},
    {rsView, "2_VIEW"},
    {rsRead, "3_READ"},
    {rsDelete, "4_DEL"},
    {rsRemove, "5_REMOVE"},
}};

}  // namespace

void Copy_Rect(const T_Rect& from, T_Rect& to) { to = from; }

void Clear_DB_Data(T_DB_Data& data) {
    data.DB_Path.clear();
    data.Sql_DB_Name.clear();
    data.Server_Name.clear();
    data.Driver_Name.clear();
    data.Native_Driver_Name.clear();
    data.User_Name.clear();
    data.Password.clear();
    data.db_id.clear();
}

T_Data_Type Char_To_Data_Type(std::string_view text) {
    // Trimming comes before the cut to one character, otherwise a leading blank would be taken as
    // the code. " number" becomes "NUMBER", then "N", and gives IS_NUMBER.
    return Member_Of(data_type_codes, First_Char(Trim_Upper(text)), IS_UNKNOWN);
}

std::string Data_Type_To_Char(T_Data_Type type) { return Code_Of(data_type_codes, type, "U"); }

std::string DB_Type_To_Text(T_DB_TYPE type) {
    // DB_Type_To_Num stays within 0 to 8, so adding it to '0' always gives one digit.
    return std::string(1, static_cast<char>('0' + DB_Type_To_Num(type)));
}

int DB_Type_To_Num(T_DB_TYPE type) {
    // Members from DATA_DB_TYPE (2) to EXTRA2_DB_TYPE (9) become 1 to 8. CONFIG_DB_TYPE,
    // LOC_DB_TYPE and NO_DB_TYPE all become 0.
    return type >= DATA_DB_TYPE && type <= EXTRA2_DB_TYPE ? type - 1 : 0;
}

T_DB_TYPE Text_To_DB_Type(std::string_view text) {
    if (text == "0") return CONFIG_DB_TYPE;
    // This undoes the shift of DB_Type_To_Num: "3" gives 3 + 1 = 4, SYS_DB_TYPE. The length check
    // keeps texts such as "12" from being read by their first digit.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '8')
        return static_cast<T_DB_TYPE>(text[0] - '0' + 1);
    return DATA_DB_TYPE;
}

T_DBE Text_To_DBE(std::string_view keyword) {
    return Member_Of(dbe_keywords, Upper_Text(keyword), dbeBDE);
}

int Language_Ordinal(T_Language language) { return language; }

std::string Language_To_Text(T_Language language) { return Num_To_Text(language); }

// A number outside the members gives LANG_NONE.
T_Language Int_To_Language(int n) {
    // The range is checked before the cast, so a stray number never becomes a T_Language outside
    // its members.
    return n >= ARABIC && n <= LANG_NONE ? static_cast<T_Language>(n) : LANG_NONE;
}

T_Language Text_To_Language(std::string_view text) { return Int_To_Language(Text_To_Int(text)); }

T_Control_Mode Text_To_Control_Mode(std::string_view code) {
    // Neither trimming nor case folding happens here, so "e" is not "E" and gives
    // CONTROL_IS_UNKNOWN.
    for (const auto& row : control_modes)
        if (row.code == code) return row.mode;
    return CONTROL_IS_UNKNOWN;
}

std::string Control_Mode_To_Text(T_Control_Mode mode) {
    return std::string(Control_Mode_Of(mode).code);
}

T_Logic Control_Mode_Is_Edited(T_Control_Mode mode) { return Control_Mode_Of(mode).edited; }

T_Logic Control_Mode_Not_Edited(T_Control_Mode mode) {
    return Not_Logic(Control_Mode_Is_Edited(mode));
}

T_Logic Control_Mode_Is_Edited_Or_Displayed(T_Control_Mode mode) {
    // Differs from the edited answer for CONTROL_IS_DISPLAYED and CONTROL_IS_ALWAYS_DISPLAYED.
    // Password and non-stop modes answer '0' here although they are visible.
    return Control_Mode_Of(mode).edited_or_displayed;
}

T_Logic Control_Mode_Is_Visible(T_Control_Mode mode) { return Control_Mode_Of(mode).visible; }

T_Logic Control_Mode_Is_Hidden(T_Control_Mode mode) {
    return Not_Logic(Control_Mode_Is_Visible(mode));
}

T_Logic Control_Mode_Is_Non_Stop(T_Control_Mode mode) {
    return Bool_To_Logic(mode == CONTROL_IS_DISPLAYED_NON_STOP);
}

T_Control_Type Text_To_Control_Type(std::string_view keyword) {
    for (const auto& row : control_types)
        if (row.keyword == keyword) return row.type;
    return IS_EDIT;
}

T_Control_Type Char_To_Control_Type(char letter) {
    for (const auto& row : control_types)
        if (row.letter == letter) return row.type;
    return IS_EDIT;
}

T_Control_Type Letter_To_Control_Type(std::string_view text) {
    // Only the first byte counts, so "NUM" is read as the letter 'N'. The empty check must come
    // first, as text[0] needs at least one character.
    return text.empty() ? IS_EDIT : Char_To_Control_Type(text[0]);
}

char Control_Type_To_Char(T_Control_Type type) {
    for (const auto& row : control_types)
        if (row.type == type) return row.letter;
    // Types without a row, such as IS_LABEL, are written as 'E' and therefore read back as
    // IS_EDIT.
    return 'E';
}

std::string Control_Type_To_Letter(T_Control_Type type) {
    return std::string(1, Control_Type_To_Char(type));
}

T_Access_Type Text_To_Access_Type(std::string_view text) {
    // A blank or unrecognised keyword gives PROCESS_ACCESS, not NO_ACCESS. NO_ACCESS is read only
    // from its own keyword.
    return Member_Of(access_keywords, Trim_Upper(text), PROCESS_ACCESS);
}

std::string Access_Type_To_Text(T_Access_Type type) {
    return Code_Of(access_keywords, type, "PROCESS");
}

T_User_Type Text_To_User_Type(std::string_view text) {
    std::string code = Trim_Upper(text);
    for (const auto& row : user_types)
        if (row.code == code) return row.type;
    return utNORMAL_USER;
}

std::string User_Type_To_Text(T_User_Type type) { return std::string(User_Type_Of(type).code); }

std::string User_Type_Caption(T_Language language, T_User_Type type) {
    const auto& row = User_Type_Of(type);
    // Every language other than LATIN, including LANG_NONE, gets the Arabic caption.
    return std::string(language == LATIN ? row.latin : row.arabic);
}

bool Is_Admin_User(T_User_Type type) { return type == utADMIN_USER; }

bool Is_Super_User(T_User_Type type) {
    // Relies on the declared order of T_User_Type: the members numbered 3 to 6 pass. A member
    // inserted between them would count as a super user too.
    return type >= utMODULE_COMPANY_SUPER_USER && type <= utADMIN_USER;
}

T_Logic Has_Perm_Letter(T_Perm_Type type, std::string_view text) {
    std::string letter = Code_Of(perm_letters, type, "");
    // The empty check is needed because find on an empty text succeeds at position 0, which would
    // report ptVOID_PERM as present in every text.
    return Bool_To_Logic(!letter.empty() && Upper_Text(text).find(letter) != std::string::npos);
}

t_perm_type_set Text_To_Perm_Set(std::string_view text) {
    t_perm_type_set set;
    // Walks the table rather than the text, so letter order, repeats and unknown characters do not
    // matter: "dxiD" gives ptADD_PERM and ptDEL_PERM.
    for (const auto& [member, letter] : perm_letters)
        if (Has_Perm_Letter(member, text) == Logic_True) set.Include(member);
    return set;
}

std::string Perm_Set_To_Text(t_perm_type_set set) {
    std::string text;
    // Letters come out in table order whatever order they went in, so "DUI" read and written again
    // becomes "IUD". Equal sets thus give equal texts.
    for (const auto& [member, letter] : perm_letters)
        if (set.Has(member)) text += letter;
    return text;
}

t_perm_type_set Perm_Set_Union(t_perm_type_set a, t_perm_type_set b) { return a + b; }

T_Logic Perm_Set_Not_Empty(t_perm_type_set set) {
    // Emptiness is judged on the written letters, so a set holding only ptVOID_PERM counts as
    // empty although its Is_Empty answers false.
    return Bool_To_Logic(!Is_Empty_Text(Perm_Set_To_Text(set)));
}

t_perm_type_set No_Perm_Set() { return {}; }

t_perm_type_set Full_Perm_Set() {
    return {ptADD_PERM,
            ptUPD_PERM,
            ptDEL_PERM,
            ptDISP_PERM,
            ptPRN_PERM,
            ptACCESS_PERM,
            ptCustomize_Report_Perm};
}

T_Auto_Number_Type Text_To_Auto_Number_Type(std::string_view text) {
    // The case is left alone, so "y" is not yearly numbering but atNoAuto.
    return Member_Of(auto_number_codes, First_Char(Trim_Text(text)), atNoAuto);
}

std::string Auto_Number_Type_To_Text(T_Auto_Number_Type type) {
    return Code_Of(auto_number_codes, type, "");
}

T_Logic Is_Auto_Number(T_Auto_Number_Type type) { return Bool_To_Logic(type != atNoAuto); }

std::string Format_Type_To_Text(T_Format_Type type) { return Code_Of(format_type_codes, type, ""); }

T_Format_Type Text_To_Format_Type(std::string_view text) {
    return Member_Of(format_type_codes, text, ftNone);
}

std::string Approve_Status_To_Text(t_approve_status status) {
    return Code_Of(approve_status_codes, status, "");
}

t_approve_status Text_To_Approve_Status(std::string_view text) {
    std::string code = Trim_Upper(text);
    // "0" is accepted as a second spelling of "N". It is never written, so such a value is stored
    // as "N" next time.
    if (code == "0") return asnotapproved;
    return Member_Of(approve_status_codes, code, asnone);
}

t_user_approve_type Text_To_User_Approve_Type(std::string_view text) {
    std::string code = Upper_Text(text);
    if (code == "T") return uatTrans;
    if (code == "L") return uatApprove;
    return uatNone;
}

std::string Dict_Approve_Type_To_Text(t_dict_approve_type type) {
    return Code_Of(dict_approve_codes, type, "");
}

t_dict_approve_type Text_To_Dict_Approve_Type(std::string_view text) {
    return Member_Of(dict_approve_codes, Upper_Text(text), datNone);
}

std::string Hor_Alignment_To_Text(T_Hor_Alignment alignment) {
    return Code_Of(hor_alignment_codes, alignment, "R");
}

T_Hor_Alignment Text_To_Hor_Alignment(std::string_view text) {
    // Right alignment is the default in both directions, and lower-case codes fall into it as
    // well.
    return Member_Of(hor_alignment_codes, text, haRight);
}

T_ctrl_search_type Text_To_Search_Type(std::string_view text) {
    if (text == "SEARCH") return cstSearch;
    if (text == "SINGLE") return cstSingle;
    return cstNone;
}

t_stream_Type Text_To_Stream_Type(std::string_view kind) {
    return Member_Of(stream_kinds, Upper_Text(kind), stAny);
}

std::string Stream_Type_To_Text(t_stream_Type type) { return Code_Of(stream_kinds, type, "ANY"); }

bool Is_Image_Stream_Type(t_stream_Type type) {
    return type == stico || type == stBmp || type == stGif || type == stjpg || type == stPng;
}

bool Is_Image_File_Name(std::string_view name) {
    std::size_t dot = name.rfind('.');
    // Without a dot the whole name is taken as the kind, so a bare "png" passes just like
    // "photo.PNG". JPEG is accepted here although stream_kinds knows only JPG.
    std::string kind = Upper_Text(dot == std::string_view::npos ? name : name.substr(dot + 1));
    for (std::string_view image : {"JPEG", "JPG", "GIF", "PNG", "ICO", "BMP"})
        if (kind == image) return true;
    return false;
}

std::string Resalah_Status_To_Text(T_Resalah_Status status) {
    return Code_Of(resalah_status_codes, status, "0_NO");
}

T_Resalah_Status Text_To_Resalah_Status(std::string_view text) {
    // Accepts the full code or its first character, so "2" and "2_VIEW" both give rsView. Anything
    // between the two, such as "2_", falls through to rsUnread.
    for (const auto& [member, code] : resalah_status_codes)
        if (text == code || text == code.substr(0, 1)) return member;
    return rsUnread;
}

std::string Resalah_Type_To_Text(T_Resalah_Type type) { return type == rtExternal ? "EXT" : "INT"; }

T_Resalah_Type Text_To_Resalah_Type(std::string_view text) {
    return text == "EXT" || text == "1" ? rtExternal : rtInternal;
}

T_Form_Operation Save_Operation(T_Form_Operation operation, T_Logic exists) {
    if (operation != foSave) return operation;
    // Only Logic_False leads to an add. Any other value of exists, even one that is neither '0'
    // nor '1', is taken as a record to modify.
    return exists == Logic_False ? foSaveAdd : foSaveModify;
}

}  // namespace qzv
