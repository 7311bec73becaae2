// The field-set cache of a client session (records a lookup returned, kept under the table, the
// field names, the filter and the field values, all upper-cased) and the reading of the server
// list of the client configuration file, one section per server. A server's TOKEN is a secret:
// it is kept in its entry and never written to a log.
#pragma once

#include <string>
#include <string_view>

#include "core/field_records.h"
#include "core/object_lists.h"

namespace qzv {

class O_Ini_Section;
class o_server_data;
class o_server_data_list;

class o_data_flds : public Object {
public:
    o_data_flds() = default;

    const O_Flds& flds() const { return f_flds; }
    O_Flds& flds() { return f_flds; }
    // The record becomes a copy of the given fields.
    void set_flds(const O_Flds& flds) { f_flds.Assign(flds); }

    std::string f_table_name;
    std::string f_flds_names;
    std::string f_flds_values;
    std::string f_filter;

private:
    O_Flds f_flds;
};

// Owns its entries.
class o_data_flds_list : public O_Owning_List<o_data_flds> {
public:
    o_data_flds* get_item(int index) const { return static_cast<o_data_flds*>(get_obj(index)); }
    // The index of the entry of the key (the texts upper-cased, then compared exactly); -1.
    int Find_Data_Flds(std::string_view table_name, std::string_view flds_names,
                       std::string_view filter, std::string_view flds_values) const;
    // The cached record (owned by the cache), or none.
    O_Flds* get_flds(std::string_view table_name, std::string_view flds_names,
                     std::string_view filter, std::string_view flds_values) const;
    // A new entry with a copy of the fields; none (nothing added) when the key is cached.
    o_data_flds* add_data_flds(std::string_view table_name, std::string_view flds_names,
                               const O_Flds& flds, std::string_view filter,
                               std::string_view flds_values);
    // Removes and frees the entry of the key when there is one; answers -1.
    int delete_data_flds(std::string_view table_name, std::string_view flds_names,
                         std::string_view filter, std::string_view flds_values);
    // Removes and frees every entry of the table; answers -1.
    int delete_table_flds(std::string_view table_name);
};

// The section's upper-cased name as server id, then ADDRESS, PORT, SERVER_TYPE, TOKEN,
// REQUEST_TYPE ("GET" when missing), DESCR and STYLE.
void Read_Server_Section(const O_Ini_Section& section, o_server_data& server);
// Reads the file of that name in the program's folder (found ignoring case), one entry per
// section appended in file order: 0, or -1179 (list unchanged) when there is no such file.
int Read_Server_List(std::string_view file_name, o_server_data_list& list);

}  // namespace qzv
