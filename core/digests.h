// Digests and encodings: Base64 text of a byte stream, the MD5 text of a text, and the salted
// slow hash that login passwords are stored as.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qzv {

// Raised when the machine cannot give the random bytes or the digest a hash needs.
class Crypto_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Standard Base64 (RFC 4648 alphabet, '=' padding) of the stream's bytes from position 0, with
// CR LF after every 76 characters and blanks and line ends at both ends removed.
std::string Stream_To_Base64_Text(std::string_view stream);

// Decodes Base64 text into `stream` (its bytes are replaced). Line breaks and other characters
// outside the alphabet are skipped; decoding stops at the first '='.
void Base64_Text_To_Stream(std::string_view text, std::string& stream);

// MD5 (RFC 1321) of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
std::string Md5_Text(std::string_view text);

// Iterations of PBKDF2-HMAC-SHA256 for new password hashes.
constexpr int Default_Password_Iterations = 600000;

// The iterations of new hashes made without a count: Default_Password_Iterations unless set.
// Only tests lower it, to hash quickly.
int Password_Iterations();
void Set_Password_Iterations(int iterations);

// The stored form of a login password: "pbkdf2-sha256$ITERATIONS$SALT$HASH" with a random
// 16-byte salt and a 32-byte hash, both in Base64.
std::string Hash_Login_Password(std::string_view password, int iterations = Password_Iterations());

// True when `password` hashes to the stored form (compared in constant time). A stored form
// typed as the password, or a stored text that is not a valid hash, never verifies.
bool Verify_Login_Password(std::string_view password, std::string_view stored);

// True when the text has the shape of a stored password hash.
bool Is_Login_Password_Hash(std::string_view stored);

}  // namespace qzv
