// Program-wide settings and global state of the core: the settings object Main_Data, the
// message-suppression stack, the trace list, the registry of live field records, the module and
// dictionary id lists, the instance and session ids and the command line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/object.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

class O_Fld;

// How the program runs. One object, Main_Data(), lives from Core_Start to Core_End.
class O_Main_Data : public Object {
public:
    O_Main_Data();

    T_DBE DBE() const { return f_BDE; }
    void SetDBE(T_DBE dbe) { f_BDE = dbe; }
    void Set_DBE_ADO() { f_BDE = dbeADO; }
    void Set_DBE_BDE() { f_BDE = dbeBDE; }

    // Version_Year, Version_month and Version_day joined without separators.
    std::string Version_No() const;
    // '1' when the dictionary id (or the master id when the id is empty) is secured for the user.
    T_Logic Dict_is_Secured(std::string_view Dict_Id, std::string_view Dict_Id_Master) const;
    // Runs the action bound to Ctrl+1, 2 or 3; '0' for another order or an unbound action.
    T_Logic Do_Process_Key_Procedure(int Order) const;
    const std::string& Main_Module_Id() const { return main_module_id; }

    T_DBE f_BDE = dbeBDE;
    t_env_type env_type = etdesktop;
    bool old_password = false;
    std::string Version_Year = "2025";
    std::string Version_month = "01";
    std::string Version_day = "09";
    std::string Upgrade_No = "0";
    std::string FixBug_No = "0";
    std::string Release_No = "1";
    std::string Lib_No;
    std::string current_User_Id;
    std::string User_AName;
    std::string User_LName;
    T_Language Current_Language = ARABIC;
    T_Language_Mode Lang_Mode = BILENGUAL;
    std::string Curr_AName = "جنية";
    std::string Curr_LName = "EP";
    T_Logic Code_Page_127 = Logic_False;
    T_Logic Use_Non_Printable_Char = Logic_False;
    Text_Lines User_Dict_Security;
    Text_Lines User_Site_Show;
    Text_Lines User_Site_Hide;
    std::string Main_Menu_Id = "1";
    std::string main_module_id;
    std::string sub_menu_id;
    std::string sub_module_id;
    // One session serves the whole process; nothing switches this off.
    static constexpr bool single_session = true;
    std::function<void()> Process_Key_Procedure_01;
    std::function<void()> Process_Key_Procedure_02;
    std::function<void()> Process_Key_Procedure_03;
    T_Date_Type Date_Type = GREGORIAN;
    bool fdac_fetch_all = true;
    bool query_select_top_one = true;
    int design_screen_width = 1680;
    int design_screen_height = 1050;
    bool is_multi_account = false;
    bool is_multi_comp = false;
    std::string Today_Date = "0000-00-00";
    // '1' while a save runs: a second save or a delete started meanwhile is refused.
    T_Logic DB_On_Progress = Logic_False;
};

// Start and end of the core: Core_Start sets every global below to its start value, resets the
// unique-id counter and stores today's date in Main_Data().Today_Date; Core_End destroys the field
// records still registered and empties the lists and the instance, session, password and
// command-line texts.
void Core_Start();
void Core_End();

// The globals.
O_Main_Data& Main_Data();
Text_Lines& Messages_Mode_Stack();
Text_Lines& Own_Module_Ids();
Text_Lines& Active_Module_Ids();
Text_Lines& Extra_Module_Ids();
Text_Lines& Configured_Module_Ids();
Text_Lines& Extra_Dict_Ids();
Text_Lines& Trace_List();
std::string& Default_Session_Id();
std::string& Instance_Id();
std::string& Login_Password();
const std::string& Main_Module_Id();

// Number format and form resolution set at start.
int& Currency_Decimals();  // 6
int& Design_PPI_X();       // 96
int& Design_PPI_Y();       // 96
int& Screen_PPI_X();       // filled by the screen layer at start; 96 until then
int& Screen_PPI_Y();

// Message-suppression stack: entries are "1" (suppressed) or "0".
T_Logic Messages_Suppressed();
T_Logic Suppress_Messages();
T_Logic Push_Messages_Mode(T_Logic mode);
T_Logic Restore_Messages();
T_Logic Pop_Messages_Mode();
// Message boxes suppressed for the life of the object (pushed '1', popped at its end).
struct Quiet_Messages {
    Quiet_Messages() { Push_Messages_Mode(Logic_True); }
    ~Quiet_Messages() { Pop_Messages_Mode(); }
    Quiet_Messages(const Quiet_Messages&) = delete;
    Quiet_Messages& operator=(const Quiet_Messages&) = delete;
};

// Trace list: lines "hh:mm:ss  --  text".
void Add_Trace(std::string_view text);
void Start_Trace(std::string_view text);

// Registry of live field records. The field-record unit installs the routine that destroys a
// record, which Core_End runs for every record still registered. Entering and leaving take
// constant time (each field keeps its place); the order of the entries is not kept.
void Register_Fld(O_Fld* fld);
// Registers a field that was just made (so cannot be registered yet) and installs `destroyer`
// as the routine, as Set_Fld_Destroyer would; cheaper than both calls.
void Register_New_Fld(O_Fld* fld, void (*destroyer)(O_Fld*));
void Unregister_Fld(O_Fld* fld);
const std::vector<O_Fld*>& Fld_Registry();
void Set_Fld_Destroyer(std::function<void(O_Fld*)> destroyer);

// Module and dictionary id lists; equal lines are found ignoring case.
bool Add_Module_Id(std::string_view id);
bool Add_Extra_Module_Id(std::string_view id);
void Activate_Module_Id(std::string_view id);
bool Add_Active_Module_Id(std::string_view id);

// Command line: [REGSERVER | -EMBEDDING] folder company user password. An argument written as
// two single quotes is empty. Read_Command_Line keeps a copy of the arguments and overwrites the
// password argument in argv at once, so other users of the machine cannot read it from the
// process list; the password may instead come from the environment variable QZV_PASSWORD, which
// is removed from the environment once read.
void Read_Command_Line(int argc, char** argv);
bool Is_Automation_Start();
std::string Command_Line_Arg(int n);
std::string Command_Line_Path();
std::string Command_Line_Comp_Id();
std::string Command_Line_User_Id();
std::string Command_Line_Password();
std::string Program_Path();
std::string Program_File_Name();

// Small program-wide helpers. The screen layer installs the beep.
void Debug_Message(std::string_view text);
void Beep_Sound();
void Set_Beep_Handler(std::function<void()> handler);
// The text without control characters (codes 0 to 31) unless Use_Non_Printable_Char is '1'.
std::string Printable_Text(std::string_view text);

}  // namespace qzv
