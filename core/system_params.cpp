// System parameters.
#include "core/system_params.h"

#include "core/dates.h"
#include "core/main_settings.h"
#include "core/main_thread.h"
#include "core/numbers.h"
#include "core/os_helpers.h"
#include "core/password_texts.h"

namespace qzv {

namespace {

// Fills the system parameter list from a table of names, kinds and default texts, and puts typed
// properties over its lines. create turns the table into lines; from then on a property reaches
// its value by a fixed name, so that name must be spelled alike in the table, the getter and the
// setter. Languages and directions go through a small cache that is read again once the list's
// change count moves. The free functions at the end share one list, handed out by Main_Sys_Params,
// which ties them to the main thread.
enum class Kind { Logic, Int, Num, Boolean, Text, Images_Folder };

// One row of the default table. The views point at string literals, so a row stays valid for the
// whole run and the table can be constexpr.
struct Param_Default {
    std::string_view name;
    // Chooses the add_param call in create and how the value text is read there. A new kind needs
    // its own case in that switch, which has no default branch.
    Kind kind;
    // The default in text form. A Logic row needs at least one character, since create takes the
    // first one; a Boolean row is true only for exactly "1"; an Images_Folder row holds a folder
    // relative to the program's own.
    std::string_view value;
};

// Every parameter with its default, in the order create writes them.
constexpr Param_Default param_defaults[] = {
    {"_USE_ALARM", Kind::Logic, "0"},
    {"_OLD_DATE_PREFIX", Kind::Logic, "0"},
    {"S_CODED_DATA", Kind::Logic, "0"},
    {"_REPLICATION", Kind::Logic, "0"},
    {"_FORM_TRANS_LOG", Kind::Logic, "0"},
    {"S_READ_ONLY", Kind::Logic, "0"},
    {"_ADD_SITE_FLD", Kind::Logic, "0"},
    {"S_USE_CONSOLID_COMP", Kind::Logic, "1"},
    {"S_IGNORE_INCR_SEARCH", Kind::Logic, "0"},
    {"_USE_OUTLOOK_MAIL", Kind::Logic, "0"},
    {"S_PASSWORD_COMPOUND", Kind::Logic, "0"},
    {"S_PASSWORD_LEN", Kind::Int, "0"},
    {"S_PASSWORD_DAYS", Kind::Int, "0"},
    {"S_OLD_PASSWORD_TIMES", Kind::Int, "0"},
    {"S_LANG1", Kind::Int, "0"},
    {"S_LANG2", Kind::Int, "1"},
    {"S_Lang1_Direction", Kind::Int, "0"},
    {"S_Lang2_Direction", Kind::Int, "1"},
    {"S_CAPTION_TEXT_CATEGORY", Kind::Text, ""},
    {"S_USE_CAPTION_TEXT", Kind::Logic, "1"},
    {"S_USE_SITE", Kind::Logic, "1"},
    {"S_SINGLE_SITE", Kind::Logic, "0"},
    {"S_Use_Ctrl_Security", Kind::Logic, "0"},
    {"S_CLOSE_LEVEL", Kind::Logic, "0"},
    {"S_OUTLOOK_INSTALLED", Kind::Logic, "0"},
    {"S_USE_CONCURENCY", Kind::Logic, "0"},
    {"S_NOT_CLOSED_PROG", Kind::Logic, "0"},
    {"S_comp_logo_width", Kind::Int, "0"},
    {"S_comp_logo_HEIGHT", Kind::Int, "0"},
    {"_SHOW_MENU_BUTTONS", Kind::Boolean, "0"},
    {"S_Fast_Form_start_PARAM", Kind::Logic, "0"},
    {"S_USE_BAREED", Kind::Logic, "0"},
    {"SYS_BAREED_INTERVAL", Kind::Num, "3"},
    {"SYS_BAREED_LOAD_DAYS", Kind::Num, "10"},
    {"S_ORG_USE_BAREED", Kind::Logic, "0"},
    {"S_CHECK_OUTLOOK", Kind::Logic, "1"},
    {"_IMAGE2FILE", Kind::Logic, "0"},
    {"_IMAGE_PATH", Kind::Images_Folder, "IMAGES/"},
    {"_ASSIGN_FORM2TAB", Kind::Logic, "0"},
    {"S_IGNORE_TABLE_EXIST_", Kind::Boolean, "0"},
    {"S_FOCUS_COLOR", Kind::Int, "16777215"},
    {"S_SMTP_SERVER_NAME", Kind::Text, ""},
    {"S_SMTP_PORT_NO", Kind::Int, "0"},
    {"S_SMTP_USER_NAME", Kind::Text, ""},
    {"S_SMTP_USER_PASSWORD", Kind::Text, ""},
    {"S_SMTP_MAIL", Kind::Text, ""},
    {"S_SMTP_MODE", Kind::Int, "0"},
    {"S_WHATS_PROVIDER_URL", Kind::Text, ""},
    {"S_WHATS_USER_ID", Kind::Text, ""},
    {"S_WHATS_TOKEN", Kind::Text, ""},
};

// Adapter with the plain int signature handed to Set_Lang_Direction_Source. It comes back through
// Main_Sys_Params, so it can answer only once the global list has been built.
int lang_direction_source(int language) {
    return Get_Lang_Direction(static_cast<T_Language>(language));
}

}  // namespace

// Takes the rows from first to last, so table order is line order. The row S_FOCUS_COLOR, for
// example, passes its text "16777215" through Text_To_Int and is added as an integer.
// _IMAGE_BACKGROUND_PATH has a property but no row, so create writes no line for it.
void o_main_sys_params::create() {
    // The base runs before the loop because the list is emptied here; called afterwards it would
    // throw the defaults away.
    o_param_list::create();
    for (const Param_Default& p : param_defaults) {
        switch (p.kind) {
            case Kind::Logic:
                add_param_logic(p.name, p.value[0]);
                break;
            case Kind::Int:
                add_param_int(p.name, Text_To_Int(p.value));
                break;
            case Kind::Num:
                add_param_num(p.name, Text_To_Num(p.value));
                break;
            case Kind::Boolean:
                add_param_boolean(p.name, p.value == "1");
                break;
            case Kind::Text:
                add_param_text(p.name, p.value);
                break;
            case Kind::Images_Folder:
                // The program folder is known only at run time, so the table holds just the tail.
                // No separator is put between the two: Program_Path has to end with one, or the
                // folder name and "IMAGES/" would run together.
                add_param_text(p.name, Program_Path() + std::string(p.value));
                break;
        }
    }
}

// Only an exact '1' gives the shorter length. Year 987 then becomes "987" with 3 and "0987" with
// 4, while 2024 comes out the same with both.
int o_main_sys_params::Prefix_Length() const { return old_Date_Prefix() == Logic_True ? 3 : 4; }

// Logic switches.
T_Logic o_main_sys_params::use_alarm() const { return get_param_logic("_USE_ALARM"); }
// The setters write with the same typed add_param call that create uses for the name. They count
// on it replacing the old value, since the list holds a name once.
void o_main_sys_params::set_use_alarm(T_Logic v) { add_param_logic("_USE_ALARM", v); }
T_Logic o_main_sys_params::old_Date_Prefix() const { return get_param_logic("_OLD_DATE_PREFIX"); }
void o_main_sys_params::set_old_Date_Prefix(T_Logic v) { add_param_logic("_OLD_DATE_PREFIX", v); }
T_Logic o_main_sys_params::Coded_Data() const { return get_param_logic("S_CODED_DATA"); }
void o_main_sys_params::set_Coded_Data(T_Logic v) { add_param_logic("S_CODED_DATA", v); }
T_Logic o_main_sys_params::Replication() const { return get_param_logic("_REPLICATION"); }
void o_main_sys_params::set_Replication(T_Logic v) { add_param_logic("_REPLICATION", v); }
T_Logic o_main_sys_params::Form_Trans_Log() const { return get_param_logic("_FORM_TRANS_LOG"); }
void o_main_sys_params::set_Form_Trans_Log(T_Logic v) { add_param_logic("_FORM_TRANS_LOG", v); }
T_Logic o_main_sys_params::Read_Only() const { return get_param_logic("S_READ_ONLY"); }
void o_main_sys_params::set_Read_Only(T_Logic v) { add_param_logic("S_READ_ONLY", v); }
T_Logic o_main_sys_params::Add_Site_Field() const { return get_param_logic("_ADD_SITE_FLD"); }
void o_main_sys_params::set_Add_Site_Field(T_Logic v) { add_param_logic("_ADD_SITE_FLD", v); }
T_Logic o_main_sys_params::Use_Consolid_Comp() const {
    return get_param_logic("S_USE_CONSOLID_COMP");
}
void o_main_sys_params::set_Use_Consolid_Comp(T_Logic v) {
    add_param_logic("S_USE_CONSOLID_COMP", v);
}
T_Logic o_main_sys_params::Ignore_Incremental_Search() const {
    return get_param_logic("S_IGNORE_INCR_SEARCH");
}
void o_main_sys_params::set_Ignore_Incremental_Search(T_Logic v) {
    add_param_logic("S_IGNORE_INCR_SEARCH", v);
}
T_Logic o_main_sys_params::Use_Outlook_Mail() const { return get_param_logic("_USE_OUTLOOK_MAIL"); }
void o_main_sys_params::set_Use_Outlook_Mail(T_Logic v) { add_param_logic("_USE_OUTLOOK_MAIL", v); }
T_Logic o_main_sys_params::Use_Caption_Text() const {
    return get_param_logic("S_USE_CAPTION_TEXT");
}
void o_main_sys_params::set_Use_Caption_Text(T_Logic v) {
    add_param_logic("S_USE_CAPTION_TEXT", v);
}
T_Logic o_main_sys_params::Use_Site_ID() const { return get_param_logic("S_USE_SITE"); }
void o_main_sys_params::set_Use_Site_ID(T_Logic v) { add_param_logic("S_USE_SITE", v); }
T_Logic o_main_sys_params::single_Site() const { return get_param_logic("S_SINGLE_SITE"); }
void o_main_sys_params::set_single_Site(T_Logic v) { add_param_logic("S_SINGLE_SITE", v); }
T_Logic o_main_sys_params::Use_Ctrl_Security() const {
    return get_param_logic("S_Use_Ctrl_Security");
}
void o_main_sys_params::set_Use_Ctrl_Security(T_Logic v) {
    add_param_logic("S_Use_Ctrl_Security", v);
}
T_Logic o_main_sys_params::Use_Close_Level() const { return get_param_logic("S_CLOSE_LEVEL"); }
void o_main_sys_params::set_Use_Close_Level(T_Logic v) { add_param_logic("S_CLOSE_LEVEL", v); }
T_Logic o_main_sys_params::Outlook_is_Installed() const {
    return get_param_logic("S_OUTLOOK_INSTALLED");
}
void o_main_sys_params::set_Outlook_is_Installed(T_Logic v) {
    add_param_logic("S_OUTLOOK_INSTALLED", v);
}
T_Logic o_main_sys_params::use_concurency() const { return get_param_logic("S_USE_CONCURENCY"); }
void o_main_sys_params::set_use_concurency(T_Logic v) { add_param_logic("S_USE_CONCURENCY", v); }
T_Logic o_main_sys_params::not_closed_prog() const { return get_param_logic("S_NOT_CLOSED_PROG"); }
void o_main_sys_params::set_not_closed_prog(T_Logic v) { add_param_logic("S_NOT_CLOSED_PROG", v); }
T_Logic o_main_sys_params::Fast_Form_start() const {
    return get_param_logic("S_Fast_Form_start_PARAM");
}
void o_main_sys_params::set_Fast_Form_start(T_Logic v) {
    add_param_logic("S_Fast_Form_start_PARAM", v);
}
T_Logic o_main_sys_params::use_Bareed() const { return get_param_logic("S_USE_BAREED"); }
void o_main_sys_params::set_use_Bareed(T_Logic v) { add_param_logic("S_USE_BAREED", v); }
T_Logic o_main_sys_params::org_use_Bareed() const { return get_param_logic("S_ORG_USE_BAREED"); }
void o_main_sys_params::set_org_use_Bareed(T_Logic v) { add_param_logic("S_ORG_USE_BAREED", v); }
T_Logic o_main_sys_params::Check_outlook() const { return get_param_logic("S_CHECK_OUTLOOK"); }
void o_main_sys_params::set_Check_outlook(T_Logic v) { add_param_logic("S_CHECK_OUTLOOK", v); }
T_Logic o_main_sys_params::Images_to_Files() const { return get_param_logic("_IMAGE2FILE"); }
void o_main_sys_params::set_Images_to_Files(T_Logic v) { add_param_logic("_IMAGE2FILE", v); }
T_Logic o_main_sys_params::assign_form2tab() const { return get_param_logic("_ASSIGN_FORM2TAB"); }
void o_main_sys_params::set_assign_form2tab(T_Logic v) { add_param_logic("_ASSIGN_FORM2TAB", v); }

// Booleans.
bool o_main_sys_params::Show_Menu_area() const { return get_param_boolean("_SHOW_MENU_BUTTONS"); }
// Written by the boolean writer, so it has to be read with get_param_boolean. Switching one side
// to the logic family would make the property depend on both families writing the same text.
void o_main_sys_params::set_Show_Menu_area(bool v) { add_param_boolean("_SHOW_MENU_BUTTONS", v); }
bool o_main_sys_params::ignore_table_exist() const {
    return get_param_boolean("S_IGNORE_TABLE_EXIST_");
}
void o_main_sys_params::set_ignore_table_exist(bool v) {
    add_param_boolean("S_IGNORE_TABLE_EXIST_", v);
}

// Languages and directions.
const o_main_sys_params::Languages& o_main_sys_params::Current_Languages() const {
    // f_languages_read_at starts as never_read, the largest 64-bit value, so the first call finds
    // a difference and reads. Later a change to another line of the list also forces a new read,
    // which costs time but cannot leave old languages behind.
    if (f_languages_read_at != change_count()) {
        // The four values are replaced together, so a caller never sees a new language beside the
        // direction of an old one. The cache members are mutable, which lets const getters refresh
        // them.
        f_languages = {static_cast<T_Language>(assign_asint("S_LANG1", 0)),
                       static_cast<T_Language>(assign_asint("S_LANG2", 0)),
                       assign_asint("S_Lang1_Direction", 0), assign_asint("S_Lang2_Direction", 0)};
        // Marks the cache as matching the present lines. Without this the four lines would be
        // looked up again on each call.
        f_languages_read_at = change_count();
    }
    // The reference points into the object, and the next refresh overwrites what it shows. Copy a
    // value that has to survive a setter call.
    return f_languages;
}
T_Language o_main_sys_params::Lang1() const { return Current_Languages().lang1; }
// The cache is not touched here: the write moves the change count, and the next Lang1 reads the
// line again. The other three setters of this group work the same way.
void o_main_sys_params::set_Lang1(T_Language v) { add_param_int("S_LANG1", v); }
T_Language o_main_sys_params::Lang2() const { return Current_Languages().lang2; }
void o_main_sys_params::set_Lang2(T_Language v) { add_param_int("S_LANG2", v); }
int o_main_sys_params::Lang1_Direction() const { return Current_Languages().lang1_direction; }
void o_main_sys_params::set_Lang1_Direction(int v) { add_param_int("S_Lang1_Direction", v); }
int o_main_sys_params::Lang2_Direction() const { return Current_Languages().lang2_direction; }
void o_main_sys_params::set_Lang2_Direction(int v) { add_param_int("S_Lang2_Direction", v); }

// Integers.
int o_main_sys_params::comp_logo_width() const { return assign_asint("S_comp_logo_width", 0); }
void o_main_sys_params::set_comp_logo_width(int v) { add_param_int("S_comp_logo_width", v); }
int o_main_sys_params::comp_logo_height() const { return assign_asint("S_comp_logo_HEIGHT", 0); }
void o_main_sys_params::set_comp_logo_height(int v) { add_param_int("S_comp_logo_HEIGHT", v); }
// The setter takes a long double and writes a number line, but the value is read back as an int,
// so a fraction such as 2.5 does not come back as it was set.
int o_main_sys_params::Bareed_interval() const { return assign_asint("SYS_BAREED_INTERVAL", 0); }
void o_main_sys_params::set_Bareed_interval(long double v) {
    add_param_num("SYS_BAREED_INTERVAL", v);
}
int o_main_sys_params::Bareed_load_days() const { return assign_asint("SYS_BAREED_LOAD_DAYS", 0); }
void o_main_sys_params::set_Bareed_load_days(long double v) {
    add_param_num("SYS_BAREED_LOAD_DAYS", v);
}

// Texts.
std::string o_main_sys_params::Caption_Text_Category() const {
    return get_param_text("S_CAPTION_TEXT_CATEGORY");
}
void o_main_sys_params::set_Caption_Text_Category(std::string_view v) {
    add_param_text("S_CAPTION_TEXT_CATEGORY", v);
}
std::string o_main_sys_params::Images_Path() const { return get_param_text("_IMAGE_PATH"); }
// The text is stored as given. Nothing adds the closing separator that the default from create
// has, so callers pass the folder with it.
void o_main_sys_params::set_Images_Path(std::string_view v) { add_param_text("_IMAGE_PATH", v); }
std::string o_main_sys_params::background_Images_Path() const {
    return get_param_text("_IMAGE_BACKGROUND_PATH");
}
// The first call makes the line, as the default table has no row for this name.
void o_main_sys_params::set_background_Images_Path(std::string_view v) {
    add_param_text("_IMAGE_BACKGROUND_PATH", v);
}
std::string o_main_sys_params::whats_provider_url() const {
    return get_param_text("S_WHATS_PROVIDER_URL");
}
void o_main_sys_params::set_whats_provider_url(std::string_view v) {
    add_param_text("S_WHATS_PROVIDER_URL", v);
}
std::string o_main_sys_params::whats_user() const { return get_param_text("S_WHATS_USER_ID"); }
void o_main_sys_params::set_whats_user(std::string_view v) { add_param_text("S_WHATS_USER_ID", v); }
// The secrets are kept coded, as their parameter rows hold them, and read plain.
std::string o_main_sys_params::whats_token() const {
    // Decoded anew on each read, so the list holds only the coded form and the plain text lives
    // just in the returned string.
    return Decode_Password(get_param_text("S_WHATS_TOKEN"));
}
void o_main_sys_params::set_whats_token(std::string_view v) {
    // Coding has to happen before the text enters the list. Code that writes this line by name
    // instead must pass coded text too, or whats_token would decode something that was never
    // coded.
    add_param_text("S_WHATS_TOKEN", Code_Password(v));
}

// Mail server.
std::string o_main_sys_params::smtp_mail_server() const {
    return get_param_text("S_SMTP_SERVER_NAME");
}
// create writes 0 here, so after it -1 can only mean that the line is gone. That differs from the
// assign_asint readers above, which answer 0 in that case.
int o_main_sys_params::smtp_mail_port() const { return get_param_int("S_SMTP_PORT_NO"); }
std::string o_main_sys_params::smtp_user() const { return get_param_text("S_SMTP_USER_NAME"); }
std::string o_main_sys_params::smtp_password() const {
    // There is no setter in this class: whoever writes the line through the list must store the
    // result of Code_Password, because this getter decodes whatever it finds.
    return Decode_Password(get_param_text("S_SMTP_USER_PASSWORD"));
}
std::string o_main_sys_params::smtp_send_mail() const { return get_param_text("S_SMTP_MAIL"); }
int o_main_sys_params::smtp_mode() const { return get_param_int("S_SMTP_MODE"); }

// ---- The global parameters and their helpers --------------------------------------------

o_main_sys_params& Main_Sys_Params() {
    // Neither the language cache nor its change stamp is guarded by a lock, so the check comes
    // before the list is touched, on each call and not just the first.
    Assert_Main_Thread();
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const std::unique_ptr<o_main_sys_params> params = Make<o_main_sys_params>();
    // A static initialiser runs once, which makes the registration happen once; the comma
    // expression only supplies a value for the bool. It follows params because the source needs
    // the list. The source must not be called during the registration itself, as that would enter
    // this initialiser a second time.
    static const bool installed = (Set_Lang_Direction_Source(lang_direction_source), true);
    (void)installed;
    return *params;
}

T_Language Get_Lang1() { return Main_Sys_Params().Lang1(); }
T_Language Get_Lang2() { return Main_Sys_Params().Lang2(); }

// With the default languages 0 and 1, 0 gives 1 and 1 gives 0, while a language that is neither
// gives the first, 0. When both lines hold the same language, the answer is that language.
T_Language Get_Other_Lang(T_Language language) {
    T_Language first = Get_Lang1();
    return language == first ? Get_Lang2() : first;
}

// The first language is tested first, so its direction wins when both lines name the same one.
// With the defaults, language 0 gives 0 and language 1 gives 1.
int Get_Lang_Direction(T_Language language) {
    const o_main_sys_params& p = Main_Sys_Params();
    if (language == p.Lang1()) return p.Lang1_Direction();
    if (language == p.Lang2()) return p.Lang2_Direction();
    return 1;
}

void Use_Concurency_Off() { Main_Sys_Params().set_use_concurency(Logic_False); }
void Use_Concurency_On() { Main_Sys_Params().set_use_concurency(Logic_True); }

// The old value must be read before the switch goes off. With use_Bareed at '1', org_use_Bareed
// becomes '1', use_Bareed '0', and '1' is returned. Calls do not nest: a second one before
// Refresh_Use_Bareed would keep the '0' instead of the first value.
T_Logic Suspend_Use_Bareed() {
    o_main_sys_params& p = Main_Sys_Params();
    T_Logic old = p.use_Bareed();
    p.set_org_use_Bareed(old);
    p.set_use_Bareed(Logic_False);
    return old;
}

// Belongs after Suspend_Use_Bareed. Without it the kept value is still the default '0', and the
// call would turn the switch off.
void Refresh_Use_Bareed() {
    o_main_sys_params& p = Main_Sys_Params();
    p.set_use_Bareed(p.org_use_Bareed());
}

// Relies on Parse_Date_Text for the year; Pad_Left then adds zeros only when the year has fewer
// digits than Prefix_Length.
std::string Get_Date_Year_Prefix(std::string_view date) {
    return Pad_Left(std::to_string(Parse_Date_Text(date).Year), "0",
                    Main_Sys_Params().Prefix_Length());
}

std::string Get_Date_YYMM_Prefix(std::string_view date) {
    std::string year = Get_Date_Year_Prefix(date);
    // The test keeps substr within the text, since a start past the end throws. Year text "2024"
    // gives "24", and "0987" gives "87".
    std::string yy = year.size() > 2 ? year.substr(2, 2) : std::string();
    // The month is padded so that May is "05": May 2024 gives "2405", and months of one year sort
    // in order as text.
    return yy + Pad_Left(std::to_string(Parse_Date_Text(date).Month), "0", 2);
}

}  // namespace qzv
