// Plain text files through one program-wide handle.
#include "data/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/code_page.h"
#include "core/dir_files.h"
#include "data/file_helpers.h"

namespace qzv {

namespace {

// Keeps one text-file handle in a function-local static, so the functions that use it share one
// name and one open file. Open_Handle is the common way in: it closes what was open, takes the
// name, makes the folder for writers and opens the file. The line writers then add to it until
// Close_Text_File releases it. The save, append and read helpers run that whole cycle themselves,
// so a caller's own open file does not outlast a save or an append. Replace_Text_File and
// Read_File_As_Text work beside the handle and leave it untouched.
struct Text_Handle {
    std::string name;
    std::FILE* file = nullptr;
    // Set only by the two writing modes; Write_Text_Line refuses a file opened for reading by it.
    bool writing = false;
};

Text_Handle& Handle() {
    static Text_Handle handle;
    return handle;
}

// Callers clear errno before the step they watch; the fallback covers a failure that sets none,
// which would otherwise be answered as 0, success.
int Error_Or(int fallback) { return errno != 0 ? errno : fallback; }

// One write may take fewer bytes than asked: of 10 bytes the first may take 4, and the next then
// asks for 6 from offset 4. A call interrupted by a signal is repeated.
int write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The permissions a plainly created file gets: 0666 less the process's umask.
mode_t usual_file_mode() {
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // result is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Opens the named file in the given mode, closing a file left open before.
int Open_Handle(std::string_view name, const char* mode, bool writing) {
    // Comes before the new name is taken: overwriting the file pointer would leak the earlier file
    // with its buffered lines.
    Close_Text_File();
    if (Assign_Text_File(name) != 0) return -1031;
    Text_Handle& h = Handle();
    if (writing && Force_File_Dir(h.name) != Logic_True) return Error_Or(ENOENT);
    errno = 0;
    h.file = std::fopen(h.name.c_str(), mode);
    if (!h.file) return Error_Or(EIO);
    h.writing = writing;
    return 0;
}

}  // namespace

const std::string& Separator_Line() {
    static const std::string line(200, '=');
    return line;
}

int Assign_Text_File(std::string_view name) {
    if (Is_Empty_Text(name)) return -1031;
    Handle().name = Slash_Path(name);
    return 0;
}

int Rewrite_Text_File(std::string_view name) { return Open_Handle(name, "wb", true); }

int Open_Text_File_Append(std::string_view name) { return Open_Handle(name, "ab", true); }

int Open_Text_File_Read(std::string_view name) {
    // Tested before Open_Handle, so a missing file leaves one opened earlier still open.
    if (Is_File_Exist(Slash_Path(name)) != Logic_True) return -1179;
    return Open_Handle(name, "rb", false);
}

bool Text_File_Is_Open() { return Handle().file != nullptr; }

int Write_Text_Line(std::string_view line) {
    Text_Handle& h = Handle();
    if (!h.file || !h.writing) return EBADF;
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), h.file) != line.size() ||
        std::fputc('\n', h.file) == EOF)
        return Error_Or(EIO);
    return 0;
}

int Write_Text_Lines(const Text_Lines& lines) {
    for (const auto& item : lines)
        if (int r = Write_Text_Line(item.text); r != 0) return r;
    return 0;
}

int Write_Separator_Line() { return Write_Text_Line(Separator_Line()); }

int Close_Text_File() {
    Text_Handle& h = Handle();
    if (!h.file) return 0;
    errno = 0;
    // Lines are buffered, so a full disk may show only at this flush. The pointer is dropped after
    // a failure too, since a stream may not be used again after fclose.
    const int r = std::fclose(h.file) == 0 ? 0 : Error_Or(EIO);
    h.file = nullptr;
    h.writing = false;
    return r;
}

int Close_Log_With_Separator() {
    const int written = Write_Separator_Line();
    const int closed = Close_Text_File();
    return written != 0 ? written : closed;
}

int Save_Text_Lines(std::string_view name, const Text_Lines& lines, T_Logic overwrite) {
    int r = overwrite == Logic_True ? Rewrite_Text_File(name) : Open_Text_File_Append(name);
    if (r == 0) r = Write_Text_Lines(lines);
    // After a failed opening the handle is empty and this answers 0; the opening or writing error
    // takes precedence.
    const int closed = Close_Text_File();
    return r != 0 ? r : closed;
}

int Write_Text_File(std::string_view name, const Text_Lines& lines) {
    return Save_Text_Lines(name, lines, Logic_True);
}

int Append_Text_Lines(std::string_view name, const Text_Lines& lines) {
    return Save_Text_Lines(name, lines, Logic_False);
}

int Append_Text_Line(std::string_view name, std::string_view line) {
    int r = Open_Text_File_Append(name);
    if (r == 0) r = Write_Text_Line(line);
    const int closed = Close_Text_File();
    return r != 0 ? r : closed;
}

int Read_Text_File_Into(std::string_view name, Text_Lines& list) {
    if (Open_Text_File_Read(name) != 0) return 0;
    std::string bytes;
    char buffer[65536];
    std::FILE* file = Handle().file;
    for (;;) {
        // A short count ends the loop: 70000 bytes come as 65536 and 4464, while exactly 65536
        // need a second read that gives 0.
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        bytes.append(buffer, got);
        if (got < sizeof buffer) break;  // end of file or a read error: keep what was read
    }
    Close_Text_File();
    Text_Lines read;
    // Converted in one piece, because a multi-byte character may straddle two buffers.
    read.set_text(Text_File_Bytes_To_Utf8(bytes));
    for (const auto& item : read) list.add(item.text);
    return 0;
}

Text_Lines Read_Text_File_Lines(std::string_view name) {
    Text_Lines lines;
    Read_Text_File_Into(name, lines);
    return lines;
}

std::string Read_File_As_Text(std::string_view name) {
    std::ifstream in(Slash_Path(name), std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Replace_Text_File(std::string_view name, const Text_Lines& lines, bool owner_only) {
    const std::string file_name = Slash_Path(name);
    errno = 0;
    if (Force_File_Dir(file_name) != Logic_True) return Error_Or(EIO);
    const std::size_t slash = file_name.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    // The temporary file lies in the target's own folder because rename cannot cross file systems:
    // "logs/a.txt" gives "logs/.a.txt.XXXXXX", whose X's mkstemp fills in.
    std::string temp = file_name.substr(0, base) + "." + file_name.substr(base) + ".XXXXXX";
    int fd = ::mkstemp(temp.data());  // created with mode 0600
    if (fd < 0) return errno;
    std::string bytes;
    for (const Text_Line& line : lines) bytes += line.text + '\n';
    int result = owner_only || ::fchmod(fd, usual_file_mode()) == 0 ? 0 : errno;
    if (result == 0) result = write_all(fd, bytes);
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (result == 0 && ::fsync(fd) != 0) result = errno;
    if (::close(fd) != 0 && result == 0) result = errno;
    if (result == 0 && std::rename(temp.c_str(), file_name.c_str()) != 0) result = errno;
    // Also reached when the rename itself failed, so no temporary file stays behind.
    if (result != 0) ::unlink(temp.c_str());
    return result;
}

}  // namespace qzv
