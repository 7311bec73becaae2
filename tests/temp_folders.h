// The tests' temporary folder: each test process works in a folder of its own under QZV_TEST_TMP
// (else the system's temporary folder), removed with everything in it when the process ends, so
// that a machine running the suites again and again keeps nothing of them. A death test's child,
// which the test program runs again, works in its parent's folder: it ends without its clean-up
// and the parent removes what it left.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace qzv::test {

class Process_Temp_Folder {
public:
    static const std::filesystem::path& path() {
        static const Process_Temp_Folder folder;
        return folder.path_;
    }
    ~Process_Temp_Folder() {
        if (getpid() != owner_) return;  // a child's copy leaves its parent's folder alone
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Process_Temp_Folder(const Process_Temp_Folder&) = delete;
    Process_Temp_Folder& operator=(const Process_Temp_Folder&) = delete;

private:
    Process_Temp_Folder() {
        const char* base = std::getenv("QZV_TEST_TMP");
        const bool death_test_child = !GTEST_FLAG_GET(internal_run_death_test).empty();
        owner_ = death_test_child ? getppid() : getpid();
        path_ = (base != nullptr && *base != '\0' ? std::filesystem::path(base)
                                                  : std::filesystem::temp_directory_path()) /
                ("qzv_test_" + std::to_string(owner_));
        // A folder of an ended process that had the same id goes first.
        if (!death_test_child) std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    pid_t owner_ = 0;
    std::filesystem::path path_;
};

// The process's temporary folder, made again when a test removed it.
inline std::filesystem::path temp_folder() {
    const std::filesystem::path& dir = Process_Temp_Folder::path();
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace qzv::test
