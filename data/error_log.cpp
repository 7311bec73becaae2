// The version text and the error log.
#include "data/error_log.h"

#include <fcntl.h>
#include <unistd.h>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/main_thread.h"
#include "core/unique_ids.h"
#include "data/file_helpers.h"
#include "data/text_files.h"

namespace qzv {

// ---- Version

void Set_Version_Date() {
    O_Main_Data& m = Main_Data();
    m.Version_Year = "25";
    m.Version_month = "05";
    m.Version_day = "27";
    m.Upgrade_No = "1";
}

std::string Version_Full_Text() {
    O_Main_Data& m = Main_Data();
    if (m.FixBug_No.empty()) m.FixBug_No = "0";
    if (m.Upgrade_No.empty()) m.Upgrade_No = "1";
    // With Upgrade_No "1", Lib_No "3", Release_No "2" and an empty FixBug_No, the text after the
    // bracketed version number is ".1/3.2.0".
    return "[" + m.Version_No() + "]." + m.Upgrade_No + "/" + m.Lib_No + "." + m.Release_No + "." +
           m.FixBug_No;
}

std::string Get_Version_Text() {
    std::string text = "V." + Version_Full_Text();
    switch (Main_Data().DBE()) {
        case dbeADO:
            text += ".A";
            break;
        case dbeBDE:
            text += ".B";
            break;
        case dbeFDAC:
            text += ".F";
            break;
        case dbeExpress:
            text += ".X";
            break;
        case dbeSqlite:
            break;
    }
    return text + ".32";
}

int Check_Valid_Version(std::string_view required_version) {
    // Characters are compared, not numbers, so "9" sorts after "10". The parts must have equal
    // widths, like the month "05", for the order to be that of the versions. An equal version
    // passes.
    return required_version > std::string_view(Main_Data().Version_No()) ? -1005 : 0;
}

// ---- Error log

namespace {

// The log keeps the texts of refused statements, so a new log is readable by its owner only,
// whatever the folder and the umask allow.
void Make_Owner_Only_Log(const std::string& path) {
    // O_EXCL makes this act only when the file is missing; an existing log keeps its mode and
    // content. A failure is not reported here, as the opening or appending that follows returns
    // its own result.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace

std::string Err_Log_Path(std::string_view session_id) {
    std::string folder = Slash_Path(Get_Session_Path(session_id));
    // An empty folder gets no slash, which would otherwise turn the path into one at the root of
    // the file system.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string path = folder + std::string(Err_Log_File_Name);
    const std::string found = Find_File_Ignore_Case(path);
    return found.empty() ? path : found;
}

std::string Err_Log_Header_Line(std::string_view session_id) {
    // One reading of the clock serves both date and time, so an entry written around midnight
    // cannot pair the old date with the new time.
    const T_Date_Time now = Now_Date_Time();
    return "  Comp Id : <" + Get_Session_Comp_Id(session_id) + ">  User Id : <" +
           Get_Session_User_Id(session_id) + ">  Date :<" + DateTime_To_Greg_Text(now) +
           ">  Time :<" + Time_To_Text(now) + ">" + " - Version " + Get_Version_Text();
}

int Write_Err_Log_Header(std::string_view session_id) {
    int r = Write_Text_Line(std::string(200, '*'));
    if (r == 0) r = Write_Text_Line(Err_Log_Header_Line(session_id));
    return r;
}

int Open_Err_Log(std::string_view session_id) {
    // The write calls name no file and go to whichever text file is open, so that shared state is
    // kept to one thread.
    Assert_Main_Thread();
    const std::string path = Err_Log_Path(session_id);
    // Must come before the opening, which would otherwise create a missing file without the 0600
    // mode.
    Make_Owner_Only_Log(path);
    int r = Open_Text_File_Append(path);
    // When the header fails, the file is left open, and closing it is up to the caller, as
    // Write_Err_Log does.
    if (r == 0) r = Write_Err_Log_Header(session_id);
    return r;
}

int Write_Log_Line(std::string_view line) {
    Assert_Main_Thread();
    return Write_Text_Line(line);
}

int Write_Log_Lines(const Text_Lines& lines) {
    Assert_Main_Thread();
    return Write_Text_Lines(lines);
}

int Write_Err_Log(std::string_view session_id, std::string_view message) {
    int r = Open_Err_Log(session_id);
    if (r == 0) r = Write_Log_Line(message);
    if (r == 0) return Close_Log_With_Separator();
    // Reached after any failed step; r still holds the first failure, and the closing does not
    // replace it.
    Close_Text_File();
    return r;
}

int Append_Err_Log_Line(std::string_view session_id, std::string_view line) {
    Assert_Main_Thread();
    const std::string path = Err_Log_Path(session_id);
    Make_Owner_Only_Log(path);
    return Append_Text_Line(path, line);
}

}  // namespace qzv
