// The outgoing mail and WhatsApp senders: a mail through an SMTP server and a text through the
// WhatsApp gateway, each with every value it needs passed in. The program's sender can be
// replaced (tests put a recording one in place); without a replacement the mail goes to the
// SMTP server (output/smtp_mail.h) and the text to the gateway (output/whats_gateway.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qzv {

struct T_Smtp_Mail {
    std::string server;
    int port = -1;  // 0 or -1: 25, or 465 with TLS from the start
    std::string user_name;
    std::string password;  // plain: never written to a log
    std::string sender;
    std::string receiver;  // addresses separated by ";"
    std::string subject;
    std::string body;
    int mode = -1;  // 0 none, 1 STARTTLS when offered, 2 TLS from the start; -1 as 1
    std::vector<std::string> attachments{};  // file paths
};

struct T_Whats_Message {
    std::string provider_url;
    std::string user_id;
    std::string token;  // plain: never written to a log
    std::string receiver;
    std::string text;
};

// 0 when the message was sent, else a message number.
using T_Smtp_Mail_Sender = std::function<int(const T_Smtp_Mail&)>;
using T_Whats_Sender = std::function<int(const T_Whats_Message&)>;

// Install a sender; an empty one puts the built-in one back. Each answers the one it replaced.
T_Smtp_Mail_Sender Set_Smtp_Mail_Sender(T_Smtp_Mail_Sender sender);
T_Whats_Sender Set_Whats_Sender(T_Whats_Sender sender);

// Hands the mail to the installed sender: 0 when sent, else a message number; the built-in
// sender puts the reason of a failure in `error` when one is given.
int Send_Smtp_Mail(std::string_view server, int port, std::string_view user_name,
                   std::string_view password, std::string_view sender, std::string_view receiver,
                   std::string_view subject, std::string_view body, int mode,
                   const std::vector<std::string>& attachments = {}, std::string* error = nullptr);
// Hands the text to the installed WhatsApp sender: 0 when sent, else a message number.
int Whats_Send_Message(std::string_view provider_url, std::string_view user_id,
                       std::string_view token, std::string_view receiver, std::string_view text);

}  // namespace qzv
