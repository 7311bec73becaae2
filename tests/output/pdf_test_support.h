// Test support for the PDF writer: outside readers run on a written file (qpdf, pdfinfo,
// pdfimages, pdftotext), a file's bytes, and BMP files made from plain pixels.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "output/pdf_pictures.h"
#include "tests/temp_folders.h"

namespace qzv::test {

struct Tool_Result {
    int status = -1;
    std::string output;
};

// Runs a command line (its error output joined to the output) and answers its exit status.
inline Tool_Result Run_Tool(const std::string& command) {
    Tool_Result result;
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            result.output.append(buffer, n);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

inline std::string File_Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A picture of the size whose pixel (x, y) is (x * 16, y * 16, 200): every pixel tells its place.
inline T_Rgb_Picture Gradient_Picture(int width, int height) {
    T_Rgb_Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            picture.rgb += static_cast<char>(x * 16 & 0xFF);
            picture.rgb += static_cast<char>(y * 16 & 0xFF);
            picture.rgb += static_cast<char>(200);
        }
    return picture;
}

inline void Put_U16(std::string& b, std::uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8 & 0xFF);
}
inline void Put_U32(std::string& b, std::uint32_t v) {
    Put_U16(b, v & 0xFFFF);
    Put_U16(b, v >> 16);
}

// A BMP file with a 40-byte header: the palette or bit fields and the pixel rows given as they
// lie in the file (padded, bottom row first unless the height is negative).
inline std::string Bmp_File(int width, int height, int bits, const std::string& rows,
                            const std::string& palette_or_masks = {}, std::uint32_t compression = 0,
                            std::uint32_t colors_used = 0) {
    const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette_or_masks.size());
    std::string b = "BM";
    Put_U32(b, offset + static_cast<std::uint32_t>(rows.size()));
    Put_U32(b, 0);
    Put_U32(b, offset);
    Put_U32(b, 40);
    Put_U32(b, static_cast<std::uint32_t>(width));
    Put_U32(b, static_cast<std::uint32_t>(height));
    Put_U16(b, 1);
    Put_U16(b, static_cast<std::uint32_t>(bits));
    Put_U32(b, compression);
    Put_U32(b, static_cast<std::uint32_t>(rows.size()));
    Put_U32(b, 2835);
    Put_U32(b, 2835);
    Put_U32(b, colors_used);
    Put_U32(b, 0);
    return b + palette_or_masks + rows;
}

// The picture as a 24-bit bottom-up BMP file.
inline std::string Bmp_Of(const T_Rgb_Picture& picture) {
    const std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
    std::string rows;
    for (int y = picture.height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
            row += picture.rgb[at + 2];
            row += picture.rgb[at + 1];
            row += picture.rgb[at];
        }
        row.resize(stride, '\0');
        rows += row;
    }
    return Bmp_File(picture.width, picture.height, 24, rows);
}

// The lines of `pdfimages -list` after its two heading lines.
inline std::vector<std::string> Image_List(const std::filesystem::path& pdf) {
    const std::string text = Run_Tool("pdfimages -list " + Quoted(pdf)).output;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (int line = 0; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (line >= 2 && end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace qzv::test
