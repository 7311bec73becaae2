// Pictures, named bitmaps and the conversions to and from streams, over the layer's pictures.
#include "ui/controls/pictures.h"

#include <string>
#include <utility>

#include "core/typed_values.h"
#include "platform/gui/canvas.h"

namespace qzv {

namespace {

// Converts images between pictures, bitmaps and the byte streams they are stored in. Reading goes
// from a stream through a check of its kind to Decode_Stream, which fills a bitmap; the two stream
// loaders differ only in whether the bytes or the extension name the kind. Writing clears the
// stream first and sets bytes only once encoding has succeeded, so a failure leaves no old data
// behind. The functions share no state.
bool Is_Picture_Kind(t_stream_Type type) {
    return type == stBmp || type == stico || type == stGif || type == stjpg || type == stPng;
}

// Decodes the stream into the bitmap when its kind is a picture kind.
int Decode_Stream(const T_Stream& stream, t_stream_Type kind, plat::Bitmap& bitmap) {
    // A stream of another kind is no error, so an answer of 0 does not prove that the bitmap was
    // filled.
    if (!Is_Picture_Kind(kind)) return 0;
    return bitmap.Load_From_Bytes(stream.Bytes()) ? 0 : -1108;
}

}  // namespace

T_Logic Load_Bitmap_Resource(std::string_view name, plat::Bitmap& bitmap) {
    return Bool_To_Logic(plat::Load_Named_Bitmap(std::string(name), bitmap));
}

T_Logic Load_Picture_Resource(std::string_view name, plat::Picture& picture) {
    return Bool_To_Logic(plat::Load_Named_Picture(std::string(name), picture));
}

void Picture_To_Bitmap(const plat::Picture& picture, plat::Bitmap& bitmap) {
    bitmap.set_Size(picture.Width(), picture.Height());
    const plat::Rect all{0, 0, picture.Width(), picture.Height()};
    plat::Canvas& canvas = bitmap.Canvas_();
    const plat::Brush brush = canvas.brush;
    // White shows wherever the picture is transparent; the canvas gets its own brush back before
    // the picture is drawn.
    canvas.brush = plat::Brush{plat::color::white, plat::Brush_Style::solid};
    canvas.Fill_Rect(all);
    canvas.brush = brush;
    picture.Draw(canvas, all);
}

plat::Bitmap New_Bitmap_From_Picture(const plat::Picture& picture) {
    plat::Bitmap bitmap;
    Picture_To_Bitmap(picture, bitmap);
    return bitmap;
}

T_Logic Image_File_To_Bitmap(std::string_view file_name, plat::Bitmap& bitmap) {
    return Bool_To_Logic(bitmap.Load_From_File(std::string(file_name)));
}

T_Picture New_Jpeg_From_Bitmap(const plat::Bitmap& bitmap) {
    T_Picture jpeg;
    // The type is set only on success, so a failed conversion keeps the stAny of a new picture.
    if (jpeg.Assign_Jpeg(bitmap)) jpeg.set_Image_Type(stjpg);
    return jpeg;
}

int Load_Stream_To_Bitmap(T_Stream& stream, plat::Bitmap& bitmap) {
    if (stream.Size() == 0) return 0;
    return Decode_Stream(stream, Get_Stream_Image_Type(stream), bitmap);
}

int Load_T_Stream_To_Bitmap(T_Stream& stream, plat::Bitmap& bitmap) {
    if (stream.Size() == 0) return 0;
    return Decode_Stream(stream, stream.Stream_Type(), bitmap);
}

plat::Bitmap Stream_To_Bitmap(T_Stream& stream) {
    plat::Bitmap bitmap;
    // The code is dropped: an empty stream, a non-picture stream and a failed decode all come back
    // as an empty bitmap.
    Load_T_Stream_To_Bitmap(stream, bitmap);
    return bitmap;
}

void Bitmap_To_Stream(plat::Bitmap& bitmap, T_Stream& stream) {
    stream.Clear();
    std::string bytes;
    if (bitmap.Empty() || !bitmap.Save_To_Bytes(bytes)) return;
    stream.set_Bytes(std::move(bytes));
    stream.set_file_ext("BMP");
}

std::unique_ptr<T_Stream> New_Bitmap_Stream(plat::Bitmap& bitmap) {
    auto stream = std::make_unique<T_Stream>();
    Bitmap_To_Stream(bitmap, *stream);
    return stream;
}

int Picture_To_Stream(const plat::Picture& picture, T_Stream& stream) {
    stream.Clear();
    if (picture.Empty()) return 0;
    std::string bytes;
    switch (picture.Format()) {
        // JPEG compression loses detail, so the stored image is not pixel for pixel the bitmap.
        case plat::Image_Format::bitmap: {
            plat::Picture jpeg;
            if (jpeg.Assign_Jpeg(picture.To_Bitmap()) && jpeg.Save_To_Bytes(bytes)) {
                stream.set_Bytes(std::move(bytes));
                stream.set_file_ext("JPG");
            }
            break;
        }
        case plat::Image_Format::jpeg:
        case plat::Image_Format::gif:
            if (picture.Save_To_Bytes(bytes)) {
                stream.set_Bytes(std::move(bytes));
                stream.set_file_ext(picture.Format() == plat::Image_Format::gif ? "GIF" : "JPG");
            }
            break;
        default:
            break;
    }
    // 0 comes back even when nothing was written; the stream's size tells the difference.
    return 0;
}

std::unique_ptr<T_Stream> New_Picture_Stream(const plat::Picture& picture) {
    auto stream = std::make_unique<T_Stream>();
    Picture_To_Stream(picture, *stream);
    return stream;
}

int Load_Bitmap_Picture(T_Stream& stream, T_Picture& picture) {
    plat::Bitmap bitmap;
    // A held bitmap is the starting point, so an empty stream leaves that image in place. A
    // picture in any other format starts from an empty bitmap and loses its image with such a
    // stream.
    if (picture.Format() == plat::Image_Format::bitmap) bitmap = picture.To_Bitmap();
    const int result = Load_Stream_To_Bitmap(stream, bitmap);
    // Assigned after a failed decode too, so the picture then ends up empty along with the -1108.
    picture.Assign_Bitmap(bitmap);
    picture.set_Image_Type(stBmp);
    return result;
}

std::unique_ptr<T_Picture> New_Picture_From_Stream(T_Stream& stream) {
    auto picture = std::make_unique<T_Picture>();
    Load_Bitmap_Picture(stream, *picture);
    return picture;
}

void Bitmap_To_Icon(const plat::Bitmap& bitmap, plat::Picture& icon) {
    icon.Assign_Icon(bitmap, bitmap.Transparent_Color());
}

}  // namespace qzv
