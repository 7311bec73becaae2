// E-mail with attached files (in practice a report's PDF) sent by SMTP with the session's mail
// settings, and the addresses a user has mailed to, remembered per user in S_VALUES_TBL (rows
// "USER_EMAIL") and offered again.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class Text_Lines;

// Sends one mail to the addresses of `to` and `cc` (";"-separated) with the files and the body
// lines: -1235 when `to` holds no address; -1108 unless the mail server, user and password are
// all set; else the mail sender's answer (0 when sent). The reason of a failure goes to `error`
// when one is given.
int Send_Mail(std::string_view session_id, std::string_view to, std::string_view cc,
              const Text_Lines& attachments, const Text_Lines& body, std::string_view subject,
              std::string* error = nullptr);

// Remembers the address for the session's user and company unless the user has it already: 0
// or the insert's code. Nothing happens without S_VALUES_TBL or for a blank address.
int Save_User_Email(std::string_view session_id, std::string_view address);
// Save_User_Email for each address of the ";"-separated text, in one session transaction,
// stopping at the first failure: 0 or that failure's code (or the transaction's).
int Save_User_Emails(std::string_view session_id, std::string_view addresses);
// The session user's remembered addresses.
Text_Lines User_Emails(std::string_view session_id);

}  // namespace qzv
