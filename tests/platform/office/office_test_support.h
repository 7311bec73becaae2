// Helpers of the spreadsheet tests: a temporary folder and .xlsx packages zipped from XML parts.
#pragma once

#include <minizip/zip.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace qzv::test {

inline std::filesystem::path office_temp_folder(const std::string& name) {
    const char* base = std::getenv("QZV_TEST_TMP");
    auto dir = std::filesystem::path(base ? base : "/tmp") / (name + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Zips the parts (name to content) into a package at `path`.
inline bool zip_parts(const std::filesystem::path& path,
                      const std::map<std::string, std::string>& parts) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const auto& [name, content] : parts) {
        ok = ok && zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0,
                                         nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, content.data(),
                                       static_cast<unsigned>(content.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

}  // namespace qzv::test
