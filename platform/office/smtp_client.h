// Sending one ready-made mail (headers and body, lines ended by CR LF) through an SMTP server
// with libcurl: MAIL FROM the sender, one RCPT TO per receiver, AUTH with the user and password
// when a user is given. The password goes to the server only and never into a reason text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv::plat {

// How the connection is secured: none; STARTTLS when the server offers it; TLS from the start.
// The TLS modes check the server's certificate and host name (platform/net/secure_transfer.h).
enum class Smtp_Security { None, Start_Tls_If_Offered, Tls };

struct Smtp_Server {
    std::string host;
    int port = 25;
    std::string user;
    std::string password;
    Smtp_Security security = Smtp_Security::Start_Tls_If_Offered;
};

// 0 when the server took the mail; -1 otherwise, with the reason in `error`.
int Smtp_Send(const Smtp_Server& server, std::string_view sender,
              const std::vector<std::string>& receivers, std::string_view message,
              std::string& error);

}  // namespace qzv::plat
