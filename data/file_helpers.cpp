// File and folder helpers over POSIX calls and std::filesystem.
#include "data/file_helpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace qzv {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t copy_block = 1048576;

// Position just after the last "/" (0 when there is none): where the file name starts.
std::size_t name_start(std::string_view path) {
    std::size_t p = path.rfind('/');
    return p == std::string_view::npos ? 0 : p + 1;
}

std::string canonical_or_empty(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    return ec ? std::string() : p.string();
}

// The folders whose files must never be wiped: the root and the home folder.
bool is_protected_folder(const std::string& folder) {
    std::string real = canonical_or_empty(folder);
    if (real.empty() || real == "/") return true;
    std::vector<std::string> homes;
    if (const char* h = std::getenv("HOME"); h && *h) homes.emplace_back(h);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) homes.emplace_back(pw->pw_dir);
    return std::any_of(homes.begin(), homes.end(),
                       [&](const std::string& h) { return canonical_or_empty(h) == real; });
}

// Deletes the files under an open folder; takes ownership of the descriptor. Entries are
// examined without following links and subfolders opened with O_NOFOLLOW, so no link leads out.
void delete_files_at(int dir_fd) {
    DIR* dir = fdopendir(dir_fd);
    if (!dir) {
        close(dir_fd);
        return;
    }
    while (dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        struct stat st {};
        if (fstatat(dir_fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            int sub = openat(dir_fd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) delete_files_at(sub);
        } else {
            unlinkat(dir_fd, e->d_name, 0);  // a failure to delete one file is ignored
        }
    }
    closedir(dir);
}

// Writes all of the buffer; false on a write error.
bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies the open source into the open target; false on a read or write error.
bool copy_contents(int in, int out) {
    std::vector<char> buf(copy_block);
    for (;;) {
        ssize_t n = read(in, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!write_all(out, buf.data(), static_cast<std::size_t>(n))) return false;
    }
}

}  // namespace

std::string Get_File_Ext(std::string_view file_name) {
    std::string p = Slash_Path(file_name);
    std::size_t dot = p.rfind('.');
    if (dot == std::string::npos || dot < name_start(p)) return {};
    return p.substr(dot + 1);
}

std::string Remove_File_Ext(std::string_view file_name) {
    std::string p = Slash_Path(file_name);
    std::size_t dot = p.find('.', name_start(p));
    return dot == std::string::npos ? p : p.substr(0, dot);
}

std::string Change_File_Ext(std::string_view file_name, std::string_view ext) {
    return Remove_File_Ext(file_name) + "." + std::string(ext);
}

T_Logic Force_File_Dir(std::string_view path) {
    std::string dir = Get_File_Dir(path);
    if (Is_Empty_Text(dir)) return Logic_True;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return Logic_True;
    fs::create_directories(dir, ec);
    return Bool_To_Logic(!ec && fs::is_directory(dir, ec));
}

T_Logic Is_Dir_Exist(std::string_view path) {
    std::string dir = Get_File_Dir(path);
    std::error_code ec;
    return Bool_To_Logic(!dir.empty() && fs::is_directory(dir, ec));
}

T_Logic Is_File_Exist(std::string_view file_name) {
    std::string p = Slash_Path(file_name);
    std::error_code ec;
    return Bool_To_Logic(!p.empty() && fs::exists(p, ec) && !fs::is_directory(p, ec));
}

T_Logic Delete_Disk_File(std::string_view file_name) {
    std::string p = Slash_Path(file_name);
    return Bool_To_Logic(!p.empty() && unlink(p.c_str()) == 0);
}

T_Logic Copy_Disk_File(std::string_view source, std::string_view target) {
    std::string src = Slash_Path(source), dst = Slash_Path(target);
    if (Is_File_Exist(src) != Logic_True || dst.empty() || Path_Entry_Exists(dst))
        return Logic_False;
    int in = open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw File_Error("cannot open " + src + ": " + std::strerror(errno));
    // O_EXCL: an existing target is never overwritten, even one made a moment ago.
    int out = open(dst.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        int err = errno;
        close(in);
        if (err == EEXIST) return Logic_False;
        throw File_Error("cannot create " + dst + ": " + std::strerror(err));
    }
    bool ok = copy_contents(in, out);
    int err = errno;
    close(in);
    if (close(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(dst.c_str());
        throw File_Error("cannot copy " + src + " to " + dst + ": " + std::strerror(err));
    }
    return Logic_True;
}

void Delete_Dir_Files(std::string_view path) {
    std::string dir = Get_File_Dir(path);
    if (Is_Empty_Text(dir) || is_protected_folder(dir)) return;
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) delete_files_at(fd);
}

T_Logic Is_PrePrn_Ini_Exist(std::string_view session_path, std::string_view form_name) {
    std::string name = std::string(form_name) + ".ini";
    std::string found =
        Find_File_Ignore_Case(Join_Path(Join_Path(Slash_Path(session_path), "PrePrn"), name));
    return Bool_To_Logic(!found.empty() && Is_File_Exist(found) == Logic_True);
}

}  // namespace qzv
