// The system's picture: the desktop layer's picture that also remembers the kind of image it
// was given as (T_Picture), the program's named bitmaps, and the conversions between pictures,
// bitmaps and the streams that picture values are stored in. Images are always decoded by the
// format their bytes show (BMP, JPEG, PNG, GIF, icon), never by a file name or stream kind.
#pragma once

#include <memory>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "platform/gui/pictures.h"

namespace qzv {

class T_Stream;

class T_Picture : public plat::Picture {
public:
    // The kind of image the picture was given as; copied with the picture.
    t_stream_Type Image_Type() const { return F_Image_Type; }
    void set_Image_Type(t_stream_Type type) { F_Image_Type = type; }
    // '1' when the picture holds no graphic or an empty one.
    T_Logic empty() const { return Bool_To_Logic(Empty()); }

private:
    t_stream_Type F_Image_Type = stAny;
};

// The program's bitmap of that name; '0' (the target unchanged) when it ships none.
T_Logic Load_Bitmap_Resource(std::string_view name, plat::Bitmap& bitmap);
T_Logic Load_Picture_Resource(std::string_view name, plat::Picture& picture);

// The bitmap takes the picture's size and the picture drawn at 0, 0 on white.
void Picture_To_Bitmap(const plat::Picture& picture, plat::Bitmap& bitmap);
inline void Jpeg_To_Bitmap(const plat::Picture& jpeg, plat::Bitmap& bitmap) {
    Picture_To_Bitmap(jpeg, bitmap);
}
inline void Png_To_Bitmap(const plat::Picture& png, plat::Bitmap& bitmap) {
    Picture_To_Bitmap(png, bitmap);
}
plat::Bitmap New_Bitmap_From_Picture(const plat::Picture& picture);
// Reads an image file into the bitmap; '0' (the bitmap emptied) when it cannot be read.
T_Logic Image_File_To_Bitmap(std::string_view file_name, plat::Bitmap& bitmap);
// A JPEG picture (image type stjpg) of the bitmap; empty for an empty bitmap.
T_Picture New_Jpeg_From_Bitmap(const plat::Bitmap& bitmap);

// An empty stream answers 0 and leaves the bitmap alone. A stream of one of the picture kinds
// (found from its bytes) is decoded into the bitmap: 0, or -1108 (the bitmap emptied) when it
// cannot be decoded. A stream of any other kind leaves the bitmap alone and answers 0.
int Load_Stream_To_Bitmap(T_Stream& stream, plat::Bitmap& bitmap);
// The same, with the stream's own kind (from its extension) deciding whether it is a picture.
int Load_T_Stream_To_Bitmap(T_Stream& stream, plat::Bitmap& bitmap);
plat::Bitmap Stream_To_Bitmap(T_Stream& stream);

// The stream is emptied; a bitmap that is not empty is written into it as BMP, extension "BMP".
void Bitmap_To_Stream(plat::Bitmap& bitmap, T_Stream& stream);
std::unique_ptr<T_Stream> New_Bitmap_Stream(plat::Bitmap& bitmap);

// The stream is emptied; a bitmap picture is written as JPEG and a JPEG picture as it stands,
// both with extension "JPG", a GIF picture with extension "GIF"; other pictures and empty ones
// write nothing. Answers 0.
int Picture_To_Stream(const plat::Picture& picture, T_Stream& stream);
std::unique_ptr<T_Stream> New_Picture_Stream(const plat::Picture& picture);

// The picture becomes a bitmap (the one it holds, else an empty one) into which the stream is
// read with Load_Stream_To_Bitmap; its image type becomes stBmp. Answers that routine's answer.
int Load_Bitmap_Picture(T_Stream& stream, T_Picture& picture);
std::unique_ptr<T_Picture> New_Picture_From_Stream(T_Stream& stream);

// The icon becomes the bitmap with the bitmap's transparent colour left clear.
void Bitmap_To_Icon(const plat::Bitmap& bitmap, plat::Picture& icon);

}  // namespace qzv
