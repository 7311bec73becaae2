// Test support for the picture units: fresh folders in the process's temporary folder, a small
// two-colour bitmap, and its bytes in each picture format the program reads.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/pictures.h"
#include "tests/temp_folders.h"

namespace qzv::test {

namespace fs = std::filesystem;

// A fresh folder under the process's temporary folder.
inline fs::path Fresh_Folder(const std::string& name) {
    fs::path dir = temp_folder() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline void Write_File(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string Read_File(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// 20 x 10: red on the left half, blue on the right.
inline plat::Bitmap Two_Colour_Bitmap() {
    plat::Bitmap b(20, 10);
    plat::Canvas& c = b.Canvas_();
    c.brush.Color_ = plat::color::red;
    c.Fill_Rect(plat::Rect{0, 0, 10, 10});
    c.brush.Color_ = plat::color::blue;
    c.Fill_Rect(plat::Rect{10, 0, 20, 10});
    return b;
}

// A GIF of one red pixel, as such files are written.
inline const std::string Red_Gif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);

enum class Sample { bmp, png, jpeg, gif, ico };

// The bytes of the sample picture in a format (the GIF is the red pixel).
inline std::string Sample_Bytes(Sample kind) {
    plat::Bitmap b = Two_Colour_Bitmap();
    plat::Picture p;
    std::string bytes;
    switch (kind) {
        case Sample::bmp:
            b.Save_To_Bytes(bytes);
            return bytes;
        case Sample::png: {
            const fs::path file = Fresh_Folder("png_sample") / "s.png";
            b.Save_To_PNG(file.string());
            return Read_File(file);
        }
        case Sample::jpeg:
            p.Assign_Jpeg(b);
            break;
        case Sample::gif:
            return Red_Gif;
        case Sample::ico:
            p.Assign_Icon(b, plat::color::fuchsia);
            break;
    }
    p.Save_To_Bytes(bytes);
    return bytes;
}

// Whether two colours are within what JPEG coding changes.
inline bool Near_Colour(plat::Color a, plat::Color b) {
    return std::abs(plat::Red_Of(a) - plat::Red_Of(b)) < 40 &&
           std::abs(plat::Green_Of(a) - plat::Green_Of(b)) < 40 &&
           std::abs(plat::Blue_Of(a) - plat::Blue_Of(b)) < 40;
}

}  // namespace qzv::test
