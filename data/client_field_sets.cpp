// The client field-set cache and the server list of the client configuration file.
#include "data/client_field_sets.h"

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/connection_data_lists.h"
#include "data/file_helpers.h"
#include "data/ini_files.h"

namespace qzv {

// Caches field records under a four-part key and fills a server list from an ini file. Each cache
// operation on a full key goes through Find_Data_Flds, a scan from the front that upper-cases the
// incoming texts and compares them exactly with the stored ones, so entries have to be stored
// upper-cased, as add_data_flds does. Read_Server_List passes each ini section to
// Read_Server_Section, which fills an entry that the list already owns.
int o_data_flds_list::Find_Data_Flds(std::string_view table_name, std::string_view flds_names,
                                     std::string_view filter, std::string_view flds_values) const {
    const std::string table = Upper_Text(table_name), names = Upper_Text(flds_names),
                      values = Upper_Text(flds_values), filt = Upper_Text(filter);
    for (int i = 0; i < count(); ++i) {
        const o_data_flds* entry = get_item(i);
        if (entry->f_table_name == table && entry->f_flds_names == names &&
            entry->f_flds_values == values && entry->f_filter == filt)
            return i;
    }
    return -1;
}

O_Flds* o_data_flds_list::get_flds(std::string_view table_name, std::string_view flds_names,
                                   std::string_view filter, std::string_view flds_values) const {
    const int index = Find_Data_Flds(table_name, flds_names, filter, flds_values);
    // The pointer leads into the cached entry itself: writing through it changes the cache, and it
    // is dangling once delete_data_flds or delete_table_flds frees the entry.
    return index < 0 ? nullptr : &get_item(index)->flds();
}

o_data_flds* o_data_flds_list::add_data_flds(std::string_view table_name,
                                             std::string_view flds_names, const O_Flds& flds,
                                             std::string_view filter,
                                             std::string_view flds_values) {
    // A cached key is never overwritten, so a newer record for it gets in only after
    // delete_data_flds has removed the old one.
    if (Find_Data_Flds(table_name, flds_names, filter, flds_values) >= 0) return nullptr;
    o_data_flds* entry = Add_Owned(std::make_unique<o_data_flds>());
    entry->f_table_name = Upper_Text(table_name);
    entry->f_flds_names = Upper_Text(flds_names);
    entry->f_flds_values = Upper_Text(flds_values);
    entry->f_filter = Upper_Text(filter);
    entry->set_flds(flds);
    return entry;
}

int o_data_flds_list::delete_data_flds(std::string_view table_name, std::string_view flds_names,
                                       std::string_view filter, std::string_view flds_values) {
    const int index = Find_Data_Flds(table_name, flds_names, filter, flds_values);
    if (index >= 0) delete_free(index);
    return -1;
}

int o_data_flds_list::delete_table_flds(std::string_view table_name) {
    const std::string table = Upper_Text(table_name);
    // Runs from the end because a removal moves later entries down: going upwards with matches at
    // 2 and 3, removing 2 would bring the other match to 2 while i went on to 3.
    for (int i = count() - 1; i >= 0; --i)
        if (get_item(i)->f_table_name == table) delete_free(i);
    return -1;
}

void Read_Server_Section(const O_Ini_Section& section, o_server_data& server) {
    server.f_server_id = Upper_Text(section.Name());
    server.f_address = section.ReadString("ADDRESS", "");
    server.f_port = section.ReadString("PORT", "");
    server.f_server_type = section.ReadString("SERVER_TYPE", "");
    server.f_secret_token = section.ReadString("TOKEN", "");
    server.f_request_type = section.ReadString("REQUEST_TYPE", "GET");
    server.f_server_descr = section.ReadString("DESCR", "");
    server.f_ui_style = section.ReadString("STYLE", "");
}

int Read_Server_List(std::string_view file_name, o_server_data_list& list) {
    const std::string path = Find_File_Ignore_Case(Program_Path() + std::string(file_name));
    if (path.empty() || Is_File_Exist(path) != Logic_True) return -1179;
    O_Ini_File ini(path);
    const O_Ini_Section_List& sections = ini.Sections();
    // Nothing is cleared first, so reading a file of three sections twice leaves six entries.
    for (int i = 0; i < sections.count(); ++i) {
        Read_Server_Section(*sections.Get_Item(i),
                            *list.Add_Owned(std::make_unique<o_server_data>()));
    }
    return 0;
}

}  // namespace qzv
