// Program-wide settings and global state of the core, kept in one registry object.
#include "core/main_settings.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_thread.h"
#include "core/unique_ids.h"

namespace qzv {

namespace {

// Keeps the core's settings, module lists, message modes, trace and field registry in one object
// that lives as long as the program. The functions reach it through State(), and the plain
// accessors hand out references into it, so a change made through one is seen by the others at
// once. Read_Command_Line fills the start arguments, Core_Start resets the rest around them, and
// Core_End destroys the registered fields and empties the lists. State() runs Assert_Main_Thread
// on each call, so the object belongs to the main thread.
struct Core_State {
    Text_Lines messages_mode_stack;
    O_Main_Data main_data;
    Text_Lines own_module_ids;
    Text_Lines active_module_ids;
    Text_Lines extra_module_ids;
    Text_Lines configured_module_ids;
    Text_Lines extra_dict_ids;
    Text_Lines trace_list;
    // Each field stores its own position here in f_registry_index, so it can be removed without a
    // search. Code that moves an entry must update that number.
    std::vector<O_Fld*> fld_registry;
    std::function<void(O_Fld*)> fld_destroyer;
    std::string default_session_id;
    std::string instance_id;
    std::string login_password;
    int currency_decimals = 6;
    int design_ppi_x = 96, design_ppi_y = 96;
    int screen_ppi_x = 96, screen_ppi_y = 96;
    // Command line.
    std::vector<std::string> args;  // arguments 1..n as given, automation marker included
    std::string program_file;
    std::optional<std::string> env_password;
    std::string command_line_path;  // remembered after the first call that finds it
    std::function<void()> beep;
};

// The object is created on the first call. Core_Start assigns into the same object, so references
// handed out earlier stay valid but see the reset values.
Core_State& State() {
    Assert_Main_Thread();
    static Core_State state;
    return state;
}

bool Has_Line(const Text_Lines& list, std::string_view id) { return list.index_of(id) >= 0; }

T_Logic Top_Mode() {
    const auto& stack = State().messages_mode_stack;
    return stack.empty() ? Logic_False : Text_To_Logic(stack[stack.count() - 1]);
}

// The argument after the automation marker shift, as given (1-based); null when absent.
const std::string* Shifted_Arg(int n) {
    const auto& args = State().args;
    // With arguments {"-Embedding", "/data", "C1"} the marker moves everything by one: n = 1 gives
    // index 1, "/data". For n below 1 the index may wrap, so n is tested before it is used.
    std::size_t i = static_cast<std::size_t>(n - 1 + (Is_Automation_Start() ? 1 : 0));
    if (n < 1 || i >= args.size()) return nullptr;
    return &args[i];
}

}  // namespace

O_Main_Data::O_Main_Data() : Lib_No("(C++20)") {}

std::string O_Main_Data::Version_No() const { return Version_Year + Version_month + Version_day; }

T_Logic O_Main_Data::Dict_is_Secured(std::string_view Dict_Id,
                                     std::string_view Dict_Id_Master) const {
    std::string_view id = Dict_Id.empty() ? Dict_Id_Master : Dict_Id;
    if (id.empty()) return Logic_False;
    return Bool_To_Logic(Has_Line(User_Dict_Security, id));
}

T_Logic O_Main_Data::Do_Process_Key_Procedure(int Order) const {
    const std::function<void()>* action = nullptr;
    if (Order == 1) action = &Process_Key_Procedure_01;
    if (Order == 2) action = &Process_Key_Procedure_02;
    if (Order == 3) action = &Process_Key_Procedure_03;
    // An order outside 1 to 3 and a procedure not set both give Logic_False, so Logic_True tells
    // the caller that something ran. Calling an empty std::function would throw.
    if (action == nullptr || !*action) return Logic_False;
    (*action)();
    return Logic_True;
}

void Core_Start() {
    Core_State& s = State();
    // The beep handler and the command line are set aside because the reset below would erase
    // them. The field registry and its destroyer are not kept, so register fields after this call.
    std::function<void()> beep = std::move(s.beep);
    std::vector<std::string> args = std::move(s.args);
    std::string program_file = std::move(s.program_file);
    std::optional<std::string> env_password = std::move(s.env_password);
    s = Core_State{};
    s.beep = std::move(beep);
    s.args = std::move(args);
    s.program_file = std::move(program_file);
    s.env_password = std::move(env_password);
    Reset_Unique_Counter();
    Set_Today_Date();
}

void Core_End() {
    Core_State& s = State();
    // The list is moved out before any field is destroyed. A destroyer that calls Unregister_Fld
    // then finds an empty registry and returns, instead of reordering the vector being walked.
    std::vector<O_Fld*> flds = std::move(s.fld_registry);
    s.fld_registry.clear();
    if (s.fld_destroyer)
        for (O_Fld* fld : flds) s.fld_destroyer(fld);
    s.fld_registry.clear();
    s.main_data = O_Main_Data{};
    for (Text_Lines* list :
         {&s.messages_mode_stack, &s.own_module_ids, &s.active_module_ids, &s.extra_module_ids,
          &s.configured_module_ids, &s.extra_dict_ids, &s.trace_list})
        list->clear();
    s.instance_id.clear();
    s.default_session_id.clear();
    s.login_password.clear();
    s.command_line_path.clear();
}

O_Main_Data& Main_Data() { return State().main_data; }
Text_Lines& Messages_Mode_Stack() { return State().messages_mode_stack; }
Text_Lines& Own_Module_Ids() { return State().own_module_ids; }
Text_Lines& Active_Module_Ids() { return State().active_module_ids; }
Text_Lines& Extra_Module_Ids() { return State().extra_module_ids; }
Text_Lines& Configured_Module_Ids() { return State().configured_module_ids; }
Text_Lines& Extra_Dict_Ids() { return State().extra_dict_ids; }
Text_Lines& Trace_List() { return State().trace_list; }
std::string& Default_Session_Id() { return State().default_session_id; }
std::string& Instance_Id() { return State().instance_id; }
std::string& Login_Password() { return State().login_password; }
const std::string& Main_Module_Id() { return Main_Data().Main_Module_Id(); }

int& Currency_Decimals() { return State().currency_decimals; }
int& Design_PPI_X() { return State().design_ppi_x; }
int& Design_PPI_Y() { return State().design_ppi_y; }
int& Screen_PPI_X() { return State().screen_ppi_x; }
int& Screen_PPI_Y() { return State().screen_ppi_y; }

T_Logic Messages_Suppressed() { return Top_Mode(); }

T_Logic Suppress_Messages() { return Push_Messages_Mode(Logic_True); }

// Returns the mode in force before the push, not the new one. Modes nest: after pushing Logic_True
// and then Logic_False, one Restore_Messages brings Logic_True back.
T_Logic Push_Messages_Mode(T_Logic mode) {
    T_Logic old = Top_Mode();
    State().messages_mode_stack.add(std::string(1, mode));
    return old;
}

T_Logic Restore_Messages() {
    T_Logic old = Top_Mode();
    auto& stack = State().messages_mode_stack;
    if (!stack.empty()) stack.delete_line(stack.count() - 1);
    return old;
}

T_Logic Pop_Messages_Mode() { return Restore_Messages(); }

void Add_Trace(std::string_view text) {
    State().trace_list.add(Now_Time_Text() + "  --  " + std::string(text));
}

void Start_Trace(std::string_view text) {
    State().trace_list.clear();
    Add_Trace(text);
}

void Register_Fld(O_Fld* fld) {
    auto& registry = State().fld_registry;
    // The stored index may be left over from an earlier registration, so only the pointer found at
    // that position shows that the field is already listed.
    const std::size_t i = fld->f_registry_index;
    if (i < registry.size() && registry[i] == fld) return;
    fld->f_registry_index = registry.size();
    registry.push_back(fld);
}

// Skips the duplicate test of Register_Fld, so the field must not be listed yet: Core_End would
// pass a second entry to the destroyer again.
void Register_New_Fld(O_Fld* fld, void (*destroyer)(O_Fld*)) {
    Core_State& s = State();
    fld->f_registry_index = s.fld_registry.size();
    s.fld_registry.push_back(fld);
    // target gives null when the holder is empty or wraps another kind of callable. Many fields
    // with one destroyer thus set it once; a different one replaces it for the whole registry.
    const auto* current = s.fld_destroyer.target<void (*)(O_Fld*)>();
    if (current == nullptr || *current != destroyer) s.fld_destroyer = destroyer;
}

void Unregister_Fld(O_Fld* fld) {
    // The last entry takes the place of the one that leaves.
    auto& registry = State().fld_registry;
    const std::size_t i = fld->f_registry_index;
    if (i >= registry.size() || registry[i] != fld) return;
    // Removing A from {A, B, C} gives {C, B} with C's index set to 0, so the order is not kept. A
    // field that is itself last is written over itself and then dropped.
    O_Fld* moved = registry.back();
    registry[i] = moved;
    moved->f_registry_index = i;
    registry.pop_back();
}

const std::vector<O_Fld*>& Fld_Registry() { return State().fld_registry; }

void Set_Fld_Destroyer(std::function<void(O_Fld*)> destroyer) {
    State().fld_destroyer = std::move(destroyer);
}

bool Add_Module_Id(std::string_view id) { return Add_Unique_Line(State().own_module_ids, id); }

bool Add_Extra_Module_Id(std::string_view id) {
    return Add_Unique_Line(State().extra_module_ids, id);
}

void Activate_Module_Id(std::string_view id) {
    if (Has_Line(State().own_module_ids, id)) Add_Active_Module_Id(id);
}

bool Add_Active_Module_Id(std::string_view id) {
    return Add_Unique_Line(State().active_module_ids, id);
}

void Read_Command_Line(int argc, char** argv) {
    Core_State& s = State();
    s.args.clear();
    s.command_line_path.clear();
    s.program_file = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    for (int i = 1; i < argc; ++i) s.args.emplace_back(argv[i] != nullptr ? argv[i] : "");
    // Must follow the filling of args, which Is_Automation_Start reads. The password is argument
    // 4, or 5 after the marker; its bytes in argv are zeroed once copied, so the process's
    // argument list no longer shows them.
    int password_index = 4 + (Is_Automation_Start() ? 1 : 0);
    if (password_index < argc && argv[password_index] != nullptr)
        std::memset(argv[password_index], 0, std::strlen(argv[password_index]));
    const char* env = std::getenv("QZV_PASSWORD");
    s.env_password = env != nullptr ? std::optional<std::string>(env) : std::nullopt;
    // Programs started later must not inherit the password.
    if (env != nullptr) unsetenv("QZV_PASSWORD");
}

bool Is_Automation_Start() {
    const auto& args = State().args;
    if (args.empty()) return false;
    std::string first = Upper_Text(args.front());
    return first == "REGSERVER" || first == "-EMBEDDING";
}

std::string Command_Line_Arg(int n) {
    const std::string* arg = Shifted_Arg(n);
    // Two single quotes stand for an empty argument, which keeps the later ones in position.
    if (arg == nullptr || *arg == "''") return "";
    return *arg;
}

std::string Command_Line_Path() {
    std::string& path = State().command_line_path;
    if (path.empty()) path = Command_Line_Arg(1);
    return path;
}

std::string Command_Line_Comp_Id() { return Command_Line_Arg(2); }

std::string Command_Line_User_Id() { return Command_Line_Arg(3); }

std::string Command_Line_Password() {
    // An argument that is present wins even when it is '' and gives an empty password; the
    // environment value is used only when there is no fourth argument.
    if (Shifted_Arg(4) != nullptr) return Command_Line_Arg(4);
    return State().env_password.value_or("");
}

std::string Program_Path() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The link names the running executable whatever the current directory; the start name is the
    // fallback when it cannot be read. For /opt/app/main the result is "/opt/app/", with the slash
    // added below.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(State().program_file, ec);
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string Program_File_Name() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = State().program_file;
    return exe.filename().string();
}

void Debug_Message(std::string_view) {}

void Beep_Sound() {
    if (State().beep) State().beep();
}

void Set_Beep_Handler(std::function<void()> handler) { State().beep = std::move(handler); }

std::string Printable_Text(std::string_view text) {
    if (Main_Data().Use_Non_Printable_Char == Logic_True) return std::string(text);
    return Remove_Control_Chars(text);
}

}  // namespace qzv
