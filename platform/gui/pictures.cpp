// Pictures over Qt's image readers and writers, with the format taken from the data's first
// bytes and cut-short data refused before decoding (some decoders would answer a part image).
#include "platform/gui/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstring>

#include "platform/gui/canvas_p.h"
#include "platform/gui/pictures_p.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {

// Reads four bytes, lowest first: 36 10 00 00 gives 0x1036, or 4150. Past the end it answers 0
// instead of reading on. The cast through unsigned char stops bytes from 0x80 up from being
// sign-extended into the higher ones.
std::uint32_t read_le32(const std::string& b, std::size_t at) {
    if (at + 4 > b.size()) return 0;
    auto u = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
    };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}

std::uint16_t read_le16(const std::string& b, std::size_t at) {
    if (at + 2 > b.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

// The length is passed explicitly because the icon signature contains zero bytes, at which a
// string comparison would stop.
bool starts_with(const std::string& b, const char* magic, std::size_t n) {
    return b.size() >= n && std::memcmp(b.data(), magic, n) == 0;
}

const char* qt_format_name(Image_Format f) {
    switch (f) {
        case Image_Format::bitmap:
            return "BMP";
        case Image_Format::jpeg:
            return "JPEG";
        case Image_Format::png:
            return "PNG";
        case Image_Format::gif:
            return "GIF";
        case Image_Format::icon:
            return "ICO";
        default:
            return nullptr;
    }
}

// Whether the data holds the whole image: the end marker of its format is there, or the sizes
// its header gives lie inside the data.
bool complete(const std::string& b, Image_Format f) {
    switch (f) {
        case Image_Format::bitmap: {
            const std::uint32_t size = read_le32(b, 2), offset = read_le32(b, 10);
            // A size field of 0 counts as not given and is accepted; otherwise the data must be at
            // least that long. The pixel offset must lie inside the data in either case.
            return b.size() >= 26 && offset < b.size() && (size == 0 || size <= b.size());
        }
        case Image_Format::png:
            // The last 12 bytes must be the closing IEND chunk with its checksum, so a PNG with
            // extra bytes after it is refused too.
            return b.size() >= 12 &&
                   std::memcmp(b.data() + b.size() - 12, "\0\0\0\0IEND\xAE\x42\x60\x82", 12) == 0;
        case Image_Format::jpeg: {
            std::size_t n = b.size();
            while (n > 0 && b[n - 1] == '\0') --n;  // some writers pad the end
            // After the zeros are skipped, the end must be the marker FF D9: data ending in FF D9
            // 00 00 passes, data cut off in mid-scan normally does not.
            return n >= 4 && static_cast<unsigned char>(b[n - 2]) == 0xFF &&
                   static_cast<unsigned char>(b[n - 1]) == 0xD9;
        }
        case Image_Format::gif:
            return b.size() > 13 && b.back() == ';';
        case Image_Format::icon: {
            const std::uint16_t count = read_le16(b, 4);
            // The directory is 6 bytes plus 16 for each entry, so two images need at least 38
            // bytes before an entry may be read.
            if (count == 0 || b.size() < 6u + 16u * count) return false;
            for (std::uint16_t i = 0; i < count; ++i) {
                const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
                // Offset plus length is added in 64 bits. In 32 bits an offset of 0xFFFFFFF0 with
                // length 0x20 would wrap round to 0x10 and pass as inside the data.
                if (static_cast<std::uint64_t>(read_le32(b, entry + 12)) + read_le32(b, entry + 8) >
                    b.size())
                    return false;
            }
            return true;
        }
        default:
            return false;
    }
}

bool read_file(const std::string& path, std::string& bytes) {
    QFile f(To_Q(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray all = f.readAll();
    bytes.assign(all.constData(), static_cast<std::size_t>(all.size()));
    return true;
}

bool write_file(const std::string& path, const std::string& bytes) {
    QFile f(To_Q(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as failure, and the flush brings out errors that QFile's buffer would
    // otherwise hold back. The old content is already gone by then, since the file is truncated on
    // opening.
    return f.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size()) &&
           f.flush();
}

// A quality of -1 leaves the choice to Qt. On failure bytes keeps its earlier content.
bool encode(const QImage& image, const char* format, std::string& bytes, int quality = -1) {
    if (image.isNull()) return false;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality)) return false;
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
}

// Decodes data of a known, complete format; a null image otherwise.
QImage decode(const std::string& bytes, Image_Format& format) {
    format = Detect_Image_Format(bytes);
    if (format == Image_Format::none || !complete(bytes, format)) return {};
    QImage image;
    // Naming the format makes Qt use the decoder for which the data was checked, instead of
    // probing for one itself.
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                       qt_format_name(format));
    return image;
}

// RGB32 has no alpha channel, so the image is drawn over white: transparent parts turn white and
// half-transparent ones blend with it.
QImage on_white(const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

}  // namespace

// Goes by the leading bytes alone and takes no file name. The icon signature is weak, being mostly
// zeros, so an image count above 0 is required as well. A match does not mean the data is whole;
// complete checks that.
Image_Format Detect_Image_Format(const std::string& b) {
    if (starts_with(b, "BM", 2) && b.size() >= 26) return Image_Format::bitmap;
    if (starts_with(b, "\x89PNG\r\n\x1A\n", 8)) return Image_Format::png;
    if (starts_with(b, "\xFF\xD8\xFF", 3)) return Image_Format::jpeg;
    if (starts_with(b, "GIF87a", 6) || starts_with(b, "GIF89a", 6)) return Image_Format::gif;
    if (starts_with(b, "\0\0\1\0", 4) && read_le16(b, 4) > 0) return Image_Format::icon;
    return Image_Format::none;
}

// ---------------------------------------------------------------- Picture

struct Picture::Impl {
    Image_Format format = Image_Format::none;
    QImage image;
    std::string bytes;  // what the picture was read from, written back as it stands
};

Picture::Picture() : impl_(std::make_unique<Impl>()) {}

const QImage& Picture_Image(const Picture& picture) { return picture.impl().image; }
Picture::~Picture() = default;
// Copies the whole Impl, so the two pictures are independent. The pixels are shared by QImage
// until one side changes them.
Picture::Picture(const Picture& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Picture& Picture::operator=(const Picture& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

Image_Format Picture::Format() const { return impl_->format; }
bool Picture::Empty() const {
    return impl_->image.isNull() || impl_->image.width() == 0 || impl_->image.height() == 0;
}
int Picture::Width() const { return impl_->image.width(); }
int Picture::Height() const { return impl_->image.height(); }
void Picture::Clear() { *impl_ = Impl{}; }

// The old picture is cleared first, so a failed load leaves an empty one. The source bytes are
// stored along with the image for Save_To_Bytes.
bool Picture::Load_From_Bytes(const std::string& bytes) {
    Clear();
    Image_Format format = Image_Format::none;
    QImage image = decode(bytes, format);
    if (image.isNull()) return false;
    impl_->format = format;
    impl_->image = image;
    impl_->bytes = bytes;
    return true;
}

bool Picture::Load_From_File(const std::string& path) {
    std::string bytes;
    if (!read_file(path, bytes)) {
        Clear();
        return false;
    }
    return Load_From_Bytes(bytes);
}

bool Picture::Save_To_Bytes(std::string& bytes) const {
    if (Empty()) return false;
    // Returning the source bytes avoids encoding again, which would cost a JPEG quality at each
    // save. They are empty after Assign_Bitmap, and then the image is encoded as BMP.
    if (!impl_->bytes.empty()) {
        bytes = impl_->bytes;
        return true;
    }
    return encode(impl_->image, qt_format_name(impl_->format), bytes);
}

bool Picture::Save_To_File(const std::string& path) const {
    std::string bytes;
    return Save_To_Bytes(bytes) && write_file(path, bytes);
}

void Picture::Assign_Bitmap(const Bitmap& bitmap) {
    Clear();
    Bitmap copy = bitmap;
    copy.Canvas_().impl().release();
    if (copy.Empty()) return;
    impl_->image = copy.impl().image;
    impl_->format = Image_Format::bitmap;
}

// Encodes the bitmap and loads the result back, so the picture shows the pixels as compressed and
// keeps exactly those bytes for saving.
bool Picture::Assign_Jpeg(const Bitmap& bitmap, int quality) {
    Clear();
    Bitmap copy = bitmap;
    copy.Canvas_().impl().release();
    std::string bytes;
    if (copy.Empty() || !encode(copy.impl().image, "JPEG", bytes, quality)) return false;
    return Load_From_Bytes(bytes);
}

// The transparency is set on a copy, which leaves the caller's bitmap as it was. drawn_image then
// turns the key colour into transparent pixels before the icon is encoded.
bool Picture::Assign_Icon(const Bitmap& bitmap, Color transparent) {
    Clear();
    Bitmap copy = bitmap;
    copy.set_Transparent_Color(transparent);
    copy.set_Transparent(true);
    copy.Canvas_().impl().release();
    if (copy.Empty()) return false;
    std::string bytes;
    if (!encode(copy.impl().drawn_image(), "ICO", bytes)) return false;
    return Load_From_Bytes(bytes);
}

// The bitmap gets the picture flattened on white, so alpha is lost here, whereas Draw paints the
// image with its alpha. An empty picture gives an empty bitmap.
Bitmap Picture::To_Bitmap() const {
    Bitmap b;
    if (Empty()) return b;
    b.set_Size(Width(), Height());
    b.Canvas_().impl().release();
    b.impl().image = on_white(impl_->image);
    return b;
}

void Picture::Draw(Canvas& canvas, const Rect& dest) const {
    if (Empty()) return;
    if (QPainter* p = canvas.impl().painter()) p->drawImage(To_QRect(dest), impl_->image);
}

// ---------------------------------------------------------------- Bitmap files and transparency

QImage Bitmap::Impl::drawn_image() {
    canvas.impl().release();
    if (!transparent || image.isNull()) return image;
    // With the default colour the key is the bottom left pixel. The null check above must come
    // first, as an empty image has no such pixel.
    const QRgb key = transparent_color == color::default_color
                         ? image.pixel(0, image.height() - 1)
                         : To_QColor(Color_To_Rgb(transparent_color)).rgb();
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // The alpha byte is masked out, so 0xFFFF00FF and 0x00FF00FF both match a key of
            // FF00FF. scanLine detaches the copy, so the bitmap's own pixels stay unchanged.
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
        }
    }
    return out;
}

namespace {
// The bitmap takes the picture's pixels and keeps its own transparency settings.
void keep_picture(Bitmap& b, const Bitmap& picture) {
    // Both settings are saved first because the assignment replaces them along with the pixels.
    const bool transparent = b.Transparent();
    const Color key = b.Transparent_Color();
    b = picture;
    b.set_Transparent(transparent);
    b.set_Transparent_Color(key);
}
}  // namespace

// Any format Picture can read is accepted. When loading fails the picture is empty, so the bitmap
// loses its old pixels as well, but keeps its transparency settings.
bool Bitmap::Load_From_Bytes(const std::string& bytes) {
    Picture p;
    const bool ok = p.Load_From_Bytes(bytes);
    keep_picture(*this, p.To_Bitmap());
    return ok;
}

bool Bitmap::Load_From_File(const std::string& path) {
    Picture p;
    const bool ok = p.Load_From_File(path);
    keep_picture(*this, p.To_Bitmap());
    return ok;
}

// Writes the plain pixels as BMP; the transparency settings are not part of the output. A bitmap
// without an image gives false.
bool Bitmap::Save_To_Bytes(std::string& bytes) {
    impl_->canvas.impl().release();
    return encode(impl_->image, "BMP", bytes);
}

bool Bitmap::Save_To_File(const std::string& path) {
    std::string bytes;
    return Save_To_Bytes(bytes) && write_file(path, bytes);
}

bool Bitmap::Transparent() const { return impl_->transparent; }
void Bitmap::set_Transparent(bool v) { impl_->transparent = v; }
Color Bitmap::Transparent_Color() const { return impl_->transparent_color; }
void Bitmap::set_Transparent_Color(Color c) { impl_->transparent_color = c; }

}  // namespace qzv::plat
