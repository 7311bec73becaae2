// E-mail by SMTP: the mail text (MIME: a UTF-8 text part and the attached files in Base64 under
// multipart/mixed, the subject and file names as RFC 2047 words) and its sending through the
// platform's SMTP client. Addresses, the subject and file names go into SMTP commands and
// headers, so a line break in any of them is refused: it would add commands or headers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

struct T_Smtp_Mail;

struct T_Mail_File {
    std::string name;  // without its folder
    std::string bytes;
};

// The addresses of a ";"-separated text, trimmed, blank ones left out.
std::vector<std::string> Mail_Addresses(std::string_view text);

// A header value as it is when it is printable ASCII, else as RFC 2047 "=?UTF-8?B?...?=" words
// of whole characters, folded onto continuation lines.
std::string Mime_Header_Word(std::string_view text);

// The whole mail, lines ended by CR LF: From, To, Subject, Date, MIME headers, the body's part
// and one part per file between the boundary's lines.
std::string Mime_Mail_Text(std::string_view sender, const std::vector<std::string>& to,
                           std::string_view subject, std::string_view body,
                           const std::vector<T_Mail_File>& files, std::string_view date,
                           std::string_view boundary);

// The built-in mail sender: one mail to every address of the receiver text, from the sender,
// with the files of the attachment paths. 0 when the server took it; -1108 for a line break in
// an address, the subject or a file name; -1235 without an address; -1 when a file cannot be
// read or the server refused, with the reason in `error` (never the password).
int Smtp_Send_Mail(const T_Smtp_Mail& mail, std::string* error);

}  // namespace qzv
