// The MIME mail text and the built-in SMTP sender.
#include "output/smtp_mail.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

#include "core/digests.h"
#include "core/text_basics.h"
#include "output/message_senders.h"
#include "platform/office/smtp_client.h"

namespace qzv {

namespace {

// Turns a mail record into one MIME text and hands it to the platform's SMTP client.
// Smtp_Send_Mail leads: it splits the receivers, refuses line breaks, reads the attachments, picks
// the port and then calls Mime_Mail_Text, which builds the text from its arguments alone, taking
// date and boundary from outside. The small helpers encode header values, file names and part
// contents. Nothing is kept between calls, and the checks come before the files are read and the
// server is contacted.
constexpr int Mail_Invalid_Data = -1108;
constexpr int Mail_No_Receiver = -1235;
// Bytes of text per RFC 2047 word: 45 bytes give 60 Base64 characters, a word of 72.
constexpr std::size_t Word_Bytes = 45;

bool Has_Line_Break(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Control characters, tab included, and bytes above 0x7e need encoding. So does printable text
// holding "=?", since a mail reader could take it for an encoded word and decode it. Empty text
// counts as plain.
bool Is_Plain_Header_Text(std::string_view text) {
    for (const unsigned char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return text.find("=?") == std::string_view::npos;
}

// Base64 without the line breaks that Stream_To_Base64_Text puts in.
std::string Base64_One_Line(std::string_view bytes) {
    std::string text = Stream_To_Base64_Text(bytes);
    // A line break within an encoded word would split it, so the breaks go before Mime_Header_Word
    // wraps the text.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// The length of the UTF-8 character that begins with this byte.
std::size_t Utf8_Length(unsigned char lead) {
    // The tests run from the highest lead byte down: 0xD8 fails the first three and gives 2. A
    // stray continuation byte (0x80 to 0xBF) gives 1, so malformed text still moves forward.
    return lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
}

std::string File_Part_Name(std::string_view name) {
    if (!Is_Plain_Header_Text(name)) return "\"" + Mime_Header_Word(name) + "\"";
    std::string quoted = "\"";
    for (const char c : name) {
        // Within a quoted string a bare quote would end the name early, so a"b.pdf is written as
        // "a\"b.pdf".
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Content_Type_Of(std::string_view name) {
    // The last dot decides, in any letter case: "a.PDF" is a PDF, "a.pdf.zip" is not.
    const std::size_t dot = name.find_last_of('.');
    return dot != std::string_view::npos && Upper_Text(name.substr(dot)) == ".PDF"
               ? "application/pdf"
               : "application/octet-stream";
}

// The RFC 5322 date of the time, in UTC, with English names whatever the locale.
std::string Mail_Date(std::time_t when) {
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm t{};
    gmtime_r(&when, &t);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so time 0 gives "Thu, 01 Jan 1970 00:00:00
    // +0000".
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[t.tm_wday],
                  t.tm_mday, months[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

// Base64 lines of a part, each ended by CR LF.
std::string Base64_Part_Lines(std::string_view bytes) {
    std::string text = Stream_To_Base64_Text(bytes);
    // Empty content adds no line at all; the part then ends with the blank line after its headers.
    return text.empty() ? text : text + "\r\n";
}

plat::Smtp_Security Security_Of(int mode) {
    if (mode == 0) return plat::Smtp_Security::None;
    if (mode == 2) return plat::Smtp_Security::Tls;
    return plat::Smtp_Security::Start_Tls_If_Offered;  // "1", absent (-1) or unknown
}

}  // namespace

std::vector<std::string> Mail_Addresses(std::string_view text) {
    std::vector<std::string> addresses;
    std::size_t start = 0;
    // With "a; ;b" the pieces start at 0, 2 and 4; the blank middle one is dropped. After the last
    // piece end is text.size(), so start passes it and the loop stops. Repeated addresses are
    // kept.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (std::string address = Trim_Text(text.substr(start, end - start)); !address.empty())
            addresses.push_back(std::move(address));
        start = end + 1;
    }
    return addresses;
}

std::string Mime_Header_Word(std::string_view text) {
    if (Is_Plain_Header_Text(text)) return std::string(text);
    std::string words;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        // Adds whole characters while the word stays within 45 bytes. Thirty two-byte characters
        // split into 44 and 16 bytes, because the 23rd would reach 46. The test end > start
        // guarantees each word at least one character, so the outer loop moves on.
        while (end < text.size()) {
            const std::size_t next = end + Utf8_Length(static_cast<unsigned char>(text[end]));
            if (next - start > Word_Bytes && end > start) break;
            // A character cut off at the end of the text would point past it, so the end is
            // capped.
            end = std::min(next, text.size());
        }
        // Readers drop the white space between neighbouring encoded words, so this fold adds no
        // blank to the decoded text.
        if (!words.empty()) words += "\r\n ";
        words += "=?UTF-8?B?" + Base64_One_Line(text.substr(start, end - start)) + "?=";
        start = end;
    }
    return words;
}

// Sender, receivers, date and boundary go into the headers as given, so the caller must have
// refused line breaks beforehand, as Smtp_Send_Mail does.
std::string Mime_Mail_Text(std::string_view sender, const std::vector<std::string>& to,
                           std::string_view subject, std::string_view body,
                           const std::vector<T_Mail_File>& files, std::string_view date,
                           std::string_view boundary) {
    std::string receivers;
    for (const std::string& address : to) receivers += (receivers.empty() ? "" : ", ") + address;
    const std::string line = "--" + std::string(boundary) + "\r\n";
    std::string mail = "From: <" + std::string(sender) + ">\r\nTo: " + receivers +
                       "\r\nSubject: " + Mime_Header_Word(subject) +
                       "\r\nDate: " + std::string(date) +
                       "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" +
                       std::string(boundary) + "\"\r\n\r\n";
    // Base64 lets UTF-8 text with lines of any length travel as short ASCII lines.
    mail += line +
            "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
            Base64_Part_Lines(body);
    for (const T_Mail_File& file : files) {
        const std::string name = File_Part_Name(file.name);
        mail += line + "Content-Type: " + Content_Type_Of(file.name) + "; name=" + name +
                "\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; "
                "filename=" +
                name + "\r\n\r\n" + Base64_Part_Lines(file.bytes);
    }
    // The two hyphens after the boundary mark the end of the last part; without them the multipart
    // is not closed.
    return mail + "--" + std::string(boundary) + "--\r\n";
}

int Smtp_Send_Mail(const T_Smtp_Mail& mail, std::string* error) {
    std::string reason;
    // Writes the reason when the caller gave a place for it and passes the code through, so each
    // failure is a single return.
    const auto failed = [&](int code, std::string text) {
        if (error != nullptr) *error = std::move(text);
        return code;
    };
    const std::vector<std::string> receivers = Mail_Addresses(mail.receiver);
    bool line_break = Has_Line_Break(mail.sender) || Has_Line_Break(mail.subject);
    for (const std::string& address : receivers) line_break = line_break || Has_Line_Break(address);
    // One entry per attachment path, in the same order; the reading loop below relies on files[i]
    // belonging to mail.attachments[i].
    std::vector<T_Mail_File> files;
    for (const std::string& path : mail.attachments) {
        // Either slash ends the folder, so Windows and Unix paths both give the bare name.
        const std::size_t slash = path.find_last_of("/\\");
        T_Mail_File file{slash == std::string::npos ? path : path.substr(slash + 1), {}};
        line_break = line_break || Has_Line_Break(file.name);
        files.push_back(std::move(file));
    }
    // Tested before the empty receiver list, so a mail with both faults returns -1108.
    if (line_break)
        return failed(Mail_Invalid_Data, "A line break in an address, the subject or a file name");
    if (receivers.empty()) return failed(Mail_No_Receiver, "No receiver");
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ifstream in(mail.attachments[i], std::ios::binary);
        // One unreadable attachment stops the whole mail before the server is contacted.
        if (!in) return failed(-1, "Cannot read file " + mail.attachments[i]);
        files[i].bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    plat::Smtp_Server server;
    server.host = Trim_Text(mail.server);
    server.security = Security_Of(mail.mode);
    // A given port wins. Zero or less takes 465 for TLS from the start and 25 for the other two
    // modes.
    server.port = mail.port > 0                                 ? mail.port
                  : server.security == plat::Smtp_Security::Tls ? 465
                                                                : 25;
    server.user = mail.user_name;
    server.password = mail.password;
    const std::time_t now = std::time(nullptr);
    // The boundary cannot occur inside a part's content: that is Base64, whose alphabet has no
    // underscore.
    const std::string text =
        Mime_Mail_Text(mail.sender, receivers, mail.subject, mail.body, files, Mail_Date(now),
                       "=_qzv_" + std::to_string(static_cast<long long>(now)));
    if (plat::Smtp_Send(server, mail.sender, receivers, text, reason) != 0)
        return failed(-1, reason);
    return 0;
}

}  // namespace qzv
