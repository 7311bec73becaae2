// Pictures for the PDF writer, without the desktop layer: BMP and JPEG files read into plain RGB
// pixels, JPEG files written from them, pictures stretched, and bytes compressed with Deflate for
// a Flate stream. Pictures come from files or memory the program does not control, so every size
// is checked against the data before anything is read or allocated.
#pragma once

#include <stdexcept>
#include <string>

namespace qzv {

// A picture's pixels: three bytes a pixel (red, green, blue), rows from the top.
struct T_Rgb_Picture {
    int width = 0;
    int height = 0;
    std::string rgb;
    bool Empty() const { return width <= 0 || height <= 0; }
};

enum class T_Pdf_Picture_Kind { none, bitmap, jpeg };

// A picture that cannot be read or written.
class Pdf_Picture_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kind the first bytes show (none for any other data, PNG and GIF included).
T_Pdf_Picture_Kind Pdf_Picture_Kind(const std::string& bytes);

// The pixels of a BMP (1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed or with bit fields) or a
// JPEG file; Pdf_Picture_Error for any other, damaged or oversized data.
T_Rgb_Picture Decode_Pdf_Picture(const std::string& bytes);

// Width, height and colour components (1 grey, 3 colour, 4 CMYK) of a JPEG file, and whether it
// carries Adobe's marker (its CMYK values are then stored inverted); Pdf_Picture_Error when the
// data is no JPEG file.
struct T_Jpeg_Info {
    int width = 0;
    int height = 0;
    int components = 0;
    bool adobe = false;
};
T_Jpeg_Info Read_Jpeg_Info(const std::string& bytes);

// A baseline JPEG file of the pixels at the quality (1 to 100).
std::string Encode_Jpeg(const T_Rgb_Picture& picture, int quality = 90);

// A 24-bit BMP file of the pixels (rows from the bottom, each padded to four bytes).
std::string Encode_Bmp(const T_Rgb_Picture& picture);

// The picture stretched over width by height pixels (each taken from the nearest source pixel).
T_Rgb_Picture Stretch_Picture(const T_Rgb_Picture& picture, int width, int height);

// The bytes compressed as a zlib stream (the data of a PDF Flate stream).
std::string Deflate_Bytes(const std::string& bytes);

}  // namespace qzv
