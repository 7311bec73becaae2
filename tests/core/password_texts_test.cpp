// Text scrambling, stored password markers, connection records, password comparison and the
// radix-64 stream form.
#include "core/password_texts.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "core/utf8.h"

using namespace qzv;

namespace {

// The scrambler variant and the password form are global settings, so TearDown sets both to fixed
// values and a test that changes them cannot alter the next one.
class PasswordTexts : public ::testing::Test {
protected:
    void SetUp() override { Core_Start(); }
    void TearDown() override {
        Main_Data().Code_Page_127 = Logic_False;
        Main_Data().old_password = false;
        Core_End();
    }
    // Logic_True selects variant A, which codes by position, and Logic_False selects variant B,
    // which is its own inverse. Coding and decoding must run under the same variant unless the
    // function tested handles the difference itself.
    static void use_variant(char code_page) { Main_Data().Code_Page_127 = code_page; }
};

// The samples cover the empty text, double quotes, characters of several bytes, control characters
// and blanks at the end, where a coder working on single bytes or trimming its input would lose
// something.
const char* const sample_texts[] = {
    "",
    "a",
    "Secret-Pass_123!",
    "He said \"no\" twice \"\"",
    "كلمة السر",
    "مستخدم \"رئيسي\" admin 2025",
    "tab\tand\r\nline ends  ",
    "~!@#$%^&*()_+{}|:<>?`-=[]\\;',./",
    "ـ١٢٣ ؟ ، ٪",
};

using Coder = std::string (*)(std::string_view);
// Each coder stands beside its decoder, so one loop can check every pair under both variants.
const std::pair<Coder, Coder> coders[] = {
    {Code_Text, Decode_Text}, {Code_Data_Text, Decode_Data_Text}, {Code_Password, Decode_Password}};

}  // namespace

TEST_F(PasswordTexts, ScramblerRoundTripsKeepLengthAndNeverWriteAQuote) {
    for (char code_page : {Logic_True, Logic_False}) {
        use_variant(code_page);
        for (const char* text : sample_texts) {
            SCOPED_TRACE(std::string(1, code_page) + " " + text);
            for (auto [code, decode] : coders) {
                std::string coded = code(text);
                // This holds for the samples that contain quotes themselves, so a quote has to be
                // coded as some other character and still come back on decoding.
                EXPECT_EQ(coded.find('"'), std::string::npos);
                EXPECT_TRUE(is_valid_utf8(coded));
                EXPECT_EQ(decode(coded), text);
            }
            // Length is counted in characters and not in bytes. Code_Password is left out because
            // its markers add four characters to a text that is not empty.
            EXPECT_EQ(utf8_length(Code_Text(text)), utf8_length(text));
            EXPECT_EQ(utf8_length(Code_Data_Text(text)), utf8_length(text));
        }
    }
}

TEST_F(PasswordTexts, ScramblerReallyCodesAndVariantsDiffer) {
    use_variant(Logic_True);
    std::string a = Code_Text("password كلمة");
    use_variant(Logic_False);
    std::string b = Code_Text("password كلمة");
    EXPECT_NE(a, "password كلمة");
    EXPECT_NE(b, "password كلمة");
    EXPECT_NE(a, b);
    // Variant A depends on the position: equal characters code differently.
    use_variant(Logic_True);
    std::string aaa = Code_Text("aaa");
    EXPECT_NE(aaa[0], aaa[1]);
    // Variant B is its own inverse; blanks stay blanks so trimming keeps its meaning.
    use_variant(Logic_False);
    EXPECT_EQ(Code_Text(Code_Text("Abc xyz")), "Abc xyz");
    EXPECT_EQ(Code_Text("  "), "  ");
    // Code_Data_Text adds a coding by position on top of Code_Text.
    EXPECT_NE(Code_Data_Text("abc"), Code_Text("abc"));
}

TEST_F(PasswordTexts, StoredPasswordMarkers) {
    std::string coded = Code_Text("pw");
    EXPECT_EQ(Code_Password("pw"), "[]" + coded + "[]");
    // An empty password stays empty, without markers around nothing.
    EXPECT_EQ(Code_Password(""), "");
    EXPECT_EQ(Decode_Password("[]" + coded + "[]"), "pw");
    EXPECT_EQ(Decode_Password("[]" + coded), "pw");                       // only a leading marker
    // Markers are looked for only when the text begins with one. Here the closing "[]" is taken as
    // part of the coded text and decoded with it.
    EXPECT_EQ(Decode_Password(coded + "[]"), Decode_Text(coded + "[]"));  // no leading marker
    EXPECT_EQ(Decode_Password(coded), "pw");
    // With the old form switched on the coded text is stored bare. Decode_Password still reads
    // such a text, as the check just above shows.
    Main_Data().old_password = true;
    EXPECT_EQ(Code_Password("pw"), coded);
    EXPECT_EQ(Code_Password(""), "");
}

TEST_F(PasswordTexts, DecodeNumberList) {
    // The list is built by hand, one decimal number and a ';' for each byte, so the reader is
    // checked without relying on Code_Number_List.
    std::string coded = Code_Text("DbPass كلمة");  // variant B, as the configuration files hold it
    std::string numbers;
    for (std::size_t i = 0; i < coded.size(); ++i) {
        int byte = static_cast<unsigned char>(coded[i]);
        // 512 is twice 256, so adding it leaves the low byte unchanged: a byte of 80 would be
        // written as 592, and 592 modulo 256 is 80 again.
        if (i == 1) byte += 512;  // only the low byte counts
        numbers += std::to_string(byte) + ";";
    }
    EXPECT_EQ(Decode_Number_List(numbers), "DbPass كلمة");
    EXPECT_EQ(Decode_Number_List(""), "");
    // Decoding does not depend on the scrambler's variant setting.
    use_variant(Logic_True);
    EXPECT_EQ(Decode_Number_List(numbers), "DbPass كلمة");
    // The writer's form reads back under either variant, a ';' and a '"' included.
    for (std::string plain : {"DbPass كلمة", "a;b\"c", ""}) {
        std::string list = Code_Number_List(plain);
        // Searching for an empty text would succeed at position 0, so for the empty password the
        // check looks for "x" instead.
        EXPECT_EQ(list.find(plain.empty() ? "x" : plain), std::string::npos);
        EXPECT_EQ(Decode_Number_List(list), plain);
    }
    // Nor does the coding.
    std::string under_a = Code_Number_List("DbPass");
    use_variant(Logic_False);
    EXPECT_EQ(Code_Number_List("DbPass"), under_a);
}

TEST_F(PasswordTexts, ReadConnDataText) {
    struct Case {
        char code_page_written;
        char code_page_reading;
        std::string plain;
        bool as_password;
    };
    // Both separators are covered. The first record has a comma inside its password, which must
    // stay in one piece because "##" separates the parts there.
    const Case cases[] = {
        {'0', '0', "srv##qzv_db##MYSQL##admin##p,w", false},
        {'0', '0', "srv,qzv_db,SQLITE,user,pw", false},
        {'0', '0', "srv##db##ODBC##user##pw", true},       // the stored-password form
        {'1', '0', "host##db##MYSQL##user##pass", false},  // read with the other variant
        {'0', '1', "host,db,MYSQL,user,pass", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        // The record is coded under one variant and read under another, so the reader has to find
        // the right variant itself instead of relying on the current setting.
        use_variant(c.code_page_written);
        std::string record = c.as_password ? Code_Password(c.plain) : Code_Data_Text(c.plain);
        use_variant(c.code_page_reading);
        T_DB_Data data;
        // The parts are compared only after a successful read, because after a failure the fields
        // hold nothing useful.
        ASSERT_EQ(Read_Conn_Data_Text(record, data), 0);
        // The expected parts are split by the same choice, "##" if the text contains it and a
        // comma otherwise.
        Text_Lines parts =
            Split_Text(c.plain, c.plain.find("##") != std::string::npos ? "##" : ",");
        EXPECT_EQ(data.Server_Name, parts[0]);
        EXPECT_EQ(data.Sql_DB_Name, parts[1]);
        EXPECT_EQ(data.Driver_Name, parts[2]);
        EXPECT_EQ(data.User_Name, parts[3]);
        EXPECT_EQ(data.Password, parts[4]);
        EXPECT_EQ(Main_Data().Code_Page_127, c.code_page_reading);  // the switch is restored
    }

    for (char code_page : {Logic_False, Logic_True}) {
        use_variant(code_page);
        T_DB_Data data;
        data.Server_Name = "old";
        data.DB_Path = "/old";
        // A record needs at least five parts. With four the read fails and also empties the
        // fields, so values from an earlier connection cannot be taken for the new one.
        EXPECT_EQ(Read_Conn_Data_Text(Code_Data_Text("a##b##c##d"), data), -1);  // four parts
        EXPECT_EQ(data.Server_Name, "");
        EXPECT_EQ(data.DB_Path, "");
        EXPECT_EQ(Main_Data().Code_Page_127, code_page);
    }
}

TEST_F(PasswordTexts, PasswordsMatchVerifiesAgainstStoredHash) {
    const std::string stored = Hash_Login_Password("Right#Pass1", 1000);
    EXPECT_TRUE(Passwords_Match("Right#Pass1", stored, false, false));
    // The stored hash may be either argument, and the other one is then checked against it as the
    // typed password.
    EXPECT_TRUE(Passwords_Match(stored, "Right#Pass1", false, false));
    // The third argument says that the first text is coded and has to be decoded before the
    // comparison. The fourth does the same for the second text.
    EXPECT_TRUE(Passwords_Match(Code_Password("Right#Pass1"), stored, true, false));
    EXPECT_FALSE(Passwords_Match("right#pass1", stored, false, false));
    EXPECT_FALSE(Passwords_Match("", stored, false, false));
    // The stored form, or a digest of the password, typed as the password.
    EXPECT_FALSE(Passwords_Match(stored, stored, false, false));
    EXPECT_FALSE(Passwords_Match(Md5_Text("Right#Pass1"), stored, false, false));
    // Two stored forms do not match even when made from the same password, since neither side is
    // then a typed password.
    EXPECT_FALSE(Passwords_Match(stored, Hash_Login_Password("Right#Pass1", 1000), false, false));
}

TEST_F(PasswordTexts, PasswordsMatchBetweenTypedTexts) {
    EXPECT_TRUE(Passwords_Match("new pw", "new pw", false, false));
    EXPECT_TRUE(Passwords_Match(Code_Password("كلمة"), "كلمة", true, false));
    EXPECT_TRUE(Passwords_Match("x", Code_Text("x"), false, true));
    // Blanks count, so the texts are not trimmed before they are compared.
    EXPECT_FALSE(Passwords_Match("new pw", "new pw ", false, false));
    // A digest never stands in for the password.
    EXPECT_FALSE(Passwords_Match("pw", Md5_Text("pw"), false, false));
    EXPECT_FALSE(Passwords_Match(Md5_Text("pw"), "pw", false, false));
    // Md5_Match is the separate comparison that accepts a digest. It needs one plain text and one
    // digest, in either order, and two equal plain texts do not match.
    EXPECT_TRUE(Md5_Match("pw", Md5_Text("pw")));
    EXPECT_TRUE(Md5_Match(Md5_Text("pw"), "pw"));
    EXPECT_FALSE(Md5_Match("pw", "pw"));
}

TEST_F(PasswordTexts, PasswordUsedBefore) {
    Text_Lines history{Hash_Login_Password("first", 1000), Hash_Login_Password("second", 1000)};
    // A password found anywhere in the history gives -1074, and one not found gives 0. The stored
    // hash itself, given as a password below, does not count as used.
    EXPECT_EQ(Password_Used_Before("second", history), -1074);
    EXPECT_EQ(Password_Used_Before("third", history), 0);
    EXPECT_EQ(Password_Used_Before(history[0], history), 0);
    EXPECT_EQ(Password_Used_Before("x", Text_Lines{}), 0);
}

TEST_F(PasswordTexts, Radix64Numbers) {
    // Zero has no digits, so it gives an empty text, and an empty text reads back as 0.
    EXPECT_EQ(Num_To_Radix64_Text(0), "");
    EXPECT_EQ(Num_To_Radix64_Text(63), "]");
    // 64 is 1 * 64 + 0 and needs two digits, while 63 still fits in one. The sign is dropped, so
    // -64 gives the same text.
    EXPECT_EQ(Num_To_Radix64_Text(64), "10");
    EXPECT_EQ(Num_To_Radix64_Text(-64), "10");
    EXPECT_EQ(Radix64_Text_To_Num(Num_To_Radix64_Text(4095)), 4095);
    // The unknown character counts as zero in its place: 1 * 4096 + 0 * 64 + 0 is 4096.
    EXPECT_EQ(Radix64_Text_To_Num("1?0"), 64 * 64);  // an unknown character keeps its place
    EXPECT_EQ(Radix64_Text_To_Num(""), 0);
}

TEST_F(PasswordTexts, StreamTextsReadBackExactly) {
    // The length is given because the bytes include a zero, which would otherwise end the text
    // early.
    std::string six("\x01\x02\x03\xFF\x00\x80", 6);
    std::string text = Stream_To_Text(0, six);
    EXPECT_EQ(text.size(), 8u);
    // Three bytes become four digits, with the first byte as the lowest: 01 02 03 is read as
    // 0x030201. That number needs only three digits, so it is padded with "0" to keep each group
    // four long.
    EXPECT_EQ(text.substr(0, 4), Pad_Left(Num_To_Radix64_Text(0x030201), "0", 4));
    // Sizes 0 to 8 cover full groups of three as well as one or two bytes left over, where padding
    // could add or lose a byte.
    for (std::size_t n = 0; n <= 8; ++n) {
        std::string stream;
        // The values start near the top of the byte range and wrap round: 0xF9, 0xFC, 0xFF, then
        // 0x02.
        for (std::size_t i = 0; i < n; ++i) stream.push_back(static_cast<char>(0xF9 + 3 * i));
        for (int kind : {0, 1}) {
            // The target starts with old content, so the size 0 case also shows that it is
            // replaced and not appended to.
            std::string back = "old";
            Text_To_Stream(kind, Stream_To_Text(kind, stream), back);
            EXPECT_EQ(back, stream) << "kind " << kind << " size " << n;
        }
    }
}
