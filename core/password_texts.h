// Text scrambling, password texts and stream texts: the reversible coding of connection
// passwords and configuration records, the marking of stored passwords, the comparison of a
// typed password with its stored form, and the Base64 and radix-64 text forms of byte streams.
//
// The scrambler works on characters (code points): a coded text has as many characters as the
// plain text, stays valid UTF-8 and never holds a double quote. Blanks, control characters and
// characters outside the coded alphabets (printable ASCII without blank and '"', the Arabic block
// U+0600 to U+06FF) pass unchanged. '"' is written as the noncharacter U+FFFF, which decodes back
// to '"'; U+FFFF itself is the one character that does not survive a round trip.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/digests.h"
#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

// The marker around a stored coded password.
inline constexpr std::string_view Password_Marker = "[]";

// Coding of a text; the variant follows Main_Data().Code_Page_127 ('1': by position, else by a
// fixed partner of each character, its own inverse).
std::string Code_Text(std::string_view text);
std::string Decode_Text(std::string_view text);

// The stored form of a password that the program must hand on (connection passwords): the coded
// text between two markers, or without markers while Main_Data().old_password is on. An empty
// password stays empty and unmarked.
std::string Code_Password(std::string_view password);
// Drops a leading marker (and then a trailing one) and decodes the rest.
std::string Decode_Password(std::string_view stored);

// Code_Text followed by a second coding by position; Decode_Data_Text undoes both.
std::string Code_Data_Text(std::string_view text);
std::string Decode_Data_Text(std::string_view text);

// Reads the coded one-line connection record (server, database, driver, user, password separated
// by "##", else by ",") into `data`. 0, or -1 with `data` cleared when it has fewer than five
// parts. A failed read is tried once more with the other coding variant; the variant setting is
// left as it was found.
int Read_Conn_Data_Text(std::string_view record, T_DB_Data& data);

// The password form of the configuration files: numbers separated by ';', each the code of one
// byte of the coded text (its low byte counts). Answers the plain text.
std::string Decode_Number_List(std::string_view text);
// The inverse of Decode_Number_List: the coded text's bytes as unsigned numbers joined by ';'.
std::string Code_Number_List(std::string_view text);

// True when one text is the Md5_Text of the other.
bool Md5_Match(std::string_view a, std::string_view b);

// Compares a typed password with a stored one. When one text is a stored login password hash
// (Hash_Login_Password), the other (decoded first when flagged coded) must verify against it;
// two hashes never match, and neither a hash nor an MD5 digest typed as the password is
// accepted. When neither is a hash (a new password and its confirmation, or a coded connection
// password), their plain forms must be equal. Compared in constant time.
bool Passwords_Match(std::string_view a, std::string_view b, bool a_coded, bool b_coded);

// -1074 when the new password matches one of the stored passwords (in order), else 0.
int Password_Used_Before(std::string_view password, const Text_Lines& stored_passwords);

// Byte streams as text: kind 1 is Base64 (digests.h), any other kind the radix-64 form.
// Streams are byte strings read from position 0.
std::string Stream_To_Text(int kind, std::string_view stream);
void Text_To_Stream(int kind, std::string_view text, std::string& stream);

// The radix-64 form: digits 0-9, a-z, A-Z, '[' and ']' (value 0 to 63). Each group of three bytes
// (first byte least significant) is four digits; a last single byte is two digits and a last
// pair of bytes three, so the text reads back as exactly the stream.
std::string Stream_To_Radix64_Text(std::string_view stream);
void Radix64_Text_To_Stream(std::string_view text, std::string& stream);

// Digits of the absolute value, most significant first; 0 gives an empty text.
std::string Num_To_Radix64_Text(std::int64_t value);
// Unknown characters add nothing but keep their position.
std::int64_t Radix64_Text_To_Num(std::string_view text);

}  // namespace qzv
