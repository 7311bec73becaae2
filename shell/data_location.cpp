// The data location of a desktop run: the location rows, the chooser's entries, the folder test
// and the use of a chosen location.
#include "shell/data_location.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/db_kinds.h"
#include "core/dir_files.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/record_reads.h"
#include "data/sessions.h"

namespace qzv {

namespace {

constexpr std::string_view Loc_Table_Name = "S_LOC_TBL";

// The folder as compared: "/" for "\", a trailing "/", upper-cased.
std::string Folder_Key(std::string_view folder) {
    return Upper_Text(Add_Back_Slash(Slash_Path(Trim_Text(folder))));
}

// The folder with a trailing separator, as the session keeps it.
std::string Location_Folder(std::string_view path) { return Add_Back_Slash(Trim_Text(path)); }

int Read_Location_Rows(std::string_view session_id, O_Data_Table& rows) {
    return Sql_Lines_To_Data_Table(session_id, Text_Lines{"Select *", "From &S_LOC_TBL A"}, rows);
}

}  // namespace

int Check_Session_DB_Data(std::string_view session_id) {
    const O_DB_Info* sys = Get_Sys_DB_Info(session_id);
    return sys && DB_Data_Is_Incomplete(sys->db_data()) == Logic_False ? 0 : -1;
}

int Read_Single_Location(std::string_view session_id, O_Flds& row) {
    O_Data_Table rows;
    if (Read_Location_Rows(session_id, rows) != 0 || rows.Rows_Count() != 1) return -1;
    const std::string path = Trim_Text(rows.Get_Cell_AsText("PATH", 0));
    if (path != "." && Folder_Key(path) != Folder_Key(Get_Session_Path(session_id))) return -1;
    rows.copy_Row2Flds(0, row);
    return 0;
}

std::vector<T_Location_Entry> Location_Entries(std::string_view session_id) {
    std::vector<T_Location_Entry> entries;
    const std::string current = Location_Folder(Get_Session_Path(session_id));
    auto here = std::make_unique<O_Flds>();
    here->Add_Text_Fld("PATH", current);
    entries.push_back({"الموقع الجارى", "Current Site", current, std::move(here)});
    O_Data_Table rows;
    if (Read_Location_Rows(session_id, rows) != 0) return entries;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        const std::string folder = Location_Folder(rows.Get_Cell_AsText("PATH", i));
        if (Folder_Key(folder) == Folder_Key(current)) continue;
        entries.push_back({rows.Get_Cell_AsText("PATH_ANAME", i),
                           rows.Get_Cell_AsText("PATH_LNAME", i), folder, rows.Row_As_Flds(i)});
    }
    return entries;
}

bool Is_Location_Folder(std::string_view folder) {
    const std::string base = Slash_Path(Location_Folder(folder));
    return !base.empty() && (!Find_File_Ignore_Case(base + "A0000000.DBF").empty() ||
                             !Find_File_Ignore_Case(base + "QZVINI.CFG").empty());
}

int Read_Location_Row(std::string_view session_id, std::string_view path_id, O_Flds& row) {
    if (Is_Empty_Text(path_id)) return -1082;
    O_Flds keys;
    keys.Add_Text_Fld("PATH_ID", path_id);
    return Get_Rec_Where(session_id, Loc_Table_Name, &keys, "", row) == 0 ? 0 : -1089;
}

int Use_Location(std::string_view session_id, const O_Flds& row, T_Logic secured) {
    // "." stands for the folder the run is in, which keeps its spelling when named in another
    // letter case.
    const std::string path = Trim_Text(row.get_text("PATH"));
    const std::string current = Get_Session_Path(session_id);
    const bool here = path == "." || Folder_Key(path) == Folder_Key(current);
    Set_Session_Path(session_id, Location_Folder(here ? current : path));
    Set_Session_Path_Secured(session_id, secured);
    T_DB_Data data;
    if (row.Fld_Is_Exist("DATA_SRVR")) Flds_To_Data_DB_Data(row, data);
    if (DB_Data_Is_Incomplete(data) == Logic_True) return Check_Session_DB_Data(session_id);
    // The folder's own connection is read first, so that the location's data only replace it.
    O_DB_Info* sys = Get_Sys_DB_Info(session_id);
    if (!sys) return -1;
    sys->Assign_Not_Empty_DB_Data(data);
    sys->Adjust_Db_Info();
    return 0;
}

}  // namespace qzv
