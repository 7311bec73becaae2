// Server entries and the connection data kept per site account, module and company.
#include "data/connection_data_lists.h"

namespace qzv {

// Finds, adds and removes server entries by id, and merges and finds connection data by site
// account, module and company. Both lists are scanned from the front and the first match wins; the
// index lookups answer -1 when nothing matches, the pointer lookups null. The lists own their
// entries, so a returned pointer must not be freed by the caller.
int o_server_data_list::index_of_server(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (get_item(i)->f_server_id == id) return i;
    return -1;
}

o_server_data* o_server_data_list::get_server(std::string_view id) const {
    const int i = index_of_server(id);
    return i < 0 ? nullptr : get_item(i);
}

o_server_data* o_server_data_list::add_server(std::string_view id, std::string_view address,
                                              std::string_view port, std::string_view server_type) {
    // Looking up first keeps one entry per id: a second call with the same id updates the existing
    // entry.
    o_server_data* server = get_server(id);
    if (!server) {
        server = Add_Owned(std::make_unique<o_server_data>());
        server->f_server_id = std::string(id);
    }
    // A blank argument cannot clear a value: with address "" and port "8080", the entry keeps its
    // address and only the port changes.
    if (!Is_Empty_Text(address)) server->f_address = std::string(address);
    if (!Is_Empty_Text(port)) server->f_port = std::string(port);
    if (!Is_Empty_Text(server_type)) server->f_server_type = std::string(server_type);
    return server;
}

int o_server_data_list::remove_server(std::string_view id) {
    const int i = index_of_server(id);
    if (i < 0) return -1;
    // Frees the object too, so pointers obtained earlier from get_server or add_server for this id
    // become invalid.
    delete_free(i);
    return 0;
}

void o_module_db_data::assign(const o_module_db_data& other, bool force) {
    T_DB_Data& d = db_data;
    const T_DB_Data& o = other.db_data;
    d.Server_Name = Choose_Text(d.Server_Name, o.Server_Name, force);
    d.Driver_Name = Choose_Text(d.Driver_Name, o.Driver_Name, force);
    d.Sql_DB_Name = Choose_Text(d.Sql_DB_Name, o.Sql_DB_Name, force);
    d.User_Name = Choose_Text(d.User_Name, o.User_Name, force);
    d.Password = Choose_Text(d.Password, o.Password, force);
    // Copied whatever force says, so index_by_site finds the entry under the new site afterwards;
    // module id, company and DB_Path stay as they were.
    site_account_id = other.site_account_id;
}

bool o_module_db_data::load_from_text_list(const Text_Lines& lines, bool force) {
    // The lines carry no labels, so position alone decides the field, and the count is checked
    // before anything changes.
    if (lines.count() != 5) return false;
    T_DB_Data& d = db_data;
    d.Server_Name = Choose_Text(d.Server_Name, lines[0], force);
    d.Driver_Name = Choose_Text(d.Driver_Name, lines[1], force);
    d.Sql_DB_Name = Choose_Text(d.Sql_DB_Name, lines[2], force);
    d.User_Name = Choose_Text(d.User_Name, lines[3], force);
    d.Password = Choose_Text(d.Password, lines[4], force);
    return true;
}

int o_module_db_data_list::index_by_site(std::string_view site, std::string_view module_id,
                                         std::string_view comp_id) const {
    // set_module_id stores ids upper-cased, so the argument is converted once to match: "gl" finds
    // "GL". Site and company are compared as given.
    const std::string module = Upper_Text(module_id);
    for (int i = 0; i < count(); ++i) {
        const o_module_db_data* data = get_item(i);
        if (data->site_account_id == site && data->module_id() == module &&
            data->comp_id == comp_id)
            return i;
    }
    return -1;
}

o_module_db_data* o_module_db_data_list::get_item_by_site(std::string_view site,
                                                          std::string_view module_id,
                                                          std::string_view comp_id) const {
    const int i = index_by_site(site, module_id, comp_id);
    return i < 0 ? nullptr : get_item(i);
}

}  // namespace qzv
