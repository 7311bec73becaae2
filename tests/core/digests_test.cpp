// Base64 and MD5 against the RFC vectors, the 76-character lines, and login password hashes.
#include "core/digests.h"

#include <gtest/gtest.h>

using namespace qzv;

// Pins Base64 and MD5 to published vectors and checks login password hashes by writing and
// verifying them. A stored hash is one text of four parts parted by $: scheme, iteration count,
// salt and digest. Verifying reads the count from that text, so hashes written under different
// settings keep working. The preset count is shared by the whole process, so a test that changes
// it must put it back.
TEST(Digests, Base64Rfc4648Vectors) {
    struct Case {
        const char* plain;
        const char* coded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Stream_To_Base64_Text(c.plain), c.coded);
        // Shows that decoding replaces the old content, even when the result is empty.
        std::string back = "stale";
        Base64_Text_To_Stream(c.coded, back);
        EXPECT_EQ(back, c.plain);
    }
}

TEST(Digests, Base64BreaksLinesAfter76Characters) {
    std::string bytes;
    // All byte values, zero included, so neither direction may stop at a zero byte.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);

    // 57 bytes make exactly one full line: no break, nothing trailing.
    std::string one = Stream_To_Base64_Text(bytes.substr(0, 57));
    EXPECT_EQ(one.size(), 76u);
    EXPECT_EQ(one.find('\r'), std::string::npos);

    // The 58th byte has the value 57 and falls alone on a second line as "OQ==", the padding
    // filling its group of four.
    EXPECT_EQ(Stream_To_Base64_Text(bytes.substr(0, 58)),
              "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4\r\n"
              "OQ==");

    std::string text = Stream_To_Base64_Text(bytes);
    std::size_t start = 0, lines = 0;
    for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2, ++lines)
        EXPECT_EQ(p - start, 76u);
    // 256 bytes are four full lines of 57 and a rest of 28, which becomes 40 characters with no
    // break after them.
    EXPECT_EQ(lines, 4u);
    EXPECT_LE(text.size() - start, 76u);

    std::string back;
    Base64_Text_To_Stream(text, back);
    EXPECT_EQ(back, bytes);
    // Decoding skips a bare line feed and a closing line break too, not just the breaks the
    // encoder writes.
    Base64_Text_To_Stream("Zm9v\nYmFy\r\n", back);
    EXPECT_EQ(back, "foobar");
}

TEST(Digests, Md5Rfc1321Vectors) {
    struct Case {
        const char* text;
        const char* md5;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"مرحبا", "9530db02d3c8217be00c1aa98ec51861"},  // UTF-8 bytes
    };
    for (const auto& c : cases) EXPECT_EQ(Md5_Text(c.text), c.md5) << c.text;
}

TEST(Digests, LoginPasswordHashVerifies) {
    const int iterations = 1000;  // keeps the test quick; the stored count is what verifies
    std::string stored = Hash_Login_Password("s3cret كلمة", iterations);
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$1000$", 0), 0u) << stored;
    EXPECT_TRUE(Is_Login_Password_Hash(stored));

    EXPECT_TRUE(Verify_Login_Password("s3cret كلمة", stored));
    EXPECT_FALSE(Verify_Login_Password("s3cret", stored));
    EXPECT_FALSE(Verify_Login_Password("", stored));
    // The stored text itself must not pass as the password.
    EXPECT_FALSE(Verify_Login_Password(stored, stored));

    // A new salt each time: the same password never gives the same stored text.
    EXPECT_NE(Hash_Login_Password("s3cret كلمة", iterations), stored);
}

TEST(Digests, HashWithoutCountUsesTheSetCount) {
    EXPECT_EQ(Password_Iterations(), 600000);  // what the program writes
    Set_Password_Iterations(1000);
    const std::string stored = Hash_Login_Password("pw");
    // Put back before the checks, so a failure cannot leave 1000 set. The verification below then
    // runs under the preset count and still succeeds, using the 1000 in the stored text.
    Set_Password_Iterations(Default_Password_Iterations);
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$1000$", 0), 0u) << stored;
    EXPECT_TRUE(Verify_Login_Password("pw", stored));
}

TEST(Digests, MalformedStoredHashNeverVerifies) {
    std::string stored = Hash_Login_Password("pw", 1000);
    std::string tampered = stored;
    // Ensures a real change: A becomes B, and whatever else stood there becomes A.
    tampered.back() = tampered.back() == 'A' ? 'B' : 'A';
    // Most entries spoil one part: the count is zero, a letter or beyond 32 bits, the scheme is
    // another, or a fifth part follows. substr(13) cuts off exactly "pbkdf2-sha256".
    const std::string bad[] = {
        "",
        "pw",
        Md5_Text("pw"),
        tampered,
        "pbkdf2-sha256$0$c2FsdHNhbHQ=$" + stored.substr(stored.rfind('$') + 1),
        "pbkdf2-sha256$x$c2FsdHNhbHQ=$" + stored.substr(stored.rfind('$') + 1),
        "pbkdf2-sha256$99999999999$c2FsdHNhbHQ=$" + stored.substr(stored.rfind('$') + 1),
        "pbkdf2-sha1" + stored.substr(13),
        stored + "$",
    };
    for (const auto& s : bad) {
        EXPECT_FALSE(Verify_Login_Password("pw", s)) << s;
        EXPECT_FALSE(Is_Login_Password_Hash(s)) << s;
    }
    EXPECT_FALSE(Verify_Login_Password("pw", tampered));
    // Writing with a count of zero throws, whereas verifying a bad text just answers false.
    EXPECT_THROW(Hash_Login_Password("pw", 0), Crypto_Error);
}
