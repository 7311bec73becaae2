// Operating-system services over POSIX: names, program starts without a shell, ticks, layout.
#include "platform/os/os_services.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <thread>

// Offers POSIX services: host and user names, starting programs and documents, a millisecond
// counter and a recorded keyboard layout. Both document openers end in `run_program`, which spawns
// the executable directly and, when told not to wait, leaves a detached thread to collect the
// child. The help viewer and the layout are process-wide strings, each behind its own mutex.
extern char** environ;

namespace qzv::plat {

std::string host_name() {
    // The last byte is kept out of the call, so the name ends in a zero even if it was cut.
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

std::string login_user_name() {
    // sysconf answers -1 when it names no limit; 16384 then serves. The strings of `pw` point into
    // `buf`, so the name is copied out before the buffer goes.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) != 0 || found == nullptr)
        return {};
    return found->pw_name ? found->pw_name : "";
}

namespace {

// Collects a child that nobody waits for, so that it leaves no zombie behind.
void reap_in_background(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

bool is_executable_file(const std::string& path) {
    struct stat st {};
    // Directories can carry execute permission too, so the regular-file test is needed besides
    // `access`.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The desktop's opener, looked up in the standard program folders only.
std::string find_opener() {
    for (const char* p : {"/usr/bin/xdg-open", "/usr/local/bin/xdg-open", "/bin/xdg-open"})
        if (is_executable_file(p)) return p;
    return {};
}

}  // namespace

Program_Run run_program(const std::string& path, const std::vector<std::string>& args, bool wait) {
    Program_Run run;
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    // The list holds pointers into the caller's strings, which must live until the spawn returns.
    // The program itself comes first and a null ends the list.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn answers the error number instead of setting errno, and takes `path` as it is,
    // with no search of PATH.
    int rc = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        run.error = rc;
        return run;
    }
    run.started = true;
    if (!wait) {
        reap_in_background(pid);
        return run;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return run;
    }
    // A child ended by a signal leaves `exit_code` at its default.
    if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    return run;
}

int open_document(const std::string& file, const std::vector<std::string>& args) {
    constexpr int opened = 42, file_not_found = 2, no_association = 31;
    if (file.empty() || access(file.c_str(), F_OK) != 0) return file_not_found;
    if (is_executable_file(file)) {
        // A relative program name is run from the current folder, never searched for.
        std::string program = file.find('/') == std::string::npos ? "./" + file : file;
        return run_program(program, args, false).started ? opened : no_association;
    }
    std::string opener = find_opener();
    if (opener.empty()) return no_association;
    // A name starting with '-' must not be read as an option of the opener.
    std::string target = file[0] == '-' ? "./" + file : file;
    return run_program(opener, {target}, false).started ? opened : no_association;
}

namespace {
std::mutex viewer_mutex;
// Hands out the string without locking, so callers hold `viewer_mutex`.
std::string& help_viewer() {
    static std::string viewer;
    return viewer;
}
}  // namespace

void Set_Help_Viewer(const std::string& program) {
    std::lock_guard lock(viewer_mutex);
    help_viewer() = program;
}

bool Is_Help_Document_Type(const std::string& file) {
    auto dot = file.rfind('.');
    // The slash test rejects a dot in a folder name: "v1.2/readme" has no extension, while
    // "Guide.PDF" gives "pdf" below.
    if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return false;
    std::string ext = file.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == "pdf" || ext == "html" || ext == "htm" || ext == "txt";
}

bool Open_Help_Document(const std::string& file) {
    if (file.empty() || !Is_Help_Document_Type(file)) return false;
    struct stat st {};
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string viewer;
    {
        std::lock_guard lock(viewer_mutex);
        // Copied so that the lock is not held while a program starts.
        viewer = help_viewer();
    }
    if (viewer.empty()) viewer = find_opener();
    if (viewer.empty()) return false;
    std::string target = file[0] == '-' ? "./" + file : file;
    // Unlike in `open_document`, a file marked executable is not run but handed to the viewer.
    return run_program(viewer, {target}, false).started;
}

std::uint64_t tick_count_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // 5 s and 250000000 ns give 5250. The clock's start is arbitrary, so only differences between
    // two readings carry meaning.
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

namespace {
std::mutex layout_mutex;
std::string& recorded_layout() {
    static std::string layout;
    return layout;
}
}  // namespace

void set_keyboard_layout(std::string_view layout_id) {
    std::lock_guard lock(layout_mutex);
    // Records the id for `keyboard_layout` to return; the system's own layout is not touched.
    recorded_layout() = layout_id;
}

std::string keyboard_layout() {
    std::lock_guard lock(layout_mutex);
    return recorded_layout();
}

}  // namespace qzv::plat
