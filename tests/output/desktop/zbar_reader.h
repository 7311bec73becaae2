// Test support: symbols drawn by the program read back by the outside decoder zbarimg
// (zbar-tools, installed with the test dependencies), from a PNG of the bitmap.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/gui/canvas.h"
#include "tests/temp_folders.h"

namespace qzv::test {

// What zbarimg reads in the bitmap (its raw text without the final line break); empty when it
// reads nothing.
inline std::string Zbar_Read(plat::Bitmap& bitmap, const std::string& options = "") {
    const std::string png = (temp_folder() / "zbar_read.png").string();
    EXPECT_TRUE(bitmap.Save_To_PNG(png));
    const std::string command = "zbarimg --raw -q " + options + " '" + png + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    } else {
        ADD_FAILURE() << "zbarimg cannot be run";
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace qzv::test
