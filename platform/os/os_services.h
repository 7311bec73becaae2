// Operating-system services the system asks of the machine: host and user names, opening a
// document with the desktop's program, running a program without a shell, a monotonic tick count
// and the keyboard layout of the input language (recorded only; the desktop owns layouts).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qzv::plat {

// Name of this machine; empty when it cannot be read.
std::string host_name();

// Name of the user running the program; empty when it cannot be read.
std::string login_user_name();

// Outcome of starting a program.
struct Program_Run {
    bool started = false;  // the program was found and started
    int error = 0;         // errno of the failed start (0 when started)
    int exit_code = -1;    // exit status when waited for and it exited normally, else -1
};

// Runs the program at `path` (absolute or relative as given, no PATH search, no shell) with
// `args` as its arguments (argv[0] is the path). Waits for it to end when `wait` is true;
// otherwise a background reaper collects it when it ends.
Program_Run run_program(const std::string& path, const std::vector<std::string>& args, bool wait);

// Opens a document with the desktop's program (xdg-open), or starts `file` itself with `args`
// when it is an executable file. Answers above 32 on success (42), else a value of at most 32:
// 2 when the file does not exist, 31 when no program could be started for it.
int open_document(const std::string& file, const std::vector<std::string>& args);

// Opens a help document with the desktop's program (xdg-open, or the viewer set below). Only a
// regular file ending in .pdf, .html, .htm or .txt is opened, and it is never started itself,
// whatever its mode: a script placed in the help folder must not run. Answers whether the viewer
// was started.
bool Open_Help_Document(const std::string& file);
// Whether `file` is of a type Open_Help_Document opens (by its extension, in any letter case).
bool Is_Help_Document_Type(const std::string& file);
// The program that shows help documents; empty gives back the desktop's opener.
void Set_Help_Viewer(const std::string& program);

// Milliseconds of a monotonic clock.
std::uint64_t tick_count_ms();

// Records the keyboard layout the program asks for ("00000409", "00000401"); nothing switches.
void set_keyboard_layout(std::string_view layout_id);

// The last layout asked for; empty before the first request.
std::string keyboard_layout();

}  // namespace qzv::plat
