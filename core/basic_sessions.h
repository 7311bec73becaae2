// Basic sessions: the part of a logged-in use of the system that the lowest layers need (user,
// company, site prefix, working folder, database driver, the session's system parameters, the
// last error number and two parameter lists), kept in one global list and reached by session id.
// The process runs in single-session mode: every lookup, whatever id it is given, answers the
// session of Default_Session_Id. Getters of an unknown session answer "", '0', 0 or "MSSQL" (the
// native driver); setters of an unknown session do nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/param_lists.h"
#include "core/system_params.h"
#include "core/typed_values.h"

namespace qzv {

namespace plat {
enum class Db_Error_Kind;
}

class o_basic_session : public Object {
public:
    // Create: the defaults, the owned lists and system parameters; enters Basic_Session_List.
    explicit o_basic_session(std::string_view s_id);
    // Destroy: leaves Basic_Session_List.
    ~o_basic_session() override;
    o_basic_session(const o_basic_session&) = delete;
    o_basic_session& operator=(const o_basic_session&) = delete;

    const std::string& basic_session_id() const { return f_basic_session_id; }
    const std::string& site_id_prefix() const { return f_site_id_prefix; }
    // A non-blank prefix is stored and written as "SITE_ID_PREFIX"; a blank one changes nothing.
    void set_site_id_prefix(std::string_view prefix);
    void init_site_id_prefix();
    o_main_sys_params& main_params() { return *f_main_params; }
    bool main_params_loaded() const { return f_main_params_loaded; }
    void set_main_params_loaded(bool on) { f_main_params_loaded = on; }
    const std::string& module_id() const { return f_module_id; }
    void set_module_id(std::string_view id) { f_module_id = std::string(id); }
    int screen_width() const { return f_screen_width; }
    void set_screen_width(int w) { f_screen_width = w; }
    int screen_height() const { return f_screen_height; }
    void set_screen_height(int h) { f_screen_height = h; }
    o_param_list& session_errors() { return f_session_errors; }
    const std::string& account_id() const { return f_account_id; }
    void set_account_id(std::string_view id) { f_account_id = std::string(id); }
    o_param_list& session_data() { return f_session_data; }
    o_param_list& session_param() { return f_session_param; }

    // 1 when the design width (height) is 100 or less or the session's is not over 100; else
    // the session's size over the design size.
    long double screen_width_ratio() const;
    long double screen_height_ratio() const;

    // Writes PATH, ACCOUNT_ID, USER_ID, COMP_ID, SITE_ID_PREFIX and CONSOLID_COMP_ID.
    void get_session_data(o_param_list& data) const;
    // Reads them back (and USER_TYPE); blank values keep the current ones.
    void set_session_data(const o_param_list& data);
    // Copies everything but the id, module id, owner count, error number and picture.
    void copy_from_session(const o_basic_session& from_session);

    int create_count = 1;
    T_Language language = ARABIC;
    int error_no = 0;
    std::string site_account_id;
    std::string Path;  // working folder, ending with "/"
    std::string path_id;
    T_Logic path_is_secured = Logic_False;
    std::string User_Id, User_password, User_image_text;
    T_Stream User_image;
    std::string user_aname, user_lname, user_type;
    std::string Comp_Id = "001";
    std::string cust_aname, cust_lname;
    std::string comp_aname, comp_lname;
    std::string consolid_comp_id;
    std::string Main_Menu_Id, sub_Menu_Id;
    char Read_Only = 0;
    Text_Lines processing_list;
    std::string session_native_driver, server_id, prefix;
    Object* extra_data = nullptr;  // not owned
    // The failures of the database that the session's work met (data/transactions.h): the one
    // kept since it was forgotten and the server of its connection, the kind of the latest one
    // and how many were noted; not copied with the session.
    std::optional<plat::Db_Error_Kind> db_failure;
    std::string db_failure_server;
    std::optional<plat::Db_Error_Kind> db_failure_latest;
    unsigned db_failures_noted = 0;

private:
    o_param_list f_session_data;
    std::string f_basic_session_id;
    std::string f_site_id_prefix;
    std::unique_ptr<o_main_sys_params> f_main_params = Make<o_main_sys_params>();
    bool f_main_params_loaded = false;
    std::string f_module_id;
    int f_screen_width = 0;
    int f_screen_height = 0;
    o_param_list f_session_errors;
    std::string f_account_id;
    o_param_list f_session_param;
};

// The sessions by id. Sessions enter and leave the list themselves; the list frees those still
// in it when it ends.
class o_basic_session_list : public O_Owning_List<o_basic_session> {
public:
    o_basic_session_list();

    virtual o_basic_session* get_item(int Index) const;
    virtual void set_item(int Index, o_basic_session* V);
    const std::string& main_path() const { return f_main_path; }
    // The session of exactly that id; a blank id, and any id in single-session mode, is
    // replaced by Default_Session_Id first.
    o_basic_session* get_basic_session(std::string_view basic_session_id) const;
    // Takes the session out of the list without freeing it.
    void delete_basic_session(std::string_view basic_session_id);
    int Index_Of_Session(std::string_view id) const;

private:
    std::string f_main_path;
};

o_basic_session_list& Basic_Session_List();

// Routines by session id. Only these and Basic_Session_Hold change a session's owner count
// (create_count): an open raises it or makes the session, a close lowers it and frees the
// session with its last owner.
o_basic_session* Open_Basic_Session(std::string_view id);
int Close_Basic_Session(std::string_view id);
// The basic session of exactly this id with its owner count raised, or a new one (in
// single-session mode Open_Basic_Session would answer the default session instead).
o_basic_session* Open_Exact_Basic_Session(std::string_view id);
// Lowers the owner count of a listed basic session and frees it with its last owner; nil after.
void Release_Basic_Session(o_basic_session*& basic);

// An owner's hold on the basic session of exactly an id (Open_Exact_Basic_Session); the hold
// lets go (Release_Basic_Session) when it ends or is released.
class Basic_Session_Hold {
public:
    explicit Basic_Session_Hold(std::string_view id) : f_session(Open_Exact_Basic_Session(id)) {}
    ~Basic_Session_Hold() { release(); }
    Basic_Session_Hold(const Basic_Session_Hold&) = delete;
    Basic_Session_Hold& operator=(const Basic_Session_Hold&) = delete;

    o_basic_session* get() const { return f_session; }
    o_basic_session* operator->() const { return f_session; }
    o_basic_session& operator*() const { return *f_session; }
    explicit operator bool() const { return f_session != nullptr; }
    void release() { Release_Basic_Session(f_session); }

private:
    o_basic_session* f_session;
};

o_basic_session* Get_Basic_Session(std::string_view id);
o_main_sys_params& Get_Session_Main_Params(std::string_view id);
std::string Get_Session_User_Id(std::string_view id);
void Set_Session_User_Id(std::string_view id, std::string_view user_id);
void Set_Session_User_Password(std::string_view id, std::string_view password);
void Set_Session_User_Names(std::string_view id, std::string_view aname, std::string_view lname);
std::string Get_Session_User_AName(std::string_view id);
std::string Get_Session_User_LName(std::string_view id);
std::string Get_Current_User_AName();
void Set_Session_User_Image(std::string_view id, const T_Stream& picture);
void Get_Session_User_Image(std::string_view id, T_Stream& picture);
std::string Get_Session_Comp_Id(std::string_view id);
void Set_Session_Comp_Id(std::string_view id, std::string_view comp_id);
std::string Get_Session_Comp_AName(std::string_view id);
int Set_Session_Comp_Names(std::string_view id, std::string_view aname, std::string_view lname);
std::string Get_Session_Consolid_Comp_Id(std::string_view id);
void Set_Session_Consolid_Comp_Id(std::string_view id, std::string_view comp_id);
std::string Get_Session_Account_Id(std::string_view id);
void Set_Session_Cust_AName(std::string_view name);
void Set_Session_Cust_LName(std::string_view name);
std::string Get_Last_Session_Cust_AName();
std::string Get_Last_Session_Cust_LName();
std::string Get_Cust_Comp_Title(std::string_view id);
std::string Get_Session_Site_Id_Prefix(std::string_view id);
void Set_Session_Site_Id_Prefix(std::string_view id, std::string_view prefix);
std::string Get_Session_Path(std::string_view id);
void Set_Session_Path(std::string_view id, std::string_view path);
std::string Get_Session_Path_Id(std::string_view id);
void Set_Session_Path_Id(std::string_view id, std::string_view path_id);
T_Logic Get_Session_Path_Secured(std::string_view id);
bool Set_Session_Path_Secured(std::string_view id, T_Logic secured);
int Get_Session_Error_No(std::string_view id);
bool Set_Session_Error_No(std::string_view id, int error_no);
std::string Get_Session_Native_Driver(std::string_view id);
// The same, read in place: valid until the session's driver is set again or the session ends.
const std::string& Session_Native_Driver(std::string_view id);
std::string Get_Default_Native_Driver();
// Get_Session_Native_Driver(id) == driver, without copying the driver's name.
bool Session_Native_Driver_Is(std::string_view id, std::string_view driver);
bool Session_Is_MSSQL(std::string_view id);
bool Session_Is_Oracle(std::string_view id);
std::string Get_Main_Path();
std::string Get_Session_PDF_File_Name(std::string_view id, std::string_view name_prefix);
std::string Get_Session_Temp_File_Name(std::string_view id, std::string_view name_suffix);
std::string Get_Session_Images_Path(std::string_view id);
std::string Get_Session_Menu_Images_Path(std::string_view id);
std::string Get_Menu_Image_File_Name(std::string_view id, std::string_view name);
std::string Get_User_Unique_Name(std::string_view id);
T_Logic Get_Session_Param_Logic(std::string_view id, std::string_view name);
int Add_Session_Param_Text(std::string_view id, std::string_view name, std::string_view text);
int Put_Session_Param_Text(std::string_view id, std::string_view name, std::string_view text);
int Add_Session_Param_Logic(std::string_view id, std::string_view name, T_Logic logic);
int Put_Session_Param_Logic(std::string_view id, std::string_view name, T_Logic logic);

}  // namespace qzv
