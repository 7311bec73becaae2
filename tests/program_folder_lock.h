// Test support: the program folder (the test executable's) is shared by every shard of one test
// executable, which ctest runs at the same time. A test that writes files there (QZVLOC.CFG) holds
// this lock for its whole run, so that another shard's test cannot write or remove them meanwhile.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "core/main_settings.h"

namespace qzv::test {

class Program_Folder_Lock {
public:
    Program_Folder_Lock() {
        const std::string file = Program_Path() + ".program_folder.lock";
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~Program_Folder_Lock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    Program_Folder_Lock(const Program_Folder_Lock&) = delete;
    Program_Folder_Lock& operator=(const Program_Folder_Lock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace qzv::test
