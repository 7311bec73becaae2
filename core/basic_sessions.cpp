// Basic sessions and the routines that reach them by session id.
#include "core/basic_sessions.h"

#include "core/main_settings.h"
#include "core/main_thread.h"
#include "core/sql_pieces.h"
#include "core/unique_ids.h"

namespace qzv {

namespace {

// Keeps the living sessions in one process-wide list and lets other code read and change them by
// id. A session adds itself to the list when constructed and removes itself when destroyed, and
// its owner count decides when that happens, so each open needs one matching close. Getters and
// setters go through Find, which may put the default session in place of the id given, while
// opening and closing try the exact id first. Access to the list is asserted to be on the main
// thread.
long double Screen_Ratio(int design, int session) {
    // A session size of 0, the value before one is set, also ends here with 1. The test on the
    // design size keeps zero out of the divisor below.
    if (design <= 100 || session <= 100) return 1;
    // The cast keeps the fraction: a session width of 1500 over a design width of 1000 gives 1.5,
    // where dividing the two ints would give 1.
    return static_cast<long double>(session) / design;
}

}  // namespace

// ---- o_basic_session

o_basic_session::o_basic_session(std::string_view s_id)
    : Path(Program_Path()), f_basic_session_id(s_id) {
    // Reaching the list asserts the main thread, so sessions must be created and destroyed there.
    Basic_Session_List().add(this);
}

// Removing itself here keeps the list from holding a pointer to a freed session, so code that
// deletes a session need not touch the list.
o_basic_session::~o_basic_session() { Basic_Session_List().Remove(this); }

// The prefix lives in two places, the field and the "SITE_ID_PREFIX" entry of the session data,
// and both must change together.
void o_basic_session::set_site_id_prefix(std::string_view prefix) {
    if (Is_Empty_Text(prefix)) return;
    f_site_id_prefix = std::string(prefix);
    f_session_data.add_param_text("SITE_ID_PREFIX", prefix);
}

// Clearing needs its own method because set_site_id_prefix ignores a blank prefix. Both stored
// copies are emptied.
void o_basic_session::init_site_id_prefix() {
    f_site_id_prefix.clear();
    f_session_data.add_param_text("SITE_ID_PREFIX", "");
}

long double o_basic_session::screen_width_ratio() const {
    return Screen_Ratio(Main_Data().design_screen_width, f_screen_width);
}

long double o_basic_session::screen_height_ratio() const {
    return Screen_Ratio(Main_Data().design_screen_height, f_screen_height);
}

void o_basic_session::get_session_data(o_param_list& data) const {
    data.add_param_text("PATH", Path);
    data.add_param_text("ACCOUNT_ID", site_account_id);
    data.add_param_text("USER_ID", User_Id);
    data.add_param_text("COMP_ID", Comp_Id);
    data.add_param_text("SITE_ID_PREFIX", f_site_id_prefix);
    data.add_param_text("CONSOLID_COMP_ID", consolid_comp_id);
}

void o_basic_session::set_session_data(const o_param_list& data) {
    std::string path = data.get_param_text("PATH");
    if (!Is_Empty_Text(path)) Path = path;
    std::string comp = data.get_param_text("COMP_ID");
    if (!Is_Empty_Text(comp)) Comp_Id = comp;
    site_account_id = Non_Empty_Text(site_account_id, data.get_param_text("ACCOUNT_ID"));
    User_Id = Non_Empty_Text(User_Id, data.get_param_text("USER_ID"));
    user_type = Non_Empty_Text(user_type, data.get_param_text("USER_TYPE"));
    consolid_comp_id = Non_Empty_Text(consolid_comp_id, data.get_param_text("CONSOLID_COMP_ID"));
    // No test for blank is needed here, as the setter makes it, and it also updates the entry in
    // the session data.
    set_site_id_prefix(data.get_param_text("SITE_ID_PREFIX"));
}

// Fields are copied one by one because the class deletes its copy assignment. A field added to the
// class must be added here too if copies should carry it.
void o_basic_session::copy_from_session(const o_basic_session& from) {
    if (&from == this) return;
    f_session_data.assign_from(from.f_session_data);
    // Copies the contents and not the pointer, so each session goes on owning its own parameter
    // object.
    f_main_params->assign_from(*from.f_main_params);
    f_session_errors.assign_from(from.f_session_errors);
    f_session_param.assign_from(from.f_session_param);
    // Assigned directly, because set_site_id_prefix would skip a blank prefix and leave the old
    // one standing.
    f_site_id_prefix = from.f_site_id_prefix;
    f_main_params_loaded = from.f_main_params_loaded;
    f_screen_width = from.f_screen_width;
    f_screen_height = from.f_screen_height;
    f_account_id = from.f_account_id;
    language = from.language;
    site_account_id = from.site_account_id;
    Path = from.Path;
    path_id = from.path_id;
    path_is_secured = from.path_is_secured;
    User_Id = from.User_Id;
    User_password = from.User_password;
    User_image_text = from.User_image_text;
    user_aname = from.user_aname;
    user_lname = from.user_lname;
    user_type = from.user_type;
    Comp_Id = from.Comp_Id;
    cust_aname = from.cust_aname;
    cust_lname = from.cust_lname;
    comp_aname = from.comp_aname;
    comp_lname = from.comp_lname;
    consolid_comp_id = from.consolid_comp_id;
    Main_Menu_Id = from.Main_Menu_Id;
    sub_Menu_Id = from.sub_Menu_Id;
    Read_Only = from.Read_Only;
    processing_list = from.processing_list;
    session_native_driver = from.session_native_driver;
    server_id = from.server_id;
    prefix = from.prefix;
    // Only the pointer is copied: both sessions then refer to the same object, and neither frees
    // it.
    extra_data = from.extra_data;
}

// ---- o_basic_session_list

o_basic_session_list::o_basic_session_list() : f_main_path(Program_Path()) {}

// The cast is unchecked and relies on the list holding nothing but sessions.
o_basic_session* o_basic_session_list::get_item(int Index) const {
    return static_cast<o_basic_session*>(get_obj(Index));
}

void o_basic_session_list::set_item(int Index, o_basic_session* V) { set_obj(Index, V); }

// Searches from the front and answers the first match, so with two sessions of one id the earlier
// one wins. Empty entries are skipped, the comparison is case-sensitive, and -1 means not found.
int o_basic_session_list::Index_Of_Session(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (const o_basic_session* s = get_item(i); s && s->basic_session_id() == id) return i;
    return -1;
}

o_basic_session* o_basic_session_list::get_basic_session(std::string_view basic_session_id) const {
    std::string_view id = basic_session_id;
    // The default session may itself be absent, and then the result is null. Code that must reach
    // a particular session in single-session mode uses Index_Of_Session instead, which does not
    // replace the id.
    if (Is_Empty_Text(id) || O_Main_Data::single_session) id = Default_Session_Id();
    int i = Index_Of_Session(id);
    return i < 0 ? nullptr : get_item(i);
}

// Works on the exact id without falling back to the default session, so a blank or unknown id
// cannot take the default session out by accident.
void o_basic_session_list::delete_basic_session(std::string_view basic_session_id) {
    int i = Index_Of_Session(basic_session_id);
    if (i >= 0) delete_item(i);
}

o_basic_session_list& Basic_Session_List() {
    Assert_Main_Thread();
    // Built on the first call and shared by all later ones.
    static o_basic_session_list list;
    return list;
}

// ---- Routines by session id

namespace {

// Answers null when neither the id nor its replacement is listed, so callers test the result
// before using it.
o_basic_session* Find(std::string_view id) { return Basic_Session_List().get_basic_session(id); }

// The session an owner opened or closes: the exact id first, then the lookup by id.
o_basic_session* Owned(std::string_view id) {
    o_basic_session_list& list = Basic_Session_List();
    // The exact search has to come first: in single-session mode the lookup by id would answer the
    // default session, and closing a session opened by its exact id would then lower the wrong
    // owner count.
    int i = list.Index_Of_Session(id);
    return i >= 0 ? list.get_item(i) : list.get_basic_session(id);
}

// Copies the value that get picks into a new string, so the caller's text does not depend on how
// long the session lives. No session gives an empty string.
template <typename Get>
std::string Text_Of(std::string_view id, Get get) {
    const o_basic_session* s = Find(id);
    return s ? std::string(get(*s)) : std::string();
}

// The owner count of a session, kept here alone.
o_basic_session* Add_Owner(o_basic_session* s) {
    // Only for sessions that already exist: a new one starts with create_count 1, which counts its
    // opener.
    ++s->create_count;
    return s;
}

// With two owners the first call lowers the count to 1 and the second to 0, which deletes the
// session. The pointer must not be used after the last owner is dropped.
void Drop_Owner(o_basic_session* s) {
    if (--s->create_count <= 0) delete s;  // leaves Basic_Session_List as it goes
}

// A new session with one owner; it enters Basic_Session_List, which owns it.
o_basic_session* New_Session(std::string_view id) { return new o_basic_session(id); }

}  // namespace

// In single-session mode an id that is not listed gets the default session with one more owner.
// Only when that is absent too is a session made under the given id.
o_basic_session* Open_Basic_Session(std::string_view id) {
    if (o_basic_session* s = Owned(id)) return Add_Owner(s);
    return New_Session(id);
}

int Close_Basic_Session(std::string_view id) {
    o_basic_session* s = Owned(id);
    // Nothing was open under this id or its replacement, so no count changes.
    if (s == nullptr) return -1;
    Drop_Owner(s);
    return 0;
}

o_basic_session* Open_Exact_Basic_Session(std::string_view id) {
    o_basic_session_list& basics = Basic_Session_List();
    const int i = basics.Index_Of_Session(id);
    return i < 0 ? New_Session(id) : Add_Owner(basics.get_item(i));
}

void Release_Basic_Session(o_basic_session*& basic) {
    // The pointer is looked up by address before it is used, so a session that has already left
    // the list is not touched. Setting the pointer to null afterwards makes a second release
    // harmless, as when Basic_Session_Hold is released early and then destroyed.
    if (basic && Basic_Session_List().indexof(basic) >= 0) Drop_Owner(basic);
    basic = nullptr;
}

o_basic_session* Get_Basic_Session(std::string_view id) { return Find(id); }

o_main_sys_params& Get_Session_Main_Params(std::string_view id) {
    o_basic_session* s = Find(id);
    // A reference has to refer to something, so an unknown session falls back to the process-wide
    // parameters. In single-session mode these are used even when the session exists, and its own
    // set is passed over.
    if (O_Main_Data::single_session || s == nullptr) return Main_Sys_Params();
    return s->main_params();
}

std::string Get_Session_User_Id(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.User_Id; });
}
void Set_Session_User_Id(std::string_view id, std::string_view user_id) {
    if (o_basic_session* s = Find(id)) s->User_Id = std::string(user_id);
}
void Set_Session_User_Password(std::string_view id, std::string_view password) {
    if (o_basic_session* s = Find(id)) s->User_password = std::string(password);
}
void Set_Session_User_Names(std::string_view id, std::string_view aname, std::string_view lname) {
    if (o_basic_session* s = Find(id)) {
        s->user_aname = std::string(aname);
        s->user_lname = std::string(lname);
    }
}
std::string Get_Session_User_AName(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.user_aname; });
}
std::string Get_Session_User_LName(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.user_lname; });
}
std::string Get_Current_User_AName() { return Get_Session_User_AName(Default_Session_Id()); }

void Set_Session_User_Image(std::string_view id, const T_Stream& picture) {
    if (o_basic_session* s = Find(id)) s->User_image.Assign(&picture);
}
// Without a session the picture is left as the caller passed it, not emptied.
void Get_Session_User_Image(std::string_view id, T_Stream& picture) {
    if (o_basic_session* s = Find(id)) picture.Assign(&s->User_image);
}

std::string Get_Session_Comp_Id(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.Comp_Id; });
}
void Set_Session_Comp_Id(std::string_view id, std::string_view comp_id) {
    if (o_basic_session* s = Find(id)) s->Comp_Id = std::string(comp_id);
}
std::string Get_Session_Comp_AName(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.comp_aname; });
}
// Reports an unknown session with -1; otherwise both names are replaced together.
int Set_Session_Comp_Names(std::string_view id, std::string_view aname, std::string_view lname) {
    o_basic_session* s = Find(id);
    if (s == nullptr) return -1;
    s->comp_aname = std::string(aname);
    s->comp_lname = std::string(lname);
    return 0;
}
std::string Get_Session_Consolid_Comp_Id(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.consolid_comp_id; });
}
void Set_Session_Consolid_Comp_Id(std::string_view id, std::string_view comp_id) {
    if (o_basic_session* s = Find(id)) s->consolid_comp_id = std::string(comp_id);
}
// The id is ignored: the answer comes from the default session, and from the field that
// set_account_id fills, not from site_account_id.
std::string Get_Session_Account_Id(std::string_view) {
    return Text_Of(Default_Session_Id(), [](const o_basic_session& s) { return s.account_id(); });
}
// Takes no id, as the name is stored on the default session.
void Set_Session_Cust_AName(std::string_view name) {
    if (o_basic_session* s = Find(Default_Session_Id())) s->cust_aname = std::string(name);
}
void Set_Session_Cust_LName(std::string_view name) {
    if (o_basic_session* s = Find(Default_Session_Id())) s->cust_lname = std::string(name);
}
// Reads the session at the end of the list, whatever its id. The count is tested first because an
// empty list has no last entry.
std::string Get_Last_Session_Cust_AName() {
    const o_basic_session_list& list = Basic_Session_List();
    const o_basic_session* s = list.count() > 0 ? list.get_item(list.count() - 1) : nullptr;
    return s ? s->cust_aname : std::string();
}
std::string Get_Last_Session_Cust_LName() {
    const o_basic_session_list& list = Basic_Session_List();
    const o_basic_session* s = list.count() > 0 ? list.get_item(list.count() - 1) : nullptr;
    return s ? s->cust_lname : std::string();
}
// The two halves can come from different sessions: the customer name from the last one in the
// list, the company name from the one found for the id. The space stays even when a name is blank.
std::string Get_Cust_Comp_Title(std::string_view id) {
    return Get_Last_Session_Cust_AName() + " " + Get_Session_Comp_AName(id);
}

std::string Get_Session_Site_Id_Prefix(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.site_id_prefix(); });
}
void Set_Session_Site_Id_Prefix(std::string_view id, std::string_view prefix) {
    if (o_basic_session* s = Find(id)) s->set_site_id_prefix(prefix);
}
std::string Get_Session_Path(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.Path; });
}
void Set_Session_Path(std::string_view id, std::string_view path) {
    if (o_basic_session* s = Find(id)) s->Path = std::string(path);
}
std::string Get_Session_Path_Id(std::string_view id) {
    return Text_Of(id, [](const o_basic_session& s) { return s.path_id; });
}
void Set_Session_Path_Id(std::string_view id, std::string_view path_id) {
    if (o_basic_session* s = Find(id)) s->path_id = std::string(path_id);
}
T_Logic Get_Session_Path_Secured(std::string_view id) {
    const o_basic_session* s = Find(id);
    return s ? s->path_is_secured : Logic_False;
}
// The result tells whether a session was found, not whether the value changed.
bool Set_Session_Path_Secured(std::string_view id, T_Logic secured) {
    o_basic_session* s = Find(id);
    if (s != nullptr) s->path_is_secured = secured;
    return s != nullptr;
}
// 0 is also the starting value of a session's error number, so it does not show whether the
// session exists.
int Get_Session_Error_No(std::string_view id) {
    const o_basic_session* s = Find(id);
    return s ? s->error_no : 0;
}
bool Set_Session_Error_No(std::string_view id, int error_no) {
    o_basic_session* s = Find(id);
    if (s != nullptr) s->error_no = error_no;
    return s != nullptr;
}
const std::string& Session_Native_Driver(std::string_view id) {
    // Static because the function returns a reference, which must outlive the call when there is
    // no session to refer to.
    static const std::string without_session = "MSSQL";
    const o_basic_session* s = Find(id);
    // A session whose driver has not been set answers an empty text, not "MSSQL", so both
    // Session_Is_MSSQL and Session_Is_Oracle are then false for it.
    return s ? s->session_native_driver : without_session;
}
std::string Get_Session_Native_Driver(std::string_view id) { return Session_Native_Driver(id); }
std::string Get_Default_Native_Driver() { return Get_Session_Native_Driver(Default_Session_Id()); }
bool Session_Native_Driver_Is(std::string_view id, std::string_view driver) {
    // The comparison is case-sensitive, so "mssql" does not match "MSSQL".
    return Session_Native_Driver(id) == driver;
}
bool Session_Is_MSSQL(std::string_view id) { return Session_Native_Driver_Is(id, "MSSQL"); }
bool Session_Is_Oracle(std::string_view id) { return Session_Native_Driver_Is(id, "ORACLE"); }
// The path the list took when it was created; Set_Session_Path does not affect it.
std::string Get_Main_Path() { return Basic_Session_List().main_path(); }

// Each call makes a new unique id, so a caller that needs the same file again must keep the name.
// A prefix of "INV_" gives a file name of "INV_", the id and ".PDF".
std::string Get_Session_PDF_File_Name(std::string_view id, std::string_view name_prefix) {
    return PDF_Path(Add_Back_Slash(Get_Session_Path(id))) + std::string(name_prefix) +
           New_Unique_Id() + ".PDF";
}
// The suffix has to bring the extension, as none is added: ".txt" gives the unique id followed by
// ".txt".
std::string Get_Session_Temp_File_Name(std::string_view id, std::string_view name_suffix) {
    return Temp_Path(Add_Back_Slash(Get_Session_Path(id))) + New_Unique_Id() +
           std::string(name_suffix);
}
// The result has no closing slash, so code that builds on it adds its own.
std::string Get_Session_Images_Path(std::string_view id) {
    return Add_Back_Slash(Get_Session_Path(id)) + "IMAGES";
}
// Each company has its own folder: the path "/app/" and company "001" give "/app/IMAGES/MENU/001".
std::string Get_Session_Menu_Images_Path(std::string_view id) {
    return Get_Session_Images_Path(id) + "/MENU/" + Get_Session_Comp_Id(id);
}
// The name is passed without an extension: "SALES" ends as "/SALES.png".
std::string Get_Menu_Image_File_Name(std::string_view id, std::string_view name) {
    return Get_Session_Menu_Images_Path(id) + "/" + std::string(name) + ".png";
}
std::string Get_User_Unique_Name(std::string_view id) {
    const o_basic_session* s = Find(id);
    // Both branches are made views so that the user id is not copied. Without a session the name
    // is built from an empty user id.
    return New_Unique_Id_With(s ? std::string_view(s->User_Id) : std::string_view());
}

T_Logic Get_Session_Param_Logic(std::string_view id, std::string_view name) {
    o_basic_session* s = Find(id);
    return s ? s->session_param().get_param_logic(name) : Logic_False;
}
// Returns 0 even when there is no session and nothing was stored, so the result cannot be used to
// check that.
int Add_Session_Param_Text(std::string_view id, std::string_view name, std::string_view text) {
    if (o_basic_session* s = Find(id)) s->session_param().add_param_text(name, text);
    return 0;
}
// Does the same as Add_Session_Param_Text, so a change there changes both.
int Put_Session_Param_Text(std::string_view id, std::string_view name, std::string_view text) {
    return Add_Session_Param_Text(id, name, text);
}
// Like the text form, answers 0 whether or not a session was found.
int Add_Session_Param_Logic(std::string_view id, std::string_view name, T_Logic logic) {
    if (o_basic_session* s = Find(id)) s->session_param().add_param_logic(name, logic);
    return 0;
}
int Put_Session_Param_Logic(std::string_view id, std::string_view name, T_Logic logic) {
    return Add_Session_Param_Logic(id, name, logic);
}

}  // namespace qzv
