// The external module programs of menu entries and their parameter files.
#include "shell/desktop/module_programs.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/permissions.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "platform/os/os_services.h"
#include "shell/desktop/active_menu_items.h"

namespace qzv {

namespace {

namespace fs = std::filesystem;

// The existing regular file of the name, letters in any case; a name ending in ".exe" is also
// found without it. Empty when there is none.
std::string Existing_Program(const std::string& name) {
    // The exact name goes first, so "Forms/ABC.exe" wins over "Forms/ABC" when both exist.
    std::string found = Find_File_Ignore_Case(name);
    const std::size_t size = name.size();
    // More than four characters are required, so that a bare ".exe" is not cut down to an empty
    // name.
    if (found.empty() && size > 4 && Same_Text(std::string_view(name).substr(size - 4), ".exe"))
        found = Find_File_Ignore_Case(name.substr(0, size - 4));
    std::error_code error;
    // A folder of that name does not count as a program. The error code overload reports a failed
    // test as false instead of throwing.
    return !found.empty() && fs::is_regular_file(found, error) ? found : std::string();
}

// The exe name with "/" between its folders, in the forms folder when it names none.
std::string Exe_Path(const std::string& exe_name) {
    std::string path = Trim_Text(exe_name);
    for (char& c : path)
        if (c == '\\') c = '/';
    // "abc.exe" becomes the forms folder plus "abc.exe", while "..\tools\abc.exe" becomes
    // "../tools/abc.exe" and is made absolute from the current folder.
    if (path.find('/') == std::string::npos) return Module_Forms_Folder() + path;
    return fs::absolute(path).string();
}

bool Write_All(int file, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text: if 200 of 300 bytes go out, the next round starts
        // at byte 200 with 100 left.
        const ssize_t written = ::write(file, text.data() + done, text.size() - done);
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

// Joined without a separator, so Program_Path() has to end with one.
std::string Module_Forms_Folder() { return Program_Path() + "Forms/"; }

std::string Find_Module_Program(O_Menu_Item& item) {
    // A given exe name decides alone: when it is not found, the names built from ids are not
    // tried.
    if (!Is_Empty_Text(item.F_Exe_Name)) return Existing_Program(Exe_Path(item.F_Exe_Name));
    const std::string forms = Module_Forms_Folder();
    std::string program;
    const std::string form_id = item.Form_id();
    // With form "F1", item module "03" and dictionary entry "D1" of module "05", the names tried
    // are F1.exe, D1.exe, 03Module.exe and 05Module.exe; each step runs only while nothing has
    // been found.
    if (!Is_Empty_Text(form_id)) program = Existing_Program(forms + Trim_Text(form_id) + ".exe");
    const O_Dict* dict = Menu_Item_Dict(item);
    if (program.empty() && dict != nullptr) program = Existing_Program(forms + dict->Id() + ".exe");
    if (program.empty()) program = Existing_Program(forms + item.Module_Id() + "Module.exe");
    if (program.empty() && dict != nullptr)
        program = Existing_Program(forms + dict->F_Module_Id + "Module.exe");
    return program;
}

std::string Module_Param_Text(O_Menu_Item& item) {
    const std::string session = item.session_id();
    const O_Dict* dict = Menu_Item_Dict(item);
    const o_main_menu* menu = item.main_menu();
    // An item outside a main menu has no language mode to take over and is given as bilingual.
    const T_Language_Mode mode = menu != nullptr ? menu->Lang_Mode() : BILENGUAL;
    // MODULE_ID is the module of the dictionary entry when there is one, OWNER_MODULE_ID that of
    // the item, so the two can differ. The array order is the order in the file.
    const std::pair<const char*, std::string> lines[] = {
        {"MODULE_ID", dict != nullptr ? dict->F_Module_Id : item.Module_Id()},
        {"OWNER_MODULE_ID", item.Module_Id()},
        {"COMP_ID", Get_Session_Comp_Id(session)},
        {"USER_ID", Get_Session_User_Id(session)},
        {"PATH", Get_Session_Path(session)},
        {"LANGUAGE", std::to_string(static_cast<int>(item.Language()))},
        {"LANG_MODE", std::to_string(static_cast<int>(mode))},
        {"FORM_PARAM", item.F_Form_Param},
        {"DICT_ID", item.FDict_Id},
        {"FORM_ID", item.Form_id()},
        {"PERM", item.Perm().astext()},
        {"USER_TYPE", User_Type_To_Text(Current_User().F_Local_User_Type)},
        {"CONSOLED_COMP_ID", Get_Session_Consolid_Comp_Id(session)},
    };
    std::string text;
    for (const auto& [key, value] : lines) text += std::string(key) + "=" + value + "\n";
    return text;
}

std::string Write_Module_Param_File(O_Menu_Item& item) {
    const std::string folder = Module_Forms_Folder() + "TMP/";
    std::error_code error;
    // A failure here is not tested; it shows when the open below fails.
    fs::create_directories(folder, error);
    const std::string name = folder + "Tmp" + New_Unique_Id() + ".tmp";
    // O_EXCL makes the open fail when the name exists, O_CLOEXEC keeps the descriptor out of
    // started programs, and 0600 limits the file to its user.
    const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return "";
    const bool written = Write_All(file, Module_Param_Text(item));
    // close comes first in the test so that it runs even after a failed write. Its own failure
    // counts too, as data may not have reached the file; a partial file is removed.
    if (::close(file) != 0 || !written) {
        ::unlink(name.c_str());
        return "";
    }
    return name;
}

bool Start_Module_Program(O_Menu_Item& item) {
    // Looked up before the file is written, so an item without a program leaves no parameter file
    // behind.
    const std::string program = Find_Module_Program(item);
    if (program.empty()) return false;
    const std::string param_file = Write_Module_Param_File(item);
    if (param_file.empty()) return false;
    return plat::run_program(program, {param_file}, false).started;
}

}  // namespace qzv
