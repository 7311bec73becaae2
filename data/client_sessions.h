// Client sessions: the session of a client that works through servers, with its own data tables,
// cached field sets, picture, security data and the dictionaries open to distributors; the
// global list of client sessions, which also holds the servers of "QZVClient.CFG" (read from the
// program's folder when the list is made) and per company the cached dictionary entries and
// data tables; and the writing of a menu entry row into S_Menu_Tbl.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/data_table_list.h"
#include "core/param_lists.h"
#include "core/typed_values.h"
#include "data/client_field_sets.h"
#include "data/connection_data_lists.h"
#include "data/language_texts.h"
#include "data/security_data.h"

namespace qzv {

class O_Dict;
class O_Flds;
class o_obj_Menu_Item;
class o_comp_dict_lists;

inline constexpr std::string_view Client_Cfg_File_Name = "QZVClient.CFG";

class o_client_session : public Object {
public:
    // A blank id becomes New_Guid_Name; opens the basic session of the id.
    explicit o_client_session(std::string_view id);
    ~o_client_session() override;
    o_client_session(const o_client_session&) = delete;
    o_client_session& operator=(const o_client_session&) = delete;

    // Copies the basic session's user id, the session id and the user type into the security
    // data and answers it.
    o_security& security();
    Object* extra_data() const;
    void set_extra_data(Object* data);
    std::string module_id() const;
    void set_module_id(std::string_view id);
    std::string server_id() const;
    void set_server_id(std::string_view id);
    std::string main_menu_id() const;
    void set_main_menu_id(std::string_view id);
    std::string sub_menu_id() const;
    void set_sub_menu_id(std::string_view id);
    std::string path() const;
    void set_path(std::string_view path);
    std::string client_session_id() const;
    o_server_data_list& server_list() const;
    std::string comp_id() const;
    o_basic_session* basic_session() const { return f_basic_session; }

    o_server_data* add_server(std::string_view server_name, std::string_view srv_session_id);
    o_server_data* add_server_data(std::string_view server_name, std::string_view srv_session_id,
                                   std::string_view address, std::string_view port,
                                   std::string_view server_type);
    int remove_server(std::string_view server_name);
    // The entry of the id among the list's entries of the session's company; none when absent.
    O_Dict* get_dict(std::string_view id) const;
    // '0' (nothing added) when the company holds the id; else the entry (its company set to the
    // session's) is added, '1'. The list owns what it adds.
    T_Logic add_dict(O_Dict* dict);
    O_Data_Table* get_data_table(std::string_view id) const;
    int add_data_table(O_Data_Table* table);
    int replace_data_table(O_Data_Table* table);
    int delete_data_table(std::string_view id);

    unsigned f_in_transaction = 0;
    o_language_text_list& languages() { return f_languages; }
    o_data_table_list& data_table_list() { return f_data_table_list; }
    T_Stream& user_picture_asstream() { return f_user_picture_asstream; }
    o_data_flds_list& data_flds_list() { return f_data_flds_list; }
    O_Data_Table& distr_dict_table() { return f_distr_dict_table; }
    Object* f_main_menu = nullptr;                   // not owned
    Object* f_main_form = nullptr;                   // not owned
    o_param_list* f_client_session_param = nullptr;  // not owned

private:
    o_basic_session* f_basic_session = nullptr;
    o_language_text_list f_languages;
    o_data_table_list f_data_table_list;
    T_Stream f_user_picture_asstream;
    o_security f_security;
    o_data_flds_list f_data_flds_list;
    O_Data_Table f_distr_dict_table;
};

// Owns its client sessions.
class o_client_session_list : public O_List {
public:
    // Reads the server list from QZVClient.CFG in the program's folder (none: empty list).
    o_client_session_list();
    ~o_client_session_list() override;

    o_client_session* get_item(int index) const {
        return static_cast<o_client_session*>(get_obj(index));
    }
    void set_item(int index, o_client_session* session) { set_obj(index, session); }
    void add_client_session(o_client_session* session) { add(session); }
    int index_of_client_session(std::string_view id) const;
    o_client_session* add_client_session_with_data(std::string_view id,
                                                   std::string_view site_account_id,
                                                   std::string_view path, std::string_view comp_id);
    // "S" + New_Unique_Id (made under Client_Session_Lock), with the program folder and "001".
    std::string get_new_client_session_id();
    // A blank id means Default_Session_Id. The listed session, else none; the id "XX" is made
    // once (site account "XX", company "001", the home folder) and answered afterwards.
    o_client_session* get_client_session(std::string_view id);

    O_Data_Table* get_comp_data_table(std::string_view comp_id, std::string_view id) const;
    int add_comp_data_table(std::string_view comp_id, O_Data_Table* table);
    int replace_comp_data_table(std::string_view comp_id, O_Data_Table* table);
    int delete_comp_data_table(std::string_view comp_id, std::string_view id);

    o_server_data_list& server_list() { return f_server_list; }
    o_comp_dict_lists& comp_dict_list() { return *f_comp_dict_list; }

private:
    o_data_table_list f_comp_data_table_list;
    std::unique_ptr<o_comp_dict_lists> f_comp_dict_list;
    o_server_data_list f_server_list;
};

// The entries of the module's distributor dictionaries of the session's company: the list is
// emptied (not freed) and filled; each entry is marked as a distributor dictionary. 0.
int get_distr_dict_list(std::string_view session_id, std::string_view module_id, O_List& dict_list);

// Saves the row of a menu entry (its MENU_ID and values) into S_Menu_Tbl keyed by the session's
// company and the menu id (updated when it exists, else inserted), with MODULE_ID and MAIN_MENU
// added. Answers the save's result (0 on success).
int Save_Menu_Row(std::string_view session_id, std::string_view module_id,
                  std::string_view main_menu_id, O_Flds& row);
// Saves the menu entry as the row of S_Menu_Tbl keyed by the session's company and the entry's
// menu id (updated when it exists, else inserted), with MODULE_ID and MAIN_MENU the module id.
// Answers the save's result (0 on success).
int Save_Menu_Item_Row(std::string_view session_id, std::string_view module_id,
                       const o_obj_Menu_Item& item);

// Start (the list reading QZVClient.CFG) and end of the client sessions.
void Client_Sessions_Start();
void Client_Sessions_End();
o_client_session_list& Client_Session_List();
[[nodiscard]] std::mutex& Client_Session_Lock();

}  // namespace qzv
