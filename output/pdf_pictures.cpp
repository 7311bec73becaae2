// Pictures for the PDF writer: BMP read by hand, JPEG through libjpeg, Deflate through zlib.
// (Compiled on its own, outside the folder's batches: the libraries' headers define macros.)
#include "output/pdf_pictures.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// libjpeg's header wants FILE and size_t declared before it.
#include <jpeglib.h>
#include <zlib.h>

namespace qzv {

namespace {

// Larger pictures are refused before their pixels are allocated (a page at 600 dots an inch
// holds about 35 million).
constexpr long long max_picture_pixels = 64LL * 1024 * 1024;

// The width is capped before the multiplication, so the product cannot overflow 64 bits with the
// 32-bit heights the callers pass. 8192 by 8192 is exactly the limit and passes; 8192 by 8193 is
// refused.
void Check_Picture_Size(long long width, long long height) {
    if (width <= 0 || height <= 0 || width > max_picture_pixels ||
        width * height > max_picture_pixels)
        throw Pdf_Picture_Error("picture size out of range");
}

// Reads the low byte first, whatever the host's byte order: 0x34 0x12 gives 0x1234. Without the
// casts, bytes from 0x80 up would be sign-extended. Nothing is range-checked here, so the caller
// must know that at + 1 lies inside b.
std::uint32_t Bmp_U16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// Needs four bytes from `at` on; the low half comes first, so 36 00 00 00 (hex) gives 54.
std::uint32_t Bmp_U32(const std::string& b, std::size_t at) {
    return Bmp_U16(b, at) | Bmp_U16(b, at + 2) << 16;
}

// One colour channel of a bit-field pixel, scaled to 0 .. 255.
class Bmp_Channel {
public:
    // The shift counts the zero bits below the mask, and max_ is the largest value the channel can
    // hold: 0x03E0 gives shift 5 and max_ 31. A zero mask takes shift 0, because countr_zero would
    // answer 32 and shifting a 32-bit value that far is undefined.
    explicit Bmp_Channel(std::uint32_t mask)
        : mask_(mask),
          shift_(mask == 0 ? 0 : std::countr_zero(mask)),
          max_(mask == 0 ? 0 : (mask >> shift_)) {}
    unsigned char operator()(std::uint32_t pixel) const {
        // A channel without a mask reads as 0, which also keeps the division below from dividing
        // by zero.
        if (max_ == 0) return 0;
        // Widened to 64 bits because a mask may span up to 32 bits and the product with 255 would
        // overflow. With max_ 31, a value of 16 gives 16 * 255 / 31 = 131 and 31 gives 255.
        return static_cast<unsigned char>(static_cast<std::uint64_t>((pixel & mask_) >> shift_) *
                                          255 / max_);
    }

private:
    // Members are initialised in the order declared here, and max_ is worked out from shift_, so
    // shift_ must stay ahead of it.
    std::uint32_t mask_;
    int shift_;
    std::uint32_t max_;
};

// Header fields are read and checked first, then the palette and the pixel area are measured
// against the file's length, and only then is the RGB buffer allocated. The pixel loop relies on
// this and checks nothing more than the palette index.
T_Rgb_Picture Decode_Bmp(const std::string& b) {
    constexpr std::size_t file_header = 14;
    // These 26 bytes cover the reads up to byte 25 that the shortest header needs; the longer
    // header has its own length test below.
    if (b.size() < file_header + 12) throw Pdf_Picture_Error("bitmap too short");
    const std::uint32_t offset = Bmp_U32(b, 10);
    const std::uint32_t header = Bmp_U32(b, 14);
    long long width = 0, height = 0;
    unsigned bits = 0;
    std::uint32_t compression = 0, colors_used = 0;
    bool top_down = false;
    std::size_t palette_entry = 4;
    // The 12-byte header holds unsigned 16-bit sides, so its rows run from the bottom, and its
    // palette entries take three bytes instead of four.
    if (header == 12) {
        width = Bmp_U16(b, 18);
        height = Bmp_U16(b, 20);
        bits = Bmp_U16(b, 24);
        palette_entry = 3;
    } else if (header >= 40 && b.size() >= file_header + 40) {
        // Read as signed, so a width with the top bit set turns negative and Check_Picture_Size
        // refuses it.
        width = static_cast<std::int32_t>(Bmp_U32(b, 18));
        const auto signed_height = static_cast<std::int32_t>(Bmp_U32(b, 22));
        // A negative height marks rows stored from the top. It is widened before the sign is
        // turned, since -2147483648 has no positive 32-bit counterpart.
        top_down = signed_height < 0;
        height = top_down ? -static_cast<long long>(signed_height) : signed_height;
        bits = Bmp_U16(b, 28);
        compression = Bmp_U32(b, 30);
        colors_used = Bmp_U32(b, 46);
    } else {
        throw Pdf_Picture_Error("bitmap header not known");
    }
    Check_Picture_Size(width, height);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw Pdf_Picture_Error("bitmap pixel size not known");

    // Bit fields: the three masks follow a short header or lie inside a longer one, at the same
    // place either way.
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    // Without bit fields, 16-bit pixels hold five bits a channel (the masks above) and 32-bit
    // pixels eight, with the top byte unused. Other depths ignore the masks.
    if (bits == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0xFF00;
        masks[2] = 0xFF;
    }
    if (compression == 3 || compression == 6) {
        // The three masks take bytes 54 to 65, so the file must hold at least 66 bytes before they
        // are read.
        if ((bits != 16 && bits != 32) || b.size() < 54 + 12)
            throw Pdf_Picture_Error("bitmap bit fields not valid");
        for (int i = 0; i < 3; ++i) masks[i] = Bmp_U32(b, 54 + 4 * static_cast<std::size_t>(i));
    } else if (compression != 0) {
        throw Pdf_Picture_Error("compressed bitmaps are not read");
    }

    std::uint32_t palette_size = 0;
    const std::size_t palette_at = file_header + header;
    if (bits <= 8) {
        // A stored count of zero means the full palette of the depth, such as 1 << 4 = 16 entries
        // at 4 bits. A stored count may be smaller than that, which is why the pixel loop compares
        // each index with palette_size.
        palette_size = colors_used != 0 ? colors_used : 1u << bits;
        if (palette_size > 256 || palette_at + palette_size * palette_entry > b.size())
            throw Pdf_Picture_Error("bitmap palette not valid");
    }
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes.
    const long long stride = (width * bits + 31) / 32 * 4;
    // The offset is tested first because b.size() - offset is unsigned and would wrap to a huge
    // value if the offset lay past the end.
    if (offset > b.size() || stride * height > static_cast<long long>(b.size() - offset))
        throw Pdf_Picture_Error("bitmap cut short");

    const Bmp_Channel red(masks[0]), green(masks[1]), blue(masks[2]);
    T_Rgb_Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.rgb.resize(static_cast<std::size_t>(width * height * 3));
    auto* out = reinterpret_cast<unsigned char*>(picture.rgb.data());
    for (long long y = 0; y < height; ++y) {
        // Output rows run from the top, so a bottom-up file is read backwards: with height 3,
        // output row 0 comes from stored row 2.
        const long long source_row = top_down ? y : height - 1 - y;
        const auto* row =
            reinterpret_cast<const unsigned char*>(b.data()) + offset + source_row * stride;
        for (long long x = 0; x < width; ++x, out += 3) {
            if (bits <= 8) {
                const unsigned per_byte = 8 / bits;
                const unsigned byte = row[x / per_byte];
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 lies in byte 1
                // with shift 8 - 4 * (1 + 1) = 0, the low half; at 1 bit, x = 0 has shift 7.
                const unsigned shift = 8 - bits * (1 + static_cast<unsigned>(x % per_byte));
                const unsigned index = (byte >> shift) & ((1u << bits) - 1);
                // An index past a short palette becomes black instead of reading beyond the
                // entries. The loop header still moves `out` on after the continue.
                if (index >= palette_size) {
                    out[0] = out[1] = out[2] = 0;
                    continue;
                }
                const auto* entry = reinterpret_cast<const unsigned char*>(b.data()) + palette_at +
                                    index * palette_entry;
                // Palette entries and 24-bit pixels are stored blue, green, red, so the order is
                // turned round here and below.
                out[0] = entry[2];
                out[1] = entry[1];
                out[2] = entry[0];
            } else if (bits == 24) {
                const unsigned char* p = row + x * 3;
                out[0] = p[2];
                out[1] = p[1];
                out[2] = p[0];
            } else {
                const unsigned char* p = row + x * (bits / 8);
                // A 16-bit pixel ends with these two bytes; reading more could run past the row.
                // The fourth byte of a 32-bit pixel counts only where a mask covers it.
                std::uint32_t pixel = p[0] | static_cast<std::uint32_t>(p[1]) << 8;
                if (bits == 32)
                    pixel |= static_cast<std::uint32_t>(p[2]) << 16 |
                             static_cast<std::uint32_t>(p[3]) << 24;
                out[0] = red(pixel);
                out[1] = green(pixel);
                out[2] = blue(pixel);
            }
        }
    }
    return picture;
}

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to
// the routine that started the work. Those routines keep no object with a destructor in their
// own frame, so that the jump skips none.
struct Jpeg_Errors {
    // Must stay the first member: libjpeg only knows the address of `manager`, and Jpeg_Error_Exit
    // casts that address back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump, while the libjpeg object still holds the error's details;
// the routine that lands in its setjmp branch destroys that object.
void Jpeg_Error_Exit(j_common_ptr info) {
    auto* errors = reinterpret_cast<Jpeg_Errors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a file cut short is read as far as it goes) are not printed.
void Jpeg_No_Output(j_common_ptr) {}

// jpeg_std_error fills in all the default handlers, so the two replacements have to come after it.
// The struct must outlive the libjpeg object that points to it.
jpeg_error_mgr* Jpeg_Error_Manager(Jpeg_Errors& errors) {
    jpeg_error_mgr* manager = jpeg_std_error(&errors.manager);
    manager->error_exit = Jpeg_Error_Exit;
    manager->output_message = Jpeg_No_Output;
    errors.message[0] = '\0';
    return manager;
}

// Reads the header and, with `rgb`, the pixels into it; false with the message in `errors`.
bool Run_Jpeg_Decode(const std::string& bytes, T_Jpeg_Info* info, std::string* rgb,
                     Jpeg_Errors* errors) {
    jpeg_decompress_struct cinfo;
    cinfo.err = Jpeg_Error_Manager(*errors);
    // Armed before jpeg_create_decompress because that call can already fail. setjmp answers 0 on
    // the first pass and 1 when Jpeg_Error_Exit jumps back here.
    if (setjmp(errors->jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // The limit keeps an unsigned size from turning negative in the cast to int.
    info->width = static_cast<int>(std::min<JDIMENSION>(cinfo.image_width, 0x7FFFFFFF));
    info->height = static_cast<int>(std::min<JDIMENSION>(cinfo.image_height, 0x7FFFFFFF));
    info->components = cinfo.num_components;
    info->adobe = cinfo.saw_Adobe_marker != 0;
    // Without `rgb` the work stops after the header and the size stays unchecked here, so
    // Read_Jpeg_Info tests it afterwards.
    if (rgb != nullptr) {
        const long long width = cinfo.image_width, height = cinfo.image_height;
        if (width <= 0 || height <= 0 || width * height > max_picture_pixels) {
            // This failure does not come through libjpeg, so the message is set and the object
            // destroyed by hand.
            std::snprintf(errors->message, sizeof errors->message, "picture size out of range");
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        // libjpeg turns YCCK into CMYK but has no conversion from CMYK to RGB, so both come out as
        // four inks and are mixed below. The output colour space must be chosen after the header
        // is read and before decompression starts.
        const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
        jpeg_start_decompress(&cinfo);
        rgb->assign(static_cast<std::size_t>(width * height * 3), '\0');
        // The row comes from libjpeg's own image pool, which goes with the cinfo object, so an
        // error jump leaks nothing.
        JSAMPARRAY cmyk_row =
            cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              cinfo.image_width * 4, 1)
                 : nullptr;
        // jpeg_read_scanlines advances output_scanline, so `out` is worked out from it before each
        // read.
        while (cinfo.output_scanline < cinfo.output_height) {
            auto* out = reinterpret_cast<unsigned char*>(rgb->data()) +
                        static_cast<std::size_t>(cinfo.output_scanline) * width * 3;
            if (!cmyk) {
                JSAMPROW row = out;
                jpeg_read_scanlines(&cinfo, &row, 1);
                continue;
            }
            jpeg_read_scanlines(&cinfo, cmyk_row, 1);
            const JSAMPLE* in = cmyk_row[0];
            for (long long x = 0; x < width; ++x, in += 4, out += 3) {
                // Adobe's files hold the inks inverted: 255 is no ink.
                const unsigned k = info->adobe ? in[3] : 255u - in[3];
                for (int c = 0; c < 3; ++c) {
                    const unsigned ink = info->adobe ? in[c] : 255u - in[c];
                    // Here 255 means no ink, so the ink and black values multiply as brightness:
                    // 200 with k 128 gives 200 * 128 / 255 = 100, and 255 with 255 stays 255,
                    // white.
                    out[c] = static_cast<unsigned char>(ink * k / 255);
                }
            }
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// The caller may use *buffer and *size once this answers true, as jpeg_finish_compress flushes the
// last bytes and sets both.
bool Run_Jpeg_Encode(const T_Rgb_Picture* picture, int quality, unsigned char** buffer,
                     unsigned long* size, Jpeg_Errors* errors) {
    jpeg_compress_struct cinfo;
    cinfo.err = Jpeg_Error_Manager(*errors);
    if (setjmp(errors->jump) != 0) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(picture->width);
    cinfo.image_height = static_cast<JDIMENSION>(picture->height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Has to follow jpeg_set_defaults, which would put the standard quality back. TRUE keeps the
    // quantisation values within the 8 bits that baseline JPEG allows.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg reads the rows it is given; it takes them as writable only by its signature.
        JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(
            picture->rgb.data() + static_cast<std::size_t>(cinfo.next_scanline) *
                                      static_cast<std::size_t>(picture->width) * 3));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

// Looks at the signature alone, so a damaged file still gets its kind and fails later in the
// decoder.
T_Pdf_Picture_Kind Pdf_Picture_Kind(const std::string& bytes) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return T_Pdf_Picture_Kind::bitmap;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0)
        return T_Pdf_Picture_Kind::jpeg;
    return T_Pdf_Picture_Kind::none;
}

T_Rgb_Picture Decode_Pdf_Picture(const std::string& bytes) {
    switch (Pdf_Picture_Kind(bytes)) {
        case T_Pdf_Picture_Kind::bitmap:
            return Decode_Bmp(bytes);
        case T_Pdf_Picture_Kind::jpeg: {
            // The picture lives in this frame rather than in Run_Jpeg_Decode's, so a jump out of
            // libjpeg skips no destructor, and a failed read drops it with the throw.
            T_Rgb_Picture picture;
            T_Jpeg_Info info;
            Jpeg_Errors errors;
            if (!Run_Jpeg_Decode(bytes, &info, &picture.rgb, &errors))
                throw Pdf_Picture_Error(std::string("JPEG picture not read: ") + errors.message);
            picture.width = info.width;
            picture.height = info.height;
            return picture;
        }
        case T_Pdf_Picture_Kind::none:
            break;
    }
    throw Pdf_Picture_Error("picture of a kind not read (BMP or JPEG expected)");
}

T_Jpeg_Info Read_Jpeg_Info(const std::string& bytes) {
    T_Jpeg_Info info;
    Jpeg_Errors errors;
    if (Pdf_Picture_Kind(bytes) != T_Pdf_Picture_Kind::jpeg ||
        !Run_Jpeg_Decode(bytes, &info, nullptr, &errors))
        throw Pdf_Picture_Error(std::string("JPEG picture not read: ") + errors.message);
    Check_Picture_Size(info.width, info.height);
    return info;
}

std::string Encode_Jpeg(const T_Rgb_Picture& picture, int quality) {
    Check_Picture_Size(picture.width, picture.height);
    // Run_Jpeg_Encode walks the rows through raw pointers, so the pixel data must match the size
    // exactly.
    if (picture.rgb.size() !=
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3)
        throw Pdf_Picture_Error("picture pixels do not match its size");
    // A null buffer and size 0 make jpeg_mem_dest allocate the memory with malloc, hence std::free
    // below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    Jpeg_Errors errors;
    const bool done =
        Run_Jpeg_Encode(&picture, std::clamp(quality, 1, 100), &buffer, &size, &errors);
    std::string jpeg;
    if (done) jpeg.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    if (!done) throw Pdf_Picture_Error(std::string("JPEG picture not written: ") + errors.message);
    return jpeg;
}

std::string Encode_Bmp(const T_Rgb_Picture& picture) {
    Check_Picture_Size(picture.width, picture.height);
    if (picture.rgb.size() < static_cast<std::size_t>(picture.width) * picture.height * 3)
        throw Pdf_Picture_Error("picture pixels missing");
    // Rounds the row up to four bytes: 5 pixels take 15 bytes, (15 + 3) / 4 * 4 = 16.
    const std::size_t row = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
    const std::size_t pixels = row * static_cast<std::size_t>(picture.height);
    // The zero fill supplies the row padding and the header fields not put below, such as
    // compression 0 for plain pixels.
    std::string b(54 + pixels, '\0');
    auto put = [&b](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(b.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(picture.width), 4);
    put(22, static_cast<std::uint32_t>(picture.height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, static_cast<std::uint32_t>(pixels), 4);
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t from = static_cast<std::size_t>(y) * picture.width * 3;
        // Picture row 0 goes to the last row of the file, as the positive height written above
        // means rows from the bottom.
        std::size_t to = 54 + static_cast<std::size_t>(picture.height - 1 - y) * row;
        for (int x = 0; x < picture.width; ++x, to += 3) {
            b[to] = picture.rgb[from + x * 3 + 2];
            b[to + 1] = picture.rgb[from + x * 3 + 1];
            b[to + 2] = picture.rgb[from + x * 3];
        }
    }
    return b;
}

T_Rgb_Picture Stretch_Picture(const T_Rgb_Picture& picture, int width, int height) {
    Check_Picture_Size(width, height);
    if (picture.Empty()) throw Pdf_Picture_Error("empty picture");
    T_Rgb_Picture stretched;
    stretched.width = width;
    stretched.height = height;
    stretched.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    char* out = stretched.rgb.data();
    for (long long y = 0; y < height; ++y) {
        // Takes the source row under the middle of the target row. From 4 rows to 2, y = 0 gives 1
        // * 4 / 4 = 1 and y = 1 gives 3 * 4 / 4 = 3; the result stays below picture.height.
        // Columns work the same way.
        const long long source_y = (2 * y + 1) * picture.height / (2LL * height);
        const char* row = picture.rgb.data() + source_y * picture.width * 3;
        for (long long x = 0; x < width; ++x, out += 3)
            std::memcpy(out, row + (2 * x + 1) * picture.width / (2LL * width) * 3, 3);
    }
    return stretched;
}

std::string Deflate_Bytes(const std::string& bytes) {
    // compressBound gives the largest size the result can take, so the output cannot run out of
    // room. compress2 then puts the real length in `size`, and the resize below trims the string
    // to it.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw Pdf_Picture_Error("picture not compressed");
    packed.resize(size);
    return packed;
}

}  // namespace qzv
