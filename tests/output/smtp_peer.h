// The SMTP server's peer for tests: plain, STARTTLS when offered or TLS from the start with the
// loopback certificate; it records each mail given to it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/digests.h"
#include "core/text_basics.h"
#include "tests/output/loopback_peers.h"

namespace qzv::test {

// What the SMTP peer saw of one mail.
struct Seen_Mail {
    bool secure = false;  // TLS was on when the mail was given
    std::string auth;     // the decoded AUTH PLAIN response
    // The whole command line as received, "MAIL FROM:" included, and not the bare address; the
    // entries of to are kept likewise.
    std::string from;
    std::vector<std::string> to{};
    std::string data;
};

class Smtp_Peer {
public:
    // The certificate is held by reference and must outlive this object, since STARTTLS asks it
    // for its context later. With tls_from_start the context goes to the peer at once; otherwise
    // the peer gets null and connections begin in plain text.
    Smtp_Peer(const Loopback_Certificate& certificate, bool offer_starttls, bool tls_from_start)
        : certificate_(certificate),
          offer_starttls_(offer_starttls),
          peer_([this](Peer_Connection& c) { serve(c); },
                tls_from_start ? certificate.context() : nullptr) {}

    int port() const { return peer_.port(); }
    int connections() const { return peer_.connections(); }
    std::vector<Seen_Mail> mails() {
        std::lock_guard lock(mutex_);
        return mails_;
    }

private:
    // Runs once for a connection and fills one Seen_Mail command by command; DATA stores a copy of
    // it. It ends at QUIT, when the client closes or when the TLS handshake fails.
    void serve(Peer_Connection& c) {
        Seen_Mail mail;
        c.write("220 peer ESMTP\r\n");
        for (std::string line; c.read_line(line);) {
            // Four letters are enough to tell the commands apart, which is why STARTTLS is matched
            // as "STAR" below.
            const std::string verb = Upper_Text(line.substr(0, 4));
            if (verb == "EHLO") {
                // STARTTLS is left out once TLS is on. The hyphen after 250 announces a further
                // line, and the blank marks the last one.
                c.write(std::string("250-peer\r\n") +
                        (offer_starttls_ && !c.secure() ? "250-STARTTLS\r\n" : "") +
                        "250 AUTH PLAIN\r\n");
            } else if (verb == "STAR") {
                // This answer must still go out in plain text, as the client starts its handshake
                // only after reading it.
                c.write("220 go ahead\r\n");
                if (!c.start_tls(certificate_.context())) return;
            } else if (verb == "AUTH") {
                // "AUTH PLAIN " has 11 characters, so anything from there on is the response.
                // Without it, the empty 334 challenge asks for it on the next line. Any response
                // is accepted.
                std::string response = line.size() > 11 ? line.substr(11) : "";
                if (response.empty()) {
                    c.write("334 \r\n");
                    c.read_line(response);
                }
                Base64_Text_To_Stream(response, mail.auth);
                c.write("235 accepted\r\n");
            } else if (verb == "MAIL") {
                mail.from = line;
                mail.secure = c.secure();
                c.write("250 ok\r\n");
            } else if (verb == "RCPT") {
                mail.to.push_back(line);
                c.write("250 ok\r\n");
            } else if (verb == "DATA") {
                c.write("354 go\r\n");
                for (std::string data; c.read_line(data) && data != ".";)
                    mail.data += data + "\r\n";
                {
                    // Stored before "250 queued" goes out, so a client that has its answer finds
                    // the mail in mails(). The block frees the lock before the write.
                    std::lock_guard lock(mutex_);
                    mails_.push_back(mail);
                }
                c.write("250 queued\r\n");
            } else if (verb == "QUIT") {
                c.write("221 bye\r\n");
                return;
            } else {
                c.write("500 unknown\r\n");
            }
        }
    }

    const Loopback_Certificate& certificate_;
    bool offer_starttls_;
    std::mutex mutex_;
    std::vector<Seen_Mail> mails_;
    // Declared last so that serve cannot run before the mutex and the list exist; it is also
    // destroyed before them.
    Loopback_Peer peer_;
};

// The body of the MIME part whose headers hold the text, decoded from Base64.
inline std::string Part_Bytes(const std::string& data, const std::string& header_text) {
    // Skips the blank line after the headers (4 characters) and stops at the line break before the
    // next boundary. The marker "<no part>" tells a missing part from an empty one.
    const std::size_t header = data.find(header_text);
    if (header == std::string::npos) return "<no part>";
    const std::size_t start = data.find("\r\n\r\n", header) + 4;
    const std::size_t end = data.find("\r\n--", start);
    std::string bytes;
    Base64_Text_To_Stream(data.substr(start, end - start), bytes);
    return bytes;
}

}  // namespace qzv::test
