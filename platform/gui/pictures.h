// Pictures: an image of any format the program reads (BMP, JPEG, PNG, GIF, icon) that keeps
// its format, so that a JPEG or GIF read is written back as it came; the format is always found
// from the bytes, never from a file name. Also the named bitmaps shipped with the program.
#pragma once
#include <memory>
#include <string>

#include "platform/gui/canvas.h"

namespace qzv::plat {

enum class Image_Format { none, bitmap, jpeg, png, gif, icon };

// The format the first bytes show (none for data of no known format).
Image_Format Detect_Image_Format(const std::string& bytes);

class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);

    Image_Format Format() const;
    bool Empty() const;
    int Width() const;
    int Height() const;
    void Clear();

    // Bad, cut-short or unknown data leaves the picture empty and answers false.
    bool Load_From_File(const std::string& path);
    bool Load_From_Bytes(const std::string& bytes);
    // Written in the picture's own format: the bytes it was read from when it was read,
    // else newly encoded. False for an empty picture or a file that cannot be written.
    bool Save_To_File(const std::string& path) const;
    bool Save_To_Bytes(std::string& bytes) const;

    // The picture becomes the bitmap (format bitmap), a JPEG of it, or an icon of it whose
    // pixels of the transparent colour are clear.
    void Assign_Bitmap(const Bitmap& bitmap);
    bool Assign_Jpeg(const Bitmap& bitmap, int quality = 90);
    bool Assign_Icon(const Bitmap& bitmap, Color transparent);
    // The picture drawn at its size on white (empty for an empty picture).
    Bitmap To_Bitmap() const;
    // Drawn stretched over the rectangle, keeping the clear parts of icons, PNGs and GIFs.
    void Draw(Canvas& canvas, const Rect& dest) const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// Loads one of the program's own named bitmaps ("SEARCH", "CALENDAR", "TREE_LEAF" ...; the
// case of the name does not matter). A name the program does not ship answers false and
// leaves the bitmap as it was.
bool Load_Named_Bitmap(const std::string& name, Bitmap& bitmap);
bool Load_Named_Picture(const std::string& name, Picture& picture);
bool Has_Named_Bitmap(const std::string& name);

}  // namespace qzv::plat
