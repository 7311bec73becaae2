// Enumerations and small types shared by the whole system, with the short codes under which
// enumerations are stored in tables, configuration files and parameters, and their readers and
// writers. Members keep their declared order: the first member is number 0.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/object.h"
#include "core/text_basics.h"

namespace qzv {

// A set of members of an enumeration with at most 64 members.
template <typename E>
class Enum_Set {
public:
    constexpr Enum_Set() = default;
    // Listing a member twice is harmless, since including it again sets a bit that is already set.
    constexpr Enum_Set(std::initializer_list<E> members) {
        for (E e : members) Include(e);
    }
    constexpr bool Has(E e) const { return (bits_ & bit(e)) != 0; }
    constexpr void Include(E e) { bits_ |= bit(e); }
    // Removing a member that is absent changes nothing.
    constexpr void Exclude(E e) { bits_ &= ~bit(e); }
    constexpr bool Is_Empty() const { return bits_ == 0; }
    // The raw mask, where member number n is bit n: a T_Form_state holding only foSave (8) gives
    // 256. Reordering an enumeration changes the meaning of masks kept from before.
    constexpr std::uint64_t Bits() const { return bits_; }
    // Union of two sets. Both arrive by value, so the callers' sets are left as they were.
    friend constexpr Enum_Set operator+(Enum_Set a, Enum_Set b) {
        a.bits_ |= b.bits_;
        return a;
    }
    friend constexpr bool operator==(Enum_Set, Enum_Set) = default;

private:
    // The one is 64 bits wide because shifting a plain int would fail for high member numbers. The
    // number must lie in 0 to 63, as a larger shift is undefined; ptUPD_PERM (2) gives 1 << 2 = 4.
    static constexpr std::uint64_t bit(E e) { return std::uint64_t{1} << static_cast<unsigned>(e); }
    std::uint64_t bits_ = 0;
};

enum t_form_resize_type_element : int { frtnone, frtfit, frtresize, frtallowmax };
// These enumerations are unscoped, so their members share the namespace and every name must be
// unique across all of them. That is why ltNon here and ltNone in T_Line_Type cannot be spelled
// alike.
enum T_Logic_Type : int { ltNon, ltOff, ltOn };
// A zeroed value means IS_TEXT. The "not recognised" answer is IS_UNKNOWN, which is number 7.
enum T_Data_Type : int {
    IS_TEXT,
    IS_NUMBER,
    IS_MEMO,
    IS_DATE,
    IS_TIME,
    IS_IMAGE,
    IS_LOGIC,
    IS_UNKNOWN,
    IS_FLDS,
    IS_TABLE,
    IS_OBJECT
};
// The numbers themselves are stored, so existing members must not move. LANG_NONE has to stay
// last, since Int_To_Language uses it as the upper bound; a language added after it would be read
// as LANG_NONE.
enum T_Language : int { ARABIC, LATIN, LANG_02, LANG_03, LANG_04, LANG_NONE };
// Numbered apart from T_Language: 2 means BILENGUAL here but LANG_02 there, so the two must not be
// cast into each other.
enum T_Language_Mode : int { Arab, English, BILENGUAL };
enum T_Menu_Show_Mode : int { msmNormal, msmSecurity };
enum t_change_type : int { ctNone, ctAll, ctSelected };
enum T_Date_Type : int { HEJRY, GREGORIAN };
enum t_init_date_type : int { idnone, idtoday, idfirstPeriod, idlastPeriod };
enum T_Table_Type : int { ttTable, ttView };
enum T_Form_Type : int {
    ftAbs_Form,
    ftPre_Form,
    ftO_Form,
    ftDE_Form,
    ftP_Form,
    ftRQ_Form,
    ftRO_Form,
    ftSearch_Form,
    ftQ_Form,
    ftMain_form,
    ftpassword_form
};
// Only some of these types have a stored keyword and letter. The readers answer IS_EDIT for an
// unknown code, not the zero member IS_NONE.
enum T_Control_Type : int {
    IS_NONE,
    IS_CONTROL,
    IS_DATA_CONTROL,
    IS_EDIT,
    IS_TEXT_EDIT,
    IS_EDIT_NAME,
    IS_DATE_EDIT,
    IS_NUM_EDIT,
    IS_CHECK,
    IS_MEMO_CTRL,
    IS_PICTURE,
    IS_RADIO,
    IS_COMBO,
    IS_LIST,
    IS_COLUMN,
    IS_COUNTER_COLUMN,
    IS_EDIT_COLUMN,
    IS_TEXT_COLUMN,
    IS_NUM_COLUMN,
    IS_DATE_COLUMN,
    IS_MEMO_COLUMN,
    IS_BTN_COLUMN,
    IS_IMAGE_COLUMN,
    IS_CHECK_COLUMN,
    IS_COMBO_COLUMN,
    IS_GAUGE_COLUMN,
    IS_MAX_COLUMN,
    IS_Custom_GRID,
    IS_GRID,
    IS_SEARCH_GRID,
    IS_QUERY_GRID,
    IS_PANEL,
    IS_BUTTON,
    IS_LABEL,
    IS_FRAME,
    IS_GAUGE,
    IS_MENU,
    IS_PAGE
};
enum T_External_Ctrl_Type : int { ectFld, ectName, ectLevel, ectDate, ectDetailed, ectNone };
// The ALWAYS modes answer the edited and visible questions exactly as their plain counterparts do.
// Only the code tells them apart, so code that needs the difference must compare the mode itself.
enum T_Control_Mode : int {
    CONTROL_IS_UNKNOWN,
    CONTROL_IS_EDITED,
    CONTROL_IS_PASSWORD,
    CONTROL_IS_DISPLAYED,
    CONTROL_IS_DISPLAYED_NON_STOP,
    CONTROL_IS_HIDDEN,
    CONTROL_IS_ALWAYS_EDITED,
    CONTROL_IS_ALWAYS_DISPLAYED,
    CONTROL_IS_ALWAYS_HIDDEN
};
enum t_control_action_type : int { catSaved, catSaveEmpty, catEnabled, catVisible };
enum T_Sort_Order : int { soNone, soAsc, soDesc };
enum T_Dict_Status : int { dtNoStatus, dtBasic, dtVoucher };
// asnone means that no known status was read, which is different from asnotapproved. It is written
// as an empty text.
enum t_approve_status : int { asnone, asnotapproved, asapproved, asrejected };
// Read from "L" for uatApprove and "T" for uatTrans. The dictionary type below uses "L" too but
// splits the other case into "TN" and "TF", so the texts of the two are not interchangeable.
enum t_user_approve_type : int { uatNone, uatApprove, uatTrans };
enum t_dict_approve_type : int { datNone, datApprove, datTransOn, datTransOff };
enum T_Form_Fire_Mode : int { ffmMaster, ffmSlave };
// The picture kinds are numbered 1 to 5, but Is_Image_Stream_Type names each one, so a new picture
// kind must be added there as well as to the code table.
enum t_stream_Type : int {
    stAny,
    stico,
    stBmp,
    stGif,
    stjpg,
    stPng,
    stWord,
    stExcel,
    stPDF,
    stText
};
enum t_drag_mode : int { dmnone, dmoff, dmon };
// atNoAuto is zero, so a zeroed value means no automatic numbering.
enum T_Auto_Number_Type : int { atNoAuto, atContinous, atYearly, atPeriodically, atDaily };
enum T_Search_Parent_Type : int { spNon, spControl, spColumn };
enum T_ctrl_search_type : int { cstNone, cstSearch, cstSingle };
enum T_Which_fld_Type : int { ftFld_Name, ftMaster_Fld_name };
enum T_Update_State : int {
    usNone,
    usAdd,
    usSubtract,
    usMultiply,
    usDivid,
    usReplace,
    usEqual,
    usEqualNot,
    usLess,
    usEqualLess,
    usGreater,
    usEqualGreater,
    usLikeAll,
    usLike,
    usNot,
    usAnd,
    usOr,
    usOpenParanthes,
    usCloseParanthes
};
enum T_boolean_op : int { boNone, boAnd, boOr, boNot };
enum T_Icon_Menu_Group_Location : int { glUp, glMove, glDown };
enum T_Rep_Sum_Type : int { rstNone, rstSum, rstNoSum };
enum T_ctrl_valid_Type : int { cvtnone, cvtforiegn, cvtfirst, cvtfirstexist, cvtlast };
enum t_name_type : int { ntnone, ntNoModule, ntDefault_module, ntGeneric_module };
enum TShadowDirection : int {
    edNone,
    edUp,
    edUpRight,
    edRight,
    edDownRight,
    edDown,
    edDownLeft,
    edLeft,
    edUpLeft
};
enum TPictureType : int { ptNone, ptFile, ptRes, ptDBase };
enum TShadowStyle : int { eoNormal, eoReal, eoExtrude, eoGraduated };
enum TGraduationFace : int { goNone, goVertical, goHorizontal };
enum T_Negative_Num_Format : int { nfSigned, nfUnsigned, nfNoSign, nfReverseSign };
enum T_Key_Action : int {
    kaNon,
    kaUP,
    kaDOWN,
    kaNEXT,
    kaPREV,
    kaPGUP,
    kaPGDN,
    kaHOME,
    kaEND,
    kaTOP,
    kaBottom,
    kaGridPrev,
    kaComboUp,
    kaComboDown,
    kaExitNEXT,
    kaExitPrev,
    kaDeleteRow,
    kaInsertRow,
    kaMarkRow,
    kaHelp,
    kaSave,
    kaDelete,
    kaPrint,
    kaFirstRecord,
    kaLastRecord,
    kaNextRecord,
    kaPrevRecord,
    kaChangeCaption,
    kaFireSearch,
    kaFireForm,
    kaClear,
    kaCalculator,
    kaCalendar,
    kaChangeColor,
    kaOtherKey
};
// Each member's number equals the digit that opens its stored code, for example rsRead is 3 and is
// stored as "3_READ". Keep the two in step when adding a status.
enum T_Resalah_Status : int { rsUnread, rsload, rsView, rsRead, rsDelete, rsRemove };
// rtExternal is number 1, and the reader accepts the text "1" for it as well as "EXT".
enum T_Resalah_Type : int { rtInternal, rtExternal };
enum t_caption_align : int { caside, caTop, cabottom };
enum T_Ctrl_Security : int { csNotSecured, csSecured, csSecuredIfExist };
enum T_Security_Action : int { saNon, saOff, saOn };
enum t_search_compare_type : int { sctExact, sctMatchFirst, sctMatchNear, sctMatchAny };
enum t_event_type : int { etany, etmemory, etdb };
enum T_Type : int { tNormal, tMask, tNumeric };
// Only ftSegmented and ftDictionary have stored codes; the other kinds are written as an empty
// text. The ft prefix is also used by T_Form_Type and T_Which_fld_Type, so new names must avoid
// theirs.
enum T_Format_Type : int {
    ftNone,
    ftLevels,
    ftSegmented,
    ftAutoSerial,
    ftManualSerial,
    ftDictionary
};
// The stored digit is computed from the member number, so inserting or moving a member changes
// what stored digits mean. HISTORY_DB_TYPE is 5 and is stored as "4".
enum T_DB_TYPE : int {
    LOC_DB_TYPE,
    CONFIG_DB_TYPE,
    DATA_DB_TYPE,
    SDATA_DB_TYPE,
    SYS_DB_TYPE,
    HISTORY_DB_TYPE,
    SEND_DB_TYPE,
    RECEIVE_DB_TYPE,
    EXTRA1_DB_TYPE,
    EXTRA2_DB_TYPE,
    NO_DB_TYPE
};
enum T_Search_Type : int { EXACT_MATCH, MATCH_NEAREST, MATCH_BEFORE, MATCH_AFTER, MATCH_LAST_REC };
// Used as set elements in T_Form_state, so the numbers must stay below 64; the last one, foPrint,
// is 18.
enum T_Form_Operation : int {
    foNone,
    foCreate,
    foStart,
    foEnd,
    foClose,
    foShow,
    foHidden,
    foClear,
    foSave,
    foSaveAdd,
    foSaveModify,
    foDelete,
    foProcess,
    foFocus,
    foLoadFromDisk,
    foValidate,
    foLanguage,
    foExit,
    foPrint
};
enum T_Menu_Status : int { msInUse, msMenuCopy };
enum t_control_state : int {
    csvalidate,
    csprevalidate,
    csloadfromfile,
    csinitdata,
    csclear,
    csload
};
enum T_Frame_Location : int { flInside, flOutside, flOnline };
enum T_Frame_Style : int { bsNoFrame, bsLowered, bsRaised };
enum T_Frame_Shape : int { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
// ptVOID_PERM has no letter and cannot be written to a permission text. A new permission needs a
// letter in perm_letters and an entry in Full_Perm_Set, otherwise it is lost on storing or missing
// from the full set.
enum T_Perm_Type : int {
    ptVOID_PERM,
    ptADD_PERM,
    ptUPD_PERM,
    ptDEL_PERM,
    ptDISP_PERM,
    ptPRN_PERM,
    ptACCESS_PERM,
    ptCustomize_Report_Perm
};
enum T_Access_Type : int {
    NO_ACCESS,
    READ_WRITE_ACCESS,
    REPORT_ACCESS,
    PROCESS_ACCESS,
    SECURITY_ACCESS,
    ALL_ACCESS
};
// The order carries meaning: from utMODULE_COMPANY_SUPER_USER to the end, every member counts as a
// super user.
enum T_User_Type : int {
    utNORMAL_USER,
    utDATA_ENTRY_USER,
    utQUERY_REPORT_USER,
    utMODULE_COMPANY_SUPER_USER,
    utMODULE_SUPER_USER,
    utCOMPANY_SUPER_USER,
    utADMIN_USER
};
enum T_Property_Type : int {
    PROPERTY_TEXT,
    PROPERTY_2TEXT,
    PROPERTY_NUM,
    PROPERTY_LOGIC,
    PROPERTY_DATE,
    PROPERTY_ID,
    PROPERTY_NUM_STR,
    PROPERTY_MEMO
};
enum T_Move_Direction : int { mdNext, mdPrev, mdFirst, mdLast };
// The zero member is haLeft, yet the readers and writers fall back to haRight, so a zeroed value
// and an unreadable code give different alignments.
enum T_Hor_Alignment : int { haLeft, haRight, haCenter };
enum T_Ver_Alignment : int { vaTop, vaBottom, vaCenter };
enum T_Printing_Device : int { pdNone, pdScreen, pdPrinter, pdExcel, pdFile, pdImage, pdPDF };
enum T_Rep_Item_Mode : int { imHidden, imVisible, imAlwaysVisible, imAlwaysHidden };
enum T_visible_Mode : int { vmHidden, vmVisible, vmAlwaysVisible, vmAlwaysHidden };
enum T_Rep_Item_Type : int { itItem, itColumn };
enum T_Rep_Item_Shape : int { isText, isLine, isPicture };
enum T_Element_Parent : int {
    epNon,
    epPageHeader,
    epPageFooter,
    epItem,
    epColumnData,
    epColumnHeader,
    epColumnFooter,
    epGroupHeader,
    epGroupFooter
};
enum T_Element_Type : int { etElement, etText, etSystemText, etLine, etPicture };
enum T_Line_Direction : int { ldNone, ldHorizontal, ldVertical };
enum T_Line_Type : int { ltNone, ltTableLeft, ltTableRight, ltHorizontalFullWidth };
// dbeBDE has no keyword of its own and is what an unknown keyword gives, whereas a zeroed value
// means dbeADO.
enum T_DBE : int { dbeADO, dbeBDE, dbeFDAC, dbeExpress, dbeSqlite };
enum t_transfer_format : int { tfadon, tfjson };
enum t_env_type : int {
    etmobile,
    etdesktop,
    etservice,
    etweb2db,
    etweb2server,
    ethttpserver,
    ethttpservice
};

// Set types.
using t_form_resize_type = Enum_Set<t_form_resize_type_element>;
using t_stream_Type_set = Enum_Set<t_stream_Type>;
using T_Form_state = Enum_Set<T_Form_Operation>;
using T_Menu_State = Enum_Set<T_Menu_Status>;
using t_control_state_set = Enum_Set<t_control_state>;
using t_perm_type_set = Enum_Set<T_Perm_Type>;

// Other small types.
using T_Level = int;       // 0 to 99: a level of a code format
using TEffectDepth = int;  // 0 to 10: depth of a drawn shadow or relief
using T_Ptr_Text = std::string*;

// Holds a position with a size, while T_Rect below holds four edges. The third and fourth fields
// therefore differ in meaning, and copying field by field between the two would be wrong.
struct t_coordinate {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct T_Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};
void Copy_Rect(const T_Rect& from, T_Rect& to);

struct T_Level_Rec {
    int width = 0;
    std::string Text;
    std::string Dict_Id;
};

// Connection data of one database.
struct T_DB_Data {
    std::string DB_Path;
    std::string Sql_DB_Name;
    std::string Server_Name;
    std::string Driver_Name;
    std::string Native_Driver_Name;
    std::string User_Name;
    std::string Password;
    // A new record starts as LOC_DB_TYPE. DB_Type_To_Text writes that as "0", which is read back
    // as CONFIG_DB_TYPE.
    T_DB_TYPE DB_Type = LOC_DB_TYPE;
    std::string db_id;
};
// Empties the text fields, including the user name and password, and leaves DB_Type as it was. A
// cleared record can therefore differ from a newly made one.
void Clear_DB_Data(T_DB_Data& data);

// Event signatures.
using t_error_event = std::function<void(int& Result)>;
using t_object_error_event = std::function<void(Object* obj, int& result)>;
using t_object_event = std::function<void(Object* obj)>;
using t_logic_event = std::function<void(T_Logic& Result)>;
using t_object_mark_error_event =
    std::function<void(Object* obj, const std::string& mark, int& Result)>;
using T_Text_Event = std::function<void(T_Ptr_Text Text)>;
using T_Adjust_Text_Event = std::function<void(std::string& Text)>;
using T_Text_value_Event = std::function<void(std::string& Text)>;
using T_Number_Event = std::function<void(long double Num)>;
using T_Normal_Event = std::function<void()>;
using T_Search_Filter_Event =
    std::function<void(const std::string& Table_Alias, std::string& Filter)>;

// Data types: one-letter codes.
T_Data_Type Char_To_Data_Type(std::string_view text);
// Never empty: a value outside the members is written as "U".
std::string Data_Type_To_Char(T_Data_Type type);

// Database kinds: stored as one digit.
std::string DB_Type_To_Text(T_DB_TYPE type);
int DB_Type_To_Num(T_DB_TYPE type);
// Not a full inverse of the writer, which folds three members into "0". A text that is not a
// single digit from 0 to 8, the empty text included, gives DATA_DB_TYPE.
T_DB_TYPE Text_To_DB_Type(std::string_view text);

// Database engines.
T_DBE Text_To_DBE(std::string_view keyword);

// Languages: stored as the member number.
int Language_Ordinal(T_Language language);
// Writes the number without a range check; only the reading side turns stray numbers into
// LANG_NONE.
std::string Language_To_Text(T_Language language);
T_Language Int_To_Language(int n);
T_Language Text_To_Language(std::string_view text);

// Control modes.
T_Control_Mode Text_To_Control_Mode(std::string_view code);
std::string Control_Mode_To_Text(T_Control_Mode mode);
// The answer is the character '1' or '0'. As a character '0' is not zero, so compare the result
// with Logic_True or Logic_False instead of using it as a condition.
T_Logic Control_Mode_Is_Edited(T_Control_Mode mode);
T_Logic Control_Mode_Not_Edited(T_Control_Mode mode);
T_Logic Control_Mode_Is_Edited_Or_Displayed(T_Control_Mode mode);
T_Logic Control_Mode_Is_Visible(T_Control_Mode mode);
T_Logic Control_Mode_Is_Hidden(T_Control_Mode mode);
T_Logic Control_Mode_Is_Non_Stop(T_Control_Mode mode);

// Control types: keywords and one-letter codes.
T_Control_Type Text_To_Control_Type(std::string_view keyword);
// Letters are matched in upper case only; 'n' is unknown and gives IS_EDIT, while 'N' gives
// IS_NUM_EDIT.
T_Control_Type Char_To_Control_Type(char letter);
T_Control_Type Letter_To_Control_Type(std::string_view text);
char Control_Type_To_Char(T_Control_Type type);
std::string Control_Type_To_Letter(T_Control_Type type);

// Access levels.
T_Access_Type Text_To_Access_Type(std::string_view text);
// The fallback "PROCESS" is the one the reader uses too, so a value outside the members settles on
// PROCESS_ACCESS after one round trip.
std::string Access_Type_To_Text(T_Access_Type type);

// User types.
T_User_Type Text_To_User_Type(std::string_view text);
std::string User_Type_To_Text(T_User_Type type);
// For display only. Three kinds of super user share one Arabic caption, so the kind cannot be
// recovered from it; store the code of User_Type_To_Text instead.
std::string User_Type_Caption(T_Language language, T_User_Type type);
bool Is_Admin_User(T_User_Type type);
// Administrators are included, so a caller that treats them differently must ask Is_Admin_User
// first.
bool Is_Super_User(T_User_Type type);

// Permissions: texts of the letters I U D V P A C.
T_Logic Has_Perm_Letter(T_Perm_Type type, std::string_view text);
// Letters in either case are accepted, and an empty text gives the empty set.
t_perm_type_set Text_To_Perm_Set(std::string_view text);
std::string Perm_Set_To_Text(t_perm_type_set set);
// Returns a new set and changes neither argument, so the result must be assigned to have an
// effect.
t_perm_type_set Perm_Set_Union(t_perm_type_set a, t_perm_type_set b);
T_Logic Perm_Set_Not_Empty(t_perm_type_set set);
t_perm_type_set No_Perm_Set();
t_perm_type_set Full_Perm_Set();

// Automatic numbering.
T_Auto_Number_Type Text_To_Auto_Number_Type(std::string_view text);
std::string Auto_Number_Type_To_Text(T_Auto_Number_Type type);
T_Logic Is_Auto_Number(T_Auto_Number_Type type);

// Code format kinds.
std::string Format_Type_To_Text(T_Format_Type type);
// Matches the exact upper-case code. ftLevels, ftAutoSerial and ftManualSerial never come out of
// it, because they have no code.
T_Format_Type Text_To_Format_Type(std::string_view text);

// Approvals.
std::string Approve_Status_To_Text(t_approve_status status);
// An empty or unknown text gives asnone, so callers can tell a missing status from a rejected one.
t_approve_status Text_To_Approve_Status(std::string_view text);
t_user_approve_type Text_To_User_Approve_Type(std::string_view text);
std::string Dict_Approve_Type_To_Text(t_dict_approve_type type);
t_dict_approve_type Text_To_Dict_Approve_Type(std::string_view text);

// Horizontal alignment and control search kinds.
std::string Hor_Alignment_To_Text(T_Hor_Alignment alignment);
T_Hor_Alignment Text_To_Hor_Alignment(std::string_view text);
T_ctrl_search_type Text_To_Search_Type(std::string_view text);

// Stream kinds.
t_stream_Type Text_To_Stream_Type(std::string_view kind);
std::string Stream_Type_To_Text(t_stream_Type type);
bool Is_Image_Stream_Type(t_stream_Type type);
// Judges by the text after the last dot, in either case. The file is not opened, so neither its
// existence nor its content is checked.
bool Is_Image_File_Name(std::string_view name);

// Internal mail messages.
std::string Resalah_Status_To_Text(T_Resalah_Status status);
// An unknown or empty text counts as unread, the same state that the writer's fallback "0_NO"
// stands for.
T_Resalah_Status Text_To_Resalah_Status(std::string_view text);
std::string Resalah_Type_To_Text(T_Resalah_Type type);
// Everything except "EXT" and "1" is internal, including "ext" in lower case and the empty text.
T_Resalah_Type Text_To_Resalah_Type(std::string_view text);

// Form operations: a save becomes an add or a modify.
T_Form_Operation Save_Operation(T_Form_Operation operation, T_Logic exists);

}  // namespace qzv
