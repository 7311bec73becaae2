// Folder listing and case-insensitive lookup over std::filesystem.
#include "core/dir_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "core/text_basics.h"
#include "core/utf8.h"

namespace qzv {

namespace fs = std::filesystem;

namespace {

// Folds only the ASCII letters a to z, so accented and other letters match in one case only. For
// 'b' the sum is 98 - 97 + 65 = 66, which is 'B'.
char32_t fold(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

std::u32string folded_chars(std::string_view text) {
    std::u32string out;
    for_each_char(text, [&](char32_t c, std::size_t, std::size_t) { out += fold(c); });
    return out;
}

// Matches a name against a mask of "*" and "?", letters in either case.
bool mask_matches(std::string_view mask, std::string_view name) {
    // Taken as an ordinary mask, "*.*" would demand a dot and miss names such as README, hence the
    // early answer.
    if (mask == "*.*") return true;
    // Both texts become whole characters first, so "?" stands for one character even when UTF-8
    // spends several bytes on it.
    std::u32string m = folded_chars(mask), n = folded_chars(name);
    std::size_t mi = 0, ni = 0, star = std::u32string::npos, resume = 0;
    while (ni < n.size()) {
        if (mi < m.size() && (m[mi] == U'?' || m[mi] == n[ni])) {
            ++mi, ++ni;
        } else if (mi < m.size() && m[mi] == U'*') {
            star = mi++;
            resume = ni;
        } else if (star != std::u32string::npos) {
            // On a mismatch the last "*" swallows one more character and matching restarts just
            // after it. For mask "*AB" and name "AAB", B fails against the second A, so the mask
            // goes back to index 1 and the name to index 1, and then both letters match.
            mi = star + 1;
            ni = ++resume;
        } else {
            return false;
        }
    }
    while (mi < m.size() && m[mi] == U'*') ++mi;
    // The name is used up here. Leftover stars match an empty run, but other leftover mask
    // characters mean the name was too short.
    return mi == m.size();
}

}  // namespace

std::string Slash_Path(std::string_view path) {
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string Get_File_Dir(std::string_view path) {
    std::string p = Slash_Path(path);
    std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : p.substr(0, slash);
}

std::vector<std::string> Get_Dir_Files(std::string_view path, std::string_view mask) {
    std::vector<std::string> names;
    std::string dir = Get_File_Dir(path);
    // A path without a folder part lists nothing, rather than the current folder.
    if (Is_Empty_Text(dir)) return names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // The type query has its own error code, so a failure on one entry does not end the loop.
        // Such an entry counts as a file.
        std::error_code type_ec;
        if (it->is_directory(type_ec)) continue;
        std::string name = it->path().filename().string();
        if (mask_matches(mask, name)) names.push_back(Join_Path(dir, name));
    }
    return names;
}

std::string Find_File_Ignore_Case(std::string_view path) {
    std::string p = Slash_Path(path);
    if (p.empty() || Path_Entry_Exists(p)) return p;
    std::string found = p[0] == '/' ? "/" : "";
    std::size_t start = found.size();
    // After the last part, start becomes p.size() + 1, which ends the loop.
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string part = p.substr(start, end - start);
        start = end + 1;
        // Empty parts, from doubled or trailing slashes, are dropped, while "." and ".." are kept
        // as given because they are not names to look up.
        if (part.empty() || part == "." || part == "..") {
            if (!part.empty()) found = Join_Path(found, part);
            continue;
        }
        std::string exact = Join_Path(found, part);
        if (Path_Entry_Exists(exact)) {
            found = exact;
            continue;
        }
        // Several spellings may exist; the first in byte order is taken, so the answer is stable.
        std::string best;
        std::error_code ec;
        for (fs::directory_iterator it(found.empty() ? "." : found, ec), e; !ec && it != e;
             it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (Same_Text(name, part) && (best.empty() || name < best)) best = name;
        }
        if (best.empty()) return {};
        found = Join_Path(found, best);
    }
    return found;
}

bool Path_Entry_Exists(const std::string& path) {
    // lstat looks at a link itself and not at its target.
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

std::string Join_Path(std::string_view folder, std::string_view name) {
    std::string s(folder);
    // An empty folder gets no "/", otherwise a relative name would turn into one from the root.
    if (!s.empty() && s.back() != '/') s += '/';
    return s.append(name);
}

}  // namespace qzv
