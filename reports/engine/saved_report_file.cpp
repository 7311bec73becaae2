// The saved report file: writing the elements' records and reading them back onto the surface's
// pages (see saved_report_file.h).
#include "reports/engine/saved_report_file.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/code_page.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "output/pdf_pictures.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// The fixed fields of a record without caption, font and values: the smallest record there is.
constexpr std::size_t smallest_record = 1 + 4 * 7 + 1 + 1 + 1 + 4 + 4 + 1 + 1 + 1 + 1;
// Two language bytes, two ten-byte page sizes and a four-byte colour; the first record starts
// right behind them.
constexpr std::size_t file_head = 26;
// The size of the whole bitmap stands at offset 2 of this head as four little-endian bytes.
constexpr std::size_t bitmap_file_head = 14;

// The shifts work on the unsigned form, so negative values keep their two's complement bits: -1
// becomes four FF bytes.
void put_int(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void put_byte(std::string& out, int v) { out += static_cast<char>(v & 0xFF); }

// The length counts bytes, not characters, so Arabic text in UTF-8 gives a larger number than its
// letters.
void put_text(std::string& out, std::string_view text) {
    put_int(out, static_cast<std::int32_t>(text.size()));
    out.append(text);
}

// Reads the fields of a record one after the other; every read fails once the data ends.
class Record_Reader {
public:
    // The position is the caller's own variable, held by reference: what is read here moves the
    // caller on to the next field or record.
    Record_Reader(std::string_view data, std::size_t& pos) : F_Data(data), F_Pos(pos) {}
    // An unsigned difference, so the position must never pass the end of the data. The reads keep
    // to this by testing what is left before they advance.
    std::size_t Left() const { return F_Data.size() - F_Pos; }
    bool Byte(int& v) {
        if (Left() < 1) return false;
        v = static_cast<unsigned char>(F_Data[F_Pos++]);
        return true;
    }
    bool Int(std::int32_t& v) {
        if (Left() < 4) return false;
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>(F_Data[F_Pos + i]))
                 << (8 * i);
        F_Pos += 4;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    // The result is a view into the file data, not a copy, and is valid only as long as that data
    // lives.
    bool Bytes(std::size_t n, std::string_view& v) {
        if (Left() < n) return false;
        v = F_Data.substr(F_Pos, n);
        F_Pos += n;
        return true;
    }
    // A text whose length is negative or passes the end of the data fails.
    bool Text(std::string& v) {
        std::int32_t n = 0;
        std::string_view bytes;
        // The sign is tested before the cast, since a negative length would turn into a huge
        // unsigned one. On failure the position may already stand behind the length.
        if (!Int(n) || n < 0 || !Bytes(static_cast<std::size_t>(n), bytes)) return false;
        v = Text_File_Bytes_To_Utf8(bytes);
        return true;
    }
    std::size_t& Pos() { return F_Pos; }

private:
    std::string_view F_Data;
    std::size_t& F_Pos;
};

// The printed text a number or date value is stored as.
std::string stored_value_text(const O_Element& element, const O_Value& value, T_Language language) {
    // The element's class, not only the value's type, decides the format: a number in an
    // O_Num_Element follows its decimals and negative format, while in another element it gets the
    // plain conversion.
    switch (value.Data_Type()) {
        case IS_NUMBER:
            if (const auto* number = dynamic_cast<const O_Num_Element*>(&element))
                return Format_Num_Decimals(number->Dec, number->Negative_Format != nfSigned,
                                           value.AsNum());
            return Num_To_Text(value.AsNum());
        case IS_DATE:
        case IS_TIME:
            if (dynamic_cast<const O_Date_Element*>(&element) != nullptr)
                return Format_Date_Text(element.Date_Type, value.AsText(), element.Date_Format,
                                        language);
            return value.AsText();
        default:
            return value.Text();
    }
}

void put_value(std::string& out, const O_Element& element, const O_Value& value,
               T_Language language) {
    // Marks that a value follows; read_value takes any other flag as no value and reads nothing
    // more for it.
    put_byte(out, 1);
    switch (value.Data_Type()) {
        case IS_TEXT:
        case IS_NUMBER:
        case IS_DATE:
            // Numbers and dates share this type byte with texts because they are stored as already
            // formatted. Loading therefore restores the printed string and not the number behind
            // it.
            put_byte(out, 0);
            put_text(out, stored_value_text(element, value, language));
            break;
        case IS_TIME:
            put_byte(out, 4);
            put_text(out, stored_value_text(element, value, language));
            break;
        case IS_IMAGE: {
            put_byte(out, 5);
            // Asstream is not callable on a const value, hence the cast. A null stream is handled
            // as an empty picture.
            T_Stream* stream = const_cast<O_Value&>(value).Asstream();
            out += Picture_As_Saved_Bitmap(stream != nullptr ? stream->Bytes() : std::string());
            break;
        }
        // Other types store their type byte alone, without any content behind it.
        default:
            put_byte(out, value.Data_Type());
            break;
    }
}

bool read_value(Record_Reader& in, O_Value& value) {
    int flag = 0;
    if (!in.Byte(flag)) return false;
    if (flag != 1) return true;
    int type = 0;
    if (!in.Byte(type)) return false;
    // A type byte above the known range is recorded as unknown, but the switch below still goes by
    // the raw byte, which decides how much is read.
    value.set_Data_Type(type <= IS_OBJECT ? static_cast<T_Data_Type>(type) : IS_UNKNOWN);
    std::string text;
    switch (type) {
        case 0:
        case 3:
        case 4:
            if (!in.Text(text)) return false;
            value.set_Text(text);
            return true;
        // A number in binary form, ten bytes long. put_value writes numbers as text instead, yet
        // this form is accepted as well.
        case 1: {
            std::string_view number;
            if (!in.Bytes(10, number)) return false;
            value.set_AsNum(Extended_Value(number));
            return true;
        }
        case 5: {
            if (in.Left() == 0) return true;  // an empty picture at the end of the file
            std::string_view head;
            // The head is read only to learn the picture's full size. The position then steps
            // back, so that the picture is taken whole, head included.
            if (!in.Bytes(bitmap_file_head, head)) return false;
            std::uint32_t size = 0;
            for (int i = 0; i < 4; ++i)
                size |= static_cast<std::uint32_t>(static_cast<unsigned char>(head[2 + i]))
                        << (8 * i);
            in.Pos() -= bitmap_file_head;
            std::string_view picture;
            // A size below the head's own 14 bytes is refused, as is one beyond the rest of the
            // data. Exactly 14 is valid: it is the empty picture that Picture_As_Saved_Bitmap
            // writes.
            if (size < bitmap_file_head || !in.Bytes(size, picture)) return false;
            value.Asstream()->set_Bytes(std::string(picture));
            return true;
        }
        default:
            return true;
    }
}

std::unique_ptr<O_Element> make_loaded_element(int kind, const T_Rect& r) {
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    switch (kind) {
        case etText:
            return std::make_unique<O_Text_Element>(r.left, r.top, width, height);
        case etLine: {
            // A box whose thin side is one pixel.
            int w = width == 0 ? 1 : width;
            int h = height == 0 ? 1 : height;
            // When both sides exceed five pixels the smaller one is cut to one: 200 by 8 becomes
            // 200 by 1, while 200 by 4 stays. With equal sides the height is cut.
            if (w > 5 && h > 5) (w < h ? w : h) = 1;
            return std::make_unique<O_Line_Element>(ldNone, r.left, r.top, w, h);
        }
        case etPicture:
            return std::make_unique<O_Picture_Element>(r.left, r.top, width, height);
        // The remaining kinds share the base class; Read_Element_Record sets the exact kind on the
        // element afterwards.
        default:
            return std::make_unique<O_Element>(r.left, r.top, width, height);
    }
}

std::string read_file_bytes(const std::string& file_name) {
    std::ifstream in(Slash_Path(file_name), std::ios::binary);
    if (!in) throw File_Error("Cannot open file " + file_name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bounds keep the later multiplication by the resolution within a sensible pixel count. Zero
// must fail too, because Extended_Value returns it for numbers it cannot represent.
bool usable_inches(long double inches) {
    return std::isfinite(inches) && inches > 0 && inches < 1000;
}

}  // namespace

// Traced for 8.5: the fraction is 0.53125 and the exponent 4, so the mantissa's top byte is 88 and
// the biased exponent 16386, or 4002 in hex, stored as 02 40. Zero and numbers that are not finite
// give ten zero bytes.
std::string Extended_Bytes(long double value) {
    std::string out(10, '\0');
    if (value == 0 || !std::isfinite(value)) return out;
    const bool negative = value < 0;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    // 64 bits of mantissa with the explicit integer bit; the exponent biased by 16383.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    // The format counts its mantissa from 1 up to 2 while frexp gives 0.5 up to 1, so the exponent
    // is one less.
    const int biased = exponent - 1 + 16383;
    // A magnitude outside the format's normal exponent range is stored as zero.
    if (biased <= 0 || biased >= 0x7FFF) return out;
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>((mantissa >> (8 * i)) & 0xFF);
    // The sign takes the top bit, above the 15 bits of the exponent.
    const auto top = static_cast<std::uint16_t>(biased | (negative ? 0x8000 : 0));
    out[8] = static_cast<char>(top & 0xFF);
    out[9] = static_cast<char>(top >> 8);
    return out;
}

long double Extended_Value(std::string_view ten_bytes) {
    if (ten_bytes.size() < 10) return 0;
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= static_cast<std::uint64_t>(static_cast<unsigned char>(ten_bytes[i])) << (8 * i);
    const int top =
        static_cast<unsigned char>(ten_bytes[8]) | (static_cast<unsigned char>(ten_bytes[9]) << 8);
    const int biased = top & 0x7FFF;
    // The highest exponent marks infinity or not-a-number, both read as 0.
    if (biased == 0x7FFF || mantissa == 0) return 0;
    // The mantissa is taken as a whole number, so 63 more is subtracted for its fraction bits. For
    // 8.5 that is 88 hex followed by seven zero bytes, times 2 to the power -60. A biased exponent
    // of 0 marks a denormal number, which uses the scale of exponent 1.
    const long double value =
        std::ldexp(static_cast<long double>(mantissa), (biased == 0 ? 1 : biased) - 16383 - 63);
    return (top & 0x8000) != 0 ? -value : value;
}

// A saved picture has no length of its own in the record: read_value finds its end by the bitmap's
// size field alone. That field must therefore equal the byte count, or the following fields would
// be read from the wrong place.
std::string Picture_As_Saved_Bitmap(const std::string& picture) {
    const bool bitmap = Pdf_Picture_Kind(picture) == T_Pdf_Picture_Kind::bitmap;
    if (bitmap && picture.size() >= bitmap_file_head) {
        std::uint32_t size = 0;
        for (int i = 0; i < 4; ++i)
            size |= static_cast<std::uint32_t>(static_cast<unsigned char>(picture[2 + i]))
                    << (8 * i);
        if (size == picture.size()) return picture;
    }
    // Reached by other formats and by bitmaps whose size field disagrees with their length;
    // encoding them anew gives a matching field.
    try {
        return Encode_Bmp(Decode_Pdf_Picture(picture));
    } catch (const Pdf_Picture_Error&) {
        std::string head(bitmap_file_head, '\0');
        head[0] = 'B';
        head[1] = 'M';
        // The size field says 14, the head alone, so the reader takes just these bytes and goes on
        // with the next field.
        head[2] = static_cast<char>(bitmap_file_head);
        return head;
    }
}

// Writes one record whose fields must match Read_Element_Record in order and width. Records carry
// no length, so a field added or resized on one side only would shift everything behind it.
void O_Element::Save(std::string& AFile) const {
    put_byte(AFile, F_Element_Type);
    put_int(AFile, Page_No());
    const T_Rect r = Get_Scaled_Rect();
    put_int(AFile, r.left);
    put_int(AFile, r.top);
    put_int(AFile, r.right);
    put_int(AFile, r.bottom);
    put_int(AFile, Cap_Width);
    put_int(AFile, static_cast<std::int32_t>(Color()));
    put_byte(AFile, Border ? 1 : 0);
    put_byte(AFile, Alignment());
    // Stored as a character digit, not as a 0 or 1 byte, because the reader hands it to
    // Text_To_Logic as text.
    put_byte(AFile, Single_Value == Logic_True ? '1' : '0');
    put_int(AFile, F_Row_No);
    // The reader passes over this width without using it, but its four bytes must stay in place.
    put_int(AFile, F_ARect.right - F_ARect.left + 1);
    // Announces the caption's two texts; the same flag before the font lets the reader accept
    // records that leave either part out.
    put_byte(AFile, 1);
    put_text(AFile, Caption.AText());
    put_text(AFile, Caption.LText());
    put_byte(AFile, 1);
    put_int(AFile, static_cast<std::int32_t>(Font.Color));
    // The character height in pixels at the screen's resolution, negative as fonts give it.
    put_int(AFile, -static_cast<std::int32_t>(std::lround(Font.Size * Screen_PPI_Y() / 72.0L)));
    put_text(AFile, Font.Name);
    // The font's pitch, which the reader consumes and ignores.
    put_byte(AFile, 0);
    put_int(AFile, Font.Size);
    put_byte(AFile, Font.Has(fsBold) ? 1 : 0);
    put_byte(AFile, Font.Has(fsItalic) ? 1 : 0);
    put_byte(AFile, Font.Has(fsUnderline) ? 1 : 0);
    put_byte(AFile, Font.Has(fsStrikeOut) ? 1 : 0);
    put_value(AFile, *this, Arabic_Value(), ARABIC);
    put_value(AFile, *this, Latin_Value(), LATIN);
}

// Builds the element as soon as its kind, page and rectangle are known, then fills it field by
// field. Any failed read returns null and drops the half-filled element with its pointer.
std::unique_ptr<O_Element> Read_Element_Record(std::string_view data, std::size_t& pos,
                                               int page_limit) {
    Record_Reader in(data, pos);
    int type = 0;
    std::int32_t page = 0;
    T_Rect r;
    if (!in.Byte(type) || !in.Int(page) || !in.Int(r.left) || !in.Int(r.top) || !in.Int(r.right) ||
        !in.Int(r.bottom))
        return nullptr;
    // The top bit of the kind byte is ignored.
    const int kind = type & 0x7F;
    if (kind > etPicture || page > page_limit) return nullptr;
    std::unique_ptr<O_Element> element = make_loaded_element(kind, r);
    element->set_Element_Type(static_cast<T_Element_Type>(kind));
    element->set_Page_No(page);
    std::int32_t colour = 0, row = 0, skipped = 0;
    int border = 0, alignment = 0, single = 0;
    if (!in.Int(element->Cap_Width) || !in.Int(colour) || !in.Byte(border) || !in.Byte(alignment) ||
        !in.Byte(single) || !in.Int(row) || !in.Int(skipped))
        return nullptr;
    element->set_Color(static_cast<TColor>(colour));
    element->Border = border == 1;
    // An alignment value above the known ones falls back to left.
    element->set_Alignment(alignment <= haCenter ? static_cast<T_Hor_Alignment>(alignment)
                                                 : haLeft);
    element->Single_Value = Text_To_Logic(std::string(1, static_cast<char>(single)));
    element->set_Row_No(row);
    int flag = 0;
    if (!in.Byte(flag)) return nullptr;
    if (flag == 1) {
        std::string arabic, latin;
        if (!in.Text(arabic) || !in.Text(latin)) return nullptr;
        element->Caption.Assign(arabic, latin);
    }
    if (!in.Byte(flag)) return nullptr;
    if (flag == 1) {
        std::int32_t font_colour = 0, height = 0, size = 0;
        int pitch = 0;
        int style[4] = {};
        O_Rep_Font& font = element->Font;
        // The conditions run from left to right and stop at the first failure, so their order is
        // the order of the fields in the file.
        if (!in.Int(font_colour) || !in.Int(height) || !in.Text(font.Name) || !in.Byte(pitch) ||
            !in.Int(size) || !in.Byte(style[0]) || !in.Byte(style[1]) || !in.Byte(style[2]) ||
            !in.Byte(style[3]))
            return nullptr;
        font.Color = static_cast<TColor>(font_colour);
        // The point size wins when present; otherwise it comes from the pixel height, whose sign
        // is dropped. At 96 pixels per inch a height of -16 gives 12 points.
        font.Size = size != 0
                        ? size
                        : static_cast<int>(std::lround(std::abs(static_cast<long double>(height)) *
                                                       72.0L / Screen_PPI_Y()));
        font.Style = 0;
        // The same order in which Save writes its four style bytes.
        const TFontStyles bits[4] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
        for (int i = 0; i < 4; ++i)
            if (style[i] == 1) font.Style |= bits[i];
    }
    if (!read_value(in, element->Arabic_Value())) return nullptr;
    if (!read_value(in, element->Latin_Value())) return nullptr;
    return element;
}

long double O_CustomReport::ReportWidthInInch() const {
    return static_cast<long double>(ReportWidth()) / Screen_PPI_X();
}

long double O_CustomReport::ReportHeightInInch() const {
    return static_cast<long double>(ReportHeight()) / Screen_PPI_Y();
}

// Collects the whole file in memory before opening it, head first and then the records. A blank
// name does nothing.
void O_CustomReport::Save_Report(const std::string& file_name) const {
    if (Trim_View(file_name).empty()) return;
    std::string out;
    put_byte(out, Language_Ordinal(F_Create_Lang));
    put_byte(out, Language_Ordinal(F_Lang));
    out += Extended_Bytes(ReportWidthInInch());
    out += Extended_Bytes(ReportHeightInInch());
    put_int(out, static_cast<std::int32_t>(F_Color));
    for (int p = 0; p < PageCount(); ++p) {
        const O_Rep_Page* page = F_Pages.Get_Item(p);
        for (int i = 0; i < page->Element_Count(); ++i) {
            const O_Element* element = page->Get_Element(i);
            // No record count is stored, so hidden elements can simply be left out; the loader
            // reads until the data ends.
            if (element->Is_Visible() == Logic_True) element->Save(out);
        }
    }
    std::ofstream file(Slash_Path(file_name), std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Closing flushes the buffered bytes, so the test after it also catches a failure in that last
    // write, besides a failed open.
    file.close();
    if (!file) throw File_Error("Cannot write file " + file_name);
}

// Applies the head to the report first and then adds the records to its pages. An unreadable file
// throws before anything is changed; one shorter than the head alters only the current page.
void O_CustomReport::LoadReport(const std::string& file_name) {
    const std::string data = read_file_bytes(file_name);
    if (data.size() >= file_head) {
        const T_Language create = Int_To_Language(static_cast<unsigned char>(data[0]));
        const T_Language language = Int_To_Language(static_cast<unsigned char>(data[1]));
        F_Create_Lang = create;
        if (language != F_Lang) set_Language(language);
        const long double width = Extended_Value(std::string_view(data).substr(2, 10));
        // An unusable width leaves the present one in place, and an equal one is not rounded to
        // pixels again.
        if (usable_inches(width) && width != ReportWidthInInch())
            F_RepW = static_cast<int>(std::lround(width * Screen_PPI_X()));
        const long double height = Extended_Value(std::string_view(data).substr(12, 10));
        if (usable_inches(height))
            set_ReportHeight(static_cast<int>(std::lround(height * Screen_PPI_Y())));
        std::uint32_t colour = 0;
        for (int i = 0; i < 4; ++i)
            colour |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[22 + i]))
                      << (8 * i);
        F_Color = static_cast<TColor>(colour);
        std::size_t pos = file_head;
        while (pos < data.size()) {
            // No page lies further than one page per record that could still follow.
            const auto limit = static_cast<long long>(PageCount()) +
                               static_cast<long long>((data.size() - pos) / smallest_record);
            // With 2 pages and 440 bytes left the limit is 12, as the smallest record takes 44
            // bytes. The cap at INT32_MAX keeps the cast in range.
            std::unique_ptr<O_Element> element = Read_Element_Record(
                data, pos, static_cast<int>(std::min<long long>(limit, INT32_MAX)));
            // After a bad record the start of the next one is unknown, so loading ends here
            // without an error and keeps the elements read so far.
            if (element == nullptr) break;
            element->Parent_Rep = this;
            // Read before the element is moved into the pages, as the pointer is empty afterwards.
            const int page = element->Page_No();
            if (page >= PageCount()) {
                F_Local_PageCount = PageCount();
                F_Printed_Page = PageCount() - 1;
            }
            F_Pages.Add_Element(page, std::move(element));
        }
    }
    // Page numbers start at 0, and -1 stands for a report without pages.
    F_Current_Page = PageCount() > 0 ? 0 : -1;
}

}  // namespace qzv
