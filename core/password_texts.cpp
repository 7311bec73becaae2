// Text scrambling, password texts and stream texts.
#include "core/password_texts.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/scoped_setting.h"
#include "core/utf8.h"

namespace qzv {

namespace {

// The replacement of '"' in coded texts: a noncharacter that real texts never hold.
constexpr char32_t Quote_Stand_In = 0xFFFF;

// A coded alphabet: a set of characters numbered 0 to size - 1.
struct Alphabet {
    // Both the count of characters and the modulus of each coding, so a result stays in the
    // alphabet it came from.
    int size;
    int (*index_of)(char32_t c);  // -1 when the character is not in the alphabet
    char32_t (*at)(int k);
    int partner_sum;  // variant B: k <-> partner_sum - k (mod size)
};

// Printable ASCII without the blank and '"': '!' (0x21), then '#' (0x23) to '~' (0x7E).
int ascii_index(char32_t c) {
    if (c == U'!') return 0;
    // '#' is 0x23 - 0x22 = 1 and '~' is 92, which with '!' at 0 makes 93 indexes without a gap.
    if (c >= 0x23 && c <= 0x7E) return static_cast<int>(c) - 0x22;
    return -1;
}
// Index 0 is handled apart because 0 + 0x22 would be '"', which the alphabet leaves out.
char32_t ascii_at(int k) { return k == 0 ? U'!' : static_cast<char32_t>(k + 0x22); }

// The Arabic block.
int arabic_index(char32_t c) {
    return c >= 0x0600 && c <= 0x06FF ? static_cast<int>(c - 0x0600) : -1;
}
char32_t arabic_at(int k) { return static_cast<char32_t>(0x0600 + k); }

constexpr std::array<Alphabet, 2> alphabets{{
    {93, ascii_index, ascii_at, 50},
    {256, arabic_index, arabic_at, 171},
}};

// Partner_B has no decoding mode because it undoes itself: with sum 50 and size 93, index 60 goes
// to -10, that is 83, and 83 goes back to 60.
enum class Mode { Code_A, Decode_A, Partner_B, Code_Position, Decode_Position };

// The remainder of a negative number is negative in C++, so n is added before the second
// remainder: -20 with n = 93 gives 73.
int modulo(long k, int n) { return static_cast<int>(((k % n) + n) % n); }

// The new alphabet index of character index k at character position pos.
int transform_index(Mode mode, const Alphabet& a, int k, long pos) {
    switch (mode) {
        case Mode::Code_A:
            // 'A' has index 31; at position 2 it becomes 31 + 14 + 13 = 58, and Decode_A takes the
            // same 27 off again. Decoding therefore needs the position used in coding.
            return modulo(k + 7 * pos + 13, a.size);
        case Mode::Decode_A:
            return modulo(k - 7 * pos - 13, a.size);
        case Mode::Partner_B:
            return modulo(a.partner_sum - k, a.size);
        case Mode::Code_Position:
            return modulo(k + 3 * pos + 5, a.size);
        case Mode::Decode_Position:
            return modulo(k - 3 * pos - 5, a.size);
    }
    return k;
}

// What a coding does with '"' and its stand-in.
enum class Quote { Code, Decode, Keep };

// Applies one coding to every character. Invalid bytes are kept as they stand.
std::string transform(std::string_view text, Mode mode, Quote quote) {
    std::string out;
    out.reserve(text.size());
    long pos = 0;
    // pos counts characters, not bytes, and advances for invalid bytes too. Coding replaces one
    // character by one character, so positions agree when the text is decoded.
    for (std::size_t i = 0; i < text.size(); ++pos) {
        std::size_t n = utf8_char_size(text, i);
        // A one-byte character at 0x80 or above is not valid UTF-8, so the byte is copied without
        // decoding.
        if (n == 1 && static_cast<unsigned char>(text[i]) >= 0x80) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        char32_t c = utf8_decode_at(text, i);
        i += n;
        if (c == U'"' || c == Quote_Stand_In) {
            if (quote == Quote::Code && c == U'"') c = Quote_Stand_In;
            if (quote == Quote::Decode && c == Quote_Stand_In) c = U'"';
        } else {
            // A character in neither alphabet, such as a blank, is written unchanged.
            for (const Alphabet& a : alphabets) {
                int k = a.index_of(c);
                if (k >= 0) {
                    c = a.at(transform_index(mode, a, k, pos));
                    break;
                }
            }
        }
        utf8_append(out, c);
    }
    return out;
}

// Read at each call, so the variant switched in Read_Conn_Data_Text takes effect at once.
bool variant_a() { return Main_Data().Code_Page_127 == Logic_True; }

// Splits at "##", and at "," when that gives fewer than four parts.
Text_Lines split_record(std::string_view text) {
    Text_Lines parts = Split_Text(text, "##");
    if (parts.count() < 4) parts = Split_Text(text, ",");
    return parts;
}

int read_conn_data(std::string_view record, T_DB_Data& data) {
    // The fields are cleared first, so a record that fails leaves data cleared, not holding
    // earlier values.
    Clear_DB_Data(data);
    Text_Lines parts = split_record(Decode_Data_Text(record));
    if (parts.count() < 4) parts = split_record(Decode_Password(record));
    // Four parts stop the search for another coding or separator, but the record needs five; parts
    // after the fifth are ignored.
    if (parts.count() < 5) return -1;
    data.Server_Name = parts[0];
    data.Sql_DB_Name = parts[1];
    data.Driver_Name = parts[2];
    data.User_Name = parts[3];
    data.Password = parts[4];
    return 0;
}

bool equal_constant_time(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp needs equal lengths. Its time does not depend on where the bytes differ; a
    // difference in length is answered at once.
    if (a.size() != b.size()) return false;
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

constexpr std::string_view radix64_digits =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]";

int radix64_value(char c) {
    // The value of a digit is its place in the table: '0' is 0, 'a' 10, 'A' 36, '[' 62 and ']' 63.
    std::size_t p = radix64_digits.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

}  // namespace

std::string Code_Text(std::string_view text) {
    return transform(text, variant_a() ? Mode::Code_A : Mode::Partner_B, Quote::Code);
}

std::string Decode_Text(std::string_view text) {
    return transform(text, variant_a() ? Mode::Decode_A : Mode::Partner_B, Quote::Decode);
}

std::string Code_Password(std::string_view password) {
    std::string coded = Code_Text(password);
    // An empty password stays empty instead of becoming a pair of markers.
    if (coded.empty() || Main_Data().old_password) return coded;
    return std::string(Password_Marker) + coded + std::string(Password_Marker);
}

std::string Decode_Password(std::string_view stored) {
    // Texts with and without markers are both read, as Code_Password writes either form. The
    // closing marker is looked for only after an opening one.
    if (stored.starts_with(Password_Marker)) {
        stored.remove_prefix(Password_Marker.size());
        if (stored.ends_with(Password_Marker)) stored.remove_suffix(Password_Marker.size());
    }
    return Decode_Text(stored);
}

std::string Code_Data_Text(std::string_view text) {
    return transform(Code_Text(text), Mode::Code_Position, Quote::Keep);
}

std::string Decode_Data_Text(std::string_view text) {
    // The passes are undone in reverse order. Under variant B, 'A' (31) at position 0 is coded to
    // 19, then 24; decoding goes 24, 19, 31.
    return Decode_Text(transform(text, Mode::Decode_Position, Quote::Keep));
}

int Read_Conn_Data_Text(std::string_view record, T_DB_Data& data) {
    int result = read_conn_data(record, data);
    if (result == 0) return 0;
    // The record may have been written under the other code-page variant.
    T_Logic& code_page = Main_Data().Code_Page_127;
    // Must stay in scope during the second read, because the decoding looks up the variant each
    // time.
    const Scoped_Setting other_variant(code_page, Not_Logic(code_page));
    return read_conn_data(record, data);
}

std::string Decode_Number_List(std::string_view text) {
    std::string bytes;
    for (const Text_Line& piece : Split_Semicolon_Text(text)) {
        if (Is_Empty_Text(piece.text)) continue;
        // Only the low eight bits are kept, so 300 gives byte 44. All bytes are gathered before
        // the transform because one character may span several numbers.
        bytes.push_back(static_cast<char>(Text_To_Int(piece.text) & 0xFF));
    }
    return transform(bytes, Mode::Partner_B, Quote::Decode);
}

std::string Code_Number_List(std::string_view text) {
    std::string numbers;
    for (char byte : transform(text, Mode::Partner_B, Quote::Code)) {
        if (!numbers.empty()) numbers += ';';
        // Without the unsigned cast, byte 0xD9 would be written as -39 and not 217 where char is
        // signed.
        numbers += std::to_string(static_cast<unsigned char>(byte));
    }
    return numbers;
}

bool Md5_Match(std::string_view a, std::string_view b) {
    return Md5_Text(a) == b || Md5_Text(b) == a;
}

bool Passwords_Match(std::string_view a, std::string_view b, bool a_coded, bool b_coded) {
    const bool a_hash = Is_Login_Password_Hash(a);
    const bool b_hash = Is_Login_Password_Hash(b);
    // With two hashes there is no plain text to verify, so even identical ones do not match.
    if (a_hash && b_hash) return false;
    if (a_hash || b_hash) {
        std::string_view typed = a_hash ? b : a;
        bool typed_coded = a_hash ? b_coded : a_coded;
        // Verification needs the plain text, so the side that is not a hash is decoded first when
        // its flag says it is coded.
        std::string plain = typed_coded ? Decode_Password(typed) : std::string(typed);
        return Verify_Login_Password(plain, a_hash ? a : b);
    }
    std::string plain_a = a_coded ? Decode_Password(a) : std::string(a);
    std::string plain_b = b_coded ? Decode_Password(b) : std::string(b);
    return equal_constant_time(plain_a, plain_b);
}

int Password_Used_Before(std::string_view password, const Text_Lines& stored_passwords) {
    for (const Text_Line& stored : stored_passwords)
        if (Passwords_Match(password, stored.text, false, false)) return -1074;
    return 0;
}

std::string Stream_To_Text(int kind, std::string_view stream) {
    return kind == 1 ? Stream_To_Base64_Text(stream) : Stream_To_Radix64_Text(stream);
}

void Text_To_Stream(int kind, std::string_view text, std::string& stream) {
    if (kind == 1)
        Base64_Text_To_Stream(text, stream);
    else
        Radix64_Text_To_Stream(text, stream);
}

std::string Num_To_Radix64_Text(std::int64_t value) {
    // The magnitude is taken in unsigned arithmetic because negating the smallest 64-bit value
    // would overflow. The sign is not written: 5 and -5 both give "5".
    std::uint64_t v =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    // 100 gives digit 36, then 1, so the text is "1A". Zero gives an empty text, which
    // Stream_To_Radix64_Text fills with its padding.
    while (v != 0) {
        digits.insert(digits.begin(), radix64_digits[v % 64]);
        v /= 64;
    }
    return digits;
}

std::int64_t Radix64_Text_To_Num(std::string_view text) {
    std::uint64_t value = 0;
    for (char c : text) {
        int d = radix64_value(c);
        // A character outside the table counts as digit 0, and a text too long for 64 bits wraps
        // around.
        value = value * 64 + static_cast<std::uint64_t>(d < 0 ? 0 : d);
    }
    return static_cast<std::int64_t>(value);
}

std::string Stream_To_Radix64_Text(std::string_view stream) {
    std::string out;
    out.reserve((stream.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < stream.size(); i += 3) {
        std::size_t n = std::min<std::size_t>(3, stream.size() - i);
        std::int64_t group = 0;
        // The first byte takes the lowest bits: bytes 1 and 2 give 1 + 512 = 513, written "81" and
        // padded to "081". Without the padding, the group lengths that the reader relies on would
        // be lost.
        for (std::size_t b = 0; b < n; ++b)
            group |= static_cast<std::int64_t>(static_cast<unsigned char>(stream[i + b]))
                     << (8 * b);
        // Three bytes take four digits, a last pair three and a last single byte two.
        out += Pad_Left(Num_To_Radix64_Text(group), "0", static_cast<int>(n) + 1);
    }
    return out;
}

void Radix64_Text_To_Stream(std::string_view text, std::string& stream) {
    // The old content is dropped first, so text must not be a view into stream.
    stream.clear();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::string_view group = text.substr(i, 4);
        std::int64_t value = Radix64_Text_To_Num(group);
        // The group's length tells how many bytes it holds: "081" has three digits, so 513 gives
        // the two bytes 1 and 2.
        std::size_t bytes = group.size() == 4 ? 3 : group.size() == 3 ? 2 : 1;
        for (std::size_t b = 0; b < bytes; ++b)
            stream.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
    }
}

}  // namespace qzv
