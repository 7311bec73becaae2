// Configuration files.
#include "data/config_files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/basic_sessions.h"
#include "core/code_page.h"
#include "core/main_settings.h"
#include "core/password_texts.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "data/ini_files.h"
#include "data/text_files.h"

namespace qzv {

namespace {

// Resolves configuration file names, reads the files as text or as ini sections, and hands their
// values to the caller's T_DB_Data, to the program-wide Main_Data() or to the session's company.
// Connection files go through Read_DB_Cfg_File, which tries the ini form first and uses the
// one-line record when that answers -1. The program file goes through Read_Prog_Cfg_File, which
// applies section "MAIN" before the module's section. The readers resolve names through
// existing_file, where an empty result stands for a missing file.
constexpr std::string_view Main_Section = "MAIN";

// The existing file of that name, its names compared ignoring case; empty when none.
std::string existing_file(std::string_view name) {
    // The found name counts only when Is_File_Exist confirms it, so callers can detect a missing
    // file by testing for an empty string alone.
    std::string found = Find_File_Ignore_Case(name);
    return !found.empty() && Is_File_Exist(found) == Logic_True ? found : std::string();
}

// The whole file as UTF-8 text (a file that is not valid UTF-8 read as Windows-1256).
std::string read_file_text(const std::string& file_name) {
    std::ifstream in(file_name, std::ios::binary);
    // A file that cannot be opened gives the same empty text as an empty file; Read_DBE_Cfg_File
    // relies on this to leave the engine as it is.
    if (!in) return {};
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Text_File_Bytes_To_Utf8(bytes);
}

// The folder of the file with its trailing "/"; empty for a bare file name.
std::string folder_of(const std::string& file_name) {
    // A bare name has no folder part, so it returns before the step below, which would turn an
    // empty folder into "/". Otherwise "/srv/app/QZVLOC.CFG" gives "/srv/app/".
    if (file_name.find('/') == std::string::npos) return {};
    std::string dir = Get_File_Dir(file_name);
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string Get_Ini_Cfg_Name(std::string_view folder) { return std::string(folder) + "QZVINI.CFG"; }
std::string Get_Loc_Cfg_Name(std::string_view folder) { return std::string(folder) + "QZVLOC.CFG"; }
std::string Get_DBE_Cfg_Name(std::string_view folder) { return std::string(folder) + "QZVDBE.Cfg"; }
std::string Get_Prog_Cfg_Name() { return Program_Path() + "QZVPROG.CFG"; }
std::string Get_Prog_Loc_Cfg_Name() { return Get_Loc_Cfg_Name(Program_Path()); }

std::string Replace_Invalid_Chars(std::string_view text) { return Make_Name_Text(text, '_'); }

int Read_DB_Cfg_Ini(std::string_view file, T_DB_Data& db_data) {
    O_Ini_File ini(existing_file(file));
    // Checked before any field is written, so -1 leaves db_data untouched and Read_DB_Cfg_File can
    // go on to the one-line form.
    const O_Ini_Section* main = ini.Section_By_Name(Main_Section);
    if (main == nullptr) return -1;
    db_data.Server_Name = main->ReadString("SERVER", "");
    db_data.Sql_DB_Name = main->ReadString("DATABASE", "");
    db_data.Driver_Name = main->ReadString("DRIVER", "");
    db_data.User_Name = main->ReadString("USER", "");
    std::string coded = main->ReadString("PASSWORD", "");
    db_data.Password = coded.empty() ? std::string() : Decode_Number_List(coded);
    db_data.DB_Path = main->ReadString("PATH", "");
    return 0;
}

int Read_DB_Cfg_Record(std::string_view file, T_DB_Data& db_data) {
    std::string text = read_file_text(existing_file(file));
    // The record is one line: the line end a text editor adds is not part of the password.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Parsed into a fresh record, so a field the text does not set cannot keep a value from an
    // earlier read.
    T_DB_Data record;
    Read_Conn_Data_Text(text, record);
    db_data = record;
    return 0;
}

int Read_DB_Cfg_File(std::string_view file, T_DB_Data& db_data) {
    std::string found = existing_file(file);
    if (found.empty()) return -1;
    if (Read_DB_Cfg_Ini(found, db_data) == -1) Read_DB_Cfg_Record(found, db_data);
    // This changes the engine of the whole program, not just of this connection; other driver
    // names leave it alone.
    if (db_data.Driver_Name == "SQLITE") Main_Data().SetDBE(dbeSqlite);
    // Must come after both readers, since each of them writes DB_Path itself.
    db_data.DB_Path = folder_of(found);
    return 0;
}

// On false db_data keeps the values it came with, so a caller's earlier settings survive a missing
// file.
bool Read_Session_Ini_Cfg(std::string_view folder, T_DB_Data& db_data) {
    return Read_DB_Cfg_File(Get_Ini_Cfg_Name(folder), db_data) == 0;
}

bool Read_Loc_Cfg(T_DB_Data& db_data) {
    return Read_DB_Cfg_File(Get_Prog_Loc_Cfg_Name(), db_data) == 0;
}

int Write_DB_Cfg_Ini(std::string_view file, const T_DB_Data& db_data) {
    O_Ini_File ini;
    O_Ini_Section* main = ini.add_section(Main_Section);
    main->WriteString("SERVER", db_data.Server_Name);
    main->WriteString("DATABASE", db_data.Sql_DB_Name);
    main->WriteString("DRIVER", db_data.Driver_Name);
    main->WriteString("USER", db_data.User_Name);
    // Counterpart of Decode_Number_List in Read_DB_Cfg_Ini; the two codings must change together,
    // or saved passwords no longer read back.
    main->WriteString("PASSWORD", Code_Number_List(db_data.Password));
    // An existing file is replaced under the spelling it has on disk: writing "QZVLOC.CFG" where
    // "qzvloc.cfg" exists must not leave two files that differ only in case.
    std::string target = existing_file(file);
    // Owner-only: the file holds the coded database password.
    return Replace_Text_File(target.empty() ? Slash_Path(file) : target, ini.Ini_File_Lines(),
                             true);
}

void Read_Prog_Cfg_Section(std::string_view session_id, const O_Ini_Section& section,
                           std::string_view company_id) {
    std::string dbe = section.ReadString("DBE", "");
    if (!Is_Empty_Text(dbe)) Main_Data().SetDBE(Text_To_DBE(dbe));
    if (section.Readboolean("MULTI_ACC", false)) Main_Data().is_multi_account = true;
    if (section.Readboolean("MULTI_COMP", false)) Main_Data().is_multi_comp = true;
    std::string comp_id = section.ReadString("FORCED_COMP_ID", company_id);
    if (!Is_Empty_Text(comp_id)) Set_Session_Comp_Id(session_id, comp_id);
}

void Read_Prog_Cfg_File(std::string_view session_id, std::string_view module_id,
                        std::string_view file) {
    std::string found = existing_file(file);
    if (found.empty()) return;
    const std::string company_id = Get_Session_Comp_Id(session_id);
    O_Ini_File ini(found);
    if (const O_Ini_Section* main = ini.Section_By_Name(Main_Section))
        Read_Prog_Cfg_Section(session_id, *main, company_id);
    if (Is_Empty_Text(module_id)) return;
    if (const O_Ini_Section* module = ini.Section_By_Name(module_id))
        Read_Prog_Cfg_Section(session_id, *module, company_id);
}

void Read_Prog_Cfg(std::string_view session_id, std::string_view module_id) {
    Read_Prog_Cfg_File(session_id, module_id, Get_Prog_Cfg_Name());
}

void Read_DBE_Cfg_File(std::string_view file) {
    Text_Lines lines;
    lines.set_text(read_file_text(existing_file(file)));
    // Guards lines[0] below, and leaves the current engine in place when there is no text.
    if (lines.empty()) return;
    // Trimming and upper-casing come first because unrecognized text selects BDE: " sqlite " has
    // to arrive as "SQLITE".
    Main_Data().SetDBE(Text_To_DBE(Trim_Upper(lines[0])));
}

}  // namespace qzv
