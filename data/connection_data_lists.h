// The servers a client talks to, and connection data kept per site account, module and company
// (the cache that the session list fills from the system connection).
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_search.h"

namespace qzv {

class o_server_data : public Object {
public:
    std::string f_server_id, f_path, f_port, f_address, f_server_type, f_request_type,
        f_secret_token, f_default_port, f_default_address, f_server_session_id, f_target_fld_name,
        f_server_descr, f_ui_style;
};

// Server entries; owned.
class o_server_data_list : public O_Owning_List<o_server_data> {
public:
    o_server_data* get_item(int index) const { return static_cast<o_server_data*>(get_obj(index)); }
    // The first entry whose id equals `id` exactly; -1 when none.
    int index_of_server(std::string_view id) const;
    o_server_data* get_server(std::string_view id) const;
    // The entry of the id, made when missing; address, port and type replace the entry's
    // values only when they are not blank.
    o_server_data* add_server(std::string_view id, std::string_view address, std::string_view port,
                              std::string_view server_type);
    // Frees the entry: 0, or -1 when absent.
    int remove_server(std::string_view id);
};

class o_DB_Data : public Object {
public:
    T_DB_Data db_data;
};

class o_module_db_data : public o_DB_Data {
public:
    const std::string& module_id() const { return f_module_id; }
    // Stored upper-cased.
    void set_module_id(std::string_view id) { f_module_id = Upper_Text(id); }

    // Server, driver, database, user and password take the other's values (with force false
    // only those that are not blank); the site account is always copied.
    void assign(const o_module_db_data& other, bool force = true);
    // Exactly five lines (server, driver, database, user, password): taken by the rule of
    // assign, true; any other count changes nothing, false.
    bool load_from_text_list(const Text_Lines& lines, bool force = true);

    std::string site_account_id;
    std::string comp_id;

private:
    std::string f_module_id;
};

// Connection data entries; owned.
class o_module_db_data_list : public O_Owning_List<o_module_db_data> {
public:
    o_module_db_data* get_item(int index) const {
        return static_cast<o_module_db_data*>(get_obj(index));
    }
    // The first entry of the site, the upper-cased module id and the company (exact); -1 when none.
    int index_by_site(std::string_view site, std::string_view module_id,
                      std::string_view comp_id) const;
    o_module_db_data* get_item_by_site(std::string_view site, std::string_view module_id,
                                       std::string_view comp_id) const;
};

}  // namespace qzv
