// Base64, MD5 and login password hashes over OpenSSL's libcrypto.
#include "core/digests.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <vector>

#include "core/text_basics.h"

namespace qzv {

namespace {

// Longest line Stream_To_Base64_Text writes. The salt (24 characters) and hash (44) of a new
// password hash are shorter, so the stored form has no line breaks.
constexpr std::size_t base64_line = 76;
// Compared exactly when a stored hash is read; changing it makes every hash stored before
// unreadable.
constexpr std::string_view hash_scheme = "pbkdf2-sha256";
// Used for new hashes only; parse_stored accepts a salt of 8 bytes or more.
constexpr std::size_t salt_size = 16;
constexpr std::size_t hash_size = 32;
constexpr int max_iterations = 10000000;  // a stored count above this is not ours

const unsigned char* bytes_of(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

int base64_value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // Covers line breaks and "=" too, so the decoder must test for the padding before it asks
    // here.
    return -1;
}

std::string pbkdf2(std::string_view password, std::string_view salt, int iterations) {
    std::string out(hash_size, '\0');
    // Lengths are passed explicitly, so zero bytes in the password or salt count as data. OpenSSL
    // returns 1 on success.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytes_of(salt),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(out.size()),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw Crypto_Error("password hashing failed");
    return out;
}

struct Stored_Hash {
    int iterations = 0;
    std::string salt, hash;
};

// Reads "scheme$iterations$salt$hash"; false unless every field is as this unit writes it.
bool parse_stored(std::string_view stored, Stored_Hash& out) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t p; (p = stored.find('$', start)) != std::string_view::npos; start = p + 1)
        parts.push_back(stored.substr(start, p - start));
    // The piece after the last "$" is added here, so a text without any "$" gives one part and is
    // refused by the count.
    parts.push_back(stored.substr(start));
    if (parts.size() != 4 || parts[0] != hash_scheme) return false;
    auto [end, ec] =
        std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), out.iterations);
    // The end check refuses trailing characters such as "1000x"; the range check refuses zero,
    // negative and excessive counts before any hashing is done with them.
    if (ec != std::errc() || end != parts[1].data() + parts[1].size() || out.iterations < 1 ||
        out.iterations > max_iterations)
        return false;
    Base64_Text_To_Stream(parts[2], out.salt);
    Base64_Text_To_Stream(parts[3], out.hash);
    // The decoder skips foreign characters, so the parts are encoded again and must come out
    // identical; this refuses stray characters and altered padding.
    return out.salt.size() >= 8 && out.hash.size() == hash_size &&
           Stream_To_Base64_Text(out.salt) == parts[2] &&
           Stream_To_Base64_Text(out.hash) == parts[3];
}

}  // namespace

std::string Stream_To_Base64_Text(std::string_view stream) {
    // EVP_EncodeBlock writes a closing zero byte that its result does not count, hence the extra
    // one: 16 bytes give 24 characters and need 25. The resize then drops it.
    std::string flat(4 * ((stream.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(flat.data()), bytes_of(stream),
                            static_cast<int>(stream.size()));
    flat.resize(static_cast<std::size_t>(n));
    std::string text;
    text.reserve(flat.size() + flat.size() / base64_line * 2);
    // 60 bytes encode to 80 characters, written as a line of 76, a line break and a line of 4.
    for (std::size_t i = 0; i < flat.size(); i += base64_line) {
        if (i > 0) text += "\r\n";
        text.append(flat, i, base64_line);
    }
    return Trim_Text(text);
}

void Base64_Text_To_Stream(std::string_view text, std::string& stream) {
    // Emptied first, so the text must not be a view of the same string.
    stream.clear();
    stream.reserve(text.size() * 3 / 4);
    unsigned acc = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        int v = base64_value(c);
        if (v < 0) continue;
        // Old bits may run off the top, since only the lowest unread ones matter. For "TW", 19 and
        // 22 give 1238 with 12 bits; shifting by 4 yields 77, "M", and 4 bits wait for the next
        // character. Bits left at the end are dropped.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            stream.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
}

std::string Md5_Text(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr) != 1)
        throw Crypto_Error("MD5 digest failed");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: byte 0xA7 becomes "a7", so the 16 digest bytes give 32 lowercase
        // characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0F];
    }
    return out;
}

namespace {
int& password_iterations() {
    static int iterations = Default_Password_Iterations;
    return iterations;
}
}  // namespace

int Password_Iterations() { return password_iterations(); }

// Stored hashes carry their own count and still verify after a change. The range is not checked
// here; Hash_Login_Password throws on a count it cannot use.
void Set_Password_Iterations(int iterations) { password_iterations() = iterations; }

std::string Hash_Login_Password(std::string_view password, int iterations) {
    // The same limits as in parse_stored, so every hash written here can be read back.
    if (iterations < 1 || iterations > max_iterations)
        throw Crypto_Error("password hash iteration count out of range");
    std::string salt(salt_size, '\0');
    // A fresh salt makes two hashes of one password differ, so they are compared through
    // Verify_Login_Password and never as texts.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt_size)) != 1)
        throw Crypto_Error("no random bytes for a password salt");
    return std::string(hash_scheme) + "$" + std::to_string(iterations) + "$" +
           Stream_To_Base64_Text(salt) + "$" +
           Stream_To_Base64_Text(pbkdf2(password, salt, iterations));
}

bool Verify_Login_Password(std::string_view password, std::string_view stored) {
    if (password == stored) return false;  // the stored form itself is never a password
    Stored_Hash h;
    if (!parse_stored(stored, h)) return false;
    std::string typed = pbkdf2(password, h.salt, h.iterations);
    // Takes the same time wherever the bytes differ. Both sides are hash_size long, as
    // parse_stored has checked.
    return CRYPTO_memcmp(typed.data(), h.hash.data(), hash_size) == 0;
}

// Tests the form only and hashes nothing, so it says nothing about which password fits.
bool Is_Login_Password_Hash(std::string_view stored) {
    Stored_Hash h;
    return parse_stored(stored, h);
}

}  // namespace qzv
